/*
 * Takes one account through sign-in, device registration, settings and removal by way of
 * VurAgentCtrlMgr, with a fake service answering from an account model. Statuses are read from the
 * controller's actionFinish signal and compared with the model's own state, and the log is
 * searched for secrets at the end.
 */
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "net/generalworker.h"
#include "testenv.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The controller's account operations reach the account worker and its
// results come back through the router.
class TestGeneralWorkerCtrl : public QObject
{
    Q_OBJECT
private slots:
    void accountThroughController()
    {
        TestEnv env;
        FakeService service;
        FakeAccountModel model;
        model.install(service);
        const QString password = "c0rrect horse&<battery>";
        model.addAccount("rider@vur.example", password);
        IniSettings::createUserFileFromDefaults();
        // Written before the controller is created, so that its worker picks up the fake service's
        // address.
        IniSettings().setValue("URL", "WebApi", service.soapUrl());
        VurAgentCtrlMgr::setResultHoldMs(0);
        VurAgentCtrlMgr ctrl;
        QVERIFY(ctrl.generalWorker());
        QCOMPARE(ctrl.generalWorker()->serviceAddress(), service.soapUrl());
        QSignalSpy spy(&ctrl, &VurAgentCtrlMgr::actionFinish);

        // Captures the spy by reference, so each call lists what has been recorded up to that
        // moment.
        const auto statuses = [&spy] {
            QList<int> out;
            for (const QList<QVariant> &args : spy)
                out << args.at(0).value<ACTION_STATUS>();
            return out;
        };

        ctrl.login("{\"user\":\"rider@vur.example\",\"password\":\"wrong\"}");
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(statuses(), QList<int>{2});
        // A refused sign-in must leave the controller without a session.
        QVERIFY(ctrl.sessionId().isEmpty());

        ctrl.login(QStringLiteral("{\"user\":\"rider@vur.example\",\"password\":\"%1\"}").arg(password));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(statuses().last(), 1);
        const QString session = ctrl.sessionId();
        // value(0) gives an empty string if the model holds no session, so the comparison does not
        // index out of range.
        QCOMPARE(session, model.sessions("rider@vur.example").value(0));
        QCOMPARE(spy.last().at(1).toString(), session);
        QCOMPARE(ctrl.signedInUser(), QString("rider@vur.example"));

        // Requested back to back: answered in order, one status each.
        const QString dev =
            QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\",\"uuid\":\"U7\","
                           "\"sku\":\"1\",\"hwname\":\"Zarto 50\"}")
                .arg(session);
        spy.clear();
        ctrl.isRegisterDev(dev);
        ctrl.registerDev(dev);
        ctrl.isRegisterDev(dev);
        ctrl.setCustomSetting(
            QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\",\"kept\":\"false\","
                           "\"sync\":\"false\"}")
                .arg(session));
        ctrl.getCustomSetting(
            QStringLiteral("{\"session\":\"%1\",\"user\":\"rider@vur.example\"}").arg(session));
        ctrl.deRegDev(dev);
        QTRY_COMPARE(spy.count(), 6);
        // The wait above stops as soon as six statuses are in; this pause lets a surplus one
        // arrive and break the list comparison.
        QTest::qWait(100);
        // The device is unknown (14), registered (21) and recognised (11), the settings are saved
        // (31) and read back (36), and the device is removed (26), so U7 has no owner afterwards.
        QCOMPARE(statuses(), (QList<int>{14, 21, 11, 31, 36, 26}));
        QVERIFY(spy.at(4).at(1).toString().startsWith("{\"kept\":\"false\",\"sync\":\"false\""));
        QCOMPARE(model.ownerOf("U7"), QString());

        QFile log(Logger::instance().filePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("[VurAgentCtrlMgr][login][entry]"));
        QVERIFY(!text.contains(password.toUtf8()));
        // The start of the password has no characters that XML escaping would change, so this also
        // finds an escaped copy.
        QVERIFY(!text.contains("c0rrect"));
        QVERIFY(!text.contains(session.toUtf8()));
    }
};

QTEST_MAIN(TestGeneralWorkerCtrl)
#include "tst_generalworkerctrl.moc"
