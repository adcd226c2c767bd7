#pragma once

#include <QByteArray>
#include <QString>

// A raw serial line through termios: 57600 baud, 8N1, no flow control,
// opened exclusively. Reads follow the device link's time-out rule: return at
// once with what the input queue holds, or wait up to the read time-out for a
// first byte when it is empty. A hang-up or EIO marks the port gone; every
// later call fails quietly.
class SerialPort
{
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    // Opens the device path for reading and writing (an existing device only)
    // and applies the line settings. False when it cannot be opened.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // True once the line hung up or reported an I/O error.
    bool isGone() const { return m_gone; }
    // errno text of the last failure.
    QString errorString() const { return m_error; }

    // Writes all bytes or fails; the write time-out bounds the wait.
    bool write(const void *data, int length);
    // Reads at most maxLength bytes: what is queued at once, else waits up to
    // the read time-out for a first byte. 0 on time-out (or maxLength 0),
    // -1 when the port is closed or gone.
    int read(void *data, int maxLength);
    // Bytes waiting in the input queue, 0 when none or on error.
    int queuedBytes() const;
    // Discards the pending output, then the pending input.
    void purge();
    // Clears the gone/error state kept from the last call (the line's own
    // errors need no clearing on this system).
    void clearError() { m_error.clear(); }

    void setReadTimeout(int ms) { m_readTimeoutMs = ms; }
    void setWriteTimeout(int ms) { m_writeTimeoutMs = ms; }
    int handle() const { return m_fd; }

private:
    void markFailure(int err);

    int m_fd = -1;
    bool m_gone = false;
    int m_readTimeoutMs = 100;
    int m_writeTimeoutMs = 100;
    QString m_error;
};
