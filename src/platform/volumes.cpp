/*
 * Finds the mounted removable volumes, either from a table file named by an environment variable
 * or from the kernel's mount table filtered through sysfs. list() builds the sorted result afresh
 * on each call, and label(), volumeOf() and isMounted() search that result. Roots are compared as
 * plain text, which works because listed roots and callers' paths both pass through
 * normalizeRoot(). space() stands apart and asks QStorageInfo about the path directly.
 */
#include "platform/volumes.h"

#include "core/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

// A file that cannot be opened reads as empty text, so a compare with "1" is then simply false.
// The trim takes off the newline that ends a sysfs value.
QString readSys(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).trimmed();
}

// A block device counts as removable when it, or the disk it is a partition
// of, says so, or when it sits on a USB bus.
bool isRemovableDevice(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return false;
    // Device links are followed to the kernel's own node name, such as sdb1. A node that does not
    // exist gives an empty path and so an empty name.
    const QString node = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath();
    const QString name = QFileInfo(node).fileName();
    if (name.isEmpty())
        return false;
    // The entry in /sys/class/block is a link into the device tree. Its resolved path names the
    // buses on the way and has a partition's disk as parent folder, and the tests below need both.
    const QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sysPath.isEmpty())
        return false;
    // The bus is tested first because USB hard disks commonly report 0 in their removable file.
    if (sysPath.contains(QStringLiteral("/usb")))
        return true;
    if (readSys(sysPath + QStringLiteral("/removable")) == QLatin1String("1"))
        return true;
    // A partition: its parent folder is the disk.
    if (QFileInfo::exists(sysPath + QStringLiteral("/partition")))
        return readSys(QFileInfo(sysPath).path() + QStringLiteral("/removable")) == QLatin1String("1");
    return false;
}

// "\040" and the like in a mount table field.
QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        // An escape needs three characters after the backslash; a shorter tail is copied as it
        // stands. In "My\040Disk" the octal 040 is 32, a space, which gives "My Disk".
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    // Decoding waits until all bytes are collected, since one character may be spread over several
    // escapes.
    return QString::fromLocal8Bit(out);
}

// Device and mount path of every mounted file system.
QList<QPair<QByteArray, QString>> mountTable()
{
    QList<QPair<QByteArray, QString>> mounts;
    QByteArray table;
    if (!FileRead::readWhole(QStringLiteral("/proc/self/mounts"), &table))
        return mounts;
    const QList<QByteArray> lines = table.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // This also drops the empty piece that split() leaves after the last newline.
        if (fields.size() < 2)
            continue;
        mounts.append({fields[0], unescapeMountField(fields[1])});
    }
    return mounts;
}

} // namespace

QString Volumes::normalizeRoot(const QString &root)
{
    if (root.isEmpty())
        return root;
    // cleanPath() takes off a trailing slash except for "/" itself, hence the test before one is
    // added: "/media//stick/" becomes "/media/stick/", and "/" stays "/".
    QString r = QDir::cleanPath(root);
    if (!r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    return r;
}

QString Volumes::tableFile()
{
    return qEnvironmentVariable(kTableEnv);
}

QList<Volumes::Volume> Volumes::parseTable(const QByteArray &text)
{
    QList<Volume> volumes;
    const QList<QByteArray> lines = text.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const int tab = line.indexOf('\t');
        Volume v;
        v.root = normalizeRoot(QString::fromUtf8(tab < 0 ? line : line.left(tab)).trimmed());
        v.label = tab < 0 ? QString() : QString::fromUtf8(line.mid(tab + 1)).trimmed();
        if (v.root.isEmpty())
            continue;
        // The first line naming a root wins; a later one with the same root is dropped together
        // with its label.
        bool seen = false;
        for (const Volume &o : volumes)
            seen = seen || o.root == v.root;
        if (!seen)
            volumes << v;
    }
    return volumes;
}

QList<Volumes::Volume> Volumes::list()
{
    QList<Volume> volumes;
    const QString table = tableFile();
    // A table that is named but cannot be read gives an empty list, not the real mounts.
    if (!table.isEmpty()) {
        QByteArray data;
        if (FileRead::readWhole(table, &data))
            volumes = parseTable(data);
    } else {
        // Only removable volumes are asked about: a stat of a network mount
        // that hangs must not hold up the caller.
        const QList<QPair<QByteArray, QString>> mounts = mountTable();
        for (const auto &mount : mounts) {
            if (!isRemovableDevice(mount.first))
                continue;
            const QStorageInfo info(mount.second);
            if (!info.isValid() || !info.isReady())
                continue;
            Volume v;
            v.root = normalizeRoot(mount.second);
            v.label = info.name();
            // Two mounts can lie on the same folder; it is listed once.
            bool seen = false;
            for (const Volume &o : volumes)
                seen = seen || o.root == v.root;
            if (!seen)
                volumes << v;
        }
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume &a, const Volume &b) { return a.root < b.root; });
    return volumes;
}

QString Volumes::label(const QString &root, bool *ok)
{
    const QString wanted = normalizeRoot(root);
    const QList<Volume> volumes = list();
    for (const Volume &v : volumes) {
        if (v.root == wanted) {
            if (ok)
                *ok = true;
            return v.label;
        }
    }
    if (ok)
        *ok = false;
    return QString();
}

QString Volumes::volumeOf(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QString folder = normalizeRoot(path);
    QString found;
    const QList<Volume> volumes = list();
    for (const Volume &v : volumes) {
        // The closing slash keeps "/media/stick2/" from matching the root "/media/stick/". With
        // "/media/a/" and "/media/a/b/" listed, "/media/a/b/c" yields the longer one.
        if (folder.startsWith(v.root) && v.root.size() > found.size())
            found = v.root;
    }
    return found;
}

bool Volumes::isMounted(const QString &root)
{
    if (root.isEmpty())
        return false;
    bool listed = false;
    label(root, &listed);
    // The folder test matters for a table file, whose lines may name folders that do not exist.
    return listed && QFileInfo(normalizeRoot(root)).isDir();
}

bool Volumes::space(const QString &path, quint64 *freeBytes, quint64 *totalBytes)
{
    // The path need not lie on a listed volume. Either output may be null, and on failure both are
    // left untouched.
    QStorageInfo info(path);
    if (!info.isValid() || !info.isReady())
        return false;
    if (freeBytes)
        *freeBytes = quint64(info.bytesAvailable());
    if (totalBytes)
        *totalBytes = quint64(info.bytesTotal());
    return true;
}
