#pragma once

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

#include "core/worker.h"
#include "device/usbnotification.h"

class ZartoMkAFun;

// Recognises a ZartoMkA on its serial port and a ZartoMkB by its two volumes,
// and announces arrivals and removals on notityZartoDev. The first scan runs
// on the thread itself; later scans run on the GUI thread, one per notice.
// Whatever the scan's thread, notityZartoDev and systemVolumeFound are
// emitted on the thread the monitor object lives in (the GUI thread).
class DevMonitorThread : public QThread
{
    Q_OBJECT
public:
    explicit DevMonitorThread(QObject *parent = nullptr);
    ~DevMonitorThread() override;

    bool checkZartoMkADev();
    bool detectZartoMkADev(const QString &port);
    QStringList listComPorts();
    bool checkZartoMkBDev(UsbNotification::USBNOTIFYINFO info, bool firstScan);
    bool chkSystemDataDriveIsAlive(bool firstScan);
    QString TvInfo(const QString &root);

    // First line of root's "KELPA/<name>" split at ";": field 0 and 1.
    // False when the file cannot be opened.
    static bool readVersionFile(const QString &root, const QString &name, QString *version, QString *date);

    // True once the first scan has ended and the thread's event loop runs.
    bool firstScanDone() const { return m_firstScanDone.load(); }
    const ZartoMkARecord &zartoMkARecord() const { return m_mkA; }
    const ZartoMkBRecord &zartoMkBRecord() const { return m_mkB; }

    // Search passes and the pause after each volume, in ms (50 and 50).
    void setSearchTiming(int passes, int pauseMs);
    // Pause between identity queries and before each retry, in ms (50).
    void setQueryPause(int pauseMs) { m_queryPauseMs = pauseMs; }

public slots:
    void notifyDev(UsbNotification::USBNOTIFYINFO usbnotifyinfo);

signals:
    void notityZartoDev(Worker::DEVINFOEX devinfo);
    // The ZartoMkB's system volume was met at root: the controller stores it
    // and reads the volume's country selection.
    void systemVolumeFound(const QString &root);

protected:
    void run() override;

private:
    bool scanZartoMkA();
    bool scanZartoMkB(const UsbNotification::USBNOTIFYINFO &info, bool firstScan);
    void announce(bool arrival, int devType);
    void reportSystemVolume(const QString &root);
    void callOnOwnerThread(const std::function<void()> &call);
    void pause(int ms);
    bool isDataVolume(const QString &root);
    bool isSystemVolume(const QString &root);
    bool queryWithRetries(bool (ZartoMkAFun::*query)(QString &), QString *field);

    // The notice record, written by scans on either thread: under m_noticeLock.
    // Each model has a cell of its own, so a notice always designates the
    // record of its own model.
    QMutex m_noticeLock;
    Worker::DEVINFOEX m_notice;
    Worker::DEVINFO *m_cellA = nullptr;
    Worker::DEVINFO *m_cellB = nullptr;
    ZartoMkARecord m_mkA;
    ZartoMkBRecord m_mkB;
    bool bAllFound = false;
    QString m_systemRoot;
    QString m_dataRoot;
    bool m_aAnnounced = false;
    bool m_bAnnounced = false;
    QString m_aPort;
    // One volume scan at a time; a notice that meets a running scan waits
    // here and that scan looks again for it when it ends (under m_noticeLock).
    bool m_volumeBusy = false;
    QList<UsbNotification::USBNOTIFYINFO> m_pendingVolumeNotices;
    // One serial scan at a time, and whether a notice met it (under m_noticeLock).
    bool m_serialBusy = false;
    bool m_serialRescan = false;
    std::atomic<bool> m_firstScanDone{false};
    int m_passes = 50;
    int m_pauseMs = 50;
    int m_queryPauseMs = 50;
};
