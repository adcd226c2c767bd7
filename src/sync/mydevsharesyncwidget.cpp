/*
 * Builds the sync section and keeps its labels, buttons and busy picture in step with the latest
 * status code. The constructor copies the account and device values from the controller and
 * connects the signals that carry status codes both ways. skinSync() paints an end state and
 * stores its code in m_nSyncStatus, from which changeEvent() rebuilds the texts after a language
 * change. The table and helpers in SyncSection also serve the package steps.
 */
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
#include <QTextStream>
#include <QTimer>
#include <QVariantMap>
namespace {

// Both waits are in milliseconds and shared by all sections in the process, not kept per widget.
int g_retryWaitMs = 5000;
int g_startDelayMs = 1000;

} // namespace

namespace SyncSection {

// Rows are indexed by RouteService, so their order must follow the enum. The number is the base of
// a service's status codes: 233 is base 230 plus offset 3, a RouteYou download that has ended.
// Offsets run from 0 to 10, so bases must lie more than 10 apart.
const ServiceInfo kServices[MyDevShareSyncWidget::RouteServiceCount] = {
    {"Komoot", "Komoot", 210, &WorkFiles::kKomootScript, &WorkFiles::kKomootPackage, "Kelpa/komoot"},
    {"Routeyou", "RouteYou", 230, &WorkFiles::kRouteyouScript, &WorkFiles::kRouteyouPackage,
     "Kelpa/routeyou"},
    {"StravaRoute", "StravaRoute", 250, &WorkFiles::kStravaRouteScript, &WorkFiles::kStravaRoutePackage,
     "Kelpa/stravaroute"},
    {"Segment", nullptr, 100, &WorkFiles::kSegmentScript, &WorkFiles::kSegmentPackage, "Kelpa/segments"},
};

// Accepts a flag sent as a bool, a number or text. The texts "", "0" and "False" are false and any
// other text is true, even "no"; null, lists and other types are false.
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

// A double is cut to its whole part, 3.7 to 3, because its text "3.7" would fail the integer parse
// below. Text is trimmed, so " 12 " gives 12, while "12a" gives 0.
int countValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double)
        return int(value.toDouble());
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok, 10);
    return ok ? number : 0;
}

// Members are written in the order given, and both names and values go through SyncJson::quoted(),
// so even a number is passed as text.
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

} // namespace SyncSection

using namespace SyncSection;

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
    // This has to come before setButtonFont() and brandTitle(), which read the language and the
    // brand from the controller.
    m_ctrl = VurAgentCtrlMgr::getInstance();
    setButtonFont();

    // These connections are matched by their text at run time. A renamed slot or changed parameter
    // type still compiles, but the connection then fails with only a warning.
    connect(ui->btn_sync, SIGNAL(clicked()), this, SLOT(sync()));
    connect(ui->btn_sync_again, SIGNAL(clicked()), this, SLOT(slotSyncAgain()));
    connect(m_ctrl, SIGNAL(actionFinish(ACTION_STATUS, QString)), this,
            SLOT(slotActionFinish(ACTION_STATUS, QString)));
    connect(this, SIGNAL(emitSync2Update(ACTION_STATUS, QString)), m_ctrl,
            SLOT(slotHandleResults(ACTION_STATUS, QString)));

    // The package steps read these copies and do not ask the controller again: docheck() sends the
    // user and session, and dataRoot() picks from the drive roots.
    m_sUser = m_ctrl->signedInUser();
    m_sSession = m_ctrl->sessionId();
    m_devInfoEx = m_ctrl->currentDevice();
    m_driveRoots = m_ctrl->driveRoots();
    m_sComPort = m_ctrl->comPort();

    // Single shot, so one wait leads to one new check; retryCheck() connects and starts it.
    m_pRetryTimer = new QTimer(this);
    m_pRetryTimer->setSingleShot(true);

    ui->label_upload->hide();
    ui->label_download->hide();
    ui->label_segment->hide();
    ui->groupBox_sync->setTitle(brandTitle());
    // Nothing is known of this device's sync yet: no tick and no done text
    // until a run has ended so.
    ui->label_sync->clear();
    ui->label_syncicon->hide();
    logMessage(1, "[MyDevShareSyncWidget][MyDevShareSyncWidget][End]");
}

MyDevShareSyncWidget::~MyDevShareSyncWidget()
{
    logMessage(1, "[MyDevShareSyncWidget][~MyDevShareSyncWidget]");
    // The timer's slot draws on ui, so the timer goes before ui does.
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
    // The code must match an entry exactly: "de" gets 9 points, while "en" or a longer form such
    // as "pt-BR" keeps 12.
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
    // Stopping alone is not enough: isBusy() tells a busy section by this pointer being set.
    delete m_pBusyTimer;
    m_pBusyTimer = nullptr;
}

void MyDevShareSyncWidget::startBusy()
{
    // An earlier timer goes first, so repeated calls never leave two running. The frame number is
    // not reset, and the picture goes on where it stopped.
    stopBusy();
    m_pBusyTimer = new QTimer(this);
    connect(m_pBusyTimer, SIGNAL(timeout()), this, SLOT(syncBusySkin()));
    m_pBusyTimer->start(500);
    // The icon may hold an earlier run's tick: the next busy picture shows
    // at once, and the timer goes on from it.
    ui->label_syncicon->setPixmap(
        QPixmap(QStringLiteral(":/res/loading0%1.png").arg(m_nBusyFrame > 6 ? 1 : m_nBusyFrame)));
    ui->label_syncicon->show();
}

// m_nBusyFrame holds the next picture to draw and may rest at 7, which is why it is wrapped before
// use here and in startBusy(). Frame 6 is drawn, the number becomes 7, and the next tick wraps it
// to 1.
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
    // Stored before the test below, so a code that is no end state is remembered for changeEvent()
    // too; apart from that it only stops the busy picture.
    m_nSyncStatus = status;
    const int code = status;
    if (code != 73 && code != 74 && code != 75 && code != 76 && code != 77 && code != 107)
        return;
    // The run ends before the button is enabled again, because a second start is refused while one
    // is under way.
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
        ui->label_syncicon->show();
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
        {
            // The box runs its own loop, in which this section may go.
            VurAgentCtrlMgr *ctrl = m_ctrl;
            // No member may be touched from here on: ctrl is a local copy, and after the switch
            // only the log line is left.
            ctrl->showMessage(15, QString(), nullptr);
            ctrl->openWebSite(false, true);
        }
        break;
    // The button is renamed only while it reads "Stop" in the current language, so the compare
    // relies on the caption having come from the same translation key. Other captions stay.
    case 75:
        ui->label_sync->setText(partialText());
        ui->label_syncicon->hide();
        // Nothing runs any more: a "Stop" of the run becomes its restart.
        if (ui->btn_sync->text() == QCoreApplication::translate("QObject", "Stop"))
            ui->btn_sync->setText(QCoreApplication::translate("QObject", "Sync again"));
        break;
    case 76:
    // 107 is the segment service's offset 7 on base 100, which handleRouteStatus() leaves to the
    // end states.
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
    // This puts back the form's own texts, so whatever depends on brand, state or counts has to be
    // set again after it.
    ui->retranslateUi(this);
    setWindowTitle(QString());
    ui->groupBox_sync->setTitle(brandTitle());
    ui->label_sync->clear();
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
        // The counts are kept as members so that they can be put into the newly translated pattern
        // here.
        ui->label_upload->setText(
            QCoreApplication::translate("QObject", "%1 Uploading history items").arg(m_sRecords));
        ui->label_download->setText(
            QCoreApplication::translate("QObject", "%1 tracks downloading").arg(m_sTracks));
        // -1 means no package label has been shown yet. The segment wording is then only filled
        // in; whether the label is visible does not change.
        ui->label_segment->setText(packageLabelText(m_nLabelService < 0 ? Segment : m_nLabelService));
        break;
    default:
        break;
    }
}
