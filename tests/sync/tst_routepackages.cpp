// Route and segment package steps of the sync worker, through the
// controller, against the fake sync service and the real archive tool.
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "craftedpackages.h"
#include "fakeroutemodel.h"
#include "fakeservice.h"
#include "maps/packagecheck.h"
#include "sync/procroutelinkxml.h"
#include "sync/syncworker.h"
#include "testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <zlib.h>

#include <functional>
#include <memory>

// Runs the link check, download and unpack steps of four route services through one shared
// controller and reads the outcome from its actionFinish signal. A lookup gives each service its
// base status and work file names, and results are expected as base plus an offset, so one test
// body can serve several services. The environment, fake service and controller are set up once,
// and faults, recorded requests and temp files are cleared before every row. A few tests skip the
// controller and call the clock, member name or listing functions directly. The declaration here
// lets the service enum travel as a column of test data.
Q_DECLARE_METATYPE(FakeRouteModel::Service)

namespace {

// Ties a service to its status range and work files. With Komoot's base of 210, the tests expect
// 211 for a link result, 212 for a refused check, 213 and 214 for a download that worked or
// failed, 215 and 216 for an install that failed or worked, and 219 or 220 for two special reply
// codes.
struct ServiceRow
{
    FakeRouteModel::Service service;
    // Also the start status of the link check. nextResult holds the same four numbers as a skip
    // list, so a new base has to be added there too.
    int base;
    QString script;
    QString package;
};

// The Strava case leaves the switch and shares the final return, which gives the function a value
// on every path. There is no default label, so a compiler can warn when the enum grows and a case
// is forgotten here.
ServiceRow row(FakeRouteModel::Service service)
{
    switch (service) {
    case FakeRouteModel::Segment:
        return {service, 100, WorkFiles::kSegmentScript, WorkFiles::kSegmentPackage};
    case FakeRouteModel::Komoot:
        return {service, 210, WorkFiles::kKomootScript, WorkFiles::kKomootPackage};
    case FakeRouteModel::Routeyou:
        return {service, 230, WorkFiles::kRouteyouScript, WorkFiles::kRouteyouPackage};
    case FakeRouteModel::StravaRoute:
        break;
    }
    return {service, 250, WorkFiles::kStravaRouteScript, WorkFiles::kStravaRoutePackage};
}

// Returning the void call ends each case without a break, so no case can fall through and start a
// second check. The result comes later through the signal, so the spy has to exist before this is
// called.
void check(VurAgentCtrlMgr *ctrl, FakeRouteModel::Service service, const QString &request)
{
    switch (service) {
    case FakeRouteModel::Segment:
        return ctrl->checkSegment(request);
    case FakeRouteModel::Komoot:
        return ctrl->checkKomoot(request);
    case FakeRouteModel::Routeyou:
        return ctrl->checkRouteyou(request);
    case FakeRouteModel::StravaRoute:
        return ctrl->checkStravaRoute(request);
    }
}

// The file is the full path of the package to write, and the url is passed on unchanged, including
// the part after the question mark that a link check would have added.
void startDownload(VurAgentCtrlMgr *ctrl, FakeRouteModel::Service service, const QString &url,
                   const QString &file)
{
    switch (service) {
    case FakeRouteModel::Segment:
        return ctrl->syncSegment(url, file);
    case FakeRouteModel::Komoot:
        return ctrl->syncKomoot(url, file);
    case FakeRouteModel::Routeyou:
        return ctrl->syncRouteyou(url, file);
    case FakeRouteModel::StravaRoute:
        return ctrl->syncStravaRoute(url, file);
    }
}

void startInstall(VurAgentCtrlMgr *ctrl, FakeRouteModel::Service service, const QString &file,
                  const QString &folder)
{
    switch (service) {
    case FakeRouteModel::Segment:
        return ctrl->installSegment(file, folder);
    case FakeRouteModel::Komoot:
        return ctrl->installKomoot(file, folder);
    case FakeRouteModel::Routeyou:
        return ctrl->installRouteyou(file, folder);
    case FakeRouteModel::StravaRoute:
        return ctrl->installStravaRoute(file, folder);
    }
}

// A stored zip with the given member names and contents, written byte by
// byte so that names the archive tool itself would refuse can be tried.
QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>> &members)
{
    // Zip numbers are stored low byte first, whatever the byte order of the machine: 0x0403
    // becomes the bytes 03 04.
    auto le16 = [](QByteArray &out, quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    // Low half first, then the high half, so 0x04034b50 goes out as 50 4b 03 04, the mark that
    // opens a member in a zip.
    auto le32 = [&](QByteArray &out, quint32 v) {
        le16(out, quint16(v & 0xffff));
        le16(out, quint16(v >> 16));
    };
    // The two parts grow side by side: body takes the member headers with their data, central
    // takes the directory entries. The directory has to follow the last member, so it can only be
    // joined on after the loop.
    QByteArray body;
    QByteArray central;
    for (const auto &member : members) {
        // The same checksum goes into the member header and the directory entry. It has to match
        // the content, or the archive would be refused as damaged and the test would no longer
        // show that the member name was the cause.
        const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef *>(member.second.constData()),
                                          uInt(member.second.size())));
        // Taken before the header is appended, so it points at the start of this member. For a
        // first member "a.fit" holding "new" the header is 30 bytes, the name 5 and the data 3, so
        // the second member gets offset 38.
        const quint32 offset = quint32(body.size());
        le32(body, 0x04034b50);
        le16(body, 20);
        le16(body, 0);
        le16(body, 0);
        le16(body, 0);
        // The date field of the zip format: 0x21 is day 1 of month 1 in its first year. A zero
        // here would mean month 0 and day 0, which is not a date.
        le16(body, 0x21);
        le32(body, crc);
        // Packed and unpacked size are equal because the data is stored without compression.
        le32(body, quint32(member.second.size()));
        le32(body, quint32(member.second.size()));
        le16(body, quint16(member.first.size()));
        le16(body, 0);
        // The name goes in exactly as given, with no cleaning of ".." or a leading slash, which is
        // the point of building the archive by hand.
        body += member.first;
        body += member.second;

        // The directory entry repeats the values of the member header. Both have to agree, since a
        // reader may list members from here and unpack them from the body.
        le32(central, 0x02014b50);
        le16(central, 20);
        le16(central, 20);
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le16(central, 0x21);
        le32(central, crc);
        le32(central, quint32(member.second.size()));
        le32(central, quint32(member.second.size()));
        le16(central, quint16(member.first.size()));
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le32(central, 0);
        // Leads the reader from the directory back to the member header noted above.
        le32(central, offset);
        central += member.first;
    }
    QByteArray out = body + central;
    // The closing record, by which a reader finds the directory. The member count appears twice,
    // for this disk and for the whole archive, and the directory starts at body.size() because it
    // follows the members directly.
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, quint16(members.size()));
    le16(out, quint16(members.size()));
    le32(out, quint32(central.size()));
    le32(out, quint32(body.size()));
    le16(out, 0);
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data. Settings and the controller live on from one test to the next,
// so a test that changes them has to put them back.
class TestRoutePackages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void linkRequest_data();
    void linkRequest();
    void linkResult_data();
    void linkResult();
    void unreadableReply();
    void unreachableService_data();
    void unreachableService();
    void clockPartWraps();
    void download_data();
    void download();
    void install_data();
    void install();
    void craftedPackagesRefused_data();
    void craftedPackagesRefused();
    void missingTool();
    void memberNames_data();
    void memberNames();
    void tarLinks_data();
    void tarLinks();

private:
    // The first status after the start statuses, with its text.
    QPair<int, QString> nextResult(QSignalSpy &spy, int timeoutMs = 10000);
    QString packageFile(const QString &name) const { return WorkFiles::tempFile(name); }
    bool makeArchive(const QString &archive, const QMap<QString, QByteArray> &files);

    // Declared before the service, so it is destroyed after it.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    // init makes no call on the model, so a reply stays set until a test replaces it.
    FakeRouteModel m_model;
    // The shared instance handed out by getInstance. This class does not delete it and only stops
    // its worker at the end.
    VurAgentCtrlMgr *m_ctrl = nullptr;
};

void TestRoutePackages::initTestCase()
{
    // The signal spy can only record an argument whose type is registered, and nextResult reads
    // the status from that record.
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    m_env = std::make_unique<TestEnv>();
    const QString volumes = m_env->root() + QStringLiteral("/volumes.tab");
    const QString ports = m_env->root() + QStringLiteral("/ports.tab");
    // Opening for writing creates an empty table. Both files exist and both variables are set
    // before the controller is first asked for, so its code already finds them.
    QFile(volumes).open(QIODevice::WriteOnly);
    QFile(ports).open(QIODevice::WriteOnly);
    qputenv("ZARTOAGENT_VOLUME_TABLE", volumes.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());
    m_service = std::make_unique<FakeService>();
    QVERIFY(m_service->isListening());
    m_model.install(*m_service);
    IniSettings::createUserFileFromDefaults();
    // Written after the defaults, so that the address of the fake service is the one that stands.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    m_ctrl = VurAgentCtrlMgr::getInstance();
    VurAgentCtrlMgr::setResultHoldMs(0);
}

// Runs before every data row, not just once per test. Without the removal, a script or package
// left by one row could pass for the result of the next. Only plain files are removed; subfolders
// stay.
void TestRoutePackages::init()
{
    m_service->clearFaults();
    m_service->clearRequests();
    QDir temp(Folders::tempFolder());
    for (const QString &name : temp.entryList(QDir::Files))
        temp.remove(name);
}

void TestRoutePackages::cleanupTestCase()
{
    // Stops the worker while the fake service and the test folder still exist, since both go away
    // with this object afterwards.
    m_ctrl->doStopSyncWorker();
}

// Looks through the recorded signals from the first one on and returns the first that is not a
// start status: after 210 and 211 it gives 211 with its text. Because it starts at the beginning,
// each step needs a new spy, or an earlier result would be returned again. When the time runs out
// it gives -1, which matches no expected status.
QPair<int, QString> TestRoutePackages::nextResult(QSignalSpy &spy, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    int index = 0;
    while (timer.elapsed() < timeoutMs) {
        // The index is kept across the waits, so a start status that was already skipped is not
        // looked at again.
        for (; index < spy.size(); ++index) {
            const int status = spy.at(index).at(0).value<ACTION_STATUS>();
            if (status != 100 && status != 210 && status != 230 && status != 250)
                return {status, spy.at(index).at(1).toString()};
        }
        // Runs the event loop, which is what lets signals queued by another thread arrive. It
        // returns early on a signal, and otherwise the time limit is checked again after 100 ms.
        spy.wait(100);
    }
    return {-1, QString()};
}

// Writes the files to a temporary folder and packs them by their relative names, so "sub/b.fit"
// keeps its subfolder in the archive. Returns false when a file cannot be written, or when the
// tool does not start, does not end within 30 seconds or reports an error.
bool TestRoutePackages::makeArchive(const QString &archive, const QMap<QString, QByteArray> &files)
{
    QTemporaryDir source;
    QStringList names;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = source.filePath(it.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(it.value());
        names << it.key();
    }
    // The tool's "a" command adds to an archive that already exists, so members of an older one
    // would survive.
    QFile::remove(archive);
    QProcess tool;
    // The names are relative to this folder; run from elsewhere, the tool would not find the
    // files.
    tool.setWorkingDirectory(source.path());
    tool.start(QStringLiteral("7z"),
               QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("--"), archive} +
                   names);
    return tool.waitForFinished(30000) && tool.exitCode() == 0;
}

void TestRoutePackages::linkRequest_data()
{
    QTest::addColumn<FakeRouteModel::Service>("service");
    QTest::newRow("segments") << FakeRouteModel::Segment;
    QTest::newRow("komoot") << FakeRouteModel::Komoot;
    QTest::newRow("routeyou") << FakeRouteModel::Routeyou;
    QTest::newRow("strava routes") << FakeRouteModel::StravaRoute;
}

// The envelope names the operation and carries the five values in order,
// each escaped once; the start status comes from the controller first.
void TestRoutePackages::linkRequest()
{
    QFETCH(FakeRouteModel::Service, service);
    // This code leads to base plus 10 and comes back as the status text, so the test can tell that
    // its own reply was used.
    m_model.setReply(service, FakeRouteModel::codeReply(FakeRouteModel::secondErrorCode(service)));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    // The values hold the characters that XML has to escape, and a quote escaped for JSON. The sku
    // stands before the hardware name here but after it in the expected envelope, so the order
    // cannot simply follow the request, and "extra" must not be sent at all.
    const QString request = QStringLiteral("{\"session\":\"s<1>&\",\"user\":\"a&b@example.org\","
                                           "\"uuid\":\"ZB01\",\"sku\":\"7'\",\"hwname\":\"Mk\\\"B\","
                                           "\"extra\":\"x\"}");
    const int before = m_model.requestCount(service);
    check(m_ctrl, service, request);
    // Read without running the event loop first, so the start status has to be emitted during the
    // call itself.
    QCOMPARE(spy.first().at(0).value<ACTION_STATUS>(), actionStatus(row(service).base));
    const auto result = nextResult(spy);
    QCOMPARE(result.first, row(service).base + 10);
    QCOMPARE(result.second, FakeRouteModel::secondErrorCode(service));

    QCOMPARE(m_model.requestCount(service), before + 1);
    const QList<FakeService::Param> params = m_model.requests(service).last();
    QStringList got;
    for (const auto &param : params)
        got << param.name + QLatin1Char('=') + param.value;
    // These are the values as the service decoded them. A value escaped twice would still show
    // "&amp;" in place of "&".
    QCOMPARE(got, (QStringList{QStringLiteral("SessionID=s<1>&"),
                               QStringLiteral("CustomerEMail=a&b@example.org"), QStringLiteral("UUID=ZB01"),
                               QStringLiteral("HardwareName=Mk\"B"), QStringLiteral("SkuID=7'")}));
    const FakeService::Request sent = m_service->requests(QString::fromLatin1(FakeService::kSoapPath)).last();
    QVERIFY(sent.gzipOk);
    QCOMPARE(sent.soapOperation, FakeRouteModel::operation(service));
}

void TestRoutePackages::linkResult_data()
{
    QTest::addColumn<FakeRouteModel::Service>("service");
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");       // "LINK" stands for a link check result
    QTest::addColumn<QString>("linkPrefix"); // the link before the clock part
    QTest::addColumn<QString>("scriptRest"); // the script line after the link

    QJsonObject numberProgress =
        FakeRouteModel::linkReply(QStringLiteral("http://h/k.zip"), QStringLiteral("d"), QJsonValue(50));
    QTest::newRow("komoot link, number progress") << FakeRouteModel::Komoot << numberProgress << 1 << "LINK"
                                                  << "http://h/k.zip?"
                                                  << ";d;50";
    // The clock part is added with a question mark even when the link already has one, so two of
    // them are expected.
    QTest::newRow("link with a query part")
        << FakeRouteModel::Routeyou << FakeRouteModel::linkReply(QStringLiteral("http://h/r.zip?a=1")) << 1
        << "LINK"
        << "http://h/r.zip?a=1?"
        << ";2030-01-01;100";
    QTest::newRow("strava route keeps https")
        << FakeRouteModel::StravaRoute << FakeRouteModel::linkReply(QStringLiteral("https://h/s.zip")) << 1
        << "LINK"
        << "https://h/s.zip?"
        << ";2030-01-01;100";
    // A semicolon separates the fields of the script line, so one inside the link is written as
    // %3B there, while the status text keeps the plain character.
    QTest::newRow("link holding a field separator")
        << FakeRouteModel::Segment << FakeRouteModel::linkReply(QStringLiteral("http://h/a;b.zip")) << 1
        << "LINK"
        << "http://h/a%3Bb.zip?"
        << ";2030-01-01;100";
    QJsonObject noUrl = FakeRouteModel::codeReply(QStringLiteral("SUCCESS:S0000"));
    // Success without a link still counts as a link result. The link stays empty, with no clock
    // part, and the script line is just "download;;;".
    QTest::newRow("success without a link") << FakeRouteModel::Komoot << noUrl << 1 << "LINK"
                                            << ""
                                            << ";;";
    // Offset 9 belongs to a code of the service's own: E1010 for segments, E6010 for Komoot. The
    // row further down sends E6010 to segments and expects the plain failure, offset 2.
    QTest::newRow("segments preparing")
        << FakeRouteModel::Segment << FakeRouteModel::codeReply(QStringLiteral("ERROR:E1010")) << 9
        << "ERROR:E1010"
        << ""
        << ";;";
    QTest::newRow("komoot preparing")
        << FakeRouteModel::Komoot << FakeRouteModel::codeReply(QStringLiteral("ERROR:E6010")) << 9
        << "ERROR:E6010"
        << ""
        << ";;";
    QTest::newRow("segment code of another service")
        << FakeRouteModel::Segment << FakeRouteModel::codeReply(QStringLiteral("ERROR:E6010")) << 2
        << "ERROR:E6010"
        << ""
        << ";;";
    QTest::newRow("second known code")
        << FakeRouteModel::StravaRoute << FakeRouteModel::codeReply(QStringLiteral("ERROR:E6013")) << 10
        << "ERROR:E6013"
        << ""
        << ";;";
    QTest::newRow("unknown code") << FakeRouteModel::Routeyou
                                  << FakeRouteModel::codeReply(QStringLiteral("ERROR:E0001")) << 2
                                  << "ERROR:E0001"
                                  << ""
                                  << ";;";
    // A reply without any code ends like an unknown code, but with an empty text.
    QTest::newRow("no code") << FakeRouteModel::Routeyou << QJsonObject() << 2 << ""
                             << ""
                             << ";;";
}

void TestRoutePackages::linkResult()
{
    QFETCH(FakeRouteModel::Service, service);
    QFETCH(QJsonObject, reply);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QFETCH(QString, linkPrefix);
    QFETCH(QString, scriptRest);
    m_model.setReply(service, reply);
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    check(m_ctrl, service, QStringLiteral("{\"session\":\"S\",\"user\":\"u@example.org\"}"));
    const auto result = nextResult(spy);
    QCOMPARE(result.first, row(service).base + offset);

    // The script is expected for refused replies too, then with empty fields.
    QFile script(WorkFiles::tempFile(row(service).script));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(script.readAll());
    // The clock part changes from run to run, so only what stands before and after it is compared.
    QVERIFY2(line.startsWith(QStringLiteral("download;") + linkPrefix), qPrintable(line));
    QVERIFY2(line.endsWith(scriptRest + QLatin1Char('\n')), qPrintable(line));
    QCOMPARE(line.count(QLatin1Char('\n')), 1);
    if (text != QLatin1String("LINK")) {
        QCOMPARE(result.second, text);
        return;
    }
    // Parsed JSON gives its keys in sorted order, so the order in the text is lost here. The check
    // on the raw text below makes sure that "download" really comes first.
    const QJsonObject json = QJsonDocument::fromJson(result.second.toUtf8()).object();
    QCOMPARE(json.keys(), (QStringList{QStringLiteral("curProcess"), QStringLiteral("download"),
                                       QStringLiteral("expired_date")}));
    QVERIFY(result.second.startsWith(QStringLiteral("{\"download\":")));
    const QString link = json.value(QStringLiteral("download")).toString();
    if (linkPrefix.isEmpty()) {
        QVERIFY(link.isEmpty());
        return;
    }
    // The status carries the link as the service gave it.
    const QString given = QString(linkPrefix).replace(QLatin1String("%3B"), QLatin1String(";"));
    QVERIFY2(link.startsWith(given), qPrintable(link));
    bool number = false;
    // What follows the link has to be a 32-bit number. It may be negative, because the clock value
    // wraps; see clockPartWraps.
    link.mid(given.size()).toInt(&number);
    QVERIFY2(number, qPrintable(link));
}

// A failed exchange leaves no reply: check failed with an empty code, and
// the script of the previous check is gone.
void TestRoutePackages::unreadableReply()
{
    // Planted after init has emptied the folder, so that its absence at the end shows that the
    // check removed it.
    QFile old(WorkFiles::tempFile(WorkFiles::kKomootScript));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("download;http://old;;\n");
    old.close();
    m_service->setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::badXml());
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    m_ctrl->checkKomoot(QStringLiteral("{}"));
    const auto result = nextResult(spy);
    // Komoot's base plus 2, the same status as for an unknown code; here the empty text and the
    // missing script mark the difference.
    QCOMPARE(result.first, 212);
    QCOMPARE(result.second, QString());
    QVERIFY(!QFile::exists(WorkFiles::tempFile(WorkFiles::kKomootScript)));
}

// The service answering an error or not reachable at all: the link check
// ends with the network failure of the package steps.
void TestRoutePackages::unreachableService_data()
{
    QTest::addColumn<bool>("closedPort");
    QTest::newRow("http 500") << false;
    QTest::newRow("closed port") << true;
}

void TestRoutePackages::unreachableService()
{
    QFETCH(bool, closedPort);
    if (closedPort) {
        // Listening and closing again yields a port number that was free a moment ago, so a
        // connection to it should be refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"),
                               QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(FakeService::kSoapPath));
    } else {
        m_service->setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::httpStatus(500));
    }
    for (auto check : {&VurAgentCtrlMgr::checkKomoot, &VurAgentCtrlMgr::checkSegment}) {
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        (m_ctrl->*check)(QStringLiteral("{}"));
        // The number is the same for Komoot and segments, so it is not counted from the base:
        // Komoot does not report 217.
        QCOMPARE(nextResult(spy).first, 107);
    }
    // The settings outlive this test, and later tests need the address of the fake service again.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
}

// The clock value is cut to its low 32 bits and read as signed. 0x80000000 is one above the
// largest value and turns into the smallest, and 0x100000005 is 2^32 plus 5 and leaves 5.
void TestRoutePackages::clockPartWraps()
{
    QCOMPARE(ProcRouteLinkXml::clockPart(1000), 1000);
    QCOMPARE(ProcRouteLinkXml::clockPart(Q_INT64_C(0x80000000)), qint32(-2147483647 - 1));
    QCOMPARE(ProcRouteLinkXml::clockPart(Q_INT64_C(0x100000005)), 5);
}

void TestRoutePackages::download_data()
{
    QTest::addColumn<FakeRouteModel::Service>("service");
    QTest::addColumn<bool>("served");
    QTest::newRow("segments") << FakeRouteModel::Segment << true;
    QTest::newRow("komoot") << FakeRouteModel::Komoot << true;
    QTest::newRow("routeyou missing") << FakeRouteModel::Routeyou << false;
    QTest::newRow("strava route") << FakeRouteModel::StravaRoute << true;
}

// The package replaces an older file of the same name.
void TestRoutePackages::download()
{
    QFETCH(FakeRouteModel::Service, service);
    QFETCH(bool, served);
    const QByteArray content(5000, 'p');
    if (served)
        m_service->addFile(QStringLiteral("/pkg/route.zip"), content);
    const QString file = packageFile(row(service).package);
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older and longer package than the new one, or not");
    old.close();
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    const QString url =
        m_service->url(served ? QStringLiteral("/pkg/route.zip") : QStringLiteral("/pkg/none.zip"));
    // The suffix stands in for the clock part of a checked link. The file was added without it, so
    // the request has to be served by its path alone.
    startDownload(m_ctrl, service, url + QStringLiteral("?123"), file);
    const auto result = nextResult(spy);
    // Base plus 3 for a package that was saved, plus 4 for one that was not: 213 for Komoot, 234
    // for the missing Routeyou package.
    QCOMPARE(result.first, row(service).base + (served ? 3 : 4));
    QCOMPARE(result.second, QString());
    if (served) {
        QFile got(file);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), content);
    }
}

void TestRoutePackages::install_data()
{
    QTest::addColumn<FakeRouteModel::Service>("service");
    QTest::addColumn<int>("kind"); // 0 good archive, 1 damaged, 2 member outside, 3 absolute member
    QTest::newRow("segments") << FakeRouteModel::Segment << 0;
    QTest::newRow("komoot") << FakeRouteModel::Komoot << 0;
    QTest::newRow("routeyou damaged") << FakeRouteModel::Routeyou << 1;
    QTest::newRow("strava route, member outside") << FakeRouteModel::StravaRoute << 2;
    QTest::newRow("komoot, absolute member") << FakeRouteModel::Komoot << 3;
}

// Members land in the device folder, over older files and into existing
// subfolders; a package that is damaged or names a place outside the
// folder writes nothing.
void TestRoutePackages::install()
{
    QFETCH(FakeRouteModel::Service, service);
    QFETCH(int, kind);
    QTemporaryDir device;
    // Two levels below the temporary folder, so "../../escaped.fit" would still land inside it,
    // where the test can look for it and it is cleaned up.
    const QString folder = device.filePath(QStringLiteral("Kelpa/routes"));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    // Also guards against a partial unpack: the refused archives hold an "a.fit" as well, and if
    // it were unpacked before the refusal, "old" would be gone.
    QFile older(folder + QStringLiteral("/a.fit"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("old");
    older.close();

    const QString archive = packageFile(row(service).package);
    QFile::remove(archive);
    if (kind == 0) {
        QVERIFY(
            makeArchive(archive, {{QStringLiteral("a.fit"), "new"}, {QStringLiteral("sub/b.fit"), "bee"}}));
    } else {
        QByteArray bytes;
        if (kind == 1) {
            QVERIFY(makeArchive(archive, {{QStringLiteral("a.fit"), QByteArray(4000, 'z')}}));
            QFile file(archive);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
            // A zip has its directory at the end, so the first half alone cannot be read as a
            // whole archive.
            bytes.truncate(bytes.size() / 2);
        } else if (kind == 2) {
            // The harmless member comes first, so a check made one member at a time while
            // unpacking would already have replaced "a.fit".
            bytes = storedZip({{"a.fit", "new"}, {"../../escaped.fit", "bad"}});
        } else {
            bytes =
                storedZip({{"a.fit", "new"}, {(device.path() + QStringLiteral("/abs.fit")).toUtf8(), "bad"}});
        }
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    startInstall(m_ctrl, service, archive, folder);
    const auto result = nextResult(spy);
    QFile a(folder + QStringLiteral("/a.fit"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    if (kind == 0) {
        QCOMPARE(result.first, row(service).base + 6);
        QCOMPARE(result.second, QStringLiteral("s"));
        QCOMPARE(a.readAll(), QByteArray("new"));
        QFile b(folder + QStringLiteral("/sub/b.fit"));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("bee"));
        QVERIFY(QFile::exists(archive)); // kept after the extraction
        return;
    }
    QCOMPARE(result.first, row(service).base + 5);
    QCOMPARE(result.second, QString());
    QCOMPARE(a.readAll(), QByteArray("old"));
    // Looked for at both levels, in case only one of the two steps upwards took effect.
    QVERIFY(!QFile::exists(device.filePath(QStringLiteral("escaped.fit"))));
    QVERIFY(!QFile::exists(device.filePath(QStringLiteral("Kelpa/escaped.fit"))));
    QVERIFY(!QFile::exists(device.filePath(QStringLiteral("abs.fit"))));
}

void TestRoutePackages::craftedPackagesRefused_data()
{
    QTest::addColumn<FakeRouteModel::Service>("service");
    QTest::addColumn<QString>("kind");
    const QList<FakeRouteModel::Service> services{FakeRouteModel::Segment, FakeRouteModel::Komoot,
                                                  FakeRouteModel::Routeyou, FakeRouteModel::StravaRoute};
    const QStringList kinds = CraftedPackages::kinds();
    // The kinds are dealt out to the services in turn: index 5 goes to 5 % 4 = 1, which is Komoot.
    // Each kind therefore runs against one service, not all four.
    for (int i = 0; i < kinds.size(); ++i)
        QTest::newRow(qPrintable(kinds.at(i))) << services.at(i % services.size()) << kinds.at(i);
}

// A package without files, one the archive tool cannot read whole, or one
// with a member that leaves the folder or is a link is refused by the
// extraction itself: failed, the folder and what lies outside it untouched.
void TestRoutePackages::craftedPackagesRefused()
{
    QFETCH(FakeRouteModel::Service, service);
    QFETCH(QString, kind);
    QTemporaryDir device;
    QTemporaryDir outside;
    const QString folder = device.filePath(QStringLiteral("Kelpa/routes"));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    QFile older(folder + QStringLiteral("/a.fit"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("old");
    older.close();
    // The canonical path has symbolic links resolved, which matters where the temporary folder is
    // itself reached through one.
    const QByteArray crafted = CraftedPackages::make(kind, QString(), QDir(outside.path()).canonicalPath());
    // Without this, an empty package would be refused too, and the row would pass without testing
    // its kind.
    QVERIFY(!crafted.isEmpty());
    const QString archive = packageFile(row(service).package);
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(crafted);
    file.close();
    // Taken once the old file and the subfolder are in place, so that the comparison afterwards
    // covers them as well as anything newly added.
    const auto before = CraftedPackages::picture(device.path());

    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    startInstall(m_ctrl, service, archive, folder);
    QCOMPARE(nextResult(spy).first, row(service).base + 5);
    QCOMPARE(CraftedPackages::picture(device.path()), before);
    QVERIFY(CraftedPackages::picture(outside.path()).isEmpty());
}

// Without the archive tool nothing starts, and the controller keeps E01.
void TestRoutePackages::missingTool()
{
    const QByteArray path = qgetenv("PATH");
    // PATH is put back right after the call and before the event loop runs, so the test relies on
    // the tool being looked up during the call itself.
    qputenv("PATH", QByteArray("/nonexistent"));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    m_ctrl->installSegment(packageFile(WorkFiles::kSegmentPackage), m_env->root() + QStringLiteral("/seg"));
    qputenv("PATH", path);
    const auto result = nextResult(spy);
    // The ordinary install failure of segments, 100 plus 5. The cause can only be read from the
    // code and text that the controller keeps.
    QCOMPARE(result.first, 105);
    QCOMPARE(m_ctrl->takeLastErrorCode(), QStringLiteral("E01"));
    QCOMPARE(m_ctrl->takeLastErrorText(), QStringLiteral("7z.exe/7za not exist"));
    // The test never creates this folder, so finding it would mean that the install had begun.
    QVERIFY(!QFileInfo::exists(m_env->root() + QStringLiteral("/seg")));
}

void TestRoutePackages::memberNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "a.fit" << true;
    QTest::newRow("subfolder") << "sub/b.fit" << true;
    // Two dots count as a step upwards only when they are a whole path part, so names that merely
    // contain them are accepted.
    QTest::newRow("dots inside a name") << "a..b/c...fit" << true;
    QTest::newRow("parent") << "../a.fit" << false;
    QTest::newRow("parent inside") << "sub/../../a.fit" << false;
    // Backslashes have to count as separators too, or this would look like one long file name.
    QTest::newRow("backslash parent") << "sub\\..\\..\\a.fit" << false;
    QTest::newRow("absolute") << "/etc/a.fit" << false;
    // There is no slash in it, but on Windows such a name refers to a place on drive C and not to
    // the target folder.
    QTest::newRow("drive") << "C:a.fit" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRoutePackages::memberNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(PackageCheck::isSafeMemberName(name), safe);
    // Shaped like the tool's detailed listing: the archive's own block, a dashed line, then one
    // block per member. The tested name comes second, after a good one, so stopping at the first
    // member would not be enough.
    const QString listing = QStringLiteral("--\nPath = p.zip\nType = zip\n\n----------\nPath = ok.fit\n"
                                           "Attributes = A\n\nPath = ") +
                            name + QStringLiteral("\nAttributes = A\n");
    QCOMPARE(PackageCheck::readListing(listing, nullptr, nullptr), safe);
    // The leading "l" of the mode marks a symbolic link, and that alone has to refuse a member
    // whose name is fine.
    const QString link = QStringLiteral("--\n----------\nPath = l\nAttributes =  lrwxrwxrwx\n");
    QVERIFY(!PackageCheck::readListing(link, nullptr, nullptr));
}

// Tar members that are links of any kind are refused, whatever the archive
// tool makes of them.
void TestRoutePackages::tarLinks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain files") << "none" << true;
    QTest::newRow("symbolic link outside") << "symlink-abs" << false;
    QTest::newRow("symbolic link upwards") << "symlink-up" << false;
    QTest::newRow("symbolic link inside") << "symlink-in" << false;
    QTest::newRow("hard link") << "hardlink" << false;
}

void TestRoutePackages::tarLinks()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QTemporaryDir source;
    QFile file(source.filePath(QStringLiteral("a.fit")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("fit");
    file.close();
    QStringList members{QStringLiteral("a.fit")};
    // tar stores the link itself and not what it points to, so the targets are not read and need
    // not exist.
    if (kind == QLatin1String("symlink-abs"))
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), source.filePath(QStringLiteral("l.fit"))));
    else if (kind == QLatin1String("symlink-up"))
        QVERIFY(QFile::link(QStringLiteral("../../x.fit"), source.filePath(QStringLiteral("l.fit"))));
    else if (kind == QLatin1String("symlink-in"))
        QVERIFY(QFile::link(QStringLiteral("a.fit"), source.filePath(QStringLiteral("l.fit"))));
    if (kind.startsWith(QLatin1String("symlink")))
        members << QStringLiteral("l.fit");
    // The list names "a.fit" first, so tar stores its content there and records "h.fit" as a hard
    // link to it. Such an entry looks like a plain file by its mode, which is why it needs a test
    // of its own.
    if (kind == QLatin1String("hardlink")) {
        QProcess ln;
        ln.setWorkingDirectory(source.path());
        ln.start(QStringLiteral("ln"), {QStringLiteral("a.fit"), QStringLiteral("h.fit")});
        QVERIFY(ln.waitForFinished(10000) && ln.exitCode() == 0);
        members << QStringLiteral("h.fit");
    }
    const QString archive = m_env->root() + QStringLiteral("/links.tar");
    QFile::remove(archive);
    QProcess tar;
    tar.setWorkingDirectory(source.path());
    tar.start(QStringLiteral("tar"), QStringList{QStringLiteral("cf"), archive} + members);
    QVERIFY(tar.waitForFinished(30000) && tar.exitCode() == 0);
    const PackageCheck::Result checked = PackageCheck::check(archive);
    QCOMPARE(checked.ok, accepted);
    // Symbolic and hard links share one reason, also for the link that stays inside the folder.
    if (!accepted)
        QCOMPARE(checked.reason, QStringLiteral("member is a link"));

    // The listing fields alone, as another tool version may give them.
    const QString entry = QStringLiteral("--\n----------\nPath = a.fit\nMode = -rw-r--r--\n"
                                         "Symbolic Link = \nHard Link = \n\nPath = l.fit\n");
    // Each line is appended to the block of the second member, "l.fit". The first member has both
    // link fields present but empty, and that must not count as a link.
    QVERIFY(PackageCheck::readListing(entry + QStringLiteral("Mode = -rw-r--r--\n"), nullptr, nullptr));
    QVERIFY(!PackageCheck::readListing(entry + QStringLiteral("Mode = lrwxrwxrwx\n"), nullptr, nullptr));
    // The mode is left out here and in the next check, so a filled link field has to be enough by
    // itself.
    QVERIFY(!PackageCheck::readListing(entry + QStringLiteral("Symbolic Link = /etc/passwd\n"), nullptr,
                                       nullptr));
    QVERIFY(!PackageCheck::readListing(entry + QStringLiteral("Hard Link = a.fit\n"), nullptr, nullptr));
}

// Provides an application object without a graphical interface; the waits of the signal spies need
// its event loop.
QTEST_GUILESS_MAIN(TestRoutePackages)
#include "tst_routepackages.moc"
