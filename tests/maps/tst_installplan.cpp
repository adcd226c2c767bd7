/*
 * Covers the steps between choosing maps and installing them: how much room an install needs and
 * how much there is, which script lines remain, and which files on the device are deleted. Tests
 * fill the controller's row list, its PC and device size records and the scripts in the temp
 * folder, then call the method under test. These inputs work together: a script line says which
 * kind of package is offered, the rows say which maps are chosen, and the size records say what
 * was downloaded and what is on the device. The disk-space override reports m_freeBytes for any
 * path.
 */
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "mkbvolumes.h"
#include "platform/diskspace.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Install space, install-script rewriting and the deletion of unwanted map
// files on a ZartoMkB laid out in folders.
class TstInstallPlan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void needRecovery();
    void needChosenRows_data();
    void needChosenRows();
    void needWithoutCountedRows_data();
    void needWithoutCountedRows();
    void available();
    void availableMapPage();
    void sizesSaturate();
    void franceFlag_data();
    void franceFlag();
    void rewriteUpdateScript_data();
    void rewriteUpdateScript();
    void rewriteMapScript();
    void rewriteKeepsEverythingWithoutChosenMaps();
    void rewriteWithoutInventory_data();
    void rewriteWithoutInventory();
    void deleteUnselected_data();
    void deleteUnselected();
    void deleteBaseMap();
    void otherDeviceListsDeleteNothing();
    void linksOutOfTheVolume();
    void mapFilesOfChoice();

private:
    void plugDevice();
    void writeTemp(const QString &name, const QByteArray &content);
    QByteArray readTemp(const QString &name) const;
    static MapListItem row(const QString &name, quint64 kb, int status, bool selected, bool title = false);
    void setRows();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<MkBVolumes> m_vol;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
    quint64 m_freeBytes = 0;
};

// The override reads m_freeBytes at the time of the query, so available() can enlarge it later.
// The default is a round 1000 KB, which stays visible in the expected sums.
void TstInstallPlan::init()
{
    m_env = std::make_unique<TestEnv>();
    m_vol = std::make_unique<MkBVolumes>();
    m_vol->build();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    m_freeBytes = 1000 * 1024;
    DiskSpace::setQueryOverride([this](const QString &, quint64 *freeBytes, quint64 *totalBytes) {
        *freeBytes = m_freeBytes;
        *totalBytes = 8 * m_freeBytes;
        return true;
    });
}

void TstInstallPlan::cleanup()
{
    DiskSpace::setQueryOverride({});
    m_ctrl.reset();
    m_vol.reset();
    m_env.reset();
}

// Sets the fields of a connected device directly; no detection runs. Type 2 is a ZartoMkB, and
// without driveRoots there would be no volume to scan or to delete from.
void TstInstallPlan::plugDevice()
{
    m_ctrl->m_curDevInfoEx->bArrival = true;
    m_ctrl->m_curDevInfoEx->nDevType = 2;
    m_ctrl->m_bDeviceConnected = true;
    m_ctrl->m_ZartoMkBRecord.driveRoots = {m_vol->systemRoot(), m_vol->dataRoot()};
}

void TstInstallPlan::writeTemp(const QString &name, const QByteArray &content)
{
    m_env->writeDataFile(QStringLiteral("temp/") + name, content);
}

QByteArray TstInstallPlan::readTemp(const QString &name) const
{
    return m_env->readDataFile(QStringLiteral("temp/") + name);
}

// Builds one line of the map list, always in the group Europe. A title row names the group itself,
// and its callers give it no size. As the rows below show, status 0 is a new map, 1 an installed
// one and 2 an update.
MapListItem TstInstallPlan::row(const QString &name, quint64 kb, int status, bool selected, bool title)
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

// Title, Germany (new, chosen), Austria (installed, chosen), Spain (update,
// chosen), Italy (not chosen).
void TstInstallPlan::setRows()
{
    // The sizes 100, 200, 400 and 800 give a different sum for each choice of rows, so a wrong
    // total tells which row was counted by mistake. Tests reach Italy, the row that is not chosen,
    // as index 4.
    m_ctrl->m_MapListItems = {
        row(QStringLiteral("Europe"), 0, 0, true, true), row(QStringLiteral("Germany"), 100, 0, true),
        row(QStringLiteral("Austria"), 200, 1, true), row(QStringLiteral("Spain"), 400, 2, true),
        row(QStringLiteral("Italy"), 800, 0, false)};
}

// A recovery, asked for by the first argument, counts everything: the program, base map and
// country data give 1 + 2 + 4 = 7 KB, and the rows give 100 + 200 + 400 + 800 = 1500 KB, installed
// and unchosen ones included.
void TstInstallPlan::needRecovery()
{
    setRows();
    writeTemp(QStringLiteral("Update.script"),
              "APPLICATION;d;2;1;http://h/a.zip;n\r\nIMAGE;d;2;1;http://h/i.zip;n\r\n");
    writeTemp(QStringLiteral("map.script"),
              "BugFixMapUpdate;7;1;x;BM-7\r\nBugFixMapUpdate;5;1;x;CountryID-5\r\n");
    m_ctrl->m_PcSizeInfo.programKB = 1;
    m_ctrl->m_PcSizeInfo.baseMapKB = 2;
    m_ctrl->m_PcSizeInfo.countryKB = 4;
    QCOMPARE(m_ctrl->NeedInstallFilesKByte(true, false), quint64(7 + 1500));
    QVERIFY(!m_ctrl->m_MapListItems.at(4).selected);
}

// The kinds offered in map.script decide where the sizes come from: with OSM and TeleAtlas both
// offered the rows' own sizes are added, with one of them the downloaded files of that vendor.
// Installed rows such as Austria need no room in either case.
void TstInstallPlan::needChosenRows_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<quint64>("need");
    QTest::newRow("OSM and TeleAtlas: row sizes")
        << QByteArray("A;1;1;x;OSM-Europe\r\nA;1;1;x;TA-Europe\r\n") << quint64(100 + 400);
    // Only OSM: the downloaded OSM files whose region contains the row's name.
    QTest::newRow("OSM only: file sizes") << QByteArray("A;1;1;x;OSM-Europe\r\n") << quint64(10 + 20 + 40);
    QTest::newRow("TeleAtlas only: file sizes") << QByteArray("A;1;1;x;TA-Europe\r\n") << quint64(3);
}

void TstInstallPlan::needChosenRows()
{
    QFETCH(QByteArray, script);
    QFETCH(quint64, need);
    setRows();
    writeTemp(QStringLiteral("map.script"), script);
    // Germany has two files and both count, 10 + 20, and Spain adds 40. The large figures for
    // Austria and Italy would stand out at once if an installed or unchosen row were counted.
    m_ctrl->m_PcSizeInfo.osmFiles = {
        MapFileInfo{QStringLiteral("Germany"), QStringLiteral("g1"), 10, QString()},
        MapFileInfo{QStringLiteral("Germany"), QStringLiteral("g2"), 20, QString()},
        MapFileInfo{QStringLiteral("Austria"), QStringLiteral("a"), 1000, QString()},
        MapFileInfo{QStringLiteral("Spain"), QStringLiteral("s"), 40, QString()},
        MapFileInfo{QStringLiteral("Italy"), QStringLiteral("i"), 5000, QString()}};
    m_ctrl->m_PcSizeInfo.taFiles = {MapFileInfo{QStringLiteral("Spain"), QStringLiteral("t"), 3, QString()}};
    m_ctrl->m_PcSizeInfo.osmKB = 77777; // only added when no row counts
    QCOMPARE(m_ctrl->NeedInstallFilesKByte(false, false), need);
    QVERIFY(!m_ctrl->m_MapListItems.at(4).selected);
}

// The script offers base map and country data but no map kind, so no row counts although three are
// chosen. Away from the map page the whole OSM and TeleAtlas downloads are added, 2 + 4 + 30 + 50
// = 86 KB, and Italy becomes selected too; from the map page the need stays at 6 KB and Italy
// stays unchosen.
void TstInstallPlan::needWithoutCountedRows_data()
{
    QTest::addColumn<bool>("mapPage");
    QTest::addColumn<quint64>("need");
    QTest::addColumn<bool>("allSelected");
    QTest::newRow("not from the map page") << false << quint64(2 + 4 + 30 + 50) << true;
    QTest::newRow("from the map page") << true << quint64(2 + 4) << false;
}

void TstInstallPlan::needWithoutCountedRows()
{
    QFETCH(bool, mapPage);
    QFETCH(quint64, need);
    QFETCH(bool, allSelected);
    setRows();
    writeTemp(QStringLiteral("map.script"),
              "BugFixMapUpdate;7;1;x;BM-7\r\nBugFixMapUpdate;5;1;x;CountryID-5\r\n");
    m_ctrl->m_PcSizeInfo.baseMapKB = 2;
    m_ctrl->m_PcSizeInfo.countryKB = 4;
    m_ctrl->m_PcSizeInfo.osmKB = 30;
    m_ctrl->m_PcSizeInfo.taKB = 50;
    QCOMPARE(m_ctrl->NeedInstallFilesKByte(false, mapPage), need);
    QCOMPARE(m_ctrl->m_MapListItems.at(4).selected, allSelected);
}

void TstInstallPlan::available()
{
    plugDevice();
    MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    // Space taken by a part that is about to be replaced counts as available. Each device size is
    // a different power of two, so the sum shows which parts were added.
    dev.programKB = 1;
    dev.ignKB = 2;
    dev.baseMapKB = 4;
    dev.taKB = 8;
    dev.osmKB = 16;
    dev.countryKB = 32;
    writeTemp(QStringLiteral("Update.script"), "APPLICATION;d;2;1;http://h/a.zip;n\r\n");
    // The two IGN lines add the IGN size twice, once per line. The CountryID line adds nothing,
    // and TeleAtlas is left out because no line offers it: neither 32 nor 8 is in the sum.
    writeTemp(QStringLiteral("map.script"), "A;1;1;x;IGN-France\r\nA;1;1;x;IGN-France2\r\nA;1;1;x;BM-7\r\nA;"
                                            "1;1;x;CountryID-1\r\nA;1;1;x;OSM-E\r\n");
    // Free 1000 KB, program 1, two IGN lines 2 + 2, base map 4, OSM 16.
    QCOMPARE(m_ctrl->getCanBeInstallSpaceKByte(), quint64(1000 + 1 + 4 + 4 + 16));
    // Need equal to availability passes, one more does not: the install run
    // compares need > available.
    m_freeBytes = quint64(5) << 40; // beyond 32 bits
    QCOMPARE(m_ctrl->getCanBeInstallSpaceKByte(), (quint64(5) << 30) + 25);
}

void TstInstallPlan::availableMapPage()
{
    plugDevice();
    m_ctrl->m_DeviceSizeInfo.taKB = 8;
    m_ctrl->m_DeviceSizeInfo.osmKB = 16;
    // With this flag set the TeleAtlas and OSM sizes are added without any script: the test writes
    // none.
    m_ctrl->m_MapManagementUpdate = true;
    QCOMPARE(m_ctrl->getCanBeInstallSpaceKByte(), quint64(1000 + 8 + 16));
}

// Need and availability stay at the largest size instead of wrapping: a
// choice of 2^64 KB is never "needs 1 KB".
void TstInstallPlan::sizesSaturate()
{
    plugDevice();
    const quint64 huge = std::numeric_limits<quint64>::max();
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, true, true),
                              row(QStringLiteral("Germany"), huge, 0, true),
                              row(QStringLiteral("Spain"), 2, 2, true)};
    // OSM and TeleAtlas lines are both needed so that the row sizes count, as in needChosenRows();
    // the BM line brings in 5 KB more, which must not push the sum past its limit.
    writeTemp(QStringLiteral("map.script"), "A;1;1;x;OSM-Europe\r\nA;1;1;x;TA-Europe\r\nA;1;1;x;BM-1\r\n");
    m_ctrl->m_PcSizeInfo.baseMapKB = 5;
    QCOMPARE(m_ctrl->NeedInstallFilesKByte(false, false), huge);
    QCOMPARE(m_ctrl->NeedInstallFilesKByte(true, false), huge);
    m_ctrl->m_DeviceSizeInfo.baseMapKB = huge;
    m_ctrl->m_DeviceSizeInfo.osmKB = 3;
    QCOMPARE(m_ctrl->getCanBeInstallSpaceKByte(), huge);
}

// Two rows carry France in their names, and the later one decides the flag by itself: a chosen
// first row and an unchosen last row give false.
void TstInstallPlan::franceFlag_data()
{
    QTest::addColumn<bool>("firstSelected");
    QTest::addColumn<bool>("secondSelected");
    QTest::addColumn<bool>("flag");
    QTest::newRow("last row chosen") << false << true << true;
    QTest::newRow("last row not chosen") << true << false << false;
}

void TstInstallPlan::franceFlag()
{
    QFETCH(bool, firstSelected);
    QFETCH(bool, secondSelected);
    QFETCH(bool, flag);
    plugDevice();
    m_ctrl->m_MapListItems = {
        row(QStringLiteral("Europe"), 0, 0, true, true), row(QStringLiteral("France"), 1, 0, firstSelected),
        row(QStringLiteral("Germany"), 1, 0, false), row(QStringLiteral("France Sud"), 1, 0, secondSelected)};
    // Starts from the opposite value, so the first call shows that nothing is written and the
    // second that the value is.
    m_ctrl->m_FranceMapSelected = !flag;
    m_ctrl->getCanBeInstallSpaceKByte();
    QCOMPARE(m_ctrl->m_FranceMapSelected, !flag); // unchanged without a handed-back list
    m_ctrl->m_MapManagementUpdate = true;
    m_ctrl->getCanBeInstallSpaceKByte();
    QCOMPARE(m_ctrl->m_FranceMapSelected, flag);
}

// The script is emptied only when size and version of the program agree and both sides were read.
// Each further row breaks one of these four conditions.
void TstInstallPlan::rewriteUpdateScript_data()
{
    QTest::addColumn<quint64>("pcKB");
    QTest::addColumn<double>("pcVersion");
    QTest::addColumn<bool>("devRead");
    QTest::addColumn<bool>("pcRead");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("same program") << quint64(10) << 2.5 << true << true << true;
    QTest::newRow("other size") << quint64(11) << 2.5 << true << true << false;
    QTest::newRow("other version") << quint64(10) << 2.6 << true << true << false;
    // Figures that were never read prove nothing, equal or not.
    QTest::newRow("device never read") << quint64(10) << 2.5 << false << true << false;
    QTest::newRow("package never listed") << quint64(10) << 2.5 << true << false << false;
}

void TstInstallPlan::rewriteUpdateScript()
{
    QFETCH(quint64, pcKB);
    QFETCH(double, pcVersion);
    QFETCH(bool, devRead);
    QFETCH(bool, pcRead);
    QFETCH(bool, emptied);
    // The IMAGE line has no counterpart in the size records, yet it goes with the APPLICATION
    // line: the file is emptied as a whole or left byte for byte.
    const QByteArray script("IMAGE;d;9;1;http://h/i.zip;n\r\nAPPLICATION;d;2.5;1;http://h/a.zip;n\r\n");
    writeTemp(QStringLiteral("Update.script"), script);
    m_ctrl->m_DeviceSizeInfo.programKB = 10;
    m_ctrl->m_DeviceSizeInfo.programVersion = 2.5;
    m_ctrl->m_DeviceSizeInfo.programRead = devRead;
    m_ctrl->m_PcSizeInfo.programKB = pcKB;
    m_ctrl->m_PcSizeInfo.programVersion = pcVersion;
    m_ctrl->m_PcSizeInfo.programRead = pcRead;
    QCOMPARE(m_ctrl->reGeneralInstallScript(), 0);
    QCOMPARE(readTemp(QStringLiteral("Update.script")), emptied ? QByteArray() : script);
}

void TstInstallPlan::rewriteMapScript()
{
    setRows();
    // Each line of the script is judged by itself: base map and country data by comparing the
    // package with the device, the vendor kinds by whether a chosen row that is not yet installed
    // has a downloaded file.
    MapPackageSizeInfo &pc = m_ctrl->m_PcSizeInfo;
    MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    pc.baseMapKB = dev.baseMapKB = 5;
    pc.baseMapVersion = dev.baseMapVersion = 7;
    pc.countryKB = 6;
    dev.countryKB = 9;
    pc.baseMapRead = dev.baseMapRead = pc.countryRead = dev.countryRead = true;
    pc.osmFiles = {MapFileInfo{QStringLiteral("Germany"), QStringLiteral("g"), 10, QString()}};
    pc.taFiles = {
        MapFileInfo{QStringLiteral("Austria"), QStringLiteral("a"), 10, QString()}}; // installed row
    pc.nqFiles = {MapFileInfo{QStringLiteral("Spain"), QStringLiteral("s"), 10, QString()}};
    m_ctrl->m_MapInstallSizeKB = 500;
    writeTemp(QStringLiteral("map.script"),
              "B;7;1;x;BM-7\r\n"          // same base map: dropped
              "B;5;1;x;CountryID-5\r\n"   // other country data: kept
              "A;1;1;x;OSM-Europe\r\n"    // Germany chosen: kept
              "A;1;1;x;TA-Europe\r\n"     // only an installed row: dropped
              "A;1;1;x;Map_NQ_Europe\r\n" // "NQ" asked as "NQ-": Spain, kept
              "A;1;1;x;IGN-France\r\n"    // no IGN files: dropped
              "A;1;1;x;Other\r\n");       // no kind: dropped
    m_ctrl->reGeneralInstallScript();
    QCOMPARE(readTemp(QStringLiteral("map.script")),
             QByteArray("B;5;1;x;CountryID-5\r\nA;1;1;x;OSM-Europe\r\nA;1;1;x;Map_NQ_Europe\r\n"));
}

void TstInstallPlan::rewriteKeepsEverythingWithoutChosenMaps()
{
    setRows();
    // The TA line has no downloaded file and Other has no known kind, which costs both their place
    // in rewriteMapScript(), where this size is 500. With 0 here they stay.
    m_ctrl->m_MapInstallSizeKB = 0;
    m_ctrl->m_PcSizeInfo.baseMapKB = 1;
    const QByteArray script("B;7;1;x;BM-7\r\nA;1;1;x;TA-Europe\r\nA;1;1;x;Other\r\n");
    writeTemp(QStringLiteral("map.script"), script);
    m_ctrl->reGeneralInstallScript();
    QCOMPARE(readTemp(QStringLiteral("map.script")), script);
    // No leftovers of the atomic rewrite in the work folder.
    const QStringList names = QDir(WorkFiles::tempFile(QString())).entryList(QDir::Files);
    for (const QString &name : names)
        QVERIFY2(name.endsWith(QLatin1String(".script")), qPrintable(name));
}

void TstInstallPlan::rewriteWithoutInventory_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("ZartoMkB without sigreg.dat") << 2;
    QTest::newRow("ZartoMkA") << 1;
}

// A device whose inventory was never taken: nothing counts as installed, so
// the offered packages all stay in the scripts.
void TstInstallPlan::rewriteWithoutInventory()
{
    QFETCH(int, devType);
    plugDevice();
    m_ctrl->m_curDevInfoEx->nDevType = devType;
    if (devType == 1)
        m_ctrl->m_ZartoMkBRecord.driveRoots.clear();
    m_vol->writeSystemFile(QStringLiteral("Kelpa/version.app"), "2.5;x");
    // The offered versions are 0, the same as figures that were never filled in. Equal zeros must
    // not count as an installed package, or the lines would vanish from the scripts.
    const QByteArray update("APPLICATION;d;0;1;http://h/a.zip;n\r\n");
    const QByteArray map("B;0;1;x;BM-7;m;http://h/bm.zip\r\nB;0;1;x;CountryID-5;m;http://h/c.zip\r\n");
    writeTemp(QStringLiteral("Update.script"), update);
    writeTemp(QStringLiteral("map.script"), map);
    writeTemp(QStringLiteral("maplist.script"), update + map);
    m_ctrl->GetCountryList();
    m_ctrl->AnalysisDeviceAndPcFile();
    m_ctrl->reGeneralInstallScript();
    QCOMPARE(readTemp(QStringLiteral("Update.script")), update);
    QCOMPARE(readTemp(QStringLiteral("map.script")), map);
}

// Deleting OSM files needs a reason: either an OSM download of nonzero size or room management.
// With neither, the five files stay whatever the rows say.
void TstInstallPlan::deleteUnselected_data()
{
    QTest::addColumn<quint64>("pcOsmKB");
    QTest::addColumn<bool>("romSizeManage");
    QTest::addColumn<QStringList>("left");
    const QStringList all{QStringLiteral("Austria.img"), QStringLiteral("Germany.img"),
                          QStringLiteral("Italy.img"), QStringLiteral("Spain.img"),
                          QStringLiteral("Sweden.img")};
    QTest::newRow("no OSM download") << quint64(0) << false << all;
    // Italy not chosen but installed, Spain replaced by its update; Austria
    // installed and chosen stays; Sweden (not chosen, not installed) stays.
    const QStringList kept{QStringLiteral("Austria.img"), QStringLiteral("Germany.img"),
                           QStringLiteral("Sweden.img")};
    QTest::newRow("OSM downloaded") << quint64(5) << false << kept;
    QTest::newRow("room management") << quint64(0) << true << kept;
}

void TstInstallPlan::deleteUnselected()
{
    QFETCH(quint64, pcOsmKB);
    QFETCH(bool, romSizeManage);
    QFETCH(QStringList, left);
    plugDevice();
    for (const QString &name :
         {QStringLiteral("Austria.img"), QStringLiteral("Germany.img"), QStringLiteral("Italy.img"),
          QStringLiteral("Spain.img"), QStringLiteral("Sweden.img")})
        m_vol->writeSystemFile(QStringLiteral("Kelpa/map/osm/") + name, "x");
    // The rows cover five cases: chosen and new, chosen and installed, chosen update, installed
    // but given up, and neither chosen nor installed. Files of the third and fourth are removed.
    m_ctrl->m_MapListItems = {
        row(QStringLiteral("Europe"), 0, 0, true, true), row(QStringLiteral("Germany"), 1, 0, true),
        row(QStringLiteral("Austria"), 1, 1, true),      row(QStringLiteral("Spain"), 1, 2, true),
        row(QStringLiteral("Italy"), 1, 1, false),       row(QStringLiteral("Sweden"), 1, 0, false)};
    // GetCountryNameOfFile() matches file names against this list, so it is filled before the
    // scan.
    m_ctrl->m_RegisteredCountries = {QStringLiteral("Germany"), QStringLiteral("Austria"),
                                     QStringLiteral("Spain"), QStringLiteral("Italy"),
                                     QStringLiteral("Sweden")};
    QVERIFY(m_ctrl->scanDeviceMapFiles());
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.osmFiles.size(), 5);
    m_ctrl->m_PcSizeInfo.osmKB = pcOsmKB;
    m_ctrl->m_RomSizeManage = romSizeManage;
    m_ctrl->DeleteUnSelectFile(QStringLiteral("TA-")); // other kinds touch no OSM file
    m_ctrl->DeleteUnSelectFile(QStringLiteral("OSM"));
    m_ctrl->DeleteUnSelectFile(QStringLiteral("OSM-"));
    QCOMPARE(QDir(m_vol->systemRoot() + QStringLiteral("Kelpa/map/osm")).entryList(QDir::Files), left);
}

void TstInstallPlan::deleteBaseMap()
{
    plugDevice();
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/base1.img"), "x");
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/base2.img"), "x");
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/Germany.img"), "x");
    m_ctrl->m_RegisteredCountries = {QStringLiteral("Germany")};
    QVERIFY(m_ctrl->scanDeviceMapFiles());
    // Files directly in Map are listed as region files; the one in OSM is not among the two.
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.regionFiles.size(), 2);
    // No base map was downloaded yet, so the call must leave the old one in place; with 3 KB
    // downloaded the next call removes both files and leaves the vendor folder alone.
    m_ctrl->DeleteUnSelectFile(QStringLiteral("BM-"));
    QVERIFY(QFile::exists(m_vol->systemRoot() + QStringLiteral("Kelpa/Map/base1.img")));
    m_ctrl->m_PcSizeInfo.baseMapKB = 3;
    m_ctrl->DeleteUnSelectFile(QStringLiteral("BM-"));
    QCOMPARE(QDir(m_vol->systemRoot() + QStringLiteral("Kelpa/Map")).entryList(QDir::Files), QStringList());
    QVERIFY(QFile::exists(m_vol->systemRoot() + QStringLiteral("Kelpa/Map/OSM/Germany.img")));

    // Without a system volume nothing is deleted anywhere.
    m_ctrl->m_ZartoMkBRecord.driveRoots.clear();
    m_ctrl->DeleteUnSelectFile(QStringLiteral("BM-"));
}

// The lists of one device never drive deletions on the next one, also when
// the next one has no registration file to read new lists from.
void TstInstallPlan::otherDeviceListsDeleteNothing()
{
    plugDevice();
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("ZB-A");
    // Two sources feed GetCountryList(): country.script gives the regions and their countries,
    // sigreg.dat on the device the registered countries. The call also scans the device, hence the
    // one OSM file in the list.
    m_env->writeDataFile(QStringLiteral("temp/country.script"), "Europe:Germany,Italy\r\n");
    m_vol->writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), "Germany.dat Italy.dat\n");
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/base.img"), "x");
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/Italy.img"), "x");
    m_ctrl->GetCountryList();
    QCOMPARE(m_ctrl->m_RegisteredCountries,
             QStringList({QStringLiteral("Germany"), QStringLiteral("Italy")}));
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.osmFiles.size(), 1);

    // Another ZartoMkB, without sigreg.dat, holding files of the same names.
    MkBVolumes other;
    other.build();
    other.writeSystemFile(QStringLiteral("Kelpa/Map/base.img"), "x");
    other.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/Italy.img"), "x");
    // The same controller object goes on with the next device: just the UUID and the roots change,
    // as when one is unplugged and another plugged in.
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("ZB-B");
    m_ctrl->m_ZartoMkBRecord.driveRoots = {other.systemRoot(), other.dataRoot()};
    // With no registration file to read, the call still has to empty what the first device left:
    // countries, regions, group name and file lists.
    m_ctrl->GetCountryList();
    QVERIFY(m_ctrl->m_RegisteredCountries.isEmpty());
    QVERIFY(m_ctrl->m_RegionList.isEmpty());
    QVERIFY(m_ctrl->m_CurGroupName.isEmpty());
    QVERIFY(m_ctrl->m_DeviceSizeInfo.osmFiles.isEmpty());
    QVERIFY(m_ctrl->m_DeviceSizeInfo.regionFiles.isEmpty());

    // Even a choice handed back for the old rows deletes nothing here.
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, false, true),
                              row(QStringLiteral("Italy"), 1, 1, false)};
    // Puts back by hand what leads to deletion in deleteUnselected() and deleteBaseMap(): listed
    // files, nonzero downloads and an installed row that is not chosen. The files on this device
    // must stay all the same.
    m_ctrl->m_DeviceSizeInfo.osmFiles = {
        MapFileInfo{QStringLiteral("Italy"), QStringLiteral("Italy.img"), 1, {}}};
    m_ctrl->m_DeviceSizeInfo.regionFiles = {MapFileInfo{QString(), QStringLiteral("base.img"), 1, {}}};
    m_ctrl->m_PcSizeInfo.osmKB = 5;
    m_ctrl->m_PcSizeInfo.baseMapKB = 5;
    m_ctrl->DeleteUnSelectFile(QStringLiteral("BM-"));
    m_ctrl->DeleteUnSelectFile(QStringLiteral("OSM-"));
    QVERIFY(QFile::exists(other.systemRoot() + QStringLiteral("Kelpa/Map/base.img")));
    QVERIFY(QFile::exists(other.systemRoot() + QStringLiteral("Kelpa/Map/OSM/Italy.img")));
}

// A linked device folder is neither listed, sized nor emptied when the link
// leads out of the volume.
void TstInstallPlan::linksOutOfTheVolume()
{
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString away = outside.path();
    QVERIFY(QDir().mkpath(away + QStringLiteral("/OSM")));
    for (const QString &name :
         {QStringLiteral("/base.img"), QStringLiteral("/OSM/Germany.img"), QStringLiteral("/single.img")}) {
        QFile file(away + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    plugDevice();
    // Rows, countries and download sizes are set up so that Germany.img and the base maps would be
    // deleted if they were found on the volume itself.
    m_ctrl->m_RegisteredCountries = {QStringLiteral("Germany")};
    m_ctrl->m_RegionList = {MapRegion{QStringLiteral("Germany")}};
    m_ctrl->m_PcSizeInfo.baseMapKB = 5;
    m_ctrl->m_PcSizeInfo.osmKB = 5;
    m_ctrl->m_MapListItems = {row(QStringLiteral("Europe"), 0, 0, false, true),
                              row(QStringLiteral("Germany"), 1, 1, false)};

    // A file linked out of the volume, in a real folder.
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/own.img"), "x");
    // own.img is an ordinary file in the same folder. It must be listed and later deleted, which
    // shows that the link alone is what holds single.img back.
    QVERIFY(QFile::link(away + QStringLiteral("/single.img"),
                        m_vol->systemRoot() + QStringLiteral("Kelpa/Map/single.img")));
    QVERIFY(m_ctrl->scanDeviceMapFiles());
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.regionFiles.size(), 1);
    // The scan left the link out, so it is added to the list by hand: the deletion has to refuse
    // it on its own, not merely because it was never listed.
    m_ctrl->m_DeviceSizeInfo.regionFiles.append(MapFileInfo{QString(), QStringLiteral("single.img"), 4, {}});
    m_ctrl->DeleteUnSelectFile(QStringLiteral("BM-"));
    QVERIFY(!QFile::exists(m_vol->systemRoot() + QStringLiteral("Kelpa/Map/own.img")));
    QVERIFY(QFile::exists(away + QStringLiteral("/single.img")));

    // "Kelpa/Map" itself a link out of the volume: nothing listed or counted,
    // and lists from before the link delete nothing through it.
    m_vol->removeSystemFile(QStringLiteral("Kelpa/Map/single.img"));
    QVERIFY(QDir(m_vol->systemRoot() + QStringLiteral("Kelpa/Map")).removeRecursively());
    QVERIFY(QFile::link(away, m_vol->systemRoot() + QStringLiteral("Kelpa/Map")));
    QVERIFY(m_ctrl->scanDeviceMapFiles());
    QVERIFY(m_ctrl->m_DeviceSizeInfo.regionFiles.isEmpty());
    QVERIFY(m_ctrl->m_DeviceSizeInfo.osmFiles.isEmpty());
    // The folder behind the link holds two files of 4 KB each directly and one in OSM, so
    // following it would give 8 and 4 instead of 0.
    m_ctrl->AnalysisDeviceInfo();
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.baseMapKB, quint64(0));
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.osmKB, quint64(0));
    m_ctrl->m_DeviceSizeInfo.regionFiles = {MapFileInfo{QString(), QStringLiteral("base.img"), 4, {}}};
    m_ctrl->m_DeviceSizeInfo.osmFiles = {
        MapFileInfo{QStringLiteral("Germany"), QStringLiteral("Germany.img"), 4, {}}};
    m_ctrl->DeleteUnSelectFile(QStringLiteral("BM-"));
    m_ctrl->DeleteUnSelectFile(QStringLiteral("OSM-"));
    QVERIFY(QFile::exists(away + QStringLiteral("/base.img")));
    QVERIFY(QFile::exists(away + QStringLiteral("/OSM/Germany.img")));
}

void TstInstallPlan::mapFilesOfChoice()
{
    setRows();
    MapPackageSizeInfo &pc = m_ctrl->m_PcSizeInfo;
    // s2 comes before s1 in the list, so sorting by name would fail the test. Austria is installed
    // and Italy not chosen, so their files are left out.
    pc.nqFiles = {MapFileInfo{QStringLiteral("Spain"), QStringLiteral("s2"), 1, QString()},
                  MapFileInfo{QStringLiteral("Germany"), QStringLiteral("g"), 1, QString()},
                  MapFileInfo{QStringLiteral("Austria"), QStringLiteral("a"), 1, QString()},
                  MapFileInfo{QStringLiteral("Italy"), QStringLiteral("i"), 1, QString()},
                  MapFileInfo{QStringLiteral("Spain"), QStringLiteral("s1"), 1, QString()}};
    QStringList names;
    for (const MapFileInfo &file : m_ctrl->GetMapFileListByName(QStringLiteral("NQ-")))
        names << file.fileName;
    // Row order, then the order of the downloaded list.
    QCOMPARE(names, QStringList({QStringLiteral("g"), QStringLiteral("s2"), QStringLiteral("s1")}));
    // A kind is asked for with its dash; without it nothing matches.
    QVERIFY(m_ctrl->GetMapFileListByName(QStringLiteral("NQ")).isEmpty());
}

QTEST_GUILESS_MAIN(TstInstallPlan)
#include "tst_installplan.moc"
