/*
 * Connects the controller to MapInventory in both directions. Callers use the controller's
 * methods, which pass their arguments to m_pMapInventory or to a static MapInventory function,
 * while the inventory looks back at the current device through ControllerDevice. Device state
 * therefore stays in the controller and is read afresh at each call. The inventory object must
 * exist before a forwarding method that uses it is called, since the pointer is not checked. Only
 * refreshDev and setDeviceRegistered add steps of their own.
 */
#include "core/vuragentctrlmgr.h"

#include "core/logger.h"
#include "maps/mapinventory.h"

// The map inventory entry points: the inventory is MapInventory; the
// controller keeps the operations' names for its callers.

namespace {

// The inventory's view of the controller's current device.
class ControllerDevice : public MapInventoryDevice
{
public:
    // Only borrows the controller, so neither this object nor the inventory that owns it may be
    // used after the controller is gone.
    explicit ControllerDevice(VurAgentCtrlMgr *ctrl) : m_ctrl(ctrl) {}

    bool isConnected() const override { return m_ctrl->m_bDeviceConnected; }
    // notityZartoDev sets this to 1 for a ZartoMkA and to 2 for the other model;
    // setDeviceRegistered relies on the same numbers.
    int kind() const override { return m_ctrl->m_curDevInfoEx->nDevType; }
    // value(0) gives an empty string when the list has no entries, as after a ZartoMkB is removed
    // or a ZartoMkA arrives, where indexing would be out of range. A caller must be ready for an
    // empty root.
    QString systemRoot() const override { return m_ctrl->m_ZartoMkBRecord.driveRoots.value(0); }
    // Hands out the record itself, not a copy, so changes made by the inventory are seen at once
    // by everything else that reads it. Both pointer levels must be set before the call.
    Worker::DEVINFO &info() override { return **m_ctrl->m_curDevInfoEx->ppDevInfo; }
    // The device's group of settings.ini is named by its UUID.
    QString settingsGroup() const override { return m_ctrl->currentDevInfo().sUUID; }
    QString selectionRoot() const override { return m_ctrl->systemVolumeRoot(); }
    bool roomManagement() const override { return m_ctrl->romSizeManage(); }
    bool mapRetrievalStarted() const override { return m_ctrl->mapRetrievalStarted(); }
    // Passed on rather than stored, so the adapter has no second copy that could differ when the
    // controller resets the flag, as it does on device notices and on some messages.
    void setMapRetrievalStarted(bool bOn) override { m_ctrl->setMapRetrievalStarted(bOn); }

private:
    VurAgentCtrlMgr *m_ctrl;
};

} // namespace

std::unique_ptr<MapInventory> VurAgentCtrlMgr::createMapInventory()
{
    // Ownership runs in a chain: the caller owns the inventory, and the adapter is moved into the
    // inventory. Only the pointer back to the controller is not owned.
    return std::make_unique<MapInventory>(std::make_unique<ControllerDevice>(this));
}

void VurAgentCtrlMgr::GetCountryList()
{
    m_pMapInventory->GetCountryList();
}
void VurAgentCtrlMgr::LoadCountryXml()
{
    m_pMapInventory->LoadCountryXml();
}
void VurAgentCtrlMgr::RomSizeManageAnaylysis()
{
    m_pMapInventory->RomSizeManageAnaylysis();
}
void VurAgentCtrlMgr::doUpdateSetting()
{
    m_pMapInventory->doUpdateSetting();
}
void VurAgentCtrlMgr::readDeviceVersionFiles()
{
    m_pMapInventory->readDeviceVersionFiles();
}

// Repeats the current state to the listeners without looking for a device again. The request flag
// is set and the map selection disabled before the signal, so directly connected slots already see
// both.
void VurAgentCtrlMgr::refreshDev()
{
    logMessage(1, "[VurAgentCtrlMgr][refreshDev]");
    m_RefreshRequested = true;
    m_pMapInventory->setAllMapSelectDisable();
    emit devRefresh(m_curDevInfoEx->bArrival);
}

// Records the registration and may start the device analysis. With (true, false) and device type 2
// the analysis runs; with (true, true), with type 1, or with a first flag of false, only
// m_DeviceRegistered changes.
void VurAgentCtrlMgr::setDeviceRegistered(bool bMapTab, bool bRescan)
{
    logMessage(1, "[VurAgentCtrlMgr][setDeviceRegistered] %d %d", int(bMapTab), int(bRescan));
    m_DeviceRegistered = bMapTab;
    // The second flag skips the inventory; the inventory reads a ZartoMkB only.
    if (bMapTab && !bRescan && m_curDevInfoEx->nDevType == 2)
        m_pMapInventory->AnalysisDeviceInfo();
}

quint64 VurAgentCtrlMgr::getPCFreeSpaceKBytes()
{
    return m_pMapInventory->getPCFreeSpaceKBytes();
}
void VurAgentCtrlMgr::GetDeiveSpaceInfo(quint64 &nTotalKB, quint64 &nFreeKB, const QString &sDrive)
{
    // Both sizes are returned through the caller's own variables, as the method has no result that
    // could report a failure.
    m_pMapInventory->GetDeiveSpaceInfo(nTotalKB, nFreeKB, sDrive);
}
quint64 VurAgentCtrlMgr::GetDeviceFreeSpace()
{
    return m_pMapInventory->GetDeviceFreeSpace();
}
quint64 VurAgentCtrlMgr::CalculatePathFileSize(const QString &sPath, bool bRecursive)
{
    return m_pMapInventory->CalculatePathFileSize(sPath, bRecursive);
}
void VurAgentCtrlMgr::AnalysisDeviceInfo()
{
    m_pMapInventory->AnalysisDeviceInfo();
}
void VurAgentCtrlMgr::SumRegionMapSize(MapPackageSizeInfo &info)
{
    m_pMapInventory->SumRegionMapSize(info);
}
bool VurAgentCtrlMgr::hasMapRegistration()
{
    return m_pMapInventory->hasMapRegistration();
}
QString VurAgentCtrlMgr::GetCountryNameOfFile(const QString &sFileName)
{
    return m_pMapInventory->GetCountryNameOfFile(sFileName);
}

void VurAgentCtrlMgr::saveDeviceVersionInfo(const QString &sGroup, int nDevType)
{
    m_pMapInventory->saveDeviceVersionInfo(sGroup, nDevType);
}
void VurAgentCtrlMgr::saveCurrentDeviceVersionInfo()
{
    m_pMapInventory->saveCurrentDeviceVersionInfo();
}
bool VurAgentCtrlMgr::checkAgentImageUpdateAvailable()
{
    return m_pMapInventory->checkAgentImageUpdateAvailable();
}

QString VurAgentCtrlMgr::packagePathOfScriptLine(const QStringList &fields)
{
    // Static in MapInventory, so it needs no inventory object and cannot depend on the current
    // device. The same holds for SumPCMapFileSize, listingPathOf and digestPathOf.
    return MapInventory::packagePathOfScriptLine(fields);
}
bool VurAgentCtrlMgr::arePackagesDownloaded()
{
    return m_pMapInventory->arePackagesDownloaded();
}
quint64 VurAgentCtrlMgr::GetDownloadFileSizeKBytes()
{
    return m_pMapInventory->GetDownloadFileSizeKBytes();
}
void VurAgentCtrlMgr::AnalysisPcFile()
{
    m_pMapInventory->AnalysisPcFile();
}
quint64 VurAgentCtrlMgr::SumPCMapFileSize(const QVector<MapFileInfo> &files)
{
    return MapInventory::SumPCMapFileSize(files);
}

QVector<MapListItem> VurAgentCtrlMgr::generateMapList()
{
    return m_pMapInventory->generateMapList();
}
void VurAgentCtrlMgr::DeviceAndPcFileCompairAnalysis()
{
    m_pMapInventory->DeviceAndPcFileCompairAnalysis();
}
void VurAgentCtrlMgr::AnalysisDeviceAndPcFile()
{
    m_pMapInventory->AnalysisDeviceAndPcFile();
}
QVector<MapListItem> VurAgentCtrlMgr::sortMapListBySize(Worker::MAPSIZE_ORDER order)
{
    // The sorted list is handed back to the caller; UpdateMapList is the separate call that passes
    // a list to the inventory.
    return m_pMapInventory->sortMapListBySize(order);
}
void VurAgentCtrlMgr::UpdateMapList(const QVector<MapListItem> &items)
{
    m_pMapInventory->UpdateMapList(items);
}
void VurAgentCtrlMgr::setAllMapSelectDisable()
{
    m_pMapInventory->setAllMapSelectDisable();
}
bool VurAgentCtrlMgr::hasMapSelectionChanged()
{
    return m_pMapInventory->hasMapSelectionChanged();
}
bool VurAgentCtrlMgr::isMapSelectOverSize(int nRow, quint64 &nExcessKB)
{
    // Two answers come back: the bool as the result, and the excess through nExcessKB, which the
    // caller has to supply.
    return m_pMapInventory->isMapSelectOverSize(nRow, nExcessKB);
}

void VurAgentCtrlMgr::LoadCountryLangScript()
{
    m_pMapInventory->LoadCountryLangScript();
}
QString VurAgentCtrlMgr::GetCountryLangNameList(const QStringList &names)
{
    return m_pMapInventory->GetCountryLangNameList(names);
}
bool VurAgentCtrlMgr::GenerateCreditExpiredDay()
{
    return m_pMapInventory->GenerateCreditExpiredDay();
}
bool VurAgentCtrlMgr::GenerateEShopURL()
{
    return m_pMapInventory->GenerateEShopURL();
}

void VurAgentCtrlMgr::GenUnzipFileInfo(const QString &sName)
{
    m_pMapInventory->GenUnzipFileInfo(sName);
}
quint64 VurAgentCtrlMgr::getUnzipTotalSizeKBytes(const QString &sListingPath)
{
    return m_pMapInventory->getUnzipTotalSizeKBytes(sListingPath);
}
quint64 VurAgentCtrlMgr::getUnzipTotalSizeKBytesByName(const QString &sName)
{
    return m_pMapInventory->getUnzipTotalSizeKBytesByName(sName);
}
QVector<MapFileInfo> VurAgentCtrlMgr::GetZipFileMapFileInfo(const QString &sListingPath)
{
    return m_pMapInventory->GetZipFileMapFileInfo(sListingPath);
}
bool VurAgentCtrlMgr::ChkFileCheckSume(const QString &sPackagePath, const QString &sExpectedMd5)
{
    return m_pMapInventory->ChkFileCheckSume(sPackagePath, sExpectedMd5);
}
QString VurAgentCtrlMgr::listingPathOf(const QString &sPackagePath)
{
    // The listing and digest paths are both derived from the package path alone, so callers should
    // get them here rather than build the names themselves.
    return MapInventory::listingPathOf(sPackagePath);
}
QString VurAgentCtrlMgr::digestPathOf(const QString &sPackagePath)
{
    return MapInventory::digestPathOf(sPackagePath);
}

quint64 VurAgentCtrlMgr::NeedInstallFilesKByte(bool bRecover, bool bMapPage)
{
    return m_pMapInventory->NeedInstallFilesKByte(bRecover, bMapPage);
}
quint64 VurAgentCtrlMgr::getCanBeInstallSpaceKByte()
{
    return m_pMapInventory->getCanBeInstallSpaceKByte();
}
int VurAgentCtrlMgr::reGeneralInstallScript()
{
    return m_pMapInventory->reGeneralInstallScript();
}
void VurAgentCtrlMgr::DeleteUnSelectFile(const QString &sKind)
{
    m_pMapInventory->DeleteUnSelectFile(sKind);
}
QVector<MapFileInfo> VurAgentCtrlMgr::GetMapFileListByName(const QString &sKind)
{
    return m_pMapInventory->GetMapFileListByName(sKind);
}

bool VurAgentCtrlMgr::scanDeviceMapFiles()
{
    return m_pMapInventory->scanDeviceMapFiles();
}
void VurAgentCtrlMgr::GenerCountryXml()
{
    m_pMapInventory->GenerCountryXml();
}
