/*
 * Shows the date codes of the installed maps and whether an update is available, and keeps the
 * Update button in step with the running work. Device data gives the vendor lines, and a stored
 * flag gives the first update state. A finished check replaces that state with what the map script
 * on disk says. Each actionFinish signal passes through two slots: the first sets the allowed and
 * busy flags, the second applies the allowed flag to the button. A language change rebuilds the
 * texts from the remembered state without checking again.
 */
#include "mappages/mapinfoversionwidget.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "dialogs/dialoglauncher.h"
#include "maps/workscript.h"
#include "platform/devicefiles.h"
#include "ui_mapinfoversionwidget.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

namespace {

// A map vendor and its date code; the language sets the mark between them.
QString dateLine(const QString &name, const QString &date)
{
    // The two-argument arg() fills both places in one pass, so a percent mark inside the name is
    // not taken for a place. A translation may also reorder them.
    return QObject::tr("<b>%1</b>:%2", "a map vendor and its date code").arg(name, date);
}

QString vendorLine(const QString &name, const QString &date)
{
    return dateLine(name, date) + QStringLiteral("        <img src=\":/res/graybg_info_mark.png\">");
}

QString toolTipFrame(const QString &text)
{
    return QStringLiteral("    <html>\n    <font size='+2'>%1</font>    </html>").arg(text);
}

// One line on the button: a language may use a shorter form of the tray's text.
QString checkButtonText()
{
    return QObject::tr("Check for Updates", "map page button, one line of 150 pixels");
}

} // namespace

MapInfoVersionWidget::MapInfoVersionWidget(bool bUpdateAllowed, QWidget *parent)
    : QWidget(parent), ui(new Ui::MapInfoVersionWidget), m_bUpdateAllowed(bUpdateAllowed)
{
    // SetStyle puts this text on the button, so it has to be filled before the call below.
    m_sUpdateButtonText = checkButtonText();
    logMessage(1, "[MapInfoVersionWidget][MapInfoVersionWidget][Entry]");
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    m_device = m_ctrl->currentDevice();
    setButtonFont();
    // Qt calls slots in the order they were connected. slotMapStatus must therefore be connected
    // before slotActionFinish, or the button would be enabled from the flag of the previous
    // status.
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &MapInfoVersionWidget::slotMapStatus);
    connect(ui->btn_Update, &QPushButton::clicked, this, &MapInfoVersionWidget::slotCheck);
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &MapInfoVersionWidget::slotActionFinish);
    SetStyle();
    m_ctrl->saveCurrentDeviceVersionInfo();
    // The button stays off until the first actionFinish arrives, even if bUpdateAllowed was passed
    // as true.
    ui->btn_Update->setEnabled(false);
    logMessage(1, "[MapInfoVersionWidget][MapInfoVersionWidget][End]");
}

MapInfoVersionWidget::~MapInfoVersionWidget()
{
    logMessage(1, "[MapInfoVersionWidget][~MapInfoVersionWidget]");
    delete ui;
}

// Follows the double pointer anew on each call, so a changed inner pointer is seen at once. The
// result is null if either level is null, and callers have to check it.
Worker::DEVINFO *MapInfoVersionWidget::deviceInfo() const
{
    return m_device.ppDevInfo ? *m_device.ppDevInfo : nullptr;
}

QString MapInfoVersionWidget::dateCode(const QString &date)
{
    // A date such as "2013.06 rev2" gives "2013.06". A text without a blank is returned whole, and
    // an empty one stays empty.
    return date.section(QLatin1Char(' '), 0, 0);
}

// Steps the size down for the listed languages, from 12 to 10, 9 or 8 points. The code is compared
// exactly, so "de" gives 8, while a longer form such as "de_AT" falls through to 12.
int MapInfoVersionWidget::buttonPointSize(const QString &langCode)
{
    static const QStringList eight = {QStringLiteral("de"), QStringLiteral("pt")};
    static const QStringList nine = {QStringLiteral("nl"), QStringLiteral("ro"), QStringLiteral("hu")};
    static const QStringList ten = {QStringLiteral("da"), QStringLiteral("fr"), QStringLiteral("pl"),
                                    QStringLiteral("es"), QStringLiteral("sl"), QStringLiteral("sk")};
    if (eight.contains(langCode))
        return 8;
    if (nine.contains(langCode))
        return 9;
    if (ten.contains(langCode))
        return 10;
    return 12;
}

void MapInfoVersionWidget::setButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(buttonPointSize(m_ctrl->m_sLangCode));
    ui->btn_Update->setFont(font);
}

// Sets the section back to its state before a check. The constructor runs it, and so does status
// 144 once m_device has been fetched again.
void MapInfoVersionWidget::SetStyle()
{
    logMessage(1, "[MapInfoVersionWidget][SetStyle][Entry]");
    // applyDeviceLines only ever shows this label, so it is hidden here first; a device without an
    // IGN version would otherwise keep the line of the one before.
    ui->Label_DateCode_IGN->hide();
    ui->btn_Update->setText(m_sUpdateButtonText);
    ui->groupBox_Update->setTitle(QObject::tr("Map update"));
    // For type 1, or without device data, the button keeps the text set above and no vendor line
    // is written.
    if (m_device.nDevType != 1 && deviceInfo()) {
        applyDeviceLines();
        // The stored result of the last check sets status and button alike.
        showUpdateState(IniSettings().getBool(deviceInfo()->sUUID, QStringLiteral("update")));
    }
    // The status text is prepared but stays hidden until doProcUpdateCheck shows it.
    ui->Label_UpdateStatus->hide();
    logMessage(1, "[MapInfoVersionWidget][SetStyle][End]");
}

// Fills the vendor labels from the device data and two marker files on the device. It runs again
// after a language change, since the labels contain translated words.
void MapInfoVersionWidget::applyDeviceLines()
{
    const Worker::DEVINFO *info = deviceInfo();
    if (!info)
        return;
    // value(0) gives an empty string when there are no drive roots; both marker checks then count
    // as not found.
    const QString root = m_ctrl->driveRoots().value(0);
    // Without a system volume root no file of the device can be meant.
    const bool keepFile =
        !root.isEmpty() &&
        QFileInfo::exists(DeviceFiles::resolve(root, QStringLiteral("HDD/APP/keepfile.xml")));
    const bool versionMap =
        !root.isEmpty() && QFileInfo::exists(DeviceFiles::resolve(root, QStringLiteral("Kelpa/version.map")));
    if (keepFile)
        ui->Label_Datecode_OSM->hide();

    ui->Label_Datecode_OSM->setText(vendorLine(QObject::tr("OSM"), dateCode(info->sOsmDate)));
    ui->Label_Datecode_OSM->setToolTip(
        toolTipFrame(QObject::tr("OSM map provides paved or unpaved road data.")));

    // HERE is named only if the second-brand flag is set and the device data does not say Tele
    // Atlas. All other combinations take the Tele Atlas branch.
    if (m_ctrl->m_bSecondBrand && !info->bTeleAtlas) {
        ui->Label_DateCode_TA->setText(vendorLine(QObject::tr("HERE"), dateCode(info->sTaDate)));
        ui->Label_DateCode_TA->setToolTip(
            toolTipFrame(QObject::tr("HERE map provides map data with addresses.")));
    } else {
        // The fixed date stands in only when keepfile.xml exists and version.map does not. With
        // both files, or with neither, the device's own date is shown.
        const QString date = keepFile && !versionMap ? QStringLiteral("2014-08-07") : dateCode(info->sTaDate);
        ui->Label_DateCode_TA->setText(vendorLine(QObject::tr("Tele Atlas"), date));
        ui->Label_DateCode_TA->setToolTip(
            toolTipFrame(QObject::tr("TA map provides map data with addresses.")));
    }

    // A version of "0" leaves the label as SetStyle left it, which is hidden.
    if (info->sIgnVer != QStringLiteral("0")) {
        ui->Label_DateCode_IGN->setText(
            dateLine(QObject::tr("IGN"), info->sIgnVer.section(QLatin1Char(' '), 0, 0)));
        ui->Label_DateCode_IGN->show();
    }
}

// Remembers the state besides showing it, so that changeEvent can write the same state in the new
// language. It leaves the visibility of the status label alone.
void MapInfoVersionWidget::showUpdateState(bool available)
{
    m_bUpdateAvailable = available;
    ui->Label_UpdateStatus->setText(available ? QObject::tr("[Update available]")
                                              : QObject::tr("[The device software is up-to-date.]"));
    ui->btn_Update->setText(available ? QObject::tr("Updates") : checkButtonText());
}

// Accepts two kinds of line. The first field "BugFixMapUpdate" is enough by itself; a first field
// containing "SellMapCredits" also needs a seventh field other than "0". So
// "SellMapCredits;a;b;c;d;e;3" offers an update, and the same line ending in 0 does not.
bool MapInfoVersionWidget::lineOffersUpdate(const QString &line)
{
    // Empty parts are kept so that the field numbers do not shift; this also means that field 0
    // exists even for an empty line.
    const QStringList fields = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (fields.at(0) == QStringLiteral("BugFixMapUpdate"))
        return true;
    // A shop line too short to hold a credit offers nothing.
    return fields.at(0).contains(QStringLiteral("SellMapCredits")) && fields.size() >= 7 &&
           fields.at(6) != QStringLiteral("0");
}

// One offering line anywhere in the script is enough. A script that yields no lines counts as up
// to date.
void MapInfoVersionWidget::doProcUpdateCheck()
{
    logMessage(1, "[MapInfoVersionWidget][doProcUpdateCheck]");
    bool update = false;
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapScript))) {
        if (lineOffersUpdate(line))
            update = true;
    }
    showUpdateState(update);
    // Keeps the text just shown, because SetStyle writes m_sUpdateButtonText back to the button.
    m_sUpdateButtonText = ui->btn_Update->text();
    ui->Label_UpdateStatus->show();
}

// Keeps two flags: m_bUpdateAllowed drives the button, and m_bBusy remembers that work begun with
// status 60 or 201 is still running. Only the statuses that clear m_bBusy end that work; 70, 100
// and 72 to 77 change the permission alone.
void MapInfoVersionWidget::slotMapStatus(ACTION_STATUS status, QString result)
{
    Q_UNUSED(result);
    switch (int(status)) {
    case 59:
        m_bUpdateAllowed = true;
        m_bBusy = false;
        break;
    case 60:
        m_bUpdateAllowed = false;
        m_bBusy = true;
        break;
    case 70:
    case 100:
        m_bUpdateAllowed = false;
        break;
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
        m_bUpdateAllowed = true;
        break;
    case 124:
    case 143:
    case 160:
    case 200:
        m_bUpdateAllowed = true;
        m_bBusy = false;
        break;
    case 141:
        doProcUpdateCheck();
        // A check that ends during other work must not release the button. After 60 and then 141
        // it stays off until a status such as 59 clears the busy flag.
        if (!m_bBusy)
            m_bUpdateAllowed = true;
        break;
    case 144:
        // The device data is fetched again before SetStyle, which reads the lines and the stored
        // flag from m_device.
        m_device = m_ctrl->currentDevice();
        SetStyle();
        m_bUpdateAllowed = true;
        m_bBusy = false;
        break;
    case 201:
        m_bUpdateAllowed = false;
        m_bBusy = true;
        break;
    default:
        break;
    }
}

// Runs after slotMapStatus for the same signal and so sees the flag already updated. Statuses
// unknown to that slot just apply the old value again.
void MapInfoVersionWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    Q_UNUSED(sResult);
    logMessage(1, "[MapInfoVersionWidget][slotActionFinish] status %d result", int(status));
    ui->btn_Update->setEnabled(m_bUpdateAllowed);
}

void MapInfoVersionWidget::slotCheck()
{
    logMessage(1, "[MapInfoVersionWidget][slotCheck][Entry]");
    // If the controller returns true, the click ends here and the version check is not opened.
    if (m_ctrl->checkUpdateDialog())
        return;
    // The section may be deleted while the dialog runs; nothing of it is
    // touched afterwards.
    DialogLauncher::open(DialogLauncher::VersionCheck);
    logMessage(1, "[MapInfoVersionWidget][slotCheck][End]");
}

void MapInfoVersionWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This puts the form's own texts back, so everything set at run time has to be written again
    // below.
    ui->retranslateUi(this);
    // The new language's words need its button size.
    setButtonFont();
    ui->label->setPixmap(QPixmap(QStringLiteral(":/background.png")));
    if (m_device.nDevType != 1)
        applyDeviceLines();
    // A translation changes the words, never the state shown.
    showUpdateState(m_bUpdateAvailable);
    // For type 1 the stored text is the one SetStyle shows, so it has to follow the new language.
    // For other devices with data, showUpdateState overwrites it anyway.
    if (m_device.nDevType == 1)
        m_sUpdateButtonText = ui->btn_Update->text();
}
