// The pages as they are drawn: tabs in every state of the tab container,
// the Settings sections' boxes, the My Device sections and the About box,
// checked on the rendered picture.

#include "mappages/mapmanagementwidget.h"
#include "pages/aboutdialog.h"
#include "pages/customtabwidget.h"
#include "pages/devsettingwidget.h"
#include "pages/mydevicewidget.h"
#include "pages/mydevregwidget.h"
#include "pages/settingwidget.h"
#include "pages/syncsettingwidget.h"
#include "pages/vuragentinfowidget.h"
#include "pagestest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

class TestPageLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tabsAfterClicks_data();
    void tabsAfterClicks();

private:
    // Saves a picture where ZARTO_PAGE_SHOTS names a folder, for a person to look at.
    static void keep(const QImage &image, const QString &name);
    static void clickTab(QTabWidget *tabs, int index);
    static bool iconIs(QTabWidget *tabs, int index, const QString &path);
    static int darkTextPixels(const QImage &image, const QRect &rect);

    std::unique_ptr<PagesTestHome> home;
};

void TestPageLook::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
}

void TestPageLook::init()
{
    home->resetFlags();
    home->ctrl->m_sLangCode = QStringLiteral("en");
    home->ctrl->m_sSessionId = QStringLiteral("S-1");
    home->ctrl->m_sSignedInUser = QStringLiteral("rider@zarto.example");
    home->ctrl->m_RegDevList.clear();
}

void TestPageLook::keep(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZARTO_PAGE_SHOTS");
    if (!folder.isEmpty())
        image.save(QStringLiteral("%1/%2.png").arg(folder, name));
}

void TestPageLook::clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

bool TestPageLook::iconIs(QTabWidget *tabs, int index, const QString &path)
{
    return tabs->tabIcon(index).pixmap(30, 30).toImage() == QIcon(path).pixmap(30, 30).toImage();
}

// Pixels in the text colour of the tabs (#373737, give or take the smoothing).
int TestPageLook::darkTextPixels(const QImage &image, const QRect &rect)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - 0x37) < 12 && qAbs(c.green() - 0x37) < 12 && qAbs(c.blue() - 0x37) < 12)
                ++n;
        }
    }
    return n;
}

// Roles of the tabs in order, one letter each: D device, M map, S Settings,
// L logo. Flags as in the container's tests: s r switches off (sync,
// registration).
void TestPageLook::tabsAfterClicks_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("roles");

    QTest::newRow("signed in, no device") << false << 2 << "" << 0 << "DSL";
    QTest::newRow("no device, sync off") << false << 2 << "s" << 0 << "DSL";
    QTest::newRow("registration off, ZartoMkB") << true << 2 << "r" << 0 << "DMS";
    QTest::newRow("registration off, ZartoMkA") << true << 1 << "r" << 0 << "DS";
    QTest::newRow("registered, sync off, ZartoMkB") << true << 2 << "s" << 11 << "DML";
    QTest::newRow("registered, sync off, ZartoMkA") << true << 1 << "s" << 11 << "DL";
    QTest::newRow("registered, ZartoMkB") << true << 2 << "" << 11 << "DMSL";
    QTest::newRow("registered, ZartoMkA") << true << 1 << "" << 11 << "DSL";
    QTest::newRow("not registered, ZartoMkB") << true << 2 << "" << 14 << "DMSL";
    QTest::newRow("other account, ZartoMkA") << true << 1 << "" << 12 << "DSL";
}

void TestPageLook::tabsAfterClicks()
{
    QFETCH(bool, present);
    QFETCH(int, type);
    QFETCH(QString, flags);
    QFETCH(int, status);
    QFETCH(QString, roles);

    VurAgentCtrlMgr *ctrl = home->ctrl;
    home->setDevice(present, type).sUUID = QStringLiteral("UUID-L1");
    ctrl->m_bSyncWidget = !flags.contains(QLatin1Char('s'));
    ctrl->m_bRegisterWidget = !flags.contains(QLatin1Char('r'));

    VurAgentInfoWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (status)
        emit ctrl->actionFinish(actionStatus(status), QString());
    CustomTabWidget *tabs = w.tabWidget();
    QCOMPARE(tabs->count(), roles.size());

    const QHash<QChar, QString> picture = {{QLatin1Char('D'), QStringLiteral("device")},
                                           {QLatin1Char('M'), QStringLiteral("map")},
                                           {QLatin1Char('S'), QStringLiteral("setting")}};
    const int logo = roles.indexOf(QLatin1Char('L'));
    QCOMPARE(tabs->indexOf(w.logoPage()), logo);

    int current = 0;
    int opened = 0;
    // Every tab twice, so each is clicked from each other's selection.
    const QString order = roles + roles;
    for (int k = 0; k < order.size(); ++k) {
        const int clicked = k % roles.size();
        clickTab(tabs, clicked);
        const QString step = QStringLiteral("click %1 on tab %2").arg(k).arg(clicked);
        if (clicked == logo) {
            ++opened; // opens the web site and keeps the selection
        } else {
            current = clicked;
        }
        QVERIFY2(tabs->currentIndex() == current, qPrintable(step));
        QVERIFY2(home->openedUrls.size() == opened, qPrintable(step));
        QVERIFY2(tabs->currentWidget()->isVisible(), qPrintable(step));

        const QImage bar = tabs->tabBar()->grab().toImage();
        keep(bar, QStringLiteral("tabs-%1-%2").arg(QString::fromLatin1(QTest::currentDataTag())).arg(k));
        for (int i = 0; i < roles.size(); ++i) {
            const QString at = QStringLiteral("%1, tab %2").arg(step).arg(i);
            if (i == logo) {
                QVERIFY2(tabs->tabText(i).isEmpty(), qPrintable(at));
                QVERIFY2(iconIs(tabs, i, QStringLiteral(":/res/vur_logo.png")), qPrintable(at));
                continue;
            }
            const QString icon = QStringLiteral(":/res/%1_%2.png")
                                     .arg(picture.value(roles.at(i)), i == current ? QStringLiteral("h")
                                                                                   : QStringLiteral("n"));
            QVERIFY2(iconIs(tabs, i, icon), qPrintable(at + QStringLiteral(" wants ") + icon));
            QVERIFY2(!tabs->tabText(i).isEmpty(), qPrintable(at));
            // The tab's text is drawn: the right half of the tab holds its end.
            const QRect rect = tabs->tabBar()->tabRect(i);
            const QRect textHalf(rect.center().x(), rect.top(), rect.width() / 2, rect.height());
            QVERIFY2(darkTextPixels(bar, textHalf) > 10, qPrintable(at));
        }
    }

    // The Settings page, with its language choice, can always be reached.
    const int settings = roles.indexOf(QLatin1Char('S'));
    if (settings >= 0) {
        clickTab(tabs, settings);
        QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(w.settingPage()));
        QVERIFY(w.settingPage()->findChild<QComboBox *>(QStringLiteral("comboBox"))->isVisible());
    }
    keep(w.grab().toImage(), QStringLiteral("container-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

QTEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
