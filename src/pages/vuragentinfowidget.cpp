/*
 * Rebuilds a row of tabs whenever the device or its registration state changes. devRefresh()
 * either builds the tabs at once or asks the controller for a registration check, whose result
 * comes to slotActionFinish() and on to skinCheckRegDev() or skinCheckFailed(). Results of a
 * registration go to skinRegDev(). A rebuild starts with clearTabs(), and the page pointers then
 * tell which tabs exist, null meaning no such tab. Message boxes run their own event loop, so code
 * after one must first make sure that this widget and its pages are still there.
 */
#include "pages/vuragentinfowidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "mappages/mapmanagementwidget.h"
#include "net/json.h"
#include "pages/customtabwidget.h"
#include "pages/mydevicewidget.h"
#include "pages/nodevicewidget.h"
#include "pages/settingwidget.h"
#include "ui_vuragentinfowidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {

// The one answer of ShowLeaveSaveSettingMsgBox() that lets tabNotSaveNotify() change the tab.
const int kMessageYes = 0x4000;

} // namespace

VurAgentInfoWidget::VurAgentInfoWidget(QWidget *parent) : QWidget(parent), ui(new Ui::VurAgentInfoWidget)
{
    logMessage(1, "[VurAgentInfoWidget][VurAgentInfoWidget][Entry]");
    ui->setupUi(this);
    setFixedSize(parent ? parent->width() : 800, 493);

    m_ctrl = VurAgentCtrlMgr::getInstance();
    connect(m_ctrl, &VurAgentCtrlMgr::devRefresh, this, &VurAgentInfoWidget::devRefresh);
    connect(m_ctrl, &VurAgentCtrlMgr::tabMyDevice, this, &VurAgentInfoWidget::slotMyDevice);
    connect(m_ctrl, &VurAgentCtrlMgr::tabMapManagement, this, &VurAgentInfoWidget::slotMapManagement);
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &VurAgentInfoWidget::slotActionFinish);

    m_tab = new CustomTabWidget(this);
    m_layout = new QHBoxLayout;
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_tab);

    // The signal connected above tells only of later changes, so the first set of tabs is built by
    // hand. m_ctrl and m_tab must be set by now, as the rebuild uses both.
    devRefresh(m_ctrl->currentDevice().bArrival);
    setLayout(m_layout);
    logMessage(1, "[VurAgentInfoWidget][VurAgentInfoWidget][End]");
}

VurAgentInfoWidget::~VurAgentInfoWidget()
{
    // The pages are taken out of the tab widget before they are deleted one by one. Pointers of
    // tabs that do not exist are null, which delete accepts, and a child deleted here leaves its
    // parent's list, so QWidget does not delete it again.
    m_tab->clear();
    delete m_noDevice;
    delete m_myDevice;
    delete m_map;
    delete m_setting;
    delete m_logo;
    delete m_tab;
    delete ui;
}

void VurAgentInfoWidget::clearTabs()
{
    m_tab->clear();
    // A rebuild can run inside a handler of the page it replaces (a result
    // that arrives while the page's button is being handled), so the old
    // pages leave at once but are deleted once control is back in the loop.
    const QList<QWidget *> pages = {m_noDevice, m_myDevice, m_map, m_setting, m_logo};
    for (QWidget *page : pages) {
        if (!page)
            continue;
        // Until the event loop deletes it, the old page would still receive the controller's
        // signals and act on them beside its replacement. Its children may be connected on their
        // own, so they are cut off too.
        QObject::disconnect(m_ctrl, nullptr, page, nullptr);
        const QList<QObject *> children = page->findChildren<QObject *>();
        for (QObject *child : children)
            QObject::disconnect(m_ctrl, nullptr, child, nullptr);
        page->hide();
        page->deleteLater();
    }
    // The other methods test these pointers to learn whether a tab exists, so none may go on
    // naming a page that is about to be deleted.
    m_noDevice = nullptr;
    m_myDevice = nullptr;
    m_map = nullptr;
    m_setting = nullptr;
    m_logo = nullptr;
}

void VurAgentInfoWidget::addDeviceTab(int layout)
{
    m_myDevice = new MyDeviceWidget(this, layout);
    m_tab->addRoleTab(m_myDevice, TestTabBar::DeviceTab, QIcon(QStringLiteral(":/res/device_h.png")),
                      QObject::tr("My Device"));
}

void VurAgentInfoWidget::addNoDeviceTab(int state)
{
    m_noDevice = new NoDeviceWidget(this);
    m_noDevice->setDisplayStatus(state);
    m_tab->addRoleTab(m_noDevice, TestTabBar::DeviceTab, QIcon(QStringLiteral(":/res/device_h.png")),
                      QObject::tr("My Device"));
}

// The rebuilds in devRefresh() ask for the list layout; mapTabRule() leaves the page in the layout
// it starts with.
void VurAgentInfoWidget::addMapTab(bool listLayout)
{
    auto *page = new MapManagementWidget(this);
    if (listLayout)
        page->ShowMapListLayout(2);
    m_map = page;
    m_tab->addRoleTab(m_map, TestTabBar::MapTab, QIcon(QStringLiteral(":/res/map_n.png")),
                      QObject::tr("Map Management"));
}

void VurAgentInfoWidget::addSettingTab(bool limited)
{
    m_setting = new SettingWidget(this);
    m_setting->setLangOnlyStyle(limited ? 1 : 0);
    m_tab->addRoleTab(m_setting, TestTabBar::SettingTab, QIcon(QStringLiteral(":/res/setting_n.png")),
                      QObject::tr("Settings"));
}

QString VurAgentInfoWidget::logoPath() const
{
    return m_ctrl->isSecondBrand() ? QStringLiteral(":/res/obn_logo.png")
                                   : QStringLiteral(":/res/vur_logo.png");
}

void VurAgentInfoWidget::addLogoTab()
{
    m_logo = new QWidget(this);
    m_tab->addRoleTab(m_logo, TestTabBar::LogoTab, QIcon(logoPath()), QString());
}

// Call it after setDeviceRegistered(false, false), because it raises the first flag again when the
// map tab is added, and between the device and Settings tabs, because tabs stand in the order they
// are added.
void VurAgentInfoWidget::mapTabRule(bool deviceQualifies)
{
    if (!deviceQualifies || !m_ctrl->mapManagementWidgetEnabled())
        return;
    m_ctrl->GetCountryList();
    m_ctrl->setDeviceRegistered(true, false);
    addMapTab(false);
}

// Gives 12 and 14 the same layouts as skinCheckRegDev() does, so a rebuild without a new check
// keeps the page the last result led to. Other codes get layout 0.
int VurAgentInfoWidget::layoutFromLastRegStatus() const
{
    switch (m_ctrl->lastRegStatus()) {
    case 12:
        return 2;
    case 14:
        return 1;
    default:
        return 0;
    }
}

void VurAgentInfoWidget::selectTab(int idx)
{
    m_tab->setCurrentIndex(idx);
    ResetTabIconStyle(idx);
}

// The first case that matches wins: no device, a pending refresh request, ROM size management, a
// failed recovery check, then registration. Since the old tabs go first, each path has to bring
// its own new ones, now or when a result arrives.
void VurAgentInfoWidget::devRefresh(bool bArrival)
{
    logMessage(1, "[VurAgentInfoWidget][devRefresh][Entry] arrival %d", bArrival ? 1 : 0);
    clearTabs();
    const bool login = m_ctrl->loginWidgetEnabled();
    const bool map = m_ctrl->mapManagementWidgetEnabled();

    if (!bArrival) {
        m_ctrl->setDeviceRegistered(false, false);
        addNoDeviceTab(0);
        addSettingTab(!m_ctrl->syncWidgetEnabled());
        addLogoTab();
    } else if (m_ctrl->refreshRequest()) {
        // Cleared so that the request is served once; the next notice goes on to the later cases.
        m_ctrl->setRefreshRequest(false);
        m_ctrl->GetCountryList();
        // The map-tab flag follows the tab: set only when the map tab is added.
        m_ctrl->setDeviceRegistered(map, true);
        if (m_ctrl->skipNextUpdateCheck())
            addDeviceTab(layoutFromLastRegStatus());
        else
            addNoDeviceTab(3);
        if (map)
            addMapTab(true);
        addSettingTab(!login);
        addLogoTab();
        // The device tab holds index 0, so index 1 is the map tab when there is one and otherwise
        // Settings.
        selectTab(1);
    } else if (m_ctrl->romSizeManage()) {
        logMessage(1, "[VurAgentInfoWidget][RomSizeManage devRefresh]");
        m_ctrl->GetCountryList();
        m_ctrl->setDeviceRegistered(map, true);
        addDeviceTab(layoutFromLastRegStatus());
        if (map) {
            m_ctrl->RomSizeManageAnaylysis();
            addMapTab(true);
        }
        addSettingTab(!login);
        addLogoTab();
        selectTab(1);
    } else if (!m_ctrl->checkSmartRecover()) {
        logMessage(1, "[MyDeviceWidget][devRefresh] SmartRecover");
        m_ctrl->setDeviceRegistered(false, false);
        addNoDeviceTab(3);
        addSettingTab(!login);
        addLogoTab();
    } else if (m_ctrl->registerWidgetEnabled()) {
        const Worker::DEVINFOEX device = m_ctrl->currentDevice();
        // Both pointer levels are tested, because the device record may be absent; the request
        // then carries an empty uuid.
        const QString uuid = device.ppDevInfo && *device.ppDevInfo ? (*device.ppDevInfo)->sUUID : QString();
        // No tab is added here. The bar stays empty until slotActionFinish() receives a check
        // result from 11 to 15 for the connected device.
        m_ctrl->isRegisterDev(jsonRequest({{QStringLiteral("session"), m_ctrl->sessionId()},
                                           {QStringLiteral("user"), m_ctrl->signedInUser()},
                                           {QStringLiteral("uuid"), uuid}}));
    } else {
        // Code 24 is not among those slotActionFinish() lets through; it stands for the case here,
        // where the registration feature is off.
        skinRegDev(24);
    }
    logMessage(1, "[VurAgentInfoWidget][devRefresh][End]");
}

void VurAgentInfoWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    Q_UNUSED(sResult)
    const int code = status;
    // 11 to 15 are results of the registration check, 21 to 23 of a registration. Other actions
    // report through the same signal and must not touch the tabs.
    const bool deviceResult = (code >= 11 && code <= 15) || (code >= 21 && code <= 23);
    if (!deviceResult)
        return;
    // A result for a device that has left, or for another one than is
    // connected now, changes no page: the pages show the device that is there.
    const bool forCurrent = m_ctrl->isCurrentDevice(m_ctrl->resultDeviceUuid());
    if (!forCurrent)
        logMessage(1, "[VurAgentInfoWidget][slotActionFinish] status %d is for a device not connected", code);
    switch (code) {
    case 11:
    case 12:
    case 14:
    case 15:
        if (!forCurrent)
            break;
        // Kept for layoutFromLastRegStatus(), which a later devRefresh() may use instead of
        // checking again. Code 13 is not stored, so the previous result stays.
        m_ctrl->setLastRegStatus(code);
        skinCheckRegDev(code);
        break;
    case 13:
        // A reply that could not be read, or a code the agent does not know:
        // the check did not get through, and it is offered again.
        if (forCurrent)
            skinCheckFailed(false);
        break;
    case 21:
        // Stored once the box is closed, if the device is still there.
        skinRegDev(code);
        break;
    case 22:
    case 23:
        // The user asked for the registration: its outcome is said, but only
        // the device that is there sets the layout.
        if (forCurrent)
            m_ctrl->setLastRegStatus(code);
        skinRegDev(code);
        break;
    default:
        break;
    }
}

void VurAgentInfoWidget::skinCheckRegDev(int status)
{
    logMessage(1, "[VurAgentInfoWidget][skinCheckRegDev] status %d", status);
    const bool login = m_ctrl->loginWidgetEnabled();
    const bool sync = m_ctrl->syncWidgetEnabled();
    const bool mkB = m_ctrl->currentDevice().nDevType >= 2;
    switch (status) {
    case 11:
        clearTabs();
        m_ctrl->setDeviceRegistered(false, false);
        // Layout 0 needs both sync and login; with either one off the page gets layout 3.
        addDeviceTab(sync && login ? 0 : 3);
        mapTabRule(mkB);
        // Here the Settings tab depends on sync; for 12 and 14 it is added in any case.
        if (sync)
            addSettingTab(!login);
        addLogoTab();
        break;
    case 12:
    case 14:
        clearTabs();
        m_ctrl->setDeviceRegistered(false, false);
        // Layout 1, for status 14, is the one in which slotRegisterInfo() sends a registration.
        addDeviceTab(status == 12 ? 2 : 1);
        mapTabRule(mkB);
        addSettingTab(!login);
        addLogoTab();
        break;
    case 15:
        skinCheckFailed(true);
        break;
    default:
        break;
    }
}

void VurAgentInfoWidget::skinCheckFailed(bool internetBox)
{
    logMessage(1, "[VurAgentInfoWidget][skinCheckFailed]");
    // A page stays, with the check offered again; the next device notice
    // checks again too.
    clearTabs();
    m_ctrl->setDeviceRegistered(false, false);
    addNoDeviceTab(4);
    addSettingTab(!m_ctrl->loginWidgetEnabled());
    addLogoTab();
    // Kept last: the box runs its own loop and this widget may be gone when it returns, so no
    // member may be used after it.
    if (internetBox)
        m_ctrl->showMessage(8, QString(), nullptr);
}

// The arrival state is read when the timer fires, not at the click, so a device that leaves in
// between is seen as gone. With this as context, the timer does nothing once the widget is
// destroyed.
void VurAgentInfoWidget::slotCheckAgain()
{
    logMessage(1, "[VurAgentInfoWidget][slotCheckAgain]");
    // Later: the button that asks is on a page that the check replaces.
    QTimer::singleShot(0, this, [this] { devRefresh(m_ctrl->currentDevice().bArrival); });
}

void VurAgentInfoWidget::skinRegDev(int status)
{
    logMessage(1, "[VurAgentInfoWidget][skinRegDev] status %d", status);
    const bool login = m_ctrl->loginWidgetEnabled();
    const bool sync = m_ctrl->syncWidgetEnabled();
    // Wider than the test in skinCheckRegDev(): type 0 qualifies for the map tab here but not
    // there, type 1 in neither, 2 and above in both.
    const bool notMkA = m_ctrl->currentDevice().nDevType != 1;
    switch (status) {
    case 21: {
        // The message box runs its own loop: the container may go meanwhile,
        // and the device may leave or another take its place.
        const QString uuid = m_ctrl->resultDeviceUuid();
        QPointer<VurAgentInfoWidget> self(this);
        m_ctrl->showMessage(17, QString(), nullptr);
        // self comes first, since m_ctrl is a member and cannot be read once the widget is
        // destroyed.
        if (!self || !m_ctrl->isCurrentDevice(uuid))
            return;
        m_ctrl->setLastRegStatus(status);
        clearTabs();
        m_ctrl->setDeviceRegistered(false, false);
        addDeviceTab(sync && login ? 0 : 3);
        mapTabRule(notMkA);
        if (sync)
            addSettingTab(!login);
        addLogoTab();
        break;
    }
    case 23:
        m_ctrl->showMessage(8, QString(), nullptr);
        break;
    case 24:
        // This set has no logo tab, so tabHit() opens nothing while it is shown.
        clearTabs();
        m_ctrl->setDeviceRegistered(false, false);
        addDeviceTab(3);
        mapTabRule(notMkA);
        addSettingTab(true);
        break;
    default:
        break;
    }
}

void VurAgentInfoWidget::ResetTabIconStyle(int idx)
{
    m_tab->setIconsForIndex(idx);
}

// With m_logo null, indexOf() gives -1; the test for nIndex >= 0 keeps an index of -1 from
// matching that.
void VurAgentInfoWidget::tabHit(int nIndex)
{
    // Only the logo tab opens the web site, wherever it stands; without one
    // no tab does.
    if (nIndex >= 0 && nIndex == m_tab->indexOf(m_logo))
        m_ctrl->openWebSite(true, false);
}

void VurAgentInfoWidget::tabNotSaveNotify(int nIndex)
{
    if (!m_setting)
        return;
    // The question runs its own loop: the container may go meanwhile, and
    // the page asked with it (a child), or its tabs be rebuilt, and the index
    // then names a tab of the old set.
    QPointer<SettingWidget> asked(m_setting);
    const int answer = m_setting->ShowLeaveSaveSettingMsgBox();
    // Both tests are needed. asked is null when the page was destroyed, perhaps with this widget,
    // and then m_setting must not be read. After a rebuild the old page can still await deletion,
    // so asked is set but m_setting has changed.
    if (!asked || m_setting != asked)
        return;
    if (answer == kMessageYes)
        selectTab(nIndex);
}

// In layout 1 the page's button registers the device; in other layouts it leads to the Settings
// tab, if there is one.
void VurAgentInfoWidget::slotRegisterInfo()
{
    logMessage(1, "[VurAgentInfoWidget][slotRegisterInfo]");
    if (m_myDevice && m_myDevice->layoutStyle() == 1) {
        const Worker::DEVINFOEX device = m_ctrl->currentDevice();
        // Without a device record a default one stands in, so the fields below can be read without
        // further tests.
        const Worker::DEVINFO info =
            device.ppDevInfo && *device.ppDevInfo ? **device.ppDevInfo : Worker::DEVINFO();
        m_ctrl->registerDev(jsonRequest({{QStringLiteral("session"), m_ctrl->sessionId()},
                                         {QStringLiteral("user"), m_ctrl->signedInUser()},
                                         {QStringLiteral("uuid"), info.sUUID},
                                         {QStringLiteral("sku"), info.sSkuId},
                                         {QStringLiteral("hwname"), info.sHwName}}));
        return;
    }
    const int settings = m_tab->indexOf(m_setting);
    if (settings >= 0)
        selectTab(settings);
}

void VurAgentInfoWidget::slotMyDevice()
{
    // Each rebuild adds the device tab first, so its index is 0.
    selectTab(0);
}

void VurAgentInfoWidget::slotMapManagement()
{
    if (m_ctrl->mapTab() && m_map)
        selectTab(m_tab->indexOf(m_map));
}

void VurAgentInfoWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Found by role because either m_myDevice or m_noDevice may be behind this tab.
    const int device = m_tab->indexOfRole(TestTabBar::DeviceTab);
    if (device >= 0)
        m_tab->setTabText(device, QObject::tr("My Device"));
    if (m_logo) {
        const int last = m_tab->indexOf(m_logo);
        m_tab->setTabIcon(last, QIcon(logoPath()));
        m_tab->setTabText(last, QString());
    }
    if (m_map)
        m_tab->setTabText(m_tab->indexOf(m_map), QObject::tr("Map Management"));
    if (m_setting)
        m_tab->setTabText(m_tab->indexOf(m_setting), QObject::tr("Settings"));
    // Covers only texts from the .ui form; the tab titles are set in code and had to be translated
    // again above.
    ui->retranslateUi(this);
}
