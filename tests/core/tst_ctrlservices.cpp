/*
 * Exercises the controller's small services: time estimates, text scrambling, opening the web
 * site, dialog checks, recovery checks, label fitting, signals and disk figures. Before each test
 * function or data row, init builds a test environment, then a controller inside it, and installs
 * a URL opener that records addresses in m_opened instead of starting a browser. cleanup takes
 * these down in reverse. Tests drive the controller through its calls and, where a state has no
 * short route, by writing its members or the settings directly. The remaining-time tests are the
 * exception to this isolation: they share process-wide history, so their order and the order of
 * their rows matter.
 */
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "messageboxdriver.h"
#include "platform/diskspace.h"
#include "platform/shell.h"
#include "testenv.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <QtMath>

// Qt Test runs private slots in declaration order, and a slot ending in _data supplies the rows
// for the slot of the same name. Moving a slot above remainingTimeInFreshProcess is harmless only
// if it does not call formatRemainingTime.
class TstCtrlServices : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: the estimator's window lives for the whole process.
    void remainingTimeInFreshProcess();
    void remainingTime_data();
    void remainingTime();

    void init();
    void cleanup();
    void scrambleVectors_data();
    void scrambleVectors();
    void scrambleRoundTrip_data();
    void scrambleRoundTrip();
    void webSiteSignedOut();
    void webSiteSignedIn_data();
    void webSiteSignedIn();
    void webSiteBuiltInBase();
    void webSiteWithoutBrowser();
    void updateDialogByAccessibleName();
    void smartRecover();
    void lastError();
    void labelTextFit_data();
    void labelTextFit();
    void smallSignals();
    void refreshDevEx();
    void diskSpace();

private:
    // Declared before m_ctrl so that it also outlives the controller on default destruction,
    // matching the order in cleanup.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
    // Addresses handed to the recording opener since init, oldest first.
    QList<QUrl> m_opened;
};

void TstCtrlServices::remainingTimeInFreshProcess()
{
    // With no history, the one step of 1000 is the speed: (6000 - 1000) / 1000 gives 5 seconds.
    QCOMPARE(VurAgentCtrlMgr::formatRemainingTime(0, 1000, 6000), QStringLiteral("00:00:05"));
}

void TstCtrlServices::remainingTime_data()
{
    QTest::addColumn<quint64>("previous");
    QTest::addColumn<quint64>("current");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<QString>("expected");

    // After the fresh call above the window holds {1000}; a call with
    // previous 0 starts a new transfer but keeps the window.
    QTest::newRow("current 1") << quint64(0) << quint64(1) << quint64(100) << "00:00:00";
    // The steps so far are 1000, 1 and 1000, a mean of 667. The remaining 999000 divided by 667 is
    // 1497.75, cut to 1497 seconds, or 24:57. Run without the rows before it, this row would see
    // another mean and fail.
    QTest::newRow("steady") << quint64(1) << quint64(1001) << quint64(1000001) << "00:24:57";
    // A call without progress still counts as a step of 0. The mean drops to 2001 / 4 = 500.25,
    // and 999000 / 500.25 gives 1997 whole seconds, or 33:17. Rounding the mean to 500 first would
    // give 33:18.
    QTest::newRow("no progress") << quint64(1001) << quint64(1001) << quint64(1000001) << "00:33:17";
}

void TstCtrlServices::remainingTime()
{
    QFETCH(quint64, previous);
    QFETCH(quint64, current);
    QFETCH(quint64, total);
    QFETCH(QString, expected);
    // The call both reads and extends the shared history, so it must run exactly once per row.
    QCOMPARE(VurAgentCtrlMgr::formatRemainingTime(previous, current, total), expected);
}

void TstCtrlServices::init()
{
    // The environment has to exist before the controller, whose constructor already reads and
    // writes the settings in its folders.
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    m_opened.clear();
    Shell::setUrlOpener([this](const QUrl &url) {
        m_opened.append(url);
        // Returning true reports the address as opened, so openWebSite does not go on to its
        // message box.
        return true;
    });
}

void TstCtrlServices::cleanup()
{
    // The opener captures this test object, so it is removed before the objects it served are torn
    // down.
    Shell::setUrlOpener(nullptr);
    m_ctrl.reset();
    m_env.reset();
}

// Fixed pairs pin the scrambled form itself. A round trip alone would still pass if both
// directions changed together, while the receiver of the address would no longer understand it.
void TstCtrlServices::scrambleVectors_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");
    QTest::newRow("ab") << "ab"
                        << "YWA=";
    QTest::newRow("abc") << "abc"
                         << "YWAvYg==";
    QTest::newRow("empty") << ""
                           << "";
}

void TstCtrlServices::scrambleVectors()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);
    QCOMPARE(VurAgentCtrlMgr::scrambleText(plain), scrambled);
}

void TstCtrlServices::scrambleRoundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("back");
    QTest::newRow("even") << "s3cret!!"
                          << "s3cret!!";
    // Scrambling needs an even length, so an odd text gets a "0" appended, and unscrambling does
    // not remove it: 7 characters go in and 8 come back.
    QTest::newRow("odd") << "s3cret!"
                         << "s3cret!0";
    // Characters above 127, up to 0xff, must survive as single units, so this row covers the top
    // of the Latin-1 range.
    QTest::newRow("latin-1") << QString::fromLatin1("P\xe4ssw\xf6rd\xffx")
                             << QString::fromLatin1("P\xe4ssw\xf6rd\xffx");
    QTest::newRow("query") << "username=a@b.c&password=x&autologin=true"
                           << "username=a@b.c&password=x&autologin=true";
}

void TstCtrlServices::scrambleRoundTrip()
{
    QFETCH(QString, plain);
    QFETCH(QString, back);
    QCOMPARE(VurAgentCtrlMgr::unscrambleText(VurAgentCtrlMgr::scrambleText(plain)), back);
}

// Without a session the page flags have no effect: the address is the site base plus the language
// code, with no query.
void TstCtrlServices::webSiteSignedOut()
{
    m_ctrl->setLang(QStringLiteral("de"));
    m_ctrl->openWebSite(true, false);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().toString(), QStringLiteral("https://share.vur.example/de"));
}

// The first flag selects the dashboard whatever the second says. The second matters only when the
// first is false, where it picks the corrupt page over the plain recording page.
void TstCtrlServices::webSiteSignedIn_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("page");
    QTest::newRow("dashboard") << true << false << "dashboard";
    QTest::newRow("dashboard wins") << true << true << "dashboard";
    QTest::newRow("recording") << false << false << "recording";
    QTest::newRow("corrupt") << false << true << "recording/corrupt";
}

void TstCtrlServices::webSiteSignedIn()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(QString, page);

    // A base set in the settings replaces the built-in one. The loopback address also makes it
    // plain in the prefix check which of the two was used.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("VurShare"),
                           QStringLiteral("http://127.0.0.1:9"));
    m_ctrl->setLang(QStringLiteral("en"));
    m_ctrl->setLoginInfo(QStringLiteral("rider@example.org"), QStringLiteral("pw1"));
    // Login details and a session id are both put in place here, written directly because no real
    // sign-in takes place.
    m_ctrl->m_sSessionId = QStringLiteral("S1");
    m_ctrl->openWebSite(first, second);
    QCOMPARE(m_opened.size(), 1);
    const QString address = m_opened.first().toString();
    const QString prefix = QStringLiteral("http://127.0.0.1:9/en/login/agentLauncher?");
    QVERIFY2(address.startsWith(prefix), qPrintable(address));
    // Everything after the question mark is one scrambled block, so it has to be unscrambled
    // before the parameters can be compared.
    const QString query = VurAgentCtrlMgr::unscrambleText(address.mid(prefix.size()));
    const QString expected =
        QStringLiteral("username=rider@example.org&password=pw1&autologin=true&redirectPage=%1").arg(page);
    // An odd-length query carries the appended "0".
    QCOMPARE(query.left(expected.size()), expected);
}

void TstCtrlServices::webSiteBuiltInBase()
{
    // An empty value counts as not set, so the address falls back to builtInSiteBase.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("VurShare"), QString());
    m_ctrl->setLang(QStringLiteral("fr"));
    m_ctrl->openWebSite(false, false);
    QCOMPARE(m_opened.first().toString(), VurAgentCtrlMgr::builtInSiteBase(false) + QStringLiteral("/fr"));
}

namespace {
// Kept at file level because qInstallMessageHandler takes a plain function pointer, which cannot
// carry captured state. A test clears it before installing recordMessage.
QStringList g_messages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}
} // namespace

// No browser takes the signed-in address: the box offers the site alone, and
// neither the box, the toolkit's messages nor the log carry the sign-in.
void TstCtrlServices::webSiteWithoutBrowser()
{
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("VurShare"),
                           QStringLiteral("https://share.vur.example"));
    m_ctrl->setLang(QStringLiteral("en"));
    m_ctrl->setLoginInfo(QStringLiteral("rider@example.org"), QStringLiteral("pw1"));
    m_ctrl->m_sSessionId = QStringLiteral("S1");
    // Built with the same flags as the later openWebSite call, to know which scrambled sign-in
    // text must not turn up anywhere.
    const QString address = m_ctrl->webSiteAddress(true, false);
    const QString query = address.mid(address.indexOf(QLatin1Char('?')) + 1);
    // An empty opener takes the recording one out of the way, so the request reaches the platform.
    Shell::setUrlOpener({});
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QString boxText;
    // Has to be registered before openWebSite, because the box appears and is answered during that
    // call. boxText is captured by reference and is filled by the time the call returns.
    onNextBox([&boxText](QMessageBox *box) {
        boxText = box->text();
        box->accept();
    });
    m_ctrl->openWebSite(true, false);
    // Put back before the checks, so that their own failure output is not collected in g_messages.
    qInstallMessageHandler(previous);
    Shell::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
    // The box shows the address without path to the login page or query, so the user can still
    // type it by hand.
    QVERIFY2(boxText.endsWith(QStringLiteral("https://share.vur.example/en")), qPrintable(boxText));
    QVERIFY(!g_messages.isEmpty()); // the platform did say that it opened nothing
    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logText = QString::fromUtf8(log.readAll());
    // The sign-in is looked for both as it stands and percent-encoded. Scrambled text can contain
    // characters such as "=", which encoding turns into "%3D", so a search for one form could miss
    // the other.
    for (const QString &form : {query, QString::fromLatin1(QUrl::toPercentEncoding(query))}) {
        QVERIFY(!boxText.contains(form));
        QVERIFY2(!g_messages.join(QLatin1Char('\n')).contains(form),
                 qPrintable(g_messages.join(QLatin1Char('\n'))));
        QVERIFY(!logText.contains(form));
    }
}

void TstCtrlServices::updateDialogByAccessibleName()
{
    QVERIFY(!m_ctrl->checkUpdateDialog());
    {
        // The widget is never shown, so the check goes by existence and accessible name, not by
        // visibility.
        QWidget hidden;
        hidden.setAccessibleName(QStringLiteral("InstallUpdateDialog"));
        QVERIFY(m_ctrl->checkUpdateDialog());
    }
    // Each update dialog counts by the name it gives itself, the agent's
    // offer included; a name no dialog has counts for nothing.
    for (const char *name : {"CheckZartoAgentUpdateDialog", "NewUpdateAvailableDialog", "CheckUpdateDialog",
                             "UpdateAvailableDialog"}) {
        // Created anew in each pass and destroyed at its end. If one lived on, its name would
        // satisfy the check for the names after it.
        QWidget dialog;
        dialog.setAccessibleName(QString::fromLatin1(name));
        QVERIFY2(m_ctrl->checkUpdateDialog(), name);
    }
    QWidget other;
    other.setAccessibleName(QStringLiteral("SomethingElse"));
    QVERIFY(!m_ctrl->checkUpdateDialog());
    // Looks like the accepted names but is not one of them, which shows that the comparison is on
    // whole names and not on a common part.
    other.setAccessibleName(QStringLiteral("CheckMapUpdateDialog"));
    QVERIFY(!m_ctrl->checkUpdateDialog());
    // With no update dialog the agent update check returns at once.
    m_ctrl->checkZartoAgentupdate();
}

// Walks checkSmartRecover through its deciding inputs one at a time: no device, a folder present,
// a folder absent, then the debug setting.
void TstCtrlServices::smartRecover()
{
    QVERIFY(m_ctrl->checkSmartRecover()); // no device
    const QString root = m_env->root() + QStringLiteral("/volume");
    QDir().mkpath(root + QStringLiteral("/KELPA"));
    m_ctrl->m_curDevInfoEx->nDevType = 2;
    m_ctrl->m_ZartoMkBRecord.driveRoots = {root + QStringLiteral("/")};
    QVERIFY(m_ctrl->checkSmartRecover()); // "Kelpa" in another case
    // This folder was never created, so no drive root holds the wanted folder and the answer turns
    // to false.
    m_ctrl->m_ZartoMkBRecord.driveRoots = {m_env->root() + QStringLiteral("/empty/")};
    QVERIFY(!m_ctrl->checkSmartRecover());
    // Back to the root that gave true above, so the false below can only come from the debug
    // setting.
    m_ctrl->m_ZartoMkBRecord.driveRoots = {root + QStringLiteral("/")};
    IniSettings().setValue(QStringLiteral("DEBUG"), QStringLiteral("SmartRecovery"), QStringLiteral("true"));
    QVERIFY(!m_ctrl->checkSmartRecover());
}

// Taking a value also clears it, separately for code and text: reading the code twice leaves the
// text untouched until it is taken itself.
void TstCtrlServices::lastError()
{
    m_ctrl->setLastError(QStringLiteral("E01"), QStringLiteral("7z.exe/7za not exist"));
    QCOMPARE(m_ctrl->takeLastErrorCode(), QStringLiteral("E01"));
    QCOMPARE(m_ctrl->takeLastErrorCode(), QString());
    QCOMPARE(m_ctrl->takeLastErrorText(), QStringLiteral("7z.exe/7za not exist"));
    QCOMPARE(m_ctrl->takeLastErrorText(), QString());
    m_ctrl->setSettingNotSaved(true);
    QVERIFY(m_ctrl->settingNotSaved());
}

void TstCtrlServices::labelTextFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("room"); // the label's width against the text's at its font
    QTest::addColumn<bool>("shrinks");
    const QString line =
        QStringLiteral("Almacenamiento de mapas(0MB/0MB)  Descargando(OSM_Europe.zip)..2MB/5MB");
    QTest::newRow("fits") << QStringLiteral("fits") << 2.0 << false;
    QTest::newRow("far too wide") << QStringLiteral("a text far too wide for its label") << 0.2 << true;
    // A few pixels short: the scaled size rounds to the same pixel size.
    QTest::newRow("just too wide") << line << 0.98 << true;
    QTest::newRow("a little too wide") << line << 0.95 << true;
}

void TstCtrlServices::labelTextFit()
{
    QFETCH(QString, text);
    QFETCH(qreal, room);
    QFETCH(bool, shrinks);
    QLabel label;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    label.setFont(font);
    const QFontMetricsF before(font);
    // The width is the tested limit. The height is rounded up with 2 px to spare, so that it does
    // not force a smaller font in the row that fits.
    label.resize(int(before.horizontalAdvance(text) * room), qCeil(before.height()) + 2);
    setLabelTextFit(&label, text);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.font().pointSizeF() < 12, shrinks);
    const QFontMetrics after(label.font());
    // Measured anew with the label's final font, since a smaller point size alone does not prove
    // that the text now fits.
    QVERIFY2(after.horizontalAdvance(text) <= label.width(),
             qPrintable(QStringLiteral("%1 px in %2 px at %3 pt")
                            .arg(after.horizontalAdvance(text))
                            .arg(label.width())
                            .arg(label.font().pointSizeF())));
    QVERIFY(after.height() <= label.height());
    // The smaller font stays for the texts that follow.
    const qreal kept = label.font().pointSizeF();
    // A single letter would fit at 12 pt, yet the size must not grow back, so fitting only ever
    // goes downwards.
    setLabelTextFit(&label, QStringLiteral("x"));
    QCOMPARE(label.font().pointSizeF(), kept);
}

// Records signals in the order they arrive, together with the map retrieval flag as a slot sees it
// at that moment. This catches a flag that is set only after its signal went out.
void TstCtrlServices::smallSignals()
{
    QList<QString> seen;
    connect(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish, this, [&](ACTION_STATUS s, QString t) {
        seen.append(
            QStringLiteral("finish %1 %2 %3").arg(int(s)).arg(t).arg(int(m_ctrl->mapRetrievalStarted())));
    });
    connect(m_ctrl.get(), &VurAgentCtrlMgr::emitMapStatus, this, [&](ACTION_STATUS s, QString t) {
        seen.append(
            QStringLiteral("map %1 %2 %3").arg(int(s)).arg(t).arg(int(m_ctrl->mapRetrievalStarted())));
    });
    QSignalSpy myDevice(m_ctrl.get(), &VurAgentCtrlMgr::tabMyDevice);
    QSignalSpy mapTab(m_ctrl.get(), &VurAgentCtrlMgr::tabMapManagement);

    m_ctrl->setMyDeviceRegWidgetButton(true);
    m_ctrl->setMyDeviceRegWidgetButton(false);
    m_ctrl->startMapRetrieval();
    m_ctrl->reportPcSpaceShortage(QStringLiteral("4096"));
    m_ctrl->reportSyncStopped();
    m_ctrl->showMyDeviceTab();
    m_ctrl->showMapManagementTab();

    // An empty text leaves two spaces in a row. The flag is 0 until startMapRetrieval and already
    // 1 in its own 201 signals. The space shortage and the sync stop arrive through actionFinish
    // only, without a matching emitMapStatus.
    const QStringList expected = {QStringLiteral("finish 59  0"),      QStringLiteral("map 59  0"),
                                  QStringLiteral("finish 60  0"),      QStringLiteral("map 60  0"),
                                  QStringLiteral("finish 201  1"),     QStringLiteral("map 201  1"),
                                  QStringLiteral("finish 200 4096 1"), QStringLiteral("finish 75  1")};
    QCOMPARE(seen, expected);
    QCOMPARE(myDevice.size(), 1);
    QCOMPARE(mapTab.size(), 1);
}

// Both refresh calls raise a request flag and emit devRefresh. Its argument is false while no
// device has arrived and true once bArrival is set.
void TstCtrlServices::refreshDevEx()
{
    QSignalSpy refresh(m_ctrl.get(), &VurAgentCtrlMgr::devRefresh);
    m_ctrl->refreshDevEx();
    QVERIFY(m_ctrl->romSizeManage());
    QVERIFY(m_ctrl->m_RomSizeManage);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.first().first().toBool(), false);
    m_ctrl->m_curDevInfoEx->bArrival = true;
    m_ctrl->refreshDev();
    QVERIFY(m_ctrl->refreshRequest());
    QCOMPARE(refresh.last().first().toBool(), true);
}

void TstCtrlServices::diskSpace()
{
    quint64 free = 0;
    quint64 total = 0;
    QVERIFY(DiskSpace::query(m_env->dataFolder(), &free, &total));
    QVERIFY(total > 0);
    QVERIFY(free <= total);
    // A file not written yet names the volume of its folder.
    const QString future = m_env->dataFolder() + QStringLiteral("/temp/not/yet/here.zip");
    QCOMPARE(DiskSpace::volumeRoot(future), DiskSpace::volumeRoot(m_env->dataFolder()));
    QVERIFY(DiskSpace::totalKBytes(future) > 0);
    // An empty path makes the query fail, and failure overwrites the earlier figure with 0 instead
    // of leaving a stale one.
    QVERIFY(!DiskSpace::query(QString(), &free, &total));
    QCOMPARE(free, quint64(0));
}

// Supplies main with the application object that the widgets and font metrics above need. The moc
// output is included after it because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(TstCtrlServices)
#include "tst_ctrlservices.moc"
