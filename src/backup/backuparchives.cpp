#include "backup/backuparchives.h"

#include "backup/backuprestoreworker.h"
#include "core/logger.h"
#include "core/workfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

const QString kSysSuffix = QStringLiteral("-sys.7z");
const QString kDataSuffix = QStringLiteral("-data.7z");

// Renames in one step (an existing target is replaced, never missing).
bool renameOver(const QString &sFrom, const QString &sTo)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(sFrom).toStdString(), QFile::encodeName(sTo).toStdString(),
                            error);
    if (error) {
        logMessage(1, "[BackupArchives][renameOver] rename %s failed: %s", qPrintable(sFrom),
                   error.message().c_str());
        return false;
    }
    return true;
}

} // namespace

QString BackupArchives::previousPath(const QString &sysArchive)
{
    return sysArchive + QStringLiteral(".previous");
}

bool BackupArchives::temporariesDisposable(const QString &sysArchive)
{
    return !QFileInfo::exists(previousPath(sysArchive));
}

bool BackupArchives::settle(const QString &sysArchive, const QString &dataArchive,
                            const std::function<void(const QDate &)> &recordDate)
{
    const QString previous = previousPath(sysArchive);
    if (!QFileInfo::exists(previous))
        return true;
    // The data archive goes in place last: while its temporary one is
    // there (or no new system archive is), the commit did not get so far,
    // and the previous system archive goes back over the unpaired new one.
    const bool dataInPlace = QFileInfo(sysArchive).isFile() &&
                             !QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive));
    if (!dataInPlace) {
        const bool back = renameOver(previous, sysArchive);
        logMessage(1, "[BackupArchives][settle] %s: previous pair %s",
                   qPrintable(QFileInfo(sysArchive).fileName()), back ? "put back" : "cannot be put back");
        return back;
    }
    // Both new archives are in place: the commit is finished.
    if (recordDate)
        recordDate(QFileInfo(sysArchive).lastModified().date());
    const bool removed = QFile::remove(previous);
    logMessage(1, "[BackupArchives][settle] %s: new pair kept%s",
               qPrintable(QFileInfo(sysArchive).fileName()), removed ? "" : ", previous archive not removed");
    return removed;
}

bool BackupArchives::commit(const QString &sysArchive, const QString &dataArchive,
                            const std::function<void()> &recordDate)
{
    logMessage(1, "[BackupArchives][commit][Entry]");
    const QString sysTemp = BackupRestoreWorker::tempArchivePath(sysArchive);
    const QString dataTemp = BackupRestoreWorker::tempArchivePath(dataArchive);
    if (sysArchive.isEmpty() || dataArchive.isEmpty() || !QFileInfo(sysTemp).isFile() ||
        !QFileInfo(dataTemp).isFile()) {
        logMessage(1, "[BackupArchives][commit][End] a new archive is missing");
        return false;
    }
    // A commit cut short earlier is settled first; its previous archive is
    // never thrown away unsettled.
    if (!settle(sysArchive, dataArchive, {})) {
        logMessage(1, "[BackupArchives][commit][End] an earlier commit is not settled");
        return false;
    }
    const QString previous = previousPath(sysArchive);
    const bool hadPrevious = QFileInfo::exists(sysArchive);
    bool committed = false;
    if (hadPrevious && !renameOver(sysArchive, previous)) {
        // Nothing moved.
    } else if (!renameOver(sysTemp, sysArchive)) {
        if (hadPrevious)
            renameOver(previous, sysArchive);
    } else if (!renameOver(dataTemp, dataArchive)) {
        // The new system archive goes back; the previous one returns. What
        // cannot be undone now waits, as after a kill, for the next start.
        if (!renameOver(sysArchive, sysTemp) && !hadPrevious)
            QFile::remove(sysArchive);
        if (hadPrevious)
            renameOver(previous, sysArchive);
    } else {
        committed = true;
        if (recordDate)
            recordDate();
        QFile::remove(previous);
    }
    logMessage(1, "[BackupArchives][commit][End] %s", committed ? "done" : "failed");
    return committed;
}

void BackupArchives::settleFolder(const std::function<void(const QString &, const QDate &)> &recordDate)
{
    const QDir folder(WorkFiles::backupFolder());
    const QStringList pending =
        folder.entryList({QLatin1Char('*') + kSysSuffix + QStringLiteral(".previous")},
                         QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : pending) {
        const QString uuid = name.left(name.size() - kSysSuffix.size() - 9);
        const QString sysArchive = folder.filePath(uuid + kSysSuffix);
        settle(sysArchive, folder.filePath(uuid + kDataSuffix), [&](const QDate &date) {
            if (recordDate)
                recordDate(uuid, date);
        });
    }
    BackupRestoreWorker::removeStaleTempArchives();
}
