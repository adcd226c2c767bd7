/*
 * Sets up a sync operation, sends its requests through a worker thread and turns the end of each
 * job into a status or a call of the handler for that step. The action code ties these together:
 * it must still name the step that started the job when netFinish or slotProcFinish reads it. Ride
 * records are loaded in two stages, a quick split and hash index in loadRecords and a full parse
 * in recordAt for the records really used.
 */
#include "sync/syncworker.h"
#include "sync/syncworker_shared.h"

#include "core/fileread.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "net/generalworker.h"
#include "net/json.h"
#include "net/workerthread.h"
#include "sync/presyncworker.h"
#include "sync/ridetransfer.h"
#include "sync/syncjson.h"

#include <QFile>

namespace {

const QString kSyncReply = QStringLiteral("syncwork.xml");

} // namespace

QString SyncWorkerFiles::scriptPath()
{
    return WorkFiles::tempFile(WorkFiles::kSyncScript);
}

bool SyncWorkerFiles::keptInSettings()
{
    return IniSettings().getBool(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"));
}

SyncWorker::SyncWorker(QObject *parent) : QObject(parent)
{
    logMessage(1, "[SyncWorker][SyncWorker][Entry]");
    // The address is read once, so this worker keeps it for all its requests even if the brand or
    // the settings change later.
    m_sUrl = GeneralWorker::readServiceAddress(VurAgentCtrlMgr::getInstance()->isSecondBrand());
    m_sWorkFolder = Folders::tempFolder();
    // Each kind of request has its own reply file, so a route check does not overwrite the reply
    // of a list check.
    m_sSyncReplyFile = WorkFiles::tempFile(kSyncReply);
    m_sSegmentReplyFile = WorkFiles::tempFile(QStringLiteral("segmentwork.xml"));
    m_sKomootReplyFile = WorkFiles::tempFile(QStringLiteral("komoot.xml"));
    m_sRouteyouReplyFile = WorkFiles::tempFile(QStringLiteral("routeyou.xml"));
    m_sStravaRouteReplyFile = WorkFiles::tempFile(QStringLiteral("stravaroute.xml"));
    logMessage(1, "[SyncWorker][SyncWorker][End]");
}

SyncWorker::~SyncWorker()
{
    logMessage(1, "[SyncWorker][~SyncWorker][Entry]");
    // The thread goes first: once it has ended, no job can still be writing the partial download
    // that is removed below.
    deleteWorkerThread();
    if (m_pPreSyncWorker) {
        // Stopped during the check: a ZartoMkA ride read ends at its next read.
        RideTransfer::requestStop();
    }
    if (!m_sDownloadTarget.isEmpty()) {
        // A ride download that did not end well: its file is partial.
        if (QFile::exists(m_sDownloadTarget))
            QFile::remove(m_sDownloadTarget);
        m_sDownloadTarget.clear();
    }
    // A stopped list processing leaves the lines it did not finish.
    persistScript();
    if (m_pPreSyncWorker) {
        // The scan may be on the stack below this (it lets events run): it
        // stops at its next pause and is deleted once it has returned.
        m_pPreSyncWorker->abandon();
        m_pPreSyncWorker->deleteLater();
        m_pPreSyncWorker = nullptr;
    }
    logMessage(1, "[SyncWorker][~SyncWorker][End]");
}

// Does nothing without a thread, so it may be called at every job end and again on destruction.
// The wait has no time limit: a job still running blocks the caller until it returns.
void SyncWorker::deleteWorkerThread()
{
    if (!m_pWorkerThread)
        return;
    WorkerThread *thread = m_pWorkerThread;
    // The member is cleared before the wait, so it never points to a thread that is being deleted.
    m_pWorkerThread = nullptr;
    thread->quit();
    // Needed before the delete, as destroying a QThread that still runs aborts the program.
    thread->wait();
    delete thread;
}

void SyncWorker::postRequest(const QString &sBody, const QString &sReplyFile)
{
    // Overwrites the pointer without looking at it, so an earlier thread must already have been
    // removed with deleteWorkerThread.
    m_pWorkerThread = new WorkerThread(this);
    m_pWorkerThread->setJobRequest(m_sUrl, sBody, sReplyFile, true);
    m_pWorkerThread->start();
}

QString SyncWorker::xmlEscape(const QString &sText)
{
    QString out;
    out.reserve(sText.size());
    // Reads the source and writes to a separate text, so the ampersand of an entity just written
    // is not escaped a second time.
    for (const QChar c : sText) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// ---- job ends --------------------------------------------------------------

void SyncWorker::netFinish(bool bSuccess)
{
    // The finished thread is removed before any handler runs, which leaves the pointer free for a
    // handler that posts the next request.
    deleteWorkerThread();
    logMessage(1, "[SyncWorker][netFinish][Entry] action:%d success:%d", m_nAction, bSuccess ? 1 : 0);

    // Each branch returns right after its emission or handler, because the worker may no longer
    // exist by then.
    switch (m_nAction) {
    case ActionListCheck:
        if (!bSuccess) {
            // The script of an earlier list is no work of this one.
            QFile::remove(SyncWorkerFiles::scriptPath());
            emit emitStatus(SYNC_CHECKERROR, QString());
            return;
        }
        {
            // A reply that cannot be read is no sync list: the sync failed.
            const QString result = syncListResultText();
            // A job that succeeded only means a reply arrived; its content decides between the two
            // statuses.
            if (result.isEmpty()) {
                logMessage(1, "[SyncWorker][netFinish] sync list unreadable");
                emit emitStatus(SYNC_CHECKERROR, QString());
                return;
            }
            emit emitStatus(SYNC_CHECKSUCCESS, result);
            return;
        }
    case ActionListProcess:
        listJobFinished(bSuccess);
        return;
    case ActionRecordCheck:
        recordCheckFinished(bSuccess);
        return;
    case ActionSegmentCheck:
    case ActionKomootCheck:
    case ActionRouteyouCheck:
    case ActionStravaRouteCheck:
        routeCheckFinished(bSuccess);
        return;
    case ActionSegmentDownload:
        emit emitStatus(actionStatus(bSuccess ? 103 : 104), QString());
        return;
    case ActionKomootDownload:
        emit emitStatus(actionStatus(bSuccess ? 213 : 214), QString());
        return;
    case ActionRouteyouDownload:
        emit emitStatus(actionStatus(bSuccess ? 233 : 234), QString());
        return;
    case ActionStravaRouteDownload:
        emit emitStatus(actionStatus(bSuccess ? 253 : 254), QString());
        return;
    // Install steps have no case here; their end is handled in slotProcFinish.
    default:
        return;
    }
}

void SyncWorker::slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[SyncWorker][slotProcFinish] action:%d exit:%d status:%d", m_nAction, nExitCode,
               int(exitStatus));
    deleteWorkerThread();
    // Only installs have follow-up work here, and the exit code alone is passed on; the exit
    // status is just logged.
    if (m_nAction == ActionSegmentInstall || m_nAction == ActionKomootInstall ||
        m_nAction == ActionRouteyouInstall || m_nAction == ActionStravaRouteInstall)
        routeUnzipFinished(nExitCode);
}

bool SyncWorker::loadRecords()
{
    // The first call settles the outcome for the life of the worker: a failed read is not tried
    // again, and later calls return false at once.
    if (m_bRecordsLoaded)
        return m_bRecordsReadable;
    m_bRecordsLoaded = true;
    QByteArray bytes;
    if (!FileRead::readWhole(Folders::join(m_sWorkFolder, WorkFiles::kRecordMeta), &bytes)) {
        logMessage(1, "[SyncWorker][loadRecords] RCF.txt not read");
        return false;
    }
    const QStringList objects = SyncJson::objectTexts(QString::fromUtf8(bytes));
    m_records.reserve(objects.size());
    static const QString hashKey = QStringLiteral("\"o_hash\":\"");
    for (const QString &object : objects) {
        Record record;
        record.text = object;
        // The hash text is found without parsing the object (a hash is hex
        // digits, written without escapes); the object is parsed when used.
        const int at = object.lastIndexOf(hashKey);
        // The search starts just behind the 10 characters of the key. With the key at 20 and the
        // value ab12, the closing quote is at 34 and the length is 34 - 20 - 10 = 4.
        const int end = at < 0 ? -1 : object.indexOf(QLatin1Char('"'), at + hashKey.size());
        // A backslash before the quote means the value holds an escape, and a space after the
        // colon means the key was not found; both cases fall back to the full parse.
        if (end >= 0 && object.at(end - 1) != QLatin1Char('\\'))
            record.hash = object.mid(at + hashKey.size(), end - at - hashKey.size());
        else
            record.hash = parseJson(object).value(QStringLiteral("o_hash")).toString();
        // The size before the append is the position this record is about to take, so the index
        // must be filled first. Records sharing a hash are all listed, in file order; one without
        // a hash is stored but cannot be found through the index.
        if (!record.hash.isEmpty())
            m_recordIndex[record.hash].append(int(m_records.size()));
        m_records.append(record);
    }
    m_bRecordsReadable = true;
    return true;
}

// The index must be a valid position in m_records, as it is not checked. The reference points into
// that list and holds only while the list is not changed.
const SyncWorker::Record &SyncWorker::recordAt(int index)
{
    Record &record = m_records[index];
    if (!record.parsed) {
        const QVariantMap values = parseJson(record.text);
        record.location = values.value(QStringLiteral("o_file_location")).toString();
        bool ok = false;
        record.size = values.value(QStringLiteral("o_filesize")).toString().toLongLong(&ok);
        // A missing or non-numeric size would otherwise read as 0, the size of an empty file; -1
        // matches no real file.
        if (!ok)
            record.size = -1;
        // The hash as the object holds it: the quick find must agree.
        if (values.value(QStringLiteral("o_hash")).toString() != record.hash)
            record.location.clear();
        // Also set when the location was cleared, so a record whose hashes disagree stays without
        // a location on later calls.
        record.parsed = true;
    }
    return record;
}

// The reason goes to the log only; the receiver gets an empty text. The emission comes last
// because the worker may be deleted during it, so a caller must return without touching a member.
void SyncWorker::failSync(const char *why)
{
    logMessage(1, "[SyncWorker][failSync] %s", why);
    emit emitStatus(SYNC_STOPPED, QString());
}
