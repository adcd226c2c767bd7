/*
 * Plays one map download through to the deletion on the device, with the 7z tool making and
 * listing a real zip. The input goes into two folder trees: the volumes stand for the device, the
 * test environment holds the downloads under temp. The controller then reads the region list,
 * lists the package and compares both sides; the comparison comes last because it needs what the
 * first two calls read. The resulting rows decide which package file is unpacked and which device
 * file goes.
 */
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "mkbvolumes.h"
#include "platform/archivetool.h"
#include "platform/diskspace.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// The whole analysis after a map download: registered regions of a device
// laid out in folders, a package made and listed by the real archive tool,
// then the map list preset from both.
class TstMapAnalysis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deviceAndDownload();
};

void TstMapAnalysis::initTestCase()
{
    // When this check fails, Qt Test runs no test function, so a missing tool shows up here and
    // not as a failed package later.
    QVERIFY2(ArchiveTool::isAvailable(), "the 7z command line is needed");
}

void TstMapAnalysis::deviceAndDownload()
{
    TestEnv env;
    MkBVolumes vol;
    vol.build();
    VurAgentCtrlMgr ctrl;
    // 1 GB free of 4 GB is far more than the package needs, so the capacity check leaves the
    // preset choice alone. The override is not tied to the controller and has to be taken back at
    // the end.
    DiskSpace::setQueryOverride([](const QString &, quint64 *freeBytes, quint64 *totalBytes) {
        *freeBytes = quint64(1) << 30;
        *totalBytes = quint64(4) << 30;
        return true;
    });
    ctrl.m_curDevInfoEx->bArrival = true;
    ctrl.m_curDevInfoEx->nDevType = 2;
    ctrl.m_bDeviceConnected = true;
    ctrl.m_ZartoMkBRecord.driveRoots = {vol.systemRoot(), vol.dataRoot()};
    ctrl.m_ZartoMkBRecord.info.sOsmVer = QStringLiteral("14");

    vol.writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), "Germany.dat Austria.dat United_Kingdom.dat\n");
    env.writeDataFile(QStringLiteral("temp/country.script"), "Europe:Germany,Austria,United_Kingdom\r\n");
    // Germany has the size of its package file, 8192 bytes, and so counts as current;
    // United_Kingdom has 4096 against 6144 and becomes an update.
    vol.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/Germany.14.img"), QByteArray(8192, 'g'));
    vol.writeSystemFile(QStringLiteral("Kelpa/Map/OSM/United_Kingdom.13.img"), QByteArray(4096, 'u'));

    // The download: the same Germany, a new Austria, another United Kingdom.
    const QString source = env.root() + QStringLiteral("/pkg");
    QDir().mkpath(source);
    const QMap<QString, int> files{{QStringLiteral("Germany.14.img"), 8192},
                                   {QStringLiteral("Austria.14.img"), 3072},
                                   {QStringLiteral("United_Kingdom.14.img"), 6144}};
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(source + QLatin1Char('/') + it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(it.value(), 'm'));
    }
    QDir().mkpath(WorkFiles::tempFile(QStringLiteral("OSM-Europe")));
    QProcess tool;
    // Running inside the source folder lets the bare file names be passed, so the archive stores
    // them without a path.
    tool.setWorkingDirectory(source);
    tool.start(ArchiveTool::program(),
               QStringList{QStringLiteral("a"), QStringLiteral("-tzip"),
                           WorkFiles::tempFile(QStringLiteral("OSM-Europe/osm.zip")), QStringLiteral("--")} +
                   files.keys());
    QVERIFY(tool.waitForFinished(20000));
    QCOMPARE(tool.exitCode(), 0);
    env.writeDataFile(QStringLiteral("temp/maplist.script"),
                      "AdditionalMaps;14;100;x;OSM-Europe;m;http://h/dl/osm.zip\r\n");

    ctrl.GetCountryList();
    ctrl.GenUnzipFileInfo(QStringLiteral("OSM-Europe/osm.zip"));
    ctrl.AnalysisDeviceAndPcFile();

    const QVector<MapListItem> &items = ctrl.m_MapListItems;
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(0).mapName, QStringLiteral("Europe"));
    QCOMPARE(items.at(1).mapName, QStringLiteral("Germany"));
    QCOMPARE(items.at(1).status, 1);
    QCOMPARE(items.at(1).sizeKB, quint64(8));
    QCOMPARE(items.at(2).mapName, QStringLiteral("Austria"));
    QCOMPARE(items.at(2).status, 0);
    QVERIFY(!items.at(2).selected);
    QCOMPARE(items.at(2).sizeKB, quint64(3));
    QCOMPARE(items.at(3).mapName, QStringLiteral("United Kingdom"));
    QCOMPARE(items.at(3).status, 2);
    QCOMPARE(items.at(3).sizeKB, quint64(6));
    QCOMPARE(items.at(3).installedKB, quint64(4));
    // Germany 8 plus United Kingdom 6; Austria's 3 KB stay out because its row is not selected.
    QCOMPARE(ctrl.m_MapInstallSizeKB, quint64(8 + 6));

    // The install then unpacks only the United Kingdom file of the package
    // and replaces the old one on the device.
    QVector<MapFileInfo> chosen = ctrl.GetMapFileListByName(QStringLiteral("OSM-"));
    // Germany is current and Austria is not chosen, which leaves one file to unpack.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).fileName, QStringLiteral("United_Kingdom.14.img"));
    ctrl.DeleteUnSelectFile(QStringLiteral("OSM-"));
    QCOMPARE(QDir(vol.systemRoot() + QStringLiteral("Kelpa/Map/OSM")).entryList(QDir::Files),
             QStringList{QStringLiteral("Germany.14.img")});
    DiskSpace::setQueryOverride({});
}

QTEST_GUILESS_MAIN(TstMapAnalysis)
#include "tst_mapanalysis.moc"
