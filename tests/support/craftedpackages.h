#pragma once

// Packages that a plain listing lets through but that must never reach a
// device: each a zip archive written byte by byte in the test, as a hostile
// or broken download would arrive. Also a picture of a folder tree, to show
// that a refused install left the device byte for byte as it was.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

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

namespace Detail {

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A zip archive of stored members, as written on a Unix system: each member
// a name, its bytes and its Unix mode (file, folder or link; a link's bytes
// are its target).
struct Member
{
    QByteArray name;
    QByteArray data;
    quint32 mode;
};

inline QByteArray zip(const QList<Member> &members)
{
    QByteArray out;
    QByteArray central;
    for (const Member &m : members) {
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(m.data);
        put(out, 0x04034b50, 4);
        put(out, 20, 2);   // version needed
        put(out, 0, 2);    // flags
        put(out, 0, 2);    // stored
        put(out, 0, 2);    // time
        put(out, 0x21, 2); // 1980-01-01
        put(out, crc, 4);
        put(out, quint32(m.data.size()), 4);
        put(out, quint32(m.data.size()), 4);
        put(out, quint32(m.name.size()), 2);
        put(out, 0, 2);
        out += m.name + m.data;
        put(central, 0x02014b50, 4);
        put(central, (3u << 8) | 20u, 2); // made on Unix
        put(central, 20, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0x21, 2);
        put(central, crc, 4);
        put(central, quint32(m.data.size()), 4);
        put(central, quint32(m.data.size()), 4);
        put(central, quint32(m.name.size()), 2);
        put(central, 0, 2); // extra
        put(central, 0, 2); // comment
        put(central, 0, 2); // disk
        put(central, 0, 2); // internal attributes
        put(central, (m.mode << 16) | ((m.mode & 0170000u) == 0040000u ? 0x10u : 0u), 4);
        put(central, offset, 4);
        central += m.name;
    }
    const quint32 centralAt = quint32(out.size());
    out += central;
    put(out, 0x06054b50, 4);
    put(out, 0, 2);
    put(out, 0, 2);
    put(out, quint32(members.size()), 2);
    put(out, quint32(members.size()), 2);
    put(out, quint32(central.size()), 4);
    put(out, centralAt, 4);
    put(out, 0, 2);
    return out;
}

} // namespace Detail

inline QByteArray make(const QString &kind, const QString &prefix, const QString &outside)
{
    using Detail::Member;
    const QByteArray p = prefix.toUtf8();
    const QByteArray out = outside.toUtf8();
    const quint32 file = 0100644;
    const quint32 folder = 0040755;
    const quint32 link = 0120777;
    QList<Member> members;
    if (kind == QLatin1String("folders")) {
        members = {{p + "Program/", {}, folder}, {p + "Map/", {}, folder}};
    } else if (kind == QLatin1String("truncated") || kind == QLatin1String("crc")) {
        members = {{p + "rom.img", QByteArray(4096, 'N'), file}};
    } else if (kind == QLatin1String("dotdot")) {
        members = {{p + "new.bin", "N", file}, {p + "../../pwn.txt", "PWN", file}};
    } else if (kind == QLatin1String("absolute")) {
        members = {{p + "new.bin", "N", file}, {out + "/pwn.txt", "PWN", file}};
    } else if (kind == QLatin1String("abslink")) {
        members = {{p + "lnk", out, link}, {p + "lnk/pwn.txt", "PWN", file}};
    } else if (kind == QLatin1String("esclink")) {
        members = {{p + "lnk", "../../../../../../../../.." + out, link}, {p + "lnk/pwn.txt", "PWN", file}};
    } else if (kind != QLatin1String("empty")) {
        return QByteArray();
    }
    QByteArray data = Detail::zip(members);
    if (kind == QLatin1String("truncated"))
        data.truncate(data.size() / 2);
    else if (kind == QLatin1String("crc"))
        data[data.indexOf(QByteArray(4096, 'N')) + 100] = 'X';
    return data;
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
