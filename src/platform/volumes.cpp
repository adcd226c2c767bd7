#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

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
    const QString node = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath();
    const QString name = QFileInfo(node).fileName();
    if (name.isEmpty())
        return false;
    const QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sysPath.isEmpty())
        return false;
    if (sysPath.contains(QStringLiteral("/usb")))
        return true;
    if (readSys(sysPath + QStringLiteral("/removable")) == QLatin1String("1"))
        return true;
    // A partition: its parent folder is the disk.
    if (QFileInfo::exists(sysPath + QStringLiteral("/partition")))
        return readSys(QFileInfo(sysPath).path() + QStringLiteral("/removable")) == QLatin1String("1");
    return false;
}

} // namespace

QString Volumes::normalizeRoot(const QString &root)
{
    if (root.isEmpty())
        return root;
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
    if (!table.isEmpty()) {
        QFile file(table);
        if (file.open(QIODevice::ReadOnly))
            volumes = parseTable(file.readAll());
    } else {
        const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
        for (const QStorageInfo &info : mounted) {
            if (!info.isValid() || !info.isReady())
                continue;
            if (!isRemovableDevice(info.device()))
                continue;
            Volume v;
            v.root = normalizeRoot(info.rootPath());
            v.label = info.name();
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

bool Volumes::space(const QString &path, quint64 *freeBytes, quint64 *totalBytes)
{
    QStorageInfo info(path);
    if (!info.isValid() || !info.isReady())
        return false;
    if (freeBytes)
        *freeBytes = quint64(info.bytesAvailable());
    if (totalBytes)
        *totalBytes = quint64(info.bytesTotal());
    return true;
}
