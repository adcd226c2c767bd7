/*
 * Translates the watcher's volume and serial port signals into one notice type and passes them on
 * through notifyDev. The constructor connects the watcher's signals, and startNotification() then
 * sets the sources going, so receivers should be connected before that call.
 */
#include "device/usbmonitor.h"

#include "core/logger.h"
#include "platform/devicewatcher.h"
#include "platform/volumes.h"

UsbMonitor::UsbMonitor(VurAgentCtrlMgr *ctrl) : QObject(nullptr)
{
    Q_UNUSED(ctrl);
    logMessage(1, "[UsbMonitor][UsbMonitor][Entry]");
    qRegisterMetaType<UsbNotification::USBNOTIFYINFO>("UsbNotification::USBNOTIFYINFO");
    m_notification = new UsbNotification(this);
    m_watcher = new DeviceWatcher(QString::fromLatin1(kVendorId), QString::fromLatin1(kProductId), this);
    connect(m_watcher, &DeviceWatcher::volumeChanged, this, &UsbMonitor::notificationVolume);
    connect(m_watcher, &DeviceWatcher::serialPortChanged, this, &UsbMonitor::notificationSerial);
    logMessage(1, "[UsbMonitor][UsbMonitor][End]");
}

UsbMonitor::~UsbMonitor()
{
    // The object is also a child of this one; deleting it here takes it off the child list, so
    // QObject does not delete it again.
    delete m_notification;
    m_notification = nullptr;
}

void UsbMonitor::startNotification()
{
    logMessage(1, "[UsbMonitor][startNotification][Entry]");
    if (!m_notification)
        return;
    m_notification->start(QThread::InheritPriority);
    m_watcher->start();
    logMessage(1, "[UsbMonitor][startNotification][End]");
}

void UsbMonitor::notificationVolume(const QString &root, bool arrival)
{
    UsbNotification::USBNOTIFYINFO usbInfo;
    usbInfo.sDevInfo = Volumes::normalizeRoot(root);
    usbInfo.bArrial = arrival;
    // A root that normalises to nothing names no volume, so no notice is sent.
    if (usbInfo.sDevInfo.isEmpty())
        return;
    if (arrival)
        logMessage(1, "notificationWinDev DBT_DEVICEARRIVAL usbInfo.sDevInfo %s",
                   usbInfo.sDevInfo.toLocal8Bit().constData());
    else
        logMessage(1, "notificationWinDev DBT_DEVICEREMOVECOMPLETE usbInfo.sDevInfo %s",
                   usbInfo.sDevInfo.toLocal8Bit().constData());
    emit notifyDev(usbInfo);
}

void UsbMonitor::notificationSerial(const QString &port, bool arrival)
{
    // The port name is dropped because the monitor lists the ports itself; the fixed text marks
    // the notice as a serial one.
    Q_UNUSED(port);
    UsbNotification::USBNOTIFYINFO usbInfo;
    usbInfo.sDevInfo = QString::fromLatin1(kSerialNotice);
    usbInfo.bArrial = arrival;
    emit notifyDev(usbInfo);
}
