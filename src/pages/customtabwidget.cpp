/*
 * Intercepts mouse presses on the tab bar before the bar itself acts on them. A press passes the
 * unsaved-settings guard, then updates the icons, then is announced by tabHit, and only then may
 * reach the bar and change the page. Returning true at any stage keeps the current tab. Tabs are
 * recognised by the role stored in the bar, not by fixed positions.
 */
#include "pages/customtabwidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "pages/testtabbar.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPointer>

CustomTabWidget::CustomTabWidget(QWidget *parent) : QTabWidget(parent)
{
    m_bar = new TestTabBar(this);
    // Qt requires a custom tab bar to be set before the first tab is added.
    setTabBar(m_bar);
    setStyleSheet(QStringLiteral("QTabWidget::pane{border-top: 0px; border-bottom: 0px; border-left: 0px;"
                                 " border-right: 0px;}"));
    // These connections are made by name, so a parent needs both slots; a missing one shows up
    // only as a runtime warning.
    if (parent) {
        connect(this, SIGNAL(tabHit(int)), parent, SLOT(tabHit(int)));
        connect(this, SIGNAL(tabNotSaveNotify(int)), parent, SLOT(tabNotSaveNotify(int)));
    }
    tabBar()->installEventFilter(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
}

int CustomTabWidget::addRoleTab(QWidget *page, TestTabBar::TabRole role, const QIcon &icon,
                                const QString &text)
{
    const int index = addTab(page, icon, text);
    // The role can be set only after addTab() has created the index it belongs to.
    m_bar->setTabRole(index, role);
    return index;
}

int CustomTabWidget::indexOfRole(TestTabBar::TabRole role) const
{
    return m_bar->indexOfRole(role);
}

void CustomTabWidget::setIconsForIndex(int idx)
{
    const TestTabBar::TabRole selected = m_bar->tabRole(idx);
    if (selected == TestTabBar::NoRole || selected == TestTabBar::LogoTab)
        return;
    for (int i = 0; i < count(); ++i) {
        const bool on = i == idx;
        switch (m_bar->tabRole(i)) {
        case TestTabBar::DeviceTab:
            setTabIcon(
                i, QIcon(on ? QStringLiteral(":/res/device_h.png") : QStringLiteral(":/res/device_n.png")));
            break;
        case TestTabBar::MapTab:
            setTabIcon(i, QIcon(on ? QStringLiteral(":/res/map_h.png") : QStringLiteral(":/res/map_n.png")));
            break;
        case TestTabBar::SettingTab:
            setTabIcon(
                i, QIcon(on ? QStringLiteral(":/res/setting_h.png") : QStringLiteral(":/res/setting_n.png")));
            break;
        default:
            break;
        }
    }
}

bool CustomTabWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != tabBar() || event->type() != QEvent::MouseButtonPress)
        return QTabWidget::eventFilter(watched, event);

    auto *press = static_cast<QMouseEvent *>(event);
    // tabAt() gives -1 for a press beside the tabs, and that value is passed on in the signals, so
    // receivers must accept it.
    const int pressed = tabBar()->tabAt(press->position().toPoint());
    const int settingIndex = indexOfRole(TestTabBar::SettingTab);
    // The test is on the current tab, not the pressed one, so pressing Settings again with unsaved
    // changes also raises the notice.
    if (settingIndex >= 0 && currentIndex() == settingIndex && m_ctrl->settingNotSaved()) {
        emit tabNotSaveNotify(pressed);
        return true;
    }
    setIconsForIndex(pressed);
    // The bar has not handled the press yet, so this logs the tab being left.
    logMessage(1, "[QTabWidget][eventFilter]tab idx %d", currentIndex());
    // The web site may need a box (no browser), in whose loop the container
    // can go: then the press goes nowhere.
    QPointer<CustomTabWidget> self(this);
    emit tabHit(pressed);
    if (!self)
        return true;
    // The logo tab only opens the web site; it is never selected by a click.
    if (pressed >= 0 && pressed == indexOfRole(TestTabBar::LogoTab))
        return true;
    return QTabWidget::eventFilter(watched, event);
}

void CustomTabWidget::mousePressEvent(QMouseEvent *event)
{
    QTabWidget::mousePressEvent(event);
}
