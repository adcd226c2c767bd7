#pragma once

// Packages that a plain listing lets through but that must never reach a
// device: each built in the test with Python's zipfile, as a hostile or
// broken download would arrive. Also a picture of a folder tree, to show
// that a refused install left the device byte for byte as it was.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace CraftedPackages {

// The kinds, by name: "empty" (an empty zip), "folders" (folders only),
// "truncated" (cut, so that no listing can be read), "crc" (a "rom.img"
// whose bytes do not match its CRC), "dotdot" (a member with "../" that climbs out
// of the device), "absolute" (a member with an absolute name into outside),
// "abslink" and "esclink" (a stored link, absolute to outside or climbing
// out, and a member written through it). prefix goes before the names of
// the members that land inside ("Kelpa/" for device software).
inline QStringList kinds()
{
    return {"empty", "folders", "truncated", "crc", "dotdot", "absolute", "abslink", "esclink"};
}

inline QByteArray make(const QString &kind, const QString &prefix, const QString &outside)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("p.zip"));
    static const char *const script = R"PY(
import sys, zipfile, stat
kind, prefix, outside, out = sys.argv[1:5]
def link(z, name, target):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = (stat.S_IFLNK | 0o777) << 16
    z.writestr(info, target)
with zipfile.ZipFile(out, 'w', zipfile.ZIP_STORED) as z:
    if kind == 'folders':
        z.writestr(zipfile.ZipInfo(prefix + 'Program/'), '')
        z.writestr(zipfile.ZipInfo(prefix + 'Map/'), '')
    elif kind in ('truncated', 'crc'):
        z.writestr(prefix + 'rom.img', b'N' * 4096)
    elif kind == 'dotdot':
        z.writestr(prefix + 'new.bin', b'N')
        z.writestr(prefix + '../../pwn.txt', b'PWN')
    elif kind == 'absolute':
        z.writestr(prefix + 'new.bin', b'N')
        z.writestr(outside + '/pwn.txt', b'PWN')
    elif kind == 'abslink':
        link(z, prefix + 'lnk', outside)
        z.writestr(prefix + 'lnk/pwn.txt', b'PWN')
    elif kind == 'esclink':
        link(z, prefix + 'lnk', '../../../../../../../../..' + outside)
        z.writestr(prefix + 'lnk/pwn.txt', b'PWN')
data = open(out, 'rb').read()
if kind == 'truncated':
    data = data[:len(data) // 2]
elif kind == 'crc':
    at = data.index(b'N' * 4096)
    data = data[:at + 100] + b'X' + data[at + 101:]
open(out, 'wb').write(data)
)PY";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), kind, prefix, outside, out});
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return QByteArray();
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below root: a file with its bytes, a folder, a link with its
// target. Two equal pictures: nothing was added, removed or changed.
inline QMap<QString, QByteArray> picture(const QString &root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(root).relativeFilePath(path);
        if (info.isSymLink()) {
            entries.insert(name, "-> " + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            entries.insert(name, "<dir>");
        } else {
            QFile file(path);
            entries.insert(name,
                           file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return entries;
}

} // namespace CraftedPackages
