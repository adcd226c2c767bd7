/*
 * Checks what showMessage puts in front of the user for each message type, and what it does to the
 * dialog and the controller state around it. A recording presenter takes the place of the modal
 * box: it copies the box's properties, runs an optional callback as if the box were still open,
 * and returns at once. Tests set up the controller, call showMessage and read the recorded entries
 * in the order of the calls. The presenter is a member that outlives each controller, and the
 * controller is given its address, so it is emptied in place between tests.
 */
#include "core/folders.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "platform/diskspace.h"
#include "testenv.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Records what the user would see instead of running the box.
class RecordingPresenter : public MessagePresenter
{
public:
    // Filled by position in present(), so the order of the fields has to match the order of the
    // values there.
    struct Shown
    {
        QString title;
        QString text;
        Qt::TextFormat format;
        bool quitOnClose;
        bool hasIcon;
        int buttons;
        // False as well when no owner was set, so it tells something only in a test that sets the
        // presenter's owner first.
        bool ownerHidden;
    };

    void present(QMessageBox &box) override
    {
        // The values are copied out, since the box is a reference good for the length of this
        // call.
        shown.append({box.windowTitle(), box.text(), box.textFormat(), box.testAttribute(Qt::WA_QuitOnClose),
                      box.icon() != QMessageBox::NoIcon, int(box.buttons().size()),
                      owner && !owner->isVisible()});
        // Runs after the entry is added and before showMessage regains control, so the callback
        // sees the controller in its box-open state.
        if (whileOpen)
            whileOpen();
    }

    QList<Shown> shown;
    // Set by the test, independently of the owner passed to showMessage; the two have to be the
    // same dialog for ownerHidden to mean anything.
    QDialog *owner = nullptr;
    std::function<void()> whileOpen;
};

class TstCtrlMessage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void sizeRule_data();
    void sizeRule();
    void brandTexts();
    void lastErrorAppended();
    void hardwareNameFilled();
    void peerTextsStayPlain_data();
    void peerTextsStayPlain();
    void ownerHiddenThenAccepted();
    void secondCallWhileOpen();
    void clearsMapRetrieval();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<VurAgentCtrlMgr> m_ctrl;
    RecordingPresenter m_presenter;
};

void TstCtrlMessage::init()
{
    m_env = std::make_unique<TestEnv>();
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    // Clears the list and also drops the owner pointer and the callback, which may still refer to
    // local variables of the previous test. Assigning in place keeps the address that the
    // controller is given next.
    m_presenter = RecordingPresenter();
    m_ctrl->setMessagePresenter(&m_presenter);
}

void TstCtrlMessage::cleanup()
{
    m_ctrl.reset();
    m_env.reset();
}

void TstCtrlMessage::texts_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0u << ""
                       << "Device backup"
                       << "Backup completed successfully";
    QTest::newRow("2") << 2u << ""
                       << "Device restore"
                       << "Restored successfully";
    QTest::newRow("6") << 6u << ""
                       << "Device Deregisteration"
                       << "Your device is successfully deregistered.";
    QTest::newRow("7") << 7u << ""
                       << "Device Deregisteration"
                       << "Your device is not deregistered successfully yet.";
    QTest::newRow("8") << 8u << ""
                       << "Internet connection"
                       << "Failed to connect to the VurShare Server. Please check your internet connection.";
    QTest::newRow("9") << 9u << ""
                       << "Internet connection"
                       << "Failed to connect to the VurShare Server. Please check your internet connection.";
    QTest::newRow("10") << 10u << ""
                        << "Updates"
                        << "The device software is up-to-date.";
    // Type 14 has two texts, and the argument SmartRecover selects this one. The comparison is
    // exact: smartrecover in lower case, two rows down, gets the update text.
    QTest::newRow("14 recover")
        << 14u << "SmartRecover"
        << "Recover"
        << "Recover successfully.\nYour device should have been restarted. If not, please "
           "disconnect the device now in order to complete the update process.";
    QTest::newRow("14 update") << 14u << ""
                               << "Updates"
                               << "Update successfully. Device should have been restarted. If not, please "
                                  "disconnect the device now in order to complete the update process.";
    QTest::newRow("14 other") << 14u << "smartrecover"
                              << "Updates"
                              << "Update successfully. Device should have been restarted. If not, please "
                                 "disconnect the device now in order to complete the update process.";
    // The one type whose own text carries markup, and so the one that texts() expects in rich
    // format.
    QTest::newRow("15")
        << 15u << ""
        << "Data Corruption"
        << "<FONT COLOR='red'>Delete the corrupted History<BR/></FONT>Failed to process this "
           "recording as your device contains some invalid information. To avoid this message, "
           "remove this file from your device.";
    QTest::newRow("16")
        << 16u << ""
        << "Not enough memory space on your device."
        << "The synchronisation is not complete. Please delete some history or track items to free "
           "up memory space.";
    QTest::newRow("17") << 17u << ""
                        << "Device Registration"
                        << "Your device is successfully registered.";
    QTest::newRow("20")
        << 20u << ""
        << "NO_PRIVACY"
        << "As part of our ongoing effort to improve our services, we are updating some of our "
           "policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our "
           "website. You need to accept the agreement to continue using ZartoAgent. Follow the "
           "prompt to view and accept the agreement.";
    // An unknown type still shows a box, with empty title and text, and does not return early.
    QTest::newRow("21 unknown") << 21u << ""
                                << ""
                                << "";
}

void TstCtrlMessage::texts()
{
    QFETCH(uint, type);
    QFETCH(QString, arg);
    QFETCH(QString, title);
    QFETCH(QString, text);

    m_ctrl->showMessage(type, arg, nullptr);
    QCOMPARE(m_presenter.shown.size(), 1);
    const auto &shown = m_presenter.shown.first();
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, text);
    // Format follows the type, not the content: 15 is rich and the others are plain, so a text is
    // not left to Qt's automatic detection.
    QCOMPARE(shown.format, type == 15 ? Qt::RichText : Qt::PlainText);
    // No icon, no buttons of its own (the toolkit then offers OK), and
    // closing it never ends the program.
    QVERIFY(!shown.hasIcon);
    QCOMPARE(shown.buttons, 0);
    QVERIFY(!shown.quitOnClose);
    // The open flag has to be down again once showMessage returns, or later messages would be
    // swallowed.
    QVERIFY(!m_ctrl->messageBoxOpen());
}

void TstCtrlMessage::sizeRule_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("needle");

    // The argument is a size in KB. From 1024 on it is divided by 1024 and shown in MB, so 1024
    // gives 1 MB while 1023 stays 1023 KB. The needle starts with the word before the number, so
    // that a longer number ending in the same digits does not match.
    QTest::newRow("12 1024") << 12u << "1024"
                             << "device. 1 MB is required";
    QTest::newRow("12 1023") << 12u << "1023"
                             << "device. 1023 KB is required";
    QTest::newRow("12 0") << 12u << "0"
                          << "device. 0 KB is required";
    // The division drops the remainder: 3000 / 1024 is about 2.93 and shows as 2 MB.
    QTest::newRow("12 3000") << 12u << "3000"
                             << "device. 2 MB is required";
    // An argument that is no number counts as 0 and still gives a complete sentence.
    QTest::newRow("12 empty") << 12u << ""
                              << "device. 0 KB is required";
    // The needle begins after the drive, whose name depends on the machine; the start of the
    // sentence is checked in sizeRule().
    QTest::newRow("13 1024") << 13u << "1024"
                             << " drive. 1 MB is required";
    QTest::newRow("13 500") << 13u << "500"
                            << " drive. 500 KB is required";
}

void TstCtrlMessage::sizeRule()
{
    QFETCH(uint, type);
    QFETCH(QString, arg);
    QFETCH(QString, needle);

    m_ctrl->showMessage(type, arg, nullptr);
    QCOMPARE(m_presenter.shown.size(), 1);
    QCOMPARE(m_presenter.shown.first().title, QStringLiteral("Updates"));
    QVERIFY2(m_presenter.shown.first().text.contains(needle), qPrintable(m_presenter.shown.first().text));
    if (type == 13) {
        // The drive is the volume that holds the data folder.
        const QString drive = DiskSpace::volumeRoot(Folders::dataFolder());
        QVERIFY(m_presenter.shown.first().text.startsWith(
            QStringLiteral("Insufficient memory space in %1 drive.").arg(drive)));
    }
}

void TstCtrlMessage::brandTexts()
{
    // The controller is rebuilt once the brand file lies in the program folder, so that it starts
    // with the file in place. The file is empty, so its presence alone selects the brand.
    m_ctrl.reset();
    m_env->writeProgramFile(QStringLiteral("Orbistan.bin"), "");
    m_ctrl = std::make_unique<VurAgentCtrlMgr>();
    m_ctrl->setMessagePresenter(&m_presenter);
    m_ctrl->m_ZartoMkBRecord.info.sHwName = QStringLiteral("Zarto 50");

    // The order of these four calls fixes the indexes below: type 8 is entry 0, type 3 entry 1,
    // type 1 entry 2 and type 11 entry 3.
    m_ctrl->showMessage(8, QString(), nullptr);
    m_ctrl->showMessage(3, QString(), nullptr);
    m_ctrl->showMessage(1, QString(), nullptr);
    m_ctrl->showMessage(11, QString(), nullptr);
    QCOMPARE(m_presenter.shown.at(0).text,
             QStringLiteral(
                 "Failed to connect to the OrbistanZarto Server. Please check your internet connection."));
    // Matching the end of the text also shows that no error code is appended when none was set.
    QVERIFY(m_presenter.shown.at(1).text.endsWith(QStringLiteral("contact Orbistan support.")));
    // The backup failure names the first brand for both.
    QVERIFY(m_presenter.shown.at(2).text.endsWith(QStringLiteral("contact Vur support.")));
    QVERIFY(m_presenter.shown.at(3).text.endsWith(QStringLiteral("contact Orbistan support.")));
}

void TstCtrlMessage::lastErrorAppended()
{
    const QString connection =
        QStringLiteral("Failed to connect to the VurShare Server. Please check your internet connection.");
    m_ctrl->setLastError(QStringLiteral("E01"), QStringLiteral("7z.exe/7za not exist"));
    // The first message uses up the stored code and the second finds none. That keeps an old code
    // from turning up on a later, unrelated failure.
    m_ctrl->showMessage(8, QString(), nullptr);
    m_ctrl->showMessage(8, QString(), nullptr);
    QCOMPARE(m_presenter.shown.at(0).text, connection + QStringLiteral("(E01)"));
    QCOMPARE(m_presenter.shown.at(1).text, connection);
    // Type 8 uses up the text together with the code, though it shows just the code.
    QCOMPARE(m_ctrl->takeLastErrorText(), QString());

    // Type 11 takes the code and leaves the text.
    m_ctrl->setLastError(QStringLiteral("E02-2"), QStringLiteral("unzip issue"));
    m_ctrl->showMessage(11, QString(), nullptr);
    QVERIFY(m_presenter.shown.at(2).text.endsWith(QStringLiteral("contact Vur support.(E02-2)")));
    QCOMPARE(m_ctrl->takeLastErrorCode(), QString());
    // The text from the second error survives the message, so a later caller can still take it.
    QCOMPARE(m_ctrl->takeLastErrorText(), QStringLiteral("unzip issue"));
}

void TstCtrlMessage::hardwareNameFilled()
{
    m_ctrl->m_ZartoMkBRecord.info.sHwName = QStringLiteral("Zarto 50");
    m_ctrl->showMessage(1, QString(), nullptr);
    m_ctrl->showMessage(3, QString(), nullptr);
    m_ctrl->showMessage(11, QString(), nullptr);
    // The three messages differ in wording but share this phrase, so one check covers them.
    for (const auto &shown : std::as_const(m_presenter.shown))
        QVERIFY2(shown.text.contains(QStringLiteral("your Zarto 50 is still connected")),
                 qPrintable(shown.text));
}

void TstCtrlMessage::peerTextsStayPlain_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("fromService"); // else the device's hardware name
    // Types 8, 9 and 11 append the service's error code, while 1, 3 and 11 insert the device's
    // hardware name. Type 11 does both and is therefore in both lists.
    for (uint type : {8u, 9u, 11u})
        QTest::newRow(qPrintable(QStringLiteral("%1 error code").arg(type))) << type << true;
    for (uint type : {1u, 3u, 11u})
        QTest::newRow(qPrintable(QStringLiteral("%1 hardware name").arg(type))) << type << false;
}

// A reply or a device that sends markup gets it shown as the characters it
// sent, never as a link or formatting.
void TstCtrlMessage::peerTextsStayPlain()
{
    QFETCH(uint, type);
    QFETCH(bool, fromService);
    const QString markup = QStringLiteral("<a href=\"http://evil.example/\">click</a>");
    if (fromService)
        m_ctrl->setLastError(markup, QStringLiteral("text"));
    else
        m_ctrl->m_ZartoMkBRecord.info.sHwName = markup;
    // Starts as a value the final comparison rejects, so the test also fails if the label is not
    // found.
    Qt::TextFormat labelFormat = Qt::AutoText;
    m_presenter.whileOpen = [&] {
        // What the box's label does with it.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // qt_msgbox_label is the object name Qt gives the text label inside a QMessageBox. The
            // box exists just while it is being presented, so the lookup has to happen in the
            // callback.
            if (auto *label = widget->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                labelFormat = label->textFormat();
        }
    };
    m_ctrl->showMessage(type, QString(), nullptr);
    QCOMPARE(m_presenter.shown.size(), 1);
    // The raw characters must be in the text: escaping them would show the user something other
    // than what was sent.
    QVERIFY2(m_presenter.shown.first().text.contains(markup), qPrintable(m_presenter.shown.first().text));
    QCOMPARE(m_presenter.shown.first().format, Qt::PlainText);
    QCOMPARE(labelFormat, Qt::PlainText);
}

void TstCtrlMessage::ownerHiddenThenAccepted()
{
    QDialog owner;
    // The dialog has to be visible first, otherwise ownerHidden would be true without showMessage
    // having done anything.
    owner.show();
    QSignalSpy accepted(&owner, &QDialog::accepted);
    m_presenter.owner = &owner;
    // While the box is open the owner is hidden but not yet accepted; acceptance follows when the
    // box closes. Accepting earlier would let the owner's caller go on behind an open message.
    m_presenter.whileOpen = [&] {
        QVERIFY(m_ctrl->messageBoxOpen());
        QCOMPARE(accepted.size(), 0);
    };
    m_ctrl->showMessage(0, QString(), &owner);
    QVERIFY(m_presenter.shown.first().ownerHidden);
    QCOMPARE(accepted.size(), 1);
    QVERIFY(!owner.isVisible());
}

void TstCtrlMessage::secondCallWhileOpen()
{
    QDialog second;
    second.show();
    QSignalSpy secondAccepted(&second, &QDialog::accepted);
    m_presenter.whileOpen = [&] {
        // A result arriving while the box is open asks for another one.
        m_ctrl->showMessage(10, QString(), &second);
        // The nested call shows no box but still treats its owner as if one had been shown and
        // closed: hidden and accepted before the call returns. A dialog waiting on that message is
        // therefore not left hanging.
        QVERIFY(!second.isVisible());
        QCOMPARE(secondAccepted.size(), 1);
    };
    m_ctrl->showMessage(0, QString(), nullptr);
    // The second message is dropped, not queued: after the first box has closed there is still one
    // entry.
    QCOMPARE(m_presenter.shown.size(), 1);
    QCOMPARE(m_presenter.shown.first().title, QStringLiteral("Device backup"));
    QCOMPARE(secondAccepted.size(), 1);
    // Once the first is closed boxes show again.
    m_presenter.whileOpen = nullptr;
    m_ctrl->showMessage(10, QString(), nullptr);
    QCOMPARE(m_presenter.shown.size(), 2);
}

void TstCtrlMessage::clearsMapRetrieval()
{
    const uint clearing[] = {8, 9, 11, 14};
    for (uint type : clearing) {
        // Started again on each pass, because the message of the pass before has ended it.
        m_ctrl->startMapRetrieval();
        m_ctrl->showMessage(type, QString(), nullptr);
        QVERIFY2(!m_ctrl->mapRetrievalStarted(), qPrintable(QString::number(type)));
    }
    m_ctrl->startMapRetrieval();
    // The counter-example: a message about lack of space leaves the retrieval running.
    m_ctrl->showMessage(12, QStringLiteral("5"), nullptr);
    QVERIFY(m_ctrl->mapRetrievalStarted());
}

// The tests create dialogs and message boxes, which need a QApplication; QTEST_MAIN supplies one
// when Qt Widgets is in use.
QTEST_MAIN(TstCtrlMessage)
#include "tst_ctrlmessage.moc"
