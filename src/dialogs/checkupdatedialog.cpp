/*
 * Asks for updates for the connected device and leads on to the matching offer, install or
 * download. The constructor starts the device check, and the controller's answers come back
 * through slotActionFinish(); for devices other than type 1 a successful device check is followed
 * by a map check, answered in the same slot. What was found is read from script files in the
 * temporary folder, so old ones are removed before the first request. When there is something to
 * go on with, handOn() closes this dialog first, and the follow-up dialogs then run modally from
 * inside the slot.
 */
#include "dialogs/checkupdatedialog.h"

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "dialogs/installupdatedialog.h"
#include "dialogs/newupdateavailabledialog.h"
#include "dialogs/updateavailabledialog.h"
#include "dialogs/updatespace.h"
#include "maps/workscript.h"
#include "platform/windowmenu.h"
#include "ui_checkupdatedialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>

namespace {

bool holdsLine(const QString &sName)
{
    // The flag is set by readLines(), so it has to be tested after the call, as the right side of
    // the &&. A file that was read but gave no line counts as nothing found.
    bool read = false;
    return !WorkScript::readLines(WorkFiles::tempFile(sName), &read).isEmpty() && read;
}

// A JSON object text with the keys in the order given, every value a string.
QString jsonObject(const QList<QPair<QString, QString>> &members)
{
    // QJsonObject sorts its keys, so the members are turned into text one at a time to keep the
    // given order.
    QString text = QStringLiteral("{");
    for (const auto &member : members) {
        // A length above 1 means a member already follows the opening brace, so a comma is due.
        if (text.size() > 1)
            text += QLatin1Char(',');
        QJsonObject one{{member.first, member.second}};
        QString single = QString::fromUtf8(QJsonDocument(one).toJson(QJsonDocument::Compact));
        // Cuts the outer braces off: {"sku":"A"} becomes "sku":"A". Two members "sku" and "uuid"
        // with values A and B thus give {"sku":"A","uuid":"B"}, and quoting is left to Qt.
        text += single.mid(1, single.size() - 2);
    }
    return text + QLatin1Char('}');
}

// The last check's result stops counting when a new check starts: until
// this one succeeds, nothing claims the device up to date.
void forgetStoredResult(const QString &sUuid)
{
    // The identifier names the section in the settings, so without one there is no entry to
    // remove.
    if (!sUuid.isEmpty())
        IniSettings().remove(sUuid, QStringLiteral("update"));
}

} // namespace

CheckUpdateDialog::CheckUpdateDialog(bool bMapPage, bool bRecover, bool bOfferBackup, QWidget *parent)
    : QDialog(parent), ui(new Ui::CheckUpdateDialog), m_bMapPage(bMapPage), m_bRecover(bRecover),
      m_bOfferBackup(bOfferBackup)
{
    logMessage(1, "[CheckUpdateDialog][CheckUpdateDialog][Entry]");
    ui->setupUi(this);
    WindowMenu::setDialogDefaults(this);
    setAccessibleName(QStringLiteral("CheckUpdateDialog"));
    WindowMenu::removeCloseCommand(this);
    setWindowTitle(m_bRecover ? QObject::tr("Recover") : QObject::tr("Updates"));
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    m_sUser = m_pCtrlMgr->signedInUser();
    // An empty range makes the bar a busy indicator, as the length of a check is not known.
    ui->progressBar_check->setRange(0, 0);
    // The signals are connected before the check starts below, so that an early answer is not
    // lost.
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::devRefresh, this, &CheckUpdateDialog::slotdevRefresh);
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::actionFinish, this, &CheckUpdateDialog::slotActionFinish);
    connect(ui->Btn_Stop, &QPushButton::clicked, this, &CheckUpdateDialog::slotStop);
    ui->Btn_Stop->hide();
    ui->label->setText(QObject::tr("Checking for updates"));
    doCheckDeviceUpdate();
    m_pCtrlMgr->setUpdateCheckStarted(true);
    logMessage(1, "[CheckUpdateDialog][CheckUpdateDialog][End]");
}

CheckUpdateDialog::~CheckUpdateDialog()
{
    logMessage(1, "[CheckUpdateDialog][~CheckUpdateDialog]");
    delete ui;
}

void CheckUpdateDialog::doCheckDeviceUpdate()
{
    logMessage(1, "[CheckUpdateDialog][doCheckDeviceUpdate][Entry]");
    // checkUpdateAvailable() goes by the contents of these files, so a script left from an earlier
    // check would pass for a result of this one.
    for (const QString &name : {WorkFiles::kUpdateScript, WorkFiles::kMapScript, WorkFiles::kMapListScript}) {
        if (QFile::exists(WorkFiles::tempFile(name)))
            QFile::remove(WorkFiles::tempFile(name));
    }
    // An agent version missing from the settings is sent as "0".
    QString agent = IniSettings().getString(QStringLiteral("AGENT"), QStringLiteral("version"));
    if (agent.isEmpty())
        agent = QStringLiteral("0");
    const Worker::DEVINFO &info = m_pCtrlMgr->currentDevInfo();
    forgetStoredResult(info.sUUID);
    const bool mka = m_pCtrlMgr->currentDevice().nDevType == 1;
    // A type 1 device sends "0" for both versions. Others send their image version, and the
    // application version unless the map page asked: with "1.2" and "3.4" the map page sends "1.2"
    // and "0".
    const QString image = mka ? QStringLiteral("0") : info.sFwVer;
    const QString application = (mka || m_bMapPage) ? QStringLiteral("0") : info.sSwVer;
    const QString request = jsonObject({{QStringLiteral("sku"), info.sSkuId},
                                        {QStringLiteral("uuid"), info.sUUID},
                                        {QStringLiteral("model"), info.sHwName},
                                        {QStringLiteral("acc"), m_sUser},
                                        {QStringLiteral("image"), image},
                                        {QStringLiteral("application"), application},
                                        {QStringLiteral("agent"), agent}});
    m_pCtrlMgr->checkDeviceUpdate(request, false);
}

void CheckUpdateDialog::doCheckMapUpdate()
{
    logMessage(1, "[CheckUpdateDialog][doCheckMapUpdate][Entry]");
    // No request goes out for a type 1 device, so no map status follows either; slotActionFinish()
    // deals with that type before it gets here.
    if (m_pCtrlMgr->currentDevice().nDevType == 1)
        return;
    const Worker::DEVINFO &info = m_pCtrlMgr->currentDevInfo();
    forgetStoredResult(info.sUUID);
    // From the map page the five map versions are sent as "0" instead of what the device holds;
    // elsewhere the real values go out.
    auto version = [this](const QString &value) { return m_bMapPage ? QStringLiteral("0") : value; };
    const QString request = jsonObject({{QStringLiteral("model"), info.sHwName},
                                        {QStringLiteral("sku"), info.sSkuId},
                                        {QStringLiteral("uuid"), info.sUUID},
                                        {QStringLiteral("bm"), version(info.sBmVer)},
                                        {QStringLiteral("ta"), version(info.sTaVer)},
                                        {QStringLiteral("osm"), version(info.sOsmVer)},
                                        {QStringLiteral("country"), version(info.sCountryVer)},
                                        {QStringLiteral("ign"), version(info.sIgnVer)}});
    m_pCtrlMgr->docheckFreeMapUpdate(request, false);
}

bool CheckUpdateDialog::checkUpdateAvailable()
{
    // One line in either script is enough. The map list script is removed with the others but does
    // not count here.
    return holdsLine(WorkFiles::kUpdateScript) || holdsLine(WorkFiles::kMapScript);
}

void CheckUpdateDialog::handOn()
{
    accept();
    // Closing does not disconnect the slots, and the next dialog runs its own event loop, so
    // statuses can still arrive. This flag keeps a late connection error from being shown over
    // that dialog.
    m_bHandedOn = true;
}

void CheckUpdateDialog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    logMessage(1, "[CheckUpdateDialog][slotActionFinish] status %d", int(status));
    Q_UNUSED(sResult);
    const bool mka = m_pCtrlMgr->currentDevice().nDevType == 1;
    switch (status) {
    case DEVICE_CHECKSUCCESS:
        // Asked first and for either device type: when it holds, its dialog is the only one opened
        // and no map check follows.
        if (m_pCtrlMgr->checkAgentImageUpdateAvailable()) {
            handOn();
            auto *dialog = new UpdateAvailableDialog(DialogParent::current());
            dialog->exec();
            delete dialog;
        } else if (mka && checkUpdateAvailable() &&
                   (m_bRecover || NewUpdateAvailableDialog::hasOffer(m_pCtrlMgr->currentDevInfo()))) {
            handOn();
            // In recover mode a type 1 device gets no offer dialog; this one just closes as
            // accepted.
            if (!m_bRecover) {
                auto *dialog = new NewUpdateAvailableDialog(false, m_bOfferBackup, DialogParent::current());
                dialog->exec();
                delete dialog;
            }
        } else if (mka) {
            m_pCtrlMgr->showMessage(10, QString(), this);
        } else {
            // For the other devices the device check is half the answer. Its script stays in place
            // and is judged together with the map script at MAP_CHECKSUCCESS.
            doCheckMapUpdate();
        }
        break;
    case MAP_CHECKSUCCESS: {
        // Nothing newer than the device holds is no offer: an offer dialog
        // without a row would be empty.
        const bool offer =
            checkUpdateAvailable() &&
            (m_bRecover || m_bMapPage || NewUpdateAvailableDialog::hasOffer(m_pCtrlMgr->currentDevInfo()));
        // Recover mode and the map page need just a line in one of the scripts; the normal check
        // also needs hasOffer() to find something for this device.
        if (!offer) {
            m_pCtrlMgr->showMessage(10, QString(), this);
            break;
        }
        handOn();
        quint64 nNeeded = 0;
        if (m_bRecover) {
            // Recovering skips the offer and goes straight to the install, provided the download
            // fits. nNeeded is filled in by this call and shown when it does not.
            if (UpdateSpace::downloadFits(&nNeeded)) {
                auto *dialog = new InstallUpdateDialog(true, false, DialogParent::current(), false);
                dialog->exec();
                delete dialog;
            } else {
                m_pCtrlMgr->showMessage(13, QString::number(nNeeded), nullptr);
            }
        } else if (!m_bMapPage) {
            auto *dialog = new NewUpdateAvailableDialog(false, m_bOfferBackup, DialogParent::current());
            dialog->exec();
            delete dialog;
        } else if (UpdateSpace::downloadFits(&nNeeded)) {
            // From the map page the controller starts the download without another dialog here,
            // and a lack of space is reported through the controller too instead of by message 13.
            m_pCtrlMgr->doDownloadDeivceUpdateFile();
        } else {
            m_pCtrlMgr->reportPcSpaceShortage(QString::number(nNeeded));
        }
        break;
    }
    case DEVICE_CHECKERROR:
    case MAP_CHECKERROR:
        m_pCtrlMgr->showMessage(11, QString(), this);
        break;
    case DEVICE_INTERNETERROR:
    case MAP_INTERNETERROR:
        // After the hand-over this window is closed and another step has begun, so the error is
        // not shown.
        if (!m_bHandedOn)
            m_pCtrlMgr->showMessage(8, QString(), this);
        break;
    default:
        break;
    }
}

void CheckUpdateDialog::slotdevRefresh(bool bArrival)
{
    logMessage(1, "[CheckUpdateDialog][slotdevRefresh]");
    // A removal ends the check, as its device is gone. The dialog closes on an arrival as well,
    // but the check is then not terminated here. Both end with accept(), so the result code does
    // not tell them apart.
    if (!bArrival)
        m_pCtrlMgr->terminateCheckUpdate();
    accept();
}

void CheckUpdateDialog::slotStop()
{
    logMessage(1, "[CheckUpdateDialog][slotStop]");
    // The check is ended before the window closes, and the result is the same accepted code as
    // after a hand-over.
    m_pCtrlMgr->terminateCheckUpdate();
    accept();
}
