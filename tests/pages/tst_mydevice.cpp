/*
 * Builds the device pages on one shared PagesTestHome and checks their sections, texts and
 * buttons, and which controller statuses start an update check. The home is created once in
 * initTestCase(), and init() puts its flags, language and device back before each row. The tests
 * feed statuses in through the home's controller and read the outcome from the page, from
 * controller flags or, where no signal tells, from the number of matching lines in the log.
 */
#include "core/logger.h"
#include "pages/mydevicewidget.h"
#include "pages/mydevregwidget.h"
#include "pages/mydevversionwidget.h"
#include "pages/nodevicewidget.h"
#include "pagestest.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

class TestMyDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void layouts_data();
    void layouts();
    void deviceListStartsCheck_data();
    void deviceListStartsCheck();
    void accountSettingsUnderUpdateDialog_data();
    void accountSettingsUnderUpdateDialog();

    void noDeviceStates_data();
    void noDeviceStates();
    void noDeviceFontAndLanguage_data();
    void noDeviceFontAndLanguage();
    void noDeviceRegisterInfo();
    void noDeviceAgentUpdateCheck();

private:
    int logCount(const QByteArray &line);

    std::unique_ptr<PagesTestHome> home;
};

void TestMyDevice::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
}

void TestMyDevice::init()
{
    home->resetFlags();
    // noDeviceFontAndLanguage() leaves its own language set, so each row has to start from "en"
    // again.
    home->ctrl->m_sLangCode = QStringLiteral("en");
    home->setDevice(true, 2).sUUID = QStringLiteral("UUID-M1");
}

// Counts over the whole log file, which also holds lines from earlier tests, so callers compare
// with a count taken beforehand. A log that cannot be opened counts as 0.
int TestMyDevice::logCount(const QByteArray &line)
{
    QFile log(Logger::instance().filePath());
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return log.readAll().count(line);
}

void TestMyDevice::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<int>("height");
    // The height is the sum of the sections: 110 for registration, 95 for sync and 220 for
    // version, 425 here. Without sync it is 330, and version alone gives 220.
    QTest::newRow("registered") << 0 << "reg0 sync version0" << 110 + 95 + 220;
    QTest::newRow("unregistered") << 1 << "reg1 version1" << 110 + 220;
    QTest::newRow("other account") << 2 << "reg2 version2" << 110 + 220;
    QTest::newRow("account features off") << 3 << "version3" << 220;
}

void TestMyDevice::layouts()
{
    QFETCH(int, layout);
    QFETCH(QString, sections);
    QFETCH(int, height);
    // Declared before the page so that it is destroyed after it. In the other order the container
    // would delete its child, which lives on the stack.
    QWidget container;
    MyDeviceWidget page(&container, layout);
    QCOMPARE(page.layoutStyle(), layout);
    QCOMPARE(page.size(), QSize(800, 433));

    QStringList found;
    // The column holds the sections in order, top to bottom.
    auto *column = page.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget();
    QCOMPARE(column, page.sectionColumn());
    QLayout *box = column->layout();
    for (int i = 0; i < box->count(); ++i) {
        QWidget *w = box->itemAt(i)->widget();
        if (w == page.regSection())
            found << QStringLiteral("reg%1").arg(page.regSection()->layoutNumber());
        else if (w == page.syncSection())
            found << QStringLiteral("sync");
        else if (w == page.versionSection())
            found << QStringLiteral("version%1").arg(page.versionSection()->layoutNumber());
        else
            found << QStringLiteral("?");
    }
    QCOMPARE(found.join(QLatin1Char(' ')), sections);
    QCOMPARE(column->minimumHeight(), height);
    QCOMPARE(column->minimumWidth(), 800);

    // Laying out again replaces every section.
    QPointer<MyDevVersionWidget> old = page.versionSection();
    page.SetLayoutStyle(3);
    QVERIFY(old.isNull());
    QVERIFY(!page.regSection());
    QVERIFY(!page.syncSection());
    QCOMPARE(column->minimumHeight(), 220);
}

void TestMyDevice::deviceListStartsCheck_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("status");
    // Passed to setSkipNextUpdateCheck(); showDevicePageAfter is what skipNextUpdateCheck() must
    // report once the status has been handled.
    QTest::addColumn<bool>("showDevicePage");
    QTest::addColumn<bool>("extendedRefresh");
    QTest::addColumn<bool>("checkStarted");
    QTest::addColumn<bool>("showDevicePageAfter");
    QTest::newRow("list arrived") << 1 << 40 << false << false << true << false;
    QTest::newRow("list failed") << 3 << 41 << false << false << true << false;
    // The flag suppresses one check and is used up by it: true before, false after.
    QTest::newRow("after an install") << 2 << 40 << true << false << false << false;
    // An extended refresh takes precedence: no check starts, and the skip flag stays set for a
    // later list.
    QTest::newRow("extended refresh") << 1 << 40 << true << true << false << true;
    // This layout ignores the list, so the skip flag must not be used up here. The same holds for
    // the unrelated status in the next row.
    QTest::newRow("registered layout") << 0 << 40 << true << false << false << true;
    QTest::newRow("other status") << 1 << 36 << true << false << false << true;
}

void TestMyDevice::deviceListStartsCheck()
{
    QFETCH(int, layout);
    QFETCH(int, status);
    QFETCH(bool, showDevicePage);
    QFETCH(bool, extendedRefresh);
    QFETCH(bool, checkStarted);
    QFETCH(bool, showDevicePageAfter);
    QWidget container;
    MyDeviceWidget page(&container, layout);
    // Both flags are set after the page is built, so the page has to read them when the status
    // arrives.
    home->ctrl->setSkipNextUpdateCheck(showDevicePage);
    home->ctrl->setRomSizeManage(extendedRefresh);
    emit home->ctrl->actionFinish(actionStatus(status), QString());
    QCOMPARE(page.versionSection()->ownCheckStarted(), checkStarted);
    QCOMPARE(home->ctrl->skipNextUpdateCheck(), showDevicePageAfter);
    home->ctrl->setRomSizeManage(false);
}

void TestMyDevice::accountSettingsUnderUpdateDialog_data()
{
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<bool>("checkEnabled");
    // The sync that follows gives the button back when it ends.
    QTest::newRow("no update dialog: a sync follows") << false << false;
    // The sync section runs no sync: nothing else would enable the button.
    QTest::newRow("update dialog open: no sync") << true << true;
}

// Automatic sync on, the account settings arrive on the registered page.
void TestMyDevice::accountSettingsUnderUpdateDialog()
{
    QFETCH(bool, dialogOpen);
    QFETCH(bool, checkEnabled);
    QWidget container;
    // Layout 0 is the one of the four that has a sync section.
    MyDeviceWidget page(&container, 0);
    QVERIFY(page.syncSection());
    QPushButton *check = page.versionSection()->findChild<QPushButton *>(QStringLiteral("btn_check"));
    std::unique_ptr<QWidget> dialog;
    if (dialogOpen) {
        dialog = std::make_unique<QWidget>();
        // A plain widget plays the dialog. Nothing hands it to the page, so it can be recognised
        // only by this accessible name.
        dialog->setAccessibleName(QStringLiteral("InstallUpdateDialog"));
    }
    // Goes through the controller's result slot instead of emitting actionFinish directly, so the
    // controller's own handling of the settings runs too.
    home->ctrl->slotHandleResults(actionStatus(36), QStringLiteral("{\"sync\":\"true\",\"kept\":\"true\"}"));
    QCOMPARE(check->isEnabled(), checkEnabled);
    dialog.reset();
    // Lets events run after the dialog is gone: its closing must not change the button, and
    // without a dialog the button must still be disabled.
    QTest::qWait(50);
    QCOMPARE(check->isEnabled(), checkEnabled);
}

void TestMyDevice::noDeviceStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("info");
    QTest::newRow("no device") << 0 << "Register info"
                               << "NO DEVICE IS CONNECTED"
                               << "Please connect your device";
    QTest::newRow("recover")
        << 3 << "Recover"
        << "Recover your device"
        << "Cannot use your device? No worry, by clicking the Recover button, we can help you "
           "recover it.";
}

void TestMyDevice::noDeviceStates()
{
    QFETCH(int, state);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, info);
    NoDeviceWidget page;
    QCOMPARE(page.size(), QSize(800, 510));
    QCOMPARE(page.accessibleName(), QStringLiteral("NoDeviceWidget"));
    // The button has no text until a state is set.
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("btn_action"))->text(), QString());
    page.setDisplayStatus(state);
    QCOMPARE(page.displayStatus(), state);
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("btn_action"))->text(), button);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_title"))->text(), title);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_info"))->text(), info);
    QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("btn_action"))->isHidden());
}

void TestMyDevice::noDeviceFontAndLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("size");
    QTest::newRow("de") << "de" << 9;
    QTest::newRow("fr") << "fr" << 8;
    QTest::newRow("en") << "en" << 12;
    QTest::newRow("el") << "el" << 10;
    // A language without a size of its own gets 12, the same as "en".
    QTest::newRow("other") << "zh" << 12;
}

void TestMyDevice::noDeviceFontAndLanguage()
{
    QFETCH(QString, lang);
    QFETCH(int, size);
    QCOMPARE(NoDeviceWidget::buttonPointSize(lang), size);

    NoDeviceWidget page;
    page.setDisplayStatus(3);
    auto *action = page.findChild<QPushButton *>(QStringLiteral("btn_action"));
    home->ctrl->m_sLangCode = lang;
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the font and text can be checked on the next lines. The page
    // must fill in its texts again for the state it is in, here 3.
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(action->font().pointSize(), size);
    QCOMPARE(action->text(), QStringLiteral("Recover"));
}

void TestMyDevice::noDeviceRegisterInfo()
{
    NoDeviceWidget page;
    QSignalSpy spy(&page, &NoDeviceWidget::emitRegisterInfo);
    auto *action = page.findChild<QPushButton *>(QStringLiteral("btn_action"));
    page.setDisplayStatus(0);
    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    page.setDisplayStatus(3);
    QTest::mouseClick(action, Qt::LeftButton);
    // In state 3 the same button does something else, so the count stays at 1 and the state does
    // not change.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(page.displayStatus(), 3);
}

void TestMyDevice::noDeviceAgentUpdateCheck()
{
    const QByteArray line("[VurAgentCtrlMgr][checkZartoAgentupdate]");
    NoDeviceWidget page;
    page.setDisplayStatus(0);
    const int before = logCount(line);
    emit home->ctrl->actionFinish(actionStatus(36), QStringLiteral("{\"sync\":\"true\"}"));
    emit home->ctrl->actionFinish(actionStatus(37), QString());
    // Statuses 36 and 37 each add one line. Status 40, emitted next, adds none.
    QCOMPARE(logCount(line), before + 2);
    emit home->ctrl->actionFinish(actionStatus(40), QString());
    QCOMPARE(logCount(line), before + 2);
    // Once an update check dialog has been opened in this run, nothing starts.
    home->ctrl->setUpdateCheckStarted(true);
    emit home->ctrl->actionFinish(actionStatus(36), QString());
    QCOMPARE(logCount(line), before + 2);
}

QTEST_MAIN(TestMyDevice)
#include "tst_mydevice.moc"
