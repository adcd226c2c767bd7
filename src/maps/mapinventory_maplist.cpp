/*
 * Builds the list of map regions, decides which rows are selected and with what size and status,
 * and reads the small work files for country names, credits and shop addresses. generateMapList
 * makes a fresh list, and one of two analyses fills it from the device figures or from a
 * comparison of device and PC figures. Both store the result in m_MapListItems, which the sorting,
 * selection and size checks then use. The size records must be filled before an analysis runs;
 * AnalysisDeviceAndPcFile keeps that order for the comparison.
 */
#include "maps/mapinventory.h"

#include "core/fileread.h"
#include "core/workfiles.h"
#include "maps/mapinventory_p.h"
#include "maps/workscript.h"

using namespace MapInventoryDetail;

// ---- the map list -------------------------------------------------------------------

QVector<MapListItem> MapInventory::generateMapList()
{
    // The title row comes first and carries the group name as its map name too. Each row starts
    // out selected, with the size and status of a new MapListItem, so the analyses have to set
    // these for the regions they know about.
    QVector<MapListItem> items;
    MapListItem title;
    title.expanded = true;
    title.isGroupTitle = true;
    title.groupName = m_CurGroupName;
    title.mapName = m_CurGroupName;
    title.selected = true;
    items.append(title);
    logMessage(1, "[VurAgentCtrlMgr][generateMapList] GroupName:%s ItemName:%s",
               local(title.groupName).constData(), local(title.mapName).constData());
    for (const MapRegion &region : std::as_const(m_RegionList)) {
        MapListItem row;
        row.expanded = true;
        row.isGroupTitle = false;
        row.groupName = m_CurGroupName;
        row.mapName = region.name;
        row.selected = true;
        items.append(row);
        logMessage(1, "[VurAgentCtrlMgr][generateMapList] ItemName:%s", local(row.mapName).constData());
    }
    return items;
}

namespace {

// Fills each title from the region rows with the same group name. Its size counts unselected rows
// too, while its tick needs every row selected: rows of 300 KB selected and 200 KB unselected give
// a title of 500 KB, not selected. A title without rows ends with 0 KB and selected. Run it after
// the last change to the rows, since titles do not follow later changes.
void summariseGroups(QVector<MapListItem> &items)
{
    for (MapListItem &title : items) {
        if (!title.isGroupTitle)
            continue;
        quint64 sum = 0;
        bool all = true;
        for (const MapListItem &row : std::as_const(items)) {
            if (row.isGroupTitle || row.groupName != title.groupName)
                continue;
            sum = SizeKB::add(sum, row.sizeKB);
            all = all && row.selected;
        }
        title.sizeKB = sum;
        title.selected = all;
    }
}

// Title rows are left out because they hold the sum of their regions, which would then count
// twice.
quint64 selectedMapKB(const QVector<MapListItem> &items)
{
    quint64 sum = 0;
    for (const MapListItem &row : items) {
        if (!row.isGroupTitle && row.selected)
            sum = SizeKB::add(sum, row.sizeKB);
    }
    return sum;
}

} // namespace

// Fills the list from what is on the device, without comparing versions. It writes m_MapListItems
// directly, so setAllMapSelectDisable can act on it without copying.
void MapInventory::RomSizeManageAnaylysis()
{
    logMessage(1, "[VurAgentCtrlMgr][RomSizeManageAnaylysis][Entry]");
    m_MapListItems = generateMapList();
    const MapPackageSizeInfo &pc = m_PcSizeInfo;
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    // The fixed part comes from the PC figures alone here; the comparison below falls back to the
    // device figure where the PC one is 0.
    m_InstallFixSizeKB = SizeKB::add(SizeKB::add(pc.programKB, pc.baseMapKB), pc.countryKB);
    logMessage(1, "[VurAgentCtrlMgr][RomSizeManageAnaylysis] SigReg MapListCount:%d",
               int(m_MapListItems.size()));
    for (MapListItem &row : m_MapListItems) {
        if (row.isGroupTitle)
            continue;
        // A region counts as installed only with files on the device; every
        // region has an entry, 0 KB when none of its files is there.
        row.selected = false;
        for (const MapRegionSize &size : dev.regionSizes) {
            if (size.name == row.mapName && size.sizeKB != 0) {
                row.sizeKB = size.sizeKB;
                row.selected = true;
                row.status = MapListItem::Installed;
            }
        }
        // A chosen country with no files on the device is selected as an update at 0 KB, so it
        // adds nothing to the total. The test on row.selected keeps a region that is already
        // installed from losing its size and status.
        for (const QString &country : std::as_const(m_SelectedCountries)) {
            if (country == row.mapName && !row.selected) {
                row.sizeKB = 0;
                row.selected = true;
                row.status = MapListItem::UpdateAvailable;
            }
        }
    }
    m_MapInstallSizeKB = selectedMapKB(m_MapListItems);
    // What the device already uses for fixed files and maps counts as available along with the
    // free space. With 200 KB fixed, 300 KB free and 500 KB of maps the capacity is 1000 KB: a
    // need of exactly 1000 still fits, 1001 does not.
    const quint64 capacity = SizeKB::add(SizeKB::add(dev.fixTotalKB, dev.freeKB), dev.mapTotalKB);
    if (SizeKB::add(m_MapInstallSizeKB, m_InstallFixSizeKB) > capacity) {
        setAllMapSelectDisable();
        m_MapInstallSizeKB = 0;
    }
    // The titles come last, so that they show the cleared selection when the maps did not fit.
    // Sizes are not cleared, so a title still shows the full sum of its regions.
    summariseGroups(m_MapListItems);
    logMessage(1, "[VurAgentCtrlMgr][RomSizeManageAnaylysis][End] %llu",
               static_cast<unsigned long long>(m_MapInstallSizeKB));
}

// Compares the PC figures with the device region by region. The work is done on a local list that
// replaces m_MapListItems at the end, so both size records must be current before the call.
void MapInventory::DeviceAndPcFileCompairAnalysis()
{
    logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis][Entry]");
    QVector<MapListItem> items = generateMapList();
    const MapPackageSizeInfo &pc = m_PcSizeInfo;
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    // A part with no PC size is counted at its size on the device: a program of 0 KB on the PC and
    // 120 KB on the device counts as 120.
    auto either = [](quint64 pcValue, quint64 devValue) { return pcValue != 0 ? pcValue : devValue; };
    m_InstallFixSizeKB =
        SizeKB::add(SizeKB::add(either(pc.programKB, dev.programKB), either(pc.baseMapKB, dev.baseMapKB)),
                    either(pc.countryKB, dev.countryKB));
    logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] SigReg MapListCount:%d PCInfoCount:%d",
               int(items.size()), int(pc.regionSizes.size()));

    const bool deviceHasNoMaps = dev.osmKB == 0 && dev.taKB == 0 && dev.nqKB == 0 && dev.ignKB == 0;
    for (MapListItem &row : items) {
        if (row.isGroupTitle)
            continue;
        // The PC entry is found by name, but the device entry is taken at the same index, so both
        // lists must hold the regions in the same order. A device list that is too short counts as
        // 0 KB. A row with no PC entry stays selected, as generateMapList made it.
        for (int i = 0; i < pc.regionSizes.size(); ++i) {
            if (pc.regionSizes.at(i).name != row.mapName)
                continue;
            const quint64 pcKB = pc.regionSizes.at(i).sizeKB;
            const quint64 devKB = i < dev.regionSizes.size() ? dev.regionSizes.at(i).sizeKB : 0;
            // A difference in either direction counts, so an older PC version also makes an
            // update. The NQ version is compared only when the PC list has one, so a list without
            // that package does not mark every region.
            const bool update = pcKB != devKB || pc.osmVersion != dev.osmVersion ||
                                pc.taVersion != dev.taVersion ||
                                (pc.nqVersion != 0 && pc.nqVersion != dev.nqVersion);
            // A changed IGN version concerns only the regions with France in their name; the
            // others keep the result of the test above.
            const bool franceUpdate =
                pc.ignVersion != dev.ignVersion && row.mapName.contains(QLatin1String("France"));
            // With no maps on the device and no countries chosen, every region found in the PC
            // list is offered as selected. This must be tested first, because devKB would lead
            // such regions into the next branch, which deselects them.
            if (deviceHasNoMaps && m_SelectedCountries.isEmpty()) {
                row.selected = true;
                row.sizeKB = pcKB;
            } else if (devKB == 0) {
                logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] m_MapListItems:%s set false",
                           local(row.mapName).constData());
                // A region missing from the device starts unselected but keeps its PC size, so
                // that ticking it later counts the right amount. Being named in
                // m_SelectedCountries turns it into a selected update.
                row.selected = false;
                row.sizeKB = pcKB;
                row.status = MapListItem::NotInstalled;
                for (const QString &country : std::as_const(m_SelectedCountries)) {
                    if (country != row.mapName)
                        continue;
                    logMessage(
                        1,
                        "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] m_MapListItems:%s set true by xml",
                        local(row.mapName).constData());
                    row.selected = true;
                    row.status = MapListItem::UpdateAvailable;
                }
            } else if (update || franceUpdate) {
                row.selected = true;
                row.status = MapListItem::UpdateAvailable;
                // sizeKB is what the new files will take and is what the totals use; installedKB
                // keeps what the region takes now.
                row.sizeKB = pcKB;
                row.installedKB = devKB;
                logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] Country%s , size:%llu",
                           local(row.mapName).constData(), static_cast<unsigned long long>(pcKB));
            } else {
                row.selected = true;
                row.status = MapListItem::Installed;
                // Reaching this branch means that pcKB equals devKB, so either figure would do.
                row.sizeKB = devKB;
            }
        }
    }
    logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] MapManagementUpdate: %d",
               int(m_MapManagementUpdate));
    m_MapInstallSizeKB = selectedMapKB(items);
    const quint64 capacity = SizeKB::add(SizeKB::add(dev.fixTotalKB, dev.freeKB), dev.mapTotalKB);
    if (SizeKB::add(m_MapInstallSizeKB, m_InstallFixSizeKB) > capacity) {
        // setAllMapSelectDisable works on m_MapListItems, not on the local list. The rows are
        // therefore copied in and back out; otherwise the assignment at the end would bring the
        // old selection back. If retrieval was not started, the rows keep their selection and only
        // the total becomes 0.
        if (m_device->mapRetrievalStarted()) {
            m_MapListItems = items;
            setAllMapSelectDisable();
            items = m_MapListItems;
        }
        m_MapInstallSizeKB = 0;
    } else {
        m_device->setMapRetrievalStarted(false);
    }
    summariseGroups(items);
    m_MapListItems = items;
    logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis][End] %llu",
               static_cast<unsigned long long>(m_MapInstallSizeKB));
}

void MapInventory::AnalysisDeviceAndPcFile()
{
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceAndPcFile][Entry]");
    // The registration is tested first, so without one the work files are not looked at. Both
    // analyses must finish before the comparison, which reads the records they fill. If a test
    // fails, the present list stays as it is.
    if (hasMapRegistration() && arePackagesDownloaded()) {
        AnalysisDeviceInfo();
        AnalysisPcFile();
        DeviceAndPcFileCompairAnalysis();
    }
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceAndPcFile][End]");
}

// Sorts the region rows within their groups, ascending for order 1 and descending for order 0; any
// other value changes nothing. Titles keep their positions. The sorted list is both stored and
// returned.
QVector<MapListItem> MapInventory::sortMapListBySize(Worker::MAPSIZE_ORDER order)
{
    logMessage(1, "[VurAgentCtrlMgr][sortMapListBySize] %d", int(order));
    if (m_MapListItems.isEmpty())
        return m_MapListItems;
    QVector<MapListItem> items = m_MapListItems;
    // Row k is exchanged with each later row that should come before it. Sizes 30, 10, 20 in
    // ascending order become 10, 30, 20 after k = 0 and 10, 20, 30 after k = 1.
    for (int k = 0; k < items.size(); ++k) {
        if (items.at(k).isGroupTitle)
            continue;
        for (int j = k + 1; j < items.size(); ++j) {
            if (items.at(j).isGroupTitle)
                continue;
            // Both references are taken anew on each pass. The first swap makes items detach from
            // the data it shares with m_MapListItems, and references taken before that would still
            // point at the old data.
            const MapListItem &a = items.at(k);
            const MapListItem &b = items.at(j);
            if (a.groupName != b.groupName || a.mapName == b.mapName)
                continue;
            const bool swap =
                (int(order) == 1 && b.sizeKB < a.sizeKB) || (int(order) == 0 && b.sizeKB > a.sizeKB);
            if (swap)
                std::swap(items[k], items[j]);
        }
    }
    m_MapListItems = items;
    return items;
}

// Takes over the caller's rows as they are, without recomputing title rows or m_MapInstallSizeKB.
// An empty list is ignored and so cannot wipe the present one.
void MapInventory::UpdateMapList(const QVector<MapListItem> &items)
{
    if (items.isEmpty())
        return;
    logMessage(1, "[VurAgentCtrlMgr][UpdateMapList] rows %d", int(items.size()));
    m_MapManagementUpdate = true;
    m_MapListItems = items;
}

// Clears the tick of titles and regions alike and ends the map retrieval state. Sizes and status
// stay, so hasMapSelectionChanged can still tell which regions are installed.
void MapInventory::setAllMapSelectDisable()
{
    logMessage(1, "[VurAgentCtrlMgr][setAllMapSelectDisable]");
    m_device->setMapRetrievalStarted(false);
    for (MapListItem &row : m_MapListItems)
        row.selected = false;
}

// A change is a selected region that is not installed, or an installed one that is no longer
// selected. At least one region must remain selected: clearing every tick returns false, even when
// maps are installed.
bool MapInventory::hasMapSelectionChanged()
{
    int selected = 0;
    bool changed = false;
    for (const MapListItem &row : std::as_const(m_MapListItems)) {
        if (row.isGroupTitle)
            continue;
        if (row.selected) {
            ++selected;
            if (row.status != MapListItem::Installed)
                changed = true;
        } else if (row.status == MapListItem::Installed) {
            changed = true;
        }
    }
    return selected > 0 && changed;
}

// Works out the space needed as if row nRow had just been toggled, without changing the list. Call
// it before the toggle is applied, or the row is counted the wrong way round.
bool MapInventory::isMapSelectOverSize(int nRow, quint64 &nExcessKB)
{
    quint64 sum = 0;
    // A row number outside the list is allowed: no row is then treated as toggled, and the sum
    // covers the current selection.
    const bool validRow = nRow >= 0 && nRow < m_MapListItems.size();
    const MapListItem clicked = validRow ? m_MapListItems.at(nRow) : MapListItem();
    if (validRow && clicked.isGroupTitle) {
        // Toggling an unselected title selects everything, so all regions of the list are added.
        // Toggling a selected one clears everything, and the sum stays 0.
        if (!clicked.selected) {
            for (const MapListItem &row : std::as_const(m_MapListItems)) {
                if (!row.isGroupTitle)
                    sum = SizeKB::add(sum, row.sizeKB);
            }
        }
    } else {
        for (int i = 0; i < m_MapListItems.size(); ++i) {
            const MapListItem &row = m_MapListItems.at(i);
            if (row.isGroupTitle)
                continue;
            // The toggled row counts with its opposite state. With A at 100 KB selected and B at
            // 50 KB unselected, toggling B gives 150 and toggling A gives 0.
            if (i == nRow) {
                if (!row.selected)
                    sum = SizeKB::add(sum, row.sizeKB);
            } else if (row.selected) {
                sum = SizeKB::add(sum, row.sizeKB);
            }
        }
    }
    const quint64 need = SizeKB::add(SizeKB::add(sum, m_InstallFixSizeKB), m_OtherSizeKB);
    // An exact fit counts as over size, with an excess of 0, so callers must use the result and
    // not test nExcessKB. The subtraction is done only when need is large enough, since an
    // unsigned value would wrap.
    const bool over = need >= m_DeviceTotalKB;
    nExcessKB = over ? need - m_DeviceTotalKB : 0;
    logMessage(1, "[VurAgentCtrlMgr][isMapSelectOverSize] row %d need %llu total %llu over %d", nRow,
               static_cast<unsigned long long>(need), static_cast<unsigned long long>(m_DeviceTotalKB),
               int(over));
    return over;
}

// ---- map-service work files ----------------------------------------------------------

void MapInventory::LoadCountryLangScript()
{
    logMessage(1, "[VurAgentCtrlMgr][LoadCountryLangScript][Entry]");
    QStringList lines;
    // The lines go into a local list first, so a failed read leaves the names loaded earlier in
    // use.
    if (!FileRead::readLines(WorkFiles::tempFile(WorkFiles::kMapLanguageWork), &lines)) {
        logMessage(1, "[VurAgentCtrlMgr][LoadCountryLangScript][End] not read");
        return;
    }
    m_CountryLangLines = lines;
    logMessage(1, "[VurAgentCtrlMgr][LoadCountryLangScript][End] lines %d", int(m_CountryLangLines.size()));
}

// Replaces each name by the second field of the lines whose first field equals it, and keeps a
// name that has no such line. With one line holding Germany and Deutschland, the names Germany and
// Malta give "Deutschland, Malta". Several matching lines each add their text.
// LoadCountryLangScript has to run first, or all names come back unchanged.
QString MapInventory::GetCountryLangNameList(const QStringList &names)
{
    QStringList result;
    for (const QString &name : names) {
        bool matched = false;
        for (const QString &line : std::as_const(m_CountryLangLines)) {
            const QStringList fields = WorkScript::fields(line);
            if (fields.size() >= 2 && fields.at(0) == name) {
                result.append(fields.at(1));
                matched = true;
            }
        }
        if (!matched)
            result.append(name);
    }
    return result.join(QStringLiteral(", "));
}

bool MapInventory::GenerateCreditExpiredDay()
{
    logMessage(1, "[VurAgentCtrlMgr][GenerateCreditExpiredDay][Start]");
    const QString zero = QStringLiteral("0");
    // Reset first, so that values from an earlier query do not remain when the file has no usable
    // line. If several lines have five fields or more, the last one wins. The result is true in
    // either case, so it does not tell whether credits were found.
    m_CreditTotal = m_CreditAvailable = m_CreditExpired = m_CreditFirstDate = zero;
    const QStringList lines = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kQueryMapCreditWork));
    for (const QString &line : lines) {
        const QStringList fields = WorkScript::fields(line);
        if (fields.size() < 5)
            continue;
        m_CreditTotal = fields.at(1);
        m_CreditAvailable = fields.at(2);
        m_CreditExpired = fields.at(3);
        m_CreditFirstDate = fields.at(4);
    }
    logMessage(1, "[VurAgentCtrlMgr][GenerateCreditExpiredDay][End3]");
    return true;
}

bool MapInventory::GenerateEShopURL()
{
    logMessage(1, "[VurAgentCtrlMgr][GenerateEShopURL][Start]");
    m_EShopAdditionUrl.clear();
    m_EShopAdditionCreditsUrl.clear();
    m_EShopCreditsUrl.clear();
    bool opened = false;
    // The opened flag separates a file that could not be opened, which returns false, from one
    // without usable lines, which returns true with the three addresses empty.
    const QStringList lines = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kEshopUrlWork), &opened);
    if (!opened) {
        logMessage(1, "[VurAgentCtrlMgr][GenerateEShopURL][End1]");
        return false;
    }
    for (const QString &line : lines) {
        const QStringList fields = WorkScript::fields(line);
        if (fields.size() < 4)
            continue;
        m_EShopRegion = fields.at(1);
        // The type must match exactly. A line of another type still sets the region but none of
        // the addresses.
        const QString &type = fields.at(2);
        if (type == QLatin1String("addition"))
            m_EShopAdditionUrl = fields.at(3);
        else if (type == QLatin1String("addition+credits"))
            m_EShopAdditionCreditsUrl = fields.at(3);
        else if (type == QLatin1String("credits"))
            m_EShopCreditsUrl = fields.at(3);
    }
    logMessage(1, "[VurAgentCtrlMgr][GenerateEShopURL][End2]");
    return true;
}
