/*
 * Shows one registered device and lets the user deregister it, unless it is the device now
 * connected. A confirmed request goes out as a signal to the page, or straight to the controller
 * if this widget has gone meanwhile. The outcome returns through the controller's actionFinish
 * signal, which gives the button back. The record is a copy made at construction, while the
 * connected device is asked for anew on each check.
 */
#include "pages/devsettingwidget.h"

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"

#include "ui_devsettingwidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

DevSettingWidget::DevSettingWidget(QWidget *parent, const Worker::DEVINFO &devinfo)
    : QWidget(parent), m_devinfo(devinfo), ui(new Ui::DevSettingWidget)
{
    logMessage(1, "[DevSettingWidget][DevSettingWidget][Entry]");
    ui->setupUi(this);
    setButtonFont();
    fillTexts();

    // Both start hidden and exactly one is then shown: the notice for the connected device, the
    // button for any other.
    ui->btn_deregister->hide();
    ui->label_info->hide();
    if (isConnectedDevice()) {
        ui->btn_deregister->setEnabled(false);
        ui->label_info->show();
    } else {
        ui->btn_deregister->show();
        ui->btn_deregister->setEnabled(true);
    }

    // The slot and the signal share the name deRegDev; the empty qOverload picks the slot without
    // arguments.
    connect(ui->btn_deregister, &QPushButton::clicked, this, qOverload<>(&DevSettingWidget::deRegDev));
    connect(VurAgentCtrlMgr::getInstance(), &VurAgentCtrlMgr::actionFinish, this,
            &DevSettingWidget::slotActionFinish);
    // The connection is made only if the parent has the slot, spelled exactly in Qt's normalized
    // form without spaces.
    if (parent && parent->metaObject()->indexOfSlot("deRegDev(Worker::DEVINFO,bool)") >= 0)
        connect(this, SIGNAL(deRegDev(Worker::DEVINFO, bool)), parent, SLOT(deRegDev(Worker::DEVINFO, bool)));
    logMessage(1, "[DevSettingWidget][DevSettingWidget][End]");
}

DevSettingWidget::~DevSettingWidget()
{
    delete ui;
}

// Gives the font size for a language code, matched exactly: "fr" gives 10, "de" 9, "pt" 8, and an
// unlisted code such as "en" 12.
int DevSettingWidget::buttonPointSize(const QString &langCode)
{
    static const QStringList ten = {QStringLiteral("da"), QStringLiteral("nl"), QStringLiteral("fr"),
                                    QStringLiteral("pl"), QStringLiteral("es"), QStringLiteral("sl"),
                                    QStringLiteral("sk")};
    static const QStringList nine = {QStringLiteral("de"), QStringLiteral("ro"), QStringLiteral("hu")};
    if (ten.contains(langCode))
        return 10;
    if (nine.contains(langCode))
        return 9;
    if (langCode == QLatin1String("pt"))
        return 8;
    return 12;
}

void DevSettingWidget::setButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(buttonPointSize(VurAgentCtrlMgr::getInstance()->langCode()));
    ui->btn_deregister->setFont(font);
}

bool DevSettingWidget::isConnectedDevice() const
{
    // The slot holds a pointer to a pointer, so both levels are tested before the record is read.
    // Devices are matched by UUID, not by name.
    const Worker::DEVINFOEX slot = VurAgentCtrlMgr::getInstance()->currentDevice();
    if (!slot.bArrival || (slot.nDevType != 1 && slot.nDevType != 2) || !slot.ppDevInfo || !*slot.ppDevInfo)
        return false;
    return (*slot.ppDevInfo)->sUUID == m_devinfo.sUUID;
}

// The texts that depend on the record and on the connected device.
void DevSettingWidget::fillTexts()
{
    // The connection time is kept in an INI section named after the device's UUID.
    const QString connected = IniSettings().getString(m_devinfo.sUUID, QStringLiteral("connect"));
    ui->label_device->setText(m_devinfo.sHwName);
    ui->label_connect->setText(QCoreApplication::translate("QObject", "Last connected: %1").arg(connected));
    ui->label_uuid->setText(QCoreApplication::translate("QObject", "UUID: %1").arg(m_devinfo.sUUID));
    ui->label_register->setText(
        QCoreApplication::translate("QObject", "Registered on: %1").arg(m_devinfo.sAddDate));
    if (isConnectedDevice()) {
        // Both values go in with one arg() call, so a "%2" inside the hardware name is not
        // replaced by the second text.
        ui->label_device->setText(QStringLiteral("%1 %2").arg(
            m_devinfo.sHwName, QCoreApplication::translate("QObject", "connected")));
        ui->label_info->setText(
            QCoreApplication::translate("QObject", "Please disconnect your device to deregister."));
    }
}

void DevSettingWidget::deRegDev()
{
    logMessage(1, "[DevSettingWidget][deRegDev][Entry]");
    // Disabled for as long as the question and the operation last. Answering No enables it again
    // below; after Yes that is left to slotActionFinish().
    ui->btn_deregister->setEnabled(false);

    QMessageBox box(DialogParent::current());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QCoreApplication::translate("QObject", "Device Deregisteration"));
    box.setText(QCoreApplication::translate("QObject", "Are you sure you want to deregister your device?"));
    auto *removeBox = new QCheckBox(QCoreApplication::translate("QObject", "Remove my backup file if any."));
    removeBox->setChecked(false);
    // The box takes ownership of the check box, so its state must be read before the box goes out
    // of scope.
    box.setCheckBox(removeBox);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QObject", "Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("QObject", "No"));
    // Escape or closing the window counts as No.
    box.setEscapeButton(QMessageBox::No);

    // The page (and this entry with it) may be rebuilt while the box is open;
    // a confirmed deregistration is carried out all the same.
    QPointer<DevSettingWidget> self(this);
    // Copied because m_devinfo goes with the widget, which may be deleted while exec() runs its
    // event loop.
    const Worker::DEVINFO record = m_devinfo;
    const int answer = box.exec();
    const bool remove = removeBox->isChecked();
    if (answer == QMessageBox::Yes) {
        // The signal needs a living sender. Without one, the controller is called directly with
        // the same UUID and the same choice about the backup.
        if (self)
            emit deRegDev(record, remove);
        else
            VurAgentCtrlMgr::getInstance()->deregisterDevice(record.sUUID, remove);
    } else if (self) {
        ui->btn_deregister->setEnabled(true);
    }
    logMessage(1, "[DevSettingWidget][deRegDev][End]");
}

void DevSettingWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    // Results of other operations may carry a session identifier (sign-in):
    // only the deregistration results have their text logged.
    const bool deregistration = status == 26 || status == 27 || status == 28;
    logMessage(1, "[DevSettingWidget][slotActionFinish] status %d result %s", int(status),
               deregistration ? sResult.toUtf8().constData() : "");
    // Statuses 27 and 28 make the button usable again; 26 is logged with its text but leaves it
    // disabled.
    if (status == 27 || status == 28)
        ui->btn_deregister->setEnabled(true);
}

void DevSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The font size depends on the language code, so it is chosen again along with the texts.
        setButtonFont();
        ui->retranslateUi(this);
        // Comes after retranslateUi(), which can reset labels to the form's texts and so wipe out
        // the device's values.
        fillTexts();
    }
}
