/*
 * Draws the first row of the list, with the size-sort button and the check for all maps. A click
 * flips the local state, updates the icons and then signals the new value to the list. The list
 * may correct the check through setSelectAll, even before the signal returns, because it decides
 * whether the maps fit. This row therefore shows a choice but does not decide it.
 */
#include "mappages/maplisttitlewidget.h"

#include "mappages/maplistwidget.h"
#include "ui_maplisttitlewidget.h"

#include <QEvent>
#include <QIcon>

MapListTitleWidget::MapListTitleWidget(QWidget *list, Worker::MAPSIZE_ORDER order, bool selectAll)
    : QWidget(list), ui(new Ui::MapListTitleWidget), m_order(order), m_selectAll(selectAll)
{
    ui->setupUi(this);
    connect(ui->SizeButton, &QPushButton::clicked, this, &MapListTitleWidget::MapListTitleSizeButtonClicked);
    connect(ui->mapSelectButton, &QPushButton::clicked, this, &MapListTitleWidget::AllMapSelectButtonClicked);
    // The casts in the row constructors need the list as the direct parent, and a row created
    // elsewhere stays unconnected.
    if (auto *owner = qobject_cast<MapListWidget *>(list)) {
        connect(this, &MapListTitleWidget::emitMapListTitleSizeButtonClicked, owner,
                &MapListWidget::MapListTitleSizeChange);
        connect(this, &MapListTitleWidget::emitAllMapSelectButton, owner,
                &MapListWidget::MapListAllMapSelectButtonClicked);
    }
    // Both states come from the constructor's arguments, so a rebuilt row starts with the order
    // and check the list remembers.
    refreshIcons();
}

MapListTitleWidget::~MapListTitleWidget()
{
    delete ui;
}

QSize MapListTitleWidget::sizeHint() const
{
    return ui->label->sizeHint().expandedTo(ui->label->minimumSize());
}

void MapListTitleWidget::refreshIcons()
{
    // Order 1 puts the smallest map first, as the list's sortBySize shows, and gets the up arrow.
    // Any other value gets the other arrow.
    ui->SizeButton->setIcon(QIcon(int(m_order) == 1 ? QStringLiteral(":res/ico_size_arrow_up.png")
                                                    : QStringLiteral(":res/ico_size_arrow.png")));
    ui->mapSelectButton->setIcon(QIcon(m_selectAll ? QStringLiteral(":res/check-box_check.png")
                                                   : QStringLiteral(":res/check-box.png")));
    // A click toggles the button itself; it shows the state the list keeps.
    ui->mapSelectButton->setChecked(m_selectAll);
}

// Sends no signal, so the list can call it while handling a click without starting another round.
void MapListTitleWidget::setSelectAll(bool selectAll)
{
    m_selectAll = selectAll;
    refreshIcons();
}

void MapListTitleWidget::MapListTitleSizeButtonClicked()
{
    // Switches between 0 and 1; a value other than 1 becomes 1.
    m_order = int(m_order) == 1 ? Worker::MAPSIZE_ORDER(0) : Worker::MAPSIZE_ORDER(1);
    refreshIcons();
    emit emitMapListTitleSizeButtonClicked(m_order);
}

void MapListTitleWidget::AllMapSelectButtonClicked()
{
    m_selectAll = !m_selectAll;
    refreshIcons();
    // The icons are already updated at this point. If the list refuses the choice, its
    // setSelectAll call has the last word, which it would lose if the refresh came after the
    // signal.
    emit emitAllMapSelectButton(m_selectAll);
}

void MapListTitleWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    refreshIcons();
}
