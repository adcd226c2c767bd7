// The sync list on a disk that runs out of room: the counts it reports stand
// for a script on disk, or the check fails.

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "fulldisk.h"
#include "mkbvolumes.h"
#include "sync/syncworker.h"
#include "synctest.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace SyncTest;

class TstSyncFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(FullDisk::loaded(), "the full-disk library is not loaded");
        VurAgentCtrlMgr::setResultHoldMs(0);
    }

    // A script that cannot be written whole is no list: the check fails
    // (76) instead of counting rides that the sync would then never upload.
    void scriptNotWrittenFailsTheCheck_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for part of it") << qint64(40);
    }
    void scriptNotWrittenFailsTheCheck()
    {
        QFETCH(qint64, room);
        TestEnv env;
        FakeService service;
        FakeSyncModel model;
        model.install(service);
        MkBVolumes mkb;
        QVERIFY(IniSettings::createUserFileFromDefaults());
        IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
        QVERIFY(QDir().mkpath(Folders::tempFolder()));
        mkb.build();
        const QString profile = mkb.dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1/");
        writeFile(profile + QStringLiteral("r1.gpx"), rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
        writeFile(profile + QStringLiteral("r2.gpx"), rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
        const QString script = Folders::join(Folders::tempFolder(), "Sync.script");
        const QString request =
            QStringLiteral(
                "{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"s\",\"user\":\"rider@vur.example\"}")
                .arg(mkb.dataRoot());

        {
            FullDisk full(script, FullDisk::WritesFail, room);
            SyncWorker worker;
            QSignalSpy spy(&worker, &SyncWorker::emitStatus);
            worker.checkSync(request);
            QVERIFY(waitFinal(spy));
            QVERIFY(full.refused() > 0);
            QCOMPARE(statuses(spy), QList<int>{76});
        }
        // Nothing cut is left for a later run.
        QVERIFY(!QFileInfo::exists(script));

        // With room the same check lists both rides.
        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.checkSync(request);
        QVERIFY(waitFinal(spy));
        QCOMPARE(statuses(spy), QList<int>{71});
        QCOMPARE(spy.first().at(1).toString(),
                 QStringLiteral("{\"records\":\"2\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"0\"}"));
        QCOMPARE(readFile(script).count("upload;"), 2);
    }

    // A run stopped midway keeps its undone lines for the next run; where
    // the shorter script cannot be written, the previous one stays, so the
    // next run still uploads every ride instead of taking an empty script
    // for work done.
    void undoneLinesKeptOnFullDisk()
    {
        TestEnv env;
        FakeService service;
        FakeSyncModel model;
        model.install(service);
        MkBVolumes mkb;
        QVERIFY(IniSettings::createUserFileFromDefaults());
        IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
        QVERIFY(QDir().mkpath(Folders::tempFolder()));
        mkb.build();
        const QString profile = mkb.dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1/");
        for (int day = 1; day <= 3; ++day)
            writeFile(profile + QStringLiteral("r%1.gpx").arg(day),
                      rideGpx(QStringLiteral("2026-05-0%1T10:00:00Z").arg(day)));
        const QString script = Folders::join(Folders::tempFolder(), "Sync.script");
        {
            SyncWorker worker;
            QSignalSpy spy(&worker, &SyncWorker::emitStatus);
            worker.checkSync(QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"s\","
                                            "\"user\":\"rider@vur.example\"}")
                                 .arg(mkb.dataRoot()));
            QVERIFY(waitFinal(spy));
            QCOMPARE(statuses(spy), QList<int>{71});
        }
        QCOMPARE(readFile(script).count("upload;"), 3);
        const QString list = QStringLiteral("{\"type\":\"MkB\",\"drive\":\"%1\",\"session\":\"s\","
                                            "\"user\":\"rider@vur.example\",\"kept\":\"true\"}")
                                 .arg(mkb.dataRoot());
        {
            FullDisk full(script);
            auto worker = std::make_unique<SyncWorker>();
            QSignalSpy spy(worker.get(), &SyncWorker::emitStatus);
            worker->synclist(list);
            // Stopped once the first ride is up.
            QVERIFY(QTest::qWaitFor([&] { return statuses(spy).count(78) >= 2; }, 10000));
            worker.reset();
            QVERIFY(full.refused() > 0);
            QVERIFY(model.uploads().size() < 3);
        }
        QCOMPARE(readFile(script).count("upload;"), 3);

        SyncWorker worker;
        QSignalSpy spy(&worker, &SyncWorker::emitStatus);
        worker.synclist(list);
        QVERIFY(waitFinal(spy));
        QCOMPARE(statuses(spy).last(), 73);
        QCOMPARE(readFile(script), QByteArray());
        QSet<QString> sent;
        for (const FakeSyncModel::Upload &upload : model.uploads())
            sent.insert(upload.hash);
        QCOMPARE(sent.size(), 3);
    }
};

ZARTO_FULLDISK_TEST_MAIN(TstSyncFullDisk)
#include "tst_syncfulldisk.moc"
