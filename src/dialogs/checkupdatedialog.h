#pragma once

#include "core/actionstatus.h"

#include <QDialog>
#include <QString>

namespace Ui {
class CheckUpdateDialog;
}
class VurAgentCtrlMgr;

// Checks the connected device for device software and, for a ZartoMkB,
// map updates, then hands what was found to the offer, the install or (in
// map-page mode) the download.
class CheckUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    CheckUpdateDialog(bool bMapPage, bool bRecover, bool bOfferBackup, QWidget *parent = nullptr);
    ~CheckUpdateDialog() override;

    void doCheckDeviceUpdate();
    void doCheckMapUpdate();
    bool checkUpdateAvailable();

private slots:
    void slotdevRefresh(bool bArrival);
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotStop();

private:
    void handOn();

    Ui::CheckUpdateDialog *ui = nullptr;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    QString m_sUser;
    bool m_bMapPage = false;
    bool m_bRecover = false;
    bool m_bOfferBackup = false;
    bool m_bHandedOn = false;
};
