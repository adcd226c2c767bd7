#pragma once

#include "core/actionstatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

class WorkerThread;

// Client of the map update service: the map update check, the add-on, shop,
// credit and translation queries and the country groups; then the map
// package download loop and the install run of both install scripts. One
// object per operation, on the GUI thread; every slow step runs in a
// WorkerThread.
class MapFreeUpdateWorker : public QObject
{
    Q_OBJECT
public:
    // Pending step (m_nType).
    enum RequestType
    {
        CHECKMAP = 1,
        CHECKMAPHISTORY = 2,
        DOWNLOADMAP = 6,
        UNZIPMAP = 7,
        QUERYMAPCREDIT = 13,
        QUERYADDMAP = 14,
        QUERYADDMAPHISTORY = 15,
        GETESHOPURL = 16,
        GETMAPLANGUAGE = 21,
        QUERYCREDITHISTORY = 24,
        GETCOUNTRYGROUP = 25
    };

    explicit MapFreeUpdateWorker(bool bAutoCheck, QObject *parent = nullptr);
    ~MapFreeUpdateWorker() override;

    // Entries; sRequest is {"model","sku","uuid","bm","ta","osm","country","ign"}.
    void checkMapFreeUpdate(QString sRequest);
    void queryAddMapUpdate(QString sRequest);
    void chkBuyMapAvailData(QString sRequest);
    void checkQueryMapCredit(QString sRequest);
    void GetCountryGroup();
    void GetCountryString(QString langCode);
    // Download loop: sRequest is "drive:%1,model:%2,sku:%3,uuid:%4".
    void installMapFreeUpdate(QString sRequest, bool bMapPage);
    // Install run of "temp/Update.script", then "temp/map.script".
    void installUpdate(QString sDrive, bool bRecover, bool bMapPage);

    // One request body: declaration, VurMoreUpdate/request/param... with the
    // values escaped. params are name/value pairs after "type".
    static QString buildRequestDocument(const QString &sType, const QList<QPair<QString, QString>> &params);

    // Request builders.
    void doCheckMapFreeUpdate(QString sRequest);
    void doCheckMapHistoryUpdate(QString sRequest);
    void doQueryAddMap(QString sRequest);
    void doQueryAddMapHistoryUpdate(QString sRequest);
    void doChkBuyMapAvailData(QString sRequest);
    void doQueryCreditHistoryMapUpdate(QString sRequest);
    void doQueryMapCredit(QString sRequest);

    // Reply handlers.
    bool procFreeMap();
    bool procHistoryMap();
    bool procAddMap();
    bool procAddMapHistory();
    bool procQueryMapCredit();
    bool procAvailableAddMap();
    bool procMapLanguage();
    bool procCountryGroup();

    // Map script reduction and the download lists.
    bool GenerateMapScript(bool bFlag);
    QString buildMapScriptText(const QStringList &lines);
    bool appendMapToMapList();
    void moveDownloadedLine();
    bool hasAddMapResult();
    void writeDefaultCountryScript();

    // Download loop and install run.
    void doDownloadUpdate();
    void delRedundantFile(const QString &sFolder, const QString &sKeep);
    void doDelUpdatePath();
    void doInstallUpdate();
    bool doUnzipUpdate(const QString &sArchive, const QString &sTarget, ACTION_STATUS startStatus,
                       const QString &sItem, bool bList, const QStringList &members);
    void doWriteVerAndReDownload();
    static bool removeFolder(const QString &sPath, bool bRecursive);

    // Fills the device members from a JSON request.
    void readDeviceRequest(const QString &sRequest);
    // Device members of the request.
    QString model() const { return m_sModel; }
    QString sku() const { return m_sSku; }
    QString uuid() const { return m_sUuid; }

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

public slots:
    void slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus);
    void netFinish(bool bSuccess);
    void slotDownloadProcess(uint nRead, uint nTotal);
    void slotUnzipProcess(int nVal);

    // True when the package is there with its stated size and digest (the
    // digest file of a passed check, or read again); 32 "F" asks for no digest.
    static bool packageVerified(const QString &sPackage, const QString &sSize, const QString &sDigest);

private:
    void endOfDownload(const QByteArray &md5);
    void endDownloadLoopFailed();
    static void writeDigestFile(const QString &sPackage, const QByteArray &md5);
    void refusePackage(ACTION_STATUS status);
    // Every package of the run checked (size, digest, listing, where it
    // unpacks) before anything on the device is deleted for it; false (and
    // reported) when one is refused, and the device is left as it was.
    bool checkRunPackages();
    // The package's listing (its sizes), made afresh when it is missing or
    // older than the package.
    static void refreshListing(const QString &sRelativeName);
    // The package passed the one check before an unpack (run once a run;
    // its members are kept for the unpack); false when it was refused.
    bool checkedPackage(const QString &sArchive);
    // The running extraction writes onto the device (not into the data folder).
    bool unpacksOnDevice() const;
    // The run's device drive is still a mounted volume; otherwise reports
    // failure and gives false.
    bool driveMounted(ACTION_STATUS failure);
    void sendRequest(int nType, const QString &sUrl, const QString &sBody, const QString &sReplyFile);

    bool m_bAutoCheck = false;
    WorkerThread *m_pThread = nullptr;
    int m_nType = 0;
    QString m_sRequest;
    QString m_sMapUpdateUrl;
    QString m_sEshopUrl;
    QString m_sLanguageUrl;
    QString m_sCountryXmlUrl;
    QString m_sMapReplyFile;
    QString m_sAddMapReplyFile;
    QString m_sEshopReplyFile;
    QString m_sCreditReplyFile;
    QString m_sLanguageReplyFile;
    QString m_sModel;
    QString m_sSku;
    QString m_sUuid;
    QString m_sBmVersion;
    QString m_sTaVersion;
    QString m_sOsmVersion;
    QString m_sCountryVersion;
    QString m_sIgnVersion;

    // Download loop and install run.
    QString m_sDrive;
    QString m_sFileName;
    QString m_sDownloadFile;
    QString m_sCheckSum;
    QString m_sExpectedSize;
    QString m_sDownloadNotes; // notes of the line being downloaded
    int m_nChecksumFailures = 0;
    // What the running extraction is to write: its target and the member
    // files that must be there once it ends.
    QString m_sUnzipTarget;
    QStringList m_unzipExpected;
    // Members (all, and the files) of the packages that passed the check.
    QHash<QString, QStringList> m_checkedNames;
    QHash<QString, QStringList> m_checkedFiles;
};
