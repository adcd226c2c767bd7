#include "core/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
QString g_programFolder;
QString g_dataFolder;
QString g_programOverride;

// Takes group and other access away from an entry (no link is followed).
void makePrivate(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        ::chmod(native.constData(), info.st_mode & S_IRWXU);
}

// The data folder and all it holds belong to the user alone. One that an
// earlier version left open to others is closed, with what it holds.
void makeDataFolderPrivate(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat info;
    if (::stat(native.constData(), &info) != 0)
        return;
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        makePrivate(it.next());
    ::chmod(native.constData(), S_IRWXU);
}
} // namespace

namespace Folders {

QString programFolder()
{
    return g_programFolder;
}

QString dataFolder()
{
    return g_dataFolder;
}

QString tempFolder()
{
    return join(g_dataFolder, QStringLiteral("temp"));
}

QString join(const QString &folder, const QString &name)
{
    return QStringLiteral("%1/%2").arg(folder, name);
}

bool isInitialised()
{
    return !g_dataFolder.isEmpty();
}

void init()
{
    if (g_programFolder.isEmpty()) {
        if (!g_programOverride.isEmpty())
            g_programFolder = QDir::cleanPath(g_programOverride);
        else if (QCoreApplication::instance())
            g_programFolder = QCoreApplication::applicationDirPath();
        else
            g_programFolder = QDir::currentPath();
    }
    if (g_dataFolder.isEmpty()) {
        // Every folder and file the program makes is private to the user
        // (0700, 0600), the data folder and its log, settings and work files
        // first of all.
        ::umask(S_IRWXG | S_IRWXO);
        QCoreApplication::setApplicationName(QStringLiteral("ZartoAgent"));
        g_dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(g_dataFolder);
        makeDataFolderPrivate(g_dataFolder);
    }
}

void setProgramFolderOverride(const QString &folder)
{
    g_programOverride = folder;
}

void reset()
{
    g_programFolder.clear();
    g_dataFolder.clear();
}

} // namespace Folders
