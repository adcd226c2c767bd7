// A new backup pair put in place by a commit that is cut short (the agent
// killed between two renames, or the renames failing): the next start
// finishes or rolls back the commit, so the pair on disk is of one backup
// and matches its recorded date. The commit runs in a child process with a
// rename fault library preloaded; the start is a new controller.

#include "backup/backuparchives.h"
#include "backup/backuprestoreworker.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "testenv.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

const QString kUuid = QStringLiteral("ZB00112233445566");

QString sysArchive()
{
    return WorkFiles::backupFolder() + QLatin1Char('/') + kUuid + QStringLiteral("-sys.7z");
}

QString dataArchive()
{
    return WorkFiles::backupFolder() + QLatin1Char('/') + kUuid + QStringLiteral("-data.7z");
}

QString backupDate()
{
    return IniSettings().getString(kUuid, QStringLiteral("backuptime"));
}

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The child: commits the pair as the backup dialog does, then ends.
int commitInChild(const QString &programFolder)
{
    Folders::reset();
    Folders::setProgramFolderOverride(programFolder);
    Folders::init();
    const bool done = BackupArchives::commit(sysArchive(), dataArchive(), [] {
        IniSettings().setValue(kUuid, QStringLiteral("backuptime"),
                               QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    });
    return done ? 0 : 1;
}

} // namespace

class TstCommitRenameFault : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        write(sysArchive(), "OLD-SYS");
        write(dataArchive(), "OLD-DATA");
        write(BackupRestoreWorker::tempArchivePath(sysArchive()), "NEW-SYS");
        write(BackupRestoreWorker::tempArchivePath(dataArchive()), "NEW-DATA");
        IniSettings().setValue(kUuid, QStringLiteral("backuptime"), QStringLiteral("2020/01/01"));
    }
    void cleanup() { m_env.reset(); }

    void interruptedCommitSettledAtStart_data()
    {
        QTest::addColumn<QString>("fault");   // N:MODE, the renames counted in the backup folder
        QTest::addColumn<bool>("inSettings"); // counted in the settings file instead
        QTest::addColumn<bool>("newPair");
        QTest::newRow("killed before the system archive is in place") << "2:kill" << false << false;
        QTest::newRow("killed before the data archive is in place") << "3:kill" << false << false;
        QTest::newRow("killed before the date is recorded") << "1:kill" << true << true;
        QTest::newRow("data rename and the put-back fail") << "3:fail" << false << false;
    }
    void interruptedCommitSettledAtStart()
    {
        QFETCH(QString, fault);
        QFETCH(bool, inSettings);
        QFETCH(bool, newPair);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZARTO_RENAMEFAULT_LIB));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
        environment.insert(QStringLiteral("ZARTO_RENAME_FAULT"),
                           fault + QLatin1Char(':') +
                               (inSettings ? QStringLiteral("settings.ini") : WorkFiles::backupFolder()));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--commit"), m_env->programFolder()});
        QVERIFY(child.waitForFinished(30000));
        if (fault.endsWith(QLatin1String("kill")))
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        else
            QCOMPARE(child.exitCode(), 1);

        // The next start.
        {
            VurAgentCtrlMgr ctrl;
        }
        QCOMPARE(read(sysArchive()), newPair ? QByteArray("NEW-SYS") : QByteArray("OLD-SYS"));
        QCOMPARE(read(dataArchive()), newPair ? QByteArray("NEW-DATA") : QByteArray("OLD-DATA"));
        QCOMPARE(backupDate(), newPair ? QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))
                                       : QStringLiteral("2020/01/01"));
        QCOMPARE(QDir(WorkFiles::backupFolder()).entryList(QDir::Files),
                 (QStringList{kUuid + "-data.7z", kUuid + "-sys.7z"}));
    }

    // A commit that runs through leaves the new pair and today's date.
    void commitPutsPairInPlace()
    {
        QVERIFY(BackupArchives::commit(sysArchive(), dataArchive(), [] {
            IniSettings().setValue(kUuid, QStringLiteral("backuptime"), QStringLiteral("2030/01/01"));
        }));
        QCOMPARE(read(sysArchive()), QByteArray("NEW-SYS"));
        QCOMPARE(read(dataArchive()), QByteArray("NEW-DATA"));
        QCOMPARE(backupDate(), QStringLiteral("2030/01/01"));
        QCOMPARE(QDir(WorkFiles::backupFolder()).entryList(QDir::Files),
                 (QStringList{kUuid + "-data.7z", kUuid + "-sys.7z"}));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--commit") == 0) {
        QCoreApplication app(argc, argv);
        return commitInChild(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TstCommitRenameFault test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commitrenamefault.moc"
