// zarto-mka-sim: a simulated ZartoMkA on a pseudo-terminal, for trying the
// agent without a device. With --ports FILE the port is added to that file
// (ZARTOAGENT_SERIAL_PORTS of the agent) and removed again on Ctrl+C. With
// --rides N it holds N recorded rides (laps and points, one a day from
// 1 May 2026), which the agent reads, uploads and may delete.

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>

#include "mkasimulator.h"

static void usage()
{
    std::fprintf(stderr, "usage: zarto-mka-sim [--ports FILE] [--uuid TEXT] [--sku TEXT] [--name TEXT] "
                         "[--firmware TEXT] [--rides N] [--line-rate BYTES_PER_SECOND]\n");
}

// A file that is missing or cannot be opened gives an empty list. Lines are trimmed and blank ones
// dropped, so that contains() and removeAll() in main() compare bare port paths.
static QStringList readLines(const QString &path)
{
    QStringList lines;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!f.atEnd()) {
            const QString line = QString::fromLocal8Bit(f.readLine()).trimmed();
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}

// The list replaces the whole file, so the caller has to pass every line that is to stay.
static void writeLines(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    for (const QString &line : lines)
        f.write(line.toLocal8Bit() + '\n');
}

int main(int argc, char **argv)
{
    MkASimulator::Identity identity;
    QString portsFile;
    int rides = 0;
    int lineRate = 0;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Every option takes a value, so one given as the last argument matches no branch and ends
        // in the usage text with exit code 2.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--ports") == 0 && hasValue)
            portsFile = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(arg, "--uuid") == 0 && hasValue)
            identity.uuid = argv[++i];
        else if (std::strcmp(arg, "--sku") == 0 && hasValue)
            identity.skuId = argv[++i];
        else if (std::strcmp(arg, "--name") == 0 && hasValue)
            identity.hardwareName = argv[++i];
        else if (std::strcmp(arg, "--firmware") == 0 && hasValue)
            identity.firmwareVersion = argv[++i];
        else if (std::strcmp(arg, "--rides") == 0 && hasValue)
            rides = std::atoi(argv[++i]);
        else if (std::strcmp(arg, "--line-rate") == 0 && hasValue)
            lineRate = std::atoi(argv[++i]);
        else {
            usage();
            return 2;
        }
    }

    // Blocked before sim.start(), because the simulator's thread inherits the mask. A stop signal
    // then stays pending until sigwait() takes it, instead of ending the process with the port
    // still listed.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    MkASimulator sim;
    if (!sim.start()) {
        std::fprintf(stderr, "zarto-mka-sim: no pseudo-terminal\n");
        return 1;
    }
    sim.setIdentity(identity);
    // sampleRide() stores the ride number as a two-byte id, so this limit keeps the ids distinct.
    // A line rate of 0 sends replies unpaced.
    if (rides < 0 || rides > 65535 || lineRate < 0) {
        usage();
        return 2;
    }
    QList<MkASimulator::Ride> list;
    for (int k = 0; k < rides; ++k)
        list << MkASimulator::sampleRide(k);
    sim.setRides(list);
    sim.setProfile("Rider", 0);
    sim.setLineRate(lineRate);
    const QString port = sim.portPath();
    std::printf("ZartoMkA %s on %s, %d rides\n", identity.uuid.constData(), port.toLocal8Bit().constData(),
                rides);
    if (!portsFile.isEmpty()) {
        QStringList lines = readLines(portsFile);
        // The system reuses pseudo-terminal paths, so a line left by an earlier run may already
        // name this port.
        if (!lines.contains(port))
            lines << port;
        writeLines(portsFile, lines);
        std::printf("plugged in: %s lists the port; Ctrl+C pulls it out\n",
                    portsFile.toLocal8Bit().constData());
    }
    // Output to a pipe is buffered, and sigwait() below blocks until a stop signal comes.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    std::printf("%d rides left on the device, %d deleted\n", int(sim.rides().size()),
                int(sim.deletedIds().size()));

    if (!portsFile.isEmpty()) {
        // Read again instead of reusing the earlier list, so that ports added by others in the
        // meantime survive the rewrite. The entry goes before sim.stop() closes the terminal.
        QStringList lines = readLines(portsFile);
        lines.removeAll(port);
        writeLines(portsFile, lines);
    }
    sim.stop();
    std::printf("pulled out\n");
    return 0;
}
