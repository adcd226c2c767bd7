/*
 * Runs the process-wide controller's installDeviceUpdate against local fake services and judges
 * the result by the statuses on actionFinish, the temp folder and the programs started. Both tests
 * build volumes, enter them in the controller's device record, empty the temp folder and write an
 * update script naming one package before they start the install. One test sends an https package
 * on to plain http and expects a refusal; the other resumes a partial download and checks the
 * progress figures. The controller outlives the tests, so what one leaves in it is still there for
 * the next.
 */
#include "core/folders.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "fakeservice.h"
#include "mkbvolumes.h"
#include "net/netinterface.h"
#include "platform/shell.h"
#include "testca.h"
#include "testenv.h"

#include "../update/updatetest.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace UpdateTest;

// The controller's update operations fetch device packages and the agent's
// installer from the addresses the update service names. A package offered
// over https never arrives over plain http: a redirect down to http is
// refused, nothing is written and nothing is started.
class TstCtrlDownloads : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TestCa> m_ca;
    // Points at the instance from getInstance(), which this class does not own. Both tests fill in
    // driveRoots and sSwVer themselves, as the record keeps what the previous test or row wrote.
    VurAgentCtrlMgr *m_ctrl = nullptr;

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        m_ca = std::make_unique<TestCa>();
        QVERIFY2(m_ca->isValid(), qPrintable(m_ca->error()));
        // Has to come before the first https fetch: the fake service presents a certificate from
        // this test authority, which an ordinary trust store does not hold.
        m_ca->trustProcessWide();
        m_ctrl = VurAgentCtrlMgr::getInstance();
        VurAgentCtrlMgr::setResultHoldMs(0);
    }

    void noHttpsToHttpRedirect_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("agent installer") << "AGENT" << true;
        QTest::newRow("device software package") << "APPLICATION" << true;
        QTest::newRow("firmware image") << "IMAGE" << true;
        // The same packages over https all the way arrive.
        QTest::newRow("agent installer, no redirect") << "AGENT" << false;
        QTest::newRow("device software package, no redirect") << "APPLICATION" << false;
    }
    void noHttpsToHttpRedirect()
    {
        QFETCH(QString, kind);
        QFETCH(bool, redirected);
        MkBVolumes volumes;
        volumes.build();
        m_ctrl->m_ZartoMkBRecord.driveRoots = {volumes.systemRoot(), volumes.dataRoot()};
        m_ctrl->m_ZartoMkBRecord.info.sSwVer = QStringLiteral("104");
        // Emptied before the script is written, as that is a temp file too. The empty start also
        // gives the later check its meaning: a package found under inTemp can only come from this
        // row.
        QDir(Folders::tempFolder()).removeRecursively();
        QDir().mkpath(Folders::tempFolder());

        FakeServiceOptions tls;
        tls.certificatePem = m_ca->serverCertificatePem();
        tls.privateKeyPem = m_ca->serverKeyPem();
        FakeService secure(tls);
        FakeService plain;
        const QString member = kind == QLatin1String("AGENT")   ? QStringLiteral("AgentSetup.exe")
                               : kind == QLatin1String("IMAGE") ? QStringLiteral("Kelpa/rom.img")
                                                                : QStringLiteral("Kelpa/app.bin");
        const QByteArray package = makeZip({{member, QByteArray("MZ package of ") + kind.toLatin1()}});
        // The installer is the package's name with "exe" for "zip".
        const QString name =
            kind == QLatin1String("AGENT") ? QStringLiteral("AgentSetup.zip") : kind + QStringLiteral(".zip");
        // The plain service really offers the package, so a followed redirect would succeed and
        // show as a request, a file or a started program.
        plain.addFile(QStringLiteral("/pkg/") + name, package);
        if (redirected)
            secure.setFault(QStringLiteral("/pkg/") + name,
                            FakeFault::redirect(plain.url(QStringLiteral("/pkg/") + name).toUtf8()));
        else
            secure.addFile(QStringLiteral("/pkg/") + name, package);
        // The two-value arg fills %1 and %2 together, then the size goes to %3 and the address to
        // %4. An IMAGE row thus gives kind, date, 300, package size, address and notes, split by
        // semicolons. The 300 stands above the 104 in the device record.
        const QString line =
            QStringLiteral("%1;2015-03-04;%2;%3;%4;http://notes")
                .arg(kind, kind == QLatin1String("AGENT") ? QStringLiteral("3.1") : QStringLiteral("300"))
                .arg(package.size())
                .arg(secure.url(QStringLiteral("/pkg/") + name));
        writeFile(WorkFiles::tempFile(WorkFiles::kUpdateScript), (line + QStringLiteral("\r\n")).toUtf8());
        QStringList started;
        // Records the program and reports success without starting anything.
        Shell::setProgramStarter([&started](const QString &program, const QStringList &) {
            started << program;
            return true;
        });

        // Attached before the install begins, so that an early status is not missed.
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate(QStringLiteral("drive,") + volumes.systemRoot(), false);
        const QString inTemp = WorkFiles::tempFile(name);
        if (redirected) {
            // The refusal has to end in 124. The request count of zero then shows that it comes
            // before the plain service is contacted, not after the package was fetched and thrown
            // away.
            QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}, 30000), 124);
            QCOMPARE(plain.requestCount(), 0);
            QVERIFY(!QFile::exists(inTemp));
            QVERIFY(started.isEmpty());
            QVERIFY(!statuses(spy).contains(128)); // nothing unpacked
        } else if (kind == QLatin1String("AGENT")) {
            // The agent's arrival shows in one call of the program starter, so the wait is on that
            // list and not on a final status.
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 15000);
        } else {
            QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}, 30000), 122);
        }
        // The starter refers to the local list, so it is replaced before that list goes out of
        // scope.
        Shell::setProgramStarter({});
        m_ctrl->doStopUpdateWorkers();
    }

    // A package partly downloaded by an earlier run is resumed from its size,
    // and the progress the dialogs show counts what is on disk, from there.
    void resumedProgressCountsFromTheOffset()
    {
        MkBVolumes volumes;
        volumes.build();
        m_ctrl->m_ZartoMkBRecord.driveRoots = {volumes.systemRoot(), volumes.dataRoot()};
        m_ctrl->m_ZartoMkBRecord.info.sSwVer = QStringLiteral("104");
        QDir(Folders::tempFolder()).removeRecursively();
        QDir().mkpath(Folders::tempFolder());
        QByteArray noise(24000, Qt::Uninitialized); // packs badly: the package stays large
        // The fixed seed gives the same bytes on each run, which keeps package size and offset
        // steady.
        QRandomGenerator random(16);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        const QByteArray package = makeZip({{QStringLiteral("Kelpa/app.bin"), noise}});
        // Leaves the last 2000 bytes to fetch: a package of 24150 bytes gives an offset of 22150.
        // Content that packed to less than 2000 bytes would make the offset negative, which the
        // check catches.
        const int offset = package.size() - 2000;
        QVERIFY(offset > 0);
        FakeService service;
        service.addFile(QStringLiteral("/pkg/App.zip"), package);
        service.setFault(QStringLiteral("/pkg/App.zip"), FakeFault::trickle(200, 20));
        writeFile(WorkFiles::tempFile(QStringLiteral("App.zip")), package.left(offset));
        const QString line = QStringLiteral("APPLICATION;2015-03-04;300;%1;%2;http://notes")
                                 .arg(package.size())
                                 .arg(service.url(QStringLiteral("/pkg/App.zip")));
        writeFile(WorkFiles::tempFile(WorkFiles::kUpdateScript), (line + QStringLiteral("\r\n")).toUtf8());
        // Shortened so that reports arrive while the last 2000 bytes trickle in; with none from
        // the transport, reads would hold just the starting mark.
        NetInterface::setProgressInterval(40);

        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate(QStringLiteral("drive,") + volumes.systemRoot(), false);
        QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}, 30000), 122);
        NetInterface::setProgressInterval(2000);
        // One request means the download was not begun again. For an offset of 22150 its header is
        // bytes=22150-, an open range that asks for the rest of the file.
        QCOMPARE(service.requestCount(), 1);
        QCOMPARE(service.requests().first().header("Range"),
                 QByteArray("bytes=") + QByteArray::number(offset) + "-");
        QList<qint64> reads;
        for (const QList<QVariant> &args : spy) {
            if (args.at(0).value<ACTION_STATUS>() != DEVICE_DOWNLOADPROCESS)
                continue;
            const QVariantMap progress =
                QJsonDocument::fromJson(args.at(1).toString().toUtf8()).toVariant().toMap();
            QCOMPARE(progress.value(QStringLiteral("total")).toLongLong(), qint64(package.size()));
            reads << progress.value(QStringLiteral("read")).toLongLong();
        }
        // The first is the worker's own mark of the start, which counts what
        // an earlier download left on disk; the transport's follow.
        QVERIFY(reads.size() >= 2);
        QCOMPARE(reads.takeFirst(), qint64(offset));
        // A transport that counted only this run's bytes would report 2000 at most, far below the
        // offset, so the lower bound exposes it.
        for (qint64 read : std::as_const(reads))
            QVERIFY2(read > offset && read <= package.size(), qPrintable(QString::number(read)));
        m_ctrl->doStopUpdateWorkers();
    }

    void cleanupTestCase()
    {
        m_ctrl->terminateAllWorker();
        m_env.reset();
    }
};

QTEST_MAIN(TstCtrlDownloads)
#include "tst_ctrldownloads.moc"
