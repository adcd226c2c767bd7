// End to end: a simulated ZartoMkB is plugged in while signed in to the fake
// account service; the page shows it unregistered, the user registers it and
// the page shows it registered.

#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "fakeservice.h"
#include "mkbvolumes.h"
#include "pages/customtabwidget.h"
#include "pages/mydevicewidget.h"
#include "pages/mydevregwidget.h"
#include "pages/nodevicewidget.h"
#include "pages/vuragentinfowidget.h"
#include "testenv.h"

#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QtTest>

namespace {

// Stands in for the message display: present() only notes the text of the box and returns without
// running it, so no modal loop waits for a click while the test goes on.
struct Recorder : MessagePresenter
{
    QStringList texts;
    void present(QMessageBox &box) override { texts << box.text(); }
};

// The account service: one account, one device that becomes registered.
struct Account
{
    // Held by the service handler and by the test body whenever they touch the two fields below,
    // so neither depends on which thread the handler runs in.
    QMutex mutex;
    bool registered = false;
    QString registeredUuid;
};

} // namespace

class TestMyDeviceEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void plugRegisterAndSeeRegistered();
};

void TestMyDeviceEndToEnd::plugRegisterAndSeeRegistered()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    TestEnv env;
    const QString table = env.root() + QStringLiteral("/volumes.tab");
    const QString ports = env.root() + QStringLiteral("/ports.tab");
    // The volume table starts empty, so the page has to come up without a device.
    MkBVolumes::setTable(table, {});
    // Opening for writing creates an empty port list, and the temporary QFile closes it again at
    // the end of the statement.
    QFile(ports).open(QIODevice::WriteOnly);
    // Both paths are exported before the controller is first asked for, so anything that reads
    // them while it is being made finds them.
    qputenv("ZARTOAGENT_VOLUME_TABLE", table.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());

    FakeService service;
    QVERIFY(service.isListening());
    auto account = std::make_shared<Account>();
    // The handler holds its own reference to the account, so the state lives as long as either
    // side needs it.
    service.setSoapHandler([account](const QString &op, const QList<FakeService::Param> &params) -> QString {
        // Takes the first parameter of that name. A missing one gives an empty string, which
        // cannot match the expected session.
        auto param = [&params](const char *name) {
            for (const FakeService::Param &p : params)
                if (p.name == QLatin1String(name))
                    return p.value;
            return QString();
        };
        QMutexLocker lock(&account->mutex);
        if (op == QLatin1String("login"))
            return QStringLiteral("SESSION-E2E");
        // The answer depends on the UUID as well as the flag: S0001 comes back only for the device
        // that was registered, and S0004 before registration or for another UUID.
        if (op == QLatin1String("checkDeviceReg"))
            return account->registered && account->registeredUuid == param("UUID")
                       ? QStringLiteral("SUCCESS:S0001")
                       : QStringLiteral("SUCCESS:S0004");
        // A wrong session leaves the account untouched. A right one stores the UUID, and from then
        // on checkDeviceReg answers S0001 for it.
        if (op == QLatin1String("registerDevice")) {
            if (param("SessionID") != QLatin1String("SESSION-E2E"))
                return QStringLiteral("ERROR:E0001");
            account->registered = true;
            account->registeredUuid = param("UUID");
            return QStringLiteral("SUCCESS:S0000");
        }
        if (op == QLatin1String("getCustomerSetting"))
            return QStringLiteral("{\"sync\":\"false\",\"kept\":\"true\"}");
        if (op == QLatin1String("getDeviceList"))
            return QStringLiteral("[]");
        return QString();
    });

    // The account worker takes the service address when the controller is made.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    // The map tab's shop query gets no answer, so no map message comes between.
    service.setFault(QStringLiteral("/map"), FakeFault::stall());
    for (const char *key : {"MapUpdate", "Eshop", "MapLanguage"})
        IniSettings().setValue(QStringLiteral("URL"), QString::fromLatin1(key), service.url(QStringLiteral("/map")));
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    if (!ctrl->generalWorker())
        QSKIP("no account worker in this build");
    VurAgentCtrlMgr::setResultHoldMs(0);
    Recorder recorder;
    ctrl->setMessagePresenter(&recorder);

    // Sign in through the service, as the sign-in page does.
    QSignalSpy results(ctrl, &VurAgentCtrlMgr::actionFinish);
    ctrl->login(QStringLiteral("{\"user\":\"rider@zarto.example\",\"password\":\"secret\"}"));
    // Signing in finishes later than the call to login(), so the test polls until the session id
    // has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!ctrl->sessionId().isEmpty(), 10000);
    QCOMPARE(ctrl->sessionId(), QStringLiteral("SESSION-E2E"));

    VurAgentInfoWidget page;
    page.show();
    QVERIFY(page.noDevicePage());
    QCOMPARE(page.noDevicePage()->displayStatus(), 0);

    // Plug in: the device monitor finds the volumes, the page asks the service.
    MkBVolumes device;
    MkBVolumes::Identity identity;
    identity.uuid = QStringLiteral("ZB-E2E-0001");
    identity.displayName = QStringLiteral("Vur Zarto 530");
    device.build(identity);
    device.plug(table);
    // The page is asked for again at each poll, because there is no device page to look at until
    // the device has been noticed. Layout 1 is the one offering registration.
    QTRY_VERIFY_WITH_TIMEOUT(page.myDevicePage() && page.myDevicePage()->layoutStyle() == 1, 15000);
    MyDevRegWidget *reg = page.myDevicePage()->regSection();
    QVERIFY(reg);
    QCOMPARE(reg->findChild<QLabel *>(QStringLiteral("label_devinfo"))->text(),
             QStringLiteral("Zarto 530 is connected"));
    QPushButton *registerButton = reg->findChild<QPushButton *>(QStringLiteral("btn_registerinfo"));
    QCOMPARE(registerButton->text(), QStringLiteral("Register"));
    QVERIFY(registerButton->isVisible());
    QCOMPARE(page.tabWidget()->tabText(1), QStringLiteral("Map Management"));

    // Register.
    QTest::mouseClick(registerButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page.myDevicePage() && page.myDevicePage()->layoutStyle() == 0, 15000);
    // value(0) gives an empty string when nothing was recorded, so a missing message fails the
    // comparison instead of reading past the list.
    QCOMPARE(recorder.texts.value(0), QStringLiteral("Your device is successfully registered."));
    {
        QMutexLocker lock(&account->mutex);
        QVERIFY(account->registered);
        QCOMPARE(account->registeredUuid, identity.uuid);
    }
    const QList<FakeService::Request> sent = service.requests();
    // Without this flag the loop would pass when no registerDevice request was sent at all.
    bool found = false;
    for (const FakeService::Request &r : sent) {
        if (r.soapOperation != QLatin1String("registerDevice"))
            continue;
        found = true;
        QCOMPARE(r.param(QStringLiteral("CustomerEMail")), QStringLiteral("rider@zarto.example"));
        QCOMPARE(r.param(QStringLiteral("HardwareName")), identity.displayName);
        QCOMPARE(r.param(QStringLiteral("SkuID")), identity.skuId);
    }
    QVERIFY(found);

    // The section is fetched anew, so the checks do not rest on a pointer taken before the page
    // changed its layout.
    reg = page.myDevicePage()->regSection();
    QCOMPARE(reg->findChild<QPushButton *>(QStringLiteral("btn_registerinfo"))->text(),
             QStringLiteral("Register info"));
    QVERIFY(reg->findChild<QPushButton *>(QStringLiteral("btn_backup"))->isVisible());
    QCOMPARE(reg->findChild<QLabel *>(QStringLiteral("label_backup"))->text(),
             QStringLiteral("Back up your Zarto data"));
    QCOMPARE(ctrl->lastRegStatus(), 21);

    // Unplugged: back to the no-device page.
    device.unplug(table);
    QTRY_VERIFY_WITH_TIMEOUT(page.noDevicePage() && page.noDevicePage()->displayStatus() == 0, 15000);
    // The recorder lives on this function's stack, so the controller must let go of it before the
    // function returns.
    ctrl->setMessagePresenter(nullptr);
}

QTEST_MAIN(TestMyDeviceEndToEnd)
#include "tst_mydevice_e2e.moc"
