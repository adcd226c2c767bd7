#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// A ZartoMkA on a pseudo-terminal. It reads request frames byte for byte
// (0x02, big-endian length, payload, XOR check byte), drops frames whose
// check byte is wrong, and answers each command from a handler: the reply is
// the echoed command byte, the big-endian payload length, the payload and
// the check byte. Identity handlers are built in; further commands (the ride
// transfer) are added with setHandler. Faults can be asked for per reply.
class MkASimulator
{
public:
    enum Fault
    {
        NoFault,
        WrongCommand, // the echoed command byte is not the request's
        CorruptCheck, // the check byte is wrong
        ShortReply,   // only the first half of the reply is sent
        LateReply,    // the reply is sent lateDelayMs after the request
        NoReply,      // nothing is sent
        HangUp        // the line is closed: the device is gone
    };

    struct Identity
    {
        QByteArray uuid = "ZA0123456789";
        QByteArray skuId = "1";
        QByteArray hardwareName = "ZartoMkA";
        QByteArray firmwareVersion = "1.2.3";
    };

    // Builds a reply payload from a request payload (command byte first).
    using Handler = std::function<QByteArray(const QByteArray &requestPayload)>;

    MkASimulator();
    ~MkASimulator();
    MkASimulator(const MkASimulator &) = delete;
    MkASimulator &operator=(const MkASimulator &) = delete;

    // Opens the pseudo-terminal and starts answering. False when no
    // pseudo-terminal could be had.
    bool start();
    void stop();
    // The device path the agent opens.
    QString portPath() const { return m_slavePath; }

    void setIdentity(const Identity &identity);
    Identity identity() const;
    void setHandler(quint8 command, Handler handler);

    // The fault applies to the next count replies (-1: to all of them).
    void setFault(Fault fault, int count = -1);
    void setLateDelay(int ms) { m_lateDelayMs = ms; }

    // What arrived: the command byte of every well-formed request, in order.
    QList<quint8> commands() const;
    int badFrames() const { return m_badFrames.load(); }
    bool isHungUp() const { return m_hungUp.load(); }

    // The 90-byte device-information record: the firmware text at offset 26.
    static QByteArray deviceInfoRecord(const QByteArray &firmwareVersion);
    static QByteArray replyFrame(quint8 command, const QByteArray &payload);
    static QByteArray zeroText(const QByteArray &text);

private:
    void loop();
    void feed(unsigned char byte);
    void answer(const QByteArray &payload);
    void hangUpNow();
    void writeAll(const QByteArray &bytes);

    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = {-1, -1};
    QString m_slavePath;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_hungUp{false};
    std::atomic<int> m_badFrames{0};
    std::atomic<int> m_lateDelayMs{300};

    mutable std::mutex m_mutex;
    Identity m_identity;
    QMap<quint8, Handler> m_handlers;
    Fault m_fault = NoFault;
    int m_faultCount = 0;
    QList<quint8> m_commands;

    // Parser state.
    int m_state = 0;
    int m_length = 0;
    QByteArray m_payload;
};
