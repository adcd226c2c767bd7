/*
 * Finds devices of two models and reports their coming and going: a serial scan compares the ports
 * present with the announced one, and a volume scan looks for a system and a data volume and reads
 * the device's files. Control enters through run() for the first scan and notifyDev() for later
 * ones. checkZartoMkADev() and checkZartoMkBDev() admit one scan of their kind at a time and
 * repeat it for notices that met it. A scan fills its model's record before it announces an
 * arrival, because receivers reach that record through a pointer. m_noticeLock guards the notice
 * and the busy state.
 */
#include "device/devmonitorthread.h"

#include "core/fileread.h"
#include "core/logger.h"
#include "device/getdevinfoxml.h"
#include "device/usbmonitor.h"
#include "device/zartomkafun.h"
#include "platform/devicefiles.h"
#include "platform/serialportlookup.h"
#include "platform/volumes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>

#include <memory>

namespace {

QByteArray local(const QString &text)
{
    return text.toLocal8Bit();
}

} // namespace

DevMonitorThread::DevMonitorThread(QObject *parent) : QThread(parent)
{
    qRegisterMetaType<Worker::DEVINFOEX>("Worker::DEVINFOEX");
    qRegisterMetaType<UsbNotification::USBNOTIFYINFO>("UsbNotification::USBNOTIFYINFO");
    // The cells point into the member records for the object's whole life. A scan updates a record
    // in place, so an older notice, which holds the cell's address, then shows the new contents.
    m_cellA = &m_mkA.info;
    m_cellB = &m_mkB.info;
    m_notice.bArrival = false;
    m_notice.nDevType = 0;
    m_notice.ppDevInfo = &m_cellB;
}

DevMonitorThread::~DevMonitorThread()
{
    // The interruption request comes first so that the scan loops and callOnOwnerThread() give up;
    // otherwise a first scan waiting for the thread that runs this destructor would block wait().
    // The wait keeps the members alive until run() has returned.
    requestInterruption();
    quit();
    wait();
}

void DevMonitorThread::setSearchTiming(int passes, int pauseMs)
{
    m_passes = passes;
    m_pauseMs = pauseMs;
}

void DevMonitorThread::run()
{
    logMessage(1, "[DevMonitorThread][RUN]Current Thread %lld",
               static_cast<long long>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    if (!checkZartoMkADev()) {
        UsbNotification::USBNOTIFYINFO info;
        // The text only fills the notice: a first scan with the arrival flag set does not look at
        // the root.
        info.sDevInfo = QString::fromLatin1(UsbMonitor::kSerialNotice);
        info.bArrial = true;
        checkZartoMkBDev(info, true);
    }
    m_firstScanDone = true;
    exec();
    logMessage(1, "[DevMonitorThread][RUN][End]");
}

void DevMonitorThread::notifyDev(UsbNotification::USBNOTIFYINFO usbnotifyinfo)
{
    logMessage(1, "[DevMonitorThread][notifyDev][Entry]");
    // The serial scan gets no arrival flag, as it works out arrival or removal from the ports
    // present. A volume notice is passed whole, since its root decides whether a removal concerns
    // the announced device.
    if (usbnotifyinfo.sDevInfo == QLatin1String(UsbMonitor::kSerialNotice))
        checkZartoMkADev();
    else
        checkZartoMkBDev(usbnotifyinfo, false);
    logMessage(1, "[DevMonitorThread][notifyDev][End]");
}

void DevMonitorThread::announce(bool arrival, int devType)
{
    Worker::DEVINFOEX notice;
    {
        // The lock is released before the signal goes out: a directly connected receiver may lead
        // back to code that takes this non-recursive mutex, which would deadlock. The local copy
        // keeps its values if another scan rewrites m_notice meanwhile.
        QMutexLocker lock(&m_noticeLock);
        m_notice.bArrival = arrival;
        m_notice.nDevType = devType;
        m_notice.ppDevInfo = (devType == 1) ? &m_cellA : &m_cellB;
        notice = m_notice;
    }
    if (QThread::currentThread() == thread())
        emit notityZartoDev(notice);
    else
        // From the first scan: the receivers run on the GUI thread.
        callOnOwnerThread([this, notice]() { emit notityZartoDev(notice); });
}

void DevMonitorThread::reportSystemVolume(const QString &root)
{
    if (QThread::currentThread() == thread())
        emit systemVolumeFound(root);
    else
        callOnOwnerThread([this, root]() { emit systemVolumeFound(root); });
}

void DevMonitorThread::callOnOwnerThread(const std::function<void()> &call)
{
    // Waits until the call has run there, like a blocking queued call, but
    // gives up when the monitor is being destroyed (its owner thread may be
    // the one waiting for this thread then).
    auto done = std::make_shared<QSemaphore>(0);
    // The queued lambda holds its own copy of the call and a share of the semaphore, so it can
    // still run after this function has given up waiting and returned.
    QMetaObject::invokeMethod(
        this,
        [call, done]() {
            call();
            done->release();
        },
        Qt::QueuedConnection);
    while (!done->tryAcquire(1, 20)) {
        if (isInterruptionRequested())
            return;
    }
}

void DevMonitorThread::pause(int ms)
{
    // Serving events keeps the calling thread responsive during a long search, but it can also
    // deliver a new notice in the middle of a scan, which is why the scan must be marked busy. A
    // pause of 0 skips the sleep and still serves events.
    if (ms > 0)
        QThread::msleep(ulong(ms));
    QCoreApplication::processEvents();
}

QStringList DevMonitorThread::listComPorts()
{
    return SerialPortLookup::listPorts();
}

bool DevMonitorThread::detectZartoMkADev(const QString &port)
{
    if (!SerialPortLookup::isUsbDevicePort(port, QString::fromLatin1(UsbMonitor::kVendorId),
                                           QString::fromLatin1(UsbMonitor::kProductId)))
        return false;
    logMessage(1, "[DevMonitorThread][detectZartoMkADev] comPort:%s", local(port).constData());
    return true;
}

bool DevMonitorThread::queryWithRetries(bool (ZartoMkAFun::*query)(QString &), QString *field)
{
    ZartoMkAFun *link = ZartoMkAFun::getInstance();
    // Six attempts have five pauses between them, so at 50 ms a silent device costs 250 ms plus
    // the queries themselves. The field is written only on success.
    for (int attempt = 0; attempt < 6 && !isInterruptionRequested(); ++attempt) {
        if (attempt > 0)
            QThread::msleep(ulong(m_queryPauseMs));
        QString text;
        if ((link->*query)(text)) {
            *field = text;
            return true;
        }
    }
    return false;
}

// Returns true when one of its rounds announced an arrival or a removal. Several notices that meet
// a running scan collapse into one rescan, which is enough because a scan compares the whole port
// list and does not replay notices.
bool DevMonitorThread::checkZartoMkADev()
{
    {
        QMutexLocker lock(&m_noticeLock);
        if (m_serialBusy) {
            // A notice during a running scan's exchange: the running scan
            // looks again when it is done, so a removal in the middle is not
            // lost.
            m_serialRescan = true;
            logMessage(1, "[DevMonitorThread][checkZartoMkADev] busy, scan again later");
            return false;
        }
        m_serialBusy = true;
        m_serialRescan = false;
    }
    bool announced = false;
    for (;;) {
        // The scan stands left of the || so that it runs even when an earlier round has announced
        // something.
        announced = scanZartoMkA() || announced;
        // Whether to look again and the end of the scan are one step: a
        // notice either finds the scan busy and is taken here, or finds it
        // ended and scans itself.
        QMutexLocker lock(&m_noticeLock);
        if (!m_serialRescan || isInterruptionRequested()) {
            m_serialRescan = false;
            m_serialBusy = false;
            break;
        }
        m_serialRescan = false;
    }
    return announced;
}

// One scan can report a removal and an arrival: if COM3 was announced and only COM5 matches now,
// receivers get bArrival false and then, once the new unit has given its UUID, bArrival true. With
// several matching ports only the first is queried.
bool DevMonitorThread::scanZartoMkA()
{
    const QStringList ports = listComPorts();
    QStringList devicePorts;
    for (const QString &port : ports) {
        logMessage(1, "[DevMonitorThread][checkZartoMkADev] detect com:%s", local(port).constData());
        if (port.isEmpty())
            break;
        if (detectZartoMkADev(port))
            devicePorts << port;
    }

    if (m_aAnnounced && devicePorts.contains(m_aPort)) {
        // Already announced on this port.
        logMessage(1, "[DevMonitorThread][checkZartoMkADev][End]");
        return false;
    }
    bool announced = false;
    if (m_aAnnounced) {
        // The announced unit's port is gone, whatever may have come instead.
        m_aAnnounced = false;
        m_aPort.clear();
        announce(false, 1);
        logMessage(1, "[DevMonitorThread][checkZartoMkADev][plug-off]");
        announced = true;
    }
    if (devicePorts.isEmpty()) {
        if (!announced)
            logMessage(1, "[DevMonitorThread][checkZartoMkADev][End]");
        return announced;
    }

    const QString devicePort = devicePorts.first();
    ZartoMkAFun::getInstance()->setPortName(devicePort);
    // A fresh record: nothing of a unit seen before may stand in for a field
    // this one does not answer.
    Worker::DEVINFO found;
    // The UUID is asked for first, and without it the other three queries are skipped. Each of
    // those may fail, which leaves its field empty but does not stop the announcement.
    if (queryWithRetries(&ZartoMkAFun::readDeviceUuid, &found.sUUID)) {
        QThread::msleep(ulong(m_queryPauseMs));
        queryWithRetries(&ZartoMkAFun::readSkuId, &found.sSkuId);
        QThread::msleep(ulong(m_queryPauseMs));
        queryWithRetries(&ZartoMkAFun::readHardwareName, &found.sHwName);
        QThread::msleep(ulong(m_queryPauseMs));
        queryWithRetries(&ZartoMkAFun::readFirmwareVersion, &found.sFwVer);
    }
    if (found.sUUID.isEmpty()) {
        // Without its UUID the unit cannot be told from another one: it is
        // not announced, and the next notice asks again.
        logMessage(1, "[DevMonitorThread][checkZartoMkADev] no UUID on port %s, not announced",
                   local(devicePort).constData());
        logMessage(1, "[DevMonitorThread][checkZartoMkADev][End]");
        return announced;
    }
    m_mkA.info = found;
    m_mkA.sComPort = devicePort;
    m_aPort = devicePort;
    m_aAnnounced = true;
    logMessage(1,
               "[DevMonitorThread][checkZartoMkADev] UUID:%s  Firmware:%s  SkuID:%s  HWName:%s, "
               "Port:%s Arrival:%d",
               local(m_mkA.info.sUUID).constData(), local(m_mkA.info.sFwVer).constData(),
               local(m_mkA.info.sSkuId).constData(), local(m_mkA.info.sHwName).constData(),
               local(m_mkA.sComPort).constData(), 1);
    announce(true, 1);
    logMessage(1, "[DevMonitorThread][checkZartoMkADev][End]");
    return true;
}

QString DevMonitorThread::TvInfo(const QString &root)
{
    bool ok = false;
    const QString label = Volumes::label(root, &ok);
    if (ok && !label.isEmpty()) {
        logMessage(1, "[DevMonitorThread][TvInfo]drive label%s", local(label).constData());
        return label;
    }
    logMessage(1, "[DevMonitorThread][TvInfo] no drive label");
    return QString();
}

// The label is compared in upper case, so "vur_data" matches too. With another label, or none, the
// text "Vur" in user.xml decides.
bool DevMonitorThread::isDataVolume(const QString &root)
{
    const QString label = TvInfo(root).toUpper();
    if (label == QLatin1String("VUR_DATA") || label == QLatin1String("OBN_DATA"))
        return true;
    return DeviceFiles::fileContainsText(DeviceFiles::resolve(root, QStringLiteral("user.xml")),
                                         QStringLiteral("Vur"));
}

bool DevMonitorThread::isSystemVolume(const QString &root)
{
    const QString label = TvInfo(root).toUpper();
    if (label == QLatin1String("VUR_SYSTEM") || label == QLatin1String("OBN_SYSTEM"))
        return true;
    return DeviceFiles::fileContainsText(DeviceFiles::resolve(root, QStringLiteral("device.xml")),
                                         QStringLiteral("Vur"));
}

bool DevMonitorThread::chkSystemDataDriveIsAlive(bool firstScan)
{
    logMessage(1, "[DevMonitorThread][chkSystemDataDriveIsAliv][entry]");
    // Both flags last across passes, so the two volumes may be met in different passes. A volume
    // that meets both tests counts as data, because that test comes first. With two volumes and
    // the default timing, a pass that finds no pair pauses three times for 50 ms, so 50 passes
    // take at least 7.5 s; the first scan makes one pass.
    bool systemFound = false;
    bool dataFound = false;
    for (int pass = 0; pass < m_passes && !isInterruptionRequested(); ++pass) {
        // The volumes present now; one may arrive between passes.
        const QList<Volumes::Volume> volumes = Volumes::list();
        for (const Volumes::Volume &volume : volumes) {
            const QString &root = volume.root;
            logMessage(1, "[DevMonitorThread][chkSystemDataDriveIsAliv] drive:%s", local(root).constData());
            if (isDataVolume(root)) {
                m_dataRoot = root;
                logMessage(1, "[DevMonitorThread][chkSystemDataDriveIsAlive]data found");
                dataFound = true;
            } else if (isSystemVolume(root)) {
                m_systemRoot = root;
                logMessage(1, "[DevMonitorThread][chkSystemDataDriveIsAlive]system found");
                // Reported as soon as the volume is met, even if no data volume follows. A later
                // pass that meets it again reports it again.
                reportSystemVolume(root);
                systemFound = true;
            }
            if (systemFound && dataFound) {
                logMessage(1, "[DevMonitorThread][chkSystemDataDriveIsAlive] [End]");
                return true;
            }
            pause(m_pauseMs);
        }
        if (firstScan)
            break;
        pause(m_pauseMs);
    }
    logMessage(1, "[DevMonitorThread][chkSystemDataDriveIsAlive] [End]");
    return false;
}

bool DevMonitorThread::readVersionFile(const QString &root, const QString &name, QString *version,
                                       QString *date)
{
    // A version file that cannot be read whole is taken as missing.
    QStringList lines;
    if (!FileRead::readLines(DeviceFiles::resolve(root, QStringLiteral("KELPA/") + name), &lines))
        return false;
    const QString line = lines.value(0).trimmed();
    // A line "2.10; 2021" gives version "2.10" and date "2021". An empty line or a missing field
    // gives empty strings and still true, so callers test for an empty version themselves.
    const QStringList fields = line.split(QLatin1Char(';'));
    if (version)
        *version = fields.value(0).trimmed();
    if (date)
        *date = fields.value(1).trimmed();
    return true;
}

bool DevMonitorThread::checkZartoMkBDev(UsbNotification::USBNOTIFYINFO info, bool firstScan)
{
    logMessage(1, "[DevMonitorThread][checkZartoMkBDev][Entry]usbInfo.bArrial01 %d", int(info.bArrial));
    {
        QMutexLocker lock(&m_noticeLock);
        if (m_volumeBusy) {
            // A scan runs (the first one on the monitor's thread, or one that
            // serves events between volumes): it takes this notice when done.
            m_pendingVolumeNotices.append(info);
            logMessage(1, "[DevMonitorThread][checkZartoMkBDev] busy, scan again later");
            return false;
        }
        m_volumeBusy = true;
    }
    bool announced = scanZartoMkB(info, firstScan);
    for (;;) {
        UsbNotification::USBNOTIFYINFO next;
        {
            // Finding the queue empty and clearing the busy flag are one locked step, so a notice
            // is either queued in time or starts a scan of its own. Queued notices are taken in
            // order of arrival; an interruption request drops them.
            QMutexLocker lock(&m_noticeLock);
            if (m_pendingVolumeNotices.isEmpty() || isInterruptionRequested()) {
                m_pendingVolumeNotices.clear();
                m_volumeBusy = false;
                break;
            }
            next = m_pendingVolumeNotices.takeFirst();
        }
        logMessage(1, "[DevMonitorThread][checkZartoMkBDev] notice of %s met the scan, scanning again",
                   local(next.sDevInfo).constData());
        announced = scanZartoMkB(next, false) || announced;
    }
    return announced;
}

bool DevMonitorThread::scanZartoMkB(const UsbNotification::USBNOTIFYINFO &info, bool firstScan)
{
    const QString noticeRoot = Volumes::normalizeRoot(info.sDevInfo);

    if (!info.bArrial && !firstScan) {
        logMessage(1, "[DevMonitorThread][checkZartoMkBDev][Entry]01 usbInfo.sDevInfo %s",
                   local(info.sDevInfo).constData());
        // Losing either listed volume counts as losing the device. The removal of the second one
        // then finds m_bAnnounced false and is not announced again. While a device is announced,
        // the removal of an unrelated volume falls through and changes nothing.
        if (m_bAnnounced && m_mkB.driveRoots.contains(noticeRoot)) {
            bAllFound = false;
            m_bAnnounced = false;
            announce(false, 2);
            logMessage(1, "[DevMonitorThread][checkZartoMkBDev][Device Plug-off]");
            return true;
        }
    }

    // When one notice has already found and announced both volumes, the arrival notice of the
    // other one ends here and does not announce the device twice.
    if (bAllFound && m_bAnnounced) {
        logMessage(1, "[DevMonitorThread][checkZartoMkBDev]foundAllDevice exit");
        return true;
    }

    // The left test keeps a removal from starting a search.
    if (!info.bArrial || !chkSystemDataDriveIsAlive(firstScan)) {
        bAllFound = false;
        logMessage(1, "[DevMonitorThread][checkZartoMkBDev]chkSystemDataDriveIsAlive exit");
        return false;
    }

    // Set before the checks below. If one of them fails, m_bAnnounced is still false, and as the
    // early exit above needs both flags, the next arrival searches again.
    bAllFound = true;
    const QString systemRoot = m_systemRoot;
    const QString label = TvInfo(systemRoot).toUpper();
    if (!(label == QLatin1String("VUR_SYSTEM") || label == QLatin1String("OBN_SYSTEM") ||
          DeviceFiles::exists(systemRoot, QStringLiteral("device.xml")))) {
        logMessage(1, "[DevMonitorThread][checkZartoMkBDev][End]");
        return false;
    }

    GetDevInfoXml reader;
    // The result of open() is not needed here: the reader is new, so whatever the file did not
    // supply is empty, and the next test turns the device away if its UUID, SKU or hardware name
    // is missing.
    reader.open(DeviceFiles::resolve(systemRoot, QStringLiteral("device.xml")));
    Worker::DEVINFO devInfo = reader.devInfo;
    if (devInfo.sUUID.isEmpty() || devInfo.sSkuId.isEmpty() || devInfo.sHwName.isEmpty()) {
        logMessage(1, "[DevMonitorThread][checkZartoMkBDev][End]");
        return false;
    }

    QString version;
    QString date;
    devInfo.sSwVer = QStringLiteral("0.0.0");
    if (readVersionFile(systemRoot, QStringLiteral("version.app"), &version, nullptr) && !version.isEmpty())
        devInfo.sSwVer = version;
    devInfo.sOsmVer = QStringLiteral("0");
    if (readVersionFile(systemRoot, QStringLiteral("version.osm"), &version, &date)) {
        if (!version.isEmpty())
            devInfo.sOsmVer = version;
        devInfo.sOsmDate = date;
    }
    devInfo.bTeleAtlas = true;
    devInfo.sTaVer = QStringLiteral("0");
    if (DeviceFiles::exists(systemRoot, QStringLiteral("KELPA/version.map")) &&
        readVersionFile(systemRoot, QStringLiteral("version.map"), &version, &date)) {
        devInfo.sTaVer = version.isEmpty() ? QStringLiteral("0") : version;
        devInfo.sTaDate = date;
    }
    // This file takes precedence over version.map: its presence clears bTeleAtlas, and if it can
    // be read, its version and date replace the others. With "5;a" in version.map and "7;b" here,
    // sTaVer becomes "7" and sTaDate "b".
    if (DeviceFiles::exists(systemRoot, QStringLiteral("KELPA/version.nq"))) {
        devInfo.bTeleAtlas = false;
        if (readVersionFile(systemRoot, QStringLiteral("version.nq"), &version, &date)) {
            devInfo.sTaVer = version.isEmpty() ? QStringLiteral("0") : version;
            devInfo.sTaDate = date;
        }
    }
    // These three files share one rule: the version if there is one, otherwise "0", and no date.
    // The table holds addresses of devInfo's own fields, so it has to be used before devInfo is
    // copied into the record.
    struct
    {
        const char *file;
        QString *field;
    } const plain[] = {{"version.cnt", &devInfo.sCountryVer},
                       {"version.bm", &devInfo.sBmVer},
                       {"version.ign", &devInfo.sIgnVer}};
    for (const auto &entry : plain) {
        *entry.field = QStringLiteral("0");
        if (readVersionFile(systemRoot, QString::fromLatin1(entry.file), &version, nullptr) &&
            !version.isEmpty())
            *entry.field = version;
    }

    // The system root must stay first, as the record's layout says. The removal branch above
    // compares against this list, so a data volume that fails the test below is left out and its
    // removal does not announce a plug-off.
    QStringList roots;
    roots << systemRoot;
    QString dataRoot;
    if (!m_dataRoot.isEmpty()) {
        const QString dataLabel = TvInfo(m_dataRoot).toUpper();
        if (dataLabel == QLatin1String("VUR_DATA") || dataLabel == QLatin1String("OBN_DATA") ||
            dataLabel == QLatin1String("KRV_DATA") ||
            DeviceFiles::exists(m_dataRoot, QStringLiteral("user.xml"))) {
            dataRoot = m_dataRoot;
            roots << dataRoot;
        }
    }
    // Record and flag are set before announce(), because receivers may read the record through the
    // cell as soon as the signal is emitted.
    m_mkB.info = devInfo;
    m_mkB.driveRoots = roots;
    m_bAnnounced = true;

    logMessage(1,
               "[DevMonitorThread][checkZartoMkBDev] UUID:%s  Firmware:%s  SkuID:%s  HWName:%s, "
               "Vur_sys:%s Vur_data:%s, usbInfo.bArrial %d",
               local(devInfo.sUUID).constData(), local(devInfo.sFwVer).constData(),
               local(devInfo.sSkuId).constData(), local(devInfo.sHwName).constData(),
               local(systemRoot).constData(), local(dataRoot).constData(), int(info.bArrial));
    announce(info.bArrial, 2);
    logMessage(1, "[DevMonitorThread][checkZartoMkBDev][Plug-in]");
    return true;
}
