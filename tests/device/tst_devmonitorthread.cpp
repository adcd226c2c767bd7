/*
 * Tests DevMonitorThread at close range, mostly by calling its check methods or notifyDev directly
 * on the test's thread. Seams points the volume table and port list at temporary files, MkBVolumes
 * and MkASimulator play the devices, and Receiver copies what the monitor announces. A typical
 * test changes the files, hands the monitor a notice and compares the list of copies, whose order
 * and length show that nothing was announced twice or lost. The last three tests start the monitor
 * for real, to check its first scan and its destruction. Seams must exist before a scan and
 * outlive the monitor.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "device/devmonitorthread.h"
#include "device/usbmonitor.h"
#include "device/zartomkafun.h"
#include "mkasimulator.h"
#include "mkbvolumes.h"
#include "platform/devicefiles.h"
#include "platform/serialportlookup.h"
#include "platform/volumes.h"
#include "testenv.h"

// What a controller would keep of each notice: a copy made while the
// notice's cell designates the announced record.
struct Seen
{
    bool arrival = false;
    int type = 0;
    // A copy by value, since the pointer in the notice is followed only while the slot runs.
    Worker::DEVINFO info;
    QStringList driveRoots;
    QString comPort;
    // Tells which thread the slot ran in, which with a direct connection is the thread that
    // emitted the signal.
    bool onMainThread = false;
};

// Keeps the announcements in order of arrival. It has no locking, so the tests look at the lists
// on the assumption that notices come on the main thread, which the first-scan tests check.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<Seen> seen;
    QStringList systemRoots;
    // Lets a test act in the middle of a scan, at the moment the system volume is reported.
    std::function<void()> onSystemVolume;

public slots:
    void notice(Worker::DEVINFOEX ex)
    {
        Seen s;
        s.arrival = ex.bArrival;
        s.type = ex.nDevType;
        // The notice carries a pointer to a pointer to the record, hence the double dereference.
        s.info = **ex.ppDevInfo;
        // nDevType alone decides how the record is read: 1 is a ZartoMkARecord with a port,
        // anything else is taken as a ZartoMkBRecord with drive roots. A type that did not match
        // its record would make the cast read the wrong layout.
        if (ex.nDevType == 1)
            s.comPort = reinterpret_cast<ZartoMkARecord *>(*ex.ppDevInfo)->sComPort;
        else
            s.driveRoots = reinterpret_cast<ZartoMkBRecord *>(*ex.ppDevInfo)->driveRoots;
        s.onMainThread = QThread::currentThread() == qApp->thread();
        seen << s;
    }
    void systemVolume(const QString &root)
    {
        // The root is stored before the hook runs, so a hook already sees it in the list.
        systemRoots << root;
        if (onSystemVolume)
            onSystemVolume();
    }
};

// The two environment seams pointed at files of this test.
class Seams
{
public:
    Seams()
    {
        table = dir.path() + QStringLiteral("/volumes.tab");
        ports = dir.path() + QStringLiteral("/ports.txt");
        // Both files exist from the start but are empty, so a scan finds no volumes and no ports
        // until a test adds them.
        QFile(table).open(QIODevice::WriteOnly);
        QFile(ports).open(QIODevice::WriteOnly);
        qputenv(Volumes::kTableEnv, table.toLocal8Bit());
        qputenv(SerialPortLookup::kPortsEnv, ports.toLocal8Bit());
    }
    ~Seams()
    {
        // The destructor's body runs before the members go, so the variables are cleared before
        // the temporary folder they point into is deleted.
        qunsetenv(Volumes::kTableEnv);
        qunsetenv(SerialPortLookup::kPortsEnv);
    }
    // Replaces the whole list; an empty list means that no port is left. The file is closed on
    // return, so the next scan sees all of it.
    void setPorts(const QStringList &list)
    {
        QFile f(ports);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString &p : list)
            f.write(p.toLocal8Bit() + '\n');
    }
    QTemporaryDir dir;
    QString table;
    QString ports;
};

// Builds the notice a USB source would send. The text is a volume root for a ZartoMkB, or "virtual
// com port" for a serial device.
static UsbNotification::USBNOTIFYINFO notice(const QString &what, bool arrival)
{
    UsbNotification::USBNOTIFYINFO n;
    n.sDevInfo = what;
    n.bArrial = arrival;
    return n;
}

// Shortens the search and the pause between queries so that the tests run quickly. The direct
// connections make the receiver run inside the emitting call, so its list can be checked as soon
// as the monitor's method returns.
static void attach(DevMonitorThread &monitor, Receiver &receiver)
{
    monitor.setSearchTiming(2, 0);
    monitor.setQueryPause(5);
    QObject::connect(&monitor, &DevMonitorThread::notityZartoDev, &receiver, &Receiver::notice,
                     Qt::DirectConnection);
    QObject::connect(&monitor, &DevMonitorThread::systemVolumeFound, &receiver, &Receiver::systemVolume,
                     Qt::DirectConnection);
}

class tst_DevMonitorThread : public QObject
{
    Q_OBJECT
private slots:
    void recognition_data();
    void recognition();
    void dataRecheck_data();
    void dataRecheck();
    void versionFiles_data();
    void versionFiles();
    void fileContainsText();
    void volumeSequence();
    void serialBesideVolumes();
    void serialIdentityRetries();
    void serialNoticeDuringExchange();
    void serialUnitAfterAnother_data();
    void serialUnitAfterAnother();
    void serialIdentityTries_data();
    void serialIdentityTries();
    void serialUuidCap();
    void serialCutUnitGivenUp();
    void volumeNoticeDuringScan();
    void firstScanVolumes();
    void firstScanSerial();
    void destroyedDuringFirstScan();
};

// Each row gives two labels and two files and says whether the pair is a device. A system volume
// is accepted by its label or by the text Vur in device.xml, but the file must also parse and
// carry the identity fields. The data volume is accepted by its label or by user.xml, with
// KRV_DATA as the exception.
void tst_DevMonitorThread::recognition_data()
{
    QTest::addColumn<QString>("systemLabel");
    QTest::addColumn<QString>("dataLabel");
    QTest::addColumn<QByteArray>("deviceXml");
    QTest::addColumn<QByteArray>("userXml");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("withData");

    MkBVolumes::Identity id;
    const QByteArray xml = MkBVolumes::deviceXml(id);
    const QByteArray user = "<VurUser/>\n";
    QByteArray plainXml = xml;
    // The same XML without the word VurDevice, so that a row using it can be recognised only
    // through its label.
    plainXml.replace("VurDevice", "Device");
    MkBVolumes::Identity noSku = id;
    // The three variants each blank one field and leave the rest valid, so a rejected row can be
    // blamed on that field.
    noSku.skuId.clear();
    MkBVolumes::Identity noUuid = id;
    noUuid.uuid.clear();
    MkBVolumes::Identity noName = id;
    noName.displayName.clear();

    QTest::newRow("VUR labels") << "VUR_SYSTEM"
                                << "VUR_DATA" << xml << QByteArray() << true << true;
    QTest::newRow("OBN system, VUR data") << "OBN_SYSTEM"
                                          << "VUR_DATA" << plainXml << QByteArray() << true << true;
    QTest::newRow("OBN both") << "OBN_SYSTEM"
                              << "OBN_DATA" << plainXml << QByteArray() << true << true;
    QTest::newRow("labels in lower case") << "vur_system"
                                          << "Vur_Data" << plainXml << QByteArray() << true << true;
    QTest::newRow("no labels, files say Vur") << ""
                                              << "" << xml << user << true << true;
    // KRV_DATA is not enough by itself on this path. The next row adds a user.xml that contains
    // Vur, and the same label then passes.
    QTest::newRow("KRV_DATA alone") << "VUR_SYSTEM"
                                    << "KRV_DATA" << xml << QByteArray() << false << false;
    QTest::newRow("KRV_DATA with user.xml") << "VUR_SYSTEM"
                                            << "KRV_DATA" << xml << user << true << true;
    QTest::newRow("user.xml without Vur") << "VUR_SYSTEM"
                                          << "" << xml << QByteArray("<User/>\n") << false << false;
    // The data volume is fine here. With neither a known label nor the text Vur, the system volume
    // fails, and nothing is announced.
    QTest::newRow("device.xml without Vur, no label")
        << ""
        << "VUR_DATA" << plainXml << QByteArray() << false << false;
    QTest::newRow("no device.xml") << "VUR_SYSTEM"
                                   << "VUR_DATA" << QByteArray() << QByteArray() << false << false;
    // Label and text both match, but the XML breaks off, so no identity can be read from it.
    QTest::newRow("broken device.xml")
        << "VUR_SYSTEM"
        << "VUR_DATA" << QByteArray("<VurDevice><hardware>") << QByteArray() << false << false;
    QTest::newRow("missing SKU") << "VUR_SYSTEM"
                                 << "VUR_DATA" << MkBVolumes::deviceXml(noSku) << QByteArray() << false
                                 << false;
    QTest::newRow("empty UUID") << "VUR_SYSTEM"
                                << "VUR_DATA" << MkBVolumes::deviceXml(noUuid) << QByteArray() << false
                                << false;
    QTest::newRow("no display name") << "VUR_SYSTEM"
                                     << "VUR_DATA" << MkBVolumes::deviceXml(noName) << QByteArray() << false
                                     << false;
}

void tst_DevMonitorThread::recognition()
{
    QFETCH(QString, systemLabel);
    QFETCH(QString, dataLabel);
    QFETCH(QByteArray, deviceXml);
    QFETCH(QByteArray, userXml);
    QFETCH(bool, announced);
    QFETCH(bool, withData);

    TestEnv env;
    Seams seams;
    MkBVolumes volumes;
    // An empty array in the row means that the file is not created at all, which differs from a
    // file with no content.
    if (!deviceXml.isEmpty())
        volumes.writeSystemFile(QStringLiteral("device.xml"), deviceXml);
    if (!userXml.isEmpty())
        volumes.writeDataFile(QStringLiteral("user.xml"), userXml);
    volumes.plug(seams.table, systemLabel, dataLabel);

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    QCOMPARE(monitor.checkZartoMkBDev(notice(volumes.systemRoot(), true), false), announced);
    // The return value and the number of notices must agree: one notice for a recognised device
    // and none otherwise.
    QCOMPARE(receiver.seen.size(), announced ? 1 : 0);
    if (!announced)
        return;
    const Seen &s = receiver.seen.first();
    QVERIFY(s.arrival);
    QCOMPARE(s.type, 2);
    QCOMPARE(s.info.sUUID, MkBVolumes::Identity().uuid);
    QCOMPARE(s.info.sSkuId, QStringLiteral("1"));
    QCOMPARE(s.info.sHwName, QStringLiteral("ZartoMkB"));
    QCOMPARE(s.info.sHwType, QStringLiteral("H214"));
    QCOMPARE(s.info.sFwVer, QStringLiteral("3.0.35"));
    QCOMPARE(s.info.sProjectCode, QStringLiteral("H214"));
    // The system root comes first and the data root second; the comparison depends on that order.
    QStringList roots{volumes.systemRoot()};
    if (withData)
        roots << volumes.dataRoot();
    QCOMPARE(s.driveRoots, roots);
    // Asks only that the root was reported, not how often, as the search may pass over the volumes
    // more than once.
    QVERIFY(receiver.systemRoots.contains(volumes.systemRoot()));
}

void tst_DevMonitorThread::dataRecheck_data()
{
    QTest::addColumn<QString>("laterLabel");
    QTest::addColumn<bool>("withData");
    // KRV_DATA, which recognition() rejects without user.xml, is accepted here because the volume
    // already passed under its first label.
    QTest::newRow("KRV_DATA at the re-check") << "KRV_DATA" << true;
    QTest::newRow("OBN_DATA at the re-check") << "obn_data" << true;
    // The device is still announced, but its list of roots holds the system volume alone.
    QTest::newRow("another label") << "STICK" << false;
}

void tst_DevMonitorThread::dataRecheck()
{
    QFETCH(QString, laterLabel);
    QFETCH(bool, withData);

    TestEnv env;
    Seams seams;
    MkBVolumes volumes;
    volumes.build();
    // Without user.xml the data volume can be judged by its label only, and the label is what the
    // test changes.
    volumes.removeDataFile(QStringLiteral("user.xml"));
    volumes.plug(seams.table);

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    // The data volume is met first (its root sorts first); when the system
    // volume is met the data volume changes its label.
    receiver.onSystemVolume = [&] { MkBVolumes::addToTable(seams.table, volumes.dataRoot(), laterLabel); };
    // The label changes inside this call, through the hook, after the data volume was first
    // accepted and before it is checked again.
    QVERIFY(monitor.checkZartoMkBDev(notice(volumes.systemRoot(), true), false));
    QCOMPARE(receiver.seen.size(), 1);
    QStringList roots{volumes.systemRoot()};
    if (withData)
        roots << volumes.dataRoot();
    QCOMPARE(receiver.seen.first().driveRoots, roots);
}

void tst_DevMonitorThread::versionFiles_data()
{
    QTest::addColumn<QStringList>("files");    // "name=content", content "<dir>" makes a folder
    QTest::addColumn<QStringList>("expected"); // sw, osm, osmDate, ta, taDate, teleAtlas, cnt, bm, ign

    // An empty list leaves the files as build() made them. These values are the baseline: in the
    // later rows, only what a row's own files touch differs from them.
    QTest::newRow("all present") << QStringList{}
                                 << QStringList{"2.1.0", "14.02", "2014/02/15", "13.4", "2013/12/01",
                                                "1",     "5",     "7",          "3"};
    // A leading minus removes the file. Missing files give 0.0.0 for the software and 0 for the
    // other versions, with empty dates, and the teleAtlas flag stays 1.
    QTest::newRow("none") << QStringList{"-version.app", "-version.osm", "-version.map",
                                         "-version.cnt", "-version.bm",  "-version.ign"}
                          << QStringList{"0.0.0", "0", "", "0", "", "1", "0", "0", "0"};
    // The text before the semicolon is the version and the text after it the date. The two are
    // handled apart: ";2014/02/02" gives the default version 0 but keeps its date.
    QTest::newRow("empty fields") << QStringList{"version.app=;2014/01/01",
                                                 "version.osm=;2014/02/02",
                                                 "version.map=",
                                                 "version.cnt=",
                                                 "version.bm=\n7",
                                                 "version.ign=;"}
                                  << QStringList{"0.0.0", "0", "2014/02/02", "0", "", "1", "0", "0", "0"};
    // With version.nq present, both version and date come from it, NQ9 and 2014/05/05, and the
    // flag turns to 0.
    QTest::newRow("nq wins over map")
        << QStringList{"version.nq=NQ9;2014/05/05"}
        << QStringList{"2.1.0", "14.02", "2014/02/15", "NQ9", "2014/05/05", "0", "5", "7", "3"};
    // A folder of that name exists but cannot be read as a file. The flag still turns to 0, while
    // version and date fall back to version.map.
    QTest::newRow("nq unreadable") << QStringList{"version.nq=<dir>"}
                                   << QStringList{"2.1.0", "14.02", "2014/02/15", "13.4", "2013/12/01",
                                                  "0",     "5",     "7",          "3"};
    // The content has no semicolon, so the whole text is the version and the date stays empty.
    QTest::newRow("nq without map") << QStringList{"-version.map", "version.nq=NQ1"}
                                    << QStringList{"2.1.0", "14.02", "2014/02/15", "NQ1", "",
                                                   "0",     "5",     "7",          "3"};
    QTest::newRow("names in any case")
        << QStringList{"-version.app", "VERSION.APP=9.9.9;x"}
        << QStringList{"9.9.9", "14.02", "2014/02/15", "13.4", "2013/12/01", "1", "5", "7", "3"};
    // An empty first line gives the default 0, although the second line holds a 6.
    QTest::newRow("only the first line")
        << QStringList{"version.cnt=\n6;2014"}
        << QStringList{"2.1.0", "14.02", "2014/02/15", "13.4", "2013/12/01", "1", "0", "7", "3"};
}

void tst_DevMonitorThread::versionFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    TestEnv env;
    Seams seams;
    MkBVolumes volumes;
    volumes.build();
    for (const QString &f : files) {
        if (f.startsWith(QLatin1Char('-'))) {
            // Drops the minus sign to get the name of the file to remove.
            volumes.removeSystemFile(QStringLiteral("Kelpa/") + f.mid(1));
            continue;
        }
        // Splits at the first equals sign: "version.app=;2014/01/01" becomes the name version.app
        // and the content ";2014/01/01".
        const int eq = f.indexOf(QLatin1Char('='));
        const QString name = QStringLiteral("Kelpa/") + f.left(eq);
        const QString content = f.mid(eq + 1);
        if (content == QLatin1String("<dir>"))
            QDir().mkpath(volumes.systemRoot() + name);
        else
            volumes.writeSystemFile(name, content.toUtf8());
    }
    volumes.plug(seams.table);

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    QVERIFY(monitor.checkZartoMkBDev(notice(volumes.systemRoot(), true), false));
    QCOMPARE(receiver.seen.size(), 1);
    const Worker::DEVINFO &d = receiver.seen.first().info;
    // The flag is turned into text so that one comparison covers all nine values, in the column
    // order given with the table.
    const QStringList got{d.sSwVer,      d.sOsmVer, d.sOsmDate, d.sTaVer, d.sTaDate, d.bTeleAtlas ? "1" : "0",
                          d.sCountryVer, d.sBmVer,  d.sIgnVer};
    QCOMPARE(got, expected);
}

void tst_DevMonitorThread::fileContainsText()
{
    TestEnv env;
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/f.xml");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<a>\n<b>the Vur device</b>\n</a>");
    f.close();
    QVERIFY(DeviceFiles::fileContainsText(path, QStringLiteral("Vur")));
    // The search is case-sensitive, unlike the comparison of volume labels.
    QVERIFY(!DeviceFiles::fileContainsText(path, QStringLiteral("vur")));
    // The file does contain this text, but it runs across a line end, and a match has to lie
    // within one line.
    QVERIFY(!DeviceFiles::fileContainsText(path, QStringLiteral("Vur device</b>\n")));
    // A missing file gives false, just like a file without the text.
    QVERIFY(!DeviceFiles::fileContainsText(dir.path() + QStringLiteral("/none.xml"), QStringLiteral("Vur")));
}

void tst_DevMonitorThread::volumeSequence()
{
    TestEnv env;
    Seams seams;
    MkBVolumes volumes;
    volumes.build();
    QTemporaryDir stick;
    // Brought into the form the table uses for roots, so that the notices and the table entries
    // name the stick alike.
    const QString stickRoot = Volumes::normalizeRoot(stick.path());

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);

    // An unrelated stick with no device: searched for, nothing announced.
    MkBVolumes::addToTable(seams.table, stickRoot, QStringLiteral("STICK"));
    monitor.notifyDev(notice(stickRoot, true));
    QCOMPARE(receiver.seen.size(), 0);

    // The device: its system volume, then its data volume.
    volumes.plug(seams.table);
    monitor.notifyDev(notice(volumes.systemRoot(), true));
    // The second volume of a device already announced must not produce another arrival.
    monitor.notifyDev(notice(volumes.dataRoot(), true));
    QCOMPARE(receiver.seen.size(), 1);
    QVERIFY(receiver.seen.last().arrival);

    // The stick leaves and comes back: nothing.
    MkBVolumes::removeFromTable(seams.table, stickRoot);
    // The stick was never part of the device, so its removal must not be taken for the device's
    // own.
    monitor.notifyDev(notice(stickRoot, false));
    MkBVolumes::addToTable(seams.table, stickRoot, QStringLiteral("STICK"));
    monitor.notifyDev(notice(stickRoot, true));
    QCOMPARE(receiver.seen.size(), 1);

    // The device's data volume leaves first: one removal, and none for the
    // system volume that follows.
    MkBVolumes::removeFromTable(seams.table, volumes.dataRoot());
    // Losing one of its volumes is enough for the device to count as gone. The notice for the
    // other volume then finds no current device to remove.
    monitor.notifyDev(notice(volumes.dataRoot(), false));
    MkBVolumes::removeFromTable(seams.table, volumes.systemRoot());
    monitor.notifyDev(notice(volumes.systemRoot(), false));
    QCOMPARE(receiver.seen.size(), 2);
    QVERIFY(!receiver.seen.last().arrival);
    QCOMPARE(receiver.seen.last().type, 2);
    // The removal still carries the identity read at arrival, although the volumes are gone.
    QCOMPARE(receiver.seen.last().info.sUUID, MkBVolumes::Identity().uuid);

    // Plugged in again: announced again.
    volumes.plug(seams.table);
    // This time the notice names the data volume, so either volume can start the search that finds
    // the whole device.
    monitor.notifyDev(notice(volumes.dataRoot(), true));
    QCOMPARE(receiver.seen.size(), 3);
    QVERIFY(receiver.seen.last().arrival);
}

void tst_DevMonitorThread::serialBesideVolumes()
{
    TestEnv env;
    Seams seams;
    // Undoes part of Seams: with the variable unset, the lookup goes through the sysfs tree built
    // below instead of the port list.
    qunsetenv(SerialPortLookup::kPortsEnv);
    MkASimulator sim;
    QVERIFY(sim.start());

    // sysfs: ttyACM0 belongs to another USB device and is listed first.
    QTemporaryDir sys;
    const QString classDir = sys.path() + QStringLiteral("/class/tty");
    const QString devDir = sys.path() + QStringLiteral("/dev");
    QDir().mkpath(devDir);
    // Builds one USB serial port as sysfs shows it. The device link leads to the interface folder
    // 1-1:1.0, and the vendor and product files lie in the folder above it, so a lookup has to
    // climb from the link's target to find them.
    auto addTty = [&](const QString &name, const QString &vid, const QString &pid) {
        const QString usb = sys.path() + QStringLiteral("/devices/usb1/1-") + name;
        QDir().mkpath(usb + QStringLiteral("/1-1:1.0/tty/") + name);
        QFile v(usb + QStringLiteral("/idVendor"));
        v.open(QIODevice::WriteOnly);
        v.write(vid.toLatin1() + '\n');
        QFile p(usb + QStringLiteral("/idProduct"));
        p.open(QIODevice::WriteOnly);
        p.write(pid.toLatin1() + '\n');
        QDir().mkpath(classDir + QLatin1Char('/') + name);
        QFile::link(usb + QStringLiteral("/1-1:1.0"),
                    classDir + QLatin1Char('/') + name + QStringLiteral("/device"));
    };
    // Has the same product number but another vendor, so a lookup that compared the product alone
    // would choose the wrong port.
    addTty(QStringLiteral("ttyACM0"), QStringLiteral("1234"), QStringLiteral("5740"));
    addTty(QStringLiteral("ttyACM1"), QStringLiteral("0483"), QStringLiteral("5740"));
    QDir().mkpath(classDir + QStringLiteral("/tty1")); // a console: no parent device
    // A serial line without a UART behind it.
    QDir().mkpath(classDir + QStringLiteral("/ttyS0"));
    QDir().mkpath(sys.path() + QStringLiteral("/devices/platform/serial8250"));
    QFile::link(sys.path() + QStringLiteral("/devices/platform/serial8250"),
                classDir + QStringLiteral("/ttyS0/device"));
    {
        QFile type(classDir + QStringLiteral("/ttyS0/type"));
        QVERIFY(type.open(QIODevice::WriteOnly));
        type.write("0\n");
    }
    // These roots are static and would carry over to later tests in this process, so the end of
    // the test sets them back.
    SerialPortLookup::setSysfsRoot(classDir);
    SerialPortLookup::setDevRoot(devDir);
    // The device node is a link to the simulator's port, so opening ttyACM1 talks to the
    // simulator.
    QFile::link(sim.portPath(), devDir + QStringLiteral("/ttyACM1"));
    const QString devicePort = devDir + QStringLiteral("/ttyACM1");

    // The console and the line without a UART are left out. ttyACM0 is listed although it has no
    // node in the dev folder, so the list comes from the class folder.
    QCOMPARE(SerialPortLookup::listPorts(), QStringList({devDir + QStringLiteral("/ttyACM0"), devicePort}));
    QCOMPARE(SerialPortLookup::devicePorts(QStringLiteral("0483"), QStringLiteral("5740")),
             QStringList{devicePort});

    MkBVolumes volumes;
    volumes.build();
    volumes.plug(seams.table);
    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    monitor.notifyDev(notice(volumes.systemRoot(), true));
    QCOMPARE(receiver.seen.size(), 1);

    // The ZartoMkA arrives beside the current ZartoMkB: its arrival is
    // announced and the ZartoMkB is not said to be gone.
    monitor.notifyDev(notice(QStringLiteral("virtual com port"), true));
    QCOMPARE(receiver.seen.size(), 2);
    QVERIFY(receiver.seen.last().arrival);
    QCOMPARE(receiver.seen.last().type, 1);
    QCOMPARE(receiver.seen.last().comPort, devicePort);
    QCOMPARE(receiver.seen.last().info.sUUID, QStringLiteral("ZA0123456789"));
    QCOMPARE(receiver.seen.last().info.sSkuId, QStringLiteral("1"));
    QCOMPARE(receiver.seen.last().info.sHwName, QStringLiteral("ZartoMkA"));
    QCOMPARE(receiver.seen.last().info.sFwVer, QStringLiteral("1.2.3"));

    // Another serial notice while its port stays: nothing new.
    monitor.notifyDev(notice(QStringLiteral("virtual com port"), false));
    QCOMPARE(receiver.seen.size(), 2);

    // Its only port goes: one removal of the ZartoMkA.
    QFile::remove(devicePort);
    // The sysfs entry goes together with the node, as when the unit is pulled out.
    QDir(classDir + QStringLiteral("/ttyACM1")).removeRecursively();
    monitor.notifyDev(notice(QStringLiteral("virtual com port"), false));
    // A second notice for the same removal must stay silent: the count is 3 after both.
    monitor.notifyDev(notice(QStringLiteral("virtual com port"), false));
    QCOMPARE(receiver.seen.size(), 3);
    QVERIFY(!receiver.seen.last().arrival);
    QCOMPARE(receiver.seen.last().type, 1);

    // The ZartoMkB's removal still reaches the receiver.
    MkBVolumes::removeFromTable(seams.table, volumes.systemRoot());
    // The ZartoMkB was kept beside the ZartoMkA the whole time, so its removal is announced with
    // its own type.
    monitor.notifyDev(notice(volumes.systemRoot(), false));
    QCOMPARE(receiver.seen.size(), 4);
    QCOMPARE(receiver.seen.last().type, 2);
    QVERIFY(!receiver.seen.last().arrival);

    SerialPortLookup::setSysfsRoot(QStringLiteral("/sys/class/tty"));
    SerialPortLookup::setDevRoot(QStringLiteral("/dev"));
}

void tst_DevMonitorThread::serialIdentityRetries()
{
    TestEnv env;
    Seams seams;
    MkASimulator sim;
    QVERIFY(sim.start());
    // The first two replies echo a wrong command: the UUID query is retried.
    sim.setFault(MkASimulator::WrongCommand, 2);
    seams.setPorts({sim.portPath()});

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    QVERIFY(monitor.checkZartoMkADev());
    QCOMPARE(receiver.seen.size(), 1);
    QCOMPARE(receiver.seen.first().info.sUUID, QStringLiteral("ZA0123456789"));
    QCOMPARE(receiver.seen.first().info.sFwVer, QStringLiteral("1.2.3"));
    // Two failed tries and the good one make three 0xA2 commands. The other three queries then go
    // out once each, so a retry repeats just the query that failed.
    QCOMPARE(sim.commands(), QList<quint8>({0xA2, 0xA2, 0xA2, 0xA4, 0xBF, 0x85}));
}

void tst_DevMonitorThread::serialNoticeDuringExchange()
{
    TestEnv env;
    Seams seams;
    MkASimulator sim;
    QVERIFY(sim.start());
    seams.setPorts({sim.portPath()});
    // A late first reply: that exchange waits, serving events.
    sim.setFault(MkASimulator::LateReply, 1);

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    // The device leaves while its identity is being read: the exchange
    // serves this queued call, whose scan is folded into the running one.
    QMetaObject::invokeMethod(
        this,
        [&] {
            seams.setPorts({});
            monitor.notifyDev(notice(QStringLiteral("virtual com port"), false));
        },
        Qt::QueuedConnection);
    // Both notices must be there when this returns: the running scan announces the arrival, looks
    // again because of the nested notice, finds no port and announces the removal.
    QVERIFY(monitor.checkZartoMkADev());
    QCOMPARE(receiver.seen.size(), 2);
    QVERIFY(receiver.seen[0].arrival);
    QVERIFY(!receiver.seen[1].arrival);
    QCOMPARE(receiver.seen[1].type, 1);
}

void tst_DevMonitorThread::serialUnitAfterAnother_data()
{
    QTest::addColumn<bool>("uuidAnswered");
    QTest::addColumn<bool>("swapped"); // the second replaces the first between two notices
    QTest::newRow("no query answered") << false << false;
    QTest::newRow("only the UUID answered") << true << false;
    QTest::newRow("no query answered, swapped") << false << true;
    QTest::newRow("only the UUID answered, swapped") << true << true;
}

// A second unit on the port after another one was seen: nothing of the first
// unit is announced for it.
void tst_DevMonitorThread::serialUnitAfterAnother()
{
    QFETCH(bool, uuidAnswered);
    QFETCH(bool, swapped);
    TestEnv env;
    Seams seams;
    MkASimulator first;
    QVERIFY(first.start());
    MkASimulator::Identity firstId;
    firstId.uuid = "ZA-FIRST-UNIT";
    firstId.skuId = "7";
    firstId.hardwareName = "Zarto 10";
    firstId.firmwareVersion = "9.9.9";
    first.setIdentity(firstId);
    seams.setPorts({first.portPath()});

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    // Has to come after attach(), which sets a pause of 5.
    monitor.setQueryPause(0);
    QVERIFY(monitor.checkZartoMkADev());
    // Without a swap, a scan with no ports announces the first unit's removal before the second
    // unit appears. With a swap, the next scan has to notice both changes in one go.
    if (!swapped) {
        seams.setPorts({});
        QVERIFY(monitor.checkZartoMkADev());
        first.stop();
    }

    MkASimulator second; // on a port of its own
    // In the swapped rows the first simulator still holds its port at this point, so the second
    // cannot be given the same path.
    QVERIFY(second.start());
    first.stop();
    MkASimulator::Identity secondId;
    // An empty field stands for a query that the unit does not answer.
    secondId.uuid = uuidAnswered ? "ZA-SECOND-UNIT" : "";
    secondId.skuId = "";
    secondId.hardwareName = "";
    secondId.firmwareVersion = "";
    second.setIdentity(secondId);
    seams.setPorts({second.portPath()});
    const bool announced = monitor.checkZartoMkADev();
    // The result is true for a removal too. With no UUID answered, the swapped row gives true for
    // the first unit's removal, while the other row gives false, because that removal was
    // announced by the earlier call.
    QCOMPARE(announced, uuidAnswered || swapped);
    // The first unit's removal is announced, with its own record.
    QCOMPARE(receiver.seen.size() >= 2, true);
    // Index 0 is the first unit's arrival, so index 1 is its removal whichever way the units were
    // exchanged.
    QVERIFY(!receiver.seen.at(1).arrival);
    QCOMPARE(receiver.seen.at(1).type, 1);
    QCOMPARE(receiver.seen.at(1).info.sUUID, QStringLiteral("ZA-FIRST-UNIT"));
    if (!uuidAnswered) {
        // Not announced: the controller keeps no device; the next notice
        // asks the unit again.
        QCOMPARE(receiver.seen.size(), 2);
        // The unit now answers, with an identity announced earlier. It is announced again, since
        // the removal in between ended the earlier arrival.
        second.setIdentity(firstId);
        QVERIFY(monitor.checkZartoMkADev());
        QCOMPARE(receiver.seen.size(), 3);
        QCOMPARE(receiver.seen.last().info.sUUID, QStringLiteral("ZA-FIRST-UNIT"));
        return;
    }
    QCOMPARE(receiver.seen.size(), 3);
    const Seen &seen = receiver.seen.last();
    QVERIFY(seen.arrival);
    QCOMPARE(seen.info.sUUID, QStringLiteral("ZA-SECOND-UNIT"));
    // Empty, and not "7", "Zarto 10" or "9.9.9": a query without an answer must not leave the
    // first unit's value in the record.
    QCOMPARE(seen.info.sSkuId, QString());
    QCOMPARE(seen.info.sHwName, QString());
    QCOMPARE(seen.info.sFwVer, QString());
}

void tst_DevMonitorThread::serialIdentityTries_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("announced");
    // The two rows sit on either side of the limit: after five failures the sixth try succeeds,
    // while six failures use up all the tries.
    QTest::newRow("five failed tries") << 5 << true;
    QTest::newRow("six failed tries") << 6 << false;
}

// Each identity query is tried six times; a UUID that six tries did not
// read ends the scan without an arrival and without the other queries.
void tst_DevMonitorThread::serialIdentityTries()
{
    QFETCH(int, failures);
    QFETCH(bool, announced);
    TestEnv env;
    Seams seams;
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setFault(MkASimulator::WrongCommand, failures);
    seams.setPorts({sim.portPath()});

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    QCOMPARE(monitor.checkZartoMkADev(), announced);
    QCOMPARE(receiver.seen.size(), announced ? 1 : 0);
    // Both rows send the UUID query six times. The announced row has five failures plus one
    // success, followed by the three other queries, nine commands in all.
    QList<quint8> expected(6, 0xA2);
    if (announced) {
        expected << 0xA4 << 0xBF << 0x85;
        QCOMPARE(receiver.seen.first().info.sUUID, QStringLiteral("ZA0123456789"));
    }
    QCOMPARE(sim.commands(), expected);
}

void tst_DevMonitorThread::serialUuidCap()
{
    TestEnv env;
    Seams seams;
    MkASimulator sim;
    QVERIFY(sim.start());
    MkASimulator::Identity id;
    // 61 characters go in, and the first 47 must come out. The distinct tail would show at once if
    // the cut were made later.
    id.uuid = QByteArray(47, 'U') + "TAIL-BEYOND-47";
    sim.setIdentity(id);
    seams.setPorts({sim.portPath()});

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    QVERIFY(monitor.checkZartoMkADev());
    QCOMPARE(receiver.seen.size(), 1);
    QCOMPARE(receiver.seen.first().info.sUUID, QString(47, QLatin1Char('U')));
}

// A unit whose every reply is cut is given up after the six tries of its
// UUID, each ended as soon as the line went silent. The bound is a hang
// guard only: 101 reads per try would take over a minute.
void tst_DevMonitorThread::serialCutUnitGivenUp()
{
    TestEnv env;
    Seams seams;
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setFault(MkASimulator::ShortReply);
    seams.setPorts({sim.portPath()});

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!monitor.checkZartoMkADev());
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(receiver.seen.size(), 0);
    // Six UUID queries and nothing else: after the last failed try the other identity queries are
    // not sent.
    QCOMPARE(sim.commands(), QList<quint8>(6, 0xA2));
    // Counts reads, not time, so a slow machine cannot upset it: one read for the cut reply and at
    // most kSilentReadsCut silent ones after it.
    QVERIFY(ZartoMkAFun::getInstance()->readsOfLastExchange() <= 1 + ZartoMkAFun::kSilentReadsCut);
}

// A ZartoMkB plugged in while a scan for another volume runs (and serves
// events between volumes): its notice is not lost, the scan looks again.
void tst_DevMonitorThread::volumeNoticeDuringScan()
{
    TestEnv env;
    Seams seams;
    MkBVolumes volumes;
    volumes.build();
    QTemporaryDir stick;
    const QString stickRoot = Volumes::normalizeRoot(stick.path());
    MkBVolumes::addToTable(seams.table, stickRoot, QStringLiteral("STICK"));

    DevMonitorThread monitor;
    Receiver receiver;
    attach(monitor, receiver);
    monitor.setSearchTiming(1, 0); // one pass: the running scan does not see the device
    bool nested = false;
    // Queued, so it runs when the scan below serves events. The device thus appears after the scan
    // has begun.
    QMetaObject::invokeMethod(
        this,
        [&] {
            nested = true;
            volumes.plug(seams.table);
            monitor.notifyDev(notice(volumes.systemRoot(), true));
            // Taken by the running scan, not scanned here.
            QCOMPARE(receiver.seen.size(), 0);
        },
        Qt::QueuedConnection);
    // The notice was about the stick, yet the result is true, because the repeated look finds the
    // device plugged in meanwhile.
    QVERIFY(monitor.checkZartoMkBDev(notice(stickRoot, true), false));
    // Makes sure the queued call really ran; otherwise its check inside would have been skipped
    // unnoticed.
    QVERIFY(nested);
    QCOMPARE(receiver.seen.size(), 1);
    QVERIFY(receiver.seen.first().arrival);
    QCOMPARE(receiver.seen.first().type, 2);
    QCOMPARE(receiver.seen.first().info.sUUID, MkBVolumes::Identity().uuid);
}

void tst_DevMonitorThread::firstScanVolumes()
{
    TestEnv env;
    Seams seams;
    MkBVolumes volumes;
    volumes.build();
    volumes.plug(seams.table);

    // On the heap, so that the test decides when the monitor goes: before the receiver and the
    // seams it uses.
    auto *monitor = new DevMonitorThread;
    Receiver receiver;
    attach(*monitor, receiver);
    monitor->start();
    // QTRY_COMPARE serves events while it waits, and the notice can reach this thread only that
    // way.
    QTRY_COMPARE(receiver.seen.size(), 1);
    QTRY_VERIFY(monitor->firstScanDone());
    // attach() connects directly, so this shows that the signal itself was emitted on the main
    // thread, not just received there.
    QVERIFY(receiver.seen.first().onMainThread);
    QVERIFY(receiver.seen.first().arrival);
    QCOMPARE(receiver.seen.first().type, 2);
    QCOMPARE(receiver.systemRoots, QStringList{volumes.systemRoot()});
    delete monitor;
}

void tst_DevMonitorThread::firstScanSerial()
{
    TestEnv env;
    Seams seams;
    MkASimulator sim;
    QVERIFY(sim.start());
    seams.setPorts({sim.portPath()});
    // A ZartoMkB too: the first scan announces only the serial device.
    MkBVolumes volumes;
    volumes.build();
    volumes.plug(seams.table);

    auto *monitor = new DevMonitorThread;
    Receiver receiver;
    attach(*monitor, receiver);
    monitor->start();
    // Waits for the end of the whole scan and not for the first notice, so a second announcement
    // would be counted too.
    QTRY_VERIFY_WITH_TIMEOUT(monitor->firstScanDone(), 10000);
    QCOMPARE(receiver.seen.size(), 1);
    QVERIFY(receiver.seen.first().onMainThread);
    QCOMPARE(receiver.seen.first().type, 1);
    QCOMPARE(receiver.seen.first().comPort, sim.portPath());
    QCOMPARE(receiver.seen.first().info.sUUID, QStringLiteral("ZA0123456789"));
    // No system volume was reported, although one is in the table.
    QVERIFY(receiver.systemRoots.isEmpty());
    delete monitor;
}

void tst_DevMonitorThread::destroyedDuringFirstScan()
{
    TestEnv env;
    Seams seams;
    MkBVolumes volumes;
    volumes.build();
    volumes.plug(seams.table);

    auto *monitor = new DevMonitorThread;
    Receiver receiver;
    attach(*monitor, receiver);
    monitor->start();
    // The scan waits for this thread to take its notice; this thread does
    // not serve events but destroys the monitor: no hang.
    QTest::qSleep(300);
    // The destructor has to release the waiting scan by itself, since the event loop that would
    // answer it is not running.
    delete monitor;
    QCOMPARE(receiver.seen.size(), 0);
    // A notice still queued would be delivered here. None may arrive once the monitor is gone.
    QCoreApplication::processEvents();
    QCOMPARE(receiver.seen.size(), 0);
}

// A core application provides the event loop that the queued calls and waits above rely on,
// without needing a display.
QTEST_GUILESS_MAIN(tst_DevMonitorThread)
#include "tst_devmonitorthread.moc"
