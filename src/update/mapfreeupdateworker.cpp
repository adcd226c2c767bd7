// The map update worker: construction and the dispatch of each step's end.
// The steps themselves: mapfreeupdateworker_queries.cpp (requests and
// replies), _script.cpp (map script generation), _download.cpp (download
// loop), _install.cpp (install run).

#include "update/mapfreeupdateworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "net/workerthread.h"
#include "update/mapfreeupdateworker_p.h"

#include <QFile>

using namespace MapFreeUpdate;

namespace {

QString builtIn(const char *host, const char *path)
{
    return QStringLiteral("https://%1%2").arg(QLatin1String(host), QLatin1String(path));
}

// An entry that is present but empty counts as not set and yields the fallback.
QString setting(const char *key, const QString &fallback)
{
    const QString value = IniSettings().getString(QStringLiteral("URL"), QString::fromLatin1(key));
    return value.isEmpty() ? fallback : value;
}

// Serves the log line of netFinish only. Null means that the step ends without one, as for
// QUERYCREDITHISTORY and GETCOUNTRYGROUP.
const char *typeName(int type)
{
    switch (type) {
    case MapFreeUpdateWorker::CHECKMAP:
        return "CHECKMAP";
    case MapFreeUpdateWorker::CHECKMAPHISTORY:
        return "CHECKMAPHISTORY";
    case MapFreeUpdateWorker::DOWNLOADMAP:
        return "DOWNLOADMAP";
    case MapFreeUpdateWorker::QUERYMAPCREDIT:
        return "QUERYMAPCREDIT";
    case MapFreeUpdateWorker::QUERYADDMAP:
        return "QUERYADDMAP";
    case MapFreeUpdateWorker::QUERYADDMAPHISTORY:
        return "QUERYADDMAPHISTORY";
    case MapFreeUpdateWorker::GETESHOPURL:
        return "GETESHOPURL";
    case MapFreeUpdateWorker::GETMAPLANGUAGE:
        return "GETMAPLANGUAGE";
    default:
        return nullptr;
    }
}

} // namespace

MapFreeUpdateWorker::MapFreeUpdateWorker(bool bAutoCheck, QObject *parent)
    : QObject(parent), m_bAutoCheck(bAutoCheck)
{
    logMessage(1, "[MapFreeUpdateThread][MapFreeUpdateThread][Entry]");
    m_sMapReplyFile = tempPath(QStringLiteral("mapfreework.xml"));
    m_sEshopReplyFile = tempPath(QStringLiteral("eshopurlwork.xml"));
    m_sCreditReplyFile = tempPath(QStringLiteral("querymapcreditwork.xml"));
    m_sAddMapReplyFile = tempPath(QStringLiteral("queryaddmapwork.xml"));
    m_sLanguageReplyFile = tempPath(QStringLiteral("maplanguagework.xml"));
    m_sMapUpdateUrl =
        setting("MapUpdate", builtIn("update.zarto.example", "/KelpaAgentMapUpdate/VurmoreMapUpdate.action"));
    m_sEshopUrl = setting("Eshop", builtIn("update.zarto.example", "/KelpaAgentMapUpdate/Eshop.action"));
    m_sLanguageUrl =
        setting("MapLanguage", builtIn("update.zarto.example", "/KelpaAgentMapUpdate/VurmoreUtility.action"));
    m_sCountryXmlUrl = setting("CountryXml", builtIn("download.zarto.example",
                                                     "/VurZarto/AP/Docs/CountriesSource/country_global.xml"));
    setObjectName(QStringLiteral("MapFreeUpdateWorker"));
    // The record holds the verified lines of a download loop, and doDownloadUpdate writes it over
    // the map script when the loop ends. Removing it here keeps lines of an earlier run out of the
    // new one. Constructing a worker for a mere query removes it too, so none may be created while
    // another worker's loop is running.
    const QString downloaded = tempPath(WorkFiles::kMapDownloadScript);
    if (QFile::exists(downloaded))
        QFile::remove(downloaded);
    logMessage(1, "[MapFreeUpdateThread][MapFreeUpdateThread][End]");
}

MapFreeUpdateWorker::~MapFreeUpdateWorker()
{
    logMessage(1, "[MapFreeUpdateThread][~MapFreeUpdateThread][Entry]");
    delete m_pThread;
    m_pThread = nullptr;
    logMessage(1, "[MapFreeUpdateThread][~MapFreeUpdateThread][End]");
}

// Works as a small state machine: m_nType names the request that has just ended, and its case
// either emits the closing status or starts the follow-up request from the kept m_sRequest. A map
// check thus runs CHECKMAP, then CHECKMAPHISTORY; a credit query runs QUERYCREDITHISTORY, then the
// credit request.
void MapFreeUpdateWorker::netFinish(bool bSuccess)
{
    if (const char *name = typeName(m_nType))
        logMessage(1, "[MapFreeUpdateWorker][netFinish][%s]", name);
    QByteArray md5;
    // The digest lives in the thread object, so it is taken before the delete below. It stays
    // empty for the other request types.
    if (m_pThread && m_nType == DOWNLOADMAP)
        md5 = m_pThread->downloadMd5();
    // The thread goes before the dispatch because the cases may start a next step, which puts its
    // own thread into m_pThread.
    delete m_pThread;
    m_pThread = nullptr;
    // A failed country group request goes on to its case below, which has a default script to fall
    // back on. Other failures end the operation here.
    if (!bSuccess && m_nType != GETCOUNTRYGROUP) {
        // The download loop has lines to put back into the map script first; endDownloadLoopFailed
        // does that and then emits the same status itself.
        if (m_nType == DOWNLOADMAP)
            endDownloadLoopFailed();
        else
            emit emitStatus(MAP_INTERNETERROR, QStringLiteral("true"));
        return;
    }
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    switch (m_nType) {
    case CHECKMAP:
        // Success emits nothing yet: the check is reported once, after the history reply has been
        // handled.
        if (procFreeMap())
            doCheckMapHistoryUpdate(m_sRequest);
        else
            emit emitStatus(MAP_CHECKERROR, QStringLiteral("proc map error"));
        break;
    case CHECKMAPHISTORY:
        // The order matters and the chain stops at the first failure: the script is generated
        // after the history reply is read, and appended to the list after it is generated.
        if (procHistoryMap() && GenerateMapScript(false) && appendMapToMapList())
            emit emitStatus(MAP_CHECKSUCCESS,
                            m_bAutoCheck ? QStringLiteral("AutoCheck") : QStringLiteral("success"));
        else
            emit emitStatus(MAP_CHECKERROR, QStringLiteral("proc history map error"));
        break;
    case DOWNLOADMAP:
        endOfDownload(md5);
        break;
    case QUERYMAPCREDIT:
        if (procQueryMapCredit()) {
            ctrl->GenerateCreditExpiredDay();
            emit emitStatus(MAP_CREDIT_SUCCESS, QString());
        } else {
            emit emitStatus(MAP_CREDIT_ERROR, QString());
        }
        break;
    case QUERYADDMAP:
        // The return value is not used; hasAddMapResult decides. The history is asked only when
        // the first reply brought no result, and its end is reported with the same status whatever
        // it contained.
        procAddMap();
        if (hasAddMapResult())
            emit emitStatus(MAP_QUERYADDMAP, QString());
        else
            doQueryAddMapHistoryUpdate(m_sRequest);
        break;
    case QUERYADDMAPHISTORY:
        procAddMapHistory();
        emit emitStatus(MAP_QUERYADDMAP, QString());
        break;
    case GETESHOPURL:
        if (procAvailableAddMap()) {
            ctrl->GenerateEShopURL();
            emit emitStatus(MAP_ESHOPURL_SUCCESS, QString());
        } else {
            emit emitStatus(MAP_ESHOPURL_ERROR, QString());
        }
        break;
    case GETMAPLANGUAGE:
        procMapLanguage();
        emit emitStatus(MAP_DOWNLOADCOUNTRYLANG, QString());
        break;
    case QUERYCREDITHISTORY:
        if (procHistoryMap())
            doQueryMapCredit(m_sRequest);
        else
            // The map page waits for one of the credit results.
            emit emitStatus(MAP_CREDIT_ERROR, QString());
        break;
    case GETCOUNTRYGROUP:
        // GetCountryString runs in both cases, after either the received groups or the default
        // ones are in place.
        if (!procCountryGroup())
            writeDefaultCountryScript();
        GetCountryString(ctrl->m_sLangCode);
        break;
    default:
        break;
    }
}
