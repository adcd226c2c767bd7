/*
 * Declares the page that owns its sections and replaces them all when a layout is set; the
 * manager's actionFinish reaches it through slotActionFinish().
 */
#pragma once

#include "core/actionstatus.h"

#include <QWidget>

namespace Ui {
class MyDeviceWidget;
}
class MyDevRegWidget;
class MyDevVersionWidget;
class QVBoxLayout;
class VurAgentCtrlMgr;

// The "My Device" page: a scroll area stacking the registration, sync and
// versions sections of one of four layouts.
class MyDeviceWidget : public QWidget
{
    Q_OBJECT

public:
    MyDeviceWidget(QWidget *parent, int layout);
    ~MyDeviceWidget() override;

    void SetLayoutStyle(int layout);
    void chkLayoutStyle();
    int layoutStyle() const { return m_layout; }

    // Null when the layout has no such section; a pointer handed out dies with the next
    // SetLayoutStyle().
    MyDevRegWidget *regSection() const { return m_reg; }
    QWidget *syncSection() const { return m_sync; }
    MyDevVersionWidget *versionSection() const { return m_version; }
    QWidget *sectionColumn() const { return m_column; }

public slots:
    void slotActionFinish(ACTION_STATUS status, QString sResult);

private:
    void deleteSections();

    Ui::MyDeviceWidget *ui;
    // Handed to the registration section, which connects its register signal to it.
    QWidget *m_parent = nullptr;
    QWidget *m_column = nullptr;
    QVBoxLayout *m_columnLayout = nullptr;
    MyDevRegWidget *m_reg = nullptr;
    QWidget *m_sync = nullptr;
    MyDevVersionWidget *m_version = nullptr;
    int m_layout = 0;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
