#pragma once

#include <QString>

// The two program-wide folders. Empty until init() runs (the controller's
// first getInstance call); they do not change afterwards.
namespace Folders {

// Program folder (defsettings.ini, the brand marker, 7z, lang/) and data folder
// (settings.ini, log, temp/, backup/). Folders carry no trailing separator.
QString programFolder();
QString dataFolder();
// "%1/%2" of the data folder and "temp".
QString tempFolder();
// "%1/%2" of a folder and a file name.
QString join(const QString &folder, const QString &name);

// Fixes both folders: the executable's folder (or the override) and the per-user
// application-data location for "ZartoAgent", created with its parents.
// From then on the process creates folders 0700 and files 0600 (its umask);
// a data folder open to other users is closed with everything in it.
// Does nothing once the folders are set.
void init();
bool isInitialised();

// Seam: use this folder as the program folder. Set before init().
void setProgramFolderOverride(const QString &folder);
// Forget both folders so the next init() recomputes them (tests only switch
// folders between cases through this and the environment).
void reset();

} // namespace Folders
