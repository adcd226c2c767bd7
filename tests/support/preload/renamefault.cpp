// A library for LD_PRELOAD: renames whose source path contains a chosen text
// are counted, and the Nth of them fails or ends the process on the spot,
// as a crash or a pulled plug would. Set through the environment variable
// ZARTO_RENAME_FAULT="N:MODE:TEXT" at start; MODE "kill" ends the process
// with SIGKILL before the Nth rename happens, "fail" makes the Nth and every
// later one fail with EIO.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Fault
{
    long at = 0;
    bool kill = false;
    std::string text;
};

const Fault &fault()
{
    static const Fault f = [] {
        Fault out;
        const char *spec = std::getenv("ZARTO_RENAME_FAULT");
        if (!spec)
            return out;
        char *end = nullptr;
        out.at = std::strtol(spec, &end, 10);
        if (!end || *end != ':')
            return Fault();
        const char *mode = end + 1;
        const char *colon = std::strchr(mode, ':');
        if (!colon)
            return Fault();
        out.kill = std::strncmp(mode, "kill", size_t(colon - mode)) == 0;
        out.text = colon + 1;
        return out;
    }();
    return f;
}

std::atomic<long> g_count{0};

// True when this rename is to fail (errno set); never returns on a kill.
bool strike(const char *from)
{
    const Fault &f = fault();
    if (f.at <= 0 || f.text.empty() || !from || !std::strstr(from, f.text.c_str()))
        return false;
    const long n = ++g_count;
    if (n < f.at)
        return false;
    if (f.kill)
        ::kill(::getpid(), SIGKILL);
    errno = EIO;
    return true;
}

template <typename F> F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int rename(const char *from, const char *to)
{
    static auto real = next<int (*)(const char *, const char *)>("rename");
    return strike(from) ? -1 : real(from, to);
}

__attribute__((visibility("default"))) int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    return strike(from) ? -1 : real(fromDir, from, toDir, to);
}

__attribute__((visibility("default"))) int renameat2(int fromDir, const char *from, int toDir, const char *to,
                                                     unsigned int flags)
{
    static auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return strike(from) ? -1 : real(fromDir, from, toDir, to, flags);
}
}
