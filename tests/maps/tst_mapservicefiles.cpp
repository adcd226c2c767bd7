/*
 * Feeds hand-written work files to the manager's parsers and compares the fields and strings that
 * result. Each case starts with a new environment and manager, so nothing parsed in one case
 * reaches the next. Within a case the order matters: later calls show what a missing or replaced
 * file does to values already there.
 */
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "testenv.h"

#include <QFile>
#include <QTest>

// Translated region names, map credits and shop links read from the work
// files the map service's replies leave.
class TstMapServiceFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void translatedNames();
    void credits();
    void shopLinks();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
};

void TstMapServiceFiles::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
}

void TstMapServiceFiles::cleanup()
{
    m_ctrl.reset();
    m_env.reset();
}

void TstMapServiceFiles::translatedNames()
{
    m_env->writeDataFile(QStringLiteral("temp/maplanguagework.script"),
                         QStringLiteral("A;\u00c4-Land\r\n\r\nB\r\nC;Ce\r\nC;Cé\r\n").toUtf8());
    m_ctrl->LoadCountryLangScript();
    // One entry for each of the five line breaks, the blank line included.
    QCOMPARE(m_ctrl->m_CountryLangLines.size(), 5);
    // B has no translation, so the key itself stands in for the name.
    QCOMPARE(m_ctrl->GetCountryLangNameList({QStringLiteral("A"), QStringLiteral("B")}),
             QStringLiteral("\u00c4-Land, B"));
    // A key found on two lines gives both names, in file order.
    QCOMPARE(m_ctrl->GetCountryLangNameList({QStringLiteral("C")}), QStringLiteral("Ce, Cé"));
    QCOMPARE(m_ctrl->GetCountryLangNameList({}), QString());

    // A file that cannot be opened keeps the lines read before.
    QFile::remove(WorkFiles::tempFile(WorkFiles::kMapLanguageWork));
    m_ctrl->LoadCountryLangScript();
    QCOMPARE(m_ctrl->m_CountryLangLines.size(), 5);
}

void TstMapServiceFiles::credits()
{
    // Without a work file the call still succeeds and reports "0", not an empty string.
    QVERIFY(m_ctrl->GenerateCreditExpiredDay());
    QCOMPARE(m_ctrl->m_CreditTotal, QStringLiteral("0"));
    QCOMPARE(m_ctrl->m_CreditFirstDate, QStringLiteral("0"));
    m_env->writeDataFile(QStringLiteral("temp/querymapcreditwork.script"),
                         "Credit;10;8;1;2014/01/01\r\nCredit;short\r\nOther;20;18;2;2015/02/02\r\n");
    // The last complete row wins whatever its first field says: 20 from "Other" replaces 10, and
    // the short row is passed over.
    QVERIFY(m_ctrl->GenerateCreditExpiredDay());
    QCOMPARE(m_ctrl->m_CreditTotal, QStringLiteral("20"));
    QCOMPARE(m_ctrl->m_CreditAvailable, QStringLiteral("18"));
    QCOMPARE(m_ctrl->m_CreditExpired, QStringLiteral("2"));
    QCOMPARE(m_ctrl->m_CreditFirstDate, QStringLiteral("2015/02/02"));
}

void TstMapServiceFiles::shopLinks()
{
    m_ctrl->m_EShopAdditionCreditsUrl = QStringLiteral("stale");
    QVERIFY(m_ctrl->GenerateEShopURL()); // missing: created empty
    QVERIFY(m_ctrl->m_EShopAdditionCreditsUrl.isEmpty());
    m_env->writeDataFile(QStringLiteral("temp/eshopurlwork.script"),
                         "availableaddmap;Europe;addition;https://shop/a\r\n"
                         "availableaddmap;World;credits;https://shop/c\r\n"
                         "availableaddmap;Asia;unknown;https://shop/x\r\n"
                         "availableaddmap;short\r\n");
    // The third field picks the link. "unknown" matches none, yet its row still sets the region;
    // the short row changes nothing.
    QVERIFY(m_ctrl->GenerateEShopURL());
    QCOMPARE(m_ctrl->m_EShopAdditionUrl, QStringLiteral("https://shop/a"));
    QCOMPARE(m_ctrl->m_EShopCreditsUrl, QStringLiteral("https://shop/c"));
    QVERIFY(m_ctrl->m_EShopAdditionCreditsUrl.isEmpty());
    QCOMPARE(m_ctrl->m_EShopRegion, QStringLiteral("Asia"));
}

QTEST_GUILESS_MAIN(TstMapServiceFiles)
#include "tst_mapservicefiles.moc"
