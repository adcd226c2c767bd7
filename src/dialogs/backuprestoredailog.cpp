/*
 * Runs one backup or restore of the connected device behind a progress window, beginning in the
 * constructor. doBackup() and restoreDev() check the volumes and the identifier, put archives and
 * folders into one request text and give it to the controller, whose actionFinish signal brings
 * progress and result back to slotActionFinish(). m_bRunning holds the window open meanwhile, and
 * m_bFinished lets just one final status count. A backup's archives are committed on success;
 * failure, device removal and destruction stop the worker where needed and then clean up, in that
 * order, because a running tool would go on writing.
 */
#include "dialogs/backuprestoredailog.h"

#include "backup/backuparchives.h"
#include "backup/backuprestoreworker.h"
#include "backup/prockeepfilexml.h"
#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "dialogs/updatespace.h"
#include "platform/devicefiles.h"
#include "platform/windowmenu.h"
#include "ui_backuprestoredailog.h"

#include "dialogs/installupdatedialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Four fields parted by ";", each a label, a comma and a path. Both users of the template count
// the semicolons afterwards, since a path with one of its own would shift the fields.
const QString kRequestTemplate = QStringLiteral("syssrc,%1;sysdst,%2;datasrc,%3;datadst,%4");

} // namespace

BackupRestoreDailog::BackupRestoreDailog(int nMode, bool bInstallAfter, bool bRecover, QWidget *parent)
    : QDialog(parent), ui(new Ui::BacukupRestoreDailog), m_nMode(nMode), m_bInstallAfter(bInstallAfter),
      m_bRecover(bRecover)
{
    logMessage(1, "[BackupRestoreDailog][BackupRestoreDailog][Entry]");
    ui->setupUi(this);
    WindowMenu::setDialogDefaults(this);
    WindowMenu::removeCloseCommand(this);
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    // A restore offers no Cancel, and with reject() and closeEvent() ignored it runs on to its
    // final status.
    ui->btn_cancel->setVisible(m_nMode == 0);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &BackupRestoreDailog::slotStop);
    // Connected before the operation starts below, so that no status or removal is missed.
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::actionFinish, this, &BackupRestoreDailog::slotActionFinish);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::devRefresh, this, &BackupRestoreDailog::slotDevRefresh);
    if (m_nMode == 0) {
        setWindowTitle(QCoreApplication::translate("QObject", "Backup"));
        doBackup();
    } else if (m_nMode == 1) {
        setWindowTitle(QCoreApplication::translate("QObject", "Restore"));
        restoreDev();
    }
    logMessage(1, "[BackupRestoreDailog][BackupRestoreDailog][End]");
}

BackupRestoreDailog::~BackupRestoreDailog()
{
    logMessage(1, "[BackupRestoreDailog][~BackupRestoreDailog]");
    // A backup still running would go on writing what the clean-up removes.
    if (m_bRunning && m_nMode == 0) {
        m_pCtrlMgr->terminateBackup();
        stopWorker();
    }
    cleanupBackupFiles();
    delete ui;
}

void BackupRestoreDailog::reject()
{
    // Escape ends up here as well, because QDialog turns that key into reject().
    if (m_bRunning) {
        logMessage(1, "[BackupRestoreDailog][reject] ignored while the operation runs");
        return;
    }
    QDialog::reject();
}

void BackupRestoreDailog::closeEvent(QCloseEvent *event)
{
    if (m_bRunning) {
        logMessage(1, "[BackupRestoreDailog][closeEvent] ignored while the operation runs");
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BackupRestoreDailog::stopWorker()
{
    // The pointer is a QPointer and turns null when the worker is deleted, so calling this after
    // terminateBackup() works whether or not the worker still exists.
    if (!m_pWorker)
        return;
    m_pWorker->stop();
    m_pWorker->quit();
    // Blocks the calling thread until the worker's run() has returned; callers remove files right
    // after this.
    m_pWorker->wait();
}

bool BackupRestoreDailog::isUsableUuid(const QString &sUuid)
{
    // The first character may not be a dot, which rules out "..", and at least one character is
    // required, so an empty identifier fails. "AB-12.3" passes, while "a/b" and "a;b" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"));
    return pattern.match(sUuid).hasMatch();
}

void BackupRestoreDailog::failToStart()
{
    // Set although nothing runs, so the window stays until the failure has been reported. The zero
    // timer puts that off until the event loop runs, after the constructor has returned, and drops
    // it if the dialog is destroyed first.
    m_bRunning = true;
    // Reported as the worker would, through the controller's result path.
    QTimer::singleShot(0, this,
                       [this] { slotActionFinish(m_nMode == 0 ? BACKUP_ERROR : RESTORE_ERROR, QString()); });
}

void BackupRestoreDailog::doBackup()
{
    logMessage(1, "[BackupRestoreDailog][doBackup][Entry]");
    ui->label_info->setText(QCoreApplication::translate(
        "QObject", "Back up in progress... Please do not disconnect your device."));
    const QStringList roots = m_pCtrlMgr->driveRoots();
    const QString sUuid = m_pCtrlMgr->currentDevInfo().sUUID;
    // The first root is used as the system volume and the second as the data volume, so fewer than
    // two cannot be backed up. The identifier becomes part of the archive names.
    if (roots.size() < 2 || !isUsableUuid(sUuid)) {
        logMessage(1, "[BackupRestoreDailog][doBackup] no device volumes or identifier to back up");
        failToStart();
        return;
    }
    const QString sysRoot = roots.at(0);
    const QString dataRoot = roots.at(1);
    const QString backupFolder = WorkFiles::backupFolder();

    QString sysSource;
    QString dataSource;
    // The keep file on the system volume decides the layout. With it, the system part comes from
    // the staging folder once backupKeepFile() has run; without it, the settings and tracks
    // folders are archived directly.
    if (DeviceFiles::exists(sysRoot, WorkFiles::kKeepFile)) {
        ProcKeepFileXml reader;
        reader.open(DeviceFiles::resolve(sysRoot, WorkFiles::kKeepFile));
        reader.backupKeepFile();
        sysSource = WorkFiles::backupStagingFolder() + QStringLiteral("/*");
        dataSource = DeviceFiles::resolve(dataRoot, WorkFiles::kDeviceFolder) + QStringLiteral("/*");
    } else {
        sysSource = DeviceFiles::resolve(sysRoot, QStringLiteral("Kelpa/Settings")) + QStringLiteral("/*");
        dataSource = DeviceFiles::resolve(dataRoot, QStringLiteral("Kelpa/Tracks")) + QStringLiteral("/*");
    }
    // Kept in members because the commit, the clean-up and the install step need them later, when
    // another device may be the current one. An identifier "AB1" gives "AB1-sys.7z" and
    // "AB1-data.7z" in the backup folder.
    m_sUuid = sUuid;
    m_sSysArchive = QStringLiteral("%1/%2-sys.7z").arg(backupFolder, sUuid);
    m_sDataArchive = QStringLiteral("%1/%2-data.7z").arg(backupFolder, sUuid);

    // The four values are filled in by a single arg() call, so a "%1" inside a path is not
    // replaced in turn.
    const QString request = kRequestTemplate.arg(m_sSysArchive, sysSource, m_sDataArchive, dataSource);
    if (request.count(QLatin1Char(';')) != 3) {
        logMessage(1, "[BackupRestoreDailog][doBackup] a path holds \";\"");
        failToStart();
        return;
    }
    // Set before the request goes out, because slotDevRefresh() ignores a removal while this is
    // false.
    m_bRunning = true;
    m_pCtrlMgr->backupDev(request);
    m_pWorker = m_pCtrlMgr->backupRestoreWorker();
    logMessage(1, "[BackupRestoreDailog][doBackup][End]");
}

void BackupRestoreDailog::restoreDev()
{
    logMessage(1, "[BackupRestoreDailog][restoreDev][Entry]");
    ui->label_info->setText(
        QCoreApplication::translate("QObject", "Restoring... Please do not disconnect your device."));
    const QStringList roots = m_pCtrlMgr->driveRoots();
    const QString sUuid = m_pCtrlMgr->currentDevInfo().sUUID;
    if (roots.size() < 2 || !isUsableUuid(sUuid)) {
        logMessage(1, "[BackupRestoreDailog][restoreDev] no device volumes or identifier to restore");
        failToStart();
        return;
    }
    const QString sysRoot = roots.at(0);
    const QString dataRoot = roots.at(1);
    QString sysTarget;
    QString dataTarget;
    // The layout is judged by the device as it is now, not by the one the archives were made from.
    // With a keep file the system archive is extracted into the root of the volume. "-o" is
    // 7-Zip's switch for the output folder and takes the path without a space.
    if (DeviceFiles::exists(sysRoot, WorkFiles::kKeepFile)) {
        sysTarget = QStringLiteral("-o%1").arg(sysRoot);
        dataTarget = QStringLiteral("-o%1").arg(DeviceFiles::resolve(dataRoot, WorkFiles::kDeviceFolder));
    } else {
        sysTarget =
            QStringLiteral("-o%1").arg(DeviceFiles::resolve(sysRoot, QStringLiteral("Kelpa/Settings")));
        dataTarget =
            QStringLiteral("-o%1").arg(DeviceFiles::resolve(dataRoot, QStringLiteral("Kelpa/Tracks")));
    }
    const QString backupFolder = WorkFiles::backupFolder();
    // Local names on purpose of scope: the archive members stay empty in a restore, so
    // cleanupBackupFiles() passes over the archives and looks only at the staging folder.
    const QString sysArchive = QStringLiteral("%1/%2-sys.7z").arg(backupFolder, sUuid);
    const QString dataArchive = QStringLiteral("%1/%2-data.7z").arg(backupFolder, sUuid);
    const QString request = kRequestTemplate.arg(sysArchive, sysTarget, dataArchive, dataTarget);
    if (request.count(QLatin1Char(';')) != 3) {
        logMessage(1, "[BackupRestoreDailog][restoreDev] a path holds \";\"");
        failToStart();
        return;
    }
    m_bRunning = true;
    m_pCtrlMgr->restoreDev(request);
    m_pWorker = m_pCtrlMgr->backupRestoreWorker();
    logMessage(1, "[BackupRestoreDailog][restoreDev][End]");
}

bool BackupRestoreDailog::commitBackupArchives()
{
    logMessage(1, "[BackupRestoreDailog][commitBackupArchives]");
    // The date of a backup that is in place, under the device it is of.
    return BackupArchives::commit(m_sSysArchive, m_sDataArchive,
                                  [this] { m_pCtrlMgr->recordBackupTime(m_sUuid); });
}

void BackupRestoreDailog::cleanupBackupFiles()
{
    // Runs after a failure and again from the destructor, so each removal first looks whether
    // there is something left. The names are empty when the operation was a restore or failed
    // before they were set. For "AB1-sys.7z" the file removed is "AB1-sys_tmp.7z"; the finished
    // archives are not touched here.
    for (const QString &archive : {m_sSysArchive, m_sDataArchive}) {
        if (archive.isEmpty() || !BackupArchives::temporariesDisposable(m_sSysArchive))
            continue;
        const QString temp = BackupRestoreWorker::tempArchivePath(archive);
        if (QFileInfo::exists(temp))
            QFile::remove(temp);
    }
    const QString staging = WorkFiles::backupStagingFolder();
    if (QFileInfo::exists(staging))
        ProcKeepFileXml::deleteFolder(staging);
}

void BackupRestoreDailog::pause(int ms)
{
    // A local event loop keeps the window painted during the wait. Other slots can run in it, so
    // callers set m_bFinished beforehand.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BackupRestoreDailog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    // The first final status wins; later ones, and late progress, are dropped.
    if (m_bFinished)
        return;
    logMessage(1, "[BackupRestoreDailog][slotActionFinish] status %d", int(status));
    switch (status) {
    case BACKUP_SUCCESS:
        // Set before the pause, so that a removal or a second status arriving in that second does
        // not start a clean-up while the archives wait to be committed.
        m_bFinished = true;
        ui->progressBar->setValue(100);
        pause(1000);
        // The tool succeeded but the archives could not be put in place, which the user is told as
        // a failed backup.
        if (!commitBackupArchives()) {
            cleanupBackupFiles();
            m_pCtrlMgr->showMessage(1, QString(), this);
            break;
        }
        if (m_bInstallAfter)
            installAfterBackup();
        else
            m_pCtrlMgr->showMessage(0, QString(), this);
        break;
    case BACKUP_ERROR:
        m_bFinished = true;
        // The data step may still be running: its tool goes before the
        // clean-up and before the user hears of the failure.
        stopWorker();
        cleanupBackupFiles();
        m_pCtrlMgr->showMessage(1, QString(), this);
        break;
    case BACKUP_PROCESS:
    case RESTORE_PROCESS:
        // The text carries the percentage; text that is not a number gives 0.
        ui->progressBar->setValue(sResult.toInt());
        break;
    case RESTORE_SUCCESS:
        m_bFinished = true;
        // A reported success counts only while the device is still connected; otherwise the
        // message is the same as for a failed restore.
        if (m_pCtrlMgr->isDeviceConnected()) {
            ui->progressBar->setValue(100);
            pause(1000);
            m_pCtrlMgr->showMessage(2, QString(), this);
        } else {
            m_pCtrlMgr->showMessage(3, QString(), this);
        }
        break;
    case RESTORE_ERROR:
        m_bFinished = true;
        m_pCtrlMgr->showMessage(3, QString(), this);
        break;
    default:
        break;
    }
    // Until here (the message shown, the archives in place) nothing else
    // closes the window.
    if (m_bFinished)
        m_bRunning = false;
}

void BackupRestoreDailog::slotDevRefresh(bool bArrival)
{
    // A backup of a device that has left is no backup of it: its tool goes,
    // its archives too, and the previous pair and date stay.
    if (bArrival || m_nMode != 0 || !m_bRunning || m_bFinished)
        return;
    logMessage(1, "[BackupRestoreDailog][slotDevRefresh] device removed during the backup");
    // Set before the worker is stopped, so that an error status caused by stopping it does not
    // bring up a second message.
    m_bFinished = true;
    m_pCtrlMgr->terminateBackup();
    // The wait comes before the clean-up, since the tool could otherwise still be writing the
    // files being removed.
    stopWorker();
    cleanupBackupFiles();
    m_pCtrlMgr->showMessage(1, QString(), this);
    m_bRunning = false;
}

void BackupRestoreDailog::installAfterBackup()
{
    logMessage(1, "[BackupRestoreDailog][installAfterBackup][Entry]");
    // Closes this window before the next one opens, which is why the messages below have no
    // parent. accept() is not held back by m_bRunning as reject() is.
    accept();
    // The device may have left during the backup: no install without it.
    const bool sameDevice = m_pCtrlMgr->isDeviceConnected() && m_pCtrlMgr->currentDevice().nDevType == 2 &&
                            m_pCtrlMgr->currentDevInfo().sUUID == m_sUuid;
    // Passed to downloadFits() to be filled in, and shown with message 13 when the download does
    // not fit.
    quint64 nNeeded = 0;
    if (!sameDevice) {
        logMessage(1, "[BackupRestoreDailog][installAfterBackup] the device is gone, no install");
        m_pCtrlMgr->showMessage(11, QString(), nullptr);
    } else if (UpdateSpace::downloadFits(&nNeeded)) {
        auto *dialog = new InstallUpdateDialog(m_bRecover, false, DialogParent::current(), false);
        dialog->exec();
        delete dialog;
    } else {
        m_pCtrlMgr->showMessage(13, QString::number(nNeeded), nullptr);
    }
    logMessage(1, "[BackupRestoreDailog][installAfterBackup][End]");
}

void BackupRestoreDailog::slotStop()
{
    logMessage(1, "[BackupRestoreDailog][slotStop]");
    // Cleared first, so a device removal reported from here on is ignored by slotDevRefresh(). The
    // temporary archives are left to the destructor, by which time the worker has been waited for.
    m_bRunning = false;
    hide();
    // Deleting the worker ends its archive tool and waits for it.
    m_pCtrlMgr->terminateBackup();
    stopWorker();
    accept();
}
