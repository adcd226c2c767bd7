/*
 * Finds out which map regions a device has registered, sorts the map files on the device by
 * region, and keeps the chosen countries in an XML file on the selection volume. Reading the
 * regions comes first: the scan matches file names against the registered names that
 * GetCountryList has just filled, and GetCountryList starts the scan itself. The selection is a
 * separate pair: one method writes the selected rows of the map list, the other reads the same
 * file back into the lists of selected groups and countries.
 */
#include "maps/mapinventory.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/workfiles.h"
#include "maps/mapinfo.h"
#include "maps/mapinventory_p.h"
#include "platform/devicefiles.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace MapInventoryDetail;

// ---- registered regions ---------------------------------------------------------------

void MapInventory::GetCountryList()
{
    logMessage(1, "[VurAgentCtrlMgr][GetCountryList][Entry]");
    // Lists read from another device never stand for this one, also when
    // this one has no registration file.
    forgetOtherDeviceInventory();
    // Emptied before the registration check, so the early return below leaves no names from an
    // earlier read.
    m_RegisteredCountries.clear();
    if (!hasMapRegistration()) {
        logMessage(1, "[VurAgentCtrlMgr][GetCountryList][End] no registration file");
        return;
    }
    m_RegionList.clear();
    m_RegionsDevice = inventoryDeviceKey();
    MapInfo info(m_device->systemRoot());
    m_CurGroupFlag = info.bGroupFlag;
    m_CurGroupName = info.sCurGroupName;
    m_RegionList = info.regionList;
    for (const MapRegion &region : std::as_const(m_RegionList)) {
        m_RegisteredCountries.append(region.name);
        logMessage(1, "[VurAgentCtrlMgr][GetCountryList] country:%s", local(region.name).constData());
    }
    // The scan sorts by these names, so it has to come after the loop; without a region it is not
    // run at all.
    if (!m_RegisteredCountries.isEmpty())
        scanDeviceMapFiles();
    logMessage(1, "[VurAgentCtrlMgr][GetCountryList][End]");
}

// Refills the five file lists of the device and returns false before touching them when there is
// no connected device or no root. A true result means the scan ran, even if every list came out
// empty. A file in one of the four region folders that matches no registered name appears in no
// list.
bool MapInventory::scanDeviceMapFiles()
{
    logMessage(1, "[VurAgentCtrlMgr][scanDeviceMapFiles][Entry]");
    const QString root = m_device->systemRoot();
    if (!m_device->isConnected() || root.isEmpty())
        return false;
    forgetOtherDeviceInventory();
    m_DeviceFilesDevice = inventoryDeviceKey();
    MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    dev.regionFiles.clear();
    dev.osmFiles.clear();
    dev.taFiles.clear();
    dev.ignFiles.clear();
    dev.nqFiles.clear();

    // Base-map files are listed without a region, so every file found here is taken. The division
    // drops the remainder: 2047 bytes count as 1 KB, and 1023 bytes as 0.
    for (const QFileInfo &file : folderFiles(root, DeviceFiles::resolve(root, kMapFolder)))
        dev.regionFiles.append(
            MapFileInfo{QString(), file.fileName(), quint64(file.size()) / 1024, QString()});

    // Ties a folder to the list it fills; assigned[i] tells whether files[i] already belongs to a
    // region.
    struct Folder
    {
        QString name;
        QVector<MapFileInfo> *list;
        QFileInfoList files;
        QVector<bool> assigned;
    };
    Folder folders[] = {{kOsmFolder, &dev.osmFiles, {}, {}},
                        {kTaFolder, &dev.taFiles, {}, {}},
                        {kIgnFolder, &dev.ignFiles, {}, {}},
                        {kNqFolder, &dev.nqFiles, {}, {}}};
    for (Folder &folder : folders) {
        folder.files = folderFiles(root, DeviceFiles::resolve(root, folder.name));
        folder.assigned = QVector<bool>(folder.files.size(), false);
    }
    // Regions claim files in registered order, so a file whose name fits two regions goes to the
    // one registered first.
    for (const QString &country : std::as_const(m_RegisteredCountries)) {
        // Every string contains the empty string, so a nameless region would claim all files still
        // unassigned.
        if (country.isEmpty())
            continue;
        // File names are searched for the region name with underscores: "New Zealand" matches a
        // file name that contains "New_Zealand", in that exact case.
        QString written = country;
        written.replace(QLatin1Char(' '), QLatin1Char('_'));
        for (Folder &folder : folders) {
            // Runs from the last file to the first, so matches at 0, 2 and 5 are appended as 5, 2,
            // 0.
            for (int i = int(folder.files.size()) - 1; i >= 0; --i) {
                if (folder.assigned.at(i) || !folder.files.at(i).fileName().contains(written))
                    continue;
                folder.assigned[i] = true;
                folder.list->append(MapFileInfo{country, folder.files.at(i).fileName(),
                                                quint64(folder.files.at(i).size()) / 1024, QString()});
            }
        }
    }
    logMessage(1, "[VurAgentCtrlMgr][scanDeviceMapFiles][End] osm %d ta %d ign %d nq %d base %d",
               int(dev.osmFiles.size()), int(dev.taFiles.size()), int(dev.ignFiles.size()),
               int(dev.nqFiles.size()), int(dev.regionFiles.size()));
    return true;
}

// ---- the country selection file ---------------------------------------------------------

void MapInventory::GenerCountryXml()
{
    if (m_device->selectionRoot().isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] no system volume");
        return;
    }
    const QString path = m_device->selectionRoot() + QStringLiteral("/") + WorkFiles::kSelectCountry;
    logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] %s", local(path).constData());
    if (QFileInfo(path).isSymLink()) {
        // A link would take the bytes off the volume, to wherever it points.
        logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] a link, refused");
        return;
    }
    // The document is built in memory first; if the writer reports an error, the check at the end
    // skips the write and the file on the volume stays as it was.
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("grouplist"));
    writer.writeStartElement(QStringLiteral("group"));
    // The first row of the map list gives the group name, and an empty list still yields a group
    // with an empty name.
    writer.writeTextElement(QStringLiteral("Name"),
                            m_MapListItems.isEmpty() ? QString() : m_MapListItems.first().mapName);
    // Starts at 1 because row 0 has already been written as the name. Rows "Europe", "France"
    // (selected) and "Spain" (not selected) give Name "Europe" and one Country, "France".
    for (int i = 1; i < m_MapListItems.size(); ++i) {
        if (m_MapListItems.at(i).selected)
            writer.writeTextElement(QStringLiteral("Country"), m_MapListItems.at(i).mapName);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    QString error;
    if (writer.hasError() || !FileWrite::writeWhole(path, xml, &error))
        logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] write failed %s", local(error).constData());
}

void MapInventory::LoadCountryXml()
{
    // Cleared before anything can fail, so a missing volume or file means an empty selection.
    m_SelectedGroupNames.clear();
    m_SelectedCountries.clear();
    if (m_device->selectionRoot().isEmpty())
        return;
    const QString path = m_device->selectionRoot() + QStringLiteral("/") + WorkFiles::kSelectCountry;
    logMessage(1, "[VurAgentCtrlMgr][LoadCountryXml] %s", qPrintable(path));
    // A file that cannot be read whole gives no country, as one that cannot be opened.
    QByteArray data;
    if (FileRead::readWhole(path, &data)) {
        QXmlStreamReader reader(data);
        bool inGroups = false;
        // A parse error ends the loop, but names read before it stay in the lists.
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            // Set at the first group and never reset, so only names ahead of that group are
            // ignored. Countries of several groups would all land in one list.
            if (reader.name() == QLatin1String("group"))
                inGroups = true;
            if (!inGroups)
                continue;
            if (reader.name() == QLatin1String("Name"))
                m_SelectedGroupNames.append(reader.readElementText());
            else if (reader.name() == QLatin1String("Country"))
                m_SelectedCountries.append(reader.readElementText());
        }
    }
}
