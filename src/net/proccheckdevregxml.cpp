/*
 * Takes the text of the "return" child from a saved reply and keeps it uninterpreted in sReturn.
 */
#include "net/proccheckdevregxml.h"

#include "core/logger.h"
#include "net/procreplyxml.h"

bool ProcCheckDevRegXml::open(const QString &path)
{
    logMessage(1, "[ProcCheckDevRegXml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("checkDeviceReg"));
    if (response.isNull()) {
        logMessage(1, "[ProcCheckDevRegXml][open] fail");
        return false;
    }
    // Returning true means the reply was read, even if this code reports a refusal.
    sReturn = childElementText(response, QStringLiteral("return"));
    logMessage(1, "[ProcCheckDevRegXml][open] return%s", sReturn.toLatin1().constData());
    logMessage(1, "[ProcCheckDevRegXml][open][End]");
    return true;
}
