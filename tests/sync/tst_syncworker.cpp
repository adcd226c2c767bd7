/*
 * Runs the sync worker against a fake service in the same process and a device made of folders,
 * then checks the statuses sent, the files left and the requests received. checkSync() lists the
 * rides, sends their records and leaves RCF.txt and Sync.script in the work folder; synclist()
 * works through that script and then asks the service about the records before it deletes rides.
 * As the steps pass their results on in files, a test can use a new worker for each or write the
 * script by hand. 71 ends a check; a sync ends with 73 when whole, 74 after a corrupt upload, 75
 * when not all was uploaded, 76 when it failed and 77 when the volume is gone or too full, while
 * 78 reports progress.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "device/zartomkafun.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "mkasimulator.h"
#include "mkbvolumes.h"
#include "platform/diskspace.h"
#include "sync/presyncworker.h"
#include "sync/syncworker.h"
#include "synctest.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using namespace SyncTest;

namespace {

// A text that occurs nowhere else, so a search of the request dump and the log for it is
// conclusive.
const QString kSession = QStringLiteral("S3cr3t-session");
const QString kUser = QStringLiteral("rider@vur.example");

// A data folder, the fake sync service and a ZartoMkB with rides.
struct Fixture
{
    // The environment comes first, and so is destroyed last, after the service, model and volumes
    // built within it.
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    MkBVolumes mkb;

    Fixture()
    {
        model.install(service);
        // The user file has to exist before the fake's address is written into it. A worker made
        // after this constructor then talks to the fake.
        IniSettings::createUserFileFromDefaults();
        IniSettings settings;
        settings.setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
        // With history kept no ride would be deleted, so the tests start with it off and turn it
        // on where they need it.
        settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
        QDir().mkpath(Folders::tempFolder());
        mkb.build();
    }
    QString tracks() const { return mkb.dataRoot() + QStringLiteral("Kelpa/Tracks"); }
    QString ride(const QString &name) const { return tracks() + QStringLiteral("/Profile1/") + name; }
    // A ride may have companion files of the same base name, which have to be deleted or kept
    // together with it.
    void addRide(const QString &name, const QByteArray &content, bool companions = false)
    {
        writeFile(ride(name), content);
        if (companions) {
            // Dropping three characters removes "gpx" but leaves the dot: r1.gpx becomes "r1.",
            // and "bin" is appended to that.
            const QString base = ride(name).chopped(3);
            for (const char *ext : {"bin", "fit", "seg"})
                writeFile(base + QLatin1String(ext), "x");
        }
    }
    QString checkRequest() const
    {
        return QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"%2\",\"user\":\"%3\"}")
            .arg(mkb.dataRoot(), kSession, kUser);
    }
    // An empty drive stands for the fake volume. Passing "true" for kept makes a sync leave the
    // rides on the device, whatever the setting says.
    QString listRequest(const QString &kept = QStringLiteral("false"),
                        const QString &type = QStringLiteral("MkB"), const QString &drive = QString()) const
    {
        // The values go in with one call, so a percent sign inside a path is not taken for a
        // further placeholder.
        return QStringLiteral("{\"type\":\"%1\",\"drive\":\"%2\",\"session\":\"%3\",\"user\":\"%4\","
                              "\"kept\":\"%5\"}")
            .arg(type, drive.isEmpty() ? mkb.dataRoot() : drive, kSession, kUser, kept);
    }
    QString script() const
    {
        return QString::fromUtf8(readFile(Folders::join(Folders::tempFolder(), "Sync.script")));
    }
    // Replaces the script that a check wrote, so synclist() can be tested on chosen lines alone.
    void setScript(const QByteArray &text) const
    {
        writeFile(Folders::join(Folders::tempFolder(), "Sync.script"), text);
    }
    // Runs a list check on a worker of its own; returns the 71 text.
    QString runCheck()
    {
        // The worker ends with this call. What a later worker needs from the check is read from
        // the work folder.
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.checkSync(checkRequest());
        // Failures come back as text in angle brackets. The caller's comparison then fails and
        // prints what went wrong, with no need for an assertion in here.
        if (!waitFinal(spy))
            return QStringLiteral("<no final status>");
        if (statuses(spy) != QList<int>{71})
            return QStringLiteral("<statuses %1>").arg(QVariant::fromValue(statuses(spy)).toString());
        return spy.first().at(1).toString();
    }
};

// A ride longer than the record hash reads, with its points; a longer copy
// adds points after the first 1499 characters.
QByteArray longRide(int points)
{
    QString track;
    // Starting at 1000 keeps the number at four digits, so each line has 56 characters: 40 points
    // make 2240 and 60 make 3360. Both put the end of the shared part well behind the characters
    // the hash reads.
    for (int i = 0; i < points; ++i)
        track += QStringLiteral("<trkpt lat=\"51.%1\" lon=\"4.%1\"><ele>12</ele></trkpt>\n").arg(1000 + i);
    QByteArray gpx = rideGpx(QStringLiteral("2026-05-01T10:00:00Z"));
    // The points go in directly after the opening tag, so a longer ride repeats the shorter one up
    // to its last point and differs from there on.
    return gpx.replace("<trkseg>", "<trkseg>" + track.toUtf8());
}

// The 71 text of a list check that found the work given.
QString counts(int records, int tracks = 0, int deletes = 0)
{
    // The counts are strings, as in the worker's own text, and the comparison is by character:
    // counts(2) gives records "2" and "0" for the rest.
    return QStringLiteral("{\"records\":\"%1\",\"tracks\":\"%2\",\"delete\":\"%3\",\"error\":\"0\"}")
        .arg(records)
        .arg(tracks)
        .arg(deletes);
}

QJsonArray jsonArray(const QString &text)
{
    // Text that is no JSON array gives an empty array, so a missing list shows up as a wrong size
    // or an empty hash.
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

} // namespace

class TstSyncWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void serviceAddress();
    void listCheckWritesScriptAndCounts();
    void listCheckUnreadableReplyLeavesNoScript();
    void serialCheckWithoutWorkFolderGives76();
    void fullSyncUploadsDownloadsAndDeletesConfirmedRides();
    void keptHistoryKeepsEveryRide_data();
    void keptHistoryKeepsEveryRide();
    void unconfirmedRecordIsNeverDeleted();
    void corruptUploadEndsWith74();
    void uploadEscapesRideText();
    void uploadWithoutRecordIsSkipped_data();
    void uploadWithoutRecordIsSkipped();
    void unreadableRideEndsPartial();
    void failedDownloadKeepsLineAndStops();
    void downloadedTrackMustBeGpx_data();
    void downloadedTrackMustBeGpx();
    void stoppedDownloadRemovesPartialFile();
    void vanishedVolumeGives77();
    void deleteLine_data();
    void deleteLine();
    void serialDeviceDropsDownloads();
    void downloadDestination_data();
    void downloadDestination();
    void droppedRecordCheckEndsAsFailed();
    void serviceFailureNeverEndsDone_data();
    void serviceFailureNeverEndsDone();
    void changedRideIsNotDeleted();
    void longTitleIsCut_data();
    void longTitleIsCut();
    void serialDeleteByNameOnce();
    void freeSpaceBoundary_data();
    void freeSpaceBoundary();
    void unusableRideMakesCheckIncomplete_data();
    void unusableRideMakesCheckIncomplete();
    void ridesSharingHashUploadedAsThemselves_data();
    void ridesSharingHashUploadedAsThemselves();
    void rideUploadedEarlierIsDeleted();
    void deleteLineSparesCopyNotUploaded();
    void resizedRideIsNotUploaded_data();
    void resizedRideIsNotUploaded();
};

void TstSyncWorker::initTestCase()
{
    // A static setting that takes the waiting time out of every test in this class.
    VurAgentCtrlMgr::setResultHoldMs(0);
}

void TstSyncWorker::serviceAddress()
{
    Fixture f;
    SyncWorker configured;
    QCOMPARE(configured.serviceUrl(), f.service.soapUrl());
    // With the setting emptied the worker falls back to the built-in address. A new worker is made
    // for it after the change.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), QString());
    SyncWorker builtIn;
    QVERIFY(builtIn.serviceUrl().endsWith(QLatin1String("/wifisync/agent_v1/SyncService.php")));
    QVERIFY(builtIn.serviceUrl().startsWith(VurAgentCtrlMgr::builtInSiteBase(false)));
}

void TstSyncWorker::listCheckWritesScriptAndCounts()
{
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    f.addRide(QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
    // This file has no start time and lies directly in the Tracks folder. It adds nothing to the
    // two records and goes out in the second list, whose size of 1 is checked below.
    writeFile(f.tracks() + QStringLiteral("/route.gpx"), rideGpx(QString()));
    // An offer of the service is what becomes the "tracks" count of 1 and the download line of the
    // script.
    f.model.addOffer(
        {QStringLiteral("h9"), QStringLiteral("Evening loop"), f.service.url(QStringLiteral("/r/9.gpx"))});

    const QString result = f.runCheck();
    QCOMPARE(result, QStringLiteral("{\"records\":\"2\",\"tracks\":\"1\",\"delete\":\"0\",\"error\":\"0\"}"));

    const QJsonArray rcf = jsonArray(f.model.lastRcf());
    QCOMPARE(rcf.size(), 2);
    QCOMPARE(rcf.at(0).toObject().value("o_file").toString(), QStringLiteral("r1.gpx"));
    QCOMPARE(jsonArray(f.model.lastTcf()).size(), 1);
    // One line for each piece of work: two uploads with the hash of their record, then the
    // download with hash, title and address, separated by semicolons.
    const QStringList lines = f.script().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("upload;") + rcf.at(0).toObject().value("o_hash").toString());
    QCOMPARE(lines.at(2), QStringLiteral("download;h9;Evening loop;") + f.service.url("/r/9.gpx"));

    // Sent gzip-encoded with the session; the dump and the log never hold it.
    const auto requests = f.service.requests(FakeService::kSoapPath);
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests.first().gzipOk);
    QCOMPARE(requests.first().param("SessionID"), kSession);
    const QByteArray dump = readFile(Folders::join(Folders::tempFolder(), "Sync.xml"));
    QVERIFY(dump.contains("<SessionID xsi:type=\"xsd:string\"></SessionID>"));
    QVERIFY(!dump.contains(kSession.toUtf8()));
    QVERIFY(!readFile(Logger::instance().filePath()).contains(kSession.toUtf8()));
    // The second copy feeds the existence check after the uploads;
    // droppedRecordCheckEndsAsFailed() writes it by hand and starts that check alone.
    QCOMPARE(readFile(Folders::join(Folders::tempFolder(), "TempRCF.txt")),
             readFile(Folders::join(Folders::tempFolder(), "RCF.txt")));
}

void TstSyncWorker::listCheckUnreadableReplyLeavesNoScript()
{
    Fixture f;
    // A script from an earlier check. If it outlived the failed one, the next sync would carry out
    // work the service no longer asked for.
    f.setScript("upload;old\n");
    f.service.setFault(FakeService::kSoapPath, FakeFault::httpStatus(500));
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.checkSync(f.checkRequest());
    QVERIFY(waitFinal(spy));
    // No sync list is no "nothing to do": the check failed.
    QCOMPARE(statuses(spy), QList<int>{76});
    QVERIFY(!QFile::exists(Folders::join(Folders::tempFolder(), "Sync.script")));
}

// The service unreachable or failing, at each step of the sync: the sync
// ends as failed, never as done, and no ride is deleted.
void TstSyncWorker::serviceFailureNeverEndsDone_data()
{
    QTest::addColumn<QString>("step"); // where the failure starts
    QTest::addColumn<QString>("fault");
    for (const char *step : {"list", "upload", "exist"}) {
        for (const char *fault : {"closed port", "http 500", "garbage", "refused"}) {
            // A refused session is set as the reply to an upload, so it has no meaning for the two
            // other steps. That leaves ten rows: three faults at three steps and this one.
            if (QLatin1String(fault) == QLatin1String("refused") &&
                QLatin1String(step) != QLatin1String("upload"))
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(step, fault))) << step << fault;
        }
    }
}

void TstSyncWorker::serviceFailureNeverEndsDone()
{
    QFETCH(QString, step);
    QFETCH(QString, fault);
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")), true);
    // A lambda, because the moment differs: the list step breaks the service before its check, the
    // later steps need a good check first. In both cases it runs before the worker under test is
    // made.
    auto breakService = [&] {
        if (fault == QLatin1String("closed port")) {
            // Listening briefly yields a free port, and closing it leaves an address where nobody
            // answers. The number has to be read before the close, which resets it.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            const quint16 port = probe.serverPort();
            probe.close();
            IniSettings().setValue(
                QStringLiteral("URL"), QStringLiteral("WebApi"),
                QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(FakeService::kSoapPath));
        } else if (fault == QLatin1String("http 500")) {
            f.service.setFault(FakeService::kSoapPath, FakeFault::httpStatus(500));
        } else if (fault == QLatin1String("garbage")) {
            f.service.setFault(FakeService::kSoapPath, FakeFault::badXml());
        }
    };
    if (step == QLatin1String("list")) {
        breakService();
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.checkSync(f.checkRequest());
        QVERIFY(waitFinal(spy));
        QCOMPARE(statuses(spy), QList<int>{76});
        QVERIFY(QFile::exists(f.ride(QStringLiteral("r1.gpx"))));
        return;
    }
    QCOMPARE(f.runCheck(), counts(1));
    // The hash is known only once the check has computed it, so it is taken from the list the fake
    // received.
    const QString hash = jsonArray(f.model.lastRcf()).at(0).toObject().value("o_hash").toString();
    QVERIFY(!hash.isEmpty());
    // Without this the rides would be kept simply because the service does not know them, and the
    // test would prove nothing about the failure.
    f.model.storeRecord(hash); // the service would confirm the record
    if (step == QLatin1String("upload")) {
        if (fault == QLatin1String("refused"))
            f.model.setUploadReply(hash, QString::fromLatin1(FakeSyncModel::kBadSession));
        else
            breakService();
        f.setScript(("upload;" + hash + "\n").toUtf8());
    } else {
        // With an empty script there is nothing to upload, so the sync goes straight to the
        // existence check and the fault strikes there.
        f.setScript(QByteArray());
        breakService();
    }
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), 76);
    // The line of a failed upload stays in the script, so the work is not lost for a later sync.
    if (step == QLatin1String("upload"))
        QCOMPARE(f.script(), QStringLiteral("upload;") + hash + QLatin1Char('\n'));
    for (const char *name : {"r1.gpx", "r1.bin", "r1.fit", "r1.seg"})
        QVERIFY2(QFile::exists(f.ride(QLatin1String(name))), name);
}

void TstSyncWorker::serialCheckWithoutWorkFolderGives76()
{
    Fixture f;
    QDir(Folders::tempFolder()).removeRecursively();
    // A plain file of the folder's name keeps the worker from creating the folder.
    writeFile(Folders::tempFolder(), "a file where the work folder belongs");
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.checkSync(
        QStringLiteral("{\"type\":\"MkA\",\"mount\":\"/dev/ttyNONE\",\"session\":\"s\",\"user\":\"u\"}"));
    // Compared without waiting: the check gives up inside the call, before it sends the service
    // anything.
    QCOMPARE(statuses(spy), QList<int>{76});
    QCOMPARE(f.service.requestCount(), 0);
}

void TstSyncWorker::fullSyncUploadsDownloadsAndDeletesConfirmedRides()
{
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")), true);
    f.addRide(QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")), true);
    const QByteArray offered = rideGpx(QStringLiteral("2026-04-01T08:00:00Z"));
    f.service.addFile(QStringLiteral("/r/9.gpx"), offered);
    f.model.addOffer(
        {QStringLiteral("h9"), QStringLiteral("Evening loop"), f.service.url(QStringLiteral("/r/9.gpx"))});
    QVERIFY(f.runCheck().startsWith(QLatin1String("{\"records\":\"2\",\"tracks\":\"1\"")));

    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    // One 78 with the totals at the start and one after each of the three lines, then the final
    // status. The texts count down in script order: 2 and 1, 1 and 1, 0 and 1, 0 and 0.
    QCOMPARE(statuses(spy), (QList<int>{78, 78, 78, 78, 73}));
    QCOMPARE(texts(spy).mid(0, 4),
             (QStringList{"{\"records\":\"2\",\"tracks\":\"1\"}", "{\"records\":\"1\",\"tracks\":\"1\"}",
                          "{\"records\":\"0\",\"tracks\":\"1\"}", "{\"records\":\"0\",\"tracks\":\"0\"}"}));
    QCOMPARE(f.model.uploads().size(), 2);
    QCOMPARE(f.model.uploads().first().metaType, QStringLiteral("RCF"));
    QCOMPARE(f.model.uploads().first().trackContent, QString::fromUtf8(rideGpx("2026-05-01T10:00:00Z")));
    // The title becomes the file name in the Tracks folder itself, not in the profile folder of
    // the recorded rides.
    QCOMPARE(readFile(f.tracks() + QStringLiteral("/Evening loop.gpx")), offered);
    // A line leaves the script once it is done, so a whole sync leaves an empty one.
    QCOMPARE(f.script(), QString());

    // Both records are confirmed: their rides and companions are gone, the
    // downloaded ride stays.
    QCOMPARE(f.model.existChecks().size(), 2);
    for (const char *name : {"r1.gpx", "r1.bin", "r1.fit", "r1.seg", "r2.gpx", "r2.seg"})
        QVERIFY2(!QFile::exists(f.ride(QLatin1String(name))), name);
    QVERIFY(QFile::exists(f.tracks() + QStringLiteral("/Evening loop.gpx")));
}

void TstSyncWorker::keptHistoryKeepsEveryRide_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("kept");
    // Either the stored setting or the flag in the request is enough to keep the rides, so each
    // row turns on just one of them.
    QTest::newRow("setting") << "true"
                             << "false";
    QTest::newRow("request") << "false"
                             << "true";
}

void TstSyncWorker::keptHistoryKeepsEveryRide()
{
    QFETCH(QString, setting);
    QFETCH(QString, kept);
    Fixture f;
    IniSettings().setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), setting);
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")), true);
    f.addRide(QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
    QCOMPARE(f.runCheck(), counts(2));
    // The service asks for one upload and, for the stored one, a deletion.
    const QJsonArray rcf = jsonArray(f.model.lastRcf());
    // The second record is now stored and the service wants stored ones deleted. The check is run
    // again so that the script holds one upload and one delete line.
    f.model.storeRecord(rcf.at(1).toObject().value("o_hash").toString());
    f.model.setDeleteStored(true);
    QVERIFY(f.runCheck().startsWith(QLatin1String("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"1\"")));

    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest(kept));
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), 73);
    // The service is asked about both records even though nothing may be deleted; keeping history
    // suppresses the deletion and not the question.
    QCOMPARE(f.model.existChecks().size(), 2);
    for (const char *name : {"r1.gpx", "r1.bin", "r1.fit", "r1.seg", "r2.gpx"})
        QVERIFY2(QFile::exists(f.ride(QLatin1String(name))), name);
}

void TstSyncWorker::unconfirmedRecordIsNeverDeleted()
{
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")), true);
    QCOMPARE(f.runCheck(), counts(1));
    // Every reply of the service is broken: nothing is confirmed.
    f.service.setFault(FakeService::kSoapPath, FakeFault::badXml());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), 76);
    // The unreadable upload reply ends the sync before any existence check.
    QVERIFY(f.model.existChecks().isEmpty());
    for (const char *name : {"r1.gpx", "r1.bin", "r1.fit", "r1.seg"})
        QVERIFY2(QFile::exists(f.ride(QLatin1String(name))), name);
}

void TstSyncWorker::corruptUploadEndsWith74()
{
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    f.addRide(QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
    QCOMPARE(f.runCheck(), counts(2));
    const QString hash = jsonArray(f.model.lastRcf()).at(0).toObject().value("o_hash").toString();
    // Only the first upload gets this reply. The second is still sent, so both reach the fake and
    // the bad one is reported at the end.
    f.model.setUploadReply(hash, QString::fromLatin1(FakeSyncModel::kCorrupt));
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(f.model.uploads().size(), 2);
    QCOMPARE(statuses(spy).last(), 74);
    QCOMPARE(texts(spy).last(), QStringLiteral("true"));
    QVERIFY(worker.uploadCorrupt());
}

void TstSyncWorker::uploadEscapesRideText()
{
    Fixture f;
    // The entities must survive unchanged in the track content, while the record's calories text
    // has to hold the characters they stand for.
    const QByteArray content =
        rideGpx(QStringLiteral("2026-05-01T10:00:00Z"), QStringLiteral("21.5"),
                QStringLiteral("<calories>&amp; &quot;x&quot; &lt;y&gt; 'z'</calories>"));
    f.addRide(QStringLiteral("quote\"d.gpx"), content);
    QCOMPARE(f.runCheck(), counts(1));
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(f.model.uploads().size(), 1);
    const FakeSyncModel::Upload upload = f.model.uploads().first();
    QCOMPARE(upload.trackContent.toUtf8(), content);
    QCOMPARE(upload.session, kSession);
    QCOMPARE(upload.user, kUser);
    const QJsonObject meta = QJsonDocument::fromJson(upload.metaData.toUtf8()).object();
    QCOMPARE(meta.value("o_file").toString(), QStringLiteral("quote\"d.gpx"));
    QCOMPARE(meta.value("o_calories").toString(), QStringLiteral("& \"x\" <y> 'z'"));
    QCOMPARE(meta.value("o_hash").toString(), upload.hash);
    // The request at index 0 is the list check, the one at 1 the upload. The file name is escaped
    // twice: as JSON the quote becomes \" and as XML that becomes \&quot;.
    const QByteArray raw = f.service.requests(FakeService::kSoapPath).at(1).body;
    QVERIFY(raw.contains("quote\\&quot;d.gpx"));
}

// An upload line for which no request can be built is not done: the next
// lines are, and the sync ends as not all uploaded.
void TstSyncWorker::uploadWithoutRecordIsSkipped_data()
{
    QTest::addColumn<QString>("rcf"); // "": as written by the check
    QTest::addColumn<QString>("line");
    // The first two rows bring a line that fits no record of a good list. In the last two the line
    // is right, but the list it refers to cannot be read.
    QTest::newRow("unknown hash") << ""
                                  << "upload;unknownhash";
    QTest::newRow("empty hash") << ""
                                << "upload;";
    QTest::newRow("no RCF.txt") << "missing"
                                << "";
    QTest::newRow("RCF.txt unreadable") << "folder"
                                        << "";
}

void TstSyncWorker::uploadWithoutRecordIsSkipped()
{
    QFETCH(QString, rcf);
    QFETCH(QString, line);
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")), true);
    QCOMPARE(f.runCheck(), counts(1));
    const QString hash = jsonArray(f.model.lastRcf()).at(0).toObject().value("o_hash").toString();
    f.model.storeRecord(hash); // the service would confirm it
    const QString rcfPath = Folders::join(Folders::tempFolder(), "RCF.txt");
    if (!rcf.isEmpty())
        QVERIFY(QFile::remove(rcfPath));
    // A folder in the file's place exists and yet cannot be opened for reading, unlike the missing
    // file of the row before.
    if (rcf == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(rcfPath));
    const bool namesRide = line.isEmpty();
    if (namesRide)
        line = QStringLiteral("upload;") + hash;
    // The second, hashless line shows that the sync goes on after the first was skipped. This
    // gives three times 78: the totals at the start and one for each line.
    f.setScript((line + "\nupload;\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy), (QList<int>{78, 78, 78, 75}));
    QVERIFY(f.model.uploads().isEmpty());
    // The ride was not uploaded: it is not deleted though the service has it.
    Q_UNUSED(namesRide);
    for (const char *name : {"r1.gpx", "r1.bin", "r1.fit", "r1.seg"})
        QVERIFY2(QFile::exists(f.ride(QLatin1String(name))), name);
}

// The service asks for a ride whose file cannot be read any more: the next
// lines are still done, but the sync does not end as "all uploaded".
void TstSyncWorker::unreadableRideEndsPartial()
{
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    f.addRide(QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
    QCOMPARE(f.runCheck(), counts(2));
    // Removed between check and sync, so the upload line and the record are valid but there is no
    // content to send.
    QVERIFY(QFile::remove(f.ride(QStringLiteral("r1.gpx"))));
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), 75);
    QCOMPARE(f.model.uploads().size(), 1);
}

void TstSyncWorker::failedDownloadKeepsLineAndStops()
{
    Fixture f;
    const QString line = QStringLiteral("download;h1;Lost;") + f.service.url("/missing.gpx");
    // The upload line behind the download is there to show that the sync stops: one 78 for the
    // totals, then 76, with nothing for a second line.
    f.setScript((line + "\nupload;x\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy), (QList<int>{78, 76}));
    QVERIFY(f.script().startsWith(line + "\n"));
}

// A body that is no GPX document (an error page, a ride cut short) is not
// written to the device; the line stays and the sync fails.
void TstSyncWorker::downloadedTrackMustBeGpx_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("html page") << QByteArray("<!DOCTYPE html><html><body>Not found</body></html>");
    // The ride's first 200 bytes: it begins like a proper document and lacks its end.
    QTest::newRow("cut ride") << rideGpx(QStringLiteral("2026-04-01T08:00:00Z")).left(200);
    QTest::newRow("other xml") << QByteArray("<?xml version=\"1.0\"?><error>busy</error>");
    QTest::newRow("empty") << QByteArray();
}

void TstSyncWorker::downloadedTrackMustBeGpx()
{
    QFETCH(QByteArray, body);
    Fixture f;
    f.service.addFile(QStringLiteral("/r/9.gpx"), body);
    const QString line = QStringLiteral("download;h9;Loop;") + f.service.url("/r/9.gpx");
    f.setScript((line + "\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    // The transfer itself succeeds here, so it is the content that makes the sync fail.
    QCOMPARE(statuses(spy), (QList<int>{78, 76}));
    QVERIFY(!QFile::exists(f.tracks() + QStringLiteral("/Loop.gpx")));
    QVERIFY(!QFile::exists(Folders::join(Folders::tempFolder(), QStringLiteral("ridedownload.part"))));
    QCOMPARE(f.script(), line + "\n");
}

void TstSyncWorker::stoppedDownloadRemovesPartialFile()
{
    Fixture f;
    f.service.addFile(QStringLiteral("/big.gpx"), QByteArray(200000, 'g'));
    // The first 1000 bytes arrive and the rest is held back, which leaves a part file to be looked
    // at while the download is still open.
    f.service.setFault(QStringLiteral("/big.gpx"), FakeFault::stall(1000));
    f.setScript(("download;h1;Big;" + f.service.url("/big.gpx") + "\n").toUtf8());
    const QString target = f.tracks() + QStringLiteral("/Big.gpx");
    const QString staged = Folders::join(Folders::tempFolder(), QStringLiteral("ridedownload.part"));
    auto worker = std::make_unique<SyncWorker>();
    QSignalSpy spy(worker.get(), &SyncWorker::emitStatus);
    worker->synclist(f.listRequest());
    QVERIFY(f.service.waitForRequests(1));
    QTRY_VERIFY(QFile::exists(staged));
    // Nothing reaches the device before the whole ride is in and checked.
    QVERIFY(!QFile::exists(target));
    // Destroying the worker is the stop: it has to remove the part file and must not send a final
    // status, so the 78 from the start remains the only one.
    worker.reset();
    QVERIFY(!QFile::exists(staged));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(statuses(spy), QList<int>{78});
}

void TstSyncWorker::vanishedVolumeGives77()
{
    Fixture f;
    const QString line = QStringLiteral("download;h1;Ride;") + f.service.url("/r.gpx");
    f.setScript((line + "\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    // The path lies in the environment's folder but is not created, like the mount point of a
    // device that was pulled out.
    const QString gone = f.env.root() + QStringLiteral("/unplugged/");
    worker.synclist(f.listRequest(QStringLiteral("false"), QStringLiteral("MkB"), gone));
    QCOMPARE(statuses(spy), (QList<int>{78, 77}));
    QCOMPARE(texts(spy).last(), QStringLiteral("true"));
    // Creating the missing folders for the download would put the ride on the computer's own disk,
    // so the path must still not exist.
    QVERIFY(!QFileInfo::exists(gone));
    QCOMPARE(f.service.requestCount(), 0);
    QCOMPARE(f.script(), line + "\n");
}

void TstSyncWorker::deleteLine_data()
{
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("matching hash") << "hashA"
                                   << "false" << false << true;
    QTest::newRow("kept") << "hashA"
                          << "true" << false << false;
    QTest::newRow("empty hash") << ""
                                << "false" << false << false;
    QTest::newRow("unknown hash") << "hashZ"
                                  << "false" << false << false;
    // The name and the listed hash still fit, but the file now holds something else. A delete line
    // counts for the content that was checked, not for the name.
    QTest::newRow("ride changed since the check") << "hashA"
                                                  << "false" << true << false;
}

void TstSyncWorker::deleteLine()
{
    QFETCH(QString, hash);
    QFETCH(QString, kept);
    QFETCH(bool, changed);
    QFETCH(bool, deleted);
    Fixture f;
    f.addRide(QStringLiteral("ride.gpx"), "a", true);
    f.addRide(QStringLiteral("other.gpx"), "b", true);
    QString hashA;
    QVERIFY(PreSyncWorker::recordHash(f.ride("ride.gpx"), &hashA));
    // The second record has an empty hash on purpose: a delete line without a hash would match it
    // if empty were treated as a value like any other.
    const QString rcf =
        QStringLiteral("[{\"o_file\":\"ride.gpx\",\"o_file_location\":\"%1\",\"o_hash\":\"%3\"},"
                       "{\"o_file\":\"other.gpx\",\"o_file_location\":\"%2\",\"o_hash\":\"\"}]")
            .arg(f.ride("ride.gpx"), f.ride("other.gpx"), hashA);
    writeFile(Folders::join(Folders::tempFolder(), "RCF.txt"), rcf.toUtf8());
    // The rows are made before any ride exists, so they carry a label that is replaced here by the
    // real hash. "hashZ" is left as it is and fits no record.
    if (hash == QLatin1String("hashA"))
        hash = hashA;
    if (changed)
        writeFile(f.ride("ride.gpx"), "another ride under the same name");
    f.setScript(("delete;" + hash + ";ride;http://x/\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest(kept));
    QVERIFY(waitFinal(spy));
    // The line counts as done in all rows, also where nothing was deleted, so the sync ends whole
    // each time.
    QCOMPARE(statuses(spy), (QList<int>{78, 78, 73}));
    for (const char *name : {"ride.gpx", "ride.bin", "ride.fit", "ride.seg"})
        QCOMPARE(QFile::exists(f.ride(QLatin1String(name))), !deleted);
    for (const char *name : {"other.gpx", "other.bin", "other.fit", "other.seg"})
        QVERIFY(QFile::exists(f.ride(QLatin1String(name))));
}

void TstSyncWorker::serialDeviceDropsDownloads()
{
    Fixture f;
    f.setScript(("download;h1;Ride;" + f.service.url("/r.gpx") + "\nupload;nohash\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    // The type names the serial model and the drive is its port. Such a device takes no downloads:
    // the first text already counts 0 tracks although the script has a download line.
    worker.synclist(
        f.listRequest(QStringLiteral("false"), QStringLiteral("MkA"), QStringLiteral("/dev/ttyFAKE")));
    QVERIFY(waitFinal(spy));
    // The upload has no record to send: not all was uploaded.
    QCOMPARE(statuses(spy), (QList<int>{78, 78, 78, 75}));
    QCOMPARE(texts(spy).first(), QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\"}"));
    QVERIFY(f.service.requests(QStringLiteral("/r.gpx")).isEmpty());
}

void TstSyncWorker::downloadDestination_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Loop" << QStringList() << "Loop.gpx";
    // Nine reserved characters, each replaced by one underscore, so the letters stay apart and
    // readable.
    QTest::newRow("reserved") << "a/b:c*d?e\"f<g>h|i\\j" << QStringList() << "a_b_c_d_e_f_g_h_i_j.gpx";
    // The name is cleaned first and then compared with the files there. With a_b_c_d.gpx and its
    // number 1 taken, the next free number is 2.
    QTest::newRow("taken twice") << "a/b:c*d" << QStringList{"a_b_c_d.gpx", "a_b_c_d_(1).gpx"}
                                 << "a_b_c_d_(2).gpx";
    // The title must not be treated as a format string, or the percent signs would be filled with
    // other values.
    QTest::newRow("placeholder") << "%1 %2" << QStringList() << "%1 %2.gpx";
    // Never a hidden file, never a control character in the name.
    QTest::newRow("dots") << ".." << QStringList() << "__.gpx";
    QTest::newRow("leading dot") << ".loop" << QStringList() << "_loop.gpx";
    QTest::newRow("empty") << "" << QStringList() << "_.gpx";
    // The zero character is put in through an argument, as a plain literal would end there.
    QTest::newRow("zero and control")
        << QStringLiteral("a%1b\tc").arg(QChar(0)) << QStringList() << "a_b_c.gpx";
}

void TstSyncWorker::downloadDestination()
{
    QFETCH(QString, title);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    Fixture f;
    // The numbering looks at the files on the device, so the taken names have to exist before the
    // call.
    for (const QString &name : existing)
        writeFile(f.tracks() + QLatin1Char('/') + name, "x");
    QCOMPARE(SyncWorker::downloadDestination(f.mkb.dataRoot(), title),
             f.tracks() + QLatin1Char('/') + expected);
}

void TstSyncWorker::droppedRecordCheckEndsAsFailed()
{
    Fixture f;
    // Written by hand in place of a check, so that the existence check runs alone, with one record
    // to ask about.
    writeFile(Folders::join(Folders::tempFolder(), "TempRCF.txt"),
              "[{\"o_file\":\"a.gpx\",\"o_file_location\":\"/nowhere/"
              "a.gpx\",\"o_filesize\":\"1\",\"o_hash\":\"h\"}]");
    f.service.setFault(FakeService::kSoapPath, FakeFault::drop());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    // True means that the pass was started; its result comes later as a status.
    QVERIFY(worker.doSyncUpload());
    QVERIFY(waitFinal(spy));
    // Whether the record is stored is not known: the sync failed.
    QCOMPARE(statuses(spy), QList<int>{76});
    QVERIFY(!worker.checkPassActive());
}

// The existence check deletes only the file it was asked about, as it was.
void TstSyncWorker::changedRideIsNotDeleted()
{
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")), true);
    QCOMPARE(f.runCheck(), counts(1));
    f.model.storeRecord(jsonArray(f.model.lastRcf()).at(0).toObject().value("o_hash").toString());
    // The file is replaced after the check by another ride of the same name.
    writeFile(f.ride(QStringLiteral("r1.gpx")), rideGpx(QStringLiteral("2026-06-01T10:00:00Z")));
    // No uploads, so the sync begins with the existence check. The service confirms the old
    // record, yet the file now has another content and must stay.
    f.setScript(QByteArray());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    // The ride now on the device was never uploaded.
    QCOMPARE(statuses(spy).last(), 75);
    QCOMPARE(f.model.existChecks().size(), 1);
    QCOMPARE(readFile(f.ride(QStringLiteral("r1.gpx"))), rideGpx(QStringLiteral("2026-06-01T10:00:00Z")));
}

// A title too long for a file name is cut, extension and number kept, so the
// ride downloads.
void TstSyncWorker::longTitleIsCut_data()
{
    QTest::addColumn<QString>("title");
    // The limit is 255 bytes and not characters. At two bytes a letter at most 125 fit in front of
    // ".gpx": 250 and 4 make 254.
    QTest::newRow("two-byte letters") << QString(150, QChar(0x00E9)) + QString(150, QLatin1Char('x'));
    // Four bytes each, two UTF-16 units: a cut never splits a pair.
    QString faces;
    // 100 characters make 200 UTF-16 units and 400 bytes, so the cut falls inside the title.
    for (int i = 0; i < 100; ++i)
        faces += QString::fromUcs4(U"\U0001F600");
    QTest::newRow("surrogate pairs") << faces;
}

void TstSyncWorker::longTitleIsCut()
{
    QFETCH(QString, title);
    Fixture f;
    const QString first = SyncWorker::downloadDestination(f.mkb.dataRoot(), title);
    const QString name = QFileInfo(first).fileName();
    QVERIFY(name.endsWith(QLatin1String(".gpx")));
    QVERIFY(name.toUtf8().size() <= 255);
    // Without its extension the name is still the beginning of the title: it was shortened at the
    // end and nothing was replaced.
    QVERIFY(title.startsWith(name.chopped(4)));
    // A lone half of a pair cannot be written as UTF-8 and would come back as a replacement
    // character.
    QCOMPARE(QString::fromUtf8(name.toUtf8()), name); // no half of a pair left
    // The lower bound rules out a cut far shorter than needed.
    QVERIFY(name.toUtf8().size() > 240);
    writeFile(first, "x");
    QVERIFY(QFile::exists(first));
    // The first name is now taken, so a number is added. It needs four more bytes, and the title
    // has to give way for them and not the extension.
    const QString second = SyncWorker::downloadDestination(f.mkb.dataRoot(), title);
    QVERIFY(QFileInfo(second).fileName().endsWith(QLatin1String("_(1).gpx")));
    QVERIFY(QFileInfo(second).fileName().toUtf8().size() <= 255);

    // The whole download of such a title.
    const QByteArray offered = rideGpx(QStringLiteral("2026-04-01T08:00:00Z"));
    f.service.addFile(QStringLiteral("/r/long.gpx"), offered);
    f.setScript(("download;h1;" + title.toUtf8() + ";" + f.service.url("/r/long.gpx").toUtf8() + "\n"));
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), 73);
    // The download lands under the second name, since the first still exists.
    QCOMPARE(readFile(second), offered);
}

// Two delete lines for one ride name of a ZartoMkA delete one ride only: the
// next ride of that start second was never uploaded.
void TstSyncWorker::serialDeleteByNameOnce()
{
    Fixture f;
    MkASimulator sim;
    QVERIFY(sim.start());
    MkASimulator::Ride a;
    a.id[1] = 1;
    // A copy with the same start time and another identifier. The file name comes from the start
    // second, so both rides share it.
    MkASimulator::Ride b = a;
    b.id[1] = 2;
    sim.setRides({a, b});
    // Shortens the serial waits of a shared instance, so the exchange with the simulator does not
    // slow the run.
    ZartoMkAFun::getInstance()->setTimings(20, 30, 5);
    const QString gpx = Folders::join(Folders::tempFolder(), QStringLiteral("20140501073005.gpx"));
    writeFile(gpx, rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    QString hash;
    QVERIFY(PreSyncWorker::recordHash(gpx, &hash));
    writeFile(
        Folders::join(Folders::tempFolder(), "RCF.txt"),
        QStringLiteral("[{\"o_file\":\"20140501073005.gpx\",\"o_file_location\":\"%1\",\"o_hash\":\"%2\"}]")
            .arg(gpx, hash)
            .toUtf8());
    // Both lines are the same, and after the first one the name would still find the second ride
    // on the device.
    f.setScript(("delete;" + hash + ";t;u\ndelete;" + hash + ";t;u\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest(QStringLiteral("false"), QStringLiteral("MkA"), sim.portPath()));
    QVERIFY(waitFinal(spy));
    // The length is given because the identifier begins with a zero byte, which would end a plain
    // string. Only the first ride went.
    QCOMPARE(sim.deletedIds(), QList<QByteArray>{QByteArray("\x00\x01", 2)});
    QCOMPARE(sim.rides().size(), 1);
}

// A download needs 2 MB free on the device's data volume.
void TstSyncWorker::freeSpaceBoundary_data()
{
    QTest::addColumn<quint64>("freeBytes");
    QTest::addColumn<int>("status");
    QTest::newRow("1 MB") << quint64(1048576) << 77;
    // The boundary belongs to the allowed side: 2097151 bytes are refused and 2097152 are enough.
    QTest::newRow("just under 2 MB") << quint64(2 * 1048576 - 1) << 77;
    QTest::newRow("2 MB") << quint64(2 * 1048576) << 73;
}

void TstSyncWorker::freeSpaceBoundary()
{
    QFETCH(quint64, freeBytes);
    QFETCH(int, status);
    Fixture f;
    // The override replaces the query for the whole process and holds its own copy of the number.
    // A caller may pass no place for the total.
    DiskSpace::setQueryOverride([freeBytes](const QString &, quint64 *free, quint64 *total) {
        *free = freeBytes;
        if (total)
            *total = freeBytes * 4;
        return true;
    });
    const QByteArray offered = rideGpx(QStringLiteral("2026-04-01T08:00:00Z"));
    f.service.addFile(QStringLiteral("/r/9.gpx"), offered);
    f.setScript(("download;h9;Loop;" + f.service.url("/r/9.gpx") + "\n").toUtf8());
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    // The result is kept and checked later: a failed QVERIFY would leave the test at once, with
    // the override still in force for the following ones.
    const bool ended = waitFinal(spy);
    DiskSpace::setQueryOverride(DiskSpace::QueryFunction());
    QVERIFY(ended);
    QCOMPARE(statuses(spy).last(), status);
    QCOMPARE(QFile::exists(f.tracks() + QStringLiteral("/Loop.gpx")), status == 73);
    // With too little space the address is not even requested.
    QCOMPARE(f.service.requests(QStringLiteral("/r/9.gpx")).isEmpty(), status == 77);
}

// The tests defined below this line run as well, since the class has already declared them as
// slots.
QTEST_MAIN(TstSyncWorker)
#include "tst_syncworker.moc"

// A ride no record can be made of stays on the device: the check says the
// sync is not whole, and why.
void TstSyncWorker::unusableRideMakesCheckIncomplete_data()
{
    QTest::addColumn<QByteArray>("content");
    // The bytes FF and FE occur in no valid UTF-8 text, so the file cannot be decoded.
    QTest::newRow("invalid UTF-8")
        << rideGpx(QStringLiteral("2026-05-03T10:00:00Z")).replace("ride", "r\xff\xfe");
    QTest::newRow("no GPX document") << QByteArray("not xml at all");
    QTest::newRow("no summary") << QByteArray("<gpx><trk><trkseg/></trk></gpx>");
}

void TstSyncWorker::unusableRideMakesCheckIncomplete()
{
    QFETCH(QByteArray, content);
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    f.addRide(QStringLiteral("bad.gpx"), content);
    f.addRide(QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
    // The two good rides are still listed, and the one that failed is reported in "error" and
    // "corrupt". The check ends with 71 all the same, as runCheck() accepts no other status.
    QCOMPARE(f.runCheck(),
             QStringLiteral("{\"records\":\"2\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"1\","
                            "\"corrupt\":\"1\"}"));
    QCOMPARE(jsonArray(f.model.lastRcf()).size(), 2);
    QCOMPARE(readFile(f.ride(QStringLiteral("bad.gpx"))), content);
}

void TstSyncWorker::ridesSharingHashUploadedAsThemselves_data()
{
    QTest::addColumn<bool>("bothAsked");
    QTest::addColumn<int>("end");
    QTest::newRow("both asked for") << true << 73;
    QTest::newRow("one asked for") << false << 75;
}

// A ride and a longer copy of it share the record hash: each is uploaded as
// itself, and only one uploaded whole is deleted on the service's word.
void TstSyncWorker::ridesSharingHashUploadedAsThemselves()
{
    QFETCH(bool, bothAsked);
    QFETCH(int, end);
    Fixture f;
    const QByteArray shorter = longRide(40);
    const QByteArray longer = longRide(60);
    QVERIFY(shorter.size() > 1600);
    // Equal in the part the hash reads and different behind it. The hash therefore cannot tell the
    // two apart, and the tests below need another sign of which ride was sent.
    QCOMPARE(longer.left(1499), shorter.left(1499));
    f.addRide(QStringLiteral("a.gpx"), shorter, true);
    f.addRide(QStringLiteral("b.gpx"), longer, true);
    QCOMPARE(f.runCheck(), counts(2));
    const QJsonArray rcf = jsonArray(f.model.lastRcf());
    const QString hash = rcf.at(0).toObject().value("o_hash").toString();
    QCOMPARE(rcf.at(1).toObject().value("o_hash").toString(), hash);
    // The check wrote two identical upload lines, one for each ride. Leaving one of them means
    // that just the first record is sent.
    if (!bothAsked)
        f.setScript(("upload;" + hash + "\n").toUtf8());

    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), end);
    QStringList sent;
    for (const FakeSyncModel::Upload &upload : f.model.uploads())
        sent << upload.trackContent;
    // The first line goes with the first record and a repeated hash with the next one, so the same
    // ride is not sent twice.
    QStringList expected{QString::fromUtf8(shorter)};
    if (bothAsked)
        expected << QString::fromUtf8(longer);
    QCOMPARE(sent, expected);
    QCOMPARE(f.model.existChecks().size(), 2);
    QVERIFY(!QFile::exists(f.ride(QStringLiteral("a.gpx"))));
    QVERIFY(!QFile::exists(f.ride(QStringLiteral("a.fit"))));
    // A deleted file reads as empty. Where the longer ride was not sent it must still be whole,
    // though the service confirms their common hash.
    QCOMPARE(readFile(f.ride(QStringLiteral("b.gpx"))), bothAsked ? QByteArray() : longer);
    QCOMPARE(QFile::exists(f.ride(QStringLiteral("b.fit"))), !bothAsked);
}

// A ride uploaded whole by an earlier sync that kept it goes once history is
// no longer kept.
void TstSyncWorker::rideUploadedEarlierIsDeleted()
{
    Fixture f;
    f.addRide(QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")), true);
    QCOMPARE(f.runCheck(), counts(1));
    {
        // The block ends this worker before the next begins, so the fact that the ride was
        // uploaded whole has to outlast the object.
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.synclist(f.listRequest(QStringLiteral("true")));
        QVERIFY(waitFinal(spy));
        QCOMPARE(statuses(spy).last(), 73);
    }
    QVERIFY(QFile::exists(f.ride(QStringLiteral("r1.gpx"))));
    // Nothing is left to do, but the check has renewed the record list that the next step asks the
    // service about.
    QCOMPARE(f.runCheck(), counts(0));
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    // Runs the existence check without a script. History is not kept by the setting, so the ride
    // goes now, and the upload count of 1 shows it was not sent again.
    QVERIFY(worker.doSyncUpload());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), 73);
    QVERIFY(!QFile::exists(f.ride(QStringLiteral("r1.gpx"))));
    QVERIFY(!QFile::exists(f.ride(QStringLiteral("r1.seg"))));
    QCOMPARE(f.model.uploads().size(), 1);
}

void TstSyncWorker::resizedRideIsNotUploaded_data()
{
    QTest::addColumn<int>("change"); // bytes added (negative: cut)
    QTest::newRow("grown") << 40;
    QTest::newRow("cut") << -40;
}

// The ride read whole but no longer the size the check listed is not the
// record the service was told of: nothing is sent, nothing deleted.
void TstSyncWorker::resizedRideIsNotUploaded()
{
    QFETCH(int, change);
    Fixture f;
    const QByteArray content = longRide(40);
    f.addRide(QStringLiteral("r1.gpx"), content);
    QCOMPARE(f.runCheck(), counts(1));
    // Both changes are at the end, beyond the 1499 characters that are hashed. The hash stays the
    // same, so the size alone gives the change away; for -40 the last 40 bytes are dropped.
    const QByteArray changed = change > 0 ? content + QByteArray(change, ' ') : content.chopped(-change);
    writeFile(f.ride(QStringLiteral("r1.gpx")), changed);
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    QCOMPARE(statuses(spy).last(), 75);
    QVERIFY(f.model.uploads().isEmpty());
    QCOMPARE(readFile(f.ride(QStringLiteral("r1.gpx"))), changed);
}

// The service asks to delete a record whose hash two rides share: only the
// one uploaded whole goes, the longer copy it never received stays.
void TstSyncWorker::deleteLineSparesCopyNotUploaded()
{
    Fixture f;
    const QByteArray shorter = longRide(40);
    const QByteArray longer = longRide(60);
    f.addRide(QStringLiteral("a.gpx"), shorter);
    QCOMPARE(f.runCheck(), counts(1));
    {
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        // Uploads the shorter ride but keeps it, so that the delete line has a ride to work on.
        worker.synclist(f.listRequest(QStringLiteral("true")));
        QVERIFY(waitFinal(spy));
        QCOMPARE(statuses(spy).last(), 73);
    }
    f.addRide(QStringLiteral("b.gpx"), longer, true);
    f.model.setDeleteStored(true);
    // Both rides carry the stored hash, so the service asks for two deletions although it has
    // received just one of them.
    QCOMPARE(f.runCheck(), counts(0, 0, 2));
    SyncWorker worker;
    QSignalSpy spy(&worker, &SyncWorker::emitStatus);
    worker.synclist(f.listRequest());
    QVERIFY(waitFinal(spy));
    // Not 73, since the longer ride is still on the device without having been uploaded.
    QCOMPARE(statuses(spy).last(), 75);
    QVERIFY(!QFile::exists(f.ride(QStringLiteral("a.gpx"))));
    QCOMPARE(readFile(f.ride(QStringLiteral("b.gpx"))), longer);
    QVERIFY(QFile::exists(f.ride(QStringLiteral("b.fit"))));
    QCOMPARE(f.model.uploads().size(), 1);
}
