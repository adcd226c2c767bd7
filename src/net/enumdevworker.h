#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"

#include <QList>
#include <QString>
#include <QThread>

class NetInterface;

// Fetches the account's registered-device list ("getDeviceList") in a thread
// of its own. The object itself belongs to the thread that made it, which
// receives slotNetFinish and emitStatus; only run and the transport live in
// the new thread. Deleting it ends the thread's event loop and joins it.
class EnumDevWorker : public QThread
{
    Q_OBJECT
public:
    explicit EnumDevWorker(QObject *parent = nullptr);
    ~EnumDevWorker() override;

    // The JSON request ("session", "user"); set before start().
    void setRequest(const QString &sRequest) { m_sRequest = sRequest; }
    QString request() const { return m_sRequest; }
    QString serviceAddress() const { return m_sServiceAddress; }
    QString replyFilePath() const { return m_sReplyFile; }

    void doEnumDevList(const QString &sRequest);

    // The devices of a "getDeviceList" return text: a JSON array whose objects
    // give "UUID", "SKUID", "Model", "HardwareName" and "AddDate". Anything that
    // is not an array (a result code, an empty or broken text) gives no device
    // and false; entries that are not objects are skipped.
    static QList<Worker::DEVINFO> parseDeviceList(const QString &sText, bool *pbOk = nullptr);
    // Reads a reply file written for "getDeviceList" into the list.
    static QList<Worker::DEVINFO> readDeviceListFile(const QString &sPath, bool *pbOk = nullptr);
    // The data folder's "/temp/enumdev.xml".
    static QString defaultReplyFilePath();

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

public slots:
    void slotNetFinish(bool bSuccess);

protected:
    void run() override;

private:
    QString m_sRequest;
    QString m_sServiceAddress;
    QString m_sReplyFile;
    NetInterface *m_pNet = nullptr; // made and deleted by run, in the thread
};
