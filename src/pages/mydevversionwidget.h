#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"

#include <QString>
#include <QWidget>

namespace Ui {
class MyDevVersionWidget;
}
class VurAgentCtrlMgr;

// Bottom section of the "My Device" page: ROM and software versions, the
// update state, the release-notes link and the update check button.
class MyDevVersionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyDevVersionWidget(QWidget *parent = nullptr);
    ~MyDevVersionWidget() override;

    void setLayout(int layout);
    int layoutNumber() const { return m_layout; }
    void doProcUpdateCheck();
    bool doParserAutoSync(const QString &sRequest);
    void changeFontSize();

    // Text rules of the version lines.
    static QString romText(const QString &sFwVer, bool orbistan);
    static QString softwareText(const QString &sSwVer);
    static int buttonPointSize(const QString &langCode);
    // The release-notes link for an address from an update reply; empty when
    // the address is not an http or https address.
    static QString releaseNoteLink(const QString &address, const QString &text);

    bool ownCheckStarted() const { return m_ownCheck; }

public slots:
    void slotCheckUpdate();

private slots:
    void slotCheck();
    void slotReleaseNote(const QString &sUrl);
    void slotActionFinish(ACTION_STATUS status, QString sResult);

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the status line claims: nothing until a check has succeeded.
    enum Claim
    {
        NoClaim,
        UpToDate,
        UpdateAvailable
    };

    void enableCheckButton(bool enable);
    // Status line, button text and release-notes link for one state.
    void showUpdateState(Claim claim);
    // The result of the device's last check, kept in its settings group; a
    // device never checked, or whose last check failed, has none.
    Claim storedClaim() const;
    void autoCheckAfterSync(bool clearShowDevicePage);
    Worker::DEVINFO *deviceInfo() const;

    Ui::MyDevVersionWidget *ui;
    VurAgentCtrlMgr *m_ctrl = nullptr;
    Worker::DEVINFOEX m_device;
    int m_layout = 0;
    QString m_buttonText;
    bool m_ownCheck = false;
    bool m_locked = false;
    Claim m_claim = NoClaim;
};
