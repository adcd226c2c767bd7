/*
 * Checks the map list view, its row widgets and its size sort through their public calls and real
 * button clicks. A test first fills the controller's item list and capacity fields, then builds a
 * MapListWidget on a PageStub, and the list takes its rows from the controller during
 * construction. The test then calls the list's slots or clicks a row's button. It compares the
 * list's items, the rows in the view, the totals the page received and the messages the presenter
 * recorded. The controller is shared by all tests through one fixture, so init() puts its state
 * back before each run.
 */
#include "../pages/pagestest.h"
#include "maplisttest.h"
#include "mappages/maplistsubitemwidget.h"
#include "mappages/maplistsubtitlewidget.h"
#include "mappages/maplisttitlewidget.h"
#include "mappages/maplistwidget.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Stands in for the map page: receives the selected total.
class PageStub : public QWidget
{
    Q_OBJECT
public:
    // Keeps each reported total in order of arrival, so a test can check how often the list
    // reported as well as the last value.
    QList<quint64> sizes;
public slots:
    // No test connects this slot itself: handing the stub to the MapListWidget constructor is
    // enough for the totals to arrive here.
    void MapInstallSizeChanged(quint64 kb) { sizes << kb; }
};

class TestMapList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before all tests, and init() before each test function and again for
    // each of its data rows.
    void initTestCase();
    void init();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row.
    void viewFollowsFilterAndGroups_data();
    void viewFollowsFilterAndGroups();
    void emptyList();
    void listCapacityCheck_data();
    void listCapacityCheck();
    void selectAllRefused();
    void selectAllFollowsRows();
    void clearingIsNeverRefused();
    void rowWidgetAsksController();
    void groupSelection();
    void sortWithinGroups_data();
    void sortWithinGroups();
    void handBack();
    void mapRowTexts_data();
    void mapRowTexts();
    void groupRowTexts_data();
    void groupRowTexts();
    void titleRowSizeButton();
    void rebuildFromRowClick();
    void rowsFollowLanguage();

private:
    // What the view shows: "T" for the title row, the group name for a group
    // row, the map name for a map row, joined by ",".
    static QString viewText(MapListWidget &list);
    static bool iconIs(QPushButton *button, const QString &path);
    void setCapacity(quint64 totalKB, quint64 fixKB, quint64 otherKB);

    // Lives for the whole run, so whatever a test leaves in the controller stays there until
    // init() clears it.
    std::unique_ptr<PagesTestHome> home;
    // Held as a member so that the fake stays alive as long as the tests run, not just until
    // initTestCase() returns.
    std::unique_ptr<FakeService> mapServices;
};

void TestMapList::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
    mapServices = silenceMapServices();
}

void TestMapList::init()
{
    // The room of 1000000 KB set below is far more than the small lists need, so a test that does
    // not set its own capacity never meets a refusal.
    home->resetFlags();
    home->setDevice(true, 2);
    home->ctrl->m_MapListItems.clear();
    setCapacity(1000000, 0, 0);
}

// The room left for maps is the total less the other two values: 10000, 6000 and 3000 leave 1000
// KB. The fields are written directly, and a list that already exists uses the new values at its
// next choice.
void TestMapList::setCapacity(quint64 totalKB, quint64 fixKB, quint64 otherKB)
{
    home->ctrl->m_DeviceTotalKB = totalKB;
    home->ctrl->m_InstallFixSizeKB = fixKB;
    home->ctrl->m_OtherSizeKB = otherKB;
}

QString TestMapList::viewText(MapListWidget &list)
{
    QStringList parts;
    QListWidget *view = list.listView();
    for (int i = 0; i < view->count(); ++i) {
        // The row kind is told by the widget's class. A row without a widget, or with another
        // class, adds nothing to the text. Hidden rows would still be listed, so a name missing
        // from the result means that the row is not in the view at all.
        QWidget *row = view->itemWidget(view->item(i));
        if (qobject_cast<MapListTitleWidget *>(row))
            parts << QStringLiteral("T");
        else if (auto *group = qobject_cast<MapListSubTitleWidget *>(row))
            parts << group->findChild<QLabel *>(QStringLiteral("GroupMapNameLabel"))->text();
        else if (auto *map = qobject_cast<MapListSubItemWidget *>(row))
            parts << map->item().mapName;
    }
    return parts.join(QLatin1Char(','));
}

// QIcon has no comparison of its own, so both icons are drawn at the same size and compared pixel
// by pixel.
bool TestMapList::iconIs(QPushButton *button, const QString &path)
{
    return button->icon().pixmap(32, 32).toImage() == QIcon(path).pixmap(32, 32).toImage();
}

void TestMapList::viewFollowsFilterAndGroups_data()
{
    // A, B and C have status 0, 1 and 2. Filter 1 drops status 0, filter 2 drops status 1, and
    // status 2 passes both. An unknown filter lets no map through, but group rows stay under every
    // filter. D would pass filters 0 and 1 and is absent only because its group is collapsed.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("shown");
    // G1 is open with maps of every status; G2 is collapsed.
    QTest::newRow("all") << 0 << "T,G1,A,B,C,G2";
    QTest::newRow("installed") << 1 << "T,G1,B,C,G2";
    QTest::newRow("not installed") << 2 << "T,G1,A,C,G2";
    QTest::newRow("unknown filter") << 3 << "T,G1,G2";
}

void TestMapList::viewFollowsFilterAndGroups()
{
    QFETCH(int, filter);
    QFETCH(QString, shown);
    home->ctrl->m_MapListItems = {mapTitle("G1", 30),       mapRow("G1", "A", 10, 0),
                                  mapRow("G1", "B", 11, 1), mapRow("G1", "C", 12, 2),
                                  mapTitle("G2", 5, false), mapRow("G2", "D", 5, 1, false, false)};
    // The list is given the page's address, so the page is declared first: locals are destroyed in
    // reverse order and the page outlives the list.
    PageStub page;
    MapListWidget list(filter, &page);
    QCOMPARE(viewText(list), shown);
    // Title and group rows 40 pixels high, map rows 35, all 702 wide.
    QListWidget *view = list.listView();
    QCOMPARE(view->item(0)->sizeHint(), QSize(702, 40));
    QCOMPARE(view->item(1)->sizeHint(), QSize(702, 40));
    // With the unknown filter the view holds only T, G1 and G2, so row 2 is a group row there.
    // More than three rows means that row 2 is a map.
    if (view->count() > 3)
        QCOMPARE(view->item(2)->sizeHint(), QSize(702, 35));
}

void TestMapList::emptyList()
{
    PageStub page;
    MapListWidget list(0, &page);
    // Without items there is not even a title row, yet the page is still told a total of 0,
    // exactly once.
    QCOMPARE(list.listView()->count(), 0);
    QCOMPARE(list.countSelectedMaps(), 0);
    QCOMPARE(page.sizes, QList<quint64>{0});
    // Index 0 is already past the end of an empty list. Both calls must cope with that and leave
    // the view empty.
    list.MapListsSubItemMapSelectButtonClicked(0);
    list.MapListAllMapSelectButtonClicked(true);
    QCOMPARE(list.listView()->count(), 0);
}

void TestMapList::listCapacityCheck_data()
{
    QTest::addColumn<quint64>("mapKB");
    QTest::addColumn<bool>("accepted");
    // Fixed and other sizes leave exactly 1000 KB.
    QTest::newRow("exact fit") << quint64(1000) << true;
    QTest::newRow("one KB over") << quint64(1001) << false;
    QTest::newRow("far over") << quint64(5000000000ULL) << false;
    // Added to the 9000 KB in use, this value wraps round to 8999, which is below the total of
    // 10000. A check that simply sums the sizes would accept it, so the comparison has to be made
    // without overflow.
    QTest::newRow("beyond 64 bits with the rest") << quint64(~0ULL) << false;
}

void TestMapList::listCapacityCheck()
{
    QFETCH(quint64, mapKB);
    QFETCH(bool, accepted);
    setCapacity(10000, 6000, 3000);
    home->ctrl->m_MapListItems = {mapTitle("G", mapKB), mapRow("G", "A", mapKB)};
    PageStub page;
    MapListWidget list(0, &page);
    // The slots take an index into items(), where the group title is 0 and its first map 1. View
    // rows have the title row in front, so the same map is row 2 there.
    list.MapListsSubItemMapSelectButtonClicked(1);
    QCOMPARE(list.items().at(1).selected, accepted);
    QCOMPARE(list.selectedTotalKB(), accepted ? mapKB : 0);
    // The list's own refusal is silent.
    QVERIFY(home->presenter.texts.isEmpty());
}

void TestMapList::selectAllRefused()
{
    // The maps need 600 + 401 = 1001 KB and the room is 1000, so select all fails by a single KB.
    setCapacity(10000, 6000, 3000);
    home->ctrl->m_MapListItems = {mapTitle("G", 1001), mapRow("G", "A", 600), mapRow("G", "B", 401)};
    PageStub page;
    MapListWidget list(0, &page);
    list.window()->show();
    // The check below skips rows that are not visible, and a widget is visible only once its
    // window is shown. Without this, no row would be examined.
    QVERIFY(QTest::qWaitForWindowExposed(list.window()));
    auto *title = qobject_cast<MapListTitleWidget *>(list.listView()->itemWidget(list.listView()->item(0)));
    QVERIFY(title);
    // While the box says why, the check is already clear again.
    struct Watching : MessagePresenter
    {
        // The presenter is called while the refusal is still being handled, so this hook sees the
        // widgets at that moment and not after the click has returned.
        std::function<void()> onBox;
        void present(QMessageBox &) override { onBox(); }
    } watching;
    // Starts as true so that the test fails if no box ever comes up. The hook sets it to false and
    // back to true if a visible title row still looks ticked.
    bool tickedUnderBox = true;
    watching.onBox = [&] {
        home->presenter.texts << QStringLiteral("box");
        tickedUnderBox = false;
        // Searches all title rows instead of using the pointer from above, because the refusal may
        // have put a new row in its place. A replaced row can still exist for a while, hence the
        // visibility test.
        for (MapListTitleWidget *shown : list.findChildren<MapListTitleWidget *>()) {
            QPushButton *check = shown->findChild<QPushButton *>(QStringLiteral("mapSelectButton"));
            if (shown->isVisible() && (shown->selectAll() || check->isChecked() ||
                                       !iconIs(check, QStringLiteral(":res/check-box.png"))))
                tickedUnderBox = true;
        }
    };
    home->ctrl->setMessagePresenter(&watching);
    title->findChild<QPushButton *>(QStringLiteral("mapSelectButton"))->click();
    // The controller holds a pointer to a local object, so the shared presenter goes back in
    // before that object ends.
    home->ctrl->setMessagePresenter(&home->presenter);
    QVERIFY(!tickedUnderBox);
    // Drops the entry the hook added, so that the count below covers the second click alone.
    home->presenter.texts.clear();
    // Fetched again because the first refusal may have rebuilt the view and replaced the row.
    title = qobject_cast<MapListTitleWidget *>(list.listView()->itemWidget(list.listView()->item(0)));
    title->findChild<QPushButton *>(QStringLiteral("mapSelectButton"))->click();
    QCOMPARE(home->presenter.texts.size(), 1);
    // The message names the shortage: 1001 KB needed less 1000 KB free is 1 KB.
    QVERIFY2(home->presenter.texts.first().contains(QStringLiteral(" 1 KB")),
             qPrintable(home->presenter.texts.first()));
    QVERIFY(!list.selectAll());
    for (const MapListItem &row : list.items())
        QVERIFY(!row.selected);
    // The rebuilt title row shows a clear check again.
    QCoreApplication::processEvents();
    auto *rebuilt = qobject_cast<MapListTitleWidget *>(list.listView()->itemWidget(list.listView()->item(0)));
    QVERIFY(rebuilt && !rebuilt->selectAll());

    // With room for both, select all takes every row, title rows included.
    setCapacity(10001, 6000, 3000);
    // The room is now 10001 - 9000 = 1001 KB, an exact fit, and the same list accepts what it
    // refused before.
    list.MapListAllMapSelectButtonClicked(true);
    QCOMPARE(list.countSelectedMaps(), 3);
    // Only map sizes add up. Counting the selected group title's own 1001 KB as well would give
    // 2002.
    QCOMPARE(list.selectedTotalKB(), quint64(1001));
    QCOMPARE(page.sizes.last(), quint64(1001));
}

// The title row's check is ticked exactly while every map is chosen, however
// they were chosen.
void TestMapList::selectAllFollowsRows()
{
    home->ctrl->m_MapListItems = {mapTitle("G", 300), mapRow("G", "A", 100), mapRow("G", "B", 200),
                                  mapTitle("H", 800), mapRow("H", "C", 800)};
    PageStub page;
    MapListWidget list(0, &page);
    // Looks the row up on every use, since a selection change can replace the row widgets.
    auto title = [&list] {
        return qobject_cast<MapListTitleWidget *>(list.listView()->itemWidget(list.listView()->item(0)));
    };
    auto ticked = [&] {
        QPushButton *box = title()->findChild<QPushButton *>(QStringLiteral("mapSelectButton"));
        return iconIs(box, QStringLiteral(":res/check-box_check.png"));
    };
    QVERIFY(!list.selectAll() && !ticked());
    list.MapListsSubItemMapSelectButtonClicked(1);
    // Index 3 is the title of H, which brings in C. With A already chosen, only B is missing.
    list.MapListSubTitleGroupMapSelectAllButtonClicked(3);
    QVERIFY(!list.selectAll() && !ticked());
    list.MapListsSubItemMapSelectButtonClicked(2); // the last map
    // G was filled map by map, which leaves its own group check clear, yet select all is on: it
    // depends on the map rows and not on the group titles.
    QVERIFY(list.selectAll());
    QVERIFY(ticked());
    list.MapListsSubItemMapSelectButtonClicked(4); // one map cleared again
    QVERIFY(!list.selectAll());
    QVERIFY(!ticked());
    list.MapListAllMapSelectButtonClicked(true);
    QVERIFY(list.selectAll() && ticked());

    // A list handed over with every map chosen shows the check ticked.
    home->ctrl->m_MapListItems = list.items();
    // The tick is worked out from the items during construction, without any click.
    MapListWidget again(0, &page);
    QVERIFY(again.selectAll());
}

void TestMapList::clearingIsNeverRefused()
{
    // The device holds more than it can: clearing still goes through.
    setCapacity(100, 50, 50);
    home->ctrl->m_MapListItems = {mapTitle("G", 300), mapRow("G", "A", 100, 1, true),
                                  mapRow("G", "B", 200, 1, true), mapTitle("H", 10),
                                  mapRow("H", "C", 10, 0, true)};
    home->ctrl->m_MapListItems[0].selected = true;
    PageStub page;
    MapListWidget list(0, &page);
    // 100 + 200 + 10. The sizes on the two group titles are not added.
    QCOMPARE(list.selectedTotalKB(), quint64(310));
    list.MapListsSubItemMapSelectButtonClicked(1);
    QVERIFY(!list.items().at(1).selected);
    // Clearing a map clears its group's check.
    QVERIFY(!list.items().at(0).selected);
    // Choosing the small group H does not fit beside B; clearing it does.
    list.MapListSubTitleGroupMapSelectAllButtonClicked(3);
    // A group click goes by the title's own flag. H was not selected, so the click meant choosing
    // although C was already chosen. It was refused, and a refusal leaves C's earlier choice
    // alone.
    QVERIFY(!list.items().at(3).selected);
    QVERIFY(list.items().at(4).selected);
    home->ctrl->m_MapListItems = list.items();
    // With the title marked as selected, the same click now means clearing, which passes without
    // any room.
    home->ctrl->m_MapListItems[3].selected = true;
    MapListWidget chosen(0, &page);
    chosen.MapListSubTitleGroupMapSelectAllButtonClicked(3);
    QVERIFY(!chosen.items().at(3).selected && !chosen.items().at(4).selected);
    list.MapListAllMapSelectButtonClicked(false);
    QCOMPARE(list.selectedTotalKB(), quint64(0));
    QCOMPARE(list.countSelectedMaps(), 0);
    // Even the refused choice of H left no message, as the list's slots refuse silently.
    QVERIFY(home->presenter.texts.isEmpty());
}

void TestMapList::rowWidgetAsksController()
{
    setCapacity(10000, 6000, 3000);
    home->ctrl->m_MapListItems = {mapTitle("G", 2100), mapRow("G", "Big", 2000), mapRow("G", "Small", 100)};
    PageStub page;
    MapListWidget list(0, &page);
    // Takes a view row, not an index into items(): row 3 here is item 2.
    auto rowWidget = [&list](int view) {
        return qobject_cast<MapListSubItemWidget *>(list.listView()->itemWidget(list.listView()->item(view)));
    };
    MapListSubItemWidget *big = rowWidget(2);
    QVERIFY(big && big->item().mapName == QStringLiteral("Small"));
    // Sorted smallest first: view row 2 is "Small", row 3 "Big".
    big = rowWidget(3);
    // The row asks the controller before it reports. On a refusal the signal must not go out, so
    // the list never hears of the click.
    QSignalSpy refused(big, &MapListSubItemWidget::emitIdxtoParent);
    auto *bigButton = big->findChild<QPushButton *>(QStringLiteral("MapSelectButton"));
    bigButton->click();
    QCOMPARE(refused.count(), 0);
    QVERIFY(iconIs(bigButton, QStringLiteral(":/res/check-box.png")));
    // Unlike the list's slots, a click on the row itself brings up a message when the map does not
    // fit: 2000 KB against 1000 KB of room.
    QCOMPARE(home->presenter.texts.size(), 1);
    QVERIFY(!list.items().at(2).selected);

    MapListSubItemWidget *small = rowWidget(2);
    auto *smallButton = small->findChild<QPushButton *>(QStringLiteral("MapSelectButton"));
    smallButton->click();
    QVERIFY(iconIs(smallButton, QStringLiteral(":/res/check-box_check.png")));
    QVERIFY(list.items().at(1).selected);
    QCOMPARE(page.sizes.last(), quint64(100));
    // The controller holds the choice now; clearing asks nobody.
    QVERIFY(home->ctrl->m_MapListItems.at(1).selected);
    smallButton->click();
    QVERIFY(!list.items().at(1).selected);
    // Still the single message from the refused big map; neither choosing nor clearing the small
    // one added another.
    QCOMPARE(home->presenter.texts.size(), 1);
}

void TestMapList::groupSelection()
{
    setCapacity(1000, 0, 0);
    home->ctrl->m_MapListItems = {mapTitle("G", 300), mapRow("G", "A", 100), mapRow("G", "B", 200),
                                  mapTitle("H", 800), mapRow("H", "C", 800)};
    PageStub page;
    MapListWidget list(0, &page);
    list.MapListSubTitleGroupMapSelectAllButtonClicked(0);
    QVERIFY(list.items().at(0).selected && list.items().at(1).selected && list.items().at(2).selected);
    QCOMPARE(list.selectedTotalKB(), quint64(300));
    // H (800) and the chosen G (300) do not fit together.
    list.MapListSubTitleGroupMapSelectAllButtonClicked(3);
    // 300 + 800 = 1100 KB against 1000. The group is refused as a whole, so neither its title nor
    // its map is left selected.
    QVERIFY(!list.items().at(3).selected && !list.items().at(4).selected);
    // Choosing every map of a group one by one leaves the group check clear.
    list.MapListSubTitleGroupMapSelectAllButtonClicked(0);
    // The group click above cleared G again, because its title was selected, so both maps start
    // unchosen here.
    list.MapListsSubItemMapSelectButtonClicked(1);
    list.MapListsSubItemMapSelectButtonClicked(2);
    QVERIFY(!list.items().at(0).selected);
    // Counts the two maps only. When the group's title is selected too, it is counted as well, and
    // the same group gives 3.
    QCOMPARE(list.countSelectedMaps(), 2);
    // A selected group without maps counts as one selected row.
    home->ctrl->m_MapListItems = {mapTitle("Empty", 0)};
    MapListWidget lone(0, &page);
    lone.MapListSubTitleGroupMapSelectAllButtonClicked(0);
    QCOMPARE(lone.countSelectedMaps(), 1);
}

void TestMapList::sortWithinGroups_data()
{
    // Maps move only inside their group, and the titles stay in front. Maps of equal size keep the
    // given order when the largest comes first (A5, B5) and swap when the smallest does (B5, A5).
    // The two rows named D keep the given order, 1 before 0, in both sorts, so rows with the same
    // name are not ordered by size.
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");
    // Rows: G: A 5, B 5, C 3 | H: D 1, E 9, D 0 (same name as the first D).
    QTest::newRow("smallest first") << 1 << "G,C3,B5,A5,H,D1,D0,E9";
    QTest::newRow("largest first") << 0 << "G,A5,B5,C3,H,E9,D1,D0";
    // Any order other than 0 and 1 leaves the rows as they were given.
    QTest::newRow("other order") << 7 << "G,A5,B5,C3,H,D1,E9,D0";
}

void TestMapList::sortWithinGroups()
{
    QFETCH(int, order);
    QFETCH(QString, expected);
    QVector<MapListItem> items = {mapTitle("G", 13),   mapRow("G", "A", 5), mapRow("G", "B", 5),
                                  mapRow("G", "C", 3), mapTitle("H", 10),   mapRow("H", "D", 1),
                                  mapRow("H", "E", 9), mapRow("H", "D", 0)};
    MapListWidget::sortBySize(items, order);
    // Map rows are written with their size, since the name alone could not tell the two D rows
    // apart.
    QStringList text;
    for (const MapListItem &row : items)
        text << (row.isGroupTitle ? row.groupName : row.mapName + QString::number(row.sizeKB));
    QCOMPARE(text.join(QLatin1Char(',')), expected);
}

void TestMapList::handBack()
{
    home->ctrl->m_MapListItems = {mapTitle("G", 30), mapRow("G", "B", 20), mapRow("G", "A", 10, 1, true)};
    // Cleared first, so that finding it set later proves that the list handed its items back.
    home->ctrl->m_MapManagementUpdate = false;
    PageStub page;
    MapListWidget list(0, &page);
    // Built smallest first; the controller's own list is sorted too.
    QCOMPARE(list.items().at(1).mapName, QStringLiteral("A"));
    QCOMPARE(home->ctrl->m_MapListItems.at(1).mapName, QStringLiteral("A"));
    // One report from construction, with the 10 KB of A, the only chosen map.
    QCOMPARE(page.sizes, QList<quint64>{10});

    // Expanding and collapsing hand nothing back.
    list.MapListSubTitleGroupMapExtendButtonClicked(0);
    QCOMPARE(viewText(list), QStringLiteral("T,G"));
    QVERIFY(!home->ctrl->m_MapListItems.at(1).expanded || !home->ctrl->m_MapManagementUpdate);
    QVERIFY(!home->ctrl->m_MapManagementUpdate);
    // Still only the report from construction: folding a group changes neither the choice nor the
    // total.
    QCOMPARE(page.sizes.size(), 1);
    list.MapListSubTitleGroupMapExtendButtonClicked(0);
    QCOMPARE(viewText(list), QStringLiteral("T,G,A,B"));

    // The size sort hands the whole list back, selection travelling along.
    list.MapListTitleSizeChange(Worker::MAPSIZE_ORDER(0));
    QVERIFY(home->ctrl->m_MapManagementUpdate);
    QCOMPARE(home->ctrl->m_MapListItems.at(1).mapName, QStringLiteral("B"));
    // A is still chosen after moving from index 1 to index 2, because the flag belongs to the item
    // and not to its position.
    QVERIFY(home->ctrl->m_MapListItems.at(2).selected);
    // The page is told again although the total is still 10 KB, as each hand-back reports.
    QCOMPARE(page.sizes.size(), 2);
    QCOMPARE(viewText(list), QStringLiteral("T,G,B,A"));
}

void TestMapList::mapRowTexts_data()
{
    // Below 1024 the size stays in KB. From there on it is divided by 1024 and the rest is
    // dropped, so 1535 gives 1MB. Status 0 shows the plain name, 1 and 2 add a note, and 3 shows
    // no name at all.
    QTest::addColumn<quint64>("sizeKB");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::newRow("1023 KB") << quint64(1023) << 0 << "Alps"
                             << "1023KB";
    QTest::newRow("1024 KB") << quint64(1024) << 1 << "Alps - Installed"
                             << "1MB";
    QTest::newRow("1535 KB") << quint64(1535) << 2 << "Alps - <FONT COLOR='red'>Update available</FONT>"
                             << "1MB";
    QTest::newRow("2048 KB") << quint64(2048) << 3 << ""
                             << "2MB";
    // 5 * 2^30 is 5368709120 KB, more than 32 bits hold, and gives 5242880MB. The ULL suffix
    // matters, as the shift would overflow in int.
    QTest::newRow("above 4 GB") << quint64(5ULL << 30) << 0 << "Alps"
                                << "5242880MB";
}

void TestMapList::mapRowTexts()
{
    QFETCH(quint64, sizeKB);
    QFETCH(int, status);
    QFETCH(QString, name);
    QFETCH(QString, size);
    MapListSubItemWidget row(nullptr, 4);
    row.setItem(mapRow("G", "Alps", sizeKB, status, true));
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("MapNameLabel"))->text(), name);
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("MapSizeLabel"))->text(), size);
    // The tick follows the selected flag alone, whatever the status.
    QVERIFY(iconIs(row.findChild<QPushButton *>(QStringLiteral("MapSelectButton")),
                   QStringLiteral(":/res/check-box_check.png")));
    QCOMPARE(row.sizeHint(), QSize(702, 35));
}

void TestMapList::groupRowTexts_data()
{
    // Group sizes are shown in MB even below 1 MB, unlike map rows: 1023 / 1024 gives 0 and 3072 /
    // 1024 gives 3.
    QTest::addColumn<quint64>("sizeKB");
    QTest::addColumn<QString>("size");
    QTest::newRow("below 1 MB") << quint64(1023) << "0MB";
    QTest::newRow("3 MB") << quint64(3072) << "3MB";
}

void TestMapList::groupRowTexts()
{
    QFETCH(quint64, sizeKB);
    QFETCH(QString, size);
    MapListSubTitleWidget row(nullptr, 0);
    MapListItem title = mapTitle("group-key", sizeKB);
    // The label shows the title item's mapName. The group name serves as a key and must not
    // appear.
    title.mapName = QStringLiteral("Western Europe");
    row.setItem(title);
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("GroupMapNameLabel"))->text(),
             QStringLiteral("Western Europe"));
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("GroupMapSizeLabel"))->text(), size);
    auto *extend = row.findChild<QPushButton *>(QStringLiteral("GroupMapExtendButton"));
    QVERIFY(iconIs(extend, QStringLiteral(":/res/ico_close.png")));
    // The expand button reports and leaves its own picture to the rebuild.
    QSignalSpy spy(&row, &MapListSubTitleWidget::emitGroupMapExtendButton);
    extend->click();
    QCOMPARE(spy.count(), 1);
    // The signal carries the number the row was built with, which tells the list which group to
    // fold.
    QCOMPARE(spy.first().first().toInt(), 0);
    QVERIFY(iconIs(extend, QStringLiteral(":/res/ico_close.png")));
}

void TestMapList::titleRowSizeButton()
{
    // Each click swaps order and picture, here from 1 to 0 and back to 1. The signal carries the
    // new order, not the one that was showing.
    MapListTitleWidget title(nullptr, Worker::MAPSIZE_ORDER(1), false);
    auto *size = title.findChild<QPushButton *>(QStringLiteral("SizeButton"));
    QVERIFY(iconIs(size, QStringLiteral(":/res/ico_size_arrow_up.png")));
    QSignalSpy spy(&title, &MapListTitleWidget::emitMapListTitleSizeButtonClicked);
    size->click();
    QVERIFY(iconIs(size, QStringLiteral(":/res/ico_size_arrow.png")));
    size->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).first().value<Worker::MAPSIZE_ORDER>(), Worker::MAPSIZE_ORDER(0));
    QCOMPARE(spy.at(1).first().value<Worker::MAPSIZE_ORDER>(), Worker::MAPSIZE_ORDER(1));
    // The size clicks leave the select-all check as it was, clear.
    QVERIFY(iconIs(title.findChild<QPushButton *>(QStringLiteral("mapSelectButton")),
                   QStringLiteral(":/res/check-box.png")));
}

void TestMapList::rebuildFromRowClick()
{
    // A group check rebuilds the view from inside the clicked row.
    home->ctrl->m_MapListItems = {mapTitle("G", 30), mapRow("G", "A", 10), mapRow("G", "B", 20)};
    PageStub page;
    MapListWidget list(0, &page);
    auto *group =
        qobject_cast<MapListSubTitleWidget *>(list.listView()->itemWidget(list.listView()->item(1)));
    group->findChild<QPushButton *>(QStringLiteral("GroupMapSelectAllButton"))->click();
    // Lets work posted during the click run before the view is read. The old group pointer must
    // not be used from here on, as its row may be gone.
    QCoreApplication::processEvents();
    QCOMPARE(list.countSelectedMaps(), 3);
    auto *rebuilt =
        qobject_cast<MapListSubTitleWidget *>(list.listView()->itemWidget(list.listView()->item(1)));
    QVERIFY(rebuilt && rebuilt->isSelected());
    // The second click goes to the replacement row, which shows that its signals are connected as
    // well.
    rebuilt->findChild<QPushButton *>(QStringLiteral("GroupMapExtendButton"))->click();
    QCoreApplication::processEvents();
    QCOMPARE(viewText(list), QStringLiteral("T,G"));
}

void TestMapList::rowsFollowLanguage()
{
    // The rows stay as they are; each puts its texts in the new language
    // and keeps its state.
    home->ctrl->m_MapListItems = {mapTitle("G", 4096), mapRow("G", "A", 2048, 1, true),
                                  mapRow("G", "B", 1024, 2), mapRow("G", "C", 500, 0)};
    PageStub page;
    MapListWidget list(0, &page);
    QListWidget *view = list.listView();
    // The title row, the group row and three maps. The row pointers taken below are used until the
    // end of the test, so a language change must not replace the rows.
    QCOMPARE(view->count(), 5);
    auto *title = qobject_cast<MapListTitleWidget *>(view->itemWidget(view->item(0)));
    auto *group = qobject_cast<MapListSubTitleWidget *>(view->itemWidget(view->item(1)));
    // Smallest first: C, B, A.
    auto *c = qobject_cast<MapListSubItemWidget *>(view->itemWidget(view->item(2)));
    auto *b = qobject_cast<MapListSubItemWidget *>(view->itemWidget(view->item(3)));
    auto *a = qobject_cast<MapListSubItemWidget *>(view->itemWidget(view->item(4)));
    QVERIFY(title && group && a && b && c);
    QCOMPARE(a->item().mapName, QStringLiteral("A"));
    // SizeButton is a push button and the other names belong to labels, so a label is tried first.
    auto text = [](QWidget *row, const char *name) -> QString {
        if (auto *label = row->findChild<QLabel *>(QString::fromLatin1(name)))
            return label->text();
        return row->findChild<QPushButton *>(QString::fromLatin1(name))->text();
    };

    QTranslator german;
    QVERIFY(loadBuiltTranslation(german, QStringLiteral("de")));
    // The expected texts come straight from the translator. Context, source text and the note in
    // the third argument together form the key, so they must match those the widgets use.
    const QString mapName = german.translate("MapListTitleWidget", "Map name");
    const QString installed = german.translate("QObject", "Installed", "after one map's name");
    // Number and unit as the language writes them.
    auto size = [&german](const char *number, const char *unit) {
        // The unit is translated by itself and then put into the translated pattern, so the
        // language also decides what stands between number and unit.
        return german.translate("QObject", "%1%2", "a size: number and unit")
            .arg(QLatin1String(number), german.translate("QObject", unit));
    };
    // Without these two checks the comparisons below could succeed with nothing translated,
    // because the expected text would equal the source text.
    QVERIFY(!mapName.isEmpty() && mapName != QLatin1String("Map name"));
    QVERIFY(!installed.isEmpty() && installed != QLatin1String("Installed"));
    QVERIFY(QCoreApplication::installTranslator(&german));
    // The language change reaches the widgets through the event loop, so the first comparison
    // waits for it. The ones after it read the texts at once.
    QTRY_COMPARE(text(title, "MapNameLabel"), mapName);
    QCOMPARE(text(title, "SizeButton"), german.translate("MapListTitleWidget", "Size"));
    // 4096 / 1024 = 4, with the no-break space that German puts before the unit.
    QCOMPARE(text(group, "GroupMapSizeLabel"), QStringLiteral("4\u00a0MB"));
    QCOMPARE(text(a, "MapNameLabel"), QStringLiteral("A - ") + installed);
    // The markup stays the same and only the words inside it change.
    QCOMPARE(text(b, "MapNameLabel"), QStringLiteral("B - <FONT COLOR='red'>%1</FONT>")
                                          .arg(german.translate("QObject", "Update available")));
    QCOMPARE(text(c, "MapNameLabel"), QStringLiteral("C"));
    QCOMPARE(text(c, "MapSizeLabel"), size("500", "KB"));
    // New texts must not reset the pictures: the sort arrow and the checks of A and C have to look
    // as before.
    QVERIFY(iconIs(title->findChild<QPushButton *>(QStringLiteral("SizeButton")),
                   QStringLiteral(":/res/ico_size_arrow_up.png")));
    QVERIFY(iconIs(a->findChild<QPushButton *>(QStringLiteral("MapSelectButton")),
                   QStringLiteral(":/res/check-box_check.png")));
    QVERIFY(iconIs(c->findChild<QPushButton *>(QStringLiteral("MapSelectButton")),
                   QStringLiteral(":/res/check-box.png")));
    // Limited to direct children so that the search does not go down into the row widgets, which
    // hold labels of their own.
    auto *background = list.findChild<QLabel *>(QStringLiteral("label"), Qt::FindDirectChildrenOnly);
    QVERIFY(background && !background->pixmap().isNull());
    QCOMPARE(view->count(), 5);

    QVERIFY(QCoreApplication::removeTranslator(&german));
    // The same row pointers are read again after the translator is removed, so the rows must have
    // lived through both changes.
    QTRY_COMPARE(text(title, "MapNameLabel"), QStringLiteral("Map name"));
    QCOMPARE(text(title, "SizeButton"), QStringLiteral("Size"));
    QCOMPARE(text(a, "MapNameLabel"), QStringLiteral("A - Installed"));
    QCOMPARE(text(c, "MapSizeLabel"), QStringLiteral("500KB"));
}

// Supplies a main() with the application object that widgets need. The moc file is included below
// because the classes with Q_OBJECT are declared in a source file and not in a header.
QTEST_MAIN(TestMapList)
#include "tst_maplist.moc"
