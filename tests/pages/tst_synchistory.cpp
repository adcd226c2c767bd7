/*
 * Runs SyncSettingWidget against a local fake account service and checks what it shows, what it
 * writes to group "SYNC" of the ini file and what it sends. Two stores are kept apart: setStored()
 * writes the ini values a section shows when it is built, setAccount() the service's values that
 * replace them once getCustomerSetting is answered. Results travel through the one VurAgentCtrlMgr
 * instance as actionFinish with a status number, which the tests wait for or emit themselves. That
 * instance, the service and the ini file outlive a single test. init() resets the account, the
 * recorded requests, the faults and the unsaved mark, but leaves group "SYNC" as the previous test
 * left it.
 */
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "messageboxdriver.h"
#include "pages/syncsettingwidget.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const char kUser[] = "rider@example.com";
// The characters & and < are markup in XML, so a SOAP request that carries this password has to
// escape them.
const char kPassword[] = "pedal&<pass";

// Reads through a new IniSettings each time, so a test compares what was written to group "SYNC"
// and not what a section holds in memory.
QString stored(const char *key)
{
    return IniSettings().getString(QStringLiteral("SYNC"), QLatin1String(key));
}

} // namespace

// The sync history section against the fake account service: what it shows
// first, the account's values, saving with and without the delete question,
// and the leave question.
class TestSyncHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shippedDefaultsKeepHistory();
    void missingKeysReadFalse();
    void accountValuesArrive_data();
    void accountValuesArrive();
    void customSettingText_data();
    void customSettingText();
    void readFollowsRegistrationResults_data();
    void readFollowsRegistrationResults();
    void saveAfterChange_data();
    void saveAfterChange();
    void deleteQuestionNoRestores();
    void storedDeleteSavesWithoutQuestion();
    void failedSaveKeepsStoredValues();
    void leaveQuestion_data();
    void leaveQuestion();
    void brandTexts();

private:
    void setStored(const QString &kept, const QString &sync);
    void setAccount(const QString &afterUpload, const QString &syncType);
    QList<FakeService::Request> soap(const QString &operation) const;
    // Waits for the section's first read of the account's values.
    bool waitForRead(SyncSettingWidget &section, int reads = 1);

    // These three lookups go by object name and return null when the name is not found. The
    // callers use the result at once, so renaming a control in the form has to be followed here.
    static QRadioButton *kept(SyncSettingWidget &s)
    {
        return s.findChild<QRadioButton *>(QStringLiteral("radioBtn_kept"));
    }
    static QRadioButton *del(SyncSettingWidget &s)
    {
        return s.findChild<QRadioButton *>(QStringLiteral("radioBtn_del"));
    }
    static QCheckBox *tracks(SyncSettingWidget &s)
    {
        return s.findChild<QCheckBox *>(QStringLiteral("checkBox_trecks"));
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    FakeAccountModel m_model;
    // Parent of the sections. They live on the stack of a test, and a QObject leaves its parent's
    // children when it is destroyed, so the page does not delete them a second time.
    QWidget m_page;
};

// The order matters: the service starts first because its address goes into the settings, and the
// user file is filled from the defaults before its WebApi entry is pointed at the fake service.
void TestSyncHistory::initTestCase()
{
    m_service = std::make_unique<FakeService>();
    QVERIFY(m_service->isListening());
    m_model.addAccount(QLatin1String(kUser), QLatin1String(kPassword));
    m_model.install(*m_service);

    m_env = std::make_unique<TestEnv>();
    QVERIFY(IniSettings::createUserFileFromDefaults());
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    VurAgentCtrlMgr::setResultHoldMs(0);
    // A short delay brings a section's first read soon after it is built. Tests that must see no
    // read raise it to 60000 while they build theirs.
    SyncSettingWidget::setReadDelay(20);
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();

    // Logs in by calling the model directly, without a request over the network, just to get a
    // session the model accepts. It is handed to the controller below, so the section's reads
    // carry a valid one.
    const QString session = m_model.handle(
        QStringLiteral("login"),
        {{QStringLiteral("CustomerEMail"), QLatin1String(kUser), QStringLiteral("xsd:string")},
         {QStringLiteral("Password"), QLatin1String(kPassword), QStringLiteral("xsd:string")}});
    // The model reports a refused login as text starting with ERROR, in the place where the
    // session would be.
    QVERIFY(!session.startsWith(QLatin1String("ERROR")));
    ctrl->setLoginInfo(QLatin1String(kUser), QLatin1String(kPassword));
    ctrl->m_sSessionId = session;
}

// Starts each test and data row with an account that keeps history and syncs automatically, and
// with an empty request list, so the counts from soap() belong to one row.
void TestSyncHistory::init()
{
    setAccount(QStringLiteral("dont_delete_after_upload"), QStringLiteral("auto_sync"));
    m_service->clearRequests();
    m_service->clearFaults();
    // The mark sits in the shared controller and outlives the section that set it. The "no" row of
    // leaveQuestion, for one, ends with it still set.
    VurAgentCtrlMgr::getInstance()->setSettingNotSaved(false);
}

void TestSyncHistory::cleanup()
{
    // Let the replies of the test's requests arrive before the next test.
    QTest::qWait(50);
}

// Call this before building the section, which shows the stored values at once, ahead of the
// service's answer. The values are the texts "true" and "false".
void TestSyncHistory::setStored(const QString &keptValue, const QString &syncValue)
{
    IniSettings settings;
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), keptValue);
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("AutoSync"), syncValue);
}

// Hands the model a new object with just these two fields. A read that goes out later answers with
// them, so a test that wants other values than init() set calls this before its section reads.
void TestSyncHistory::setAccount(const QString &afterUpload, const QString &syncType)
{
    QJsonObject settings;
    settings.insert(QStringLiteral("afterUpload"), afterUpload);
    settings.insert(QStringLiteral("syncType"), syncType);
    m_model.setSettings(QLatin1String(kUser), settings);
}

// Goes through the requests recorded on the SOAP path since the last clearRequests() and keeps
// those of one operation, in the order the service lists them. Reads and saves share that path, so
// the path alone would not tell them apart.
QList<FakeService::Request> TestSyncHistory::soap(const QString &operation) const
{
    QList<FakeService::Request> found;
    for (const FakeService::Request &request : m_service->requests(QLatin1String(FakeService::kSoapPath))) {
        if (request.soapOperation == operation)
            found << request;
    }
    return found;
}

// Counts the answers that arrive after the call and returns true once there are enough, or false
// after 5000 ms. The spy starts empty, so a second call waits for a new answer and is not
// satisfied by the first one. Call it before the event loop has had a chance to deliver the
// answer.
bool TestSyncHistory::waitForRead(SyncSettingWidget &section, int reads)
{
    // The answer is seen on the shared controller, not on the section, so a read by another living
    // section would count too.
    Q_UNUSED(section)
    QSignalSpy done(VurAgentCtrlMgr::getInstance(), &VurAgentCtrlMgr::actionFinish);
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        // Starts from zero in each round because the whole spy list is gone through again;
        // carrying the number over would count the same answer twice.
        int answered = 0;
        for (const auto &args : std::as_const(done)) {
            const int status = args.at(0).toInt();
            // Any of these three statuses counts as an answered read, whether or not it brought
            // values.
            if (status == 36 || status == 37 || status == 76)
                ++answered;
        }
        if (answered >= reads)
            return true;
        // Returns at the next signal or after 50 ms, whichever comes first, and then the list is
        // counted again.
        done.wait(50);
    }
    return false;
}

// A fresh install keeps uploaded rides on the device and syncs automatically.
void TestSyncHistory::shippedDefaultsKeepHistory()
{
    IniSettings settings;
    QCOMPARE(settings.getDefString(QStringLiteral("SYNC"), QStringLiteral("KeptHistory")),
             QStringLiteral("true"));
    QCOMPARE(settings.getDefString(QStringLiteral("SYNC"), QStringLiteral("AutoSync")),
             QStringLiteral("true"));
    // Holds because nothing has written group "SYNC" since the file was made from the defaults. Qt
    // Test runs the slots in declaration order, so this test has to stay ahead of those that call
    // setStored().
    QCOMPARE(stored("KeptHistory"), QStringLiteral("true"));

    // The checks below run without returning to the event loop, so they see the stored values and
    // not an answer from the service.
    SyncSettingWidget section(&m_page);
    QVERIFY(kept(section)->isChecked());
    QVERIFY(!del(section)->isChecked());
    QVERIFY(tracks(section)->isChecked());
    QVERIFY(!section.isUnsaved());
}

// Without group "SYNC" both values read false until the service answers.
void TestSyncHistory::missingKeysReadFalse()
{
    {
        // The inner block ends this IniSettings before the section is built and reads the same
        // keys.
        IniSettings settings;
        settings.remove(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"));
        settings.remove(QStringLiteral("SYNC"), QStringLiteral("AutoSync"));
    }
    // The long delay is needed just while the section is constructed and is set back right after,
    // so later tests get their quick read again.
    SyncSettingWidget::setReadDelay(60000);
    SyncSettingWidget section(&m_page);
    SyncSettingWidget::setReadDelay(20);
    QVERIFY(del(section)->isChecked());
    QVERIFY(!kept(section)->isChecked());
    QVERIFY(!tracks(section)->isChecked());
    QVERIFY(!section.isKept());
    QVERIFY(!section.isSync());
    // Confirms that the values above came from the missing keys and not from an account read.
    QCOMPARE(soap(QStringLiteral("getCustomerSetting")).size(), 0);
}

void TestSyncHistory::accountValuesArrive_data()
{
    QTest::addColumn<QString>("afterUpload");
    QTest::addColumn<QString>("syncType");
    QTest::addColumn<bool>("keptValue");
    QTest::addColumn<bool>("syncValue");
    // The fourth pairing, keep with auto, is left out because it equals the stored start values,
    // so the answer would change nothing that could be seen.
    QTest::newRow("keep, manual") << QStringLiteral("dont_delete_after_upload")
                                  << QStringLiteral("manual_sync") << true << false;
    QTest::newRow("delete, auto") << QStringLiteral("delete_after_upload") << QStringLiteral("auto_sync")
                                  << false << true;
    QTest::newRow("delete, manual") << QStringLiteral("delete_after_upload") << QStringLiteral("manual_sync")
                                    << false << false;
}

// The read goes out after the delay with the session and user; its answer is
// shown and stored, and the section stays saved.
void TestSyncHistory::accountValuesArrive()
{
    QFETCH(QString, afterUpload);
    QFETCH(QString, syncType);
    QFETCH(bool, keptValue);
    QFETCH(bool, syncValue);

    // Starts from true and true, so each row has at least one value the answer must turn. "delete,
    // auto" turns KeptHistory to false and leaves AutoSync at true.
    setStored(QStringLiteral("true"), QStringLiteral("true"));
    setAccount(afterUpload, syncType);
    SyncSettingWidget section(&m_page);
    // Before the answer the section shows the stored value, even in the rows where the account
    // says delete.
    QVERIFY(kept(section)->isChecked());
    QVERIFY(waitForRead(section));

    const auto reads = soap(QStringLiteral("getCustomerSetting"));
    // Exactly one read: showing and storing the answer must not set off another.
    QCOMPARE(reads.size(), 1);
    QCOMPARE(reads.at(0).param(QStringLiteral("CustomerEMail")), QLatin1String(kUser));
    QCOMPARE(reads.at(0).param(QStringLiteral("SessionID")), VurAgentCtrlMgr::getInstance()->sessionId());

    QCOMPARE(kept(section)->isChecked(), keptValue);
    QCOMPARE(del(section)->isChecked(), !keptValue);
    QCOMPARE(tracks(section)->isChecked(), syncValue);
    QCOMPARE(stored("KeptHistory"), keptValue ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(stored("AutoSync"), syncValue ? QStringLiteral("true") : QStringLiteral("false"));
    // The answer changes the controls without a user's action, so it must not count as an unsaved
    // change.
    QVERIFY(!section.isUnsaved());
    QVERIFY(!VurAgentCtrlMgr::getInstance()->settingNotSaved());
}

void TestSyncHistory::customSettingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keptValue");
    QTest::addColumn<bool>("syncValue");
    // The rows fix how a value is read: "false" in either case, "0" and a missing key give false,
    // while "1" and other text such as "yes" give true. JSON literals work like their texts, and a
    // reply that is not JSON gives false for both values.
    QTest::newRow("kept true, sync false")
        << QStringLiteral("{\"kept\":\"true\",\"sync\":\"false\"}") << true << false;
    QTest::newRow("sync missing") << QStringLiteral("{\"kept\":\"true\"}") << true << false;
    QTest::newRow("upper-case FALSE, 1")
        << QStringLiteral("{\"kept\":\"FALSE\",\"sync\":\"1\"}") << false << true;
    QTest::newRow("0, any text") << QStringLiteral("{\"kept\":\"0\",\"sync\":\"yes\"}") << false << true;
    QTest::newRow("JSON literals") << QStringLiteral("{\"kept\":false,\"sync\":true}") << false << true;
    QTest::newRow("not JSON") << QStringLiteral("ERROR:E0001") << false << false;
}

// Status 36 applies the customer-setting text the toolkit's way.
void TestSyncHistory::customSettingText()
{
    QFETCH(QString, text);
    QFETCH(bool, keptValue);
    QFETCH(bool, syncValue);
    // Stores the opposite of what is expected, so a section that ignored the text would fail. The
    // row "0, any text" expects false and true and therefore starts from true and false.
    setStored(keptValue ? QStringLiteral("false") : QStringLiteral("true"),
              syncValue ? QStringLiteral("false") : QStringLiteral("true"));
    // Keeps the section's own read out of the way; its answer would bring status 36 with the
    // account's values and overwrite the ones under test.
    SyncSettingWidget::setReadDelay(60000);
    SyncSettingWidget section(&m_page);
    SyncSettingWidget::setReadDelay(20);
    emit VurAgentCtrlMgr::getInstance()->actionFinish(actionStatus(36), text);
    QCOMPARE(kept(section)->isChecked(), keptValue);
    QCOMPARE(del(section)->isChecked(), !keptValue);
    QCOMPARE(tracks(section)->isChecked(), syncValue);
    QCOMPARE(stored("KeptHistory"), keptValue ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(stored("AutoSync"), syncValue ? QStringLiteral("true") : QStringLiteral("false"));
}

void TestSyncHistory::readFollowsRegistrationResults_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("reads");
    // The count includes the read made after building the section: 2 means the status caused one
    // more, 1 means it caused none.
    QTest::newRow("11 registered here") << 11 << 2;
    QTest::newRow("12 other account") << 12 << 2;
    QTest::newRow("14 not registered") << 14 << 2;
    QTest::newRow("13 check failed") << 13 << 1;
    QTest::newRow("15 no network") << 15 << 1;
}

void TestSyncHistory::readFollowsRegistrationResults()
{
    QFETCH(int, status);
    QFETCH(int, reads);
    SyncSettingWidget section(&m_page);
    QVERIFY(waitForRead(section));
    emit VurAgentCtrlMgr::getInstance()->actionFinish(actionStatus(status), QString());
    // The second read's answer needs the event loop, so a spy created after the emit still catches
    // it. Where no read is expected there is nothing to wait for, and 150 ms give an unwanted one
    // time to show up.
    if (reads > 1)
        QVERIFY(waitForRead(section));
    else
        QTest::qWait(150);
    QCOMPARE(soap(QStringLiteral("getCustomerSetting")).size(), reads);
}

void TestSyncHistory::saveAfterChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("afterUpload");
    QTest::addColumn<QString>("syncType");
    // Each row changes one of the two values and expects the other to be sent unchanged. Choosing
    // delete is the change that brings up the question.
    QTest::newRow("delete history") << QStringLiteral("del") << true << QStringLiteral("delete_after_upload")
                                    << QStringLiteral("auto_sync");
    QTest::newRow("manual tracks") << QStringLiteral("tracks") << false
                                   << QStringLiteral("dont_delete_after_upload")
                                   << QStringLiteral("manual_sync");
}

// A change marks the settings unsaved; Save (after the delete question where
// it applies) sends the values and stores them once the service took them.
void TestSyncHistory::saveAfterChange()
{
    QFETCH(QString, change);
    QFETCH(bool, asked);
    QFETCH(QString, afterUpload);
    QFETCH(QString, syncType);

    // The service answers with the same values, set by init(), so the click below is the one
    // difference between what is stored and what is shown.
    setStored(QStringLiteral("true"), QStringLiteral("true"));
    SyncSettingWidget section(&m_page);
    QVERIFY(waitForRead(section));
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();

    // click() acts like a user's click and emits clicked(), which setChecked() does not.
    if (change == QLatin1String("del"))
        del(section)->click();
    else
        tracks(section)->click();
    QVERIFY(section.isUnsaved());
    QVERIFY(ctrl->settingNotSaved());

    QString title, text;
    // Has to be set up before SaveSetting(), which does not return until the question is answered.
    QPointer<QTimer> answerer = onNextBox([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    // Created before the save, so the first entry is the first status that follows it.
    QSignalSpy finished(ctrl, &VurAgentCtrlMgr::actionFinish);
    section.SaveSetting();
    // Without a question the timer is still waiting and could answer a box of a later test. The
    // QPointer is null if the timer is already gone.
    if (answerer)
        answerer->deleteLater();
    if (asked) {
        QCOMPARE(title, QStringLiteral("Delete History"));
        QCOMPARE(text, QStringLiteral("Are you sure you want to delete all "
                                      "uploaded History data from your device?"));
    } else {
        QVERIFY(title.isEmpty());
    }
    // The mark goes as soon as the save is sent, before the service has answered; the stored
    // values follow with the answer.
    QVERIFY(!section.isUnsaved());
    QVERIFY(!ctrl->settingNotSaved());

    QTRY_VERIFY(!finished.isEmpty());
    // Status 31 reports the accepted save. failedSaveKeepsStoredValues() checks that a refused one
    // brings a different status.
    QCOMPARE(finished.at(0).at(0).toInt(), 31);
    const auto saves = soap(QStringLiteral("setCustomerSetting"));
    QCOMPARE(saves.size(), 1);
    // The settings travel as JSON text inside one SOAP parameter, so they are parsed again before
    // the fields are compared.
    const QJsonObject sent =
        QJsonDocument::fromJson(saves.at(0).param(QStringLiteral("SettingJSONString")).toUtf8()).object();
    QCOMPARE(sent.value(QStringLiteral("afterUpload")).toString(), afterUpload);
    QCOMPARE(sent.value(QStringLiteral("syncType")).toString(), syncType);
    QCOMPARE(m_model.settings(QLatin1String(kUser)).value(QStringLiteral("afterUpload")).toString(),
             afterUpload);
    // The row "delete history" ends with KeptHistory false and AutoSync true, the row "manual
    // tracks" the other way round, so the untouched value is seen to survive the save.
    QCOMPARE(stored("KeptHistory"),
             change == QLatin1String("del") ? QStringLiteral("false") : QStringLiteral("true"));
    QCOMPARE(stored("AutoSync"),
             change == QLatin1String("del") ? QStringLiteral("true") : QStringLiteral("false"));
}

// No to the delete question: the stored choice comes back, nothing is sent,
// nothing is left marked unsaved, and the page may offer Save again.
void TestSyncHistory::deleteQuestionNoRestores()
{
    setStored(QStringLiteral("true"), QStringLiteral("true"));
    SyncSettingWidget section(&m_page);
    QVERIFY(waitForRead(section));
    // Starts before the click, so the single emission allowed below covers the click and the
    // refused save together.
    QSignalSpy enable(&section, &SyncSettingWidget::emitSetButtonEnable);

    del(section)->click();
    QVERIFY(!section.isKept());
    // Escape closes the question without pressing a button, and the checks below require that to
    // count as No.
    onNextBox([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    section.SaveSetting();

    QVERIFY(kept(section)->isChecked());
    QVERIFY(section.isKept());
    QVERIFY(!section.isUnsaved());
    QVERIFY(!VurAgentCtrlMgr::getInstance()->settingNotSaved());
    QCOMPARE(enable.count(), 1);
    // Gives a save sent by mistake time to reach the service before the requests are counted.
    QTest::qWait(100);
    QCOMPARE(soap(QStringLiteral("setCustomerSetting")).size(), 0);
    QCOMPARE(stored("KeptHistory"), QStringLiteral("true"));
}

// The delete choice as loaded, not changed: sent at once, no question.
void TestSyncHistory::storedDeleteSavesWithoutQuestion()
{
    // Both stores hold delete. With the account values from init() the read would switch the
    // section back to keep, and the test would not reach the case it is about.
    setStored(QStringLiteral("false"), QStringLiteral("true"));
    setAccount(QStringLiteral("delete_after_upload"), QStringLiteral("auto_sync"));
    SyncSettingWidget section(&m_page);
    QVERIFY(waitForRead(section));
    QVERIFY(del(section)->isChecked());

    bool asked = false;
    // Should a question appear after all, it is answered with No, so the test fails at the check
    // below and does not hang in the box.
    QPointer<QTimer> answerer = onNextBox([&](QMessageBox *box) {
        asked = true;
        box->button(QMessageBox::No)->click();
    });
    section.SaveSetting();
    QVERIFY(!asked);
    // Deleted at once because the next line runs the event loop, where the timer would go on
    // looking for a box. Deleting a null pointer does nothing.
    delete answerer.data();
    QTRY_COMPARE(soap(QStringLiteral("setCustomerSetting")).size(), 1);
}

// The service refuses the save: group "SYNC" keeps what it had.
void TestSyncHistory::failedSaveKeepsStoredValues()
{
    setStored(QStringLiteral("true"), QStringLiteral("true"));
    SyncSettingWidget section(&m_page);
    QVERIFY(waitForRead(section));
    tracks(section)->click();
    QVERIFY(!section.isSync());

    // The fault is limited to the save operation, since reads use the same path. init() clears it
    // again before the next test.
    m_service->setFault(QLatin1String(FakeService::kSoapPath),
                        FakeFault::httpStatus(500).forOperation(QStringLiteral("setCustomerSetting")));
    QSignalSpy finished(VurAgentCtrlMgr::getInstance(), &VurAgentCtrlMgr::actionFinish);
    section.SaveSetting();
    QTRY_VERIFY(!finished.isEmpty());
    QVERIFY(finished.at(0).at(0).toInt() != 31);
    // After the refusal the ini file still says true while the section goes on showing the user's
    // choice, false, and does not mark it as unsaved.
    QCOMPARE(stored("AutoSync"), QStringLiteral("true"));
    QVERIFY(!section.isSync());
    QVERIFY(!section.isUnsaved());
}

void TestSyncHistory::leaveQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Yes leaves with the stored values back; No stays with the change, still
// marked.
void TestSyncHistory::leaveQuestion()
{
    QFETCH(bool, yes);
    setStored(QStringLiteral("true"), QStringLiteral("true"));
    SyncSettingWidget section(&m_page);
    QVERIFY(waitForRead(section));
    tracks(section)->click();
    QVERIFY(VurAgentCtrlMgr::getInstance()->settingNotSaved());

    QString title, text;
    // Set up first because ShowLeaveSaveSettingMsgBox() returns just when the box has been
    // answered.
    onNextBox([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const int answer = section.ShowLeaveSaveSettingMsgBox();
    QCOMPARE(title, QStringLiteral("Settings"));
    QCOMPARE(text, QStringLiteral("Are you sure you want to leave this page "
                                  "without saving new changes?"));
    QCOMPARE(answer, int(yes ? QMessageBox::Yes : QMessageBox::No));
    // The stored value is true and the click made it false. Yes brings true back and No leaves
    // false, so the expected state equals the answer itself.
    QCOMPARE(tracks(section)->isChecked(), yes);
    QCOMPARE(section.isUnsaved(), !yes);
    QCOMPARE(VurAgentCtrlMgr::getInstance()->settingNotSaved(), !yes);
    QTest::qWait(50);
    QCOMPARE(soap(QStringLiteral("setCustomerSetting")).size(), 0);
}

void TestSyncHistory::brandTexts()
{
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    SyncSettingWidget section(&m_page);
    auto *title = section.findChild<QLabel *>(QStringLiteral("label_sync"));
    auto *tracksText = section.findChild<QLabel *>(QStringLiteral("label_Autotrack"));
    QCOMPARE(title->text(), QStringLiteral("VurShare synchronisation"));
    QCOMPARE(tracksText->text(), QStringLiteral("Tracks on VurShare will be automatically "
                                                "synchronised with your device."));
    // The brand flag is read when the texts are set, and LanguageChange makes the section set them
    // again. sendEvent() handles the event before it returns.
    ctrl->m_bSecondBrand = true;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&section, &change);
    // Set back before the comparisons: a failing QCOMPARE leaves the function at once and would
    // otherwise leave the shared controller on the second brand for what follows.
    ctrl->m_bSecondBrand = false;
    QCOMPARE(title->text(), QStringLiteral("OrbistanZarto synchronisation"));
    QCOMPARE(tracksText->text(), QStringLiteral("Tracks on OrbistanZarto will be automatically "
                                                "synchronised with your device."));
}

QTEST_MAIN(TestSyncHistory)
#include "tst_synchistory.moc"
