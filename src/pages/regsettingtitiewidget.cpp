/*
 * Wraps a generated form that has no behaviour of its own and reloads its translated texts when
 * the language changes.
 */
#include "pages/regsettingtitiewidget.h"

#include "ui_regsettingtitiewidget.h"

#include <QEvent>

RegSettingTitieWidget::RegSettingTitieWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::RegSettingTitieWidget)
{
    ui->setupUi(this);
}

RegSettingTitieWidget::~RegSettingTitieWidget()
{
    delete ui;
}

void RegSettingTitieWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
