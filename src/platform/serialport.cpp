/*
 * Drives a serial line through a non-blocking descriptor, with poll() supplying the waits that the
 * time-outs allow. open() stores the descriptor in m_fd only once the line is set up, and the
 * other calls test m_fd before they touch the line. markFailure() records the error text and sets
 * m_gone for errors that mean the device has left; reads and writes are then refused until the
 * port is reopened.
 */
#include "platform/serialport.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

SerialPort::~SerialPort()
{
    close();
}

void SerialPort::markFailure(int err)
{
    m_error = QString::fromLocal8Bit(std::strerror(err));
    if (err == EIO || err == ENXIO || err == ENODEV || err == EBADF)
        m_gone = true;
}

bool SerialPort::open(const QString &path)
{
    close();
    m_gone = false;
    m_error.clear();
    const QByteArray native = path.toLocal8Bit();
    // O_NOCTTY keeps the line from becoming the process's controlling terminal. O_NONBLOCK keeps
    // the open from waiting for a carrier and stays in force for later reads and writes.
    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        markFailure(errno);
        // m_gone is for a line that was open and then went away, so a failed open clears it even
        // when the error, such as ENXIO, has just set it.
        m_gone = false;
        return false;
    }
    if (!isatty(fd)) {
        ::close(fd);
        m_error = QStringLiteral("not a terminal");
        return false;
    }
    // Not shared: a second open fails while we hold the line.
    if (ioctl(fd, TIOCEXCL) != 0) {
        // Refused settings leave the line as it was; go on.
    }

    termios tio;
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        cfsetispeed(&tio, B57600);
        cfsetospeed(&tio, B57600);
        // Clearing HUPCL keeps the last close from dropping the modem lines; CLOCAL below makes
        // the driver ignore the carrier signal.
        tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
        tio.c_cflag |= CS8 | CLOCAL | CREAD;
        tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | IGNBRK);
        // With both at 0 the driver does not hold a read back for more bytes or time; the waiting
        // is left to poll().
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        tcsetattr(fd, TCSANOW, &tio);
    }
    // DTR and RTS off; a line without modem lines refuses, which is fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &lines);

    m_fd = fd;
    return true;
}

void SerialPort::close()
{
    if (m_fd < 0)
        return;
    // Exclusive mode belongs to the terminal, not to this descriptor, so it is lifted while the
    // descriptor can still reach it.
    ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
}

bool SerialPort::write(const void *data, int length)
{
    if (m_fd < 0 || m_gone)
        return false;
    const char *p = static_cast<const char *>(data);
    int left = length;
    QElapsedTimer timer;
    timer.start();
    // The line may take only part of the data: if 60 of 100 bytes are accepted, p moves on by 60
    // and 40 are left. The timer runs over the whole call, so the pieces share one time-out. A
    // length of 0 succeeds at once.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, size_t(left));
        if (n > 0) {
            p += n;
            left -= int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            markFailure(errno);
            return false;
        }
        const int remaining = m_writeTimeoutMs - int(timer.elapsed());
        if (remaining <= 0) {
            m_error = QStringLiteral("write time-out");
            return false;
        }
        pollfd pfd{m_fd, POLLOUT, 0};
        const int r = ::poll(&pfd, 1, remaining);
        // A poll that times out or is interrupted needs no branch of its own: the loop tries the
        // write again and the elapsed time decides.
        if (r > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            markFailure(EIO);
            return false;
        }
    }
    return true;
}

int SerialPort::read(void *data, int maxLength)
{
    if (m_fd < 0 || m_gone)
        return -1;
    if (maxLength <= 0)
        return 0;
    for (;;) {
        // Both 0 and EAGAIN lead on to the wait. A hung-up line can also read as 0, and only the
        // poll below tells it from an empty queue.
        const ssize_t n = ::read(m_fd, data, size_t(maxLength));
        if (n > 0)
            return int(n);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            markFailure(errno);
            return -1;
        }
        break;
    }
    // Queue empty: wait for a first byte.
    pollfd pfd{m_fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&pfd, 1, m_readTimeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r <= 0)
        return 0;
    // Data is taken before the hang-up flags are looked at, so bytes that came in just before the
    // line dropped still reach the caller.
    if (pfd.revents & POLLIN) {
        const ssize_t n = ::read(m_fd, data, size_t(maxLength));
        if (n > 0)
            return int(n);
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            markFailure(errno);
            return -1;
        }
    }
    // A hung-up line reads as end of file and polls as POLLHUP.
    if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        markFailure(EIO);
        return -1;
    }
    return 0;
}

int SerialPort::queuedBytes() const
{
    if (m_fd < 0 || m_gone)
        return 0;
    int count = 0;
    if (ioctl(m_fd, FIONREAD, &count) != 0)
        return 0;
    return count;
}

void SerialPort::purge()
{
    if (m_fd < 0)
        return;
    // Output goes first, so bytes still waiting to be sent cannot draw a reply after the input has
    // been emptied.
    tcflush(m_fd, TCOFLUSH);
    tcflush(m_fd, TCIFLUSH);
}
