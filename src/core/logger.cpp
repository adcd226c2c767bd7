#include "core/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <cstdarg>
#include <cstdio>
#include <cstring>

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

Logger::~Logger() = default;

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
    m_logFile = std::make_unique<QFile>(path);
    if (m_logFile->exists() && m_logFile->size() > kRotateAbove)
        rotateLogFiles(1);
}

QString Logger::generationName(int generation) const
{
    return QStringLiteral("%1%2%3.log").arg(m_baseName).arg(generation / 10).arg(generation);
}

QString Logger::filePath() const
{
    return m_logFile ? m_logFile->fileName() : QString();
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
    if (QFile::exists(current)) {
        m_logFile.reset();
        QFile::rename(current, name);
        m_logFile = std::make_unique<QFile>(current);
    }
}

void Logger::writeLine(const char *message)
{
    QMutexLocker lock(&logMutex());
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    QByteArray line = QStringLiteral("%1/%2/%3 %4:%5 \t")
                          .arg(d.year())
                          .arg(d.month())
                          .arg(d.day())
                          .arg(t.toString(QStringLiteral("hh:mm:ss")))
                          .arg(t.msec())
                          .toLatin1();
    line.append(message);
    line.append("\r\n");

    if (!m_logFile)
        return;
    // Appending puts the write position at the end without reading the file.
    if (!m_logFile->open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    m_logFile->write(line);
    m_logFile->close();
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
