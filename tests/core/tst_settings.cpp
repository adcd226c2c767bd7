#include "core/folders.h"
#include "core/inisettings.h"
#include "testenv.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void folders()
    {
        TestEnv env;
        QCOMPARE(Folders::programFolder(), env.programFolder());
        QCOMPARE(Folders::dataFolder(), env.dataFolder());
        QCOMPARE(Folders::tempFolder(), env.dataFolder() + QStringLiteral("/temp"));
        QVERIFY(QFileInfo(env.dataFolder()).isDir());
    }

    void values_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<QString>("asString");
        QTest::newRow("true") << "true" << true << 0 << "true";
        QTest::newRow("False") << "False" << false << 0 << "False";
        QTest::newRow("no") << "no" << true << 0 << "no";
        QTest::newRow("0") << "0" << false << 0 << "0";
        QTest::newRow("42") << "42" << true << 42 << "42";
        QTest::newRow("empty") << "" << false << 0 << "";
        QTest::newRow("comma") << "a,b" << true << 0 << "a,b";
        QTest::newRow("url") << "http://127.0.0.1:8080/x?a=1&b=2" << true << 0
                             << "http://127.0.0.1:8080/x?a=1&b=2";
    }
    void values()
    {
        QFETCH(QString, stored);
        QFETCH(bool, asBool);
        QFETCH(int, asInt);
        QFETCH(QString, asString);
        TestEnv env;
        {
            IniSettings s;
            s.setValue(QStringLiteral("SETTING"), QStringLiteral("k"), stored);
        }
        IniSettings s;
        QCOMPARE(s.getBool(QStringLiteral("SETTING"), QStringLiteral("k")), asBool);
        QCOMPARE(s.getInt(QStringLiteral("SETTING"), QStringLiteral("k")), asInt);
        QCOMPARE(s.getString(QStringLiteral("SETTING"), QStringLiteral("k")), asString);
    }

    void handWrittenFile()
    {
        TestEnv env;
        env.writeDataFile(QStringLiteral("settings.ini"),
                          "[SYNC]\nKeptHistory=False\nAutoSync=no\nlist=a,b\n");
        IniSettings s;
        QCOMPARE(s.getBool(QStringLiteral("SYNC"), QStringLiteral("KeptHistory")), false);
        QCOMPARE(s.getBool(QStringLiteral("SYNC"), QStringLiteral("AutoSync")), true);
        QCOMPARE(s.getString(QStringLiteral("SYNC"), QStringLiteral("list")), QStringLiteral("a,b"));
        QCOMPARE(s.getBool(QStringLiteral("SYNC"), QStringLiteral("missing")), false);
        QCOMPARE(s.getInt(QStringLiteral("SYNC"), QStringLiteral("missing")), 0);
    }

    void noFallbackBetweenFiles()
    {
        TestEnv env;
        env.writeProgramFile(QStringLiteral("defsettings.ini"), "[FUNCTION]\nMapManagementWidget=false\n");
        env.writeDataFile(QStringLiteral("settings.ini"), "[FUNCTION]\nLoginWidget=false\n");
        IniSettings s;
        QCOMPARE(s.getString(QStringLiteral("FUNCTION"), QStringLiteral("MapManagementWidget")), QString());
        QCOMPARE(s.getDefString(QStringLiteral("FUNCTION"), QStringLiteral("LoginWidget")), QString());
        QCOMPARE(s.getDefString(QStringLiteral("FUNCTION"), QStringLiteral("MapManagementWidget")),
                 QStringLiteral("false"));
        QCOMPARE(s.getString(QStringLiteral("FUNCTION"), QStringLiteral("LoginWidget")),
                 QStringLiteral("false"));
    }

    void writesVisibleToLaterReads()
    {
        TestEnv env;
        IniSettings a;
        a.setValue(QStringLiteral("0123-UUID"), QStringLiteral("connect"), QStringLiteral("2014/03/03"));
        IniSettings b;
        QCOMPARE(b.getString(QStringLiteral("0123-UUID"), QStringLiteral("connect")),
                 QStringLiteral("2014/03/03"));
    }

    void readOnlyDefaultsGiveWritableCopy()
    {
        TestEnv env;
        const QString defaults = env.programFolder() + QStringLiteral("/defsettings.ini");
        QFile::setPermissions(defaults, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(IniSettings::createUserFileFromDefaults());
        QVERIFY(QFile::permissions(IniSettings::userFile()) & QFile::WriteOwner);
        {
            IniSettings s;
            s.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), QStringLiteral("de"));
        }
        QVERIFY(env.readDataFile(QStringLiteral("settings.ini")).contains("Lang=de"));
        QCOMPARE(IniSettings().getString(QStringLiteral("AGENT"), QStringLiteral("version")),
                 QStringLiteral("1.0.0"));
    }

    // settings.ini stays a file in the toolkit's INI format both ways: what
    // the toolkit wrote reads back unchanged, and what is written here reads
    // back unchanged through the toolkit.
    void toolkitFormat_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "URL"
                               << "WebApi"
                               << "http://127.0.0.1:8080/x?a=1&b=2";
        QTest::newRow("empty") << "SYNC"
                               << "AutoSync"
                               << "";
        QTest::newRow("comma") << "SYNC"
                               << "list"
                               << "a, b,c";
        QTest::newRow("semicolon and equals") << "LOGIN"
                                              << "user"
                                              << "a;b=c";
        QTest::newRow("outer blanks") << "LOGIN"
                                      << "user"
                                      << "  padded  ";
        QTest::newRow("quotes and backslash") << "X"
                                              << "k"
                                              << "say \"hi\" C:\\dir";
        QTest::newRow("line breaks") << "X"
                                     << "k"
                                     << "one\nNEW=line\r\n[FAKE]";
        QTest::newRow("controls before digits") << "X"
                                                << "k" << QString(QChar(0)) + "12" + QChar(1) + "af";
        QTest::newRow("at sign") << "X"
                                 << "k"
                                 << "@Invalid()";
        QTest::newRow("non-ASCII") << "X"
                                   << "k" << QString::fromUtf8("Zürich 日本 \xF0\x9F\x9A\xB2");
        QTest::newRow("odd group and key") << "Dev ]1[/sub"
                                           << "k%ey é"
                                           << "v";
        QTest::newRow("general group") << "General"
                                       << "k"
                                       << "v";
    }
    void toolkitFormat()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString full = group + QLatin1Char('/') + key;
        {
            TestEnv env;
            {
                QSettings qt(IniSettings::userFile(), QSettings::IniFormat);
                qt.setValue(QStringLiteral("SYNC/KeptHistory"), QStringLiteral("true"));
                qt.setValue(full, value);
            }
            IniSettings s;
            QCOMPARE(s.getString(group, key), value);
            // A change elsewhere keeps the line as it was.
            const QByteArray before = env.readDataFile(QStringLiteral("settings.ini"));
            s.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
            QVERIFY(s.sync());
            const QByteArray after = env.readDataFile(QStringLiteral("settings.ini"));
            QCOMPARE(after, QByteArray(before).replace("KeptHistory=true", "KeptHistory=false"));
        }
        {
            TestEnv env;
            {
                IniSettings s;
                s.setValue(group, key, value);
            }
            QSettings qt(IniSettings::userFile(), QSettings::IniFormat);
            QCOMPARE(qt.value(full).toString(), value);
            QCOMPARE(qt.childGroups().size(), 1);
        }
    }

    // The file on disk is read again when something else changed it.
    void fileChangedBehindTheProcess()
    {
        TestEnv env;
        IniSettings a;
        QCOMPARE(a.getString(QStringLiteral("SYNC"), QStringLiteral("AutoSync")), QString());
        env.writeDataFile(QStringLiteral("settings.ini"), "[SYNC]\nAutoSync=true\n");
        QCOMPARE(a.getString(QStringLiteral("SYNC"), QStringLiteral("AutoSync")), QStringLiteral("true"));
        a.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("true"));
        env.writeDataFile(QStringLiteral("settings.ini"), "[SYNC]\nAutoSync=false\n[LOGIN]\nuser=x\n");
        QVERIFY(a.sync());
        QSettings qt(IniSettings::userFile(), QSettings::IniFormat);
        QCOMPARE(qt.value(QStringLiteral("SYNC/AutoSync")).toString(), QStringLiteral("false"));
        QCOMPARE(qt.value(QStringLiteral("SYNC/KeptHistory")).toString(), QStringLiteral("true"));
        QCOMPARE(qt.value(QStringLiteral("LOGIN/user")).toString(), QStringLiteral("x"));
    }

    void removeTakesTheKey()
    {
        TestEnv env;
        env.writeDataFile(QStringLiteral("settings.ini"), "[LOGIN]\nuser=x\npassword=abc\nlen=3\n");
        {
            IniSettings s;
            s.remove(QStringLiteral("LOGIN"), QStringLiteral("password"));
            QCOMPARE(s.getString(QStringLiteral("LOGIN"), QStringLiteral("password")), QString());
            QCOMPARE(IniSettings().getString(QStringLiteral("LOGIN"), QStringLiteral("len")),
                     QStringLiteral("3"));
        }
        QCOMPARE(env.readDataFile(QStringLiteral("settings.ini")), QByteArray("[LOGIN]\nuser=x\nlen=3\n"));
    }

    // A value set for a key leaves the keys below it, as the file keeps them.
    void valueAboveKeepsKeysBelow()
    {
        TestEnv env;
        env.writeDataFile(QStringLiteral("settings.ini"), "[Dev]\nx\\y=2\n");
        IniSettings s;
        s.setValue(QStringLiteral("Dev"), QStringLiteral("x"), QStringLiteral("1"));
        QCOMPARE(s.getString(QStringLiteral("Dev/x"), QStringLiteral("y")), QStringLiteral("2"));
        QVERIFY(s.sync());
        QCOMPARE(IniSettings().getString(QStringLiteral("Dev/x"), QStringLiteral("y")), QStringLiteral("2"));
        QCOMPARE(IniSettings().getString(QStringLiteral("Dev"), QStringLiteral("x")), QStringLiteral("1"));
    }

    void missingDefaults()
    {
        TestEnv env(false);
        QVERIFY(!IniSettings::createUserFileFromDefaults());
        QCOMPARE(IniSettings().getDefString(QStringLiteral("URL"), QStringLiteral("WebApi")), QString());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
