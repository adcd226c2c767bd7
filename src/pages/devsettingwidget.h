#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"

#include <QWidget>

namespace Ui {
class DevSettingWidget;
}

// One device registered to the account, on the Settings page: its name, last
// connection, UUID and registration date, and the Deregister button (not for
// the device that is connected right now).
class DevSettingWidget : public QWidget
{
    Q_OBJECT

public:
    // The parent is the Settings page; its deRegDev(Worker::DEVINFO,bool)
    // receives the confirmed deregistration.
    DevSettingWidget(QWidget *parent, const Worker::DEVINFO &devinfo);
    ~DevSettingWidget() override;

    void setButtonFont();
    const Worker::DEVINFO &devInfo() const { return m_devinfo; }
    // Point size of the Deregister button for an interface language code.
    static int buttonPointSize(const QString &langCode);

signals:
    void deRegDev(Worker::DEVINFO devinfo, bool bRemove);

public slots:
    void deRegDev();
    void slotActionFinish(ACTION_STATUS status, QString sResult);

protected:
    void changeEvent(QEvent *event) override;

private:
    bool isConnectedDevice() const;
    void fillTexts();

    Worker::DEVINFO m_devinfo;
    Ui::DevSettingWidget *ui;
};
