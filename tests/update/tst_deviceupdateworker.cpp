/*
 * Drives the controller's device software check and install runs end to end and judges them by the
 * statuses they emit and the files they leave. A local fake service answers the check and serves
 * the packages, while a volume table and plain folders stand in for the plugged-in device. The
 * check turns the service's reply into update-script lines; the install tests write such lines
 * themselves, start a run and wait for a status that ends it. The controller is shared by the
 * whole test class, so the set-up before each test has to put back its device record, the temp
 * folder and the overrides.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "craftedpackages.h"
#include "fakeupdateservice.h"
#include "heldarchivetool.h"
#include "mkbvolumes.h"
#include "platform/diskspace.h"
#include "platform/shell.h"
#include "platform/volumes.h"
#include "testca.h"
#include "testenv.h"
#include "update/deviceupdateworker.h"
#include "updatetest.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace UpdateTest;
using Package = FakeUpdateService::DevicePackage;

// Device software: the check against the fake device update service, and
// install runs that download real archives and unpack them onto device folders.
class TestDeviceUpdateWorker : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // The update service is built on a reference to this one, so this member is declared first:
    // members are destroyed in reverse order, and the user goes before what it uses.
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<FakeUpdateService> m_update;
    std::unique_ptr<MkBVolumes> m_volumes;
    // Needs m_env. The path is given to the program once through the environment, so the tests
    // change the device list by rewriting this one file.
    QString volumeTable() const { return m_env->root() + QStringLiteral("/volumes.tab"); }
    // The device leaves: its volumes drop out of the table and their mount
    // folders go.
    void pullDevice()
    {
        // A failed check in this helper only leaves the helper; the calling test goes on and fails
        // at its own checks.
        m_volumes->unplug(volumeTable());
        QVERIFY(QDir(m_volumes->systemRoot()).removeRecursively());
        QVERIFY(QDir(m_volumes->dataRoot()).removeRecursively());
    }
    // The process-wide instance, not owned here. What one test leaves in it is still there for the
    // next.
    VurAgentCtrlMgr *m_ctrl = nullptr;
    // Free space that the override reports, in KB. The default 2^30 KB becomes 2^40 bytes, or 1
    // TiB, so space stops a run only in tests that lower it.
    quint64 m_deviceFreeKB = 1u << 30;

    static QString script() { return WorkFiles::tempFile(WorkFiles::kUpdateScript); }
    // An update-script line for a package served by the fake; an agent
    // package states its digest unless told otherwise.
    QString line(const QString &kind, const QString &version, const QByteArray &content, const QString &name,
                 bool bDigest = true)
    {
        // Image and application lines carry no digest this way, whatever bDigest says; tests that
        // need one call lineAt() directly.
        return lineAt(*m_service, kind, version, content, name,
                      bDigest && kind == QLatin1String("AGENT") ? md5Of(content) : QString());
    }
    // Does two jobs: it registers the content with the service and returns the line that describes
    // it. Split at the semicolons, field 3 is the size and field 4 the address, which the download
    // tests overwrite by index.
    QString lineAt(FakeService &service, const QString &kind, const QString &version,
                   const QByteArray &content, const QString &name, const QString &digest)
    {
        service.addFile("/pkg/" + name, content);
        QString text = QStringLiteral("%1;2015-03-04;%2;%3;%4;http://notes")
                           .arg(kind, version)
                           .arg(content.size())
                           .arg(service.url("/pkg/" + name));
        // Without a digest the line ends after the notes address, with no empty seventh field.
        if (!digest.isEmpty())
            text += QLatin1Char(';') + digest;
        return text;
    }
    static QString md5Of(const QByteArray &content)
    {
        return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    }

private slots:
    // Order matters: the table path needs m_env, and the table variable is set before the
    // controller is first fetched, so that nothing it reads at creation comes from the real
    // machine's volumes.
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        qputenv(Volumes::kTableEnv, volumeTable().toLocal8Bit());
        m_ctrl = VurAgentCtrlMgr::getInstance();
        VurAgentCtrlMgr::setResultHoldMs(0);
        m_service = std::make_unique<FakeService>();
        m_update = std::make_unique<FakeUpdateService>(*m_service);
        // Answers only for paths on the current test's device, and reads m_deviceFreeKB when
        // asked, so a test may lower it at any point before its run. m_volumes is null until the
        // first init(), hence the check. The lambda holds this, so cleanupTestCase() has to take
        // it out again.
        DiskSpace::setQueryOverride([this](const QString &path, quint64 *freeBytes, quint64 *totalBytes) {
            if (!m_volumes || !path.startsWith(m_volumes->systemRoot()))
                return false;
            *freeBytes = m_deviceFreeKB << 10;
            *totalBytes = *freeBytes * 2;
            return true;
        });
    }

    // Qt runs this before each test function and again before each data row. The settings are
    // pointed at the fake each time because builtInAddressIsProd() blanks one of them and does not
    // restore it.
    void init()
    {
        m_update->pointSettings();
        m_volumes = std::make_unique<MkBVolumes>();
        m_volumes->build();
        // The table is emptied before the new device is plugged in, so the volumes of the previous
        // test are no longer listed beside it.
        MkBVolumes::setTable(volumeTable(), {});
        m_volumes->plug(volumeTable());
        // The device monitor follows the volume list: its notices of the
        // device before and of this one come first, not during the test.
        QVERIFY(QTest::qWaitFor(
            [this] {
                // Being connected is not enough: that can still be true of the previous test's
                // device. The first drive root tells the two apart.
                return m_ctrl->isDeviceConnected() &&
                       m_ctrl->m_ZartoMkBRecord.driveRoots.value(0) == m_volumes->systemRoot();
            },
            5000));
        // Set after the wait, as a notice handled later could replace these values. Version 104 is
        // below the application versions used in the tests, such as 105 and 106, so those count as
        // newer unless a test says otherwise.
        m_ctrl->m_ZartoMkBRecord.driveRoots = {m_volumes->systemRoot(), m_volumes->dataRoot()};
        m_ctrl->m_ZartoMkBRecord.info.sSwVer = "104";
        m_deviceFreeKB = 1u << 30;
        // Scripts, packages, listings and installers of the last test go, so what a test finds in
        // temp is its own or its run's.
        QDir(Folders::tempFolder()).removeRecursively();
        QDir().mkpath(Folders::tempFolder());
        m_update->clearPosts();
        // Starters set by the tests capture a local list by reference. Left in place, one would
        // write to a list that no longer exists.
        Shell::setProgramStarter({});
    }

    // A check with two offers: covers the request sent, the order of the lines written and the two
    // script files. The update script is replaced, while the map list keeps its old line and gets
    // the new ones appended.
    void checkRequestAndScript()
    {
        writeFile(WorkFiles::tempFile(WorkFiles::kMapListScript), "BugFixMapUpdate;old\r\n");
        // The second list gives digests by position: none for the image, one for the agent.
        m_update->setDeviceReply(
            FakeUpdateService::deviceOffer({{"IMAGE", "d1", "200", "10", "http://h/Rom.zip", "n1"},
                                            {"AGENT", "d2", "3", "20", "http://h/A.zip", "n2"}},
                                           {QString(), "0123456789abcdef0123456789ABCDEF"}));
        // The spy has to exist before the call, or a status emitted early would be missed. The
        // later tests keep the same order.
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->checkDeviceUpdate("{\"sku\":\"1\",\"uuid\":\"U%2\",\"model\":\"Zarto <50> & \\\"co\\\"\","
                                  "\"acc\":\"a&b@x\",\"image\":105,\"application\":\"1.2\"}",
                                  false);
        QCOMPARE(waitFinal(spy, {121, 123, 124}), 121);
        QCOMPARE(textOf(spy, 121), QString());
        // The worker is already gone when the final status has been seen, so the controller can
        // take another request.
        QVERIFY(!m_ctrl->deviceUpdateWorker());

        const auto posts = m_update->posts();
        QCOMPARE(posts.size(), 1);
        // Markup characters in values are escaped. The "%2" in the uuid has to come through
        // unchanged; building the document with chained QString::arg() calls could take it for a
        // placeholder. No agent version was given, so it is sent as an empty attribute rather than
        // left out.
        QCOMPARE(posts[0].body,
                 QByteArray("<device><skuid>1</skuid><checkType>Beta</checkType><os>WIN32</os>"
                            "<uuid>U%2</uuid><model>Zarto &lt;50&gt; &amp; &quot;co&quot;</model>"
                            "<acc>a&amp;b@x</acc><type name=\"IMAGE\" version=\"105\"/>"
                            "<type name=\"APPLICATION\" version=\"1.2\"/>"
                            "<type name=\"AGENT\" version=\"\"/></device>"));
        // A stated digest follows as a seventh field.
        const QByteArray lines = "AGENT;d2;3;20;http://h/A.zip;n2;0123456789abcdef0123456789ABCDEF\r\n"
                                 "IMAGE;d1;200;10;http://h/Rom.zip;n1\r\n";
        // The agent line comes first although the reply offered it second.
        QCOMPARE(readFile(script()), lines);
        QCOMPARE(readFile(WorkFiles::tempFile(WorkFiles::kMapListScript)), "BugFixMapUpdate;old\r\n" + lines);
    }

    // The first number is the HTTP status of the service, the second the final status of the
    // check. An error element with an empty code counts as nothing on offer (121), a real code or
    // XML that breaks off gives 123, and an HTTP failure gives 124.
    void checkOutcomes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing on offer") << QByteArray("<r/>") << 200 << 121;
        QTest::newRow("empty code") << FakeUpdateService::deviceError("", "x") << 200 << 121;
        QTest::newRow("server error code")
            << FakeUpdateService::deviceError("E12", "unknown device") << 200 << 123;
        QTest::newRow("broken reply") << QByteArray("<r><update>") << 200 << 123;
        QTest::newRow("service unreachable") << QByteArray() << 500 << 124;
    }
    void checkOutcomes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, httpStatus);
        QFETCH(int, status);
        // Built-in address without "DevUpdate": the check asks for "Prod".
        if (httpStatus != 200)
            m_service->setFault(FakeUpdateService::kDevUpdatePath, FakeFault::httpStatus(httpStatus));
        m_update->setDeviceReply(reply);
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->checkDeviceUpdate("{}", false);
        QCOMPARE(waitFinal(spy, {121, 123, 124}), status);
        m_service->clearFaults();
        // Of the two rows that end in 123, only the one with an error code has a text to compare;
        // the broken reply is told apart by its "<update>".
        if (status == 123 && !reply.contains("<update>"))
            QCOMPARE(m_ctrl->takeLastErrorText(), QString("unknown device"));
        // With nothing on offer no line is left for an install run to act on.
        if (status == 121)
            QCOMPARE(readFile(script()), QByteArray());
        // The last error lives in the shared controller, so it is cleared for later tests that
        // compare it.
        m_ctrl->setLastError(QString(), QString());
    }

    // A blank setting falls back to the built-in address, and with it the check type becomes Prod,
    // where the fake's address gave Beta. Only the address and the document are examined; no check
    // is started.
    void builtInAddressIsProd()
    {
        IniSettings().setValue("URL", "DevUpdate", QString());
        DeviceUpdateWorker worker(false);
        QCOMPARE(DeviceUpdateWorker::serviceUrl(), DeviceUpdateWorker::builtInServiceUrl());
        QVERIFY(DeviceUpdateWorker::builtInServiceUrl().endsWith("/Kelpa/IaaCheckUpdateServlet"));
        QVERIFY(DeviceUpdateWorker::buildCheckDocument("{}", false).contains("<checkType>Prod</checkType>"));
    }

    // The package is version 105 throughout. A device at 104 keeps the line in the script, one at
    // 105 has it dropped, and 0.0.0, which stands for a device without version.app, counts as
    // older.
    void applicationRecordedOnlyWhenNewer_data()
    {
        QTest::addColumn<QString>("deviceVersion");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("older device") << "104" << true;
        QTest::newRow("same version") << "105" << false;
        QTest::newRow("no version.app") << "0.0.0" << true;
    }
    // An application on its own is fetched but not put on the device, so the run ends in 122, not
    // 144. Whether its line stays in the script depends on the device version set here, which has
    // to be in place before the run starts.
    void applicationRecordedOnlyWhenNewer()
    {
        QFETCH(QString, deviceVersion);
        QFETCH(bool, recorded);
        m_ctrl->m_ZartoMkBRecord.info.sSwVer = deviceVersion;
        const QString app =
            line("APPLICATION", "105", makeZip({{"Kelpa/Program/app.bin", "APP"}}), "App105.zip");
        writeFile(script(), app.toUtf8() + "\r\n");
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 122);
        QCOMPARE(textOf(spy, 122), QString());
        // The first status reports download progress, with the file name and byte counts as JSON.
        QCOMPARE(statuses(spy).first(), 127);
        QVERIFY(textOf(spy, 127).startsWith("{\"file\":\"App105.zip\",\"read\":\"1\",\"total\":\""));
        // Downloaded, not unpacked.
        QVERIFY(QFile::exists(WorkFiles::tempFile("App105.zip")));
        QVERIFY(!QFile::exists(m_volumes->systemRoot() + "Kelpa/Program/app.bin"));
        QCOMPARE(readFile(script()), recorded ? app.toUtf8() + "\r\n" : QByteArray());
    }

    // With an image in the script the application is unpacked too, unlike in
    // applicationRecordedOnlyWhenNewer(), and the run ends in 144. Both lines are still in the
    // script afterwards.
    void imageThenApplicationUnpacked()
    {
        const QString image =
            line("IMAGE", "300", makeZip({{"Kelpa/rom.img", QByteArray(200 * 1024, 'r')}}), "Rom.zip");
        const QString app =
            line("APPLICATION", "106", makeZip({{"Kelpa/Program/app.bin", "APP"}}), "App.zip");
        writeFile(script(), (image + "\r\n" + app + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 144);
        QCOMPARE(readFile(m_volumes->systemRoot() + "Kelpa/rom.img").size(), 200 * 1024);
        QCOMPARE(readFile(m_volumes->systemRoot() + "Kelpa/Program/app.bin"), QByteArray("APP"));
        QCOMPARE(readFile(script()), (image + "\r\n" + app + "\r\n").toUtf8());
        QVERIFY(statuses(spy).contains(128));
        // The unpack notice names the package and the kind of its line.
        QCOMPARE(textOf(spy, 128), QString("{\"file\":\"Rom.zip\",\"unzip\":\"0\",\"item\":\"IMAGE\"}"));
    }

    // The image unpacks to 200 * 1024 bytes, or 200 KB. With 100 KB free it is too big; with
    // exactly 200 it is refused as well, since the free space has to be greater; 0 is treated as
    // unknown and also refused.
    void imageThatDoesNotFit_data()
    {
        QTest::addColumn<int>("freeKB");
        QTest::newRow("too small") << 100;
        QTest::newRow("free space unknown") << 0;
        QTest::newRow("equal space is refused") << 200;
    }
    void imageThatDoesNotFit()
    {
        QFETCH(int, freeKB);
        m_deviceFreeKB = quint64(freeKB);
        const QString image =
            line("IMAGE", "300", makeZip({{"Kelpa/rom.img", QByteArray(200 * 1024, 'r')}}), "Rom.zip");
        writeFile(script(), (image + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 159);
        // The text of status 159 is the space the image needs, in KB, not what is free.
        QCOMPARE(textOf(spy, 159), QString("200"));
        QVERIFY(!QFile::exists(m_volumes->systemRoot() + "Kelpa/rom.img"));
        QCOMPARE(readFile(script()), (image + "\r\n").toUtf8());
    }

    // An agent package ends the run's work: once its installer has started, the application line
    // after it is not acted on.
    void agentInstallerStartedFromVerifiedPackage()
    {
        QStringList started;
        // Returning true reports a successful start without running a process.
        Shell::setProgramStarter([&started](const QString &program, const QStringList &arguments) {
            started << program << arguments;
            return true;
        });
        const QString agent =
            line("AGENT", "3.1", makeZip({{"AgentSetup.exe", "MZ installer"}}), "AgentSetup.zip");
        const QString app = line("APPLICATION", "106", "x", "App.zip");
        writeFile(script(), (agent + "\r\n" + app + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        // Program and arguments go into the same list, so a size of 1 means one start with no
        // arguments.
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 15000);
        QCOMPARE(started.first(), QFileInfo(WorkFiles::tempFile("AgentSetup.exe")).absoluteFilePath());
        QCOMPARE(readFile(started.first()), QByteArray("MZ installer"));
        // Leaves time for a stray status or a second package to show up before the exact sequence
        // is compared.
        QTest::qWait(200);
        // One download notice, two unpack notices, then 129 for the started installer. A download
        // of the second package would add another 127.
        QCOMPARE(statuses(spy), (QList<int>{127, 128, 128, 129}));
        // The other lines wait for a later run.
        QCOMPARE(readFile(script()), (agent + "\r\n" + app + "\r\n").toUtf8());
    }

    // The installer runs only from a package checked against the digest the
    // reply states or, without one, fetched whole over https.
    void agentInstallerTrust_data()
    {
        QTest::addColumn<bool>("https");
        QTest::addColumn<QString>("digest"); // "good", "bad" or "" (none)
        QTest::addColumn<bool>("redirectToHttp");
        QTest::addColumn<bool>("staleFile");
        QTest::addColumn<int>("final"); // 0: the installer started
        QTest::addColumn<QString>("error");
        QTest::newRow("http, digest") << false << "good" << false << false << 0 << "";
        // A package that fails its digest ends in E03, while plain http without a digest ends in
        // E05. The redirect row fails already as a download, so it gives 124 and no error code.
        QTest::newRow("http, wrong digest") << false << "bad" << false << false << 126 << "E03";
        QTest::newRow("http, no digest") << false << "" << false << false << 126 << "E05";
        QTest::newRow("https, no digest") << true << "" << false << false << 0 << "";
        QTest::newRow("https, no digest, file left") << true << "" << false << true << 0 << "";
        QTest::newRow("https to http, no digest") << true << "" << true << false << 124 << "";
    }
    void agentInstallerTrust()
    {
        QFETCH(bool, https);
        QFETCH(QString, digest);
        QFETCH(bool, redirectToHttp);
        QFETCH(bool, staleFile);
        QFETCH(int, final);
        QFETCH(QString, error);
        TestCa ca;
        QVERIFY2(ca.isValid(), qPrintable(ca.error()));
        ca.trustProcessWide();
        FakeServiceOptions options;
        options.certificatePem = ca.serverCertificatePem();
        options.privateKeyPem = ca.serverKeyPem();
        FakeService tls(options);
        // The TLS service is built for all rows but serves the package only in the https ones.
        FakeService &service = https ? tls : *m_service;
        const QByteArray content = makeZip({{"AgentSetup.exe", "MZ installer"}});
        // The bad digest is a well-formed MD5 of other content, so it is the comparison that fails
        // and not the format.
        const QString stated = digest == "good"  ? md5Of(content)
                               : digest == "bad" ? md5Of("something else")
                                                 : QString();
        const QString agent = lineAt(service, "AGENT", "3.1", content, "AgentSetup.zip", stated);
        // The same package really is served at the http address. The run therefore fails because
        // of the step down from https, not because the file is missing.
        if (redirectToHttp) {
            m_service->addFile("/pkg/AgentSetup.zip", content);
            tls.setFault("/pkg/AgentSetup.zip",
                         FakeFault::redirect(m_service->url("/pkg/AgentSetup.zip").toUtf8()));
        }
        // The leftover has exactly the size the line states, so a size check alone would take it
        // for a finished download. The installer's content, compared below, shows that the package
        // was fetched again.
        if (staleFile)
            writeFile(WorkFiles::tempFile("AgentSetup.zip"), QByteArray(content.size(), 'x'));
        writeFile(script(), (agent + "\r\n").toUtf8());
        QStringList started;
        Shell::setProgramStarter([&started](const QString &program, const QStringList &) {
            started << program;
            return true;
        });
        // Taking the code clears what an earlier test left; the redirect row expects an empty one.
        m_ctrl->takeLastErrorCode();
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        // The rows that start the installer are waited for through the starter, not through a
        // final status.
        if (final == 0) {
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 15000);
            QCOMPARE(readFile(started.first()), QByteArray("MZ installer"));
            return;
        }
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), final);
        // A start that came late would still be caught by the next check.
        QTest::qWait(200);
        QVERIFY(started.isEmpty());
        QVERIFY(!statuses(spy).contains(128));
        QCOMPARE(m_ctrl->takeLastErrorCode(), error);
        // Neither the refused package nor anything from it stays in temp, so a later run has to
        // download it again.
        QVERIFY(!QFile::exists(WorkFiles::tempFile("AgentSetup.exe")));
        QVERIFY(!QFile::exists(WorkFiles::tempFile("AgentSetup.zip")));
        // The line waits for a later run.
        QCOMPARE(readFile(script()), (agent + "\r\n").toUtf8());
    }

    // No drive is given: an agent package is unpacked in temp and needs none.
    void agentPackageWithoutInstallerStartsNothing()
    {
        QStringList started;
        Shell::setProgramStarter([&started](const QString &program, const QStringList &) {
            started << program;
            return true;
        });
        // A stale installer from an earlier run must not be started.
        writeFile(WorkFiles::tempFile("AgentSetup.exe"), "stale");
        const QString agent = line("AGENT", "3.1", makeZip({{"readme.txt", "none"}}), "AgentSetup.zip");
        writeFile(script(), (agent + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive,", false);
        // Where an installer does start, it follows the second 128. Waiting for that one and then
        // a little longer goes past the point where a start would have come.
        QTRY_COMPARE_WITH_TIMEOUT(statuses(spy).count(128), 2, 15000);
        QTest::qWait(300);
        QVERIFY(started.isEmpty());
    }

    // An installer that cannot be started (here: no execute bit, as an
    // unpacked file has on Linux) ends the run with a failure.
    void agentInstallerThatDoesNotStart()
    {
        // No starter is set in this test and init() cleared the last one, so the program makes a
        // real attempt to start the file.
        const QString agent =
            line("AGENT", "3.1", makeZip({{"AgentSetup.exe", "MZ installer"}}), "AgentSetup.zip");
        writeFile(script(), (agent + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 126);
        // The same sequence as for a successful start, except that 126 stands in place of 129.
        QCOMPARE(statuses(spy), (QList<int>{127, 128, 128, 126}));
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E04"));
        QCOMPARE(readFile(script()), (agent + "\r\n").toUtf8());
    }

    // Without a device drive nothing is unpacked, least of all into the
    // folder the program runs in.
    void imageWithoutDrive()
    {
        const QString image =
            line("IMAGE", "300", makeZip({{"Kelpa/rom.img", QByteArray(1024, 'r')}}), "Rom.zip");
        writeFile(script(), (image + "\r\n").toUtf8());
        // With an empty drive a relative target path would land in the current folder. That is why
        // the test moves into an empty one, where a stray file shows at once.
        QTemporaryDir cwd;
        const QString before = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive,", false);
        const int status = waitFinal(spy, {122, 124, 126, 144, 159});
        // Restored before the checks, because a failing one returns from the test and would leave
        // the process in a folder about to be deleted.
        QDir::setCurrent(before);
        QCOMPARE(status, 126);
        QVERIFY(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!QFile::exists(m_volumes->systemRoot() + "Kelpa/rom.img"));
    }

    // A device that left before its image is unpacked: the old mount folder
    // is not made again on the computer, and the run fails.
    void imageOntoPulledDevice()
    {
        const QString image =
            line("IMAGE", "300", makeZip({{"Kelpa/rom.img", QByteArray(1024, 'r')}}), "Rom.zip");
        writeFile(script(), (image + "\r\n").toUtf8());
        // Pulled before the run starts, while the request still names the old root.
        pullDevice();
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 126);
        QVERIFY(!QFileInfo::exists(m_volumes->systemRoot()));
        QCOMPARE(readFile(script()), (image + "\r\n").toUtf8());
    }

    // The device leaves while its firmware is unpacked: that 7-Zip stops at
    // once, nothing is written where the volume was, and no success follows.
    void deviceLeavesDuringFirmwareUnpack_data()
    {
        QTest::addColumn<bool>("notice");
        QTest::newRow("removal notice") << true;
        QTest::newRow("volume gone, no notice yet") << false;
    }
    // Both rows end in E07 but get there differently. With the notice the held process is killed;
    // without it the process goes on after its release, and the run has to find out by itself that
    // the volume has gone.
    void deviceLeavesDuringFirmwareUnpack()
    {
        QFETCH(bool, notice);
        HeldArchiveTool tool(*m_env);
        const QString image =
            line("IMAGE", "300", makeZip({{"Kelpa/rom.img", QByteArray(1024, 'r')}}), "Rom.zip");
        writeFile(script(), (image + "\r\n").toUtf8());
        // The unpack onto the device (not the test or listing of the
        // package), which runs inside the volume.
        tool.hold("x -y -spd");
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        // Makes sure the unpack has begun, so the device leaves in the middle of it and not
        // before.
        QVERIFY(tool.waitHeld());
        const qint64 pid = tool.pid();
        if (notice) {
            pullDevice();
            emit m_ctrl->devRefresh(false);
            // Checked before the release, so the process can only have ended because it was
            // stopped.
            QTRY_VERIFY_WITH_TIMEOUT(!HeldArchiveTool::alive(pid), 1000);
        } else {
            // The volume's folder has gone; the volume list (and so the
            // notice) has not caught up yet.
            QVERIFY(QDir(m_volumes->systemRoot()).removeRecursively());
        }
        tool.release();
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 126);
        // Time for a late success status to arrive, which the next line rules out.
        QTest::qWait(300);
        QVERIFY(!statuses(spy).contains(144));
        QCOMPARE(tool.wentOn(), !notice);
        // Nothing was written where the volume was: 7-Zip made no folder there.
        QVERIFY(!QFileInfo::exists(m_volumes->systemRoot()));
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E07"));
        QCOMPARE(readFile(script()), (image + "\r\n").toUtf8());
    }

    // A firmware package that 7-Zip could not unpack whole, or only outside
    // the device or through a link, is refused before the device's image is
    // overwritten, with or without a digest.
    void craftedImagesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("digest");
        // Each kind is tried twice, since a matching digest says only that the download is whole,
        // not that its entries may be unpacked.
        for (const QString &kind : CraftedPackages::kinds()) {
            QTest::addRow("%s, digest", qPrintable(kind)) << kind << true;
            QTest::addRow("%s, no digest", qPrintable(kind)) << kind << false;
        }
    }
    void craftedImagesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, digest);
        QTemporaryDir outside;
        writeFile(outside.filePath("keep.txt"), "MINE");
        const QByteArray crafted =
            CraftedPackages::make(kind, "Kelpa/", QDir(outside.path()).canonicalPath());
        QVERIFY(!crafted.isEmpty());
        // The digest, when stated, is that of the crafted package itself. It matches, so the
        // refusal has to come from what the package contains.
        const QString image =
            lineAt(*m_service, "IMAGE", "300", crafted, "Rom.zip", digest ? md5Of(crafted) : QString());
        writeFile(script(), (image + "\r\n").toUtf8());
        writeFile(m_volumes->systemRoot() + "Kelpa/rom.img", "OLD ROM");
        // The root can end in a slash, and QFileInfo would then give the folder itself: "/a/b/"
        // has the path "/a/b". Cleaned first, it gives the parent, "/a".
        const QString above = QFileInfo(QDir::cleanPath(m_volumes->systemRoot())).path();
        // Taken after the old image is written and before the run, so the comparison below covers
        // that image too.
        const auto device = CraftedPackages::picture(m_volumes->systemRoot());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 126);
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E03"));
        // Refused before any unpack notice, so the device was not yet being written.
        QVERIFY(!statuses(spy).contains(128));
        QCOMPARE(CraftedPackages::picture(m_volumes->systemRoot()), device);
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"keep.txt"});
        QVERIFY(!QFileInfo::exists(above + "/pwn.txt"));
        QCOMPARE(readFile(script()), (image + "\r\n").toUtf8());
    }

    // 7-Zip that ends well counts only when the files it was to write are
    // there, as files: a tool that wrote nothing, or left a link in a
    // file's place, installs nothing.
    void unpackedFilesMustBeThere_data()
    {
        QTest::addColumn<QByteArray>("extract"); // what the tool does for "x", in the volume
        QTest::newRow("nothing written") << QByteArray(":");
        // In the stub "$0" is the stub itself, so the link points at a file that exists. A check
        // that follows links would accept it.
        QTest::newRow("a link in the file's place")
            << QByteArray("mkdir -p Kelpa && ln -s \"$0\" Kelpa/rom.img");
    }
    void unpackedFilesMustBeThere()
    {
        QFETCH(QByteArray, extract);
        // Looked up before the stub of the same name is written, so that the lookup cannot find
        // the stub.
        const QString real = QStandardPaths::findExecutable(QStringLiteral("7z"));
        // Only "x" is faked, and it reports success. Other commands, such as testing or listing
        // the package, go to the real 7-Zip, so the run gets as far as the unpack.
        const QString tool = m_env->writeProgramFile(
            QStringLiteral("7z"), "#!/bin/sh\nif [ \"$1\" = x ]; then " + extract + "; exit 0; fi\nexec '" +
                                      real.toUtf8() + "' \"$@\"\n");
        // Without the execute bit the stub could not be started at all.
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString image =
            line("IMAGE", "300", makeZip({{"Kelpa/rom.img", QByteArray(1024, 'r')}}), "Rom.zip");
        writeFile(script(), (image + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        const int status = waitFinal(spy, {122, 124, 126, 144, 159});
        // Removed before the checks: a failing one returns, and the stub would then serve the
        // tests that follow.
        QFile::remove(tool);
        QCOMPARE(status, 126);
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E06"));
        QCOMPARE(readFile(script()), (image + "\r\n").toUtf8());
    }

    // A listing older than its package is of an earlier download: the space
    // the image needs is read from a listing of this package.
    void staleListingOfTheImageReplaced()
    {
        // 100 KB lies between the two claims: the old listing says 1024 bytes, which would fit,
        // and the package really needs 200 KB. Only a new listing leads to 159.
        m_deviceFreeKB = 100;
        const QByteArray rom = makeZip({{"Kelpa/rom.img", QByteArray(200 * 1024, 'r')}});
        const QString image = line("IMAGE", "300", rom, "Rom.zip");
        writeFile(script(), (image + "\r\n").toUtf8());
        // The package is complete on disk; beside it an old, small listing.
        writeFile(WorkFiles::tempFile("Rom.zip"), rom);
        const QString listing = WorkFiles::tempFile("Rom.lst");
        writeFile(listing, "------------------- ----- ------------ ------------  ----\n"
                           "2015-01-01 00:00:00 ....A         1024         1024  Kelpa/rom.img\n"
                           "------------------- ----- ------------ ------------  ----\n"
                           "2015-01-01 00:00:00               1024         1024  1 files\n");
        QFile old(listing);
        // Qt can set a file's time only while the file is open.
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        old.close();
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 159);
        QCOMPARE(textOf(spy, 159), QString("200"));
        QVERIFY(!QFile::exists(m_volumes->systemRoot() + "Kelpa/rom.img"));
    }

    // Firmware is never unpacked through a link on the device volume.
    void imageThroughALinkRefused()
    {
        QTemporaryDir outside;
        writeFile(outside.filePath("mine.txt"), "MINE");
        const QString kelpa = m_volumes->systemRoot() + "Kelpa";
        QVERIFY(QDir(kelpa).removeRecursively());
        // The first argument is the target and the second the link, so Kelpa on the device now
        // leads to the outside folder.
        QVERIFY(QFile::link(outside.path(), kelpa));
        const QString image =
            line("IMAGE", "300", makeZip({{"Kelpa/rom.img", QByteArray(1024, 'r')}}), "Rom.zip");
        writeFile(script(), (image + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 126);
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"mine.txt"});
        QCOMPARE(readFile(script()), (image + "\r\n").toUtf8());
    }

    // A sizeDelta of -1000 is a marker for an empty size field, not an amount. Otherwise it is
    // added to the true size, so 5 states a package five bytes longer than the one served.
    void downloadFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("sizeDelta");
        QTest::addColumn<bool>("missing");
        QTest::newRow("not found") << "APPLICATION" << 0 << true;
        QTest::newRow("short package") << "IMAGE" << 5 << false;
        QTest::newRow("agent without size") << "AGENT" << -1000 << false;
    }
    void downloadFailures()
    {
        QFETCH(QString, kind);
        QFETCH(int, sizeDelta);
        QFETCH(bool, missing);
        const QByteArray content = makeZip({{"AgentSetup.exe", "MZ"}});
        QString entry = line(kind, "200", content, "AgentSetup.zip");
        QStringList fields = entry.split(';');
        // For a package of 150 bytes a delta of 5 writes 155, and the marker writes nothing
        // between the semicolons.
        fields[3] = sizeDelta == -1000 ? QString() : QString::number(content.size() + sizeDelta);
        if (missing)
            fields[4] = m_service->url("/pkg/none.zip");
        entry = fields.join(';');
        writeFile(script(), (entry + "\r\n").toUtf8());
        QStringList started;
        Shell::setProgramStarter([&started](const QString &program, const QStringList &) {
            started << program;
            return true;
        });
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        // All three rows fail as downloads: no unpack notice, no start, the line kept and no
        // partial package left under its name.
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 124);
        QVERIFY(started.isEmpty());
        QVERIFY(!statuses(spy).contains(128));
        QCOMPARE(readFile(script()), (entry + "\r\n").toUtf8());
        QVERIFY(!QFile::exists(WorkFiles::tempFile(missing ? "none.zip" : "AgentSetup.zip")));
    }

    // The name after the last slash is where the package lands in "temp":
    // one that is no package name never takes the place of a work file.
    void packageNamedLikeAWorkFile()
    {
        const QByteArray content = makeZip({{"Kelpa/Program/app.bin", "new"}});
        QStringList fields = line("APPLICATION", "200", content, "App.zip").split(';');
        // The address becomes ".../App.zip/" followed by the script's own name, so the part after
        // the last slash is the file the run is reading its lines from.
        fields[4] += QStringLiteral("/") + WorkFiles::kUpdateScript;
        const QByteArray entry = (fields.join(';') + "\r\n").toUtf8();
        writeFile(script(), entry);
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate("drive," + m_volumes->systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}), 124);
        QCOMPARE(readFile(script()), entry);
        QVERIFY(!QFile::exists(m_volumes->systemRoot() + "Kelpa/Program/app.bin"));
    }

    // init() emptied temp, so there is no script. The drive is not passed in here: the logged
    // request shows it was taken from the controller's device record. The final text is "true",
    // where a run that downloaded an application gives an empty one.
    void emptyScriptEndsAtOnce()
    {
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->doDownloadDeivceUpdateFile();
        QVERIFY(
            readFile(Logger::instance().filePath())
                .contains("[installDeviceUpdate][Entry] sRequest drive," + m_volumes->systemRoot().toUtf8()));
        QCOMPARE(waitFinal(spy, {122, 124, 126}), 122);
        QCOMPARE(textOf(spy, 122), QString("true"));
    }

    // The controller outlives this object, so the overrides that could still reach the test's
    // members are taken out before the object goes.
    void cleanupTestCase()
    {
        qunsetenv(Volumes::kTableEnv);
        Shell::setProgramStarter({});
        DiskSpace::setQueryOverride({});
        m_ctrl->doStopUpdateWorkers();
    }
};

// The class is declared in this source file, so its moc code has to be included here, after the
// declaration.
QTEST_MAIN(TestDeviceUpdateWorker)
#include "tst_deviceupdateworker.moc"
