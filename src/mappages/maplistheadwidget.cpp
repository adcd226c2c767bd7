/*
 * Provides the filter combo and the Install button above the map list and passes their signals to
 * the parent without handling them. The parent is connected by slot name, so its slots are looked
 * up at run time. The remaining methods fill, clear, enable or translate the two controls.
 */
#include "mappages/maplistheadwidget.h"

#include "ui_maplistheadwidget.h"

#include <QEvent>
#include <QPixmap>

MapListHeadWidget::MapListHeadWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MapListHeadWidget)
{
    ui->setupUi(this);
    retranslateInstallButton();
    // Without a parent, neither control is connected. A slot renamed in the parent still compiles
    // here, but the connection fails at run time with a Qt warning.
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
    // Splitting an empty text would yield one empty entry, so it is stopped here. Other texts are
    // appended to the existing entries; call clearFilterItems first to replace them.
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

void MapListHeadWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The form's texts clear the background picture; it stays.
    ui->label_4->setPixmap(QPixmap(QStringLiteral(":/background.png")));
    // Has to follow retranslateUi, which may put the form's own text on the button.
    retranslateInstallButton();
}
