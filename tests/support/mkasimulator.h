#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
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
        PausedReply,  // the reply pauses lateDelayMs after its first half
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
    // Builds the whole bytes to send (empty: nothing) from a request payload.
    using RawHandler = std::function<QByteArray(const QByteArray &requestPayload)>;

    // One track point of a ride as the device stores it.
    struct RidePoint
    {
        qint32 lat = 0; // millionths of a degree
        qint32 lon = 0;
        qint16 ele = 0;
        qint32 speed = 0; // hundredths of a km/h
        quint8 heartRate = 0;
        quint32 step = 0; // tenths of a second since the previous point
        quint16 cadence = 0;
        quint16 power = 0;
    };

    // A recorded ride: its list entry, header fields, laps and points.
    struct Ride
    {
        quint8 start[6] = {14, 5, 1, 7, 30, 5}; // year - 2000, month, day, h, m, s
        quint8 id[2] = {0x00, 0x01};
        quint32 duration = 0; // tenths of a second
        quint32 distance = 0; // metres
        quint16 calories = 0;
        qint32 maxSpeed = 0;
        quint8 maxHeartRate = 0;
        quint8 avgHeartRate = 0;
        quint16 ascent = 0;
        quint16 descent = 0;
        qint16 minAltitude = 0;
        qint16 maxAltitude = 0;
        quint16 avgCadence = 0;
        quint16 maxCadence = 0;
        quint16 avgPower = 0;
        quint16 maxPower = 0;
        QList<QPair<int, int>> laps; // first and last point index
        QList<RidePoint> points;

        QByteArray listEntry() const;    // 24 bytes
        QByteArray header() const;       // 56 bytes
        QByteArray lapRecords() const;   // 40 bytes each
        QByteArray pointRecords() const; // 32 bytes each
        // Header, laps and points as the agent collects them.
        QByteArray rideData() const;
        // The packets sent for a ride read: header, lap and point packets
        // (at most perPacket records each); the end packet is not included.
        QList<QByteArray> packets(int perPacket = 100) const;
    };

    // Ride k of a sample device: a loop of 2 to 4 laps with a point every
    // 5 s (speed, heart rate, cadence, power), started on day k + 1 of May
    // 2026 at 07:30:05; identifier k.
    static Ride sampleRide(int k);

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
    // A raw handler wins over a framed one for its command.
    void setRawHandler(quint8 command, RawHandler handler);

    // Serves the ride commands from rides: list 0x78, 0x75, ride read 0x80
    // with one packet per acknowledgement 0x81 and the end packet 0x8A, ride
    // deletion 0x79 (removes the ride from the list) and the user profile
    // 0x86. listTail is appended to the list data.
    void setRides(const QList<Ride> &rides, const QByteArray &listTail = QByteArray());
    QList<Ride> rides() const;
    void setProfile(const QByteArray &name, quint8 type);
    // Identifiers of the deleted rides, in order.
    QList<QByteArray> deletedIds() const;
    // Every well-formed request frame as it arrived, start byte to check byte.
    QList<QByteArray> requestFrames() const;
    // Hangs the line up once the given number of acknowledgements arrived
    // (-1: never).
    void setHangUpAfterAcks(int acks) { m_hangUpAfterAcks = acks; }

    // Faults of a ride read, for the ride at rideIndex in the list; packet
    // counts the ride's packets from 0 (the header).
    enum RideFault
    {
        NoRideFault,
        DropPacket,     // that packet is never sent
        SwapPackets,    // that packet and the next change places
        RepeatHeader,   // the header is sent again in that place
        HeaderOnly,     // the header, then the end packet
        ShortPacket,    // that packet loses its second half
        UnknownPacket,  // that packet is one of no known kind
        SilentAtPacket, // the device stays connected and sends nothing more
        BadCheckByte    // that packet's check byte is wrong
    };
    void setRideFault(int rideIndex, RideFault fault, int packet = 0);
    // Paces the device's side of the line to bytesPerSecond (0: as fast as
    // the pseudo-terminal goes); each request frame also takes its time on
    // the line before it is answered.
    void setLineRate(int bytesPerSecond) { m_lineRate = bytesPerSecond; }

    static QByteArray rideHeaderPacket(const QByteArray &header);
    static QByteArray rideRecordPacket(quint8 marker, int first, int last, const QByteArray &records);
    static QByteArray rideEndPacket();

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
    void writeRaw(const QByteArray &bytes);
    static void applyRideFault(QList<QByteArray> &packets, RideFault fault, int packet, const Ride &ride);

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
    QMap<quint8, RawHandler> m_rawHandlers;
    QList<Ride> m_rides;
    QByteArray m_listTail;
    QByteArray m_profile;
    QList<QByteArray> m_deletedIds;
    QList<QByteArray> m_requestFrames;
    QList<QByteArray> m_pendingPackets;
    std::atomic<int> m_hangUpAfterAcks{-1};
    QMap<int, QPair<RideFault, int>> m_rideFaults;
    bool m_rideSilent = false;
    std::atomic<int> m_lineRate{0};
    int m_acks = 0;
    Fault m_fault = NoFault;
    int m_faultCount = 0;
    QList<quint8> m_commands;

    // Parser state.
    int m_state = 0;
    int m_length = 0;
    QByteArray m_payload;
};
