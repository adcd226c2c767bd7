/*
 * Runs the built agent as a separate process and follows it from outside, through its log and
 * settings.ini. Two text files named in the child's environment stand for the volumes and serial
 * ports; the test edits them to plug devices in and out. Because the processes share nothing but
 * files, each step changes a file and then polls until the agent's reaction appears.
 */
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "mkasimulator.h"
#include "mkbvolumes.h"
#include "testenv.h"

// The real program, given simulated devices through its two environment
// seams: a device that appears is recognised and its group gets the date.
class tst_AgentDevices : public QObject
{
    Q_OBJECT
private slots:
    void simulatedDevices();

private:
    static constexpr int kLimitMs = 60000;
    // Polls every 100 ms with qWait, which keeps this process's events running meanwhile. The last
    // call catches a condition that became true during the final pause.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (condition())
                return true;
            QTest::qWait(100);
        }
        return condition();
    }
};

void tst_AgentDevices::simulatedDevices()
{
    TestEnv env;
    const QString program = TestEnv::buildDir() + QStringLiteral("/ZartoAgent");
    // A build without the program skips the test instead of failing it.
    if (!QFile::exists(program))
        QSKIP("the program is not built");
    QTemporaryDir dir;
    const QString table = dir.path() + QStringLiteral("/volumes.tab");
    const QString ports = dir.path() + QStringLiteral("/ports.txt");
    // Creates both files empty, so the agent starts with no device present. The temporary objects
    // close them at once.
    QFile(table).open(QIODevice::WriteOnly);
    QFile(ports).open(QIODevice::WriteOnly);

    // The changes go into a copy handed to the child; the test's own environment stays as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), env.root() + QStringLiteral("/home"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("ZARTOAGENT_VOLUME_TABLE"), table);
    environment.insert(QStringLiteral("ZARTOAGENT_SERIAL_PORTS"), ports);
    const QString log = env.dataFolder() + QStringLiteral("/ZartoAgent.log");
    const QString settings = env.dataFolder() + QStringLiteral("/settings.ini");
    // Opens the log anew on each call to see what the agent has added. A log that does not exist
    // yet counts as a line not found.
    auto logHas = [&](const QByteArray &line) {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(line);
    };
    auto connectDate = [&](const QString &uuid) {
        QSettings ini(settings, QSettings::IniFormat);
        return ini.value(uuid + QStringLiteral("/connect")).toString();
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));

    QProcess agent;
    agent.setProcessEnvironment(environment);
    agent.start(program, {});
    QVERIFY(agent.waitForStarted());
    // Nothing is plugged in before the monitor reports that it runs, so the device appears during
    // operation.
    QVERIFY(waitFor([&] { return logHas("[DevMonitorThread][RUN]Current Thread"); }, kLimitMs));

    MkBVolumes mkb;
    mkb.build();
    mkb.plug(table);
    // Each step waits for what it looks for: the date is written before the
    // monitor logs its plug-in line. The limits only bound a failure.
    QVERIFY(waitFor([&] { return connectDate(MkBVolumes::Identity().uuid) == today; }, kLimitMs));
    QVERIFY(waitFor([&] { return logHas("[DevMonitorThread][checkZartoMkBDev][Plug-in]"); }, kLimitMs));
    QVERIFY(logHas("[VurAgentCtrlMgr][notityZartoDev][Plugin]"));
    mkb.unplug(table);
    QVERIFY(
        waitFor([&] { return logHas("[DevMonitorThread][checkZartoMkBDev][Device Plug-off]"); }, kLimitMs));

    MkASimulator sim;
    QVERIFY(sim.start());
    MkASimulator::Identity id;
    id.uuid = "ZA-PROGRAM-1";
    sim.setIdentity(id);
    QFile f(ports);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One port path per line; closing the file flushes it so that the other process can read it.
    f.write(sim.portPath().toLocal8Bit() + '\n');
    f.close();
    QVERIFY(waitFor([&] { return connectDate(QStringLiteral("ZA-PROGRAM-1")) == today; }, kLimitMs));
    QVERIFY(logHas("[DevMonitorThread][checkZartoMkADev] UUID:ZA-PROGRAM-1"));

    // Pulled out in the middle of nothing: the program carries on.
    sim.stop();
    // Truncating empties the port list, which is how the unit is unplugged for the agent.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    QVERIFY(waitFor([&] { return logHas("[DevMonitorThread][checkZartoMkADev][plug-off]"); }, kLimitMs));
    QCOMPARE(agent.state(), QProcess::Running);

    agent.terminate();
    QVERIFY(agent.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(tst_AgentDevices)
#include "tst_agentdevices.moc"
