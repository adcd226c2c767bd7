#include "platform/childprocess.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Read at load time, before the data folder's 077 is set (umask can only be
// read by setting it).
const mode_t g_inheritedUmask = [] {
    const mode_t mask = ::umask(S_IRWXG | S_IRWXO);
    ::umask(mask);
    return mask;
}();
} // namespace

namespace ChildProcess {

mode_t inheritedUmask()
{
    return g_inheritedUmask;
}

void prepare(QProcess &process)
{
    const pid_t agent = ::getpid();
    const mode_t mask = g_inheritedUmask;
    // Runs in the child between fork and exec: system calls only.
    process.setChildProcessModifier([agent, mask] {
        ::umask(mask);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The agent ended before the death signal was armed.
        if (::getppid() != agent)
            ::_exit(127);
    });
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    // The toolkit's detached start takes no child set-up: the program is
    // started here, by a child that starts it and ends at once, so that it
    // belongs to no one and outlives the agent.
    const QString resolved =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (resolved.isEmpty())
        return false;
    QList<QByteArray> texts{QFile::encodeName(resolved)};
    for (const QString &argument : arguments)
        texts.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    // The program's exec error comes back through the pipe; its closing
    // (on exec) means it started.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const mode_t mask = g_inheritedUmask;
    const pid_t starter = ::fork();
    if (starter < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (starter == 0) {
        // System calls only from here on.
        ::close(report[0]);
        ::setsid();
        const pid_t child = ::fork();
        if (child > 0)
            ::_exit(0);
        if (child == 0) {
            ::umask(mask);
            ::execv(argv[0], argv.data());
        }
        // The fork or the exec failed.
        const int error = errno;
        ssize_t written = ::write(report[1], &error, sizeof error);
        (void)written;
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    while (::waitpid(starter, nullptr, 0) < 0 && errno == EINTR) {
    }
    return got == 0;
}

} // namespace ChildProcess
