#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"

#include <QString>
#include <QWidget>

namespace Ui {
class MapInfoVersionWidget;
}
class VurAgentCtrlMgr;

// The "Map update" section: the date codes of the installed maps per
// vendor, the update state and the Update button.
class MapInfoVersionWidget : public QWidget
{
    Q_OBJECT

public:
    MapInfoVersionWidget(bool bUpdateAllowed, QWidget *parent = nullptr);
    ~MapInfoVersionWidget() override;

    void SetStyle();
    void doProcUpdateCheck();

    bool updateAllowed() const { return m_bUpdateAllowed; }
    bool busy() const { return m_bBusy; }

    // The text of a date field up to its first blank.
    static QString dateCode(const QString &date);
    // The language's point size of the Update button font.
    static int buttonPointSize(const QString &langCode);
    // Whether a line of the map install script offers an update.
    static bool lineOffersUpdate(const QString &line);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void slotMapStatus(ACTION_STATUS status, QString result);
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotCheck();

private:
    void setButtonFont();
    // The marker check, vendor lines and IGN line.
    void applyDeviceLines();
    // Status line and button text for one state.
    void showUpdateState(bool available);
    Worker::DEVINFO *deviceInfo() const;

    VurAgentCtrlMgr *m_ctrl = nullptr;
    Worker::DEVINFOEX m_device;
    Ui::MapInfoVersionWidget *ui;
    QString m_sUpdateButtonText;
    bool m_bUpdateAllowed;
    bool m_bBusy = false;
    bool m_bUpdateAvailable = false; // the state the section shows
};
