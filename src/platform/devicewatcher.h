#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QFileSystemWatcher;
class QSocketNotifier;

// Notices of removable volumes and of a USB serial device coming and going,
// on the thread the watcher lives in. Volumes are followed through the mount
// table, the serial device through the device folder; with the environment
// seams set, through the table and port files instead.
class DeviceWatcher : public QObject
{
    Q_OBJECT
public:
    DeviceWatcher(const QString &vendorId, const QString &productId, QObject *parent = nullptr);
    ~DeviceWatcher() override;

    // Takes the current state as the baseline and starts watching.
    void start();
    // Compares the present state with the last one now and emits the differences.
    void rescan();

signals:
    void volumeChanged(const QString &root, bool arrival);
    void serialPortChanged(const QString &port, bool arrival);

private:
    void watchPath(const QString &path);
    void scheduleRescan();
    QStringList currentVolumeRoots() const;

    QString m_vendorId;
    QString m_productId;
    QStringList m_volumes;
    QStringList m_ports;
    QFileSystemWatcher *m_fsWatcher = nullptr;
    QSocketNotifier *m_mountNotifier = nullptr;
    int m_mountsFd = -1;
    QTimer m_debounce;
    QTimer m_fallback;
    bool m_started = false;
};
