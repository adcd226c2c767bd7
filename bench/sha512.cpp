// SHA-512 of a large file by the sync's Sha2 against sha512sum, each as a
// whole process (start, read, hash, print); prints both times and the ratio.
//   bench_sha512 [MiB]        (128 MiB by default)
//   bench_sha512 --hash FILE  (the process that is timed: prints the digest)
#include "sync/sha2.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Its return value becomes the exit code of the timed child: 0, or 2 when the file can't be opened
// or read. The output line has the layout of sha512sum (digest, two spaces, path), so timeProcess
// can cut the digest out of either program's output in the same way.
int hashFile(const QString &path)
{
    QFile file(path);
    // Unbuffered, so each read goes straight into the 1 MiB buffer below without a second copy
    // inside QFile.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 2;
    Sha512Context ctx;
    sha512Init(&ctx);
    std::vector<unsigned char> buffer(1 << 20);
    for (;;) {
        const qint64 n = file.read(reinterpret_cast<char *>(buffer.data()), qint64(buffer.size()));
        if (n < 0)
            return 2;
        if (n == 0)
            break;
        sha512Update(&ctx, buffer.data(), size_t(n));
    }
    unsigned char digest[64];
    sha512Final(&ctx, digest);
    std::printf("%s  %s\n", QByteArray(reinterpret_cast<const char *>(digest), 64).toHex().constData(),
                qPrintable(path));
    return 0;
}

// The best of three runs, in seconds; the digest printed goes to *out.
double timeProcess(const QString &program, const QStringList &args, QByteArray *out)
{
    // Larger than any real run, so the first run always replaces it.
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        // No time limit, since a large file may take long. A program that can't be started also
        // ends up here; main recognises the -1 by its test for <= 0.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            return -1;
        // The clock is read before the output is collected. The first 128 characters are the 64
        // digest bytes in hex; the path and newline after them are dropped, so the two programs'
        // results can be compared directly.
        best = std::min(best, clock.nsecsElapsed() / 1e9);
        *out = process.readAllStandardOutput().left(128);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Must come before the size is parsed: the parent starts this same executable with --hash, and
    // that child must only hash and print, not start a benchmark of its own.
    if (args.size() == 3 && args.at(1) == QLatin1String("--hash"))
        return hashFile(args.at(2));

    const int mib = args.size() > 1 ? args.at(1).toInt() : 128;
    const QString sum = QStandardPaths::findExecutable(QStringLiteral("sha512sum"));
    // An argument that is not a number parses to 0 and is refused here too.
    if (sum.isEmpty() || mib <= 0 || mib >= 512) {
        std::fprintf(stderr, "needs sha512sum on PATH and a size below 512 MiB\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    {
        // The inner scope closes the file, and so flushes it, before any process reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // 2^18 words of 4 bytes are 1 MiB, so the loop below writes one MiB per pass.
        std::vector<quint32> chunk(1 << 18);
        for (int i = 0; i < mib; ++i) {
            QRandomGenerator::global()->fillRange(chunk.data(), chunk.size());
            file.write(reinterpret_cast<const char *>(chunk.data()), qint64(chunk.size() * 4));
        }
    }
    // Warm the page cache for both.
    QByteArray ours;
    QByteArray theirs;
    // The time of this call is dropped, and its digest is overwritten by the next one.
    timeProcess(sum, {path}, &theirs);
    const double tSum = timeProcess(sum, {path}, &theirs);
    const double tOurs =
        timeProcess(QCoreApplication::applicationFilePath(), {QStringLiteral("--hash"), path}, &ours);
    if (tSum <= 0 || tOurs <= 0) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    std::printf("SHA-512 of %d MiB, whole processes, best of 3\n", mib);
    std::printf("  sha512sum : %.3f s\n", tSum);
    std::printf("  Sha2      : %.3f s\n", tOurs);
    std::printf("  ratio     : %.2f x sha512sum\n", tOurs / tSum);
    std::printf("  digests   : %s\n", ours == theirs ? "equal" : "DIFFERENT");
    // Differing digests make the benchmark fail, whatever the times were.
    return ours == theirs ? 0 : 1;
}
