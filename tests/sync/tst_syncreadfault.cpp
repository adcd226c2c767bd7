// Uploads of rides whose file fails to read. The program runs itself again
// with the read-fault library preloaded; the library makes reads of one
// file fail with EIO past an offset (and, on request, its size queries).
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "fakeroutemodel.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "mkbvolumes.h"
#include "sync/mydevsharesyncwidget.h"
#include "sync/presyncworker.h"
#include "sync/syncworker.h"
#include "synctest.h"
#include "testenv.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

using namespace SyncTest;

namespace {

using ArmFunction = void (*)(const char *path, long long after, int failStat);

// Looked up by name at run time, so the program links without the library and gets null when it is
// not preloaded. A call names the file, the offset from which reads fail, and whether size queries
// fail too; a null path disarms.
ArmFunction armFunction()
{
    return reinterpret_cast<ArmFunction>(dlsym(RTLD_DEFAULT, "zarto_readfault_arm"));
}

} // namespace

// A test builds its files, arms the fault for one path and runs the code. Where it then reads that
// file itself, it disarms first, or its own comparison would hit the fault.
class TstSyncReadFault : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // First: the controller that runs the section's steps is made in its
    // data folder.
    void routeScriptReadFails();
    void rideReadFailsDuringUpload_data();
    void rideReadFailsDuringUpload();
    void rideReadFailsDuringCheck_data();
    void rideReadFailsDuringCheck();
    void scriptReadFails_data();
    void scriptReadFails();
    void partlyReadRideGivesNothing_data();
    void partlyReadRideGivesNothing();
    void recordListReadFails();
    void downloadedRideReadFails();

private:
    // Lives as long as the test object, because the environment variables set in initTestCase()
    // point to files in its folder.
    std::unique_ptr<TestEnv> m_devices;
};

void TstSyncReadFault::initTestCase()
{
    // Without the library no read would fail, and the tests would check nothing of what they are
    // for.
    QVERIFY2(armFunction(), "the read-fault library is not loaded");
    // QSignalSpy can record the status argument of a signal only if its type is registered.
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    // No real device is watched: the controller's monitors read these.
    m_devices = std::make_unique<TestEnv>();
    // Both files are left empty, so no volume and no port is listed. This has to happen before the
    // first test creates the controller.
    for (const char *name : {"ZARTOAGENT_VOLUME_TABLE", "ZARTOAGENT_SERIAL_PORTS"}) {
        const QString file = m_devices->root() + QLatin1Char('/') + QLatin1String(name);
        QFile(file).open(QIODevice::WriteOnly);
        qputenv(name, file.toLocal8Bit());
    }
    VurAgentCtrlMgr::setResultHoldMs(0);
}

// A failed QVERIFY leaves the test function at once, before its own disarm call. This keeps the
// fault from reaching the next test.
void TstSyncReadFault::cleanup()
{
    armFunction()(nullptr, 0, 0);
}

void TstSyncReadFault::rideReadFailsDuringUpload_data()
{
    // Number of bytes that can still be read before the error; 0 means that not even the first
    // read succeeds.
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("failStat");
    QTest::newRow("reads fail past 16 KiB") << qint64(16384) << false;
    QTest::newRow("size query fails too") << qint64(16384) << true;
    QTest::newRow("first read fails") << qint64(0) << false;
}

// The ride is not uploaded, counts as skipped (75) and is not deleted,
// though the service answers "exist" for its record hash.
void TstSyncReadFault::rideReadFailsDuringUpload()
{
    QFETCH(qint64, after);
    QFETCH(bool, failStat);
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    MkBVolumes mkb;
    IniSettings::createUserFileFromDefaults();
    IniSettings settings;
    settings.setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    // Rides are not to be kept, so one wrongly taken for uploaded would be deleted. That makes the
    // surviving file a real check.
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
    QDir().mkpath(Folders::tempFolder());
    mkb.build();

    // Each piece is 12 bytes, so 7000 of them add 84000. The fault at 16384 thus falls well inside
    // the ride, after some reads have succeeded.
    QString padding;
    for (int i = 0; i < 7000; ++i)
        padding += QStringLiteral("<pad>x</pad>");
    const QString ride = mkb.dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1/r1.gpx");
    const QByteArray content =
        rideGpx(QStringLiteral("2026-05-01T10:00:00Z"), QStringLiteral("21.5"), padding);
    QVERIFY(content.size() > 70000);
    writeFile(ride, content);
    // The ride's companion file has the same base name; chopped(3) takes off "gpx" and leaves the
    // dot. It must survive together with the ride.
    writeFile(ride.chopped(3) + QStringLiteral("fit"), "x");

    const QString check =
        QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"s\",\"user\":\"u\"}")
            .arg(mkb.dataRoot());
    {
        // The check runs with no fault armed, so the ride is hashed and listed as usual and the
        // failure can only strike in the upload step.
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.checkSync(check);
        QVERIFY(waitFinal(spy));
        QCOMPARE(statuses(spy), QList<int>{71});
    }
    // The hash is taken from the list the check sent to the service, so it is the one the upload
    // step will ask about. With one ride on the device it is the first entry.
    const QString hash =
        QJsonDocument::fromJson(model.lastRcf().toUtf8()).array().at(0).toObject().value("o_hash").toString();
    QVERIFY(!hash.isEmpty());
    model.storeRecord(hash); // the service answers "exist" for it

    // Armed only now, between check and upload, as if the file had become unreadable in the
    // meantime.
    armFunction()(QFileInfo(ride).canonicalFilePath().toLocal8Bit().constData(), after, failStat ? 1 : 0);
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(QStringLiteral("{\"type\":\"MkB\",\"drive\":\"%1\",\"session\":\"s\",\"user\":\"u\","
                                   "\"kept\":\"false\"}")
                        .arg(mkb.dataRoot()));
    QVERIFY(waitFinal(spy));
    armFunction()(nullptr, 0, 0);
    // Only the last status is compared, as the run may report progress before it.
    QCOMPARE(statuses(spy).last(), 75);
    QVERIFY(model.uploads().isEmpty());
    QCOMPARE(readFile(ride), content);
    QVERIFY(QFile::exists(ride.chopped(3) + QStringLiteral("fit")));
}

void TstSyncReadFault::rideReadFailsDuringCheck_data()
{
    QTest::addColumn<qint64>("after");
    QTest::newRow("reads fail past 16 KiB") << qint64(16384);
    QTest::newRow("first read fails") << qint64(0);
}

// A ride the check cannot read is listed for nothing, so the service never
// hears of it: the check says that rides were left (error 1), and the run
// cannot end as done while the ride stays on the device unsent.
void TstSyncReadFault::rideReadFailsDuringCheck()
{
    QFETCH(qint64, after);
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    MkBVolumes mkb;
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    QDir().mkpath(Folders::tempFolder());
    mkb.build();

    QString padding;
    for (int i = 0; i < 7000; ++i)
        padding += QStringLiteral("<pad>x</pad>");
    const QString profile = mkb.dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1/");
    const QString ride = profile + QStringLiteral("r1.gpx");
    writeFile(ride, rideGpx(QStringLiteral("2026-05-01T10:00:00Z"), QStringLiteral("21.5"), padding));
    // A second ride that reads well shows that the failing one does not stop the check or hide the
    // others.
    writeFile(profile + QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));

    // Armed before the check this time, so the ride never gets as far as the list.
    armFunction()(QFileInfo(ride).canonicalFilePath().toLocal8Bit().constData(), after, 0);
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.checkSync(QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"s\",\"user\":\"u\"}")
                         .arg(mkb.dataRoot()));
    QVERIFY(waitFinal(spy));
    armFunction()(nullptr, 0, 0);
    QCOMPARE(statuses(spy), QList<int>{71});
    // One record is r2; the unreadable r1 appears only in the error count.
    QCOMPARE(spy.first().at(1).toString(),
             QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"1\"}"));
    // The list received by the service must agree with the reported count, with no entry for r1.
    QCOMPARE(QJsonDocument::fromJson(model.lastRcf().toUtf8()).array().size(), 1);
}

void TstSyncReadFault::scriptReadFails_data()
{
    QTest::addColumn<qint64>("after");
    QTest::newRow("reads fail past 20000 bytes") << qint64(20000);
    QTest::newRow("first read fails") << qint64(0);
}

// A sync script that cannot be read whole is no list: the processing stops
// with an error and the script keeps every line it had.
void TstSyncReadFault::scriptReadFails()
{
    QFETCH(qint64, after);
    TestEnv env;
    MkBVolumes mkb;
    IniSettings::createUserFileFromDefaults();
    QDir().mkpath(Folders::tempFolder());
    mkb.build();

    // Each line is 7 + 128 + 1 = 136 bytes, 272000 in all. At offset 20000 a reader has 147 whole
    // lines (19992 bytes) and 8 bytes of the next, which could easily pass for a shorter list.
    QByteArray script;
    for (int i = 0; i < 2000; ++i)
        script += "upload;" + QByteArray::number(i).rightJustified(128, 'a') + "\n";
    const QString scriptPath = WorkFiles::tempFile(WorkFiles::kSyncScript);
    writeFile(scriptPath, script);

    armFunction()(QFileInfo(scriptPath).canonicalFilePath().toLocal8Bit().constData(), after, 0);
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(QStringLiteral("{\"type\":\"MkB\",\"drive\":\"%1\",\"session\":\"s\",\"user\":\"u\","
                                   "\"kept\":\"false\"}")
                        .arg(mkb.dataRoot()));
    QVERIFY(waitFinal(spy));
    armFunction()(nullptr, 0, 0);
    // An error (76), not the skipped rides (75) of an unreadable ride: here it is unknown what
    // there was to do.
    QCOMPARE(statuses(spy).last(), 76);
    // Writing back only the lines that were read would lose the rest, so the file is compared byte
    // for byte.
    QCOMPARE(readFile(scriptPath), script);
}

void TstSyncReadFault::partlyReadRideGivesNothing_data()
{
    QTest::addColumn<bool>("hash");
    QTest::addColumn<qint64>("after");
    QTest::newRow("hash, inside the hashed part") << true << qint64(100);
    QTest::newRow("hash, first read fails") << true << qint64(0);
    // Even when all hashed bytes were read, an error further on must void the hash.
    QTest::newRow("hash, past the hashed part") << true << qint64(16384);
    QTest::newRow("text check, first read fails") << false << qint64(0);
    // The -1 is a marker: the test works out the real offset from the content.
    QTest::newRow("text check, inside a letter") << false << qint64(-1);
}

// A ride read in part has no record hash (the part read would hash as
// another ride) and no verdict on its text (the part read may end inside a
// letter, yet the ride is not damaged, only unread).
void TstSyncReadFault::partlyReadRideGivesNothing()
{
    QFETCH(bool, hash);
    QFETCH(qint64, after);
    TestEnv env;
    // The accented letter takes two bytes in UTF-8, so a piece has 13 bytes and the padding 39000.
    // Letters are therefore found beyond offset 16384.
    QString padding;
    for (int i = 0; i < 3000; ++i)
        padding += QStringLiteral("<pad>\u00e9</pad>");
    const QString ride = env.root() + QStringLiteral("/r1.gpx");
    const QByteArray content =
        rideGpx(QStringLiteral("2026-05-01T10:00:00Z"), QStringLiteral("21.5"), padding);
    writeFile(ride, content);
    // Finds the first such letter from 16384 on and steps one byte into it: the last byte read is
    // C3 and its second byte A9 is lost.
    if (after < 0)
        after = content.indexOf("\xc3\xa9", 16384) + 1;
    QVERIFY(after >= 0);
    // Both functions are first run on the readable file, so that a later failure can come only
    // from the fault.
    PreSyncWorker check(QStringLiteral("{}"));
    QString whole;
    QVERIFY(PreSyncWorker::recordHash(ride, &whole));
    bool read = false;
    QVERIFY(check.isValidGpx(ride, &read));
    QVERIFY(read);

    armFunction()(QFileInfo(ride).canonicalFilePath().toLocal8Bit().constData(), after, 0);
    if (hash) {
        QString partHash;
        QVERIFY(!PreSyncWorker::recordHash(ride, &partHash));
        QVERIFY(partHash.isEmpty());
    } else {
        // The flag still holds true from the first call, so the call itself must set it to false.
        // That is how a caller tells an unread ride from a damaged one.
        QVERIFY(!check.isValidGpx(ride, &read));
        QVERIFY(!read);
    }
}

// A record list of the existence check read in part is no list: the rides of
// the rest would stay unchecked while the sync ends as done.
void TstSyncReadFault::recordListReadFails()
{
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    QDir().mkpath(Folders::tempFolder());
    // An entry is 8080 bytes long, so the first two end at 16162 and the fault at 16384 falls in
    // the third. A reader content with a part would find r0 and r1 whole and check just those.
    QByteArray list = "[";
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            list += ',';
        list += "{\"o_file\":\"r" + QByteArray::number(i) + ".gpx\",\"o_file_location\":\"/nowhere/" +
                QByteArray(8000, 'a') + "\",\"o_filesize\":\"1\",\"o_hash\":\"h" + QByteArray::number(i) +
                "\"}";
    }
    list += "]";
    const QString path = Folders::join(Folders::tempFolder(), QStringLiteral("TempRCF.txt"));
    writeFile(path, list);

    armFunction()(QFileInfo(path).canonicalFilePath().toLocal8Bit().constData(), 16384, 0);
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    // Takes no list as argument: the rides come from the TempRCF.txt written above.
    worker.doSyncUpload();
    QVERIFY(waitFinal(spy));
    armFunction()(nullptr, 0, 0);
    QCOMPARE(statuses(spy), QList<int>{75});
    // Not even the entries read before the error may be asked about.
    QVERIFY(model.existChecks().isEmpty());
}

// A downloaded ride read in part does not go onto the device, even where the
// part read is a whole GPX document (the read fails in what follows it).
void TstSyncReadFault::downloadedRideReadFails()
{
    TestEnv env;
    FakeService service;
    MkBVolumes mkb;
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    QDir().mkpath(Folders::tempFolder());
    mkb.build();
    // White space after the root element is allowed in XML, so a parser given just the first part
    // would see nothing wrong with it.
    const QByteArray body = rideGpx(QStringLiteral("2026-04-01T08:00:00Z")) + QByteArray(40000, '\n');
    service.addFile(QStringLiteral("/r/9.gpx"), body);
    const QString line = QStringLiteral("download;h9;Loop;") + service.url(QStringLiteral("/r/9.gpx"));
    const QString script = WorkFiles::tempFile(WorkFiles::kSyncScript);
    writeFile(script, (line + QLatin1Char('\n')).toUtf8());

    // The download does not exist yet, and canonicalFilePath() returns an empty string for a
    // missing file. So the folder is resolved and the name added to it.
    const QString staged =
        QFileInfo(Folders::tempFolder()).canonicalFilePath() + QStringLiteral("/ridedownload.part");
    armFunction()(staged.toLocal8Bit().constData(), 16384, 0);
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(QStringLiteral("{\"type\":\"MkB\",\"drive\":\"%1\",\"session\":\"s\",\"user\":\"u\","
                                   "\"kept\":\"false\"}")
                        .arg(mkb.dataRoot()));
    QVERIFY(waitFinal(spy));
    armFunction()(nullptr, 0, 0);
    QCOMPARE(statuses(spy).last(), 76);
    // The title in the script line gives the ride its file name on the device.
    QVERIFY(!QFile::exists(mkb.dataRoot() + QStringLiteral("Kelpa/Tracks/Loop.gpx")));
    // The line stays in the script, so the download is not lost with the failed run.
    QCOMPARE(QString::fromUtf8(readFile(script)), line + QLatin1Char('\n'));
}

// A route script that cannot be read whole names no package: nothing is
// downloaded on the strength of the lines read before the error.
void TstSyncReadFault::routeScriptReadFails()
{
    TestEnv env;
    FakeService service;
    FakeRouteModel routes;
    routes.install(service);
    // The ride check gets no answer from the service, which leaves it to the test to report that
    // step's result further down.
    service.setFault(QString::fromLatin1(FakeService::kSoapPath),
                     FakeFault::stall().forOperation(QStringLiteral("getRouteSyncList")));
    // The package is really on offer, so a wrong download would show up among the service's
    // requests.
    service.addFile(QStringLiteral("/pkg/k.zip"), "not fetched");
    routes.setReply(FakeRouteModel::Komoot,
                    FakeRouteModel::linkReply(service.url(QStringLiteral("/pkg/k.zip"))));
    MkBVolumes mkb;
    mkb.build();
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    // The test sends the account settings itself, so the controller's own request for them is cut
    // off.
    QObject::disconnect(ctrl, &VurAgentCtrlMgr::emitGetCustomSetting, nullptr, nullptr);
    // The monitors see no device, so a connected one is entered by hand. The slot points into the
    // controller's own record, which therefore stays valid after this test.
    Worker::DEVINFOEX *slot = ctrl->m_curDevInfoEx;
    slot->bArrival = true;
    slot->nDevType = 2;
    *slot->ppDevInfo = &ctrl->m_ZartoMkBRecord.info;
    ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("ZB00112233445566");
    ctrl->m_ZartoMkBRecord.info.sHwName = QStringLiteral("ZartoMkB");
    ctrl->m_ZartoMkBRecord.info.sProjectCode = QStringLiteral("H214");
    ctrl->m_ZartoMkBRecord.driveRoots = QStringList{mkb.systemRoot(), mkb.dataRoot()};
    ctrl->m_bDeviceConnected = true;

    QSignalSpy spy(ctrl, &VurAgentCtrlMgr::actionFinish);
    // Must exist before the settings are emitted below, as it is the section that reacts to them.
    MyDevShareSyncWidget section;
    section.show();
    // Stands in for the arriving account settings. Only komoot is linked, so one route script is
    // enough for the test.
    emit ctrl->actionFinish(actionStatus(36),
                            QStringLiteral("{\"StravaLinked\":\"false\",\"delafter\":\"true\","
                                           "\"komootLinked\":\"true\"}"));
    // The lambda lists the statuses seen so far, to show in the failure message how far the run
    // got.
    QTRY_VERIFY2(statuses(spy).contains(70), qPrintable([&spy] {
                     QStringList seen;
                     for (int st : statuses(spy))
                         seen << QString::number(st);
                     return seen.join(QLatin1Char(','));
                 }()));
    QVERIFY(statuses(spy).contains(211));
    // The link line comes first; the read fails in what follows it.
    const QString script = WorkFiles::tempFile(WorkFiles::kKomootScript);
    QByteArray text = readFile(script);
    QVERIFY(text.startsWith("download;"));
    // The offset is the length of the first line with its line break. Reads thus deliver exactly
    // one complete download line and then fail.
    const qint64 firstLine = text.indexOf('\n') + 1;
    QVERIFY(firstLine > 0);
    // Adds 12000 bytes, so that there is something left to read when the error comes.
    for (int i = 0; i < 4000; ++i)
        text += "#;\n";
    writeFile(script, text);
    armFunction()(QFileInfo(script).canonicalFilePath().toLocal8Bit().constData(), firstLine, 0);
    // Reports the ride check as finished with nothing to transfer, which moves the section on to
    // the route script while the fault is armed.
    emit ctrl->actionFinish(actionStatus(71),
                            QStringLiteral("{\"records\":\"0\",\"tracks\":\"0\",\"delete\":\"0\"}"));
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).contains(73), 10000);
    armFunction()(nullptr, 0, 0);
    QVERIFY(!statuses(spy).contains(213));
    QVERIFY(service.requests(QStringLiteral("/pkg/k.zip")).isEmpty());
    // The controller is a shared instance and outlives this test, so its worker is stopped here
    // and not left running into the next ones.
    ctrl->doStopSyncWorker();
}

int main(int argc, char **argv)
{
    // The variable marks the second start. If the library is still missing then, the program goes
    // on and initTestCase() reports it, instead of restarting without end.
    if (!armFunction() && !std::getenv("ZARTO_READFAULT_CHILD")) {
        // Once more, with the library loaded before everything else.
        setenv("ZARTO_READFAULT_CHILD", "1", 1);
        setenv("LD_PRELOAD", ZARTO_READFAULT_LIB, 1);
        // AddressSanitizer refuses to start when another library is loaded before its runtime, so
        // that check is turned off. Options already set are kept: "a=1" becomes
        // "a=1:verify_asan_link_order=0", and an empty value gets no colon.
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
        setenv("ASAN_OPTIONS", asan.c_str(), 1);
        // Replaces this process with the same program and arguments, and comes back only if that
        // fails.
        execv("/proc/self/exe", argv);
        perror("execv");
        return 1;
    }
    // Lets the widget test run without a display, but leaves a platform chosen by the caller
    // alone.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    TstSyncReadFault test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_syncreadfault.moc"
