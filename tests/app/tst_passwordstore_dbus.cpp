/*
 * Follows a remembered password through the Secret Service: written by the sign-in page, read for
 * the automatic sign-in at the next start, erased at sign-out, and moved over from the scrambled
 * form in the settings file. The tests play the account service themselves. They catch the request
 * with a spy on emitLogin and answer by emitting actionFinish on the controller, which passes the
 * result to the page or window under test. The controller is one object shared by the tests, so
 * init and cleanup set and undo what each test changes on it and in the keyring.
 */
#include "app/vuragentmaindialog.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/messagepresenter.h"
#include "core/passwordstore.h"
#include "core/vuragentctrlmgr.h"
#include "pages/login_fbwidget.h"
#include "platform/shell.h"

#include "testenv.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Takes the message boxes the controller would present and drops them; a modal box would otherwise
// stop a test that has nobody to click it away.
class QuietPresenter : public MessagePresenter
{
public:
    void present(QMessageBox &) override {}
};

const QString kUser = QStringLiteral("rider@example.org");

} // namespace

// The remembered password against a real Secret Service: this program runs
// under a private session bus with an unlocked keyring.
class TestPasswordStoreDbus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storeRoundTrip();
    void pageRemembersInTheStore();
    void automaticSignInAtNextStart_data();
    void automaticSignInAtNextStart();
    void signOutErases();
    void scrambledPasswordMovesToTheStore_data();
    void scrambledPasswordMovesToTheStore();

private:
    static QByteArray settingsText();
    static QByteArray logText();
    std::unique_ptr<TestEnv> m_env;
    VurAgentCtrlMgr *m_ctrl = nullptr;
    QuietPresenter m_presenter;
};

void TestPasswordStoreDbus::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "needs the private session bus");
    // Without a pause the tests can look at the window right after building it, with no event loop
    // run in between.
    VurAgentMainDialog::setWelcomePauseMs(0);
    Shell::setUrlOpener([](const QUrl &) { return true; });
}

void TestPasswordStoreDbus::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = VurAgentCtrlMgr::getInstance();
    m_ctrl->setMessagePresenter(&m_presenter);
    // The requests stay here: no account worker answers them later, in
    // another test. The real sign-in has a test of its own.
    QObject::disconnect(m_ctrl, &VurAgentCtrlMgr::emitLogin, nullptr, nullptr);
    // The keyring belongs to the session bus and outlasts a test and its TestEnv. An entry left by
    // an earlier run would make the first read in storeRoundTrip return a password instead of
    // NotFound.
    PasswordStore::erasePassword(kUser);
}

void TestPasswordStoreDbus::cleanup()
{
    PasswordStore::erasePassword(kUser);
    // The presenter is a member of this object while the controller is not, so the controller must
    // not keep the pointer beyond the test.
    m_ctrl->setMessagePresenter(nullptr);
    m_env.reset();
}

QByteArray TestPasswordStoreDbus::settingsText()
{
    QFile file(IniSettings::userFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TestPasswordStoreDbus::logText()
{
    QFile file(Logger::instance().filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestPasswordStoreDbus::storeRoundTrip()
{
    // Starts as Ok so that the comparison with NotFound proves the call has set it. An empty
    // string alone would not tell a missing entry from an empty password.
    PasswordStore::Result result = PasswordStore::Ok;
    QCOMPARE(PasswordStore::readPassword(kUser, &result), QString());
    QCOMPARE(result, PasswordStore::NotFound);
    // A letter outside ASCII and a quote must come back unchanged, so neither the encoding nor any
    // quoting on the way may alter the text.
    QVERIFY(PasswordStore::writePassword(kUser, QStringLiteral("p\u00e4ss\"word")));
    QCOMPARE(PasswordStore::readPassword(kUser, &result), QStringLiteral("p\u00e4ss\"word"));
    QCOMPARE(result, PasswordStore::Ok);
    QCOMPARE(PasswordStore::readPassword(QStringLiteral("other@example.org"), &result), QString());
    QCOMPARE(result, PasswordStore::NotFound);
    QVERIFY(PasswordStore::erasePassword(kUser));
    QCOMPARE(PasswordStore::readPassword(kUser, &result), QString());
    QCOMPARE(result, PasswordStore::NotFound);
}

void TestPasswordStoreDbus::pageRemembersInTheStore()
{
    {
        // This page lives in a block of its own: it is gone before the next one is built, so the
        // later LOGIN_SUCCESS reaches just the second page.
        Login_fbWidget page;
        page.findChild<QLineEdit *>(QStringLiteral("txt_email"))->setText(kUser);
        page.findChild<QLineEdit *>(QStringLiteral("txt_pwd"))->setText(QStringLiteral("abcde"));
        page.findChild<QCheckBox *>(QStringLiteral("check_remember"))->setChecked(true);
        // The click makes the page send its request, which goes nowhere because init cut the
        // emitLogin connections. The success emitted next stands for the service's answer, and it
        // is then that the password has to be in the store.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btn_login")), Qt::LeftButton);
        emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    }
    QCOMPARE(PasswordStore::readPassword(kUser), QStringLiteral("abcde"));
    const QByteArray ini = settingsText();
    QVERIFY(ini.contains("user=rider@example.org"));
    QVERIFY(!ini.contains("abcde"));
    // Neither the plain text nor its scrambled form may reach the settings file; the user name
    // may.
    QVERIFY(!ini.contains(VurAgentCtrlMgr::scrambleText(QStringLiteral("abcde")).toLatin1()));
    QVERIFY(!logText().contains("abcde"));

    // The next page shows the exact password and can sign in at once.
    Login_fbWidget next;
    QCOMPARE(next.findChild<QLineEdit *>(QStringLiteral("txt_pwd"))->text(), QStringLiteral("abcde"));
    QVERIFY(next.findChild<QPushButton *>(QStringLiteral("btn_login"))->isEnabled());

    // Signing in again without "Remember me" forgets it.
    next.findChild<QCheckBox *>(QStringLiteral("check_remember"))->setChecked(false);
    emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    PasswordStore::Result result = PasswordStore::Ok;
    PasswordStore::readPassword(kUser, &result);
    QCOMPARE(result, PasswordStore::NotFound);
}

void TestPasswordStoreDbus::automaticSignInAtNextStart_data()
{
    // The rows give the status sent back and what the window does with it. Status 2 shows the page
    // with its error label, 3 shows the page and opens the verification address, 4 shows the page
    // without the label, and 14 leaves the welcome picture as it is.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<bool>("errorShown");
    QTest::addColumn<bool>("verifyOpened");
    QTest::newRow("refused") << 2 << true << true << false;
    QTest::newRow("not verified") << 3 << true << false << true;
    QTest::newRow("no network") << 4 << true << false << false;
    QTest::newRow("another operation") << 14 << false << false << false;
}

void TestPasswordStoreDbus::automaticSignInAtNextStart()
{
    QFETCH(int, status);
    QFETCH(bool, pageShown);
    QFETCH(bool, errorShown);
    QFETCH(bool, verifyOpened);
    QStringList opened;
    // The lambda holds a reference to the local list, so the opener is replaced at the end of the
    // test, before the list goes out of scope.
    Shell::setUrlOpener([&opened](const QUrl &url) {
        opened << url.toString();
        return true;
    });
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("user"), kUser);
    }
    QVERIFY(PasswordStore::writePassword(kUser, QStringLiteral("se\\cret")));
    // The spy has to be there before the window: the request is sent while the window is being
    // built, and a spy attached afterwards would count 0.
    QSignalSpy sent(m_ctrl, &VurAgentCtrlMgr::emitLogin);
    VurAgentMainDialog window;
    QCOMPARE(sent.count(), 1);
    // The backslash is doubled by the JSON escaping: the password se\cret travels as se\\cret.
    QCOMPARE(sent.at(0).at(0).toString(),
             QStringLiteral("{\"user\":\"rider@example.org\",\"password\":\"se\\\\cret\"}"));
    QVERIFY(!window.loginPage()); // the welcome picture until the result
    QVERIFY(!logText().contains("se\\cret"));

    emit m_ctrl->actionFinish(actionStatus(status), QString());
    QCOMPARE(window.loginPage() != nullptr, pageShown);
    if (pageShown) {
        QVERIFY(!window.loginPage()->isHidden());
        QCOMPARE(window.loginPage()->findChild<QLineEdit *>(QStringLiteral("txt_email"))->text(), kUser);
        // The page says why, as after a sign-in it was asked for.
        QCOMPARE(!window.loginPage()->findChild<QLabel *>(QStringLiteral("label_error"))->isHidden(),
                 errorShown);
    }
    // Exactly one address must have been opened and it must be the verification page; the rows
    // without verification expect this whole condition to be false.
    QCOMPARE(opened.size() == 1 && opened.first().contains(QLatin1String("/login/verifyZartoAgent?")),
             verifyOpened);
    Shell::setUrlOpener([](const QUrl &) { return true; });
}

void TestPasswordStoreDbus::signOutErases()
{
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("user"), kUser);
    }
    QVERIFY(PasswordStore::writePassword(kUser, QStringLiteral("secret")));
    VurAgentMainDialog window;
    emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    QVERIFY(window.infoWidget());
    // The effects of logout are checked without running an event loop, so the change of pages and
    // the erasing both have to be done when the call returns.
    m_ctrl->logout();
    QVERIFY(!window.infoWidget());
    QVERIFY(window.loginPage());
    PasswordStore::Result result = PasswordStore::Ok;
    PasswordStore::readPassword(kUser, &result);
    QCOMPARE(result, PasswordStore::NotFound);
    QVERIFY(!settingsText().contains("secret"));
}

void TestPasswordStoreDbus::scrambledPasswordMovesToTheStore_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("odd length") << "abcde";
    QTest::newRow("even length") << "abcdef";
}

void TestPasswordStoreDbus::scrambledPasswordMovesToTheStore()
{
    QFETCH(QString, password);
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("user"), kUser);
        // Sets up settings that hold the password scrambled, with its original length beside it: 5
        // for abcde, 6 for abcdef.
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("password"),
                          VurAgentCtrlMgr::scrambleText(password));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("len"), QString::number(password.length()));
    }
    QSignalSpy sent(m_ctrl, &VurAgentCtrlMgr::emitLogin);
    VurAgentMainDialog window;
    // Building the window is enough to move the password. Both old keys must then be gone from the
    // file, and the automatic sign-in of that same start already uses the password in plain form.
    QCOMPARE(PasswordStore::readPassword(kUser), password);
    const QByteArray ini = settingsText();
    QVERIFY(!ini.contains("password="));
    QVERIFY(!ini.contains("len="));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), Login_fbWidget::loginRequest(kUser, password));
}

QTEST_MAIN(TestPasswordStoreDbus)
#include "tst_passwordstore_dbus.moc"
