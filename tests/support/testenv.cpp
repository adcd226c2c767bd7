/*
 * Gives a test its own set of folders below one temporary folder and points the XDG variables, the
 * program folder and the logger at them. The constructor makes the folders, sets the variables and
 * only then calls reinit(), which has Folders and Logger start over. The file helpers work on
 * paths inside the same temporary folder. The environment, Folders, Logger and the dialog opener
 * belong to the whole process, so two live objects would overwrite each other's settings.
 */
#include "testenv.h"

#include "core/folders.h"
#include "core/logger.h"
#include "dialogs/dialoglauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestEnv::TestEnv(bool copyDefaults)
{
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("runtime"));
    root.mkpath(QStringLiteral("program"));
    root.mkpath(QStringLiteral("home"));
    // The XDG rules ask for a runtime folder that only its owner can enter, mode 0700.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
    if (copyDefaults)
        QFile::copy(sourceDir() + QStringLiteral("/defsettings.ini"),
                    programFolder() + QStringLiteral("/defsettings.ini"));
    QDir(dataFolder()).mkpath(QStringLiteral("."));
    reinit();
    // No modal update dialog runs unasked in a test: a test that wants one
    // installs its own opener, or the real one with setOpener({}).
    DialogLauncher::setOpener(
        [](DialogLauncher::Kind kind) { logMessage(1, "[TestEnv][dialog] %d not opened", int(kind)); });
}

// Runs before m_dir is destroyed, so the variables already point elsewhere when the temporary
// folder is deleted.
TestEnv::~TestEnv()
{
    Folders::reset();
    // What outlives the test (the controller, its threads) finds no folder to
    // make again once this one is gone: nothing is left in the temporary folder.
    const QByteArray nowhere("/dev/null/ZartoAgent-test-ended");
    // /dev/null is a device and not a folder, so making a path below it fails, whatever rights the
    // process has.
    qputenv("XDG_DATA_HOME", nowhere);
    qputenv("XDG_CONFIG_HOME", nowhere);
    qputenv("XDG_RUNTIME_DIR", nowhere);
}

QString TestEnv::programFolder() const
{
    return m_dir.filePath(QStringLiteral("program"));
}

QString TestEnv::dataFolder() const
{
    return m_dir.filePath(QStringLiteral("data/ZartoAgent"));
}

QString TestEnv::configHome() const
{
    return m_dir.filePath(QStringLiteral("config"));
}

QString TestEnv::runtimeFolder() const
{
    return m_dir.filePath(QStringLiteral("runtime"));
}

// Shared by both write helpers. Missing parent folders are made first, since QFile does not create
// them, and the content replaces that of an existing file.
static QString writeUnder(const QString &folder, const QString &relativePath, const QByteArray &content)
{
    const QString path = folder + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

QString TestEnv::writeProgramFile(const QString &relativePath, const QByteArray &content)
{
    return writeUnder(programFolder(), relativePath, content);
}

QString TestEnv::writeDataFile(const QString &relativePath, const QByteArray &content)
{
    return writeUnder(dataFolder(), relativePath, content);
}

QByteArray TestEnv::readDataFile(const QString &relativePath) const
{
    QFile file(dataFolder() + QLatin1Char('/') + relativePath);
    // A file that cannot be opened gives the same empty result as an empty file, so a test that
    // must tell them apart has to check for existence.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestEnv::reinit()
{
    // The override goes in after reset() and before init(), so init() already runs with this
    // test's program folder. The logger comes last, once the folders are set.
    Folders::reset();
    Folders::setProgramFolderOverride(programFolder());
    Folders::init();
    Logger::instance().reinit();
}

QString TestEnv::sourceDir()
{
    // A variable that is unset or empty falls back to the path fixed at compile time.
    const QByteArray dir = qgetenv("ZARTO_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(ZARTO_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(dir);
}

QString TestEnv::buildDir()
{
    const QByteArray dir = qgetenv("ZARTO_BUILD_DIR");
    return dir.isEmpty() ? QStringLiteral(ZARTO_BUILD_DIR_DEFAULT) : QString::fromLocal8Bit(dir);
}
