/*
 * Checks the GPX text that RideGpxWriter makes of a ride. Most tests fill a simulated ride, let
 * gpxOf() serialise it and have it written to a temporary file, then pick elements out of the text
 * with values() and trackPoints() and compare them as strings, so digits and rounding count too.
 * initTestCase() has to run first: it fixes the time zone the expected times rest on and sets the
 * folder pointer gpxOf() uses. Rides without laps give no track segment, so tests that look at
 * points set laps as well.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "mkasimulator.h"
#include "sync/procgpxxml.h"
#include "sync/ridegpxwriter.h"
#include "testenv.h"

#include <cstdlib>
#include <ctime>

using Ride = MkASimulator::Ride;
using Point = MkASimulator::RidePoint;
using Ranges = QList<QPair<int, int>>;

class tst_RideGpx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void document();
    void laps_data();
    void laps();
    void positions_data();
    void positions();
    void pointTimes();
    void timeText_data();
    void timeText();
    void totals_data();
    void totals();
    void profile_data();
    void profile();
    void writeFailureLeavesNoFile();

private:
    // Owns every file the tests write and goes with the test object; s_dir merely points to it.
    QTemporaryDir m_dir;
};

// The GPX text of a ride as the writer makes it, read back from its file.
static QByteArray gpxOf(const Ride &ride, const QByteArray &profile = QByteArray(404, '\0'));

// Lets the free function gpxOf() reach the test's folder. Null until initTestCase() has run, so
// gpxOf() must not be called earlier.
static QTemporaryDir *s_dir = nullptr;
// Raised for each gpxOf() call, so that no test or data row reads back a file an earlier one
// wrote.
static int s_files = 0;

// Goes through a real file, so writing is tested along with the text. The writer takes the ride
// bytes by non-const pointer, hence the local copy. A failed write gives an empty array, which is
// why callers check for that before they compare. The profile has to be a full record of 404
// bytes.
static QByteArray gpxOf(const Ride &ride, const QByteArray &profile)
{
    QByteArray data = ride.rideData();
    const QString path = s_dir->filePath(QStringLiteral("ride%1.gpx").arg(++s_files));
    if (!RideGpxWriter::writeRideGpx(path, reinterpret_cast<unsigned char *>(data.data()), int(data.size()),
                                     reinterpret_cast<const unsigned char *>(profile.constData()))) {
        qWarning("not written");
        return QByteArray();
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Text of every element named tag, in document order.
static QStringList values(const QByteArray &gpx, const QString &tag)
{
    QStringList out;
    // The opening bracket stands right before the tag, so "speed" does not match <avgspeed>. An
    // empty element gives an empty string, while one with attributes or child elements is not
    // found. The tag goes into the pattern unescaped and must be a plain name.
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(tag));
    auto it = re.globalMatch(QString::fromUtf8(gpx));
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

// Gives each point as "lat,lon" exactly as written, so a comparison also covers sign and number of
// decimals.
static QStringList trackPoints(const QByteArray &gpx)
{
    QStringList out;
    const QRegularExpression re(QStringLiteral("<trkpt lat=\"([^\"]*)\" lon=\"([^\"]*)\">"));
    auto it = re.globalMatch(QString::fromUtf8(gpx));
    while (it.hasNext()) {
        const auto m = it.next();
        out << m.captured(1) + QLatin1Char(',') + m.captured(2);
    }
    return out;
}

// Coordinates are in millionths of a degree and grow by one per point, so that each point can be
// told from its text: point 20 is written as 51.500020,-0.099980. Laps are left to the caller;
// without them none of the points is written.
static Ride rideWithPoints(int count)
{
    Ride ride;
    for (int i = 0; i < count; ++i) {
        Point p;
        p.lat = 51500000 + i;
        p.lon = -100000 + i;
        ride.points << p;
    }
    return ride;
}

void tst_RideGpx::initTestCase()
{
    // Central Europe: standard time UTC+1, summer time UTC+2.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The C library takes over the changed TZ here, so this has to follow the qputenv() and come
    // before the first time conversion.
    tzset();
    s_dir = &m_dir;
    QVERIFY(m_dir.isValid());
}

void tst_RideGpx::document()
{
    Ride ride;
    ride.duration = 36000; // one hour
    ride.distance = 25000;
    ride.calories = 640;
    // Speeds are in hundredths of a km/h and are written in m/s: 4500 / 360 = 12.5.
    ride.maxSpeed = 4500; // 45 km/h
    ride.maxHeartRate = 171;
    ride.avgHeartRate = 140;
    // The average grade is the net climb in percent of the distance: (300 - 250) / 25000 * 100 =
    // 0.2.
    ride.ascent = 300;
    ride.descent = 250;
    // Both altitude limits differ from those of the points below (-3 and 519), which shows that
    // the writer takes them from the ride's totals and does not work them out from the track.
    ride.minAltitude = -5;
    ride.maxAltitude = 420;
    ride.avgCadence = 85;
    ride.maxCadence = 110;
    ride.avgPower = 180;
    ride.maxPower = 650;
    ride.laps = {{0, 1}};
    Point a;
    a.lat = 48137154;
    a.lon = 11576124;
    a.ele = 519;
    a.speed = 3600;
    // The lowest heart rate comes from the points, as the ride has just a highest and an average
    // one; hence 120 in the expected text.
    a.heartRate = 120;
    a.cadence = 90;
    a.power = 200;
    Point b = a;
    b.lat = -33868820; // far south and west: signed values
    b.lon = -151209296 / 2;
    b.ele = -3;
    // Tenths of a second since the point before. The start at second 5 plus 1.5 s is written as
    // second 6, the fraction being cut off.
    b.step = 15;
    ride.points << a << b;

    QByteArray profile(404, '\0');
    // The name starts at byte 0 and the zero after it ends it; the type is byte 300. Replacing
    // four bytes by four keeps the record at 404 bytes.
    profile.replace(0, 4, "Anna");
    profile[300] = char(1);
    const QByteArray gpx = gpxOf(ride, profile);
    QVERIFY(!gpx.isEmpty());

    // The document line for line as the layout gives it.
    const QByteArray creator = RideGpxWriter::creatorText();
    // The name holds the local start time, 07:30:05, while each <time> is in UTC, one hour
    // earlier. The average speed is 25000 m / 3600 s = 6.944444. Elements the ride has no value
    // for, such as <course>, are still written, but empty.
    const QList<QByteArray> expectedLines{
        "<?xml version=\"1.0\"?>",
        "<gpx version=\"1.1\" creator=\"" + creator + "\">",
        "  <metadata>",
        "  <time>2014-05-01T06:30:05Z</time>",
        "  </metadata>",
        "  <trk>",
        "  <name>20140501073005</name>",
        "    <type>0</type>",
        "    <desc></desc>",
        "    <cmt></cmt>",
        "    <extensions>",
        "    <profile>Anna</profile>",
        "    <time>2014-05-01T06:30:05Z</time>",
        "    <length>25000</length>",
        "    <timelength>3600</timelength>",
        "    <minlat>-33.868820</minlat>",
        "    <minlon>-75.604648</minlon>",
        "    <maxlat>48.137154</maxlat>",
        "    <maxlon>11.576124</maxlon>",
        "    <avgspeed>6.944444</avgspeed>",
        "    <maxspeed>12.500000</maxspeed>",
        "    <minacceleration></minacceleration>",
        "    <maxacceleration></maxacceleration>",
        "    <minaltitude>-5</minaltitude>",
        "    <maxaltitude>420</maxaltitude>",
        "    <totalascent>300</totalascent>",
        "    <totaldescent>250</totaldescent>",
        "    <calories>640</calories>",
        "    <avggrade>0.200000</avggrade>",
        "    <avgcadence>85</avgcadence>",
        "    <maxcadence>110</maxcadence>",
        "    <avgheartrate>140</avgheartrate>",
        "    <minheartrate>120</minheartrate>",
        "    <maxheartrate>171</maxheartrate>",
        "    <maximumpower>650</maximumpower>",
        "    <averagepower>180</averagepower>",
        "    </extensions>",
        "    <trkseg>",
        "   <trkpt lat=\"48.137154\" lon=\"11.576124\">",
        "   <ele>519.0</ele>",
        "   <time>2014-05-01T06:30:05Z</time>",
        "   <extensions>",
        "   <speed>10.000000</speed>",
        "   <course></course>",
        "   <acceleration></acceleration>",
        "   <cadence>90</cadence>",
        "   <heartrate>120</heartrate>",
        "   <power>200</power>",
        "   </extensions>",
        "   </trkpt>",
        "   <trkpt lat=\"-33.868820\" lon=\"-75.604648\">",
        "   <ele>-3.0</ele>",
        "   <time>2014-05-01T06:30:06Z</time>",
        "   <extensions>",
        "   <speed>10.000000</speed>",
        "   <course></course>",
        "   <acceleration></acceleration>",
        "   <cadence>90</cadence>",
        "   <heartrate>120</heartrate>",
        "   <power>200</power>",
        "   </extensions>",
        "   </trkpt>",
        "    </trkseg>",
        "  </trk>",
        "</gpx>",
    };
    // The line ends are added here, so the table above can be read as plain lines.
    QByteArray expected;
    for (const QByteArray &l : expectedLines)
        expected += l + "\r\n";
    QCOMPARE(gpx, expected);

    // Every line ends with CR LF, the last one included, and no line ends in
    // white space.
    QVERIFY(gpx.endsWith("</gpx>\r\n"));
    // Equal counts mean that no LF stands without a CR before it.
    QCOMPARE(gpx.count("\r\n"), gpx.count('\n'));
    // Splitting at LF leaves the CR on each piece, so the lines compared below carry it.
    const QList<QByteArray> lines = gpx.split('\n');
    QCOMPARE(lines.at(0), QByteArray("<?xml version=\"1.0\"?>\r"));
    QVERIFY(lines.at(1).startsWith("<gpx version=\"1.1\" creator=\"VUR Zarto - "));
    QCOMPARE(lines.at(2), QByteArray("  <metadata>\r"));
    QCOMPARE(lines.at(3), QByteArray("  <time>2014-05-01T06:30:05Z</time>\r"));
    QCOMPARE(lines.at(6), QByteArray("  <name>20140501073005</name>\r"));
    QVERIFY(gpx.contains("\r\n    <extensions>\r\n    <profile>Anna</profile>\r\n"));
    QVERIFY(gpx.contains(
        "\r\n    <trkseg>\r\n   <trkpt lat=\"48.137154\" lon=\"11.576124\">\r\n   <ele>519.0</ele>\r\n"));

    QCOMPARE(values(gpx, "type"), QStringList{"0"}); // (1 + 2) % 3
    QCOMPARE(values(gpx, "length"), QStringList{"25000"});
    QCOMPARE(values(gpx, "timelength"), QStringList{"3600"});
    QCOMPARE(values(gpx, "minlat"), QStringList{"-33.868820"});
    QCOMPARE(values(gpx, "maxlat"), QStringList{"48.137154"});
    QCOMPARE(values(gpx, "minlon"), QStringList{"-75.604648"});
    QCOMPARE(values(gpx, "maxlon"), QStringList{"11.576124"});
    QCOMPARE(values(gpx, "avgspeed"), QStringList{"6.944444"});
    QCOMPARE(values(gpx, "maxspeed"), QStringList{"12.500000"});
    QCOMPARE(values(gpx, "minaltitude"), QStringList{"-5"});
    QCOMPARE(values(gpx, "maxaltitude"), QStringList{"420"});
    QCOMPARE(values(gpx, "totalascent"), QStringList{"300"});
    QCOMPARE(values(gpx, "totaldescent"), QStringList{"250"});
    QCOMPARE(values(gpx, "calories"), QStringList{"640"});
    QCOMPARE(values(gpx, "avggrade"), QStringList{"0.200000"});
    QCOMPARE(values(gpx, "avgcadence"), QStringList{"85"});
    QCOMPARE(values(gpx, "maxcadence"), QStringList{"110"});
    QCOMPARE(values(gpx, "avgheartrate"), QStringList{"140"});
    QCOMPARE(values(gpx, "minheartrate"), QStringList{"120"});
    QCOMPARE(values(gpx, "maxheartrate"), QStringList{"171"});
    QCOMPARE(values(gpx, "maximumpower"), QStringList{"650"});
    QCOMPARE(values(gpx, "averagepower"), QStringList{"180"});

    // One value per track point, in track order. The extra brackets keep the commas of the list
    // from being taken as separate macro arguments.
    QCOMPARE(values(gpx, "ele"), (QStringList{"519.0", "-3.0"}));
    QCOMPARE(values(gpx, "speed"), (QStringList{"10.000000", "10.000000"}));
    QCOMPARE(values(gpx, "cadence"), (QStringList{"90", "90"}));
    QCOMPARE(values(gpx, "heartrate"), (QStringList{"120", "120"}));
    QCOMPARE(values(gpx, "power"), (QStringList{"200", "200"}));
    // The first two times are those of the metadata and of the extensions; the track points follow
    // from index 2.
    QCOMPARE(values(gpx, "time").mid(2), (QStringList{"2014-05-01T06:30:05Z", "2014-05-01T06:30:06Z"}));
}

void tst_RideGpx::laps_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<Ranges>("lapRanges");
    QTest::addColumn<QList<int>>("perSegment");
    // -1 where no segment is expected, which skips the check of its first point.
    QTest::addColumn<int>("firstOfLast"); // index of the first point of the last segment

    // A range names its first and last point, both included. The rows agree with one rule: a lap
    // takes last - first + 1 points, beginning where the segment before stopped, until the points
    // run out. So {5, 14} after {0, 9} gets points 10 to 14 of 15, and {20, 29} after {0, 9} gets
    // points 10 to 19, not the ones it names.
    QTest::newRow("three laps") << 30 << Ranges{{0, 9}, {10, 19}, {20, 29}} << QList<int>{10, 10, 10} << 20;
    QTest::newRow("no lap") << 5 << Ranges{} << QList<int>{} << -1;
    QTest::newRow("overlap written once") << 15 << Ranges{{0, 9}, {5, 14}} << QList<int>{10, 5} << 10;
    QTest::newRow("gap takes the next points") << 30 << Ranges{{0, 9}, {20, 29}} << QList<int>{10, 10} << 10;
    QTest::newRow("range past the points") << 8 << Ranges{{0, 3}, {4, 200}} << QList<int>{4, 4} << 4;
}

void tst_RideGpx::laps()
{
    QFETCH(int, points);
    QFETCH(Ranges, lapRanges);
    QFETCH(QList<int>, perSegment);
    QFETCH(int, firstOfLast);
    Ride ride = rideWithPoints(points);
    ride.laps = lapRanges;
    const QByteArray gpx = gpxOf(ride);
    QVERIFY(!gpx.isEmpty());
    QList<int> counts;
    int from = 0;
    // Each round counts the points between one opening tag and its closing tag. The space in
    // "<trkpt " leaves other tags out of the count.
    while ((from = int(gpx.indexOf("<trkseg>", from))) >= 0) {
        const int to = int(gpx.indexOf("</trkseg>", from));
        counts << int(gpx.mid(from, to - from).count("<trkpt "));
        // Searching on from the closing tag is what ends the loop: from the old position the same
        // segment would be found again.
        from = to;
    }
    QCOMPARE(counts, perSegment);
    if (firstOfLast >= 0) {
        const int last = int(gpx.lastIndexOf("<trkseg>"));
        const QStringList pts = trackPoints(gpx.mid(last));
        // Counts alone would not show which points a segment holds. The first one is recognised by
        // its coordinates, for index 10 51.500010,-0.099990.
        QCOMPARE(pts.first(), QStringLiteral("%1,%2")
                                  .arg((51500000 + firstOfLast) / 1e6, 0, 'f', 6)
                                  .arg((-100000 + firstOfLast) / 1e6, 0, 'f', 6));
    }
}

void tst_RideGpx::positions_data()
{
    // Ranges serves here as a list of latitude and longitude pairs in millionths of a degree. A
    // pair of two zeros stands for a point without a position.
    QTest::addColumn<Ranges>("in");
    QTest::addColumn<QStringList>("out");

    QTest::newRow("leading points take the next position")
        << Ranges{{0, 0}, {0, 0}, {0, 0}, {51500000, -100000}}
        << QStringList{"51.500000,-0.100000", "51.500000,-0.100000", "51.500000,-0.100000",
                       "51.500000,-0.100000"};
    QTest::newRow("trailing points take the last position")
        << Ranges{{1000000, 2000000}, {0, 0}, {0, 0}}
        << QStringList{"1.000000,2.000000", "1.000000,2.000000", "1.000000,2.000000"};
    // A point between two positions takes the later one, not the one before it and not a mean; the
    // earlier one is used just at the end of the track, where no later one exists.
    QTest::newRow("gap between positions")
        << Ranges{{1000000, 1000000}, {0, 0}, {3000000, 3000000}}
        << QStringList{"1.000000,1.000000", "3.000000,3.000000", "3.000000,3.000000"};
    QTest::newRow("no position at all")
        << Ranges{{0, 0}, {0, 0}} << QStringList{"0.000000,0.000000", "0.000000,0.000000"};
    // Both values have to be zero for a point to count as without position, so a ride across the
    // equator keeps its points.
    QTest::newRow("latitude zero alone is a position")
        << Ranges{{0, 5000000}, {0, 0}} << QStringList{"0.000000,5.000000", "0.000000,5.000000"};
}

void tst_RideGpx::positions()
{
    QFETCH(Ranges, in);
    QFETCH(QStringList, out);
    Ride ride;
    for (const auto &pos : in) {
        Point p;
        p.lat = pos.first;
        p.lon = pos.second;
        ride.points << p;
    }
    // One lap over all points, as points outside a lap would not be written.
    ride.laps = {{0, int(in.size()) - 1}};
    const QByteArray gpx = gpxOf(ride);
    QVERIFY(!gpx.isEmpty());
    QCOMPARE(trackPoints(gpx), out);
}

// Each point's time is the start plus the sum of all steps so far: 0, 10, 20 and 35 tenths after
// second 58. Rounding each step by itself would lose the half seconds of a long ride. The two laps
// show that the clock runs on from one segment to the next.
void tst_RideGpx::pointTimes()
{
    Ride ride = rideWithPoints(4);
    ride.points[1].step = 10;
    ride.points[2].step = 10;
    ride.points[3].step = 15;
    // Close to the full minute, so the third point has to carry into minute 31.
    ride.start[5] = 58;
    ride.laps = {{0, 1}, {2, 3}};
    const QByteArray gpx = gpxOf(ride);
    QVERIFY(!gpx.isEmpty());
    // Tenths add up; 35 tenths are 3 whole seconds.
    QCOMPARE(values(gpx, "time").mid(2), (QStringList{"2014-05-01T06:30:58Z", "2014-05-01T06:30:59Z",
                                                      "2014-05-01T06:31:00Z", "2014-05-01T06:31:01Z"}));
}

void tst_RideGpx::timeText_data()
{
    // Six bytes of local time: year from 2000, month, day, hour, minute and second.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("text");

    // Standard time all year: a summer date is still UTC+1.
    QTest::newRow("summer date") << QByteArray("\x0e\x05\x01\x07\x1e\x05", 6) << 0 << "2014-05-01T06:30:05Z";
    // The length is given because the bytes hold zeros, at which a plain C string would end.
    QTest::newRow("winter date") << QByteArray("\x0e\x01\x0f\x0c\x00\x00", 6) << 0 << "2014-01-15T11:00:00Z";
    QTest::newRow("second 59 plus 15 tenths")
        << QByteArray("\x0e\x05\x01\x07\x1e\x3b", 6) << 15 << "2014-05-01T06:31:00Z";
    // 60 seconds after 23:59:59 on 31 December is 00:00:59 on 1 January 2016 local time; taking
    // off the hour for UTC leads back into 2015.
    QTest::newRow("carry into the next year")
        << QByteArray("\x0f\x0c\x1f\x17\x3b\x3b", 6) << 600 << "2015-12-31T23:00:59Z";
    // 00:32 on 1 March less one hour falls on 29 February, as 2016 is a leap year.
    QTest::newRow("past midnight local, day before in UTC")
        << QByteArray("\x10\x03\x01\x00\x20\x00", 6) << 0 << "2016-02-29T23:32:00Z";
}

void tst_RideGpx::timeText()
{
    QFETCH(QByteArray, start);
    QFETCH(int, tenths);
    QFETCH(QString, text);
    QCOMPARE(RideGpxWriter::rideTimeText(reinterpret_cast<const unsigned char *>(start.constData()), tenths),
             text);
}

void tst_RideGpx::totals_data()
{
    QTest::addColumn<QList<int>>("lons");
    QTest::addColumn<QList<int>>("heartRates");
    QTest::addColumn<quint32>("distance");
    QTest::addColumn<quint32>("duration");
    QTest::addColumn<QStringList>("expected"); // minlon, maxlon, minheartrate, avggrade, avgspeed

    // Signed extremes: the westernmost point is the negative one. Duration is in tenths, so 1000 m
    // in 100 s gives 10 m/s, and (100 - 50) / 1000 is a grade of 5 percent.
    QTest::newRow("meridian") << QList<int>{-10000, 5000, 20000} << QList<int>{0, 0, 0} << quint32(1000)
                              << quint32(1000)
                              << QStringList{"-0.010000", "0.020000", "0", "5.000000", "10.000000"};
    // A heart rate of 0 means no reading and is left out of the minimum, hence 110. If no point
    // has a reading, as in the row above, 0 is written.
    QTest::newRow("heart rates") << QList<int>{1, 1, 1, 1} << QList<int>{0, 0, 120, 110} << quint32(2000)
                                 << quint32(100)
                                 << QStringList{"0.000001", "0.000001", "110", "2.500000", "200.000000"};
    // Grade and speed would divide by zero here; the text has to hold 0.000000 rather than inf or
    // nan.
    QTest::newRow("distance and duration 0")
        << QList<int>{1} << QList<int>{90} << quint32(0) << quint32(0)
        << QStringList{"0.000001", "0.000001", "90", "0.000000", "0.000000"};
}

void tst_RideGpx::totals()
{
    QFETCH(QList<int>, lons);
    QFETCH(QList<int>, heartRates);
    QFETCH(quint32, distance);
    QFETCH(quint32, duration);
    QFETCH(QStringList, expected);
    Ride ride;
    ride.distance = distance;
    ride.duration = duration;
    ride.ascent = 100;
    ride.descent = 50;
    for (int i = 0; i < lons.size(); ++i) {
        Point p;
        p.lat = 40000000;
        p.lon = lons[i];
        p.heartRate = quint8(heartRates[i]);
        ride.points << p;
    }
    const QByteArray gpx = gpxOf(ride);
    QVERIFY(!gpx.isEmpty());
    QVERIFY(!gpx.contains("<trkseg>")); // no lap, no segment
    // value(0) turns a missing element into an empty string, so the comparison fails with a
    // readable message instead of an access past the end.
    QCOMPARE((QStringList{values(gpx, "minlon").value(0), values(gpx, "maxlon").value(0),
                          values(gpx, "minheartrate").value(0), values(gpx, "avggrade").value(0),
                          values(gpx, "avgspeed").value(0)}),
             expected);
}

// The type is written as (type + 2) % 3, so that 0, 1 and 2 become 2, 0 and 1.
void tst_RideGpx::profile_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("writtenType");

    QTest::newRow("ampersand") << QByteArray("Tom & Jerry") << 0 << "Tom &amp; Jerry"
                               << "2";
    QTest::newRow("all five") << QByteArray("<a href=\"x\">'b'</a>") << 2
                              << "&lt;a href=&quot;x&quot;&gt;&apos;b&apos;&lt;/a&gt;"
                              << "1";
    QTest::newRow("empty profile") << QByteArray() << 0 << ""
                                   << "2";
    QTest::newRow("valid UTF-8 kept") << QByteArray("J\xc3\xbcrgen \xe2\x82\xac") << 0
                                      << QString::fromUtf8("J\xc3\xbcrgen \xe2\x82\xac") << "2";
    // Each byte that does not fit UTF-8 becomes one replacement character, while the readable
    // letters around it stay.
    QTest::newRow("not UTF-8") << QByteArray("M\xfcller\xff") << 0
                               << QString::fromUtf8("M\xef\xbf\xbdller\xef\xbf\xbd") << "2";
    // The tab is replaced like the other control characters. The literals are split because a hex
    // escape takes in every hex digit after it: "\x01b" would be one character.
    QTest::newRow("control characters") << QByteArray("a\x01"
                                                      "b\x1b\tc")
                                        << 0
                                        << QString::fromUtf8("a\xef\xbf\xbd"
                                                             "b\xef\xbf\xbd\xef\xbf\xbd"
                                                             "c")
                                        << "2";
    // Without a zero to end it, the name has to stop at the end of the record. Byte 300 is then
    // the letter n, 110, and (110 + 2) % 3 = 1.
    QTest::newRow("name fills the record")
        << QByteArray(404, 'n') << 1 << QString(404, QLatin1Char('n')) << "1"; // type byte is a name byte
}

void tst_RideGpx::profile()
{
    QFETCH(QByteArray, name);
    QFETCH(int, type);
    QFETCH(QString, written);
    QFETCH(QString, writtenType);
    QByteArray profile(404, '\0');
    profile.replace(0, name.size(), name);
    // A longer name covers the type byte, and setting it would break the name.
    if (name.size() < 300)
        profile[300] = char(type);
    Ride ride = rideWithPoints(1);
    QByteArray data = ride.rideData();
    const QByteArray gpx =
        RideGpxWriter::rideGpxText(reinterpret_cast<unsigned char *>(data.data()), int(data.size()),
                                   reinterpret_cast<const unsigned char *>(profile.constData()));
    QCOMPARE(values(gpx, "profile"), QStringList{written});
    QCOMPARE(values(gpx, "type"), QStringList{writtenType});
    // The document stays readable, so the ride's summary syncs.
    const QString path = m_dir.filePath(QStringLiteral("profile-%1.gpx").arg(QTest::currentDataTag()));
    {
        // The block closes the file, so its text is on disk before the reader opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gpx);
    }
    ProcGpxXml reader;
    QVERIFY(reader.open(path));
    // The reader gives back the plain name. Escaping it again makes it comparable with the text
    // expected in the document.
    QCOMPARE(RideGpxWriter::escapeXml(reader.profile.toUtf8()), written.toUtf8());
    QVERIFY(!reader.time.isEmpty());
}

void tst_RideGpx::writeFailureLeavesNoFile()
{
    Ride ride = rideWithPoints(3);
    QByteArray data = ride.rideData();
    const QByteArray profile(404, '\0');
    auto write = [&](const QString &path) {
        return RideGpxWriter::writeRideGpx(path, reinterpret_cast<unsigned char *>(data.data()),
                                           int(data.size()),
                                           reinterpret_cast<const unsigned char *>(profile.constData()));
    };
    const QString missing = m_dir.filePath(QStringLiteral("no/such/folder/r.gpx"));
    QVERIFY(!write(missing));
    QVERIFY(!QFile::exists(missing));

    // An existing file is replaced whole, never left half written.
    const QString path = m_dir.filePath(QStringLiteral("replace.gpx"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Much longer than the new document, so that writing over the start of the old file
        // without cutting it would leave a tail of x.
        old.write(QByteArray(100000, 'x'));
    }
    QVERIFY(write(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("<?xml"));
    QVERIFY(text.endsWith("</gpx>\r\n"));
    QVERIFY(!text.contains('x' + QByteArray(10, 'x')));
    // The pattern also finds hidden files and names with something added, so a temporary file left
    // beside the target would raise the count above 1.
    QCOMPARE(
        QDir(m_dir.path()).entryList({QStringLiteral("replace.gpx*")}, QDir::Files | QDir::Hidden).size(), 1);
}

QTEST_GUILESS_MAIN(tst_RideGpx)
#include "tst_ridegpx.moc"
