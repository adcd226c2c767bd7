#include "core/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
const char *const kSwitchFile = "msg.ini";
QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

Logger::Logger()
{
    reinit();
}


Logger &Logger::instance()
{
    static Logger logger;
    return logger;
}

QString Logger::logFolder()
{
    QCoreApplication::setApplicationName(QStringLiteral("ZartoAgent"));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

int Logger::readLogLevel(const QString &folder)
{
    const QString path = QStringLiteral("%1/%2").arg(folder, QLatin1String(kSwitchFile));
    if (!QFileInfo::exists(path))
        return 0;
    QSettings ini(path, QSettings::IniFormat);
    const QString text = ini.value(QStringLiteral("DEBUG/LOG_LEVEL")).toString();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

void Logger::reinit()
{
    const QString folder = logFolder();
    init(QStringLiteral("%1/%2").arg(folder, QStringLiteral("ZartoAgent.log")), 3, readLogLevel(folder));
}

void Logger::init(const QString &path, int fileCount, int level)
{
    QMutexLocker lock(&logMutex());
    m_level = level;
    m_fileCount = fileCount;
    m_baseName = path.left(path.size() - 4);
    m_path = QFile::encodeName(path);
    const QFileInfo file(path);
    if (file.exists() && file.size() > kRotateAbove)
        rotateLogFiles(1);
}

QString Logger::generationName(int generation) const
{
    return QStringLiteral("%1%2%3.log").arg(m_baseName).arg(generation / 10).arg(generation);
}

QString Logger::filePath() const
{
    return QFile::decodeName(m_path);
}

void Logger::rotateLogFiles(int generation)
{
    const QString name = generationName(generation);
    if (generation >= m_fileCount - 1) {
        QFile::remove(name);
        return;
    }
    if (QFile::exists(name)) {
        rotateLogFiles(generation + 1);
        QFile::rename(name, generationName(generation + 1));
    }
    const QString current = m_baseName + QStringLiteral(".log");
    // The next line starts a new file under the current name.
    if (QFile::exists(current))
        QFile::rename(current, name);
}

void Logger::writeLine(const char *message)
{
    QMutexLocker lock(&logMutex());
    if (m_path.isEmpty())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    char stamp[64];
    const int stampLength = std::snprintf(stamp, sizeof stamp, "%d/%d/%d %02d:%02d:%02d:%d \t", d.year(), d.month(),
                                          d.day(), t.hour(), t.minute(), t.second(), t.msec());
    const size_t messageLength = std::strlen(message);
    QByteArray line;
    line.reserve(stampLength + int(messageLength) + 2);
    line.append(stamp, stampLength);
    line.append(message, qsizetype(messageLength));
    line.append("\r\n", 2);

    // Opened for appending and closed again for every line, so other programs
    // can read the log while the agent runs; appending needs no read to the end.
    const int fd = ::open(m_path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const char *data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data += n;
        left -= n;
    }
    ::close(fd);
    if (m_level > 0) {
        fwrite(line.constData(), 1, size_t(line.size()), stderr);
        fflush(stderr);
    }
}

void logMessage(int level, const char *format, ...)
{
    Q_UNUSED(level);
    char buffer[Logger::kMessageBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Logger::instance().writeLine(buffer);
}

namespace {
// Ready before the entry function runs.
const struct LoggerStartup {
    LoggerStartup() { Logger::instance(); }
} loggerStartup;
} // namespace
