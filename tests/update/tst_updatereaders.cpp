/*
 * Feeds made-up XML replies to six readers and compares the files they write byte for byte: one
 * record per line, fields split by ";", lines ended by CR LF. A test builds a document with
 * FakeUpdateService, stores it through reply(), hands the path to a reader's open(), then checks
 * the returned bool, the work file and, in several tests, the controller's last error. Work files
 * and last error are shared by the tests, so a test seeds the old content or old error whose
 * survival or removal it wants to see.
 */
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "fakeupdateservice.h"
#include "testenv.h"
#include "update/procavailableaddmapxml.h"
#include "update/procdevupdatexml.h"
#include "update/procmaphistoryxml.h"
#include "update/procmaplanguagexml.h"
#include "update/procmapxml.h"
#include "update/procquerymapcreditxml.h"

#include <QFile>
#include <QtTest>

#include <memory>

using MapPackage = FakeUpdateService::MapPackage;

// The readers of the update services' replies and the line files they write.
class TestUpdateReaders : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Singleton obtained in initTestCase() and not owned here; null until then.
    VurAgentCtrlMgr *m_ctrl = nullptr;

    // Every call overwrites the same reply.xml, so only one reply exists at a time and a reader
    // has to open it before the next call. The QFile closes as the function returns, so the
    // content is on disk when the caller gets the path.
    QString reply(const QByteArray &content)
    {
        const QString path = WorkFiles::tempFile("reply.xml");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }
    // A missing file also gives an empty array, because readAll() on an unopened file returns
    // nothing. Comparing with an empty QByteArray therefore does not prove that the file exists.
    // Without the Text flag the CR LF pairs arrive unchanged.
    static QByteArray read(const QString &name)
    {
        QFile file(WorkFiles::tempFile(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Replaces the whole file; empty content leaves an existing file of zero length.
    static void write(const QString &name, const QByteArray &content)
    {
        QFile file(WorkFiles::tempFile(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    // Leaves neither code nor text behind, so a seeded "old" error cannot leak into a later test.
    void clearError() { m_ctrl->setLastError(QString(), QString()); }

private slots:
    // Qt Test runs this once before the first test function. The environment stays in a member so
    // that it lives as long as the test object.
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        m_ctrl = VurAgentCtrlMgr::getInstance();
    }

    // The reply lists IMAGE before AGENT, yet the AGENT line is expected first. A line has six
    // fields, and a null release note simply leaves the last one empty.
    void deviceReplyOrderAndFields()
    {
        QFile::remove(WorkFiles::tempFile(WorkFiles::kUpdateScript));
        // An older, longer script must not leave lines behind.
        write(WorkFiles::kUpdateScript, QByteArray(400, 'x'));
        FakeUpdateService::DevicePackage image{"IMAGE", "2015-01-02",       "200",
                                               "10",    "http://h/Rom.zip", "http://n"};
        FakeUpdateService::DevicePackage agent{"AGENT",  "d", "3.1", "20", "http://h/AgentSetup.zip",
                                               QString()};
        // The ";" in the release note makes this entry unwritable, so no APPLICATION line appears
        // in the expected script.
        FakeUpdateService::DevicePackage app{"APPLICATION", "d2", "105", "30", "http://h/App.zip", "r;n"};
        ProcDevUpdateXml reader;
        QByteArray doc = FakeUpdateService::deviceOffer({image, agent, app});
        // Adds two children that carry no package data. Each is expected as a line of six empty
        // fields, ";;;;;", which accounts for the last two lines of the script.
        doc.replace("</updates>", "<update/><code>S1</code></updates>");
        QVERIFY(reader.open(reply(doc)));
        QCOMPARE(read(WorkFiles::kUpdateScript),
                 QByteArray("AGENT;d;3.1;20;http://h/AgentSetup.zip;\r\n"
                            "IMAGE;2015-01-02;200;10;http://h/Rom.zip;http://n\r\n"
                            ";;;;;\r\n"
                            ";;;;;\r\n"));
    }

    // A reply that parses replaces the last error, even with an empty code when the root has no
    // children. One that does not parse, here an unclosed element, leaves the earlier "old" in
    // place.
    void deviceErrorReply_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QString>("code");
        QTest::newRow("code") << FakeUpdateService::deviceError("E77", "no such device") << "E77";
        QTest::newRow("empty root") << QByteArray("<r/>") << "";
        QTest::newRow("not xml") << QByteArray("<r>") << "old";
    }
    // Whatever the reason for the refusal, the script from an earlier reply must survive
    // untouched.
    void deviceErrorReply()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QString, code);
        m_ctrl->setLastError("old", "old text");
        write(WorkFiles::kUpdateScript, "kept\r\n");
        ProcDevUpdateXml reader;
        QVERIFY(!reader.open(reply(doc)));
        QCOMPARE(m_ctrl->takeLastErrorCode(), code);
        QCOMPARE(read(WorkFiles::kUpdateScript), QByteArray("kept\r\n"));
        clearError();
    }

    // Only some group names yield lines: "Other" is dropped although its package equals the first
    // one. BugFixMapUpdate and AdditionalMaps lines have 11 fields. SellMapCredits lines have 13,
    // with the credit "2" placed before the download address and the shop address after the
    // release note.
    void mapUpdateListLines()
    {
        MapPackage ta{"2015.1",  "100", "2015-02-03", "TA-EU", "7", "http://h/TA.zip",
                      QString(), "rn",  "1",          "e",     "",  ""};
        MapPackage credit = ta;
        credit.notes = "TA-US";
        credit.credit = "2";
        credit.eshopUrl = "http://shop";
        credit.checksum = "abc";
        MapPackage add = ta;
        add.notes = "OSM-x";
        add.checksum = "d41d8cd98f00b204e9800998ecf8427e";
        const QByteArray doc = FakeUpdateService::mapUpdateList({{"BugFixMapUpdate", {ta}},
                                                                 {"SellMapCredits", {credit}},
                                                                 {"Other", {ta}},
                                                                 {"AdditionalMaps", {add}}});
        // Longer than one new line, so leftovers would show if the reader overwrote the start
        // without truncating.
        write(WorkFiles::kMapScript, "old line that is longer than the new content, much longer\r\n");
        ProcMapXml reader;
        QVERIFY(reader.open(reply(doc)));
        QCOMPARE(
            read(WorkFiles::kMapScript),
            QByteArray(
                "BugFixMapUpdate;2015.1;100;2015-02-03;TA-EU;7;http://h/TA.zip;;rn;1;e\r\n"
                "SellMapCredits;2015.1;100;2015-02-03;TA-US;7;2;http://h/TA.zip;abc;rn;http://shop;1;e\r\n"
                "AdditionalMaps;2015.1;100;2015-02-03;OSM-x;7;http://h/TA.zip;"
                "d41d8cd98f00b204e9800998ecf8427e;rn;1;e\r\n"));
        // Same document through the other entry point: only the AdditionalMaps group is written,
        // and to a work file of its own.
        ProcMapXml addReader;
        QVERIFY(addReader.openAddMap(reply(doc)));
        QCOMPARE(read(WorkFiles::kQueryAddMapWork),
                 QByteArray("AdditionalMaps;2015.1;100;2015-02-03;OSM-x;7;http://h/TA.zip;"
                            "d41d8cd98f00b204e9800998ecf8427e;rn;1;e\r\n"));
        // Without add-on maps the add-on script is emptied and the answer is no.
        ProcMapXml none;
        QVERIFY(!none.openAddMap(reply(FakeUpdateService::mapUpdateList({{"BugFixMapUpdate", {ta}}}))));
        QCOMPARE(read(WorkFiles::kQueryAddMapWork), QByteArray());
    }

    // A reply value holding ";" or a line break would shift fields or add a
    // line (an AGENT line pointing elsewhere, say): such a line is refused,
    // the others stay.
    void replyFieldsCannotMakeLines_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("bad"); // put in place of "@@" in one entry
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");
        // The character references become a real CR LF once the XML is parsed. Written out as it
        // is, the value would end the current line after "x" and start a second one,
        // AGENT;d;9;1;address;n, with exactly the six fields of a genuine device line.
        const QByteArray injected = "x&#13;&#10;AGENT;d;9;1;http://evil.example/Setup.zip;n";
        QTest::newRow("device, line break in a release note")
            << "device" << injected << WorkFiles::kUpdateScript
            << QByteArray("IMAGE;d;200;10;http://h/Rom.zip;good\r\n");
        QTest::newRow("device, separator in a size")
            << "device" << QByteArray("1;http://evil.example/x.zip") << WorkFiles::kUpdateScript
            << QByteArray("IMAGE;d;200;10;http://h/Rom.zip;good\r\n");
        QTest::newRow("map list, separator in notes")
            << "map" << QByteArray("BM-1;x") << WorkFiles::kMapScript
            << QByteArray("BugFixMapUpdate;1;2;3;OSM-1;5;u;c;r;p;e\r\n");
        // A CR without LF is enough for the entry to be refused. The value goes into the notes
        // field, as in the row above.
        QTest::newRow("map list, lone CR in an address")
            << "map" << QByteArray("BM-1&#13;history") << WorkFiles::kMapScript
            << QByteArray("BugFixMapUpdate;1;2;3;OSM-1;5;u;c;r;p;e\r\n");
        // History lines stop after the release note, so the "p" and "e" of the package do not
        // appear.
        QTest::newRow("history, line break") << "history" << injected << WorkFiles::kMapScript
                                             << QByteArray("history;1;2;3;OSM-1;5;u;c;r\r\n");
        QTest::newRow("shop, separator") << "shop" << QByteArray("a;b") << WorkFiles::kEshopUrlWork
                                         << QByteArray("availableaddmap;Europe;addition;http://a\r\n");
        QTest::newRow("language, line break")
            << "language" << injected << WorkFiles::kMapLanguageWork << QByteArray("Germany;Deutschland\r\n");
        // The reply holds a single record, so refusing it leaves an empty file.
        QTest::newRow("credit, separator")
            << "credit" << QByteArray("4;5") << WorkFiles::kQueryMapCreditWork << QByteArray();
    }
    // Each branch pairs a good entry with one holding "@@", except credit, which has one record.
    // open() must still succeed when only the bad entry is dropped.
    void replyFieldsCannotMakeLines()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, bad);
        QFETCH(QString, file);
        QFETCH(QByteArray, expected);
        // The history reader appends, so the file has to start empty for the comparison to show
        // this reply's lines alone.
        write(file, "");
        QByteArray doc;
        bool ok = false;
        if (reader == "device") {
            FakeUpdateService::DevicePackage image{"IMAGE", "d", "200", "10", "http://h/Rom.zip", "good"};
            // The marker stands in both the size and the release note, so each device row puts its
            // value in both places.
            FakeUpdateService::DevicePackage other{"APPLICATION", "d", "105", "@@", "http://h/App.zip", "@@"};
            doc = FakeUpdateService::deviceOffer({image, other}).replace("@@", bad);
            ok = ProcDevUpdateXml().open(reply(doc));
        } else if (reader == "map" || reader == "history") {
            const MapPackage good{"1", "2", "3", "OSM-1", "5", "u", "c", "r", "p", "e", "", ""};
            // This entry comes before the good one in the reply, which shows that reading goes on
            // after a refusal.
            const MapPackage other{"1", "2", "3", "@@", "5", "u", "c", "r", "p", "e", "", ""};
            if (reader == "map") {
                // The marker is replaced in the finished document, so "&#13;" reaches the parser
                // as a character reference, whatever escaping the builder applies to its values.
                doc =
                    FakeUpdateService::mapUpdateList({{"BugFixMapUpdate", {other, good}}}).replace("@@", bad);
                ok = ProcMapXml().open(reply(doc));
            } else {
                doc = FakeUpdateService::mapHistory({other, good}).replace("@@", bad);
                ok = ProcMapHistoryXml().open(reply(doc));
            }
        } else if (reader == "shop") {
            doc = FakeUpdateService::shopReply({{"Europe", "addition", "http://a"}, {"USA", "credits", "@@"}})
                      .replace("@@", bad);
            ok = ProcAvailableAddMapXml().open(reply(doc));
        } else if (reader == "language") {
            doc = FakeUpdateService::languageReply({{"Germany", "Deutschland"}, {"Japan", "@@"}})
                      .replace("@@", bad);
            ok = ProcMapLanguageXml().open(reply(doc));
        } else {
            doc = FakeUpdateService::creditReply("10", "@@", "1", "2015/01/01").replace("@@", bad);
            // With its only record refused the credit reader has to return false. Setting ok
            // afterwards lets the shared checks below go on to compare the file.
            QVERIFY(!ProcQueryMapCreditXml().open(reply(doc)));
            ok = true;
        }
        QVERIFY(ok);
        QCOMPARE(read(file), expected);
    }

    // In all four rows the map script stays as it was; they differ in the result and the last
    // error. A first list without a group name fails the whole reply, even though a valid
    // BugFixMapUpdate list follows, and leaves the old error alone.
    void mapUpdateListRefused_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("code");
        const MapPackage p{"1", "2", "3", "BM-x", "5", "u", "c", "r", "p", "e", "", ""};
        QTest::newRow("first list without group")
            << FakeUpdateService::mapUpdateList({{QString(), {p}}, {"BugFixMapUpdate", {p}}}) << false
            << "old";
        // For this reader S00000 means success without data: open() returns true and the old error
        // code is emptied.
        QTest::newRow("S00000") << FakeUpdateService::errorReply("S00000", "fine") << true << "";
        QTest::newRow("error code") << FakeUpdateService::errorReply("E5", "broken") << false << "E5";
        QTest::newRow("missing") << QByteArray() << false << "old";
    }
    void mapUpdateListRefused()
    {
        QFETCH(QByteArray, doc);
        QFETCH(bool, result);
        QFETCH(QString, code);
        m_ctrl->setLastError("old", "old text");
        write(WorkFiles::kMapScript, "kept\r\n");
        ProcMapXml reader;
        // An empty doc stands for a reply file that does not exist; none.xml is not written by any
        // test here.
        QCOMPARE(reader.open(doc.isEmpty() ? WorkFiles::tempFile("none.xml") : reply(doc)), result);
        QCOMPARE(read(WorkFiles::kMapScript), QByteArray("kept\r\n"));
        QCOMPARE(m_ctrl->takeLastErrorCode(), code);
        clearError();
    }

    // History goes to the end of the map script, behind lines already there. The same package
    // given twice yields two lines, as duplicates are not merged.
    void historyAppends()
    {
        write(WorkFiles::kMapScript, "first\r\n");
        MapPackage h{"2014.4", "9", "d", "BM-1", "r", "http://h/BM.zip", "cs", "rn", "", "", "", ""};
        QByteArray doc = FakeUpdateService::mapHistory({h, h});
        // Even an XML comment node counts as an entry: it produces the last expected line,
        // "history" followed by eight empty fields.
        doc.replace("</updatelist>", "<!-- note --></updatelist>");
        ProcMapHistoryXml reader;
        QVERIFY(reader.open(reply(doc)));
        QCOMPARE(read(WorkFiles::kMapScript), QByteArray("first\r\n"
                                                         "history;2014.4;9;d;BM-1;r;http://h/BM.zip;cs;rn\r\n"
                                                         "history;2014.4;9;d;BM-1;r;http://h/BM.zip;cs;rn\r\n"
                                                         "history;;;;;;;;\r\n"));
        ProcMapHistoryXml refused;
        QVERIFY(!refused.open(reply(FakeUpdateService::errorReply("E1", "x"))));
    }

    // Unlike history, a credit reply replaces the old content. A null value keeps its place as an
    // empty field, giving "Credit;10;4;;2015/01/01".
    void creditReply()
    {
        write(WorkFiles::kQueryMapCreditWork, "old\r\n");
        ProcQueryMapCreditXml reader;
        QVERIFY(reader.open(reply(FakeUpdateService::creditReply("10", "4", QString(), "2015/01/01"))));
        QCOMPARE(read(WorkFiles::kQueryMapCreditWork), QByteArray("Credit;10;4;;2015/01/01\r\n"));
        // "Credit" and the four values, each in its own field.
        ProcQueryMapCreditXml full;
        QVERIFY(full.open(reply(FakeUpdateService::creditReply("10", "4", "6", "2015/01/01"))));
        QCOMPARE(QString::fromUtf8(read(WorkFiles::kQueryMapCreditWork)).trimmed().split(';'),
                 (QStringList{"Credit", "10", "4", "6", "2015/01/01"}));

        // Here S00000 is a refusal: open() returns false and the code is kept as the last error,
        // where the map and shop readers return true and leave it empty. The work file is emptied
        // but not deleted, and since read() cannot tell the two apart, existence is checked
        // separately.
        ProcQueryMapCreditXml error;
        QVERIFY(!error.open(reply(FakeUpdateService::errorReply("S00000", "none"))));
        QCOMPARE(read(WorkFiles::kQueryMapCreditWork), QByteArray());
        QVERIFY(QFile::exists(WorkFiles::tempFile(WorkFiles::kQueryMapCreditWork)));
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("S00000"));
        clearError();
    }

    // The "&" in the second address must come back as a plain character, neither escaped nor cut
    // off.
    void shopReply()
    {
        ProcAvailableAddMapXml reader;
        QVERIFY(reader.open(reply(FakeUpdateService::shopReply(
            {{"Europe", "addition", "http://a"}, {"USA", "credits", "http://b?x=1&y=2"}}))));
        QCOMPARE(read(WorkFiles::kEshopUrlWork),
                 QByteArray("availableaddmap;Europe;addition;http://a\r\navailableaddmap;USA;credits;http://"
                            "b?x=1&y=2\r\n"));

        // Seeded so that the clearing can be seen. An S00000 reply succeeds, empties the code and
        // removes the file written just above, rather than leaving it empty.
        m_ctrl->setLastError("old", "old");
        ProcAvailableAddMapXml empty;
        QVERIFY(empty.open(reply(FakeUpdateService::errorReply("S00000", "none"))));
        QVERIFY(!QFile::exists(WorkFiles::tempFile(WorkFiles::kEshopUrlWork)));
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString());
        ProcAvailableAddMapXml error;
        QVERIFY(!error.open(reply(FakeUpdateService::errorReply("E9", "bad"))));
        QCOMPARE(m_ctrl->takeLastErrorCode(), QString("E9"));
        QCOMPARE(m_ctrl->takeLastErrorText(), QString("bad"));
    }

    // A missing English name does not drop the entry; its line just starts with ";". Names outside
    // ASCII are written as UTF-8.
    void languageReply()
    {
        QByteArray doc =
            FakeUpdateService::languageReply({{"Germany", QString::fromUtf8("Deutschland")},
                                              {QString(), "x"},
                                              {"Japan", QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")}});
        // Puts a langList one level deeper, inside a group; it is expected as a line like the
        // direct children.
        doc.replace("</updatelist>", "<group><langList enName=\"Nested\">N</langList></group></updatelist>");
        ProcMapLanguageXml reader;
        QVERIFY(reader.open(reply(doc)));
        const QByteArray expected = QByteArray("Germany;Deutschland\r\n;x\r\nJapan;") +
                                    QByteArray("\xe6\x97\xa5\xe6\x9c\xac") + "\r\nNested;N\r\n";
        QCOMPARE(read(WorkFiles::kMapLanguageWork), expected);
        // A reply that does not parse must leave the earlier language file as it was.
        ProcMapLanguageXml broken;
        QVERIFY(!broken.open(reply("<broken")));
        QCOMPARE(read(WorkFiles::kMapLanguageWork), expected);
    }
};

// Provides a main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestUpdateReaders)
#include "tst_updatereaders.moc"
