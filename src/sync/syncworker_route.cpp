// Route and segment packages of SyncWorker: link check, download and
// extraction for segments, Komoot, RouteYou and Strava routes.
#include "sync/syncworker.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "maps/packagecheck.h"
#include "net/json.h"
#include "net/workerthread.h"
#include "platform/archivetool.h"
#include "sync/prockomootxml.h"
#include "sync/procroutelinkxml.h"
#include "sync/procrouteyouxml.h"
#include "sync/procsegmentxml.h"
#include "sync/procstravaroutexml.h"
#include "sync/syncjson.h"

#include <QVariantMap>

namespace {

// One row per route service, so that a single set of functions can serve them all. The action
// stored in m_nAction leads back to the row through serviceOfAction(), and the row gives the
// operation to ask for, the log name, the reply codes to recognise and the status numbers to emit.
// The finish handlers receive no service of their own, so m_nAction must still hold the action of
// the job that ended.
struct RouteService
{
    const char *name;      // in the log: check<name>, download<name>, install<name>
    const char *operation; // SOAP operation of the link check
    // The three actions must not appear in another row: serviceOfAction() returns the first row
    // that matches.
    int checkAction;
    int downloadAction;
    int installAction;
    // Start of the service's block of status numbers. Added to it are 1 for a link, 2 for a failed
    // check, 5 for a failed extraction, 6 for a finished one, 9 for still preparing and 10 for the
    // second error. Komoot thus uses 211 to 220 and Routeyou starts at 231; a new base has to keep
    // such blocks apart.
    int base;
    const char *preparing;   // still-preparing result code
    const char *secondError; // the second known error code
};

// The order of the rows must match ServiceIndex, because routeReplyFile() and routeCheckFinished()
// recognise a service by the address of its row.
const RouteService kServices[] = {
    {"Segment", "getSegmentDwLink", SyncWorker::ActionSegmentCheck, SyncWorker::ActionSegmentDownload,
     SyncWorker::ActionSegmentInstall, 100, "ERROR:E1010", "ERROR:E1013"},
    {"Komoot", "getKomootDwLink", SyncWorker::ActionKomootCheck, SyncWorker::ActionKomootDownload,
     SyncWorker::ActionKomootInstall, 210, "ERROR:E6010", "ERROR:E6013"},
    {"Routeyou", "getRouteYouDwLink", SyncWorker::ActionRouteyouCheck, SyncWorker::ActionRouteyouDownload,
     SyncWorker::ActionRouteyouInstall, 230, "ERROR:E6010", "ERROR:E6013"},
    {"StravaRoute", "getStravaDwLink", SyncWorker::ActionStravaRouteCheck,
     SyncWorker::ActionStravaRouteDownload, SyncWorker::ActionStravaRouteInstall, 250, "ERROR:E6010",
     "ERROR:E6013"},
};

enum ServiceIndex
{
    Segment = 0,
    Komoot = 1,
    Routeyou = 2,
    StravaRoute = 3
};

// Returns a pointer into kServices, not to a copy, which is what makes the address comparisons
// valid. An action outside the table gives nullptr.
const RouteService *serviceOfAction(int action)
{
    for (const RouteService &service : kServices) {
        if (action == service.checkAction || action == service.downloadAction ||
            action == service.installAction)
            return &service;
    }
    return nullptr;
}

// A missing member gives an empty string, since value() then returns an invalid QVariant.
QString jsonText(const QVariantMap &members, const char *name)
{
    return members.value(QLatin1String(name)).toString();
}

} // namespace

// Holds exactly when serviceOfAction() finds a row. The start and finish functions for routes use
// that row without testing it, so they may be entered only with an action that passes here.
bool SyncWorker::isRouteAction(int action)
{
    return serviceOfAction(action) != nullptr;
}

// Builds the SOAP body from the JSON request. All five parameters are sent in this order even when
// a member is missing; its element is then empty. Values are escaped because they come from the
// request, while operation and the element names go in as they are and must already be valid XML
// names.
QString SyncWorker::routeLinkRequest(const QString &operation, const QString &sRequest) const
{
    const QVariantMap members = parseJson(sRequest);
    const QList<QPair<QString, QString>> params{
        {QStringLiteral("SessionID"), jsonText(members, "session")},
        {QStringLiteral("CustomerEMail"), jsonText(members, "user")},
        {QStringLiteral("UUID"), jsonText(members, "uuid")},
        {QStringLiteral("HardwareName"), jsonText(members, "hwname")},
        {QStringLiteral("SkuID"), jsonText(members, "sku")},
    };
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<soapenv:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                                 " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                                 " xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<soapenv:Header/><soapenv:Body><");
    xml += operation;
    // Only this operation declares a default namespace, the service address, which also applies to
    // the unprefixed parameter elements inside it. The other operations are sent without a
    // namespace.
    if (operation == QLatin1String("getStravaDwLink"))
        xml += QStringLiteral(" xmlns=\"") + xmlEscape(m_sUrl) + QLatin1Char('"');
    xml += QStringLiteral(" soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">");
    for (const auto &param : params) {
        xml += QLatin1Char('<') + param.first + QStringLiteral(" xsi:type=\"xsd:string\">");
        xml += xmlEscape(param.second);
        xml += QStringLiteral("</") + param.first + QLatin1Char('>');
    }
    xml += QStringLiteral("</") + operation + QStringLiteral("></soapenv:Body></soapenv:Envelope>");
    return xml;
}

// Used both when the request is posted and when the reply is read, so the two sides agree on the
// file as long as the action is unchanged.
QString SyncWorker::routeReplyFile(int action) const
{
    const RouteService *service = serviceOfAction(action);
    if (service == &kServices[Segment])
        return m_sSegmentReplyFile;
    if (service == &kServices[Komoot])
        return m_sKomootReplyFile;
    if (service == &kServices[Routeyou])
        return m_sRouteyouReplyFile;
    return m_sStravaRouteReplyFile;
}

void SyncWorker::startRouteCheck(int action, const QString &sRequest)
{
    const RouteService *service = serviceOfAction(action);
    logMessage(1, "[SyncWorker][check%s][Entry]", service->name);
    // Set before the request goes out, because routeCheckFinished() finds the service, and with it
    // the reply file, through m_nAction.
    m_nAction = action;
    const QString body = routeLinkRequest(QLatin1String(service->operation), sRequest);
    logMessage(1, "[SyncWorker][check%s] url:%s operation:%s", service->name, qPrintable(m_sUrl),
               service->operation);
    deleteWorkerThread();
    postRequest(body, routeReplyFile(action));
    logMessage(1, "[SyncWorker][check%s][End]", service->name);
}

// The download goes straight to sPackage. Its content is not looked at here; doUnzipUpdate()
// checks the package before extracting it.
void SyncWorker::startRouteDownload(int action, const QString &sUrl, const QString &sPackage)
{
    const RouteService *service = serviceOfAction(action);
    logMessage(1, "[SyncWorker][download%s][Entry]", service->name);
    m_nAction = action;
    deleteWorkerThread();
    m_pWorkerThread = new WorkerThread(this);
    m_pWorkerThread->setJobDownload(sUrl, sPackage, QString());
    m_pWorkerThread->start();
    logMessage(1, "[SyncWorker][download%s][End]", service->name);
}

void SyncWorker::startRouteInstall(int action, const QString &sPackage, const QString &sFolder)
{
    const RouteService *service = serviceOfAction(action);
    logMessage(1, "[SyncWorker][install%s][Entry]", service->name);
    // Must precede doUnzipUpdate(), which takes the failure status from m_nAction and can emit it
    // before this function returns.
    m_nAction = action;
    doUnzipUpdate(sPackage, sFolder);
    logMessage(1, "[SyncWorker][install%s][End]", service->name);
}

void SyncWorker::checkSegment(QString sRequest)
{
    startRouteCheck(ActionSegmentCheck, sRequest);
}

void SyncWorker::checkKomoot(QString sRequest)
{
    startRouteCheck(ActionKomootCheck, sRequest);
}

void SyncWorker::checkRouteyou(QString sRequest)
{
    startRouteCheck(ActionRouteyouCheck, sRequest);
}

void SyncWorker::checkStravaRoute(QString sRequest)
{
    startRouteCheck(ActionStravaRouteCheck, sRequest);
}

// The link found by a check is only emitted, not kept in the worker, so the caller has to pass the
// address in.
void SyncWorker::downloadSegment(QString sUrl, QString sPackage)
{
    startRouteDownload(ActionSegmentDownload, sUrl, sPackage);
}

void SyncWorker::downloadKomoot(QString sUrl, QString sPackage)
{
    startRouteDownload(ActionKomootDownload, sUrl, sPackage);
}

void SyncWorker::downloadRouteyou(QString sUrl, QString sPackage)
{
    startRouteDownload(ActionRouteyouDownload, sUrl, sPackage);
}

void SyncWorker::downloadStravaRoute(QString sUrl, QString sPackage)
{
    startRouteDownload(ActionStravaRouteDownload, sUrl, sPackage);
}

void SyncWorker::installSegment(QString sPackage, QString sFolder)
{
    startRouteInstall(ActionSegmentInstall, sPackage, sFolder);
}

void SyncWorker::installKomoot(QString sPackage, QString sFolder)
{
    startRouteInstall(ActionKomootInstall, sPackage, sFolder);
}

void SyncWorker::installRouteyou(QString sPackage, QString sFolder)
{
    startRouteInstall(ActionRouteyouInstall, sPackage, sFolder);
}

void SyncWorker::installStravaRoute(QString sPackage, QString sFolder)
{
    startRouteInstall(ActionStravaRouteInstall, sPackage, sFolder);
}

void SyncWorker::doUnzipUpdate(const QString &sPackage, const QString &sFolder)
{
    logMessage(1, "[SyncWorker][doUnzipUpdate][Entry]");
    const RouteService *service = serviceOfAction(m_nAction);
    // A Segment install fails with 100 + 5 = 105, the same status routeUnzipFinished() gives for a
    // non-zero exit code. An action without a row falls back to the general unzip error.
    const int failed = service ? service->base + 5 : int(PACKAGE_UNZIPERROR);
    if (!ArchiveTool::isAvailable()) {
        // The error text is stored before the status is emitted, so that a directly connected
        // receiver already finds it.
        VurAgentCtrlMgr::getInstance()->setLastError(QString::fromLatin1(ArchiveTool::kMissingError),
                                                     QStringLiteral("7z.exe/7za not exist"));
        logMessage(1, "[SyncWorker][doUnzipUpdate][End] archive tool missing");
        emit emitStatus(actionStatus(failed), QString());
        return;
    }
    // Nothing of a package that the tool cannot read, or whose names would
    // leave the device folder, is written.
    const PackageCheck::Result checked = PackageCheck::check(sPackage);
    if (!checked.ok) {
        logMessage(1, "[SyncWorker][doUnzipUpdate][End] package refused: %s", qPrintable(checked.reason));
        emit emitStatus(actionStatus(failed), QString());
        return;
    }
    // Reached only by an accepted package; a refused one leaves the previous worker thread as it
    // was.
    deleteWorkerThread();
    m_pWorkerThread = new WorkerThread(this);
    m_pWorkerThread->setJobUnzip(sPackage, sFolder);
    m_pWorkerThread->start();
    logMessage(1, "[SyncWorker][doUnzipUpdate][End]");
}

void SyncWorker::slotUnzipProcess(int) {}

// Turns the reply file of a link check into one status. A failed transfer is reported with a code
// common to all services, and the reply file is then not read.
void SyncWorker::routeCheckFinished(bool bSuccess)
{
    const RouteService *service = serviceOfAction(m_nAction);
    if (!bSuccess) {
        emit emitStatus(PACKAGE_INTERNETERROR, QString());
        return;
    }
    QString code;
    QString link;
    QString expired;
    QString progress;
    bool read = false;
    const QString replyFile = routeReplyFile(m_nAction);
    // The values are copied out because each reader lives only inside its own branch below. They
    // are copied even when open() fails, so the status for an unread reply carries whatever code
    // the reader held.
    auto readWith = [&](ProcRouteLinkXml &reader) {
        read = reader.open(replyFile);
        code = reader.m_sCode;
        link = reader.m_sLink;
        expired = reader.m_sExpiredDate;
        progress = reader.m_sProgress;
    };
    if (service == &kServices[Segment]) {
        ProcSegmentXml reader;
        readWith(reader);
    } else if (service == &kServices[Komoot]) {
        ProcKomootXml reader;
        readWith(reader);
    } else if (service == &kServices[Routeyou]) {
        ProcRouteyouXml reader;
        readWith(reader);
    } else {
        ProcStravaRouteXml reader;
        readWith(reader);
    }
    if (!read) {
        logMessage(1, "[SyncWorker][netFinish] %s no response xml", service->name);
        emit emitStatus(actionStatus(service->base + 2), code);
        return;
    }
    if (code == QLatin1String("SUCCESS:S0000")) {
        // The literals put no quotes around the values, so quoted() has to supply them. Joining
        // the parts leaves percent sequences in the link alone, where chained arg() calls could
        // take a "%2" in it for a placeholder.
        const QString result = QStringLiteral("{\"download\":") + SyncJson::quoted(link) +
                               QStringLiteral(",\"expired_date\":") + SyncJson::quoted(expired) +
                               QStringLiteral(",\"curProcess\":") + SyncJson::quoted(progress) +
                               QLatin1Char('}');
        emit emitStatus(actionStatus(service->base + 1), result);
    } else if (code == QLatin1String(service->secondError)) {
        emit emitStatus(actionStatus(service->base + 10), code);
    } else if (code == QLatin1String(service->preparing)) {
        emit emitStatus(actionStatus(service->base + 9), code);
    } else {
        // Any other code ends here, an empty one included, with the same status as an unreadable
        // reply; the code itself goes along as the text.
        emit emitStatus(actionStatus(service->base + 2), code);
    }
}

void SyncWorker::routeUnzipFinished(int nExitCode)
{
    logMessage(1, "[SyncWorker][slotProcFinish][Entry]");
    const RouteService *service = serviceOfAction(m_nAction);
    logMessage(1, "[SyncWorker][slotProcFinish][End]");
    // Only exit code 0 counts as extracted: StravaRoute then reports 256, and 255 for anything
    // else.
    if (nExitCode != 0)
        emit emitStatus(actionStatus(service->base + 5), QString());
    else
        emit emitStatus(actionStatus(service->base + 6), QStringLiteral("s"));
}
