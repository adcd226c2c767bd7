/*
 * Lists serial ports and picks out those of one USB device, choosing between two sources on each
 * call. With a ports file named in the environment, that file alone decides and the ids play no
 * part. Otherwise the tty class folder gives the names, and id files found above each tty's device
 * link are compared. devicePorts() combines the two steps by passing each listed port to
 * isUsbDevicePort().
 */
#include "platform/serialportlookup.h"

#include "core/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {

// Guards the two folders below. The accessors hold it just long enough to copy or replace one
// string, so callers work on their own copy without the lock.
QMutex g_rootsMutex;
QString g_sysfsRoot = QStringLiteral("/sys/class/tty");
QString g_devRoot = QStringLiteral("/dev");

QStringList readPortsFile(const QString &path)
{
    QStringList ports;
    // A list that cannot be read whole names no port this time.
    QByteArray data;
    if (!FileRead::readWhole(path, &data))
        return ports;
    for (const QByteArray &raw : data.split('\n')) {
        // Trimming also removes the carriage return of CRLF files. Blank lines and repeats are
        // dropped, so a list naming /dev/a twice gives one port.
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        if (!line.isEmpty() && !ports.contains(line))
            ports << line;
    }
    return ports;
}

// A file that cannot be opened and an empty one both give an empty string, which callers treat as
// no id. The trim removes the newline that ends a sysfs value; with it, no comparison would match.
QString readId(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).trimmed();
}

} // namespace

QString SerialPortLookup::portsFile()
{
    return qEnvironmentVariable(kPortsEnv);
}

void SerialPortLookup::setSysfsRoot(const QString &folder)
{
    QMutexLocker lock(&g_rootsMutex);
    g_sysfsRoot = folder;
}

void SerialPortLookup::setDevRoot(const QString &folder)
{
    QMutexLocker lock(&g_rootsMutex);
    g_devRoot = folder;
}

QString SerialPortLookup::sysfsRoot()
{
    QMutexLocker lock(&g_rootsMutex);
    return g_sysfsRoot;
}

QString SerialPortLookup::devRoot()
{
    QMutexLocker lock(&g_rootsMutex);
    return g_devRoot;
}

QStringList SerialPortLookup::listPorts()
{
    const QString file = portsFile();
    if (!file.isEmpty())
        return readPortsFile(file);

    QStringList ports;
    const QString root = sysfsRoot();
    const QString dev = devRoot();
    // The order is that of text, not of numbers: ttyUSB10 comes before ttyUSB2.
    const QStringList names =
        QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &name : names) {
        // Virtual terminals have no parent device.
        const QString entry = root + QLatin1Char('/') + name;
        if (!QFileInfo::exists(entry + QStringLiteral("/device")))
            continue;
        // Serial lines without a UART behind them (type 0) are no ports.
        if (readId(entry + QStringLiteral("/type")) == QLatin1String("0"))
            continue;
        ports << dev + QLatin1Char('/') + name;
    }
    return ports;
}

bool SerialPortLookup::isUsbDevicePort(const QString &port, const QString &vendorId, const QString &productId)
{
    const QString file = portsFile();
    if (!file.isEmpty())
        return readPortsFile(file).contains(port);

    // Only the last part of the path counts: /dev/ttyACM0 is looked up as ttyACM0 in the class
    // folder, wherever the device folder is.
    const QString name = QFileInfo(port).fileName();
    if (name.isEmpty())
        return false;
    // The tty's device link points at the USB interface; the ids sit on the
    // USB device above it.
    QString dir =
        QFileInfo(sysfsRoot() + QLatin1Char('/') + name + QStringLiteral("/device")).canonicalFilePath();
    // A missing device link gives an empty path and skips the loop. Otherwise at most four folders
    // are tried: from 1-2:1.0 inside 1-2, the first pass finds no idVendor and the second reads it
    // in 1-2.
    for (int depth = 0; !dir.isEmpty() && depth < 4; ++depth) {
        const QString vendor = readId(dir + QStringLiteral("/idVendor"));
        // The nearest folder with a vendor id decides, match or not. Climbing on would reach the
        // hub the device is plugged into and compare the hub's ids.
        if (!vendor.isEmpty()) {
            const QString product = readId(dir + QStringLiteral("/idProduct"));
            return vendor.compare(vendorId, Qt::CaseInsensitive) == 0 &&
                   product.compare(productId, Qt::CaseInsensitive) == 0;
        }
        // The path is canonical, with no links left in it, so cutting off its last part gives the
        // real parent.
        const QString parent = QFileInfo(dir).path();
        if (parent == dir)
            break;
        dir = parent;
    }
    return false;
}

QStringList SerialPortLookup::devicePorts(const QString &vendorId, const QString &productId)
{
    QStringList result;
    const QStringList ports = listPorts();
    for (const QString &port : ports) {
        // With a ports file, each check reads the file again, so a change between the reads can
        // drop a port from the result but not add one.
        if (isUsbDevicePort(port, vendorId, productId))
            result << port;
    }
    return result;
}
