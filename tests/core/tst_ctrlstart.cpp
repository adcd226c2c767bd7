/*
 * Checks what constructing the controller does to the settings and which state it starts with.
 * Each test gets its own folders from init, arranges files in them, and only then creates a
 * controller, because the constructor reads those files once they are in place. Results are read
 * back through IniSettings, the controller's getters or the files themselves. Two tests go beyond
 * construction: one compares repeated getInstance calls, the other runs the event loop to its end
 * to see a postponed write happen.
 */
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>

class TstCtrlStart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartCopiesDefaults();
    void laterStartRefreshesOnlyAgent();
    void noDefaults();
    void brand_data();
    void brand();
    void featureSwitches_data();
    void featureSwitches();
    void currentDeviceAtStart();
    void getInstanceIsOneObject();
    void pendingSettingsWrittenAtQuit();
    void settingsLeftoversRemovedAtStart();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TstCtrlStart::init()
{
    // No controller is made here: the tests must first lay out the files that its constructor will
    // find.
    m_env = std::make_unique<TestEnv>();
}

void TstCtrlStart::cleanup()
{
    m_env.reset();
}

void TstCtrlStart::firstStartCopiesDefaults()
{
    // Confirms the starting point, since an existing user file would lead to the update path
    // instead of the copy.
    QVERIFY(!QFile::exists(IniSettings::userFile()));
    VurAgentCtrlMgr ctrl;
    QVERIFY(QFile::exists(IniSettings::userFile()));
    IniSettings settings;
    QCOMPARE(settings.getString(QStringLiteral("URL"), QStringLiteral("VurShare")),
             settings.getDefString(QStringLiteral("URL"), QStringLiteral("VurShare")));
    // Construction also creates the temp folder, which later work can then rely on.
    QVERIFY(QFileInfo(Folders::tempFolder()).isDir());
}

void TstCtrlStart::laterStartRefreshesOnlyAgent()
{
    // An older user file with values that differ from the defaults, so that each comparison below
    // can tell a kept value from a replaced one. Only version and release in AGENT may change;
    // login, address and language belong to the user.
    m_env->writeDataFile(
        QStringLiteral("settings.ini"),
        "[AGENT]\nversion=0.9.0\nrelease=2020/01/01\n\n[SETTING]\nLang=de\n\n"
        "[LOGIN]\nuser=rider@example.org\nAutoLogin=true\n\n[URL]\nVurShare=http://127.0.0.1:1\n");
    VurAgentCtrlMgr ctrl;
    IniSettings settings;
    QCOMPARE(settings.getString(QStringLiteral("AGENT"), QStringLiteral("version")),
             settings.getDefString(QStringLiteral("AGENT"), QStringLiteral("version")));
    QCOMPARE(settings.getString(QStringLiteral("AGENT"), QStringLiteral("release")),
             settings.getDefString(QStringLiteral("AGENT"), QStringLiteral("release")));
    QCOMPARE(settings.getString(QStringLiteral("LOGIN"), QStringLiteral("user")),
             QStringLiteral("rider@example.org"));
    QCOMPARE(settings.getString(QStringLiteral("URL"), QStringLiteral("VurShare")),
             QStringLiteral("http://127.0.0.1:1"));
    // Keys of defsettings.ini that the user file lacks are not added.
    QCOMPARE(settings.getString(QStringLiteral("URL"), QStringLiteral("MapUpdate")), QString());
    QCOMPARE(ctrl.langCode(), QStringLiteral("de"));
}

void TstCtrlStart::noDefaults()
{
    // Removed before construction, so there is nothing to copy from and no agent version to take
    // over.
    QFile::remove(m_env->programFolder() + QStringLiteral("/defsettings.ini"));
    VurAgentCtrlMgr ctrl;
    // Neither created nor updated; setLang still stores the language.
    IniSettings settings;
    QCOMPARE(settings.getString(QStringLiteral("AGENT"), QStringLiteral("version")), QString());
    // A switch that is found in no file counts as on, so a lost defaults file does not hide parts
    // of the program.
    QVERIFY(ctrl.loginWidgetEnabled());
    QVERIFY(ctrl.mapManagementWidgetEnabled());
}

void TstCtrlStart::brand_data()
{
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("sku");
    QTest::newRow("Vur") << false << "1";
    QTest::newRow("Orbistan") << true << "2";
}

void TstCtrlStart::brand()
{
    QFETCH(bool, marker);
    QFETCH(QString, sku);
    // The marker's presence in the program folder decides, not its content, which is empty here.
    // It must exist before the controller is constructed.
    if (marker)
        m_env->writeProgramFile(QStringLiteral("Orbistan.bin"), "");
    VurAgentCtrlMgr ctrl;
    QCOMPARE(ctrl.isSecondBrand(), marker);
    QCOMPARE(ctrl.currentDevInfo().sSkuId, sku);
    // The SKU has to agree in the current device and in the recovery record, since both lead to
    // the same data at start.
    QCOMPARE(ctrl.zartoMkBRecord().info.sSkuId, sku);
}

void TstCtrlStart::featureSwitches_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("defaults");
    QTest::addColumn<QString>("expected"); // login, sync, register, map: 1 on, 0 off

    QTest::newRow("all false") << QByteArray("LoginWidget=false\nSyncWidget=false\nRegisterWidget=false\n")
                               << QByteArray("MapManagementWidget=false\n") << "0000";
    // Only the exact lower-case text "false" switches a part off. "False", "FALSE", "no" and "0"
    // all leave it on.
    QTest::newRow("False and no") << QByteArray("LoginWidget=False\nSyncWidget=no\nRegisterWidget=0\n")
                                  << QByteArray("MapManagementWidget=FALSE\n") << "1111";
    QTest::newRow("missing") << QByteArray() << QByteArray() << "1111";
    // The map switch is read from the defaults alone: the user's false is ignored there, while the
    // same user file does turn sync off, giving 1, 0, 1, 1.
    QTest::newRow("map from defaults only") << QByteArray("MapManagementWidget=false\nSyncWidget=false\n")
                                            << QByteArray("MapManagementWidget=true\n") << "1011";
}

void TstCtrlStart::featureSwitches()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, defaults);
    QFETCH(QString, expected);

    // Replaces the whole defaults file, so no switch from the environment's own copy can influence
    // the row.
    m_env->writeProgramFile(QStringLiteral("defsettings.ini"),
                            "[AGENT]\nversion=1\n\n[FUNCTION]\n" + defaults);
    m_env->writeDataFile(QStringLiteral("settings.ini"), "[FUNCTION]\n" + user);
    VurAgentCtrlMgr ctrl;
    const QString got = QStringLiteral("%1%2%3%4")
                            .arg(int(ctrl.loginWidgetEnabled()))
                            .arg(int(ctrl.syncWidgetEnabled()))
                            .arg(int(ctrl.registerWidgetEnabled()))
                            .arg(int(ctrl.mapManagementWidgetEnabled()));
    QCOMPARE(got, expected);
}

void TstCtrlStart::currentDeviceAtStart()
{
    VurAgentCtrlMgr ctrl;
    // A copy of the slot, but its ppDevInfo still leads to the controller's own data, so the copy
    // must not be used after ctrl is gone.
    const Worker::DEVINFOEX slot = ctrl.currentDevice();
    QVERIFY(!slot.bArrival);
    QCOMPARE(slot.nDevType, 0);
    // Before a device arrives the slot points at the record's info, so currentDevInfo has
    // something valid to read instead of a null pointer.
    QVERIFY(*slot.ppDevInfo == &ctrl.m_ZartoMkBRecord.info);
    QVERIFY(!ctrl.isDeviceConnected());
    QCOMPARE(ctrl.currentDevInfo().sUUID, QString());
}

void TstCtrlStart::getInstanceIsOneObject()
{
    VurAgentCtrlMgr *first = VurAgentCtrlMgr::getInstance();
    QVERIFY(first);
    QCOMPARE(VurAgentCtrlMgr::getInstance(), first);
    QVERIFY(QFileInfo(Folders::dataFolder()).isDir());
    QVERIFY(!Folders::programFolder().isEmpty());
}

// A settings change that could not be saved is written when the program quits.
void TstCtrlStart::pendingSettingsWrittenAtQuit()
{
    VurAgentCtrlMgr ctrl;
    const QString file = IniSettings::userFile();
    const QString real = file + QStringLiteral(".real");
    // A link in its place refuses the write.
    QVERIFY(QFile::rename(file, real));
    QVERIFY(QFile::link(real, file));
    {
        IniSettings settings;
        settings.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), QStringLiteral("de"));
        // The failed sync has to leave the change pending beyond this block, where the settings
        // object is destroyed.
        QVERIFY(!settings.sync());
    }
    QVERIFY(QFile::remove(file));
    // With the real file back under its name, nothing stands in the way of the write at quit.
    QVERIFY(QFile::rename(real, file));
    // Queued so that it fires once the loop is running; calling quit before exec would have no
    // effect and exec would not return.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    // Read with a plain QSettings on the file, to see what is stored there and not a value that
    // IniSettings still holds as pending.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("SETTING/Lang")).toString(),
             QStringLiteral("de"));
}

void TstCtrlStart::settingsLeftoversRemovedAtStart()
{
    // Stands for a write that broke off: the settings name with a random-looking ending and a text
    // cut in mid-key. The clean-up must take it without touching settings.ini itself.
    m_env->writeDataFile(QStringLiteral("settings.ini.Ab12Cd"), "[SETTING]\nLa");
    VurAgentCtrlMgr ctrl;
    QVERIFY(!QFile::exists(m_env->dataFolder() + QStringLiteral("/settings.ini.Ab12Cd")));
    QVERIFY(QFile::exists(IniSettings::userFile()));
}

QTEST_MAIN(TstCtrlStart)
#include "tst_ctrlstart.moc"
