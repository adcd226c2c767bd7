/*
 * Feeds hand-built SOAP replies to the reply readers and checks what open() returns and what it
 * leaves in their public fields. Two builders wrap a return text in an envelope, readReturn()
 * picks the reader by operation name, and the test slots write each reply to temp/genwork.xml in a
 * TestEnv of their own before reading it. The settings reader has its own slots, because its
 * result is a set of flags. One slot sets a value through IniSettings first, to show when that
 * value replaces the text of a reply.
 */
#include "net/proccheckdevregxml.h"
#include "net/procderegdevxml.h"
#include "net/procenumregdevxml.h"
#include "net/procgetcustomsettingxml.h"
#include "net/procloginxml.h"
#include "net/procregdevxml.h"
#include "net/procsetcustomsettingxml.h"

#include "core/inisettings.h"
#include "testenv.h"

#include <QFile>
#include <QtTest>

namespace {

// The prefix goes into the element names and into the namespace declaration, so "soap" gives an
// envelope bound to the same namespace URI. A reader that compares resolved namespaces would
// accept it; the rows using it expect open() to fail.
QByteArray envelope(const QByteArray &body, const QByteArray &envPrefix = "SOAP-ENV")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + envPrefix + ":Envelope xmlns:" + envPrefix +
           "=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\"urn:SyncService\">\n<" + envPrefix +
           ":Body>" + body + "</" + envPrefix + ":Body>\n</" + envPrefix + ":Envelope>\n";
}

// The return text is inserted as it is, so the caller must escape & and < itself. "a&amp;b&lt;c"
// is expected back from a reader as "a&b<c".
QByteArray response(const QByteArray &operation, const QByteArray &returnText)
{
    return envelope("<ns1:" + operation + "Response><return xsi:type=\"xsd:string\">" + returnText +
                    "</return></ns1:" + operation + "Response>");
}

// Runs the reader of one operation over a file; returns open's result and the return text.
bool readReturn(const QString &operation, const QString &path, QString *text)
{
    // The text is copied out whether or not open() succeeded, because the failing rows also check
    // that the reader left it empty.
    if (operation == QLatin1String("login")) {
        ProcLoginXml r;
        const bool ok = r.open(path);
        *text = r.sReturn;
        return ok;
    }
    if (operation == QLatin1String("checkDeviceReg")) {
        ProcCheckDevRegXml r;
        const bool ok = r.open(path);
        *text = r.sReturn;
        return ok;
    }
    if (operation == QLatin1String("registerDevice")) {
        ProcRegDevXml r;
        const bool ok = r.open(path);
        *text = r.sReturn;
        return ok;
    }
    if (operation == QLatin1String("deregisterDevice")) {
        ProcDeRegDevXml r;
        const bool ok = r.open(path);
        *text = r.sReturn;
        return ok;
    }
    if (operation == QLatin1String("getDeviceList")) {
        ProcEnumRegDevXml r;
        const bool ok = r.open(path);
        *text = r.sReturn;
        return ok;
    }
    // A name not matched above ends up here, which in the table is "setCustomerSetting". A
    // misspelled operation would be run through this reader without any notice.
    ProcSetCustomSettingXml r;
    const bool ok = r.open(path);
    *text = r.sReturn;
    return ok;
}

} // namespace

class TestReaders : public QObject
{
    Q_OBJECT
private slots:
    // Eleven shapes of reply are tried for each of six operations, which makes 66 rows, and eight
    // rows with particular return texts follow. "opened" says whether the reply was read as an
    // answer to the operation, not whether the service reported success.
    void returnText_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("content"); // "<none>": no file at all
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("text");

        const QStringList ops = {"login",         "checkDeviceReg",    "registerDevice", "deregisterDevice",
                                 "getDeviceList", "setCustomerSetting"};
        for (const QString &op : ops) {
            const QByteArray o = op.toLatin1();
            // n points into the buffer of o, so o must stay alive and unchanged while the rows of
            // this round are added.
            const char *n = o.constData();
            QTest::addRow("%s: plain text", n)
                << op << response(o, "6f1c0a9e-session") << true << "6f1c0a9e-session";
            QTest::addRow("%s: entities", n) << op << response(o, "a&amp;b&lt;c") << true << "a&b<c";
            // A response element without a return element still counts as read. The caller gets an
            // empty text, just as for an empty return, and cannot tell the two apart.
            QTest::addRow("%s: no return", n)
                << op << envelope("<ns1:" + o + "Response></ns1:" + o + "Response>") << true << "";
            QTest::addRow("%s: empty return", n) << op << response(o, "") << true << "";
            QTest::addRow("%s: soap prefix", n)
                << op << envelope("<ns1:" + o + "Response><return>x</return></ns1:" + o + "Response>", "soap")
                << false << "";
            QTest::addRow("%s: empty file", n) << op << QByteArray("") << false << "";
            // The declaration line takes 39 bytes and the first namespace declaration ends at byte
            // 116, so a cut at 120 falls inside the Envelope start tag. The reader never gets to
            // see a body.
            QTest::addRow("%s: truncated", n) << op << response(o, "abc").left(120) << false << "";
            // This envelope is complete, but its body holds no response element for the operation,
            // so it must be refused, unlike the "no return" row.
            QTest::addRow("%s: fault", n) << op
                                          << envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                                                      "<faultstring>boom</faultstring></SOAP-ENV:Fault>")
                                          << false << "";
            QTest::addRow("%s: missing file", n) << op << QByteArray("<none>") << false << "";
            // Login is tried with the reply to checkDeviceReg, and the other operations with the
            // reply to login, so the response name differs from the operation in each round. A
            // reader that took whatever return element it found would fail here.
            QTest::addRow("%s: other operation's reply", n)
                << op << response(op == QLatin1String("login") ? "checkDeviceReg" : "login", "x") << false
                << "";
            QTest::addRow("%s: not xml", n) << op << QByteArray("<html><body>Bad gateway") << false << "";
        }
        // An error code from the service is an ordinary return text: open() succeeds and the
        // caller has to look at sReturn.
        QTest::newRow("named error E0007")
            << "login" << response("login", "ERROR:E0007") << true << "ERROR:E0007";
        QTest::newRow("named error E0013")
            << "login" << response("login", "ERROR:E0013") << true << "ERROR:E0013";
        QTest::newRow("named error E0020")
            << "login" << response("login", "ERROR:E0020") << true << "ERROR:E0020";
        QTest::newRow("named S0004") << "checkDeviceReg" << response("checkDeviceReg", "SUCCESS:S0004")
                                     << true << "SUCCESS:S0004";
        QTest::newRow("named E0008 check")
            << "checkDeviceReg" << response("checkDeviceReg", "ERROR:E0008") << true << "ERROR:E0008";
        QTest::newRow("named E0008 register")
            << "registerDevice" << response("registerDevice", "ERROR:E0008") << true << "ERROR:E0008";
        QTest::newRow("named S0005") << "deregisterDevice" << response("deregisterDevice", "SUCCESS:S0005")
                                     << true << "SUCCESS:S0005";
        QTest::newRow("device list") << "getDeviceList"
                                     << response("getDeviceList", "[{\"UUID\":\"A1\",\"SKUID\":\"7\"}]")
                                     << true << "[{\"UUID\":\"A1\",\"SKUID\":\"7\"}]";
    }
    void returnText()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, content);
        QFETCH(bool, opened);
        QFETCH(QString, text);
        TestEnv env;
        QString path = env.dataFolder() + "/temp/genwork.xml";
        if (content != "<none>")
            path = env.writeDataFile("temp/genwork.xml", content);
        // Starting from a text that no row expects shows that an empty result came from the reader
        // and was not just left over here.
        QString got = "sentinel";
        QCOMPARE(readReturn(operation, path, &got), opened);
        QCOMPARE(got, text);
    }

    // The value set under DEBUG/Login is looked at in three cases: it replaces the session text of
    // a good reply, it does nothing when the file is missing, and with E0007 it does nothing even
    // for a good reply.
    void loginDebugSetting()
    {
        TestEnv env;
        const QString path = env.writeDataFile("temp/genwork.xml", response("login", "6f1c0a9e-session"));
        IniSettings().setValue("DEBUG", "Login", "ERROR:E0013");
        ProcLoginXml read;
        QVERIFY(read.open(path));
        QCOMPARE(read.sReturn, QString("ERROR:E0013"));

        // No effect on a reply that was not read.
        QFile::remove(path);
        ProcLoginXml missing;
        QVERIFY(!missing.open(path));
        QCOMPARE(missing.sReturn, QString());

        // Not every configured value is taken over: with this one the session text of the reply
        // stays. The file was removed above, so it has to be written again first.
        IniSettings().setValue("DEBUG", "Login", "ERROR:E0007");
        env.writeDataFile("temp/genwork.xml", response("login", "6f1c0a9e-session"));
        ProcLoginXml other;
        QVERIFY(other.open(path));
        QCOMPARE(other.sReturn, QString("6f1c0a9e-session"));
    }

    void customSettings_data()
    {
        QTest::addColumn<QByteArray>("json");
        // kept, autoSync, segments, stravaLinked, komootLinked, routeyouLinked, routeAutoDownload
        QTest::addColumn<QString>("flags");

        // Traced by position: delete_after_upload clears kept (0), auto_sync gives 1,
        // explore_segment alone is enough for segments (1), stravaLinked is 1, komootLinked is 0,
        // the text "1" counts as true for routeyouLinked (1), and route_auto_download gives 1.
        QTest::newRow("all set")
            << QByteArray(
                   "{\"afterUpload\":\"delete_after_upload\",\"syncType\":\"auto_sync\",\"stravaLinked\":"
                   "true,"
                   "\"komootLinked\":false,\"routeyouLinked\":\"1\",\"strava\":{\"starred_segment\":false,"
                   "\"explore_segment\":true,\"route_auto_download\":true}}")
            << "0111011";
        // With nothing given, kept is the one flag that is on. The rows below with a "strava"
        // value that is no object must fall back to the same result.
        QTest::newRow("empty object") << QByteArray("{}") << "1000000";
        QTest::newRow("strava as text") << QByteArray("{\"strava\":\"on\"}") << "1000000";
        QTest::newRow("strava as number") << QByteArray("{\"strava\":1}") << "1000000";
        QTest::newRow("strava as list") << QByteArray("{\"strava\":[true]}") << "1000000";
        QTest::newRow("starred only") << QByteArray("{\"strava\":{\"starred_segment\":true}}") << "1010000";
        QTest::newRow("keep and manual")
            << QByteArray("{\"afterUpload\":\"dont_delete_after_upload\",\"syncType\":\"manual_sync\"}")
            << "1000000";
        QTest::newRow("auto sync other case") << QByteArray("{\"syncType\":\"AUTO_SYNC\"}") << "1000000";
        // A text may stand for a bool: "FALSE" in capitals is false, "yes" is true, and the number
        // 0 is false, so komootLinked is the one link that is on.
        QTest::newRow("bool texts")
            << QByteArray("{\"stravaLinked\":\"FALSE\",\"komootLinked\":\"yes\",\"routeyouLinked\":0}")
            << "1000100";
        QTest::newRow("numbers") << QByteArray(
                                        "{\"stravaLinked\":2,\"komootLinked\":0.0,\"routeyouLinked\":\"0\"}")
                                 << "1001000";
        // A return text that is no JSON object does not make open() fail; the flags simply keep
        // their defaults.
        QTest::newRow("not json") << QByteArray("ERROR:E0001") << "1000000";
        QTest::newRow("array") << QByteArray("[1,2]") << "1000000";
    }
    void customSettings()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, flags);
        TestEnv env;
        // The ampersand must be replaced first. In the other order the & of a fresh "&lt;" would
        // be escaped again, and the reader would hand "&lt;" to the JSON parser in place of "<".
        const QString path =
            env.writeDataFile("temp/genwork.xml", response("getCustomerSetting",
                                                           json.replace('&', "&amp;").replace('<', "&lt;")));
        ProcGetCustomSettingXml r;
        QVERIFY(r.open(path));
        // The digits must stay in the order given for the "flags" column. Comparing them as one
        // string shows all seven flags at once when a row fails.
        const QString got = QString("%1%2%3%4%5%6%7")
                                .arg(int(r.bKept))
                                .arg(int(r.bAutoSync))
                                .arg(int(r.bSegments))
                                .arg(int(r.bStravaLinked))
                                .arg(int(r.bKomootLinked))
                                .arg(int(r.bRouteyouLinked))
                                .arg(int(r.bRouteAutoDownload));
        QCOMPARE(got, flags);
    }

    void customSettingsNotRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("soap prefix") << envelope(
            "<ns1:getCustomerSettingResponse><return>{}</return></ns1:getCustomerSettingResponse>", "soap");
        QTest::newRow("fault") << envelope("<SOAP-ENV:Fault><faultcode>x</faultcode></SOAP-ENV:Fault>");
    }
    void customSettingsNotRead()
    {
        QFETCH(QByteArray, content);
        TestEnv env;
        const QString path = env.writeDataFile("temp/genwork.xml", content);
        ProcGetCustomSettingXml r;
        QVERIFY(!r.open(path));
        // bKept is false here too, although "{}" turns it on: that default belongs to a reply that
        // was read. After a failed open() the flags therefore do not describe the user's settings.
        QVERIFY(!r.bKept && !r.bAutoSync && !r.bSegments && !r.bStravaLinked && !r.bKomootLinked &&
                !r.bRouteyouLinked && !r.bRouteAutoDownload);
        ProcGetCustomSettingXml none;
        QVERIFY(!none.open(env.dataFolder() + "/temp/none.xml"));
    }
};

QTEST_GUILESS_MAIN(TestReaders)
#include "tst_readers.moc"
