/*
 * Turns loose hints of change into exact arrival and departure signals. File watches, the mount
 * table notifier and a repeating timer all lead to rescan(), which reads the present volumes and
 * ports and compares them with m_volumes and m_ports. The hints carry no detail of their own, so a
 * false one costs a scan and emits nothing. start() has to run first: it sets the baseline, and
 * rescan() returns at once without it.
 */
#include "platform/devicewatcher.h"

#include "platform/serialportlookup.h"
#include "platform/volumes.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

DeviceWatcher::DeviceWatcher(const QString &vendorId, const QString &productId, QObject *parent)
    : QObject(parent), m_vendorId(vendorId), m_productId(productId)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(50);
    connect(&m_debounce, &QTimer::timeout, this, &DeviceWatcher::rescan);
    // Mount and device-folder notices can be missed (a file replaced under a
    // watch, a notifier the event loop does not serve): look again now and then.
    m_fallback.setInterval(2000);
    connect(&m_fallback, &QTimer::timeout, this, &DeviceWatcher::rescan);
}

DeviceWatcher::~DeviceWatcher()
{
    // The notifier goes before its descriptor is closed, so it never watches a closed or reused
    // number. Left to the parent, it would be deleted only after this body has run.
    delete m_mountNotifier;
    if (m_mountsFd >= 0)
        ::close(m_mountsFd);
}

QStringList DeviceWatcher::currentVolumeRoots() const
{
    QStringList roots;
    const QList<Volumes::Volume> volumes = Volumes::list();
    for (const Volumes::Volume &v : volumes)
        roots << v.root;
    return roots;
}

void DeviceWatcher::watchPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // Testing both lists lets rescan() call this on every pass without adding a path twice.
    if (!m_fsWatcher->files().contains(path) && !m_fsWatcher->directories().contains(path))
        m_fsWatcher->addPath(path);
}

void DeviceWatcher::start()
{
    if (m_started)
        return;
    m_started = true;
    // What is present now is stored silently, so a device plugged in before start() gives no
    // arrival signal.
    m_volumes = currentVolumeRoots();
    m_ports = SerialPortLookup::devicePorts(m_vendorId, m_productId);

    m_fsWatcher = new QFileSystemWatcher(this);
    connect(m_fsWatcher, &QFileSystemWatcher::fileChanged, this, &DeviceWatcher::scheduleRescan);
    connect(m_fsWatcher, &QFileSystemWatcher::directoryChanged, this, &DeviceWatcher::scheduleRescan);

    const QString table = Volumes::tableFile();
    if (!table.isEmpty()) {
        watchPath(table);
        // The folder is watched too, so a file created or renamed into place is noticed even when
        // the file itself has no watch.
        watchPath(QFileInfo(table).absolutePath());
    } else {
        m_mountsFd = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
        if (m_mountsFd >= 0) {
            // The kernel reports a mount change on this descriptor as an exceptional condition,
            // not as new data to read, hence the Exception type.
            m_mountNotifier = new QSocketNotifier(m_mountsFd, QSocketNotifier::Exception, this);
            connect(m_mountNotifier, &QSocketNotifier::activated, this, &DeviceWatcher::scheduleRescan);
        }
    }
    const QString ports = SerialPortLookup::portsFile();
    if (!ports.isEmpty()) {
        watchPath(ports);
        watchPath(QFileInfo(ports).absolutePath());
    } else {
        watchPath(SerialPortLookup::devRoot());
    }
    m_fallback.start();
}

void DeviceWatcher::scheduleRescan()
{
    // Starting a running timer restarts it, so a burst ends in one scan: notices at 0, 20 and 40
    // ms lead to a scan at about 90 ms.
    m_debounce.start();
}

void DeviceWatcher::rescan()
{
    if (!m_started)
        return;
    if (m_mountsFd >= 0) {
        // Reading the table re-arms the change notice.
        char buffer[4096];
        lseek(m_mountsFd, 0, SEEK_SET);
        while (::read(m_mountsFd, buffer, sizeof buffer) > 0) {
        }
    }
    // A replaced file drops out of the watch; put it back.
    const QString table = Volumes::tableFile();
    if (!table.isEmpty())
        watchPath(table);
    const QString portsFile = SerialPortLookup::portsFile();
    if (!portsFile.isEmpty())
        watchPath(portsFile);

    const QStringList volumes = currentVolumeRoots();
    const QStringList oldVolumes = m_volumes;
    // Stored before any signal goes out, so a slot that calls rescan() compares with the new state
    // and does not repeat these changes.
    m_volumes = volumes;
    // Departures come before arrivals: going from {A, B} to {B, C} emits A as gone, then C as
    // arrived, and nothing for B.
    for (const QString &root : oldVolumes) {
        if (!volumes.contains(root))
            emit volumeChanged(root, false);
    }
    for (const QString &root : volumes) {
        if (!oldVolumes.contains(root))
            emit volumeChanged(root, true);
    }

    // Ports are compared after the volumes, so when one scan finds both, the volume signals come
    // first.
    const QStringList ports = SerialPortLookup::devicePorts(m_vendorId, m_productId);
    const QStringList oldPorts = m_ports;
    m_ports = ports;
    for (const QString &port : oldPorts) {
        if (!ports.contains(port))
            emit serialPortChanged(port, false);
    }
    for (const QString &port : ports) {
        if (!oldPorts.contains(port))
            emit serialPortChanged(port, true);
    }
}
