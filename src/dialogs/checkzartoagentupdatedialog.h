#pragma once

#include "core/actionstatus.h"

#include <QDialog>
#include <QString>

namespace Ui {
class CheckZartoAgentUpdateDialog;
}
class VurAgentCtrlMgr;

// Asks the device update service for a new agent when no device is involved
// and offers what it found.
class CheckZartoAgentUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    // bAskedByUser: the user asked for a check with no device connected, so
    // a check that finds nothing says that the device is missing.
    explicit CheckZartoAgentUpdateDialog(QWidget *parent = nullptr, bool bAskedByUser = false);
    ~CheckZartoAgentUpdateDialog() override;

    void checkDeviceUpdate();
    // The request without device data: sku, user and agent version.
    static QString agentRequest(bool bSecondBrand, const QString &sUser, const QString &sAgentVersion);

private slots:
    void slotdevRefresh(bool bArrival);
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotStop();

private:
    Ui::CheckZartoAgentUpdateDialog *ui = nullptr;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    QString m_sUser;
    bool m_bDone = false;
    bool m_bAskedByUser = false;
};
