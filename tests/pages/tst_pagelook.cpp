// The pages as they are drawn: tabs in every state of the tab container,
// the Settings sections' boxes, the My Device sections and the About box,
// checked on the rendered picture.

#include "../mappages/maplisttest.h"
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
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

// All tests share one PagesTestHome and its controller. Each sets the device, flags and registered
// list on the controller first, then builds a page, delivers statuses through actionFinish, and
// reads pixels from a grab of the page.
class TestPageLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tabsAfterClicks_data();
    void tabsAfterClicks();
    void sectionsKeepTheirBoxes_data();
    void sectionsKeepTheirBoxes();
    void backgroundIsOneGray_data();
    void backgroundIsOneGray();
    void hintKeepsOffTheFrame_data();
    void hintKeepsOffTheFrame();
    void aboutBoxIsCentred();
    void settingsPageBackAtTopAfterDeregistration();

private:
    // Saves a picture where ZARTO_PAGE_SHOTS names a folder, for a person to look at.
    static void keep(const QImage &image, const QString &name);
    static void clickTab(QTabWidget *tabs, int index);
    static bool iconIs(QTabWidget *tabs, int index, const QString &path);
    static int darkTextPixels(const QImage &image, const QRect &rect);
    static QList<Worker::DEVINFO> devices(int count);

    // Declared before mapServices, so it is destroyed after it.
    std::unique_ptr<PagesTestHome> home;
    std::unique_ptr<FakeService> mapServices;
};

void TestPageLook::initTestCase()
{
    home = std::make_unique<PagesTestHome>();
    home->detachAccountWorker();
    // The returned service is kept in a member, so it stays alive for as long as the tests run.
    mapServices = silenceMapServices();
}

// Qt Test calls this before every data row, not just once per test function, so flags, session and
// registered devices set by one row do not reach the next.
void TestPageLook::init()
{
    home->resetFlags();
    home->ctrl->m_sLangCode = QStringLiteral("en");
    home->ctrl->m_sSessionId = QStringLiteral("S-1");
    home->ctrl->m_sSignedInUser = QStringLiteral("rider@zarto.example");
    home->ctrl->m_RegDevList.clear();
}

// Does nothing unless the folder is named. The result of save() is not checked, so a folder that
// cannot be written to never fails a test.
void TestPageLook::keep(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZARTO_PAGE_SHOTS");
    if (!folder.isEmpty())
        image.save(QStringLiteral("%1/%2.png").arg(folder, name));
}

// Sends a real click to the middle of the tab instead of setting the current index, so the
// container's own handling of clicks is exercised, including the logo tab that must not become
// current.
void TestPageLook::clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// Icons cannot be compared directly, so both are rendered at the same size and their pictures
// compared.
bool TestPageLook::iconIs(QTabWidget *tabs, int index, const QString &path)
{
    return tabs->tabIcon(index).pixmap(30, 30).toImage() == QIcon(path).pixmap(30, 30).toImage();
}

// Pixels in the text colour of the tabs (#373737, give or take the smoothing).
int TestPageLook::darkTextPixels(const QImage &image, const QRect &rect)
{
    // Both ends of each loop are included, since bottom() and right() of a QRect are its last row
    // and column. 0x37 is 55, so a pixel counts when each of its channels lies between 44 and 66.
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

    // Without a device there is no map tab, although the type column says 2. The type matters only
    // when a device is present.
    QTest::newRow("signed in, no device") << false << 2 << "" << 0 << "DSL";
    QTest::newRow("no device, sync off") << false << 2 << "s" << 0 << "DSL";
    // With registration off the logo tab goes too, and the zero status means no registration
    // result is delivered. The two rows differ only in the map tab, which type 1 never gets.
    QTest::newRow("registration off, ZartoMkB") << true << 2 << "r" << 0 << "DMS";
    QTest::newRow("registration off, ZartoMkA") << true << 1 << "r" << 0 << "DS";
    // Sync off takes the Settings tab away once a registered device is present, whereas the row
    // without a device keeps it with the same flag.
    QTest::newRow("registered, sync off, ZartoMkB") << true << 2 << "s" << 11 << "DML";
    QTest::newRow("registered, sync off, ZartoMkA") << true << 1 << "s" << 11 << "DL";
    QTest::newRow("registered, ZartoMkB") << true << 2 << "" << 11 << "DMSL";
    QTest::newRow("registered, ZartoMkA") << true << 1 << "" << 11 << "DSL";
    // Statuses 14 and 12 lead to the same tabs as 11 does for the same type of device, so being
    // unregistered or on another account takes no tab away.
    QTest::newRow("not registered, ZartoMkB") << true << 2 << "" << 14 << "DMSL";
    QTest::newRow("other account, ZartoMkA") << true << 1 << "" << 12 << "DSL";
}

// Clicks through the tabs and keeps its own account of which tab should be current and how many
// web pages should have been opened. After every click it compares the container with that
// account, then checks the icon and text of every tab, not just of the one clicked.
void TestPageLook::tabsAfterClicks()
{
    QFETCH(bool, present);
    QFETCH(int, type);
    QFETCH(QString, flags);
    QFETCH(int, status);
    QFETCH(QString, roles);

    VurAgentCtrlMgr *ctrl = home->ctrl;
    // setDevice() returns the controller's own record, so the UUID is set in place. The device and
    // both flags have to be set before the container is built below.
    home->setDevice(present, type).sUUID = QStringLiteral("UUID-L1");
    ctrl->m_bSyncWidget = !flags.contains(QLatin1Char('s'));
    ctrl->m_bRegisterWidget = !flags.contains(QLatin1Char('r'));

    VurAgentInfoWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A zero status stands for no result, so the container is then tested just as it was
    // constructed.
    if (status)
        emit ctrl->actionFinish(actionStatus(status), QString());
    CustomTabWidget *tabs = w.tabWidget();
    QCOMPARE(tabs->count(), roles.size());

    // The logo has no entry because its picture does not change with the selection; the loop below
    // handles it separately.
    const QHash<QChar, QString> picture = {{QLatin1Char('D'), QStringLiteral("device")},
                                           {QLatin1Char('M'), QStringLiteral("map")},
                                           {QLatin1Char('S'), QStringLiteral("setting")}};
    // Without an L this is -1. The container must then report -1 for its logo page as well, and no
    // click below can be taken for one on the logo.
    const int logo = roles.indexOf(QLatin1Char('L'));
    QCOMPARE(tabs->indexOf(w.logoPage()), logo);

    int current = 0;
    // Compared with the size of openedUrls, so that list has to be empty when a row starts. With
    // "DSL" the logo is tab 2, so clicks 2 and 5 raise the count to 1 and then 2, while Settings,
    // tab 1, stays current both times.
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

        // Grabbed after the click, so the picture shows the tabs in the state the click has left
        // them in.
        const QImage bar = tabs->tabBar()->grab().toImage();
        keep(bar, QStringLiteral("tabs-%1-%2").arg(QString::fromLatin1(QTest::currentDataTag())).arg(k));
        for (int i = 0; i < roles.size(); ++i) {
            const QString at = QStringLiteral("%1, tab %2").arg(step).arg(i);
            if (i == logo) {
                QVERIFY2(tabs->tabText(i).isEmpty(), qPrintable(at));
                QVERIFY2(iconIs(tabs, i, QStringLiteral(":/res/vur_logo.png")), qPrintable(at));
                continue;
            }
            // For M this gives :/res/map_h.png while the tab is current and :/res/map_n.png
            // otherwise.
            const QString icon = QStringLiteral(":/res/%1_%2.png")
                                     .arg(picture.value(roles.at(i)),
                                          i == current ? QStringLiteral("h") : QStringLiteral("n"));
            QVERIFY2(iconIs(tabs, i, icon), qPrintable(at + QStringLiteral(" wants ") + icon));
            QVERIFY2(!tabs->tabText(i).isEmpty(), qPrintable(at));
            // The tab's text is drawn: the right half of the tab holds its end.
            const QRect rect = tabs->tabBar()->tabRect(i);
            // Starts at the middle column and is half the tab wide, so it stays inside the tab.
            // For a tab 101 px wide starting at 0 it covers columns 50 to 99. Text that was cut
            // off or not painted leaves too few dark pixels there.
            const QRect textHalf(rect.center().x(), rect.top(), rect.width() / 2, rect.height());
            QVERIFY2(darkTextPixels(bar, textHalf) > 10, qPrintable(at));
        }
    }

    // The Settings page, with its language choice, can always be reached.
    const int settings = roles.indexOf(QLatin1Char('S'));
    if (settings >= 0) {
        clickTab(tabs, settings);
        // QCOMPARE needs the same type on both sides, hence the cast to the base class.
        QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(w.settingPage()));
        QVERIFY(w.settingPage()->findChild<QComboBox *>(QStringLiteral("comboBox"))->isVisible());
    }
    keep(w.grab().toImage(),
         QStringLiteral("container-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

// Gives entries with distinct UUIDs counted from 0, so three devices are UUID-R0 to UUID-R2, dated
// 2026/01/01 to 2026/01/03. The day is a fixed 0 and one digit, so count must not go above 9.
QList<Worker::DEVINFO> TestPageLook::devices(int count)
{
    QList<Worker::DEVINFO> list;
    for (int i = 0; i < count; ++i) {
        Worker::DEVINFO info;
        info.sUUID = QStringLiteral("UUID-R%1").arg(i);
        info.sHwName = QStringLiteral("Vur Zarto 5%1").arg(i);
        info.sAddDate = QStringLiteral("2026/01/0%1").arg(i + 1);
        list << info;
    }
    return list;
}

// Each channel may differ by the tolerance itself but no more. The border gray, 128 with 24, thus
// takes 104 to 152, and the fill #dfdddd, at 223 and 221, can never pass for it.
static bool near(const QColor &c, int r, int g, int b, int tolerance)
{
    return qAbs(c.red() - r) <= tolerance && qAbs(c.green() - g) <= tolerance &&
           qAbs(c.blue() - b) <= tolerance;
}

// Every section box of a page, scrolled into view: the #dfdddd fill where no
// child covers it, the 1 px gray border, and rounded corners that show the
// page behind them.
void TestPageLook::sectionsKeepTheirBoxes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("boxes");
    QTest::newRow("Settings page") << "settings" << 4;  // sync section and three device entries
    QTest::newRow("My Device page") << "mydevice" << 2; // registration and versions sections
}

// Collects the wide boxes of a page, then for each one scrolls it into view, grabs the page and
// measures border, fill and corner in that one picture.
void TestPageLook::sectionsKeepTheirBoxes()
{
    QFETCH(QString, page);
    QFETCH(int, boxes);

    // UUID-R1 is also the second entry of devices(3), so the connected device is one of the
    // registered ones.
    home->setDevice(true, 2).sUUID = QStringLiteral("UUID-R1");
    home->ctrl->m_RegDevList = devices(3);
    std::unique_ptr<QWidget> w;
    if (page == QLatin1String("settings")) {
        auto *settings = new SettingWidget;
        // The full style is set before the status goes out. Status 40 makes the page build its
        // entries from m_RegDevList, so the list has to be filled before that too.
        settings->setLangOnlyStyle(0);
        w.reset(settings);
        emit home->ctrl->actionFinish(actionStatus(40), QString());
        QVERIFY(settings->syncSection());
    } else {
        w.reset(new MyDeviceWidget(nullptr, 1));
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *area = w->findChild<QScrollArea *>(QStringLiteral("scrollArea"));

    QList<QGroupBox *> found;
    for (QGroupBox *box : w->findChildren<QGroupBox *>()) {
        // Hidden boxes and narrow ones are left out, so only the page-wide sections are counted.
        if (box->isVisibleTo(w.get()) && box->width() > 600)
            found << box;
    }
    QCOMPARE(found.size(), boxes);

    for (QGroupBox *box : std::as_const(found)) {
        const QString what = box->parentWidget()->metaObject()->className();
        // Scrolling moves the box within the page, so it has to come before both the grab and the
        // mapping of the box's origin. Otherwise the points would be read from the wrong place.
        area->ensureWidgetVisible(box, 0, 0);
        const QImage shot = w->grab().toImage();
        keep(shot, QStringLiteral("box-%1-%2").arg(page, what));
        const QPoint origin = box->mapTo(w.get(), QPoint(0, 0));
        const int midY = box->height() / 2;
        // Takes coordinates relative to the box. They are used directly as image pixels, which
        // holds when the picture has one pixel per widget unit.
        auto at = [&](int x, int y) { return shot.pixelColor(origin + QPoint(x, y)); };

        // The frame's top: the first gray pixel down the box, right of any title.
        const int column = box->width() * 3 / 4;
        // Only the upper half is searched, so the bottom border is never taken for the top one. It
        // stays -1 if no gray is found.
        int top = -1;
        for (int y = 0; y < midY && top < 0; ++y) {
            if (near(at(column, y), 128, 128, 128, 24))
                top = y;
        }
        QVERIFY2(top >= 0, qPrintable(what + QStringLiteral(": no gray top border")));
        // The sides are probed at half height, well away from the rounded corners, in the very
        // first and last column of the box.
        QVERIFY2(near(at(0, midY), 128, 128, 128, 24),
                 qPrintable(what + QStringLiteral(": no gray left border")));
        QVERIFY2(near(at(box->width() - 1, midY), 128, 128, 128, 24),
                 qPrintable(what + QStringLiteral(": no gray right border")));

        // The fill: the inside points no other widget covers.
        int filled = 0;
        int other = 0;
        // Below the title, which the frame's top line carries.
        for (int y = top + box->fontMetrics().height() + 4; y < box->height() - 10; y += 3) {
            // A grid of every seventh column and third row is enough to sample the fill, and the
            // 10 px inset keeps the border out of it.
            for (int x = 10; x < box->width() - 10; x += 7) {
                // childAt() names the innermost widget at a point, so points on labels, buttons
                // and nested widgets are passed over.
                if (w->childAt(origin + QPoint(x, y)) != box)
                    continue;
                if (near(at(x, y), 0xdf, 0xdd, 0xdd, 2))
                    ++filled;
                else
                    ++other;
            }
        }
        // A minimum count is needed besides the absence of other colours; a box whose sampled
        // points were all covered by children would pass otherwise.
        QVERIFY2(filled > 50 && other == 0,
                 qPrintable(QStringLiteral("%1: %2 filled, %3 other").arg(what).arg(filled).arg(other)));

        // Rounded corners: the frame's corner pixel lies outside the arc.
        const QColor corner = at(0, top);
        // The tolerance of 40 is wider than for the border checks, so a smoothed gray pixel, 88 to
        // 168, still counts as a square corner.
        QVERIFY2(!near(corner, 128, 128, 128, 40) && !near(corner, 0xdf, 0xdd, 0xdd, 2),
                 qPrintable(what + QStringLiteral(": square corner ") + corner.name()));
    }
}

// The page background is one picture: the margins left of the sections and
// the room below them show the same gray from the top of a page to its bottom.
void TestPageLook::backgroundIsOneGray_data()
{
    QTest::addColumn<QString>("page");
    // What the number means depends on the page: a constructor argument for My Device,
    // SetLayoutStyle() for the map page and setLangOnlyStyle() for Settings, where 1 is the
    // language alone and 0 the full page.
    QTest::addColumn<int>("layout");
    QTest::newRow("My Device, registered") << "mydevice" << 0;
    QTest::newRow("My Device, not registered") << "mydevice" << 1;
    QTest::newRow("My Device, other account") << "mydevice" << 2;
    QTest::newRow("My Device, versions only") << "mydevice" << 3;
    QTest::newRow("map page, regions and storage") << "map" << 3;
    QTest::newRow("map page, everything") << "map" << 4;
    QTest::newRow("map page, storage and list") << "map" << 5;
    QTest::newRow("Settings, language only") << "settings" << 1;
    QTest::newRow("Settings, full") << "settings" << 0;
}

// Builds the page in the wanted layout and compares two columns of its left margin, row by row,
// with the background picture.
void TestPageLook::backgroundIsOneGray()
{
    QFETCH(QString, page);
    QFETCH(int, layout);

    home->setDevice(true, 2).sUUID = QStringLiteral("UUID-R1");
    home->ctrl->m_RegDevList = devices(1);
    std::unique_ptr<QWidget> w;
    if (page == QLatin1String("mydevice")) {
        w.reset(new MyDeviceWidget(nullptr, layout));
    } else if (page == QLatin1String("map")) {
        auto *map = new MapManagementWidget;
        map->SetLayoutStyle(layout);
        w.reset(map);
    } else {
        auto *settings = new SettingWidget;
        settings->setLangOnlyStyle(layout);
        w.reset(settings);
        // Sent in the language-only style as well, so a delivered device list must not disturb the
        // background there.
        emit home->ctrl->actionFinish(actionStatus(40), QString());
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *area = w->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // One pixel of the picture stands for all of it. The comparison below is exact, so even a
    // difference of one step in a channel fails.
    const QColor expected = QImage(QStringLiteral(":/background.png")).pixelColor(400, 300);

    // Scrolled to the top and to the bottom.
    for (int value : {0, area->verticalScrollBar()->maximum()}) {
        // On a page that fits its window the maximum is 0, and both passes look at the same
        // picture.
        area->verticalScrollBar()->setValue(value);
        const QImage shot = w->grab().toImage();
        keep(shot, QStringLiteral("background-%1-%2-%3").arg(page).arg(layout).arg(value));
        for (int y = 0; y < shot.height(); ++y) {
            for (int x : {3, 15}) {
                QVERIFY2(shot.pixelColor(x, y) == expected,
                         qPrintable(QStringLiteral("at %1,%2 (scrolled %3): %4, not %5")
                                        .arg(x)
                                        .arg(y)
                                        .arg(value)
                                        .arg(shot.pixelColor(x, y).name(), expected.name())));
            }
        }
    }
}

// The registration section's hint sits inside its box with room above and
// below: under the rule beneath the device line, and well clear of the box's
// bottom border.
void TestPageLook::hintKeepsOffTheFrame_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("secondBrand");
    QTest::newRow("not registered") << 1 << false;
    QTest::newRow("not registered, second brand") << 1 << true;
    QTest::newRow("other account") << 2 << false;
}

// Finds three heights in one grab of the section, namely the rule, the first and last row of hint
// text, and the bottom border, and checks the gaps between them.
void TestPageLook::hintKeepsOffTheFrame()
{
    QFETCH(int, layout);
    QFETCH(bool, secondBrand);
    // Brand and device name are put on the controller before the section is built and laid out
    // from them.
    home->ctrl->m_bSecondBrand = secondBrand;
    home->setDevice(true, 2).sHwName = QStringLiteral("Vur Zarto 530");
    MyDevRegWidget section(nullptr);
    section.setLayout(layout);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    const QImage shot = section.grab().toImage();
    keep(shot, QStringLiteral("hint-%1-%2").arg(layout).arg(secondBrand));

    auto *box = section.findChild<QGroupBox *>(QStringLiteral("groupBox"));
    const QRect frame = box->geometry();
    const int x = frame.left() + frame.width() * 3 / 4;
    // The bottom border: the lowest gray pixel in the box's column.
    int border = -1;
    // Searched from the bottom up, so the first gray pixel met is the lowest one.
    for (int y = frame.bottom(); y > frame.top() && border < 0; --y) {
        if (near(shot.pixelColor(x, y), 128, 128, 128, 24))
            border = y;
    }
    QVERIFY(border > 0);
    // The rule: the #b4b5b5 line above the hint.
    int rule = -1;
    // The rule colour with its tolerance takes red from 174 to 186, above the 104 to 152 allowed
    // for the border, so the two lines cannot be confused.
    for (int y = frame.top(); y < border && rule < 0; ++y) {
        if (near(shot.pixelColor(frame.left() + 40, y), 0xb4, 0xb5, 0xb5, 6))
            rule = y;
    }
    QVERIFY(rule > 0);
    // The hint's text in the accent colour, anywhere across the box.
    int first = -1;
    int last = -1;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int px = frame.left(); px <= frame.right(); ++px) {
            const QColor c = shot.pixelColor(px, y);
            // The limits are wide enough for the smoothed edges of the letters around #F05A1E,
            // which is 240, 90, 30, while the light gray fill fails on green and blue.
            if (c.red() > 200 && c.green() < 160 && c.blue() < 120) {
                if (first < 0)
                    first = y;
                last = y;
                // One coloured pixel settles a row. The first such row stays in first, and last
                // moves down with each further one.
                break;
            }
        }
    }
    QVERIFY(first > 0);
    // The difference counts one more than the empty rows between. With the rule at row 40 and text
    // from row 46 the difference is 6, which passes, and 5 rows are clear.
    QVERIFY2(first - rule >= 6, qPrintable(QStringLiteral("%1 px under the rule").arg(first - rule - 1)));
    QVERIFY2(border - last >= 10,
             qPrintable(QStringLiteral("%1 px above the border").arg(border - last - 1)));
}

// Measures centring on the drawn picture, because a label may be placed correctly while its text
// is aligned to one side.
void TestPageLook::aboutBoxIsCentred()
{
    {
        // Written before the dialog is built, as these are the values its labels are expected to
        // show at the end of the test.
        IniSettings settings;
        settings.setValue(QStringLiteral("AGENT"), QStringLiteral("version"), QStringLiteral("1.2.3.4"));
        settings.setValue(QStringLiteral("AGENT"), QStringLiteral("release"), QStringLiteral("2026/12/01"));
    }
    AboutDialog box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(514, 218));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const QImage shot = box.grab().toImage();
    keep(shot, QStringLiteral("about"));

    // Each line of text, and the button, centred across the box.
    auto centreOf = [&](const QRect &band, auto isInk) {
        // Tracks the outermost ink columns over the whole width of the box, using only the rows of
        // the band. Ink from column 200 to 313 gives 256.5. A band with no ink gives -1, which is
        // far enough from the middle to fail the check.
        int left = shot.width();
        int right = -1;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (isInk(shot.pixelColor(x, y))) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        return right < 0 ? -1.0 : (left + right) / 2.0;
    };
    auto dark = [](const QColor &c) { return c.lightness() < 120; };
    // Columns run from 0 to 513 in a box 514 wide, so the middle is 256.5 and not 257.
    const double middle = (box.width() - 1) / 2.0;
    for (const char *name : {"label_version", "label_release", "label_copyright"}) {
        auto *label = box.findChild<QLabel *>(QString::fromLatin1(name));
        const double centre = centreOf(label->geometry(), dark);
        QVERIFY2(qAbs(centre - middle) <= 2.0, qPrintable(QStringLiteral("%1 centred at %2, the box at %3")
                                                              .arg(QString::fromLatin1(name))
                                                              .arg(centre)
                                                              .arg(middle)));
    }
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("btn_ok"));
    auto frame = [](const QColor &c) { return c.lightness() < 235; };
    // A band of four rows just below the button's top edge is enough to find its left and right
    // sides. The limit of 235 also catches a frame much lighter than the text.
    const double buttonCentre = centreOf(QRect(0, ok->y() + 2, box.width(), 4), frame);
    QVERIFY2(qAbs(buttonCentre - middle) <= 2.0, qPrintable(QString::number(buttonCentre)));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("label_version"))->text(), QStringLiteral("1.2.3.4"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("label_release"))->text(), QStringLiteral("2026/12/01"));
}

// Scrolls a long Settings page to its end, then replays the statuses of a deregistration with a
// list one entry shorter, and expects the page to return to its top.
void TestPageLook::settingsPageBackAtTopAfterDeregistration()
{
    home->setDevice(false, 2);
    home->ctrl->m_RegDevList = devices(5);
    SettingWidget page;
    page.setLangOnlyStyle(0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    emit home->ctrl->actionFinish(actionStatus(40), QString());
    auto *area = page.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // The new entries are laid out through posted events, so these have to be handled before the
    // scroll range can be relied on.
    QCoreApplication::processEvents();
    // Makes sure there is a real distance to scroll; on a short page the value would be 0 at the
    // end whatever the code did.
    QVERIFY(area->verticalScrollBar()->maximum() > 300);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());

    // The last entry is deregistered; the new list comes back shorter.
    const QList<DevSettingWidget *> entries = page.findChildren<DevSettingWidget *>();
    QCOMPARE(entries.size(), 5);
    // Status 26 goes out while the controller still holds five devices. The shorter list is put in
    // place only then, and status 40 makes the page rebuild from it.
    emit home->ctrl->actionFinish(actionStatus(26), QString());
    home->ctrl->m_RegDevList = devices(4);
    emit home->ctrl->actionFinish(actionStatus(40), QString());
    QCoreApplication::processEvents();
    QCOMPARE(page.findChildren<DevSettingWidget *>().size(), 4);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    auto *title = page.findChild<QLabel *>(QStringLiteral("label_setting"));
    QVERIFY(title->isVisible());
    // A negative height would mean the title is still scrolled off above the page, which
    // isVisible() alone does not tell.
    QVERIFY(title->mapTo(&page, QPoint(0, 0)).y() >= 0);
    keep(page.grab().toImage(), QStringLiteral("settings-after-deregistration"));
}

QTEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
