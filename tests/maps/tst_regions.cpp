/*
 * Checks how regions, country groups, map files and the country selection are read and written,
 * using simulated volumes and a temporary data folder instead of a real device. Each test gets a
 * fresh environment, volume set and manager from init(). A test that needs a device calls
 * plugDevice(), puts its input files in place, and only then constructs MapInfo or calls the
 * manager, because the results are compared with what is on disk at that moment. The group list is
 * either written directly or generated from an XML document by ProcCountryXml, so both ends of
 * that format are covered. The selection file tests need setSystemVolumeRoot() rather than a
 * plugged device.
 */
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "maps/mapinfo.h"
#include "maps/proccountryxml.h"
#include "mkbvolumes.h"
#include "testenv.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Registered regions from "HDD/Map/sigreg.dat", the country groups, the
// device's map files by region and the country selection file.
class TstRegions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entries();
    void regionNames();
    void currentGroup_data();
    void currentGroup();
    void sameCountryInTwoGroups();
    void countryListAndScan();
    void countryListWithoutRegistration();
    void scanNeedsDevice();
    void groupListFromDocument();
    void groupListFailures();
    void groupListRefusesSeparators_data();
    void groupListRefusesSeparators();
    void selectionFileRoundTrip();
    void selectionFileLinkRefused();
    void selectionFileReading();
    void selectionFileNeedsSystemVolume();

private:
    void plugDevice();
    void writeGroups(const QByteArray &lines);
    void writeSigreg(const QByteArray &content);
    QStringList regionNames(const MapInfo &info) const;

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<MkBVolumes> m_vol;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
};

void TstRegions::init()
{
    m_env = std::make_unique<TestEnv>();
    m_vol = std::make_unique<MkBVolumes>();
    m_vol->build();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
}

// Takes the objects down in the reverse order of init(): the manager holds paths into the volumes,
// so it goes while they still exist, and the environment goes last.
void TstRegions::cleanup()
{
    m_ctrl.reset();
    m_vol.reset();
    m_env.reset();
}

// Puts the manager into the connected state by setting its fields directly, with no arrival event.
// The system volume is the first drive root and the data volume the second. Call it before
// constructing MapInfo or calling GetCountryList(); without a device the scan refuses to run, as
// scanNeedsDevice() shows.
void TstRegions::plugDevice()
{
    m_ctrl->m_curDevInfoEx->bArrival = true;
    m_ctrl->m_curDevInfoEx->nDevType = 2;
    m_ctrl->m_bDeviceConnected = true;
    m_ctrl->m_ZartoMkBRecord.driveRoots = {m_vol->systemRoot(), m_vol->dataRoot()};
}

// Replaces the group list that generateCountryScript() would otherwise produce. A line has the
// form "Group:Country,Country" and ends with CR LF.
void TstRegions::writeGroups(const QByteArray &lines)
{
    m_env->writeDataFile(QStringLiteral("temp/country.script"), lines);
}

void TstRegions::writeSigreg(const QByteArray &content)
{
    m_vol->writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), content);
}

// Shares its name with a test slot but takes an argument and is not declared as a slot, so the
// test runner does not call it. It keeps the order and the duplicates of the region list, which
// the tests rely on.
QStringList TstRegions::regionNames(const MapInfo &info) const
{
    QStringList names;
    for (const MapRegion &region : info.regionList)
        names << region.name;
    return names;
}

void TstRegions::entries()
{
    plugDevice();
    // Only the 40 characters in front of each ".dat" count.
    const QByteArray far = QByteArray("Far") + QByteArray(57, 'x') + QByteArray(40, 'y') + ".dat";
    // The "Far" in the long entry starts 3 + 57 + 40 = 100 characters ahead of its ".dat". The 40
    // characters that count are therefore all "y", and the group's country Far finds no match.
    writeSigreg("Germany.dat Austria.dat\n" + far + "\n");
    writeGroups("EU:Germany,Austria,Far\r\n");
    MapInfo info(m_ctrl.get());
    QCOMPARE(regionNames(info), QStringList({QStringLiteral("Germany"), QStringLiteral("Austria")}));
    QCOMPARE(info.sCurGroupName, QStringLiteral("EU"));

    // An occurrence at position 10: the 10 characters before it.
    writeSigreg("0123Spain.dat\n");
    // "123Spai" is only a piece of "0123Spain" and is still expected, so a country matches
    // anywhere inside the text examined, not just as a whole name. The leading "0" shows that
    // nothing is lost when fewer than 40 characters are available.
    writeGroups("EU:0123Spain,123Spai\r\n");
    MapInfo second(m_ctrl.get());
    QCOMPARE(regionNames(second), QStringList({QStringLiteral("0123Spain"), QStringLiteral("123Spai")}));
}

void TstRegions::regionNames()
{
    plugDevice();
    writeSigreg("California_USA.dat|United_Kingdom.dat|Quebec_Canada.dat|United_Kingdom2.dat\n");
    // United_Kingdom could turn up twice for two reasons: the entry United_Kingdom2 contains the
    // name as well, and the group itself lists the country twice. One region must remain.
    writeGroups("World:California_USA,United_Kingdom,Quebec_Canada,United_Kingdom\r\n");
    MapInfo info(m_ctrl.get());
    // Recorded once, with blanks for "_" and without the state endings.
    QCOMPARE(regionNames(info), QStringList({QStringLiteral("California"), QStringLiteral("United Kingdom"),
                                             QStringLiteral("Quebec")}));
}

// The row names give the number of entries matching G1, G2 and G3. In the first row G3 is expected
// with 3 although G1 has 5, so the highest count overall does not decide.
void TstRegions::currentGroup_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QString>("current");
    // sigreg: five A entries, one B, three C.
    QTest::newRow("5 1 3: the third") << QByteArray("G1:A\r\nG2:B\r\nG3:C\r\n") << "G3";
    // B has one entry and C three, so G2 and G3 both reach 1 + 3 = 4. On this tie the earlier
    // group stays current.
    QTest::newRow("0 4 4: the second") << QByteArray("G1:Z\r\nG2:B,C\r\nG3:B,C\r\n") << "G2";
    // Covers a group with nothing after its colon and a line with no colon at all. Neither may
    // become the current group.
    QTest::newRow("only a name") << QByteArray("G1:\r\nG2\r\n") << "";
    QTest::newRow("no group list") << QByteArray() << "";
}

void TstRegions::currentGroup()
{
    QFETCH(QByteArray, groups);
    QFETCH(QString, current);
    plugDevice();
    writeSigreg("A1.dat\nA2.dat\nA3.dat\nA4.dat\nA5.dat\nB.dat\nC1.dat\nC2.dat\nC3.dat\n");
    // An empty value stands for a missing group list, which is a different case from an existing
    // but empty file.
    if (groups.isEmpty())
        QFile::remove(WorkFiles::tempFile(WorkFiles::kCountryScript));
    else
        writeGroups(groups);
    MapInfo info(m_ctrl.get());
    QCOMPARE(info.sCurGroupName, current);
    if (current.isEmpty())
        QVERIFY(info.regionList.isEmpty());
}

// Duplicates are dropped within one group only. A country in two groups gives a region for each,
// and the regions follow the order of the group list, not that of the registration file: Alps
// names Austria first and so does the result.
void TstRegions::sameCountryInTwoGroups()
{
    plugDevice();
    writeSigreg("Germany.dat Austria.dat\n");
    writeGroups("Central:Germany,Austria\r\nAlps:Austria,Germany\r\n");
    MapInfo info(m_ctrl.get());
    QCOMPARE(regionNames(info), QStringList({QStringLiteral("Germany"), QStringLiteral("Austria"),
                                             QStringLiteral("Austria"), QStringLiteral("Germany")}));
}

void TstRegions::countryListAndScan()
{
    plugDevice();
    writeSigreg("United_Kingdom.dat Germany.dat Austria.dat\n");
    writeGroups("Europe:United_Kingdom,Germany,Austria\r\n");
    // A file directly in the Map folder belongs to no region: it is listed in regionFiles with an
    // empty country. Its 2048 bytes make 2 KB.
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/base.img"), QByteArray(2048, 'b'));
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/OSM_Germany_1.img"), QByteArray(3072, 'o'));
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/OSM_Germany_2.img"), "o");
    // Names two registered countries, but may be listed only once.
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/OSM_Austria_Germany.img"), "o");
    // Of these two files only the one with the underscore is expected in the result. File names
    // are compared with the form used in the registration file, although m_RegisteredCountries
    // shows the name with a blank.
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/OSM_United Kingdom.img"), "o");
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/OSM_United_Kingdom.img"), "o");
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/OSM/.hidden_Germany"), "o");
    // Italy is not registered, so this file must be left out and taFiles stays empty.
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/TeleAtlas/TA_Italy.img"), "t");
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Map/navteq/NQ_Austria.img"), "n");

    // One call reads the registration and also scans the map folders; the test makes no separate
    // call for the scan.
    m_ctrl->GetCountryList();
    QCOMPARE(m_ctrl->m_CurGroupName, QStringLiteral("Europe"));
    QCOMPARE(m_ctrl->m_RegisteredCountries,
             QStringList(
                 {QStringLiteral("United Kingdom"), QStringLiteral("Germany"), QStringLiteral("Austria")}));
    QVERIFY(!m_ctrl->m_CurGroupFlag);

    // A reference, not a copy, so the sums that SumRegionMapSize() fills in later are visible
    // through it.
    const MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    QCOMPARE(dev.regionFiles.size(), 1);
    QCOMPARE(dev.regionFiles.at(0).fileName, QStringLiteral("base.img"));
    QCOMPARE(dev.regionFiles.at(0).sizeKB, quint64(2));
    QVERIFY(dev.regionFiles.at(0).country.isEmpty());
    QStringList osm;
    for (const MapFileInfo &file : dev.osmFiles)
        osm << file.country + QLatin1Char('=') + file.fileName;
    // Regions in registered order; within one, names from last to first.
    // Germany comes before Austria in the list, so it takes the shared file.
    QCOMPARE(osm, QStringList({QStringLiteral("United Kingdom=OSM_United_Kingdom.img"),
                               QStringLiteral("Germany=OSM_Germany_2.img"),
                               QStringLiteral("Germany=OSM_Germany_1.img"),
                               QStringLiteral("Germany=OSM_Austria_Germany.img"),
                               QStringLiteral("Germany=.hidden_Germany")}));
    // Index 2 is OSM_Germany_1.img with 3072 bytes, which makes 3 KB.
    QCOMPARE(dev.osmFiles.at(2).sizeKB, quint64(3));
    QVERIFY(dev.taFiles.isEmpty());
    QCOMPARE(dev.nqFiles.size(), 1);
    QCOMPARE(dev.nqFiles.at(0).country, QStringLiteral("Austria"));

    // The per-region sums follow the region list.
    m_ctrl->SumRegionMapSize(m_ctrl->m_DeviceSizeInfo);
    QCOMPARE(dev.regionSizes.size(), 3);
    QCOMPARE(dev.regionSizes.at(1).name, QStringLiteral("Germany"));
    // Germany owns the 3072-byte file and three files of one byte each. The small ones do not
    // raise the sum above 3 KB.
    QCOMPARE(dev.regionSizes.at(1).sizeKB, quint64(3));
}

// Separates two cases. With no registration to read, only the registered countries are emptied,
// while the region list and group name stay. With a registration that matches nothing, the region
// list and group name are emptied too.
void TstRegions::countryListWithoutRegistration()
{
    plugDevice();
    // Values set beforehand, so that a field left alone can be told from one that was reset.
    m_ctrl->m_RegionList = {MapRegion{QStringLiteral("Kept")}};
    m_ctrl->m_CurGroupName = QStringLiteral("KeptGroup");
    m_ctrl->m_RegisteredCountries = {QStringLiteral("Old")};
    m_ctrl->GetCountryList();
    QVERIFY(m_ctrl->m_RegisteredCountries.isEmpty());
    QCOMPARE(m_ctrl->m_RegionList.size(), 1);
    QCOMPARE(m_ctrl->m_CurGroupName, QStringLiteral("KeptGroup"));

    // A registration file matching no country: nothing registered, no scan.
    writeSigreg("Nowhere.dat\n");
    writeGroups("Europe:Germany\r\n");
    // A marker entry: a scan would replace the list, so finding it afterwards shows that none took
    // place.
    m_ctrl->m_DeviceSizeInfo.osmFiles = {MapFileInfo{QStringLiteral("x"), QStringLiteral("y"), 1, QString()}};
    m_ctrl->GetCountryList();
    QVERIFY(m_ctrl->m_RegionList.isEmpty());
    QVERIFY(m_ctrl->m_CurGroupName.isEmpty());
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.osmFiles.size(), 1);
}

void TstRegions::scanNeedsDevice()
{
    // A country is registered here, so the missing device is the only thing left to stop the scan.
    // The marker entry must survive the refusal.
    m_ctrl->m_RegisteredCountries = {QStringLiteral("Germany")};
    m_ctrl->m_DeviceSizeInfo.osmFiles = {MapFileInfo{QStringLiteral("x"), QStringLiteral("y"), 1, QString()}};
    QVERIFY(!m_ctrl->scanDeviceMapFiles());
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.osmFiles.size(), 1);
}

void TstRegions::groupListFromDocument()
{
    m_env->writeDataFile(QStringLiteral("temp/country.xml"),
                         "<?xml version=\"1.0\"?>\n<root><grouplist>\n"
                         "  <group><name>AUSNZL</name><c>Australia</c><c>New_Zealand</c></group>\n"
                         "  <!-- a comment -->\n"
                         "  <group><name>Lonely</name></group>\n"
                         "  <group><name>Europe</name><c>United_Kingdom</c><c>Germany</c></group>\n"
                         "</grouplist></root>\n");
    // Old content that must be gone afterwards, since generating the list replaces the file and
    // does not append to it.
    writeGroups("Stale:Old\r\n");
    ProcCountryXml reader;
    QVERIFY(reader.generateCountryScript());
    // The XML comment between the groups comes out as a ":" line with neither name nor countries,
    // and a group without countries keeps its colon. Code that reads the list has to cope with
    // both.
    QCOMPARE(m_env->readDataFile(QStringLiteral("temp/country.script")),
             QByteArray("AUSNZL:Australia,New_Zealand\r\n:\r\nLonely:\r\nEurope:United_Kingdom,Germany\r\n"));
    // Reading joins the lines with "|" and drops the line ends, including the last one, so no
    // empty group trails behind.
    QCOMPARE(reader.readCountryScript(),
             QStringLiteral("AUSNZL:Australia,New_Zealand|:|Lonely:|Europe:United_Kingdom,Germany"));
}

// Goes through a missing document, one that breaks off and one without a grouplist. Each must
// report failure and leave the previous list untouched, so a bad document never costs the user the
// groups already there.
void TstRegions::groupListFailures()
{
    writeGroups("Previous:Germany\r\n");
    ProcCountryXml reader;
    QVERIFY(!reader.writeCountryScript(m_env->root() + QStringLiteral("/missing.xml")));
    m_env->writeDataFile(QStringLiteral("temp/country.xml"), "<root><grouplist>");
    QVERIFY(!reader.generateCountryScript());
    m_env->writeDataFile(QStringLiteral("temp/country.xml"), "<root><groups/></root>");
    QVERIFY(!reader.generateCountryScript());
    QCOMPARE(reader.readCountryScript(), QStringLiteral("Previous:Germany"));
    QFile::remove(WorkFiles::tempFile(WorkFiles::kCountryScript));
    // Without a list file the result is an empty string, the same as for a list with no groups.
    QCOMPARE(reader.readCountryScript(), QString());
}

// A name holding a separator of the group list (line break, "|", ":", ",")
// would add made-up groups or countries when the list is read back: such a
// group is left out with its countries, such a country is left out of its group.
void TstRegions::groupListRefusesSeparators_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QString>("readBack");
    // A sound group placed after the bad one. That it comes through shows that only the offending
    // group is dropped, not the rest of the document.
    const QByteArray europe = "  <group><name>Europe</name><c>Austria</c></group>\n";
    QTest::newRow("line feed in a group")
        << QByteArray("  <group><name>Fake&#10;Made_Up:Spain</name><c>France</c></group>\n") + europe
        << "Europe:Austria";
    // The carriage return has to be written as a character reference, because an XML parser turns
    // a literal one into a line feed before the program sees it.
    QTest::newRow("carriage return in a group")
        << QByteArray("  <group><name>Carriage&#13;Return</name><c>Spain</c></group>\n") + europe
        << "Europe:Austria";
    QTest::newRow("line break in a country")
        << QByteArray(
               "  <group><name>Europe</name><c>Germany&#13;&#10;Other:Italy</c><c>Austria</c></group>\n")
        << "Europe:Austria";
    QTest::newRow("bar in a group") << QByteArray(
                                           "  <group><name>Fake|Made_Up</name><c>France</c></group>\n") +
                                           europe
                                    << "Europe:Austria";
    QTest::newRow("colon in a group")
        << QByteArray("  <group><name>Fake:Spain</name><c>France</c></group>\n") + europe << "Europe:Austria";
    QTest::newRow("comma in a group")
        << QByteArray("  <group><name>Fake,Made_Up</name><c>France</c></group>\n") + europe
        << "Europe:Austria";
    QTest::newRow("bar in a country")
        << QByteArray("  <group><name>Europe</name><c>Germany|Other:Italy</c><c>Austria</c></group>\n")
        << "Europe:Austria";
    QTest::newRow("comma in a country")
        << QByteArray("  <group><name>Europe</name><c>Germany,Italy</c><c>Austria</c></group>\n")
        << "Europe:Austria";
    // Here the bad country comes last, so the test also catches a comma left behind after Austria.
    QTest::newRow("colon in a country")
        << QByteArray("  <group><name>Europe</name><c>Austria</c><c>Ger:many</c></group>\n")
        << "Europe:Austria";
}

void TstRegions::groupListRefusesSeparators()
{
    QFETCH(QByteArray, groups);
    QFETCH(QString, readBack);
    m_env->writeDataFile(QStringLiteral("temp/country.xml"),
                         "<?xml version=\"1.0\"?>\n<root><grouplist>\n" + groups + "</grouplist></root>\n");
    ProcCountryXml reader;
    QVERIFY(reader.generateCountryScript());
    QCOMPARE(reader.readCountryScript(), readBack);
    // Compares the raw file too: it must hold this one line and its line end, with no blank line
    // where the refused group would have been.
    QCOMPARE(m_env->readDataFile(QStringLiteral("temp/country.script")), readBack.toUtf8() + "\r\n");
}

void TstRegions::selectionFileRoundTrip()
{
    m_ctrl->setSystemVolumeRoot(m_vol->systemRoot());
    MapListItem title;
    title.isGroupTitle = true;
    title.mapName = QStringLiteral("Western Europe");
    MapListItem germany;
    germany.mapName = QStringLiteral("Germany");
    germany.selected = true;
    MapListItem spain;
    spain.mapName = QStringLiteral("Spain");
    MapListItem france;
    france.mapName = QStringLiteral("France & <Monaco>");
    france.selected = true;
    france.status = 1;
    m_ctrl->m_MapListItems = {title, germany, spain, france};
    m_ctrl->GenerCountryXml();
    const QString path = m_vol->systemRoot() + QStringLiteral("/SelectCountry.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The group title supplies the Name element and the selected items after it become its Country
    // elements, down to the exact indentation.
    QVERIFY(xml.contains(
        "\n    <group>\n        <Name>Western Europe</Name>\n        <Country>Germany</Country>"));
    QVERIFY(xml.contains("<Country>France &amp; &lt;Monaco&gt;</Country>"));
    QVERIFY(!xml.contains("Spain"));

    // Loading must turn the escaped characters back, so that the names equal those in the map
    // list. The title is not counted as a country.
    m_ctrl->LoadCountryXml();
    QCOMPARE(m_ctrl->m_SelectedCountries,
             QStringList({QStringLiteral("Germany"), QStringLiteral("France & <Monaco>")}));

    // Nothing chosen: a name and no country.
    m_ctrl->m_MapListItems[1].selected = false;
    // Items 1 and 3 are Germany and France; Spain was never selected, so no choice is left.
    m_ctrl->m_MapListItems[3].selected = false;
    m_ctrl->GenerCountryXml();
    m_ctrl->LoadCountryXml();
    QVERIFY(m_ctrl->m_SelectedCountries.isEmpty());
}

// The selection file is never written through a link on the volume.
void TstRegions::selectionFileLinkRefused()
{
    m_ctrl->setSystemVolumeRoot(m_vol->systemRoot());
    QTemporaryDir outside;
    const QString mine = outside.filePath(QStringLiteral("mine.xml"));
    QFile file(mine);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("MINE");
    file.close();
    const QString path = m_vol->systemRoot() + QStringLiteral("/SelectCountry.xml");
    // QFile::link() does not overwrite an existing file, so the name has to be free first.
    QFile::remove(path);
    QVERIFY(QFile::link(mine, path));
    MapListItem title;
    title.mapName = QStringLiteral("Europe");
    m_ctrl->m_MapListItems = {title};
    m_ctrl->GenerCountryXml();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("MINE"));
    // The link itself must also still be there: it is neither followed nor replaced by a regular
    // file.
    QVERIFY(QFileInfo(path).isSymLink());
    QFile::remove(path);
}

void TstRegions::selectionFileReading()
{
    m_ctrl->setSystemVolumeRoot(m_vol->systemRoot());
    // "Before" stands ahead of the first group and is not taken, while "C" after the groups is.
    // The unclosed element makes the document malformed at its end, yet the countries read up to
    // there are kept.
    m_vol->writeSystemFile(QStringLiteral("SelectCountry.xml"),
                           "<?xml version=\"1.0\"?>\n<grouplist><Country>Before</Country>"
                           "<group><Name>G</Name><Country>A</Country></group>"
                           "<group><Country>B</Country></group><Country>C</Country><broken></grouplist>");
    m_ctrl->LoadCountryXml();
    QCOMPARE(m_ctrl->m_SelectedCountries,
             QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // A missing file empties the selection and does not keep the one loaded before.
    m_vol->removeSystemFile(QStringLiteral("SelectCountry.xml"));
    m_ctrl->LoadCountryXml();
    QVERIFY(m_ctrl->m_SelectedCountries.isEmpty());
}

// Without a system volume the selection file goes nowhere: not to the root
// of the machine ("" + "/SelectCountry.xml").
void TstRegions::selectionFileNeedsSystemVolume()
{
    const QString rootFile = QStringLiteral("/SelectCountry.xml");
    // The machine running the test may have such a file already, so its state is recorded first
    // and must be the same afterwards.
    const QFileInfo before(rootFile);
    const bool existed = before.exists();
    const QDateTime modified = before.lastModified();
    MapListItem title;
    title.isGroupTitle = true;
    title.mapName = QStringLiteral("Europe");
    MapListItem germany;
    germany.mapName = QStringLiteral("Germany");
    germany.selected = true;
    m_ctrl->m_MapListItems = {title, germany};
    m_ctrl->setSystemVolumeRoot(QString());
    m_ctrl->GenerCountryXml();
    // A new object is needed because QFileInfo caches what it has read.
    const QFileInfo after(rootFile);
    // Cleans up before the comparison, which leaves the function when it fails. The cached answer
    // in the QFileInfo still says that the file existed, so the comparison fails as it should.
    if (!existed && after.exists())
        QFile::remove(rootFile);
    QCOMPARE(after.exists(), existed);
    if (existed)
        QCOMPARE(after.lastModified(), modified);
    m_ctrl->LoadCountryXml();
    QVERIFY(m_ctrl->m_SelectedCountries.isEmpty());
}

QTEST_GUILESS_MAIN(TstRegions)
#include "tst_regions.moc"
