// Map update worker: the requests to the map services and their replies.

#include "update/mapfreeupdateworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "maps/proccountryxml.h"
#include "net/json.h"
#include "net/workerthread.h"
#include "update/mapfreeupdateworker_p.h"
#include "update/procavailableaddmapxml.h"
#include "update/procmaphistoryxml.h"
#include "update/procmaplanguagexml.h"
#include "update/procmapxml.h"
#include "update/procquerymapcreditxml.h"

using namespace MapFreeUpdate;

// ---- requests ------------------------------------------------------------------

QString MapFreeUpdateWorker::buildRequestDocument(const QString &sType,
                                                  const QList<QPair<QString, QString>> &params)
{
    // Puts the document together as text: the type always comes first, then the pairs in the order
    // of the list.
    QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><VurMoreUpdate><request>");
    // Names and values are both escaped, because a quote or an ampersand in one of them would
    // break the attribute it stands in.
    const auto param = [&doc](const QString &name, const QString &value) {
        doc += QStringLiteral("<param name=\"") + ScriptLines::xmlEscaped(name) +
               QStringLiteral("\" value=\"") + ScriptLines::xmlEscaped(value) + QStringLiteral("\"/>");
    };
    param(QStringLiteral("type"), sType);
    for (const auto &pair : params)
        param(pair.first, pair.second);
    doc += QStringLiteral("</request></VurMoreUpdate>");
    return doc;
}

// Overwrites all the device fields at once; a key missing from the request leaves its field empty
// and not at its former value. The history and credit steps send no fields of their own request
// but reuse these, so this has to run before them.
void MapFreeUpdateWorker::readDeviceRequest(const QString &sRequest)
{
    const QVariantMap request = parseJson(sRequest);
    const auto value = [&request](const char *key) {
        return request.value(QString::fromLatin1(key)).toString();
    };
    m_sModel = value("model");
    m_sSku = value("sku");
    m_sUuid = value("uuid");
    m_sBmVersion = value("bm");
    m_sTaVersion = value("ta");
    m_sOsmVersion = value("osm");
    m_sCountryVersion = value("country");
    m_sIgnVersion = value("ign");
}

// Returns once the thread is started; the matching proc method reads the reply file later. Only
// one job exists at a time, as the previous thread object is deleted first.
void MapFreeUpdateWorker::sendRequest(int nType, const QString &sUrl, const QString &sBody,
                                      const QString &sReplyFile)
{
    // Set before the thread starts, so that it already names this request when its reply comes in.
    m_nType = nType;
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setJobRequest(sUrl, sBody, sReplyFile, false);
    m_pThread->start(QThread::InheritPriority);
}

namespace {
// The three parameters that each device query sends, in one fixed order.
QList<QPair<QString, QString>> deviceParams(const QString &model, const QString &sku, const QString &uuid)
{
    return {{QStringLiteral("model"), model}, {QStringLiteral("sku"), sku}, {QStringLiteral("UUID"), uuid}};
}
} // namespace

void MapFreeUpdateWorker::checkMapFreeUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][checkMapFreeUpdate]");
    // Kept beyond this call, in addition to the fields that doCheckMapFreeUpdate takes out of the
    // request.
    m_sRequest = sRequest;
    doCheckMapFreeUpdate(sRequest);
}

void MapFreeUpdateWorker::queryAddMapUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][queryAddMapUpdate]");
    m_sRequest = sRequest;
    doQueryAddMap(sRequest);
}

void MapFreeUpdateWorker::chkBuyMapAvailData(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][chkBuyMapAvailData]");
    m_sRequest = sRequest;
    doChkBuyMapAvailData(sRequest);
}

void MapFreeUpdateWorker::checkQueryMapCredit(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][checkQueryMapCredit]");
    m_sRequest = sRequest;
    doQueryCreditHistoryMapUpdate(sRequest);
}

// Its reply goes to the same file as that of doCheckMapHistoryUpdate and
// doQueryCreditHistoryMapUpdate, so procFreeMap must have read it before one of those is sent.
void MapFreeUpdateWorker::doCheckMapFreeUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doCheckMapFreeUpdate][Entry]");
    readDeviceRequest(sRequest);
    sendRequest(
        CHECKMAP, m_sMapUpdateUrl,
        buildRequestDocument(QStringLiteral("VurMoreDeviceMapData"), deviceParams(m_sModel, m_sSku, m_sUuid)),
        m_sMapReplyFile);
}

// Ignores its parameter and sends the model, SKU and UUID left by the last readDeviceRequest, so
// it belongs after doCheckMapFreeUpdate.
void MapFreeUpdateWorker::doCheckMapHistoryUpdate(QString sRequest)
{
    Q_UNUSED(sRequest);
    logMessage(1, "[MapFreeUpdateWorker][doCheckMapHistoryUpdate][Entry]");
    sendRequest(CHECKMAPHISTORY, m_sMapUpdateUrl,
                buildRequestDocument(QStringLiteral("VurMoreDeviceDownloadHistory"),
                                     deviceParams(m_sModel, m_sSku, m_sUuid)),
                m_sMapReplyFile);
}

// Asks for the same document type as doCheckMapFreeUpdate; the request type and the reply file
// keep the two apart.
void MapFreeUpdateWorker::doQueryAddMap(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doQueryAddMap][Entry]");
    readDeviceRequest(sRequest);
    const QString doc =
        buildRequestDocument(QStringLiteral("VurMoreDeviceMapData"), deviceParams(m_sModel, m_sSku, m_sUuid));
    sendRequest(QUERYADDMAP, m_sMapUpdateUrl, doc, m_sAddMapReplyFile);
}

// Relies on the device fields read by doQueryAddMap and overwrites its reply file, so procAddMap
// has to come first.
void MapFreeUpdateWorker::doQueryAddMapHistoryUpdate(QString sRequest)
{
    Q_UNUSED(sRequest);
    logMessage(1, "[MapFreeUpdateWorker][doQueryAddMapHistoryUpdate][Entry]");
    const QString doc = buildRequestDocument(QStringLiteral("VurMoreDeviceDownloadHistory"),
                                             deviceParams(m_sModel, m_sSku, m_sUuid));
    sendRequest(QUERYADDMAPHISTORY, m_sMapUpdateUrl, doc, m_sAddMapReplyFile);
}

void MapFreeUpdateWorker::doChkBuyMapAvailData(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doChkBuyMapAvailData][Entry]");
    readDeviceRequest(sRequest);
    sendRequest(GETESHOPURL, m_sMapUpdateUrl,
                buildRequestDocument(QStringLiteral("VurMoreAvailableAdditionData"),
                                     deviceParams(m_sModel, m_sSku, m_sUuid)),
                m_sEshopReplyFile);
}

// The document equals that of doCheckMapHistoryUpdate, but this one reads the request itself,
// because checkQueryMapCredit calls it with no earlier step to fill the device fields.
void MapFreeUpdateWorker::doQueryCreditHistoryMapUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doQueryCreditHistoryMapUpdate][Entry]");
    readDeviceRequest(sRequest);
    const QString doc = buildRequestDocument(QStringLiteral("VurMoreDeviceDownloadHistory"),
                                             deviceParams(m_sModel, m_sSku, m_sUuid));
    sendRequest(QUERYCREDITHISTORY, m_sMapUpdateUrl, doc, m_sMapReplyFile);
}

// Needs the map script and the UUID from earlier steps; the parameter is not used.
void MapFreeUpdateWorker::doQueryMapCredit(QString sRequest)
{
    Q_UNUSED(sRequest);
    logMessage(1, "[MapFreeUpdateWorker][doQueryMapCredit][Entry]");
    QString notes;
    // There is no break, so the last "history" line whose notes contain "TA" wins. Without such a
    // line the query goes out with empty notes.
    for (const QString &line : ScriptLines::read(mapScript())) {
        const QStringList fields = ScriptLines::fields(line);
        if (ScriptLines::field(fields, 1) == QLatin1String("history") &&
            ScriptLines::field(fields, 5).contains(QLatin1String("TA")))
            notes = ScriptLines::field(fields, 5);
    }
    const QString doc =
        buildRequestDocument(QStringLiteral("VurMoreMapCreditQuery"),
                             {{QStringLiteral("Notes"), notes}, {QStringLiteral("UUID"), m_sUuid}});
    // Goes to the shop address, unlike the device queries, which go to the map update address.
    sendRequest(QUERYMAPCREDIT, m_sEshopUrl, doc, m_sCreditReplyFile);
}

// Sends only the language code, so it works without a device request having been read.
void MapFreeUpdateWorker::GetCountryString(QString langCode)
{
    logMessage(1, "[MapFreeUpdateThread][GetCountryString]");
    sendRequest(GETMAPLANGUAGE, m_sLanguageUrl,
                buildRequestDocument(QStringLiteral("VurMoreAgentLanguage"),
                                     {{QStringLiteral("langCode"), langCode}}),
                m_sLanguageReplyFile);
}

// A download and not a request, so it bypasses sendRequest and repeats its steps: set the type,
// replace the thread, start it.
void MapFreeUpdateWorker::GetCountryGroup()
{
    logMessage(1, "[GetCountryGroup][GetCountryGroup]");
    m_nType = GETCOUNTRYGROUP;
    // Drops the package name of an earlier job, so that it is not taken for the file fetched here.
    m_sFileName.clear();
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setJobDownload(m_sCountryXmlUrl, tempPath(WorkFiles::kCountryXml), QString());
    m_pThread->start(QThread::InheritPriority);
}

// ---- replies ---------------------------------------------------------------------

bool MapFreeUpdateWorker::procFreeMap()
{
    ProcMapXml reader;
    return reader.open(m_sMapReplyFile);
}

// Reads the same file as procFreeMap, so it is valid only after the reply of a history request has
// replaced the map reply.
bool MapFreeUpdateWorker::procHistoryMap()
{
    ProcMapHistoryXml reader;
    return reader.open(m_sMapReplyFile);
}

// Uses the reader class of procFreeMap through its openAddMap entry, on the reply file of the
// added maps.
bool MapFreeUpdateWorker::procAddMap()
{
    ProcMapXml reader;
    return reader.openAddMap(m_sAddMapReplyFile);
}

bool MapFreeUpdateWorker::procAddMapHistory()
{
    ProcMapHistoryXml reader;
    return reader.openAddMap(m_sAddMapReplyFile);
}

bool MapFreeUpdateWorker::procQueryMapCredit()
{
    ProcQueryMapCreditXml reader;
    return reader.open(m_sCreditReplyFile);
}

// Belongs to doChkBuyMapAvailData, whose reply has a file of its own and is not overwritten by the
// map queries.
bool MapFreeUpdateWorker::procAvailableAddMap()
{
    ProcAvailableAddMapXml reader;
    return reader.open(m_sEshopReplyFile);
}

bool MapFreeUpdateWorker::procMapLanguage()
{
    ProcMapLanguageXml reader;
    const bool ok = reader.open(m_sLanguageReplyFile);
    // The controller reloads its country names only after a reply that could be read; a bad reply
    // triggers no reload.
    if (ok)
        VurAgentCtrlMgr::getInstance()->LoadCountryLangScript();
    return ok;
}

// The reader gets no file name here, unlike those of the other replies. It belongs after
// GetCountryGroup, which downloads the country XML into the temp folder.
bool MapFreeUpdateWorker::procCountryGroup()
{
    ProcCountryXml reader;
    return reader.generateCountryScript();
}
