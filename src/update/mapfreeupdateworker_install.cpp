// Map update worker: the install run of both install scripts.

#include "update/mapfreeupdateworker.h"

#include "core/filewrite.h"
#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "maps/packagecheck.h"
#include "net/workerthread.h"
#include "platform/archivetool.h"
#include "platform/devicefiles.h"
#include "platform/volumes.h"
#include "update/installtarget.h"
#include "update/mapfreeupdateworker_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace MapFreeUpdate;

namespace {

// Judges by case-sensitive parts of the file name alone, because slotProcFinish has only
// m_sFileName left to choose between the DEVICE_ and MAP_ statuses. A name with none of the three
// parts counts as a map.
bool isDevicePackage(const QString &fileName)
{
    return fileName.contains(QLatin1String("Rom")) || fileName.contains(QLatin1String("App")) ||
           fileName.contains(QLatin1String("Zarto"));
}

// The digest an update-script line states (its seventh field), or the
// "no check" digest when the reply gave none.
QString deviceDigestOf(const QStringList &fields)
{
    // Trimming comes first, so a field that holds only spaces gets the 32 letters F as well.
    // checkRunPackages and doInstallUpdate both come here, so the same line gives the same digest
    // in both passes.
    const QString digest = ScriptLines::field(fields, 7).trimmed();
    return digest.isEmpty() ? QString(32, QLatin1Char('F')) : digest;
}

} // namespace

// ---- install run -------------------------------------------------------------------

void MapFreeUpdateWorker::installUpdate(QString sDrive, bool bRecover, bool bMapPage)
{
    // The run has two passes. checkRunPackages first goes through both scripts without installing
    // anything; only when it returns true are old files deleted and unpacking started. After that
    // doInstallUpdate handles one script line at a time, and slotProcFinish and
    // doWriteVerAndReDownload lead back to it until both scripts are empty.
    logMessage(1, "[MapFreeUpdateThread][installUpdate][Entry]");
    // Set before the checks, since checkRunPackages, driveMounted and the unpack steps read the
    // drive from this member and not from a parameter.
    m_sDrive = sDrive;
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    if (ctrl->m_RomSizeManage) {
        QFile::remove(tempPath(WorkFiles::kUpdateScript));
        logMessage(1, "[MapFreeUpdateThread][installUpdate] need remove Update.script");
    }
    const quint64 need = ctrl->NeedInstallFilesKByte(bRecover, bMapPage);
    logMessage(1, "[MapFreeUpdateThread][installUpdate] need %llu KB", static_cast<unsigned long long>(need));
    const quint64 available = ctrl->getCanBeInstallSpaceKByte();
    logMessage(1, "[MapFreeUpdateThread][installUpdate] available %llu KB",
               static_cast<unsigned long long>(available));
    // Equal sizes pass. The subtraction below is on unsigned values and is valid only inside this
    // branch: a need of 500000 with 450000 available reports "50000", while the reverse order
    // would wrap to a huge number.
    if (need > available) {
        emit emitStatus(MAP_SIZENOTENOUGH, QString::number(need - available));
        ctrl->setAllMapSelectDisable();
        return;
    }
    const QPointer<MapFreeUpdateWorker> self(this);
    // A false result has two meanings: a package or the device was refused, or the worker was
    // destroyed while digests were read. QPointer turns null in the second case, and then no
    // member may be used.
    if (!checkRunPackages()) {
        // Refused (and reported) before anything on the device was touched.
        if (self)
            ctrl->m_RomSizeManage = false;
        return;
    }
    ctrl->GenerCountryXml();
    // Must stay behind the checks, because it deletes installed files. It also removes the old
    // version files before anything is unpacked; doWriteVerAndReDownload writes a new one only
    // after its package was unpacked, so an interrupted package is not recorded as installed.
    doDelUpdatePath();
    // Returns as soon as an unpack thread has been started, not when the installation is finished.
    doInstallUpdate();
    // The worker may be gone by now: only the controller is touched.
    ctrl->m_RomSizeManage = false;
}

void MapFreeUpdateWorker::refreshListing(const QString &sRelativeName)
{
    // The order matters: a stale listing has to go before the existence test, or it would pass
    // that test and never be generated again. A listing that is still current is kept.
    const QString package = tempPath(sRelativeName);
    // A listing older than the package came from an earlier download.
    InstallTarget::dropStaleListing(package);
    if (!QFileInfo::exists(VurAgentCtrlMgr::listingPathOf(package)))
        VurAgentCtrlMgr::getInstance()->GenUnzipFileInfo(sRelativeName);
}

// Goes through both scripts in line order and stops at the first refusal. Besides its answer it
// fills m_checkedNames and m_checkedFiles through checkedPackage; doUnzipUpdate later takes its
// list of expected files from there.
bool MapFreeUpdateWorker::checkRunPackages()
{
    logMessage(1, "[MapFreeUpdateThread][checkRunPackages][Entry]");
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    // Reading digests serves the event loop, where the worker may be stopped.
    const QPointer<MapFreeUpdateWorker> self(this);
    // Whichever way this returns false, the failure status has already been emitted, so the
    // callers just return.
    const auto deviceThere = [this](ACTION_STATUS failure) {
        if (!m_sDrive.isEmpty())
            return driveMounted(failure);
        logMessage(1, "[MapFreeUpdateThread][checkRunPackages] no device drive");
        emit emitStatus(failure, QString());
        return false;
    };
    bool opened = false;
    for (const QString &line : ScriptLines::read(tempPath(WorkFiles::kUpdateScript), &opened)) {
        const QStringList fields = ScriptLines::fields(line);
        const QString kind = ScriptLines::field(fields, 1);
        // AGENT packages are verified too but are unpacked in the temp folder, so they need no
        // device. Lines of another kind are passed over here and dropped later by doInstallUpdate.
        const bool onDevice = kind == QLatin1String("APPLICATION") || kind == QLatin1String("IMAGE");
        if (!onDevice && kind != QLatin1String("AGENT"))
            continue;
        const QString name = ScriptLines::fileNameOf(ScriptLines::field(fields, 5));
        // The name test stands first and && stops at it, so a name that fails is never joined to
        // the temp folder or opened.
        bool ok = ScriptLines::isPlainName(name) &&
                  packageVerified(tempPath(name), ScriptLines::field(fields, 4), deviceDigestOf(fields));
        // Asked before checkedPackage, which uses members of the worker; after its destruction
        // that would be freed memory. No status is emitted either, as that needs the worker too.
        if (!self)
            return false;
        ok = ok && checkedPackage(tempPath(name));
        if (ok && onDevice) {
            // An absent device returns here with its own status and does not reach refusePackage,
            // which is kept for packages that failed.
            if (!deviceThere(DEVICE_UNZIPERROR))
                return false;
            // The listing beside the package gives its unpacked size later on.
            refreshListing(name);
            // Device packages unpack at the drive root, so the drive is both base and target. The
            // names are certain to be recorded, because ok is still true only if checkedPackage
            // succeeded.
            ok = InstallTarget::unpackLinkFree(m_sDrive, m_sDrive, m_checkedNames.value(tempPath(name)));
        }
        if (!ok) {
            logMessage(1, "[MapFreeUpdateThread][checkRunPackages] %s refused", qPrintable(name));
            m_sFileName = name;
            refusePackage(DEVICE_UNZIPERROR);
            return false;
        }
    }
    for (const QString &line : ScriptLines::read(mapScript(), &opened)) {
        const QStringList fields = ScriptLines::fields(line);
        const QString notes = ScriptLines::field(fields, 5);
        const QString name = ScriptLines::fileNameOf(addressOf(fields));
        QString kind;
        // The first marker found wins. The order is that of the else-if chain in doInstallUpdate;
        // if the two differed, the members checked here would not be the ones unpacked there.
        for (const char *marker : {"TA-", "NQ", "OSM-", "IGN-"}) {
            if (notes.contains(QLatin1String(marker))) {
                kind = QLatin1String(marker);
                break;
            }
        }
        // These two kinds are unpacked whole, so kind is emptied even if another marker matched,
        // and no member list is asked for.
        if (notes.contains(QLatin1String("BM-")) || notes.contains(QLatin1String("CountryID-")))
            kind.clear();
        // The marker is searched without a dash but the controller is asked with one: notes such
        // as "NQ_1" match "NQ" and give the kind "NQ-".
        if (kind == QLatin1String("NQ"))
            kind = QStringLiteral("NQ-");
        // Keep this condition equal to the one in doInstallUpdate. A line passed over here but
        // installed there would miss the member and link checks of this pass.
        if (kind == QLatin1String("IGN-") && ctrl->m_MapManagementUpdate && !ctrl->m_FranceMapSelected)
            continue; // left out: not unpacked
        // Both values become parts of a path below the temp folder, so each has to be a plain name
        // before they are joined.
        if (!ScriptLines::isPlainName(notes) || !ScriptLines::isPlainName(name)) {
            emit emitStatus(MAP_UNZIPERROR, QString());
            return false;
        }
        const QString relative = notes + QLatin1Char('/') + name;
        bool ok = packageVerified(tempPath(relative), ScriptLines::field(fields, 3), digestOf(fields));
        if (!self)
            return false;
        ok = ok && checkedPackage(tempPath(relative));
        if (ok) {
            if (!deviceThere(MAP_UNZIPERROR))
                return false;
            const QString target = DeviceFiles::resolve(m_sDrive, QStringLiteral("KELPA/Map"));
            QStringList members;
            // An empty member list stands for the whole archive, here as well as in doUnzipUpdate.
            if (!kind.isEmpty()) {
                for (const MapFileInfo &info : ctrl->GetMapFileListByName(kind))
                    members << info.fileName;
            }
            refreshListing(relative);
            const QStringList files = m_checkedFiles.value(tempPath(relative));
            if (members.isEmpty()) {
                ok =
                    InstallTarget::unpackLinkFree(m_sDrive, target, m_checkedNames.value(tempPath(relative)));
            } else {
                // The members asked for must be in this package.
                for (const QString &member : std::as_const(members)) {
                    // The loop goes on after a miss so that each missing member is logged. Found
                    // only in slotProcFinish, a missing member would come too late:
                    // doDelUpdatePath would already have run.
                    if (!files.contains(member)) {
                        logMessage(1, "[MapFreeUpdateThread][checkRunPackages] %s not in %s",
                                   qPrintable(member), qPrintable(name));
                        ok = false;
                    }
                }
                ok = ok && InstallTarget::unpackLinkFree(m_sDrive, target, members);
            }
        }
        if (!ok) {
            logMessage(1, "[MapFreeUpdateThread][checkRunPackages] %s refused", qPrintable(name));
            m_sFileName = name;
            refusePackage(MAP_UNZIPERROR);
            return false;
        }
    }
    logMessage(1, "[MapFreeUpdateThread][checkRunPackages][End]");
    return true;
}

// Clears the way for the packages queued in the scripts. It changes the device without asking
// again, so it may run only after checkRunPackages has returned true.
void MapFreeUpdateWorker::doDelUpdatePath()
{
    logMessage(1, "[MapFreeUpdateThread][doDelUpdatePath][Entry]");
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    // value(0) yields an empty string for an empty list, where at(0) would assert, so the test
    // below covers a computer without a device.
    const QString root = ctrl->driveRoots().value(0);
    if (root.isEmpty()) {
        // Without a device root the names below would be relative ones.
        logMessage(1, "[MapFreeUpdateThread][doDelUpdatePath] no device");
        return;
    }
    const QString kelpa = DeviceFiles::resolve(root, QStringLiteral("Kelpa"));
    if (!InstallTarget::linkFreeBelow(root, kelpa)) {
        // Nothing is deleted through a link on the volume.
        logMessage(1, "[MapFreeUpdateThread][doDelUpdatePath] Kelpa is a link");
        return;
    }
    const auto removeVersion = [&root](const char *name) {
        // A link is removed as a link (QFile::remove never follows it).
        const QString path = DeviceFiles::resolve(root, QStringLiteral("Kelpa/") + QLatin1String(name));
        // QFile::exists follows links and says false for one whose target is gone. Asking
        // isSymLink first makes sure that such a dangling link is removed as well.
        if (QFileInfo(path).isSymLink() || QFile::exists(path))
            QFile::remove(path);
    };
    bool opened = false;
    for (const QString &line : ScriptLines::read(tempPath(WorkFiles::kUpdateScript), &opened)) {
        // Only an APPLICATION line clears the program folder and its version file; IMAGE and AGENT
        // lines leave both alone.
        if (ScriptLines::field(ScriptLines::fields(line), 1) == QLatin1String("APPLICATION")) {
            removeVersion("version.app");
            removeFolder(DeviceFiles::resolve(root, QStringLiteral("Kelpa/Program")), true);
        }
    }
    for (const QString &line : ScriptLines::read(mapScript(), &opened)) {
        const QString notes = ScriptLines::field(ScriptLines::fields(line), 5);
        // One line removes at most one version file, that of the first marker matched. BM- files
        // are deleted only when a line asks for it, unlike the four kinds after the loop.
        if (notes.contains(QLatin1String("BM-"))) {
            ctrl->DeleteUnSelectFile(QStringLiteral("BM-"));
            removeVersion("version.bm");
        } else if (notes.contains(QLatin1String("CountryID-"))) {
            removeVersion("version.cnt");
        } else if (notes.contains(QLatin1String("TA-"))) {
            removeVersion("version.map");
        } else if (notes.contains(QLatin1String("OSM-"))) {
            removeVersion("version.osm");
        } else if (notes.contains(QLatin1String("NQ-"))) {
            removeVersion("version.nq");
        } else if (notes.contains(QLatin1String("IGN-"))) {
            removeVersion("version.ign");
        }
    }
    // Runs for these four kinds whether or not a script line names them.
    for (const char *kind : {"TA-", "OSM-", "NQ-", "IGN-"})
        ctrl->DeleteUnSelectFile(QLatin1String(kind));
}

// Works on the first line only, and on the map script only once the update script is empty. Each
// finished line is taken out by doWriteVerAndReDownload, which calls back here. With one update
// line and one map line it is entered three times: for the update, for the map, and to emit
// MAP_INSTALLSUCCESS.
void MapFreeUpdateWorker::doInstallUpdate()
{
    logMessage(1, "[MapFreeUpdateThread][doInstallUpdate][Entry]");
    bool opened = false;
    const QStringList updates = ScriptLines::read(tempPath(WorkFiles::kUpdateScript), &opened);
    if (!opened) {
        emit emitStatus(DEVICE_UNZIPERROR, QString());
        return;
    }
    if (!updates.isEmpty()) {
        const QStringList fields = ScriptLines::fields(updates.first());
        const QString kind = ScriptLines::field(fields, 1);
        m_sFileName = ScriptLines::fileNameOf(ScriptLines::field(fields, 5));
        const QString archive = tempPath(m_sFileName);
        const bool known = kind == QLatin1String("APPLICATION") || kind == QLatin1String("IMAGE") ||
                           kind == QLatin1String("AGENT");
        // The digest is asked for again just before unpacking, since time has passed since
        // checkRunPackages, while checkedPackage answers from its stored result. Unknown kinds
        // skip this because nothing of them is unpacked.
        if (known && (!ScriptLines::isPlainName(m_sFileName) ||
                      !packageVerified(archive, ScriptLines::field(fields, 4), deviceDigestOf(fields)) ||
                      !checkedPackage(archive))) {
            refusePackage(DEVICE_UNZIPERROR);
            return;
        }
        if (kind == QLatin1String("APPLICATION") || kind == QLatin1String("IMAGE")) {
            if (m_sDrive.isEmpty()) {
                logMessage(1, "[MapFreeUpdateThread][doInstallUpdate] no device drive");
                emit emitStatus(DEVICE_UNZIPERROR, QString());
                return;
            }
            if (!driveMounted(DEVICE_UNZIPERROR))
                return;
            // Cuts the last character, so the drive has to end in a separator: "E:/" becomes "E:".
            // The empty drive was turned away above.
            doUnzipUpdate(archive, m_sDrive.left(m_sDrive.size() - 1), DEVICE_INSTALLPROCESS, kind, false,
                          QStringList());
        } else if (kind == QLatin1String("AGENT")) {
            logMessage(1, "[DeviceUpdateThread][doInstallUpdate][Agent]:%s", qPrintable(archive));
            // With the temp folder as target, unpacksOnDevice is false, so an AGENT package is
            // unpacked without the mount checks.
            doUnzipUpdate(archive, Folders::tempFolder(), DEVICE_INSTALLPROCESS, QStringLiteral("AGENT"),
                          false, QStringList());
        } else {
            // Nothing to unpack for it: the line is dropped.
            doWriteVerAndReDownload();
        }
        return;
    }
    // Emitted each time the run gets past the empty update script, so receivers see it repeatedly:
    // with two map lines it comes before the first, before the second and once more at the end.
    emit emitStatus(DEVICE_NOTHINGTOINSTALL, QString());

    const QStringList maps = ScriptLines::read(mapScript(), &opened);
    if (!opened) {
        emit emitStatus(MAP_UNZIPERROR, QString());
        return;
    }
    // The regular end of a run: both scripts could be read and have no lines left.
    if (maps.isEmpty()) {
        emit emitStatus(MAP_INSTALLSUCCESS, QString());
        return;
    }
    const QStringList fields = ScriptLines::fields(maps.first());
    const QString notes = ScriptLines::field(fields, 5);
    m_sFileName = ScriptLines::fileNameOf(addressOf(fields));
    if (m_sDrive.isEmpty() || !ScriptLines::isPlainName(notes) || !ScriptLines::isPlainName(m_sFileName)) {
        logMessage(1, "[MapFreeUpdateThread][doInstallUpdate] no device drive or package name");
        emit emitStatus(MAP_UNZIPERROR, QString());
        return;
    }
    const QString archive = Folders::join(tempPath(notes), m_sFileName);
    // Reading a digest serves the event loop, where the worker may be
    // stopped: then nothing of it is touched any more.
    const QPointer<MapFreeUpdateWorker> self(this);
    // False may also mean that the worker is gone. Callers must test this first and return at
    // once; in "!verified() || !driveMounted(...)" the short circuit keeps driveMounted from being
    // called on a destroyed worker.
    const auto verified = [&]() {
        bool ok = packageVerified(archive, ScriptLines::field(fields, 3), digestOf(fields));
        if (!self)
            return false;
        ok = ok && checkedPackage(archive);
        if (!ok)
            refusePackage(MAP_UNZIPERROR);
        return ok;
    };
    const QString target = DeviceFiles::resolve(m_sDrive, QStringLiteral("KELPA/Map"));
    const QString item = ScriptLines::field(fields, 1);
    // Unpacked whole: bList is false and the empty member list makes every file of the archive
    // expected.
    if (notes.contains(QLatin1String("BM-")) || notes.contains(QLatin1String("CountryID-"))) {
        if (!verified() || !driveMounted(MAP_UNZIPERROR))
            return;
        doUnzipUpdate(archive, target, MAP_INSTALLPROCESS, item, false, QStringList());
        return;
    }
    QString kind;
    if (notes.contains(QLatin1String("TA-")))
        kind = QStringLiteral("TA-");
    else if (notes.contains(QLatin1String("NQ")))
        kind = QStringLiteral("NQ-");
    else if (notes.contains(QLatin1String("OSM-")))
        kind = QStringLiteral("OSM-");
    else if (notes.contains(QLatin1String("IGN-")))
        kind = QStringLiteral("IGN-");
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    if (kind == QLatin1String("IGN-") && ctrl->m_MapManagementUpdate && !ctrl->m_FranceMapSelected) {
        // Left out by the user's choice: not installed, so no version file.
        logMessage(1, "[MapFreeUpdateThread][doInstallUpdate] France map not chosen");
        // The shortened script has to be written before the call below, which reads it afresh;
        // otherwise it would meet the same line again without end. Of three lines, mid(1) leaves
        // the last two.
        ScriptLines::write(mapScript(), maps.mid(1));
        doInstallUpdate();
        return;
    }
    if (!verified() || !driveMounted(MAP_UNZIPERROR))
        return;
    QStringList names;
    if (!kind.isEmpty()) {
        for (const MapFileInfo &info : ctrl->GetMapFileListByName(kind))
            names << info.fileName;
    }
    // bList is true even when names is empty; doUnzipUpdate then expects all files the check read
    // in the archive.
    doUnzipUpdate(archive, target, MAP_INSTALLPROCESS, item, true, names);
}

// Means something only after doUnzipUpdate has set m_sUnzipTarget. Both paths are cleaned before
// the prefix comparison, so a trailing slash or doubled separator on one side does not change the
// result.
bool MapFreeUpdateWorker::unpacksOnDevice() const
{
    return !m_sDrive.isEmpty() &&
           !QDir::cleanPath(m_sUnzipTarget).startsWith(QDir::cleanPath(Folders::tempFolder()));
}

// A pass is remembered under the exact path string, so the second pass of the run does not read
// the archive again. A refusal is not stored, and the next call checks anew.
bool MapFreeUpdateWorker::checkedPackage(const QString &sArchive)
{
    if (m_checkedFiles.contains(sArchive))
        return true;
    const PackageCheck::Result result = PackageCheck::check(sArchive);
    if (!result.ok) {
        logMessage(1, "[MapFreeUpdateThread][checkedPackage] %s refused: %s", qPrintable(sArchive),
                   qPrintable(result.reason));
        return false;
    }
    m_checkedNames.insert(sArchive, result.names);
    m_checkedFiles.insert(sArchive, result.files);
    return true;
}

// Emits the given failure itself when the drive is not mounted, so callers return without
// reporting again.
bool MapFreeUpdateWorker::driveMounted(ACTION_STATUS failure)
{
    if (Volumes::isMounted(m_sDrive))
        return true;
    // The device left: its old mount folder is not to be filled on the computer.
    logMessage(1, "[MapFreeUpdateThread][doInstallUpdate] device drive %s not mounted", qPrintable(m_sDrive));
    emit emitStatus(failure, QString());
    return false;
}

// Starts the unpack in a thread and returns; true means started, not unpacked. The caller must
// have set m_sFileName, which goes into the start text here and decides the kind of status in
// slotProcFinish.
bool MapFreeUpdateWorker::doUnzipUpdate(const QString &sArchive, const QString &sTarget,
                                        ACTION_STATUS startStatus, const QString &sItem, bool bList,
                                        const QStringList &members)
{
    logMessage(1, "[MapFreeUpdateThread][doUnzipUpdate] src:%s, Dest:%s", qPrintable(sArchive),
               qPrintable(sTarget));
    emit emitStatus(startStatus, ScriptLines::unzipStartText(m_sFileName, sItem));
    m_nType = UNZIPMAP;
    if (!ArchiveTool::isAvailable()) {
        VurAgentCtrlMgr::getInstance()->setLastError(QString::fromLatin1(ArchiveTool::kMissingError),
                                                     QStringLiteral("7z.exe/7za not exist"));
        // The failure status follows from the start status, so device and map packages report
        // their own error. No thread is started, so the run ends here with the script line still
        // in place.
        emit emitStatus(startStatus == DEVICE_INSTALLPROCESS ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, QString());
        return false;
    }
    // Has to be set before unpacksOnDevice is asked below, which would otherwise judge the target
    // of the previous package.
    m_sUnzipTarget = sTarget;
    // The whole archive: every file the check read in it.
    m_unzipExpected = members.isEmpty() ? m_checkedFiles.value(sArchive) : members;
    // There is one thread object at a time, and each new job replaces the last one; deleting a
    // null pointer does nothing.
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    if (bList)
        m_pThread->setJobUnzipList(sArchive, sTarget, members);
    else
        m_pThread->setJobUnzip(sArchive, sTarget);
    if (unpacksOnDevice())
        m_pThread->setUnzipVolume(m_sDrive);
    m_pThread->start(QThread::InheritPriority);
    return true;
}

// Only the success path goes on to doWriteVerAndReDownload. Each failure sets an error, emits a
// status and stops, and the script keeps its line, so the next run starts with the same package.
void MapFreeUpdateWorker::slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[MapFreeUpdateWorker][slotProcFinish] nExitCode :%d", nExitCode);
    const bool device = isDevicePackage(m_sFileName);
    // Tested before the exit code, because the tool may end normally after writing into a mount
    // folder the device has already left.
    if (unpacksOnDevice() && !Volumes::isMounted(m_sDrive)) {
        // The device left while it was written: nothing is installed on it.
        logMessage(1, "[MapFreeUpdateWorker][slotProcFinish] device drive %s gone", qPrintable(m_sDrive));
        VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E07"), QStringLiteral("device removed"));
        emit emitStatus(device ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, QString());
        return;
    }
    // Both conditions are needed: QProcess gives a meaningful exit code only for a normal exit, so
    // a crashed tool must not pass on a zero.
    if (nExitCode == 0 && exitStatus == QProcess::NormalExit) {
        // The tool ends well also when it found none of the members asked
        // for: a package counts only when they are on the target.
        const QStringList missing = InstallTarget::missingAfterUnpack(m_sUnzipTarget, m_unzipExpected);
        if (!missing.isEmpty()) {
            // The cast matches %d, which reads an int, while size() is a wider type in Qt 6.
            logMessage(1, "[MapFreeUpdateWorker][slotProcFinish] %d members not unpacked, first %s",
                       int(missing.size()), qPrintable(missing.first()));
            VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E06"),
                                                         QStringLiteral("nothing unpacked"));
            emit emitStatus(device ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, QString());
            return;
        }
        emit emitStatus(device ? DEVICE_INSTALLPROCESS : MAP_INSTALLPROCESS,
                        ScriptLines::unzipEndText(m_sFileName));
        doWriteVerAndReDownload();
        return;
    }
    // The tool's exit code becomes part of the error: code 2 gives "E02-2".
    VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E02-%1").arg(nExitCode),
                                                 QStringLiteral("unzip issue"));
    emit emitStatus(device ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, QString());
}

// The progress value is dropped; the statuses of an unpack come from its start and from
// slotProcFinish.
void MapFreeUpdateWorker::slotUnzipProcess(int nVal)
{
    Q_UNUSED(nVal);
}

namespace {
// A version file is replaced whole, never written through a link.
bool writeVersionFile(const QString &drive, const QString &path, const QString &record)
{
    // Tests the folder that holds the file, since absolutePath leaves the file name off.
    if (!InstallTarget::linkFreeBelow(drive, QFileInfo(path).absolutePath()))
        return false;
    return FileWrite::writeWhole(path, record.toUtf8());
}
} // namespace

// Records the first line as installed, removes it and goes back to doInstallUpdate. It reads the
// scripts afresh and relies on that line still being the one just handled, so nothing may reorder
// or shorten them in between.
void MapFreeUpdateWorker::doWriteVerAndReDownload()
{
    logMessage(1, "[MapFreeUpdateThread][doWriteVerAndReDownload][Entry]");
    bool opened = false;
    QStringList updates = ScriptLines::read(tempPath(WorkFiles::kUpdateScript), &opened);
    if (!opened) {
        // Leaves the reporting to doInstallUpdate, which emits DEVICE_UNZIPERROR if the script
        // still cannot be opened.
        doInstallUpdate();
        return;
    }
    if (!updates.isEmpty()) {
        const QStringList fields = ScriptLines::fields(updates.takeFirst());
        // IMAGE and AGENT lines write no version file and are just removed.
        if (ScriptLines::field(fields, 1) == QLatin1String("APPLICATION")) {
            QString date = ScriptLines::field(fields, 2);
            date.remove(QLatin1Char('-'));
            // The order differs from that of the script line: fields 2 to 4 holding "11-22-33",
            // "5.1" and "X" give "5.1;112233;X".
            const QString record =
                QStringList{ScriptLines::field(fields, 3), date, ScriptLines::field(fields, 4)}.join(
                    QLatin1Char(';'));
            if (!writeVersionFile(
                    m_sDrive, DeviceFiles::resolve(m_sDrive, QStringLiteral("Kelpa/version.app")), record))
                logMessage(1, "[MapFreeUpdateThread][doWriteVerAndReDownload] version.app not written");
        }
        // Written before the next call, or the same package would be installed again without end.
        // A version file that could not be written is logged and does not stop this.
        ScriptLines::write(tempPath(WorkFiles::kUpdateScript), updates);
        doInstallUpdate();
        return;
    }
    QStringList maps = ScriptLines::read(mapScript(), &opened);
    if (!opened)
        return;
    if (maps.isEmpty()) {
        emit emitStatus(MAP_INSTALLSUCCESS, QString());
        return;
    }
    const QStringList fields = ScriptLines::fields(maps.takeFirst());
    const QString notes = ScriptLines::field(fields, 5);
    // The first marker found in the notes decides the file, and the loop ends there. Notes that
    // match none write no version file, yet their line is still removed.
    static const char *const kFiles[][2] = {{"BM-", "version.bm"},   {"TA-", "version.map"},
                                            {"OSM-", "version.osm"}, {"CountryID-", "version.cnt"},
                                            {"NQ", "version.nq"},    {"IGN-", "version.ign"}};
    for (const auto &entry : kFiles) {
        if (!notes.contains(QLatin1String(entry[0])))
            continue;
        // Fields 3 and 4 change places and the record ends in a semicolon, unlike version.app:
        // "A", "B" and "C" in fields 2 to 4 give "A;C;B;".
        const QString record = QStringList{ScriptLines::field(fields, 2), ScriptLines::field(fields, 4),
                                           ScriptLines::field(fields, 3)}
                                   .join(QLatin1Char(';')) +
                               QLatin1Char(';');
        if (!writeVersionFile(
                m_sDrive, DeviceFiles::resolve(m_sDrive, QStringLiteral("Kelpa/") + QLatin1String(entry[1])),
                record))
            logMessage(1, "[MapFreeUpdateThread][doWriteVerAndReDownload] %s not written", entry[1]);
        break;
    }
    ScriptLines::write(mapScript(), maps);
    doInstallUpdate();
}

// Deletes the contents first, since rmdir takes only an empty folder. It stops at the first entry
// that cannot be removed, which may leave the folder partly emptied.
bool MapFreeUpdateWorker::removeFolder(const QString &sPath, bool bRecursive)
{
    // A link is removed as a link: what it points at is left alone.
    if (QFileInfo(sPath).isSymLink())
        return QFile::remove(sPath);
    QDir dir(sPath);
    // A folder that is not there counts as removed.
    if (!dir.exists())
        return true;
    // Hidden and system entries must be listed too, or they would stay behind and make rmdir fail.
    // Leaving out "." and ".." keeps the recursion from entering the folder itself or its parent.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        // A link to a folder goes to the other branch, which removes the link and does not descend
        // into its target.
        if (entry.isDir() && !entry.isSymLink()) {
            // Without bRecursive subfolders are skipped, so a folder that has some ends in a
            // failing rmdir and returns false.
            if (bRecursive && !removeFolder(entry.absoluteFilePath(), true))
                return false;
        } else if (!QFile::remove(entry.absoluteFilePath())) {
            return false;
        }
    }
    return QDir().rmdir(sPath);
}
