#include "langtest.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

// Switching the language at run time, German, then English, then Chinese:
// every open form shows what a form built in that language shows.
class TestLangSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void switchReappliesEveryForm();

private:
    std::unique_ptr<LangTestHome> m_home;
};

namespace {

// The dialogs are modal: the language cannot change while one is open. The
// main window is the one dialog that stays open.
bool isDialog(const FormRoot &root)
{
    if (root.name == QLatin1String("VurAgentMainDialog"))
        return false;
    return qobject_cast<QDialog *>(root.widget.get()) || root.name == QLatin1String("AboutDialog");
}

// Texts of brand words and markup alone read the same in every language.
bool hasWords(const QString &text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return plain.contains(QRegularExpression(QStringLiteral("\\p{Ll}{3}")));
}

QMap<QString, QString> textsOf(const std::vector<FormRoot> &roots)
{
    QMap<QString, QString> texts;
    int index = 0;
    for (const FormRoot &root : roots) {
        ++index;
        if (isDialog(root))
            continue;
        const QMap<QString, QString> own = visibleTexts(root.widget.get());
        const QString prefix = QStringLiteral("%1#%2 ").arg(root.name).arg(index);
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            texts.insert(prefix + it.key(), it.value());
    }
    return texts;
}

template <typename T> T *child(const std::vector<FormRoot> &roots, const char *form, const char *object)
{
    for (const FormRoot &root : roots) {
        for (T *w : root.widget->findChildren<T *>(QString::fromLatin1(object))) {
            if (formOf(w) == QLatin1String(form))
                return w;
        }
    }
    return nullptr;
}

} // namespace

void TestLangSwitch::initTestCase()
{
    m_home = std::make_unique<LangTestHome>();
}

void TestLangSwitch::switchReappliesEveryForm()
{
    std::vector<FormRoot> open = buildAllForms();
    QLabel *title = child<QLabel>(open, "BasicSettingWidget", "label_setting");
    QPushButton *save = child<QPushButton>(open, "BasicSettingWidget", "btn_Save");
    QPushButton *signIn = child<QPushButton>(open, "Login_fbWidget", "btn_login");
    QLabel *history = child<QLabel>(open, "SyncSettingWidget", "label_History");
    QVERIFY(title && save && signIn && history);
    const QString englishTitle = title->text();
    QCOMPARE(englishTitle, QStringLiteral("Basic settings"));

    const struct
    {
        const char *code;
        const char *file;
    } steps[] = {{"de", "de"}, {"en", "en"}, {"zh-cn", "zh_cn"}};
    for (const auto &step : steps) {
        const QString code = QString::fromLatin1(step.code);
        QTranslator expected;
        QVERIFY(expected.load(builtQm(step.file)));
        const QMap<QString, QString> before = textsOf(open);
        m_home->ctrl->setLang(code);
        QCoreApplication::processEvents();

        // A few texts straight from the compiled file.
        const QString wantTitle = expected.translate("BasicSettingWidget", "Basic settings");
        QVERIFY2(!wantTitle.isEmpty(), step.code);
        QCOMPARE(title->text(), wantTitle);
        QCOMPARE(save->text(), expected.translate("QObject", "Save"));
        QCOMPARE(signIn->text(), expected.translate("Login_fbWidget", "Sign in"));
        QCOMPARE(history->text(), expected.translate("SyncSettingWidget", "History"));
        if (code != QLatin1String("en"))
            QVERIFY2(title->text() != englishTitle, step.code);

        // Every form, open since the start, against the same forms built now:
        // a text that kept the previous language while a new form shows
        // another was not re-applied.
        const QMap<QString, QString> shown = textsOf(open);
        std::vector<FormRoot> fresh = buildAllForms();
        const QMap<QString, QString> built = textsOf(fresh);
        QStringList stale;
        for (auto it = built.cbegin(); it != built.cend(); ++it) {
            const QString now = shown.value(it.key());
            if (now != it.value() && now == before.value(it.key()) && hasWords(now))
                stale << QStringLiteral("%1 [%2]: shows \"%3\", a new form shows \"%4\"")
                             .arg(it.key(), code, shown.value(it.key()), it.value());
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestLangSwitch)
#include "tst_langswitch.moc"
