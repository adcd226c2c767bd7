#include "mkasimulator.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

MkASimulator::MkASimulator()
{
    m_handlers.insert(0xA2, [this](const QByteArray &) { return zeroText(identity().uuid); });
    m_handlers.insert(0xA4, [this](const QByteArray &) { return zeroText(identity().skuId); });
    m_handlers.insert(0xBF, [this](const QByteArray &) {
        QByteArray name = identity().hardwareName.left(19);
        name.append(QByteArray(20 - name.size(), '\0'));
        return name;
    });
    m_handlers.insert(0x85,
                      [this](const QByteArray &) { return deviceInfoRecord(identity().firmwareVersion); });
}

MkASimulator::~MkASimulator()
{
    stop();
}

QByteArray MkASimulator::zeroText(const QByteArray &text)
{
    QByteArray t = text;
    t.append('\0');
    return t;
}

QByteArray MkASimulator::deviceInfoRecord(const QByteArray &firmwareVersion)
{
    QByteArray record(90, '\0');
    for (int i = 0; i < 26; ++i)
        record[i] = char(0x10 + i); // filler before the version text
    const QByteArray fw = firmwareVersion.left(63);
    record.replace(26, fw.size(), fw);
    return record;
}

QByteArray MkASimulator::replyFrame(quint8 command, const QByteArray &payload)
{
    QByteArray frame;
    frame.append(char(command));
    frame.append(char((payload.size() >> 8) & 0xFF));
    frame.append(char(payload.size() & 0xFF));
    frame.append(payload);
    unsigned char check = 0;
    for (int i = 1; i < frame.size(); ++i)
        check ^= static_cast<unsigned char>(frame[i]);
    frame.append(char(check));
    return frame;
}

bool MkASimulator::start()
{
    if (m_running)
        return true;
    termios tio;
    std::memset(&tio, 0, sizeof tio);
    cfmakeraw(&tio);
    cfsetispeed(&tio, B57600);
    cfsetospeed(&tio, B57600);
    char name[256] = {0};
    if (openpty(&m_master, &m_slave, name, &tio, nullptr) != 0)
        return false;
    // Our own end stays open so the master never sees a hang-up between the
    // agent's exchanges (it closes the port after each one).
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
    if (pipe(m_wake) != 0)
        return false;
    m_hungUp = false;
    m_running = true;
    m_thread = std::thread([this] { loop(); });
    return true;
}

void MkASimulator::stop()
{
    if (m_thread.joinable()) {
        m_running = false;
        const char c = 'q';
        if (write(m_wake[1], &c, 1) < 0) {
        }
        m_thread.join();
    }
    hangUpNow();
    for (int &fd : m_wake) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

void MkASimulator::hangUpNow()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_master >= 0)
        close(m_master);
    if (m_slave >= 0)
        close(m_slave);
    m_master = -1;
    m_slave = -1;
    m_hungUp = true;
}

void MkASimulator::setIdentity(const Identity &identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_identity = identity;
}

MkASimulator::Identity MkASimulator::identity() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_identity;
}

void MkASimulator::setHandler(quint8 command, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.insert(command, std::move(handler));
}

void MkASimulator::setFault(Fault fault, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = fault;
    m_faultCount = count;
}

QList<quint8> MkASimulator::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

void MkASimulator::loop()
{
    while (m_running && !m_hungUp) {
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int r = poll(fds, 2, 200);
        if (r < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        unsigned char buffer[512];
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        for (ssize_t i = 0; i < n && !m_hungUp; ++i)
            feed(buffer[i]);
    }
}

void MkASimulator::feed(unsigned char byte)
{
    switch (m_state) {
    case 0: // start byte
        if (byte == 0x02) {
            m_state = 1;
            m_payload.clear();
        }
        return;
    case 1:
        m_length = byte << 8;
        m_state = 2;
        return;
    case 2:
        m_length |= byte;
        m_state = m_length > 0 ? 3 : 4;
        return;
    case 3:
        m_payload.append(char(byte));
        if (m_payload.size() == m_length)
            m_state = 4;
        return;
    default: {
        m_state = 0;
        unsigned char check =
            static_cast<unsigned char>((m_length >> 8) & 0xFF) ^ static_cast<unsigned char>(m_length & 0xFF);
        for (char c : m_payload)
            check ^= static_cast<unsigned char>(c);
        if (check != byte || m_payload.isEmpty()) {
            ++m_badFrames;
            return;
        }
        answer(m_payload);
    }
    }
}

void MkASimulator::writeAll(const QByteArray &bytes)
{
    int done = 0;
    while (done < bytes.size() && m_master >= 0) {
        const ssize_t n = write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd pfd{m_master, POLLOUT, 0};
            poll(&pfd, 1, 50);
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

void MkASimulator::answer(const QByteArray &payload)
{
    const quint8 command = static_cast<quint8>(payload.at(0));
    Handler handler;
    Fault fault = NoFault;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands << command;
        handler = m_handlers.value(command);
        if (m_faultCount != 0) {
            fault = m_fault;
            if (m_faultCount > 0)
                --m_faultCount;
        }
    }
    if (!handler)
        return; // unknown command: the device stays silent
    QByteArray frame = replyFrame(command, handler(payload));
    switch (fault) {
    case NoFault:
        break;
    case WrongCommand:
        frame[0] = char(command ^ 0x5A);
        break;
    case CorruptCheck:
        frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 0xFF);
        break;
    case ShortReply:
        frame.truncate(qMax(1, int(frame.size()) / 2));
        break;
    case LateReply: {
        // Waits in small steps so stop() is not held up.
        int left = m_lateDelayMs;
        while (left > 0 && m_running) {
            usleep(10000);
            left -= 10;
        }
        break;
    }
    case NoReply:
        return;
    case HangUp:
        hangUpNow();
        return;
    }
    writeAll(frame);
}
