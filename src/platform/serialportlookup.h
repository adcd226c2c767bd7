#pragma once

#include <QString>
#include <QStringList>

// Finds the serial ports of a USB device by its vendor and product ids, from
// the tty class of sysfs. With ZARTOAGENT_SERIAL_PORTS set, the ports are the
// device paths listed in that file, one per line, and every listed port is
// the device's.
class SerialPortLookup
{
public:
    static constexpr const char *kPortsEnv = "ZARTOAGENT_SERIAL_PORTS";

    // Every serial port the system lists: "/dev/<name>" for each tty under
    // the class folder that has a parent device, sorted by name.
    static QStringList listPorts();
    // True when the port belongs to a USB device with these ids
    // (hexadecimal, compared without regard to case).
    static bool isUsbDevicePort(const QString &port, const QString &vendorId, const QString &productId);
    // The ports of that device, in listPorts() order.
    static QStringList devicePorts(const QString &vendorId, const QString &productId);

    // The file named by ZARTOAGENT_SERIAL_PORTS, empty when unset.
    static QString portsFile();

    // Seams: the tty class folder ("/sys/class/tty") and the device folder ("/dev").
    static void setSysfsRoot(const QString &folder);
    static void setDevRoot(const QString &folder);
    static QString sysfsRoot();
    static QString devRoot();
};
