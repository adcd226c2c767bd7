#pragma once

#include "core/actionstatus.h"

#include <QWidget>

namespace Ui {
class VurAgentInfoWidget;
}
class CustomTabWidget;
class MyDeviceWidget;
class NoDeviceWidget;
class QHBoxLayout;
class SettingWidget;
class VurAgentCtrlMgr;

// Body of the main window while signed in: the device, map, Settings and logo
// tabs, rebuilt from the device state, the registration result and the
// feature switches.
class VurAgentInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VurAgentInfoWidget(QWidget *parent = nullptr);
    ~VurAgentInfoWidget() override;

    void skinCheckRegDev(int status);
    // The registration check did not get through: a page that offers it again.
    void skinCheckFailed(bool internetBox);
    void skinRegDev(int status);
    void ResetTabIconStyle(int idx);

    CustomTabWidget *tabWidget() const { return m_tab; }
    MyDeviceWidget *myDevicePage() const { return m_myDevice; }
    NoDeviceWidget *noDevicePage() const { return m_noDevice; }
    QWidget *mapPage() const { return m_map; }
    SettingWidget *settingPage() const { return m_setting; }
    QWidget *logoPage() const { return m_logo; }

public slots:
    void devRefresh(bool bArrival);
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void tabHit(int nIndex);
    void tabNotSaveNotify(int nIndex);
    void slotRegisterInfo();
    // "Try again" after a registration check that did not get through.
    void slotCheckAgain();
    void slotMyDevice();
    void slotMapManagement();

protected:
    void changeEvent(QEvent *event) override;

private:
    void clearTabs();
    void addDeviceTab(int layout);
    void addNoDeviceTab(int state);
    void addMapTab(bool listLayout);
    void addSettingTab(bool limited);
    void addLogoTab();
    void mapTabRule(bool deviceQualifies);
    int layoutFromLastRegStatus() const;
    QString logoPath() const;
    void selectTab(int idx);

    Ui::VurAgentInfoWidget *ui;
    QHBoxLayout *m_layout = nullptr;
    CustomTabWidget *m_tab = nullptr;
    MyDeviceWidget *m_myDevice = nullptr;
    NoDeviceWidget *m_noDevice = nullptr;
    QWidget *m_map = nullptr;
    SettingWidget *m_setting = nullptr;
    QWidget *m_logo = nullptr;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
