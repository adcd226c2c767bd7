/*
 * Answers questions about the volume a path lies on, even when the path itself does not exist yet.
 * query() does the work through the installed override or QStorageInfo, and the KB helpers each
 * ask it for one value. They ignore its result and rely on it zeroing the outputs before anything
 * can fail. volumeRoot() does not consult the override.
 */
#include "platform/diskspace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace DiskSpace {

namespace {
// The nearest existing folder of a path, so that a file not written yet
// still names its volume.
QString existingFolder(const QString &path)
{
    QFileInfo info(path);
    QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    // Climbs one level at a time: for /mnt/a/b/new.bin with only /mnt present, it tries /mnt/a/b
    // and /mnt/a, then stops at /mnt.
    while (!folder.isEmpty() && !QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent; without this test a path with no existing ancestor would
        // loop for ever.
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}
QueryFunction &queryOverride()
{
    static QueryFunction function;
    return function;
}
} // namespace

void setQueryOverride(QueryFunction function)
{
    queryOverride() = std::move(function);
}

bool query(const QString &path, quint64 *freeBytes, quint64 *totalBytes, quint64 *availableBytes)
{
    if (freeBytes)
        *freeBytes = 0;
    if (totalBytes)
        *totalBytes = 0;
    if (availableBytes)
        *availableBytes = 0;
    if (path.isEmpty())
        return false;
    if (queryOverride()) {
        quint64 free = 0;
        quint64 total = 0;
        // The override fills locals, so the caller's values stay 0 when it returns false, even if
        // it wrote something.
        const bool ok = queryOverride()(path, &free, &total);
        if (ok) {
            if (freeBytes)
                *freeBytes = free;
            if (totalBytes)
                *totalBytes = total;
            // The override has no separate figure for available space, so its free space serves
            // for both.
            if (availableBytes)
                *availableBytes = free;
        }
        return ok;
    }
    QStorageInfo storage(existingFolder(path));
    if (!storage.isValid() || !storage.isReady())
        return false;
    // A negative size means unknown. Without the clamp, -1 would turn into the largest quint64
    // value and look like a huge free space.
    if (freeBytes)
        *freeBytes = quint64(qMax<qint64>(0, storage.bytesFree()));
    if (totalBytes)
        *totalBytes = quint64(qMax<qint64>(0, storage.bytesTotal()));
    if (availableBytes)
        *availableBytes = quint64(qMax<qint64>(0, storage.bytesAvailable()));
    return true;
}

quint64 freeKBytes(const QString &path)
{
    quint64 free = 0;
    query(path, &free, nullptr);
    // The shift rounds down: 1023 bytes give 0 KB and 2047 give 1.
    return free >> 10;
}

quint64 availableKBytes(const QString &path)
{
    quint64 available = 0;
    query(path, nullptr, nullptr, &available);
    return available >> 10;
}

quint64 totalKBytes(const QString &path)
{
    quint64 total = 0;
    query(path, nullptr, &total);
    return total >> 10;
}

QString volumeRoot(const QString &path)
{
    if (path.isEmpty())
        return {};
    QStorageInfo storage(existingFolder(path));
    return storage.isValid() ? storage.rootPath() : QString();
}

} // namespace DiskSpace
