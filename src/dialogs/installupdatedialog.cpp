/*
 * Runs the download and install of device and map updates behind one progress dialog. A second
 * after construction startInstall begins either at the device update or directly at the final
 * install, and from then on the controller's actionFinish results drive the chain through
 * slotActionFinish: device success starts the maps, and a finished map download starts the
 * install. Download progress comes with the results, while unpacking progress is measured once a
 * second from the free space on the device. The user can't dismiss the dialog; it closes through
 * accept() when the chain ends or the device goes.
 */
#include "dialogs/installupdatedialog.h"

#include "core/folders.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "maps/workscript.h"
#include "net/json.h"
#include "platform/devicefiles.h"
#include "platform/volumes.h"
#include "platform/windowmenu.h"
#include "ui_installupdatedialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

constexpr quint64 kOneMiB = 1048576;
// In KB, so 3 MB. A map package that unpacks to less than this is shown as complete at once and
// not measured.
constexpr quint64 kSmallMapKBytes = 3072;

// "%1MB/%2MB" with the unit in the interface language, as the map page writes it.
QString amountLine(quint64 done, quint64 total, const QString &unit)
{
    return QObject::tr("%1%2/%3%2", "a size done of a size in all: number, unit, number")
        .arg(QString::number(done), unit, QString::number(total));
}

// Done of a package's total, in whole MB, or in KB while the whole is below
// one MB; nothing while the total is not known.
QString sizeLine(quint64 doneKB, quint64 totalKB)
{
    if (totalKB == 0)
        return QString();
    if (totalKB < 1024)
        return amountLine(doneKB, totalKB, QObject::tr("KB"));
    // Both figures are rounded down: 2047 KB of 5000 KB reads as 1MB of 4MB.
    return amountLine(doneKB / 1024, totalKB / 1024, QObject::tr("MB"));
}

// Looks the text up in the "QObject" context, so the literal must be marked with QT_TRANSLATE_NOOP
// under that same context or no translation is found.
QString qtr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

QString tickText(const QString &sText)
{
    // The img tag makes the label treat its text as rich text and draw the tick in front of it.
    return QStringLiteral("<img src=\":res/i_v.png\">%1").arg(sText);
}

// Lines of a work file split at ";" (empty fields kept). The file is opened
// for reading and writing, so a missing one is created empty.
QList<QStringList> readScript(const QString &sName)
{
    QList<QStringList> lines;
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(sName)))
        lines << line.split(QLatin1Char(';'));
    return lines;
}

// Table B: the display name and the kind of a map package.
QString mapDisplayName(const QString &sFile, bool bInstalling, QString *pKind)
{
    static const struct
    {
        const char *marker;
        const char *name;
    } kinds[] = {{"OSM", QT_TRANSLATE_NOOP("QObject", "OSM Map update")},
                 {"TeleAtlas", QT_TRANSLATE_NOOP("QObject", "TA Map update")},
                 {"Countries", QT_TRANSLATE_NOOP("QObject", "Countries Map update")},
                 {"BaseMap", QT_TRANSLATE_NOOP("QObject", "Base Map update")},
                 {"NQ", QT_TRANSLATE_NOOP("QObject", "HERE Map update")},
                 {"IGN", QT_TRANSLATE_NOOP("QObject", "IGN Map update")}};
    // The first marker found in the file name wins, and upper and lower case count. Without a
    // match *pKind keeps its earlier value and only the general name is returned.
    for (const auto &kind : kinds) {
        if (sFile.contains(QLatin1String(kind.marker))) {
            *pKind = QLatin1String(kind.marker);
            return qtr(kind.name);
        }
    }
    return bInstalling ? QObject::tr("Map update") : QObject::tr("Device update");
}

} // namespace

InstallUpdateDialog::InstallUpdateDialog(bool bRecover, bool bInstallAll, QWidget *parent, bool bMapPage)
    : QDialog(parent), ui(new Ui::InstallUpdateDialog), m_bRecover(bRecover), m_bInstallAll(bInstallAll),
      m_bMapPage(bMapPage)
{
    logMessage(1, "[InstallUpdateDialog][InstallUpdateDialog][Entry]");
    ui->setupUi(this);
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    setAccessibleName(QStringLiteral("InstallUpdateDialog"));
    WindowMenu::setDialogDefaults(this);
    WindowMenu::removeCloseCommand(this);
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::actionFinish, this, &InstallUpdateDialog::slotActionFinish);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::devRefresh, this, &InstallUpdateDialog::slotdevRefresh);
    // With a direct connection slotActionFinish has run to its end before emit returns, so a
    // status raised inside the dialog is handled on the spot.
    connect(this, &InstallUpdateDialog::emitStatus, this, &InstallUpdateDialog::slotActionFinish,
            Qt::DirectConnection);
    setWindowTitle(m_bRecover ? QObject::tr("Recover") : QObject::tr("Updates"));
    buildInstallList();
    // The delay lets the caller's exec() show the dialog before the work begins. The timer is
    // bound to this object and doesn't fire once the dialog is destroyed.
    QTimer::singleShot(1000, this, &InstallUpdateDialog::startInstall);
    logMessage(1, "[InstallUpdateDialog][InstallUpdateDialog][End]");
}

InstallUpdateDialog::~InstallUpdateDialog()
{
    logMessage(1, "[InstallUpdateDialog][~InstallUpdateDialog]");
    // The workers are told to stop before the widgets they report to are deleted.
    m_pCtrlMgr->doStopUpdateWorkers();
    delete ui;
}

// Takes the part before the first dot, drops its first character if the part holds an R or V, and
// pads the number to two digits behind the brand's own letter. "R5.1" gives "R05", or "V05" for
// the second brand; a part that is not a number gives 00.
QString InstallUpdateDialog::romNumber(const QString &sVersion, bool bSecondBrand)
{
    QString part = sVersion.section(QLatin1Char('.'), 0, 0);
    if (part.contains(QLatin1Char('R')) || part.contains(QLatin1Char('V')))
        part = part.mid(1);
    const int number = part.toInt();
    return QStringLiteral("%1%2")
        .arg(bSecondBrand ? QStringLiteral("V") : QStringLiteral("R"))
        .arg(number, 2, 10, QLatin1Char('0'));
}

// Uses just the first three characters, one for each place: "123" gives "1.2.3" and "1234" gives
// the same.
QString InstallUpdateDialog::softwareVersion(const QString &sVersion)
{
    return QStringLiteral("%1.%2.%3").arg(sVersion.mid(0, 1), sVersion.mid(1, 1), sVersion.mid(2, 1));
}

// Empty unless a device is connected, its nDevType is 2 and it has at least one drive. Callers
// that accept other devices must read driveRoots() themselves.
QString InstallUpdateDialog::firstDriveRoot() const
{
    const Worker::DEVINFOEX device = m_pCtrlMgr->currentDevice();
    const QStringList roots = m_pCtrlMgr->driveRoots();
    if (!m_pCtrlMgr->isDeviceConnected() || device.nDevType != 2 || roots.isEmpty())
        return QString();
    return roots.first();
}

void InstallUpdateDialog::buildInstallList()
{
    logMessage(1, "[InstallUpdateDialog][buildInstallList][Entry]");
    // The list is built again before the final install, so all rows are hidden first and only
    // those named in the work files come back.
    for (QLabel *label : {ui->label_DeviceUpdate, ui->label_RomVersion, ui->label_SoftVersion,
                          ui->label_OSMUpdateVersion, ui->label_TAUpdateVersion, ui->label_IGNUpdateVersion})
        label->hide();
    ui->label_status->setText(
        QObject::tr("This may take a few minutes. Please wait and do not disconnect your device."));
    ui->label_DeviceUpdate->setText(QObject::tr("Device update"));

    for (const QStringList &fields : readScript(WorkFiles::kUpdateScript)) {
        // Field 2 holds the version, so shorter lines, blank ones among them, are skipped before
        // it is read.
        if (fields.size() < 3)
            continue;
        if (fields.at(0) == QLatin1String("APPLICATION")) {
            ui->label_SoftVersion->setText(
                QStringLiteral("%1 (%2)").arg(QObject::tr("Software"), softwareVersion(fields.at(2))));
            ui->label_SoftVersion->show();
            ui->label_DeviceUpdate->show();
        } else if (fields.at(0) == QLatin1String("IMAGE")) {
            ui->label_RomVersion->setText(QStringLiteral("%1 (%2)").arg(
                QObject::tr("ROM"), romNumber(fields.at(2), m_pCtrlMgr->isSecondBrand())));
            ui->label_RomVersion->show();
            ui->label_DeviceUpdate->show();
        }
    }

    for (const QStringList &fields : readScript(WorkFiles::kMapScript)) {
        // The kind is read from field 4, so a map line needs at least five fields.
        if (fields.size() < 5)
            continue;
        const QString kind = fields.at(4);
        // Keeps what stands before the first space, so a time of day behind the date is not shown.
        const QString date = fields.at(3).section(QLatin1Char(' '), 0, 0);
        // NQ and TA share one label and one stored text. If the script holds both, the later line
        // replaces the earlier one. The stored text is needed again when the row is ticked.
        if (kind.contains(QLatin1String("NQ"))) {
            m_sTaRowText = QStringLiteral("%1 (%2)").arg(QObject::tr("HERE Map update"), date);
            ui->label_TAUpdateVersion->setText(m_sTaRowText);
            ui->label_TAUpdateVersion->show();
        } else if (kind.contains(QLatin1String("TA"))) {
            m_sTaRowText = QStringLiteral("%1 (%2)").arg(QObject::tr("TA Map update"), date);
            ui->label_TAUpdateVersion->setText(m_sTaRowText);
            ui->label_TAUpdateVersion->show();
        } else if (kind.contains(QLatin1String("OSM"))) {
            m_sOsmRowText = QStringLiteral("%1 (%2)").arg(QObject::tr("OSM Map update"), date);
            ui->label_OSMUpdateVersion->setText(m_sOsmRowText);
            ui->label_OSMUpdateVersion->show();
        } else if (kind.contains(QLatin1String("IGN"))) {
            m_sIgnRowText = QStringLiteral("%1 (%2)").arg(QObject::tr("IGN Map update"), date);
            ui->label_IGNUpdateVersion->setText(m_sIgnRowText);
            ui->label_IGNUpdateVersion->show();
        }
    }
    logMessage(1, "[InstallUpdateDialog][buildInstallList][End]");
}

// Escape ends up here, so doing nothing keeps the dialog open while the workers run. The code
// closes it with accept(), which does not pass through here.
void InstallUpdateDialog::reject()
{
    logMessage(1, "[InstallUpdateDialog][reject] refused while the chain runs");
}

void InstallUpdateDialog::closeEvent(QCloseEvent *event)
{
    // A spontaneous event comes from the window system, for example from Alt+F4, and is refused. A
    // close requested by the program goes on to the base class.
    if (event->spontaneous()) {
        logMessage(1, "[InstallUpdateDialog][closeEvent] refused while the chain runs");
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Expects the untranslated source text, which callers mark with QT_TRANSLATE_NOOP, and translates
// it here.
void InstallUpdateDialog::setStepTitle(const char *sStep)
{
    ui->label_title->setText(QStringLiteral("%1...").arg(qtr(sStep)));
}

void InstallUpdateDialog::startInstall()
{
    if (m_bInstallAll)
        doInstallUpdate();
    else
        doInstallDeviceUpdate();
}

// First step when not everything is installed at once. The drive part of the request stays empty
// when firstDriveRoot() finds no suitable device. INSTALLUPDATE_SUCCESS then leads on to
// doInstallMapUpdate.
void InstallUpdateDialog::doInstallDeviceUpdate()
{
    logMessage(1, "[InstallUpdateDialog][doInstallDeviceUpdate]");
    setStepTitle(QT_TRANSLATE_NOOP("QObject", "Downloading"));
    m_pCtrlMgr->installDeviceUpdate(QStringLiteral("drive,%1").arg(firstDriveRoot()), m_bRecover);
}

// Second step, reached from INSTALLUPDATE_SUCCESS. Unlike the device step it takes the first drive
// whatever the device type. MAP_DOWNLOADSUCCESS then leads on to doInstallUpdate.
void InstallUpdateDialog::doInstallMapUpdate()
{
    logMessage(1, "[InstallUpdateDialog][doInstallMapUpdate]");
    setStepTitle(QT_TRANSLATE_NOOP("QObject", "Downloading"));
    const Worker::DEVINFO &info = m_pCtrlMgr->currentDevInfo();
    const QStringList roots = m_pCtrlMgr->driveRoots();
    const QString request =
        QStringLiteral("drive:%1,model:%2,sku:%3,uuid:%4")
            .arg(roots.isEmpty() ? QString() : roots.first(), info.sHwName, info.sSkuId, info.sUUID);
    m_pCtrlMgr->installMapUpdate(request, m_bMapPage);
}

void InstallUpdateDialog::doInstallUpdate()
{
    logMessage(1, "[InstallUpdateDialog][doInstallUpdate][Entry]");
    // Must come before buildInstallList, which reads the work files again, so that the rows show
    // what is about to be installed.
    if (m_pCtrlMgr->mapManagementWidgetEnabled())
        m_pCtrlMgr->reGeneralInstallScript();
    buildInstallList();
    setStepTitle(QT_TRANSLATE_NOOP("QObject", "Installing"));
    const QStringList roots = m_pCtrlMgr->driveRoots();
    m_pCtrlMgr->installUpdate(roots.isEmpty() ? QString() : roots.first(), m_bRecover, m_bMapPage);
    logMessage(1, "[InstallUpdateDialog][doInstallUpdate][End]");
}

void InstallUpdateDialog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    logMessage(1, "[InstallUpdateDialog][slotWorkFinish][Entry]");
    // Stored before the dispatch because updateInstallUI reads it to decide whether to go on
    // measuring. A status raised by a handler below replaces it in the same way.
    m_nLastStatus = status;
    switch (status) {
    case INSTALLUPDATE_SUCCESS:
        doInstallMapUpdate();
        break;
    case DEVICE_INTERNETERROR:
    case MAP_INTERNETERROR:
        m_pCtrlMgr->showMessage(8, QString(), this);
        break;
    case DEVICE_NOTHINGTOINSTALL:
        ui->label_DeviceUpdate->setText(tickText(QObject::tr("Device update")));
        break;
    case DEVICE_UNZIPERROR:
    case MAP_UNZIPERROR:
        m_pCtrlMgr->showMessage(11, QString(), this);
        break;
    case DEVICE_DOWNLOADPROCESS:
    case MAP_DOWNLOADPROCESS:
        onDownloadProcess(status, sResult);
        break;
    case DEVICE_INSTALLPROCESS:
        onDeviceInstallProcess(sResult);
        break;
    case MAP_INSTALLPROCESS:
        onMapInstallProcess(sResult);
        break;
    case MAP_INSTALLSUCCESS:
        // The success message comes up over the dialog, which closes only afterwards.
        m_pCtrlMgr->showMessage(14, m_bRecover ? QStringLiteral("SmartRecover") : QString(), this);
        accept();
        break;
    case AGENT_INSTALLERSTARTED:
        // The agent's installer runs on its own; the chain has nothing left.
        accept();
        break;
    case MAP_SIZENOTENOUGH:
        onDeviceShortOfSpace(sResult);
        break;
    case MAP_DOWNLOADSUCCESS:
        doInstallUpdate();
        break;
    case MAP_DOWNLOADONE:
        onDownloadChecking(sResult);
        break;
    case PC_SIZENOTENOUGH:
        // The result is the size as plain decimal text; text that is not a number becomes 0.
        m_nFileTotalSizeKBytes = sResult.toULongLong();
        m_pCtrlMgr->showMessage(13, sResult, this);
        if (m_bRecover)
            m_pCtrlMgr->refreshDev();
        break;
    // Other results start nothing, but they have already changed m_nLastStatus, and that can end
    // the measuring loop.
    default:
        break;
    }
}

void InstallUpdateDialog::onDeviceShortOfSpace(const QString &sResult)
{
    // Prefers the drive that firstDriveRoot() accepts and falls back to the first drive of
    // whatever is connected. value(0) gives an empty string when there is none, where first()
    // would not be allowed.
    const QString root = firstDriveRoot().isEmpty() ? m_pCtrlMgr->driveRoots().value(0) : firstDriveRoot();
    // Only on the device's volume while it is mounted: a volume that has
    // gone is never made again where it was.
    if (Volumes::isMounted(root) && !DeviceFiles::exists(root, QStringLiteral("KELPA")))
        QDir(root).mkdir(QStringLiteral("KELPA"));
    // When the status comes from onMapInstallProcess, this is the missing amount in KB and not the
    // size of a package.
    m_nFileTotalSizeKBytes = sResult.toULongLong();
    accept();
    m_pCtrlMgr->showMessage(12, sResult, this);
    m_pCtrlMgr->showMapManagementTab();
    // Decides how the device is read again. After a ROM download of more than 1 MiB refreshDevEx
    // is used; otherwise the next update check is skipped. A recovery lets that check run. The
    // flag is set before refreshDev() so that it already holds when the refresh takes effect.
    if (!m_bRecover) {
        if (m_bRomDownload) {
            m_pCtrlMgr->refreshDevEx();
        } else {
            m_pCtrlMgr->setSkipNextUpdateCheck(true);
            m_pCtrlMgr->refreshDev();
        }
    } else {
        m_pCtrlMgr->setSkipNextUpdateCheck(false);
        m_pCtrlMgr->refreshDev();
    }
}

void InstallUpdateDialog::slotdevRefresh(bool bArrival)
{
    // An arrival does not disturb the chain; only a removal ends it.
    if (bArrival)
        return;
    logMessage(1, "[InstallUpdateDialog][slotdevRefresh] device removed");
    m_pCtrlMgr->terminateCheckUpdate();
    // Whatever either worker unpacks onto the device stops before the box.
    m_pCtrlMgr->doStopDeviceWorker();
    // The device is gone, not the connection: the message names the device.
    m_pCtrlMgr->showMessage(11, QString(), this);
    accept();
}

// Callers pass the stored row text and not the label's current text, so a repeated tick does not
// add a second image. A hidden label stays hidden.
void InstallUpdateDialog::tick(QLabel *label, const QString &sText)
{
    label->setText(tickText(sText));
}

void InstallUpdateDialog::onDownloadProcess(ACTION_STATUS status, const QString &sResult)
{
    // The figures arrive as JSON and are read through strings. A missing or unreadable number
    // becomes 0, which the code below treats as a size not yet known.
    const QVariantMap progress = parseJson(sResult);
    const QString file = progress.value(QStringLiteral("file")).toString();
    const QString read = progress.value(QStringLiteral("read")).toString();
    const quint64 readBytes = read.toULongLong();
    const quint64 totalBytes = progress.value(QStringLiteral("total")).toString().toULongLong();
    logMessage(1, "[InstallUpdateDialog][download] read %llu", static_cast<unsigned long long>(readBytes));

    QString display;
    if (status == MAP_DOWNLOADPROCESS) {
        display = mapDisplayName(file, false, &m_sPackageKind);
        tick(ui->label_DeviceUpdate, QObject::tr("Device update"));
        // A package's start marks the row before it as finished: TeleAtlas or NQ ticks the OSM
        // row, and IGN ticks the row shared by TA and HERE.
        if (file.contains(QLatin1String("TeleAtlas")) || file.contains(QLatin1String("NQ")))
            tick(ui->label_OSMUpdateVersion, m_sOsmRowText);
        else if (file.contains(QLatin1String("IGN")))
            tick(ui->label_TAUpdateVersion, m_sTaRowText);
    }
    if (status == DEVICE_DOWNLOADPROCESS) {
        if (file.contains(QLatin1String("setup"))) {
            display = QStringLiteral("ZartoAgent");
        } else if (file.contains(QLatin1String("Rom")) || file.contains(QLatin1String("Zarto"))) {
            display = QObject::tr("ROM");
            // Once set, the flag stays for the life of the dialog; onDeviceShortOfSpace reads it
            // to choose the kind of refresh.
            if (totalBytes > kOneMiB)
                m_bRomDownload = true;
        } else {
            display = QObject::tr("Device update");
        }
    }
    // A small package shows its figures too: a download that stalls at its
    // start still says what it fetches and how much of it.
    ui->label_title->setText(QObject::tr("Downloading (%1)...").arg(display));
    // The total is rounded up so that a tiny package does not show as 0 KB, which sizeLine takes
    // as unknown. When everything is read, the done figure is set to the total: 1500 bytes show as
    // 2KB of 2KB, where plain division would leave 1KB of 2KB.
    const quint64 totalKB = (totalBytes + 1023) / 1024;
    const quint64 readKB = readBytes >= totalBytes ? totalKB : readBytes / 1024;
    QString size = sizeLine(readKB, totalKB);
    // No remaining time is added while the total is unknown or when the reported count is exactly
    // "1".
    if (!size.isEmpty() && read != QLatin1String("1")) {
        size = QStringLiteral("%1 (%2)").arg(
            size, VurAgentCtrlMgr::formatRemainingTime(quint64(m_nLastDownloadBytes), readBytes, totalBytes));
    }
    ui->label_status_2->setText(size);
    ui->label_status_2->setVisible(!size.isEmpty());
    // Updated only after the remaining time has been worked out, which needs both the previous and
    // the present count.
    m_nLastDownloadBytes = qint64(readBytes);
    ui->progressBar->setRange(0, 100);
    // Guards against a total of 0 and against more bytes than announced. 512 KiB of 2 MiB gives
    // 25.
    ui->progressBar->setValue(totalBytes == 0 ? 0 : int(qMin(readBytes, totalBytes) * 100 / totalBytes));
    ui->progressBar->show();
}

// Bar and figures make no sense while a file is checked; the next download report shows them
// again.
void InstallUpdateDialog::onDownloadChecking(const QString &sResult)
{
    ui->label_title->setText(QObject::tr("Checking file (%1)").arg(sResult));
    ui->progressBar->hide();
    ui->label_status_2->hide();
}

// Handles both ends of unpacking a device package: unzip "0" means it starts, another value that
// it is done. At the start the unpacked size and the free space are noted for updateInstallUI; at
// the end older archives of the same kind are removed.
void InstallUpdateDialog::onDeviceInstallProcess(const QString &sResult)
{
    const QVariantMap progress = parseJson(sResult);
    const QString file = progress.value(QStringLiteral("file")).toString();
    const QString unzip = progress.value(QStringLiteral("unzip")).toString();
    const QString item = progress.value(QStringLiteral("item")).toString();
    // The tests are case-sensitive, so "zartoAgent" with a small z does not match "Zarto" and gets
    // its own kind further down. A name that matches nothing keeps the kind of the package before.
    if (file.contains(QLatin1String("Rom")) || file.contains(QLatin1String("Zarto")))
        m_sPackageKind = QStringLiteral("Rom");
    else if (file.contains(QLatin1String("App")))
        m_sPackageKind = QStringLiteral("App");
    else if (file.contains(QLatin1String("setup")))
        m_sPackageKind = QStringLiteral("setup");
    else if (file.contains(QLatin1String("zartoAgent")))
        m_sPackageKind = QStringLiteral("zartoAgent");

    if (unzip == QLatin1String("0")) {
        if (item == QLatin1String("AGENT")) {
            // The agent's own package is not measured, so the bar only shows that work is going
            // on.
            ui->progressBar->setRange(0, 0);
        } else {
            // The package and its listing lie in the work folder.
            m_nFileTotalSizeKBytes = m_pCtrlMgr->getUnzipTotalSizeKBytesByName(WorkFiles::tempFile(file));
            // The starting point for the measurement: what has been unpacked is taken as the drop
            // in free space since this moment.
            m_nStartFreeKBytes = m_pCtrlMgr->GetDeviceFreeSpace();
            logMessage(1, "[InstallUpdateDialog][install] total %llu KB",
                       static_cast<unsigned long long>(m_nFileTotalSizeKBytes));
            m_bMeasuring = true;
            startRefresh();
        }
    } else {
        ui->progressBar->setValue(100);
        // An empty kind is contained in every file name, so without this test delRedundantFile
        // would remove every other zip in the folder.
        if (!m_sPackageKind.isEmpty())
            delRedundantFile(file);
    }
    // Worked out here but acted on last, because the figures line is cleared in between and would
    // wipe what showUnpackDone writes.
    const bool ended = unzip != QLatin1String("0") && m_bMeasuring;
    logMessage(1, "[InstallUpdateDialog][install] unzip %s", qPrintable(unzip));
    const QString display =
        file.contains(QLatin1String("setup")) ? QStringLiteral("ZartoAgent") : QObject::tr("Device update");
    ui->label_title->setText(QObject::tr("Installing (%1)...").arg(display) + QLatin1Char(' '));
    ui->label_status_2->setText(QString());
    if (ended)
        showUnpackDone();
}

void InstallUpdateDialog::showUnpackDone()
{
    // The whole package is unpacked: the figures say so beside the full bar,
    // and no later measure of the free space says otherwise.
    m_bMeasuring = false;
    ui->label_status_2->setText(sizeLine(m_nFileTotalSizeKBytes, m_nFileTotalSizeKBytes));
    ui->label_status_2->show();
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(100);
}

// The map counterpart of onDeviceInstallProcess, with two more cases at the start of a package:
// too little space on the device, and a package too small to be worth measuring.
void InstallUpdateDialog::onMapInstallProcess(const QString &sResult)
{
    const QVariantMap progress = parseJson(sResult);
    const QString file = progress.value(QStringLiteral("file")).toString();
    const QString unzip = progress.value(QStringLiteral("unzip")).toString();
    logMessage(1, "[InstallUpdateDialog][mapinstall] unzip %s", qPrintable(unzip));
    const QString display = mapDisplayName(file, true, &m_sPackageKind);
    bool keepSizeLine = false;
    if (unzip == QLatin1String("0")) {
        if (file.contains(QLatin1String("TeleAtlas")) || file.contains(QLatin1String("NQ")))
            tick(ui->label_OSMUpdateVersion, m_sOsmRowText);
        else if (file.contains(QLatin1String("IGN")))
            tick(ui->label_TAUpdateVersion, m_sTaRowText);
        logMessage(1, "[InstallUpdateDialog][mapinstall] %s", qPrintable(file));
        m_nFileTotalSizeKBytes = m_pCtrlMgr->getUnzipTotalSizeKBytesByName(file);
        m_nStartFreeKBytes = m_pCtrlMgr->GetDeviceFreeSpace();
        logMessage(1, "[InstallUpdateDialog][mapinstall] total %llu KB",
                   static_cast<unsigned long long>(m_nFileTotalSizeKBytes));
        // Only the shortfall is reported: 5000 KB needed with 3000 KB free sends "2000". The
        // signal is handled directly, so onDeviceShortOfSpace has already accepted the dialog when
        // emit returns, and the rest of this method still runs.
        if (m_nStartFreeKBytes < m_nFileTotalSizeKBytes) {
            emit emitStatus(MAP_SIZENOTENOUGH, QString::number(m_nFileTotalSizeKBytes - m_nStartFreeKBytes));
        } else if (m_nFileTotalSizeKBytes < kSmallMapKBytes) {
            // Below 3072 KB the figures show the whole size as done and the bar is full from the
            // start. keepSizeLine stops the clearing further down from removing them.
            ui->label_status_2->setText(sizeLine(m_nFileTotalSizeKBytes, m_nFileTotalSizeKBytes));
            ui->label_status_2->show();
            ui->progressBar->setValue(100);
            ui->progressBar->show();
            keepSizeLine = true;
        } else {
            m_bMeasuring = true;
            startRefresh();
        }
    } else {
        ui->progressBar->setValue(100);
    }
    const bool ended = unzip != QLatin1String("0") && m_bMeasuring;
    ui->label_title->setText(QObject::tr("Installing (%1)...").arg(display) + QLatin1Char(' '));
    if (!keepSizeLine)
        ui->label_status_2->setText(QString());
    if (ended)
        showUnpackDone();
}

void InstallUpdateDialog::startRefresh()
{
    // Packages follow one another while the loop may still be running; the flag keeps a second
    // timer chain from starting beside the first.
    if (m_bRefreshRunning)
        return;
    m_bRefreshRunning = true;
    QTimer::singleShot(1000, this, &InstallUpdateDialog::updateInstallUI);
}

// One pass of the measuring loop, which arms its own timer again for the next second. It ends once
// the last status is no longer an install report, and clearing m_bRefreshRunning lets startRefresh
// begin a new loop later.
void InstallUpdateDialog::updateInstallUI()
{
    if (m_nLastStatus != DEVICE_INSTALLPROCESS && m_nLastStatus != MAP_INSTALLPROCESS) {
        m_bRefreshRunning = false;
        return;
    }
    // False only while a pass is under way. A nested call can leave without arming the timer,
    // because the outer pass does that at its end.
    if (!m_bTickGuard)
        return;
    if (!m_bMeasuring) {
        // Between packages: nothing is being unpacked, so nothing is measured.
        QTimer::singleShot(1000, this, &InstallUpdateDialog::updateInstallUI);
        return;
    }
    m_bTickGuard = false;
    ui->progressBar->setRange(0, 100);
    m_nCurFreeKBytes = m_pCtrlMgr->GetDeviceFreeSpace();
    const quint64 written = m_nStartFreeKBytes - m_nCurFreeKBytes;
    // Capped at the package size so the bar can't pass 100: with 10000 KB free at the start, 4000
    // KB now and a package of 5000 KB, the difference of 6000 counts as 5000.
    m_nUnzipWrittenKBytes = written > m_nFileTotalSizeKBytes ? m_nFileTotalSizeKBytes : written;
    // Avoids a division by zero when the size is not known; the percentage is then 0.
    const quint64 total = m_nFileTotalSizeKBytes == 0 ? 1 : m_nFileTotalSizeKBytes;
    const int percent = int(m_nUnzipWrittenKBytes * 100 / total);
    QString size = sizeLine(m_nUnzipWrittenKBytes, m_nFileTotalSizeKBytes);
    // A remaining time is added only while something is left to unpack.
    if (m_nUnzipWrittenKBytes < m_nFileTotalSizeKBytes) {
        size = QStringLiteral("%1 (%2)").arg(
            size, VurAgentCtrlMgr::formatRemainingTime(m_nLastUnzipKBytes, m_nUnzipWrittenKBytes,
                                                       m_nFileTotalSizeKBytes));
    }
    ui->label_status_2->setText(size);
    ui->label_status_2->show();
    ui->progressBar->setValue(percent);
    ui->progressBar->show();
    m_nLastUnzipKBytes = written;
    m_bTickGuard = true;
    QTimer::singleShot(1000, this, &InstallUpdateDialog::updateInstallUI);
}

// Clears the temp folder of older archives of the package kind just installed. sName must be a
// bare file name, as it is compared with directory entries; with a path in front, the current
// archive would be removed as well.
void InstallUpdateDialog::delRedundantFile(const QString &sName)
{
    logMessage(1, "[InstallUpdateDialog][delRedundantFile] %s", qPrintable(sName));
    const QString temp = Folders::tempFolder();
    const QStringList entries =
        QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // With kind "Rom" and sName "Rom_2.zip", "Rom_1.zip" is deleted, while "App_1.zip" and
        // "Rom_2.zip" stay. The list was read before the loop, so deleting files does not disturb
        // it.
        if (entry.contains(QLatin1String("zip")) && entry.contains(m_sPackageKind) && entry != sName)
            QFile::remove(QDir::toNativeSeparators(temp + QLatin1Char('/') + entry));
    }
}
