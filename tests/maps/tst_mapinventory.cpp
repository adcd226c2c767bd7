#include "maps/mapinventory.h"
#include "mkbvolumes.h"
#include "platform/diskspace.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The map inventory on its own, reading a ZartoMkB laid out in folders
// through a plain device view instead of the controller.
class TstMapInventory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void inventoryToDeletion();
    void deviceChange();
    void downloadFiguresBelongToTheirDevice();
    void rewriteJudgesOnlyTheDeviceInPlace();

private:
    struct PlainDevice : MapInventoryDevice
    {
        bool connected = true;
        QString root;
        Worker::DEVINFO record;
        bool retrieval = false;
        bool isConnected() const override { return connected; }
        int kind() const override { return 2; }
        QString systemRoot() const override { return root; }
        Worker::DEVINFO &info() override { return record; }
        QString settingsGroup() const override { return record.sUUID; }
        QString selectionRoot() const override { return root; }
        bool roomManagement() const override { return false; }
        bool mapRetrievalStarted() const override { return retrieval; }
        void setMapRetrievalStarted(bool bOn) override { retrieval = bOn; }
    };
    void layOut(MkBVolumes &volumes);
    void writeProgramDownload();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<MkBVolumes> m_vol;
    PlainDevice *m_device = nullptr;
    std::unique_ptr<MapInventory> m_inventory;
};

void TstMapInventory::init()
{
    m_env = std::make_unique<TestEnv>();
    m_vol = std::make_unique<MkBVolumes>();
    m_vol->build();
    auto device = std::make_unique<PlainDevice>();
    device->root = m_vol->systemRoot();
    device->record.sUUID = QStringLiteral("ZB-A");
    m_device = device.get();
    m_inventory = std::make_unique<MapInventory>(std::move(device));
    DiskSpace::setQueryOverride([](const QString &, quint64 *freeBytes, quint64 *totalBytes) {
        *freeBytes = quint64(1000) << 10;
        *totalBytes = quint64(8000) << 10;
        return true;
    });
    m_env->writeDataFile(QStringLiteral("temp/country.script"), "Europe:Germany,Italy\r\n");
}

void TstMapInventory::cleanup()
{
    DiskSpace::setQueryOverride({});
    m_inventory.reset();
    m_vol.reset();
    m_env.reset();
}

// The download list offers program 2.5, downloaded (5 KB) with its listing.
void TstMapInventory::writeProgramDownload()
{
    m_env->writeDataFile(QStringLiteral("temp/maplist.script"),
                         "APPLICATION;2016-01-01;2.5;5120;http://h/App_25.zip;n\r\n");
    m_env->writeDataFile(QStringLiteral("temp/App_25.zip"), QByteArray(5120, 'a'));
    m_env->writeDataFile(QStringLiteral("temp/App_25.lst"),
                         "   Date      Time    Attr         Size   Compressed  Name\n"
                         "------------------- ----- ------------ ------------  ------------------------\n"
                         "2016-01-01 00:00:00 .....         5120         5120  app.bin\n"
                         "------------------- ----- ------------ ------------  ------------------------\n"
                         "2016-01-01 00:00:00               5120         5120  1 files\n");
}

// Registered Germany and Italy, with an OSM file of 2 KB each.
void TstMapInventory::layOut(MkBVolumes &volumes)
{
    volumes.writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), "Germany.dat Italy.dat\n");
    volumes.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/Germany.img"), QByteArray(2048, 'g'));
    volumes.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/Italy.img"), QByteArray(2048, 'i'));
}

void TstMapInventory::inventoryToDeletion()
{
    layOut(*m_vol);
    m_inventory->GetCountryList();
    QCOMPARE(m_inventory->m_CurGroupName, QStringLiteral("Europe"));
    QCOMPARE(m_inventory->m_RegisteredCountries,
             QStringList({QStringLiteral("Germany"), QStringLiteral("Italy")}));
    m_inventory->AnalysisDeviceInfo();
    QCOMPARE(m_inventory->m_DeviceSizeInfo.osmKB, quint64(4));
    QCOMPARE(m_inventory->m_DeviceTotalKB, quint64(8000));

    m_inventory->RomSizeManageAnaylysis();
    QVector<MapListItem> rows = m_inventory->m_MapListItems;
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1).status, 1);
    QCOMPARE(rows.at(2).sizeKB, quint64(2));

    // The user drops Italy; with an OSM download the install deletes its file.
    rows[2].selected = false;
    m_inventory->UpdateMapList(rows);
    QVERIFY(m_inventory->hasMapSelectionChanged());
    m_inventory->m_PcSizeInfo.osmKB = 1;
    m_device->retrieval = true;
    m_inventory->setAllMapSelectDisable();
    QVERIFY(!m_device->retrieval);
    m_inventory->UpdateMapList(rows);
    m_inventory->DeleteUnSelectFile(QStringLiteral("OSM-"));
    QVERIFY(QFile::exists(m_vol->systemRoot() + QStringLiteral("Kelpa/Map/OSM/Germany.img")));
    QVERIFY(!QFile::exists(m_vol->systemRoot() + QStringLiteral("Kelpa/Map/OSM/Italy.img")));
}

// A second device, or none, is never judged by the first one's lists.
void TstMapInventory::deviceChange()
{
    layOut(*m_vol);
    m_inventory->GetCountryList();
    m_inventory->AnalysisDeviceInfo();
    QCOMPARE(m_inventory->m_DeviceSizeInfo.osmFiles.size(), 2);
    m_inventory->RomSizeManageAnaylysis();
    QCOMPARE(m_inventory->m_MapListItems.size(), 3);

    MkBVolumes other;
    other.build();
    other.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/Italy.img"), "x");
    m_device->root = other.systemRoot();
    m_device->record.sUUID = QStringLiteral("ZB-B");
    m_inventory->GetCountryList();
    QVERIFY(m_inventory->m_RegionList.isEmpty());
    QVERIFY(m_inventory->m_MapListItems.isEmpty());
    QVERIFY(m_inventory->m_DeviceSizeInfo.osmFiles.isEmpty());
    QCOMPARE(m_inventory->m_DeviceTotalKB, quint64(0));

    // The same UUID on another volume is another device as well.
    m_device->root = m_vol->systemRoot();
    m_device->record.sUUID = QStringLiteral("ZB-A");
    m_inventory->GetCountryList();
    QCOMPARE(m_inventory->m_DeviceSizeInfo.osmFiles.size(), 2);
    m_device->root = other.systemRoot();
    m_inventory->m_MapListItems = {MapListItem(), MapListItem()};
    m_inventory->m_MapListItems[0].isGroupTitle = true;
    m_inventory->m_MapListItems[1].mapName = QStringLiteral("Italy");
    m_inventory->m_MapListItems[1].status = 1;
    m_inventory->m_PcSizeInfo.osmKB = 1;
    m_inventory->DeleteUnSelectFile(QStringLiteral("OSM-"));
    QVERIFY(QFile::exists(other.systemRoot() + QStringLiteral("Kelpa/Map/OSM/Italy.img")));

    // No device: nothing listed, nothing deleted, not even on the volume
    // whose files were listed last.
    other.writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), "Italy.dat\n");
    m_inventory->GetCountryList();
    QCOMPARE(m_inventory->m_DeviceSizeInfo.osmFiles.size(), 1);
    m_device->connected = false;
    QVERIFY(!m_inventory->scanDeviceMapFiles());
    m_inventory->DeleteUnSelectFile(QStringLiteral("OSM-"));
    QVERIFY(QFile::exists(other.systemRoot() + QStringLiteral("Kelpa/Map/OSM/Italy.img")));
}

// What was read of the downloaded packages for one device is not taken for
// the next: device B's offered program, whose installed figures equal the
// package analysed for device A, stays in its update script.
void TstMapInventory::downloadFiguresBelongToTheirDevice()
{
    writeProgramDownload();
    m_inventory->AnalysisPcFile();
    QVERIFY(m_inventory->m_PcSizeInfo.programRead);
    QCOMPARE(m_inventory->m_PcSizeInfo.programKB, quint64(5));

    // Device B has program 2.5 of 5 KB installed and is offered 2.6.
    MkBVolumes other;
    other.build();
    other.writeSystemFile(QStringLiteral("Kelpa/Program/app.bin"), QByteArray(5120, 'b'));
    m_device->root = other.systemRoot();
    m_device->record.sUUID = QStringLiteral("ZB-B");
    m_device->record.sSwVer = QStringLiteral("2.5");
    m_inventory->AnalysisDeviceInfo();
    QCOMPARE(m_inventory->m_DeviceSizeInfo.programKB, quint64(5));
    QVERIFY(!m_inventory->m_PcSizeInfo.programRead);
    QCOMPARE(m_inventory->m_PcSizeInfo.programKB, quint64(0));
    const QByteArray offer = "APPLICATION;2016-02-02;2.6;6000;http://h/App_26.zip;n\r\n";
    m_env->writeDataFile(QStringLiteral("temp/Update.script"), offer);
    m_inventory->reGeneralInstallScript();
    QCOMPARE(m_env->readDataFile(QStringLiteral("temp/Update.script")), offer);

    // A new download list drops the figures read for the old one.
    m_inventory->AnalysisPcFile();
    QVERIFY(m_inventory->m_PcSizeInfo.programRead);
    m_inventory->checkAgentImageUpdateAvailable();
    QVERIFY(!m_inventory->m_PcSizeInfo.programRead);
    QCOMPARE(m_inventory->m_PcSizeInfo.programKB, quint64(0));
}

// Device A had its program and its download read, and they matched. Device
// B, plugged next and never read, keeps the program line offered to it.
void TstMapInventory::rewriteJudgesOnlyTheDeviceInPlace()
{
    writeProgramDownload();
    m_vol->writeSystemFile(QStringLiteral("Kelpa/Program/app.bin"), QByteArray(5120, 'a'));
    m_device->record.sSwVer = QStringLiteral("2.5");
    m_inventory->AnalysisDeviceInfo();
    m_inventory->AnalysisPcFile();
    QVERIFY(m_inventory->m_DeviceSizeInfo.programRead);
    QVERIFY(m_inventory->m_PcSizeInfo.programRead);

    MkBVolumes other;
    other.build();
    m_device->root = other.systemRoot();
    m_device->record.sUUID = QStringLiteral("ZB-B");
    const QByteArray offer = "APPLICATION;2016-02-02;2.6;6000;http://h/App_26.zip;n\r\n";
    m_env->writeDataFile(QStringLiteral("temp/Update.script"), offer);
    m_inventory->reGeneralInstallScript();
    QCOMPARE(m_env->readDataFile(QStringLiteral("temp/Update.script")), offer);
}

QTEST_GUILESS_MAIN(TstMapInventory)
#include "tst_mapinventory.moc"
