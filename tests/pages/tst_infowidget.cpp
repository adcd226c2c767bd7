/*
 * Drives the tabbed info container through a shared controller: a test puts a device and flags in
 * place, builds the container, feeds it result codes and compares tabs, pages, icons and outgoing
 * requests. State and signal spies come first, because construction already sends the registration
 * check or builds the tabs. Results travel by two routes, either emitted straight as actionFinish
 * or passed through the controller's slotHandleResults. Message boxes are recorded by a presenter
 * object or, where a real modal loop matters, answered by a helper armed before the call that
 * blocks. The controller outlives each test, so init() puts its flags and session back first.
 */
#include "dialogs/updateavailabledialog.h"
#include "messageboxdriver.h"
#include "pages/customtabwidget.h"
#include "pages/mydevicewidget.h"
#include "pages/nodevicewidget.h"
#include "pages/settingwidget.h"
#include "pages/vuragentinfowidget.h"
#include "pagestest.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

class TestInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tabsForEveryState_data();
    void tabsForEveryState();
    void requests();
    void iconsFollowSelection_data();
    void iconsFollowSelection();
    void tabWidths();
    void logoTabOpensWebSite();
    void wheelKeepsTab();
    void containerGoesUnderTheBrowserBox();
    void unsavedSettingsGuard();
    void registerInfo();
    void checkFailureOffersAWayOn_data();
    void checkFailureOffersAWayOn();
    void unknownCheckCodeKeepsTheSession();
    void goneUnderTheRegistrationBox_data();
    void goneUnderTheRegistrationBox();
    void goneUnderTheLeaveQuestion_data();
    void goneUnderTheLeaveQuestion();
    void controllerSelectsTabs();
    void languageChangeRelabels();

private:
    static QString tabTexts(VurAgentInfoWidget &w);
    static QString devicePage(VurAgentInfoWidget &w);
    static bool iconIs(QTabWidget *tabs, int index, const QString &path);
    static void clickTab(QTabWidget *tabs, int index);

    // Made once in initTestCase() and kept for the whole run, so whatever a test changes in the
    // controller is seen by the next one unless init() or the test itself puts it back.
    std::unique_ptr<PagesTestHome> home;
};

void TestInfoWidget::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
}

// Qt Test calls this before each test function and again before each data row, so a row can't
// inherit the flags of the row before it.
void TestInfoWidget::init()
{
    home->resetFlags();
    // The session and user are written straight into the controller because the registration
    // requests carry both, and requests() compares that JSON character by character.
    home->ctrl->m_sSessionId = QStringLiteral("S-1");
    home->ctrl->m_sSignedInUser = QStringLiteral("rider@zarto.example");
}

// The logo tab has no text, so it shows up as a trailing bar: "My Device|Settings|" stands for
// three tabs, "My Device|Settings" for two. A container without tabs gives an empty string.
QString TestInfoWidget::tabTexts(VurAgentInfoWidget &w)
{
    QStringList texts;
    for (int i = 0; i < w.tabWidget()->count(); ++i)
        texts << w.tabWidget()->tabText(i);
    return texts.join(QLatin1Char('|'));
}

// Folds the kind of page and its state into one comparable word, such as "dev1" for the device
// page in layout 1 or "nodev4" for the other page in status 4. A dash means neither page exists,
// as while a check is pending.
QString TestInfoWidget::devicePage(VurAgentInfoWidget &w)
{
    if (w.myDevicePage())
        return QStringLiteral("dev%1").arg(w.myDevicePage()->layoutStyle());
    if (w.noDevicePage())
        return QStringLiteral("nodev%1").arg(w.noDevicePage()->displayStatus());
    return QStringLiteral("-");
}

// QIcon has no equality operator, so both icons are rendered at 30 by 30 and their pixels
// compared.
bool TestInfoWidget::iconIs(QTabWidget *tabs, int index, const QString &path)
{
    return tabs->tabIcon(index).pixmap(30, 30).toImage() == QIcon(path).pixmap(30, 30).toImage();
}

// Sends a real press and release to the middle of the tab, so the bar's own mouse handling runs.
// Calling setCurrentIndex() instead would skip the logo and unsaved-settings handling that the
// tests are after.
void TestInfoWidget::clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// Flags of a row, one letter each: l s r m switches off (sign-in, sync,
// registration, map); F refresh request, X extended refresh, P show-device-page.
void TestInfoWidget::tabsForEveryState_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("healthy");
    QTest::addColumn<QString>("flags");
    // Registration status already held before the container is built. The refresh rows take their
    // page from it: 14 leads to "dev1", 12 to "dev2", 11 to "dev0".
    QTest::addColumn<int>("lastReg");
    // Codes delivered one after another once the container exists. A negative entry is no code but
    // makes the device leave.
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("page");
    // Index of the selected tab; -1 is what a tab widget without tabs reports.
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("mapTab");
    // Number of registration check requests sent over the whole row, the one from construction
    // included.
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("settings"); // full, lang (language section only) or none

    const QString all = QStringLiteral("My Device|Map Management|Settings|");
    const QString noMap = QStringLiteral("My Device|Settings|");
    using L = QList<int>;

    QTest::newRow("no device") << false << 2 << true << "" << 0 << L{} << noMap << "nodev0" << 0 << false << 0
                               << 0 << "full";
    QTest::newRow("no device, sync off")
        << false << 1 << true << "s" << 0 << L{} << noMap << "nodev0" << 0 << false << 0 << 0 << "lang";
    // Nothing has answered yet, so there are no tabs at all, while the one check request has
    // already gone out.
    QTest::newRow("check pending") << true << 2 << true << "" << 0 << L{} << ""
                                   << "-" << -1 << false << 1 << 0 << "";
    QTest::newRow("registered ZartoMkB")
        << true << 2 << true << "" << 0 << L{11} << all << "dev0" << 0 << true << 1 << 0 << "full";
    QTest::newRow("registered ZartoMkA")
        << true << 1 << true << "" << 0 << L{11} << noMap << "dev0" << 0 << false << 1 << 0 << "full";
    // With sync off a registered device gets no Settings page, but the trailing bar shows that the
    // logo tab stays. Without a device, as in the row "no device, sync off", Settings remains with
    // its language section.
    QTest::newRow("registered, sync off")
        << true << 2 << true << "s" << 0 << L{11} << "My Device|Map Management|"
        << "dev3" << 0 << true << 1 << 0 << "";
    QTest::newRow("registered, sign-in off")
        << true << 2 << true << "l" << 0 << L{11} << all << "dev3" << 0 << true << 1 << 0 << "lang";
    QTest::newRow("registered, map off")
        << true << 2 << true << "m" << 0 << L{11} << noMap << "dev0" << 0 << false << 1 << 0 << "full";
    QTest::newRow("other account") << true << 2 << true << "" << 0 << L{12} << all << "dev2" << 0 << true << 1
                                   << 0 << "full";
    QTest::newRow("not registered") << true << 2 << true << "" << 0 << L{14} << all << "dev1" << 0 << true
                                    << 1 << 0 << "full";
    QTest::newRow("not registered ZartoMkA")
        << true << 1 << true << "" << 0 << L{14} << noMap << "dev1" << 0 << false << 1 << 0 << "full";
    // A check that did not get through leaves a page that offers it again.
    QTest::newRow("check failed") << true << 2 << true << "" << 0 << L{13} << noMap << "nodev4" << 0 << false
                                  << 1 << 0 << "full";
    QTest::newRow("check without network")
        << true << 2 << true << "" << 0 << L{15} << noMap << "nodev4" << 0 << false << 1 << 1 << "full";
    // With registration off no check is sent and the tabs stand right after construction. There is
    // no logo tab either, hence no trailing bar in the expected text.
    QTest::newRow("registration off ZartoMkB")
        << true << 2 << true << "r" << 0 << L{} << "My Device|Map Management|Settings"
        << "dev3" << 0 << true << 0 << 0 << "lang";
    QTest::newRow("registration off ZartoMkA") << true << 1 << true << "r" << 0 << L{} << "My Device|Settings"
                                               << "dev3" << 0 << false << 0 << 0 << "lang";
    // An unhealthy device gets its page without a check, so the row expects zero requests and
    // needs no status.
    QTest::newRow("needs recovery") << true << 2 << false << "" << 0 << L{} << noMap << "nodev3" << 0 << false
                                    << 0 << 0 << "full";
    // A refresh request skips the check and uses the last known status: 14 gives "dev1" at once.
    // The container then opens on tab 1 instead of tab 0.
    QTest::newRow("refresh, device page")
        << true << 2 << true << "FP" << 14 << L{} << all << "dev1" << 1 << true << 0 << 0 << "full";
    // During a refresh the map tab appears for type 1 too, although the same type gets none after
    // an ordinary check.
    QTest::newRow("refresh, recover page")
        << true << 1 << false << "F" << 12 << L{} << all << "nodev3" << 1 << true << 0 << 0 << "full";
    QTest::newRow("refresh, map off")
        << true << 2 << true << "FPm" << 11 << L{} << noMap << "dev0" << 1 << false << 0 << 0 << "full";
    QTest::newRow("extended refresh")
        << true << 2 << true << "X" << 12 << L{} << all << "dev2" << 1 << true << 0 << 0 << "full";
    // A last status of 0 gives the same "dev0" page as a registered device when the extended
    // refresh is on.
    QTest::newRow("extended refresh, ZartoMkA")
        << true << 1 << true << "X" << 0 << L{} << all << "dev0" << 1 << true << 0 << 0 << "full";
    // Two codes in turn: 14 builds "dev1", then 21 turns it into "dev0" and puts up one box.
    QTest::newRow("registered after the check")
        << true << 2 << true << "" << 0 << L{14, 21} << all << "dev0" << 0 << true << 1 << 1 << "full";
    QTest::newRow("registered ZartoMkA, sync off")
        << true << 1 << true << "s" << 0 << L{14, 21} << "My Device|"
        << "dev3" << 0 << false << 1 << 1 << "";
    // Code 22 leaves the page at "dev1" without a box, while 23 in the next row leaves the same
    // page but shows one.
    QTest::newRow("registration refused")
        << true << 2 << true << "" << 0 << L{14, 22} << all << "dev1" << 0 << true << 1 << 0 << "full";
    QTest::newRow("registration without network")
        << true << 2 << true << "" << 0 << L{14, 23} << all << "dev1" << 0 << true << 1 << 1 << "full";
    QTest::newRow("device removed") << true << 2 << true << "" << 0 << L{11, -1} << noMap << "nodev0" << 0
                                    << false << 1 << 0 << "full";
}

void TestInfoWidget::tabsForEveryState()
{
    QFETCH(bool, present);
    QFETCH(int, type);
    QFETCH(bool, healthy);
    QFETCH(QString, flags);
    QFETCH(int, lastReg);
    QFETCH(QList<int>, statuses);
    QFETCH(QString, tabs);
    QFETCH(QString, page);
    QFETCH(int, current);
    QFETCH(bool, mapTab);
    QFETCH(int, checks);
    QFETCH(int, messages);
    QFETCH(QString, settings);

    VurAgentCtrlMgr *ctrl = home->ctrl;
    home->setDevice(present, type, healthy).sUUID = QStringLiteral("UUID-T1");
    // A letter in the row switches its feature off, so these four are negated; the request flags
    // below are set by their letter and are not. All of them must be in place before the container
    // is built, since rows without statuses already expect finished tabs.
    ctrl->m_bLoginWidget = !flags.contains(QLatin1Char('l'));
    ctrl->m_bSyncWidget = !flags.contains(QLatin1Char('s'));
    ctrl->m_bRegisterWidget = !flags.contains(QLatin1Char('r'));
    ctrl->m_bMapManagementWidget = !flags.contains(QLatin1Char('m'));
    ctrl->m_bRefreshRequest = flags.contains(QLatin1Char('F'));
    ctrl->m_bRomSizeManage = flags.contains(QLatin1Char('X'));
    ctrl->m_SkipNextUpdateCheck = flags.contains(QLatin1Char('P'));
    ctrl->m_nLastRegStatus = lastReg;
    // A rebuild writes the map-tab flag; a pending or failed check leaves it.
    ctrl->m_bMapTab = tabs.isEmpty() ? mapTab : !mapTab;

    // Must exist before the container: the row "check pending" expects one request although
    // nothing happens after construction.
    QSignalSpy checkRequests(ctrl, &VurAgentCtrlMgr::emitCheckRegDev);
    VurAgentInfoWidget w;
    QCOMPARE(w.size(), QSize(800, 493));
    // Codes are emitted straight from the controller object, past its own result handling, so this
    // test covers only what the container makes of them.
    for (int status : statuses) {
        if (status < 0) {
            home->setDevice(false, type);
            emit ctrl->devRefresh(false);
        } else {
            emit ctrl->actionFinish(actionStatus(status), QString());
        }
    }

    QCOMPARE(tabTexts(w), tabs);
    QCOMPARE(devicePage(w), page);
    QCOMPARE(w.tabWidget()->currentIndex(), current);
    QCOMPARE(ctrl->mapTab(), mapTab);
    // The map page has to exist exactly when its tab is expected, so no page lingers without a
    // tab.
    QCOMPARE(bool(w.mapPage()), tabs.contains(QStringLiteral("Map Management")));
    QCOMPARE(bool(w.settingPage()), !settings.isEmpty());
    if (w.settingPage())
        QCOMPARE(w.settingPage()->style() == SettingWidget::SETTING_STYLE_LANG,
                 settings == QLatin1String("lang"));
    QCOMPARE(checkRequests.count(), checks);
    QCOMPARE(home->presenter.texts.size(), messages);
    // The plain refresh request is used up by the container, whereas the extended one must survive
    // it. Rows with "X" therefore still find their flag set on the next line.
    QVERIFY(!ctrl->refreshRequest());
    QCOMPARE(ctrl->romSizeManage(), flags.contains(QLatin1Char('X')));
    // The last positive code is the one remembered: {14, 22} must leave 22, and {11, -1} must
    // leave 11 because a departing device brings no code. Rows without a code and rows starting
    // with 13 are left out of the comparison.
    if (!statuses.isEmpty() && statuses.first() > 0 && statuses.first() != 13)
        QCOMPARE(ctrl->lastRegStatus(), statuses.last() > 0 ? statuses.last() : statuses.first());
    // When there is a logo tab it has to be the last one, as the trailing bar in the expected
    // texts assumes.
    if (w.logoPage()) {
        QCOMPARE(w.tabWidget()->indexOf(w.logoPage()), w.tabWidget()->count() - 1);
        QVERIFY(iconIs(w.tabWidget(), w.tabWidget()->count() - 1, QStringLiteral(":/res/vur_logo.png")));
    }
}

void TestInfoWidget::checkFailureOffersAWayOn_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tryAgainButton"); // else the next device notice
    QTest::addColumn<int>("messages");
    QTest::newRow("unreadable reply, Try again") << 13 << "" << true << 0;
    QTest::newRow("service down, Try again") << 15 << "" << true << 1;
    QTest::newRow("service down, device plugged again") << 15 << "" << false << 1;
}

// Through the router: a failed registration check shows a page with the check
// offered again; once the service answers, the tabs follow the answer.
void TestInfoWidget::checkFailureOffersAWayOn()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(bool, tryAgainButton);
    QFETCH(int, messages);
    home->setDevice(true, 2).sUUID = QStringLiteral("UUID-T2");
    // The page title drops the leading "Vur ": this name must appear below as "Zarto 530 is
    // connected".
    home->ctrl->m_ZartoMkBRecord.info.sHwName = QStringLiteral("Vur Zarto 530");
    QSignalSpy checks(home->ctrl, &VurAgentCtrlMgr::emitCheckRegDev);
    VurAgentInfoWidget w;
    QCOMPARE(checks.count(), 1);
    // Goes through the controller's own handler, unlike tabsForEveryState(), so the box for code
    // 15 and the page are tested together.
    home->ctrl->slotHandleResults(actionStatus(status), text);
    QCOMPARE(devicePage(w), QStringLiteral("nodev4"));
    QCOMPARE(home->presenter.texts.size(), messages);
    QPushButton *action = w.noDevicePage()->findChild<QPushButton *>(QStringLiteral("btn_action"));
    // The container is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the button itself was hidden.
    QVERIFY(action && !action->isHidden());
    QCOMPARE(action->text(), QStringLiteral("Try again"));
    QCOMPARE(w.noDevicePage()->findChild<QLabel *>(QStringLiteral("label_title"))->text(),
             QStringLiteral("Zarto 530 is connected"));
    QVERIFY(w.settingPage());

    // Both branches must lead to a second check: one by the button, the other by the device
    // leaving and coming back with the same UUID.
    if (tryAgainButton) {
        QTest::mouseClick(action, Qt::LeftButton);
    } else {
        home->setDevice(false, 2);
        emit home->ctrl->devRefresh(false);
        home->setDevice(true, 2).sUUID = QStringLiteral("UUID-T2");
        emit home->ctrl->devRefresh(true);
    }
    // The second request may come only once the event loop runs, so this waits for it instead of
    // comparing at once.
    QTRY_COMPARE(checks.count(), 2);
    // A repeated check must carry the same JSON as the first, which holds because session, user
    // and UUID are unchanged.
    QCOMPARE(checks.at(1).at(0).toString(), checks.at(0).at(0).toString());
    home->ctrl->slotHandleResults(actionStatus(11), QStringLiteral("SUCCESS:S0001"));
    QCOMPARE(devicePage(w), QStringLiteral("dev0"));
}

// A code the agent does not know is a check that did not get through: it is
// offered again, and the session and the remembered sign-in stay, also under
// an open update dialog.
void TestInfoWidget::unknownCheckCodeKeepsTheSession()
{
    home->setDevice(true, 2).sUUID = QStringLiteral("UUID-T3");
    IniSettings().setValue(QStringLiteral("LOGIN"), QStringLiteral("user"),
                           QStringLiteral("rider@zarto.example"));
    IniSettings().setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("true"));
    UpdateAvailableDialog offer;
    offer.show();
    // Precondition of the test: the controller has to know that the update dialog is open before
    // the code arrives.
    QVERIFY(home->ctrl->checkUpdateDialog());
    QSignalSpy results(home->ctrl, &VurAgentCtrlMgr::actionFinish);
    QSignalSpy forgotten(home->ctrl, &VurAgentCtrlMgr::emitForgetRememberedPassword);
    VurAgentInfoWidget w;
    home->ctrl->slotHandleResults(actionStatus(13), QStringLiteral("ERROR:E0001"));
    QCOMPARE(devicePage(w), QStringLiteral("nodev4"));
    // Looks through every result the controller passed on, since a sign-out among them would end
    // the session even if the page looked right.
    for (const QList<QVariant> &result : std::as_const(results))
        QVERIFY(result.at(0).value<ACTION_STATUS>() != LOGOUT_SUCCESS);
    QCOMPARE(home->ctrl->sessionId(), QStringLiteral("S-1"));
    QCOMPARE(forgotten.count(), 0);
    QCOMPARE(IniSettings().getString(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin")),
             QStringLiteral("true"));
    QVERIFY(home->presenter.texts.isEmpty());
}

namespace {

// Records each box and acts once while the first is open.
struct ActingPresenter : MessagePresenter
{
    QStringList texts;
    // Runs during the first box only and stands for whatever happens while the user has not yet
    // pressed OK.
    std::function<void()> act;
    void present(QMessageBox &box) override
    {
        // The text is taken before acting, because the action may delete the container that asked
        // for the box. The box is never executed, so present() returns without an answer.
        texts << box.text();
        // The action is moved out before it runs, so a second box raised from inside it is
        // recorded but doesn't start the action again.
        if (act)
            std::exchange(act, {})();
    }
};

} // namespace

void TestInfoWidget::goneUnderTheRegistrationBox_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("page"); // empty: the container went
    QTest::newRow("container goes") << "delete"
                                    << "";
    QTest::newRow("device leaves") << "leave"
                                   << "nodev0";
    // The dash is expected because the new device's own check is still unanswered, so neither page
    // has been built for it.
    QTest::newRow("another device comes") << "swap"
                                          << "-";
}

// "Your device is successfully registered." runs its own loop: whatever went
// or came meanwhile, OK builds nothing for the device that was registered.
void TestInfoWidget::goneUnderTheRegistrationBox()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, page);
    home->setDevice(true, 2).sUUID = QStringLiteral("UUID-T4");
    // QPointer turns null when the container is deleted, which is how the test notices that it
    // went.
    QPointer<VurAgentInfoWidget> w = new VurAgentInfoWidget;
    home->ctrl->slotHandleResults(actionStatus(14), QString());
    QCOMPARE(devicePage(*w), QStringLiteral("dev1"));

    ActingPresenter presenter;
    presenter.act = [&] {
        if (meanwhile == QLatin1String("delete")) {
            delete w.data();
            return;
        }
        home->setDevice(false, 2);
        emit home->ctrl->devRefresh(false);
        if (meanwhile == QLatin1String("swap")) {
            home->setDevice(true, 2).sUUID = QStringLiteral("UUID-T5");
            emit home->ctrl->devRefresh(true);
        }
    };
    // The presenter is a local object, so the shared one is put back straight after the call. This
    // happens before the first comparison, because a failing QCOMPARE returns from the function
    // and would leave the controller with a dangling pointer.
    home->ctrl->setMessagePresenter(&presenter);
    home->ctrl->slotHandleResults(actionStatus(21), QString());
    home->ctrl->setMessagePresenter(&home->presenter);

    QCOMPARE(presenter.texts, QStringList{QStringLiteral("Your device is successfully registered.")});
    // Code 21 must not be remembered here. The status stays at 14 from before the box, while
    // tabsForEveryState() expects 21 when nothing changes meanwhile.
    QCOMPARE(home->ctrl->lastRegStatus(), 14);
    if (page.isEmpty()) {
        QVERIFY(!w);
        return;
    }
    QCOMPARE(devicePage(*w), page);
    QVERIFY(!home->ctrl->mapTab());
    delete w.data();
}

void TestInfoWidget::goneUnderTheLeaveQuestion_data()
{
    QTest::addColumn<bool>("containerGoes"); // else the tabs are rebuilt
    QTest::newRow("container goes") << true;
    QTest::newRow("tabs rebuilt") << false;
}

// The leave question runs its own loop: Yes then selects nothing, neither on
// a container that went nor on tabs built anew meanwhile.
void TestInfoWidget::goneUnderTheLeaveQuestion()
{
    QFETCH(bool, containerGoes);
    // Without a device the tabs are device 0, Settings 1 and logo 2, which are the indexes used
    // below.
    home->setDevice(false, 2);
    QPointer<VurAgentInfoWidget> w = new VurAgentInfoWidget;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickTab(w->tabWidget(), 1);
    // Code 40 gives the Settings page its sync section, without which the question about unsaved
    // settings isn't asked.
    emit home->ctrl->actionFinish(actionStatus(40), QString());
    QVERIFY(w->settingPage()->syncSection());
    home->ctrl->setSettingNotSaved(true);

    bool asked = false;
    // Armed before the question is raised, because tabNotSaveNotify() doesn't return until the box
    // is answered. Yes is pressed after the container or its tabs have gone, so the code behind
    // the box resumes with its old state invalid.
    onNextBox([&](QMessageBox *box) {
        asked = true;
        if (containerGoes)
            delete w.data();
        else
            emit home->ctrl->devRefresh(false);
        box->button(QMessageBox::Yes)->click();
    });
    // Asks to leave for tab 2. Had nothing changed, Yes would select that tab, so index 0 below
    // shows that the rebuilt tabs were left alone.
    w->tabNotSaveNotify(2);
    QVERIFY(asked);
    if (containerGoes) {
        QVERIFY(!w);
        return;
    }
    QCOMPARE(w->tabWidget()->currentIndex(), 0);
    QCOMPARE(devicePage(*w), QStringLiteral("nodev0"));
    delete w.data();
}

void TestInfoWidget::requests()
{
    home->setDevice(true, 2).sUUID = QStringLiteral("UUID \"7\"\\");
    home->ctrl->m_ZartoMkBRecord.info.sSkuId = QStringLiteral("1");
    home->ctrl->m_ZartoMkBRecord.info.sHwName = QStringLiteral("Vur Zarto 530");
    QSignalSpy checks(home->ctrl, &VurAgentCtrlMgr::emitCheckRegDev);
    QSignalSpy registrations(home->ctrl, &VurAgentCtrlMgr::emitRegDev);
    VurAgentInfoWidget w;
    QCOMPARE(checks.count(), 1);
    QCOMPARE(checks.at(0).at(0).toString(),
             QStringLiteral(
                 "{\"session\":\"S-1\",\"user\":\"rider@zarto.example\",\"uuid\":\"UUID \\\"7\\\"\\\\\"}"));

    emit home->ctrl->actionFinish(actionStatus(14), QString());
    w.slotRegisterInfo();
    QCOMPARE(registrations.count(), 1);
    // The comparison is on raw text, so the order of the keys counts as well as their values.
    QCOMPARE(registrations.at(0).at(0).toString(),
             QStringLiteral(
                 "{\"session\":\"S-1\",\"user\":\"rider@zarto.example\",\"uuid\":\"UUID \\\"7\\\"\\\\\","
                 "\"sku\":\"1\",\"hwname\":\"Vur Zarto 530\"}"));
    QCOMPARE(w.tabWidget()->currentIndex(), 0);
}

void TestInfoWidget::iconsFollowSelection_data()
{
    QTest::addColumn<bool>("map");
    QTest::addColumn<int>("idx");
    QTest::addColumn<QStringList>("icons");
    QTest::newRow("no map, device") << false << 0 << QStringList{"device_h", "setting_n", "vur_logo"};
    QTest::newRow("no map, settings") << false << 1 << QStringList{"device_n", "setting_h", "vur_logo"};
    // Index 2 is the logo tab here. It has no highlighted icon, so the device tab keeps the
    // highlight it got when the tabs were built.
    QTest::newRow("no map, logo changes nothing")
        << false << 2 << QStringList{"device_h", "setting_n", "vur_logo"};
    QTest::newRow("map, device") << true << 0 << QStringList{"device_h", "map_n", "setting_n", "vur_logo"};
    QTest::newRow("map, map") << true << 1 << QStringList{"device_n", "map_h", "setting_n", "vur_logo"};
    QTest::newRow("map, settings") << true << 2 << QStringList{"device_n", "map_n", "setting_h", "vur_logo"};
    // An index beyond the last tab must leave the icons untouched too.
    QTest::newRow("map, outside") << true << 7 << QStringList{"device_h", "map_n", "setting_n", "vur_logo"};
}

void TestInfoWidget::iconsFollowSelection()
{
    QFETCH(bool, map);
    QFETCH(int, idx);
    QFETCH(QStringList, icons);
    home->setDevice(true, 2);
    VurAgentInfoWidget w;
    emit home->ctrl->actionFinish(actionStatus(map ? 11 : 12), QString());
    // The map switch is read when the tabs are built, so code 12 is sent again after turning it
    // off. That takes the container from four tabs to the three the rows expect.
    if (!map) {
        home->ctrl->m_bMapManagementWidget = false;
        emit home->ctrl->actionFinish(actionStatus(12), QString());
    }
    QCOMPARE(w.tabWidget()->count(), icons.size());
    w.ResetTabIconStyle(idx);
    for (int i = 0; i < icons.size(); ++i)
        QVERIFY2(iconIs(w.tabWidget(), i, QStringLiteral(":/res/%1.png").arg(icons.at(i))),
                 qPrintable(icons.at(i)));
}

// The tabs share the 800 pixel width by integer division: four tabs get 800 / 4 = 200 each, three
// get 800 / 3 = 266 with two pixels left over.
void TestInfoWidget::tabWidths()
{
    home->setDevice(true, 2);
    VurAgentInfoWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    emit home->ctrl->actionFinish(actionStatus(11), QString());
    QCOMPARE(w.tabWidget()->tabBar()->tabRect(0).size(), QSize(200, 60));
    QCOMPARE(w.tabWidget()->tabBar()->tabRect(3).size(), QSize(200, 60));
    home->setDevice(false, 2);
    emit home->ctrl->devRefresh(false);
    QCOMPARE(w.tabWidget()->count(), 3);
    QCOMPARE(w.tabWidget()->tabBar()->tabRect(2).size(), QSize(266, 60));
}

void TestInfoWidget::logoTabOpensWebSite()
{
    home->setDevice(false, 2);
    VurAgentInfoWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickTab(w.tabWidget(), 2);
    // The logo tab acts as a button: pressing it opens the address but leaves the selection where
    // it was.
    QCOMPARE(w.tabWidget()->currentIndex(), 0);
    QCOMPARE(home->openedUrls.size(), 1);
    QVERIFY(home->openedUrls.at(0).contains(QStringLiteral("/login/agentLauncher?")));
    clickTab(w.tabWidget(), 1);
    QCOMPARE(w.tabWidget()->currentIndex(), 1);
    QVERIFY(iconIs(w.tabWidget(), 1, QStringLiteral(":/res/setting_h.png")));
    QVERIFY(iconIs(w.tabWidget(), 0, QStringLiteral(":/res/device_n.png")));
    QCOMPARE(home->openedUrls.size(), 1);
}

// The logo tab with no web browser: the box that offers the address is up
// when the container goes (signed out from the tray meanwhile).
void TestInfoWidget::containerGoesUnderTheBrowserBox()
{
    home->setDevice(false, 2);
    // An opener that returns false stands for a missing browser and makes the container put up its
    // box. It is set for the whole process, so the recording opener is installed again at the end.
    Shell::setUrlOpener([](const QUrl &) { return false; });
    QPointer<VurAgentInfoWidget> w = new VurAgentInfoWidget;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    bool boxSeen = false;
    // Queued before the press because sendEvent() stays inside the box's own loop. The timer fires
    // in that loop, deletes the container and closes the box, which lets sendEvent() return.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        boxSeen = true;
        delete w.data();
        QApplication::activeModalWidget()->close();
    });
    // A press alone: the bar it lands on goes while it is handled.
    QTabBar *bar = w->tabWidget()->tabBar();
    const QPoint at = bar->tabRect(2).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QVERIFY(boxSeen);
    QVERIFY(!w);
    Shell::setUrlOpener([this](const QUrl &url) {
        home->openedUrls << url.toString();
        return true;
    });
}

void TestInfoWidget::wheelKeepsTab()
{
    home->setDevice(false, 2);
    VurAgentInfoWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTabBar *bar = w.tabWidget()->tabBar();
    const QPointF at = bar->tabRect(0).center();
    // One notch downwards, which on a plain QTabBar can move the selection from tab 0 to tab 1.
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    QCOMPARE(w.tabWidget()->currentIndex(), 0);
}

// Presses a button of the next modal message box once it shows.
static void answerNextBox(QMessageBox::StandardButton answer)
{
    // Polls every 10 ms from inside whatever loop the box runs. It must be armed before the click
    // that raises the box, since that click doesn't return until the box is answered. The timer
    // has no parent and lives until it finds a box.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // deleteLater() rather than delete, because this code runs inside the timer's own
            // timeout signal.
            poll->deleteLater();
            box->button(answer)->click();
        }
    });
    poll->start(10);
}

void TestInfoWidget::unsavedSettingsGuard()
{
    home->setDevice(false, 2);
    VurAgentInfoWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy asked(w.tabWidget(), &CustomTabWidget::tabNotSaveNotify);
    clickTab(w.tabWidget(), 1);
    QCOMPARE(w.tabWidget()->currentIndex(), 1);
    // The device list gives the Settings page its sync section, which asks.
    emit home->ctrl->actionFinish(actionStatus(40), QString());
    QVERIFY(w.settingPage()->syncSection());

    home->ctrl->setSettingNotSaved(true);
    // No keeps everything: the Settings tab stays selected and the changes still count as unsaved.
    answerNextBox(QMessageBox::No);
    clickTab(w.tabWidget(), 0);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(w.tabWidget()->currentIndex(), 1);
    QVERIFY(home->ctrl->settingNotSaved());

    answerNextBox(QMessageBox::Yes);
    clickTab(w.tabWidget(), 2);
    QCOMPARE(asked.count(), 2);
    // The signal carries the index of the pressed tab, not of the tab being left.
    QCOMPARE(asked.at(1).at(0).toInt(), 2);
    // Yes selects the pressed tab, the logo tab included, without the web site.
    QCOMPARE(w.tabWidget()->currentIndex(), 2);
    QVERIFY(home->openedUrls.isEmpty());
    QVERIFY(!home->ctrl->settingNotSaved());
}

// The same kind of button leads to different places: without a device to Settings, for a
// registered device to Settings as well, and for an unregistered one to a registration request
// without leaving the tab.
void TestInfoWidget::registerInfo()
{
    home->setDevice(false, 2);
    VurAgentInfoWidget w;
    QSignalSpy registrations(home->ctrl, &VurAgentCtrlMgr::emitRegDev);
    QTest::mouseClick(w.noDevicePage()->findChild<QPushButton *>(QStringLiteral("btn_action")),
                      Qt::LeftButton);
    QCOMPARE(w.tabWidget()->currentIndex(), 1);
    QVERIFY(iconIs(w.tabWidget(), 1, QStringLiteral(":/res/setting_h.png")));

    home->setDevice(true, 2);
    emit home->ctrl->actionFinish(actionStatus(11), QString());
    QCOMPARE(w.tabWidget()->currentIndex(), 0);
    QTest::mouseClick(w.myDevicePage()->findChild<QPushButton *>(QStringLiteral("btn_registerinfo")),
                      Qt::LeftButton);
    // Settings is now at index 2 instead of 1, because the map tab has come in before it.
    QCOMPARE(w.tabWidget()->currentIndex(), 2);
    QCOMPARE(registrations.count(), 0);

    emit home->ctrl->actionFinish(actionStatus(14), QString());
    // Looked up again after the new code, as a result can replace the device page and the button
    // with it.
    QPushButton *reg = w.myDevicePage()->findChild<QPushButton *>(QStringLiteral("btn_registerinfo"));
    QTest::mouseClick(reg, Qt::LeftButton);
    QCOMPARE(registrations.count(), 1);
    QCOMPARE(w.tabWidget()->currentIndex(), 0);
}

void TestInfoWidget::controllerSelectsTabs()
{
    home->setDevice(true, 2);
    VurAgentInfoWidget w;
    emit home->ctrl->actionFinish(actionStatus(11), QString());
    home->ctrl->showMapManagementTab();
    QCOMPARE(w.tabWidget()->currentIndex(), 1);
    QVERIFY(iconIs(w.tabWidget(), 1, QStringLiteral(":/res/map_h.png")));
    home->ctrl->showMyDeviceTab();
    QCOMPARE(w.tabWidget()->currentIndex(), 0);
    QVERIFY(iconIs(w.tabWidget(), 1, QStringLiteral(":/res/map_n.png")));

    // Type 1 gets no map tab, so asking for it must leave the selection on tab 0.
    home->setDevice(true, 1);
    emit home->ctrl->actionFinish(actionStatus(11), QString());
    home->ctrl->showMapManagementTab();
    QCOMPARE(w.tabWidget()->currentIndex(), 0);
}

void TestInfoWidget::languageChangeRelabels()
{
    home->ctrl->m_bSecondBrand = true;
    home->setDevice(true, 2);
    VurAgentInfoWidget w;
    emit home->ctrl->actionFinish(actionStatus(14), QString());
    // The texts are overwritten first, so the comparison below passes only if the language change
    // writes every label again.
    for (int i = 0; i < w.tabWidget()->count(); ++i)
        w.tabWidget()->setTabText(i, QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&w, &change);
    QCOMPARE(tabTexts(w), QStringLiteral("My Device|Map Management|Settings|"));
    QVERIFY(iconIs(w.tabWidget(), 3, QStringLiteral(":/res/obn_logo.png")));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form"));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestInfoWidget)
#include "tst_infowidget.moc"
