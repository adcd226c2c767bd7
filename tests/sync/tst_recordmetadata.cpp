/*
 * Tests what PreSyncWorker collects from a device before a sync: which files count as rides or
 * tracks, the JSON lists made from them (RCF for rides, TCF for tracks), the bytes that go into a
 * hash, and the SOAP request holding it all. Some tests call the worker's single steps. Others
 * pass it a JSON request, run doCheckSync() and read the emitPreSync signal and the files in the
 * temp folder. Wherever a TestEnv is used it is declared before the worker, so the worker starts
 * in the private folders and is destroyed before them.
 */
#include "core/folders.h"
#include "core/vuragentctrlmgr.h"
#include "mkbvolumes.h"
#include "sync/presyncworker.h"
#include "sync/sha2.h"
#include "synctest.h"
#include "testenv.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace SyncTest;

// QtTest runs the private slots in the order declared. A slot ending in _data is no test: it fills
// the table for the slot of the same name, which then runs once per row.
class TstRecordMetadata : public QObject
{
    Q_OBJECT
private slots:
    void recordsAndTracks();
    void rcfObjectFormat();
    void heartRateKeys_data();
    void heartRateKeys();
    void rcfSkipsRidesWithoutSummary();
    void tcfFormat();
    void hashInput_data();
    void hashInput();
    void requestEscapesAndDump();
    void checkWithoutRidesKeepsMetadata();
    void mountUnderProfileFolder();
    void goneDataFolderNotMadeAgain();
};

namespace {
// Cuts root off by length without comparing it, so root must be a prefix of every path and include
// the closing slash.
QStringList names(const QStringList &paths, const QString &root)
{
    QStringList out;
    for (const QString &p : paths)
        out << p.mid(root.size());
    return out;
}
} // namespace

// Puts one file of each kind into a track tree and checks which list takes it. Rides are found at
// any depth below Profile1, with the ending matched in either case and even without a dot
// (noextgpx). Tracks are only those directly in the Tracks folder, so Other/o.gpx lands in neither
// list.
void TstRecordMetadata::recordsAndTracks()
{
    TestEnv env;
    MkBVolumes mkb;
    mkb.build();
    const QString tracks = mkb.dataRoot() + QStringLiteral("Kelpa/Tracks");
    const QByteArray ride = rideGpx(QStringLiteral("t"));
    writeFile(tracks + "/Profile1/b.gpx", ride);
    writeFile(tracks + "/Profile1/a.GPX", ride);
    writeFile(tracks + "/Profile1/noextgpx", ride);
    writeFile(tracks + "/Profile1/2015/deep.gpx", ride);
    // The same name is written at the top level too: there it is expected among the tracks, here
    // it must not become a ride.
    writeFile(tracks + "/Profile1/SurpriseMe_Route.GPX", ride);
    writeFile(tracks + "/Profile1/empty.gpx", QByteArray());
    // A lone 0xe9 byte is not valid UTF-8, and this file is missing from the expected rides.
    writeFile(tracks + "/Profile1/latin1.gpx", "<gpx>\xe9t\xe9</gpx>");
    writeFile(tracks + "/Profile1/notes.txt", "x");
    writeFile(tracks + "/Other/o.gpx", ride);
    writeFile(tracks + "/top.gpx", ride);
    writeFile(tracks + "/SurpriseMe_Route.GPX", ride);
    writeFile(tracks + "/zero.gpx", QByteArray());

    // Braces are needed: with round brackets this line would declare a function.
    PreSyncWorker worker{QString()};
    QStringList records;
    QStringList trackList;
    QVERIFY(worker.doGetRecordFiles(tracks, records));
    QVERIFY(worker.getTrackFiles(tracks, trackList));
    const QString root = tracks + QLatin1Char('/');
    // The lists are compared in order, so this fixes the sorting too: the subfolder 2015 first,
    // then a.GPX before b.gpx.
    QCOMPARE(names(records, root), (QStringList{"Profile1/2015/deep.gpx", "Profile1/a.GPX", "Profile1/b.gpx",
                                                "Profile1/empty.gpx", "Profile1/noextgpx"}));
    QCOMPARE(names(trackList, root), (QStringList{"SurpriseMe_Route.GPX", "top.gpx"}));
    // Empty files are treated differently: the one at the top level is gone after the scans, while
    // the one in the profile folder stays on disk and in the list.
    QVERIFY(!QFile::exists(tracks + "/zero.gpx"));
    QVERIFY(QFile::exists(tracks + "/Profile1/empty.gpx"));
    QVERIFY(!worker.doGetRecordFiles(tracks + "/missing", records));
}

// Fixes the exact text of one ride entry, not just its meaning: the order of the first keys,
// numbers written as strings, no spaces between keys, and values escaped for JSON.
void TstRecordMetadata::rcfObjectFormat()
{
    TestEnv env;
    const QString path = env.root() + QStringLiteral("/Profile/my ride.gpx");
    const QByteArray content = rideGpx(QStringLiteral(" 2026-05-01 "), QStringLiteral("21.5"),
                                       QStringLiteral("<maxspeed>a\\b\"c</maxspeed>"));
    writeFile(path, content);
    PreSyncWorker worker{QString()};
    const QString rcfPath = env.root() + QStringLiteral("/RCF.txt");
    // The file already holds text, so the comparison below also shows that the old content is
    // replaced and not added to.
    writeFile(rcfPath, "old content that is longer than the new one........................................"
                       "..........................................................................");
    const QString text = worker.doGenerateRCFFile({path}, rcfPath);
    QCOMPARE(QString::fromUtf8(readFile(rcfPath)), text);
    QVERIFY(text.startsWith(QLatin1String("[{\"o_file\":\"my ride.gpx\",\"o_file_location\":\"") + path +
                            QLatin1String("\",\"o_filesize\":\"") + QString::number(content.size()) +
                            QLatin1String("\",\"o_track_name\":\"my ride\",\"o_type\":\"Cycling\",")));
    // The blanks around the time are kept, although a time of blanks alone counts as missing in
    // rcfSkipsRidesWithoutSummary().
    QVERIFY(text.contains(QLatin1String("\"o_time\":\" 2026-05-01 \"")));
    // The file holds a\b"c; in JSON the backslash and the quote each get a backslash in front, and
    // parsing further down gives the original back.
    QVERIFY(text.contains(QLatin1String("\"o_maxspeed\":\"a\\\\b\\\"c\"")));
    QVERIFY(text.endsWith(QLatin1String("\"}]")));
    QVERIFY(!text.contains(QLatin1Char(' ') + QLatin1String("\"o_")));
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    QCOMPARE(array.size(), 1);
    const QJsonObject object = array.first().toObject();
    QCOMPARE(object.size(), 32);
    QCOMPARE(object.value("o_maxspeed").toString(), QStringLiteral("a\\b\"c"));
    QCOMPARE(object.value("o_fileid").toString(), QStringLiteral("F1"));
    // This ride is plain ASCII and far below the 1499 characters that hashInput() fixes as the
    // limit, so the hash of the whole content is the right one to expect.
    QByteArray expectedHash = Sha2::sha512Hex(content);
    QCOMPARE(object.value("o_hash").toString().toLatin1(), expectedHash);
}

// The heart rate keys come as a group: with no value, or only blanks, an entry has 32 keys; one
// real value brings in all three, 32 + 3 = 35.
void TstRecordMetadata::heartRateKeys_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("keys");
    QTest::newRow("none") << QString() << 32;
    QTest::newRow("blank") << "<avgheartrate>  </avgheartrate>" << 32;
    QTest::newRow("max only") << "<maxheartrate>170</maxheartrate>" << 35;
}

void TstRecordMetadata::heartRateKeys()
{
    QFETCH(QString, extra);
    QFETCH(int, keys);
    TestEnv env;
    const QString path = env.root() + QStringLiteral("/profile/r.gpx");
    // The cadence is always given, so that its key marks the place where the heart rate keys must
    // appear.
    writeFile(path, rideGpx(QStringLiteral("t"), QStringLiteral("1"), extra + "<maxcadence>90</maxcadence>"));
    PreSyncWorker worker{QString()};
    const QString node = worker.doAddRCFFileNode(path, "r.gpx", "1", "r", "h");
    const QJsonObject object = QJsonDocument::fromJson(node.toUtf8()).object();
    QCOMPARE(object.size(), keys);
    // Counting alone would not notice a wrong place: the group belongs between o_maxcadence and
    // o_cumulativepower, with the values not given left as empty strings.
    if (keys == 32)
        QVERIFY(node.contains(QLatin1String("\"o_maxcadence\":\"90\",\"o_cumulativepower\"")));
    else
        QVERIFY(node.contains(
            QLatin1String("\"o_maxcadence\":\"90\",\"o_avgheartrate\":\"\",\"o_minheartrate\":\"\","
                          "\"o_maxheartrate\":\"170\",\"o_cumulativepower\"")));
}

// A ride needs a time or an average speed that is more than white space. Of the five paths,
// good.gpx and speed.gpx pass; the blank, the empty and the missing file are left out without
// failing the others.
void TstRecordMetadata::rcfSkipsRidesWithoutSummary()
{
    TestEnv env;
    const QString good = env.root() + QStringLiteral("/p/good.gpx");
    const QString speedOnly = env.root() + QStringLiteral("/p/speed.gpx");
    const QString blank = env.root() + QStringLiteral("/p/blank.gpx");
    const QString empty = env.root() + QStringLiteral("/p/empty.gpx");
    writeFile(good, rideGpx(QStringLiteral("t")));
    writeFile(speedOnly, "<gpx><trk><extensions><avgspeed>3</avgspeed></extensions></trk></gpx>");
    writeFile(blank, "<gpx><trk><extensions><time> </time><avgspeed>\n</avgspeed></extensions></trk></gpx>");
    writeFile(empty, QByteArray());
    PreSyncWorker worker{QString()};
    const QString rcfPath = env.root() + QStringLiteral("/RCF.txt");
    const QString text =
        worker.doGenerateRCFFile({good, speedOnly, blank, empty, env.root() + "/p/gone.gpx"}, rcfPath);
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    QCOMPARE(array.size(), 2);
    // The skipped rides come last in the input, so this shows that they leave no comma behind the
    // last entry.
    QVERIFY(text.endsWith(QLatin1String("}]")));
    // With no ride left the result is empty, and the list from the call before is cleared from the
    // file while the file itself stays.
    QCOMPARE(worker.doGenerateRCFFile({blank, empty}, rcfPath), QString());
    QVERIFY(QFile::exists(rcfPath));
    QCOMPARE(readFile(rcfPath), QByteArray());
}

// Unlike a ride, a track that cannot be opened still gets an entry, with size 0 and an empty hash.
// The size 7 is the length of "route a".
void TstRecordMetadata::tcfFormat()
{
    TestEnv env;
    const QString a = env.root() + QStringLiteral("/t/a.gpx");
    const QString b = env.root() + QStringLiteral("/t/gone.gpx"); // cannot be opened
    writeFile(a, "route a");
    PreSyncWorker worker{QString()};
    const QString text = worker.doGenerateTCFFile({a, b}, env.root() + QStringLiteral("/TCF.txt"));
    const QString expected =
        QStringLiteral(
            "[{\"o_file\":\"a.gpx\",\"o_file_location\":\"%1\",\"o_filesize\":\"7\",\"o_track_name\":\"a\","
            "\"o_hash\":\"%2\"},{\"o_file\":\"gone.gpx\",\"o_file_location\":\"%3\",\"o_filesize\":\"0\","
            "\"o_track_name\":\"gone\",\"o_hash\":\"%4\"}]")
            .arg(a, QString::fromLatin1(Sha2::sha512Hex(QByteArray("route a"))), b, QString());
    QCOMPARE(text, expected);
}

// Each row pairs a file's bytes with the bytes expected to be hashed. The limit works twice: at
// most 1499 characters are read, and their UTF-8 form is then cut to 1499 bytes.
void TstRecordMetadata::hashInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("input");
    const QByteArray shortText = "<gpx>\r\nshort</gpx>";
    QTest::newRow("short, CR LF kept") << shortText << shortText;
    QTest::newRow("BOM dropped") << QByteArray("\xef\xbb\xbf") + shortText << shortText;
    QTest::newRow("first 1499 chars") << QByteArray(2000, 'a') << QByteArray(1499, 'a');
    // 1499 characters of two bytes each: cut to 1499 bytes, mid-character.
    const QByteArray twoByte = QString(1600, QChar(0xe9)).toUtf8();
    // 1499 bytes are 749 whole characters and one byte more, so the expected input ends with the
    // first byte of the 750th character.
    QTest::newRow("multi-byte cut to 1499 bytes") << twoByte << twoByte.left(1499);
    // The length 5 must be given, because QByteArray would otherwise stop at the zero byte and the
    // row would test nothing.
    QTest::newRow("zero byte ends it") << QByteArray("ab\0cd", 5) << QByteArray("ab");
    // The byte 0xff never occurs in UTF-8; it turns into the three bytes of the replacement
    // character, so the input can be longer than the file.
    QTest::newRow("invalid becomes U+FFFD") << QByteArray("a\xffz") << QByteArray("a\xef\xbf\xbdz");
}

void TstRecordMetadata::hashInput()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, input);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QByteArray got = PreSyncWorker::recordHashInput(&buffer);
    QCOMPARE(got, input);
}

void TstRecordMetadata::requestEscapesAndDump()
{
    TestEnv env;
    QDir().mkpath(Folders::tempFolder());
    MkBVolumes mkb;
    mkb.build();
    // The file name holds %1 and %4 on purpose: if the request were filled by repeated arg()
    // calls, a later value could land inside the name. It must come through unchanged.
    writeFile(mkb.dataRoot() + "Kelpa/Tracks/Profile/%1 ride %4.gpx", rideGpx(QStringLiteral("t")));
    const QString request = QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\",\"session\":\"s&<>1\","
                                           "\"user\":\"a&b<c>@x\"}")
                                .arg(mkb.dataRoot());
    PreSyncWorker worker(request);
    // The spy must be connected before doCheckSync(), which has emitted its one signal by the time
    // it returns, so no event loop is needed.
    QSignalSpy spy(&worker, &PreSyncWorker::emitPreSync);
    QCOMPARE(worker.doCheckSync(), 0);
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy.first().at(0).toBool());
    const QString sync = spy.first().at(1).toString();
    QVERIFY(sync.startsWith(
        QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?><soapenv:Envelope xmlns:xsi=")));
    QVERIFY(sync.contains(
        QLatin1String("<soapenv:Header/><soapenv:Body><getRouteSyncList soapenv:encodingStyle=")));
    // Session and address are escaped for XML, so s&<>1 becomes s&amp;&lt;&gt;1, while the quotes
    // of the JSON list stay as they are, which is allowed in element text.
    QVERIFY(sync.contains(
        QLatin1String("<SessionID xsi:type=\"xsd:string\">s&amp;&lt;&gt;1</SessionID>"
                      "<CustomerEMail xsi:type=\"xsd:string\">a&amp;b&lt;c&gt;@x</CustomerEMail>"
                      "<RCFMetaData xsi:type=\"xsd:string\">[{\"o_file\":\"%1 ride %4.gpx\"")));
    // No track lies directly in the Tracks folder, so the element is present but empty.
    QVERIFY(
        sync.contains(QLatin1String("<TCFMetaData xsi:type=\"xsd:string\"></TCFMetaData></getRouteSyncList>"
                                    "</soapenv:Body></soapenv:Envelope>")));
    // The manager keeps the session as it came in, without the XML escapes.
    QCOMPARE(VurAgentCtrlMgr::getInstance()->m_sSyncSession, QStringLiteral("s&<>1"));
    // The copy on disk must not give away the session: its element is left empty there, while the
    // address stays.
    const QByteArray dump = readFile(Folders::join(Folders::tempFolder(), "Sync.xml"));
    QVERIFY(
        dump.contains("<SessionID xsi:type=\"xsd:string\"></SessionID><CustomerEMail xsi:type=\"xsd:string\">"
                      "a&amp;b&lt;c&gt;@x</CustomerEMail>"));
    QVERIFY(!dump.contains("s&amp;&lt;&gt;1"));
}

// When the scan finds nothing, the request carries empty lists, but the RCF and TCF files of an
// earlier check keep their content.
void TstRecordMetadata::checkWithoutRidesKeepsMetadata()
{
    TestEnv env;
    QDir().mkpath(Folders::tempFolder());
    const QString rcf = Folders::join(Folders::tempFolder(), "RCF.txt");
    const QString tcf = Folders::join(Folders::tempFolder(), "TCF.txt");
    writeFile(rcf, "[{\"o_hash\":\"old\"}]");
    writeFile(tcf, "[{\"o_hash\":\"oldtrack\"}]");
    MkBVolumes mkb;
    mkb.build();
    PreSyncWorker worker(QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\"}").arg(mkb.dataRoot()));
    QSignalSpy spy(&worker, &PreSyncWorker::emitPreSync);
    worker.doCheckSync();
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy.first().at(1).toString().contains(
        QLatin1String("<RCFMetaData xsi:type=\"xsd:string\"></RCFMetaData>")));
    QCOMPARE(readFile(rcf), QByteArray("[{\"o_hash\":\"old\"}]"));
    QCOMPARE(readFile(tcf), QByteArray("[{\"o_hash\":\"oldtrack\"}]"));
    // The existence check acts on this check's records only.
    QVERIFY(!QFile::exists(Folders::join(Folders::tempFolder(), "TempRCF.txt")));
}

// A volume mounted below a folder whose name holds "profile": the top-level
// tracks stay tracks, only rides of its own profile folders are records.
void TstRecordMetadata::mountUnderProfileFolder()
{
    TestEnv env;
    QDir().mkpath(Folders::tempFolder());
    QTemporaryDir base;
    // The folder above the mount point matches "profile". If the whole path were searched for that
    // word, every file on the volume would look like a ride.
    const QString mounts = base.filePath(QStringLiteral("profile-mounts"));
    QDir().mkpath(mounts);
    MkBVolumes mkb(mounts);
    mkb.build();
    mkb.writeDataFile(QStringLiteral("Kelpa/Tracks/route.gpx"),
                      rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    // Neither in a profile folder nor directly in Tracks, so it must be missing from both lists;
    // the two counts of 1 below prove that.
    mkb.writeDataFile(QStringLiteral("Kelpa/Tracks/Other/x.gpx"),
                      rideGpx(QStringLiteral("2026-05-01T10:00:00Z")));
    mkb.writeDataFile(QStringLiteral("Kelpa/Tracks/Profile1/ride.gpx"),
                      rideGpx(QStringLiteral("2026-05-02T10:00:00Z")));
    PreSyncWorker worker(QStringLiteral("{\"type\":\"MkB\",\"mount\":\"%1\"}").arg(mkb.dataRoot()));
    QSignalSpy spy(&worker, &PreSyncWorker::emitPreSync);
    worker.doCheckSync();
    QCOMPARE(spy.size(), 1);
    const QByteArray rcf = readFile(Folders::join(Folders::tempFolder(), "RCF.txt"));
    const QByteArray tcf = readFile(Folders::join(Folders::tempFolder(), "TCF.txt"));
    // Counts the entries: the closing quote in the pattern keeps o_file_location from matching as
    // well.
    QCOMPARE(rcf.count("\"o_file\":"), 1);
    QVERIFY(rcf.contains("\"o_file\":\"ride.gpx\""));
    QCOMPARE(tcf.count("\"o_file\":"), 1);
    QVERIFY(tcf.contains("\"o_file\":\"route.gpx\""));
}

// A scan that starts after the data folder went makes no folder of its own
// there: nothing is written where the agent no longer keeps its files.
void TstRecordMetadata::goneDataFolderNotMadeAgain()
{
    TestEnv env;
    PreSyncWorker worker(QStringLiteral("{\"type\":\"MkA\"}"));
    // Removed after the worker is built and before the scan, so only doCheckSync() could bring the
    // folder back.
    QVERIFY(QDir(env.dataFolder()).removeRecursively());
    QSignalSpy spy(&worker, &PreSyncWorker::emitPreSync);
    // The return value is 0 here just as in the successful check of requestEscapesAndDump(); only
    // the first argument of the signal tells that this scan failed.
    QCOMPARE(worker.doCheckSync(), 0);
    QCOMPARE(spy.size(), 1);
    QVERIFY(!spy.first().at(0).toBool());
    QVERIFY(!QFileInfo::exists(env.dataFolder()));
}

// Supplies main() with an application object and runs the slots. The class is defined in this
// .cpp, so the moc output has to be included below, or its meta-object code would be missing at
// link time.
QTEST_MAIN(TstRecordMetadata)
#include "tst_recordmetadata.moc"
