/*
 * Writes test files and reads recorded signal emissions as plain status numbers, so a test can
 * wait for an outcome and then fetch the text sent with it.
 */
#pragma once

#include "core/actionstatus.h"
#include "core/vuragentctrlmgr.h"
#include "testarchive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Small helpers of the update tests.
namespace UpdateTest {

using TestArchive::makeZip;
using TestArchive::readFile;

inline void writeFile(const QString &path, const QByteArray &content)
{
    // Opening a file for writing does not create missing parent folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

// The statuses seen on actionFinish.
inline QList<int> statuses(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << int(args.at(0).value<ACTION_STATUS>());
    return out;
}

// Waits until one of the final statuses was seen; returns it (0 on timeout).
inline int waitFinal(QSignalSpy &spy, const QList<int> &finals, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // Each pass rescans from the oldest emission, so a final status recorded before the call
        // returns at once.
        for (const int status : statuses(spy)) {
            if (finals.contains(status))
                return status;
        }
        // Keeps the event loop running, so queued signals can still reach the spy.
        QTest::qWait(20);
    }
    return 0;
}

inline QString textOf(const QSignalSpy &spy, int status)
{
    // The earliest emission wins when a status occurs twice.
    for (const QList<QVariant> &args : spy) {
        if (int(args.at(0).value<ACTION_STATUS>()) == status)
            return args.at(1).toString();
    }
    return QStringLiteral("<none>");
}

} // namespace UpdateTest
