#include "core/vuragentctrlmgr.h"

#include "core/logger.h"
#include "sync/syncworker.h"

#include <QString>

namespace {

// A new sync worker, held by the controller and connected to its router.
SyncWorker *newSyncWorker(VurAgentCtrlMgr *ctrl)
{
    auto *worker = new SyncWorker(nullptr);
    ctrl->m_pSyncWorker = worker;
    ctrl->adoptWorker(VurAgentCtrlMgr::SyncKind, worker);
    return worker;
}

// One sync or route step: its start status (announced to the pages when
// announce is set), then the step on a new worker.
template <typename Entry>
void runSyncStep(VurAgentCtrlMgr *ctrl, const char *operation, ACTION_STATUS start, bool announce,
                 Entry entry)
{
    logMessage(1, "[VurAgentCtrlMgr][%s][Entry]", operation);
    // A sync step asked for while the current worker's scan reads the
    // device (events run meanwhile) would start a transfer inside it: the
    // scan's own result is the answer.
    if (ctrl->m_pSyncWorker && ctrl->m_pSyncWorker->isScanning()) {
        logMessage(1, "[VurAgentCtrlMgr][%s][End] a record scan is under way, not started", operation);
        return;
    }
    ctrl->m_nSyncCheckStatus = start;
    if (announce)
        emit ctrl->actionFinish(start, QString());
    entry(newSyncWorker(ctrl));
    logMessage(1, "[VurAgentCtrlMgr][%s][End]", operation);
}

} // namespace

void VurAgentCtrlMgr::checkSync(QString sRequest)
{
    runSyncStep(this, "checkSync", SYNC_CHECKSTART, true,
                [&](SyncWorker *worker) { worker->checkSync(sRequest); });
}

void VurAgentCtrlMgr::synclist(QString sRequest)
{
    runSyncStep(this, "synclist", SYNC_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->synclist(sRequest); });
}

void VurAgentCtrlMgr::checkSegment(QString sRequest)
{
    runSyncStep(this, "checkSegment", SEGMENT_CHECKSTART, true,
                [&](SyncWorker *worker) { worker->checkSegment(sRequest); });
}

void VurAgentCtrlMgr::syncSegment(QString sUrl, QString sDestination)
{
    runSyncStep(this, "syncSegment", SEGMENT_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->downloadSegment(sUrl, sDestination); });
}

void VurAgentCtrlMgr::installSegment(QString sPackage, QString sFolder)
{
    runSyncStep(this, "installSegment", SEGMENT_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->installSegment(sPackage, sFolder); });
}

void VurAgentCtrlMgr::checkKomoot(QString sRequest)
{
    runSyncStep(this, "checkKomoot", KOMOOT_CHECKSTART, true,
                [&](SyncWorker *worker) { worker->checkKomoot(sRequest); });
}

void VurAgentCtrlMgr::syncKomoot(QString sUrl, QString sDestination)
{
    runSyncStep(this, "syncKomoot", KOMOOT_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->downloadKomoot(sUrl, sDestination); });
}

void VurAgentCtrlMgr::installKomoot(QString sPackage, QString sFolder)
{
    runSyncStep(this, "installKomoot", KOMOOT_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->installKomoot(sPackage, sFolder); });
}

void VurAgentCtrlMgr::checkRouteyou(QString sRequest)
{
    runSyncStep(this, "checkRouteyou", ROUTEYOU_CHECKSTART, true,
                [&](SyncWorker *worker) { worker->checkRouteyou(sRequest); });
}

void VurAgentCtrlMgr::syncRouteyou(QString sUrl, QString sDestination)
{
    runSyncStep(this, "syncRouteyou", ROUTEYOU_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->downloadRouteyou(sUrl, sDestination); });
}

void VurAgentCtrlMgr::installRouteyou(QString sPackage, QString sFolder)
{
    runSyncStep(this, "installRouteyou", ROUTEYOU_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->installRouteyou(sPackage, sFolder); });
}

void VurAgentCtrlMgr::checkStravaRoute(QString sRequest)
{
    runSyncStep(this, "checkStravaRoute", STRAVAROUTE_CHECKSTART, true,
                [&](SyncWorker *worker) { worker->checkStravaRoute(sRequest); });
}

void VurAgentCtrlMgr::syncStravaRoute(QString sUrl, QString sDestination)
{
    runSyncStep(this, "syncStravaRoute", STRAVAROUTE_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->downloadStravaRoute(sUrl, sDestination); });
}

void VurAgentCtrlMgr::installStravaRoute(QString sPackage, QString sFolder)
{
    runSyncStep(this, "installStravaRoute", STRAVAROUTE_CHECKSTART, false,
                [&](SyncWorker *worker) { worker->installStravaRoute(sPackage, sFolder); });
}

void VurAgentCtrlMgr::uploadRecordsAndFinish()
{
    logMessage(1, "[VurAgentCtrlMgr][uploadRecordsAndFinish][Entry]");
    // The existence-check pass runs on a sync worker connected to the router,
    // whose own final status (73 or 74) is the one result the pages get.
    SyncWorker *worker = m_pSyncWorker ? m_pSyncWorker : newSyncWorker(this);
    worker->doSyncUpload();
    logMessage(1, "[VurAgentCtrlMgr][uploadRecordsAndFinish][End]");
}

void VurAgentCtrlMgr::reportSyncStopped()
{
    logMessage(1, "[VurAgentCtrlMgr][reportSyncStopped]");
    emit actionFinish(SYNC_STOPPED, QString());
}
