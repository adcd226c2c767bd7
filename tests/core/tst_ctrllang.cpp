/*
 * Checks how the controller turns a language code into a translation file, a loaded translator and
 * the stored Lang setting. Each test gets a fresh environment, copies the compiled translations
 * into its program folder and then builds a controller of its own. The copy has to come first,
 * because a controller already loads a translation while it is constructed. The code is kept in
 * two forms: langCode() returns it as given, while the settings hold it in lower case.
 */
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>

class TstCtrlLang : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void codeTable_data();
    void codeTable();
    void missingFileKeepsLanguage();
    void firstStartUsesSystemLocale();

private:
    void copyTranslations();
    std::unique_ptr<TestEnv> m_env;
};

void TstCtrlLang::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TstCtrlLang::cleanup()
{
    m_env.reset();
}

// The build compiles lang/*.ts beside the program; the test's program
// folder gets a copy.
void TstCtrlLang::copyTranslations()
{
    const QDir built(TestEnv::buildDir() + QStringLiteral("/lang"));
    QDir().mkpath(m_env->programFolder() + QStringLiteral("/lang"));
    const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
    // A build with too few translations would make the file checks below fail for the wrong
    // reason, so the count is checked first.
    QVERIFY2(files.size() >= 29, qPrintable(built.path()));
    for (const QString &name : files)
        QFile::copy(built.filePath(name), m_env->programFolder() + QStringLiteral("/lang/") + name);
}

void TstCtrlLang::codeTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("stored");

    QTest::newRow("DE") << "DE"
                        << "ZartoAgent_de.qm"
                        << "de";
    QTest::newRow("lt") << "lt"
                        << "ZartoAgent_lt.qm"
                        << "lt";
    QTest::newRow("Zh-TW") << "Zh-TW"
                           << "ZartoAgent_zh_tw.qm"
                           << "zh-tw";
    QTest::newRow("zh-cn") << "zh-cn"
                           << "ZartoAgent_zh_cn.qm"
                           << "zh-cn";
    QTest::newRow("no") << "no"
                        << "ZartoAgent_no.qm"
                        << "no";
    // The table knows whole codes and does not fall back to the language part: de_DE loads
    // English, not German, yet is stored as de_de.
    QTest::newRow("locale name") << "de_DE"
                                 << "ZartoAgent_en.qm"
                                 << "de_de";
    QTest::newRow("unknown") << "xx"
                             << "ZartoAgent_en.qm"
                             << "xx";
    // An empty code also loads English and is stored empty, not replaced by en.
    QTest::newRow("empty") << ""
                           << "ZartoAgent_en.qm"
                           << "";
    QTest::newRow("en") << "en"
                        << "ZartoAgent_en.qm"
                        << "en";
}

void TstCtrlLang::codeTable()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, stored);

    copyTranslations();
    VurAgentCtrlMgr ctrl;
    ctrl.setLang(code);
    QCOMPARE(VurAgentCtrlMgr::langFileFor(code), QStringLiteral("/lang/") + file);
    QVERIFY(ctrl.m_pTranslator);
    QCOMPARE(QFileInfo(ctrl.m_pTranslator->filePath()).fileName(), file);
    // With Zh-TW the controller still answers Zh-TW, while the settings below hold zh-tw.
    QCOMPARE(ctrl.langCode(), code);
    IniSettings settings;
    QCOMPARE(settings.getString(QStringLiteral("SETTING"), QStringLiteral("Lang")), stored);
}

void TstCtrlLang::missingFileKeepsLanguage()
{
    copyTranslations();
    VurAgentCtrlMgr ctrl;
    ctrl.setLang(QStringLiteral("de"));
    // Kept to show that the German translator is still alive and loaded after the switch; setLang
    // must not destroy it when the new file is missing.
    QTranslator *german = ctrl.m_pTranslator;
    QFile::remove(m_env->programFolder() + QStringLiteral("/lang/ZartoAgent_fr.qm"));
    ctrl.setLang(QStringLiteral("fr"));
    // The French translator stays empty and uninstalled; German remains.
    QVERIFY(ctrl.m_pTranslator != german);
    QVERIFY(ctrl.m_pTranslator->isEmpty());
    QVERIFY(!german->isEmpty());
    // The choice is recorded even though its file could not be loaded.
    QCOMPARE(IniSettings().getString(QStringLiteral("SETTING"), QStringLiteral("Lang")),
             QStringLiteral("fr"));
    QCOMPARE(ctrl.langCode(), QStringLiteral("fr"));
}

void TstCtrlLang::firstStartUsesSystemLocale()
{
    copyTranslations();
    // A Lang key that is present but empty counts as a first start.
    m_env->writeDataFile(QStringLiteral("settings.ini"), "[SETTING]\nLang=\n");
    VurAgentCtrlMgr ctrl;
    // The constructor takes the system locale without a call of setLang. On a de_DE system the
    // code is de_DE, the setting becomes de_de and the file is the English one, as in the locale
    // name row above.
    QCOMPARE(ctrl.langCode(), QLocale::system().name());
    QCOMPARE(IniSettings().getString(QStringLiteral("SETTING"), QStringLiteral("Lang")),
             QLocale::system().name().toLower());
    QCOMPARE(QFileInfo(ctrl.m_pTranslator->filePath()).fileName(), QStringLiteral("ZartoAgent_en.qm"));
}

QTEST_MAIN(TstCtrlLang)
#include "tst_ctrllang.moc"
