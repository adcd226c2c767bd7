/*
 * Converts a binary ride record into GPX text and writes it to a file. The record is a header,
 * then the laps, then the points, with its multi-byte numbers stored low byte first. Missing
 * positions are filled in the caller's buffer before anything is measured or written. The summary
 * then comes from the header and one pass over the points, and the track from a walk through the
 * laps that carries a point index and a running time from lap to lap. Lap and point counts are
 * limited to what the buffer holds.
 */
#include "sync/ridegpxwriter.h"

#include "core/filewrite.h"
#include "core/logger.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Built byte by byte, so p needs no alignment: 0x34 0x12 gives 0x1234.
quint16 u16(const unsigned char *p)
{
    return quint16(p[0] | (p[1] << 8));
}

// Reads the same bits as signed: 0xFFFF gives -1.
qint16 s16(const unsigned char *p)
{
    return qint16(u16(p));
}

quint32 u32(const unsigned char *p)
{
    // The bytes are widened before the shift, because a top byte of 128 or more shifted by 24
    // would not fit a signed int.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

qint32 s32(const unsigned char *p)
{
    return qint32(u32(p));
}

QByteArray format(const char *fmt, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, fmt);
    const int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    // vsnprintf returns the length the full text would have had, or a negative number on error.
    // The bound turns 300 into 255 and -1 into 0, so the copy stays inside the buffer.
    return QByteArray(buffer, qBound(0, n, int(sizeof buffer) - 1));
}

// Lines end in CR LF on every platform.
void line(QByteArray &out, int indent, const QByteArray &text)
{
    out.append(QByteArray(indent, ' '));
    out.append(text);
    out.append("\r\n");
}

// Points that fit the buffer behind the header and laps.
int pointCount(const unsigned char *ride, int rideSize, int laps)
{
    // laps must come from lapCount for the same buffer, as it decides where the points begin.
    const int room = rideSize - RideGpxWriter::kHeaderSize - laps * RideGpxWriter::kLapSize;
    // The header's count is cut to the whole points that fit; a partial point at the end is
    // dropped and negative room gives 0.
    return qMax(0, qMin(int(u16(ride + 6)), room / RideGpxWriter::kPointSize));
}

int lapCount(const unsigned char *ride, int rideSize)
{
    // The buffer must hold at least the header, whose count fields are read without a check here.
    const int room = rideSize - RideGpxWriter::kHeaderSize;
    return qMax(0, qMin(int(u16(ride + 16)), room / RideGpxWriter::kLapSize));
}

} // namespace

QByteArray RideGpxWriter::creatorText()
{
    return QByteArrayLiteral("VUR Zarto - https://www.vur.example/zarto");
}

// Works on single bytes, which suits UTF-8 because these five characters never occur inside a
// multi-byte sequence. Text already escaped is escaped again: "&amp;" becomes "&amp;amp;".
QByteArray RideGpxWriter::escapeXml(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '"':
            out.append("&quot;");
            break;
        case '\'':
            out.append("&apos;");
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

QByteArray RideGpxWriter::xmlSafeText(const QByteArray &bytes)
{
    // Valid UTF-8 stays byte for byte; what is not UTF-8 and the characters
    // XML cannot carry become U+FFFD, so the document stays readable.
    QString text = QString::fromUtf8(bytes);
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        // Tab, line feed and carriage return are replaced too, so the result has no line breaks of
        // those kinds. Surrogates pass, which keeps characters beyond U+FFFF whole.
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            c = QChar(QChar::ReplacementCharacter);
    }
    return text.toUtf8();
}

// Takes the header's start as local time, adds the elapsed tenths as whole seconds and returns
// UTC. With a start of 10:59:50 and 155 tenths, the seconds become 65, mktime carries them to
// 11:00:05, and a zone one hour ahead of UTC yields 10:00:05Z.
QString RideGpxWriter::rideTimeText(const unsigned char *header, qint64 tenths)
{
    std::tm local;
    std::memset(&local, 0, sizeof local);
    // tm_year counts from 1900, so a header year of 24 is stored as 124; tm_mon counts from 0,
    // hence the minus 1 below.
    local.tm_year = 2000 + header[0] - 1900;
    local.tm_mon = header[1] - 1;
    local.tm_mday = header[2];
    local.tm_hour = header[3];
    local.tm_min = header[4];
    local.tm_sec = int(header[5] + tenths / 10);
    local.tm_isdst = 0; // standard time, whatever the season
    const std::time_t t = std::mktime(&local);
    std::tm utc;
    std::memset(&utc, 0, sizeof utc);
    gmtime_r(&t, &utc);
    return QString::fromLatin1(format("%4d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                                      utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec));
}

// Gives points without a position that of the next point that has one, or of the last known one at
// the end of the ride. With 0 for missing, 0 0 A 0 B 0 becomes A A A B B B. A ride without any
// position stays unchanged.
void RideGpxWriter::fillMissingPositions(unsigned char *ride, int rideSize)
{
    const int laps = lapCount(ride, rideSize);
    const int count = pointCount(ride, rideSize, laps);
    unsigned char *points = ride + kHeaderSize + laps * kLapSize;
    auto hasPosition = [points](int i) {
        const unsigned char *p = points + i * kPointSize;
        // A point counts as missing only when both coordinates are 0; one zero coordinate is a
        // real position.
        return s32(p) != 0 || s32(p + 4) != 0;
    };
    auto copyPosition = [points](int from, int to) {
        // Eight bytes are latitude and longitude; the rest of the point keeps its own values.
        std::memcpy(points + to * kPointSize, points + from * kPointSize, 8);
    };
    int i = 0;
    while (i < count) {
        if (hasPosition(i)) {
            ++i;
            continue;
        }
        int next = i + 1;
        while (next < count && !hasPosition(next))
            ++next;
        if (next < count) {
            for (int j = i; j < next; ++j)
                copyPosition(next, j);
            // The point at next already has a position, so the search resumes behind it.
            i = next + 1;
        } else {
            // Every point before i has a position by now, so i - 1 is a valid source; i is 0 only
            // when no point has one.
            if (i > 0) {
                for (int j = i; j < count; ++j)
                    copyPosition(i - 1, j);
            }
            break;
        }
    }
}

// Changes the caller's buffer through the filling step. The profile must be readable up to
// kProfileTypeOffset, beyond its name.
QByteArray RideGpxWriter::rideGpxText(unsigned char *ride, int rideSize, const unsigned char *profile)
{
    // Has to run before the bounds are taken, or a gap's zero coordinates would pull them towards
    // 0.
    fillMissingPositions(ride, rideSize);
    const unsigned char *h = ride;
    const int laps = lapCount(ride, rideSize);
    const int count = pointCount(ride, rideSize, laps);
    const unsigned char *lapData = ride + kHeaderSize;
    const unsigned char *points = lapData + laps * kLapSize;

    const quint32 duration = u32(h + 8);
    const quint32 distance = u32(h + 12);
    const quint16 ascent = u16(h + 34);
    const quint16 descent = u16(h + 36);

    // Bounds over the points (with none, those of the first point slot: 0).
    qint32 minLat = 0, maxLat = 0, minLon = 0, maxLon = 0;
    int minHeartRate = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned char *p = points + i * kPointSize;
        const qint32 lat = s32(p);
        const qint32 lon = s32(p + 4);
        // The first point seeds the bounds; starting from 0 would keep the minimum at 0 for a ride
        // with only positive latitudes.
        if (i == 0 || lat < minLat)
            minLat = lat;
        if (i == 0 || lat > maxLat)
            maxLat = lat;
        if (i == 0 || lon < minLon)
            minLon = lon;
        if (i == 0 || lon > maxLon)
            maxLon = lon;
        const int hr = p[16];
        // Zero is treated as no reading, so the minimum stays 0 only if no point has a heart rate.
        if (hr != 0 && (minHeartRate == 0 || hr < minHeartRate))
            minHeartRate = hr;
    }
    // Net climb in percent of the distance: ascent 100, descent 150 and distance 5000 give -1.0. A
    // zero distance gives 0 instead of a division by zero.
    const double avgGrade =
        distance == 0 ? 0.0 : double(qint64(ascent) - qint64(descent)) * 100.0 / double(distance);
    // The duration is in tenths of a second, hence the factor 10: distance 9000 in 18000 tenths
    // gives 5.0.
    const double avgSpeed = duration == 0 ? 0.0 : double(distance) * 10.0 / double(duration);

    int nameLength = 0;
    // A name that fills all kProfileSize bytes needs no terminating zero.
    while (nameLength < kProfileSize && profile[nameLength] != 0)
        ++nameLength;
    const QByteArray profileName(reinterpret_cast<const char *>(profile), nameLength);
    // Rotates the stored type: 0 becomes 2, 1 becomes 0 and 2 becomes 1.
    const int type = (profile[kProfileTypeOffset] + 2) % 3;
    const QByteArray startTime = rideTimeText(h, 0).toLatin1();

    QByteArray out;
    out.reserve(4096 + count * 300);
    line(out, 0, "<?xml version=\"1.0\"?>");
    line(out, 0, "<gpx version=\"1.1\" creator=\"" + escapeXml(creatorText()) + "\">");
    line(out, 2, "<metadata>");
    line(out, 2, "<time>" + startTime + "</time>");
    line(out, 2, "</metadata>");
    line(out, 2, "<trk>");
    // The name shows the header's local clock as stored, while the time elements are UTC, so the
    // two can differ by the zone offset.
    line(out, 2, format("<name>%04d%02d%02d%02d%02d%02d</name>", 2000 + h[0], h[1], h[2], h[3], h[4], h[5]));
    line(out, 4, format("<type>%d</type>", type));
    line(out, 4, "<desc></desc>");
    line(out, 4, "<cmt></cmt>");
    line(out, 4, "<extensions>");
    // The name is free text from the profile, so it is made valid for XML and then escaped; a bare
    // "&" would make the document unreadable.
    line(out, 4, "<profile>" + escapeXml(xmlSafeText(profileName)) + "</profile>");
    line(out, 4, "<time>" + startTime + "</time>");
    line(out, 4, format("<length>%u</length>", distance));
    line(out, 4, format("<timelength>%u</timelength>", duration / 10));
    // Coordinates are stored in millionths of a degree: 48123456 is written as 48.123456.
    line(out, 4, format("<minlat>%.6f</minlat>", minLat / 1000000.0));
    line(out, 4, format("<minlon>%.6f</minlon>", minLon / 1000000.0));
    line(out, 4, format("<maxlat>%.6f</maxlat>", maxLat / 1000000.0));
    line(out, 4, format("<maxlon>%.6f</maxlon>", maxLon / 1000000.0));
    line(out, 4, format("<avgspeed>%.6f</avgspeed>", avgSpeed));
    // A stored speed of 3600 is written as 10.000000; the track points use the same scale.
    line(out, 4, format("<maxspeed>%.6f</maxspeed>", s32(h + 28) / 360.0));
    line(out, 4, "<minacceleration></minacceleration>");
    line(out, 4, "<maxacceleration></maxacceleration>");
    line(out, 4, format("<minaltitude>%d</minaltitude>", int(s16(h + 38))));
    line(out, 4, format("<maxaltitude>%d</maxaltitude>", int(s16(h + 40))));
    line(out, 4, format("<totalascent>%d</totalascent>", int(ascent)));
    line(out, 4, format("<totaldescent>%d</totaldescent>", int(descent)));
    line(out, 4, format("<calories>%d</calories>", int(u16(h + 24))));
    line(out, 4, format("<avggrade>%.6f</avggrade>", avgGrade));
    line(out, 4, format("<avgcadence>%d</avgcadence>", int(u16(h + 42))));
    line(out, 4, format("<maxcadence>%d</maxcadence>", int(u16(h + 44))));
    line(out, 4, format("<avgheartrate>%d</avgheartrate>", int(h[33])));
    line(out, 4, format("<minheartrate>%d</minheartrate>", minHeartRate));
    line(out, 4, format("<maxheartrate>%d</maxheartrate>", int(h[32])));
    line(out, 4, format("<maximumpower>%d</maximumpower>", int(u16(h + 48))));
    line(out, 4, format("<averagepower>%d</averagepower>", int(u16(h + 46))));
    line(out, 4, "</extensions>");

    // Index of the last point written, kept across laps; -1 means none yet.
    int cursor = -1;
    qint64 tenths = 0;
    for (int lap = 0; lap < laps; ++lap) {
        const unsigned char *l = lapData + lap * kLapSize;
        const int first = u16(l + 36);
        // A range past the ride's points ends at its last point.
        const int last = qMin(int(u16(l + 38)), count - 1);
        line(out, 4, "<trkseg>");
        // Starting behind the cursor keeps a point shared by two laps from being written twice:
        // after a lap 0 to 4, a lap 4 to 9 writes 5 to 9. A ride without points gets empty
        // segments.
        for (int i = qMax(first, cursor + 1); i <= last; ++i) {
            ++cursor;
            const unsigned char *p = points + cursor * kPointSize;
            line(out, 3,
                 format("<trkpt lat=\"%.6f\" lon=\"%.6f\">", s32(p) / 1000000.0, s32(p + 4) / 1000000.0));
            line(out, 3, format("<ele>%.1f</ele>", double(s16(p + 8))));
            line(out, 3, "<time>" + rideTimeText(h, tenths).toLatin1() + "</time>");
            line(out, 3, "<extensions>");
            line(out, 3, format("<speed>%.6f</speed>", s32(p + 12) / 360.0));
            line(out, 3, "<course></course>");
            line(out, 3, "<acceleration></acceleration>");
            line(out, 3, format("<cadence>%d</cadence>", int(u16(p + 24))));
            line(out, 3, format("<heartrate>%d</heartrate>", int(p[16])));
            line(out, 3, format("<power>%d</power>", int(u16(p + 28))));
            line(out, 3, "</extensions>");
            line(out, 3, "</trkpt>");
            // The interval is stored with the later point, so it is added after the current one is
            // written and the first point keeps the start time. The check stops a read behind the
            // last point. Summing tenths keeps the fractions: intervals of 15 and 15 give 1 and
            // then 3 seconds.
            if (cursor < count - 1)
                tenths += u32(p + kPointSize + 20);
        }
        line(out, 4, "</trkseg>");
    }
    line(out, 2, "</trk>");
    line(out, 0, "</gpx>");
    return out;
}

// The text is complete in memory before the file is touched. The ride buffer is changed even if
// the write fails.
bool RideGpxWriter::writeRideGpx(const QString &path, unsigned char *ride, int rideSize,
                                 const unsigned char *profile)
{
    logMessage(1, "[RideGpxWriter][writeRideGpx][Entry]");
    const QByteArray text = rideGpxText(ride, rideSize, profile);
    QString error;
    if (!FileWrite::writeWhole(path, text, &error)) {
        logMessage(1, "[RideGpxWriter][writeRideGpx][End] cannot write %s: %s", qPrintable(path),
                   qPrintable(error));
        return false;
    }
    logMessage(1, "[RideGpxWriter][writeRideGpx][End]");
    return true;
}
