/*
 * Starts backup, device software and map runs, each on a new worker. Three of the map calls first
 * build a JSON request from the current device and then take the same path as a caller's own
 * request. The outcome is not a return value: workers report a status to slotHandleResults, which
 * ends the worker kind and informs the pages.
 */
#include "core/vuragentctrlmgr.h"

#include "core/logger.h"
#include "backup/backuprestoreworker.h"
#include "net/json.h"
#include "update/deviceupdateworker.h"
#include "update/mapfreeupdateworker.h"

#include <QJsonArray>
#include <QJsonDocument>

// The backup, device software and map operations create their worker
// without parent, hold it (adoptWorker connects it to the router and retires
// the one it replaces) and call its entry.

DeviceUpdateWorker *VurAgentCtrlMgr::newDeviceUpdateWorker(bool bAutoCheck)
{
    auto *worker = new DeviceUpdateWorker(bAutoCheck, nullptr);
    // The typed pointer and the worker held under DeviceKind must name the same object. Both are
    // set before the caller starts the operation, so a result sent during that call already finds
    // the new worker in place.
    m_pDeviceUpdateWorker = worker;
    adoptWorker(DeviceKind, worker);
    return worker;
}

MapFreeUpdateWorker *VurAgentCtrlMgr::newMapFreeUpdateWorker(bool bAutoCheck)
{
    // The map operations share this one kind, so starting a query also replaces a map install that
    // is still held.
    auto *worker = new MapFreeUpdateWorker(bAutoCheck, nullptr);
    m_pMapFreeUpdateWorker = worker;
    adoptWorker(MapFreeKind, worker);
    return worker;
}

QString VurAgentCtrlMgr::currentMapRequest() const
{
    const Worker::DEVINFO &info = currentDevInfo();
    // The placeholders stand without quotes, so jsonString has to supply them along with any
    // escapes. One arg call fills all eight, so a "%3" inside a device value stays as it is
    // instead of being replaced by the UUID.
    return QStringLiteral("{\"model\":%1,\"sku\":%2,\"uuid\":%3,\"bm\":%4,\"ta\":%5,\"osm\":%6,\"country\":%"
                          "7,\"ign\":%8}")
        .arg(jsonString(info.sHwName), jsonString(info.sSkuId), jsonString(info.sUUID),
             jsonString(info.sBmVer), jsonString(info.sTaVer), jsonString(info.sOsmVer),
             jsonString(info.sCountryVer), jsonString(info.sIgnVer));
}

void VurAgentCtrlMgr::checkDeviceUpdate(QString sRequest, bool bAutoCheck)
{
    // The request carries the account: only the operation is logged.
    logMessage(1, "[VurAgentCtrlMgr][checkDeviceUpdate]");
    auto *worker = newDeviceUpdateWorker(bAutoCheck);
    worker->checkUpdate(sRequest);
}

void VurAgentCtrlMgr::installDeviceUpdate(QString sRequest, bool bRecover)
{
    logMessage(1, "[VurAgentCtrlMgr][installDeviceUpdate][Entry] sRequest %s", qPrintable(sRequest));
    auto *worker = newDeviceUpdateWorker(false);
    worker->installUpdate(sRequest, bRecover);
}

void VurAgentCtrlMgr::doDownloadDeivceUpdateFile()
{
    logMessage(1, "[VurAgentCtrlMgr][doDownloadDeivceUpdateFile]");
    const QStringList roots = m_ZartoMkBRecord.driveRoots;
    // The first drive root follows the comma: a root of "E:/" gives "drive,E:/". With no drive the
    // request is just "drive,", and the worker is still started.
    installDeviceUpdate(QStringLiteral("drive,") + (roots.isEmpty() ? QString() : roots.first()), false);
}

void VurAgentCtrlMgr::docheckFreeMapUpdate(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][docheckFreeMapUpdate]");
    auto *worker = newMapFreeUpdateWorker(bAutoCheck);
    // Cleared before the check starts, so code that runs during it already reads false.
    m_MapManagementUpdate = false;
    worker->checkMapFreeUpdate(sRequest);
}

void VurAgentCtrlMgr::GetCountryLangString(bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][GetCountryLangString]");
    newMapFreeUpdateWorker(bAutoCheck)->GetCountryString(m_sLangCode);
}

void VurAgentCtrlMgr::GetCountryGroup(bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][GetCountryGroup]");
    newMapFreeUpdateWorker(bAutoCheck)->GetCountryGroup();
}

void VurAgentCtrlMgr::queryAddMapUpdate(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][queryAddMapUpdate]");
    newMapFreeUpdateWorker(bAutoCheck)->queryAddMapUpdate(sRequest);
}

void VurAgentCtrlMgr::checkQueryMapCredit(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][checkQueryMapCredit]");
    newMapFreeUpdateWorker(bAutoCheck)->checkQueryMapCredit(sRequest);
}

void VurAgentCtrlMgr::checkBuyMapAvailData(QString sRequest, bool bAutoCheck)
{
    logMessage(1, "[VurAgentCtrlMgr][checkBuyMapAvailData]");
    newMapFreeUpdateWorker(bAutoCheck)->chkBuyMapAvailData(sRequest);
}

void VurAgentCtrlMgr::installMapUpdate(QString sRequest, bool bMapPage)
{
    logMessage(1, "[VurAgentCtrlMgr][installMapUpdate][Entry]");
    newMapFreeUpdateWorker(false)->installMapFreeUpdate(sRequest, bMapPage);
    logMessage(1, "[VurAgentCtrlMgr][installMapUpdate][End]");
}

void VurAgentCtrlMgr::installUpdate(QString sDrive, bool bRecover, bool bMapPage)
{
    logMessage(1, "[VurAgentCtrlMgr][installUpdate]");
    newMapFreeUpdateWorker(false)->installUpdate(sDrive, bRecover, bMapPage);
}

void VurAgentCtrlMgr::QuerykAddMap()
{
    logMessage(1, "[VurAgentCtrlMgr][QuerykAddMap]");
    // The request is a copy of the device values at this moment; a device change afterwards does
    // not alter it.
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

void VurAgentCtrlMgr::startBackupRestoreWorker(const QString &sRequest, int nMode)
{
    auto *worker = new BackupRestoreWorker(nullptr);
    // The worker runs on its own thread, so its fields must be set before start. Adopting it first
    // also connects it before it can report anything.
    worker->m_sRequest = sRequest;
    worker->m_nMode = nMode;
    const QStringList roots = m_ZartoMkBRecord.driveRoots;
    worker->m_sSystemRoot = roots.isEmpty() ? QString() : roots.first();
    m_pBackupRestoreWorker = worker;
    adoptWorker(BackupKind, worker);
    worker->start(QThread::InheritPriority);
}

bool VurAgentCtrlMgr::backupDev(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][backupDev][Entry]");
    startBackupRestoreWorker(sRequest, BackupRestoreWorker::BackupMode);
    logMessage(1, "[VurAgentCtrlMgr][backupDev][End]");
    // The value says only that start was called; the outcome reaches the router as BACKUP_SUCCESS
    // or BACKUP_ERROR.
    return true;
}

bool VurAgentCtrlMgr::restoreDev(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][restoreDev][Entry]");
    // A restore uses the same kind as a backup, so it replaces a backup worker that is still held.
    startBackupRestoreWorker(sRequest, BackupRestoreWorker::RestoreMode);
    logMessage(1, "[VurAgentCtrlMgr][restoreDev][End]");
    return true;
}
