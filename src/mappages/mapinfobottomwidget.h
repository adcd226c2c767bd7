#pragma once

#include <QWidget>

namespace Ui {
class MapInfoBottomWidget;
}

// Bottom of a section frame on the map page: its lower corners.
class MapInfoBottomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MapInfoBottomWidget(QWidget *parent = nullptr);
    ~MapInfoBottomWidget() override;

private:
    Ui::MapInfoBottomWidget *ui;
};
