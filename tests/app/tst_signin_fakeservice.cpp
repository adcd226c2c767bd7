/*
 * Drives a whole sign-in: text typed into the page, a click, the request to a fake SOAP service,
 * and the reply back into the window. One home and one service serve both rows, set up before the
 * controller is first asked for. Each row sets the reply to the login operation, waits for the
 * window to change, and then reads from the service what was sent.
 */
#include "app/vuragentmaindialog.h"
#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "pages/login_fbwidget.h"
#include "platform/shell.h"

#include "fakeservice.h"
#include "testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
class QuietPresenter : public MessagePresenter
{
public:
    void present(QMessageBox &) override {}
};
} // namespace

// Signing in from the window against the fake account service on loopback.
class TestSignInFakeService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void signInFromThePage_data();
    void signInFromThePage();

private:
    // One home and one service for the process: the controller and its
    // account worker fix their folders and the service address when built.
    std::unique_ptr<TestEnv> m_env;
    // Declared after the home, so it is destroyed before it.
    std::unique_ptr<FakeService> m_service;
};

void TestSignInFakeService::initTestCase()
{
    // Keeps the session bus address of whoever runs the test out of this process, before anything
    // can read it.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    VurAgentMainDialog::setWelcomePauseMs(0);
    VurAgentCtrlMgr::setResultHoldMs(0);
    Shell::setUrlOpener([](const QUrl &) { return true; });
    m_env = std::make_unique<TestEnv>();
    m_service = std::make_unique<FakeService>();
    IniSettings::createUserFileFromDefaults();
    // Points the account worker at the fake service. It has to be in the settings before the first
    // getInstance(), after which a new address would go unnoticed.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
}

void TestSignInFakeService::signInFromThePage_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("session") << "SESSION-1" << true;
    QTest::newRow("refused") << "ERROR:E0007" << false;
}

void TestSignInFakeService::signInFromThePage()
{
    QFETCH(QString, reply);
    QFETCH(bool, signedIn);
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    if (!ctrl->generalWorker())
        QSKIP("no account worker in this build");
    QuietPresenter presenter;
    ctrl->setMessagePresenter(&presenter);
    FakeService &service = *m_service;
    QVERIFY(service.isListening());
    // The service is shared by the rows; without this, requests.first() in the second row would be
    // the request of the first.
    service.clearRequests();
    service.setSoapReply(QStringLiteral("login"), reply);

    VurAgentMainDialog window;
    window.show();
    Login_fbWidget *page = window.loginPage();
    QVERIFY(page);
    page->findChild<QLineEdit *>(QStringLiteral("txt_email"))->setText(QStringLiteral("rider@example.org"));
    // Characters with a meaning in XML: the service must read back exactly this text, which works
    // only if the request escapes them.
    page->findChild<QLineEdit *>(QStringLiteral("txt_pwd"))->setText(QStringLiteral("pa<ss>&"));
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btn_login")), Qt::LeftButton);

    if (signedIn) {
        // The reply arrives through the event loop, so the check is repeated while events run, for
        // up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(window.infoWidget() != nullptr, 10000);
        QVERIFY(page->isHidden());
        QCOMPARE(ctrl->sessionId(), reply);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!page->findChild<QLabel *>(QStringLiteral("label_error"))->isHidden(),
                                 10000);
        QVERIFY(!window.infoWidget());
    }
    const QList<FakeService::Request> requests =
        service.requests(QString::fromLatin1(FakeService::kSoapPath));
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first().soapOperation, QStringLiteral("login"));
    QCOMPARE(requests.first().param(QStringLiteral("CustomerEMail")), QStringLiteral("rider@example.org"));
    QCOMPARE(requests.first().param(QStringLiteral("Password")), QStringLiteral("pa<ss>&"));
    // The presenter is a local object and the controller outlives it.
    ctrl->setMessagePresenter(nullptr);
}

QTEST_MAIN(TestSignInFakeService)
#include "tst_signin_fakeservice.moc"
