/*
 * Draws one map row and handles its check button. The list fills the row through setItem, and the
 * row keeps its own copy of the item. On a click, the row asks the controller about space, changes
 * its copy and icon, then signals its index so that the list changes the matching entry. The two
 * copies are toggled separately, so they have to agree before the click.
 */
#include "mappages/maplistsubitemwidget.h"

#include "core/vuragentctrlmgr.h"
#include "mappages/maplistwidget.h"
#include "ui_maplistsubitemwidget.h"

#include <QEvent>
#include <QIcon>

MapListSubItemWidget::MapListSubItemWidget(QWidget *list, int idx)
    : QWidget(list), ui(new Ui::MapListSubItemWidget), m_idx(idx)
{
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    connect(ui->MapSelectButton, &QPushButton::clicked, this, &MapListSubItemWidget::MapSelectButtonClicked);
    // The list must be passed as the parent, since the cast finds the receiver here. With another
    // parent the row still draws, but its clicks reach no list.
    if (auto *owner = qobject_cast<MapListWidget *>(list))
        connect(this, &MapListSubItemWidget::emitIdxtoParent, owner,
                &MapListWidget::MapListsSubItemMapSelectButtonClicked);
}

MapListSubItemWidget::~MapListSubItemWidget()
{
    delete ui;
}

QSize MapListSubItemWidget::sizeHint() const
{
    // Takes the larger value for width and height separately: a hint of 320 by 24 with a minimum
    // of 300 by 40 gives 320 by 40. The list uses the result as the size of the row.
    return ui->label->sizeHint().expandedTo(ui->label->minimumSize());
}

void MapListSubItemWidget::setItem(const MapListItem &item)
{
    m_item = item;
    refresh();
}

QString MapListSubItemWidget::withUnit(const QString &number, const QString &unit)
{
    return QObject::tr("%1%2", "a size: number and unit").arg(number, unit);
}

QString MapListSubItemWidget::sizeText(quint64 sizeKB)
{
    // The division drops the remainder: 1023 is shown as 1023 KB, 1024 and 2047 both as 1 MB.
    if (sizeKB >= 1024)
        return withUnit(QString::number(sizeKB / 1024), QObject::tr("MB"));
    return withUnit(QString::number(sizeKB), QObject::tr("KB"));
}

// Rewrites the whole row from m_item, so it serves both new data and a new language. A status
// other than 0, 1 or 2 leaves the name blank.
void MapListSubItemWidget::refresh()
{
    QString name;
    switch (m_item.status) {
    case 0:
        name = m_item.mapName;
        break;
    case 1:
        name =
            QStringLiteral("%1 - %2").arg(m_item.mapName, QObject::tr("Installed", "after one map's name"));
        break;
    case 2:
        name = QStringLiteral("%1 - <FONT COLOR='red'>%2</FONT>")
                   .arg(m_item.mapName, QObject::tr("Update available"));
        break;
    default:
        break;
    }
    ui->MapNameLabel->setText(name);
    ui->MapSizeLabel->setText(sizeText(m_item.sizeKB));
    ui->MapSelectButton->setIcon(QIcon(m_item.selected ? QStringLiteral(":res/check-box_check.png")
                                                       : QStringLiteral(":res/check-box.png")));
}

void MapListSubItemWidget::MapSelectButtonClicked()
{
    // Clearing a check needs no space test, because it can only lower the total.
    if (m_item.selected) {
        m_item.selected = false;
        ui->MapSelectButton->setIcon(QIcon(QStringLiteral(":res/check-box.png")));
        emit emitIdxtoParent(m_idx);
        return;
    }
    quint64 excessKB = 0;
    // m_idx is the index in the full item list, not the visible row, so the controller's list must
    // have the same order. If the map does not fit, the check stays clear and the list gets no
    // signal.
    if (m_ctrl->isMapSelectOverSize(m_idx, excessKB)) {
        m_ctrl->showMessage(12, QString::number(excessKB), nullptr);
        return;
    }
    // The icon has to be set here, because the list does not rebuild its rows after a single map
    // is clicked.
    m_item.selected = true;
    ui->MapSelectButton->setIcon(QIcon(QStringLiteral(":res/check-box_check.png")));
    emit emitIdxtoParent(m_idx);
}

void MapListSubItemWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Restores the name, size and icon after retranslateUi has put the form's texts back.
    refresh();
}
