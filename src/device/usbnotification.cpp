#include "device/usbnotification.h"

#include "core/logger.h"
#include "device/usbmonitor.h"
#include "platform/serialportlookup.h"
#include "platform/volumes.h"

#include <QFileInfo>

UsbNotification::UsbNotification(UsbMonitor *monitor) : QThread(monitor), m_monitor(monitor) {}

UsbNotification::~UsbNotification()
{
    wait();
}

void UsbNotification::run()
{
    logMessage(1, "[UsbNotification][run][Entry]");
    if (!m_monitor) {
        logMessage(1, "[UsbNotification][run][End] no window");
        return;
    }
    // Nothing to register here: the monitor reads the mount table and the
    // device folder (or the seam files) itself. Only say whether they exist.
    const QString table = Volumes::tableFile();
    const QString ports = SerialPortLookup::portsFile();
    const bool volumes = table.isEmpty() ? QFileInfo::exists(QStringLiteral("/proc/self/mounts"))
                                         : QFileInfo::exists(QFileInfo(table).absolutePath());
    const bool serial = ports.isEmpty() ? QFileInfo::exists(SerialPortLookup::devRoot())
                                        : QFileInfo::exists(QFileInfo(ports).absolutePath());
    m_registered = volumes && serial;
    logMessage(1, "[UsbNotification][run][End] volumes:%d serial:%d", int(volumes), int(serial));
}
