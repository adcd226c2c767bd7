// zarto-mkb-sim: a simulated ZartoMkB, two folders laid out like its system
// and data volumes, plugged into the agent through the volume table file
// (ZARTOAGENT_VOLUME_TABLE) and pulled out again on Ctrl+C.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>

#include "mkbvolumes.h"

static void usage()
{
    std::fprintf(stderr, "usage: zarto-mkb-sim --table FILE [--folder DIR] [--uuid TEXT] [--sku TEXT] "
                         "[--name TEXT] [--system-label LABEL] [--data-label LABEL] [--ride GPX]...\n");
}

int main(int argc, char **argv)
{
    MkBVolumes::Identity identity;
    QString table;
    QString folder;
    QString systemLabel = QStringLiteral("VUR_SYSTEM");
    QString dataLabel = QStringLiteral("VUR_DATA");
    QStringList rides;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const QString value = hasValue ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (!hasValue) {
            usage();
            return 2;
        }
        ++i;
        if (std::strcmp(arg, "--table") == 0)
            table = value;
        else if (std::strcmp(arg, "--folder") == 0)
            folder = value;
        else if (std::strcmp(arg, "--uuid") == 0)
            identity.uuid = value;
        else if (std::strcmp(arg, "--sku") == 0)
            identity.skuId = value;
        else if (std::strcmp(arg, "--name") == 0)
            identity.displayName = value;
        else if (std::strcmp(arg, "--system-label") == 0)
            systemLabel = value;
        else if (std::strcmp(arg, "--data-label") == 0)
            dataLabel = value;
        else if (std::strcmp(arg, "--ride") == 0)
            rides << value;
        else {
            usage();
            return 2;
        }
    }
    if (table.isEmpty()) {
        usage();
        return 2;
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (!folder.isEmpty())
        QDir().mkpath(folder);
    MkBVolumes volumes(folder);
    // A given folder keeps what the agent wrote there; only missing files
    // are laid out.
    if (folder.isEmpty() || !QDir(volumes.systemRoot()).exists(QStringLiteral("device.xml"))) {
        volumes.build(identity);
        // A device in use holds its settings and recorded tracks, which a
        // backup takes (the archive tool fails on a source with no files).
        volumes.writeSystemFile(QStringLiteral("Kelpa/Settings/settings.cfg"), "Units=metric\n");
        volumes.writeDataFile(QStringLiteral("Kelpa/Tracks/20140301-0800.fit"), QByteArray(512, '\x2a'));
    }
    // Recorded rides go where the device keeps them: a profile folder of
    // Kelpa/Tracks.
    for (const QString &ride : std::as_const(rides)) {
        QFile file(ride);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", ride.toLocal8Bit().constData());
            return 2;
        }
        const QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            std::fprintf(stderr, "cannot read %s whole\n", ride.toLocal8Bit().constData());
            return 2;
        }
        volumes.writeDataFile(QStringLiteral("Kelpa/Tracks/Profile1/") + QFileInfo(ride).fileName(), content);
    }
    volumes.plug(table, systemLabel, dataLabel);
    std::printf("ZartoMkB %s\n  system volume %s (%s)\n  data volume   %s (%s)\n"
                "plugged in: %s lists both; Ctrl+C pulls them out\n",
                identity.uuid.toLocal8Bit().constData(), volumes.systemRoot().toLocal8Bit().constData(),
                systemLabel.toLocal8Bit().constData(), volumes.dataRoot().toLocal8Bit().constData(),
                dataLabel.toLocal8Bit().constData(), table.toLocal8Bit().constData());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    volumes.unplug(table);
    std::printf("pulled out\n");
    return 0;
}
