// A library for LD_PRELOAD: once armed, reads of one file fail with EIO past
// a given offset, and optionally the size queries of that file fail too.
// A test finds zarto_readfault_arm with dlsym(RTLD_DEFAULT, ...) and arms it
// with the file's canonical path; a null path disarms it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex g_mutex;
std::string g_path;
long long g_after = 0;
bool g_failStat = false;

bool isTarget(int fd, bool *failStat, long long *after)
{
    std::string path;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_path.empty())
            return false;
        path = g_path;
        *failStat = g_failStat;
        *after = g_after;
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return path == target;
}

template <typename F> F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// How many bytes of count the read at fd may still give; -1 with EIO set
// when none.
ssize_t allowed(int fd, size_t count)
{
    bool failStat = false;
    long long after = 0;
    if (!isTarget(fd, &failStat, &after))
        return ssize_t(count);
    const off_t pos = ::lseek(fd, 0, SEEK_CUR);
    if (pos < 0 || pos >= after) {
        errno = EIO;
        return -1;
    }
    const long long left = after - pos;
    return ssize_t(count < size_t(left) ? count : size_t(left));
}

bool statFails(int fd)
{
    bool failStat = false;
    long long after = 0;
    return isTarget(fd, &failStat, &after) && failStat;
}

} // namespace

extern "C" {

void zarto_readfault_arm(const char *path, long long after, int failStat)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_path = path ? path : "";
    g_after = after;
    g_failStat = failStat != 0;
}

ssize_t read(int fd, void *buf, size_t count)
{
    static auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    const ssize_t n = allowed(fd, count);
    if (n < 0)
        return -1;
    return real(fd, buf, size_t(n));
}

ssize_t __read_chk(int fd, void *buf, size_t count, size_t)
{
    return read(fd, buf, count);
}

int fstat(int fd, struct stat *st)
{
    static auto real = next<int (*)(int, struct stat *)>("fstat");
    if (statFails(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, st);
}

int fstat64(int fd, struct stat64 *st)
{
    static auto real = next<int (*)(int, struct stat64 *)>("fstat64");
    if (statFails(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, st);
}

int statx(int dirfd, const char *path, int flags, unsigned int mask, struct statx *st)
{
    static auto real = next<int (*)(int, const char *, int, unsigned int, struct statx *)>("statx");
    if ((flags & AT_EMPTY_PATH) && path[0] == '\0' && statFails(dirfd)) {
        errno = EIO;
        return -1;
    }
    return real(dirfd, path, flags, mask, st);
}

} // extern "C"
