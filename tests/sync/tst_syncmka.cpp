/*
 * Runs whole syncs against a simulated device on a pseudo-terminal and a fake web service, then
 * compares what both ends saw. A check reads the rides into the work folder and reports counts,
 * and a later synclist call uploads or deletes accordingly. Some tests use a worker directly,
 * while the stop and second-check tests go through the controller. Each test makes its own
 * environment, service and simulator, but the timings, the silence limit and the controller are
 * process-wide and carry over between tests.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "device/zartomkafun.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "mkasimulator.h"
#include "sync/ridetransfer.h"
#include "sync/syncworker.h"
#include "synctest.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace SyncTest;

// A ZartoMkA sync: the rides come over a pseudo-terminal into the work
// folder, are described and uploaded, and a delete line removes the ride on
// the device.
class TstSyncMkA : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ridesUploadedAndDeletedOnDevice();
    void keptRidesStayOnDevice();
    void ridesLeftOnDeviceAreAnError_data();
    void ridesLeftOnDeviceAreAnError();
    void stopDuringRideRead();
    void secondCheckDuringRideReadNotNested();
    void sampleRidesSyncTwice();

private:
    void runSync(const QString &kept);
    static MkASimulator::Ride ride(quint8 minute, quint8 idLow);
};

// The minute and the low id byte tell rides apart; everything else is equal. The five points
// advance by 100 in both coordinates, so the last latitude is 51500400.
MkASimulator::Ride TstSyncMkA::ride(quint8 minute, quint8 idLow)
{
    MkASimulator::Ride r;
    r.start[4] = minute;
    r.id[1] = idLow;
    r.duration = 600;
    r.distance = 1200;
    for (int i = 0; i < 5; ++i) {
        MkASimulator::RidePoint p;
        p.lat = 51500000 + i * 100;
        p.lon = 4400000 + i * 100;
        p.speed = 2000;
        p.step = 10;
        r.points << p;
    }
    return r;
}

void TstSyncMkA::initTestCase()
{
    VurAgentCtrlMgr::setResultHoldMs(0);
    // No connection is made through the controller in these tests, so the flag is set by hand. It
    // and the timings sit in singletons and hold for the slots that follow.
    VurAgentCtrlMgr::getInstance()->m_bDeviceConnected = true;
    ZartoMkAFun::getInstance()->setTimings(20, 20, 5);
}

// Takes two rides through a check, a second check with the first ride already stored, and the sync
// itself. "kept" goes into the request as text and decides whether the stored ride is deleted on
// the device. A failed check macro returns from this helper alone, so callers must do nothing
// after it.
void TstSyncMkA::runSync(const QString &kept)
{
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    IniSettings().setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
    QDir().mkpath(Folders::tempFolder());
    // A leftover from an earlier run: the check has to clear it, or it could be taken for one of
    // the device's rides.
    writeFile(Folders::join(Folders::tempFolder(), "old ride.gpx"), "stale");

    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setRides({ride(10, 1), ride(40, 2)});
    const QString check =
        QStringLiteral("{\"type\":\"MkA\",\"mount\":\"%1\",\"session\":\"S\",\"user\":\"u@x\"}")
            .arg(sim.portPath());
    {
        // The block destroys this worker before the next one is given the same port.
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.checkSync(check);
        QVERIFY(waitFinal(spy, 15000));
        QCOMPARE(statuses(spy), QList<int>{71});
        QCOMPARE(texts(spy).first(),
                 QStringLiteral("{\"records\":\"2\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"0\"}"));
    }
    QVERIFY(!QFile::exists(Folders::join(Folders::tempFolder(), "old ride.gpx")));
    // The list holds one object per ride, in device order: entry 0 is the ride with id 1, which
    // the delete test at the end relies on.
    const QJsonArray rcf = QJsonDocument::fromJson(model.lastRcf().toUtf8()).array();
    QCOMPARE(rcf.size(), 2);
    QCOMPARE(model.lastTcf(), QString());
    const QString first = rcf.at(0).toObject().value("o_file_location").toString();
    QVERIFY(first.startsWith(Folders::tempFolder() + QLatin1Char('/')));

    // The first ride is on the service already and may go from the device.
    model.storeRecord(rcf.at(0).toObject().value("o_hash").toString());
    model.setDeleteStored(true);
    {
        // The same request on the same device now splits the two rides: the stored one moves from
        // "records" to "delete", so 2 and 0 become 1 and 1.
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.checkSync(check);
        QVERIFY(waitFinal(spy, 15000));
        QCOMPARE(texts(spy).first(),
                 QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"1\",\"error\":\"0\"}"));
    }
    // Read before the sync, since the pass at its end can remove the work-folder copies.
    const QByteArray secondRide = readFile(rcf.at(1).toObject().value("o_file_location").toString());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(
        QStringLiteral(
            "{\"type\":\"MkA\",\"drive\":\"%1\",\"session\":\"S\",\"user\":\"u@x\",\"kept\":\"%2\"}")
            .arg(sim.portPath(), kept));
    QVERIFY(waitFinal(spy, 15000));
    QCOMPARE(statuses(spy).last(), 73);
    QCOMPARE(model.uploads().size(), 1);
    // Sent as written; the service's XML reading turns its CR LF into LF.
    QVERIFY(secondRide.contains("\r\n"));
    QCOMPARE(model.uploads().first().trackContent.toUtf8(), QByteArray(secondRide).replace("\r\n", "\n"));
    // The parsed upload cannot show which line ends were sent, so the raw request body is
    // searched. The GPX travels as escaped text, hence "&lt;". Each uploadRec overwrites the flag,
    // which is enough because exactly one upload was counted above.
    bool rawCrLf = false;
    for (const FakeService::Request &request : service.requests(FakeService::kSoapPath)) {
        if (request.soapOperation == QLatin1String("uploadRec"))
            rawCrLf = request.body.contains("&lt;/metadata&gt;\r\n");
    }
    QVERIFY(rawCrLf);
    if (kept == QLatin1String("false")) {
        // The length is given because the id starts with a zero byte, which would otherwise end
        // the string at once.
        QCOMPARE(sim.deletedIds(), QList<QByteArray>{QByteArray("\x00\x01", 2)});
        // Both records are stored now: the pass removes the work-folder copies.
        QVERIFY(!QFile::exists(first));
    } else {
        QVERIFY(sim.deletedIds().isEmpty());
        QVERIFY(QFile::exists(first));
    }
}

void TstSyncMkA::ridesUploadedAndDeletedOnDevice()
{
    runSync(QStringLiteral("false"));
}

void TstSyncMkA::keptRidesStayOnDevice()
{
    runSync(QStringLiteral("true"));
}

// Lets the enum serve as a test data column; it has to stand at namespace scope, before the first
// addColumn that uses it.
Q_DECLARE_METATYPE(MkASimulator::RideFault)

// A ride that could not be read whole stays on the device, and the check
// says so: the sync cannot end as "all uploaded". A device that stops
// answering fails the check.
void TstSyncMkA::ridesLeftOnDeviceAreAnError_data()
{
    QTest::addColumn<MkASimulator::RideFault>("fault");
    QTest::addColumn<int>("records"); // -1: the check fails
    // One of the two rides is damaged, so one record remains and one error is counted.
    QTest::newRow("damaged ride") << MkASimulator::ShortPacket << 1;
    QTest::newRow("device falls silent") << MkASimulator::SilentAtPacket << -1;
    QTest::newRow("unknown packet") << MkASimulator::UnknownPacket << -1;
    // This row has no fault in a ride; the test takes the value as a sign to cut a command reply
    // instead.
    QTest::newRow("ride list cut") << MkASimulator::NoRideFault << -1;
}

void TstSyncMkA::ridesLeftOnDeviceAreAnError()
{
    QFETCH(MkASimulator::RideFault, fault);
    QFETCH(int, records);
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    QDir().mkpath(Folders::tempFolder());
    // Half a second of silence ends the read well inside the 15 seconds allowed below. The limit
    // is static, so it is put back once the check is over.
    RideTransfer::setSilenceLimit(500);
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setRides({ride(10, 1), ride(40, 2)});
    sim.setRideFault(0, fault, 1);
    if (fault == MkASimulator::NoRideFault)
        sim.setFault(MkASimulator::ShortReply, 1);
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.checkSync(QStringLiteral("{\"type\":\"MkA\",\"mount\":\"%1\",\"session\":\"S\",\"user\":\"u\"}")
                         .arg(sim.portPath()));
    QVERIFY(waitFinal(spy, 15000));
    RideTransfer::setSilenceLimit(RideTransfer::kSilenceLimitMs);
    QVERIFY(sim.deletedIds().isEmpty());
    if (records < 0) {
        // The device stopped answering: the check failed, nothing was asked.
        QCOMPARE(statuses(spy), QList<int>{76});
        // Not one request: the device failed before the service had anything to answer.
        QCOMPARE(service.requestCount(), 0);
        return;
    }
    QCOMPARE(statuses(spy), QList<int>{71});
    QCOMPARE(texts(spy).first(), QStringLiteral("{\"records\":\"%1\",\"tracks\":\"0\",\"delete\":\"0\","
                                                "\"error\":\"1\"}")
                                     .arg(records));
    QVERIFY(sim.deletedIds().isEmpty());
}

// "Stop" while the device is silent mid-ride: the read ends, nothing is
// written and nothing of the stopped worker is used afterwards.
void TstSyncMkA::stopDuringRideRead()
{
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    QDir().mkpath(Folders::tempFolder());
    // One day, 86,400,000 ms, which still fits an int. Silence cannot end the read within the
    // test, so the stop has to.
    RideTransfer::setSilenceLimit(24 * 3600 * 1000);
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setRides({ride(10, 1)});
    sim.setRideFault(0, MkASimulator::SilentAtPacket, 1);
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    QSignalSpy spy(ctrl, &VurAgentCtrlMgr::actionFinish);
    QTimer stopper;
    // The stop waits until the device has received 0x81; an earlier one would end the check before
    // the ride read under test.
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (sim.commands().contains(0x81))
            ctrl->terminateSync();
    });
    stopper.start(20);
    ctrl->checkSync(QStringLiteral("{\"type\":\"MkA\",\"mount\":\"%1\",\"session\":\"S\",\"user\":\"u\"}")
                        .arg(sim.portPath()));
    // checkSync runs events while it reads, so the stop has already happened when it returns. The
    // timer must end here, as its lambda would go on calling terminateSync.
    stopper.stop();
    RideTransfer::setSilenceLimit(RideTransfer::kSilenceLimitMs);
    QVERIFY(!ctrl->syncWorker());
    QTest::qWait(100);
    QVERIFY(QDir(Folders::tempFolder()).entryList({QStringLiteral("*.gpx")}, QDir::Files).isEmpty());
    QCOMPARE(service.requestCount(), 0);
}

// A status 36 while the rides are read asks for a check again; the device
// paced at line speed still sees one transfer, and the first check ends.
void TstSyncMkA::secondCheckDuringRideReadNotNested()
{
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    QDir().mkpath(Folders::tempFolder());
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setRides({ride(10, 1), ride(20, 2), ride(30, 3)});
    // The slower line stretches the transfer so that the 10 ms timer fires in the middle of it.
    sim.setLineRate(5760);
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    QSignalSpy spy(ctrl, &VurAgentCtrlMgr::actionFinish);
    const QString check =
        QStringLiteral("{\"type\":\"MkA\",\"mount\":\"%1\",\"session\":\"S\",\"user\":\"u\"}")
            .arg(sim.portPath());
    int asked = 0;
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
        // Asks once, after the first 0x80 has reached the device, so the second request falls
        // inside the running transfer.
        if (asked == 0 && sim.commands().contains(0x80)) {
            ++asked;
            ctrl->checkSync(check);
        }
    });
    again.start(10);
    ctrl->checkSync(check);
    // Either final status ends the wait, so a failed check shows as a wrong status list and not as
    // a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).contains(71) || statuses(spy).contains(76), 20000);
    again.stop();
    QCOMPARE(asked, 1);
    QList<quint8> wire = sim.commands();
    // The number of 0x81 commands is not under test. What remains is one 0x78 and then 0x75, 0x80,
    // 0x86 for each of three rides, 10 in total; a nested transfer would add to or reorder them.
    wire.removeAll(0x81);
    QCOMPARE(wire, (QList<quint8>{0x78, 0x75, 0x80, 0x86, 0x75, 0x80, 0x86, 0x75, 0x80, 0x86}));
    // A single 70 shows that the second request started no check of its own.
    QCOMPARE(statuses(spy), (QList<int>{70, 71}));
    QCOMPARE(texts(spy).last(),
             QStringLiteral("{\"records\":\"3\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"0\"}"));
}

// What the simulator and the fake service offer to try: the first sync
// uploads the sample rides whole, the second deletes them on the device.
void TstSyncMkA::sampleRidesSyncTwice()
{
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    // Set from the start, yet the first check finds nothing stored and so reports no deletes.
    model.setDeleteStored(true);
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    IniSettings().setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
    QDir().mkpath(Folders::tempFolder());
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setRides({MkASimulator::sampleRide(0), MkASimulator::sampleRide(1), MkASimulator::sampleRide(2)});
    sim.setProfile("Rider", 0);
    const QString check =
        QStringLiteral("{\"type\":\"MkA\",\"mount\":\"%1\",\"session\":\"S\",\"user\":\"u\"}")
            .arg(sim.portPath());
    const QString list =
        QStringLiteral(
            "{\"type\":\"MkA\",\"drive\":\"%1\",\"session\":\"S\",\"user\":\"u\",\"kept\":\"false\"}")
            .arg(sim.portPath());
    auto step = [](SyncWorker &worker, QSignalSpy &spy) {
        Q_UNUSED(worker);
        return waitFinal(spy, 20000);
    };
    // Expected counts per round. The first sync leaves the rides on the device although "kept" is
    // false, because they were not stored when the check ran; the second check finds them stored
    // and lists three deletes.
    const QStringList results{
        QStringLiteral("{\"records\":\"3\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"0\"}"),
        QStringLiteral("{\"records\":\"0\",\"tracks\":\"0\",\"delete\":\"3\",\"error\":\"0\"}")};
    for (const QString &expected : results) {
        {
            SyncWorker worker;
            QSignalSpy spy(&worker, &SyncWorker::emitStatus);
            worker.checkSync(check);
            QVERIFY(step(worker, spy));
            QCOMPARE(texts(spy), QStringList{expected});
        }
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.synclist(list);
        QVERIFY(step(worker, spy));
        QCOMPARE(statuses(spy).last(), 73);
    }
    // Counted over both rounds, so the second one sent nothing again.
    QCOMPARE(model.uploads().size(), 3);
    for (int k = 0; k < 3; ++k) {
        const QString gpx = model.uploads().at(k).trackContent;
        QVERIFY(gpx.trimmed().endsWith(QLatin1String("</gpx>")));
        // One segment per lap and one point per recorded point show that no part of a ride was
        // lost. The uploads are expected in the order the rides were given to the simulator.
        QCOMPARE(gpx.count(QLatin1String("<trkseg>")), MkASimulator::sampleRide(k).laps.size());
        QCOMPARE(gpx.count(QLatin1String("<trkpt ")), MkASimulator::sampleRide(k).points.size());
    }
    QCOMPARE(sim.deletedIds().size(), 3);
    QVERIFY(sim.rides().isEmpty());
}

QTEST_MAIN(TstSyncMkA)
#include "tst_syncmka.moc"
