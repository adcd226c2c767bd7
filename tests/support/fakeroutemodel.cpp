/*
 * Answers the four download-link operations from reply queues that a test fills, one queue for
 * each service. A request is matched to its service by operation name, recorded, checked against
 * the fixed parameter list and then answered with the front of that queue. One mutex guards queues
 * and records, and install can chain another SOAP handler behind this one.
 */
#include "fakeroutemodel.h"

#include <QJsonDocument>
#include <QMutexLocker>

namespace {

// The order must follow the Service enum, because its values index this array and serviceOf
// returns the position as the key of both maps.
const char *const kOperations[] = {"getSegmentDwLink", "getKomootDwLink", "getRouteYouDwLink",
                                   "getStravaDwLink"};
const char *const kParams[] = {"SessionID", "CustomerEMail", "UUID", "HardwareName", "SkuID"};

int serviceOf(const QString &operation)
{
    for (int i = 0; i < 4; ++i) {
        if (operation == QLatin1String(kOperations[i]))
            return i;
    }
    return -1;
}

} // namespace

QString FakeRouteModel::operation(Service service)
{
    return QString::fromLatin1(kOperations[service]);
}

// Segment has codes of its own; the other three services share theirs.
QString FakeRouteModel::preparingCode(Service service)
{
    return service == Segment ? QStringLiteral("ERROR:E1010") : QStringLiteral("ERROR:E6010");
}

QString FakeRouteModel::secondErrorCode(Service service)
{
    return service == Segment ? QStringLiteral("ERROR:E1013") : QStringLiteral("ERROR:E6013");
}

QJsonObject FakeRouteModel::linkReply(const QString &url, const QString &expired, const QJsonValue &progress)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("code"), QLatin1String(kLinkReady));
    reply.insert(QStringLiteral("downloadUrl"), url);
    reply.insert(QStringLiteral("expired_date"), expired);
    reply.insert(QStringLiteral("progress"), progress);
    return reply;
}

QJsonObject FakeRouteModel::codeReply(const QString &code)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("code"), code);
    return reply;
}

// Drops what was left of the old queue; recorded requests stay.
void FakeRouteModel::setReplies(Service service, const QList<QJsonObject> &replies)
{
    QMutexLocker lock(&m_mutex);
    m_replies[service] = replies;
}

QList<QList<FakeService::Param>> FakeRouteModel::requests(Service service) const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.value(service);
}

int FakeRouteModel::requestCount(Service service) const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.value(service).size();
}

QString FakeRouteModel::handle(const QString &operation, const QList<FakeService::Param> &params)
{
    const int service = serviceOf(operation);
    if (service < 0)
        return QString();
    QMutexLocker lock(&m_mutex);
    // Recorded before the parameters are checked, so a test can also inspect a malformed request.
    m_requests[service].append(params);
    if (params.size() != 5)
        return QString();
    for (int i = 0; i < 5; ++i) {
        if (params.at(i).name != QLatin1String(kParams[i]))
            return QString();
    }
    QList<QJsonObject> &queue = m_replies[service];
    // With replies A and B queued, the answers run A, B, B and so on, since the last one is not
    // removed. An empty queue answers with an error code.
    QJsonObject reply = queue.isEmpty() ? codeReply(QStringLiteral("ERROR:E0009")) : queue.first();
    if (queue.size() > 1)
        queue.removeFirst();
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

// `next` is copied into the handler, so the caller need not keep it.
void FakeRouteModel::install(FakeService &service, FakeService::SoapHandler next)
{
    service.setSoapHandler([this, next](const QString &operation, const QList<FakeService::Param> &params) {
        if (serviceOf(operation) >= 0)
            return handle(operation, params);
        return next ? next(operation, params) : QString();
    });
}
