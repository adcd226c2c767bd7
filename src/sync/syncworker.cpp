#include "sync/syncworker.h"

#include "core/filewrite.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "device/zartomkafun.h"
#include "net/generalworker.h"
#include "net/json.h"
#include "net/workerthread.h"
#include "platform/devicefiles.h"
#include "platform/diskspace.h"
#include "sync/presyncworker.h"
#include "sync/proccheckuploadfilexml.h"
#include "sync/procsynclistxml.h"
#include "sync/procsyncresponsexml.h"
#include "sync/ridetransfer.h"
#include "sync/syncjson.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QTextStream>
#include <QTimer>

namespace {

const QString kTempRcf = QStringLiteral("TempRCF.txt");
const QString kSyncReply = QStringLiteral("syncwork.xml");
// A ride download is written here first and checked before it goes onto the
// device.
const QString kRideDownload = QStringLiteral("ridedownload.part");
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

QString soapEnvelope(const QString &operation, const QList<QPair<QString, QString>> &params)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<soapenv:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                                 " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                                 " xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<soapenv:Header/><soapenv:Body><");
    xml += operation;
    xml += QStringLiteral(" soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">");
    for (const auto &param : params) {
        xml += QLatin1Char('<') + param.first + QStringLiteral(" xsi:type=\"xsd:string\">");
        xml += param.second; // escaped by the caller
        xml += QStringLiteral("</") + param.first + QLatin1Char('>');
    }
    xml += QStringLiteral("</") + operation + QStringLiteral("></soapenv:Body></soapenv:Envelope>");
    return xml;
}

bool keptInSettings()
{
    return IniSettings().getBool(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"));
}

} // namespace

SyncWorker::SyncWorker(QObject *parent) : QObject(parent)
{
    logMessage(1, "[SyncWorker][SyncWorker][Entry]");
    m_sUrl = GeneralWorker::readServiceAddress(VurAgentCtrlMgr::getInstance()->isSecondBrand());
    m_sWorkFolder = Folders::tempFolder();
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

void SyncWorker::deleteWorkerThread()
{
    if (!m_pWorkerThread)
        return;
    WorkerThread *thread = m_pWorkerThread;
    m_pWorkerThread = nullptr;
    thread->quit();
    thread->wait();
    delete thread;
}

void SyncWorker::postRequest(const QString &sBody, const QString &sReplyFile)
{
    m_pWorkerThread = new WorkerThread(this);
    m_pWorkerThread->setJobRequest(m_sUrl, sBody, sReplyFile, true);
    m_pWorkerThread->start();
}

QString SyncWorker::xmlEscape(const QString &sText)
{
    QString out;
    out.reserve(sText.size());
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
    return QStringLiteral("{\"records\":\"%1\",\"tracks\":\"%2\",\"delete\":\"%3\",\"error\":\"%4\"}")
        .arg(reader.m_nUploadCount)
        .arg(reader.m_nDownloadCount)
        .arg(reader.m_nDeleteCount)
        // Rides left on the device count as an error of the sync.
        .arg(m_bRidesIncomplete ? 1 : reader.m_nErrorCount);
}

// ---- job ends --------------------------------------------------------------

void SyncWorker::netFinish(bool bSuccess)
{
    deleteWorkerThread();
    logMessage(1, "[SyncWorker][netFinish][Entry] action:%d success:%d", m_nAction, bSuccess ? 1 : 0);

    switch (m_nAction) {
    case ActionListCheck:
        if (!bSuccess) {
            // The script of an earlier list is no work of this one.
            QFile::remove(scriptPath());
            emit emitStatus(SYNC_CHECKERROR, QString());
            return;
        }
        {
            // A reply that cannot be read is no sync list: the sync failed.
            const QString result = syncListResultText();
            if (result.isEmpty()) {
                logMessage(1, "[SyncWorker][netFinish] sync list unreadable");
                emit emitStatus(SYNC_CHECKERROR, QString());
                return;
            }
            emit emitStatus(SYNC_CHECKSUCCESS, result);
            return;
        }
    case ActionListProcess: {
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
        consumeScriptLine();
        m_sDownloadTarget.clear();
        if (readable && reply.m_sReturn == QLatin1String("SUCCESS:S0006")) {
            logMessage(1, "[SyncWorker][netFinish]SUCCESS:S0006");
            m_uploadCorrupt = true;
        }
        doSynclist(m_sRequestJson);
        return;
    }
    case ActionRecordCheck: {
        proccheckuploadfilexml reply;
        const bool answered = bSuccess && reply.open(m_sSyncReplyFile) &&
                              (reply.m_sReturnText == QLatin1String("exist") ||
                               reply.m_sReturnText == QLatin1String("not exist"));
        if (!answered) {
            // Not known whether the record is stored: nothing is deleted and
            // the sync ends as failed.
            logMessage(1, "[SyncWorker][netFinish] existence check failed");
            m_bCheckPassActive = false;
            emit emitStatus(SYNC_CHECKERROR, QString());
            return;
        }
        if (!m_bCheckPassActive)
            return;
        if (reply.m_bExist) {
            m_bKeptHistory = keptInSettings();
            if (m_skippedHashes.contains(m_sCheckHash)) {
                // Not uploaded by this sync: what the service holds may be
                // less than the ride.
                logMessage(1, "[SyncWorker][netFinish] ride not uploaded, kept");
            } else if (!m_bKeptHistory && !m_bRequestKept && !m_sCheckLocation.isEmpty()) {
                if (isSameRide(m_sCheckLocation, m_sCheckHash))
                    removeRideFiles(m_sCheckLocation);
                else
                    logMessage(1, "[SyncWorker][netFinish] ride changed since the check, kept");
            }
        }
        doSyncUpload();
        return;
    }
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
    default:
        return;
    }
}

void SyncWorker::slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[SyncWorker][slotProcFinish] action:%d exit:%d status:%d", m_nAction, nExitCode,
               int(exitStatus));
    deleteWorkerThread();
    if (m_nAction == ActionSegmentInstall || m_nAction == ActionKomootInstall ||
        m_nAction == ActionRouteyouInstall || m_nAction == ActionStravaRouteInstall)
        routeUnzipFinished(nExitCode);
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

bool SyncWorker::loadRecords()
{
    if (m_bRecordsLoaded)
        return m_bRecordsReadable;
    m_bRecordsLoaded = true;
    QFile file(Folders::join(m_sWorkFolder, WorkFiles::kRecordMeta));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logMessage(1, "[SyncWorker][loadRecords] RCF.txt not read");
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    const QString text = in.readAll();
    if (file.error() != QFileDevice::NoError) {
        logMessage(1, "[SyncWorker][loadRecords] RCF.txt not read whole");
        return false;
    }
    const QStringList objects = SyncJson::objectTexts(text);
    m_records.reserve(objects.size());
    static const QString hashKey = QStringLiteral("\"o_hash\":\"");
    for (const QString &object : objects) {
        Record record;
        record.text = object;
        // The hash text is found without parsing the object (a hash is hex
        // digits, written without escapes); the object is parsed when used.
        const int at = object.lastIndexOf(hashKey);
        const int end = at < 0 ? -1 : object.indexOf(QLatin1Char('"'), at + hashKey.size());
        if (end >= 0 && object.at(end - 1) != QLatin1Char('\\'))
            record.hash = object.mid(at + hashKey.size(), end - at - hashKey.size());
        else
            record.hash = parseJson(object).value(QStringLiteral("o_hash")).toString();
        if (!record.hash.isEmpty())
            m_recordIndex[record.hash].append(int(m_records.size()));
        m_records.append(record);
    }
    m_bRecordsReadable = true;
    return true;
}

const SyncWorker::Record &SyncWorker::recordAt(int index)
{
    Record &record = m_records[index];
    if (!record.parsed) {
        const QVariantMap values = parseJson(record.text);
        record.location = values.value(QStringLiteral("o_file_location")).toString();
        bool ok = false;
        record.size = values.value(QStringLiteral("o_filesize")).toString().toLongLong(&ok);
        if (!ok)
            record.size = -1;
        // The hash as the object holds it: the quick find must agree.
        if (values.value(QStringLiteral("o_hash")).toString() != record.hash)
            record.location.clear();
        record.parsed = true;
    }
    return record;
}

bool SyncWorker::readRide(const QString &sPath, qint64 listedSize, QByteArray *bytes)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray data;
    if (listedSize > 0)
        data.reserve(listedSize);
    char buffer[65536];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) {
            logMessage(1, "[SyncWorker][readRide] read failed after %lld bytes: %s", qlonglong(data.size()),
                       qPrintable(file.errorString()));
            return false;
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    // Fewer or more bytes than the check listed are not the ride it described.
    if (listedSize < 0 || data.size() != listedSize) {
        logMessage(1, "[SyncWorker][readRide] %lld bytes read, %lld listed", qlonglong(data.size()),
                   qlonglong(listedSize));
        return false;
    }
    *bytes = data;
    return true;
}

bool SyncWorker::uploadRecord(const QString &sSession, const QString &sUser, const QString &sHash)
{
    logMessage(1, "[SyncWoker][doSyncUpload][Entry]");
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->m_sSyncSession = sSession;
    ctrl->m_sPendingUser = sUser;

    // Whatever stops the request, the ride is not uploaded: it stays where it
    // is, is not deleted on the strength of this line, and the sync does not
    // end as done.
    auto skip = [this, &sHash](const char *why) {
        logMessage(1, "[SyncWorker][uploadRecord] not uploaded: %s", why);
        m_bUploadSkipped = true;
        m_skippedHashes.insert(sHash);
        return false;
    };
    if (!loadRecords())
        return skip("no record file");
    const auto it = sHash.isEmpty() ? m_recordIndex.constEnd() : m_recordIndex.constFind(sHash);
    if (it == m_recordIndex.constEnd())
        return skip("no record of that hash");
    const Record &record = recordAt(it->first());

    QByteArray bytes;
    if (!readRide(record.location, record.size, &bytes))
        return skip("ride not read whole");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = xmlEscape(decoder(bytes));

    const QString body =
        soapEnvelope(QStringLiteral("uploadRec"), {{QStringLiteral("SessionID"), xmlEscape(sSession)},
                                                   {QStringLiteral("CustomerEMail"), xmlEscape(sUser)},
                                                   {QStringLiteral("SHA512"), xmlEscape(sHash)},
                                                   {QStringLiteral("MetaType"), QStringLiteral("RCF")},
                                                   {QStringLiteral("MetaData"), xmlEscape(record.text)},
                                                   {QStringLiteral("TrackContent"), content}});
    postRequest(body, m_sSyncReplyFile);
    logMessage(1, "[SyncWorker][doSyncUpload][End]");
    return true;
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
    QFile file(staged);
    if (!file.open(QIODevice::ReadOnly))
        return fail("download not found");
    const QByteArray bytes = file.readAll();
    const bool read = file.error() == QFileDevice::NoError;
    file.close();
    if (!read)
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

bool SyncWorker::isSameRide(const QString &sLocation, const QString &sHash)
{
    QString hash;
    return !sHash.isEmpty() && PreSyncWorker::recordHash(sLocation, &hash) && hash == sHash;
}

void SyncWorker::failSync(const char *why)
{
    logMessage(1, "[SyncWorker][failSync] %s", why);
    emit emitStatus(SYNC_STOPPED, QString());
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
        } else {
            removeRideFiles(location);
        }
    }
    logMessage(1, "[SyncWorker][doDeleteSync][End]");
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

// ---- existence check pass --------------------------------------------------

bool SyncWorker::doSyncUpload()
{
    logMessage(1, "[SyncWoker][doSyncUpload][Entry]");
    m_nAction = ActionRecordCheck;
    if (!m_bCheckPassActive) {
        // The records of the pass, read once when it starts.
        QFile file(Folders::join(m_sWorkFolder, kTempRcf));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (m_bUploadSkipped)
                failSync("rides not uploaded");
            else
                emit emitStatus(SYNC_SUCCESS, QString());
            return false;
        }
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        m_checkRecords = SyncJson::objectTexts(in.readAll());
        file.close();
        m_bCheckPassActive = true;
        m_nCheckIndex = 1;
    }
    logMessage(1, "[SyncWorker][doSyncUpload][Entry] 0");
    const QStringList &objects = m_checkRecords;
    if (m_nCheckIndex > objects.size()) {
        m_bCheckPassActive = false;
        if (m_bUploadSkipped) {
            failSync("rides not uploaded");
            return false;
        }
        if (m_uploadCorrupt)
            emit emitStatus(SYNC_CORRUPT, QStringLiteral("true"));
        else
            emit emitStatus(SYNC_SUCCESS, QString());
        return false;
    }
    const QString record = objects.at(m_nCheckIndex - 1);
    const QVariantMap values = parseJson(record);
    m_sCheckLocation = values.value(QStringLiteral("o_file_location")).toString();
    m_sCheckHash = values.value(QStringLiteral("o_hash")).toString();
    ++m_nCheckIndex;
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    return checkRecExist(ctrl->m_sSyncSession, ctrl->m_sPendingUser, record);
}

bool SyncWorker::checkRecExist(const QString &sSession, const QString &sUser, const QString &sRecord)
{
    logMessage(1, "[SyncWoker][doSyncUpload][Entry]");
    const QString version = IniSettings().getString(QStringLiteral("AGENT"), QStringLiteral("version"));
    const QString body = soapEnvelope(QStringLiteral("checkRecExist"),
                                      {{QStringLiteral("SessionID"), xmlEscape(sSession)},
                                       {QStringLiteral("CustomerEMail"), xmlEscape(sUser)},
                                       {QStringLiteral("metaData_rcf"), xmlEscape(sRecord)},
                                       {QStringLiteral("clientVersion"), xmlEscape(version)}});
    postRequest(body, m_sSyncReplyFile);
    logMessage(1, "[SyncWorker][doSyncUpload][End]");
    return true;
}
