// End to end: a simulated ZartoMkB leaves while a box that its page opened is
// still up. The pages are rebuilt under the box; the page that opened it must
// come back from the box without touching what the rebuild removed (run under
// the sanitizers, a use after free aborts the test).

#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "dialogs/dialoglauncher.h"
#include "fakeservice.h"
#include "mkbvolumes.h"
#include "pages/mydevicewidget.h"
#include "pages/mydevversionwidget.h"
#include "pages/nodevicewidget.h"
#include "pages/vuragentinfowidget.h"
#include "platform/shell.h"
#include "testenv.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

// Keeps each box open in a loop of its own, as a real box does, while the
// test acts; the box ends when the test says so.
struct HeldPresenter : MessagePresenter
{
    QStringList texts;
    std::function<void()> whileOpen;
    std::function<bool()> closeWhen;
    void present(QMessageBox &box) override
    {
        texts << box.text();
        if (!whileOpen)
            return;
        const std::function<void()> act = std::exchange(whileOpen, {});
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (closeWhen())
                loop.quit();
        });
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        poll.start(20);
        act();
        loop.exec();
    }
};

} // namespace

class TestDeviceGone : public QObject
{
    Q_OBJECT

private slots:
    void deviceLeavesUnderTheUpdateCheckBox();
    void sectionGoesUnderTheBrowserBox();
};

void TestDeviceGone::deviceLeavesUnderTheUpdateCheckBox()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    TestEnv env;
    const QString table = env.root() + QStringLiteral("/volumes.tab");
    const QString ports = env.root() + QStringLiteral("/ports.tab");
    MkBVolumes::setTable(table, {});
    QFile(ports).open(QIODevice::WriteOnly);
    qputenv("ZARTOAGENT_VOLUME_TABLE", table.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());

    // An account whose device is not registered: the page shows layout 1,
    // whose automatic update check follows the device list.
    FakeService service;
    QVERIFY(service.isListening());
    service.setSoapHandler([](const QString &op, const QList<FakeService::Param> &) -> QString {
        if (op == QLatin1String("login"))
            return QStringLiteral("SESSION-GONE");
        if (op == QLatin1String("checkDeviceReg"))
            return QStringLiteral("SUCCESS:S0004");
        if (op == QLatin1String("getCustomerSetting"))
            return QStringLiteral("{\"sync\":\"false\",\"kept\":\"true\"}");
        if (op == QLatin1String("getDeviceList"))
            return QStringLiteral("[]");
        return QString();
    });
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), service.soapUrl());
    // The update service cannot be reached: the check ends with the
    // internet-connection box.
    service.setFault(QStringLiteral("/update"), FakeFault::drop(0));
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("DevUpdate"),
                           service.url(QStringLiteral("/update")));
    service.setFault(QStringLiteral("/map"), FakeFault::stall());
    for (const char *key : {"MapUpdate", "Eshop", "MapLanguage"})
        IniSettings().setValue(QStringLiteral("URL"), QString::fromLatin1(key),
                               service.url(QStringLiteral("/map")));

    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    VurAgentCtrlMgr::setResultHoldMs(0);
    DialogLauncher::setOpener({}); // the real update check dialog
    HeldPresenter presenter;
    ctrl->setMessagePresenter(&presenter);

    ctrl->login(QStringLiteral("{\"user\":\"rider@zarto.example\",\"password\":\"secret\"}"));
    QTRY_VERIFY_WITH_TIMEOUT(!ctrl->sessionId().isEmpty(), 10000);

    VurAgentInfoWidget page;
    page.show();
    MkBVolumes device;
    device.build();

    // While the box is up the device is pulled; the box stays until the
    // pages have been rebuilt for no device.
    presenter.whileOpen = [&] { device.unplug(table); };
    presenter.closeWhen = [&] { return page.noDevicePage() != nullptr; };
    device.plug(table);

    QTRY_VERIFY_WITH_TIMEOUT(!presenter.texts.isEmpty(), 20000);
    QCOMPARE(
        presenter.texts.first(),
        QStringLiteral("Failed to connect to the VurShare Server. Please check your internet connection."));
    QTRY_VERIFY_WITH_TIMEOUT(page.noDevicePage(), 15000);
    QCOMPARE(page.noDevicePage()->displayStatus(), 0);
    // The deferred deletions run; nothing of the old page is used afterwards.
    QTest::qWait(200);
    QVERIFY(!page.myDevicePage());
    ctrl->setMessagePresenter(nullptr);
}

// The release notes with no web browser: the box that offers the address is
// up when the section is rebuilt away.
void TestDeviceGone::sectionGoesUnderTheBrowserBox()
{
    Shell::setUrlOpener([](const QUrl &) { return false; });
    QPointer<MyDevVersionWidget> section = new MyDevVersionWidget;
    section->show();
    bool boxSeen = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        boxSeen = true;
        delete section.data(); // as a rebuild under the box does
    });
    QLabel *release = section->findChild<QLabel *>(QStringLiteral("label_release"));
    QVERIFY(release);
    emit release->linkActivated(QStringLiteral("https://update.zarto.example/notes"));
    QVERIFY(boxSeen);
    QVERIFY(!section);
    QVERIFY(!QApplication::activeModalWidget());
    Shell::setUrlOpener({});
}

QTEST_MAIN(TestDeviceGone)
#include "tst_devicegone.moc"
