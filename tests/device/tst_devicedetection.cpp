/*
 * Drives the real controller inside the test process through a full cycle: a ZartoMkB present at
 * the start, its removal, a ZartoMkA arriving and leaving. Devices are simulated by editing the
 * two files that the environment variables name. The devRefresh signal is the main evidence; its
 * count grows from 1 to 4 and its first argument alternates between true and false. The date in
 * the settings, the current device and the log are checked beside it.
 */
#include <QDate>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "device/devmonitorthread.h"
#include "mkasimulator.h"
#include "mkbvolumes.h"
#include "platform/serialportlookup.h"
#include "platform/volumes.h"
#include "testenv.h"

// The controller as the program builds it, with its notice source and device
// monitor, given simulated devices through the two environment seams.
class tst_DeviceDetection : public QObject
{
    Q_OBJECT
private slots:
    void plugAndUnplug();

private:
    static QString connectDate(const QString &uuid)
    {
        IniSettings settings;
        return settings.getString(uuid, QStringLiteral("connect"));
    }
    // Reads the whole log again on each call, so the polling checks see lines added since the last
    // one.
    static QByteArray logText()
    {
        QFile log(Logger::instance().filePath());
        log.open(QIODevice::ReadOnly);
        return log.readAll();
    }
};

void tst_DeviceDetection::plugAndUnplug()
{
    TestEnv env;
    QTemporaryDir dir;
    const QString table = dir.path() + QStringLiteral("/volumes.tab");
    const QString ports = dir.path() + QStringLiteral("/ports.txt");
    QFile(table).open(QIODevice::WriteOnly);
    QFile(ports).open(QIODevice::WriteOnly);
    // The variables must be set before getInstance, since the controller's first scan has to find
    // the simulated table.
    qputenv(Volumes::kTableEnv, table.toLocal8Bit());
    qputenv(SerialPortLookup::kPortsEnv, ports.toLocal8Bit());

    // A ZartoMkB plugged in before the start: found by the first scan.
    MkBVolumes mkb;
    mkb.build();
    mkb.plug(table);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    const QString uuidB = MkBVolumes::Identity().uuid;

    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    QVERIFY(ctrl->usbMonitor());
    QVERIFY(ctrl->devMonitor());
    // The spy counts over the whole test, so a repeated or spurious notice would break the next
    // exact count.
    QSignalSpy refresh(ctrl, &VurAgentCtrlMgr::devRefresh);
    QTRY_COMPARE_WITH_TIMEOUT(refresh.size(), 1, 5000);
    QCOMPARE(refresh.at(0).at(0).toBool(), true);
    QCOMPARE(connectDate(uuidB), today);
    QCOMPARE(ctrl->systemVolumeRoot(), mkb.systemRoot());
    QVERIFY(ctrl->currentDevice().bArrival);
    QCOMPARE(ctrl->currentDevice().nDevType, 2);
    // Polled, not checked once, because the line may be written after the signal has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("[DevMonitorThread][checkZartoMkBDev][Plug-in]"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("[VurAgentCtrlMgr][notityZartoDev][Plugin]"), 5000);
    QTRY_VERIFY(ctrl->devMonitor()->firstScanDone());

    // Pulled out: the table loses its two lines.
    mkb.unplug(table);
    QTRY_COMPARE_WITH_TIMEOUT(refresh.size(), 2, 5000);
    QCOMPARE(refresh.at(1).at(0).toBool(), false);
    // The controller keeps a current device record after the removal, but its bArrival flag must
    // now be false.
    QVERIFY(!ctrl->currentDevice().bArrival);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("[DevMonitorThread][checkZartoMkBDev][Device Plug-off]"), 5000);

    // A ZartoMkA appears on its port.
    MkASimulator sim;
    QVERIFY(sim.start());
    MkASimulator::Identity idA;
    idA.uuid = "ZA-E2E-0001";
    sim.setIdentity(idA);
    QFile f(ports);
    // The port list is rewritten from scratch; closing the file makes the new path visible to the
    // monitor.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sim.portPath().toLocal8Bit() + '\n');
    f.close();
    QTRY_COMPARE_WITH_TIMEOUT(refresh.size(), 3, 10000);
    QCOMPARE(refresh.at(2).at(0).toBool(), true);
    QCOMPARE(ctrl->currentDevice().nDevType, 1);
    QCOMPARE(connectDate(QStringLiteral("ZA-E2E-0001")), today);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("[DevMonitorThread][checkZartoMkADev] UUID:ZA-E2E-0001"), 5000);

    // Its port goes away.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    QTRY_COMPARE_WITH_TIMEOUT(refresh.size(), 4, 5000);
    QCOMPARE(refresh.at(3).at(0).toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("[DevMonitorThread][checkZartoMkADev][plug-off]"), 5000);

    // The controller goes before the variables are unset and before the temporary folders are
    // deleted, so its monitor never runs on without them.
    delete ctrl;
    qunsetenv(Volumes::kTableEnv);
    qunsetenv(SerialPortLookup::kPortsEnv);
}

QTEST_MAIN(tst_DeviceDetection)
#include "tst_devicedetection.moc"
