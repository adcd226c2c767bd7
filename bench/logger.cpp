// Writes 100,000 lines through logMessage and 100,000 lines by plain appending
// to an open file, and prints both times and their ratio.
#include "core/logger.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

int main()
{
    TestEnv env;
    constexpr int lines = 100000;
    const QByteArray text = "[Bench][logger] a typical line of the log, with a number 12345 and a status";

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lines; ++i)
        logMessage(1, "%s %d", text.constData(), i);
    const double logger = timer.nsecsElapsed() / 1e6;

    QFile plain(env.root() + QStringLiteral("/plain.log"));
    if (!plain.open(QIODevice::WriteOnly | QIODevice::Append))
        return 1;
    timer.restart();
    for (int i = 0; i < lines; ++i)
        plain.write(text + ' ' + QByteArray::number(i) + "\r\n");
    plain.close();
    const double append = timer.nsecsElapsed() / 1e6;

    std::printf("logMessage: %d lines in %.1f ms (%.2f us/line)\n", lines, logger, logger * 1000 / lines);
    std::printf("plain append: %d lines in %.1f ms (%.2f us/line)\n", lines, append, append * 1000 / lines);
    std::printf("ratio logMessage/plain: %.1f\n", logger / append);
    return 0;
}
