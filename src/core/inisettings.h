#pragma once

#include <QString>
#include <memory>

class QSettings;

// Settings access to settings.ini (data folder, read and write) and
// defsettings.ini (program folder, read only). Each accessor uses one file;
// there is no fallback between them. Made on the stack for one access.
// A value set is seen at once by every reader in the process; settings.ini is
// rewritten whole (FileWrite) when an object that changed it ends. The toolkit
// reads and writes the INI text; a file that could not be written whole, or
// that would not read back as the entries held, never replaces the one on
// disk: the change then stays pending in memory and goes with the next write.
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
    // Writes pending changes to settings.ini; false (and logged) when the file
    // could not be written whole, in which case the previous file stays.
    bool sync();
    // Writes what is still pending in the process (at exit); false, and
    // logged, when some of it could not be written.
    static bool syncPending();
    // Removes what writes of settings.ini cut short by a killed process left
    // beside it (at start, before anything is written).
    static void removeLeftovers();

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
    QString readUser(const QString &group, const QString &key);

    QString m_userFile;
    QString m_defaultsFile;
    std::unique_ptr<QSettings> m_defaults;
    bool m_changed = false;
};
