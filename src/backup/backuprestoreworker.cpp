#include "backup/backuprestoreworker.h"

#include "backup/backuparchives.h"

#include "core/logger.h"
#include "core/workfiles.h"
#include "platform/archivetool.h"
#include "platform/childprocess.h"
#include "platform/devicefiles.h"
#include "platform/volumes.h"
#include "update/installtarget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sys/stat.h>

namespace {

constexpr int kWaitSliceMs = 30000;
// How often a running tool is checked for a stop and for its target.
constexpr int kPollMs = 100;
constexpr unsigned long kStepPauseMs = 1000;

// "-o<folder>" to the folder; empty when the text is no such target.
QString targetFolder(const QString &sTarget)
{
    if (!sTarget.startsWith(QStringLiteral("-o")))
        return QString();
    return sTarget.mid(2);
}

// Only a folder named by a full path is ever emptied.
bool usableFolder(const QString &sFolder)
{
    if (sFolder.isEmpty() || !QDir::isAbsolutePath(sFolder))
        return false;
    return QDir::cleanPath(sFolder) != QDir::rootPath();
}

// Which folder a path names: a volume that goes away, or another one mounted
// at the same place, gives another identity (or none).
struct FolderId
{
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderId &o) const
    {
        return valid && o.valid && device == o.device && inode == o.inode;
    }
};

FolderId folderId(const QString &sPath)
{
    FolderId id;
    struct stat info;
    if (::stat(QFile::encodeName(sPath).constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
        id.valid = true;
        id.device = info.st_dev;
        id.inode = info.st_ino;
    }
    return id;
}

// A folder is still the one it was: the same folder and, when it lay on a
// listed volume, that volume still mounted.
bool sameFolder(const QString &sFolder, const FolderId &id, const QString &sVolume)
{
    if (!(folderId(sFolder) == id))
        return false;
    if (sVolume.isEmpty())
        return true;
    bool listed = false;
    Volumes::label(sVolume, &listed);
    return listed;
}

// The folder that holds a target that is emptied and made again.
QString parentFolder(const QString &sFolder)
{
    return QFileInfo(QDir::cleanPath(sFolder)).path();
}

} // namespace

BackupRestoreWorker::BackupRestoreWorker(QObject *parent) : QThread(parent) {}

BackupRestoreWorker::~BackupRestoreWorker()
{
    logMessage(1, "[BackupRestoreWorker][~BackupRestoreWorker][Entry]");
    // A stopped backup's archives are thrown away; a restore goes on to its end.
    if (m_nMode == BackupMode)
        stop();
    quit();
    wait();
    logMessage(1, "[BackupRestoreWorker][~BackupRestoreWorker][End]");
}

void BackupRestoreWorker::stop()
{
    logMessage(1, "[BackupRestoreWorker][stop]");
    m_bStopRequested.store(true);
}

bool BackupRestoreWorker::pause(unsigned long ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!stopRequested() && quint64(clock.elapsed()) < ms)
        msleep(qMin<unsigned long>(kPollMs, ms - quint64(clock.elapsed())));
    return !stopRequested();
}

BackupRestoreWorker::Request BackupRestoreWorker::parseRequest(const QString &sRequest)
{
    Request request;
    const QStringList items = sRequest.split(QLatin1Char(';'));
    for (const QString &item : items) {
        const int comma = item.indexOf(QLatin1Char(','));
        // The key is the text before the first ","; the value all after it,
        // so a path holding a "," arrives whole.
        const QString key = comma < 0 ? item : item.left(comma);
        const QString value = comma < 0 ? QString() : item.mid(comma + 1);
        if (key == QLatin1String("syssrc"))
            request.sysArchive = value;
        else if (key == QLatin1String("sysdst"))
            request.sysPath = value;
        else if (key == QLatin1String("datasrc"))
            request.dataArchive = value;
        else if (key == QLatin1String("datadst"))
            request.dataPath = value;
    }
    return request;
}

QString BackupRestoreWorker::tempArchivePath(const QString &sArchive)
{
    return sArchive.left(sArchive.size() - 3) + QStringLiteral("_tmp.7z");
}

void BackupRestoreWorker::removeStaleTempArchives()
{
    const QDir folder(WorkFiles::backupFolder());
    const QFileInfoList stale =
        folder.entryInfoList({QStringLiteral("*_tmp.7z")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &entry : stale) {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        // The archives of a commit still to settle tell how to settle it.
        const QString name = entry.fileName();
        const QString uuid = name.left(name.lastIndexOf(QLatin1Char('-')));
        if (!BackupArchives::temporariesDisposable(folder.filePath(uuid + QStringLiteral("-sys.7z"))))
            continue;
        const bool removed = QFile::remove(entry.absoluteFilePath());
        logMessage(1, "[BackupRestoreWorker][removeStaleTempArchives] %s %s", qPrintable(entry.fileName()),
                   removed ? "removed" : "cannot be removed");
    }
}

bool BackupRestoreWorker::removeFolder(const QString &sPath)
{
    // A link is removed as a link: what it points at is left alone.
    if (!sPath.isEmpty() && QFileInfo(sPath).isSymLink())
        return QFile::remove(sPath);
    QDir dir(sPath);
    if (sPath.isEmpty() || !dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        bool removed;
        if (entry.isDir() && !entry.isSymLink())
            removed = removeFolder(entry.absoluteFilePath());
        else
            removed = QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return QDir().rmdir(sPath);
}

void BackupRestoreWorker::run()
{
    if (m_nMode == BackupMode)
        doBackup(m_sRequest);
    else if (m_nMode == RestoreMode)
        doRestore(m_sRequest);
    exec();
    stopProcess(m_pSysProcess);
    stopProcess(m_pDataProcess);
}

void BackupRestoreWorker::stopProcess(QProcess *&process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        process->waitForFinished(1000);
    }
    process->close();
    delete process;
    process = nullptr;
}

void BackupRestoreWorker::fail()
{
    m_bFailed = true;
    emit emitStatus(m_nMode == RestoreMode ? RESTORE_ERROR : BACKUP_ERROR, QString());
}

void BackupRestoreWorker::slotProcessFinish(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[BackupRestoreWorker][slotProcessFinish] nExitCode:%d", nExitCode);
    // A crashed tool has written no whole archive, whatever its code.
    if (nExitCode != 0 || exitStatus != QProcess::NormalExit)
        fail();
}

bool BackupRestoreWorker::waitForTool(QProcess *process, const char *method,
                                      const std::function<bool()> &targetThere)
{
    QElapsedTimer slice;
    slice.start();
    while (!process->waitForFinished(kPollMs)) {
        if (process->state() == QProcess::NotRunning)
            break;
        const bool stopped = stopRequested();
        if (stopped || (targetThere && !targetThere())) {
            logMessage(1, "[BackupRestoreWorker][%s] %s, ending the archive tool", method,
                       stopped ? "stopped" : "the target folder is gone");
            // Its end is this worker's doing, not a result of the tool.
            disconnect(process, nullptr, this, nullptr);
            process->kill();
            process->waitForFinished(-1);
            return false;
        }
        if (slice.elapsed() >= kWaitSliceMs) {
            logMessage(1, "[BackupRestoreWorker][%s] waiting process finish", method);
            slice.restart();
        }
    }
    return true;
}

bool BackupRestoreWorker::runTool(QProcess *&process, const QStringList &arguments, const char *method,
                                  const std::function<bool()> &targetThere)
{
    const QString program = ArchiveTool::program();
    if (program.isEmpty()) {
        logMessage(1, "[BackupRestoreWorker][%s] No 7z",
                   m_nMode == RestoreMode ? "doRestoreProcess" : "doBackup");
        fail();
        return false;
    }
    if (stopRequested())
        return false;
    stopProcess(process);
    process = new QProcess;
    ChildProcess::prepare(*process);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // The process lives in this thread; its end is handled here, before the
    // next check of the failed flag.
    connect(process, &QProcess::finished, this, &BackupRestoreWorker::slotProcessFinish,
            Qt::DirectConnection);
    process->start(program, arguments);
    if (!process->waitForStarted(kWaitSliceMs)) {
        logMessage(1, "[BackupRestoreWorker][%s] the archive tool did not start", method);
        fail();
        return false;
    }
    if (!waitForTool(process, method, targetThere)) {
        // A stop ends the operation quietly: whoever stopped it reports.
        if (stopRequested())
            m_bFailed = true;
        else
            fail();
        return false;
    }
    return true;
}

bool BackupRestoreWorker::archiveReadable(const QString &sArchive, const std::function<bool()> &targetsThere)
{
    const QString program = ArchiveTool::program();
    if (program.isEmpty() || !QFileInfo(sArchive).isFile())
        return false;
    QProcess test;
    ChildProcess::prepare(test);
    test.setProcessChannelMode(QProcess::MergedChannels);
    test.setStandardInputFile(QProcess::nullDevice());
    test.setStandardOutputFile(QProcess::nullDevice());
    test.start(program, {QStringLiteral("t"), QStringLiteral("--"), sArchive});
    if (!test.waitForStarted(kWaitSliceMs))
        return false;
    if (!waitForTool(&test, "archiveReadable", targetsThere))
        return false;
    return test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0;
}

QString BackupRestoreWorker::volumeRootOf(const QString &sTarget) const
{
    const QString listed = Volumes::volumeOf(sTarget);
    if (!listed.isEmpty())
        return listed;
    const QString root = deviceRootOf(sTarget);
    return root.isEmpty() ? parentFolder(QDir::cleanPath(sTarget)) : root;
}

QString BackupRestoreWorker::deviceRootOf(const QString &sSource) const
{
    const QString path = QDir::cleanPath(sSource);
    if (!m_sSystemRoot.isEmpty() &&
        (path + QLatin1Char('/')).startsWith(QDir::cleanPath(m_sSystemRoot) + QLatin1Char('/')))
        return m_sSystemRoot;
    // The device folder "Kelpa" lies at the root of its volume.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = parts.size() - 1; i > 0; --i) {
        if (parts.at(i).compare(QLatin1String("Kelpa"), Qt::CaseInsensitive) == 0)
            return parts.mid(0, i).join(QLatin1Char('/')) + QLatin1Char('/');
    }
    return QString(); // not on the device (the staging folder)
}

QStringList BackupRestoreWorker::archiveMembers(const QString &sArchive)
{
    const QString program = ArchiveTool::program();
    if (program.isEmpty())
        return QStringList();
    QByteArray listing;
    if (!ArchiveTool::run(program, ArchiveTool::listArguments(sArchive), &listing))
        return QStringList();
    return InstallTarget::namesInListing(QString::fromUtf8(listing));
}

void BackupRestoreWorker::doBackupSysProcess(const QString &sArchive, const QString &sSource)
{
    logMessage(1, "[BackupRestoreWorker][doBackupSysProcess] a -r %s %s", qPrintable(sArchive),
               qPrintable(sSource));
    if (sArchive.isEmpty() || sSource.isEmpty()) {
        fail();
        return;
    }
    // "a" adds to an archive that is there: one left by an earlier run that
    // never finished would mix into this backup.
    QFile::remove(sArchive);
    runTool(m_pSysProcess,
            {QStringLiteral("a"), QStringLiteral("-r"), QStringLiteral("-mx0"), QStringLiteral("--"),
             sArchive, sSource},
            "doBackupSysProcess", m_deviceThere);
}

void BackupRestoreWorker::doBackupDataProcess(const QString &sArchive, const QString &sSource)
{
    logMessage(1, "[BackupRestoreWorker][doBackupDataProcess] a -r %s %s", qPrintable(sArchive),
               qPrintable(sSource));
    if (sArchive.isEmpty() || sSource.isEmpty()) {
        fail();
        return;
    }
    QFile::remove(sArchive);
    runTool(m_pDataProcess,
            {QStringLiteral("a"), QStringLiteral("-r"), QStringLiteral("-mx0"), QStringLiteral("--"),
             sArchive, sSource},
            "doBackupDataProcess", m_deviceThere);
}

bool BackupRestoreWorker::doRestoreProcess(QProcess *&process, const QString &sArchive,
                                           const QString &sTarget, const std::function<bool()> &targetThere)
{
    logMessage(1, "[BackupRestoreWorker][doRestoreProcess] x -y %s %s", qPrintable(sArchive),
               qPrintable(sTarget));
    return runTool(process, ArchiveTool::extractArguments(sArchive, sTarget), "doRestoreProcess",
                   targetThere);
}

void BackupRestoreWorker::doBackup(const QString &sRequest)
{
    logMessage(1, "[BackupRestoreWorker][doBackup][Entry]");
    QDir().mkpath(WorkFiles::backupFolder());
    const Request request = parseRequest(sRequest);

    // The device's volumes that the backup reads stay the same folders, and
    // mounted, throughout: a device that leaves stops the archive tool and
    // ends the backup as failed, whatever the tool would have made of it.
    QList<std::function<bool()>> watched;
    QStringList roots{m_sSystemRoot, deviceRootOf(request.sysPath), deviceRootOf(request.dataPath)};
    roots.removeAll(QString());
    roots.removeDuplicates();
    for (const QString &root : std::as_const(roots)) {
        const FolderId id = folderId(root);
        const QString volume = Volumes::volumeOf(root);
        watched << [root, id, volume] { return sameFolder(root, id, volume); };
    }
    m_deviceThere = [watched] {
        for (const auto &there : watched) {
            if (!there())
                return false;
        }
        return true;
    };
    const auto deviceGone = [this] {
        if (m_deviceThere())
            return false;
        logMessage(1, "[BackupRestoreWorker][doBackup][End] the device is gone");
        if (!m_bFailed)
            fail();
        return true;
    };
    if (deviceGone())
        return;

    m_sSysTmpPath = request.sysArchive.isEmpty() ? QString() : tempArchivePath(request.sysArchive);
    doBackupSysProcess(m_sSysTmpPath, request.sysPath);
    if (stopRequested()) {
        logMessage(1, "[BackupRestoreWorker][doBackup][End] stopped");
        return;
    }
    if (deviceGone())
        return;
    emit emitStatus(BACKUP_PROCESS, QStringLiteral("50"));
    if (!pause(kStepPauseMs)) {
        logMessage(1, "[BackupRestoreWorker][doBackup][End] stopped");
        return;
    }

    // The data step runs even when the system step failed.
    m_sDataTmpPath = request.dataArchive.isEmpty() ? QString() : tempArchivePath(request.dataArchive);
    if (deviceGone())
        return;
    doBackupDataProcess(m_sDataTmpPath, request.dataPath);
    if (stopRequested()) {
        logMessage(1, "[BackupRestoreWorker][doBackup][End] stopped");
        return;
    }
    if (deviceGone())
        return;
    if (!m_bFailed)
        emit emitStatus(BACKUP_SUCCESS, QString());
    logMessage(1, "[BackupRestoreWorker][doBackup][End]");
}

void BackupRestoreWorker::doRestore(const QString &sRequest)
{
    logMessage(1, "[BackupRestoreWorker][doRestore][Entry]");
    const Request request = parseRequest(sRequest);
    logMessage(1, "[BackupRestoreWorker][doRestore] sys");

    const QString sysTarget = targetFolder(request.sysPath);
    const QString dataTarget = targetFolder(request.dataPath);
    const bool keepLayout =
        !m_sSystemRoot.isEmpty() && DeviceFiles::exists(m_sSystemRoot, WorkFiles::kKeepFile);

    // Each target hangs from a folder of the device that is there now and
    // must stay the same folder while the restore runs: the volume root
    // itself for the kept-file layout's system target, otherwise the folder
    // that holds the target (which is emptied and made again). A volume that
    // goes away (its folder, or its place among the mounted volumes), or
    // another one mounted in its place, fails the restore; nothing is ever
    // made or written where the device was.
    const QString sysAnchor = keepLayout ? sysTarget : parentFolder(sysTarget);
    const QString dataAnchor = parentFolder(dataTarget);
    const FolderId sysId = folderId(sysAnchor);
    const FolderId dataId = folderId(dataAnchor);
    const QString sysVolume = Volumes::volumeOf(sysAnchor);
    const QString dataVolume = Volumes::volumeOf(dataAnchor);
    const auto sysThere = [sysAnchor, sysId, sysVolume] { return sameFolder(sysAnchor, sysId, sysVolume); };
    const auto dataThere = [dataAnchor, dataId, dataVolume] {
        return sameFolder(dataAnchor, dataId, dataVolume);
    };
    const auto bothThere = [sysThere, dataThere] { return sysThere() && dataThere(); };

    const auto giveUp = [this](const char *why) {
        logMessage(1, "[BackupRestoreWorker][doRestore] %s, device untouched", why);
        fail();
        emit emitStatus(RESTORE_PROCESS, QStringLiteral("50"));
        logMessage(1, "[BackupRestoreWorker][doRestore][End]");
    };

    // Nothing on the device is emptied unless both archives can be read.
    if (ArchiveTool::program().isEmpty()) {
        logMessage(1, "[BackupRestoreWorker][doRestoreProcess] No 7z");
        giveUp("no archive tool");
        return;
    }
    if (!usableFolder(sysTarget) || !usableFolder(dataTarget) || !sysId.valid || !dataId.valid) {
        giveUp("target not usable");
        return;
    }
    if (!archiveReadable(request.sysArchive, bothThere) || !archiveReadable(request.dataArchive, bothThere)) {
        giveUp("archive not readable");
        return;
    }
    // Nothing is emptied or written through a link on the volume: a folder
    // above a target that is a link refuses the restore, and so does a link
    // that the kept-file layout's archive would be unpacked through.
    if (!InstallTarget::linkFreeBelow(volumeRootOf(sysTarget), sysAnchor) ||
        !InstallTarget::linkFreeBelow(volumeRootOf(dataTarget), dataAnchor) ||
        (keepLayout &&
         !InstallTarget::unpackLinkFree(sysTarget, sysTarget, archiveMembers(request.sysArchive)))) {
        giveUp("a link on the volume");
        return;
    }
    // The archive test takes a while; the device may have gone meanwhile.
    if (!bothThere()) {
        giveUp("the device volume is gone");
        return;
    }

    if (!keepLayout) {
        removeFolder(sysTarget);
        // One level only, below a folder that is still the device's.
        if (sysThere())
            QDir().mkdir(sysTarget);
    }
    // With the kept-file layout the archive goes over the volume root, which
    // keeps everything that is not in it.
    if (sysThere() && QFileInfo(sysTarget).isDir())
        doRestoreProcess(m_pSysProcess, request.sysArchive, sysTarget, sysThere);
    else
        fail();

    logMessage(1, "[BackupRestoreWorker][doRestore] data");
    emit emitStatus(RESTORE_PROCESS, QStringLiteral("50"));
    if (m_bFailed || !pause(kStepPauseMs)) {
        logMessage(1, "[BackupRestoreWorker][doRestore][End]");
        return;
    }

    if (!dataThere()) {
        logMessage(1, "[BackupRestoreWorker][doRestore] the data volume is gone");
        fail();
        logMessage(1, "[BackupRestoreWorker][doRestore][End]");
        return;
    }
    removeFolder(dataTarget);
    if (dataThere())
        QDir().mkdir(dataTarget);
    if (dataThere() && QFileInfo(dataTarget).isDir())
        doRestoreProcess(m_pDataProcess, request.dataArchive, dataTarget, dataThere);
    else
        fail();

    logMessage(1, "[BackupRestoreWorker][doRestore] end");
    if (!m_bFailed)
        emit emitStatus(RESTORE_SUCCESS, QString());
    logMessage(1, "[BackupRestoreWorker][doRestore][End]");
}
