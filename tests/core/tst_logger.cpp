/*
 * Checks the log by writing lines through logMessage() and reading the files back as raw bytes.
 * Each test builds its own TestEnv, which gives it a data folder, and calls env.reinit() where the
 * logger has to start again, as for rotation or the level. Time is controlled by a clock set with
 * Logger::setClock(), and cleanup() takes it away after each test. The tests cover the line
 * format, file rights, rotation, the level, long lines, several threads and a missing folder.
 */
#include "core/logger.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

class TestLogger : public QObject
{
    Q_OBJECT

    QString logPath(const TestEnv &env, const QString &name = QStringLiteral("ZartoAgent.log"))
    {
        return env.dataFolder() + QLatin1Char('/') + name;
    }
    // A missing file gives an empty array, so tests that care about the difference use
    // QFile::exists() as well.
    QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns nothing because QVERIFY leaves its function with a plain return. That is why read(),
    // which has a result, does without it.
    void write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }

private slots:
    void initTestCase()
    {
        // Local time is UTC here, so the stamps below are known.
        qputenv("TZ", "UTC");
    }
    // Runs after a failed test too. A clock may hold a reference to a local variable of the test,
    // so it must not stay set once the test has returned.
    void cleanup() { Logger::setClock({}); }

    void lineFormat()
    {
        TestEnv env;
        logMessage(1, "[Test][lineFormat] %d%% done, %s", 50, "ok");
        const QByteArray content = read(logPath(env));
        // The pattern covers the whole content, so there must be exactly one line. Month and day
        // start with 1 to 9, which rules out a leading zero, and "%%" must come out as one percent
        // sign.
        static const QRegularExpression re(
            QStringLiteral("^\\d{4}/[1-9]\\d?/[1-9]\\d? \\d\\d:\\d\\d:\\d\\d:\\d{1,3} \\t"
                           "\\[Test\\]\\[lineFormat\\] 50% done, ok\\r\\n$"));
        QVERIFY2(re.match(QString::fromLatin1(content)).hasMatch(), content.constData());
    }

    void stamp_data()
    {
        QTest::addColumn<qint64>("msecs");
        QTest::addColumn<QByteArray>("stamp");
        // 2024-03-07 09:05:03 UTC and 2024-12-31 23:59:59 UTC.
        QTest::newRow("42 ms") << Q_INT64_C(1709802303042) << QByteArray("2024/3/7 09:05:03:42 \t");
        QTest::newRow("7 ms") << Q_INT64_C(1709802303007) << QByteArray("2024/3/7 09:05:03:7 \t");
        QTest::newRow("0 ms") << Q_INT64_C(1709802303000) << QByteArray("2024/3/7 09:05:03:0 \t");
        // The upper end of each field: one millisecond later it would be 2025.
        QTest::newRow("999 ms") << Q_INT64_C(1735689599999) << QByteArray("2024/12/31 23:59:59:999 \t");
    }
    // Date without leading zeros, the time in two digits each, milliseconds
    // without leading zeros.
    void stamp()
    {
        QFETCH(qint64, msecs);
        QFETCH(QByteArray, stamp);
        TestEnv env;
        Logger::setClock([msecs] { return msecs; });
        logMessage(1, "[Test][stamp]");
        QCOMPARE(read(logPath(env)), stamp + "[Test][stamp]\r\n");
    }

    // The file stays open between lines; one moved away (or rotated by
    // another start) is left for a new file at the path from the next
    // second on, and no line is lost.
    void fileMovedAway()
    {
        TestEnv env;
        qint64 now = Q_INT64_C(1709802303042);
        // The clock reads "now" by reference, so adding to the variable moves the logger's time
        // without waiting.
        Logger::setClock([&now] { return now; });
        logMessage(1, "one");
        const QString moved = logPath(env, QStringLiteral("moved.log"));
        QVERIFY(QFile::rename(logPath(env), moved));
        // Written in the same millisecond as "one", so the logger may or may not have noticed the
        // move. Both files are accepted for this line.
        logMessage(1, "two");
        // From 09:05:03:42 to 09:05:04:42, which is the next second.
        now += 1000;
        logMessage(1, "three");
        const QByteArray old = read(moved);
        const QByteArray fresh = read(logPath(env));
        QVERIFY(old.contains("\tone\r\n"));
        QVERIFY(!fresh.contains("one"));
        QVERIFY(fresh.endsWith("\tthree\r\n"));
        // The sum must be 1: 0 would be a lost line, 2 a line written twice.
        QCOMPARE(int(old.contains("\ttwo\r\n")) + int(fresh.contains("\ttwo\r\n")), 1);
    }

    void privateToTheUser()
    {
        TestEnv env;
        logMessage(1, "new file");
        // Qt keeps owner, user, group and other in one hex digit each. The mask 0x0777 leaves out
        // the owner digit, so the result must be 0x0600, with nothing for group and other.
        QCOMPARE(QFileInfo(logPath(env)).permissions() & 0x0777,
                 QFileDevice::ReadUser | QFileDevice::WriteUser);
        // A log left readable by others from before becomes private too.
        QFile old(logPath(env));
        QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                   QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // The rights are opened first and the logger started again after that, so it finds the
        // file readable by others.
        env.reinit();
        logMessage(1, "old file");
        QCOMPARE(QFileInfo(logPath(env)).permissions() & 0x0777,
                 QFileDevice::ReadUser | QFileDevice::WriteUser);
        QVERIFY(read(logPath(env)).endsWith("\told file\r\n"));
    }

    void bytesWrittenAsTheyAre()
    {
        TestEnv env;
        // The text holds a "%s" of its own. Passed as an argument, it must reach the file as it
        // is.
        const QByteArray utf8 = QStringLiteral("[Test][utf8] Zürich 東京 %s").toUtf8();
        logMessage(1, "%s", utf8.constData());
        QVERIFY(read(logPath(env)).contains(utf8));
    }

    void rotation_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("exactly the limit") << int(Logger::kRotateAbove) << false;
        QTest::newRow("one byte more") << int(Logger::kRotateAbove + 1) << true;
        QTest::newRow("small") << 10 << false;
    }
    // The file is written past the logger, so its size is known to the byte. Rotation happens in
    // reinit(): a rotated log is gone from its path until the next line creates a new one, and a
    // log that was not rotated still starts with 'a'.
    void rotation()
    {
        QFETCH(int, size);
        QFETCH(bool, rotated);
        TestEnv env;
        write(logPath(env), QByteArray(size, 'a'));
        env.reinit();
        QCOMPARE(QFile::exists(logPath(env, QStringLiteral("ZartoAgent01.log"))), rotated);
        QCOMPARE(QFileInfo(logPath(env)).exists(), !rotated);
        logMessage(1, "after");
        QCOMPARE(read(logPath(env)).startsWith('a'), !rotated);
    }

    void threeGenerations()
    {
        TestEnv env;
        // Seven bytes above the limit, so this start has to rotate.
        write(logPath(env), "current" + QByteArray(int(Logger::kRotateAbove), 'c'));
        write(logPath(env, QStringLiteral("ZartoAgent01.log")), "first");
        write(logPath(env, QStringLiteral("ZartoAgent02.log")), "second");
        env.reinit();
        // Each file moves up by one: "first" goes from 01 to 02, where it replaces "second", and
        // the current log becomes 01.
        QCOMPARE(read(logPath(env, QStringLiteral("ZartoAgent02.log"))), QByteArray("first"));
        QVERIFY(read(logPath(env, QStringLiteral("ZartoAgent01.log"))).startsWith("current"));
        QVERIFY(!QFile::exists(logPath(env)));
        logMessage(1, "fresh");
        QVERIFY(read(logPath(env)).endsWith("fresh\r\n"));
        // The new log, 01 and 02. There is no third old file.
        QCOMPARE(QDir(env.dataFolder()).entryList({QStringLiteral("*.log")}).size(), 3);
    }

    void level_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("level");
        QTest::newRow("2") << QByteArray("[DEBUG]\nLOG_LEVEL=2\n") << 2;
        QTest::newRow("0") << QByteArray("[DEBUG]\nLOG_LEVEL=0\n") << 0;
        QTest::newRow("empty") << QByteArray("[DEBUG]\nLOG_LEVEL=\n") << 0;
        QTest::newRow("abc") << QByteArray("[DEBUG]\nLOG_LEVEL=abc\n") << 0;
        QTest::newRow("other group") << QByteArray("[X]\nLOG_LEVEL=3\n") << 0;
        // Empty content means that no msg.ini is written at all, unlike the "empty" row, where the
        // key is there without a value.
        QTest::newRow("no file") << QByteArray() << 0;
    }
    void level()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, level);
        TestEnv env;
        if (!ini.isEmpty())
            env.writeDataFile(QStringLiteral("msg.ini"), ini);
        env.reinit();
        QCOMPARE(Logger::instance().level(), level);
    }

    // With a level above 0 every line also goes to standard error, unformatted.
    void mirrorToStandardError()
    {
        TestEnv env;
        env.writeDataFile(QStringLiteral("msg.ini"), "[DEBUG]\nLOG_LEVEL=2\n");
        env.reinit();
        const QString capture = env.root() + QStringLiteral("/stderr.txt");
        // Text still in the buffer has to go to the real standard error before the stream is
        // pointed at the capture file.
        fflush(stderr);
        const int saved = dup(fileno(stderr));
        QVERIFY(freopen(capture.toLocal8Bit().constData(), "w", stderr));
        // The message holds "%d" and "%s". If it were used as a format a second time, they would
        // not come out unchanged.
        logMessage(1, "%s", "[Test][mirror] 100%d %s");
        // Flushed before dup2() puts the saved descriptor back, or the line could miss the capture
        // file.
        fflush(stderr);
        dup2(saved, fileno(stderr));
        close(saved);
        QVERIFY(read(capture).contains("[Test][mirror] 100%d %s\r\n"));
    }

    void longMessageIsCut()
    {
        TestEnv env;
        const QByteArray big(100000, 'x');
        logMessage(1, "%s", big.constData());
        const QByteArray content = read(logPath(env));
        const int tab = content.indexOf('\t');
        // Takes off the stamp up to and including the tab, then the two bytes of CR LF. What is
        // left of the 100000 characters is one less than the buffer size.
        QCOMPARE(content.size() - tab - 1 - 2, Logger::kMessageBufferSize - 1);
    }

    void threadsWriteWholeLines()
    {
        TestEnv env;
        constexpr int threads = 8, lines = 300;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            // The loop variable is captured by value, so each thread keeps its own number and
            // letter, from 'a' for 0 to 'h' for 7.
            workers << QThread::create([t] {
                const QByteArray payload(200, char('a' + t));
                for (int i = 0; i < lines; ++i)
                    logMessage(1, "[T%d] %s", t, payload.constData());
            });
            workers.last()->start();
        }
        for (QThread *w : workers) {
            // A QThread must have finished before it is deleted, and the file is complete only
            // after the last one.
            w->wait();
            delete w;
        }
        const QList<QByteArray> all = read(logPath(env)).split('\n');
        // The last line ends in a newline, so split() adds an empty element, which is taken off. 8
        // threads with 300 lines make 2400.
        QCOMPARE(all.size() - 1, threads * lines);
        // One letter and 199 repeats of it make the payload of 200. Text of two threads mixed in
        // one line would not match.
        static const QRegularExpression re(QStringLiteral("\\t\\[T(\\d)\\] ([a-h])\\2{199}\\r$"));
        for (int i = 0; i < all.size() - 1; ++i)
            QVERIFY2(re.match(QString::fromLatin1(all[i])).hasMatch(), all[i].constData());
    }

    void missingFolderDropsLines()
    {
        TestEnv env;
        QDir(env.dataFolder()).removeRecursively();
        logMessage(1, "dropped");
        // With the folder removed, the file could exist only if logging had created the folder
        // again, which it must not do.
        QVERIFY(!QFile::exists(logPath(env)));
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
