#pragma once

// Helpers shared by the phases of MapInventory; not for other classes.

#include "core/fileread.h"
#include "core/logger.h"
#include "maps/sizekb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace MapInventoryDetail {

const QString kMapFolder = QStringLiteral("Kelpa/Map");
const QString kOsmFolder = QStringLiteral("Kelpa/Map/OSM");
const QString kTaFolder = QStringLiteral("Kelpa/Map/TeleAtlas");
const QString kIgnFolder = QStringLiteral("Kelpa/Map/Ign");
const QString kNqFolder = QStringLiteral("Kelpa/Map/Navteq");
const QString kCountriesFolder = QStringLiteral("Kelpa/Map/Countries");
const QString kProgramFolder = QStringLiteral("Kelpa/Program");
const QString kNoCheckDigest = QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
const qint64 kDigestChunk = 1048576;

inline QByteArray local(const QString &text)
{
    return text.toUtf8();
}

inline bool isDevicePackageKind(const QString &kind)
{
    return kind == QLatin1String("APPLICATION") || kind == QLatin1String("IMAGE") ||
           kind == QLatin1String("AGENT");
}

// A name taken from a script line may only name something inside the work
// folder: one path part, not "." or "..".
inline bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

inline quint64 sizeField(const QString &text)
{
    bool ok = false;
    const quint64 value = text.trimmed().toULongLong(&ok);
    return ok ? value : 0;
}

// The notes-field marker of a map line, the first that the text contains.
inline QString firstMarker(const QString &notes, const QStringList &markers)
{
    for (const QString &marker : markers) {
        if (notes.contains(marker))
            return marker;
    }
    return QString();
}

// True when path, with every link resolved, lies in the folder boundary
// (itself resolved) or is that folder. A path that does not exist is in none.
inline bool staysInside(const QString &boundary, const QString &path)
{
    const QString base = QFileInfo(boundary).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || target.isEmpty())
        return false;
    if (target == base)
        return true;
    return target.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

// Files directly in a folder of the volume at root (hidden ones too), sorted
// by name. A folder or file reached through a link that leaves the volume is
// not listed.
inline QFileInfoList folderFiles(const QString &root, const QString &folder)
{
    QFileInfoList files;
    if (!staysInside(root, folder))
        return files;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (staysInside(root, entry.absoluteFilePath()))
            files.append(entry);
    }
    return files;
}

// Bytes of the files in folder (and its subfolders when recursive) that lie
// inside boundary; links that lead out of it are not followed.
inline quint64 folderBytes(const QString &folder, bool recursive, const QString &boundary)
{
    quint64 total = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (!staysInside(boundary, entry.absoluteFilePath()))
            continue;
        if (entry.isDir()) {
            // A link to a folder is not walked: it could lead back up the tree.
            if (recursive && !entry.isSymLink())
                total = SizeKB::add(total, folderBytes(entry.absoluteFilePath(), true, boundary));
        } else {
            total = SizeKB::add(total, quint64(qMax<qint64>(0, entry.size())));
        }
    }
    return total;
}

// Deletes a file of the volume at root; never one that a link places
// outside the volume.
inline void removeVolumeFile(const QString &root, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    if (!staysInside(root, path)) {
        logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] outside the volume, kept: %s",
                   path.toUtf8().constData());
        return;
    }
    QFile::remove(path);
}

struct VersionLine
{
    bool opened = false;
    QString field1;
    QString field2;
};

inline VersionLine readVersionFile(const QString &path)
{
    VersionLine result;
    // A file that cannot be read whole counts as one that cannot be opened.
    QByteArray data;
    if (!FileRead::readWhole(path, &data))
        return result;
    result.opened = true;
    QByteArray line = data.left(data.indexOf('\n'));
    while (line.endsWith('\r'))
        line.chop(1);
    const QStringList parts = QString::fromLatin1(line).split(QLatin1Char(';'));
    result.field1 = parts.value(0);
    result.field2 = parts.value(1);
    return result;
}

} // namespace MapInventoryDetail
