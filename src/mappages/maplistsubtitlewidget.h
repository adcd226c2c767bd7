#pragma once

#include "maps/maplistitem.h"

#include <QString>
#include <QWidget>

namespace Ui {
class MapListSubTitleWidget;
}
class VurAgentCtrlMgr;

// Group row of the map list: expand button, group name, group size in MB and
// the check for the whole group.
class MapListSubTitleWidget : public QWidget
{
    Q_OBJECT

public:
    MapListSubTitleWidget(QWidget *list, int idx);
    ~MapListSubTitleWidget() override;

    void setItem(const MapListItem &item);
    QSize sizeHint() const override;

    int rowIndex() const { return m_idx; }
    bool isSelected() const { return m_selected; }
    bool isExpanded() const { return m_expanded; }

protected:
    void changeEvent(QEvent *event) override;

signals:
    void emitGroupMapExtendButton(int idx);
    void emitGroupMapSelectAllButton(int idx);

private slots:
    void GroupMapExtendButtonClicked();
    void GroupMapSelectAllButtonClicked();

private:
    void refresh();

    Ui::MapListSubTitleWidget *ui;
    int m_idx;
    bool m_selected = false;
    bool m_expanded = true;
    QString m_name;
    QString m_size;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
