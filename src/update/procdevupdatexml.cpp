/*
 * Turns a device update reply into the update script, one line per package. Lines are gathered in
 * two lists, which puts the agent's packages in front while each group keeps the reply's order. A
 * reply without an "update" element fails before the script is touched, so an earlier offer then
 * stays on disk.
 */
#include "update/procdevupdatexml.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "update/scriptlines.h"

#include <QDomDocument>

bool ProcDevUpdateXml::open(const QString &path)
{
    logMessage(1, "[ProcDevUpdateXml][open][Entry]");
    QDomDocument doc;
    if (!ScriptLines::loadXml(path, &doc)) {
        logMessage(1, "[ProcDevUpdateXml][open] reply not readable");
        return false;
    }
    const QDomElement root = doc.documentElement();
    if (root.firstChildElement(QStringLiteral("update")).isNull()) {
        VurAgentCtrlMgr::getInstance()->setLastError(childElementText(root, QStringLiteral("code")),
                                                     childElementText(root, QStringLiteral("error")));
        logMessage(1, "[ProcDevUpdateXml][open][End] no update");
        return false;
    }
    // The order here fixes the field positions: package is field 1, version field 3, url field 5.
    // The digest comes last, so these positions are the same in lines of six and of seven fields.
    static const char *const kFields[] = {"package", "date", "version", "filesize", "url", "releaseNote"};
    QStringList agentLines;
    QStringList otherLines;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        QStringList values;
        for (const char *name : kFields)
            values << childElementText(node, QString::fromLatin1(name));
        // The package's MD5 digest, where the reply states one, follows as a
        // seventh field.
        const QString digest = childElementText(node, QStringLiteral("checksum")).trimmed();
        if (!digest.isEmpty())
            values << digest;
        QString line;
        // One unusable package is skipped without losing the rest of the offer.
        if (!ScriptLines::joinFields(values, &line, "ProcDevUpdateXml"))
            continue;
        if (values.first() == QLatin1String("AGENT"))
            agentLines << line;
        else
            otherLines << line;
    }
    // Replaced whole: what an earlier, longer offer left must not survive.
    if (!ScriptLines::write(WorkFiles::tempFile(WorkFiles::kUpdateScript), agentLines + otherLines))
        logMessage(1, "[ProcDevUpdateXml][open] update script not writable");
    logMessage(1, "[ProcDevUpdateXml][open][End]");
    return true;
}
