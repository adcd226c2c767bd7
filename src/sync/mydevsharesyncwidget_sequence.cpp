// The sync sequence of the section: starting and stopping a run, the account
// settings and the gate, the record sync check and list, and the results.
#include "sync/mydevsharesyncwidget.h"
#include "sync/mydevsharesyncwidget_shared.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "net/json.h"
#include "platform/devicefiles.h"
#include "sync/delsegmentthread.h"
#include "sync/syncjson.h"
#include "ui_mydevsharesyncwidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QVariantMap>

using namespace SyncSection;

// ---- starting and stopping -------------------------------------------------

void MyDevShareSyncWidget::endRun()
{
    // Step 0 is the idle state that sync() and slotSyncAgain() look for before they start a run.
    // The retry timer is stopped together with it, so that a timeout still pending cannot fire
    // once the run has ended.
    m_nRunStep = 0;
    m_pRetryTimer->stop();
}

// Puts the widgets in the state of a run whose check is not answered yet. btn_sync stays disabled
// until doParserSyncList() knows the outcome; slotActionFinish() reads that same state to tell a
// run still in its checks from one the user can stop.
void MyDevShareSyncWidget::showWaiting()
{
    ui->btn_sync_again->hide();
    ui->btn_sync->setEnabled(false);
    ui->label_upload->hide();
    ui->label_download->hide();
    ui->label_segment->hide();
    ui->label_sync->clear();
    ui->label_sync->show();
    // One run can come here twice, from slotSyncAgain() and then from slotCheckSyncList(), so the
    // busy display is started only when it is not already on.
    if (!isBusy())
        startBusy();
}

// Starts a run after a short delay. m_nRunStep goes from 0 (idle) to 1 (account settings) and then
// 2 (checks and sync). It is set before the timer starts, so a second click during the delay
// already finds a run under way.
void MyDevShareSyncWidget::scheduleRun()
{
    // Trigger 2 marks a run started from the buttons; for it slotActionFinish() does not emit
    // emitSync2Update at the end.
    m_nSyncTrigger = 2;
    m_nRunStep = 1;
    // Passing this as the context drops the call if the widget is destroyed during the delay.
    QTimer::singleShot(startDelayMs(), this, [this] {
        if (isZartoMkB()) {
            slotGetCustomSetting();
        } else {
            // Without account settings to ask for, the run skips step 1 and goes straight to the
            // record check.
            m_nRunStep = 2;
            slotCheckSyncList();
        }
    });
}

// One button serves three purposes, and its translated label decides which. Code that sets the
// label must therefore use the same source text and the same "QObject" context as the comparisons
// here, or the click falls through to starting a run.
void MyDevShareSyncWidget::sync()
{
    logMessage(1, "[MyDevShareSyncWidget][sync][Entry]");
    const QString text = ui->btn_sync->text();
    if (text == QCoreApplication::translate("QObject", "View my data")) {
        m_ctrl->openWebSite(false, false);
        return;
    }
    if (text == QCoreApplication::translate("QObject", "Stop")) {
        m_ctrl->setMyDeviceRegWidgetButton(true);
        m_ctrl->terminateSync();
        endRun();
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "Sync again"));
        m_nSyncStatus = 79;
        ui->label_upload->hide();
        ui->label_download->hide();
        ui->label_segment->hide();
        ui->label_sync->show();
        ui->label_sync->setText(partialText());
        ui->label_syncicon->hide();
        stopBusy();
        logMessage(1, "[MyDevShareSyncWidget][sync][End] stopped");
        return;
    }
    // This test comes after the Stop case because a run that can be stopped has a step other than
    // 0 too; placed earlier, it would swallow the click on Stop.
    if (m_nRunStep != 0) {
        logMessage(1, "[MyDevShareSyncWidget][sync][End] a run is under way");
        return;
    }
    scheduleRun();
    logMessage(1, "[MyDevShareSyncWidget][sync][End]");
}

// Unlike sync(), this shows the waiting state at once instead of leaving the widgets as they are
// until the start delay is over. A click during a run only takes both buttons out of reach again.
void MyDevShareSyncWidget::slotSyncAgain()
{
    logMessage(1, "[MyDevShareSyncWidget][slotSyncAgain][Entry]");
    if (m_nRunStep != 0) {
        ui->btn_sync_again->hide();
        ui->btn_sync->setEnabled(false);
        logMessage(1, "[MyDevShareSyncWidget][slotSyncAgain][End] a run is under way");
        return;
    }
    showWaiting();
    scheduleRun();
    logMessage(1, "[MyDevShareSyncWidget][slotSyncAgain][End]");
}

// Only sends the request. The answer comes back through slotActionFinish(), as status 36 with the
// settings or as 37 when they were not read.
void MyDevShareSyncWidget::slotGetCustomSetting()
{
    logMessage(1, "[MyDevShareSyncWidget][slotGetCustomSetting][Entry]");
    m_ctrl->getCustomSetting(jsonObject({{QStringLiteral("session"), m_ctrl->sessionId()},
                                         {QStringLiteral("user"), m_ctrl->signedInUser()}}));
    logMessage(1, "[MyDevShareSyncWidget][slotGetCustomSetting][End]");
}

// ---- account settings and the gate -----------------------------------------

void MyDevShareSyncWidget::doParserCustomSetting(QString sResult)
{
    logMessage(1, "[MyDevShareSyncWidget][doParserCustomSetting][Entry]");
    const QVariantMap settings = parseJson(sResult);
    // A key that is absent from the reply leaves its flag at the value it had before, so a partial
    // or unreadable reply does not switch a service off.
    auto take = [&settings](const char *key, bool *flag) {
        const auto it = settings.constFind(QLatin1String(key));
        if (it != settings.constEnd())
            *flag = settingBool(it.value());
    };
    take("StravaLinked", &m_bStravaLinked);
    take("delafter", &m_bDelAfter);
    take("komootLinked", &m_bKomootLinked);
    take("routeyouLinked", &m_bRouteyouLinked);
    take("stravarouteLinked", &m_bStravaRouteLinked);
    // A service's folder is kept only while the service is linked and delafter is set. With
    // StravaLinked true and delafter false, !(true && false) holds and doDelSegmentFolder() is
    // called.
    if (isZartoMkB()) {
        if (!(m_bStravaLinked && m_bDelAfter))
            doDelSegmentFolder();
        if (!(m_bKomootLinked && m_bDelAfter))
            doDelKomootFolder();
        if (!(m_bRouteyouLinked && m_bDelAfter))
            doDelRouteyouFolder();
        if (!(m_bStravaRouteLinked && m_bDelAfter))
            doDelStravaRouteFolder();
    }
    logMessage(1, "[MyDevShareSyncWidget][doParserCustomSetting][End]");
}

// Narrows the linked flags to what the connected device's project supports and then begins the
// service checks. It runs after doParserCustomSetting(), which would otherwise set the flags again
// from the account.
void MyDevShareSyncWidget::startServiceChecks()
{
    logMessage(1, "[MyDevShareSyncWidget][startServiceChecks][Entry]");
    if (m_ctrl->checkUpdateDialog()) {
        logMessage(1, "[MyDevShareSyncWidget][startServiceChecks][End] update dialog open");
        endRun();
        return;
    }
    // Both pointer levels can be null when no device is known; the project code is then empty.
    const QString project =
        m_devInfoEx.ppDevInfo && *m_devInfoEx.ppDevInfo ? (*m_devInfoEx.ppDevInfo)->sProjectCode : QString();
    if (!kRouteProjects.contains(project)) {
        m_bKomootLinked = false;
        m_bRouteyouLinked = false;
        m_bStravaRouteLinked = false;
    }
    if (!isZartoMkB() || !kSegmentProjects.contains(project))
        m_bStravaLinked = false;
    m_nRunStep = 2;
    nextCheckAfter(-1);
    logMessage(1, "[MyDevShareSyncWidget][startServiceChecks][End]");
}

// ---- record sync check and list --------------------------------------------

void MyDevShareSyncWidget::slotCheckSyncList()
{
    logMessage(1, "[MyDevShareSyncWidget][slotCheckSyncList][Entry]");
    // A ZartoMkA's rides are read first, which takes long at the line rate.
    showWaiting();
    // The four keys are the ones PreSyncWorker::doCheckSync() reads. "mount" has two meanings
    // there: the data volume's root for an MkB, the serial port name for an MkA.
    const bool mkb = isZartoMkB();
    m_ctrl->checkSync(
        jsonObject({{QStringLiteral("type"), mkb ? QStringLiteral("MkB") : QStringLiteral("MkA")},
                    {QStringLiteral("mount"), mkb ? dataRoot() : m_sComPort},
                    {QStringLiteral("session"), m_sSession},
                    {QStringLiteral("user"), m_sUser}}));
    logMessage(1, "[MyDevShareSyncWidget][slotCheckSyncList][End]");
}

// Reads the counts of the sync list and chooses between downloading, uploading and finishing. The
// three counts must all be present; "error" and "corrupt" are optional and count as none when
// absent.
void MyDevShareSyncWidget::doParserSyncList(QString sResult)
{
    logMessage(1, "[MyDevShareSyncWidget][doParserSyncList][Entry]");
    m_nRecords = -1;
    m_nTracks = -1;
    m_nDelete = -1;
    m_nError = 0;
    m_bCorruptRides = false;
    const QVariantMap result = parseJson(sResult);
    if (!result.contains(QStringLiteral("records")) || !result.contains(QStringLiteral("tracks")) ||
        !result.contains(QStringLiteral("delete"))) {
        // No readable sync list is no work to do: the check failed.
        logMessage(1, "[MyDevShareSyncWidget][doParserSyncList][End] no sync list");
        slotActionFinish(SYNC_CHECKERROR, QString());
        return;
    }
    if (result.contains(QStringLiteral("records")))
        m_nRecords = countValue(result.value(QStringLiteral("records")));
    if (result.contains(QStringLiteral("tracks")))
        m_nTracks = countValue(result.value(QStringLiteral("tracks")));
    if (result.contains(QStringLiteral("delete")))
        m_nDelete = countValue(result.value(QStringLiteral("delete")));
    if (result.contains(QStringLiteral("error")))
        m_nError = countValue(result.value(QStringLiteral("error")));
    // Kept beyond this method: slotActionFinish() uses it at the end of the sync to tell the user
    // about rides that must be removed by hand.
    m_bCorruptRides = countValue(result.value(QStringLiteral("corrupt"))) != 0;

    // Waiting packages are work even when the record list is empty. With 0 records, 0 tracks, 0
    // deletions and one Komoot package, the run still goes to the download steps, which is why
    // doSyncList() has its own branches for three zero counts.
    const bool packages =
        m_nKomootDownload || m_nRouteyouDownload || m_nStravaRouteDownload || m_nSegmentDownload;
    if (m_nRecords != 0 || m_nTracks != 0 || m_nDelete != 0 || packages) {
        ui->label_upload->setText(
            QCoreApplication::translate("QObject", "%1 Uploading history items").arg(m_nRecords));
        ui->label_download->setText(
            QCoreApplication::translate("QObject", "%1 tracks downloading").arg(m_nTracks));
        ui->label_upload->show();
        ui->label_download->show();
        ui->label_sync->hide();
        // From here the user can stop the run, and the enabled button also makes
        // slotActionFinish() refuse a second run when new settings arrive.
        ui->btn_sync->setEnabled(true);
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "Stop"));
        startBusy();
        nextDownloadAfter(-1);
        logMessage(1, "[MyDevShareSyncWidget][doParserSyncList][End] work");
        return;
    }
    ui->btn_sync->setEnabled(true);
    ui->btn_sync->setText(QCoreApplication::translate("QObject", "View my data"));
    ui->btn_sync_again->show();
    // Done shows only when the pass has ended so (its 73); the run is over
    // for the buttons.
    endRun();
    // Nothing is left to transfer, but rides that could not be given still keep this from ending
    // as a success.
    if (m_nError != 0)
        m_ctrl->reportSyncStopped();
    else
        m_ctrl->uploadRecordsAndFinish();
    logMessage(1, "[MyDevShareSyncWidget][doParserSyncList][End] nothing to do");
}

// Starts the record sync if the list holds work, otherwise only ends the run. The device path goes
// under "drive" here, not under "mount" as in slotCheckSyncList().
void MyDevShareSyncWidget::doSyncList()
{
    logMessage(1, "[MyDevShareSyncWidget][doSyncList][Entry]");
    if (m_nRecords != 0 || m_nTracks != 0 || m_nDelete != 0) {
        const bool mkb = isZartoMkB();
        const bool kept = IniSettings().getBool(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"));
        m_ctrl->synclist(
            jsonObject({{QStringLiteral("type"), mkb ? QStringLiteral("MkB") : QStringLiteral("MkA")},
                        {QStringLiteral("drive"), mkb ? dataRoot() : m_sComPort},
                        {QStringLiteral("session"), m_sSession},
                        {QStringLiteral("user"), m_sUser},
                        {QStringLiteral("kept"), kept ? QStringLiteral("true") : QStringLiteral("false")}}));
    } else if (m_nError != 0) {
        m_ctrl->reportSyncStopped();
    } else {
        m_ctrl->uploadRecordsAndFinish();
    }
    logMessage(1, "[MyDevShareSyncWidget][doSyncList][End]");
}

// ---- results ---------------------------------------------------------------

void MyDevShareSyncWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    // The sign-in result carries the session identifier.
    logMessage(1, "[MyDevShareSyncWidget][slotActionFinish] status:%d result:%s", int(status),
               status == LOGIN_SUCCESS ? "" : qPrintable(sResult));
    // The received code is kept apart from status, because status may be changed to SYNC_STOPPED
    // below while the switch and the test for 73 need the original number.
    const int code = status;
    switch (code) {
    case 36:
        // A run that the user can stop is not joined by a second one. A run
        // still in its checks is replaced: the controller keeps only the
        // newest sync worker, so the older steps end without a status.
        if (m_nRunStep == 2 && ui->btn_sync->isEnabled()) {
            logMessage(1, "[MyDevShareSyncWidget][slotActionFinish] a run is under way");
            return;
        }
        m_pRetryTimer->stop();
        // A replaced run falls back to step 1, so a 37 arriving before startServiceChecks() would
        // still end it.
        m_nRunStep = 1;
        doParserCustomSetting(sResult);
        if (m_ctrl->romSizeManage()) {
            endRun();
            return;
        }
        startServiceChecks();
        return;
    case 37:
        // The settings were not read: the run ends here, the widgets stay.
        if (m_nRunStep == 1)
            endRun();
        return;
    case 71:
        doParserSyncList(sResult);
        return;
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 107:
        // Rides the service or the device could not give count: the sync
        // did not upload all.
        if (code == 73 && m_nError != 0)
            status = SYNC_STOPPED;
        {
            // A box of the skin runs its own loop: the page may be rebuilt.
            QPointer<MyDevShareSyncWidget> self(this);
            // Taken and cleared before skinSync(), since the widget may be gone afterwards. The
            // test uses the changed status: a 73 with errors has become SYNC_STOPPED by now, so
            // its corrupt rides are reported as well.
            const bool corruptRides = m_bCorruptRides && status == SYNC_STOPPED;
            m_bCorruptRides = false;
            skinSync(status, sResult);
            if (!self)
                return;
            if (corruptRides) {
                // Rides on the device that no record can be made of stay
                // there: the user is told to remove them.
                m_ctrl->showMessage(15, QString(), nullptr);
                if (!self)
                    return;
            }
        }
        if (m_nSyncTrigger != 2)
            emit emitSync2Update(SYNC_FINISHED, QString());
        return;
    case 78: {
        m_ctrl->setMyDeviceRegWidgetButton(false);
        m_nSyncStatus = 78;
        // Progress during the sync. A count missing from the result keeps the text of the previous
        // one, so the labels do not fall back to empty.
        const QVariantMap counts = parseJson(sResult);
        if (counts.contains(QStringLiteral("records")))
            m_sRecords = counts.value(QStringLiteral("records")).toString();
        if (counts.contains(QStringLiteral("tracks")))
            m_sTracks = counts.value(QStringLiteral("tracks")).toString();
        ui->label_upload->setText(
            QCoreApplication::translate("QObject", "%1 Uploading history items").arg(m_sRecords));
        ui->label_download->setText(
            QCoreApplication::translate("QObject", "%1 tracks downloading").arg(m_sTracks));
        ui->label_upload->show();
        ui->label_download->show();
        if (isZartoMkB()) {
            // Only one package label is shown. Segments come first, then the first route service
            // in enum order that has a download.
            if (m_nSegmentDownload) {
                showPackageLabel(Segment);
            } else {
                for (int service = Komoot; service <= StravaRoute; ++service) {
                    if (m_nDownload[service]) {
                        showPackageLabel(service);
                        break;
                    }
                }
            }
        }
        return;
    }
    default:
        handleRouteStatus(code, sResult);
        return;
    }
}
