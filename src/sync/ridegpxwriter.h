#pragma once

#include <QByteArray>
#include <QString>

// Writes one ZartoMkA ride as a GPX 1.1 file: the ride totals in the track's
// extensions, then one segment per lap with speed, cadence, heart rate and
// power per point. The ride buffer holds the 56-byte ride header, the laps
// (40 bytes each) and the points (32 bytes each) as the device sent them.
class RideGpxWriter
{
public:
    static constexpr int kHeaderSize = 56;
    static constexpr int kLapSize = 40;
    static constexpr int kPointSize = 32;
    static constexpr int kProfileSize = 404;
    static constexpr int kProfileTypeOffset = 300;

    // Gives points without position (latitude and longitude both 0) the
    // position of the next point that has one, or of the point before them
    // when none follows. Changes the ride buffer in place.
    static void fillMissingPositions(unsigned char *ride, int rideSize);
    // The whole document, CR LF line ends. profile is the 404-byte user
    // profile record (zeros when it could not be read). Fills missing
    // positions first.
    static QByteArray rideGpxText(unsigned char *ride, int rideSize, const unsigned char *profile);
    // Writes the document to path in one piece (nothing is left at path
    // when writing fails). False when the file cannot be written.
    static bool writeRideGpx(const QString &path, unsigned char *ride, int rideSize,
                             const unsigned char *profile);
    // UTC time text of the ride's start plus tenths of a second: the start
    // is the device's local clock, taken as standard time.
    static QString rideTimeText(const unsigned char *header, qint64 tenths);
    // Predefined XML entities in place of & < > " '.
    static QByteArray escapeXml(const QByteArray &text);
    // Profile-name bytes as text an XML document carries.
    static QByteArray xmlSafeText(const QByteArray &bytes);

    static QByteArray creatorText();
};
