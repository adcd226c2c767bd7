// The list phase of SyncWorker: the list check and the processing of the
// sync script, line by line.
#include "sync/syncworker.h"
#include "sync/syncworker_shared.h"

#include "core/filewrite.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "net/json.h"
#include "sync/presyncworker.h"
#include "sync/procsynclistxml.h"
#include "sync/procsyncresponsexml.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

using SyncWorkerFiles::keptInSettings;
using SyncWorkerFiles::scriptPath;

namespace {

// Lines handled without a job before the list processing lets events run.
constexpr int kSliceMs = 40;

QString scriptPath()
{
    return WorkFiles::tempFile(WorkFiles::kSyncScript);
}

// The lines of the sync script; false when it cannot be opened or read
// whole (it is created empty when missing).
bool readScript(QStringList *lines)
{
    QFile file(scriptPath());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // readLineInto() is false at the end and on a read error alike (atEnd()
    // stays false after a failed read).
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.isEmpty())
            lines->append(line);
    }
    if (file.error() != QFileDevice::NoError) {
        // Part of a script is no script: it would be written back short.
        logMessage(1, "[SyncWorker][readScript] not read whole: %s", qPrintable(file.errorString()));
        lines->clear();
        return false;
    }
    return true;
}

void writeScript(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    QString error;
    // Not written whole: the previous script stays, its undone lines with it.
    if (!FileWrite::writeWhole(scriptPath(), text.toUtf8(), &error))
        logMessage(1, "[SyncWorker][writeScript] not written, the previous one is kept: %s",
                   qPrintable(error));
}

} // namespace

// ---- list check ------------------------------------------------------------

void SyncWorker::checkSync(QString sRequest)
{
    m_nAction = ActionListCheck;
    m_sRequestJson = sRequest;
    doCheckSyn(m_sRequestJson);
}

void SyncWorker::doCheckSyn(QString sRequest)
{
    logMessage(1, "[SyncWorker][doCheckSyn]");
    m_pPreSyncWorker = new PreSyncWorker(sRequest, nullptr);
    connect(m_pPreSyncWorker, &PreSyncWorker::emitPreSync, this, &SyncWorker::preSyncFinish);
    m_pPreSyncWorker->doCheckSync();
}

void SyncWorker::preSyncFinish(bool bSuccess, QString sSync)
{
    if (m_pPreSyncWorker) {
        m_bRidesIncomplete = m_pPreSyncWorker->ridesIncomplete();
        m_bRidesCorrupt = m_pPreSyncWorker->ridesCorrupt();
        // Still inside its emission: released once control has left it.
        m_pPreSyncWorker->quit();
        m_pPreSyncWorker->wait();
        m_pPreSyncWorker->deleteLater();
        m_pPreSyncWorker = nullptr;
    }
    logMessage(1, "[SyncWorker][preSyncFinish]");
    if (!bSuccess) {
        // No request could be built (no work folder).
        emit emitStatus(SYNC_CHECKERROR, QString());
        return;
    }
    postRequest(sSync, m_sSyncReplyFile);
}

QString SyncWorker::syncListResultText()
{
    ProcSyncListXml reader;
    if (!reader.open(m_sSyncReplyFile))
        return QString();
    QString text = QStringLiteral("{\"records\":\"%1\",\"tracks\":\"%2\",\"delete\":\"%3\",\"error\":\"%4\"")
                       .arg(reader.m_nUploadCount)
                       .arg(reader.m_nDownloadCount)
                       .arg(reader.m_nDeleteCount)
                       // Rides left on the device count as an error of the sync.
                       .arg(m_bRidesIncomplete ? 1 : reader.m_nErrorCount);
    if (m_bRidesCorrupt)
        text += QStringLiteral(",\"corrupt\":\"1\"");
    return text + QLatin1Char('}');
}

// ---- list processing -------------------------------------------------------

void SyncWorker::synclist(QString sRequest)
{
    m_nAction = ActionListProcess;
    m_sRequestJson = sRequest;
    doSynclist(m_sRequestJson);
}

bool SyncWorker::loadScript()
{
    if (m_bScriptLoaded)
        return true;
    QStringList lines;
    if (!readScript(&lines))
        return false;
    m_script = lines;
    m_nScriptPos = 0;
    m_nScriptUploads = 0;
    m_nScriptDownloads = 0;
    for (const QString &line : std::as_const(m_script)) {
        const QString kind = line.section(QLatin1Char(';'), 0, 0);
        if (kind == QLatin1String("upload"))
            ++m_nScriptUploads;
        else if (kind == QLatin1String("download"))
            ++m_nScriptDownloads;
    }
    m_bScriptLoaded = true;
    return true;
}

void SyncWorker::consumeScriptLine()
{
    if (!m_bScriptLoaded || m_nScriptPos >= m_script.size())
        return;
    const QString kind = m_script.at(m_nScriptPos).section(QLatin1Char(';'), 0, 0);
    if (kind == QLatin1String("upload"))
        --m_nScriptUploads;
    else if (kind == QLatin1String("download"))
        --m_nScriptDownloads;
    ++m_nScriptPos;
}

void SyncWorker::persistScript()
{
    if (!m_bScriptLoaded)
        return;
    writeScript(m_script.mid(m_nScriptPos));
}

void SyncWorker::doSynclist(QString sRequest)
{
    const QVariantMap request = parseJson(sRequest);
    const QString type = request.value(QStringLiteral("type")).toString();
    const QString drive = request.value(QStringLiteral("drive")).toString();
    const QString session = request.value(QStringLiteral("session")).toString();
    const QString user = request.value(QStringLiteral("user")).toString();
    const QString kept = request.value(QStringLiteral("kept")).toString();

    QElapsedTimer slice;
    slice.start();
    for (;;) {
        logMessage(1, "[SyncWorker][doSynclist]");
        m_nAction = ActionListProcess;
        VurAgentCtrlMgr::getInstance()->m_sSyncSession = session;
        m_sDrive = drive;
        m_bSerialDevice = type == QLatin1String("MkA");
        m_bKeptHistory = kept != QLatin1String("false");
        m_bRequestKept = m_bKeptHistory;

        if (!loadScript()) {
            logMessage(1, "[SyncWorker][doSynclist] no sync script");
            emit emitStatus(SYNC_CHECKERROR, QString());
            return;
        }
        const int tracks = m_bSerialDevice ? 0 : m_nScriptDownloads;
        emit emitStatus(
            SYNC_PROCESS,
            QStringLiteral("{\"records\":\"%1\",\"tracks\":\"%2\"}").arg(m_nScriptUploads).arg(tracks));

        if (m_nScriptPos >= m_script.size()) {
            persistScript();
            if (m_uploadCorrupt)
                logMessage(1, "[SyncWorker][doSynclist]SYNC_CORRUPTION");
            doSyncUpload();
            return;
        }

        const QStringList fields = m_script.at(m_nScriptPos).split(QLatin1Char(';'));
        const QString kind = fields.value(0);
        if (kind == QLatin1String("upload")) {
            logMessage(1, "[SyncWorker][doSynclist]upload");
            if (uploadRecord(session, user, fields.value(1)))
                return;
            // No request could be built: the ride stays, the next line follows.
            logMessage(1, "[SyncWorker][doSynclist] upload skipped");
        } else if (kind == QLatin1String("download") && !m_bSerialDevice) {
            if (getFreeSpaceMB(m_sDrive) < 2) {
                logMessage(1, "[SyncWorker][doSynclist] out of memory");
                persistScript();
                emit emitStatus(SYNC_DEVICEFULL, QStringLiteral("true"));
                return;
            }
            const QString destination = downloadDestination(m_sDrive, fields.value(2));
            logMessage(1, "[SyncWorker][doSynclist]download");
            syncdownload(fields.value(3), destination);
            return;
        } else if (kind == QLatin1String("delete")) {
            logMessage(1, "[SyncWorker][doSynclist]delete");
            if (m_bKeptHistory || keptInSettings()) {
                logMessage(1, "[SyncWorker][doSynclist] history kept, nothing deleted");
            } else {
                // A ZartoMkA deletion lets events run: the worker may be
                // stopped meanwhile, and then nothing of it is touched.
                QPointer<SyncWorker> self(this);
                doDeleteSync(fields.value(1), m_bSerialDevice ? m_sDrive : QString());
                if (!self)
                    return;
            }
        }
        consumeScriptLine();
        if (slice.elapsed() >= kSliceMs) {
            // Long runs of lines without a job let the window breathe.
            QTimer::singleShot(0, this, [this, sRequest] { doSynclist(sRequest); });
            return;
        }
    }
}

void SyncWorker::listJobFinished(bool bSuccess)
{
    if (!bSuccess) {
        logMessage(1, "[SyncWorker][netFinish] fail ");
        persistScript();
        emit emitStatus(SYNC_CHECKERROR, QString());
        return;
    }
    const bool upload = m_sDownloadTarget.isEmpty();
    ProcSyncResponseXml reply;
    const bool readable = upload && reply.open(m_sSyncReplyFile);
    if (upload && (!readable || reply.m_sReturn.startsWith(QLatin1String("ERROR")) ||
                   !reply.m_sReturn.startsWith(QLatin1String("SUCCESS")))) {
        // The service did not take the record: the line stays.
        logMessage(1, "[SyncWorker][netFinish] upload refused");
        persistScript();
        emit emitStatus(SYNC_CHECKERROR, QString());
        return;
    }
    if (!upload && !placeDownloadedRide()) {
        // What came is no ride: nothing goes onto the device, the line stays.
        persistScript();
        emit emitStatus(SYNC_CHECKERROR, QString());
        return;
    }
    if (upload)
        rememberUpload(m_sUploadDigest);
    m_sUploadDigest.clear();
    consumeScriptLine();
    m_sDownloadTarget.clear();
    if (readable && reply.m_sReturn == QLatin1String("SUCCESS:S0006")) {
        logMessage(1, "[SyncWorker][netFinish]SUCCESS:S0006");
        m_uploadCorrupt = true;
    }
    doSynclist(m_sRequestJson);
}
