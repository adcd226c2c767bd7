/*
 * Handles the account side of the controller: sign-in data, sign-out, device registration, custom
 * settings and the list of registered devices. Apart from the device list, requests are strings
 * passed on through signals, so a true result means the request was emitted, not that it
 * succeeded. Deregistration is followed to its end: deregisterDevice notes the UUID, and
 * finishDeregistration matches the answer to it, deletes backups if asked and shows the outcome.
 * The device list takes two steps: enumRegDevs starts a worker thread, and ProcEnumRegDev reads
 * the reply file.
 */
#include "core/vuragentctrlmgr.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "net/enumdevworker.h"
#include "net/json.h"

#include <QFile>

namespace {

// A UUID that can only name a file inside the backup folder.
bool isPlainFileNamePart(const QString &uuid)
{
    if (uuid.isEmpty() || uuid == QLatin1String(".") || uuid == QLatin1String(".."))
        return false;
    // The UUID becomes part of "folder/uuid-sys.7z", so a value such as "../x" would lead out of
    // the backup folder, and a null character would cut the name short in system calls that take C
    // strings.
    return !uuid.contains(QLatin1Char('/')) && !uuid.contains(QLatin1Char('\\')) && !uuid.contains(QChar(0));
}

} // namespace

// A key that is absent from the request leaves the earlier pending value in place, while a key
// with an empty value overwrites it. Both are stored before the signal, so a directly connected
// slot already finds them.
bool VurAgentCtrlMgr::login(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][login][entry]");
    const QVariantMap request = parseJson(sRequest);
    if (request.contains(QStringLiteral("user")))
        m_sPendingUser = request.value(QStringLiteral("user")).toString();
    if (request.contains(QStringLiteral("password")))
        m_sPendingPassword = request.value(QStringLiteral("password")).toString();
    emit emitLogin(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][login][End]");
    return true;
}

void VurAgentCtrlMgr::forgetRememberedPassword()
{
    logMessage(1, "[VurAgentCtrlMgr][forgetRememberedPassword][Entry]");
    {
        // The settings never hold the password itself; the key stays empty
        // so that "user", "AutoLogin" and "len" keep their meaning.
        IniSettings settings;
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("password"), QString());
    }
    // The inner block has already destroyed the settings object, so a slot that opens the settings
    // does not meet this one still open.
    emit emitForgetRememberedPassword();
    logMessage(1, "[VurAgentCtrlMgr][forgetRememberedPassword][End]");
}

// The session goes first, so a slot that calls deregisterDevice during the signals below is turned
// away. The user names are not cleared here, and LOGOUT_SUCCESS is emitted only after the other
// state is reset.
void VurAgentCtrlMgr::logout()
{
    logMessage(1, "[VurAgentCtrlMgr][logout][Entry]");
    m_sSessionId.clear();
    forgetRememberedPassword();
    // Signed out: the password is not kept in memory either.
    m_sSignedInPassword.clear();
    m_sPendingPassword.clear();
    m_bRomSizeManage = false;
    emit actionFinish(LOGOUT_SUCCESS, QString());
    logMessage(1, "[VurAgentCtrlMgr][logout][End]");
}

bool VurAgentCtrlMgr::isRegisterDev(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][isRegisterDev][Entry]");
    emit emitCheckRegDev(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][isRegisterDev][End]");
    return true;
}

bool VurAgentCtrlMgr::registerDev(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][registerDev][Entry]");
    emit emitRegDev(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][registerDev][End]");
    return true;
}

bool VurAgentCtrlMgr::deRegDev(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][deRegDev][Entry]");
    emit emitDeRegDev(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][deRegDev][End]");
    return true;
}

void VurAgentCtrlMgr::deregisterDevice(const QString &sUuid, bool bRemoveBackup)
{
    logMessage(1, "[VurAgentCtrlMgr][deregisterDevice][Entry]");
    if (m_sSessionId.isEmpty()) {
        // Signed out while the user was asked: nothing is sent, and the user is told.
        showMessage(7, QString(), nullptr);
        logMessage(1, "[VurAgentCtrlMgr][deregisterDevice][End] not signed in");
        return;
    }
    // Noted before sending: if the answer arrives while the signal is still being emitted,
    // finishDeregistration must already find the entry.
    m_pendingDeregistrations.insert(sUuid, bRemoveBackup);
    deRegDev(jsonRequest({{QStringLiteral("session"), m_sSessionId},
                          {QStringLiteral("user"), m_sSignedInUser},
                          {QStringLiteral("uuid"), sUuid}}));
    logMessage(1, "[VurAgentCtrlMgr][deregisterDevice][End]");
}

void VurAgentCtrlMgr::finishDeregistration(int nStatus)
{
    // Only the account worker's answer names the device it is for; a
    // deregistration sent without deregisterDevice is left to its caller.
    const std::optional<QString> uuid = m_routingUuids.isEmpty() ? std::nullopt : m_routingUuids.last();
    if (!uuid || !m_pendingDeregistrations.contains(*uuid))
        return;
    // Taking the entry out means a second answer for the same UUID stops at the check above, with
    // no further deletion or message.
    const bool remove = m_pendingDeregistrations.take(*uuid);
    // Backups are deleted on status 26 alone. Status 27 shows message 7, and any other value, say
    // 30, shows message 8, the connection failure; in both cases the archives stay.
    if (nStatus == 26) {
        if (remove)
            removeBackupArchives(*uuid);
        showMessage(6, QString(), nullptr);
    } else {
        showMessage(nStatus == 27 ? 7 : 8, QString(), nullptr);
    }
}

void VurAgentCtrlMgr::removeBackupArchives(const QString &sUuid)
{
    if (!isPlainFileNamePart(sUuid)) {
        logMessage(1, "[VurAgentCtrlMgr][removeBackupArchives] UUID is not a plain name, nothing deleted");
        return;
    }
    const QString folder = Folders::join(Folders::dataFolder(), QStringLiteral("backup"));
    for (const char *part : {"sys", "data"}) {
        // For UUID "AB12" the two passes give AB12-sys.7z and AB12-data.7z. One arg call fills the
        // three places together, so a percent sign in the folder or UUID is not taken for a place
        // marker.
        const QString archive = QStringLiteral("%1/%2-%3.7z").arg(folder, sUuid, QLatin1String(part));
        if (QFile::exists(archive))
            QFile::remove(archive);
    }
    // The backup time is emptied even if neither archive existed, so the settings do not keep a
    // time for a backup that is gone.
    IniSettings().setValue(sUuid, QStringLiteral("backuptime"), QString());
}

void VurAgentCtrlMgr::setCustomSetting(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][setCustomSetting][Entry]");
    emit emitSetCustomSetting(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][setCustomSetting][End]");
}

void VurAgentCtrlMgr::getCustomSetting(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][getCustomSetting][Entry]");
    emit emitGetCustomSetting(sRequest);
    logMessage(1, "[VurAgentCtrlMgr][getCustomSetting][End]");
}

// Fills the pending and the signed-in pair in one go without emitting a login request. The
// signed-in user is the one deregisterDevice sends.
void VurAgentCtrlMgr::setLoginInfo(QString sUser, QString sPassword)
{
    logMessage(1, "[VurAgentCtrlMgr][setLoginInfo][Entry]");
    m_sPendingUser = sUser;
    m_sPendingPassword = sPassword;
    m_sSignedInUser = m_sPendingUser;
    m_sSignedInPassword = m_sPendingPassword;
    logMessage(1, "[VurAgentCtrlMgr][setLoginInfo][End]");
}

bool VurAgentCtrlMgr::enumRegDevs(QString sRequest)
{
    logMessage(1, "[VurAgentCtrlMgr][enumRegDevs][Entry]");
    if (m_pEnumDevWorker) {
        // One list request at a time: the held one is ended and joined before
        // the next thread may write the same reply file.
        m_pEnumDevWorker->quit();
        // quit only ends a thread's event loop, so wait blocks the caller until the thread has
        // really finished; only then may the worker be cleaned up.
        m_pEnumDevWorker->wait();
        doStopEnumDeviceWorker();
    }
    auto *worker = new EnumDevWorker(nullptr);
    m_pEnumDevWorker = worker;
    adoptWorker(EnumDevKind, worker);
    // The request has to be set before start, because the new thread may read it at once.
    worker->setRequest(sRequest);
    worker->start(QThread::InheritPriority);
    logMessage(1, "[VurAgentCtrlMgr][enumRegDevs][End]");
    return true;
}

// Call it once the reply file has been written. The result, not the size of the list, tells
// whether reading worked, and the old list is dropped either way.
bool VurAgentCtrlMgr::ProcEnumRegDev()
{
    logMessage(1, "[VurAgentCtrlMgr][ProcEnumRegDev][Enter]");
    m_RegDevList.clear();
    bool ok = false;
    m_RegDevList = EnumDevWorker::readDeviceListFile(WorkFiles::tempFile(WorkFiles::kEnumDevReply), &ok);
    logMessage(1, "[VurAgentCtrlMgr][ProcEnumRegDev][End] %d device(s)", int(m_RegDevList.size()));
    return ok;
}
