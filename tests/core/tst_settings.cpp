/*
 * Checks Folders and IniSettings against real files, with Qt's own QSettings as the judge of the
 * INI format. Each test body builds a TestEnv, which supplies the program and data folders. After
 * that a test typically fills settings.ini and reads it back through another IniSettings object,
 * as raw bytes or through QSettings. Order matters: the environment must exist before a path is
 * asked for, and a QSettings writer must be destroyed before another object reads its output.
 * Where a case has rows, the slot ending in _data fills the table and QtTest runs the test once
 * for each row.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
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
        // The environment has to be alive before the first Folders call, because the expected
        // paths are the ones it set up.
        TestEnv env;
        QCOMPARE(Folders::programFolder(), env.programFolder());
        QCOMPARE(Folders::dataFolder(), env.dataFolder());
        QCOMPARE(Folders::tempFolder(), env.dataFolder() + QStringLiteral("/temp"));
        QVERIFY(QFileInfo(env.dataFolder()).isDir());
    }

    // One stored text is read back in three ways, so a row pins down how the same characters
    // convert to a bool, an int and a string.
    void values_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<QString>("asString");
        // Text that is not a number reads as 0 through getInt, even where getBool gives true.
        QTest::newRow("true") << "true" << true << 0 << "true";
        QTest::newRow("False") << "False" << false << 0 << "False";
        // getBool does not look for words of refusal: "no" counts as true. In this table False, 0
        // and the empty text give false, and other text gives true.
        QTest::newRow("no") << "no" << true << 0 << "no";
        QTest::newRow("0") << "0" << false << 0 << "0";
        QTest::newRow("42") << "42" << true << 42 << "42";
        QTest::newRow("empty") << "" << false << 0 << "";
        // In the INI format an unquoted comma separates list items. The text must still come back
        // as the one string "a,b", neither split nor shortened.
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
        // Built again for each row, so a value stored by an earlier row cannot satisfy a later
        // one.
        TestEnv env;
        {
            // The writer goes out of scope before the reader is built, so the value has to outlive
            // the object that set it.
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
        // The same rules must hold for text typed by hand, without quotes or escapes: the bare a,b
        // is still one string, and no is still true.
        IniSettings s;
        QCOMPARE(s.getBool(QStringLiteral("SYNC"), QStringLiteral("KeptHistory")), false);
        QCOMPARE(s.getBool(QStringLiteral("SYNC"), QStringLiteral("AutoSync")), true);
        QCOMPARE(s.getString(QStringLiteral("SYNC"), QStringLiteral("list")), QStringLiteral("a,b"));
        // An absent key gives the same results as an empty value, false and 0, so a caller cannot
        // tell the two apart through getBool or getInt.
        QCOMPARE(s.getBool(QStringLiteral("SYNC"), QStringLiteral("missing")), false);
        QCOMPARE(s.getInt(QStringLiteral("SYNC"), QStringLiteral("missing")), 0);
    }

    void noFallbackBetweenFiles()
    {
        TestEnv env;
        // Each file holds a key that the other lacks. getString answers from settings.ini and
        // getDefString from defsettings.ini, so the two crosswise reads must come back empty while
        // the two direct ones give "false".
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
        // The first object is still alive and was not asked to sync, so its write must be visible
        // to other objects at once and not just after its destruction.
        IniSettings b;
        QCOMPARE(b.getString(QStringLiteral("0123-UUID"), QStringLiteral("connect")),
                 QStringLiteral("2014/03/03"));
    }

    void readOnlyDefaultsGiveWritableCopy()
    {
        TestEnv env;
        const QString defaults = env.programFolder() + QStringLiteral("/defsettings.ini");
        // A copy that took over the permissions of its source would be read-only as well, and the
        // later write of Lang would have nowhere to go. Hence the check for WriteOwner on the
        // user's file.
        QFile::setPermissions(defaults, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(IniSettings::createUserFileFromDefaults());
        QVERIFY(QFile::permissions(IniSettings::userFile()) & QFile::WriteOwner);
        {
            IniSettings s;
            s.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), QStringLiteral("de"));
        }
        // Looks at the raw bytes, so the entry must really be on disk and not just remembered by
        // the process.
        QVERIFY(env.readDataFile(QStringLiteral("settings.ini")).contains("Lang=de"));
        // The write of Lang must leave the other copied entries in place; AGENT/version comes from
        // the defaults.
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
        // The blank after the first comma matters: a reader that split the text into a list and
        // joined it again could lose it.
        QTest::newRow("comma") << "SYNC"
                               << "list"
                               << "a, b,c";
        QTest::newRow("semicolon and equals") << "LOGIN"
                                              << "user"
                                              << "a;b=c";
        // Blanks at either end of an unquoted INI value are trimmed, so this value survives only
        // if it is written in quotes.
        QTest::newRow("outer blanks") << "LOGIN"
                                      << "user"
                                      << "  padded  ";
        QTest::newRow("quotes and backslash") << "X"
                                              << "k"
                                              << "say \"hi\" C:\\dir";
        // Written raw, the line breaks would end the entry, and the rest would be read as a key
        // NEW and a section FAKE. They must be stored as escapes.
        QTest::newRow("line breaks") << "X"
                                     << "k"
                                     << "one\nNEW=line\r\n[FAKE]";
        // A \x escape in this format takes in the hex digits that follow it. Character 1 written
        // as \x1 in front of a plain "af" would read as the single escape \x1af, so the digits
        // after a control character need escaping too.
        QTest::newRow("controls before digits") << "X"
                                                << "k" << QString(QChar(0)) + "12" + QChar(1) + "af";
        // QSettings uses a leading @ to mark values that are not plain strings. Without the escape
        // for it, this text would read back as an invalid variant instead of as itself.
        QTest::newRow("at sign") << "X"
                                 << "k"
                                 << "@Invalid()";
        // The last character takes four bytes in UTF-8 and two units in a QString, so handling one
        // unit at a time would break it.
        QTest::newRow("non-ASCII") << "X"
                                   << "k" << QString::fromUtf8("Zürich 日本 \xF0\x9F\x9A\xB2");
        // The brackets could end a section header early, the percent sign is itself the escape
        // character of names, and the slash puts "sub" into the key part under the section "Dev
        // ]1[".
        QTest::newRow("odd group and key") << "Dev ]1[/sub"
                                           << "k%ey é"
                                           << "v";
        QTest::newRow("device date") << "3F2504E0-4F89-11D3-9A0C-0305E82C3301"
                                     << "backuptime"
                                     << "2014/03/03";
        QTest::newRow("release address") << "3F2504E0-4F89-11D3-9A0C-0305E82C3301"
                                         << "releaseurl"
                                         << "https://h.example/notes?id=3&lang=de#top";
        QTest::newRow("scrambled") << "LOGIN"
                                   << "password"
                                   << VurAgentCtrlMgr::scrambleText(QString::fromUtf8("p;a=s,s\"w\\ö rd"));
        // QSettings keeps keys without a group under [General], so a group really called General
        // needs a different header, or its name would be lost on reading.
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
                // QSettings writes to disk at the latest in its destructor, so this scope has to
                // close before IniSettings opens the file.
                QSettings qt(IniSettings::userFile(), QSettings::IniFormat);
                // An entry of its own for the later change. No row uses this key, so the value
                // under test is never overwritten by it.
                qt.setValue(QStringLiteral("SYNC/KeptHistory"), QStringLiteral("true"));
                qt.setValue(full, value);
            }
            IniSettings s;
            QCOMPARE(s.getString(group, key), value);
            // A change elsewhere keeps the line as it was.
            const QByteArray before = env.readDataFile(QStringLiteral("settings.ini"));
            s.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
            // The bytes are read next, so the change must have reached the disk by the time sync
            // returns.
            QVERIFY(s.sync());
            const QByteArray after = env.readDataFile(QStringLiteral("settings.ini"));
            // Comparing the whole file shows that order, quoting and line ends stay as QSettings
            // wrote them, apart from the one word replaced.
            QCOMPARE(after, QByteArray(before).replace("KeptHistory=true", "KeptHistory=false"));
        }
        {
            // The opposite direction starts from a new environment, so nothing QSettings wrote
            // above can make it pass.
            TestEnv env;
            {
                IniSettings s;
                s.setValue(group, key, value);
            }
            QSettings qt(IniSettings::userFile(), QSettings::IniFormat);
            QCOMPARE(qt.value(full).toString(), value);
            // The row's group must be the only one. A value or name that escaped from its line,
            // such as the text [FAKE], would show up here as a second group.
            QCOMPARE(qt.childGroups().size(), 1);
        }
    }

    // The file on disk is read again when something else changed it.
    void fileChangedBehindTheProcess()
    {
        TestEnv env;
        IniSettings a;
        // This first read makes the object look at the file before AutoSync exists, so an answer
        // kept from now would be wrong after the next write.
        QCOMPARE(a.getString(QStringLiteral("SYNC"), QStringLiteral("AutoSync")), QString());
        env.writeDataFile(QStringLiteral("settings.ini"), "[SYNC]\nAutoSync=true\n");
        QCOMPARE(a.getString(QStringLiteral("SYNC"), QStringLiteral("AutoSync")), QStringLiteral("true"));
        a.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("true"));
        // Replaces the whole file, without KeptHistory, after the object has set that key. The
        // sync must merge: KeptHistory comes from the object, while AutoSync and LOGIN come from
        // the new file, because the object never set them.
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
            // Read through a second object while the first is alive: the neighbouring entry must
            // survive the removal.
            QCOMPARE(IniSettings().getString(QStringLiteral("LOGIN"), QStringLiteral("len")),
                     QStringLiteral("3"));
        }
        QSettings qt(IniSettings::userFile(), QSettings::IniFormat);
        // The expected order is alphabetical, not that of the file, where user comes first.
        QCOMPARE(qt.allKeys(), (QStringList{QStringLiteral("LOGIN/len"), QStringLiteral("LOGIN/user")}));
        QCOMPARE(qt.value(QStringLiteral("LOGIN/user")).toString(), QStringLiteral("x"));
    }

    // A line cut short (an open quote, a last backslash) takes no later write
    // with it: the file written back reads, through the toolkit too, as the
    // entries the process holds.
    void damagedLineKeepsLaterWrites_data()
    {
        // The table does not give the expected value of the damaged entry; the test asks QSettings
        // for it before anything is written.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::newRow("open quote") << QByteArray("[LOGIN]\nuser=a@b.example\npassword=\"ab,cd")
                                    << "LOGIN/password";
        QTest::newRow("open quote, line break")
            << QByteArray("[URL]\nWebApi=\"http://h/a,b\n") << "URL/WebApi";
        QTest::newRow("last backslash") << QByteArray("[URL]\nWebApi=http://h/x\\") << "URL/WebApi";
        // A backslash in front of a line break continues the line, so whatever is written after it
        // could be swallowed by this value.
        QTest::newRow("last backslash, line break")
            << QByteArray("[URL]\nWebApi=http://h/x\\\n") << "URL/WebApi";
    }
    void damagedLineKeepsLaterWrites()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        TestEnv env;
        env.writeDataFile(QStringLiteral("settings.ini"), content);
        // Taken before the first write, while the damage is still in the file. The check for a
        // non-empty result keeps the later comparisons from passing on two empty strings.
        const QString value = QSettings(IniSettings::userFile(), QSettings::IniFormat).value(key).toString();
        QVERIFY(!value.isEmpty());
        const QString group = key.section(QLatin1Char('/'), 0, 0);
        const QString name = key.section(QLatin1Char('/'), 1);
        // The first round writes to the damaged file, the second to the file the first one wrote
        // back, so the repair has to hold on a further write too.
        for (const QString &lang : {QStringLiteral("de"), QStringLiteral("zh-cn")}) {
            IniSettings s;
            s.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), lang);
            s.setValue(QStringLiteral("0123-UUID"), QStringLiteral("backuptime"),
                       QStringLiteral("2024/01/02"));
            // Adds a key to the damaged entry's own group, where an unfinished line would most
            // easily take in the new one.
            s.setValue(group, QStringLiteral("added"), lang);
            QVERIFY(s.sync());
            QSettings qt(IniSettings::userFile(), QSettings::IniFormat);
            QCOMPARE(qt.value(QStringLiteral("SETTING/Lang")).toString(), lang);
            QCOMPARE(qt.value(QStringLiteral("0123-UUID/backuptime")).toString(),
                     QStringLiteral("2024/01/02"));
            QCOMPARE(qt.value(key).toString(), value);
            QCOMPARE(s.getString(group, name), value);
            QCOMPARE(qt.value(group + QStringLiteral("/added")).toString(), lang);
        }
    }

    // Values read as the toolkit reads the same bytes.
    void readsAsTheToolkitReads_data()
    {
        QTest::addColumn<QByteArray>("line");
        // The blank after \xBF also ends the C++ escape. Without it the letter b, being a hex
        // digit, would become part of the escape.
        QTest::newRow("mark after an escape") << QByteArray("k=a\\\\\xEF\xBB\xBF b");
        QTest::newRow("mark after a quote") << QByteArray("k=\"a\"\xEF\xBB\xBF b");
        QTest::newRow("mark in quotes") << QByteArray("k=\"\xEF\xBB\xBF a\"");
        QTest::newRow("mark after a comma") << QByteArray("k=a,\xEF\xBB\xBF b");
        QTest::newRow("mark first") << QByteArray("k=\xEF\xBB\xBF a");
        QTest::newRow("escapes") << QByteArray("k=\\x41\\t\\\"\\;x");
        QTest::newRow("comment") << QByteArray("k=a ; b");
    }
    void readsAsTheToolkitReads()
    {
        QFETCH(QByteArray, line);
        TestEnv env;
        env.writeDataFile(QStringLiteral("settings.ini"), "[X]\n" + line + "\n");
        const QVariant expected =
            QSettings(IniSettings::userFile(), QSettings::IniFormat).value(QStringLiteral("X/k"));
        // QSettings returns an unquoted value with commas as a list, while getString gives one
        // string, so the items are joined with commas before comparing.
        const QString text = expected.typeId() == QMetaType::QStringList
                                 ? expected.toStringList().join(QLatin1Char(','))
                                 : expected.toString();
        QCOMPARE(IniSettings().getString(QStringLiteral("X"), QStringLiteral("k")), text);
    }

    // What a write cut short by a killed process left beside settings.ini
    // goes at the next start; other files stay.
    void leftoversRemovedAtStart()
    {
        TestEnv env;
        env.writeDataFile(QStringLiteral("settings.ini"), "[SETTING]\nLang=de\n");
        // Two leftovers follow, a file and a folder, both with six letters or digits after the
        // dot. The files that must stay have three and eight; a1B2c3d4 even begins like a
        // leftover, so matching by prefix would delete too much.
        env.writeDataFile(QStringLiteral("settings.ini.a1B2c3"), "[SETTING]\nLa");
        env.writeDataFile(QStringLiteral("settings.ini.Zz9Yy8/settings.ini"), "x");
        env.writeDataFile(QStringLiteral("settings.ini.bak"), "mine");
        env.writeDataFile(QStringLiteral("settings.ini.a1B2c3d4"), "mine");
        IniSettings::removeLeftovers();
        // Folders are listed along with files, so a leftover folder that was not removed would
        // make the comparison fail.
        QStringList names = QDir(env.dataFolder())
                                .entryList({QStringLiteral("settings.ini*")},
                                           QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(names, (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.a1B2c3d4"),
                                     QStringLiteral("settings.ini.bak")}));
    }

    // A value set for a key leaves the keys below it, as the file keeps them.
    void valueAboveKeepsKeysBelow()
    {
        TestEnv env;
        // A backslash in an INI key stands for a slash, so this entry is Dev/x/y. Setting Dev/x
        // then makes x a value and a parent at the same time.
        env.writeDataFile(QStringLiteral("settings.ini"), "[Dev]\nx\\y=2\n");
        IniSettings s;
        s.setValue(QStringLiteral("Dev"), QStringLiteral("x"), QStringLiteral("1"));
        QCOMPARE(s.getString(QStringLiteral("Dev/x"), QStringLiteral("y")), QStringLiteral("2"));
        QVERIFY(s.sync());
        // New objects read both entries again, so they must stand side by side in the file and not
        // just in the object that set them.
        QCOMPARE(IniSettings().getString(QStringLiteral("Dev/x"), QStringLiteral("y")), QStringLiteral("2"));
        QCOMPARE(IniSettings().getString(QStringLiteral("Dev"), QStringLiteral("x")), QStringLiteral("1"));
    }

    void missingDefaults()
    {
        TestEnv env(false);
        // Failure is reported through the return value, and a default read then gives an empty
        // string instead of an error.
        QVERIFY(!IniSettings::createUserFileFromDefaults());
        QCOMPARE(IniSettings().getDefString(QStringLiteral("URL"), QStringLiteral("WebApi")), QString());
    }
};

// No window is needed, so a core application is enough. The moc include below is required because
// a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
