/*
 * Loads pictures from the embedded resources by path and compares their pixel sizes with the ones
 * expected here. initTestCase registers the resource collections first, then pictureLoads runs
 * once for each row of the table. QImage is enough for this and needs no GUI application, which is
 * why the plain main macro at the end will do.
 */
#include <QImage>
#include <QtTest>

// The embedded pictures the windows name, at the sizes the forms lay them out.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pictureLoads_data();
    void pictureLoads();
};

void TestResources::initTestCase()
{
    // The pictures live in the library: registering them from here is what
    // makes this program need the library, whatever the linker drops.
    Q_INIT_RESOURCE(common);
    // The macro takes the base name of a .qrc file, so a new collection needs its own line here
    // before its pictures can be listed below.
    Q_INIT_RESOURCE(dialogs);
    Q_INIT_RESOURCE(mappages);
    Q_INIT_RESOURCE(pages);
    Q_INIT_RESOURCE(settings);
    Q_INIT_RESOURCE(sync);
}

void TestResources::pictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << ":/background.png" << QSize(800, 600);
    QTest::newRow("background under res") << ":/res/background.png" << QSize(800, 600);
    QTest::newRow("header") << ":/res/header-bg.png" << QSize(800, 46);
    QTest::newRow("footer") << ":/footer-bg.png" << QSize(800, 61);
    QTest::newRow("welcome") << ":/res/welcome-logo.png" << QSize(552, 134);
    // Same picture as the row above without the slash after the colon; both spellings have to
    // load.
    QTest::newRow("welcome short path") << ":res/welcome-logo.png" << QSize(552, 134);
    QTest::newRow("product name") << ":res/zartoagent.png" << QSize(162, 27);
    QTest::newRow("form logo") << ":/logo.png" << QSize(162, 27);
    QTest::newRow("brand mark") << ":res/vurzarto128.png" << QSize(128, 128);
    QTest::newRow("tray icon") << ":res/vurzarto16.png" << QSize(16, 16);
    // This path has no suffix, so the image format has to be told from the content.
    QTest::newRow("close") << ":/close" << QSize(12, 12);
    QTest::newRow("close white") << ":/res/close_w.png" << QSize(12, 12);
    QTest::newRow("button") << ":/res/button_n_w.png" << QSize(150, 45);
    QTest::newRow("button hover") << ":/res/button_h_w.png" << QSize(150, 45);
    QTest::newRow("footer button") << ":/res/button_n_footer.png" << QSize(150, 45);
    QTest::newRow("footer button hover") << ":/res/button_h_footer.png" << QSize(150, 45);
    QTest::newRow("normal button") << ":/res/Normal_button.png" << QSize(150, 45);
    // The path must match the embedded name letter by letter, so its spelling may change only
    // together with the resource.
    QTest::newRow("input field") << ":/intput_login.png" << QSize(311, 41);
    QTest::newRow("check box") << ":/res/check-box.png" << QSize(20, 20);
    QTest::newRow("check box ticked") << ":/res/check-box_check.png" << QSize(20, 20);
    QTest::newRow("brand logo") << ":res/vur_logo.png" << QSize(120, 40);
    QTest::newRow("second brand logo") << ":res/obn_logo.png" << QSize(120, 40);
}

void TestResources::pictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // Checked before the size because a picture that fails to load has size 0 x 0; the message
    // names the path.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
