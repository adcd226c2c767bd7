#pragma once

#include "core/worker.h"

#include <QWidget>

namespace Ui {
class MapListTitleWidget;
}

// First row of the map list: the column heads, the size-sort button and the
// check that selects or clears every map.
class MapListTitleWidget : public QWidget
{
    Q_OBJECT

public:
    MapListTitleWidget(QWidget *list, Worker::MAPSIZE_ORDER order, bool selectAll);
    ~MapListTitleWidget() override;

    QSize sizeHint() const override;
    Worker::MAPSIZE_ORDER order() const { return m_order; }
    bool selectAll() const { return m_selectAll; }
    void setSelectAll(bool selectAll);

protected:
    void changeEvent(QEvent *event) override;

signals:
    void emitMapListTitleSizeButtonClicked(Worker::MAPSIZE_ORDER order);
    void emitAllMapSelectButton(bool status);

private slots:
    void MapListTitleSizeButtonClicked();
    void AllMapSelectButtonClicked();

private:
    void refreshIcons();

    Ui::MapListTitleWidget *ui;
    Worker::MAPSIZE_ORDER m_order;
    bool m_selectAll;
};
