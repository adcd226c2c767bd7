/*
 * Works out where the packages named in the map-list script lie in the work folder, whether they
 * are there, how much is left to download and how much space they take unpacked. GenUnzipFileInfo
 * runs the archive tool once per package and stores its output beside the package as a listing.
 * AnalysisPcFile later reads those listings into m_PcSizeInfo, so a listing that does not exist by
 * then counts as 0 KB. Size queries by name mostly answer from that record. A package that fails
 * its checksum is deleted with its listing, which makes the other methods treat it as not
 * downloaded.
 */
#include "maps/mapinventory.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/workfiles.h"
#include "maps/mapinventory_p.h"
#include "maps/workscript.h"
#include "platform/archivetool.h"
#include "platform/childprocess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcessEnvironment>

using namespace MapInventoryDetail;

// ---- downloaded packages ----------------------------------------------------------

QString MapInventory::packagePathOfScriptLine(const QStringList &fields)
{
    // Gives the local path of the package a script line names, or an empty string for a line that
    // callers must skip. The kind decides which field holds the address: field 4 for device
    // packages, 7 for SellMapCredits and 6 for anything else. The size tests come before at(),
    // which must not be given an index past the end.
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
    // Only the part after the last slash is used: an address ending in /maps/eu.zip gives eu.zip.
    // Without a slash lastIndexOf returns -1 and the whole text is the name; with a slash at the
    // end the name is empty and is refused.
    const QString name = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    if (!isPlainName(name))
        return QString();
    if (isDevicePackageKind(kind))
        return WorkFiles::tempFile(name);
    // The folder also comes from the script, so it must be a single plain part, or the path could
    // lead out of the work folder.
    if (!isPlainName(folder))
        return QString();
    return WorkFiles::tempFile(folder + QLatin1Char('/') + name);
}

// Tests only that each package is present as a file, not its size or checksum, and stops at the
// first one missing. Lines without a package path are passed over, so a script that names no
// package gives true.
bool MapInventory::arePackagesDownloaded()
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

// Adds up the expected sizes of the packages that still have to be fetched. A file of any other
// size counts as not downloaded, and with its full size: 3 MB present of 10 MB adds 10 MB, not 7.
quint64 MapInventory::GetDownloadFileSizeKBytes()
{
    quint64 total = 0;
    const QStringList lines = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapListScript));
    for (const QString &line : lines) {
        const QStringList fields = WorkScript::fields(line);
        const QString path = packagePathOfScriptLine(fields);
        if (path.isEmpty())
            continue;
        // Device packages carry their size in field 3, the other kinds in field 2. Text that is
        // not a number counts as 0.
        const quint64 expected =
            sizeField(isDevicePackageKind(fields.value(0)) ? fields.value(3) : fields.value(2));
        const QFileInfo info(path);
        if (info.isFile() && quint64(info.size()) == expected)
            continue;
        total = SizeKB::add(total, expected);
    }
    // The sum is kept in bytes and divided once, so the remainders are not lost per file: two
    // packages of 1536 bytes give 3 KB, where rounding each one down would give 2.
    const quint64 kb = total >> 10;
    logMessage(1, "[VurAgentCtrlMgr][GetDownloadFileSizeKBytes] size %llu",
               static_cast<unsigned long long>(kb));
    return kb;
}

// Rebuilds the PC side of the size record from the script and the stored listings.
void MapInventory::AnalysisPcFile()
{
    logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile][Entry]");
    forgetOtherDeviceInventory();
    m_PcRecordDevice = inventoryDeviceKey();
    MapPackageSizeInfo &pc = m_PcSizeInfo;
    // A map kind that the script does not name is not assigned in the loop below, so it has to
    // start empty, or files and versions of an earlier list would remain.
    pc.osmFiles.clear();
    pc.taFiles.clear();
    pc.ignFiles.clear();
    pc.nqFiles.clear();
    pc.osmVersion = pc.taVersion = pc.ignVersion = pc.nqVersion = 0;
    pc.osmKB = pc.taKB = pc.ignKB = pc.nqKB = 0;
    // The figures kept from an earlier analysis were not read from this list.
    pc.programRead = pc.baseMapRead = pc.countryRead = false;

    // The order matters, since firstMarker returns the first entry of this list that the text
    // contains, not the one that stands first in the text. A field with both BM- and OSM- counts
    // as the base map.
    const QStringList markers{QStringLiteral("BM-"), QStringLiteral("CountryID-"), QStringLiteral("OSM-"),
                              QStringLiteral("TA-"), QStringLiteral("IGN-"),       QStringLiteral("NQ")};
    const QStringList lines = WorkScript::readLines(WorkFiles::tempFile(WorkFiles::kMapListScript));
    for (const QString &line : lines) {
        const QStringList fields = WorkScript::fields(line);
        const QString kind = fields.value(0);
        const QString path = packagePathOfScriptLine(fields);
        // IMAGE and AGENT packages have a path and count for the download, but they add nothing to
        // this record.
        if (path.isEmpty() || kind == QLatin1String("IMAGE") || kind == QLatin1String("AGENT"))
            continue;
        const QString listing = listingPathOf(path);
        if (kind == QLatin1String("APPLICATION")) {
            // An APPLICATION line has its version in field 2; the map lines handled below have it
            // in field 1.
            pc.programVersion = WorkScript::versionNumber(fields.value(2));
            pc.programKB = getUnzipTotalSizeKBytes(listing);
            // A size of 0 means that there was no usable listing, so the figure is not marked as
            // read. DeviceAndPcFileCompairAnalysis then uses the device's own size for this part.
            pc.programRead = pc.programKB != 0;
            logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile] Program version:%f size:%llu", pc.programVersion,
                       static_cast<unsigned long long>(pc.programKB));
            continue;
        }
        const QString marker = firstMarker(fields.value(4), markers);
        const double version = WorkScript::versionNumber(fields.value(1));
        // Shared by the four map kinds; the caller passes the fields of the record to fill. The
        // values are replaced, not added to, so if the script has two lines of the same kind the
        // later one counts.
        auto mapKind = [&](const char *label, double &ver, quint64 &kb, QVector<MapFileInfo> &files) {
            ver = version;
            files = GetZipFileMapFileInfo(listing);
            kb = SumPCMapFileSize(files);
            logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile] %s Map version:%f size:%llu", label, ver,
                       static_cast<unsigned long long>(kb));
        };
        // The base map and country packages need only their total size, while the map kinds keep a
        // list of files so that sizes can be given per country. A line without a known marker
        // changes nothing.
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
    // Must follow the loop, when the file lists of all kinds in the script are complete.
    SumRegionMapSize(pc);
    logMessage(1, "[VurAgentCtrlMgr][AnalysisPcFile][End]");
}

quint64 MapInventory::SumPCMapFileSize(const QVector<MapFileInfo> &files)
{
    quint64 sum = 0;
    for (const MapFileInfo &file : files)
        sum = SizeKB::add(sum, file.sizeKB);
    return sum;
}

// ---- package listings, unpacked sizes, checksums ------------------------------------

QString MapInventory::listingPathOf(const QString &sPackagePath)
{
    // The listing lies beside its package: eu/eu.zip gives eu/eu.lst. The ending is compared with
    // case, so eu.ZIP keeps it and becomes eu.ZIP.lst. Writer and readers must all use this method
    // to agree on the path.
    QString base = sPackagePath;
    if (base.endsWith(QLatin1String(".zip")))
        base.chop(4);
    return base + QStringLiteral(".lst");
}

// Follows the same naming rule as listingPathOf, so package, listing and digest share one base
// name.
QString MapInventory::digestPathOf(const QString &sPackagePath)
{
    QString base = sPackagePath;
    if (base.endsWith(QLatin1String(".zip")))
        base.chop(4);
    return base + QStringLiteral(".md5");
}

// Runs the archive tool on a package of the work folder and keeps its output as the listing. The
// call blocks until the tool ends.
void MapInventory::GenUnzipFileInfo(const QString &sName)
{
    logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][Entry] %s", local(sName).constData());
    // The name stays inside the work folder.
    const QStringList parts = sName.split(QLatin1Char('/'));
    // Every part must be a plain name, so eu/eu.zip passes while ../eu.zip is refused. A leading
    // or double slash gives an empty part and is refused as well.
    for (const QString &part : parts) {
        if (!isPlainName(part)) {
            logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][End] not a work-folder name");
            return;
        }
    }
    const QString package = WorkFiles::tempFile(sName);
    const QString listing = listingPathOf(package);
    // An existing listing is used again without comparing it with the package. This relies on
    // ChkFileCheckSume removing the listing together with a bad package.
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
    ChildProcess::prepare(*process);
    m_pZipProcess = process;
    // The finished signal is sent from within waitForFinished, so onZipFinished has normally run
    // by the time the wait returns. It only schedules the deletion, which is why process can still
    // be read below.
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &MapInventory::onZipFinished);
    // A fixed locale keeps the tool's words and number format the same for all users.
    // GetZipFileMapFileInfo looks for the English heading Compressed, and UTF-8 lets file names
    // with other letters through.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process->setProcessEnvironment(environment);
    // With an empty input the tool cannot sit waiting for an answer, which would block for good
    // because the wait below has no time limit.
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(tool, ArchiveTool::listArguments(package));
    const bool finished = process->waitForFinished(-1);
    // The exit code alone is not enough: it means nothing if the tool did not start or crashed, so
    // all three conditions must hold.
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
    QString error;
    // A write error is only logged. Callers learn of it through the missing listing, which later
    // reads as 0 KB.
    if (!FileWrite::writeWhole(listing, output, &error))
        logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo] cannot write the listing: %s", qPrintable(error));
    logMessage(1, "[VurAgentCtrlMgr][GenUnzipFileInfo][End]");
}

quint64 MapInventory::getUnzipTotalSizeKBytes(const QString &sListingPath)
{
    logMessage(1, "[VurAgentCtrlMgr][getUnzipTotalSizeKBytes][Entry]");
    // A listing that cannot be read whole counts as a missing one.
    QStringList lines;
    if (!FileRead::readLines(sListingPath, &lines))
        return 0;
    // The total is expected on the last line of the listing. For an empty listing the index is -1,
    // and value() then gives an empty string, so the result is 0.
    const QStringList pieces = lines.value(lines.size() - 1).split(QLatin1Char(' '));
    quint64 bytes = 0;
    // Takes the first piece that is a whole number other than 0. Padding gives empty pieces, and
    // dates or times contain other signs, so these fail to convert and are skipped. From
    // "2020-01-01 10:00:00   5242880 2000000 3 files" it takes 5242880, which is 5120 KB.
    for (const QString &piece : pieces) {
        bool ok = false;
        const quint64 value = piece.toULongLong(&ok);
        if (ok && value != 0) {
            bytes = value;
            break;
        }
    }
    // Rounded down, so a package under 1024 bytes gives 0, the same as a missing listing.
    const quint64 kb = bytes >> 10;
    logMessage(1, "[VurAgentCtrlMgr][getUnzipTotalSizeKBytes][End] %s %llu pieces %d",
               local(sListingPath).constData(), static_cast<unsigned long long>(bytes), int(pieces.size()));
    return kb;
}

// Gives the unpacked size for a package name by looking for known words in it. The first match
// wins, so a name with both Countries and OSM gets the country size. Only names with Rom or Zarto
// read a listing at once; the others use m_PcSizeInfo, so AnalysisPcFile must have run.
quint64 MapInventory::getUnzipTotalSizeKBytesByName(const QString &sName)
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

    // Points at the file list of the kind, without copying it. It stays null for a name of no
    // known kind, which gives 0.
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
        // Only what is about to be installed takes new space, so unselected regions and those
        // already installed in the same state are left out. The result therefore changes with the
        // user's selection.
        if (!row.selected || row.status == MapListItem::Installed)
            continue;
        // A country can have several files in one package, and each of them adds to the sum.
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

QVector<MapFileInfo> MapInventory::GetZipFileMapFileInfo(const QString &sListingPath)
{
    logMessage(1, "[VurAgentCtrlMgr][GetZipFileMapFileInfo][Entry]");
    QVector<MapFileInfo> result;
    QStringList lines;
    if (!FileRead::readLines(sListingPath, &lines))
        return result;
    // Finds the table by its heading and skips two lines. The counter is 0 until a line has the
    // word Compressed; that line raises it to 1 and then 2, the next line to 3, and both are
    // skipped. The line after that reaches 4 and is the first one read as a file.
    int counter = 0;
    for (const QString &line : lines) {
        const QStringList pieces = line.split(QLatin1Char(' '));
        counter += int(pieces.count(QStringLiteral("Compressed")));
        if (counter == 0)
            continue;
        ++counter;
        if (counter <= 3)
            continue;
        // The columns are padded with runs of spaces, so empty pieces are dropped before counting.
        // The unpacked size is then word 3 and the file name word 5; a name with a space would be
        // cut at it.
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
        // Each file is rounded down by itself, so the sum over files can be a little below the
        // package total: two files of 1536 bytes give 2 KB here but 3 KB in the total. An
        // unreadable size counts as 0 and the file is still listed.
        info.sizeKB = ok ? bytes / 1024 : 0;
        // Takes everything after the first dot, so a name like x.1203.img gives 1203.img. A name
        // without a dot is used whole.
        const int dot = name.indexOf(QLatin1Char('.'));
        info.dateCode = dot >= 0 ? name.mid(dot + 1) : name;
        result.append(info);
        logMessage(1, "[VurAgentCtrlMgr][GetZipFileMapFileInfo] %s %s", local(name).constData(),
                   local(info.dateCode).constData());
    }
    return result;
}

// Compares the MD5 of a package with the expected one and acts on the result: a match writes the
// digest file, anything else deletes the package.
bool MapInventory::ChkFileCheckSume(const QString &sPackagePath, const QString &sExpectedMd5)
{
    logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume][Entry]");
    // This special value turns the check off. The package is not opened, so true does not even
    // show that it exists, and no digest file is written.
    if (sExpectedMd5.compare(kNoCheckDigest, Qt::CaseInsensitive) == 0) {
        logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume][End] no check asked for");
        return true;
    }
    bool good = false;
    {
        // The block ends before the removal below, so that the file is closed by then; Windows
        // does not delete a file that is still open.
        QFile file(sPackagePath);
        qint64 remaining = file.size();
        if (file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Md5);
            // Reads at most 1048576 bytes at a time, so large packages do not have to fit in
            // memory: 2621440 bytes take two full chunks and one of 524288. Handling events in
            // between keeps the window responsive, but it also means that other slots can run
            // before this method returns.
            while (remaining > 0) {
                const QByteArray chunk = file.read(qMin(remaining, kDigestChunk));
                // An empty chunk before the end is a read error or a file that became shorter.
                // Leaving the loop keeps remaining above 0, and that fails the check below.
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
                QString error;
                // Failing to store the digest does not make the package bad, so it is only logged.
                if (!FileWrite::writeWhole(digestPathOf(sPackagePath), digest.toLatin1(), &error))
                    logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume] cannot write the digest: %s",
                               qPrintable(error));
            }
            logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume] digest %s", digest.toLatin1().constData());
        }
    }
    // With the package gone, arePackagesDownloaded reports it missing and
    // GetDownloadFileSizeKBytes counts it in full again. The listing has to go too, or
    // GenUnzipFileInfo would keep it for the next download of the same name.
    if (!good) {
        QFile::remove(sPackagePath);
        const QString listing = listingPathOf(sPackagePath);
        if (QFile::exists(listing))
            QFile::remove(listing);
    }
    logMessage(1, "[VurAgentCtrlMgr][ChkFileCheckSume][End] %d", int(good));
    return good;
}

// Runs while the process is still sending its signal and GenUnzipFileInfo has yet to read its
// output, so the object must not be deleted at once. Setting the pointer to null tells
// GenUnzipFileInfo that the deletion is already arranged.
void MapInventory::onZipFinished(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[VurAgentCtrlMgr][onZipFinished] exit %d status %d", nExitCode, int(exitStatus));
    if (m_pZipProcess) {
        m_pZipProcess->deleteLater();
        m_pZipProcess = nullptr;
    }
}
