// A full disk for tests, loaded with LD_PRELOAD: writes to files whose path
// begins with a chosen text (a folder) fail as they do on a file system
// without room. Off until told:
// the environment variable ZARTO_FULL_DISK ("MODE:FOLDER") at start, or
// zarto_fulldisk_set() at run time (found with dlsym by the test).
//
// Modes: 1 every write fails with ENOSPC (after the bytes of room are spent);
// 2 writes report success but nothing reaches the file, and fsync fails with
// ENOSPC (delayed allocation on a full disk); 3 as 2, but fsync succeeds too,
// so only reading the file back tells; 4 the disk fails to read: every read
// fails with EIO, writes pass; 5 writes land, but fsync of the files (or of
// the folder) fails with EIO.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

char g_folder[4096];
char g_spare[4096]; // a path (prefix) that keeps its room, such as a log file
std::atomic<int> g_mode{0};
std::atomic<bool> g_exact{false}; // the chosen text names one file, not the start of names
std::atomic<long long> g_room{0};
std::atomic<long long> g_refused{0};

template <typename F> F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The path of the file under fd begins with the chosen text (a folder, or a
// folder and the start of a file name).
bool inFolder(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    const size_t len = std::strlen(g_folder);
    const size_t spare = std::strlen(g_spare);
    if (spare > 0 && std::strncmp(path, g_spare, spare) == 0)
        return false;
    if (g_exact.load())
        return len > 0 && std::strcmp(path, g_folder) == 0;
    return len > 0 && std::strncmp(path, g_folder, len) == 0;
}

// The mode is one of the full-disk ones (writes are affected).
bool writeMode(int mode)
{
    return mode >= 1 && mode <= 3;
}

// What happens to a write of count bytes to fd.
struct Verdict
{
    enum
    {
        Pass,
        Part,
        Refuse,
        Drop
    } action;
    size_t bytes; // Part: how many to pass on
};

Verdict judgeWrite(int fd, size_t count)
{
    const int mode = g_mode.load(std::memory_order_acquire);
    if (!writeMode(mode) || count == 0 || !inFolder(fd))
        return {Verdict::Pass, count};
    if (mode == 1) {
        long long room = g_room.load();
        while (room > 0) {
            const long long take = room < (long long)count ? room : (long long)count;
            if (g_room.compare_exchange_weak(room, room - take))
                return {Verdict::Part, size_t(take)};
        }
        ++g_refused;
        return {Verdict::Refuse, 0};
    }
    ++g_refused;
    return {Verdict::Drop, count};
}

bool flushFails(int fd)
{
    const int mode = g_mode.load(std::memory_order_acquire);
    if ((mode != 2 && mode != 5) || !inFolder(fd))
        return false;
    if (mode == 5)
        ++g_refused;
    errno = mode == 5 ? EIO : ENOSPC;
    return true;
}

struct Init
{
    Init()
    {
        const char *spec = std::getenv("ZARTO_FULL_DISK");
        if (spec && spec[0] >= '1' && spec[0] <= '5' && spec[1] == ':') {
            std::strncpy(g_folder, spec + 2, sizeof g_folder - 1);
            g_mode.store(spec[0] - '0');
        }
    }
} g_init;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void zarto_fulldisk_set(int mode, const char *folder, long long room)
{
    g_mode.store(0, std::memory_order_release);
    std::strncpy(g_folder, folder ? folder : "", sizeof g_folder - 1);
    g_spare[0] = '\0';
    g_exact.store(false);
    g_room.store(room);
    g_refused.store(0);
    g_mode.store(mode, std::memory_order_release);
}

// Files whose path begins with prefix keep their room (set after zarto_fulldisk_set).
__attribute__((visibility("default"))) void zarto_fulldisk_spare(const char *prefix)
{
    std::strncpy(g_spare, prefix ? prefix : "", sizeof g_spare - 1);
}

// Only the file named at zarto_fulldisk_set, not the others whose path begins
// with it (set after zarto_fulldisk_set).
__attribute__((visibility("default"))) void zarto_fulldisk_exact()
{
    g_exact.store(true);
}

// Writes refused or dropped since the last zarto_fulldisk_set.
__attribute__((visibility("default"))) long long zarto_fulldisk_refused()
{
    return g_refused.load();
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void *buf, size_t count)
{
    static auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    const Verdict verdict = judgeWrite(fd, count);
    switch (verdict.action) {
    case Verdict::Pass:
    case Verdict::Part:
        return real(fd, buf, verdict.bytes);
    case Verdict::Refuse:
        errno = ENOSPC;
        return -1;
    case Verdict::Drop:
        break;
    }
    return ssize_t(count);
}

__attribute__((visibility("default"))) ssize_t pwrite(int fd, const void *buf, size_t count, off_t offset)
{
    static auto real = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    const Verdict verdict = judgeWrite(fd, count);
    switch (verdict.action) {
    case Verdict::Pass:
    case Verdict::Part:
        return real(fd, buf, verdict.bytes, offset);
    case Verdict::Refuse:
        errno = ENOSPC;
        return -1;
    case Verdict::Drop:
        break;
    }
    return ssize_t(count);
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void *buf, size_t count, off_t offset)
{
    return pwrite(fd, buf, count, offset);
}

__attribute__((visibility("default"))) ssize_t writev(int fd, const struct iovec *iov, int iovcnt)
{
    static auto real = next<ssize_t (*)(int, const struct iovec *, int)>("writev");
    size_t count = 0;
    for (int i = 0; i < iovcnt; ++i)
        count += iov[i].iov_len;
    const Verdict verdict = judgeWrite(fd, count);
    switch (verdict.action) {
    case Verdict::Pass:
        return real(fd, iov, iovcnt);
    case Verdict::Part: {
        // Room for part of it: the bytes that fit, from the vectors in order.
        struct iovec part[64];
        int n = 0;
        size_t left = verdict.bytes;
        for (int i = 0; i < iovcnt && left > 0 && n < 64; ++i) {
            part[n].iov_base = iov[i].iov_base;
            part[n].iov_len = iov[i].iov_len < left ? iov[i].iov_len : left;
            left -= part[n].iov_len;
            ++n;
        }
        return real(fd, part, n);
    }
    case Verdict::Refuse:
        errno = ENOSPC;
        return -1;
    case Verdict::Drop:
        break;
    }
    return ssize_t(count);
}

__attribute__((visibility("default"))) ssize_t copy_file_range(int in, off_t *inOffset, int out,
                                                               off_t *outOffset, size_t count, unsigned flags)
{
    static auto real = next<ssize_t (*)(int, off_t *, int, off_t *, size_t, unsigned)>("copy_file_range");
    if (writeMode(g_mode.load()) && inFolder(out)) {
        // Copies go through read and write, where the disk is full.
        errno = EXDEV;
        return -1;
    }
    return real(in, inOffset, out, outOffset, count, flags);
}

__attribute__((visibility("default"))) ssize_t sendfile(int out, int in, off_t *offset, size_t count)
{
    static auto real = next<ssize_t (*)(int, int, off_t *, size_t)>("sendfile");
    if (writeMode(g_mode.load()) && inFolder(out)) {
        errno = EINVAL;
        return -1;
    }
    return real(out, in, offset, count);
}

__attribute__((visibility("default"))) ssize_t sendfile64(int out, int in, off_t *offset, size_t count)
{
    return sendfile(out, in, offset, count);
}

__attribute__((visibility("default"))) int fallocate(int fd, int mode, off_t offset, off_t len)
{
    static auto real = next<int (*)(int, int, off_t, off_t)>("fallocate");
    if (g_mode.load() == 1 && len > 0 && inFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, mode, offset, len);
}

__attribute__((visibility("default"))) int fallocate64(int fd, int mode, off_t offset, off_t len)
{
    return fallocate(fd, mode, offset, len);
}

__attribute__((visibility("default"))) int posix_fallocate(int fd, off_t offset, off_t len)
{
    static auto real = next<int (*)(int, off_t, off_t)>("posix_fallocate");
    if (g_mode.load() == 1 && len > 0 && inFolder(fd))
        return ENOSPC;
    return real(fd, offset, len);
}

__attribute__((visibility("default"))) int posix_fallocate64(int fd, off_t offset, off_t len)
{
    return posix_fallocate(fd, offset, len);
}

__attribute__((visibility("default"))) ssize_t read(int fd, void *buf, size_t count)
{
    static auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    if (g_mode.load(std::memory_order_acquire) == 4 && count > 0 && inFolder(fd)) {
        ++g_refused;
        errno = EIO;
        return -1;
    }
    return real(fd, buf, count);
}

__attribute__((visibility("default"))) int fsync(int fd)
{
    static auto real = next<int (*)(int)>("fsync");
    if (flushFails(fd))
        return -1;
    return real(fd);
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    static auto real = next<int (*)(int)>("fdatasync");
    if (flushFails(fd))
        return -1;
    return real(fd);
}

} // extern "C"
