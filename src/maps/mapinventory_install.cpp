/*
 * Decides whether the chosen packages fit the device, trims the install scripts to what is still
 * needed, and deletes device files that the choice drops or replaces. The work scripts say which
 * kinds of package are pending, m_PcSizeInfo and m_DeviceSizeInfo give the sizes on each side, and
 * m_MapListItems carries the user's choice. All of these must be filled before the methods here
 * are called. Needed and available space are worked out separately and are meant to be compared by
 * the caller.
 */
#include "maps/mapinventory.h"

#include "core/workfiles.h"
#include "maps/mapinventory_p.h"
#include "maps/workscript.h"
#include "platform/devicefiles.h"

using namespace MapInventoryDetail;

// ---- install space and script rewriting ---------------------------------------------

namespace {
// Which of the two map kinds the map script names. The flags are collected over the whole script
// before they are used, because the size of a row is worked out differently when both kinds are
// present.
struct MapScriptKinds
{
    bool osm = false;
    bool ta = false;
};
} // namespace

// Adds up the KB that the pending installation will write: program, base map and country data as
// named by the scripts, then the maps of the list. With bRecover the choice is ignored and each
// map row counts. Otherwise only selected rows that are not yet installed do. It can also change
// the selection, as the last step shows.
quint64 MapInventory::NeedInstallFilesKByte(bool bRecover, bool bMapPage)
{
    logMessage(1, "[VurAgentCtrlMgr][NeedInstallFilesKByte][Entry] recover %d map page %d", int(bRecover),
               int(bMapPage));
    const MapPackageSizeInfo &pc = m_PcSizeInfo;
    quint64 need = 0;
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kUpdateScript))) {
        if (WorkScript::fields(line).value(0) == QLatin1String("APPLICATION"))
            need = SizeKB::add(need, pc.programKB);
    }
    MapScriptKinds kinds;
    const QStringList markers{QStringLiteral("BM-"), QStringLiteral("CountryID-"), QStringLiteral("OSM-"),
                              QStringLiteral("TA-")};
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapScript))) {
        const QString marker = firstMarker(WorkScript::fields(line).value(4), markers);
        if (marker == QLatin1String("BM-"))
            need = SizeKB::add(need, pc.baseMapKB);
        else if (marker == QLatin1String("CountryID-"))
            need = SizeKB::add(need, pc.countryKB);
        else if (marker == QLatin1String("OSM-"))
            kinds.osm = true;
        else if (marker == QLatin1String("TA-"))
            kinds.ta = true;
    }
    logMessage(1, "[VurAgentCtrlMgr][NeedInstallFilesKByte] rows %d", int(m_MapListItems.size()));

    if (bRecover) {
        for (const MapListItem &row : std::as_const(m_MapListItems)) {
            if (!row.isGroupTitle)
                need = SizeKB::add(need, row.sizeKB);
        }
        logMessage(1, "[VurAgentCtrlMgr][NeedInstallFilesKByte][End] %llu",
                   static_cast<unsigned long long>(need));
        return need;
    }

    int counted = 0;
    for (const MapListItem &row : std::as_const(m_MapListItems)) {
        if (!row.selected || row.isGroupTitle || row.status == MapListItem::Installed)
            continue;
        // With both kinds pending, the row's own size is used. With one kind, only the downloaded
        // files of that kind are added, so for an OSM script a row with OSM files of 300 and 200
        // KB adds 500, whatever its sizeKB says.
        if (kinds.osm && kinds.ta) {
            need = SizeKB::add(need, row.sizeKB);
            ++counted;
            logMessage(1, "[VurAgentCtrlMgr][NeedInstallFilesKByte] %s %llu", local(row.mapName).constData(),
                       static_cast<unsigned long long>(row.sizeKB));
        } else if (kinds.osm || kinds.ta) {
            const QVector<MapFileInfo> &files = kinds.osm ? pc.osmFiles : pc.taFiles;
            for (const MapFileInfo &file : files) {
                ++counted;
                if (file.country.contains(row.mapName))
                    need = SizeKB::add(need, file.sizeKB);
            }
            logMessage(1, "[VurAgentCtrlMgr][NeedInstallFilesKByte] %s", local(row.mapName).constData());
        }
    }
    // The counter is still 0 when no row qualified, when the script names neither OSM nor TA, or
    // when the list of the one named kind is empty. Outside the map page this is taken as a wish
    // for everything: both map totals are added and the rows are marked as selected, so that later
    // steps work on the same choice. On the map page an empty choice stays empty.
    if (counted == 0 && !bMapPage) {
        need = SizeKB::add(need, SizeKB::add(pc.osmKB, pc.taKB));
        for (MapListItem &row : m_MapListItems) {
            if (!row.isGroupTitle)
                row.selected = true;
        }
    }
    logMessage(1, "[VurAgentCtrlMgr][NeedInstallFilesKByte][End] %llu",
               static_cast<unsigned long long>(need));
    return need;
}

// Starts from the free space and adds what the pending packages will replace, since those device
// files make room. With 500 KB free, a pending program of 200 KB on the device and a TA script
// over 300 KB of TA maps, the result is 1000. The added sizes come from the last
// AnalysisDeviceInfo, while the free space is queried anew.
quint64 MapInventory::getCanBeInstallSpaceKByte()
{
    logMessage(1, "[VurAgentCtrlMgr][getCanBeInstallSpaceKByte][Entry]");
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    quint64 total = 0;
    quint64 avail = 0;
    GetDeiveSpaceInfo(total, avail, m_device->systemRoot());

    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kUpdateScript))) {
        if (WorkScript::fields(line).value(0) == QLatin1String("APPLICATION"))
            avail = SizeKB::add(avail, dev.programKB);
    }
    MapScriptKinds kinds;
    const QStringList markers{QStringLiteral("OSM-"), QStringLiteral("TA-"), QStringLiteral("IGN-"),
                              QStringLiteral("BM-")};
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapScript))) {
        const QString marker = firstMarker(WorkScript::fields(line).value(4), markers);
        if (marker == QLatin1String("OSM-"))
            kinds.osm = true;
        else if (marker == QLatin1String("TA-"))
            kinds.ta = true;
        else if (marker == QLatin1String("IGN-"))
            avail = SizeKB::add(avail, dev.ignKB);
        else if (marker == QLatin1String("BM-"))
            avail = SizeKB::add(avail, dev.baseMapKB);
    }
    // After a change on the map list, maps of both kinds may be removed, so their space counts
    // whether or not the script names them. This branch also refreshes m_FranceMapSelected; when
    // several rows contain the name, the last one decides.
    if (m_MapManagementUpdate) {
        for (const MapListItem &row : std::as_const(m_MapListItems)) {
            if (row.mapName.contains(QLatin1String("France")))
                m_FranceMapSelected = row.selected;
        }
        avail = SizeKB::add(avail, SizeKB::add(dev.taKB, dev.osmKB));
    } else {
        if (kinds.ta)
            avail = SizeKB::add(avail, dev.taKB);
        if (kinds.osm)
            avail = SizeKB::add(avail, dev.osmKB);
    }
    logMessage(1, "[VurAgentCtrlMgr][getCanBeInstallSpaceKByte][End] %llu",
               static_cast<unsigned long long>(avail));
    return avail;
}

// Takes packages out of the two scripts when the device already holds them, or when the choice
// leaves nothing of them to install. The return value is 0 on every path and says nothing about
// success; problems are only logged.
int MapInventory::reGeneralInstallScript()
{
    logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript][Entry]");
    // Figures read for a device that is no longer in place judge nothing here.
    forgetOtherDeviceInventory();
    const MapPackageSizeInfo &pc = m_PcSizeInfo;
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;

    const QString updatePath = WorkFiles::tempFile(WorkFiles::kUpdateScript);
    bool opened = false;
    const QStringList updateLines = WorkScript::readLines(updatePath, &opened);
    // Only two inventories that were both read can show a package installed:
    // a device that was never looked at (or a listing that was never made)
    // leaves both sides at 0, which proves nothing.
    const bool programKnown = pc.programRead && dev.programRead;
    const bool baseMapKnown = pc.baseMapRead && dev.baseMapRead;
    const bool countryKnown = pc.countryRead && dev.countryRead;
    bool sameProgram = false;
    // Size and version must both agree. A program of 200 KB in version 5 does not match one of 200
    // KB in version 6, so the update stays in the script.
    for (const QString &line : updateLines) {
        if (WorkScript::fields(line).value(0) == QLatin1String("APPLICATION") && programKnown &&
            pc.programKB == dev.programKB && pc.programVersion == dev.programVersion)
            sameProgram = true;
    }
    if (opened && sameProgram) {
        logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript] program installed already");
        // One matching APPLICATION line empties the whole update script, not just that line.
        WorkScript::writeLines(updatePath, QStringList());
    }

    const QString mapPath = WorkFiles::tempFile(WorkFiles::kMapScript);
    const QStringList mapLines = WorkScript::readLines(mapPath, &opened);
    if (!opened) {
        logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript][End] map script not opened");
        // Without a map script there is nothing to filter. The update script may already have been
        // emptied by then.
        return 0;
    }
    const QStringList mapMarkers{QStringLiteral("TA-"), QStringLiteral("NQ"), QStringLiteral("OSM-"),
                                 QStringLiteral("IGN-")};
    QStringList kept;
    for (const QString &line : mapLines) {
        const QString notes = WorkScript::fields(line).value(4);
        bool keep = true;
        if (notes.contains(QLatin1String("BM-"))) {
            // The line is dropped only when both sides were read and agree in size and version. An
            // unread side keeps it, so a doubtful package is installed again rather than skipped.
            keep = !baseMapKnown || pc.baseMapKB != dev.baseMapKB || pc.baseMapVersion != dev.baseMapVersion;
        } else if (notes.contains(QLatin1String("CountryID-"))) {
            // Map lines are judged only when the device is known to hold maps. With a size of 0,
            // which is also what forgetOtherDeviceInventory leaves behind, they all stay in the
            // script. Otherwise a line needs a known kind and at least one downloaded file for a
            // selected row that is not yet installed.
            keep = !countryKnown || pc.countryKB != dev.countryKB || pc.countryVersion != dev.countryVersion;
        } else if (m_MapInstallSizeKB != 0) {
            QString kind = firstMarker(notes, mapMarkers);
            // The notes are searched for "NQ" without a dash, but GetMapFileListByName knows the
            // kind as "NQ-". Without this step the lookup would find no list and the line would be
            // dropped.
            if (kind == QLatin1String("NQ"))
                kind = QStringLiteral("NQ-");
            keep = !kind.isEmpty() && !GetMapFileListByName(kind).isEmpty();
        }
        if (keep)
            kept.append(line);
        else
            logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript] dropped %s", local(notes).constData());
    }
    if (!WorkScript::writeLines(mapPath, kept))
        logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript] cannot rewrite the map script");
    logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript][End] kept %d of %d", int(kept.size()),
               int(mapLines.size()));
    return 0;
}

// Deletes device files of one kind according to the map list. It works from the file lists in
// m_DeviceSizeInfo, so these must have been read from the connected device. An unknown kind does
// nothing.
void MapInventory::DeleteUnSelectFile(const QString &sKind)
{
    logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile][Entry] %s", local(sKind).constData());
    const QString root = m_device->systemRoot();
    if (root.isEmpty())
        return;
    // Only files listed on this very device are deleted.
    const QString key = inventoryDeviceKey();
    if (key.isEmpty() || m_DeviceFilesDevice != key) {
        logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile][End] no file list of this device");
        return;
    }
    const MapPackageSizeInfo &pc = m_PcSizeInfo;
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;

    if (sKind == QLatin1String("BM-")) {
        // With no downloaded base map there is nothing to put in its place, so the old one stays,
        // unless the device is being cleared to gain room. The map kinds below follow the same
        // rule.
        if (pc.baseMapKB == 0 && !m_device->roomManagement())
            return;
        logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] DEL BM Map");
        const QString folder = DeviceFiles::resolve(root, kMapFolder);
        // The base map has no rows in the choice, so its listed files go as a whole.
        for (const MapFileInfo &file : dev.regionFiles) {
            if (isPlainName(file.fileName))
                removeVolumeFile(root, folder + QLatin1Char('/') + file.fileName);
        }
        return;
    }

    const QVector<MapFileInfo> *files = nullptr;
    quint64 pcKB = 0;
    QString folderName;
    const char *label = nullptr;
    if (sKind == QLatin1String("TA-")) {
        files = &dev.taFiles, pcKB = pc.taKB, folderName = kTaFolder, label = "DEL TA Map";
    } else if (sKind == QLatin1String("NQ-")) {
        files = &dev.nqFiles, pcKB = pc.nqKB, folderName = kNqFolder, label = "DEL NQ Map";
    } else if (sKind == QLatin1String("OSM-")) {
        files = &dev.osmFiles, pcKB = pc.osmKB, folderName = kOsmFolder, label = "DEL OSM Map";
    } else if (sKind == QLatin1String("IGN-")) {
        files = &dev.ignFiles, pcKB = pc.ignKB, folderName = kIgnFolder, label = "DEL IGN Map";
    } else {
        return;
    }
    if (pcKB == 0 && !m_device->roomManagement())
        return;
    logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] %s", label);
    const QString folder = DeviceFiles::resolve(root, folderName);
    for (const MapListItem &row : std::as_const(m_MapListItems)) {
        if (row.isGroupTitle)
            continue;
        // Files go in two cases: the row was deselected while its map is on the device, or it is
        // selected and a newer version will take its place. A selected row that is Installed
        // matches neither, so its files stay.
        const bool dropped = !row.selected && (row.status == MapListItem::Installed ||
                                               row.status == MapListItem::UpdateAvailable);
        const bool replaced = row.selected && row.status == MapListItem::UpdateAvailable;
        if (!dropped && !replaced)
            continue;
        for (const MapFileInfo &file : *files) {
            if (file.country != row.mapName)
                continue;
            const QString path = folder + QLatin1Char('/') + file.fileName;
            // The name comes from a list read earlier, so it must be a bare file name and the file
            // must still be there before it is removed.
            if (isPlainName(file.fileName) && QFileInfo(path).isFile()) {
                logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] %s", local(file.fileName).constData());
                removeVolumeFile(root, path);
            }
        }
    }
}

// Returns the downloaded files, not those on the device, that the present choice would install. An
// empty result covers an unknown kind, no fitting row and no file for the chosen countries alike;
// reGeneralInstallScript uses it to drop a script line.
QVector<MapFileInfo> MapInventory::GetMapFileListByName(const QString &sKind)
{
    logMessage(1, "[VurAgentCtrlMgr][GetMapFileListByName][Entry] %s", local(sKind).constData());
    QVector<MapFileInfo> result;
    const QVector<MapFileInfo> *files = nullptr;
    if (sKind == QLatin1String("TA-"))
        files = &m_PcSizeInfo.taFiles;
    else if (sKind == QLatin1String("NQ-"))
        files = &m_PcSizeInfo.nqFiles;
    else if (sKind == QLatin1String("OSM-"))
        files = &m_PcSizeInfo.osmFiles;
    else if (sKind == QLatin1String("IGN-"))
        files = &m_PcSizeInfo.ignFiles;
    if (!files)
        return result;
    for (const MapListItem &row : std::as_const(m_MapListItems)) {
        if (row.isGroupTitle || !row.selected || row.status == MapListItem::Installed)
            continue;
        for (const MapFileInfo &file : *files) {
            if (file.country == row.mapName)
                result.append(file);
        }
    }
    return result;
}
