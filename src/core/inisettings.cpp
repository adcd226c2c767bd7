#include "core/inisettings.h"

#include "core/filewrite.h"
#include "core/folders.h"
#include "core/initext.h"
#include "core/logger.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStringList>

#include <optional>
#include <sys/stat.h>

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

// One user settings file as the process sees it: the file as last read or
// written, and the changes not yet on disk (shared by every IniSettings).
struct Store
{
    bool loaded = false;
    Stamp stamp;
    IniText file;
    QList<QPair<QString, std::optional<QString>>> pending; // key, value (none: removed)

    // False when the file is there but could not be read: what was read
    // before stays, and the file is read again next time.
    bool refresh(const QString &path)
    {
        const Stamp now = Stamp::of(path);
        if (loaded && now == stamp)
            return true;
        QByteArray data;
        if (now.exists) {
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                return false;
            data = in.readAll();
            if (in.error() != QFileDevice::NoError)
                return false;
        }
        file = IniText::parse(data);
        stamp = now;
        loaded = true;
        return true;
    }

    IniText merged() const
    {
        IniText text = file;
        for (const auto &change : pending) {
            if (change.second)
                text.setValue(change.first, *change.second);
            else
                text.remove(change.first);
        }
        return text;
    }
};

QMutex g_storeMutex;

QHash<QString, Store> &stores()
{
    static QHash<QString, Store> all;
    return all;
}

QString fullKey(const QString &group, const QString &key)
{
    return group + QLatin1Char('/') + key;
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
    QFile defaults(defaultsFile());
    if (QFileInfo::exists(target) || !defaults.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = defaults.readAll();
    if (defaults.error() != QFileDevice::NoError)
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
    // An unquoted value with commas reads back as a list: keep it as the text it is.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString IniSettings::readUser(const QString &group, const QString &key)
{
    const QString name = IniText::normalizedKey(fullKey(group, key));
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
    return store.file.value(name);
}

void IniSettings::setValue(const QString &group, const QString &key, const QString &value)
{
    const QString name = IniText::normalizedKey(fullKey(group, key));
    if (name.isEmpty())
        return;
    QMutexLocker lock(&g_storeMutex);
    stores()[m_userFile].pending.append({name, value});
    m_changed = true;
}

void IniSettings::remove(const QString &group, const QString &key)
{
    const QString name = IniText::normalizedKey(fullKey(group, key));
    if (name.isEmpty())
        return;
    QMutexLocker lock(&g_storeMutex);
    stores()[m_userFile].pending.append({name, std::nullopt});
    m_changed = true;
}

bool IniSettings::sync()
{
    QMutexLocker lock(&g_storeMutex);
    Store &store = stores()[m_userFile];
    m_changed = false;
    if (store.pending.isEmpty())
        return true;
    // Changes made elsewhere to the file since it was read are kept; a file
    // that cannot be read is not replaced by the changes alone.
    if (!store.refresh(m_userFile)) {
        logMessage(1, "[IniSettings][sync] settings.ini not read, the file is kept");
        return false;
    }
    const IniText text = store.merged();
    QString error;
    if (!FileWrite::writeWhole(m_userFile, text.toBytes(), &error)) {
        logMessage(1, "[IniSettings][sync] settings.ini not written, the previous file is kept: %s",
                   qPrintable(error));
        return false;
    }
    store.file = text;
    store.pending.clear();
    store.stamp = Stamp::of(m_userFile);
    return true;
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
