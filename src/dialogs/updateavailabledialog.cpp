/*
 * Shows one line of text for the package in the update script and starts the installer when the
 * user accepts. All the content is read once, in the constructor; a device refresh closes the
 * dialog instead of reloading it. No backup is offered here, and the script is passed on as it
 * stands. Install, Cancel and a refresh all end in accept().
 */
#include "dialogs/updateavailabledialog.h"

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "dialogs/installupdatedialog.h"
#include "dialogs/updatespace.h"
#include "maps/workscript.h"
#include "pages/mydevversionwidget.h"
#include "platform/shell.h"
#include "platform/windowmenu.h"
#include "ui_updateavailabledialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateAvailableDialog)
{
    logMessage(1, "[UpdateAvailableDialog][UpdateAvailableDialog][Entry]");
    ui->setupUi(this);
    setAccessibleName(QStringLiteral("UpdateAvailableDialog"));
    WindowMenu::setDialogDefaults(this);
    setWindowTitle(QObject::tr("Updates"));
    // Fetched before the two calls that read through it, changeFontSize for the language and
    // doGetUpdateInfo for the device's group.
    m_pCtrlMgr = VurAgentCtrlMgr::getInstance();
    changeFontSize();
    connect(m_pCtrlMgr, &VurAgentCtrlMgr::devRefresh, this, &UpdateAvailableDialog::slotdevRefresh);
    connect(ui->btn_install, &QPushButton::clicked, this, &UpdateAvailableDialog::slotInstallUpdate);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->label_releasenote, &QLabel::linkActivated, this, &UpdateAvailableDialog::slotLink);
    ui->label_releasenote->hide();
    doGetUpdateInfo();
}

UpdateAvailableDialog::~UpdateAvailableDialog()
{
    delete ui;
}

void UpdateAvailableDialog::changeFontSize()
{
    logMessage(1, "[UpdateAvailableDialog][changeFontSize][Entry]");
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(MyDevVersionWidget::buttonPointSize(m_pCtrlMgr->langCode()));
    ui->btn_cancel->setFont(font);
    ui->btn_install->setFont(font);
}

// Each line overwrites the note, so with several lines the last one is shown, and with none the
// label is left empty.
void UpdateAvailableDialog::doGetUpdateInfo()
{
    logMessage(1, "[UpdateAvailableDialog][doGetUpdateInfo][Entry]");
    ui->label_title->setText(QObject::tr("Update available"));
    QString note;
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kUpdateScript))) {
        const QStringList fields = line.split(QLatin1Char(';'));
        const QString version = fields.value(2);
        // Whole sentences: each language orders its words around the version.
        if (fields.value(0) == QLatin1String("AGENT"))
            note = QObject::tr("ZartoAgent update (version: %1)").arg(version);
        else
            note = QObject::tr("ROM update (version: %1)").arg(version);
    }
    ui->label_ZartoAgentNote->setText(note);

    IniSettings settings;
    // The settings group is named by the device's UUID, so the address and the flag belong to the
    // current device only.
    const QString group = m_pCtrlMgr->currentDevInfo().sUUID;
    const QString address = settings.getString(group, QStringLiteral("releaseurl"));
    const QString link = MyDevVersionWidget::releaseNoteLink(address, QObject::tr("Release notes"));
    if (settings.getBool(group, QStringLiteral("update")) && !link.isEmpty()) {
        ui->label_releasenote->setText(link);
        ui->label_releasenote->show();
    } else {
        ui->label_releasenote->hide();
    }
}

// Opens the installer with recovery and install-all both off, so it runs the download chain from
// its start. It is opened only if the download fits; otherwise message 13 gets the needed KB as
// its text.
void UpdateAvailableDialog::slotInstallUpdate()
{
    logMessage(1, "[UpdateAvailableDialog][slotInstallUpdate][Entry]");
    hide();
    quint64 nNeeded = 0;
    if (UpdateSpace::downloadFits(&nNeeded)) {
        auto *dialog = new InstallUpdateDialog(false, false, DialogParent::current(), false);
        dialog->exec();
        delete dialog;
    } else {
        m_pCtrlMgr->showMessage(13, QString::number(nNeeded), nullptr);
    }
    accept();
}

// Opens web links only: after fromUserInput has filled in an absent scheme, anything but http or
// https is dropped without a message.
void UpdateAvailableDialog::slotLink(QString sUrl)
{
    logMessage(1, "[UpdateAvailableDialog][slotLink]Url:%s", qPrintable(sUrl));
    const QUrl url = QUrl::fromUserInput(sUrl);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        Shell::openUrl(url);
}

// The note and the release link were read for the device current at opening, so any refresh,
// arrival or removal, ends the offer.
void UpdateAvailableDialog::slotdevRefresh(bool)
{
    accept();
}
