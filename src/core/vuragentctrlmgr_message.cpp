/*
 * Turns a message number into a title and text and shows them in a message box through the current
 * presenter. Only one box is up at a time, guarded by m_bMessageBoxOpen; a message that arrives
 * meanwhile is dropped, not queued. An owner dialog is hidden first and accepted at the end on
 * both paths, so its caller is released either way. Some types also reset the map retrieval flag
 * or use up the last error code.
 */
#include "core/vuragentctrlmgr.h"

#include "core/dialogparent.h"
#include "core/folders.h"
#include "core/logger.h"
#include "core/messagepresenter.h"
#include "platform/diskspace.h"

#include <QDialog>
#include <QMessageBox>

namespace {

// Types 12 and 13: the argument is a size in KB; from 1024 on it is shown in
// whole MB, below that in KB.
QString sizeText(const QString &text, const QString &arg, QString *number)
{
    // Text that is not a number becomes 0 and is shown as 0 KB.
    const int kb = arg.trimmed().toInt();
    // Whole division drops the rest: 2047 gives 1 with the MB text, while 1023 stays 1023 and the
    // unit is changed to KB.
    if (kb >= 1024) {
        *number = QString::number(kb / 1024);
        return text;
    }
    *number = QString::number(kb);
    QString result = text;
    // Done while the text still has its place markers, so a drive name filled in later cannot be
    // altered by the replacement.
    result.replace(QObject::tr("MB"), QObject::tr("KB"));
    return result;
}

} // namespace

void VurAgentCtrlMgr::setMessagePresenter(MessagePresenter *presenter)
{
    // Null brings back the built-in presenter, so showMessage has one to call. A presenter passed
    // in must stay valid until it is replaced.
    m_pPresenter = presenter ? presenter : m_defaultPresenter.get();
}

void VurAgentCtrlMgr::showMessage(uint nType, QString sArg, QDialog *pOwner)
{
    logMessage(1, "[VurAgentCtrlMgr][showMessage][Entry] type %u", nType);
    QString title;
    QString text;
    // Plain text: the hardware name and the service's error code come from
    // outside and must not be taken as markup.
    Qt::TextFormat format = Qt::PlainText;

    if (pOwner)
        pOwner->hide();
    // True when showMessage is entered again while the presenter is still showing a box. The owner
    // is already hidden by then, so it is accepted here; otherwise it would stay open but out of
    // sight.
    if (m_bMessageBoxOpen) {
        if (pOwner)
            pOwner->accept();
        logMessage(1, "[VurAgentCtrlMgr][showMessage][End] a box is open");
        return;
    }

    const QString hwName = currentDevInfo().sHwName;
    switch (nType) {
    case 0:
        title = QObject::tr("Device backup");
        text = QObject::tr("Backup completed successfully");
        break;
    case 1:
        title = QObject::tr("Device backup");
        text = QObject::tr(
                   "Backup failed. Please ensure that your %1 is still connected to your computer. If this "
                   "problem persists, contact Vur support.")
                   .arg(hwName);
        break;
    case 2:
        title = QObject::tr("Device restore");
        text = QObject::tr("Restored successfully");
        break;
    case 3:
        title = QObject::tr("Device restore");
        if (m_bSecondBrand)
            text = QObject::tr(
                       "Restore failed. Please ensure that your %1 is still connected to your computer. If "
                       "this problem persists, contact Orbistan support.")
                       .arg(hwName);
        else
            text = QObject::tr(
                       "Restore failed. Please ensure that your %1 is still connected to your computer. If "
                       "this problem persists, contact Vur support.")
                       .arg(hwName);
        break;
    case 6:
        title = QObject::tr("Device Deregisteration");
        text = QObject::tr("Your device is successfully deregistered.");
        break;
    case 7:
        title = QObject::tr("Device Deregisteration");
        text = QObject::tr("Your device is not deregistered successfully yet.");
        break;
    case 8:
    case 9: {
        // A failed connection ends the map retrieval, so the flag must not stay set. Types 11 and
        // 14 clear it for the same reason, as the update is over.
        m_MapRetrievalStarted = false;
        title = QObject::tr("Internet connection");
        if (m_bSecondBrand)
            text = QObject::tr(
                "Failed to connect to the OrbistanZarto Server. Please check your internet connection.");
        else
            text = QObject::tr(
                "Failed to connect to the VurShare Server. Please check your internet connection.");
        const QString code = takeLastErrorCode();
        // Taken but not shown, so that the text does not stay behind once its code has been used.
        takeLastErrorText();
        // With code 105 the message ends in "(105)"; without a code it stays as it is. Filling
        // both places in one arg call keeps a percent sign in the message from being read as a
        // marker.
        if (!code.isEmpty())
            text = QStringLiteral("%1(%2)").arg(text, code);
        break;
    }
    case 10:
        title = QObject::tr("Updates");
        text = QObject::tr("The device software is up-to-date.");
        break;
    case 11: {
        m_MapRetrievalStarted = false;
        title = QObject::tr("Updates");
        text = QObject::tr(
                   "Update failed. Please ensure that your %1 is still connected to your computer. If this "
                   "problem persists, contact %2 support.")
                   .arg(hwName, m_bSecondBrand ? QStringLiteral("Orbistan") : QStringLiteral("Vur"));
        const QString code = takeLastErrorCode();
        if (!code.isEmpty())
            text = QStringLiteral("%1(%2)").arg(text, code);
        break;
    }
    case 12: {
        title = QObject::tr("Updates");
        QString number;
        // sizeText picks the unit and fills number, and arg then runs on its result. An argument
        // of "5120" is shown as 5 MB, and "300" as 300 KB.
        text = sizeText(QObject::tr("Insufficient memory space on the connected device. %1 MB is required to "
                                    "complete the updates."),
                        sArg, &number)
                   .arg(number);
        break;
    }
    case 13: {
        title = QObject::tr("Updates");
        // The drive is the volume that holds the data folder.
        QString drive = DiskSpace::volumeRoot(Folders::dataFolder());
        // Without a volume root, the first character of the data folder stands in, which is the
        // drive letter for a path such as "C:/Data".
        if (drive.isEmpty())
            drive = Folders::dataFolder().left(1);
        QString number;
        text =
            sizeText(QObject::tr(
                         "Insufficient memory space in %1 drive. %2 MB is required to complete the updates."),
                     sArg, &number)
                .arg(drive, number);
        break;
    }
    case 14:
        m_MapRetrievalStarted = false;
        // The argument only chooses the wording here: "SmartRecover" reports a recovery, and any
        // other value, including an empty one, an update.
        if (sArg == QLatin1String("SmartRecover")) {
            title = QObject::tr("Recover");
            text = QStringLiteral("%1\n%2").arg(QObject::tr("Recover successfully."),
                                                QObject::tr("Your device should have been restarted. If not, "
                                                            "please disconnect the device now in order "
                                                            "to complete the update process."));
        } else {
            title = QObject::tr("Updates");
            text = QObject::tr(
                "Update successfully. Device should have been restarted. If not, please disconnect the "
                "device now in order to complete the update process.");
        }
        break;
    case 15:
        title = QObject::tr("Data Corruption");
        text =
            QStringLiteral("<FONT COLOR='red'>%1<BR/></FONT>%2")
                .arg(QObject::tr("Delete the corrupted History"),
                     QObject::tr("Failed to process this recording as your device contains some invalid "
                                 "information. To avoid this message, remove this file from your device."));
        // Rich text is needed for the red line, and is acceptable because both parts are the
        // program's own strings. Do not put a device name or error code into this message.
        format = Qt::RichText;
        break;
    case 16:
        title = QObject::tr("Not enough memory space on your device.");
        text = QObject::tr(
            "The synchronisation is not complete. Please delete some history or track items to free up "
            "memory space.");
        break;
    case 17:
        title = QObject::tr("Device Registration");
        text = QObject::tr("Your device is successfully registered.");
        break;
    case 20:
        title = QStringLiteral("NO_PRIVACY");
        text = QObject::tr(
            "As part of our ongoing effort to improve our services, we are updating some of our "
            "policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our "
            "website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt "
            "to view and accept the agreement.");
        break;
    // A type without a case still gets a box, with an empty title and text.
    default:
        break;
    }

    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, DialogParent::current(),
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setTextFormat(format);
    // Closing this box must not count as closing the last window, which could end the program
    // while its other windows are hidden.
    box.setAttribute(Qt::WA_QuitOnClose, false);

    // The flag has to be up before the presenter runs, since a box that handles events can lead
    // back into this method. It is lowered only after the owner is accepted, so a message raised
    // by that step is dropped as well.
    m_bMessageBoxOpen = true;
    m_pPresenter->present(box);
    if (pOwner)
        pOwner->accept();
    m_bMessageBoxOpen = false;
    logMessage(1, "[VurAgentCtrlMgr][showMessage][End]");
}
