/*
 * Checks two sections of the map page, the line of registered regions and the block with map
 * versions and update button, against one controller shared by the whole run. A test first sets
 * the controller's lists, the device record, the settings and the files on the drive, then builds
 * the section, because a section takes its first state while it is constructed. After that it
 * sends status numbers or a language-change event and reads the child widgets by object name.
 * Settings, work files and the language code outlive a test, so the tests reset or restore what
 * they touch.
 */
#include "../pages/pagestest.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "dialogs/dialoglauncher.h"
#include "maplisttest.h"
#include "mappages/mapinfoitemwidget.h"
#include "mappages/mapinfoversionwidget.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestMapInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the rows for the slot of the same name. QtTest runs init and
    // cleanup around each row, not just around each function.
    void regionLine_data();
    void regionLine();
    void regionStatuses();
    void regionLanguageChange();

    void versionLines_data();
    void versionLines();
    void mapScriptLines_data();
    void mapScriptLines();
    void updateStateFromMapScript();
    void oneStateAcrossChecks_data();
    void oneStateAcrossChecks();
    void updateButtonState_data();
    void updateButtonState();
    void updateButtonOpensCheck();
    void versionLanguageChange();
    void buttonFont_data();
    void buttonFont();

private:
    static int logCount(const QString &text);
    void emitStatus(int status);
    void setRegions(const QStringList &names);

    std::unique_ptr<PagesTestHome> home;
    // Held for the whole run, because the map URLs in the settings point at this service.
    std::unique_ptr<FakeService> mapServices;
    // The dialogs asked for since init, in order; the recording opener adds to it instead of
    // opening anything.
    QList<DialogLauncher::Kind> opened;
};

void TestMapInfo::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
    mapServices = silenceMapServices();
}

// Gives each row the same start: a device of type 2 with known dates, no regions, no translations
// and no credits address. The record is changed through the reference that setDevice returns, so a
// test that calls setDevice again has to fill in the fields it relies on.
void TestMapInfo::init()
{
    home->resetFlags();
    Worker::DEVINFO &info = home->setDevice(true, 2);
    info.sUUID = QStringLiteral("ZB-INFO-1");
    info.sOsmDate = QStringLiteral("2015-01-02");
    info.sTaDate = QStringLiteral("2014-12-24");
    // "0" stands for no IGN map and hides the IGN line.
    info.sIgnVer = QStringLiteral("0");
    info.bTeleAtlas = true;
    // Several tests store this flag, and a new section reads it to choose between "Updates" and
    // "Check for Updates".
    IniSettings().remove(info.sUUID, QStringLiteral("update"));
    home->ctrl->m_RegionList.clear();
    home->ctrl->m_CountryLangLines.clear();
    home->ctrl->m_EShopAdditionCreditsUrl.clear();
    opened.clear();
    // The opener only notes the kind, so a click on the button cannot block the test in a modal
    // dialog.
    DialogLauncher::setOpener([this](DialogLauncher::Kind kind) { opened << kind; });
}

void TestMapInfo::cleanup()
{
    // The opener captures this object, so it is taken out again after each row.
    DialogLauncher::setOpener({});
}

// The log also holds entries from earlier tests, so callers compare a count taken before with one
// taken after. A log that cannot be opened counts as 0.
int TestMapInfo::logCount(const QString &text)
{
    QFile file(Logger::instance().filePath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(text);
}

// Sends the same status through both controller signals, bypassing slotHandleResults. The callers
// look at the widgets straight afterwards without running the event loop, so the sections must
// have reacted by the time this returns.
void TestMapInfo::emitStatus(int status)
{
    emit home->ctrl->actionFinish(actionStatus(status), QString());
    emit home->ctrl->emitMapStatus(actionStatus(status), QString());
}

// Replaces the list with regions that have only a name. A section copies the names when it is
// built, so call this before constructing one.
void TestMapInfo::setRegions(const QStringList &names)
{
    home->ctrl->m_RegionList.clear();
    for (const QString &name : names) {
        MapRegion region;
        region.name = name;
        home->ctrl->m_RegionList << region;
    }
}

void TestMapInfo::regionLine_data()
{
    QTest::addColumn<QStringList>("regions");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tip");
    const QString image = QStringLiteral("     <img src=\":/res/graybg_info_mark.png\">");
    // A translation entry is "code;name". CH has none and appears as its code. Up to three names
    // are shown in full.
    QTest::newRow("three") << QStringList{"DE", "AT", "CH"} << QStringList{"DE;Deutschland", "AT;Oesterreich"}
                           << "Deutschland, Oesterreich, CH" + image << "Deutschland, Oesterreich, CH";
    // From the fourth name on, the line stops after three and ends in dots, with two spaces after
    // each comma; the tooltip still lists all names.
    QTest::newRow("four") << QStringList{"A", "B", "C", "D"} << QStringList{} << "A,  B,  C..." + image
                          << "A, B, C, D";
    // The limit applies to the parts between commas, not to the regions: three regions give
    // "Bosnia, Herzegovina, HR, RS", which is four parts, so the line is cut after HR.
    QTest::newRow("translation with a comma")
        << QStringList{"BA", "HR", "RS"} << QStringList{"BA;Bosnia, Herzegovina"}
        << "Bosnia,  Herzegovina,  HR..." + image << "Bosnia, Herzegovina, HR, RS";
    QTest::newRow("none") << QStringList{} << QStringList{} << image << "";
}

void TestMapInfo::regionLine()
{
    QFETCH(QStringList, regions);
    QFETCH(QStringList, translations);
    QFETCH(QString, line);
    QFETCH(QString, tip);
    setRegions(regions);
    home->ctrl->m_CountryLangLines = translations;
    MapInfoItemWidget section;
    auto *label = section.findChild<QLabel *>(QStringLiteral("label_MapList"));
    QCOMPARE(label->text(), line);
    QCOMPARE(label->toolTip(), MapInfoItemWidget::regionToolTip(tip));
    // The wrapping is also compared literally, since the comparison above builds its expected
    // value with the widget's own helper.
    QVERIFY(label->toolTip().contains(QStringLiteral("<div style=\"width: 300px;\"><font size='+2'>") + tip));
    // The section is never shown, so isVisible would be false for every child. isVisibleTo tells
    // whether the child would appear if the section did, which is what hidden means here.
    for (const char *name :
         {"btn_purchase", "btn_Upgrade", "btn_AddMapSync", "btn_mapList", "Label_PremiumNotice"})
        QVERIFY(!section.findChild<QWidget *>(QString::fromLatin1(name))->isVisibleTo(&section));
    // The names are taken once; a later change of the controller's list waits
    // for the next section.
    setRegions({QStringLiteral("X")});
    section.showRegisteredRegions();
    QCOMPARE(label->text(), line);
}

// Walks through the statuses the region section answers or ignores: 149 starts a query only once a
// credits address is known, 150 gives a message each time, 151 and 154 give none, and 153 rebuilds
// the line.
void TestMapInfo::regionStatuses()
{
    setRegions({QStringLiteral("DE")});
    MapInfoItemWidget section;
    const QString query = QStringLiteral("[VurAgentCtrlMgr][QuerykAddMap]");
    const int before = logCount(query);
    emitStatus(149);
    QCOMPARE(logCount(query), before);
    home->ctrl->m_EShopAdditionCreditsUrl = QStringLiteral("https://shop.zarto.example/credits");
    emitStatus(149);
    // One query, although emitStatus sends the status through two signals: the section must not
    // act on both.
    QCOMPARE(logCount(query), before + 1);

    emitStatus(150);
    emitStatus(150);
    // Two statuses, two messages: a repeated failure is not swallowed, and neither is doubled by
    // the second signal.
    QCOMPARE(home->presenter.texts.size(), 2);
    QVERIFY(home->presenter.texts.first().contains(QStringLiteral("internet connection")));
    emitStatus(151);
    emitStatus(154);
    QCOMPARE(home->presenter.texts.size(), 2);

    // New translations arrive: the line is rebuilt from the names kept.
    home->ctrl->m_CountryLangLines = {QStringLiteral("DE;Allemagne")};
    emitStatus(153);
    QVERIFY(section.findChild<QLabel *>(QStringLiteral("label_MapList"))
                ->text()
                .startsWith(QStringLiteral("Allemagne")));
}

// A language change puts a fixed text into the line that has nothing to do with the region set
// here. The kept names come back with status 153, when their translations have arrived.
void TestMapInfo::regionLanguageChange()
{
    setRegions({QStringLiteral("DE")});
    MapInfoItemWidget section;
    auto *label = section.findChild<QLabel *>(QStringLiteral("label_MapList"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&section, &change);
    QVERIFY(label->text().contains(QStringLiteral("Germany,Austria &amp; Switzerland")));
    // The tooltip keeps the old names until 153 rebuilds the line.
    QVERIFY(label->toolTip().contains(QStringLiteral("DE")));
    // A QLabel drops its pixmap when it is given a text, so a retranslation that set one here
    // would lose the picture.
    QVERIFY(!section.findChild<QLabel *>(QStringLiteral("label"))->pixmap().isNull());
    emitStatus(153);
    QVERIFY(label->text().startsWith(QStringLiteral("DE")));
}

// In these rows the OSM line is shown exactly when the marker file keepfile.xml is absent. The
// vendor is HERE only for a second-brand device without TeleAtlas; the brand alone or the missing
// TeleAtlas alone still gives Tele Atlas.
void TestMapInfo::versionLines_data()
{
    QTest::addColumn<bool>("secondBrand");
    QTest::addColumn<bool>("teleAtlas");
    QTest::addColumn<bool>("keepFile");
    QTest::addColumn<bool>("versionMap");
    QTest::addColumn<QString>("ign");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("osmShown");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("button");
    QTest::newRow("first brand") << false << true << false << false << "0" << false << true << "Tele Atlas"
                                 << "2014-12-24"
                                 << "Check for Updates";
    QTest::newRow("update flag, IGN")
        << false << true << false << false << "3.1 2015" << true << true << "Tele Atlas"
        << "2014-12-24"
        << "Updates";
    // With the marker but no version.map, a fixed date replaces the device's 2014-12-24. The next
    // row adds version.map and gets the device's date back.
    QTest::newRow("marker without version.map")
        << false << true << true << false << "0" << false << false << "Tele Atlas"
        << "2014-08-07"
        << "Check for Updates";
    QTest::newRow("marker with version.map")
        << false << true << true << true << "0" << false << false << "Tele Atlas"
        << "2014-12-24"
        << "Check for Updates";
    // The same files as in the marker row without version.map, yet the HERE line keeps the date of
    // the device.
    QTest::newRow("second brand, Navteq") << true << false << true << false << "0" << false << false << "HERE"
                                          << "2014-12-24"
                                          << "Check for Updates";
    QTest::newRow("second brand, TeleAtlas")
        << true << true << false << false << "0" << false << true << "Tele Atlas"
        << "2014-12-24"
        << "Check for Updates";
    QTest::newRow("first brand, Navteq")
        << false << false << false << false << "0" << false << true << "Tele Atlas"
        << "2014-12-24"
        << "Check for Updates";
}

void TestMapInfo::versionLines()
{
    QFETCH(bool, secondBrand);
    QFETCH(bool, teleAtlas);
    QFETCH(bool, keepFile);
    QFETCH(bool, versionMap);
    QFETCH(QString, ign);
    QFETCH(bool, update);
    QFETCH(bool, osmShown);
    QFETCH(QString, vendor);
    QFETCH(QString, date);
    QFETCH(QString, button);
    Worker::DEVINFO &info = home->setDevice(true, 2);
    info.sUUID = QStringLiteral("ZB-INFO-1");
    // The time of day is there to be cut off: the label must show 2015-01-02 alone.
    info.sOsmDate = QStringLiteral("2015-01-02 10:00:00");
    info.sTaDate = QStringLiteral("2014-12-24");
    info.sIgnVer = ign;
    info.bTeleAtlas = teleAtlas;
    home->ctrl->m_bSecondBrand = secondBrand;
    const QString root = home->ctrl->driveRoots().value(0);
    // The marker of an earlier row would hide the OSM line in this one.
    QDir(root + QStringLiteral("HDD")).removeRecursively();
    if (keepFile) {
        // QFile does not create folders, so the path has to exist before the marker can be
        // written. An empty file is enough, as only its presence matters.
        QDir().mkpath(root + QStringLiteral("HDD/APP"));
        QFile(root + QStringLiteral("HDD/APP/keepfile.xml")).open(QIODevice::WriteOnly);
    }
    if (versionMap)
        QFile(root + QStringLiteral("Kelpa/version.map")).open(QIODevice::WriteOnly);
    // The flag is stored as text, and before the section is built, because the button takes its
    // first wording from it.
    IniSettings().setValue(info.sUUID, QStringLiteral("update"),
                           update ? QStringLiteral("true") : QStringLiteral("false"));

    MapInfoVersionWidget section(true);
    auto *osm = section.findChild<QLabel *>(QStringLiteral("Label_Datecode_OSM"));
    auto *ta = section.findChild<QLabel *>(QStringLiteral("Label_DateCode_TA"));
    auto *ignLabel = section.findChild<QLabel *>(QStringLiteral("Label_DateCode_IGN"));
    auto *btn = section.findChild<QPushButton *>(QStringLiteral("btn_Update"));
    const QString image = QStringLiteral("        <img src=\":/res/graybg_info_mark.png\">");
    QCOMPARE(osm->isVisibleTo(&section), osmShown);
    // The text is set in every row, including those where the label is hidden.
    QCOMPARE(osm->text(), QStringLiteral("<b>OSM</b>:2015-01-02") + image);
    QCOMPARE(ta->text(), QStringLiteral("<b>%1</b>:%2").arg(vendor, date) + image);
    QVERIFY(ta->toolTip().contains(vendor == QStringLiteral("HERE") ? QStringLiteral("HERE map provides")
                                                                    : QStringLiteral("TA map provides")));
    QCOMPARE(ignLabel->isVisibleTo(&section), ign != QStringLiteral("0"));
    // Only the part before the space is shown: "3.1 2015" becomes 3.1.
    if (ign != QStringLiteral("0"))
        QCOMPARE(ignLabel->text(), QStringLiteral("<b>IGN</b>:3.1"));
    QVERIFY(!section.findChild<QLabel *>(QStringLiteral("Label_UpdateStatus"))->isVisibleTo(&section));
    QCOMPARE(btn->text(), button);
    // Even a section built with true starts with a disabled button; it takes a status to enable
    // it.
    QVERIFY(!btn->isEnabled());
    QCOMPARE(section.findChild<QGroupBox *>(QStringLiteral("groupBox_Update"))->title(),
             QStringLiteral("Map update"));
    home->ctrl->m_bSecondBrand = false;
    // The two marker rows differ only in this file, so it must not outlast its row.
    QFile::remove(root + QStringLiteral("Kelpa/version.map"));
}

// The fields are separated by semicolons and the credit is the seventh: in
// "SellMapCredits;1;2;3;n;r;3" it is 3, which offers an update, while 0 does not. A shop line too
// short to have a credit offers none. The shop kind may sit inside a longer word, and the bug-fix
// kind must match in case.
void TestMapInfo::mapScriptLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("update");
    QTest::newRow("bug fix") << "BugFixMapUpdate;;;;" << true;
    QTest::newRow("shop map, credit 0") << "SellMapCredits;1;2;3;n;r;0;u;c;x;e;p;x" << false;
    QTest::newRow("shop map, credit 3") << "SellMapCredits;1;2;3;n;r;3;u;c;x;e;p;x" << true;
    QTest::newRow("shop map inside a longer kind") << "xSellMapCreditsY;1;2;3;n;r;3" << true;
    QTest::newRow("short shop line") << "SellMapCredits;1;2" << false;
    QTest::newRow("other kind") << "AdditionalMaps;1;2;3;n;r;3" << false;
    QTest::newRow("bug fix in another case") << "bugfixmapupdate" << false;
}

void TestMapInfo::mapScriptLines()
{
    QFETCH(QString, line);
    QFETCH(bool, update);
    QCOMPARE(MapInfoVersionWidget::lineOffersUpdate(line), update);
}

// Follows the script through its life: missing, then with an offer, then after an installation.
// Status 141 makes the section read the script, and 144 returns it to its starting look.
void TestMapInfo::updateStateFromMapScript()
{
    const QString script = WorkFiles::tempFile(WorkFiles::kMapScript);
    QFile::remove(script);
    MapInfoVersionWidget section(true);
    auto *state = section.findChild<QLabel *>(QStringLiteral("Label_UpdateStatus"));
    auto *btn = section.findChild<QPushButton *>(QStringLiteral("btn_Update"));
    // No script: no update, and the script exists afterwards.
    emitStatus(141);
    QVERIFY(state->isVisibleTo(&section));
    QCOMPARE(state->text(), QStringLiteral("[The device software is up-to-date.]"));
    QVERIFY(QFile::exists(script));
    {
        // The block closes the file, so its content is on disk before the next status has it read.
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        // The first line offers nothing and the second has credit 2: one offering line anywhere in
        // the script is enough.
        file.write("AdditionalMaps;a;b\nSellMapCredits;1;2;3;n;r;2;u\n");
    }
    emitStatus(141);
    QCOMPARE(state->text(), QStringLiteral("[Update available]"));
    QCOMPARE(btn->text(), QStringLiteral("Updates"));
    QVERIFY(btn->isEnabled());
    // The installation lays the section out again: the state label hides.
    emitStatus(144);
    // The script still holds its offer here, so the reset comes from the status and not from a
    // second reading.
    QVERIFY(!state->isVisibleTo(&section));
    QCOMPARE(btn->text(), QStringLiteral("Check for Updates"));
    QFile::remove(script);
}

// The column earlierUpdate is the flag stored before the section is built, found is what the check
// must show. Rows where the two differ prove that the check wins over the stored flag.
void TestMapInfo::oneStateAcrossChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("earlierUpdate");
    QTest::addColumn<QByteArray>("updateScript");
    QTest::addColumn<QByteArray>("mapScript");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing found after an update") << 2 << true << QByteArray() << QByteArray() << false;
    // The update script lists a device application only. That is an update, but not of the maps,
    // so this section must report none.
    QTest::newRow("no map update beside a device update")
        << 2 << true << QByteArray("APPLICATION;Vur;1.3;10;a;https://notes.example/r6\n") << QByteArray()
        << false;
    QTest::newRow("shop line without credit")
        << 2 << false << QByteArray() << QByteArray("SellMapCredits;1;2;3;n;r;0;u\n") << false;
    QTest::newRow("update found after none")
        << 2 << false << QByteArray() << QByteArray("BugFixMapUpdate;1;2\n") << true;
    QTest::newRow("ZartoMkA, nothing found") << 1 << true << QByteArray() << QByteArray() << false;
}

// Through the result router, as the running program: a map check and a
// language change afterwards show the same state, line and button alike, and
// a map installation lays the section out as "no update".
void TestMapInfo::oneStateAcrossChecks()
{
    QFETCH(int, type);
    QFETCH(bool, earlierUpdate);
    QFETCH(QByteArray, updateScript);
    QFETCH(QByteArray, mapScript);
    QFETCH(bool, found);
    // This replaces the type 2 device of init, so the identifier is set again to match the
    // settings key used below.
    if (type == 1)
        home->setDevice(true, 1).sUUID = QStringLiteral("ZB-INFO-1");
    IniSettings().setValue(QStringLiteral("ZB-INFO-1"), QStringLiteral("update"),
                           earlierUpdate ? QStringLiteral("true") : QStringLiteral("false"));
    const QString updatePath = WorkFiles::tempFile(WorkFiles::kUpdateScript);
    const QString mapPath = WorkFiles::tempFile(WorkFiles::kMapScript);
    // Removed first because an empty column means that the file is absent, not that it is empty.
    QFile::remove(updatePath);
    QFile::remove(mapPath);
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };

    MapInfoVersionWidget section(true);
    auto *state = section.findChild<QLabel *>(QStringLiteral("Label_UpdateStatus"));
    auto *btn = section.findChild<QPushButton *>(QStringLiteral("btn_Update"));
    QVERIFY(!state->isVisibleTo(&section));
    if (type == 2)
        QCOMPARE(btn->text(),
                 earlierUpdate ? QStringLiteral("Updates") : QStringLiteral("Check for Updates"));

    if (!updateScript.isEmpty())
        write(updatePath, updateScript);
    if (!mapScript.isEmpty())
        write(mapPath, mapScript);
    home->ctrl->slotHandleResults(actionStatus(141), QString());
    const QString line =
        found ? QStringLiteral("[Update available]") : QStringLiteral("[The device software is up-to-date.]");
    const QString text = found ? QStringLiteral("Updates") : QStringLiteral("Check for Updates");
    QVERIFY(state->isVisibleTo(&section));
    QCOMPARE(state->text(), line);
    QCOMPARE(btn->text(), text);

    // The retranslated section has to repeat the result of the check. In the first row the button
    // goes from "Updates", taken from the flag, to "Check for Updates" at 141, and must not fall
    // back to "Updates" here.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&section, &change);
    QVERIFY(state->isVisibleTo(&section));
    QCOMPARE(state->text(), line);
    QCOMPARE(btn->text(), text);

    QFile::remove(updatePath);
    QFile::remove(mapPath);
    if (type == 2) {
        home->ctrl->slotHandleResults(actionStatus(144), QString());
        QVERIFY(!state->isVisibleTo(&section));
        QCOMPARE(btn->text(), QStringLiteral("Check for Updates"));
    }
}

// The argument allowed sets the starting lock, and an unlocked button is enabled by any status
// that does not lock it. Statuses 59, 72, 160, 200 and 124 release the button; 60, 70, 71, 100 and
// 201 hold it.
void TestMapInfo::updateButtonState_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("built") << true << QList<int>{} << false;
    QTest::newRow("any status") << true << QList<int>{999} << true;
    QTest::newRow("built locked") << false << QList<int>{999} << false;
    QTest::newRow("registration on") << false << QList<int>{59} << true;
    // The lock of 60 survives a map check. Two rows further on, 72 has lifted it first, so the
    // same 141 leaves the button enabled.
    QTest::newRow("locked, map check") << true << QList<int>{60, 141} << false;
    QTest::newRow("locked, sync ends") << true << QList<int>{60, 72} << true;
    QTest::newRow("locked, sync ends, map check") << true << QList<int>{60, 72, 141} << true;
    QTest::newRow("sync running") << true << QList<int>{70, 71} << false;
    // 999 enables the button in an earlier row; after 100 it must not.
    QTest::newRow("segments running") << true << QList<int>{100, 999} << false;
    QTest::newRow("retrieval") << true << QList<int>{201} << false;
    QTest::newRow("retrieval ends") << true << QList<int>{201, 160} << true;
    QTest::newRow("no room on the computer") << false << QList<int>{200} << true;
    QTest::newRow("network failure") << false << QList<int>{124} << true;
}

void TestMapInfo::updateButtonState()
{
    QFETCH(bool, allowed);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, enabled);
    // Some rows send 141, which reads this script, so a leftover from another test is cleared.
    QFile::remove(WorkFiles::tempFile(WorkFiles::kMapScript));
    MapInfoVersionWidget section(allowed);
    for (int status : statuses)
        emitStatus(status);
    QCOMPARE(section.findChild<QPushButton *>(QStringLiteral("btn_Update"))->isEnabled(), enabled);
}

void TestMapInfo::updateButtonOpensCheck()
{
    MapInfoVersionWidget section(true);
    auto *btn = section.findChild<QPushButton *>(QStringLiteral("btn_Update"));
    // click does nothing on a disabled button, and the section starts with it disabled.
    emitStatus(59);
    btn->click();
    QCOMPARE(opened, QList<DialogLauncher::Kind>{DialogLauncher::VersionCheck});
    QWidget dialog;
    // This widget is never shown: the accessible name of an existing widget is enough to keep a
    // second dialog from opening.
    dialog.setAccessibleName(QStringLiteral("InstallUpdateDialog"));
    btn->click();
    QCOMPARE(opened.size(), 1);
}

void TestMapInfo::versionLanguageChange()
{
    IniSettings().setValue(QStringLiteral("ZB-INFO-1"), QStringLiteral("update"), QStringLiteral("true"));
    MapInfoVersionWidget section(true);
    auto *btn = section.findChild<QPushButton *>(QStringLiteral("btn_Update"));
    // The first event comes without a change of language code, so it must leave the font size as
    // it was built.
    const int points = btn->font().pointSize();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&section, &change);
    QCOMPARE(section.findChild<QGroupBox *>(QStringLiteral("groupBox_Update"))->title(),
             QStringLiteral("Map Update"));
    QCOMPARE(btn->text(), QStringLiteral("Updates"));
    // "<b>Tele Atlas</b>" has 3 + 10 + 4 = 17 characters; the date and image after it are not
    // compared.
    QCOMPARE(section.findChild<QLabel *>(QStringLiteral("Label_DateCode_TA"))->text().left(17),
             QStringLiteral("<b>Tele Atlas</b>"));
    QCOMPARE(btn->font().pointSize(), points);
    QVERIFY(!section.findChild<QLabel *>(QStringLiteral("label"))->pixmap().isNull());
    // Switched to German at run time: the button takes German's size.
    const QString before = home->ctrl->m_sLangCode;
    home->ctrl->m_sLangCode = QStringLiteral("de");
    QCoreApplication::sendEvent(&section, &change);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // German set for the tests that follow.
    home->ctrl->m_sLangCode = before;
    QCOMPARE(btn->font().pointSize(), 8);
}

void TestMapInfo::buttonFont_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("points");
    QTest::newRow("de") << "de" << 8;
    QTest::newRow("hu") << "hu" << 9;
    QTest::newRow("fr") << "fr" << 10;
    QTest::newRow("it") << "it" << 12;
    QTest::newRow("other") << "ja" << 12;
}

void TestMapInfo::buttonFont()
{
    QFETCH(QString, code);
    QFETCH(int, points);
    const QString before = home->ctrl->m_sLangCode;
    home->ctrl->m_sLangCode = code;
    // The size is chosen while the section is built, so the code is set just before and put back
    // right after, ahead of the comparison that may return early.
    MapInfoVersionWidget section(true);
    home->ctrl->m_sLangCode = before;
    QCOMPARE(section.findChild<QPushButton *>(QStringLiteral("btn_Update"))->font().pointSize(), points);
}

// Widgets need a QApplication, which this main function creates.
QTEST_MAIN(TestMapInfo)
#include "tst_mapinfo.moc"
