/*
 * Runs the built ZartoAgent program as separate processes and checks from outside that a second
 * start leaves with exit code 0 and brings up the window of the first. While the first one runs,
 * its log file is the view into it, and waitForLog polls that file for known lines. The second
 * start has to wait until the log shows the first dialog built, and both get the same changed
 * environment.
 */
#include "testenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

// The real program: started twice, the second start hands over to the first.
class TestAgentProcess : public QObject
{
    Q_OBJECT
private slots:
    void secondStartHandsOver();

private:
    static bool waitForLog(const QString &path, const QByteArray &line, int timeoutMs);
};

bool TestAgentProcess::waitForLog(const QString &path, const QByteArray &line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Each round opens the file anew and searches it whole, so a log that does not exist yet just
    // means another round. The match is a substring anywhere, older lines included.
    while (timer.elapsed() < timeoutMs) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(line))
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestAgentProcess::secondStartHandsOver()
{
    TestEnv env;
    const QString program = TestEnv::buildDir() + QStringLiteral("/ZartoAgent");
    if (!QFile::exists(program))
        QSKIP("the program is not built");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), env.root() + QStringLiteral("/home"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    const QString log = env.dataFolder() + QStringLiteral("/ZartoAgent.log");

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    // Up once the welcome pause is over and the sign-in page is up.
    QVERIFY(waitForLog(log, "[VurAgentMainDialog][VurAgentMainDialog][End]", 15000));

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardError(), QByteArray("ZartoAgent already running.\n"));
    QVERIFY(waitForLog(log, "[SingleApplication][activateMainWindow] window shown", 5000));
    // The handover must leave the first instance alive.
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestAgentProcess)
#include "tst_agentprocess.moc"
