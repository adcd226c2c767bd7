/*
 * Builds the map page as a column of section widgets in a scroll area and drives the map retrieval
 * from the controller's numbered statuses. A layout change deletes the sections and builds new
 * ones, so the choices that must outlast them (filter index, registration, layout style) are kept
 * on the page. A section pointer is null while the current layout lacks that section, hence the
 * test before each use outside the build. A retrieval starts with the button click, goes on to the
 * download at status 122, shows progress on the storage line and finishes with layout 4 at status
 * 160. Size changes run back through MapInstallSizeChanged to the storage line and the install
 * button.
 */
#include "mappages/mapmanagementwidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "dialogs/dialoglauncher.h"
#include "mappages/mapinfobottomwidget.h"
#include "mappages/mapinfoheaderwidget.h"
#include "mappages/mapinfoitemwidget.h"
#include "mappages/mapinfoversionwidget.h"
#include "mappages/maplistheadwidget.h"
#include "mappages/maplistwidget.h"
#include "mappages/mapsizewidget.h"
#include "net/json.h"
#include "ui_mapmanagementwidget.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The last rule selects by object name, so it takes effect only while the form's scroll area is
// named scrollArea.
const char kScrollAreaStyle[] =
    "QScrollBar:vertical {border-image: url(:/res/progress_middle.png) 2 0 2 0;margin: 5px 1 5px 1;width: "
    "10px;}"
    "QScrollBar::handle:vertical {border-image : url(:/res/progress_middle.png);margin: 0px 0 0px 0;}"
    "QScrollBar::add-line:vertical {background-image: url(:/res/progress_bottom.png);height: 5px; width: "
    "8px;subcontrol-position: bottom;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical {background-image: url(:/res/progress_top.png);height: 5px; width: "
    "8px;subcontrol-position: top;subcontrol-origin: margin;}"
    "QScrollArea#scrollArea {background-color:transparent}";

// The order of the three texts must match the filter numbers of MapListWidget: 0 all, 1 installed,
// 2 not installed. SelectComboBoxIndexChanged passes the chosen index on unchanged.
QString filterItemsText()
{
    return QStringLiteral("%1,%2,%3")
        .arg(QObject::tr("All maps"), QObject::tr("Installed", "map filter: the maps on the device"),
             QObject::tr("not installed", "map filter: the maps not on the device"));
}

// A value of the "key:value,key:value" request; a comma would start a key
// of its own, so none is passed on.
QString requestValue(const QString &value)
{
    QString clean = value;
    clean.remove(QLatin1Char(','));
    return clean;
}

} // namespace

MapManagementWidget::MapManagementWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MapManagementWidget)
{
    logMessage(1, "[MapManagementWidget][MapManagementWidget][Entry]");
    ui->setupUi(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MapManagementWidget"));
    ui->scrollArea->setStyleSheet(QString::fromLatin1(kScrollAreaStyle));
    // Scoped to the viewport itself: the sections below draw their own colours.
    ui->scrollArea->viewport()->setStyleSheet(QStringLiteral("#%1 {border-image: url(:/res/background.png);}")
                                                  .arg(ui->scrollArea->viewport()->objectName()));

    m_ctrl = VurAgentCtrlMgr::getInstance();
    m_ctrl->CheckBuyMapAddData();

    // The layout goes on the content widget before setWidget, as QScrollArea requires; setWidget
    // then takes ownership of the widget.
    m_content = new QWidget(ui->scrollArea);
    m_content->setObjectName(QStringLiteral("mapContentWidget"));
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    m_contentLayout->setAlignment(Qt::AlignTop);
    m_contentLayout->addStretch(0);
    ui->scrollArea->setWidget(m_content);
    // The content follows the viewport's size but does not go below the minimum that
    // SetLayoutStyle sets; beyond that the page scrolls.
    ui->scrollArea->setWidgetResizable(true);
    // The column shows the viewport's picture wherever no section lies.
    m_content->setAutoFillBackground(false);

    // Connected before the first storage line exists, so for a status that both receive the page's
    // slot runs first. This order matters: at status 124, for example, endRetrieval leaves the
    // "Retrieve maps" button disabled, and the storage line's own slot then enables it again.
    connect(m_ctrl, &VurAgentCtrlMgr::devRefresh, this, &MapManagementWidget::slotdevRefresh);
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &MapManagementWidget::slotActionFinish);

    chkLayoutStyle();
    logMessage(1, "[MapManagementWidget][MapManagementWidget][End]");
}

MapManagementWidget::~MapManagementWidget()
{
    logMessage(1, "[MapManagementWidget][~MapManagementWidget][Entry]");
    // The tab container drops the page on a removal before the page hears of
    // it; the map worker of the gone device stops here then.
    if (!m_ctrl->m_bDeviceConnected)
        m_ctrl->terminateCheckUpdate();
    delete ui;
    logMessage(1, "[MapManagementWidget][~MapManagementWidget][End]");
}

// Only layout 2 has an effect: it leads to style 5, the map list without the map sections above
// it. Other values leave the page as it is.
void MapManagementWidget::ShowMapListLayout(int layout)
{
    logMessage(1, "[MapManagementWidget][ShowMapListLayout] %d", layout);
    if (layout == 2)
        SetLayoutStyle(5);
}

// Despite the name nothing is checked: the page goes back to style 3, whatever it showed before.
void MapManagementWidget::chkLayoutStyle()
{
    logMessage(1, "[MapManagementWidget][chkLayoutStyle][Start]");
    SetLayoutStyle(3);
    logMessage(1, "[MapManagementWidget][chkLayoutStyle][End]");
}

void MapManagementWidget::deleteSections()
{
    // A rebuild can run inside a status that the old sections are still
    // receiving, or inside a click of one of them: they leave the stack and
    // the controller at once and are deleted back in the event loop.
    QWidget *sections[] = {m_mapHeader, m_regions,      m_mapBottom, m_version, m_myMapsHeader,
                           m_storage,   m_myMapsBottom, m_listHead,  m_mapList};
    for (QWidget *section : sections) {
        if (!section)
            continue;
        // Cuts only the controller's connections to the section. The children need the same, since
        // a child may listen to the controller itself; findChildren also returns the nested ones.
        QObject::disconnect(m_ctrl, nullptr, section, nullptr);
        const QList<QObject *> children = section->findChildren<QObject *>();
        for (QObject *child : children)
            QObject::disconnect(m_ctrl, nullptr, child, nullptr);
        m_contentLayout->removeWidget(section);
        section->hide();
        section->deleteLater();
    }
    // The old widgets live on until the event loop deletes them, so the pointers are cleared here.
    // Otherwise a slot called in between would still write to a hidden section.
    m_mapHeader = nullptr;
    m_regions = nullptr;
    m_mapBottom = nullptr;
    m_version = nullptr;
    m_myMapsHeader = nullptr;
    m_storage = nullptr;
    m_myMapsBottom = nullptr;
    m_listHead = nullptr;
    m_mapList = nullptr;
}

// Style 3 shows the map sections and a closing bottom section, style 4 the map sections and the
// map list, style 5 the map list alone. In each of them the "My Maps" header and the storage line
// are present.
void MapManagementWidget::SetLayoutStyle(int style)
{
    logMessage(1, "[MapManagementWidget][SetLayoutStyle] LayoutStyle %d", style);
    // Tested before anything is deleted, so an unknown style keeps the current sections and
    // m_layoutStyle.
    if (style != 3 && style != 4 && style != 5) {
        logMessage(1, "[MapManagementWidget][SetLayoutStyle][End] unknown style");
        return;
    }
    deleteSections();
    m_layoutStyle = style;

    const bool mapPart = style != 5;
    const bool listPart = style != 3;
    int stretch = 0;
    int height = 0;
    // Adds up the heights for the minimum size of the column, reading each one before the layout
    // takes the section over. The stretch factor rises with the position: the seven sections of
    // style 3 get 0 to 6.
    auto append = [this, &stretch, &height](QWidget *section) {
        height += section->height();
        m_contentLayout->addWidget(section, stretch++);
    };

    if (mapPart) {
        m_mapHeader = new MapInfoHeaderWidget(nullptr);
        m_mapHeader->setTitle(QObject::tr("Map"));
        append(m_mapHeader);
        m_regions = new MapInfoItemWidget(nullptr);
        append(m_regions);
        m_mapBottom = new MapInfoBottomWidget(nullptr);
        append(m_mapBottom);
        // The registration state comes from the last status 59 or 60, so a rebuild does not lose
        // it.
        m_version = new MapInfoVersionWidget(m_registered, nullptr);
        append(m_version);
    }

    m_myMapsHeader = new MapInfoHeaderWidget(nullptr);
    m_myMapsHeader->setTitle(QObject::tr("My Maps"));
    append(m_myMapsHeader);

    // The page must be the constructor's parent, because the storage line connects its button to a
    // slot of that parent. The layout moves the widget into the content widget afterwards; the
    // connection stays.
    m_storage = new MapSizeWidget(this);
    m_storage->setTexts(QObject::tr("Map Storage"), QObject::tr("Retrieving map data"));
    m_storage->setRetrieveState(true, false);
    append(m_storage);
    // With the list on the page the retrieve button is hidden.
    if (listPart)
        m_storage->setRetrieveState(false, false);

    if (!listPart) {
        m_myMapsBottom = new MapInfoBottomWidget(nullptr);
        append(m_myMapsBottom);
    } else {
        m_listHead = new MapListHeadWidget(this);
        m_listHead->setFilterItems(filterItemsText());
        append(m_listHead);
        // The old list is gone with its filter, so the new one starts from the index kept on the
        // page.
        m_mapList = new MapListWidget(m_filterIndex, this);
        append(m_mapList);
    }

    // Runs after all sections exist, so that a new storage line and install button start with the
    // controller's current figures instead of zeros.
    MapInstallSizeChanged(m_ctrl->m_MapInstallSizeKB);
    // The summed height makes the scroll area scroll rather than squeeze the sections. The width
    // is the page's width at the time of this rebuild.
    m_content->setMinimumSize(width(), height);
    logMessage(1, "[MapManagementWidget][SetLayoutStyle][End]");
}

void MapManagementWidget::MapInstallSizeChanged(quint64 kb)
{
    logMessage(1, "[MapManagementWidget][MapInstallSizeChanged] size %llu",
               static_cast<unsigned long long>(kb));
    logMessage(1, "[MapManagementWidget][MapInstallSizeChanged] Other size %llu",
               static_cast<unsigned long long>(m_ctrl->m_OtherSizeKB));
    logMessage(1, "[MapManagementWidget][MapInstallSizeChanged] InstallFixsize %llu",
               static_cast<unsigned long long>(m_ctrl->m_InstallFixSizeKB));
    // The sizes are added in KB and only then cut to whole MB. With 1536 KB and 512 KB this gives
    // 2 MB, while cutting each first would give 1 MB. addKB stops at the largest value instead of
    // wrapping round.
    const quint64 used = MapListWidget::addKB(m_ctrl->m_InstallFixSizeKB, m_ctrl->m_OtherSizeKB) >> 10;
    const quint64 selected = kb >> 10;
    const quint64 total = m_ctrl->m_DeviceTotalKB >> 10;
    // The selection is passed apart from the used size, since the storage line draws the two in
    // different colours and adds them for its text.
    if (m_storage)
        m_storage->setSizes(int(used), int(selected), int(total));
    if (m_listHead)
        m_listHead->setInstallEnabled(m_ctrl->hasMapSelectionChanged());
}

// The index is kept even when no list is shown; the next layout with a list starts with it.
void MapManagementWidget::SelectComboBoxIndexChanged(int idx)
{
    m_filterIndex = idx;
    if (m_mapList)
        m_mapList->setFilter(idx);
    logMessage(1, "[MapManagementWidget][SelectComboBoxIndexChanged] idx %d", idx);
}

void MapManagementWidget::RetrieveMapsBtnClicked()
{
    logMessage(1, "[MapManagementWidget][RetrieveMapsBtnClicked]");
    // A true result ends the click here: no retrieval starts and the storage line keeps its state.
    if (m_ctrl->checkUpdateDialog())
        return;
    // Set before the start, because slotActionFinish drops status 122 and the progress reports
    // while the flag is false.
    m_retrieving = true;
    m_ctrl->startMapRetrieval();
    if (m_storage)
        m_storage->setRetrieveState(false, true);
    // The page may be rebuilt while the dialog runs: nothing of it is used
    // after the dialog has closed.
    DialogLauncher::open(DialogLauncher::MapPageCheck);
}

void MapManagementWidget::InstallButtonPressed()
{
    logMessage(1, "[MapManagementWidget][InstallButtonPressed]");
    if (!m_mapList)
        return;
    // The list is brought up to date before the count, so the decision rests on the selection
    // after the update. With nothing selected no dialog opens.
    m_mapList->updateMapList();
    if (m_mapList->countSelectedMaps() > 0)
        DialogLauncher::open(DialogLauncher::InstallChosenMaps);
}

void MapManagementWidget::doDownloadMapUpdateFile()
{
    logMessage(1, "[MapManagementWidget][doDownloadMapUpdateFile][Entry]");
    m_ctrl->installMapUpdate(downloadRequest(), false);
    logMessage(1, "[MapManagementWidget][doDownloadMapUpdateFile][End]");
}

// The values are stripped of commas: a model "A,B" is sent as "AB". With no drive, value(0) gives
// an empty text and the request begins with "drive:,model:".
QString MapManagementWidget::downloadRequest() const
{
    const Worker::DEVINFO &info = m_ctrl->currentDevInfo();
    return QStringLiteral("drive:%1,model:%2,sku:%3,uuid:%4")
        .arg(requestValue(m_ctrl->driveRoots().value(0)), requestValue(info.sHwName),
             requestValue(info.sSkuId), requestValue(info.sUUID));
}

// Setting the storage line idle also replaces a progress text with the plain storage text.
void MapManagementWidget::endRetrieval()
{
    m_retrieving = false;
    if (m_storage)
        m_storage->setRetrieveState(true, false);
}

// Turns byte counts into whole MB, dropping the rest. A file "App" with 5242880 of 20971520 bytes
// read and "10s" left gives "Downloading(App)..5MB/20MB(10s)" in the untranslated text. Whether a
// report is shown at all is decided in showDownloadProgress.
QString MapManagementWidget::progressTextOf(const QString &file, quint64 read, quint64 total,
                                            const QString &remaining)
{
    // The unit as the storage line writes it, in the interface language.
    const QString mb = QObject::tr("MB");
    return QObject::tr("Downloading(%1)..%2%3/%4%3(%5)",
                       "map download on the storage line: file, MB read, unit, MB in all, time left")
        .arg(file, QString::number(read >> 20), mb, QString::number(total >> 20), remaining);
}

void MapManagementWidget::showDownloadProgress(const QString &sResult)
{
    const QVariantMap progress = parseJson(sResult);
    const QString file = progress.value(QStringLiteral("file")).toString();
    // The numbers are read through their text form; a field that is absent or not a number counts
    // as 0.
    const quint64 read = progress.value(QStringLiteral("read")).toString().toUInt();
    const quint64 total = progress.value(QStringLiteral("total")).toString().toUInt();
    // A total of up to 1 MB is not shown, which also covers a report without a total. The last
    // byte count then stays as it was.
    if (total <= 1048576)
        return;
    // Needs the byte count of the previous shown report, so m_lastReadBytes is overwritten only
    // after this call.
    const QString remaining = VurAgentCtrlMgr::formatRemainingTime(m_lastReadBytes, read, total);
    m_lastReadBytes = read;
    if (m_storage)
        m_storage->setProgressText(progressTextOf(file, read, total, remaining));
}

// Many statuses act only while m_retrieving is set, so that a report outside a retrieval of this
// page does not change the storage line or start a download.
void MapManagementWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    logMessage(1, "[MapManagementWidget][slotActionFinish]status %d", int(status));
    switch (int(status)) {
    // 59 and 60 only store the state; the version section on show is not touched here, the next
    // one built receives it.
    case 59:
        m_registered = true;
        break;
    case 60:
        m_registered = false;
        break;
    // Ends the retrieval only when an agent image update is available; otherwise it goes on.
    case 121:
        if (m_ctrl->checkAgentImageUpdateAvailable())
            endRetrieval();
        break;
    case 122:
        if (m_retrieving)
            doDownloadMapUpdateFile();
        break;
    // endRetrieval clears the flag, so if both statuses arrive for one retrieval, message 8 is
    // shown at most once. It is left out when checkUpdateDialog returns true.
    case 124:
    case 143:
        if (m_retrieving) {
            endRetrieval();
            if (!m_ctrl->checkUpdateDialog())
                m_ctrl->showMessage(8, QString(), nullptr);
        }
        break;
    // The file name decides: one containing "App" (case matters) is shown as progress, another one
    // ends the retrieval.
    case 127:
        if (m_retrieving) {
            const QString file = parseJson(sResult).value(QStringLiteral("file")).toString();
            if (file.contains(QStringLiteral("App")))
                showDownloadProgress(sResult);
            else
                endRetrieval();
        }
        break;
    case 148:
        if (m_retrieving)
            showDownloadProgress(sResult);
        break;
    case 144:
        // Installed: the device holds other maps now, which the list shows.
        // The files of each region are listed again before the sizes are
        // compared; the lists taken before the install know none of its files.
        if (m_mapList) {
            m_ctrl->GetCountryList();
            m_ctrl->AnalysisDeviceAndPcFile();
            SetLayoutStyle(m_layoutStyle);
        }
        break;
    // The flag is tested before it is cleared. endRetrieval is not used, since layout 4 brings a
    // new, idle storage line whose button must stay hidden.
    case 160:
        if (m_retrieving)
            SetLayoutStyle(4);
        m_retrieving = false;
        break;
    // The result is shown as it comes, unlike 127 and 148, where it is parsed as JSON.
    case 162:
        if (m_retrieving && m_storage)
            m_storage->setProgressText(QObject::tr("Checking file(%1)", "on the storage line").arg(sResult));
        break;
    // Not tied to m_retrieving: message 13 appears whether or not a retrieval is running.
    case 200:
        endRetrieval();
        m_ctrl->showMessage(13, sResult, nullptr);
        break;
    default:
        break;
    }
}

// Only a removal matters here: it stops the running update check. An arrival changes nothing on
// this page.
void MapManagementWidget::slotdevRefresh(bool bArrival)
{
    if (!bArrival)
        m_ctrl->terminateCheckUpdate();
}

// The storage line is left out because it renews its texts in its own changeEvent. The filter
// items are cleared first, so that the texts of the old language go before the new ones are set.
void MapManagementWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    if (m_listHead) {
        m_listHead->retranslateInstallButton();
        m_listHead->clearFilterItems();
        m_listHead->setFilterItems(filterItemsText());
    }
    if (m_mapHeader)
        m_mapHeader->setTitle(QObject::tr("Map"));
    if (m_myMapsHeader)
        m_myMapsHeader->setTitle(QObject::tr("My Maps"));
}
