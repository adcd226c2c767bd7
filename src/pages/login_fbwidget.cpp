/*
 * Signs the user in: the two fields become a JSON request for the shared VurAgentCtrlMgr, and its
 * answer comes back later through actionFinish to slotActionFinish(). That answer shows an error,
 * opens the account web site, or has the e-mail and password remembered. The constructor fills the
 * page from the settings and PasswordStore, with the signals connected first so that the filled-in
 * texts already switch the sign-in button. Clicks on the page's links go through LinkOpener with
 * addresses built on the manager's siteBase().
 */
#include "pages/login_fbwidget.h"

#include "core/inisettings.h"
#include "core/logger.h"
#include "core/passwordstore.h"
#include "core/vuragentctrlmgr.h"
#include "net/json.h"
#include "pages/linkopener.h"

#include "ui_login_fbwidget.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

const QString kLogin = QStringLiteral("LOGIN");

} // namespace

Login_fbWidget::Login_fbWidget(QWidget *parent) : QWidget(parent), ui(new Ui::Login_fbWidget)
{
    logMessage(1, "[Login_fbWidget][Login_fbWidget][Entry]");
    ui->setupUi(this);
    // The page's height gives way to the bars of the main window.
    setMinimumSize(800, 0);
    setMaximumSize(800, 510);
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();

    connect(ui->btn_login, &QPushButton::clicked, this, &Login_fbWidget::login);
    connect(ui->txt_email, &QLineEdit::textChanged, this, &Login_fbWidget::txtChanged);
    connect(ui->txt_pwd, &QLineEdit::textChanged, this, &Login_fbWidget::txtChanged);
    connect(ui->label_forgot, &QLabel::linkActivated, this, &Login_fbWidget::forgot);
    connect(ui->label_confirm, &QLabel::linkActivated, this, &Login_fbWidget::confirm);
    connect(ui->txt_email, &QLineEdit::selectionChanged, this, &Login_fbWidget::emailSelChange);
    connect(ui->txt_email, &QLineEdit::editingFinished, this, &Login_fbWidget::emaileditingFinished);
    connect(ui->txt_pwd, &QLineEdit::selectionChanged, this, &Login_fbWidget::pwdSelChange);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::actionFinish, this, &Login_fbWidget::slotActionFinish);
    // Qt emits focusChanged after the focus events are delivered, so while eventFilter() handles a
    // FocusIn, m_lastFocus still names the widget that had the focus before.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { m_lastFocus = now; });
    ui->txt_email->installEventFilter(this);
    ui->txt_pwd->installEventFilter(this);

    applyTexts();
    ui->txt_pwd->setEchoMode(QLineEdit::Password);
    ui->label_error->setEnabled(false);
    ui->label_error->hide();
    ui->label_invaild->hide();
    // Off until both fields hold text: the setText() calls below run txtChanged(), which turns it
    // on when both stored values exist.
    ui->btn_login->setEnabled(false);

    PasswordStore::migrateSettings();
    IniSettings settings;
    ui->check_remember->setChecked(settings.getBool(kLogin, QStringLiteral("AutoLogin")));
    m_sVerifyUrl = m_pCtrlMgr->siteBase() + QStringLiteral("/login/verifyZartoAgent?");

    const QString user = settings.getString(kLogin, QStringLiteral("user"));
    // Passwords are kept per user name, so without a stored user there is nothing to look up.
    const QString password = user.isEmpty() ? QString() : PasswordStore::readPassword(user);
    if (!user.isEmpty())
        ui->txt_email->setText(user);
    if (!password.isEmpty())
        ui->txt_pwd->setText(password);
    setPasswordMode();
    logMessage(1, "[Login_fbWidget][Login_fbWidget][End]");
}

Login_fbWidget::~Login_fbWidget()
{
    delete ui;
}

QString Login_fbWidget::loginRequest(const QString &user, const QString &password)
{
    // The placeholders stand without quotes because jsonString() supplies them. Both values go in
    // with one arg() call, which does not rescan inserted text: a user name containing %2 stays as
    // typed.
    return QStringLiteral("{\"user\":%1,\"password\":%2}").arg(jsonString(user), jsonString(password));
}

QString Login_fbWidget::termsAddress()
{
    return QStringLiteral("https://share.vur.example/tos");
}

QString Login_fbWidget::privacyAddress()
{
    return QStringLiteral("https://share.vur.example/policies");
}

void Login_fbWidget::applyTexts()
{
    ui->txt_email->setPlaceholderText(QObject::tr("E-Mail Address"));
    ui->txt_pwd->setPlaceholderText(QObject::tr("Password"));
    ui->label_login->setText(QObject::tr("Sign in"));
    ui->label_error->setText(
        QObject::tr("The e-mail address and the password are incorrect. Please try again."));
    ui->check_remember->setText(QObject::tr("Remember me"));
}

void Login_fbWidget::setPasswordMode()
{
    ui->txt_pwd->setEchoMode(QLineEdit::Password);
    ui->txt_pwd->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}

void Login_fbWidget::resetInput()
{
    logMessage(1, "[Login_fbWidget][resetInput][Entry]");
    ui->txt_email->setPlaceholderText(QObject::tr("E-Mail Address"));
    ui->txt_pwd->setPlaceholderText(QObject::tr("Password"));
    // Clearing runs txtChanged(), so the sign-in button goes off with the password.
    ui->txt_pwd->clear();
    if (!ui->check_remember->isChecked())
        ui->txt_email->clear();
    logMessage(1, "[Login_fbWidget][resetInput][End]");
}

void Login_fbWidget::txtChanged()
{
    const QString email = ui->txt_email->text();
    const QString password = ui->txt_pwd->text();
    // A field that holds its own placeholder wording counts as empty.
    ui->btn_login->setEnabled(!email.isEmpty() && !password.isEmpty() &&
                              email != QObject::tr("E-Mail Address") && password != QObject::tr("Password"));
}

// Shows a hint only: an address without @, the empty one included, does not stop login().
void Login_fbWidget::emaileditingFinished()
{
    ui->label_invaild->setVisible(!ui->txt_email->text().contains(QLatin1Char('@')));
}

// Selecting text in the field empties it for fresh input. A further call caused by clear() finds
// no selection and returns. Tab focus selects the whole text too, hence the detour in
// eventFilter().
void Login_fbWidget::emailSelChange()
{
    if (!ui->txt_email->hasSelectedText())
        return;
    ui->txt_email->clear();
    ui->txt_email->setEchoMode(QLineEdit::Normal);
    ui->txt_email->setReadOnly(false);
}

void Login_fbWidget::pwdSelChange()
{
    if (!ui->txt_pwd->hasSelectedText())
        return;
    ui->txt_pwd->clear();
    ui->txt_pwd->setEchoMode(QLineEdit::Password);
    ui->txt_pwd->setReadOnly(false);
}

// The button is off until slotActionFinish() runs or a field is edited, so a double click sends
// one request.
void Login_fbWidget::login()
{
    logMessage(1, "[Login_fbWidget][login][Entry]");
    ui->btn_login->setEnabled(false);
    ui->label_error->hide();
    m_pCtrlMgr->login(loginRequest(ui->txt_email->text(), ui->txt_pwd->text()));
    logMessage(1, "[Login_fbWidget][login][End]");
}

void Login_fbWidget::rememberSignIn()
{
    IniSettings settings;
    // Read before the new user overwrites it: it names the password entry to erase when another
    // user signs in or remembering is off.
    const QString previous = settings.getString(kLogin, QStringLiteral("user"));
    const QString user = ui->txt_email->text();
    if (ui->check_remember->isChecked()) {
        if (!previous.isEmpty() && previous != user)
            PasswordStore::erasePassword(previous);
        settings.setValue(kLogin, QStringLiteral("user"), user);
        settings.setValue(kLogin, QStringLiteral("AutoLogin"), QStringLiteral("true"));
        // A refused write leaves user and AutoLogin saved, so the e-mail is still filled in at the
        // next start.
        if (!PasswordStore::writePassword(user, ui->txt_pwd->text()))
            logMessage(1, "[Login_fbWidget][rememberSignIn] no secret store: the password is not remembered");
    } else {
        PasswordStore::erasePassword(previous);
        settings.setValue(kLogin, QStringLiteral("user"), QString());
        settings.setValue(kLogin, QStringLiteral("AutoLogin"), QStringLiteral("false"));
    }
    // The settings keep no secret, in any form.
    settings.remove(kLogin, QStringLiteral("password"));
    settings.remove(kLogin, QStringLiteral("len"));
}

// The manager reports other actions here too, and each status turns the button back on.
void Login_fbWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    Q_UNUSED(sResult)
    logMessage(1, "[Login_fbWidget][slotActionFinish][Entry] %d", int(status));
    ui->btn_login->setEnabled(true);
    if (status == LOGIN_ERROR) {
        ui->label_error->show();
    } else if (status == LOGIN_REFUSED) {
        // The account web site expects the password as Latin-1 in Base64.
        const QByteArray auth = ui->txt_pwd->text().toLatin1().toBase64();
        QUrl url(m_sVerifyUrl);
        // Both values are percent-encoded because + and = have a meaning in a query: the password
        // a is YQ== in Base64 and travels as YQ%3D%3D.
        const QByteArray query = "email=" + QUrl::toPercentEncoding(ui->txt_email->text()) +
                                 "&auth=" + QUrl::toPercentEncoding(QString::fromLatin1(auth)) +
                                 "&autoLogin=true";
        url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
        // The address carries the password: it never appears in a message,
        // and where no browser starts the user is sent to the site itself.
        LinkOpener::open(url, this, QUrl(m_pCtrlMgr->siteBase()),
                         {QString::fromLatin1(auth), ui->txt_pwd->text()});
    } else if (status == LOGIN_SUCCESS) {
        rememberSignIn();
    }
    logMessage(1, "[Login_fbWidget][slotActionFinish][End]");
}

// The link's own address is ignored; the page opened depends on siteBase().
void Login_fbWidget::forgot(QString sUrl)
{
    Q_UNUSED(sUrl)
    openUrl(QUrl(m_pCtrlMgr->siteBase() + QStringLiteral("/login/forgotpassword")));
}

void Login_fbWidget::confirm(QString sUrl)
{
    // The clicked address serves only as a key: the terms address picks /tos, anything else
    // /policies, and language de gives /tos?language=de on the manager's site.
    const QString path =
        sUrl == termsAddress() ? QStringLiteral("/tos?language=%1") : QStringLiteral("/policies?language=%1");
    openUrl(QUrl(m_pCtrlMgr->siteBase() + path.arg(m_pCtrlMgr->langCode())));
}

void Login_fbWidget::openUrl(const QUrl &url)
{
    LinkOpener::open(url, this);
}

bool Login_fbWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == ui->txt_email || watched == ui->txt_pwd)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // An absent m_lastFocus counts as outside the page, since isAncestorOf() is false for
        // null.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            !isAncestorOf(m_lastFocus)) {
            // Handed on by a widget outside the page that went away (the Sign
            // out button hidden at sign-out), not tabbed to by the user: the
            // field takes the focus without selecting, so it keeps its text.
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            // The replacement passes through this filter again, but its reason is neither Tab nor
            // Backtab, so it reaches the field. Returning true drops the original event.
            QCoreApplication::sendEvent(watched, &plain);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Login_fbWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back, so applyTexts() must follow it.
        ui->retranslateUi(this);
        applyTexts();
    }
}
