/*
 * Turns the lines of the update script and the map script into rows of a modal offer, and on
 * Install hands over to the backup dialog or to the installer. The constructor hides the rows,
 * then doGetUpdateInfo shows those that the script lines and the current device's versions call
 * for. The backup box decides which way slotInstallUpdate goes, after the update script has been
 * pruned. Install, Cancel and a device refresh all end in accept(), so the result of exec() does
 * not tell them apart.
 */
#include "dialogs/newupdateavailabledialog.h"

#include "core/dialogparent.h"
#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "dialogs/backuprestoredailog.h"
#include "dialogs/installupdatedialog.h"
#include "dialogs/updatespace.h"
#include "maps/updateoffer.h"
#include "maps/workscript.h"
#include "pages/mydevversionwidget.h"
#include "platform/devicefiles.h"
#include "platform/shell.h"
#include "platform/windowmenu.h"
#include "ui_newupdateavailabledialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using UpdateOffer::versionNumber;

namespace {

// A fullwidth full stop, set before the device heading and the map rows. The software and ROM rows
// are indented with spaces instead, as they belong under the device heading.
const QString kBullet = QString(QChar(0xFF0E));

// Translates in the QObject context, the one QT_TRANSLATE_NOOP marks the map row texts with.
// Another context would find no translation and show the source text.
QString qtr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

NewUpdateAvailableDialog::NewUpdateAvailableDialog(bool bRecover, bool bOfferBackup, QWidget *parent)
    : QDialog(parent), ui(new Ui::NewUpdateAvailableDialog), m_bRecover(bRecover),
      m_bOfferBackup(bOfferBackup)
{
    logMessage(1, "[NewUpdateAvailableDialog][NewUpdateAvailableDialog][Entry]");
    ui->setupUi(this);
    setAccessibleName(QStringLiteral("NewUpdateAvailableDialog"));
    WindowMenu::setDialogDefaults(this);
    setWindowTitle(QObject::tr("Updates"));
    // Must be set before changeFontSize, hasBackupSource and doGetUpdateInfo run, as all three
    // read through it.
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    changeFontSize();
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::devRefresh, this, &NewUpdateAvailableDialog::slotdevRefresh);
    connect(ui->btn_install, &QPushButton::clicked, this, &NewUpdateAvailableDialog::slotInstallUpdate);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->checkbox_backup, &QCheckBox::clicked, this, &NewUpdateAvailableDialog::slotBackup);
    connect(ui->label_releasenote, &QLabel::linkActivated, this, &NewUpdateAvailableDialog::slotLink);
    ui->verticalLayout_3->setAlignment(Qt::AlignTop);
    ui->label_DeviceUpdate->setText(QStringLiteral("%1%2").arg(kBullet, QObject::tr("Device update")));
    ui->label_DeviceUpdate->hide();
    for (QLabel *label : {ui->label_RomVersion, ui->label_SoftwareVersion, ui->label_OsmMapVersion,
                          ui->label_TaMapVersion, ui->label_IgnMapVersion})
        label->hide();
    // One value sets both visibility and check mark, so a hidden box is also unchecked and
    // slotInstallUpdate can rely on isChecked() alone.
    const bool offer = m_bOfferBackup && hasBackupSource();
    ui->checkbox_backup->setVisible(offer);
    ui->checkbox_backup->setChecked(offer);
    doGetUpdateInfo();
}

NewUpdateAvailableDialog::~NewUpdateAvailableDialog()
{
    logMessage(1, "[NewUpdateAvailableDialog][~NewUpdateAvailableDialog]");
    delete ui;
}

void NewUpdateAvailableDialog::changeFontSize()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(MyDevVersionWidget::buttonPointSize(m_pCtrlMgr->langCode()));
    ui->btn_cancel->setFont(font);
    ui->btn_install->setFont(font);
}

// Checks that both folders of a backup exist, in one of two layouts chosen by the keep file on the
// first drive root. With fewer than two roots there is nothing to offer.
bool NewUpdateAvailableDialog::hasBackupSource()
{
    const QStringList roots = m_pCtrlMgr->driveRoots();
    if (roots.size() < 2)
        return false;
    QString first;
    QString second;
    if (DeviceFiles::exists(roots.at(0), WorkFiles::kKeepFile)) {
        // The kept files are staged from the system volume when the backup
        // starts (the staging folder is gone between backups).
        first = roots.at(0);
        // In this layout the first folder is the drive root itself, so the test below turns mainly
        // on the device folder of the second root.
        second = DeviceFiles::resolve(roots.at(1), WorkFiles::kDeviceFolder);
    } else {
        first = DeviceFiles::resolve(roots.at(0), QStringLiteral("Kelpa/Settings"));
        second = DeviceFiles::resolve(roots.at(1), QStringLiteral("Kelpa/Tracks"));
    }
    return QFileInfo(first).isDir() && QFileInfo(second).isDir();
}

// Only ever shows rows and never hides one, so it depends on the constructor having hidden them.
// When two lines match the same row, the later one replaces the text.
void NewUpdateAvailableDialog::doGetUpdateInfo()
{
    logMessage(1, "[NewUpdateAvailableDialog][doGetUpdateInfo][Entry]");
    const Worker::DEVINFO &info = m_pCtrlMgr->currentDevInfo();
    const bool zartoMkA = m_pCtrlMgr->currentDevice().nDevType == 1;
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kUpdateScript))) {
        // Field 0 is the kind and field 2 the version. value() gives an empty string for a field
        // that is absent, so a short line matches no kind instead of reading out of range.
        const QStringList fields = WorkScript::fields(line);
        const QString kind = fields.value(0);
        const QString version = fields.value(2);
        // A ZartoMkA has no application: such a line is nothing to offer.
        if (kind == QLatin1String("APPLICATION") && !zartoMkA &&
            versionNumber(version) > versionNumber(info.sSwVer)) {
            ui->label_SoftwareVersion->setText(
                QStringLiteral("     %1(%2)")
                    .arg(QObject::tr("Software"), InstallUpdateDialog::softwareVersion(version)));
            ui->label_SoftwareVersion->show();
            ui->label_DeviceUpdate->show();
        } else if (kind == QLatin1String("IMAGE")) {
            // An IMAGE line gets its row without a version comparison, unlike an APPLICATION line:
            // being in the script is enough.
            ui->label_RomVersion->setText(
                QStringLiteral("     %1 (%2)")
                    .arg(QObject::tr("ROM"),
                         InstallUpdateDialog::romNumber(version, m_pCtrlMgr->isSecondBrand())));
            ui->label_RomVersion->show();
            ui->label_DeviceUpdate->show();
        }
    }

    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapScript))) {
        const QStringList fields = WorkScript::fields(line);
        // Map lines are laid out differently from package lines: version in field 1, date in field
        // 3, notes in field 4.
        const double version = versionNumber(fields.value(1));
        const QString notes = fields.value(4);
        // Keeps only the text before the first space, which drops a time of day that follows the
        // date.
        const QString date = fields.value(3).section(QLatin1Char(' '), 0, 0);
        QLabel *row = nullptr;
        const char *word = nullptr;
        // NQ and TA maps share one row and one device version, sTaVer. NQ is tested first, so
        // notes holding both marks are titled as a HERE map. A map that is not newer leaves row
        // null and shows nothing.
        if (notes.contains(QLatin1String("NQ")) && version > versionNumber(info.sTaVer)) {
            row = ui->label_TaMapVersion;
            word = QT_TRANSLATE_NOOP("QObject", "HERE Map update");
        } else if (notes.contains(QLatin1String("TA")) && version > versionNumber(info.sTaVer)) {
            row = ui->label_TaMapVersion;
            word = QT_TRANSLATE_NOOP("QObject", "TA Map update");
        } else if (notes.contains(QLatin1String("OSM")) && version > versionNumber(info.sOsmVer)) {
            row = ui->label_OsmMapVersion;
            word = QT_TRANSLATE_NOOP("QObject", "OSM Map update");
        } else if (notes.contains(QLatin1String("IGN")) && version > versionNumber(info.sIgnVer)) {
            row = ui->label_IgnMapVersion;
            word = QT_TRANSLATE_NOOP("QObject", "IGN Map update");
        }
        if (row) {
            row->setText(QStringLiteral("%1%2 (%3)").arg(kBullet, qtr(word), date));
            row->show();
        }
    }

    IniSettings settings;
    const QString link = MyDevVersionWidget::releaseNoteLink(
        settings.getString(info.sUUID, QStringLiteral("releaseurl")), QObject::tr("Release notes"));
    // The link needs both the update flag in the device's group and a link that is not empty;
    // otherwise the label stays out of sight.
    if (settings.getBool(info.sUUID, QStringLiteral("update")) && !link.isEmpty()) {
        ui->label_releasenote->setText(link);
        ui->label_releasenote->show();
    } else {
        ui->label_releasenote->hide();
    }
}

// Static, so a caller can ask before making the dialog; it therefore fetches the manager itself.
// The flag is false for device type 1, the same test that keeps software rows from a ZartoMkA.
bool NewUpdateAvailableDialog::hasOffer(const Worker::DEVINFO &info)
{
    return UpdateOffer::devicePackagesOffered(info,
                                              VurAgentCtrlMgr::getInstance()->currentDevice().nDevType != 1);
}

// Rewrites the update script in place, before either the backup or the installer starts. From
// lines of kind AGENT, APPLICATION and IMAGE, a ZartoMkA keeps only IMAGE, other devices the last
// two. The map script is not touched.
void NewUpdateAvailableDialog::pruneInstallScripts()
{
    logMessage(1, "[NewUpdateAvailableDialog][pruneInstallScripts][Entry]");
    QString kept;
    const bool zartoMkA = VurAgentCtrlMgr::getInstance()->currentDevice().nDevType == 1;
    {
        // A script not read whole is left as it is, never written back short.
        QStringList lines;
        if (!FileRead::readLines(WorkFiles::tempFile(WorkFiles::kUpdateScript), &lines))
            return;
        for (const QString &line : std::as_const(lines)) {
            const QString kind = line.section(QLatin1Char(';'), 0, 0);
            // A ZartoMkA takes no application package.
            if ((kind == QLatin1String("APPLICATION") && !zartoMkA) || kind == QLatin1String("IMAGE"))
                kept += line + QLatin1Char('\n');
        }
    }
    QString error;
    // A failed write is only logged; the caller gets no result and goes on.
    if (!FileWrite::writeWhole(WorkFiles::tempFile(WorkFiles::kUpdateScript), kept.toUtf8(), &error))
        logMessage(1, "[NewUpdateAvailableDialog][pruneInstallScripts] cannot write the update script: %s",
                   qPrintable(error));
}

// Hides this dialog before the next modal one opens. That one gets DialogParent::current() as its
// parent, since this dialog is no longer on screen.
void NewUpdateAvailableDialog::slotInstallUpdate()
{
    logMessage(1, "[NewUpdateAvailableDialog][slotInstallUpdate][Entry]");
    hide();
    pruneInstallScripts();
    if (ui->checkbox_backup->isChecked()) {
        // The backup way closes the offer first and returns early, so the space test below belongs
        // to the direct install alone.
        accept();
        auto *dialog = new BackupRestoreDailog(0, true, m_bRecover, DialogParent::current());
        dialog->exec();
        delete dialog;
        return;
    }
    // Filled by downloadFits whether or not the download fits, so the message can name the KB
    // needed: with 500 needed and 400 free, it is given "500".
    quint64 nNeeded = 0;
    if (UpdateSpace::downloadFits(&nNeeded)) {
        auto *dialog = new InstallUpdateDialog(m_bRecover, false, DialogParent::current(), false);
        dialog->exec();
        delete dialog;
    } else {
        m_pCtrlMgr->showMessage(13, QString::number(nNeeded), nullptr);
    }
    accept();
}

// Keeps the box to two states on every click, so that it is plainly on or off when Install reads
// it.
void NewUpdateAvailableDialog::slotBackup()
{
    ui->checkbox_backup->setTristate(false);
}

void NewUpdateAvailableDialog::slotLink(QString sUrl)
{
    logMessage(1, "[NewUpdateAvailableDialog][slotLink]Url:%s", qPrintable(sUrl));
    // fromUserInput completes loose text, for example a bare host name gets the http scheme. A
    // local path becomes a file URL, which the scheme test below then ignores.
    const QUrl url = QUrl::fromUserInput(sUrl);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        Shell::openUrl(url);
}

// Closes on arrival and removal alike, because the rows were worked out against the device that
// was current when the dialog opened.
void NewUpdateAvailableDialog::slotdevRefresh(bool)
{
    accept();
}
