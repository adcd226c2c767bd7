/*
 * Shows the ROM and software versions of the connected device and whether an update waits for it,
 * and opens the update check. The answer comes either from the last result stored under the
 * device's UUID, through storedClaim(), or from UpdateOffer in doProcUpdateCheck(); both end in
 * showUpdateState(), which sets status text, release link and button together. slotActionFinish()
 * turns the manager's status numbers into these calls and into locking the button. The owner calls
 * setLayout() after construction, since that fills the labels.
 */
#include "pages/mydevversionwidget.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "dialogs/dialoglauncher.h"
#include "maps/updateoffer.h"
#include "net/json.h"
#include "pages/linkopener.h"
#include "ui_mydevversionwidget.h"

#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QUrl>

namespace {

// The button is two lines high: a text of its own lets a language break the
// command there rather than cut a word.
QString checkButtonText()
{
    // The second argument tells translators this entry from others with the same text, so it can
    // have its own translation.
    return QObject::tr("Check for Updates", "device page button, two lines of 150 pixels");
}

} // namespace

MyDevVersionWidget::MyDevVersionWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MyDevVersionWidget)
{
    logMessage(1, "[MyDevVersionWidget][MyDevVersionWidget][Entry]");
    m_buttonText = checkButtonText();
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    changeFontSize();
    ui->btn_check->setStyleSheet(QStringLiteral("border-image: url(:/res/purchase_2.png);"));
    connect(ui->btn_check, &QPushButton::clicked, this, &MyDevVersionWidget::slotCheck);
    connect(ui->label_release, &QLabel::linkActivated, this, &MyDevVersionWidget::slotReleaseNote);
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &MyDevVersionWidget::slotActionFinish);
    m_device = m_ctrl->currentDevice();
    ui->label_release->hide();
    logMessage(1, "[MyDevVersionWidget][MyDevVersionWidget][End]");
}

MyDevVersionWidget::~MyDevVersionWidget()
{
    delete ui;
}

// Null when either pointer is; the callers then fall back to empty values.
Worker::DEVINFO *MyDevVersionWidget::deviceInfo() const
{
    return m_device.ppDevInfo ? *m_device.ppDevInfo : nullptr;
}

// Reduces a version to its first part with at least two digits: R9.05 gives R09, or V09 for the
// second brand.
QString MyDevVersionWidget::romText(const QString &sFwVer, bool orbistan)
{
    QString head = sFwVer.section(QLatin1Char('.'), 0, 0);
    // The leading letter has to go, or toInt() would fail and the number fall back to 0.
    if (head.contains(QLatin1Char('R')))
        head.remove(0, 1);
    bool ok = false;
    int number = head.toInt(&ok, 10);
    if (!ok)
        number = 0;
    const QString digits = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    return (orbistan ? QStringLiteral("V%1") : QStringLiteral("R%1")).arg(digits);
}

QString MyDevVersionWidget::softwareText(const QString &sSwVer)
{
    // A version with dots is shown as it is; otherwise its first three characters are split, 123
    // into 1.2.3.
    if (sSwVer.contains(QLatin1Char('.')))
        return sSwVer;
    return QStringLiteral("%1.%2.%3").arg(sSwVer.mid(0, 1), sSwVer.mid(1, 1), sSwVer.mid(2, 1));
}

// Not the table of MyDevRegWidget: fr gives 10 here and 9 there.
int MyDevVersionWidget::buttonPointSize(const QString &lang)
{
    static const QStringList ten = {"da", "nl", "fr", "pl", "es", "sl", "sk"};
    static const QStringList nine = {"de", "ro", "hu"};
    if (ten.contains(lang))
        return 10;
    if (nine.contains(lang))
        return 9;
    if (lang == QLatin1String("pt"))
        return 8;
    return 12;
}

// Returns an empty string unless the address is valid, has a host and uses http or https;
// showUpdateState() then hides the link.
QString MyDevVersionWidget::releaseNoteLink(const QString &address, const QString &text)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    // Escaping keeps a quote or & in the address from breaking the attribute. One arg() call for
    // both values leaves percent codes such as %20 in the address alone.
    return QStringLiteral("<a href=\"%1\" style=\"color:#1da9d8;text-decoration:none\">%2</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

void MyDevVersionWidget::changeFontSize()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setPointSize(buttonPointSize(m_ctrl->langCode()));
    ui->btn_check->setFont(font);
}

void MyDevVersionWidget::setLayout(int layout)
{
    logMessage(1, "[MyDevVersionWidget][setLayout] layout %d", layout);
    m_layout = layout;
    m_ctrl->setMyDeviceLayout(layout);

    ui->label_MkArom->hide();
    ui->label_MkAdevice->hide();
    ui->label_osm->hide();
    ui->label_ta->hide();
    ui->label_map->hide();
    ui->label_device_2->hide();
    ui->btn_check->setText(m_buttonText);
    ui->groupBox_update->setTitle(QObject::tr("Device"));

    Worker::DEVINFO *info = deviceInfo();
    // The stored result of the last check sets the whole state: status,
    // button and release notes.
    showUpdateState(storedClaim());

    const QString fwVer = info ? info->sFwVer : QString();
    // Type 2 has ROM and software lines; other types have the ROM line alone, with a fixed text
    // when no version is known.
    if (m_device.nDevType == 2) {
        ui->btn_check->show();
        ui->label_rom->setText(
            QObject::tr("<b>ROM version</b> : %1").arg(romText(fwVer, m_ctrl->isSecondBrand())));
        ui->label_software->setText(
            QObject::tr("<b>Software version</b> : %1").arg(softwareText(info ? info->sSwVer : QString())));
    } else {
        ui->label_rom->setText(
            QObject::tr("ROM version: %1").arg(fwVer.isEmpty() ? QStringLiteral("F-IGB-2O-131009W") : fwVer));
        ui->label_software->setText(QString());
    }
    logMessage(1, "[MyDevVersionWidget][setLayout][End]");
}

// Judges by the packages on offer rather than the stored result, so the two may differ.
void MyDevVersionWidget::doProcUpdateCheck()
{
    logMessage(1, "[MyDevVersionWidget][doProcUpdateCheck]");
    // What the offer would show, by the offer's own rule: a package the
    // device already holds is no update.
    Worker::DEVINFO *info = deviceInfo();
    showUpdateState(UpdateOffer::anyOffered(info ? *info : Worker::DEVINFO(), m_device.nDevType == 2)
                        ? UpdateAvailable
                        : UpToDate);
}

MyDevVersionWidget::Claim MyDevVersionWidget::storedClaim() const
{
    Worker::DEVINFO *info = deviceInfo();
    const QString uuid = info ? info->sUUID : QString();
    IniSettings settings;
    // Tests for a missing entry first, as getBool() alone could not tell "no result stored" from
    // "no update".
    if (uuid.isEmpty() || settings.getString(uuid, QStringLiteral("update")).isEmpty())
        return NoClaim;
    return settings.getBool(uuid, QStringLiteral("update")) ? UpdateAvailable : UpToDate;
}

// m_claim is set here together with the labels, so it matches what is on show and changeEvent()
// can bring it back.
void MyDevVersionWidget::showUpdateState(Claim claim)
{
    m_claim = claim;
    if (claim == UpdateAvailable) {
        ui->label_devstatus->setText(QObject::tr("[Update available]"));
        Worker::DEVINFO *info = deviceInfo();
        const QString address =
            IniSettings().getString(info ? info->sUUID : QString(), QStringLiteral("releaseurl"));
        if (!address.isEmpty()) {
            // Only a web address becomes a link; anything else is not offered.
            const QString link = releaseNoteLink(address, QObject::tr("Release notes"));
            if (link.isEmpty()) {
                logMessage(1, "[MyDevVersionWidget][doProcUpdateCheck] release note address refused");
                ui->label_release->clear();
                ui->label_release->hide();
            } else {
                ui->label_release->setText(link);
                ui->label_release->show();
            }
        }
        m_buttonText = QObject::tr("Updates");
    } else if (claim == UpToDate) {
        ui->label_devstatus->setText(QObject::tr("[The device software is up-to-date.]"));
        ui->label_release->hide();
        m_buttonText = checkButtonText();
    } else {
        ui->label_devstatus->clear();
        ui->label_release->hide();
        m_buttonText = checkButtonText();
    }
    ui->btn_check->setText(m_buttonText);
    ui->label_devstatus->show();
}

void MyDevVersionWidget::slotCheck()
{
    logMessage(1, "[MyDevVersionWidget][slotCheck]");
    if (m_ctrl->checkUpdateDialog())
        return;
    // Set before the dialog opens, as its own event loop can deliver further statuses:
    // autoCheckAfterSync() must see the flag and not start a second check.
    m_ownCheck = true;
    // A backup is offered first only in the registered layout.
    DialogLauncher::open(m_layout == 0 ? DialogLauncher::VersionCheck : DialogLauncher::DeviceCheck);
}

// Entry for MyDeviceWidget, which calls it where no sync section leads to the check.
void MyDevVersionWidget::slotCheckUpdate()
{
    logMessage(1, "[MyDevVersionWidget][slotCheckUpdate]");
    slotCheck();
}

void MyDevVersionWidget::slotReleaseNote(const QString &sUrl)
{
    logMessage(1, "[MyDevVersionWidget][releasenote]Url:%s", qPrintable(sUrl));
    // fromUserInput() adds a scheme to a bare host name, so the scheme is tested after it.
    const QUrl url = QUrl::fromUserInput(sUrl);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        LinkOpener::open(url, this);
    logMessage(1, "[MyDevVersionWidget][releasenote][End]");
}

bool MyDevVersionWidget::doParserAutoSync(const QString &sRequest)
{
    logMessage(1, "[MyDevVersionWidget][doParserAutoSync][Entry]");
    logMessage(1, "[MyDevVersionWidget][doParserAutoSync] sRequest %s", qPrintable(sRequest));
    const QVariantMap map = parseJson(sRequest);
    const QVariant sync = map.value(QStringLiteral("sync"));
    // Just the text "false" switches sync off; a missing value, or one that is not a string,
    // counts as on.
    const bool on = !(sync.typeId() == QMetaType::QString && sync.toString() == QLatin1String("false"));
    logMessage(1, "[MyDevVersionWidget][doParserAutoSync][End]");
    return on;
}

void MyDevVersionWidget::enableCheckButton(bool enable)
{
    ui->btn_check->setEnabled(enable);
}

void MyDevVersionWidget::autoCheckAfterSync(bool clearShowDevicePage)
{
    // Runs after a sync in layout 0, unless a check was started here or the skip flag is set.
    if (m_layout == 0 && !m_ownCheck && !m_ctrl->skipNextUpdateCheck()) {
        logMessage(1, "[MyDevVersionWidget][slotCheckUpdate]");
        slotCheck();
    } else if (clearShowDevicePage) {
        // With the flag set, status 74 starts no check but clears it, so the next 74 may check;
        // status 80 leaves the flag set.
        m_ctrl->setSkipNextUpdateCheck(false);
    }
}

void MyDevVersionWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    const int code = status;
    logMessage(1, "[MyDevVersionWidget][slotActionFinish] status %d result", code);
    switch (code) {
    case 36:
    case 37: {
        logMessage(1, "[MyDevVersionWidget][slotActionFinish] %s", qPrintable(sResult));
        // The button waits only for a sync that will run, which gives it back
        // when it ends: only layout 0 has a sync section, and that section
        // runs no sync when the settings were not read, the map tab is being
        // refreshed or an update dialog is open.
        if (m_layout != 0)
            break;
        // The test runs left to right, so the reply is parsed for status 36 alone; 37 lets the
        // button go at once unless it is locked.
        const bool syncFollows = code == 36 && doParserAutoSync(sResult) && !m_ctrl->romSizeManage() &&
                                 !m_ctrl->checkUpdateDialog();
        if (syncFollows)
            enableCheckButton(false);
        else if (!m_locked)
            enableCheckButton(true);
        break;
    }
    case 59:
    case 124:
    case 143:
    case 160:
    case 200:
        // Ends the lock of 60 and 201; 124 and 143 also show the stored result.
        m_locked = false;
        enableCheckButton(true);
        if (code == 124 || code == 143)
            showUpdateState(storedClaim());
        break;
    case 60:
    case 201:
        // Sets 60 and 201 apart from plain disabling: while the lock holds, statuses 36, 37, 121
        // and 141 do not turn the button on.
        m_locked = true;
        enableCheckButton(false);
        break;
    case 70:
    case 100:
        // Disables without the lock, so a later 36, 37, 121 or 141 may enable it again.
        enableCheckButton(false);
        break;
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
        // Enabled before the check, whose dialog may run its own loop and outlive this section;
        // done afterwards, the call could undo a status that came in meanwhile.
        enableCheckButton(true);
        autoCheckAfterSync(true);
        break;
    case 80:
        enableCheckButton(true);
        autoCheckAfterSync(false);
        break;
    case 121:
    case 141:
        if (!m_locked)
            enableCheckButton(true);
        doProcUpdateCheck();
        break;
    case 123:
    case 142:
        // A check that failed has taken its stored result away.
        showUpdateState(storedClaim());
        break;
    case 144:
        m_locked = false;
        // The device is read anew first, because setLayout() takes the versions and the stored
        // result from m_device.
        m_device = m_ctrl->currentDevice();
        setLayout(m_layout);
        enableCheckButton(true);
        break;
    default:
        break;
    }
}

void MyDevVersionWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        changeFontSize();
        // The form's plain "Release note" must not replace a link still shown;
        // the state below draws the link again in the new language.
        const QString release = ui->label_release->text();
        const bool link = release.contains(QLatin1String("<a "));
        ui->retranslateUi(this);
        if (link)
            ui->label_release->setText(release);
        // The state shown stays: the work scripts alone cannot tell a check
        // that found nothing from one that failed.
        const Claim shown = m_claim;
        setLayout(m_layout);
        // Must follow setLayout(): an UpdateAvailable that came from UpdateOffer, with no result
        // stored, would otherwise turn into an empty status line.
        showUpdateState(shown);
    }
}
