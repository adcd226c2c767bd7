// The sync section of the device page: brand texts, button fonts, end
// states, busy animation, the start and stop of a run and the record sync
// steps, offscreen through object names.
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "fakeservice.h"
#include "mkbvolumes.h"
#include "pages/mydevicewidget.h"
#include "platform/shell.h"
#include "sync/mydevsharesyncwidget.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Keeps the text of each box and returns without showing it, so no modal dialog holds up a test
// run.
struct RecordingPresenter : MessagePresenter
{
    QStringList texts;
    // Runs inside present(), after the text is stored, so a test can look at the state at the
    // moment a message comes up. init() clears it, because a test may set a lambda that refers to
    // its own locals.
    std::function<void()> onPresent;
    void present(QMessageBox &box) override
    {
        texts << box.text();
        if (onPresent)
            onPresent();
    }
};

// The picture goes through QPixmap, as the one on the label does, so that both sides of a
// comparison have passed the same conversion. The compare is then by image content.
QImage frame(const QString &path)
{
    return QPixmap(path).toImage();
}

QImage shown(const QLabel *label)
{
    return label->pixmap().toImage();
}

// Gives the statuses in the order the spy recorded them. The test's own emitStatus() calls use the
// same signal, so they are in the list too if the spy was made before them. Reading the argument
// relies on ACTION_STATUS being known to the meta type system, see initTestCase().
QList<int> statuses(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << int(args.at(0).value<ACTION_STATUS>());
    return out;
}

} // namespace

// The controller is one shared object for all tests, so what a test changes on it stays until
// init() sets it again. The tests play the controller's part by emitting its actionFinish signal,
// then read the section's widgets and status.
class TestSyncSection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: the first and last run once, init() and cleanup() run
    // around each test function and each of its data rows. A slot ending in _data fills the rows
    // for the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void brandTexts_data();
    void brandTexts();
    void buttonFont_data();
    void buttonFont();
    void endStates_data();
    void endStates();
    void corruptRecordMessageFirst();
    void debugText();
    void busyAnimationContinues();
    void stopWhileSyncing();
    void languageChange_data();
    void languageChange();
    void runWithoutWork_data();
    void runWithoutWork();
    void secondRunStartsNeutral();
    void syncListCounts();
    void errorEndsPartial();
    void mkaRun();
    void autoRunReportsEnd();
    void secondStartRefused();
    void settingsNotRead();
    void devicePageShowsSection();

private:
    // The caller owns the section. As a local it is destroyed when the test function returns,
    // before cleanup() runs.
    std::unique_ptr<MyDevShareSyncWidget> makeSection();
    // Both type and object name must match, otherwise findChild() gives null. The object names in
    // the section are therefore part of what these tests depend on.
    template <typename T> T *child(MyDevShareSyncWidget *w, const char *name)
    {
        return w->findChild<T *>(QString::fromLatin1(name));
    }
    void setMkB(const QString &project = QStringLiteral("H214"));
    void setMkA();
    // Emits the signal in the controller's place. Many tests compare widgets on the very next
    // line, so they count on the section handling the status within this call.
    void emitStatus(int status, const QString &text = QString())
    {
        emit m_ctrl->actionFinish(actionStatus(status), text);
    }

    // Members are destroyed in reverse order of declaration, so the volumes and the service go
    // before the environment.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<MkBVolumes> m_volumes;
    // Not owned, it is the instance that getInstance() hands out.
    VurAgentCtrlMgr *m_ctrl = nullptr;
    RecordingPresenter m_presenter;
    QStringList m_openedUrls;
    QStringList m_settingsRequests;
};

void TestSyncSection::initTestCase()
{
    // Needed for the spies, which store the status as a QVariant that statuses() converts back.
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    m_env = std::make_unique<TestEnv>();
    const QString volumes = m_env->root() + QStringLiteral("/volumes.tab");
    const QString ports = m_env->root() + QStringLiteral("/ports.tab");
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, so both tables exist and are empty.
    QFile(volumes).open(QIODevice::WriteOnly);
    QFile(ports).open(QIODevice::WriteOnly);
    // Set before the controller is fetched below, so that the paths are in place whenever it comes
    // to read them.
    qputenv("ZARTOAGENT_VOLUME_TABLE", volumes.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());
    // The sync service never answers: every result here is the test's own.
    m_service = std::make_unique<FakeService>();
    m_service->setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::stall());
    m_service->setFault(QStringLiteral("/stall.gpx"), FakeFault::stall());
    IniSettings::createUserFileFromDefaults();
    // Written after the user file has been created from the defaults, and before the controller is
    // fetched.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    m_ctrl = VurAgentCtrlMgr::getInstance();
    VurAgentCtrlMgr::setResultHoldMs(0);
    // Short, but not zero: mkaRun() checks the gap between the click and the start of the run.
    MyDevShareSyncWidget::setStartDelayMs(50);
    m_ctrl->setMessagePresenter(&m_presenter);
    // Returning true reports the link as opened, while the test only stores it. The lambda holds
    // this object, so cleanupTestCase() has to take it out again.
    Shell::setUrlOpener([this](const QUrl &url) {
        m_openedUrls << url.toString();
        return true;
    });
    // Account settings requests are recorded, not sent.
    QObject::disconnect(m_ctrl, &VurAgentCtrlMgr::emitGetCustomSetting, nullptr, nullptr);
    // Must come after the disconnect above, which drops every receiver of the signal and would
    // drop this one as well.
    connect(m_ctrl, &VurAgentCtrlMgr::emitGetCustomSetting, this,
            [this](const QString &request) { m_settingsRequests << request; });
    // Built once for all tests; setMkB() enters its two roots as the drives of the device.
    m_volumes = std::make_unique<MkBVolumes>();
    m_volumes->build();
}

void TestSyncSection::init()
{
    // Brand, language and the other fields are set before any section exists. Tests that want
    // other values change them before makeSection(), since the texts are compared straight after
    // construction.
    m_ctrl->m_bSecondBrand = false;
    m_ctrl->m_sLangCode = QStringLiteral("en");
    m_ctrl->m_bRomSizeManage = false;
    m_ctrl->m_sSignedInUser = QStringLiteral("rider@example.org");
    m_ctrl->m_sSessionId = QStringLiteral("S-1");
    m_presenter.texts.clear();
    m_presenter.onPresent = {};
    m_openedUrls.clear();
    m_settingsRequests.clear();
    // debugText() writes "true" to the settings file, which would otherwise stay there for the
    // tests after it.
    IniSettings().setValue(QStringLiteral("DEBUG"), QStringLiteral("Sync"), QStringLiteral("false"));
    // A connected ZartoMkB with project code H214 is the starting point. Tests for another device
    // or model call a setter again before they build the section.
    setMkB();
    // A record sync list asked for stays under way: its one ride download stalls.
    QFile script(Folders::join(Folders::tempFolder(), QStringLiteral("Sync.script")));
    // Truncated, so the script holds just this one line however many tests have run before.
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(
        QStringLiteral("download;h;ride;%1\n").arg(m_service->url(QStringLiteral("/stall.gpx"))).toUtf8());
}

void TestSyncSection::cleanup()
{
    // A worker held by the stalled download would otherwise live on into the next test, because
    // the controller outlasts the section.
    m_ctrl->doStopSyncWorker();
}

void TestSyncSection::cleanupTestCase()
{
    // The opener and the presenter both belong to this test object, so the program must let go of
    // them before it is destroyed.
    Shell::setUrlOpener({});
    m_ctrl->setMessagePresenter(nullptr);
}

// Makes a ZartoMkB the current device. The project code decides the path of a run: with H999
// status 70 follows a 36 at once, while with the default H214 the tests wait for it.
void TestSyncSection::setMkB(const QString &project)
{
    // The slot gets a pointer to the info inside the record, not a copy, so the fields filled in
    // afterwards are seen through the slot as well.
    Worker::DEVINFOEX *slot = m_ctrl->m_curDevInfoEx;
    slot->bArrival = true;
    slot->nDevType = 2;
    *slot->ppDevInfo = &m_ctrl->m_ZartoMkBRecord.info;
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("ZB00112233445566");
    m_ctrl->m_ZartoMkBRecord.info.sSkuId = QStringLiteral("1");
    m_ctrl->m_ZartoMkBRecord.info.sHwName = QStringLiteral("ZartoMkB");
    m_ctrl->m_ZartoMkBRecord.info.sProjectCode = project;
    m_ctrl->m_ZartoMkBRecord.driveRoots = QStringList{m_volumes->systemRoot(), m_volumes->dataRoot()};
    m_ctrl->m_bDeviceConnected = true;
}

// Points the slot that init() had set to the ZartoMkB at the ZartoMkA record instead, and changes
// the type from 2 to 1 to match.
void TestSyncSection::setMkA()
{
    Worker::DEVINFOEX *slot = m_ctrl->m_curDevInfoEx;
    slot->bArrival = true;
    slot->nDevType = 1;
    *slot->ppDevInfo = &m_ctrl->m_ZartoMkARecord.info;
    m_ctrl->m_ZartoMkARecord.info.sProjectCode.clear();
    // No test creates this path, so there is no device to talk to behind it.
    m_ctrl->m_ZartoMkARecord.sComPort = m_env->root() + QStringLiteral("/no-such-port");
    m_ctrl->m_bDeviceConnected = true;
}

std::unique_ptr<MyDevShareSyncWidget> TestSyncSection::makeSection()
{
    auto section = std::make_unique<MyDevShareSyncWidget>();
    // isVisible() is false for every child of a window that is not shown, so without this the
    // visibility checks would mean nothing.
    section->show();
    return section;
}

void TestSyncSection::brandTexts_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("done");
    QTest::newRow("first brand") << false << "VurShare synchronisation"
                                 << "All data has been uploaded to VurShare successfully.";
    QTest::newRow("second brand") << true << "OrbistanZarto synchronisation"
                                  << "All data has been uploaded to OrbistanZarto successfully.";
}

void TestSyncSection::brandTexts()
{
    QFETCH(bool, second);
    QFETCH(QString, title);
    QFETCH(QString, done);
    // Has to be set before the section is built, because the title is compared without any further
    // event.
    m_ctrl->m_bSecondBrand = second;
    auto w = makeSection();
    QCOMPARE(w->objectName(), QStringLiteral("MyDevShareSyncWidget"));
    QCOMPARE(w->size(), QSize(800, 95));
    QCOMPARE(child<QGroupBox>(w.get(), "groupBox_sync")->title(), title);
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->text(), QStringLiteral("View my data"));
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync_again")->text(), QStringLiteral("Sync again"));
    QVERIFY(child<QPushButton>(w.get(), "btn_sync_again")->isVisible());
    for (const char *name : {"label_upload", "label_download", "label_segment"})
        QVERIFY(!child<QLabel>(w.get(), name)->isVisible());
    // Nothing was synced yet: neither the tick nor the done text, also after
    // a language change.
    QVERIFY(child<QLabel>(w.get(), "label_sync")->text().isEmpty());
    QVERIFY(!child<QLabel>(w.get(), "label_syncicon")->isVisible());
    QVERIFY(w->syncStatus() != 73);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() handles the event before it returns and does not take ownership, so an event on
    // the stack is fine and the result can be checked at once.
    QCoreApplication::sendEvent(w.get(), &change);
    QVERIFY(child<QLabel>(w.get(), "label_sync")->text().isEmpty());
    // A run that ended on 73 shows them.
    emitStatus(73);
    QCOMPARE(child<QLabel>(w.get(), "label_sync")->text(), done);
    QVERIFY(child<QLabel>(w.get(), "label_syncicon")->isVisible());
    QVERIFY(!child<QLabel>(w.get(), "label_syncicon")->pixmap().isNull());
    QCOMPARE(w->syncStatus(), 73);
}

void TestSyncSection::buttonFont_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("points");
    QTest::newRow("de") << "de" << 9;
    QTest::newRow("ru") << "ru" << 8;
    QTest::newRow("fr") << "fr" << 10;
    QTest::newRow("en") << "en" << 12;
    // A code without an entry of its own gets the same 12 points as English.
    QTest::newRow("unlisted") << "zz" << 12;
}

void TestSyncSection::buttonFont()
{
    QFETCH(QString, code);
    QFETCH(int, points);
    m_ctrl->m_sLangCode = code;
    auto w = makeSection();
    for (const char *name : {"btn_sync", "btn_sync_again"}) {
        const QFont font = child<QPushButton>(w.get(), name)->font();
        // family() gives the family that was asked for, not the one found on the system, so this
        // holds on a machine without Arial.
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), points);
    }
    // A language change picks the new size.
    m_ctrl->m_sLangCode = QStringLiteral("hu");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.get(), &change);
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->font().pointSize(), 9);
}

void TestSyncSection::endStates_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button"); // empty: unchanged ("Stop")
    QTest::addColumn<bool>("againShown");
    QTest::addColumn<int>("messages");
    // In these rows the second button is shown just where the main one reads "View my data"; in
    // the others the main button itself offers the next try. Status 74 differs from 73 by its
    // message box, and 77 from 75 likewise.
    QTest::newRow("73 done") << 73 << "All data has been uploaded to VurShare successfully."
                             << "View my data" << true << 0;
    QTest::newRow("74 corrupt") << 74 << "All data has been uploaded to VurShare successfully."
                                << "View my data" << true << 1;
    QTest::newRow("75 partial") << 75 << "Some data cannot be uploaded to VurShare."
                                << "Sync again" << false << 0;
    QTest::newRow("76 offline") << 76 << "Connect to the Internet to upload your data to VurShare."
                                << "Try again" << false << 0;
    QTest::newRow("107 offline") << 107 << "Connect to the Internet to upload your data to VurShare."
                                 << "Try again" << false << 0;
    QTest::newRow("77 device full") << 77 << "Some data cannot be uploaded to VurShare."
                                    << "Sync again" << false << 1;
}

// From the syncing state (counts and busy picture shown, "Stop").
void TestSyncSection::endStates()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(bool, againShown);
    QFETCH(int, messages);
    auto w = makeSection();
    // Makes this a run started by the user, which the check for status 80 at the end depends on.
    child<QPushButton>(w.get(), "btn_sync_again")->click();
    QVERIFY(!child<QPushButton>(w.get(), "btn_sync_again")->isVisible());
    // Status 78 carries the counts of the running list, 71 the result of the check. With 3 records
    // and 1 track there is work, so the section turns busy.
    emitStatus(78, QStringLiteral("{\"records\":\"3\",\"tracks\":\"1\"}"));
    emitStatus(71, QStringLiteral("{\"records\":\"3\",\"tracks\":\"1\",\"delete\":\"0\"}"));
    QVERIFY(w->isBusy());
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->text(), QStringLiteral("Stop"));

    // Made only now, so it records the end status and what follows from it, not the steps before.
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    emitStatus(status);
    QVERIFY(!w->isBusy());
    QCOMPARE(w->syncStatus(), status);
    QCOMPARE(child<QLabel>(w.get(), "label_sync")->text(), text);
    QVERIFY(child<QLabel>(w.get(), "label_sync")->isVisible());
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->text(),
             button.isEmpty() ? QStringLiteral("Stop") : button);
    QVERIFY(child<QPushButton>(w.get(), "btn_sync")->isEnabled());
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync_again")->isVisible(), againShown);
    for (const char *name : {"label_upload", "label_download", "label_segment"})
        QVERIFY(!child<QLabel>(w.get(), name)->isVisible());
    // init() emptied the list, so this counts the boxes of this row alone.
    QCOMPARE(m_presenter.texts.size(), messages);
    // The user started this run: no end notice for the other pages.
    QVERIFY(!statuses(spy).contains(80));
}

void TestSyncSection::corruptRecordMessageFirst()
{
    auto w = makeSection();
    QStringList urlsAtMessage;
    // Copies the links opened so far at the moment the message appears. An empty copy together
    // with one link afterwards proves the order: message first, then the page.
    m_presenter.onPresent = [&] { urlsAtMessage = m_openedUrls; };
    emitStatus(74);
    // Also makes sure the hook ran at all; without a message the copy would be empty for the wrong
    // reason.
    QCOMPARE(m_presenter.texts.size(), 1);
    QVERIFY(urlsAtMessage.isEmpty());
    QCOMPARE(m_openedUrls.size(), 1);
    QVERIFY2(m_openedUrls.first().contains(QStringLiteral("recording/corrupt")) ||
                 m_openedUrls.first().contains(QStringLiteral("/en")),
             qPrintable(m_openedUrls.first()));
    // Status 74 shares its text with 73, but not the tick.
    QVERIFY(!child<QLabel>(w.get(), "label_syncicon")->isVisible());
}

// The debug text is not one the button knows, so a click starts a run.
void TestSyncSection::debugText()
{
    // Has to be in the settings before status 73 sets the button text.
    IniSettings().setValue(QStringLiteral("DEBUG"), QStringLiteral("Sync"), QStringLiteral("true"));
    auto w = makeSection();
    emitStatus(73);
    QPushButton *button = child<QPushButton>(w.get(), "btn_sync");
    QCOMPARE(button->text(), QStringLiteral("test"));
    button->click();
    // The request may come only after the click has returned, so the event loop must run while
    // waiting.
    QTRY_COMPARE(m_settingsRequests.size(), 1);
    QVERIFY(m_openedUrls.isEmpty());
    QVERIFY(m_settingsRequests.first().contains(QStringLiteral("\"user\":\"rider@example.org\"")));
}

void TestSyncSection::busyAnimationContinues()
{
    auto w = makeSection();
    QLabel *icon = child<QLabel>(w.get(), "label_syncicon");
    // The picture from before the run, kept to show later that the busy pictures have replaced it.
    const QImage check = icon->pixmap().toImage();
    emitStatus(71, QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"0\"}"));
    QVERIFY(w->isBusy());
    QVERIFY(icon->isVisible());
    // The counter names the picture the next step will show. Starting at 1, three steps show 01,
    // 02 and 03 and leave it at 4.
    QCOMPARE(w->busyFrame(), 1);
    // Called by name through the meta object, which works whatever the access of the slot; the
    // call returns false if there is no such slot. Stepping by hand keeps the number of steps
    // exact.
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(w.get(), "syncBusySkin"));
    QCOMPARE(shown(icon), frame(QStringLiteral(":/res/loading03.png")));
    QVERIFY(icon->pixmap().toImage() != check);
    child<QPushButton>(w.get(), "btn_sync")->click(); // Stop
    QVERIFY(!w->isBusy());

    emitStatus(71, QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"0\"}"));
    QVERIFY(QMetaObject::invokeMethod(w.get(), "syncBusySkin"));
    // Stop and a new start leave the counter at 4, so the animation goes on where it was. This
    // step shows 04, the next three show 05, 06 and 01, and the counter ends at 2.
    QCOMPARE(shown(icon), frame(QStringLiteral(":/res/loading04.png")));
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(w.get(), "syncBusySkin"));
    QCOMPARE(w->busyFrame(), 2); // after loading06 comes loading01
    QCOMPARE(shown(icon), frame(QStringLiteral(":/res/loading01.png")));
    // The timer drives it too.
    const int frame = w->busyFrame();
    QTRY_VERIFY_WITH_TIMEOUT(w->busyFrame() != frame, 2000);
}

void TestSyncSection::stopWhileSyncing()
{
    auto w = makeSection();
    emitStatus(71, QStringLiteral("{\"records\":\"2\",\"tracks\":\"1\",\"delete\":\"0\"}"));
    QPushButton *button = child<QPushButton>(w.get(), "btn_sync");
    QCOMPARE(button->text(), QStringLiteral("Stop"));
    // Still there because the script written by init() has a single download that never finishes.
    QVERIFY(m_ctrl->syncWorker()); // the record sync list is under way
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    button->click();
    QVERIFY(!m_ctrl->syncWorker());
    // An exact list: the stop sends 59 and nothing else. The 79 checked below is the section's own
    // status and does not go out as a signal.
    QCOMPARE(statuses(spy), QList<int>{59});
    QCOMPARE(button->text(), QStringLiteral("Sync again"));
    QCOMPARE(w->syncStatus(), 79);
    QCOMPARE(child<QLabel>(w.get(), "label_sync")->text(),
             QStringLiteral("Some data cannot be uploaded to VurShare."));
    QVERIFY(!child<QLabel>(w.get(), "label_syncicon")->isVisible());
    QVERIFY(!child<QLabel>(w.get(), "label_upload")->isVisible());
    QVERIFY(!w->isBusy());
}

void TestSyncSection::languageChange_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::newRow("offline") << 76 << "Connect to the Internet to upload your data to VurShare."
                             << "View my data";
    QTest::newRow("device full") << 77 << "Some data cannot be uploaded to VurShare."
                                 << "View my data";
    QTest::newRow("done") << 73 << "All data has been uploaded to VurShare successfully."
                          << "View my data";
}

// A language change writes the text again to fit the status, but sets the button to "View my
// data". Without it, 76 gives "Try again" and 77 gives "Sync again", as endStates() shows.
void TestSyncSection::languageChange()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, button);
    auto w = makeSection();
    emitStatus(status);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.get(), &change);
    QCOMPARE(child<QLabel>(w.get(), "label_sync")->text(), text);
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->text(), button);
    QCOMPARE(child<QGroupBox>(w.get(), "groupBox_sync")->title(), QStringLiteral("VurShare synchronisation"));
    QVERIFY(w->windowTitle().isEmpty());
}

void TestSyncSection::runWithoutWork_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("messages");
    // The counts may be strings or plain numbers, and a missing "error" counts as none. An error
    // turns the end from 73 into 75 even with no work, and "corrupt" adds the message box.
    QTest::newRow("all zero") << "{\"records\":\"0\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"0\"}" << 73
                              << 0;
    QTest::newRow("numbers") << "{\"records\":0,\"tracks\":0,\"delete\":0}" << 73 << 0;
    QTest::newRow("sync error") << "{\"records\":\"0\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"1\"}"
                                << 75 << 0;
    QTest::newRow("corrupt rides")
        << "{\"records\":\"0\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"1\",\"corrupt\":\"1\"}" << 75
        << 1;
}

// Nothing to do: the section goes to its end state at once, never busy.
void TestSyncSection::runWithoutWork()
{
    QFETCH(QString, result);
    QFETCH(int, end);
    QFETCH(int, messages);
    auto w = makeSection();
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    emitStatus(71, result);
    // The test itself sends only 71, so the end status in the list was sent in answer to it.
    QTRY_VERIFY(statuses(spy).contains(end));
    QCOMPARE(m_presenter.texts.size(), messages);
    // first() needs a list that is not empty, and the other rows have no message.
    if (messages)
        QVERIFY(m_presenter.texts.first().contains(QStringLiteral("Failed to process this recording")));
    QVERIFY(!w->isBusy());
    QVERIFY(child<QPushButton>(w.get(), "btn_sync")->isEnabled());
    QCOMPARE(w->syncStatus(), end);
    QVERIFY(!child<QLabel>(w.get(), "label_upload")->isVisible());
}

// A new run shows nothing of the last one: no tick, no done text, and the
// busy picture from its first step on, through the whole check.
void TestSyncSection::secondRunStartsNeutral()
{
    auto w = makeSection();
    emitStatus(73);
    QLabel *icon = child<QLabel>(w.get(), "label_syncicon");
    QLabel *text = child<QLabel>(w.get(), "label_sync");
    QCOMPARE(shown(icon), frame(QStringLiteral(":/res/check-icon.png")));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    child<QPushButton>(w.get(), "btn_sync_again")->click();
    // The same checks run twice: right after the click, while the start is still pending, and
    // again once the settings have been asked for.
    for (bool checkAsked : {false, true}) {
        if (checkAsked)
            QTRY_VERIFY(!m_settingsRequests.isEmpty());
        QVERIFY(text->text().isEmpty());
        QVERIFY(w->isBusy());
        QVERIFY(icon->isVisible());
        QVERIFY(shown(icon) != frame(QStringLiteral(":/res/check-icon.png")));
        QVERIFY(!child<QPushButton>(w.get(), "btn_sync")->isEnabled());
    }
    // The record sync check (the service stalls): still busy, still neutral.
    emitStatus(36, QStringLiteral("{}"));
    // With H214 this status does not have to follow at once, so it is waited for.
    QTRY_VERIFY(statuses(spy).contains(70));
    QVERIFY(text->text().isEmpty());
    QVERIFY(w->isBusy());
    QVERIFY(!child<QPushButton>(w.get(), "btn_sync_again")->isVisible());
}

// Counts of the running list; a check result that cannot be read counts as work.
void TestSyncSection::syncListCounts()
{
    auto w = makeSection();
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    // A check result without a readable sync list is a failed check, not
    // work of unknown size: no sync list is asked for.
    emitStatus(71, QString());
    QVERIFY(!m_ctrl->syncWorker());
    QCOMPARE(w->syncStatus(), 76);
    QCOMPARE(child<QLabel>(w.get(), "label_sync")->text(),
             QStringLiteral("Connect to the Internet to upload your data to VurShare."));
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->text(), QStringLiteral("Try again"));

    // The same section recovers from the failed check: a readable result with work starts the
    // list.
    emitStatus(71, QStringLiteral("{\"records\":\"1\",\"tracks\":\"1\",\"delete\":\"0\",\"error\":\"0\"}"));
    QVERIFY(m_ctrl->syncWorker()); // the record sync list was asked for
    QCOMPARE(child<QLabel>(w.get(), "label_download")->text(), QStringLiteral("1 tracks downloading"));
    emitStatus(78, QStringLiteral("{\"records\":\"4\",\"tracks\":\"2\"}"));
    QCOMPARE(child<QLabel>(w.get(), "label_upload")->text(), QStringLiteral("4 Uploading history items"));
    QCOMPARE(child<QLabel>(w.get(), "label_download")->text(), QStringLiteral("2 tracks downloading"));
    // A count missing from the status keeps its last value: records go from 4 to 3, tracks stay at
    // 2.
    emitStatus(78, QStringLiteral("{\"records\":\"3\"}"));
    QCOMPARE(child<QLabel>(w.get(), "label_upload")->text(), QStringLiteral("3 Uploading history items"));
    QCOMPARE(child<QLabel>(w.get(), "label_download")->text(), QStringLiteral("2 tracks downloading"));
    QCOMPARE(w->syncStatus(), 78);
    // The test never sends 60 itself, so it comes from starting the list.
    QVERIFY(statuses(spy).contains(60));
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->text(), QStringLiteral("Stop"));
}

// A check that reports an error (the service's, or rides left on the device)
// never ends as done, with work or without.
void TestSyncSection::errorEndsPartial()
{
    auto w = makeSection();
    emitStatus(71, QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"1\"}"));
    // The error from the check is remembered: the list ends with 73, yet the section settles on
    // 75.
    emitStatus(73);
    QCOMPARE(w->syncStatus(), 75);
    QCOMPARE(child<QLabel>(w.get(), "label_sync")->text(),
             QStringLiteral("Some data cannot be uploaded to VurShare."));
    // The first check started a worker that the stalled download keeps alive; it is stopped so
    // that the next check begins without one.
    m_ctrl->doStopSyncWorker();

    // An "error" of 0 in a new check clears the remembered one, so 73 now stays 73.
    emitStatus(71, QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"0\",\"error\":\"0\"}"));
    emitStatus(73);
    QCOMPARE(w->syncStatus(), 73);
    m_ctrl->doStopSyncWorker();
}

// A ZartoMkA: no settings request, straight to the record sync check.
void TestSyncSection::mkaRun()
{
    setMkA();
    auto w = makeSection();
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    child<QPushButton>(w.get(), "btn_sync_again")->click();
    QVERIFY(!child<QPushButton>(w.get(), "btn_sync")->isEnabled());
    QVERIFY(!statuses(spy).contains(70)); // not before the delay
    QTRY_VERIFY(statuses(spy).contains(70));
    // Checked only after 70 has arrived, when a settings request would already have been recorded.
    QVERIFY(m_settingsRequests.isEmpty());
    m_ctrl->doStopSyncWorker();
}

// A run that status 36 of another page started tells the pages when it ends;
// once the user has pressed a button of the section, it no longer does.
void TestSyncSection::autoRunReportsEnd()
{
    setMkB(QStringLiteral("H999"));
    auto w = makeSection();
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    // Sent without any click before it, which is what makes this a run the user did not start.
    emitStatus(36,
               QStringLiteral("{\"StravaLinked\":\"true\",\"delafter\":\"true\",\"komootLinked\":\"true\"}"));
    QVERIFY(statuses(spy).contains(70)); // no route check for this model
    QVERIFY(!statuses(spy).contains(210));
    emitStatus(73);
    QTRY_VERIFY(statuses(spy).contains(80));

    // Drops the 80 of the first run, which the last check would otherwise find.
    spy.clear();
    child<QPushButton>(w.get(), "btn_sync_again")->click();
    // Waits until the click has led to its request, so that the 36 below answers this run.
    QTRY_COMPARE(m_settingsRequests.size(), 1);
    emitStatus(36, QStringLiteral("{}"));
    emitStatus(73);
    // In the first half 80 was waited for, as it need not come at once. To show that it stays
    // away, the event loop has to run for a while first.
    QTest::qWait(50);
    QVERIFY(!statuses(spy).contains(80));
}

// While a run can be stopped, another start does not begin a second one;
// a run still in its checks is replaced by the new one.
void TestSyncSection::secondStartRefused()
{
    setMkB(QStringLiteral("H999"));
    auto w = makeSection();
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    emitStatus(36, QStringLiteral("{}"));
    // Each start that is accepted adds one status 70. The count goes 1, 2 while the run is in its
    // checks, stays 2 once "Stop" is shown, and reaches 3 after the run has ended.
    QCOMPARE(statuses(spy).count(70), 1);
    emitStatus(36, QStringLiteral("{}"));
    QCOMPARE(statuses(spy).count(70), 2);
    emitStatus(71, QStringLiteral("{\"records\":\"1\",\"tracks\":\"0\",\"delete\":\"0\"}"));
    QCOMPARE(child<QPushButton>(w.get(), "btn_sync")->text(), QStringLiteral("Stop"));
    emitStatus(36, QStringLiteral("{}"));
    QCOMPARE(statuses(spy).count(70), 2);
    QPushButton *again = child<QPushButton>(w.get(), "btn_sync_again");
    QVERIFY(!again->isVisible());
    // Ends the run as offline, which makes the section accept a start again.
    emitStatus(76);
    emitStatus(36, QStringLiteral("{}"));
    QCOMPARE(statuses(spy).count(70), 3);
}

// Settings not read: the widgets stay as they were, a later 36 runs.
void TestSyncSection::settingsNotRead()
{
    setMkB(QStringLiteral("H999"));
    auto w = makeSection();
    child<QPushButton>(w.get(), "btn_sync_again")->click();
    QTRY_COMPARE(m_settingsRequests.size(), 1);
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    // Answers the request with a failure. The section stays as the click left it, with the main
    // button disabled and the second one hidden.
    emitStatus(37);
    QVERIFY(!child<QPushButton>(w.get(), "btn_sync")->isEnabled());
    QVERIFY(!child<QPushButton>(w.get(), "btn_sync_again")->isVisible());
    emitStatus(36, QStringLiteral("{}"));
    QVERIFY(statuses(spy).contains(70));
}

// The registered-device layout of the device page holds the section, and
// a new layout deletes it.
void TestSyncSection::devicePageShowsSection()
{
    MyDeviceWidget page(nullptr, 0);
    auto *section = page.findChild<MyDevShareSyncWidget *>(QStringLiteral("MyDevShareSyncWidget"));
    QVERIFY(section);
    QCOMPARE(page.syncSection(), section);
    // Becomes null when the section is destroyed. The event loop does not run before the check, so
    // a mere deleteLater() would not pass. The plain pointer must not be used after the layout
    // change.
    QPointer<MyDevShareSyncWidget> guard(section);
    page.SetLayoutStyle(1);
    QVERIFY(guard.isNull());
    // The new layout must not have made another section under any name either.
    QVERIFY(!page.findChild<MyDevShareSyncWidget *>());
}

// Creates the application object that widgets and pixmaps need, then runs the slots. The moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestSyncSection)
#include "tst_syncsection.moc"
