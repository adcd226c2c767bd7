// The ride sync's list processing at scale, against the fake sync service on
// loopback: 100 and 1,000 rides to upload (each then checked on the
// service), and 10,000 delete lines. Prints, per run, the GUI thread's CPU
// time and its longest stretch without returning to the event loop; the
// router's hold of each result is set to 0, so only the sync's own work
// counts. The list check (record scan and sync-list request) is timed apart.
//   bench_syncscale [rides...]   (100 1000 by default)
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "mkbvolumes.h"
#include "sync/syncworker.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// Processor seconds used so far by the calling thread alone. Time spent waiting, and work done on
// other threads, is not in it, which is why run reports wall time beside it.
double threadCpu()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

struct Figures
{
    double cpu = 0;     // s of GUI-thread CPU
    double wall = 0;    // s
    double stretch = 0; // ms, longest time the event loop did not run
    // -1 means that no final status has arrived yet; run relies on this to decide whether it still
    // has to wait.
    int status = -1;
    double checkCpu = 0; // s of the list check before it
};

// Runs what start begins until the worker's final status, watching the
// event loop with a 2 ms heartbeat.
template <typename Start> Figures run(SyncWorker &worker, Start start)
{
    // Everything the lambdas below capture lives in this frame, so the worker must report on this
    // thread, while this function is still running.
    Figures f;
    QEventLoop loop;
    // The loop is the context object, so the connection ends with it: a worker that outlives this
    // call can't write into the dead locals.
    QObject::connect(&worker, &SyncWorker::emitStatus, &loop, [&](ACTION_STATUS status, const QString &) {
        const int s = status;
        // These codes end a run: 71 and 73 to 77. Others, 72 among them, are passed over and the
        // wait goes on.
        if (s == 71 || (s >= 73 && s <= 77)) {
            f.status = s;
            loop.quit();
        }
    });
    QElapsedTimer beat;
    QTimer heartbeat;
    // Each tick records the gap since the previous one. The timer's own 2 ms are part of that gap,
    // so even an idle loop shows about 2 ms rather than 0.
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        f.stretch = qMax(f.stretch, beat.nsecsElapsed() / 1e6);
        beat.restart();
    });
    heartbeat.start(2);
    const double cpu = threadCpu();
    QElapsedTimer wall;
    wall.start();
    beat.start();
    start();
    // start() runs before the loop turns, so no tick can measure it; its whole duration is counted
    // here as one stretch. The restart after it keeps the first tick from counting that time
    // again.
    f.stretch = qMax(f.stretch, beat.nsecsElapsed() / 1e6);
    beat.restart();
    // The final status may already have come from within start(). Calling quit() on a loop that
    // isn't running yet has no effect, so entering exec() then would wait for a signal that has
    // already passed.
    if (f.status < 0)
        loop.exec();
    f.wall = wall.nsecsElapsed() / 1e9;
    f.cpu = threadCpu() - cpu;
    return f;
}

// Builds the track file for index i. The index is also the fraction of the time stamp, so no two
// files have the same content, nor therefore the same hash: i = 125 gives 2020-01-01T00:5:2.125Z.
QByteArray ride(int i)
{
    QByteArray gpx =
        "<?xml version=\"1.0\"?>\r\n<gpx version=\"1.1\" creator=\"bench\">\r\n<trk><name>r</name>"
        "<type>1</type><extensions><profile>Road</profile><time>";
    gpx += QByteArray::number(2020 + i / 10000) + "-01-01T00:" + QByteArray::number(i % 60) + ":" +
           QByteArray::number(i / 60 % 60) + "." + QByteArray::number(i) +
           "Z</time><length>12000</length>"
           "<minlat>51.1</minlat><minlon>4.2</minlon><avgspeed>21.5</avgspeed></extensions>\r\n<trkseg>";
    // 200 track points give each file a body to be read and hashed.
    for (int p = 0; p < 200; ++p)
        gpx += "<trkpt lat=\"51." + QByteArray::number(p) + "\" lon=\"4.2\"><ele>12</ele></trkpt>\r\n";
    gpx += "</trkseg></trk></gpx>\r\n";
    return gpx;
}

// Measures the check and then the list run for one number of rides, in a fresh environment with
// its own service and model, so nothing carries over from the size before.
Figures uploads(int rides)
{
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    MkBVolumes mkb;
    mkb.build();
    IniSettings::createUserFileFromDefaults();
    IniSettings settings;
    // The worker has to find the fake service's address in the settings, so this is stored before
    // any worker is made.
    settings.setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("true"));
    QDir().mkpath(Folders::tempFolder());
    const QString folder = mkb.dataRoot() + QStringLiteral("Kelpa/Tracks/Profile1");
    QDir().mkpath(folder);
    for (int i = 0; i < rides; ++i) {
        // The index is padded to five digits: 7 gives r00007.gpx. The file closes at the end of
        // each pass, so all rides are on disk before the check starts.
        QFile file(QStringLiteral("%1/r%2.gpx").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly))
            file.write(ride(i));
    }
    Figures check;
    {
        // The check has a worker of its own, gone before the list run begins. It goes first
        // because the list run works from files in the temporary folder; deletes, which runs no
        // check, writes them by hand.
        SyncWorker worker;
        check = run(worker, [&] {
            worker.checkSync(
                QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"s\",\"user\":\"u\"}")
                    .arg(mkb.dataRoot()));
        });
    }
    SyncWorker worker;
    Figures list = run(worker, [&] {
        worker.synclist(
            QStringLiteral(
                "{\"type\":\"MkB\",\"drive\":\"%1\",\"session\":\"s\",\"user\":\"u\",\"kept\":\"true\"}")
                .arg(mkb.dataRoot()));
    });
    // The upload count is printed next to the status so that it can be held against the number of
    // rides.
    std::printf("%6d rides: list %7.3f s CPU (%6.1f s wall), longest stretch %6.1f ms, status %d, %d uploads"
                " | check %6.3f s CPU, longest stretch %6.1f ms\n",
                rides, list.cpu, list.wall, list.stretch, list.status, int(model.uploads().size()), check.cpu,
                check.stretch);
    std::fflush(stdout);
    // Carried along in the list's figures so that main can also compare the sum of both steps.
    list.checkCpu = check.cpu;
    return list;
}

// Runs the list step alone on a prepared record file and script, so checkCpu stays 0 here.
void deletes(int lines)
{
    TestEnv env;
    FakeService service;
    FakeSyncModel model;
    model.install(service);
    IniSettings::createUserFileFromDefaults();
    IniSettings settings;
    settings.setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
    QDir().mkpath(Folders::tempFolder());
    QByteArray rcf = "[";
    QByteArray script;
    for (int i = 0; i < lines; ++i) {
        // The number padded with zeros to 128 characters, the length of a SHA-512 digest in hex:
        // 42 becomes 126 zeros and "42". The same text goes into the record and into its delete
        // line, which ties the two together.
        const QByteArray hash = QByteArray::number(i).rightJustified(128, '0');
        if (i)
            rcf += ",";
        rcf += "{\"o_file\":\"r" + QByteArray::number(i) + ".gpx\",\"o_file_location\":\"/nowhere/r" +
               QByteArray::number(i) + ".gpx\",\"o_filesize\":\"1\",\"o_hash\":\"" + hash + "\"}";
        script += "delete;" + hash + ";t;u\n";
    }
    rcf += "]";
    QFile rcfFile(Folders::join(Folders::tempFolder(), QStringLiteral("RCF.txt")));
    if (rcfFile.open(QIODevice::WriteOnly))
        rcfFile.write(rcf);
    // Closed explicitly, because the object stays in scope during the run and buffered data might
    // otherwise not be on disk when the worker reads the file. The script below is closed for the
    // same reason.
    rcfFile.close();
    QFile scriptFile(Folders::join(Folders::tempFolder(), QStringLiteral("Sync.script")));
    if (scriptFile.open(QIODevice::WriteOnly))
        scriptFile.write(script);
    scriptFile.close();
    SyncWorker worker;
    const Figures list = run(worker, [&] {
        worker.synclist(QStringLiteral("{\"type\":\"MkB\",\"drive\":\"/nowhere/"
                                       "\",\"session\":\"s\",\"user\":\"u\",\"kept\":\"false\"}"));
    });
    std::printf("%6d delete lines: %7.3f s CPU (%6.1f s wall), longest stretch %6.1f ms, status %d\n", lines,
                list.cpu, list.wall, list.stretch, list.status);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VurAgentCtrlMgr::setResultHoldMs(0);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {100, 1000};
    QList<Figures> figures;
    for (int rides : sizes)
        figures << uploads(rides);
    // Only the first and last sizes are compared; those between just have their own line. With 100
    // and 1000 the rides grow 10x, so a CPU ratio near 10 means linear cost, and one near 100
    // quadratic.
    if (figures.size() >= 2 && figures.first().cpu > 0)
        std::printf("list CPU, %d rides against %d: %.1fx for %.0fx the rides\n", sizes.last(), sizes.first(),
                    figures.last().cpu / figures.first().cpu, double(sizes.last()) / sizes.first());
    if (figures.size() >= 2 && figures.first().cpu + figures.first().checkCpu > 0)
        std::printf("check and list CPU, %d rides against %d: %.1fx\n", sizes.last(), sizes.first(),
                    (figures.last().cpu + figures.last().checkCpu) /
                        (figures.first().cpu + figures.first().checkCpu));
    // Printed on its own and not part of the ratios above.
    deletes(10000);
    return 0;
}
