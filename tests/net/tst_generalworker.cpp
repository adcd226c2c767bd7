/*
 * Drives GeneralWorker against a fake HTTP service in the same process and checks both ends of an
 * exchange: the SOAP request that arrives and the status and text that come back. A typical test
 * builds a Fixture, gives the service a reply handler, a fault or accounts, invokes a slot by name
 * with a JSON string, and runs the event loop until the expected number of emitStatus signals is
 * recorded. Table-driven tests key their rows by SOAP operation name, which slotOf turns into the
 * slot to call. The settings file links the two sides: the fixture writes the service address
 * there before it creates the worker.
 */
#include "net/generalworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "testenv.h"

#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {

using Params = QList<QPair<QString, QString>>;

// One test's world: a private home, the fake service with its account model,
// the settings pointed at it, and one worker with a spy on its statuses.
struct Fixture
{
    // Members are built in this order and destroyed in reverse: the environment exists before the
    // service and worker and outlives them, and the spy goes before the worker it watches.
    TestEnv env;
    FakeService service;
    FakeAccountModel model;
    std::unique_ptr<GeneralWorker> worker;
    std::unique_ptr<QSignalSpy> spy;

    // An empty address means the fixture's own service. failures() passes another one to aim the
    // worker at a port where nothing answers.
    explicit Fixture(const QString &address = QString())
    {
        IniSettings::createUserFileFromDefaults();
        QDir().mkpath(Folders::tempFolder());
        IniSettings().setValue("URL", "WebApi", address.isEmpty() ? service.soapUrl() : address);
        // The model is installed first, so a test that calls setSoapHandler afterwards gets its
        // own replies instead of the model's.
        model.install(service);
        worker = std::make_unique<GeneralWorker>(nullptr);
        // Attached before a slot can be invoked, so index 0 is the worker's first status.
        spy = std::make_unique<QSignalSpy>(worker.get(), &GeneralWorker::emitStatus);
    }

    // The slot is looked up by name at run time, which lets the tables hold slot names as text.
    // The direct connection runs it before this returns, but the reply needs the event loop, so
    // the caller must follow with waitStatuses. A name that matches no slot shows up only as a
    // status that does not arrive.
    void call(const QString &slot, const QString &request)
    {
        QMetaObject::invokeMethod(worker.get(), slot.toLatin1().constData(), Qt::DirectConnection,
                                  Q_ARG(QString, request));
    }

    // Waits for exactly `count` statuses (and a moment more, to catch a second one).
    bool waitStatuses(int count)
    {
        // The count is the total since the spy was last cleared, not the number still to come.
        // qWait runs the event loop, without which neither the worker's network code nor the
        // service in this thread would make progress. After ten seconds the loop gives up and the
        // final comparison returns false.
        QElapsedTimer timer;
        timer.start();
        while (spy->count() < count && timer.elapsed() < 10000)
            QTest::qWait(10);
        QTest::qWait(50);
        return spy->count() == count;
    }

    // The first signal argument is the enum and the second the text. The enum is returned as int
    // so that tables and lists can hold plain numbers.
    int status(int i) const { return spy->at(i).at(0).value<ACTION_STATUS>(); }
    QString text(int i) const { return spy->at(i).at(1).toString(); }

    // Signs in and returns the session, or an empty string when the status is not 1 or does not
    // come.
    QString login(const QString &user, const QString &password)
    {
        // Both values are substituted in one pass, so a percent sign in the user cannot disturb
        // the password. They are pasted into the JSON unescaped and must therefore contain no
        // quotes or backslashes.
        call("slotLogin", QStringLiteral("{\"user\":\"%1\",\"password\":\"%2\"}").arg(user, password));
        // The target is worked out after the call, which relies on the status arriving later
        // through the event loop and not from within the slot. With two statuses already recorded
        // it waits for the third, and the result is read at index 2.
        if (!waitStatuses(spy->count() + 1))
            return QString();
        return status(spy->count() - 1) == 1 ? text(spy->count() - 1) : QString();
    }
};

// Maps the operation name seen on the wire to the worker's slot. An unlisted name gives an empty
// string, so a new operation needs an entry here before a table can use it.
QString slotOf(const QString &operation)
{
    static const QMap<QString, QString> names = {
        {"login", "slotLogin"},
        {"checkDeviceReg", "slotCheckRegDev"},
        {"registerDevice", "slotRegDev"},
        {"deregisterDevice", "slotDeRegDev"},
        {"setCustomerSetting", "slotSetCustomSetting"},
        {"getCustomerSetting", "slotGetCustomSetting"},
    };
    return names.value(operation);
}

// Holds the fields of all six operations at once, so the wire rows that use it also show that a
// slot sends only its own parameters. The two flags are strings here; a separate row covers real
// JSON booleans.
const char *const kRequest =
    "{\"user\":\"rider@vur.example\",\"password\":\"pw\",\"session\":\"S1\","
    "\"uuid\":\"U1\",\"hwname\":\"Zarto 30\",\"sku\":\"1\",\"kept\":\"true\",\"sync\":\"false\"}";

} // namespace

// The class keeps no state of its own. A test function builds a Fixture, or a bare TestEnv in
// address(), for each run, so one data row cannot see the requests, accounts or settings of
// another.
class TestGeneralWorker : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other functions. The type has to be registered before a
    // QSignalSpy can record it as a signal argument.
    void initTestCase() { qRegisterMetaType<ACTION_STATUS>(); }

    // Each operation's request on the wire: operation, parameters in order, types, gzip.
    void wire_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("params"); // name=value, in order

        // The last two parameters have no counterpart in the request: the worker adds them itself.
        QTest::newRow("login") << "login" << kRequest
                               << QStringList{"CustomerEMail=rider@vur.example", "Password=pw",
                                              "clientVersion=1.0.0", "clientType=ZartoAgent"};
        QTest::newRow("check") << "checkDeviceReg" << kRequest
                               << QStringList{"SessionID=S1", "CustomerEMail=rider@vur.example", "UUID=U1"};
        QTest::newRow("register") << "registerDevice" << kRequest
                                  << QStringList{"SessionID=S1", "CustomerEMail=rider@vur.example", "UUID=U1",
                                                 "HardwareName=Zarto 30", "SkuID=1"};
        QTest::newRow("deregister") << "deregisterDevice" << kRequest
                                    << QStringList{"SessionID=S1", "CustomerEMail=rider@vur.example",
                                                   "UUID=U1"};
        QTest::newRow("get settings") << "getCustomerSetting" << kRequest
                                      << QStringList{"SessionID=S1", "CustomerEMail=rider@vur.example"};
        // The string flags are translated: kept "true" becomes dont_delete_after_upload and sync
        // "false" becomes manual_sync. Both travel as one JSON text inside a single parameter.
        QTest::newRow("set kept, manual") << "setCustomerSetting" << kRequest
                                          << QStringList{"SessionID=S1", "CustomerEMail=rider@vur.example",
                                                         "SettingJSONString={\"afterUpload\":\"dont_delete_"
                                                         "after_upload\",\"syncType\":\"manual_sync\"}"};
        // Real booleans must work like the strings: kept false gives delete_after_upload and sync
        // true gives auto_sync.
        QTest::newRow("set json bools, delete, auto")
            << "setCustomerSetting"
            << "{\"session\":\"S1\",\"user\":\"u\",\"kept\":false,\"sync\":true}"
            << QStringList{
                   "SessionID=S1", "CustomerEMail=u",
                   "SettingJSONString={\"afterUpload\":\"delete_after_upload\",\"syncType\":\"auto_sync\"}"};
        // An absent flag counts as false, which means delete after upload and manual sync. The
        // absent user is still sent, as an empty value.
        QTest::newRow("set missing keys") << "setCustomerSetting"
                                          << "{\"session\":\"S1\"}"
                                          << QStringList{"SessionID=S1", "CustomerEMail=",
                                                         "SettingJSONString={\"afterUpload\":\"delete_after_"
                                                         "upload\",\"syncType\":\"manual_sync\"}"};
        // Absent keys must not shorten the parameter list; each parameter goes out with an empty
        // value.
        QTest::newRow("missing keys empty")
            << "registerDevice"
            << "{}" << QStringList{"SessionID=", "CustomerEMail=", "UUID=", "HardwareName=", "SkuID="};
        // A request that does not parse is treated like an empty object and still posted, so the
        // caller gets a status for it too.
        QTest::newRow("not json") << "checkDeviceReg"
                                  << "garbage" << QStringList{"SessionID=", "CustomerEMail=", "UUID="};
        // The expected values are the ones the service reads back after decoding, so this row
        // passes only if the worker escapes the XML characters exactly once. The JSON escape
        // before the quote is also gone by then.
        QTest::newRow("escaped values") << "login"
                                        << "{\"user\":\"a&b<c>@x.example\",\"password\":\"p<&>\\\"w\"}"
                                        << QStringList{"CustomerEMail=a&b<c>@x.example", "Password=p<&>\"w",
                                                       "clientVersion=1.0.0", "clientType=ZartoAgent"};
    }
    void wire()
    {
        QFETCH(QString, operation);
        QFETCH(QString, request);
        QFETCH(QStringList, params);
        Fixture f;
        // The reply only serves to end the exchange; the test looks at what was sent.
        f.service.setSoapHandler(
            [](const QString &, const QList<FakeService::Param> &) { return QString("x"); });
        f.call(slotOf(operation), request);
        QVERIFY(f.waitStatuses(1));
        // Kept in a local list because r refers to an element inside it.
        const QList<FakeService::Request> requests = f.service.requests();
        QCOMPARE(requests.size(), 1);
        const FakeService::Request &r = requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QString(FakeService::kSoapPath));
        QVERIFY2(r.soapError.isEmpty(), qPrintable(r.soapError));
        QVERIFY(r.gzipOk);
        QCOMPARE(r.soapOperation, operation);
        // The names and values are collected and compared as a whole list, so a missing, extra or
        // reordered parameter fails.
        QStringList got;
        for (const FakeService::Param &p : r.soapParams) {
            got << p.name + "=" + p.value;
            QCOMPARE(p.type, QString("xsd:string"));
        }
        QCOMPARE(got, params);
        // Namespace processing is off, so tag names keep their prefix and can be looked up
        // literally, as in "soapenv:Body". This also pins the prefix the worker writes.
        QDomDocument doc;
        QVERIFY(doc.setContent(r.body, false));
        QCOMPARE(doc.documentElement().tagName(), QString("soapenv:Envelope"));
        QVERIFY(!doc.documentElement().firstChildElement("soapenv:Header").isNull());
        // The operation element carries no prefix. If it or the body were absent, the lookup would
        // give a null element with an empty attribute, and the comparison would fail.
        const QDomElement op =
            doc.documentElement().firstChildElement("soapenv:Body").firstChildElement(operation);
        QCOMPARE(op.attribute("soapenv:encodingStyle"), QString("http://schemas.xmlsoap.org/soap/encoding/"));
    }

    // The status of each reply text, per operation.
    void replies_data()
    {
        // Statuses are given as plain numbers, so renumbering ACTION_STATUS fails here as well.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");

        // A reply that is neither empty nor an error is taken as the session itself and passed on
        // as the status text.
        QTest::newRow("login session") << "login"
                                       << "6f1c0a9e77" << 1 << "6f1c0a9e77";
        QTest::newRow("login E0007") << "login"
                                     << "ERROR:E0007" << 2 << "";
        QTest::newRow("login E0013") << "login"
                                     << "ERROR:E0013" << 3 << "";
        QTest::newRow("login E0020") << "login"
                                     << "ERROR:E0020" << 8 << "";
        // Only E0013 and E0020 have statuses of their own; an unlisted code ends as 2, like E0007.
        // Without that rule the error text could pass for a session.
        QTest::newRow("login other error is no session") << "login"
                                                         << "ERROR:E0099" << 2 << "";
        // An empty reply is no session either and must not count as a sign-in.
        QTest::newRow("login empty") << "login"
                                     << "" << 2 << "";
        // As accountFlow shows, 14 means the device is not registered, 11 that it belongs to the
        // signed-in account, and 12 that another account owns it.
        QTest::newRow("check S0004") << "checkDeviceReg"
                                     << "SUCCESS:S0004" << 14 << "true";
        QTest::newRow("check E0008") << "checkDeviceReg"
                                     << "ERROR:E0008" << 12 << "true";
        QTest::newRow("check registered") << "checkDeviceReg"
                                          << "SUCCESS:S0003" << 11 << "SUCCESS:S0003";
        QTest::newRow("check empty") << "checkDeviceReg"
                                     << "" << 11 << "";
        // The refusal's code goes with it: the pages tell a refused session
        // from a reply that could not be read.
        QTest::newRow("check other error is no registration") << "checkDeviceReg"
                                                              << "ERROR:E0001" << 13 << "ERROR:E0001";
        QTest::newRow("register done") << "registerDevice"
                                       << "SUCCESS:S0001" << 21 << "SUCCESS:S0001";
        // A device owned by someone else gives 12 here too, the same status and text as from
        // checkDeviceReg.
        QTest::newRow("register E0008") << "registerDevice"
                                        << "ERROR:E0008" << 12 << "true";
        // Unlike the check, a failed registration does not pass the error code on; its text is
        // empty.
        QTest::newRow("register other error fails") << "registerDevice"
                                                    << "ERROR:E0009" << 22 << "";
        // Only S0005 counts as done. The row with S0000 shows that another success code still
        // gives 27. The text "true" goes with the failure, not with the success.
        QTest::newRow("deregister S0005") << "deregisterDevice"
                                          << "SUCCESS:S0005" << 26 << "";
        QTest::newRow("deregister error") << "deregisterDevice"
                                          << "ERROR:E0010" << 27 << "true";
        QTest::newRow("deregister other success") << "deregisterDevice"
                                                  << "SUCCESS:S0000" << 27 << "true";
        QTest::newRow("set saved") << "setCustomerSetting"
                                   << "SUCCESS:S0000" << 31 << "";
        QTest::newRow("set refused") << "setCustomerSetting"
                                     << "ERROR:E0011" << 33 << "";
        // The reply is rewritten into the worker's own JSON. The one afterUpload value sets two
        // opposite fields, here kept "true" and delafter "false", and manual_sync gives sync
        // "false". JSON booleans become strings, and link flags absent from the reply come out as
        // "false". The text is compared exactly, so key order matters.
        QTest::newRow("get settings")
            << "getCustomerSetting"
            << "{\"afterUpload\":\"dont_delete_after_upload\",\"syncType\":\"manual_sync\",\"stravaLinked\":"
               "true}"
            << 36
            << "{\"kept\":\"true\",\"sync\":\"false\",\"StravaLinked\":\"true\",\"delafter\":\"false\","
               "\"komootLinked\":\"false\",\"routeyouLinked\":\"false\",\"stravarouteLinked\":\"false\"}";
        // The opposite case: delete_after_upload turns kept to "false" and delafter to "true".
        // stravarouteLinked comes from the nested object, while StravaLinked stays "false" because
        // the top-level stravaLinked key is absent.
        QTest::newRow("get settings all")
            << "getCustomerSetting"
            << "{\"afterUpload\":\"delete_after_upload\",\"syncType\":\"auto_sync\",\"komootLinked\":true,"
               "\"routeyouLinked\":true,\"strava\":{\"starred_segment\":true,\"route_auto_download\":true}}"
            << 36
            << "{\"kept\":\"false\",\"sync\":\"true\",\"StravaLinked\":\"false\",\"delafter\":\"true\","
               "\"komootLinked\":\"true\",\"routeyouLinked\":\"true\",\"stravarouteLinked\":\"true\"}";
        QTest::newRow("get refused") << "getCustomerSetting"
                                     << "ERROR:E0001" << 37 << "";
    }
    // The service gives the same fixed reply whatever is asked, and the full request serves each
    // row, so the outcome depends only on the operation and the reply text.
    void replies()
    {
        QFETCH(QString, operation);
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(QString, text);
        Fixture f;
        f.service.setSoapHandler(
            [reply](const QString &, const QList<FakeService::Param> &) { return reply; });
        f.call(slotOf(operation), kRequest);
        QVERIFY(f.waitStatuses(1));
        QCOMPARE(f.status(0), status);
        QCOMPARE(f.text(0), text);
    }

    // Failed exchanges: no reply file is the internet error; a reply that was
    // received but cannot be read is the operation's read failure.
    void failures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");

        // Each entry holds the operation, the status when no reply was obtained, the status when
        // the reply is unreadable, and the text for the second case. For login, a dropped
        // connection gives 4 and broken XML gives 2; setCustomerSetting uses 33 for both.
        const QList<std::tuple<QString, int, int, QString>> ops = {
            {"login", 4, 2, ""},
            {"checkDeviceReg", 15, 13, ""},
            {"registerDevice", 23, 22, ""},
            {"deregisterDevice", 28, 27, "true"},
            {"setCustomerSetting", 33, 33, ""},
            {"getCustomerSetting", 76, 37, ""},
        };
        // Six faults for each of the six operations make 36 rows. The first three count as
        // unreached and carry an empty text; the last three deliver a reply that cannot be used.
        for (const auto &[op, unreached, unreadable, unreadableText] : ops) {
            const QByteArray o = op.toLatin1();
            // An HTTP 500 belongs with the unreached cases even though the server answered,
            // because no reply is kept from it.
            QTest::addRow("%s: http 500", o.constData()) << op << "500" << unreached << "";
            QTest::addRow("%s: dropped", o.constData()) << op << "drop" << unreached << "";
            QTest::addRow("%s: no server", o.constData()) << op << "noserver" << unreached << "";
            QTest::addRow("%s: bad xml", o.constData()) << op << "badxml" << unreadable << unreadableText;
            QTest::addRow("%s: truncated xml", o.constData())
                << op << "truncated" << unreadable << unreadableText;
            QTest::addRow("%s: soap fault 200", o.constData())
                << op << "fault200" << unreadable << unreadableText;
        }
    }
    void failures()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, text);
        QString address;
        // The port stays taken until the fixture's own service listens, so
        // that service can never be given the port that must not answer.
        QTcpServer probe;
        // Listening without a port number lets the system pick a free one, which is then written
        // into the worker's address.
        if (fault == "noserver") {
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            address =
                QStringLiteral("http://127.0.0.1:%1%2").arg(probe.serverPort()).arg(FakeService::kSoapPath);
        }
        Fixture f(address);
        // From here nothing listens on that port, so the connection attempt fails. Left open, the
        // probe would take the connection and not answer it.
        probe.close();
        // A reply file left by an earlier exchange must not be taken for this one.
        f.env.writeDataFile("temp/genwork.xml", FakeService::soapResponse(operation, "SUCCESS:S0005"));
        // For setCustomerSetting this reply means 31, not the 33 its rows expect, so a fault that
        // failed to take effect would show. The leftover file works the same way: its S0005 would
        // give 26 for deregisterDevice.
        f.service.setSoapHandler(
            [](const QString &, const QList<FakeService::Param> &) { return QString("SUCCESS:S0000"); });
        const QString path = FakeService::kSoapPath;
        // "noserver" matches no branch, since the address passed to the fixture already does the
        // work.
        if (fault == "500")
            f.service.setFault(path, FakeFault::httpStatus(500));
        else if (fault == "fault500")
            f.service.setSoapHandler(
                [](const QString &, const QList<FakeService::Param> &) { return QString(); });
        else if (fault == "drop")
            f.service.setFault(path, FakeFault::drop());
        else if (fault == "badxml")
            f.service.setFault(path, FakeFault::badXml());
        else if (fault == "truncated")
            f.service.setFault(path, FakeFault::truncatedXml());
        else if (fault == "fault200")
            f.service.setHandler(path, [](const FakeService::Request &) {
                // Only the body is replaced. The fault text arrives as a reply that was received,
                // so it must end in the unreadable status and not in the internet error.
                FakeService::Response r;
                r.body = FakeService::soapFault("refused");
                return r;
            });
        f.call(slotOf(operation), kRequest);
        QVERIFY(f.waitStatuses(1));
        QCOMPARE(f.status(0), status);
        QCOMPARE(f.text(0), text);
    }

    // Requests that overlap are posted one after the other and answered in order.
    void overlapping()
    {
        Fixture f;
        f.service.setSoapHandler([](const QString &op, const QList<FakeService::Param> &) {
            if (op == "login")
                return QString("SESSION-1");
            if (op == "checkDeviceReg")
                return QString("SUCCESS:S0004");
            if (op == "deregisterDevice")
                return QString("SUCCESS:S0005");
            return QString("{\"syncType\":\"auto_sync\"}");
        });
        // Records how many requests the service had seen when each status came out. Had the four
        // been posted together, the first entry could already be larger than 1.
        QList<int> requestsAtStatus;
        // The worker is also the context object, so the connection ends with it.
        QObject::connect(f.worker.get(), &GeneralWorker::emitStatus, f.worker.get(),
                         [&](ACTION_STATUS, QString) { requestsAtStatus << f.service.requestCount(); });
        f.call("slotLogin", kRequest);
        f.call("slotCheckRegDev", kRequest);
        f.call("slotGetCustomSetting", kRequest);
        f.call("slotDeRegDev", kRequest);
        // The event loop has not run since the first call, so that request is still in progress
        // and the other three wait. The one in progress is not counted.
        QCOMPARE(f.worker->queuedRequests(), 3);
        QVERIFY(f.waitStatuses(4));
        // The extra parentheses keep the commas inside the braces from being read as macro
        // arguments.
        QCOMPARE((QList<int>{f.status(0), f.status(1), f.status(2), f.status(3)}),
                 (QList<int>{1, 14, 36, 26}));
        QCOMPARE(f.text(0), QString("SESSION-1"));
        QCOMPARE(f.text(1), QString("true"));
        // Each request went out only after the previous one was answered.
        QCOMPARE(requestsAtStatus, (QList<int>{1, 2, 3, 4}));
        QStringList ops;
        for (const FakeService::Request &r : f.service.requests())
            ops << r.soapOperation;
        QCOMPARE(ops, (QStringList{"login", "checkDeviceReg", "getCustomerSetting", "deregisterDevice"}));
        QCOMPARE(f.worker->queuedRequests(), 0);
    }

    // A request made from inside a status handler waits for the reply handling to end.
    void requestFromStatusHandler()
    {
        Fixture f;
        f.model.addAccount("rider@vur.example", "pw");
        // The direct call enters the worker while it is still emitting the sign-in status, so the
        // new request has to be queued and not started on top of the current exchange. The test
        // for LOGIN_SUCCESS keeps the second status from triggering another request.
        QObject::connect(
            f.worker.get(), &GeneralWorker::emitStatus, f.worker.get(), [&](ACTION_STATUS s, QString text) {
                if (s == LOGIN_SUCCESS)
                    f.call(
                        "slotCheckRegDev",
                        QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\",\"uuid\":\"U9\"}")
                            .arg(text));
            });
        f.call("slotLogin", kRequest);
        QVERIFY(f.waitStatuses(2));
        QCOMPARE(f.status(0), 1);
        // U9 has no owner in the model, hence 14. A lost request would leave only one status and
        // fail the wait above.
        QCOMPARE(f.status(1), 14);
    }

    // The account model end to end: sign-in, registration, settings.
    void accountFlow()
    {
        Fixture f;
        f.model.addAccount("rider@vur.example", "Pa55-word");
        f.model.addAccount("other@vur.example", "x");
        // The third argument set to false makes sign-in end with 3, and on the next line the
        // fourth set to false makes it end with 8, as the checks below show.
        f.model.addAccount("new@vur.example", "x", false);
        f.model.addAccount("old@vur.example", "x", true, false);
        f.model.addDevice("other@vur.example", {"THEIRS", "1", "Zarto 30", "Zarto 30", "2026/01/01"});

        // The spy is not cleared between these sign-ins, so each attempt adds one status and the
        // index rises with it. A wrong password and an unknown user give the same 2.
        QCOMPARE(f.login("rider@vur.example", "wrong"), QString());
        QCOMPARE(f.status(0), 2);
        f.login("new@vur.example", "x");
        QCOMPARE(f.status(1), 3);
        f.login("old@vur.example", "x");
        QCOMPARE(f.status(2), 8);
        f.login("nobody@vur.example", "x");
        QCOMPARE(f.status(3), 2);
        const QString session = f.login("rider@vur.example", "Pa55-word");
        QVERIFY(!session.isEmpty());
        // Exactly one session exists, so the earlier attempt with the wrong password opened none.
        QCOMPARE(f.model.sessions("rider@vur.example"), QStringList{session});
        // Starts the count afresh so that status i below belongs to step i.
        f.spy->clear();

        const auto req = [&](const QString &uuid) {
            return QStringLiteral(
                       "{\"session\":\"%1\",\"user\":\"rider@vur.example\",\"uuid\":\"%2\","
                       "\"hwname\":\"Zarto 50\",\"sku\":\"1\",\"kept\":\"false\",\"sync\":\"true\"}")
                .arg(session, uuid);
        };
        // The order matters, because each step relies on the state left by those before it. MINE
        // is unregistered (14), gets registered (21), is recognised (11), is removed (26), and a
        // second removal fails (27). THEIRS belongs to the other account, so checking and
        // registering give 12 and removing gives 27.
        const QList<std::tuple<QString, QString, int>> steps = {
            {"slotCheckRegDev", "MINE", 14},   {"slotRegDev", "MINE", 21},   {"slotCheckRegDev", "MINE", 11},
            {"slotCheckRegDev", "THEIRS", 12}, {"slotRegDev", "THEIRS", 12}, {"slotDeRegDev", "THEIRS", 27},
            {"slotDeRegDev", "MINE", 26},      {"slotDeRegDev", "MINE", 27}, {"slotSetCustomSetting", "", 31},
            {"slotGetCustomSetting", "", 36},
        };
        // The calls are made without waiting, so the expected statuses also depend on the worker
        // handling its queue in order.
        for (const auto &[slot, uuid, expected] : steps)
            f.call(slot, req(uuid));
        QVERIFY(f.waitStatuses(int(steps.size())));
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(f.status(i), std::get<2>(steps.at(i)));
        // The model's own records confirm the statuses: MINE is free again, THEIRS kept its owner,
        // and kept "false" was stored as delete_after_upload.
        QCOMPARE(f.model.ownerOf("MINE"), QString());
        QCOMPARE(f.model.ownerOf("THEIRS"), QString("other@vur.example"));
        QCOMPARE(f.model.settings("rider@vur.example").value("afterUpload").toString(),
                 QString("delete_after_upload"));
        // The last step reads back what the step before it saved. Only the first two fields are
        // compared, since the request set no others.
        QVERIFY(f.text(steps.size() - 1).startsWith("{\"kept\":\"false\",\"sync\":\"true\","));

        // A session of another account, or none, is refused: a failure, never success.
        f.spy->clear();
        // The session is valid but was issued to rider, while the request names other, which gives
        // 13. The three requests that follow carry no session at all.
        f.call("slotCheckRegDev",
               QStringLiteral("{\"session\":\"%1\",\"user\":\"other@vur.example\",\"uuid\":\"X\"}")
                   .arg(session));
        f.call("slotRegDev", "{\"user\":\"rider@vur.example\",\"uuid\":\"X\"}");
        f.call("slotGetCustomSetting", "{\"user\":\"rider@vur.example\"}");
        f.call("slotSetCustomSetting", "{\"user\":\"rider@vur.example\"}");
        QVERIFY(f.waitStatuses(4));
        QCOMPARE((QList<int>{f.status(0), f.status(1), f.status(2), f.status(3)}),
                 (QList<int>{13, 22, 37, 33}));
        // The refused registration must leave no trace in the model.
        QCOMPARE(f.model.ownerOf("X"), QString());
    }

    // Neither the password nor the session identifier reaches the log.
    void logHoldsNoSecret()
    {
        Fixture f;
        // The special characters are changed by XML escaping while the start of the password is
        // not, which is why the checks below also search for that start alone.
        const QString password = "Zq7-secret&pass<word>";
        f.model.addAccount("rider@vur.example", password);
        f.call("slotLogin",
               QStringLiteral("{\"user\":\"rider@vur.example\",\"password\":\"%1\"}").arg(password));
        QVERIFY(f.waitStatuses(1));
        QCOMPARE(f.status(0), 1);
        const QString session = f.text(0);
        // A very short identifier could turn up in the log by chance, which would make the search
        // for it below meaningless.
        QVERIFY(session.size() >= 16);
        const QString req =
            QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\",\"uuid\":\"U\"}").arg(session);
        f.call("slotCheckRegDev", req);
        f.call("slotRegDev", req);
        f.call("slotDeRegDev", req);
        f.call("slotGetCustomSetting", req);
        f.call("slotSetCustomSetting", req);
        // Six includes the sign-in, as the spy was not cleared.
        QVERIFY(f.waitStatuses(6));

        QFile log(Logger::instance().filePath());
        QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
        const QByteArray text = log.readAll();
        // These two entries show that the log was really written. On an empty file the absence
        // checks below would pass without proving anything.
        QVERIFY(text.contains("[GeneralWorker][slotLogin][Entry]"));
        QVERIFY(text.contains("[GeneralWorker][slotNetFinish] m_curStatus1"));
        QVERIFY(!text.contains(password.toUtf8()));
        QVERIFY(!text.contains("Zq7-secret"));
        QVERIFY(!text.contains(password.toUtf8().toBase64()));
        QVERIFY(!text.contains(session.toUtf8()));
        // Even the key must be absent, which rules out the raw sign-in request having been logged.
        QVERIFY(!text.contains("\"password\""));
    }

    // The address is read through a static function, so neither a worker nor a service is needed.
    // With WebApi empty, the flag picks the host, VurShare for false and OrbistanZarto for true,
    // and a fixed path is appended to it; a port in the setting is kept.
    void address()
    {
        TestEnv env;
        IniSettings::createUserFileFromDefaults();
        QDir().mkpath(Folders::tempFolder());
        IniSettings settings;
        settings.setValue("URL", "WebApi", "");
        settings.setValue("URL", "VurShare", "https://vur.test");
        settings.setValue("URL", "OrbistanZarto", "https://orb.test:8443");
        QCOMPARE(GeneralWorker::readServiceAddress(false),
                 QString("https://vur.test/wifisync/agent_v1/SyncService.php"));
        QCOMPARE(GeneralWorker::readServiceAddress(true),
                 QString("https://orb.test:8443/wifisync/agent_v1/SyncService.php"));
        // A non-empty WebApi wins over both hosts whatever the flag says, and is used as it stands
        // with no path added. The fixture relies on this to redirect the worker.
        settings.setValue("URL", "WebApi", "http://127.0.0.1:1/x.php");
        QCOMPARE(GeneralWorker::readServiceAddress(true), QString("http://127.0.0.1:1/x.php"));
    }
};

// Uses a core application without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestGeneralWorker)
#include "tst_generalworker.moc"
