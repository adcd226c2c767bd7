#include "sync/mydevsharesyncwidget.h"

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
#include <QTextStream>
#include <QTimer>
#include <QVariantMap>

namespace {

int g_retryWaitMs = 5000;
int g_startDelayMs = 1000;

struct ServiceInfo
{
    const char *name; // Komoot, Routeyou, ... in the log
    const char *labelWord;
    int base;
    const QString *script;
    const QString *package;
    const char *folder;
};

const ServiceInfo kServices[MyDevShareSyncWidget::RouteServiceCount] = {
    {"Komoot", "Komoot", 210, &WorkFiles::kKomootScript, &WorkFiles::kKomootPackage, "Kelpa/komoot"},
    {"Routeyou", "RouteYou", 230, &WorkFiles::kRouteyouScript, &WorkFiles::kRouteyouPackage,
     "Kelpa/routeyou"},
    {"StravaRoute", "StravaRoute", 250, &WorkFiles::kStravaRouteScript, &WorkFiles::kStravaRoutePackage,
     "Kelpa/stravaroute"},
    {"Segment", nullptr, 100, &WorkFiles::kSegmentScript, &WorkFiles::kSegmentPackage, "Kelpa/segments"},
};

// A JSON true, a non-zero number, or a text other than "", "0" and "false".
bool settingBool(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = value.toString();
        return !text.isEmpty() && text != QLatin1String("0") &&
               text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    }
    default:
        return false;
    }
}

// A decimal text or a number; any other text gives 0.
int countValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double)
        return int(value.toDouble());
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok, 10);
    return ok ? number : 0;
}

QString jsonObject(const QList<QPair<QString, QString>> &members)
{
    QStringList parts;
    for (const auto &member : members)
        parts << SyncJson::quoted(member.first) + QLatin1Char(':') + SyncJson::quoted(member.second);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

const QStringList kRouteProjects{QStringLiteral("H214"), QStringLiteral("H237"), QStringLiteral("H258")};
const QStringList kSegmentProjects{QStringLiteral("H196"), QStringLiteral("H237"), QStringLiteral("H214"),
                                   QStringLiteral("H258")};

} // namespace

int MyDevShareSyncWidget::retryWaitMs()
{
    return g_retryWaitMs;
}

void MyDevShareSyncWidget::setRetryWaitMs(int ms)
{
    g_retryWaitMs = ms;
}

int MyDevShareSyncWidget::startDelayMs()
{
    return g_startDelayMs;
}

void MyDevShareSyncWidget::setStartDelayMs(int ms)
{
    g_startDelayMs = ms;
}

MyDevShareSyncWidget::MyDevShareSyncWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::MyDevShareSyncWidget)
{
    logMessage(1, "[MyDevShareSyncWidget][MyDevShareSyncWidget][Entry]");
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    setButtonFont();

    connect(ui->btn_sync, SIGNAL(clicked()), this, SLOT(sync()));
    connect(ui->btn_sync_again, SIGNAL(clicked()), this, SLOT(slotSyncAgain()));
    connect(m_ctrl, SIGNAL(actionFinish(ACTION_STATUS, QString)), this,
            SLOT(slotActionFinish(ACTION_STATUS, QString)));
    connect(this, SIGNAL(emitSync2Update(ACTION_STATUS, QString)), m_ctrl,
            SLOT(slotHandleResults(ACTION_STATUS, QString)));

    m_sUser = m_ctrl->signedInUser();
    m_sSession = m_ctrl->sessionId();
    m_devInfoEx = m_ctrl->currentDevice();
    m_driveRoots = m_ctrl->driveRoots();
    m_sComPort = m_ctrl->comPort();

    m_pRetryTimer = new QTimer(this);
    m_pRetryTimer->setSingleShot(true);

    ui->label_upload->hide();
    ui->label_download->hide();
    ui->label_segment->hide();
    ui->groupBox_sync->setTitle(brandTitle());
    ui->label_sync->setText(doneText());
    logMessage(1, "[MyDevShareSyncWidget][MyDevShareSyncWidget][End]");
}

MyDevShareSyncWidget::~MyDevShareSyncWidget()
{
    logMessage(1, "[MyDevShareSyncWidget][~MyDevShareSyncWidget]");
    delete m_pBusyTimer;
    m_pBusyTimer = nullptr;
    delete ui;
}

// ---- texts -----------------------------------------------------------------

QString MyDevShareSyncWidget::brandTitle() const
{
    return m_ctrl->isSecondBrand() ? QCoreApplication::translate("QObject", "OrbistanZarto synchronisation")
                                   : QCoreApplication::translate("QObject", "VurShare synchronisation");
}

QString MyDevShareSyncWidget::doneText() const
{
    return m_ctrl->isSecondBrand()
               ? QCoreApplication::translate("QObject",
                                             "All data has been uploaded to OrbistanZarto successfully.")
               : QCoreApplication::translate("QObject",
                                             "All data has been uploaded to VurShare successfully.");
}

QString MyDevShareSyncWidget::partialText() const
{
    return m_ctrl->isSecondBrand()
               ? QCoreApplication::translate("QObject", "Some data cannot be uploaded to OrbistanZarto.")
               : QCoreApplication::translate("QObject", "Some data cannot be uploaded to VurShare.");
}

QString MyDevShareSyncWidget::offlineText() const
{
    return m_ctrl->isSecondBrand()
               ? QCoreApplication::translate("QObject",
                                             "Connect to the Internet to upload your data to OrbistanZarto.")
               : QCoreApplication::translate("QObject",
                                             "Connect to the Internet to upload your data to VurShare.");
}

void MyDevShareSyncWidget::setButtonFont()
{
    const QString code = m_ctrl->langCode();
    int size = 12;
    if (QStringList{"pt", "bg", "ca", "el", "ru"}.contains(code))
        size = 8;
    else if (QStringList{"de", "ro", "hu"}.contains(code))
        size = 9;
    else if (QStringList{"da", "nl", "fr", "pl", "es", "sl", "sk", "cs", "sr"}.contains(code))
        size = 10;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(size);
    ui->btn_sync->setFont(font);
    ui->btn_sync_again->setFont(font);
}

// ---- skins -----------------------------------------------------------------

void MyDevShareSyncWidget::stopBusy()
{
    if (!m_pBusyTimer)
        return;
    m_pBusyTimer->stop();
    delete m_pBusyTimer;
    m_pBusyTimer = nullptr;
}

void MyDevShareSyncWidget::startBusy()
{
    stopBusy();
    ui->label_syncicon->show();
    m_pBusyTimer = new QTimer(this);
    connect(m_pBusyTimer, SIGNAL(timeout()), this, SLOT(syncBusySkin()));
    m_pBusyTimer->start(500);
}

void MyDevShareSyncWidget::syncBusySkin()
{
    if (m_nBusyFrame > 6)
        m_nBusyFrame = 1;
    ui->label_syncicon->setPixmap(QPixmap(QStringLiteral(":/res/loading0%1.png").arg(m_nBusyFrame)));
    ++m_nBusyFrame;
}

void MyDevShareSyncWidget::skinSync(ACTION_STATUS status, QString sResult)
{
    Q_UNUSED(sResult);
    logMessage(1, "[MyDevShareSyncWidget][skinSync][Entry] status:%d", int(status));
    stopBusy();
    m_nSyncStatus = status;
    const int code = status;
    if (code != 73 && code != 74 && code != 75 && code != 76 && code != 77 && code != 107)
        return;
    endRun();
    ui->label_upload->hide();
    ui->label_download->hide();
    ui->label_segment->hide();
    ui->label_sync->show();
    ui->btn_sync->setEnabled(true);
    switch (code) {
    case 73:
        ui->label_sync->setText(doneText());
        ui->label_syncicon->setPixmap(QPixmap(QStringLiteral(":/res/check-icon.png")));
        if (IniSettings().getBool(QStringLiteral("DEBUG"), QStringLiteral("Sync")))
            ui->btn_sync->setText(QCoreApplication::translate("MyDevShareSyncWidget", "test"));
        else
            ui->btn_sync->setText(QCoreApplication::translate("QObject", "View my data"));
        ui->btn_sync_again->show();
        break;
    case 74:
        ui->label_sync->setText(doneText());
        ui->label_syncicon->hide();
        ui->label_syncicon->setPixmap(QPixmap(QStringLiteral(":/res/check-icon.png")));
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "View my data"));
        ui->btn_sync_again->show();
        m_ctrl->showMessage(15, QString(), nullptr);
        m_ctrl->openWebSite(false, true);
        break;
    case 75:
        ui->label_sync->setText(partialText());
        ui->label_syncicon->hide();
        break;
    case 76:
    case 107:
        ui->label_sync->setText(offlineText());
        ui->label_syncicon->hide();
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "Try again"));
        break;
    case 77:
        ui->label_sync->setText(partialText());
        ui->label_syncicon->hide();
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "Sync again"));
        m_ctrl->showMessage(16, QString(), nullptr);
        break;
    default:
        break;
    }
    logMessage(1, "[MyDevShareSyncWidget][skinSync][End]");
}

void MyDevShareSyncWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setButtonFont();
    ui->retranslateUi(this);
    setWindowTitle(QString());
    ui->groupBox_sync->setTitle(brandTitle());
    ui->label_sync->setText(doneText());
    switch (m_nSyncStatus) {
    case 73:
        ui->label_sync->setText(doneText());
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "View my data"));
        ui->btn_sync_again->show();
        break;
    case 74:
        ui->label_sync->setText(doneText());
        break;
    case 75:
    case 77:
    case 79:
        ui->label_sync->setText(partialText());
        break;
    case 76:
    case 107:
        ui->label_sync->setText(offlineText());
        break;
    case 78:
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "Stop"));
        ui->label_upload->setText(
            QCoreApplication::translate("QObject", "%1 Uploading history items").arg(m_sRecords));
        ui->label_download->setText(
            QCoreApplication::translate("QObject", "%1 tracks downloading").arg(m_sTracks));
        ui->label_segment->setText(QCoreApplication::translate("QObject", "segments downloading"));
        break;
    default:
        break;
    }
}

// ---- starting and stopping -------------------------------------------------

void MyDevShareSyncWidget::endRun()
{
    m_nRunStep = 0;
    m_pRetryTimer->stop();
}

void MyDevShareSyncWidget::scheduleRun()
{
    m_nSyncTrigger = 2;
    m_nRunStep = 1;
    QTimer::singleShot(startDelayMs(), this, [this] {
        if (isZartoMkB()) {
            slotGetCustomSetting();
        } else {
            m_nRunStep = 2;
            slotCheckSyncList();
        }
    });
}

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
    if (m_nRunStep != 0) {
        logMessage(1, "[MyDevShareSyncWidget][sync][End] a run is under way");
        return;
    }
    scheduleRun();
    logMessage(1, "[MyDevShareSyncWidget][sync][End]");
}

void MyDevShareSyncWidget::slotSyncAgain()
{
    logMessage(1, "[MyDevShareSyncWidget][slotSyncAgain][Entry]");
    ui->btn_sync_again->hide();
    ui->btn_sync->setEnabled(false);
    if (m_nRunStep != 0) {
        logMessage(1, "[MyDevShareSyncWidget][slotSyncAgain][End] a run is under way");
        return;
    }
    scheduleRun();
    logMessage(1, "[MyDevShareSyncWidget][slotSyncAgain][End]");
}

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

void MyDevShareSyncWidget::startServiceChecks()
{
    logMessage(1, "[MyDevShareSyncWidget][startServiceChecks][Entry]");
    if (m_ctrl->checkUpdateDialog()) {
        logMessage(1, "[MyDevShareSyncWidget][startServiceChecks][End] update dialog open");
        endRun();
        return;
    }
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
    ui->btn_sync_again->hide();
    ui->btn_sync->setEnabled(false);
    const bool mkb = isZartoMkB();
    m_ctrl->checkSync(
        jsonObject({{QStringLiteral("type"), mkb ? QStringLiteral("MkB") : QStringLiteral("MkA")},
                    {QStringLiteral("mount"), mkb ? dataRoot() : m_sComPort},
                    {QStringLiteral("session"), m_sSession},
                    {QStringLiteral("user"), m_sUser}}));
    logMessage(1, "[MyDevShareSyncWidget][slotCheckSyncList][End]");
}

void MyDevShareSyncWidget::doParserSyncList(QString sResult)
{
    logMessage(1, "[MyDevShareSyncWidget][doParserSyncList][Entry]");
    m_nRecords = -1;
    m_nTracks = -1;
    m_nDelete = -1;
    m_nError = 0;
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
        ui->btn_sync->setEnabled(true);
        ui->btn_sync->setText(QCoreApplication::translate("QObject", "Stop"));
        startBusy();
        nextDownloadAfter(-1);
        logMessage(1, "[MyDevShareSyncWidget][doParserSyncList][End] work");
        return;
    }
    ui->btn_sync->setEnabled(true);
    ui->label_sync->show();
    ui->label_sync->setText(doneText());
    ui->label_syncicon->setPixmap(QPixmap(QStringLiteral(":/res/check-icon.png")));
    ui->btn_sync->setText(QCoreApplication::translate("QObject", "View my data"));
    ui->btn_sync_again->show();
    // The section shows done already: the run is over whatever the pass says.
    endRun();
    if (m_nError != 0)
        m_ctrl->reportSyncStopped();
    else
        m_ctrl->uploadRecordsAndFinish();
    logMessage(1, "[MyDevShareSyncWidget][doParserSyncList][End] nothing to do");
}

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
        skinSync(status, sResult);
        if (m_nSyncTrigger != 2)
            emit emitSync2Update(SYNC_FINISHED, QString());
        return;
    case 78: {
        m_ctrl->setMyDeviceRegWidgetButton(false);
        m_nSyncStatus = 78;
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
            if (m_nSegmentDownload) {
                if (m_bDelAfter) {
                    ui->label_segment->show();
                    ui->label_segment->setText(
                        QCoreApplication::translate("QObject", "segments downloading"));
                }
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

// ---- route and segment packages --------------------------------------------

QString MyDevShareSyncWidget::dataRoot() const
{
    return m_driveRoots.value(1);
}

QString MyDevShareSyncWidget::deviceFolder(int service) const
{
    const QString root = dataRoot();
    if (root.isEmpty())
        return QString();
    return DeviceFiles::resolve(root, QString::fromLatin1(kServices[service].folder));
}

bool MyDevShareSyncWidget::linked(int service) const
{
    switch (service) {
    case Komoot:
        return m_bKomootLinked;
    case Routeyou:
        return m_bRouteyouLinked;
    case StravaRoute:
        return m_bStravaRouteLinked;
    case Segment:
        return m_bStravaLinked;
    default:
        return false;
    }
}

void MyDevShareSyncWidget::docheck(int service)
{
    logMessage(1, "[MyDevShareSyncWidget][docheck%s][Entry]", kServices[service].name);
    ui->btn_sync_again->hide();
    ui->btn_sync->setEnabled(false);
    const Worker::DEVINFO *info = m_devInfoEx.ppDevInfo ? *m_devInfoEx.ppDevInfo : nullptr;
    const QString request = jsonObject({{QStringLiteral("session"), m_sSession},
                                        {QStringLiteral("user"), m_sUser},
                                        {QStringLiteral("uuid"), info ? info->sUUID : QString()},
                                        {QStringLiteral("sku"), info ? info->sSkuId : QString()},
                                        {QStringLiteral("hwname"), info ? info->sHwName : QString()}});
    switch (service) {
    case Komoot:
        m_ctrl->checkKomoot(request);
        break;
    case Routeyou:
        m_ctrl->checkRouteyou(request);
        break;
    case StravaRoute:
        m_ctrl->checkStravaRoute(request);
        break;
    default:
        m_ctrl->checkSegment(request);
        break;
    }
}

void MyDevShareSyncWidget::doParserResult(int service, const QString &result)
{
    m_nDownload[service] = 0;
    const QVariantMap members = parseJson(result);
    if (!members.value(QStringLiteral("download")).toString().isEmpty())
        m_nDownload[service] = 1;
}

void MyDevShareSyncWidget::nextCheckAfter(int service)
{
    for (int next = service + 1; next < RouteServiceCount; ++next) {
        if (linked(next)) {
            docheck(next);
            return;
        }
    }
    slotCheckSyncList();
}

void MyDevShareSyncWidget::showPackageLabel(int service)
{
    if (service == Segment) {
        if (m_bDelAfter) {
            ui->label_segment->show();
            ui->label_segment->setText(QCoreApplication::translate("QObject", "segments downloading"));
        }
        return;
    }
    ui->label_segment->show();
    ui->label_segment->setText(
        QCoreApplication::translate("QObject", "segments downloading")
            .replace(QLatin1String("segments"), QLatin1String(kServices[service].labelWord)));
}

void MyDevShareSyncWidget::nextDownloadAfter(int service)
{
    for (int next = service + 1; next < RouteServiceCount; ++next) {
        if (m_nDownload[next]) {
            showPackageLabel(next);
            doSyncPackage(next);
            return;
        }
    }
    doSyncList();
}

void MyDevShareSyncWidget::doSyncPackage(int service)
{
    logMessage(1, "[MyDevShareSyncWidget][doSync%s][Entry]", kServices[service].name);
    QString link;
    QFile script(WorkFiles::tempFile(*kServices[service].script));
    if (script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&script);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char(';'));
            if (fields.size() >= 2 && fields.at(0) == QLatin1String("download"))
                link = fields.at(1);
        }
    }
    if (link.isEmpty()) {
        // Nothing to fetch: this service has no package in this sync.
        logMessage(1, "[MyDevShareSyncWidget][doSync%s] no download url", kServices[service].name);
        m_nDownload[service] = 0;
        nextDownloadAfter(service);
        return;
    }
    const QString package = WorkFiles::tempFile(*kServices[service].package);
    switch (service) {
    case Komoot:
        m_ctrl->syncKomoot(link, package);
        break;
    case Routeyou:
        m_ctrl->syncRouteyou(link, package);
        break;
    case StravaRoute:
        m_ctrl->syncStravaRoute(link, package);
        break;
    default:
        m_ctrl->syncSegment(link, package);
        break;
    }
    logMessage(1, "[MyDevShareSyncWidget][doSync%s][End]", kServices[service].name);
}

void MyDevShareSyncWidget::doDelFolder(int service)
{
    const QString folder = deviceFolder(service);
    if (folder.isEmpty())
        return;
    DelSegmentThread thread(folder);
    thread.start();
    thread.wait();
}

void MyDevShareSyncWidget::doInstall(int service)
{
    logMessage(1, "[MyDevShareSyncWidget][doInstall%s][Entry]", kServices[service].name);
    const QString package = WorkFiles::tempFile(*kServices[service].package);
    const QString folder = deviceFolder(service);
    if (!QFile::exists(package) || folder.isEmpty()) {
        logMessage(1, "[MyDevShareSyncWidget][doInstall%s] no package", kServices[service].name);
        m_nDownload[service] = 0;
        nextDownloadAfter(service);
        return;
    }
    ui->btn_sync_again->hide();
    ui->btn_sync->setEnabled(true);
    switch (service) {
    case Komoot:
        m_ctrl->installKomoot(package, folder);
        break;
    case Routeyou:
        m_ctrl->installRouteyou(package, folder);
        break;
    case StravaRoute:
        m_ctrl->installStravaRoute(package, folder);
        break;
    default:
        m_ctrl->installSegment(package, folder);
        break;
    }
    logMessage(1, "[MyDevShareSyncWidget][doInstall%s][End]", kServices[service].name);
}

void MyDevShareSyncWidget::retryCheck(int service)
{
    if (m_nRetry[service] >= 10) {
        m_nDownload[service] = 0;
        nextCheckAfter(service);
        return;
    }
    ++m_nRetry[service];
    // The wait keeps the window responsive; it ends with the section, and a
    // stop or the end of the run cancels it.
    m_pRetryTimer->disconnect();
    connect(m_pRetryTimer, &QTimer::timeout, this, [this, service] { docheck(service); });
    m_pRetryTimer->start(retryWaitMs());
}

bool MyDevShareSyncWidget::handleRouteStatus(int status, const QString &sResult)
{
    for (int service = 0; service < RouteServiceCount; ++service) {
        const int offset = status - kServices[service].base;
        if (offset < 0 || offset > 10)
            continue;
        if (service == Segment && offset == 7)
            return false; // 107 is handled with the end states
        logMessage(1, "[MyDevShareSyncWidget][slotActionFinish] %s %d", kServices[service].name, offset);
        switch (offset) {
        case 1:
            doParserResult(service, sResult);
            nextCheckAfter(service);
            return true;
        case 2:
            // The check failed: this service has no package in this sync.
        case 4:
        case 5:
        case 10:
            doParserResult(service, offset == 10 ? sResult : QString());
            nextCheckAfter(service);
            return true;
        case 3:
            doDelFolder(service);
            doInstall(service);
            return true;
        case 6:
            m_nDownload[service] = 0;
            nextDownloadAfter(service);
            return true;
        case 9:
            retryCheck(service);
            return true;
        default:
            return true;
        }
    }
    return false;
}

// ---- the named steps -------------------------------------------------------

void MyDevShareSyncWidget::docheckKomoot()
{
    docheck(Komoot);
}
void MyDevShareSyncWidget::docheckRouteyou()
{
    docheck(Routeyou);
}
void MyDevShareSyncWidget::docheckStravaRoute()
{
    docheck(StravaRoute);
}
void MyDevShareSyncWidget::docheckSegment()
{
    docheck(Segment);
}
void MyDevShareSyncWidget::doParserKomootResult(const QString &result)
{
    doParserResult(Komoot, result);
}
void MyDevShareSyncWidget::doParserRouteyouResult(const QString &result)
{
    doParserResult(Routeyou, result);
}
void MyDevShareSyncWidget::doParserStravaRouteResult(const QString &result)
{
    doParserResult(StravaRoute, result);
}
void MyDevShareSyncWidget::doParserSegmentResult(const QString &result)
{
    doParserResult(Segment, result);
}
void MyDevShareSyncWidget::doSyncKomoot()
{
    doSyncPackage(Komoot);
}
void MyDevShareSyncWidget::doSyncRouteyou()
{
    doSyncPackage(Routeyou);
}
void MyDevShareSyncWidget::doSyncStravaRoute()
{
    doSyncPackage(StravaRoute);
}
void MyDevShareSyncWidget::doSyncSegment()
{
    doSyncPackage(Segment);
}
void MyDevShareSyncWidget::doDelKomootFolder()
{
    doDelFolder(Komoot);
}
void MyDevShareSyncWidget::doDelRouteyouFolder()
{
    doDelFolder(Routeyou);
}
void MyDevShareSyncWidget::doDelStravaRouteFolder()
{
    doDelFolder(StravaRoute);
}
void MyDevShareSyncWidget::doDelSegmentFolder()
{
    doDelFolder(Segment);
}
void MyDevShareSyncWidget::doInstallKomoot()
{
    doInstall(Komoot);
}
void MyDevShareSyncWidget::doInstallRouteyou()
{
    doInstall(Routeyou);
}
void MyDevShareSyncWidget::doInstallStravaRoute()
{
    doInstall(StravaRoute);
}
void MyDevShareSyncWidget::doInstallSegment()
{
    doInstall(Segment);
}
