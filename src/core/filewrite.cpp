/*
 * Replaces a file by way of a temporary one: writeWhole turns down links and non-files, creates
 * the temporary file and sets its mode before any byte goes in. writeAll, fsync, close and
 * readBack then follow in that order, and the first to fail decides the error reported. Up to the
 * rename a failure costs only the temporary file, which is unlinked. Syncing the folder comes
 * last.
 */
#include "filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *pError, const QString &text)
{
    if (pError)
        *pError = text;
    return false;
}

QString errnoText(const char *what, int err)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(err)));
}

// The process's umask, read without changing it (umask(2) can only be read by setting it).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The text after "Umask:" is octal: "0022" gives 022, and a new file then gets
                // 0666 & ~022 = 0644.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    // Without a readable mask the strict 077 applies, so a new file ends up 0600.
    return 077;
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // write may take fewer bytes than asked; p and left move on by what it took and the loop
        // sends the rest.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write of nothing sets no errno and could repeat forever, so it ends here as a full
        // disk.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool readBack(const QByteArray &path, const QByteArray &expected)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    QByteArray got;
    got.reserve(expected.size());
    char buf[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        got.append(buf, n);
        // More bytes than expected already mean a mismatch, so reading on is pointless.
        if (got.size() > expected.size()) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok && got == expected;
}

} // namespace

bool FileWrite::writeWhole(const QString &sPath, const QByteArray &data, QString *pError)
{
    const QFileInfo target(sPath);
    if (target.isSymLink())
        return fail(pError, QStringLiteral("%1 is a link").arg(sPath));
    if (target.exists() && !target.isFile())
        return fail(pError, QStringLiteral("%1 is not a file").arg(sPath));

    const QByteArray finalPath = QFile::encodeName(target.absoluteFilePath());
    // A name in the target's folder keeps both files on one file system, which rename needs.
    // mkostemp fills in the X's in place, so tempPath then names the real file.
    QByteArray tempPath = finalPath + ".XXXXXX";
    const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(pError, errnoText("create", errno));

    // Keep the target's access rights; a new file gets the usual ones.
    struct stat st;
    const mode_t mode =
        ::lstat(finalPath.constData(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    ::fchmod(fd, mode);

    bool ok = writeAll(fd, data);
    int err = ok ? 0 : errno;
    // fsync reports what the page cache could not place (a full disk among them).
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && !readBack(tempPath, data)) {
        ok = false;
        // A mismatch sets no errno, so a general I/O error stands for it.
        err = EIO;
    }
    if (!ok) {
        ::unlink(tempPath.constData());
        return fail(pError, errnoText("write", err));
    }
    if (::rename(tempPath.constData(), finalPath.constData()) != 0) {
        err = errno;
        ::unlink(tempPath.constData());
        return fail(pError, errnoText("rename", err));
    }
    // The new name is kept only once the folder itself reaches the disk. A
    // folder that cannot be synced at all (some file systems) is no failure.
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL || errno == ENOTSUP;
        err = errno;
        ::close(dirFd);
        if (!synced)
            return fail(pError, errnoText("sync folder", err));
    }
    return true;
}
