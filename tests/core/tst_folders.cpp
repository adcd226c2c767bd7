/*
 * Checks the permission bits, read back from disk, of the data folder and of the settings, log,
 * reply and download files the program puts there. Both tests set up a TestEnv, bring the folder
 * into a starting state and then call Folders::reset() and Folders::init(). One starts with no
 * data folder and goes on through settings, logging and a network transfer. The other starts with
 * a folder and files whose modes were opened with chmod.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "net/generalworker.h"
#include "net/netinterface.h"

#include "fakeservice.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The permission bits of a path, -1 when it does not exist.
int mode(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask drops the file type but keeps setuid, setgid and sticky, so one of those set by
    // mistake also fails a comparison with 0700.
    return int(info.st_mode & 07777);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}
} // namespace

// The data folder and what the program puts there are the user's alone.
class TestFolders : public QObject
{
    Q_OBJECT

private slots:
    void freshDataFolderAndFilesArePrivate()
    {
        TestEnv env;
        // TestEnv may already have made the folder. It has to be gone so that the 0700 checked
        // below comes from init() creating it.
        QDir(env.dataFolder()).removeRecursively();
        QDir(env.root() + QStringLiteral("/data")).removeRecursively();
        Folders::reset();
        Folders::init();
        QCOMPARE(Folders::dataFolder(), env.dataFolder());
        QCOMPARE(mode(env.dataFolder()), 0700);

        // settings.ini from the shipped defaults, which others may read.
        QFile::setPermissions(env.programFolder() + QStringLiteral("/defsettings.ini"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(IniSettings::createUserFileFromDefaults());
        QCOMPARE(mode(IniSettings::userFile()), 0600);
        {
            // The object is gone before the mode is read again, so a rewrite that leaves the file
            // with wider rights would show up.
            IniSettings settings;
            settings.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), QStringLiteral("de"));
        }
        QCOMPARE(mode(IniSettings::userFile()), 0600);

        Logger::instance().reinit();
        logMessage(1, "[TestFolders] a line");
        QCOMPARE(mode(Logger::instance().filePath()), 0600);

        // The work folder, a reply file and a download in it.
        QVERIFY(QDir().mkpath(Folders::tempFolder()));
        QCOMPARE(mode(Folders::tempFolder()), 0700);
        FakeService fake;
        fake.setSoapReply(QStringLiteral("login"), QStringLiteral("SESSION"));
        fake.addFile(QStringLiteral("/pkg"), QByteArray(3000, 'p'));
        const QString reply = WorkFiles::tempFile(WorkFiles::kGeneralReply);
        NetInterface net(this, reply, 60000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.sendRequest(fake.soapUrl(), GeneralWorker::buildEnvelope(QStringLiteral("login"), {}));
        QVERIFY(finished.wait(5000));
        QCOMPARE(mode(reply), 0600);
        // The folder "sub" does not exist yet. The download has to create it, and its mode is
        // checked at the end.
        const QString package = Folders::tempFolder() + QStringLiteral("/sub/pkg");
        // No wait follows this call: the package must be on disk when getFile() returns, or
        // mode(package) gives -1.
        net.getFile(fake.url(QStringLiteral("/pkg")), package, 3000);
        QCOMPARE(finished.last().first().toBool(), true);
        QCOMPARE(mode(package), 0600);
        QCOMPARE(mode(Folders::tempFolder() + QStringLiteral("/sub")), 0700);
    }

    // A data folder that an earlier start left readable by others is closed,
    // with everything in it.
    void openDataFolderIsClosed()
    {
        TestEnv env;
        const QString temp = env.dataFolder() + QStringLiteral("/temp");
        QVERIFY(QDir().mkpath(temp));
        writeFile(temp + QStringLiteral("/genwork.xml"), "session");
        writeFile(env.dataFolder() + QStringLiteral("/ZartoAgent.log"), "log");
        const QString script = temp + QStringLiteral("/run.sh");
        writeFile(script, "#!/bin/sh\n");
        ::chmod(QFile::encodeName(env.dataFolder()).constData(), 0755);
        ::chmod(QFile::encodeName(temp).constData(), 0755);
        ::chmod(QFile::encodeName(temp + QStringLiteral("/genwork.xml")).constData(), 0644);
        ::chmod(QFile::encodeName(env.dataFolder() + QStringLiteral("/ZartoAgent.log")).constData(), 0644);
        ::chmod(QFile::encodeName(script).constData(), 0755);
        // The modes are widened first and the folder state is reset after that, so this init()
        // meets the open files.
        Folders::reset();
        Folders::init();
        QCOMPARE(mode(env.dataFolder()), 0700);
        QCOMPARE(mode(temp), 0700);
        QCOMPARE(mode(temp + QStringLiteral("/genwork.xml")), 0600);
        QCOMPARE(mode(env.dataFolder() + QStringLiteral("/ZartoAgent.log")), 0600);
        // Group and other bits go, the owner's bits stay: 0755 becomes 0700, so the script can
        // still be run, while 0644 becomes 0600.
        QCOMPARE(mode(script), 0700);
    }
};

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
