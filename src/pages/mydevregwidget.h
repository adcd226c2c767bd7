#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"

#include <QWidget>

namespace Ui {
class MyDevRegWidget;
}
class VurAgentCtrlMgr;

// Top section of the "My Device" page: the device line, registration, and for
// a registered ZartoMkB the backup and restore with the last backup date.
class MyDevRegWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyDevRegWidget(QWidget *parent = nullptr);
    ~MyDevRegWidget() override;

    void setLayout(int layout);
    int layoutNumber() const { return m_layout; }
    void changeFontSize();

    static int buttonPointSize(const QString &langCode);
    static QString deviceName(const QString &sHwName);

signals:
    void emitBtnRegInfoClicked();

public slots:
    void slotBtnRegisterInfo();
    void backup();
    void restore();
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    // The date of a backup of this device has just been stored.
    void slotBackupRecorded(QString sUuid);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showLastBackup();
    void enableBackupButtons(bool enable);
    Worker::DEVINFO *deviceInfo() const;

    Ui::MyDevRegWidget *ui;
    VurAgentCtrlMgr *m_ctrl = nullptr;
    Worker::DEVINFOEX m_device;
    int m_layout = 0;
};
