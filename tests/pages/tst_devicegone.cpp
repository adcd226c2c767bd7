// End to end: a simulated ZartoMkB leaves while a box that its page opened is
// still up, or while an answer about it is still on its way. The pages are
// rebuilt for the device that is there; what comes back for a device that has
// left changes nothing but the no-device page (run under the sanitizers, a
// use after free aborts the test).

#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "dialogs/dialoglauncher.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "messageboxdriver.h"
#include "mkbvolumes.h"
#include "pages/customtabwidget.h"
#include "pages/devsettingwidget.h"
#include "pages/mydevicewidget.h"
#include "pages/mydevversionwidget.h"
#include "pages/nodevicewidget.h"
#include "pages/settingwidget.h"
#include "pages/vuragentinfowidget.h"
#include "platform/shell.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QWaitCondition>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

const QString kUser = QStringLiteral("rider@zarto.example");
const QString kPassword = QStringLiteral("secret");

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

// Registration checks whose answer waits until the test releases it; the
// answer is then the one given (a null text: the exchange fails).
struct HeldChecks
{
    QMutex lock;
    QWaitCondition released;
    QHash<QString, QString> answers;
    QSet<QString> waiting;
    QSet<QString> arrived;

    void hold(const QString &uuid, const QString &answer)
    {
        QMutexLocker locker(&lock);
        answers.insert(uuid, answer);
        waiting.insert(uuid);
    }
    void release(const QString &uuid)
    {
        QMutexLocker locker(&lock);
        waiting.remove(uuid);
        released.wakeAll();
    }
    // A test that failed half way leaves nothing waiting.
    void releaseAll()
    {
        QMutexLocker locker(&lock);
        waiting.clear();
        released.wakeAll();
    }
    bool hasArrived(const QString &uuid)
    {
        QMutexLocker locker(&lock);
        return arrived.contains(uuid);
    }
    // On the fake service's thread: false when the check is not held.
    bool answer(const QString &uuid, QString *text)
    {
        QMutexLocker locker(&lock);
        if (!answers.contains(uuid))
            return false;
        arrived.insert(uuid);
        QDeadlineTimer deadline(30000);
        while (waiting.contains(uuid) && !deadline.hasExpired())
            released.wait(&lock, deadline);
        *text = answers.take(uuid);
        return true;
    }
};

MkBVolumes::Identity identity(const QString &uuid)
{
    MkBVolumes::Identity id;
    id.uuid = uuid;
    return id;
}

} // namespace

class TestDeviceGone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void deviceLeavesUnderTheUpdateCheckBox();
    void deviceLeavesUnderTheRegistrationBox();
    void lateCheckResult_data();
    void lateCheckResult();
    void deregistrationConfirmedAfterARebuild();
    void sectionGoesUnderTheBrowserBox();

private:
    void plug(MkBVolumes &device, const QString &uuid);
    void unplug(MkBVolumes &device);
    // The dialogs opened for a device (the agent's own update check aside).
    int deviceDialogs() const
    {
        int count = 0;
        for (DialogLauncher::Kind kind : m_opened)
            count += kind != DialogLauncher::AgentCheck && kind != DialogLauncher::TrayAgentCheck;
        return count;
    }
    QString backupFile(const QString &name) const
    {
        return m_env->dataFolder() + QStringLiteral("/backup/") + name;
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    FakeAccountModel m_model;
    HeldChecks m_held;
    HeldPresenter m_presenter;
    QList<DialogLauncher::Kind> m_opened;
    QString m_table;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};

void TestDeviceGone::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    m_env = std::make_unique<TestEnv>();
    m_table = m_env->root() + QStringLiteral("/volumes.tab");
    const QString ports = m_env->root() + QStringLiteral("/ports.tab");
    MkBVolumes::setTable(m_table, {});
    QFile(ports).open(QIODevice::WriteOnly);
    qputenv("ZARTOAGENT_VOLUME_TABLE", m_table.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());

    // An account without devices, its rides synchronised by hand.
    m_model.addAccount(kUser, kPassword);
    m_model.setSettings(
        kUser, QJsonObject{{QStringLiteral("syncType"), QStringLiteral("manual_sync")},
                           {QStringLiteral("afterUpload"), QStringLiteral("dont_delete_after_upload")}});
    m_service = std::make_unique<FakeService>();
    QVERIFY(m_service->isListening());
    m_service->setSoapHandler([this](const QString &op, const QList<FakeService::Param> &params) {
        QString text;
        if (op == QLatin1String("checkDeviceReg")) {
            for (const FakeService::Param &param : params) {
                if (param.name == QLatin1String("UUID") && m_held.answer(param.value, &text))
                    return text;
            }
        }
        return m_model.handle(op, params);
    });
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    // The update service cannot be reached: a check ends with the
    // internet-connection box.
    m_service->setFault(QStringLiteral("/update"), FakeFault::drop(0));
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("DevUpdate"),
                           m_service->url(QStringLiteral("/update")));
    m_service->setFault(QStringLiteral("/map"), FakeFault::stall());
    for (const char *key : {"MapUpdate", "Eshop", "MapLanguage"})
        IniSettings().setValue(QStringLiteral("URL"), QString::fromLatin1(key),
                               m_service->url(QStringLiteral("/map")));

    m_ctrl = VurAgentCtrlMgr::getInstance();
    VurAgentCtrlMgr::setResultHoldMs(0);
    m_ctrl->setMessagePresenter(&m_presenter);
    m_ctrl->login(QStringLiteral("{\"user\":\"%1\",\"password\":\"%2\"}").arg(kUser, kPassword));
    QTRY_VERIFY_WITH_TIMEOUT(!m_ctrl->sessionId().isEmpty(), 10000);
}

void TestDeviceGone::init()
{
    m_presenter.texts.clear();
    m_opened.clear();
    // The dialogs the pages open are recorded, not run.
    DialogLauncher::setOpener([this](DialogLauncher::Kind kind) { m_opened << kind; });
}

void TestDeviceGone::cleanup()
{
    m_held.releaseAll();
    MkBVolumes::setTable(m_table, {});
    QTRY_VERIFY_WITH_TIMEOUT(!m_ctrl->currentDevice().bArrival, 10000);
    m_presenter.whileOpen = {};
    DialogLauncher::setOpener({});
    // Results still under way reach no page of the next test.
    QTest::qWait(200);
}

void TestDeviceGone::cleanupTestCase()
{
    // The service's thread uses the held checks: it ends first.
    m_held.releaseAll();
    m_service.reset();
}

void TestDeviceGone::plug(MkBVolumes &device, const QString &uuid)
{
    device.build(identity(uuid));
    device.plug(m_table);
}

void TestDeviceGone::unplug(MkBVolumes &device)
{
    device.unplug(m_table);
    QTRY_VERIFY_WITH_TIMEOUT(!m_ctrl->currentDevice().bArrival, 10000);
}

void TestDeviceGone::deviceLeavesUnderTheUpdateCheckBox()
{
    // A device that is not registered: the page shows layout 1, whose
    // automatic update check (the real dialog) follows the device list.
    DialogLauncher::setOpener({});
    VurAgentInfoWidget page;
    page.show();
    MkBVolumes device;

    // While the box is up the device is pulled; the box stays until the
    // pages have been rebuilt for no device.
    m_presenter.whileOpen = [&] { device.unplug(m_table); };
    m_presenter.closeWhen = [&] { return page.noDevicePage() != nullptr; };
    plug(device, QStringLiteral("ZB0000000000UPD1"));

    QTRY_VERIFY_WITH_TIMEOUT(!m_presenter.texts.isEmpty(), 20000);
    QCOMPARE(
        m_presenter.texts.first(),
        QStringLiteral("Failed to connect to the VurShare Server. Please check your internet connection."));
    QTRY_VERIFY_WITH_TIMEOUT(page.noDevicePage(), 15000);
    QCOMPARE(page.noDevicePage()->displayStatus(), 0);
    // The deferred deletions run; nothing of the old page is used afterwards.
    QTest::qWait(200);
    QVERIFY(!page.myDevicePage());
}

// Register, and the device is pulled while "successfully registered" is up:
// OK leaves the no-device page, and nothing is started for the absent device.
void TestDeviceGone::deviceLeavesUnderTheRegistrationBox()
{
    VurAgentInfoWidget page;
    page.show();
    MkBVolumes device;
    plug(device, QStringLiteral("ZB0000000000REG1"));
    QTRY_VERIFY_WITH_TIMEOUT(page.myDevicePage() && page.myDevicePage()->layoutStyle() == 1, 15000);
    // The automatic update check of the page follows the device list.
    QTRY_COMPARE_WITH_TIMEOUT(deviceDialogs(), 1, 10000);
    m_opened.clear();

    m_presenter.whileOpen = [&] { device.unplug(m_table); };
    m_presenter.closeWhen = [&] { return page.noDevicePage() != nullptr; };
    QTest::mouseClick(page.myDevicePage()->findChild<QPushButton *>(QStringLiteral("btn_registerinfo")),
                      Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_presenter.texts,
                              QStringList{QStringLiteral("Your device is successfully registered.")}, 15000);
    QCOMPARE(m_model.ownerOf(QStringLiteral("ZB0000000000REG1")), kUser);
    QTest::qWait(300);

    QVERIFY(page.noDevicePage());
    QCOMPARE(page.noDevicePage()->displayStatus(), 0);
    QVERIFY(!page.myDevicePage());
    QVERIFY(!page.mapPage());
    QVERIFY(!m_ctrl->mapTab());
    QCOMPARE(deviceDialogs(), 0);
    QCOMPARE(m_presenter.texts.size(), 1);
}

void TestDeviceGone::lateCheckResult_data()
{
    QTest::addColumn<QString>("answer"); // null: the exchange fails
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("another"); // another device is connected when it comes
    QTest::newRow("11 after it left") << QStringLiteral("SUCCESS:S0003") << 11 << false;
    QTest::newRow("12 after it left") << QStringLiteral("ERROR:E0008") << 12 << false;
    QTest::newRow("13 after it left") << QStringLiteral("ERROR:E0001") << 13 << false;
    QTest::newRow("14 after it left") << QStringLiteral("SUCCESS:S0004") << 14 << false;
    QTest::newRow("15 after it left") << QString() << 15 << false;
    QTest::newRow("11 for the one before") << QStringLiteral("SUCCESS:S0003") << 11 << true;
    QTest::newRow("15 for the one before") << QString() << 15 << true;
}

// The answer to a registration check comes after the device left: it builds
// no page, says nothing and leaves the last registration status.
void TestDeviceGone::lateCheckResult()
{
    QFETCH(QString, answer);
    QFETCH(int, status);
    QFETCH(bool, another);
    static int round = 0;
    const QString first = QStringLiteral("ZB00000000LATE%1").arg(++round, 2, 10, QLatin1Char('0'));
    const QString second = first + QStringLiteral("B");
    m_held.hold(first, answer);

    VurAgentInfoWidget page;
    page.show();
    MkBVolumes device;
    plug(device, first);
    QTRY_VERIFY_WITH_TIMEOUT(m_held.hasArrived(first), 15000);
    unplug(device);
    QTRY_VERIFY(page.noDevicePage());

    MkBVolumes other;
    if (another) {
        m_held.hold(second, QString::fromLatin1(FakeAccountModel::kNotRegistered));
        plug(other, second);
        QTRY_VERIFY_WITH_TIMEOUT(m_ctrl->currentDevice().bArrival, 10000);
    }
    const int lastReg = m_ctrl->lastRegStatus();
    QSignalSpy results(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    const auto arrived = [&results](int wanted) {
        for (const QList<QVariant> &result : std::as_const(results))
            if (result.at(0).value<ACTION_STATUS>() == wanted)
                return true;
        return false;
    };
    m_held.release(first);
    QTRY_VERIFY_WITH_TIMEOUT(arrived(status), 15000);
    QTest::qWait(200);

    QVERIFY(!page.myDevicePage());
    if (another) {
        // The other device's own check is still to come: no tab yet.
        QCOMPARE(page.tabWidget()->count(), 0);
    } else {
        QVERIFY(page.noDevicePage());
        QCOMPARE(page.noDevicePage()->displayStatus(), 0);
    }
    QCOMPARE(m_ctrl->lastRegStatus(), lastReg);
    QVERIFY(m_presenter.texts.isEmpty());
    QCOMPARE(deviceDialogs(), 0);

    if (another) {
        m_held.release(second);
        QTRY_VERIFY_WITH_TIMEOUT(page.myDevicePage() && page.myDevicePage()->layoutStyle() == 1, 15000);
    }
}

// Deregister a device of the account; a device plugged in while the question
// is up rebuilds the Settings page under it. Yes is still carried out: the
// request, the chosen backups removed, the message.
void TestDeviceGone::deregistrationConfirmedAfterARebuild()
{
    const QString listed = QStringLiteral("ZB0000000000DEL1");
    m_model.addDevice(kUser, {listed, QStringLiteral("1"), QStringLiteral("H214"),
                              QStringLiteral("Zarto 530"), QStringLiteral("2026/01/01")});
    QDir().mkpath(m_env->dataFolder() + QStringLiteral("/backup"));
    for (const char *part : {"-sys.7z", "-data.7z"}) {
        QFile archive(backupFile(listed + QLatin1String(part)));
        QVERIFY(archive.open(QIODevice::WriteOnly));
    }

    VurAgentInfoWidget page;
    page.show();
    QPointer<DevSettingWidget> entry;
    const auto findEntry = [&] {
        for (DevSettingWidget *candidate :
             page.settingPage() ? page.settingPage()->deviceEntries() : QList<DevSettingWidget *>())
            if (candidate->devInfo().sUUID == listed)
                entry = candidate;
        return bool(entry);
    };
    QTRY_VERIFY_WITH_TIMEOUT(findEntry(), 10000);

    MkBVolumes device;
    bool asked = false;
    onNextBox([&](QMessageBox *box) {
        asked = true;
        plug(device, QStringLiteral("ZB0000000000DEL2"));
        QTRY_VERIFY_WITH_TIMEOUT(!entry, 10000);
        box->checkBox()->click();
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("btn_deregister")), Qt::LeftButton);
    QVERIFY(asked);

    QTRY_VERIFY_WITH_TIMEOUT(m_model.ownerOf(listed).isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_presenter.texts.contains(QStringLiteral("Your device is successfully deregistered.")), 10000);
    QVERIFY(!QFile::exists(backupFile(listed + QStringLiteral("-sys.7z"))));
    QVERIFY(!QFile::exists(backupFile(listed + QStringLiteral("-data.7z"))));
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
