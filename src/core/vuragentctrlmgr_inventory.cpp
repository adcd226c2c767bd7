#include "core/vuragentctrlmgr.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "maps/mapinfo.h"
#include "maps/sizekb.h"
#include "maps/workscript.h"
#include "platform/archivetool.h"
#include "platform/devicefiles.h"
#include "platform/diskspace.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// The map inventory: what the connected ZartoMkB and the downloaded
// packages hold, the map list the map page edits, and the install planning
// that turns the user's choice into install scripts and deletions.

namespace {

const QString kMapFolder = QStringLiteral("Kelpa/Map");
const QString kOsmFolder = QStringLiteral("Kelpa/Map/OSM");
const QString kTaFolder = QStringLiteral("Kelpa/Map/TeleAtlas");
const QString kIgnFolder = QStringLiteral("Kelpa/Map/Ign");
const QString kNqFolder = QStringLiteral("Kelpa/Map/Navteq");
const QString kCountriesFolder = QStringLiteral("Kelpa/Map/Countries");
const QString kProgramFolder = QStringLiteral("Kelpa/Program");
const QString kNoCheckDigest = QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
const qint64 kDigestChunk = 1048576;

QByteArray local(const QString &text)
{
    return text.toUtf8();
}

bool isDevicePackageKind(const QString &kind)
{
    return kind == QLatin1String("APPLICATION") || kind == QLatin1String("IMAGE") ||
           kind == QLatin1String("AGENT");
}

// A name taken from a script line may only name something inside the work
// folder: one path part, not "." or "..".
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

quint64 sizeField(const QString &text)
{
    bool ok = false;
    const quint64 value = text.trimmed().toULongLong(&ok);
    return ok ? value : 0;
}

// The notes-field marker of a map line, the first that the text contains.
QString firstMarker(const QString &notes, const QStringList &markers)
{
    for (const QString &marker : markers) {
        if (notes.contains(marker))
            return marker;
    }
    return QString();
}

// True when path, with every link resolved, lies in the folder boundary
// (itself resolved) or is that folder. A path that does not exist is in none.
bool staysInside(const QString &boundary, const QString &path)
{
    const QString base = QFileInfo(boundary).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || target.isEmpty())
        return false;
    if (target == base)
        return true;
    return target.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

// Files directly in a folder of the volume at root (hidden ones too), sorted
// by name. A folder or file reached through a link that leaves the volume is
// not listed.
QFileInfoList folderFiles(const QString &root, const QString &folder)
{
    QFileInfoList files;
    if (!staysInside(root, folder))
        return files;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (staysInside(root, entry.absoluteFilePath()))
            files.append(entry);
    }
    return files;
}

// Bytes of the files in folder (and its subfolders when recursive) that lie
// inside boundary; links that lead out of it are not followed.
quint64 folderBytes(const QString &folder, bool recursive, const QString &boundary)
{
    quint64 total = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (!staysInside(boundary, entry.absoluteFilePath()))
            continue;
        if (entry.isDir()) {
            // A link to a folder is not walked: it could lead back up the tree.
            if (recursive && !entry.isSymLink())
                total = SizeKB::add(total, folderBytes(entry.absoluteFilePath(), true, boundary));
        } else {
            total = SizeKB::add(total, quint64(qMax<qint64>(0, entry.size())));
        }
    }
    return total;
}

// Deletes a file of the volume at root; never one that a link places
// outside the volume.
void removeVolumeFile(const QString &root, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    if (!staysInside(root, path)) {
        logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] outside the volume, kept: %s",
                   path.toUtf8().constData());
        return;
    }
    QFile::remove(path);
}

struct VersionLine
{
    bool opened = false;
    QString field1;
    QString field2;
};

VersionLine readVersionFile(const QString &path)
{
    VersionLine result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    result.opened = true;
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QStringList parts = QString::fromLatin1(line).split(QLatin1Char(';'));
    result.field1 = parts.value(0);
    result.field2 = parts.value(1);
    return result;
}

} // namespace

// ---- which device the inventory describes ------------------------------------

QString VurAgentCtrlMgr::inventoryDeviceKey() const
{
    const QString root = m_ZartoMkBRecord.driveRoots.value(0);
    if (!m_bDeviceConnected || root.isEmpty())
        return QString();
    return currentDevInfo().sUUID + QLatin1Char('\n') + root;
}

void VurAgentCtrlMgr::forgetOtherDeviceInventory()
{
    const QString key = inventoryDeviceKey();
    if (!m_RegionsDevice.isEmpty() && m_RegionsDevice != key) {
        logMessage(1, "[VurAgentCtrlMgr][forgetOtherDeviceInventory] regions of another device");
        m_RegisteredCountries.clear();
        m_RegionList.clear();
        m_CurGroupName.clear();
        m_CurGroupFlag = false;
        m_MapListItems.clear();
        m_RegionsDevice.clear();
    }
    if ((!m_DeviceRecordDevice.isEmpty() && m_DeviceRecordDevice != key) ||
        (!m_DeviceFilesDevice.isEmpty() && m_DeviceFilesDevice != key)) {
        logMessage(1, "[VurAgentCtrlMgr][forgetOtherDeviceInventory] inventory of another device");
        m_DeviceSizeInfo = MapPackageSizeInfo();
        m_DeviceTotalKB = m_DeviceFreeKB = m_OtherSizeKB = m_InstallFixSizeKB = m_MapInstallSizeKB = 0;
        m_DeviceRecordDevice.clear();
        m_DeviceFilesDevice.clear();
    }
}

// ---- space and the device inventory -----------------------------------------

quint64 VurAgentCtrlMgr::getPCFreeSpaceKBytes()
{
    logMessage(1, "[VurAgentCtrlMgr][getPCFreeSpaceKBytes][Entry]");
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    if (!DiskSpace::query(Folders::dataFolder(), &freeBytes, &totalBytes)) {
        logMessage(1, "[VurAgentCtrlMgr][getPCFreeSpaceKBytes] size 0");
        return 0;
    }
    const quint64 freeKB = freeBytes >> 10;
    logMessage(1, "[VurAgentCtrlMgr][getPCFreeSpaceKBytes][End] size %llu",
               static_cast<unsigned long long>(freeKB));
    return freeKB;
}

void VurAgentCtrlMgr::GetDeiveSpaceInfo(quint64 &nTotalKB, quint64 &nFreeKB, const QString &sDrive)
{
    logMessage(1, "[VurAgentCtrlMgr][GetDeiveSpaceInfo][Entry] drive %s", local(sDrive).constData());
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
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

quint64 VurAgentCtrlMgr::GetDeviceFreeSpace()
{
    const QString root = m_ZartoMkBRecord.driveRoots.value(0);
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

quint64 VurAgentCtrlMgr::CalculatePathFileSize(const QString &sPath, bool bRecursive)
{
    QDir dir(sPath);
    if (sPath.isEmpty() || !dir.exists())
        return 0;
    const quint64 total = folderBytes(sPath, bRecursive, sPath);
    logMessage(1, "[VurAgentCtrlMgr][CalculatePathFileSize] %s %llu", local(sPath).constData(),
               static_cast<unsigned long long>(total));
    return total;
}

void VurAgentCtrlMgr::AnalysisDeviceInfo()
{
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceInfo][Entry]");
    const QString root = m_ZartoMkBRecord.driveRoots.value(0);
    if (root.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceInfo][End] no system volume");
        return;
    }
    forgetOtherDeviceInventory();
    m_DeviceRecordDevice = inventoryDeviceKey();
    MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    dev.osmKB = dev.taKB = dev.ignKB = dev.baseMapKB = dev.countryKB = dev.nqKB = dev.programKB = 0;

    GetDeiveSpaceInfo(m_DeviceTotalKB, m_DeviceFreeKB, root);
    dev.totalKB = m_DeviceTotalKB;
    dev.freeKB = m_DeviceFreeKB;

    // A device folder that a link places outside the volume counts nothing.
    auto folderKB = [&](const QString &folder, bool recursive) -> quint64 {
        const QString path = DeviceFiles::resolve(root, folder);
        if (!staysInside(root, path))
            return 0;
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

    const Worker::DEVINFO &info = currentDevInfo();
    dev.programVersion = WorkScript::versionNumber(info.sSwVer);
    dev.baseMapVersion = WorkScript::versionNumber(info.sBmVer);
    dev.countryVersion = WorkScript::versionNumber(info.sCountryVer);
    dev.osmVersion = WorkScript::versionNumber(info.sOsmVer);
    dev.taVersion = WorkScript::versionNumber(info.sTaVer);
    dev.ignVersion = WorkScript::versionNumber(info.sIgnVer);
    dev.nqVersion = dev.taVersion;

    dev.fixTotalKB = SizeKB::add(SizeKB::add(dev.baseMapKB, dev.programKB), dev.countryKB);
    dev.mapTotalKB = SizeKB::add(SizeKB::add(dev.taKB, dev.osmKB), SizeKB::add(dev.ignKB, dev.nqKB));
    dev.programRead = dev.baseMapRead = dev.countryRead = true;
    SumRegionMapSize(dev);

    // Used space not taken by the program, base map, country data and maps.
    // The folder sizes can exceed the used space (a volume that counts
    // differently): then nothing else is on it.
    const quint64 used = SizeKB::sub(m_DeviceTotalKB, m_DeviceFreeKB);
    m_OtherSizeKB = SizeKB::sub(used, SizeKB::add(dev.fixTotalKB, dev.mapTotalKB));
    m_MapInstallSizeKB = dev.mapTotalKB;
    m_InstallFixSizeKB = dev.fixTotalKB;
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceInfo][End] total %llu free %llu other %llu",
               static_cast<unsigned long long>(m_DeviceTotalKB),
               static_cast<unsigned long long>(m_DeviceFreeKB),
               static_cast<unsigned long long>(m_OtherSizeKB));
}

void VurAgentCtrlMgr::SumRegionMapSize(MapPackageSizeInfo &info)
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

bool VurAgentCtrlMgr::hasMapRegistration()
{
    const QString root = m_ZartoMkBRecord.driveRoots.value(0);
    return !root.isEmpty() && QFileInfo(MapInfo::registrationFile(root)).isFile();
}

QString VurAgentCtrlMgr::GetCountryNameOfFile(const QString &sFileName)
{
    const QStringList countries = m_RegisteredCountries;
    for (const QString &country : countries) {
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

void VurAgentCtrlMgr::readDeviceVersionFiles()
{
    logMessage(1, "[VurAgentCtrlMgr][readDeviceVersionFiles][Entry]");
    const QString root = m_ZartoMkBRecord.driveRoots.value(0);
    if (root.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][readDeviceVersionFiles][End] no system volume");
        return;
    }
    Worker::DEVINFO &dev = **m_curDevInfoEx->ppDevInfo;
    auto path = [&](const char *name) {
        return DeviceFiles::resolve(root, QStringLiteral("Kelpa/") + QLatin1String(name));
    };
    const QString zero = QStringLiteral("0");

    const VersionLine app = readVersionFile(path("version.app"));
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

void VurAgentCtrlMgr::saveDeviceVersionInfo(const QString &sGroup, int nDevType)
{
    logMessage(1, "[VurAgentCtrlMgr][saveDeviceVersionInfo][Entry] type %d", nDevType);
    if (sGroup.isEmpty())
        return;
    const Worker::DEVINFO &dev = currentDevInfo();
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

void VurAgentCtrlMgr::saveCurrentDeviceVersionInfo()
{
    saveDeviceVersionInfo(currentDevInfo().sUUID, m_curDevInfoEx->nDevType == 1 ? 1 : 2);
}

void VurAgentCtrlMgr::doUpdateSetting()
{
    logMessage(1, "[VurAgentCtrlMgr][doUpdateSetting][Entry]");
    const QString group = deviceGroup();
    if (group.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][doUpdateSetting][End] no device");
        return;
    }
    const QStringList update = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kUpdateScript));
    const QStringList map = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapScript));
    IniSettings settings;
    if (!update.isEmpty()) {
        // A line without a release-notes field stores an empty address, so no
        // earlier package's notes stay offered.
        const QStringList fields = WorkScript::fields(update.first());
        settings.setValue(group, QStringLiteral("releaseurl"), fields.value(5));
        settings.setValue(group, QStringLiteral("update"), QStringLiteral("true"));
    }
    if (!map.isEmpty())
        settings.setValue(group, QStringLiteral("update"), QStringLiteral("true"));
    if (update.isEmpty() && map.isEmpty())
        settings.setValue(group, QStringLiteral("update"), QStringLiteral("false"));
    logMessage(1, "[VurAgentCtrlMgr][doUpdateSetting][End]");
}

bool VurAgentCtrlMgr::checkAgentImageUpdateAvailable()
{
    logMessage(1, "[VurAgentCtrlMgr][checkAgentImageUpdateAvailable][Entry]");
    const QString scriptPath = WorkFiles::tempFile(WorkFiles::kUpdateScript);
    bool opened = false;
    const QStringList lines = WorkScript::readLines(scriptPath, &opened);
    bool agentSeen = false;
    bool imageSeen = false;
    QString kept;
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

    // The download list becomes a copy of the update script.
    const QString listPath = WorkFiles::tempFile(WorkFiles::kMapListScript);
    QFile::remove(listPath);
    QFile source(scriptPath);
    if (source.open(QIODevice::ReadOnly)) {
        QSaveFile copy(listPath);
        if (copy.open(QIODevice::WriteOnly)) {
            copy.write(source.readAll());
            copy.commit();
        }
    }
    logMessage(1, "[VurAgentCtrlMgr][checkAgentImageUpdateAvailable][End] %d", int(found));
    return found;
}

// ---- downloaded packages ----------------------------------------------------------

QString VurAgentCtrlMgr::packagePathOfScriptLine(const QStringList &fields)
{
    const QString kind = fields.value(0);
    QString address;
    QString folder;
    if (isDevicePackageKind(kind)) {
        if (fields.size() < 5)
            return QString();
        address = fields.at(4);
    } else if (kind == QLatin1String("SellMapCredits")) {
        if (fields.size() < 8)
            return QString();
        address = fields.at(7);
        folder = fields.at(4);
    } else {
        if (fields.size() < 7)
            return QString();
        address = fields.at(6);
        folder = fields.at(4);
    }
    const QString name = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    if (!isPlainName(name))
        return QString();
    if (isDevicePackageKind(kind))
        return WorkFiles::tempFile(name);
    if (!isPlainName(folder))
        return QString();
    return WorkFiles::tempFile(folder + QLatin1Char('/') + name);
}

bool VurAgentCtrlMgr::arePackagesDownloaded()
{
    logMessage(1, "[VurAgentCtrlMgr][arePackagesDownloaded][Entry]");
    bool opened = false;
    const QStringList lines = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapListScript), &opened);
    for (const QString &line : lines) {
        const QString path = packagePathOfScriptLine(WorkScript::fields(line));
        if (path.isEmpty())
            continue;
        if (!QFileInfo(path).isFile()) {
            logMessage(1, "[VurAgentCtrlMgr][arePackagesDownloaded][End] missing %s",
                       local(path).constData());
            return false;
        }
    }
    logMessage(1, "[VurAgentCtrlMgr][arePackagesDownloaded][End] true");
    return true;
}

quint64 VurAgentCtrlMgr::GetDownloadFileSizeKBytes()
{
    quint64 total = 0;
    const QStringList lines = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapListScript));
    for (const QString &line : lines) {
        const QStringList fields = WorkScript::fields(line);
        const QString path = packagePathOfScriptLine(fields);
        if (path.isEmpty())
            continue;
        const quint64 expected =
            sizeField(isDevicePackageKind(fields.value(0)) ? fields.value(3) : fields.value(2));
        const QFileInfo info(path);
        if (info.isFile() && quint64(info.size()) == expected)
            continue;
        total = SizeKB::add(total, expected);
    }
    const quint64 kb = total >> 10;
    logMessage(1, "[VurAgentCtrlMgr][GetDownloadFileSizeKBytes] size %llu",
               static_cast<unsigned long long>(kb));
    return kb;
}

void VurAgentCtrlMgr::AnalysisPcFile()
{
    logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile][Entry]");
    MapPackageSizeInfo &pc = m_PcSizeInfo;
    pc.osmFiles.clear();
    pc.taFiles.clear();
    pc.ignFiles.clear();
    pc.nqFiles.clear();
    pc.osmVersion = pc.taVersion = pc.ignVersion = pc.nqVersion = 0;
    pc.osmKB = pc.taKB = pc.ignKB = pc.nqKB = 0;
    // The figures kept from an earlier analysis were not read from this list.
    pc.programRead = pc.baseMapRead = pc.countryRead = false;

    const QStringList markers{QStringLiteral("BM-"), QStringLiteral("CountryID-"), QStringLiteral("OSM-"),
                              QStringLiteral("TA-"), QStringLiteral("IGN-"),       QStringLiteral("NQ")};
    const QStringList lines = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapListScript));
    for (const QString &line : lines) {
        const QStringList fields = WorkScript::fields(line);
        const QString kind = fields.value(0);
        const QString path = packagePathOfScriptLine(fields);
        if (path.isEmpty() || kind == QLatin1String("IMAGE") || kind == QLatin1String("AGENT"))
            continue;
        const QString listing = listingPathOf(path);
        if (kind == QLatin1String("APPLICATION")) {
            pc.programVersion = WorkScript::versionNumber(fields.value(2));
            pc.programKB = getUnzipTotalSizeKBytes(listing);
            pc.programRead = pc.programKB != 0;
            logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile] Program version:%f size:%llu", pc.programVersion,
                       static_cast<unsigned long long>(pc.programKB));
            continue;
        }
        const QString marker = firstMarker(fields.value(4), markers);
        const double version = WorkScript::versionNumber(fields.value(1));
        auto mapKind = [&](const char *label, double &ver, quint64 &kb, QVector<MapFileInfo> &files) {
            ver = version;
            files = GetZipFileMapFileInfo(listing);
            kb = SumPCMapFileSize(files);
            logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile] %s Map version:%f size:%llu", label, ver,
                       static_cast<unsigned long long>(kb));
        };
        if (marker == QLatin1String("BM-")) {
            pc.baseMapVersion = version;
            pc.baseMapKB = getUnzipTotalSizeKBytes(listing);
            pc.baseMapRead = pc.baseMapKB != 0;
            logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile] BaseMap version:%f size:%llu", pc.baseMapVersion,
                       static_cast<unsigned long long>(pc.baseMapKB));
        } else if (marker == QLatin1String("CountryID-")) {
            pc.countryVersion = version;
            pc.countryKB = getUnzipTotalSizeKBytes(listing);
            pc.countryRead = pc.countryKB != 0;
            logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile] Country version:%f size:%llu", pc.countryVersion,
                       static_cast<unsigned long long>(pc.countryKB));
        } else if (marker == QLatin1String("OSM-")) {
            mapKind("OSM", pc.osmVersion, pc.osmKB, pc.osmFiles);
        } else if (marker == QLatin1String("TA-")) {
            mapKind("TA", pc.taVersion, pc.taKB, pc.taFiles);
        } else if (marker == QLatin1String("IGN-")) {
            mapKind("IGN", pc.ignVersion, pc.ignKB, pc.ignFiles);
        } else if (marker == QLatin1String("NQ")) {
            mapKind("NQ", pc.nqVersion, pc.nqKB, pc.nqFiles);
        }
    }
    SumRegionMapSize(pc);
    logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile][End]");
}

quint64 VurAgentCtrlMgr::SumPCMapFileSize(const QVector<MapFileInfo> &files)
{
    quint64 sum = 0;
    for (const MapFileInfo &file : files)
        sum = SizeKB::add(sum, file.sizeKB);
    return sum;
}

// ---- the map list -------------------------------------------------------------------

QVector<MapListItem> VurAgentCtrlMgr::generateMapList()
{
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

void VurAgentCtrlMgr::RomSizeManageAnaylysis()
{
    logMessage(1, "[VurAgentCtrlMgr][RomSizeManageAnaylysis][Entry]");
    m_MapListItems = generateMapList();
    const MapPackageSizeInfo &pc = m_PcSizeInfo;
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;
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
        for (const QString &country : std::as_const(m_SelectedCountries)) {
            if (country == row.mapName && !row.selected) {
                row.sizeKB = 0;
                row.selected = true;
                row.status = MapListItem::UpdateAvailable;
            }
        }
    }
    m_MapInstallSizeKB = selectedMapKB(m_MapListItems);
    const quint64 capacity = SizeKB::add(SizeKB::add(dev.fixTotalKB, dev.freeKB), dev.mapTotalKB);
    if (SizeKB::add(m_MapInstallSizeKB, m_InstallFixSizeKB) > capacity) {
        setAllMapSelectDisable();
        m_MapInstallSizeKB = 0;
    }
    summariseGroups(m_MapListItems);
    logMessage(1, "[VurAgentCtrlMgr][RomSizeManageAnaylysis][End] %llu",
               static_cast<unsigned long long>(m_MapInstallSizeKB));
}

void VurAgentCtrlMgr::DeviceAndPcFileCompairAnalysis()
{
    logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis][Entry]");
    QVector<MapListItem> items = generateMapList();
    const MapPackageSizeInfo &pc = m_PcSizeInfo;
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;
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
        for (int i = 0; i < pc.regionSizes.size(); ++i) {
            if (pc.regionSizes.at(i).name != row.mapName)
                continue;
            const quint64 pcKB = pc.regionSizes.at(i).sizeKB;
            const quint64 devKB = i < dev.regionSizes.size() ? dev.regionSizes.at(i).sizeKB : 0;
            const bool update = pcKB != devKB || pc.osmVersion != dev.osmVersion ||
                                pc.taVersion != dev.taVersion ||
                                (pc.nqVersion != 0 && pc.nqVersion != dev.nqVersion);
            const bool franceUpdate =
                pc.ignVersion != dev.ignVersion && row.mapName.contains(QLatin1String("France"));
            if (deviceHasNoMaps && m_SelectedCountries.isEmpty()) {
                row.selected = true;
                row.sizeKB = pcKB;
            } else if (devKB == 0) {
                logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] m_MapListItems:%s set false",
                           local(row.mapName).constData());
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
                row.sizeKB = pcKB;
                row.installedKB = devKB;
                logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] Country%s , size:%llu",
                           local(row.mapName).constData(), static_cast<unsigned long long>(pcKB));
            } else {
                row.selected = true;
                row.status = MapListItem::Installed;
                row.sizeKB = devKB;
            }
        }
    }
    logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis] MapManagementUpdate: %d",
               int(m_MapManagementUpdate));
    m_MapInstallSizeKB = selectedMapKB(items);
    const quint64 capacity = SizeKB::add(SizeKB::add(dev.fixTotalKB, dev.freeKB), dev.mapTotalKB);
    if (SizeKB::add(m_MapInstallSizeKB, m_InstallFixSizeKB) > capacity) {
        if (m_MapRetrievalStarted) {
            m_MapListItems = items;
            setAllMapSelectDisable();
            items = m_MapListItems;
        }
        m_MapInstallSizeKB = 0;
    } else {
        m_MapRetrievalStarted = false;
    }
    summariseGroups(items);
    m_MapListItems = items;
    logMessage(1, "[VurAgentCtrlMgr][DeviceAndPcFileCompairAnalysis][End] %llu",
               static_cast<unsigned long long>(m_MapInstallSizeKB));
}

void VurAgentCtrlMgr::AnalysisDeviceAndPcFile()
{
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceAndPcFile][Entry]");
    if (hasMapRegistration() && arePackagesDownloaded()) {
        AnalysisDeviceInfo();
        AnalysisPcFile();
        DeviceAndPcFileCompairAnalysis();
    }
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceAndPcFile][End]");
}

void VurAgentCtrlMgr::setDeviceRegistered(bool bMapTab, bool bRescan)
{
    logMessage(1, "[VurAgentCtrlMgr][setDeviceRegistered] %d %d", int(bMapTab), int(bRescan));
    m_DeviceRegistered = bMapTab;
    // The second flag skips the inventory; the inventory reads a ZartoMkB only.
    if (bMapTab && !bRescan && m_curDevInfoEx->nDevType == 2)
        AnalysisDeviceInfo();
}

QVector<MapListItem> VurAgentCtrlMgr::sortMapListBySize(Worker::MAPSIZE_ORDER order)
{
    logMessage(1, "[VurAgentCtrlMgr][sortMapListBySize] %d", int(order));
    if (m_MapListItems.isEmpty())
        return m_MapListItems;
    QVector<MapListItem> items = m_MapListItems;
    for (int k = 0; k < items.size(); ++k) {
        if (items.at(k).isGroupTitle)
            continue;
        for (int j = k + 1; j < items.size(); ++j) {
            if (items.at(j).isGroupTitle)
                continue;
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

void VurAgentCtrlMgr::UpdateMapList(const QVector<MapListItem> &items)
{
    if (items.isEmpty())
        return;
    logMessage(1, "[VurAgentCtrlMgr][UpdateMapList] rows %d", int(items.size()));
    m_MapManagementUpdate = true;
    m_MapListItems = items;
}

void VurAgentCtrlMgr::setAllMapSelectDisable()
{
    logMessage(1, "[VurAgentCtrlMgr][setAllMapSelectDisable]");
    m_MapRetrievalStarted = false;
    for (MapListItem &row : m_MapListItems)
        row.selected = false;
}

void VurAgentCtrlMgr::refreshDev()
{
    logMessage(1, "[VurAgentCtrlMgr][refreshDev]");
    m_RefreshRequested = true;
    setAllMapSelectDisable();
    emit devRefresh(m_curDevInfoEx->bArrival);
}

bool VurAgentCtrlMgr::hasMapSelectionChanged()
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

bool VurAgentCtrlMgr::isMapSelectOverSize(int nRow, quint64 &nExcessKB)
{
    quint64 sum = 0;
    const bool validRow = nRow >= 0 && nRow < m_MapListItems.size();
    const MapListItem clicked = validRow ? m_MapListItems.at(nRow) : MapListItem();
    if (validRow && clicked.isGroupTitle) {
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
            if (i == nRow) {
                if (!row.selected)
                    sum = SizeKB::add(sum, row.sizeKB);
            } else if (row.selected) {
                sum = SizeKB::add(sum, row.sizeKB);
            }
        }
    }
    const quint64 need = SizeKB::add(SizeKB::add(sum, m_InstallFixSizeKB), m_OtherSizeKB);
    const bool over = need >= m_DeviceTotalKB;
    nExcessKB = over ? need - m_DeviceTotalKB : 0;
    logMessage(1, "[VurAgentCtrlMgr][isMapSelectOverSize] row %d need %llu total %llu over %d", nRow,
               static_cast<unsigned long long>(need), static_cast<unsigned long long>(m_DeviceTotalKB),
               int(over));
    return over;
}

// ---- map-service work files ----------------------------------------------------------

void VurAgentCtrlMgr::LoadCountryLangScript()
{
    logMessage(1, "[VurAgentCtrlMgr][LoadCountryLangScript][Entry]");
    QFile file(WorkFiles::tempFile(WorkFiles::kMapLanguageWork));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logMessage(1, "[VurAgentCtrlMgr][LoadCountryLangScript][End] not opened");
        return;
    }
    m_CountryLangLines.clear();
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd())
        m_CountryLangLines.append(stream.readLine());
    logMessage(1, "[VurAgentCtrlMgr][LoadCountryLangScript][End] lines %d", int(m_CountryLangLines.size()));
}

QString VurAgentCtrlMgr::GetCountryLangNameList(const QStringList &names)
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

bool VurAgentCtrlMgr::GenerateCreditExpiredDay()
{
    logMessage(1, "[VurAgentCtrlMgr][GenerateCreditExpiredDay][Start]");
    const QString zero = QStringLiteral("0");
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

bool VurAgentCtrlMgr::GenerateEShopURL()
{
    logMessage(1, "[VurAgentCtrlMgr][GenerateEShopURL][Start]");
    m_EShopAdditionUrl.clear();
    m_EShopAdditionCreditsUrl.clear();
    m_EShopCreditsUrl.clear();
    bool opened = false;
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

// ---- package listings, unpacked sizes, checksums ------------------------------------

QString VurAgentCtrlMgr::listingPathOf(const QString &sPackagePath)
{
    QString base = sPackagePath;
    if (base.endsWith(QLatin1String(".zip")))
        base.chop(4);
    return base + QStringLiteral(".lst");
}

QString VurAgentCtrlMgr::digestPathOf(const QString &sPackagePath)
{
    QString base = sPackagePath;
    if (base.endsWith(QLatin1String(".zip")))
        base.chop(4);
    return base + QStringLiteral(".md5");
}

void VurAgentCtrlMgr::GenUnzipFileInfo(const QString &sName)
{
    logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][Entry] %s", local(sName).constData());
    // The name stays inside the work folder.
    const QStringList parts = sName.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (!isPlainName(part)) {
            logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][End] not a work-folder name");
            return;
        }
    }
    const QString package = WorkFiles::tempFile(sName);
    const QString listing = listingPathOf(package);
    if (QFile::exists(listing)) {
        logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][End] listing exists");
        return;
    }
    const QString tool = ArchiveTool::program();
    if (tool.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][End] no archive tool (%s)",
                   ArchiveTool::kMissingError);
        return;
    }

    auto *process = new QProcess(this);
    m_pZipProcess = process;
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &VurAgentCtrlMgr::onZipFinished);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(tool, ArchiveTool::listArguments(package));
    const bool finished = process->waitForFinished(-1);
    const bool good = finished && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo] wait %d exit %d", int(finished), process->exitCode());
    const QByteArray output = process->readAllStandardOutput();
    const QByteArray errors = process->readAllStandardError();
    if (!errors.isEmpty())
        logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo] %s", errors.trimmed().constData());
    if (m_pZipProcess == process) {
        // No finished signal (the tool did not start): end it here.
        m_pZipProcess = nullptr;
        process->deleteLater();
    }

    // Only a complete listing is kept: a failed run is tried again next time
    // instead of sizing the package from half a listing.
    if (!good) {
        logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][End] listing failed");
        return;
    }
    QSaveFile file(listing);
    if (!file.open(QIODevice::WriteOnly) || file.write(output) != output.size() || !file.commit())
        logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo] cannot write the listing");
    logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][End]");
}

quint64 VurAgentCtrlMgr::getUnzipTotalSizeKBytes(const QString &sListingPath)
{
    logMessage(1, "[VurAgentCtrlMgr][getUnzipTotalSizeKBytes][Entry]");
    QFile file(sListingPath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QString last;
    while (!stream.atEnd())
        last = stream.readLine();
    const QStringList pieces = last.split(QLatin1Char(' '));
    quint64 bytes = 0;
    for (const QString &piece : pieces) {
        bool ok = false;
        const quint64 value = piece.toULongLong(&ok);
        if (ok && value != 0) {
            bytes = value;
            break;
        }
    }
    const quint64 kb = bytes >> 10;
    logMessage(1, "[VurAgentCtrlMgr][getUnzipTotalSizeKBytes][End] %s %llu pieces %d",
               local(sListingPath).constData(), static_cast<unsigned long long>(bytes), int(pieces.size()));
    return kb;
}

quint64 VurAgentCtrlMgr::getUnzipTotalSizeKBytesByName(const QString &sName)
{
    logMessage(1, "[VurAgentCtrlMgr][getUnzipTotalSizeKBytesByName][Entry] %s", local(sName).constData());
    if (sName.contains(QLatin1String("Rom")) || sName.contains(QLatin1String("Zarto")))
        return getUnzipTotalSizeKBytes(listingPathOf(sName));
    if (sName.contains(QLatin1String("App ")))
        return m_PcSizeInfo.programKB;
    if (sName.contains(QLatin1String("BaseMap")))
        return m_PcSizeInfo.baseMapKB;
    if (sName.contains(QLatin1String("Countries")))
        return m_PcSizeInfo.countryKB;

    const QVector<MapFileInfo> *files = nullptr;
    if (sName.contains(QLatin1String("TeleAtlas")))
        files = &m_PcSizeInfo.taFiles;
    else if (sName.contains(QLatin1String("NQ")))
        files = &m_PcSizeInfo.nqFiles;
    else if (sName.contains(QLatin1String("OSM")))
        files = &m_PcSizeInfo.osmFiles;
    else if (sName.contains(QLatin1String("IGN")))
        files = &m_PcSizeInfo.ignFiles;
    if (!files)
        return 0;
    quint64 sum = 0;
    for (const MapListItem &row : std::as_const(m_MapListItems)) {
        logMessage(1, "[VurAgentCtrlMgr][getUnzipTotalSizeKBytesByName] %d %s %d", int(row.selected),
                   local(row.mapName).constData(), row.status);
        if (!row.selected || row.status == MapListItem::Installed)
            continue;
        for (const MapFileInfo &file : *files) {
            if (file.country == row.mapName) {
                sum = SizeKB::add(sum, file.sizeKB);
                logMessage(1, "[VurAgentCtrlMgr][getUnzipTotalSizeKBytesByName] %s",
                           local(file.fileName).constData());
            }
        }
    }
    return sum;
}

QVector<MapFileInfo> VurAgentCtrlMgr::GetZipFileMapFileInfo(const QString &sListingPath)
{
    logMessage(1, "[VurAgentCtrlMgr][GetZipFileMapFileInfo][Entry]");
    QVector<MapFileInfo> result;
    QFile file(sListingPath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    int counter = 0;
    while (!stream.atEnd()) {
        const QStringList pieces = stream.readLine().split(QLatin1Char(' '));
        counter += int(pieces.count(QStringLiteral("Compressed")));
        if (counter == 0)
            continue;
        ++counter;
        if (counter <= 3)
            continue;
        QStringList words;
        for (const QString &piece : pieces) {
            if (!piece.isEmpty())
                words.append(piece);
        }
        const QString name = words.value(5);
        const QString country = GetCountryNameOfFile(name);
        if (country.isEmpty())
            continue;
        MapFileInfo info;
        info.country = country;
        info.fileName = name;
        bool ok = false;
        const quint64 bytes = words.value(3).toULongLong(&ok);
        info.sizeKB = ok ? bytes / 1024 : 0;
        const int dot = name.indexOf(QLatin1Char('.'));
        info.dateCode = dot >= 0 ? name.mid(dot + 1) : name;
        result.append(info);
        logMessage(1, "[VurAgentCtrlMgr][GetZipFileMapFileInfo] %s %s", local(name).constData(),
                   local(info.dateCode).constData());
    }
    return result;
}

bool VurAgentCtrlMgr::ChkFileCheckSume(const QString &sPackagePath, const QString &sExpectedMd5)
{
    logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume][Entry]");
    if (sExpectedMd5.compare(kNoCheckDigest, Qt::CaseInsensitive) == 0) {
        logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume][End] no check asked for");
        return true;
    }
    bool good = false;
    {
        QFile file(sPackagePath);
        qint64 remaining = file.size();
        if (file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Md5);
            while (remaining > 0) {
                const QByteArray chunk = file.read(qMin(remaining, kDigestChunk));
                if (chunk.isEmpty())
                    break;
                hash.addData(chunk);
                remaining -= chunk.size();
                QCoreApplication::processEvents();
            }
            // A file that could not be read to its end is no good, whatever
            // the part that was read hashes to.
            const QString digest = QString::fromLatin1(hash.result().toHex());
            good = remaining == 0 && file.atEnd() && digest.compare(sExpectedMd5, Qt::CaseInsensitive) == 0;
            if (good) {
                QSaveFile digestFile(digestPathOf(sPackagePath));
                if (digestFile.open(QIODevice::WriteOnly)) {
                    digestFile.write(digest.toLatin1());
                    digestFile.commit();
                }
            }
            logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume] digest %s", digest.toLatin1().constData());
        }
    }
    if (!good) {
        QFile::remove(sPackagePath);
        const QString listing = listingPathOf(sPackagePath);
        if (QFile::exists(listing))
            QFile::remove(listing);
    }
    logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume][End] %d", int(good));
    return good;
}

// ---- install space and script rewriting ---------------------------------------------

namespace {
struct MapScriptKinds
{
    bool osm = false;
    bool ta = false;
};
} // namespace

quint64 VurAgentCtrlMgr::NeedInstallFilesKByte(bool bRecover, bool bMapPage)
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

quint64 VurAgentCtrlMgr::getCanBeInstallSpaceKByte()
{
    logMessage(1, "[VurAgentCtrlMgr][getCanBeInstallSpaceKByte][Entry]");
    const MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    quint64 total = 0;
    quint64 avail = 0;
    GetDeiveSpaceInfo(total, avail, m_ZartoMkBRecord.driveRoots.value(0));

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

int VurAgentCtrlMgr::reGeneralInstallScript()
{
    logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript][Entry]");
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
    for (const QString &line : updateLines) {
        if (WorkScript::fields(line).value(0) == QLatin1String("APPLICATION") && programKnown &&
            pc.programKB == dev.programKB && pc.programVersion == dev.programVersion)
            sameProgram = true;
    }
    if (opened && sameProgram) {
        logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript] program installed already");
        WorkScript::writeLines(updatePath, QStringList());
    }

    const QString mapPath = WorkFiles::tempFile(WorkFiles::kMapScript);
    const QStringList mapLines = WorkScript::readLines(mapPath, &opened);
    if (!opened) {
        logMessage(1, "[VurAgentCtrlMgr][reGeneralInstallScript][End] map script not opened");
        return 0;
    }
    const QStringList mapMarkers{QStringLiteral("TA-"), QStringLiteral("NQ"), QStringLiteral("OSM-"),
                                 QStringLiteral("IGN-")};
    QStringList kept;
    for (const QString &line : mapLines) {
        const QString notes = WorkScript::fields(line).value(4);
        bool keep = true;
        if (notes.contains(QLatin1String("BM-"))) {
            keep = !baseMapKnown || pc.baseMapKB != dev.baseMapKB || pc.baseMapVersion != dev.baseMapVersion;
        } else if (notes.contains(QLatin1String("CountryID-"))) {
            keep = !countryKnown || pc.countryKB != dev.countryKB || pc.countryVersion != dev.countryVersion;
        } else if (m_MapInstallSizeKB != 0) {
            QString kind = firstMarker(notes, mapMarkers);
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

void VurAgentCtrlMgr::DeleteUnSelectFile(const QString &sKind)
{
    logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile][Entry] %s", local(sKind).constData());
    const QString root = m_ZartoMkBRecord.driveRoots.value(0);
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
        if (pc.baseMapKB == 0 && !m_RomSizeManage)
            return;
        logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] DEL BM Map");
        const QString folder = DeviceFiles::resolve(root, kMapFolder);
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
    if (pcKB == 0 && !m_RomSizeManage)
        return;
    logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] %s", label);
    const QString folder = DeviceFiles::resolve(root, folderName);
    for (const MapListItem &row : std::as_const(m_MapListItems)) {
        if (row.isGroupTitle)
            continue;
        const bool dropped = !row.selected && (row.status == MapListItem::Installed ||
                                               row.status == MapListItem::UpdateAvailable);
        const bool replaced = row.selected && row.status == MapListItem::UpdateAvailable;
        if (!dropped && !replaced)
            continue;
        for (const MapFileInfo &file : *files) {
            if (file.country != row.mapName)
                continue;
            const QString path = folder + QLatin1Char('/') + file.fileName;
            if (isPlainName(file.fileName) && QFileInfo(path).isFile()) {
                logMessage(1, "[VurAgentCtrlMgr][DeleteUnSelectFile] %s", local(file.fileName).constData());
                removeVolumeFile(root, path);
            }
        }
    }
}

QVector<MapFileInfo> VurAgentCtrlMgr::GetMapFileListByName(const QString &sKind)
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

// ---- registered regions ---------------------------------------------------------------

void VurAgentCtrlMgr::GetCountryList()
{
    logMessage(1, "[VurAgentCtrlMgr][GetCountryList][Entry]");
    // Lists read from another device never stand for this one, also when
    // this one has no registration file.
    forgetOtherDeviceInventory();
    m_RegisteredCountries.clear();
    if (!hasMapRegistration()) {
        logMessage(1, "[VurAgentCtrlMgr][GetCountryList][End] no registration file");
        return;
    }
    m_RegionList.clear();
    m_RegionsDevice = inventoryDeviceKey();
    MapInfo info(this);
    m_CurGroupFlag = info.bGroupFlag;
    m_CurGroupName = info.sCurGroupName;
    m_RegionList = info.regionList;
    for (const MapRegion &region : std::as_const(m_RegionList)) {
        m_RegisteredCountries.append(region.name);
        logMessage(1, "[VurAgentCtrlMgr][GetCountryList] country:%s", local(region.name).constData());
    }
    if (!m_RegisteredCountries.isEmpty())
        scanDeviceMapFiles();
    logMessage(1, "[VurAgentCtrlMgr][GetCountryList][End]");
}

bool VurAgentCtrlMgr::scanDeviceMapFiles()
{
    logMessage(1, "[VurAgentCtrlMgr][scanDeviceMapFiles][Entry]");
    const QString root = m_ZartoMkBRecord.driveRoots.value(0);
    if (!m_bDeviceConnected || root.isEmpty())
        return false;
    forgetOtherDeviceInventory();
    m_DeviceFilesDevice = inventoryDeviceKey();
    MapPackageSizeInfo &dev = m_DeviceSizeInfo;
    dev.regionFiles.clear();
    dev.osmFiles.clear();
    dev.taFiles.clear();
    dev.ignFiles.clear();
    dev.nqFiles.clear();

    for (const QFileInfo &file : folderFiles(root, DeviceFiles::resolve(root, kMapFolder)))
        dev.regionFiles.append(
            MapFileInfo{QString(), file.fileName(), quint64(file.size()) / 1024, QString()});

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
    for (const QString &country : std::as_const(m_RegisteredCountries)) {
        if (country.isEmpty())
            continue;
        QString written = country;
        written.replace(QLatin1Char(' '), QLatin1Char('_'));
        for (Folder &folder : folders) {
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

void VurAgentCtrlMgr::GenerCountryXml()
{
    if (m_SystemVolumeRoot.isEmpty()) {
        logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] no system volume");
        return;
    }
    const QString path = m_SystemVolumeRoot + QStringLiteral("/") + WorkFiles::kSelectCountry;
    logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] %s", local(path).constData());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] cannot write");
        return;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("grouplist"));
    writer.writeStartElement(QStringLiteral("group"));
    writer.writeTextElement(QStringLiteral("Name"),
                            m_MapListItems.isEmpty() ? QString() : m_MapListItems.first().mapName);
    for (int i = 1; i < m_MapListItems.size(); ++i) {
        if (m_MapListItems.at(i).selected)
            writer.writeTextElement(QStringLiteral("Country"), m_MapListItems.at(i).mapName);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit())
        logMessage(1, "[VurAgentCtrlMgr][GenerCountryXml] write failed");
}

void VurAgentCtrlMgr::LoadCountryXml()
{
    m_SelectedGroupNames.clear();
    m_SelectedCountries.clear();
    if (m_SystemVolumeRoot.isEmpty())
        return;
    const QString path = m_SystemVolumeRoot + QStringLiteral("/") + WorkFiles::kSelectCountry;
    logMessage(1, "[VurAgentCtrlMgr][LoadCountryXml] %s", qPrintable(path));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QXmlStreamReader reader(&file);
        bool inGroups = false;
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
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
