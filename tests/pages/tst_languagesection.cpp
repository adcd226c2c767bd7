/*
 * Checks how the language section maps names to codes, stores the choice and makes open sections
 * change their texts. The tests build a section on a throwaway page, act on its combo box or call
 * changeLanguage(), then read the result from the controller singleton and the settings file. Both
 * outlive a test, so most tests first set the code to "xx", which no entry has, to tell an applied
 * language from a leftover one. The last test compiles a small German translation and follows it
 * from the choice to the labels.
 */
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "pages/basicsettingwidget.h"
#include "pages/devsettingwidget.h"
#include "pages/syncsettingwidget.h"
#include "testenv.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The language section: the 27 entries, the stored language, what a choice
// applies, and the retranslation of open sections.
class TestLanguageSection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesAndCodes_data();
    void entriesAndCodes();
    void storedLanguageSelects_data();
    void storedLanguageSelects();
    void namesOutsideTheList_data();
    void namesOutsideTheList();
    void localEightBitIsUtf8();
    void choiceRetranslatesOpenSections();

private:
    // Finds the box by its object name, so renaming it in the form would make this return null.
    QComboBox *combo(BasicSettingWidget &section)
    {
        return section.findChild<QComboBox *>(QStringLiteral("comboBox"));
    }

    std::unique_ptr<TestEnv> m_env;
};

// The order matters: the environment comes first, then the user settings file, then the addresses,
// and the controller last, so that it starts with the replaced addresses in place.
void TestLanguageSection::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    QVERIFY(IniSettings::createUserFileFromDefaults());
    {
        // Nothing leaves the machine: every service address is a closed loopback port.
        IniSettings settings;
        for (const char *key : {"WebApi", "MapUpdate", "Eshop", "MapLanguage", "CountryXml"})
            settings.setValue(QStringLiteral("URL"), QLatin1String(key),
                              QStringLiteral("http://127.0.0.1:1/"));
    }
    // Set before the first getInstance() call, so the controller has no hold time from the start.
    VurAgentCtrlMgr::setResultHoldMs(0);
    QVERIFY(VurAgentCtrlMgr::getInstance());
}

// The position in the table is the expected position in the box, so the order here is part of the
// test: "lt" is row 12 and "zh-cn" row 26. The code also names the row.
void TestLanguageSection::entriesAndCodes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    const char *rows[][2] = {
        {"English", "en"},        {"български", "bg"},   {"Català", "ca"},      {"Český", "cs"},
        {"Dansk", "da"},          {"Deutsch", "de"},     {"Eesti keel", "et"},  {"Español", "es"},
        {"Ελληνικά", "el"},       {"Français", "fr"},    {"Italiano", "it"},    {"Latviešu valoda", "lv"},
        {"Lietuvių kalba", "lt"}, {"Magyar", "hu"},      {"Nederlands", "nl"},  {"Norsk", "no"},
        {"Polski", "pl"},         {"Português", "pt"},   {"Русский", "ru"},     {"Română", "ro"},
        {"Slovenski", "sl"},      {"Slovenský", "sk"},   {"Srpski", "sr"},      {"Suomi", "fi"},
        {"Svenska", "sv"},        {"繁體中文", "zh-tw"}, {"简体中文", "zh-cn"},
    };
    int index = 0;
    for (const auto &row : rows) {
        QTest::newRow(row[1]) << index << QString::fromUtf8(row[0]) << QString::fromLatin1(row[1]);
        ++index;
    }
}

// Each entry, chosen by the user, switches the language through the controller.
void TestLanguageSection::entriesAndCodes()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, code);

    // Declared before the section so that it is destroyed after it. The other way round, the page
    // would try to delete a child that lives on the stack.
    QWidget page;
    BasicSettingWidget section(&page);
    QComboBox *box = combo(section);
    QCOMPARE(box->count(), 27);
    QCOMPARE(box->itemText(index), name);

    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->setLang(QStringLiteral("xx"));
    box->setCurrentIndex(index);
    // setCurrentIndex() doesn't emit textActivated, which Qt reserves for a choice by the user, so
    // the test emits it by hand.
    emit box->textActivated(box->itemText(index));
    QCOMPARE(ctrl->langCode(), code);
    QCOMPARE(IniSettings().getString(QStringLiteral("SETTING"), QStringLiteral("Lang")), code);

    // Choosing the entry that is already selected applies it again.
    ctrl->setLang(QStringLiteral("xx"));
    emit box->textActivated(box->itemText(index));
    QCOMPARE(ctrl->langCode(), code);
}

// Matching is exact. A missing or empty value, a code outside the list, "LT" in capitals and
// "de_DE" all fall back to index 0, English.
void TestLanguageSection::storedLanguageSelects_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::newRow("missing") << false << QString() << 0;
    QTest::newRow("empty") << true << QString() << 0;
    QTest::newRow("en") << true << QStringLiteral("en") << 0;
    QTest::newRow("bg") << true << QStringLiteral("bg") << 1;
    QTest::newRow("lt") << true << QStringLiteral("lt") << 12;
    QTest::newRow("zh-cn") << true << QStringLiteral("zh-cn") << 26;
    QTest::newRow("hr, not listed") << true << QStringLiteral("hr") << 0;
    QTest::newRow("tr, not listed") << true << QStringLiteral("tr") << 0;
    QTest::newRow("upper case") << true << QStringLiteral("LT") << 0;
    QTest::newRow("locale name") << true << QStringLiteral("de_DE") << 0;
}

void TestLanguageSection::storedLanguageSelects()
{
    QFETCH(bool, present);
    QFETCH(QString, stored);
    QFETCH(int, index);

    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    // Leaves the controller at "xx" while the file gets another value. If building the section
    // applied the stored language, the code would no longer be "xx" at the end.
    ctrl->setLang(QStringLiteral("xx")); // stores "xx": overwritten below
    {
        IniSettings settings;
        if (present)
            settings.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), stored);
        else
            settings.remove(QStringLiteral("SETTING"), QStringLiteral("Lang"));
    }

    QWidget page;
    BasicSettingWidget section(&page);
    QCOMPARE(combo(section)->currentIndex(), index);
    // Showing the stored language applies nothing.
    QCOMPARE(ctrl->langCode(), QStringLiteral("xx"));
}

// changeLanguage() knows two names the box doesn't offer, Hrvatski and Türkçe. Other unknown names
// become "en", and so does "deutsch", because case counts.
void TestLanguageSection::namesOutsideTheList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("Hrvatski") << QStringLiteral("Hrvatski") << QStringLiteral("hr");
    QTest::newRow("Tuerkce") << QString::fromUtf8("Türkçe") << QStringLiteral("tr");
    QTest::newRow("unknown") << QStringLiteral("Klingon") << QStringLiteral("en");
    QTest::newRow("other case") << QStringLiteral("deutsch") << QStringLiteral("en");
}

void TestLanguageSection::namesOutsideTheList()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QWidget page;
    BasicSettingWidget section(&page);
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->setLang(QStringLiteral("xx"));
    section.changeLanguage(name);
    QCOMPARE(ctrl->langCode(), code);

    // An empty name applies nothing.
    ctrl->setLang(QStringLiteral("xx"));
    // Empty differs from unknown: an unknown name switches to English, an empty one leaves the
    // current code alone.
    section.changeLanguage(QString());
    QCOMPARE(ctrl->langCode(), QStringLiteral("xx"));
}

// The sample mixes Lithuanian and Chinese letters, which no single older 8-bit code page covers,
// so the round trip holds only when the local encoding is UTF-8.
void TestLanguageSection::localEightBitIsUtf8()
{
    QWidget page;
    BasicSettingWidget section(&page);
    const QString text = QString::fromUtf8("Lietuvių kalba, 简体中文");
    QCOMPARE(text.toLocal8Bit(), text.toUtf8());
    QCOMPARE(QString::fromLocal8Bit(text.toUtf8()), text);
}

// A German translation made here with lrelease: choosing "Deutsch" installs it
// and the open sections put their texts back in German.
void TestLanguageSection::choiceRetranslatesOpenSections()
{
    // Prefers the tool that belongs to the Qt in use and otherwise leaves it to the search path.
    QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    if (!QFileInfo::exists(lrelease))
        lrelease = QStringLiteral("lrelease");

    // The contexts must match those the sections translate with: the title is looked up under
    // BasicSettingWidget, the other three texts under QObject. "Language" is left out on purpose
    // for the last check.
    const QByteArray ts =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
        "<context><name>BasicSettingWidget</name>\n"
        "<message><source>Basic settings</source><translation>Grundeinstellungen</translation></message>\n"
        "</context>\n"
        "<context><name>QObject</name>\n"
        "<message><source>Save</source><translation>Speichern</translation></message>\n"
        "<message><source>Last connected: %1</source><translation>Zuletzt verbunden: "
        "%1</translation></message>\n"
        "<message><source>VurShare "
        "synchronisation</source><translation>VurShare-Abgleich</translation></message>\n"
        "</context>\n</TS>\n";
    const QString tsPath = m_env->writeProgramFile(QStringLiteral("lang/ZartoAgent_de.ts"), ts);
    const QString qmPath = m_env->programFolder() + QStringLiteral("/lang/ZartoAgent_de.qm");
    QProcess process;
    process.start(lrelease, {tsPath, QStringLiteral("-qm"), qmPath});
    // False when the tool can't be started as well as when it takes over ten seconds; the exit
    // code is checked separately.
    QVERIFY2(process.waitForFinished(10000), qPrintable(process.errorString()));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFileInfo::exists(qmPath));

    QWidget page;
    BasicSettingWidget section(&page);
    // No connection time is set, so "%1" is filled with nothing and the label reads "Last
    // connected: " with its trailing space.
    Worker::DEVINFO device;
    device.sUUID = QStringLiteral("LANG-UUID");
    device.sHwName = QStringLiteral("Zarto 5");
    DevSettingWidget entry(&page, device);
    SyncSettingWidget sync(&page);

    auto *title = section.findChild<QLabel *>(QStringLiteral("label_setting"));
    auto *save = section.findChild<QPushButton *>(QStringLiteral("btn_Save"));
    auto *connect = entry.findChild<QLabel *>(QStringLiteral("label_connect"));
    auto *brand = sync.findChild<QLabel *>(QStringLiteral("label_sync"));
    // The English texts are checked first, so the German ones below can only come from the choice.
    QCOMPARE(title->text(), QStringLiteral("Basic settings"));
    QCOMPARE(save->text(), QStringLiteral("Save"));
    QCOMPARE(connect->text(), QStringLiteral("Last connected: "));
    QCOMPARE(brand->text(), QStringLiteral("VurShare synchronisation"));

    QComboBox *box = combo(section);
    const int german = box->findText(QStringLiteral("Deutsch"));
    box->setCurrentIndex(german);
    emit box->textActivated(box->itemText(german));
    QCOMPARE(VurAgentCtrlMgr::getInstance()->langCode(), QStringLiteral("de"));

    // The new texts may arrive only when the event loop delivers the language change, so the first
    // comparison waits. Once the title has changed, the others are expected to have followed.
    QTRY_COMPARE(title->text(), QStringLiteral("Grundeinstellungen"));
    QCOMPARE(save->text(), QStringLiteral("Speichern"));
    QCOMPARE(connect->text(), QStringLiteral("Zuletzt verbunden: "));
    QCOMPARE(brand->text(), QStringLiteral("VurShare-Abgleich"));
    // Untranslated texts stay in English.
    QCOMPARE(section.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Language"));
}

QTEST_MAIN(TestLanguageSection)
#include "tst_languagesection.moc"
