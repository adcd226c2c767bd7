#pragma once

#include "core/actionstatus.h"

#include <QWidget>

namespace Ui {
class BottomBar;
}

class VurAgentCtrlMgr;

// The bar below every page of the main window: the "Sign out" button, shown
// while a user is signed in.
class BottomBar : public QWidget
{
    Q_OBJECT
public:
    explicit BottomBar(QWidget *parent);
    ~BottomBar() override;

signals:
    void logined();

public slots:
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void logout();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::BottomBar *ui;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
};
