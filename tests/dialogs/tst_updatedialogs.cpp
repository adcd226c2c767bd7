// The update check and offer dialogs against the fake update services, and
// with results emitted through the controller.

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/workfiles.h"
#include "dialogs/checkupdatedialog.h"
#include "dialogs/checkzartoagentupdatedialog.h"
#include "dialogs/dialoglauncher.h"
#include "dialogs/newupdateavailabledialog.h"
#include "dialogs/updateavailabledialog.h"
#include "dialogstest.h"
#include "fakeservice.h"
#include "fakeupdateservice.h"
#include "messageboxdriver.h"
#include "tabletranslator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

// Runs the update dialogs through whole checks, fed in one of two ways: canned replies that the
// fake service returns over its request paths, or results emitted straight on the controller's
// actionFinish. Script files in the work folder carry the offers from check to offer dialog, so
// many tests write or read them directly. A polling timer notes and rejects the follow-on dialogs,
// which lets code that blocks in a modal loop return to the test. init() restores the device,
// settings and records before each row, and the tests count on its agent version 1.2.0.
class TstUpdateDialogs : public QObject
{
    Q_OBJECT

private:
    // Declared in the order they are built: m_update is made from *m_service and has to go before
    // it.
    std::unique_ptr<DialogsTestHome> m_home;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<FakeUpdateService> m_update;
    QStringList m_opened; // accessible names of the follow-on dialogs, with their texts
    // Grows together with m_opened in closeFollowOns(), so the same index in both lists means the
    // same dialog.
    QList<QPair<QWidget *, QWindow *>> m_openedParents; // parent and transient parent of each

    // Replaces the whole file on each call, so a test that writes an empty array also wipes what
    // an earlier step left there. QVERIFY returns from this helper only: a failed open marks the
    // test as failed, but the caller runs on.
    static void writeScript(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(WorkFiles::tempFile(QString()));
        QFile file(WorkFiles::tempFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is opened without the Text flag, so "\r\n" in the test data reaches the dialogs
        // byte for byte.
        file.write(content);
    }

    // Gives an empty array for a missing file as well as for an empty one. A test that must tell
    // the two apart asks QFileInfo::exists(), as agentCheckOffers() does.
    static QByteArray readScript(const QString &name)
    {
        QFile file(WorkFiles::tempFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads one offer row as a single comparable string. It asks isHidden() and not isVisible(),
    // because offerRows() reads dialogs that were never shown, and there isVisible() is false for
    // every child. The label must exist under this name, as the pointer is used unchecked.
    static QString text(QWidget &dialog, const char *name)
    {
        QLabel *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
        return label->isHidden() ? QStringLiteral("hidden") : label->text();
    }

    // Notes and closes every follow-on dialog that opens modally.
    void closeFollowOns()
    {
        // Top-level widgets are searched because a follow-on may have a parent, or none, and still
        // be a window of its own.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(widget);
            // The reject below is queued, so a dialog can still be visible at a later tick. The
            // "seen" property keeps it from being noted twice.
            if (!dialog || !dialog->isVisible() || dialog->property("seen").toBool())
                continue;
            // The accessible name picks out the three follow-ons. The check dialogs under test and
            // message boxes are left alone, since the tests follow those by other means.
            const QString name = dialog->accessibleName();
            if (name != QLatin1String("NewUpdateAvailableDialog") &&
                name != QLatin1String("UpdateAvailableDialog") &&
                name != QLatin1String("InstallUpdateDialog"))
                continue;
            dialog->setProperty("seen", true);
            m_opened << name;
            // Taken now, while the dialog is on screen; by the time the test compares, the dialog
            // may already be deleted. The transient parent is what the window system stacks by,
            // and it can differ from the widget parent.
            m_openedParents << qMakePair(dialog->parentWidget(),
                                         dialog->windowHandle() ? dialog->windowHandle()->transientParent()
                                                                : nullptr);
            // Queued, so that this timer slot returns first and the dialog is closed from its own
            // event loop.
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<DialogsTestHome>();
        m_service = std::make_unique<FakeService>();
        m_update = std::make_unique<FakeUpdateService>(*m_service);
        // Polls through the whole run. Timers also fire inside nested modal loops, and that is how
        // a follow-on gets closed while the code that opened it is still waiting for its result.
        auto *watcher = new QTimer(this);
        connect(watcher, &QTimer::timeout, this, &TstUpdateDialogs::closeFollowOns);
        watcher->start(20);
    }

    // Tears down in the reverse order of initTestCase(), since m_update was built on *m_service.
    void cleanupTestCase()
    {
        m_update.reset();
        m_service.reset();
        m_home.reset();
    }

    // Qt Test calls this before each data row, not just before each function, so rows don't see
    // each other's posts or opened dialogs.
    void init()
    {
        // Resets the state of the home object through the arrow. With a dot it would be the smart
        // pointer's own reset and would destroy the object the next lines use.
        m_home->reset();
        m_update->pointSettings();
        m_update->clearPosts();
        m_opened.clear();
        m_openedParents.clear();
        m_home->plugMkB();
        // The agent version that requests report: checkForUpdates() and agentCheckOffers() expect
        // this very value under "type:AGENT".
        IniSettings().setValue(QStringLiteral("AGENT"), QStringLiteral("version"), QStringLiteral("1.2.0"));
        m_home->ctrl->m_sSignedInUser = QStringLiteral("rider@example.org");
    }

    // The device request for each device kind and mode, the map request of
    // a ZartoMkB after the device check, and where the offer leads.
    void checkForUpdates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mapPage");
        QTest::addColumn<QByteArray>("deviceOffer");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("application");
        QTest::addColumn<int>("mapPosts");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("message");
        const QByteArray none = FakeUpdateService::deviceOffer({});
        // Offers the agent and newer software together. The row that uses it expects
        // UpdateAvailableDialog and no map request, so the agent goes before everything else.
        const QByteArray agent =
            FakeUpdateService::deviceOffer({{"AGENT", "d", "1.3.0", "10", "http://h/setup.exe", "n"},
                                            {"APPLICATION", "d", "220", "10", "http://h/App.zip", "n"}});
        const QByteArray app =
            FakeUpdateService::deviceOffer({{"APPLICATION", "d", "220", "10", "http://h/App.zip", "n"}});
        QTest::newRow("ZartoMkA, nothing")
            << 1 << false << none << "0"
            << "0" << 0 << QStringList{} << "The device software is up-to-date.";
        // A ZartoMkA has no application: an application package is no offer.
        QTest::newRow("ZartoMkA, software")
            << 1 << false << app << "0"
            << "0" << 0 << QStringList{} << "The device software is up-to-date.";
        QTest::newRow("ZartoMkB, agent offered") << 2 << false << agent << "R3.07"
                                                 << "210" << 0 << QStringList{"UpdateAvailableDialog"} << "";
        // An empty device offer sends the check on to the map service, hence one map post. An
        // empty map list there ends in the failure text and not in "up-to-date".
        QTest::newRow("ZartoMkB, map service has nothing")
            << 2 << false << none << "R3.07"
            << "210" << 1 << QStringList{}
            << "Update failed. Please ensure that your ZartoMkB is still connected to your computer. If this "
               "problem persists, contact Vur support.";
        // Started from the map page, the request reports the application as "0" where the same
        // device otherwise reports "210"; the image version stays R3.07.
        QTest::newRow("ZartoMkB, map page")
            << 2 << true << none << "R3.07"
            << "0" << 1 << QStringList{}
            << "Update failed. Please ensure that your ZartoMkB is still connected to your computer. If this "
               "problem persists, contact Vur support.";
    }

    void checkForUpdates()
    {
        QFETCH(int, kind);
        QFETCH(bool, mapPage);
        QFETCH(QByteArray, deviceOffer);
        QFETCH(QString, image);
        QFETCH(QString, application);
        QFETCH(int, mapPosts);
        QFETCH(QStringList, opened);
        QFETCH(QString, message);
        // Kind 2 needs no setup, because init() has already plugged in a ZartoMkB.
        if (kind == 1) {
            // A reference into the device record, so the fields set below are the ones the check
            // reads.
            Worker::DEVINFO &info = m_home->setDevice(true, 1);
            info.sUUID = QStringLiteral("MKA1");
            info.sSkuId = QStringLiteral("3");
            info.sHwName = QStringLiteral("ZartoMkA");
            info.sFwVer = QStringLiteral("1.0");
        }
        m_update->setDeviceReply(deviceOffer);
        m_update->setMapReply(QStringLiteral("VurMoreDeviceMapData"), FakeUpdateService::mapUpdateList({}));
        // A list left over from an earlier check lies in the work folder, and the expected
        // outcomes have to hold in spite of it.
        writeScript(WorkFiles::kMapListScript, "stale\r\n");
        auto *dialog = new CheckUpdateDialog(mapPage, false, true, nullptr);
        QCOMPARE(dialog->accessibleName(), QStringLiteral("CheckUpdateDialog"));
        // Tested before open(): constructing the dialog is enough to start the check.
        QVERIFY(m_home->ctrl->updateCheckStarted());
        QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("Btn_Stop"))->isHidden());
        dialog->open();
        // A row that expects no dialog can end only on a message. Without the isEmpty() test on
        // the expected list, 0 == 0 would end the wait at once, before the service had answered.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !m_home->presenter.texts.isEmpty() ||
                       (m_opened.size() == opened.size() && !opened.isEmpty());
            },
            10000));
        // Leaves time for about five ticks of the 20 ms watcher, so that an unwanted second box or
        // dialog would still be noted before the comparisons.
        QTest::qWait(100);
        delete dialog;

        // The device request comes first; its values are keyed by package type, as in
        // "type:IMAGE". Map requests are counted separately by their name.
        const QList<FakeUpdateService::Post> posts = m_update->posts();
        QVERIFY(!posts.isEmpty());
        const QMap<QString, QString> device = posts.first().values;
        QCOMPARE(device.value(QStringLiteral("type:IMAGE")), image);
        QCOMPARE(device.value(QStringLiteral("type:APPLICATION")), application);
        QCOMPARE(device.value(QStringLiteral("type:AGENT")), QStringLiteral("1.2.0"));
        QCOMPARE(m_update->posts(QStringLiteral("VurMoreDeviceMapData")).size(), mapPosts);
        QCOMPARE(m_opened, opened);
        if (message.isEmpty())
            QVERIFY(m_home->presenter.texts.isEmpty());
        else
            QCOMPARE(m_home->presenter.texts, QStringList{message});
        // The offer dialog works from the script file, so the agent line has to have been written
        // there, ahead of the application line of the same reply.
        if (opened == QStringList{"UpdateAvailableDialog"})
            QVERIFY(readScript(WorkFiles::kUpdateScript).startsWith("AGENT;"));
    }

    // A check whose scripts hold nothing newer than the device says
    // "up-to-date" instead of opening an empty offer.
    void nothingNewerSaysUpToDate_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("ZartoMkA, same software") << 1 << "0" << QStringList{};
        QTest::newRow("ZartoMkA, newer software is none of its own") << 1 << "220" << QStringList{};
        // The plugged ZartoMkB holds software 210, as the requests in checkForUpdates() show. So
        // 200 is older and opens nothing, while 220 in the next row is newer and opens the offer.
        QTest::newRow("ZartoMkB, older software, no maps") << 2 << "200" << QStringList{};
        QTest::newRow("ZartoMkB, newer software, no maps")
            << 2 << "220" << QStringList{"NewUpdateAvailableDialog"};
    }
    void nothingNewerSaysUpToDate()
    {
        QFETCH(int, kind);
        QFETCH(QString, application);
        QFETCH(QStringList, opened);
        if (kind == 1) {
            Worker::DEVINFO &info = m_home->setDevice(true, 1);
            info.sUUID = QStringLiteral("MKA1");
            info.sHwName = QStringLiteral("ZartoMkA");
        }
        m_update->setDeviceReply(FakeUpdateService::deviceOffer(
            {{"APPLICATION", "d", application, "10", "http://h/App.zip", "n"}}));
        // Neither map request yields a map: the list request gets an error reply and the history
        // is empty. That leaves the software version alone to decide the outcome.
        m_update->setMapReply(QStringLiteral("VurMoreDeviceMapData"),
                              FakeUpdateService::errorReply(QStringLiteral("S00000"), QString()));
        m_update->setMapReply(QStringLiteral("VurMoreDeviceDownloadHistory"),
                              FakeUpdateService::mapHistory({}));
        auto *dialog = new CheckUpdateDialog(false, false, false, nullptr);
        dialog->open();
        // Ends on whichever comes first, a message or a dialog, so a wrong outcome shows up in the
        // comparisons below and not as a timeout.
        QVERIFY(QTest::qWaitFor([&] { return !m_home->presenter.texts.isEmpty() || !m_opened.isEmpty(); },
                                10000));
        QTest::qWait(100);
        delete dialog;
        // Exactly one of the two may happen: either an offer opens and nothing is said, or the
        // message appears and nothing opens.
        QCOMPARE(m_opened, opened);
        QCOMPARE(m_home->presenter.texts,
                 opened.isEmpty() ? QStringList{"The device software is up-to-date."} : QStringList{});
    }

    // The tray's check with no device: finding nothing is said, not a
    // frame that flashes and goes; the automatic check stays silent.
    void agentCheckFindingNothing_data()
    {
        QTest::addColumn<bool>("askedByUser");
        QTest::newRow("tray") << true;
        QTest::newRow("automatic") << false;
    }
    void agentCheckFindingNothing()
    {
        QFETCH(bool, askedByUser);
        m_home->setDevice(false, 2);
        m_update->setDeviceReply(FakeUpdateService::deviceOffer({}));
        QString said;
        // Armed before the dialog opens, since the box may block in its own loop until the driver
        // accepts it. A QPointer is used because the driver may be gone by the end.
        QPointer<QTimer> driver = onNextBox([&said](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        auto *dialog = new CheckZartoAgentUpdateDialog(nullptr, askedByUser);
        dialog->open();
        // In the silent row there is no box to wait for, so the check dialog hiding itself marks
        // the end.
        if (askedByUser)
            QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 10000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isHidden(), 10000);
        // Gives a late box time to turn up, which matters most in the row that expects silence.
        QTest::qWait(200);
        delete dialog;
        // In the automatic row the driver may still be waiting for a box, holding a reference to
        // the local said. If it has already been deleted, the QPointer is null and this does
        // nothing.
        delete driver;
        QCOMPARE(said, askedByUser ? QStringLiteral("NO DEVICE IS CONNECTED\nPlease connect your device")
                                   : QString());
        QVERIFY(m_opened.isEmpty());
    }

    void checkFailures_data()
    {
        // Status values as plain numbers, cast to ACTION_STATUS when emitted. The message column
        // holds only the start of the expected text.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("handedOn");
        QTest::addColumn<QString>("message");
        QTest::newRow("service error") << 123 << false << "Update failed";
        QTest::newRow("map service error") << 142 << false << "Update failed";
        QTest::newRow("job failure") << 124 << false << "Failed to connect";
        // Once the check has handed over to the offer, a failure that arrives afterwards must not
        // raise a box.
        QTest::newRow("map job failure after hand-on") << 143 << true << "";
    }

    void checkFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, handedOn);
        QFETCH(QString, message);
        m_update->setDeviceReply(QByteArray());
        // Stalls the real device request, so that the outcome comes from the statuses emitted
        // below and not from a reply of the fake service.
        m_service->setFault(QString::fromLatin1(FakeUpdateService::kDevUpdatePath), FakeFault::stall());
        CheckUpdateDialog dialog(false, false, false, nullptr);
        dialog.open();
        if (handedOn) {
            // The offer opens only if it has a row to show, so a script with an OSM map has to be
            // there before success is reported.
            writeScript(WorkFiles::kMapScript, "map;1;1;2014/01/01;OSM-x;u\r\n");
            emit m_home->ctrl->actionFinish(MAP_CHECKSUCCESS, QString());
            QTRY_COMPARE(m_opened, QStringList{"NewUpdateAvailableDialog"});
        }
        emit m_home->ctrl->actionFinish(ACTION_STATUS(status), QString());
        // Checked straight after the emit, without a wait: the message has to be presented from
        // within the signal's handling.
        if (message.isEmpty()) {
            QVERIFY(m_home->presenter.texts.isEmpty());
        } else {
            QCOMPARE(m_home->presenter.texts.size(), 1);
            QVERIFY2(m_home->presenter.texts.first().startsWith(message),
                     qPrintable(m_home->presenter.texts.first()));
        }
        // Lifts the stall and stops the workers, so that the hanging request doesn't reach into
        // the next test.
        m_service->setFault(QString::fromLatin1(FakeUpdateService::kDevUpdatePath), FakeFault());
        m_home->ctrl->doStopUpdateWorkers();
    }

    // What the check opens after it has hidden itself belongs to the main
    // window: a window without a parent is stacked for the application and
    // can open behind the main window.
    void followOnsBelongToTheMainWindow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("opened"); // a dialog, else the box of the status
        QTest::newRow("the offer") << int(MAP_CHECKSUCCESS) << "NewUpdateAvailableDialog";
        QTest::newRow("the update-failed box") << int(MAP_CHECKERROR) << "";
    }

    void followOnsBelongToTheMainWindow()
    {
        QFETCH(int, status);
        QFETCH(QString, opened);
        // Notes the parent and returns without running the box, so nothing blocks. The object
        // lives on this function's stack, which is why the home's own presenter is put back at the
        // end.
        struct ParentPresenter : MessagePresenter
        {
            QList<QWidget *> parents;
            void present(QMessageBox &box) override { parents << box.parentWidget(); }
        } presenter;
        m_home->ctrl->setMessagePresenter(&presenter);
        QWidget mainWindow;
        // Shown first so that it has a native window; the transient parent compared below is that
        // window handle.
        mainWindow.show();
        DialogParent::setMainWindow(&mainWindow);
        m_service->setFault(QString::fromLatin1(FakeUpdateService::kDevUpdatePath), FakeFault::stall());

        QWidget *checkParent = nullptr;
        // Queued before the launcher is called, because open() returns only after the check has
        // closed. The lambda runs inside that modal loop and plays the service's part by emitting
        // the result.
        QTimer::singleShot(0, this, [&] {
            QWidget *check = QApplication::activeModalWidget();
            QVERIFY(check && check->accessibleName() == QLatin1String("CheckUpdateDialog"));
            // Read before the emit, as the check hides itself on the result and may not outlast
            // the handling.
            checkParent = check->parentWidget();
            writeScript(WorkFiles::kMapScript, "map;1;1;2014/01/01;OSM-x;u\r\n");
            emit m_home->ctrl->actionFinish(ACTION_STATUS(status), QString());
        });
        // With an empty opener the launcher brings up the real CheckUpdateDialog, which the lambda
        // above looks for.
        DialogLauncher::setOpener({});
        DialogLauncher::open(DialogLauncher::DeviceCheck);

        QCOMPARE(checkParent, &mainWindow);
        // The two rows leave their trace in different places: a box is noted by the local
        // presenter, a dialog by the watcher.
        if (opened.isEmpty()) {
            QCOMPARE(presenter.parents, QList<QWidget *>{&mainWindow});
        } else {
            QCOMPARE(m_opened, QStringList{opened});
            // value(0) gives a pair of null pointers for an empty list, so a missing entry fails
            // the comparison and doesn't crash.
            QCOMPARE(m_openedParents.value(0).first, &mainWindow);
            // The widget parent alone isn't enough: the native window must also be transient for
            // the main window to stay in front of it.
            QCOMPARE(m_openedParents.value(0).second, mainWindow.windowHandle());
        }
        m_home->ctrl->setMessagePresenter(&m_home->presenter);
        m_service->setFault(QString::fromLatin1(FakeUpdateService::kDevUpdatePath), FakeFault());
        m_home->ctrl->doStopUpdateWorkers();
    }

    void deviceChangeCloses()
    {
        m_service->setFault(QString::fromLatin1(FakeUpdateService::kDevUpdatePath), FakeFault::stall());
        // Plugging in and unplugging are treated alike: either one makes the running check
        // pointless. The dialog closes during the emit, with Accepted as its result and no
        // message.
        for (bool arrival : {true, false}) {
            CheckUpdateDialog dialog(false, false, false, nullptr);
            dialog.open();
            emit m_home->ctrl->devRefresh(arrival);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QVERIFY(m_home->presenter.texts.isEmpty());
        m_service->setFault(QString::fromLatin1(FakeUpdateService::kDevUpdatePath), FakeFault());
        m_home->ctrl->doStopUpdateWorkers();
    }

    void agentCheck_data()
    {
        QTest::addColumn<bool>("secondBrand");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first brand") << false << "a@b.c"
                                     << "1.2.0"
                                     << "{\"sku\":\"1\",\"uuid\":\"\",\"model\":\"\",\"acc\":\"a@b.c\","
                                        "\"image\":\"\",\"application\":\"\","
                                        "\"agent\":\"1.2.0\"}";
        // Traces the escaping: the version 1"2 must appear as 1\"2 inside the JSON string. The
        // second brand changes the sku from "1" to "2", and a missing user leaves "acc" empty but
        // present.
        QTest::newRow("second brand, nobody signed in, quotes escaped")
            << true << ""
            << "1\"2"
            << "{\"sku\":\"2\",\"uuid\":\"\",\"model\":\"\",\"acc\":\"\",\"image\":\"\",\"application\":\"\","
               "\"agent\":\"1\\\"2\"}";
    }

    void agentCheck()
    {
        QFETCH(bool, secondBrand);
        QFETCH(QString, user);
        QFETCH(QString, version);
        QFETCH(QString, expected);
        // Compares the whole text, so the order of the keys and the empty fields count too. The
        // function is static and needs neither a dialog nor a reply.
        QCOMPARE(CheckZartoAgentUpdateDialog::agentRequest(secondBrand, user, version), expected);
    }

    // The agent check deletes old scripts, opens the offer when the service
    // offers the agent and ignores a late job failure.
    void agentCheckOffers()
    {
        m_home->setDevice(false, 2);
        writeScript(WorkFiles::kMapScript, "old\r\n");
        m_update->setDeviceReply(
            FakeUpdateService::deviceOffer({{"AGENT", "d", "2.1.0", "10", "http://h/setup.exe", "n"}}));
        auto *dialog = new CheckZartoAgentUpdateDialog(nullptr);
        // Deletion happens in the constructor, before open(), so an old script can't be taken for
        // the result of this check.
        QVERIFY(!QFileInfo::exists(WorkFiles::tempFile(WorkFiles::kMapScript)));
        dialog->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_opened, QStringList{"UpdateAvailableDialog"}, 10000);
        // Comes after the offer has opened, when a connection failure has nothing left to report
        // on.
        emit m_home->ctrl->actionFinish(DEVICE_INTERNETERROR, QString());
        QVERIFY(m_home->presenter.texts.isEmpty());
        delete dialog;
        QCOMPARE(m_update->posts().first().values.value(QStringLiteral("type:AGENT")),
                 QStringLiteral("1.2.0"));
    }

    void offerRows_data()
    {
        QTest::addColumn<bool>("secondBrand");
        QTest::addColumn<QByteArray>("update");
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QStringList>("expected"); // header, ROM, software, OSM, TA, IGN
        // The fullwidth full stop, U+FF0E, which starts the header and the map rows; the ROM and
        // software rows are indented with five spaces instead.
        const QString bullet = QString(QChar(0xFF0E));
        // R07.2 is shown as "R07", cut at the dot. The agent line adds no row of its own, and
        // software 210 is not new enough to be listed.
        QTest::newRow("image, agent, old software")
            << false << QByteArray("AGENT;d;2.0;1;u;n\r\nIMAGE;d;R07.2;1;u;n\r\nAPPLICATION;d;210;1;u;n\r\n")
            << QByteArray()
            << QStringList{
                   bullet + "Device update", "     ROM (R07)", "hidden", "hidden", "hidden", "hidden"};
        // The second brand shows the same image as "V07", and application 240 is split into 2.4.0.
        QTest::newRow("second brand, newer software")
            << true << QByteArray("IMAGE;d;R07.2;1;u;n\r\nAPPLICATION;d;240;1;u;n\r\n") << QByteArray()
            << QStringList{bullet + "Device update",
                           "     ROM (V07)",
                           "     Software(2.4.0)",
                           "hidden",
                           "hidden",
                           "hidden"};
        // Set against the versions in offerRows(): TA 20 is above 13.4 and IGN 4 above 3, so both
        // show; OSM 13 is below 14.02 and stays hidden. The base map has no row. The time after
        // the TA date is dropped, and without device software the header is hidden too.
        QTest::newRow("maps") << false << QByteArray()
                              << QByteArray(
                                     "m;20;1;2014/01/01 10:00;NQ-TA-x;u\r\nm;13;1;2014/01/01;OSM-x;u\r\n"
                                     "m;4;1;2014/02/01;IGN-x;u\r\nm;9;1;2014/03/01;BM-x;u\r\n")
                              << QStringList{"hidden",
                                             "hidden",
                                             "hidden",
                                             "hidden",
                                             bullet + "HERE Map update (2014/01/01)",
                                             bullet + "IGN Map update (2014/02/01)"};
    }

    void offerRows()
    {
        QFETCH(bool, secondBrand);
        QFETCH(QByteArray, update);
        QFETCH(QByteArray, map);
        QFETCH(QStringList, expected);
        m_home->ctrl->m_bSecondBrand = secondBrand;
        // Edits the controller's own record, which the dialog compares the scripts with.
        Worker::DEVINFO &info = m_home->ctrl->m_ZartoMkBRecord.info;
        info.sTaVer = QStringLiteral("13.4");
        info.sOsmVer = QStringLiteral("14.02");
        info.sIgnVer = QStringLiteral("3");
        // Both scripts are written even when empty, so each row starts from exactly its own data.
        writeScript(WorkFiles::kUpdateScript, update);
        writeScript(WorkFiles::kMapScript, map);
        NewUpdateAvailableDialog dialog(false, true, nullptr);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QStringList{text(dialog, "label_DeviceUpdate"), text(dialog, "label_RomVersion"),
                              text(dialog, "label_SoftwareVersion"), text(dialog, "label_OsmMapVersion"),
                              text(dialog, "label_TaMapVersion"), text(dialog, "label_IgnMapVersion")}),
                 expected);
        QCOMPARE(dialog.accessibleName(), QStringLiteral("NewUpdateAvailableDialog"));
    }

    // The rule that decides whether the offer opens agrees with the rows it
    // shows: an offer never opens empty.
    void offerOpensOnlyWithARow_data()
    {
        QTest::addColumn<QByteArray>("update");
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<bool>("offered");
        // Base map 9 is newer than the 2 on the device, yet it must not open the offer, because no
        // row would show it. Country data in the next row follows the same rule.
        QTest::newRow("only a newer base map")
            << QByteArray() << QByteArray("m;9;1;2014/03/01;BM-x;u\r\n") << false;
        QTest::newRow("only newer country data")
            << QByteArray() << QByteArray("m;9;1;2014/03/01;CountryID-x;u\r\n") << false;
        QTest::newRow("base map and a newer OSM map")
            << QByteArray() << QByteArray("m;9;1;2014/03/01;BM-x;u\r\nm;15;1;2014/01/01;OSM-x;u\r\n") << true;
        // Equal versions are not an update: 14.02 offered against 14.02 held gives no row.
        QTest::newRow("an OSM map the device holds")
            << QByteArray() << QByteArray("m;14.02;1;2014/01/01;OSM-x;u\r\n") << false;
        QTest::newRow("newer software") << QByteArray("APPLICATION;d;240;1;u;n\r\n") << QByteArray() << true;
        QTest::newRow("software the device holds")
            << QByteArray("APPLICATION;d;210;1;u;n\r\n") << QByteArray() << false;
    }

    void offerOpensOnlyWithARow()
    {
        QFETCH(QByteArray, update);
        QFETCH(QByteArray, map);
        QFETCH(bool, offered);
        Worker::DEVINFO &info = m_home->ctrl->m_ZartoMkBRecord.info;
        info.sOsmVer = QStringLiteral("14.02");
        info.sBmVer = QStringLiteral("2");
        info.sCountryVer = QStringLiteral("2");
        writeScript(WorkFiles::kUpdateScript, update);
        writeScript(WorkFiles::kMapScript, map);
        // Asked with the same record and scripts that the dialog below reads, so the rule and the
        // rows are judged on equal data.
        QCOMPARE(NewUpdateAvailableDialog::hasOffer(info), offered);
        NewUpdateAvailableDialog dialog(false, false, nullptr);
        bool row = false;
        // Looks at the five version rows and leaves out the header, since a header alone would
        // still be an empty offer.
        for (const char *name : {"label_RomVersion", "label_SoftwareVersion", "label_OsmMapVersion",
                                 "label_TaMapVersion", "label_IgnMapVersion"})
            row = row || text(dialog, name) != QLatin1String("hidden");
        QCOMPARE(row, offered);
    }

    // "Update" trims the update script to device software and goes to the
    // install; with the backup box ticked, to the backup first.
    void offerInstall()
    {
        // Puts files on both the system and the data part of the device, so that there is
        // something to back up.
        m_home->device().writeSystemFile(QStringLiteral("Kelpa/Settings/p.set"), "p");
        m_home->device().writeDataFile(QStringLiteral("Kelpa/Tracks/r.fit"), "r");
        writeScript(WorkFiles::kUpdateScript,
                    "AGENT;d;2.0;1;u;n\r\nIMAGE;d;R07.2;1;u;n\r\nAPPLICATION;d;210;1;u;n\r\n");
        {
            // Differs from the dialog below only in its second argument, and that decides whether
            // the backup box is there at all.
            NewUpdateAvailableDialog dialog(false, false, nullptr);
            QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("checkbox_backup"))->isHidden());
        }
        NewUpdateAvailableDialog dialog(false, true, nullptr);
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkbox_backup"));
        QVERIFY(!box->isHidden() && box->isChecked());
        // The box starts ticked, which would lead to the backup first; clearing it takes the
        // direct way to the install.
        box->setChecked(false);
        dialog.open();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btn_install")), Qt::LeftButton);
        // No wait is needed: the click returns only after the install dialog has run and the
        // watcher has closed it.
        QCOMPARE(m_opened, QStringList{"InstallUpdateDialog"});
        // The agent line is gone, the other two keep their order, and the line ends have changed
        // from "\r\n" to "\n".
        QCOMPARE(readScript(WorkFiles::kUpdateScript),
                 QByteArray("IMAGE;d;R07.2;1;u;n\nAPPLICATION;d;210;1;u;n\n"));
        QVERIFY(!dialog.isVisible());
    }

    void agentOffer_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("releaseUrl");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("link");
        QTest::newRow("agent") << QByteArray("AGENT;d;2.1.0;1;u;n\r\n") << true << "https://notes.example/r"
                               << "ZartoAgent update (version: 2.1.0)" << true;
        QTest::newRow("image") << QByteArray("IMAGE;d;R07.2;1;u;n\r\n") << true << ""
                               << "ROM update (version: R07.2)" << false;
        // A good address isn't enough for the link: with the update flag off it stays hidden.
        QTest::newRow("nothing, no flag") << QByteArray() << false << "https://notes.example/r"
                                          << "" << false;
        // The flag is on here, so only the address can hide the link: a javascript: address must
        // not become clickable.
        QTest::newRow("script address") << QByteArray() << true << "javascript:alert(1)"
                                        << "" << false;
    }

    void agentOffer()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, update);
        QFETCH(QString, releaseUrl);
        QFETCH(QString, note);
        QFETCH(bool, link);
        writeScript(WorkFiles::kUpdateScript, script);
        IniSettings settings;
        settings.setValue(QStringLiteral("ZB00112233445566"), QStringLiteral("update"),
                          update ? QStringLiteral("true") : QStringLiteral("false"));
        settings.setValue(QStringLiteral("ZB00112233445566"), QStringLiteral("releaseurl"), releaseUrl);
        UpdateAvailableDialog dialog(nullptr);
        QCOMPARE(text(dialog, "label_title"), QStringLiteral("Update available"));
        // Reads the label directly and not through text(), so that an empty note compares as ""
        // whether or not the label is hidden.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_ZartoAgentNote"))->text(), note);
        QCOMPARE(!dialog.findChild<QLabel *>(QStringLiteral("label_releasenote"))->isHidden(), link);
        dialog.open();
        // The offer closes when the device goes, and does so during the emit.
        emit m_home->ctrl->devRefresh(false);
        QVERIFY(!dialog.isVisible());
    }

    // The note is one sentence per offer: a language orders its words around
    // the version as it needs, none of them glued in English order.
    void agentOfferTranslatedWhole_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("note");
        QTest::newRow("agent") << QByteArray("AGENT;d;2.1.0;1;u;n\r\n") << "Fassung 2.1.0 von ZartoAgent";
        QTest::newRow("image") << QByteArray("IMAGE;d;R07.2;1;u;n\r\n") << "ROM in Fassung R07.2";
    }

    void agentOfferTranslatedWhole()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, note);
        writeScript(WorkFiles::kUpdateScript, script);
        TableTranslator translator;
        translator.add("QObject", "ZartoAgent update (version: %1)",
                       QStringLiteral("Fassung %1 von ZartoAgent"));
        translator.add("QObject", "ROM update (version: %1)", QStringLiteral("ROM in Fassung %1"));
        // The single words are translated as well. A note glued together from them would read "ROM
        // Aktualisierung (Fassung: R07.2)" and fail, whereas the whole sentence gives "ROM in
        // Fassung R07.2".
        translator.add("QObject", "ROM", QStringLiteral("ROM"));
        translator.add("QObject", "update", QStringLiteral("Aktualisierung"));
        translator.add("QObject", "version", QStringLiteral("Fassung"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The text is looked up while the dialog is being constructed, so the translator has to be
        // installed by now and can be removed right after, before it goes out of scope.
        UpdateAvailableDialog dialog(nullptr);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_ZartoAgentNote"))->text(), note);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstUpdateDialogs)
#include "tst_updatedialogs.moc"
