#include "core/folders.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "fakeservice.h"
#include "mkbvolumes.h"
#include "platform/shell.h"
#include "testca.h"
#include "testenv.h"

#include "../update/updatetest.h"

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
    VurAgentCtrlMgr *m_ctrl = nullptr;

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        m_ca = std::make_unique<TestCa>();
        QVERIFY2(m_ca->isValid(), qPrintable(m_ca->error()));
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
        const QString name = kind == QLatin1String("AGENT") ? QStringLiteral("AgentSetup.zip")
                                                            : kind + QStringLiteral(".zip");
        plain.addFile(QStringLiteral("/pkg/") + name, package);
        if (redirected)
            secure.setFault(QStringLiteral("/pkg/") + name,
                            FakeFault::redirect(plain.url(QStringLiteral("/pkg/") + name).toUtf8()));
        else
            secure.addFile(QStringLiteral("/pkg/") + name, package);
        const QString line = QStringLiteral("%1;2015-03-04;%2;%3;%4;http://notes")
                                 .arg(kind, kind == QLatin1String("AGENT") ? QStringLiteral("3.1")
                                                                           : QStringLiteral("300"))
                                 .arg(package.size())
                                 .arg(secure.url(QStringLiteral("/pkg/") + name));
        writeFile(WorkFiles::tempFile(WorkFiles::kUpdateScript), (line + QStringLiteral("\r\n")).toUtf8());
        QStringList started;
        Shell::setProgramStarter([&started](const QString &program, const QStringList &) {
            started << program;
            return true;
        });

        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installDeviceUpdate(QStringLiteral("drive,") + volumes.systemRoot(), false);
        const QString inTemp = WorkFiles::tempFile(name);
        if (redirected) {
            QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}, 30000), 124);
            QCOMPARE(plain.requestCount(), 0);
            QVERIFY(!QFile::exists(inTemp));
            QVERIFY(started.isEmpty());
            QVERIFY(!statuses(spy).contains(128)); // nothing unpacked
        } else if (kind == QLatin1String("AGENT")) {
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 15000);
        } else {
            QCOMPARE(waitFinal(spy, {122, 124, 126, 144, 159}, 30000), 122);
        }
        Shell::setProgramStarter({});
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
