// The kept-file list of a ZartoMkB and its staging copy.

#include "core/workfiles.h"
#include "backup/prockeepfilexml.h"
#include "mkbvolumes.h"
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

// Checks how ProcKeepFileXml reads a list of kept files and folders and copies what it names from
// the system volume into a staging folder. Before each test, init() builds device volumes with
// files, links and a staging folder that already holds old.txt. The staging rows go through
// stage(), which writes the list to the device, reads it back and stages it; staged() then turns
// the folder into a sorted list for comparison. The other tests call the reader or deleteFolder()
// directly.
class TstProcKeepFileXml : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<MkBVolumes> m_device;
    // Kept without a trailing slash: staged() adds one to its length to skip the separator.
    QString m_staging;

    // Every file below the staging folder with its content, "path=content".
    QStringList staged() const
    {
        QStringList files;
        // Hidden has to be asked for, or the .hidden file planted by staging() could survive
        // unseen. Linked folders are not entered, but a link to a file would be listed with the
        // content of its target.
        QDirIterator it(m_staging, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            // Cuts the staging folder and its slash off the path, so a staged user.cfg reads
            // "HDD/APP/user.cfg=u".
            files << path.mid(m_staging.size() + 1) + QLatin1Char('=') + QString::fromUtf8(file.readAll());
        }
        // The iterator promises no order, so the expected lists in staging_data() have to be
        // written in sorted order too.
        files.sort();
        return files;
    }

    // The result of open() is dropped, so a list that can't be parsed still reaches
    // stageKeptFiles(), and only that call's result is returned.
    bool stage(const QByteArray &keepfile)
    {
        m_device->writeSystemFile(WorkFiles::kKeepFile, keepfile);
        ProcKeepFileXml reader;
        reader.open(m_device->systemRoot() + WorkFiles::kKeepFile);
        return reader.stageKeptFiles(m_device->systemRoot(), m_staging);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_device = std::make_unique<MkBVolumes>(m_env->root() + QStringLiteral("/dev"));
        m_device->build();
        m_device->writeSystemFile(QStringLiteral("HDD/APP/user.cfg"), "u");
        m_device->writeSystemFile(QStringLiteral("HDD/APP/sub/a.cfg"), "a");
        m_device->writeSystemFile(QStringLiteral("HDD/APP/sub/deep/b.cfg"), "b");
        m_device->writeSystemFile(QStringLiteral("Kelpa/Settings/p.set"), "p");
        // Present on the data volume, so the row that names it stages nothing because of the
        // volume, not because the file is missing.
        m_device->writeDataFile(QStringLiteral("Kelpa/Tracks/r.fit"), "r");
        // Lies at the root of the system volume, where HDD\APP\..\..\secret.txt leads. An entry
        // with ".." is expected to be skipped even when it ends on the volume.
        m_device->writeSystemFile(QStringLiteral("secret.txt"), "outside");
        // Links on the system volume to a folder outside it.
        const QString outside = m_env->root() + QStringLiteral("/outside");
        QDir().mkpath(outside + QStringLiteral("/sub"));
        QFile secret(outside + QStringLiteral("/sub/secret.txt"));
        secret.open(QIODevice::WriteOnly);
        secret.write("outside");
        secret.close();
        // The root is joined to relative paths without a separator, so it has to end in one.
        const QString system = m_device->systemRoot();
        QFile::link(outside + QStringLiteral("/sub/secret.txt"), system + QStringLiteral("HDD/APP/link.cfg"));
        QFile::link(outside + QStringLiteral("/sub"), system + QStringLiteral("HDD/APP/linkdir"));
        QFile::link(outside, system + QStringLiteral("HDD/LINKED"));
        // Sits inside a folder that several rows keep whole. Their expected lists name only a.cfg
        // and b.cfg, so links met while copying a folder must be left out as well.
        QFile::link(outside + QStringLiteral("/sub/secret.txt"),
                    system + QStringLiteral("HDD/APP/sub/inner.cfg"));
        m_staging = m_env->root() + QStringLiteral("/data/ZartoAgent/backup/temp");
        QDir().mkpath(m_staging);
        // A leftover of an earlier run: staging has to remove it, while a reader without a list
        // has to leave it.
        QFile old(m_staging + QStringLiteral("/old.txt"));
        old.open(QIODevice::WriteOnly);
    }

    void cleanup()
    {
        // The volumes lie below the environment's root, so they are released before it.
        m_device.reset();
        m_env.reset();
    }

    void readsFilesAndFoldersInOrder()
    {
        // Files and folders are mixed here to show that each list keeps document order by itself:
        // A, C and B, D. The XML comment, the unknown element and the loose text add nothing.
        m_device->writeSystemFile(
            WorkFiles::kKeepFile,
            "<kept><folder>Vur_system\\B</folder><!-- c --><file>Vur_system\\A</file>"
            "<other>x</other>text<file>Vur_data\\C</file><folder>Vur_system\\D</folder></kept>");
        ProcKeepFileXml reader;
        QVERIFY(reader.open(m_device->systemRoot() + WorkFiles::kKeepFile));
        QCOMPARE(reader.m_FileList, (QStringList{"Vur_system\\A", "Vur_data\\C"}));
        QCOMPARE(reader.m_FolderList, (QStringList{"Vur_system\\B", "Vur_system\\D"}));
        // The document ends inside its first file element. A reader that filled its lists while
        // parsing would now hold fewer than the two files read before.
        m_device->writeSystemFile(WorkFiles::kKeepFile, "<kept><file>broken");
        QVERIFY(!reader.open(m_device->systemRoot() + WorkFiles::kKeepFile));
        QCOMPARE(reader.m_FileList.size(), 2); // left as they were
        QVERIFY(!reader.open(m_env->root() + QStringLiteral("/none.xml")));
    }

    void staging_data()
    {
        QTest::addColumn<QByteArray>("keepfile");
        QTest::addColumn<QStringList>("expected");
        // Well-formed, but the root is not "kept", so the file it names is not taken.
        QTest::newRow("other root element")
            << QByteArray("<list><file>Vur_system\\HDD\\APP\\user.cfg</file></list>") << QStringList{};
        QTest::newRow("unreadable list") << QByteArray("<kept><file>") << QStringList{};
        // Backslashes, slashes and doubled slashes all separate: Vur_system//HDD/APP//sub/a.cfg
        // ends up as HDD/APP/sub/a.cfg.
        QTest::newRow("file with either separator")
            << QByteArray("<kept><file>Vur_system\\HDD\\APP\\user.cfg</file>"
                          "<file>Vur_system//HDD/APP//sub/a.cfg</file></kept>")
            << QStringList{"HDD/APP/sub/a.cfg=a", "HDD/APP/user.cfg=u"};
        QTest::newRow("folder with subfolders")
            << QByteArray("<kept><folder>Vur_system\\HDD\\APP\\sub</folder></kept>")
            << QStringList{"HDD/APP/sub/a.cfg=a", "HDD/APP/sub/deep/b.cfg=b"};
        // a.cfg is named three times, twice through its folder and once by itself. A copy that is
        // already there must not make staging fail.
        QTest::newRow("folder over an earlier file, folder twice")
            << QByteArray("<kept><folder>Vur_system\\HDD\\APP\\sub</"
                          "folder><file>Vur_system\\HDD\\APP\\sub\\a.cfg</file>"
                          "<folder>Vur_system\\HDD\\APP\\sub</folder></kept>")
            << QStringList{"HDD/APP/sub/a.cfg=a", "HDD/APP/sub/deep/b.cfg=b"};
        // The file is found although it is stored as HDD/APP/user.cfg, and the staged path takes
        // the spelling of the list.
        QTest::newRow("names in another case")
            << QByteArray("<kept><file>Vur_system\\hdd\\app\\USER.CFG</file></kept>")
            << QStringList{"hdd/app/USER.CFG=u"};
        QTest::newRow("no link followed: a kept file, a kept folder, a folder on the way")
            << QByteArray("<kept><file>Vur_system\\HDD\\APP\\link.cfg</file>"
                          "<folder>Vur_system\\HDD\\APP\\linkdir</folder>"
                          "<file>Vur_system\\HDD\\LINKED\\sub\\secret.txt</file>"
                          "<folder>Vur_system\\HDD\\LINKED\\sub</folder>"
                          "<folder>Vur_system\\HDD\\LINKED</folder></kept>")
            << QStringList{};
        // Vur_systemX shows that the placeholder has to match as a whole path part, not just as a
        // prefix.
        QTest::newRow("data volume, no placeholder, missing and escaping entries skipped")
            << QByteArray("<kept><file>Vur_data\\Kelpa\\Tracks\\r.fit</file><file>HDD\\APP\\user.cfg</file>"
                          "<file>Vur_system\\HDD\\none.cfg</file><folder>Vur_system\\nofolder</folder>"
                          "<file>Vur_system\\HDD\\..\\..\\..\\escape.txt</file>"
                          "<file>Vur_system\\HDD\\APP\\..\\..\\secret.txt</file>"
                          "<folder>Vur_system\\..</folder><file>Vur_systemX\\secret.txt</file></kept>")
            << QStringList{};
    }

    // The staging folder is emptied (hidden files too) and holds exactly the
    // kept files of the system volume, at their paths below its root.
    void staging()
    {
        QFETCH(QByteArray, keepfile);
        QFETCH(QStringList, expected);
        QFile hidden(m_staging + QStringLiteral("/.hidden"));
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        hidden.close();
        // Success is expected even when nothing is staged: skipped entries and an unreadable list
        // are not failures.
        QVERIFY(stage(keepfile));
        QVERIFY(QFileInfo(m_staging).isDir());
        QCOMPARE(staged(), expected);
        // From temp/HDD, three steps up lead to data/ZartoAgent, which is where the escaping entry
        // would have been written.
        QVERIFY(!QFileInfo::exists(m_env->root() + QStringLiteral("/data/ZartoAgent/escape.txt")));
    }

    void noKeepFileStagesNothing()
    {
        // open() is never called here. That differs from the "unreadable list" row, where staging
        // succeeds and empties the folder.
        ProcKeepFileXml reader;
        QVERIFY(!reader.stageKeptFiles(m_device->systemRoot(), m_staging));
        QCOMPARE(staged(), QStringList{"old.txt="}); // left as it was
    }

    void deleteFolder()
    {
        // An empty path is refused, while a folder that doesn't exist counts as deleted.
        QVERIFY(!ProcKeepFileXml::deleteFolder(QString()));
        QVERIFY(ProcKeepFileXml::deleteFolder(m_env->root() + QStringLiteral("/none")));
        const QString parent = m_env->root() + QStringLiteral("/p");
        QDir().mkpath(parent + QStringLiteral("/t/.s"));
        // The temporary QFile creates an empty hidden file and closes it at the end of the
        // statement, so deletion has to cope with hidden entries at two levels.
        QFile(parent + QStringLiteral("/t/.s/.f")).open(QIODevice::WriteOnly);
        QVERIFY(ProcKeepFileXml::deleteFolder(parent + QStringLiteral("/t")));
        QVERIFY(!QFileInfo::exists(parent + QStringLiteral("/t")));
        QVERIFY(QFileInfo(parent).isDir());
    }
};

QTEST_GUILESS_MAIN(TstProcKeepFileXml)
#include "tst_prockeepfilexml.moc"
