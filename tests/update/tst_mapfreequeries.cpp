/*
 * Drives the shared VurAgentCtrlMgr through its map queries and checks three things: the status
 * numbers it emits, the requests that reach a local fake service, and the script files left in the
 * temp folder. A typical test scripts the replies with setMapReply, attaches a QSignalSpy to
 * actionFinish before starting the job, and lets waitFinal run until one of the listed closing
 * statuses arrives. Manager, fake and settings live for the whole run, so init() clears what one
 * test could hand to the next. The reduction cases skip the service and run a MapFreeUpdateWorker
 * directly on a script written by hand.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "fakeupdateservice.h"
#include "testenv.h"
#include "update/mapfreeupdateworker.h"
#include "updatetest.h"

#include <QtTest>

#include <memory>

using namespace UpdateTest;
using MapPackage = FakeUpdateService::MapPackage;

namespace {
// Fixes everything but version, notes and credit. The notes also form the file name in the URL, so
// pkg("2015.2", "TA-x") points at TA-x.zip, and packages with different notes give different
// script lines.
MapPackage pkg(const QString &version, const QString &notes, const QString &credit = QString())
{
    // The values are positional and must follow the member order of MapPackage. Credit and shop
    // address come last here, although a SellMapCredits line puts the credit ahead of the URL.
    MapPackage p{version, "100", "2015-01-01", notes, "r",    "http://h/" + notes + ".zip",
                 "cs",    "rn",  "0",          "e",   credit, "http://shop"};
    return p;
}
// Gives the script line expected from the worker for a package. The layouts share their first six
// fields, so the notes are at index 4 in each of them, which reductionCases relies on. After that
// they part: 13 fields for SellMapCredits, 9 for history and 11 for the other groups.
QString lineOf(const QString &group, const MapPackage &p)
{
    // The credit takes index 6 and moves the URL to 7; the shop address stands before the pay
    // flag.
    if (group == "SellMapCredits")
        return QStringList{group,      p.version, p.size,  p.releaseDate, p.notes,
                           p.regionId, p.credit,  p.url,   p.checksum,    p.releaseNoteUrl,
                           p.eshopUrl, p.payFlag, p.expire}
            .join(';');
    if (group == "history")
        return QStringList{group,      p.version, p.size,     p.releaseDate,   p.notes,
                           p.regionId, p.url,     p.checksum, p.releaseNoteUrl}
            .join(';');
    return QStringList{group, p.version,  p.size,           p.releaseDate, p.notes, p.regionId,
                       p.url, p.checksum, p.releaseNoteUrl, p.payFlag,     p.expire}
        .join(';');
}
// The installed state that offers are measured against: with bm at 2014.4, a BM package 2014.3 is
// dropped and 2015.1 passes. The model holds an ampersand, which XML must escape, and "%2", which
// a chained QString::arg would take for a placeholder.
const char *kRequest =
    "{\"model\":\"Zarto&50 %2\",\"sku\":\"1\",\"uuid\":\"U1\",\"bm\":\"2014.4\",\"ta\":\"2015.0\","
    "\"osm\":\"2015.0\",\"country\":\"3\",\"ign\":\"0\"}";
} // namespace

// The map service requests of the map worker: the map update check with its
// reduction of the map script, and the add-on, shop, credit, translation and
// country queries, against the fake map update service.
class TestMapFreeQueries : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    // Built on *m_service, so it is declared after it and destroyed before it.
    std::unique_ptr<FakeUpdateService> m_update;
    // Not owned: the singleton outlives each test, and so do the public fields the tests set on
    // it.
    VurAgentCtrlMgr *m_ctrl = nullptr;

private slots:
    void initTestCase()
    {
        // The environment stands before the first getInstance() in this test, so whatever the
        // manager looks up when created is looked up there.
        m_env = std::make_unique<TestEnv>();
        m_ctrl = VurAgentCtrlMgr::getInstance();
        VurAgentCtrlMgr::setResultHoldMs(0);
        m_service = std::make_unique<FakeService>();
        m_update = std::make_unique<FakeUpdateService>(*m_service);
        // Writes the fake's addresses into the settings. builtInAddresses blanks them and has to
        // call this again.
        m_update->pointSettings();
    }

    void init()
    {
        // Jobs read scripts that earlier jobs left here, so a leftover kMapScript could change the
        // outcome of the next test.
        QDir(Folders::tempFolder()).removeRecursively();
        QDir().mkpath(Folders::tempFolder());
        m_update->clearPosts();
        m_service->clearFaults();
        m_ctrl->setLastError(QString(), QString());
    }

    // One reply mixes every reason for a line to go. BM-a is older than the device, TA-y is older
    // than TA-x, OSM-1 to OSM-3 lose to OSM-sold at 2016, TA-sold has credit 0 and "nomarker"
    // names no kind.
    void checkReducesAndOrdersMapScript()
    {
        // A line already in the list script must survive: the reduced map lines are appended after
        // it, while kMapScript holds them alone.
        writeFile(WorkFiles::tempFile(WorkFiles::kMapListScript), "IMAGE;d;1;2;u;n\r\n");
        m_update->setMapReply(
            "VurMoreDeviceMapData",
            FakeUpdateService::mapUpdateList(
                {{"BugFixMapUpdate",
                  {pkg("2014.3", "BM-a"), pkg("2015.1", "BM-b"), pkg("2015.2", "TA-x"), pkg("2015.1", "TA-y"),
                   pkg("2015.1", "OSM-1"), pkg("2015.2", "OSM-2"), pkg("2015.2", "OSM-3"),
                   pkg("4", "CountryID-c"), pkg("5", "nomarker"), pkg("2015.5", "IGN-f"),
                   pkg("2015.3", "NQ-n")}},
                 {"SellMapCredits", {pkg("2016", "TA-sold", "0"), pkg("2016", "OSM-sold", "1")}}}));
        // History lines join the same reduction: BM-h at 2016.1 pushes out BM-b at 2015.1.
        m_update->setMapReply("VurMoreDeviceDownloadHistory",
                              FakeUpdateService::mapHistory({pkg("2016.1", "BM-h")}));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        // The flag is used up by the start of the check: it must be false as soon as the call
        // returns, before any result is waited for.
        m_ctrl->m_MapManagementUpdate = true;
        m_ctrl->docheckFreeMapUpdate(kRequest, false);
        QVERIFY(!m_ctrl->m_MapManagementUpdate);
        QCOMPARE(waitFinal(spy, {141, 142, 143}), 141);
        QCOMPARE(textOf(spy, 141), QString("success"));

        const auto lists = m_update->posts("VurMoreDeviceMapData");
        QCOMPARE(lists.size(), 1);
        // Compared byte for byte. The installed versions are not sent, so picking what is newer
        // than the device is left to the local reduction.
        QCOMPARE(lists[0].body,
                 QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><VurMoreUpdate><request>"
                            "<param name=\"type\" value=\"VurMoreDeviceMapData\"/>"
                            "<param name=\"model\" value=\"Zarto&amp;50 %2\"/>"
                            "<param name=\"sku\" value=\"1\"/><param name=\"UUID\" value=\"U1\"/>"
                            "</request></VurMoreUpdate>"));
        QCOMPARE(lists[0].path, QString(FakeUpdateService::kMapUpdatePath));
        QCOMPARE(m_update->posts("VurMoreDeviceDownloadHistory").size(), 1);

        // Newest per kind, newer than the device, in the order BM, country,
        // OSM, Navteq, TeleAtlas, IGN; credit-0 and unmarked lines gone.
        const QStringList expected{lineOf("history", pkg("2016.1", "BM-h")),
                                   lineOf("BugFixMapUpdate", pkg("4", "CountryID-c")),
                                   lineOf("SellMapCredits", pkg("2016", "OSM-sold", "1")),
                                   lineOf("BugFixMapUpdate", pkg("2015.3", "NQ-n")),
                                   lineOf("BugFixMapUpdate", pkg("2015.2", "TA-x")),
                                   lineOf("BugFixMapUpdate", pkg("2015.5", "IGN-f"))};
        const QByteArray text = (expected.join("\r\n") + "\r\n").toUtf8();
        QCOMPARE(QString::fromUtf8(readFile(WorkFiles::tempFile(WorkFiles::kMapScript))),
                 QString::fromUtf8(text));
        QCOMPARE(readFile(WorkFiles::tempFile(WorkFiles::kMapListScript)), "IMAGE;d;1;2;u;n\r\n" + text);
    }

    // Starts a second check without waiting for the first. The manager must take a new worker, let
    // the old one go and report a single success for the two.
    void checkTwiceEachWithItsWorker()
    {
        m_update->setMapReply("VurMoreDeviceMapData", FakeUpdateService::errorReply("S00000", ""));
        m_update->setMapReply("VurMoreDeviceDownloadHistory", FakeUpdateService::mapHistory({}));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->m_MapManagementUpdate = true;
        m_ctrl->docheckFreeMapUpdate(kRequest, false);
        MapFreeUpdateWorker *first = m_ctrl->mapFreeUpdateWorker();
        // The raw pointer serves for comparison alone; the QPointer turns null when the worker is
        // destroyed and so shows its end.
        QPointer<MapFreeUpdateWorker> firstAlive(first);
        QVERIFY(!m_ctrl->m_MapManagementUpdate);
        m_ctrl->m_MapManagementUpdate = true;
        m_ctrl->docheckFreeMapUpdate(kRequest, false);
        QVERIFY(!m_ctrl->m_MapManagementUpdate);
        QVERIFY(m_ctrl->mapFreeUpdateWorker() != first);
        QCOMPARE(waitFinal(spy, {141, 142, 143}), 141);
        // The old worker may be deleted later through the event loop, which QTRY_VERIFY keeps
        // running while it waits.
        QTRY_VERIFY(firstAlive.isNull());
        // Leaves time for a late result of the replaced worker, which would raise the count of 141
        // to 2.
        QTest::qWait(200);
        QCOMPARE(statuses(spy).count(141), 1);
    }

    // Entries read "notes=version"; "kept" lists the notes left over, in script order. The
    // installed versions come from kRequest.
    void reductionCases_data()
    {
        QTest::addColumn<QStringList>("notesAndVersions");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("older and newer base map")
            << QStringList{"BM-a=2014.3", "BM-b=2015.1"} << QStringList{"BM-b"};
        // OSM-1 is newer than the installed 2015.0 but below the best offer. Lines that tie at the
        // best version all stay.
        QTest::newRow("OSM one kind, equal kept")
            << QStringList{"OSM-1=2015.1", "OSM-2=2015.2", "OSM-3=2015.2"} << QStringList{"OSM-2", "OSM-3"};
        QTest::newRow("older TA after newer passed over")
            << QStringList{"TA-x=2015.2", "TA-y=2015.1"} << QStringList{"TA-x"};
        QTest::newRow("older TA first dropped later")
            << QStringList{"TA-y=2015.1", "TA-x=2015.2"} << QStringList{"TA-x"};
        // NQ-n at 2015.1 beats the installed 2015.0, yet TA-x has already raised the mark to
        // 2015.2. In checkReducesAndOrdersMapScript NQ-n has 2015.3, passes that mark, and TA-x
        // stays beside it.
        QTest::newRow("TA and NQ share the version")
            << QStringList{"TA-x=2015.2", "NQ-n=2015.1"} << QStringList{"TA-x"};
        // Versions compare as decimal numbers, so 2015.10 equals 2015.1 and lies below 2015.9.
        QTest::newRow("2015.10 reads older than 2015.9")
            << QStringList{"TA-x=2015.9", "TA-y=2015.10"} << QStringList{"TA-x"};
        // "v2" gives no number above the installed 0, so the script ends up empty.
        QTest::newRow("version not a number") << QStringList{"IGN-f=v2"} << QStringList{};
    }
    // readDeviceRequest must come before GenerateMapScript, as it supplies the installed versions;
    // the reduction then rewrites kMapScript in place.
    void reductionCases()
    {
        QFETCH(QStringList, notesAndVersions);
        QFETCH(QStringList, kept);
        QStringList lines;
        for (const QString &entry : notesAndVersions) {
            const QStringList parts = entry.split('=');
            lines << lineOf("BugFixMapUpdate", pkg(parts[1], parts[0]));
        }
        writeFile(WorkFiles::tempFile(WorkFiles::kMapScript), (lines.join("\r\n") + "\r\n").toUtf8());
        MapFreeUpdateWorker worker(false);
        worker.readDeviceRequest(kRequest);
        QVERIFY(worker.GenerateMapScript(false));
        QStringList notes;
        for (const QString &line : QString::fromUtf8(readFile(WorkFiles::tempFile(WorkFiles::kMapScript)))
                                       .split("\r\n", Qt::SkipEmptyParts))
            notes << line.split(';').value(4);
        QCOMPARE(notes, kept);
    }

    void checkFailures_data()
    {
        QTest::addColumn<QByteArray>("listReply");
        QTest::addColumn<bool>("historyFails");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("historyPosts");
        // An error code ends the check at once, so the history is never asked for.
        QTest::newRow("error code") << FakeUpdateService::errorReply("E5", "no") << false << 142
                                    << "proc map error" << 0;
        // S00000 arrives in the form of an error but does not stop the check: the history request
        // follows, and an empty history still ends in success.
        QTest::newRow("S00000 goes on")
            << FakeUpdateService::errorReply("S00000", "") << false << 141 << "success" << 1;
        QTest::newRow("history unreadable")
            << FakeUpdateService::mapUpdateList({{"BugFixMapUpdate", {pkg("2016", "BM-x")}}}) << true << 142
            << "proc history map error" << 1;
    }
    void checkFailures()
    {
        QFETCH(QByteArray, listReply);
        QFETCH(bool, historyFails);
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(int, historyPosts);
        m_update->setMapReply("VurMoreDeviceMapData", listReply);
        m_update->setMapReply("VurMoreDeviceDownloadHistory",
                              historyFails ? QByteArray("<x") : FakeUpdateService::mapHistory({}));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->docheckFreeMapUpdate(kRequest, false);
        QCOMPARE(waitFinal(spy, {141, 142, 143}), status);
        QCOMPARE(textOf(spy, status), text);
        QCOMPARE(m_update->posts("VurMoreDeviceDownloadHistory").size(), historyPosts);
        // The offered lines are written before the history is requested, so they are still in the
        // script after the history fails.
        if (historyFails)
            QVERIFY(readFile(WorkFiles::tempFile(WorkFiles::kMapScript)).startsWith("BugFixMapUpdate;2016;"));
        // The worker is already released when the closing status has been seen.
        QVERIFY(!m_ctrl->mapFreeUpdateWorker());
    }

    void unreachableService()
    {
        // The fault is tied to the path, so the very first request of the check is dropped. init()
        // removes it for the next test.
        m_service->setFault(FakeUpdateService::kMapUpdatePath, FakeFault::drop());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->docheckFreeMapUpdate(kRequest, false);
        // A failed exchange is a failed job, not an unreadable offer.
        QCOMPARE(waitFinal(spy, {141, 142, 143}), 143);
        QCOMPARE(textOf(spy, 143), QString("true"));
    }

    void addOnQuery_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("historyPosts");
        // A listed add-on group answers the query by itself. Without one the history is asked as
        // well, and both ways end in 154.
        QTest::newRow("add-on maps listed") << "AdditionalMaps" << 0;
        QTest::newRow("none listed") << "BugFixMapUpdate" << 1;
    }
    void addOnQuery()
    {
        QFETCH(QString, group);
        QFETCH(int, historyPosts);
        m_update->setMapReply("VurMoreDeviceMapData",
                              FakeUpdateService::mapUpdateList({{group, {pkg("1", "OSM-a")}}}));
        m_update->setMapReply("VurMoreDeviceDownloadHistory",
                              FakeUpdateService::mapHistory({pkg("1", "OSM-h")}));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->QuerykAddMap();
        QCOMPARE(waitFinal(spy, {154, 143}), 154);
        QCOMPARE(m_update->posts("VurMoreDeviceDownloadHistory").size(), historyPosts);
    }

    void creditQuery()
    {
        // Of TA-first on disk and TA-second and ta-lower in the reply, TA-second must be asked
        // about. Neither the old script's entry nor a lower-case marker will do.
        writeFile(WorkFiles::tempFile(WorkFiles::kMapScript), "history;1;2;3;TA-first;5;6;7;8\r\n");
        m_update->setMapReply("VurMoreDeviceDownloadHistory",
                              FakeUpdateService::mapHistory({pkg("2", "TA-second"), pkg("3", "ta-lower")}));
        m_update->setMapReply("VurMoreMapCreditQuery",
                              FakeUpdateService::creditReply("9", "4", "1", "2015/01/01"));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->checkMapCreditQuery();
        QCOMPARE(waitFinal(spy, {151, 152, 143}), 151);
        const auto credit = m_update->posts("VurMoreMapCreditQuery");
        QCOMPARE(credit.size(), 1);
        QCOMPARE(credit[0].path, QString(FakeUpdateService::kEshopPath));
        QCOMPARE(credit[0].params, (QStringList{"type=VurMoreMapCreditQuery", "Notes=TA-second",
                                                "UUID=" + m_ctrl->currentDevInfo().sUUID}));
        QCOMPARE(readFile(WorkFiles::tempFile(WorkFiles::kQueryMapCreditWork)),
                 QByteArray("Credit;9;4;1;2015/01/01\r\n"));

        // The spy still holds the 151 of the first run, so the second wait names just 152 and 143.
        m_update->setMapReply("VurMoreMapCreditQuery", FakeUpdateService::errorReply("E1", "x"));
        m_ctrl->checkMapCreditQuery();
        QCOMPARE(waitFinal(spy, {152, 143}), 152);
    }

    void shopQuery()
    {
        m_update->setMapReply("VurMoreAvailableAdditionData",
                              FakeUpdateService::shopReply({{"Europe", "addition", "http://a"}}));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->CheckBuyMapAddData();
        QCOMPARE(waitFinal(spy, {149, 150, 143}), 149);
        // The shop list comes from the map update path, unlike the credit query, which goes to the
        // shop path.
        QCOMPARE(m_update->posts("VurMoreAvailableAdditionData")[0].path,
                 QString(FakeUpdateService::kMapUpdatePath));
        m_update->setMapReply("VurMoreAvailableAdditionData", FakeUpdateService::errorReply("E2", "x"));
        m_ctrl->CheckBuyMapAddData();
        QCOMPARE(waitFinal(spy, {150, 143}), 150);
    }

    // No country reply is scripted here, and the country script still gets its groups. The
    // language set on the manager then goes out as langCode.
    void countryGroupFallsBackAndAsksTranslations()
    {
        m_ctrl->m_sLangCode = "de";
        m_update->setMapReply("VurMoreAgentLanguage",
                              FakeUpdateService::languageReply({{"Germany", "Deutschland"}}));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->GetCountryGroup(false);
        QCOMPARE(waitFinal(spy, {153, 143}), 153);
        const QStringList groups =
            QString::fromUtf8(readFile(WorkFiles::tempFile(WorkFiles::kCountryScript))).split("\r\n");
        // This split keeps empty parts, so a closing line break would count as one of the seven.
        QCOMPARE(groups.size(), 7);
        QCOMPARE(groups[0], QString("China:China"));
        // The ampersand in the group name stays in its XML form in the script.
        QVERIFY(groups[1].startsWith("USA &amp; Canada:Alberta_Canada,"));
        QVERIFY(groups[5].contains(",Louisiana_USAa,"));
        const auto language = m_update->posts("VurMoreAgentLanguage");
        QCOMPARE(language.size(), 1);
        QCOMPARE(language[0].params, (QStringList{"type=VurMoreAgentLanguage", "langCode=de"}));
        QCOMPARE(readFile(WorkFiles::tempFile(WorkFiles::kMapLanguageWork)),
                 QByteArray("Germany;Deutschland\r\n"));
    }

    void builtInAddresses()
    {
        IniSettings settings;
        for (const char *key : {"MapUpdate", "Eshop", "MapLanguage", "CountryXml"})
            settings.setValue("URL", key, QString());
        // The worker falls back to the built-in hosts: nothing reaches the fake.
        MapFreeUpdateWorker worker(false);
        // The type comes first, then the given parameters, with quote, angle brackets and
        // ampersand escaped in the value.
        QCOMPARE(
            MapFreeUpdateWorker::buildRequestDocument("VurMoreAgentLanguage", {{"langCode", "\"<&>"}}),
            QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><VurMoreUpdate><request>"
                    "<param name=\"type\" value=\"VurMoreAgentLanguage\"/>"
                    "<param name=\"langCode\" value=\"&quot;&lt;&amp;&gt;\"/></request></VurMoreUpdate>"));
        // Puts the fake's addresses back in place of the blank ones.
        m_update->pointSettings();
    }

    // Workers stop while the fake service and the environment still exist; those go with the test
    // object.
    void cleanupTestCase() { m_ctrl->doStopUpdateWorkers(); }
};

// The Q_OBJECT class is declared in this .cpp, so its moc output has to be included below it or
// the meta object is undefined at link time.
QTEST_MAIN(TestMapFreeQueries)
#include "tst_mapfreequeries.moc"
