/*
 * Finds the rides and tracks of a device and builds the SOAP request that asks the service for the
 * sync list. doCheckSync() reads its JSON request, collects GPX files over the serial link or from
 * a mounted volume, turns each into a JSON node with a hash and hands the finished envelope on
 * through emitPreSync. The slower loops call pauseForEvents(), during which the receiver may
 * abandon this object, so m_bAbandoned is tested before the work goes on. Unusable rides do not
 * fail the check; they set m_bRidesIncomplete and, when damaged, m_bRidesCorrupt. The lists and
 * the request are also written to the work folder.
 */
#include "sync/presyncworker.h"

#include "core/fileread.h"
#include "core/folders.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "device/zartomkafun.h"
#include "net/json.h"
#include "platform/devicefiles.h"
#include "sync/procgpxxml.h"
#include "sync/ridetransfer.h"
#include "sync/sha2.h"
#include "sync/syncjson.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QTextStream>

#include <new>

namespace {

// Used for two units in recordHashInput(): characters when reading, bytes when cutting. Changing
// it changes the hash of longer files.
constexpr int kHashChars = 1499;
const QString kTempRcf = QStringLiteral("TempRCF.txt");

// Files and folders, folders first, each by name (case-sensitive); no hidden
// or system entries.
QFileInfoList listFolder(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                      QDir::DirsFirst | QDir::Name);
}

// The entries of a folder for the scans; false when it is no folder or
// lists nothing.
bool scanFolder(const QString &folder, QFileInfoList *entries)
{
    // QDir takes an empty path as the current directory, so without this test an empty folder name
    // would list unrelated files.
    if (!QFileInfo(folder).isDir())
        return false;
    *entries = listFolder(folder);
    return !entries->isEmpty();
}

// Looks at the last three characters only, in either case and without asking for a dot: "ride.gpx"
// and "RIDE.GPX" both pass.
bool endsInGpx(const QString &name)
{
    return name.right(3).toUpper() == QLatin1String("GPX");
}

// Cuts four characters without looking at them, so it relies on names that endsInGpx() has
// accepted: "Ride.gpx" gives "Ride". A name shorter than four characters comes back whole.
QString trackName(const QString &name)
{
    return name.size() < 4 ? name : name.left(name.size() - 4);
}

// &, < and > as entities: the request's element texts.
QString escapeText(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // Going character by character keeps the "&" of an inserted entity from being escaped again.
    // Quotes stay as they are, which is allowed in element text but would not be enough for an
    // attribute value.
    for (const QChar c : value) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

// The track folder below a data volume root; a root without its trailing
// "/" is joined as it is.
QString trackFolder(const QString &mount)
{
    if (mount.endsWith(QLatin1Char('/')))
        return DeviceFiles::resolve(mount, QStringLiteral("Kelpa/Tracks"));
    return mount + QStringLiteral("Kelpa/Tracks");
}

// Only the value is escaped. The name goes into both tags as it is and must be a valid element
// name.
QString requestParam(const char *name, const QString &value)
{
    const QString tag = QLatin1String(name);
    return QLatin1Char('<') + tag + QStringLiteral(" xsi:type=\"xsd:string\">") + escapeText(value) +
           QStringLiteral("</") + tag + QLatin1Char('>');
}

} // namespace

PreSyncWorker::PreSyncWorker(QString sRequest, QObject *parent)
    : QThread(parent), m_sRequest(std::move(sRequest)), m_sTempPath(Folders::tempFolder())
{
}

PreSyncWorker::~PreSyncWorker() = default;

// Lets pending events run once at least 40 ms have passed since the last time. With files of 15 ms
// each, the call after the third one sees 45 ms and runs them. False means the object has been
// abandoned and the caller must unwind without starting new work.
bool PreSyncWorker::pauseForEvents()
{
    // Callers that do not come through doCheckSync() have not started the clock yet.
    if (!m_slice.isValid())
        m_slice.start();
    if (m_slice.elapsed() >= 40) {
        // The receiver may go meanwhile; it then abandons this object and
        // leaves its deletion until the scan is off the stack.
        QCoreApplication::processEvents();
        // Restarted after the events, so the time spent on them is not counted against the next
        // slice of work.
        m_slice.restart();
    }
    return !m_bAbandoned;
}

// The return value is 0 on every path; the outcome travels by emitPreSync. It carries false and an
// empty text when the work folder or the link fails, and true with the request otherwise. An
// abandoned check emits nothing.
int PreSyncWorker::doCheckSync()
{
    logMessage(1, "[PreSyncWorker][doCheckSync][Entry]");
    m_slice.start();
    const QVariantMap request = parseJson(m_sRequest);
    const QString type = request.value(QStringLiteral("type")).toString();
    const QString mount = request.value(QStringLiteral("mount")).toString();
    const QString session = request.value(QStringLiteral("session")).toString();
    const QString user = request.value(QStringLiteral("user")).toString();

    VurAgentCtrlMgr::getInstance()->m_sSyncSession = session;

    QStringList records;
    QStringList tracks;
    if (type == QLatin1String("MkA")) {
        // The work folder is made again when it went, but never the data
        // folder it lies in: a data folder that is gone is no place for rides.
        if (!QFileInfo(m_sTempPath).isDir() && !QDir().mkdir(m_sTempPath)) {
            logMessage(1, "[PreSyncWorker][doCheckSync][End] no work folder");
            emit emitPreSync(false, QString());
            return 0;
        }
        // GPX files of an earlier check are removed first, because getRideFiles() takes every GPX
        // file in this folder for a ride of the current one.
        const QFileInfoList entries = listFolder(m_sTempPath);
        for (const QFileInfo &entry : entries) {
            if (entry.isFile() && endsInGpx(entry.fileName()))
                QFile::remove(entry.filePath());
        }
        ZartoMkAFun *link = ZartoMkAFun::getInstance();
        link->setPortName(mount);
        // Events run between the serial reads: a stop of the sync may
        // release this object meanwhile.
        QPointer<PreSyncWorker> self(this);
        const bool allRead = link->downloadRides(m_sTempPath);
        // self must be tested first: if the object is gone, reading m_bAbandoned would access
        // freed memory.
        if (!self || m_bAbandoned) {
            logMessage(1, "[PreSyncWorker][doCheckSync][End] stopped");
            return 0;
        }
        if (!allRead && RideTransfer::lastDownloadLinkFailed()) {
            // The device did not answer: the check failed, and no list is
            // asked for on what could not be read.
            logMessage(1, "[PreSyncWorker][doCheckSync][End] rides not read");
            // A failed check must not leave the records of an earlier one behind for the existence
            // check.
            QFile::remove(Folders::join(m_sTempPath, kTempRcf));
            emit emitPreSync(false, QString());
            return 0;
        }
        // A ride left on the device is no success: the sync says so at its
        // end.
        m_bRidesIncomplete = !allRead;
        // For this device type only rides are collected; tracks stays empty, and so does the track
        // part of the request.
        getRideFiles(m_sTempPath, records);
    } else if (!mount.isEmpty()) {
        const QString folder = trackFolder(mount);
        // Must be set before the scan, since doGetRecordFiles() uses it to cut the mount path off
        // the folder names.
        m_sScanRoot = mount;
        doGetRecordFiles(folder, records);
        getTrackFiles(folder, tracks);
    }
    // The scan results are not used above, as false also stands for an empty folder. The flag
    // alone tells whether the check was stopped.
    if (m_bAbandoned) {
        logMessage(1, "[PreSyncWorker][doCheckSync][End] stopped");
        return 0;
    }

    const QString rcfPath = Folders::join(m_sTempPath, WorkFiles::kRecordMeta);
    const QString tcfPath = Folders::join(m_sTempPath, WorkFiles::kTrackMeta);
    const QString tempRcfPath = Folders::join(m_sTempPath, kTempRcf);
    QString tcf;
    QString rcf;
    if (!tracks.isEmpty())
        tcf = doGenerateTCFFile(tracks, tcfPath);
    if (!records.isEmpty())
        rcf = doGenerateRCFFile(records, rcfPath);
    if (m_bAbandoned) {
        logMessage(1, "[PreSyncWorker][doCheckSync][End] stopped");
        return 0;
    }

    const QString sync = buildSyncListRequest(session, user, rcf, tcf);

    // The existence check acts on this check's records only: a check that
    // lists none leaves no earlier records for it.
    if (QFile::exists(tempRcfPath))
        QFile::remove(tempRcfPath);
    // QFile::copy() does not overwrite, so it depends on the removal just above. The test on
    // records matters because the record file of an earlier check may still lie in the work folder
    // when this one lists none.
    if (!records.isEmpty() && QFile::exists(rcfPath))
        QFile::copy(rcfPath, tempRcfPath);

    // The copy on disk is built with an empty session, so the session identifier is not written to
    // the file.
    doDumpCF(buildSyncListRequest(QString(), user, rcf, tcf),
             Folders::join(m_sTempPath, WorkFiles::kSyncRequestDump));

    logMessage(1, "[PreSyncWorker][doCheckSync][End]");
    // The receiver releases this object: nothing of it is used after this.
    emit emitPreSync(true, sync);
    return 0;
}

// Walks the folder tree and collects the rides in reading order. The result of the recursive calls
// is ignored: an empty subfolder gives false too, and after an abandoned scan each level stops at
// its own next pauseForEvents().
bool PreSyncWorker::doGetRecordFiles(const QString &sFolder, QStringList &records)
{
    QFileInfoList entries;
    if (!scanFolder(sFolder, &entries))
        return false;
    // "profile" is looked for below the data volume's root only: the folder
    // the volume is mounted under plays no part.
    const QString below =
        !m_sScanRoot.isEmpty() && sFolder.startsWith(m_sScanRoot) ? sFolder.mid(m_sScanRoot.size()) : sFolder;
    // Tested on the whole path below the root, so subfolders of a profile folder count as well.
    // With root "/media/profile1/", the folder "/media/profile1/Kelpa/Tracks" is cut to
    // "Kelpa/Tracks" and does not match, while "Kelpa/Tracks/Profile2" does.
    const bool profileFolder = below.toLower().contains(QLatin1String("profile"));
    for (const QFileInfo &entry : entries) {
        if (!pauseForEvents())
            return false;
        // Folders are handled before the profile test, so the walk still goes down through folders
        // whose own files are not taken.
        if (entry.isDir()) {
            doGetRecordFiles(entry.filePath(), records);
            continue;
        }
        const QString name = entry.fileName();
        if (!profileFolder || !endsInGpx(name) || name.toLower() == QLatin1String("surpriseme_route.gpx"))
            continue;
        // Separates the two failures of isValidGpx(): with read false the file could not be read
        // through, with read true its content is damaged.
        bool read = false;
        if (isValidGpx(entry.filePath(), &read))
            records.append(entry.filePath());
        else if (!read)
            m_bRidesIncomplete = true; // left on the device, not damaged
        else
            markCorrupt(); // the ride stays on the device, never sent
    }
    return true;
}

// A corrupt ride is also a missing one. Setting both flags here keeps m_bRidesCorrupt from being
// set without m_bRidesIncomplete.
void PreSyncWorker::markCorrupt()
{
    m_bRidesIncomplete = true;
    m_bRidesCorrupt = true;
}

// Checks the text encoding only. Whether the file is a GPX document with a usable summary is
// decided later in doAddRCFFileNode(). pRead may be null; otherwise it is false only after a
// failed read.
bool PreSyncWorker::isValidGpx(const QString &sPath, bool *pRead)
{
    // The bytes themselves are checked: a decoding pass would already have
    // replaced what is not UTF-8. A file that cannot be opened passes (the
    // record step finds it unreadable); one that fails part-way does not.
    if (pRead)
        *pRead = true;
    if (!QFile(sPath).open(QIODevice::ReadOnly))
        return true;
    QByteArray bytes;
    if (!FileRead::readWhole(sPath, &bytes)) {
        if (pRead)
            *pRead = false;
        logMessage(1, "[PreSyncWorker][isValidGpx] %s not read", qPrintable(sPath));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The text itself is not needed, but storing it in a QString is what runs the conversion:
    // decode() returns a lazy object, and hasError() would have nothing to report without it.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    if (decoder.hasError()) {
        logMessage(1, "[PreSyncWorker][isValidGpx] invalid UTF-8 string in %s", qPrintable(sPath));
        return false;
    }
    return true;
}

// Takes only the files directly in the folder, unlike doGetRecordFiles(), which goes down into
// subfolders. This keeps the rides in the profile folders out of the track list.
bool PreSyncWorker::getTrackFiles(const QString &sFolder, QStringList &tracks)
{
    QFileInfoList entries;
    if (!scanFolder(sFolder, &entries))
        return false;
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile() || !endsInGpx(entry.fileName()))
            continue;
        // A GPX file of zero length is deleted from the folder instead of being listed.
        if (entry.size() > 0)
            tracks.append(entry.filePath());
        else
            QFile::remove(sFolder + QLatin1Char('/') + entry.fileName());
    }
    return true;
}

// Lists the rides that the serial link has just stored. Sizes are not looked at here, so an empty
// file goes on to the record step and is judged there.
bool PreSyncWorker::getRideFiles(const QString &sFolder, QStringList &rides)
{
    QFileInfoList entries;
    if (!scanFolder(sFolder, &entries))
        return false;
    for (const QFileInfo &entry : entries) {
        if (entry.isFile() && endsInGpx(entry.fileName()))
            rides.append(entry.filePath());
    }
    return true;
}

// Builds the JSON array of the rides and writes it to sPath, from where doCheckSync() copies it to
// the file for the existence check. A ride that gives no hash or no node is left out and the
// others go on.
QString PreSyncWorker::doGenerateRCFFile(const QStringList &records, const QString &sPath)
{
    logMessage(1, "[PreSyncWorker][doGenerateRCFFile][Entry]");
    if (records.isEmpty()) {
        logMessage(1, "[SyncWorker][doGenerateRCFFile]can't be found");
        return QString();
    }
    QString text;
    try {
        bool first = true;
        for (const QString &path : records) {
            // The empty text is not taken for an empty list, because doCheckSync() tests
            // m_bAbandoned right after this.
            if (!pauseForEvents())
                return QString();
            QString hash;
            if (!doGenerateHash512(path, hash)) {
                m_bRidesIncomplete = true;
                continue;
            }
            const QFileInfo info(path);
            const QString node = doAddRCFFileNode(path, info.fileName(), QString::number(info.size()),
                                                  trackName(info.fileName()), hash);
            if (node.isEmpty())
                continue;
            // A flag is used instead of the index since any ride may be skipped. If the first of
            // three fails, the second must still open the array, giving "[B,C]" and not ",B,C".
            text += first ? QStringLiteral("[") : QStringLiteral(",");
            text += node;
            first = false;
        }
        // If no ride gave a node, the text stays empty and gets no lone "]".
        if (!first)
            text += QLatin1Char(']');
    } catch (const std::bad_alloc &error) {
        logMessage(1, "[SyncWorker][doGenerateRCFFile] failed: %s", error.what());
        return text;
    }
    doDumpCF(text, sPath);
    logMessage(1, "[PreSyncWorker][doGenerateRCFFile][End]");
    return text;
}

// Makes the JSON object of one ride from its file data and its GPX summary. An empty result tells
// doGenerateRCFFile() to leave the ride out; the flags for the final report are set here, where
// the reason is known.
QString PreSyncWorker::doAddRCFFileNode(const QString &sPath, const QString &sName, const QString &sSize,
                                        const QString &sTrackName, const QString &sHash)
{
    if (!QFileInfo::exists(sPath))
        return QString();
    ProcGpxXml gpx;
    if (!gpx.open(sPath)) {
        // A ride that is left on the device is no whole sync: one that could
        // not be read, or one that is no GPX document.
        if (gpx.readFailed())
            m_bRidesIncomplete = true;
        else
            markCorrupt();
        return QString();
    }
    // The ride is refused only if all four fields are blank. One that has a time but no position
    // or speed still passes.
    if (gpx.time.trimmed().isEmpty() && gpx.minlon.trimmed().isEmpty() && gpx.minlat.trimmed().isEmpty() &&
        gpx.avgspeed.trimmed().isEmpty()) {
        // Without its summary the service cannot take the ride.
        markCorrupt();
        return QString();
    }

    QString node;
    // The first member opens the object and later ones are preceded by a comma, so members can be
    // left out freely. Values are written as JSON strings, numbers included; keys are not escaped
    // and must be plain.
    auto add = [&node](const char *key, const QString &value) {
        node += node.isEmpty() ? QStringLiteral("{") : QStringLiteral(",");
        node += QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":") + SyncJson::quoted(value);
    };
    add("o_file", sName);
    add("o_file_location", sPath);
    add("o_filesize", sSize);
    add("o_track_name", sTrackName);
    add("o_type", gpx.type);
    add("o_profile", gpx.profile);
    add("o_fileid", gpx.fileid);
    add("o_time", gpx.time);
    add("o_length", gpx.length);
    add("o_timelength", gpx.timelength);
    add("o_minlat", gpx.minlat);
    add("o_minlon", gpx.minlon);
    add("o_maxlat", gpx.maxlat);
    add("o_maxlon", gpx.maxlon);
    add("o_avgspeed", gpx.avgspeed);
    add("o_maxspeed", gpx.maxspeed);
    add("o_minacceleration", gpx.minacceleration);
    add("o_maxacceleration", gpx.maxacceleration);
    add("o_minaltitude", gpx.minaltitude);
    add("o_maxaltitude", gpx.maxaltitude);
    add("o_totalascent", gpx.totalascent);
    add("o_totaldescent", gpx.totaldescent);
    add("o_calories", gpx.calories);
    add("o_avggrade", gpx.avggrade);
    add("o_avgcadence", gpx.avgcadence);
    add("o_maxcadence", gpx.maxcadence);
    // The three heart rate members go together: one value that is not blank brings in all three,
    // and a ride without any has none of the keys. Cadence and power are written even when blank.
    if (!gpx.avgheartrate.trimmed().isEmpty() || !gpx.minheartrate.trimmed().isEmpty() ||
        !gpx.maxheartrate.trimmed().isEmpty()) {
        add("o_avgheartrate", gpx.avgheartrate);
        add("o_minheartrate", gpx.minheartrate);
        add("o_maxheartrate", gpx.maxheartrate);
    }
    add("o_cumulativepower", gpx.cumulativepower);
    add("o_maximumpower", gpx.maximumpower);
    add("o_tsspower", gpx.tsspower);
    add("o_averagepower", gpx.averagepower);
    add("o_normalizedpower", gpx.normalizedpower);
    add("o_hash", sHash);
    node += QLatin1Char('}');
    return node;
}

// Builds the JSON array of the tracks in the same way as the ride list, but each track adds a
// node, so the index is enough to place the bracket and the commas.
QString PreSyncWorker::doGenerateTCFFile(const QStringList &tracks, const QString &sPath)
{
    logMessage(1, "[PreSyncWorker][doGenerateTCFFile][Entry]");
    if (tracks.isEmpty()) {
        logMessage(1, "[SyncWorker][doGenerateTCFFile]can't be found");
        return QString();
    }
    QString text;
    try {
        for (int i = 0; i < tracks.size(); ++i) {
            if (!pauseForEvents())
                return QString();
            const QString &path = tracks.at(i);
            QString hash;
            doGenerateHash512(path, hash);
            const QFileInfo info(path);
            text += i == 0 ? QStringLiteral("[") : QStringLiteral(",");
            text += doAddTCFFileNode(info.fileName(), path, QString::number(info.size()),
                                     trackName(info.fileName()), hash);
        }
        text += QLatin1Char(']');
    } catch (const std::bad_alloc &error) {
        logMessage(1, "[SyncWorker][doGenerateTCFFile] failed: %s", error.what());
        return text;
    }
    doDumpCF(text, sPath);
    logMessage(1, "[PreSyncWorker][doGenerateTCFFile][End]");
    return text;
}

// Uses the same key names as a ride node for file, location, size, track name and hash, without
// the summary. SyncJson::quoted() supplies the quotes around the values, so only the keys carry
// their own.
QString PreSyncWorker::doAddTCFFileNode(const QString &sName, const QString &sPath, const QString &sSize,
                                        const QString &sTrackName, const QString &sHash)
{
    return QStringLiteral("{\"o_file\":") + SyncJson::quoted(sName) +
           QStringLiteral(",\"o_file_location\":") + SyncJson::quoted(sPath) +
           QStringLiteral(",\"o_filesize\":") + SyncJson::quoted(sSize) +
           QStringLiteral(",\"o_track_name\":") + SyncJson::quoted(sTrackName) +
           QStringLiteral(",\"o_hash\":") + SyncJson::quoted(sHash) + QLatin1Char('}');
}

// Gives the bytes that are hashed: the start of the file, limited by characters and then by bytes.
// 1499 ASCII characters give 1499 bytes and stay whole; 1499 two-byte characters give 2998 and are
// cut to 1499, which may split a character. The result must stay the same for a file, or its hash
// would no longer match an earlier one.
QByteArray PreSyncWorker::recordHashInput(QIODevice *device)
{
    QTextStream stream(device);
    stream.setEncoding(QStringConverter::Utf8);
    QByteArray bytes = stream.read(kHashChars).toUtf8();
    if (bytes.size() > kHashChars)
        bytes.truncate(kHashChars);
    // sha512Hex() gets a pointer without a length, so the input is ended at the first zero byte.
    // The returned bytes are then exactly the ones hashed.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

bool PreSyncWorker::doGenerateHash512(const QString &sPath, QString &sOutput)
{
    logMessage(1, "[PreSyncWorker][doGenerateHash512][Entry]");
    return recordHash(sPath, &sOutput);
}

// Appends to sOutput instead of replacing it, so callers must pass an empty string. When the file
// cannot be read, sOutput is left untouched.
bool PreSyncWorker::recordHash(const QString &sPath, QString *sOutput)
{
    // Read whole: a prefix cut by a read error would give another hash.
    QByteArray bytes;
    if (!FileRead::readWhole(sPath, &bytes))
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray input = recordHashInput(&buffer);
    // SHA-512 gives 64 bytes, which is 128 hex digits plus the closing zero.
    char hex[129];
    Sha2 sha;
    sha.sha512Hex(input.constData(), hex);
    *sOutput += QLatin1String(hex);
    return true;
}

bool PreSyncWorker::doDumpCF(const QString &sText, const QString &sPath)
{
    logMessage(1, "[PreSyncWorker][doDumpCF]");
    if (QFile::exists(sPath))
        QFile::remove(sPath);
    QFile file(sPath);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        out << sText;
        // The stream holds text in its own buffer and must pass it on while the file is still
        // open; without the flush, closing first would lose it.
        out.flush();
        file.close();
    }
    return true;
}

// The two lists are JSON texts inside XML elements, so they are escaped twice, for JSON in their
// nodes and for XML here. A track named "A&B" travels as "A&amp;B" and is read back as "A&B"
// before the JSON is parsed. An empty list is sent as an empty element, not left out.
QString PreSyncWorker::buildSyncListRequest(const QString &sSession, const QString &sUser,
                                            const QString &sRcf, const QString &sTcf)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<soapenv:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<soapenv:Header/><soapenv:Body>"
        "<getRouteSyncList soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">");
    xml += requestParam("SessionID", sSession);
    xml += requestParam("CustomerEMail", sUser);
    xml += requestParam("RCFMetaData", sRcf);
    xml += requestParam("TCFMetaData", sTcf);
    xml += QStringLiteral("</getRouteSyncList></soapenv:Body></soapenv:Envelope>");
    return xml;
}

// The result includes the surrounding quotes, so callers must not add their own.
QString PreSyncWorker::jsonString(const QString &sValue)
{
    return SyncJson::quoted(sValue);
}
