/*
 * Asks the update service what it offers for a device, then downloads, checks and installs the
 * offered packages one after another. A check runs from checkUpdate through a posted request to
 * netFinish, which reads the reply and adds the offered lines to the map list. An install run is a
 * loop over the first line of the update script: doDownloadUpdate fetches it, netFinish verifies
 * it, doInstallUpdate and doUnzipUpdate unpack it where needed, and doWriteVerAndReDownload takes
 * the line off and starts again. The steps share m_pThread, which holds one job at a time, and
 * m_nAction, which tells netFinish what has just ended. Results leave through emitStatus.
 */
#include "update/deviceupdateworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "maps/packagecheck.h"
#include "net/json.h"
#include "net/workerthread.h"
#include "platform/archivetool.h"
#include "platform/shell.h"
#include "platform/volumes.h"
#include "update/installtarget.h"
#include "update/procdevupdatexml.h"
#include "update/scriptlines.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Compared with field 1 of a script line. An AGENT package is unpacked into the temp folder and
// its installer started; IMAGE and APPLICATION packages are unpacked onto the device drive.
const QString kAgent = QStringLiteral("AGENT");
const QString kImage = QStringLiteral("IMAGE");
const QString kApplication = QStringLiteral("APPLICATION");

// The work list of an install run. Its first line is the package being handled, and it stays there
// until doWriteVerAndReDownload writes the list back without it.
QString updateScript()
{
    return WorkFiles::tempFile(WorkFiles::kUpdateScript);
}

// Collects the lines a run has recorded. When the work list is used up, this file takes the place
// of the update script.
QString devDownloadScript()
{
    return WorkFiles::tempFile(WorkFiles::kDevDownloadScript);
}

// Gives 0 for text that is not a plain decimal number and for one too large for 32 bits: "1000"
// gives 1000, while "" and "4294967296" give 0. Callers therefore read 0 as "no size stated".
quint32 sizeNumber(const QString &text)
{
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

// "AgentSetup.zip" -> "AgentSetup.exe".
QString installerName(const QString &package)
{
    QString name = package;
    // The last match is the one replaced, so a "zip" earlier in the name survives: "zipTool.zip"
    // becomes "zipTool.exe".
    const int at = name.lastIndexOf(QLatin1String("zip"));
    if (at >= 0)
        name.replace(at, 3, QStringLiteral("exe"));
    return name;
}

} // namespace

// The service address is settled here, once for the worker's lifetime.
DeviceUpdateWorker::DeviceUpdateWorker(bool bAutoCheck, QObject *parent)
    : QObject(parent), m_bAutoCheck(bAutoCheck)
{
    logMessage(1, "[DeviceUpdateThread][DeviceUpdateThread][Entry]");
    m_sUrl = serviceUrl();
    m_sReplyFile = WorkFiles::tempFile(WorkFiles::kDevUpdateReply);
    // Lines recorded under an earlier worker must not mix with those of this one, since the file
    // ends up as the new update script.
    if (QFile::exists(devDownloadScript()))
        QFile::remove(devDownloadScript());
    setObjectName(QStringLiteral("DeviceUpdateWorker"));
    // Lets slotDevRefresh stop an unpack whose device is pulled out. With this object as the
    // receiver, Qt drops the connection when the worker is destroyed.
    connect(VurAgentCtrlMgr::getInstance(), &VurAgentCtrlMgr::devRefresh, this,
            &DeviceUpdateWorker::slotDevRefresh);
    logMessage(1, "[DeviceUpdateThread][DeviceUpdateThread][End]");
}

DeviceUpdateWorker::~DeviceUpdateWorker()
{
    logMessage(1, "[DeviceUpdateThread][~DeviceUpdateThread][Entry]");
    discardThread();
    logMessage(1, "[DeviceUpdateThread][~DeviceUpdateThread][End]");
}

QString DeviceUpdateWorker::builtInServiceUrl()
{
    return QStringLiteral("https://update.zarto.example/Kelpa/IaaCheckUpdateServlet");
}

// The "DevUpdate" setting wins over the built-in address. The same setting also turns the check
// into a Beta one, see doCheckUpdate.
QString DeviceUpdateWorker::serviceUrl()
{
    const QString configured = IniSettings().getString(QStringLiteral("URL"), QStringLiteral("DevUpdate"));
    return configured.isEmpty() ? builtInServiceUrl() : configured;
}

// Ends the current job, if there is one. It is called before each new job is created, and the
// pointer is reset because netFinish and slotDevRefresh test it; deleting a null pointer does
// nothing.
void DeviceUpdateWorker::discardThread()
{
    delete m_pThread;
    m_pThread = nullptr;
}

// ---- check ------------------------------------------------------------------

void DeviceUpdateWorker::checkUpdate(QString sRequest)
{
    logMessage(1, "[DeviceUpdateThread][checkUpdate][Entry]");
    // 0 makes netFinish treat the finished transfer as a check reply and not as a package.
    m_nAction = 0;
    m_sRequest = sRequest;
    doCheckUpdate(sRequest);
    logMessage(1, "[DeviceUpdateThread][checkUpdate][End]");
}

// Turns the JSON request into the XML the service is sent. A key the request lacks becomes an
// empty value, so the document keeps the same shape: an "image" of "1.2" gives version="1.2" on
// the IMAGE element, a missing one gives version="".
QString DeviceUpdateWorker::buildCheckDocument(const QString &sRequest, bool bBeta)
{
    const QVariantMap request = parseJson(sRequest);
    // Every value taken from the request passes through here, so a quote or an angle bracket in it
    // cannot break the markup around it.
    const auto value = [&request](const char *key) {
        return ScriptLines::xmlEscaped(request.value(QString::fromLatin1(key)).toString());
    };
    QString doc;
    doc += QStringLiteral("<device>");
    doc += QStringLiteral("<skuid>") + value("sku") + QStringLiteral("</skuid>");
    doc += QStringLiteral("<checkType>") + (bBeta ? QStringLiteral("Beta") : QStringLiteral("Prod")) +
           QStringLiteral("</checkType>");
    doc += QStringLiteral("<os>WIN32</os>");
    doc += QStringLiteral("<uuid>") + value("uuid") + QStringLiteral("</uuid>");
    doc += QStringLiteral("<model>") + value("model") + QStringLiteral("</model>");
    doc += QStringLiteral("<acc>") + value("acc") + QStringLiteral("</acc>");
    doc += QStringLiteral("<type name=\"IMAGE\" version=\"") + value("image") + QStringLiteral("\"/>");
    doc += QStringLiteral("<type name=\"APPLICATION\" version=\"") + value("application") +
           QStringLiteral("\"/>");
    doc += QStringLiteral("<type name=\"AGENT\" version=\"") + value("agent") + QStringLiteral("\"/>");
    doc += QStringLiteral("</device>");
    return doc;
}

void DeviceUpdateWorker::doCheckUpdate(QString sRequest)
{
    logMessage(1, "[DeviceUpdateThread][doCheckUpdate][Entry]");
    // Having an address in the settings is what selects "Beta"; with the setting empty the check
    // asks for "Prod".
    const bool beta = !IniSettings().getString(QStringLiteral("URL"), QStringLiteral("DevUpdate")).isEmpty();
    const QString body = buildCheckDocument(sRequest, beta);
    discardThread();
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setJobRequest(m_sUrl, body, m_sReplyFile, false);
    m_pThread->start(QThread::InheritPriority);
    logMessage(1, "[DeviceUpdateThread][doCheckUpdate][End]");
}

// Decides whether the reply counts as an answer. It must first load as XML, then the reader goes
// through it and the last error code is fetched.
bool DeviceUpdateWorker::procCheckUpdate()
{
    logMessage(1, "[DeviceUpdateThread][procCheckUpdate][Entry]");
    QDomDocument doc;
    if (!ScriptLines::loadXml(m_sReplyFile, &doc)) {
        // A broken reply is a failed check, not an empty offer.
        logMessage(1, "[DeviceUpdateThread][procCheckUpdate][End] reply not readable");
        return false;
    }
    ProcDevUpdateXml reader;
    const bool read = reader.open(m_sReplyFile);
    const QString code = VurAgentCtrlMgr::getInstance()->takeLastErrorCode();
    logMessage(1, "[DeviceUpdateThread][procCheckUpdate][End] %d", int(read));
    // With no error code the reply passes whatever the reader returned; with a code the reader's
    // own result decides.
    return code.isEmpty() ? true : read;
}

// Adds the lines of the update script to the end of the map list. Both files are read before
// anything is written, so if either cannot be opened the map list stays as it was.
bool DeviceUpdateWorker::appendUpdateToMapList()
{
    logMessage(1, "[DeviceUpdateThread][appendUpdateToMapList][Entry]");
    bool updateOpened = false;
    bool listOpened = false;
    const QStringList updates = ScriptLines::read(updateScript(), &updateOpened);
    const QString listPath = WorkFiles::tempFile(WorkFiles::kMapListScript);
    const QStringList list = ScriptLines::read(listPath, &listOpened);
    if (!updateOpened || !listOpened)
        return false;
    // The figures read of the packages of an earlier list no longer count.
    VurAgentCtrlMgr::getInstance()->mapInventory().forgetDownloadedFigures();
    const bool ok = ScriptLines::write(listPath, list + updates);
    logMessage(1, "[DeviceUpdateThread][appendUpdateToMapList][End] %d", int(ok));
    return ok;
}

// Every transfer, check or package, ends here. A failed one is reported as a network error
// whatever the action was; otherwise m_nAction picks the next step: 0 reads the check reply, 1
// installs the package, 2 goes straight on to recording it.
void DeviceUpdateWorker::netFinish(bool bSuccess)
{
    logMessage(1, "[DeviceUpdateThread][netFinish]success:%d, action:%d", int(bSuccess), m_nAction);
    // The digest belongs to the job, so it has to be fetched before the job is deleted.
    const QByteArray md5 = m_pThread ? m_pThread->downloadMd5() : QByteArray();
    discardThread();
    if (!bSuccess) {
        emit emitStatus(DEVICE_INTERNETERROR, QStringLiteral("true"));
        return;
    }
    if (m_nAction == 1 || m_nAction == 2) {
        const Verdict verdict = verifyDownloadedPackage(md5);
        // A wrong size is reported like a broken transfer, a wrong digest as a bad package with
        // code E03. In both cases verifyDownloadedPackage has already removed the file.
        if (verdict == WrongSize) {
            emit emitStatus(DEVICE_INTERNETERROR, QStringLiteral("true"));
            return;
        }
        if (verdict == WrongDigest) {
            VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E03"),
                                                         QStringLiteral("checksum mismatch"));
            emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
            return;
        }
        if (m_nAction == 1) {
            // The listing is made anew from the package just fetched, because doInstallUpdate
            // works out the space an image needs from it.
            if (m_bImageDownloaded) {
                InstallTarget::dropStaleListing(WorkFiles::tempFile(m_sFileName));
                VurAgentCtrlMgr::getInstance()->GenUnzipFileInfo(m_sFileName);
            }
            doInstallUpdate();
        } else {
            doWriteVerAndReDownload();
        }
        return;
    }
    if (m_nAction != 0)
        return;
    if (!QFile::exists(m_sReplyFile)) {
        // The transport writes no reply when the service could not be
        // reached or refused the request: that is no "nothing on offer".
        logMessage(1, "[DeviceUpdateThread][netFinish] no reply");
        emit emitStatus(DEVICE_INTERNETERROR, QStringLiteral("true"));
        return;
    }
    // The order counts: nothing is added to the map list unless the reply was accepted first.
    if (!procCheckUpdate() || !appendUpdateToMapList()) {
        emit emitStatus(DEVICE_CHECKERROR, QStringLiteral("true"));
        return;
    }
    if (!VurAgentCtrlMgr::getInstance()->takeLastErrorCode().isEmpty()) {
        emit emitStatus(DEVICE_CHECKERROR, QStringLiteral("true"));
        return;
    }
    // The text lets the receiver tell a check started automatically from one the user asked for.
    emit emitStatus(DEVICE_CHECKSUCCESS, m_bAutoCheck ? QStringLiteral("AutoCheck") : QString());
}

// ---- install run --------------------------------------------------------------

void DeviceUpdateWorker::installUpdate(QString sRequest, bool bRecover)
{
    logMessage(1, "[DeviceUpdateThread][installUpdate][Entry]");
    m_bRecover = bRecover;
    // 2 means "download and record". doDownloadUpdate raises it to 1 at the first AGENT or IMAGE
    // line.
    m_nAction = 2;
    m_sRequest = sRequest;
    // The drive is the second part of the comma-separated request: "x,E:/" gives "E:/". Without a
    // comma it is empty, and doInstallUpdate then refuses to unpack anything meant for the device.
    m_sDrive = sRequest.split(QLatin1Char(',')).value(1);
    doDownloadUpdate();
    logMessage(1, "[DeviceUpdateThread][installUpdate][End]");
}

// Starts the download of the first line of the update script. It runs once for each line, called
// by installUpdate and then by doWriteVerAndReDownload, and sets the name, kind, size and digest
// that the later steps use for this package.
void DeviceUpdateWorker::doDownloadUpdate()
{
    logMessage(1, "[DeviceUpdateThread][doDownloadUpdate][Entry]");
    bool opened = false;
    const QStringList lines = ScriptLines::read(updateScript(), &opened);
    if (!opened) {
        logMessage(1, "[DeviceUpdateThread][doDownloadUpdate] update script not readable");
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    // Nothing to do counts as success, unlike a script that cannot be read.
    if (lines.isEmpty()) {
        emit emitStatus(INSTALLUPDATE_SUCCESS, QStringLiteral("true"));
        return;
    }
    // Of the fields, 1 is the kind, 4 the size, 5 the address and 7 the digest;
    // doWriteVerAndReDownload also reads the version from field 3.
    const QStringList fields = ScriptLines::fields(lines.first());
    const QString kind = ScriptLines::field(fields, 1);
    m_sKind = kind;
    m_sExpectedSize = ScriptLines::field(fields, 4);
    m_sDigest = ScriptLines::field(fields, 7).trimmed();
    // A digest of 32 times "F", in either case, means that none is given. Clearing it makes the
    // later steps handle the line as one without a digest.
    if (m_sDigest.compare(QString(32, QLatin1Char('F')), Qt::CaseInsensitive) == 0)
        m_sDigest.clear();
    const QString url = ScriptLines::field(fields, 5);
    m_sFileName = ScriptLines::fileNameOf(url);
    const QString destination = WorkFiles::tempFile(m_sFileName);
    const QString address = ScriptLines::downloadAddressOf(url);
    // The 1 is not taken back within the run. An APPLICATION line that follows an IMAGE line is
    // therefore unpacked as well, while one with no AGENT or IMAGE line before it is just
    // downloaded and recorded.
    if (kind == kAgent || kind == kImage)
        m_nAction = 1;
    if (kind == kImage)
        m_bImageDownloaded = true;
    // A download that resumes starts from what an earlier one left on disk:
    // the progress says so from the start rather than from nothing.
    quint64 start = 1;
    // With 400 bytes of 1000 on disk the first progress text starts at 400; with no usable file it
    // starts at 1. Links and names that are not plain are left out of account.
    const QFileInfo partial(destination);
    if (ScriptLines::isPlainName(m_sFileName) && partial.isFile() && !partial.isSymLink() &&
        partial.size() > 1)
        start = quint64(partial.size());
    emit emitStatus(DEVICE_DOWNLOADPROCESS,
                    ScriptLines::progressText(m_sFileName, start, sizeNumber(m_sExpectedSize)));
    // The name the package is kept under is that of the package fetched, so
    // that it never takes the place of a work file beside it.
    if (!ScriptLines::isPlainName(m_sFileName) || address.isEmpty() ||
        !m_sFileName.startsWith(ScriptLines::fileNameOf(address))) {
        // No package name inside "temp", or no address to fetch it from.
        logMessage(1, "[DeviceUpdateThread][doDownloadUpdate] no usable package address");
        emit emitStatus(DEVICE_INTERNETERROR, QStringLiteral("true"));
        return;
    }
    // An installer gets started on this computer, so it needs either a digest to compare with or
    // an https address. The other kinds are not held to this.
    if (kind == kAgent && !agentSourceTrusted(address)) {
        logMessage(1, "[DeviceUpdateThread][doDownloadUpdate] installer without digest over %s refused",
                   qPrintable(QUrl(address).scheme()));
        VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E05"),
                                                     QStringLiteral("installer not verified"));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    if (m_sDigest.isEmpty() && kind == kAgent) {
        // Without a digest only the bytes of this https transfer count:
        // nothing an earlier run left is resumed or taken as complete.
        QFile::remove(destination);
    }

    InstallTarget::dropListingUnlessComplete(destination, m_sExpectedSize);

    discardThread();
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setJobDownload(address, destination, m_sExpectedSize);
    // The digest is worked out during the transfer only when there is one to compare it with.
    m_pThread->setComputeMd5(!m_sDigest.isEmpty());
    m_pThread->start(QThread::InheritPriority);
    logMessage(1, "[DeviceUpdateThread][doDownloadUpdate][End] %s", qPrintable(m_sFileName));
}

// Relies on m_sDigest, so doDownloadUpdate has to set that for the current line before asking.
bool DeviceUpdateWorker::agentSourceTrusted(const QString &sAddress) const
{
    // The transport never follows a redirect from https to plain http, so a
    // transfer that starts on https ends there.
    return !m_sDigest.isEmpty() ||
           QUrl(sAddress).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// Compares the size first and the digest second, and deletes a package that fails so that no later
// run resumes it or takes it as complete. With a stated size of 1000, a file of 999 bytes is
// WrongSize. With no stated size, an AGENT package is WrongSize too, while an IMAGE that exists
// goes on to the digest test.
DeviceUpdateWorker::Verdict DeviceUpdateWorker::verifyDownloadedPackage(const QByteArray &md5)
{
    const QString package = WorkFiles::tempFile(m_sFileName);
    const qint64 expected = qint64(sizeNumber(m_sExpectedSize));
    const qint64 actual = QFileInfo(package).size();
    // A missing file has size 0, which would match an expected 0; asking for more than 0 keeps the
    // two apart.
    const bool sized = expected > 0 && actual == expected;
    // Without a stated size only a package that starts nothing may pass.
    if (!sized && !(expected == 0 && m_sKind != kAgent && QFileInfo::exists(package))) {
        logMessage(1, "[DeviceUpdateThread][verifyDownloadedPackage] %s: %lld bytes, %lld expected",
                   qPrintable(m_sFileName), static_cast<long long>(actual), static_cast<long long>(expected));
        QFile::remove(package);
        return WrongSize;
    }
    // With no digest given, the size test above is the whole check.
    if (m_sDigest.isEmpty())
        return Verified;
    // The job's digest is preferred because it saves reading a large package a second time.
    QByteArray digest = md5;
    if (digest.isEmpty()) {
        // Nothing was transferred (the file was complete): read it.
        QFile file(package);
        QCryptographicHash hash(QCryptographicHash::Md5);
        // If the file cannot be opened or read to its end, the digest stays empty and the package
        // fails below. The result is turned into hex because the script holds the digest as text.
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
            digest = hash.result().toHex();
    }
    if (!digest.isEmpty() && m_sDigest.compare(QString::fromLatin1(digest), Qt::CaseInsensitive) == 0)
        return Verified;
    logMessage(1, "[DeviceUpdateThread][verifyDownloadedPackage] %s: md5 %s, %s expected",
               qPrintable(m_sFileName), digest.constData(), qPrintable(m_sDigest));
    QFile::remove(package);
    // The listing describes the package just deleted, so it goes with it.
    QFile::remove(VurAgentCtrlMgr::listingPathOf(package));
    return WrongDigest;
}

void DeviceUpdateWorker::slotDownloadProcess(uint nRead, uint nTotal)
{
    emit emitStatus(DEVICE_DOWNLOADPROCESS, ScriptLines::progressText(m_sFileName, nRead, nTotal));
}

// Unpacks the package of the first script line, which must still be the one just downloaded. The
// tests run before the unpacking starts: the package itself, then for device packages the drive,
// whether it is mounted, the free space for an image, and links on the volume.
void DeviceUpdateWorker::doInstallUpdate()
{
    logMessage(1, "[DeviceUpdateThread][doInstallUpdate][Entry]");
    bool opened = false;
    const QStringList lines = ScriptLines::read(updateScript(), &opened);
    if (!opened || lines.isEmpty()) {
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    const QStringList fields = ScriptLines::fields(lines.first());
    const QString kind = ScriptLines::field(fields, 1);
    const QString package = WorkFiles::tempFile(ScriptLines::fileNameOf(ScriptLines::field(fields, 5)));
    if (kind != kAgent && kind != kApplication && kind != kImage) {
        // Nothing to unpack: dropped like any line that is not recorded.
        doWriteVerAndReDownload();
        return;
    }
    // Tested whole before anything is deleted or overwritten for it.
    const PackageCheck::Result checked = PackageCheck::check(package);
    if (!checked.ok) {
        logMessage(1, "[DeviceUpdateThread][doInstallUpdate] %s refused: %s", qPrintable(m_sFileName),
                   qPrintable(checked.reason));
        VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E03"),
                                                     QStringLiteral("package not verified"));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    // Kept for slotProcFinish, which compares these files with what really arrived in the target.
    m_unzipExpected = checked.files;
    // An agent package goes to the temp folder of the computer, so none of the device tests below
    // apply to it.
    if (kind == kAgent) {
        doUnzipUpdate(package, Folders::tempFolder(), kAgent);
        return;
    }
    if (m_sDrive.isEmpty()) {
        // No device root: never unpack into whatever folder we run in.
        logMessage(1, "[DeviceUpdateThread][doInstallUpdate] no device drive");
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    if (!Volumes::isMounted(m_sDrive)) {
        // The device left: its old mount folder is not to be filled on the computer.
        logMessage(1, "[DeviceUpdateThread][doInstallUpdate] device drive %s not mounted",
                   qPrintable(m_sDrive));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    // Takes off the last character of the drive, its closing separator: "E:/" becomes "E:".
    const QString target = m_sDrive.left(m_sDrive.size() - 1);
    if (kind == kImage) {
        VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
        // The listing lies beside the package under the same name: "Map.zip" has "Map.lst".
        QString listing = package;
        if (listing.endsWith(QLatin1String(".zip")))
            listing.replace(listing.size() - 4, 4, QStringLiteral(".lst"));
        const quint64 need = ctrl->getUnzipTotalSizeKBytes(listing);
        const quint64 free = ctrl->GetDeviceFreeSpace();
        logMessage(1, "[DeviceUpdateThread][doInstallUpdate] image need %llu KB, free %llu KB",
                   static_cast<unsigned long long>(need), static_cast<unsigned long long>(free));
        // An exact fit is refused too: with 5000 KB needed and 5000 KB free the image is not
        // unpacked. The status carries the KB needed.
        if (need >= free) {
            emit emitStatus(MAP_SIZENOTENOUGH, QString::number(need));
            return;
        }
    }
    const QString name = ScriptLines::fileNameOf(ScriptLines::field(fields, 5));
    InstallTarget::dropStaleListing(package);
    VurAgentCtrlMgr::getInstance()->GenUnzipFileInfo(name);
    // Uses the names PackageCheck found in the package, and has to come before the unpacking,
    // which writes to those paths.
    if (!InstallTarget::unpackLinkFree(m_sDrive, m_sDrive, checked.names)) {
        // Nothing is written through a link on the volume.
        logMessage(1, "[DeviceUpdateThread][doInstallUpdate] %s would unpack through a link",
                   qPrintable(name));
        VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E03"),
                                                     QStringLiteral("package not verified"));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    doUnzipUpdate(package, target, kind);
    logMessage(1, "[DeviceUpdateThread][doInstallUpdate][End]");
}

// Starts the archive tool in its own job and returns at once; slotProcFinish carries on when the
// job ends. The start text goes out before the tests, so a refusal here follows an announced
// start.
void DeviceUpdateWorker::doUnzipUpdate(const QString &sArchive, const QString &sTarget, const QString &sKind)
{
    logMessage(1, "[DeviceUpdateThread][doUnzipUpdate] src:%s, Dest:%s", qPrintable(sArchive),
               qPrintable(sTarget));
    emit emitStatus(DEVICE_INSTALLPROCESS, ScriptLines::unzipStartText(m_sFileName, sKind));
    if (!ArchiveTool::isAvailable()) {
        VurAgentCtrlMgr::getInstance()->setLastError(QString::fromLatin1(ArchiveTool::kMissingError),
                                                     QStringLiteral("7z.exe/7za not exist"));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    if (sKind == kAgent) {
        // The installer that is started later must come out of this package.
        QFile::remove(Folders::join(sTarget, installerName(m_sFileName)));
    } else if (!Volumes::isMounted(m_sDrive)) {
        logMessage(1, "[DeviceUpdateThread][doUnzipUpdate] device drive %s not mounted",
                   qPrintable(m_sDrive));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    // Set before the job starts, since slotDevRefresh and slotProcFinish use the flag to tell an
    // unpack onto the device from one into the temp folder.
    m_bUnpackOnDevice = sKind != kAgent;
    m_sUnzipTarget = sTarget;
    discardThread();
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setJobUnzip(sArchive, sTarget);
    if (m_bUnpackOnDevice)
        m_pThread->setUnzipVolume(m_sDrive);
    m_pThread->start(QThread::InheritPriority);
}

// Runs when the archive tool has ended. Only if the device is still there, the tool ended normally
// with code 0 and the expected files are found does the run go on to the next line.
void DeviceUpdateWorker::slotProcFinish(int nExitCode, QProcess::ExitStatus exitStatus)
{
    logMessage(1, "[DeviceUpdateWorker][slotProcFinish] nExitCode :%d", nExitCode);
    discardThread();
    // The flag is cleared before any status goes out, so a removal notice that arrives later does
    // not report the same unpack again.
    const bool onDevice = m_bUnpackOnDevice;
    m_bUnpackOnDevice = false;
    // Tested before the exit code, so a pulled device is reported as E07 and not as a plain
    // unpacking error.
    if (onDevice && !Volumes::isMounted(m_sDrive)) {
        // The device left while it was written: nothing is installed on it.
        logMessage(1, "[DeviceUpdateWorker][slotProcFinish] device drive %s gone", qPrintable(m_sDrive));
        VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E07"), QStringLiteral("device removed"));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    if (nExitCode != 0 || exitStatus != QProcess::NormalExit) {
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    // An exit code of 0 is not taken as proof: each missing file found here stops the run before
    // the line is recorded.
    const QStringList missing = InstallTarget::missingAfterUnpack(m_sUnzipTarget, m_unzipExpected);
    if (!missing.isEmpty()) {
        logMessage(1, "[DeviceUpdateWorker][slotProcFinish] %d files not unpacked, first %s",
                   int(missing.size()), qPrintable(missing.first()));
        VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E06"),
                                                     QStringLiteral("nothing unpacked"));
        emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
        return;
    }
    emit emitStatus(DEVICE_INSTALLPROCESS, ScriptLines::unzipEndText(m_sFileName));
    doWriteVerAndReDownload();
}

// The value is dropped. For an unpack this class reports the start and the end, with nothing in
// between.
void DeviceUpdateWorker::slotUnzipProcess(int nVal)
{
    Q_UNUSED(nVal);
}

// Acts when a device leaves while a job is unpacking onto it and its drive is no longer mounted;
// every other notice is ignored.
void DeviceUpdateWorker::slotDevRefresh(bool bArrival)
{
    // Only the run's own volume leaving counts, not a late notice of another.
    if (bArrival || !m_bUnpackOnDevice || !m_pThread || Volumes::isMounted(m_sDrive))
        return;
    logMessage(1, "[DeviceUpdateWorker][slotDevRefresh] device removed while unpacking: stopped");
    // Deleting the job ends the archive tool at once.
    discardThread();
    // With the flag down, a second notice for the same removal ends at the test above.
    m_bUnpackOnDevice = false;
    VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E07"), QStringLiteral("device removed"));
    emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
}

// Returns false both when the package held no installer of the expected name and when the program
// would not start; the caller reports either as E04.
bool DeviceUpdateWorker::startAgentInstaller(const QString &sInstaller)
{
    const QFileInfo info(sInstaller);
    if (!info.isFile()) {
        logMessage(1, "[DeviceUpdateThread][doWriteVerAndReDownload] no installer in the package");
        return false;
    }
    // The absolute path makes the start independent of the current folder.
    const bool started = Shell::startProgram(info.absoluteFilePath(), QStringList());
    logMessage(1, "[DeviceUpdateThread][doWriteVerAndReDownload] installer started: %d", int(started));
    return started;
}

// Closes the current line and moves the run on. The line is taken off the script and, if it counts
// as installed, added to the record; then the next download starts, or the run ends. An AGENT line
// is the exception: its installer is started and the script on disk is left as it was.
void DeviceUpdateWorker::doWriteVerAndReDownload()
{
    logMessage(1, "[DeviceUpdateThread][doWriteVerAndReDownload][Entry]");
    bool opened = false;
    QStringList lines = ScriptLines::read(updateScript(), &opened);
    if (opened && !lines.isEmpty()) {
        const QString line = lines.takeFirst();
        const QStringList fields = ScriptLines::fields(line);
        const QString kind = ScriptLines::field(fields, 1);
        const QString name = ScriptLines::fileNameOf(ScriptLines::field(fields, 5));
        if (kind == kAgent) {
            // The run ends here; the other lines wait for a later run.
            if (!startAgentInstaller(WorkFiles::tempFile(installerName(name)))) {
                VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E04"),
                                                             QStringLiteral("installer not started"));
                emit emitStatus(DEVICE_UNZIPERROR, QStringLiteral("true"));
                return;
            }
            // The installer takes over: whoever drives the chain ends it.
            emit emitStatus(AGENT_INSTALLERSTARTED, QString());
            return;
        }
        // An IMAGE line is always recorded, an APPLICATION line only when its version is higher
        // than the one on the device, equal not being enough. Lines of other kinds are dropped
        // without a record.
        bool recorded = kind == kImage;
        if (kind == kApplication) {
            const double offered = ScriptLines::versionNumber(ScriptLines::field(fields, 3));
            const double installed =
                ScriptLines::versionNumber(VurAgentCtrlMgr::getInstance()->currentDevInfo().sSwVer);
            recorded = offered > installed;
        }
        bool downloadOpened = false;
        QStringList done = ScriptLines::read(devDownloadScript(), &downloadOpened);
        if (downloadOpened) {
            if (recorded) {
                done << line;
                VurAgentCtrlMgr::getInstance()->GenUnzipFileInfo(name);
            }
            ScriptLines::write(devDownloadScript(), done);
        }
        // Must be written before doDownloadUpdate, which reads the script from disk again and
        // would otherwise fetch the same package once more.
        ScriptLines::write(updateScript(), lines);
    } else {
        lines.clear();
    }
    if (!lines.isEmpty()) {
        doDownloadUpdate();
        return;
    }
    logMessage(1, "[DeviceUpdateThread][doWriteVerAndReDownload]emit INSTALLUPDATE_SUCCESS.");
    // QFile::rename does not replace an existing file, so the used-up script has to go first. From
    // then on the update script holds the recorded lines.
    QFile::remove(updateScript());
    QFile::rename(devDownloadScript(), updateScript());
    // One IMAGE line anywhere in the run is enough for the map status, even if the last line was
    // of another kind.
    if (m_bImageDownloaded)
        emit emitStatus(MAP_INSTALLSUCCESS, QString());
    else
        emit emitStatus(INSTALLUPDATE_SUCCESS, QString());
}
