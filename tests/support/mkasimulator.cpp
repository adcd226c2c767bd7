/*
 * Plays the device's side of a framed serial protocol on a pseudo-terminal. A thread started by
 * start() runs loop(), which passes each byte to feed(); a complete request with a matching check
 * byte goes to answer(), which finds the handler by command byte, applies a pending fault and
 * writes the reply. Plain handlers return a payload that gets framed, raw handlers return the
 * finished frame, which lets a ride go out packet by packet as the agent acknowledges. Callers and
 * the thread share the rides, faults and logs under m_mutex, which is not recursive, so it must be
 * free whenever a handler or hangUpNow() is called.
 */
#include "mkasimulator.h"

#include <QDate>

#include <cmath>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// The handlers ask identity() at the time of each request, so a setIdentity() after start() still
// takes effect.
MkASimulator::MkASimulator()
{
    m_handlers.insert(0xA2, [this](const QByteArray &) { return zeroText(identity().uuid); });
    m_handlers.insert(0xA4, [this](const QByteArray &) { return zeroText(identity().skuId); });
    m_handlers.insert(0xBF, [this](const QByteArray &) {
        // The name is a fixed field of 20 bytes. Cutting it to 19 leaves at least one zero at the
        // end: a name of 8 characters is followed by 12 zeros.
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

// The version text starts at byte 26 and is cut to 63 bytes, so it ends at byte 88 at the latest
// and byte 89 stays zero. Replacing as many bytes as are inserted keeps the record at 90.
QByteArray MkASimulator::deviceInfoRecord(const QByteArray &firmwareVersion)
{
    QByteArray record(90, '\0');
    for (int i = 0; i < 26; ++i)
        record[i] = char(0x10 + i); // filler before the version text
    const QByteArray fw = firmwareVersion.left(63);
    record.replace(26, fw.size(), fw);
    return record;
}

// The length goes high byte first, and the check byte is the XOR of the length and payload bytes
// without the command. A payload of one zero byte for command 0x75 gives 75 00 01 00 01. Two
// length bytes limit the payload to 65535 bytes.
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
    // Raw mode keeps the terminal from echoing, translating or acting on binary bytes that happen
    // to be control characters.
    cfmakeraw(&tio);
    cfsetispeed(&tio, B57600);
    cfsetospeed(&tio, B57600);
    char name[256] = {0};
    if (openpty(&m_master, &m_slave, name, &tio, nullptr) != 0)
        return false;
    // Our own end stays open so the master never sees a hang-up between the
    // agent's exchanges (it closes the port after each one).
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Without close-on-exec a child process would inherit both ends and hold the terminal open
    // after hangUpNow().
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
    if (pipe(m_wake) != 0)
        return false;
    // Both flags have to be set before the thread exists, since loop() ends at once if it finds
    // them otherwise.
    m_hungUp = false;
    m_running = true;
    m_thread = std::thread([this] { loop(); });
    return true;
}

// The thread is joined before the descriptors are closed, so it never polls a closed one. A second
// call finds nothing to join and the descriptors at -1, and does nothing more.
void MkASimulator::stop()
{
    if (m_thread.joinable()) {
        m_running = false;
        const char c = 'q';
        // The byte wakes poll() at once. If the write fails, m_running is already false and loop()
        // notices it after its 200 ms timeout at the latest.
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

// With both ends closed, an agent that has the port open sees a hang-up. Called by stop() and, on
// the simulator's own thread, by answer(), where m_hungUp then ends loop(). The lock is taken
// here, so no caller may hold it.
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

// The result is sent as it stands, without replyFrame(). An empty result means silence and the
// text HANGUP closes the line. For a command with both kinds of handler, answer() uses the raw
// one.
void MkASimulator::setRawHandler(quint8 command, RawHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rawHandlers.insert(command, std::move(handler));
}

namespace {

// Record fields are stored low byte first, unlike the length of a frame: 0x1234 becomes 34 12.
void put16(QByteArray &b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void put32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray MkASimulator::Ride::listEntry() const
{
    QByteArray e(24, '\0');
    for (int i = 0; i < 6; ++i)
        e[i] = char(start[i]);
    for (int i = 6; i < 18; ++i)
        e[i] = char(0x40 + i); // filler the agent ignores
    e[18] = char(id[0]);
    e[19] = char(id[1]);
    return e;
}

// The point and lap counts come from the lists themselves, so they keep the full figures when a
// ride fault later drops packets. Bytes not set here stay zero.
QByteArray MkASimulator::Ride::header() const
{
    QByteArray h(56, '\0');
    for (int i = 0; i < 6; ++i)
        h[i] = char(start[i]);
    put16(h, 6, quint16(points.size()));
    put32(h, 8, duration);
    put32(h, 12, distance);
    put16(h, 16, quint16(laps.size()));
    put16(h, 24, calories);
    put32(h, 28, quint32(maxSpeed));
    h[32] = char(maxHeartRate);
    h[33] = char(avgHeartRate);
    put16(h, 34, ascent);
    put16(h, 36, descent);
    put16(h, 38, quint16(minAltitude));
    put16(h, 40, quint16(maxAltitude));
    put16(h, 42, avgCadence);
    put16(h, 44, maxCadence);
    put16(h, 46, avgPower);
    put16(h, 48, maxPower);
    return h;
}

// Only the last four of a record's 40 bytes are filled: the indexes of the lap's first and last
// point, both inclusive.
QByteArray MkASimulator::Ride::lapRecords() const
{
    QByteArray out;
    for (const auto &lap : laps) {
        QByteArray l(40, '\0');
        put16(l, 36, quint16(lap.first));
        put16(l, 38, quint16(lap.second));
        out += l;
    }
    return out;
}

QByteArray MkASimulator::Ride::pointRecords() const
{
    QByteArray out;
    for (const RidePoint &p : points) {
        QByteArray r(32, '\0');
        put32(r, 0, quint32(p.lat));
        put32(r, 4, quint32(p.lon));
        put16(r, 8, quint16(p.ele));
        put32(r, 12, quint32(p.speed));
        r[16] = char(p.heartRate);
        put32(r, 20, p.step);
        put16(r, 24, p.cadence);
        put16(r, 28, p.power);
        out += r;
    }
    return out;
}

QByteArray MkASimulator::Ride::rideData() const
{
    return header() + lapRecords() + pointRecords();
}

// Header first, then the laps, then the points, each record packet naming its inclusive index
// range. With 120 points and 50 per packet the ranges are 0-49, 50-99 and 100-119. The end packet
// is not part of the list; the 0x80 handler adds it.
QList<QByteArray> MkASimulator::Ride::packets(int perPacket) const
{
    QList<QByteArray> out;
    out << rideHeaderPacket(header());
    const QByteArray l = lapRecords();
    for (int first = 0; first < laps.size(); first += perPacket) {
        const int last = qMin(int(laps.size()), first + perPacket) - 1;
        out << rideRecordPacket(0xAA, first, last, l.mid(first * 40, (last - first + 1) * 40));
    }
    const QByteArray p = pointRecords();
    for (int first = 0; first < points.size(); first += perPacket) {
        const int last = qMin(int(points.size()), first + perPacket) - 1;
        out << rideRecordPacket(0x55, first, last, p.mid(first * 32, (last - first + 1) * 32));
    }
    return out;
}

QByteArray MkASimulator::rideHeaderPacket(const QByteArray &header)
{
    return replyFrame(0x80, header);
}

QByteArray MkASimulator::rideRecordPacket(quint8 marker, int first, int last, const QByteArray &records)
{
    // Bytes 3-20 ignored, 21-22 first, 23-24 last, 25 marker, 26 ignored.
    QByteArray payload(24, '\0');
    // The byte numbers above count the command and the two length bytes, so payload offset 18 is
    // byte 21 and offset 22 is byte 25.
    put16(payload, 18, quint16(first));
    put16(payload, 20, quint16(last));
    payload[22] = char(marker);
    payload += records;
    return replyFrame(0x80, payload);
}

QByteArray MkASimulator::rideEndPacket()
{
    return replyFrame(0x8A, QByteArray());
}

// Also installs the handlers for listing, reading and deleting rides, replacing earlier ones for
// those commands. The first block ends before setHandler() is called, because that takes m_mutex
// itself.
void MkASimulator::setRides(const QList<Ride> &rides, const QByteArray &listTail)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rides = rides;
        m_listTail = listTail;
        if (m_profile.isEmpty())
            m_profile = QByteArray(404, '\0');
    }
    setHandler(0x78, [this](const QByteArray &) {
        std::lock_guard<std::mutex> lock(m_mutex);
        QByteArray list;
        for (const Ride &r : m_rides)
            list += r.listEntry();
        return list + m_listTail;
    });
    setHandler(0x75, [](const QByteArray &) { return QByteArray(1, '\0'); });
    setHandler(0x86, [this](const QByteArray &) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_profile;
    });
    // Starts a transfer: whatever is left of an earlier one is dropped, the packets are queued and
    // the first is returned. The rest leave one at a time through the 0x81 handler. An id that
    // matches no ride is answered with the end packet alone.
    setRawHandler(0x80, [this](const QByteArray &request) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingPackets.clear();
        m_rideSilent = false;
        for (int i = 0; i < m_rides.size(); ++i) {
            const Ride &r = m_rides.at(i);
            if (request.size() == 5 && quint8(request[3]) == r.id[0] && quint8(request[4]) == r.id[1]) {
                m_pendingPackets = r.packets();
                if (m_rideFaults.contains(i)) {
                    const auto fault = m_rideFaults.value(i);
                    // Applied before the end packet is added, so packet numbers count from the
                    // header as 0 and the end packet cannot be hit.
                    applyRideFault(m_pendingPackets, fault.first, fault.second, r);
                    m_rideSilent = fault.first == SilentAtPacket;
                }
                break;
            }
        }
        if (!m_rideSilent)
            m_pendingPackets << rideEndPacket();
        return m_pendingPackets.isEmpty() ? QByteArray() : m_pendingPackets.takeFirst();
    });
    setRawHandler(0x81, [this](const QByteArray &) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_acks;
        // Returned as a marker for answer() to act on, because hangUpNow() would wait forever for
        // the mutex held here.
        if (m_hangUpAfterAcks >= 0 && m_acks >= m_hangUpAfterAcks)
            return QByteArray("HANGUP");
        return m_pendingPackets.isEmpty() ? QByteArray() : m_pendingPackets.takeFirst();
    });
    setRawHandler(0x79, [this](const QByteArray &request) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const QByteArray id = request.mid(3, 2);
        // The id is noted even when no ride has it, so deletedIds() shows what was requested
        // rather than what was removed.
        m_deletedIds << id;
        for (int i = 0; i < m_rides.size(); ++i) {
            if (id.size() == 2 && quint8(id[0]) == m_rides[i].id[0] && quint8(id[1]) == m_rides[i].id[1]) {
                m_rides.removeAt(i);
                break;
            }
        }
        return QByteArray(); // the agent does not read the answer
    });
}

// A fault belongs to a position in the list of rides, not to a ride id.
void MkASimulator::setRideFault(int rideIndex, RideFault fault, int packet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rideFaults.insert(rideIndex, qMakePair(fault, packet));
}

// Changes the queued packets of one transfer. Drop, swap, short, unknown and bad check leave the
// transfer whole when the number is out of range, while RepeatHeader moves it to the nearest end.
void MkASimulator::applyRideFault(QList<QByteArray> &packets, RideFault fault, int packet, const Ride &ride)
{
    const bool inRange = packet >= 0 && packet < packets.size();
    switch (fault) {
    case NoRideFault:
        break;
    case DropPacket:
        if (inRange)
            packets.removeAt(packet);
        break;
    case SwapPackets:
        if (inRange && packet + 1 < packets.size())
            packets.swapItemsAt(packet, packet + 1);
        break;
    case RepeatHeader:
        packets.insert(qBound(0, packet, int(packets.size())), rideHeaderPacket(ride.header()));
        break;
    case HeaderOnly:
        packets = packets.mid(0, 1);
        break;
    case ShortPacket:
        if (inRange)
            packets[packet].chop(packets[packet].size() / 2);
        break;
    case UnknownPacket:
        // The replacement is well framed with a correct check byte, so only its command tells the
        // agent that something is wrong.
        if (inRange)
            packets[packet] = replyFrame(0x99, QByteArray(40, '\x33'));
        break;
    case SilentAtPacket:
        // Keeps the packets before the given one: 2 sends the header and the first record packet,
        // 0 sends nothing. m_rideSilent holds back the end packet as well.
        packets = packets.mid(0, qMax(0, packet));
        break;
    case BadCheckByte:
        if (inRange && !packets[packet].isEmpty())
            packets[packet].back() = char(packets[packet].back() ^ 0x5A);
        break;
    }
}

QList<MkASimulator::Ride> MkASimulator::rides() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rides;
}

// The record keeps its 404 bytes whatever the length of the name: a longer one is cut, a shorter
// one is followed by zeros. The type is written last, at byte 300.
void MkASimulator::setProfile(const QByteArray &name, quint8 type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_profile = QByteArray(404, '\0');
    m_profile.replace(0, qMin(int(name.size()), 404), name.left(404));
    m_profile[300] = char(type);
}

QList<QByteArray> MkASimulator::deletedIds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_deletedIds;
}

QList<QByteArray> MkASimulator::requestFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requestFrames;
}

// A positive count covers that many requests, a negative one lasts until the next setFault(), and
// 0 switches the fault off. answer() counts a request even if it then has no reply to spoil.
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
        // An interrupted poll() leaves the revents at their initial 0, so the loop simply goes
        // round again.
        if (r < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        unsigned char buffer[512];
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        // One read may hold several frames, and the answer to one of them can close the line, so
        // the flag is checked before each byte.
        for (ssize_t i = 0; i < n && !m_hungUp; ++i)
            feed(buffer[i]);
    }
}

// The state lives between calls, so a frame may arrive split over several reads. Bytes before a
// 0x02 start byte are skipped. The request 02 00 01 A2 A3 passes through states 1 to 4, and its
// check byte is 00 ^ 01 ^ A2 = A3.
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
        // With length 0 the next byte is already the check byte. Such a frame carries no command
        // and is counted as bad below.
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
        // A bad frame is only counted; the agent gets no reply to it. The test for an empty
        // payload also protects answer(), which reads the first byte.
        if (check != byte || m_payload.isEmpty()) {
            ++m_badFrames;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            QByteArray frame;
            frame.append(char(0x02));
            frame.append(char((m_length >> 8) & 0xFF));
            frame.append(char(m_length & 0xFF));
            frame.append(m_payload);
            frame.append(char(byte));
            m_requestFrames << frame;
        }
        answer(m_payload);
    }
    }
}

void MkASimulator::writeAll(const QByteArray &bytes)
{
    if (m_lineRate > 0) {
        // One byte after the other at the line's pace, in small bursts.
        const int rate = m_lineRate;
        // About 200 bursts a second: at 5760 bytes per second a burst is 28 bytes, one every 4.9
        // ms. Slow lines still send one byte at a time.
        const int burst = qMax(1, rate / 200);
        const auto begin = std::chrono::steady_clock::now();
        for (int at = 0; at < bytes.size() && m_master >= 0 && m_running; at += burst) {
            // Each due time is counted from the beginning, so late wake-ups do not add up over a
            // long reply.
            const auto due = begin + std::chrono::microseconds(qint64(at) * 1000000 / rate);
            std::this_thread::sleep_until(due);
            writeRaw(bytes.mid(at, burst));
        }
        // Waits out the last burst too, so that the next reply cannot start before the line would
        // be free.
        std::this_thread::sleep_until(begin +
                                      std::chrono::microseconds(qint64(bytes.size()) * 1000000 / rate));
        return;
    }
    writeRaw(bytes);
}

// The master does not block, so a write may take only part of the bytes. When the terminal's
// buffer is full, the loop waits up to 50 ms for room and tries again; errors other than an
// interruption give up the rest.
void MkASimulator::writeRaw(const QByteArray &bytes)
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
    RawHandler rawHandler;
    Fault fault = NoFault;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands << command;
        // Copied under the lock and called after it is released, since the handlers lock m_mutex
        // themselves.
        handler = m_handlers.value(command);
        rawHandler = m_rawHandlers.value(command);
        if (m_faultCount != 0) {
            fault = m_fault;
            if (m_faultCount > 0)
                --m_faultCount;
        }
    }
    if (m_lineRate > 0) {
        // The request's own bytes took their time on the line.
        std::this_thread::sleep_for(
            std::chrono::microseconds(qint64(payload.size() + 4) * 1000000 / m_lineRate));
    }
    if (!handler && !rawHandler)
        return; // unknown command: the device stays silent
    QByteArray frame = rawHandler ? rawHandler(payload) : replyFrame(command, handler(payload));
    if (rawHandler && frame == "HANGUP") {
        hangUpNow();
        return;
    }
    if (frame.isEmpty())
        return;
    switch (fault) {
    case NoFault:
        break;
    case WrongCommand:
        // The check byte does not cover the command, so the frame stays valid in every other way.
        frame[0] = char(command ^ 0x5A);
        break;
    case CorruptCheck:
        frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 0xFF);
        break;
    case ShortReply:
        frame.truncate(qMax(1, int(frame.size()) / 2));
        break;
    case PausedReply:
        // Sends the first half, then shares the wait of LateReply before the rest: a frame of 5
        // bytes goes out as 2 and 3.
        writeAll(frame.left(frame.size() / 2));
        frame.remove(0, frame.size() / 2);
        Q_FALLTHROUGH();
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
        // The handler has already run, so its effects stand: a ride is deleted or a packet taken
        // from the queue although the agent hears nothing.
        return;
    case HangUp:
        hangUpNow();
        return;
    }
    writeAll(frame);
}

// Ride k: a loop of 2 to 4 laps, a point every 5 s with speed, heart rate,
// cadence and power; started on day k + 1 of May 2026 at 07:30:05.
MkASimulator::Ride MkASimulator::sampleRide(int k)
{
    MkASimulator::Ride ride;
    const QDate day = QDate(2026, 5, 1).addDays(k);
    ride.start[0] = quint8(day.year() - 2000);
    ride.start[1] = quint8(day.month());
    ride.start[2] = quint8(day.day());
    ride.start[3] = 7;
    ride.start[4] = 30;
    ride.start[5] = 5;
    // High byte first: ride 300 has the id bytes 1 and 44.
    ride.id[0] = quint8(k >> 8);
    ride.id[1] = quint8(k & 0xFF);
    // Gives 120 to 359 points, the same for the same k. Ride 7 has 120 + 259 % 240 = 139 points
    // and 2 + 7 % 3 = 3 laps.
    const int points = 120 + (k * 37) % 240;
    const int laps = 2 + k % 3;
    // 50 per point matches the step of 50 below, which stands for 5 s, so times are in tenths of a
    // second.
    ride.duration = quint32(points) * 50;
    ride.distance = quint32(points) * 40;
    ride.calories = quint16(points * 2);
    ride.maxSpeed = 3600;
    ride.maxHeartRate = 168;
    ride.avgHeartRate = 131;
    ride.ascent = quint16(points / 2);
    ride.descent = quint16(points / 2);
    ride.minAltitude = 12;
    ride.maxAltitude = qint16(12 + points / 4);
    ride.avgCadence = 84;
    ride.maxCadence = 110;
    ride.avgPower = 180;
    ride.maxPower = 420;
    for (int i = 0; i < points; ++i) {
        MkASimulator::RidePoint p;
        // One full turn over all points closes the loop. The k * 100 added to the latitude shifts
        // each ride a little from the one before.
        const double angle = 6.283185 * i / points;
        p.lat = 51500000 + qint32(8000 * std::sin(angle)) + k * 100;
        p.lon = 4400000 + qint32(12000 * std::cos(angle));
        p.ele = qint16(12 + (i % 60) / 4);
        p.speed = 2600 + (i * 13) % 900;
        p.heartRate = quint8(118 + (i * 7) % 50);
        p.step = i == 0 ? 0 : 50;
        p.cadence = quint16(78 + i % 20);
        p.power = quint16(150 + (i * 11) % 250);
        ride.points << p;
    }
    const int per = points / laps;
    // The last lap takes the points left over by the division, so the laps cover the ride without
    // gaps: 139 points in 3 laps give 0-45, 46-91 and 92-138.
    for (int l = 0; l < laps; ++l)
        ride.laps << qMakePair(l * per, l == laps - 1 ? points - 1 : (l + 1) * per - 1);
    return ride;
}
