// Map update worker: the install run of both install scripts.

#include "update/mapfreeupdateworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "net/workerthread.h"
#include "platform/archivetool.h"
#include "platform/devicefiles.h"
#include "platform/volumes.h"
#include "update/mapfreeupdateworker_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace MapFreeUpdate;

namespace {

bool isDevicePackage(const QString &fileName)
{
    return fileName.contains(QLatin1String("Rom")) || fileName.contains(QLatin1String("App")) ||
           fileName.contains(QLatin1String("Zarto"));
}

// The digest an update-script line states (its seventh field), or the
// "no check" digest when the reply gave none.
QString deviceDigestOf(const QStringList &fields)
{
    const QString digest = ScriptLines::field(fields, 7).trimmed();
    return digest.isEmpty() ? QString(32, QLatin1Char('F')) : digest;
}

} // namespace

// ---- install run -------------------------------------------------------------------

void MapFreeUpdateWorker::installUpdate(QString sDrive, bool bRecover, bool bMapPage)
{
    logMessage(1, "[MapFreeUpdateThread][installUpdate][Entry]");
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
    if (need > available) {
        emit emitStatus(MAP_SIZENOTENOUGH, QString::number(need - available));
        ctrl->setAllMapSelectDisable();
        return;
    }
    ctrl->GenerCountryXml();
    doDelUpdatePath();
    doInstallUpdate();
    // The worker may be gone by now: only the controller is touched.
    ctrl->m_RomSizeManage = false;
}

void MapFreeUpdateWorker::doDelUpdatePath()
{
    logMessage(1, "[MapFreeUpdateThread][doDelUpdatePath][Entry]");
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    const QString root = ctrl->driveRoots().value(0);
    if (root.isEmpty()) {
        // Without a device root the names below would be relative ones.
        logMessage(1, "[MapFreeUpdateThread][doDelUpdatePath] no device");
        return;
    }
    const auto removeVersion = [&root](const char *name) {
        const QString path = DeviceFiles::resolve(root, QStringLiteral("Kelpa/") + QLatin1String(name));
        if (QFile::exists(path))
            QFile::remove(path);
    };
    bool opened = false;
    for (const QString &line : ScriptLines::read(tempPath(WorkFiles::kUpdateScript), &opened)) {
        if (ScriptLines::field(ScriptLines::fields(line), 1) == QLatin1String("APPLICATION")) {
            removeVersion("version.app");
            removeFolder(DeviceFiles::resolve(root, QStringLiteral("Kelpa/Program")), true);
        }
    }
    for (const QString &line : ScriptLines::read(mapScript(), &opened)) {
        const QString notes = ScriptLines::field(ScriptLines::fields(line), 5);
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
    for (const char *kind : {"TA-", "OSM-", "NQ-", "IGN-"})
        ctrl->DeleteUnSelectFile(QLatin1String(kind));
}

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
        if (known && (!ScriptLines::isPlainName(m_sFileName) ||
                      !packageVerified(archive, ScriptLines::field(fields, 4), deviceDigestOf(fields)))) {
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
            doUnzipUpdate(archive, m_sDrive.left(m_sDrive.size() - 1), DEVICE_INSTALLPROCESS, kind, false,
                          QStringList());
        } else if (kind == QLatin1String("AGENT")) {
            logMessage(1, "[DeviceUpdateThread][doInstallUpdate][Agent]:%s", qPrintable(archive));
            doUnzipUpdate(archive, Folders::tempFolder(), DEVICE_INSTALLPROCESS, QStringLiteral("AGENT"),
                          false, QStringList());
        } else {
            // Nothing to unpack for it: the line is dropped.
            doWriteVerAndReDownload();
        }
        return;
    }
    emit emitStatus(DEVICE_NOTHINGTOINSTALL, QString());

    const QStringList maps = ScriptLines::read(mapScript(), &opened);
    if (!opened) {
        emit emitStatus(MAP_UNZIPERROR, QString());
        return;
    }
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
    const auto verified = [&]() {
        const bool ok = packageVerified(archive, ScriptLines::field(fields, 3), digestOf(fields));
        if (!self)
            return false;
        if (!ok)
            refusePackage(MAP_UNZIPERROR);
        return ok;
    };
    const QString target = DeviceFiles::resolve(m_sDrive, QStringLiteral("KELPA/Map"));
    const QString item = ScriptLines::field(fields, 1);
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
    doUnzipUpdate(archive, target, MAP_INSTALLPROCESS, item, true, names);
}

bool MapFreeUpdateWorker::driveMounted(ACTION_STATUS failure)
{
    if (Volumes::isMounted(m_sDrive))
        return true;
    // The device left: its old mount folder is not to be filled on the computer.
    logMessage(1, "[MapFreeUpdateThread][doInstallUpdate] device drive %s not mounted", qPrintable(m_sDrive));
    emit emitStatus(failure, QString());
    return false;
}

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
        emit emitStatus(startStatus == DEVICE_INSTALLPROCESS ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, QString());
        return false;
    }
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    if (bList)
        m_pThread->setJobUnzipList(sArchive, sTarget, members);
    else
        m_pThread->setJobUnzip(sArchive, sTarget);
    m_pThread->start(QThread::InheritPriority);
    return true;
}

void MapFreeUpdateWorker::slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[MapFreeUpdateWorker][slotProcFinish] nExitCode :%d", nExitCode);
    const bool device = isDevicePackage(m_sFileName);
    if (nExitCode == 0 && exitStatus == QProcess::NormalExit) {
        emit emitStatus(device ? DEVICE_INSTALLPROCESS : MAP_INSTALLPROCESS,
                        ScriptLines::unzipEndText(m_sFileName));
        doWriteVerAndReDownload();
        return;
    }
    VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E02-%1").arg(nExitCode),
                                                 QStringLiteral("unzip issue"));
    emit emitStatus(device ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, QString());
}

void MapFreeUpdateWorker::slotUnzipProcess(int nVal)
{
    Q_UNUSED(nVal);
}

namespace {
bool writeVersionFile(const QString &path, const QString &record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    return file.write(record.toUtf8()) == record.toUtf8().size();
}
} // namespace

void MapFreeUpdateWorker::doWriteVerAndReDownload()
{
    logMessage(1, "[MapFreeUpdateThread][doWriteVerAndReDownload][Entry]");
    bool opened = false;
    QStringList updates = ScriptLines::read(tempPath(WorkFiles::kUpdateScript), &opened);
    if (!opened) {
        doInstallUpdate();
        return;
    }
    if (!updates.isEmpty()) {
        const QStringList fields = ScriptLines::fields(updates.takeFirst());
        if (ScriptLines::field(fields, 1) == QLatin1String("APPLICATION")) {
            QString date = ScriptLines::field(fields, 2);
            date.remove(QLatin1Char('-'));
            const QString record =
                QStringList{ScriptLines::field(fields, 3), date, ScriptLines::field(fields, 4)}.join(
                    QLatin1Char(';'));
            if (!writeVersionFile(DeviceFiles::resolve(m_sDrive, QStringLiteral("Kelpa/version.app")),
                                  record))
                logMessage(1, "[MapFreeUpdateThread][doWriteVerAndReDownload] version.app not written");
        }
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
    static const char *const kFiles[][2] = {{"BM-", "version.bm"},   {"TA-", "version.map"},
                                            {"OSM-", "version.osm"}, {"CountryID-", "version.cnt"},
                                            {"NQ", "version.nq"},    {"IGN-", "version.ign"}};
    for (const auto &entry : kFiles) {
        if (!notes.contains(QLatin1String(entry[0])))
            continue;
        const QString record = QStringList{ScriptLines::field(fields, 2), ScriptLines::field(fields, 4),
                                           ScriptLines::field(fields, 3)}
                                   .join(QLatin1Char(';')) +
                               QLatin1Char(';');
        if (!writeVersionFile(
                DeviceFiles::resolve(m_sDrive, QStringLiteral("Kelpa/") + QLatin1String(entry[1])), record))
            logMessage(1, "[MapFreeUpdateThread][doWriteVerAndReDownload] %s not written", entry[1]);
        break;
    }
    ScriptLines::write(mapScript(), maps);
    doInstallUpdate();
}

bool MapFreeUpdateWorker::removeFolder(const QString &sPath, bool bRecursive)
{
    QDir dir(sPath);
    if (!dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (bRecursive && !removeFolder(entry.absoluteFilePath(), true))
                return false;
        } else if (!QFile::remove(entry.absoluteFilePath())) {
            return false;
        }
    }
    return QDir().rmdir(sPath);
}
