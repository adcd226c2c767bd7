#include "core/inisettings.h"

#include "core/folders.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

IniSettings::IniSettings()
    : m_userFile(userFile()), m_defaultsFile(defaultsFile()),
      m_user(std::make_unique<QSettings>(m_userFile, QSettings::IniFormat)),
      m_defaults(std::make_unique<QSettings>(m_defaultsFile, QSettings::IniFormat))
{
}

IniSettings::~IniSettings() = default;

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
    if (!QFile::copy(defaultsFile(), target))
        return false;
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

void IniSettings::setValue(const QString &group, const QString &key, const QString &value)
{
    m_user->beginGroup(group);
    m_user->setValue(key, value);
    m_user->endGroup();
}

bool IniSettings::getBool(const QString &group, const QString &key)
{
    const QString text = read(m_user.get(), group, key);
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

int IniSettings::getInt(const QString &group, const QString &key)
{
    return read(m_user.get(), group, key).toInt();
}

QString IniSettings::getString(const QString &group, const QString &key)
{
    return read(m_user.get(), group, key);
}

QString IniSettings::getDefString(const QString &group, const QString &key)
{
    return read(m_defaults.get(), group, key);
}

void IniSettings::remove(const QString &group, const QString &key)
{
    m_user->beginGroup(group);
    m_user->remove(key);
    m_user->endGroup();
}
