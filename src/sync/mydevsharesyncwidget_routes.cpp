// The route and segment packages of the section: link checks, downloads,
// folder clearing and installs, one service after the other.
#include "sync/mydevsharesyncwidget.h"
#include "sync/mydevsharesyncwidget_shared.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "maps/packagecheck.h"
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

using namespace SyncSection;

// ---- route and segment packages --------------------------------------------

QString MyDevShareSyncWidget::dataRoot() const
{
    // The packages go to the second drive root. value() gives an empty text when there are fewer
    // than two roots, which the callers treat as having no device folder.
    return m_driveRoots.value(1);
}

QString MyDevShareSyncWidget::deviceFolder(int service) const
{
    // An empty root must not reach resolve(), because doDelFolder() empties whatever folder is
    // returned here.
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
        // Segments have no link flag of their own and follow the Strava link.
        return m_bStravaLinked;
    default:
        return false;
    }
}

// Only sends the request. The outcome arrives later as a status code through the controller's
// actionFinish signal, and handleRouteStatus() then picks the next step.
void MyDevShareSyncWidget::docheck(int service)
{
    logMessage(1, "[MyDevShareSyncWidget][docheck%s][Entry]", kServices[service].name);
    showWaiting();
    // Either pointer level may be null; the device's uuid, sku and hwname then go out empty and
    // the check is still made.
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
    // Segment shares the default branch, so a service added to the enum needs its own case here
    // and in the other switches, or it is handled as segments.
    default:
        m_ctrl->checkSegment(request);
        break;
    }
}

void MyDevShareSyncWidget::doParserResult(int service, const QString &result)
{
    // The flag drops first, so only a download member with text in it can raise it again. The text
    // itself is not kept; doSyncPackage() reads the link from the script file.
    m_nDownload[service] = 0;
    const QVariantMap members = parseJson(result);
    if (!members.value(QStringLiteral("download")).toString().isEmpty())
        m_nDownload[service] = 1;
}

void MyDevShareSyncWidget::nextCheckAfter(int service)
{
    // Services that are not linked are passed over: after Komoot with only segments linked, 1 and
    // 2 are skipped and 3 is checked. With none left, the record sync check follows.
    for (int next = service + 1; next < RouteServiceCount; ++next) {
        if (linked(next)) {
            docheck(next);
            return;
        }
    }
    slotCheckSyncList();
}

QString MyDevShareSyncWidget::packageLabelText(int service)
{
    // This has to come first, because the segment row has a null labelWord.
    if (service == Segment)
        return QCoreApplication::translate("QObject", "segments downloading");
    // The name stays as it is in every language; the words around it are
    // the translation's.
    return QCoreApplication::translate("QObject", "%1 downloading", "a route service's packages")
        .arg(QLatin1String(kServices[service].labelWord));
}

void MyDevShareSyncWidget::showPackageLabel(int service)
{
    // Without m_bDelAfter the segment download runs unannounced, and m_nLabelService keeps the
    // service shown before.
    if (service == Segment && !m_bDelAfter)
        return;
    // Kept so that changeEvent() can rebuild the same label; label_segment is shared by all four
    // services.
    m_nLabelService = service;
    ui->label_segment->show();
    ui->label_segment->setText(packageLabelText(service));
}

// Works with doSyncPackage(), which calls back here when it finds no link. The index rises each
// time, so the two cannot call each other endlessly, and doSyncList() ends the chain.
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
        // readLineInto stops at the end and on a read error alike (atEnd stays false on an error).
        QString line;
        // Fields are split at ";", so "download;abc" gives the link abc. If several lines start
        // with download, the last one wins.
        while (in.readLineInto(&line)) {
            const QStringList fields = line.split(QLatin1Char(';'));
            if (fields.size() >= 2 && fields.at(0) == QLatin1String("download"))
                link = fields.at(1);
        }
        // After a read error the link found so far is dropped, as a later line might have replaced
        // it.
        if (script.error() != QFileDevice::NoError) {
            logMessage(1, "[MyDevShareSyncWidget][doSync%s] script not read", kServices[service].name);
            link.clear();
        }
    }
    if (link.isEmpty()) {
        // Nothing to fetch: this service has no package in this sync.
        logMessage(1, "[MyDevShareSyncWidget][doSync%s] no download url", kServices[service].name);
        m_nDownload[service] = 0;
        nextDownloadAfter(service);
        return;
    }
    // The same temporary file is tested by packageAccepted() and unpacked by doInstall(), so all
    // three have to agree on its name.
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

// The downloaded package tested whole, with at least one file and no member
// that leaves the folder, before the folder is cleared for it.
bool MyDevShareSyncWidget::packageAccepted(int service) const
{
    const PackageCheck::Result checked =
        PackageCheck::check(WorkFiles::tempFile(*kServices[service].package));
    if (!checked.ok)
        logMessage(1, "[MyDevShareSyncWidget][doInstall%s] package refused: %s", kServices[service].name,
                   qPrintable(checked.reason));
    return checked.ok;
}

void MyDevShareSyncWidget::doDelFolder(int service)
{
    const QString folder = deviceFolder(service);
    if (folder.isEmpty())
        return;
    // Waiting at once blocks the caller until the files are gone, so a following install starts on
    // a cleared folder. It is also required because the thread object is local: destroying a
    // QThread that still runs aborts the program.
    DelSegmentThread thread(folder);
    thread.start();
    thread.wait();
}

void MyDevShareSyncWidget::doInstall(int service)
{
    logMessage(1, "[MyDevShareSyncWidget][doInstall%s][Entry]", kServices[service].name);
    const QString package = WorkFiles::tempFile(*kServices[service].package);
    const QString folder = deviceFolder(service);
    // A missing package or device folder is no error for the run; the service loses its flag and
    // the next download starts.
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
    // After ten waits the service is given up and the chain goes on. That makes eleven checks in
    // all and, at 5000 ms each, 50 seconds of waiting.
    if (m_nRetry[service] >= 10) {
        m_nDownload[service] = 0;
        nextCheckAfter(service);
        return;
    }
    ++m_nRetry[service];
    // The wait keeps the window responsive; it ends with the section, and a
    // stop or the end of the run cancels it.
    m_pRetryTimer->disconnect();
    // One timer serves all services, so an earlier connection has to be gone by now, or its check
    // would be started as well. The service is captured by value, as the parameter is gone when
    // the timer fires.
    connect(m_pRetryTimer, &QTimer::timeout, this, [this, service] { docheck(service); });
    m_pRetryTimer->start(retryWaitMs());
}

// Turns a status code into a service and an offset and takes the next step. For 233, Komoot gives
// 23 and is passed over, while RouteYou gives 3, a finished download. True means the code was
// consumed; false leaves it to the caller.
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
            // A finished check only sets the flag. Downloads wait until the whole chain of checks
            // and the record sync check are through.
            doParserResult(service, sResult);
            nextCheckAfter(service);
            return true;
        case 2:
            // The check failed: this service has no package in this sync.
        case 4:
        case 5:
        case 10:
            // Only offset 10 brings a result that can raise the flag; the others pass empty text
            // to lower it. All of them go on along the checks, not along the downloads as offset 6
            // does.
            doParserResult(service, offset == 10 ? sResult : QString());
            nextCheckAfter(service);
            return true;
        case 3:
            // No package: nothing to clear the folder for, the next one.
            if (!QFile::exists(WorkFiles::tempFile(*kServices[service].package))) {
                doInstall(service);
                return true;
            }
            // A package that cannot be unpacked ends as a failed extraction,
            // the device folder as it was.
            if (!packageAccepted(service)) {
                doParserResult(service, QString());
                nextCheckAfter(service);
                return true;
            }
            // The clearing has to come before the install, which writes into the same folder, and
            // after the package test, so that a refused package costs no files.
            doDelFolder(service);
            doInstall(service);
            return true;
        case 6:
            // The package is done with. A later pass over the flags from the start would fetch it
            // again if this stayed set.
            m_nDownload[service] = 0;
            nextDownloadAfter(service);
            return true;
        case 9:
            retryCheck(service);
            return true;
        // Other offsets, such as 0 and 8, need no step but still count as handled, so the caller
        // does not take them for codes of its own.
        default:
            return true;
        }
    }
    return false;
}

// ---- the named steps -------------------------------------------------------

void MyDevShareSyncWidget::docheckKomoot()
{
    // The per-service checks do not ask linked(), so a direct call sends the request for an
    // unlinked service too.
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
// Changes only the download flag; unlike handleRouteStatus(), it does not move on to the next
// check.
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
// If the script holds no link, this goes on to the next flagged service, so a call may end up
// starting another service's download.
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
// Called directly, this shows no package label; nextDownloadAfter() is what sets one.
void MyDevShareSyncWidget::doSyncSegment()
{
    doSyncPackage(Segment);
}
// Clears without testing that a usable package is there to refill the folder; the caller has to do
// that first.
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
// Returns only once the deletion has ended, and does nothing when the device has no second drive
// root.
void MyDevShareSyncWidget::doDelSegmentFolder()
{
    doDelFolder(Segment);
}
// Installs into the folder as it is; clearing it beforehand is up to the caller.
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
// With no package file this starts no install and, as segments are last in the chain, goes
// straight to the record sync list.
void MyDevShareSyncWidget::doInstallSegment()
{
    doInstall(Segment);
}
