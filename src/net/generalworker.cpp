/*
 * Turns JSON requests into SOAP calls, sends them one at a time and translates each reply into a
 * status with a result text. A request slot passes through accept and enqueue; startNext takes the
 * oldest request, and post builds the envelope and marks the worker busy. When the transport
 * reports its finish, slotNetFinish runs the reader for the pending operation, or reports the
 * service as unreached, and then schedules the next request. The exchanges share one reply file,
 * so a reply must be read before the next request goes out.
 */
#include "net/generalworker.h"

#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "net/json.h"
#include "net/netinterface.h"
#include "net/proccheckdevregxml.h"
#include "net/procderegdevxml.h"
#include "net/procgetcustomsettingxml.h"
#include "net/procloginxml.h"
#include "net/procregdevxml.h"
#include "net/procsetcustomsettingxml.h"

#include <QFile>
#include <QMetaObject>

namespace {

const char *const kServicePath = "/wifisync/agent_v1/SyncService.php";
constexpr int kTimeOutMs = 60000;

// These names become the SOAP element of the request, so they have to match the service's
// operations exactly. post returns on an unknown code before the empty name could be sent.
const char *operationName(int operation)
{
    switch (operation) {
    case GeneralWorker::OpLogin:
        return "login";
    case GeneralWorker::OpCheckRegDev:
        return "checkDeviceReg";
    case GeneralWorker::OpRegDev:
        return "registerDevice";
    case GeneralWorker::OpDeRegDev:
        return "deregisterDevice";
    case GeneralWorker::OpSetCustomSetting:
        return "setCustomerSetting";
    case GeneralWorker::OpGetCustomSetting:
        return "getCustomerSetting";
    default:
        return "";
    }
}

// A result code the service uses for a refusal.
bool isErrorCode(const QString &text)
{
    // Only the prefix counts: "ERROR:E0099" is a refusal even though no reader knows it, while
    // "SUCCESS:S0004" and an empty text are not.
    return text.startsWith(QLatin1String("ERROR:"));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

GeneralWorker::GeneralWorker(VurAgentCtrlMgr *pCtrl, QObject *parent) : QObject(parent), m_pCtrl(pCtrl)
{
    logMessage(1, "[GeneralWorker][GeneralWorker][Entry]");
    // Without a controller the first brand is assumed. The address is read once, so a later change
    // of the settings does not reach this worker.
    m_sServiceAddress = readServiceAddress(pCtrl ? pCtrl->isSecondBrand() : false);
    m_sReplyFile = WorkFiles::tempFile(WorkFiles::kGeneralReply);
    m_pNet = new NetInterface(this, m_sReplyFile, kTimeOutMs);
    connect(m_pNet, &NetInterface::emitRequestFinish, this, &GeneralWorker::slotNetFinish);
    logMessage(1, "[GeneralWorker][GeneralWorker][End]");
}

GeneralWorker::~GeneralWorker()
{
    logMessage(1, "[GeneralWorker][~GeneralWorker]");
    if (m_pNet) {
        // deleteLater only schedules the deletion, so the disconnect comes first to keep a late
        // finish from reaching the slot of a worker that is going away.
        disconnect(m_pNet, nullptr, this, nullptr);
        m_pNet->deleteLater();
    }
}

QString GeneralWorker::brandSiteBase(bool bSecondBrand)
{
    const QString base = IniSettings().getString(
        QStringLiteral("URL"), bSecondBrand ? QStringLiteral("OrbistanZarto") : QStringLiteral("VurShare"));
    return base.isEmpty() ? VurAgentCtrlMgr::builtInSiteBase(bSecondBrand) : base;
}

QString GeneralWorker::readServiceAddress(bool bSecondBrand)
{
    // A value set here is the complete address and gets no path added. Only the brand's site base
    // is extended, and kServicePath brings its own leading slash.
    const QString address = IniSettings().getString(QStringLiteral("URL"), QStringLiteral("WebApi"));
    if (!address.isEmpty())
        return address;
    return brandSiteBase(bSecondBrand) + QLatin1String(kServicePath);
}

QString GeneralWorker::buildEnvelope(const QString &operation, const QList<QPair<QString, QString>> &params)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<soapenv:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                                 " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                                 " xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<soapenv:Header/><soapenv:Body>");
    xml += QStringLiteral("<%1 soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">")
               .arg(operation);
    // Name and value go into one arg call on purpose: a value may itself contain "%1", which a
    // second, chained arg would replace. Values are escaped, but names are inserted as they are
    // and must be valid XML names.
    for (const auto &param : params)
        xml += QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>")
                   .arg(param.first, param.second.toHtmlEscaped());
    xml += QStringLiteral("</%1></soapenv:Body></soapenv:Envelope>").arg(operation);
    return xml;
}

void GeneralWorker::slotLogin(QString sRequest)
{
    accept("slotLogin", OpLogin, sRequest);
}

void GeneralWorker::slotCheckRegDev(QString sRequest)
{
    accept("slotCheckRegDev", OpCheckRegDev, sRequest);
}

void GeneralWorker::slotRegDev(QString sRequest)
{
    accept("slotRegDev", OpRegDev, sRequest);
}

void GeneralWorker::slotDeRegDev(QString sRequest)
{
    accept("slotDeRegDev", OpDeRegDev, sRequest);
}

void GeneralWorker::slotSetCustomSetting(QString sRequest)
{
    accept("slotSetCustomSetting", OpSetCustomSetting, sRequest);
}

void GeneralWorker::slotGetCustomSetting(QString sRequest)
{
    accept("slotGetCustomSetting", OpGetCustomSetting, sRequest);
}

// A request slot's one step: queue the operation, between the slot's log lines.
void GeneralWorker::accept(const char *slotName, int operation, const QString &sRequest)
{
    logMessage(1, "[GeneralWorker][%s][Entry]", slotName);
    enqueue(operation, sRequest);
    logMessage(1, "[GeneralWorker][%s][End]", slotName);
}

void GeneralWorker::enqueue(int operation, const QString &sRequest)
{
    // One transport and one reply file: a request that comes while another is
    // pending waits for its turn, so no reply is read for the wrong operation.
    m_queue.append(qMakePair(operation, sRequest));
    // Between a finish and the queued startNext, m_bBusy is already false. m_bStartScheduled
    // covers that gap, so a new request joins the queue instead of starting the next exchange
    // early.
    if (m_bBusy || m_bStartScheduled) {
        logMessage(1, "[GeneralWorker][enqueue] %s waits, %d queued", operationName(operation),
                   int(m_queue.size()));
        return;
    }
    startNext();
}

void GeneralWorker::startNext()
{
    // Cleared before the test, so that a call that finds nothing to do still leaves enqueue free
    // to start the next request itself.
    m_bStartScheduled = false;
    if (m_bBusy || m_queue.isEmpty())
        return;
    const QPair<int, QString> next = m_queue.takeFirst();
    post(next.first, next.second);
}

void GeneralWorker::post(int operation, const QString &sRequest)
{
    logMessage(1, "[GeneralWorker][post][Entry] %s", operationName(operation));
    // A broken request gives an empty map and a missing member an empty text. The request is sent
    // all the same, with empty parameters.
    const QVariantMap request = parseJson(sRequest);
    const auto text = [&request](const char *key) { return request.value(QLatin1String(key)).toString(); };
    const QString session = text("session");
    const QString user = text("user");

    QList<QPair<QString, QString>> params;
    switch (operation) {
    case OpLogin:
        params = {{QStringLiteral("CustomerEMail"), user},
                  {QStringLiteral("Password"), text("password")},
                  {QStringLiteral("clientVersion"),
                   IniSettings().getString(QStringLiteral("AGENT"), QStringLiteral("version"))},
                  {QStringLiteral("clientType"), QStringLiteral("ZartoAgent")}};
        break;
    // The check and the deregistration take the same parameters; only the operation name tells
    // them apart.
    case OpCheckRegDev:
    case OpDeRegDev:
        params = {{QStringLiteral("SessionID"), session},
                  {QStringLiteral("CustomerEMail"), user},
                  {QStringLiteral("UUID"), text("uuid")}};
        break;
    case OpRegDev:
        params = {{QStringLiteral("SessionID"), session},
                  {QStringLiteral("CustomerEMail"), user},
                  {QStringLiteral("UUID"), text("uuid")},
                  {QStringLiteral("HardwareName"), text("hwname")},
                  {QStringLiteral("SkuID"), text("sku")}};
        break;
    case OpGetCustomSetting:
        params = {{QStringLiteral("SessionID"), session}, {QStringLiteral("CustomerEMail"), user}};
        break;
    case OpSetCustomSetting: {
        // toBool takes the texts "false" and "0" as false, so the members may be JSON booleans or
        // the texts that procGetCustomSetting writes. A missing "kept" also reads as false and
        // therefore asks for delete_after_upload.
        const bool kept = request.value(QStringLiteral("kept")).toBool();
        const bool sync = request.value(QStringLiteral("sync")).toBool();
        // The setting travels as JSON text inside a single SOAP parameter, and buildEnvelope
        // escapes its quotes. With kept true and sync false it reads
        // {"afterUpload":"dont_delete_after_upload","syncType":"manual_sync"}.
        const QString setting = QStringLiteral("{\"afterUpload\":\"%1\",\"syncType\":\"%2\"}")
                                    .arg(kept ? QStringLiteral("dont_delete_after_upload")
                                              : QStringLiteral("delete_after_upload"),
                                         sync ? QStringLiteral("auto_sync") : QStringLiteral("manual_sync"));
        params = {{QStringLiteral("SessionID"), session},
                  {QStringLiteral("CustomerEMail"), user},
                  {QStringLiteral("SettingJSONString"), setting}};
        break;
    }
    default:
        return;
    }

    // The pending state is set before sendRequest, so it is in place however soon the finish
    // arrives. A request without a "uuid", such as a login, leaves an empty one here.
    m_bBusy = true;
    m_curStatus = operation;
    m_sPostedUuid = text("uuid");
    m_pNet->sendRequest(m_sServiceAddress, buildEnvelope(QLatin1String(operationName(operation)), params));
    logMessage(1, "[GeneralWorker][post][End]");
}

void GeneralWorker::slotNetFinish(bool bSuccess)
{
    logMessage(1, "[GeneralWorker][slotNetFinish] m_curStatus%d", m_curStatus);
    // A finish with no request pending becomes OpNone, which has no row in the table below, and is
    // dropped without a status. Clearing m_curStatus at once also drops a second finish that comes
    // in while the first is still being handled.
    const int operation = m_bBusy ? m_curStatus : int(OpNone);
    m_curStatus = OpNone;

    // Per operation: the reader of its reply, and the status of an exchange
    // that did not reach the service (the internet-error status).
    struct Outcome
    {
        int operation;
        void (GeneralWorker::*read)();
        int unreached;
    };
    // For OpSetCustomSetting the unreached status, 33, is the same one its reader reports for a
    // refusal, so a receiver cannot tell the two apart.
    static const Outcome outcomes[] = {
        {OpLogin, &GeneralWorker::procLogin, LOGIN_INTERNETERROR},
        {OpCheckRegDev, &GeneralWorker::procCheckRegDev, 15},
        {OpRegDev, &GeneralWorker::procRegDev, 23},
        {OpDeRegDev, &GeneralWorker::procDeRegDev, 28},
        {OpSetCustomSetting, &GeneralWorker::procSetCustomSetting, 33},
        {OpGetCustomSetting, &GeneralWorker::procGetCustomSetting, 76},
    };
    const Outcome *outcome = nullptr;
    for (const Outcome &candidate : outcomes)
        if (candidate.operation == operation)
            outcome = &candidate;
    if (!outcome)
        return;
    // A failed exchange leaves no reply file: the request did not reach the service.
    const bool reached = bSuccess && QFile::exists(m_sReplyFile);
    // Taken over before the report, so that a receiver of emitStatus can already ask answeredUuid
    // which device the result belongs to. Requests queued meanwhile do not change it, because
    // m_sPostedUuid is set only on posting.
    m_sAnsweredUuid = m_sPostedUuid;
    if (reached)
        (this->*outcome->read)();
    else
        report(outcome->unreached, QString());

    // Released only after the report: a receiver that makes a new request from within emitStatus
    // still finds the worker busy, so the request is queued, and the check below then schedules
    // it.
    m_bBusy = false;
    if (!m_queue.isEmpty() && !m_bStartScheduled) {
        // Post the next one once the transport has finished with this exchange.
        m_bStartScheduled = true;
        QMetaObject::invokeMethod(this, &GeneralWorker::startNext, Qt::QueuedConnection);
    }
}

void GeneralWorker::report(int status, const QString &sResult)
{
    logMessage(1, "[GeneralWorker][report] status %d", status);
    emit emitStatus(actionStatus(status), sResult);
}

void GeneralWorker::procLogin()
{
    logMessage(1, "[GeneralWorker][procLogin][Entry]");
    ProcLoginXml reader;
    reader.open(m_sReplyFile);
    const QString &text = reader.sReturn;
    // The single codes must be tested before isErrorCode, which matches them too and would turn
    // E0013 and E0020 into a plain LOGIN_ERROR. Text that passes every test is handed on unchanged
    // as the session.
    if (text.isEmpty() || text == QLatin1String("ERROR:E0007"))
        report(LOGIN_ERROR, QString());
    else if (text == QLatin1String("ERROR:E0013"))
        report(3, QString());
    else if (text == QLatin1String("ERROR:E0020"))
        report(8, QString());
    else if (isErrorCode(text))
        report(LOGIN_ERROR, QString()); // a refusal, never a session
    else
        report(LOGIN_SUCCESS, text);
    logMessage(1, "[GeneralWorker][procLogin][End]");
}

void GeneralWorker::procCheckRegDev()
{
    logMessage(1, "[GeneralWorker][procCheckRegDev][Entry]");
    ProcCheckDevRegXml reader;
    // S0004 is a success code of the service, yet it reports CHECKREGDEV_NOREG, so it has to be
    // caught before the last branch, which would report 11. A refusal with another code passes
    // that code on as the result text.
    if (!reader.open(m_sReplyFile))
        report(13, QString());
    else if (reader.sReturn == QLatin1String("SUCCESS:S0004"))
        report(CHECKREGDEV_NOREG, QStringLiteral("true"));
    else if (reader.sReturn == QLatin1String("ERROR:E0008"))
        report(12, QStringLiteral("true"));
    else if (isErrorCode(reader.sReturn))
        report(13, reader.sReturn); // a code the agent does not know: the check did not get through
    else
        report(11, reader.sReturn);
    logMessage(1, "[GeneralWorker][procCheckRegDev][End]");
}

void GeneralWorker::procRegDev()
{
    logMessage(1, "[GeneralWorker][procRegDev][Entry]");
    ProcRegDevXml reader;
    // E0008 gives status 12 here as in the registration check, so a receiver can treat both alike.
    // Other refusals give 22 with an empty text, so their code does not reach the receiver.
    if (!reader.open(m_sReplyFile))
        report(22, QString());
    else if (reader.sReturn == QLatin1String("ERROR:E0008"))
        report(12, QStringLiteral("true"));
    else if (isErrorCode(reader.sReturn))
        report(22, QString()); // a refusal, never a registration
    else
        report(21, reader.sReturn);
    logMessage(1, "[GeneralWorker][procRegDev][End]");
}

void GeneralWorker::procDeRegDev()
{
    logMessage(1, "[GeneralWorker][procDeRegDev][Entry]");
    ProcDeRegDevXml reader;
    // Only an explicit S0005 counts as deregistered; an unreadable reply, a refusal and an
    // unexpected text all end in 27.
    if (reader.open(m_sReplyFile) && reader.sReturn == QLatin1String("SUCCESS:S0005"))
        report(26, QString());
    else
        report(27, QStringLiteral("true"));
    logMessage(1, "[GeneralWorker][procDeRegDev][End]");
}

void GeneralWorker::procSetCustomSetting()
{
    logMessage(1, "[GeneralWorker][procSetCustomSetting][Entry]");
    // Saved only when the service says so: an unreadable reply or a refusal
    // reports the failure status.
    ProcSetCustomSettingXml reader;
    if (reader.open(m_sReplyFile) && !isErrorCode(reader.sReturn))
        report(31, QString());
    else
        report(33, QString());
    logMessage(1, "[GeneralWorker][procSetCustomSetting][End]");
}

void GeneralWorker::procGetCustomSetting()
{
    logMessage(1, "[GeneralWorker][procGetCustomSetting][Entry]");
    ProcGetCustomSettingXml reader;
    if (!reader.open(m_sReplyFile) || isErrorCode(reader.sReturn)) {
        report(37, QString());
    } else {
        // The values are the texts "true" and "false", not JSON booleans. Two names differ from
        // the reader's fields: bSegments goes out as "delafter" and bRouteAutoDownload as
        // "stravarouteLinked".
        const QString result =
            QStringLiteral("{\"kept\":\"%1\",\"sync\":\"%2\",\"StravaLinked\":\"%3\",\"delafter\":\"%4\","
                           "\"komootLinked\":\"%5\",\"routeyouLinked\":\"%6\",\"stravarouteLinked\":\"%7\"}")
                .arg(boolText(reader.bKept), boolText(reader.bAutoSync), boolText(reader.bStravaLinked),
                     boolText(reader.bSegments), boolText(reader.bKomootLinked),
                     boolText(reader.bRouteyouLinked), boolText(reader.bRouteAutoDownload));
        report(CUSTOMGETTING_SUCCESS, result);
    }
    logMessage(1, "[GeneralWorker][procGetCustomSetting][End]");
}
