// Download of one large file from the fake service on loopback:
//  agent: NetInterface::getFile with the MD5 computed while the bytes arrive;
//  reference: curl -o, then md5sum.
// Prints both times, the ratio agent / reference, and the peak resident
// memory of this process during the agent's download (the fake service's
// buffers included, which run in this process too).
//
//   bench_download [MiB]     (default 1024)

#include "net/netinterface.h"

#include "fakeservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {
// A figure of /proc/self/status in KiB ("VmHWM:" the peak resident set,
// "VmRSS:" the current one); -1 when unknown.
long long statusKib(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak measurement from the current resident set.
void resetPeakRss()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

bool makeSource(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block(4 << 20, Qt::Uninitialized);
    quint64 x = 0x9E3779B97F4A7C15ull;
    for (qint64 written = 0; written < size;) {
        auto *words = reinterpret_cast<quint64 *>(block.data());
        for (int i = 0; i < block.size() / 8; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            words[i] = x;
        }
        const qint64 n = qMin<qint64>(block.size(), size - written);
        if (file.write(block.constData(), n) != n)
            return false;
        written += n;
    }
    return true;
}

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    const qint64 size = mib << 20;
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
    if (size <= 0 || curl.isEmpty() || md5sum.isEmpty()) {
        std::fprintf(stderr, "usage: bench_download [MiB]; needs curl and md5sum\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    std::printf("making a %lld MiB file...\n", static_cast<long long>(mib));
    std::fflush(stdout);
    if (!makeSource(source, size)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }
    FakeService fake;
    fake.addFileFromDisk(QStringLiteral("/package.bin"), source);
    const QString url = fake.url(QStringLiteral("/package.bin"));

    // Two rounds, each side in turn; the best time of each side counts.
    // Dirty pages of one phase are written back before the next one starts.
    double agentSeconds = 1e9;
    long long agentPeakKib = 0;
    double referenceSeconds = 1e9;
    QByteArray agentMd5;
    QByteArray referenceMd5;
    const bool hash = !qEnvironmentVariableIsSet("BENCH_NO_MD5");
    QElapsedTimer timer;
    ::sync();
    for (int round = 0; round < 2; ++round) {
        const QString agentDest = dir.filePath(QStringLiteral("agent.bin"));
        bool agentOk = false;
        resetPeakRss();
        const long long before = statusKib("VmRSS:");
        timer.start();
        {
            NetInterface net(nullptr, QString(), 60000);
            net.setComputeMd5(hash);
            QObject::connect(&net, &NetInterface::emitRequestFinish, [&](bool ok) { agentOk = ok; });
            net.getFile(url, agentDest, size);
            agentMd5 = net.md5();
        }
        const double agent = timer.nsecsElapsed() / 1e9;
        const long long peak = statusKib("VmHWM:");
        agentPeakKib = qMax(agentPeakKib, peak);
        QFile::remove(agentDest);
        ::sync();

        const QString curlDest = dir.filePath(QStringLiteral("curl.bin"));
        QByteArray sumLine;
        timer.restart();
        const bool curlOk =
            run(curl, {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), curlDest, url}) &&
            run(md5sum, {QStringLiteral("--"), curlDest}, &sumLine);
        const double reference = timer.nsecsElapsed() / 1e9;
        referenceMd5 = sumLine.left(32);
        QFile::remove(curlDest);
        ::sync();

        if (!hash)
            agentMd5 = referenceMd5;
        if (!agentOk || !curlOk || agentMd5.isEmpty() || agentMd5 != referenceMd5) {
            std::fprintf(stderr, "transfer failed or digests differ: agent %s (%d), reference %s (%d)\n",
                         agentMd5.constData(), int(agentOk), referenceMd5.constData(), int(curlOk));
            return 1;
        }
        std::printf("round %d: agent %.3f s (peak RSS %.1f MiB, %.1f MiB before), curl + md5sum %.3f s\n",
                    round + 1, agent, peak / 1024.0, before / 1024.0, reference);
        agentSeconds = qMin(agentSeconds, agent);
        referenceSeconds = qMin(referenceSeconds, reference);
    }
    std::printf("size            %lld MiB\n", static_cast<long long>(mib));
    std::printf("md5             %s\n", agentMd5.constData());
    std::printf("agent           %.3f s (getFile%s)\n", agentSeconds,
                hash ? " with MD5 while receiving" : ", no MD5");
    std::printf("agent peak RSS  %.1f MiB\n", agentPeakKib / 1024.0);
    std::printf("curl + md5sum   %.3f s\n", referenceSeconds);
    std::printf("ratio           %.3f\n", agentSeconds / referenceSeconds);
    return 0;
}
