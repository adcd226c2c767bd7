/*
 * Turns a map update list into script lines. Both entry points parse into a local document, let
 * readStart() sort the reply into offer, empty or refused, and only for an offer collect lines()
 * and write them. They differ in the groups taken and in the target file. The document is shared
 * through m_doc, which must be set before either helper runs.
 */
#include "update/procmapxml.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "update/scriptlines.h"

#include <QDomDocument>
#include <QFile>

#include <memory>

namespace {

const QString kBugFix = QStringLiteral("BugFixMapUpdate");
const QString kCredits = QStringLiteral("SellMapCredits");
const QString kAdditional = QStringLiteral("AdditionalMaps");

// Builds one line, or an empty string if a field can't be stored. Fields 1 to 6 are the same for
// all groups. A credits line then has the credit as field 7, which moves the address to field 8;
// in other groups the address is field 7.
QString updateLine(const QString &group, const QDomElement &update)
{
    const auto v = [&update](const char *name) {
        return XMLParserBase::childElementText(update, QString::fromLatin1(name));
    };
    QStringList fields{group, v("version"), v("size"), v("release_date"), v("notes"), v("regionid")};
    if (group == kCredits)
        fields << v("credit") << v("file_url") << v("checksum") << v("releasenote_url") << v("eshop_url")
               << v("payFlag") << v("expire");
    else
        fields << v("file_url") << v("checksum") << v("releasenote_url") << v("payFlag") << v("expire");
    QString line;
    if (!ScriptLines::joinFields(fields, &line, "ProcMapXml"))
        return QString();
    return line;
}

} // namespace

// Tells success with nothing to offer from failure, and keeps the controller's last error in step:
// cleared for "S00000", set for another code. A reply that doesn't parse, or whose first list
// names no group, is refused without touching that error.
ProcMapXml::Start ProcMapXml::readStart(const QString &path)
{
    if (!ScriptLines::loadXml(path, m_doc))
        return Start::Refused;
    const QDomElement root = m_doc->documentElement();
    const QDomElement first = root.firstChildElement(QStringLiteral("updatelist"));
    if (first.isNull()) {
        const QString code = childElementText(root, QStringLiteral("code"));
        VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
        if (code == QLatin1String("S00000")) {
            ctrl->setLastError(QString(), QString());
            return Start::Empty;
        }
        ctrl->setLastError(code, childElementText(root, QStringLiteral("error")));
        return Start::Refused;
    }
    if (first.attribute(QStringLiteral("group")).isEmpty())
        return Start::Refused;
    return Start::Offer;
}

// Reads through m_doc, so it must run while the calling method's document still exists. With
// bAddOnly only "AdditionalMaps" lists count; otherwise all three known groups do, and lists of
// other groups are passed over.
QStringList ProcMapXml::lines(bool bAddOnly) const
{
    QStringList out;
    const QDomNodeList lists = m_doc->documentElement().elementsByTagName(QStringLiteral("updatelist"));
    for (int i = 0; i < lists.count(); ++i) {
        const QDomElement list = lists.at(i).toElement();
        const QString group = list.attribute(QStringLiteral("group"));
        if (bAddOnly ? group != kAdditional : (group != kBugFix && group != kAdditional && group != kCredits))
            continue;
        const QDomNodeList updates = list.elementsByTagName(QStringLiteral("update"));
        for (int j = 0; j < updates.count(); ++j) {
            const QString line = updateLine(group, updates.at(j).toElement());
            if (!line.isEmpty())
                out << line;
        }
    }
    return out;
}

bool ProcMapXml::open(const QString &path)
{
    logMessage(1, "[ProcMapXml][open][Entry]");
    QDomDocument doc;
    m_doc = &doc;
    const Start start = readStart(path);
    if (start != Start::Offer) {
        logMessage(1, "[ProcMapXml][open][End] no offer");
        // An empty reply is a success, but the map script is not rewritten for it.
        return start == Start::Empty;
    }
    if (!ScriptLines::write(WorkFiles::tempFile(WorkFiles::kMapScript), lines(false)))
        logMessage(1, "[ProcMapXml][open] map script not writable");
    logMessage(1, "[ProcMapXml][open][End]");
    return true;
}

bool ProcMapXml::openAddMap(const QString &path)
{
    logMessage(1, "[ProcMapXml][openAddMap][Entry]");
    QDomDocument doc;
    m_doc = &doc;
    const Start start = readStart(path);
    if (start != Start::Offer) {
        logMessage(1, "[ProcMapXml][openAddMap][End] no offer");
        return start == Start::Empty;
    }
    const QString script = WorkFiles::tempFile(WorkFiles::kQueryAddMapWork);
    // Removed before writing, so that a failed write leaves no lines of an earlier query for
    // hasAddMapResult() to find.
    QFile::remove(script);
    const QStringList out = lines(true);
    const bool written = ScriptLines::write(script, out);
    logMessage(1, "[ProcMapXml][openAddMap][End] %d", int(out.size()));
    // An offer made up of other groups writes an empty script and gives false.
    return written && !out.isEmpty();
}
