/*
 * Helpers shared by the sync tests: they build a small ride file, read and write files, and turn
 * what a QSignalSpy recorded into plain lists. The status helpers expect a signal whose first
 * argument is an ACTION_STATUS and whose second is a text. waitFinal() polls such a spy through
 * statuses() and isFinal().
 */
#pragma once

#include "core/actionstatus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QVariant>

namespace SyncTest {

// A ride file as the device writes it: points, and the summary in the first
// track's extensions.
inline QByteArray rideGpx(const QString &time, const QString &avgspeed = QStringLiteral("21.5"),
                          const QString &extra = QString())
{
    // The values go in unescaped, so extra can carry whole elements such as
    // <maxspeed>30</maxspeed>. One arg() call with all three replaces them in a single pass, so a
    // %2 inside a value is left alone.
    QString gpx =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<gpx version=\"1.1\" creator=\"Zarto\">\n<trk><name>ride</name><type>Cycling</type>"
                       "<extensions><fileid>F1</fileid><profile>Road</profile><time>%1</time>"
                       "<length>12000</length><minlat>51.1</minlat><minlon>4.2</minlon>"
                       "<avgspeed>%2</avgspeed>%3</extensions>\n"
                       "<trkseg><trkpt lat=\"51.1\" lon=\"4.2\"><ele>12</ele></trkpt></trkseg></trk></gpx>\n")
            .arg(time, avgspeed, extra);
    return gpx.toUtf8();
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline QList<int> statuses(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << int(args.at(0).value<ACTION_STATUS>());
    return out;
}

inline QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(1).toString();
    return out;
}

// The range has a gap: 72 does not count as final, so waitFinal() keeps waiting after it.
inline bool isFinal(int status)
{
    return status == 71 || status == 73 || status == 74 || status == 75 || status == 76 || status == 77 ||
           status == 111;
}

// Runs the event loop until the spy holds a final sync status.
inline bool waitFinal(QSignalSpy &spy, int timeoutMs = 10000)
{
    // Counts the waits in steps of 20 ms, so the default allows 500 rounds. Each round looks at
    // the whole spy, so a final status recorded before the call ends the wait at once; clear the
    // spy before waiting for a second sync.
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        const QList<int> seen = statuses(spy);
        for (int s : seen) {
            if (isFinal(s))
                return true;
        }
        QTest::qWait(20);
    }
    return false;
}

} // namespace SyncTest
