/*
 * Adds a history reply's entries to a script that may already hold lines. Both entry points share
 * appendTo() and differ only in the target file. ProcMapXml replaces those same files, so its call
 * has to come first or the history lines are lost.
 */
#include "update/procmaphistoryxml.h"

#include "core/logger.h"
#include "core/workfiles.h"
#include "update/scriptlines.h"

#include <QDomDocument>

bool ProcMapHistoryXml::appendTo(const QString &path, const QString &script)
{
    QDomDocument doc;
    if (!ScriptLines::loadXml(path, &doc))
        return false;
    const QDomElement list = doc.documentElement().firstChildElement(QStringLiteral("updatelist"));
    if (list.isNull())
        return false;
    // With "history" in front, version is field 2, notes field 5 and the address field 7, the same
    // places as in ProcMapXml's lines outside the credits group.
    static const char *const kFields[] = {"version",  "size",        "release_date", "notes",
                                          "regionid", "downloadurl", "checksum",     "releasenote_url"};
    QStringList out;
    for (QDomNode node = list.firstChild(); !node.isNull(); node = node.nextSibling()) {
        QStringList fields{QStringLiteral("history")};
        for (const char *name : kFields)
            fields << childElementText(node, QString::fromLatin1(name));
        QString line;
        if (ScriptLines::joinFields(fields, &line, "ProcMapHistoryXml"))
            out << line;
    }
    // A failed append is only logged; the result tells whether the reply had a list.
    if (!ScriptLines::append(script, out))
        logMessage(1, "[ProcMapHistoryXml][open] script not writable");
    return true;
}

bool ProcMapHistoryXml::open(const QString &path)
{
    logMessage(1, "[ProcMapHistoryXml][open][Entry]");
    const bool ok = appendTo(path, WorkFiles::tempFile(WorkFiles::kMapScript));
    logMessage(1, "[ProcMapHistoryXml][open][End] %d", int(ok));
    return ok;
}

bool ProcMapHistoryXml::openAddMap(const QString &path)
{
    logMessage(1, "[ProcMapHistoryXml][openAddMap][Entry]");
    const bool ok = appendTo(path, WorkFiles::tempFile(WorkFiles::kQueryAddMapWork));
    logMessage(1, "[ProcMapHistoryXml][openAddMap][End] %d", int(ok));
    return ok;
}
