#pragma once

#include <QTabWidget>

class VurAgentCtrlMgr;

// The tab widget of the tab container: guards the Settings tab against leaving
// it with unsaved changes and never selects the logo tab by a click.
class CustomTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CustomTabWidget(QWidget *parent = nullptr);

    // Sets the icons of the device, map and Settings tabs for a selected index.
    void setIconsForIndex(int idx);

signals:
    void tabHit(int nIndex);
    void tabNotSaveNotify(int nIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
