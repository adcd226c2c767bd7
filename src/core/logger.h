#pragma once

#include <QByteArray>
#include <QString>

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

private:
    Logger();
    QString generationName(int generation) const;

    int m_level = 0;
    int m_fileCount = 3;
    QString m_baseName;
    QByteArray m_path; // the current log file, encoded for the file system
};
