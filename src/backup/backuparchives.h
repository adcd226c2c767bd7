#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The pair of backup archives of one device ("<uuid>-sys.7z" and
// "<uuid>-data.7z" in the backup folder) and how a new pair, written under
// the temporary names, takes the place of the previous one: both or
// neither. The previous system archive waits as "<name>.previous" until the
// new pair is in place; an agent ended in between leaves it, and the next
// start finishes the commit or rolls it back, so that the pair on disk is
// always of one backup and matches its recorded date.
class BackupArchives
{
public:
    // Puts the new pair in place. recordDate runs once both are in place,
    // before the previous system archive goes. False when the pair in place
    // is (again) the previous one.
    static bool commit(const QString &sysArchive, const QString &dataArchive,
                       const std::function<void()> &recordDate);

    // Finishes (recordDate with the date the new pair was written) or rolls
    // back a commit of this pair that was cut short. False while a previous
    // system archive is still waiting (it could not be put back).
    static bool settle(const QString &sysArchive, const QString &dataArchive,
                       const std::function<void(const QDate &)> &recordDate);

    // At start: settles every pair of the backup folder, then removes the
    // temporary archives of backups that never finished (those of a pair
    // that could not be settled stay, they tell how to settle it).
    static void settleFolder(const std::function<void(const QString &uuid, const QDate &)> &recordDate);

    // The temporary archives of a pair may go: no commit of it is pending.
    static bool temporariesDisposable(const QString &sysArchive);

    static QString previousPath(const QString &sysArchive);
};
