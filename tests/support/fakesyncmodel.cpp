/*
 * Answers the three sync operations from state that a test sets up beforehand, and records what
 * was sent so the test can read it afterwards. A request enters through the handler set by install
 * and reaches handle, which branches on the operation name and calls syncList when a list has to
 * be computed. One mutex guards the shared state, so the test and the service can use the model
 * from different threads. An unknown operation yields a null string, which install takes as the
 * sign to try the account model.
 */
#include "fakesyncmodel.h"

#include "fakeaccountmodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

void FakeSyncModel::setSession(const QString &session)
{
    QMutexLocker lock(&m_mutex);
    m_session = session;
}

void FakeSyncModel::storeRecord(const QString &hash)
{
    QMutexLocker lock(&m_mutex);
    // The check keeps a hash from being listed twice when a record is both stored by the test and
    // uploaded.
    if (!m_stored.contains(hash))
        m_stored.append(hash);
}

bool FakeSyncModel::isStored(const QString &hash) const
{
    QMutexLocker lock(&m_mutex);
    return m_stored.contains(hash);
}

void FakeSyncModel::addOffer(const Offer &offer)
{
    QMutexLocker lock(&m_mutex);
    m_offers.append(offer);
}

void FakeSyncModel::setDeleteStored(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_deleteStored = on;
}

void FakeSyncModel::setUploadReply(const QString &hash, const QString &returnText)
{
    QMutexLocker lock(&m_mutex);
    m_uploadReplies.insert(hash, returnText);
}

void FakeSyncModel::setSyncListReturn(const QString &returnText)
{
    QMutexLocker lock(&m_mutex);
    m_syncListReturn = returnText;
    // The flag, not the text, selects the fixed answer, so an empty text can be served too. No
    // method resets it, so the computed list stays off from here on.
    m_fixedSyncList = true;
}

QList<FakeSyncModel::Upload> FakeSyncModel::uploads() const
{
    QMutexLocker lock(&m_mutex);
    return m_uploads;
}

QStringList FakeSyncModel::existChecks() const
{
    QMutexLocker lock(&m_mutex);
    return m_existChecks;
}

QString FakeSyncModel::lastRcf() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastRcf;
}

QString FakeSyncModel::lastTcf() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastTcf;
}

QString FakeSyncModel::param(const QList<FakeService::Param> &params, const char *name)
{
    for (const FakeService::Param &p : params) {
        if (p.name == QLatin1String(name))
            return p.value;
    }
    return QString();
}

// Call it with m_mutex held: it reads the shared lists without locking, and locking again here
// would deadlock because the mutex is not recursive. With "a" stored and records a and b sent, the
// result is an upload job for b; with m_deleteStored on, a delete job for a comes before it.
QString FakeSyncModel::syncList(const QString &rcf)
{
    QJsonArray jobs;
    // Text that is not a JSON array gives an empty array, so the answer then holds just the
    // offers.
    const QJsonArray records = QJsonDocument::fromJson(rcf.toUtf8()).array();
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        const QString hash = record.value(QStringLiteral("o_hash")).toString();
        if (hash.isEmpty())
            continue;
        QJsonObject job;
        job.insert(QStringLiteral("o_hash"), hash);
        if (!m_stored.contains(hash)) {
            job.insert(QStringLiteral("o_action"), QStringLiteral("upload"));
        } else if (m_deleteStored) {
            job.insert(QStringLiteral("o_action"), QStringLiteral("delete"));
            job.insert(QStringLiteral("o_title"), record.value(QStringLiteral("o_track_name")).toString());
            job.insert(QStringLiteral("o_url"), QString());
        } else {
            continue;
        }
        jobs.append(job);
    }
    for (const Offer &offer : std::as_const(m_offers)) {
        QJsonObject job;
        job.insert(QStringLiteral("o_action"), QStringLiteral("download"));
        job.insert(QStringLiteral("o_hash"), offer.hash);
        job.insert(QStringLiteral("o_title"), offer.title);
        job.insert(QStringLiteral("o_url"), offer.url);
        jobs.append(job);
    }
    return QString::fromUtf8(QJsonDocument(jobs).toJson(QJsonDocument::Compact));
}

QString FakeSyncModel::handle(const QString &operation, const QList<FakeService::Param> &params)
{
    const bool known = operation == QLatin1String("getRouteSyncList") ||
                       operation == QLatin1String("uploadRec") || operation == QLatin1String("checkRecExist");
    // This comes before the session check, so an operation meant for the account model is passed
    // on whatever session it carries.
    if (!known)
        return QString();
    QMutexLocker lock(&m_mutex);
    // A refused call returns before anything is recorded, so the uploads and checks a test reads
    // back are accepted ones.
    if (!m_session.isEmpty() && param(params, "SessionID") != m_session)
        return QLatin1String(kBadSession);

    if (operation == QLatin1String("getRouteSyncList")) {
        m_lastRcf = param(params, "RCFMetaData");
        m_lastTcf = param(params, "TCFMetaData");
        if (m_fixedSyncList)
            return m_syncListReturn;
        return syncList(m_lastRcf);
    }
    if (operation == QLatin1String("uploadRec")) {
        // The values must follow the field order of Upload; all are strings, so a swapped pair
        // would still compile.
        Upload upload{param(params, "SessionID"), param(params, "CustomerEMail"),
                      param(params, "SHA512"),    param(params, "MetaType"),
                      param(params, "MetaData"),  param(params, "TrackContent")};
        m_uploads.append(upload);
        // An upload without a hash is recorded but does not count as stored.
        if (!upload.hash.isEmpty() && !m_stored.contains(upload.hash))
            m_stored.append(upload.hash);
        return m_uploadReplies.value(upload.hash, QLatin1String(kUploaded));
    }
    const QString record = param(params, "metaData_rcf");
    m_existChecks.append(record);
    // Here the parameter is a single JSON object, not an array as in the sync list. Unreadable
    // text leaves the hash empty and is answered with "not exist".
    const QString hash =
        QJsonDocument::fromJson(record.toUtf8()).object().value(QStringLiteral("o_hash")).toString();
    return (!hash.isEmpty() && m_stored.contains(hash)) ? QStringLiteral("exist")
                                                        : QStringLiteral("not exist");
}

void FakeSyncModel::install(FakeService &service, FakeAccountModel *accounts)
{
    service.setSoapHandler(
        [this, accounts](const QString &operation, const QList<FakeService::Param> &params) {
            // The model's lock is released when handle returns, so the account model runs without
            // it.
            const QString answer = handle(operation, params);
            if (!answer.isNull() || !accounts)
                return answer;
            return accounts->handle(operation, params);
        });
}
