#pragma once

#include "core/actionstatus.h"

#include <QObject>
#include <QProcess>
#include <QString>

class WorkerThread;

// Device software: asks the device update service what is on offer (the
// update script "temp/Update.script"), then downloads, verifies and unpacks
// the offered packages. One object per check or install run, on the GUI
// thread; every slow step runs in a WorkerThread.
class DeviceUpdateWorker : public QObject
{
    Q_OBJECT
public:
    explicit DeviceUpdateWorker(bool bAutoCheck, QObject *parent = nullptr);
    ~DeviceUpdateWorker() override;

    // Check: sRequest is {"sku","uuid","model","acc","image","application","agent"}.
    void checkUpdate(QString sRequest);
    // Install run: sRequest is "drive," and the device's drive root.
    void installUpdate(QString sRequest, bool bRecover);

    // The request document of a check (no declaration, values escaped).
    static QString buildCheckDocument(const QString &sRequest, bool bBeta);
    // Address of the device update service: "DevUpdate" of group "URL",
    // else the built-in one.
    static QString serviceUrl();
    static QString builtInServiceUrl();

    void doCheckUpdate(QString sRequest);
    bool procCheckUpdate();
    bool appendUpdateToMapList();
    void doDownloadUpdate();
    void doInstallUpdate();
    void doUnzipUpdate(const QString &sArchive, const QString &sTarget, const QString &sKind);
    void doWriteVerAndReDownload();

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

public slots:
    void netFinish(bool bSuccess);
    void slotDownloadProcess(uint nRead, uint nTotal);
    void slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus);
    void slotUnzipProcess(int nVal);
    // A device that leaves during an unpack onto it stops that unpack.
    void slotDevRefresh(bool bArrival);

private:
    void discardThread();
    enum Verdict
    {
        Verified,
        WrongSize,  // a broken download
        WrongDigest // not the package the reply stated
    };
    // The package just downloaded against its stated size and, when the
    // reply gives one, its MD5 digest; a bad file is deleted.
    Verdict verifyDownloadedPackage(const QByteArray &md5);
    // An agent installer runs only from a package checked against its
    // digest or, without one, fetched whole over https.
    bool agentSourceTrusted(const QString &sAddress) const;
    bool startAgentInstaller(const QString &sInstaller);

    int m_nAction = 0;
    QString m_sRequest;
    QString m_sUrl;
    QString m_sReplyFile;
    bool m_bRecover = false;
    QString m_sDrive;
    QString m_sFileName;
    WorkerThread *m_pThread = nullptr;
    bool m_bAutoCheck = false;
    bool m_bImageDownloaded = false;
    QString m_sKind;                // kind of the line being downloaded
    QString m_sExpectedSize;        // its filesize
    QString m_sDigest;              // its MD5 digest, empty when the reply gives none
    bool m_bUnpackOnDevice = false; // the running extraction writes onto the device
    QString m_sUnzipTarget;
    QStringList m_unzipExpected; // files the check read in the package, on the target once it ends
};
