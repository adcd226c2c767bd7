// Map update worker: the map package download loop.

#include "update/mapfreeupdateworker.h"

#include "core/filewrite.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "net/workerthread.h"
#include "update/installtarget.h"
#include "update/mapfreeupdateworker_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace MapFreeUpdate;

// ---- download loop ---------------------------------------------------------------

void MapFreeUpdateWorker::installMapFreeUpdate(QString sRequest, bool bMapPage)
{
    Q_UNUSED(bMapPage);
    logMessage(1, "[MapFreeUpdateThread][installMapFreeUpdate][Entry]");
    m_sRequest = sRequest;
    // Keys that are absent leave their member unchanged, and "drive" is not read here. A value
    // ends at its next colon: "model:a:b" gives "a".
    for (const QString &part : sRequest.split(QLatin1Char(','))) {
        const QStringList pieces = part.split(QLatin1Char(':'));
        const QString key = pieces.value(0);
        if (key == QLatin1String("model"))
            m_sModel = pieces.value(1);
        else if (key == QLatin1String("sku"))
            m_sSku = pieces.value(1);
        else if (key == QLatin1String("uuid"))
            m_sUuid = pieces.value(1);
    }
    bool opened = false;
    const QStringList lines = ScriptLines::read(mapScript(), &opened);
    // Without a script, or with an empty one, there is nothing to fetch, which counts as success.
    // Inside the loop an unreadable script is a failure instead.
    if (!opened || lines.isEmpty()) {
        emit emitStatus(MAP_DOWNLOADSUCCESS, QString());
        return;
    }
    // Whatever its group, a line is installed only from a package that this
    // loop fetched or found complete and checked: every line goes through it.
    logMessage(1, "[MapFreeUpdateThread][installMapFreeUpdate]doDownloadUpdate()");
    doDownloadUpdate();
}

// Handles one line per call. The map script is the queue: its first line is fetched, endOfDownload
// moves it to the record once the package is verified and calls this method again, until the queue
// is empty.
void MapFreeUpdateWorker::doDownloadUpdate()
{
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate][Entry]");
    m_nType = DOWNLOADMAP;
    bool opened = false;
    const QStringList lines = ScriptLines::read(mapScript(), &opened);
    if (!opened) {
        logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] map script not readable");
        endDownloadLoopFailed();
        return;
    }
    // All lines are done: the record becomes the map script again, so the install run finds the
    // full list. The record is emptied only after that copy.
    if (lines.isEmpty()) {
        const QString record = tempPath(WorkFiles::kMapDownloadScript);
        bool recordOpened = false;
        const QStringList done = ScriptLines::read(record, &recordOpened);
        ScriptLines::write(mapScript(), done);
        if (recordOpened)
            ScriptLines::write(record, QStringList());
        emit emitStatus(MAP_DOWNLOADSUCCESS, QString());
        return;
    }
    const QStringList fields = ScriptLines::fields(lines.first());
    const QString address = addressOf(fields);
    const QString notes = ScriptLines::field(fields, 5);
    m_sFileName = ScriptLines::fileNameOf(address);
    m_sCheckSum = digestOf(fields);
    m_sExpectedSize = ScriptLines::field(fields, 3);
    const QString folder = tempPath(notes);
    m_sDownloadFile = Folders::join(folder, m_sFileName);
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] Src:%s,Dst:%s", qPrintable(address),
               qPrintable(m_sDownloadFile));
    // The service names the folder and the file: neither may leave "temp".
    const QString downloadAddress = ScriptLines::downloadAddressOf(address);
    // This test has to stay ahead of delRedundantFile and the download job, since these delete and
    // write in the folder built from the two names.
    if (!ScriptLines::isPlainName(notes) || !ScriptLines::isPlainName(m_sFileName) ||
        downloadAddress.isEmpty()) {
        logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] no usable package name or address");
        endDownloadLoopFailed();
        return;
    }
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    // Announces the file before the first bytes arrive. A size that is no number or exceeds 32
    // bits becomes 0 here; the job below gets the size as text and is not affected.
    slotDownloadProcess(1, m_sExpectedSize.toUInt());
    delRedundantFile(folder, m_sFileName);
    // A package written anew takes no listing or digest of the file before it.
    InstallTarget::dropListingUnlessComplete(m_sDownloadFile, m_sExpectedSize);
    m_pThread->setJobDownload(downloadAddress, m_sDownloadFile, m_sExpectedSize);
    // Lets netFinish hand over a digest gathered during the transfer, which spares endOfDownload a
    // second reading of a large file.
    m_pThread->setComputeMd5(true);
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate]%s", qPrintable(m_sDownloadFile));
    m_pThread->start(QThread::InheritPriority);
}

// Judges the package by size first, then by the digest from the transfer, else by reading the
// file. A good package moves its line to the record; a bad one is deleted while its line stays
// first, so the closing call fetches the same package again.
void MapFreeUpdateWorker::endOfDownload(const QByteArray &md5)
{
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    m_sCheckSum = m_sCheckSum.trimmed();
    logMessage(1, "[MapFreeUpdateWorker][netFinish][DOWNLOADMAP]%s", qPrintable(m_sDownloadFile));
    emit emitStatus(MAP_DOWNLOADONE, m_sFileName);
    {
        bool good = true;
        const qint64 expected = m_sExpectedSize.toLongLong();
        // A size that is no number reads as 0 and skips this test. A missing file has size 0 and
        // so fails against a positive size.
        if (expected > 0 && QFileInfo(m_sDownloadFile).size() != expected) {
            logMessage(1, "[MapFreeUpdateWorker][netFinish] size %lld, %lld expected",
                       static_cast<long long>(QFileInfo(m_sDownloadFile).size()),
                       static_cast<long long>(expected));
            good = false;
        } else if (!md5.isEmpty() && m_sCheckSum.compare(QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"),
                                                         Qt::CaseInsensitive) != 0) {
            // Hex digits may come in either case. The digest file is written only on a match, so
            // its presence stands for a passed check.
            good = m_sCheckSum.compare(QString::fromLatin1(md5), Qt::CaseInsensitive) == 0;
            logMessage(1, "[MapFreeUpdateWorker][netFinish] md5 %s expected %s", md5.constData(),
                       qPrintable(m_sCheckSum));
            if (good)
                writeDigestFile(m_sDownloadFile, md5);
        } else {
            // Nothing was transferred (the file was complete): read it. The
            // reading serves the event loop, where the worker may be stopped.
            const QPointer<MapFreeUpdateWorker> self(this);
            good = ctrl->ChkFileCheckSume(m_sDownloadFile, m_sCheckSum);
            // The pointer turns null when the worker was destroyed during the reading. From then
            // on no member may be touched, not even to report a status.
            if (!self)
                return;
        }
        if (!good) {
            QFile::remove(m_sDownloadFile);
            QFile::remove(VurAgentCtrlMgr::listingPathOf(m_sDownloadFile));
            // The counter is reset by each good package, so the limit applies to failures in a
            // row. With a limit of 2, two failures lead to new attempts and the third ends the
            // loop.
            if (++m_nChecksumFailures > kChecksumRetries) {
                // A package that keeps arriving damaged is not installed.
                ctrl->setLastError(QStringLiteral("E03"), QStringLiteral("checksum mismatch"));
                endDownloadLoopFailed();
                return;
            }
        } else {
            m_nChecksumFailures = 0;
            moveDownloadedLine();
        }
    }
    // Either the next line or the same one again. The call starts a thread and returns, so a long
    // list does not nest calls.
    doDownloadUpdate();
}

void MapFreeUpdateWorker::endDownloadLoopFailed()
{
    // The lines verified so far go back ahead of the unfinished ones, so that
    // the map script still names everything chosen; the next run finds their
    // packages complete and checks them again.
    const QString record = tempPath(WorkFiles::kMapDownloadScript);
    bool recordOpened = false;
    const QStringList done = ScriptLines::read(record, &recordOpened);
    if (recordOpened && !done.isEmpty()) {
        bool opened = false;
        const QStringList rest = ScriptLines::read(mapScript(), &opened);
        // The record is emptied only once the joined script is written; if that write fails, the
        // verified lines are still in the record. With A and B done and C left, the script reads
        // A, B, C.
        if (opened && ScriptLines::write(mapScript(), done + rest))
            ScriptLines::write(record, QStringList());
    }
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] loop failed, %d verified lines kept",
               int(done.size()));
    emit emitStatus(MAP_INTERNETERROR, QStringLiteral("true"));
}

// Written after the package, so its time passes the age test in packageVerified. A failed write is
// only logged, because packageVerified then reads the package itself.
void MapFreeUpdateWorker::writeDigestFile(const QString &sPackage, const QByteArray &md5)
{
    QString error;
    if (!FileWrite::writeWhole(VurAgentCtrlMgr::digestPathOf(sPackage), md5.toLower(), &error))
        logMessage(1, "[MapFreeUpdateThread][writeDigestFile] cannot write the digest: %s",
                   qPrintable(error));
}

// Goes from cheap to costly: existence, size, the digest file, and the whole package last.
bool MapFreeUpdateWorker::packageVerified(const QString &sPackage, const QString &sSize,
                                          const QString &sDigest)
{
    const QFileInfo package(sPackage);
    if (!package.isFile()) {
        logMessage(1, "[MapFreeUpdateThread][packageVerified] %s missing", qPrintable(sPackage));
        return false;
    }
    bool sized = false;
    const qint64 expected = sSize.trimmed().toLongLong(&sized);
    // A size that is empty or not a number leaves the decision to the digest.
    if (sized && expected > 0 && package.size() != expected) {
        logMessage(1, "[MapFreeUpdateThread][packageVerified] %s: %lld bytes, %lld expected",
                   qPrintable(sPackage), static_cast<long long>(package.size()),
                   static_cast<long long>(expected));
        return false;
    }
    const QString digest = sDigest.trimmed();
    if (digest.compare(QString(32, QLatin1Char('F')), Qt::CaseInsensitive) == 0)
        return true;
    // The digest file of a passed check, not older than the package.
    const QFileInfo digestFile(VurAgentCtrlMgr::digestPathOf(sPackage));
    // An older digest file may describe earlier content of the same name, so it is ignored.
    if (digestFile.isFile() && digestFile.lastModified() >= package.lastModified()) {
        QFile file(digestFile.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly) &&
            QString::fromLatin1(file.readAll()).compare(digest, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Also reached when the digest file differs or cannot be read: the package's own content
    // decides, not the side file.
    return VurAgentCtrlMgr::getInstance()->ChkFileCheckSume(sPackage, digest);
}

void MapFreeUpdateWorker::refusePackage(ACTION_STATUS status)
{
    // Set before the signal, so that a directly connected receiver already finds the error.
    VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E03"),
                                                 QStringLiteral("package not verified"));
    emit emitStatus(status, QString());
}

void MapFreeUpdateWorker::delRedundantFile(const QString &sFolder, const QString &sKeep)
{
    logMessage(1, "[MapFreeUpdateWorker][delRedundantFile][Entry]");
    const QDir dir(sFolder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // Matches "zip" anywhere in the name, in lower case only: "a.zip.tmp" goes, "A.ZIP" stays.
        // Subfolders are not entered.
        if (name.contains(QLatin1String("zip")) && name != sKeep)
            QFile::remove(dir.filePath(name));
    }
}

// Reports under m_sFileName, which doDownloadUpdate therefore sets before its own first call here.
void MapFreeUpdateWorker::slotDownloadProcess(uint nRead, uint nTotal)
{
    logMessage(1, "[MapFreeUpdateWorker][slotDownloadProcess] read:%u ,total:%u", nRead, nTotal);
    emit emitStatus(MAP_DOWNLOADPROCESS, ScriptLines::progressText(m_sFileName, nRead, nTotal));
}
