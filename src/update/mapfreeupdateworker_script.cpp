// Map update worker: reducing the map script and the download lists.

#include "update/mapfreeupdateworker.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "update/mapfreeupdateworker_p.h"

#include <QFile>

using namespace MapFreeUpdate;

// ---- map script and download lists --------------------------------------------

namespace {

// Ties a text looked for in a line's notes to a slot of the version arrays. Two markers may share
// a slot, as "TA-" and "NQ" both do with slot 1.
struct Marker
{
    const char *text;
    int version; // index into the running versions
};

} // namespace

// Reduces the map script in place to the packages worth fetching. This first pass drops lines no
// newer than the device; buildMapScriptText() then drops those overtaken by a later line and sorts
// the rest. Returns false when the script can't be read or written back.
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
    // Starts at the installed versions and rises with each line kept. As "TA-" and "NQ" share slot
    // 1, a kept "TA-" line of version 12 also shuts out an "NQ" line of version 11 that comes
    // after it.
    double running[5] = {installed[0], installed[1], installed[2], installed[3], installed[4]};
    static const Marker kMarkers[] = {{"BM-", 0},  {"TA-", 1},        {"NQ", 1},
                                      {"OSM-", 2}, {"CountryID-", 3}, {"IGN-", 4}};
    QStringList kept;
    for (const QString &line : lines) {
        const QStringList fields = ScriptLines::fields(line);
        // In a credits line field 7 is the credit value, while in the other groups the download
        // address stands there, so the group has to be tested as well.
        if (ScriptLines::field(fields, 1).contains(kCredits) &&
            ScriptLines::field(fields, 7) == QLatin1String("0"))
            continue;
        const QString notes = ScriptLines::field(fields, 5);
        // A version that isn't a number counts as 0, so such a line can't pass an installed
        // version of 0 or more.
        const double version = ScriptLines::versionNumber(ScriptLines::field(fields, 2));
        for (const Marker &marker : kMarkers) {
            // Newer than the device, and not older than what was kept of the
            // kind: packages of several regions often share one version.
            if (notes.contains(QLatin1String(marker.text)) && version > installed[marker.version] &&
                version >= running[marker.version]) {
                // Lines kept earlier are not taken back here. With 10 installed and lines of 12,
                // 11, 12 and 13, both 12s and the 13 are kept and the 11 is dropped;
                // buildMapScriptText() later removes the 12s.
                running[marker.version] = version;
                kept << line;
            }
        }
    }
    const QString text = buildMapScriptText(kept);
    QStringList out = text.split(QStringLiteral("\r\n"));
    // The text ends with a line break after its last line, so the split yields one empty string
    // too many. An empty text splits into a single empty string, which leaves no lines and an
    // empty script.
    out.removeLast();
    const bool ok = ScriptLines::write(mapScript(), out);
    logMessage(1, "[MapFreeUpdateWorker][GenerateMapScript][End] %d lines", int(out.size()));
    return ok;
}

// Works on the whole list at once, so a newer line counts wherever it stands. Equal versions of a
// kind all stay, since only a strictly higher one displaces a line.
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
        // The loop doesn't stop at the first hit: if the notes hold several markers, the last one
        // in kKinds decides the kind.
        for (const char *marker : kKinds) {
            if (notes.contains(QLatin1String(marker)))
                kind = QLatin1String(marker);
        }
        // From here on the line is compared only with lines whose notes spell the marker with its
        // hyphen.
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
    // The order of the finished script, and so the order in which moveDownloadedLine() takes lines
    // from its top. Within a kind the incoming order stays. A line without a known marker gets no
    // place in the text.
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

// Puts the current map script's lines behind those already in the map list and leaves the map
// script's content alone. Both files must be readable before anything is changed, so a failed read
// can't cost the list its old lines.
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
    // The figures read of the packages of an earlier list no longer count.
    VurAgentCtrlMgr::getInstance()->mapInventory().forgetDownloadedFigures();
    return ScriptLines::write(list, old + map);
}

// Takes the top line, the package just dealt with, off the map script and adds it to the record of
// downloads. An unreadable or empty script ends the call with nothing moved.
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
        // The unzip entry is named by notes and file name: notes "BM-1" and an address ending in
        // "/a.zip" give "BM-1/a.zip".
        const QStringList fields = ScriptLines::fields(first);
        VurAgentCtrlMgr::getInstance()->GenUnzipFileInfo(ScriptLines::field(fields, 5) + QLatin1Char('/') +
                                                         ScriptLines::fileNameOf(addressOf(fields)));
        // The record is written before the script is shortened, so an interruption in between
        // leaves the line in both files and not in neither.
        ScriptLines::write(record, done);
    }
    ScriptLines::write(mapScript(), lines);
}

// Looks for a line of the "AdditionalMaps" group in the add-on script. The "history" lines that
// ProcMapHistoryXml appends to the same file don't count, and a file that can't be opened gives no
// lines and so false.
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

// Writes a built-in country list, replacing whatever the country script held.
void MapFreeUpdateWorker::writeDefaultCountryScript()
{
    logMessage(1, "[MapFreeUpdateWorker][writeDefaultCountryScript][Entry]");
    const QString path = tempPath(WorkFiles::kCountryScript);
    // Removed first, so that a failed write leaves no older list behind.
    QFile::remove(path);
    // Each entry is one line: a region name, a colon, then its countries or states separated by
    // commas. Adjacent literals join into one string, so a break in the source is no break in the
    // file. The "&amp;" goes into the file exactly as spelled here.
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
