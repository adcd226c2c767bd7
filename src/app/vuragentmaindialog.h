#pragma once

#include "core/actionstatus.h"

#include <QDialog>
#include <QSystemTrayIcon>

namespace Ui {
class VurAgentMainDialog;
}

class QAction;
class QMenu;
class QVBoxLayout;
class TitleBar;
class BottomBar;
class Login_fbWidget;
class VurAgentCtrlMgr;
class QWidget;

// The program's only window, frameless and 800x600: title bar, the sign-in
// page or the tab container, bottom bar; and the program's tray icon and menu.
class VurAgentMainDialog : public QDialog
{
    Q_OBJECT
public:
    enum TrayMessageKind
    {
        TRAY_NONE = 0,
        TRAY_DISCONNECTED = 1,
        TRAY_SYNC = 2,
        TRAY_UPDATE = 3
    };

    explicit VurAgentMainDialog(QWidget *parent = nullptr);
    ~VurAgentMainDialog() override;

    void SetRunAtStartup(bool bStat);

    int trayMessageKind() const { return m_nTrayMessageKind; }
    QMenu *trayMenu() const { return m_pTrayMenu; }
    QSystemTrayIcon *trayIcon() const { return m_pTrayIcon; }
    Login_fbWidget *loginPage() const { return m_pLoginWidget; }
    QWidget *infoWidget() const { return m_pInfoWidget; }

    // Pause after construction before the sign-in (3000 ms) and the delay
    // before Exit is offered (30000 ms); tests shorten them.
    static int welcomePauseMs();
    static void setWelcomePauseMs(int ms);
    static int exitDelayMs();
    static void setExitDelayMs(int ms);

signals:
    // Every tray message, as it is shown.
    void trayMessageShown(QString sTitle, QString sText);

public slots:
    void devRefresh(bool bArrival);
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotMessageClicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void about();
    void checkupdate();
    void vurshareweb();
    void login();
    void exit();
    void RunAtStartup();
    void setExitEnable();
    void changeEvent(QEvent *event) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Escape never hides the window (a dialog's default): only the title
    // bar's close button sends it to the tray.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeOnScreen();
    void skinLogin(int type);
    void skinLogout();
    void doProcUpdateCheck(bool bAuto);
    void showTrayMessage(const QString &text);
    void applyTrayTexts();
    QString webSiteEntryText() const;
    void showLoginPage();
    void takeOutPages();
    QWidget *createInfoWidget();
    // What Exit removes: bars, pages, layout, tray; then every worker.
    void tearDown();

    Ui::VurAgentMainDialog *ui;
    TitleBar *m_pTitleBar = nullptr;
    BottomBar *m_pBottomBar = nullptr;
    Login_fbWidget *m_pLoginWidget = nullptr;
    QWidget *m_pInfoWidget = nullptr; // the tab container
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    QSystemTrayIcon *m_pTrayIcon = nullptr;
    QMenu *m_pTrayMenu = nullptr;
    QAction *m_pOpenAction = nullptr;
    QAction *m_pAboutAction = nullptr;
    QAction *m_pCheckUpdateAction = nullptr;
    QAction *m_pWebAction = nullptr;
    QAction *m_pLoginAction = nullptr;
    QAction *m_pExitAction = nullptr;
    QAction *m_pRunAtStartupAction = nullptr;
    int m_nDragX = 0;
    int m_nDragY = 0;
    bool m_bDragging = false;
    int m_nTrayMessageKind = TRAY_NONE;
    // Exit was chosen: code resuming after a box or dialog starts nothing new.
    bool m_bExitRequested = false;
};
