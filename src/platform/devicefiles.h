#pragma once

#include <QString>

// Files on a device volume. The device writes its names in any case (its
// volumes are FAT), so names are matched without regard to case.
class DeviceFiles
{
public:
    // root joined with the relative path ("KELPA/version.app"); each part
    // that does not exist as written is replaced by an entry of the same name
    // in another case, when there is one. Parts that match nothing stay as
    // written, so the result names where the file would be.
    static QString resolve(const QString &root, const QString &relativePath);
    static bool exists(const QString &root, const QString &relativePath);
    // True when the file opens (read-only, text) and one of its lines holds
    // text (case-sensitive).
    static bool fileContainsText(const QString &path, const QString &text);
};
