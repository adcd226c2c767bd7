/*
 * Feeds arrival and removal notices to a VurAgentCtrlMgr and checks which device it then treats as
 * current. A Notice builds the records and the pointers that a notice carries, and
 * notityZartoDev() takes them in. The state table covers a notice met with no device, with the
 * same model and with the other one. The remaining tests look at what is left after a removal and
 * at copies of the current device taken earlier.
 */
#include "core/inisettings.h"
#include "core/vuragentctrlmgr.h"
#include "testenv.h"

#include <QDate>
#include <QSignalSpy>
#include <QTest>

// Device notices as the device monitor sends them: the cell designates the
// monitor's own record of the model.
struct Notice
{
    ZartoMkARecord mkA;
    ZartoMkBRecord mkB;
    // The notice reaches the record in two steps: ex.ppDevInfo points to cell, and cell to the
    // info in mkA or mkB. All of them lie in this object, so a copied Notice would still point
    // into the one it was copied from.
    Worker::DEVINFO *cell = nullptr;
    Worker::DEVINFOEX ex;

    Notice(bool arrival, int kind, const QString &uuid)
    {
        mkA.info.sUUID = uuid;
        mkA.info.sHwName = QStringLiteral("Zarto 20");
        mkA.sComPort = QStringLiteral("/dev/pts/7");
        mkB.info.sUUID = uuid;
        mkB.info.sHwName = QStringLiteral("Zarto 50");
        mkB.info.sSwVer = QStringLiteral("1.2.3");
        mkB.driveRoots = {QStringLiteral("/media/x/VUR_SYSTEM/"), QStringLiteral("/media/x/VUR_DATA/")};
        // Both records get the same UUID; kind 1 selects mkA and any other value mkB.
        cell = kind == 1 ? &mkA.info : &mkB.info;
        ex.bArrival = arrival;
        ex.nDevType = kind;
        ex.ppDevInfo = &cell;
    }
};

class TstCtrlDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stateTable_data();
    void stateTable();
    void removalKeepsRecord();
    void slotCopySeesLaterDevice();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
};

void TstCtrlDevice::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
}

void TstCtrlDevice::cleanup()
{
    m_ctrl.reset();
    m_env.reset();
}

// The device present beforehand is "OLD" and the tested notice brings "NEW", so afterUuid tells
// whose record the controller ended up with.
void TstCtrlDevice::stateTable_data()
{
    QTest::addColumn<int>("current"); // 0 none, else the kind present
    QTest::addColumn<bool>("arrival");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("refresh"); // devRefresh value, -1 none
    QTest::addColumn<int>("afterKind");
    QTest::addColumn<bool>("afterPresent");
    QTest::addColumn<QString>("afterUuid");

    QTest::newRow("none, arrival A") << 0 << true << 1 << 1 << 1 << true << "NEW";
    QTest::newRow("none, arrival B") << 0 << true << 2 << 1 << 2 << true << "NEW";
    QTest::newRow("none, removal A") << 0 << false << 1 << -1 << 0 << false << "";
    QTest::newRow("none, removal B") << 0 << false << 2 << -1 << 0 << false << "";
    // While a device is present, a further arrival is ignored, even one of the same model with
    // another UUID.
    QTest::newRow("A, arrival A") << 1 << true << 1 << -1 << 1 << true << "OLD";
    QTest::newRow("A, arrival B") << 1 << true << 2 << -1 << 1 << true << "OLD";
    QTest::newRow("B, arrival A") << 2 << true << 1 << -1 << 2 << true << "OLD";
    // A removal is matched by model, not by UUID: "NEW" ends the presence of "OLD", and its record
    // replaces the old one while the kind stays.
    QTest::newRow("A, removal A") << 1 << false << 1 << 0 << 1 << false << "NEW";
    QTest::newRow("B, removal B") << 2 << false << 2 << 0 << 2 << false << "NEW";
    // A removal of the model that is not current leaves the current device.
    QTest::newRow("A, removal B") << 1 << false << 2 << -1 << 1 << true << "OLD";
    QTest::newRow("B, removal A") << 2 << false << 1 << -1 << 2 << true << "OLD";
}

void TstCtrlDevice::stateTable()
{
    QFETCH(int, current);
    QFETCH(bool, arrival);
    QFETCH(int, kind);
    QFETCH(int, refresh);
    QFETCH(int, afterKind);
    QFETCH(bool, afterPresent);
    QFETCH(QString, afterUuid);

    if (current) {
        // Gone at the end of this block, so the later checks for "OLD" work only if the controller
        // has copied the record.
        Notice first(true, current, QStringLiteral("OLD"));
        m_ctrl->notityZartoDev(first.ex);
        // Replaces the date written on arrival with an old one, so that a second write by the
        // tested notice would show.
        IniSettings().setValue(QStringLiteral("OLD"), QStringLiteral("connect"),
                               QStringLiteral("2000/01/01"));
    }
    m_ctrl->startMapRetrieval();
    // Created after the first arrival, so it counts only the signals of the tested notice.
    QSignalSpy refreshSpy(m_ctrl.get(), &VurAgentCtrlMgr::devRefresh);
    Notice notice(arrival, kind, QStringLiteral("NEW"));
    m_ctrl->notityZartoDev(notice.ex);

    QVERIFY(!m_ctrl->mapRetrievalStarted()); // every notice clears it
    if (refresh < 0) {
        QCOMPARE(refreshSpy.size(), 0);
    } else {
        QCOMPARE(refreshSpy.size(), 1);
        // The signal carries true for an arrival and false for a removal.
        QCOMPARE(refreshSpy.first().first().toBool(), bool(refresh));
    }
    QCOMPARE(m_ctrl->currentDevice().nDevType, afterKind);
    QCOMPARE(m_ctrl->currentDevice().bArrival, afterPresent);
    QCOMPARE(m_ctrl->isDeviceConnected(), afterPresent);
    QCOMPARE(m_ctrl->currentDevInfo().sUUID, afterUuid);
    // The notice's record stays the monitor's: the controller holds a copy.
    QVERIFY(&m_ctrl->currentDevInfo() != notice.cell);

    IniSettings settings;
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // The connect date is written only for an arrival that is accepted; a removal or an ignored
    // arrival leaves "NEW" without one.
    const bool arrived = arrival && !current;
    QCOMPARE(settings.getString(QStringLiteral("NEW"), QStringLiteral("connect")),
             arrived ? today : QString());
    if (current)
        QCOMPARE(settings.getString(QStringLiteral("OLD"), QStringLiteral("connect")),
                 QStringLiteral("2000/01/01"));
}

void TstCtrlDevice::removalKeepsRecord()
{
    Notice arrival(true, 2, QStringLiteral("U1"));
    m_ctrl->notityZartoDev(arrival.ex);
    // This model is reached through its drive folders, so there is no port to report.
    QCOMPARE(m_ctrl->comPort(), QString());
    QCOMPARE(m_ctrl->driveRoots(), arrival.mkB.driveRoots);
    QCOMPARE(m_ctrl->currentDevInfo().sSwVer, QStringLiteral("1.2.3"));
    Notice removal(false, 2, QStringLiteral("U1"));
    m_ctrl->notityZartoDev(removal.ex);
    QVERIFY(!m_ctrl->currentDevice().bArrival);
    QCOMPARE(m_ctrl->currentDevInfo().sUUID, QStringLiteral("U1"));
    // Where the device was is no longer offered to read or write.
    QCOMPARE(m_ctrl->driveRoots(), QStringList());

    // After the removal a device of the other model is accepted, although the old record was still
    // held.
    Notice serial(true, 1, QStringLiteral("A7"));
    m_ctrl->notityZartoDev(serial.ex);
    QCOMPARE(m_ctrl->comPort(), QStringLiteral("/dev/pts/7"));
    QCOMPARE(m_ctrl->currentDevInfo().sHwName, QStringLiteral("Zarto 20"));
    // The temporary Notice lives until the end of the statement, so its pointers are valid during
    // the call.
    m_ctrl->notityZartoDev(Notice(false, 1, QStringLiteral("A7")).ex);
    QCOMPARE(m_ctrl->comPort(), QString());
}

void TstCtrlDevice::slotCopySeesLaterDevice()
{
    // Taken before any device arrives. The copy shares the pointer to the controller's own cell,
    // so reading through it later gives the device that is current by then, here "A9".
    const Worker::DEVINFOEX copy = m_ctrl->currentDevice();
    Notice arrival(true, 1, QStringLiteral("A9"));
    m_ctrl->notityZartoDev(arrival.ex);
    QCOMPARE((*copy.ppDevInfo)->sUUID, QStringLiteral("A9"));
}

QTEST_MAIN(TstCtrlDevice)
#include "tst_ctrldevice.moc"
