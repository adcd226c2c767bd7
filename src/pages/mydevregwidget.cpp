/*
 * Shows the connected device and what can be done with it in layouts 0, 1 and 2: register info
 * with backup and restore, an invitation to register, or a plain notice. The constructor copies
 * the manager's current device and hides the buttons, so setLayout() must run before the section
 * is of use. From then on actionFinish statuses switch the buttons, and a backup date stored under
 * the device's UUID brings out Restore.
 */
#include "pages/mydevregwidget.h"

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "dialogs/backuprestoredailog.h"
#include "ui_mydevregwidget.h"

#include <QEvent>

// The anchor has no href: it gives the hint its colour, not a target.
static const char kLinkTemplate[] = "<a style=\"color:#F05A1E;text-decoration:none\">%1</a>";
// Where the form puts the rule and the backup line.
static const int kRuleY = 51;
static const int kHintY = 66;

MyDevRegWidget::MyDevRegWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MyDevRegWidget)
{
    logMessage(1, "[MyDevRegWidget][MyDevRegWidget][Entry]");
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    changeFontSize();
    connect(ui->btn_registerinfo, &QPushButton::clicked, this, &MyDevRegWidget::slotBtnRegisterInfo);
    connect(ui->btn_backup, &QPushButton::clicked, this, &MyDevRegWidget::backup);
    connect(ui->btn_restore, &QPushButton::clicked, this, &MyDevRegWidget::restore);
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &MyDevRegWidget::slotActionFinish);
    connect(m_ctrl, &VurAgentCtrlMgr::backupRecorded, this, &MyDevRegWidget::slotBackupRecorded);
    // Connected by name, since the parent's class is not known here; the parent needs a slot
    // slotRegisterInfo().
    if (parent)
        connect(this, SIGNAL(emitBtnRegInfoClicked()), parent, SLOT(slotRegisterInfo()));
    m_device = m_ctrl->currentDevice();
    ui->btn_backup->hide();
    ui->btn_restore->hide();
    ui->label_backup->hide();
    ui->btn_registerinfo->hide();
    logMessage(1, "[MyDevRegWidget][MyDevRegWidget][End]");
}

MyDevRegWidget::~MyDevRegWidget()
{
    delete ui;
}

// The device is held through a pointer to a pointer and either may be null, so callers check the
// result.
Worker::DEVINFO *MyDevRegWidget::deviceInfo() const
{
    return m_device.ppDevInfo ? *m_device.ppDevInfo : nullptr;
}

// Matches the whole language code: de gives 9, ru gives 8, and a code in no list gives 12.
int MyDevRegWidget::buttonPointSize(const QString &lang)
{
    static const QStringList ten = {"da", "nl", "pl", "es", "sl", "sk", "ca", "cs", "el", "sr"};
    static const QStringList nine = {"de", "fr", "hu"};
    static const QStringList eight = {"pt", "ro", "bg", "ru"};
    if (ten.contains(lang))
        return 10;
    if (nine.contains(lang))
        return 9;
    if (eight.contains(lang))
        return 8;
    return 12;
}

QString MyDevRegWidget::deviceName(const QString &sHwName)
{
    // Both brand words go wherever they stand, with the space after them: "Vur ZartoMkB" becomes
    // "ZartoMkB".
    QString name = sHwName;
    name.remove(QStringLiteral("Vur "), Qt::CaseSensitive);
    name.remove(QStringLiteral("Orbistan "), Qt::CaseSensitive);
    return name;
}

void MyDevRegWidget::changeFontSize()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setPointSize(buttonPointSize(m_ctrl->langCode()));
    ui->btn_backup->setFont(font);
    ui->btn_registerinfo->setFont(font);
    ui->btn_restore->setFont(font);
}

// Without a stored date the label and Restore stay as they are; with one, the date replaces the
// label's text and Restore appears.
void MyDevRegWidget::showLastBackup()
{
    Worker::DEVINFO *info = deviceInfo();
    const QString when =
        IniSettings().getString(info ? info->sUUID : QString(), QStringLiteral("backuptime"));
    if (when.isEmpty())
        return;
    ui->label_backup->setText(QObject::tr("Last backup: %1").arg(when));
    ui->btn_restore->show();
}

void MyDevRegWidget::setLayout(int layout)
{
    logMessage(1, "[MyDevRegWidget][setLayout] layout %d", layout);
    Worker::DEVINFO *info = deviceInfo();
    ui->label_devinfo->setText(QStringLiteral("%1 %2").arg(deviceName(info ? info->sHwName : QString()),
                                                           QObject::tr("is connected")));

    m_layout = layout;
    const QRect geometry = ui->label_backup->geometry();
    ui->label_backup->resize(layout == 0 ? 370 : 700, geometry.height());
    // The two-line hints of layouts 1 and 2 sit a little higher, rule and
    // all, so that they keep clear of the box's bottom border; the one-line
    // backup text of layout 0 stays level with its buttons.
    const int lift = layout == 0 ? 0 : 5;
    // Counted from the form's fixed places, not the current ones, so repeated calls do not drift:
    // layouts 1 and 2 give 46 and 61, layout 0 gives 51 and 66.
    ui->label_2->move(ui->label_2->x(), kRuleY - lift);
    ui->label_backup->move(ui->label_backup->x(), kHintY - lift);

    if (layout == 1) {
        ui->btn_registerinfo->setText(QObject::tr("Register"));
        ui->btn_registerinfo->show();
        const QString hint =
            m_ctrl->isSecondBrand()
                ? QObject::tr("This device has not been registered. Please register your device to get your "
                              "History and Tracks synchronised with OrbistanZarto.")
                : QObject::tr("This device has not been registered. Please register your device to get your "
                              "History and Tracks synchronised with VurShare.");
        ui->label_backup->setText(QString::fromLatin1(kLinkTemplate).arg(hint));
        ui->label_backup->show();
        ui->btn_restore->hide();
        ui->btn_backup->hide();
    } else if (layout == 2) {
        ui->label_backup->setText(
            QString::fromLatin1(kLinkTemplate)
                .arg(QObject::tr("The connected device is not linked to the current account, "
                                 "but you can still use the update function.")));
        ui->label_backup->show();
        ui->btn_registerinfo->hide();
        ui->btn_restore->hide();
        ui->btn_backup->hide();
    } else if (layout == 0) {
        ui->btn_registerinfo->setText(QObject::tr("Register info"));
        ui->btn_registerinfo->show();
        // Other device types get just the register button; the backup controls stay hidden as the
        // constructor left them.
        if (m_device.nDevType == 2) {
            ui->label_backup->show();
            ui->btn_restore->hide();
            ui->btn_backup->show();
            ui->label_backup->setText(QObject::tr("Back up your Zarto data"));
            // Comes last, as it replaces the general text above with the date and undoes the
            // hiding of Restore.
            showLastBackup();
        }
    }
    logMessage(1, "[MyDevRegWidget][setLayout][End]");
}

void MyDevRegWidget::slotBtnRegisterInfo()
{
    logMessage(1, "[MyDevRegWidget][slotBtnRegisterInfo]");
    // In layout 1 the button is off until status 23 arrives, so one registration is asked for at a
    // time.
    if (m_layout == 1)
        ui->btn_registerinfo->setEnabled(false);
    emit emitBtnRegInfoClicked();
}

void MyDevRegWidget::backup()
{
    logMessage(1, "[MyDevRegWidget][backup]");
    auto *dialog = new BackupRestoreDailog(0, false, false, DialogParent::current());
    // exec() runs an event loop in which this section can be deleted, so nothing of this object is
    // used after it.
    dialog->exec();
    delete dialog;
}

void MyDevRegWidget::restore()
{
    logMessage(1, "[MyDevRegWidget][restore]");
    // Same dialog as in backup(); 1 in place of 0 selects the restore.
    auto *dialog = new BackupRestoreDailog(1, false, false, DialogParent::current());
    dialog->exec();
    delete dialog;
}

void MyDevRegWidget::enableBackupButtons(bool enable)
{
    ui->btn_backup->setEnabled(enable);
    ui->btn_restore->setEnabled(enable);
}

void MyDevRegWidget::slotActionFinish(ACTION_STATUS status, QString)
{
    const int code = status;
    logMessage(1, "[MyDevRegWidget][slotActionFinish] status %d result", code);
    switch (code) {
    case 23:
        if (m_layout == 1)
            ui->btn_registerinfo->setEnabled(true);
        break;
    case 51:
        showLastBackup();
        break;
    // These statuses release both buttons; 60, 70 and 100 lock them.
    case 59:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
        enableBackupButtons(true);
        break;
    case 60:
    case 70:
    case 100:
        enableBackupButtons(false);
        break;
    default:
        break;
    }
}

void MyDevRegWidget::slotBackupRecorded(QString sUuid)
{
    Worker::DEVINFO *info = deviceInfo();
    // Backups of other devices are ignored, and an empty UUID matches none, not even a device
    // without one.
    if (info && !sUuid.isEmpty() && info->sUUID == sUuid)
        showLastBackup();
}

void MyDevRegWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        changeFontSize();
        // Puts the form's texts back, so setLayout() has to follow to write those of the layout,
        // with the backup date.
        ui->retranslateUi(this);
        setLayout(m_layout);
    }
}
