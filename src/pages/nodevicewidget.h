#pragma once

#include "core/actionstatus.h"

#include <QWidget>

namespace Ui {
class NoDeviceWidget;
}
class VurAgentCtrlMgr;

// The "My Device" tab while no device is connected (state 0), the connected
// device needs recovering (state 3) or its registration could not be checked
// (state 4, which offers the check again).
class NoDeviceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NoDeviceWidget(QWidget *parent = nullptr);
    ~NoDeviceWidget() override;

    void setDisplayStatus(int status);
    int displayStatus() const { return m_status; }
    void changeFontSize();

    static int buttonPointSize(const QString &langCode);

signals:
    void emitRegisterInfo();
    void emitCheckAgain();

public slots:
    void slotAction();
    void slotActionFinish(ACTION_STATUS status, QString sResult);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyStateTexts();

    Ui::NoDeviceWidget *ui;
    VurAgentCtrlMgr *m_ctrl = nullptr;
    QWidget *m_parent = nullptr;
    int m_status = 0;
};
