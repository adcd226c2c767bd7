// Writes 100,000 lines through logMessage, then the same lines by buffered
// appending to an open file and by one write per line to an open file (the
// limit for lines that reach the file as they are written), and prints the
// times and both ratios. Then it grows the log to 256 MB and writes 100,000
// more lines, to show that the cost of a line does not depend on the size.
#include "core/logger.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kLines = 100000;
const char *const kText = "[Bench][logger] a typical line of the log, with a number 12345 and a status";

double logLines()
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kLines; ++i)
        logMessage(1, "%s %d", kText, i);
    return timer.nsecsElapsed() / 1e6;
}

double perLine(double ms)
{
    return ms * 1000 / kLines;
}

} // namespace

int main()
{
    TestEnv env;
    const double logger = logLines();

    QFile plain(env.root() + QStringLiteral("/plain.log"));
    if (!plain.open(QIODevice::WriteOnly | QIODevice::Append))
        return 1;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kLines; ++i)
        plain.write(QByteArray(kText) + ' ' + QByteArray::number(i) + "\r\n");
    plain.close();
    const double append = timer.nsecsElapsed() / 1e6;

    const QByteArray rawPath = QFile::encodeName(env.root() + QStringLiteral("/write.log"));
    const int fd = ::open(rawPath.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return 1;
    timer.restart();
    for (int i = 0; i < kLines; ++i) {
        char line[256];
        const int length = std::snprintf(line, sizeof line, "%s %d\r\n", kText, i);
        if (::write(fd, line, size_t(length)) != length)
            return 1;
    }
    const double writes = timer.nsecsElapsed() / 1e6;
    ::close(fd);

    // The same log, grown far beyond what a day of use writes.
    constexpr qint64 grownBytes = qint64(256) << 20;
    if (::truncate(QFile::encodeName(Logger::instance().filePath()).constData(), grownBytes) != 0)
        return 1;
    const double grown = logLines();

    std::printf("logMessage: %d lines in %.1f ms (%.2f us/line)\n", kLines, logger, perLine(logger));
    std::printf("plain append: %d lines in %.1f ms (%.2f us/line)\n", kLines, append, perLine(append));
    std::printf("one write per line: %d lines in %.1f ms (%.2f us/line)\n", kLines, writes, perLine(writes));
    std::printf("ratio logMessage/plain: %.1f\n", logger / append);
    std::printf("ratio logMessage/write per line: %.2f\n", logger / writes);
    std::printf("logMessage with the log at 256 MB: %.2f us/line (%.2f x the fresh log)\n", perLine(grown),
                grown / logger);
    return 0;
}
