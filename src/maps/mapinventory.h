#pragma once

#include "core/worker.h"
#include "maps/maplistitem.h"
#include "maps/mappackagesizeinfo.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// What the map inventory reads of the connected device and of the flags its
// owner keeps. The controller answers from its current-device slot; a test
// can answer from plain values.
class MapInventoryDevice
{
public:
    virtual ~MapInventoryDevice() = default;
    // A device is current.
    virtual bool isConnected() const = 0;
    // 1 ZartoMkA, 2 ZartoMkB, 0 none.
    virtual int kind() const = 0;
    // The ZartoMkB's system volume root ("E:/" form); empty without one.
    virtual QString systemRoot() const = 0;
    // The current device's record; the version files refresh it.
    virtual Worker::DEVINFO &info() = 0;
    // The current device's group of settings.ini; empty without a device.
    virtual QString settingsGroup() const = 0;
    // The system volume root the device detection stored for the country
    // selection file.
    virtual QString selectionRoot() const = 0;
    // The storage-management mode (an install was refused for lack of room).
    virtual bool roomManagement() const = 0;
    // The map page has started a map retrieval.
    virtual bool mapRetrievalStarted() const = 0;
    virtual void setMapRetrievalStarted(bool bOn) = 0;
};

// The map inventory and install planning: what the connected ZartoMkB and
// the downloaded packages hold, the map list the map page edits, and the
// planning that turns the user's choice into install scripts and deletions.
// Owned by the controller, which keeps the public entry points.
//
// The implementation is split by phase:
//   mapinventory.cpp          device space, device inventory, version files
//   mapinventory_packages.cpp downloaded packages, listings, checksums
//   mapinventory_maplist.cpp  the map list, map-service work files
//   mapinventory_install.cpp  install space, script rewriting, deletions
//   mapinventory_regions.cpp  registered regions, the country selection file
class MapInventory : public QObject
{
    Q_OBJECT
public:
    explicit MapInventory(std::unique_ptr<MapInventoryDevice> device, QObject *parent = nullptr);
    ~MapInventory() override;

    MapInventoryDevice &device() const { return *m_device; }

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
    void readDeviceVersionFiles();
    void saveDeviceVersionInfo(const QString &sGroup, int nDevType);
    void saveCurrentDeviceVersionInfo();
    void doUpdateSetting();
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
    void RomSizeManageAnaylysis();
    void DeviceAndPcFileCompairAnalysis();
    void AnalysisDeviceAndPcFile();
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
    void GetCountryList();
    bool scanDeviceMapFiles();

    // The country selection file on the device's system volume.
    void GenerCountryXml();
    void LoadCountryXml();

    // The connected ZartoMkB as the inventory tells devices apart (its UUID
    // and system volume); empty without one.
    QString inventoryDeviceKey() const;
    // Forgets what was read from another device than the connected one.
    void forgetOtherDeviceInventory();
    // Forgets the figures of the downloaded packages and that they were
    // read: a new download list, or another device, needs them read anew.
    void forgetDownloadedFigures();

public slots:
    void onZipFinished(int nExitCode, QProcess::ExitStatus exitStatus);

public:
    // State, read freely on the GUI thread; written through the operations.
    MapPackageSizeInfo m_DeviceSizeInfo; // what the connected device holds
    MapPackageSizeInfo m_PcSizeInfo;     // what was downloaded to the data folder
    QVector<MapListItem> m_MapListItems;
    quint64 m_DeviceTotalKB = 0;
    quint64 m_DeviceFreeKB = 0;
    quint64 m_OtherSizeKB = 0;
    quint64 m_InstallFixSizeKB = 0;
    quint64 m_MapInstallSizeKB = 0;
    QStringList m_RegisteredCountries;
    QList<MapRegion> m_RegionList;
    QString m_CurGroupName;
    bool m_CurGroupFlag = false;
    bool m_MapManagementUpdate = false; // map list changed
    bool m_FranceMapSelected = false;
    // Country selection file of the device, as last read by LoadCountryXml.
    QStringList m_SelectedGroupNames;
    QStringList m_SelectedCountries;
    QStringList m_CountryLangLines;
    QString m_CreditTotal;
    QString m_CreditAvailable;
    QString m_CreditExpired;
    QString m_CreditFirstDate;
    QString m_EShopRegion;
    QString m_EShopAdditionUrl;
    QString m_EShopAdditionCreditsUrl;
    QString m_EShopCreditsUrl;
    // The listing process in progress, or null.
    QProcess *m_pZipProcess = nullptr;
    // The device (inventoryDeviceKey) that the region lists, the device
    // record and its file lists were read from; empty when never read.
    QString m_RegionsDevice;
    QString m_DeviceRecordDevice;
    QString m_DeviceFilesDevice;
    // The device the downloaded packages' figures were read for.
    QString m_PcRecordDevice;

private:
    std::unique_ptr<MapInventoryDevice> m_device;
};
