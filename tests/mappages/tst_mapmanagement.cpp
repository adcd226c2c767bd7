/*
 * Checks the map management page, its storage line, list head and tab container against a
 * controller whose fields the tests fill by hand. Before each test, init() restores a small map
 * list and round storage figures, and most expected labels follow from those numbers. Dialogs are
 * replaced by an opener that records the requested kind and runs whileOpen, so a test can send
 * controller statuses at the moment a real dialog would be up. Tests then read the result from
 * child widgets found by object name, or from the page's accessors. The controller is shared by
 * the whole run, so state that init() does not set again must be put back by the test that changed
 * it.
 */
#include "../pages/pagestest.h"
#include "core/workfiles.h"
#include "dialogs/dialoglauncher.h"
#include "maplisttest.h"
#include "mappages/mapinfoheaderwidget.h"
#include "mappages/maplistheadwidget.h"
#include "mappages/maplistwidget.h"
#include "mappages/mapmanagementwidget.h"
#include "mappages/mapsizewidget.h"
#include "mkbvolumes.h"
#include "pages/customtabwidget.h"
#include "pages/vuragentinfowidget.h"
#include "platform/diskspace.h"
#include "tabletranslator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

class TestMapManagement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutStyles_data();
    void layoutStyles();
    void storageFollowsSelection_data();
    void storageFollowsSelection();
    void installButton();
    void installRefreshesTheList();
    void filterFromHead();
    void retrievalEndsWithFullList();
    void retrievalDownloadsAfterDevicePackages();
    void retrievalRefusedWhileDialogOpen();
    void retrievalEndsForAgentUpdate_data();
    void retrievalEndsForAgentUpdate();
    void busyAnimationCycles();
    void retrievalFailures_data();
    void retrievalFailures();
    void downloadProgress_data();
    void downloadProgress();
    void downloadProgressInTheInterfaceLanguage();
    void statusesWithoutRetrieval();
    void downloadRequest();
    void languageChange();
    void sectionsFollowLanguage();
    void storageBar_data();
    void storageBar();
    void storageButtonState();
    void storageButtonFont_data();
    void storageButtonFont();
    void progressShrinksFont();
    void headFilterItems();
    void tabContainerShowsListLayout();

private:
    // These two helpers reach into the storage line by object name and use the result without a
    // null check, so renaming the label or button in the widget crashes the tests instead of
    // failing them.
    static QString storageText(MapManagementWidget &page);
    static QPushButton *retrieveButton(MapManagementWidget &page);
    void emitStatus(int status, const QString &text = QString());

    // Built once in initTestCase(). The tests reach the controller, the message presenter and the
    // test environment through it.
    std::unique_ptr<PagesTestHome> home;
    std::unique_ptr<FakeService> mapServices;
    // Dialog kinds in the order they were requested, emptied by init(). An empty list proves that
    // no dialog was asked for.
    QList<DialogLauncher::Kind> opened;
    // Runs inside the opener, so the page's call that opens the dialog has not returned yet. Tests
    // store lambdas here that capture their locals by reference; these dangle once the test ends,
    // and init() drops them before the next one.
    std::function<void()> whileOpen;
};

void TestMapManagement::initTestCase()
{
    // The home comes first because the controller used by the tests belongs to it. The returned
    // map service object is kept in a member so that it lasts as long as the tests do.
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
    mapServices = silenceMapServices();
}

void TestMapManagement::init()
{
    home->resetFlags();
    home->setDevice(true, 2);
    // Row 0 is the title of group G, row 1 is map A, installed and chosen, and row 2 is map B,
    // neither installed nor chosen. Tests address rows by these positions. The title's 3072 KB is
    // the sum of 1024 and 2048.
    home->ctrl->m_MapListItems = {mapTitle("G", 3072), mapRow("G", "A", 1024, 1, true),
                                  mapRow("G", "B", 2048, 0)};
    // The figures are in KB and give whole megabytes: 2000 + 1000 = 3000 MB used, 1 MB chosen,
    // 8000 MB in total. That is where the label "3001MB/8000MB" in many tests comes from.
    home->ctrl->m_DeviceTotalKB = 8000 * 1024;
    home->ctrl->m_InstallFixSizeKB = 2000 * 1024;
    home->ctrl->m_OtherSizeKB = 1000 * 1024;
    home->ctrl->m_MapInstallSizeKB = 1024;
    opened.clear();
    whileOpen = nullptr;
    // The opener returns as soon as whileOpen is done, so to the page it looks like a dialog that
    // closed at once.
    DialogLauncher::setOpener([this](DialogLauncher::Kind kind) {
        opened << kind;
        if (whileOpen)
            whileOpen();
    });
}

void TestMapManagement::cleanup()
{
    // The opener captures this object, so it is taken out after each test and cannot be called
    // between tests or after the last one.
    DialogLauncher::setOpener({});
}

void TestMapManagement::emitStatus(int status, const QString &text)
{
    // Emits the controller's own signal, so the widgets' real connections are exercised. The tests
    // check the effect right after this call, which relies on the slots running before emit
    // returns.
    emit home->ctrl->actionFinish(actionStatus(status), text);
}

QString TestMapManagement::storageText(MapManagementWidget &page)
{
    return page.storageLine()->findChild<QLabel *>(QStringLiteral("DeviceMapSizeInfo"))->text();
}

// The pages are never shown, so isVisible() would be false for the button in any state. Callers
// therefore ask isVisibleTo() the storage line, which tells whether the button itself is hidden.
QPushButton *TestMapManagement::retrieveButton(MapManagementWidget &page)
{
    return page.storageLine()->findChild<QPushButton *>(QStringLiteral("RetrieveMaps_Btn"));
}

void TestMapManagement::layoutStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("mapPart");
    QTest::addColumn<bool>("listPart");
    // The columns are the style, the minimum content height, whether the header, region and
    // version sections exist, and whether the list and its head exist. The storage line is
    // expected in each row.
    QTest::newRow("regions, versions and storage") << 3 << 448 << true << false;
    QTest::newRow("everything") << 4 << 773 << true << true;
    QTest::newRow("storage and list") << 5 << 444 << false << true;
}

void TestMapManagement::layoutStyles()
{
    QFETCH(int, style);
    QFETCH(int, height);
    QFETCH(bool, mapPart);
    QFETCH(bool, listPart);
    MapManagementWidget page;
    QCOMPARE(page.layoutStyle(), 3);
    // Style 5 is reached through ShowMapListLayout() here to cover that entry as well. Its
    // argument is not the style number: passing 2 ends in layout 5.
    if (style == 5)
        page.ShowMapListLayout(2);
    else
        page.SetLayoutStyle(style);
    QCOMPARE(page.layoutStyle(), style);
    QCOMPARE(page.contentWidget()->minimumHeight(), height);
    // Sections outside the chosen layout are expected to be null, not just hidden, so callers of
    // these accessors must know the layout or test the pointer.
    QCOMPARE(bool(page.mapHeader()), mapPart);
    QCOMPARE(bool(page.regionsSection()), mapPart);
    QCOMPARE(bool(page.versionSection()), mapPart);
    QCOMPARE(bool(page.listHead()), listPart);
    QCOMPARE(bool(page.mapList()), listPart);
    QVERIFY(page.storageLine());
    QCOMPARE(page.myMapsHeader()->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
             QStringLiteral("My Maps"));
    // The Retrieve button shows only without the list.
    QCOMPARE(retrieveButton(page)->isVisibleTo(page.storageLine()), !listPart);
    QCOMPARE(page.filterIndex(), 0);
}

void TestMapManagement::storageFollowsSelection_data()
{
    QTest::addColumn<quint64>("selectedKB");
    QTest::addColumn<int>("selectedMB");
    // Kilobytes are divided by 1024 and rounded down, so 1023 KB still counts as 0 MB and 1024 KB
    // as 1 MB.
    QTest::newRow("1023 KB") << quint64(1023) << 0;
    QTest::newRow("1024 KB") << quint64(1024) << 1;
    // 5 << 32 KB is 20 TB, or 5 << 22 = 20971520 MB. The low 32 bits of the KB value are zero, so
    // cutting it to 32 bits anywhere on the way would show 0 MB.
    QTest::newRow("above 4 TB") << quint64(5ULL << 32) << int(5ULL << 22);
}

void TestMapManagement::storageFollowsSelection()
{
    QFETCH(quint64, selectedKB);
    QFETCH(int, selectedMB);
    MapManagementWidget page;
    // The device's maps count as chosen at every rebuild.
    QCOMPARE(page.storageLine()->selectedMB(), 1);
    QCOMPARE(storageText(page), QStringLiteral("Map Storage(3001MB/8000MB)"));
    // Only the chosen part may follow the new selection. The used 3000 MB and the total 8000 MB
    // must stay as they were.
    page.MapInstallSizeChanged(selectedKB);
    QCOMPARE(page.storageLine()->usedMB(), 3000);
    QCOMPARE(page.storageLine()->selectedMB(), selectedMB);
    QCOMPARE(page.storageLine()->totalMB(), 8000);
}

void TestMapManagement::installButton()
{
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    auto *install = page.listHead()->findChild<QPushButton *>(QStringLiteral("InstallButton"));
    QCOMPARE(install->text(), QStringLiteral("Install/Remove"));
    // Only the installed map is chosen: nothing to change.
    QVERIFY(!install->isEnabled());
    // Choosing row 2 adds B's 2048 KB to A's 1024 KB, which makes the 3 MB checked below. The
    // button turns on because the choice now differs from what is installed.
    page.mapList()->MapListsSubItemMapSelectButtonClicked(2);
    QVERIFY(install->isEnabled());
    QCOMPARE(page.storageLine()->selectedMB(), 3);
    install->click();
    QCOMPARE(opened, QList<DialogLauncher::Kind>{DialogLauncher::InstallChosenMaps});

    // Nothing chosen: the rows still reach the controller, no dialog opens.
    page.mapList()->MapListAllMapSelectButtonClicked(false);
    // Both controller values are set to the opposite of the expected result, so the checks below
    // pass only if InstallButtonPressed() really writes them. The slot is called directly because
    // a click on a disabled button does nothing.
    home->ctrl->m_MapListItems[1].selected = true;
    home->ctrl->m_MapManagementUpdate = false;
    page.InstallButtonPressed();
    QVERIFY(home->ctrl->m_MapManagementUpdate);
    QVERIFY(!home->ctrl->m_MapListItems.at(1).selected);
    // The count is still the one left by the click above, so the second press asked for no dialog.
    QCOMPARE(opened.size(), 1);
}

// After an install the list shows what the device holds now. The device and
// the downloaded package are real folders; the install stand-in only puts B's
// map file on the device, so only the page's reading of it makes B installed.
void TestMapManagement::installRefreshesTheList()
{
    MkBVolumes device;
    device.build();
    // No TeleAtlas map: its version would make A an update.
    device.removeSystemFile(QStringLiteral("Kelpa/version.map"));
    device.writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), "A.dat\nB.dat\n");
    // A's file has 4096 bytes, the same size the package listing below gives for A. B has no file
    // on the device yet.
    device.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/A.img"), QByteArray(4096, 'a'));
    home->ctrl->m_ZartoMkBRecord.driveRoots = {device.systemRoot(), device.dataRoot()};
    // The query is answered in bytes, so the shift by 20 turns 5000 MB free and 8000 MB total into
    // bytes. The result no longer depends on the disk of the machine running the test.
    DiskSpace::setQueryOverride([](const QString &, quint64 *freeBytes, quint64 *totalBytes) {
        *freeBytes = quint64(5000) << 20;
        *totalBytes = quint64(8000) << 20;
        return true;
    });
    // A failing check returns from the test early, so the clean-up sits in a guard. Otherwise the
    // disk override and the temp files would reach the tests that follow.
    const auto restore = qScopeGuard([] {
        DiskSpace::setQueryOverride({});
        QFile::remove(WorkFiles::tempFile(QStringLiteral("country.script")));
        QFile::remove(WorkFiles::tempFile(QStringLiteral("maplist.script")));
        QDir(WorkFiles::tempFile(QStringLiteral("OSM-G"))).removeRecursively();
    });
    // The downloaded OSM package holds A as the device does, and B.
    TestEnv &env = home->env();
    // Country G is made of maps A and B. The package size of 12288 in the next script equals the
    // listing's total, 4096 for A plus 8192 for B.
    env.writeDataFile(QStringLiteral("temp/country.script"), "G:A,B\r\n");
    env.writeDataFile(QStringLiteral("temp/maplist.script"),
                      "G;14.02;12288;x;OSM-G;m;http://h/dl/osm.zip\r\n");
    env.writeDataFile(QStringLiteral("temp/OSM-G/osm.zip"), "package");
    env.writeDataFile(QStringLiteral("temp/OSM-G/osm.lst"),
                      "   Date      Time    Attr         Size   Compressed  Name\n"
                      "------------------- ----- ------------ ------------  ------------------------\n"
                      "2014-02-15 00:00:00 .....         4096         4096  A.img\n"
                      "2014-02-15 00:00:00 .....         8192         8192  B.img\n"
                      "------------------- ----- ------------ ------------  ------------------------\n"
                      "2014-02-15 00:00:00              12288        12288  2 files\n");
    // The controller's list is filled from these files before the page exists, so the page starts
    // from the inventory and not from the rows set in init(). The analysis comes last, after the
    // version files and the country list have been read.
    home->ctrl->readDeviceVersionFiles();
    home->ctrl->GetCountryList();
    home->ctrl->AnalysisDeviceAndPcFile();

    MapManagementWidget page;
    page.ShowMapListLayout(2);
    // Starting point of the test: A is installed (1) and B is not (0). Without it, the status 1
    // expected for B at the end would prove nothing.
    QCOMPARE(page.mapList()->items().at(1).status, 1);
    page.mapList()->MapListsSubItemMapSelectButtonClicked(2);
    QCOMPARE(page.mapList()->items().at(2).status, 0);
    whileOpen = [&] {
        // What the install leaves that the inventory reads: B's map file.
        device.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/B.img"), QByteArray(8192, 'b'));
        // The result goes in through the controller's handler, not through emitStatus(), so the
        // controller does its own work for status 144 while the install dialog still counts as
        // open.
        home->ctrl->slotHandleResults(actionStatus(144), QString());
    };
    page.InstallButtonPressed();
    QCOMPARE(opened, QList<DialogLauncher::Kind>{DialogLauncher::InstallChosenMaps});
    // The list is asked for again because the page may have been rebuilt during the call. B's 8 KB
    // is the 8192 bytes written above, so the row comes from the device's file.
    QVERIFY(page.mapList());
    QCOMPARE(page.mapList()->items().at(2).mapName, QStringLiteral("B"));
    QCOMPARE(page.mapList()->items().at(2).status, 1);
    QCOMPARE(page.mapList()->items().at(2).sizeKB, quint64(8));
    QCOMPARE(page.layoutStyle(), 5);
}

void TestMapManagement::filterFromHead()
{
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    auto *combo = page.listHead()->findChild<QComboBox *>(QStringLiteral("SelectComboBox"));
    QCOMPARE(combo->count(), 3);
    combo->setCurrentIndex(2);
    QCOMPARE(page.filterIndex(), 2);
    QCOMPARE(page.mapList()->filter(), 2);
    // A rebuild starts again from "All maps", in the combo and the list.
    page.SetLayoutStyle(4);
    QCOMPARE(page.mapList()->filter(), 0);
    QCOMPARE(page.listHead()->findChild<QComboBox *>(QStringLiteral("SelectComboBox"))->currentIndex(), 0);
}

void TestMapManagement::retrievalEndsWithFullList()
{
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    QSignalSpy mapStatus(home->ctrl, &VurAgentCtrlMgr::emitMapStatus);
    whileOpen = [&] {
        // A failing check inside this lambda leaves only the lambda. The test is marked as failed,
        // but the rest of it still runs.
        QVERIFY(page.isRetrieving());
        QVERIFY(page.storageLine()->isBusy());
        QVERIFY(!retrieveButton(page)->isVisibleTo(page.storageLine()));
        // 201 goes out before the dialog opens.
        QCOMPARE(mapStatus.count(), 1);
        QCOMPARE(mapStatus.first().first().toInt(), 201);
        // Status 160 during the dialog: the page rebuilds in its full layout.
        emitStatus(160);
    };
    page.RetrieveMapsBtnClicked();
    QCOMPARE(opened, QList<DialogLauncher::Kind>{DialogLauncher::MapPageCheck});
    // The retrieval was started in layout 5, and status 160 both ends it and moves the page to
    // layout 4 with its height of 773.
    QVERIFY(!page.isRetrieving());
    QCOMPARE(page.layoutStyle(), 4);
    QCOMPARE(page.contentWidget()->minimumHeight(), 773);
    QCoreApplication::processEvents();
}

void TestMapManagement::retrievalDownloadsAfterDevicePackages()
{
    // With no map package left to fetch, the controller's downloads end at
    // once (160) and the page shows the whole list.
    QFile::remove(WorkFiles::tempFile(WorkFiles::kMapScript));
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    whileOpen = [&] { emitStatus(122); };
    page.RetrieveMapsBtnClicked();
    // The layout change may need the event loop, so the test waits for it instead of checking
    // once.
    QTRY_COMPARE(page.layoutStyle(), 4);
    QVERIFY(!page.isRetrieving());
    // Without a retrieval, 122 starts nothing.
    page.SetLayoutStyle(5);
    emitStatus(122);
    QCoreApplication::processEvents();
    QCOMPARE(page.layoutStyle(), 5);
}

void TestMapManagement::retrievalRefusedWhileDialogOpen()
{
    MapManagementWidget page;
    // A plain widget that is never shown is enough: the accessible name alone makes the page take
    // it for an open dialog. The refusal must come before any side effect, so there is no busy
    // state, no status 201 and no opener call.
    QWidget dialog;
    dialog.setAccessibleName(QStringLiteral("CheckUpdateDialog"));
    QSignalSpy mapStatus(home->ctrl, &VurAgentCtrlMgr::emitMapStatus);
    page.RetrieveMapsBtnClicked();
    QVERIFY(!page.isRetrieving());
    QVERIFY(!page.storageLine()->isBusy());
    QVERIFY(opened.isEmpty());
    QCOMPARE(mapStatus.count(), 0);
}

void TestMapManagement::retrievalEndsForAgentUpdate_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ends");
    // The first field of a script line decides. An AGENT or IMAGE line ends the retrieval,
    // wherever it stands among the other lines, while a script with just an APPLICATION line lets
    // it go on.
    QTest::newRow("agent update") << "AGENT;1.2;url\nMAP;x\n" << true;
    QTest::newRow("firmware image") << "MAP;x\nIMAGE;3;url\n" << true;
    QTest::newRow("maps only") << "APPLICATION;2;url\n" << false;
}

void TestMapManagement::retrievalEndsForAgentUpdate()
{
    QFETCH(QString, script);
    QFETCH(bool, ends);
    {
        // The inner block closes the file before the page is built, so the script is completely on
        // disk when status 121 makes the page read it.
        QFile file(WorkFiles::tempFile(WorkFiles::kUpdateScript));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(script.toUtf8());
    }
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    // Starts as true, so the rows that expect an end also fail if the opener is never called.
    bool retrieving = true;
    whileOpen = [&] {
        emitStatus(121);
        retrieving = page.isRetrieving();
    };
    page.RetrieveMapsBtnClicked();
    QCOMPARE(retrieving, !ends);
    // With no AGENT or IMAGE line the line stays busy even after the opener has returned. The
    // closing of the dialog alone does not end a retrieval; a status has to do that.
    QCOMPARE(page.storageLine()->isBusy(), !ends);
    QFile::remove(WorkFiles::tempFile(WorkFiles::kUpdateScript));
}

void TestMapManagement::busyAnimationCycles()
{
    QWidget page;
    MapSizeWidget line(&page);
    QList<int> frames;
    // Eight steps are enough to see the wrap: the frames run from 2 to 7 and then start again at
    // 2, not at 1. The slot is invoked by name, so no timer or waiting is needed.
    for (int i = 0; i < 8; ++i) {
        QMetaObject::invokeMethod(&line, "downloadBusySkin");
        frames << line.busyFrame();
    }
    QCOMPARE(frames, (QList<int>{2, 3, 4, 5, 6, 7, 2, 3}));
    QVERIFY(!line.findChild<QLabel *>(QStringLiteral("label_busyicon"))->pixmap().isNull());
    line.setRetrieveState(false, true);
    QVERIFY(line.isBusy());
    line.setRetrieveState(true, false);
    QVERIFY(!line.isBusy());
    // The frame number survives a stop.
    QCOMPARE(line.busyFrame(), 3);
}

void TestMapManagement::retrievalFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("messages");
    // The last column is the number of messages shown to the user. The two offline statuses and
    // the lack of room each show one, while the malformed or unexpected progress texts end the
    // retrieval silently.
    QTest::newRow("device check offline") << 124 << QString() << 1;
    QTest::newRow("map check offline") << 143 << QString() << 1;
    // The status text is the needed room in KB, so 2048 must appear as "2 MB" in the message.
    QTest::newRow("no room on the computer") << 200 << QStringLiteral("2048") << 1;
    QTest::newRow("package without App")
        << 127 << QStringLiteral("{\"file\":\"app.zip\",\"read\":\"1\",\"total\":\"9\"}") << 0;
    QTest::newRow("progress without file") << 127 << QStringLiteral("{\"read\":\"1\"}") << 0;
}

void TestMapManagement::retrievalFailures()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(int, messages);
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    // The failure arrives while the dialog is open, and all the checks come after it has closed.
    // They cover the state the user is left with: not busy, able to retry, and still in the list
    // layout.
    whileOpen = [&] { emitStatus(status, text); };
    page.RetrieveMapsBtnClicked();
    QVERIFY(!page.isRetrieving());
    QVERIFY(!page.storageLine()->isBusy());
    // The Retrieve button comes back even in the list layout.
    QVERIFY(retrieveButton(page)->isVisibleTo(page.storageLine()));
    QCOMPARE(page.layoutStyle(), 5);
    QCOMPARE(home->presenter.texts.size(), messages);
    if (status == 200)
        QVERIFY(home->presenter.texts.first().contains(QStringLiteral("2 MB")));
}

void TestMapManagement::downloadProgress_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("shown");
    // Byte counts of exactly 2 and 5 MiB, so the shown megabytes are whole numbers. The expected
    // text stops at the bracket, leaving what follows it unchecked.
    const QString mib2 = QString::number(2 * 1048576);
    const QString mib5 = QString::number(5 * 1048576);
    QTest::newRow("device package") << 127 << "AppPackage.zip" << mib2 << mib5
                                    << "Downloading(AppPackage.zip)..2MB/5MB(";
    QTest::newRow("map package") << 148 << "osm.zip" << mib2 << mib5 << "Downloading(osm.zip)..2MB/5MB(";
    // An empty last column means that no progress may be shown. A total of 1048576 bytes is still
    // too small, which makes the limit exclusive. In the next row 4294967296 is 2^32, one more
    // than 32 bits can hold.
    QTest::newRow("exactly 1 MiB") << 148 << "osm.zip"
                                   << "1"
                                   << "1048576"
                                   << "";
    QTest::newRow("total beyond 32 bits") << 148 << "osm.zip"
                                          << "1"
                                          << "4294967296"
                                          << "";
    QTest::newRow("total not a number") << 148 << "osm.zip"
                                        << "1"
                                        << "lots"
                                        << "";
}

void TestMapManagement::downloadProgress()
{
    QFETCH(int, status);
    QFETCH(QString, file);
    QFETCH(QString, read);
    QFETCH(QString, total);
    QFETCH(QString, shown);
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    QString seen;
    whileOpen = [&] {
        emitStatus(
            status,
            QStringLiteral("{\"file\":\"%1\",\"read\":\"%2\",\"total\":\"%3\"}").arg(file, read, total));
        // The text is saved here because status 162 below replaces the progress with the file
        // check. Progress that cannot be shown must not end the retrieval either, which the next
        // check covers.
        seen = storageText(page);
        QVERIFY(page.isRetrieving());
        emitStatus(162, QStringLiteral("osm.zip"));
        QCOMPARE(storageText(page), QStringLiteral("Map Storage(3001MB/8000MB)  Checking file(osm.zip)"));
    };
    page.RetrieveMapsBtnClicked();
    if (shown.isEmpty())
        QCOMPARE(seen, QStringLiteral("Map Storage(3001MB/8000MB)"));
    else
        QVERIFY2(seen.startsWith(QStringLiteral("Map Storage(3001MB/8000MB)  ") + shown), qPrintable(seen));
}

// The progress beside the storage line writes the unit as the storage line
// does, in the interface language.
void TestMapManagement::downloadProgressInTheInterfaceLanguage()
{
    TableTranslator translator;
    translator.add("QObject", "MB", QStringLiteral("Mo"));
    // The unit is the third argument and is used twice, after each of the two numbers. The
    // no-break spaces come from the translation, so they appear only if the code leaves the whole
    // pattern to the translator.
    translator.add("QObject", "Downloading(%1)..%2%3/%4%3(%5)",
                   QStringLiteral("Téléchargement (%1)… %2\u00a0%3/%4\u00a0%3 (%5)"));
    translator.add("QObject", "%1(%2%3/%4%5)", QStringLiteral("%1 (%2\u00a0%3/%4\u00a0%5)"));
    translator.add("QObject", "Map Storage", QStringLiteral("Stockage"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    QString seen;
    whileOpen = [&] {
        emitStatus(148, QStringLiteral("{\"file\":\"osm.zip\",\"read\":\"%1\",\"total\":\"%2\"}")
                            .arg(2 * 1048576)
                            .arg(5 * 1048576));
        seen = storageText(page);
    };
    page.RetrieveMapsBtnClicked();
    QCoreApplication::removeTranslator(&translator);
    // The language sets the spaces and marks around the numbers.
    QVERIFY2(seen.startsWith(QStringLiteral(
                 "Stockage (3001\u00a0Mo/8000\u00a0Mo)  Téléchargement (osm.zip)… 2\u00a0Mo/5\u00a0Mo (")),
             qPrintable(seen));
}

void TestMapManagement::statusesWithoutRetrieval()
{
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    // 160 without a retrieval of this page leaves the stack.
    emitStatus(160);
    QCOMPARE(page.layoutStyle(), 5);
    // These numbers are large enough to be shown during a retrieval, so the unchanged label proves
    // that the page ignores progress it did not ask for.
    emitStatus(148, QStringLiteral("{\"file\":\"a\",\"read\":\"3000000\",\"total\":\"9000000\"}"));
    QCOMPARE(storageText(page), QStringLiteral("Map Storage(3001MB/8000MB)"));
    // The same status shows one message when a retrieval is running, as retrievalFailures()
    // checks. Here it must stay silent.
    emitStatus(124);
    QVERIFY(home->presenter.texts.isEmpty());
    // 200 shows its message and the button whatever the page did.
    emitStatus(200, QStringLiteral("100"));
    QCOMPARE(home->presenter.texts.size(), 1);
    QVERIFY(retrieveButton(page)->isVisibleTo(page.storageLine()));
    // Statuses 59 and 60 switch the registered flag on and off, again without a retrieval.
    emitStatus(59);
    QVERIFY(page.isRegistered());
    emitStatus(60);
    QVERIFY(!page.isRegistered());
}

void TestMapManagement::downloadRequest()
{
    Worker::DEVINFO &info = home->setDevice(true, 2);
    info.sHwName = QStringLiteral("Zarto 50");
    // The request is a comma-separated list of key:value pairs. Left as it is, this value would
    // add a second drive entry; with its comma removed it stays one harmless-looking value,
    // "0001drive:/etc".
    info.sSkuId = QStringLiteral("0001,drive:/etc");
    info.sUUID = QStringLiteral("UUID-1");
    MapManagementWidget page;
    // A comma in a device value cannot add a key of its own.
    QCOMPARE(page.downloadRequest(), QStringLiteral("drive:%1,model:Zarto 50,sku:0001drive:/etc,uuid:UUID-1")
                                         .arg(home->ctrl->driveRoots().value(0)));
    // Nothing is checked after this call, so the test only covers that it returns without crashing
    // for this device.
    page.doDownloadMapUpdateFile();
}

void TestMapManagement::languageChange()
{
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    auto *combo = page.listHead()->findChild<QComboBox *>(QStringLiteral("SelectComboBox"));
    combo->setCurrentIndex(1);
    QCOMPARE(page.mapList()->filter(), 1);
    QEvent change(QEvent::LanguageChange);
    // The event is sent straight to the page and handled before sendEvent() returns. No translator
    // is installed, so the texts stay English and only the refill is tested.
    QCoreApplication::sendEvent(&page, &change);
    // Unlike a layout change, a language change keeps the combo itself, so the pointer is still
    // good. Filling appends, as headFilterItems() shows, so a count of 3 instead of 6 proves that
    // the old entries were cleared first.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(page.filterIndex(), 0);
    QCOMPARE(page.mapList()->filter(), 0);
    QCOMPARE(page.myMapsHeader()->title(), QStringLiteral("My Maps"));

    // Layout 3 has no list or list head, so the same event must also be handled while those
    // sections are null.
    page.SetLayoutStyle(3);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(page.mapHeader()->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
             QStringLiteral("Map"));
}

void TestMapManagement::sectionsFollowLanguage()
{
    // A retrieval is running; the head stands on its own.
    MapManagementWidget page;
    page.ShowMapListLayout(2);
    MapSizeWidget *line = page.storageLine();
    // Sets the busy look on the line alone, without a retrieval in the page and without a dialog.
    line->setRetrieveState(false, true);
    QWidget host;
    MapListHeadWidget head(&host);
    head.setInstallEnabled(false);
    auto *install = head.findChild<QPushButton *>(QStringLiteral("InstallButton"));
    auto *busy = line->findChild<QLabel *>(QStringLiteral("RetrieveMapInfo"));
    QCOMPARE(busy->text(), QStringLiteral("Retrieving map data"));

    QTranslator german;
    QVERIFY(loadBuiltTranslation(german, QStringLiteral("de")));
    const QString busyText = german.translate("QObject", "Retrieving map data");
    const QString installText = german.translate("QObject", "Install/Remove");
    // A missing entry gives an empty string, and an untranslated one gives the English text.
    // Either would make the later comparisons pass without any change of language, so both are
    // ruled out first.
    QVERIFY(!busyText.isEmpty() && busyText != QLatin1String("Retrieving map data"));
    QVERIFY(!installText.isEmpty() && installText != QLatin1String("Install/Remove"));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QTRY_COMPARE(busy->text(), busyText);
    // New texts must not reset state: the line stays busy with its label in place, and the install
    // button stays disabled as set above.
    QVERIFY(line->isBusy());
    QVERIFY(!busy->isHidden());
    QVERIFY(storageText(page).startsWith(german.translate("QObject", "Map Storage")));
    QCOMPARE(install->text(), installText);
    QVERIFY(!install->isEnabled());
    auto *background = head.findChild<QLabel *>(QStringLiteral("label_4"));
    QVERIFY(!background->pixmap().isNull());

    QVERIFY(QCoreApplication::removeTranslator(&german));
    QTRY_COMPARE(busy->text(), QStringLiteral("Retrieving map data"));
    QCOMPARE(install->text(), QStringLiteral("Install/Remove"));
}

void TestMapManagement::storageBar_data()
{
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("darkEnd");
    QTest::addColumn<int>("orangeEnd");
    // The bar is 516 pixels wide and ends are rounded down. 3000 / 8000 * 516 = 193.5 gives 193
    // for the used part, and 3500 / 8000 * 516 = 225.75 gives 225 for used plus chosen.
    QTest::newRow("part used, part chosen") << 3000 << 500 << 8000 << 193 << 225;
    // 7000 of 8000 gives 451.5, so 451. Used plus chosen is 9000, more than the total, so the
    // orange part is cut off at the full width of 516.
    QTest::newRow("over capacity") << 7000 << 2000 << 8000 << 451 << 516;
    // A total of 0 cannot be divided by, and the bar is expected to be dark over its full width.
    QTest::newRow("capacity 0") << 1 << 0 << 0 << 516 << 516;
}

void TestMapManagement::storageBar()
{
    QFETCH(int, used);
    QFETCH(int, selected);
    QFETCH(int, total);
    QFETCH(int, darkEnd);
    QFETCH(int, orangeEnd);
    QWidget page;
    MapSizeWidget line(&page);
    line.setSizes(used, selected, total);
    // Renders the widget without showing it, so the bar has been laid out and painted before its
    // pixmap is read.
    line.grab();
    const QImage bar = line.findChild<QLabel *>(QStringLiteral("ProgressLabel"))->pixmap().toImage();
    QCOMPARE(bar.width(), 516);
    const int y = bar.height() / 2;
    // Each pixel of the middle row is compared, so an end that is off by one fails. The end values
    // are exclusive: pixel 193 is already orange in the first row.
    for (int x = 0; x < bar.width(); ++x) {
        const QColor expected = x < darkEnd     ? QColor(55, 55, 55)
                                : x < orangeEnd ? QColor(231, 109, 37)
                                                : QColor(134, 132, 130);
        QCOMPARE(bar.pixelColor(x, y).rgb(), expected.rgb());
    }
    // The bar is cut off at its width, but the numbers are not: 7000 + 2000 shows as 9000MB.
    // Nothing stands before the bracket because setTexts() was not called on this line.
    if (used + selected > total && total > 0)
        QCOMPARE(line.findChild<QLabel *>(QStringLiteral("DeviceMapSizeInfo"))->text(),
                 QStringLiteral("(9000MB/8000MB)"));
}

void TestMapManagement::storageButtonState()
{
    QWidget page;
    MapSizeWidget line(&page);
    auto *button = line.findChild<QPushButton *>(QStringLiteral("RetrieveMaps_Btn"));
    QVERIFY(!button->isEnabled());
    // The line stands alone here, without a page, so it must listen to the controller's statuses
    // itself. Status 201 leaves the button disabled and 160 enables it.
    emitStatus(201);
    QVERIFY(!button->isEnabled());
    emitStatus(160);
    QVERIFY(button->isEnabled());
    // A refresh disables the button until one of the listed statuses.
    line.setSizes(1, 2, 3);
    QVERIFY(!button->isEnabled());
    emitStatus(141);
    QVERIFY(button->isEnabled());
    // A language change keeps the busy state and enables the button.
    line.setRetrieveState(false, true);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&line, &change);
    QVERIFY(line.isBusy());
    // Enabled and visible are separate states: the button can be enabled while the busy state
    // keeps it hidden.
    QVERIFY(button->isEnabled());
    QVERIFY(!button->isVisibleTo(&line));
}

void TestMapManagement::storageButtonFont_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("points");
    // Point sizes per language code. Codes without a size of their own, such as "xx", keep the 12
    // points the button starts with.
    QTest::newRow("fr") << "fr" << 8;
    QTest::newRow("ru") << "ru" << 8;
    QTest::newRow("de") << "de" << 9;
    QTest::newRow("sr") << "sr" << 10;
    QTest::newRow("en") << "en" << 12;
    QTest::newRow("other") << "xx" << 12;
}

void TestMapManagement::storageButtonFont()
{
    QFETCH(QString, code);
    QFETCH(int, points);
    QWidget page;
    MapSizeWidget line(&page);
    auto *button = line.findChild<QPushButton *>(QStringLiteral("RetrieveMaps_Btn"));
    QCOMPARE(button->font().pointSize(), 12);
    const QString before = home->ctrl->m_sLangCode;
    home->ctrl->m_sLangCode = code;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&line, &change);
    // Put back before the checks, because a failing check returns at once and would leave the
    // changed language in the shared controller.
    home->ctrl->m_sLangCode = before;
    QCOMPARE(button->font().pointSize(), points);
    QCOMPARE(button->font().family(), QStringLiteral("Arial"));
}

void TestMapManagement::progressShrinksFont()
{
    QWidget page;
    MapSizeWidget line(&page);
    line.setTexts(QStringLiteral("Map Storage"), QStringLiteral("busy"));
    auto *label = line.findChild<QLabel *>(QStringLiteral("DeviceMapSizeInfo"));
    const qreal before = label->font().pointSizeF();
    // 200 characters are far too wide for the label at its normal size, which forces the smaller
    // font.
    line.setProgressText(QString(200, QLatin1Char('x')));
    const qreal after = label->font().pointSizeF();
    QVERIFY(after < before);
    // New sizes rewrite the label's text but must not bring the larger font back while the long
    // progress text is still there.
    line.setSizes(1, 1, 1);
    QCOMPARE(label->font().pointSizeF(), after);
}

void TestMapManagement::headFilterItems()
{
    QWidget page;
    MapListHeadWidget head(&page);
    auto *combo = head.findChild<QComboBox *>(QStringLiteral("SelectComboBox"));
    head.setFilterItems(QString());
    QCOMPARE(combo->count(), 0);
    // The text is split at commas and empty parts are kept, so this gives "a", an empty entry and
    // "b". An empty string, as above, adds no entry at all.
    head.setFilterItems(QStringLiteral("a,,b"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), QString());
    // Filling adds to what is there, so the same three entries again make 6. Callers that want to
    // replace the entries have to clear them first.
    head.setFilterItems(QStringLiteral("a,,b"));
    QCOMPARE(combo->count(), 6);
    // Clearing moves the current index to -1, and the first entry added afterwards moves it to 0.
    // Code connected to this signal therefore sees both values on each refill and has to cope with
    // -1.
    QSignalSpy index(combo, &QComboBox::currentIndexChanged);
    head.clearFilterItems();
    head.setFilterItems(QStringLiteral("x,y,z"));
    QCOMPARE(index.count(), 2);
    QCOMPARE(index.at(0).first().toInt(), -1);
    QCOMPARE(index.at(1).first().toInt(), 0);
}

void TestMapManagement::tabContainerShowsListLayout()
{
    // Both flags are set before the container is built, since the container decides during
    // construction which layout its map page opens with.
    home->ctrl->m_bRefreshRequest = true;
    home->ctrl->m_bMapManagementWidget = true;
    VurAgentInfoWidget container;
    auto *page = qobject_cast<MapManagementWidget *>(container.mapPage());
    QVERIFY(page);
    QCOMPARE(page->layoutStyle(), 5);
    QCOMPARE(page->contentWidget()->minimumHeight(), 444);
    QCOMPARE(container.tabWidget()->tabText(container.tabWidget()->indexOf(page)),
             QStringLiteral("Map Management"));
    // A removal stops the map worker and the container replaces the page.
    home->ctrl->m_MapListItems.clear();
    home->setDevice(false, 2);
    // The page is gone as soon as the signal returns, but the controller still holds its map
    // worker. The worker ends later through the event loop, so its end is waited for and not
    // checked at once.
    emit home->ctrl->devRefresh(false);
    QVERIFY(!container.mapPage());
    QVERIFY(home->ctrl->mapFreeUpdateWorker());
    QTRY_VERIFY(!home->ctrl->mapFreeUpdateWorker());
}

QTEST_MAIN(TestMapManagement)
#include "tst_mapmanagement.moc"
