/*
 * Builds and tears down the process-wide controller and governs the lifetime of the workers it
 * holds, one per kind. A worker's result travels from its emitStatus through a relay of its own to
 * routeResult, and a final status comes back to stopFinished, which stops the worker that sent it.
 * Replaced or stopped workers first lose their relay and are then deleted, later if a result is
 * just being routed. The held objects, the relays and the retired set are shared by all these
 * steps and must change together.
 */
#include "core/vuragentctrlmgr.h"

#include "backup/backuparchives.h"
#include "backup/backuprestoreworker.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/messagepresenter.h"
#include "core/workfiles.h"
#include "device/devmonitorthread.h"
#include "device/usbmonitor.h"
#include "dialogs/dialoglauncher.h"
#include "net/generalworker.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {
// Set by getInstance() and cleared by the destructor; a controller constructed directly is not
// recorded here.
VurAgentCtrlMgr *g_instance = nullptr;
} // namespace

// Carries the results of one held worker to the router. It knows its worker
// whatever thread the result was queued from; once the worker is replaced
// or stopped it drops what is still on its way.
class WorkerResultRelay : public QObject
{
    Q_OBJECT
public:
    WorkerResultRelay(VurAgentCtrlMgr *ctrl, QObject *worker) : QObject(ctrl), m_ctrl(ctrl), m_worker(worker)
    {
    }
    // Disconnecting does not recall a queued call that is already posted, so this flag is what
    // stops it.
    void retire() { m_retired = true; }

public slots:
    void relay(ACTION_STATUS status, QString sResult)
    {
        if (m_retired) {
            logMessage(1, "[VurAgentCtrlMgr][slotHandleResults] status %d of a stopped worker dropped",
                       int(status));
            return;
        }
        m_ctrl->routeResult(m_worker, status, sResult);
    }

private:
    VurAgentCtrlMgr *m_ctrl;
    // Serves only as an identity to pass on. It may outlive the worker, which is why a retired
    // relay must not use it.
    QObject *m_worker;
    bool m_retired = false;
};

VurAgentCtrlMgr *VurAgentCtrlMgr::getInstance()
{
    // Program folder, then data folder (created with its parents): once.
    Folders::init();
    if (!g_instance) {
        Logger::instance().reinit();
        auto *controller = new VurAgentCtrlMgr();
        // The pointer is set only after the constructor has returned, so nothing the constructor
        // runs may call getInstance().
        g_instance = controller;
    }
    return g_instance;
}

VurAgentCtrlMgr::VurAgentCtrlMgr()
    : QObject(nullptr), m_defaultPresenter(std::make_unique<MessagePresenter>())
{
    logMessage(1, "[VurAgentCtrlMgr][VurAgentCtrlMgr][Entry]");
    m_pPresenter = m_defaultPresenter.get();

    prepareSettingsFiles();
    // A settings change that could not be saved yet is written at exit.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [] { IniSettings::syncPending(); });
    {
        IniSettings settings;
        logMessage(1, "[VurAgentCtrlMgr][VurAgentCtrlMgr] -----------%s-------------",
                   qPrintable(settings.getDefString(QStringLiteral("AGENT"), QStringLiteral("version"))));
    }

    m_bSecondBrand = QFile::exists(Folders::join(Folders::programFolder(), WorkFiles::kBrandMarker));

    // Two levels of pointers: the slot points to m_pCurDevCell, which points to the info of the
    // current record. Copies of the slot share the cell, so redirecting the cell changes the
    // device they all see.
    m_curDevInfoEx = new Worker::DEVINFOEX;
    m_curDevInfoEx->bArrival = false;
    m_curDevInfoEx->nDevType = 0;
    m_pCurDevCell = &m_ZartoMkBRecord.info;
    m_curDevInfoEx->ppDevInfo = &m_pCurDevCell;
    m_ZartoMkBRecord.info.sSkuId = m_bSecondBrand ? QStringLiteral("2") : QStringLiteral("1");

    QDir().mkpath(Folders::tempFolder());
    // A backup or its commit cut short by the end of an earlier run left
    // its archives: the commit is finished or rolled back, the rest goes.
    BackupArchives::settleFolder(
        [this](const QString &sUuid, const QDate &date) { recordBackupTime(sUuid, date); });

    // USB notice window and device monitor. The monitor's first scan runs on
    // its own thread; its notices and the system-volume report still reach
    // this object on the GUI thread.
    m_pUsbMonitor = new UsbMonitor(this);
    m_pUsbMonitor->startNotification();
    // Made without a parent, so the destructor has to delete it.
    m_pDevMonitor = new DevMonitorThread(nullptr);
    connect(m_pUsbMonitor, &UsbMonitor::notifyDev, m_pDevMonitor, &DevMonitorThread::notifyDev);
    // A direct connection runs the slot in whichever thread emits, so this relies on the monitor
    // emitting on the GUI thread.
    connect(m_pDevMonitor, &DevMonitorThread::notityZartoDev, this, &VurAgentCtrlMgr::notityZartoDev,
            Qt::DirectConnection);
    connect(
        m_pDevMonitor, &DevMonitorThread::systemVolumeFound, this,
        [this](const QString &root) {
            // The root is stored first so that the country selection is loaded with the new volume
            // already known.
            setSystemVolumeRoot(root);
            LoadCountryXml();
        },
        Qt::DirectConnection);
    // The start waits for the event loop, when construction is over. With the monitor as context,
    // the timer is dropped if the monitor is deleted within the 50 ms.
    QTimer::singleShot(50, m_pDevMonitor, [this] { m_pDevMonitor->start(); });

    // Account worker: one for the controller's whole life.
    m_pGeneralWorker = new GeneralWorker(this, nullptr);
    // Connected straight to the router without a relay, because this worker is never replaced
    // while the controller lives.
    connect(m_pGeneralWorker, &GeneralWorker::emitStatus, this, &VurAgentCtrlMgr::slotHandleResults);
    connect(this, &VurAgentCtrlMgr::emitLogin, m_pGeneralWorker, &GeneralWorker::slotLogin);
    connect(this, &VurAgentCtrlMgr::emitCheckRegDev, m_pGeneralWorker, &GeneralWorker::slotCheckRegDev);
    connect(this, &VurAgentCtrlMgr::emitRegDev, m_pGeneralWorker, &GeneralWorker::slotRegDev);
    connect(this, &VurAgentCtrlMgr::emitDeRegDev, m_pGeneralWorker, &GeneralWorker::slotDeRegDev);
    connect(this, &VurAgentCtrlMgr::emitSetCustomSetting, m_pGeneralWorker,
            &GeneralWorker::slotSetCustomSetting);
    connect(this, &VurAgentCtrlMgr::emitGetCustomSetting, m_pGeneralWorker,
            &GeneralWorker::slotGetCustomSetting);

    // Arguments of queued signals are copied through the meta-type system, so these types must be
    // registered before a result crosses threads.
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    qRegisterMetaType<ACTION_STATUS>("action_status");
    qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
    qRegisterMetaType<QProcess::ExitStatus>("qprocess_exitstatus");
    qRegisterMetaType<Worker::DEVINFO>("Worker::DEVINFO");
    qRegisterMetaType<Worker::DEVINFOEX>("Worker::DEVINFOEX");

    {
        QString code;
        {
            IniSettings settings;
            code = settings.getString(QStringLiteral("SETTING"), QStringLiteral("Lang"));
        }
        // Without a stored choice the system locale is used, in a form such as "de_DE".
        if (code.isEmpty())
            code = QLocale::system().name();
        setLang(code);
    }

    readFeatureSwitches();
    logMessage(1, "[VurAgentCtrlMgr][VurAgentCtrlMgr][End]");
}

VurAgentCtrlMgr::~VurAgentCtrlMgr()
{
    logMessage(1, "[VurAgentCtrlMgr][~VurAgentCtrlMgr][Entry]");
    // Outside the router this deletes the held workers at once, while the members they may still
    // report to exist.
    terminateAllWorker();
    // The device monitor stops its thread; the notice source goes with it.
    delete m_pDevMonitor;
    m_pDevMonitor = nullptr;
    delete m_pUsbMonitor;
    m_pUsbMonitor = nullptr;
    // The account worker outlives every exit path but this object's own end.
    delete m_pGeneralWorker;
    m_pGeneralWorker = nullptr;
    for (QTranslator *translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    m_pTranslator = nullptr;
    delete m_curDevInfoEx;
    m_curDevInfoEx = nullptr;
    // A separately made controller must not clear the pointer to the shared one.
    if (g_instance == this)
        g_instance = nullptr;
    logMessage(1, "[VurAgentCtrlMgr][~VurAgentCtrlMgr][End]");
}

// Without a defaults file nothing is written. An existing user file keeps its other entries and
// only has version and release overwritten; a missing one is created whole from the defaults.
void VurAgentCtrlMgr::prepareSettingsFiles()
{
    IniSettings::removeLeftovers();
    const QString defaults = IniSettings::defaultsFile();
    if (!QFile::exists(defaults)) {
        logMessage(1, "[VurAgentCtrlMgr][VurAgentCtrlMgr] No DefSettings.ini");
        return;
    }
    if (QFile::exists(IniSettings::userFile())) {
        IniSettings settings;
        const QString group = QStringLiteral("AGENT");
        settings.setValue(group, QStringLiteral("version"),
                          settings.getDefString(group, QStringLiteral("version")));
        settings.setValue(group, QStringLiteral("release"),
                          settings.getDefString(group, QStringLiteral("release")));
    } else {
        IniSettings::createUserFileFromDefaults();
    }
}

void VurAgentCtrlMgr::readFeatureSwitches()
{
    IniSettings settings;
    const QString group = QStringLiteral("FUNCTION");
    const QString off = QStringLiteral("false");
    // Only the exact text "false" switches a page off: a missing entry, "False" or "0" leaves it
    // on.
    m_bLoginWidget = settings.getString(group, QStringLiteral("LoginWidget")) != off;
    m_bSyncWidget = settings.getString(group, QStringLiteral("SyncWidget")) != off;
    m_bRegisterWidget = settings.getString(group, QStringLiteral("RegisterWidget")) != off;
    m_bMapManagementWidget = settings.getDefString(group, QStringLiteral("MapManagementWidget")) != off;
}

QString VurAgentCtrlMgr::deviceGroup() const
{
    return currentDevInfo().sUUID;
}

void VurAgentCtrlMgr::writeDeviceDate(const QString &sKey)
{
    IniSettings settings;
    // Year first and zero-padded, so comparing two stored values as text also orders them by date.
    settings.setValue(deviceGroup(), sKey, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

// ---- workers -------------------------------------------------------------

QObject *VurAgentCtrlMgr::heldWorker(WorkerKind kind) const
{
    return m_workerObjects[kind];
}

// Empties the object slot and the typed member together, so that neither accessor hands out a
// worker that is going away. It deletes nothing.
void VurAgentCtrlMgr::clearHeldWorker(WorkerKind kind)
{
    m_workerObjects[kind] = nullptr;
    switch (kind) {
    case EnumDevKind:
        m_pEnumDevWorker = nullptr;
        break;
    case BackupKind:
        m_pBackupRestoreWorker = nullptr;
        break;
    case DeviceKind:
        m_pDeviceUpdateWorker = nullptr;
        break;
    case MapFreeKind:
        m_pMapFreeUpdateWorker = nullptr;
        break;
    case SyncKind:
        m_pSyncWorker = nullptr;
        break;
    case KindCount:
        break;
    }
}

void VurAgentCtrlMgr::retireWorker(QObject *worker)
{
    if (!worker)
        return;
    // Must come before the destroyed connection below, which it would otherwise remove as well.
    disconnect(worker, nullptr, this, nullptr);
    if (QObject *relay = m_relays.take(worker)) {
        disconnect(worker, nullptr, relay, nullptr);
        static_cast<WorkerResultRelay *>(relay)->retire();
        // The relay's own slot may be further up the call stack, having led here through the
        // router, so it cannot be deleted at once.
        relay->deleteLater();
    }
    if (!m_routingSenders.isEmpty()) {
        // Inside the router, and so maybe inside this worker's own emitStatus:
        // it may touch its members after the emission returns, so it goes
        // once control is back in the event loop.
        m_retiredWorkers.insert(worker);
        // The address leaves the set when the object dies; otherwise a new worker allocated at the
        // same address would pass for a retired one.
        connect(worker, &QObject::destroyed, this, [this](QObject *gone) { m_retiredWorkers.remove(gone); });
        worker->deleteLater();
        return;
    }
    delete worker;
}

void VurAgentCtrlMgr::stopWorker(WorkerKind kind)
{
    QObject *worker = m_workerObjects[kind];
    // The slot is emptied before the worker is deleted, so code that runs during the deletion
    // finds no held worker.
    clearHeldWorker(kind);
    retireWorker(worker);
}

void VurAgentCtrlMgr::adoptWorker(WorkerKind kind, QObject *worker)
{
    QObject *old = m_workerObjects[kind];
    if (old && old != worker) {
        // The replaced worker's last status must not reach the router.
        disconnect(old, nullptr, this, nullptr);
        if (QObject *relay = m_relays.take(old)) {
            disconnect(old, nullptr, relay, nullptr);
            static_cast<WorkerResultRelay *>(relay)->retire();
            relay->deleteLater();
        }
        m_retiredWorkers.insert(old);
        connect(old, &QObject::destroyed, this, [this](QObject *gone) { m_retiredWorkers.remove(gone); });
        // Always deferred, unlike in retireWorker, so the caller may replace a worker from within
        // that worker's own signal.
        old->deleteLater();
    }
    m_workerObjects[kind] = worker;
    // Adopting the same worker again adds no second relay, which would route each result twice.
    if (worker && !m_relays.contains(worker)) {
        auto *relay = new WorkerResultRelay(this, worker);
        m_relays.insert(worker, relay);
        // The worker is known here only as a QObject, so the signal is matched by its text at run
        // time; a worker's emitStatus must have exactly this signature. The relay lives in the
        // controller's thread, so results emitted elsewhere are queued to it.
        connect(worker, SIGNAL(emitStatus(ACTION_STATUS, QString)), relay,
                SLOT(relay(ACTION_STATUS, QString)));
    }
}

bool VurAgentCtrlMgr::isWorkerObject(QObject *object) const
{
    if (!object)
        return false;
    for (QObject *held : m_workerObjects) {
        if (held == object)
            return true;
    }
    return m_retiredWorkers.contains(object);
}

void VurAgentCtrlMgr::stopFinished(std::initializer_list<WorkerKind> kinds)
{
    // Routing can nest, and the last entry is the sender of the innermost result.
    QObject *from = m_routingSenders.isEmpty() ? nullptr : m_routingSenders.last();
    QList<WorkerKind> toStop;
    // A late status from a replaced worker must not stop its successor of the same kind.
    if (from && m_retiredWorkers.contains(from)) {
        logMessage(1, "[VurAgentCtrlMgr][slotHandleResults] result of a replaced worker");
        return;
    }
    bool fromHeld = false;
    for (int kind = 0; kind < KindCount; ++kind) {
        if (from && m_workerObjects[kind] == from) {
            toStop.append(WorkerKind(kind));
            fromHeld = true;
        }
    }
    // The listed kinds count only when the sender is not a held worker. Given {DeviceKind,
    // MapFreeKind} and a sender held as MapFreeKind, only the map worker stops; with no sender,
    // both do.
    if (!fromHeld)
        toStop = QList<WorkerKind>(kinds);
    // The kinds were collected beforehand because each stop empties a slot of the array searched
    // above.
    for (WorkerKind kind : std::as_const(toStop)) {
        switch (kind) {
        case EnumDevKind:
            doStopEnumDeviceWorker();
            break;
        case BackupKind:
            doStopBackupRestoreWorker();
            break;
        case DeviceKind:
            doStopDeviceWorker();
            break;
        case MapFreeKind:
            doStopMapFreeWorker();
            break;
        case SyncKind:
            doStopSyncWorker();
            break;
        case KindCount:
            break;
        }
    }
}

void VurAgentCtrlMgr::doStopEnumDeviceWorker()
{
    logMessage(1, "[VurAgentCtrlMgr][doStopEnumDeviceWorker]");
    stopWorker(EnumDevKind);
}

void VurAgentCtrlMgr::doStopBackupRestoreWorker()
{
    logMessage(1, "[VurAgentCtrlMgr][doStopBackupRestoreWorker]");
    stopWorker(BackupKind);
}

void VurAgentCtrlMgr::terminateBackup()
{
    logMessage(1, "[VurAgentCtrlMgr][terminateBackup]");
    doStopBackupRestoreWorker();
}

void VurAgentCtrlMgr::doStopDeviceWorker()
{
    logMessage(1, "[VurAgentCtrlMgr][doStopDeviceWorker]");
    stopWorker(DeviceKind);
}

void VurAgentCtrlMgr::doStopMapFreeWorker()
{
    logMessage(1, "[VurAgentCtrlMgr][doStopMapFreeWorker]");
    stopWorker(MapFreeKind);
}

void VurAgentCtrlMgr::doStopUpdateWorkers()
{
    doStopMapFreeWorker();
    doStopDeviceWorker();
}

void VurAgentCtrlMgr::terminateCheckUpdate()
{
    logMessage(1, "[VurAgentCtrlMgr][terminateCheckUpdate]");
    // Stops the map worker only; a running device worker carries on.
    doStopMapFreeWorker();
}

void VurAgentCtrlMgr::doStopSyncWorker()
{
    logMessage(1, "[VurAgentCtrlMgr][doStopSyncWorker]");
    stopWorker(SyncKind);
}

void VurAgentCtrlMgr::terminateSync()
{
    logMessage(1, "[VurAgentCtrlMgr][terminateSync]");
    doStopSyncWorker();
}

// Covers the five held kinds. The account worker and the device monitor keep running until the
// destructor.
void VurAgentCtrlMgr::terminateAllWorker()
{
    logMessage(1, "[VurAgentCtrlMgr][terminateAllWorker]");
    doStopBackupRestoreWorker();
    doStopSyncWorker();
    doStopMapFreeWorker();
    doStopEnumDeviceWorker();
    doStopDeviceWorker();
}

void VurAgentCtrlMgr::checkZartoAgentupdate()
{
    logMessage(1, "[VurAgentCtrlMgr][checkZartoAgentupdate]");
    // A true result ends the check here, without opening the AgentCheck dialog.
    if (checkUpdateDialog())
        return;
    DialogLauncher::open(DialogLauncher::AgentCheck);
}

// ---- package listing of the map inventory ----------------------------------

void VurAgentCtrlMgr::onZipReadyReadStandardOutput()
{
    if (m_pZipProcess)
        m_pZipProcess->readAllStandardOutput();
}

void VurAgentCtrlMgr::onZipReadyReadStandardError()
{
    if (m_pZipProcess)
        m_pZipProcess->readAllStandardError();
}

void VurAgentCtrlMgr::onZipFinished(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[VurAgentCtrlMgr][onZipFinished] exit %d status %d", nExitCode, int(exitStatus));
    if (m_pZipProcess) {
        // Deferred because the process may still be emitting the signal that led here.
        m_pZipProcess->deleteLater();
        // This member is a reference into the map inventory, so the inventory's pointer becomes
        // null too, and a repeated call does nothing but log.
        m_pZipProcess = nullptr;
    }
}

#include "vuragentctrlmgr.moc"
