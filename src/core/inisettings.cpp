#include "core/inisettings.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/folders.h"
#include "core/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What identifies one version of a file on disk.
struct Stamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static Stamp of(const QString &path)
    {
        Stamp stamp;
        struct stat info;
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return stamp;
        stamp.exists = true;
        stamp.device = info.st_dev;
        stamp.inode = info.st_ino;
        stamp.size = info.st_size;
        stamp.modified = info.st_mtim;
        stamp.changed = info.st_ctim;
        return stamp;
    }

    bool operator==(const Stamp &o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

using Entries = QMap<QString, QString>;
using Change = QPair<QString, std::optional<QString>>; // key, value (none: removed)

QString textOf(const QVariant &value)
{
    // An unquoted value with commas reads back as a list: keep it as the text it is.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

Entries entriesOf(QSettings &settings)
{
    Entries entries;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        entries.insert(key, textOf(settings.value(key)));
    return entries;
}

// The entries of INI bytes as the toolkit reads them. The bytes are handed
// to it as a file in memory, so reading needs neither room on the disk nor
// a writable folder.
bool parseIni(const QByteArray &data, Entries *pEntries)
{
    // Every file gets a time of its own: the toolkit keeps what it read of a
    // path and would take a reused descriptor's path for the file before.
    // Called under the store lock only.
    static qint64 s_nextTime = 1;
    const int fd = ::memfd_create("settings.ini", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, data.constData(), size_t(data.size())) == ssize_t(data.size());
    const timespec time{time_t(s_nextTime++), 0};
    const timespec times[2] = {time, time};
    ok = ok && ::futimens(fd, times) == 0;
    if (ok) {
        QSettings settings(QStringLiteral("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
        ok = settings.status() != QSettings::AccessError;
        if (ok)
            *pEntries = entriesOf(settings);
    }
    ::close(fd);
    return ok;
}

// The file the toolkit writes for the bytes with the changes applied, and the
// entries it holds then. It writes in a folder of its own beside the target,
// removed afterwards (or at the next start, when the process was killed).
bool writeIni(const QString &target, const QByteArray &data, const QList<Change> &changes, QByteArray *pOut,
              Entries *pEntries, QString *pError)
{
    QTemporaryDir scratch(target + QStringLiteral(".XXXXXX"));
    if (!scratch.isValid()) {
        *pError = scratch.errorString();
        return false;
    }
    const QString path = scratch.filePath(QStringLiteral("settings.ini"));
    if (!FileWrite::writeWhole(path, data, pError))
        return false;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const Change &change : changes) {
            if (change.second)
                settings.setValue(change.first, *change.second);
            else
                settings.remove(change.first);
        }
        *pEntries = entriesOf(settings);
        settings.sync();
        if (settings.status() == QSettings::AccessError) {
            *pError = QStringLiteral("not written");
            return false;
        }
    }
    return FileRead::readWhole(path, pOut, pError);
}

// One user settings file as the process sees it: the file as last read or
// written, and the changes not yet on disk (shared by every IniSettings).
struct Store
{
    bool loaded = false;
    Stamp stamp;
    QByteArray data;
    Entries entries;
    QList<Change> pending;

    // False when the file is there but could not be read: what was read
    // before stays, and the file is read again next time.
    bool refresh(const QString &path)
    {
        const Stamp now = Stamp::of(path);
        if (loaded && now == stamp)
            return true;
        QByteArray bytes;
        Entries parsed;
        if (now.exists && (!FileRead::readWhole(path, &bytes) || !parseIni(bytes, &parsed)))
            return false;
        data = bytes;
        entries = parsed;
        stamp = now;
        loaded = true;
        return true;
    }

    // Writes the pending changes; they stay pending when the file cannot be
    // written whole, or would not read back as the entries held here.
    bool writePending(const QString &path)
    {
        if (pending.isEmpty())
            return true;
        // Changes made elsewhere to the file since it was read are kept; a
        // file that cannot be read is not replaced by the changes alone.
        if (!refresh(path)) {
            logMessage(1, "[IniSettings][sync] settings.ini not read, the file is kept");
            return false;
        }
        QByteArray out;
        Entries expected;
        Entries written;
        QString error;
        if (!writeIni(path, data, pending, &out, &expected, &error)) {
            logMessage(1, "[IniSettings][sync] settings.ini not written, the previous file is kept: %s",
                       qPrintable(error));
            return false;
        }
        if (!parseIni(out, &written) || written != expected) {
            logMessage(
                1, "[IniSettings][sync] settings.ini would not read back whole, the previous file is kept");
            return false;
        }
        if (!FileWrite::writeWhole(path, out, &error)) {
            logMessage(1, "[IniSettings][sync] settings.ini not written, the previous file is kept: %s",
                       qPrintable(error));
            return false;
        }
        data = out;
        entries = expected;
        pending.clear();
        stamp = Stamp::of(path);
        return true;
    }
};

QMutex g_storeMutex;

QHash<QString, Store> &stores()
{
    static QHash<QString, Store> all;
    return all;
}

// "a//b/" -> "a/b": the key as the toolkit's settings name it.
QString normalizedKey(const QString &group, const QString &key)
{
    const QString full = group + QLatin1Char('/') + key;
    QString name;
    name.reserve(full.size());
    for (const QChar c : full) {
        if (c == QLatin1Char('/') && (name.isEmpty() || name.endsWith(QLatin1Char('/'))))
            continue;
        name += c;
    }
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name;
}

} // namespace

IniSettings::IniSettings()
    : m_userFile(userFile()), m_defaultsFile(defaultsFile()),
      m_defaults(std::make_unique<QSettings>(m_defaultsFile, QSettings::IniFormat))
{
}

IniSettings::~IniSettings()
{
    if (m_changed)
        sync();
}

QString IniSettings::userFile()
{
    return Folders::join(Folders::dataFolder(), QStringLiteral("settings.ini"));
}

QString IniSettings::defaultsFile()
{
    return Folders::join(Folders::programFolder(), QStringLiteral("defsettings.ini"));
}

bool IniSettings::createUserFileFromDefaults()
{
    const QString target = userFile();
    QByteArray content;
    if (QFileInfo::exists(target) || !FileRead::readWhole(defaultsFile(), &content))
        return false;
    QString error;
    if (!FileWrite::writeWhole(target, content, &error)) {
        logMessage(1, "[IniSettings][createUserFileFromDefaults] %s not written: %s", qPrintable(target),
                   qPrintable(error));
        return false;
    }
    // The user's alone, whatever the shipped file allows.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

QString IniSettings::read(QSettings *settings, const QString &group, const QString &key)
{
    settings->beginGroup(group);
    const QVariant value = settings->value(key);
    settings->endGroup();
    return textOf(value);
}

QString IniSettings::readUser(const QString &group, const QString &key)
{
    const QString name = normalizedKey(group, key);
    QMutexLocker lock(&g_storeMutex);
    Store &store = stores()[m_userFile];
    store.refresh(m_userFile);
    for (auto it = store.pending.crbegin(); it != store.pending.crend(); ++it) {
        if (it->first == name)
            return it->second ? *it->second : QString();
        // A removed key takes the keys below it along; a value set does not.
        if (!it->second && name.startsWith(it->first + QLatin1Char('/')))
            return QString();
    }
    return store.entries.value(name);
}

void IniSettings::setValue(const QString &group, const QString &key, const QString &value)
{
    const QString name = normalizedKey(group, key);
    if (name.isEmpty())
        return;
    QMutexLocker lock(&g_storeMutex);
    stores()[m_userFile].pending.append({name, value});
    m_changed = true;
}

void IniSettings::remove(const QString &group, const QString &key)
{
    const QString name = normalizedKey(group, key);
    if (name.isEmpty())
        return;
    QMutexLocker lock(&g_storeMutex);
    stores()[m_userFile].pending.append({name, std::nullopt});
    m_changed = true;
}

bool IniSettings::sync()
{
    QMutexLocker lock(&g_storeMutex);
    m_changed = false;
    return stores()[m_userFile].writePending(m_userFile);
}

bool IniSettings::syncPending()
{
    QMutexLocker lock(&g_storeMutex);
    bool ok = true;
    for (auto it = stores().begin(); it != stores().end(); ++it) {
        if (!it.value().writePending(it.key())) {
            logMessage(1, "[IniSettings][syncPending] changes to %s lost", qPrintable(it.key()));
            ok = false;
        }
    }
    return ok;
}

void IniSettings::removeLeftovers()
{
    // The temporary files and folders of writes that a killed process left:
    // settings.ini and six letters or digits.
    static const QRegularExpression leftover(QStringLiteral("^settings\\.ini\\.[A-Za-z0-9]{6}$"));
    const QFileInfoList entries =
        QDir(Folders::dataFolder())
            .entryInfoList({QStringLiteral("settings.ini.*")},
                           QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!leftover.match(entry.fileName()).hasMatch())
            continue;
        const bool removed = entry.isDir() && !entry.isSymLink()
                                 ? QDir(entry.absoluteFilePath()).removeRecursively()
                                 : QFile::remove(entry.absoluteFilePath());
        logMessage(1, "[IniSettings][removeLeftovers] %s %s", qPrintable(entry.fileName()),
                   removed ? "removed" : "not removed");
    }
}

bool IniSettings::getBool(const QString &group, const QString &key)
{
    const QString text = readUser(group, key);
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

int IniSettings::getInt(const QString &group, const QString &key)
{
    return readUser(group, key).toInt();
}

QString IniSettings::getString(const QString &group, const QString &key)
{
    return readUser(group, key);
}

QString IniSettings::getDefString(const QString &group, const QString &key)
{
    return read(m_defaults.get(), group, key);
}
