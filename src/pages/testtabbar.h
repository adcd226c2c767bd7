#pragma once

#include <QTabBar>

// Tab bar of the tab container: fixed tab sizes, pictures behind the tabs, and
// the wheel never changes the tab.
class TestTabBar : public QTabBar
{
    Q_OBJECT

public:
    // What a tab shows; kept with the tab, so a tab keeps its role wherever
    // it stands and whichever tabs are missing.
    enum TabRole
    {
        NoRole = 0,
        DeviceTab,
        MapTab,
        SettingTab,
        LogoTab
    };

    explicit TestTabBar(QWidget *parent = nullptr);

    void setTabRole(int index, TabRole role);
    TabRole tabRole(int index) const;
    // The index of the tab with the role, -1 when there is none.
    int indexOfRole(TabRole role) const;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QSize tabSizeHint(int index) const override;
};
