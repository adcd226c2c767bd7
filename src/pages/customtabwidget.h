#pragma once

#include "pages/testtabbar.h"

#include <QTabWidget>

class VurAgentCtrlMgr;

// The tab widget of the tab container: guards the Settings tab against leaving
// it with unsaved changes and never selects the logo tab by a click.
class CustomTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CustomTabWidget(QWidget *parent = nullptr);

    // Adds a page as the last tab with its role.
    int addRoleTab(QWidget *page, TestTabBar::TabRole role, const QIcon &icon, const QString &text);
    // The index of the tab with the role, -1 when there is none.
    int indexOfRole(TestTabBar::TabRole role) const;

    // Sets the icons of the device, map and Settings tabs for a selected index;
    // the logo tab is never touched.
    void setIconsForIndex(int idx);

signals:
    void tabHit(int nIndex);
    void tabNotSaveNotify(int nIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    TestTabBar *m_bar = nullptr;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
