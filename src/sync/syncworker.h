#pragma once

#include "core/actionstatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

class PreSyncWorker;
class WorkerThread;

// The client of the sync service for one operation of the ride sync: the
// list check (checkSync), the list processing (synclist) and the record
// existence check pass (doSyncUpload). Lives on the GUI thread; every
// request and download is one WorkerThread job whose end arrives at
// netFinish. The controller makes a new worker per operation and may delete
// it from inside emitStatus of a final status (71, 73, 76, 77): nothing of
// the worker is touched after such an emission.
class SyncWorker : public QObject
{
    Q_OBJECT
public:
    // Action codes of the step in flight.
    enum Action
    {
        ActionListCheck = 0,
        ActionListProcess = 1,
        ActionSegmentCheck = 4,
        ActionSegmentDownload = 5,
        ActionSegmentInstall = 6,
        ActionRecordCheck = 7,
        ActionKomootCheck = 8,
        ActionKomootDownload = 9,
        ActionKomootInstall = 10,
        ActionRouteyouCheck = 11,
        ActionRouteyouDownload = 12,
        ActionRouteyouInstall = 13,
        ActionStravaRouteCheck = 14,
        ActionStravaRouteDownload = 15,
        ActionStravaRouteInstall = 16,
    };

    explicit SyncWorker(QObject *parent = nullptr);
    ~SyncWorker() override;

    // List check: request {"type","mount","session","user"}; ends with 71
    // (counts, or empty when the reply was unreadable) or 76.
    void checkSync(QString sRequest);
    void doCheckSyn(QString sRequest);
    // List processing: request {"type","drive","session","user","kept"};
    // 78 before each line, then the existence check pass; ends with 73, 74,
    // 76 or 77.
    void synclist(QString sRequest);
    void doSynclist(QString sRequest);
    // The existence check pass: checks the next record of "TempRCF.txt" (or
    // starts the pass). True when a request went out.
    bool doSyncUpload();
    bool checkRecExist(const QString &sSession, const QString &sUser, const QString &sRecord);

    bool uploadRecord(const QString &sSession, const QString &sUser, const QString &sHash);
    bool syncdownload(const QString &sUrl, const QString &sDestination);
    bool doDeleteSync(const QString &sHash, const QString &sPort);
    static int getFreeSpaceMB(const QString &sPath);
    // {"records","tracks","delete","error"} of the reply in m_sSyncReplyFile,
    // and "corrupt" when rides on the device could not be made records;
    // empty when it cannot be read.
    QString syncListResultText();

    // Route and segment packages (syncworker_route.cpp). A link check
    // {"session","user","uuid","sku","hwname"} ends with base+1 (link),
    // +2, +9, +10 or 107; a download with +3 or +4; an extraction with +6
    // or +5 (base 100 segments, 210 Komoot, 230 RouteYou, 250 Strava routes).
    void checkSegment(QString sRequest);
    void checkKomoot(QString sRequest);
    void checkRouteyou(QString sRequest);
    void checkStravaRoute(QString sRequest);
    void downloadSegment(QString sUrl, QString sPackage);
    void downloadKomoot(QString sUrl, QString sPackage);
    void downloadRouteyou(QString sUrl, QString sPackage);
    void downloadStravaRoute(QString sUrl, QString sPackage);
    void installSegment(QString sPackage, QString sFolder);
    void installKomoot(QString sPackage, QString sFolder);
    void installRouteyou(QString sPackage, QString sFolder);
    void installStravaRoute(QString sPackage, QString sFolder);
    // Checks the package and extracts it into the folder.
    void doUnzipUpdate(const QString &sPackage, const QString &sFolder);
    // The SOAP request of a link check.
    QString routeLinkRequest(const QString &operation, const QString &sRequest) const;
    static bool isRouteAction(int action);

    // Where a downloaded ride goes: "<drive>Kelpa/Tracks/<title>.gpx", the
    // title's reserved characters replaced by "_", "_(n)" added while taken.
    static QString downloadDestination(const QString &sDrive, const QString &sTitle);
    // The longest file name, in bytes, the device's file systems take.
    static constexpr int kMaxFileNameBytes = 255;
    // The text with &, <, >, " and ' as the predefined XML entities.
    static QString xmlEscape(const QString &sText);

    // The address of the sync service ("WebApi" of group "URL", else the
    // service path on the brand's site).
    QString serviceUrl() const { return m_sUrl; }
    int action() const { return m_nAction; }
    bool uploadCorrupt() const { return m_uploadCorrupt; }
    bool keptHistory() const { return m_bKeptHistory; }
    bool checkPassActive() const { return m_bCheckPassActive; }
    // The list check's record scan is running (for a ZartoMkA, its rides
    // are being read over the link, with events let through).
    bool isScanning() const { return m_pPreSyncWorker != nullptr; }

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

public slots:
    void preSyncFinish(bool bSuccess, QString sSync);
    void netFinish(bool bSuccess);
    void slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus);
    void slotUnzipProcess(int);

private:
    void startRouteCheck(int action, const QString &sRequest);
    void startRouteDownload(int action, const QString &sUrl, const QString &sPackage);
    void startRouteInstall(int action, const QString &sPackage, const QString &sFolder);
    QString routeReplyFile(int action) const;
    void routeCheckFinished(bool bSuccess);
    void routeUnzipFinished(int nExitCode);
    // The end of an upload or download job of the list processing.
    void listJobFinished(bool bSuccess);
    // The reply to one record of the existence check pass.
    void recordCheckFinished(bool bSuccess);

    // Starts a request job on the sync service.
    void postRequest(const QString &sBody, const QString &sReplyFile);
    void deleteWorkerThread();
    // Deletes a ride file and its companions (.bin, .fit, .seg).
    static void removeRideFiles(const QString &sLocation);
    // Whether the file at sLocation still is the ride of the record hash.
    static bool isSameRide(const QString &sLocation, const QString &sHash);
    // The final status of the list processing when it could not do all.
    void failSync(const char *why);

    // The sync script, read once per list processing; a handled line only
    // moves m_nScriptPos, and the file is rewritten with the lines left
    // whenever the processing stops.
    bool loadScript();
    void consumeScriptLine();
    void persistScript();

    // One record object of RCF.txt.
    struct Record
    {
        QString text;
        QString location;
        QString hash;
        qint64 size = -1;    // "o_filesize"; -1 when not a number
        bool parsed = false; // location and size read from text
    };
    // The record at index, its object parsed on first use.
    const Record &recordAt(int index);
    // RCF.txt indexed by hash, read once per worker; false when it cannot
    // be read.
    bool loadRecords();
    // Reads the ride file whole: false on any read error, or when the bytes
    // read are not the size listed.
    static bool readRide(const QString &sPath, qint64 listedSize, QByteArray *bytes);
    // SHA-512 of a ride file's bytes, as hexadecimal text.
    static QString rideDigest(const QByteArray &bytes);
    // The digests of the rides the service took whole, read once per worker.
    bool loadUploadedRides();
    void rememberUpload(const QString &sDigest);
    // Whether the file's bytes are those of a ride the service took whole.
    bool uploadedWhole(const QString &sLocation);
    // The existence pass's deletion of the ride the service reported stored.
    void removeStoredRide();
    // Moves a downloaded ride from the work folder onto the device once it
    // reads as a GPX document.
    bool placeDownloadedRide();

    int m_nAction = 0;
    QString m_sUrl;
    QString m_sSyncReplyFile;
    QString m_sRequestJson;
    QString m_sWorkFolder;
    QString m_sSegmentReplyFile;
    QString m_sKomootReplyFile;
    QString m_sRouteyouReplyFile;
    QString m_sStravaRouteReplyFile;
    bool m_bSerialDevice = false;
    bool m_uploadCorrupt = false;
    bool m_bKeptHistory = false;
    // The list-processing request asked to keep the rides ("kept").
    bool m_bRequestKept = false;
    QString m_sDrive;
    // The file a ride download writes (in the work folder), and where the
    // ride goes on the device once it has been checked.
    QString m_sDownloadTarget;
    QString m_sDownloadDestination;
    WorkerThread *m_pWorkerThread = nullptr;
    PreSyncWorker *m_pPreSyncWorker = nullptr;
    QString m_sCheckLocation;
    // The record hash of the file the awaited reply is about.
    QString m_sCheckHash;
    // The check left rides on the ZartoMkA unread.
    bool m_bRidesIncomplete = false;
    // Some rides on the device hold what no record can be made of.
    bool m_bRidesCorrupt = false;
    // An upload line could not be sent: its ride stays where it is.
    bool m_bUploadSkipped = false;
    // Hashes of the rides not uploaded: never deleted on that upload.
    QSet<QString> m_skippedHashes;
    // Upload lines handled per hash, and the digest of the upload in flight.
    QHash<QString, int> m_uploadLinesOfHash;
    QString m_sUploadDigest;
    QSet<QString> m_uploadedRides;
    bool m_bUploadedLoaded = false;
    QStringList m_script;
    int m_nScriptPos = 0;
    bool m_bScriptLoaded = false;
    int m_nScriptUploads = 0;
    int m_nScriptDownloads = 0;
    QList<Record> m_records;
    QHash<QString, QList<int>> m_recordIndex;
    bool m_bRecordsLoaded = false;
    bool m_bRecordsReadable = false;
    // The record objects of TempRCF.txt, read once per existence check pass.
    QStringList m_checkRecords;
    // Ride names deleted on the ZartoMkA by this worker.
    QSet<QString> m_deletedOnDevice;
    bool m_bCheckPassActive = false;
    int m_nCheckIndex = 0;
};
