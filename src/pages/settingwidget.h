#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"

#include <QList>
#include <QString>
#include <QWidget>

class BasicSettingWidget;
class DevSettingWidget;
class QVBoxLayout;
class RegSettingTitieWidget;
class SyncSettingWidget;

namespace Ui {
class SettingWidget;
}

// The "Settings" tab: the language section, and in the full style the sync
// settings section and the devices registered to the account, in a scroll area.
class SettingWidget : public QWidget
{
    Q_OBJECT

public:
    enum SETTING_STYLE
    {
        SETTING_STYLE_LANG_SYNC_REGDEVICE = 0, // language, sync and registered devices
        SETTING_STYLE_LANG = 1,                // language section only
    };

    explicit SettingWidget(QWidget *parent = nullptr);
    ~SettingWidget() override;

    // Non-zero: language section only. Takes effect at the next rebuild.
    void setLangOnlyStyle(int langOnly);
    void requestRegDevList();
    // Asked by the tab container before it leaves the tab while the
    // settings-not-saved mark is set; it leaves only on QMessageBox::Yes.
    int ShowLeaveSaveSettingMsgBox();
    void AddRegDev();
    void skinReset();

    SETTING_STYLE style() const { return m_style; }
    BasicSettingWidget *languageSection() const { return m_basic; }
    SyncSettingWidget *syncSection() const { return m_sync; }
    RegSettingTitieWidget *titleStrip() const { return m_title; }
    QList<DevSettingWidget *> deviceEntries() const { return m_devices; }
    QWidget *contentWidget() const { return m_content; }

public slots:
    void SaveSetting();
    void SetSavButtonEnable();
    void deRegDev(Worker::DEVINFO devinfo, bool bRemove);
    void slotActionFinish(ACTION_STATUS status, QString sResult);

private:
    void addDevice(const Worker::DEVINFO &devinfo, int stretch, int &height);
    void clearSections();

    Ui::SettingWidget *ui;
    SETTING_STYLE m_style = SETTING_STYLE_LANG;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout = nullptr;
    BasicSettingWidget *m_basic = nullptr;
    SyncSettingWidget *m_sync = nullptr;
    RegSettingTitieWidget *m_title = nullptr;
    QList<DevSettingWidget *> m_devices;
};
