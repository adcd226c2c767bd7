/*
 * Runs the fake service as a separate process and drives the account worker against it. The first
 * test gives the process an accounts file, learns the SOAP address from its output, stores it in
 * the settings and follows one user from login to the removal of a device. The outcomes are read
 * from the worker's status signal, in the order of the calls. The second test checks that an
 * unusable accounts file ends the process with an error.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "net/generalworker.h"
#include "testenv.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// The standalone fake service with an accounts file answers the account worker.
class TestGeneralWorkerStandalone : public QObject
{
    Q_OBJECT
private:
    static QString program() { return TestEnv::buildDir() + "/zarto-fake-service"; }

private slots:
    // The spies keep signal arguments as QVariants, so the status type is registered before the
    // first spy is made.
    void initTestCase() { qRegisterMetaType<ACTION_STATUS>(); }

    void accountsFile()
    {
        TestEnv env;
        IniSettings::createUserFileFromDefaults();
        QDir().mkpath(Folders::tempFolder());
        // The rider has settings and one device, D1, which the requests below refer to. The second
        // account differs in being unverified, which its login has to show.
        const QString accounts = env.writeDataFile(
            "accounts.json", "{\"accounts\":[{\"user\":\"rider@vur.example\",\"password\":\"secret\","
                             "\"settings\":{\"syncType\":\"manual_sync\",\"komootLinked\":true},"
                             "\"devices\":[{\"UUID\":\"D1\",\"SKUID\":\"1\",\"HardwareName\":\"Zarto 30\"}]},"
                             "{\"user\":\"new@vur.example\",\"password\":\"x\",\"verified\":false}]}");
        QProcess fake;
        fake.start(program(), {"--accounts", accounts, "--root", env.root()});
        QVERIFY2(fake.waitForStarted(), qPrintable(fake.errorString()));
        QString soapUrl;
        QRegularExpression endpoint("SOAP endpoint: (\\S+)");
        // Peeking leaves the output in the buffer, so text that arrives in pieces is matched again
        // from its start. Fifty waits of 100 ms bound the loop at about 5 seconds.
        for (int i = 0; i < 50 && soapUrl.isEmpty(); ++i) {
            fake.waitForReadyRead(100);
            const QRegularExpressionMatch m = endpoint.match(QString::fromUtf8(fake.peek(4096)));
            if (m.hasMatch())
                soapUrl = m.captured(1);
        }
        QVERIFY(!soapUrl.isEmpty());
        IniSettings().setValue("URL", "WebApi", soapUrl);

        GeneralWorker worker(nullptr);
        QSignalSpy spy(&worker, &GeneralWorker::emitStatus);
        worker.slotLogin("{\"user\":\"new@vur.example\",\"password\":\"x\"}");
        worker.slotLogin("{\"user\":\"rider@vur.example\",\"password\":\"secret\"}");
        // The answers come in through the event loop, which this macro keeps running. The indexes
        // below follow call order: the unverified login first, then the rider's.
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).value<ACTION_STATUS>(), 3);
        QCOMPARE(spy.at(1).at(0).value<ACTION_STATUS>(), 1);
        const QString session = spy.at(1).at(1).toString();
        const QString request =
            QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\",\"uuid\":\"D1\"}")
                .arg(session);
        // The same check is sent before and after the device is removed, so its status must change
        // from 11 to 14.
        worker.slotCheckRegDev(request);
        worker.slotGetCustomSetting(request);
        worker.slotDeRegDev(request);
        worker.slotCheckRegDev(request);
        QTRY_COMPARE(spy.count(), 6);
        QCOMPARE(spy.at(2).at(0).value<ACTION_STATUS>(), 11);
        QCOMPARE(spy.at(3).at(0).value<ACTION_STATUS>(), 36);
        // The file's "manual_sync" comes back as sync "false", and its boolean true as the string
        // "true".
        QVERIFY(spy.at(3).at(1).toString().contains("\"sync\":\"false\""));
        QVERIFY(spy.at(3).at(1).toString().contains("\"komootLinked\":\"true\""));
        QCOMPARE(spy.at(4).at(0).value<ACTION_STATUS>(), 26);
        QCOMPARE(spy.at(5).at(0).value<ACTION_STATUS>(), 14);

        fake.kill();
        fake.waitForFinished();
    }

    void badAccountsFile()
    {
        TestEnv env;
        const QString accounts = env.writeDataFile("accounts.json", "{\"accounts\":[{\"password\":\"x\"}]}");
        QProcess fake;
        fake.start(program(), {"--accounts", accounts});
        // The only account has no user. A process that went on serving would fail here after 10
        // seconds.
        QVERIFY(fake.waitForFinished(10000));
        QCOMPARE(fake.exitCode(), 2);
        QVERIFY(fake.readAllStandardError().contains("cannot load the accounts"));
    }
};

QTEST_GUILESS_MAIN(TestGeneralWorkerStandalone)
#include "tst_generalworkerstandalone.moc"
