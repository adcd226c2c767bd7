#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QThread>

// The record scan of a sync check: lists the rides (records) and the track
// files of the device, writes RCF.txt and TCF.txt, and builds the
// getRouteSyncList request, handed over by emitPreSync. Never started as a
// thread: doCheckSync runs on the caller's thread, and the receiver of
// emitPreSync may release this object from inside the emission.
class PreSyncWorker : public QThread
{
    Q_OBJECT
public:
    explicit PreSyncWorker(QString sRequest, QObject *parent = nullptr);
    ~PreSyncWorker() override;

    // The whole check; always 0.
    int doCheckSync();

    bool doGetRecordFiles(const QString &sFolder, QStringList &records);
    // False too when a read fails part-way (*pRead then false): a failed read
    // is no verdict on the text.
    bool isValidGpx(const QString &sPath, bool *pRead = nullptr);
    bool getTrackFiles(const QString &sFolder, QStringList &tracks);
    bool getRideFiles(const QString &sFolder, QStringList &rides);

    QString doGenerateRCFFile(const QStringList &records, const QString &sPath);
    QString doAddRCFFileNode(const QString &sPath, const QString &sName, const QString &sSize,
                             const QString &sTrackName, const QString &sHash);
    QString doGenerateTCFFile(const QStringList &tracks, const QString &sPath);
    QString doAddTCFFileNode(const QString &sName, const QString &sPath, const QString &sSize,
                             const QString &sTrackName, const QString &sHash);
    bool doGenerateHash512(const QString &sPath, QString &sOutput);
    // Appends the record hash of the file; false when it cannot be read whole.
    static bool recordHash(const QString &sPath, QString *sOutput);
    // The ZartoMkA's rides were not all read (some stay on the device).
    bool ridesIncomplete() const { return m_bRidesIncomplete; }
    // Some of them hold what no record can be made of (not UTF-8, no GPX
    // document, no summary): they stay on the device until removed.
    bool ridesCorrupt() const { return m_bRidesCorrupt; }
    // The check's receiver is gone: the scan stops at its next pause and
    // nothing more is written or emitted.
    void abandon() { m_bAbandoned = true; }
    bool isAbandoned() const { return m_bAbandoned; }
    static bool doDumpCF(const QString &sText, const QString &sPath);

    // The bytes the record hash digests: the first 1499 characters of the
    // file as UTF-8, cut to 1499 bytes and before the first zero byte.
    static QByteArray recordHashInput(QIODevice *device);
    // The getRouteSyncList request; values escaped for XML text.
    static QString buildSyncListRequest(const QString &sSession, const QString &sUser, const QString &sRcf,
                                        const QString &sTcf);
    // A value as a JSON string, quotes included.
    static QString jsonString(const QString &sValue);

signals:
    void emitPreSync(bool bSuccess, QString sSync);

protected:
    void run() override {}

private:
    QString m_sRequest;
    QString m_sTempPath;
    // The data volume's root of a ZartoMkB scan.
    QString m_sScanRoot;
    bool m_bRidesIncomplete = false;
    bool m_bRidesCorrupt = false;
    void markCorrupt();
    bool m_bAbandoned = false;
    // Long scans let events run about every 40 ms; false once abandoned.
    bool pauseForEvents();
    QElapsedTimer m_slice;
};
