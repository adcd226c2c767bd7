/*
 * Runs the controller's device listing against a fake SOAP service and checks three results: the
 * list it keeps, the status it emits and the removal of its worker. The tests that use the network
 * send a JSON request through enumRegDevs, then let the event loop run until actionFinish reports
 * the expected status. The last test skips the network, writes a reply file itself and has
 * ProcEnumRegDev read it. A spy has to be attached before the request, because it records only
 * what is emitted afterwards.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "net/enumdevworker.h"
#include "testenv.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A controller whose services point at the fake, with an account holding two devices.
struct Fixture
{
    // Members are destroyed in reverse order, so the controller goes before the model, the service
    // and the environment it works against. Keep ctrl declared below them.
    TestEnv env;
    FakeService service;
    FakeAccountModel model;
    std::unique_ptr<VurAgentCtrlMgr> ctrl;
    QString session;

    // The settings file is created before the service address is written into it, and both come
    // before the controller, so the controller cannot pick up another address.
    Fixture()
    {
        IniSettings::createUserFileFromDefaults();
        IniSettings().setValue("URL", "WebApi", service.soapUrl());
        VurAgentCtrlMgr::setResultHoldMs(0);
        model.install(service);
        model.addAccount("rider@vur.example", "pw");
        model.addDevice("rider@vur.example", {"A1", "1", "Zarto 30", "Zarto 30", "2026/01/02"});
        model.addDevice("rider@vur.example", {"B2", "2", "Zarto 50", "Zarto 50", "2026/02/03"});
        session = model.handle("login", {{"CustomerEMail", "rider@vur.example", "xsd:string"},
                                         {"Password", "pw", "xsd:string"}});
        ctrl = std::make_unique<VurAgentCtrlMgr>();
    }

    // The session id is inserted without JSON escaping, so it must not contain a quote or a
    // backslash.
    QString request(const QString &sessionId) const
    {
        return QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\"}").arg(sessionId);
    }

    // Adds up comparisons that yield 0 or 1. With recorded statuses 40, 41, 40, count(spy, 40) is
    // 2, and other statuses do not disturb the result.
    static int count(const QSignalSpy &spy, int status)
    {
        int n = 0;
        for (const QList<QVariant> &args : spy)
            n += args.at(0).value<ACTION_STATUS>() == status;
        return n;
    }
};

// Keeps order and duplicates, so comparing the result also checks the sequence of the devices.
QStringList uuids(const QList<Worker::DEVINFO> &devices)
{
    QStringList out;
    for (const Worker::DEVINFO &d : devices)
        out << d.sUUID;
    return out;
}

} // namespace

class TestEnumDevCtrl : public QObject
{
    Q_OBJECT
private slots:
    void list()
    {
        Fixture f;
        QSignalSpy spy(f.ctrl.get(), &VurAgentCtrlMgr::actionFinish);
        QVERIFY(f.ctrl->enumRegDevs(f.request(f.session)));
        // QPointer turns null when the worker is destroyed, which lets the test watch for the
        // deletion without holding a dangling pointer.
        QPointer<EnumDevWorker> worker = f.ctrl->enumDevWorker();
        QVERIFY(worker);
        QTRY_COMPARE(Fixture::count(spy, 40), 1);
        QCOMPARE(uuids(f.ctrl->registeredDevices()), (QStringList{"A1", "B2"}));
        const Worker::DEVINFO &first = f.ctrl->registeredDevices().first();
        QCOMPARE(first.sSkuId, QString("1"));
        QCOMPARE(first.sHwType, QString("Zarto 30"));
        QCOMPARE(first.sHwName, QString("Zarto 30"));
        QCOMPARE(first.sAddDate, QString("2026/01/02"));
        // The device data given to the model has no value for these two fields, so they must stay
        // empty and false.
        QVERIFY(first.sFwVer.isEmpty() && !first.bTeleAtlas);
        // The finished worker is gone, and its thread with it.
        QTRY_VERIFY(worker.isNull());
        QVERIFY(!f.ctrl->enumDevWorker());
    }

    // A refusal or an unreadable reply leaves the list empty, with status 40; a
    // failed exchange is status 41 and keeps the list as it was.
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::newRow("refused session") << "session" << 40;
        QTest::newRow("http 500") << "500" << 41;
        QTest::newRow("drop mid-body") << "drop" << 41;
        QTest::newRow("bad xml") << "badxml" << 40;
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, status);
        Fixture f;
        QSignalSpy spy(f.ctrl.get(), &VurAgentCtrlMgr::actionFinish);
        f.ctrl->enumRegDevs(f.request(f.session));
        // A good listing comes first and fills the list with two devices. Only then can a cleared
        // list (0) be told from a kept one (2).
        QTRY_COMPARE(Fixture::count(spy, 40), 1);
        QCOMPARE(f.ctrl->registeredDevices().size(), 2);

        if (fault == "500")
            f.service.setFault(FakeService::kSoapPath, FakeFault::httpStatus(500));
        else if (fault == "drop")
            f.service.setFault(FakeService::kSoapPath, FakeFault::drop(60));
        else if (fault == "badxml")
            f.service.setFault(FakeService::kSoapPath, FakeFault::badXml());
        // The refused session row sets no fault on the service; it sends an id other than the one
        // the login returned.
        f.ctrl->enumRegDevs(f.request(fault == "session" ? QString("LOGIN_NO_PRIVACY") : f.session));
        // The first listing already left one status 40 in the spy, so a second 40 makes the count
        // 2, while the first 41 makes it 1.
        QTRY_COMPARE(Fixture::count(spy, status), status == 40 ? 2 : 1);
        QCOMPARE(f.ctrl->registeredDevices().size(), status == 40 ? 0 : 2);
        QTRY_VERIFY(!f.ctrl->enumDevWorker());
    }

    // Two list requests close together: the first is stopped, one list is applied,
    // and no worker or thread is left behind.
    void twoRequestsCloseTogether_data()
    {
        QTest::addColumn<bool>("firstPending");
        QTest::newRow("same turn") << false;
        QTest::newRow("first exchange pending") << true;
    }
    void twoRequestsCloseTogether()
    {
        QFETCH(bool, firstPending);
        Fixture f;
        // The stall applies once: it holds the first exchange open and lets the second request be
        // answered.
        if (firstPending)
            f.service.setFault(FakeService::kSoapPath, FakeFault::stall().once());
        QSignalSpy spy(f.ctrl.get(), &VurAgentCtrlMgr::actionFinish);
        f.ctrl->enumRegDevs(f.request(f.session));
        QPointer<EnumDevWorker> first = f.ctrl->enumDevWorker();
        // Waits until the service has the first request, so the next call interrupts a running
        // exchange. In the other row both calls follow each other with no wait between.
        if (firstPending)
            QVERIFY(f.service.waitForRequests(1));
        f.ctrl->enumRegDevs(f.request(f.session));
        QPointer<EnumDevWorker> second = f.ctrl->enumDevWorker();
        QVERIFY(first.isNull()); // stopped and joined before the second started
        QVERIFY(second);
        QTRY_COMPARE(Fixture::count(spy, 40), 1);
        // The wait above ends at the first status 40. This pause gives a late signal from the
        // stopped worker time to arrive and be counted.
        QTest::qWait(300);
        QCOMPARE(Fixture::count(spy, 40), 1);
        QCOMPARE(Fixture::count(spy, 41), 0);
        QCOMPARE(uuids(f.ctrl->registeredDevices()), (QStringList{"A1", "B2"}));
        QTRY_VERIFY(second.isNull());
        QVERIFY(!f.ctrl->enumDevWorker());
    }

    // Entries separated by white space make no phantom devices.
    void noPhantomEntries()
    {
        Fixture f;
        f.env.writeDataFile(
            "temp/" + WorkFiles::kEnumDevReply,
            FakeService::soapResponse("getDeviceList", "[{\"UUID\":\"A1\"}, {\"UUID\":\"B2\"}]"));
        // The call handles the file before it returns, so the list can be checked with no event
        // loop or spy.
        QVERIFY(f.ctrl->ProcEnumRegDev());
        QCOMPARE(uuids(f.ctrl->registeredDevices()), (QStringList{"A1", "B2"}));
        f.env.writeDataFile("temp/" + WorkFiles::kEnumDevReply,
                            FakeService::soapResponse("getDeviceList", "ERROR:E0001"));
        // The same file now holds a refusal, which must return false and also drop the two devices
        // stored just before.
        QVERIFY(!f.ctrl->ProcEnumRegDev());
        QVERIFY(f.ctrl->registeredDevices().isEmpty());
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in this source file and not in
// a header.
QTEST_MAIN(TestEnumDevCtrl)
#include "tst_enumdevctrl.moc"
