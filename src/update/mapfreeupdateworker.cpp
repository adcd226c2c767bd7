#include "update/mapfreeupdateworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "maps/proccountryxml.h"
#include "net/json.h"
#include "net/workerthread.h"
#include "platform/archivetool.h"
#include "platform/devicefiles.h"
#include "update/procavailableaddmapxml.h"
#include "update/procmaphistoryxml.h"
#include "update/procmaplanguagexml.h"
#include "update/procmapxml.h"
#include "update/procquerymapcreditxml.h"
#include "update/scriptlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kCredits = QStringLiteral("SellMapCredits");
// A mismatching package is fetched again this often before the loop gives up.
constexpr int kChecksumRetries = 1;

QString tempPath(const QString &name)
{
    return WorkFiles::tempFile(name);
}

QString mapScript()
{
    return tempPath(WorkFiles::kMapScript);
}

QString builtIn(const char *host, const char *path)
{
    return QStringLiteral("https://%1%2").arg(QLatin1String(host), QLatin1String(path));
}

QString setting(const char *key, const QString &fallback)
{
    const QString value = IniSettings().getString(QStringLiteral("URL"), QString::fromLatin1(key));
    return value.isEmpty() ? fallback : value;
}

// Address and digest of a map-script line (they move one field along in a
// "SellMapCredits" line).
QString addressOf(const QStringList &fields)
{
    return ScriptLines::field(fields, ScriptLines::field(fields, 1) == kCredits ? 8 : 7);
}

QString digestOf(const QStringList &fields)
{
    return ScriptLines::field(fields, ScriptLines::field(fields, 1) == kCredits ? 9 : 8);
}

bool isDevicePackage(const QString &fileName)
{
    return fileName.contains(QLatin1String("Rom")) || fileName.contains(QLatin1String("App")) ||
           fileName.contains(QLatin1String("Zarto"));
}

const char *typeName(int type)
{
    switch (type) {
    case MapFreeUpdateWorker::CHECKMAP:
        return "CHECKMAP";
    case MapFreeUpdateWorker::CHECKMAPHISTORY:
        return "CHECKMAPHISTORY";
    case MapFreeUpdateWorker::DOWNLOADMAP:
        return "DOWNLOADMAP";
    case MapFreeUpdateWorker::QUERYMAPCREDIT:
        return "QUERYMAPCREDIT";
    case MapFreeUpdateWorker::QUERYADDMAP:
        return "QUERYADDMAP";
    case MapFreeUpdateWorker::QUERYADDMAPHISTORY:
        return "QUERYADDMAPHISTORY";
    case MapFreeUpdateWorker::GETESHOPURL:
        return "GETESHOPURL";
    case MapFreeUpdateWorker::GETMAPLANGUAGE:
        return "GETMAPLANGUAGE";
    default:
        return nullptr;
    }
}

} // namespace

MapFreeUpdateWorker::MapFreeUpdateWorker(bool bAutoCheck, QObject *parent)
    : QObject(parent), m_bAutoCheck(bAutoCheck)
{
    logMessage(1, "[MapFreeUpdateThread][MapFreeUpdateThread][Entry]");
    m_sMapReplyFile = tempPath(QStringLiteral("mapfreework.xml"));
    m_sEshopReplyFile = tempPath(QStringLiteral("eshopurlwork.xml"));
    m_sCreditReplyFile = tempPath(QStringLiteral("querymapcreditwork.xml"));
    m_sAddMapReplyFile = tempPath(QStringLiteral("queryaddmapwork.xml"));
    m_sLanguageReplyFile = tempPath(QStringLiteral("maplanguagework.xml"));
    m_sMapUpdateUrl =
        setting("MapUpdate", builtIn("update.zarto.example", "/KelpaAgentMapUpdate/VurmoreMapUpdate.action"));
    m_sEshopUrl = setting("Eshop", builtIn("update.zarto.example", "/KelpaAgentMapUpdate/Eshop.action"));
    m_sLanguageUrl =
        setting("MapLanguage", builtIn("update.zarto.example", "/KelpaAgentMapUpdate/VurmoreUtility.action"));
    m_sCountryXmlUrl = setting("CountryXml", builtIn("download.zarto.example",
                                                     "/VurZarto/AP/Docs/CountriesSource/country_global.xml"));
    setObjectName(QStringLiteral("MapFreeUpdateWorker"));
    const QString downloaded = tempPath(WorkFiles::kMapDownloadScript);
    if (QFile::exists(downloaded))
        QFile::remove(downloaded);
    logMessage(1, "[MapFreeUpdateThread][MapFreeUpdateThread][End]");
}

MapFreeUpdateWorker::~MapFreeUpdateWorker()
{
    logMessage(1, "[MapFreeUpdateThread][~MapFreeUpdateThread][Entry]");
    delete m_pThread;
    m_pThread = nullptr;
    logMessage(1, "[MapFreeUpdateThread][~MapFreeUpdateThread][End]");
}

// ---- requests ------------------------------------------------------------------

QString MapFreeUpdateWorker::buildRequestDocument(const QString &sType,
                                                  const QList<QPair<QString, QString>> &params)
{
    QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><VurMoreUpdate><request>");
    const auto param = [&doc](const QString &name, const QString &value) {
        doc += QStringLiteral("<param name=\"") + ScriptLines::xmlEscaped(name) +
               QStringLiteral("\" value=\"") + ScriptLines::xmlEscaped(value) + QStringLiteral("\"/>");
    };
    param(QStringLiteral("type"), sType);
    for (const auto &pair : params)
        param(pair.first, pair.second);
    doc += QStringLiteral("</request></VurMoreUpdate>");
    return doc;
}

void MapFreeUpdateWorker::readDeviceRequest(const QString &sRequest)
{
    const QVariantMap request = parseJson(sRequest);
    const auto value = [&request](const char *key) {
        return request.value(QString::fromLatin1(key)).toString();
    };
    m_sModel = value("model");
    m_sSku = value("sku");
    m_sUuid = value("uuid");
    m_sBmVersion = value("bm");
    m_sTaVersion = value("ta");
    m_sOsmVersion = value("osm");
    m_sCountryVersion = value("country");
    m_sIgnVersion = value("ign");
}

void MapFreeUpdateWorker::sendRequest(int nType, const QString &sUrl, const QString &sBody,
                                      const QString &sReplyFile)
{
    m_nType = nType;
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setJobRequest(sUrl, sBody, sReplyFile, false);
    m_pThread->start(QThread::InheritPriority);
}

namespace {
QList<QPair<QString, QString>> deviceParams(const QString &model, const QString &sku, const QString &uuid)
{
    return {{QStringLiteral("model"), model}, {QStringLiteral("sku"), sku}, {QStringLiteral("UUID"), uuid}};
}
} // namespace

void MapFreeUpdateWorker::checkMapFreeUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][checkMapFreeUpdate]");
    m_sRequest = sRequest;
    doCheckMapFreeUpdate(sRequest);
}

void MapFreeUpdateWorker::queryAddMapUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][queryAddMapUpdate]");
    m_sRequest = sRequest;
    doQueryAddMap(sRequest);
}

void MapFreeUpdateWorker::chkBuyMapAvailData(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][chkBuyMapAvailData]");
    m_sRequest = sRequest;
    doChkBuyMapAvailData(sRequest);
}

void MapFreeUpdateWorker::checkQueryMapCredit(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateThread][checkQueryMapCredit]");
    m_sRequest = sRequest;
    doQueryCreditHistoryMapUpdate(sRequest);
}

void MapFreeUpdateWorker::doCheckMapFreeUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doCheckMapFreeUpdate][Entry]");
    readDeviceRequest(sRequest);
    sendRequest(
        CHECKMAP, m_sMapUpdateUrl,
        buildRequestDocument(QStringLiteral("VurMoreDeviceMapData"), deviceParams(m_sModel, m_sSku, m_sUuid)),
        m_sMapReplyFile);
}

void MapFreeUpdateWorker::doCheckMapHistoryUpdate(QString sRequest)
{
    Q_UNUSED(sRequest);
    logMessage(1, "[MapFreeUpdateWorker][doCheckMapHistoryUpdate][Entry]");
    sendRequest(CHECKMAPHISTORY, m_sMapUpdateUrl,
                buildRequestDocument(QStringLiteral("VurMoreDeviceDownloadHistory"),
                                     deviceParams(m_sModel, m_sSku, m_sUuid)),
                m_sMapReplyFile);
}

void MapFreeUpdateWorker::doQueryAddMap(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doQueryAddMap][Entry]");
    readDeviceRequest(sRequest);
    const QString doc =
        buildRequestDocument(QStringLiteral("VurMoreDeviceMapData"), deviceParams(m_sModel, m_sSku, m_sUuid));
    sendRequest(QUERYADDMAP, m_sMapUpdateUrl, doc, m_sAddMapReplyFile);
}

void MapFreeUpdateWorker::doQueryAddMapHistoryUpdate(QString sRequest)
{
    Q_UNUSED(sRequest);
    logMessage(1, "[MapFreeUpdateWorker][doQueryAddMapHistoryUpdate][Entry]");
    const QString doc = buildRequestDocument(QStringLiteral("VurMoreDeviceDownloadHistory"),
                                             deviceParams(m_sModel, m_sSku, m_sUuid));
    sendRequest(QUERYADDMAPHISTORY, m_sMapUpdateUrl, doc, m_sAddMapReplyFile);
}

void MapFreeUpdateWorker::doChkBuyMapAvailData(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doChkBuyMapAvailData][Entry]");
    readDeviceRequest(sRequest);
    sendRequest(GETESHOPURL, m_sMapUpdateUrl,
                buildRequestDocument(QStringLiteral("VurMoreAvailableAdditionData"),
                                     deviceParams(m_sModel, m_sSku, m_sUuid)),
                m_sEshopReplyFile);
}

void MapFreeUpdateWorker::doQueryCreditHistoryMapUpdate(QString sRequest)
{
    logMessage(1, "[MapFreeUpdateWorker][doQueryCreditHistoryMapUpdate][Entry]");
    readDeviceRequest(sRequest);
    const QString doc = buildRequestDocument(QStringLiteral("VurMoreDeviceDownloadHistory"),
                                             deviceParams(m_sModel, m_sSku, m_sUuid));
    sendRequest(QUERYCREDITHISTORY, m_sMapUpdateUrl, doc, m_sMapReplyFile);
}

void MapFreeUpdateWorker::doQueryMapCredit(QString sRequest)
{
    Q_UNUSED(sRequest);
    logMessage(1, "[MapFreeUpdateWorker][doQueryMapCredit][Entry]");
    QString notes;
    for (const QString &line : ScriptLines::read(mapScript())) {
        const QStringList fields = ScriptLines::fields(line);
        if (ScriptLines::field(fields, 1) == QLatin1String("history") &&
            ScriptLines::field(fields, 5).contains(QLatin1String("TA")))
            notes = ScriptLines::field(fields, 5);
    }
    const QString doc =
        buildRequestDocument(QStringLiteral("VurMoreMapCreditQuery"),
                             {{QStringLiteral("Notes"), notes}, {QStringLiteral("UUID"), m_sUuid}});
    sendRequest(QUERYMAPCREDIT, m_sEshopUrl, doc, m_sCreditReplyFile);
}

void MapFreeUpdateWorker::GetCountryString(QString langCode)
{
    logMessage(1, "[MapFreeUpdateThread][GetCountryString]");
    sendRequest(GETMAPLANGUAGE, m_sLanguageUrl,
                buildRequestDocument(QStringLiteral("VurMoreAgentLanguage"),
                                     {{QStringLiteral("langCode"), langCode}}),
                m_sLanguageReplyFile);
}

void MapFreeUpdateWorker::GetCountryGroup()
{
    logMessage(1, "[GetCountryGroup][GetCountryGroup]");
    m_nType = GETCOUNTRYGROUP;
    m_sFileName.clear();
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setJobDownload(m_sCountryXmlUrl, tempPath(WorkFiles::kCountryXml), QString());
    m_pThread->start(QThread::InheritPriority);
}

// ---- replies ---------------------------------------------------------------------

bool MapFreeUpdateWorker::procFreeMap()
{
    ProcMapXml reader;
    return reader.open(m_sMapReplyFile);
}

bool MapFreeUpdateWorker::procHistoryMap()
{
    ProcMapHistoryXml reader;
    return reader.open(m_sMapReplyFile);
}

bool MapFreeUpdateWorker::procAddMap()
{
    ProcMapXml reader;
    return reader.openAddMap(m_sAddMapReplyFile);
}

bool MapFreeUpdateWorker::procAddMapHistory()
{
    ProcMapHistoryXml reader;
    return reader.openAddMap(m_sAddMapReplyFile);
}

bool MapFreeUpdateWorker::procQueryMapCredit()
{
    ProcQueryMapCreditXml reader;
    return reader.open(m_sCreditReplyFile);
}

bool MapFreeUpdateWorker::procAvailableAddMap()
{
    ProcAvailableAddMapXml reader;
    return reader.open(m_sEshopReplyFile);
}

bool MapFreeUpdateWorker::procMapLanguage()
{
    ProcMapLanguageXml reader;
    const bool ok = reader.open(m_sLanguageReplyFile);
    if (ok)
        VurAgentCtrlMgr::getInstance()->LoadCountryLangScript();
    return ok;
}

bool MapFreeUpdateWorker::procCountryGroup()
{
    ProcCountryXml reader;
    return reader.generateCountryScript();
}

void MapFreeUpdateWorker::netFinish(bool bSuccess)
{
    if (const char *name = typeName(m_nType))
        logMessage(1, "[MapFreeUpdateWorker][netFinish][%s]", name);
    QByteArray md5;
    if (m_pThread && m_nType == DOWNLOADMAP)
        md5 = m_pThread->downloadMd5();
    delete m_pThread;
    m_pThread = nullptr;
    if (!bSuccess && m_nType != GETCOUNTRYGROUP) {
        if (m_nType == DOWNLOADMAP)
            endDownloadLoopFailed();
        else
            emit emitStatus(MAP_INTERNETERROR, QStringLiteral("true"));
        return;
    }
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    switch (m_nType) {
    case CHECKMAP:
        if (procFreeMap())
            doCheckMapHistoryUpdate(m_sRequest);
        else
            emit emitStatus(MAP_CHECKERROR, QStringLiteral("proc map error"));
        break;
    case CHECKMAPHISTORY:
        if (procHistoryMap() && GenerateMapScript(false) && appendMapToMapList())
            emit emitStatus(MAP_CHECKSUCCESS,
                            m_bAutoCheck ? QStringLiteral("AutoCheck") : QStringLiteral("success"));
        else
            emit emitStatus(MAP_CHECKERROR, QStringLiteral("proc history map error"));
        break;
    case DOWNLOADMAP:
        m_sCheckSum = m_sCheckSum.trimmed();
        logMessage(1, "[MapFreeUpdateWorker][netFinish][DOWNLOADMAP]%s", qPrintable(m_sDownloadFile));
        emit emitStatus(MAP_DOWNLOADONE, m_sFileName);
        {
            bool good = true;
            const qint64 expected = m_sExpectedSize.toLongLong();
            if (expected > 0 && QFileInfo(m_sDownloadFile).size() != expected) {
                logMessage(1, "[MapFreeUpdateWorker][netFinish] size %lld, %lld expected",
                           static_cast<long long>(QFileInfo(m_sDownloadFile).size()),
                           static_cast<long long>(expected));
                good = false;
            } else if (!md5.isEmpty() &&
                       m_sCheckSum.compare(QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"),
                                           Qt::CaseInsensitive) != 0) {
                good = m_sCheckSum.compare(QString::fromLatin1(md5), Qt::CaseInsensitive) == 0;
                logMessage(1, "[MapFreeUpdateWorker][netFinish] md5 %s expected %s", md5.constData(),
                           qPrintable(m_sCheckSum));
                if (good)
                    writeDigestFile(m_sDownloadFile, md5);
            } else {
                // Nothing was transferred (the file was complete): read it.
                good = ctrl->ChkFileCheckSume(m_sDownloadFile, m_sCheckSum);
            }
            if (!good) {
                QFile::remove(m_sDownloadFile);
                QFile::remove(VurAgentCtrlMgr::listingPathOf(m_sDownloadFile));
                if (++m_nChecksumFailures > kChecksumRetries) {
                    // A package that keeps arriving damaged is not installed.
                    ctrl->setLastError(QStringLiteral("E03"), QStringLiteral("checksum mismatch"));
                    endDownloadLoopFailed();
                    return;
                }
            } else {
                m_nChecksumFailures = 0;
                moveDownloadedLine();
            }
        }
        doDownloadUpdate();
        break;
    case QUERYMAPCREDIT:
        if (procQueryMapCredit()) {
            ctrl->GenerateCreditExpiredDay();
            emit emitStatus(MAP_CREDIT_SUCCESS, QString());
        } else {
            emit emitStatus(MAP_CREDIT_ERROR, QString());
        }
        break;
    case QUERYADDMAP:
        procAddMap();
        if (hasAddMapResult())
            emit emitStatus(MAP_QUERYADDMAP, QString());
        else
            doQueryAddMapHistoryUpdate(m_sRequest);
        break;
    case QUERYADDMAPHISTORY:
        procAddMapHistory();
        emit emitStatus(MAP_QUERYADDMAP, QString());
        break;
    case GETESHOPURL:
        if (procAvailableAddMap()) {
            ctrl->GenerateEShopURL();
            emit emitStatus(MAP_ESHOPURL_SUCCESS, QString());
        } else {
            emit emitStatus(MAP_ESHOPURL_ERROR, QString());
        }
        break;
    case GETMAPLANGUAGE:
        procMapLanguage();
        emit emitStatus(MAP_DOWNLOADCOUNTRYLANG, QString());
        break;
    case QUERYCREDITHISTORY:
        if (procHistoryMap())
            doQueryMapCredit(m_sRequest);
        else
            // The map page waits for one of the credit results.
            emit emitStatus(MAP_CREDIT_ERROR, QString());
        break;
    case GETCOUNTRYGROUP:
        if (!procCountryGroup())
            writeDefaultCountryScript();
        GetCountryString(ctrl->m_sLangCode);
        break;
    default:
        break;
    }
}

// ---- map script and download lists --------------------------------------------

namespace {

struct Marker
{
    const char *text;
    int version; // index into the running versions
};

} // namespace

bool MapFreeUpdateWorker::GenerateMapScript(bool bFlag)
{
    Q_UNUSED(bFlag);
    logMessage(1, "[MapFreeUpdateWorker][GenerateMapScript][Entry]");
    bool opened = false;
    const QStringList lines = ScriptLines::read(mapScript(), &opened);
    if (!opened)
        return false;
    // TeleAtlas and Navteq share the one installed version.
    const double installed[5] = {
        ScriptLines::versionNumber(m_sBmVersion), ScriptLines::versionNumber(m_sTaVersion),
        ScriptLines::versionNumber(m_sOsmVersion), ScriptLines::versionNumber(m_sCountryVersion),
        ScriptLines::versionNumber(m_sIgnVersion)};
    double running[5] = {installed[0], installed[1], installed[2], installed[3], installed[4]};
    static const Marker kMarkers[] = {{"BM-", 0},  {"TA-", 1},        {"NQ", 1},
                                      {"OSM-", 2}, {"CountryID-", 3}, {"IGN-", 4}};
    QStringList kept;
    for (const QString &line : lines) {
        const QStringList fields = ScriptLines::fields(line);
        if (ScriptLines::field(fields, 1).contains(kCredits) &&
            ScriptLines::field(fields, 7) == QLatin1String("0"))
            continue;
        const QString notes = ScriptLines::field(fields, 5);
        const double version = ScriptLines::versionNumber(ScriptLines::field(fields, 2));
        for (const Marker &marker : kMarkers) {
            // Newer than the device, and not older than what was kept of the
            // kind: packages of several regions often share one version.
            if (notes.contains(QLatin1String(marker.text)) && version > installed[marker.version] &&
                version >= running[marker.version]) {
                running[marker.version] = version;
                kept << line;
            }
        }
    }
    const QString text = buildMapScriptText(kept);
    QStringList out = text.split(QStringLiteral("\r\n"));
    out.removeLast();
    const bool ok = ScriptLines::write(mapScript(), out);
    logMessage(1, "[MapFreeUpdateWorker][GenerateMapScript][End] %d lines", int(out.size()));
    return ok;
}

QString MapFreeUpdateWorker::buildMapScriptText(const QStringList &lines)
{
    static const char *const kKinds[] = {"BM-", "TA-", "NQ", "OSM-", "IGN-", "CountryID-"};
    const auto notesOf = [](const QString &line) { return ScriptLines::field(ScriptLines::fields(line), 5); };
    const auto versionOf = [](const QString &line) {
        return ScriptLines::versionNumber(ScriptLines::field(ScriptLines::fields(line), 2));
    };
    QStringList remaining;
    for (const QString &line : lines) {
        const QString notes = notesOf(line);
        QString kind;
        for (const char *marker : kKinds) {
            if (notes.contains(QLatin1String(marker)))
                kind = QLatin1String(marker);
        }
        if (kind == QLatin1String("NQ"))
            kind = QStringLiteral("NQ-");
        bool newer = false;
        if (!kind.isEmpty()) {
            for (const QString &other : lines) {
                if (notesOf(other).contains(kind) && versionOf(other) > versionOf(line)) {
                    newer = true;
                    break;
                }
            }
        }
        if (!newer)
            remaining << line;
    }
    static const char *const kOrder[] = {"BM-", "CountryID-", "OSM-", "NQ", "TA-", "IGN-"};
    QString text;
    for (const char *marker : kOrder) {
        for (const QString &line : remaining) {
            if (notesOf(line).contains(QLatin1String(marker)))
                text += line + QStringLiteral("\r\n");
        }
    }
    return text;
}

bool MapFreeUpdateWorker::appendMapToMapList()
{
    logMessage(1, "[MapFreeUpdateWorker][appendMapToMapList][Entry]");
    bool mapOpened = false;
    const QStringList map = ScriptLines::read(mapScript(), &mapOpened);
    if (!mapOpened)
        return false;
    bool listOpened = false;
    const QString list = tempPath(WorkFiles::kMapListScript);
    const QStringList old = ScriptLines::read(list, &listOpened);
    if (!listOpened)
        return false;
    return ScriptLines::write(list, old + map);
}

void MapFreeUpdateWorker::moveDownloadedLine()
{
    logMessage(1, "[MapFreeUpdateWorker][moveDownloadedLine][Entry]");
    bool opened = false;
    QStringList lines = ScriptLines::read(mapScript(), &opened);
    if (!opened || lines.isEmpty())
        return;
    const QString first = lines.takeFirst();
    const QString record = tempPath(WorkFiles::kMapDownloadScript);
    bool recordOpened = false;
    QStringList done = ScriptLines::read(record, &recordOpened);
    if (recordOpened) {
        done << first;
        const QStringList fields = ScriptLines::fields(first);
        VurAgentCtrlMgr::getInstance()->GenUnzipFileInfo(ScriptLines::field(fields, 5) + QLatin1Char('/') +
                                                         ScriptLines::fileNameOf(addressOf(fields)));
        ScriptLines::write(record, done);
    }
    ScriptLines::write(mapScript(), lines);
}

bool MapFreeUpdateWorker::hasAddMapResult()
{
    bool opened = false;
    const QStringList lines = ScriptLines::read(tempPath(WorkFiles::kQueryAddMapWork), &opened);
    for (const QString &line : lines) {
        if (ScriptLines::field(ScriptLines::fields(line), 1).contains(QLatin1String("AdditionalMaps")))
            return true;
    }
    return false;
}

void MapFreeUpdateWorker::writeDefaultCountryScript()
{
    logMessage(1, "[MapFreeUpdateWorker][writeDefaultCountryScript][Entry]");
    const QString path = tempPath(WorkFiles::kCountryScript);
    QFile::remove(path);
    const QStringList lines{
        QStringLiteral("China:China"),
        QStringLiteral(
            "USA &amp; Canada:Alberta_Canada,Arizona_USA,British_Columbia_Canada,California_USA,Colorado_USA,"
            "Connecticut_USA,Delaware_USA, "
            "Florida_USA,Georgia_USA,Idaho_USA,Illinois_USA,Indiana_USA,Iowa_USA,"
            "Kentucky_USA,Maine_USA,Manitoba_Canada,Maryland_USA,Massachusetts_USA,Michigan_USA,Minnesota_"
            "USA,"
            "Montana_USA,Nevada_USA,Newfoundland_And_Labrador_Canada,New_Brunswick_Canada,New_Hampshire_USA,"
            "New_Jersey_USA,New_York_USA,Northwest_Territories_Canada,North_Carolina_USA,North_Dakota_USA,"
            "Nova_Scotia_Canada,Nunavut_Canada,Ohio_USA,Ontario_Canada,Oregon_USA,Pennsylvania_USA,"
            "Prince_Edward_Island_Canada,Quebec_Canada,Rhode_Island_USA,Saskatchewan_Canada,South_Carolina_"
            "USA,"
            "USA,Utah_USA,Vermont_USA,Virginia_USA,Washington_USA,West_Virginia_USA,Wisconsin_USA,"
            "Yukon_Territory_Canada"),
        QStringLiteral(
            "Western Europe:United_Kingdom,Ireland,Sweden,Denmark,Finland,Norway,Italy,San_Marino,"
            "Vatican_City,Andorra,Gibraltar,Spain,Portugal,France,Monaco,Germany,Austria,Switzerland,"
            "Liechtenstein,Belgium,Luxembourg,Netherlands"),
        QStringLiteral(
            "Central Europe:Austria,Bulgaria,Croatia,Czech_Republic,Denmark,Estonia,Germany,Greece,"
            "Hungary, Italy,Kosovo,Latvia,Lithuania,Poland,Romania,Serbia,Slovakia,Slovenia,Turkey,"
            "Ukraine,Vatican_City"),
        QStringLiteral("AUSNZL:Australia,New_Zealand"),
        QStringLiteral(
            "USA:Alabama_USA,Alaska_USA,Arizona_USA,Arkansas_USA,California_USA,Colorado_USA,Connecticut_USA,"
            "Delaware_USA,Florida_USA,Georgia_USA,Hawaii_USA,Idaho_USA,Illinois_USA,Indiana_USA,Iowa_USA,"
            "Kansas_USA,Kentucky_USA,Louisiana_USAa,Maine_USA,Maryland_USA,Massachusetts_USA,Michigan_USA,"
            "Minnesota_USA,Mississippi_USA,Missouri_USA,Nebraska_USA,Montana_USA,Nevada_USA,New_Hampshire_"
            "USA,"
            "New_Jersey_USA,New_Mexico_USA,New_York_USA,North_Carolina_USA,North_Dakota_USA,Ohio_USA,"
            "Oklahoma_USA,Oregon_USA,Pennsylvania_USA,Rhode_Island_USA,South_Carolina_USA,South_Dakota_USA,"
            "Tennessee_USA,Texas_USA,Utah_USA,Vermont_USA,Virginia_USA,Washington_USA,West_Virginia_USA,"
            "Wisconsin_USA,Wyoming_USA")};
    ScriptLines::write(path, lines);
}

// ---- download loop ---------------------------------------------------------------

void MapFreeUpdateWorker::installMapFreeUpdate(QString sRequest, bool bMapPage)
{
    Q_UNUSED(bMapPage);
    logMessage(1, "[MapFreeUpdateThread][installMapFreeUpdate][Entry]");
    m_sRequest = sRequest;
    for (const QString &part : sRequest.split(QLatin1Char(','))) {
        const QStringList pieces = part.split(QLatin1Char(':'));
        const QString key = pieces.value(0);
        if (key == QLatin1String("model"))
            m_sModel = pieces.value(1);
        else if (key == QLatin1String("sku"))
            m_sSku = pieces.value(1);
        else if (key == QLatin1String("uuid"))
            m_sUuid = pieces.value(1);
    }
    bool opened = false;
    const QStringList lines = ScriptLines::read(mapScript(), &opened);
    if (!opened || lines.isEmpty()) {
        emit emitStatus(MAP_DOWNLOADSUCCESS, QString());
        return;
    }
    // Whatever its group, a line is installed only from a package that this
    // loop fetched or found complete and checked: every line goes through it.
    logMessage(1, "[MapFreeUpdateThread][installMapFreeUpdate]doDownloadUpdate()");
    doDownloadUpdate();
}

void MapFreeUpdateWorker::doDownloadUpdate()
{
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate][Entry]");
    m_nType = DOWNLOADMAP;
    bool opened = false;
    const QStringList lines = ScriptLines::read(mapScript(), &opened);
    if (!opened) {
        logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] map script not readable");
        endDownloadLoopFailed();
        return;
    }
    if (lines.isEmpty()) {
        const QString record = tempPath(WorkFiles::kMapDownloadScript);
        bool recordOpened = false;
        const QStringList done = ScriptLines::read(record, &recordOpened);
        ScriptLines::write(mapScript(), done);
        if (recordOpened)
            ScriptLines::write(record, QStringList());
        emit emitStatus(MAP_DOWNLOADSUCCESS, QString());
        return;
    }
    const QStringList fields = ScriptLines::fields(lines.first());
    const QString address = addressOf(fields);
    const QString notes = ScriptLines::field(fields, 5);
    m_sFileName = ScriptLines::fileNameOf(address);
    m_sCheckSum = digestOf(fields);
    m_sExpectedSize = ScriptLines::field(fields, 3);
    const QString folder = tempPath(notes);
    m_sDownloadFile = Folders::join(folder, m_sFileName);
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] Src:%s,Dst:%s", qPrintable(address),
               qPrintable(m_sDownloadFile));
    // The service names the folder and the file: neither may leave "temp".
    const QString downloadAddress = ScriptLines::downloadAddressOf(address);
    if (!ScriptLines::isPlainName(notes) || !ScriptLines::isPlainName(m_sFileName) ||
        downloadAddress.isEmpty()) {
        logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] no usable package name or address");
        endDownloadLoopFailed();
        return;
    }
    delete m_pThread;
    m_pThread = new WorkerThread(this, 0);
    slotDownloadProcess(1, m_sExpectedSize.toUInt());
    delRedundantFile(folder, m_sFileName);
    m_pThread->setJobDownload(downloadAddress, m_sDownloadFile, m_sExpectedSize);
    m_pThread->setComputeMd5(true);
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate]%s", qPrintable(m_sDownloadFile));
    m_pThread->start(QThread::InheritPriority);
}

void MapFreeUpdateWorker::endDownloadLoopFailed()
{
    // The lines verified so far go back ahead of the unfinished ones, so that
    // the map script still names everything chosen; the next run finds their
    // packages complete and checks them again.
    const QString record = tempPath(WorkFiles::kMapDownloadScript);
    bool recordOpened = false;
    const QStringList done = ScriptLines::read(record, &recordOpened);
    if (recordOpened && !done.isEmpty()) {
        bool opened = false;
        const QStringList rest = ScriptLines::read(mapScript(), &opened);
        if (opened && ScriptLines::write(mapScript(), done + rest))
            ScriptLines::write(record, QStringList());
    }
    logMessage(1, "[MapFreeUpdateThread][doDownloadUpdate] loop failed, %d verified lines kept",
               int(done.size()));
    emit emitStatus(MAP_INTERNETERROR, QStringLiteral("true"));
}

void MapFreeUpdateWorker::writeDigestFile(const QString &sPackage, const QByteArray &md5)
{
    QSaveFile file(VurAgentCtrlMgr::digestPathOf(sPackage));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(md5.toLower());
        file.commit();
    }
}

bool MapFreeUpdateWorker::packageVerified(const QString &sPackage, const QString &sSize, const QString &sDigest)
{
    const QFileInfo package(sPackage);
    if (!package.isFile()) {
        logMessage(1, "[MapFreeUpdateThread][packageVerified] %s missing", qPrintable(sPackage));
        return false;
    }
    bool sized = false;
    const qint64 expected = sSize.trimmed().toLongLong(&sized);
    if (sized && expected > 0 && package.size() != expected) {
        logMessage(1, "[MapFreeUpdateThread][packageVerified] %s: %lld bytes, %lld expected",
                   qPrintable(sPackage), static_cast<long long>(package.size()), static_cast<long long>(expected));
        return false;
    }
    const QString digest = sDigest.trimmed();
    if (digest.compare(QString(32, QLatin1Char('F')), Qt::CaseInsensitive) == 0)
        return true;
    // The digest file of a passed check, not older than the package.
    const QFileInfo digestFile(VurAgentCtrlMgr::digestPathOf(sPackage));
    if (digestFile.isFile() && digestFile.lastModified() >= package.lastModified()) {
        QFile file(digestFile.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly) &&
            QString::fromLatin1(file.readAll()).compare(digest, Qt::CaseInsensitive) == 0)
            return true;
    }
    return VurAgentCtrlMgr::getInstance()->ChkFileCheckSume(sPackage, digest);
}

void MapFreeUpdateWorker::refusePackage(ACTION_STATUS status)
{
    VurAgentCtrlMgr::getInstance()->setLastError(QStringLiteral("E03"), QStringLiteral("package not verified"));
    emit emitStatus(status, QString());
}

void MapFreeUpdateWorker::delRedundantFile(const QString &sFolder, const QString &sKeep)
{
    logMessage(1, "[MapFreeUpdateWorker][delRedundantFile][Entry]");
    const QDir dir(sFolder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name.contains(QLatin1String("zip")) && name != sKeep)
            QFile::remove(dir.filePath(name));
    }
}

void MapFreeUpdateWorker::slotDownloadProcess(uint nRead, uint nTotal)
{
    logMessage(1, "[MapFreeUpdateWorker][slotDownloadProcess] read:%u ,total:%u", nRead, nTotal);
    emit emitStatus(MAP_DOWNLOADPROCESS, ScriptLines::progressText(m_sFileName, nRead, nTotal));
}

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
                      !packageVerified(archive, ScriptLines::field(fields, 4), QString(32, QLatin1Char('F'))))) {
            refusePackage(DEVICE_UNZIPERROR);
            return;
        }
        if (kind == QLatin1String("APPLICATION") || kind == QLatin1String("IMAGE")) {
            if (m_sDrive.isEmpty()) {
                logMessage(1, "[MapFreeUpdateThread][doInstallUpdate] no device drive");
                emit emitStatus(DEVICE_UNZIPERROR, QString());
                return;
            }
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
    const auto verified = [&]() {
        if (packageVerified(archive, ScriptLines::field(fields, 3), digestOf(fields)))
            return true;
        refusePackage(MAP_UNZIPERROR);
        return false;
    };
    const QString target = DeviceFiles::resolve(m_sDrive, QStringLiteral("KELPA/Map"));
    const QString item = ScriptLines::field(fields, 1);
    if (notes.contains(QLatin1String("BM-")) || notes.contains(QLatin1String("CountryID-"))) {
        if (!verified())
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
    if (!verified())
        return;
    QStringList names;
    if (!kind.isEmpty()) {
        for (const MapFileInfo &info : ctrl->GetMapFileListByName(kind))
            names << info.fileName;
    }
    doUnzipUpdate(archive, target, MAP_INSTALLPROCESS, item, true, names);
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
