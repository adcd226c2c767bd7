#pragma once

#include "fakeservice.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

// The route-package side of the fake sync service: the four download-link
// operations getSegmentDwLink, getKomootDwLink, getRouteYouDwLink and
// getStravaDwLink. Each takes SessionID, CustomerEMail, UUID, HardwareName
// and SkuID (xsd:string, in this order; any other parameter list gets a SOAP
// fault) and answers the JSON {"code","downloadUrl","expired_date",
// "progress"} of its queue: replies are given in turn, the last one repeats.
// Thread-safe: the fake service calls it on its own thread.
class FakeRouteModel
{
public:
    enum Service
    {
        Segment,
        Komoot,
        Routeyou,
        StravaRoute
    };

    static constexpr const char *kLinkReady = "SUCCESS:S0000";

    static QString operation(Service service);
    // The service's still-preparing and second known error codes.
    static QString preparingCode(Service service);
    static QString secondErrorCode(Service service);

    // A reply with a link ("code" SUCCESS:S0000).
    static QJsonObject linkReply(const QString &url, const QString &expired = QStringLiteral("2030-01-01"),
                                 const QJsonValue &progress = QJsonValue(100));
    // A reply with a result code only.
    static QJsonObject codeReply(const QString &code);

    void setReplies(Service service, const QList<QJsonObject> &replies);
    void setReply(Service service, const QJsonObject &reply) { setReplies(service, {reply}); }
    // The parameters of the requests received, oldest first.
    QList<QList<FakeService::Param>> requests(Service service) const;
    int requestCount(Service service) const;

    // The return text of one of the four operations; null for any other.
    QString handle(const QString &operation, const QList<FakeService::Param> &params);
    // Makes this model the service's SOAP handler; other operations go to
    // `next` (a SOAP fault when none). The model must outlive it.
    void install(FakeService &service, FakeService::SoapHandler next = {});

private:
    mutable QMutex m_mutex;
    QMap<int, QList<QJsonObject>> m_replies;
    QMap<int, QList<QList<FakeService::Param>>> m_requests;
};
