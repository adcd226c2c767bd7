/*
 * Presents state 0, 3 or 4 as a title, an info line and one action button. setDisplayStatus stores
 * the number and applyStateTexts turns it into texts; changeEvent runs that second step again
 * after a language change. A click is resolved in slotAction by comparing the button's current
 * caption with the translated strings, so the captions in both methods have to stay identical.
 * Apart from the display, results 36 and 37 from the controller start the agent update check.
 */
#include "pages/nodevicewidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "dialogs/dialoglauncher.h"
#include "pages/mydevregwidget.h"
#include "ui_nodevicewidget.h"

#include <QEvent>

NoDeviceWidget::NoDeviceWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::NoDeviceWidget), m_parent(parent)
{
    logMessage(1, "[NoDeviceWidget][NoDeviceWidget][Entry]");
    ui->setupUi(this);
    setFixedSize(800, 510);
    setAccessibleName(QStringLiteral("NoDeviceWidget"));
    m_ctrl = VurAgentCtrlMgr::getInstance();
    // Needs m_ctrl, because the font size depends on the controller's language code.
    changeFontSize();
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &NoDeviceWidget::slotActionFinish);
    connect(ui->btn_action, &QPushButton::clicked, this, &NoDeviceWidget::slotAction);
    if (parent)
        connect(this, SIGNAL(emitRegisterInfo()), parent, SLOT(slotRegisterInfo()));
    // The parent is known only as a QWidget, so its slot is looked up by name at run time; a
    // parent without slotCheckAgain() is left unconnected.
    if (parent && parent->metaObject()->indexOfSlot("slotCheckAgain()") >= 0)
        connect(this, SIGNAL(emitCheckAgain()), parent, SLOT(slotCheckAgain()));
    logMessage(1, "[NoDeviceWidget][NoDeviceWidget][End]");
}

NoDeviceWidget::~NoDeviceWidget()
{
    delete ui;
}

// Codes are matched exactly: "nl" gives 10, "de" 9, "fr" 8, and a code in none of the lists, such
// as "en", gives 12.
int NoDeviceWidget::buttonPointSize(const QString &lang)
{
    static const QStringList ten = {"da", "nl", "pl", "es", "sl", "sk", "ca", "cs", "el", "sr"};
    static const QStringList nine = {"de", "hu"};
    static const QStringList eight = {"fr", "pt", "ro", "bg", "ru"};
    if (ten.contains(lang))
        return 10;
    if (nine.contains(lang))
        return 9;
    if (eight.contains(lang))
        return 8;
    return 12;
}

void NoDeviceWidget::changeFontSize()
{
    ui->btn_action->setFont(QFont(QStringLiteral("Arial"), buttonPointSize(m_ctrl->langCode())));
}

void NoDeviceWidget::applyStateTexts()
{
    if (m_status == 0) {
        logMessage(1, "[NoDeviceWidget][showNoConnect][Entry]");
        ui->btn_action->setText(QObject::tr("Register info"));
        ui->label_title->setText(QObject::tr("NO DEVICE IS CONNECTED"));
        ui->label_info->setText(QObject::tr("Please connect your device"));
        logMessage(1, "[NoDeviceWidget][showNoConnect][End]");
    } else if (m_status == 3) {
        ui->btn_action->setText(QObject::tr("Recover"));
        ui->label_title->setText(QObject::tr("Recover your device"));
        ui->label_info->setText(QObject::tr(
            "Cannot use your device? No worry, by clicking the Recover button, we can help you recover it."));
    } else if (m_status == 4) {
        ui->btn_action->setText(QObject::tr("Try again"));
        const QString name = MyDevRegWidget::deviceName(m_ctrl->currentDevInfo().sHwName);
        // With an empty device name the pattern yields " is connected"; trimming removes the
        // leading space.
        ui->label_title->setText(QStringLiteral("%1 %2").arg(name, QObject::tr("is connected")).trimmed());
        ui->label_info->setText(
            m_ctrl->isSecondBrand()
                ? QObject::tr(
                      "Failed to connect to the OrbistanZarto Server. Please check your internet connection.")
                : QObject::tr(
                      "Failed to connect to the VurShare Server. Please check your internet connection."));
    }
}

void NoDeviceWidget::setDisplayStatus(int status)
{
    logMessage(1, "[NoDeviceWidget][setDisplayStatus][Entry]");
    // Stored before applyStateTexts, which reads m_status. A number other than 0, 3 or 4 leaves
    // the texts as they were.
    m_status = status;
    if (status == 0 || status == 3 || status == 4)
        ui->btn_action->show();
    applyStateTexts();
    logMessage(1, "[NoDeviceWidget][setDisplayStatus][End]");
}

void NoDeviceWidget::slotAction()
{
    const QString text = ui->btn_action->text();
    if (text == QObject::tr("Register info")) {
        emit emitRegisterInfo();
    } else if (text == QObject::tr("Recover")) {
        logMessage(1, "[NoDeviceWidget][slotAction] Recover");
        DialogLauncher::open(DialogLauncher::RecoverCheck);
    } else if (text == QObject::tr("Try again")) {
        logMessage(1, "[NoDeviceWidget][slotAction] check again");
        emit emitCheckAgain();
    }
}

void NoDeviceWidget::slotActionFinish(ACTION_STATUS status, QString)
{
    if (status != 36 && status != 37)
        return;
    logMessage(1, "[NoDeviceWidget][lotActionFinish] check ZartoAgentUpdate");
    // Both results can arrive more than once, so the controller is asked first whether a check has
    // already been started.
    if (!m_ctrl->updateCheckStarted())
        m_ctrl->checkZartoAgentupdate();
}

void NoDeviceWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        changeFontSize();
        ui->retranslateUi(this);
        // retranslateUi has just put the form's own texts back. Clearing them leaves the labels
        // and button blank when applyStateTexts has no texts for m_status.
        ui->label_title->clear();
        ui->label_info->clear();
        ui->btn_action->setText(QString());
        applyStateTexts();
    }
}
