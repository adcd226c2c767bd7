/*
 * Drives a VurAgentCtrlMgr through sign-in and sign-out, registration and settings requests, the
 * start of sync operations and the list of registered devices. Each test gets a new environment
 * and controller from init(), calls the controller directly and watches its signals with spies.
 * Results that would come from a worker are fed in through slotHandleResults(). What the
 * controller leaves behind is checked in its getters, in the settings file and in the log.
 */
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "platform/shell.h"
#include "testenv.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

class TstCtrlAccount : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginKeepsPendingPair_data();
    void loginKeepsPendingPair();
    void passwordNeverLogged();
    void logoutForgetsPassword();
    void setLoginInfo();
    void requestsPassedUnchanged();
    void syncStartStatuses_data();
    void syncStartStatuses();
    void deviceList_data();
    void deviceList();

private:
    QString logText() const;
    void writeDeviceListReply(const QByteArray &returnText);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
};

void TstCtrlAccount::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    // The hold belongs to the class, not to one controller, so it would carry over to later tests;
    // cleanup() sets it to 500 again.
    VurAgentCtrlMgr::setResultHoldMs(0);
}

void TstCtrlAccount::cleanup()
{
    // The controller goes first, so it never outlives the environment it was created in.
    m_ctrl.reset();
    m_env.reset();
    VurAgentCtrlMgr::setResultHoldMs(500);
}

// Gives an empty string when the log can't be opened, so a caller that checks for missing text
// must first find some text that has to be there.
QString TstCtrlAccount::logText() const
{
    QFile file(Logger::instance().filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void TstCtrlAccount::loginKeepsPendingPair_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("both") << "{\"user\":\"a@b.c\",\"password\":\"pw\"}"
                          << "a@b.c"
                          << "pw";
    // The request has no password, so the one set before the login stays pending.
    QTest::newRow("user only") << "{\"user\":\"a@b.c\"}"
                               << "a@b.c"
                               << "before";
    // The pending password is the decoded JSON value p"w, without the backslash.
    QTest::newRow("escaped") << "{\"user\":\"a@b.c\",\"password\":\"p\\\"w\"}"
                             << "a@b.c"
                             << "p\"w";
    // A request that doesn't parse changes neither pending value, yet login() still returns true
    // and sends it on.
    QTest::newRow("malformed") << "{user:"
                               << "old@b.c"
                               << "before";
}

void TstCtrlAccount::loginKeepsPendingPair()
{
    QFETCH(QString, request);
    QFETCH(QString, user);
    QFETCH(QString, password);

    m_ctrl->setLoginInfo(QStringLiteral("old@b.c"), QStringLiteral("before"));
    QSignalSpy sent(m_ctrl.get(), &VurAgentCtrlMgr::emitLogin);
    QVERIFY(m_ctrl->login(request));
    QCOMPARE(sent.size(), 1);
    // The signal carries the text as it was given, not a version rebuilt from the parsed fields.
    QCOMPARE(sent.first().first().toString(), request);
    QCOMPARE(m_ctrl->pendingUser(), user);
    QCOMPARE(m_ctrl->m_sPendingPassword, password);
}

// Takes one password through login, a successful result, setLoginInfo(), opening the web site and
// logout, then searches the log for it as plain text, scrambled and in Base64. The session id must
// not appear either.
void TstCtrlAccount::passwordNeverLogged()
{
    const QString password = QStringLiteral("Unl1kelyPassw0rd");
    m_ctrl->login(QStringLiteral("{\"user\":\"a@b.c\",\"password\":\"%1\"}").arg(password));
    m_ctrl->slotHandleResults(LOGIN_SUCCESS, QStringLiteral("SESSION-XYZ"));
    m_ctrl->setLoginInfo(QStringLiteral("a@b.c"), password);
    // Stands in for the real opener and reports success, so no browser starts. The opener is set
    // for all of Shell, hence the reset right after the call.
    Shell::setUrlOpener([](const QUrl &) { return true; });
    m_ctrl->openWebSite(true, false);
    Shell::setUrlOpener(nullptr);
    m_ctrl->logout();
    const QString log = logText();
    // Proves that the log was written and read; with an empty log all the checks below would pass
    // without testing anything.
    QVERIFY(log.contains(QStringLiteral("[VurAgentCtrlMgr][login][End]")));
    QVERIFY(!log.contains(password));
    QVERIFY(!log.contains(VurAgentCtrlMgr::scrambleText(password)));
    QVERIFY(!log.contains(QString::fromLatin1(password.toLatin1().toBase64())));
    QVERIFY(!log.contains(QStringLiteral("SESSION-XYZ")));
}

void TstCtrlAccount::logoutForgetsPassword()
{
    {
        // The block ends this object before logout() runs, and the checks further down read
        // through a new one.
        IniSettings settings;
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("user"), QStringLiteral("a@b.c"));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("len"), QStringLiteral("6"));
        // A stored password that logout has to clear, while the user, AutoLogin and len entries
        // beside it have to stay.
        settings.setValue(QStringLiteral("LOGIN"), QStringLiteral("password"), QStringLiteral("legacy"));
    }
    m_ctrl->setLoginInfo(QStringLiteral("a@b.c"), QStringLiteral("secret"));
    // Set directly because no sign-in takes place here; logout has to empty it.
    m_ctrl->m_sSessionId = QStringLiteral("S");
    m_ctrl->setRomSizeManage(true);
    QSignalSpy finish(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish);
    QSignalSpy forget(m_ctrl.get(), &VurAgentCtrlMgr::emitForgetRememberedPassword);

    m_ctrl->logout();
    QCOMPARE(finish.size(), 1);
    QCOMPARE(finish.first().at(0).value<ACTION_STATUS>(), LOGOUT_SUCCESS);
    QCOMPARE(forget.size(), 1);
    QCOMPARE(m_ctrl->sessionId(), QString());
    QCOMPARE(m_ctrl->signedInPassword(), QString());
    // Only the password and the session are forgotten; the user name stays.
    QCOMPARE(m_ctrl->signedInUser(), QStringLiteral("a@b.c"));
    QVERIFY(!m_ctrl->romSizeManage());
    IniSettings settings;
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("password")), QString());
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("user")), QStringLiteral("a@b.c"));
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("AutoLogin")),
             QStringLiteral("true"));
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("len")), QStringLiteral("6"));
    // Reads the raw file, so the password given to setLoginInfo() would be found under whatever
    // key it was stored.
    QFile ini(IniSettings::userFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(!ini.readAll().contains("secret"));
}

void TstCtrlAccount::setLoginInfo()
{
    // Empty values are accepted and read back as empty. The call with "u" and "p" then shows that
    // the signed-in user and the pending user are set together.
    m_ctrl->setLoginInfo(QString(), QString());
    QCOMPARE(m_ctrl->signedInUser(), QString());
    QCOMPARE(m_ctrl->pendingUser(), QString());
    m_ctrl->setLoginInfo(QStringLiteral("u"), QStringLiteral("p"));
    QCOMPARE(m_ctrl->signedInUser(), QStringLiteral("u"));
    QCOMPARE(m_ctrl->signedInPassword(), QStringLiteral("p"));
    QCOMPARE(m_ctrl->pendingUser(), QStringLiteral("u"));
}

void TstCtrlAccount::requestsPassedUnchanged()
{
    QSignalSpy check(m_ctrl.get(), &VurAgentCtrlMgr::emitCheckRegDev);
    QSignalSpy reg(m_ctrl.get(), &VurAgentCtrlMgr::emitRegDev);
    QSignalSpy dereg(m_ctrl.get(), &VurAgentCtrlMgr::emitDeRegDev);
    QSignalSpy set(m_ctrl.get(), &VurAgentCtrlMgr::emitSetCustomSetting);
    QSignalSpy get(m_ctrl.get(), &VurAgentCtrlMgr::emitGetCustomSetting);
    const QString request = QStringLiteral("{\"session\":\"s\",\"user\":\"u\",\"uuid\":\"X\"}");
    QVERIFY(m_ctrl->isRegisterDev(request));
    QVERIFY(m_ctrl->registerDev(request));
    QVERIFY(m_ctrl->deRegDev(request));
    m_ctrl->setCustomSetting(request);
    m_ctrl->getCustomSetting(request);
    // Exactly one signal on each spy also shows that no request sets off the signal of another,
    // since that spy would then count two.
    for (QSignalSpy *spy : {&check, &reg, &dereg, &set, &get}) {
        QCOMPARE(spy->size(), 1);
        QCOMPARE(spy->first().first().toString(), request);
    }
}

// The check operations announce their area's number as they start; the sync and install ones
// announce nothing but still select the area. So checkSegment gives 100 and 100, syncSegment 0 and
// 100.
void TstCtrlAccount::syncStartStatuses_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("started"); // status emitted first, 0: none
    QTest::addColumn<int>("area");
    QTest::newRow("checkSync") << "checkSync" << 70 << 70;
    QTest::newRow("synclist") << "synclist" << 0 << 70;
    QTest::newRow("checkSegment") << "checkSegment" << 100 << 100;
    QTest::newRow("syncSegment") << "syncSegment" << 0 << 100;
    QTest::newRow("installSegment") << "installSegment" << 0 << 100;
    QTest::newRow("checkKomoot") << "checkKomoot" << 210 << 210;
    QTest::newRow("syncKomoot") << "syncKomoot" << 0 << 210;
    QTest::newRow("checkRouteyou") << "checkRouteyou" << 230 << 230;
    QTest::newRow("installRouteyou") << "installRouteyou" << 0 << 230;
    QTest::newRow("checkStravaRoute") << "checkStravaRoute" << 250 << 250;
    QTest::newRow("syncStravaRoute") << "syncStravaRoute" << 0 << 250;
}

void TstCtrlAccount::syncStartStatuses()
{
    QFETCH(QString, operation);
    QFETCH(int, started);
    QFETCH(int, area);

    QSignalSpy finish(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish);
    VurAgentCtrlMgr *c = m_ctrl.get();
    const QString r = QStringLiteral("{}");
    // Points at the local machine, so a sync call that starts a download contacts no outside
    // server.
    const QString u = QStringLiteral("http://127.0.0.1:9/p.zip");
    const QString f = QStringLiteral("p.zip");
    // Maps the row's name to a call, and only the chosen entry is run. The lambdas capture by
    // reference, so they are valid only inside this function.
    const QHash<QString, std::function<void()>> operations = {
        {"checkSync", [&] { c->checkSync(r); }},
        {"synclist", [&] { c->synclist(r); }},
        {"checkSegment", [&] { c->checkSegment(r); }},
        {"syncSegment", [&] { c->syncSegment(u, f); }},
        {"installSegment", [&] { c->installSegment(f, f); }},
        {"checkKomoot", [&] { c->checkKomoot(r); }},
        {"syncKomoot", [&] { c->syncKomoot(u, f); }},
        {"checkRouteyou", [&] { c->checkRouteyou(r); }},
        {"installRouteyou", [&] { c->installRouteyou(f, f); }},
        {"checkStravaRoute", [&] { c->checkStravaRoute(r); }},
        {"syncStravaRoute", [&] { c->syncStravaRoute(u, f); }},
    };
    // For an unknown name value() would return an empty function, and calling that throws.
    QVERIFY(operations.contains(operation));
    operations.value(operation)();
    if (started) {
        QCOMPARE(finish.size(), 1);
        QCOMPARE(finish.first().at(0).value<ACTION_STATUS>(), actionStatus(started));
        QCOMPARE(finish.first().at(1).toString(), QString());
    } else {
        // The worker's own statuses may follow; the start status is not among them.
        for (const QList<QVariant> &emitted : std::as_const(finish))
            QVERIFY(emitted.at(0).value<ACTION_STATUS>() != actionStatus(area));
    }
    // Holds for both kinds of row: the area is selected even when no start status was emitted.
    QCOMPARE(m_ctrl->syncCheckStatus(), area);
}

// Puts the text into a SOAP reply at the place where the controller looks for the device list. The
// text goes in unescaped, so it must not contain "<" or "&"; the quotes of JSON do no harm.
void TstCtrlAccount::writeDeviceListReply(const QByteArray &returnText)
{
    m_env->writeDataFile(QStringLiteral("temp/enumdev.xml"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                         "xmlns:ns1=\"urn:SyncService\"><SOAP-ENV:Body><ns1:getDeviceListResponse><return>" +
                             returnText +
                             "</return></ns1:getDeviceListResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

void TstCtrlAccount::deviceList_data()
{
    QTest::addColumn<bool>("replyFile");
    QTest::addColumn<QByteArray>("returnText");
    QTest::addColumn<QStringList>("uuids");
    QTest::addColumn<QStringList>("dates");

    // B2 has only a UUID, so its date is expected to be empty rather than the entry being dropped.
    QTest::newRow("two")
        << true
        << QByteArray("[{\"UUID\":\"A1\",\"SKUID\":\"7\",\"Model\":\"M\",\"HardwareName\":\"Zarto 50\","
                      "\"AddDate\":\"2014/03/03\"},{\"UUID\":\"B2\"}]")
        << QStringList{"A1", "B2"} << QStringList{"2014/03/03", ""};
    QTest::newRow("empty array") << true << QByteArray("[]") << QStringList() << QStringList();
    // The reply carries an error code instead of a JSON array, which gives an empty list.
    QTest::newRow("refused") << true << QByteArray("ERROR:E0001") << QStringList() << QStringList();
    QTest::newRow("no reply") << false << QByteArray() << QStringList() << QStringList();
    // Entries are not merged by UUID: both stay, in the order of the reply.
    QTest::newRow("same uuid twice") << true
                                     << QByteArray("[{\"UUID\":\"A1\"},{\"UUID\":\"A1\",\"Serial\":\"9\"}]")
                                     << QStringList{"A1", "A1"} << QStringList{"", ""};
}

void TstCtrlAccount::deviceList()
{
    QFETCH(bool, replyFile);
    QFETCH(QByteArray, returnText);
    QFETCH(QStringList, uuids);
    QFETCH(QStringList, dates);

    if (replyFile)
        writeDeviceListReply(returnText);
    // A blank entry from before, to show that the list is replaced. For "empty array" the size has
    // to go from 1 to 0.
    m_ctrl->m_RegDevList.append(Worker::DEVINFO());
    QSignalSpy finish(m_ctrl.get(), &VurAgentCtrlMgr::actionFinish);
    m_ctrl->slotHandleResults(ENUMDEV_SUCCESS, QString());
    // The result is passed on once in each row, even when the reply is refused or absent.
    QCOMPARE(finish.size(), 1);
    const QList<Worker::DEVINFO> &list = m_ctrl->registeredDevices();
    QCOMPARE(list.size(), uuids.size());
    // QCOMPARE leaves the function on a size mismatch, so the index is valid for the expected
    // lists too.
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i).sUUID, uuids.at(i));
        QCOMPARE(list.at(i).sAddDate, dates.at(i));
    }
    // Only this row fills the other fields. The reply holds no firmware version, so that one stays
    // empty.
    if (QTest::currentDataTag() == QLatin1String("two")) {
        QCOMPARE(list.first().sSkuId, QStringLiteral("7"));
        QCOMPARE(list.first().sHwType, QStringLiteral("M"));
        QCOMPARE(list.first().sHwName, QStringLiteral("Zarto 50"));
        QCOMPARE(list.first().sFwVer, QString());
    }
}

QTEST_MAIN(TstCtrlAccount)
#include "tst_ctrlaccount.moc"
