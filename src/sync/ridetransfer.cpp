#include "sync/ridetransfer.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "device/zartomkafun.h"
#include "sync/ridegpxwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>

#include <atomic>

#include <cstring>

namespace {

std::function<bool()> &connectedCheck()
{
    static std::function<bool()> check;
    return check;
}

std::atomic<bool> g_stopRequested{false};
std::atomic<int> g_silenceLimitMs{RideTransfer::kSilenceLimitMs};
std::atomic<bool> g_linkFailed{false};
// A transfer is under way: events run between its reads, and whatever they
// start must not begin a second transfer on the link inside it.
bool g_transferActive = false;

struct TransferGuard
{
    bool taken = false;
    TransferGuard()
    {
        if (!g_transferActive) {
            g_transferActive = true;
            taken = true;
        }
    }
    ~TransferGuard()
    {
        if (taken)
            g_transferActive = false;
    }
};

quint16 u16(const unsigned char *p)
{
    return quint16(p[0] | (p[1] << 8));
}

void pause(int ms)
{
    QThread::msleep(ms);
    QCoreApplication::processEvents();
}

} // namespace

RideTransfer::RideTransfer(ZartoMkAFun *link) : m_link(link) {}

void RideTransfer::setConnectedCheck(std::function<bool()> check)
{
    connectedCheck() = std::move(check);
}

void RideTransfer::requestStop()
{
    g_stopRequested = true;
}

bool RideTransfer::lastDownloadLinkFailed()
{
    return g_linkFailed;
}

void RideTransfer::setSilenceLimit(int ms)
{
    g_silenceLimitMs = ms;
}

bool RideTransfer::deviceConnected() const
{
    if (connectedCheck())
        return connectedCheck()();
    return VurAgentCtrlMgr::getInstance()->isDeviceConnected();
}

QString RideTransfer::rideFileName(const unsigned char *entry)
{
    return QString::asprintf("%04d%02d%02d%02d%02d%02d.gpx", 2000 + entry[0], entry[1], entry[2], entry[3],
                             entry[4], entry[5]);
}

std::vector<unsigned char> RideTransfer::rideFrame(unsigned char command, const unsigned char *entry)
{
    std::vector<unsigned char> frame = {0x02, 0x00, 0x05, command, 0x01, 0x00, entry[18], entry[19], 0x00};
    frame[8] = ZartoMkAFun::checkByte(frame.data() + 1, 7);
    return frame;
}

bool RideTransfer::classifyRidePacket(const unsigned char *packet, int size, bool &end, int &offset,
                                      int &length, bool *damaged)
{
    if (damaged)
        *damaged = false;
    if (size < 1)
        return false;
    if (packet[0] == 0x8A) {
        end = true;
        return true;
    }
    if (packet[0] != 0x80)
        return false;
    end = false;
    // A data packet counts only when all the records it announces arrived.
    // Its length bytes are not relied on, only the bytes received.
    bool ok = size >= 26;
    if (ok && (packet[25] == 0xAA || packet[25] == 0x55)) {
        const int first = packet[21] | (packet[22] << 8);
        const int last = packet[23] | (packet[24] << 8);
        const int recordSize = packet[25] == 0xAA ? RideGpxWriter::kLapSize : RideGpxWriter::kPointSize;
        offset = 27;
        length = (last - first + 1) * recordSize;
        ok = last >= first && offset + length <= size;
    } else if (ok) {
        offset = 3;
        length = RideGpxWriter::kHeaderSize;
        ok = offset + length <= size;
    }
    if (!ok && damaged)
        *damaged = true;
    return ok;
}

bool RideTransfer::readRideList(std::vector<unsigned char> &entries)
{
    entries.clear();
    // The list is read here, not by one exchange of the link: at line speed a
    // long list takes longer than an exchange waits, and its buffer holds the
    // longest reply a length field can announce.
    if (!m_link->connectPort() || !m_link->port().isOpen())
        return false;
    SerialPort &port = m_link->port();
    std::vector<unsigned char> reply(kListBufferSize, 0);
    int received = 0;
    if (port.write(ZartoMkAFun::kCmdRideList, sizeof ZartoMkAFun::kCmdRideList)) {
        QElapsedTimer silence;
        silence.start();
        for (;;) {
            const int n = port.read(reply.data() + received, qMin(kMaxRead, int(reply.size()) - received));
            if (n < 0)
                break;
            if (n > 0) {
                received += n;
                silence.restart();
            }
            if (received >= 3 && received >= reply[1] * 256 + reply[2] + 4)
                break;
            if (received >= int(reply.size()) || silence.elapsed() > kListSilenceMs)
                break;
            pause(n > 0 ? 0 : 10);
        }
    }
    m_link->closePort();
    if (received < 3 || reply[0] != 0x78)
        return false;
    const int payload = reply[1] * 256 + reply[2];
    // A reply cut short on the line, or one whose check byte is wrong, is no
    // list (it is not "no rides").
    if (received < payload + 4 || !checkByteMatches(reply.data(), payload + 4)) {
        logMessage(1, "[RideTransfer][readRideList] list cut or damaged: %d of %d bytes", received,
                   payload + 4);
        return false;
    }
    const int count = payload / kListEntrySize;
    entries.assign(reply.begin() + 3, reply.begin() + 3 + count * kListEntrySize);
    return true;
}

namespace {

// What the ride's packets announce and what has arrived of it so far.
struct RideProgress
{
    bool header = false;
    int laps = 0;
    int points = 0;
    int lapsReceived = 0;
    int pointsReceived = 0;
    int nextRecord = -1; // number the next lap or point packet must start at
    bool inPoints = false;

    // Whether a data packet comes where the ride's order allows it.
    bool accept(const unsigned char *packet, int length)
    {
        if (packet[25] != 0xAA && packet[25] != 0x55) {
            if (header)
                return false; // a second header
            header = true;
            laps = u16(packet + 3 + 16);
            points = u16(packet + 3 + 6);
            return true;
        }
        if (!header)
            return false;
        const bool isLap = packet[25] == 0xAA;
        if (isLap && inPoints)
            return false; // laps after points
        if (!isLap && !inPoints) {
            if (lapsReceived != laps)
                return false; // points before all laps
            inPoints = true;
            nextRecord = -1;
        }
        const int first = u16(packet + 21);
        const int last = u16(packet + 23);
        if (nextRecord >= 0 && first != nextRecord)
            return false; // a packet missing or out of order
        nextRecord = last + 1;
        int &received = isLap ? lapsReceived : pointsReceived;
        received += length / (isLap ? RideGpxWriter::kLapSize : RideGpxWriter::kPointSize);
        return received <= (isLap ? laps : points);
    }
    bool complete() const { return header && lapsReceived == laps && pointsReceived == points; }
};

} // namespace

int RideTransfer::announcedLength(const unsigned char *packet, int size)
{
    if (size < 3 || (packet[0] != 0x80 && packet[0] != 0x8A))
        return -1;
    const int length = packet[1] * 256 + packet[2] + 4;
    return length <= kPacketBufferSize ? length : -1;
}

RideTransfer::ReadResult RideTransfer::readRidePackets(int &rideBytes)
{
    SerialPort &port = m_link->port();
    rideBytes = 0;
    int count = 0;
    bool damaged = false;
    RideProgress progress;
    QElapsedTimer silence;
    silence.start();
    for (;;) {
        if (g_stopRequested) {
            logMessage(1, "[RideTransfer][readRidePackets] stopped");
            return ReadStopped;
        }
        if (!deviceConnected()) {
            logMessage(1, "[RideTransfer][readRidePackets] device removed");
            return ReadCutOff;
        }
        const int ask = qMin(kMaxRead, kPacketBufferSize - count);
        const int n = ask > 0 ? port.read(m_packet.data() + count, ask) : 0;
        if (n < 0) {
            logMessage(1, "[RideTransfer][readRidePackets] line gone");
            return ReadCutOff;
        }
        if (n > 0) {
            count += n;
            silence.restart();
        }
        // A packet is whole once the length its own bytes announce arrived;
        // one whose length cannot be read ends when the line falls silent.
        const int announced = announcedLength(m_packet.data(), count);
        const bool whole = announced > 0 && count >= announced;
        if (n > 0 && !whole && count < kPacketBufferSize) {
            pause(announced > 0 ? 0 : 10);
            continue;
        }
        if (count == 0) {
            if (silence.elapsed() > g_silenceLimitMs) {
                logMessage(1, "[RideTransfer][readRidePackets] device silent for %d ms",
                           int(silence.elapsed()));
                return ReadSilent;
            }
            pause(10);
            continue;
        }
        const int size = whole ? announced : count;
        bool end = false;
        bool bad = false;
        int offset = 0;
        int length = 0;
        if (classifyRidePacket(m_packet.data(), size, end, offset, length, &bad)) {
            if (end) {
                if (!damaged && !progress.complete()) {
                    logMessage(1, "[RideTransfer][readRidePackets] ride ended incomplete");
                    damaged = true;
                }
                return damaged ? ReadDamaged : ReadComplete;
            }
            if (!damaged && !progress.accept(m_packet.data(), length)) {
                logMessage(1, "[RideTransfer][readRidePackets] packet out of order");
                damaged = true;
            }
            if (rideBytes + length > kRideBufferSize) {
                logMessage(1, "[RideTransfer][readRidePackets] ride exceeds its buffer");
                damaged = true;
            } else if (!damaged) {
                std::memcpy(m_ride.data() + rideBytes, m_packet.data() + offset, size_t(length));
                rideBytes += length;
            }
        } else if (bad) {
            logMessage(1, "[RideTransfer][readRidePackets] damaged packet of %d bytes", size);
            damaged = true;
        } else {
            // Not a packet of the ride: the device waits for what it does not
            // get, and its silence ends the read.
            logMessage(1, "[RideTransfer][readRidePackets] unknown packet of %d bytes", size);
            damaged = true;
        }
        if (whole && !bad && length > 0 && !checkByteMatches(m_packet.data(), size)) {
            logMessage(1, "[RideTransfer][readRidePackets] packet check byte wrong");
            damaged = true;
        }
        if (end == false && (bad || length > 0)) {
            // Every data packet is acknowledged, a damaged one too, so
            // the device goes on to its end packet.
            if (!port.write(ZartoMkAFun::kCmdRideAck, sizeof ZartoMkAFun::kCmdRideAck)) {
                logMessage(1, "[RideTransfer][readRidePackets] acknowledge failed");
                return ReadCutOff;
            }
            QThread::msleep(3);
        }
        // Bytes past the packet belong to the next one.
        const int rest = count - size;
        if (rest > 0)
            std::memmove(m_packet.data(), m_packet.data() + size, size_t(rest));
        std::memset(m_packet.data() + rest, 0, size_t(count - rest));
        count = rest;
        if (count == 0)
            pause(0);
    }
}

bool RideTransfer::checkByteMatches(const unsigned char *packet, int size)
{
    return size >= 4 && ZartoMkAFun::checkByte(packet + 1, size - 2) == packet[size - 1];
}

void RideTransfer::readUserProfile(unsigned char *profile)
{
    std::memset(profile, 0, kProfileSize);
    std::memset(m_packet.data(), 0, m_packet.size());
    int length = sizeof ZartoMkAFun::kCmdUserProfile;
    int received = 0;
    if (!m_link->sendComCmd(ZartoMkAFun::kCmdUserProfile, &length, m_packet.data(), kPacketBufferSize,
                            &received))
        return;
    // The record ends with the reply's data; its check byte is not part of it.
    // A reply cut short is no profile: the zeros of one that was not read.
    const int payload = m_packet[1] * 256 + m_packet[2];
    if (received < payload + 4) {
        logMessage(1, "[RideTransfer][readUserProfile] profile cut: %d of %d bytes", received, payload + 4);
        return;
    }
    const int n = qBound(0, payload, int(kProfileSize));
    std::memcpy(profile, m_packet.data() + 3, size_t(n));
}

bool RideTransfer::downloadRides(const QString &folder)
{
    logMessage(1, "[RideTransfer][downloadRides][Entry]");
    TransferGuard guard;
    if (!guard.taken) {
        logMessage(1, "[RideTransfer][downloadRides][End] a transfer is under way");
        return false;
    }
    g_stopRequested = false;
    g_linkFailed = true; // until the end: every early return is the link's
    m_packet.assign(kPacketBufferSize, 0);
    m_ride.assign(kRideBufferSize, 0);
    std::vector<unsigned char> entries;
    if (!readRideList(entries)) {
        logMessage(1, "[RideTransfer][downloadRides][End] no ride list");
        return false;
    }
    const int rides = int(entries.size()) / kListEntrySize;
    logMessage(1, "[RideTransfer][downloadRides] %d rides", rides);
    bool allWritten = true;
    int written = 0;
    // A file name belongs to the first ride of its start second, whatever
    // becomes of it: a deletion by that name deletes that ride.
    QSet<QString> claimed;
    std::vector<unsigned char> profile(kProfileSize, 0);
    for (int r = 0; r < rides; ++r) {
        if (g_stopRequested) {
            logMessage(1, "[RideTransfer][downloadRides][End] stopped");
            return false;
        }
        const unsigned char *entry = entries.data() + r * kListEntrySize;
        const QString name = rideFileName(entry);
        const QString path = QDir(folder).filePath(name);
        if (claimed.contains(name)) {
            logMessage(1, "[RideTransfer][downloadRides] ride %s listed twice, later one kept on device",
                       qPrintable(name));
            continue;
        }
        claimed.insert(name);

        std::memset(m_packet.data(), 0, m_packet.size());
        int length = sizeof ZartoMkAFun::kCmdRideStart;
        if (!m_link->sendComCmd(ZartoMkAFun::kCmdRideStart, &length, m_packet.data(), kPacketBufferSize)) {
            logMessage(1, "[RideTransfer][downloadRides][End] ride %s not started", qPrintable(name));
            return false;
        }
        if (!m_link->connectPort() || !m_link->port().isOpen()) {
            logMessage(1, "[RideTransfer][downloadRides][End] port not opened");
            return false;
        }
        std::memset(m_ride.data(), 0, m_ride.size());
        std::memset(m_packet.data(), 0, m_packet.size());
        const std::vector<unsigned char> read = rideFrame(0x80, entry);
        const bool sent = m_link->port().write(read.data(), int(read.size()));
        QThread::msleep(3);
        m_link->port().clearError();
        int rideBytes = 0;
        const ReadResult result = sent ? readRidePackets(rideBytes) : ReadCutOff;
        m_link->closePort();

        if (result == ReadCutOff || result == ReadSilent || result == ReadStopped) {
            // A ride cut off is never written: its file would be uploaded as
            // the whole ride and the ride then deleted on the device.
            logMessage(1, "[RideTransfer][downloadRides][End] ride %s cut off", qPrintable(name));
            return false;
        }
        if (result == ReadDamaged || rideBytes < RideGpxWriter::kHeaderSize) {
            logMessage(1, "[RideTransfer][downloadRides] ride %s damaged, not written", qPrintable(name));
            allWritten = false;
            continue;
        }
        readUserProfile(profile.data());
        if (!RideGpxWriter::writeRideGpx(path, m_ride.data(), rideBytes, profile.data())) {
            allWritten = false;
            continue;
        }
        ++written;
    }
    logMessage(1, "[RideTransfer][downloadRides][End] %d written", written);
    g_linkFailed = false;
    return allWritten;
}

void RideTransfer::deleteRide(const QString &fileName)
{
    logMessage(1, "[RideTransfer][deleteRide][Entry]");
    TransferGuard guard;
    if (!guard.taken) {
        logMessage(1, "[RideTransfer][deleteRide][End] a transfer is under way");
        return;
    }
    m_packet.assign(kPacketBufferSize, 0);
    std::vector<unsigned char> entries;
    if (!readRideList(entries) && !readRideList(entries)) {
        logMessage(1, "[RideTransfer][deleteRide][End] no ride list");
        return;
    }
    const int rides = int(entries.size()) / kListEntrySize;
    for (int r = 0; r < rides; ++r) {
        const unsigned char *entry = entries.data() + r * kListEntrySize;
        if (rideFileName(entry) != fileName)
            continue;
        std::memset(m_packet.data(), 0, m_packet.size());
        int length = sizeof ZartoMkAFun::kCmdRideStart;
        if (!m_link->sendComCmd(ZartoMkAFun::kCmdRideStart, &length, m_packet.data(), kPacketBufferSize)) {
            logMessage(1, "[RideTransfer][deleteRide][End] not started");
            return;
        }
        if (!m_link->connectPort()) {
            logMessage(1, "[RideTransfer][deleteRide][End] port not opened");
            return;
        }
        const std::vector<unsigned char> frame = rideFrame(0x79, entry);
        m_link->port().write(frame.data(), int(frame.size()));
        QThread::msleep(3);
        m_link->port().clearError();
        m_link->closePort();
        logMessage(1, "[RideTransfer][deleteRide][End] deleted %s", qPrintable(fileName));
        return;
    }
    logMessage(1, "[RideTransfer][deleteRide][End] no ride %s", qPrintable(fileName));
}
