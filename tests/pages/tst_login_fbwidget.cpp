/*
 * Drives the sign-in page by filling its fields, clicking its button and emitting the controller's
 * actionFinish by hand, then checks widget state, sent requests, opened addresses, the settings
 * file and the log. For each test row init() makes a new TestEnv and cuts emitLogin from its
 * receivers, so a click yields a request that a spy can read but nothing answers. Addresses passed
 * to Shell collect in m_opened through an opener set once in initTestCase(), which
 * linksWithoutBrowser() takes away and puts back. Tests that depend on stored settings write them
 * before they construct a page.
 */
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "pages/login_fbwidget.h"
#include "platform/shell.h"

#include "messageboxdriver.h"
#include "testenv.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

// The sign-in page, driven through its widgets. No secret store runs here:
// the password is never remembered.
class TestLoginPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestIsWellFormedJson_data();
    void requestIsWellFormedJson();
    void signInSendsTheRequest();
    void signInEnabling_data();
    void signInEnabling();
    void emailWithoutAtSign();
    void selectingClearsTheField();
    void statusTexts_data();
    void statusTexts();
    void unverifiedAccountOpensVerification();
    void rememberedSignInKeepsNoSecret_data();
    void rememberedSignInKeepsNoSecret();
    void oldScrambledPasswordIsErased();
    void resetInputAfterSignOut_data();
    void resetInputAfterSignOut();
    void linksOpenTheSitePages();
    void linksWithoutBrowser_data();
    void linksWithoutBrowser();

private:
    // Lives for one test row: init() creates it and cleanup() releases it.
    std::unique_ptr<TestEnv> m_env;
    // Not owned. init() fetches the singleton again once the new TestEnv exists.
    VurAgentCtrlMgr *m_ctrl = nullptr;
    QList<QUrl> m_opened;
};

// The lookups go by object name, so the page has to keep these names: findChild gives null for an
// unknown one, and the callers dereference the result without a check.
static QLineEdit *email(QWidget *page)
{
    return page->findChild<QLineEdit *>(QStringLiteral("txt_email"));
}
static QLineEdit *password(QWidget *page)
{
    return page->findChild<QLineEdit *>(QStringLiteral("txt_pwd"));
}
static QPushButton *signIn(QWidget *page)
{
    return page->findChild<QPushButton *>(QStringLiteral("btn_login"));
}
static QCheckBox *remember(QWidget *page)
{
    return page->findChild<QCheckBox *>(QStringLiteral("check_remember"));
}
static QLabel *label(QWidget *page, const char *name)
{
    return page->findChild<QLabel *>(QString::fromLatin1(name));
}

void TestLoginPage::initTestCase()
{
    // Never reach the user's own keyring from here.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Returning true tells Shell that the address was opened, so the tests that keep this opener
    // see the address in m_opened and no real browser starts.
    Shell::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
}

void TestLoginPage::init()
{
    // cleanup() has already released the previous environment. That matters because make_unique
    // builds the new object before the assignment would destroy an old one, and the two would
    // overlap.
    m_env = std::make_unique<TestEnv>();
    m_ctrl = VurAgentCtrlMgr::getInstance();
    m_opened.clear();
    // The requests stay here: no account worker answers them later, in
    // another test. The real sign-in has a test of its own.
    QObject::disconnect(m_ctrl, &VurAgentCtrlMgr::emitLogin, nullptr, nullptr);
}

void TestLoginPage::cleanup()
{
    m_env.reset();
}

void TestLoginPage::requestIsWellFormedJson_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pass");
    QTest::newRow("plain") << "rider@example.org"
                           << "secret";
    QTest::newRow("quote and backslash") << "a\"b@x.org"
                                         << "p\\a\"ss";
    // JSON strings may not hold a raw line break or tab, so both must be escaped. The accented
    // letter and the euro sign check that text outside ASCII survives the trip through UTF-8.
    QTest::newRow("control and unicode") << "r\u00e9my@x.org"
                                         << "line\nbreak\ttab\u20ac";
    // Empty input must still give both keys. A missing key would also read as an empty string
    // below, so here the order and size checks are what prove that the keys exist.
    QTest::newRow("empty") << ""
                           << "";
}

void TestLoginPage::requestIsWellFormedJson()
{
    QFETCH(QString, user);
    QFETCH(QString, pass);
    const QString request = Login_fbWidget::loginRequest(user, pass);
    // The order of the keys is checked in the raw text because QJsonObject sorts its keys: once
    // parsed, "password" comes before "user" whatever the request looked like.
    QVERIFY(request.startsWith(QStringLiteral("{\"user\":")));
    QVERIFY(request.indexOf(QStringLiteral("\"user\"")) < request.indexOf(QStringLiteral("\"password\"")));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object().size(), 2);
    QCOMPARE(document.object().value(QStringLiteral("user")).toString(), user);
    QCOMPARE(document.object().value(QStringLiteral("password")).toString(), pass);
}

void TestLoginPage::signInSendsTheRequest()
{
    Login_fbWidget page;
    // init() cut only the connections that existed then, so a spy attached now still receives the
    // signal.
    QSignalSpy sent(m_ctrl, &VurAgentCtrlMgr::emitLogin);
    QVERIFY(!signIn(&page)->isEnabled());
    email(&page)->setText(QStringLiteral("rider@example.org"));
    password(&page)->setText(QStringLiteral("se\"cret"));
    QVERIFY(signIn(&page)->isEnabled());
    QTest::mouseClick(signIn(&page), Qt::LeftButton);
    QCOMPARE(sent.count(), 1);
    // The quote in se"cret arrives as \" in the request, and the text is compact, with no spaces
    // between the parts.
    QCOMPARE(sent.at(0).at(0).toString(),
             QStringLiteral("{\"user\":\"rider@example.org\",\"password\":\"se\\\"cret\"}"));
    // The click itself disables the button, so a second request cannot follow while the first
    // waits for a status. statusTexts() covers the way back.
    QVERIFY(!signIn(&page)->isEnabled());
    // The page is never shown, so isVisible() would be false for every child. isHidden() still
    // tells a label that is switched off from one that would appear with the page.
    QVERIFY(label(&page, "label_error")->isHidden());
}

void TestLoginPage::signInEnabling_data()
{
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both") << "rider@example.org"
                          << "x" << true;
    // The form of the address plays no part in enabling the button. It is looked at when editing
    // finishes, as emailWithoutAtSign() shows.
    QTest::newRow("no at sign is not checked here") << "rider"
                                                    << "x" << true;
    QTest::newRow("no e-mail") << ""
                               << "x" << false;
    QTest::newRow("no password") << "rider@example.org"
                                 << "" << false;
    // A field whose text equals its placeholder counts as empty, for the address here and for the
    // password in the next row.
    QTest::newRow("placeholder e-mail") << "E-Mail Address"
                                        << "x" << false;
    QTest::newRow("placeholder password") << "rider@example.org"
                                          << "Password" << false;
}

void TestLoginPage::signInEnabling()
{
    QFETCH(QString, mail);
    QFETCH(QString, pass);
    QFETCH(bool, enabled);
    Login_fbWidget page;
    // setText emits textChanged but not textEdited, so a page that followed only typed input would
    // fail these rows.
    email(&page)->setText(mail);
    password(&page)->setText(pass);
    QCOMPARE(signIn(&page)->isEnabled(), enabled);
}

void TestLoginPage::emailWithoutAtSign()
{
    Login_fbWidget page;
    password(&page)->setText(QStringLiteral("x"));
    email(&page)->setText(QStringLiteral("rider.example.org"));
    // setText does not emit editingFinished, which comes from Return or from losing the focus, so
    // the signal is emitted by hand to run the address check.
    emit email(&page)->editingFinished();
    QVERIFY(!label(&page, "label_invaild")->isHidden());
    QCOMPARE(label(&page, "label_invaild")->text(), QStringLiteral("Please enter a vaild e-mail address."));
    // The warning only informs: an address without an at sign can still be sent.
    QVERIFY(signIn(&page)->isEnabled());
    email(&page)->setText(QStringLiteral("rider@example.org"));
    emit email(&page)->editingFinished();
    QVERIFY(label(&page, "label_invaild")->isHidden());
}

void TestLoginPage::selectingClearsTheField()
{
    Login_fbWidget page;
    email(&page)->setText(QStringLiteral("rider@example.org"));
    password(&page)->setText(QStringLiteral("secret"));
    QVERIFY(signIn(&page)->isEnabled());
    password(&page)->selectAll(); // as Tab into a filled field does
    QCOMPARE(password(&page)->text(), QString());
    // Emptying the field must leave the echo mode alone, or the next password typed would be
    // readable on the screen.
    QCOMPARE(password(&page)->echoMode(), QLineEdit::Password);
    // The clearing has to pass through the same enabling rule as typing: one empty field is enough
    // to disable the button.
    QVERIFY(!signIn(&page)->isEnabled());
    email(&page)->selectAll();
    QCOMPARE(email(&page)->text(), QString());
    QCOMPARE(email(&page)->echoMode(), QLineEdit::Normal);
}

void TestLoginPage::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("errorShown");
    // Of these four statuses only this one shows label_error. Status 3 has a test of its own,
    // because it opens an address.
    QTest::newRow("refused") << 2 << true;
    QTest::newRow("no network") << 4 << false;
    QTest::newRow("privacy not accepted") << 8 << false;
    QTest::newRow("another operation") << 14 << false;
}

void TestLoginPage::statusTexts()
{
    QFETCH(int, status);
    QFETCH(bool, errorShown);
    Login_fbWidget page;
    QVERIFY(!signIn(&page)->isEnabled()); // both fields empty
    // Stands in for the answer to a request. No click comes first, so the page must react to the
    // controller's signal whether or not it sent anything.
    emit m_ctrl->actionFinish(actionStatus(status), QString());
    // Every status enables Sign in again, even with empty fields.
    QVERIFY(signIn(&page)->isEnabled());
    QCOMPARE(!label(&page, "label_error")->isHidden(), errorShown);
    // The text is the same in every row, so showing or hiding the label is all that separates a
    // refusal from the other statuses.
    QCOMPARE(label(&page, "label_error")->text(),
             QStringLiteral("The e-mail address and the password are incorrect. Please try again."));
    QVERIFY(m_opened.isEmpty());
}

void TestLoginPage::unverifiedAccountOpensVerification()
{
    Login_fbWidget page;
    email(&page)->setText(QStringLiteral("new+rider@example.org"));
    password(&page)->setText(QStringLiteral("p\u00e4ss word+/"));
    // The page takes the address and the password from its fields when this status arrives; no
    // sign-in was clicked before it.
    emit m_ctrl->actionFinish(actionStatus(3), QString());
    QCOMPARE(m_opened.size(), 1);
    const QUrl url = m_opened.first();
    QCOMPARE(url.toString(QUrl::RemoveQuery), m_ctrl->siteBase() + QStringLiteral("/login/verifyZartoAgent"));
    const QUrlQuery query(url);
    // FullyDecoded undoes the percent escapes, and QUrlQuery does not turn a plus sign into a
    // space, so the values can be compared as they were typed.
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).first, QStringLiteral("email"));
    QCOMPARE(items.at(0).second, QStringLiteral("new+rider@example.org"));
    QCOMPARE(items.at(1).first, QStringLiteral("auth"));
    QCOMPARE(QByteArray::fromBase64(items.at(1).second.toLatin1()),
             QString(QStringLiteral("p\u00e4ss word+/")).toLatin1());
    QCOMPARE(items.at(2), qMakePair(QStringLiteral("autoLogin"), QStringLiteral("true")));
}

void TestLoginPage::rememberedSignInKeepsNoSecret_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("remember me") << true;
    QTest::newRow("not remembered") << false;
}

void TestLoginPage::rememberedSignInKeepsNoSecret()
{
    QFETCH(bool, ticked);
    {
        // The inner block destroys this page before the settings are read, so the checks see what
        // it left behind and the next page starts from stored values alone.
        Login_fbWidget page;
        email(&page)->setText(QStringLiteral("rider@example.org"));
        password(&page)->setText(QStringLiteral("s3cr3tPW"));
        remember(&page)->setChecked(ticked);
        QTest::mouseClick(signIn(&page), Qt::LeftButton);
        emit m_ctrl->actionFinish(LOGIN_SUCCESS, QString());
    }
    IniSettings settings;
    // Without the tick the address is not kept either, and AutoLogin reads "false" instead of
    // being absent.
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("user")),
             ticked ? QStringLiteral("rider@example.org") : QString());
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin")),
             ticked ? QStringLiteral("true") : QStringLiteral("false"));
    QFile file(settings.userFilePath());
    // The open must succeed: an unopened file reads as empty and would pass each check for missing
    // text.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    // The raw bytes are searched, not a single key, so the password would be found under whatever
    // name it was written. The next check does the same for its scrambled form.
    QVERIFY(!ini.contains("s3cr3tPW"));
    QVERIFY(!ini.contains(VurAgentCtrlMgr::scrambleText(QStringLiteral("s3cr3tPW")).toLatin1()));
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("password")), QString());

    // With no secret store the next page has the address but no password.
    Login_fbWidget next;
    QCOMPARE(remember(&next)->isChecked(), ticked);
    QCOMPARE(email(&next)->text(), ticked ? QStringLiteral("rider@example.org") : QString());
    QCOMPARE(password(&next)->text(), QString());
    QVERIFY(!signIn(&next)->isEnabled());

    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(!log.readAll().contains("s3cr3tPW"));
}

void TestLoginPage::oldScrambledPasswordIsErased()
{
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("user"),
                          QStringLiteral("rider@example.org"));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("true"));
        // Seeds a scrambled password with its length, 5 for "abcde". The page must deal with both
        // while it is constructed, since no signal or click follows.
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("password"),
                          VurAgentCtrlMgr::scrambleText(QStringLiteral("abcde")));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("len"), QStringLiteral("5"));
    }
    Login_fbWidget page;
    QCOMPARE(email(&page)->text(), QStringLiteral("rider@example.org"));
    QCOMPARE(password(&page)->text(), QString()); // no store took it
    IniSettings settings;
    QFile file(settings.userFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    // Searching the file for the key text shows that the entries are gone. getString() returning
    // an empty string could not tell a removed key from an emptied one.
    QVERIFY(!ini.contains("password="));
    QVERIFY(!ini.contains("len="));
    QVERIFY(ini.contains("user=rider@example.org"));
}

void TestLoginPage::resetInputAfterSignOut_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void TestLoginPage::resetInputAfterSignOut()
{
    QFETCH(bool, ticked);
    Login_fbWidget page;
    email(&page)->setText(QStringLiteral("rider@example.org"));
    password(&page)->setText(QStringLiteral("secret"));
    remember(&page)->setChecked(ticked);
    page.resetInput();
    // The tick decides only whether the address stays; the password goes in both rows.
    QCOMPARE(email(&page)->text(), ticked ? QStringLiteral("rider@example.org") : QString());
    QCOMPARE(password(&page)->text(), QString());
    QCOMPARE(email(&page)->placeholderText(), QStringLiteral("E-Mail Address"));
    QCOMPARE(password(&page)->placeholderText(), QStringLiteral("Password"));
}

void TestLoginPage::linksOpenTheSitePages()
{
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("URL"), QStringLiteral("VurShare"),
                          QStringLiteral("http://127.0.0.1:9/site"));
    }
    const QString oldCode = m_ctrl->m_sLangCode;
    m_ctrl->m_sLangCode = QStringLiteral("de");
    Login_fbWidget page;
    emit label(&page, "label_forgot")->linkActivated(QStringLiteral("#"));
    emit label(&page, "label_confirm")->linkActivated(Login_fbWidget::termsAddress());
    emit label(&page, "label_confirm")->linkActivated(Login_fbWidget::privacyAddress());
    // Restored before the first comparison, because a failing QCOMPARE returns from the function
    // at once and would leave "de" set for later tests.
    m_ctrl->m_sLangCode = oldCode;
    QCOMPARE(m_opened.size(), 3);
    // m_opened keeps the order of the three emits. The forgotten password page takes no language,
    // while the other two carry the code that was set when the link was activated.
    QCOMPARE(m_opened.at(0).toString(), QStringLiteral("http://127.0.0.1:9/site/login/forgotpassword"));
    QCOMPARE(m_opened.at(1).toString(), QStringLiteral("http://127.0.0.1:9/site/tos?language=de"));
    QCOMPARE(m_opened.at(2).toString(), QStringLiteral("http://127.0.0.1:9/site/policies?language=de"));
    // The notice's own links are the ones the page compares with.
    QVERIFY(label(&page, "label_confirm")->text().contains(Login_fbWidget::termsAddress()));
    QVERIFY(label(&page, "label_confirm")->text().contains(Login_fbWidget::privacyAddress()));
}

namespace {
// Kept outside the class because qInstallMessageHandler takes a plain function pointer, which
// cannot carry an object.
QStringList g_messages;
QtMessageHandler g_testHandler = nullptr;
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Each message is recorded and then passed on to the handler that was there before, so the
    // test output stays complete.
    g_messages << message;
    if (g_testHandler)
        g_testHandler(type, context, message);
}
} // namespace

// With no web browser (the offscreen platform opens none) a link says so and
// shows an address to open by hand; the verification address, which carries
// the password, shows only the site and never reaches a message or the log.
void TestLoginPage::linksWithoutBrowser_data()
{
    // Status 0 means that the named link is activated; any other value is emitted as a status and
    // the link is unused. The last column is what must follow the site address in the box.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    QTest::newRow("forgotten password") << 0 << "label_forgot"
                                        << "/login/forgotpassword";
    QTest::newRow("terms of use") << 0 << "label_confirm"
                                  << "/tos?language=";
    QTest::newRow("account not verified") << 3 << ""
                                          << "";
}

void TestLoginPage::linksWithoutBrowser()
{
    QFETCH(int, status);
    QFETCH(QString, link);
    QFETCH(QString, shown);
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("URL"), QStringLiteral("VurShare"),
                          QStringLiteral("https://share.vur.example"));
    }
    // The characters are chosen so that the encodings differ: the last three bytes, + / ?, become
    // Ky8/ in Base64, which percent-encodes to Ky8%2F.
    const QString secret = QStringLiteral("p\u00e4ss word+/?");
    const QString auth = QString::fromLatin1(secret.toLatin1().toBase64());
    // An empty opener removes the recording one, so Shell falls back to the platform.
    Shell::setUrlOpener({});
    g_messages.clear();
    g_testHandler = qInstallMessageHandler(recordMessage);

    QString boxText;
    // Set up before the action because the box appears while the action runs. The callback stores
    // its text and closes it.
    onNextBox([&boxText](QMessageBox *box) {
        boxText = box->text();
        box->accept();
    });
    Login_fbWidget page;
    email(&page)->setText(QStringLiteral("new+rider@example.org"));
    password(&page)->setText(secret);
    if (status)
        emit m_ctrl->actionFinish(actionStatus(status), QString());
    else
        emit label(&page, link.toLatin1().constData())
            ->linkActivated(link == QLatin1String("label_confirm") ? Login_fbWidget::termsAddress()
                                                                   : QStringLiteral("#"));

    // The message handler and the opener go back before the first check, since a failing QVERIFY
    // leaves the function and later tests need both.
    qInstallMessageHandler(g_testHandler);
    Shell::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
    QVERIFY2(boxText.contains(QStringLiteral("https://share.vur.example") + shown), qPrintable(boxText));
    QVERIFY(!g_messages.isEmpty()); // the platform did say that it opened nothing
    // Each spelling in which the password could leak: plain Base64, Base64 escaped for an address,
    // the password itself, and the query key that would come before it.
    const QStringList forms = {auth, QString::fromLatin1(QUrl::toPercentEncoding(auth)), secret,
                               QStringLiteral("auth=")};
    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logText = QString::fromUtf8(log.readAll());
    for (const QString &form : forms) {
        QVERIFY2(!boxText.contains(form), qPrintable(boxText));
        QVERIFY2(!g_messages.join(QLatin1Char('\n')).contains(form),
                 qPrintable(g_messages.join(QLatin1Char('\n'))));
        QVERIFY(!logText.contains(form));
    }
}

QTEST_MAIN(TestLoginPage)
#include "tst_login_fbwidget.moc"
