// Reads one ZartoMkA ride from the pseudo-terminal simulator paced to the
// line's 5,760 bytes a second (57,600 baud, 8N1) and prints the ride bytes
// per second against the line limit and against what the protocol allows
// (every byte of the exchange, packets, acknowledgements and the read
// command, at line speed).
#include "sync/ridetransfer.h"
#include "device/zartomkafun.h"
#include "mkasimulator.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLineRate = 5760;

MkASimulator::Ride makeRide(int points, int laps)
{
    MkASimulator::Ride ride;
    ride.duration = quint32(points) * 10;
    ride.distance = quint32(points) * 5;
    for (int i = 0; i < points; ++i) {
        MkASimulator::RidePoint p;
        p.lat = 47000000 + i * 10;
        p.lon = 8000000 - i * 10;
        p.ele = qint16(400 + i % 100);
        p.speed = 2000 + i % 300;
        p.heartRate = quint8(100 + i % 50);
        p.step = i == 0 ? 0 : 10;
        p.cadence = quint16(80 + i % 10);
        p.power = quint16(150 + i % 200);
        ride.points << p;
    }
    const int per = points / laps;
    for (int l = 0; l < laps; ++l)
        ride.laps << qMakePair(l * per, l == laps - 1 ? points - 1 : (l + 1) * per - 1);
    return ride;
}

// Seconds for one download of the ride, or a negative value on failure.
double timeDownload(const MkASimulator::Ride &ride, const QString &folder)
{
    MkASimulator sim;
    if (!sim.start())
        return -1;
    sim.setRides({ride});
    sim.setProfile("Bench", 0);
    sim.setLineRate(kLineRate);
    ZartoMkAFun::getInstance()->setPortName(sim.portPath());
    QElapsedTimer timer;
    timer.start();
    const bool ok = RideTransfer(ZartoMkAFun::getInstance()).downloadRides(folder);
    const double seconds = timer.nsecsElapsed() / 1e9;
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    QTemporaryDir dir;
    RideTransfer::setConnectedCheck([] { return true; });
    const int points = argc > 1 ? std::atoi(argv[1]) : 2000;

    const MkASimulator::Ride ride = makeRide(points, 4);
    const MkASimulator::Ride empty = makeRide(1, 1);
    // The commands around a ride read (list, 0x75, profile, port opening and
    // closing) take the same time whatever the ride: measured on a ride of
    // one point and taken off.
    const double fixed = timeDownload(empty, dir.path());
    const double whole = timeDownload(ride, dir.path());
    if (fixed < 0 || whole < 0) {
        std::printf("download failed\n");
        return 1;
    }

    qint64 exchange = 9; // the ride read command
    qint64 emptyExchange = 9;
    for (const QByteArray &packet : ride.packets())
        exchange += packet.size() + 5; // each packet and its acknowledgement
    for (const QByteArray &packet : empty.packets())
        emptyExchange += packet.size() + 5;
    exchange += 4; // the end packet
    emptyExchange += 4;
    const qint64 rideBytes = ride.rideData().size();

    const double read = whole - fixed + double(emptyExchange) / kLineRate;
    const double rate = rideBytes / read;
    const double allowed = rideBytes / (double(exchange) / kLineRate);
    std::printf("ride: %d points, %lld ride bytes, %lld bytes on the line\n", points,
                static_cast<long long>(rideBytes), static_cast<long long>(exchange));
    std::printf("whole download: %.2f s (commands around the ride read: %.2f s)\n", whole, fixed);
    std::printf("ride read: %.2f s, %.0f ride bytes/s\n", read, rate);
    std::printf("line limit %d bytes/s: %.1f %%\n", kLineRate, 100.0 * rate / kLineRate);
    std::printf("protocol-allowed %.0f ride bytes/s: %.1f %%\n", allowed, 100.0 * rate / allowed);
    std::printf("whole download against the protocol-allowed time: %.1f %%\n",
                100.0 * (double(exchange) / kLineRate) / whole);
    return 0;
}
