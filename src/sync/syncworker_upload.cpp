// The upload phase of SyncWorker: uploading a record and the existence
// check pass that ends every list processing.
#include "sync/syncworker.h"
#include "sync/syncworker_shared.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "net/json.h"
#include "sync/proccheckuploadfilexml.h"
#include "sync/syncjson.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

using SyncWorkerFiles::keptInSettings;

namespace {

const QString kTempRcf = QStringLiteral("TempRCF.txt");
// Digests of the ride files the service took whole, one a line, kept across
// runs: a ride is deleted on the service's word only when it is one of them.
const QString kUploadedRides = QStringLiteral("UploadedRides.txt");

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

} // namespace

bool SyncWorker::readRide(const QString &sPath, qint64 listedSize, QByteArray *bytes)
{
    QByteArray data;
    if (!FileRead::readWhole(sPath, &data))
        return false;
    // Fewer or more bytes than the check listed are not the ride it described.
    if (listedSize < 0 || data.size() != listedSize) {
        logMessage(1, "[SyncWorker][readRide] %lld bytes read, %lld listed", qlonglong(data.size()),
                   qlonglong(listedSize));
        return false;
    }
    *bytes = data;
    return true;
}

QString SyncWorker::rideDigest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha512).toHex());
}

bool SyncWorker::loadUploadedRides()
{
    if (m_bUploadedLoaded)
        return true;
    QByteArray text;
    const QString path = Folders::join(Folders::dataFolder(), kUploadedRides);
    if (QFile::exists(path) && !FileRead::readWhole(path, &text)) {
        logMessage(1, "[SyncWorker][loadUploadedRides] not read whole");
        return false;
    }
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty())
            m_uploadedRides.insert(QString::fromLatin1(line));
    }
    m_bUploadedLoaded = true;
    return true;
}

void SyncWorker::rememberUpload(const QString &sDigest)
{
    if (sDigest.isEmpty() || !loadUploadedRides() || m_uploadedRides.contains(sDigest))
        return;
    m_uploadedRides.insert(sDigest);
    QStringList lines(m_uploadedRides.cbegin(), m_uploadedRides.cend());
    lines.sort();
    QString error;
    if (!FileWrite::writeWhole(Folders::join(Folders::dataFolder(), kUploadedRides),
                               (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1(), &error))
        logMessage(1, "[SyncWorker][rememberUpload] not written: %s", qPrintable(error));
}

bool SyncWorker::uploadedWhole(const QString &sLocation)
{
    QByteArray bytes;
    return loadUploadedRides() && FileRead::readWhole(sLocation, &bytes) &&
           m_uploadedRides.contains(rideDigest(bytes));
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
    // Rides that share a hash (a ride and a longer copy of it) are each
    // uploaded as themselves: the n-th line of a hash takes its n-th record.
    const int ordinal = m_uploadLinesOfHash[sHash]++;
    if (ordinal >= it->size())
        return skip("more upload lines than records of that hash");
    const Record &record = recordAt(it->at(ordinal));

    QByteArray bytes;
    if (!readRide(record.location, record.size, &bytes))
        return skip("ride not read whole");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = xmlEscape(decoder(bytes));
    m_sUploadDigest = rideDigest(bytes);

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

// ---- existence check pass --------------------------------------------------

bool SyncWorker::doSyncUpload()
{
    logMessage(1, "[SyncWoker][doSyncUpload][Entry]");
    m_nAction = ActionRecordCheck;
    if (!m_bCheckPassActive) {
        // The records of the pass, read once when it starts.
        const QString path = Folders::join(m_sWorkFolder, kTempRcf);
        if (!QFile::exists(path)) {
            if (m_bUploadSkipped)
                failSync("rides not uploaded");
            else
                emit emitStatus(SYNC_SUCCESS, QString());
            return false;
        }
        // A list read in part would leave the rides of the rest unchecked
        // while the sync ends as done.
        QByteArray bytes;
        if (!FileRead::readWhole(path, &bytes)) {
            failSync("record list not read");
            return false;
        }
        m_checkRecords = SyncJson::objectTexts(QString::fromUtf8(bytes));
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

void SyncWorker::recordCheckFinished(bool bSuccess)
{
    proccheckuploadfilexml reply;
    const bool answered =
        bSuccess && reply.open(m_sSyncReplyFile) &&
        (reply.m_sReturnText == QLatin1String("exist") || reply.m_sReturnText == QLatin1String("not exist"));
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
            removeStoredRide();
        }
    }
    doSyncUpload();
}

void SyncWorker::removeStoredRide()
{
    // The service knows a record by the hash of the ride's beginning only. A
    // ride on the device goes only when its bytes were uploaded whole; the
    // copies a ZartoMkA's rides left in the work folder go when they still
    // are the recorded ride.
    if (Folders::join(m_sWorkFolder, QFileInfo(m_sCheckLocation).fileName()) == m_sCheckLocation) {
        if (isSameRide(m_sCheckLocation, m_sCheckHash))
            removeRideFiles(m_sCheckLocation);
        return;
    }
    if (uploadedWhole(m_sCheckLocation)) {
        removeRideFiles(m_sCheckLocation);
        return;
    }
    if (QFileInfo::exists(m_sCheckLocation)) {
        logMessage(1, "[SyncWorker][removeStoredRide] ride not uploaded whole, kept");
        m_bUploadSkipped = true;
    }
}
