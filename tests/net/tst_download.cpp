/*
 * Runs NetInterface downloads against a local test server and checks three things: the finish
 * signal, what is left on disk and which requests were sent. Most tests prepare a FakeService with
 * a file, a fault or a handler, optionally put a partial file at the destination, and then call
 * fetch(), which creates a new NetInterface for the one transfer. Resuming therefore depends on
 * nothing but the file on disk and the expected size, where 0 means that the size is unknown. The
 * watchdog interval, progress interval and size limit are static settings of NetInterface shared
 * by the whole process, so a test that changes one has to put it back.
 */
#include "net/netinterface.h"

#include "fakeservice.h"
#include "testca.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {
// Produces the same bytes on each call, and a shorter result is the beginning of a longer one:
// source(500) equals the first 500 bytes of source(5000). Tests use this to build partial files
// and answers that fit together.
QByteArray source(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = 12345;
    for (int i = 0; i < size; ++i) {
        // The unsigned arithmetic wraps at 32 bits by definition. The top byte is used because the
        // low bits of such a generator repeat after a short period.
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

// A missing file and an empty one both give an empty result, so tests that care about the
// difference also check QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Does not create folders and does nothing if the file cannot be opened, so a caller using a
// subfolder makes it first.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

// Short enough to keep the stall tests quick, yet much longer than the pauses between the pieces
// of the slow transfers below.
const int kWatchdogMs = 600;
} // namespace

class TestDownload : public QObject
{
    Q_OBJECT

    // One download with a fresh transport; returns the finish signals.
    QList<bool> fetch(const QString &url, const QString &dest, qint64 expected,
                      QList<QPair<uint, uint>> *progress = nullptr, QByteArray *md5 = nullptr,
                      int settleMs = 100)
    {
        NetInterface net(this, QString(), 60000);
        // The checksum is switched on only for callers that ask for it, so the other tests run the
        // transfer without it.
        net.setComputeMd5(md5 != nullptr);
        // Both spies have to be connected before getFile(), because the signals are emitted before
        // it returns.
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        QSignalSpy reports(&net, &NetInterface::emitDownloadProcess);
        net.getFile(url, dest, expected);
        // getFile has returned: the end is known. Nothing may follow it.
        QTest::qWait(settleMs);
        // Returning each finish signal, not just the last value, lets a comparison with
        // QList<bool>{true} check two things at once: the result, and that it was reported exactly
        // once.
        QList<bool> out;
        for (const QList<QVariant> &args : finished)
            out.append(args.first().toBool());
        if (progress)
            for (const QList<QVariant> &args : reports)
                progress->append({args.at(0).toUInt(), args.at(1).toUInt()});
        if (md5)
            *md5 = net.md5();
        return out;
    }

private slots:
    void initTestCase()
    {
        // These settings are static, so setting them once covers each transfer of the run. The
        // short progress interval lets even a transfer of a fraction of a second produce reports.
        NetInterface::setWatchdogInterval(kWatchdogMs);
        NetInterface::setProgressInterval(40);
    }

    // A reply that was aborted or has finished is not read again.
    // An answer that ends in an error is not aborted again either.
    void init()
    {
        // Qt forgets these patterns at the end of each test function, so they are registered again
        // before every one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("must only be called once")));
    }

    void completeFileIsNotFetched()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/pkg.7z"), data);
        const QString dest = env.dataFolder() + QStringLiteral("/pkg.7z");
        writeFile(dest, data);
        QByteArray md5;
        // The file already has the expected 5000 bytes, so success is reported without any
        // request. The checksum must still be right, which means it is taken from the file on
        // disk.
        QCOMPARE(fetch(fake.url(QStringLiteral("/pkg.7z")), dest, 5000, nullptr, &md5), QList<bool>{true});
        QCOMPARE(fake.requestCount(), 0);
        QCOMPARE(md5, QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
    }

    void resumeAppendsFromSize()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/pkg.7z"), data);
        // Steps of 400 bytes from 1000: every report is 1000 + 400 k.
        fake.setFault(QStringLiteral("/pkg.7z"), FakeFault::trickle(400, 15));
        const QString dest = env.dataFolder() + QStringLiteral("/sub/dir/pkg.7z");
        QDir().mkpath(env.dataFolder() + QStringLiteral("/sub/dir"));
        // Of the 5000 bytes 1000 are there, so the request must start at offset 1000. The checksum
        // has to cover these old bytes as well as the 4000 received.
        writeFile(dest, data.left(1000));
        QList<QPair<uint, uint>> progress;
        QByteArray md5;
        QCOMPARE(fetch(fake.url(QStringLiteral("/pkg.7z")), dest, 5000, &progress, &md5), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        QCOMPARE(md5, QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
        // value(0) gives an empty request if none was made, so the checks below fail without an
        // access beyond the list.
        const FakeService::Request r = fake.requests().value(0);
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.header("User-Agent"), QByteArray("ZartoAgent"));
        QCOMPARE(r.header("Connection").toLower(), QByteArray("keep-alive"));
        QCOMPARE(r.header("Range"), QByteArray("bytes=1000-"));
        QVERIFY(!progress.isEmpty());
        // Reports count from the start of the file, not of the answer, and must rise strictly. The
        // remaining 4000 bytes are ten steps of 400, so the last possible value is exactly 5000.
        uint previous = 1000;
        for (const auto &p : progress) {
            QVERIFY2(p.first > previous && p.first <= 5000 && (p.first - 1000) % 400 == 0,
                     qPrintable(QString::number(p.first)));
            QCOMPARE(p.second, 5000u);
            previous = p.first;
        }
    }

    void wholeFetches_data()
    {
        // An onDisk of -1 means no file, and an expected size of 0 means unknown. ownHeaders tells
        // whether the request names "ZartoAgent" as its User-Agent; among these rows that is so
        // just when the size is unknown.
        QTest::addColumn<int>("onDisk");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("ownHeaders");
        QTest::newRow("no file") << -1 << qint64(5000) << false;
        QTest::newRow("larger than expected") << 6000 << qint64(5000) << false;
        // Without an expected size there is no way to tell whether an old file is part of this
        // one, so it is fetched from the start.
        QTest::newRow("size unknown, old file") << 3000 << qint64(0) << true;
        // The old file is 3000 bytes longer than the new one. If it were overwritten without being
        // cut, its tail would remain.
        QTest::newRow("size unknown, longer old file") << 8000 << qint64(0) << true;
        QTest::newRow("size unknown, no file") << -1 << qint64(0) << true;
    }

    void wholeFetches()
    {
        QFETCH(int, onDisk);
        QFETCH(qint64, expected);
        QFETCH(bool, ownHeaders);
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/f"), data);
        const QString dest = env.dataFolder() + QStringLiteral("/new/f.bin");
        // The folder is made only when an old file goes into it. In the other rows the download
        // itself has to create it.
        if (onDisk >= 0) {
            QDir().mkpath(env.dataFolder() + QStringLiteral("/new"));
            // Old content shifted by one byte, so it does not match the served file and any
            // leftover of it shows up in the comparison.
            writeFile(dest, source(onDisk + 1).right(onDisk));
        }
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, expected), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        const FakeService::Request r = fake.requests().value(0);
        QVERIFY(!r.hasHeader("Range"));
        QCOMPARE(r.header("User-Agent") == "ZartoAgent", ownHeaders);
    }

    // A status of 400 or above fails and never lands in the file; a partial
    // file stays for the next try unless the server says it cannot be resumed.
    void errorStatuses_data()
    {
        // For a download that started from nothing, kept is false: a refused request must not
        // leave even an empty file behind.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("onDisk");
        QTest::addColumn<bool>("kept");
        QTest::newRow("404") << 404 << -1 << false;
        QTest::newRow("404 resumed") << 404 << 1000 << true;
        // 416 says that the requested range does not exist, so the same partial file would be
        // refused again on each try. It is removed, and the next download can start from zero.
        QTest::newRow("416 resumed") << 416 << 1000 << false;
        QTest::newRow("500") << 500 << -1 << false;
        QTest::newRow("503 resumed") << 503 << 2000 << true;
    }

    void errorStatuses()
    {
        QFETCH(int, status);
        QFETCH(int, onDisk);
        QFETCH(bool, kept);
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/f"), data);
        // This fault is not limited to one request, so the status would also meet a repeated
        // attempt within the same download.
        fake.setFault(QStringLiteral("/f"), FakeFault::httpStatus(status));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        if (onDisk > 0)
            writeFile(dest, data.left(onDisk));
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 5000), QList<bool>{false});
        QCOMPARE(QFile::exists(dest), kept);
        if (kept)
            QCOMPARE(readFile(dest), data.left(onDisk));
    }

    void realRangeNotSatisfiable()
    {
        // The server holds fewer bytes than the partial file: its own 416.
        TestEnv env;
        FakeService fake;
        fake.addFile(QStringLiteral("/f"), source(500));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        // With 1000 of 5000 expected bytes on disk the request asks for offset 1000, which lies
        // beyond the server's 500 bytes. The text of the error page must not be appended to the
        // file.
        writeFile(dest, source(1000));
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 5000), QList<bool>{false});
        QVERIFY(!readFile(dest).contains("<html>"));
    }

    // A whole file (200) answering a range request starts the file again.
    void wholeAnswerToRangeRestarts()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/f"), data);
        fake.setFault(QStringLiteral("/f"), FakeFault::ignoreRange());
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        // Filler that does not occur at the start of the real file. If the whole answer were
        // appended, or the checksum went on from the old bytes, the comparisons below would fail.
        writeFile(dest, QByteArray(1000, 'Z'));
        QByteArray md5;
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 5000, nullptr, &md5), QList<bool>{true});
        QCOMPARE(fake.requests().value(0).header("Range"), QByteArray("bytes=1000-"));
        QCOMPARE(readFile(dest), data);
        QCOMPARE(md5, QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
    }

    void redirectChainResumes()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/final"), data);
        // One hop uses a relative address and the next an absolute one; both forms have to be
        // resolved.
        fake.setFault(QStringLiteral("/a"), FakeFault::redirect("/b"));
        fake.setFault(QStringLiteral("/b"), FakeFault::redirect(fake.url(QStringLiteral("/final")).toUtf8()));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        writeFile(dest, data.left(1000));
        QCOMPARE(fetch(fake.url(QStringLiteral("/a")), dest, 5000), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        const QList<FakeService::Request> requests = fake.requests();
        // Two redirects and the final answer make three requests. Each has to carry the Range
        // header, or the last server would send the file from its start.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(2).path, QStringLiteral("/final"));
        for (const FakeService::Request &r : requests)
            QCOMPARE(r.header("Range"), QByteArray("bytes=1000-"));
    }

    void redirectLoopEnds()
    {
        TestEnv env;
        FakeService fake;
        fake.setFault(QStringLiteral("/a"), FakeFault::redirect("/b"));
        fake.setFault(QStringLiteral("/b"), FakeFault::redirect("/a"));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(fake.url(QStringLiteral("/a")), dest, 5000), QList<bool>{false});
        // The first request is not a redirect, so a limit of n allows n + 1 requests before the
        // download gives up.
        QCOMPARE(fake.requestCount(), NetInterface::kMaxRedirects + 1);
        QVERIFY(!readFile(dest).contains("html"));
    }

    void stalls_data()
    {
        // The number of body bytes sent before the server goes silent: -1 means not even the
        // headers arrive, 0 means the headers and no body.
        QTest::addColumn<qint64>("after");
        QTest::newRow("nothing at all") << qint64(-1);
        QTest::newRow("headers only") << qint64(0);
        QTest::newRow("after 3000 bytes") << qint64(3000);
    }

    // The watchdog gives up, keeps the partial file, and the next try resumes it.
    void stalls()
    {
        QFETCH(qint64, after);
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(200000);
        fake.addFile(QStringLiteral("/f"), data);
        FakeFault fault = FakeFault::stall(after);
        // The fault applies to one request only, so the second fetch below gets the whole file.
        fault.times = 1;
        fake.setFault(QStringLiteral("/f"), fault);
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QElapsedTimer timer;
        timer.start();
        // Waits longer than one watchdog interval after the end. A timer still running would fire
        // in that time and show up as a second finish signal.
        QCOMPARE(
            fetch(fake.url(QStringLiteral("/f")), dest, data.size(), nullptr, nullptr, kWatchdogMs + 100),
            QList<bool>{false});
        QVERIFY(timer.elapsed() >= kWatchdogMs);
        QVERIFY(QFile::exists(dest));
        const QByteArray partial = readFile(dest);
        // In the first two rows no body byte arrived, and an empty file is expected to remain.
        // After 3000 bytes exactly those 3000 stay.
        QCOMPARE(partial.size(), int(qMax<qint64>(after, 0)));
        QCOMPARE(partial, data.left(partial.size()));

        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, data.size()), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        // An empty partial file gives nothing to continue from, so the Range header is checked
        // only in the row where bytes arrived.
        if (after > 0)
            QCOMPARE(fake.requests().value(1).header("Range"), "bytes=" + QByteArray::number(after) + '-');
    }

    // A stalled body that is not known to be the file's (here gzip-encoded)
    // leaves nothing to resume from.
    void stallInEncodedBodyDropsIt()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(200000);
        // A position in the compressed body says nothing about a position in the file, so bytes
        // received this way cannot serve as an offset for a later Range request.
        fake.setHandler(QStringLiteral("/f"), [data](const FakeService::Request &) {
            FakeService::Response r;
            r.contentType = "application/octet-stream";
            r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
            r.body = FakeService::gzip(data);
            return r;
        });
        // The pseudo-random data hardly compresses, so the gzip body stays near 200000 bytes and a
        // stall at 100000 falls in the middle of it.
        fake.setFault(QStringLiteral("/f"), FakeFault::stall(100000));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 0, nullptr, nullptr, kWatchdogMs + 100),
                 QList<bool>{false});
        QVERIFY(!QFile::exists(dest));
    }

    // A transfer that keeps making progress is not cut off by the watchdog.
    void slowButSteadyCompletes()
    {
        TestEnv env;
        FakeService fake;
        // At 200 bytes a step, 6000 bytes take 30 steps 30 ms apart. The whole transfer thus
        // outlasts the 600 ms of the watchdog while each single pause stays far below it, so a
        // limit on the total time would fail here.
        const QByteArray data = source(6000);
        fake.addFile(QStringLiteral("/f"), data);
        fake.setFault(QStringLiteral("/f"),
                      FakeFault::trickle(200, 30)); // ~900 ms, over two watchdog periods
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, data.size()), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
    }

    // Each fault against what must happen: the result, what stays on disk, and
    // where the next try (without the fault) starts.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("onDisk");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kept");   // bytes left on disk; -1: no file
        QTest::addColumn<int>("resume"); // Range offset of the next try; -1: no Range
        const qint64 n = 5000;
        // The server breaks off after 3000 body bytes. From nothing that leaves 3000 on disk; the
        // next row starts at 1000 and ends at 1000 + 3000 = 4000.
        QTest::newRow("drop mid-body") << "drop" << -1 << n << false << 3000 << 3000;
        QTest::newRow("drop mid-body, resumed") << "drop" << 1000 << n << false << 4000 << 4000;
        // The same break with an unknown size leaves nothing, since a later fetch without an
        // expected size would start from zero anyway.
        QTest::newRow("drop mid-body, size unknown") << "drop" << -1 << qint64(0) << false << -1 << -1;
        // Without a length the closed connection is the only mark of the end, so a cut body cannot
        // be told from a complete one until it is compared with the expected size. For a whole
        // answer nothing is kept, for a range the 1000 + 3000 bytes are.
        QTest::newRow("close without length, cut") << "nolengthcut" << -1 << n << false << -1 << -1;
        QTest::newRow("close without length, cut range")
            << "nolengthcut" << 1000 << n << false << 4000 << 4000;
        QTest::newRow("close without length, whole") << "nolength" << -1 << n << true << 5000 << -1;
        QTest::newRow("Content-Length shorter than body") << "shortlength" << -1 << n << false << -1 << -1;
        QTest::newRow("Content-Length longer than body") << "longlength" << -1 << n << false << -1 << -1;
        QTest::newRow("Content-Length longer, size unknown")
            << "longlength" << -1 << qint64(0) << false << -1 << -1;
        // The download still succeeds, because the misplaced part is refused and the file is then
        // requested from the start. For rows that succeed the resume column is not used.
        QTest::newRow("206 from another offset") << "wrongrange" << 1000 << n << true << 5000 << -1;
        QTest::newRow("200 HTML page") << "html" << -1 << n << false << -1 << -1;
        QTest::newRow("200 HTML page for a range") << "html" << 1000 << n << false << -1 << -1;
        // The server compresses although it was asked not to. The file must hold the 5000 unpacked
        // bytes, not the compressed ones.
        QTest::newRow("gzip body") << "gzip" << -1 << n << true << 5000 << -1;
        QTest::newRow("gzip body, size unknown") << "gzip" << -1 << qint64(0) << true << 5000 << -1;
        QTest::newRow("gzip body cut") << "gzipcut" << -1 << n << false << -1 << -1;
        QTest::newRow("gzip body cut, size unknown") << "gzipcut" << -1 << qint64(0) << false << -1 << -1;
        QTest::newRow("gzip body, bad CRC") << "gzipcrc" << -1 << n << false << -1 << -1;
        // The gzip trailer holds the checksum and length of the data, so a body without it cannot
        // be confirmed as complete, even if all bytes seem to have arrived.
        QTest::newRow("gzip body, no trailer") << "gzipnotrailer" << -1 << qint64(0) << false << -1 << -1;
        QTest::newRow("gzip body for a range") << "gzip" << 1000 << n << true << 5000 << -1;
        QTest::newRow("redirect to file:") << "tofile" << -1 << qint64(0) << false << -1 << -1;
        // The refused redirect writes nothing, so the 1000 bytes from before stay and the next try
        // continues from them.
        QTest::newRow("redirect to file:, resumed") << "tofile" << 1000 << n << false << 1000 << 1000;
        // The body arrives complete with 5000 bytes but 5001 were expected. The download must fail
        // and not pass off the shorter file as finished.
        QTest::newRow("size larger than the server's file") << "" << -1 << n + 1 << false << -1 << -1;
        // The answer covers bytes 1000 to 2999 only. It is valid as far as it goes, so 1000 + 2000
        // = 3000 bytes stay for the next try.
        QTest::newRow("range sent in part") << "rangepart" << 1000 << n << false << 3000 << 3000;
    }

    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(int, onDisk);
        QFETCH(qint64, expected);
        QFETCH(bool, ok);
        QFETCH(int, kept);
        QFETCH(int, resume);
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        const QString path = QStringLiteral("/f");
        fake.addFile(path, data);
        const QString secret = env.root() + QStringLiteral("/secret.txt");
        // Lies outside the download folder and has content, so that a redirect followed to a local
        // file would give a visible result.
        writeFile(secret, "not for the download");
        FakeFault f;
        if (fault == QLatin1String("drop"))
            f = FakeFault::drop(3000);
        else if (fault == QLatin1String("nolengthcut"))
            f = FakeFault::noLength(3000);
        else if (fault == QLatin1String("nolength"))
            f = FakeFault::noLength();
        else if (fault == QLatin1String("shortlength"))
            f = FakeFault::lyingLength(-2000);
        else if (fault == QLatin1String("longlength"))
            f = FakeFault::lyingLength(+2000);
        else if (fault == QLatin1String("wrongrange"))
            f = FakeFault::wrongRange(500);
        else if (fault == QLatin1String("html"))
            f = FakeFault::htmlOk();
        else if (fault == QLatin1String("gzip"))
            f = FakeFault::gzipBody(FakeFault::GzipWhole);
        else if (fault == QLatin1String("gzipcut"))
            f = FakeFault::gzipBody(FakeFault::GzipCut);
        else if (fault == QLatin1String("gzipcrc"))
            f = FakeFault::gzipBody(FakeFault::GzipBadCrc);
        else if (fault == QLatin1String("gzipnotrailer"))
            f = FakeFault::gzipBody(FakeFault::GzipNoTrailer);
        else if (fault == QLatin1String("tofile"))
            f = FakeFault::redirect(QUrl::fromLocalFile(secret).toEncoded());
        // once() limits the fault to the first request, which is what lets the second fetch at the
        // end run without it. Rows that set no fault here, such as "rangepart", skip this.
        if (f.kind != FakeFault::None)
            fake.setFault(path, f.once());
        if (fault == QLatin1String("rangepart")) {
            // Once, the server sends only bytes 1000-2999 of the range asked for.
            FakeService *service = &fake;
            fake.setHandler(path, [service, data, path](const FakeService::Request &) {
                FakeService::Response r;
                r.status = 206;
                r.contentType = "application/octet-stream";
                r.headers.append(qMakePair(QByteArray("Content-Range"), QByteArray("bytes 1000-2999/5000")));
                r.body = data.mid(1000, 2000);
                // Setting an empty handler removes this one, so the next request is answered from
                // the file added above.
                service->setHandler(path, FakeService::Handler());
                return r;
            });
        }
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        if (onDisk > 0)
            writeFile(dest, data.left(onDisk));

        QCOMPARE(fetch(fake.url(path), dest, expected), QList<bool>{ok});
        // Turns a missing file into -1, the form used in the kept column, so that a missing file
        // and an empty one stay distinct.
        QCOMPARE(QFile::exists(dest) ? int(QFileInfo(dest).size()) : -1, kept);
        if (kept > 0)
            QCOMPARE(readFile(dest), data.left(kept));
        if (fault == QLatin1String("wrongrange")) {
            // Refused, then fetched again from the start.
            const QList<FakeService::Request> requests = fake.requests();
            QCOMPARE(requests.size(), 2);
            QCOMPARE(requests.at(0).header("Range"), QByteArray("bytes=1000-"));
            QVERIFY(!requests.at(1).hasHeader("Range"));
        }
        // Holds for repeated requests as well. Asking for the plain bytes matters for resuming, as
        // the offset in a Range header has to mean a position in the file itself.
        for (const FakeService::Request &r : fake.requests())
            QCOMPARE(r.header("Accept-Encoding"), QByteArray("identity"));
        // No second try where it would show nothing: after success, with an unknown size that is
        // never resumed, or with an expected size the server's file cannot reach.
        if (ok || expected == 0 || expected > data.size())
            return;

        // The next try, without the fault, resumes what was kept and completes.
        fake.clearRequests();
        QCOMPARE(fetch(fake.url(path), dest, expected), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        const QByteArray range = fake.requests().value(0).header("Range");
        // A request without a Range header gives an empty value, which matches the -1 in the
        // resume column.
        QCOMPARE(range, resume < 0 ? QByteArray() : "bytes=" + QByteArray::number(resume) + '-');
    }

    // Answers that are not the file asked for: a partial answer that does not
    // fit the request, a success status that carries no file, a gzip member
    // followed by more bytes. Each fails and leaves nothing to resume from.
    void answersThatAreNotTheFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("onDisk");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("206 of a file of another size") << "206total" << 1000 << qint64(5000);
        // No file is on disk, so the request asked for the whole file. A partial answer to it is
        // refused even though its range covers all 5000 bytes.
        QTest::newRow("206 without Range asked") << "206norange" << -1 << qint64(5000);
        QTest::newRow("206 without Range asked, size unknown") << "206norange" << -1 << qint64(0);
        // The body is the right file, yet only the status is wrong for a download, and that alone
        // has to make it fail.
        QTest::newRow("201 with the file") << "201" << -1 << qint64(0);
        QTest::newRow("204") << "204" << -1 << qint64(0);
        QTest::newRow("bytes after the gzip member") << "gziptail" << -1 << qint64(0);
    }

    void answersThatAreNotTheFile()
    {
        QFETCH(QString, answer);
        QFETCH(int, onDisk);
        QFETCH(qint64, expected);
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.setHandler(QStringLiteral("/f"), [answer, data](const FakeService::Request &) {
            FakeService::Response r;
            r.contentType = "application/octet-stream";
            r.body = data;
            if (answer == QLatin1String("206total")) {
                r.status = 206;
                // Fits the expected size, but belongs to a file of 6000 bytes.
                r.headers.append(qMakePair(QByteArray("Content-Range"), QByteArray("bytes 1000-4999/6000")));
                // These are the very bytes the request needs, because source(6000) begins like
                // source(5000). Only the total in the Content-Range header shows that the answer
                // belongs to another file.
                r.body = source(6000).mid(1000, 4000);
            } else if (answer == QLatin1String("206norange")) {
                r.status = 206;
                r.headers.append(qMakePair(QByteArray("Content-Range"), QByteArray("bytes 0-4999/5000")));
            } else if (answer == QLatin1String("gziptail")) {
                r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
                r.body = FakeService::gzip(data) + "tail";
            } else {
                r.status = answer.toInt();
                if (r.status == 204)
                    r.body.clear();
            }
            return r;
        });
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        if (onDisk > 0)
            writeFile(dest, data.left(onDisk));
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, expected), QList<bool>{false});
        // In the row that starts with 1000 bytes on disk, those go too: it is no longer certain
        // which file they belong to.
        QVERIFY(!QFile::exists(dest));
        // There is no automatic second request here, unlike for a 206 from a wrong offset, which
        // is fetched again from the start.
        QCOMPARE(fake.requestCount(), 1);
    }

    // A caller that expects no web page says so: an HTML answer fails,
    // whatever it is announced as; files that are not pages still come.
    void webPageRefused_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        // The announced type is enough by itself; the body does not look like a page at all.
        QTest::newRow("page announced as HTML")
            << QByteArray("text/html; charset=utf-8") << QByteArray("not html") << false;
        // The opposite case: the type names a plain file and only the body gives the page away,
        // after a line break and a blank that have to be skipped.
        QTest::newRow("page sent as a file")
            << QByteArray("application/octet-stream")
            << QByteArray("\n <!DOCTYPE html><html><body>Sign in</body></html>") << false;
        // Here the three bytes of the UTF-8 mark come first and the tag is in capitals, so the
        // check must pass over the one and ignore the case of the other.
        QTest::newRow("page after a byte-order mark")
            << QByteArray("text/plain") << QByteArray("\xEF\xBB\xBF<HTML><body>503</body></HTML>") << false;
        // Starts with markup as well, which guards against refusing anything that begins with "<".
        QTest::newRow("a GPX track") << QByteArray("application/gpx+xml")
                                     << QByteArray("<?xml version=\"1.0\"?><gpx version=\"1.1\"></gpx>")
                                     << true;
        QTest::newRow("an archive") << QByteArray("application/octet-stream")
                                    << QByteArray("7z\xBC\xAF\x27\x1C") << true;
    }

    void webPageRefused()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        TestEnv env;
        FakeService fake;
        fake.setHandler(QStringLiteral("/f"), [type, body](const FakeService::Request &) {
            FakeService::Response r;
            r.contentType = type;
            r.body = body;
            return r;
        });
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        // Sets up its own transport, because fetch() offers no way to turn on setRefuseHtml().
        NetInterface net(this, QString(), 60000);
        net.setRefuseHtml(true);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.getFile(fake.url(QStringLiteral("/f")), dest, 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), ok);
        // For a refused page this compares with an empty result, and the next check makes sure
        // that the file is absent and not merely empty.
        QCOMPARE(readFile(dest), ok ? body : QByteArray());
        QCOMPARE(QFile::exists(dest), ok);
    }

    // No download writes past its expected size, and without one past the
    // limit; a compression bomb is inflated only that far.
    void writesStayBounded_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("endless body, expected size") << "endless" << qint64(5000) << false;
        QTest::newRow("endless body, size unknown") << "endless" << qint64(0) << false;
        QTest::newRow("bomb, expected size") << "bomb" << qint64(5000) << false;
        QTest::newRow("bomb, size unknown") << "bomb" << qint64(0) << false;
        QTest::newRow("size unknown, at the limit") << "limit" << qint64(0) << true;
        QTest::newRow("size unknown, a byte above the limit") << "above" << qint64(0) << false;
    }

    void writesStayBounded()
    {
        QFETCH(QString, body);
        QFETCH(qint64, expected);
        QFETCH(bool, ok);
        // 1 << 20 is 1048576 bytes, small enough to be reached quickly.
        const qint64 limit = 1 << 20;
        NetInterface::setUnknownSizeLimit(limit);
        TestEnv env;
        FakeService fake;
        const QString path = QStringLiteral("/f");
        if (body == QLatin1String("bomb")) {
            // The member is tiny on the wire, so limiting the bytes received would not help; the
            // limit has to apply to the unpacked output.
            const QByteArray member = FakeService::gzipOfZeros(1024); // 1 GiB
            fake.setHandler(path, [member](const FakeService::Request &) {
                FakeService::Response r;
                r.contentType = "application/octet-stream";
                r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
                r.body = member;
                return r;
            });
        } else {
            // Without a length, the body goes on until the server closes.
            const int size = body == QLatin1String("endless") ? 64 << 20 : int(limit) + (body == "above");
            // "endless" is 64 MiB, 64 times the limit; "limit" is exactly 1048576 bytes and
            // "above" one more, so the two sides of the boundary are both tested.
            fake.addFile(path, source(size));
            fake.setFault(path, FakeFault::noLength());
        }
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        // Both values are shared between the test and the watching thread, hence atomic.
        std::atomic<bool> stop{false};
        std::atomic<qint64> peak{0};
        // A failed download removes its file, so the size at the end would not show how far it had
        // grown. This thread samples the size about every 200 microseconds during the transfer and
        // remembers the largest.
        std::thread watcher([&] {
            const QByteArray local = QFile::encodeName(dest);
            while (!stop) {
                struct stat st;
                if (::stat(local.constData(), &st) == 0 && st.st_size > peak)
                    peak = st.st_size;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        const QList<bool> result = fetch(fake.url(path), dest, expected);
        // The thread has to be joined before the first check: a failing check leaves the function,
        // and destroying a std::thread that is still joinable ends the program.
        stop = true;
        watcher.join();
        // Put back before the checks for the same reason, or a failure here would carry the small
        // limit into later tests.
        NetInterface::setUnknownSizeLimit(0);
        QCOMPARE(result, QList<bool>{ok});
        // A known size is the tighter bound: with 5000 expected, not even 5001 bytes may appear on
        // disk, although the general limit is far higher.
        const qint64 bound = expected > 0 ? expected : limit;
        QVERIFY2(peak <= bound, qPrintable(QString::number(peak.load())));
        QCOMPARE(QFile::exists(dest), ok);
        if (ok)
            QCOMPARE(QFileInfo(dest).size(), limit);
    }

    // Only the web is fetched: a local address fails and touches nothing.
    void localAddressesRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file:///etc/passwd") << "file:///etc/passwd";
        QTest::newRow("file:///dev/zero") << "file:///dev/zero";
        // Schemes are not case-sensitive, so a comparison with "file" in small letters alone would
        // let this one through.
        QTest::newRow("FILE: in capitals") << "FILE:///etc/passwd";
        QTest::newRow("ftp:") << "ftp://127.0.0.1/f";
        QTest::newRow("no scheme") << "/etc/passwd";
    }

    void localAddressesRefused()
    {
        QFETCH(QString, address);
        TestEnv env;
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(address, dest, 0), QList<bool>{false});
        QVERIFY(!QFile::exists(dest));
        // The second pass has a partial file in place. A refused address must neither extend nor
        // remove it, since a later download from a proper address can still continue it.
        writeFile(dest, "partial");
        QCOMPARE(fetch(address, dest, 5000), QList<bool>{false});
        QCOMPARE(readFile(dest), QByteArray("partial"));
    }

    // Redirects to other peers: a self-signed HTTPS peer fails the check of
    // its certificate, and no redirect leads from https down to http.
    void redirectsToOtherPeers_data()
    {
        QTest::addColumn<bool>("fromHttps");
        QTest::addColumn<bool>("toHttps");
        QTest::addColumn<bool>("ok");
        QTest::newRow("http to self-signed https") << false << true << false;
        QTest::newRow("https to http") << true << false << false;
        QTest::newRow("http to http") << false << false << true;
    }

    void redirectsToOtherPeers()
    {
        QFETCH(bool, fromHttps);
        QFETCH(bool, toHttps);
        QFETCH(bool, ok);
        TestEnv env;
        // Two separate authorities: only the first is made known to the process, so a server with
        // a certificate from the second has to fail the check.
        TestCa trusted;
        TestCa selfSigned;
        QVERIFY2(trusted.isValid() && selfSigned.isValid(), qPrintable(trusted.error() + selfSigned.error()));
        trusted.trustProcessWide();
        FakeServiceOptions tls;
        tls.certificatePem = trusted.serverCertificatePem();
        tls.privateKeyPem = trusted.serverKeyPem();
        FakeServiceOptions untrusted;
        untrusted.certificatePem = selfSigned.serverCertificatePem();
        untrusted.privateKeyPem = selfSigned.serverKeyPem();
        FakeService first(fromHttps ? tls : FakeServiceOptions());
        FakeService second(toHttps ? untrusted : FakeServiceOptions());
        const QByteArray data = source(3000);
        second.addFile(QStringLiteral("/f"), data);
        first.setFault(QStringLiteral("/a"), FakeFault::redirect(second.url(QStringLiteral("/f")).toUtf8()));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(first.url(QStringLiteral("/a")), dest, 3000), QList<bool>{ok});
        // The first server is always reached, which shows that a failure comes from the redirect
        // and not from the initial connection.
        QCOMPARE(first.requestCount(), 1);
        // On failure the second server must see no request at all: the certificate is checked
        // before the request is sent, and the step from https to http is refused before
        // connecting.
        QCOMPARE(second.requestCount(), ok ? 1 : 0);
        QCOMPARE(QFile::exists(dest), ok);
    }

    void refusedFails()
    {
        TestEnv env;
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        // Nothing is expected to listen on port 1, so the connection is refused. The failure must
        // not leave an empty file at the destination.
        QCOMPARE(fetch(QStringLiteral("http://127.0.0.1:1/f"), dest, 100), QList<bool>{false});
        QVERIFY(!QFile::exists(dest));
    }

    void unopenableDestinationFailsAtOnce()
    {
        TestEnv env;
        FakeService fake;
        fake.addFile(QStringLiteral("/f"), source(100));
        const QString dest = env.dataFolder() + QStringLiteral("/adir");
        QDir().mkpath(dest); // a folder where the file should be
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 100), QList<bool>{false});
        // The destination is opened before anything is requested, so a path that cannot be written
        // costs no traffic.
        QCOMPARE(fake.requestCount(), 0);
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("untrusted CA") << false;
        QTest::newRow("trusted CA") << true;
    }

    // The peer is verified: a certificate from an unknown CA fails the transfer.
    void tls()
    {
        QFETCH(bool, trusted);
        TestEnv env;
        // A new authority for each row, so trust granted to another one earlier in the same
        // process does not carry over to the untrusted case.
        TestCa ca;
        QVERIFY2(ca.isValid(), qPrintable(ca.error()));
        if (trusted)
            ca.trustProcessWide();
        FakeServiceOptions options;
        options.certificatePem = ca.serverCertificatePem();
        options.privateKeyPem = ca.serverKeyPem();
        FakeService fake(options);
        const QByteArray data = source(3000);
        fake.addFile(QStringLiteral("/f"), data);
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 3000), QList<bool>{trusted});
        QCOMPARE(QFile::exists(dest), trusted);
        if (trusted)
            QCOMPARE(readFile(dest), data);
        // Without trust the handshake fails before any HTTP request is sent, so the server counts
        // none.
        QCOMPARE(fake.requestCount(), trusted ? 1 : 0);
    }

    // A server that announces a file above 4 GiB and then goes away: the
    // reports carry the low 32 bits, and the bytes that came stay for a resume.
    void sizesAbove4GiBReportLow32Bits()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        // This is 4294967296 + 5000, whose low 32 bits are exactly 5000. The test expects that
        // value as the total in the reports.
        const qint64 expected = (qint64(1) << 32) + 5000;
        fake.setHandler(QStringLiteral("/f"), [&](const FakeService::Request &) {
            FakeService::Response r;
            r.status = 206;
            r.contentType = "application/octet-stream";
            // Positions count from zero, so the last byte is expected - 1. The header has to fit
            // both the offset and the expected size, or the answer would be refused before any
            // data is stored.
            r.headers.append({"Content-Range", "bytes 1000-" + QByteArray::number(expected - 1) + '/' +
                                                   QByteArray::number(expected)});
            r.body = data.mid(1000);
            return r;
        });
        FakeFault trickle = FakeFault::trickle(500, 20);
        // The body has 4000 bytes, and adding expected - 5000 to its length announces expected -
        // 1000, exactly what is missing. The server then ends after the real 4000, which makes the
        // transfer fail as incomplete.
        trickle.lengthDelta = expected - 5000; // announces the whole rest of the file
        fake.setFault(QStringLiteral("/f"), trickle);
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        writeFile(dest, data.left(1000));
        QList<QPair<uint, uint>> progress;
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, expected, &progress), QList<bool>{false});
        QVERIFY(!progress.isEmpty());
        for (const auto &p : progress) {
            // Only the total has been cut to 32 bits. The bytes received stay between 1000 and
            // 5000 and are reported unchanged.
            QCOMPARE(p.second, 5000u);
            QVERIFY(p.first > 1000 && p.first <= 5000);
        }
        // The 1000 bytes from before and the 4000 received together give the 5000 of the source,
        // in the right order.
        QCOMPARE(readFile(dest), data);
    }
};

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
