#pragma once

#include "core/worker.h"

#include <QDialog>
#include <QString>

namespace Ui {
class NewUpdateAvailableDialog;
}
class VurAgentCtrlMgr;

// Lists the device software and the maps on offer and starts the install,
// after a backup of the device when the user asks for one.
class NewUpdateAvailableDialog : public QDialog
{
    Q_OBJECT
public:
    NewUpdateAvailableDialog(bool bRecover, bool bOfferBackup, QWidget *parent = nullptr);
    ~NewUpdateAvailableDialog() override;

    void changeFontSize();
    bool hasBackupSource();
    void doGetUpdateInfo();
    // Leaves only the APPLICATION and IMAGE lines in the update script.
    void pruneInstallScripts();
    // True when the install scripts offer something newer than the device
    // holds: the dialog would show a row for it, or it is a newer base map or
    // country data. Without it the dialog would be an empty offer.
    static bool hasOffer(const Worker::DEVINFO &info);

private slots:
    void slotdevRefresh(bool bArrival);
    void slotInstallUpdate();
    void slotBackup();
    void slotLink(QString sUrl);

private:
    Ui::NewUpdateAvailableDialog *ui = nullptr;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    bool m_bRecover = false;
    bool m_bOfferBackup = false;
};
