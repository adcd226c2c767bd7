/*
 * Draws one group row with a button to open or close the group and a check for all its maps. The
 * list supplies the state through setItem, and clicks go back to it as signals carrying the row's
 * index. The check is tested for space and flipped here before the signal, whereas opening is left
 * entirely to the list. The list then rebuilds its view, which replaces this row with a new one.
 */
#include "mappages/maplistsubtitlewidget.h"

#include "core/vuragentctrlmgr.h"
#include "mappages/maplistsubitemwidget.h"
#include "mappages/maplistwidget.h"
#include "ui_maplistsubtitlewidget.h"

#include <QEvent>
#include <QIcon>

MapListSubTitleWidget::MapListSubTitleWidget(QWidget *list, int idx)
    : QWidget(list), ui(new Ui::MapListSubTitleWidget), m_idx(idx)
{
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    connect(ui->GroupMapExtendButton, &QPushButton::clicked, this,
            &MapListSubTitleWidget::GroupMapExtendButtonClicked);
    connect(ui->GroupMapSelectAllButton, &QPushButton::clicked, this,
            &MapListSubTitleWidget::GroupMapSelectAllButtonClicked);
    // Both signals reach the list only if it is the parent at construction, because the receiver
    // is found by this cast.
    if (auto *owner = qobject_cast<MapListWidget *>(list)) {
        connect(this, &MapListSubTitleWidget::emitGroupMapExtendButton, owner,
                &MapListWidget::MapListSubTitleGroupMapExtendButtonClicked);
        connect(this, &MapListSubTitleWidget::emitGroupMapSelectAllButton, owner,
                &MapListWidget::MapListSubTitleGroupMapSelectAllButtonClicked);
    }
}

MapListSubTitleWidget::~MapListSubTitleWidget()
{
    delete ui;
}

QSize MapListSubTitleWidget::sizeHint() const
{
    // Width and height are each the larger of the label's hint and its minimum, so the row never
    // asks for less than the form's minimum.
    return ui->label->sizeHint().expandedTo(ui->label->minimumSize());
}

void MapListSubTitleWidget::setItem(const MapListItem &item)
{
    m_name = item.mapName;
    // Whole megabytes, rounded down: 1536 KB becomes "1" and 900 KB becomes "0". The unit is left
    // out so that refresh can add it in the current language.
    m_size = QString::number(item.sizeKB / 1024);
    m_expanded = item.expanded;
    m_selected = item.selected;
    refresh();
}

// Depends only on the stored fields, so it can run again after a language change without a new
// item.
void MapListSubTitleWidget::refresh()
{
    ui->GroupMapNameLabel->setText(m_name);
    ui->GroupMapSizeLabel->setText(MapListSubItemWidget::withUnit(m_size, QObject::tr("MB")));
    ui->GroupMapExtendButton->setIcon(
        QIcon(m_expanded ? QStringLiteral(":res/ico_close.png") : QStringLiteral(":res/ico_open.png")));
    ui->GroupMapSelectAllButton->setIcon(QIcon(m_selected ? QStringLiteral(":res/check-box_check.png")
                                                          : QStringLiteral(":res/check-box.png")));
}

void MapListSubTitleWidget::GroupMapExtendButtonClicked()
{
    // m_expanded is not flipped here: the list changes the flag for the whole group and builds a
    // new row that shows it.
    emit emitGroupMapExtendButton(m_idx);
}

void MapListSubTitleWidget::GroupMapSelectAllButtonClicked()
{
    // Clearing the group frees space, so it skips the size test.
    if (m_selected) {
        m_selected = false;
        ui->GroupMapSelectAllButton->setIcon(QIcon(QStringLiteral(":res/check-box.png")));
        emit emitGroupMapSelectAllButton(m_idx);
        return;
    }
    quint64 excessKB = 0;
    // The index names the group's title entry, not a single map. On a refusal the method returns
    // straight after the box, with the check and the list unchanged.
    if (m_ctrl->isMapSelectOverSize(m_idx, excessKB)) {
        m_ctrl->showMessage(12, QString::number(excessKB), nullptr);
        return;
    }
    m_selected = true;
    ui->GroupMapSelectAllButton->setIcon(QIcon(QStringLiteral(":res/check-box_check.png")));
    // The signal comes last, since the list replaces its rows while handling it; no member should
    // be used after this point.
    emit emitGroupMapSelectAllButton(m_idx);
}

void MapListSubTitleWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    refresh();
}
