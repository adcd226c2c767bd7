// The programs the agent starts: the archive tool ends with a killed agent,
// and every child starts with the umask the agent was given, not the private
// one of the data folder.

#include "backup/backuprestoreworker.h"
#include "core/folders.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "platform/childprocess.h"
#include "platform/shell.h"

#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The umask this test program runs with, so that the children's can be told
// apart from the agent's private 077 and from the usual 022.
constexpr mode_t kGivenUmask = 0002;

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// An executable shell script.
QString writeScript(const QString &path, const QByteArray &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("#!/bin/sh\n" + body);
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The process has ended (gone, or a zombie nobody collected yet).
bool ended(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return true;
    const QString stat = readText(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(QLatin1Char(')'));
    const QChar state = close > 0 && close + 2 < stat.size() ? stat.at(close + 2) : QChar();
    return state == QLatin1Char('Z') || state == QLatin1Char('X');
}

// Started with ZARTO_CHILD_HELPER=backup, this program is a small agent: the
// controller starts a backup, with the program folder (and its 7z) given.
int backupHelper(int argc, char **argv)
{
    QApplication app(argc, argv);
    Folders::setProgramFolderOverride(qEnvironmentVariable("ZARTO_HELPER_PROGRAM"));
    VurAgentCtrlMgr::getInstance()->backupDev(qEnvironmentVariable("ZARTO_HELPER_REQUEST"));
    return app.exec();
}
} // namespace

class TestChildProcesses : public QObject
{
    Q_OBJECT

private slots:
    // An agent killed during a backup takes its archive tool along.
    void killedAgentEndsArchiveTool()
    {
        TestEnv env;
        const QString marks = env.root() + QStringLiteral("/marks");
        // A 7z that notes its umask and process id, then stays as long as it is let.
        writeScript(env.programFolder() + QStringLiteral("/7z"),
                    QStringLiteral("umask > '%1/umask'\n"
                                   "echo $$ > '%1/pid.new' && mv '%1/pid.new' '%1/pid'\n"
                                   "exec sleep 60\n")
                        .arg(marks)
                        .toUtf8());
        QVERIFY(QDir().mkpath(marks));
        const QString source = env.root() + QStringLiteral("/device");
        QVERIFY(QDir().mkpath(source));
        const QString backup = WorkFiles::backupFolder();

        QProcess agent;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZARTO_CHILD_HELPER"), QStringLiteral("backup"));
        environment.insert(QStringLiteral("ZARTO_HELPER_PROGRAM"), env.programFolder());
        environment.insert(
            QStringLiteral("ZARTO_HELPER_REQUEST"),
            QStringLiteral("syssrc,%1/ZB1-sys.7z;sysdst,%2/*;datasrc,%1/ZB1-data.7z;datadst,%2/*")
                .arg(backup, source));
        agent.setProcessEnvironment(environment);
        agent.setChildProcessModifier([] { ::umask(kGivenUmask); });
        agent.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(agent.waitForStarted(10000));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(marks + QStringLiteral("/pid")); }, 30000));
        const qint64 tool = readText(marks + QStringLiteral("/pid")).toLongLong();
        QVERIFY(!ended(tool));
        QCOMPARE(readText(marks + QStringLiteral("/umask")), QStringLiteral("0002"));

        ::kill(pid_t(agent.processId()), SIGKILL);
        QVERIFY(agent.waitForFinished(10000));
        const bool toolEnded = QTest::qWaitFor([&] { return ended(tool); }, 5000);
        if (!toolEnded)
            ::kill(pid_t(tool), SIGKILL);
        QVERIFY2(toolEnded, "the archive tool outlived the agent");
    }

    // A backup cut short leaves "*_tmp.7z"; the next start removes them and
    // nothing else.
    void staleTempArchivesGoAtStart()
    {
        TestEnv env;
        const QString backup = WorkFiles::backupFolder();
        QVERIFY(QDir().mkpath(backup + QStringLiteral("/temp")));
        const QStringList stale{QStringLiteral("ZB1-sys_tmp.7z"), QStringLiteral("ZB1-data_tmp.7z")};
        const QStringList kept{QStringLiteral("ZB1-sys.7z"), QStringLiteral("ZB1-data.7z"),
                               QStringLiteral("notes_tmp.7z.txt"), QStringLiteral("temp/x_tmp.7z")};
        for (const QString &name : stale + kept)
            env.writeDataFile(QStringLiteral("backup/") + name, "7z");
        VurAgentCtrlMgr controller;
        for (const QString &name : stale)
            QVERIFY2(!QFileInfo::exists(backup + QLatin1Char('/') + name), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFileInfo::exists(backup + QLatin1Char('/') + name), qPrintable(name));
    }

    void detachedStartReportsFailure()
    {
        TestEnv env;
        const QString plain = env.root() + QStringLiteral("/plain");
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!Shell::startProgram(env.root() + QStringLiteral("/missing"), {}));
        QVERIFY(!Shell::startProgram(plain, {}));
    }

    // Whatever way a child starts, it has the umask the agent was given.
    void childrenHaveTheGivenUmask_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("archive tool") << "attached";
        QTest::newRow("installer") << "detached";
        QTest::newRow("browser") << "xdg-open";
    }
    void childrenHaveTheGivenUmask()
    {
        QFETCH(QString, way);
        TestEnv env;
        // The agent's own files stay private.
        QCOMPARE(int(::umask(077)), 077);
        ::umask(077);
        const QString mark = env.root() + QStringLiteral("/umask");
        const QString bin = env.root() + QStringLiteral("/bin");
        const QString script =
            writeScript(bin + QStringLiteral("/child"),
                        QStringLiteral("echo \"$1\" > '%1.url'\numask > '%1.new' && mv '%1.new' '%1'\n")
                            .arg(mark)
                            .toUtf8());
        const QByteArray path = qgetenv("PATH");
        if (way == QLatin1String("attached")) {
            QProcess child;
            ChildProcess::prepare(child);
            child.start(script, {QStringLiteral("x")});
            QVERIFY(child.waitForFinished(10000));
        } else if (way == QLatin1String("detached")) {
            QVERIFY(Shell::startProgram(script, {QStringLiteral("x")}));
        } else {
            QFile::link(script, bin + QStringLiteral("/xdg-open"));
            qputenv("PATH", bin.toLocal8Bit() + ':' + path);
            QVERIFY(Shell::openUrl(QUrl(QStringLiteral("https://share.vur.example/a?b=1"))));
        }
        const bool ran = QTest::qWaitFor([&] { return QFileInfo::exists(mark); }, 10000);
        qputenv("PATH", path);
        QVERIFY(ran);
        QCOMPARE(readText(mark), QStringLiteral("0002"));
        if (way == QLatin1String("xdg-open"))
            QCOMPARE(readText(mark + QStringLiteral(".url")),
                     QStringLiteral("https://share.vur.example/a?b=1"));
        QCOMPARE(int(::umask(077)), 077);
    }

    // Without xdg-open the toolkit opens the page with the given umask set
    // for the moment, and the agent's own comes back afterwards.
    void browserWithoutXdgOpenRestoresUmask()
    {
        TestEnv env;
        ::umask(077);
        const QString bin = env.root() + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toLocal8Bit());
        Shell::openUrl(QUrl(QStringLiteral("https://share.vur.example/a?b=1")));
        qputenv("PATH", path);
        QCOMPARE(int(::umask(077)), 077);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariable("ZARTO_CHILD_HELPER") == QLatin1String("backup"))
        return backupHelper(argc, argv);
    // Run with a umask of its own, known before the program's library is loaded.
    const mode_t given = ::umask(kGivenUmask);
    if (given != kGivenUmask || ChildProcess::inheritedUmask() != kGivenUmask) {
        ::execv("/proc/self/exe", argv);
        return 1;
    }
    QApplication app(argc, argv);
    TestChildProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_childprocesses.moc"
