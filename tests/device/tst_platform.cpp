/*
 * Tests the platform layer without hardware: the volume and port tables are plain files named
 * through environment variables, and a pseudo-terminal stands in for the serial line. Tests write
 * such a file, point the variable at it, and compare what the lookups return or which signals the
 * watcher and the monitor send once the file changes. The variables are shared by the whole
 * process, so they are cleared between tests. The last test depends on this, because it reads the
 * tables of the real system.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/logger.h"
#include "device/usbmonitor.h"
#include "mkasimulator.h"
#include "mkbvolumes.h"
#include "platform/devicefiles.h"
#include "platform/devicewatcher.h"
#include "platform/serialport.h"
#include "platform/serialportlookup.h"
#include "platform/volumes.h"
#include "testenv.h"

#include <pty.h>
#include <unistd.h>

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies the rows
// for the slot of the same name, and cleanup is a reserved name, not a test.
class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void volumeTable_data();
    void volumeTable();
    void resolve_data();
    void resolve();
    void serialReadRules();
    void serialHangUp();
    void watcherSeams();
    void usbMonitorNotices();
    void realSystem();
};

void tst_Platform::cleanup()
{
    // Runs after every test and every data row, even a failed one, so no later test can inherit
    // the path of a deleted temporary table.
    qunsetenv(Volumes::kTableEnv);
    qunsetenv(SerialPortLookup::kPortsEnv);
}

void tst_Platform::volumeTable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("labels");

    // A line is root, tab, label. Roots are expected in sorted order and with one trailing slash:
    // /m/sys comes first in the text, yet /m/data/ is first in the result.
    QTest::newRow("two volumes") << QByteArray("/m/sys\tVUR_SYSTEM\n/m/data/\tVUR_DATA\n")
                                 << QStringList{"/m/data/", "/m/sys/"}
                                 << QStringList{"VUR_DATA", "VUR_SYSTEM"};
    // The carriage return must not end up in the root or the label, blank lines yield no volume,
    // and a missing label becomes an empty string.
    QTest::newRow("no label, blank lines, CRLF")
        << QByteArray("\n/m/a\r\n\n/m/b\tB\r\n") << QStringList{"/m/a/", "/m/b/"} << QStringList{"", "B"};
    QTest::newRow("label with spaces")
        << QByteArray("/m/x\tMY STICK\n") << QStringList{"/m/x/"} << QStringList{"MY STICK"};
    // Both spellings become /m/x/, so the second line is a duplicate and its label B is dropped.
    QTest::newRow("first line of a root wins")
        << QByteArray("/m/x\tA\n/m/x/\tB\n") << QStringList{"/m/x/"} << QStringList{"A"};
    QTest::newRow("empty") << QByteArray() << QStringList{} << QStringList{};
}

void tst_Platform::volumeTable()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, roots);
    QFETCH(QStringList, labels);
    QTemporaryDir dir;
    const QString table = dir.path() + QStringLiteral("/t");
    QFile f(table);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    // Closing flushes the buffered text; without it the lookup could read an empty table.
    f.close();
    qputenv(Volumes::kTableEnv, table.toLocal8Bit());

    const QList<Volumes::Volume> list = Volumes::list();
    QStringList gotRoots, gotLabels;
    for (const Volumes::Volume &v : list) {
        gotRoots << v.root;
        gotLabels << v.label;
    }
    QCOMPARE(gotRoots, roots);
    QCOMPARE(gotLabels, labels);
    for (int i = 0; i < roots.size(); ++i) {
        bool ok = false;
        // Cutting the last character turns /m/x/ into /m/x, so the lookup must also accept a root
        // without its slash. The flag tells a known volume with an empty label from an unknown
        // one.
        QCOMPARE(Volumes::label(roots[i].chopped(1), &ok), labels[i]);
        QVERIFY(ok);
    }
    // Starts as true so that the check below passes only if the call itself clears it.
    bool ok = true;
    QCOMPARE(Volumes::label(QStringLiteral("/elsewhere/"), &ok), QString());
    QVERIFY(!ok);
}

void tst_Platform::resolve_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("as written") << "Kelpa/version.app"
                                << "Kelpa/version.app";
    QTest::newRow("folder upper case") << "KELPA/version.app"
                                       << "Kelpa/version.app";
    QTest::newRow("file upper case") << "kelpa/VERSION.BM"
                                     << "Kelpa/Version.BM";
    // Each part is matched on its own: KELPA takes the spelling on disk, while version.nq has no
    // match and stays as asked.
    QTest::newRow("missing file keeps the asked name") << "KELPA/version.nq"
                                                       << "Kelpa/version.nq";
    QTest::newRow("missing folder") << "HDD/Map/sigreg.dat"
                                    << "HDD/Map/sigreg.dat";
    QTest::newRow("root file") << "DEVICE.XML"
                               << "device.xml";
}

void tst_Platform::resolve()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/Kelpa"));
    // Only the names matter, so the files stay empty. The folder has to exist first, since opening
    // a file does not create it.
    for (const char *name : {"/Kelpa/version.app", "/Kelpa/Version.BM", "/device.xml"}) {
        QFile f(dir.path() + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(DeviceFiles::resolve(dir.path() + QStringLiteral("/"), asked),
             dir.path() + QLatin1Char('/') + found);
}

void tst_Platform::serialReadRules()
{
    int master = -1, slave = -1;
    char name[256];
    // The master end plays the device, and the port opens the slave end by its name.
    QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
    SerialPort port;
    QVERIFY(port.open(QString::fromLocal8Bit(name)));
    port.setReadTimeout(100);

    // Empty queue: waits for the time-out, returns nothing.
    QElapsedTimer timer;
    timer.start();
    char buf[16];
    QCOMPARE(port.read(buf, sizeof buf), 0);
    QVERIFY(timer.elapsed() >= 90);
    // Asking for nothing returns at once.
    timer.restart();
    QCOMPARE(port.read(buf, 0), 0);
    QVERIFY(timer.elapsed() < 50);

    // Queued bytes come at once, no more than asked; the raw line passes
    // every byte value unchanged.
    const QByteArray sent = QByteArray::fromHex("020003ff0d0a11130004");
    QCOMPARE(int(::write(master, sent.constData(), size_t(sent.size()))), int(sent.size()));
    // The terminal may deliver the bytes with a delay, so the count is polled. All ten must
    // arrive, including CR, LF, XON and XOFF, which a line in cooked mode could translate or
    // swallow.
    QTRY_COMPARE(port.queuedBytes(), int(sent.size()));
    QCOMPARE(port.read(buf, 4), 4);
    QCOMPARE(QByteArray(buf, 4), sent.left(4));
    // Six of the ten bytes are still queued here, so the purge has something to discard.
    port.purge();
    QCOMPARE(port.queuedBytes(), 0);

    // The length is passed explicitly because the second byte is zero and would end a C string.
    QVERIFY(port.write("\x02\x00\x01\xA2\xA3", 5));
    QByteArray got;
    // One read may return only part of the data, so pieces are joined until five bytes have come
    // or 20 tries are used up.
    for (int i = 0; i < 20 && got.size() < 5; ++i) {
        char b[8];
        const ssize_t n = ::read(master, b, sizeof b);
        if (n > 0)
            got.append(b, int(n));
        else
            QTest::qWait(5);
    }
    QCOMPARE(got.toHex(), QByteArray("020001a2a3"));
    port.close();
    ::close(slave);
    ::close(master);
}

void tst_Platform::serialHangUp()
{
    int master = -1, slave = -1;
    char name[256];
    QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    SerialPort port;
    QVERIFY(port.open(QString::fromLocal8Bit(name)));
    ::close(master); // the device is pulled out
    char buf[8];
    // A lost line gives -1, which callers can tell from the 0 of a plain time-out.
    QCOMPARE(port.read(buf, sizeof buf), -1);
    QVERIFY(port.isGone());
    // After the loss, writing fails and the queue counts as empty, while purge and close can still
    // be called.
    QVERIFY(!port.write("x", 1));
    QCOMPARE(port.queuedBytes(), 0);
    port.purge();
    port.close();
    QVERIFY(!port.open(QString::fromLocal8Bit(name)));
}

void tst_Platform::watcherSeams()
{
    TestEnv env;
    QTemporaryDir dir;
    const QString table = dir.path() + QStringLiteral("/volumes.tab");
    const QString ports = dir.path() + QStringLiteral("/ports.txt");
    MkBVolumes::setTable(table, {{QStringLiteral("/m/old/"), QStringLiteral("OLD")}});
    QFile(ports).open(QIODevice::WriteOnly);
    qputenv(Volumes::kTableEnv, table.toLocal8Bit());
    qputenv(SerialPortLookup::kPortsEnv, ports.toLocal8Bit());

    DeviceWatcher watcher(QStringLiteral("0483"), QStringLiteral("5740"));
    // The spies are attached before the start, so a signal sent during start() would be counted
    // too.
    QSignalSpy volumes(&watcher, &DeviceWatcher::volumeChanged);
    QSignalSpy serial(&watcher, &DeviceWatcher::serialPortChanged);
    watcher.start();
    QTest::qWait(100);
    QCOMPARE(volumes.size(), 0); // what is there at start is no arrival

    MkBVolumes::addToTable(table, QStringLiteral("/m/new"), QStringLiteral("NEW"));
    QTRY_COMPARE(volumes.size(), 1);
    QCOMPARE(volumes.at(0).at(0).toString(), QStringLiteral("/m/new/"));
    QCOMPARE(volumes.at(0).at(1).toBool(), true);

    // A table replaced by another file (as editors save) is still followed.
    const QString replacement = dir.path() + QStringLiteral("/next.tab");
    // The new table lacks only /m/old/, so the swap must give exactly one signal, a removal, and
    // none for /m/new/.
    MkBVolumes::setTable(replacement, {{QStringLiteral("/m/new/"), QStringLiteral("NEW")}});
    QVERIFY(::rename(replacement.toLocal8Bit().constData(), table.toLocal8Bit().constData()) == 0);
    QTRY_COMPARE(volumes.size(), 2);
    QCOMPARE(volumes.at(1).at(0).toString(), QStringLiteral("/m/old/"));
    QCOMPARE(volumes.at(1).at(1).toBool(), false);
    // This edit comes after the swap and shows that the watcher follows the new file, not just the
    // rename.
    MkBVolumes::removeFromTable(table, QStringLiteral("/m/new/"));
    QTRY_COMPARE(volumes.size(), 3);
    QCOMPARE(volumes.at(2).at(1).toBool(), false);

    QFile f(ports);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("/dev/pts/77\n");
    f.close();
    QTRY_COMPARE(serial.size(), 1);
    QCOMPARE(serial.at(0).at(0).toString(), QStringLiteral("/dev/pts/77"));
    QCOMPARE(serial.at(0).at(1).toBool(), true);
    // Truncating empties the list, which counts as removal of the port.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    QTRY_COMPARE(serial.size(), 2);
    QCOMPARE(serial.at(1).at(1).toBool(), false);
}

void tst_Platform::usbMonitorNotices()
{
    TestEnv env;
    QTemporaryDir dir;
    const QString table = dir.path() + QStringLiteral("/volumes.tab");
    const QString ports = dir.path() + QStringLiteral("/ports.txt");
    QFile(table).open(QIODevice::WriteOnly);
    QFile(ports).open(QIODevice::WriteOnly);
    qputenv(Volumes::kTableEnv, table.toLocal8Bit());
    qputenv(SerialPortLookup::kPortsEnv, ports.toLocal8Bit());

    UsbMonitor monitor;
    QList<UsbNotification::USBNOTIFYINFO> notices;
    // Connected before the start, so that no notice is missed.
    connect(&monitor, &UsbMonitor::notifyDev, this, [&](UsbNotification::USBNOTIFYINFO n) { notices << n; });
    monitor.startNotification();

    MkBVolumes::addToTable(table, QStringLiteral("/media/u/VUR_SYSTEM"), QStringLiteral("VUR_SYSTEM"));
    QTRY_COMPARE(notices.size(), 1);
    QCOMPARE(notices[0].sDevInfo, QStringLiteral("/media/u/VUR_SYSTEM/"));
    QVERIFY(notices[0].bArrial);
    MkBVolumes::removeFromTable(table, QStringLiteral("/media/u/VUR_SYSTEM"));
    QTRY_COMPARE(notices.size(), 2);
    QVERIFY(!notices[1].bArrial);

    QFile f(ports);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("/dev/pts/78\n");
    f.close();
    QTRY_COMPARE(notices.size(), 3);
    // A port notice carries this fixed text instead of the path /dev/pts/78, unlike a volume
    // notice, which carries the root.
    QCOMPARE(notices[2].sDevInfo, QStringLiteral("virtual com port"));
    QVERIFY(notices[2].bArrial);

    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The log lines are matched word for word, so a change to their wording or to the root's
    // trailing slash fails here.
    QVERIFY(text.contains("notificationWinDev DBT_DEVICEARRIVAL usbInfo.sDevInfo /media/u/VUR_SYSTEM/"));
    QVERIFY(
        text.contains("notificationWinDev DBT_DEVICEREMOVECOMPLETE usbInfo.sDevInfo /media/u/VUR_SYSTEM/"));
}

void tst_Platform::realSystem()
{
    // Without the seams the system's own tables are read, as any user.
    const QStringList ports = SerialPortLookup::listPorts();
    // The loops also pass on a machine with no ports or volumes; only the form of the entries
    // found is checked.
    for (const QString &port : ports)
        QVERIFY2(port.startsWith(QStringLiteral("/dev/")), qPrintable(port));
    const QList<Volumes::Volume> volumes = Volumes::list();
    for (const Volumes::Volume &v : volumes)
        QVERIFY2(v.root.endsWith(QLatin1Char('/')), qPrintable(v.root));
    DeviceWatcher watcher(QStringLiteral("0483"), QStringLiteral("5740"));
    QSignalSpy spy(&watcher, &DeviceWatcher::volumeChanged);
    watcher.start();
    // A rescan straight after the start should find nothing new. No event loop runs in between, so
    // the spy sees only signals sent directly by these two calls.
    watcher.rescan();
    QCOMPARE(spy.size(), 0);
}

// Provides an application object without a display; the waits and file notices above need its
// event loop.
QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
