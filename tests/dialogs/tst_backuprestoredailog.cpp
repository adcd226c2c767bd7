// The backup and restore dialog with the real worker, the real 7z and a
// ZartoMkB laid out in folders; results also emitted through the controller.

#include "backup/backuprestoreworker.h"
#include "core/inisettings.h"
#include "core/workfiles.h"
#include "dialogs/backuprestoredailog.h"
#include "dialogs/installupdatedialog.h"
#include "dialogs/newupdateavailabledialog.h"
#include "dialogstest.h"
#include "heldarchivetool.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Runs a check at the moment a message box would be shown.
struct CheckingPresenter : MessagePresenter
{
    // Called before the text is stored, so a test that waits for a text can rely on the check
    // having run.
    std::function<void()> check;
    QStringList texts;
    void present(QMessageBox &box) override
    {
        if (check)
            check();
        texts << box.text();
    }
};

// A device notice as the device monitor sends it.
struct DeviceNotice
{
    ZartoMkARecord mkA;
    ZartoMkBRecord mkB;
    // The notice points into itself: ex refers to this cell, and the cell to one of the two
    // records above. A copy would still point into the first object. The tests pass the ex of a
    // temporary, which lives until the end of the calling statement.
    Worker::DEVINFO *cell = nullptr;
    Worker::DEVINFOEX ex;

    DeviceNotice(bool arrival, int kind, const QString &uuid, const QStringList &roots = {})
    {
        mkA.info.sUUID = uuid;
        mkA.info.sHwName = QStringLiteral("ZartoMkA");
        mkA.sComPort = QStringLiteral("/dev/pts/9");
        mkB.info.sUUID = uuid;
        mkB.info.sHwName = QStringLiteral("ZartoMkB");
        mkB.driveRoots = roots;
        // Both records are filled alike and the kind picks the one that is announced: 1 the
        // ZartoMkA, anything else the ZartoMkB.
        cell = kind == 1 ? &mkA.info : &mkB.info;
        ex.bArrival = arrival;
        ex.nDevType = kind;
        ex.ppDevInfo = &cell;
    }
};

class TstBackupRestoreDailog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DialogsTestHome> m_home;

    // The identifier in these two paths is the default of plugMkB(). A test that plugs in a device
    // under another identifier cannot use them.
    QString sysArchive() const
    {
        return WorkFiles::backupFolder() + QStringLiteral("/ZB00112233445566-sys.7z");
    }
    QString dataArchive() const
    {
        return WorkFiles::backupFolder() + QStringLiteral("/ZB00112233445566-data.7z");
    }

    static QByteArray read(const QString &path)
    {
        // A file that cannot be opened reads as empty, the same as an empty file, so tests check
        // existence separately where the difference matters.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &content)
    {
        // Missing parent folders are made first. One test relies on this to create a folder at the
        // very path of an archive.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }

    QString backupDate() const
    {
        // The date is stored per device, in a section named after its identifier.
        return IniSettings().getString(QStringLiteral("ZB00112233445566"), QStringLiteral("backuptime"));
    }

    // Runs the dialog until its message box was shown; returns the texts.
    QStringList runToMessage(BackupRestoreDailog *dialog)
    {
        // The dialog has started its worker in the constructor; open() shows it without blocking,
        // so the wait below can run the event loop. The texts are not cleared first: if one is
        // already there, this returns almost at once with the old text.
        dialog->open();
        if (!QTest::qWaitFor([this] { return !m_home->presenter.texts.isEmpty(); }, 15000))
            return {QStringLiteral("no message")};
        // Gives a second box the time to appear, so that callers who expect exactly one text would
        // see it.
        QTest::qWait(50);
        return m_home->presenter.texts;
    }

    static bool makeArchive(const QString &archive, const QString &folder)
    {
        QProcess tool;
        // Adds the folder's content recursively and without compression; "--" ends the switches.
        // QProcess starts no shell, so the asterisk reaches 7-Zip unexpanded and is matched there.
        tool.start(QStandardPaths::findExecutable(QStringLiteral("7z")),
                   {QStringLiteral("a"), QStringLiteral("-r"), QStringLiteral("-mx0"), QStringLiteral("--"),
                    archive, folder + QStringLiteral("/*")});
        // The exit code is looked at only when the tool has ended; a time-out or a failed start
        // gives false.
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    }

    QString heldRequest() const
    {
        // The controller has a worker only while an operation is held; without one the request is
        // empty.
        BackupRestoreWorker *worker = m_home->ctrl->backupRestoreWorker();
        return worker ? worker->m_sRequest : QString();
    }

private slots:
    void initTestCase() { m_home = std::make_unique<DialogsTestHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    // Runs before each test function and each data row. One home serves the whole class, so device
    // folders, archives and the stored date are put back here. Both volumes get a file, because a
    // backup fails when one of them has nothing to archive.
    void init()
    {
        m_home->reset();
        MkBVolumes &device = m_home->plugMkB();
        device.writeSystemFile(QStringLiteral("Kelpa/Settings/profile.set"), "weight=70\n");
        device.writeDataFile(QStringLiteral("Kelpa/Tracks/ride1.fit"), "ride-one");
        QDir(WorkFiles::backupFolder()).removeRecursively();
        // The settings outlive a test, so a date stored by an earlier backup would otherwise make
        // the later date checks meaningless.
        IniSettings().setValue(QStringLiteral("ZB00112233445566"), QStringLiteral("backuptime"), QString());
    }

    // The expected texts are templates: %B stands for the backup folder, %S and %D for the system
    // and data roots without their last slash, and "U-" for the identifier with its hyphen. A
    // request is a list of name,value pairs separated by semicolons.
    void request_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("keepFile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backup") << 0 << false
                                << QStringLiteral("syssrc,%B/U-sys.7z;sysdst,%S/Kelpa/Settings/*;"
                                                  "datasrc,%B/U-data.7z;datadst,%D/Kelpa/Tracks/*");
        // With a kept-file list the system archive is filled from the staging folder instead of
        // the device, and the data part widens from Kelpa/Tracks to all of Kelpa.
        QTest::newRow("backup with kept files")
            << 0 << true
            << QStringLiteral("syssrc,%B/U-sys.7z;sysdst,%B/temp/*;datasrc,%B/U-data.7z;datadst,%D/Kelpa/*");
        // For a restore the archive is the source and the target is a 7-Zip output switch, -o,
        // joined to the folder without a space.
        QTest::newRow("restore") << 1 << false
                                 << QStringLiteral("syssrc,%B/U-sys.7z;sysdst,-o%S/Kelpa/Settings;"
                                                   "datasrc,%B/U-data.7z;datadst,-o%D/Kelpa/Tracks");
        QTest::newRow("restore with kept files")
            << 1 << true
            << QStringLiteral("syssrc,%B/U-sys.7z;sysdst,-o%S/;datasrc,%B/U-data.7z;datadst,-o%D/Kelpa");
    }

    // The request the dialog sends for each layout; with kept files the
    // backup stages them first.
    void request()
    {
        QFETCH(int, mode);
        QFETCH(bool, keepFile);
        QFETCH(QString, expected);
        // The list has to be on the device before the dialog is made, since the constructor
        // already reads it and sends the request.
        if (keepFile) {
            m_home->device().writeSystemFile(
                WorkFiles::kKeepFile, "<kept><file>Vur_system\\Kelpa\\Settings\\profile.set</file></kept>");
        }
        QString root = m_home->device().systemRoot();
        // The roots end in a slash and the templates bring their own: without the chop "%S/Kelpa"
        // would come out with two slashes.
        root.chop(1);
        QString data = m_home->device().dataRoot();
        data.chop(1);
        // For example "%B/U-sys.7z" becomes the backup folder followed by
        // /ZB00112233445566-sys.7z.
        expected.replace(QStringLiteral("%B"), WorkFiles::backupFolder())
            .replace(QStringLiteral("%S"), root)
            .replace(QStringLiteral("%D"), data)
            .replace(QStringLiteral("U-"), QStringLiteral("ZB00112233445566-"));
        {
            // The inner block ends the dialog's life before the checks below, which look at what
            // its destructor cleaned up.
            BackupRestoreDailog dialog(mode, false, false, nullptr);
            QCOMPARE(heldRequest(), expected);
            // The dialog is never shown here, so its children are not visible in either mode.
            // isHidden() still tells them apart, as it is true for a child that was hidden
            // explicitly.
            QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btn_cancel"))->isHidden(), mode == 1);
            QCOMPARE(dialog.windowTitle(), mode == 0 ? QStringLiteral("Backup") : QStringLiteral("Restore"));
            // The window has no close button, and its closing does not count towards ending the
            // application.
            QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
            if (mode == 0 && keepFile) {
                QCOMPARE(
                    read(WorkFiles::backupStagingFolder() + QStringLiteral("/Kelpa/Settings/profile.set")),
                    QByteArray("weight=70\n"));
            }
            // The constructor started a real operation, but the test is about its request, so the
            // operation is ended before the dialog goes.
            m_home->ctrl->terminateBackup();
        }
        // The dialog's clean-up removes the staging folder and its own
        // temporary archives.
        QVERIFY(!QFileInfo::exists(WorkFiles::backupStagingFolder()));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
    }

    // A good backup replaces the previous pair, stores the date and tells
    // the user; the restore brings it back.
    void backupThenRestore()
    {
        // The text is a marker rather than a real archive; it shows later whether the file was
        // replaced.
        write(sysArchive(), "previous");
        write(dataArchive(), "previous");
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        // The dialog is not open yet, so reaching 50 shows that the constructor started the worker
        // and that progress arrives before the window is up.
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 50, 10000);
        QCOMPARE(runToMessage(dialog), QStringList{"Backup completed successfully"});
        QCOMPARE(bar->value(), 100);
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The dialog does not delete itself when it finishes; the test owns it.
        delete dialog;
        QVERIFY(read(sysArchive()) != QByteArray("previous"));
        QVERIFY(read(dataArchive()) != QByteArray("previous"));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        QCOMPARE(backupDate(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        // The controller may let go of the finished worker a little after the message, hence the
        // polling.
        QTRY_VERIFY(!m_home->ctrl->backupRestoreWorker());

        // Without this runToMessage() would find the text of the backup and return before the
        // restore has ended.
        m_home->presenter.texts.clear();
        // One file is altered and one is removed, so the restore has to overwrite as well as
        // create.
        m_home->device().writeSystemFile(QStringLiteral("Kelpa/Settings/profile.set"), "changed");
        m_home->device().removeDataFile(QStringLiteral("Kelpa/Tracks/ride1.fit"));
        dialog = new BackupRestoreDailog(1, false, false, nullptr);
        QCOMPARE(runToMessage(dialog), QStringList{"Restored successfully"});
        delete dialog;
        QCOMPARE(read(m_home->device().systemRoot() + QStringLiteral("Kelpa/Settings/profile.set")),
                 QByteArray("weight=70\n"));
        QCOMPARE(read(m_home->device().dataRoot() + QStringLiteral("Kelpa/Tracks/ride1.fit")),
                 QByteArray("ride-one"));
        // The restore removed no archive.
        QVERIFY(QFileInfo::exists(sysArchive()));
    }

    // A failed backup leaves the previous archives as they were.
    void failedBackupKeepsPreviousArchives()
    {
        write(sysArchive(), "previous-sys");
        write(dataArchive(), "previous-data");
        // With the folder gone the data step has nothing to archive and fails, although the system
        // step can succeed.
        QDir(m_home->device().dataRoot() + QStringLiteral("Kelpa/Tracks")).removeRecursively();
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        const QStringList texts = runToMessage(dialog);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral("Backup failed. Please ensure that your ZartoMkB")),
                 qPrintable(texts.first()));
        // Looked at before the dialog is deleted: the failure handling itself has to remove the
        // temporary archives, not the destructor.
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        delete dialog;
        QCOMPARE(read(sysArchive()), QByteArray("previous-sys"));
        QCOMPARE(read(dataArchive()), QByteArray("previous-data"));
        QVERIFY(backupDate().isEmpty());
    }

    // The new pair goes in place both or neither: when the data archive
    // cannot be put in place, the system archive in place stays the
    // previous one (or none, as before).
    void pairReplacedBothOrNeither_data()
    {
        QTest::addColumn<bool>("previous");
        QTest::newRow("previous pair") << true;
        QTest::newRow("no previous pair") << false;
    }
    void pairReplacedBothOrNeither()
    {
        QFETCH(bool, previous);
        // In both rows the data path is taken by a folder, so the row decides only whether a
        // system archive was there before. That one has to come back, or stay absent, after the
        // data archive could not be moved.
        if (previous)
            write(sysArchive(), "previous-sys");
        // Nothing can be renamed over a folder that holds a file.
        write(dataArchive() + QStringLiteral("/blocker"), "x");
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        const QStringList texts = runToMessage(dialog);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral("Backup failed.")), qPrintable(texts.first()));
        delete dialog;
        if (previous)
            QCOMPARE(read(sysArchive()), QByteArray("previous-sys"));
        else
            QVERIFY(!QFileInfo::exists(sysArchive()));
        QVERIFY(QFileInfo(dataArchive()).isDir());
        // Only plain files are listed, so the blocking folder does not count, while a temporary
        // archive or a copy set aside during the exchange would show up here.
        const QStringList left = QDir(WorkFiles::backupFolder()).entryList(QDir::Files);
        QCOMPARE(left, previous ? QStringList{QFileInfo(sysArchive()).fileName()} : QStringList());
        QVERIFY(backupDate().isEmpty());
        QDir(dataArchive()).removeRecursively();
    }

    // Cancel waits for the running backup, then throws it away.
    void cancelKeepsPreviousArchives()
    {
        write(sysArchive(), "previous-sys");
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        dialog->open();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
        // Checked without a wait: the click is handled synchronously, and the worker has to be
        // gone by the time it returns.
        QVERIFY(!m_home->ctrl->backupRestoreWorker());
        // Cancel ends with Accepted just as success does, so the result code alone does not tell
        // the two apart.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        delete dialog;
        // Lets queued signals of the ended worker arrive; they must not bring back an archive, a
        // message or a date.
        QTest::qWait(100);
        QCOMPARE(read(sysArchive()), QByteArray("previous-sys"));
        QVERIFY(!QFileInfo::exists(dataArchive()));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        QVERIFY(m_home->presenter.texts.isEmpty());
        QVERIFY(backupDate().isEmpty());
    }

    void statuses_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QStringList>("texts");
        // A 53 carries progress: its text "50" sets the bar to 50 and no box appears.
        QTest::newRow("progress") << true << QList<int>{53} << 50 << QStringList{};
        // The 52 sets the bar to 0 and shows the failure. The 53 and 51 that follow are ignored,
        // otherwise the bar would go to 50 and a second box would appear.
        QTest::newRow("after a failure nothing changes")
            << true << QList<int>{52, 53, 51} << 0 << QStringList{"Backup failed"};
        // The 58 is the progress of a restore and moves the bar to 50; the 56 completes it at 100.
        QTest::newRow("restore done")
            << true << QList<int>{58, 56} << 100 << QStringList{"Restored successfully"};
        // The same two statuses without a connected device: the bar stays at the 50 set by the 58,
        // and the 56 is reported as a failure.
        QTest::newRow("restore done, device gone")
            << false << QList<int>{58, 56} << 50 << QStringList{"Restore failed"};
        QTest::newRow("restore failed, later success ignored")
            << true << QList<int>{57, 56} << 0 << QStringList{"Restore failed"};
    }

    // Results emitted through the controller to a dialog that started nothing.
    void statuses()
    {
        QFETCH(bool, connected);
        QFETCH(QList<int>, statuses);
        QFETCH(int, bar);
        QFETCH(QStringList, texts);
        // Needs no undoing, as init() plugs the device in again and sets this flag for the next
        // row.
        m_home->ctrl->m_bDeviceConnected = connected;
        BackupRestoreDailog dialog(2, false, false, nullptr);
        dialog.open();
        // Each status is sent with the same text; only the progress statuses make use of it.
        for (int status : statuses)
            emit m_home->ctrl->actionFinish(ACTION_STATUS(status), QStringLiteral("50"));
        QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), bar);
        QCOMPARE(m_home->presenter.texts.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(m_home->presenter.texts.at(i).startsWith(texts.at(i)),
                     qPrintable(m_home->presenter.texts.at(i)));
    }

    void closeIgnoredWhileRunning_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("how");
        // Two modes by two ways of closing give four rows. A "how" of 0 presses Escape, 1 sends a
        // close event.
        for (int mode : {0, 1}) {
            const char *name = mode == 0 ? "backup" : "restore";
            QTest::addRow("%s, Escape", name) << mode << 0;
            QTest::addRow("%s, close event", name) << mode << 1;
        }
    }

    // While the operation runs nothing but Cancel ends the window: it stays
    // up, the operation goes on to its end, and only then are the archives
    // put in place and the date stored.
    void closeIgnoredWhileRunning()
    {
        QFETCH(int, mode);
        QFETCH(int, how);
        // A restore needs archives to start from. They are packed directly with 7-Zip, so this row
        // does not depend on the backup code, and the profile is changed afterwards so that the
        // restored content can be recognised.
        if (mode == 1) {
            QDir().mkpath(WorkFiles::backupFolder());
            QVERIFY(
                makeArchive(sysArchive(), m_home->device().systemRoot() + QStringLiteral("Kelpa/Settings")));
            QVERIFY(makeArchive(dataArchive(), m_home->device().dataRoot() + QStringLiteral("Kelpa/Tracks")));
            m_home->device().writeSystemFile(QStringLiteral("Kelpa/Settings/profile.set"), "changed");
        }
        // The tool has to be in place before the dialog is made, because the constructor already
        // starts the operation.
        HeldArchiveTool tool(m_home->env());
        // The text selects which run of the tool is held, by a piece of its command line. For a
        // backup that is the data step, when the system step is already done; for a restore it is
        // the run with the 7-Zip command t, which tests an archive.
        tool.hold(mode == 0 ? QStringLiteral("-data_tmp.7z") : QStringLiteral(" t "));
        auto *dialog = new BackupRestoreDailog(mode, false, false, nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(tool.waitHeld());
        if (how == 0) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            // Sent directly so that the answer can be read from the event: an ignored event means
            // the dialog refused. close() then tries the ordinary route as well.
            QCloseEvent event;
            QCoreApplication::sendEvent(dialog, &event);
            QVERIFY(!event.isAccepted());
            dialog->close();
        }
        // Tried in both rows, because a direct reject() bypasses the key and the close event.
        dialog->reject();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        // Refusing to close must not disturb the work either: the tool is still held, and nothing
        // has been recorded as done.
        QVERIFY(HeldArchiveTool::alive(tool.pid()));
        QVERIFY(backupDate().isEmpty());
        tool.release();
        // Opening the dialog again while it is visible is harmless here; the call is used for its
        // wait.
        const QStringList texts = runToMessage(dialog);
        delete dialog;
        if (mode == 0) {
            QCOMPARE(texts, QStringList{"Backup completed successfully"});
            QCOMPARE(backupDate(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
            QVERIFY(QFileInfo::exists(sysArchive()) && QFileInfo::exists(dataArchive()));
            QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        } else {
            QCOMPARE(texts, QStringList{"Restored successfully"});
            QCOMPARE(read(m_home->device().systemRoot() + QStringLiteral("Kelpa/Settings/profile.set")),
                     QByteArray("weight=70\n"));
        }
    }

    // A 51 puts nothing in place by itself: when the new archives cannot
    // be put in place the backup failed, and no date is stored.
    void backupDateOnlyWithArchivesInPlace()
    {
        write(sysArchive(), "previous-sys");
        write(dataArchive(), "previous-data");
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        // The bar serves as a hook into the dialog: it reaches 100 after the worker reported
        // success and before the archives are moved.
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        // Just before the archives would be put in place, one goes missing.
        connect(bar, &QProgressBar::valueChanged, dialog, [this](int value) {
            // Both objects live in this thread, so the slot runs inside setValue() and the file is
            // gone before the dialog goes on to the move.
            if (value == 100)
                QFile::remove(BackupRestoreWorker::tempArchivePath(sysArchive()));
        });
        const QStringList texts = runToMessage(dialog);
        delete dialog;
        QVERIFY2(texts.size() == 1 && texts.first().startsWith(QStringLiteral("Backup failed")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(backupDate().isEmpty());
        // The data archive could still have been moved, but the pair belongs together, so both old
        // files have to stay.
        QCOMPARE(read(sysArchive()), QByteArray("previous-sys"));
        QCOMPARE(read(dataArchive()), QByteArray("previous-data"));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
    }

    // Cancel ends the archive tool of the running backup and waits for it:
    // when the window has gone the tool has gone, and wrote nothing more.
    void cancelEndsArchiveTool()
    {
        write(dataArchive(), "previous-data");
        HeldArchiveTool tool(m_home->env());
        tool.hold(QStringLiteral("-data_tmp.7z"));
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        dialog->open();
        QVERIFY(tool.waitHeld());
        // Taken while the tool is held, so that the same process can be looked up after the
        // cancel.
        const qint64 pid = tool.pid();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
        // No wait comes before this check. A tool still running here could write to the temporary
        // archive after the dialog had removed it.
        QVERIFY(!HeldArchiveTool::alive(pid));
        QVERIFY(!tool.wentOn());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        delete dialog;
        QCOMPARE(read(dataArchive()), QByteArray("previous-data"));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        QVERIFY(m_home->presenter.texts.isEmpty());
        QVERIFY(backupDate().isEmpty());
    }

    // The dialog destroyed while its backup runs (the program ends, say):
    // the tool stops, nothing of the new backup stays, the previous pair is
    // as it was and no backup date is stored.
    void destroyedWhileBackupRuns()
    {
        write(sysArchive(), "previous-sys");
        write(dataArchive(), "previous-data");
        HeldArchiveTool tool(m_home->env());
        tool.hold(QStringLiteral("-data_tmp.7z"));
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        dialog->open();
        QVERIFY(tool.waitHeld());
        const qint64 pid = tool.pid();
        // No button and no result are involved: the destructor alone has to stop the tool, end the
        // worker and remove the temporary archives.
        delete dialog;
        QVERIFY(!HeldArchiveTool::alive(pid));
        QVERIFY(!tool.wentOn());
        QVERIFY(!m_home->ctrl->backupRestoreWorker());
        QCOMPARE(read(sysArchive()), QByteArray("previous-sys"));
        QCOMPARE(read(dataArchive()), QByteArray("previous-data"));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        // A result still in the event queue must not store a date after the dialog has gone.
        QTest::qWait(100);
        QVERIFY(backupDate().isEmpty());
    }

    // A failed system step stops the backup: the worker and its tool have
    // ended before "Backup failed" is shown, and leave no archive behind.
    void failureShownAfterToolGone()
    {
        // Leaves the system step without anything to archive, so that it fails.
        QDir(m_home->device().systemRoot() + QStringLiteral("Kelpa/Settings")).removeRecursively();
        HeldArchiveTool tool(m_home->env());
        // Should a data step be started all the same, it would be held and still alive when the
        // box is shown, and the check would find it.
        tool.hold(QStringLiteral("-data_tmp.7z"));
        CheckingPresenter presenter;
        // Becomes null when the worker is deleted, so the check can accept both a deleted worker
        // and one that has finished but still exists.
        QPointer<BackupRestoreWorker> worker;
        bool toolGone = false;
        presenter.check = [&] {
            toolGone = (!worker || worker->isFinished()) && !HeldArchiveTool::alive(tool.pid());
        };
        // Installed before the dialog is made, so that even an early failure reaches it.
        m_home->ctrl->setMessagePresenter(&presenter);
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        worker = m_home->ctrl->backupRestoreWorker();
        QVERIFY(worker);
        dialog->open();
        // runToMessage() looks at the presenter of the home, which gets no text here, so the wait
        // is done by hand.
        const bool shown = QTest::qWaitFor([&] { return !presenter.texts.isEmpty(); }, 15000);
        tool.release();
        // A failing QVERIFY returns from the function at once. The local presenter is therefore
        // taken out before the checks below; otherwise the controller would keep a pointer to a
        // destroyed object.
        m_home->ctrl->setMessagePresenter(&m_home->presenter);
        delete dialog;
        QVERIFY(shown);
        QVERIFY2(presenter.texts.first().startsWith(QStringLiteral("Backup failed")),
                 qPrintable(presenter.texts.first()));
        QVERIFY(toolGone);
        QVERIFY(!tool.wentOn());
        // Long enough for a leftover data step to have written its archive.
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        QVERIFY(backupDate().isEmpty());
    }

    // The device pulled while its backup runs: 7-Zip stops, the new
    // archives go, the previous pair and its date stay, and the box says
    // the backup failed, whether the removal notice came or not yet.
    void devicePulledDuringBackup_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("notice");
        QTest::newRow("data step, removal notice") << "-data_tmp.7z" << true;
        QTest::newRow("system step, removal notice") << "-sys_tmp.7z" << true;
        // Only the folders vanish in this row; the controller still takes the device for
        // connected, so the failure has to be noticed from the volumes.
        QTest::newRow("data step, volumes gone, no notice yet") << "-data_tmp.7z" << false;
    }
    void devicePulledDuringBackup()
    {
        QFETCH(QString, held);
        QFETCH(bool, notice);
        write(sysArchive(), "previous-sys");
        write(dataArchive(), "previous-data");
        // An old date, different from today's, shows whether a failed backup touches the stored
        // value.
        IniSettings().setValue(QStringLiteral("ZB00112233445566"), QStringLiteral("backuptime"),
                               QStringLiteral("2020/01/01"));
        HeldArchiveTool tool(m_home->env());
        tool.hold(held);
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        dialog->open();
        QVERIFY(tool.waitHeld());
        const qint64 pid = tool.pid();
        // Fetched before the notice, because the controller may no longer name the volumes once
        // the device is gone.
        const QStringList roots = m_home->ctrl->driveRoots();
        if (notice) {
            m_home->ctrl->notityZartoDev(
                DeviceNotice(false, 2, QStringLiteral("ZB00112233445566"), roots).ex);
        } else {
            QVERIFY(QDir(m_home->device().systemRoot()).removeRecursively());
            QVERIFY(QDir(m_home->device().dataRoot()).removeRecursively());
        }
        // The wait keeps the event loop running, which the handling of the removal may need.
        QVERIFY(QTest::qWaitFor([pid] { return !HeldArchiveTool::alive(pid); }, 10000));
        // The tool is dead by now, so releasing it cannot let this run finish; a run started later
        // would no longer be held and would show in wentOn().
        tool.release();
        const QStringList texts = runToMessage(dialog);
        // A late second box, for instance from the worker's own failure after that of the notice,
        // would raise the number of texts to 2.
        QTest::qWait(300);
        delete dialog;
        QVERIFY(!tool.wentOn());
        QVERIFY2(texts.size() == 1 && texts.first().startsWith(QStringLiteral("Backup failed")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(read(sysArchive()), QByteArray("previous-sys"));
        QCOMPARE(read(dataArchive()), QByteArray("previous-data"));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        QCOMPARE(backupDate(), QStringLiteral("2020/01/01"));
        QTRY_VERIFY(!m_home->ctrl->backupRestoreWorker());
        // Reports the device as present again, since the removal notice changed the state of the
        // shared controller.
        if (notice)
            m_home->ctrl->notityZartoDev(DeviceNotice(true, 2, QStringLiteral("ZB00112233445566"), roots).ex);
    }

    // A device pulled during the backup gets no install afterwards: the
    // backup failed, and nothing of it is put in place.
    void noInstallAfterBackupWithoutDevice()
    {
        HeldArchiveTool tool(m_home->env());
        tool.hold(QStringLiteral("-data_tmp.7z"));
        QStringList installDialogs;
        QTimer watch;
        // An install dialog that runs its own event loop would block the test. The timer still
        // fires inside such a loop, so it records the dialog and rejects it, and the test fails
        // instead of hanging.
        connect(&watch, &QTimer::timeout, this, [&installDialogs] {
            if (auto *install = qobject_cast<InstallUpdateDialog *>(QApplication::activeModalWidget())) {
                installDialogs << install->objectName();
                install->done(QDialog::Rejected);
            }
        });
        watch.start(50);
        // The second argument is true here and false for the other backup dialogs in this class.
        auto *dialog = new BackupRestoreDailog(0, true, false, nullptr);
        dialog->open();
        QVERIFY(tool.waitHeld());
        const QStringList roots = m_home->ctrl->driveRoots();
        // The removal comes while the data step is held, and the release only afterwards, so the
        // end of the backup is handled with the device already gone.
        m_home->ctrl->notityZartoDev(DeviceNotice(false, 2, QStringLiteral("ZB00112233445566"), roots).ex);
        tool.release();
        const QStringList texts = runToMessage(dialog);
        watch.stop();
        delete dialog;
        QCOMPARE(installDialogs, QStringList());
        QVERIFY2(texts.size() == 1 && texts.first().startsWith(QStringLiteral("Backup failed")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(!QFileInfo::exists(sysArchive()) && !QFileInfo::exists(dataArchive()));
    }

    // A ZartoMkB and then a ZartoMkA in one run: the ZartoMkA has no volumes,
    // so nothing is offered or archived under its name from the other's.
    void zartoMkAAfterZartoMkB()
    {
        const QStringList roots = m_home->ctrl->driveRoots();
        // Marks the device as gone, so that the arrival that follows is a real change.
        m_home->setDevice(false, 2);
        m_home->ctrl->notityZartoDev(DeviceNotice(true, 2, QStringLiteral("ZB00112233445566"), roots).ex);
        QCOMPARE(m_home->ctrl->driveRoots(), roots);
        m_home->ctrl->notityZartoDev(DeviceNotice(false, 2, QStringLiteral("ZB00112233445566"), roots).ex);
        // No volumes are given with this arrival.
        m_home->ctrl->notityZartoDev(DeviceNotice(true, 1, QStringLiteral("ZA0000000001")).ex);
        QCOMPARE(m_home->ctrl->currentDevInfo().sUUID, QStringLiteral("ZA0000000001"));
        QCOMPARE(m_home->ctrl->driveRoots(), QStringList());
        // Even a ZartoMkB record still naming volumes gives a ZartoMkA none.
        m_home->ctrl->m_ZartoMkBRecord.driveRoots = roots;
        QCOMPARE(m_home->ctrl->driveRoots(), QStringList());
        {
            NewUpdateAvailableDialog offer(false, true, nullptr);
            QVERIFY(offer.findChild<QCheckBox *>(QStringLiteral("checkbox_backup"))->isHidden());
        }
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        // The dialog finds no volumes and starts no worker; the failure is reported when it is
        // opened.
        QVERIFY(!m_home->ctrl->backupRestoreWorker());
        const QStringList texts = runToMessage(dialog);
        delete dialog;
        QVERIFY(texts.size() == 1 && texts.first().startsWith(QStringLiteral("Backup failed")));
        QVERIFY(QDir(WorkFiles::backupFolder()).entryList(QDir::Files).isEmpty());
        QVERIFY(
            IniSettings().getString(QStringLiteral("ZA0000000001"), QStringLiteral("backuptime")).isEmpty());
        // Takes the ZartoMkA away again, so that it is not left as the connected device of the
        // shared controller.
        m_home->ctrl->notityZartoDev(DeviceNotice(false, 1, QStringLiteral("ZA0000000001")).ex);
    }

    // A device with a kept-file list is offered the backup before an update
    // when its volumes hold something to back up.
    void backupOfferedWithKeptFiles()
    {
        m_home->device().writeSystemFile(
            WorkFiles::kKeepFile, "<kept><file>Vur_system\\Kelpa\\Settings\\profile.set</file></kept>");
        // Removes files staged earlier, so that the offer is judged by what the device holds now.
        QDir(WorkFiles::backupStagingFolder()).removeRecursively();
        NewUpdateAvailableDialog offer(false, true, nullptr);
        auto *box = offer.findChild<QCheckBox *>(QStringLiteral("checkbox_backup"));
        QVERIFY(!box->isHidden() && box->isChecked());
        // The system volume keeps its file and its list, yet the offer goes: with nothing under
        // Kelpa on the data volume, a backup could not be completed.
        QDir(m_home->device().dataRoot() + QStringLiteral("Kelpa")).removeRecursively();
        // A second dialog is needed because the offer is decided when the dialog is made.
        NewUpdateAvailableDialog nothing(false, true, nullptr);
        QVERIFY(nothing.findChild<QCheckBox *>(QStringLiteral("checkbox_backup"))->isHidden());
    }

    // An identifier that would lead the archives out of the backup folder
    // (it comes from the device's own files) is refused.
    void unusableIdentifierIsRefused()
    {
        // Put into the archive name, this would give the backup folder followed by
        // /../../evil-sys.7z, a path two levels further up.
        m_home->plugMkB(QStringLiteral("../../evil"));
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        QVERIFY(!m_home->ctrl->backupRestoreWorker());
        const QStringList texts = runToMessage(dialog);
        QVERIFY(texts.size() == 1 && texts.first().startsWith(QStringLiteral("Backup failed")));
        delete dialog;
        // Letters, digits, hyphens, dots and underscores inside the name are accepted.
        QVERIFY(BackupRestoreDailog::isUsableUuid(QStringLiteral("ZB0011-22.a_b")));
        // A slash would change the folder, while a semicolon or comma would break up the request,
        // which uses both as separators: "a,b" would end the value after "a". A leading dot is
        // refused as well, which also covers "." and "..".
        for (const char *bad : {"", ".", "..", "a/b", "a;b", "a,b", ".hidden"})
            QVERIFY2(!BackupRestoreDailog::isUsableUuid(QString::fromLatin1(bad)), bad);
    }
};

// The tests create widgets, so a full QApplication is needed here.
QTEST_MAIN(TstBackupRestoreDailog)
#include "tst_backuprestoredailog.moc"
