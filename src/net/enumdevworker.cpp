/*
 * Asks the service for the registered devices from a separate thread and parses the stored answer.
 * run creates the transport, sends the request set beforehand and stays in the event loop; the
 * transport's finish then comes back to the creating thread as a status. The status carries no
 * devices: they are read from the reply file in a separate step, through readDeviceListFile.
 */
#include "net/enumdevworker.h"

#include "core/folders.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "net/generalworker.h"
#include "net/json.h"
#include "net/netinterface.h"
#include "net/procenumregdevxml.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kTimeOutMs = 60000;

// The marker file that selects the second brand, as the controller reads it.
bool secondBrand()
{
    return QFile::exists(Folders::join(Folders::programFolder(), WorkFiles::kBrandMarker));
}

QString memberText(const QJsonObject &object, const char *key)
{
    // Going through QVariant turns a number into text as well, so 12 reads as "12", where
    // QJsonValue::toString would give an empty text. A missing key gives an empty text.
    return object.value(QLatin1String(key)).toVariant().toString();
}

} // namespace

EnumDevWorker::EnumDevWorker(QObject *parent) : QThread(parent)
{
    logMessage(1, "[EnumDevWorker][EnumDevWorker]");
    m_sServiceAddress = GeneralWorker::readServiceAddress(secondBrand());
    m_sReplyFile = defaultReplyFilePath();
}

EnumDevWorker::~EnumDevWorker()
{
    logMessage(1, "[EnumDevWorker][~EnumDevWorker]");
    // quit ends the exec in run, and wait holds the destructor until run has returned, so the
    // members run uses are not destroyed under it.
    quit();
    wait();
}

QString EnumDevWorker::defaultReplyFilePath()
{
    return WorkFiles::tempFile(WorkFiles::kEnumDevReply);
}

void EnumDevWorker::run()
{
    logMessage(1, "[EnumDevWorker][run]");
    m_pNet = new NetInterface(this, m_sReplyFile, kTimeOutMs);
    // The worker object lives in the creating thread: the finish arrives queued there.
    connect(m_pNet, &NetInterface::emitRequestFinish, this, &EnumDevWorker::slotNetFinish);
    doEnumDevList(m_sRequest);
    // The finish of a request does not end this loop; the thread goes on until quit is called.
    exec();
    delete m_pNet;
    m_pNet = nullptr;
}

void EnumDevWorker::doEnumDevList(const QString &sRequest)
{
    logMessage(1, "[EnumDevWorker][doEnumDevList][Entry]");
    if (!m_pNet) // only inside the running thread
        return;
    const QVariantMap request = parseJson(sRequest);
    const QList<QPair<QString, QString>> params = {
        {QStringLiteral("SessionID"), request.value(QStringLiteral("session")).toString()},
        {QStringLiteral("CustomerEMail"), request.value(QStringLiteral("user")).toString()},
    };
    m_pNet->sendRequest(m_sServiceAddress,
                        GeneralWorker::buildEnvelope(QStringLiteral("getDeviceList"), params));
    logMessage(1, "[EnumDevWorker][doEnumDevList][End]");
}

void EnumDevWorker::slotNetFinish(bool bSuccess)
{
    logMessage(1, "[EnumDevWorker][slotNetFinish] %d", int(bSuccess));
    // A failed exchange leaves no reply: the list request failed, and the
    // registered-device list keeps what it held.
    const bool reached = bSuccess && QFile::exists(m_sReplyFile);
    // 40 says only that a reply file is there. Its content is not looked at, so a refusal by the
    // service also gives 40 and shows up later, when parsing the list.
    emit emitStatus(actionStatus(reached ? 40 : 41), QString());
}

QList<Worker::DEVINFO> EnumDevWorker::parseDeviceList(const QString &sText, bool *pbOk)
{
    QList<Worker::DEVINFO> devices;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(sText.toUtf8(), &error);
    // "[]" is a valid answer with no devices and gives true, while a top-level object is valid
    // JSON but still gives false.
    const bool ok = error.error == QJsonParseError::NoError && document.isArray();
    if (pbOk)
        *pbOk = ok;
    if (!ok)
        return devices;
    const QJsonArray array = document.array();
    for (const QJsonValue &entry : array) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        Worker::DEVINFO info;
        info.sUUID = memberText(object, "UUID");
        info.sSkuId = memberText(object, "SKUID");
        info.sHwType = memberText(object, "Model");
        info.sHwName = memberText(object, "HardwareName");
        info.sAddDate = memberText(object, "AddDate");
        devices.append(info);
    }
    return devices;
}

QList<Worker::DEVINFO> EnumDevWorker::readDeviceListFile(const QString &sPath, bool *pbOk)
{
    ProcEnumRegDevXml reader;
    reader.open(sPath);
    return parseDeviceList(reader.sReturn, pbOk);
}
