/*
 * Checks the chain from a downloaded package to the sizes reported for it: a package in the work
 * folder is listed into a .lst file beside it, and the size and map file queries then read that
 * listing, not the archive. Some cases build real zips and run the whole chain, others write the
 * listing or maplist.script by hand to reach odd input. Listings have to exist before the calls
 * that sum them, and a listing once made is kept, so the order of steps inside a case matters.
 * Each case has its own environment and manager.
 */
#include "core/folders.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "platform/archivetool.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

// Package listings made by the real archive tool, unpacked sizes, map files
// of a listing, checksums and the downloaded-package inventory.
class TstPackages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listingOfRealArchive();
    void listingNotRebuilt();
    void failedListingNotKept();
    void listingNameStaysInWorkFolder();
    void listingOfThatPackageOnly();
    void unpackedSize_data();
    void unpackedSize();
    void mapFilesOfListing();
    void sizeByName_data();
    void sizeByName();
    void checksum_data();
    void checksum();
    void checksumLargeFile();
    void packagesDownloaded();
    void downloadSize();
    void analysisPcFile();

private:
    // A zip made by the archive tool from files {name: size in bytes}.
    QString makeZip(const QString &relativePath, const QMap<QString, int> &files);
    QString temp(const QString &name) const { return WorkFiles::tempFile(name); }
    void writeTemp(const QString &name, const QByteArray &content);

    // Declared before the manager, so that even without cleanup() the manager is destroyed first.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
};

void TstPackages::initTestCase()
{
    // A failure here makes Qt Test skip every case of the class, so a machine without the tool
    // reports one clear reason instead of many failed listings.
    QVERIFY2(ArchiveTool::isAvailable(), "the 7z command line is needed");
}

void TstPackages::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    // Listing entries are matched against the registered countries; the region list decides the
    // order and number of the per-region sizes in analysisPcFile(). Both hold the same three
    // names, so index 0 is Germany and index 2 is France.
    m_ctrl->m_RegisteredCountries = {QStringLiteral("Germany"), QStringLiteral("United Kingdom"),
                                     QStringLiteral("France")};
    m_ctrl->m_RegionList = {MapRegion{QStringLiteral("Germany")}, MapRegion{QStringLiteral("United Kingdom")},
                            MapRegion{QStringLiteral("France")}};
}

void TstPackages::cleanup()
{
    m_ctrl.reset();
    m_env.reset();
}

// Replaces a work file, creating its folder if needed. The file is closed when the function
// returns, so the content is on disk before the manager reads it. A failed QVERIFY leaves only
// this helper: the case is marked as failed but its remaining lines still run.
void TstPackages::writeTemp(const QString &name, const QByteArray &content)
{
    const QString path = temp(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Returns the full path of the zip, or an empty string when a member cannot be written or the tool
// fails or takes over 20 seconds. Callers have to check for the empty string, since QVERIFY cannot
// be used in a function that returns a value.
QString TstPackages::makeZip(const QString &relativePath, const QMap<QString, int> &files)
{
    // The hash gives each package its own source folder, even for names with slashes or wildcards
    // in them.
    const QString source = m_env->root() + QStringLiteral("/src-") + QString::number(qHash(relativePath));
    // A second call for the same package must not pick up members left from the first.
    QDir(source).removeRecursively();
    QStringList members;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = source + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // Random-ish content so the sizes differ from the compressed ones.
        QByteArray bytes(it.value(), '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + it.value()) % 251);
        // The file goes out of scope at the end of each pass, which flushes it before the tool
        // reads it.
        file.write(bytes);
        members << it.key();
    }
    const QString zip = temp(relativePath);
    QDir().mkpath(QFileInfo(zip).absolutePath());
    // The "a" command updates an archive that is already there, so an old one, or a damaged file
    // of that name, has to go first.
    QFile::remove(zip);
    QProcess tool;
    // Members are named relative to the source folder, so the archive holds "prog/a.bin" and not
    // an absolute path.
    tool.setWorkingDirectory(source);
    // "--" ends the switches, so a member name starting with a dash is still taken as a file.
    tool.start(ArchiveTool::program(),
               QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), zip, QStringLiteral("--")} +
                   members);
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return QString();
    return zip;
}

void TstPackages::listingOfRealArchive()
{
    const QString zip =
        makeZip(QStringLiteral("OSM-Europe/osm.zip"), {{QStringLiteral("Germany.1404.img"), 300000},
                                                       {QStringLiteral("United_Kingdom.1404.img"), 20480},
                                                       {QStringLiteral("readme.txt"), 10}});
    QVERIFY(!zip.isEmpty());
    m_ctrl->GenUnzipFileInfo(QStringLiteral("OSM-Europe/osm.zip"));
    const QString listing = temp(QStringLiteral("OSM-Europe/osm.lst"));
    QVERIFY(QFile::exists(listing));
    // The total covers readme.txt too: 320490 bytes >> 10 is 312. Only the map file query below
    // leaves out files that name no region.
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(listing), quint64((300000 + 20480 + 10) >> 10));

    const QVector<MapFileInfo> files = m_ctrl->GetZipFileMapFileInfo(listing);
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0).country, QStringLiteral("Germany"));
    QCOMPARE(files.at(0).fileName, QStringLiteral("Germany.1404.img"));
    QCOMPARE(files.at(0).sizeKB, quint64(300000 / 1024));
    // The code is all that follows the first dot, extension included.
    QCOMPARE(files.at(0).dateCode, QStringLiteral("1404.img"));
    // The underscore in the file name stands for the space in the registered country name.
    QCOMPARE(files.at(1).country, QStringLiteral("United Kingdom"));
    QCOMPARE(files.at(1).sizeKB, quint64(20));
}

void TstPackages::listingNotRebuilt()
{
    QVERIFY(!makeZip(QStringLiteral("a.zip"), {{QStringLiteral("Germany.img"), 4096}}).isEmpty());
    m_ctrl->GenUnzipFileInfo(QStringLiteral("a.zip"));
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(temp(QStringLiteral("a.lst"))), quint64(4));
    QVERIFY(!makeZip(QStringLiteral("a.zip"), {{QStringLiteral("Germany.img"), 40960}}).isEmpty());
    m_ctrl->GenUnzipFileInfo(QStringLiteral("a.zip"));
    // The new archive unpacks to 40 KB. Still getting 4 shows that the old listing was read and
    // the archive was not listed again.
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(temp(QStringLiteral("a.lst"))), quint64(4));

    // An existing empty listing stays too: 0 KB, no entries.
    writeTemp(QStringLiteral("b.lst"), QByteArray());
    QVERIFY(!makeZip(QStringLiteral("b.zip"), {{QStringLiteral("Germany.img"), 4096}}).isEmpty());
    m_ctrl->GenUnzipFileInfo(QStringLiteral("b.zip"));
    QCOMPARE(QFileInfo(temp(QStringLiteral("b.lst"))).size(), qint64(0));
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(temp(QStringLiteral("b.lst"))), quint64(0));
    QVERIFY(m_ctrl->GetZipFileMapFileInfo(temp(QStringLiteral("b.lst"))).isEmpty());
}

void TstPackages::failedListingNotKept()
{
    // A damaged package gives no listing, so the next call lists it again.
    writeTemp(QStringLiteral("broken.zip"), QByteArray("PK\x03\x04 not really a zip"));
    m_ctrl->GenUnzipFileInfo(QStringLiteral("broken.zip"));
    QVERIFY(!QFile::exists(temp(QStringLiteral("broken.lst"))));
    m_ctrl->GenUnzipFileInfo(QStringLiteral("missing.zip"));
    QVERIFY(!QFile::exists(temp(QStringLiteral("missing.lst"))));
    // No process object may be left over after a failed run.
    QVERIFY(!m_ctrl->m_pZipProcess);

    // makeZip() replaces the damaged file. Had the failed run left an empty broken.lst, it would
    // be kept as in listingNotRebuilt() and the size below would be 0 instead of 2.
    QVERIFY(!makeZip(QStringLiteral("broken.zip"), {{QStringLiteral("France.img"), 2048}}).isEmpty());
    m_ctrl->GenUnzipFileInfo(QStringLiteral("broken.zip"));
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(temp(QStringLiteral("broken.lst"))), quint64(2));
}

void TstPackages::listingNameStaysInWorkFolder()
{
    QVERIFY(!makeZip(QStringLiteral("x.zip"), {{QStringLiteral("Germany.img"), 1024}}).isEmpty());
    // The folder must exist for "sub/../x.zip" to reach the real x.zip. The listing is then absent
    // because the name is refused, not because the package was not found.
    QDir().mkpath(temp(QStringLiteral("sub")));
    m_ctrl->GenUnzipFileInfo(QStringLiteral("sub/../x.zip"));
    QVERIFY(!QFile::exists(temp(QStringLiteral("x.lst"))));
    QVERIFY(!QFile::exists(temp(QStringLiteral("sub/../x.lst"))));
}

// A package name like a wildcard lists that package, not others it matches.
void TstPackages::listingOfThatPackageOnly()
{
    QVERIFY(!makeZip(QStringLiteral("App1.zip"), {{QStringLiteral("Germany.img"), 40960}}).isEmpty());
    // As a pattern this name also matches App1.zip. The two unpack to 4 and 40 KB, so the total
    // tells which one was listed.
    QVERIFY(!makeZip(QStringLiteral("App?.zip"), {{QStringLiteral("Germany.img"), 4096}}).isEmpty());
    m_ctrl->GenUnzipFileInfo(QStringLiteral("App?.zip"));
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(temp(QStringLiteral("App?.lst"))), quint64(4));
}

// The size is the first plain number of the last line, in bytes, shifted down to KB. The date and
// time in front of it must not be taken for the size, and the table above must not be added up.
void TstPackages::unpackedSize_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<quint64>("kb");
    const QByteArray head = "   Date      Time    Attr         Size   Compressed  Name\n"
                            "------------------- ----- ------------ ------------  ----------\n"
                            "2014-01-01 10:00:00 .....         2048         1000  Germany.img\n"
                            "------------------- ----- ------------ ------------  ----------\n";
    QTest::newRow("summary with date")
        << head + "2014-01-01 10:00:00               2048         1000  1 files\n"
        << quint64(2);
    // 3073 >> 10 is 3: a started KB is dropped, not rounded up. This listing also ends without a
    // line break.
    QTest::newRow("summary without date")
        << head + "                    3073         1000  2 files, 1 folders" << quint64(3);
    // 6442450944 needs more than 32 bits; cut to 32 it would come out as 2097152 KB.
    QTest::newRow("above 4 GiB") << head + "2014-01-01 10:00:00        6442450944   6442450000  1 files\n"
                                 << quint64(6291456);
    // One closing line break is fine, but a second makes the last line empty, and the summary
    // above it is not searched for.
    QTest::newRow("empty last line") << head + "2014-01-01 10:00:00  2048  1000  1 files\n\n" << quint64(0);
    QTest::newRow("no number") << QByteArray("Error: cannot open\n") << quint64(0);
    QTest::newRow("empty file") << QByteArray() << quint64(0);
}

void TstPackages::unpackedSize()
{
    QFETCH(QByteArray, listing);
    QFETCH(quint64, kb);
    writeTemp(QStringLiteral("p.lst"), listing);
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(temp(QStringLiteral("p.lst"))), kb);
    // A missing listing counts as 0 KB, the same as an empty one, so callers cannot tell the two
    // apart by the size.
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytes(temp(QStringLiteral("none.lst"))), quint64(0));
}

void TstPackages::mapFilesOfListing()
{
    writeTemp(QStringLiteral("m.lst"),
              "7-Zip header Compressed words before the table do not count\n"
              "\n"
              "   Date      Time    Attr         Size   Compressed  Name\n"
              "------------------- ----- ------------ ------------  ----------\n"
              "2014-01-01 10:00:00 .....         4096         1000  France\n"
              "2014-01-01 10:00:00 .....         abc          1000  France.x.img\n"
              "2014-01-01 10:00:00 .....         3072         1000  United_Kingdom part.img\n"
              "2014-01-01 10:00:00 .....         9999         1000  Italy.img\n"
              "------------------- ----- ------------ ------------  ----------\n"
              "2014-01-01 10:00:00               7168         3000  2 files\n");
    // A "Compressed" above the table starts the count early: the header and
    // the separators then pass as entries, but name no region.
    const QVector<MapFileInfo> files = m_ctrl->GetZipFileMapFileInfo(temp(QStringLiteral("m.lst")));
    QStringList names;
    for (const MapFileInfo &file : files)
        names << file.fileName;
    // Italy is not registered and drops out. The third name ends at the space, because the columns
    // are split at white space, so "part.img" is lost. An entry with an unreadable size stays in
    // the list.
    QCOMPARE(names, QStringList({QStringLiteral("France"), QStringLiteral("France.x.img"),
                                 QStringLiteral("United_Kingdom")}));
    QCOMPARE(files.at(0).dateCode, QStringLiteral("France")); // no "." in the name
    QCOMPARE(files.at(0).sizeKB, quint64(4));
    QCOMPARE(files.at(1).sizeKB, quint64(0)); // size not a number
    QCOMPARE(files.at(2).country, QStringLiteral("United Kingdom"));

    // The region list is still filled at this point, so it is the registered countries that decide
    // which entries pass.
    m_ctrl->m_RegisteredCountries.clear();
    QVERIFY(m_ctrl->GetZipFileMapFileInfo(temp(QStringLiteral("m.lst"))).isEmpty());
}

void TstPackages::sizeByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("kb");
    QTest::newRow("Rom from listing, before BaseMap") << "ZartoRom_BaseMap.zip" << quint64(5);
    QTest::newRow("program") << "App 2.1" << quint64(11);
    QTest::newRow("base map") << "BaseMap 7" << quint64(12);
    QTest::newRow("countries") << "Countries 5" << quint64(13);
    // Germany (100) and United Kingdom (7) are counted, France (1000) is not because of its
    // status.
    QTest::newRow("osm of chosen rows") << "OSM Europe" << quint64(100 + 7);
    // Uses the TeleAtlas files with the same chosen rows: only Germany has one, 30 KB.
    QTest::newRow("TeleAtlas") << "TeleAtlas Europe" << quint64(30);
    QTest::newRow("none") << "Something else" << quint64(0);
}

void TstPackages::sizeByName()
{
    QFETCH(QString, name);
    QFETCH(quint64, kb);
    // 5120 bytes give 5 KB. The name also contains "BaseMap", so a result of 12 would mean that
    // the base map size was picked first.
    writeTemp(QStringLiteral("ZartoRom_BaseMap.lst"), "x\n   5120  100  1 files\n");
    MapPackageSizeInfo &pc = m_ctrl->m_PcSizeInfo;
    pc.programKB = 11;
    pc.baseMapKB = 12;
    pc.countryKB = 13;
    // The fields are country, file name, size in KB and date code. The three sizes differ so much
    // that a sum shows which rows went into it.
    pc.osmFiles = {MapFileInfo{QStringLiteral("Germany"), QStringLiteral("g1"), 100, QString()},
                   MapFileInfo{QStringLiteral("France"), QStringLiteral("f1"), 1000, QString()},
                   MapFileInfo{QStringLiteral("United Kingdom"), QStringLiteral("u1"), 7, QString()}};
    pc.taFiles = {MapFileInfo{QStringLiteral("Germany"), QStringLiteral("g2"), 30, QString()}};
    MapListItem title;
    // The group title is selected as well but names no country of any file, so it adds nothing.
    title.isGroupTitle = true;
    title.mapName = QStringLiteral("Europe");
    title.selected = true;
    MapListItem germany;
    germany.mapName = QStringLiteral("Germany");
    germany.selected = true;
    germany.status = 0;
    MapListItem france; // installed: not unpacked again
    france.mapName = QStringLiteral("France");
    france.selected = true;
    france.status = 1;
    MapListItem uk;
    uk.mapName = QStringLiteral("United Kingdom");
    uk.selected = true;
    uk.status = 2;
    m_ctrl->m_MapListItems = {title, germany, france, uk};
    // The Rom size is read from a listing and needs the full path; the other names are only
    // matched as text against the sizes set above.
    const QString arg = name.startsWith(QLatin1String("Zarto")) ? temp(name) : name;
    QCOMPARE(m_ctrl->getUnzipTotalSizeKBytesByName(arg), kb);
}

// A match leaves a digest file, a mismatch deletes the package, and an empty digest is a mismatch,
// not a skipped check. The value made only of "f" skips the check: the result is true, but no
// digest file is written.
void TstPackages::checksum_data()
{
    QTest::addColumn<QString>("expected"); // "%1" is the file's digest
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("packageKept");
    QTest::addColumn<bool>("digestFile");
    QTest::newRow("match") << "%1" << true << true << true;
    QTest::newRow("upper-case match") << "%U" << true << true << true;
    QTest::newRow("mismatch") << "0123456789abcdef0123456789abcdef" << false << false << false;
    QTest::newRow("empty digest") << "" << false << false << false;
    QTest::newRow("no check asked") << "ffffffffffffffffffffffffffffffff" << true << true << false;
}

void TstPackages::checksum()
{
    QFETCH(QString, expected);
    QFETCH(bool, result);
    QFETCH(bool, packageKept);
    QFETCH(bool, digestFile);
    const QByteArray content("package bytes of some map");
    writeTemp(QStringLiteral("OSM-1/p.zip"), content);
    writeTemp(QStringLiteral("OSM-1/p.lst"), "listing\n");
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    // The digest is known only here, so the rows carry placeholders. Rows without one pass through
    // unchanged.
    expected.replace(QLatin1String("%1"), digest).replace(QLatin1String("%U"), digest.toUpper());
    const QString package = temp(QStringLiteral("OSM-1/p.zip"));
    QCOMPARE(m_ctrl->ChkFileCheckSume(package, expected), result);
    QCOMPARE(QFile::exists(package), packageKept);
    // The listing shares the fate of its package. If it outlived a deleted one, GenUnzipFileInfo()
    // would keep it and report old sizes for the next download.
    QCOMPARE(QFile::exists(temp(QStringLiteral("OSM-1/p.lst"))), packageKept);
    QCOMPARE(QFile::exists(temp(QStringLiteral("OSM-1/p.md5"))), digestFile);
    // The file holds the bare lower-case digest without a line break, also when the expected one
    // was given in upper case.
    if (digestFile)
        QCOMPARE(m_env->readDataFile(QStringLiteral("temp/OSM-1/p.md5")), digest.toLatin1());
}

void TstPackages::checksumLargeFile()
{
    // Several 1 MiB chunks and a short tail.
    QByteArray content(3 * 1048576 + 17, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i % 253);
    writeTemp(QStringLiteral("big.zip"), content);
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    QVERIFY(m_ctrl->ChkFileCheckSume(temp(QStringLiteral("big.zip")), digest));
    // One changed byte is a corrupt package.
    content[2 * 1048576 + 5] = char(content[2 * 1048576 + 5] + 1);
    // The changed byte is at offset 2097157, in the third chunk, so a check that stopped after the
    // first or second would not see it.
    writeTemp(QStringLiteral("big.zip"), content);
    QVERIFY(!m_ctrl->ChkFileCheckSume(temp(QStringLiteral("big.zip")), digest));
    QVERIFY(!QFile::exists(temp(QStringLiteral("big.zip"))));
    // No package at all.
    QVERIFY(!m_ctrl->ChkFileCheckSume(temp(QStringLiteral("gone.zip")), digest));
    // No check asked: true even without the package.
    QVERIFY(m_ctrl->ChkFileCheckSume(temp(QStringLiteral("gone.zip")),
                                     QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")));

    // A package that shrinks while it is checked is not read to its end: no
    // good, even when the part that was read has the expected digest.
    writeTemp(QStringLiteral("big.zip"), content);
    // The changed byte lies beyond the first chunk, so this is the true digest of what remains
    // after the resize below.
    const QString firstChunk =
        QString::fromLatin1(QCryptographicHash::hash(content.left(1048576), QCryptographicHash::Md5).toHex());
    const QString path = temp(QStringLiteral("big.zip"));
    // A zero timer fires only when events are processed, and after this line only
    // ChkFileCheckSume() can do that, so the file shrinks during the check and not before it. The
    // path is captured by value.
    QTimer::singleShot(0, this, [path] { QFile::resize(path, 1048576); });
    QVERIFY(!m_ctrl->ChkFileCheckSume(path, firstChunk));
    QVERIFY(!QFile::exists(path));
}

void TstPackages::packagesDownloaded()
{
    // Empty list: complete.
    QVERIFY(m_ctrl->arePackagesDownloaded());
    // The call creates the missing list as an empty file.
    QVERIFY(QFile::exists(temp(QStringLiteral("maplist.script"))));
    // The package name comes from the end of a link and, for map lines, the folder from the fifth
    // field. SellMapCredits takes the eighth field as its link, not the seventh. The last line has
    // too few fields to name a package and must not keep the answer at false for good.
    writeTemp(QStringLiteral("maplist.script"),
              "IMAGE;d;1;10;http://h/dl/image.zip;n\r\n"
              "AdditionalMaps;14;20;x;OSM-Europe;m;http://h/dl/osm.zip\r\n"
              "SellMapCredits;14;20;x;TA-Europe;m;http://h/dl/wrong.zip;http://h/dl/ta.zip\r\n"
              "AdditionalMaps;14;20;x;too-short\r\n");
    QVERIFY(!m_ctrl->arePackagesDownloaded());
    writeTemp(QStringLiteral("image.zip"), "1");
    writeTemp(QStringLiteral("OSM-Europe/osm.zip"), "2");
    QVERIFY(!m_ctrl->arePackagesDownloaded());
    writeTemp(QStringLiteral("TA-Europe/wrong.zip"), "3");
    // wrong.zip belongs to the seventh field, so having it does not help; ta.zip is still missing.
    QVERIFY(!m_ctrl->arePackagesDownloaded());
    writeTemp(QStringLiteral("TA-Europe/ta.zip"), "4");
    QVERIFY(m_ctrl->arePackagesDownloaded());

    // Names from the service never lead out of the work folder.
    QCOMPARE(VurAgentCtrlMgr::packagePathOfScriptLine(
                 QStringLiteral("AdditionalMaps;1;2;3;..;m;http://h/x.zip").split(QLatin1Char(';'))),
             QString());
    QCOMPARE(VurAgentCtrlMgr::packagePathOfScriptLine(
                 QStringLiteral("APPLICATION;1;2;3;http://h/..").split(QLatin1Char(';'))),
             QString());
}

void TstPackages::downloadSize()
{
    QCOMPARE(m_ctrl->GetDownloadFileSizeKBytes(), quint64(0));
    // Program lines carry the size in the fourth field, map lines in the third. A size that is not
    // a number adds 0 and does not spoil the sum.
    writeTemp(QStringLiteral("maplist.script"),
              "APPLICATION;d;2.2;10240;http://h/app.zip;n\r\n"                   // on disk, complete: 0
              "AGENT;d;3;2048;http://h/agent.exe;n\r\n"                          // partly there: all of it
              "AdditionalMaps;14;5000000000;x;OSM-Europe;m;http://h/osm.zip\r\n" // above 4 GiB
              "AdditionalMaps;14;nonsense;x;TA-Europe;m;http://h/ta.zip\r\n");
    writeTemp(QStringLiteral("app.zip"), QByteArray(10240, 'a'));
    writeTemp(QStringLiteral("agent.exe"), QByteArray(1000, 'a'));
    // Bytes are summed first and shifted once: 5000002048 >> 10 is 4882814.
    QCOMPARE(m_ctrl->GetDownloadFileSizeKBytes(), quint64((2048 + quint64(5000000000)) >> 10));

    // Sizes that do not fit 64 bits together stay at the largest size
    // instead of wrapping to "nothing to download".
    writeTemp(QStringLiteral("maplist.script"),
              "AdditionalMaps;14;9223372036854775808;x;OSM-Europe;m;http://h/osm.zip\r\n"
              "AdditionalMaps;14;9223372036854775808;x;TA-Europe;m;http://h/ta.zip\r\n");
    QCOMPARE(m_ctrl->GetDownloadFileSizeKBytes(), std::numeric_limits<quint64>::max() >> 10);
}

void TstPackages::analysisPcFile()
{
    QVERIFY(!makeZip(QStringLiteral("app.zip"), {{QStringLiteral("prog/a.bin"), 10240}}).isEmpty());
    QVERIFY(!makeZip(QStringLiteral("BM-7/bm.zip"), {{QStringLiteral("base.img"), 8192}}).isEmpty());
    QVERIFY(!makeZip(QStringLiteral("OSM-TA-Europe/osm1.zip"), {{QStringLiteral("Germany.1.img"), 2048}})
                 .isEmpty());
    QVERIFY(!makeZip(QStringLiteral("OSM-Europe/osm2.zip"),
                     {{QStringLiteral("Germany.2.img"), 4096}, {QStringLiteral("France.2.img"), 1024}})
                 .isEmpty());
    QVERIFY(
        !makeZip(QStringLiteral("Map_NQEurope/nq.zip"), {{QStringLiteral("France.n.img"), 3072}}).isEmpty());
    // AnalysisPcFile() takes its sizes from these listings, so they have to be there before it
    // runs.
    for (const char *name :
         {"app.zip", "BM-7/bm.zip", "OSM-TA-Europe/osm1.zip", "OSM-Europe/osm2.zip", "Map_NQEurope/nq.zip"})
        m_ctrl->GenUnzipFileInfo(QString::fromLatin1(name));

    // A reference, so the checks below see what AnalysisPcFile() writes into the manager.
    MapPackageSizeInfo &pc = m_ctrl->m_PcSizeInfo;
    pc.countryKB = 77; // no country line: kept
    pc.countryVersion = 5;
    // The folder names tell the map kinds apart. "OSM-TA-Europe" fits two kinds, and the OSM rule
    // has to win. image.zip was never made, so its line has no listing behind it.
    writeTemp(QStringLiteral("maplist.script"),
              "APPLICATION;d;2.5;10;http://h/app.zip;n\r\n"
              "IMAGE;d;9;10;http://h/image.zip;n\r\n"
              "BugFixMapUpdate;7;1;x;BM-7;m;http://h/bm.zip\r\n"
              "AdditionalMaps;14.5;1;x;OSM-TA-Europe;m;http://h/osm1.zip\r\n"
              "AdditionalMaps;15;1;x;OSM-Europe;m;http://h/osm2.zip\r\n"
              "AdditionalMaps;3;1;x;Map_NQEurope;m;http://h/nq.zip\r\n");
    m_ctrl->AnalysisPcFile();
    QCOMPARE(pc.programVersion, 2.5);
    QCOMPARE(pc.programKB, quint64(10));
    QCOMPARE(pc.baseMapVersion, 7.0);
    QCOMPARE(pc.baseMapKB, quint64(8));
    QCOMPARE(pc.countryKB, quint64(77));
    // The second OSM line replaces the first (which counted as OSM, not TA).
    QCOMPARE(pc.osmVersion, 15.0);
    QCOMPARE(pc.osmFiles.size(), 2);
    // 4 + 1 KB from osm2.zip. Adding to the first OSM line instead of replacing it would give 7.
    QCOMPARE(pc.osmKB, quint64(5));
    QCOMPARE(pc.taKB, quint64(0));
    QCOMPARE(pc.nqVersion, 3.0);
    QCOMPARE(pc.nqKB, quint64(3));
    // One entry per region of m_RegionList, in that order, also for the United Kingdom, which has
    // no file here. Germany at 4 rather than 6 shows that the replaced OSM line left nothing
    // behind.
    QCOMPARE(pc.regionSizes.size(), 3);
    QCOMPARE(pc.regionSizes.at(0).sizeKB, quint64(4));     // Germany
    QCOMPARE(pc.regionSizes.at(2).sizeKB, quint64(1 + 3)); // France: OSM and Navteq

    // An empty list clears the map kinds and keeps the rest.
    writeTemp(QStringLiteral("maplist.script"), QByteArray());
    // The map kinds are rebuilt from the list on every call, while program, base map and country
    // values change only when a line for them is present.
    m_ctrl->AnalysisPcFile();
    QCOMPARE(pc.osmKB, quint64(0));
    QCOMPARE(pc.osmVersion, 0.0);
    QVERIFY(pc.osmFiles.isEmpty());
    QCOMPARE(pc.nqKB, quint64(0));
    QCOMPARE(pc.programKB, quint64(10));
    QCOMPARE(pc.baseMapKB, quint64(8));
    QCOMPARE(pc.countryKB, quint64(77));
}

QTEST_GUILESS_MAIN(TstPackages)
#include "tst_packages.moc"
