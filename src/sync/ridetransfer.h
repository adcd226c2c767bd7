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
    static constexpr int kRideBufferSize = 2048000;
    static constexpr int kProfileSize = 404;
    static constexpr int kListEntrySize = 24;
    static constexpr int kMaxRead = 4096;

    explicit RideTransfer(ZartoMkAFun *link);

    // Reads every ride on the device and writes each as folder + "/" + its
    // GPX file name. True when the ride list was read and every listed ride
    // was written (an empty list included; a second ride of an already
    // written start second is left on the device for a later sync). False when the list cannot be
    // read, a ride's read cannot be started or is cut off (the device went
    // away: the download stops), or a ride arrived damaged or could not be
    // written (that ride has no file and the download goes on). A file is
    // only ever written whole, from a ride that ended with its end packet.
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

private:
    enum ReadResult
    {
        ReadComplete,
        ReadDamaged,
        ReadCutOff
    };

    bool readRideList(std::vector<unsigned char> &entries);
    ReadResult readRidePackets(int &rideBytes);
    void readUserProfile(unsigned char *profile);
    bool deviceConnected() const;

    ZartoMkAFun *m_link;
    std::vector<unsigned char> m_packet;
    std::vector<unsigned char> m_ride;
};
