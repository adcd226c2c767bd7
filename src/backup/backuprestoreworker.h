#pragma once

#include "core/actionstatus.h"

#include <QProcess>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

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
    // Asks the event loop to quit and waits for the thread. A running backup
    // is stopped first (its archive tool ended, see stop()); a running
    // restore is carried to its end, as one stopped half way would leave the
    // device emptied.
    ~BackupRestoreWorker() override;

    // Any thread: ends the running archive tool, waits for it to be gone and
    // ends the operation without further statuses. Returns at once; wait()
    // then returns once the tool has gone.
    void stop();

    // Written before the thread starts.
    QString m_sRequest;
    int m_nMode = BackupMode;
    // Root of the device's system volume, for the layout test of a restore.
    QString m_sSystemRoot;

    static Request parseRequest(const QString &sRequest);
    // "<archive without .7z>_tmp.7z": where a backup writes the archive.
    static QString tempArchivePath(const QString &sArchive);
    // Removes the archives of backups that never finished ("*_tmp.7z" in the
    // backup folder), left by an agent that was ended in the middle of one.
    static void removeStaleTempArchives();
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
    // Extracts into a target whose anchor (the folder that must stay the
    // same one throughout) is watched while the tool runs.
    bool doRestoreProcess(QProcess *&process, const QString &sArchive, const QString &sTarget,
                          const std::function<bool()> &targetThere);
    // Runs the tool to its end in this thread; false when it could not run,
    // was stopped, or targetThere (asked while it runs) turned false.
    bool runTool(QProcess *&process, const QStringList &arguments, const char *method,
                 const std::function<bool()> &targetThere = {});
    // Waits for a started tool; kills it on a stop or when targetThere turns
    // false. True when it ended by itself.
    bool waitForTool(QProcess *process, const char *method, const std::function<bool()> &targetThere);
    // True when the archive is a file the tool reads without error.
    bool archiveReadable(const QString &sArchive, const std::function<bool()> &targetsThere);
    // Root of the volume that holds a restore target.
    QString volumeRootOf(const QString &sTarget) const;
    // Root of the device volume that holds a path (the folder above its
    // "Kelpa"); empty when the path is not on the device.
    QString deviceRootOf(const QString &sSource) const;
    // Member names of an archive, from the tool's list command.
    static QStringList archiveMembers(const QString &sArchive);
    void fail();
    void stopProcess(QProcess *&process);
    // Sleeps, waking early on a stop; false when stopped.
    bool pause(unsigned long ms);
    bool stopRequested() const { return m_bStopRequested.load(); }

    QProcess *m_pSysProcess = nullptr;
    QProcess *m_pDataProcess = nullptr;
    bool m_bFailed = false;
    std::atomic<bool> m_bStopRequested{false};
    // A backup: the device's volumes it reads are still there.
    std::function<bool()> m_deviceThere;
    QString m_sSysTmpPath;
    QString m_sDataTmpPath;
};
