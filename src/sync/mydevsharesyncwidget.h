#pragma once

#include "core/actionstatus.h"
#include "core/worker.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QEvent;
class QTimer;
class VurAgentCtrlMgr;
namespace Ui {
class MyDevShareSyncWidget;
}

// The sync section of the "My Device" page: the state of the ride sync with
// the brand's service, its counts and the buttons that start, stop and
// follow a sync. A run of a ZartoMkB reads the account settings, clears the
// package folders that may not be kept, checks the linked route services,
// asks for the record sync check, downloads and installs the packages found
// and runs the record sync list; a ZartoMkA goes straight to the check.
class MyDevShareSyncWidget : public QWidget
{
    Q_OBJECT

public:
    // Route services in chain order.
    enum RouteService
    {
        Komoot = 0,
        Routeyou = 1,
        StravaRoute = 2,
        Segment = 3,
        RouteServiceCount = 4
    };

    explicit MyDevShareSyncWidget(QWidget *parent = nullptr);
    ~MyDevShareSyncWidget() override;

    // Shows an end state (73, 74, 75, 76, 77, 107).
    void skinSync(ACTION_STATUS status, QString sResult);
    void setButtonFont();

    int syncStatus() const { return m_nSyncStatus; }
    int busyFrame() const { return m_nBusyFrame; }
    bool isBusy() const { return m_pBusyTimer != nullptr; }
    int packageFlag(RouteService service) const { return m_nDownload[service]; }
    int retryCount(RouteService service) const { return m_nRetry[service]; }

    // How long a check waits for a package the service is still preparing
    // (5000 ms).
    static int retryWaitMs();
    static void setRetryWaitMs(int ms);
    // The delay between a button and the run's first step (1000 ms).
    static int startDelayMs();
    static void setStartDelayMs(int ms);

signals:
    void emitSync2Update(ACTION_STATUS status, QString sResult);

private slots:
    void slotSyncAgain();
    void slotCheckSyncList();
    void slotGetCustomSetting();
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void sync();
    void syncBusySkin();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Brand texts.
    QString brandTitle() const;
    QString doneText() const;
    QString partialText() const;
    QString offlineText() const;

    void doParserCustomSetting(QString sResult);
    void startServiceChecks();
    void doParserSyncList(QString sResult);
    void doSyncList();
    void startBusy();
    void stopBusy();
    void scheduleRun();
    void endRun();
    // The start of a run's network steps: nothing of an earlier run is
    // shown, the busy picture turns, the buttons wait.
    void showWaiting();

    // Route and segment packages.
    void docheckKomoot();
    void docheckRouteyou();
    void docheckStravaRoute();
    void docheckSegment();
    void doParserKomootResult(const QString &result);
    void doParserRouteyouResult(const QString &result);
    void doParserStravaRouteResult(const QString &result);
    void doParserSegmentResult(const QString &result);
    void doSyncKomoot();
    void doSyncRouteyou();
    void doSyncStravaRoute();
    void doSyncSegment();
    void doDelKomootFolder();
    void doDelRouteyouFolder();
    void doDelStravaRouteFolder();
    void doDelSegmentFolder();
    void doInstallKomoot();
    void doInstallRouteyou();
    void doInstallStravaRoute();
    void doInstallSegment();

    void docheck(int service);
    void doParserResult(int service, const QString &result);
    void doSyncPackage(int service);
    bool packageAccepted(int service) const;
    void doDelFolder(int service);
    void doInstall(int service);
    void nextCheckAfter(int service);
    // The first flagged package after `service` (-1: from the start), or
    // the record sync list when none is left.
    void nextDownloadAfter(int service);
    void showPackageLabel(int service);
    // The package label of a service: "segments downloading" for segments,
    // the service's name in "%1 downloading" for the route services.
    static QString packageLabelText(int service);
    // The service whose label shows; -1 none.
    int m_nLabelService = -1;
    void retryCheck(int service);
    bool handleRouteStatus(int status, const QString &sResult);
    QString dataRoot() const;
    QString deviceFolder(int service) const;
    bool linked(int service) const;
    bool isZartoMkB() const { return m_devInfoEx.nDevType == 2; }

    Ui::MyDevShareSyncWidget *ui = nullptr;
    VurAgentCtrlMgr *m_ctrl = nullptr;
    QTimer *m_pBusyTimer = nullptr;
    QTimer *m_pRetryTimer = nullptr;
    int m_nBusyFrame = 1;
    // Nothing has been synced with this section yet: neither done nor failed.
    static constexpr int kNeutral = 0;
    int m_nSyncStatus = kNeutral;

    Worker::DEVINFOEX m_devInfoEx;
    QStringList m_driveRoots;
    QString m_sComPort;
    QString m_sUser;
    QString m_sSession;
    bool m_bStravaLinked = false;
    bool m_bDelAfter = false;
    bool m_bKomootLinked = false;
    bool m_bRouteyouLinked = false;
    bool m_bStravaRouteLinked = false;
    int m_nDownload[RouteServiceCount] = {0, 0, 0, 0};
    int m_nRetry[RouteServiceCount] = {0, 0, 0, 0};
    int &m_nKomootDownload = m_nDownload[Komoot];
    int &m_nRouteyouDownload = m_nDownload[Routeyou];
    int &m_nStravaRouteDownload = m_nDownload[StravaRoute];
    int &m_nSegmentDownload = m_nDownload[Segment];
    int m_nRecords = 0;
    int m_nTracks = 0;
    int m_nDelete = 0;
    int m_nError = 0;
    // The check found rides on the device that no record can be made of.
    bool m_bCorruptRides = false;
    QString m_sRecords;
    QString m_sTracks;
    int m_nSyncTrigger = 0;
    // A run under way: 0 none, 1 waiting for its start or its settings,
    // 2 running. A second start is refused until the run has ended.
    int m_nRunStep = 0;
};
