// The delete phase of SyncWorker: a ride the service no longer needs on the
// device, removed only when it still is the recorded ride.
#include "sync/syncworker.h"

#include "core/logger.h"
#include "device/zartomkafun.h"
#include "sync/presyncworker.h"

#include <QFile>

bool SyncWorker::isSameRide(const QString &sLocation, const QString &sHash)
{
    QString hash;
    return !sHash.isEmpty() && PreSyncWorker::recordHash(sLocation, &hash) && hash == sHash;
}

void SyncWorker::removeRideFiles(const QString &sLocation)
{
    if (QFile::exists(sLocation))
        QFile::remove(sLocation);
    const QString base = sLocation.left(sLocation.size() - 3);
    for (const char *ext : {"bin", "fit", "seg"}) {
        const QString companion = base + QLatin1String(ext);
        if (QFile::exists(companion))
            QFile::remove(companion);
    }
}

bool SyncWorker::doDeleteSync(const QString &sHash, const QString &sPort)
{
    logMessage(1, "[SyncWorker][doDeleteSync][Entry]");
    if (sHash.isEmpty() || !loadRecords())
        return true;
    const QList<int> matches = m_recordIndex.value(sHash);
    for (int index : matches) {
        const Record &record = recordAt(index);
        const QString location = record.location;
        logMessage(1, "[SyncWorker][doDeleteSync]sSyncString %s", qPrintable(record.text.right(10)));
        if (location.isEmpty())
            continue;
        // Only the ride whose bytes the record describes is deleted: a record
        // of an earlier check, or a file that changed since, deletes nothing.
        if (!isSameRide(location, sHash)) {
            logMessage(1, "[SyncWorker][doDeleteSync] %s is not the recorded ride", qPrintable(location));
            continue;
        }
        logMessage(1, "[SyncWorker][doDeleteSync]del file%s", qPrintable(location));
        if (!sPort.isEmpty()) {
            const QString name = location.section(QLatin1Char('/'), -1);
            // A second deletion by the same name would take the next ride of
            // that start second, which was never uploaded.
            if (m_deletedOnDevice.contains(name))
                continue;
            m_deletedOnDevice.insert(name);
            ZartoMkAFun *link = ZartoMkAFun::getInstance();
            link->setPortName(sPort);
            link->deleteRide(name);
        } else if (matches.size() > 1 && !uploadedWhole(location)) {
            // Rides sharing the hash are one record to the service: only
            // those uploaded whole may go on its word.
            logMessage(1, "[SyncWorker][doDeleteSync] %s shares its hash and was not uploaded whole, kept",
                       qPrintable(location));
            m_bUploadSkipped = true;
        } else {
            removeRideFiles(location);
        }
    }
    logMessage(1, "[SyncWorker][doDeleteSync][End]");
    return true;
}
