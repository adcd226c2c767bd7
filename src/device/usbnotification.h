#pragma once

#include <QMetaType>
#include <QString>
#include <QThread>

class UsbMonitor;

// Short-lived thread that readies the notice sources of the monitor window.
// Its QObject parent is the monitor.
class UsbNotification : public QThread
{
    Q_OBJECT
public:
    // A raw USB notice: a volume root ("/media/x/VUR_SYSTEM/") or "virtual com port".
    struct USBNOTIFYINFO
    {
        QString sDevInfo;
        bool bArrial = false;
    };

    explicit UsbNotification(UsbMonitor *monitor = nullptr);
    ~UsbNotification() override;

    // True once run() found the system's notice sources.
    bool isRegistered() const { return m_registered; }

protected:
    void run() override;

private:
    UsbMonitor *m_monitor = nullptr;
    bool m_registered = false;
};

Q_DECLARE_METATYPE(UsbNotification::USBNOTIFYINFO)
