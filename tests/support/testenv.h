#pragma once

#include <QString>
#include <QTemporaryDir>

// A private home for one test process: XDG data, config and runtime folders in
// a temporary folder, and a program folder of its own holding a copy of the
// shipped defsettings.ini. The logger and the folders are pointed there.
class TestEnv
{
public:
    explicit TestEnv(bool copyDefaults = true);
    ~TestEnv();

    QString root() const { return m_dir.path(); }
    QString programFolder() const;
    QString dataFolder() const; // XDG_DATA_HOME/ZartoAgent
    QString configHome() const;
    QString runtimeFolder() const;

    // Writes a file under the program folder (creating folders) and returns its path.
    QString writeProgramFile(const QString &relativePath, const QByteArray &content);
    QString writeDataFile(const QString &relativePath, const QByteArray &content);
    QByteArray readDataFile(const QString &relativePath) const;

    // Re-fixes the folders and the logger after a change of files or environment.
    void reinit();

    static QString sourceDir();
    static QString buildDir();

private:
    QTemporaryDir m_dir;
};
