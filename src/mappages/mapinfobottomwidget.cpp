/*
 * Builds the widget from its designer form and frees the form with it.
 */
#include "mappages/mapinfobottomwidget.h"

#include "ui_mapinfobottomwidget.h"

MapInfoBottomWidget::MapInfoBottomWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MapInfoBottomWidget)
{
    ui->setupUi(this);
}

MapInfoBottomWidget::~MapInfoBottomWidget()
{
    delete ui;
}
