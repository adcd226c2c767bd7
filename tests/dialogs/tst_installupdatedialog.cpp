// The install-update dialog: its rows from the install scripts, the chain
// through the real update workers, and the statuses it acts on.

#include "core/workfiles.h"
#include "craftedpackages.h"
#include "dialogs/installupdatedialog.h"
#include "dialogstest.h"
#include "fakeservice.h"
#include "fakeupdateservice.h"
#include "heldarchivetool.h"
#include "platform/devicefiles.h"
#include "platform/diskspace.h"
#include "platform/volumes.h"
#include "tabletranslator.h"
#include "testarchive.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using TestArchive::makeZip;
using TestArchive::readFile;

// Checks InstallUpdateDialog from outside: a test writes install scripts into the work folder,
// sets controller fields and the simulated free space, builds the dialog, then compares labels,
// progress bar and captured messages. Some tests emit actionFinish or devRefresh on the controller
// themselves, so a single status is examined without a worker; others open the dialog and wait
// while the workers run the chain. All of them share one DialogsTestHome, put back by init()
// before each data row, and a free-space figure read by a disk query override. Scripts have to be
// written before the dialog is built, because its constructor fills the rows from them.
class TstInstallUpdateDialog : public QObject
{
    Q_OBJECT

private:
    // Lives from initTestCase() to cleanupTestCase(). Mind the two resets: m_home->reset() calls
    // the fixture's own method between tests, m_home.reset() destroys the fixture.
    std::unique_ptr<DialogsTestHome> m_home;
    // In KB, and read anew at each disk query, so a test can lower it halfway through to imitate
    // an unpack that has written data.
    quint64 m_deviceFreeKB = 0; // 0: the real volume

    // Gives the text even if the label is hidden, unlike text() below. The name must belong to a
    // QLabel in the dialog, as the result of the search is used directly.
    static QString label(QDialog &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    static QProgressBar *bar(QDialog &dialog)
    {
        return dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    }

    // Replaces the file's content, so an empty content leaves an existing, empty script rather
    // than none. Only the work folder itself is created: a name with a subfolder needs that folder
    // made first.
    static void writeScript(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(WorkFiles::tempFile(QString()));
        QFile file(WorkFiles::tempFile(name));
        // A failure here is recorded and leaves this helper only; the calling test carries on to
        // its next statement.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Reports a hidden label as the word "hidden", so one string list can check both visibility
    // and wording.
    static QString text(QDialog &dialog, const char *name)
    {
        QLabel *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
        // isHidden() is true only for a widget hidden explicitly. isVisible() would be false for
        // each label here, as rows() never shows the dialog.
        return label->isHidden() ? QStringLiteral("hidden") : label->text();
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<DialogsTestHome>();
        // Answers disk space queries for the device from m_deviceFreeKB. The lambda uses this
        // object and m_home when it is called, so it must not stay installed after they are gone.
        DiskSpace::setQueryOverride([this](const QString &path, quint64 *freeBytes, quint64 *totalBytes) {
            // Returning false leaves the query to the real volume. That covers paths outside the
            // device root, such as the computer's own folders, even while a device figure is set.
            if (m_deviceFreeKB == 0 || !path.startsWith(m_home->device().systemRoot()))
                return false;
            *freeBytes = m_deviceFreeKB << 10;
            *totalBytes = *freeBytes * 2;
            return true;
        });
    }
    void cleanupTestCase()
    {
        // Taken out before the home is destroyed, because the override reads m_home.
        DiskSpace::setQueryOverride({});
        m_home.reset();
    }

    // Qt Test calls this before each row of a data-driven test as well, so no row starts with the
    // scripts or sizes of the one before.
    void init()
    {
        m_home->reset();
        m_home->plugMkB();
        m_deviceFreeKB = 0;
        // Several tests set baseMapKB; left over, it would change the room check and the figures
        // of later tests.
        m_home->ctrl->m_PcSizeInfo = MapPackageSizeInfo();
        writeScript(WorkFiles::kUpdateScript, "");
        writeScript(WorkFiles::kMapScript, "");
    }

    void rows_data()
    {
        QTest::addColumn<bool>("secondBrand");
        QTest::addColumn<QByteArray>("update");
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QStringList>("expected"); // device header, ROM, software, OSM, TA, IGN
        QTest::newRow("nothing") << false << QByteArray() << QByteArray()
                                 << QStringList{"hidden", "hidden", "hidden", "hidden", "hidden", "hidden"};
        // An agent entry alone gives no row and does not bring up the device header either.
        QTest::newRow("agent only") << false
                                    << QByteArray("AGENT;2014/01/01;2.1.0;100;http://x/setup.exe;n\r\n")
                                    << QByteArray() << QStringList{"hidden", "hidden", "hidden",
                                                                   "hidden", "hidden", "hidden"};
        // Only the major ROM number is shown, padded to two digits: R3.07 becomes R03. The
        // software version 240 is spread out to 2.4.0.
        QTest::newRow("image and application")
            << false << QByteArray("IMAGE;d;R3.07;1;u;n\r\nAPPLICATION;d;240;1;u;n\r\n") << QByteArray()
            << QStringList{"Device update", "ROM (R03)", "Software (2.4.0)", "hidden", "hidden", "hidden"};
        QTest::newRow("image, second brand")
            << true << QByteArray("IMAGE;d;V12.3;1;u;n\r\n") << QByteArray()
            << QStringList{"Device update", "ROM (V12)", "hidden", "hidden", "hidden", "hidden"};
        // A version without a letter gets the one of the brand, here R, so 7.1 reads R07.
        QTest::newRow("image without letter")
            << false << QByteArray("IMAGE;d;7.1;1;u;n\r\n") << QByteArray()
            << QStringList{"Device update", "ROM (R07)", "hidden", "hidden", "hidden", "hidden"};
        // NQ-Europe and TA-Europe write to the same label, and OSM-TA-mix, which holds both marks,
        // counts as TA and overwrites them with 2014/04/01. The OSM row therefore stays hidden.
        // BM-World gives no row, and the line with too few fields is passed over.
        QTest::newRow("maps: later TA row wins, TA before OSM, base map no row")
            << false << QByteArray()
            << QByteArray("map;14;1;2014/02/01 10:00;NQ-Europe;x\r\nmap;15;1;2014/03/01;TA-Europe;x\r\n"
                          "map;3;1;2014/04/01;OSM-TA-mix;x\r\nmap;1;1;2014/05/01;IGN-France;x\r\n"
                          "map;7;1;2014/06/01;BM-World;x\r\nshort;line\r\n")
            << QStringList{"hidden",
                           "hidden",
                           "hidden",
                           "hidden",
                           "TA Map update (2014/04/01)",
                           "IGN Map update (2014/05/01)"};
        // An NQ map uses the TA label but is called HERE. The time behind the date, 1:00, is cut
        // off.
        QTest::newRow("osm and here")
            << false << QByteArray()
            << QByteArray("map;3;1;2014/04/01;OSM-Europe;x\r\nmap;3;1;2014/04/02 1:00;NQ;x\r\n")
            << QStringList{"hidden",
                           "hidden",
                           "hidden",
                           "OSM Map update (2014/04/01)",
                           "HERE Map update (2014/04/02)",
                           "hidden"};
    }

    void rows()
    {
        QFETCH(bool, secondBrand);
        QFETCH(QByteArray, update);
        QFETCH(QByteArray, map);
        QFETCH(QStringList, expected);
        // Set for each row, since the brand decides the letter in front of the ROM number.
        m_home->ctrl->m_bSecondBrand = secondBrand;
        writeScript(WorkFiles::kUpdateScript, update);
        writeScript(WorkFiles::kMapScript, map);
        // Neither opened nor given an event loop, so the chain does not start and the labels are
        // exactly what the constructor left.
        InstallUpdateDialog dialog(false, false, nullptr, false);
        QCOMPARE((QStringList{text(dialog, "label_DeviceUpdate"), text(dialog, "label_RomVersion"),
                              text(dialog, "label_SoftVersion"), text(dialog, "label_OSMUpdateVersion"),
                              text(dialog, "label_TAUpdateVersion"), text(dialog, "label_IGNUpdateVersion")}),
                 expected);
        QCOMPARE(dialog.accessibleName(), QStringLiteral("InstallUpdateDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Updates"));
        // Without this hint the title bar offers no close button, in line with userCannotClose().
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Nothing to install: the real workers run the whole chain, device
    // packages (122), map downloads (160), install (144), and the dialog ends
    // with the success message.
    void emptyChainRunsToTheEnd_data()
    {
        QTest::addColumn<bool>("recover");
        QTest::addColumn<QString>("message");
        QTest::newRow("update") << false << QStringLiteral("Update successfully.");
        QTest::newRow("recover") << true << QStringLiteral("Recover successfully.");
    }

    // Both modes run the same steps; the first constructor argument changes only the title and the
    // final message checked here.
    void emptyChainRunsToTheEnd()
    {
        QFETCH(bool, recover);
        QFETCH(QString, message);
        QList<int> seen;
        // The statuses are collected in a local list while the controller outlives this test, so
        // the connection has to be cut before the list goes out of scope.
        auto connection = connect(m_home->ctrl, &VurAgentCtrlMgr::actionFinish, this,
                                  [&seen](ACTION_STATUS status, QString) { seen << int(status); });
        // Created on the heap so that it can be deleted before the checks on the controller's
        // workers below.
        auto *dialog = new InstallUpdateDialog(recover, false, nullptr, false);
        QCOMPARE(dialog->windowTitle(), recover ? QStringLiteral("Recover") : QStringLiteral("Updates"));
        dialog->open();
        // open() returns at once. This wait runs the event loop that the dialog's timer and the
        // workers' signals need, and ends with the first captured message.
        QTRY_VERIFY_WITH_TIMEOUT(!m_home->presenter.texts.isEmpty(), 15000);
        disconnect(connection);
        QVERIFY2(m_home->presenter.texts.first().startsWith(message),
                 qPrintable(m_home->presenter.texts.first()));
        QVERIFY(seen.contains(122) && seen.contains(160) && seen.contains(144));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        delete dialog;
        // Once the dialog is gone the controller must hold neither worker, or the next dialog
        // would meet one from a finished run.
        QVERIFY(!m_home->ctrl->deviceUpdateWorker());
        QVERIFY(!m_home->ctrl->mapFreeUpdateWorker());
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("message");
        QTest::newRow("device download") << 124 << QString() << QStringLiteral("Failed to connect");
        QTest::newRow("map download") << 143 << QString() << QStringLiteral("Failed to connect");
        QTest::newRow("device unzip") << 126 << QString() << QStringLiteral("Update failed");
        QTest::newRow("map unzip") << 146 << QString() << QStringLiteral("Update failed");
        // Only the start of this message is compared; the argument 2048 is not looked for.
        QTest::newRow("computer short")
            << 200 << QStringLiteral("2048") << QStringLiteral("Insufficient memory space in");
        // The argument is the missing space in KB and appears in the message with its unit.
        QTest::newRow("device short")
            << 159 << QStringLiteral("500")
            << QStringLiteral("Insufficient memory space on the connected device. 500 KB");
        // Same status and message as the row above, but the volume's folder is deleted first. The
        // row's name switches this on in failures(), so renaming the row changes what is tested.
        QTest::newRow("device short, volume gone")
            << 159 << QStringLiteral("500")
            << QStringLiteral("Insufficient memory space on the connected device. 500 KB");
    }

    // Failures close the dialog through their message, before the chain's
    // first step (one second after construction) has started.
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, argument);
        QFETCH(QString, message);
        const bool gone = QByteArray(QTest::currentDataTag()).endsWith("volume gone");
        const QString root = m_home->device().systemRoot();
        // Removed beforehand, so that a device folder found at the end can only have been made
        // while the status was handled.
        QDir(root + QStringLiteral("Kelpa")).removeRecursively();
        if (gone)
            QVERIFY(QDir(root).removeRecursively());
        // The device counts as mounted only for the short time between this line and the unplug
        // after the signal.
        m_home->device().plug(Volumes::tableFile());
        InstallUpdateDialog dialog(false, false, nullptr, false);
        dialog.open();
        // The dialog handles the signal before emit returns, so the checks below need no waiting
        // and the delayed first step cannot interfere.
        emit m_home->ctrl->actionFinish(ACTION_STATUS(status), argument);
        m_home->device().unplug(Volumes::tableFile());
        QCOMPARE(m_home->presenter.texts.size(), 1);
        QVERIFY2(m_home->presenter.texts.first().startsWith(message),
                 qPrintable(m_home->presenter.texts.first()));
        QVERIFY(dialog.isHidden());
        // A failure ends with Accepted too. The result code does not tell success from failure;
        // only the message does.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (status == 159) {
            // The device folder is made on the volume, and never where a
            // volume that has gone was.
            QCOMPARE(QFileInfo(root + QStringLiteral("KELPA")).isDir(), !gone);
            QCOMPARE(QFileInfo::exists(root), !gone);
            // Running out of room on the device also makes the controller skip its next update
            // check.
            QVERIFY(m_home->ctrl->skipNextUpdateCheck());
        }
    }

    void deviceRemovalCloses()
    {
        InstallUpdateDialog dialog(false, false, nullptr, false);
        dialog.open();
        // A refresh that reports the device as present must leave the running dialog alone; only
        // the one with false below closes it.
        emit m_home->ctrl->devRefresh(true);
        QVERIFY(dialog.isVisible());
        emit m_home->ctrl->devRefresh(false);
        QCOMPARE(m_home->presenter.texts.size(), 1);
        // The device is gone, not the connection.
        QVERIFY2(m_home->presenter.texts.first().startsWith(
                     QStringLiteral("Update failed. Please ensure that your ZartoMkB is still connected")),
                 qPrintable(m_home->presenter.texts.first()));
        QVERIFY(!dialog.isVisible());
    }

    // While the chain runs nothing the user does closes the dialog.
    void userCannotClose()
    {
        InstallUpdateDialog dialog(false, false, nullptr, false);
        dialog.open();
        // Waits until the window is really on screen, so that the key press and the close requests
        // meet a shown dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Four separate ways out follow: reject(), the Escape key, close(), and a close event as a
        // window manager sends it. Each must be refused, and none may bring up a message.
        dialog.reject();
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // close() returns false when the dialog has ignored the close event.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QCloseEvent byWindowManager;
        QApplication::sendEvent(&dialog, &byWindowManager);
        QVERIFY(dialog.isVisible());
        QVERIFY(m_home->presenter.texts.isEmpty());
        // It still closes itself when the chain ends.
        emit m_home->ctrl->actionFinish(MAP_INSTALLSUCCESS, QString());
        QVERIFY(!dialog.isVisible());
    }

    // Once the agent's installer has started the chain is over: the dialog
    // ends by itself, without a message.
    void agentInstallerEndsTheDialog()
    {
        // Declared before the update service that refers to it, so it is destroyed after it.
        FakeService service;
        FakeUpdateService update(service);
        update.pointSettings();
        const QByteArray agent = makeZip({{"AgentSetup.exe", "MZ installer"}});
        update.addPackage("/pkg/AgentSetup.zip", agent);
        // Size and MD5 are taken from the very zip that is served, so the downloaded file matches
        // its script line. The two strings go into one arg() call, which fills both places in a
        // single pass and does not treat a percent sign in the address as a further place.
        writeScript(
            WorkFiles::kUpdateScript,
            QStringLiteral("AGENT;2016-05-06;3.1;%1;%2;n;%3\r\n")
                .arg(agent.size())
                .arg(service.url("/pkg/AgentSetup.zip"),
                     QString::fromLatin1(QCryptographicHash::hash(agent, QCryptographicHash::Md5).toHex()))
                .toUtf8());
        QStringList started;
        // Stands in for starting a process: it notes the program and reports success, so no
        // installer is launched by the test.
        Shell::setProgramStarter([&started](const QString &program, const QStringList &) {
            started << program;
            return true;
        });
        InstallUpdateDialog dialog(false, false, nullptr, false);
        // A start value that no real run leaves behind. If finished() were never emitted, the list
        // would still hold it and the last check would fail.
        QStringList shownAtTheEnd{"<open>"};
        // Copies the messages at the moment the dialog finishes, so one shown later cannot be
        // mistaken for the cause.
        connect(&dialog, &QDialog::finished, this, [&]() { shownAtTheEnd = m_home->presenter.texts; });
        dialog.open();
        // The long limit covers download, check and unpacking; once the installer has started, the
        // dialog gets only two seconds to close.
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 2000);
        // Put back before the comparisons, since a failed one leaves the test at once while the
        // stub still refers to the local list.
        Shell::setProgramStarter({});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Ended by the chain, not by a message box.
        QVERIFY2(shownAtTheEnd.isEmpty(), qPrintable(shownAtTheEnd.join('|')));
    }

    // Each step says what it is.
    void stepTitles()
    {
        // A download that does not end while the title is looked at.
        writeScript(WorkFiles::kUpdateScript, "APPLICATION;d;300;100;http://127.0.0.1:9/DeviceApp.zip;n\r\n");
        InstallUpdateDialog device(false, false, nullptr, false);
        // Calls the step directly, without opening the dialog or waiting out the delay before the
        // chain's first step.
        device.doInstallDeviceUpdate();
        // Stalled at its start, the download still says what it fetches and its size.
        QTRY_COMPARE(label(device, "label_title"), QStringLiteral("Downloading (Device update)..."));
        // The script gives 100 bytes. A total below one KB is written as 1KB instead of 0KB.
        QCOMPARE(text(device, "label_status_2"), QStringLiteral("0KB/1KB"));
        // Ends the stalled download before the second dialog starts its own step.
        m_home->ctrl->doStopUpdateWorkers();
        writeScript(WorkFiles::kUpdateScript, "");
        InstallUpdateDialog all(false, true, nullptr, true);
        all.doInstallUpdate();
        // Compared without waiting: the title must be set by the time doInstallUpdate() returns.
        QCOMPARE(label(all, "label_title"), QStringLiteral("Installing..."));
    }

    // A firmware package is sized from its listing in the work folder, not
    // from one in whatever folder the program runs in.
    void firmwareUnpackHasATotal()
    {
        // The listing shares the package's base name: x_Rom_1.zip is sized from x_Rom_1.lst. Its
        // 4194304 bytes are the 4MB expected below.
        writeScript(QStringLiteral("x_Rom_1.lst"),
                    "Listing\r\n   Date   Time   Attr   Size   Compressed  Name\r\n"
                    "2015-01-01 10:00:00 ....A  4194304  1000  rom.img\r\n"
                    "                          4194304  1000  1 files, 0 folders");
        // Set before the start signal, because the free space at that moment is the base from
        // which the written amount is counted.
        m_deviceFreeKB = 100000;
        InstallUpdateDialog dialog(false, false, nullptr, false);
        emit m_home->ctrl->actionFinish(
            DEVICE_INSTALLPROCESS,
            QStringLiteral("{\"file\":\"x_Rom_1.zip\",\"unzip\":\"0\",\"item\":\"IMAGE\"}"));
        // 2048 KB less than at the start means 2MB written out of 4MB, so the bar stands at 50.
        m_deviceFreeKB = 100000 - 2048;
        // One tick of the refresh, now rather than in a second.
        QMetaObject::invokeMethod(&dialog, "updateInstallUI");
        // The text after the bracket is not compared.
        QVERIFY2(label(dialog, "label_status_2").startsWith(QStringLiteral("2MB/4MB (")),
                 qPrintable(label(dialog, "label_status_2")));
        QCOMPARE(bar(dialog)->value(), 50);

        // Unpacked: the figures agree with the full bar, whatever the free
        // space says afterwards (files replaced in place free nothing).
        emit m_home->ctrl->actionFinish(DEVICE_INSTALLPROCESS,
                                        QStringLiteral("{\"file\":\"x_Rom_1.zip\",\"unzip\":\"100\"}"));
        QCOMPARE(label(dialog, "label_status_2"), QStringLiteral("4MB/4MB"));
        QCOMPARE(bar(dialog)->value(), 100);
        // Back to the free space of the start. Counted again, the written amount would be zero, so
        // this catches a refresh that still recalculates after the end.
        m_deviceFreeKB = 100000;
        QMetaObject::invokeMethod(&dialog, "updateInstallUI");
        QCOMPARE(label(dialog, "label_status_2"), QStringLiteral("4MB/4MB"));
        QCOMPARE(bar(dialog)->value(), 100);
    }

    // Unpacking a map package: the dialog's own room check before it starts,
    // and the written figure limited to the package's size.
    void mapUnpackRoomAndProgress_data()
    {
        QTest::addColumn<quint64>("freeAtStart");
        QTest::addColumn<quint64>("freeLater");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("bar");
        // The package needs 4000 KB and 3500 are free, which leaves the 500 KB named in the
        // message. The dialog closes, so figures and bar are not looked at.
        QTest::newRow("500 KB short")
            << quint64(3500) << quint64(3500)
            << QStringLiteral("Insufficient memory space on the connected device. 500 KB") << QString() << 0;
        // Free space equal to the size is enough. Later 2000 of 4000 KB are written: the bar shows
        // 50, while the figures drop the fractions, 2000/1024 to 1MB and 4000/1024 to 3MB.
        QTest::newRow("exactly fits, half written")
            << quint64(4000) << quint64(2000) << QString() << QStringLiteral("1MB/3MB (") << 50;
        // More space is free than at the start, so the difference would be negative. The dialog
        // shows the whole package as written instead.
        QTest::newRow("free space grew: complete")
            << quint64(4000) << quint64(9000) << QString() << QStringLiteral("3MB/3MB") << 100;
    }
    void mapUnpackRoomAndProgress()
    {
        QFETCH(quint64, freeAtStart);
        QFETCH(quint64, freeLater);
        QFETCH(QString, message);
        QFETCH(QString, size);
        QFETCH(int, bar);
        // This is the total for a base map; no listing file is written for it, unlike the device
        // packages above.
        m_home->ctrl->m_PcSizeInfo.baseMapKB = 4000;
        m_deviceFreeKB = freeAtStart;
        InstallUpdateDialog dialog(false, false, nullptr, false);
        dialog.open();
        emit m_home->ctrl->actionFinish(
            MAP_INSTALLPROCESS,
            QStringLiteral("{\"file\":\"BaseMap_1.zip\",\"unzip\":\"0\",\"item\":\"x\"}"));
        // Rows with a message end here: exactly one message, and a hidden dialog.
        if (!message.isEmpty()) {
            QCOMPARE(m_home->presenter.texts.size(), 1);
            QVERIFY2(m_home->presenter.texts.first().startsWith(message),
                     qPrintable(m_home->presenter.texts.first()));
            QVERIFY(dialog.isHidden());
            return;
        }
        QVERIFY(m_home->presenter.texts.isEmpty());
        m_deviceFreeKB = freeLater;
        QMetaObject::invokeMethod(&dialog, "updateInstallUI");
        const QString shown = label(dialog, "label_status_2");
        // An expected text ending in a bracket stands for a beginning with an unchecked rest;
        // otherwise the whole label has to match, which also proves that no bracket follows.
        if (size.endsWith(QLatin1Char('(')))
            QVERIFY2(shown.startsWith(size), qPrintable(shown));
        else
            QCOMPARE(shown, size);
        // The fetched column is also called bar and hides the helper, hence the explicit this.
        QCOMPARE(this->bar(dialog)->value(), bar);
    }

    // A small map package is shown whole as soon as it starts unpacking, in
    // the unit that fits its size; a package of unknown size shows no figures.
    void smallMapUnpackFigures_data()
    {
        QTest::addColumn<quint64>("totalKB");
        QTest::addColumn<QString>("size");
        // 3071 KB is one short of 3 MB, and the figures are rounded down, giving 2MB.
        QTest::newRow("just below the refresh") << quint64(3071) << QStringLiteral("2MB/2MB");
        QTest::newRow("below one MB") << quint64(700) << QStringLiteral("700KB/700KB");
        // With a size of zero the label stays empty, yet the bar is still full.
        QTest::newRow("size not known") << quint64(0) << QString();
    }
    void smallMapUnpackFigures()
    {
        QFETCH(quint64, totalKB);
        QFETCH(QString, size);
        m_home->ctrl->m_PcSizeInfo.baseMapKB = totalKB;
        m_deviceFreeKB = 100000;
        InstallUpdateDialog dialog(false, false, nullptr, false);
        // The start signal alone must bring the final figures; no refresh is triggered here.
        emit m_home->ctrl->actionFinish(
            MAP_INSTALLPROCESS,
            QStringLiteral("{\"file\":\"BaseMap_1.zip\",\"unzip\":\"0\",\"item\":\"x\"}"));
        QCOMPARE(label(dialog, "label_status_2"), size);
        QCOMPARE(bar(dialog)->value(), 100);
    }

    // The refresh of a device package writes KB below one MB, and no figures
    // while the package's size is not known.
    void deviceUnpackFigures_data()
    {
        QTest::addColumn<QByteArray>("listing"); // empty: no listing, size not known
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("done");
        // 716800 bytes are 700 KB. The test lowers the free space by 350 KB, so the refresh shows
        // half.
        QTest::newRow("below one MB")
            << QByteArray("Listing\r\n   Date   Time   Attr   Size   Compressed  Name\r\n"
                          "2015-01-01 10:00:00 ....A  716800  1000  app.bin\r\n"
                          "                          716800  1000  1 files, 0 folders")
            << QStringLiteral("350KB/700KB (") << QStringLiteral("700KB/700KB");
        QTest::newRow("size not known") << QByteArray() << QString() << QString();
    }
    void deviceUnpackFigures()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QString, size);
        QFETCH(QString, done);
        // An empty column stands for a missing listing, not an empty one, so a file of that name
        // is deleted.
        if (listing.isEmpty())
            QFile::remove(WorkFiles::tempFile(QStringLiteral("x_App_1.lst")));
        else
            writeScript(QStringLiteral("x_App_1.lst"), listing);
        m_deviceFreeKB = 100000;
        InstallUpdateDialog dialog(false, false, nullptr, false);
        emit m_home->ctrl->actionFinish(
            DEVICE_INSTALLPROCESS,
            QStringLiteral("{\"file\":\"x_App_1.zip\",\"unzip\":\"0\",\"item\":\"APP\"}"));
        m_deviceFreeKB = 100000 - 350;
        QMetaObject::invokeMethod(&dialog, "updateInstallUI");
        const QString shown = label(dialog, "label_status_2");
        // QString::startsWith() is true for an empty string, so the row of unknown size needs its
        // own test for an empty label.
        QVERIFY2(size.isEmpty() ? shown.isEmpty() : shown.startsWith(size), qPrintable(shown));
        emit m_home->ctrl->actionFinish(DEVICE_INSTALLPROCESS,
                                        QStringLiteral("{\"file\":\"x_App_1.zip\",\"unzip\":\"100\"}"));
        QCOMPARE(label(dialog, "label_status_2"), done);
        QCOMPARE(bar(dialog)->value(), 100);
    }

    // The whole chain through a real device package and a real map package,
    // downloaded from the loopback service, checked and unpacked onto the
    // device folders.
    void chainInstallsRealPackages()
    {
        FakeService service;
        FakeUpdateService update(service);
        update.pointSettings();
        // The device package carries its path from the device root in the zip; the map image lies
        // at the top of its own and is expected in KELPA/Map afterwards.
        const QByteArray app = makeZip({{"Kelpa/Program/app.bin", "APP 211"}});
        const QByteArray bm = makeZip({{"base_2016.img", QByteArray(4096, 'b')}});
        update.addPackage("/pkg/ZartoApp_211.zip", app);
        update.addPackage("/maps/BM-World.zip", bm);
        // This line ends without an MD5, while the map line below has one, so the run covers a
        // package with and one without a digest.
        const QString appLine = QStringLiteral("APPLICATION;2016-05-06;211;%1;%2;http://notes")
                                    .arg(app.size())
                                    .arg(service.url("/pkg/ZartoApp_211.zip"));
        const QString bmLine =
            QStringLiteral("BugFixMapUpdate;2016.2;%1;2016-05-01;BM-World;r;%2;%3;rn;0;e")
                .arg(bm.size())
                .arg(service.url("/maps/BM-World.zip"),
                     QString::fromLatin1(QCryptographicHash::hash(bm, QCryptographicHash::Md5).toHex()));
        m_home->device().writeSystemFile(QStringLiteral("HDD/Map/sigreg.dat"), "Germany.dat\n");
        // 1048576 KB, that is 1 GB free, so no room check can stop the chain.
        m_deviceFreeKB = 1u << 20;
        writeScript(WorkFiles::kUpdateScript, (appLine + "\r\n").toUtf8());
        writeScript(WorkFiles::kMapScript, (bmLine + "\r\n").toUtf8());
        // The map list script gets both lines, the application and the map.
        writeScript(WorkFiles::kMapListScript, (appLine + "\r\n" + bmLine + "\r\n").toUtf8());
        QList<int> seen;
        auto connection = connect(m_home->ctrl, &VurAgentCtrlMgr::actionFinish, this,
                                  [&seen](ACTION_STATUS status, QString) { seen << int(status); });
        // Packages are unpacked only onto mounted volumes.
        m_home->device().plug(Volumes::tableFile());
        auto *dialog = new InstallUpdateDialog(false, false, nullptr, false);
        dialog->open();
        QTRY_VERIFY_WITH_TIMEOUT(!m_home->presenter.texts.isEmpty(), 30000);
        disconnect(connection);
        m_home->device().unplug(Volumes::tableFile());
        QVERIFY2(m_home->presenter.texts.first().startsWith(QStringLiteral("Update successfully.")),
                 qPrintable(m_home->presenter.texts.first()));
        delete dialog;
        const QString root = m_home->device().systemRoot();
        QCOMPARE(readFile(DeviceFiles::resolve(root, QStringLiteral("Kelpa/Program/app.bin"))),
                 QByteArray("APP 211"));
        QCOMPARE(readFile(DeviceFiles::resolve(root, QStringLiteral("KELPA/Map/base_2016.img"))).size(),
                 4096);
        // The version file holds version, date and package size; the date loses its dashes,
        // 2016-05-06 becoming 20160506.
        QCOMPARE(readFile(DeviceFiles::resolve(root, QStringLiteral("Kelpa/version.app"))),
                 QStringLiteral("211;20160506;%1").arg(app.size()).toUtf8());
        // The map's version file differs in form: the date keeps its dashes and a semicolon ends
        // the line.
        QCOMPARE(readFile(DeviceFiles::resolve(root, QStringLiteral("Kelpa/version.bm"))),
                 QStringLiteral("2016.2;2016-05-01;%1;").arg(bm.size()).toUtf8());
        QVERIFY(seen.contains(122) && seen.contains(160) && seen.contains(144));
        // 146 and 126 are the unzip failures from failures_data(); a run that ends well must not
        // have reported either on the way.
        QVERIFY(!seen.contains(146) && !seen.contains(126));
    }

    // The chain with a crafted package, firmware (the device worker) or a
    // base map (the install run), downloaded from the loopback service, with
    // or without a digest: the update fails and the device is byte for byte
    // as it was.
    void chainRefusesCraftedPackages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("firmware");
        QTest::addColumn<bool>("digest");
        // Each kind is run four times, as firmware and as base map, with and without a digest.
        for (const QString &kind : CraftedPackages::kinds()) {
            for (const bool firmware : {true, false}) {
                for (const bool digest : {true, false})
                    QTest::addRow("%s, %s, %s", qPrintable(kind), firmware ? "firmware" : "base map",
                                  digest ? "digest" : "no digest")
                        << kind << firmware << digest;
            }
        }
    }
    void chainRefusesCraftedPackages()
    {
        QFETCH(QString, kind);
        QFETCH(bool, firmware);
        QFETCH(bool, digest);
        // Nothing of an earlier row's download is taken for this one.
        QDir(WorkFiles::tempFile(QString())).removeRecursively();
        // Removing the work folder took the empty scripts from init() with it, so they are written
        // again.
        writeScript(WorkFiles::kUpdateScript, "");
        writeScript(WorkFiles::kMapScript, "");
        QTemporaryDir outside;
        // The temporary QFile closes at the end of the statement and leaves an empty file, the one
        // entry expected in this folder at the end.
        QFile(outside.filePath("keep.txt")).open(QIODevice::WriteOnly);
        FakeService service;
        FakeUpdateService update(service);
        update.pointSettings();
        // Firmware entries are laid out from the device root and need the Kelpa/ prefix; map
        // entries do not. The canonical path has symbolic links resolved, so the package names the
        // real folder.
        const QByteArray crafted =
            CraftedPackages::make(kind, firmware ? "Kelpa/" : "", QDir(outside.path()).canonicalPath());
        QVERIFY(!crafted.isEmpty());
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(crafted, QCryptographicHash::Md5).toHex());
        if (firmware) {
            update.addPackage("/pkg/ZartoRom_300.zip", crafted);
            // The digest is an optional last field here: without one, the separator is dropped as
            // well.
            writeScript(WorkFiles::kUpdateScript,
                        QStringLiteral("IMAGE;2016-05-06;R3.10;%1;%2;http://notes%3\r\n")
                            .arg(crafted.size())
                            .arg(service.url("/pkg/ZartoRom_300.zip"), digest ? ";" + md5 : QString())
                            .toUtf8());
        } else {
            update.addPackage("/maps/BM-World.zip", crafted);
            // The map line keeps its digest field in both cases; for the rows without a digest it
            // is filled with 32 letters F.
            writeScript(WorkFiles::kMapScript,
                        QStringLiteral("BugFixMapUpdate;2016.2;%1;2016-05-01;BM-World;r;%2;%3;rn;0;e\r\n")
                            .arg(crafted.size())
                            .arg(service.url("/maps/BM-World.zip"), digest ? md5 : QString(32, 'F'))
                            .toUtf8());
            m_home->ctrl->m_PcSizeInfo.baseMapKB = 1;
        }
        // Existing files that the failed update must neither replace nor delete. They have to be
        // written before the picture of the device is taken.
        m_home->device().writeSystemFile(QStringLiteral("Kelpa/rom.img"), "OLD ROM");
        m_home->device().writeSystemFile(QStringLiteral("KELPA/Map/base_2015.img"), "OLD MAP");
        m_deviceFreeKB = 1u << 20;
        const QString root = m_home->device().systemRoot();
        // cleanPath() drops a trailing slash; with it, path() would return the root itself and not
        // the folder above.
        const QString above = QFileInfo(QDir::cleanPath(root)).path();
        const auto before = CraftedPackages::picture(root);
        m_home->device().plug(Volumes::tableFile());
        auto *dialog = new InstallUpdateDialog(false, false, nullptr, false);
        dialog->open();
        QTRY_VERIFY_WITH_TIMEOUT(!m_home->presenter.texts.isEmpty(), 30000);
        m_home->device().unplug(Volumes::tableFile());
        delete dialog;
        // Exactly one message is allowed, so a failure reported a second time fails the test too.
        // All texts are joined for the output.
        QVERIFY2(m_home->presenter.texts.size() == 1 &&
                     m_home->presenter.texts.first().startsWith(QStringLiteral("Update failed")),
                 qPrintable(m_home->presenter.texts.join(QLatin1Char('|'))));
        QCOMPARE(CraftedPackages::picture(root), before);
        // Looks for entries unpacked outside the device; the check on pwn.txt below does the same
        // for the folder directly above its root.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"keep.txt"});
        QVERIFY(!QFileInfo::exists(above + "/pwn.txt"));
    }

    // A device pulled while a map package is unpacked onto it: that 7-Zip
    // ends at once and the dialog closes.
    void removalStopsTheMapUnpack()
    {
        HeldArchiveTool tool(m_home->env());
        const QByteArray bm = makeZip({{"base_2016.img", QByteArray(4096, 'b')}});
        // The package is placed in the work folder beforehand, with matching size and MD5 in the
        // script, so this run needs no download. The subfolder is made here because writeScript()
        // creates only the work folder.
        QDir().mkpath(WorkFiles::tempFile("BM-World"));
        writeScript("BM-World/BM-World.zip", bm);
        writeScript(
            WorkFiles::kMapScript,
            QStringLiteral(
                "BugFixMapUpdate;2016.2;%1;2016-05-01;BM-World;r;http://h/BM-World.zip;%2;rn;0;e\r\n")
                .arg(bm.size())
                .arg(QString::fromLatin1(QCryptographicHash::hash(bm, QCryptographicHash::Md5).toHex()))
                .toUtf8());
        m_home->ctrl->m_PcSizeInfo.baseMapKB = 4;
        m_home->ctrl->m_PcSizeInfo.baseMapVersion = 2016.2;
        m_deviceFreeKB = 1u << 20;
        const QString root = m_home->device().systemRoot();
        // Matches the start of the unpack command: x extracts with full paths, -y answers the
        // questions, -spd turns off wildcards in names and -o sets the target, here one starting
        // with K. It must be set before the dialog opens.
        tool.hold(QStringLiteral("x -y -spd -oK"));
        m_home->device().plug(Volumes::tableFile());
        auto *dialog = new InstallUpdateDialog(false, true, nullptr, true);
        dialog->open();
        // From here on the unpacking process exists and is held, so the device is pulled in the
        // middle of the step and not before it.
        QVERIFY(tool.waitHeld());
        // Fetched while the process is held, as it is needed below to see whether that very
        // process has ended.
        const qint64 pid = tool.pid();
        // The volume goes first and the signal follows, so the device is already unmounted when
        // the dialog hears of its removal.
        m_home->device().unplug(Volumes::tableFile());
        emit m_home->ctrl->devRefresh(false);
        QTRY_VERIFY_WITH_TIMEOUT(!HeldArchiveTool::alive(pid), 1000);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!m_home->ctrl->mapFreeUpdateWorker());
        // Released only after the process must have ended. Had it survived, it would now continue
        // and wentOn() would tell.
        tool.release();
        delete dialog;
        QVERIFY(!tool.wentOn());
        QVERIFY(!QFile::exists(DeviceFiles::resolve(root, QStringLiteral("KELPA/Map/base_2016.img"))));
    }

    void downloadProgress_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("bar");
        // The unit as the interface language writes it (empty: English).
        QTest::addColumn<QString>("unit");
        // Small packages show their figures as well, in KB below one MB.
        QTest::newRow("1 MiB, start") << 127 << "x_Rom.zip"
                                      << "1"
                                      << "1048576"
                                      << "Downloading (ROM)..."
                                      << "0MB/1MB" << 0 << QString();
        // Below one MB both figures are in KB: 512000/1024 gives 500.
        QTest::newRow("small package, start") << 127 << "x_App.zip"
                                              << "1"
                                              << "512000"
                                              << "Downloading (Device update)..."
                                              << "0KB/500KB" << 0 << QString();
        QTest::newRow("small map package, half") << 148 << "OSM-Andorra.zip"
                                                 << "256000"
                                                 << "512000"
                                                 << "Downloading (OSM Map update)..."
                                                 << "250KB/500KB (" << 50 << QString();
        // A total of zero leaves the label empty and the bar at 0.
        QTest::newRow("size not known") << 127 << "x_App.zip"
                                        << "1"
                                        << "0"
                                        << "Downloading (Device update)..."
                                        << "" << 0 << QString();
        // The bar follows the bytes, not the whole MB of the size line.
        QTest::newRow("bar from the bytes") << 148 << "OSM-Europe.zip"
                                            << "1048576"
                                            << "1572864"
                                            << "Downloading (OSM Map update)..."
                                            << "1MB/1MB (" << 66 << QString();
        QTest::newRow("one byte more, start") << 127 << "x_Rom.zip"
                                              << "1"
                                              << "1048577"
                                              << "Downloading (ROM)..."
                                              << "0MB/1MB" << 0 << QString();
        // The name contains Rom, yet the title says agent: for this installer the exe file goes
        // before the ROM mark.
        QTest::newRow("agent installer") << 127 << "Rom_setup.exe"
                                         << "1"
                                         << "3145728"
                                         << "Downloading (ZartoAgent)..."
                                         << "0MB/3MB" << 0 << QString();
        QTest::newRow("map package, half") << 148 << "OSM-Europe.zip"
                                           << "2097152"
                                           << "4194304"
                                           << "Downloading (OSM Map update)..."
                                           << "2MB/4MB (" << 50 << QString();
        // Only the unit is translated; the numbers, the slash and the title stay as in the row
        // above.
        QTest::newRow("map package, half, unit translated") << 148 << "OSM-Europe.zip"
                                                            << "2097152"
                                                            << "4194304"
                                                            << "Downloading (OSM Map update)..."
                                                            << "2Mo/4Mo (" << 50 << "Mo";
        QTest::newRow("start, unit translated") << 127 << "x_Rom.zip"
                                                << "1"
                                                << "1048577"
                                                << "Downloading (ROM)..."
                                                << "0Mo/1Mo" << 0 << "Mo";
    }

    void downloadProgress()
    {
        QFETCH(int, status);
        QFETCH(QString, file);
        QFETCH(QString, read);
        QFETCH(QString, total);
        QFETCH(QString, title);
        QFETCH(QString, size);
        QFETCH(int, bar);
        QFETCH(QString, unit);
        TableTranslator translator;
        translator.add("QObject", "MB", unit);
        // Installed before the dialog exists, so its texts already use the translated unit. As a
        // QTranslator it takes itself out of the application when it is destroyed at the end of
        // the row.
        if (!unit.isEmpty())
            QVERIFY(QCoreApplication::installTranslator(&translator));
        InstallUpdateDialog dialog(false, false, nullptr, false);
        emit m_home->ctrl->actionFinish(
            ACTION_STATUS(status),
            QStringLiteral("{\"file\":\"%1\",\"read\":\"%2\",\"total\":\"%3\"}").arg(file, read, total));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_title"))->text(), title);
        const QString shown = dialog.findChild<QLabel *>(QStringLiteral("label_status_2"))->text();
        QVERIFY2(size.isEmpty() ? shown.isEmpty() : shown.startsWith(size), qPrintable(shown));
        if (size.endsWith(QLatin1Char('(')))
            QVERIFY(shown.endsWith(QLatin1Char(')')));
        else if (!size.isEmpty())
            QCOMPARE(shown, size);
        QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), bar);
        // A map download marks the device row: its label text then refers to the image i_v.png.
        if (status == 148)
            QVERIFY(
                dialog.findChild<QLabel *>(QStringLiteral("label_DeviceUpdate"))->text().contains("i_v.png"));

        // Sent to the same dialog after the progress, to see the title change to the file check
        // and the bar disappear.
        emit m_home->ctrl->actionFinish(MAP_DOWNLOADONE, QStringLiteral("OSM-Europe"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_title"))->text(),
                 QStringLiteral("Checking file (OSM-Europe)"));
        QVERIFY(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());
    }

    // After a device package is unpacked, other archives of its kind in the
    // work folder go; subfolders and other kinds stay.
    void redundantArchivesRemoved()
    {
        const QString temp = WorkFiles::tempFile(QString());
        // One file for each case: the unpacked package, an older one of its kind, another kind,
        // and a file with the mark in its name that is no archive.
        for (const char *name : {"x_App_1.zip", "y_App_0.zip", "z_Rom_1.zip", "App_notes.txt"})
            writeScript(QString::fromLatin1(name), "z");
        QDir().mkpath(temp + QStringLiteral("/OSM/sub"));
        writeScript(QStringLiteral("OSM/a_App.zip"), "z");
        InstallUpdateDialog dialog(false, false, nullptr, false);
        emit m_home->ctrl->actionFinish(DEVICE_INSTALLPROCESS,
                                        QStringLiteral("{\"file\":\"x_App_1.zip\",\"unzip\":\"100\"}"));
        // The package that has just been unpacked is itself kept; of the files made here only
        // y_App_0.zip goes.
        QVERIFY(QFileInfo::exists(WorkFiles::tempFile(QStringLiteral("x_App_1.zip"))));
        QVERIFY(!QFileInfo::exists(WorkFiles::tempFile(QStringLiteral("y_App_0.zip"))));
        QVERIFY(QFileInfo::exists(WorkFiles::tempFile(QStringLiteral("z_Rom_1.zip"))));
        QVERIFY(QFileInfo::exists(WorkFiles::tempFile(QStringLiteral("App_notes.txt"))));
        QVERIFY(QFileInfo::exists(WorkFiles::tempFile(QStringLiteral("OSM/a_App.zip"))));
        // The title ends with a space, and the comparison includes it.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_title"))->text(),
                 QStringLiteral("Installing (Device update)... "));
        QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
    }

    void helpers()
    {
        // A letter already in the version is kept. Without one the flag chooses it, V for the
        // second brand, and the number is padded, so 5.1 gives V05. Text without a number gives
        // 00.
        QCOMPARE(InstallUpdateDialog::romNumber(QStringLiteral("R05.1"), false), QStringLiteral("R05"));
        QCOMPARE(InstallUpdateDialog::romNumber(QStringLiteral("5.1"), true), QStringLiteral("V05"));
        QCOMPARE(InstallUpdateDialog::romNumber(QStringLiteral("x"), false), QStringLiteral("R00"));
        // A dot goes between the digits, the same form as the software row in rows_data().
        QCOMPARE(InstallUpdateDialog::softwareVersion(QStringLiteral("123")), QStringLiteral("1.2.3"));
    }
};

// Creates the QApplication that the widgets need and runs the slots above. The moc include has to
// follow, because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstInstallUpdateDialog)
#include "tst_installupdatedialog.moc"
