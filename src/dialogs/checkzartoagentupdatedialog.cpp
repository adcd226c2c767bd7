/*
 * Shows a "Checking for updates" box while the controller asks for a newer agent with a request
 * that carries no device data. The constructor connects the controller's signals and starts the
 * request itself, so creating the dialog already launches the check. The answer returns through
 * slotActionFinish, which closes the box and opens the offer, tells a user who asked that no
 * device is connected, or shows an error. A device change or Stop closes the box too.
 */
#include "dialogs/checkzartoagentupdatedialog.h"

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "dialogs/updateavailabledialog.h"
#include "platform/windowmenu.h"
#include "ui_checkzartoagentupdatedialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>

namespace {

// Lets Qt do the JSON escaping: the value is written as a one-element array and the outer brackets
// are cut off. The value a"b becomes ["a\"b"] and then "a\"b", with its quotes, so callers must
// not add their own.
QString jsonString(const QString &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

CheckZartoAgentUpdateDialog::CheckZartoAgentUpdateDialog(QWidget *parent, bool bAskedByUser)
    : QDialog(parent), ui(new Ui::CheckZartoAgentUpdateDialog), m_bAskedByUser(bAskedByUser)
{
    ui->setupUi(this);
    logMessage(1, "[CheckZartoAgentUpdateDialog][CheckZartoAgentUpdateDialog][Entry]");
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    WindowMenu::setDialogDefaults(this);
    setAccessibleName(QStringLiteral("CheckZartoAgentUpdateDialog"));
    WindowMenu::removeCloseCommand(this);
    setWindowTitle(QObject::tr("Updates"));
    m_sUser = m_pCtrlMgr->signedInUser();
    // An empty range from 0 to 0 turns the bar into a busy indicator, as the length of the check
    // is not known.
    ui->progressBar_check->setRange(0, 0);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::devRefresh, this, &CheckZartoAgentUpdateDialog::slotdevRefresh);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::actionFinish, this, &CheckZartoAgentUpdateDialog::slotActionFinish);
    connect(ui->Btn_Stop, &QPushButton::clicked, this, &CheckZartoAgentUpdateDialog::slotStop);
    ui->Btn_Stop->hide();
    ui->label->setText(QObject::tr("Checking for updates"));
    // Started only after the signals are connected, so even a result reported during this call
    // reaches the slot.
    checkDeviceUpdate();
    m_pCtrlMgr->setUpdateCheckStarted(true);
}

CheckZartoAgentUpdateDialog::~CheckZartoAgentUpdateDialog()
{
    logMessage(1, "[CheckZartoAgentUpdateDialog][~CheckZartoAgentUpdateDialog]");
    m_bDone = false;
    delete ui;
}

QString CheckZartoAgentUpdateDialog::agentRequest(bool bSecondBrand, const QString &sUser,
                                                  const QString &sAgentVersion)
{
    // The three-argument arg() fills all places in one pass, so a user name that holds "%3" is
    // left as it is and not replaced by the version.
    return QStringLiteral(
               "{\"sku\":%1,\"uuid\":\"\",\"model\":\"\",\"acc\":%2,\"image\":\"\",\"application\":\"\","
               "\"agent\":%3}")
        .arg(jsonString(bSecondBrand ? QStringLiteral("2") : QStringLiteral("1")), jsonString(sUser),
             jsonString(sAgentVersion));
}

void CheckZartoAgentUpdateDialog::checkDeviceUpdate()
{
    logMessage(1, "[CheckZartoAgentUpdateDialog][checkDeviceUpdate][Entry]");
    // Scripts left by an earlier check go first, so that they can't be taken for the result of
    // this one.
    for (const QString &name : {WorkFiles::kUpdateScript, WorkFiles::kMapScript}) {
        if (QFile::exists(WorkFiles::tempFile(name)))
            QFile::remove(WorkFiles::tempFile(name));
    }
    QString agent = IniSettings().getString(QStringLiteral("AGENT"), QStringLiteral("version"));
    // With no version stored the request reports "0" rather than an empty version.
    if (agent.isEmpty())
        agent = QStringLiteral("0");
    m_pCtrlMgr->checkDeviceUpdate(agentRequest(m_pCtrlMgr->isSecondBrand(), m_sUser, agent), false);
}

void CheckZartoAgentUpdateDialog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    // Only the texts of the update check are logged: other results reach
    // this slot too, a sign-in with its session among them.
    const bool own = status >= DEVICE_CHECKSUCCESS && status <= DEVICE_INTERNETERROR;
    logMessage(1, "[CheckZartoAgentUpdateDialog][slotActionFinish] result:%s, action:%d",
               own ? qPrintable(sResult) : "", int(status));
    switch (status) {
    case DEVICE_CHECKSUCCESS:
        accept();
        // From here on a late DEVICE_INTERNETERROR stays silent. The offer below runs its own
        // event loop inside this slot, so further results can arrive before it returns.
        m_bDone = true;
        if (m_pCtrlMgr->checkAgentImageUpdateAvailable()) {
            auto *dialog = new UpdateAvailableDialog(DialogParent::current());
            dialog->exec();
            delete dialog;
        } else if (m_bAskedByUser) {
            // The user asked: never end without a word.
            QMessageBox box(QMessageBox::Information, QObject::tr("Updates"),
                            QStringLiteral("%1\n%2").arg(QObject::tr("NO DEVICE IS CONNECTED"),
                                                         QObject::tr("Please connect your device")),
                            QMessageBox::Ok, DialogParent::current());
            // Closing this box must not count as closing the last window, which could otherwise
            // end the application.
            box.setAttribute(Qt::WA_QuitOnClose, false);
            box.exec();
        }
        break;
    case DEVICE_CHECKERROR:
        m_pCtrlMgr->showMessage(9, QString(), this);
        break;
    case DEVICE_INTERNETERROR:
        if (!m_bDone)
            m_pCtrlMgr->showMessage(8, QString(), this);
        break;
    default:
        break;
    }
}

void CheckZartoAgentUpdateDialog::slotdevRefresh(bool bArrival)
{
    logMessage(1, "[CheckZartoAgentUpdateDialog][slotdevRefresh]");
    // Arrival and removal both close the dialog, but only a removal also ends the running check.
    if (!bArrival)
        m_pCtrlMgr->terminateCheckUpdate();
    accept();
}

void CheckZartoAgentUpdateDialog::slotStop()
{
    logMessage(1, "[CheckZartoAgentUpdateDialog][slotStop]");
    m_pCtrlMgr->terminateCheckUpdate();
    accept();
}
