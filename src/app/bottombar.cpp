#include "app/bottombar.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"

#include "ui_bottombar.h"

#include <QCursor>
#include <QEvent>

BottomBar::BottomBar(QWidget *parent) : QWidget(parent), ui(new Ui::BottomBar)
{
    logMessage(1, "[BottomBar][BottomBar][Entry]");
    ui->setupUi(this);
    resize(800, 61);
    setMinimumSize(800, 61);
    setFixedSize(800, 61);
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    // Neither the window's default button nor pressed by Return when
    // focused: the key held down after a box closed would sign out once per
    // repeat, each inside the last.
    ui->btn_logout->setAutoDefault(false);
    connect(ui->btn_logout, &QPushButton::clicked, this, &BottomBar::logout);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::actionFinish, this, &BottomBar::slotActionFinish);
    ui->btn_logout->hide();
    logMessage(1, "[BottomBar][BottomBar][End]");
}

BottomBar::~BottomBar()
{
    delete ui;
}

void BottomBar::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    Q_UNUSED(sResult)
    if (status == LOGIN_SUCCESS) {
        if (m_pCtrlMgr->loginWidgetEnabled()) {
            ui->btn_logout->show();
            // The button went away under the pointer when it was clicked; a
            // hover look kept from then goes unless the pointer is on it now.
            QPushButton *button = ui->btn_logout;
            const bool under = button->rect().contains(button->mapFromGlobal(QCursor::pos()));
            button->setAttribute(Qt::WA_UnderMouse, under);
            button->update();
        }
    } else if (status == LOGOUT_SUCCESS) {
        ui->btn_logout->hide();
    }
}

void BottomBar::logout()
{
    logMessage(1, "[BottomBar][logout][Entry]");
    m_pCtrlMgr->logout();
    logMessage(1, "[BottomBar][logout][End]");
}

void BottomBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->label->setText(QString());
        ui->btn_logout->setText(QObject::tr("Sign out"));
    }
}
