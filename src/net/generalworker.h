#pragma once

#include "core/actionstatus.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class NetInterface;
class VurAgentCtrlMgr;

// The account operations of the account and sync service: sign-in, the
// registration check, registration and deregistration of a device, and the
// account's customer settings. Lives on the GUI thread with one transport and
// one reply file; requests are answered one at a time, in the order they came,
// each with exactly one emitStatus.
class GeneralWorker : public QObject
{
    Q_OBJECT
public:
    // Pending operation codes (m_curStatus).
    enum Operation
    {
        OpNone = 0,
        OpLogin = 1,
        OpCheckRegDev = 2,
        OpRegDev = 3,
        OpDeRegDev = 4,
        OpSetCustomSetting = 5,
        OpGetCustomSetting = 6,
    };

    explicit GeneralWorker(VurAgentCtrlMgr *pCtrl, QObject *parent = nullptr);
    ~GeneralWorker() override;

    QString serviceAddress() const { return m_sServiceAddress; }
    QString replyFilePath() const { return m_sReplyFile; }
    // Requests waiting behind the pending one.
    int queuedRequests() const { return int(m_queue.size()); }
    // The "uuid" of the request whose status was reported last: the device a
    // registration check, registration or deregistration result is for.
    QString answeredUuid() const { return m_sAnsweredUuid; }

    // Key "WebApi" of group "URL"; when empty, the service path on the brand's site.
    static QString readServiceAddress(bool bSecondBrand);
    static QString brandSiteBase(bool bSecondBrand);
    // The SOAP 1.1 request of an operation: every parameter typed xsd:string,
    // values escaped as XML character data, in the order given.
    static QString buildEnvelope(const QString &operation, const QList<QPair<QString, QString>> &params);

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

public slots:
    void slotNetFinish(bool bSuccess);
    void slotLogin(QString sRequest);
    void slotCheckRegDev(QString sRequest);
    void slotRegDev(QString sRequest);
    void slotDeRegDev(QString sRequest);
    void slotSetCustomSetting(QString sRequest);
    void slotGetCustomSetting(QString sRequest);

private slots:
    void startNext();

private:
    void accept(const char *slotName, int operation, const QString &sRequest);
    void enqueue(int operation, const QString &sRequest);
    void post(int operation, const QString &sRequest);
    void report(int status, const QString &sResult);
    void procLogin();
    void procCheckRegDev();
    void procRegDev();
    void procDeRegDev();
    void procSetCustomSetting();
    void procGetCustomSetting();

    int m_curStatus = OpNone;
    QString m_sReplyFile;
    QString m_sServiceAddress;
    NetInterface *m_pNet = nullptr;
    VurAgentCtrlMgr *m_pCtrl = nullptr;
    QList<QPair<int, QString>> m_queue;
    QString m_sPostedUuid;
    QString m_sAnsweredUuid;
    bool m_bBusy = false;
    bool m_bStartScheduled = false;
};
