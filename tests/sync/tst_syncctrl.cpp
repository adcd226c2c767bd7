/*
 * Sends check, list, finish and stop calls to the process-wide controller and judges them by its
 * signals, its worker pointer and the files left on disk. A fake service answers the requests, and
 * its address reaches the sync code through the settings. The fixtures are built once and shared,
 * and the slots run in declaration order, so the fake's counters carry over from one slot to the
 * next. Later slots therefore compare with a count taken at their start, and a fault set on the
 * service is cleared again.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "mkbvolumes.h"
#include "sync/syncworker.h"
#include "synctest.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace SyncTest;

// The controller's sync operations: a worker per operation, its statuses
// through the router, the worker gone after its final status.
class TstSyncCtrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void checkThenProcessThroughController();
    void uploadRecordsAndFinishRunsThePass();
    void terminateSyncStopsWorker();
    void stopDuringLongScan();

private:
    // Members are destroyed in reverse order, so the environment outlives the service and volumes
    // created after it. The controller comes from getInstance() and is not owned here.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    FakeSyncModel m_model;
    std::unique_ptr<MkBVolumes> m_mkb;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};

void TstSyncCtrl::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    m_service = std::make_unique<FakeService>();
    m_model.install(*m_service);
    IniSettings::createUserFileFromDefaults();
    IniSettings settings;
    settings.setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
    VurAgentCtrlMgr::setResultHoldMs(0);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    m_mkb = std::make_unique<MkBVolumes>();
    m_mkb->build();
}

void TstSyncCtrl::cleanupTestCase()
{
    // The controller is not destroyed with this object, so a worker still running is stopped while
    // the service and volumes exist.
    m_ctrl->doStopSyncWorker();
}

void TstSyncCtrl::checkThenProcessThroughController()
{
    const QString ride = m_mkb->dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1/r1.gpx");
    writeFile(ride, rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    QSignalSpy finish(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    QSignalSpy map(m_ctrl, &VurAgentCtrlMgr::emitMapStatus);

    m_ctrl->checkSync(
        QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"S1\",\"user\":\"u@x\"}")
            .arg(m_mkb->dataRoot()));
    // checkSync returns with the worker still alive; the final status arrives later, through the
    // event loop.
    QVERIFY(m_ctrl->syncWorker());
    QVERIFY(waitFinal(finish));
    QCOMPARE(statuses(finish), (QList<int>{70, 71}));
    QCOMPARE(texts(finish).last(),
             QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"0\"}"));
    // The map signal carries the final 71 but not the starting 70 that actionFinish also reports.
    QCOMPARE(statuses(map), QList<int>{71});
    QVERIFY(!m_ctrl->syncWorker());
    QCOMPARE(m_ctrl->m_sSyncSession, QStringLiteral("S1"));

    // Emptied so that the wait and the comparison below see the second operation alone.
    finish.clear();
    m_ctrl->synclist(QStringLiteral("{\"type\":\"MkB\",\"drive\":\"%1\",\"session\":\"S1\",\"user\":\"u@x\","
                                    "\"kept\":\"false\"}")
                         .arg(m_mkb->dataRoot()));
    QVERIFY(waitFinal(finish));
    // One ride gives two 78 statuses before the final 73, so their number is not the number of
    // uploads.
    QCOMPARE(statuses(finish), (QList<int>{78, 78, 73}));
    QCOMPARE(m_model.uploads().size(), 1);
    QCOMPARE(m_ctrl->pendingUser(), QStringLiteral("u@x"));
    QVERIFY(!m_ctrl->syncWorker());
    QVERIFY(!QFile::exists(ride));
}

void TstSyncCtrl::uploadRecordsAndFinishRunsThePass()
{
    const QString ride = m_mkb->dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1/r2.gpx");
    writeFile(ride, rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
    m_ctrl->checkSync(
        QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"S1\",\"user\":\"u@x\"}")
            .arg(m_mkb->dataRoot()));
    QTRY_VERIFY(!m_ctrl->syncWorker());
    // Not on the service: the pass asks and keeps the ride.
    QSignalSpy finish(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    // The model already holds queries from earlier passes, so the test looks for exactly one more.
    const int checks = m_model.existChecks().size();
    m_ctrl->uploadRecordsAndFinish();
    QVERIFY(waitFinal(finish));
    QCOMPARE(statuses(finish), QList<int>{73});
    QCOMPARE(m_model.existChecks().size(), checks + 1);
    QVERIFY(QFile::exists(ride));
    QVERIFY(!m_ctrl->syncWorker());
}

void TstSyncCtrl::terminateSyncStopsWorker()
{
    // A stalled request keeps the worker waiting, so the stop meets a live worker and not one that
    // has already finished.
    m_service->setFault(FakeService::kSoapPath, FakeFault::stall());
    QSignalSpy finish(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    m_ctrl->checkSync(
        QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"S1\",\"user\":\"u@x\"}")
            .arg(m_mkb->dataRoot()));
    QVERIFY(m_service->waitForRequests(1));
    QVERIFY(m_ctrl->syncWorker());
    m_ctrl->terminateSync();
    QVERIFY(!m_ctrl->syncWorker());
    // Gives a late status time to arrive; the list must still hold just the starting 70.
    QTest::qWait(100);
    QCOMPARE(statuses(finish), QList<int>{70});
    m_service->clearFaults();
}

// A long record scan lets events run; a stop then (the program's exit, say)
// ends it there: nothing is sent, nothing written, nothing left running.
void TstSyncCtrl::stopDuringLongScan()
{
    // A separate set of volumes keeps these 200 rides away from the shared one.
    MkBVolumes mkb;
    mkb.build();
    QString padding;
    // 3000 pieces of 12 characters add 36,000 to a ride, about 7.2 million over 200 files, which
    // makes the scan long enough to be interrupted.
    for (int i = 0; i < 3000; ++i)
        padding += QStringLiteral("<pad>x</pad>");
    for (int i = 0; i < 200; ++i)
        writeFile(mkb.dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1/s%1.gpx").arg(i),
                  rideGpx(QStringLiteral("2026-05-01T10:00:%1Z").arg(i), QStringLiteral("21.5"), padding));
    const QString rcf = Folders::join(Folders::tempFolder(), QStringLiteral("RCF.txt"));
    // Earlier checks may have left this file, and its absence is what the end of the test looks
    // at.
    QFile::remove(rcf);
    const int requests = m_service->requestCount();
    QSignalSpy finish(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    bool stopped = false;
    // A zero timer fires when events next run. No event loop runs between checkSync and the test
    // of "stopped", so a true value proves that the stop came inside the call, during the scan.
    QTimer::singleShot(0, m_ctrl, [&] {
        stopped = m_ctrl->syncWorker() && m_ctrl->syncWorker()->isScanning();
        m_ctrl->terminateSync();
    });
    m_ctrl->checkSync(
        QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"S1\",\"user\":\"u@x\"}")
            .arg(mkb.dataRoot()));
    QVERIFY(stopped);
    QVERIFY(!m_ctrl->syncWorker());
    QTest::qWait(100);
    QCOMPARE(statuses(finish), QList<int>{70});
    QCOMPARE(m_service->requestCount(), requests);
    QVERIFY(!QFile::exists(rcf));
}

QTEST_MAIN(TstSyncCtrl)
#include "tst_syncctrl.moc"
