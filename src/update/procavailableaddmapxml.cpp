/*
 * Turns a shop reply into semicolon-separated lines in a work file. When the reply has no
 * "updatelist", its code decides: "S00000" clears the controller's last error and counts as
 * success, while another code is stored there with its text and fails the call.
 */
#include "update/procavailableaddmapxml.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "update/scriptlines.h"

#include <QDomDocument>
#include <QFile>

bool ProcAvailableAddMapXml::open(const QString &path)
{
    logMessage(1, "[ProcAvailableAddMapXml][open][Entry]");
    QDomDocument doc;
    if (!ScriptLines::loadXml(path, &doc))
        return false;
    const QString script = WorkFiles::tempFile(WorkFiles::kEshopUrlWork);
    // Done only once the reply has parsed: an unreadable reply leaves the earlier script, an error
    // or empty one leaves none.
    QFile::remove(script);
    const QDomElement root = doc.documentElement();
    const QDomElement list = root.firstChildElement(QStringLiteral("updatelist"));
    if (list.isNull()) {
        const QString code = childElementText(root, QStringLiteral("code"));
        VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
        if (code == QLatin1String("S00000")) {
            ctrl->setLastError(QString(), QString());
            return true;
        }
        ctrl->setLastError(code, childElementText(root, QStringLiteral("error")));
        logMessage(1, "[ProcAvailableAddMapXml][open][End] error reply");
        return false;
    }
    QStringList out;
    for (QDomNode node = list.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QStringList fields{QStringLiteral("availableaddmap"),
                                 childElementText(node, QStringLiteral("region")),
                                 childElementText(node, QStringLiteral("regionType")),
                                 childElementText(node, QStringLiteral("eshopUrl"))};
        QString line;
        // An entry with a separator or line break in a field is left out; the others still go
        // through.
        if (ScriptLines::joinFields(fields, &line, "ProcAvailableAddMapXml"))
            out << line;
    }
    if (!ScriptLines::write(script, out))
        logMessage(1, "[ProcAvailableAddMapXml][open] script not writable");
    logMessage(1, "[ProcAvailableAddMapXml][open][End]");
    // A failed write is only logged, so true means that the reply was understood.
    return true;
}
