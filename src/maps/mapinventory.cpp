/*
 * Measures what the connected device holds and keeps its version and update settings current. The
 * results live in public members, and next to them a device key records which device they were
 * read from, so that figures of one device are not taken for those of another. Version files go
 * into the device record first; the inventory then turns those texts into numbers beside the
 * folder sizes. The update part reads the work scripts, writes the flags to the device's settings
 * group and prepares the download list.
 */
#include "maps/mapinventory.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/workfiles.h"
#include "maps/mapinfo.h"
#include "maps/mapinventory_p.h"
#include "maps/updateoffer.h"
#include "maps/workscript.h"
#include "platform/devicefiles.h"
#include "platform/diskspace.h"

using namespace MapInventoryDetail;

// Takes ownership of the device. The methods use it without a null check, so a real object must be
// passed.
MapInventory::MapInventory(std::unique_ptr<MapInventoryDevice> device, QObject *parent)
    : QObject(parent), m_device(std::move(device))
{
}

MapInventory::~MapInventory() = default;

// ---- which device the inventory describes ------------------------------------

QString MapInventory::inventoryDeviceKey() const
{
    // No connection or no system volume gives an empty key. Data stamped with a real key then
    // counts as foreign, so forgetOtherDeviceInventory clears it once the device is gone.
    const QString root = m_device->systemRoot();
    if (!m_device->isConnected() || root.isEmpty())
        return QString();
    // The line break keeps the two parts apart, so that a different split of the same characters
    // cannot give an equal key. The root is part of the key: one device mounted at another root
    // counts as another device.
    return m_device->info().sUUID + QLatin1Char('\n') + root;
}

// Compares each stored stamp with the key of the device now in place and clears the data whose
// stamp differs. An empty stamp means never read, and its data is left alone. Call it before
// stamping or judging figures; after a new stamp is set, old data would pass as belonging to the
// new device.
void MapInventory::forgetOtherDeviceInventory()
{
    const QString key = inventoryDeviceKey();
    if (!m_RegionsDevice.isEmpty() && m_RegionsDevice != key) {
        logMessage(1, "[MapInventory][forgetOtherDeviceInventory] regions of another device");
        m_RegisteredCountries.clear();
        m_RegionList.clear();
        m_CurGroupName.clear();
        m_CurGroupFlag = false;
        m_MapListItems.clear();
        m_RegionsDevice.clear();
    }
    if (!m_PcRecordDevice.isEmpty() && m_PcRecordDevice != key) {
        logMessage(1, "[MapInventory][forgetOtherDeviceInventory] downloads read for another device");
        forgetDownloadedFigures();
    }
    // The device record and its file lists carry separate stamps but share m_DeviceSizeInfo. One
    // foreign stamp is therefore enough to drop the whole structure, and both stamps must go with
    // it, or a list that was just cleared would still count as read.
    if ((!m_DeviceRecordDevice.isEmpty() && m_DeviceRecordDevice != key) ||
        (!m_DeviceFilesDevice.isEmpty() && m_DeviceFilesDevice != key)) {
        logMessage(1, "[MapInventory][forgetOtherDeviceInventory] inventory of another device");
        m_DeviceSizeInfo = MapPackageSizeInfo();
        m_DeviceTotalKB = m_DeviceFreeKB = m_OtherSizeKB = m_InstallFixSizeKB = m_MapInstallSizeKB = 0;
        m_DeviceRecordDevice.clear();
        m_DeviceFilesDevice.clear();
    }
}

// Figures and stamp are cleared together, so that empty figures are not mistaken for ones read for
// this device.
void MapInventory::forgetDownloadedFigures()
{
    m_PcSizeInfo = MapPackageSizeInfo();
    m_PcRecordDevice.clear();
}

// ---- space and the device inventory -----------------------------------------

quint64 MapInventory::getPCFreeSpaceKBytes()
{
    logMessage(1, "[VurAgentCtrlMgr][getPCFreeSpaceKBytes][Entry]");
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    if (!DiskSpace::query(Folders::dataFolder(), &freeBytes, &totalBytes)) {
        logMessage(1, "[VurAgentCtrlMgr][getPCFreeSpaceKBytes] size 0");
        // A failed query and a full disk both give 0, so a caller sees no room in either case.
        return 0;
    }
    const quint64 freeKB = freeBytes >> 10;
    logMessage(1, "[VurAgentCtrlMgr][getPCFreeSpaceKBytes][End] size %llu",
               static_cast<unsigned long long>(freeKB));
    return freeKB;
}

void MapInventory::GetDeiveSpaceInfo(quint64 &nTotalKB, quint64 &nFreeKB, const QString &sDrive)
{
    logMessage(1, "[VurAgentCtrlMgr][GetDeiveSpaceInfo][Entry] drive %s", local(sDrive).constData());
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    // An empty drive is not queried. On failure both values are set back to 0, whatever the query
    // left in them, so the output parameters are written on each path.
    if (sDrive.isEmpty() || !DiskSpace::query(sDrive, &freeBytes, &totalBytes)) {
        logMessage(1, "[VurAgentCtrlMgr][GetDeviceFreeSpace] fail!");
        freeBytes = 0;
        totalBytes = 0;
    }
    nTotalKB = totalBytes >> 10;
    nFreeKB = freeBytes >> 10;
    logMessage(1, "[VurAgentCtrlMgr][GetDeiveSpaceInfo][End] total %llu free %llu",
               static_cast<unsigned long long>(nTotalKB), static_cast<unsigned long long>(nFreeKB));
}

quint64 MapInventory::GetDeviceFreeSpace()
{
    const QString root = m_device->systemRoot();
    logMessage(1, "[VurAgentCtrlMgr][GetDeviceFreeSpace] system drive %s", local(root).constData());
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    if (root.isEmpty() || !DiskSpace::query(root, &freeBytes, &totalBytes)) {
        logMessage(1, "[VurAgentCtrlMgr][GetDeviceFreeSpace]0");
        return 0;
    }
    const quint64 freeKB = freeBytes >> 10;
    logMessage(1, "[VurAgentCtrlMgr][GetDeviceFreeSpace] %llu", static_cast<unsigned long long>(freeKB));
    return freeKB;
}

// Returns bytes, unlike the KB methods around it, so the caller does the shift. An empty path or a
// missing folder counts as 0.
quint64 MapInventory::CalculatePathFileSize(const QString &sPath, bool bRecursive)
{
    QDir dir(sPath);
    if (sPath.isEmpty() || !dir.exists())
        return 0;
    const quint64 total = folderBytes(sPath, bRecursive, sPath);
    logMessage(1, "[VurAgentCtrlMgr][CalculatePathFileSize] %s %llu", local(sPath).constData(),
               static_cast<unsigned long long>(total));
    return total;
}

// Rebuilds the size, version and capacity figures of the connected device. The version numbers
// come from the texts in the device record, so readDeviceVersionFiles has to run first for them to
// match the volume. Without a system volume it returns early and leaves the earlier figures and
// stamps as they are.
void MapInventory::AnalysisDeviceInfo()
{
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceInfo][Entry]");
    const QString root = m_device->systemRoot();
    if (root.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceInfo][End] no system volume");
        return;
    }
    // This must come before the new stamp on the next line. The other way round, the stamp would
    // already match and the earlier device's figures would survive.
    forgetOtherDeviceInventory();
    m_DeviceRecordDevice = inventoryDeviceKey();
    MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    // Only the folder sizes are reset. The file lists in the same structure stay, because
    // SumRegionMapSize adds them up further down.
    dev.osmKB = dev.taKB = dev.ignKB = dev.baseMapKB = dev.countryKB = dev.nqKB = dev.programKB = 0;

    GetDeiveSpaceInfo(m_DeviceTotalKB, m_DeviceFreeKB, root);
    dev.totalKB = m_DeviceTotalKB;
    dev.freeKB = m_DeviceFreeKB;

    // A device folder that a link places outside the volume counts nothing.
    auto folderKB = [&](const QString &folder, bool recursive) -> quint64 {
        const QString path = DeviceFiles::resolve(root, folder);
        if (!staysInside(root, path))
            return 0;
        // Each folder is rounded down to whole KB on its own: 2047 bytes count as 1 KB and 1023
        // bytes as 0.
        return CalculatePathFileSize(path, recursive) >> 10;
    };
    dev.osmKB = folderKB(kOsmFolder, false);
    dev.taKB = folderKB(kTaFolder, false);
    dev.ignKB = folderKB(kIgnFolder, false);
    dev.baseMapKB = folderKB(kMapFolder, false);
    dev.countryKB = folderKB(kCountriesFolder, false);
    dev.nqKB = folderKB(kNqFolder, false);
    dev.programKB = folderKB(kProgramFolder, true);
    logMessage(1,
               "[VurAgentCtrlMgr][AnalysisDeviceInfo] osm %llu ta %llu ign %llu bm %llu country %llu nq %llu "
               "program %llu",
               static_cast<unsigned long long>(dev.osmKB), static_cast<unsigned long long>(dev.taKB),
               static_cast<unsigned long long>(dev.ignKB), static_cast<unsigned long long>(dev.baseMapKB),
               static_cast<unsigned long long>(dev.countryKB), static_cast<unsigned long long>(dev.nqKB),
               static_cast<unsigned long long>(dev.programKB));

    const Worker::DEVINFO &info = m_device->info();
    dev.programVersion = WorkScript::versionNumber(info.sSwVer);
    dev.baseMapVersion = WorkScript::versionNumber(info.sBmVer);
    dev.countryVersion = WorkScript::versionNumber(info.sCountryVer);
    dev.osmVersion = WorkScript::versionNumber(info.sOsmVer);
    dev.taVersion = WorkScript::versionNumber(info.sTaVer);
    dev.ignVersion = WorkScript::versionNumber(info.sIgnVer);
    // The record has one version text for both kinds: readDeviceVersionFiles fills sTaVer from
    // version.map or from version.nq.
    dev.nqVersion = dev.taVersion;

    dev.fixTotalKB = SizeKB::add(SizeKB::add(dev.baseMapKB, dev.programKB), dev.countryKB);
    dev.mapTotalKB = SizeKB::add(SizeKB::add(dev.taKB, dev.osmKB), SizeKB::add(dev.ignKB, dev.nqKB));
    // These flags tell a measured 0 from a size that was never looked at. reGeneralInstallScript
    // compares a package with the device only when both sides have them set.
    dev.programRead = dev.baseMapRead = dev.countryRead = true;
    SumRegionMapSize(dev);

    // Used space not taken by the program, base map, country data and maps.
    // The folder sizes can exceed the used space (a volume that counts
    // differently): then nothing else is on it.
    const quint64 used = SizeKB::sub(m_DeviceTotalKB, m_DeviceFreeKB);
    // For example, with 1000 KB in total, 300 KB free, 200 KB of fixed data and 400 KB of maps,
    // 700 KB are used and 100 KB are counted as other.
    m_OtherSizeKB = SizeKB::sub(used, SizeKB::add(dev.fixTotalKB, dev.mapTotalKB));
    m_MapInstallSizeKB = dev.mapTotalKB;
    m_InstallFixSizeKB = dev.fixTotalKB;
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceInfo][End] total %llu free %llu other %llu",
               static_cast<unsigned long long>(m_DeviceTotalKB),
               static_cast<unsigned long long>(m_DeviceFreeKB),
               static_cast<unsigned long long>(m_OtherSizeKB));
}

// Needs m_RegionList and the file lists of info to be filled beforehand. Each region gets an
// entry, with 0 when no file belongs to it, so regionSizes runs parallel to m_RegionList. A region
// with 300 KB of OSM files and 200 KB of TA files gets 500.
void MapInventory::SumRegionMapSize(MapPackageSizeInfo &info)
{
    info.regionSizes.clear();
    for (const MapRegion &region : std::as_const(m_RegionList)) {
        quint64 sum = 0;
        for (const QVector<MapFileInfo> *files :
             {&info.osmFiles, &info.taFiles, &info.nqFiles, &info.ignFiles}) {
            for (const MapFileInfo &file : *files) {
                if (file.country == region.name)
                    sum = SizeKB::add(sum, file.sizeKB);
            }
        }
        info.regionSizes.append(MapRegionSize{region.name, sum});
    }
}

bool MapInventory::hasMapRegistration()
{
    const QString root = m_device->systemRoot();
    return !root.isEmpty() && QFileInfo(MapInfo::registrationFile(root)).isFile();
}

// Region names are kept with spaces, while file names carry underscores, so "United Kingdom" is
// looked for as "United_Kingdom" and returned with its space. The first match in list order wins;
// no match gives an empty string.
QString MapInventory::GetCountryNameOfFile(const QString &sFileName)
{
    const QStringList countries = m_RegisteredCountries;
    for (const QString &country : countries) {
        // An empty name is contained in every file name and would claim them all.
        if (country.isEmpty())
            continue;
        QString written = country;
        written.replace(QLatin1Char(' '), QLatin1Char('_'));
        if (sFileName.contains(written))
            return country;
    }
    return QString();
}

// ---- version files and update flags -------------------------------------------

void MapInventory::readDeviceVersionFiles()
{
    logMessage(1, "[VurAgentCtrlMgr][readDeviceVersionFiles][Entry]");
    const QString root = m_device->systemRoot();
    if (root.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][readDeviceVersionFiles][End] no system volume");
        return;
    }
    // This is a reference to the device's own record, so the assignments below change what later
    // readers such as AnalysisDeviceInfo and saveDeviceVersionInfo see.
    Worker::DEVINFO &dev = m_device->info();
    auto path = [&](const char *name) {
        return DeviceFiles::resolve(root, QStringLiteral("Kelpa/") + QLatin1String(name));
    };
    const QString zero = QStringLiteral("0");

    const VersionLine app = readVersionFile(path("version.app"));
    // The program version falls back to a three-part zero, the other versions to a plain "0".
    dev.sSwVer = app.field1.isEmpty() ? QStringLiteral("0.0.0") : app.field1;

    const VersionLine osm = readVersionFile(path("version.osm"));
    if (osm.opened) {
        dev.sOsmDate = osm.field2;
        dev.sOsmVer = osm.field1.isEmpty() ? zero : osm.field1;
    } else {
        dev.sOsmVer = zero;
    }

    dev.sTaVer = zero;
    dev.bTeleAtlas = true;
    // The order matters: both files write the same fields, so version.nq wins when both exist, and
    // bTeleAtlas then ends as false. With neither file present, the version stays "0" and
    // bTeleAtlas stays true.
    for (const char *name : {"version.map", "version.nq"}) {
        const QString file = path(name);
        if (!QFile::exists(file))
            continue;
        const VersionLine line = readVersionFile(file);
        if (line.opened)
            dev.sTaDate = line.field2;
        dev.sTaVer = line.field1.isEmpty() ? zero : line.field1;
        dev.bTeleAtlas = qstrcmp(name, "version.map") == 0;
    }

    const VersionLine cnt = readVersionFile(path("version.cnt"));
    dev.sCountryVer = cnt.field1.isEmpty() ? zero : cnt.field1;
    const VersionLine bm = readVersionFile(path("version.bm"));
    dev.sBmVer = bm.field1.isEmpty() ? zero : bm.field1;
    const VersionLine ign = readVersionFile(path("version.ign"));
    dev.sIgnVer = ign.field1.isEmpty() ? zero : ign.field1;
    logMessage(1, "[VurAgentCtrlMgr][readDeviceVersionFiles][End] sw %s osm %s ta %s bm %s cnt %s ign %s",
               local(dev.sSwVer).constData(), local(dev.sOsmVer).constData(), local(dev.sTaVer).constData(),
               local(dev.sBmVer).constData(), local(dev.sCountryVer).constData(),
               local(dev.sIgnVer).constData());
}

// Type 1 stores empty texts for the program and map versions, so values saved earlier under the
// same group do not linger. The ignver key is left untouched for that type. An empty group writes
// nothing.
void MapInventory::saveDeviceVersionInfo(const QString &sGroup, int nDevType)
{
    logMessage(1, "[VurAgentCtrlMgr][saveDeviceVersionInfo][Entry] type %d", nDevType);
    if (sGroup.isEmpty())
        return;
    const Worker::DEVINFO &dev = m_device->info();
    IniSettings settings;
    settings.setValue(sGroup, QStringLiteral("sku"), dev.sSkuId);
    settings.setValue(sGroup, QStringLiteral("hwname"), dev.sHwName);
    settings.setValue(sGroup, QStringLiteral("fwver"), dev.sFwVer);
    const bool mkA = nDevType == 1;
    settings.setValue(sGroup, QStringLiteral("swver"), mkA ? QString() : dev.sSwVer);
    settings.setValue(sGroup, QStringLiteral("bmver"), mkA ? QString() : dev.sBmVer);
    settings.setValue(sGroup, QStringLiteral("taver"), mkA ? QString() : dev.sTaVer);
    settings.setValue(sGroup, QStringLiteral("osmver"), mkA ? QString() : dev.sOsmVer);
    settings.setValue(sGroup, QStringLiteral("countryver"), mkA ? QString() : dev.sCountryVer);
    if (!mkA)
        settings.setValue(sGroup, QStringLiteral("ignver"), dev.sIgnVer);
    logMessage(1, "[VurAgentCtrlMgr][saveDeviceVersionInfo][End]");
}

void MapInventory::saveCurrentDeviceVersionInfo()
{
    // The UUID serves as the group name, so a device without one is not saved. Any kind other than
    // 1 is stored as type 2.
    saveDeviceVersionInfo(m_device->info().sUUID, m_device->kind() == 1 ? 1 : 2);
}

void MapInventory::doUpdateSetting()
{
    logMessage(1, "[VurAgentCtrlMgr][doUpdateSetting][Entry]");
    const QString group = m_device->settingsGroup();
    if (group.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][doUpdateSetting][End] no device");
        return;
    }
    const QStringList update = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kUpdateScript));
    // Read like every script reader does: a missing map script is created empty.
    WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapScript));
    IniSettings settings;
    if (!update.isEmpty()) {
        // A line without a release-notes field stores an empty address, so no
        // earlier package's notes stay offered.
        const QStringList fields = WorkScript::fields(update.first());
        // This is the sixth field. When the line is shorter, value() returns an empty string
        // instead of reading past the end.
        settings.setValue(group, QStringLiteral("releaseurl"), fields.value(5));
    }
    // A line is an offer only when it is newer than what the device holds:
    // the offer dialogs decide by the same rule.
    const bool offered = UpdateOffer::anyOffered(m_device->info(), m_device->kind() != 1);
    settings.setValue(group, QStringLiteral("update"),
                      offered ? QStringLiteral("true") : QStringLiteral("false"));
    logMessage(1, "[VurAgentCtrlMgr][doUpdateSetting][End]");
}

// Reduces the update script to its agent or image line, if it has one, and then copies the script
// as it stands to the download list. The rewrite has to come before the copy, or the list would
// still name the packages that were just taken out.
bool MapInventory::checkAgentImageUpdateAvailable()
{
    logMessage(1, "[VurAgentCtrlMgr][checkAgentImageUpdateAvailable][Entry]");
    const QString scriptPath = WorkFiles::tempFile(WorkFiles::kUpdateScript);
    bool opened = false;
    const QStringList lines = WorkScript::readLines(scriptPath, &opened);
    bool agentSeen = false;
    bool imageSeen = false;
    QString kept;
    // An AGENT line outranks IMAGE wherever it stands, and among lines of equal rank the last one
    // is kept. For IMAGE a, AGENT b, IMAGE c the result is AGENT b, because agentSeen blocks the
    // third line.
    for (const QString &line : lines) {
        const QString kind = WorkScript::fields(line).value(0);
        if (kind == QLatin1String("AGENT")) {
            kept = line;
            agentSeen = true;
        } else if (kind == QLatin1String("IMAGE") && !agentSeen) {
            kept = line;
            imageSeen = true;
        }
    }
    const bool found = opened && (agentSeen || imageSeen);
    if (found && !WorkScript::writeLines(scriptPath, {kept}, false))
        logMessage(1, "[VurAgentCtrlMgr][checkAgentImageUpdateAvailable] cannot rewrite the update script");

    // The download list becomes a copy of the update script; what was read
    // of the packages of the list before no longer counts.
    forgetDownloadedFigures();
    const QString listPath = WorkFiles::tempFile(WorkFiles::kMapListScript);
    // The old list goes first, so when the script cannot be read there is no list at all, rather
    // than one that names the packages of an earlier run.
    QFile::remove(listPath);
    QByteArray content;
    if (FileRead::readWhole(scriptPath, &content)) {
        QString error;
        if (!FileWrite::writeWhole(listPath, content, &error))
            logMessage(1,
                       "[VurAgentCtrlMgr][checkAgentImageUpdateAvailable] cannot write the download list: %s",
                       qPrintable(error));
    }
    logMessage(1, "[VurAgentCtrlMgr][checkAgentImageUpdateAvailable][End] %d", int(found));
    return found;
}
