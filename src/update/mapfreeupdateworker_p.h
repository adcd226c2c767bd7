#pragma once

// Helpers shared by the files of MapFreeUpdateWorker.

#include "core/inisettings.h"
#include "core/workfiles.h"
#include "update/mapfreeupdateworker.h"
#include "update/scriptlines.h"

#include <QString>
#include <QStringList>

namespace MapFreeUpdate {

inline const QString kCredits = QStringLiteral("SellMapCredits");
// A mismatching package is fetched again this often before the loop gives up.
inline constexpr int kChecksumRetries = 1;

inline QString tempPath(const QString &name)
{
    return WorkFiles::tempFile(name);
}

inline QString mapScript()
{
    return tempPath(WorkFiles::kMapScript);
}

// Address and digest of a map-script line (they move one field along in a
// "SellMapCredits" line).
inline QString addressOf(const QStringList &fields)
{
    return ScriptLines::field(fields, ScriptLines::field(fields, 1) == kCredits ? 8 : 7);
}

inline QString digestOf(const QStringList &fields)
{
    return ScriptLines::field(fields, ScriptLines::field(fields, 1) == kCredits ? 9 : 8);
}

} // namespace MapFreeUpdate
