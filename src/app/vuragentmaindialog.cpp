/*
 * Runs the main window and its tray icon. The constructor builds both, waits out the welcome pause
 * in a local event loop, then signs in automatically, puts up the sign-in page or goes straight to
 * the tab container. From then on slotActionFinish() turns the controller's status numbers into
 * page changes, made by skinLogin() and skinLogout() on one vertical layout. The kind of the last
 * tray message is stored before it is shown, since a click on it is answered by that kind. Once
 * exit() has set m_bExitRequested, status and device handlers do nothing, and tearDown() runs at
 * once or after open dialogs have returned.
 */
#include "app/vuragentmaindialog.h"

#include "app/bottombar.h"
#include "app/titlebar.h"
#include "core/dialogparent.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/passwordstore.h"
#include "core/vuragentctrlmgr.h"
#include "pages/aboutdialog.h"
#include "pages/login_fbwidget.h"
#include "platform/autostart.h"

#include "ui_vuragentmaindialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/dialoglauncher.h"
#include "dialogs/newupdateavailabledialog.h"
#include "pages/vuragentinfowidget.h"

namespace {

// Both values are shared by the whole process and read while the constructor runs, so a setter
// called later affects only windows built afterwards.
int g_welcomePauseMs = 3000;
int g_exitDelayMs = 30000;

const QString kSetting = QStringLiteral("SETTING");
const QString kRunAtStartup = QStringLiteral("RunAtStartup");

// "RunAtStartup" of group "SETTING"; an empty value is written as "false".
QString runAtStartupSetting()
{
    IniSettings settings;
    QString value = settings.getString(kSetting, kRunAtStartup);
    if (value.isEmpty()) {
        value = QStringLiteral("false");
        settings.setValue(kSetting, kRunAtStartup, value);
    }
    // Callers compare the result with the exact text "false", so any other stored value, "0" or
    // "False" included, counts as on.
    return value;
}

} // namespace

int VurAgentMainDialog::welcomePauseMs()
{
    return g_welcomePauseMs;
}

void VurAgentMainDialog::setWelcomePauseMs(int ms)
{
    g_welcomePauseMs = ms;
}

int VurAgentMainDialog::exitDelayMs()
{
    return g_exitDelayMs;
}

void VurAgentMainDialog::setExitDelayMs(int ms)
{
    g_exitDelayMs = ms;
}

VurAgentMainDialog::VurAgentMainDialog(QWidget *parent) : QDialog(parent), ui(new Ui::VurAgentMainDialog)
{
    logMessage(1, "[VurAgentMainDialog][VurAgentMainDialog][Entry]");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VurAgentMainDialog"));
    resize(800, 600);
    // Equal minimum and maximum sizes keep the window from being resized.
    setMinimumSize(800, 600);
    setMaximumSize(800, 600);

    ui->setupUi(this);
    DialogParent::setMainWindow(this);
    ui->label->setText(QString());
    ui->label_welcome->setText(QString());
    ui->label_welcome->setPixmap(QPixmap(QStringLiteral(":res/welcome-logo.png")));
    ui->label->raise();
    ui->label_welcome->raise();

    // The flags are set before the window is shown, because setWindowFlags() hides a window that
    // is already visible.
    setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    placeOnScreen();

    // Signals can reach these slots during the welcome pause below, so the bars, layout, tray icon
    // and menu entries they use must all exist before that pause starts.
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::devRefresh, this, &VurAgentMainDialog::devRefresh);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::actionFinish, this, &VurAgentMainDialog::slotActionFinish);
    // Signing out forgets the remembered password: the next start asks again.
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::emitForgetRememberedPassword, this, [] {
        IniSettings settings;
        PasswordStore::erasePassword(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("user")));
    });

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pTitleBar = new TitleBar(this);
    m_pBottomBar = new BottomBar(this);
    // Out of sight until a page is laid out between them.
    m_pTitleBar->hide();
    m_pBottomBar->hide();

    QIcon trayPicture(QStringLiteral(":res/vurzarto16.png"));
    trayPicture.addFile(QStringLiteral(":/res/vurzarto32.png"));
    m_pTrayIcon = new QSystemTrayIcon(trayPicture, this);
    m_pTrayIcon->setVisible(true);

    m_pTrayMenu = new QMenu(this);
    m_pTrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    // The entries belong to the menu even when they are not added to it. The sign-in entry
    // therefore exists even if it is left out below, and code that sets its text needs no check
    // for that.
    m_pOpenAction = new QAction(m_pTrayMenu);
    m_pAboutAction = new QAction(m_pTrayMenu);
    m_pCheckUpdateAction = new QAction(m_pTrayMenu);
    m_pWebAction = new QAction(m_pTrayMenu);
    m_pLoginAction = new QAction(m_pTrayMenu);
    m_pExitAction = new QAction(m_pTrayMenu);
    m_pRunAtStartupAction = new QAction(m_pTrayMenu);
    // A click on a checkable entry flips its tick before triggered() is sent; RunAtStartup() then
    // sets the tick again from the stored setting.
    m_pRunAtStartupAction->setCheckable(true);
    connect(m_pOpenAction, &QAction::triggered, this, &QWidget::show);
    connect(m_pAboutAction, &QAction::triggered, this, &VurAgentMainDialog::about);
    connect(m_pCheckUpdateAction, &QAction::triggered, this, &VurAgentMainDialog::checkupdate);
    connect(m_pWebAction, &QAction::triggered, this, &VurAgentMainDialog::vurshareweb);
    connect(m_pLoginAction, &QAction::triggered, this, &VurAgentMainDialog::login);
    connect(m_pExitAction, &QAction::triggered, this, &VurAgentMainDialog::exit);
    connect(m_pRunAtStartupAction, &QAction::triggered, this, &VurAgentMainDialog::RunAtStartup);
    applyTrayTexts();
    m_pLoginAction->setText(QObject::tr("Sign in"));

    // Every start writes or removes the autostart entry to match the setting.
    if (runAtStartupSetting() != QLatin1String("false")) {
        SetRunAtStartup(true);
        m_pRunAtStartupAction->setChecked(true);
    } else {
        SetRunAtStartup(false);
        m_pRunAtStartupAction->setChecked(false);
    }

    m_pTrayMenu->addAction(m_pOpenAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pAboutAction);
    m_pTrayMenu->addAction(m_pCheckUpdateAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pWebAction);
    if (m_pCtrlMgr->loginWidgetEnabled())
        m_pTrayMenu->addAction(m_pLoginAction);
    m_pTrayMenu->addAction(m_pRunAtStartupAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pExitAction);
    m_pCheckUpdateAction->setEnabled(true);
    // Exit stays grey until setExitEnable() runs. That timer starts at the end of this
    // constructor, so with the default values it takes at least 3000 + 30000 = 33000 ms from the
    // start of the pause.
    m_pExitAction->setEnabled(false);
    m_pTrayIcon->setContextMenu(m_pTrayMenu);
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this, &VurAgentMainDialog::iconActivated);
    connect(m_pTrayIcon, &QSystemTrayIcon::messageClicked, this, &VurAgentMainDialog::slotMessageClicked);

    setWindowTitle(QStringLiteral("zartoagent"));

    // Welcome pause: device detection and notices run meanwhile.
    {
        // A local loop rather than a sleep: timers, tray clicks and controller signals are still
        // handled while the constructor waits here.
        QEventLoop pause;
        QTimer::singleShot(g_welcomePauseMs, &pause, &QEventLoop::quit);
        pause.exec();
    }

    if (m_pCtrlMgr->loginWidgetEnabled()) {
        // Comes before the reads below, so that they see the settings and password as the
        // migration leaves them.
        PasswordStore::migrateSettings();
        IniSettings settings;
        const bool autoLogin = settings.getBool(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"));
        const QString user = settings.getString(QStringLiteral("LOGIN"), QStringLiteral("user"));
        // The stored password is read only when it can be used. AutoLogin on with a user but no
        // stored password gives an empty string here, and the sign-in page is shown instead.
        const QString password = autoLogin && !user.isEmpty() ? PasswordStore::readPassword(user) : QString();
        if (autoLogin && !user.isEmpty() && !password.isEmpty()) {
            logMessage(1, "[VurAgentMainDialog][VurAgentMainDialog] automatic sign-in starts");
            // No page is up yet: the welcome picture stays until the result arrives in
            // slotActionFinish(), which puts up the tab container or the sign-in page.
            m_pCtrlMgr->login(Login_fbWidget::loginRequest(user, password));
        } else {
            showLoginPage();
        }
    } else {
        // Without a sign-in page the login data is set empty, and type 7 shows the same pages as a
        // successful sign-in without renaming the menu entry to "Sign out".
        m_pCtrlMgr->setLoginInfo(QString(), QString());
        skinLogin(7);
    }

    // Move events now arrive with no button held, which is why mouseMoveEvent() depends on
    // m_bDragging.
    setMouseTracking(true);
    QTimer::singleShot(g_exitDelayMs, this, &VurAgentMainDialog::setExitEnable);
    logMessage(1, "[VurAgentMainDialog][VurAgentMainDialog][End]");
}

// If aboutToQuit has already run tearDown(), the second call from here returns at once because
// m_pLayout is null.
VurAgentMainDialog::~VurAgentMainDialog()
{
    logMessage(1, "[VurAgentMainDialog][~VurAgentMainDialog][Entry]");
    // Exit chosen under a dialog, with no application loop to end: the
    // teardown that waited for the dialogs happens now.
    if (m_bExitRequested)
        tearDown();
    // What exit() left is deleted with the window as its children.
    delete ui;
    logMessage(1, "[VurAgentMainDialog][~VurAgentMainDialog][End]");
}

QString VurAgentMainDialog::webSiteEntryText() const
{
    return m_pCtrlMgr->isSecondBrand() ? QObject::tr("Launch OrbistanZarto website")
                                       : QObject::tr("Launch VurShare website");
}

// Called at construction and again on each language change. The sign-in entry is left out because
// its text depends on the session, so both callers set it themselves.
void VurAgentMainDialog::applyTrayTexts()
{
    m_pOpenAction->setText(QObject::tr("Open ZartoAgent"));
    m_pAboutAction->setText(QObject::tr("About ZartoAgent"));
    // A context of its own: the menu has room for the whole text, the update
    // buttons that share the English do not.
    m_pCheckUpdateAction->setText(QCoreApplication::translate("TrayMenu", "Check for Updates"));
    m_pWebAction->setText(webSiteEntryText());
    m_pRunAtStartupAction->setText(QObject::tr("Run at Startup"));
    m_pExitAction->setText(QObject::tr("Exit ZartoAgent"));
}

QWidget *VurAgentMainDialog::createInfoWidget()
{
    return new VurAgentInfoWidget(this);
}

// Only takes the widgets out of the layout: they stay children of the window and keep their
// visibility, so the caller must hide a page it does not put back. Adding them again afterwards
// fixes their order from top to bottom.
void VurAgentMainDialog::takeOutPages()
{
    for (QWidget *widget : {static_cast<QWidget *>(m_pTitleBar), static_cast<QWidget *>(m_pLoginWidget),
                            m_pInfoWidget, static_cast<QWidget *>(m_pBottomBar)}) {
        if (widget)
            m_pLayout->removeWidget(widget);
    }
}

// Appends title bar, page and bottom bar in that order without taking anything out first. It is
// called at start or while no sign-in page exists; the page made here is kept and used again
// later.
void VurAgentMainDialog::showLoginPage()
{
    ui->label_welcome->hide(); // a page covers the welcome picture from now on
    m_pLayout->addWidget(m_pTitleBar);
    m_pTitleBar->show();
    if (!m_pLoginWidget)
        m_pLoginWidget = new Login_fbWidget(this);
    m_pLayout->addWidget(m_pLoginWidget);
    m_pLoginWidget->show();
    m_pLayout->addWidget(m_pBottomBar);
    m_pBottomBar->show();
}

// The types 1, 2, 4 and 8 are the status numbers slotActionFinish() passes on; 7 comes from the
// constructor. Types 4 and 8 show a message first and then call this method again with 2 to make
// sure a page is there.
void VurAgentMainDialog::skinLogin(int type)
{
    logMessage(1, "[VurAgentMainDialog][skinLogin][Entry] %d", type);
    switch (type) {
    case 1:
    case 7:
        // Everything comes out first, so the bars end up above and below the tab container
        // whichever page was there before.
        takeOutPages();
        if (m_pLoginWidget)
            m_pLoginWidget->hide();
        ui->label_welcome->hide();
        m_pLayout->addWidget(m_pTitleBar);
        m_pTitleBar->show();
        // A repeated type 1 keeps the existing container; a new one is made at the first sign-in
        // and after skinLogout() has dropped the old one.
        if (!m_pInfoWidget)
            m_pInfoWidget = createInfoWidget();
        m_pLayout->addWidget(m_pInfoWidget);
        m_pInfoWidget->show();
        m_pLayout->addWidget(m_pBottomBar);
        m_pBottomBar->show();
        if (type == 1)
            m_pLoginAction->setText(QObject::tr("Sign out"));
        break;
    case 2:
        // The page, when it exists, shows the error itself.
        if (!m_pLoginWidget)
            showLoginPage();
        break;
    case 4:
        m_pCtrlMgr->showMessage(8, QString(), nullptr);
        if (m_bExitRequested) // Exit was chosen while the box was open
            break;
        skinLogin(2);
        break;
    case 8:
        m_pCtrlMgr->showMessage(20, QString(), nullptr);
        if (m_bExitRequested)
            break;
        skinLogin(2);
        m_pCtrlMgr->openWebSite(true, false);
        break;
    default:
        break;
    }
    logMessage(1, "[VurAgentMainDialog][skinLogin][End]");
}

// Swaps the tab container for the sign-in page. The container is discarded, so the next sign-in
// starts with a new one, while an existing sign-in page is reused with its input reset.
void VurAgentMainDialog::skinLogout()
{
    logMessage(1, "[VurAgentMainDialog][skinLogout][Entry]");
    m_pLayout->removeWidget(m_pTitleBar);
    if (m_pInfoWidget) {
        m_pLayout->removeWidget(m_pInfoWidget);
        m_pInfoWidget->hide();
        // Later: the sign-out may have come from inside the tab container.
        m_pInfoWidget->deleteLater();
        // Cleared at once although the deletion comes later: skinLogin() then builds a new
        // container, and tearDown() cannot delete this one a second time.
        m_pInfoWidget = nullptr;
    }
    m_pLayout->removeWidget(m_pBottomBar);
    m_pLayout->addWidget(m_pTitleBar);
    // After an automatic sign-in that succeeded, no page has been created yet.
    if (!m_pLoginWidget)
        m_pLoginWidget = new Login_fbWidget(this);
    m_pLoginWidget->resetInput();
    m_pLayout->addWidget(m_pLoginWidget);
    m_pLoginWidget->show();
    m_pLayout->addWidget(m_pBottomBar);
    m_pLoginAction->setText(QObject::tr("Sign in"));
    logMessage(1, "[VurAgentMainDialog][skinLogout][End]");
}

// Central handler for the controller's results. The status picks the page and whether an update
// check is offered; sResult matters only to a newly made sign-in page and to status 141.
void VurAgentMainDialog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    if (m_bExitRequested) // leaving: the pages and entries are going
        return;
    // An automatic sign-in that fails puts up the page only now, after the
    // result went out: the page takes it as one it asked for, so it says why.
    const bool pageBefore = m_pLoginWidget != nullptr;
    // Must be called after the step that may create the page. Example: an automatic sign-in ends
    // with status 2, pageBefore is false, skinLogin(2) creates the page, and this hands it the
    // same status. Exit is tested again because skinLogin(4) and skinLogin(8) wait on a message
    // box in which it can be chosen.
    const auto tellNewPage = [&] {
        if (!pageBefore && m_pLoginWidget && !m_bExitRequested)
            m_pLoginWidget->slotActionFinish(status, sResult);
    };
    switch (int(status)) {
    case 1:
        m_pCheckUpdateAction->setEnabled(true);
        skinLogin(1);
        m_pCtrlMgr->GetCountryGroup(false);
        break;
    case 2:
    case 4:
        m_pCheckUpdateAction->setEnabled(false);
        skinLogin(int(status));
        tellNewPage();
        break;
    case 3:
        // An automatic sign-in of an unverified account: put up the page
        // rather than leave the window empty.
        if (!m_pLoginWidget)
            showLoginPage();
        tellNewPage();
        break;
    case 6:
        m_pCheckUpdateAction->setEnabled(false);
        skinLogout();
        break;
    case 8:
        m_pCheckUpdateAction->setEnabled(false);
        skinLogin(8);
        tellNewPage();
        break;
    // The update entry stays off after 70 or 100 until a later status, such as 1 or one from 72 to
    // 77, turns it on again.
    case 70:
    case 100:
        m_pCheckUpdateAction->setEnabled(false);
        break;
    case 72:
    case 74:
    case 75:
    case 76:
    case 77:
        m_pCheckUpdateAction->setEnabled(true);
        break;
    case 73:
        m_pCheckUpdateAction->setEnabled(true);
        if (isHidden()) {
            m_nTrayMessageKind = TRAY_SYNC;
            const QString done =
                m_pCtrlMgr->isSecondBrand()
                    ? QObject::tr("All data has been uploaded to OrbistanZarto successfully.")
                    : QObject::tr("All data has been uploaded to VurShare successfully.");
            // Both texts go into one arg() call, so a percent sign followed by a digit in the
            // first is not taken for a place marker when the second is filled in.
            showTrayMessage(QStringLiteral("%1\n%2").arg(done, QObject::tr("Click here to check")));
        }
        break;
    case 141:
        // Only the exact text "AutoCheck" counts as automatic; with any other result a visible
        // window shows no dialog.
        doProcUpdateCheck(sResult == QLatin1String("AutoCheck"));
        break;
    default:
        break;
    }
}

// Callers set m_nTrayMessageKind first, because a click on the message reports nothing about which
// one it was. The tray icon must still exist, which the exit checks in slotActionFinish() and
// devRefresh() ensure.
void VurAgentMainDialog::showTrayMessage(const QString &text)
{
    m_pTrayIcon->showMessage(QString(), text, QSystemTrayIcon::Information, 10000);
    emit trayMessageShown(QString(), text);
}

// An arriving device brings the window up. A removed one is announced from the tray only while the
// window is hidden.
void VurAgentMainDialog::devRefresh(bool bArrival)
{
    logMessage(1, "[VurAgentMainDialog][devRefresh][Entry]");
    if (m_bExitRequested) {
        logMessage(1, "[VurAgentMainDialog][devRefresh][End] leaving");
        return;
    }
    if (bArrival) {
        show();
    } else if (isHidden()) {
        m_nTrayMessageKind = TRAY_DISCONNECTED;
        showTrayMessage(QStringLiteral("%1 disconnected").arg(m_pCtrlMgr->currentDevInfo().sHwName));
    }
    logMessage(1, "[VurAgentMainDialog][devRefresh][End]");
}

// The kind is not reset after a click, so it stands for the latest message until another is shown.
// A click on a "disconnected" message falls to the default and does nothing.
void VurAgentMainDialog::slotMessageClicked()
{
    switch (m_nTrayMessageKind) {
    case TRAY_SYNC:
        // If the window has been opened since the message appeared, the click no longer launches
        // the web site.
        if (isHidden())
            m_pCtrlMgr->openWebSite(false, false);
        break;
    case TRAY_UPDATE:
        if (isHidden())
            show();
        m_pCtrlMgr->showMyDeviceTab();
        break;
    default:
        break;
    }
}

void VurAgentMainDialog::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        logMessage(1, "[VurAgentMainDialog][iconActivated] double click");
}

// One entry serves both ways and its current text decides: "Sign in" only shows the window,
// anything else also signs out unless checkUpdateDialog() returns true. The text must therefore be
// in the current language whenever this runs, which changeEvent() takes care of.
void VurAgentMainDialog::login()
{
    logMessage(1, "[VurAgentMainDialog][login][Entry]");
    show();
    if (m_pLoginAction->text() != QObject::tr("Sign in") && !m_pCtrlMgr->checkUpdateDialog())
        m_pCtrlMgr->logout();
    logMessage(1, "[VurAgentMainDialog][login][End]");
}

// The window is placed by the program, centred on its screen, rather than
// left to the window manager: the toolkit then knows where the frameless
// window is, and places its popups and boxes from there.
void VurAgentMainDialog::placeOnScreen()
{
    const QScreen *where = screen();
    if (!where)
        return;
    // The available area leaves out panels and docks. For an area of 1920x1040 at (0, 0) the
    // centre is (959, 519), and the 800x600 window lands at (560, 220).
    const QRect area = where->availableGeometry();
    QRect placed(QPoint(), size());
    placed.moveCenter(area.center());
    // On a screen lower than the window, centring gives a position above the area: with a height
    // of 560 the top would be -20. It is held at 0, so the title bar and its close button stay
    // reachable.
    move(qMax(placed.left(), area.left()), qMax(placed.top(), area.top()));
}

void VurAgentMainDialog::about()
{
    logMessage(1, "[VurAgentMainDialog][about][Entry]");
    auto *box = new AboutDialog(this);
    // With the main window hidden in the tray this box may be the last one visible; without this
    // its closing could count as the last window closed and end the program.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->exec();
    delete box;
    logMessage(1, "[VurAgentMainDialog][about][End]");
}

void VurAgentMainDialog::checkupdate()
{
    logMessage(1, "[VurAgentMainDialog][checkupdate][Entry]");
    // When this returns true the request ends here and no further dialog is opened.
    if (m_pCtrlMgr->checkUpdateDialog())
        return;
    if (m_pCtrlMgr->isDeviceConnected()) {
        // A backup is offered first only when the device page shows the registered layout.
        DialogLauncher::open(m_pCtrlMgr->myDeviceLayout() == 0 ? DialogLauncher::VersionCheck
                                                               : DialogLauncher::DeviceCheck);
    } else {
        DialogLauncher::open(DialogLauncher::TrayAgentCheck);
    }
    logMessage(1, "[VurAgentMainDialog][checkupdate][End]");
}

void VurAgentMainDialog::vurshareweb()
{
    m_pCtrlMgr->openWebSite(true, false);
}

// Acts only if the "update" flag is set in the group named by the current device's sUUID. A hidden
// window gets a tray message and a visible one gets the dialog for an automatic check; a visible
// window with bAuto false gets neither.
void VurAgentMainDialog::doProcUpdateCheck(bool bAuto)
{
    logMessage(1, "[VurAgentMainDialog][doProcUpdateCheck][Entry]");
    IniSettings settings;
    if (!settings.getBool(m_pCtrlMgr->currentDevInfo().sUUID, QStringLiteral("update")))
        return;
    if (isHidden()) {
        m_nTrayMessageKind = TRAY_UPDATE;
        showTrayMessage(QObject::tr("New update available. Click here for more information."));
    } else if (bAuto) {
        auto *dialog = new NewUpdateAvailableDialog(false, true, DialogParent::current());
        dialog->exec();
        // Deleted before the exit test, so the dialog is released on both paths.
        delete dialog;
        if (m_bExitRequested) // Exit was chosen while the dialog was open
            return;
        m_pCheckUpdateAction->setEnabled(true);
    }
    logMessage(1, "[VurAgentMainDialog][doProcUpdateCheck][End]");
}

// Toggles from the stored setting, not from the tick the click has just flipped: stored "true"
// leads to "false", the autostart entry is disabled and the tick cleared. setChecked() does not
// send triggered(), so this does not call itself.
void VurAgentMainDialog::RunAtStartup()
{
    if (runAtStartupSetting() != QLatin1String("false")) {
        SetRunAtStartup(false);
        m_pRunAtStartupAction->setChecked(false);
    } else {
        SetRunAtStartup(true);
        m_pRunAtStartupAction->setChecked(true);
    }
}

// Changes the stored setting and the autostart entry together, so that the next start finds them
// in agreement. The tick in the menu is left to the caller.
void VurAgentMainDialog::SetRunAtStartup(bool bStat)
{
    logMessage(1, "[VurAgentMainDialog][SetRunAtStartup][Entry]");
    IniSettings settings;
    if (bStat) {
        settings.setValue(kSetting, kRunAtStartup, QStringLiteral("true"));
        Autostart::enable(Folders::join(Folders::programFolder(), QStringLiteral("ZartoAgent")));
    } else {
        settings.setValue(kSetting, kRunAtStartup, QStringLiteral("false"));
        Autostart::disable();
    }
    logMessage(1, "[VurAgentMainDialog][SetRunAtStartup][End]");
}

// The timer can fire after tearDown() has cleared the entry, hence the test.
void VurAgentMainDialog::setExitEnable()
{
    if (m_pExitAction)
        m_pExitAction->setEnabled(true);
}

void VurAgentMainDialog::exit()
{
    logMessage(1, "[VurAgentMainDialog][exit][Entry]");
    // A repeated request only ends the running loops again; the teardown has been done or is
    // already arranged.
    if (m_bExitRequested) {
        QCoreApplication::exit(0);
        logMessage(1, "[VurAgentMainDialog][exit][End] already leaving");
        return;
    }
    m_bExitRequested = true;
    // Level 1 is the application loop alone; with the About box open it is 2, and tearing down now
    // would pull widgets from under the code waiting on that box.
    if (QThread::currentThread()->loopLevel() > 1) {
        // Chosen while a box or dialog runs its own event loop: the code that
        // opened it resumes when that loop ends and still uses the pages and
        // entries. Every loop ends now; the teardown follows once they have
        // all returned.
        if (m_pTrayIcon)
            m_pTrayIcon->hide();
        if (m_pExitAction)
            m_pExitAction->setEnabled(false);
        // aboutToQuit is sent when the application's own loop ends, by which time the nested loops
        // have returned. The destructor covers a run where that signal never comes.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &VurAgentMainDialog::tearDown,
                Qt::UniqueConnection);
        QCoreApplication::exit(0);
        logMessage(1, "[VurAgentMainDialog][exit][End] teardown after the open dialogs");
        return;
    }
    tearDown();
    QCoreApplication::exit(0);
    logMessage(1, "[VurAgentMainDialog][exit][End]");
}

// Deletes bars and pages directly, so nothing further up the call stack may still be using them;
// exit() sees to that by postponing this call while a dialog is open. Each pointer is cleared, and
// a null m_pLayout marks the work as done.
void VurAgentMainDialog::tearDown()
{
    logMessage(1, "[VurAgentMainDialog][tearDown][Entry]");
    if (!m_pLayout) // already torn down
        return;
    if (m_pTitleBar) {
        m_pLayout->removeWidget(m_pTitleBar);
        delete m_pTitleBar;
        m_pTitleBar = nullptr;
    }
    if (m_pLoginWidget) {
        m_pLayout->removeWidget(m_pLoginWidget);
        delete m_pLoginWidget;
        m_pLoginWidget = nullptr;
    }
    if (m_pBottomBar) {
        m_pLayout->removeWidget(m_pBottomBar);
        delete m_pBottomBar;
        m_pBottomBar = nullptr;
    }
    if (m_pInfoWidget) {
        m_pLayout->removeWidget(m_pInfoWidget);
        delete m_pInfoWidget;
        m_pInfoWidget = nullptr;
    }
    delete m_pLayout;
    m_pLayout = nullptr;
    // This may run inside the Exit entry's own signal: the menu objects go later.
    for (QObject *object :
         {static_cast<QObject *>(m_pOpenAction), static_cast<QObject *>(m_pAboutAction),
          static_cast<QObject *>(m_pCheckUpdateAction), static_cast<QObject *>(m_pWebAction),
          static_cast<QObject *>(m_pLoginAction), static_cast<QObject *>(m_pExitAction),
          static_cast<QObject *>(m_pTrayIcon), static_cast<QObject *>(m_pTrayMenu)}) {
        if (object)
            object->deleteLater();
    }
    // deleteLater() acts only once control is back in an event loop, so hiding takes the icon off
    // the tray at once.
    if (m_pTrayIcon)
        m_pTrayIcon->hide();
    m_pOpenAction = m_pAboutAction = m_pCheckUpdateAction = m_pWebAction = m_pLoginAction = m_pExitAction =
        nullptr;
    // Not in the list above: this entry is a child of the menu and is deleted along with it.
    m_pRunAtStartupAction = nullptr;
    m_pTrayIcon = nullptr;
    m_pTrayMenu = nullptr;
    m_pCtrlMgr->terminateAllWorker();
    logMessage(1, "[VurAgentMainDialog][tearDown][End]");
}

void VurAgentMainDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This puts the form's own texts back, so the two labels are emptied and the window title is
    // set again.
    ui->retranslateUi(this);
    ui->label->setText(QString());
    ui->label_welcome->setText(QString());
    setWindowTitle(QStringLiteral("zartoagent"));
    if (!m_pOpenAction)
        return; // after Exit
    applyTrayTexts();
    // The session decides, not the old text, which is still in the previous language and would no
    // longer match what login() compares it with.
    m_pLoginAction->setText(m_pCtrlMgr->sessionId().isEmpty() ? QObject::tr("Sign in")
                                                              : QObject::tr("Sign out"));
}

void VurAgentMainDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Keeps where in the window it was grabbed. With the window at (560, 220), a press at
        // (600, 240) stores (40, 20); moving the pointer to (700, 300) then puts the window at
        // (660, 280).
        const QPoint offset = event->globalPosition().toPoint() - pos();
        m_nDragX = offset.x();
        m_nDragY = offset.y();
        m_bDragging = true;
    }
    QDialog::mousePressEvent(event);
}

void VurAgentMainDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        move(event->globalPosition().toPoint() - QPoint(m_nDragX, m_nDragY));
    QDialog::mouseMoveEvent(event);
}

void VurAgentMainDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Releasing any button ends the drag, not just the left one that began it.
void VurAgentMainDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}
