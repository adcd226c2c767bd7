/*
 * Checks MyDevVersionWidget, which shows a device's ROM and software version, whether an update is
 * available, a link to the release notes and the button that looks for updates. init() puts a type
 * 2 device with the UUID "UUID-V1" behind the shared controller and removes the two script files
 * and the ini keys "update" and "releaseurl", which decide what the section shows. The tests write
 * those again as needed, build a section, pick a layout with setLayout() and then run
 * doProcUpdateCheck() or send a status. A bare emit of actionFinish reaches the receivers
 * directly, while slotHandleResults() goes through the controller's own handling first, which also
 * stores the result of a check.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "dialogs/dialoglauncher.h"
#include "dialogs/newupdateavailabledialog.h"
#include "pages/mydevversionwidget.h"
#include "pagestest.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Sections live on the stack of a test. Destroying one ends its connections to the shared
// controller, so it does not react to the statuses of the next test.
class TestVersions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void romText_data();
    void romText();
    void softwareText_data();
    void softwareText();
    void buttonPointSize_data();
    void buttonPointSize();

    void zartoMkBLines();
    void zartoMkAWithoutFirmware();
    void storedUpdateFlag_data();
    void storedUpdateFlag();
    void updateFromScripts_data();
    void updateFromScripts();
    void releaseNoteLink_data();
    void releaseNoteLink();
    void emptyReleaseUrlKeepsLink();
    void oneStateAcrossChecks_data();
    void oneStateAcrossChecks();
    void failedCheckClaimsNothing_data();
    void failedCheckClaimsNothing();
    void releaseNoteOpensOnlyWebAddresses();

    void lockHoldsButton();
    void accountSettingsEnableButton_data();
    void accountSettingsEnableButton();
    void automaticCheckAfterSync();
    void checkSkippedWhileUpdateDialogOpen();
    void checkButtonOpensUpdateCheck_data();
    void checkButtonOpensUpdateCheck();

private:
    // Both lookups return null when the name is not found, and the tests use the result without
    // checking. The object names in the form are therefore part of what is tested.
    QLabel *label(QWidget *w, const char *name) { return w->findChild<QLabel *>(QLatin1String(name)); }
    QPushButton *button(QWidget *w) { return w->findChild<QPushButton *>(QStringLiteral("btn_check")); }
    void writeTemp(const QString &name, const QByteArray &content);
    // Status line, button and release-notes link show the one state.
    void expectState(MyDevVersionWidget *section, bool available, const QString &notes);
    // Update checks started so far, as the log shows them.
    static int checkCount()
    {
        // The number grows over the whole run, so callers compare it with the value they took
        // before. A log that cannot be opened counts as 0, and the pattern includes the CR LF line
        // end, so a longer line with the same beginning is not counted.
        QFile log(Logger::instance().filePath());
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("[MyDevVersionWidget][slotCheck]\r\n"))
                                             : 0;
    }

    std::unique_ptr<PagesTestHome> home;
};

void TestVersions::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
}

void TestVersions::init()
{
    home->resetFlags();
    // A script left by an earlier row would still count as an offer and turn "up-to-date" into
    // "Update available".
    QFile::remove(Folders::join(Folders::tempFolder(), QStringLiteral("Update.script")));
    QFile::remove(Folders::join(Folders::tempFolder(), QStringLiteral("map.script")));
    // setDevice() returns a reference, so the assignments below change the device the section will
    // read.
    Worker::DEVINFO &info = home->setDevice(true, 2);
    info.sUUID = QStringLiteral("UUID-V1");
    info.sFwVer = QStringLiteral("R05.13");
    info.sSwVer = QStringLiteral("123");
    // The UUID names the device's ini group, so it has to be set before these keys are removed.
    IniSettings().remove(info.sUUID, QStringLiteral("update"));
    IniSettings().remove(info.sUUID, QStringLiteral("releaseurl"));
}

// Replaces what the file held before. A failing QVERIFY leaves just this helper: the test is
// marked as failed, but its remaining lines still run.
void TestVersions::writeTemp(const QString &name, const QByteArray &content)
{
    QDir().mkpath(Folders::tempFolder());
    QFile file(Folders::join(Folders::tempFolder(), name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void TestVersions::romText_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("orbistan");
    QTest::addColumn<QString>("expected");
    // The rows fix the steps of the conversion: take the part before the dot, drop a leading
    // capital R, write the number with at least two digits, and put R or V in front by brand.
    // "R05.13" gives 05 and so R05 or V05, "5.13" gives R05, and "R123.4" keeps its three digits.
    QTest::newRow("R05.13 Vur") << "R05.13" << false << "R05";
    QTest::newRow("R05.13 Orbistan") << "R05.13" << true << "V05";
    QTest::newRow("5.13") << "5.13" << false << "R05";
    // What is not a number becomes 00. "X5" and "r7" keep their letter, since just a capital R is
    // dropped, and the empty text ends the same way.
    QTest::newRow("X5.1 not a number") << "X5.1" << false << "R00";
    QTest::newRow("empty") << "" << true << "V00";
    QTest::newRow("three digits") << "R123.4" << false << "R123";
    QTest::newRow("lower-case r is no R") << "r7.1" << false << "R00";
}

void TestVersions::romText()
{
    QFETCH(QString, firmware);
    QFETCH(bool, orbistan);
    QFETCH(QString, expected);
    QCOMPARE(MyDevVersionWidget::romText(firmware, orbistan), expected);
}

void TestVersions::softwareText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    // Text with dots is left as it is; otherwise the first three characters are joined by dots. A
    // missing character leaves its place empty, so "12" gives "1.2." and the empty text gives the
    // two dots alone.
    QTest::newRow("123") << "123"
                         << "1.2.3";
    QTest::newRow("dotted stays") << "1.2.3"
                                  << "1.2.3";
    QTest::newRow("1234 drops the fourth") << "1234"
                                           << "1.2.3";
    QTest::newRow("two characters") << "12"
                                    << "1.2.";
    QTest::newRow("empty") << ""
                           << "..";
}

void TestVersions::softwareText()
{
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(MyDevVersionWidget::softwareText(version), expected);
}

void TestVersions::buttonPointSize_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("size");
    // Languages without an entry get 12, the same as English. The code is compared as written, so
    // "DE" misses the entry for "de" and gets 12 where "de" gets 9.
    QTest::newRow("en") << "en" << 12;
    QTest::newRow("fr") << "fr" << 10;
    QTest::newRow("sk") << "sk" << 10;
    QTest::newRow("ro") << "ro" << 9;
    QTest::newRow("de") << "de" << 9;
    QTest::newRow("pt") << "pt" << 8;
    QTest::newRow("ru is not in the table") << "ru" << 12;
    QTest::newRow("DE compared exactly") << "DE" << 12;
}

void TestVersions::buttonPointSize()
{
    QFETCH(QString, lang);
    QFETCH(int, size);
    QCOMPARE(MyDevVersionWidget::buttonPointSize(lang), size);
}

void TestVersions::zartoMkBLines()
{
    home->ctrl->m_bSecondBrand = true;
    MyDevVersionWidget section;
    section.setLayout(2);
    // The second brand turns firmware "R05.13" from init() into V05, and software "123" into
    // 1.2.3.
    QCOMPARE(label(&section, "label_rom")->text(), QStringLiteral("<b>ROM version</b> : V05"));
    QCOMPARE(label(&section, "label_software")->text(), QStringLiteral("<b>Software version</b> : 1.2.3"));
    QCOMPARE(section.findChild<QGroupBox *>(QStringLiteral("groupBox_update"))->title(),
             QStringLiteral("Device"));
    QCOMPARE(button(&section)->text(), QStringLiteral("Check for Updates"));
    // The section is not shown in this test, so isVisible() would be false for each child.
    // isHidden() tells whether the label itself was hidden, which is why the tests here use it.
    QVERIFY(label(&section, "label_release")->isHidden());
    // QVERIFY2 puts the label's name into the failure message, since the loop would otherwise not
    // say which one was left showing.
    for (const char *name :
         {"label_MkArom", "label_MkAdevice", "label_osm", "label_ta", "label_map", "label_device_2"})
        QVERIFY2(label(&section, name)->isHidden(), name);
    // setLayout() also passes the layout on to the controller, where other code can ask for it.
    QCOMPARE(home->ctrl->myDeviceLayout(), 2);
}

void TestVersions::zartoMkAWithoutFirmware()
{
    Worker::DEVINFO &info = home->setDevice(true, 1);
    info.sFwVer.clear();
    MyDevVersionWidget section;
    section.setLayout(3);
    // With empty firmware a fixed text stands in for the version, and the software line stays
    // empty in this layout.
    QCOMPARE(label(&section, "label_rom")->text(), QStringLiteral("ROM version: F-IGB-2O-131009W"));
    QCOMPARE(label(&section, "label_software")->text(), QString());
    // Changing the device alone does not update the label; laying the section out again reads it
    // anew. The firmware appears whole here, without the shortening that romText() does.
    info.sFwVer = QStringLiteral("A1.0");
    section.setLayout(3);
    QCOMPARE(label(&section, "label_rom")->text(), QStringLiteral("ROM version: A1.0"));
}

void TestVersions::storedUpdateFlag_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("expected");
    // The flag has three states: true, false and missing. A missing one must not read as
    // up-to-date, because no check has given that result.
    QTest::newRow("true") << "true"
                          << "[Update available]";
    QTest::newRow("false") << "false"
                           << "[The device software is up-to-date.]";
    // Never checked: no claim either way.
    QTest::newRow("missing") << ""
                             << "";
}

void TestVersions::storedUpdateFlag()
{
    QFETCH(QString, flag);
    QFETCH(QString, expected);
    // For the empty flag nothing is written, so the key stays absent as init() left it.
    if (!flag.isEmpty())
        IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("update"), flag);
    MyDevVersionWidget section;
    section.setLayout(0);
    QCOMPARE(label(&section, "label_devstatus")->text(), expected);
    // The status line keeps its place even when it has no text.
    QVERIFY(!label(&section, "label_devstatus")->isHidden());
}

void TestVersions::updateFromScripts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("updateScript");
    QTest::addColumn<QByteArray>("mapScript");
    QTest::addColumn<bool>("available");
    // The third field is the offered version. 124 is an update for the device and 123, which it
    // already holds, is not.
    QTest::newRow("newer application")
        << 2 << QByteArray("APPLICATION;x;124;10;a;b\n") << QByteArray() << true;
    QTest::newRow("application the device holds")
        << 2 << QByteArray("APPLICATION;x;123;10;a;b\n") << QByteArray() << false;
    // A ZartoMkA has no application to update.
    QTest::newRow("application offered to a ZartoMkA")
        << 1 << QByteArray("APPLICATION;x;124;10;a;b\n") << QByteArray() << false;
    // The lines are gone through until one counts, so an offer may come after a line of another
    // kind.
    QTest::newRow("image on a later line") << 1 << QByteArray("OTHER;1\nIMAGE;2\n") << QByteArray() << true;
    QTest::newRow("agent") << 1 << QByteArray("AGENT\n") << QByteArray() << true;
    // The kind is the first field. In ";APPLICATION" that field is empty, so the word after the
    // semicolon does not make it an offer.
    QTest::newRow("other kinds only")
        << 2 << QByteArray("BASEMAP;1\n;APPLICATION\n") << QByteArray() << false;
    // Here the second field is the map version: 2015.2 is newer than what the device has, while 0
    // in the next row is not. The BASEMAP line in the first script adds nothing, so the result
    // comes from the map script.
    QTest::newRow("newer map on a ZartoMkB")
        << 2 << QByteArray("BASEMAP;1\n") << QByteArray("AdditionalMaps;2015.2;u;2015/06/01 1;OSM-EU\n")
        << true;
    QTest::newRow("map the device holds")
        << 2 << QByteArray() << QByteArray("AdditionalMaps;0;u;2015/06/01 1;OSM-EU\n") << false;
    QTest::newRow("map script ignored for a ZartoMkA")
        << 1 << QByteArray() << QByteArray("AdditionalMaps;2015.2;u;2015/06/01 1;OSM-EU\n") << false;
    QTest::newRow("no scripts") << 2 << QByteArray() << QByteArray() << false;
}

void TestVersions::updateFromScripts()
{
    QFETCH(int, type);
    QFETCH(QByteArray, updateScript);
    QFETCH(QByteArray, mapScript);
    QFETCH(bool, available);
    // The row needs its own device type, so the device is set again. Its UUID is repeated because
    // the release address below is stored under that name.
    home->setDevice(true, type).sUUID = QStringLiteral("UUID-V1");
    // An empty array means that the file is absent, not that it exists without content.
    if (!updateScript.isEmpty())
        writeTemp(QStringLiteral("Update.script"), updateScript);
    if (!mapScript.isEmpty())
        writeTemp(QStringLiteral("map.script"), mapScript);
    // Stored in every row, so the link's absence in the rows without an update comes from the
    // state and not from a missing address.
    IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("releaseurl"),
                           QStringLiteral("https://notes.example/r?a=1"));

    MyDevVersionWidget section;
    section.setLayout(0);
    section.doProcUpdateCheck();
    QCOMPARE(label(&section, "label_devstatus")->text(),
             available ? QStringLiteral("[Update available]")
                       : QStringLiteral("[The device software is up-to-date.]"));
    // The offer of device software and maps decides alike (the agent has its own).
    if (!updateScript.contains("AGENT"))
        QCOMPARE(NewUpdateAvailableDialog::hasOffer(home->ctrl->currentDevInfo()), available);
    QCOMPARE(button(&section)->text(),
             available ? QStringLiteral("Updates") : QStringLiteral("Check for Updates"));
    // The link goes with the update: without one it stays hidden, even though an address is
    // stored.
    QCOMPARE(!label(&section, "label_release")->isHidden(), available);
    // The same state follows a finished check.
    section.doProcUpdateCheck();
    // Status 121 must not reset the button text that the check has just set.
    emit home->ctrl->actionFinish(actionStatus(121), QString());
    QCOMPARE(button(&section)->text(),
             available ? QStringLiteral("Updates") : QStringLiteral("Check for Updates"));
}

void TestVersions::releaseNoteLink_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("link");
    QTest::newRow("https") << "https://notes.example/r5"
                           << "<a href=\"https://notes.example/r5\" "
                              "style=\"color:#1da9d8;text-decoration:none\">Release notes</a>";
    QTest::newRow("http upper case") << "HTTP://notes.example/a"
                                     << "<a href=\"http://notes.example/a\" "
                                        "style=\"color:#1da9d8;text-decoration:none\">Release notes</a>";
    // The address ends up inside an href attribute, so characters that could end it are encoded:
    // the quote becomes %22, > becomes %3E and < becomes %3C. The & is written as &amp;, as HTML
    // requires.
    QTest::newRow("quote and angle brackets escaped")
        << "https://notes.example/x?a=\"><b>&c=1"
        << "<a href=\"https://notes.example/x?a=%22%3E%3Cb%3E&amp;c=1\" "
           "style=\"color:#1da9d8;text-decoration:none\">Release notes</a>";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("no scheme") << "notes.example/r5"
                               << "";
    QTest::newRow("no host") << "https:///x"
                             << "";
}

void TestVersions::releaseNoteLink()
{
    QFETCH(QString, address);
    QFETCH(QString, link);
    QCOMPARE(MyDevVersionWidget::releaseNoteLink(address, QStringLiteral("Release notes")), link);
}

void TestVersions::emptyReleaseUrlKeepsLink()
{
    // An IMAGE line keeps an update available throughout, so whether the link shows depends on the
    // address alone.
    writeTemp(QStringLiteral("Update.script"), "IMAGE;1\n");
    IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("releaseurl"),
                           QStringLiteral("https://a.example/1"));
    MyDevVersionWidget section;
    section.setLayout(0);
    section.doProcUpdateCheck();
    const QString shown = label(&section, "label_release")->text();
    QVERIFY(shown.contains(QStringLiteral("https://a.example/1")));
    // An empty address counts as no news: the link shown before stays, with the same text. An
    // address that is present but refused is treated differently, as the last step checks.
    IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("releaseurl"), QString());
    section.doProcUpdateCheck();
    QCOMPARE(label(&section, "label_release")->text(), shown);
    QVERIFY(!label(&section, "label_release")->isHidden());
    // An address that is no web address takes the link away.
    IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("releaseurl"),
                           QStringLiteral("javascript:x()"));
    section.doProcUpdateCheck();
    QVERIFY(label(&section, "label_release")->isHidden());
    // Hiding the label is not enough; the refused address must not remain in its text either.
    QVERIFY(!label(&section, "label_release")->text().contains(QStringLiteral("javascript")));
}

// The checks leave just this helper when they fail, not the test that called it. Callers therefore
// ask QTest::currentTestFailed() afterwards and return, so that later steps do not pile up more
// failures. Empty notes mean that the link has to be hidden.
void TestVersions::expectState(MyDevVersionWidget *section, bool available, const QString &notes)
{
    QLabel *release = label(section, "label_release");
    QCOMPARE(label(section, "label_devstatus")->text(),
             available ? QStringLiteral("[Update available]")
                       : QStringLiteral("[The device software is up-to-date.]"));
    QVERIFY(!label(section, "label_devstatus")->isHidden());
    QCOMPARE(button(section)->text(),
             available ? QStringLiteral("Updates") : QStringLiteral("Check for Updates"));
    QCOMPARE(!release->isHidden(), !notes.isEmpty());
    if (!notes.isEmpty()) {
        QVERIFY2(release->text().contains(QStringLiteral("href=\"%1\"").arg(notes)),
                 qPrintable(release->text()));
        QVERIFY(release->text().contains(QStringLiteral(">Release notes</a>")));
    }
}

void TestVersions::oneStateAcrossChecks_data()
{
    QTest::addColumn<bool>("earlierUpdate");
    QTest::addColumn<QByteArray>("updateScript");
    QTest::addColumn<QByteArray>("mapScript");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("notes");
    // With no scripts there is nothing to offer, so a finished check has to take back the stored
    // update together with its notes.
    QTest::newRow("device check finds nothing after an update")
        << true << QByteArray() << QByteArray() << 121 << false << QString();
    QTest::newRow("map check finds nothing after an update")
        << true << QByteArray() << QByteArray() << 141 << false << QString();
    // Version 124 is newer than the device's 123, and the last field of the APPLICATION line
    // supplies the notes address. The map line in the next row has no such address, so an update
    // is shown there without a link.
    QTest::newRow("device check finds an update")
        << false << QByteArray("APPLICATION;Vur;124;10;a;https://notes.example/r6\n") << QByteArray() << 121
        << true << QStringLiteral("https://notes.example/r6");
    QTest::newRow("map check finds an update")
        << false << QByteArray() << QByteArray("BugFixMapUpdate;2015.2;2;2015/06/01 1;OSM-EU\n") << 141
        << true << QString();
    // The service offers again what was just installed: no offer, so no
    // update either, whatever was stored before.
    QTest::newRow("device check offers the installed software")
        << true << QByteArray("APPLICATION;Vur;123;10;a;https://notes.example/r6\n") << QByteArray() << 121
        << false << QString();
    QTest::newRow("map check offers the installed software")
        << false << QByteArray("APPLICATION;Vur;123;10;a;https://notes.example/r6\n") << QByteArray() << 141
        << false << QString();
}

// The router stores the result of every check before the section hears of
// it; whatever the order, the section shows one state at every step, and a
// section built afterwards shows the same.
void TestVersions::oneStateAcrossChecks()
{
    QFETCH(bool, earlierUpdate);
    QFETCH(QByteArray, updateScript);
    QFETCH(QByteArray, mapScript);
    QFETCH(int, status);
    QFETCH(bool, found);
    QFETCH(QString, notes);
    const QString earlierNotes = QStringLiteral("https://notes.example/r5");
    // Written before the section is built, which takes its first state from these keys.
    IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("update"),
                           earlierUpdate ? QStringLiteral("true") : QStringLiteral("false"));
    if (earlierUpdate)
        IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("releaseurl"), earlierNotes);

    MyDevVersionWidget section;
    section.setLayout(0);
    expectState(&section, earlierUpdate, earlierUpdate ? earlierNotes : QString());
    if (QTest::currentTestFailed())
        return;

    if (!updateScript.isEmpty())
        writeTemp(QStringLiteral("Update.script"), updateScript);
    if (!mapScript.isEmpty())
        writeTemp(QStringLiteral("map.script"), mapScript);
    // Goes through the controller and not through a bare emit, because the controller has to store
    // the result; the ini check below depends on that.
    home->ctrl->slotHandleResults(actionStatus(status), QString());
    expectState(&section, found, notes);
    if (QTest::currentTestFailed())
        return;
    // The offer decides alike.
    QCOMPARE(NewUpdateAvailableDialog::hasOffer(home->ctrl->currentDevInfo()), found);
    QCOMPARE(IniSettings().getBool(QStringLiteral("UUID-V1"), QStringLiteral("update")), found);
    {
        // A new section has not heard the status, so it has to reach the same state from what is
        // stored and from the scripts.
        MyDevVersionWidget rebuilt;
        rebuilt.setLayout(0);
        expectState(&rebuilt, found, notes);
        if (QTest::currentTestFailed())
            return;
    }
    // A language change sets all texts again and must arrive at the same state, not at the wording
    // of a fresh form.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&section, &change);
    expectState(&section, found, notes);
    if (QTest::currentTestFailed())
        return;

    // A map installation stores "no update" and lays the section out again.
    QFile::remove(Folders::join(Folders::tempFolder(), QStringLiteral("Update.script")));
    QFile::remove(Folders::join(Folders::tempFolder(), QStringLiteral("map.script")));
    // In the rows that found an update this is the step that turns it off. The scripts are removed
    // first, as they would still offer it.
    home->ctrl->slotHandleResults(actionStatus(144), QString());
    expectState(&section, false, QString());
}

void TestVersions::failedCheckClaimsNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("checkStarted"); // a check began, which takes the stored result away
    QTest::addColumn<QString>("shown");
    const QString upToDate = QStringLiteral("[The device software is up-to-date.]");
    // Statuses 124 and 143 appear twice in this table. What tells the cases apart is whether the
    // key "update" is still there: with it the last result stands, without it the status line
    // stays empty.
    QTest::newRow("device check not through") << 124 << true << QString();
    QTest::newRow("device check service error") << 123 << true << QString();
    QTest::newRow("map check not through") << 143 << true << QString();
    QTest::newRow("map check service error") << 142 << true << QString();
    // No check failed: the last one still stands.
    QTest::newRow("install download not through") << 124 << false << upToDate;
    QTest::newRow("another map request not through") << 143 << false << upToDate;
}

void TestVersions::failedCheckClaimsNothing()
{
    QFETCH(int, status);
    QFETCH(bool, checkStarted);
    QFETCH(QString, shown);
    IniSettings().setValue(QStringLiteral("UUID-V1"), QStringLiteral("update"), QStringLiteral("false"));
    MyDevVersionWidget section;
    section.setLayout(0);
    expectState(&section, false, QString());
    // Stands in for the start of a check by removing the stored result, without starting one.
    if (checkStarted)
        IniSettings().remove(QStringLiteral("UUID-V1"), QStringLiteral("update"));
    home->ctrl->slotHandleResults(actionStatus(status), QStringLiteral("true"));
    QCOMPARE(label(&section, "label_devstatus")->text(), shown);
    QCOMPARE(button(&section)->text(), QStringLiteral("Check for Updates"));
    QVERIFY(label(&section, "label_release")->isHidden());
    // Empty work scripts do not make it up to date in another language.
    QEvent change(QEvent::LanguageChange);
    // The language change sets the status text again. With no scripts present it could come out as
    // up-to-date, although the failed check gave no such result.
    QCoreApplication::sendEvent(&section, &change);
    QCOMPARE(label(&section, "label_devstatus")->text(), shown);
}

void TestVersions::releaseNoteOpensOnlyWebAddresses()
{
    MyDevVersionWidget section;
    QLabel *release = label(&section, "label_release");
    // Emits the label's signal directly, so the address does not pass through releaseNoteLink()
    // first; the handler has to refuse the file address on its own.
    emit release->linkActivated(QStringLiteral("https://notes.example/r5"));
    emit release->linkActivated(QStringLiteral("file:///etc/passwd"));
    // Comparing the whole list shows both that the web address was opened and that nothing else
    // was.
    QCOMPARE(home->openedUrls, QStringList{QStringLiteral("https://notes.example/r5")});
}

void TestVersions::lockHoldsButton()
{
    MyDevVersionWidget section;
    section.setLayout(0);
    QPushButton *check = button(&section);
    // Status 201 locks the button beyond the end of a check: 121 arrives and leaves it disabled,
    // and 160 releases it.
    emit home->ctrl->actionFinish(actionStatus(201), QString());
    QVERIFY(!check->isEnabled());
    emit home->ctrl->actionFinish(actionStatus(121), QString());
    QVERIFY(!check->isEnabled());
    emit home->ctrl->actionFinish(actionStatus(160), QString());
    QVERIFY(check->isEnabled());
    // Status 70 disables the button without that lock, so the end of a map check, 141, is enough
    // to enable it again.
    emit home->ctrl->actionFinish(actionStatus(70), QString());
    QVERIFY(!check->isEnabled());
    emit home->ctrl->actionFinish(actionStatus(141), QString());
    QVERIFY(check->isEnabled());
    // After 60 it is 144 that has to leave the button enabled, and a later 121 must not take that
    // back.
    emit home->ctrl->actionFinish(actionStatus(60), QString());
    emit home->ctrl->actionFinish(actionStatus(144), QString());
    QVERIFY(check->isEnabled());
    emit home->ctrl->actionFinish(actionStatus(121), QString());
    QVERIFY(check->isEnabled());
}

void TestVersions::accountSettingsEnableButton_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("enabled");
    // In layout 0 the button is enabled when the reply holds "sync" as the text "false". A missing
    // key, a reply that is not JSON and the JSON literal false all leave it disabled, as if a sync
    // were to follow.
    QTest::newRow("sync off") << 0 << 36 << "{\"sync\":\"false\",\"kept\":\"true\"}" << true;
    QTest::newRow("sync on") << 0 << 36 << "{\"sync\":\"true\"}" << false;
    QTest::newRow("no sync key") << 0 << 36 << "{\"kept\":\"false\"}" << false;
    QTest::newRow("not JSON") << 0 << 36 << "sync=false" << false;
    QTest::newRow("false as a boolean is not the text") << 0 << 36 << "{\"sync\":false}" << false;
    // No sync follows, so nothing would give the button back.
    QTest::newRow("unreadable reply: the sync section stops") << 0 << 37 << "" << true;
    // The other layouts do not wait for a sync, so the same reply that disables the button in
    // layout 0 leaves it enabled here.
    QTest::newRow("layout 1 ignores it") << 1 << 36 << "{\"sync\":\"true\"}" << true;
    QTest::newRow("layout 2 has no sync") << 2 << 36 << "{\"sync\":\"true\"}" << true;
    QTest::newRow("layout 3 has no sync") << 3 << 37 << "" << true;
}

void TestVersions::accountSettingsEnableButton()
{
    QFETCH(int, layout);
    QFETCH(int, status);
    QFETCH(QString, reply);
    QFETCH(bool, enabled);
    MyDevVersionWidget section;
    section.setLayout(layout);
    home->ctrl->slotHandleResults(actionStatus(status), reply);
    QCOMPARE(button(&section)->isEnabled(), enabled);
    // Left and come back to: the Settings page reads the settings again.
    home->ctrl->slotHandleResults(actionStatus(status), reply);
    // The same reply a second time must give the same result and not switch the button back.
    QCOMPARE(button(&section)->isEnabled(), enabled);
    if (!enabled) { // the sync that follows gives the button back
        // Without this step a button disabled by the settings reply would stay that way; status 73
        // is what enables it again.
        home->ctrl->slotHandleResults(actionStatus(73), QString());
        QVERIFY(button(&section)->isEnabled());
    }
}

void TestVersions::automaticCheckAfterSync()
{
    {
        // The three cases use separate blocks, so one section is gone before the next emits its
        // statuses and cannot start or log a check of its own.
        MyDevVersionWidget section;
        section.setLayout(0);
        // The log already holds the checks of earlier tests, so the difference is what counts.
        const int before = checkCount();
        emit home->ctrl->actionFinish(actionStatus(80), QString());
        QVERIFY(section.ownCheckStarted());
        QCOMPARE(checkCount(), before + 1);
        // At most once in the life of a section.
        emit home->ctrl->actionFinish(actionStatus(80), QString());
        emit home->ctrl->actionFinish(actionStatus(73), QString());
        // Neither the second 80 nor the 73 starts another check, so the count stays one above the
        // start.
        QCOMPARE(checkCount(), before + 1);
    }
    {
        // Another layout: no check, and 72 to 77 clear the show-device-page flag.
        MyDevVersionWidget section;
        section.setLayout(1);
        home->ctrl->setSkipNextUpdateCheck(true);
        emit home->ctrl->actionFinish(actionStatus(80), QString());
        // Status 80 leaves the flag alone in this layout too; it is the 73 that clears it.
        QVERIFY(home->ctrl->skipNextUpdateCheck());
        emit home->ctrl->actionFinish(actionStatus(73), QString());
        QVERIFY(!section.ownCheckStarted());
        QVERIFY(!home->ctrl->skipNextUpdateCheck());
    }
    {
        // Layout 0 with the flag set: no check; 80 keeps the flag, 75 clears it.
        MyDevVersionWidget section;
        section.setLayout(0);
        home->ctrl->setSkipNextUpdateCheck(true);
        emit home->ctrl->actionFinish(actionStatus(80), QString());
        QVERIFY(!section.ownCheckStarted());
        QVERIFY(home->ctrl->skipNextUpdateCheck());
        emit home->ctrl->actionFinish(actionStatus(75), QString());
        QVERIFY(!section.ownCheckStarted());
        QVERIFY(!home->ctrl->skipNextUpdateCheck());
        // The 75 used up the flag without checking, so this next status finds it cleared and
        // starts the check.
        emit home->ctrl->actionFinish(actionStatus(77), QString());
        QVERIFY(section.ownCheckStarted());
    }
}

void TestVersions::checkSkippedWhileUpdateDialogOpen()
{
    MyDevVersionWidget section;
    section.setLayout(0);
    {
        // A plain widget is enough, and it need not be shown: the section recognises the open
        // dialog by its accessible name. The block destroys it before the last click.
        QWidget dialog;
        dialog.setAccessibleName(QStringLiteral("InstallUpdateDialog"));
        QTest::mouseClick(button(&section), Qt::LeftButton);
        QVERIFY(!section.ownCheckStarted());
        // The dialog holds back the automatic check as well as the click.
        emit home->ctrl->actionFinish(actionStatus(80), QString());
        QVERIFY(!section.ownCheckStarted());
    }
    // The attempts that were held back must not use up the section's check, so the click works
    // once the dialog is gone.
    QTest::mouseClick(button(&section), Qt::LeftButton);
    QVERIFY(section.ownCheckStarted());
}

void TestVersions::checkButtonOpensUpdateCheck_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("kind");
    // Layout 0 opens VersionCheck, the kind that offers a backup; the two other layouts tested
    // open DeviceCheck.
    QTest::newRow("registered: backup offered") << 0 << int(DialogLauncher::VersionCheck);
    QTest::newRow("layout 1: no backup offer") << 1 << int(DialogLauncher::DeviceCheck);
    QTest::newRow("layout 3: no backup offer") << 3 << int(DialogLauncher::DeviceCheck);
}

void TestVersions::checkButtonOpensUpdateCheck()
{
    QFETCH(int, layout);
    QFETCH(int, kind);
    QList<int> opened;
    // The opener notes the kind and opens nothing, so no dialog blocks the test.
    DialogLauncher::setOpener([&opened](DialogLauncher::Kind k) { opened << int(k); });
    MyDevVersionWidget section;
    section.setLayout(layout);
    // A disabled button ignores mouse clicks, so it is enabled here whatever state the layout left
    // it in.
    button(&section)->setEnabled(true);
    QTest::mouseClick(button(&section), Qt::LeftButton);
    // Compares the whole list, so a click that opened two dialogs would fail as well.
    QCOMPARE(opened, QList<int>{kind});
}

QTEST_MAIN(TestVersions)
#include "tst_versions.moc"
