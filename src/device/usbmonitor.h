#pragma once

#include <QObject>

#include "device/usbnotification.h"

class DeviceWatcher;
class VurAgentCtrlMgr;

// Turns device notices into USBNOTIFYINFO notices for the device monitor, on
// the GUI thread: a removable volume arriving or leaving, or the ZartoMkA's
// serial port arriving or leaving. No window is needed to receive them here.
class UsbMonitor : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kVendorId = "0483";
    static constexpr const char *kProductId = "5740";
    static constexpr const char *kSerialNotice = "virtual com port";

    explicit UsbMonitor(VurAgentCtrlMgr *ctrl = nullptr);
    ~UsbMonitor() override;

    // Starts the registration thread and the notice sources; does nothing
    // without the thread object.
    void startNotification();

    // One volume or serial change turned into at most one notice.
    void notificationVolume(const QString &root, bool arrival);
    void notificationSerial(const QString &port, bool arrival);

    DeviceWatcher *watcher() const { return m_watcher; }

signals:
    void notifyDev(UsbNotification::USBNOTIFYINFO usbInfo);

private:
    UsbNotification *m_notification = nullptr;
    DeviceWatcher *m_watcher = nullptr;
};
