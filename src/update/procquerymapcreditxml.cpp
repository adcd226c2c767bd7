/*
 * Turns a map credit reply into a single line in a work file. Once the reply has parsed, the file
 * is emptied before the credit is looked at, so a missing or refused credit leaves an empty file
 * and not an old balance. A missing credit also passes the reply's code and text to the
 * controller.
 */
#include "update/procquerymapcreditxml.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "update/scriptlines.h"

#include <QDomDocument>
#include <QFile>

bool ProcQueryMapCreditXml::open(const QString &path)
{
    logMessage(1, "[ProcQueryMapCreditXml][open][Entry]");
    QDomDocument doc;
    if (!ScriptLines::loadXml(path, &doc))
        return false;
    const QDomElement root = doc.documentElement();
    const QDomElement credit = root.firstChildElement(QStringLiteral("credit"));
    const QString script = WorkFiles::tempFile(WorkFiles::kQueryMapCreditWork);
    // Resizing doesn't create a file, hence the test for one first.
    if (QFile::exists(script))
        QFile::resize(script, 0);
    if (credit.isNull()) {
        VurAgentCtrlMgr::getInstance()->setLastError(childElementText(root, QStringLiteral("code")),
                                                     childElementText(root, QStringLiteral("error")));
        logMessage(1, "[ProcQueryMapCreditXml][open][End] no credit");
        return false;
    }
    const QStringList fields{QStringLiteral("Credit"), childElementText(credit, QStringLiteral("total")),
                             childElementText(credit, QStringLiteral("available")),
                             childElementText(credit, QStringLiteral("expired")),
                             childElementText(credit, QStringLiteral("firstDate"))};
    QString line;
    // The line is the whole result here, so a field that can't be stored fails the call and isn't
    // just skipped.
    if (!ScriptLines::joinFields(fields, &line, "ProcQueryMapCreditXml")) {
        logMessage(1, "[ProcQueryMapCreditXml][open][End] credit refused");
        return false;
    }
    const bool ok = ScriptLines::write(script, {line});
    logMessage(1, "[ProcQueryMapCreditXml][open][End] %d", int(ok));
    return ok;
}
