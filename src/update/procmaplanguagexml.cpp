/*
 * Turns a translation reply into a work file of name pairs, taking the English name from an
 * attribute and the translation from the element's text. A reply that can't be parsed or has no
 * "updatelist" fails early and leaves the earlier file in place.
 */
#include "update/procmaplanguagexml.h"

#include "core/logger.h"
#include "core/workfiles.h"
#include "update/scriptlines.h"

#include <QDomDocument>
#include <QFile>

bool ProcMapLanguageXml::open(const QString &path)
{
    logMessage(1, "[ProcMapLanguageXml][open][Entry]");
    QDomDocument doc;
    if (!ScriptLines::loadXml(path, &doc))
        return false;
    const QDomElement list = doc.documentElement().firstChildElement(QStringLiteral("updatelist"));
    if (list.isNull())
        return false;
    QStringList out;
    // Finds "langList" elements at any depth below the list, not just its direct children.
    const QDomNodeList entries = list.elementsByTagName(QStringLiteral("langList"));
    for (int i = 0; i < entries.count(); ++i) {
        const QDomElement entry = entries.at(i).toElement();
        QString line;
        if (ScriptLines::joinFields({entry.attribute(QStringLiteral("enName")), entry.text()}, &line,
                                    "ProcMapLanguageXml"))
            out << line;
    }
    const QString script = WorkFiles::tempFile(WorkFiles::kMapLanguageWork);
    // Removed first, so a failed write can't leave the previous translations to be read as
    // current.
    QFile::remove(script);
    // Always UTF-8, as every line file here.
    if (!ScriptLines::write(script, out))
        logMessage(1, "[ProcMapLanguageXml][open] script not writable");
    logMessage(1, "[ProcMapLanguageXml][open][End] %d", int(out.size()));
    return true;
}
