/*
 * Exercises the HTTP transport against a fake service that records requests and plays back chosen
 * answers and faults. The first tests check the CRC and the gzip format by themselves. The others
 * mostly post a SOAP envelope, wait for the finish signal through a spy, and compare its flag with
 * what is on disk at the reply path. Tables vary the status, encoding, size and pace of the
 * answer, and whether the reply file can be written. The spy has to exist before the post, and the
 * event loop has to run for an answer to arrive.
 */
#include "net/netinterface.h"

#include "fakeservice.h"
#include "testca.h"
#include "testenv.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <zlib.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// A file that cannot be opened gives an empty array, the same as an empty file. limitCountsSilence
// uses this to express that no reply was kept.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Combines unsigned bytes with the lowest first, so neither the host's byte order nor alignment
// matters. The bytes e8 03 00 00 give 232 + 3 * 256 = 1000. The caller must leave four bytes from
// the given position on.
quint32 le32(const QByteArray &bytes, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Values are escaped, names are not: "a&b" is sent as "a&amp;b". Each parameter is typed
// xsd:string, the text that fakeFlagsUntypedParameter swaps out.
QString envelope(const QString &op, const QList<QPair<QString, QString>> &params)
{
    QString inner;
    for (const auto &p : params)
        inner += QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>").arg(p.first, p.second.toHtmlEscaped());
    // Both arguments go to one arg() call, which fills the places in a single pass, so a "%1"
    // inside a parameter value stays as it is.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<soapenv:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
               "<soapenv:Header/><soapenv:Body><%1 soapenv:encodingStyle="
               "\"http://schemas.xmlsoap.org/soap/encoding/\">%2</%1></soapenv:Body></soapenv:Envelope>")
        .arg(op, inner);
}

// A port on which nothing listens.
quint16 closedPort()
{
    // Port 0 lets the system choose a free port. The server closes when the function returns, so a
    // connection to the returned number is refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
} // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data fills the rows for the
// slot of the same name, and init() runs ahead of each row.
class TestNetInterface : public QObject
{
    Q_OBJECT

private slots:
    // A reply that was aborted or has finished is not read again.
    // An answer that ends in an error is not aborted again either.
    void init()
    {
        // Qt Test drops these patterns after a test function, so they are set here for each one
        // and not once for the class.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("must only be called once")));
    }

    void crcOfAbc()
    {
        const QByteArray abc("abc");
        // crc32Update works on the raw register: the caller starts it with all bits set and
        // inverts the result. That leaves room to feed data in several calls.
        const quint32 crc =
            ~NetInterface::crc32Update(0xFFFFFFFFu, reinterpret_cast<const uchar *>(abc.constData()), 3);
        QCOMPARE(crc, 0x352441C2u);
    }

    void gzipMember_data()
    {
        QTest::addColumn<QByteArray>("input");
        // No input at all is a case of its own, since there is no qCompress stream to compare
        // with; gzipMember supplies the expected bytes itself.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("1000 ASCII") << QByteArray(1000, 'a');
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße, Ølstrøm – 東京").toUtf8();
        QByteArray mixed;
        // The values run from 0 to 250, so bytes above 127 occur too. A length of 70000 does not
        // fit in 16 bits, so the size field needs its third byte.
        for (int i = 0; i < 70000; ++i)
            mixed.append(char((i * 7919) % 251));
        QTest::newRow("70000 mixed") << mixed;
    }

    void gzipMember()
    {
        QFETCH(QByteArray, input);
        const QByteArray member = NetInterface::gzipCompress(input);
        // The header is the same for every input. gzipPostOnTheWire depends on this when it
        // compresses the body a second time and expects identical bytes.
        QCOMPARE(member.left(10), QByteArray::fromHex("1f8b08000000000002ff"));
        // The deflate data is what qCompress holds between zlib header and trailer;
        // for no bytes at all (where qCompress gives no stream) the empty final block.
        const QByteArray q = qCompress(input, -1);
        // qCompress puts a 4-byte length before the zlib stream, which has a 2-byte header and a
        // 4-byte checksum at its end. So 6 bytes are skipped in front and 10 are left out in all.
        const QByteArray deflated = input.isEmpty() ? QByteArray::fromHex("0300") : q.mid(6, q.size() - 10);
        // A member is 10 header bytes, the deflate data and 8 trailer bytes, hence the 18.
        QCOMPARE(member.mid(10, member.size() - 18), deflated);
        // zlib's own function serves as the independent reference. It takes and returns the
        // finished checksum, so nothing is inverted here as it is in crcOfAbc.
        const quint32 crc =
            quint32(::crc32(0L, reinterpret_cast<const Bytef *>(input.constData()), uInt(input.size())));
        // The trailer holds the checksum first and the input length after it, both with the lowest
        // byte first.
        QCOMPARE(le32(member, member.size() - 8), crc);
        QCOMPARE(le32(member, member.size() - 4), quint32(input.size()));
        QString error;
        QCOMPARE(FakeService::gunzip(member, &error), input);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void gzipOf1000BytesEndsWithSize()
    {
        const QByteArray member = NetInterface::gzipCompress(QByteArray(1000, 'x'));
        // 1000 is 0x3e8, which with the lowest byte first reads e8 03 00 00.
        QCOMPARE(member.right(4), QByteArray::fromHex("e8030000"));
    }

    void fakeRejectsDamagedMember()
    {
        QByteArray member = NetInterface::gzipCompress("hello world");
        // The last four bytes are the length and the four before them the checksum, so this hits
        // the checksum. XOR with a value other than zero is certain to change the byte, and the
        // data itself stays intact: only a comparison of checksums can notice.
        member[member.size() - 6] = char(member[member.size() - 6] ^ 0x55);
        QString error;
        FakeService::gunzip(member, &error);
        QVERIFY(!error.isEmpty());
    }

    void gzipPostOnTheWire()
    {
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("login"), QStringLiteral("SESSION-1"));
        const QString replyPath = env.dataFolder() + QStringLiteral("/temp/genwork.xml");
        // The folder of the reply file has to exist beforehand; the "missing" row of
        // replyFileNotWritten shows that the exchange fails otherwise.
        QDir().mkpath(env.dataFolder() + QStringLiteral("/temp"));
        // The transport is on the stack although the test object is its parent. It is destroyed
        // first and detaches itself, so the parent does not delete it again.
        NetInterface net(this, replyPath, 60000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        // The values hold characters that need escaping in XML and one that takes two bytes in
        // UTF-8. Further down they must come out of the fake's parser unchanged.
        const QString body = envelope(QStringLiteral("login"),
                                      {{QStringLiteral("CustomerEMail"), QStringLiteral("a&b@x.example")},
                                       {QStringLiteral("Password"), QStringLiteral("pä<ss")}});
        QVERIFY(net.sendRequest(fake.soapUrl(), body));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), true);

        const FakeService::Request r = fake.requests().value(0);
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QString::fromLatin1(FakeService::kSoapPath));
        QVERIFY2(r.gzipOk && r.soapError.isEmpty(), qPrintable(r.soapError));
        QCOMPARE(r.body, body.toUtf8());
        QCOMPARE(r.header("Content-Type"), QByteArray("text/xml; charset=utf-8"));
        QCOMPARE(r.header("Content-Length"), QByteArray::number(r.rawBody.size()));
        // Compares the bytes on the wire with a fresh compression of the same text, which works
        // because gzipCompress depends on its input alone.
        QCOMPARE(r.rawBody, NetInterface::gzipCompress(body.toUtf8()));
        QCOMPARE(r.header("Host"), "127.0.0.1:" + QByteArray::number(fake.port()));
        QCOMPARE(
            r.header("User-Agent"),
            QByteArray("Mozilla/4.0 (compatible; MSIE 6.0; MS Web Services Client Protocol 2.0.50727.3082)"));
        QCOMPARE(r.header("Connection").toLower(), QByteArray("keep-alive"));
        // The header must be sent and be empty, so its presence is checked apart from its value.
        QVERIFY(r.hasHeader("SOAPAction"));
        QCOMPARE(r.header("SOAPAction"), QByteArray());
        QCOMPARE(r.header("Content-Encoding"), QByteArray("gzip"));
        QCOMPARE(r.soapOperation, QStringLiteral("login"));
        QCOMPARE(r.soapParams.size(), 2);
        QCOMPARE(r.param(QStringLiteral("CustomerEMail")), QStringLiteral("a&b@x.example"));
        QCOMPARE(r.param(QStringLiteral("Password")), QStringLiteral("pä<ss"));
        QCOMPARE(readFile(replyPath),
                 FakeService::soapResponse(QStringLiteral("login"), QStringLiteral("SESSION-1")));
    }

    void plainPostOnTheWire()
    {
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("getDevice"), QStringLiteral("x"));
        const QString replyPath = env.dataFolder() + QStringLiteral("/reply.xml");
        NetInterface net(this, replyPath, 60000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        const QString body =
            envelope(QStringLiteral("getDevice"), {{QStringLiteral("Name"), QStringLiteral("Ærø")}});
        net.sendPlainRequest(fake.soapUrl(), body);
        QVERIFY(finished.wait(5000));
        const FakeService::Request r = fake.requests().value(0);
        QCOMPARE(r.rawBody, body.toUtf8());
        QCOMPARE(r.header("Content-Length"), QByteArray::number(body.toUtf8().size()));
        // Guards the sample itself: "Ærø" is 3 characters but 5 bytes, so a Content-Length counted
        // in characters would be 2 too small and the check above would catch it.
        QVERIFY(body.toUtf8().size() > body.size());
        // The plain post differs from sendRequest in what it says about itself: no encoding header
        // and another user agent.
        QVERIFY(!r.hasHeader("Content-Encoding"));
        QVERIFY(!r.header("User-Agent").contains("MSIE"));
        QVERIFY(r.hasHeader("SOAPAction"));
        QCOMPARE(readFile(replyPath),
                 FakeService::soapResponse(QStringLiteral("getDevice"), QStringLiteral("x")));
    }

    // Every outcome: one finish signal, true exactly when a whole 200 body is
    // in the reply file; a failure leaves no reply file.
    void postOutcomes_data()
    {
        QTest::addColumn<QString>("kind");
        // One flag for two expectations: the argument of the finish signal and the existence of
        // the reply file must both equal it.
        QTest::addColumn<bool>("replyFile");
        QTest::newRow("200 envelope") << "ok" << true;
        QTest::newRow("500 SOAP fault") << "fault" << false;
        QTest::newRow("503 HTML") << "503" << false;
        QTest::newRow("302") << "redirect" << false;
        QTest::newRow("drop before answer") << "drop" << false;
        QTest::newRow("drop mid-body") << "dropmid" << false;
        QTest::newRow("stall past the limit") << "stall" << false;
        QTest::newRow("stall mid-body") << "stallmid" << false;
        QTest::newRow("refused") << "refused" << false;
        QTest::newRow("TLS untrusted") << "untrusted" << false;
        QTest::newRow("TLS trusted, port in Host") << "trusted" << true;
        // This row and the next succeed although no reader could use the text, because the
        // transport does not judge the content of a complete 200 answer.
        QTest::newRow("200, not XML") << "badxml" << true;
        QTest::newRow("200, truncated XML") << "truncated" << true;
        QTest::newRow("200, gzip body") << "gzip" << true;
        QTest::newRow("200, gzip body cut") << "gzipcut" << false;
        QTest::newRow("200, gzip body bad CRC") << "gzipcrc" << false;
        QTest::newRow("200, gzip trailer missing") << "gzipnotrailer" << false;
        QTest::newRow("200, Content-Length longer than body") << "longlength" << false;
        QTest::newRow("200, bytes after the gzip member") << "gziptail" << false;
        QTest::newRow("200, encoding that cannot be checked") << "brotli" << false;
        // Success is the status 200 alone. The rows 201 and 299 carry a complete envelope, so only
        // the status can make them fail.
        QTest::newRow("201 with an envelope") << "201" << false;
        QTest::newRow("204") << "204" << false;
        QTest::newRow("299 with an envelope") << "299" << false;
        QTest::newRow("file: address") << "file" << false;
    }

    void postOutcomes()
    {
        QFETCH(QString, kind);
        QFETCH(bool, replyFile);
        TestEnv env;
        // Declared ahead of the service and the transport, so the certificates are destroyed after
        // both.
        std::unique_ptr<TestCa> ca;
        FakeServiceOptions options;
        if (kind == QLatin1String("untrusted") || kind == QLatin1String("trusted")) {
            ca = std::make_unique<TestCa>();
            QVERIFY2(ca->isValid(), qPrintable(ca->error()));
            options.certificatePem = ca->serverCertificatePem();
            options.privateKeyPem = ca->serverKeyPem();
            // Both TLS rows use a server certificate made in the same way; whether its issuer is
            // trusted is the only difference between them.
            if (kind == QLatin1String("trusted"))
                ca->trustProcessWide();
        }
        FakeService fake(options);
        QVERIFY(fake.isListening());
        // Any operation other than login gets a null string. The fault row relies on this: it
        // posts unknownOp and needs no entry in the chain below.
        fake.setSoapHandler([](const QString &op, const QList<FakeService::Param> &) {
            return op == QLatin1String("login") ? QStringLiteral("SESSION") : QString();
        });
        const QString path = QString::fromLatin1(FakeService::kSoapPath);
        // A kind that matches neither this chain nor the list after it gets the normal login
        // answer. A new failure row therefore needs its name spelled the same here as in the
        // table.
        if (kind == QLatin1String("503"))
            fake.setFault(path, FakeFault::httpStatus(503));
        else if (kind == QLatin1String("redirect"))
            fake.setFault(path, FakeFault::redirect(fake.soapUrl().toUtf8()));
        else if (kind == QLatin1String("drop"))
            fake.setFault(path, FakeFault::drop());
        else if (kind == QLatin1String("dropmid"))
            fake.setFault(path, FakeFault::drop(40));
        else if (kind == QLatin1String("stall"))
            fake.setFault(path, FakeFault::stall());
        else if (kind == QLatin1String("stallmid"))
            fake.setFault(path, FakeFault::stall(40));
        else if (kind == QLatin1String("badxml"))
            fake.setFault(path, FakeFault::badXml());
        else if (kind == QLatin1String("truncated"))
            fake.setFault(path, FakeFault::truncatedXml());
        else if (kind == QLatin1String("gzip"))
            fake.setFault(path, FakeFault::gzipBody(FakeFault::GzipWhole));
        else if (kind == QLatin1String("gzipcut"))
            fake.setFault(path, FakeFault::gzipBody(FakeFault::GzipCut));
        else if (kind == QLatin1String("gzipcrc"))
            fake.setFault(path, FakeFault::gzipBody(FakeFault::GzipBadCrc));
        else if (kind == QLatin1String("gzipnotrailer"))
            fake.setFault(path, FakeFault::gzipBody(FakeFault::GzipNoTrailer));
        else if (kind == QLatin1String("longlength"))
            fake.setFault(path, FakeFault::lyingLength(+100));
        // Answers of a server of its own: an envelope the reply file would take.
        static const QStringList own = {"gziptail", "brotli", "201", "204", "299"};
        if (own.contains(kind)) {
            // The handler runs later, when the request arrives, so it keeps its own copy of the
            // kind.
            fake.setHandler(path, [kind](const FakeService::Request &request) {
                FakeService::Response r;
                r.body = FakeService::soapResponse(request.soapOperation, QStringLiteral("SESSION"));
                if (kind == QLatin1String("gziptail")) {
                    r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
                    // The member is complete and would inflate by itself; the bytes after it are
                    // the only thing wrong with this answer.
                    r.body = FakeService::gzip(r.body) + "<more/>";
                } else if (kind == QLatin1String("brotli")) {
                    // The body stays plain text. The row must fail because of the named encoding,
                    // even though the text would be readable as it is.
                    r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("br")));
                } else {
                    // These kinds are named after their status, so "299" becomes 299. A 204 answer
                    // has no content, hence the cleared body.
                    r.status = kind.toInt();
                    if (r.status == 204)
                        r.body.clear();
                }
                return r;
            });
        }
        QString address = fake.soapUrl();
        if (kind == QLatin1String("refused"))
            address = QStringLiteral("http://127.0.0.1:%1%2").arg(closedPort()).arg(path);
        // The local file holds a correct answer, so if it could be fetched the row would report
        // success. A failure can thus only come from the kind of address.
        if (kind == QLatin1String("file")) {
            QFile local(env.dataFolder() + QStringLiteral("/answer.xml"));
            QVERIFY(local.open(QIODevice::WriteOnly));
            local.write(FakeService::soapResponse(QStringLiteral("login"), QStringLiteral("SESSION")));
            local.close();
            address = QUrl::fromLocalFile(local.fileName()).toString();
        }
        const QString op =
            kind == QLatin1String("fault") ? QStringLiteral("unknownOp") : QStringLiteral("login");

        const QString replyPath = env.dataFolder() + QStringLiteral("/genwork.xml");
        // An old reply is planted so that its absence can be tested right after the post, before
        // the event loop has run. It also keeps a failing row from passing merely because no file
        // was ever there.
        QFile stale(replyPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("left from an earlier exchange");
        stale.close();

        // Only the stalling rows get a limit that can run out during the test. For the others it
        // is 20 seconds against a wait of 5, so their failures cannot come from the limit.
        const bool stalls = kind.startsWith(QLatin1String("stall"));
        NetInterface net(this, replyPath, stalls ? 700 : 20000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.sendRequest(address,
                        envelope(op, {{QStringLiteral("CustomerEMail"), QStringLiteral("u@x.example")}}));
        QVERIFY(!QFile::exists(replyPath));
        QVERIFY(finished.wait(5000));
        // Waiting 900 ms more covers a second full limit of 700 ms, so a timer left running after
        // the first finish would show up as a second signal.
        QTest::qWait(kind == QLatin1String("stall") ? 900 : 100); // nothing more comes, the limit included
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), replyFile);
        QCOMPARE(QFile::exists(replyPath), replyFile);
        // Whatever a 200 carried is the reply file; the readers judge it.
        const QByteArray envelopeText = FakeService::soapResponse(op, QStringLiteral("SESSION"));
        // The truncated row expects exactly the first half of the envelope. The gzip row falls to
        // the last branch and is compared with the plain envelope, so the file must hold the
        // inflated text.
        if (kind == QLatin1String("badxml"))
            QCOMPARE(readFile(replyPath), QByteArray("<<this is not XML>>"));
        else if (kind == QLatin1String("truncated"))
            QCOMPARE(readFile(replyPath), envelopeText.left(envelopeText.size() / 2));
        else if (replyFile)
            QCOMPARE(readFile(replyPath), envelopeText);
        // Shows that the client itself offered gzip, for each row that is answered with it.
        if (kind.startsWith(QLatin1String("gzip")))
            QCOMPARE(fake.requests().value(0).header("Accept-Encoding"), QByteArray("gzip"));
        // The port has to be part of the Host value here, since the service does not listen on the
        // default port for TLS.
        if (kind == QLatin1String("trusted"))
            QCOMPARE(fake.requests().value(0).header("Host"), "127.0.0.1:" + QByteArray::number(fake.port()));
        // The handshake fails before any HTTP is sent, so the envelope with its parameters never
        // reaches the service.
        if (kind == QLatin1String("untrusted"))
            QCOMPARE(fake.requestCount(), 0);
    }

    // The bomb fixture is one sound member: what fails below fails by its size.
    void zerosMemberIsSound()
    {
        QString error;
        const QByteArray plain = FakeService::gunzip(FakeService::gzipOfZeros(3), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The argument counts MiB: 3 gives 3 << 20 = 3145728 zero bytes. By the same measure the
        // 2048 used in replyCap stands for 2 GiB.
        QCOMPARE(plain, QByteArray(3 << 20, '\0'));
    }

    // A reply is capped, as sent and as inflated; a bomb is given up at the
    // cap, so memory stays far below what it would inflate to.
    void replyCap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ok");
        QTest::newRow("gzip member of 2 GiB of zeros") << "bomb" << false;
        QTest::newRow("plain reply above the cap") << "plainbig" << false;
        QTest::newRow("gzip reply above the cap") << "gzipbig" << false;
        QTest::newRow("gzip reply below the cap") << "gzipsmall" << true;
    }

    void replyCap()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ok);
        TestEnv env;
        FakeService fake;
        const qint64 cap = NetInterface::kMaxReplyBytes;
        QByteArray plain;
        // The large cases exceed the cap by a single byte, which fixes the boundary. Sent plain,
        // the reply breaks the cap on the wire; as gzip the repeated letter shrinks to very
        // little, so only the inflated size breaks it.
        if (kind == QLatin1String("plainbig") || kind == QLatin1String("gzipbig"))
            plain = QByteArray(int(cap) + 1, 'x');
        else if (kind == QLatin1String("gzipsmall"))
            plain = QByteArray(int(cap) - 1000, 'y');
        const QByteArray body = kind == QLatin1String("bomb")       ? FakeService::gzipOfZeros(2048)
                                : kind == QLatin1String("plainbig") ? plain
                                                                    : FakeService::gzip(plain);
        const bool gzip = kind != QLatin1String("plainbig");
        fake.setHandler(
            QString::fromLatin1(FakeService::kSoapPath), [body, gzip](const FakeService::Request &) {
                FakeService::Response r;
                if (gzip)
                    r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
                r.body = body;
                return r;
            });
        const QString replyPath = env.dataFolder() + QStringLiteral("/genwork.xml");
        // ru_maxrss is a peak that never falls. It is read after the payload has been built, so
        // that the payload does not count as growth caused by the exchange.
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        NetInterface net(this, replyPath, 60000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.sendRequest(fake.soapUrl(), envelope(QStringLiteral("login"), {}));
        QVERIFY(finished.wait(60000));
        QTest::qWait(100);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), ok);
        QCOMPARE(QFile::exists(replyPath), ok);
        if (ok)
            QCOMPARE(readFile(replyPath), plain);
        if (kind == QLatin1String("bomb")) {
            // Peak resident size (KiB): a bomb inflated whole would add 2 GiB.
            const long grownMiB = (after.ru_maxrss - before.ru_maxrss) / 1024;
            // The division turns KiB into MiB: growth of 102400 KiB counts as 100 and passes. The
            // bound is an eighth of what the bomb would inflate to.
            QVERIFY2(grownMiB < 256, qPrintable(QString::number(grownMiB)));
        }
    }

    // The time limit counts silence: a reply that keeps coming is taken
    // however long it takes; one that stops is given up.
    void limitCountsSilence_data()
    {
        QTest::addColumn<bool>("stops");
        QTest::newRow("slow but steady reply") << false;
        QTest::newRow("reply that stops") << true;
    }

    void limitCountsSilence()
    {
        QFETCH(bool, stops);
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("login"), QStringLiteral("SESSION"));
        const QByteArray envelopeText =
            FakeService::soapResponse(QStringLiteral("login"), QStringLiteral("SESSION"));
        // About 30 steps of 100 ms: three times the limit in all.
        FakeFault trickle = FakeFault::trickle(envelopeText.size() / 30 + 1, 100);
        // Rounding the step up keeps it above zero: an envelope of 400 bytes would go out 14 at a
        // time, in 29 steps or about 2.9 seconds. The other case stops after half the envelope, so
        // the limit has to act although part of the body has already arrived.
        fake.setFault(QString::fromLatin1(FakeService::kSoapPath),
                      stops ? FakeFault::stall(envelopeText.size() / 2) : trickle);
        const QString replyPath = env.dataFolder() + QStringLiteral("/genwork.xml");
        NetInterface net(this, replyPath, 1000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.sendRequest(fake.soapUrl(), envelope(QStringLiteral("login"), {}));
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.first().first().toBool(), !stops);
        // The expected empty array stands for a missing file: the half that did arrive must not be
        // left behind.
        QCOMPARE(readFile(replyPath), stops ? QByteArray() : envelopeText);
    }

    // A reply that never stops coming, a byte now and then, is given up in
    // the end like a silent one: no reply file, one failed finish.
    void tricklingReplyEnds()
    {
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("login"), QStringLiteral("SESSION"));
        // One byte every 100 ms: the 300 ms silence limit never runs out,
        // the whole reply would take about a minute.
        fake.setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::trickle(1, 100));
        const QString replyPath = env.dataFolder() + QStringLiteral("/genwork.xml");
        NetInterface net(this, replyPath, 300);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.sendRequest(fake.soapUrl(), envelope(QStringLiteral("login"), {}));
        // The wait is shorter than the minute the full reply needs, so a finish within it shows
        // that the transport gave up by itself.
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!QFileInfo::exists(replyPath));
        // Bytes may still be on their way after the transport has given up; they must not cause a
        // second finish.
        QTest::qWait(200);
        QCOMPARE(finished.size(), 1);
    }

    // A reply that cannot be written is a failed exchange, and nothing of it
    // stands where the reply file belongs.
    void replyFileNotWritten_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("reply path is a folder") << "folder";
        QTest::newRow("folder is read-only") << "readonly";
        QTest::newRow("folder is missing") << "missing";
        // Writes past 64 bytes fail, as on a disk that is full.
        QTest::newRow("file size limit") << "limit";
    }

    void replyFileNotWritten()
    {
        QFETCH(QString, where);
        // Permission bits do not hold root back, so the write would succeed and the row would
        // prove nothing.
        if (where == QLatin1String("readonly") && geteuid() == 0)
            QSKIP("root writes into read-only folders");
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("login"), QStringLiteral("SESSION"));
        const QString folder = env.dataFolder() + QStringLiteral("/temp");
        QString replyPath = folder + QStringLiteral("/genwork.xml");
        // Creates a folder at the very path of the reply file, which can then neither be opened
        // for writing nor replaced.
        if (where == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(replyPath));
        if (where == QLatin1String("readonly")) {
            QVERIFY(QDir().mkpath(folder));
            // Reading and entering stay allowed; without the write bit no file can be created in
            // the folder.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // The parent folder is not created in this row either. The listing at the end is then
        // empty because there is no such folder.
        if (where == QLatin1String("missing"))
            replyPath = folder + QStringLiteral("/gone/genwork.xml");
        rlimit oldLimit{};
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        NetInterface net(this, replyPath, 60000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        if (where == QLatin1String("limit")) {
            QVERIFY(QDir().mkpath(folder));
            // Writing past the limit raises this signal, which by default ends the process.
            // Ignored, it leaves the write to fail with an error that the transport can report.
            signal(SIGXFSZ, SIG_IGN);
            rlimit small = oldLimit;
            // Only the soft limit is lowered. The hard limit stays, so the old value can be set
            // again without special rights.
            small.rlim_cur = 64;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        net.sendRequest(fake.soapUrl(), envelope(QStringLiteral("login"), {}));
        // The result is kept and checked only after the limit has been restored. A failing QVERIFY
        // leaves the function at once, and the 64-byte limit would then stay in force for the
        // tests that follow.
        const bool ended = finished.wait(5000);
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        QVERIFY(ended);
        // Gives the read-only folder its write permission back, without which nothing in it could
        // be removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // The request did reach the service, and once: the failure lies in storing the answer, and
        // it does not lead to another post.
        QCOMPARE(fake.requestCount(), 1);
        if (where == QLatin1String("folder"))
            QVERIFY(QFileInfo(replyPath).isDir());
        else
            QVERIFY(!QFile::exists(replyPath));
        // Hidden files are listed as well, so a partly written file under a dotted name would be
        // found. The folder standing at the reply path is not a file and does not count.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // The transport is reused: each post starts by removing the previous reply.
    void secondPostRemovesFirstReply()
    {
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("login"), QStringLiteral("S"));
        const QString replyPath = env.dataFolder() + QStringLiteral("/genwork.xml");
        NetInterface net(this, replyPath, 60000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.sendRequest(fake.soapUrl(), envelope(QStringLiteral("login"), {}));
        QVERIFY(finished.wait(5000));
        QVERIFY(QFile::exists(replyPath));
        fake.setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::httpStatus(500));
        net.sendRequest(fake.soapUrl(), envelope(QStringLiteral("login"), {}));
        // No event loop has run since the post, so the old reply was removed inside sendRequest
        // itself and not on arrival of the new answer.
        QVERIFY(!QFile::exists(replyPath));
        QVERIFY(finished.wait(5000));
        // The spy collects over both posts, so the count is 2 and the second result is the last
        // entry.
        QCOMPARE(finished.size(), 2);
        QCOMPARE(finished.last().first().toBool(), false);
        QVERIFY(!QFile::exists(replyPath));
    }

    // The standalone fake: files and canned SOAP answers from a folder.
    void standaloneFakeService()
    {
        TestEnv env;
        const QString root = env.root() + QStringLiteral("/serve");
        QDir().mkpath(root + QStringLiteral("/soap"));
        QDir().mkpath(root + QStringLiteral("/pkg"));
        // The file is named after the operation it answers. Its closing line break is not part of
        // the answer: the reply further down holds just SESSION-42.
        QFile answer(root + QStringLiteral("/soap/login.txt"));
        QVERIFY(answer.open(QIODevice::WriteOnly));
        answer.write("SESSION-42\n");
        answer.close();
        QFile package(root + QStringLiteral("/pkg/a.bin"));
        QVERIFY(package.open(QIODevice::WriteOnly));
        package.write(QByteArray(4000, 'p'));
        package.close();

        QProcess service;
        service.start(TestEnv::buildDir() + QStringLiteral("/zarto-fake-service"),
                      {QStringLiteral("--root"), root});
        QVERIFY(service.waitForStarted());
        QString base;
        // The assignment sits inside the condition so that each try takes a new look at the
        // output. Waiting for a line break makes sure the address is not captured half written.
        QTRY_VERIFY_WITH_TIMEOUT((base = QString::fromUtf8(service.peek(4096))).contains(QLatin1Char('\n')),
                                 5000);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("listening on (\\S+)")).match(base);
        QVERIFY(m.hasMatch());
        const QString url = m.captured(1);

        const QString replyPath = env.dataFolder() + QStringLiteral("/genwork.xml");
        NetInterface net(this, replyPath, 5000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        net.sendRequest(url + QLatin1String(FakeService::kSoapPath), envelope(QStringLiteral("login"), {}));
        QVERIFY(finished.wait(5000));
        QCOMPARE(readFile(replyPath),
                 FakeService::soapResponse(QStringLiteral("login"), QStringLiteral("SESSION-42")));
        // The folder holds no answer for logout, so this exchange fails, and the reply of the
        // login before it must be gone.
        net.sendRequest(url + QLatin1String(FakeService::kSoapPath), envelope(QStringLiteral("logout"), {}));
        QVERIFY(finished.wait(5000));
        QVERIFY(!QFile::exists(replyPath));

        const QString dest = env.dataFolder() + QStringLiteral("/a.bin");
        // getFile returns only when the transfer has ended: the third finish is already counted
        // here without a wait. The length passed is that of the package written above.
        net.getFile(url + QStringLiteral("/pkg/a.bin"), dest, 4000);
        QCOMPARE(finished.size(), 3);
        QCOMPARE(finished.last().first().toBool(), true);
        QCOMPARE(readFile(dest), QByteArray(4000, 'p'));
        net.getFile(url + QStringLiteral("/pkg/missing.bin"), env.dataFolder() + QStringLiteral("/x"), 0);
        QCOMPARE(finished.last().first().toBool(), false);

        service.kill();
        service.waitForFinished();
    }

    void fakeFlagsUntypedParameter()
    {
        TestEnv env;
        FakeService fake;
        fake.setSoapReply(QStringLiteral("login"), QStringLiteral("S"));
        NetInterface net(this, env.dataFolder() + QStringLiteral("/r.xml"), 60000);
        QSignalSpy finished(&net, &NetInterface::emitRequestFinish);
        QString body = envelope(QStringLiteral("login"), {{QStringLiteral("A"), QStringLiteral("1")}});
        // Only the type of the parameter changes, and login has an answer ready, so the type is
        // the sole cause of the failure. It also gives weight to gzipPostOnTheWire, where the fake
        // must report no such error.
        body.replace(QStringLiteral("xsd:string"), QStringLiteral("xsd:int"));
        net.sendRequest(fake.soapUrl(), body);
        QVERIFY(finished.wait(5000));
        QVERIFY(!fake.requests().value(0).soapError.isEmpty());
        QVERIFY(!QFile::exists(env.dataFolder() + QStringLiteral("/r.xml")));
    }
};

QTEST_GUILESS_MAIN(TestNetInterface)
#include "tst_netinterface.moc"
