// Signing out in the main window brings back the sign-in page with the
// remembered e-mail address when "Remember me" was ticked.

#include "app/bottombar.h"
#include "app/vuragentmaindialog.h"
#include "pages/login_fbwidget.h"
#include "pagestest.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The tests share one PagesTestHome, and with it one controller, for the whole run. Both build
// their own main window and sign in by emitting actionFinish with LOGIN_SUCCESS, so the outcome
// does not depend on an account service.
class TestSignOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void emailAfterSignOut_data();
    void emailAfterSignOut();
    void signOutButtonLeavesNoHover();

private:
    std::unique_ptr<PagesTestHome> home;
};

void TestSignOut::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // infoWidget() is checked straight after LOGIN_SUCCESS is emitted, with no wait in between, so
    // the window must not pause before it builds that page.
    VurAgentMainDialog::setWelcomePauseMs(0);
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
    // The null signal receiver and method act as wildcards: whatever was connected to emitLogin so
    // far is cut off. The click on btn_login then starts no login through this signal, and the
    // test supplies the result itself.
    QObject::disconnect(home->ctrl, &VurAgentCtrlMgr::emitLogin, nullptr, nullptr);
}

void TestSignOut::init()
{
    // Runs before each data row as well. Without clearing "user" here, an address remembered by
    // one row could turn up in a row that expects an empty field.
    home->resetFlags();
    home->setDevice(false, 2);
    IniSettings settings;
    settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("user"), QString());
    settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("false"));
}

void TestSignOut::emailAfterSignOut_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("byTray");
    QTest::newRow("remembered, Sign out button") << true << false;
    QTest::newRow("remembered, tray entry") << true << true;
    QTest::newRow("not remembered, Sign out button") << false << false;
    QTest::newRow("not remembered, tray entry") << false << true;
}

void TestSignOut::emailAfterSignOut()
{
    QFETCH(bool, remember);
    QFETCH(bool, byTray);

    VurAgentMainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Login_fbWidget *page = window.loginPage();
    // QVERIFY returns from the test on failure, so the lookups below do not run on a null page.
    QVERIFY(page);
    auto *email = page->findChild<QLineEdit *>(QStringLiteral("txt_email"));
    auto *password = page->findChild<QLineEdit *>(QStringLiteral("txt_pwd"));
    QTest::mouseClick(email, Qt::LeftButton);
    QTest::keyClicks(email, QStringLiteral("rider@zarto.example"));
    QTest::mouseClick(password, Qt::LeftButton);
    QTest::keyClicks(password, QStringLiteral("chain-ring"));
    page->findChild<QCheckBox *>(QStringLiteral("check_remember"))->setChecked(remember);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btn_login")), Qt::LeftButton);
    // The slots run inside this emit when sender and receiver share a thread, which is why the
    // next line can check the page without waiting.
    emit home->ctrl->actionFinish(LOGIN_SUCCESS, QString());
    QVERIFY(window.infoWidget());

    auto *signOut = window.findChild<BottomBar *>()->findChild<QPushButton *>(QStringLiteral("btn_logout"));
    if (byTray) {
        // Calls the window's login() directly in place of a click on a tray menu, which a test
        // display may not have.
        window.login();
    } else {
        QTest::mouseClick(signOut, Qt::LeftButton);
    }
    QVERIFY(!window.infoWidget());
    QVERIFY(window.loginPage()->isVisible());
    // Runs events still queued by the page change, so the fields are compared in their settled
    // state.
    QCoreApplication::processEvents();
    QCOMPARE(window.loginPage()->findChild<QLineEdit *>(QStringLiteral("txt_email"))->text(),
             remember ? QStringLiteral("rider@zarto.example") : QString());
    QCOMPARE(window.loginPage()->findChild<QLineEdit *>(QStringLiteral("txt_pwd"))->text(), QString());

    // Tabbing into the filled field by hand still selects and so clears it.
    if (remember) {
        QTest::mouseClick(password, Qt::LeftButton);
        // The email and password pointers were looked up before signing in, so this step relies on
        // the login page surviving the round trip as the same object.
        QTest::keyClick(password, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(email));
        QCOMPARE(email->text(), QString());
    }
}

// The Sign out button hides under the pointer when it is clicked. Whatever
// hover state it kept while hidden, signed in again with the pointer
// elsewhere it does not show the hover look.
void TestSignOut::signOutButtonLeavesNoHover()
{
    VurAgentMainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    emit home->ctrl->actionFinish(LOGIN_SUCCESS, QString());
    auto *signOut = window.findChild<BottomBar *>()->findChild<QPushButton *>(QStringLiteral("btn_logout"));
    QVERIFY(signOut->isVisible());
    QTest::mouseMove(signOut);
    // The move reaches the button as an event, so the hover state is polled instead of read once.
    QTRY_VERIFY(signOut->underMouse());
    QTest::mouseClick(signOut, Qt::LeftButton);
    QVERIFY(!window.infoWidget());
    QVERIFY(signOut->isHidden());
    // A display may leave the hidden button marked as under the pointer.
    signOut->setAttribute(Qt::WA_UnderMouse, true);
    // The point is in window coordinates and has to lie outside the button, or the last check
    // would fail for a good reason.
    QCursor::setPos(window.mapToGlobal(QPoint(400, 200)));
    emit home->ctrl->actionFinish(LOGIN_SUCCESS, QString());
    QVERIFY(signOut->isVisible());
    QVERIFY(!signOut->underMouse());
}

QTEST_MAIN(TestSignOut)
#include "tst_signout.moc"
