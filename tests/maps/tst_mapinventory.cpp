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

    // No device: nothing listed, nothing deleted.
    m_device->connected = false;
    QVERIFY(!m_inventory->scanDeviceMapFiles());
    m_inventory->DeleteUnSelectFile(QStringLiteral("OSM-"));
    QVERIFY(QFile::exists(m_vol->systemRoot() + QStringLiteral("Kelpa/Map/OSM/Italy.img")));
}

QTEST_GUILESS_MAIN(TstMapInventory)
#include "tst_mapinventory.moc"
