#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The process-wide log call. `level` does not filter; every caller passes 1.
void logMessage(int level, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

class Logger
{
public:
    static constexpr int kMessageBufferSize = 64000;
    static constexpr qint64 kRotateAbove = 1024000;

    static Logger &instance();
    ~Logger();

    // Start-up: store the level, rotate once when the file is above the limit.
    void init(const QString &path, int fileCount, int level);
    // Re-reads the log folder and msg.ini, as at process start (used after the
    // data folder is known, and by tests that point it somewhere else).
    void reinit();
    void writeLine(const char *message);
    void rotateLogFiles(int generation);

    int level() const { return m_level; }
    QString filePath() const;

    static QString logFolder();
    static int readLogLevel(const QString &folder);

    // The time of the lines, in milliseconds since the epoch (UTC); shown as
    // local time. An empty function restores the system clock.
    static void setClock(std::function<qint64()> clock);

private:
    Logger();
    QString generationName(int generation) const;
    bool openFile();
    void closeFile();
    bool fileStillAtPath() const;
    int stampFor(qint64 msecsSinceEpoch, char *stamp);

    int m_level = 0;
    int m_fileCount = 3;
    QString m_baseName;
    QByteArray m_path; // the current log file, encoded for the file system

    // The file stays open for appending between lines. Once a second it is
    // compared with what the path names now, so that a file moved away or
    // rotated by another start is left for a new one.
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    // "year/month/day hh:mm:ss:" of the second last written.
    qint64 m_stampSecond = -1;
    char m_secondText[40] = {};
    int m_secondLength = 0;
};
