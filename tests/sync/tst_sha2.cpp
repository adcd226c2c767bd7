/*
 * Compares SHA-2 results with three independent sources: fixed digests for known messages, the
 * output of the sha512sum tool for generated data, and a final block padded by hand for very long
 * lengths. The slots ending in _data supply rows, and Qt Test runs the slot of the same name once
 * per row. The one-shot hex calls, the buffer-filling overload and the init, update, final context
 * calls are checked against one another as well. The tests share no mutable state, so they can run
 * in any order.
 */
#include "sync/sha2.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

class TstSha2 : public QObject
{
    Q_OBJECT
private slots:
    void publishedVectors_data();
    void publishedVectors();
    void blockBoundariesAgainstSha512sum_data();
    void blockBoundariesAgainstSha512sum();
    void incrementalUpdateMatchesOneShot();
    void hexTextStopsAtZeroByte();
    void lengthPast512MiB_data();
    void lengthPast512MiB();
};

namespace {
// These 56 bytes plus the 0x80 byte and the 8-byte length make 65, one more than a 64-byte block,
// so the padding spills into a second block.
const QByteArray kTwoBlock448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// The same spill for 128-byte blocks: 112 + 1 + 16 = 129.
const QByteArray kTwoBlock896 =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopq"
    "klmnopqrlmnopqrsmnopqrstnopqrstu";

// An algorithm text other than 224, 256 or 384 falls through to SHA-512, so a mistyped row shows
// up as a digest mismatch, not as an unknown name.
QByteArray digestOf(const QString &algorithm, const QByteArray &data)
{
    if (algorithm == QLatin1String("224"))
        return Sha2::sha224Hex(data);
    if (algorithm == QLatin1String("256"))
        return Sha2::sha256Hex(data);
    if (algorithm == QLatin1String("384"))
        return Sha2::sha384Hex(data);
    return Sha2::sha512Hex(data);
}
} // namespace

void TstSha2::publishedVectors_data()
{
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("512 empty") << "512" << QByteArray()
                               << QByteArray(
                                      "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
                                      "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
    QTest::newRow("512 abc") << "512" << QByteArray("abc")
                             << QByteArray(
                                    "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                                    "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    QTest::newRow("512 two blocks")
        << "512" << kTwoBlock896
        << QByteArray("8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
                      "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
    QTest::newRow("384 abc") << "384" << QByteArray("abc")
                             << QByteArray("cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
                                           "8086072ba1e7cc2358baeca134c825a7");
    QTest::newRow("384 two blocks") << "384" << kTwoBlock896
                                    << QByteArray(
                                           "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712"
                                           "fcc7c71a557e2db966c3e9fa91746039");
    QTest::newRow("256 abc") << "256" << QByteArray("abc")
                             << QByteArray(
                                    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    QTest::newRow("256 two blocks")
        << "256" << kTwoBlock448
        << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    QTest::newRow("256 empty") << "256" << QByteArray()
                               << QByteArray(
                                      "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QTest::newRow("224 abc") << "224" << QByteArray("abc")
                             << QByteArray("23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7");
    QTest::newRow("224 two blocks") << "224" << kTwoBlock448
                                    << QByteArray("75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525");
    QTest::newRow("512 million a") << "512" << QByteArray(1000000, 'a')
                                   << QByteArray(
                                          "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
                                          "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b");
}

void TstSha2::publishedVectors()
{
    QFETCH(QString, algorithm);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, digest);
    QCOMPARE(digestOf(algorithm, message), digest);
}

void TstSha2::blockBoundariesAgainstSha512sum_data()
{
    QTest::addColumn<int>("length");
    // 111 is the longest tail whose padding still fits its block (111 + 1 + 16 = 128), and 112
    // needs another one. 239 and 240 repeat that edge after one full block, while 127 to 129 and
    // 255 to 256 sit at the block size itself.
    for (int n : {1, 111, 112, 113, 127, 128, 129, 239, 240, 255, 256, 1499})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TstSha2::blockBoundariesAgainstSha512sum()
{
    QFETCH(int, length);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sha512sum"));
    if (tool.isEmpty())
        QSKIP("sha512sum is not installed");
    QByteArray data;
    // The remainder is 0 to 254, so the bytes run from 1 to 255. A zero would cut the message
    // short in the pointer overload below, which takes no length.
    for (int i = 0; i < length; ++i)
        data.append(char(1 + (i * 37) % 255)); // bytes above 127 too, no zero
    QProcess process;
    process.start(tool, {QStringLiteral("-")});
    QVERIFY(process.waitForStarted());
    process.write(data);
    // With "-" the tool reads standard input to its end, so it prints no digest until the channel
    // is closed.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished());
    // The digest is 64 bytes, so 128 hex digits; the file name printed after it is dropped.
    const QByteArray expected = process.readAllStandardOutput().left(128);
    QCOMPARE(Sha2::sha512Hex(data), expected);

    char hex[129];
    Sha2 sha;
    QVERIFY(sha.sha512Hex(data.constData(), hex));
    QCOMPARE(QByteArray(hex), expected);
}

void TstSha2::incrementalUpdateMatchesOneShot()
{
    QByteArray data;
    for (int i = 0; i < 1000; ++i)
        data.append(char(i * 7));
    unsigned char oneShot[64];
    sha512Digest(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), oneShot);
    // 1 and 7 fill a block bit by bit, 127 and 129 drift across its edge, 128 hits it exactly and
    // 300 spans more than two blocks per call. The last piece is shortened to what remains, for
    // example 100 bytes after three pieces of 300.
    for (int piece : {1, 7, 127, 128, 129, 300}) {
        Sha512Context ctx;
        sha512Init(&ctx);
        for (int at = 0; at < data.size(); at += piece)
            sha512Update(&ctx, reinterpret_cast<const unsigned char *>(data.constData()) + at,
                         size_t(qMin(piece, int(data.size()) - at)));
        unsigned char digest[64];
        sha512Final(&ctx, digest);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(digest), 64),
                 QByteArray(reinterpret_cast<char *>(oneShot), 64));
    }
}

void TstSha2::hexTextStopsAtZeroByte()
{
    const char text[] = {'a', 'b', 'c', '\0', 'x', 'y', '\0'};
    char hex[130];
    // The text needs 128 digits and a terminator, indexes 0 to 128. This marker behind them
    // reveals a write past the end.
    hex[129] = 'Z';
    Sha2 sha;
    QVERIFY(sha.sha512Hex(text, hex));
    QCOMPARE(QByteArray(hex), Sha2::sha512Hex(QByteArray("abc")));
    QCOMPARE(hex[128], '\0');
    QCOMPARE(hex[129], 'Z');
}

// The message length goes into the padding as the whole bit count, also past
// 2^32 bits: the final block is built here by hand and compressed the same.
void TstSha2::lengthPast512MiB_data()
{
    QTest::addColumn<quint64>("total");
    // 2^29 bytes are 2^32 bits, the first count that no longer fits 32 bits. Each total is a
    // multiple of 128, so the tail starts a fresh block, as the block built by hand assumes.
    QTest::newRow("512 MiB") << (quint64(1) << 29);
    QTest::newRow("512 MiB + one block") << ((quint64(1) << 29) + 128);
    QTest::newRow("5 GiB") << (quint64(5) << 30);
}

void TstSha2::lengthPast512MiB()
{
    QFETCH(quint64, total);
    Sha512Context ctx;
    sha512Init(&ctx);
    // Only the counter moves; the chaining state stays initial. The result is no real file's
    // digest, but both sides start from the same state.
    ctx.total = total; // as if that many bytes had been hashed
    const unsigned char tail[3] = {'a', 'b', 'c'};
    sha512Update(&ctx, tail, 3);
    // Copied before sha512Final changes the context. Three bytes fill no block, so the state has
    // not taken them in yet and the copy can compress them as part of the block below.
    Sha512Context reference = ctx;
    unsigned char digest[64];
    sha512Final(&ctx, digest);

    unsigned char block[128] = {};
    std::memcpy(block, tail, 3);
    block[3] = 0x80;
    // For 512 MiB this is 2^32 + 24, or 0x100000018: the loop puts 0x18 in block[127] and 0x01 in
    // block[123]. A count cut to 32 bits would lose that 0x01.
    const quint64 bits = (total + 3) * 8;
    for (int i = 0; i < 8; ++i)
        block[127 - i] = static_cast<unsigned char>(bits >> (8 * i));
    sha512Transform(&reference, block, 1);
    unsigned char expected[64];
    for (int w = 0; w < 8; ++w) {
        // State words are written highest byte first: i = 0 shifts by 56, i = 7 by 0.
        for (int i = 0; i < 8; ++i)
            expected[w * 8 + i] = static_cast<unsigned char>(reference.state[w] >> (56 - 8 * i));
    }
    QCOMPARE(QByteArray(reinterpret_cast<char *>(digest), 64).toHex(),
             QByteArray(reinterpret_cast<char *>(expected), 64).toHex());
}

QTEST_GUILESS_MAIN(TstSha2)
#include "tst_sha2.moc"
