#pragma once

#include <QString>

#include <functional>

// Free and total space of the volume that holds a path.
namespace DiskSpace {

// Bytes available to this user on the volume of `path`; false when the
// volume cannot be read (the values are then 0).
bool query(const QString &path, quint64 *freeBytes, quint64 *totalBytes, quint64 *availableBytes = nullptr);
// Convenience forms in KB (bytes shifted right by 10); 0 when unreadable.
quint64 freeKBytes(const QString &path);
quint64 availableKBytes(const QString &path);
quint64 totalKBytes(const QString &path);
// Seam: answers every query in place of the system while set (tests give a
// device volume a known size). An empty function restores the system.
using QueryFunction = std::function<bool(const QString &path, quint64 *freeBytes, quint64 *totalBytes)>;
void setQueryOverride(QueryFunction function);
// Root of the volume holding `path` ("/" or a mount point); empty when unknown.
QString volumeRoot(const QString &path);

} // namespace DiskSpace
