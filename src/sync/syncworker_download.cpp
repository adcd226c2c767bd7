// The download phase of SyncWorker: a ride the service offers, fetched into
// the work folder and placed on the device once it reads as GPX.
#include "sync/syncworker.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/folders.h"
#include "core/logger.h"
#include "net/workerthread.h"
#include "platform/devicefiles.h"
#include "platform/diskspace.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

// A ride download is written here first and checked before it goes onto the
// device.
const QString kRideDownload = QStringLiteral("ridedownload.part");

} // namespace

QString SyncWorker::downloadDestination(const QString &sDrive, const QString &sTitle)
{
    QString title = sTitle;
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : title) {
        // Control characters (U+0000 among them) have no place in a name.
        if (reserved.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    }
    // A name starting with "." (or no name) would be a hidden file.
    if (title.isEmpty())
        title = QStringLiteral("_");
    for (int i = 0; i < title.size() && title.at(i) == QLatin1Char('.'); ++i)
        title[i] = QLatin1Char('_');
    const QString folder = sDrive.endsWith(QLatin1Char('/'))
                               ? DeviceFiles::resolve(sDrive, QStringLiteral("Kelpa/Tracks"))
                               : sDrive + QStringLiteral("Kelpa/Tracks");
    // A name the file system takes: the title is cut, the extension and the
    // number kept.
    auto fitted = [&title](const QString &suffix) {
        QString name = title;
        while (!name.isEmpty() && (name + suffix).toUtf8().size() > kMaxFileNameBytes) {
            name.chop(1);
            if (!name.isEmpty() && name.back().isHighSurrogate())
                name.chop(1);
        }
        return name + suffix;
    };
    QString destination = folder + QLatin1Char('/') + fitted(QStringLiteral(".gpx"));
    for (int n = 1; QFileInfo::exists(destination); ++n)
        destination = folder + QLatin1Char('/') +
                      fitted(QStringLiteral("_(") + QString::number(n) + QStringLiteral(").gpx"));
    return destination;
}

bool SyncWorker::syncdownload(const QString &sUrl, const QString &sDestination)
{
    m_pWorkerThread = new WorkerThread(this);
    // The ride is fetched into the work folder and goes onto the device only
    // once it reads as a GPX document.
    m_sDownloadTarget = Folders::join(m_sWorkFolder, kRideDownload);
    m_sDownloadDestination = sDestination;
    m_pWorkerThread->setJobDownload(sUrl, m_sDownloadTarget, QString());
    m_pWorkerThread->start();
    logMessage(1, "[SyncWorker][syncdownload][End]");
    return true;
}

bool SyncWorker::placeDownloadedRide()
{
    const QString staged = m_sDownloadTarget;
    auto fail = [&staged](const char *why) {
        logMessage(1, "[SyncWorker][placeDownloadedRide] %s", why);
        QFile::remove(staged);
        return false;
    };
    if (!QFile::exists(staged))
        return fail("download not found");
    QByteArray bytes;
    if (!FileRead::readWhole(staged, &bytes))
        return fail("download not read");
    QDomDocument document;
    if (!document.setContent(bytes) ||
        document.documentElement().tagName().section(QLatin1Char(':'), -1) != QLatin1String("gpx"))
        return fail("download is no GPX document");
    // Written whole under a short name beside the ride (a name of full
    // length leaves no room for the writer's own temporary name), then
    // renamed.
    const QString folder = QFileInfo(m_sDownloadDestination).absolutePath();
    const QString beside = Folders::join(folder, kRideDownload);
    QString error;
    QDir().mkpath(folder);
    if (!FileWrite::writeWhole(beside, bytes, &error)) {
        logMessage(1, "[SyncWorker][placeDownloadedRide] %s", qPrintable(error));
        QFile::remove(beside);
        return fail("ride not written to the device");
    }
    if (!QFile::rename(beside, m_sDownloadDestination)) {
        QFile::remove(beside);
        return fail("ride not named on the device");
    }
    QFile::remove(staged);
    return true;
}

int SyncWorker::getFreeSpaceMB(const QString &sPath)
{
    // A volume that is gone counts as full: nothing is downloaded onto it.
    if (sPath.isEmpty() || !QFileInfo::exists(sPath))
        return 0;
    quint64 freeBytes = 0;
    if (!DiskSpace::query(sPath, &freeBytes, nullptr))
        return 0;
    return int(qMin<quint64>(freeBytes / 1048576, quint64(INT_MAX)));
}
