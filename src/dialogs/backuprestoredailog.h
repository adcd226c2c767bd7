#pragma once

#include "core/actionstatus.h"

#include <QDialog>
#include <QPointer>
#include <QString>

namespace Ui {
class BacukupRestoreDailog;
}
class BackupRestoreWorker;
class QCloseEvent;
class VurAgentCtrlMgr;

// Backs up (mode 0) or restores (mode 1) the connected ZartoMkB with a
// progress bar, and reports the result. A backup is written under temporary
// names and put in place only when it has succeeded; with install-after it
// leads on to the update install. While the operation runs nothing closes
// the window but Cancel (backup only).
class BackupRestoreDailog : public QDialog
{
    Q_OBJECT
public:
    BackupRestoreDailog(int nMode, bool bInstallAfter, bool bRecover, QWidget *parent = nullptr);
    ~BackupRestoreDailog() override;

    void doBackup();
    void restoreDev();
    // Puts both new archives in place of the old; false when either could
    // not be put in place.
    bool commitBackupArchives();
    void cleanupBackupFiles();

    // Ignored while the operation runs.
    void reject() override;

    // A device identifier that can name archive files (no separators, no
    // ".." and nothing the request text would split at).
    static bool isUsableUuid(const QString &sUuid);

private slots:
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotStop();
    void slotDevRefresh(bool bArrival);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void pause(int ms);
    // Ends the backup worker this dialog started and waits until its
    // archive tool has gone.
    void stopWorker();
    void installAfterBackup();
    // Ends an operation that could not start.
    void failToStart();

    Ui::BacukupRestoreDailog *ui = nullptr;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    int m_nMode = 0;
    bool m_bFinished = false;
    // From the start of the operation until its final status or Cancel.
    bool m_bRunning = false;
    QPointer<BackupRestoreWorker> m_pWorker;
    QString m_sUuid;
    QString m_sSysArchive;
    QString m_sDataArchive;
    bool m_bInstallAfter = false;
    bool m_bRecover = false;
};
