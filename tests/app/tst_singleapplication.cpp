/*
 * Checks that one user runs one instance per executable name, with real processes. The program
 * plays two parts: with ZARTO_INSTANCE_HELPER set, main runs instanceHelper, otherwise the tests.
 * A test starts its own executable as helper through start() and follows it by the lines it
 * prints, read with waitForLine. The usual course is "listening" from the first helper, then a
 * second start that exits with 0 and a message on standard error, then "shown" from the first,
 * which ends itself. The cases differ in what already lies in the runtime folder.
 */
#include "app/singleapplication.h"

#include "testenv.h"

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The single-instance guard across real processes. Started with
// ZARTO_INSTANCE_HELPER set, this program is one instance: it says
// "listening" when it holds the name and "shown" once a later start made its
// (hidden) window visible.
static int instanceHelper(int argc, char **argv)
{
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    QWidget window;
    // Set before "listening" is printed, so a second start made on seeing that line finds a window
    // to show.
    app.setActivationWindow(&window);
    std::printf("listening\n");
    // Standard output is a pipe here and thus buffered in full; unflushed, the line would reach
    // the test only when the helper ends.
    std::fflush(stdout);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&window] {
        if (window.isVisible()) {
            std::printf("shown\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    poll.start(20);
    // Ends a helper whose window is not shown in time, so that a failed test leaves no process
    // behind. Code 3 tells this from the 0 of a normal end.
    QTimer::singleShot(15000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}

class TestSingleApplication : public QObject
{
    Q_OBJECT
private slots:
    void secondStartHandsOver();
    void staleSocketIsReplaced();
    void otherNamesAndUsersDoNotCollide();
    void foreignRuntimeFolderIsNotUsed_data();
    void foreignRuntimeFolderIsNotUsed();

private:
    // runtimeFolder empty: started without XDG_RUNTIME_DIR.
    QProcess *start(const QString &program, const QString &runtimeFolder,
                    const QProcessEnvironment &extra = QProcessEnvironment());
    static bool waitForLine(QProcess *process, const QByteArray &line);
};

// Returns at once, without waiting for the process to be up. The runtime folder is removed
// explicitly when empty, since the inherited environment may hold one, and the values of extra
// come last and win. The process is a child of the test object, which owns it.
QProcess *TestSingleApplication::start(const QString &program, const QString &runtimeFolder,
                                       const QProcessEnvironment &extra)
{
    auto *process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZARTO_INSTANCE_HELPER"), QStringLiteral("1"));
    if (runtimeFolder.isEmpty())
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    for (const QString &name : extra.keys())
        env.insert(name, extra.value(name));
    process->setProcessEnvironment(env);
    process->start(program, {});
    return process;
}

// Collects output until a whole line equals the one wanted, for at most 10 seconds. What it reads
// is used up: a line arriving together with the awaited one is lost to the next call, so callers
// wait for "listening" before they cause "shown".
bool TestSingleApplication::waitForLine(QProcess *process, const QByteArray &line)
{
    QByteArray seen;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        // Waits only when nothing is buffered, as waitForReadyRead waits for new data and would
        // sit out its 200 ms over output already there.
        if (process->bytesAvailable() == 0)
            process->waitForReadyRead(200);
        seen += process->readAllStandardOutput();
        if (seen.split('\n').contains(line))
            return true;
        // An ended process with nothing left to read cannot print the line any more, so the wait
        // is cut short.
        if (process->state() == QProcess::NotRunning && process->bytesAvailable() == 0)
            return false;
    }
    return false;
}

void TestSingleApplication::secondStartHandsOver()
{
    TestEnv env;
    const QString self = QCoreApplication::applicationFilePath();
    QProcess *first = start(self, env.runtimeFolder());
    QVERIFY(waitForLine(first, "listening"));

    const QString name = QFileInfo(self).fileName();
    // The socket is named after the executable file and lies in the runtime folder; these two
    // parts decide which starts meet each other.
    const QString socketPath = env.runtimeFolder() + QLatin1Char('/') + name;
    QVERIFY(QFileInfo::exists(socketPath));
    // Only the user may connect.
    QCOMPARE(QFile::permissions(socketPath) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    QProcess *second = start(self, env.runtimeFolder());
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(second->readAllStandardError(), QByteArray(name.toLocal8Bit() + " already running.\n"));
    // No "listening" from the second start: it left before it got to hold the name.
    QCOMPARE(second->readAllStandardOutput(), QByteArray());

    QVERIFY(waitForLine(first, "shown"));
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitCode(), 0);
}

void TestSingleApplication::staleSocketIsReplaced()
{
    TestEnv env;
    const QString self = QCoreApplication::applicationFilePath();
    const QByteArray socketPath =
        (env.runtimeFolder() + QLatin1Char('/') + QFileInfo(self).fileName()).toLocal8Bit();
    // A socket file that nobody listens on, as a crashed instance leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a small fixed array; the copy is cut to fit and ends with a zero byte.
    qstrncpy(address.sun_path, socketPath.constData(), sizeof(address.sun_path));
    // bind creates the file and close does not remove it. As listen was not called, a connection
    // attempt is refused, which is how the next start can tell that nobody is there.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(socketPath)));

    QProcess *first = start(self, env.runtimeFolder());
    QVERIFY(waitForLine(first, "listening"));
    QProcess *second = start(self, env.runtimeFolder());
    QVERIFY(second->waitForFinished(10000));
    QVERIFY(second->readAllStandardError().endsWith(" already running.\n"));
    QVERIFY(waitForLine(first, "shown"));
    first->waitForFinished(10000);
}

void TestSingleApplication::otherNamesAndUsersDoNotCollide()
{
    TestEnv env;
    const QString self = QCoreApplication::applicationFilePath();
    const QString copy = env.root() + QStringLiteral("/other-agent");
    QVERIFY(QFile::copy(self, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(self)));
    QVERIFY(QDir().mkpath(env.root() + QStringLiteral("/runtime-other")));
    // Open to its owner alone, as a runtime folder has to be.
    QFile::setPermissions(env.root() + QStringLiteral("/runtime-other"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess *first = start(self, env.runtimeFolder());
    QVERIFY(waitForLine(first, "listening"));
    // Another executable name beside it, and the same name in another user's
    // runtime folder: both start as first instances.
    QProcess *otherName = start(copy, env.runtimeFolder());
    QVERIFY(waitForLine(otherName, "listening"));
    QProcess *otherUser = start(self, env.root() + QStringLiteral("/runtime-other"));
    QVERIFY(waitForLine(otherUser, "listening"));

    for (QProcess *process : {first, otherName, otherUser}) {
        // No second start shows the windows of these helpers, so they would otherwise run until
        // their own 15 second limit.
        process->kill();
        process->waitForFinished(5000);
    }
}

// With XDG_RUNTIME_DIR unset the toolkit's runtime folder is
// "<temp>/runtime-<user>"; when someone else made that, the socket must not
// go to the shared temporary folder, where another user may be listening.
void TestSingleApplication::foreignRuntimeFolderIsNotUsed_data()
{
    QTest::addColumn<QString>("made");
    QTest::newRow("folder of another user") << "owned";
    QTest::newRow("link to another's folder") << "link";
}

void TestSingleApplication::foreignRuntimeFolderIsNotUsed()
{
    QFETCH(QString, made);
    // Root can give a folder away with chown, other users cannot, so the first row runs as root
    // only. The link row runs for both, with a different target.
    const bool root = ::geteuid() == 0;
    if (made == QLatin1String("owned") && !root)
        QSKIP("giving a folder to another user needs root");
    TestEnv env;
    const QString temp = env.root() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(temp));
    // The mode is set by chmod because the one given at creation is cut down by the umask, and
    // QFile's permissions have no sticky bit.
    QVERIFY(::chmod(QFile::encodeName(temp).constData(), 01777) == 0); // shared, as /tmp
    const passwd *account = ::getpwuid(::geteuid());
    QVERIFY(account);
    const QString runtime = temp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(account->pw_name);
    const QString foreign = env.root() + QStringLiteral("/foreign");
    if (made == QLatin1String("owned")) {
        QVERIFY(QDir().mkpath(runtime));
        // The mode is the right one for a runtime folder, which leaves the owner as the one thing
        // wrong with it.
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        QVERIFY(::chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0);
    } else if (root) {
        // For root "/" would be its own folder, so the link needs a target that was given to
        // another id first.
        QVERIFY(QDir().mkpath(foreign));
        QVERIFY(::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0);
        QVERIFY(QFile::link(foreign, runtime));
    } else {
        // "/" belongs to root, not to this user.
        QVERIFY(QFile::link(QStringLiteral("/"), runtime));
    }

    // Another user listening in the shared temporary folder under our name.
    const QString self = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(self).fileName();
    QLocalServer other;
    // Open to everyone, so that a helper trying this socket would get through and take it for a
    // running instance instead of printing "listening".
    other.setSocketOptions(QLocalServer::WorldAccessOption);
    QVERIFY(other.listen(temp + QLatin1Char('/') + name));

    QProcessEnvironment extra;
    extra.insert(QStringLiteral("TMPDIR"), temp);
    QProcess *first = start(self, QString(), extra);
    QVERIFY2(waitForLine(first, "listening"), first->readAllStandardError().constData());
    QVERIFY(!other.hasPendingConnections());
    // The socket went to the data folder, which is the user's alone.
    const QString socketPath = env.dataFolder() + QLatin1Char('/') + name;
    QVERIFY(QFileInfo::exists(socketPath));
    struct stat info;
    // lstat does not follow links, so the data folder itself has to be a real folder with mode
    // 0700 and this user as owner.
    QVERIFY(::lstat(QFile::encodeName(env.dataFolder()).constData(), &info) == 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(info.st_uid, ::geteuid());

    // And a second start finds the first there.
    QProcess *second = start(self, QString(), extra);
    QVERIFY(second->waitForFinished(10000));
    // (after the toolkit's warnings about the runtime folder)
    QVERIFY(second->readAllStandardError().endsWith("\n" + name.toLocal8Bit() + " already running.\n"));
    QVERIFY(waitForLine(first, "shown"));
    first->waitForFinished(10000);
    if (made == QLatin1String("owned"))
        QDir(runtime).removeRecursively();
}

int main(int argc, char **argv)
{
    // Decided before any application object exists: a process may have just one, and the helper
    // builds a SingleApplication of its own. This choice is also why main is written out instead
    // of coming from a QTEST macro.
    if (qEnvironmentVariableIsSet("ZARTO_INSTANCE_HELPER"))
        return instanceHelper(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"
