#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class UpdateAvailableDialog;
}
class VurAgentCtrlMgr;

// Offers the one package the update script holds: a new agent or a new
// device firmware, with the release notes when the device's group has them.
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    void changeFontSize();
    void doGetUpdateInfo();

private slots:
    void slotdevRefresh(bool bArrival);
    void slotInstallUpdate();
    void slotLink(QString sUrl);

private:
    Ui::UpdateAvailableDialog *ui = nullptr;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
};
