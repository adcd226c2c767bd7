/*
 * Owns the map entries and builds the visible rows from them. m_items holds group titles and maps
 * in one flat list tied together by groupName, and a row's index always refers to that list.
 * Clicks arrive as signals, are checked against the device's capacity and change the entries; then
 * the selected total and the select-all flag are worked out again. updateMapList hands the result
 * to the controller and reports the total to the page. A rebuild discards all row widgets, so
 * lasting state has to be in m_items or the members.
 */
#include "mappages/maplistwidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "mappages/maplistsubitemwidget.h"
#include "mappages/maplistsubtitlewidget.h"
#include "mappages/maplisttitlewidget.h"
#include "ui_maplistwidget.h"

#include <QEvent>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPixmap>
#include <QPointer>

#include <limits>
#include <utility>

MapListWidget::MapListWidget(int filter, QWidget *parent) : QWidget(parent), ui(new Ui::MapListWidget)
{
    logMessage(1, "[MapListWidget][MapListWidget][Entry]");
    ui->setupUi(this);
    m_order = Worker::MAPSIZE_ORDER(1);
    m_selectAll = false;
    m_filter = filter;
    m_ctrl = VurAgentCtrlMgr::getInstance();

    connect(ui->ListWidget, &QListWidget::currentRowChanged, this, &MapListWidget::GetCurrentSelectItem);
    // Connected before the first emit below, so that the page receives the starting total while
    // this widget is still being constructed.
    if (parent)
        connect(this, SIGNAL(changeMapInstallSize(quint64)), parent, SLOT(MapInstallSizeChanged(quint64)));

    m_items = m_ctrl->sortMapListBySize(m_order);
    // The total and the select-all flag come from the entries, so they follow the loading;
    // rebuildView needs the flag for the title row.
    recomputeSelectedTotal();
    m_selectAll = allMapsSelected();
    emit changeMapInstallSize(m_selectedKB);
    rebuildView();
    logMessage(1, "[MapListWidget][MapListWidget][End]");
}

MapListWidget::~MapListWidget()
{
    delete ui;
}

QListWidget *MapListWidget::listView() const
{
    return ui->ListWidget;
}

// Adds two sizes and stops at the largest value instead of wrapping. A wrapped sum would be small
// and would seem to fit the device.
quint64 MapListWidget::addKB(quint64 a, quint64 b)
{
    quint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::numeric_limits<quint64>::max();
    return sum;
}

// Status 2 passes both filter 1 and filter 2, because such a map is installed and also has
// something to install. An unknown filter such as -1 hides all maps, while the group titles
// remain.
bool MapListWidget::filterAccepts(int filter, int status)
{
    switch (filter) {
    case 0:
        return true;
    case 1:
        return status == 1 || status == 2;
    case 2:
        return status == 0 || status == 2;
    default:
        return false;
    }
}

// Changes only what is visible. A selected map that the filter hides stays selected and still
// counts in the total.
void MapListWidget::setFilter(int filter)
{
    m_filter = filter;
    rebuildView();
}

int MapListWidget::countSelectedMaps() const
{
    int count = 0;
    for (const MapListItem &row : m_items) {
        if (row.selected)
            ++count;
    }
    return count;
}

// Group titles are ignored, and a list without maps gives false, so an empty list never shows a
// ticked select-all.
bool MapListWidget::allMapsSelected() const
{
    bool anyMap = false;
    for (const MapListItem &row : m_items) {
        if (row.isGroupTitle)
            continue;
        if (!row.selected)
            return false;
        anyMap = true;
    }
    return anyMap;
}

void MapListWidget::followSelectAll()
{
    // The title row's check says whether every map is chosen, however the
    // maps were chosen.
    m_selectAll = allMapsSelected();
    if (ui->ListWidget->count() == 0)
        return;
    // The first view row is the title row that rebuildView adds first. Only its check is updated,
    // which spares a full rebuild.
    if (auto *title = qobject_cast<MapListTitleWidget *>(ui->ListWidget->itemWidget(ui->ListWidget->item(0))))
        title->setSelectAll(m_selectAll);
}

void MapListWidget::recomputeSelectedTotal()
{
    quint64 total = 0;
    for (const MapListItem &row : std::as_const(m_items)) {
        // Titles carry sizes and checks as well; counting them would add a group on top of its
        // maps.
        if (!row.isGroupTitle && row.selected)
            total = addKB(total, row.sizeKB);
    }
    m_selectedKB = total;
}

// Adds the fixed install size and the other used space to the new total and compares the sum with
// the capacity. With 700 new, 200 fixed, 200 other and a capacity of 1000, the need is 1100, so it
// fails with an excess of 100. An exact match fits.
bool MapListWidget::fitsDevice(quint64 newTotalKB, quint64 &excessKB) const
{
    const quint64 need = addKB(addKB(newTotalKB, m_ctrl->m_InstallFixSizeKB), m_ctrl->m_OtherSizeKB);
    const quint64 capacity = m_ctrl->m_DeviceTotalKB;
    if (need > capacity) {
        excessKB = need - capacity;
        return false;
    }
    excessKB = 0;
    return true;
}

void MapListWidget::rebuildView()
{
    ui->ListWidget->clear();
    // An empty list gets no title row either, which is why followSelectAll checks the count.
    if (m_items.isEmpty())
        return;

    auto append = [this](QWidget *row) {
        auto *item = new QListWidgetItem(ui->ListWidget);
        item->setSizeHint(row->sizeHint());
        ui->ListWidget->setItemWidget(item, row);
    };

    // Rows are created with this widget as parent so that their constructors can connect to it.
    // setItemWidget then moves them into the view, whose clear() disposes of them on the next
    // rebuild.
    append(new MapListTitleWidget(this, m_order, m_selectAll));
    for (int i = 0; i < m_items.size(); ++i) {
        const MapListItem &row = m_items.at(i);
        if (row.isGroupTitle) {
            // The row gets its index in m_items, not its place in the view. With a closed group at
            // 0, its maps at 1 and 2 and the next group at 3, that next group is view row 2 but
            // still reports 3.
            auto *group = new MapListSubTitleWidget(this, i);
            group->setItem(row);
            append(group);
            continue;
        }
        if (!row.expanded || !filterAccepts(m_filter, row.status))
            continue;
        auto *map = new MapListSubItemWidget(this, i);
        map->setItem(row);
        append(map);
    }
}

void MapListWidget::MapListsSubItemMapSelectButtonClicked(int idx)
{
    logMessage(1, "[MapListWidget][MapListsSubItemMapSelectButtonClicked] current row:%d", idx);
    if (!isValidRow(idx))
        return;
    MapListItem &row = m_items[idx];
    // Only selecting needs space. The test runs before the entry changes, so a refusal leaves
    // nothing to undo.
    if (!row.selected) {
        quint64 excess = 0;
        if (!fitsDevice(addKB(m_selectedKB, row.sizeKB), excess))
            return;
    }
    row.selected = !row.selected;
    if (!row.selected) {
        // Once one map is cleared the group is no longer wholly chosen, so the flag of its title
        // entry is cleared too.
        const QString group = row.groupName;
        for (MapListItem &other : m_items) {
            if (other.isGroupTitle && other.groupName == group)
                other.selected = false;
        }
    }
    // The order matters: updateMapList reports m_selectedKB, so the total has to be renewed first.
    recomputeSelectedTotal();
    followSelectAll();
    updateMapList();
}

void MapListWidget::MapListSubTitleGroupMapExtendButtonClicked(int idx)
{
    logMessage(1, "[MapListWidget][MapListSubTitleGroupMapExtendButtonClicked] current row:%d", idx);
    if (!isValidRow(idx))
        return;
    // The new value is read before the loop, because the loop also writes to the title entry it
    // comes from.
    const bool expanded = !m_items.at(idx).expanded;
    const QString group = m_items.at(idx).groupName;
    for (MapListItem &row : m_items) {
        if (row.groupName == group)
            row.expanded = expanded;
    }
    m_items[idx].expanded = expanded;
    rebuildView();
}

void MapListWidget::MapListSubTitleGroupMapSelectAllButtonClicked(int idx)
{
    logMessage(1, "[MapListWidget][MapListSubTitleGroupMapSelectAllButtonClicked] current row:%d", idx);
    if (!isValidRow(idx))
        return;
    const QString group = m_items.at(idx).groupName;
    if (!m_items.at(idx).selected) {
        quint64 total = 0;
        for (const MapListItem &row : std::as_const(m_items)) {
            if (row.isGroupTitle)
                continue;
            // Each map counts once, even if it is both in the group and already chosen. For a
            // group of 100 and 200 with the 100 selected, plus 50 selected elsewhere, the total is
            // 350 and not 450.
            if (row.groupName == group || row.selected)
                total = addKB(total, row.sizeKB);
        }
        quint64 excess = 0;
        if (!fitsDevice(total, excess))
            return;
    }
    const bool selected = !m_items.at(idx).selected;
    for (MapListItem &row : m_items) {
        if (row.groupName == group)
            row.selected = selected;
    }
    m_items[idx].selected = selected;
    recomputeSelectedTotal();
    // Has to be settled before rebuildView, which passes the flag to the new title row. The
    // rebuild is needed because every map row of the group may change its check.
    m_selectAll = allMapsSelected();
    updateMapList();
    rebuildView();
}

void MapListWidget::MapListAllMapSelectButtonClicked(bool status)
{
    if (status) {
        quint64 total = 0;
        for (const MapListItem &row : std::as_const(m_items)) {
            // Counts all maps, including those hidden by the filter or in a closed group, since
            // the loop further down selects them too.
            if (!row.isGroupTitle)
                total = addKB(total, row.sizeKB);
        }
        quint64 excess = 0;
        if (!fitsDevice(total, excess)) {
            // The title row ticked itself when clicked: clear again before
            // the box says why, so that no row seems chosen meanwhile.
            followSelectAll();
            // The box runs its own loop, in which the page may be rebuilt.
            QPointer<MapListWidget> self(this);
            m_ctrl->showMessage(12, QString::number(excess), nullptr);
            if (!self)
                return;
            m_selectAll = false;
            rebuildView();
            return;
        }
    }
    // Titles are set along with the maps, so the group checks agree with the choice.
    for (MapListItem &row : m_items)
        row.selected = status;
    recomputeSelectedTotal();
    // Worked out from the entries and not copied from status: in a list without maps, a click on
    // select-all still ends with false.
    m_selectAll = allMapsSelected();
    rebuildView();
    updateMapList();
}

// Sorts maps by size inside their group through pairwise exchange; titles and other groups keep
// their places. With order 1, sizes 30, 10, 20 become 10, 30, 20 in the first pass and 10, 20, 30
// in the second. Any order other than 0 or 1 changes nothing.
void MapListWidget::sortBySize(QVector<MapListItem> &items, int order)
{
    if (order != 0 && order != 1)
        return;
    for (int j = 0; j + 1 < items.size(); ++j) {
        if (items.at(j).isGroupTitle)
            continue;
        for (int i = j + 1; i < items.size(); ++i) {
            // Both references are taken anew for each comparison, because an exchange changes row
            // j and non-const access may move the vector's storage.
            const MapListItem &a = items.at(j);
            const MapListItem &b = items.at(i);
            if (b.isGroupTitle || b.groupName != a.groupName || b.mapName == a.mapName)
                continue;
            const bool exchange = order == 1 ? a.sizeKB > b.sizeKB : a.sizeKB < b.sizeKB;
            if (exchange)
                std::swap(items[j], items[i]);
        }
    }
}

void MapListWidget::MapListTitleSizeChange(Worker::MAPSIZE_ORDER order)
{
    m_order = order;
    sortBySize(m_items, int(order));
    rebuildView();
    // The controller needs the new order as well, because the rows ask it about space by index.
    // The total is only repeated, since sorting does not change the selection.
    updateMapList();
}

void MapListWidget::GetCurrentSelectItem(int row)
{
    logMessage(1, "[MapListWidget][GetCurrentSelectItem] current row:%d", row);
}

// Call this after m_items and m_selectedKB are both up to date, because it passes them on as they
// are.
void MapListWidget::updateMapList()
{
    m_ctrl->UpdateMapList(m_items);
    emit changeMapInstallSize(m_selectedKB);
}

void MapListWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The rows handle the event themselves.
    ui->retranslateUi(this);
    ui->label->setPixmap(QPixmap(QStringLiteral(":/background.png")));
}
