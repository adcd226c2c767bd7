/*
 * Exchanges framed requests and replies with a device over a serial port and turns the replies
 * into text or a fixed-size record. A read method passes its constant frame to query(), which runs
 * sendComCmd(): open the port, write, pause, collect, close, judge. sendComCmd() judges the
 * command byte and the check byte, and query() then insists on a complete reply, so the readers
 * can index the payload directly. The exchanges share one port object and one set of timings, and
 * the port name has to be set before the first of them. Ride downloads and deletions are passed to
 * a RideTransfer that works through this same link.
 */
#include "device/zartomkafun.h"

#include "core/logger.h"
#include "sync/ridetransfer.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>
#include <vector>

// The last byte is the XOR of the two length bytes and the payload. Here that is 0x00 ^ 0x01 ^
// 0xA2 = 0xA3, so changing a payload byte means changing the last one too.
const unsigned char ZartoMkAFun::kCmdUuid[5] = {0x02, 0x00, 0x01, 0xA2, 0xA3};
const unsigned char ZartoMkAFun::kCmdSkuId[5] = {0x02, 0x00, 0x01, 0xA4, 0xA5};
const unsigned char ZartoMkAFun::kCmdHardwareName[5] = {0x02, 0x00, 0x01, 0xBF, 0xBE};
const unsigned char ZartoMkAFun::kCmdDeviceInfo[5] = {0x02, 0x00, 0x01, 0x85, 0x84};
const unsigned char ZartoMkAFun::kCmdUserProfile[5] = {0x02, 0x00, 0x01, 0x86, 0x87};
const unsigned char ZartoMkAFun::kCmdRideList[5] = {0x02, 0x00, 0x01, 0x78, 0x79};
// Payload of three bytes, so the check byte is 0x03 ^ 0x75 ^ 0x00 ^ 0x00 = 0x76.
const unsigned char ZartoMkAFun::kCmdRideStart[7] = {0x02, 0x00, 0x03, 0x75, 0x00, 0x00, 0x76};
const unsigned char ZartoMkAFun::kCmdRideAck[5] = {0x02, 0x00, 0x01, 0x81, 0x80};

namespace {

QString latin1Text(const unsigned char *data, int maxLength)
{
    // Stops at the first zero byte or at maxLength, so a field that fills its space needs no
    // terminator. The caller must own maxLength readable bytes.
    int n = 0;
    while (n < maxLength && data[n] != 0)
        ++n;
    return QString::fromLatin1(reinterpret_cast<const char *>(data), n);
}

} // namespace

ZartoMkAFun *ZartoMkAFun::getInstance()
{
    // Never destroyed: the ride transfer may hold it until the process ends.
    static ZartoMkAFun *instance = new ZartoMkAFun;
    return instance;
}

unsigned char ZartoMkAFun::checkByte(const unsigned char *lengthAndPayload, int count)
{
    unsigned char x = 0;
    for (int i = 0; i < count; ++i)
        x ^= lengthAndPayload[i];
    return x;
}

QByteArray ZartoMkAFun::buildFrame(const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 4);
    frame.append(char(0x02));
    frame.append(char((payload.size() >> 8) & 0xFF));
    frame.append(char(payload.size() & 0xFF));
    frame.append(payload);
    // The check byte is worked out before it is appended, so size() - 1 covers the length bytes
    // and the payload but not the leading 0x02. For a one-byte payload that is 3 of the 4 bytes
    // present.
    frame.append(char(
        checkByte(reinterpret_cast<const unsigned char *>(frame.constData()) + 1, int(frame.size()) - 1)));
    return frame;
}

void ZartoMkAFun::setTimings(int afterWriteMs, int readTimeoutMs, int beforeCloseMs)
{
    // The read time-out reaches the port in connectPort(), so a new value counts from the next
    // connection on.
    m_afterWriteMs = afterWriteMs;
    m_readTimeoutMs = readTimeoutMs;
    m_beforeCloseMs = beforeCloseMs;
}

bool ZartoMkAFun::connectPort()
{
    // A port left open is closed first, so that the current name and time-outs apply.
    if (m_port.isOpen())
        m_port.close();
    if (m_portName.isEmpty() || !m_port.open(m_portName)) {
        logMessage(1, "[ZartoMkAFun][connectPort] port Num%s fail", m_portName.toLocal8Bit().constData());
        return false;
    }
    m_port.setReadTimeout(m_readTimeoutMs);
    m_port.setWriteTimeout(100);
    m_port.clearError();
    // Purged before the request goes out, so that leftovers of an earlier exchange are not taken
    // for the start of this reply.
    m_port.purge();
    m_port.clearError();
    return true;
}

void ZartoMkAFun::closePort()
{
    // The pause is taken even when the port is not open.
    QThread::msleep(m_beforeCloseMs);
    if (m_port.isOpen()) {
        m_port.purge();
        m_port.close();
    }
}

bool ZartoMkAFun::sendComCmd(const void *frame, int *length, unsigned char *reply, int replySize,
                             int *received)
{
    logMessage(1, "[ZartoMkAFun][sendComCmd] [Entry]");
    // Both counts are reset before the port is tried, so a failed connection reports zero reads
    // and zero bytes.
    m_reads = 0;
    if (received)
        *received = 0;
    if (!connectPort()) {
        logMessage(1, "[ZartoMkAFun][sendComCmd] connnect port fail");
        return false;
    }
    m_port.write(frame, length ? *length : 0);

    QThread::msleep(m_afterWriteMs);
    m_port.clearError();
    // This count caps each read, not the whole reply: with 10 bytes queued, a 40-byte reply is
    // collected in portions of at most 10.
    const int queued = m_port.queuedBytes(); // taken once
    // Byte 3 of a request is its command, after the start byte and two length bytes. A reply has
    // no start byte and carries the command in byte 0.
    const unsigned char command = length && *length > 3 ? static_cast<const unsigned char *>(frame)[3] : 0;

    // Reads stop once the outcome is known: the reply is whole, it cannot be
    // read (nothing had arrived when the count was taken, so every read asks
    // for nothing), it answers another command, or the line went silent in
    // its middle (each silent read waited the whole read time-out).
    int count = 0;
    int silent = 0;
    // Stays -1 until the three header bytes are in and the length can be read.
    qint64 expected = -1;
    for (int i = 0; i < 101 && queued > 0; ++i) {
        const int room = replySize - count;
        const int ask = queued < room ? queued : room;
        const int n = m_port.read(reply + count, ask);
        ++m_reads;
        if (n < 0)
            break; // the device went away
        count += n;
        if (count > 0 && reply[0] != command)
            break;
        // The payload length plus four: command byte, two length bytes and check byte. Length
        // bytes 0x00 0x24 give 36 + 4 = 40.
        if (expected < 0 && count > 2)
            expected = qint64(reply[1]) * 256 + reply[2] + 4;
        if (expected >= 0 && count >= expected)
            break;
        if (count >= replySize)
            break;
        // Silence counts only after the first byte has come, and a read that brings data sets the
        // count back to 0.
        silent = n == 0 && count > 0 ? silent + 1 : 0;
        if (silent >= kSilentReadsCut) {
            logMessage(1, "[ZartoMkAFun][sendComCmd] reply cut at %d bytes", count);
            break;
        }
        QThread::msleep(10);
        // Slots may run here in the middle of an exchange, while the port is still open.
        QCoreApplication::processEvents();
    }
    // An exchange that had nothing to read still serves pending events once.
    if (queued <= 0)
        QCoreApplication::processEvents();
    // Closed before the reply is judged, so the returns below all leave the port closed.
    closePort();
    if (received)
        *received = count;
    if (count <= 0)
        return false;
    // A reply to another command, or one whose check byte does not match
    // what arrived, is no answer: the caller tries again.
    if (reply[0] != command) {
        logMessage(1, "[ZartoMkAFun][sendComCmd] reply 0x%02x to 0x%02x", reply[0], command);
        return false;
    }
    // Only a whole reply has a check byte to compare. A cut one passes here with true, and query()
    // turns it down by its length.
    if (expected >= 0 && count >= expected && expected <= replySize) {
        const int last = int(expected) - 1;
        // For a 40-byte reply last is 39, and the XOR runs over bytes 1 to 38; the command byte is
        // left out.
        if (checkByte(reply + 1, last - 1) != reply[last]) {
            logMessage(1, "[ZartoMkAFun][sendComCmd] wrong check byte 0x%02x", reply[last]);
            return false;
        }
    }
    logMessage(1, "[ZartoMkAFun][sendComCmd] [End]");
    return true;
}

bool ZartoMkAFun::query(const unsigned char *frame, int length, unsigned char *reply, int replySize)
{
    int len = length;
    int received = 0;
    if (!sendComCmd(frame, &len, reply, replySize, &received))
        return false;
    // A cut reply or a length that cannot fit is no answer to this request
    // either (the command byte and check byte were judged by sendComCmd).
    const int expected = (received > 2) ? reply[1] * 256 + reply[2] + 4 : -1;
    // A length that would overrun the buffer is refused too: a claimed payload of 9000 gives 9004,
    // more than 8050.
    if (expected < 0 || expected > replySize || received < expected) {
        logMessage(1, "[ZartoMkAFun][query] incomplete reply %d of %d", received, expected);
        return false;
    }
    return true;
}

bool ZartoMkAFun::readDeviceUuid(QString &text)
{
    std::vector<unsigned char> reply(kReplyBufferSize, 0);
    if (!query(kCmdUuid, 5, reply.data(), kReplyBufferSize))
        return false;
    const int payload = reply[1] * 256 + reply[2];
    // The text starts after the three header bytes and is cut at 47 characters. An empty text
    // counts as failure, though the argument has been overwritten by then.
    text = latin1Text(reply.data() + 3, qMin(47, payload));
    return !text.isEmpty();
}

bool ZartoMkAFun::readSkuId(QString &text)
{
    std::vector<unsigned char> reply(kReplyBufferSize, 0);
    if (!query(kCmdSkuId, 5, reply.data(), kReplyBufferSize))
        return false;
    const int payload = reply[1] * 256 + reply[2];
    // Bounded by the payload alone, which query() has already found to fit the buffer.
    text = latin1Text(reply.data() + 3, payload);
    return !text.isEmpty();
}

bool ZartoMkAFun::readHardwareName(QString &text)
{
    std::vector<unsigned char> reply(kReplyBufferSize, 0);
    if (!query(kCmdHardwareName, 5, reply.data(), kReplyBufferSize))
        return false;
    const int payload = reply[1] * 256 + reply[2];
    text = latin1Text(reply.data() + 3, qMin(20, payload));
    return !text.isEmpty();
}

bool ZartoMkAFun::readDeviceInfo(unsigned char *record)
{
    std::vector<unsigned char> reply(kReplyBufferSize, 0);
    if (!query(kCmdDeviceInfo, 5, reply.data(), kReplyBufferSize))
        return false;
    // Bytes past the payload (its check byte) are not part of the record.
    const int payload = reply[1] * 256 + reply[2];
    // Cleared first, so a payload shorter than 90 bytes leaves zeros behind it. When the query
    // fails, record is not touched.
    std::memset(record, 0, kDeviceInfoSize);
    std::memcpy(record, reply.data() + 3, size_t(qMin(payload, int(kDeviceInfoSize))));
    return true;
}

bool ZartoMkAFun::readFirmwareVersion(QString &text)
{
    unsigned char record[kDeviceInfoSize];
    std::memset(record, 0, sizeof record);
    if (!readDeviceInfo(record))
        return false;
    // The text may use bytes 26 to 89, at most 64 characters; the zeros after a short record end
    // it earlier.
    text = latin1Text(record + kFirmwareOffset, kDeviceInfoSize - kFirmwareOffset);
    return !text.isEmpty();
}

bool ZartoMkAFun::downloadRides(const QString &folder)
{
    RideTransfer transfer(this);
    return transfer.downloadRides(folder);
}

void ZartoMkAFun::deleteRide(const QString &fileName)
{
    RideTransfer transfer(this);
    transfer.deleteRide(fileName);
}
