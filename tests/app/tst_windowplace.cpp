// Where the main window and its About box open, on a screen larger than the
// window (the offscreen platform's own screen is exactly the window's size).
#include "app/vuragentmaindialog.h"
#include "pages/aboutdialog.h"

#include "testenv.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestWindowPlace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowCentredOnItsScreen();
    void aboutBoxOverTheWindow();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestWindowPlace::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    VurAgentMainDialog::setWelcomePauseMs(0);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void TestWindowPlace::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestWindowPlace::cleanup()
{
    m_env.reset();
}

// Placed by the program before it shows, so the toolkit's idea of where the
// window is and where it really is are the same.
void TestWindowPlace::windowCentredOnItsScreen()
{
    VurAgentMainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), QRect(560, 240, 800, 600));
    // Hidden in the tray and opened again: where it was.
    window.move(100, 50);
    window.hide();
    window.show();
    QCOMPARE(window.pos(), QPoint(100, 50));
}

void TestWindowPlace::aboutBoxOverTheWindow()
{
    VurAgentMainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(100, 50); // dragged away from the middle of the screen
    QRect shown;
    QTimer::singleShot(0, this, [&shown] {
        QPointer<AboutDialog> box = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->geometry();
        box->accept();
    });
    window.about();
    QVERIFY(!shown.isEmpty());
    QVERIFY2(window.geometry().contains(shown),
             qPrintable(QStringLiteral("box at %1,%2").arg(shown.x()).arg(shown.y())));
    QVERIFY(qAbs(shown.center().x() - window.geometry().center().x()) <= 1);
    QVERIFY(qAbs(shown.center().y() - window.geometry().center().y()) <= 1);
}

int main(int argc, char *argv[])
{
    // One screen of 1920x1080 for the offscreen platform.
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/screens-XXXXXX.json"));
    if (!config.open())
        return 1;
    config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TestWindowPlace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplace.moc"
