#include "core/vuragentctrlmgr.h"

#include "core/logger.h"
#include "sync/syncworker.h"

// Each operation below first emits its start status where it has one, then
// creates the worker:
//   auto *worker = new SyncWorker(nullptr);
//   m_pSyncWorker = worker;
//   adoptWorker(SyncKind, worker);   // connects emitStatus to the router
//   worker->checkSync(sRequest);     // the entry of the operation

namespace {
SyncWorker *newSyncWorker(VurAgentCtrlMgr *ctrl)
{
    auto *worker = new SyncWorker(nullptr);
    ctrl->m_pSyncWorker = worker;
    ctrl->adoptWorker(VurAgentCtrlMgr::SyncKind, worker);
    return worker;
}
} // namespace

void VurAgentCtrlMgr::checkSync(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][checkSync][Entry]");
    m_nSyncCheckStatus = SYNC_CHECKSTART;
    emit actionFinish(SYNC_CHECKSTART, QString());
    newSyncWorker(this)->checkSync(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][checkSync][End]");
}

void VurAgentCtrlMgr::synclist(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][synclist][Entry]");
    m_nSyncCheckStatus = SYNC_CHECKSTART;
    newSyncWorker(this)->synclist(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][synclist][End]");
}

void VurAgentCtrlMgr::checkSegment(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][checkSegment][Entry]");
    m_nSyncCheckStatus = SEGMENT_CHECKSTART;
    emit actionFinish(SEGMENT_CHECKSTART, QString());
    newSyncWorker(this)->checkSegment(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][checkSegment][End]");
}

void VurAgentCtrlMgr::syncSegment(QString sUrl, QString sDestination)
{
    logMessage(1, "[VurAgentCtrlMgr][syncSegment][Entry]");
    m_nSyncCheckStatus = SEGMENT_CHECKSTART;
    newSyncWorker(this)->downloadSegment(sUrl, sDestination);
    logMessage(1, "[VurAgentCtrlMgr][syncSegment][End]");
}

void VurAgentCtrlMgr::installSegment(QString sPackage, QString sFolder)
{
    logMessage(1, "[VurAgentCtrlMgr][installSegment][Entry]");
    m_nSyncCheckStatus = SEGMENT_CHECKSTART;
    newSyncWorker(this)->installSegment(sPackage, sFolder);
    logMessage(1, "[VurAgentCtrlMgr][installSegment][End]");
}

void VurAgentCtrlMgr::checkKomoot(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][checkKomoot][Entry]");
    m_nSyncCheckStatus = KOMOOT_CHECKSTART;
    emit actionFinish(KOMOOT_CHECKSTART, QString());
    newSyncWorker(this)->checkKomoot(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][checkKomoot][End]");
}

void VurAgentCtrlMgr::syncKomoot(QString sUrl, QString sDestination)
{
    logMessage(1, "[VurAgentCtrlMgr][syncKomoot][Entry]");
    m_nSyncCheckStatus = KOMOOT_CHECKSTART;
    newSyncWorker(this)->downloadKomoot(sUrl, sDestination);
    logMessage(1, "[VurAgentCtrlMgr][syncKomoot][End]");
}

void VurAgentCtrlMgr::installKomoot(QString sPackage, QString sFolder)
{
    logMessage(1, "[VurAgentCtrlMgr][installKomoot][Entry]");
    m_nSyncCheckStatus = KOMOOT_CHECKSTART;
    newSyncWorker(this)->installKomoot(sPackage, sFolder);
    logMessage(1, "[VurAgentCtrlMgr][installKomoot][End]");
}

void VurAgentCtrlMgr::checkRouteyou(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][checkRouteyou][Entry]");
    m_nSyncCheckStatus = ROUTEYOU_CHECKSTART;
    emit actionFinish(ROUTEYOU_CHECKSTART, QString());
    newSyncWorker(this)->checkRouteyou(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][checkRouteyou][End]");
}

void VurAgentCtrlMgr::syncRouteyou(QString sUrl, QString sDestination)
{
    logMessage(1, "[VurAgentCtrlMgr][syncRouteyou][Entry]");
    m_nSyncCheckStatus = ROUTEYOU_CHECKSTART;
    newSyncWorker(this)->downloadRouteyou(sUrl, sDestination);
    logMessage(1, "[VurAgentCtrlMgr][syncRouteyou][End]");
}

void VurAgentCtrlMgr::installRouteyou(QString sPackage, QString sFolder)
{
    logMessage(1, "[VurAgentCtrlMgr][installRouteyou][Entry]");
    m_nSyncCheckStatus = ROUTEYOU_CHECKSTART;
    newSyncWorker(this)->installRouteyou(sPackage, sFolder);
    logMessage(1, "[VurAgentCtrlMgr][installRouteyou][End]");
}

void VurAgentCtrlMgr::checkStravaRoute(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][checkStravaRoute][Entry]");
    m_nSyncCheckStatus = STRAVAROUTE_CHECKSTART;
    emit actionFinish(STRAVAROUTE_CHECKSTART, QString());
    newSyncWorker(this)->checkStravaRoute(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][checkStravaRoute][End]");
}

void VurAgentCtrlMgr::syncStravaRoute(QString sUrl, QString sDestination)
{
    logMessage(1, "[VurAgentCtrlMgr][syncStravaRoute][Entry]");
    m_nSyncCheckStatus = STRAVAROUTE_CHECKSTART;
    newSyncWorker(this)->downloadStravaRoute(sUrl, sDestination);
    logMessage(1, "[VurAgentCtrlMgr][syncStravaRoute][End]");
}

void VurAgentCtrlMgr::installStravaRoute(QString sPackage, QString sFolder)
{
    logMessage(1, "[VurAgentCtrlMgr][installStravaRoute][Entry]");
    m_nSyncCheckStatus = STRAVAROUTE_CHECKSTART;
    newSyncWorker(this)->installStravaRoute(sPackage, sFolder);
    logMessage(1, "[VurAgentCtrlMgr][installStravaRoute][End]");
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
