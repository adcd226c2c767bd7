/*
 * Checks the desktop entry that starts the program at sign-in: that it is written, rewritten and
 * removed under the configuration home, and how the program path is quoted in its Exec line. The
 * first test walks one file through these states in order, each step building on the last. The
 * second compares execLine with a table of paths and expected texts.
 */
#include "platform/autostart.h"

#include "testenv.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    void enableWritesEntryDisableRemovesIt();
    void execLineQuotes_data();
    void execLineQuotes();
};

void TestAutostart::enableWritesEntryDisableRemovesIt()
{
    TestEnv env;
    const QString path = env.configHome() + QStringLiteral("/autostart/ZartoAgent.desktop");
    QCOMPARE(Autostart::filePath(), path);
    QVERIFY(!Autostart::isEnabled());
    QVERIFY(Autostart::disable()); // nothing to remove is no failure

    QVERIFY(Autostart::enable(QStringLiteral("/opt/zarto agent/ZartoAgent")));
    QVERIFY(Autostart::isEnabled());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    QVERIFY(text.contains("\nType=Application\n"));
    QVERIFY(text.contains("\nExec=\"/opt/zarto agent/ZartoAgent\"\n"));

    // Enabling again rewrites the entry for the program given.
    QVERIFY(Autostart::enable(QStringLiteral("/usr/bin/ZartoAgent")));
    file.seek(0);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\nExec=\"/usr/bin/ZartoAgent\"\n"));

    QVERIFY(Autostart::disable());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!Autostart::isEnabled());
}

void TestAutostart::execLineQuotes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/ZartoAgent"
                           << "\"/usr/bin/ZartoAgent\"";
    QTest::newRow("space") << "/a b/ZartoAgent"
                           << "\"/a b/ZartoAgent\"";
    // Two layers of escaping add up: the quoted argument needs a backslash before $ or a quote,
    // and the entry's string value doubles that backslash. One $ in the path becomes \\$ in the
    // file.
    QTest::newRow("dollar and quote") << "/a$b\"c/Z"
                                      << "\"/a\\\\$b\\\\\"c/Z\"";
    // One backslash becomes two by quoting and four by the string value.
    QTest::newRow("backslash") << "/a\\b/Z"
                               << "\"/a\\\\\\\\b/Z\"";
    // A single % would start a field code such as %f, so it is doubled.
    QTest::newRow("percent") << "/100%/Z"
                             << "\"/100%%/Z\"";
}

void TestAutostart::execLineQuotes()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(Autostart::execLine(program), exec);
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
