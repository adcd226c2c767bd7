#include "net/netinterface.h"

#include "fakeservice.h"
#include "testca.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {
QByteArray source(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = 12345;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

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
        net.setComputeMd5(md5 != nullptr);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        QSignalSpy reports(&net, &NetInterface::emitDownloadProcess);
        net.getFile(url, dest, expected);
        // getFile has returned: the end is known. Nothing may follow it.
        QTest::qWait(settleMs);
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
        NetInterface::setWatchdogInterval(kWatchdogMs);
        NetInterface::setProgressInterval(40);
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
        fake.setFault(QStringLiteral("/pkg.7z"), FakeFault::trickle(250, 15));
        const QString dest = env.dataFolder() + QStringLiteral("/sub/dir/pkg.7z");
        QDir().mkpath(env.dataFolder() + QStringLiteral("/sub/dir"));
        writeFile(dest, data.left(1000));
        QList<QPair<uint, uint>> progress;
        QByteArray md5;
        QCOMPARE(fetch(fake.url(QStringLiteral("/pkg.7z")), dest, 5000, &progress, &md5), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        QCOMPARE(md5, QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
        const FakeService::Request r = fake.requests().value(0);
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.header("User-Agent"), QByteArray("ZartoAgent"));
        QCOMPARE(r.header("Connection").toLower(), QByteArray("keep-alive"));
        QCOMPARE(r.header("Range"), QByteArray("bytes=1000-"));
        QVERIFY(!progress.isEmpty());
        for (const auto &p : progress) {
            QVERIFY2(p.first > 1000 && p.first <= 5000, qPrintable(QString::number(p.first)));
            QCOMPARE(p.second, 5000u);
        }
    }

    void wholeFetches_data()
    {
        QTest::addColumn<int>("onDisk");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("ownHeaders");
        QTest::newRow("no file") << -1 << qint64(5000) << false;
        QTest::newRow("larger than expected") << 6000 << qint64(5000) << false;
        QTest::newRow("size unknown, old file") << 3000 << qint64(0) << true;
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
        if (onDisk >= 0) {
            QDir().mkpath(env.dataFolder() + QStringLiteral("/new"));
            writeFile(dest, source(onDisk + 1).right(onDisk));
        }
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, expected), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        const FakeService::Request r = fake.requests().value(0);
        QVERIFY(!r.hasHeader("Range"));
        QCOMPARE(r.header("User-Agent") == "ZartoAgent", ownHeaders);
    }

    // A status of 400 or above fails and never lands in the file.
    void errorStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("onDisk");
        QTest::newRow("404") << 404 << -1;
        QTest::newRow("404 resumed") << 404 << 1000;
        QTest::newRow("416 resumed") << 416 << 1000;
        QTest::newRow("500") << 500 << -1;
        QTest::newRow("503 resumed") << 503 << 2000;
    }

    void errorStatuses()
    {
        QFETCH(int, status);
        QFETCH(int, onDisk);
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/f"), data);
        fake.setFault(QStringLiteral("/f"), FakeFault::httpStatus(status));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        if (onDisk > 0)
            writeFile(dest, data.left(onDisk));
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 5000), QList<bool>{false});
        QVERIFY(!QFile::exists(dest));
    }

    void realRangeNotSatisfiable()
    {
        // The server holds fewer bytes than the partial file: its own 416.
        TestEnv env;
        FakeService fake;
        fake.addFile(QStringLiteral("/f"), source(500));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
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
        fake.setFault(QStringLiteral("/a"), FakeFault::redirect("/b"));
        fake.setFault(QStringLiteral("/b"), FakeFault::redirect(fake.url(QStringLiteral("/final")).toUtf8()));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        writeFile(dest, data.left(1000));
        QCOMPARE(fetch(fake.url(QStringLiteral("/a")), dest, 5000), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        const QList<FakeService::Request> requests = fake.requests();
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
        QCOMPARE(fake.requestCount(), NetInterface::kMaxRedirects + 1);
        QVERIFY(!readFile(dest).contains("html"));
    }

    void stalls_data()
    {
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
        fault.times = 1;
        fake.setFault(QStringLiteral("/f"), fault);
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(
            fetch(fake.url(QStringLiteral("/f")), dest, data.size(), nullptr, nullptr, kWatchdogMs + 100),
            QList<bool>{false});
        QVERIFY(timer.elapsed() >= kWatchdogMs);
        QVERIFY(QFile::exists(dest));
        const QByteArray partial = readFile(dest);
        QCOMPARE(partial.size(), int(qMax<qint64>(after, 0)));
        QCOMPARE(partial, data.left(partial.size()));

        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, data.size()), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
        if (after > 0)
            QCOMPARE(fake.requests().value(1).header("Range"), "bytes=" + QByteArray::number(after) + '-');
    }

    // A transfer that keeps making progress is not cut off by the watchdog.
    void slowButSteadyCompletes()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(6000);
        fake.addFile(QStringLiteral("/f"), data);
        fake.setFault(QStringLiteral("/f"),
                      FakeFault::trickle(200, 30)); // ~900 ms, over two watchdog periods
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, data.size()), QList<bool>{true});
        QCOMPARE(readFile(dest), data);
    }

    void dropMidBodyFails()
    {
        TestEnv env;
        FakeService fake;
        fake.addFile(QStringLiteral("/f"), source(100000));
        fake.setFault(QStringLiteral("/f"), FakeFault::drop(30000));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, 100000), QList<bool>{false});
        QVERIFY(!QFile::exists(dest));
    }

    void refusedFails()
    {
        TestEnv env;
        const QString dest = env.dataFolder() + QStringLiteral("/f");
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
        QCOMPARE(fake.requestCount(), trusted ? 1 : 0);
    }

    void sizesAbove4GiBReportLow32Bits()
    {
        TestEnv env;
        FakeService fake;
        const QByteArray data = source(5000);
        fake.addFile(QStringLiteral("/f"), data);
        fake.setFault(QStringLiteral("/f"), FakeFault::trickle(500, 20));
        const QString dest = env.dataFolder() + QStringLiteral("/f");
        writeFile(dest, data.left(1000));
        const qint64 expected = (qint64(1) << 32) + 5000;
        QList<QPair<uint, uint>> progress;
        QCOMPARE(fetch(fake.url(QStringLiteral("/f")), dest, expected, &progress), QList<bool>{true});
        QVERIFY(!progress.isEmpty());
        for (const auto &p : progress)
            QCOMPARE(p.second, 5000u);
    }
};

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
