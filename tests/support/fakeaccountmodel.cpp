/*
 * Answers the account operations of a SOAP service from maps held in memory, so tests can sign in,
 * register devices and change settings without a real server. Tests fill the maps through the
 * setters or from JSON; requests arrive through handle, which either signs in or first checks the
 * session and then reads or changes the account. Each public method that touches the maps takes
 * the mutex itself, directly or through another public one. The private helpers sessionAccount and
 * login expect it to be held already, because the mutex is not recursive and a second lock on the
 * same thread would hang.
 */
#include "fakeaccountmodel.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QUuid>

namespace {

// Settings of an account that was given none, and also the base over which loadJson lays the
// settings of a file. "strava" is a nested object, so code that replaces that key replaces all
// three of its flags at once.
QJsonObject defaultSettings()
{
    QJsonObject strava;
    strava.insert(QStringLiteral("starred_segment"), false);
    strava.insert(QStringLiteral("explore_segment"), false);
    strava.insert(QStringLiteral("route_auto_download"), false);
    QJsonObject settings;
    settings.insert(QStringLiteral("afterUpload"), QStringLiteral("dont_delete_after_upload"));
    settings.insert(QStringLiteral("syncType"), QStringLiteral("auto_sync"));
    settings.insert(QStringLiteral("stravaLinked"), false);
    settings.insert(QStringLiteral("komootLinked"), false);
    settings.insert(QStringLiteral("routeyouLinked"), false);
    settings.insert(QStringLiteral("strava"), strava);
    return settings;
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// Creates the account or updates an existing one. An update changes the password and the two flags
// but keeps devices, and sessions handed out earlier stay valid.
void FakeAccountModel::addAccount(const QString &user, const QString &password, bool verified,
                                  bool privacyAccepted)
{
    QMutexLocker lock(&m_mutex);
    Account &account = m_accounts[user];
    account.password = password;
    account.verified = verified;
    account.privacyAccepted = privacyAccepted;
    // Defaults go in only when there are no settings yet, so calling this again, for instance to
    // change a password, does not undo what setSettings or setCustomerSetting stored.
    if (account.settings.isEmpty())
        account.settings = defaultSettings();
}

// Replaces the whole object without merging defaults. An unknown user is created here with an
// empty password and both flags true.
void FakeAccountModel::setSettings(const QString &user, const QJsonObject &settings)
{
    QMutexLocker lock(&m_mutex);
    m_accounts[user].settings = settings;
}

// Returns a copy. An unknown user yields an empty object and, unlike in the setters, no account is
// created by asking.
QJsonObject FakeAccountModel::settings(const QString &user) const
{
    QMutexLocker lock(&m_mutex);
    return m_accounts.value(user).settings;
}

// Appends without looking for the UUID elsewhere, so a test can set up the same device twice or
// under two accounts. Lookups then stop at the first match in key order of the accounts.
void FakeAccountModel::addDevice(const QString &user, const Device &device)
{
    QMutexLocker lock(&m_mutex);
    m_accounts[user].devices.append(device);
}

QList<FakeAccountModel::Device> FakeAccountModel::devices(const QString &user) const
{
    QMutexLocker lock(&m_mutex);
    return m_accounts.value(user).devices;
}

QString FakeAccountModel::ownerOf(const QString &uuid) const
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_accounts.cbegin(); it != m_accounts.cend(); ++it) {
        for (const Device &device : it.value().devices) {
            if (device.uuid == uuid)
                return it.key();
        }
    }
    return QString();
}

QStringList FakeAccountModel::sessions(const QString &user) const
{
    QMutexLocker lock(&m_mutex);
    return m_userSessions.value(user);
}

// Both maps are cleared together because they describe the same sessions from two sides. Accounts
// stay, so a client holding an old session gets kBadSession until it signs in again.
void FakeAccountModel::dropSessions()
{
    QMutexLocker lock(&m_mutex);
    m_sessions.clear();
    m_userSessions.clear();
}

bool FakeAccountModel::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    return loadJson(file.readAll(), error);
}

// Adds to what the model already holds. Entries take effect one by one, so those ahead of a faulty
// entry remain after a false return, and loading the same text twice lists its devices twice. The
// mutex is held per setter call, not for the whole load, so a request served meanwhile can see an
// account without its devices.
bool FakeAccountModel::loadJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // This is false for broken JSON and also for valid JSON of another kind. For "[]" there is no
    // parse error to report, hence the second message.
    if (!document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not a JSON object");
        return false;
    }
    // A missing "accounts" key, or one that is no array, reads as an empty array: nothing is
    // loaded and the result is still true.
    const QJsonArray accounts = document.object().value(QStringLiteral("accounts")).toArray();
    for (const QJsonValue &value : accounts) {
        const QJsonObject entry = value.toObject();
        const QString user = entry.value(QStringLiteral("user")).toString();
        // An entry that is not an object turns into an empty one and is refused here too.
        if (user.isEmpty()) {
            if (error)
                *error = QStringLiteral("an account without \"user\"");
            return false;
        }
        // Absent flags count as true, so a file needs to name them only for accounts that must
        // fail to sign in.
        addAccount(user, entry.value(QStringLiteral("password")).toString(),
                   entry.value(QStringLiteral("verified")).toBool(true),
                   entry.value(QStringLiteral("privacyAccepted")).toBool(true));
        if (entry.value(QStringLiteral("settings")).isObject()) {
            // Keys the file leaves out keep their defaults: with {"syncType":"manual_sync"} the
            // account still has afterUpload "dont_delete_after_upload". The merge covers the top
            // level only, so a given "strava" object must carry all of its flags.
            QJsonObject settings = defaultSettings();
            const QJsonObject given = entry.value(QStringLiteral("settings")).toObject();
            for (auto it = given.begin(); it != given.end(); ++it)
                settings.insert(it.key(), it.value());
            setSettings(user, settings);
        }
        const QJsonArray devices = entry.value(QStringLiteral("devices")).toArray();
        for (const QJsonValue &d : devices) {
            const QJsonObject o = d.toObject();
            addDevice(user, {o.value(QStringLiteral("UUID")).toString(),
                             o.value(QStringLiteral("SKUID")).toString(),
                             o.value(QStringLiteral("Model")).toString(),
                             o.value(QStringLiteral("HardwareName")).toString(),
                             o.value(QStringLiteral("AddDate")).toString()});
        }
    }
    return true;
}

// The first parameter of that name wins. A missing one gives a null string, which compares equal
// to an empty one, so callers treat both alike.
QString FakeAccountModel::param(const QList<FakeService::Param> &params, const char *name)
{
    for (const FakeService::Param &p : params) {
        if (p.name == QLatin1String(name))
            return p.value;
    }
    return QString();
}

// The returned pointer leads into m_accounts, so it may be used only while the caller still holds
// the mutex. A session that exists but was issued to another user is refused like an unknown one.
FakeAccountModel::Account *FakeAccountModel::sessionAccount(const QString &session, const QString &user)
{
    const auto it = m_sessions.constFind(session);
    if (session.isEmpty() || it == m_sessions.constEnd() || it.value() != user)
        return nullptr;
    const auto account = m_accounts.find(user);
    return account == m_accounts.end() ? nullptr : &account.value();
}

// The order of the checks decides the code: an unverified account with a wrong password gets
// kWrongPassword, not kNotVerified. An unknown user gets the same answer as a wrong password.
QString FakeAccountModel::login(const QList<FakeService::Param> &params)
{
    const QString user = param(params, "CustomerEMail");
    const auto it = m_accounts.constFind(user);
    if (it == m_accounts.constEnd() || it.value().password != param(params, "Password"))
        return QLatin1String(kWrongPassword);
    if (!it.value().verified)
        return QLatin1String(kNotVerified);
    if (!it.value().privacyAccepted)
        return QLatin1String(kNoPrivacy);
    // Id128 gives 32 hex digits without braces or dashes. Each sign-in adds a session, and earlier
    // ones of the same user remain valid.
    const QString session = QUuid::createUuid().toString(QUuid::Id128);
    m_sessions.insert(session, user);
    m_userSessions[user].append(session);
    return session;
}

QString FakeAccountModel::handle(const QString &operation, const QList<FakeService::Param> &params)
{
    QMutexLocker lock(&m_mutex);
    // Signing in comes ahead of the session check, since the client has no session yet.
    if (operation == QLatin1String("login"))
        return login(params);

    const QString user = param(params, "CustomerEMail");
    const QString uuid = param(params, "UUID");
    // This list must match the branches below: the last operation is reached by elimination, so a
    // name added here without a branch would be handled as setCustomerSetting. Testing it before
    // the session lets an unknown operation return null instead of kBadSession.
    const bool known =
        operation == QLatin1String("checkDeviceReg") || operation == QLatin1String("registerDevice") ||
        operation == QLatin1String("deregisterDevice") || operation == QLatin1String("getDeviceList") ||
        operation == QLatin1String("getCustomerSetting") || operation == QLatin1String("setCustomerSetting");
    if (!known)
        return QString();
    Account *account = sessionAccount(param(params, "SessionID"), user);
    if (!account)
        return QLatin1String(kBadSession);

    // Owner of the UUID, if any (the lock is held: no ownerOf here).
    QString owner;
    // Position within the owner's device list, so it fits account->devices only when owner equals
    // user.
    int index = -1;
    // The break leaves just the inner loop; the owner test in the condition ends the outer one.
    for (auto it = m_accounts.begin(); it != m_accounts.end() && owner.isEmpty(); ++it) {
        for (int i = 0; i < it.value().devices.size(); ++i) {
            if (!uuid.isEmpty() && it.value().devices.at(i).uuid == uuid) {
                owner = it.key();
                index = i;
                break;
            }
        }
    }

    if (operation == QLatin1String("checkDeviceReg")) {
        if (uuid.isEmpty())
            return QLatin1String(kBadRequest);
        if (owner.isEmpty())
            return QLatin1String(kNotRegistered);
        return owner == user ? QLatin1String(kRegisteredHere) : QLatin1String(kOtherAccount);
    }
    if (operation == QLatin1String("registerDevice")) {
        if (uuid.isEmpty())
            return QLatin1String(kBadRequest);
        if (!owner.isEmpty() && owner != user)
            return QLatin1String(kOtherAccount);
        // Registering a device again on its own account adds no second entry but still reports
        // success.
        if (owner.isEmpty()) {
            // The request's HardwareName fills both the model and the hardware name.
            account->devices.append({uuid, param(params, "SkuID"), param(params, "HardwareName"),
                                     param(params, "HardwareName"),
                                     QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))});
        }
        return QLatin1String(kRegistered);
    }
    if (operation == QLatin1String("deregisterDevice")) {
        // An unregistered UUID leaves owner empty and stops here as well, so the removal below
        // always has a valid index.
        if (owner != user || owner.isEmpty())
            return QLatin1String(kNotYours);
        account->devices.removeAt(index);
        return QLatin1String(kDeregistered);
    }
    if (operation == QLatin1String("getDeviceList")) {
        QJsonArray list;
        for (const Device &device : account->devices) {
            QJsonObject entry;
            entry.insert(QStringLiteral("UUID"), device.uuid);
            entry.insert(QStringLiteral("SKUID"), device.sku);
            entry.insert(QStringLiteral("Model"), device.model);
            entry.insert(QStringLiteral("HardwareName"), device.hwName);
            entry.insert(QStringLiteral("AddDate"), device.addDate);
            list.append(entry);
        }
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    }
    if (operation == QLatin1String("getCustomerSetting"))
        return compact(account->settings);

    // setCustomerSetting
    const QJsonDocument setting = QJsonDocument::fromJson(param(params, "SettingJSONString").toUtf8());
    if (!setting.isObject())
        return QLatin1String(kBadSetting);
    const QJsonObject given = setting.object();
    const QString afterUpload = given.value(QStringLiteral("afterUpload")).toString();
    const QString syncType = given.value(QStringLiteral("syncType")).toString();
    // Both values must be present and allowed. They are checked before either is stored, so a
    // refused request leaves the settings unchanged; a missing key reads as an empty string and
    // fails.
    if ((afterUpload != QLatin1String("delete_after_upload") &&
         afterUpload != QLatin1String("dont_delete_after_upload")) ||
        (syncType != QLatin1String("auto_sync") && syncType != QLatin1String("manual_sync")))
        return QLatin1String(kBadSetting);
    // Only these two keys are taken over; others in the request are ignored.
    account->settings.insert(QStringLiteral("afterUpload"), afterUpload);
    account->settings.insert(QStringLiteral("syncType"), syncType);
    return QLatin1String(kSaved);
}

void FakeAccountModel::install(FakeService &service)
{
    service.setSoapHandler([this](const QString &operation, const QList<FakeService::Param> &params) {
        return handle(operation, params);
    });
}
