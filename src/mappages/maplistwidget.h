#pragma once

#include "core/worker.h"
#include "maps/maplistitem.h"

#include <QVector>
#include <QWidget>

namespace Ui {
class MapListWidget;
}
class QListWidget;
class VurAgentCtrlMgr;

// The map list of the map page: a copy of the controller's map list shown
// as a title row, group rows and map rows, with selection under the device's
// capacity, an install-status filter and a size sort within each group.
class MapListWidget : public QWidget
{
    Q_OBJECT

public:
    // filter: 0 all maps, 1 installed, 2 not installed. The parent is the map
    // page; changeMapInstallSize goes to its MapInstallSizeChanged(quint64).
    MapListWidget(int filter, QWidget *parent);
    ~MapListWidget() override;

    void setFilter(int filter);
    void updateMapList();
    int countSelectedMaps() const;

    const QVector<MapListItem> &items() const { return m_items; }
    quint64 selectedTotalKB() const { return m_selectedKB; }
    int filter() const { return m_filter; }
    bool selectAll() const { return m_selectAll; }
    Worker::MAPSIZE_ORDER sortOrder() const { return m_order; }
    QListWidget *listView() const;

    // Whether a map row of that status shows under the filter.
    static bool filterAccepts(int filter, int status);
    // Exchange sort of the map rows within each group by size: order 1
    // smallest first, 0 largest first, any other order no change.
    static void sortBySize(QVector<MapListItem> &items, int order);
    // a + b, or the largest value where the sum does not fit.
    static quint64 addKB(quint64 a, quint64 b);

signals:
    void changeMapInstallSize(quint64 sizeKB);

public slots:
    void MapListsSubItemMapSelectButtonClicked(int idx);
    void MapListSubTitleGroupMapExtendButtonClicked(int idx);
    void MapListSubTitleGroupMapSelectAllButtonClicked(int idx);
    void MapListAllMapSelectButtonClicked(bool status);
    void MapListTitleSizeChange(Worker::MAPSIZE_ORDER order);
    void GetCurrentSelectItem(int row);

protected:
    void changeEvent(QEvent *event) override;

private:
    bool allMapsSelected() const;
    void followSelectAll();
    void rebuildView();
    void recomputeSelectedTotal();
    // True when a choice of newTotalKB of maps fits the device; else the
    // excess over the capacity goes to excessKB.
    bool fitsDevice(quint64 newTotalKB, quint64 &excessKB) const;
    bool isValidRow(int idx) const { return idx >= 0 && idx < m_items.size(); }

    Ui::MapListWidget *ui;
    Worker::MAPSIZE_ORDER m_order = Worker::MAPSIZE_ORDER(1);
    QVector<MapListItem> m_items;
    bool m_selectAll = false;
    int m_filter = 0;
    quint64 m_selectedKB = 0;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
