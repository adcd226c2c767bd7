/*
 * Builds a scrolling column of sections. The language section lives as long as the page, while the
 * sync section, the title strip and the device entries are dropped and recreated by skinReset. The
 * page asks the controller for the device list, and status 40 triggers the rebuild, which reads
 * the devices back from the controller. Other results drive the save button, show a message or
 * request the list again. Saving and the question on leaving are passed to the sync section when
 * one exists.
 */
#include "pages/settingwidget.h"

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "net/json.h"
#include "pages/basicsettingwidget.h"
#include "pages/devsettingwidget.h"
#include "pages/regsettingtitiewidget.h"
#include "pages/syncsettingwidget.h"

#include "ui_settingwidget.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const char kScrollBarStyle[] = "QScrollBar:vertical{width: 10px; margin: 5px 0px 5px 0px;"
                               " border-image: url(:/res/progress_middle.png) 2 0 2 0;}"
                               "QScrollBar::handle:vertical{border-image: url(:/res/progress_middle.png);}"
                               "QScrollBar::add-line:vertical{height: 5px; width: 8px; subcontrol-position: "
                               "bottom; subcontrol-origin: margin;"
                               " border-image: url(:/res/progress_bottom.png);}"
                               "QScrollBar::sub-line:vertical{height: 5px; width: 8px; subcontrol-position: "
                               "top; subcontrol-origin: margin;"
                               " border-image: url(:/res/progress_top.png);}"
                               "QScrollArea#scrollArea{background-color: transparent}";

// Both pointer levels are tested because AddRegDev dereferences ppDevInfo twice once this returns
// true.
bool isConnectedKind(const Worker::DEVINFOEX &slot)
{
    return slot.bArrival && (slot.nDevType == 1 || slot.nDevType == 2) && slot.ppDevInfo && *slot.ppDevInfo;
}

} // namespace

SettingWidget::SettingWidget(QWidget *parent) : QWidget(parent), ui(new Ui::SettingWidget)
{
    logMessage(1, "[SettingWidget][SettingWidget]");
    ui->setupUi(this);
    ui->scrollArea->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kScrollBarStyle));
    // Scoped to the viewport itself: a bare rule would reach every section.
    ui->scrollArea->viewport()->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea > QWidget#qt_scrollarea_viewport"
                       "{border-image: url(:/res/background.png);}"));
    // Before any section, so the page sees each status before they do.
    connect(VurAgentCtrlMgr::getInstance(), &VurAgentCtrlMgr::actionFinish, this,
            &SettingWidget::slotActionFinish);

    m_content = new QWidget;
    m_layout = new QVBoxLayout(m_content);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    // The scroll area owns m_content from here on. setWidget also switches the widget's auto-fill
    // on, so it can only be cleared after this call.
    ui->scrollArea->setWidget(m_content);
    // The column shows the viewport's picture wherever no section lies.
    m_content->setAutoFillBackground(false);

    m_basic = new BasicSettingWidget(this);
    m_basic->SetSaveButtonEnable(false);
    if (m_style == SETTING_STYLE_LANG) {
        logMessage(1, "[SettingWidget][SettingWidget] SETTING_STYLE_LANG");
        m_basic->SetSaveButtonHide(false);
    }
    m_layout->addWidget(m_basic, 0);
    // The minimum height keeps the column from being squeezed below its sections, so that the area
    // scrolls instead. AddRegDev raises it as sections are added.
    m_content->setMinimumSize(width(), m_basic->height());

    // Comes last because handling the result uses m_basic, m_layout and m_content.
    requestRegDevList();
}

SettingWidget::~SettingWidget()
{
    logMessage(1, "[SettingWidget][~SettingWidget]");
    // A deleted child widget detaches itself from its parent, so the base destructor does not
    // delete these sections a second time.
    clearSections();
    delete m_basic;
    delete ui;
}

void SettingWidget::setLangOnlyStyle(int langOnly)
{
    m_style = langOnly ? SETTING_STYLE_LANG : SETTING_STYLE_LANG_SYNC_REGDEVICE;
}

// Only sends the request. The list itself is read later, through registeredDevices() in AddRegDev.
void SettingWidget::requestRegDevList()
{
    logMessage(1, "[SettingWidget][requestRegDevList][Entry]");
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->enumRegDevs(jsonRequest(
        {{QStringLiteral("session"), ctrl->sessionId()}, {QStringLiteral("user"), ctrl->signedInUser()}}));
    logMessage(1, "[SettingWidget][requestRegDevList][End]");
}

// Removes everything below the language section. The pointers go back to null because SaveSetting,
// AddRegDev and ShowLeaveSaveSettingMsgBox test m_sync to learn whether the section exists.
void SettingWidget::clearSections()
{
    for (DevSettingWidget *entry : std::as_const(m_devices)) {
        m_layout->removeWidget(entry);
        delete entry;
    }
    m_devices.clear();
    if (m_title) {
        m_layout->removeWidget(m_title);
        delete m_title;
        m_title = nullptr;
    }
    if (m_sync) {
        m_layout->removeWidget(m_sync);
        delete m_sync;
        m_sync = nullptr;
    }
}

void SettingWidget::skinReset()
{
    logMessage(1, "[SettingWidget][skinReset]");
    clearSections();
    // A rebuilt page starts at its top, "Basic settings" in view.
    ui->scrollArea->verticalScrollBar()->setValue(0);
    if (m_style == SETTING_STYLE_LANG) {
        m_content->setMinimumSize(width(), m_basic->height());
        m_basic->SetSaveButtonHide(true);
        return;
    }
    // Without this condition being met, the page keeps only the language section, even in the full
    // style.
    if (VurAgentCtrlMgr::getInstance()->loginWidgetEnabled()) {
        m_sync = new SyncSettingWidget(this);
        m_layout->addWidget(m_sync, 1);
        // Has to follow the creation of m_sync, whose height is part of the sum AddRegDev starts
        // with.
        AddRegDev();
    }
}

// Adds the new entry's height to the caller's running total, which becomes the minimum height of
// the column.
void SettingWidget::addDevice(const Worker::DEVINFO &devinfo, int stretch, int &height)
{
    auto *entry = new DevSettingWidget(this, devinfo);
    m_layout->addWidget(entry, stretch);
    m_devices.append(entry);
    height += entry->height();
}

// Puts the connected device first and the others after it in list order, with stretch factors
// counting up from 3. For a list A, B, C with B connected, the result is B with 3, A with 4 and C
// with 5.
void SettingWidget::AddRegDev()
{
    logMessage(1, "[SettingWidget][AddRegDev]");
    int height = m_basic->height() + (m_sync ? m_sync->height() : 0);

    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    const QList<Worker::DEVINFO> list = ctrl->registeredDevices();
    // With no registered devices there is no title strip either.
    if (list.isEmpty())
        return;

    m_title = new RegSettingTitieWidget(this);
    m_layout->addWidget(m_title, 2);
    height += m_title->height();

    const Worker::DEVINFOEX slot = ctrl->currentDevice();
    const bool connected = isConnectedKind(slot);
    const QString connectedUuid = connected ? (*slot.ppDevInfo)->sUUID : QString();

    int stretch = 3;
    // If the connected device is not in the account's list, this loop adds nothing and the next
    // entry still gets stretch 3.
    if (connected) {
        for (const Worker::DEVINFO &devinfo : list) {
            logMessage(1, "[SettingWidget][AddRegDev] enum device entry");
            if (devinfo.sUUID == connectedUuid) {
                addDevice(devinfo, stretch++, height);
                // Stops at the first match. The loop below skips that UUID, so the connected
                // device gets one entry even if the list repeats it.
                break;
            }
        }
    }
    for (const Worker::DEVINFO &devinfo : list) {
        logMessage(1, "[SettingWidget][AddRegDev] No connect [Entry]");
        // The test of connected matters: connectedUuid is empty when nothing is connected, and an
        // entry with an empty UUID would otherwise be left out.
        if (connected && devinfo.sUUID == connectedUuid)
            continue;
        addDevice(devinfo, stretch++, height);
    }
    m_content->setMinimumSize(width(), height);
}

void SettingWidget::SaveSetting()
{
    logMessage(1, "[SettingWidget][SaveSetting]");
    // Disabled before the save starts, to prevent a second click while it runs. A result handled
    // in slotActionFinish enables it again, as does the sync section when the user declines the
    // deletion question.
    m_basic->SetSaveButtonEnable(false);
    if (m_sync)
        m_sync->SaveSetting();
}

// SyncSettingWidget finds this slot by its name and connects to it at run time. After a rename the
// lookup fails without an error and the section can no longer enable the button.
void SettingWidget::SetSavButtonEnable()
{
    m_basic->SetSaveButtonEnable(true);
}

void SettingWidget::deRegDev(Worker::DEVINFO devinfo, bool bRemove)
{
    logMessage(1, "[SettingWidget][deRegDev]");
    // The controller keeps the choice: this page may be rebuilt before the
    // result comes back, and it shows the outcome.
    VurAgentCtrlMgr::getInstance()->deregisterDevice(devinfo.sUUID, bRemove);
}

void SettingWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    Q_UNUSED(sResult)
    logMessage(1, "[SettingWidget][slotActionFinish] status %d", int(status));
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    switch (int(status)) {
    case 26:
        // The controller has said so and removed what the user chose.
        requestRegDevList();
        break;
    case 31: {
        m_basic->SetSaveButtonHide(false);
        m_basic->SetSaveButtonEnable(true);
        QMessageBox box(DialogParent::current());
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(QCoreApplication::translate("QObject", "Settings"));
        box.setText(QCoreApplication::translate("QObject", "Saved successfully"));
        // exec() runs its own event loop, so the page may be rebuilt while the box is open. No
        // section is touched after it returns.
        box.exec();
        break;
    }
    case 33:
        m_basic->SetSaveButtonHide(false);
        m_basic->SetSaveButtonEnable(true);
        ctrl->showMessage(8, QString(), nullptr);
        break;
    case 36:
    case 37:
    case 76: // reading the customer settings did not reach the service
        m_basic->SetSaveButtonEnable(true);
        break;
    case 40:
        // The sections deleted here may be connected to this same signal. Qt drops the connections
        // of a destroyed receiver, so an old section is not called any more for this result.
        skinReset();
        break;
    default:
        break;
    }
}

int SettingWidget::ShowLeaveSaveSettingMsgBox()
{
    logMessage(1, "[SettingWidget][ShowLeaveSaveSettingMsgBox]");
    if (m_sync)
        return m_sync->ShowLeaveSaveSettingMsgBox();
    // No sync section here: a mark left by a replaced page must not keep the
    // user on this tab.
    VurAgentCtrlMgr::getInstance()->setSettingNotSaved(false);
    return QMessageBox::Yes;
}
