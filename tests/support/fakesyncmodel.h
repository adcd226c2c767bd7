#pragma once

#include "fakeservice.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

class FakeAccountModel;

// The ride-sync side of the fake web service: the records it stores, the
// rides it offers for download, and the three sync operations:
//   getRouteSyncList  SessionID, CustomerEMail, RCFMetaData, TCFMetaData
//                     -> a JSON array of {"o_action","o_hash","o_title","o_url"}
//   uploadRec         SessionID, CustomerEMail, SHA512, MetaType, MetaData,
//                     TrackContent -> "SUCCESS:S0000" (or a reply set per hash)
//   checkRecExist     SessionID, CustomerEMail, metaData_rcf, clientVersion
//                     -> "exist" or "not exist"
// The sync list asks for every record it does not store to be uploaded,
// offers every ride added with addOffer, and, when deleteStored is on, asks
// for the stored records of the list to be deleted. Thread-safe: the fake
// calls it on its own thread.
class FakeSyncModel
{
public:
    static constexpr const char *kUploaded = "SUCCESS:S0000";
    static constexpr const char *kCorrupt = "SUCCESS:S0006";
    static constexpr const char *kBadSession = "ERROR:E0001";

    struct Offer
    {
        QString hash;
        QString title;
        QString url;
    };
    struct Upload
    {
        QString session;
        QString user;
        QString hash;
        QString metaType;
        QString metaData;
        QString trackContent;
    };

    FakeSyncModel() = default;
    FakeSyncModel(const FakeSyncModel &) = delete;
    FakeSyncModel &operator=(const FakeSyncModel &) = delete;

    // Only this session is accepted when set (others get kBadSession).
    void setSession(const QString &session);
    void storeRecord(const QString &hash);
    bool isStored(const QString &hash) const;
    void addOffer(const Offer &offer);
    void setDeleteStored(bool on);
    // The return text of uploadRec for one hash (the record is stored all the same).
    void setUploadReply(const QString &hash, const QString &returnText);
    // A fixed return text of getRouteSyncList, in place of the computed list.
    void setSyncListReturn(const QString &returnText);

    QList<Upload> uploads() const;
    // The metaData_rcf texts of checkRecExist, in order.
    QStringList existChecks() const;
    // The RCFMetaData and TCFMetaData of the last getRouteSyncList.
    QString lastRcf() const;
    QString lastTcf() const;

    // The return text; null for an operation the model does not serve.
    QString handle(const QString &operation, const QList<FakeService::Param> &params);
    // Makes this model the SOAP handler; operations it does not serve go to
    // accounts when given. Both must outlive the service's use of them.
    void install(FakeService &service, FakeAccountModel *accounts = nullptr);

private:
    static QString param(const QList<FakeService::Param> &params, const char *name);
    QString syncList(const QString &rcf);

    mutable QMutex m_mutex;
    QString m_session;
    QStringList m_stored;
    QList<Offer> m_offers;
    bool m_deleteStored = false;
    QMap<QString, QString> m_uploadReplies;
    QString m_syncListReturn;
    bool m_fixedSyncList = false;
    QList<Upload> m_uploads;
    QStringList m_existChecks;
    QString m_lastRcf;
    QString m_lastTcf;
};
