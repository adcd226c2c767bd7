/*
 * Deletes the files below a folder on a separate thread and leaves the folders standing. run()
 * hands the stored path to the static removeDir(), which calls itself for real subfolders.
 */
#include "sync/delsegmentthread.h"

#include "core/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DelSegmentThread::DelSegmentThread(const QString &sPath) : QThread(nullptr), m_sPath(sPath) {}

DelSegmentThread::~DelSegmentThread() = default;

void DelSegmentThread::run()
{
    logMessage(1, "[MyDevShareSyncWidget][removeDir]");
    removeDir(m_sPath);
}

void DelSegmentThread::removeDir(const QString &path)
{
    if (path.isEmpty())
        return;
    // The folder itself a link: the link goes, what it points at stays.
    if (QFileInfo(path).isSymLink()) {
        logMessage(1, "[MyDevShareSyncWidget][removeDir] %s is a link, removed as one", qPrintable(path));
        QFile::remove(path);
        return;
    }
    QDir dir(path);
    if (!dir.exists())
        return;
    // Hidden brings in dot files and System brings in broken links. Without NoDotAndDotDot the
    // recursion would enter the folder itself and its parent.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        // A link is removed as an entry, never followed out of the folder.
        if (entry.isDir() && !entry.isSymLink()) {
            removeDir(entry.filePath());
            continue;
        }
        // Write permission is added first so that a read-only mark does not block the removal. On
        // a link, setPermissions() would change the target instead, so links skip this.
        if (!entry.isSymLink()) {
            QFile::setPermissions(entry.filePath(), entry.permissions() | QFile::WriteOwner |
                                                        QFile::WriteUser | QFile::WriteGroup |
                                                        QFile::WriteOther);
        }
        QFile::remove(entry.filePath());
    }
}
