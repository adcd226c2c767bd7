/*
 * Runs ride downloads and deletions against a simulated device. A test gives the simulator rides
 * and perhaps a fault, starts a RideTransfer over the one shared link, then checks the files
 * written, the frames the device received and the rides it deleted. Expected files come from
 * RideGpxWriter with the same ride, so what is tested is whether the transfer puts the bytes
 * together rightly. Simulator and folder are new for each test and data row, but the link and the
 * static settings of RideTransfer live on, so a test that changes them has to put them back.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "device/zartomkafun.h"
#include "mkasimulator.h"
#include "sync/ridegpxwriter.h"
#include "sync/ridetransfer.h"
#include "testenv.h"

using Ride = MkASimulator::Ride;
using Point = MkASimulator::RidePoint;

// Needed to use the enum as a column type of test data.
Q_DECLARE_METATYPE(MkASimulator::Fault)

class tst_RideTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void classify_data();
    void classify();
    void downloadOnTheWire();
    void listLengths_data();
    void listLengths();
    void listNotRead_data();
    void listNotRead();
    void cutOffMidRide_data();
    void cutOffMidRide();
    void damagedPacketSkipsThatRide();
    void incompleteRideNotWritten_data();
    void incompleteRideNotWritten();
    void rideWithoutHeader();
    void silentDevice_data();
    void silentDevice();
    void stopEndsASilentRead();
    void nestedTransferRefused();
    void sameStartSecond();
    void profileNotRead();
    void profileReplyCut();
    void longRideList();
    void deleteRide_data();
    void deleteRide();
    void deleteRetriesTheList();
    void throughTheLink();

private:
    bool download();
    QStringList files() const;
    QByteArray readFile(const QString &name) const;

    // One for the whole run, unlike the two below, which init() makes anew for each test and data
    // row.
    TestEnv *m_env = nullptr;
    MkASimulator *m_sim = nullptr;
    QTemporaryDir *m_dir = nullptr;
};

// A request is 0x02, two length bytes, the command with its data, and a check byte. The length
// counts command and data; the check byte is the XOR of everything after 0x02, here 0x00 ^ 0x01 ^
// 0x78 = 0x79. Sizes are given because the frames contain zero bytes.
static const QByteArray kListFrame("\x02\x00\x01\x78\x79", 5);
// Goes out before each ride read and before a deletion.
static const QByteArray kStartFrame("\x02\x00\x03\x75\x00\x00\x76", 7);
static const QByteArray kAckFrame("\x02\x00\x01\x81\x80", 5);
static const QByteArray kProfileFrame("\x02\x00\x01\x86\x87", 5);

// Builds a request for one ride, to read it (0x80) or to delete it (0x79). For 0x80 with id 0x10
// 0x01 the check byte is 0x05 ^ 0x80 ^ 0x01 ^ 0x10 ^ 0x01 = 0x95; the zeros change nothing.
static QByteArray frame(quint8 command, quint8 id0, quint8 id1)
{
    QByteArray f("\x02\x00\x05", 3);
    f.append(char(command));
    f.append(char(0x01));
    f.append(char(0x00));
    f.append(char(id0));
    f.append(char(id1));
    f.append(char(0x00 ^ 0x05 ^ command ^ 0x01 ^ 0x00 ^ id0 ^ id1));
    return f;
}

// The second decides the file name: 5 gives 20140501073005.gpx. Rides that are to have files of
// their own need different seconds, and the id tells them apart on the device. Every point differs
// from its neighbours, so lost or swapped records change the expected file. Use at least as many
// points as laps, or the ranges come out empty.
static Ride makeRide(quint8 second, quint8 id, int points, int laps)
{
    Ride ride;
    ride.start[5] = second;
    ride.id[0] = 0x10;
    ride.id[1] = id;
    ride.duration = 6000;
    ride.distance = 1500u + id;
    ride.maxHeartRate = 150;
    for (int i = 0; i < points; ++i) {
        Point p;
        p.lat = 47000000 + i * 10;
        p.lon = 8000000 - i * 10;
        p.ele = qint16(400 + i);
        p.speed = 2000 + i;
        p.heartRate = quint8(100 + i % 50);
        p.step = i == 0 ? 0 : 10;
        p.cadence = quint16(80 + i % 10);
        p.power = quint16(150 + i);
        ride.points << p;
    }
    // Without laps there is nothing to divide by.
    const int per = laps > 0 ? points / laps : 0;
    // The last lap takes the remainder: 250 points in 3 laps give 0-82, 83-165 and 166-249.
    for (int l = 0; l < laps; ++l)
        ride.laps << qMakePair(l * per, l == laps - 1 ? points - 1 : (l + 1) * per - 1);
    return ride;
}

// Any difference between these bytes and a downloaded file comes from the transfer, as both texts
// are made by the same writer.
static QByteArray expectedGpx(const Ride &ride, const QByteArray &profile)
{
    QByteArray data = ride.rideData();
    return RideGpxWriter::rideGpxText(reinterpret_cast<unsigned char *>(data.data()), int(data.size()),
                                      reinterpret_cast<const unsigned char *>(profile.constData()));
}

// Same layout as the device's record: name from byte 0, type in byte 300. The name has to be
// shorter than 300 bytes to leave a zero after it.
static QByteArray profileRecord(const QByteArray &name, quint8 type)
{
    QByteArray p(404, '\0');
    p.replace(0, name.size(), name);
    p[300] = char(type);
    return p;
}

void tst_RideTransfer::initTestCase()
{
    qputenv("TZ", "UTC");
    m_env = new TestEnv;
    // Short pauses and read time-out: a packet ends after 30 ms of silence.
    ZartoMkAFun::getInstance()->setTimings(20, 30, 5);
    // Replaces the check for a connected device, so that the simulator alone decides whether a
    // transfer can run.
    RideTransfer::setConnectedCheck([] { return true; });
    // In milliseconds: a device that stops answering fails a test in under a second.
    RideTransfer::setSilenceLimit(400);
}

void tst_RideTransfer::cleanupTestCase()
{
    delete m_env;
    m_env = nullptr;
}

void tst_RideTransfer::init()
{
    m_sim = new MkASimulator;
    QVERIFY(m_sim->start());
    // The downloaded files carry this name and type, so tests that use profileRecord("Rider", 0)
    // depend on it.
    m_sim->setProfile("Rider", 0);
    // The link outlives the simulator and would otherwise keep the port of the one before.
    ZartoMkAFun::getInstance()->setPortName(m_sim->portPath());
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void tst_RideTransfer::cleanup()
{
    // Runs after failed tests too. A check set by a test may hold a pointer to the simulator, so
    // it has to be replaced before the simulator is deleted.
    RideTransfer::setConnectedCheck([] { return true; });
    delete m_sim;
    m_sim = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Makes a new transfer for each call. False means that at least something was not read; whole
// rides may still have their files.
bool tst_RideTransfer::download()
{
    RideTransfer transfer(ZartoMkAFun::getInstance());
    return transfer.downloadRides(m_dir->path());
}

// Hidden files are listed as well, so that a temporary file left behind fails a comparison.
// Sorting by name gives a fixed order.
QStringList tst_RideTransfer::files() const
{
    return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray tst_RideTransfer::readFile(const QString &name) const
{
    QFile f(QDir(m_dir->path()).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void tst_RideTransfer::classify_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("end");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("damaged");

    const Ride ride = makeRide(5, 1, 3, 2);
    // Records 4 to 6 are three points of 32 bytes, which gives the 96 bytes expected below. They
    // start after 27 bytes; lap records do too, but take 40 bytes each.
    const QByteArray points = MkASimulator::rideRecordPacket(0x55, 4, 6, ride.pointRecords());
    QByteArray otherLength = points;
    otherLength[1] = char(0x7F); // the length bytes are not what counts
    // The size comes from the record numbers: (4 - 6 + 1) * 32 = -32, which must count as damage
    // and not as a length to copy.
    QByteArray backwards = MkASimulator::rideRecordPacket(0x55, 6, 4, ride.pointRecords());

    QTest::newRow("end") << MkASimulator::rideEndPacket() << true << true << 0 << 0 << false;
    // The header has no record numbers: it starts at byte 3 and is 56 bytes long.
    QTest::newRow("header") << MkASimulator::rideHeaderPacket(ride.header()) << true << false << 3 << 56
                            << false;
    QTest::newRow("laps") << MkASimulator::rideRecordPacket(0xAA, 0, 1, ride.lapRecords()) << true << false
                          << 27 << 80 << false;
    QTest::newRow("points") << points << true << false << 27 << 96 << false;
    QTest::newRow("other length bytes") << otherLength << true << false << 27 << 96 << false;
    // Neither a ride packet nor a damaged one. The difference matters, as a damaged packet costs
    // one ride while an unknown one ends the download.
    QTest::newRow("other command") << MkASimulator::replyFrame(0x78, QByteArray(30, '\0')) << false << false
                                   << 0 << 0 << false;
    QTest::newRow("header cut") << MkASimulator::rideHeaderPacket(ride.header()).left(40) << false << false
                                << 3 << 56 << true;
    // One byte short of the 27 + 96 needed. Offset and length are still reported, so a caller must
    // look at the result before using them.
    QTest::newRow("points cut") << points.left(27 + 95) << false << false << 27 << 96 << true;
    QTest::newRow("last before first") << backwards << false << false << 27 << -32 << true;
}

void tst_RideTransfer::classify()
{
    QFETCH(QByteArray, packet);
    QFETCH(bool, result);
    QFETCH(bool, end);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(bool, damaged);
    bool isEnd = false;
    bool isDamaged = false;
    int off = 0;
    int len = 0;
    QCOMPARE(RideTransfer::classifyRidePacket(reinterpret_cast<const unsigned char *>(packet.constData()),
                                              int(packet.size()), isEnd, off, len, &isDamaged),
             result);
    QCOMPARE(isEnd, end);
    QCOMPARE(isDamaged, damaged);
    // An end packet carries no data, so its offset and length have no meaning.
    if (!end) {
        QCOMPARE(off, offset);
        QCOMPARE(len, length);
    }
}

void tst_RideTransfer::downloadOnTheWire()
{
    // 250 points arrive in three point packets of up to 100 records, the
    // last packet over 3 KB.
    const Ride big = makeRide(5, 0x01, 250, 3);
    // The second ride shows that nothing of the first, such as its points or its packet count,
    // carries over.
    const Ride small = makeRide(6, 0x02, 4, 1);
    m_sim->setRides({big, small});
    QVERIFY(download());

    QCOMPARE(files(), (QStringList{"20140501073005.gpx", "20140501073006.gpx"}));
    const QByteArray profile = profileRecord("Rider", 0);
    QCOMPARE(readFile("20140501073005.gpx"), expectedGpx(big, profile));
    QCOMPARE(readFile("20140501073006.gpx"), expectedGpx(small, profile));

    // Per ride: 0x75, the read, one acknowledgement per data packet (header,
    // laps, points), then the profile.
    QList<QByteArray> wire{kListFrame, kStartFrame, frame(0x80, 0x10, 0x01)};
    // The header answers the read itself, and each acknowledgement fetches the next packet. The
    // fifth one brings the end packet, which is not acknowledged.
    for (int i = 0; i < 1 + 1 + 3; ++i)
        wire << kAckFrame;
    // The list is read once, but the profile again for each ride.
    wire << kProfileFrame << kStartFrame << frame(0x80, 0x10, 0x02);
    for (int i = 0; i < 1 + 1 + 1; ++i)
        wire << kAckFrame;
    wire << kProfileFrame;
    QCOMPARE(m_sim->requestFrames(), wire);
    QCOMPARE(m_sim->badFrames(), 0);
    // A download leaves the rides on the device; deleting is a separate step.
    QVERIFY(m_sim->deletedIds().isEmpty());
}

void tst_RideTransfer::listLengths_data()
{
    QTest::addColumn<int>("rides");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("written");

    QTest::newRow("empty list") << 0 << 0 << 0;
    // An entry has 24 bytes, so 23 hold no ride. The download still succeeds, just as with an
    // empty list.
    QTest::newRow("below one entry") << 0 << 23 << 0;
    // 2 * 24 + 10 bytes: the incomplete entry at the end is left out and the two whole ones are
    // read.
    QTest::newRow("not a multiple of 24") << 2 << 10 << 2;
}

void tst_RideTransfer::listLengths()
{
    QFETCH(int, rides);
    QFETCH(int, tail);
    QFETCH(int, written);
    QList<Ride> list;
    for (int i = 0; i < rides; ++i)
        list << makeRide(quint8(10 + i), quint8(i + 1), 3, 1);
    m_sim->setRides(list, QByteArray(tail, '\x07'));
    QVERIFY(download());
    QCOMPARE(int(files().size()), written);
}

void tst_RideTransfer::listNotRead_data()
{
    QTest::addColumn<MkASimulator::Fault>("fault");
    QTest::newRow("wrong command") << MkASimulator::WrongCommand;
    QTest::newRow("no reply") << MkASimulator::NoReply;
    QTest::newRow("cut reply") << MkASimulator::ShortReply;
    QTest::newRow("wrong check byte") << MkASimulator::CorruptCheck;
}

void tst_RideTransfer::listNotRead()
{
    QFETCH(MkASimulator::Fault, fault);
    m_sim->setRides({makeRide(5, 1, 3, 1)});
    // Spoils one reply, so a second request for the list would have succeeded.
    m_sim->setFault(fault, 1);
    QVERIFY(!download());
    QVERIFY(files().isEmpty());
    // A download does not ask for the list again, unlike deleteRide(), which tries twice.
    QCOMPARE(m_sim->commands(), QList<quint8>{0x78});
}

void tst_RideTransfer::cutOffMidRide_data()
{
    QTest::addColumn<bool>("hangUp"); // else the device-connected flag drops
    QTest::newRow("line hangs up") << true;
    QTest::newRow("device removed") << false;
}

void tst_RideTransfer::cutOffMidRide()
{
    QFETCH(bool, hangUp);
    // The first ride (3 data packets) is whole; the second is cut off after
    // its header and laps.
    m_sim->setRides({makeRide(5, 1, 10, 1), makeRide(6, 2, 300, 2)});
    if (hangUp) {
        // Three acknowledgements belong to the first ride (header, laps, one point packet) and two
        // to the second.
        m_sim->setHangUpAfterAcks(3 + 2);
    } else {
        MkASimulator *sim = m_sim;
        // Stands in for the device being unplugged: the check turns false once the fifth
        // acknowledgement has been sent, while the simulator itself would go on answering.
        RideTransfer::setConnectedCheck([sim] {
            int n = 0;
            for (quint8 c : sim->commands())
                n += c == 0x81;
            return n < 3 + 2;
        });
    }
    QVERIFY(!download());
    // Only the whole ride has a file; nothing of the cut one is left.
    QCOMPARE(files(), QStringList{"20140501073005.gpx"});
    QCOMPARE(readFile("20140501073005.gpx"), expectedGpx(makeRide(5, 1, 10, 1), profileRecord("Rider", 0)));
    QVERIFY(m_sim->deletedIds().isEmpty());
}

void tst_RideTransfer::damagedPacketSkipsThatRide()
{
    const Ride first = makeRide(5, 1, 20, 1);
    const Ride second = makeRide(6, 2, 20, 1);
    m_sim->setRides({first, second});
    // The first ride's point packet arrives cut short; the device still ends
    // the ride normally.
    auto packets = std::make_shared<QList<QByteArray>>();
    // Counts the ride reads, to prove that the second ride was still asked for. Shared pointers
    // let the handlers, which are copied, and the test use the same objects.
    auto served = std::make_shared<int>(0);
    // The request reaches the handler from its command byte on, so byte 4 is the second id byte.
    // The handler fills the queue with that ride's packets and answers with the first.
    m_sim->setRawHandler(0x80, [packets, served, first, second](const QByteArray &request) {
        *packets = (quint8(request.at(4)) == 1 ? first : second).packets();
        // Packet 2 is the ride's one point packet, after header and laps.
        if (quint8(request.at(4)) == 1)
            (*packets)[2].chop(100);
        *packets << MkASimulator::rideEndPacket();
        ++*served;
        return packets->takeFirst();
    });
    // Each acknowledgement takes the next packet from the queue that the read has filled; an empty
    // queue means silence.
    m_sim->setRawHandler(0x81, [packets](const QByteArray &) {
        return packets->isEmpty() ? QByteArray() : packets->takeFirst();
    });
    QVERIFY(!download());
    QCOMPARE(*served, 2);
    QCOMPARE(files(), QStringList{"20140501073006.gpx"});
    QCOMPARE(readFile("20140501073006.gpx"), expectedGpx(second, profileRecord("Rider", 0)));
}

// The second enum used as a test column needs its own declaration.
Q_DECLARE_METATYPE(MkASimulator::RideFault)

void tst_RideTransfer::incompleteRideNotWritten_data()
{
    QTest::addColumn<MkASimulator::RideFault>("fault");
    QTest::addColumn<int>("packet");
    // The first ride's packets: header 0, laps 1, points 2-4.
    QTest::newRow("last point packet missing") << MkASimulator::DropPacket << 4;
    QTest::newRow("lap packet missing") << MkASimulator::DropPacket << 1;
    QTest::newRow("header missing") << MkASimulator::DropPacket << 0;
    // Nothing is missing in this row, yet the ride must be refused: a repeated header is out of
    // order.
    QTest::newRow("header twice") << MkASimulator::RepeatHeader << 1;
    QTest::newRow("header only") << MkASimulator::HeaderOnly << 0;
    // The given packet changes places with the one after it: 2 with 3 among the points, and in the
    // next row 1 with 2, laps with points.
    QTest::newRow("point packets swapped") << MkASimulator::SwapPackets << 2;
    QTest::newRow("laps after points") << MkASimulator::SwapPackets << 1;
    QTest::newRow("point packet short") << MkASimulator::ShortPacket << 3;
    QTest::newRow("point packet check byte wrong") << MkASimulator::BadCheckByte << 3;
    QTest::newRow("header check byte wrong") << MkASimulator::BadCheckByte << 0;
}

void tst_RideTransfer::incompleteRideNotWritten()
{
    QFETCH(MkASimulator::RideFault, fault);
    QFETCH(int, packet);
    // Another start second than the spoilt ride, so its file cannot be mistaken for that one's.
    const Ride whole = makeRide(6, 2, 4, 1);
    m_sim->setRides({makeRide(5, 1, 250, 3), whole});
    // The fault applies to the first ride in the list, by index and not by id.
    m_sim->setRideFault(0, fault, packet);
    // The ride is skipped, the next one still read and written.
    QVERIFY(!download());
    QCOMPARE(files(), QStringList{"20140501073006.gpx"});
    QCOMPARE(readFile("20140501073006.gpx"), expectedGpx(whole, profileRecord("Rider", 0)));
    QVERIFY(m_sim->deletedIds().isEmpty());
}

// A ride that ends before its header came is no ride.
void tst_RideTransfer::rideWithoutHeader()
{
    // No laps and no points, so the header is the single data packet, and dropping it leaves
    // nothing but the end.
    m_sim->setRides({makeRide(5, 1, 0, 0)});
    m_sim->setRideFault(0, MkASimulator::DropPacket, 0); // only the end packet
    QVERIFY(!download());
    QVERIFY(files().isEmpty());
}

void tst_RideTransfer::silentDevice_data()
{
    QTest::addColumn<MkASimulator::RideFault>("fault");
    QTest::addColumn<int>("packet");
    QTest::newRow("silent after the ride read") << MkASimulator::SilentAtPacket << 0;
    QTest::newRow("silent mid ride") << MkASimulator::SilentAtPacket << 3;
    // The device answers, but with a packet of no known kind. This ends the download like silence
    // does.
    QTest::newRow("unknown packet") << MkASimulator::UnknownPacket << 2;
}

void tst_RideTransfer::silentDevice()
{
    QFETCH(MkASimulator::RideFault, fault);
    QFETCH(int, packet);
    // The second ride is sound, yet gets no file: after silence the transfer gives up, whereas
    // after a damaged ride it would go on with the next.
    m_sim->setRides({makeRide(5, 1, 250, 3), makeRide(6, 2, 4, 1)});
    m_sim->setRideFault(0, fault, packet);
    // The read ends as a failure instead of waiting for ever; nothing of the
    // ride is written and the download stops there.
    QVERIFY(!download());
    QVERIFY(files().isEmpty());
    QVERIFY(m_sim->deletedIds().isEmpty());
}

void tst_RideTransfer::stopEndsASilentRead()
{
    // A day, so that nothing but the stop request can end the read within the test.
    RideTransfer::setSilenceLimit(24 * 3600 * 1000);
    m_sim->setRides({makeRide(5, 1, 250, 3)});
    m_sim->setRideFault(0, MkASimulator::SilentAtPacket, 2);
    MkASimulator *sim = m_sim;
    // Stop once the device has fallen silent (its second acknowledgement).
    QTimer poll;
    // The timer can fire during download() because the transfer lets events run between its reads.
    QObject::connect(&poll, &QTimer::timeout, [sim] {
        int acks = 0;
        for (quint8 c : sim->commands())
            acks += c == 0x81;
        if (acks >= 2)
            RideTransfer::requestStop();
    });
    poll.start(20);
    const bool result = download();
    // Put back before the checks: a failed one leaves the function, and later tests would then
    // wait a day for a silent device.
    RideTransfer::setSilenceLimit(400);
    QVERIFY(!result);
    QVERIFY(files().isEmpty());
    // The next download starts afresh.
    m_sim->setRideFault(0, MkASimulator::NoRideFault);
    // Has to stop before the next download. The simulator still lists the earlier
    // acknowledgements, so the timer would end that one as well.
    poll.stop();
    QVERIFY(download());
    QCOMPARE(files(), QStringList{"20140501073005.gpx"});
}

// Events run between the reads of a transfer; a download or deletion they
// start is refused, and the running one goes on undisturbed.
void tst_RideTransfer::nestedTransferRefused()
{
    m_sim->setRides({makeRide(5, 1, 250, 3), makeRide(6, 2, 4, 1)});
    // In bytes per second. The 250 points alone, 8000 bytes, take about 0.4 s, so the transfer is
    // still running when the timer fires after 50 ms.
    m_sim->setLineRate(20000);
    const QString folder = m_dir->path();
    QList<bool> nested;
    int commandsBefore = -1;
    int commandsAfter = -1;
    MkASimulator *sim = m_sim;
    QTimer::singleShot(50, [&] {
        // Equal counts before and after show that the refused calls sent nothing into the running
        // exchange.
        commandsBefore = int(sim->commands().size());
        RideTransfer other(ZartoMkAFun::getInstance());
        nested << other.downloadRides(folder + QStringLiteral("/nested"));
        other.deleteRide(QStringLiteral("20140501073006.gpx"));
        commandsAfter = int(sim->commands().size());
    });
    QVERIFY(download());
    // Also proves that the timer fired during the download; otherwise the list would be empty.
    QCOMPARE(nested, QList<bool>{false});
    QVERIFY(commandsBefore > 0);
    QCOMPARE(commandsAfter, commandsBefore);
    QCOMPARE(files(), (QStringList{"20140501073005.gpx", "20140501073006.gpx"}));
    // The refusal comes before the target folder is made.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/nested")));
    QVERIFY(m_sim->deletedIds().isEmpty());
    QCOMPARE(m_sim->badFrames(), 0);
}

void tst_RideTransfer::sameStartSecond()
{
    // Same start second and so the same file name, but different ids and numbers of points, which
    // tell whose data the file holds.
    Ride first = makeRide(5, 1, 5, 1);
    Ride second = makeRide(5, 2, 8, 1);
    m_sim->setRides({first, second});
    QVERIFY(download());
    // The file is the first ride's, and a deletion by its name deletes the
    // first ride: the second stays on the device for the next sync.
    QCOMPARE(files(), QStringList{"20140501073005.gpx"});
    QCOMPARE(readFile("20140501073005.gpx"), expectedGpx(first, profileRecord("Rider", 0)));
    RideTransfer(ZartoMkAFun::getInstance()).deleteRide("20140501073005.gpx");
    QCOMPARE(m_sim->deletedIds(), QList<QByteArray>{QByteArray("\x10\x01", 2)});
    QCOMPARE(m_sim->rides().size(), 1);
    QCOMPARE(m_sim->rides().first().id[1], quint8(2));

    // The first ride of the second arrives damaged: the name stays its own,
    // so the later ride is not written under it (a deletion by that name
    // would delete the first ride, never uploaded).
    m_sim->setRides({first, second});
    // Cuts the point packet of the first ride; the second would arrive whole.
    m_sim->setRideFault(0, MkASimulator::ShortPacket, 2);
    // The file of the first download has to go, or it would be taken for a new one.
    QDir(m_dir->path()).removeRecursively();
    QDir().mkpath(m_dir->path());
    QVERIFY(!download());
    QVERIFY(files().isEmpty());
}

void tst_RideTransfer::profileNotRead()
{
    const Ride ride = makeRide(5, 1, 3, 1);
    m_sim->setRides({ride});
    // An empty handler takes the place of the simulator's own answer.
    m_sim->setHandler(0x86, MkASimulator::Handler()); // the device stays silent
    // A missing profile does not fail the download, as the ride itself is whole.
    QVERIFY(download());
    const QByteArray gpx = readFile("20140501073005.gpx");
    QCOMPARE(gpx, expectedGpx(ride, QByteArray(404, '\0')));
    QVERIFY(gpx.contains("<profile></profile>"));
    // Type 0 of the zeroed record is written as (0 + 2) % 3 = 2.
    QVERIFY(gpx.contains("<type>2</type>"));
}

// Half a profile reply is no profile: the ride is written with the zeros of
// a profile that could not be read, not with what half a record holds.
void tst_RideTransfer::profileReplyCut()
{
    const Ride ride = makeRide(5, 1, 3, 1);
    m_sim->setRides({ride});
    m_sim->setProfile("Road", 1);
    // The first half of the reply holds the whole name but not byte 300. Used as it is, it would
    // give a ride named "Road" with the wrong type.
    m_sim->setRawHandler(0x86, [](const QByteArray &) {
        QByteArray record = MkASimulator::zeroText("Road");
        record.resize(404, '\0');
        record[300] = 1;
        const QByteArray reply = MkASimulator::replyFrame(0x86, record);
        return reply.left(reply.size() / 2);
    });
    QVERIFY(download());
    const QByteArray gpx = readFile("20140501073005.gpx");
    QCOMPARE(gpx, expectedGpx(ride, QByteArray(404, '\0')));
}

// A list longer than one packet buffer (340 rides, 8,164 bytes, 1.4 s at
// line speed) is read whole: the last ride is found.
void tst_RideTransfer::longRideList()
{
    m_sim->setLineRate(5760);
    QList<Ride> list;
    for (int i = 0; i < 340; ++i) {
        // Seconds alone repeat after 60 rides, so the minute is set too and every name is unique.
        // The id is split at 250 to fit its bytes: the last ride, 339, has second 39, minute 5 and
        // id 1, 89, the 0x01 0x59 expected below.
        Ride ride = makeRide(quint8(i % 60), quint8(i % 250), 1, 1);
        ride.start[4] = quint8(i / 60);
        ride.id[0] = quint8(i / 250);
        list << ride;
    }
    m_sim->setRides(list);
    // The name is worked out from the list entry, the same data a deletion has to find the ride
    // by.
    const QByteArray entry = list.last().listEntry();
    const QString name =
        RideTransfer::rideFileName(reinterpret_cast<const unsigned char *>(entry.constData()));
    RideTransfer(ZartoMkAFun::getInstance()).deleteRide(name);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->deletedIds(), QList<QByteArray>{QByteArray("\x01\x59", 2)}, 5000);
}

void tst_RideTransfer::deleteRide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QByteArray>>("wire");

    // Without a match the exchange ends after the list: neither 0x75 nor a deletion may reach the
    // device.
    const QList<QByteArray> listOnly{kListFrame};
    QTest::newRow("matching name") << "20140501073006.gpx"
                                   << QList<QByteArray>{kListFrame, kStartFrame, frame(0x79, 0x10, 0x02)};
    // Names are compared exactly, upper and lower case included.
    QTest::newRow("extension in capitals") << "20140501073006.GPX" << listOnly;
    QTest::newRow("no such ride") << "20140501073007.gpx" << listOnly;
    QTest::newRow("path is not a name") << "x/20140501073006.gpx" << listOnly;
}

void tst_RideTransfer::deleteRide()
{
    QFETCH(QString, name);
    QFETCH(QList<QByteArray>, wire);
    m_sim->setRides({makeRide(5, 1, 3, 1), makeRide(6, 2, 3, 1)});
    RideTransfer(ZartoMkAFun::getInstance()).deleteRide(name);
    // Waits, as the last request may still be on its way when deleteRide() returns. Comparing the
    // whole list also catches a frame too many.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->requestFrames(), wire, 2000);
    // Three frames mean that the deletion was sent, so one ride has to be gone.
    QCOMPARE(m_sim->rides().size(), 2 - (int(wire.size()) == 3 ? 1 : 0));
}

void tst_RideTransfer::deleteRetriesTheList()
{
    m_sim->setRides({makeRide(5, 1, 3, 1)});
    // The first list request gets no reply; the second is answered and the ride is found.
    m_sim->setFault(MkASimulator::NoReply, 1);
    RideTransfer(ZartoMkAFun::getInstance()).deleteRide("20140501073005.gpx");
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->deletedIds().size(), 1, 2000);

    // Two lists unread: nothing more is sent.
    m_sim->setRides({makeRide(5, 1, 3, 1)});
    // Spoils both tries.
    m_sim->setFault(MkASimulator::WrongCommand, 2);
    const int before = int(m_sim->requestFrames().size());
    RideTransfer(ZartoMkAFun::getInstance()).deleteRide("20140501073005.gpx");
    // Gives a wrongly sent deletion time to arrive, as there is no event to wait for.
    QTest::qWait(100);
    QCOMPARE(m_sim->requestFrames().mid(before), (QList<QByteArray>{kListFrame, kListFrame}));
    QCOMPARE(m_sim->rides().size(), 1);
}

void tst_RideTransfer::throughTheLink()
{
    // The link's own entry points run the same transfer.
    m_sim->setRides({makeRide(5, 1, 3, 1)});
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    QVERIFY(link->downloadRides(m_dir->path()));
    QCOMPARE(files(), QStringList{"20140501073005.gpx"});
    link->deleteRide("20140501073005.gpx");
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->rides().isEmpty(), 2000);
    // With its last ride deleted the device sends an empty list, which still counts as a
    // successful download.
    QVERIFY(link->downloadRides(m_dir->path()));
}

QTEST_GUILESS_MAIN(tst_RideTransfer)
#include "tst_ridetransfer.moc"
