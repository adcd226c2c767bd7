/*
 * Exercises both halves of a map update: installMapUpdate fetches packages from a fake service
 * into the temp folder, and installUpdate unpacks them onto folders that stand for the device's
 * volumes. Scripts in the temp folder carry the work between the halves: a line with notes BM-1
 * belongs to BM-1/BM-1.zip, and a finished install empties them. Tests read the outcome from the
 * closing status, the device files, the version files and the scripts. Many check that a refusal
 * comes before the first deletion. init() builds fresh volumes and resets most of the manager's
 * shared fields.
 */
#include "core/folders.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "craftedpackages.h"
#include "fakeupdateservice.h"
#include "heldarchivetool.h"
#include "mkbvolumes.h"
#include "platform/devicefiles.h"
#include "platform/diskspace.h"
#include "platform/volumes.h"
#include "testenv.h"
#include "update/mapfreeupdateworker.h"
#include "updatetest.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace UpdateTest;

// The map package download loop against the fake service (real archives,
// MD5 checked while downloading) and the install run of both install
// scripts onto device folders with the real archive tool.
class TestMapInstall : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_service;
    // Built on *m_service, so it has to be declared after it.
    std::unique_ptr<FakeUpdateService> m_update;
    // Null until the first init(), which the disk space override has to allow for.
    std::unique_ptr<MkBVolumes> m_volumes;
    // The file named by the environment variable Volumes::kTableEnv. Plugging and unplugging edit
    // this table, which changes the volumes the program sees without touching the folders.
    QString volumeTable() const { return m_env->root() + QStringLiteral("/volumes.tab"); }
    // The device leaves: its volumes drop out of the table and their mount
    // folders go.
    void pullDevice()
    {
        // A failing QVERIFY in this helper returns from the helper alone; the calling test records
        // the failure and runs on.
        m_volumes->unplug(volumeTable());
        QVERIFY(QDir(m_volumes->systemRoot()).removeRecursively());
        QVERIFY(QDir(m_volumes->dataRoot()).removeRecursively());
    }
    VurAgentCtrlMgr *m_ctrl = nullptr;
    // Free room reported for the system volume, in KB. 2^30 KB is 1 TiB, so room decides nothing
    // unless a test lowers it. The 64-bit type matters: shifting by 10 for bytes gives 2^40.
    quint64 m_deviceFreeKB = 1u << 30;

    static QString mapScript() { return WorkFiles::tempFile(WorkFiles::kMapScript); }
    static QString updateScript() { return WorkFiles::tempFile(WorkFiles::kUpdateScript); }
    // Lower-case hex, the form the digest files are expected to hold. Tests apply toUpper() where
    // the case must not matter.
    static QString md5(const QByteArray &content)
    {
        return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    }
    // A map-script line for a package served by the fake.
    QString served(const QString &group, const QString &notes, const QByteArray &content,
                   const QString &digest, const QString &suffix = QString())
    {
        // Registers the content with the fake and describes it in a script line with its true
        // size. Callers that need a wrong size or URL edit the line afterwards.
        const QString name = notes + ".zip";
        m_update->addPackage("/maps/" + name, content);
        // The suffix goes into the URL alone: with "?token=1" the content is still registered
        // under the plain path.
        const QString url = m_service->url("/maps/" + name) + suffix;
        QStringList f{group, "2016.1", QString::number(content.size()), "2016-01-02", notes, "r"};
        // This group carries a credit before the URL and a shop field after the release note, so
        // URL and digest sit one place further on than in other lines.
        if (group == "SellMapCredits")
            f << "1" << url << digest << "rn"
              << "shop"
              << "0"
              << "e";
        else
            f << url << digest << "rn"
              << "0"
              << "e";
        return f.join(';');
    }
    QString systemFile(const QString &relative) const
    {
        // Tests spell the top folder both Kelpa and KELPA, so names go through DeviceFiles instead
        // of being joined to the root.
        return DeviceFiles::resolve(m_volumes->systemRoot(), relative);
    }
    // The device's map files as the inventory reads them (a device with
    // Germany registered).
    bool scanDevice()
    {
        // Stays set on the manager, since init() does not reset it. The scan fills
        // m_DeviceSizeInfo, from which refusedPackageLeavesTheDevice takes the region it offers.
        m_ctrl->m_RegisteredCountries = {"Germany"};
        return m_ctrl->scanDeviceMapFiles();
    }
    // Counts since the last clearRequests(), which init() calls. Zero therefore proves that a
    // package on disk was used as it was.
    int fetches(const QString &path) const
    {
        int n = 0;
        for (const auto &request : m_service->requests())
            n += request.path == path ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        // Set before the manager is first fetched here, so it never looks for volumes without the
        // test's table.
        qputenv(Volumes::kTableEnv, volumeTable().toLocal8Bit());
        m_ctrl = VurAgentCtrlMgr::getInstance();
        VurAgentCtrlMgr::setResultHoldMs(0);
        m_service = std::make_unique<FakeService>();
        m_update = std::make_unique<FakeUpdateService>(*m_service);
        m_update->pointSettings();
        // Queried each time room is needed, so a test can change m_deviceFreeKB after init().
        // Paths outside the system volume are left unanswered. The lambda holds this and must be
        // removed in cleanupTestCase.
        DiskSpace::setQueryOverride([this](const QString &path, quint64 *freeBytes, quint64 *totalBytes) {
            if (!m_volumes || !path.startsWith(m_volumes->systemRoot()))
                return false;
            *freeBytes = m_deviceFreeKB << 10;
            *totalBytes = *freeBytes * 2;
            return true;
        });
    }

    void init()
    {
        m_volumes = std::make_unique<MkBVolumes>();
        m_volumes->build();
        // Emptying the table first drops the volumes of the previous test, so just the new pair is
        // plugged in.
        MkBVolumes::setTable(volumeTable(), {});
        m_volumes->plug(volumeTable());
        // Makes the manager believe that a device is connected at the new roots, without a real
        // arrival.
        m_ctrl->m_ZartoMkBRecord.driveRoots = {m_volumes->systemRoot(), m_volumes->dataRoot()};
        m_ctrl->m_curDevInfoEx->bArrival = true;
        m_ctrl->m_curDevInfoEx->nDevType = 2;
        m_ctrl->m_bDeviceConnected = true;
        m_deviceFreeKB = 1u << 30;
        // Sizes and flags set by one test would steer the next one's room check and choice of
        // maps. m_MapListItems is not reset here, so the tests that fill it clear it themselves.
        m_ctrl->m_PcSizeInfo = MapPackageSizeInfo();
        m_ctrl->m_DeviceSizeInfo = MapPackageSizeInfo();
        m_ctrl->m_MapManagementUpdate = false;
        m_ctrl->m_RomSizeManage = false;
        QDir(Folders::tempFolder()).removeRecursively();
        QDir().mkpath(Folders::tempFolder());
        m_service->clearRequests();
        m_service->clearFaults();
        m_ctrl->setLastError(QString(), QString());
    }

    // Three packages cover three kinds of line: a digest in upper case, a credit line with its
    // shifted fields, and a history line with no digest asked and a query in its URL.
    void downloadLoopVerifiesEachPackage()
    {
        const QByteArray bm = makeZip({{"bm.img", QByteArray(5000, 'b')}});
        const QByteArray ta = makeZip({{"ta.img", "ta"}});
        const QByteArray osm = makeZip({{"osm.img", "osm"}});
        // A digest of 32 F characters asks for no check, so the third package passes although its
        // real MD5 differs.
        const QStringList lines{served("BugFixMapUpdate", "BM-1", bm, md5(bm).toUpper()),
                                served("SellMapCredits", "TA-2", ta, md5(ta)),
                                served("history", "OSM-3", osm, QString(32, 'F'), "?token=1")};
        writeFile(mapScript(), (lines.join("\r\n") + "\r\n").toUtf8());
        // Leftover zips in the package folder, hidden ones too, go when the package is fetched;
        // other files there stay.
        writeFile(WorkFiles::tempFile("BM-1/old1.zip"), "old");
        writeFile(WorkFiles::tempFile("BM-1/.old2.zip"), "old");
        writeFile(WorkFiles::tempFile("BM-1/notes.txt"), "kept");
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installMapUpdate("drive:" + m_volumes->systemRoot() + ",model:Zarto,sku:1,uuid:U1", false);
        QCOMPARE(waitFinal(spy, {160, 143}), 160);
        // All chosen lines are back in kMapScript in their old order, and nothing is left in
        // kMapDownloadScript.
        QCOMPARE(readFile(mapScript()), (lines.join("\r\n") + "\r\n").toUtf8());
        QCOMPARE(readFile(WorkFiles::tempFile(WorkFiles::kMapDownloadScript)), QByteArray());
        QCOMPARE(readFile(WorkFiles::tempFile("BM-1/BM-1.zip")), bm);
        QCOMPARE(readFile(WorkFiles::tempFile("TA-2/TA-2.zip")), ta);
        // The file name is everything after the last slash of the URL, query included.
        QCOMPARE(readFile(WorkFiles::tempFile("OSM-3/OSM-3.zip?token=1")), osm);
        QVERIFY(!QFile::exists(WorkFiles::tempFile("BM-1/old1.zip")));
        QVERIFY(!QFile::exists(WorkFiles::tempFile("BM-1/.old2.zip")));
        QVERIFY(QFile::exists(WorkFiles::tempFile("BM-1/notes.txt")));
        // The loop also leaves a listing beside the package it has checked.
        QVERIFY(QFile::exists(VurAgentCtrlMgr::listingPathOf(WorkFiles::tempFile("BM-1/BM-1.zip"))));
        // One 162 for each of the three packages.
        QCOMPARE(statuses(spy).count(162), 3);
        QCOMPARE(statuses(spy).first(), 148);
        // The first progress report names the first package and starts at 1, with the package size
        // as total.
        QCOMPARE(textOf(spy, 148),
                 QStringLiteral("{\"file\":\"BM-1.zip\",\"read\":\"1\",\"total\":\"%1\"}").arg(bm.size()));
        QCOMPARE(textOf(spy, 162), QString("BM-1.zip"));
    }

    // A package fetched anew because the file on disk was longer takes no
    // listing or digest of that older file; the loop lists it and writes
    // its digest afresh.
    void longerStaleFileLosesItsListing()
    {
        const QByteArray content = makeZip({{"new_base.img", QByteArray(2000, 'n')}});
        const QString line = served("BugFixMapUpdate", "BM-1", content, md5(content));
        const QString package = WorkFiles::tempFile("BM-1/BM-1.zip");
        writeFile(package, makeZip({{"old_base.img", QByteArray(9000, 'o')}}));
        // Guards the premise: the case means nothing unless the old file is longer than the new
        // package.
        QVERIFY(QFileInfo(package).size() > content.size());
        // Written by hand in the table layout of a 7-Zip listing, naming a member that the new
        // package lacks.
        writeFile(VurAgentCtrlMgr::listingPathOf(package),
                  "   Date      Time    Attr         Size   Compressed  Name\n"
                  "------------------- ----- ------------ ------------  ----\n"
                  "2016-01-01 00:00:00 .....         9000         9000  old_base.img\n"
                  "------------------- ----- ------------ ------------  ----\n");
        // The digest of other content, which must not survive beside the new package.
        writeFile(VurAgentCtrlMgr::digestPathOf(package), md5("old").toLatin1());
        writeFile(mapScript(), (line + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        // "drive:x" names no volume. Packages are downloaded into the temp folder, so no device
        // path is needed for this job.
        m_ctrl->installMapUpdate("drive:x,model:Zarto,sku:1,uuid:U1", false);
        QCOMPARE(waitFinal(spy, {160, 143}), 160);
        QCOMPARE(readFile(package), content);
        const QByteArray listing = readFile(VurAgentCtrlMgr::listingPathOf(package));
        QVERIFY(listing.contains("new_base.img"));
        QVERIFY(!listing.contains("old_base.img"));
        // The digest on disk must be that of the new content, so a later check can rely on it.
        QCOMPARE(readFile(VurAgentCtrlMgr::digestPathOf(package)), md5(content).toLatin1());
    }

    // The digest file beside a package stands for reading it only when it
    // holds the digest asked for and is not older than the package.
    void digestFileRules_data()
    {
        QTest::addColumn<QString>("digestFile"); // "asked", "other" or "" (none)
        QTest::addColumn<int>("ageSeconds");     // of the digest file against the package
        QTest::addColumn<bool>("packageGood");
        QTest::addColumn<bool>("verified");
        // The package is bad and still counts as verified, which proves that the digest file stood
        // in for reading it.
        QTest::newRow("asked digest, newer: package not read") << "asked" << 10 << false << true;
        // The same files with the digest 10 seconds older: now the package is read and its damage
        // found.
        QTest::newRow("asked digest, older: package read") << "asked" << -10 << false << false;
        QTest::newRow("other digest: package read, bad") << "other" << 10 << false << false;
        QTest::newRow("other digest: package read, good") << "other" << 10 << true << true;
        QTest::newRow("no digest file, good package") << "" << 0 << true << true;
    }
    void digestFileRules()
    {
        QFETCH(QString, digestFile);
        QFETCH(int, ageSeconds);
        QFETCH(bool, packageGood);
        QFETCH(bool, verified);
        const QByteArray content("the package");
        const QString package = WorkFiles::tempFile("OSM-1/OSM-1.zip");
        // Both texts are 11 bytes long, so the size check cannot tell them apart and the digest
        // has to.
        writeFile(package, packageGood ? content : QByteArray("the packagf"));
        const QString digest = VurAgentCtrlMgr::digestPathOf(package);
        if (!digestFile.isEmpty()) {
            writeFile(digest, (digestFile == "asked" ? md5(content) : md5("other")).toLatin1());
            QFile file(digest);
            // setFileTime needs an open file, and ReadWrite keeps the content. The time is counted
            // from the package's own, so the clock does not matter.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QFileInfo(package).lastModified().addSecs(ageSeconds),
                                     QFileDevice::FileModificationTime));
        }
        QCOMPARE(MapFreeUpdateWorker::packageVerified(package, QString::number(content.size()), md5(content)),
                 verified);
        // A package that fails the check is deleted, not just refused.
        QCOMPARE(QFile::exists(package), verified);
    }

    // An empty digest stands for the true MD5 of the content, and a fetch count of -1 means the
    // count is not checked.
    void loopStartAndFailures_data()
    {
        QTest::addColumn<QString>("firstGroup");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fetched");
        QTest::addColumn<int>("sizeDelta");
        // An add-on line first is downloaded and checked like any other.
        QTest::newRow("add-on line first") << "AdditionalMaps"
                                           << ""
                                           << "OSM-1" << 160 << 1 << 0;
        // A mismatch is answered with one more fetch; the second failure ends the job.
        QTest::newRow("digest mismatch, fetched twice")
            << "BugFixMapUpdate" << QString(32, '0') << "OSM-1" << 143 << 2 << 0;
        // Notes name the package folder, and ".." would lead out of the temp folder, so the line
        // fails before any request is made.
        QTest::newRow("folder outside temp") << "BugFixMapUpdate"
                                             << ""
                                             << ".." << 143 << 0 << 0;
        // With no digest asked, just the stated size, 7 bytes more than is served, can show that
        // something is wrong.
        QTest::newRow("stated size wrong, no digest asked")
            << "BugFixMapUpdate" << QString(32, 'F') << "OSM-1" << 143 << -1 << 7;
    }
    void loopStartAndFailures()
    {
        QFETCH(QString, firstGroup);
        QFETCH(QString, digest);
        QFETCH(QString, notes);
        QFETCH(int, status);
        QFETCH(int, fetched);
        QFETCH(int, sizeDelta);
        const QByteArray content = makeZip({{"m.img", "map"}});
        QString line = served(firstGroup, notes, content, digest.isEmpty() ? md5(content) : digest);
        // Field 2 is the stated size. It is changed after served() has registered the content, so
        // line and service disagree.
        if (sizeDelta) {
            QStringList f = line.split(';');
            f[2] = QString::number(content.size() + sizeDelta);
            line = f.join(';');
        }
        writeFile(mapScript(), (line + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installMapUpdate("drive:x,model:Zarto,sku:1,uuid:U1", false);
        QCOMPARE(waitFinal(spy, {160, 143}), status);
        if (fetched >= 0)
            QCOMPARE(fetches("/maps/" + notes + ".zip"), fetched);
        // Whatever the outcome, the script keeps its line.
        QCOMPARE(readFile(mapScript()), (line + "\r\n").toUtf8());
        const QString package = WorkFiles::tempFile(notes + "/" + notes + ".zip");
        // After a failure no file of the stated size may remain, since the next run could take it
        // for a complete package. A shorter one may stay.
        if (status == 160)
            QCOMPARE(readFile(package), content);
        else
            QVERIFY(!QFile::exists(package) || QFileInfo(package).size() != content.size() + sizeDelta);
        // With notes ".." the package would be called "...zip" and land outside the temp folder.
        QVERIFY(!QFile::exists(Folders::join(Folders::dataFolder(), "...zip")));
    }

    void completeFileOnDisk_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("fetched");
        QTest::newRow("good file is not fetched again") << false << 0;
        // Size alone would let this file pass; the digest forces the new fetch.
        QTest::newRow("damaged file of the right size is fetched anew") << true << 1;
    }
    void completeFileOnDisk()
    {
        QFETCH(bool, damaged);
        QFETCH(int, fetched);
        const QByteArray content = makeZip({{"m.img", QByteArray(3000, 'm')}});
        const QString line = served("BugFixMapUpdate", "BM-1", content, md5(content));
        QByteArray onDisk = content;
        // Flips bits of one byte in the middle, which keeps the size and changes the digest.
        if (damaged)
            onDisk[onDisk.size() / 2] = char(onDisk[onDisk.size() / 2] ^ 0x55);
        writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), onDisk);
        writeFile(mapScript(), (line + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installMapUpdate("drive:x,model:Zarto,sku:1,uuid:U1", false);
        QCOMPARE(waitFinal(spy, {160, 143}), 160);
        QCOMPARE(fetches("/maps/BM-1.zip"), fetched);
        QCOMPARE(readFile(WorkFiles::tempFile("BM-1/BM-1.zip")), content);
        QCOMPARE(readFile(mapScript()), (line + "\r\n").toUtf8());
    }

    void failureAfterOnePassed()
    {
        const QByteArray content = makeZip({{"m.img", "map"}});
        const QString good = served("BugFixMapUpdate", "BM-1", content, md5(content));
        QString bad = served("BugFixMapUpdate", "TA-2", content, md5(content));
        // The fake has nothing registered under this path, so the second package cannot be fetched
        // after the first has passed.
        bad.replace("/maps/TA-2.zip", "/maps/missing.zip");
        writeFile(mapScript(), (good + "\r\n" + bad + "\r\n").toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installMapUpdate("drive:x,model:Zarto,sku:1,uuid:U1", false);
        QCOMPARE(waitFinal(spy, {160, 143}), 143);
        // Nothing chosen is lost: the verified line stays ahead of the one
        // that failed, and the next run finds its package complete.
        QCOMPARE(readFile(mapScript()), (good + "\r\n" + bad + "\r\n").toUtf8());
        QCOMPARE(readFile(WorkFiles::tempFile(WorkFiles::kMapDownloadScript)), QByteArray());
        // Never used further: constructing a worker is itself what removes a leftover
        // kMapDownloadScript.
        MapFreeUpdateWorker next(false);
        QVERIFY(!QFile::exists(WorkFiles::tempFile(WorkFiles::kMapDownloadScript)));
        writeFile(mapScript(), (good + "\r\n").toUtf8());
        // Requests and statuses of the failed run are dropped, so the zero fetches and the 160
        // below belong to the new run.
        m_service->clearRequests();
        spy.clear();
        m_ctrl->installMapUpdate("drive:x,model:Zarto,sku:1,uuid:U1", false);
        QCOMPARE(waitFinal(spy, {160, 143}), 160);
        QCOMPARE(fetches("/maps/BM-1.zip"), 0);
        QCOMPARE(readFile(mapScript()), (good + "\r\n").toUtf8());
    }

    void installRunUnpacksAndWritesVersions()
    {
        // Members of a device package carry their path from the volume root, while map members
        // have bare names and land in the map folder.
        const QByteArray app = makeZip({{"Kelpa/Program/app.bin", "APP"}});
        writeFile(WorkFiles::tempFile("ZartoApp.zip"), app);
        // The old program folder must be cleared before unpacking; a file that the new package
        // lacks would otherwise stay behind.
        writeFile(systemFile("Kelpa/Program/stale.bin"), "old program");
        // The line ends after the release note. A digest may follow as a seventh field, as in
        // refusedPackageLeavesTheDevice.
        writeFile(updateScript(), QStringLiteral("APPLICATION;2016-03-04;106;%1;http://h/ZartoApp.zip;rn\r\n")
                                      .arg(app.size())
                                      .toUtf8());
        const QByteArray bm = makeZip({{"base.img", "BASE"}});
        const QByteArray ta = makeZip({{"ta_eu.img", "TA"}});
        writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), bm);
        writeFile(WorkFiles::tempFile("TA-2/TA-2.zip"), ta);
        const QString bmLine =
            QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e")
                .arg(bm.size())
                .arg(md5(bm));
        // No digest is asked here either: 32 lower-case f characters count the same as upper-case
        // ones.
        const QString taLine =
            QStringLiteral("SellMapCredits;2016.2;%1;2016-02-03;TA-2;r;1;http://h/TA-2.zip;%2;rn;s;0;e")
                .arg(ta.size())
                .arg(QString(32, 'f'));
        writeFile(mapScript(), (bmLine + "\r\n" + taLine + "\r\n").toUtf8());

        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), 144);
        QCOMPARE(readFile(systemFile("Kelpa/Program/app.bin")), QByteArray("APP"));
        QVERIFY(!QFile::exists(systemFile("Kelpa/Program/stale.bin")));
        QCOMPARE(readFile(systemFile("KELPA/Map/base.img")), QByteArray("BASE"));
        QCOMPARE(readFile(systemFile("KELPA/Map/ta_eu.img")), QByteArray("TA"));
        // This record gives version, date without dashes and size. The map records below keep the
        // dashes and end with a semicolon.
        QCOMPARE(readFile(systemFile("Kelpa/version.app")),
                 QStringLiteral("106;20160304;%1").arg(app.size()).toUtf8());
        QCOMPARE(readFile(systemFile("Kelpa/version.bm")),
                 QStringLiteral("2016.1;2016-01-02;%1;").arg(bm.size()).toUtf8());
        QCOMPARE(readFile(systemFile("Kelpa/version.map")),
                 QStringLiteral("2016.2;2016-02-03;%1;").arg(ta.size()).toUtf8());
        // Finished lines leave their scripts; both are empty after a full success.
        QCOMPARE(readFile(updateScript()), QByteArray());
        QCOMPARE(readFile(mapScript()), QByteArray());
        const QList<int> seen = statuses(spy);
        // The device package reports 128 twice before 125 opens the map part.
        QCOMPARE(seen.mid(0, 3), (QList<int>{128, 128, 125}));
        QCOMPARE(textOf(spy, 147),
                 QString("{\"file\":\"BM-1.zip\",\"unzip\":\"0\",\"item\":\"BugFixMapUpdate\"}"));
        // Four reports for two map packages.
        QVERIFY(seen.count(147) == 4);
    }

    // The device left before the install step: nothing is unpacked where
    // its volume was, and the run fails.
    void installOntoPulledDevice_data()
    {
        QTest::addColumn<bool>("devicePackage");
        QTest::addColumn<bool>("folderGone");
        QTest::addColumn<int>("status");
        QTest::newRow("device software, volume gone") << true << true << 126;
        QTest::newRow("map, volume gone") << false << true << 146;
        // The folder still exists but the table no longer lists it: the check must ask whether a
        // volume is mounted, not whether the path is there.
        QTest::newRow("map, mount folder left unmounted") << false << false << 146;
    }
    void installOntoPulledDevice()
    {
        QFETCH(bool, devicePackage);
        QFETCH(bool, folderGone);
        QFETCH(int, status);
        const QByteArray app = makeZip({{"Kelpa/Program/app.bin", "APP"}});
        writeFile(WorkFiles::tempFile("ZartoApp.zip"), app);
        const QByteArray bm = makeZip({{"base.img", "BASE"}});
        writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), bm);
        const QByteArray appLine =
            QStringLiteral("APPLICATION;2016-03-04;106;%1;http://h/ZartoApp.zip;rn\r\n")
                .arg(app.size())
                .toUtf8();
        const QByteArray bmLine =
            QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e\r\n")
                .arg(bm.size())
                .arg(md5(bm))
                .toUtf8();
        // For the map rows the update script is empty, so the run gets to the map part and fails
        // there with 146 instead of 126.
        writeFile(updateScript(), devicePackage ? appLine : QByteArray());
        writeFile(mapScript(), bmLine);
        if (folderGone)
            pullDevice();
        else
            m_volumes->unplug(volumeTable());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), status);
        // Unpacking could create the missing folders anew; the root must stay gone.
        if (folderGone) {
            QVERIFY(!QFileInfo::exists(m_volumes->systemRoot()));
        } else {
            QVERIFY(!QFile::exists(systemFile("KELPA/Map/base.img")));
        }
        QVERIFY(!QFile::exists(systemFile("Kelpa/Program/app.bin")));
        // The map line waits for the next run even when the device package was what failed.
        QCOMPARE(readFile(mapScript()), bmLine);
    }

    // The device leaves while a map package is unpacked onto it: the run
    // never ends as installed, and no version file is claimed.
    void deviceLeavesDuringMapUnpack()
    {
        // Stands in for the archive tool so that the unpacking can be stopped at a known point.
        HeldArchiveTool tool(*m_env);
        const QByteArray bm = makeZip({{"base.img", "BASE"}});
        writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), bm);
        const QByteArray line =
            QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e\r\n")
                .arg(bm.size())
                .arg(md5(bm))
                .toUtf8();
        writeFile(mapScript(), line);
        // The tool runs inside the volume, the target named relative to it.
        tool.hold("x -y -spd -oK");
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        // The device is pulled only once the tool has started. Earlier, this would be the case of
        // installOntoPulledDevice.
        QVERIFY(tool.waitHeld());
        pullDevice();
        tool.release();
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), 146);
        // Gives a wrong late success the time to show up.
        QTest::qWait(200);
        QVERIFY(!statuses(spy).contains(144));
        QVERIFY(!QFile::exists(systemFile("Kelpa/version.bm")));
        QCOMPARE(readFile(mapScript()), line);
    }

    // Each row but "equal" keeps base.img off the device. "ign" still ends as a success, because
    // leaving out a map that was not chosen is no failure.
    void installRunStops_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<int>("status");
        // 1001 KB are needed and 1000 are free. The next row needs exactly 1000, which is enough.
        QTest::newRow("no room") << "room" << 159;
        QTest::newRow("room exactly enough") << "equal" << 144;
        QTest::newRow("broken archive") << "broken" << 146;
        QTest::newRow("France map left out") << "ign" << 144;
        QTest::newRow("stale package with a wrong digest") << "stale" << 146;
        QTest::newRow("package of the wrong size") << "size" << 146;
        QTest::newRow("no device drive") << "nodrive" << 146;
    }
    void installRunStops()
    {
        QFETCH(QString, case_);
        QFETCH(int, status);
        // The broken file gets its true size and MD5 in the line, so nothing but reading it as an
        // archive can give it away.
        const QByteArray ign = case_ == "broken" ? QByteArray("not a zip") : makeZip({{"fr.img", "FR"}});
        const QByteArray bm = makeZip({{"base.img", "BASE"}});
        const QString ignLine =
            QStringLiteral("BugFixMapUpdate;2016.3;%1;2016-03-03;IGN-1;r;http://h/IGN-1.zip;%2;rn;0;e")
                .arg(ign.size())
                .arg(md5(ign));
        // "stale" has the right size and a wrong digest. "size" states one byte too many and asks
        // for no digest, so each row trips exactly one check.
        const QString bmLine =
            QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e")
                .arg(case_ == "size" ? bm.size() + 1 : bm.size())
                .arg(case_ == "stale"  ? QString(32, '0')
                     : case_ == "size" ? QString(32, 'F')
                                       : md5(bm));
        writeFile(WorkFiles::tempFile("IGN-1/IGN-1.zip"), ign);
        writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), bm);
        // The broken and France rows install the IGN line, the others the base map line.
        const bool bmCase = case_ != "broken" && case_ != "ign";
        const QByteArray scriptText = ((bmCase ? bmLine : ignLine) + "\r\n").toUtf8();
        writeFile(mapScript(), scriptText);
        if (case_ == "room" || case_ == "equal") {
            m_deviceFreeKB = 1000;
            m_ctrl->m_PcSizeInfo.baseMapKB = case_ == "room" ? 1001 : 1000;
        }
        if (case_ == "nodrive")
            m_ctrl->m_ZartoMkBRecord.driveRoots.clear();
        // An empty drive goes with the cleared roots: there is no other place left from which to
        // take a target.
        const QString drive = case_ == "nodrive" ? QString() : m_volumes->systemRoot();
        writeFile(systemFile("KELPA/Map/old_base.img"), "OLD");
        writeFile(systemFile("Kelpa/version.bm"), "2015.1;2015-01-01;3;");
        // The installed base map, which a new one replaces.
        if (case_ != "nodrive")
            QVERIFY(scanDevice());
        // Rows that set no size get 1 KB, far below the free room, so room decides none of them.
        if (m_ctrl->m_PcSizeInfo.baseMapKB == 0 && case_ != "nodrive")
            m_ctrl->m_PcSizeInfo.baseMapKB = 1;
        if (case_ == "ign") {
            m_ctrl->m_MapManagementUpdate = true;
            m_ctrl->m_FranceMapSelected = false;
        }
        // Read before the run: the fresh volume brings a version.ign, and the check for a
        // non-empty record below makes its later absence mean something.
        const QByteArray oldIgn = readFile(systemFile("Kelpa/version.ign"));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(drive, false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), status);
        QVERIFY(!QFile::exists(systemFile("KELPA/Map/fr.img")));
        QCOMPARE(QFile::exists(systemFile("KELPA/Map/base.img")), case_ == "equal");
        // With an empty root, "KELPA/Map" would turn into a path relative to the current folder.
        QVERIFY(!QFile::exists(QDir::current().filePath("KELPA")));
        if (case_ == "stale" || case_ == "size" || case_ == "nodrive" || case_ == "broken") {
            // Refused before anything was unpacked or deleted: the device
            // keeps its map, and the line waits.
            QCOMPARE(readFile(mapScript()), scriptText);
            QCOMPARE(readFile(systemFile("KELPA/Map/old_base.img")), QByteArray("OLD"));
            QCOMPARE(readFile(systemFile("Kelpa/version.bm")), QByteArray("2015.1;2015-01-01;3;"));
            // A refused package leaves the code E03. The row without a drive is not checked for
            // one.
            if (case_ != "nodrive")
                QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E03"));
        } else if (case_ == "equal") {
            QCOMPARE(readFile(mapScript()), QByteArray());
            // The new base map took the old one's place.
            QVERIFY(!QFile::exists(systemFile("KELPA/Map/old_base.img")));
            QCOMPARE(readFile(systemFile("Kelpa/version.bm")),
                     QStringLiteral("2016.1;2016-01-02;%1;").arg(bm.size()).toUtf8());
        } else if (case_ == "room") {
            QCOMPARE(textOf(spy, 159), QString("1"));
            QCOMPARE(readFile(mapScript()), scriptText);
        } else {
            // Not installed: the line goes, and no version is claimed for
            // it, neither the new one nor that of the map the choice left out.
            QCOMPARE(readFile(mapScript()), QByteArray());
            // A record must have been there at the start, or its absence afterwards would prove
            // nothing.
            QVERIFY(!oldIgn.isEmpty());
            QVERIFY(!QFile::exists(systemFile("Kelpa/version.ign")));
            QCOMPARE(statuses(spy).count(147), 0);
        }
    }

    // Every package of the run is checked before anything is deleted for
    // any of them: one refused package leaves the whole device as it was.
    void refusedPackageLeavesTheDevice_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("status");
        // The base map package ahead of this one is good, so a run that checked package by package
        // would already have replaced it.
        QTest::newRow("later map package, wrong digest") << "osm" << 146;
        QTest::newRow("device package, wrong stated digest") << "app" << 126;
        QTest::newRow("device package of the wrong size") << "appsize" << 126;
        // Size and digest are right here, but the file offered for the chosen region is not among
        // the members.
        QTest::newRow("chosen region not in the package") << "member" << 146;
        QTest::newRow("base map package without files") << "empty" << 146;
    }
    void refusedPackageLeavesTheDevice()
    {
        QFETCH(QString, refused);
        QFETCH(int, status);
        const QByteArray app = makeZip({{"Kelpa/Program/app.bin", "APP"}});
        writeFile(WorkFiles::tempFile("ZartoApp.zip"), app);
        // States a size one too high for "appsize" and a wrong digest for "app". "appsize" asks
        // for no digest, so size is all that can refuse it.
        writeFile(updateScript(),
                  QStringLiteral("APPLICATION;2016-03-04;106;%1;http://h/ZartoApp.zip;rn;%2\r\n")
                      .arg(refused == "appsize" ? app.size() + 1 : app.size())
                      .arg(refused == "app"       ? QString(32, '0')
                           : refused == "appsize" ? QString(32, 'F')
                                                  : md5(app))
                      .toUtf8());
        // An empty zip is its end record alone.
        const QByteArray bm = refused == "empty" ? QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')
                                                 : makeZip({{"base.img", "BASE"}});
        const QByteArray osm = makeZip({{"Germany.img", "DE"}});
        writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), bm);
        writeFile(WorkFiles::tempFile("OSM-2/OSM-2.zip"), osm);
        const QString bmLine =
            QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e")
                .arg(bm.size())
                .arg(md5(bm));
        const QString osmLine =
            QStringLiteral("BugFixMapUpdate;2016.2;%1;2016-02-03;OSM-2;r;http://h/OSM-2.zip;%2;rn;0;e")
                .arg(osm.size())
                .arg(refused == "osm" ? QString(32, '0') : md5(osm));
        const QByteArray maps = (bmLine + "\r\n" + osmLine + "\r\n").toUtf8();
        writeFile(mapScript(), maps);
        // Installed: a base map, an OSM region and a program.
        writeFile(systemFile("KELPA/Map/old_base.img"), "OLD");
        writeFile(systemFile("Kelpa/Map/OSM/Germany.img"), "OLD DE");
        writeFile(systemFile("Kelpa/Program/old.bin"), "OLD APP");
        for (const char *name : {"Kelpa/version.bm", "Kelpa/version.osm", "Kelpa/version.app"})
            writeFile(systemFile(name), "old;");
        QVERIFY(scanDevice());
        QCOMPARE(m_ctrl->m_DeviceSizeInfo.osmFiles.size(), 1);
        // Starts from the entry found on the device, so it matches an installed region. The
        // "member" row then renames the file to one the package does not hold.
        MapFileInfo offered = m_ctrl->m_DeviceSizeInfo.osmFiles.first();
        if (refused == "member")
            offered.fileName = "Germany_2.img";
        m_ctrl->m_PcSizeInfo.osmFiles = {offered};
        m_ctrl->m_PcSizeInfo.osmKB = 1;
        m_ctrl->m_PcSizeInfo.baseMapKB = 1;
        // The region must be selected on the manager's list to be wanted from the OSM package.
        MapListItem germany;
        germany.mapName = "Germany";
        germany.selected = true;
        germany.status = MapListItem::UpdateAvailable;
        m_ctrl->m_MapListItems = {germany};
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), status);
        // init() leaves this list alone, so it is cleared before the checks, where a failure would
        // leave the function early.
        m_ctrl->m_MapListItems.clear();
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E03"));
        // 128 and 147 accompany unpacking, so their absence shows that the run never got that far.
        QVERIFY(!statuses(spy).contains(128) && !statuses(spy).contains(147));
        QCOMPARE(readFile(systemFile("KELPA/Map/old_base.img")), QByteArray("OLD"));
        QCOMPARE(readFile(systemFile("Kelpa/Map/OSM/Germany.img")), QByteArray("OLD DE"));
        QCOMPARE(readFile(systemFile("Kelpa/Program/old.bin")), QByteArray("OLD APP"));
        for (const char *name : {"Kelpa/version.bm", "Kelpa/version.osm", "Kelpa/version.app"})
            QCOMPARE(readFile(systemFile(name)), QByteArray("old;"));
        QVERIFY(!QFile::exists(systemFile("KELPA/Map/base.img")));
        QCOMPARE(readFile(mapScript()), maps);
    }

    // A package that 7-Zip could not unpack whole, or only outside its
    // folder or through a link, is refused before the run deletes anything:
    // the device stays byte for byte as it was, with or without a digest.
    void craftedPackagesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("devicePackage");
        QTest::addColumn<bool>("digest");
        // Each kind gives four rows: device software or base map, with or without a digest.
        for (const QString &kind : CraftedPackages::kinds()) {
            for (const bool device : {true, false}) {
                for (const bool digest : {true, false})
                    QTest::addRow("%s, %s, %s", qPrintable(kind), device ? "device software" : "base map",
                                  digest ? "digest" : "no digest")
                        << kind << device << digest;
            }
        }
    }
    void craftedPackagesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, devicePackage);
        QFETCH(bool, digest);
        QTemporaryDir outside;
        writeFile(outside.filePath("keep.txt"), "MINE");
        // Device packages need the "Kelpa/" prefix because their members start at the volume root.
        // canonicalPath() resolves links in the temp path, so the package is made with the real
        // location of the outside folder.
        const QByteArray crafted =
            CraftedPackages::make(kind, devicePackage ? "Kelpa/" : "", QDir(outside.path()).canonicalPath());
        QVERIFY(!crafted.isEmpty());
        if (devicePackage) {
            writeFile(WorkFiles::tempFile("ZartoApp.zip"), crafted);
            writeFile(updateScript(),
                      QStringLiteral("APPLICATION;2016-03-04;106;%1;http://h/ZartoApp.zip;rn%2\r\n")
                          .arg(crafted.size())
                          .arg(digest ? ";" + md5(crafted) : QString())
                          .toUtf8());
        } else {
            writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), crafted);
            writeFile(
                mapScript(),
                QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e\r\n")
                    .arg(crafted.size())
                    .arg(digest ? md5(crafted) : QString(32, 'F'))
                    .toUtf8());
        }
        const QByteArray updates = readFile(updateScript());
        const QByteArray maps = readFile(mapScript());
        // Installed: a program and a base map, which the packages would replace.
        writeFile(systemFile("Kelpa/Program/old.bin"), "OLD APP");
        writeFile(systemFile("KELPA/Map/old_base.img"), "OLD");
        QVERIFY(scanDevice());
        m_ctrl->m_PcSizeInfo.baseMapKB = 1;
        m_ctrl->m_PcSizeInfo.programKB = 1;
        // The folder that holds the system volume, where a member climbing one level up would come
        // out.
        const QString above = QFileInfo(QDir::cleanPath(m_volumes->systemRoot())).path();
        // Taken after the old files are written, so the comparison covers the whole volume as the
        // run finds it.
        const auto device = CraftedPackages::picture(m_volumes->systemRoot());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), devicePackage ? 126 : 146);
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E03"));
        QVERIFY(!statuses(spy).contains(128) && !statuses(spy).contains(147));
        QCOMPARE(CraftedPackages::picture(m_volumes->systemRoot()), device);
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"keep.txt"});
        QVERIFY(!QFileInfo::exists(above + "/pwn.txt"));
        QCOMPARE(readFile(updateScript()), updates);
        QCOMPARE(readFile(mapScript()), maps);
    }

    // 7-Zip ends well when none of the members asked for is in the archive;
    // a listing beside the package that names them (as one of an earlier
    // package would) fools no one: the archive itself is read, and the
    // package is refused before anything is unpacked.
    void membersNotInThePackageRefused()
    {
        // The archive holds Germany alone, while the manager is told to install Austria from it.
        const QByteArray ta = makeZip({{"TA_Germany.img", "DE"}});
        const QString package = WorkFiles::tempFile("TA-1/TA-1.zip");
        writeFile(package, ta);
        // A listing that names a member the archive lacks (as one of an
        // earlier package would).
        QProcess lister;
        // Uses the real 7z program, so the listing has its true layout. The swapped names are
        // equally long, which keeps the columns in place.
        lister.start("7z", {"l", "--", package});
        QVERIFY(lister.waitForFinished(20000));
        writeFile(VurAgentCtrlMgr::listingPathOf(package),
                  lister.readAllStandardOutput().replace("TA_Germany", "TA_Austria"));
        const QString taLine =
            QStringLiteral("BugFixMapUpdate;2016.2;%1;2016-02-03;TA-1;r;http://h/TA-1.zip;%2;rn;0;e")
                .arg(ta.size())
                .arg(md5(ta));
        writeFile(mapScript(), (taLine + "\r\n").toUtf8());
        MapFileInfo at;
        at.country = "Austria";
        at.fileName = "TA_Austria.img";
        // What is offered, what is chosen and what the listing says all agree on Austria; the
        // archive alone disagrees.
        m_ctrl->m_PcSizeInfo.taFiles = {at};
        MapListItem austria;
        austria.mapName = "Austria";
        austria.selected = true;
        m_ctrl->m_MapListItems = {austria};
        // Kept for comparison, since the fresh volume may already have a record.
        const QByteArray versionBefore = readFile(systemFile("Kelpa/version.map"));
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), 146);
        m_ctrl->m_MapListItems.clear();
        m_ctrl->m_PcSizeInfo.taFiles.clear();
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E03"));
        QVERIFY(!statuses(spy).contains(147));
        QCOMPARE(readFile(systemFile("Kelpa/version.map")), versionBefore);
        QCOMPARE(readFile(mapScript()), (taLine + "\r\n").toUtf8());
    }

    // Links on the device volume are never followed: not to delete, not to
    // unpack, not to write a version file.
    void linksOnTheVolume_data()
    {
        QTest::addColumn<QString>("link"); // made a link to a folder or file of the computer
        QTest::addColumn<int>("status");
        // Each link stops the part that would go through it: 126 for the program folder, 146 for
        // the map folders. A linked version file does not stop the run, because it can be
        // replaced.
        QTest::newRow("Kelpa/Program") << "Kelpa/Program" << 126;
        QTest::newRow("Kelpa/Map") << "Kelpa/Map" << 146;
        QTest::newRow("Kelpa") << "Kelpa" << 146;
        QTest::newRow("version.bm") << "Kelpa/version.bm" << 144;
    }
    void linksOnTheVolume()
    {
        QFETCH(QString, link);
        QFETCH(int, status);
        QTemporaryDir outside;
        writeFile(outside.filePath("keep.txt"), "MINE");
        writeFile(outside.filePath("Program/keep.txt"), "MINE");
        writeFile(outside.filePath("Map/keep.txt"), "MINE");
        const bool file = link.endsWith(".bm");
        // Joined by hand, as the link has to be made at exactly this name. The system root brings
        // its own closing slash.
        const QString at = m_volumes->systemRoot() + link;
        // The name may be a folder or a file on the fresh volume. The removal that does not fit
        // does nothing, and the name must be free for the link.
        QDir(at).removeRecursively();
        QFile::remove(at);
        QVERIFY(QFile::link(file ? outside.filePath("keep.txt") : outside.path(), at));
        // The program folder is touched by a device package alone, so that row needs one; the
        // others install a base map.
        if (link == "Kelpa/Program") {
            const QByteArray app = makeZip({{"Kelpa/Program/app.bin", "APP"}});
            writeFile(WorkFiles::tempFile("ZartoApp.zip"), app);
            writeFile(updateScript(),
                      QStringLiteral("APPLICATION;2016-03-04;106;%1;http://h/ZartoApp.zip;rn\r\n")
                          .arg(app.size())
                          .toUtf8());
        } else {
            const QByteArray bm = makeZip({{"base.img", "BASE"}});
            writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), bm);
            writeFile(
                mapScript(),
                QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e\r\n")
                    .arg(bm.size())
                    .arg(md5(bm))
                    .toUtf8());
        }
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), status);
        // The computer's files are as they were, and nothing was added there.
        for (const char *name : {"keep.txt", "Program/keep.txt", "Map/keep.txt"})
            QCOMPARE(readFile(outside.filePath(name)), QByteArray("MINE"));
        // keep.txt, Program and Map, and nothing besides.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
        QCOMPARE(QDir(outside.filePath("Program")).entryList(QDir::Files).size(), 1);
        if (file) {
            // The link went as a link; the new record is the device's own file.
            QVERIFY(!QFileInfo(at).isSymLink());
            QCOMPARE(readFile(at).left(7), QByteArray("2016.1;"));
        }
    }

    // The pre-install deletion of the old program never follows a link:
    // neither "Kelpa" nor "Kelpa/Program" as a link to a folder of the
    // computer gets that folder emptied, with a package that itself writes
    // nothing through the link.
    void preInstallDeletionThroughLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("Kelpa") << "Kelpa";
        QTest::newRow("Kelpa/Program") << "Kelpa/Program";
    }
    void preInstallDeletionThroughLinks()
    {
        QFETCH(QString, link);
        QTemporaryDir outside;
        // Names the deletion goes for: reached through a link at "Kelpa", version.app and the
        // Program folder would be removed.
        writeFile(outside.filePath("version.app"), "MINE");
        writeFile(outside.filePath("keep.txt"), "MINE");
        writeFile(outside.filePath("Program/keep.txt"), "MINE");
        const QString at = m_volumes->systemRoot() + link;
        QVERIFY(QDir(at).removeRecursively());
        QVERIFY(QFile::link(outside.path(), at));
        // Unpacks beside Kelpa, so any change in the outside folder can come from the deletion
        // alone.
        const QByteArray app = makeZip({{"Extra/app.bin", "APP"}});
        writeFile(WorkFiles::tempFile("ZartoApp.zip"), app);
        writeFile(updateScript(), QStringLiteral("APPLICATION;2016-03-04;106;%1;http://h/ZartoApp.zip;rn\r\n")
                                      .arg(app.size())
                                      .toUtf8());
        const auto before = CraftedPackages::picture(outside.path());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), 144);
        QCOMPARE(CraftedPackages::picture(outside.path()), before);
        QCOMPARE(readFile(systemFile("Extra/app.bin")), QByteArray("APP"));
    }

    // Without a device root the pre-install deletion touches nothing, least
    // of all the same names in the folder the program runs in.
    void preInstallDeletionNeedsADevice()
    {
        QTemporaryDir cwd;
        writeFile(cwd.filePath("Kelpa/version.bm"), "mine");
        writeFile(cwd.filePath("Kelpa/version.app"), "mine");
        writeFile(cwd.filePath("Kelpa/Program/a.bin"), "mine");
        // Both scripts name a package, so the deletion has a program and a base map to remove if
        // it can find a device.
        writeFile(updateScript(), "APPLICATION;d;106;1;http://h/App.zip;rn\r\n");
        writeFile(mapScript(), "BugFixMapUpdate;2016.1;1;2016-01-02;BM-1;r;http://h/BM-1.zip;x;rn;0;e\r\n");
        m_ctrl->m_ZartoMkBRecord.driveRoots.clear();
        const QString before = QDir::currentPath();
        // The current folder now holds the same names, and a path built on an empty root would hit
        // them.
        QDir::setCurrent(cwd.path());
        MapFreeUpdateWorker worker(false);
        worker.doDelUpdatePath();
        // Restored before the comparisons, which return early on a failure and would leave the
        // process in a folder about to be deleted.
        QDir::setCurrent(before);
        for (const char *name : {"Kelpa/version.bm", "Kelpa/version.app", "Kelpa/Program/a.bin"})
            QCOMPARE(readFile(cwd.filePath(name)), QByteArray("mine"));
    }

    // With m_RomSizeManage set the device package is passed over: App.zip does not exist, yet the
    // run succeeds and no 128 is seen. Its line is still cleared from the script, and the flag is
    // reset for the next run.
    void roomManagementInstallsMapsOnly()
    {
        m_ctrl->m_RomSizeManage = true;
        writeFile(updateScript(), "APPLICATION;d;106;1;http://h/App.zip;rn\r\n");
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), 144);
        QCOMPARE(statuses(spy), (QList<int>{125, 144}));
        QVERIFY(!m_ctrl->m_RomSizeManage);
        QCOMPARE(readFile(updateScript()), QByteArray());
    }

    // A TeleAtlas package holds several regions: only the chosen ones are
    // unpacked.
    void unpacksOnlyChosenRegions()
    {
        const QByteArray ta = makeZip({{"TA_Germany.img", "DE"}, {"TA_France.img", "FR"}});
        writeFile(WorkFiles::tempFile("TA-1/TA-1.zip"), ta);
        const QString taLine =
            QStringLiteral("BugFixMapUpdate;2016.2;%1;2016-02-03;TA-1;r;http://h/TA-1.zip;%2;rn;0;e")
                .arg(ta.size())
                .arg(md5(ta));
        writeFile(mapScript(), (taLine + "\r\n").toUtf8());
        MapFileInfo de;
        de.country = "Germany";
        de.fileName = "TA_Germany.img";
        MapFileInfo fr;
        fr.country = "France";
        fr.fileName = "TA_France.img";
        // Both regions are offered and both are in the archive, so the selection alone keeps
        // France off the device.
        m_ctrl->m_PcSizeInfo.taFiles = {de, fr};
        MapListItem germany;
        germany.mapName = "Germany";
        germany.selected = true;
        MapListItem france;
        // Left unselected, in contrast to Germany above.
        france.mapName = "France";
        m_ctrl->m_MapListItems = {germany, france};
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        QCOMPARE(waitFinal(spy, {144, 146, 126, 159}), 144);
        QCOMPARE(readFile(systemFile("KELPA/Map/TA_Germany.img")), QByteArray("DE"));
        QVERIFY(!QFile::exists(systemFile("KELPA/Map/TA_France.img")));
        m_ctrl->m_MapListItems.clear();
        m_ctrl->m_PcSizeInfo.taFiles.clear();
    }

    // Stopping the run while a package's digest is read (the device was
    // unplugged, say) ends it there: nothing is unpacked, nothing reported.
    void stoppedWhileCheckingAPackage()
    {
        // 3 MiB, so that the digest takes more than one step and the stop can fall between them.
        const QByteArray bm = makeZip({{"base.img", QByteArray(3 * 1048576, 'b')}});
        writeFile(WorkFiles::tempFile("BM-1/BM-1.zip"), bm);
        writeFile(
            mapScript(),
            QStringLiteral("BugFixMapUpdate;2016.1;%1;2016-01-02;BM-1;r;http://h/BM-1.zip;%2;rn;0;e\r\n")
                .arg(bm.size())
                .arg(md5(bm))
                .toUtf8());
        QSignalSpy spy(m_ctrl, &VurAgentCtrlMgr::actionFinish);
        // Queued before the run starts, so it fires as soon as the event loop gets a turn.
        QTimer::singleShot(0, m_ctrl, [this]() { m_ctrl->doStopMapFreeWorker(); });
        m_ctrl->installUpdate(m_volumes->systemRoot(), false, false);
        // A stopped run sends no closing status, so there is nothing to wait for but time.
        QTest::qWait(300);
        QVERIFY(!m_ctrl->mapFreeUpdateWorker());
        QVERIFY(!statuses(spy).contains(144) && !statuses(spy).contains(147));
        QVERIFY(!QFile::exists(systemFile("KELPA/Map/base.img")));
    }

    // A file that ends before the size noted at the start is no good, even
    // when the part read hashes to the expected digest.
    void checksumRefusesShortRead()
    {
        const QString package = WorkFiles::tempFile("BM-1/BM-1.zip");
        QByteArray content(3 * 1048576, 'x');
        // Makes the first MiB differ from the later ones, so its digest belongs to that part
        // alone.
        content[5] = 'y';
        writeFile(package, content);
        const QString firstMiB = md5(content.left(1048576));
        // Cut the file while the first chunk is digested.
        QTimer::singleShot(0, [package]() { QFile::resize(package, 1048576); });
        QVERIFY(!m_ctrl->ChkFileCheckSume(package, firstMiB));
        QVERIFY(!QFile::exists(package));
        writeFile(package, content);
        // A whole file passes with the digest in upper case, and the digest file still gets lower
        // case.
        QVERIFY(m_ctrl->ChkFileCheckSume(package, md5(content).toUpper()));
        QCOMPARE(readFile(VurAgentCtrlMgr::digestPathOf(package)), md5(content).toLatin1());
    }

    void removeFolderTree()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("t/a/b/.hidden"), "x");
        writeFile(dir.filePath("t/file"), "x");
        // With false a folder that has content is refused and nothing in it is touched.
        QVERIFY(!MapFreeUpdateWorker::removeFolder(dir.filePath("t"), false));
        QVERIFY(QFile::exists(dir.filePath("t/a/b/.hidden")));
        // With true the whole tree goes, hidden files included. A folder that does not exist
        // counts as removed.
        QVERIFY(MapFreeUpdateWorker::removeFolder(dir.filePath("t"), true));
        QVERIFY(!QFileInfo::exists(dir.filePath("t")));
        QVERIFY(MapFreeUpdateWorker::removeFolder(dir.filePath("none"), true));
    }

    void cleanupTestCase()
    {
        qunsetenv(Volumes::kTableEnv);
        // The override holds a pointer to this object and must not outlive it.
        DiskSpace::setQueryOverride({});
        m_ctrl->doStopUpdateWorkers();
    }
};

QTEST_MAIN(TestMapInstall)
#include "tst_mapinstall.moc"
