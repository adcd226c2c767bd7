// End to end, as the README's ride sync: signed in to the fake service with
// its sync store, a simulated ZartoMkA with rides is plugged in through the
// port list; the pages find it registered and its sync starts by itself and
// uploads the rides whole; "Sync again" then deletes them on the device.

#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "mkasimulator.h"
#include "pages/mydevicewidget.h"
#include "pages/vuragentinfowidget.h"
#include "sync/mydevsharesyncwidget.h"
#include "synctest.h"
#include "testenv.h"

#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace SyncTest;

namespace {

struct Recorder : MessagePresenter
{
    QStringList texts;
    void present(QMessageBox &box) override { texts << box.text(); }
};

} // namespace

class TestSyncMkAEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void plugSyncAndSyncAgain();
};

void TestSyncMkAEndToEnd::plugSyncAndSyncAgain()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    TestEnv env;
    const QString table = env.root() + QStringLiteral("/volumes.tab");
    const QString ports = env.root() + QStringLiteral("/ports.txt");
    QFile(table).open(QIODevice::WriteOnly);
    QFile(ports).open(QIODevice::WriteOnly);
    qputenv("ZARTOAGENT_VOLUME_TABLE", table.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());

    FakeService service;
    QVERIFY(service.isListening());
    FakeAccountModel accounts;
    accounts.addAccount(QStringLiteral("rider@vur.example"), QStringLiteral("secret"), true, true);
    // The account does not keep rides after upload (the Settings page takes
    // this over into KeptHistory).
    QJsonObject customer = accounts.settings(QStringLiteral("rider@vur.example"));
    customer.insert(QStringLiteral("afterUpload"), QStringLiteral("delete_after_upload"));
    accounts.setSettings(QStringLiteral("rider@vur.example"), customer);
    accounts.addDevice(QStringLiteral("rider@vur.example"),
                       {QStringLiteral("ZA0000000001"), QStringLiteral("1"), QStringLiteral("ZartoMkA"),
                        QStringLiteral("ZartoMkA"), QStringLiteral("2026/05/01")});
    FakeSyncModel sync;
    sync.setDeleteStored(true);
    sync.install(service, &accounts);

    IniSettings::createUserFileFromDefaults();
    IniSettings settings;
    settings.setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("false"));
    service.setFault(QStringLiteral("/map"), FakeFault::stall());
    for (const char *key : {"MapUpdate", "Eshop", "MapLanguage", "DevUpdate"})
        settings.setValue(QStringLiteral("URL"), QString::fromLatin1(key),
                          service.url(QStringLiteral("/map")));
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    if (!ctrl->generalWorker())
        QSKIP("no account worker in this build");
    VurAgentCtrlMgr::setResultHoldMs(0);
    Recorder recorder;
    ctrl->setMessagePresenter(&recorder);

    QSignalSpy results(ctrl, &VurAgentCtrlMgr::actionFinish);
    ctrl->login(QStringLiteral("{\"user\":\"rider@vur.example\",\"password\":\"secret\"}"));
    QTRY_VERIFY_WITH_TIMEOUT(!ctrl->sessionId().isEmpty(), 10000);

    VurAgentInfoWidget page;
    page.show();

    MkASimulator device;
    QVERIFY(device.start());
    MkASimulator::Identity identity;
    identity.uuid = "ZA0000000001";
    device.setIdentity(identity);
    device.setRides({MkASimulator::sampleRide(0), MkASimulator::sampleRide(1), MkASimulator::sampleRide(2)});
    device.setProfile("Rider", 0);
    {
        QFile file(ports);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(device.portPath().toLocal8Bit() + '\n');
    }

    // The sync starts by itself once the account settings arrive.
    QTRY_VERIFY_WITH_TIMEOUT(statuses(results).contains(73) || statuses(results).contains(76) ||
                                 statuses(results).contains(75),
                             60000);
    QCOMPARE(statuses(results).count(73), 1);
    QCOMPARE(sync.uploads().size(), 3);
    QVERIFY(page.myDevicePage());
    QWidget *section = page.myDevicePage()->syncSection();
    QVERIFY(section);
    QCOMPARE(section->findChild<QLabel *>(QStringLiteral("label_sync"))->text(),
             QStringLiteral("All data has been uploaded to VurShare successfully."));
    QVERIFY(device.deletedIds().isEmpty());

    // Sync again, the rides read at a paced line: the service holds the rides
    // now and lists them for deletion. From the start of the read the section
    // shows nothing of the last run and its busy picture turns.
    results.clear();
    device.setLineRate(2000);
    QPushButton *again = section->findChild<QPushButton *>(QStringLiteral("btn_sync_again"));
    QVERIFY(again && again->isVisible());
    QTest::mouseClick(again, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(statuses(results).contains(70), 10000);
    auto *syncSection = qobject_cast<MyDevShareSyncWidget *>(section);
    QVERIFY(syncSection);
    for (int i = 0; i < 5 && !statuses(results).contains(71); ++i) {
        QVERIFY(syncSection->isBusy());
        QCOMPARE(section->findChild<QLabel *>(QStringLiteral("label_sync"))->text(), QString());
        QVERIFY(!again->isVisible());
        QTest::qWait(100);
    }
    QTRY_VERIFY_WITH_TIMEOUT(statuses(results).contains(73) || statuses(results).contains(76) ||
                                 statuses(results).contains(75),
                             60000);
    QVERIFY(statuses(results).contains(73));
    QCOMPARE(device.deletedIds().size(), 3);
    QVERIFY(device.rides().isEmpty());
    QCOMPARE(sync.uploads().size(), 3);

    QFile(ports).open(QIODevice::WriteOnly | QIODevice::Truncate);
    ctrl->setMessagePresenter(nullptr);
}

QTEST_MAIN(TestSyncMkAEndToEnd)
#include "tst_syncmka_e2e.moc"
