/*
 * Runs the main window, its tray menu and the controller together and checks how they follow each
 * other. A typical test builds a window, emits a controller signal such as actionFinish by hand,
 * and then looks at the pages, the menu entries, the tray messages, the recorded boxes or the
 * opened addresses. The controller is a singleton shared by all tests, so init() puts back the
 * state and hooks that they start from. Settings that choose the start state are written before
 * the window is built. Two tests leave through the tray's Exit entry and watch the teardown.
 */
#include "app/bottombar.h"
#include "app/titlebar.h"
#include "app/vuragentmaindialog.h"
#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "pages/login_fbwidget.h"
#include "platform/autostart.h"
#include "platform/shell.h"

#include "tabletranslator.h"
#include "testenv.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Records the controller's message boxes instead of running them.
class RecordingPresenter : public MessagePresenter
{
public:
    // Returns at once with only the text kept, so a signal that leads to a box comes back without
    // anybody closing it.
    void present(QMessageBox &box) override { texts << box.text(); }
    QStringList texts;
};

// Finds a tray entry by its exact visible text and gives null when there is none, which the tests
// use to prove an entry absent. The texts "Sign in" and "Sign out" change with the state, so look
// the entry up again after a status instead of keeping the pointer.
QAction *entry(VurAgentMainDialog &window, const QString &text)
{
    for (QAction *action : window.trayMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// The main window and tray, offscreen, with the welcome pause shortened. No
// secret store runs here, so nothing is remembered between starts.
class TestMainDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once, but init() and cleanup() around each data row, so every
    // row gets a new environment and cleared records.
    void initTestCase();
    void init();
    void cleanup();
    void startPages_data();
    void startPages();
    void trayMenuEntries();
    void trayStateFollowsStatuses_data();
    void trayStateFollowsStatuses();
    void signInResultsSwitchPages_data();
    void signInResultsSwitchPages();
    void signOutReturnsToTheSignInPage();
    void dialogsBelongToTheWindow();
    void returnSignsNobodyOut_data();
    void returnSignsNobodyOut();
    void trayMessagesWhileHidden();
    void trayUpdateMessage();
    void trayHandsOverSignOut();
    void languageChangeResetsTexts();
    void trayUpdateEntryHasItsOwnText();
    void runAtStartupToggles();
    void runAtStartupFromSetting();
    void escapeKeepsTheWindow();
    void exitWhileModalOpen_data();
    void exitWhileModalOpen();
    void exitEndsTheLoop(); // last: it ends the event loops of this process

private:
    void setLogin(bool autoLogin, const QString &user);
    std::unique_ptr<TestEnv> m_env;
    // Not owned: a singleton whose fields keep what a test wrote. init() resets just
    // m_bLoginWidget and m_sSessionId among them, so a test that needs another field, such as the
    // device record, sets it itself.
    VurAgentCtrlMgr *m_ctrl = nullptr;
    RecordingPresenter m_presenter;
    QList<QUrl> m_opened;
};

void TestMainDialog::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    VurAgentMainDialog::setWelcomePauseMs(0);
    Shell::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
}

void TestMainDialog::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = VurAgentCtrlMgr::getInstance();
    m_ctrl->setMessagePresenter(&m_presenter);
    // The requests stay here: no account worker answers them later, in
    // another test. The real sign-in has a test of its own.
    QObject::disconnect(m_ctrl, &VurAgentCtrlMgr::emitLogin, nullptr, nullptr);
    // Tests change these two and may leave them so. Without the reset, the startPages() row with
    // the sign-in switched off would decide the start page of the next test.
    m_ctrl->m_bLoginWidget = true;
    m_ctrl->m_sSessionId.clear();
    m_presenter.texts.clear();
    m_opened.clear();
}

void TestMainDialog::cleanup()
{
    m_ctrl->setMessagePresenter(nullptr);
    m_env.reset();
}

void TestMainDialog::setLogin(bool autoLogin, const QString &user)
{
    IniSettings settings;
    settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"),
                      autoLogin ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("user"), user);
}

void TestMainDialog::startPages_data()
{
    QTest::addColumn<bool>("autoLogin");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("loginSwitch");
    QTest::addColumn<QString>("page"); // "login", "tabs"
    // With the switch on, all three rows end on the sign-in page, even the one with a remembered
    // user, as there is no stored password to sign in with. The last row has the same remembered
    // user and shows the tabs, since there the switch alone decides.
    QTest::newRow("not remembered") << false << "rider@example.org" << true << "login";
    QTest::newRow("remembered without a stored password") << true << "rider@example.org" << true << "login";
    QTest::newRow("remembered without a user") << true << "" << true << "login";
    QTest::newRow("sign-in switched off") << true << "rider@example.org" << false << "tabs";
}

void TestMainDialog::startPages()
{
    QFETCH(bool, autoLogin);
    QFETCH(QString, user);
    QFETCH(bool, loginSwitch);
    QFETCH(QString, page);
    setLogin(autoLogin, user);
    m_ctrl->m_bLoginWidget = loginSwitch;
    // A leftover user name, so that the empty pendingUser() checked below proves that building the
    // window cleared it.
    m_ctrl->m_sPendingUser = QStringLiteral("someone");
    QSignalSpy sent(m_ctrl, &VurAgentCtrlMgr::emitLogin);

    VurAgentMainDialog window;
    QCOMPARE(sent.count(), 0);
    QCOMPARE(window.size(), QSize(800, 600));
    QCOMPARE(window.windowTitle(), QStringLiteral("zartoagent"));
    QCOMPARE(window.windowFlags() & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint),
             Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // The window is never shown here, so isVisible() would be false for its pages; isHidden() asks
    // about the page itself.
    if (page == QLatin1String("login")) {
        QVERIFY(window.loginPage());
        QVERIFY(!window.loginPage()->isHidden());
        QVERIFY(!window.infoWidget());
    } else {
        QVERIFY(!window.loginPage());
        QVERIFY(window.infoWidget());
        QCOMPARE(m_ctrl->pendingUser(), QString());
        QCOMPARE(m_ctrl->signedInUser(), QString());
    }
    // The sign-in entry is in the tray menu only with the switch on.
    QCOMPARE(entry(window, QStringLiteral("Sign in")) != nullptr, loginSwitch);
    // The bottom bar's "Sign out" follows a sign-in only with the switch on.
    emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    QCOMPARE(
        !window.findChild<BottomBar *>()->findChild<QPushButton *>(QStringLiteral("btn_logout"))->isHidden(),
        loginSwitch);
}

void TestMainDialog::trayMenuEntries()
{
    VurAgentMainDialog window;
    QStringList texts;
    for (QAction *action : window.trayMenu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Separators count as "-", so the order and the grouping are compared along with the texts. A
    // new entry in the menu must be added here at its place.
    QCOMPARE(texts,
             QStringList({"Open ZartoAgent", "-", "About ZartoAgent", "Check for Updates", "-",
                          "Launch VurShare website", "Sign in", "Run at Startup", "-", "Exit ZartoAgent"}));
    QCOMPARE(window.trayMenu()->objectName(), QStringLiteral("TrayMenu"));
    QVERIFY(entry(window, QStringLiteral("Check for Updates"))->isEnabled());
    // Exit starts disabled and is opened through setExitEnable(), which is why the exit tests call
    // it before they trigger the entry.
    QVERIFY(!entry(window, QStringLiteral("Exit ZartoAgent"))->isEnabled());
    QVERIFY(entry(window, QStringLiteral("Run at Startup"))->isCheckable());
    window.setExitEnable();
    QVERIFY(entry(window, QStringLiteral("Exit ZartoAgent"))->isEnabled());
}

void TestMainDialog::trayStateFollowsStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("sign-in error") << 2 << true << false;
    QTest::newRow("no network") << 4 << true << false;
    QTest::newRow("signed out") << 6 << true << false;
    QTest::newRow("privacy not accepted") << 8 << true << false;
    QTest::newRow("sync check started") << 70 << true << false;
    QTest::newRow("segment check started") << 100 << true << false;
    // The sync rows start from false and the rows above from true, so the handler has to change
    // the entry in each. The route check rows expect no change and therefore run from both states:
    // 210 leaves an enabled entry enabled and a disabled one disabled.
    for (int status : {72, 73, 74, 75, 76, 77})
        QTest::newRow(qPrintable(QStringLiteral("sync ended %1").arg(status))) << status << false << true;
    for (int status : {210, 230, 250}) {
        QTest::newRow(qPrintable(QStringLiteral("route check %1 on").arg(status))) << status << true << true;
        QTest::newRow(qPrintable(QStringLiteral("route check %1 off").arg(status)))
            << status << false << false;
    }
}

void TestMainDialog::trayStateFollowsStatuses()
{
    QFETCH(int, status);
    QFETCH(bool, before);
    QFETCH(bool, after);
    VurAgentMainDialog window;
    QAction *check = entry(window, QStringLiteral("Check for Updates"));
    check->setEnabled(before);
    emit m_ctrl->actionFinish(actionStatus(status), QString());
    QCOMPARE(check->isEnabled(), after);
}

void TestMainDialog::signInResultsSwitchPages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("opened");
    // The last two columns count recorded boxes and opened addresses. Status 8, for example, keeps
    // the sign-in page, shows one box and opens one address, while status 3 opens an address
    // without a box.
    QTest::newRow("signed in") << 1 << "tabs" << 0 << 0;
    QTest::newRow("refused") << 2 << "login" << 0 << 0;
    QTest::newRow("unverified") << 3 << "login" << 0 << 1; // the page opens the verification
    QTest::newRow("no network") << 4 << "login" << 1 << 0;
    QTest::newRow("privacy not accepted") << 8 << "login" << 1 << 1;
}

void TestMainDialog::signInResultsSwitchPages()
{
    QFETCH(int, status);
    QFETCH(QString, page);
    QFETCH(int, messages);
    QFETCH(int, opened);
    // Signing in from the page (the automatic sign-in runs with a secret store).
    VurAgentMainDialog window;
    window.show();
    QVERIFY(window.loginPage());
    // The slots run inside the emit, so the results can be checked on the next lines without an
    // event loop.
    emit m_ctrl->actionFinish(actionStatus(status), QString());
    if (page == QLatin1String("tabs")) {
        QVERIFY(window.infoWidget());
        QVERIFY(!window.infoWidget()->isHidden());
        QVERIFY(window.loginPage()->isHidden());
        QVERIFY(entry(window, QStringLiteral("Sign out")));
        QVERIFY(!window.findChild<BottomBar *>()
                     ->findChild<QPushButton *>(QStringLiteral("btn_logout"))
                     ->isHidden());
    } else {
        QVERIFY(!window.infoWidget());
        QVERIFY(!window.loginPage()->isHidden());
        QVERIFY(entry(window, QStringLiteral("Sign in")));
    }
    QCOMPARE(m_presenter.texts.size(), messages);
    QCOMPARE(m_opened.size(), opened);
}

void TestMainDialog::signOutReturnsToTheSignInPage()
{
    VurAgentMainDialog window;
    window.show();
    emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    QVERIFY(window.infoWidget());
    QPushButton *signOut =
        window.findChild<BottomBar *>()->findChild<QPushButton *>(QStringLiteral("btn_logout"));
    QVERIFY(!signOut->isHidden());
    QTest::mouseClick(signOut, Qt::LeftButton); // the controller answers with status 6
    QVERIFY(signOut->isHidden());
    // Signing out takes the tabs away altogether, infoWidget() becoming null, whereas signing in
    // only hides the sign-in page.
    QVERIFY(!window.infoWidget());
    QVERIFY(!window.loginPage()->isHidden());
    QVERIFY(entry(window, QStringLiteral("Sign in")));
}

// The window is the parent of the dialogs and boxes opened while it shows.
void TestMainDialog::dialogsBelongToTheWindow()
{
    VurAgentMainDialog window;
    QCOMPARE(DialogParent::current(), nullptr); // not shown yet
    window.show();
    QCOMPARE(DialogParent::current(), &window);
    window.hide(); // in the tray: nothing to stack on
    QCOMPARE(DialogParent::current(), nullptr);
}

void TestMainDialog::returnSignsNobodyOut_data()
{
    QTest::addColumn<bool>("onSignOut"); // the key goes to the Sign out button itself
    QTest::newRow("the window") << false;
    QTest::newRow("Sign out focused, as after clicking it") << true;
}

// The main window has no default button: Return, held after a box closed,
// signs nobody out.
void TestMainDialog::returnSignsNobodyOut()
{
    QFETCH(bool, onSignOut);
    VurAgentMainDialog window;
    window.show();
    emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    QVERIFY(window.infoWidget());
    QPushButton *signOut =
        window.findChild<BottomBar *>()->findChild<QPushButton *>(QStringLiteral("btn_logout"));
    QVERIFY(!signOut->isHidden());
    // Started after the sign-in above, so it holds only what the key presses cause.
    QSignalSpy results(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    int clicks = 0;
    // Every push button is counted, not just "Sign out", so a Return that lands on some other
    // button fails the test as well.
    for (QPushButton *button : window.findChildren<QPushButton *>())
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    QWidget *target = onSignOut ? static_cast<QWidget *>(signOut) : &window;
    // Return and Enter three times each, six presses in all, imitate a held key. In Qt a focused
    // auto-default button clicks itself on these keys, and a dialog passes them to its default
    // button, so the two rows try the button and the window.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
    }
    for (const QList<QVariant> &result : results)
        QVERIFY(result.at(0).value<ACTION_STATUS>() != LOGOUT_SUCCESS);
    QCOMPARE(clicks, 0);
    QVERIFY(window.infoWidget());
    QVERIFY(!signOut->isHidden());
}

void TestMainDialog::trayMessagesWhileHidden()
{
    VurAgentMainDialog window;
    QSignalSpy messages(&window, &VurAgentMainDialog::trayMessageShown);
    m_ctrl->m_ZartoMkBRecord.info.sHwName = QStringLiteral("Zarto 500");

    window.show();
    emit m_ctrl->devRefresh(false); // visible: nothing
    QCOMPARE(messages.count(), 0);

    window.hide();
    emit m_ctrl->devRefresh(false);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("Zarto 500 disconnected"));
    QCOMPARE(window.trayMessageKind(), int(VurAgentMainDialog::TRAY_DISCONNECTED));
    // What a click does depends on the kind of the last message: a disconnect leaves the window in
    // the tray, a finished sync opens the website, and the update message in trayUpdateMessage()
    // shows the window.
    window.slotMessageClicked();
    QVERIFY(window.isHidden());

    emit m_ctrl->actionFinish(SYNC_SUCCESS, QString());
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(1).at(1).toString(),
             QStringLiteral("All data has been uploaded to VurShare successfully.\nClick here to check"));
    QCOMPARE(window.trayMessageKind(), int(VurAgentMainDialog::TRAY_SYNC));
    window.slotMessageClicked();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.at(0).toString(), m_ctrl->webSiteAddress(false, false));

    // A device plugged in brings the window back.
    emit m_ctrl->devRefresh(true);
    QVERIFY(window.isVisible());
    // The count stays at 2, since the window is visible again and the same status that made a
    // message before makes none.
    emit m_ctrl->actionFinish(SYNC_SUCCESS, QString());
    QCOMPARE(messages.count(), 2);
}

void TestMainDialog::trayUpdateMessage()
{
    // The update flag is stored in the section named by this id, so the record and the section
    // written below have to match.
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("UUID-1");
    VurAgentMainDialog window;
    QSignalSpy messages(&window, &VurAgentMainDialog::trayMessageShown);
    QSignalSpy tab(m_ctrl, &VurAgentCtrlMgr::tabMyDevice);
    emit m_ctrl->actionFinish(MAP_CHECKSUCCESS, QStringLiteral("AutoCheck"));
    QCOMPARE(messages.count(), 0); // no "update" flag: no prompt
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("UUID-1"), QStringLiteral("update"), QStringLiteral("true"));
    }
    // The window was never shown, so the offer comes as a tray message. With a visible window and
    // the text "AutoCheck", the same status opens a modal instead, as exitWhileModalOpen() uses
    // it.
    emit m_ctrl->actionFinish(MAP_CHECKSUCCESS, QString());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(1).toString(),
             QStringLiteral("New update available. Click here for more information."));
    window.slotMessageClicked();
    QVERIFY(window.isVisible());
    QCOMPARE(tab.count(), 1);
}

void TestMainDialog::trayHandsOverSignOut()
{
    VurAgentMainDialog window;
    emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    m_ctrl->m_sSessionId = QStringLiteral("S");
    window.hide();
    QSignalSpy results(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    {
        // This widget only exists and carries the accessible name; it is not shown. While it
        // lives, "Sign out" brings the window up and emits no status. The end of the block
        // destroys it, and the second trigger signs out.
        QWidget updateDialog;
        updateDialog.setAccessibleName(QStringLiteral("CheckUpdateDialog"));
        entry(window, QStringLiteral("Sign out"))->trigger();
        QVERIFY(window.isVisible());
        QCOMPARE(results.count(), 0);
    }
    entry(window, QStringLiteral("Sign out"))->trigger();
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).value<ACTION_STATUS>(), LOGOUT_SUCCESS);
    QVERIFY(entry(window, QStringLiteral("Sign in")));
    // "Sign in" only shows the window.
    window.hide();
    entry(window, QStringLiteral("Sign in"))->trigger();
    QVERIFY(window.isVisible());
    QCOMPARE(results.count(), 1);
}

void TestMainDialog::languageChangeResetsTexts()
{
    VurAgentMainDialog window;
    window.trayMenu()->actions().constFirst()->setText(QStringLiteral("stale"));
    m_ctrl->m_sSessionId = QStringLiteral("S");
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so no event loop is needed. No status is emitted here: the
    // session id alone picks between "Sign out", with "S", and "Sign in", with an empty one.
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(window.trayMenu()->actions().constFirst()->text(), QStringLiteral("Open ZartoAgent"));
    QVERIFY(entry(window, QStringLiteral("Sign out"))); // signed in: the entry offers to sign out
    QCOMPARE(window.windowTitle(), QStringLiteral("zartoagent"));
    m_ctrl->m_sSessionId.clear();
    QCoreApplication::sendEvent(&window, &change);
    QVERIFY(entry(window, QStringLiteral("Sign in")));
}

// The tray's update entry is translated on its own, not in the short form
// that the update buttons of the pages need.
void TestMainDialog::trayUpdateEntryHasItsOwnText()
{
    VurAgentMainDialog window;
    TableTranslator translator;
    // Both contexts hold the same source text with different translations, so the text shown tells
    // in which context the menu looked it up.
    translator.add("QObject", "Check for Updates", QStringLiteral("Updates?"));
    translator.add("TrayMenu", "Check for Updates", QStringLiteral("Look for new software versions"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Qt posts the language change to the widgets, so the new text appears only once events run;
    // hence the polling check.
    QTRY_VERIFY(entry(window, QStringLiteral("Look for new software versions")));
    QVERIFY(!entry(window, QStringLiteral("Updates?")));
    QVERIFY(entry(window, QStringLiteral("Open ZartoAgent"))); // the other entries stay as they were
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_VERIFY(entry(window, QStringLiteral("Check for Updates")));
}

void TestMainDialog::runAtStartupToggles()
{
    {
        IniSettings settings;
        // No stored value counts as off. Building the window writes "false" for it and removes the
        // startup file made below for another path.
        settings.remove(QStringLiteral("SETTING"), QStringLiteral("RunAtStartup"));
    }
    QVERIFY(Autostart::enable(QStringLiteral("/stale/ZartoAgent"))); // left from before
    VurAgentMainDialog window;
    QAction *run = entry(window, QStringLiteral("Run at Startup"));
    IniSettings settings;
    QCOMPARE(settings.getString(QStringLiteral("SETTING"), QStringLiteral("RunAtStartup")),
             QStringLiteral("false"));
    QVERIFY(!run->isChecked());
    QVERIFY(!QFile::exists(Autostart::filePath()));

    run->trigger();
    QVERIFY(run->isChecked());
    QCOMPARE(IniSettings().getString(QStringLiteral("SETTING"), QStringLiteral("RunAtStartup")),
             QStringLiteral("true"));
    QFile file(Autostart::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The quotes keep a folder with spaces in one argument, and the path is that of this test's
    // program folder, not the stale one.
    QVERIFY(file.readAll().contains("Exec=\"" + m_env->programFolder().toUtf8() + "/ZartoAgent\"\n"));
    file.close();

    run->trigger();
    QVERIFY(!run->isChecked());
    QCOMPARE(IniSettings().getString(QStringLiteral("SETTING"), QStringLiteral("RunAtStartup")),
             QStringLiteral("false"));
    QVERIFY(!QFile::exists(Autostart::filePath()));
}

void TestMainDialog::runAtStartupFromSetting()
{
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("SETTING"), QStringLiteral("RunAtStartup"), QStringLiteral("yes"));
    }
    // The value "yes" is read as on: building the window ticks the entry, creates the startup file
    // and rewrites the setting as "true".
    VurAgentMainDialog window;
    QVERIFY(entry(window, QStringLiteral("Run at Startup"))->isChecked());
    QVERIFY(QFile::exists(Autostart::filePath()));
    QCOMPARE(IniSettings().getString(QStringLiteral("SETTING"), QStringLiteral("RunAtStartup")),
             QStringLiteral("true"));
}

// Escape, pressed to close a list or in a field, does not send the window
// to the tray.
void TestMainDialog::escapeKeepsTheWindow()
{
    setLogin(false, QString());
    VurAgentMainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.loginPage());
    QLineEdit *email = window.loginPage()->findChild<QLineEdit *>(QStringLiteral("txt_email"));
    QVERIFY(email);
    QTest::keyClick(email, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
}

void TestMainDialog::exitWhileModalOpen_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("browser");
    // The offer of an automatic map check, the boxes of an automatic sign-in
    // without network or without an accepted privacy policy (no page yet
    // behind them), and the sign-in page's own box that offers the
    // verification address when no web browser starts.
    QTest::newRow("update offer") << int(MAP_CHECKSUCCESS) << "AutoCheck" << true;
    QTest::newRow("internet connection box") << int(LOGIN_INTERNETERROR) << "" << true;
    QTest::newRow("privacy policy box") << int(LOGIN_NOPRIVACY) << "" << true;
    // The only row whose opener answers false; that failure is what brings up the box.
    QTest::newRow("sign-in page's browser box") << int(LOGIN_REFUSED) << "" << false;
}

// Exit from the tray while a box or dialog opened by the window runs: the
// program ends its application loop with 0, and the code that opened the
// modal resumes without touching what the teardown removes.
void TestMainDialog::exitWhileModalOpen()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(bool, browser);
    m_ctrl->setMessagePresenter(nullptr); // real modal boxes
    Shell::setUrlOpener([this, browser](const QUrl &url) {
        m_opened << url;
        return browser;
    });
    m_ctrl->m_ZartoMkBRecord.info.sUUID = QStringLiteral("UUID-EXIT");
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("UUID-EXIT"), QStringLiteral("update"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("false"));
    }
    // On the heap, so that the window outlives the loop and is deleted at a chosen point, after
    // the teardown has been checked.
    auto *window = new VurAgentMainDialog;
    window->show();
    window->setExitEnable();
    QPointer<TitleBar> title = window->findChild<TitleBar *>();
    QPointer<QMenu> menu = window->trayMenu();
    QAction *exitEntry = entry(*window, QStringLiteral("Exit ZartoAgent"));
    QVERIFY(title && menu && exitEntry);

    bool resumed = false;
    bool pagesAtResume = false;
    QString modalName;
    qsizetype openedAtExit = -1;
    // Exit once the modal is up.
    QTimer poll;
    // The timer also fires inside the modal's own nested loop, which is how Exit can be triggered
    // while the code that opened the box is still waiting. It stops itself first, so Exit is
    // triggered once.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll.stop();
            modalName = modal->metaObject()->className();
            openedAtExit = m_opened.size();
            exitEntry->trigger();
        }
    });
    // Runs once exec() below has started. The emit returns only after the modal's loop has ended,
    // so control goes from the status to the modal, the poll and Exit, then back here to set the
    // flags, and at last out of exec().
    QTimer::singleShot(0, window, [&] {
        poll.start(10);
        emit m_ctrl->actionFinish(actionStatus(status), text);
        resumed = true;
        // The code that opened the modal comes back to the pages it left:
        // they go only once every loop has returned.
        pagesAtResume = title && window->trayMenu();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(resumed);
    QVERIFY2(!modalName.isEmpty(), "no modal was open");
    QVERIFY(pagesAtResume);
    QCOMPARE(m_opened.size(), openedAtExit); // nothing goes on after Exit
    QVERIFY(!title);                         // the teardown ran once the loops had returned
    // The window itself is still there and can be asked: Exit has removed its pages and it no
    // longer hands out a menu. The menu object is gone at the latest after the delete below.
    QVERIFY(!window->trayMenu());
    QVERIFY(!window->loginPage());
    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    // The log can hold earlier exits, so the search starts from the last one; the worker line must
    // come after that entry, not merely somewhere in the log.
    const int exitAt = logText.lastIndexOf("[VurAgentMainDialog][exit][Entry]");
    QVERIFY(exitAt >= 0);
    QVERIFY(logText.indexOf("[VurAgentCtrlMgr][terminateAllWorker]", exitAt) > exitAt);
    window->close();
    delete window;
    QVERIFY(!menu);
    m_ctrl->setMessagePresenter(&m_presenter);
    // The usual opener is installed once, in initTestCase(), so it has to be put back here for the
    // tests that follow.
    Shell::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
}

void TestMainDialog::exitEndsTheLoop()
{
    auto *window = new VurAgentMainDialog;
    window->show();
    QPointer<TitleBar> title = window->findChild<TitleBar *>();
    QPointer<QMenu> menu = window->trayMenu();
    QAction *exitEntry = entry(*window, QStringLiteral("Exit ZartoAgent"));
    QVERIFY(title && menu && exitEntry);
    window->setExitEnable();
    QTimer::singleShot(0, exitEntry, &QAction::trigger);
    // A plain event loop instead of the application's: Exit has to end this one as well, with 0.
    QEventLoop loop;
    QCOMPARE(loop.exec(), 0);
    QVERIFY(!title);
    QVERIFY(!window->trayMenu());
    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    const int exitAt = text.lastIndexOf("[VurAgentMainDialog][exit][Entry]");
    QVERIFY(exitAt >= 0);
    QVERIFY(text.indexOf("[VurAgentCtrlMgr][terminateAllWorker]", exitAt) > exitAt);
    window->close();
    delete window; // the menu objects left for later go with the window
    QVERIFY(!menu);
}

// Creates the QApplication before the test object and runs the slots in the order of their
// declaration, which keeps exitEndsTheLoop() last.
QTEST_MAIN(TestMainDialog)
#include "tst_vuragentmaindialog.moc"
