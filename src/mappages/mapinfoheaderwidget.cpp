/*
 * Shows a section title that outlasts a language change: m_title holds the text, and applyTitle
 * copies it to the group box.
 */
#include "mappages/mapinfoheaderwidget.h"

#include "ui_mapinfoheaderwidget.h"

#include <QEvent>
#include <QPixmap>

MapInfoHeaderWidget::MapInfoHeaderWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MapInfoHeaderWidget)
{
    m_title = QObject::tr("Premium service");
    ui->setupUi(this);
    applyTitle();
}

MapInfoHeaderWidget::~MapInfoHeaderWidget()
{
    delete ui;
}

void MapInfoHeaderWidget::setTitle(const QString &title)
{
    m_title = title;
    applyTitle();
}

void MapInfoHeaderWidget::applyTitle()
{
    ui->groupBox->setTitle(m_title);
    ui->Label_markstar->hide();
}

void MapInfoHeaderWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back, so the pixmap and title must be set after
        // it.
        ui->retranslateUi(this);
        ui->label_4->setPixmap(QPixmap(QStringLiteral(":/background.png")));
        applyTitle();
    }
}
