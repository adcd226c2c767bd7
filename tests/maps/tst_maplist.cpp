/*
 * Checks how the controller turns region names, device sizes and download sizes into map rows, and
 * how those rows answer capacity, sorting and change questions. The tests set the controller's
 * fields directly, call the method under test and read the result back from m_MapListItems and the
 * size totals. Row 0 is the group title and region i of the list sits at row i + 1, which the
 * index numbers in the tests rely on. Status 0 stands for a map not on the device, 1 for a current
 * one and 2 for an update.
 */
#include "core/vuragentctrlmgr.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTest>

// The map list: presets from the device and the downloads, the capacity
// checks, sorting and the selection questions of the map page.
class TstMapList : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test function, and for a test with data
    // around each data row, so no row sees sizes left by another.
    void init();
    void cleanup();
    void generate();
    void romSizePreset();
    void romSizePresetOverCapacity_data();
    void romSizePresetOverCapacity();
    void comparePreset_data();
    void comparePreset();
    void compareDeviceWithoutMaps();
    void compareOverCapacity_data();
    void compareOverCapacity();
    void overSize_data();
    void overSize();
    void sizesSaturate();
    void sortBySize();
    void selectionChanged_data();
    void selectionChanged();
    void updateAndClear();

private:
    // Regions A, B, France in group "Europe".
    void setRegions(const QStringList &names = {QStringLiteral("A"), QStringLiteral("B"),
                                                QStringLiteral("France")});
    static MapListItem row(const QString &name, quint64 kb, int status, bool selected, bool title = false);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
};

void TstMapList::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
}

void TstMapList::cleanup()
{
    // The controller is destroyed first, while the environment it was created in still stands;
    // init() builds them the other way round.
    m_ctrl.reset();
    m_env.reset();
}

void TstMapList::setRegions(const QStringList &names)
{
    m_ctrl->m_CurGroupName = QStringLiteral("Europe");
    m_ctrl->m_RegionList.clear();
    for (const QString &name : names)
        m_ctrl->m_RegionList.append(MapRegion{name});
    m_ctrl->m_RegisteredCountries = names;
}

MapListItem TstMapList::row(const QString &name, quint64 kb, int status, bool selected, bool title)
{
    MapListItem item;
    item.isGroupTitle = title;
    item.groupName = QStringLiteral("Europe");
    item.mapName = name;
    item.sizeKB = kb;
    item.status = status;
    item.selected = selected;
    return item;
}

void TstMapList::generate()
{
    // The braces pass an empty list, not the default regions. Even then the list has its title
    // row, selected and expanded.
    setRegions({});
    QVector<MapListItem> items = m_ctrl->generateMapList();
    QCOMPARE(items.size(), 1);
    QVERIFY(items.at(0).isGroupTitle && items.at(0).selected && items.at(0).expanded);
    QCOMPARE(items.at(0).mapName, QStringLiteral("Europe"));

    setRegions();
    items = m_ctrl->generateMapList();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(3).mapName, QStringLiteral("France"));
    QCOMPARE(items.at(3).groupName, QStringLiteral("Europe"));
    QVERIFY(!items.at(3).isGroupTitle && items.at(3).selected);
    QCOMPARE(items.at(3).status, 0);
    QCOMPARE(items.at(3).sizeKB, quint64(0));
}

void TstMapList::romSizePreset()
{
    setRegions();
    MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    dev.regionSizes = {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 0}, {QStringLiteral("France"), 0}};
    dev.freeKB = 1000;
    // The fixed part is 5 + 6 + 7 = 18 KB. With A's 100 KB the need is 118, well inside the 1000
    // KB free, so the capacity check clears nothing.
    m_ctrl->m_PcSizeInfo.programKB = 5;
    m_ctrl->m_PcSizeInfo.baseMapKB = 6;
    m_ctrl->m_PcSizeInfo.countryKB = 7;
    // B (no files on the device) is in the selection file; "C" is not a row.
    m_ctrl->m_SelectedCountries = {QStringLiteral("B"), QStringLiteral("C")};
    m_ctrl->RomSizeManageAnaylysis();
    const QVector<MapListItem> &items = m_ctrl->m_MapListItems;
    QCOMPARE(m_ctrl->m_InstallFixSizeKB, quint64(18));
    QCOMPARE(items.at(1).status, 1);
    QCOMPARE(items.at(1).sizeKB, quint64(100));
    QVERIFY(items.at(1).selected);
    // A 0 KB entry is not on the device: named by the selection file it is
    // chosen as an update of 0 KB, else it is neither installed nor chosen.
    QCOMPARE(items.at(2).status, 2);
    QCOMPARE(items.at(2).sizeKB, quint64(0));
    QVERIFY(items.at(2).selected);
    QCOMPARE(items.at(3).status, 0);
    QCOMPARE(items.at(3).sizeKB, quint64(0));
    QVERIFY(!items.at(3).selected);
    QCOMPARE(m_ctrl->m_MapInstallSizeKB, quint64(100));
    // The title carries the sum of the region rows, 100 + 0 + 0. It is not selected here because
    // France is not.
    QCOMPARE(items.at(0).sizeKB, quint64(100));
    QVERIFY(!items.at(0).selected);

    // A region without a device entry, named by the selection file, is an
    // update of 0 KB too.
    dev.regionSizes = {{QStringLiteral("A"), 100}};
    m_ctrl->m_SelectedCountries = {QStringLiteral("B")};
    m_ctrl->RomSizeManageAnaylysis();
    QCOMPARE(m_ctrl->m_MapListItems.at(2).sizeKB, quint64(0));
    QCOMPARE(m_ctrl->m_MapListItems.at(2).status, 2);
    QVERIFY(m_ctrl->m_MapListItems.at(2).selected);
    QVERIFY(!m_ctrl->m_MapListItems.at(3).selected);
}

void TstMapList::romSizePresetOverCapacity_data()
{
    QTest::addColumn<quint64>("freeKB");
    QTest::addColumn<bool>("kept");
    // Need: 100 maps + 18 fix; capacity: fix 10 + free + maps 100.
    QTest::newRow("exactly the capacity") << quint64(8) << true;
    // The need is 118 KB. With 8 KB free the capacity is 10 + 8 + 100 = 118 and the choice stays;
    // with 7 it is 117 and the choice is cleared. Space taken by the device's present maps and
    // fixed files counts as available.
    QTest::newRow("one KB more") << quint64(7) << false;
}

void TstMapList::romSizePresetOverCapacity()
{
    QFETCH(quint64, freeKB);
    QFETCH(bool, kept);
    setRegions({QStringLiteral("A")});
    MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    dev.regionSizes = {{QStringLiteral("A"), 100}};
    dev.fixTotalKB = 10;
    dev.mapTotalKB = 100;
    dev.freeKB = freeKB;
    m_ctrl->m_PcSizeInfo.programKB = 18;
    m_ctrl->RomSizeManageAnaylysis();
    QCOMPARE(m_ctrl->m_MapListItems.at(1).selected, kept);
    QCOMPARE(m_ctrl->m_MapListItems.at(0).selected, kept);
    QCOMPARE(m_ctrl->m_MapInstallSizeKB, kept ? quint64(100) : quint64(0));
}

void TstMapList::comparePreset_data()
{
    QTest::addColumn<quint64>("devKB");
    QTest::addColumn<double>("pcIgn");
    QTest::addColumn<double>("pcNq");
    QTest::addColumn<bool>("inSelectionFile");
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("selected");
    // sizeKB is the downloaded size in all rows below. installedKB is the device's size and is
    // filled only for an update, status 2.
    QTest::addColumn<quint64>("sizeKB");
    QTest::addColumn<quint64>("installedKB");
    // Downloaded 300 KB for the region; device versions osm 1, ta 2, ign 3, nq 2.
    QTest::newRow("not on device") << quint64(0) << 3.0 << 0.0 << false << "A" << 0 << false << quint64(300)
                                   << quint64(0);
    // The selection file turns a map missing on the device from an unchosen new one into a chosen
    // update, although there is nothing installed to replace.
    QTest::newRow("not on device, in selection file")
        << quint64(0) << 3.0 << 0.0 << true << "A" << 2 << true << quint64(300) << quint64(0);
    QTest::newRow("other size") << quint64(200) << 3.0 << 0.0 << false << "A" << 2 << true << quint64(300)
                                << quint64(200);
    QTest::newRow("current") << quint64(300) << 3.0 << 0.0 << false << "A" << 1 << true << quint64(300)
                             << quint64(0);
    // The sizes are equal, 300 and 300, so just the versions can make an update. IGN 4 against 3
    // counts for France but not for A.
    QTest::newRow("IGN differs, not France")
        << quint64(300) << 4.0 << 0.0 << false << "A" << 1 << true << quint64(300) << quint64(0);
    QTest::newRow("IGN differs, France")
        << quint64(300) << 4.0 << 0.0 << false << "France" << 2 << true << quint64(300) << quint64(300);
    // A Navteq version of 0 on the computer is not taken as a difference to the device's 2; 9 is,
    // even with equal sizes.
    QTest::newRow("Navteq 0 on the computer")
        << quint64(300) << 3.0 << 0.0 << false << "A" << 1 << true << quint64(300) << quint64(0);
    QTest::newRow("Navteq differs") << quint64(300) << 3.0 << 9.0 << false << "A" << 2 << true << quint64(300)
                                    << quint64(300);
}

void TstMapList::comparePreset()
{
    QFETCH(quint64, devKB);
    QFETCH(double, pcIgn);
    QFETCH(double, pcNq);
    QFETCH(bool, inSelectionFile);
    QFETCH(QString, region);
    QFETCH(int, status);
    QFETCH(bool, selected);
    QFETCH(quint64, sizeKB);
    QFETCH(quint64, installedKB);
    // "Other" takes row 1, so the region under test is row 2 and entry 1 of both size lists. Being
    // 5 KB on both sides, "Other" stays current and selected, which lets the title mirror the
    // tested row: its selection is that row's and its size is 5 + 300 = 305.
    setRegions({QStringLiteral("Other"), region});
    MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    MapPackageSizeInfo &pc = m_ctrl->m_PcSizeInfo;
    dev.osmKB = 1000; // the device holds maps
    dev.freeKB = 100000;
    dev.osmVersion = pc.osmVersion = 1;
    dev.taVersion = pc.taVersion = 2;
    dev.ignVersion = 3;
    dev.nqVersion = 2;
    pc.ignVersion = pcIgn;
    pc.nqVersion = pcNq;
    // Entry i of both lists is the same region.
    dev.regionSizes = {{QStringLiteral("Other"), 5}, {region, devKB}};
    pc.regionSizes = {{QStringLiteral("Other"), 5}, {region, 300}};
    if (inSelectionFile)
        m_ctrl->m_SelectedCountries = {region};
    m_ctrl->DeviceAndPcFileCompairAnalysis();
    const MapListItem &item = m_ctrl->m_MapListItems.at(2);
    QCOMPARE(item.mapName, region);
    QCOMPARE(item.status, status);
    QCOMPARE(item.selected, selected);
    QCOMPARE(item.sizeKB, sizeKB);
    QCOMPARE(item.installedKB, installedKB);
    QCOMPARE(m_ctrl->m_MapListItems.at(0).sizeKB, quint64(5) + sizeKB);
    QCOMPARE(m_ctrl->m_MapListItems.at(0).selected, selected);
}

void TstMapList::compareDeviceWithoutMaps()
{
    // osmKB is not set here, so the device counts as holding no maps. Every downloaded region is
    // then preselected with status 0, where a region missing on a device with maps stays unchosen.
    setRegions();
    MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    MapPackageSizeInfo &pc = m_ctrl->m_PcSizeInfo;
    dev.freeKB = 100000;
    // Each fixed part is judged on its own: there is no downloaded program, so the device's 40
    // counts; there is a downloaded base map of 30, so the device's 99 is ignored. That makes 70.
    dev.programKB = 40;
    pc.baseMapKB = 30;
    dev.baseMapKB = 99;
    dev.regionSizes = {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 0}, {QStringLiteral("France"), 0}};
    pc.regionSizes = {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}, {QStringLiteral("France"), 30}};
    m_ctrl->DeviceAndPcFileCompairAnalysis();
    const QVector<MapListItem> &items = m_ctrl->m_MapListItems;
    for (int i = 1; i < 4; ++i) {
        QVERIFY(items.at(i).selected);
        QCOMPARE(items.at(i).status, 0);
        QCOMPARE(items.at(i).sizeKB, quint64(10 * i));
    }
    // Downloaded values where there are some, else the device's.
    QCOMPARE(m_ctrl->m_InstallFixSizeKB, quint64(40 + 30));
    QCOMPARE(m_ctrl->m_MapInstallSizeKB, quint64(60));
}

void TstMapList::compareOverCapacity_data()
{
    QTest::addColumn<bool>("retrieval");
    QTest::addColumn<quint64>("freeKB");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<quint64>("installKB");
    // The flag is expected to be down after each case: the comparison uses up a pending retrieval
    // whether or not the maps fit.
    QTest::addColumn<bool>("retrievalAfter");
    // Need 60 maps + 0 fix against capacity free + 0.
    QTest::newRow("fits exactly") << true << quint64(60) << true << quint64(60) << false;
    // One KB short. With a retrieval pending the rows are cleared; without one they stay selected
    // and only the install size drops to 0.
    QTest::newRow("over, retrieval pending") << true << quint64(59) << false << quint64(0) << false;
    QTest::newRow("over, no retrieval") << false << quint64(59) << true << quint64(0) << false;
}

void TstMapList::compareOverCapacity()
{
    QFETCH(bool, retrieval);
    QFETCH(quint64, freeKB);
    QFETCH(bool, selected);
    QFETCH(quint64, installKB);
    QFETCH(bool, retrievalAfter);
    setRegions();
    // The device has no maps, so all three rows are preselected and the need is 10 + 20 + 30 = 60
    // KB.
    m_ctrl->m_DeviceSizeInfo.freeKB = freeKB;
    m_ctrl->m_DeviceSizeInfo.regionSizes = {
        {QStringLiteral("A"), 0}, {QStringLiteral("B"), 0}, {QStringLiteral("France"), 0}};
    m_ctrl->m_PcSizeInfo.regionSizes = {
        {QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}, {QStringLiteral("France"), 30}};
    m_ctrl->m_MapRetrievalStarted = retrieval;
    m_ctrl->DeviceAndPcFileCompairAnalysis();
    QCOMPARE(m_ctrl->m_MapListItems.at(1).selected, selected);
    QCOMPARE(m_ctrl->m_MapListItems.at(0).selected, selected);
    QCOMPARE(m_ctrl->m_MapInstallSizeKB, installKB);
    QCOMPARE(m_ctrl->m_MapRetrievalStarted, retrievalAfter);
}

void TstMapList::overSize_data()
{
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<bool>("titleSelected");
    QTest::addColumn<quint64>("totalKB");
    QTest::addColumn<bool>("over");
    QTest::addColumn<quint64>("excess");
    // Rows: title, A 100 selected, B 200 not selected, C 400 selected.
    // Fix 50 + other 50 = 100.
    QTest::newRow("click unselected B: fits") << 2 << false << quint64(801) << false << quint64(0);
    // Clicking B gives A 100 + B 200 + C 400 + 100 = 800 KB. That fits 801 but not 800: unlike the
    // presets, this check wants something left over. The excess is then 0, so the return value,
    // not the excess, tells whether it is too much.
    QTest::newRow("click unselected B: equal is too much")
        << 2 << false << quint64(800) << true << quint64(0);
    QTest::newRow("click unselected B: over") << 2 << false << quint64(700) << true << quint64(100);
    // A click is judged by the state it would lead to: C goes off, leaving A 100 + 100 = 200 KB,
    // just under 201.
    QTest::newRow("click selected C: clears it") << 3 << false << quint64(201) << false << quint64(0);
    QTest::newRow("click selected title") << 0 << true << quint64(101) << false << quint64(0);
    QTest::newRow("click unselected title: every row") << 0 << false << quint64(800) << true << quint64(0);
    // 2^33 cut to 32 bits would be 0, and the 800 KB would then seem too much.
    QTest::newRow("beyond 32 bits") << 2 << false << (quint64(1) << 33) << false << quint64(0);
}

void TstMapList::overSize()
{
    QFETCH(int, rowIndex);
    QFETCH(bool, titleSelected);
    QFETCH(quint64, totalKB);
    QFETCH(bool, over);
    QFETCH(quint64, excess);
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 700, 0, titleSelected, true),
                              row(QStringLiteral("A"), 100, 1, true), row(QStringLiteral("B"), 200, 0, false),
                              row(QStringLiteral("C"), 400, 1, true)};
    m_ctrl->m_InstallFixSizeKB = 50;
    m_ctrl->m_OtherSizeKB = 50;
    m_ctrl->m_DeviceTotalKB = totalKB;
    // No case expects this value, so an excess of 0 proves that the call wrote it, also when the
    // choice fits.
    quint64 excessKB = 12345;
    QCOMPARE(m_ctrl->isMapSelectOverSize(rowIndex, excessKB), over);
    QCOMPARE(excessKB, excess);
}

void TstMapList::sizesSaturate()
{
    // The largest quint64, 2^64 - 1. Adding B's 1 KB in plain arithmetic would wrap to 0 and
    // appear to fit, so the sums have to stop at the maximum.
    const quint64 huge = std::numeric_limits<quint64>::max();
    // A choice of 2^64 KB never fits a 1000 KB device.
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, false, true),
                              row(QStringLiteral("A"), huge, 0, true), row(QStringLiteral("B"), 1, 0, false)};
    m_ctrl->m_InstallFixSizeKB = 0;
    m_ctrl->m_OtherSizeKB = 0;
    m_ctrl->m_DeviceTotalKB = 1000;
    quint64 excessKB = 0;
    QVERIFY(m_ctrl->isMapSelectOverSize(2, excessKB));
    QVERIFY(m_ctrl->isMapSelectOverSize(0, excessKB));
    m_ctrl->m_InstallFixSizeKB = huge;
    QVERIFY(m_ctrl->isMapSelectOverSize(1, excessKB)); // A cleared: the fixed part alone is too much

    // The presets clear a choice whose sum would wrap below the capacity.
    setRegions({QStringLiteral("A"), QStringLiteral("B")});
    MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    MapPackageSizeInfo &pc = m_ctrl->m_PcSizeInfo;
    dev.freeKB = 1000;
    dev.regionSizes = {{QStringLiteral("A"), huge}, {QStringLiteral("B"), 2}};
    m_ctrl->RomSizeManageAnaylysis();
    QVERIFY(!m_ctrl->m_MapListItems.at(1).selected);
    QCOMPARE(m_ctrl->m_MapInstallSizeKB, quint64(0));

    dev.regionSizes = {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 0}};
    pc.regionSizes = {{QStringLiteral("A"), huge}, {QStringLiteral("B"), 2}};
    // Needed for the check below: without a pending retrieval, rows over the capacity stay
    // selected.
    m_ctrl->m_MapRetrievalStarted = true;
    m_ctrl->DeviceAndPcFileCompairAnalysis();
    QVERIFY(!m_ctrl->m_MapListItems.at(1).selected);
    QCOMPARE(m_ctrl->m_MapInstallSizeKB, quint64(0));
    // The title size stops at the maximum as well, instead of wrapping to 1.
    QCOMPARE(m_ctrl->m_MapListItems.at(0).sizeKB, huge);
}

void TstMapList::sortBySize()
{
    QVERIFY(m_ctrl->sortMapListBySize(Worker::MAPSIZE_DESC).isEmpty());
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, true, true),
                              row(QStringLiteral("A"), 30, 0, true), row(QStringLiteral("B"), 10, 0, true),
                              row(QStringLiteral("C"), 20, 0, true), row(QStringLiteral("D"), 20, 0, true)};
    // Reduces rows to their names, title included, so each check also shows that the title stays
    // first whatever its size.
    auto names = [](const QVector<MapListItem> &items) {
        QStringList list;
        for (const MapListItem &item : items)
            list << item.mapName;
        return list;
    };
    // 1: smallest first; equal sizes keep their order.
    QCOMPARE(names(m_ctrl->sortMapListBySize(Worker::MAPSIZE_ORDER(1))),
             QStringList({QStringLiteral("Europe"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("D"), QStringLiteral("A")}));
    // The controller's own list is reordered too, so the next call starts from B, C, D, A, and the
    // one after that from its result.
    QCOMPARE(names(m_ctrl->m_MapListItems).at(1), QStringLiteral("B"));
    // 0: largest first; the exchanges may move equal rows past each other.
    QCOMPARE(names(m_ctrl->sortMapListBySize(Worker::MAPSIZE_ORDER(0))),
             QStringList({QStringLiteral("Europe"), QStringLiteral("A"), QStringLiteral("D"),
                          QStringLiteral("C"), QStringLiteral("B")}));
    // Any other order leaves the rows as they are.
    QCOMPARE(names(m_ctrl->sortMapListBySize(Worker::MAPSIZE_ORDER(5))),
             QStringList({QStringLiteral("Europe"), QStringLiteral("A"), QStringLiteral("D"),
                          QStringLiteral("C"), QStringLiteral("B")}));
    // Rows of equal size keep their order either way.
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, true, true),
                              row(QStringLiteral("X"), 5, 0, true), row(QStringLiteral("Y"), 5, 0, true),
                              row(QStringLiteral("Z"), 5, 0, true)};
    QCOMPARE(names(m_ctrl->sortMapListBySize(Worker::MAPSIZE_ORDER(0))),
             QStringList(
                 {QStringLiteral("Europe"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}));
}

void TstMapList::selectionChanged_data()
{
    QTest::addColumn<QString>("rows"); // per row: status digit and s (selected) or - (not)
    QTest::addColumn<bool>("changed");
    QTest::newRow("exactly the installed") << "1s 1s 0-" << false;
    // An empty choice counts as no change, even though the installed map is off.
    QTest::newRow("nothing selected") << "1- 0- 2-" << false;
    QTest::newRow("new map chosen") << "1s 0s" << true;
    // Dropping an installed map counts here because another row is still selected.
    QTest::newRow("installed map dropped") << "1s 1-" << true;
    QTest::newRow("update chosen") << "2s 1s" << true;
}

void TstMapList::selectionChanged()
{
    QFETCH(QString, rows);
    QFETCH(bool, changed);
    // The title row's state plays no part.
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 2, true, true)};
    int i = 0;
    // "2s" gives status 2 and selected true. The names are running numbers from 0, and each row is
    // 1 KB.
    for (const QString &spec : rows.split(QLatin1Char(' ')))
        m_ctrl->m_MapListItems.append(
            row(QString::number(i++), 1, spec.at(0).digitValue(), spec.at(1) == QLatin1Char('s')));
    QCOMPARE(m_ctrl->hasMapSelectionChanged(), changed);
}

void TstMapList::updateAndClear()
{
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, true, true),
                              row(QStringLiteral("A"), 1, 0, true)};
    // An empty list is ignored: the update flag stays down and the two old rows remain.
    m_ctrl->UpdateMapList({});
    QVERIFY(!m_ctrl->m_MapManagementUpdate);
    QCOMPARE(m_ctrl->m_MapListItems.size(), 2);
    m_ctrl->UpdateMapList({row(QStringLiteral("Europe"), 0, 0, true, true)});
    QVERIFY(m_ctrl->m_MapManagementUpdate);
    QCOMPARE(m_ctrl->m_MapListItems.size(), 1);

    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, true, true),
                              row(QStringLiteral("A"), 1, 0, true)};
    m_ctrl->m_MapRetrievalStarted = true;
    // The spy records only signals sent after it is created, so it has to come before
    // refreshDev().
    QSignalSpy refresh(m_ctrl.get(), &VurAgentCtrlMgr::devRefresh);
    m_ctrl->refreshDev();
    // refreshDev() keeps the rows but takes the choice from both of them, title included, drops
    // the pending retrieval and emits devRefresh once.
    QVERIFY(m_ctrl->m_RefreshRequested);
    QVERIFY(!m_ctrl->m_MapRetrievalStarted);
    QVERIFY(!m_ctrl->m_MapListItems.at(0).selected);
    QVERIFY(!m_ctrl->m_MapListItems.at(1).selected);
    QCOMPARE(refresh.size(), 1);
}

QTEST_GUILESS_MAIN(TstMapList)
#include "tst_maplist.moc"
