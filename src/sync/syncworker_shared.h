#pragma once

// What the sync worker's files share: the work files and the helpers of
// more than one phase.

#include <QList>
#include <QPair>
#include <QString>

namespace SyncWorkerFiles {

// The sync script, data folder + "/temp/Sync.script".
QString scriptPath();
// Group "SYNC" key "KeptHistory" of the settings.
bool keptInSettings();

} // namespace SyncWorkerFiles
