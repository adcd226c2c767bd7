// The backup worker against the real 7z and folders laid out like a ZartoMkB.

#include "backup/backuprestoreworker.h"
#include "core/folders.h"
#include "core/workfiles.h"
#include "heldarchivetool.h"
#include "mkbvolumes.h"
#include "platform/volumes.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using StatusList = QList<QPair<int, QString>>;

// The tool for the test's own archive work, found once (tests hide it from
// the worker by emptying PATH).
static QString sevenZip()
{
    // The lookup runs on the first call, which initTestCase() makes while PATH is still complete.
    // Later calls return the same stored path, so makeArchive() and listArchive() go on working
    // while missingTool() has PATH changed.
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("7z"));
    return path;
}

// Each test runs the worker on a fake device that init() builds and cleanup() removes, then checks
// two things: the exact list of statuses and the files left on the volumes. Mode 0 is a backup and
// mode 1 a restore. A backup reports 51 on success, 52 on a failed step and 53 with "50" between
// its two halves; a restore uses 56, 57 and 58 the same way. The half-way status also comes after
// a failure, so it says nothing about success.
class TstBackupRestoreWorker : public QObject
{
    Q_OBJECT

private:
    // The device folders lie below this environment's root, so the environment has to outlive
    // m_device. The order of the two members gives that on destruction as well.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<MkBVolumes> m_device;

    // This is the final name of the archive. A backup writes to the name tempArchivePath() makes
    // from it, while a restore reads this one.
    QString sysArchive() const { return WorkFiles::backupFolder() + QStringLiteral("/ZB1-sys.7z"); }
    QString dataArchive() const { return WorkFiles::backupFolder() + QStringLiteral("/ZB1-data.7z"); }

    // Starts one operation; its statuses are appended to statuses.
    BackupRestoreWorker *start(int mode, const QString &request, StatusList &statuses)
    {
        // Use this instead of run() when the test has to act while the operation is still going.
        // The list is captured by reference, so it must live until finish() has returned.
        auto *worker = new BackupRestoreWorker;
        worker->m_sRequest = request;
        worker->m_nMode = mode;
        worker->m_sSystemRoot = m_device->systemRoot();
        // With this object as context, a status emitted in the worker's thread is queued and
        // handled in the test's thread, so the list needs no lock. The connection is made before
        // the thread starts, so that no early status is lost.
        connect(worker, &BackupRestoreWorker::emitStatus, this,
                [&statuses](ACTION_STATUS status, QString text) {
                    // The status is stored as a plain int so that expected lists can be written
                    // with bare numbers.
                    statuses.append({int(status), text});
                });
        worker->start();
        return worker;
    }

    // Waits for the operation's end and deletes the worker.
    static void finish(BackupRestoreWorker *worker)
    {
        // quit() ends the thread's event loop and wait() blocks until the thread is done. The
        // deletion has to come after both, because destroying a QThread that still runs aborts the
        // program.
        worker->quit();
        worker->wait();
        delete worker;
        // Statuses still queued for this object outlive the deleted worker. They are delivered
        // here, before the caller looks at its list.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Runs one operation to its end and returns the statuses in order.
    StatusList run(int mode, const QString &request)
    {
        // The lambda below holds a reference to this local list, so the queued statuses have to be
        // delivered before the function returns.
        StatusList statuses;
        auto *worker = new BackupRestoreWorker;
        worker->m_sRequest = request;
        worker->m_nMode = mode;
        worker->m_sSystemRoot = m_device->systemRoot();
        connect(worker, &BackupRestoreWorker::emitStatus, this,
                [&statuses](ACTION_STATUS status, QString text) {
                    statuses.append({int(status), text});
                });
        worker->start();
        // A quit asked for before the event loop runs ends the thread once
        // the operation has run to its end (deleting a backup would stop it).
        worker->quit();
        // The test's thread is blocked here and handles no events. Statuses emitted meanwhile pile
        // up in its queue until the processEvents() calls below.
        worker->wait();
        delete worker;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return statuses;
    }

    QString backupRequest(const QString &sysSource, const QString &dataSource) const
    {
        // For a backup the names of the keys run against the flow of data: "syssrc" carries the
        // archive to be written and "sysdst" the files to pack. The four values go in with a
        // single arg() call, so a path that itself contains "%1" is not substituted again.
        return QStringLiteral("syssrc,%1;sysdst,%2;datasrc,%3;datadst,%4")
            .arg(sysArchive(), sysSource, dataArchive(), dataSource);
    }

    QString plainBackupRequest() const
    {
        return backupRequest(m_device->systemRoot() + QStringLiteral("Kelpa/Settings/*"),
                             m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/*"));
    }

    QString plainRestoreRequest() const
    {
        return QStringLiteral("syssrc,%1;sysdst,-o%2;datasrc,%3;datadst,-o%4")
            .arg(sysArchive(), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"), dataArchive(),
                 m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
    }

    static QStringList listArchive(const QString &archive)
    {
        QProcess tool;
        // With -slt the tool prints one property to a line, which is easier to parse than its
        // table. The "--" ends the switches, so an archive name starting with a dash is still
        // taken as a name.
        tool.start(sevenZip(), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive});
        tool.waitForFinished(10000);
        QStringList names;
        const QStringList lines =
            QString::fromLocal8Bit(tool.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The archive's own properties come first and include a "Path = " line too. Names are
        // therefore collected only after the line of dashes that closes this header; otherwise the
        // archive would be listed among its own entries.
        bool afterHeader = false;
        for (const QString &line : lines) {
            if (line.startsWith(QStringLiteral("----------")))
                afterHeader = true;
            else if (afterHeader && line.startsWith(QStringLiteral("Path = ")))
                names << line.mid(7).trimmed();
        }
        // Sorting makes the result independent of the order inside the archive. Comparison goes by
        // character code, which puts ".hidden" before "bike" and "2014" before "ride1.fit".
        names.sort();
        return names;
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A file that can't be opened reads as empty, so a comparison with expected content also
        // fails when the file is missing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void makeArchive(const QString &archive, const QString &folder)
    {
        QProcess tool;
        // No shell is involved, so 7z receives the "*" and expands it itself. The "a" command adds
        // to an archive that already exists instead of starting a new one, and -mx0 stores the
        // files without compressing them.
        tool.start(sevenZip(), {QStringLiteral("a"), QStringLiteral("-r"), QStringLiteral("-mx0"),
                                QStringLiteral("--"), archive, folder + QStringLiteral("/*")});
        // A failed check is recorded for the running test but returns only from this helper; the
        // test function itself goes on.
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
    }

private slots:
    // When this check fails, QtTest skips the test functions. It also fills the stored path in
    // sevenZip() before a test can change PATH.
    void initTestCase() { QVERIFY2(!sevenZip().isEmpty(), "the 7z command line is needed"); }

    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_device = std::make_unique<MkBVolumes>(m_env->root() + QStringLiteral("/dev"));
        m_device->build();
        // The content covers a file at the top, one in a subfolder and a hidden one on the system
        // volume, and a top file plus a nested one on the data volume. Tests rely on these names
        // and on the data archive having three entries: "2014", "2014/ride2.fit" and "ride1.fit".
        m_device->writeSystemFile(QStringLiteral("Kelpa/Settings/profile.set"), "weight=70\n");
        m_device->writeSystemFile(QStringLiteral("Kelpa/Settings/bike/bike1.set"), "wheel=2096\n");
        m_device->writeSystemFile(QStringLiteral("Kelpa/Settings/.hidden"), "h\n");
        m_device->writeDataFile(QStringLiteral("Kelpa/Tracks/ride1.fit"), "ride-one");
        m_device->writeDataFile(QStringLiteral("Kelpa/Tracks/2014/ride2.fit"), "ride-two");
    }

    void cleanup()
    {
        // The device goes first because its folders are inside the environment's root.
        m_device.reset();
        m_env.reset();
    }

    void parseRequest_data()
    {
        QTest::addColumn<QString>("request");
        // The four strings stand in the order system archive, system path, data archive, data
        // path, whatever the order in the request.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("template") << QStringLiteral(
                                         "syssrc,/b/a-sys.7z;sysdst,/s/*;datasrc,/b/a-data.7z;datadst,/d/*")
                                  << QStringList{"/b/a-sys.7z", "/s/*", "/b/a-data.7z", "/d/*"};
        // An item is split at its first comma alone: "sysdst,-o/m/s,1" has the key "sysdst" and
        // the value "-o/m/s,1".
        QTest::newRow("comma in a path")
            << QStringLiteral("syssrc,/home/a,b/x-sys.7z;sysdst,-o/m/s,1;datasrc,/d.7z;datadst,-o/m/d")
            << QStringList{"/home/a,b/x-sys.7z", "-o/m/s,1", "/d.7z", "-o/m/d"};
        QTest::newRow("key word inside a value")
            << QStringLiteral("syssrc,/x.7z;sysdst,/datadst/*;datasrc,/syssrc/d.7z;datadst,/y/*")
            << QStringList{"/x.7z", "/datadst/*", "/syssrc/d.7z", "/y/*"};
        // "/b.7z" replaces "/a.7z". "sysdst" has no comma and "datasrc" is absent, and both fields
        // stay empty.
        QTest::newRow("later item wins, unknown and empty items ignored")
            << QStringLiteral(";foo,bar;syssrc,/a.7z;syssrc,/b.7z;sysdst;datadst,/z")
            << QStringList{"/b.7z", "", "", "/z"};
    }

    void parseRequest()
    {
        QFETCH(QString, request);
        QFETCH(QStringList, expected);
        const BackupRestoreWorker::Request parsed = BackupRestoreWorker::parseRequest(request);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{parsed.sysArchive, parsed.sysPath, parsed.dataArchive, parsed.dataPath}),
                 expected);
        // The marker goes in front of the extension and the folder stays the same, so turning a
        // temporary archive into the final one is a plain rename within one folder.
        QCOMPARE(BackupRestoreWorker::tempArchivePath(QStringLiteral("/b/ZB1-sys.7z")),
                 QStringLiteral("/b/ZB1-sys_tmp.7z"));
    }

    // Both archives under their temporary names, paths relative to the
    // source folder, hidden files and subfolders included; then a restore
    // empties the targets and brings the content back.
    void backupThenRestoreRoundTrip()
    {
        const StatusList statuses = run(0, plainBackupRequest());
        QCOMPARE(statuses, (StatusList{{53, "50"}, {51, ""}}));
        // A successful backup does not put the archives under their final names. Whoever started
        // it has to rename them, as this test does below before it restores.
        QVERIFY(!QFileInfo::exists(sysArchive()));
        QVERIFY(!QFileInfo::exists(dataArchive()));
        const QString sysTemp = BackupRestoreWorker::tempArchivePath(sysArchive());
        const QString dataTemp = BackupRestoreWorker::tempArchivePath(dataArchive());
        QCOMPARE(listArchive(sysTemp), (QStringList{".hidden", "bike", "bike/bike1.set", "profile.set"}));
        QCOMPARE(listArchive(dataTemp), (QStringList{"2014", "2014/ride2.fit", "ride1.fit"}));

        QVERIFY(QFile::rename(sysTemp, sysArchive()));
        QVERIFY(QFile::rename(dataTemp, dataArchive()));
        // The device now differs from the archives in each way a restore must undo: a changed
        // file, an added one on both volumes and a deleted one.
        m_device->writeSystemFile(QStringLiteral("Kelpa/Settings/profile.set"), "weight=99\n");
        m_device->writeSystemFile(QStringLiteral("Kelpa/Settings/stray.set"), "x");
        m_device->removeDataFile(QStringLiteral("Kelpa/Tracks/ride1.fit"));
        m_device->writeDataFile(QStringLiteral("Kelpa/Tracks/new.fit"), "n");

        QCOMPARE(run(1, plainRestoreRequest()), (StatusList{{58, "50"}, {56, ""}}));
        const QString sys = m_device->systemRoot() + QStringLiteral("Kelpa/Settings/");
        const QString data = m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/");
        QCOMPARE(read(sys + QStringLiteral("profile.set")), QByteArray("weight=70\n"));
        QCOMPARE(read(sys + QStringLiteral("bike/bike1.set")), QByteArray("wheel=2096\n"));
        // Unpacking over the old folder would leave this file in place, so its absence shows that
        // the target was emptied first.
        QVERIFY(!QFileInfo::exists(sys + QStringLiteral("stray.set")));
        QCOMPARE(read(data + QStringLiteral("ride1.fit")), QByteArray("ride-one"));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("new.fit")));
        // The rest of the device is untouched.
        QVERIFY(QFileInfo::exists(m_device->systemRoot() + QStringLiteral("Kelpa/version.app")));
    }

    // A temporary archive left by an earlier run is not added to.
    void staleTemporaryArchiveIsReplaced()
    {
        QDir().mkpath(WorkFiles::backupFolder());
        QDir().mkpath(m_env->root() + QStringLiteral("/old"));
        QFile stale(m_env->root() + QStringLiteral("/old/old.txt"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        // The leftover stands exactly where the next backup writes. As 7z adds to an existing
        // archive, "old.txt" would turn up beside the new files if the worker did not remove the
        // leftover first.
        makeArchive(BackupRestoreWorker::tempArchivePath(sysArchive()),
                    m_env->root() + QStringLiteral("/old"));
        QCOMPARE(run(0, plainBackupRequest()).last().first, 51);
        QVERIFY(!listArchive(BackupRestoreWorker::tempArchivePath(sysArchive()))
                     .contains(QStringLiteral("old.txt")));
    }

    // A failed system step (its folder is missing: the tool warns, exit 1)
    // reports 52, still runs the data step and never reports success.
    void failedSystemStepNeverSucceeds()
    {
        const StatusList statuses =
            run(0, backupRequest(m_device->systemRoot() + QStringLiteral("Kelpa/NoSuchFolder/*"),
                                 m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/*")));
        // The data step succeeds, yet 51 is missing from the list: one failed half is enough to
        // withhold success.
        QCOMPARE(statuses, (StatusList{{52, ""}, {53, "50"}}));
        // Three entries mean that the data half was packed completely in spite of the earlier
        // failure.
        QCOMPARE(listArchive(BackupRestoreWorker::tempArchivePath(dataArchive())).size(), 3);
    }

    void missingTool()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", m_env->root().toLocal8Bit());
        // Both runs finish and PATH is put back before anything is compared. A failed comparison
        // returns at once and would otherwise leave the changed PATH to the tests that follow.
        const StatusList backup = run(0, plainBackupRequest());
        makeArchive(sysArchive(), m_env->root()); // never read: the tool is missing
        const StatusList restore = run(1, plainRestoreRequest());
        qputenv("PATH", path);
        // A backup tries both halves, so 52 comes twice with the half-way status between. A
        // restore gives up after the first failure and reports 57 once, followed by 58.
        QCOMPARE(backup, (StatusList{{52, ""}, {53, "50"}, {52, ""}}));
        QCOMPARE(restore, (StatusList{{57, ""}, {58, "50"}}));
        QVERIFY(QFileInfo::exists(m_device->systemRoot() + QStringLiteral("Kelpa/Settings/profile.set")));
    }

    // A broken or missing archive is found before anything on the device is
    // emptied: both volumes stay as they were.
    void unreadableArchiveLeavesDeviceUntouched_data()
    {
        QTest::addColumn<bool>("brokenSystem");
        QTest::newRow("broken system archive") << true;
        QTest::newRow("missing data archive") << false;
    }

    void unreadableArchiveLeavesDeviceUntouched()
    {
        QFETCH(bool, brokenSystem);
        QDir().mkpath(WorkFiles::backupFolder());
        makeArchive(sysArchive(), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"));
        // In the first case the data archive is sound, which leaves the system archive as the sole
        // cause of failure. In the second the system archive is sound and the data archive is not
        // created at all.
        if (brokenSystem) {
            QFile file(sysArchive());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("not an archive");
            file.close();
            makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
        }
        // This file is in neither archive, so it survives only if the system folder was not
        // emptied. With the data archive missing, that proves that both archives are checked
        // before the first target is touched.
        m_device->writeSystemFile(QStringLiteral("Kelpa/Settings/stray.set"), "x");
        QCOMPARE(run(1, plainRestoreRequest()), (StatusList{{57, ""}, {58, "50"}}));
        QVERIFY(QFileInfo::exists(m_device->systemRoot() + QStringLiteral("Kelpa/Settings/stray.set")));
        QVERIFY(QFileInfo::exists(m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/ride1.fit")));
    }

    // Links on the device volumes are never followed by a restore: a link
    // that is a target is removed as a link, one above a target (or one the
    // kept-file archive would be unpacked through) refuses the restore.
    void linksOnTheVolumes_data()
    {
        QTest::addColumn<QString>("link"); // "sys:" or "data:" and the path made a link
        QTest::addColumn<bool>("keepLayout");
        QTest::addColumn<bool>("restored");
        // The target is Kelpa/Tracks, so a link at Kelpa would lead the emptying and the unpacking
        // to a folder outside the volume. In the next two rows the link is the target itself and
        // can simply be replaced.
        QTest::newRow("data Kelpa above Tracks") << "data:Kelpa" << false << false;
        QTest::newRow("Tracks itself") << "data:Kelpa/Tracks" << false << true;
        QTest::newRow("Settings itself") << "sys:Kelpa/Settings" << false << true;
        // The system target is the volume root here, and the archive holds
        // "Kelpa/Settings/user.set", which would be written through the linked Kelpa. In the last
        // row Kelpa is the data target itself, so the link is replaced and the restore succeeds.
        QTest::newRow("kept-file layout, system Kelpa") << "sys:Kelpa" << true << false;
        QTest::newRow("kept-file layout, data Kelpa itself") << "data:Kelpa" << true << true;
    }
    void linksOnTheVolumes()
    {
        QFETCH(QString, link);
        QFETCH(bool, keepLayout);
        QFETCH(bool, restored);
        QDir().mkpath(WorkFiles::backupFolder());
        QString request;
        if (keepLayout) {
            const QString staging = m_env->root() + QStringLiteral("/staging");
            // The staging folder mirrors the volume root, so one entry of the archive falls below
            // HDD and the other below Kelpa. Each file is closed when its loop pass ends, so its
            // content is on disk before the archive is made.
            for (const char *name : {"/HDD/APP/user.cfg", "/Kelpa/Settings/user.set"}) {
                QDir().mkpath(QFileInfo(staging + QLatin1String(name)).path());
                QFile kept(staging + QLatin1String(name));
                QVERIFY(kept.open(QIODevice::WriteOnly));
                kept.write("kept");
            }
            makeArchive(sysArchive(), staging);
            makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa"));
            m_device->writeSystemFile(QStringLiteral("HDD/APP/keepfile.xml"), "<kept/>");
            request = QStringLiteral("syssrc,%1;sysdst,-o%2;datasrc,%3;datadst,-o%4")
                          .arg(sysArchive(), m_device->systemRoot(), dataArchive(),
                               m_device->dataRoot() + QStringLiteral("Kelpa"));
        } else {
            makeArchive(sysArchive(), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"));
            makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
            request = plainRestoreRequest();
        }
        // A folder of the computer, with what a device folder would hold.
        QTemporaryDir outside;
        // The names match what lies below the various links. With Kelpa linked, for example, the
        // target Kelpa/Tracks would resolve to "Tracks" in here, and emptying it would delete
        // "Tracks/mine.txt".
        for (const char *name : {"mine.txt", "Tracks/mine.txt", "Settings/mine.txt", "APP/mine.txt"}) {
            QDir().mkpath(QFileInfo(outside.filePath(QLatin1String(name))).path());
            QFile file(outside.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("MINE");
        }
        const QString root = link.startsWith("sys:") ? m_device->systemRoot() : m_device->dataRoot();
        // For "data:Kelpa/Tracks" the colon is at index 4, so the path starts at index 5 and is
        // "Kelpa/Tracks".
        const QString at = root + link.mid(link.indexOf(':') + 1);
        // QFile::link() does not replace something that exists, so the real folder has to go
        // first. The archives were made earlier and still hold its content.
        QVERIFY(QDir(at).removeRecursively());
        QVERIFY(QFile::link(outside.path(), at));

        const StatusList statuses = run(1, request);
        QCOMPARE(statuses.last(), restored ? (QPair<int, QString>{56, ""}) : (QPair<int, QString>{58, "50"}));
        for (const char *name : {"mine.txt", "Tracks/mine.txt", "Settings/mine.txt", "APP/mine.txt"})
            QCOMPARE(read(outside.filePath(QLatin1String(name))), QByteArray("MINE"));
        // The four entries are "mine.txt" and the folders "Tracks", "Settings" and "APP". Together
        // with the single file in each folder, the counts show that nothing was unpacked here
        // either.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 4);
        for (const char *folder : {"APP", "Settings", "Tracks"})
            QCOMPARE(QDir(outside.filePath(QLatin1String(folder)))
                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                         .size(),
                     1);
        // A refused restore leaves the link where it was, and a completed one has removed it.
        QCOMPARE(QFileInfo(at).isSymLink(), !restored);
        if (restored && !keepLayout)
            QVERIFY(QFileInfo(at).isDir());
    }

    // A system step that fails while extracting stops the restore before the
    // data volume is touched.
    void failedSystemExtractLeavesDataVolume()
    {
        QDir().mkpath(WorkFiles::backupFolder());
        // Both archives are sound, so the failure comes from the target and not from the test of
        // the archives.
        makeArchive(sysArchive(), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"));
        makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
        // The system target cannot be created: a file stands where its folder goes.
        const QString request =
            QStringLiteral("syssrc,%1;sysdst,-o%2;datasrc,%3;datadst,-o%4")
                .arg(sysArchive(), m_device->systemRoot() + QStringLiteral("device.xml/sub"), dataArchive(),
                     m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
        // The file is written after the data archive was made. It would vanish if the data folder
        // were emptied.
        m_device->writeDataFile(QStringLiteral("Kelpa/Tracks/new.fit"), "n");
        QCOMPARE(run(1, request), (StatusList{{57, ""}, {58, "50"}}));
        QVERIFY(QFileInfo::exists(m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/new.fit")));
    }

    // With keepfile.xml the system archive goes over the volume root, which
    // loses nothing, and the data volume's whole device folder is replaced.
    void keepFileLayoutRestore()
    {
        m_device->writeSystemFile(QStringLiteral("HDD/APP/keepfile.xml"), "<kept/>");
        const QString staging = m_env->root() + QStringLiteral("/staging");
        QDir().mkpath(staging + QStringLiteral("/HDD/APP"));
        QFile kept(staging + QStringLiteral("/HDD/APP/user.cfg"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        // Without closing, the text could still sit in the file's buffer when 7z reads the staging
        // folder.
        kept.close();
        QDir().mkpath(WorkFiles::backupFolder());
        makeArchive(sysArchive(), staging);
        makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa"));
        // This is added after packing, so it is on the volume but not in the archive and has to be
        // gone after the restore.
        m_device->writeDataFile(QStringLiteral("Kelpa/Other/extra.bin"), "e");

        const QString request = QStringLiteral("syssrc,%1;sysdst,-o%2;datasrc,%3;datadst,-o%4")
                                    .arg(sysArchive(), m_device->systemRoot(), dataArchive(),
                                         m_device->dataRoot() + QStringLiteral("Kelpa"));
        QCOMPARE(run(1, request), (StatusList{{58, "50"}, {56, ""}}));
        QCOMPARE(read(m_device->systemRoot() + QStringLiteral("HDD/APP/user.cfg")), QByteArray("kept"));
        // Neither this file nor device.xml is in the system archive. Both survive because the
        // volume root is written over without being emptied.
        QVERIFY(QFileInfo::exists(m_device->systemRoot() + QStringLiteral("Kelpa/Settings/profile.set")));
        QVERIFY(QFileInfo::exists(m_device->systemRoot() + QStringLiteral("device.xml")));
        QVERIFY(!QFileInfo::exists(m_device->dataRoot() + QStringLiteral("Kelpa/Other/extra.bin")));
        QCOMPARE(read(m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/2014/ride2.fit")),
                 QByteArray("ride-two"));
    }

    // A volume that goes while the archives are tested or while one is
    // extracted fails the restore; nothing is made or written where it was,
    // and a data volume not yet reached is left as it was.
    void volumeGoneDuringRestore_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("dataVolume");
        QTest::addColumn<StatusList>("expected");
        // The held text picks the 7z call during which the volume goes: " t " is the test command
        // and "-o" plus a folder an extraction. %S and %D stand for the targets because QtTest
        // builds these rows before init() has created a device.
        QTest::newRow("data volume, archive test")
            << QStringLiteral(" t ") << true << StatusList{{57, ""}, {58, "50"}};
        QTest::newRow("system volume, system extraction")
            << QStringLiteral("-o%S") << false << StatusList{{57, ""}, {58, "50"}};
        // The system half is already done when this volume goes, so 58 comes before the failure.
        // In the other rows the failure comes first.
        QTest::newRow("data volume, data extraction")
            << QStringLiteral("-o%D") << true << StatusList{{58, "50"}, {57, ""}};
    }

    void volumeGoneDuringRestore()
    {
        QFETCH(QString, held);
        QFETCH(bool, dataVolume);
        QFETCH(StatusList, expected);
        QDir().mkpath(WorkFiles::backupFolder());
        makeArchive(sysArchive(), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"));
        makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
        m_device->writeDataFile(QStringLiteral("Kelpa/Tracks/new.fit"), "n");
        held.replace(QStringLiteral("%S"), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"))
            .replace(QStringLiteral("%D"), m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
        const QString gone = dataVolume ? m_device->dataRoot() : m_device->systemRoot();

        HeldArchiveTool tool(*m_env);
        tool.hold(held);
        StatusList statuses;
        BackupRestoreWorker *worker = start(1, plainRestoreRequest(), statuses);
        // The volume may be removed only once the chosen call is under way; earlier, the loss
        // would hit a different step from the one named in the row.
        QVERIFY(tool.waitHeld());
        QVERIFY(QDir(gone).removeRecursively());
        // The worker ends the held tool on its own; let it go on only if not.
        const bool ended = QTest::qWaitFor([&] { return !HeldArchiveTool::alive(tool.pid()); }, 10000);
        tool.release();
        finish(worker);

        // Creating the target folder by its path would succeed even without the volume and put the
        // files on the computer's own disk.
        QVERIFY2(!QFileInfo::exists(gone), "something was made where the volume was");
        QCOMPARE(statuses, expected);
        if (!dataVolume)
            QCOMPARE(read(m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/new.fit")), QByteArray("n"));
        QVERIFY(ended);
        QVERIFY(!tool.wentOn());
    }

    // A volume that leaves the mounted volumes while the archives are tested
    // fails the restore even though its folder stays where it was mounted:
    // the folder is no longer the device.
    void volumeUnmountedDuringRestore()
    {
        QDir().mkpath(WorkFiles::backupFolder());
        makeArchive(sysArchive(), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"));
        makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
        m_device->writeDataFile(QStringLiteral("Kelpa/Tracks/new.fit"), "n");
        const QString table = m_env->root() + QStringLiteral("/volumes.tab");
        m_device->plug(table);
        // From here on the mounted volumes are taken from the table, so the test can take one away
        // without touching its folder.
        qputenv(Volumes::kTableEnv, table.toLocal8Bit());

        HeldArchiveTool tool(*m_env);
        tool.hold(QStringLiteral(" t "));
        StatusList statuses;
        BackupRestoreWorker *worker = start(1, plainRestoreRequest(), statuses);
        QVERIFY(tool.waitHeld());
        // Only the entry goes. The folder and its files remain, so a check that the path exists
        // would not notice the loss.
        MkBVolumes::removeFromTable(table, m_device->dataRoot());
        const bool ended = QTest::qWaitFor([&] { return !HeldArchiveTool::alive(tool.pid()); }, 10000);
        tool.release();
        finish(worker);
        // The variable is cleared before the checks, since a failed one would return early and
        // leave it set for later tests.
        qunsetenv(Volumes::kTableEnv);

        QCOMPARE(read(m_device->dataRoot() + QStringLiteral("Kelpa/Tracks/new.fit")), QByteArray("n"));
        QVERIFY(QFileInfo::exists(m_device->systemRoot() + QStringLiteral("Kelpa/Settings/profile.set")));
        QCOMPARE(statuses, (StatusList{{57, ""}, {58, "50"}}));
        QVERIFY(ended);
    }

    // Targets are full paths: a relative one would name a folder wherever
    // the program happens to run.
    void relativeTargetsRefused()
    {
        QDir().mkpath(WorkFiles::backupFolder());
        makeArchive(sysArchive(), m_device->systemRoot() + QStringLiteral("Kelpa/Settings"));
        makeArchive(dataArchive(), m_device->dataRoot() + QStringLiteral("Kelpa/Tracks"));
        const QString elsewhere = m_env->root() + QStringLiteral("/elsewhere");
        // The same relative folders are built below another directory. Once that is the current
        // one, "Kelpa/Settings" would resolve to a real folder with a file to lose.
        for (const QString &name : {QStringLiteral("Settings"), QStringLiteral("Tracks")}) {
            QDir().mkpath(elsewhere + QStringLiteral("/Kelpa/") + name);
            QFile file(elsewhere + QStringLiteral("/Kelpa/") + name + QStringLiteral("/precious"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString before = QDir::currentPath();
        QDir::setCurrent(elsewhere);
        const StatusList statuses =
            run(1, QStringLiteral("syssrc,%1;sysdst,-oKelpa/Settings;datasrc,%2;datadst,-oKelpa/Tracks")
                       .arg(sysArchive(), dataArchive()));
        // The current directory belongs to the whole process, so it is put back before the first
        // check that could return early.
        QDir::setCurrent(before);
        QCOMPARE(statuses, (StatusList{{57, ""}, {58, "50"}}));
        // "precious" as the sole file shows both that the folder was not emptied and that nothing
        // was unpacked into it.
        QCOMPARE(QDir(elsewhere + QStringLiteral("/Kelpa/Settings")).entryList(QDir::Files),
                 QStringList{"precious"});
        QCOMPARE(QDir(elsewhere + QStringLiteral("/Kelpa/Tracks")).entryList(QDir::Files),
                 QStringList{"precious"});
    }

    void removeFolderTakesHiddenEntries()
    {
        const QString folder = m_env->root() + QStringLiteral("/tree");
        // The tree nests a hidden folder, an ordinary one and a hidden file. Directory listings in
        // Qt leave out hidden entries unless asked for them, and a folder with such a remainder
        // could not be removed.
        QDir().mkpath(folder + QStringLiteral("/.sub/deeper"));
        QFile file(folder + QStringLiteral("/.sub/deeper/.f"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(BackupRestoreWorker::removeFolder(folder));
        QVERIFY(!QFileInfo::exists(folder));
        // A folder that does not exist counts as removed, so callers need not check for it first.
        QVERIFY(BackupRestoreWorker::removeFolder(folder)); // gone already
    }
};

// This main creates a QCoreApplication without a GUI, so the test needs no display but still has
// the event queue through which statuses arrive.
QTEST_GUILESS_MAIN(TstBackupRestoreWorker)
#include "tst_backuprestoreworker.moc"
