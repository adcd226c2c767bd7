#pragma once

#include "core/actionstatus.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class Login_fbWidget;
}

class VurAgentCtrlMgr;

// The sign-in page shown while nobody is signed in: e-mail, password,
// "Remember me", the terms notice and the forgotten-password link.
class Login_fbWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Login_fbWidget(QWidget *parent = nullptr);
    ~Login_fbWidget() override;

    // Called after sign-out: empty password, e-mail kept only when remembered.
    void resetInput();

    // The sign-in request {"user","password"}, each value a JSON string.
    static QString loginRequest(const QString &user, const QString &password);
    // The two addresses of the terms notice.
    static QString termsAddress();
    static QString privacyAddress();

public slots:
    void login();
    void txtChanged();
    void forgot(QString sUrl);
    void confirm(QString sUrl);
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void emailSelChange();
    void pwdSelChange();
    void emaileditingFinished();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTexts();
    void setPasswordMode();
    void rememberSignIn();
    void openUrl(const QUrl &url);

    Ui::Login_fbWidget *ui;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    QString m_sVerifyUrl;
    // The widget that held the keyboard focus last, in any window.
    QPointer<QWidget> m_lastFocus;
};
