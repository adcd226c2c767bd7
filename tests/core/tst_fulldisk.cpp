/*
 * Runs the program's file writers against a disk whose writes, reads or syncs are made to fail,
 * and checks what is left in the files afterwards. A FullDisk object sets up the fault for a path;
 * a test that needs the disk to work again keeps the object in a block and compares the files
 * after the block. FileWrite::writeWhole() is tested directly, then IniSettings, ScriptLines,
 * WorkScript and Autostart. Where refused() is checked, it shows that the fault was really met, so
 * a failure reported for another reason does not pass.
 */
#include "core/filewrite.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "maps/workscript.h"
#include "platform/autostart.h"
#include "update/scriptlines.h"

#include "fulldisk.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

namespace {
// A file that cannot be opened gives "<missing>" and not an empty array, so a comparison with
// empty content fails when the file is gone.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// lstat() looks at the path itself, so a link would give its own mode and not that of its target.
int mode(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The names in a folder, to see that no temporary file is left behind.
QStringList names(const QString &folder)
{
    // Hidden brings in names that start with a dot, and System brings in dangling links, which Qt
    // otherwise leaves out of the list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
} // namespace

// Whole-file writes on a disk that runs out of room, and the writers built on them.
class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this first and skips the tests when it fails. Without the library no fault would
    // be produced.
    void initTestCase() { QVERIFY2(FullDisk::loaded(), "the full-disk library is not loaded"); }

    // Writes the same path three times: new, then larger, then empty. The new file must have 0666
    // & ~0077, which is 0600. The mode is then set to 0640, a value the umask would not give, so
    // finding it after the second write shows that it was carried over from the old file.
    void writeWholeReplacesTheFile()
    {
        TestEnv env;
        const QString folder = env.root() + QStringLiteral("/w");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/a.txt");

        QString error;
        QVERIFY(FileWrite::writeWhole(path, "first", &error));
        QCOMPARE(readFile(path), QByteArray("first"));
        // A new file takes the process's umask (the agent's is 077).
        QCOMPARE(mode(path), 0666 & ~0077);

        // An existing file keeps its access rights.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(FileWrite::writeWhole(path, QByteArray(100000, 'x'), &error));
        QCOMPARE(readFile(path), QByteArray(100000, 'x'));
        QCOMPARE(mode(path), 0640);
        // Empty content is a valid write: the file stays and has no bytes.
        QVERIFY(FileWrite::writeWhole(path, QByteArray(), &error));
        QCOMPARE(readFile(path), QByteArray());
        // After three successful writes the folder must hold the target alone.
        QCOMPARE(names(folder), QStringList{QStringLiteral("a.txt")});
    }

    // Each row names a target that writeWhole() has to turn down. The last one has no parent
    // folder, which must not be created for it.
    void writeWholeRefuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("folder") << "folder";
        QTest::newRow("missing folder") << "nofolder";
    }
    // A refusal has to leave no trace: an error text is set, the linked file keeps its content and
    // the folder lists the same names as before.
    void writeWholeRefuses()
    {
        QFETCH(QString, kind);
        TestEnv env;
        const QString folder = env.root() + QStringLiteral("/w");
        QVERIFY(QDir().mkpath(folder));
        const QString elsewhere = env.root() + QStringLiteral("/elsewhere.txt");
        QFile out(elsewhere);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("kept");
        out.close();
        QString target = folder + QStringLiteral("/t");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, target));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(env.root() + QStringLiteral("/none"), target));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(target));
        else
            target = folder + QStringLiteral("/no/t");
        // Taken after the target is set up, so the link or folder "t" is part of the expected
        // list.
        const QStringList before = names(folder);

        QString error;
        QVERIFY(!FileWrite::writeWhole(target, "new", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(elsewhere), QByteArray("kept"));
        QCOMPARE(names(folder), before);
        // For the dangling link, writing through it would create this file.
        QVERIFY(!QFileInfo::exists(env.root() + QStringLiteral("/none")));
    }

    // Whatever the disk pretends, a write that did not land is a failure and
    // the previous file stays as it was.
    void writeWholeOnFullDisk_data()
    {
        // The mode travels as an int, which QtTest can store without registering the enum, and is
        // cast back where FullDisk is built.
        QTest::addColumn<int>("diskMode");
        QTest::addColumn<qint64>("room");
        QTest::newRow("writes refused") << int(FullDisk::WritesFail) << qint64(0);
        // 4096 of the 10000 bytes fit, so the write starts well and fails part-way.
        QTest::newRow("room for part of it") << int(FullDisk::WritesFail) << qint64(4096);
        QTest::newRow("writes lost, fsync fails") << int(FullDisk::WritesLostFlushFails) << qint64(0);
        // Neither the write nor the sync reports an error here, so the writer has to find out from
        // the file itself that the data is not there.
        QTest::newRow("writes lost, fsync succeeds") << int(FullDisk::WritesLost) << qint64(0);
    }
    void writeWholeOnFullDisk()
    {
        QFETCH(int, diskMode);
        QFETCH(qint64, room);
        TestEnv env;
        const QString folder = env.root() + QStringLiteral("/w");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/a.txt");
        // The previous content is written while the disk still works. It is what must be found
        // again after the failed write.
        QVERIFY(FileWrite::writeWhole(path, "previous content"));

        QString error;
        {
            FullDisk full(folder, FullDisk::Mode(diskMode), room);
            QVERIFY(!FileWrite::writeWhole(path, QByteArray(10000, 'n'), &error));
            QVERIFY(full.refused() > 0);
        }
        QVERIFY(!error.isEmpty());
        // Read after the block, with the fault gone, so the comparison shows what is really in the
        // file.
        QCOMPARE(readFile(path), QByteArray("previous content"));
        QCOMPARE(names(folder), QStringList{QStringLiteral("a.txt")});
    }

    // A write that the disk cannot sync does not count: a failed sync of the
    // file keeps the previous one, a failed sync of the folder is reported.
    void writeWholeChecksSync_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    // The two rows differ in how far the write gets. When the file's sync fails, the old content
    // stays. When the folder's sync fails, the new content is already in place although
    // writeWhole() returns false, so false does not always mean that the file is unchanged.
    void writeWholeChecksSync()
    {
        QFETCH(bool, folder);
        TestEnv env;
        const QString dir = env.root() + QStringLiteral("/w");
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/a.txt");
        QVERIFY(FileWrite::writeWhole(path, "previous content"));
        QString error;
        {
            FullDisk failing(folder ? dir : path, FullDisk::SyncFails);
            // A fault set on a folder also reaches the files in it. Limited to the folder itself,
            // it lets the file's own sync pass and the folder's sync fail.
            if (folder)
                failing.onlyThisFile();
            QVERIFY(!FileWrite::writeWhole(path, "new", &error));
            QVERIFY(failing.refused() > 0);
        }
        // The start of the error text tells which step failed, so a row cannot pass because of the
        // other row's failure.
        QVERIFY2(error.startsWith(folder ? "sync folder" : "write"), qPrintable(error));
        QCOMPARE(readFile(path), folder ? QByteArray("new") : QByteArray("previous content"));
        QCOMPARE(names(dir), QStringList{QStringLiteral("a.txt")});
    }

    // A settings write on a full disk keeps the previous settings.ini, says
    // so in the log, and goes to disk with the next write once there is room.
    void settingsSurviveFullDisk()
    {
        TestEnv env;
        QVERIFY(IniSettings::createUserFileFromDefaults());
        {
            IniSettings settings;
            settings.setValue(QStringLiteral("0123-UUID"), QStringLiteral("backuptime"),
                              QStringLiteral("2024/01/02"));
        }
        const QByteArray before = readFile(IniSettings::userFile());
        QVERIFY(before.contains("WebApi"));
        QVERIFY(before.contains("backuptime=2024/01/02"));

        {
            // A few hundred bytes of room, as a nearly full disk has.
            FullDisk full(env.dataFolder(), FullDisk::WritesFail, 256);
            // The log lies in the same folder. Spared from the fault, it can take the message that
            // is looked for below.
            full.spare(Logger::instance().filePath());
            IniSettings settings;
            // A value the shipped file does not hold.
            settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
            // sync() has to report the failure, yet the change must not be thrown away: the lookup
            // below uses a new IniSettings object and still finds it.
            QVERIFY(!settings.sync());
            QVERIFY(full.refused() > 0);
            // The process goes on with the value it set.
            QCOMPARE(IniSettings().getString(QStringLiteral("SYNC"), QStringLiteral("KeptHistory")),
                     QStringLiteral("false"));
        }
        // Byte for byte the same file, so the 256 bytes of room did not leave a cut settings.ini
        // behind.
        QCOMPARE(readFile(IniSettings::userFile()), before);
        QCOMPARE(names(env.dataFolder()).filter(QStringLiteral("settings.ini")),
                 QStringList{QStringLiteral("settings.ini")});
        QVERIFY(
            readFile(Logger::instance().filePath()).contains("[IniSettings][sync] settings.ini not written"));

        // Room again: the pending change goes with the next write.
        {
            IniSettings settings;
            settings.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), QStringLiteral("de"));
            QVERIFY(settings.sync());
        }
        // QSettings reads the file on its own, so these checks see what is on disk and not what
        // IniSettings holds in memory.
        QSettings check(IniSettings::userFile(), QSettings::IniFormat);
        QCOMPARE(check.value(QStringLiteral("SYNC/KeptHistory")).toString(), QStringLiteral("false"));
        QCOMPARE(check.value(QStringLiteral("SETTING/Lang")).toString(), QStringLiteral("de"));
        // Set before the disk was full. It has to survive both the failed write and the later one.
        QCOMPARE(check.value(QStringLiteral("0123-UUID/backuptime")).toString(),
                 QStringLiteral("2024/01/02"));
        QVERIFY(!check.value(QStringLiteral("URL/WebApi")).toString().isEmpty());
    }

    // A settings.ini that cannot be read is not replaced by the changes
    // alone: they wait until the file reads again.
    void settingsUnreadableFileKept()
    {
        TestEnv env;
        // The URL entry is the part at risk: a file written from the changes alone would hold SYNC
        // and lose it.
        env.writeDataFile(QStringLiteral("settings.ini"), "[URL]\nWebApi=http://127.0.0.1/\n");
        const QByteArray before = readFile(IniSettings::userFile());
        {
            FullDisk broken(IniSettings::userFile(), FullDisk::ReadsFail);
            // Only settings.ini itself is hit, so the other files in the data folder can still be
            // read.
            broken.onlyThisFile();
            IniSettings settings;
            // The value is not looked at. The call makes sure that a read has been tried before
            // refused() is checked.
            settings.getString(QStringLiteral("URL"), QStringLiteral("WebApi"));
            QVERIFY(broken.refused() > 0);
            settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("true"));
            QVERIFY(!settings.sync());
        }
        QCOMPARE(readFile(IniSettings::userFile()), before);

        // A new object with no change of its own: its sync() has to write the change set through
        // the earlier one, so pending changes outlive the object. Both entries must then be in the
        // file.
        QVERIFY(IniSettings().sync());
        QSettings check(IniSettings::userFile(), QSettings::IniFormat);
        QCOMPARE(check.value(QStringLiteral("SYNC/KeptHistory")).toString(), QStringLiteral("true"));
        QCOMPARE(check.value(QStringLiteral("URL/WebApi")).toString(), QStringLiteral("http://127.0.0.1/"));
    }

    // A change that could not be saved is written at exit once there is
    // room, and reported when there still is none.
    void settingsPendingWrittenAtExit()
    {
        TestEnv env;
        QVERIFY(IniSettings::createUserFileFromDefaults());
        const QByteArray before = readFile(IniSettings::userFile());
        {
            FullDisk full(env.dataFolder(), FullDisk::WritesFail);
            full.spare(Logger::instance().filePath());
            IniSettings settings;
            settings.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), QStringLiteral("de"));
            QVERIFY(!settings.sync());
            // With the disk still full, syncPending() returns false and logs the line that is
            // looked for below. The change stays pending.
            QVERIFY(!IniSettings::syncPending());
        }
        QCOMPARE(readFile(IniSettings::userFile()), before);
        QVERIFY(readFile(Logger::instance().filePath()).contains("[IniSettings][syncPending] changes to"));
        // Room again: the same call now succeeds and the value reaches the file.
        QVERIFY(IniSettings::syncPending());
        QSettings check(IniSettings::userFile(), QSettings::IniFormat);
        QCOMPARE(check.value(QStringLiteral("SETTING/Lang")).toString(), QStringLiteral("de"));
        // With the change already written, a further call has nothing left to do and still returns
        // true.
        QVERIFY(IniSettings::syncPending());
    }

    // The first start on a full disk makes no empty settings.ini.
    void settingsCopyOnFullDisk()
    {
        TestEnv env;
        // The fault stays for the whole test, as nothing here needs a working disk. The room is
        // left at the default of the constructor.
        FullDisk full(env.dataFolder());
        full.spare(Logger::instance().filePath());
        QVERIFY(!IniSettings::createUserFileFromDefaults());
        // The file must not exist at all, as an empty one would look like a user file that had
        // already been made.
        QVERIFY(!QFileInfo::exists(IniSettings::userFile()));
    }

    // Two amounts of room for four writers make eight rows. The new line "APPLICATION;c;3" has 15
    // characters, so 8 bytes hold just the first part of it.
    void scriptWritersOnFullDisk_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<qint64>("room");
        // No room at all, and room for part of the new line.
        for (const qint64 room : {qint64(0), qint64(8)}) {
            // With no room the suffix is empty, so the row is named after the writer alone.
            const QByteArray suffix = room ? " with 8 bytes of room" : "";
            QTest::newRow(("ScriptLines::write" + suffix).constData()) << "scriptlines" << room;
            QTest::newRow(("ScriptLines::append" + suffix).constData()) << "append" << room;
            QTest::newRow(("WorkScript::writeLines" + suffix).constData()) << "workscript" << room;
            QTest::newRow(("Autostart::enable" + suffix).constData()) << "autostart" << room;
        }
    }
    // The path is filled while the disk works, then the chosen writer runs with the fault on the
    // path's folder. The writer must return false and leave the old bytes.
    void scriptWritersOnFullDisk()
    {
        QFETCH(QString, writer);
        QFETCH(qint64, room);
        TestEnv env;
        const bool autostart = writer == QLatin1String("autostart");
        const QString path =
            autostart ? Autostart::filePath() : Folders::tempFolder() + QStringLiteral("/Update.script");
        // The folder differs between the autostart file and the script, so it is made from the
        // path and not taken from TestEnv.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (autostart)
            QVERIFY(Autostart::enable(QStringLiteral("/opt/old/ZartoAgent")));
        else
            QVERIFY(ScriptLines::write(path, {QStringLiteral("IMAGE;a;1"), QStringLiteral("MAP;b;2")}));
        const QByteArray before = readFile(path);
        // Shows that the first write worked. Without this, "<missing>" before and after would
        // compare equal. The script's lines end in CR LF.
        QVERIFY(before.contains(autostart ? "/opt/old/ZartoAgent" : "IMAGE;a;1\r\nMAP;b;2\r\n"));

        const QStringList lines{QStringLiteral("APPLICATION;c;3")};
        // Starts as true, so a row whose writer does not report a failure cannot pass.
        bool written = true;
        {
            // The fault covers the folder and not just the file, so a new file made beside the old
            // one would meet it too.
            FullDisk full(QFileInfo(path).absolutePath(), FullDisk::WritesFail, room);
            if (writer == QLatin1String("scriptlines"))
                written = ScriptLines::write(path, lines);
            else if (writer == QLatin1String("append"))
                written = ScriptLines::append(path, lines);
            else if (autostart)
                written = Autostart::enable(QStringLiteral("/opt/new/ZartoAgent"));
            else
                written = WorkScript::writeLines(path, lines);
            QVERIFY(full.refused() > 0);
        }
        QVERIFY(!written);
        // For append this also rules out a half-written line after the old ones, which the rows
        // with 8 bytes of room would bring out.
        QCOMPARE(readFile(path), before);
    }
};

ZARTO_FULLDISK_TEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
