/*
 * Routes each worker result to what depends on it. slotHandleResults takes the sender and calls
 * routeResult, which holds the result for a set time, changes the session, device or map state for
 * its status, ends the worker kinds that are done and last emits actionFinish. While a result is
 * routed, its sender and device UUID lie on top of two parallel lists, so a slot that runs inside
 * an emit can ask resultDeviceUuid which device is meant. A nested result adds its own entries and
 * removes them before the outer one goes on.
 */
#include "core/vuragentctrlmgr.h"

#include "core/inisettings.h"
#include "core/logger.h"
#include "net/generalworker.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QWaitCondition>

namespace {
int g_resultHoldMs = 500;
} // namespace

int VurAgentCtrlMgr::resultHoldMs()
{
    return g_resultHoldMs;
}

void VurAgentCtrlMgr::setResultHoldMs(int ms)
{
    g_resultHoldMs = qMax(0, ms);
}

void VurAgentCtrlMgr::recordBackupTime(const QString &sUuid, const QDate &date)
{
    logMessage(1, "[VurAgentCtrlMgr][recordBackupTime]");
    if (sUuid.isEmpty())
        return;
    // Zero-padded with the year first, so stored values sort by date as plain text; an invalid
    // date gives an empty text.
    IniSettings().setValue(sUuid, QStringLiteral("backuptime"), date.toString(QStringLiteral("yyyy/MM/dd")));
    emit backupRecorded(sUuid);
}

QString VurAgentCtrlMgr::resultDeviceUuid() const
{
    // A UUID noted for an account answer wins even when it is empty; only a result without one
    // falls back to the current device.
    if (!m_routingUuids.isEmpty() && m_routingUuids.last())
        return *m_routingUuids.last();
    return m_curDevInfoEx->bArrival ? currentDevInfo().sUUID : QString();
}

bool VurAgentCtrlMgr::isCurrentDevice(const QString &sUuid) const
{
    const Worker::DEVINFOEX &slot = *m_curDevInfoEx;
    // Both pointer levels are checked before use, so with no device present the answer is false
    // even for an empty UUID.
    return slot.bArrival && slot.ppDevInfo && *slot.ppDevInfo && (*slot.ppDevInfo)->sUUID == sUuid;
}

void VurAgentCtrlMgr::slotHandleResults(ACTION_STATUS status, QString sResult)
{
    // sender() holds only while the slot runs for a signal, so it is read once here and passed on
    // as a plain argument.
    routeResult(sender(), status, sResult);
}

void VurAgentCtrlMgr::routeResult(QObject *from, ACTION_STATUS status, const QString &sResult)
{
    logMessage(1, "[VurAgentCtrlMgr][slotHandleResults] status %d", int(status));

    {
        // Nothing wakes this condition; a wait can still return early, so it
        // waits again for what is left of the hold.
        QMutexLocker lock(&m_ResultMutex);
        QWaitCondition hold;
        QElapsedTimer clock;
        clock.start();
        // With a 500 ms hold, a wait that returns after 200 ms is followed by one of 300 ms. The
        // calling thread is blocked meanwhile, but each wait releases the mutex.
        for (qint64 left = g_resultHoldMs; left > 0; left = g_resultHoldMs - clock.elapsed())
            hold.wait(&m_ResultMutex, QDeadlineTimer(left));
    }

    // Each case below must leave through break: a return would skip the removals at the end and
    // leave stale entries on top.
    m_routingSenders.append(from);
    // The account worker answers one request at a time: the UUID of the one
    // answered now names the device this result is for.
    const bool fromAccountWorker = from && from == static_cast<QObject *>(m_pGeneralWorker);
    m_routingUuids.append(fromAccountWorker ? std::optional<QString>(m_pGeneralWorker->answeredUuid())
                                            : std::nullopt);

    switch (int(status)) {
    case LOGIN_SUCCESS:
    case LOGIN_NOPRIVACY:
        // The pending sign-in takes effect only on success; webSiteAddress builds its query from
        // these two values.
        m_sSignedInUser = m_sPendingUser;
        m_sSignedInPassword = m_sPendingPassword;
        m_sSessionId = sResult;
        // The fixed text keeps the session ID non-empty, so webSiteAddress treats this sign-in
        // like a full one.
        if (status == LOGIN_NOPRIVACY)
            m_sSessionId = QStringLiteral("LOGIN_NO_PRIVACY");
        break;
    case LOGIN_ERROR:
    case LOGIN_REFUSED:
    case LOGIN_INTERNETERROR:
        m_sSignedInUser.clear();
        m_sSignedInPassword.clear();
        m_sSessionId.clear();
        break;
    case 26:
    case 27:
    case 28:
        finishDeregistration(int(status));
        break;
    case ENUMDEV_SUCCESS:
        ProcEnumRegDev();
        stopFinished({EnumDevKind});
        break;
    case ENUMDEV_ERROR:
        stopFinished({EnumDevKind});
        break;
    case BACKUP_SUCCESS:
        // The backup date is stored by the backup dialog once the new
        // archives are in place: a 51 alone has put nothing in place.
    case BACKUP_ERROR:
    case RESTORE_SUCCESS:
    case RESTORE_ERROR:
        // When no backup worker is held there is nothing to end, and the status still goes out
        // through actionFinish.
        if (heldWorker(BackupKind))
            stopFinished({BackupKind});
        break;
    case SYNC_CHECKSUCCESS:
    case SYNC_SUCCESS:
    case SYNC_STOPPED:
    case SYNC_CHECKERROR:
    case SYNC_DEVICEFULL:
        stopFinished({SyncKind});
        emit emitMapStatus(status, sResult);
        break;
    case DEVICE_CHECKSUCCESS:
        doUpdateSetting();
        stopFinished({DeviceKind});
        if (m_curDevInfoEx->bArrival)
            writeDeviceDate(QStringLiteral("autocheck"));
        break;
    case DEVICE_CHECKERROR:
    case DEVICE_INTERNETERROR:
    case DEVICE_UNZIPERROR:
        // Three failures become one for slots on emitMapStatus; actionFinish below still carries
        // the original status and text.
        emit emitMapStatus(DEVICE_INTERNETERROR, QString());
        stopFinished({DeviceKind});
        break;
    case DEVICE_NOTHINGTOINSTALL:
        // The map install run reports it before its map packages and goes on:
        // it ends the device worker, never that run.
        if (!m_routingSenders.isEmpty() && m_routingSenders.last() == m_workerObjects[MapFreeKind])
            doStopDeviceWorker();
        else
            stopFinished({DeviceKind});
        break;
    case MAP_CHECKSUCCESS:
        logMessage(1, "[VurAgentCtrlMgr][slotHandleResults][MAP_CHECKSUCCESS]");
        writeDeviceDate(QStringLiteral("autocheck"));
        emit emitMapStatus(status, sResult);
        doUpdateSetting();
        stopFinished({MapFreeKind});
        break;
    case MAP_CHECKERROR:
        logMessage(1, "[VurAgentCtrlMgr][slotHandleResults][MAP_CHECKERROR]");
        stopFinished({MapFreeKind});
        break;
    case MAP_INTERNETERROR:
        emit emitMapStatus(status, QString());
        stopFinished({MapFreeKind});
        break;
    case MAP_INSTALLSUCCESS: {
        logMessage(1, "[VurAgentCtrlMgr][slotHandleResults][MAP_INSTALLSUCCESS]");
        readDeviceVersionFiles();
        emit emitMapStatus(status, QString());
        IniSettings settings;
        settings.setValue(deviceGroup(), QStringLiteral("update"), QStringLiteral("false"));
        stopFinished({MapFreeKind});
        break;
    }
    case MAP_UNZIPERROR:
        stopFinished({MapFreeKind});
        break;
    case MAP_ESHOPURL_SUCCESS:
    case MAP_ESHOPURL_ERROR:
    case MAP_CREDIT_SUCCESS:
    case MAP_CREDIT_ERROR:
    case MAP_ADDMAPHISTORY_ERROR:
    case MAP_ADDMAP_ERROR:
        stopFinished({MapFreeKind});
        emit emitMapStatus(status, QString());
        break;
    case MAP_DOWNLOADCOUNTRYLANG:
        logMessage(1, "[VurAgentCtrlMgr][slotHandleResults][MAP_DOWNLOADCOUNTRYLANG]");
        stopFinished({MapFreeKind});
        emit emitMapStatus(status, QString());
        break;
    case MAP_QUERYADDMAP:
        logMessage(1, "[VurAgentCtrlMgr][slotHandleResults][MAP_QUERYADDMAP]");
        stopFinished({MapFreeKind});
        emit emitMapStatus(status, QString());
        break;
    case MAP_SIZENOTENOUGH:
        logMessage(1, "[VurAgentCtrlMgr][slotHandleResults][MAP_SIZENOTENOUGH]");
        stopFinished({MapFreeKind});
        break;
    case MAP_DOWNLOADSUCCESS:
        GetCountryList();
        AnalysisDeviceAndPcFile();
        stopFinished({MapFreeKind, DeviceKind});
        break;
    default:
        break;
    }

    // Sent after the state changes, so slots see the new session or device data, and while the
    // entries are still on the lists, so slots called directly can use resultDeviceUuid.
    emit actionFinish(status, sResult);
    m_routingSenders.removeLast();
    m_routingUuids.removeLast();
}
