#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"
#include "maps/mapinventory.h"
#include "maps/maplistitem.h"
#include "maps/mappackagesizeinfo.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <memory>
#include <optional>

class QDialog;
class QLabel;
class QTranslator;

class UsbMonitor;
class DevMonitorThread;
class GeneralWorker;
class EnumDevWorker;
class SyncWorker;
class DeviceUpdateWorker;
class MapFreeUpdateWorker;
class BackupRestoreWorker;
class WorkerThread;
class MessagePresenter;

// Shrinks the label's font until the text fits the label.
void setLabelTextFit(QLabel *label, const QString &text);

// The process-wide controller: holds the signed-in account and the current
// device, creates one worker per long operation, routes every worker result
// to the windows and shows the user's message boxes.
//
// The implementation is split by concern:
//   vuragentctrlmgr.cpp           construction, worker stops, teardown
//   vuragentctrlmgr_router.cpp    slotHandleResults
//   vuragentctrlmgr_message.cpp   showMessage
//   vuragentctrlmgr_lang.cpp      setLang
//   vuragentctrlmgr_account.cpp   sign-in, registration, device list, settings
//   vuragentctrlmgr_sync.cpp      ride sync, route and segment packages
//   vuragentctrlmgr_update.cpp    device software, maps, backup and restore
//   vuragentctrlmgr_services.cpp  scrambling, web site, small services
//   vuragentctrlmgr_device.cpp    notityZartoDev
//   vuragentctrlmgr_inventory.cpp map inventory entry points (MapInventory)
class VurAgentCtrlMgr : public QObject
{
    Q_OBJECT
public:
    // The controller, created on first use. Never deleted by callers.
    static VurAgentCtrlMgr *getInstance();

    // getInstance() is the way in; a separate object is only made where a
    // fresh start must be observed (it owns and deletes what it creates).
    VurAgentCtrlMgr();
    ~VurAgentCtrlMgr() override;

    // ---- account, device list ---------------------------------------------
    bool login(QString sRequest);
    void logout();
    bool isRegisterDev(QString sRequest);
    bool registerDev(QString sRequest);
    bool deRegDev(QString sRequest);
    // Deregisters a device of the signed-in account; once the service has
    // confirmed it, its backup archives go when bRemoveBackup is set. The
    // outcome is said in a message box, whatever page is shown by then.
    void deregisterDevice(const QString &sUuid, bool bRemoveBackup);
    void setCustomSetting(QString sRequest);
    void getCustomSetting(QString sRequest);
    void setLoginInfo(QString sUser, QString sPassword);
    bool enumRegDevs(QString sRequest);
    // Reads "/temp/enumdev.xml" into m_RegDevList.
    bool ProcEnumRegDev();
    // The one place that forgets the remembered password: the settings keep
    // no secret, and the secret store follows emitForgetRememberedPassword.
    void forgetRememberedPassword();

    // ---- ride sync, route and segment packages ---------------------------
    void checkSync(QString sRequest);
    void synclist(QString sRequest);
    void checkSegment(QString sRequest);
    void syncSegment(QString sUrl, QString sDestination);
    void installSegment(QString sPackage, QString sFolder);
    void checkKomoot(QString sRequest);
    void syncKomoot(QString sUrl, QString sDestination);
    void installKomoot(QString sPackage, QString sFolder);
    void checkRouteyou(QString sRequest);
    void syncRouteyou(QString sUrl, QString sDestination);
    void installRouteyou(QString sPackage, QString sFolder);
    void checkStravaRoute(QString sRequest);
    void syncStravaRoute(QString sUrl, QString sDestination);
    void installStravaRoute(QString sPackage, QString sFolder);
    void uploadRecordsAndFinish();
    void reportSyncStopped();

    // ---- small operations that signal the pages --------------------------
    void setMyDeviceRegWidgetButton(bool bOn);
    void showMyDeviceTab();
    void showMapManagementTab();
    void reportPcSpaceShortage(QString sText);
    void startMapRetrieval();
    void refreshDevEx();

    // ---- device software, maps, backup and restore -----------------------
    void checkDeviceUpdate(QString sRequest, bool bAutoCheck);
    void installDeviceUpdate(QString sRequest, bool bRecover);
    void doDownloadDeivceUpdateFile();
    void docheckFreeMapUpdate(QString sRequest, bool bAutoCheck);
    void GetCountryLangString(bool bAutoCheck);
    void GetCountryGroup(bool bAutoCheck);
    void queryAddMapUpdate(QString sRequest, bool bAutoCheck);
    void checkQueryMapCredit(QString sRequest, bool bAutoCheck);
    void checkBuyMapAvailData(QString sRequest, bool bAutoCheck);
    void installMapUpdate(QString sRequest, bool bMapPage);
    void installUpdate(QString sDrive, bool bRecover, bool bMapPage);
    void QuerykAddMap();
    void CheckBuyMapAddData();
    void checkMapCreditQuery();
    bool backupDev(QString sRequest);
    bool restoreDev(QString sRequest);
    // A new worker of the kind, held and connected to the router.
    DeviceUpdateWorker *newDeviceUpdateWorker(bool bAutoCheck);
    MapFreeUpdateWorker *newMapFreeUpdateWorker(bool bAutoCheck);
    // Creates, holds and starts the backup worker in a mode (0 backup, 1 restore).
    void startBackupRestoreWorker(const QString &sRequest, int nMode);
    // The map request {"model","sku","uuid","bm","ta","osm","country","ign"}
    // of the current device.
    QString currentMapRequest() const;

    // ---- map inventory entry points --------------------------------------
    // The inventory itself is MapInventory (m_pMapInventory); these keep the
    // names the rest of the program calls.
    void GetCountryList();
    void LoadCountryXml();
    void RomSizeManageAnaylysis();
    void doUpdateSetting();
    void readDeviceVersionFiles();
    void refreshDev();
    void setDeviceRegistered(bool bMapTab, bool bRescan);

    // Space of the device and of the computer, in KB (bytes >> 10).
    quint64 getPCFreeSpaceKBytes();
    void GetDeiveSpaceInfo(quint64 &nTotalKB, quint64 &nFreeKB, const QString &sDrive);
    quint64 GetDeviceFreeSpace();
    // Bytes of the files of a folder, with its subfolders when recursive.
    quint64 CalculatePathFileSize(const QString &sPath, bool bRecursive);
    // Device inventory: m_DeviceSizeInfo and the capacity figures.
    void AnalysisDeviceInfo();
    void SumRegionMapSize(MapPackageSizeInfo &info);
    bool hasMapRegistration();
    QString GetCountryNameOfFile(const QString &sFileName);

    // Version files of the device and the update flags of its group.
    void saveDeviceVersionInfo(const QString &sGroup, int nDevType);
    void saveCurrentDeviceVersionInfo();
    // True when "/temp/Update.script" offers an agent or a firmware image;
    // then the script holds that line alone. "/temp/maplist.script" becomes
    // a copy of the update script in every case.
    bool checkAgentImageUpdateAvailable();

    // Downloaded packages named by "/temp/maplist.script".
    // The package file a line of the download list names ("temp/<name>", or
    // "temp/<folder>/<name>" for a map package); empty when the line names
    // none or its names would leave the work folder.
    static QString packagePathOfScriptLine(const QStringList &fields);
    bool arePackagesDownloaded();
    quint64 GetDownloadFileSizeKBytes();
    void AnalysisPcFile();
    static quint64 SumPCMapFileSize(const QVector<MapFileInfo> &files);

    // The map list m_MapListItems.
    QVector<MapListItem> generateMapList();
    void DeviceAndPcFileCompairAnalysis();
    QVector<MapListItem> sortMapListBySize(Worker::MAPSIZE_ORDER order);
    void UpdateMapList(const QVector<MapListItem> &items);
    void setAllMapSelectDisable();
    bool hasMapSelectionChanged();
    // True when the choice after a click on row nRow would not fit the
    // device; nExcessKB is then by how much (0 otherwise).
    bool isMapSelectOverSize(int nRow, quint64 &nExcessKB);

    // Map-service work files: translated names, credits, shop links.
    void LoadCountryLangScript();
    QString GetCountryLangNameList(const QStringList &names);
    bool GenerateCreditExpiredDay();
    bool GenerateEShopURL();

    // Package listings (written by the archive tool beside the package),
    // unpacked sizes and checksums. sName is relative to "/temp".
    void GenUnzipFileInfo(const QString &sName);
    quint64 getUnzipTotalSizeKBytes(const QString &sListingPath);
    quint64 getUnzipTotalSizeKBytesByName(const QString &sName);
    QVector<MapFileInfo> GetZipFileMapFileInfo(const QString &sListingPath);
    // False (and the package and its listing deleted) unless the package's
    // MD5 matches; an expected digest of 32 "F" asks for no check.
    bool ChkFileCheckSume(const QString &sPackagePath, const QString &sExpectedMd5);
    // "<package without .zip>.lst" and ".md5" beside a package.
    static QString listingPathOf(const QString &sPackagePath);
    static QString digestPathOf(const QString &sPackagePath);

    // Install space and script rewriting.
    quint64 NeedInstallFilesKByte(bool bRecover, bool bMapPage);
    quint64 getCanBeInstallSpaceKByte();
    int reGeneralInstallScript();
    void DeleteUnSelectFile(const QString &sKind);
    QVector<MapFileInfo> GetMapFileListByName(const QString &sKind);

    // Registered regions of the device ("HDD/Map/sigreg.dat").
    bool scanDeviceMapFiles();
    MapInventory &mapInventory() const { return *m_pMapInventory; }

    // The country selection file on the device's system volume.
    void GenerCountryXml();

    // ---- worker stops ------------------------------------------------------
    void doStopEnumDeviceWorker();
    void doStopBackupRestoreWorker();
    void terminateBackup();
    void doStopDeviceWorker();
    void doStopMapFreeWorker();
    void doStopUpdateWorkers();
    void terminateCheckUpdate();
    void doStopSyncWorker();
    void terminateSync();
    void terminateAllWorker();
    void checkZartoAgentupdate();

    // ---- messages, language ------------------------------------------------
    void showMessage(uint nType, QString sArg = QString(), QDialog *pOwner = nullptr);
    // Where showMessage shows its boxes; null restores the modal default.
    // The presenter stays owned by the caller.
    void setMessagePresenter(MessagePresenter *presenter);
    void setLang(QString sCode);
    // "/lang/ZartoAgent_<x>.qm" for a language code (compared in lower case).
    static QString langFileFor(const QString &sCode);

    // ---- small services ----------------------------------------------------
    // True when the file opens (read-only, text) and one of its lines holds
    // the text (case-sensitive).
    static bool fileContainsText(const QString &sPath, const QString &sText);
    static QString scrambleText(const QString &sText);
    static QString unscrambleText(const QString &sText);
    void openWebSite(bool bDashboard, bool bCorrupt);
    // The address openWebSite opens, without opening it.
    QString webSiteAddress(bool bDashboard, bool bCorrupt) const;
    // The brand's web-site base: group "URL" of settings.ini, else built in.
    QString siteBase() const;
    static QString builtInSiteBase(bool bSecondBrand);
    bool checkUpdateDialog();
    bool checkSmartRecover();
    static QString formatRemainingTime(quint64 nPrevious, quint64 nCurrent, quint64 nTotal);
    void setLastError(QString sCode, QString sText);
    QString takeLastErrorCode();
    QString takeLastErrorText();
    void setSettingNotSaved(bool bNotSaved);
    // The device an account result now passing the router was asked for (the
    // UUID of the request it answers); outside the router, or for a result
    // that names no request, the current device (empty when none).
    QString resultDeviceUuid() const;
    // True when a device is connected and it is the one with this UUID.
    bool isCurrentDevice(const QString &sUuid) const;

    // ---- accessors of the shared state ------------------------------------
    bool isSecondBrand() const { return m_bSecondBrand; }
    bool isDeviceConnected() const { return m_bDeviceConnected; }
    QString langCode() const { return m_sLangCode; }
    QString signedInUser() const { return m_sSignedInUser; }
    QString signedInPassword() const { return m_sSignedInPassword; }
    QString sessionId() const { return m_sSessionId; }
    QString pendingUser() const { return m_sPendingUser; }
    // Copy of the current-device slot: shares the cell, so it keeps seeing
    // the controller's record of the current device.
    Worker::DEVINFOEX currentDevice() const { return *m_curDevInfoEx; }
    const Worker::DEVINFO &currentDevInfo() const { return **m_curDevInfoEx->ppDevInfo; }
    const ZartoMkBRecord &zartoMkBRecord() const { return m_ZartoMkBRecord; }
    const ZartoMkARecord &zartoMkARecord() const { return m_ZartoMkARecord; }
    // The volumes of the current ZartoMkB; none for a ZartoMkA. Emptied when
    // the device leaves, with the COM port of a ZartoMkA.
    QStringList driveRoots() const
    {
        return m_curDevInfoEx->nDevType == 1 ? QStringList() : m_ZartoMkBRecord.driveRoots;
    }
    QString comPort() const { return m_ZartoMkARecord.sComPort; }
    const QList<Worker::DEVINFO> &registeredDevices() const { return m_RegDevList; }

    bool loginWidgetEnabled() const { return m_bLoginWidget; }
    bool syncWidgetEnabled() const { return m_bSyncWidget; }
    bool registerWidgetEnabled() const { return m_bRegisterWidget; }
    bool mapManagementWidgetEnabled() const { return m_bMapManagementWidget; }

    bool mapTab() const { return m_bMapTab; }
    bool settingNotSaved() const { return m_bSettingNotSaved; }
    int lastRegStatus() const { return m_nLastRegStatus; }
    void setLastRegStatus(int nStatus) { m_nLastRegStatus = nStatus; }
    bool refreshRequest() const { return m_bRefreshRequest; }
    void setRefreshRequest(bool bOn) { m_bRefreshRequest = bOn; }
    bool romSizeManage() const { return m_bRomSizeManage; }
    void setRomSizeManage(bool bOn) { m_bRomSizeManage = bOn; }
    bool skipNextUpdateCheck() const { return m_SkipNextUpdateCheck; }
    void setSkipNextUpdateCheck(bool bOn) { m_SkipNextUpdateCheck = bOn; }
    bool updateCheckStarted() const { return m_UpdateCheckStarted; }
    void setUpdateCheckStarted(bool bOn) { m_UpdateCheckStarted = bOn; }
    bool mapRetrievalStarted() const { return m_MapRetrievalStarted; }
    void setMapRetrievalStarted(bool bOn) { m_MapRetrievalStarted = bOn; }
    int myDeviceLayout() const { return m_nMyDeviceLayout; }
    void setMyDeviceLayout(int nLayout) { m_nMyDeviceLayout = nLayout; }
    bool messageBoxOpen() const { return m_bMessageBoxOpen; }
    QString systemVolumeRoot() const { return m_SystemVolumeRoot; }
    void setSystemVolumeRoot(const QString &sRoot) { m_SystemVolumeRoot = sRoot; }
    int syncCheckStatus() const { return m_nSyncCheckStatus; }

    GeneralWorker *generalWorker() const { return m_pGeneralWorker; }
    UsbMonitor *usbMonitor() const { return m_pUsbMonitor; }
    DevMonitorThread *devMonitor() const { return m_pDevMonitor; }
    EnumDevWorker *enumDevWorker() const { return m_pEnumDevWorker; }
    SyncWorker *syncWorker() const { return m_pSyncWorker; }
    DeviceUpdateWorker *deviceUpdateWorker() const { return m_pDeviceUpdateWorker; }
    MapFreeUpdateWorker *mapFreeUpdateWorker() const { return m_pMapFreeUpdateWorker; }
    BackupRestoreWorker *backupRestoreWorker() const { return m_pBackupRestoreWorker; }

    // How long slotHandleResults holds each result, in milliseconds (500).
    static int resultHoldMs();
    static void setResultHoldMs(int ms);

    // Stores today under "backuptime" of the device's group once its backup
    // archives are in place, and tells the pages.
    void recordBackupTime(const QString &sUuid, const QDate &date = QDate::currentDate());

signals:
    void emitLogin(QString sRequest);
    void emitCheckRegDev(QString sRequest);
    void emitRegDev(QString sRequest);
    void emitDeRegDev(QString sRequest);
    void emitSetCustomSetting(QString sRequest);
    void emitGetCustomSetting(QString sRequest);
    void emitMapStatus(ACTION_STATUS status, QString sResult);
    void devRefresh(bool bArrival);
    void actionFinish(ACTION_STATUS status, QString sResult);
    void tabMyDevice();
    void tabMapManagement();
    // The remembered password is to be erased from the secret store.
    void emitForgetRememberedPassword();
    // "backuptime" of the device's group has just been written.
    void backupRecorded(QString sUuid);

public slots:
    void notityZartoDev(Worker::DEVINFOEX devinfoex);
    void slotHandleResults(ACTION_STATUS status, QString sResult);
    void AnalysisDeviceAndPcFile();
    void onZipReadyReadStandardOutput();
    void onZipReadyReadStandardError();
    void onZipFinished(int nExitCode, QProcess::ExitStatus exitStatus);

public:
    // Members, in the order the rest of the program knows them. Read freely
    // on the GUI thread; write through the operations above.
    UsbMonitor *m_pUsbMonitor = nullptr;
    DevMonitorThread *m_pDevMonitor = nullptr;
    bool m_bDeviceConnected = false;
    QMutex m_ResultMutex;
    QString m_sSignedInUser;
    QString m_sSignedInPassword;
    QString m_sSessionId;
    // Current-device slot; its cell designates m_ZartoMkBRecord or m_ZartoMkARecord.
    Worker::DEVINFOEX *m_curDevInfoEx = nullptr;
    ZartoMkBRecord m_ZartoMkBRecord;
    ZartoMkARecord m_ZartoMkARecord;
    int m_nSyncCheckStatus = 0;
    EnumDevWorker *m_pEnumDevWorker = nullptr;
    BackupRestoreWorker *m_pBackupRestoreWorker = nullptr;
    DeviceUpdateWorker *m_pDeviceUpdateWorker = nullptr;
    MapFreeUpdateWorker *m_pMapFreeUpdateWorker = nullptr;
    SyncWorker *m_pSyncWorker = nullptr;
    GeneralWorker *m_pGeneralWorker = nullptr;
    WorkerThread *m_pZipListThread = nullptr;
    QList<Worker::DEVINFO> m_RegDevList;
    QString m_sPendingUser;
    QString m_sPendingPassword;
    QString m_sSyncSession; // first sync text
    QTranslator *m_pTranslator = nullptr;
    QString m_sLangCode;
    QString &m_LangCode = m_sLangCode;
    bool m_bSecondBrand = false;
    bool m_bMapTab = false;
    QString m_sLastErrorCode;
    QString m_sLastErrorText;
    bool m_bSettingNotSaved = false;
    int m_nMyDeviceLayout = 0;
    // The map inventory and its state, under the names the program knows.
    std::unique_ptr<MapInventory> m_pMapInventory = createMapInventory();
    QProcess *&m_pZipProcess = m_pMapInventory->m_pZipProcess;
    bool m_bRefreshRequest = false;
    bool m_bRomSizeManage = false; // extended refresh
    bool &m_RomSizeManage = m_bRomSizeManage;
    bool m_SkipNextUpdateCheck = false; // show-device-page flag
    // What the connected device holds, and what was downloaded to the data folder.
    MapPackageSizeInfo &m_DeviceSizeInfo = m_pMapInventory->m_DeviceSizeInfo;
    MapPackageSizeInfo &m_PcSizeInfo = m_pMapInventory->m_PcSizeInfo;
    bool m_bLoginWidget = true;
    bool m_bSyncWidget = true;
    bool m_bRegisterWidget = true;
    bool m_bMapManagementWidget = true;
    int m_nLastRegStatus = 0;
    bool m_bMessageBoxOpen = false;
    bool m_UpdateCheckStarted = false;
    bool &m_MapManagementUpdate = m_pMapInventory->m_MapManagementUpdate; // map list changed
    bool m_MapRetrievalStarted = false;
    QString m_SystemVolumeRoot;
    // Country selection file of the device, as last read by LoadCountryXml.
    QStringList &m_SelectedGroupNames = m_pMapInventory->m_SelectedGroupNames;
    QStringList &m_SelectedCountries = m_pMapInventory->m_SelectedCountries;
    QString m_sSyncSecondText; // second sync text

    // Map inventory (state of m_pMapInventory).
    QVector<MapListItem> &m_MapListItems = m_pMapInventory->m_MapListItems;
    quint64 &m_DeviceTotalKB = m_pMapInventory->m_DeviceTotalKB;
    quint64 &m_DeviceFreeKB = m_pMapInventory->m_DeviceFreeKB;
    quint64 &m_OtherSizeKB = m_pMapInventory->m_OtherSizeKB;
    quint64 &m_InstallFixSizeKB = m_pMapInventory->m_InstallFixSizeKB;
    quint64 &m_MapInstallSizeKB = m_pMapInventory->m_MapInstallSizeKB;
    QStringList &m_RegisteredCountries = m_pMapInventory->m_RegisteredCountries;
    QList<MapRegion> &m_RegionList = m_pMapInventory->m_RegionList;
    QString &m_CurGroupName = m_pMapInventory->m_CurGroupName;
    bool &m_CurGroupFlag = m_pMapInventory->m_CurGroupFlag;
    bool &m_DeviceRegistered = m_bMapTab;
    bool &m_RefreshRequested = m_bRefreshRequest;
    bool &m_FranceMapSelected = m_pMapInventory->m_FranceMapSelected;
    QStringList &m_CountryLangLines = m_pMapInventory->m_CountryLangLines;
    QString &m_CreditTotal = m_pMapInventory->m_CreditTotal;
    QString &m_CreditAvailable = m_pMapInventory->m_CreditAvailable;
    QString &m_CreditExpired = m_pMapInventory->m_CreditExpired;
    QString &m_CreditFirstDate = m_pMapInventory->m_CreditFirstDate;
    QString &m_EShopRegion = m_pMapInventory->m_EShopRegion;
    QString &m_EShopAdditionUrl = m_pMapInventory->m_EShopAdditionUrl;
    QString &m_EShopAdditionCreditsUrl = m_pMapInventory->m_EShopAdditionCreditsUrl;
    QString &m_EShopCreditsUrl = m_pMapInventory->m_EShopCreditsUrl;

    // Worker kinds the controller holds one of each.
    enum WorkerKind
    {
        EnumDevKind,
        BackupKind,
        DeviceKind,
        MapFreeKind,
        SyncKind,
        KindCount
    };
    // Holds a new worker of a kind and connects its emitStatus to the
    // router; the worker it replaces is disconnected and deleted later, so
    // its last status can never stop the new one. The operation that creates
    // the worker sets the typed member (m_pSyncWorker, ...) as well.
    void adoptWorker(WorkerKind kind, QObject *worker);
    // The held worker of a kind, as an object; null when none.
    QObject *heldWorker(WorkerKind kind) const;

private:
    friend class WorkerResultRelay;
    // The router's body, for a result that came from `from` (null: no sender).
    void routeResult(QObject *from, ACTION_STATUS status, const QString &sResult);
    void prepareSettingsFiles();
    void readFeatureSwitches();
    QString deviceGroup() const;
    void writeDeviceDate(const QString &sKey);
    // The router's part for the result of a deregistration that
    // deregisterDevice sent: the chosen backups go after a success, and the
    // outcome is said.
    void finishDeregistration(int nStatus);
    void removeBackupArchives(const QString &sUuid);
    // The map inventory, reading the device through this controller.
    std::unique_ptr<MapInventory> createMapInventory();

    void clearHeldWorker(WorkerKind kind);
    void stopWorker(WorkerKind kind);
    // Disconnects a worker from the controller and deletes it, later when it
    // is still emitting through the router, at once otherwise.
    void retireWorker(QObject *worker);
    // The router's stops for a final status: the sending worker only.
    void stopFinished(std::initializer_list<WorkerKind> kinds);
    bool isWorkerObject(QObject *object) const;

    MessagePresenter *m_pPresenter = nullptr;
    std::unique_ptr<MessagePresenter> m_defaultPresenter;
    QObject *m_workerObjects[KindCount] = {};      // the typed members, as objects
    QList<QObject *> m_routingSenders;             // senders now inside slotHandleResults
    QList<std::optional<QString>> m_routingUuids;  // per sender: the UUID its request named
    QHash<QString, bool> m_pendingDeregistrations; // UUID -> remove its backups once done
    QSet<QObject *> m_retiredWorkers;
    QHash<QObject *, QObject *> m_relays; // held worker -> its result relay
    QList<QTranslator *> m_translators;
    Worker::DEVINFO *m_pCurDevCell = nullptr;
};
