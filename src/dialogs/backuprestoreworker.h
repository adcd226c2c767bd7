#pragma once

#include "core/actionstatus.h"

#include <QProcess>
#include <QString>
#include <QThread>

// Backs up a ZartoMkB's two volumes to two 7-Zip archives, or restores them,
// in a thread of its own. The request names the archives and what each takes
// in or is extracted into: "syssrc,%1;sysdst,%2;datasrc,%3;datadst,%4".
class BackupRestoreWorker : public QThread
{
    Q_OBJECT
public:
    enum Mode
    {
        BackupMode = 0,
        RestoreMode = 1
    };

    struct Request
    {
        QString sysArchive;
        QString sysPath; // backup: "<folder>/*"; restore: "-o<folder>"
        QString dataArchive;
        QString dataPath;
    };

    explicit BackupRestoreWorker(QObject *parent = nullptr);
    // Asks the event loop to quit and waits for the thread: a running
    // operation is carried to its end, the archive tool is not interrupted.
    ~BackupRestoreWorker() override;

    // Written before the thread starts.
    QString m_sRequest;
    int m_nMode = BackupMode;
    // Root of the device's system volume, for the layout test of a restore.
    QString m_sSystemRoot;

    static Request parseRequest(const QString &sRequest);
    // "<archive without .7z>_tmp.7z": where a backup writes the archive.
    static QString tempArchivePath(const QString &sArchive);
    static bool removeFolder(const QString &sPath);

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

public slots:
    void slotProcessFinish(int nExitCode, QProcess::ExitStatus exitStatus);

protected:
    void run() override;

private:
    void doBackup(const QString &sRequest);
    void doRestore(const QString &sRequest);
    void doBackupSysProcess(const QString &sArchive, const QString &sSource);
    void doBackupDataProcess(const QString &sArchive, const QString &sSource);
    bool doRestoreProcess(QProcess *&process, const QString &sArchive, const QString &sTarget);
    // Runs the tool to its end in this thread; false when it could not run.
    bool runTool(QProcess *&process, const QStringList &arguments, const char *method);
    // True when the archive is a file the tool reads without error.
    bool archiveReadable(const QString &sArchive);
    void fail();
    void stopProcess(QProcess *&process);

    QProcess *m_pSysProcess = nullptr;
    QProcess *m_pDataProcess = nullptr;
    bool m_bFailed = false;
    QString m_sSysTmpPath;
    QString m_sDataTmpPath;
};
