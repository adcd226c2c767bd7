#pragma once

#include "core/actionstatus.h"

#include <QDialog>
#include <QString>

namespace Ui {
class InstallUpdateDialog;
}
class QLabel;
class VurAgentCtrlMgr;

// Runs the download-and-install chain of an update and shows its progress:
// device packages (until 122), map downloads (until 160), then both install
// scripts onto the device (until 144). Install-all mode starts with the last.
class InstallUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    InstallUpdateDialog(bool bRecover, bool bInstallAll, QWidget *parent = nullptr, bool bMapPage = false);
    ~InstallUpdateDialog() override;

    void buildInstallList();
    void doInstallDeviceUpdate();
    void doInstallMapUpdate();
    void doInstallUpdate();
    void delRedundantFile(const QString &sName);

    // "R07" (or "V07" for the second brand) from a firmware version field.
    static QString romNumber(const QString &sVersion, bool bSecondBrand);
    // "1.2.3" from the first three characters of a software version field.
    static QString softwareVersion(const QString &sVersion);

public slots:
    // The chain has no cancel: the user cannot close the dialog, it closes
    // itself when the chain ends.
    void reject() override;

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

private slots:
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotdevRefresh(bool bArrival);
    void updateInstallUI();
    void startInstall();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setStepTitle(const char *sStep);
    void onDownloadProcess(ACTION_STATUS status, const QString &sResult);
    void onDeviceInstallProcess(const QString &sResult);
    void onMapInstallProcess(const QString &sResult);
    void onDownloadChecking(const QString &sResult);
    void onDeviceShortOfSpace(const QString &sResult);
    void startRefresh();
    void showUnpackDone();
    void tick(QLabel *label, const QString &sText);
    QString firstDriveRoot() const;

    Ui::InstallUpdateDialog *ui = nullptr;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    bool m_bRecover = false;
    bool m_bRomDownload = false;
    QString m_sTaRowText;
    QString m_sOsmRowText;
    QString m_sIgnRowText;
    int m_nLastStatus = DEVICE_DOWNLOADPROCESS;
    QString m_sPackageKind;
    quint64 m_nUnzipWrittenKBytes = 0;
    quint64 m_nFileTotalSizeKBytes = 0;
    qint64 m_nLastDownloadBytes = 0;
    quint64 m_nStartFreeKBytes = 0;
    quint64 m_nCurFreeKBytes = 0;
    quint64 m_nLastUnzipKBytes = 1;
    bool m_bTickGuard = true;
    bool m_bRefreshRunning = false;
    // A package is being unpacked with its size measured: the refresh
    // updates the figures only then.
    bool m_bMeasuring = false;
    bool m_bInstallAll = false;
    bool m_bMapPage = false;
};
