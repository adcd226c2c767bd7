/*
 * Keeps two settings, m_kept and m_sync, in step between the controls, a local ini copy and the
 * customer settings reached through the controller. The constructor shows the ini values at once
 * and requests the customer settings after a delay; status 36 delivers them and overwrites
 * members, ini copy and controls. A click updates a member and marks the change as unsaved here
 * and in the controller. SaveSetting, after a question where history would be deleted, sends both
 * values, and status 31 writes them to the ini file.
 */
#include "pages/syncsettingwidget.h"

#include "core/dialogparent.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "net/json.h"

#include "ui_syncsettingwidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Milliseconds, shared by all instances; a new value applies to timers started afterwards.
int g_readDelay = 3000;

// The same spelling goes into the ini file and into the request that saves the settings.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The toolkit's truth value of a variant: empty, "0" and "false" (any case) are false.
bool variantBool(const QVariant &value)
{
    // A key absent from the reply gives an invalid variant and so counts as false.
    if (!value.isValid())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Other types are judged by their text: the number 0 becomes "0" and "False" matches without
    // regard to case, so both are false, while "1" or "no" is true.
    const QString text = value.toString();
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Yes/No question without icon; Escape or closing the box is No.
int askYesNo(const QString &title, const QString &text)
{
    QMessageBox box(DialogParent::current());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QObject", "Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("QObject", "No"));
    box.setEscapeButton(QMessageBox::No);
    const int answer = box.exec();
    // Folds every other result into No, so callers have just two answers to handle.
    return answer == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

} // namespace

SyncSettingWidget::SyncSettingWidget(QWidget *parent) : QWidget(parent), ui(new Ui::SyncSettingWidget)
{
    logMessage(1, "[SyncSettingWidget][SyncSettingWidget][Entry]");
    ui->setupUi(this);

    // The clicked signal is used because it is not emitted by setChecked: showValues can update
    // the controls without marking the settings as unsaved.
    connect(ui->checkBox_trecks, &QCheckBox::clicked, this, &SyncSettingWidget::autoSync);
    connect(ui->radioBtn_del, &QRadioButton::clicked, this, &SyncSettingWidget::delRecord);
    connect(ui->radioBtn_kept, &QRadioButton::clicked, this, &SyncSettingWidget::keptRecord);
    // Looks the slot up by name, so a parent that lacks it is accepted and simply not connected.
    if (parent && parent->metaObject()->indexOfSlot("SetSavButtonEnable()") >= 0)
        connect(this, SIGNAL(emitSetButtonEnable()), parent, SLOT(SetSavButtonEnable()));
    connect(VurAgentCtrlMgr::getInstance(), &VurAgentCtrlMgr::actionFinish, this,
            &SyncSettingWidget::slotActionFinish);

    loadLocalSetting();
    scheduleRead();
    setBrandText();
    logMessage(1, "[SyncSettingWidget][SyncSettingWidget][End]");
}

SyncSettingWidget::~SyncSettingWidget()
{
    delete ui;
}

int SyncSettingWidget::readDelay()
{
    return g_readDelay;
}

void SyncSettingWidget::setReadDelay(int ms)
{
    g_readDelay = ms;
}

// Calls are not merged: each starts its own timer, and each timer that fires sends a read request.
void SyncSettingWidget::scheduleRead()
{
    // Bound to this object: a timer that fires after the section is gone does nothing.
    QTimer::singleShot(g_readDelay, this, &SyncSettingWidget::slotSetting);
}

void SyncSettingWidget::setBrandText()
{
    if (VurAgentCtrlMgr::getInstance()->isSecondBrand()) {
        ui->label_sync->setText(QCoreApplication::translate("QObject", "OrbistanZarto synchronisation"));
        ui->label_Autotrack->setText(QCoreApplication::translate(
            "QObject", "Tracks on OrbistanZarto will be automatically synchronised with your device."));
    } else {
        ui->label_sync->setText(QCoreApplication::translate("QObject", "VurShare synchronisation"));
        ui->label_Autotrack->setText(QCoreApplication::translate(
            "QObject", "Tracks on VurShare will be automatically synchronised with your device."));
    }
}

void SyncSettingWidget::showValues()
{
    // Check the one to check: the two radio buttons exclude each other.
    if (m_kept)
        ui->radioBtn_kept->setChecked(true);
    else
        ui->radioBtn_del->setChecked(true);
    ui->checkBox_trecks->setChecked(m_sync);
}

void SyncSettingWidget::storeValues()
{
    IniSettings settings;
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"), boolText(m_kept));
    settings.setValue(QStringLiteral("SYNC"), QStringLiteral("AutoSync"), boolText(m_sync));
}

// Also serves as the undo step: reading the ini copy back discards clicks that were not saved.
void SyncSettingWidget::loadLocalSetting()
{
    logMessage(1, "[SyncSettingWidget][loadLocalSetting]");
    IniSettings settings;
    m_kept = settings.getBool(QStringLiteral("SYNC"), QStringLiteral("KeptHistory"));
    m_sync = settings.getBool(QStringLiteral("SYNC"), QStringLiteral("AutoSync"));
    showValues();
}

// The two marks have different readers. m_unsaved decides whether SaveSetting may ask about
// deletion, and the controller's mark makes the tab container ask before leaving.
void SyncSettingWidget::markUnsaved()
{
    m_unsaved = true;
    VurAgentCtrlMgr::getInstance()->setSettingNotSaved(true);
}

void SyncSettingWidget::keptRecord()
{
    markUnsaved();
    m_kept = ui->radioBtn_kept->isChecked();
}

void SyncSettingWidget::delRecord()
{
    markUnsaved();
    m_kept = !ui->radioBtn_del->isChecked();
}

void SyncSettingWidget::autoSync()
{
    markUnsaved();
    m_sync = ui->checkBox_trecks->isChecked();
}

// The reply is not handled here; it comes back through slotActionFinish as status 36.
void SyncSettingWidget::slotSetting()
{
    logMessage(1, "[SyncSettingWidget][slotSetting][Entry]");
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->getCustomSetting(jsonRequest(
        {{QStringLiteral("session"), ctrl->sessionId()}, {QStringLiteral("user"), ctrl->signedInUser()}}));
    logMessage(1, "[SyncSettingWidget][slotSetting][End]");
}

void SyncSettingWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    logMessage(1, "[SyncSettingWidget][slotActionFinish]status %d", int(status));
    switch (int(status)) {
    case 11:
    case 12:
    case 14:
        scheduleRead();
        break;
    case 31:
        // The ini copy is written on this result and not when the request is sent, so a save that
        // gets another result leaves it unchanged.
        storeValues();
        break;
    case 36:
        skinCustomSetting(sResult);
        break;
    default:
        break;
    }
}

void SyncSettingWidget::skinCustomSetting(QString sResult)
{
    logMessage(1, "[SyncSettingWidget][skinCustomSetting]");
    const QVariantMap map = parseJson(sResult);
    // A missing key reads as false. A reply of {"kept":"true"} therefore selects keeping the
    // history and clears the sync check box.
    m_kept = variantBool(map.value(QStringLiteral("kept")));
    m_sync = variantBool(map.value(QStringLiteral("sync")));
    storeValues();
    showValues();
}

void SyncSettingWidget::SaveSetting()
{
    logMessage(1, "[SyncSettingWidget][SaveSetting][Entry]");
    // The question is asked only if something was changed and the history is not to be kept.
    // Saving untouched values goes straight to Btn_SaveClick, even with deletion selected.
    if (m_unsaved && !m_kept) {
        QPointer<SyncSettingWidget> self(this);
        const int answer = askYesNo(
            QCoreApplication::translate("QObject", "Delete History"),
            QCoreApplication::translate(
                "QObject", "Are you sure you want to delete all uploaded History data from your device?"));
        // The box runs its own event loop, in which a page rebuild can delete this section. After
        // that no member may be used, and nothing is sent.
        if (!self)
            return;
        if (answer != QMessageBox::Yes) {
            // Declining drops all unsaved clicks, including one on the sync check box, and not
            // just the choice to delete.
            loadLocalSetting();
            m_unsaved = false;
            VurAgentCtrlMgr::getInstance()->setSettingNotSaved(false);
            // SettingWidget disabled its save button before calling SaveSetting. As no request
            // goes out on this path, no result would enable it again.
            emit emitSetButtonEnable();
            logMessage(1, "[SyncSettingWidget][SaveSetting][End] not confirmed");
            return;
        }
    }
    Btn_SaveClick();
    logMessage(1, "[SyncSettingWidget][SaveSetting][End]");
}

void SyncSettingWidget::Btn_SaveClick()
{
    logMessage(1, "[SyncSettingWidget][Btn_SaveClick][Entry]");
    // Both marks are cleared when the request is sent, without waiting for its result.
    m_unsaved = false;
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->setSettingNotSaved(false);
    ctrl->setCustomSetting(jsonRequest({{QStringLiteral("session"), ctrl->sessionId()},
                                        {QStringLiteral("user"), ctrl->signedInUser()},
                                        {QStringLiteral("kept"), boolText(m_kept)},
                                        {QStringLiteral("sync"), boolText(m_sync)}}));
    logMessage(1, "[SyncSettingWidget][Btn_SaveClick][End]");
}

int SyncSettingWidget::ShowLeaveSaveSettingMsgBox()
{
    logMessage(1, "[SyncSettingWidget][ShowLeaveSaveSettingMsgBox][Entry]");
    // The controller's mark may have been set by an earlier section, so the local flag is brought
    // into line with it. If the user stays and then saves, SaveSetting still asks before deleting
    // history.
    m_unsaved = true;
    QPointer<SyncSettingWidget> self(this);
    const int answer =
        askYesNo(QCoreApplication::translate("QObject", "Settings"),
                 QCoreApplication::translate(
                     "QObject", "Are you sure you want to leave this page without saving new changes?"));
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    if (!self) {
        // The section went away meanwhile: nothing is left unsaved here.
        ctrl->setSettingNotSaved(false);
        return QMessageBox::Yes;
    }
    if (answer == QMessageBox::Yes) {
        // Leaving without saving puts the ini values back into the members and controls.
        loadLocalSetting();
        m_unsaved = false;
        ctrl->setSettingNotSaved(false);
    } else {
        ctrl->setSettingNotSaved(true);
    }
    logMessage(1, "[SyncSettingWidget][ShowLeaveSaveSettingMsgBox][End] %d", answer);
    return answer;
}

void SyncSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Has to follow retranslateUi, which resets the labels to the form's texts and would
        // overwrite the brand-specific ones.
        setBrandText();
    }
}
