#include "core/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString g_programFolder;
QString g_dataFolder;
QString g_programOverride;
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
        QCoreApplication::setApplicationName(QStringLiteral("ZartoAgent"));
        g_dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(g_dataFolder);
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
