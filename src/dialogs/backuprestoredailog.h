#pragma once

#include "core/actionstatus.h"

#include <QDialog>
#include <QString>

namespace Ui {
class BacukupRestoreDailog;
}
class VurAgentCtrlMgr;

// Backs up (mode 0) or restores (mode 1) the connected ZartoMkB with a
// progress bar, and reports the result. A backup is written under temporary
// names and put in place only when it has succeeded; with install-after it
// leads on to the update install.
class BackupRestoreDailog : public QDialog
{
    Q_OBJECT
public:
    BackupRestoreDailog(int nMode, bool bInstallAfter, bool bRecover, QWidget *parent = nullptr);
    ~BackupRestoreDailog() override;

    void doBackup();
    void restoreDev();
    void commitBackupArchives();
    void cleanupBackupFiles();

    // A device identifier that can name archive files (no separators, no
    // ".." and nothing the request text would split at).
    static bool isUsableUuid(const QString &sUuid);

private slots:
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotStop();

private:
    void pause(int ms);
    void installAfterBackup();
    // Ends an operation that could not start.
    void failToStart();

    Ui::BacukupRestoreDailog *ui = nullptr;
    VurAgentCtrlMgr *m_pCtrlMgr = nullptr;
    int m_nMode = 0;
    bool m_bFinished = false;
    QString m_sSysArchive;
    QString m_sDataArchive;
    bool m_bInstallAfter = false;
    bool m_bRecover = false;
};
