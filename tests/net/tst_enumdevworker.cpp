/*
 * Tests the device list worker at two levels: its parser on literal texts, and the whole thread
 * against a fake SOAP service. A threaded test puts the service address into the settings, creates
 * the temp folder, sets the request and starts the worker, then waits for its status signal. The
 * outcome is read from the reply file, since the signal carries only a status and a text. Two
 * tests delete workers at different stages and check that no status follows, and the last one
 * searches the log for the session id.
 */
#include "net/enumdevworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "testenv.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Flattens a list into one string so that a whole result fits in a test row. Five fields give four
// bars, so a device with only the UUID B2 becomes "B2||||", and an empty list becomes an empty
// string. Values containing a bar or a semicolon would make the text ambiguous.
QString describe(const QList<Worker::DEVINFO> &devices)
{
    QStringList out;
    for (const Worker::DEVINFO &d : devices)
        out << QStringList{d.sUUID, d.sSkuId, d.sHwType, d.sHwName, d.sAddDate}.join('|');
    return out.join(';');
}

} // namespace

class TestEnumDevWorker : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy stores signal arguments as QVariant, so the enum type must be known to the
    // meta-object system before a spy records emitStatus.
    void initTestCase() { qRegisterMetaType<ACTION_STATUS>(); }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("devices"); // UUID|SKUID|Model|HardwareName|AddDate;...

        // Members absent from an entry become empty fields; they do not reject the entry.
        QTest::newRow("two") << "[{\"UUID\":\"A1\",\"SKUID\":\"7\"},{\"UUID\":\"B2\"}]" << true
                             << "A1|7|||;B2||||";
        QTest::newRow("all fields") << "[{\"UUID\":\"A1\",\"SKUID\":\"1\",\"Model\":\"M3\",\"HardwareName\":"
                                       "\"Zarto 50\",\"AddDate\":\"2026/03/04\"}]"
                                    << true << "A1|1|M3|Zarto 50|2026/03/04";
        // An empty array is a valid answer. It yields the same empty list as a refusal, and only
        // the ok flag tells them apart.
        QTest::newRow("no devices") << "[]" << true << "";
        QTest::newRow("refusal") << "ERROR:E0001" << false << "";
        QTest::newRow("empty") << "" << false << "";
        // The first entry is complete, yet the broken second one rejects the whole text, so no
        // partial list is returned.
        QTest::newRow("truncated") << "[{\"UUID\":\"A1\"},{\"UUI" << false << "";
        QTest::newRow("object, not list") << "{\"UUID\":\"A1\"}" << false << "";
        // Duplicates are kept as they come; the parser does not merge entries by UUID.
        QTest::newRow("same uuid twice")
            << "[{\"UUID\":\"A1\"},{\"UUID\":\"A1\"}]" << true << "A1||||;A1||||";
        QTest::newRow("extra members")
            << "[{\"UUID\":\"A1\",\"Serial\":\"X9\",\"AddDate\":\"d\"}]" << true << "A1||||d";
        QTest::newRow("missing AddDate") << "[{\"UUID\":\"A1\",\"HardwareName\":\"H\"}]" << true << "A1|||H|";
        QTest::newRow("white space between entries")
            << "[ {\"UUID\":\"A1\"} ,\n {\"UUID\":\"B2\"} ]" << true << "A1||||;B2||||";
        // Braces inside strings are plain text, so entries cannot be found by cutting the text at
        // braces.
        QTest::newRow("brace in a value")
            << "[{\"UUID\":\"A{1}\",\"HardwareName\":\"x{y\"}]" << true << "A{1}|||x{y|";
        // A numeric SKUID is turned into text: 7 gives "7", just like the quoted form.
        QTest::newRow("number sku") << "[{\"UUID\":\"A1\",\"SKUID\":7}]" << true << "A1|7|||";
        // Array elements of other types are skipped without failing the parse, so only A1 remains
        // of the five.
        QTest::newRow("entries that are not objects")
            << "[1,\"x\",null,{\"UUID\":\"A1\"},[]]" << true << "A1||||";
        // A refusal cannot be detected by searching the whole text for ERROR, because a device
        // name may contain that word.
        QTest::newRow("ERROR inside a value")
            << "[{\"UUID\":\"A1\",\"HardwareName\":\"ERROR\"}]" << true << "A1|||ERROR|";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, devices);
        // Starts at the opposite of the expected value, so a parser that never sets the flag fails
        // the row. With ok true, parsed begins as false and has to be changed.
        bool parsed = !ok;
        QCOMPARE(describe(EnumDevWorker::parseDeviceList(text, &parsed)), devices);
        QCOMPARE(parsed, ok);
    }

    // The worker against the fake service: the request on the wire, status 40
    // (41 when the exchange failed), and the reply file that the controller reads.
    void fetch_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("devices");
        QTest::addColumn<int>("status");
        // The second device has a model, M, that differs from its hardware name, so swapping the
        // two fields would show here.
        QTest::newRow("list") << ""
                              << "A1|1|Zarto 30|Zarto 30|2026/01/02;B2|2|M|Zarto 50|2026/02/03" << 40;
        QTest::newRow("http 500") << "500"
                                  << "" << 41;
        // Status 40 means that the exchange completed, not that the service accepted the request;
        // the refusal shows only as an empty list.
        QTest::newRow("refused session") << "badsession"
                                         << "" << 40;
        QTest::newRow("bad xml") << "badxml"
                                 << "" << 40;
    }
    void fetch()
    {
        QFETCH(QString, fault);
        QFETCH(QString, devices);
        QFETCH(int, status);
        TestEnv env;
        IniSettings::createUserFileFromDefaults();
        QDir().mkpath(Folders::tempFolder());
        FakeService service;
        FakeAccountModel model;
        model.install(service);
        model.addAccount("rider@vur.example", "pw");
        model.addDevice("rider@vur.example", {"A1", "1", "Zarto 30", "Zarto 30", "2026/01/02"});
        model.addDevice("rider@vur.example", {"B2", "2", "M", "Zarto 50", "2026/02/03"});
        // Logs in by calling the model directly, so the login does not appear among the service's
        // requests, which are counted below.
        const QString session = model.handle("login", {{"CustomerEMail", "rider@vur.example", "xsd:string"},
                                                       {"Password", "pw", "xsd:string"}});
        IniSettings().setValue("URL", "WebApi", service.soapUrl());
        if (fault == "500")
            service.setFault(FakeService::kSoapPath, FakeFault::httpStatus(500));
        else if (fault == "badxml")
            service.setFault(FakeService::kSoapPath, FakeFault::badXml());
        // An old reply file must not survive a failed exchange.
        env.writeDataFile("temp/enumdev.xml",
                          FakeService::soapResponse("getDeviceList", "[{\"UUID\":\"OLD\"}]"));

        // Declared after the environment and the service, so it is destroyed before them. That
        // matters because its thread is still running when the test ends.
        EnumDevWorker worker;
        QCOMPARE(worker.serviceAddress(), service.soapUrl());
        QCOMPARE(worker.replyFilePath(), env.dataFolder() + "/temp/enumdev.xml");
        // The request is set before start(), so the thread has it from the beginning. The id
        // "nope" was not issued by the login above.
        worker.setRequest(QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\"}")
                              .arg(fault == "badsession" ? QString("nope") : session));
        QSignalSpy spy(&worker, &EnumDevWorker::emitStatus);
        worker.start();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ACTION_STATUS>(), status);
        QCOMPARE(spy.at(0).at(1).toString(), QString());
        // In the failure rows the expected list is empty, so finding the device OLD here would
        // mean that the earlier reply was still being read.
        QCOMPARE(describe(EnumDevWorker::readDeviceListFile(worker.replyFilePath())), devices);

        const QList<FakeService::Request> requests = service.requests();
        // Holds for the failure rows too: one start sends one request, with no retry after an
        // error.
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().gzipOk);
        QCOMPARE(requests.first().soapOperation, QString("getDeviceList"));
        QCOMPARE(requests.first().soapParams.size(), 2);
        QCOMPARE(requests.first().soapParams.at(0).name, QString("SessionID"));
        // Parameters are checked by position, so their order is part of the contract. The "user"
        // member of the JSON request arrives under this name.
        QCOMPARE(requests.first().soapParams.at(1).name, QString("CustomerEMail"));
        QCOMPARE(requests.first().soapParams.at(1).value, QString("rider@vur.example"));
        QCOMPARE(requests.first().soapParams.at(1).type, QString("xsd:string"));
        QVERIFY(worker.isRunning()); // waits in its event loop until deleted
    }

    // Deleting a worker whose exchange never ends quits its loop and joins it,
    // and no status comes afterwards.
    void deleteWhilePending()
    {
        TestEnv env;
        IniSettings::createUserFileFromDefaults();
        QDir().mkpath(Folders::tempFolder());
        FakeService service;
        service.setFault(FakeService::kSoapPath, FakeFault::stall());
        IniSettings().setValue("URL", "WebApi", service.soapUrl());
        auto *worker = new EnumDevWorker;
        QSignalSpy spy(worker, &EnumDevWorker::emitStatus);
        worker->setRequest("{\"session\":\"S\",\"user\":\"u\"}");
        worker->start();
        // Ensures that the delete below hits an exchange in progress and not a thread that is
        // still starting.
        QVERIFY(service.waitForRequests(1));
        QElapsedTimer timer;
        timer.start();
        delete worker;
        // The stalled reply never comes, so a destructor that waited for it would hang. The limit
        // is generous because only the order of magnitude matters.
        QVERIFY(timer.elapsed() < 5000);
        // Lets the event loop deliver a status that might still be queued before the count is
        // checked.
        QTest::qWait(100);
        QCOMPARE(spy.count(), 0);
    }

    // A worker deleted before its thread ever ran, and one deleted right after start.
    void deleteEarly()
    {
        TestEnv env;
        IniSettings::createUserFileFromDefaults();
        QDir().mkpath(Folders::tempFolder());
        // No fake service runs in this test; the loopback address keeps the attempt on this
        // machine.
        IniSettings().setValue("URL", "WebApi", "http://127.0.0.1:9/none");
        auto *idle = new EnumDevWorker;
        QSignalSpy idleStatus(idle, &EnumDevWorker::emitStatus);
        // Destroying a worker that was never started must work as well, with no running thread to
        // quit or join.
        delete idle;
        auto *started = new EnumDevWorker;
        QSignalSpy status(started, &EnumDevWorker::emitStatus);
        // The spies outlive the worker. Its destruction drops the connections, but the signals
        // already recorded can still be counted.
        QSignalSpy ended(started, &QThread::finished);
        started->start();
        QElapsedTimer timer;
        timer.start();
        delete started;
        // Gone without waiting for the exchange (a hang guard, far above any
        // refused connection), with the thread ended and no result after it.
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(ended.count(), 1);
        QTest::qWait(200);
        QCOMPARE(status.count(), 0);
        QCOMPARE(idleStatus.count(), 0);
        // Neither worker may leave a reply file behind, as a later read would take it for a real
        // answer.
        QVERIFY(!QFile::exists(EnumDevWorker::defaultReplyFilePath()));
    }

    void logHoldsNoSession()
    {
        TestEnv env;
        IniSettings::createUserFileFromDefaults();
        QDir().mkpath(Folders::tempFolder());
        FakeService service;
        FakeAccountModel model;
        model.install(service);
        model.addAccount("rider@vur.example", "pw");
        const QString session = model.handle("login", {{"CustomerEMail", "rider@vur.example", "xsd:string"},
                                                       {"Password", "pw", "xsd:string"}});
        IniSettings().setValue("URL", "WebApi", service.soapUrl());
        EnumDevWorker worker;
        QSignalSpy spy(&worker, &EnumDevWorker::emitStatus);
        worker.setRequest(QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\"}").arg(session));
        worker.start();
        QTRY_COMPARE(spy.count(), 1);
        QFile log(Logger::instance().filePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        // Proves that the worker did write to this log. Without it, the check for the session id
        // would also pass on an empty file.
        QVERIFY(text.contains("[EnumDevWorker][doEnumDevList][Entry]"));
        QVERIFY(!text.contains(session.toUtf8()));
    }
};

// The worker needs an event loop, threads and network but no windows, so a core application
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestEnumDevWorker)
#include "tst_enumdevworker.moc"
