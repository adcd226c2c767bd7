#include "core/logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {
const char *const kSwitchFile = "msg.ini";
QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<qint64()> &clockOverride()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 nowMsecs()
{
    if (clockOverride())
        return clockOverride()();
    // The real-time clock is read without a system call; the conversion to
    // local time below happens once a second, with the zone read at start.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Writes all of the pieces, going on after a short write.
bool writeAll(int fd, iovec *pieces, int count)
{
    while (count > 0) {
        const ssize_t n = ::writev(fd, pieces, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        size_t done = size_t(n);
        while (count > 0 && done >= pieces->iov_len) {
            done -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces->iov_base = static_cast<char *>(pieces->iov_base) + done;
            pieces->iov_len -= done;
        }
    }
    return true;
}
} // namespace

Logger::Logger()
{
    reinit();
}

Logger::~Logger()
{
    closeFile();
}

void Logger::setClock(std::function<qint64()> clock)
{
    Logger &logger = instance();
    QMutexLocker lock(&logMutex());
    clockOverride() = std::move(clock);
    logger.m_stampSecond = -1;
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
    closeFile();
    tzset(); // the zone of the local times, read once
    m_stampSecond = -1;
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

bool Logger::openFile()
{
    // Appending needs no read to the end, and other programs can read the
    // file meanwhile. Private to the user: it holds the account's address.
    m_fd = ::open(m_path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return false;
    struct stat info = {};
    if (::fstat(m_fd, &info) == 0) {
        m_device = quint64(info.st_dev);
        m_inode = quint64(info.st_ino);
        if ((info.st_mode & 0077) != 0) // a file left from before, readable by others
            ::fchmod(m_fd, info.st_mode & 0700);
    }
    return true;
}

void Logger::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool Logger::fileStillAtPath() const
{
    struct stat info = {};
    return ::stat(m_path.constData(), &info) == 0 && quint64(info.st_dev) == m_device &&
           quint64(info.st_ino) == m_inode;
}

// "%1/%2/%3 %4:%5 \t": date without leading zeros, hh:mm:ss, milliseconds
// without leading zeros. Returns the length written to stamp.
int Logger::stampFor(qint64 msecs, char *stamp)
{
    qint64 second = msecs / 1000;
    int milli = int(msecs % 1000);
    if (milli < 0) {
        milli += 1000;
        --second;
    }
    if (second != m_stampSecond) {
        const time_t when = time_t(second);
        struct tm local = {};
        localtime_r(&when, &local);
        m_secondLength =
            std::snprintf(m_secondText, sizeof m_secondText, "%d/%d/%d %02d:%02d:%02d:", local.tm_year + 1900,
                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        m_stampSecond = second;
        // A new second: is the path still the file we hold?
        if (m_fd >= 0 && !fileStillAtPath())
            closeFile();
    }
    std::memcpy(stamp, m_secondText, size_t(m_secondLength));
    int length = m_secondLength;
    if (milli >= 100)
        stamp[length++] = char('0' + milli / 100);
    if (milli >= 10)
        stamp[length++] = char('0' + milli / 10 % 10);
    stamp[length++] = char('0' + milli % 10);
    stamp[length++] = ' ';
    stamp[length++] = '\t';
    return length;
}

void Logger::writeLine(const char *message)
{
    QMutexLocker lock(&logMutex());
    if (m_path.isEmpty())
        return;
    char stamp[64];
    const int stampLength = stampFor(nowMsecs(), stamp);
    if (m_fd < 0 && !openFile())
        return; // no folder yet: the line is dropped

    // The message's bytes as they are, in one write with the stamp.
    char end[] = "\r\n";
    iovec pieces[3] = {
        {stamp, size_t(stampLength)}, {const_cast<char *>(message), std::strlen(message)}, {end, 2}};
    const iovec mirror[3] = {pieces[0], pieces[1], pieces[2]};
    if (!writeAll(m_fd, pieces, 3))
        closeFile(); // the next line opens the file again
    if (m_level > 0) {
        for (const iovec &piece : mirror)
            fwrite(piece.iov_base, 1, piece.iov_len, stderr);
        fflush(stderr);
    }
}

void logMessage(int level, const char *format, ...)
{
    Q_UNUSED(level);
    // Formatting ends the text with its zero; nothing else is cleared.
    char buffer[Logger::kMessageBufferSize];
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(buffer, sizeof buffer, format, args) < 0)
        buffer[0] = '\0';
    va_end(args);
    Logger::instance().writeLine(buffer);
}

namespace {
// Ready before the entry function runs.
const struct LoggerStartup
{
    LoggerStartup() { Logger::instance(); }
} loggerStartup;
} // namespace
