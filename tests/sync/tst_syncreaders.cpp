/*
 * Feeds small reply and ride files to the readers and compares what they leave behind. Service
 * replies are wrapped as SOAP by writeReply and saved under the root of the test's own TestEnv, so
 * no server runs and no state passes between tests. The sync list reader is judged by the
 * Sync.script it writes and by its four counters, the other readers by their public fields. The
 * data-driven tests also cover refused input: a missing file, broken XML, or the reply of another
 * operation. For the sync list, a refusal must also take away the script of an earlier run.
 */
#include "core/folders.h"
#include "fakeservice.h"
#include "sync/proccheckuploadfilexml.h"
#include "sync/procgpxxml.h"
#include "sync/procsynclistxml.h"
#include "sync/procsyncresponsexml.h"
#include "sync/syncjson.h"
#include "synctest.h"
#include "testenv.h"

#include <QtTest>

using namespace SyncTest;

// Readers of the sync-service replies and of the GPX ride summaries.
class TstSyncReaders : public QObject
{
    Q_OBJECT
private slots:
    void objectTextsKeepBracesInValues();
    void syncList_data();
    void syncList();
    void unreadableSyncListRemovesScript_data();
    void unreadableSyncListRemovesScript();
    void uploadReply();
    void existReply_data();
    void existReply();
    void gpxSummary();
    void gpxWithoutExtensions();
    void gpxNotRead_data();
    void gpxNotRead();
};

namespace {
// The operation name goes into the SOAP envelope, and the readers check it: the same text under
// another operation is refused.
QString writeReply(const TestEnv &env, const QString &operation, const QString &returnText)
{
    const QString path = env.root() + QStringLiteral("/reply.xml");
    writeFile(path, FakeService::soapResponse(operation, returnText));
    return path;
}
// Worked out at each call, because the temp folder is looked up while the test's TestEnv is in
// place.
QString scriptPath()
{
    return Folders::join(Folders::tempFolder(), QStringLiteral("Sync.script"));
}
} // namespace

// A "{" or "}" inside a value belongs to its object.
void TstSyncReaders::objectTextsKeepBracesInValues()
{
    // Ending an object at the first closing brace would cut the first one off after "a{b}". The
    // second has its braces between escaped quotes, and its text must come back with the
    // backslashes untouched.
    const QString text = QStringLiteral("[{\"o_file\":\"a{b}.gpx\",\"o_hash\":\"h1\"},"
                                        "{\"o_title\":\"say \\\"{hi}\\\"\",\"o_hash\":\"h2\"}]");
    const QStringList objects = SyncJson::objectTexts(text);
    QCOMPARE(objects, (QStringList{QStringLiteral("{\"o_file\":\"a{b}.gpx\",\"o_hash\":\"h1\"}"),
                                   QStringLiteral("{\"o_title\":\"say \\\"{hi}\\\"\",\"o_hash\":\"h2\"}")}));
}

void TstSyncReaders::syncList_data()
{
    QTest::addColumn<QString>("returnText");
    QTest::addColumn<QString>("script");
    // The order must match the list of counters built in syncList().
    QTest::addColumn<QList<int>>("counts"); // upload, download, delete, error
    QTest::newRow("empty list") << "[]"
                                << "" << QList<int>{0, 0, 0, 0};
    // An upload line carries just the hash, a download line also title and address. Lines keep the
    // order of the reply.
    QTest::newRow("two uploads, one download")
        << "[{\"o_action\":\"upload\",\"o_hash\":\"h1\"},{\"o_action\":\"upload\",\"o_hash\":\"h2\"},"
           "{\"o_action\":\"download\",\"o_hash\":\"h3\",\"o_title\":\"Loop\",\"o_url\":\"http://d/3\"}]"
        << "upload;h1\nupload;h2\ndownload;h3;Loop;http://d/3\n"
        << QList<int>{2, 1, 0, 0};
    QTest::newRow("delete keeps title and address")
        << "[{\"o_action\":\"delete\",\"o_hash\":\"h4\",\"o_title\":\"Old\",\"o_url\":\"http://d/4\"}]"
        << "delete;h4;Old;http://d/4\n"
        << QList<int>{0, 0, 1, 0};
    // Neither the unknown action nor the piece that is not JSON stops the reading or counts as an
    // error: h6, which follows them, still gets its line.
    QTest::newRow("unknown action, broken piece")
        << "[{\"o_action\":\"rename\",\"o_hash\":\"h5\"},{\"o_action\":,},{\"o_action\":\"upload\",\"o_"
           "hash\":\"h6\"}]"
        << "upload;h6\n"
        << QList<int>{1, 0, 0, 0};
    // Two error entries give a count of 1, not 2, and no script line.
    QTest::newRow("SyncError twice") << "[{\"o_action\":\"SyncError\"},{\"o_action\":\"SyncError\"}]"
                                     << "" << QList<int>{0, 0, 0, 1};
    // A bare object without the surrounding brackets is read as a list of one.
    QTest::newRow("no array") << "{\"o_action\":\"upload\",\"o_hash\":\"h7\"}"
                              << "upload;h7\n"
                              << QList<int>{1, 0, 0, 0};
    // Values that would split fields, lines or pieces stay in their place.
    QTest::newRow("separators in values") << "[{\"o_action\":\"download\",\"o_hash\":\"h8\",\"o_title\":\"a;"
                                             "b\\nc {x}\",\"o_url\":\"http://d/8;v=1\"}]"
                                          << "download;h8;a_b_c {x};http://d/8%3Bv=1\n"
                                          << QList<int>{0, 1, 0, 0};
}

void TstSyncReaders::syncList()
{
    QFETCH(QString, returnText);
    QFETCH(QString, script);
    QFETCH(QList<int>, counts);
    TestEnv env;
    QDir().mkpath(Folders::tempFolder());
    // A leftover line shows that the reader replaces the script instead of adding to it, also when
    // the new list is empty.
    writeFile(scriptPath(), "upload;stale\n");
    ProcSyncListXml reader;
    QVERIFY(reader.open(writeReply(env, QStringLiteral("getRouteSyncList"), returnText)));
    QCOMPARE(QString::fromUtf8(readFile(scriptPath())), script);
    QCOMPARE((QList<int>{reader.m_nUploadCount, reader.m_nDownloadCount, reader.m_nDeleteCount,
                         reader.m_nErrorCount}),
             counts);
}

void TstSyncReaders::unreadableSyncListRemovesScript_data()
{
    QTest::addColumn<QByteArray>("reply");
    // An empty value stands for no file at all, as the test then writes none.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not XML") << QByteArray("<html>oops");
    // The text "[]" would be a valid empty list, so the operation name alone must cause the
    // refusal.
    QTest::newRow("other operation") << FakeService::soapResponse("uploadRec", "[]");
    QTest::newRow("fault") << FakeService::soapFault("boom");
}

// After a failed read the old script must be gone, or its lines could be carried out as if the
// service had just sent them.
void TstSyncReaders::unreadableSyncListRemovesScript()
{
    QFETCH(QByteArray, reply);
    TestEnv env;
    QDir().mkpath(Folders::tempFolder());
    writeFile(scriptPath(), "upload;stale\n");
    const QString path = env.root() + QStringLiteral("/reply.xml");
    if (!reply.isEmpty())
        writeFile(path, reply);
    ProcSyncListXml reader;
    QVERIFY(!reader.open(path));
    QVERIFY(!QFile::exists(scriptPath()));
}

void TstSyncReaders::uploadReply()
{
    TestEnv env;
    ProcSyncResponseXml reader;
    QVERIFY(reader.open(writeReply(env, QStringLiteral("uploadRec"), QStringLiteral("SUCCESS:S0006"))));
    QCOMPARE(reader.m_sReturn, QStringLiteral("SUCCESS:S0006"));
    ProcSyncResponseXml other;
    // A well-formed reply to another operation must not pass as the answer to an upload.
    QVERIFY(!other.open(writeReply(env, QStringLiteral("checkRecExist"), QStringLiteral("exist"))));
}

// Only the exact text "exist" counts. A different case or a trailing space means the record is not
// taken as stored.
void TstSyncReaders::existReply_data()
{
    QTest::addColumn<QString>("returnText");
    QTest::addColumn<bool>("exist");
    QTest::newRow("exist") << "exist" << true;
    QTest::newRow("not exist") << "not exist" << false;
    QTest::newRow("case") << "Exist" << false;
    QTest::newRow("space") << "exist " << false;
}

void TstSyncReaders::existReply()
{
    QFETCH(QString, returnText);
    QFETCH(bool, exist);
    TestEnv env;
    proccheckuploadfilexml reader;
    // The reply is read successfully in every row; the verdict is in m_bExist, and the raw text is
    // kept beside it.
    QVERIFY(reader.open(writeReply(env, QStringLiteral("checkRecExist"), returnText)));
    QCOMPARE(reader.m_bExist, exist);
    QCOMPARE(reader.m_sReturnText, returnText);
}

void TstSyncReaders::gpxSummary()
{
    TestEnv env;
    const QString path = env.root() + QStringLiteral("/r.gpx");
    // The summary comes from the first track's type and its extensions. Text in nested elements is
    // joined, so 2 and 1 give "21", and white space is kept. The prefixed x:maxspeed is not taken
    // for maxspeed, and the second track does not overwrite the type.
    writeFile(path,
              "<gpx><metadata/><trk><type>MTB</type><extensions><time>\n 10:00 </time>"
              "<avgspeed>2<b>1</b></avgspeed><x:maxspeed>9</x:maxspeed><normalizedpower>250</normalizedpower>"
              "</extensions></trk><trk><type>Other</type></trk></gpx>");
    ProcGpxXml gpx;
    QVERIFY(gpx.open(path));
    QCOMPARE(gpx.type, QStringLiteral("MTB"));
    QCOMPARE(gpx.time, QStringLiteral("\n 10:00 "));
    QCOMPARE(gpx.avgspeed, QStringLiteral("21"));
    QCOMPARE(gpx.maxspeed, QString());
    QCOMPARE(gpx.normalizedpower, QStringLiteral("250"));
    QCOMPARE(gpx.fileid, QString());
}

// A track without extensions makes open() fail, yet the type read before that stays set. The time
// directly under the track is not used, since it counts only inside the extensions.
void TstSyncReaders::gpxWithoutExtensions()
{
    TestEnv env;
    const QString path = env.root() + QStringLiteral("/r.gpx");
    writeFile(path, "<gpx><trk><type>Road</type><time>t</time></trk></gpx>");
    ProcGpxXml gpx;
    QVERIFY(!gpx.open(path));
    QCOMPARE(gpx.type, QStringLiteral("Road"));
    QCOMPARE(gpx.time, QString());
}

void TstSyncReaders::gpxNotRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    // The elements are left open, so the parser meets the end of the file too early.
    QTest::newRow("not XML") << QByteArray("<gpx><trk>");
    QTest::newRow("no track") << QByteArray("<gpx><rte/></gpx>");
}

void TstSyncReaders::gpxNotRead()
{
    QFETCH(QByteArray, content);
    TestEnv env;
    const QString path = env.root() + QStringLiteral("/r.gpx");
    if (!content.isEmpty())
        writeFile(path, content);
    ProcGpxXml gpx;
    QVERIFY(!gpx.open(path));
    QCOMPARE(gpx.type, QString());
}

QTEST_GUILESS_MAIN(TstSyncReaders)
#include "tst_syncreaders.moc"
