#pragma once

#include <QString>
#include <memory>

class QSettings;

// Settings access to settings.ini (data folder, read and write) and
// defsettings.ini (program folder, read only). Each accessor uses one file;
// there is no fallback between them. Made on the stack for one access.
class IniSettings
{
public:
    IniSettings();
    ~IniSettings();
    IniSettings(const IniSettings &) = delete;
    IniSettings &operator=(const IniSettings &) = delete;

    void setValue(const QString &group, const QString &key, const QString &value);
    bool getBool(const QString &group, const QString &key);
    int getInt(const QString &group, const QString &key);
    QString getString(const QString &group, const QString &key);
    QString getDefString(const QString &group, const QString &key);
    // Removes a key from settings.ini (used to erase a migrated secret).
    void remove(const QString &group, const QString &key);

    QString userFilePath() const { return m_userFile; }
    QString defaultsFilePath() const { return m_defaultsFile; }

    static QString userFile();
    static QString defaultsFile();
    // Creates settings.ini as a copy of defsettings.ini, readable and writable
    // by the user alone (0600) whatever the permissions of the shipped file. False when
    // defsettings.ini is missing or the copy fails.
    static bool createUserFileFromDefaults();

private:
    static QString read(QSettings *settings, const QString &group, const QString &key);

    QString m_userFile;
    QString m_defaultsFile;
    std::unique_ptr<QSettings> m_user;
    std::unique_ptr<QSettings> m_defaults;
};
