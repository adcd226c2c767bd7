/*
 * Builds the full paths of work files and backup folders by joining the names from the header onto
 * Folders' base folders.
 */
#include "core/workfiles.h"

#include "core/folders.h"

namespace WorkFiles {

QString tempFile(const QString &name)
{
    return Folders::join(Folders::tempFolder(), name);
}

QString backupFolder()
{
    return Folders::join(Folders::dataFolder(), kBackupFolder);
}

QString backupStagingFolder()
{
    return Folders::join(backupFolder(), kBackupStagingFolder);
}

} // namespace WorkFiles
