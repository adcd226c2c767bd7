#include "langtest.h"

#include "core/inisettings.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

// The texts that the code fills in at run time follow the punctuation of the
// language, not the English one: French sets a no-break space before "?" and
// ":", Chinese its own full-width marks. A label joined in the code from
// English marks shows up here. One English word in two uses reaches two
// texts, so a language can word each its own way.
class TestPunctuation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void marksOfTheLanguage_data();
    void marksOfTheLanguage();
    void filterAndMapRowWordedApart();

private:
    std::unique_ptr<LangTestHome> m_home;
};

namespace {

QString withoutMarkup(const QString &text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return plain;
}

// What breaks the language's punctuation in one text; empty when nothing does.
QString fault(const QString &code, const QString &text)
{
    static const QRegularExpression french(QStringLiteral("[^\\x{a0}\\x{202f}\\d][?:!;]|[?!;:][^\\s\\d\"/]"));
    static const QRegularExpression chinese(
        QStringLiteral("\\p{Han}\\s*[:()\\[\\]]|[:()\\[\\]]\\s*\\p{Han}|\\.\\.\\.|\\p{Han} \\p{Han}"));
    const QString plain = withoutMarkup(text);
    const QRegularExpressionMatch match = (code == QLatin1String("fr") ? french : chinese).match(plain);
    return match.hasMatch() ? match.captured(0) : QString();
}

} // namespace

void TestPunctuation::initTestCase()
{
    m_home = std::make_unique<LangTestHome>();
    // A last backup, so that the registration section shows its date line.
    IniSettings().setValue(QStringLiteral("ZB00112233445566"), QStringLiteral("backuptime"),
                           QStringLiteral("2026/12/01 10:00"));
    IniSettings().setValue(QStringLiteral("ZB00112233445566"), QStringLiteral("connect"),
                           QStringLiteral("2026/12/02"));
}

void TestPunctuation::marksOfTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::newRow("fr") << "fr"
                        << "fr";
    QTest::newRow("zh-cn") << "zh-cn"
                           << "zh_cn";
    QTest::newRow("zh-tw") << "zh-tw"
                           << "zh_tw";
}

void TestPunctuation::marksOfTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QTranslator translator;
    QVERIFY(translator.load(builtQm(qPrintable(file))));
    QCoreApplication::installTranslator(&translator);
    m_home->ctrl->m_sLangCode = code;

    QStringList faults;
    QStringList seen;
    {
        std::vector<FormRoot> roots = buildAllForms();
        for (FormRoot &root : roots) {
            const QMap<QString, QString> texts = visibleTexts(root.widget.get());
            for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
                seen << it.value();
                const QString bad = fault(code, it.value());
                if (!bad.isEmpty())
                    faults << QStringLiteral("%1 \"%2\": \"%3\"").arg(it.key(), it.value(), bad);
            }
            for (QComboBox *box : root.widget->findChildren<QComboBox *>()) {
                for (int i = 0; i < box->count(); ++i) {
                    const QString bad = fault(code, box->itemText(i));
                    if (!bad.isEmpty())
                        faults << QStringLiteral("%1 item \"%2\": \"%3\"")
                                      .arg(box->objectName(), box->itemText(i), bad);
                }
            }
        }
    }
    QCoreApplication::removeTranslator(&translator);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The texts joined at run time are among those looked at.
    const QString lastConnected =
        translator.translate("QObject", "Last connected: %1").arg(QStringLiteral("2026/12/02"));
    const QString lastBackup =
        translator.translate("QObject", "Last backup: %1").arg(QStringLiteral("2026/12/01 10:00"));
    QVERIFY2(seen.contains(lastConnected), qPrintable(lastConnected));
    QVERIFY2(seen.contains(lastBackup), qPrintable(lastBackup));
}

// The filter's "Installed" speaks of the maps, the row's of one map: in
// French the one is plural, the other singular.
void TestPunctuation::filterAndMapRowWordedApart()
{
    QTranslator translator;
    QVERIFY(translator.load(builtQm("fr")));
    QCoreApplication::installTranslator(&translator);
    m_home->ctrl->m_sLangCode = QStringLiteral("fr");
    QStringList filter;
    QStringList rows;
    {
        MapManagementWidget page;
        page.ShowMapListLayout(2);
        page.show();
        QCoreApplication::processEvents();
        auto *box = page.listHead()->findChild<QComboBox *>(QStringLiteral("SelectComboBox"));
        QVERIFY(box);
        for (int i = 0; i < box->count(); ++i)
            filter << box->itemText(i);
        for (QLabel *label : page.findChildren<QLabel *>(QStringLiteral("MapNameLabel")))
            rows << label->text();
    }
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(filter, QStringList({QStringLiteral("Toutes les cartes"), QStringLiteral("Installées"),
                                  QStringLiteral("non installées")}));
    QVERIFY2(rows.contains(QStringLiteral("Germany - Installée")), qPrintable(rows.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestPunctuation)
#include "tst_punctuation.moc"
