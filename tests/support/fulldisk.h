#pragma once

// A full disk under one folder, for the writers' tests. The seam is a small
// library loaded with LD_PRELOAD (tests/support/preload/fulldisk.cpp); a test
// program that uses it starts through ZARTO_FULLDISK_TEST_MAIN, which starts
// the program again with the library loaded when it is not.

#include <QByteArray>
#include <QString>
#include <QtTest>

class FullDisk
{
public:
    enum Mode
    {
        WritesFail = 1,       // every write fails with "No space left on device"
        WritesLostFlushFails, // writes seem to succeed, nothing lands, fsync fails
        WritesLost,           // writes and fsync seem to succeed, nothing lands
        ReadsFail,            // every read fails with "Input/output error", writes pass
        SyncFails             // writes land, fsync fails with "Input/output error"
    };

    // From now until destruction the disk is full for every file whose path
    // begins with prefix (a folder, or a folder and the start of a name); room
    // bytes may still be written in the WritesFail mode.
    explicit FullDisk(const QString &prefix, Mode mode = WritesFail, qint64 room = 0);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Files whose path begins with prefix keep their room (a log file, say).
    void spare(const QString &prefix);

    // Only the file named by prefix itself, not the ones whose names begin
    // with it (the temporary files beside it, say).
    void onlyThisFile();

    // Writes refused or dropped so far: proof that the writer met the full disk.
    qint64 refused() const;

    // The library is loaded into this process.
    static bool loaded();
    // Environment for a child process that should meet the same full disk:
    // "LD_PRELOAD" value with the library in front.
    static QByteArray preloadValue();
    // Starts this program again with the library loaded, when it is not.
    static void ensureLoaded(char **argv);
};

#define ZARTO_FULLDISK_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        FullDisk::ensureLoaded(argv);                                                                        \
        QCoreApplication app(argc, argv);                                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
