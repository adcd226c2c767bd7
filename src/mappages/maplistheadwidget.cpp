#include "mappages/maplistheadwidget.h"

#include "ui_maplistheadwidget.h"

MapListHeadWidget::MapListHeadWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MapListHeadWidget)
{
    ui->setupUi(this);
    retranslateInstallButton();
    if (parent) {
        connect(ui->SelectComboBox, SIGNAL(currentIndexChanged(int)), parent,
                SLOT(SelectComboBoxIndexChanged(int)));
        connect(ui->InstallButton, SIGNAL(clicked()), parent, SLOT(InstallButtonPressed()));
    }
}

MapListHeadWidget::~MapListHeadWidget()
{
    delete ui;
}

void MapListHeadWidget::setFilterItems(const QString &text)
{
    if (text.isEmpty())
        return;
    ui->SelectComboBox->addItems(text.split(QLatin1Char(','), Qt::KeepEmptyParts));
}

void MapListHeadWidget::clearFilterItems()
{
    ui->SelectComboBox->clear();
}

void MapListHeadWidget::retranslateInstallButton()
{
    ui->InstallButton->setText(QObject::tr("Install/Remove"));
}

void MapListHeadWidget::setInstallEnabled(bool enabled)
{
    ui->InstallButton->setEnabled(enabled);
}
