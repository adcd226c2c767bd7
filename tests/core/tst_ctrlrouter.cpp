/*
 * Drives slotHandleResults, the place where the controller receives worker statuses, and checks
 * what follows from each: the signal to the map sections, then actionFinish, the workers dropped,
 * and the settings, session or map lists changed. Fake workers are handed over through adoptWorker
 * and report by signal, or the slot is called directly so that there is no sender. A dropped
 * worker is released at once but destroyed later from the event loop, so tests look at
 * heldWorker() first and at the object itself after deletions have run. The hold after each status
 * is set to zero except where it is measured.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "mkbvolumes.h"
#include "testenv.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

// Stands in for a worker: reports through emitStatus and, like a real one,
// keeps using its members after the emission returns.
class FakeWorker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Emits directly, so for a worker in the controller's thread the controller's handling runs
    // inside this call, before the next line.
    void finish(int status, const QString &text = QString())
    {
        emit emitStatus(actionStatus(status), text);
        // Touches members after the controller may have dropped this worker. Destroying the sender
        // during the emission would make these writes hit freed memory.
        m_afterEmit = m_label + QStringLiteral(" done");
        ++m_reports;
    }
    QString m_label = QStringLiteral("worker");
    QString m_afterEmit;
    int m_reports = 0;

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);
};

class TstCtrlRouter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statusTable_data();
    void statusTable();
    void signIn_data();
    void signIn();
    void datesInDeviceGroup();
    void mapCheckWritesAutocheck();
    void installReadsVersionsFirst();
    void downloadsRefreshInventory();
    void holdLastsHalfASecond();
    void workerSurvivesItsOwnFinalStatus();
    void onlyTheSenderIsStopped();
    void replacedWorkerCannotStopNewOne();
    void queuedStatusOfReplacedWorker();
    void stopsWithoutWorkers();

private:
    void holdAll();
    // Year first and zero-padded, the form in which the controller writes its dates to the
    // settings.
    QString today() const { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
    int m_defaultHoldMs = -1;
    // These pointers turn null when a worker is destroyed, which is how the tests tell a released
    // worker from a deleted one.
    QPointer<FakeWorker> m_workers[VurAgentCtrlMgr::KindCount];
};

void TstCtrlRouter::initTestCase()
{
    // Read here because init() sets the hold to zero before the first test runs; cleanup() puts
    // this value back.
    m_defaultHoldMs = VurAgentCtrlMgr::resultHoldMs(); // as the program starts
}

void TstCtrlRouter::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    VurAgentCtrlMgr::setResultHoldMs(0);
}

void TstCtrlRouter::cleanup()
{
    // The controller goes first, then pending deletions are carried out, and what is still alive
    // is deleted here. Workers already destroyed read as null, and deleting null does nothing.
    m_ctrl.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto &worker : m_workers)
        delete worker.data();
    m_env.reset();
    VurAgentCtrlMgr::setResultHoldMs(m_defaultHoldMs);
}

void TstCtrlRouter::holdAll()
{
    // Gives the controller one worker of each kind, so a test can see which are dropped and also
    // which are left alone.
    for (int kind = 0; kind < VurAgentCtrlMgr::KindCount; ++kind) {
        m_workers[kind] = new FakeWorker;
        m_ctrl->adoptWorker(VurAgentCtrlMgr::WorkerKind(kind), m_workers[kind]);
    }
}

// Columns: status, the emitMapStatus it gives (-1: none) and its text, and
// the workers the router stops, as a string of kind letters
// (E device list, B backup, D device update, M map update, S sync).
void TstCtrlRouter::statusTable_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mapStatus");
    QTest::addColumn<QString>("mapText");
    QTest::addColumn<QString>("stopped");

    QTest::newRow("40 list") << 40 << "" << -1 << ""
                             << "E";
    QTest::newRow("41 list failed") << 41 << "" << -1 << ""
                                    << "E";
    QTest::newRow("51 backup") << 51 << "" << -1 << ""
                               << "B";
    QTest::newRow("52 backup failed") << 52 << "" << -1 << ""
                                      << "B";
    // Progress reports must not stop the worker that is still sending them; 78, 127 and 147 below
    // follow the same rule.
    QTest::newRow("53 progress") << 53 << "50" << -1 << ""
                                 << "";
    QTest::newRow("56 restore") << 56 << "" << -1 << ""
                                << "B";
    QTest::newRow("57 restore failed") << 57 << "" << -1 << ""
                                       << "B";
    // A status with no translation goes to the map sections under its own number, here with its
    // text; 76 and 141 keep theirs too.
    QTest::newRow("71 sync list") << 71 << "{\"records\":\"2\"}" << 71 << "{\"records\":\"2\"}"
                                  << "S";
    QTest::newRow("73 sync done") << 73 << "" << 73 << ""
                                  << "S";
    QTest::newRow("74 corrupt") << 74 << "" << -1 << ""
                                << "";
    QTest::newRow("75 stopped") << 75 << "" << 75 << ""
                                << "S";
    QTest::newRow("76 list failed") << 76 << "x" << 76 << "x"
                                    << "S";
    QTest::newRow("77 device full") << 77 << "" << 77 << ""
                                    << "S";
    QTest::newRow("78 progress") << 78 << "{}" << -1 << ""
                                 << "";
    QTest::newRow("121 check") << 121 << "AutoCheck" << -1 << ""
                               << "D";
    // Unlike 121 or 124, a finished install leaves the device worker held.
    QTest::newRow("122 installed") << 122 << "" << -1 << ""
                                   << "";
    // The map sections know one failure for this group: 123 and 126 both reach them as 124 with an
    // empty text. The pages still get the original, here 123 with the text bad, through
    // actionFinish.
    QTest::newRow("123 check failed") << 123 << "bad" << 124 << ""
                                      << "D";
    QTest::newRow("124 network") << 124 << "" << 124 << ""
                                 << "D";
    QTest::newRow("125 nothing") << 125 << "" << -1 << ""
                                 << "D";
    QTest::newRow("126 unzip") << 126 << "x" << 124 << ""
                               << "D";
    QTest::newRow("127 progress") << 127 << "{\"file\":\"a\"}" << -1 << ""
                                  << "";
    QTest::newRow("141 map check") << 141 << "success" << 141 << "success"
                                   << "M";
    QTest::newRow("142 map error") << 142 << "" << -1 << ""
                                   << "M";
    // The text is not passed on to the map sections; 144, 149, 153 and 154 lose their x in the
    // same way.
    QTest::newRow("143 map network") << 143 << "x" << 143 << ""
                                     << "M";
    QTest::newRow("144 installed") << 144 << "x" << 144 << ""
                                   << "M";
    QTest::newRow("146 unzip") << 146 << "" << -1 << ""
                               << "M";
    QTest::newRow("147 progress") << 147 << "" << -1 << ""
                                  << "";
    QTest::newRow("149 shop") << 149 << "x" << 149 << ""
                              << "M";
    QTest::newRow("150 shop failed") << 150 << "" << 150 << ""
                                     << "M";
    QTest::newRow("151 credit") << 151 << "" << 151 << ""
                                << "M";
    QTest::newRow("152 credit failed") << 152 << "" << 152 << ""
                                       << "M";
    QTest::newRow("153 country names") << 153 << "x" << 153 << ""
                                       << "M";
    QTest::newRow("154 add-on") << 154 << "x" << 154 << ""
                                << "M";
    QTest::newRow("156 history") << 156 << "" << 156 << ""
                                 << "M";
    QTest::newRow("157 add-on failed") << 157 << "" << 157 << ""
                                       << "M";
    // Stops the map worker without telling the map sections; the size reaches the pages through
    // actionFinish alone.
    QTest::newRow("159 no room") << 159 << "2048" << -1 << ""
                                 << "M";
    // The one status that names two kinds, since a download may have been run by either worker.
    // Which of them goes when the sender is known is covered by onlyTheSenderIsStopped().
    QTest::newRow("160 downloaded") << 160 << "" << -1 << ""
                                    << "DM";
    QTest::newRow("162 one map") << 162 << "a.zip" << -1 << ""
                                 << "";
    QTest::newRow("36 settings") << 36 << "{}" << -1 << ""
                                 << "";
    QTest::newRow("80 section") << 80 << "" << -1 << ""
                                << "";
    QTest::newRow("105 unzip") << 105 << "" << -1 << ""
                               << "";
    QTest::newRow("211 komoot") << 211 << "{}" << -1 << ""
                                << "";
}

void TstCtrlRouter::statusTable()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(int, mapStatus);
    QFETCH(QString, mapText);
    QFETCH(QString, stopped);

    holdAll();
    QList<QPair<QString, int>> order;
    // Both signals write to one list, so their relative order can be checked and not just their
    // number.
    connect(m_ctrl.get(), &VurAgentCtrlMgr::emitMapStatus, this, [&](ACTION_STATUS s, QString) {
        order.append({QStringLiteral("map"), int(s)});
    });
    connect(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish, this, [&](ACTION_STATUS s, QString) {
        order.append({QStringLiteral("finish"), int(s)});
    });
    QSignalSpy finish(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish);
    QSignalSpy map(m_ctrl.get(), &VurAgentCtrlMgr::emitMapStatus);

    // A status from no worker at all (a page, or a direct call) gets the table's stops.
    m_ctrl->slotHandleResults(actionStatus(status), text);

    QCOMPARE(finish.size(), 1);
    QCOMPARE(finish.at(0).at(0).value<ACTION_STATUS>(), actionStatus(status));
    QCOMPARE(finish.at(0).at(1).toString(), text);
    if (mapStatus < 0) {
        QCOMPARE(map.size(), 0);
    } else {
        QCOMPARE(map.size(), 1);
        QCOMPARE(map.at(0).at(0).value<ACTION_STATUS>(), actionStatus(mapStatus));
        QCOMPARE(map.at(0).at(1).toString(), mapText);
        // The map sections have to hear of a status before the pages do, so that a page reacting
        // to actionFinish finds them up to date.
        QCOMPARE(order.first().first, QStringLiteral("map"));
    }
    QCOMPARE(order.last().first, QStringLiteral("finish"));

    // The letter at position kind stands for that WorkerKind, so this string has to follow the
    // order of the enum. For a stopped column of DM, positions 2 and 3 must be released and 0, 1
    // and 4 still held.
    const QString letters = QStringLiteral("EBDMS");
    for (int kind = 0; kind < VurAgentCtrlMgr::KindCount; ++kind) {
        const bool shouldStop = stopped.contains(letters.at(kind));
        QCOMPARE(m_ctrl->heldWorker(VurAgentCtrlMgr::WorkerKind(kind)) == nullptr, shouldStop);
        // Stopped workers go once control is back in the event loop.
        QCOMPARE(!m_workers[kind].isNull(), true);
    }
    // Carries out the pending deleteLater calls now, without running an event loop. Released
    // workers must then be gone and the held ones must not.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int kind = 0; kind < VurAgentCtrlMgr::KindCount; ++kind)
        QCOMPARE(m_workers[kind].isNull(), stopped.contains(letters.at(kind)));
}

void TstCtrlRouter::signIn_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("session");

    QTest::newRow("1 signed in") << 1 << "rider@example.org"
                                 << "SESSION42";
    // The service accepted the user but the privacy terms are still open. User and password are
    // kept, while the session is this fixed word and not the text that came with the status.
    QTest::newRow("8 no privacy") << 8 << "rider@example.org"
                                  << "LOGIN_NO_PRIVACY";
    // Failed, refused and network errors leave nobody signed in, whatever was stored before.
    QTest::newRow("2 failed") << 2 << ""
                              << "";
    QTest::newRow("3 refused") << 3 << ""
                               << "";
    QTest::newRow("4 network") << 4 << ""
                               << "";
}

void TstCtrlRouter::signIn()
{
    QFETCH(int, status);
    QFETCH(QString, user);
    QFETCH(QString, session);

    // Old values are put in first, so the failing rows prove that they are cleared and not merely
    // left empty.
    m_ctrl->setLoginInfo(QStringLiteral("old@example.org"), QStringLiteral("old"));
    m_ctrl->m_sSessionId = QStringLiteral("OLD");
    // Supplies the user and password that a good status turns into the signed-in ones. The status
    // is then given directly, so the outcome does not hang on a server.
    m_ctrl->login(QStringLiteral("{\"user\":\"rider@example.org\",\"password\":\"s3cret\"}"));
    QSignalSpy finish(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish);
    // The same text is sent in each row. It becomes the session for status 1 alone; the other rows
    // must not pick it up.
    m_ctrl->slotHandleResults(actionStatus(status), QStringLiteral("SESSION42"));

    QCOMPARE(m_ctrl->signedInUser(), user);
    QCOMPARE(m_ctrl->sessionId(), session);
    QCOMPARE(m_ctrl->signedInPassword(), user.isEmpty() ? QString() : QStringLiteral("s3cret"));
    QCOMPARE(finish.size(), 1);
    // The pages get the service's text unchanged.
    QCOMPARE(finish.at(0).at(1).toString(), QStringLiteral("SESSION42"));
}

void TstCtrlRouter::datesInDeviceGroup()
{
    // Settings for a device are kept in a group named after its UUID, so a distinct one here keeps
    // the entries apart.
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("UUID-7");
    // No device current: 121 writes no date; 51 without a backup worker neither.
    m_ctrl->slotHandleResults(actionStatus(121), QString());
    m_ctrl->slotHandleResults(actionStatus(51), QString());
    {
        IniSettings settings;
        QCOMPARE(settings.getString(QStringLiteral("UUID-7"), QStringLiteral("autocheck")), QString());
        QCOMPARE(settings.getString(QStringLiteral("UUID-7"), QStringLiteral("backuptime")), QString());
    }
    // From here on a device counts as current, and holdAll() adds the backup worker that was
    // missing above. What is still not written after this has another reason.
    m_ctrl->m_curDevInfoEx->bArrival = true;
    holdAll();
    m_ctrl->slotHandleResults(actionStatus(121), QString());
    m_ctrl->slotHandleResults(actionStatus(51), QString());
    m_ctrl->slotHandleResults(actionStatus(144), QString());
    IniSettings settings;
    QCOMPARE(settings.getString(QStringLiteral("UUID-7"), QStringLiteral("autocheck")), today());
    // The backup date waits for the archives to be in place (the backup dialog's part).
    QCOMPARE(settings.getString(QStringLiteral("UUID-7"), QStringLiteral("backuptime")), QString());
    // Written by status 144, which clears the mark that an update is waiting.
    QCOMPARE(settings.getString(QStringLiteral("UUID-7"), QStringLiteral("update")), QStringLiteral("false"));
}

void TstCtrlRouter::mapCheckWritesAutocheck()
{
    // A map check's date is written whether or not a device is current.
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("UUID-141");
    // Neither bArrival nor a worker is set up here, in contrast to 121, which writes no date in
    // that state.
    m_ctrl->slotHandleResults(actionStatus(141), QString());
    QCOMPARE(IniSettings().getString(QStringLiteral("UUID-141"), QStringLiteral("autocheck")), today());
}

// 144: the installed versions are read back from the device before the map
// sections hear of it, and the device's update flag goes down.
void TstCtrlRouter::installReadsVersionsFirst()
{
    MkBVolumes volumes;
    volumes.build();
    // The version is the part before the semicolon, so 3.0.1 is expected from this file and 24.1
    // from the next.
    volumes.writeSystemFile(QStringLiteral("Kelpa/version.app"), "3.0.1;2024/01/01\n");
    volumes.writeSystemFile(QStringLiteral("Kelpa/version.osm"), "24.1;2024/02/02\n");
    m_ctrl->m_curDevInfoEx->bArrival = true;
    m_ctrl->m_curDevInfoEx->nDevType = 2;
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("UUID-144");
    // Older values than those on the volume, so the expected ones can only come from reading the
    // files again.
    m_ctrl->m_ZartoMkBRecord.info.sSwVer = QStringLiteral("1.0.0");
    m_ctrl->m_ZartoMkBRecord.info.sOsmVer = QStringLiteral("1");
    m_ctrl->m_ZartoMkBRecord.driveRoots = {volumes.systemRoot(), volumes.dataRoot()};
    // Set to true beforehand, so that the false at the end must have been written by the handler.
    IniSettings().setValue(QStringLiteral("UUID-144"), QStringLiteral("update"), QStringLiteral("true"));

    QStringList seenBySections;
    // Looks at the device record at the moment of the signal. If the versions were read after it,
    // the list would hold 1.0.0 and 1, and a second signal would add two more entries.
    connect(m_ctrl.get(), &VurAgentCtrlMgr::emitMapStatus, this, [&](ACTION_STATUS, QString) {
        seenBySections << m_ctrl->currentDevInfo().sSwVer << m_ctrl->currentDevInfo().sOsmVer;
    });
    m_ctrl->slotHandleResults(actionStatus(144), QString());
    QCOMPARE(seenBySections, QStringList({QStringLiteral("3.0.1"), QStringLiteral("24.1")}));
    QCOMPARE(IniSettings().getString(QStringLiteral("UUID-144"), QStringLiteral("update")),
             QStringLiteral("false"));
}

// 160: the device's registered regions are read again and the map list is
// rebuilt from the device and the downloads.
void TstCtrlRouter::downloadsRefreshInventory()
{
    MkBVolumes volumes;
    volumes.build();
    // Registered regions are file names split by spaces; the list holds them without the .dat
    // ending.
    volumes.writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), "Germany.dat Austria.dat\n");
    // A region, a colon and its countries split by commas. The map list is flat and has the region
    // as an entry of its own, so this line gives Europe, Germany and Austria in that order.
    m_env->writeDataFile(QStringLiteral("temp/country.script"), "Europe:Germany,Austria\r\n");
    m_ctrl->m_curDevInfoEx->bArrival = true;
    m_ctrl->m_curDevInfoEx->nDevType = 2;
    m_ctrl->m_bDeviceConnected = true;
    m_ctrl->m_ZartoMkBRecord.driveRoots = {volumes.systemRoot(), volumes.dataRoot()};
    // Both lists start with an entry that is neither on the device nor in the script. It must
    // disappear, which shows that the lists are replaced and not added to.
    m_ctrl->m_RegisteredCountries = QStringList{QStringLiteral("Stale")};
    MapListItem stale;
    stale.mapName = QStringLiteral("Stale");
    m_ctrl->m_MapListItems = {stale};

    m_ctrl->slotHandleResults(actionStatus(160), QString());
    // The order is that of the file, not alphabetical.
    QCOMPARE(m_ctrl->m_RegisteredCountries, QStringList({QStringLiteral("Germany"), QStringLiteral("Austria")}));
    QStringList names;
    for (const MapListItem &item : std::as_const(m_ctrl->m_MapListItems))
        names << item.mapName;
    QCOMPARE(names, QStringList({QStringLiteral("Europe"), QStringLiteral("Germany"), QStringLiteral("Austria")}));
}

void TstCtrlRouter::holdLastsHalfASecond()
{
    // The hold the program starts with.
    VurAgentCtrlMgr::setResultHoldMs(m_defaultHoldMs);
    QElapsedTimer clock;
    clock.start();
    // A progress status, chosen because it stops no worker and gives no map signal, so the time
    // measured is that of the hold.
    m_ctrl->slotHandleResults(actionStatus(127), QString());
    m_ctrl->slotHandleResults(actionStatus(127), QString());
    // The hold takes place inside the call, so two statuses in a row need at least 2 x 500 = 1000
    // ms. The check sets a lower limit and leaves the upper one open, as a busy machine may take
    // longer.
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
}

void TstCtrlRouter::workerSurvivesItsOwnFinalStatus()
{
    holdAll();
    QPointer<FakeWorker> sync = m_workers[VurAgentCtrlMgr::SyncKind];
    // The worker goes on using its members after emitting its final status.
    sync->finish(73);
    // The controller has already handled the final status by now, because the emission ran inside
    // finish().
    QVERIFY(!sync.isNull());
    QCOMPARE(sync->m_afterEmit, QStringLiteral("worker done"));
    // Released but not yet destroyed: the kind is free for a new worker while the old one finishes
    // its own code.
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::SyncKind) == nullptr);
    // Waits with the event loop running, which is where the postponed deletion happens.
    QTRY_VERIFY(sync.isNull());
}

void TstCtrlRouter::onlyTheSenderIsStopped()
{
    holdAll();
    // 144 names the map worker; sent by the device worker it stops only that one.
    m_workers[VurAgentCtrlMgr::DeviceKind]->finish(144);
    // From no sender 144 would stop the map worker, as the status table shows. With a sender the
    // table decides whether a worker stops and the sender decides which one.
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::DeviceKind) == nullptr);
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::MapFreeKind) == m_workers[VurAgentCtrlMgr::MapFreeKind]);
    // 160 names both; from the map worker it leaves the device worker.
    m_ctrl->adoptWorker(VurAgentCtrlMgr::DeviceKind, new FakeWorker);
    // Remembered for the comparison after 160: not only must some device worker be held, it must
    // be this one.
    QObject *device = m_ctrl->heldWorker(VurAgentCtrlMgr::DeviceKind);
    m_workers[VurAgentCtrlMgr::MapFreeKind]->finish(160);
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::MapFreeKind) == nullptr);
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::DeviceKind) == device);
    // This worker is not in m_workers, so cleanup() would not reach it; it is ended through the
    // controller.
    m_ctrl->doStopDeviceWorker();
}

void TstCtrlRouter::replacedWorkerCannotStopNewOne()
{
    QPointer<FakeWorker> older = new FakeWorker;
    m_ctrl->adoptWorker(VurAgentCtrlMgr::SyncKind, older);
    auto *newer = new FakeWorker;
    // Adopting a second worker of the same kind releases the first. The first is still alive here,
    // since its deletion waits for the event loop, and can therefore still report.
    m_ctrl->adoptWorker(VurAgentCtrlMgr::SyncKind, newer);
    QSignalSpy finish(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish);

    older->finish(73);
    // The late status is dropped altogether: it neither stops the newer worker nor reaches the
    // pages, where it would pass for the newer one's result.
    QCOMPARE(finish.size(), 0);
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::SyncKind) == newer);
    QTRY_VERIFY(older.isNull());

    // The same status from the worker now held works as usual, so it was the sender that mattered
    // before and not the number.
    newer->finish(73);
    QCOMPARE(finish.size(), 1);
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::SyncKind) == nullptr);
}

void TstCtrlRouter::queuedStatusOfReplacedWorker()
{
    // A worker in a thread of its own posts its status before it is replaced.
    QThread thread;
    // The thread has to be running before the blocking call below, which waits for its event loop
    // to carry out the lambda.
    thread.start();
    QPointer<FakeWorker> older = new FakeWorker;
    older->moveToThread(&thread);
    m_ctrl->adoptWorker(VurAgentCtrlMgr::EnumDevKind, older);
    FakeWorker *raw = older.data();
    // Runs finish() in the worker's thread and returns when it is done. The status is then already
    // waiting in this thread's event queue, but not yet handled, when the newer worker is adopted.
    QMetaObject::invokeMethod(
        raw, [raw] { raw->finish(41); }, Qt::BlockingQueuedConnection);

    auto *newer = new FakeWorker;
    QSignalSpy finish(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish);
    // The replacement happens between the sending of the status and its delivery. Disconnecting
    // alone is not the point tested; what counts is that a status already queued has no effect.
    m_ctrl->adoptWorker(VurAgentCtrlMgr::EnumDevKind, newer);
    // Delivers what was queued. Taken at face value, 41 would be passed on and would stop the
    // device list worker, which is now the newer one.
    QCoreApplication::processEvents();
    QCOMPARE(finish.size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_ctrl->heldWorker(VurAgentCtrlMgr::EnumDevKind) == newer);
    // The thread is ended before the older worker is deleted from here, so that it cannot still be
    // in use there. If its postponed deletion has already run, the pointer is null and the delete
    // does nothing.
    thread.quit();
    thread.wait();
    delete older.data();
}

void TstCtrlRouter::stopsWithoutWorkers()
{
    const QString log = Logger::instance().filePath();
    // The log already holds lines from earlier tests, so reading starts at its present end and
    // sees just what this call adds.
    const qint64 before = QFileInfo(log).size();
    m_ctrl->terminateAllWorker();
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(before);
    const QString text = QString::fromUtf8(file.readAll());
    // Listed in the order in which the workers must be stopped. Each stop writes its line even
    // though no worker is held, so the sequence can be read from the log.
    const QStringList lines = {QStringLiteral("[VurAgentCtrlMgr][terminateAllWorker]"),
                               QStringLiteral("[VurAgentCtrlMgr][doStopBackupRestoreWorker]"),
                               QStringLiteral("[VurAgentCtrlMgr][doStopSyncWorker]"),
                               QStringLiteral("[VurAgentCtrlMgr][doStopMapFreeWorker]"),
                               QStringLiteral("[VurAgentCtrlMgr][doStopEnumDeviceWorker]"),
                               QStringLiteral("[VurAgentCtrlMgr][doStopDeviceWorker]")};
    qsizetype at = 0;
    for (const QString &line : lines) {
        // The search goes on from the end of the previous hit, so a line that is present but out
        // of order is not found and the test fails.
        const qsizetype found = text.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(line));
        at = found + line.size();
    }
}

QTEST_MAIN(TstCtrlRouter)
#include "tst_ctrlrouter.moc"
