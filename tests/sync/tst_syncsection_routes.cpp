// The route and segment package chain of the sync section: link checks of
// the linked services, the wait for packages in preparation, downloads from
// the fake service, folder clearing and extraction with the real archive
// tool into the device's data volume.
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "craftedpackages.h"
#include "fakeroutemodel.h"
#include "fakeservice.h"
#include "mkbvolumes.h"
#include "sync/delsegmentthread.h"
#include "sync/mydevsharesyncwidget.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Swallows message boxes: present() returns without showing the box, so a run cannot hang on a
// modal dialog that nobody closes. The manager gets its address in initTestCase(), so the object
// has to live as long as the tests do and is a member of the test class.
struct SilentPresenter : MessagePresenter
{
    void present(QMessageBox &) override {}
};

// init() stalls this one operation on the SOAP path. The route checks go over the same path and
// must still be answered, so the fault is bound to the operation and not to the path as a whole.
const QString kRouteSyncList = QStringLiteral("getRouteSyncList");

QList<int> statuses(const QSignalSpy &spy)
{
    // The spy keeps the arguments of each emission as variants, and the status is the first of
    // them. This needs ACTION_STATUS to be a registered type, which initTestCase() sees to before
    // the first spy is made.
    QList<int> out;
    for (const auto &args : spy)
        out << int(args.at(0).value<ACTION_STATUS>());
    return out;
}

// The statuses of the chain, without the button and progress notices.
QList<int> chain(const QSignalSpy &spy)
{
    QList<int> out;
    // These four can turn up between the steps of the chain. Without them a run can be compared as
    // an exact list: 36, 78, 100, 101 comes out as 36, 100, 101.
    for (int status : statuses(spy)) {
        if (status != 59 && status != 60 && status != 78 && status != 80)
            out << status;
    }
    return out;
}

// Lists a folder recursively as paths relative to it, sorted by name, with hidden entries. A
// folder is listed with a trailing slash ahead of its content, so a folder that was emptied but
// kept still shows: new.seg and sub/inner.seg give "new.seg", "sub/", "sub/inner.seg". A missing
// folder gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    QDir dir(folder);
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (info.isDir())
            out << info.fileName() + QLatin1Char('/');
        for (const QString &inner : info.isDir() ? filesBelow(info.filePath()) : QStringList())
            out << info.fileName() + QLatin1Char('/') + inner;
        if (!info.isDir())
            out << info.fileName();
    }
    return out;
}

} // namespace

// A test sends 36 with the linked services, waits for 70, sends the result 71 itself and waits for
// 73. The expected lists show the numbering. For segments 100 starts the check, 101 means a
// package was found, 110 none, 103 a finished download and 106 a finished extraction. Komoot uses
// 210, 211, 213 and 216 in the same way, with 214 for a failed download and 219 for a package in
// preparation. Routeyou starts at 230 and ends without a package at 240.
class TestSyncSectionRoutes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void segmentsOnly();
    void komootAndSegments_data();
    void komootAndSegments();
    void foldersClearedWithoutDelAfter();
    void stillPreparing();
    void failedDownloadChecksAgain();
    void craftedPackageKeepsFolder_data();
    void craftedPackageKeepsFolder();
    void missingPackageKeepsFolder();
    void failedCheckGoesOn();
    void updateDialogOpen();
    void stopDuringDownload();
    void destroyedWhileWaiting();
    void removeDirKeepsFolders();

private:
    std::unique_ptr<MyDevShareSyncWidget> makeSection();
    QString packageUrl(const QString &name, const QMap<QString, QByteArray> &files);
    // The data root already ends with a separator, so the relative path must not begin with one.
    QString dataPath(const QString &relative) const { return m_volumes->dataRoot() + relative; }
    void writeData(const QString &relative, const QByteArray &content = "x")
    {
        m_volumes->writeDataFile(relative, content);
    }
    // Emits in the manager's name. Slots connected directly run before this returns, so some tests
    // compare the statuses right after the call without waiting.
    void emitStatus(int status, const QString &text = QString())
    {
        emit m_ctrl->actionFinish(actionStatus(status), text);
    }
    // Builds the text that goes with status 36. The flags are the words true and false in quotes,
    // not JSON booleans: settings(true, false) gives StravaLinked "true", delafter "false" and
    // "false" for the three other services.
    static QString settings(bool strava, bool delAfter, bool komoot = false, bool routeyou = false,
                            bool stravaRoute = false)
    {
        auto b = [](bool on) { return on ? "true" : "false"; };
        return QStringLiteral(
                   "{\"kept\":\"true\",\"sync\":\"true\",\"StravaLinked\":\"%1\",\"delafter\":\"%2\","
                   "\"komootLinked\":\"%3\",\"routeyouLinked\":\"%4\",\"stravarouteLinked\":\"%5\"}")
            .arg(QLatin1String(b(strava)), QLatin1String(b(delAfter)), QLatin1String(b(komoot)),
                 QLatin1String(b(routeyou)), QLatin1String(b(stravaRoute)));
    }
    // The text sent with status 71 when the record check found nothing to do. The chain can then
    // go on to its downloads without any record work being mixed in.
    static QString noWork()
    {
        return QStringLiteral("{\"records\":\"0\",\"tracks\":\"0\",\"delete\":\"0\"}");
    }

    // Members are destroyed in reverse order, so the service goes before the environment whose
    // root folder holds the archives it serves.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<MkBVolumes> m_volumes;
    FakeRouteModel m_model;
    SilentPresenter m_presenter;
    // Not owned. It is one shared instance whose state outlasts a test, so init() writes the
    // device and login fields anew each time.
    VurAgentCtrlMgr *m_ctrl = nullptr;
};

void TestSyncSectionRoutes::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    m_env = std::make_unique<TestEnv>();
    const QString volumes = m_env->root() + QStringLiteral("/volumes.tab");
    const QString ports = m_env->root() + QStringLiteral("/ports.tab");
    // Opening for writing creates the file empty, and the temporary object closes it at the end of
    // the statement. The two environment variables are set before the manager is first fetched
    // below.
    QFile(volumes).open(QIODevice::WriteOnly);
    QFile(ports).open(QIODevice::WriteOnly);
    qputenv("ZARTOAGENT_VOLUME_TABLE", volumes.toLocal8Bit());
    qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());
    m_service = std::make_unique<FakeService>();
    m_model.install(*m_service);
    IniSettings::createUserFileFromDefaults();
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_service->soapUrl());
    m_ctrl = VurAgentCtrlMgr::getInstance();
    // These are static settings and hold for the whole run. The short times matter where a test
    // goes through ten waits in a row; destroyedWhileWaiting() raises the retry wait and has to
    // put it back.
    VurAgentCtrlMgr::setResultHoldMs(0);
    MyDevShareSyncWidget::setStartDelayMs(20);
    MyDevShareSyncWidget::setRetryWaitMs(10);
    m_ctrl->setMessagePresenter(&m_presenter);
    // A null receiver and a null method remove all connections this signal has so far. The tests
    // send status 36 with the settings themselves, so no second answer can get in between.
    QObject::disconnect(m_ctrl, &VurAgentCtrlMgr::emitGetCustomSetting, nullptr, nullptr);
}

void TestSyncSectionRoutes::init()
{
    // The record sync check stays under way: the test gives its result.
    m_service->clearFaults();
    // One path holds one fault, and clearing first drops what the last test left there. With the
    // operation stalled, status 70 is followed by nothing until the test sends 71.
    m_service->setFault(QString::fromLatin1(FakeService::kSoapPath),
                        FakeFault::stall().forOperation(kRouteSyncList));
    m_volumes = std::make_unique<MkBVolumes>();
    m_volumes->build();
    // The slot's device pointer is aimed at the manager's own record, so the fields filled in
    // below are seen through the slot as well as through the record.
    Worker::DEVINFOEX *slot = m_ctrl->m_curDevInfoEx;
    slot->bArrival = true;
    slot->nDevType = 2;
    *slot->ppDevInfo = &m_ctrl->m_ZartoMkBRecord.info;
    Worker::DEVINFO &info = m_ctrl->m_ZartoMkBRecord.info;
    info.sUUID = QStringLiteral("ZB00112233445566");
    info.sSkuId = QStringLiteral("1");
    info.sHwName = QStringLiteral("ZartoMkB");
    // The project code decides whether the route services are asked at all: with H214 the checks
    // run, with H100 the section goes from 36 straight to 70.
    info.sProjectCode = QStringLiteral("H214");
    m_ctrl->m_ZartoMkBRecord.driveRoots = QStringList{m_volumes->systemRoot(), m_volumes->dataRoot()};
    m_ctrl->m_bDeviceConnected = true;
    m_ctrl->m_sSignedInUser = QStringLiteral("rider@example.org");
    m_ctrl->m_sSessionId = QStringLiteral("S-1");
    m_ctrl->m_bRomSizeManage = false;
    // A package left by an earlier test would be taken for a fresh download.
    // missingPackageKeepsFolder() depends on there being none.
    QDir temp(Folders::tempFolder());
    for (const QString &name : temp.entryList(QDir::Files))
        temp.remove(name);
    // By default each service answers with an error code that ends its check without a package. A
    // test then overrides just the services it is about.
    for (auto service : {FakeRouteModel::Segment, FakeRouteModel::Komoot, FakeRouteModel::Routeyou,
                         FakeRouteModel::StravaRoute})
        m_model.setReply(service, FakeRouteModel::codeReply(FakeRouteModel::secondErrorCode(service)));
}

void TestSyncSectionRoutes::cleanup()
{
    // Ends a run still under way, such as the record check that init() keeps stalled, before the
    // next test replaces the volumes.
    m_ctrl->doStopSyncWorker();
}

std::unique_ptr<MyDevShareSyncWidget> TestSyncSectionRoutes::makeSection()
{
    auto section = std::make_unique<MyDevShareSyncWidget>();
    // The section has to be shown, since a child label reports itself visible only when its
    // parents are.
    section->show();
    return section;
}

// A real zip made with the archive tool, served by the fake.
QString TestSyncSectionRoutes::packageUrl(const QString &name, const QMap<QString, QByteArray> &files)
{
    QTemporaryDir source;
    QStringList names;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = source.filePath(it.key());
        // A key may hold a subfolder, as in sub/inner.seg, so the folder has to exist before the
        // file is opened.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(it.value());
        names << it.key();
    }
    const QString archive = m_env->root() + QLatin1Char('/') + name;
    // The tool's add command extends an archive that already exists, so entries of an earlier
    // package of this name would otherwise stay in it.
    QFile::remove(archive);
    QProcess tool;
    // Running in the source folder makes the relative names the stored names. The sources vanish
    // with the temporary folder on return, while the archive stays in the environment's root to be
    // served.
    tool.setWorkingDirectory(source.path());
    tool.start(QStringLiteral("7z"),
               QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("--"), archive} +
                   names);
    // An empty address tells the caller that the tool is missing, failed or took over 30 seconds.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    const QString path = QStringLiteral("/pkg/") + name;
    m_service->addFileFromDisk(path, archive);
    return m_service->url(path);
}

// Only segments linked: check, record sync check, then download, clearing
// of the segments folder, extraction and the record sync list.
void TestSyncSectionRoutes::segmentsOnly()
{
    const QString url = packageUrl(QStringLiteral("seg.zip"), {{QStringLiteral("new.seg"), "N"},
                                                               {QStringLiteral("sub/inner.seg"), "I"}});
    QVERIFY(!url.isEmpty());
    m_model.setReply(FakeRouteModel::Segment, FakeRouteModel::linkReply(url));
    writeData(QStringLiteral("Kelpa/segments/old.seg"));
    writeData(QStringLiteral("Kelpa/segments/sub/old2.seg"));
    // Connected before the section: statuses are seen in the order they come.
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(true, true));
    QTRY_VERIFY(statuses(spy).contains(70));
    QCOMPARE(chain(spy), (QList<int>{36, 100, 101, 70}));
    QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("btn_sync"))->isEnabled());
    // Kept at the start: linked and deleted after upload.
    QVERIFY(QFile::exists(dataPath(QStringLiteral("Kelpa/segments/old.seg"))));
    // The flag is 1 from the moment a package was found (101) until it was extracted. It is what
    // makes the section download after 71, and it is back at 0 at the end of this test.
    QCOMPARE(w->packageFlag(MyDevShareSyncWidget::Segment), 1);

    // The request names the device by its identifier and its hardware name, both as init() put
    // them into the device record.
    const auto params = m_model.requests(FakeRouteModel::Segment).last();
    QCOMPARE(params.at(2).value, QStringLiteral("ZB00112233445566"));
    QCOMPARE(params.at(3).value, QStringLiteral("ZartoMkB"));

    emitStatus(71, noWork());
    QVERIFY(w->isBusy());
    QLabel *label = w->findChild<QLabel *>(QStringLiteral("label_segment"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("segments downloading"));
    // The longer limit leaves time for a real download and a run of the archive tool.
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).contains(73), 10000);
    QCOMPARE(chain(spy), (QList<int>{36, 100, 101, 70, 71, 103, 106, 73}));
    // old.seg and sub/old2.seg are gone, so the folder was cleared before extraction and not
    // merely written over.
    QCOMPARE(
        filesBelow(dataPath(QStringLiteral("Kelpa/segments"))),
        (QStringList{QStringLiteral("new.seg"), QStringLiteral("sub/"), QStringLiteral("sub/inner.seg")}));
    QCOMPARE(w->packageFlag(MyDevShareSyncWidget::Segment), 0);
    QVERIFY(!w->isBusy());
}

namespace {

// A language whose segment text does not hold the English word.
class GermanLabels : public QTranslator
{
public:
    // A translator without a loaded file counts as empty by default. Saying otherwise makes
    // installTranslator() take it as a full one and announce the language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(source, "segments downloading") == 0)
            return QStringLiteral("Segmente werden heruntergeladen");
        if (qstrcmp(source, "%1 downloading") == 0)
            return QStringLiteral("%1 wird heruntergeladen");
        // A null string means "no translation here", so other texts keep their source wording.
        return QString();
    }
};

} // namespace

void TestSyncSectionRoutes::komootAndSegments_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << false << "Komoot downloading";
    QTest::newRow("translated") << true << "Komoot wird heruntergeladen";
}

// Komoot and segments linked, only Komoot has a package: the segments
// folder is not touched after the start; the label names Komoot in every
// language.
void TestSyncSectionRoutes::komootAndSegments()
{
    QFETCH(bool, german);
    QFETCH(QString, label);
    GermanLabels translator;
    if (german)
        QCoreApplication::installTranslator(&translator);
    // The guard is declared after the translator and so runs before it is destroyed, also when a
    // failed comparison leaves the test early. In the English row there is nothing installed and
    // the removal does nothing.
    auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QString url = packageUrl(QStringLiteral("k.zip"), {{QStringLiteral("route.fit"), "R"}});
    m_model.setReply(FakeRouteModel::Komoot, FakeRouteModel::linkReply(url));
    writeData(QStringLiteral("Kelpa/segments/keep.seg"));
    writeData(QStringLiteral("Kelpa/komoot/old.fit"));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(true, true, true));
    QTRY_VERIFY(statuses(spy).contains(70));
    QCOMPARE(chain(spy), (QList<int>{36, 210, 211, 100, 110, 70}));
    emitStatus(71, noWork());
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("label_segment"))->text(), label);
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).contains(73), 10000);
    QCOMPARE(chain(spy), (QList<int>{36, 210, 211, 100, 110, 70, 71, 213, 216, 73}));
    QCOMPARE(filesBelow(dataPath(QStringLiteral("Kelpa/komoot"))), QStringList{QStringLiteral("route.fit")});
    QVERIFY(QFile::exists(dataPath(QStringLiteral("Kelpa/segments/keep.seg"))));
}

// Without "delafter" every package folder is emptied at the start, its
// subfolders kept; a model without route services checks the records at once.
void TestSyncSectionRoutes::foldersClearedWithoutDelAfter()
{
    m_ctrl->m_ZartoMkBRecord.info.sProjectCode = QStringLiteral("H100");
    for (const char *folder : {"segments", "komoot", "routeyou", "stravaroute"}) {
        writeData(QStringLiteral("Kelpa/%1/a.fit").arg(QLatin1String(folder)));
        // A hidden file in a subfolder: it has to go like the others while the folder "deep"
        // stays. The ride in Tracks below is the counterpart that must not be touched.
        writeData(QStringLiteral("Kelpa/%1/deep/.hidden").arg(QLatin1String(folder)));
    }
    writeData(QStringLiteral("Kelpa/Tracks/ride.fit"));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(true, false, true, true, true));
    // There is no wait here: with this model both the clearing and status 70 happen inside
    // emitStatus().
    QCOMPARE(chain(spy), (QList<int>{36, 70}));
    for (const char *folder : {"segments", "komoot", "routeyou", "stravaroute"})
        QCOMPARE(filesBelow(dataPath(QStringLiteral("Kelpa/%1").arg(QLatin1String(folder)))),
                 QStringList{QStringLiteral("deep/")});
    QVERIFY(QFile::exists(dataPath(QStringLiteral("Kelpa/Tracks/ride.fit"))));
}

// Eleven answers "still preparing": ten waits, then the next check; a
// later run of the same section gives up at the first such answer.
void TestSyncSectionRoutes::stillPreparing()
{
    m_model.setReply(FakeRouteModel::Komoot,
                     FakeRouteModel::codeReply(FakeRouteModel::preparingCode(FakeRouteModel::Komoot)));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    // The fake's request count runs on over the tests, so only the difference counts.
    const int before = m_model.requestCount(FakeRouteModel::Komoot);
    emitStatus(36, settings(false, true, true));
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).contains(70), 15000);
    // One first request and ten repeats make 11, while the retry counter holds the ten repeats.
    QCOMPARE(m_model.requestCount(FakeRouteModel::Komoot) - before, 11);
    QCOMPARE(statuses(spy).count(219), 11);
    QCOMPARE(w->retryCount(MyDevShareSyncWidget::Komoot), 10);
    QCOMPARE(w->packageFlag(MyDevShareSyncWidget::Komoot), 0);

    // Ends the first run as failed, so the next 36 starts a new one. The retry counter is still at
    // its limit of 10, which leaves that run a single 219.
    emitStatus(76);
    spy.clear();
    emitStatus(36, settings(false, true, true));
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).contains(70), 10000);
    QCOMPARE(statuses(spy).count(219), 1);
}

// A failed download sends the chain back to the checks after the service
// and to a second record sync check; the package is not fetched again.
void TestSyncSectionRoutes::failedDownloadChecksAgain()
{
    m_model.setReply(FakeRouteModel::Komoot,
                     FakeRouteModel::linkReply(m_service->url(QStringLiteral("/none.zip"))));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(false, true, true, true));
    QTRY_VERIFY(statuses(spy).contains(70));
    emitStatus(71, noWork());
    // The second 70 shows that the chain came round again. After 214 it resumes at 230 and not at
    // 210, and Komoot's flag is 0, so the second 71 finds nothing to download and leads to 73.
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).count(70) == 2, 10000);
    QCOMPARE(chain(spy), (QList<int>{36, 210, 211, 230, 240, 70, 71, 214, 230, 240, 70}));
    QCOMPARE(w->packageFlag(MyDevShareSyncWidget::Komoot), 0);
    emitStatus(71, noWork());
    QTRY_VERIFY(statuses(spy).contains(73));
    QCOMPARE(statuses(spy).count(214), 1);
}

void TestSyncSectionRoutes::craftedPackageKeepsFolder_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : CraftedPackages::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// A downloaded package that cannot be unpacked as it should is refused
// before its folder is cleared: the device stays byte for byte as it was,
// nothing is claimed extracted, and the chain checks the records again.
void TestSyncSectionRoutes::craftedPackageKeepsFolder()
{
    QFETCH(QString, kind);
    // A folder beyond the device that the package is built to know of. It must still be empty at
    // the end.
    QTemporaryDir outside;
    const QByteArray crafted = CraftedPackages::make(kind, QString(), QDir(outside.path()).canonicalPath());
    QVERIFY(!crafted.isEmpty());
    m_service->addFile(QStringLiteral("/pkg/crafted.zip"), crafted);
    m_model.setReply(FakeRouteModel::Segment,
                     FakeRouteModel::linkReply(m_service->url(QStringLiteral("/pkg/crafted.zip"))));
    writeData(QStringLiteral("Kelpa/segments/old.seg"), "old");
    writeData(QStringLiteral("Kelpa/segments/sub/old2.seg"), "old2");
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(true, true));
    QTRY_VERIFY(statuses(spy).contains(70));
    // Taken after the start phase and just before the download, so any difference later comes from
    // handling the package.
    const auto device = CraftedPackages::picture(m_volumes->dataRoot());
    emitStatus(71, noWork());
    // Waits for either outcome, so a wrong one shows up in the comparisons below and not as a bare
    // timeout.
    QTRY_VERIFY_WITH_TIMEOUT(statuses(spy).count(70) == 2 || statuses(spy).contains(73), 10000);
    QCOMPARE(CraftedPackages::picture(m_volumes->dataRoot()), device);
    QVERIFY(CraftedPackages::picture(outside.path()).isEmpty());
    QCOMPARE(chain(spy), (QList<int>{36, 100, 101, 70, 71, 103, 70}));
    QCOMPARE(w->packageFlag(MyDevShareSyncWidget::Segment), 0);
}

// A download reported without its package file: the folder is not cleared
// for nothing, and the chain goes on to the record sync list.
void TestSyncSectionRoutes::missingPackageKeepsFolder()
{
    writeData(QStringLiteral("Kelpa/segments/old.seg"), "old");
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(true, true));
    QTRY_VERIFY(statuses(spy).contains(70));
    // Sent by hand: no download ran and the work folder was emptied in init(). The chain then has
    // 73 without the 106 of an extraction.
    emitStatus(103);
    QTRY_VERIFY(statuses(spy).contains(73));
    QCOMPARE(chain(spy), (QList<int>{36, 100, 110, 70, 103, 73}));
    QVERIFY(QFile::exists(dataPath(QStringLiteral("Kelpa/segments/old.seg"))));
}

// A check whose reply cannot be read leaves the service without a package
// and the chain goes on.
void TestSyncSectionRoutes::failedCheckGoesOn()
{
    // This takes the place of the stall set in init(), as both sit on the same path. The record
    // check is therefore answered, and only the first six statuses have a fixed order.
    m_service->setFault(QString::fromLatin1(FakeService::kSoapPath),
                        FakeFault::badXml().forOperation(QStringLiteral("getRouteYouDwLink")));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(true, true, false, true));
    QTRY_VERIFY(statuses(spy).contains(70));
    // The record sync check is not held here: the sync worker answers it.
    QCOMPARE(chain(spy).mid(0, 6), (QList<int>{36, 230, 232, 100, 110, 70}));
    QCOMPARE(w->packageFlag(MyDevShareSyncWidget::Routeyou), 0);
}

// An open update dialog: the folders are cleared, no check starts.
void TestSyncSectionRoutes::updateDialogOpen()
{
    writeData(QStringLiteral("Kelpa/komoot/a.fit"));
    // A plain widget that is not even shown is enough; the accessible name is what marks it.
    QWidget dialog;
    dialog.setAccessibleName(QStringLiteral("CheckUpdateDialog"));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(true, false, true));
    // Five times the start delay of 20 ms, so a check that was going to start would have started.
    QTest::qWait(100);
    QCOMPARE(chain(spy), QList<int>{36});
    QVERIFY(!QFile::exists(dataPath(QStringLiteral("Kelpa/komoot/a.fit"))));
}

void TestSyncSectionRoutes::stopDuringDownload()
{
    m_service->setFault(QStringLiteral("/slow.zip"), FakeFault::stall());
    m_model.setReply(FakeRouteModel::StravaRoute,
                     FakeRouteModel::linkReply(m_service->url(QStringLiteral("/slow.zip"))));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    emitStatus(36, settings(false, true, false, false, true));
    QTRY_VERIFY(statuses(spy).contains(70));
    emitStatus(71, noWork());
    // Earlier requests already satisfy this call; the next line waits for the stalled download
    // itself.
    QVERIFY(m_service->waitForRequests(1));
    QTRY_VERIFY(!m_service->requests(QStringLiteral("/slow.zip")).isEmpty());
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("label_segment"))->text(),
             QStringLiteral("StravaRoute downloading"));
    QPushButton *button = w->findChild<QPushButton *>(QStringLiteral("btn_sync"));
    QCOMPARE(button->text(), QStringLiteral("Stop"));
    spy.clear();
    button->click();
    // The click stops the run before it returns, with 59 as its one status. The later wait shows
    // that no late result of the dropped download follows.
    QCOMPARE(statuses(spy), QList<int>{59});
    QVERIFY(!m_ctrl->syncWorker());
    QCOMPARE(button->text(), QStringLiteral("Sync again"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("label_sync"))->text(),
             QStringLiteral("Some data cannot be uploaded to VurShare."));
    QTest::qWait(100);
    QCOMPARE(statuses(spy), QList<int>{59});
}

// A section deleted during the wait runs no further check.
void TestSyncSectionRoutes::destroyedWhileWaiting()
{
    // Long enough for the section to be deleted inside the wait; the 500 ms below then outlast it,
    // so a timer that survived would have sent a second request.
    MyDevShareSyncWidget::setRetryWaitMs(200);
    m_model.setReply(FakeRouteModel::Komoot,
                     FakeRouteModel::codeReply(FakeRouteModel::preparingCode(FakeRouteModel::Komoot)));
    QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
    auto w = makeSection();
    const int before = m_model.requestCount(FakeRouteModel::Komoot);
    emitStatus(36, settings(false, true, true));
    QTRY_VERIFY(statuses(spy).contains(219));
    w.reset();
    QTest::qWait(500);
    MyDevShareSyncWidget::setRetryWaitMs(10);
    QCOMPARE(m_model.requestCount(FakeRouteModel::Komoot) - before, 1);
    QCOMPARE(statuses(spy).count(210), 1);
}

void TestSyncSectionRoutes::removeDirKeepsFolders()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("pkg"));
    QDir().mkpath(root + QStringLiteral("/a/b"));
    QFile file(root + QStringLiteral("/a/b/readonly.fit"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile::setPermissions(file.fileName(), QFile::ReadOwner);
    QTemporaryDir outside;
    QFile kept(outside.filePath(QStringLiteral("kept.fit")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QVERIFY(QFile::link(outside.path(), root + QStringLiteral("/link")));
    DelSegmentThread thread(root);
    thread.start();
    QVERIFY(thread.wait(10000));
    // The folders stay while the read-only file and the link are gone. filesBelow() would list a
    // link to a folder as "link/", so a leftover would be seen.
    QCOMPARE(filesBelow(root), (QStringList{QStringLiteral("a/"), QStringLiteral("a/b/")}));
    QVERIFY(QFile::exists(kept.fileName())); // a link is never followed
    // A folder that does not exist has to be accepted without any effect.
    DelSegmentThread::removeDir(dir.filePath(QStringLiteral("missing")));

    // The package folder itself a link to an outside folder: the link is
    // removed, the outside folder keeps its files.
    const QString linked = dir.filePath(QStringLiteral("komoot"));
    QVERIFY(QFile::link(outside.path(), linked));
    DelSegmentThread::removeDir(linked);
    QVERIFY(QFile::exists(kept.fileName()));
    QVERIFY(!QFileInfo(linked).isSymLink());
    // Both checks are needed: a real folder put in the link's place would also not be a link.
    QVERIFY(!QFileInfo::exists(linked));
}

QTEST_MAIN(TestSyncSectionRoutes)
#include "tst_syncsection_routes.moc"
