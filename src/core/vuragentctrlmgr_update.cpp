#include "core/vuragentctrlmgr.h"

#include "core/logger.h"

#include <QJsonArray>
#include <QJsonDocument>

// DeviceUpdateWorker and MapFreeUpdateWorker come with the update client,
// BackupRestoreWorker with the backup dialogs. Each operation below creates
// its worker without parent, holds it and connects it to the router, then
// calls the entry named in its comment:
//   auto *worker = new DeviceUpdateWorker(bAutoCheck, nullptr);
//   m_pDeviceUpdateWorker = worker;
//   adoptWorker(DeviceKind, worker);
//   worker->checkUpdate(sRequest);
// Until the classes are in the build the operations only log.

namespace {

QString jsonString(const QString &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // ["..."] without the brackets.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void logNoWorker(const char *operation)
{
    logMessage(1, "[VurAgentCtrlMgr][%s] worker not available", operation);
}

} // namespace

QString VurAgentCtrlMgr::currentMapRequest() const
{
    const Worker::DEVINFO &info = currentDevInfo();
    return QStringLiteral("{\"model\":%1,\"sku\":%2,\"uuid\":%3,\"bm\":%4,\"ta\":%5,\"osm\":%6,\"country\":%"
                          "7,\"ign\":%8}")
        .arg(jsonString(info.sHwName), jsonString(info.sSkuId), jsonString(info.sUUID),
             jsonString(info.sBmVer), jsonString(info.sTaVer), jsonString(info.sOsmVer),
             jsonString(info.sCountryVer), jsonString(info.sIgnVer));
}

void VurAgentCtrlMgr::checkDeviceUpdate(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][checkDeviceUpdate]");
    // new DeviceUpdateWorker(bAutoCheck, nullptr) -> checkUpdate(sRequest)
    Q_UNUSED(sRequest);
    Q_UNUSED(bAutoCheck);
    logNoWorker("checkDeviceUpdate");
}

void VurAgentCtrlMgr::installDeviceUpdate(QString sRequest, bool bRecover)
{
    logMessage(1, "[VurAgentCtrlMgr][installDeviceUpdate][Entry] sRequest %s", qPrintable(sRequest));
    // new DeviceUpdateWorker(false, nullptr) -> installUpdate(sRequest, bRecover)
    Q_UNUSED(bRecover);
    logNoWorker("installDeviceUpdate");
}

void VurAgentCtrlMgr::doDownloadDeivceUpdateFile()
{
    logMessage(1, "[VurAgentCtrlMgr][doDownloadDeivceUpdateFile]");
    const QStringList roots = m_ZartoMkBRecord.driveRoots;
    installDeviceUpdate(QStringLiteral("drive,") + (roots.isEmpty() ? QString() : roots.first()), false);
}

void VurAgentCtrlMgr::docheckFreeMapUpdate(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][docheckFreeMapUpdate]");
    // new MapFreeUpdateWorker(bAutoCheck, nullptr); connected; then
    m_MapManagementUpdate = false;
    // worker->checkMapFreeUpdate(sRequest)
    Q_UNUSED(sRequest);
    Q_UNUSED(bAutoCheck);
    logNoWorker("docheckFreeMapUpdate");
}

void VurAgentCtrlMgr::GetCountryLangString(bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][GetCountryLangString]");
    // new MapFreeUpdateWorker(bAutoCheck, nullptr) -> GetCountryString(m_sLangCode)
    Q_UNUSED(bAutoCheck);
    logNoWorker("GetCountryLangString");
}

void VurAgentCtrlMgr::GetCountryGroup(bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][GetCountryGroup]");
    // new MapFreeUpdateWorker(bAutoCheck, nullptr) -> GetCountryGroup()
    Q_UNUSED(bAutoCheck);
    logNoWorker("GetCountryGroup");
}

void VurAgentCtrlMgr::queryAddMapUpdate(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][queryAddMapUpdate]");
    // new MapFreeUpdateWorker(bAutoCheck, nullptr) -> queryAddMapUpdate(sRequest)
    Q_UNUSED(sRequest);
    Q_UNUSED(bAutoCheck);
    logNoWorker("queryAddMapUpdate");
}

void VurAgentCtrlMgr::checkQueryMapCredit(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][checkQueryMapCredit]");
    // new MapFreeUpdateWorker(bAutoCheck, nullptr) -> checkQueryMapCredit(sRequest)
    Q_UNUSED(sRequest);
    Q_UNUSED(bAutoCheck);
    logNoWorker("checkQueryMapCredit");
}

void VurAgentCtrlMgr::checkBuyMapAvailData(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][checkBuyMapAvailData]");
    // new MapFreeUpdateWorker(bAutoCheck, nullptr) -> chkBuyMapAvailData(sRequest)
    Q_UNUSED(sRequest);
    Q_UNUSED(bAutoCheck);
    logNoWorker("checkBuyMapAvailData");
}

void VurAgentCtrlMgr::installMapUpdate(QString sRequest, bool bMapPage)
{
    logMessage(1, "[VurAgentCtrlMgr][installMapUpdate][Entry]");
    // new MapFreeUpdateWorker(false, nullptr) -> installMapFreeUpdate(sRequest, bMapPage)
    Q_UNUSED(sRequest);
    Q_UNUSED(bMapPage);
    logNoWorker("installMapUpdate");
    logMessage(1, "[VurAgentCtrlMgr][installMapUpdate][End]");
}

void VurAgentCtrlMgr::installUpdate(QString sDrive, bool bRecover, bool bMapPage)
{
    logMessage(1, "[VurAgentCtrlMgr][installUpdate]");
    // new MapFreeUpdateWorker(false, nullptr) -> installUpdate(sDrive, bRecover, bMapPage)
    Q_UNUSED(sDrive);
    Q_UNUSED(bRecover);
    Q_UNUSED(bMapPage);
    logNoWorker("installUpdate");
}

void VurAgentCtrlMgr::QuerykAddMap()
{
    logMessage(1, "[VurAgentCtrlMgr][QuerykAddMap]");
    queryAddMapUpdate(currentMapRequest(), true);
}

void VurAgentCtrlMgr::CheckBuyMapAddData()
{
    logMessage(1, "[VurAgentCtrlMgr][CheckBuyMapAddData]");
    checkBuyMapAvailData(currentMapRequest(), true);
}

void VurAgentCtrlMgr::checkMapCreditQuery()
{
    logMessage(1, "[VurAgentCtrlMgr][checkMapCreditQuery]");
    checkQueryMapCredit(currentMapRequest(), true);
}

bool VurAgentCtrlMgr::backupDev(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][backupDev][Entry]");
    // new BackupRestoreWorker(nullptr); setRequest(sRequest); setMode(0); start(InheritPriority)
    Q_UNUSED(sRequest);
    logNoWorker("backupDev");
    logMessage(1, "[VurAgentCtrlMgr][backupDev][End]");
    return true;
}

bool VurAgentCtrlMgr::restoreDev(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][restoreDev][Entry]");
    // new BackupRestoreWorker(nullptr); setRequest(sRequest); setMode(1); start(InheritPriority)
    Q_UNUSED(sRequest);
    logNoWorker("restoreDev");
    logMessage(1, "[VurAgentCtrlMgr][restoreDev][End]");
    return true;
}
