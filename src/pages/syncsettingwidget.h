#pragma once

#include "core/actionstatus.h"

#include <QWidget>

namespace Ui {
class SyncSettingWidget;
}

// The account's sync settings on the Settings page: keep or delete uploaded
// history on the device, and automatic track sync. Shows group "SYNC" at once,
// reads the account's values from the service a little later, saves on the
// page's Save button.
class SyncSettingWidget : public QWidget
{
    Q_OBJECT

public:
    // The parent is the Settings page; its SetSavButtonEnable() follows
    // emitSetButtonEnable().
    explicit SyncSettingWidget(QWidget *parent);
    ~SyncSettingWidget() override;

    void SaveSetting();
    int ShowLeaveSaveSettingMsgBox();
    void loadLocalSetting();
    void setBrandText();

    bool isKept() const { return m_kept; }
    bool isSync() const { return m_sync; }
    bool isUnsaved() const { return m_unsaved; }

    // Delay before each read of the account's settings (3000 ms; tests shorten it).
    static int readDelay();
    static void setReadDelay(int ms);

signals:
    void emitSetButtonEnable();

public slots:
    void keptRecord();
    void delRecord();
    void autoSync();
    void slotSetting();
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void Btn_SaveClick();
    void skinCustomSetting(QString sResult);

protected:
    void changeEvent(QEvent *event) override;

private:
    void markUnsaved();
    void showValues();
    void storeValues();
    void scheduleRead();

    bool m_kept = true;
    bool m_sync = true;
    bool m_unsaved = false;
    Ui::SyncSettingWidget *ui;
};
