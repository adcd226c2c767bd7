#include "core/folders.h"
#include "core/inisettings.h"
#include "testenv.h"

#include <QFile>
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
        QTest::newRow("url") << "http://127.0.0.1:8080/x?a=1&b=2" << true << 0 << "http://127.0.0.1:8080/x?a=1&b=2";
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
        env.writeDataFile(QStringLiteral("settings.ini"), "[SYNC]\nKeptHistory=False\nAutoSync=no\nlist=a,b\n");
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
        QCOMPARE(s.getDefString(QStringLiteral("FUNCTION"), QStringLiteral("MapManagementWidget")), QStringLiteral("false"));
        QCOMPARE(s.getString(QStringLiteral("FUNCTION"), QStringLiteral("LoginWidget")), QStringLiteral("false"));
    }

    void writesVisibleToLaterReads()
    {
        TestEnv env;
        IniSettings a;
        a.setValue(QStringLiteral("0123-UUID"), QStringLiteral("connect"), QStringLiteral("2014/03/03"));
        IniSettings b;
        QCOMPARE(b.getString(QStringLiteral("0123-UUID"), QStringLiteral("connect")), QStringLiteral("2014/03/03"));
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
        QCOMPARE(IniSettings().getString(QStringLiteral("AGENT"), QStringLiteral("version")), QStringLiteral("1.0.0"));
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
