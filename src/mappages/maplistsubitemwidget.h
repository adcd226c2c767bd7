#pragma once

#include "maps/maplistitem.h"

#include <QWidget>

namespace Ui {
class MapListSubItemWidget;
}
class VurAgentCtrlMgr;

// Map row of the map list: name with install status, size and check.
class MapListSubItemWidget : public QWidget
{
    Q_OBJECT

public:
    MapListSubItemWidget(QWidget *list, int idx);
    ~MapListSubItemWidget() override;

    void setItem(const MapListItem &item);
    QSize sizeHint() const override;

    int rowIndex() const { return m_idx; }
    const MapListItem &item() const { return m_item; }

    // The size as the row shows it: KB below 1024 KB, whole MB from there.
    static QString sizeText(quint64 sizeKB);
    // A number and its unit as the interface language writes them.
    static QString withUnit(const QString &number, const QString &unit);

protected:
    void changeEvent(QEvent *event) override;

signals:
    void emitIdxtoParent(int idx);

private slots:
    void MapSelectButtonClicked();

private:
    void refresh();

    Ui::MapListSubItemWidget *ui;
    MapListItem m_item;
    int m_idx;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
