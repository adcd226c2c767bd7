#pragma once

#include "fakeservice.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

// The account side of the fake web service: accounts (password, verified,
// privacy policy accepted, customer settings), the sessions handed out at
// sign-in and the device registrations, answering the account operations
// with the service's result codes. Thread-safe: the fake service calls it on
// its own thread while a test reads or changes it.
class FakeAccountModel
{
public:
    // Result codes of the service; the first six are the ones the agent names.
    static constexpr const char *kNotRegistered = "SUCCESS:S0004";
    static constexpr const char *kDeregistered = "SUCCESS:S0005";
    static constexpr const char *kWrongPassword = "ERROR:E0007";
    static constexpr const char *kOtherAccount = "ERROR:E0008";
    static constexpr const char *kNotVerified = "ERROR:E0013";
    static constexpr const char *kNoPrivacy = "ERROR:E0020";
    static constexpr const char *kSaved = "SUCCESS:S0000";
    static constexpr const char *kRegistered = "SUCCESS:S0001";
    static constexpr const char *kRegisteredHere = "SUCCESS:S0003";
    static constexpr const char *kBadSession = "ERROR:E0001";
    static constexpr const char *kBadRequest = "ERROR:E0009";
    static constexpr const char *kNotYours = "ERROR:E0010";
    static constexpr const char *kBadSetting = "ERROR:E0011";

    struct Device
    {
        QString uuid;
        QString sku;
        QString model;
        QString hwName;
        QString addDate;
    };

    FakeAccountModel() = default;
    FakeAccountModel(const FakeAccountModel &) = delete;
    FakeAccountModel &operator=(const FakeAccountModel &) = delete;

    void addAccount(const QString &user, const QString &password, bool verified = true,
                    bool privacyAccepted = true);
    // The JSON object that getCustomerSetting answers (setCustomerSetting
    // changes its "afterUpload" and "syncType").
    void setSettings(const QString &user, const QJsonObject &settings);
    QJsonObject settings(const QString &user) const;
    void addDevice(const QString &user, const Device &device);
    QList<Device> devices(const QString &user) const;
    // Owner of a registered UUID; empty when none.
    QString ownerOf(const QString &uuid) const;
    // Sessions handed out and still valid, newest last.
    QStringList sessions(const QString &user) const;
    void dropSessions();

    // {"accounts":[{"user","password","verified","privacyAccepted","settings":{...},
    //   "devices":[{"UUID","SKUID","Model","HardwareName","AddDate"}]}]}
    bool loadFile(const QString &path, QString *error = nullptr);
    bool loadJson(const QByteArray &json, QString *error = nullptr);

    // The return text of one operation; null for an operation the model does
    // not serve (the fake then answers with a SOAP fault).
    QString handle(const QString &operation, const QList<FakeService::Param> &params);
    // Makes this model the service's SOAP handler. The model must outlive it.
    void install(FakeService &service);

private:
    struct Account
    {
        QString password;
        bool verified = true;
        bool privacyAccepted = true;
        QJsonObject settings;
        QList<Device> devices;
    };

    static QString param(const QList<FakeService::Param> &params, const char *name);
    // The account a session belongs to, when it was issued for that e-mail address.
    Account *sessionAccount(const QString &session, const QString &user);
    QString login(const QList<FakeService::Param> &params);

    mutable QMutex m_mutex;
    QMap<QString, Account> m_accounts;         // by e-mail address
    QMap<QString, QString> m_sessions;         // session -> e-mail address
    QMap<QString, QStringList> m_userSessions; // e-mail address -> sessions, in order
};
