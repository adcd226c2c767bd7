/*
 * Controls the preloaded library through functions looked up by name at run time, so the program
 * also links and starts without it. The constructor passes the resolved prefix, mode and room, and
 * the destructor passes mode 0 and an empty prefix. These calls carry no object handle, so the
 * library cannot tell two FullDisk objects apart. ensureLoaded has to run first, as it replaces
 * the process.
 */
#include "fulldisk.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

#ifndef ZARTO_FULLDISK_LIBRARY
#define ZARTO_FULLDISK_LIBRARY ""
#endif

namespace {
using SetFunction = void (*)(int, const char *, long long);
using CountFunction = long long (*)();

SetFunction setFunction()
{
    return reinterpret_cast<SetFunction>(dlsym(RTLD_DEFAULT, "zarto_fulldisk_set"));
}

// The paths of open files come with links resolved.
QByteArray resolved(const QString &prefix)
{
    // A missing file has no canonical path, so only its folder is resolved and the name put back:
    // with /tmp/link leading to /data, /tmp/link/ab becomes /data/ab.
    const QFileInfo info(prefix);
    const QString path = info.isDir() ? info.canonicalFilePath()
                                      : QFileInfo(info.absolutePath()).canonicalFilePath() +
                                            QLatin1Char('/') + info.fileName();
    return QFile::encodeName(path);
}
} // namespace

FullDisk::FullDisk(const QString &prefix, Mode mode, qint64 room)
{
    if (SetFunction set = setFunction())
        set(int(mode), resolved(prefix).constData(), room);
    else
        qWarning("FullDisk: the preload library is not loaded");
}

FullDisk::~FullDisk()
{
    if (SetFunction set = setFunction())
        set(0, "", 0);
}

void FullDisk::spare(const QString &prefix)
{
    using SpareFunction = void (*)(const char *);
    if (auto set = reinterpret_cast<SpareFunction>(dlsym(RTLD_DEFAULT, "zarto_fulldisk_spare")))
        set(resolved(prefix).constData());
}

void FullDisk::onlyThisFile()
{
    using ExactFunction = void (*)();
    if (auto set = reinterpret_cast<ExactFunction>(dlsym(RTLD_DEFAULT, "zarto_fulldisk_exact")))
        set();
}

qint64 FullDisk::refused() const
{
    auto count = reinterpret_cast<CountFunction>(dlsym(RTLD_DEFAULT, "zarto_fulldisk_refused"));
    // -1 tells a missing library from a count of zero.
    return count ? count() : -1;
}

bool FullDisk::loaded()
{
    return setFunction() != nullptr;
}

QByteArray FullDisk::preloadValue()
{
    QByteArray value = ZARTO_FULLDISK_LIBRARY;
    const QByteArray before = qgetenv("LD_PRELOAD");
    // Libraries already listed are kept behind this one: "x.so" becomes "<library>:x.so".
    if (!before.isEmpty() && !before.contains(value))
        value += ':' + before;
    else if (!before.isEmpty())
        value = before;
    return value;
}

void FullDisk::ensureLoaded(char **argv)
{
    // The variable marks the second start, so a library that fails to load cannot cause endless
    // restarts.
    if (loaded() || qEnvironmentVariableIsSet("ZARTO_FULLDISK_REEXEC"))
        return;
    qputenv("ZARTO_FULLDISK_REEXEC", "1");
    qputenv("LD_PRELOAD", preloadValue());
    // The sanitizer's runtime need not come first once the library is in front.
    QByteArray asan = qgetenv("ASAN_OPTIONS");
    if (!asan.contains("verify_asan_link_order"))
        asan += asan.isEmpty() ? "verify_asan_link_order=0" : ":verify_asan_link_order=0";
    qputenv("ASAN_OPTIONS", asan);
    ::execv("/proc/self/exe", argv);
    // Reached only when execv fails; the program then goes on without the library.
    std::perror("FullDisk: starting again with the library failed");
}
