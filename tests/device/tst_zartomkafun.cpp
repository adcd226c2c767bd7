/*
 * Checks the link to a ZartoMkA at three levels: the bytes of a request frame, one raw exchange
 * over the port, and the read methods that turn a reply into a string or record. A typical
 * exchange test starts the simulator, sets a fault, points the link at the simulator's port and
 * makes one call, then compares the result, the caller's string and what the simulator received.
 * The link is one shared instance, so its port name and timings outlive a test. For that reason
 * each test that does an exchange sets the port name itself.
 */
#include <QFile>
#include <QTest>

#include "core/logger.h"
#include "device/zartomkafun.h"
#include "mkasimulator.h"
#include "platform/serialport.h"
#include "testenv.h"

#include <unistd.h>

#include <vector>

// The test tables carry this enum as a column, and Qt Test stores column values through the
// meta-type system.
Q_DECLARE_METATYPE(MkASimulator::Fault)

class tst_ZartoMkAFun : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    // Qt Test pairs a slot with its table by name: frames_data() runs once, then frames() runs for
    // each row. Renaming one of the two without the other leaves the test without its rows.
    void frames_data();
    void frames();
    void identity_data();
    void identity();
    void allIdentityFields();
    void missingPort();
    void hangUp();
    void replyLongerThanBuffer();
    void exchangeJudgesReply_data();
    void exchangeJudgesReply();
    void retryAfterBadReply();
    void portClosedAfterExchange();
    void faultyReplyGivenUpPromptly_data();
    void faultyReplyGivenUpPromptly();
    void pauseInReply_data();
    void pauseInReply();
};

// The length has to be passed because frames contain zero bytes: 02 00 01 a2 a3 taken as a C
// string would end after 02. The bytes are copied, so the result does not depend on the source
// array.
static QByteArray bytes(const unsigned char *data, int n)
{
    return QByteArray(reinterpret_cast<const char *>(data), n);
}

void tst_ZartoMkAFun::cleanup()
{
    // Runs after each test function and each data row. The timings belong to the shared link, so
    // they are put to the same three values whatever the last test did.
    ZartoMkAFun::getInstance()->setTimings(100, 100, 100);
}

void tst_ZartoMkAFun::frames_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("constant");
    QTest::addColumn<QByteArray>("wire");

    // A frame is 02, the payload length in two bytes with the high one first, the payload, and a
    // check byte that is the XOR of the length bytes and the payload. For this row: 00 ^ 01 ^ a2 =
    // a3. The leading 02 is not part of the check.
    QTest::newRow("uuid") << QByteArray("\xA2", 1) << bytes(ZartoMkAFun::kCmdUuid, 5)
                          << QByteArray::fromHex("020001a2a3");
    QTest::newRow("sku") << QByteArray("\xA4", 1) << bytes(ZartoMkAFun::kCmdSkuId, 5)
                         << QByteArray::fromHex("020001a4a5");
    QTest::newRow("hardware name") << QByteArray("\xBF", 1) << bytes(ZartoMkAFun::kCmdHardwareName, 5)
                                   << QByteArray::fromHex("020001bfbe");
    QTest::newRow("device info") << QByteArray("\x85", 1) << bytes(ZartoMkAFun::kCmdDeviceInfo, 5)
                                 << QByteArray::fromHex("0200018584");
    QTest::newRow("user profile") << QByteArray("\x86", 1) << bytes(ZartoMkAFun::kCmdUserProfile, 5)
                                  << QByteArray::fromHex("0200018687");
    QTest::newRow("ride list") << QByteArray("\x78", 1) << bytes(ZartoMkAFun::kCmdRideList, 5)
                               << QByteArray::fromHex("0200017879");
    // Three payload bytes give the length 00 03, and the zeros leave the XOR unchanged: 00 ^ 03 ^
    // 75 ^ 00 ^ 00 = 76.
    QTest::newRow("0x75 with two zeros")
        << QByteArray::fromHex("750000") << bytes(ZartoMkAFun::kCmdRideStart, 7)
        << QByteArray::fromHex("02000375000076");
    QTest::newRow("ack") << QByteArray("\x81", 1) << bytes(ZartoMkAFun::kCmdRideAck, 5)
                         << QByteArray::fromHex("0200018180");
    // A payload longer than 255 bytes: both length bytes count in the check.
    QByteArray big(0x123, '\0');
    // 0x123 is 291 bytes, so the length is 01 23 and the check is 01 ^ 23 ^ 80 = a2. With the low
    // length byte alone it would be a3.
    big[0] = char(0x80);
    QByteArray wire = QByteArray::fromHex("020123") + big + QByteArray::fromHex("a2");
    QTest::newRow("two length bytes") << big << QByteArray() << wire;
}

void tst_ZartoMkAFun::frames()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, constant);
    QFETCH(QByteArray, wire);
    // A constant and buildFrame() have to agree byte for byte, since the tests send either kind as
    // a request. Hex makes a mismatch readable.
    QCOMPARE(ZartoMkAFun::buildFrame(payload).toHex(), wire.toHex());
    if (!constant.isEmpty())
        QCOMPARE(constant.toHex(), wire.toHex());
}

void tst_ZartoMkAFun::identity_data()
{
    QTest::addColumn<QByteArray>("uuid");
    QTest::addColumn<MkASimulator::Fault>("fault");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("text");

    QTest::newRow("normal") << QByteArray("ZA0123456789") << MkASimulator::NoFault << true << "ZA0123456789";
    QTest::newRow("first payload byte zero") << QByteArray("") << MkASimulator::NoFault << false << "";
    // On a reply fault the call fails and leaves the caller's string alone, which is why these
    // rows expect the initial "before".
    QTest::newRow("bad check byte") << QByteArray("ZA0123456789") << MkASimulator::CorruptCheck << false
                                    << "before";
    QTest::newRow("late reply") << QByteArray("ZA0123456789") << MkASimulator::LateReply << false << "before";
    QTest::newRow("short reply") << QByteArray("ZA0123456789") << MkASimulator::ShortReply << false
                                 << "before";
    QTest::newRow("wrong command byte")
        << QByteArray("ZA0123456789") << MkASimulator::WrongCommand << false << "before";
    QTest::newRow("no reply") << QByteArray("ZA0123456789") << MkASimulator::NoReply << false << "before";
}

void tst_ZartoMkAFun::identity()
{
    QFETCH(QByteArray, uuid);
    QFETCH(MkASimulator::Fault, fault);
    QFETCH(bool, result);
    QFETCH(QString, text);

    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    MkASimulator::Identity id;
    id.uuid = uuid;
    sim.setIdentity(id);
    sim.setFault(fault);

    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    QString value = QStringLiteral("before");
    QCOMPARE(link->readDeviceUuid(value), result);
    QCOMPARE(value, text);
    // Exactly one request was seen, so a failed read is not repeated inside the link; a retry is
    // up to the caller. The port is closed on the failing rows too.
    QCOMPARE(sim.commands(), QList<quint8>() << 0xA2);
    QCOMPARE(sim.badFrames(), 0);
    QVERIFY(!link->port().isOpen());
}

void tst_ZartoMkAFun::allIdentityFields()
{
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    MkASimulator::Identity id;
    id.skuId = "SKU-77";
    id.hardwareName = "A hardware name 19c"; // fills the 20-byte field but its zero
    id.firmwareVersion = "4.05.1";
    sim.setIdentity(id);

    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    QString sku, name, fw;
    // Each read is an exchange of its own that opens and closes the port, so the reads share
    // nothing but the port name.
    QVERIFY(link->readSkuId(sku));
    QCOMPARE(sku, QStringLiteral("SKU-77"));
    QVERIFY(link->readHardwareName(name));
    QCOMPARE(name, QStringLiteral("A hardware name 19c"));
    QVERIFY(link->readFirmwareVersion(fw));
    QCOMPARE(fw, QStringLiteral("4.05.1"));

    unsigned char record[ZartoMkAFun::kDeviceInfoSize];
    QVERIFY(link->readDeviceInfo(record));
    // The record comes back raw; the simulator builds the expected 90 bytes from the same version
    // text that readFirmwareVersion() returned.
    QCOMPARE(bytes(record, 90), MkASimulator::deviceInfoRecord("4.05.1"));
}

void tst_ZartoMkAFun::missingPort()
{
    TestEnv env;
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    // The path lies under the private root, so no device of the machine can happen to have it.
    link->setPortName(env.root() + QStringLiteral("/no-such-tty"));
    QString value = QStringLiteral("before");
    QVERIFY(!link->readDeviceUuid(value));
    QCOMPARE(value, QStringLiteral("before"));

    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // Both layers log the failure: the open names the port, then the exchange reports that it
    // could not connect. The texts are matched byte for byte, spelling included, so a change of
    // either message has to be made here as well.
    QVERIFY(text.contains("[ZartoMkAFun][connectPort] port Num" + env.root().toLocal8Bit() +
                          "/no-such-tty fail"));
    QVERIFY(text.contains("[ZartoMkAFun][sendComCmd] connnect port fail"));
}

void tst_ZartoMkAFun::hangUp()
{
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setFault(MkASimulator::HangUp);
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    QString value = QStringLiteral("before");
    QVERIFY(!link->readDeviceUuid(value));
    // Makes sure the simulator did hang up, so that the failure above is the one under test.
    QVERIFY(sim.isHungUp());
    QCOMPARE(value, QStringLiteral("before"));
    // The device is gone: the next exchange fails at the open.
    QVERIFY(!link->readDeviceUuid(value));
    QVERIFY(!link->port().isOpen());
}

void tst_ZartoMkAFun::replyLongerThanBuffer()
{
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setHandler(0xA2, [](const QByteArray &) { return QByteArray(9000, 'x'); });
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());

    // The exchange stops at the end of the buffer.
    unsigned char small[16];
    memset(small, 0, sizeof small);
    // The request length goes in by pointer; 5 is the size of the frame 02 00 01 a2 a3. Starting
    // received at -1 shows that the call sets it.
    int length = 5;
    int received = -1;
    // Filling the buffer counts as a finished exchange: the call succeeds with the 16 bytes that
    // fit, the first of which is the echoed command. Whether that is enough is for the caller to
    // decide, as the failing readDeviceUuid() below shows.
    QVERIFY(link->sendComCmd(ZartoMkAFun::kCmdUuid, &length, small, int(sizeof small), &received));
    QCOMPARE(received, 16);
    QCOMPARE(small[0], 0xA2);

    // A length field that cannot fit the identity buffer is a failed query.
    QString value = QStringLiteral("before");
    QVERIFY(!link->readDeviceUuid(value));
    QCOMPARE(value, QStringLiteral("before"));
}

// Every exchange judges the reply it collected, whatever the command: a wrong
// echoed command byte or check byte is a failed exchange; a cut reply is left
// to the caller, which knows what it asked for.
void tst_ZartoMkAFun::exchangeJudgesReply_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<MkASimulator::Fault>("fault");
    QTest::addColumn<bool>("result");
    // Three commands by three outcomes give nine rows; the cut reply adds a tenth. The hex name is
    // kept in a variable so that its text is alive while addRow() formats it.
    for (int command : {0x86, 0x78, 0xA4}) {
        const QByteArray name = QByteArray::number(command, 16);
        QTest::addRow("0x%s sound", name.constData()) << command << MkASimulator::NoFault << true;
        QTest::addRow("0x%s wrong command byte", name.constData())
            << command << MkASimulator::WrongCommand << false;
        QTest::addRow("0x%s wrong check byte", name.constData())
            << command << MkASimulator::CorruptCheck << false;
    }
    // The exchange accepts a cut reply, whereas readDeviceUuid() fails on the same fault in
    // identity().
    QTest::newRow("0x86 cut") << 0x86 << MkASimulator::ShortReply << true;
}

void tst_ZartoMkAFun::exchangeJudgesReply()
{
    QFETCH(int, command);
    QFETCH(MkASimulator::Fault, fault);
    QFETCH(bool, result);
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    // Long enough that its length does not fit in one byte, and varied so that the check byte runs
    // over many values. The values wrap modulo 256: i = 7 gives 259, stored as 3.
    QByteArray payload(404, 'p');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 37);
    sim.setHandler(quint8(command), [payload](const QByteArray &) { return payload; });
    sim.setFault(fault);
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    const QByteArray frame = ZartoMkAFun::buildFrame(QByteArray(1, char(command)));
    std::vector<unsigned char> reply(ZartoMkAFun::kReplyBufferSize, 0);
    int length = int(frame.size());
    QCOMPARE(link->sendComCmd(frame.constData(), &length, reply.data(), int(reply.size())), result);
    QVERIFY(!link->port().isOpen());
}

// A bad reply is one failed try: the next try reads the value.
void tst_ZartoMkAFun::retryAfterBadReply()
{
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    // The second argument limits the fault to one reply, after which the simulator answers
    // correctly.
    sim.setFault(MkASimulator::CorruptCheck, 1);
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    QString value = QStringLiteral("before");
    QVERIFY(!link->readFirmwareVersion(value));
    QCOMPARE(value, QStringLiteral("before"));
    QVERIFY(link->readFirmwareVersion(value));
    // The test sets no identity, so this is the simulator's default version.
    QCOMPARE(value, QStringLiteral("1.2.3"));
}

void tst_ZartoMkAFun::portClosedAfterExchange()
{
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    QString value;
    QVERIFY(link->readDeviceUuid(value));
    // Another program may open the port between two queries.
    SerialPort other;
    QVERIFY(other.open(sim.portPath()));
    // ... and while it holds it, the link cannot (the exclusive open does
    // not bind root).
    if (geteuid() != 0)
        QVERIFY(!link->readSkuId(value));
    // The refused open leaves nothing behind: once the port is free, the same link works again
    // without being set up anew.
    other.close();
    QVERIFY(link->readSkuId(value));
}

void tst_ZartoMkAFun::faultyReplyGivenUpPromptly_data()
{
    QTest::addColumn<MkASimulator::Fault>("fault");
    QTest::addColumn<bool>("result");
    // This is an upper limit, not an exact count. A limit of 0 means the exchange ends before its
    // first read, which is how a missing or too late reply is handled.
    QTest::addColumn<int>("maxReads");
    QTest::newRow("sound") << MkASimulator::NoFault << true << 1;
    // One read gets the part that came, then silent reads follow up to the cut. The + binds
    // tighter than <<, so the sum is streamed as one value.
    QTest::newRow("cut") << MkASimulator::ShortReply << false << 1 + ZartoMkAFun::kSilentReadsCut;
    QTest::newRow("none") << MkASimulator::NoReply << false << 0;
    QTest::newRow("after the pause") << MkASimulator::LateReply << false << 0;
    QTest::newRow("wrong command byte") << MkASimulator::WrongCommand << false << 1;
    QTest::newRow("wrong check byte") << MkASimulator::CorruptCheck << false << 1;
}

// With the link's own timings, a reply that is known cut, wrong or not
// coming ends the exchange at once instead of after 101 reads that each wait
// the read time-out; a sound reply is read as before.
void tst_ZartoMkAFun::faultyReplyGivenUpPromptly()
{
    QFETCH(MkASimulator::Fault, fault);
    QFETCH(bool, result);
    QFETCH(int, maxReads);
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setFault(fault);
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    QString value = QStringLiteral("before");
    QCOMPARE(link->readDeviceUuid(value), result);
    QCOMPARE(value, result ? QStringLiteral("ZA0123456789") : QStringLiteral("before"));
    QVERIFY2(link->readsOfLastExchange() <= maxReads,
             qPrintable(QString::number(link->readsOfLastExchange())));
    // Giving up early must not turn into sending the request again.
    QCOMPARE(sim.commands(), QList<quint8>({0xA2}));
}

void tst_ZartoMkAFun::pauseInReply_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<bool>("result");
    // The link reads 100 ms after its request, each read waiting up to
    // 100 ms: a pause of 260 ms in the reply spans one silent read and is
    // waited for; one of 800 ms spans more than the cut.
    QTest::newRow("short pause") << 260 << true;
    // The rest of the reply would still come after 800 ms, but the link has given up by then and
    // the part already read is dropped.
    QTest::newRow("long pause") << 800 << false;
}

// A reply may pause mid-way for fewer silent reads than the cut.
void tst_ZartoMkAFun::pauseInReply()
{
    QFETCH(int, pauseMs);
    QFETCH(bool, result);
    TestEnv env;
    MkASimulator sim;
    QVERIFY(sim.start());
    sim.setFault(MkASimulator::PausedReply);
    // For this fault the late delay is the length of the pause inside the reply.
    sim.setLateDelay(pauseMs);
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    link->setPortName(sim.portPath());
    QString value = QStringLiteral("before");
    QCOMPARE(link->readDeviceUuid(value), result);
    QCOMPARE(value, result ? QStringLiteral("ZA0123456789") : QStringLiteral("before"));
}

// No test here needs a window, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(tst_ZartoMkAFun)
#include "tst_zartomkafun.moc"
