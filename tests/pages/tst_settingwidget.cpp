/*
 * Drives a settings page built from real widgets and the real controller singleton against an
 * in-process fake account service, checking widgets, SOAP requests, ini values and backup files. A
 * test registers devices and plugs one in if needed, makes a status log, builds the page, waits
 * for numbered controller statuses, then inspects the results. Boxes the controller presents are
 * recorded without being shown, while questions the page opens must be answered by a handler armed
 * beforehand. The controller, service, ini file and data folder are shared by the whole run, so
 * isolation rests on a new account and the resets made before a test.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "messageboxdriver.h"
#include "pages/basicsettingwidget.h"
#include "pages/devsettingwidget.h"
#include "pages/regsettingtitiewidget.h"
#include "pages/settingwidget.h"
#include "pages/syncsettingwidget.h"
#include "testenv.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const char kUser[] = "rider@example.com";
const char kPassword[] = "chain-ring";

// What the controller's message boxes would have shown.
class RecordingPresenter : public MessagePresenter
{
public:
    // Copies the box's title and text and returns without running it, so a controller message
    // neither blocks a test nor needs an answering handler.
    void present(QMessageBox &box) override
    {
        titles << box.windowTitle();
        texts << box.text();
    }
    QStringList titles;
    QStringList texts;
};

// Collects the statuses the pages receive.
class StatusLog
{
public:
    // The spy connects here, so a log must exist before the page whose statuses it is to see;
    // signals sent earlier are lost.
    StatusLog() : m_spy(VurAgentCtrlMgr::getInstance(), &VurAgentCtrlMgr::actionFinish) {}
    QList<int> statuses() const
    {
        QList<int> list;
        // A spy is a list of argument lists, one per emission in order of arrival; the status is
        // the first argument.
        for (const auto &args : m_spy)
            list << args.at(0).toInt();
        return list;
    }
    // Waits until `status` has been received `times` times.
    bool waitFor(int status, int times = 1, int timeoutMs = 5000)
    {
        // The count runs from the creation of the log, not from this call. A status that has
        // already arrived therefore returns true at once, and a repeat has to be awaited with a
        // higher `times`: after one 40, waitFor(40, 2) waits for the next.
        QDeadlineTimer deadline(timeoutMs);
        while (statuses().count(status) < times) {
            if (deadline.hasExpired())
                return false;
            // Runs the event loop until a signal arrives or 20 ms pass. The short slice matters
            // because the signal may carry another status, so both the count and the deadline are
            // looked at again after it.
            m_spy.wait(20);
        }
        return true;
    }

private:
    QSignalSpy m_spy;
};

// Found by object name, so the name set on the button in the language section has to stay the
// same; findChild gives null for an unknown name.
QPushButton *saveButton(SettingWidget &page)
{
    return page.languageSection()->findChild<QPushButton *>(QStringLiteral("btn_Save"));
}

QPushButton *deregisterButton(DevSettingWidget *entry)
{
    return entry->findChild<QPushButton *>(QStringLiteral("btn_deregister"));
}

// Keeps the order in which the page holds its entries, duplicates included, so a comparison checks
// order as well as content.
QStringList uuids(const SettingWidget &page)
{
    QStringList list;
    for (DevSettingWidget *entry : page.deviceEntries())
        list << entry->devInfo().sUUID;
    return list;
}

} // namespace

// The Settings page against the fake account service: the sections by style
// and feature switch, the device list order, deregistration with and without
// deleting backups, saving and the leave question.
class TestSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds its functions among the private slots: initTestCase runs once, init and
    // cleanup run around a test for each of its data rows, and a slot ending in _data fills the
    // table of the test it is named after.
    void initTestCase();
    void init();
    void cleanup();
    void deviceOrder_data();
    void deviceOrder();
    void emptyListNoDeviceArea();
    void langOnlyStyle();
    void loginSwitchOff();
    void saveWithoutSyncSection();
    void leaveWithoutSyncSectionLetsGo();
    void leaveWithSyncSectionAsks_data();
    void leaveWithSyncSectionAsks();
    void saveUsableAfterRead_data();
    void saveUsableAfterRead();
    void saveReportsSaved();
    void saveWithoutNetwork();
    void deregistration_data();
    void deregistration();
    void deregistrationFails_data();
    void deregistrationFails();
    void uuidThatLeavesTheBackupFolder();
    void signedOutUnderTheQuestion();

private:
    void plugIn(const QString &uuid, int kind);
    void unplug();
    void resetDevices(const QStringList &uuids);
    // Builds a full-style page and waits for its device list.
    std::unique_ptr<SettingWidget> buildPage(StatusLog &log, bool langOnly = false);
    QList<FakeService::Request> soap(const QString &operation) const;
    // Builds a path under "backup/" in the test data folder, so it can be called once initTestCase
    // has made m_env.
    QString backupFile(const QString &name) const
    {
        return Folders::join(m_env->dataFolder(), QStringLiteral("backup/") + name);
    }
    // Creates the parent folder first, since opening a file for writing does not make it. A failed
    // QVERIFY marks the test as failed but returns from this helper alone, and the caller carries
    // on.
    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("7z archive stand-in");
    }
    DevSettingWidget *entryFor(SettingWidget &page, const QString &uuid);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    FakeAccountModel m_model;
    RecordingPresenter m_presenter;
    // Storage for the plugged-in device. These are members because the notices carry pointers into
    // them, which should stay valid after plugIn has returned.
    ZartoMkBRecord m_mkb;
    ZartoMkARecord m_mka;
    // Points at the info of the device now plugged in, null when there is none. Arrival and
    // departure notices both pass the address of this pointer.
    Worker::DEVINFO *m_cell = nullptr;
    // Kind given at arrival, kept so that the departure notice names the same kind.
    int m_kind = 0;
    int m_accountCount = 0;
    // Account of the running test, set by init; the helpers and request checks refer to it.
    QString m_user;
};

// The order matters: the service has to be listening before its SOAP address can be written to the
// settings, and the user's ini file is created from the defaults before that address is set in it.
void TestSettingWidget::initTestCase()
{
    m_service = std::make_unique<FakeService>();
    QVERIFY(m_service->isListening());
    m_model.install(*m_service);

    m_env = std::make_unique<TestEnv>();
    QVERIFY(IniSettings::createUserFileFromDefaults());
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    // These settings are static or belong to the singleton, so they are made once and hold for the
    // pages of the whole run. The presenter is handed over as a pointer to a member of this test
    // object.
    VurAgentCtrlMgr::setResultHoldMs(0);
    SyncSettingWidget::setReadDelay(20);
    VurAgentCtrlMgr::getInstance()->setMessagePresenter(&m_presenter);
}

// Every test signs in to an account of its own, so devices never carry over.
void TestSettingWidget::init()
{
    m_user = QStringLiteral("rider%1@example.com").arg(++m_accountCount);
    m_model.addAccount(m_user, QLatin1String(kPassword));
    // Signs in by calling the model directly instead of going through the controller, which yields
    // a session the fake service knows. A reply starting with "ERROR" means that no session was
    // given.
    const QString session = m_model.handle(
        QStringLiteral("login"),
        {{QStringLiteral("CustomerEMail"), m_user, QStringLiteral("xsd:string")},
         {QStringLiteral("Password"), QLatin1String(kPassword), QStringLiteral("xsd:string")}});
    QVERIFY(!session.startsWith(QLatin1String("ERROR")));
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->setLoginInfo(m_user, QLatin1String(kPassword));
    ctrl->m_sSessionId = session;
    // Undoes what an earlier test may have left in the singleton: loginSwitchOff turns this switch
    // off, and answering No to the leave question keeps the not-saved mark set.
    ctrl->m_bLoginWidget = true;
    ctrl->setSettingNotSaved(false);
    m_presenter.titles.clear();
    m_presenter.texts.clear();
    // Tests count requests and set faults per operation, so leftovers from the previous test would
    // change their results.
    m_service->clearRequests();
    m_service->clearFaults();
}

void TestSettingWidget::cleanup()
{
    unplug();
    // Let the replies of the test's requests arrive before the next test.
    QTest::qWait(100);
}

void TestSettingWidget::plugIn(const QString &uuid, int kind)
{
    Worker::DEVINFOEX notice;
    notice.bArrival = true;
    notice.nDevType = kind;
    m_kind = kind;
    // Kind 1 uses the ZartoMkA record, other kinds the ZartoMkB one. The member is set before the
    // notice is sent because the notice carries its address.
    m_cell = kind == 1 ? &m_mka.info : &m_mkb.info;
    m_cell->sUUID = uuid;
    m_cell->sHwName = QStringLiteral("Zarto 5");
    notice.ppDevInfo = &m_cell;
    VurAgentCtrlMgr::getInstance()->notityZartoDev(notice);
}

void TestSettingWidget::unplug()
{
    // Nothing is plugged in, so cleanup can call this after tests that connected no device.
    if (!m_cell)
        return;
    Worker::DEVINFOEX notice;
    notice.bArrival = false;
    notice.nDevType = m_kind;
    notice.ppDevInfo = &m_cell;
    VurAgentCtrlMgr::getInstance()->notityZartoDev(notice);
    // Cleared after the notice has been delivered, as the notice still refers to it; a second call
    // then does nothing.
    m_cell = nullptr;
}

// Adds the UUIDs to the current account in the given order, duplicates included. Nothing is
// removed here: the list starts out empty because init has made a new account.
void TestSettingWidget::resetDevices(const QStringList &list)
{
    for (const QString &uuid : list) {
        FakeAccountModel::Device device;
        device.uuid = uuid;
        device.sku = QStringLiteral("1");
        device.model = QStringLiteral("H214");
        device.hwName = QStringLiteral("Zarto ") + uuid;
        device.addDate = QStringLiteral("2026/03/04");
        m_model.addDevice(m_user, device);
    }
}

std::unique_ptr<SettingWidget> TestSettingWidget::buildPage(StatusLog &log, bool langOnly)
{
    auto page = std::make_unique<SettingWidget>();
    page->setLangOnlyStyle(langOnly ? 1 : 0);
    // QVERIFY expands to a plain return, which does not compile in a function that returns a
    // value, hence the lambda. On a timeout the test is marked as failed, yet the page is still
    // returned and the caller goes on.
    [&] { QVERIFY(log.waitFor(40)); }();
    return page;
}

// Picks the requests of one operation from those recorded on the SOAP path, keeping their order.
// Since init clears the record, sizes count from the start of the current test.
QList<FakeService::Request> TestSettingWidget::soap(const QString &operation) const
{
    QList<FakeService::Request> found;
    for (const FakeService::Request &request : m_service->requests(QLatin1String(FakeService::kSoapPath))) {
        if (request.soapOperation == operation)
            found << request;
    }
    return found;
}

// Returns the first match when a UUID is listed twice, and null when the page has no such entry.
DevSettingWidget *TestSettingWidget::entryFor(SettingWidget &page, const QString &uuid)
{
    for (DevSettingWidget *entry : page.deviceEntries()) {
        if (entry->devInfo().sUUID == uuid)
            return entry;
    }
    return nullptr;
}

void TestSettingWidget::deviceOrder_data()
{
    QTest::addColumn<QString>("connected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("withButton");
    // A is listed twice on purpose. With A connected the two collapse into one leading entry, so
    // B, A, C, A becomes A, B, C; otherwise the duplicate stays and there are four entries.
    const QStringList all = {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"),
                             QStringLiteral("A")};
    QTest::newRow("nothing connected") << QString() << 0 << all << 4;
    // Three entries but two usable buttons: one entry hides its deregister button while the device
    // is connected.
    QTest::newRow("A connected, ZartoMkB") << QStringLiteral("A") << 2 << QStringList{"A", "B", "C"} << 2;
    QTest::newRow("A connected, ZartoMkA") << QStringLiteral("A") << 1 << QStringList{"A", "B", "C"} << 2;
    // A connected device that the account does not list adds no entry and leaves order and buttons
    // as they were.
    QTest::newRow("unregistered device connected") << QStringLiteral("X") << 2 << all << 4;
}

// The connected device comes first and once; the others follow in the order
// of the list; sections stack with their stretch factors.
void TestSettingWidget::deviceOrder()
{
    QFETCH(QString, connected);
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    QFETCH(int, withButton);

    // The device is plugged in before the page is built, so that the controller already knows it
    // when the list arrives.
    resetDevices({QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("A")});
    if (!connected.isEmpty())
        plugIn(connected, kind);

    StatusLog log;
    auto page = buildPage(log);
    QCOMPARE(uuids(*page), expected);
    QVERIFY(page->syncSection());
    QVERIFY(page->titleStrip());

    int buttons = 0;
    for (DevSettingWidget *entry : page->deviceEntries())
        buttons += deregisterButton(entry)->isHidden() ? 0 : 1;
    QCOMPARE(buttons, withButton);

    auto *layout = qobject_cast<QBoxLayout *>(page->contentWidget()->layout());
    // Language section, sync section and title strip come first, then one item per entry: 7 items
    // for four entries, 6 for three. The loop below expects each stretch factor to equal its
    // position.
    QCOMPARE(layout->count(), 3 + expected.size());
    QCOMPARE(layout->itemAt(0)->widget(), page->languageSection());
    QCOMPARE(layout->itemAt(1)->widget(), page->syncSection());
    QCOMPARE(layout->itemAt(2)->widget(), page->titleStrip());
    for (int i = 0; i < layout->count(); ++i)
        QCOMPARE(layout->stretch(i), i);
    // The height is a fixed part plus 119 per entry: 130 + 209 + 95 = 434, so 910 with four
    // entries and 791 with three. A section whose height changes needs its number changed here
    // too.
    QCOMPARE(page->contentWidget()->minimumHeight(), 130 + 209 + 95 + 119 * int(expected.size()));
    QCOMPARE(page->contentWidget()->minimumWidth(), 800);
    // Building the page asks for the list a single time, in the name of the signed-in account.
    QCOMPARE(soap(QStringLiteral("getDeviceList")).size(), 1);
    QCOMPARE(soap(QStringLiteral("getDeviceList")).at(0).param(QStringLiteral("CustomerEMail")), m_user);
}

// The account made by init has no devices, so the page stops after the language and sync sections:
// two layout items and no title strip.
void TestSettingWidget::emptyListNoDeviceArea()
{
    StatusLog log;
    auto page = buildPage(log);
    QVERIFY(page->syncSection());
    QVERIFY(!page->titleStrip());
    QVERIFY(page->deviceEntries().isEmpty());
    QCOMPARE(page->contentWidget()->layout()->count(), 2);
}

// Language only: the list changes nothing but hides Save.
void TestSettingWidget::langOnlyStyle()
{
    // The account does own a device, so the empty entry list checked below comes from the style
    // and not from an empty account.
    resetDevices({QStringLiteral("A")});
    StatusLog log;
    // Built by hand instead of with buildPage, to see the Save button before the style is set:
    // shown, but disabled.
    auto page = std::make_unique<SettingWidget>();
    QVERIFY(!saveButton(*page)->isHidden());
    QVERIFY(!saveButton(*page)->isEnabled());
    page->setLangOnlyStyle(1);
    QVERIFY(log.waitFor(40));
    QVERIFY(!page->syncSection());
    QVERIFY(!page->titleStrip());
    QVERIFY(page->deviceEntries().isEmpty());
    QVERIFY(saveButton(*page)->isHidden());
    QCOMPARE(page->contentWidget()->layout()->count(), 1);
    // The language section alone, the same 130 that opens the sum in deviceOrder.
    QCOMPARE(page->contentWidget()->minimumHeight(), 130);
}

void TestSettingWidget::loginSwitchOff()
{
    resetDevices({QStringLiteral("A")});
    // Has to be switched off before the page is built. init switches it on again for the next
    // test.
    VurAgentCtrlMgr::getInstance()->m_bLoginWidget = false;
    StatusLog log;
    auto page = buildPage(log);
    QVERIFY(!page->syncSection());
    QVERIFY(page->deviceEntries().isEmpty());
    // Unlike the language-only style, a page without the login feature keeps its Save button.
    QVERIFY(!saveButton(*page)->isHidden());
    QCOMPARE(page->contentWidget()->layout()->count(), 1);
}

void TestSettingWidget::saveWithoutSyncSection()
{
    StatusLog log;
    auto page = buildPage(log, true);
    // With no sync section there is no read of account values to wait for, so the button is
    // enabled by hand before saving.
    page->SetSavButtonEnable();
    QVERIFY(saveButton(*page)->isEnabled());
    page->SaveSetting();
    QVERIFY(!saveButton(*page)->isEnabled());
    // Gives a request time to reach the service; without the wait the count below could be zero
    // merely because it was taken too early.
    QTest::qWait(50);
    QCOMPARE(soap(QStringLiteral("setCustomerSetting")).size(), 0);
}

// A settings-not-saved mark left by a replaced page must not keep the user
// on a page that has no sync settings: it answers Yes without asking.
void TestSettingWidget::leaveWithoutSyncSectionLetsGo()
{
    StatusLog log;
    auto page = buildPage(log, true);
    // Set after the page exists, to stand for a mark that this page did not cause.
    VurAgentCtrlMgr::getInstance()->setSettingNotSaved(true);
    bool asked = false;
    // Armed even though no box is expected: if one did open, the test would record it and fail
    // instead of hanging in a modal question.
    QPointer<QTimer> answerer = onNextBox([&](QMessageBox *box) {
        asked = true;
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(page->ShowLeaveSaveSettingMsgBox(), int(QMessageBox::Yes));
    // Stops the unused handler, which refers to locals of this test and could otherwise answer a
    // box of a later one. QPointer gives null if the timer is already gone, and deleting null does
    // nothing.
    delete answerer.data();
    QVERIFY(!asked);
    QVERIFY(!VurAgentCtrlMgr::getInstance()->settingNotSaved());
}

void TestSettingWidget::leaveWithSyncSectionAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
}

void TestSettingWidget::leaveWithSyncSectionAsks()
{
    QFETCH(int, answer);
    StatusLog log;
    auto page = buildPage(log);
    // Changing a sync option is what sets the not-saved mark that the question depends on.
    page->syncSection()->findChild<QCheckBox *>(QStringLiteral("checkBox_trecks"))->click();
    QVERIFY(VurAgentCtrlMgr::getInstance()->settingNotSaved());
    onNextBox([answer](QMessageBox *box) { box->button(QMessageBox::StandardButton(answer))->click(); });
    QCOMPARE(page->ShowLeaveSaveSettingMsgBox(), answer);
    // Yes clears the mark so the user can leave; No keeps it, as the change is still unsaved.
    QCOMPARE(VurAgentCtrlMgr::getInstance()->settingNotSaved(), answer != QMessageBox::Yes);
}

void TestSettingWidget::saveUsableAfterRead_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("status");
    QTest::newRow("read") << int(FakeFault::None) << 36;
    QTest::newRow("unreadable reply") << int(FakeFault::BadXml) << 37;
    QTest::newRow("no network") << int(FakeFault::Drop) << 76;
}

// Save becomes usable once the read of the account's values has ended,
// whether it was read, unreadable or did not reach the service.
void TestSettingWidget::saveUsableAfterRead()
{
    QFETCH(int, fault);
    QFETCH(int, status);
    // The fault has to be in place before the page is built, because the page starts the read
    // without being asked. It is limited to getCustomerSetting so that the device list still
    // arrives and buildPage can finish.
    if (fault != FakeFault::None)
        m_service->setFault(QLatin1String(FakeService::kSoapPath),
                            (fault == FakeFault::BadXml ? FakeFault::badXml() : FakeFault::drop())
                                .forOperation(QStringLiteral("getCustomerSetting")));
    StatusLog log;
    auto page = buildPage(log);
    // May already have arrived while buildPage waited for the list; the log counts from its
    // creation, so the order of the two replies does not matter.
    QVERIFY(log.waitFor(status));
    QVERIFY(saveButton(*page)->isEnabled());
}

// Save becomes usable once the account's values were read; the service's
// acceptance shows "Saved successfully" before group "SYNC" is written.
void TestSettingWidget::saveReportsSaved()
{
    // Starts from the opposite of what the save should write: "true" here, "false" once deleting
    // after upload is chosen and accepted.
    IniSettings().setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), QStringLiteral("true"));
    m_model.setSettings(
        m_user, QJsonObject{{QStringLiteral("afterUpload"), QStringLiteral("dont_delete_after_upload")},
                            {QStringLiteral("syncType"), QStringLiteral("auto_sync")}});
    StatusLog log;
    auto page = buildPage(log);
    // The click below has to come after the account's values were read, so that it changes the
    // loaded state.
    QVERIFY(log.waitFor(36));
    QVERIFY(saveButton(*page)->isEnabled());

    page->syncSection()->findChild<QRadioButton *>(QStringLiteral("radioBtn_del"))->click();
    QStringList titles;
    QString savedText, keptWhileShown;
    bool iconless = false;
    // Two boxes follow one another. The handler answers the "Delete History" question and then
    // arms the next handler for the "Settings" message, so the titles are collected in the order
    // of appearance.
    onNextBox([&](QMessageBox *box) {
        titles << box->windowTitle();
        box->button(QMessageBox::Yes)->click();
        onNextBox([&](QMessageBox *saved) {
            titles << saved->windowTitle();
            savedText = saved->text();
            iconless = saved->icon() == QMessageBox::NoIcon;
            // Read while the message is still open: the old value here and the new one after
            // status 31 show that the ini file is written after the message.
            keptWhileShown = IniSettings().getString(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"));
            saved->button(QMessageBox::Ok)->click();
        });
    });
    saveButton(*page)->click();
    // Disabled while the request is under way, which keeps a second click from sending the
    // settings again.
    QVERIFY(!saveButton(*page)->isEnabled());
    QVERIFY(log.waitFor(31));
    QCOMPARE(titles, (QStringList{QStringLiteral("Delete History"), QStringLiteral("Settings")}));
    QCOMPARE(savedText, QStringLiteral("Saved successfully"));
    QVERIFY(iconless);
    QCOMPARE(keptWhileShown, QStringLiteral("true"));
    QCOMPARE(IniSettings().getString(QStringLiteral("SYNC"), QStringLiteral("KeptHistory")),
             QStringLiteral("false"));
    QVERIFY(saveButton(*page)->isEnabled());
    QVERIFY(!saveButton(*page)->isHidden());
    // The service has taken the new value too, so the account and the ini file agree after the
    // save.
    QCOMPARE(m_model.settings(m_user).value(QStringLiteral("afterUpload")).toString(),
             QStringLiteral("delete_after_upload"));
}

void TestSettingWidget::saveWithoutNetwork()
{
    StatusLog log;
    auto page = buildPage(log);
    QVERIFY(log.waitFor(36));
    page->syncSection()->findChild<QCheckBox *>(QStringLiteral("checkBox_trecks"))->click();
    // Set after the read has ended and limited to the saving operation, so the page loads normally
    // and the save alone fails.
    m_service->setFault(QLatin1String(FakeService::kSoapPath),
                        FakeFault::drop().forOperation(QStringLiteral("setCustomerSetting")));
    saveButton(*page)->click();
    QVERIFY(log.waitFor(33));
    // This message goes through the presenter, so no handler is armed for it. The button is
    // enabled again afterwards so the user can retry.
    QCOMPARE(m_presenter.titles, QStringList{QStringLiteral("Internet connection")});
    QVERIFY(saveButton(*page)->isEnabled());
    QCOMPARE(IniSettings().getString(QStringLiteral("SYNC"), QStringLiteral("AutoSync")),
             QStringLiteral("true"));
}

void TestSettingWidget::deregistration_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("archives");
    QTest::newRow("remove backups") << true << true;
    // Asking for removal when there are no archives must still succeed and still clear the stored
    // backup time.
    QTest::newRow("remove, no archives") << true << false;
    QTest::newRow("keep backups") << false << true;
}

// Deregistering B: the request, the message, the list asked for again and the
// page rebuilt from it; B's archives deleted only when the user asked for it;
// C's archives never touched.
void TestSettingWidget::deregistration()
{
    QFETCH(bool, remove);
    QFETCH(bool, archives);

    resetDevices({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // A is connected and C is a bystander: neither may be affected when B is deregistered.
    plugIn(QStringLiteral("A"), 2);
    if (archives) {
        touch(backupFile(QStringLiteral("B-sys.7z")));
        touch(backupFile(QStringLiteral("B-data.7z")));
    }
    touch(backupFile(QStringLiteral("C-sys.7z")));
    touch(backupFile(QStringLiteral("C-data.7z")));
    IniSettings().setValue(QStringLiteral("B"), QStringLiteral("backuptime"), QStringLiteral("2026/01/01"));
    IniSettings().setValue(QStringLiteral("C"), QStringLiteral("backuptime"), QStringLiteral("2026/01/02"));

    StatusLog log;
    auto page = buildPage(log);
    QCOMPARE(uuids(*page), (QStringList{"A", "B", "C"}));

    // Armed before the click, because the question is modal and the click does not return until it
    // is answered. The box's checkbox is the user's request to delete the backups.
    onNextBox([remove](QMessageBox *box) {
        if (remove)
            box->checkBox()->click();
        box->button(QMessageBox::Yes)->click();
    });
    deregisterButton(entryFor(*page, QStringLiteral("B")))->click();
    QVERIFY(log.waitFor(26));
    // The first 40 belongs to building the page; the second says that the list asked for after the
    // deregistration has arrived.
    QVERIFY(log.waitFor(40, 2));

    const auto sent = soap(QStringLiteral("deregisterDevice"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).param(QStringLiteral("UUID")), QStringLiteral("B"));
    QCOMPARE(sent.at(0).param(QStringLiteral("CustomerEMail")), m_user);
    QCOMPARE(sent.at(0).param(QStringLiteral("SessionID")), VurAgentCtrlMgr::getInstance()->sessionId());
    QCOMPARE(m_presenter.titles, QStringList{QStringLiteral("Device Deregisteration")});
    QCOMPARE(m_presenter.texts, QStringList{QStringLiteral("Your device is successfully deregistered.")});
    QCOMPARE(soap(QStringLiteral("getDeviceList")).size(), 2);
    QCOMPARE(uuids(*page), (QStringList{"A", "C"}));

    // B's archives are expected to exist in one row only, "keep backups": they were created and
    // removal was not requested. In the other rows they were deleted or never created.
    QCOMPARE(QFile::exists(backupFile(QStringLiteral("B-sys.7z"))), archives && !remove);
    QCOMPARE(QFile::exists(backupFile(QStringLiteral("B-data.7z"))), archives && !remove);
    QVERIFY(QFile::exists(backupFile(QStringLiteral("C-sys.7z"))));
    QVERIFY(QFile::exists(backupFile(QStringLiteral("C-data.7z"))));
    // An empty string here means that the stored time was removed together with the backups.
    QCOMPARE(IniSettings().getString(QStringLiteral("B"), QStringLiteral("backuptime")),
             remove ? QString() : QStringLiteral("2026/01/01"));
    QCOMPARE(IniSettings().getString(QStringLiteral("C"), QStringLiteral("backuptime")),
             QStringLiteral("2026/01/02"));
    // The data folder is shared by the rows, so archives left behind would break a row that
    // expects none. Removing a file that does not exist merely returns false.
    QFile::remove(backupFile(QStringLiteral("B-sys.7z")));
    QFile::remove(backupFile(QStringLiteral("B-data.7z")));
}

void TestSettingWidget::deregistrationFails_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    QTest::newRow("unreadable reply")
        << int(FakeFault::BadXml) << 27 << QStringLiteral("Device Deregisteration");
    QTest::newRow("no network") << int(FakeFault::Drop) << 28 << QStringLiteral("Internet connection");
}

// A refused or failed deregistration deletes nothing, says so, and gives the
// button back; the page stays as it was.
void TestSettingWidget::deregistrationFails()
{
    QFETCH(int, fault);
    QFETCH(int, status);
    QFETCH(QString, title);

    resetDevices({QStringLiteral("B")});
    touch(backupFile(QStringLiteral("B-sys.7z")));
    StatusLog log;
    auto page = buildPage(log);
    // Set once the page is built and limited to deregisterDevice, so the list has already loaded
    // normally.
    m_service->setFault(QLatin1String(FakeService::kSoapPath),
                        (fault == FakeFault::BadXml ? FakeFault::badXml() : FakeFault::drop())
                            .forOperation(QStringLiteral("deregisterDevice")));
    onNextBox([](QMessageBox *box) {
        // Deletion is requested here, so the archive surviving below shows that files wait for the
        // service's acceptance.
        box->checkBox()->click();
        box->button(QMessageBox::Yes)->click();
    });
    DevSettingWidget *entry = entryFor(*page, QStringLiteral("B"));
    deregisterButton(entry)->click();
    // Disabled from the click until the answer has been handled, so the same device cannot be sent
    // twice in between.
    QVERIFY(!deregisterButton(entry)->isEnabled());
    QVERIFY(log.waitFor(status));
    QCOMPARE(m_presenter.titles, QStringList{title});
    QVERIFY(deregisterButton(entry)->isEnabled());
    QCOMPARE(uuids(*page), QStringList{"B"});
    QVERIFY(QFile::exists(backupFile(QStringLiteral("B-sys.7z"))));
    // Still the single request from building the page: a failure does not ask for the list again,
    // and the entry pointer taken above stays usable.
    QCOMPARE(soap(QStringLiteral("getDeviceList")).size(), 1);
    QFile::remove(backupFile(QStringLiteral("B-sys.7z")));
}

// A UUID from the service only ever names a file inside the backup folder.
void TestSettingWidget::uuidThatLeavesTheBackupFolder()
{
    const QString uuid = QStringLiteral("../outside");
    resetDevices({uuid});
    // Where a naive join would lead: "backup/" + "../outside" + "-sys.7z" resolves to
    // outside-sys.7z in the data folder itself, one level above the backups.
    const QString outside = Folders::join(m_env->dataFolder(), QStringLiteral("outside-sys.7z"));
    touch(outside);
    StatusLog log;
    auto page = buildPage(log);
    onNextBox([](QMessageBox *box) {
        box->checkBox()->click();
        box->button(QMessageBox::Yes)->click();
    });
    deregisterButton(entryFor(*page, uuid))->click();
    // The deregistration itself goes through and the entry disappears; it is just the file outside
    // the backup folder that has to survive.
    QVERIFY(log.waitFor(26));
    QVERIFY(log.waitFor(40, 2));
    QVERIFY(QFile::exists(outside));
    QVERIFY(page->deviceEntries().isEmpty());
}

// Signed out while the question is up: Yes sends nothing, deletes nothing,
// and the user is told that the device is not deregistered.
void TestSettingWidget::signedOutUnderTheQuestion()
{
    resetDevices({QStringLiteral("OUT")});
    touch(backupFile(QStringLiteral("OUT-sys.7z")));
    StatusLog log;
    auto page = buildPage(log);
    onNextBox([](QMessageBox *box) {
        // Runs while the question is open, so the session is gone by the time Yes is clicked. init
        // signs in again for the next test.
        VurAgentCtrlMgr::getInstance()->logout();
        box->checkBox()->click();
        box->button(QMessageBox::Yes)->click();
    });
    deregisterButton(entryFor(*page, QStringLiteral("OUT")))->click();
    // Compared right after the click without waiting, since the refusal is presented before the
    // click returns.
    QCOMPARE(m_presenter.texts,
             QStringList{QStringLiteral("Your device is not deregistered successfully yet.")});
    // Leaves time for a request to show up before the test claims that none was sent.
    QTest::qWait(100);
    QVERIFY(soap(QStringLiteral("deregisterDevice")).isEmpty());
    QCOMPARE(m_model.ownerOf(QStringLiteral("OUT")), m_user);
    QVERIFY(QFile::exists(backupFile(QStringLiteral("OUT-sys.7z"))));
    QFile::remove(backupFile(QStringLiteral("OUT-sys.7z")));
}

// QTEST_MAIN supplies the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSettingWidget)
#include "tst_settingwidget.moc"
