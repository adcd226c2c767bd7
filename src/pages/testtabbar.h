#pragma once

#include <QTabBar>

// Tab bar of the tab container: fixed tab sizes, pictures behind the tabs, and
// the wheel never changes the tab.
class TestTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TestTabBar(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QSize tabSizeHint(int index) const override;
};
