/*
 * Checks with Qt Test that the agent's version stored in settings.ini reaches the title bar and
 * the About box, and that the close button hides the window. Each data-driven test first writes or
 * removes the AGENT keys through a short-lived IniSettings, then builds the widget and looks up
 * its labels by object name. So the settings must be in place before the widget is constructed,
 * and renaming a label in the widget breaks the lookup here.
 */
#include "app/titlebar.h"
#include "core/inisettings.h"
#include "pages/aboutdialog.h"

#include "testenv.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The title bar and the About box read the agent's version from settings.ini.
class TestTitleBar : public QObject
{
    Q_OBJECT
private slots:
    void versionInParentheses_data();
    void versionInParentheses();
    void closeHidesTheWindow();
    void aboutShowsVersionAndRelease_data();
    void aboutShowsVersionAndRelease();
};

void TestTitleBar::versionInParentheses_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("version") << "1.0.0"
                             << "(1.0.0)";
    // An empty stored value stands for a key that is removed; the parentheses stay, so the label
    // reads "()".
    QTest::newRow("missing") << ""
                             << "()";
}

void TestTitleBar::versionInParentheses()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TestEnv env;
    {
        // The block ends the settings object before the bar is built.
        IniSettings settings;
        if (stored.isEmpty())
            settings.remove(QStringLiteral("AGENT"), QStringLiteral("version"));
        else
            settings.setValue(QStringLiteral("AGENT"), QStringLiteral("version"), stored);
    }
    QWidget window;
    TitleBar bar(&window);
    QCOMPARE(bar.size(), QSize(800, 46));
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("lab_version"))->text(), shown);
    QVERIFY(!bar.findChild<QLabel *>(QStringLiteral("lab_icon_1"))->pixmap().isNull());
    QVERIFY(!bar.findChild<QLabel *>(QStringLiteral("lab_icon_2"))->pixmap().isNull());
}

void TestTitleBar::closeHidesTheWindow()
{
    TestEnv env;
    QWidget window;
    // The window owns the bar through the parent link, so no delete is needed.
    auto *bar = new TitleBar(&window);
    window.show();
    // Without a window really on screen, the final check would pass even if the click did nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("btn_close")), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void TestTitleBar::aboutShowsVersionAndRelease_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored") << true;
    QTest::newRow("missing") << false;
}

void TestTitleBar::aboutShowsVersionAndRelease()
{
    QFETCH(bool, stored);
    TestEnv env;
    {
        IniSettings settings;
        if (stored) {
            settings.setValue(QStringLiteral("AGENT"), QStringLiteral("version"), QStringLiteral("2.3.4"));
            settings.setValue(QStringLiteral("AGENT"), QStringLiteral("release"),
                              QStringLiteral("2026/12/21"));
        } else {
            settings.remove(QStringLiteral("AGENT"), QStringLiteral("version"));
            settings.remove(QStringLiteral("AGENT"), QStringLiteral("release"));
        }
    }
    AboutDialog box(nullptr);
    // With the key missing the label is empty; unlike the title bar, it adds no parentheses.
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("label_version"))->text(),
             stored ? QStringLiteral("2.3.4") : QString());
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("label_release"))->text(),
             stored ? QStringLiteral("2026/12/21") : QString());
    QCOMPARE(box.windowTitle(), QStringLiteral("About ZartoAgent"));
    QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Closing the box never ends the program, even as the last window.
    QVERIFY(!box.testAttribute(Qt::WA_QuitOnClose));
}

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
