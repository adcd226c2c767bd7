#pragma once

#include <QByteArray>
#include <QString>

#include "platform/serialport.h"

// The process-wide serial link to a ZartoMkA: one request frame out, one
// reply in, the port opened and closed around every exchange.
class ZartoMkAFun
{
public:
    static constexpr int kReplyBufferSize = 8050;
    static constexpr int kDeviceInfoSize = 90;
    static constexpr int kFirmwareOffset = 26;
    // Silent reads in a row after which a begun reply counts as cut.
    static constexpr int kSilentReadsCut = 3;

    // Request frames kept as constant data.
    static const unsigned char kCmdUuid[5];
    static const unsigned char kCmdSkuId[5];
    static const unsigned char kCmdHardwareName[5];
    static const unsigned char kCmdDeviceInfo[5];
    static const unsigned char kCmdUserProfile[5];
    static const unsigned char kCmdRideList[5];
    static const unsigned char kCmdRideStart[7];
    static const unsigned char kCmdRideAck[5];

    static ZartoMkAFun *getInstance();

    // 0x02, big-endian payload length, payload, XOR of the length bytes and
    // the payload.
    static QByteArray buildFrame(const QByteArray &payload);
    static unsigned char checkByte(const unsigned char *lengthAndPayload, int count);

    void setPortName(const QString &name) { m_portName = name; }
    QString portName() const { return m_portName; }

    bool connectPort();
    void closePort();
    // The open port between connectPort and closePort.
    SerialPort &port() { return m_port; }

    // One exchange: writes the *length bytes of frame, collects the reply into
    // reply (replySize bytes, zero-filled by the caller). True when the port
    // opened, at least one reply byte arrived, the reply echoes the request's
    // command byte and, when it came whole, its check byte (XOR of the length
    // bytes and the payload) matches; received, when given, gets the byte
    // count.
    bool sendComCmd(const void *frame, int *length, unsigned char *reply, int replySize,
                    int *received = nullptr);
    // Reads the last exchange made: at most 101, fewer once its outcome was
    // known (none when no reply had begun after the pause).
    int readsOfLastExchange() const { return m_reads; }

    bool readDeviceUuid(QString &text);
    bool readSkuId(QString &text);
    bool readHardwareName(QString &text);
    bool readFirmwareVersion(QString &text);
    // Copies the 90-byte device-information record into record.
    bool readDeviceInfo(unsigned char *record);

    // Ride transfer (RideTransfer): reads every ride on the device into folder
    // as one GPX file each. False when the ride list cannot be read or a ride
    // cannot be read completely; files written before stay.
    bool downloadRides(const QString &folder);
    // Deletes the first ride whose GPX file name is fileName (case-sensitive).
    void deleteRide(const QString &fileName);

    // Pause after writing, read time-out and pause before closing, in ms
    // (100 each).
    void setTimings(int afterWriteMs, int readTimeoutMs, int beforeCloseMs);

private:
    ZartoMkAFun() = default;
    // An exchange whose reply is sound (sendComCmd), complete and fits the buffer.
    bool query(const unsigned char *frame, int length, unsigned char *reply, int replySize);

    QString m_portName;
    SerialPort m_port;
    int m_afterWriteMs = 100;
    int m_readTimeoutMs = 100;
    int m_beforeCloseMs = 100;
    int m_reads = 0;
};
