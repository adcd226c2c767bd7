#pragma once

#include <QByteArray>
#include <QMutex>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

class NetInterface;

// Runs one slow job away from the receiver's thread: a SOAP request, a file
// download or an extraction with the archive tool. Results reach the
// receiver's slots by name, queued:
//   netFinish(bool)                             request and download jobs
//   slotDownloadProcess(uint,uint)              download progress (when the receiver has it)
//   slotProcFinish(int,QProcess::ExitStatus)    extraction jobs
//   slotUnzipProcess(int)                       extraction jobs (never emitted)
// The receiver is also the parent. Deleting the object quits the job's event
// loop (abandoning a transfer in progress, killing a tool still running) and
// waits for the thread to end.
class WorkerThread : public QThread
{
    Q_OBJECT

public:
    enum JobKind
    {
        JobRequest = 0,
        JobDownload = 1,
        JobUnzip = 2,
        JobUnzipList = 3
    };
    // Exit code handed to slotProcFinish (with CrashExit) when the tool cannot be started.
    static constexpr int kToolNotStarted = -1;

    explicit WorkerThread(QObject *receiver, int unused = 0);
    ~WorkerThread() override;

    void setJobRequest(const QString &url, const QString &body, const QString &replyFile, bool gzip);
    void setJobDownload(const QString &url, const QString &destination, const QString &expectedSize);
    void setJobUnzip(const QString &archive, const QString &targetFolder);
    void setJobUnzipList(const QString &archive, const QString &targetFolder, const QStringList &members);
    // Extraction jobs: the target lies on the device volume mounted at root.
    // The tool then runs inside that volume with the target relative to it,
    // so a volume that has gone is never made again where it was mounted:
    // a root that is not there ends the job as not started.
    void setUnzipVolume(const QString &root) { m_volumeRoot = root; }

    // Download job: compute the file's MD5 while it arrives. After
    // netFinish(true), downloadMd5() is its lower-case hex digest.
    void setComputeMd5(bool on) { m_computeMd5 = on; }
    QByteArray downloadMd5() const;
    // Off unless set: a download job whose file is never a web page fails on
    // an HTML answer (NetInterface::setRefuseHtml).
    void setRefuseHtml(bool on) { m_refuseHtml = on; }

signals:
    void emitUnzipProcess(int percent);

public slots:
    void slotDisplay();

protected:
    void run() override;

private:
    void doRequest();
    void doDownload();
    void doUnzip(const QStringList &members, bool list);
    bool receiverHas(const char *slotSignature) const;
    void drainOutput();
    void notStarted();
    static bool makeTargetFolder(const QString &folder);

    int m_jobKind = JobRequest;
    NetInterface *m_net = nullptr;
    QProcess *m_process = nullptr;
    QObject *m_receiver = nullptr;
    QString m_body;
    QString m_replyFile;
    QString m_url;
    bool m_gzip = true;
    QString m_downloadUrl;
    QString m_destination;
    QString m_expectedSize;
    QString m_archive;
    QString m_targetFolder;
    QString m_volumeRoot;
    QStringList m_members;

    bool m_computeMd5 = false;
    bool m_refuseHtml = false;
    mutable QMutex m_md5Mutex;
    QByteArray m_md5;
};
