/*
 * Runs WorkerThread jobs against a FakeService and a 7z tool, and checks the results that arrive
 * in the slots of a receiver object. A job test creates the thread with the receiver as its
 * parent, gives it one job, starts it, and lets the event loop run until the receiver has recorded
 * a result; then it deletes the job. Other tests delete the job or the receiver in mid-work and
 * check that the thread goes away promptly or reports nothing more. The watchdog and progress
 * intervals are shared by all tests in the process, so a test that changes one must put it back.
 */
#include "net/netinterface.h"
#include "net/workerthread.h"
#include "platform/archivetool.h"

#include "core/logger.h"
#include "fakeservice.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// A file that cannot be opened gives the same empty result as an empty file, so tests that care
// about absence ask QFile::exists() as well.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing parent folders are made first. A failure to open is not reported; it shows up when the
// test looks at the content later.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

// The i / 7 term breaks the 256-byte repeat that i * 131 would have by itself: index 0 gives 0 and
// index 256 gives 36. A block written at the wrong offset therefore shows in a comparison.
QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 7) & 0xFF);
    return data;
}

// Makes an archive of the given files (relative names) with the real tool.
bool makeArchive(const QString &folder, const QString &archive, const QStringList &names)
{
    // The tool runs inside the folder so that members are stored under their bare names. "-spd"
    // turns wildcard matching off, "--" ends the switches, and the "./" put before each name keeps
    // a leading - or @ from coming first.
    QProcess tool;
    tool.setWorkingDirectory(folder);
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-spd"),
                          QStringLiteral("--"), archive};
    for (const QString &name : names)
        arguments << QStringLiteral("./") + name;
    tool.start(QStandardPaths::findExecutable(QStringLiteral("7z")), arguments);
    // With its input closed the tool cannot sit waiting for an answer to a prompt.
    tool.closeWriteChannel();
    // False covers a tool that was not found or did not start, one that ran longer than 30
    // seconds, and one that returned an error.
    return tool.waitForFinished(30000) && tool.exitCode() == 0;
}
} // namespace

// Records what a job reports. No test connects these slots by hand: handing the object to
// WorkerThread is what makes the results arrive, so names and signatures must stay as the job
// expects them.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> finishes;
    QList<QPair<uint, uint>> progress;
    QList<QPair<int, int>> procs;
    // Becomes true, and stays so, once a result slot has run in a thread other than the one this
    // object lives in. The lists have no lock, so delivery in the receiver's own thread matters.
    bool offThread = false;

public slots:
    void netFinish(bool ok)
    {
        offThread |= QThread::currentThread() != thread();
        finishes.append(ok);
    }
    void slotDownloadProcess(uint read, uint total) { progress.append({read, total}); }
    void slotProcFinish(int code, QProcess::ExitStatus status)
    {
        offThread |= QThread::currentThread() != thread();
        procs.append({code, int(status)});
    }
    // Accepts the extraction progress without recording it; no test looks at the values.
    void slotUnzipProcess(int) {}
};

// Like the sync worker: results, no progress slot.
class PlainReceiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> finishes;
public slots:
    void netFinish(bool ok) { finishes.append(ok); }
};

class TestWorkerThread : public QObject
{
    Q_OBJECT

    // Each test runs in a working folder of its own: a job that wrongly
    // writes relative to it leaves nothing in the build folder, and nothing
    // that a later run would find.
    std::unique_ptr<QTemporaryDir> m_cwd;
    QString m_previousCwd;

private slots:
    void initTestCase()
    {
        // Set once for the whole run. Short intervals keep the tests quick and let even a small
        // download report progress.
        NetInterface::setWatchdogInterval(400);
        NetInterface::setProgressInterval(30);
    }

    void init()
    {
        // A reply is not read or aborted again once it has ended.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
        // The patterns last for one test function, which is why they are registered here and not
        // in initTestCase().
        QTest::failOnWarning(QRegularExpression(QStringLiteral("must only be called once")));
        m_previousCwd = QDir::currentPath();
        m_cwd = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_cwd->path()));
    }

    void cleanup()
    {
        QDir(QDir::current().filePath(QStringLiteral("Kelpa"))).removeRecursively();
        // The process has to leave the temporary folder before that folder is removed, or it would
        // be left with a working folder that no longer exists.
        QDir::setCurrent(m_previousCwd);
        m_cwd.reset();
    }

    // An error status is refused as soon as it is seen while the library
    // ends the reply with its own error: the reply ends once, every time.
    void errorStatusEndsOnce()
    {
        TestEnv env;
        FakeService fake;
        fake.setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::httpStatus(404));
        // Which of the two endings comes first depends on timing, so a single pass could miss the
        // bad order. Sixty fresh jobs give it many chances to appear, and the "must only be called
        // once" warning then fails the test.
        for (int i = 0; i < 60; ++i) {
            Receiver receiver;
            auto *job = new WorkerThread(&receiver, 0);
            job->setJobRequest(fake.soapUrl(), QStringLiteral("<x/>"),
                               env.dataFolder() + QStringLiteral("/temp/Sync.xml"), false);
            job->start();
            // The macro keeps the event loop running while it waits, which a result sent from
            // another thread needs in order to be delivered.
            QTRY_COMPARE(receiver.finishes, QList<bool>{false});
            delete job;
        }
    }

    void requestJob_data()
    {
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<int>("failStatus"); // 0: answered
        QTest::newRow("gzip") << true << 0;
        QTest::newRow("plain") << false << 0;
        QTest::newRow("gzip, 500") << true << 500;
        QTest::newRow("plain, 404") << false << 404;
    }

    // The job reports what the exchange did: false and no reply file for a failure.
    void requestJob()
    {
        QFETCH(bool, gzip);
        QFETCH(int, failStatus);
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("getRouteSyncList"), QStringLiteral("[]"));
        const QString reply = env.dataFolder() + QStringLiteral("/temp/Sync.xml");
        // An older reply is already in place, so a failed job has to remove it and not merely
        // write nothing. Otherwise a caller could read the old answer as the new one.
        writeFile(reply, "old");
        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        // The receiver owns the job through the parent link, so a job must be deleted before its
        // receiver or left to it. Here the receiver is on the stack and the job is deleted first.
        QCOMPARE(job->parent(), &receiver);
        const QString body =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soapenv:Envelope "
                           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                           "<getRouteSyncList/></soapenv:Body></soapenv:Envelope>");
        if (failStatus)
            fake.setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::httpStatus(failStatus));
        job->setJobRequest(fake.soapUrl(), body, reply, gzip);
        job->start();
        QTRY_COMPARE(receiver.finishes, QList<bool>{failStatus == 0});
        QVERIFY(!receiver.offThread);
        if (failStatus)
            QVERIFY(!QFile::exists(reply));
        else
            QCOMPARE(readFile(reply),
                     FakeService::soapResponse(QStringLiteral("getRouteSyncList"), QStringLiteral("[]")));
        // The header is checked for failed exchanges too, since the request went out before the
        // status came back. Without any request value(0) would be an empty one, and the gzip rows
        // would fail.
        QCOMPARE(fake.requests().value(0).header("Content-Encoding") == "gzip", gzip);
        delete job;
        // Deleting a job that has ended must not report a second result.
        QCOMPARE(receiver.finishes.size(), 1);
    }

    // The size text decides whether a partial file is continued. With "20000" the 4000 bytes on
    // disk are kept and the remaining 16000 are requested; an empty or non-decimal text makes the
    // job start over and report a total of 0.
    void downloadJob_data()
    {
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("resumed") << "20000" << true;
        QTest::newRow("empty size text") << "" << false;
        QTest::newRow("size text not decimal") << "12ab" << false;
    }

    void downloadJob()
    {
        QFETCH(QString, sizeText);
        QFETCH(bool, resumed);
        TestEnv env;
        FakeService fake;
        const QByteArray data = pattern(20000);
        fake.addFile(QStringLiteral("/map.7z"), data);
        fake.setFault(QStringLiteral("/map.7z"), FakeFault::trickle(2000, 20));
        const QString dest = env.dataFolder() + QStringLiteral("/temp/maps/map.7z");
        // The resumed row starts with a true prefix of the data. "stale" is no such prefix, so the
        // content check below would fail if those bytes were kept.
        writeFile(dest, resumed ? data.left(4000) : QByteArray("stale"));
        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        job->setJobDownload(fake.url(QStringLiteral("/map.7z")), dest, sizeText);
        job->setComputeMd5(true);
        job->start();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.finishes, QList<bool>{true}, 5000);
        QVERIFY(!receiver.offThread);
        QCOMPARE(readFile(dest), data);
        // The checksum covers the whole file, including the 4000 bytes that were there before this
        // job started.
        QCOMPARE(job->downloadMd5(), QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
        QCOMPARE(fake.requests().value(0).header("Range"),
                 resumed ? QByteArray("bytes=4000-") : QByteArray());
        QVERIFY(!receiver.progress.isEmpty());
        // The total is the size of the complete file, not of the part still to come: 20000 for a
        // resumed download, not 16000.
        for (const auto &p : receiver.progress)
            QCOMPARE(p.second, resumed ? 20000u : 0u);
        delete job;
    }

    void downloadWithoutProgressSlot()
    {
        TestEnv env;
        FakeService fake;
        fake.addFile(QStringLiteral("/f"), pattern(3000));
        // This receiver has no slotDownloadProcess, yet the job must still run and deliver its
        // result.
        PlainReceiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        job->setJobDownload(fake.url(QStringLiteral("/f")), env.dataFolder() + QStringLiteral("/f"),
                            QStringLiteral("3000"));
        job->start();
        QTRY_COMPARE(receiver.finishes, QList<bool>{true});
        delete job;
    }

    // The job passes the caller's word on: a web page in place of the file fails.
    void downloadRefusingWebPages()
    {
        TestEnv env;
        FakeService fake;
        fake.addFile(QStringLiteral("/f"), pattern(3000));
        fake.setFault(QStringLiteral("/f"), FakeFault::htmlOk());
        PlainReceiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        // Set before start(), so the setting is in place when the thread begins to work.
        job->setRefuseHtml(true);
        const QString dest = env.dataFolder() + QStringLiteral("/track.gpx");
        job->setJobDownload(fake.url(QStringLiteral("/f")), dest, QString());
        job->start();
        QTRY_COMPARE(receiver.finishes, QList<bool>{false});
        delete job;
        // It is not enough to report false: the web page must not stay on disk under the name of
        // the track.
        QVERIFY(!QFile::exists(dest));
    }

    void deleteDuringDownload()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = pattern(50000);
        fake.addFile(QStringLiteral("/f"), data);
        fake.setFault(QStringLiteral("/f"), FakeFault::stall(1500));
        NetInterface::setWatchdogInterval(20000); // only the deletion may end it
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        job->setJobDownload(fake.url(QStringLiteral("/f")), dest, QStringLiteral("50000"));
        job->start();
        // Waiting for these bytes on disk makes sure that the deletion below hits a transfer that
        // has begun and is now standing still.
        QTRY_COMPARE(QFileInfo(dest).size(), qint64(1500));
        QElapsedTimer timer;
        timer.start();
        delete job;
        // Put back before the checks, because a failed check returns from the function at once and
        // would leave the long interval to the tests that follow.
        NetInterface::setWatchdogInterval(400);
        // The limit is far below the 20000 set for the watchdog, so a pass means that the deletion
        // itself ended the transfer.
        QVERIFY(timer.elapsed() < 3000);
        // Gives a result that is already queued the time to arrive, so that the empty list really
        // means that nothing was sent.
        QTest::qWait(100);
        QVERIFY(receiver.finishes.isEmpty());
        // The partial file stays as it was, so a later job with a size text can continue from byte
        // 1500.
        QCOMPARE(readFile(dest), data.left(1500));
    }

    void deletingReceiverDeletesThread()
    {
        TestEnv env;
        FakeService fake;
        fake.setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::stall());
        // Created on the heap because the test deletes it itself. QPointer turns null when the job
        // is destroyed, which makes that visible without touching freed memory.
        auto *receiver = new Receiver;
        QPointer<WorkerThread> job = new WorkerThread(receiver, 0);
        job->setJobRequest(fake.soapUrl(), QStringLiteral("<x/>"),
                           env.dataFolder() + QStringLiteral("/r.xml"), true);
        job->start();
        // Once the request has arrived the thread is in the middle of an exchange, which is the
        // hard moment for a deletion through the parent.
        QVERIFY(fake.waitForRequests(1));
        delete receiver;
        QVERIFY(job.isNull());
    }

    // Builds the argument list without running a tool. "--" has to stand before the archive and
    // the members, so that "-x2" and "@x3" can go through unchanged and still be taken as names.
    void extractArguments()
    {
        QCOMPARE(ArchiveTool::extractArguments(
                     QStringLiteral("/a/b.7z"), QStringLiteral("/t"),
                     {QStringLiteral("x1"), QStringLiteral("-x2"), QStringLiteral("@x3")}),
                 (QStringList{QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-spd"),
                              QStringLiteral("-o/t"), QStringLiteral("--"), QStringLiteral("/a/b.7z"),
                              QStringLiteral("x1"), QStringLiteral("-x2"), QStringLiteral("@x3")}));
    }

    void unzipJobs_data()
    {
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("expected");
        // The names are chosen to be misread: one looks like a switch, one like a list file and
        // one like a pattern. "a1.txt" is there because the pattern a?.txt would match it too.
        const QStringList all{QStringLiteral("-dash.txt"), QStringLiteral("@at.txt"),
                              QStringLiteral("plain.txt"), QStringLiteral("other.txt"),
                              QStringLiteral("a1.txt"),    QStringLiteral("a?.txt")};
        QTest::newRow("whole archive") << QStringList() << all;
        QTest::newRow("three listed, names like switches")
            << QStringList{QStringLiteral("-dash.txt"), QStringLiteral("@at.txt"),
                           QStringLiteral("plain.txt")}
            << QStringList{QStringLiteral("-dash.txt"), QStringLiteral("@at.txt"),
                           QStringLiteral("plain.txt")};
        // A name from a package's listing is not a pattern for more members.
        QTest::newRow("name like a wildcard")
            << QStringList{QStringLiteral("a?.txt")} << QStringList{QStringLiteral("a?.txt")};
    }

    void unzipJobs()
    {
        QFETCH(QStringList, members);
        QFETCH(QStringList, expected);
        TestEnv env;
        const QString src = env.root() + QStringLiteral("/src");
        const QStringList names{QStringLiteral("-dash.txt"), QStringLiteral("@at.txt"),
                                QStringLiteral("plain.txt"), QStringLiteral("other.txt"),
                                QStringLiteral("a1.txt"),    QStringLiteral("a?.txt")};
        // Each file holds its own name, so the content check after extraction also notices when
        // two members were mixed up.
        for (const QString &name : names)
            writeFile(src + QLatin1Char('/') + name, name.toUtf8());
        const QString archive = env.root() + QStringLiteral("/-pkg.7z");
        QVERIFY(makeArchive(src, archive, names));
        const QString target = env.root() + QStringLiteral("/out");

        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        // An empty member list stands for the job that unpacks everything, which has a setter of
        // its own.
        if (members.isEmpty())
            job->setJobUnzip(archive, target);
        else
            job->setJobUnzipList(archive, target, members);
        job->start();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.procs.size(), 1, 10000);
        QCOMPARE(receiver.procs.first(), qMakePair(0, int(QProcess::NormalExit)));
        QVERIFY(!receiver.offThread);
        // Both lists are sorted the same way before comparing, since the order in which a folder
        // lists its files is not part of the test.
        QStringList found = QDir(target).entryList(QDir::Files);
        found.sort();
        QStringList want = expected;
        want.sort();
        QCOMPARE(found, want);
        for (const QString &name : expected)
            QCOMPARE(readFile(target + QLatin1Char('/') + name), name.toUtf8());
        delete job;
        // Every line the tool printed went to the log, the last one included.
        QVERIFY(
            readFile(Logger::instance().filePath()).contains("[WorkerThread][slotDisplay] Everything is Ok"));
    }

    void unzipExitCodePassedThrough()
    {
        TestEnv env;
        const QString archive = env.root() + QStringLiteral("/broken.7z");
        writeFile(archive, "this is not an archive");
        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        job->setJobUnzip(archive, env.root() + QStringLiteral("/out"));
        job->start();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.procs.size(), 1, 10000);
        // The tool did run and ended normally with code 2, and that code must arrive unchanged. It
        // differs from a tool that did not start, which is reported with CrashExit.
        QCOMPARE(receiver.procs.first(), qMakePair(2, int(QProcess::NormalExit)));
        // The target folder is made before the tool looks at the archive, so it exists even though
        // nothing was unpacked.
        QVERIFY(QDir(env.root() + QStringLiteral("/out")).exists());
        delete job;
    }

    // A target is built up in full only in the data folder; elsewhere (a
    // device volume that may have gone) its parent must be there.
    void unzipTargetFolders_data()
    {
        // %D and %R stand for folders of the TestEnv, which does not exist yet when the rows are
        // built; the test fills them in.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("made");
        QTest::newRow("under the data folder") << QStringLiteral("%D/temp/a/b") << true;
        QTest::newRow("last folder under a folder that is there")
            << QStringLiteral("%R/vol/Kelpa/Map") << true;
        // Here two parent levels are missing. In the row before, vol/Kelpa exists and just Map has
        // to be made.
        QTest::newRow("volume gone") << QStringLiteral("%R/gone/Kelpa/Map") << false;
        QTest::newRow("relative") << QStringLiteral("Kelpa") << false;
        QTest::newRow("relative, folder there") << QStringLiteral("Kelpa/") << false;
    }

    void unzipTargetFolders()
    {
        QFETCH(QString, target);
        QFETCH(bool, made);
        TestEnv env;
        QDir().mkpath(env.root() + QStringLiteral("/vol/Kelpa"));
        // The slash at the end marks the row in which the folder is there already. It shows that a
        // relative target is refused for being relative and not because the folder is missing.
        if (target.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkdir(QStringLiteral("Kelpa"))); // in the working folder
        target.replace(QStringLiteral("%D"), env.dataFolder()).replace(QStringLiteral("%R"), env.root());
        const QString src = env.root() + QStringLiteral("/src");
        writeFile(src + QStringLiteral("/plain.txt"), "p");
        const QString archive = env.root() + QStringLiteral("/pkg.7z");
        QVERIFY(makeArchive(src, archive, {QStringLiteral("plain.txt")}));
        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        job->setJobUnzip(archive, target);
        job->start();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.procs.size(), 1, 10000);
        delete job;
        if (made) {
            QCOMPARE(receiver.procs.first(), qMakePair(0, int(QProcess::NormalExit)));
            QCOMPARE(readFile(target + QStringLiteral("/plain.txt")), QByteArray("p"));
        } else {
            // A refused target is reported the same way as a tool that could not be started, so
            // the receiver gets one result in either case and does not wait for ever.
            QCOMPARE(receiver.procs.first(),
                     qMakePair(int(WorkerThread::kToolNotStarted), int(QProcess::CrashExit)));
            QVERIFY(!QFileInfo::exists(env.root() + QStringLiteral("/gone")));
            // In the row with the slash the test made the folder itself, so the unpacked file is
            // looked for; in the other rows the folder must not exist at all.
            QVERIFY(!QFileInfo::exists(QDir::current().filePath(target.endsWith(QLatin1Char('/'))
                                                                    ? QStringLiteral("Kelpa/plain.txt")
                                                                    : QStringLiteral("Kelpa"))));
        }
    }

    void unstartableToolStillFinishes()
    {
        TestEnv env;
        // A tool in the program folder comes first; this one cannot be executed.
        const QString tool = env.writeProgramFile(QStringLiteral("7z"), "#!/nonexistent/interpreter\n");
        // The execute permission lets the file be picked as the tool, while its missing
        // interpreter makes the start fail. That is a different path from finding no tool.
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(ArchiveTool::program(), QFileInfo(tool).absoluteFilePath());
        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        job->setJobUnzip(env.root() + QStringLiteral("/a.7z"), env.root() + QStringLiteral("/out"));
        job->start();
        QTRY_COMPARE(receiver.procs.size(), 1);
        QCOMPARE(receiver.procs.first(),
                 qMakePair(int(WorkerThread::kToolNotStarted), int(QProcess::CrashExit)));
        delete job;
        // The failed start has been reported once, and destroying the job must not add a second
        // report.
        QCOMPARE(receiver.procs.size(), 1);
    }

    void deleteDuringExtraction()
    {
        TestEnv env;
        const QString tool =
            env.writeProgramFile(QStringLiteral("7z"), "#!/bin/sh\necho working\nexec sleep 30\n");
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Receiver receiver;
        auto *job = new WorkerThread(&receiver, 0);
        job->setJobUnzip(env.root() + QStringLiteral("/a.7z"), env.root() + QStringLiteral("/out"));
        job->start();
        // The line in the log proves that the script is running and that its output is being read;
        // only then is the job deleted.
        QTRY_VERIFY(readFile(Logger::instance().filePath()).contains("[WorkerThread][slotDisplay] working"));
        QElapsedTimer timer;
        timer.start();
        delete job;
        // The script would go on for 30 seconds, so staying under 5 shows that the destructor
        // stops the tool and does not wait for it.
        QVERIFY(timer.elapsed() < 5000);
        QTest::qWait(100);
        QVERIFY(receiver.procs.isEmpty());
    }

    void toolFoundOnPath()
    {
        TestEnv env;
        // No tool was put into the program folder here, so the search has to fall back to the
        // PATH. This test and those that build archives need a 7z installed on the machine.
        QCOMPARE(ArchiveTool::program(), QStandardPaths::findExecutable(QStringLiteral("7z")));
        QVERIFY(ArchiveTool::isAvailable());
        QCOMPARE(QString::fromLatin1(ArchiveTool::kMissingError), QStringLiteral("E01"));
    }
};

QTEST_GUILESS_MAIN(TestWorkerThread)
#include "tst_workerthread.moc"
