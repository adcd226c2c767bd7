/*
 * Exercises what the controller learns from a plugged-in device: folder sizes, capacity figures,
 * version texts and the update flags it stores in the settings. Each test starts from a new
 * environment, new volumes and a new controller, calls plugDevice() where a connected device is
 * needed, writes files of known size or content, runs the controller and compares the members,
 * settings or scripts it leaves. Capacity does not come from those files but from m_totalBytes and
 * m_freeBytes, which a test sets before the call.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "mkbvolumes.h"
#include "platform/diskspace.h"
#include "testenv.h"

#include <QFile>
#include <QTest>

// Device inventory, version files and update flags of a ZartoMkB laid out
// in folders; the volume's size comes from the disk-space seam.
class TstDeviceInventory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderSizes();
    void capacityFigures();
    void capacityNeverWraps();
    void spaceQueries();
    void versionNumbers_data();
    void versionNumbers();
    void regionSizesAndFileCountry();
    void versionFiles();
    void versionFilesVendor_data();
    void versionFilesVendor();
    void saveVersionInfo();
    void updateSetting_data();
    void updateSetting();
    void agentImageUpdate_data();
    void agentImageUpdate();

private:
    void plugDevice();
    void writeSized(const QString &relativePath, int bytes);
    static QString ini(const QString &group, const QString &key);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<MkBVolumes> m_vol;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
    quint64 m_totalBytes = 0;
    quint64 m_freeBytes = 0;
};

// Qt Test calls this before each test function and, for the data-driven ones, before each row, so
// nothing one row writes into the controller reaches the next.
void TstDeviceInventory::init()
{
    m_env = std::make_unique<TestEnv>();
    m_vol = std::make_unique<MkBVolumes>();
    m_vol->build();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    m_totalBytes = 0;
    m_freeBytes = 0;
    const QString systemRoot = m_vol->systemRoot();
    // The lambda keeps this and reads the two members when it is called, not now, so a test can
    // change the sizes between two queries.
    DiskSpace::setQueryOverride(
        [this, systemRoot](const QString &path, quint64 *freeBytes, quint64 *totalBytes) {
            // The last character of the root is cut off, so the root matches with or without its
            // closing separator. Other paths get false, which the controller must turn into zeros.
            if (!path.startsWith(systemRoot.left(systemRoot.size() - 1)))
                return false;
            *freeBytes = m_freeBytes;
            *totalBytes = m_totalBytes;
            return true;
        });
}

void TstDeviceInventory::cleanup()
{
    DiskSpace::setQueryOverride({});
    m_ctrl.reset();
    m_vol.reset();
    m_env.reset();
}

// Fakes a connected device by writing the fields directly, without any detection. Type 2 is the
// ZartoMkB, the system root comes first in driveRoots, and the UUID is the settings group that
// ini() reads back.
void TstDeviceInventory::plugDevice()
{
    m_ctrl->m_curDevInfoEx->bArrival = true;
    m_ctrl->m_curDevInfoEx->nDevType = 2;
    m_ctrl->m_bDeviceConnected = true;
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("ZB-1");
    m_ctrl->m_ZartoMkBRecord.driveRoots = {m_vol->systemRoot(), m_vol->dataRoot()};
}

void TstDeviceInventory::writeSized(const QString &relativePath, int bytes)
{
    m_vol->writeSystemFile(relativePath, QByteArray(bytes, 'x'));
}

// Opens its own IniSettings on each call, so the comparison sees stored values. A key never
// written compares equal to an empty string.
QString TstDeviceInventory::ini(const QString &group, const QString &key)
{
    IniSettings settings;
    return settings.getString(group, key);
}

void TstDeviceInventory::folderSizes()
{
    plugDevice();
    // Device folders in another case than the program writes them.
    writeSized(QStringLiteral("Kelpa/MAP/osm/Germany.osm"), 5 * 1024);
    writeSized(QStringLiteral("Kelpa/MAP/osm/old/Germany.osm"), 50 * 1024); // subfolder: not counted
    // One byte short of 4 KB must give 3: partial KB are dropped, not rounded up.
    writeSized(QStringLiteral("Kelpa/MAP/TeleAtlas/France.ta"), 3 * 1024 + 1023);
    writeSized(QStringLiteral("Kelpa/MAP/Navteq/Spain.nq"), 2 * 1024);
    writeSized(QStringLiteral("Kelpa/MAP/Ign/France.ign"), 1024);
    writeSized(QStringLiteral("Kelpa/MAP/Countries/c.dat"), 4 * 1024);
    writeSized(QStringLiteral("Kelpa/PROGRAM/a.bin"), 6 * 1024);
    writeSized(QStringLiteral("Kelpa/PROGRAM/sub/deep/b.bin"), 7 * 1024); // counted: whole tree
    // The hidden file counts as well, which makes the program folder 6 + 7 + 1 = 14 KB.
    writeSized(QStringLiteral("Kelpa/PROGRAM/.hidden"), 1024);
    m_totalBytes = 1024 * 1024 * 1024;
    m_freeBytes = 512 * 1024 * 1024;

    m_ctrl->AnalysisDeviceInfo();
    const MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    QCOMPARE(dev.osmKB, quint64(5));
    QCOMPARE(dev.taKB, quint64(3));
    QCOMPARE(dev.nqKB, quint64(2));
    QCOMPARE(dev.ignKB, quint64(1));
    QCOMPARE(dev.countryKB, quint64(4));
    QCOMPARE(dev.programKB, quint64(14));
    // Only vendor subfolders (and version files elsewhere): no base map.
    QCOMPARE(dev.baseMapKB, quint64(0));
    // A file directly in the map folder is what makes up the base map; its 9 KB appear only after
    // the analysis runs again.
    writeSized(QStringLiteral("Kelpa/MAP/base.img"), 9 * 1024);
    m_ctrl->AnalysisDeviceInfo();
    QCOMPARE(dev.baseMapKB, quint64(9));
    // Fixed parts are base map, program and country data, 27 KB; the four vendors' maps add up to
    // 11 KB.
    QCOMPARE(dev.fixTotalKB, quint64(9 + 14 + 4));
    QCOMPARE(dev.mapTotalKB, quint64(5 + 3 + 2 + 1));

    QCOMPARE(m_ctrl->CalculatePathFileSize(m_env->root() + QStringLiteral("/missing"), true), quint64(0));
}

void TstDeviceInventory::capacityFigures()
{
    plugDevice();
    writeSized(QStringLiteral("Kelpa/Map/OSM/Germany.osm"), 100 * 1024);
    writeSized(QStringLiteral("Kelpa/Program/p.bin"), 50 * 1024);
    writeSized(QStringLiteral("Kelpa/Map/bm.img"), 20 * 1024);
    m_totalBytes = quint64(8) << 30; // 8 GiB: beyond 32 bits
    m_freeBytes = (quint64(5) << 30) + 1023;

    m_ctrl->AnalysisDeviceInfo();
    QCOMPARE(m_ctrl->m_DeviceTotalKB, quint64(8) << 20);
    QCOMPARE(m_ctrl->m_DeviceFreeKB, quint64(5) << 20);
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.totalKB, m_ctrl->m_DeviceTotalKB);
    QCOMPARE(m_ctrl->m_DeviceSizeInfo.freeKB, m_ctrl->m_DeviceFreeKB);
    QCOMPARE(m_ctrl->m_MapInstallSizeKB, quint64(100));
    QCOMPARE(m_ctrl->m_InstallFixSizeKB, quint64(70));
    // Used space is 8 - 5 = 3 GiB, or 3 << 20 KB; the 100 KB of maps and 70 KB of fixed parts come
    // off it, and what remains is other data.
    QCOMPARE(m_ctrl->m_OtherSizeKB, (quint64(3) << 20) - 170);
}

void TstDeviceInventory::capacityNeverWraps()
{
    plugDevice();
    writeSized(QStringLiteral("Kelpa/Map/OSM/Germany.osm"), 100 * 1024);
    m_totalBytes = 1024 * 1024;
    m_freeBytes = 1000 * 1024; // only 24 KB used, but 100 KB of maps
    m_ctrl->AnalysisDeviceInfo();
    // 24 - 100 in unsigned arithmetic would wrap to almost 2^64 KB; the remainder has to stop at
    // zero.
    QCOMPARE(m_ctrl->m_OtherSizeKB, quint64(0));
}

void TstDeviceInventory::spaceQueries()
{
    plugDevice();
    m_totalBytes = 4096 * 1024 + 100;
    m_freeBytes = 2048 * 1024 + 1023;
    quint64 total = 1;
    quint64 free = 1;
    m_ctrl->GetDeiveSpaceInfo(total, free, m_vol->systemRoot());
    QCOMPARE(total, quint64(4096));
    QCOMPARE(free, quint64(2048));
    QCOMPARE(m_ctrl->GetDeviceFreeSpace(), quint64(2048));

    // A volume the system cannot answer for: zeros.
    m_ctrl->GetDeiveSpaceInfo(total, free, m_env->root() + QStringLiteral("/"));
    // Both still held the earlier results, so the zeros must have been written by this call.
    QCOMPARE(total, quint64(0));
    QCOMPARE(free, quint64(0));
    m_ctrl->m_ZartoMkBRecord.driveRoots.clear();
    QCOMPARE(m_ctrl->GetDeviceFreeSpace(), quint64(0));

    // The data folder: the real volume.
    DiskSpace::setQueryOverride({});
    // Free space on a running machine may change between the two queries, so the result is only
    // held against bounds: above zero and no more than the volume's total.
    quint64 realFree = 0;
    quint64 realTotal = 0;
    QVERIFY(DiskSpace::query(Folders::dataFolder(), &realFree, &realTotal));
    const quint64 pcFree = m_ctrl->getPCFreeSpaceKBytes();
    QVERIFY(pcFree > 0);
    QVERIFY(pcFree <= realTotal >> 10);
}

// A version counts only when the whole text reads as one decimal number. "1.2.3" therefore gives
// 0, the same as empty text, and not 1.2.
void TstDeviceInventory::versionNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("integer") << "14" << 14.0;
    QTest::newRow("three parts") << "1.2.3" << 0.0;
    QTest::newRow("zero version") << "0.0.0" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("text") << "abc" << 0.0;
}

void TstDeviceInventory::versionNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    plugDevice();
    m_totalBytes = 1 << 30;
    Worker::DEVINFO &info = m_ctrl->m_ZartoMkBRecord.info;
    // The volume has version files of its own, but the analysis must take the numbers from this
    // record, or the row "2.5" would not come back as 2.5.
    info.sSwVer = info.sBmVer = info.sCountryVer = info.sOsmVer = info.sTaVer = info.sIgnVer = text;
    m_ctrl->AnalysisDeviceInfo();
    const MapPackageSizeInfo &dev = m_ctrl->m_DeviceSizeInfo;
    QCOMPARE(dev.programVersion, expected);
    QCOMPARE(dev.baseMapVersion, expected);
    QCOMPARE(dev.osmVersion, expected);
    // Navteq maps share the vendor version with TeleAtlas.
    QCOMPARE(dev.taVersion, expected);
    QCOMPARE(dev.nqVersion, expected);
}

void TstDeviceInventory::regionSizesAndFileCountry()
{
    plugDevice();
    // The order of this list sets the order of regionSizes; Austria has no files and still gets an
    // entry of 0 KB.
    m_ctrl->m_RegionList = {MapRegion{QStringLiteral("Germany")}, MapRegion{QStringLiteral("United Kingdom")},
                            MapRegion{QStringLiteral("Austria")}};
    m_ctrl->m_RegisteredCountries = {QStringLiteral("Germany"), QStringLiteral("United Kingdom"),
                                     QStringLiteral("Austria")};
    MapPackageSizeInfo info;
    // Names are compared with their case: "germany" and its 100 KB are left out, so Germany gets
    // 10 + 5 = 15 KB from the OSM and TeleAtlas lists.
    info.osmFiles = {MapFileInfo{QStringLiteral("Germany"), QStringLiteral("a"), 10, QString()},
                     MapFileInfo{QStringLiteral("germany"), QStringLiteral("b"), 100, QString()}};
    info.taFiles = {MapFileInfo{QStringLiteral("Germany"), QStringLiteral("c"), 5, QString()}};
    info.nqFiles = {MapFileInfo{QStringLiteral("United Kingdom"), QStringLiteral("d"), 7, QString()}};
    info.ignFiles = {MapFileInfo{QStringLiteral("United Kingdom"), QStringLiteral("e"), 1, QString()}};
    // Entries from an earlier sum must be replaced, not added to; three remain, one for each
    // region.
    info.regionSizes = {MapRegionSize{QStringLiteral("stale"), 99}};
    m_ctrl->SumRegionMapSize(info);
    QCOMPARE(info.regionSizes.size(), 3);
    QCOMPARE(info.regionSizes.at(0).name, QStringLiteral("Germany"));
    QCOMPARE(info.regionSizes.at(0).sizeKB, quint64(15));
    QCOMPARE(info.regionSizes.at(1).sizeKB, quint64(8));
    QCOMPARE(info.regionSizes.at(2).name, QStringLiteral("Austria"));
    QCOMPARE(info.regionSizes.at(2).sizeKB, quint64(0));

    // A space in a country's name is looked for as an underscore, so the file name with a real
    // space finds nothing.
    QCOMPARE(m_ctrl->GetCountryNameOfFile(QStringLiteral("OSM_United_Kingdom.img")),
             QStringLiteral("United Kingdom"));
    QCOMPARE(m_ctrl->GetCountryNameOfFile(QStringLiteral("OSM_United Kingdom.img")), QString());
    // Two registered names fit here. Germany is returned, which stands earlier in the registered
    // list though later in the file name.
    QCOMPARE(m_ctrl->GetCountryNameOfFile(QStringLiteral("Austria_Germany.img")), QStringLiteral("Germany"));
    QCOMPARE(m_ctrl->GetCountryNameOfFile(QStringLiteral("Italy.img")), QString());

    QVERIFY(!m_ctrl->hasMapRegistration());
    m_vol->writeSystemFile(QStringLiteral("hdd/MAP/SigReg.dat"), "x");
    QVERIFY(m_ctrl->hasMapRegistration());
}

// The second half damages some files and reads again into the same record, so a value that is not
// reset would show up as the old one.
void TstDeviceInventory::versionFiles()
{
    plugDevice();
    Worker::DEVINFO &info = m_ctrl->m_ZartoMkBRecord.info;
    info.sOsmDate = QStringLiteral("kept");
    m_ctrl->readDeviceVersionFiles();
    QCOMPARE(info.sSwVer, QStringLiteral("2.1.0"));
    QCOMPARE(info.sOsmVer, QStringLiteral("14.02"));
    QCOMPARE(info.sOsmDate, QStringLiteral("2014/02/15"));
    QCOMPARE(info.sTaVer, QStringLiteral("13.4"));
    QCOMPARE(info.sTaDate, QStringLiteral("2013/12/01"));
    QVERIFY(info.bTeleAtlas);
    QCOMPARE(info.sCountryVer, QStringLiteral("5"));
    QCOMPARE(info.sBmVer, QStringLiteral("7"));
    QCOMPARE(info.sIgnVer, QStringLiteral("3"));

    // Missing and empty files.
    m_vol->writeSystemFile(QStringLiteral("Kelpa/version.app"), "");
    m_vol->removeSystemFile(QStringLiteral("Kelpa/version.osm"));
    // The text before the semicolon is the version; here it is empty and falls back to "0".
    m_vol->writeSystemFile(QStringLiteral("Kelpa/version.cnt"), ";2014\n");
    m_vol->removeSystemFile(QStringLiteral("Kelpa/version.bm"));
    m_ctrl->readDeviceVersionFiles();
    QCOMPARE(info.sSwVer, QStringLiteral("0.0.0"));
    QCOMPARE(info.sOsmVer, QStringLiteral("0"));
    // The date has no such fallback: with version.osm gone the last one read stays.
    QCOMPARE(info.sOsmDate, QStringLiteral("2014/02/15"));
    QCOMPARE(info.sCountryVer, QStringLiteral("0"));
    QCOMPARE(info.sBmVer, QStringLiteral("0"));
}

// Both vendors share the one version field, and bTeleAtlas tells whose version it holds. With
// neither file present the version is "0" and the flag is true.
void TstDeviceInventory::versionFilesVendor_data()
{
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("nq");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("teleAtlas");
    QTest::newRow("TeleAtlas") << true << false << "13.4" << true;
    QTest::newRow("Navteq") << false << true << "22" << false;
    QTest::newRow("both: Navteq wins") << true << true << "22" << false;
    QTest::newRow("neither") << false << false << "0" << true;
}

void TstDeviceInventory::versionFilesVendor()
{
    QFETCH(bool, map);
    QFETCH(bool, nq);
    QFETCH(QString, version);
    QFETCH(bool, teleAtlas);
    plugDevice();
    if (!map)
        m_vol->removeSystemFile(QStringLiteral("Kelpa/version.map"));
    if (nq)
        m_vol->writeSystemFile(QStringLiteral("Kelpa/VERSION.NQ"), "22;2015/01/01\n");
    m_ctrl->readDeviceVersionFiles();
    const Worker::DEVINFO &info = m_ctrl->currentDevInfo();
    QCOMPARE(info.sTaVer, version);
    QCOMPARE(info.bTeleAtlas, teleAtlas);
}

void TstDeviceInventory::saveVersionInfo()
{
    plugDevice();
    m_ctrl->readDeviceVersionFiles();
    m_ctrl->m_ZartoMkBRecord.info.sSkuId = QStringLiteral("7");
    m_ctrl->saveCurrentDeviceVersionInfo();
    QCOMPARE(ini(QStringLiteral("ZB-1"), QStringLiteral("sku")), QStringLiteral("7"));
    QCOMPARE(ini(QStringLiteral("ZB-1"), QStringLiteral("swver")), QStringLiteral("2.1.0"));
    QCOMPARE(ini(QStringLiteral("ZB-1"), QStringLiteral("taver")), QStringLiteral("13.4"));
    QCOMPARE(ini(QStringLiteral("ZB-1"), QStringLiteral("ignver")), QStringLiteral("3"));

    // For type 1, a ZartoMkA, the SKU is stored while the program and OSM versions are not, even
    // though the record still holds them.
    m_ctrl->saveDeviceVersionInfo(QStringLiteral("MKA"), 1);
    QCOMPARE(ini(QStringLiteral("MKA"), QStringLiteral("sku")), QStringLiteral("7"));
    QCOMPARE(ini(QStringLiteral("MKA"), QStringLiteral("swver")), QString());
    QCOMPARE(ini(QStringLiteral("MKA"), QStringLiteral("osmver")), QString());
}

// An empty script column means that the file is not written at all. The fields are split at
// semicolons and the sixth is the release address; the line end must not become part of it.
void TstDeviceInventory::updateSetting_data()
{
    QTest::addColumn<QByteArray>("update");
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("releaseUrl");
    QTest::newRow("update line") << QByteArray("APPLICATION;2014;2.2;100;http://h/a.zip;http://h/notes\r\n")
                                 << QByteArray() << "true"
                                 << "http://h/notes";
    // Fewer than six fields: no release notes, so no old address stays.
    QTest::newRow("short update line") << QByteArray("APPLICATION;2014;2.2\r\n") << QByteArray() << "true"
                                       << "";
    QTest::newRow("five fields") << QByteArray("APPLICATION;2014;2.2;100;http://h/a.zip\r\n") << QByteArray()
                                 << "true"
                                 << "";
    // An offered map alone raises the flag but leaves the stored address as it was.
    QTest::newRow("map only") << QByteArray() << QByteArray("AdditionalMaps;1;2;3;OSM-Germany\r\n") << "true"
                              << "old";
    QTest::newRow("nothing") << QByteArray() << QByteArray() << "false"
                             << "old";
}

void TstDeviceInventory::updateSetting()
{
    QFETCH(QByteArray, update);
    QFETCH(QByteArray, map);
    QFETCH(QString, flag);
    QFETCH(QString, releaseUrl);
    plugDevice();
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("ZB-1"), QStringLiteral("releaseurl"), QStringLiteral("old"));
    }
    if (!update.isEmpty())
        m_env->writeDataFile(QStringLiteral("temp/Update.script"), update);
    if (!map.isEmpty())
        m_env->writeDataFile(QStringLiteral("temp/map.script"), map);
    m_ctrl->doUpdateSetting();
    QCOMPARE(ini(QStringLiteral("ZB-1"), QStringLiteral("update")), flag);
    QCOMPARE(ini(QStringLiteral("ZB-1"), QStringLiteral("releaseurl")), releaseUrl);
    // Reading a missing work file creates it empty.
    QVERIFY(QFile::exists(WorkFiles::tempFile(WorkFiles::kMapScript)));
}

// An AGENT line wins over IMAGE lines on either side of it, and an IMAGE line over an APPLICATION
// line. The winner is left alone in the script, without a line end; with neither present the lines
// stay.
void TstDeviceInventory::agentImageUpdate_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("script");
    const QString image1 = QStringLiteral("IMAGE;d;1;10;http://h/i1.zip;n");
    const QString agent = QStringLiteral("AGENT;d;2;20;http://h/agent.exe;n");
    const QString image2 = QStringLiteral("IMAGE;d;3;30;http://h/i2.zip;n");
    const QString app = QStringLiteral("APPLICATION;d;4;40;http://h/app.zip;n");
    QTest::newRow("image agent image") << QStringList{image1, agent, image2} << true << agent.toUtf8();
    QTest::newRow("image application") << QStringList{image1, app} << true << image1.toUtf8();
    QTest::newRow("application only")
        << QStringList{app, app} << false
        << (app + QStringLiteral("\r\n") + app + QStringLiteral("\r\n")).toUtf8();
}

void TstDeviceInventory::agentImageUpdate()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, result);
    QFETCH(QByteArray, script);
    // The old content must not survive: maplist.script ends up the same as Update.script, also
    // when the result is false.
    m_env->writeDataFile(QStringLiteral("temp/maplist.script"), "stale\r\n");
    m_env->writeDataFile(QStringLiteral("temp/Update.script"),
                         (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    QCOMPARE(m_ctrl->checkAgentImageUpdateAvailable(), result);
    QCOMPARE(m_env->readDataFile(QStringLiteral("temp/Update.script")), script);
    QCOMPARE(m_env->readDataFile(QStringLiteral("temp/maplist.script")), script);
}

QTEST_GUILESS_MAIN(TstDeviceInventory)
#include "tst_deviceinventory.moc"
