/*
 * Shows the device's registered map regions on one line and reacts to map-shop results that the
 * shared controller reports. The constructor copies the region names from the controller once.
 * After that, showRegisteredRegions has the controller turn them into one comma-joined string,
 * which fills both the short line and the full tooltip. Status codes arrive through slotMapStatus,
 * which asks the controller to act, redraws the line or hides the shop buttons.
 */
#include "mappages/mapinfoitemwidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "ui_mapinfoitemwidget.h"

#include <QEvent>
#include <QPixmap>

MapInfoItemWidget::MapInfoItemWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MapInfoItemWidget)
{
    logMessage(1, "[MapInfoItemWidget][MapInfoItemWidget][Entry]");
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    connect(m_ctrl, &VurAgentCtrlMgr::emitMapStatus, this, &MapInfoItemWidget::slotMapStatus);
    // The copy must come before the display, because showRegisteredRegions reads m_regionNames and
    // not the controller's list. Both need m_ctrl, so it is set first.
    copyRegisteredRegions();
    showRegisteredRegions();
    m_ctrl->saveCurrentDeviceVersionInfo();
    logMessage(1, "[MapInfoItemWidget][MapInfoItemWidget][End]");
}

MapInfoItemWidget::~MapInfoItemWidget()
{
    delete ui;
}

// Appends without clearing, so a second call would list each region twice; the constructor calls
// it once.
void MapInfoItemWidget::copyRegisteredRegions()
{
    for (const MapRegion &region : std::as_const(m_ctrl->m_RegionList))
        m_regionNames.append(region.name);
}

QString MapInfoItemWidget::regionToolTip(const QString &names)
{
    return QStringLiteral(
               "    <html>\n    <div style=\"width: 300px;\"><font size='+2'>%1</font></div>    </html>")
        .arg(names);
}

QString MapInfoItemWidget::regionLineText(const QString &names)
{
    // Keeping empty parts yields at least one piece, and at least four past the size check, so the
    // at() calls below stay in range. "A,B,C" is shown unchanged, while "A,B,C,D" becomes "A, B,
    // C..."; the tooltip still holds all names.
    const QStringList pieces = names.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (pieces.size() <= 3)
        return QStringLiteral("%1     <img src=\":/res/graybg_info_mark.png\">").arg(names);
    const QString shortList =
        pieces.at(0) + QStringLiteral(", ") + pieces.at(1) + QStringLiteral(", ") + pieces.at(2);
    return QStringLiteral("%1...     <img src=\":/res/graybg_info_mark.png\">").arg(shortList);
}

void MapInfoItemWidget::showRegisteredRegions()
{
    ui->Label_PremiumNotice->hide();
    ui->btn_AddMapSync->hide();
    ui->btn_Upgrade->hide();
    ui->btn_purchase->hide();
    ui->btn_mapList->hide();
    const QString names = m_ctrl->GetCountryLangNameList(m_regionNames);
    ui->label_MapList->setToolTip(regionToolTip(names));
    // The line ends in an img tag, which shows as a picture only in rich text.
    ui->label_MapList->setTextFormat(Qt::RichText);
    ui->label_MapList->setText(regionLineText(names));
}

void MapInfoItemWidget::hideButtons()
{
    ui->btn_purchase->hide();
    ui->btn_Upgrade->hide();
    ui->btn_AddMapSync->hide();
    ui->Label_PremiumNotice->hide();
}

void MapInfoItemWidget::slotMapStatus(ACTION_STATUS status, QString result)
{
    Q_UNUSED(result);
    switch (int(status)) {
    case 149:
        // Without a shop address the result is ignored and no query starts.
        if (!m_ctrl->m_EShopAdditionCreditsUrl.isEmpty())
            m_ctrl->QuerykAddMap();
        break;
    case 150:
        // The box is modal and the page may rebuild while it is open.
        m_ctrl->showMessage(8, QString(), nullptr);
        break;
    case 153:
        showRegisteredRegions();
        hideButtons();
        break;
    case 154:
        hideButtons();
        break;
    default:
        break;
    }
}

void MapInfoItemWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The form's texts clear the background picture; it stays.
    ui->label->setPixmap(QPixmap(QStringLiteral(":/background.png")));
}
