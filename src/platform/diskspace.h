#pragma once

#include <QString>

// Free and total space of the volume that holds a path.
namespace DiskSpace {

// Bytes available to this user on the volume of `path`; false when the
// volume cannot be read (the values are then 0).
bool query(const QString &path, quint64 *freeBytes, quint64 *totalBytes, quint64 *availableBytes = nullptr);
// Convenience forms in KB (bytes shifted right by 10); 0 when unreadable.
quint64 freeKBytes(const QString &path);
quint64 availableKBytes(const QString &path);
quint64 totalKBytes(const QString &path);
// Root of the volume holding `path` ("/" or a mount point); empty when unknown.
QString volumeRoot(const QString &path);

} // namespace DiskSpace
