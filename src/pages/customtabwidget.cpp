#include "pages/customtabwidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "pages/testtabbar.h"

#include <QIcon>
#include <QMouseEvent>

CustomTabWidget::CustomTabWidget(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new TestTabBar(this));
    setStyleSheet(QStringLiteral("QTabWidget::pane{border-top: 0px; border-bottom: 0px; border-left: 0px;"
                                 " border-right: 0px;}"));
    if (parent) {
        connect(this, SIGNAL(tabHit(int)), parent, SLOT(tabHit(int)));
        connect(this, SIGNAL(tabNotSaveNotify(int)), parent, SLOT(tabNotSaveNotify(int)));
    }
    tabBar()->installEventFilter(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
}

void CustomTabWidget::setIconsForIndex(int idx)
{
    static const char *const device[] = {":/res/device_h.png", ":/res/device_n.png"};
    const bool map = m_ctrl->mapTab();
    const int last = map ? 2 : 1;
    if (idx < 0 || idx > last || count() <= last)
        return;
    setTabIcon(0, QIcon(QString::fromLatin1(device[idx == 0 ? 0 : 1])));
    if (map) {
        setTabIcon(1,
                   QIcon(idx == 1 ? QStringLiteral(":/res/map_h.png") : QStringLiteral(":/res/map_n.png")));
        setTabIcon(2, QIcon(idx == 2 ? QStringLiteral(":/res/setting_h.png")
                                     : QStringLiteral(":/res/setting_n.png")));
    } else {
        setTabIcon(1, QIcon(idx == 1 ? QStringLiteral(":/res/setting_h.png")
                                     : QStringLiteral(":/res/setting_n.png")));
    }
}

bool CustomTabWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != tabBar() || event->type() != QEvent::MouseButtonPress)
        return QTabWidget::eventFilter(watched, event);

    auto *press = static_cast<QMouseEvent *>(event);
    const int pressed = tabBar()->tabAt(press->position().toPoint());
    const int settingIndex = m_ctrl->mapTab() ? 2 : 1;
    if (currentIndex() == settingIndex && m_ctrl->settingNotSaved()) {
        emit tabNotSaveNotify(pressed);
        return true;
    }
    setIconsForIndex(pressed);
    logMessage(1, "[QTabWidget][eventFilter]tab idx %d", currentIndex());
    emit tabHit(pressed);
    if (pressed == count() - 1)
        return true;
    return QTabWidget::eventFilter(watched, event);
}

void CustomTabWidget::mousePressEvent(QMouseEvent *event)
{
    QTabWidget::mousePressEvent(event);
}
