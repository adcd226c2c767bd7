/*
 * Checks the section that shows the connected device with its register, backup and restore
 * buttons. Each test puts device, brand, language or backup date on the shared controller or in
 * the settings, builds a section, gives it a layout number and reads its widgets. Later changes
 * reach the section through the controller, either as statuses sent with actionFinish or
 * slotHandleResults(), or through recordBackupTime(). The state has to be in place before the
 * section is built or laid out, and init() restores the device and drops its backup date before
 * every row.
 */
#include "core/inisettings.h"
#include "pages/mydevregwidget.h"
#include "pagestest.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestRegSection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void deviceLine_data();
    void deviceLine();
    void layouts_data();
    void layouts();
    void backupButtonsFollowStatuses_data();
    void backupButtonsFollowStatuses();
    void registerButton();
    void backupFinishedShowsDate();
    void backupShownOnceRecorded_data();
    void backupShownOnceRecorded();
    void buttonPointSize_data();
    void buttonPointSize();

private:
    // Looks the widget up by its object name, which therefore has to stay as it is in the form. An
    // unknown name gives null, and the callers use the result without a check.
    QPushButton *button(QWidget *w, const char *name)
    {
        return w->findChild<QPushButton *>(QLatin1String(name));
    }
    QLabel *label(QWidget *w, const char *name) { return w->findChild<QLabel *>(QLatin1String(name)); }

    std::unique_ptr<PagesTestHome> home;
};

void TestRegSection::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    // The tests deliver the statuses themselves, so no account worker is needed.
    home->detachAccountWorker();
}

void TestRegSection::init()
{
    home->resetFlags();
    // A reference into the controller's record, so the two assignments change what the section
    // will read.
    Worker::DEVINFO &info = home->setDevice(true, 2);
    info.sUUID = QStringLiteral("UUID-R1");
    info.sHwName = QStringLiteral("Vur Zarto 530");
    // The settings outlive a single test, so a date left by an earlier row would otherwise bring
    // up the restore button in the next one.
    IniSettings().remove(info.sUUID, QStringLiteral("backuptime"));
}

void TestRegSection::deviceLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("Vur prefix") << "Vur Zarto 530"
                                << "Zarto 530 is connected";
    QTest::newRow("both brands") << "Orbistan Vur Zarto"
                                 << "Zarto is connected";
    // The brand is removed together with the space after it wherever it stands, so the two
    // remaining parts close up to "Zarto5".
    QTest::newRow("inside the name") << "ZartoVur 5"
                                     << "Zarto5 is connected";
    // Only the exact spelling is removed; "vur" and "ORBISTAN" stay.
    QTest::newRow("other cases stay") << "vur ORBISTAN Zarto"
                                      << "vur ORBISTAN Zarto is connected";
    QTest::newRow("twice") << "Vur Vur X"
                           << "X is connected";
}

void TestRegSection::deviceLine()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    // The name goes into the ZartoMkB record first. The second half repeats the check with a
    // device of type 1 and another layout, so both device types are shown to strip the name the
    // same way.
    home->ctrl->m_ZartoMkBRecord.info.sHwName = name;
    MyDevRegWidget section;
    section.setLayout(0);
    QCOMPARE(label(&section, "label_devinfo")->text(), line);
    home->setDevice(true, 1).sHwName = name;
    MyDevRegWidget mkA;
    mkA.setLayout(2);
    QCOMPARE(label(&mkA, "label_devinfo")->text(), line);
}

void TestRegSection::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("orbistan");
    QTest::addColumn<QString>("backuptime");
    QTest::addColumn<QString>("visible"); // shown widgets, in a fixed order
    QTest::addColumn<QString>("registerText");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("hintWidth");

    const QString vurHint =
        QStringLiteral("<a style=\"color:#F05A1E;text-decoration:none\">This device has not been registered. "
                       "Please register your "
                       "device to get your History and Tracks synchronised with VurShare.</a>");
    const QString orbHint =
        QString(vurHint).replace(QStringLiteral("VurShare"), QStringLiteral("OrbistanZarto"));
    // The same text is expected for any brand, as it names no service.
    const QString otherHint = QStringLiteral("<a style=\"color:#F05A1E;text-decoration:none\">The connected "
                                             "device is not linked to the current account, "
                                             "but you can still use the update function.</a>");

    QTest::newRow("unregistered Vur") << 1 << 2 << false << ""
                                      << "register label"
                                      << "Register" << vurHint << 700;
    // A backup date is stored here, yet neither the date nor the restore button may appear in the
    // unregistered layout.
    QTest::newRow("unregistered Orbistan") << 1 << 1 << true << "2026/01/02"
                                           << "register label"
                                           << "Register" << orbHint << 700;
    QTest::newRow("other account") << 2 << 2 << false << "2026/01/02"
                                   << "label"
                                   << "Register info" << otherHint << 700;
    QTest::newRow("registered ZartoMkB, no backup") << 0 << 2 << false << ""
                                                    << "register backup label"
                                                    << "Register info"
                                                    << "Back up your Zarto data" << 370;
    // A stored date is what adds the restore button and changes the hint; the row before has the
    // same layout and type without one.
    QTest::newRow("registered ZartoMkB, backed up") << 0 << 2 << true << "2026/12/01"
                                                    << "register backup restore label"
                                                    << "Register info"
                                                    << "Last backup: 2026/12/01" << 370;
    // For this device type the hint is hidden and keeps the placeholder text of the form, even
    // though a date is stored.
    QTest::newRow("registered ZartoMkA") << 0 << 1 << false << "2026/12/01"
                                         << "register"
                                         << "Register info"
                                         << "TextLabel" << 370;
}

void TestRegSection::layouts()
{
    QFETCH(int, layout);
    QFETCH(int, type);
    QFETCH(bool, orbistan);
    QFETCH(QString, backuptime);
    QFETCH(QString, visible);
    QFETCH(QString, registerText);
    QFETCH(QString, hint);
    QFETCH(int, hintWidth);

    home->ctrl->m_bSecondBrand = orbistan;
    home->setDevice(true, type).sUUID = QStringLiteral("UUID-R1");
    // An empty column means no date at all, which init() has already seen to, and not a date
    // stored as an empty string.
    if (!backuptime.isEmpty())
        IniSettings().setValue(QStringLiteral("UUID-R1"), QStringLiteral("backuptime"), backuptime);

    MyDevRegWidget section;
    section.setLayout(layout);
    QStringList shown;
    // The section is never shown, so isVisible() would be false for every widget. isHidden() tells
    // whether the layout itself hid the widget.
    if (!button(&section, "btn_registerinfo")->isHidden())
        shown << QStringLiteral("register");
    if (!button(&section, "btn_backup")->isHidden())
        shown << QStringLiteral("backup");
    if (!button(&section, "btn_restore")->isHidden())
        shown << QStringLiteral("restore");
    if (!label(&section, "label_backup")->isHidden())
        shown << QStringLiteral("label");
    QCOMPARE(shown.join(QLatin1Char(' ')), visible);
    QCOMPARE(button(&section, "btn_registerinfo")->text(), registerText);
    QCOMPARE(label(&section, "label_backup")->text(), hint);
    QCOMPARE(label(&section, "label_backup")->width(), hintWidth);
    // The height is the same for every layout, so the page around the section does not move when
    // the layout changes.
    QCOMPARE(section.height(), 110);
}

void TestRegSection::backupButtonsFollowStatuses_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("sync check started") << QList<int>{70} << false;
    QTest::newRow("segment check started") << QList<int>{100} << false;
    QTest::newRow("buttons off") << QList<int>{60} << false;
    QTest::newRow("sync ended") << QList<int>{70, 74} << true;
    QTest::newRow("device full ends the sync") << QList<int>{100, 77} << true;
    // 59 turns the buttons on again even though no status has ended the sync.
    QTest::newRow("59 during a sync") << QList<int>{70, 59} << true;
    // The last status that concerns the buttons wins: 73 comes after the start, but 60 follows and
    // turns them off.
    QTest::newRow("60 after the sync") << QList<int>{70, 73, 60} << false;
    // None of the four statuses after 70 may turn the buttons back on.
    QTest::newRow("other statuses leave them") << QList<int>{70, 71, 78, 80, 22} << false;
}

void TestRegSection::backupButtonsFollowStatuses()
{
    QFETCH(QList<int>, statuses);
    QFETCH(bool, enabled);
    MyDevRegWidget section;
    section.setLayout(0);
    for (int status : statuses)
        emit home->ctrl->actionFinish(actionStatus(status), QString());
    QCOMPARE(button(&section, "btn_backup")->isEnabled(), enabled);
    QCOMPARE(button(&section, "btn_restore")->isEnabled(), enabled);
    // During a sync the button is disabled but has to stay in its place.
    QVERIFY(!button(&section, "btn_backup")->isHidden());
}

// Clicking Register disables the button at once, which stops a second request while the first is
// under way. Status 22 leaves it disabled and 23 gives it back. In the registered layout the same
// button only opens information, so it stays enabled.
void TestRegSection::registerButton()
{
    MyDevRegWidget unregistered;
    unregistered.setLayout(1);
    QSignalSpy clicked(&unregistered, &MyDevRegWidget::emitBtnRegInfoClicked);
    QPushButton *reg = button(&unregistered, "btn_registerinfo");
    QTest::mouseClick(reg, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!reg->isEnabled());
    emit home->ctrl->actionFinish(actionStatus(22), QString());
    QVERIFY(!reg->isEnabled());
    emit home->ctrl->actionFinish(actionStatus(23), QString());
    QVERIFY(reg->isEnabled());

    MyDevRegWidget registered;
    registered.setLayout(0);
    QSignalSpy info(&registered, &MyDevRegWidget::emitBtnRegInfoClicked);
    QTest::mouseClick(button(&registered, "btn_registerinfo"), Qt::LeftButton);
    QCOMPARE(info.count(), 1);
    QVERIFY(button(&registered, "btn_registerinfo")->isEnabled());
}

void TestRegSection::backupFinishedShowsDate()
{
    MyDevRegWidget section;
    section.setLayout(2);
    // No date is stored at this point, so status 51 alone must not offer a restore. The same
    // status after the date has been written makes the section read it and show both.
    emit home->ctrl->actionFinish(actionStatus(51), QString());
    QVERIFY(button(&section, "btn_restore")->isHidden());
    IniSettings().setValue(QStringLiteral("UUID-R1"), QStringLiteral("backuptime"),
                           QStringLiteral("2026/12/21"));
    emit home->ctrl->actionFinish(actionStatus(51), QString());
    QCOMPARE(label(&section, "label_backup")->text(), QStringLiteral("Last backup: 2026/12/21"));
    QVERIFY(!button(&section, "btn_restore")->isHidden());
}

void TestRegSection::backupShownOnceRecorded_data()
{
    QTest::addColumn<bool>("dateFirst");
    // The backup dialog stores the date after the worker's 51, once the
    // archives are in place; either order shows the backup.
    QTest::newRow("51, then the date") << false;
    QTest::newRow("the date, then 51") << true;
}

void TestRegSection::backupShownOnceRecorded()
{
    QFETCH(bool, dateFirst);
    MyDevRegWidget section;
    section.setLayout(0);
    // The starting state, checked so that the later texts are known to come from the recording.
    QCOMPARE(label(&section, "label_backup")->text(), QStringLiteral("Back up your Zarto data"));
    QVERIFY(button(&section, "btn_restore")->isHidden());
    const QString shown =
        QStringLiteral("Last backup: ") + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));

    // Another device's backup changes nothing here, though a date of this
    // device is there to be read.
    IniSettings().setValue(QStringLiteral("UUID-R1"), QStringLiteral("backuptime"),
                           QStringLiteral("2020/01/01"));
    // The older date is in the settings for this device, so a section that reacted to any UUID
    // would now show 2020/01/01.
    home->ctrl->recordBackupTime(QStringLiteral("UUID-OTHER"));
    QCOMPARE(label(&section, "label_backup")->text(), QStringLiteral("Back up your Zarto data"));
    QVERIFY(button(&section, "btn_restore")->isHidden());
    // Taken out again, so that the date shown below can only come from recordBackupTime().
    IniSettings().remove(QStringLiteral("UUID-R1"), QStringLiteral("backuptime"));
    if (!dateFirst) {
        // Goes in through the controller's own slot for worker results instead of emitting the
        // signal directly. With no date stored yet, the text has to stay as it was.
        home->ctrl->slotHandleResults(actionStatus(51), QString());
        QCOMPARE(label(&section, "label_backup")->text(), QStringLiteral("Back up your Zarto data"));
    }
    // Both stores today's date and tells the section, which therefore changes without another
    // status 51.
    home->ctrl->recordBackupTime(QStringLiteral("UUID-R1"));
    QCOMPARE(label(&section, "label_backup")->text(), shown);
    QVERIFY(!button(&section, "btn_restore")->isHidden());
    if (dateFirst) {
        home->ctrl->slotHandleResults(actionStatus(51), QString());
        QCOMPARE(label(&section, "label_backup")->text(), shown);
        QVERIFY(!button(&section, "btn_restore")->isHidden());
    }
    QCOMPARE(IniSettings().getString(QStringLiteral("UUID-R1"), QStringLiteral("backuptime")),
             QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    // init() clears only the date of UUID-R1, so the other device's entry is removed here.
    IniSettings().remove(QStringLiteral("UUID-OTHER"), QStringLiteral("backuptime"));
}

void TestRegSection::buttonPointSize_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("size");
    QTest::newRow("en") << "en" << 12;
    QTest::newRow("sr") << "sr" << 10;
    QTest::newRow("cs") << "cs" << 10;
    QTest::newRow("fr") << "fr" << 9;
    QTest::newRow("hu") << "hu" << 9;
    QTest::newRow("ro") << "ro" << 8;
    QTest::newRow("ru") << "ru" << 8;
    // A language without an entry of its own gets 12, the same size as English.
    QTest::newRow("outside the table") << "ja" << 12;
}

void TestRegSection::buttonPointSize()
{
    QFETCH(QString, lang);
    QFETCH(int, size);
    QCOMPARE(MyDevRegWidget::buttonPointSize(lang), size);
    // Set before the section is built, because the font is already checked after construction,
    // without any call to setLayout().
    home->ctrl->m_sLangCode = lang;
    MyDevRegWidget section;
    QCOMPARE(button(&section, "btn_restore")->font().pointSize(), size);
    QCOMPARE(button(&section, "btn_restore")->font().family(), QStringLiteral("Arial"));
    // The controller is shared by all tests, so the language is put back to English.
    home->ctrl->m_sLangCode = QStringLiteral("en");
}

QTEST_MAIN(TestRegSection)
#include "tst_regsection.moc"
