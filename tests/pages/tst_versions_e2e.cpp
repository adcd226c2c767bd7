// End to end: a simulated ZartoMkB is plugged in while signed in to the fake
// account service; the page's automatic update check runs in the real check
// dialog against an update service that stalls or cannot be reached. The
// versions section claims no state that no check produced.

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
#include "testenv.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The box is never executed, so no modal message holds up the test; its text is kept for
// comparison, and each row clears the list before it starts.
struct Recorder : MessagePresenter
{
    QStringList texts;
    void present(QMessageBox &box) override { texts << box.text(); }
};

// Compared with the label as a whole, so the brackets are part of the expected text.
const char kUpToDate[] = "[The device software is up-to-date.]";

// Calls back for every window that is shown.
class ShowWatch : public QObject
{
public:
    // A filter on the application object sees the events of all widgets, so a dialog can be caught
    // without a pointer to it. Qt drops the filter when this object is destroyed.
    explicit ShowWatch(std::function<void(QWidget *)> onShow) : m_onShow(std::move(onShow))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Child widgets get Show events too, so isWindow() keeps them out. The callback runs
        // before the window itself handles the event.
        if (event->type() == QEvent::Show && object->isWidgetType() &&
            static_cast<QWidget *>(object)->isWindow())
            m_onShow(static_cast<QWidget *>(object));
        // False lets the event go on to the window; true would swallow it.
        return false;
    }

private:
    std::function<void(QWidget *)> m_onShow;
};

} // namespace

class TestVersionsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void claimFollowsTheCheck_data();
    void claimFollowsTheCheck();

private:
    // Members are destroyed in reverse order, so the service goes before the environment it was
    // created in.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    QString m_table;
    Recorder m_recorder;
};

void TestVersionsEndToEnd::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    m_env = std::make_unique<TestEnv>();
    m_table = m_env->root() + QStringLiteral("/volumes.tab");
    const QString ports = m_env->root() + QStringLiteral("/ports.tab");
    MkBVolumes::setTable(m_table, {});
    // The temporary creates an empty file and closes it at the end of the statement.
    QFile(ports).open(QIODevice::WriteOnly);
    // Both variables are set before this function first calls getInstance(), so the controller
    // cannot start up without them.
    qputenv("ZARTOAGENT_VOLUME_TABLE", m_table.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());

    // An account whose devices are not registered: the page's automatic
    // update check follows the device list.
    m_service = std::make_unique<FakeService>();
    QVERIFY(m_service->isListening());
    // Replies are chosen by operation name alone, whatever the parameters; an operation not listed
    // gets a null string.
    m_service->setSoapHandler([](const QString &op, const QList<FakeService::Param> &) -> QString {
        if (op == QLatin1String("login"))
            return QStringLiteral("SESSION-CLAIM");
        if (op == QLatin1String("checkDeviceReg"))
            return QStringLiteral("SUCCESS:S0004");
        if (op == QLatin1String("getCustomerSetting"))
            return QStringLiteral("{\"sync\":\"false\",\"kept\":\"true\"}");
        if (op == QLatin1String("getDeviceList"))
            return QStringLiteral("[]");
        return QString();
    });
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("DevUpdate"),
                           m_service->url(QStringLiteral("/update")));
    // The three addresses below share this stalled path, so no answer from them can interfere with
    // the update check.
    m_service->setFault(QStringLiteral("/map"), FakeFault::stall());
    for (const char *key : {"MapUpdate", "Eshop", "MapLanguage"})
        IniSettings().setValue(QStringLiteral("URL"), QString::fromLatin1(key),
                               m_service->url(QStringLiteral("/map")));

    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    VurAgentCtrlMgr::setResultHoldMs(0);
    DialogLauncher::setOpener({}); // the real update check dialog
    ctrl->setMessagePresenter(&m_recorder);
    ctrl->login(QStringLiteral("{\"user\":\"rider@zarto.example\",\"password\":\"secret\"}"));
    // The wait keeps the event loop running until the login reply has set a session id. The rows
    // rely on being signed in.
    QTRY_VERIFY_WITH_TIMEOUT(!ctrl->sessionId().isEmpty(), 10000);
}

void TestVersionsEndToEnd::cleanupTestCase()
{
    // The recorder is a member of this test object, so the controller must let go of it before the
    // object is destroyed.
    VurAgentCtrlMgr::getInstance()->setMessagePresenter(nullptr);
}

// Whatever a row left plugged in leaves before the next.
void TestVersionsEndToEnd::cleanup()
{
    MkBVolumes::setTable(m_table, {});
    // QtTest runs this after a failed row too, where an early return may have skipped the unplug.
    QTRY_VERIFY_WITH_TIMEOUT(!VurAgentCtrlMgr::getInstance()->currentDevice().bArrival, 15000);
}

void TestVersionsEndToEnd::claimFollowsTheCheck_data()
{
    // Each row has its own uuid, which is also its settings group, so no row reads a state stored
    // for another.
    QTest::addColumn<QString>("uuid");
    // Empty means that nothing is written, as for a device never checked.
    QTest::addColumn<QString>("stored");     // "update" of the device's group before the plug
    QTest::addColumn<bool>("serviceStalls"); // else the connection drops
    QTest::addColumn<QString>("whileChecking");
    QTest::addColumn<QString>("afterCheck");
    QTest::newRow("never checked, the check still running")
        << "ZB-CLAIM-0001" << QString() << true << QString() << QString();
    QTest::newRow("never checked, the check fails")
        << "ZB-CLAIM-0002" << QString() << false << QString() << QString();
    QTest::newRow("up to date before, this check fails")
        << "ZB-CLAIM-0003"
        << "false" << false << QString::fromLatin1(kUpToDate) << QString();
    // Stored "true" first shows "[Update available]" with the button "Updates"; after the dropped
    // connection the label is empty and the button reads "Check for Updates".
    QTest::newRow("update available before, this check fails")
        << "ZB-CLAIM-0004"
        << "true" << false << "[Update available]" << QString();
}

void TestVersionsEndToEnd::claimFollowsTheCheck()
{
    QFETCH(QString, uuid);
    QFETCH(QString, stored);
    QFETCH(bool, serviceStalls);
    QFETCH(QString, whileChecking);
    QFETCH(QString, afterCheck);
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    // Set before the plug, because the arrival is what sets off the check.
    m_service->setFault(QStringLiteral("/update"), serviceStalls ? FakeFault::stall() : FakeFault::drop(0));
    if (!stored.isEmpty())
        IniSettings().setValue(uuid, QStringLiteral("update"), stored);
    m_recorder.texts.clear();

    VurAgentInfoWidget page;
    page.show();
    MkBVolumes device;
    MkBVolumes::Identity identity;
    identity.uuid = uuid;
    device.build(identity);

    // The check dialog runs its own loop: what the section shows while it is
    // open is read when it shows, its request sent.
    QPointer<MyDevVersionWidget> section;
    QString shownWhileChecking;
    QString buttonWhileChecking;
    bool dialogSeen = false;
    // Runs nested inside the wait for dialogSeen below. Only the first matching dialog counts, and
    // the captured locals are declared earlier, so they outlive the watch.
    ShowWatch watch([&](QWidget *dialog) {
        if (dialogSeen || dialog->accessibleName() != QLatin1String("CheckUpdateDialog"))
            return;
        dialogSeen = true;
        section = page.myDevicePage() ? page.myDevicePage()->versionSection() : nullptr;
        if (section) {
            // The texts are copied now because a failed check changes them once the dialog is
            // done.
            shownWhileChecking = section->findChild<QLabel *>(QStringLiteral("label_devstatus"))->text();
            buttonWhileChecking = section->findChild<QPushButton *>(QStringLiteral("btn_check"))->text();
        }
        // A stalled request brings no reply to close the dialog, so the unplug does it, after the
        // texts are read.
        if (serviceStalls) // a device change ends the dialog
            device.unplug(m_table);
    });
    // The watch is already installed here, so the dialog cannot open unseen.
    device.plug(m_table);

    QTRY_VERIFY_WITH_TIMEOUT(dialogSeen, 20000);
    // Without this, a missing section would pass as an empty label in the rows that expect one.
    QVERIFY(!buttonWhileChecking.isEmpty()); // the page's section was there
    QCOMPARE(shownWhileChecking, whileChecking);
    QCOMPARE(buttonWhileChecking, whileChecking.contains(QLatin1String("available"))
                                      ? QStringLiteral("Updates")
                                      : QStringLiteral("Check for Updates"));
    if (!serviceStalls) {
        QTRY_VERIFY_WITH_TIMEOUT(!ctrl->checkUpdateDialog(), 15000);
        // Comparing the whole list also catches a second message for the same failure.
        QCOMPARE(m_recorder.texts,
                 QStringList{QStringLiteral(
                     "Failed to connect to the VurShare Server. Please check your internet connection.")});
        QVERIFY(section);
        QCOMPARE(section->findChild<QLabel *>(QStringLiteral("label_devstatus"))->text(), afterCheck);
        QCOMPARE(section->findChild<QPushButton *>(QStringLiteral("btn_check"))->text(),
                 QStringLiteral("Check for Updates"));
        // A language change keeps it; so does a section built afresh.
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers before it returns, so the label can be read at once.
        QCoreApplication::sendEvent(section, &change);
        QCOMPARE(section->findChild<QLabel *>(QStringLiteral("label_devstatus"))->text(), afterCheck);
        // This widget is not part of the page, so its text cannot come from the existing section's
        // label.
        MyDevVersionWidget rebuilt;
        rebuilt.setLayout(1);
        QCOMPARE(rebuilt.findChild<QLabel *>(QStringLiteral("label_devstatus"))->text(), afterCheck);
        device.unplug(m_table);
    }
    // Both branches end here: the stalled row unplugged in the callback, the others just above.
    QTRY_VERIFY_WITH_TIMEOUT(page.noDevicePage() && page.noDevicePage()->displayStatus() == 0, 15000);
}

// Supplies a main() with the QApplication that widgets need.
QTEST_MAIN(TestVersionsEndToEnd)
#include "tst_versions_e2e.moc"
