// The backup and restore dialog with the real worker, the real 7z and a
// ZartoMkB laid out in folders; results also emitted through the controller.

#include "core/inisettings.h"
#include "core/workfiles.h"
#include "dialogs/backuprestoredailog.h"
#include "dialogs/backuprestoreworker.h"
#include "dialogstest.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class TstBackupRestoreDailog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DialogsTestHome> m_home;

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
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }

    QString backupDate() const
    {
        return IniSettings().getString(QStringLiteral("ZB00112233445566"), QStringLiteral("backuptime"));
    }

    // Runs the dialog until its message box was shown; returns the texts.
    QStringList runToMessage(BackupRestoreDailog *dialog)
    {
        dialog->open();
        if (!QTest::qWaitFor([this] { return !m_home->presenter.texts.isEmpty(); }, 15000))
            return {QStringLiteral("no message")};
        QTest::qWait(50);
        return m_home->presenter.texts;
    }

    QString heldRequest() const
    {
        BackupRestoreWorker *worker = m_home->ctrl->backupRestoreWorker();
        return worker ? worker->m_sRequest : QString();
    }

private slots:
    void initTestCase() { m_home = std::make_unique<DialogsTestHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    void init()
    {
        m_home->reset();
        MkBVolumes &device = m_home->plugMkB();
        device.writeSystemFile(QStringLiteral("Kelpa/Settings/profile.set"), "weight=70\n");
        device.writeDataFile(QStringLiteral("Kelpa/Tracks/ride1.fit"), "ride-one");
        QDir(WorkFiles::backupFolder()).removeRecursively();
        IniSettings().setValue(QStringLiteral("ZB00112233445566"), QStringLiteral("backuptime"), QString());
    }

    void request_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("keepFile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backup") << 0 << false
                                << QStringLiteral("syssrc,%B/U-sys.7z;sysdst,%S/Kelpa/Settings/*;"
                                                  "datasrc,%B/U-data.7z;datadst,%D/Kelpa/Tracks/*");
        QTest::newRow("backup with kept files")
            << 0 << true
            << QStringLiteral("syssrc,%B/U-sys.7z;sysdst,%B/temp/*;datasrc,%B/U-data.7z;datadst,%D/Kelpa/*");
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
        if (keepFile) {
            m_home->device().writeSystemFile(
                WorkFiles::kKeepFile, "<kept><file>Vur_system\\Kelpa\\Settings\\profile.set</file></kept>");
        }
        QString root = m_home->device().systemRoot();
        root.chop(1);
        QString data = m_home->device().dataRoot();
        data.chop(1);
        expected.replace(QStringLiteral("%B"), WorkFiles::backupFolder())
            .replace(QStringLiteral("%S"), root)
            .replace(QStringLiteral("%D"), data)
            .replace(QStringLiteral("U-"), QStringLiteral("ZB00112233445566-"));
        {
            BackupRestoreDailog dialog(mode, false, false, nullptr);
            QCOMPARE(heldRequest(), expected);
            QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btn_cancel"))->isHidden(), mode == 1);
            QCOMPARE(dialog.windowTitle(), mode == 0 ? QStringLiteral("Backup") : QStringLiteral("Restore"));
            QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
            if (mode == 0 && keepFile) {
                QCOMPARE(
                    read(WorkFiles::backupStagingFolder() + QStringLiteral("/Kelpa/Settings/profile.set")),
                    QByteArray("weight=70\n"));
            }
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
        write(sysArchive(), "previous");
        write(dataArchive(), "previous");
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 50, 10000);
        QCOMPARE(runToMessage(dialog), QStringList{"Backup completed successfully"});
        QCOMPARE(bar->value(), 100);
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        delete dialog;
        QVERIFY(read(sysArchive()) != QByteArray("previous"));
        QVERIFY(read(dataArchive()) != QByteArray("previous"));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        QCOMPARE(backupDate(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        QTRY_VERIFY(!m_home->ctrl->backupRestoreWorker());

        m_home->presenter.texts.clear();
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
        QDir(m_home->device().dataRoot() + QStringLiteral("Kelpa/Tracks")).removeRecursively();
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        const QStringList texts = runToMessage(dialog);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral("Backup failed. Please ensure that your ZartoMkB")),
                 qPrintable(texts.first()));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(sysArchive())));
        QVERIFY(!QFileInfo::exists(BackupRestoreWorker::tempArchivePath(dataArchive())));
        delete dialog;
        QCOMPARE(read(sysArchive()), QByteArray("previous-sys"));
        QCOMPARE(read(dataArchive()), QByteArray("previous-data"));
        QVERIFY(backupDate().isEmpty());
    }

    // Cancel waits for the running backup, then throws it away.
    void cancelKeepsPreviousArchives()
    {
        write(sysArchive(), "previous-sys");
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        dialog->open();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
        QVERIFY(!m_home->ctrl->backupRestoreWorker());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        delete dialog;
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
        QTest::newRow("progress") << true << QList<int>{53} << 50 << QStringList{};
        QTest::newRow("after a failure nothing changes")
            << true << QList<int>{52, 53, 51} << 0 << QStringList{"Backup failed"};
        QTest::newRow("restore done")
            << true << QList<int>{58, 56} << 100 << QStringList{"Restored successfully"};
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
        m_home->ctrl->m_bDeviceConnected = connected;
        BackupRestoreDailog dialog(2, false, false, nullptr);
        dialog.open();
        for (int status : statuses)
            emit m_home->ctrl->actionFinish(ACTION_STATUS(status), QStringLiteral("50"));
        QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), bar);
        QCOMPARE(m_home->presenter.texts.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(m_home->presenter.texts.at(i).startsWith(texts.at(i)),
                     qPrintable(m_home->presenter.texts.at(i)));
    }

    // An identifier that would lead the archives out of the backup folder
    // (it comes from the device's own files) is refused.
    void unusableIdentifierIsRefused()
    {
        m_home->plugMkB(QStringLiteral("../../evil"));
        auto *dialog = new BackupRestoreDailog(0, false, false, nullptr);
        QVERIFY(!m_home->ctrl->backupRestoreWorker());
        const QStringList texts = runToMessage(dialog);
        QVERIFY(texts.size() == 1 && texts.first().startsWith(QStringLiteral("Backup failed")));
        delete dialog;
        QVERIFY(BackupRestoreDailog::isUsableUuid(QStringLiteral("ZB0011-22.a_b")));
        for (const char *bad : {"", ".", "..", "a/b", "a;b", "a,b", ".hidden"})
            QVERIFY2(!BackupRestoreDailog::isUsableUuid(QString::fromLatin1(bad)), bad);
    }
};

QTEST_MAIN(TstBackupRestoreDailog)
#include "tst_backuprestoredailog.moc"
