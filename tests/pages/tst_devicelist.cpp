/*
 * Drives single DevSettingWidget entries against the shared VurAgentCtrlMgr instance and checks
 * their texts, button states and confirmation box. Device arrival and removal are simulated by
 * handing notices straight to the controller, and action results by emitting its actionFinish
 * signal, so a test decides what an entry sees. An entry is built after the device, language or
 * stored date it should reflect has been set. Because the controller outlives each test, cleanup
 * takes the device away and restores English before the next row runs.
 */
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "messageboxdriver.h"
#include "pages/devsettingwidget.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Fills just the fields these tests look at; without a third argument the registration date stays
// a null string.
Worker::DEVINFO record(const QString &uuid, const QString &name, const QString &added = QString())
{
    Worker::DEVINFO info;
    info.sUUID = uuid;
    info.sHwName = name;
    info.sAddDate = added;
    return info;
}

} // namespace

Q_DECLARE_METATYPE(Worker::DEVINFO *)

// One registered-device entry: what it shows, its confirmation box and its
// button states.
class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void entryTexts_data();
    void entryTexts();
    void connectedDeviceEntry();
    void buttonFontByLanguage_data();
    void buttonFontByLanguage();
    void confirmation_data();
    void confirmation();
    void resultsReenableTheButton_data();
    void resultsReenableTheButton();
    void sessionNeverLogged();

private:
    void plugIn(const QString &uuid, int kind);
    void unplug();
    // Looks the button up by object name. findChild gives null for an unknown name and callers use
    // the result directly, so a rename in the widget has to be followed here.
    static QPushButton *button(DevSettingWidget &entry)
    {
        return entry.findChild<QPushButton *>(QStringLiteral("btn_deregister"));
    }
    static QString label(DevSettingWidget &entry, const char *name)
    {
        return entry.findChild<QLabel *>(QLatin1String(name))->text();
    }

    std::unique_ptr<TestEnv> m_env;
    ZartoMkBRecord m_mkb;
    ZartoMkARecord m_mka;
    // Points at the record of the simulated device, null when none is plugged in. It is a member
    // because notices carry its address, which must stay valid after plugIn returns.
    Worker::DEVINFO *m_cell = nullptr;
    // Kept from plugIn so that the removal notice names the same device type as the arrival.
    int m_kind = 0;
};

void TestDeviceList::initTestCase()
{
    // The environment comes first, ahead of the settings file and the controller that are set up
    // below.
    m_env = std::make_unique<TestEnv>();
    QVERIFY(IniSettings::createUserFileFromDefaults());
    // A loopback address, so account requests from these tests go to no outside service.
    IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"),
                           QStringLiteral("http://127.0.0.1:1/"));
    VurAgentCtrlMgr::setResultHoldMs(0);
    QVERIFY(VurAgentCtrlMgr::getInstance());
}

// Runs after every data row, also after a failed one, so a device or language left behind by one
// row cannot change the texts and fonts the next one expects.
void TestDeviceList::cleanup()
{
    unplug();
    VurAgentCtrlMgr::getInstance()->setLang(QStringLiteral("en"));
}

// Announces a device to the controller: kind 1 uses the ZartoMkA record, any other value the
// ZartoMkB one. The final check makes sure the controller took the arrival before a test builds an
// entry on it.
void TestDeviceList::plugIn(const QString &uuid, int kind)
{
    Worker::DEVINFOEX notice;
    notice.bArrival = true;
    notice.nDevType = kind;
    m_kind = kind;
    if (kind == 1) {
        m_mka.info.sUUID = uuid;
        m_mka.info.sHwName = QStringLiteral("Zarto 3");
        m_cell = &m_mka.info;
    } else {
        m_mkb.info.sUUID = uuid;
        m_mkb.info.sHwName = QStringLiteral("Zarto 5");
        m_cell = &m_mkb.info;
    }
    notice.ppDevInfo = &m_cell;
    VurAgentCtrlMgr::getInstance()->notityZartoDev(notice);
    QVERIFY(VurAgentCtrlMgr::getInstance()->currentDevice().bArrival);
}

void TestDeviceList::unplug()
{
    // Nothing is plugged in, so there is nothing to announce. This lets cleanup call unplug after
    // tests that never plugged a device or already removed it.
    if (!m_cell)
        return;
    Worker::DEVINFOEX notice;
    notice.bArrival = false;
    notice.nDevType = m_kind;
    notice.ppDevInfo = &m_cell;
    VurAgentCtrlMgr::getInstance()->notityZartoDev(notice);
    // Cleared only after the notice has been delivered, since the notice reaches the record
    // through this very pointer.
    m_cell = nullptr;
}

void TestDeviceList::entryTexts_data()
{
    QTest::addColumn<QString>("connectDate");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("connectText");
    QTest::addColumn<QString>("registerText");
    // Each row leaves one of the two dates out; the label then keeps its caption with the trailing
    // space and no date.
    QTest::newRow("never connected here")
        << QString() << QStringLiteral("2025/02/03") << QStringLiteral("Last connected: ")
        << QStringLiteral("Registered on: 2025/02/03");
    QTest::newRow("connected before")
        << QStringLiteral("2026/11/30") << QString() << QStringLiteral("Last connected: 2026/11/30")
        << QStringLiteral("Registered on: ");
}

// A device that is not connected: its texts, and the Deregister button on offer.
void TestDeviceList::entryTexts()
{
    QFETCH(QString, connectDate);
    QFETCH(QString, added);
    QFETCH(QString, connectText);
    QFETCH(QString, registerText);

    // Gives each row its own UUID, for example UUID-connected-before, so the connect date stored
    // for one row is not found by the other.
    const QString uuid =
        QStringLiteral("UUID-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    if (!connectDate.isEmpty())
        IniSettings().setValue(uuid, QStringLiteral("connect"), connectDate);
    // Another device is connected: this entry still offers Deregister.
    plugIn(QStringLiteral("SOME-OTHER"), 2);

    QWidget page;
    DevSettingWidget entry(&page, record(uuid, QStringLiteral("Zarto 7"), added));
    QCOMPARE(label(entry, "label_device"), QStringLiteral("Zarto 7"));
    QCOMPARE(label(entry, "label_connect"), connectText);
    QCOMPARE(label(entry, "label_uuid"), QStringLiteral("UUID: %1").arg(uuid));
    QCOMPARE(label(entry, "label_register"), registerText);
    // The page is never shown, so isVisible would be false for every child; isHidden tells whether
    // the widget itself was hidden.
    QVERIFY(!button(entry)->isHidden());
    QVERIFY(button(entry)->isEnabled());
    QVERIFY(entry.findChild<QLabel *>(QStringLiteral("label_info"))->isHidden());
}

// The connected device says so and asks to be disconnected first, also after a
// language change; a removed device is offered for deregistration again.
void TestDeviceList::connectedDeviceEntry()
{
    // Both device kinds must give the same entry, although their records live in different
    // controller notices.
    for (int kind : {1, 2}) {
        plugIn(QStringLiteral("CONNECTED-UUID"), kind);
        QWidget page;
        DevSettingWidget entry(&page, record(QStringLiteral("CONNECTED-UUID"), QStringLiteral("Zarto 5")));
        QCOMPARE(label(entry, "label_device"), QStringLiteral("Zarto 5 connected"));
        QVERIFY(button(entry)->isHidden());
        QVERIFY(!button(entry)->isEnabled());
        auto *info = entry.findChild<QLabel *>(QStringLiteral("label_info"));
        QVERIFY(!info->isHidden());
        QCOMPARE(info->text(), QStringLiteral("Please disconnect your device to deregister."));

        // Delivered directly to the entry, which sets its texts again; the connected wording and
        // the hidden button have to survive that.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&entry, &change);
        QCOMPARE(label(entry, "label_device"), QStringLiteral("Zarto 5 connected"));
        QCOMPARE(info->text(), QStringLiteral("Please disconnect your device to deregister."));
        QVERIFY(!info->isHidden());
        QVERIFY(button(entry)->isHidden());
        // Removes the device before the next kind is tried, and after the last round leaves none
        // connected for the check below.
        unplug();
    }

    QWidget page;
    DevSettingWidget entry(&page, record(QStringLiteral("CONNECTED-UUID"), QStringLiteral("Zarto 5")));
    QCOMPARE(label(entry, "label_device"), QStringLiteral("Zarto 5"));
    QVERIFY(!button(entry)->isHidden());
}

// Expected point size of the Deregister button for each language code: 8, 9, 10 or 12.
void TestDeviceList::buttonFontByLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("pt") << QStringLiteral("pt") << 8;
    for (const char *code : {"de", "ro", "hu"})
        QTest::newRow(code) << QString::fromLatin1(code) << 9;
    for (const char *code : {"da", "nl", "fr", "pl", "es", "sl", "sk"})
        QTest::newRow(code) << QString::fromLatin1(code) << 10;
    for (const char *code : {"en", "it", "lt", "zh-cn"})
        QTest::newRow(code) << QString::fromLatin1(code) << 12;
}

void TestDeviceList::buttonFontByLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, pointSize);
    // Set before the entry exists, so the first size check covers the font chosen during
    // construction.
    VurAgentCtrlMgr::getInstance()->setLang(code);
    QWidget page;
    DevSettingWidget entry(&page, record(QStringLiteral("FONT-UUID"), QStringLiteral("Zarto 5")));
    QCOMPARE(button(entry)->font().family(), QStringLiteral("Arial"));
    QCOMPARE(button(entry)->font().pointSize(), pointSize);

    // A later language change sets the font again.
    VurAgentCtrlMgr::getInstance()->setLang(code == QLatin1String("pt") ? QStringLiteral("en")
                                                                        : QStringLiteral("pt"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&entry, &change);
    // The second language is pt, except for the pt row, which goes to en: de goes from 9 to 8, pt
    // from 8 to 12.
    QCOMPARE(button(entry)->font().pointSize(), code == QLatin1String("pt") ? 12 : 8);
}

void TestDeviceList::confirmation_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("emitted");
    // The rows separate the tick from the answer: a tick followed by No or by closing the box must
    // still emit nothing.
    QTest::newRow("yes") << QStringLiteral("yes") << false << true;
    QTest::newRow("tick, yes") << QStringLiteral("yes") << true << true;
    QTest::newRow("tick, no") << QStringLiteral("no") << true << false;
    QTest::newRow("escape") << QStringLiteral("escape") << false << false;
    QTest::newRow("close") << QStringLiteral("close") << true << false;
}

// Deregister asks first; ticking the box does not close it; Yes hands the
// record and the choice to the page, anything else gives the button back.
void TestDeviceList::confirmation()
{
    QFETCH(QString, answer);
    QFETCH(bool, tick);
    QFETCH(bool, emitted);

    QWidget page;
    DevSettingWidget entry(
        &page, record(QStringLiteral("ASK-UUID"), QStringLiteral("Zarto 5"), QStringLiteral("2025/01/01")));
    // Picks the overload that carries the record and the backup choice; the spy has to exist
    // before the click that may emit it.
    QSignalSpy spy(&entry, qOverload<Worker::DEVINFO, bool>(&DevSettingWidget::deRegDev));

    QString title, text, checkText;
    // The starting values are the failing ones: if the box never appeared, hasIcon would stay
    // true, disabledMeanwhile false and the texts empty.
    bool disabledMeanwhile = false, stillOpenAfterTick = false, hasIcon = true;
    // Registered before the click because the box holds up click() until it is answered. The
    // captured locals are therefore still alive when this runs, and filled in when the comparisons
    // start.
    onNextBox([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        hasIcon = box->icon() != QMessageBox::NoIcon;
        disabledMeanwhile = !button(entry)->isEnabled();
        QVERIFY(box->checkBox());
        checkText = box->checkBox()->text();
        QVERIFY(!box->checkBox()->isChecked());
        if (tick) {
            box->checkBox()->click();
            // Lets any close triggered by the tick take effect before the box is asked whether it
            // is still visible.
            QCoreApplication::processEvents();
            stillOpenAfterTick = box->isVisible();
        }
        if (answer == QLatin1String("yes"))
            box->button(QMessageBox::Yes)->click();
        else if (answer == QLatin1String("no"))
            box->button(QMessageBox::No)->click();
        else if (answer == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    button(entry)->click();

    QCOMPARE(title, QStringLiteral("Device Deregisteration"));
    QCOMPARE(text, QStringLiteral("Are you sure you want to deregister your device?"));
    QCOMPARE(checkText, QStringLiteral("Remove my backup file if any."));
    QVERIFY(!hasIcon);
    QVERIFY(disabledMeanwhile);
    if (tick)
        QVERIFY(stillOpenAfterTick);
    QCOMPARE(spy.count(), emitted ? 1 : 0);
    if (emitted) {
        const auto devinfo = spy.at(0).at(0).value<Worker::DEVINFO>();
        QCOMPARE(devinfo.sUUID, QStringLiteral("ASK-UUID"));
        QCOMPARE(devinfo.sAddDate, QStringLiteral("2025/01/01"));
        // The second argument is the state of the check box, so a plain Yes hands over false and a
        // ticked one true.
        QCOMPARE(spy.at(0).at(1).toBool(), tick);
        // Stays disabled until the result arrives.
        QVERIFY(!button(entry)->isEnabled());
    } else {
        QVERIFY(button(entry)->isEnabled());
    }
}

void TestDeviceList::resultsReenableTheButton_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    // Only the failures, 27 and 28, give the button back. After 26 it stays disabled, and 40 is a
    // result this button does not react to.
    QTest::newRow("26 deregistered") << 26 << false;
    QTest::newRow("27 refused") << 27 << true;
    QTest::newRow("28 network") << 28 << true;
    QTest::newRow("40 list") << 40 << false;
}

void TestDeviceList::resultsReenableTheButton()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);
    QWidget page;
    DevSettingWidget entry(&page, record(QStringLiteral("RESULT-UUID"), QStringLiteral("Zarto 5")));
    // Yes leaves the button disabled, which is the state the result must act on; without it the
    // rows expecting an enabled button would pass on a fresh entry.
    onNextBox([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    button(entry)->click();
    QVERIFY(!button(entry)->isEnabled());
    // Emitting the controller's own signal stands in for a server answer. The state is compared at
    // once, so the entry's slot has to run within the emit.
    emit VurAgentCtrlMgr::getInstance()->actionFinish(actionStatus(status), QStringLiteral("true"));
    QCOMPARE(button(entry)->isEnabled(), enabled);
}

// An entry follows every result; the session of a sign-in never reaches the log.
void TestDeviceList::sessionNeverLogged()
{
    QWidget page;
    DevSettingWidget entry(&page, record(QStringLiteral("LOG-UUID"), QStringLiteral("Zarto 5")));
    const QString secret = QStringLiteral("S3SSION-0f9c2e7d");
    // Here the result text is the session itself, which the entry receives like any other result.
    emit VurAgentCtrlMgr::getInstance()->actionFinish(actionStatus(1), secret);
    emit VurAgentCtrlMgr::getInstance()->actionFinish(actionStatus(27), QStringLiteral("true"));
    QFile log(Logger::instance().filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // Proves that the entry's slot writes results to this log; otherwise the absence of the
    // session below would show nothing.
    QVERIFY(text.contains("[DevSettingWidget][slotActionFinish] status 27 result true"));
    QVERIFY(!text.contains(secret.toUtf8()));
}

// Creates a full QApplication, which the widgets and message boxes need.
QTEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
