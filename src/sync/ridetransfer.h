#pragma once

#include <QString>

#include <functional>
#include <vector>

class ZartoMkAFun;

// The ride side of the ZartoMkA link: ride list, ride download with its
// packet protocol and acknowledgements, ride deletion and the user profile
// read. Runs on the GUI thread and pumps events between serial reads.
class RideTransfer
{
public:
    static constexpr int kPacketBufferSize = 8050;
    // The longest reply a 16-bit length announces: echo, length, data, check.
    static constexpr int kListBufferSize = 0xFFFF + 4;
    static constexpr int kRideBufferSize = 2048000;
    static constexpr int kProfileSize = 404;
    static constexpr int kListEntrySize = 24;
    static constexpr int kMaxRead = 4096;
    // Silence of the device within a ride read that ends the read.
    static constexpr int kSilenceLimitMs = 5000;
    // Silence before or within the ride list reply that ends its read.
    static constexpr int kListSilenceMs = 1000;

    explicit RideTransfer(ZartoMkAFun *link);

    // Reads every ride on the device and writes each as folder + "/" + its
    // GPX file name. True when the ride list was read whole and every listed
    // ride was written (an empty list included; a later ride of a start
    // second already taken is left on the device for a later sync). False
    // when the list cannot be read or arrived cut, a ride's read cannot be
    // started, is cut off, stopped or meets a silent device (the download
    // stops), or a ride arrived damaged, incomplete or out of order or could
    // not be written (that ride has no file and the download goes on). A
    // file is only ever written from a ride whose header, laps and points
    // all arrived, in order, before its end packet.
    bool downloadRides(const QString &folder);
    // Deletes on the device the first ride, in list order, whose GPX file
    // name equals fileName (case-sensitive). Nothing when none matches or the
    // device does not answer.
    void deleteRide(const QString &fileName);

    // A packet of the ride read: false for one that is neither an end nor a
    // data packet. An end packet sets end; a data packet clears it and gives
    // the offset (3 for the header, 27 for laps and points) and length of its
    // data. size is the byte count received; damaged, when given, is set for
    // a data packet that holds fewer bytes than its header or its announced
    // records need (it is then not a usable data packet and false is
    // returned).
    static bool classifyRidePacket(const unsigned char *packet, int size, bool &end, int &offset, int &length,
                                   bool *damaged = nullptr);
    // "%04d%02d%02d%02d%02d%02d.gpx" from the start time of a 24-byte list
    // entry (or of a ride header: the first six bytes agree).
    static QString rideFileName(const unsigned char *entry);
    // 02 00 05 <command> 01 00 id0 id1 check, id from bytes 18-19 of the entry.
    static std::vector<unsigned char> rideFrame(unsigned char command, const unsigned char *entry);

    // Whether the device is still connected, polled between serial reads;
    // by default the controller's device-connected flag.
    static void setConnectedCheck(std::function<bool()> check);
    // Ends a running download at its next read (the sync was stopped); the
    // next download starts afresh.
    static void requestStop();
    static void setSilenceLimit(int ms);
    // Whether the last download ended early because the device did not
    // answer as it must (ride list not read or cut, a ride read not started,
    // cut off, stopped or met with silence), rather than for one ride that
    // arrived damaged.
    static bool lastDownloadLinkFailed();
    // The byte count a packet's own length bytes announce (echo, length,
    // data, check byte); -1 when too few bytes arrived, the packet is none of
    // the ride's or the length cannot fit the packet buffer.
    static int announcedLength(const unsigned char *packet, int size);

private:
    enum ReadResult
    {
        ReadComplete,
        ReadDamaged,
        ReadCutOff,
        ReadSilent,
        ReadStopped
    };

    static bool checkByteMatches(const unsigned char *packet, int size);

    bool readRideList(std::vector<unsigned char> &entries);
    ReadResult readRidePackets(int &rideBytes);
    void readUserProfile(unsigned char *profile);
    bool deviceConnected() const;

    ZartoMkAFun *m_link;
    std::vector<unsigned char> m_packet;
    std::vector<unsigned char> m_ride;
};
