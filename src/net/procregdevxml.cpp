/*
 * Reads the "return" text of a saved reply into sReturn; false means no response element was
 * found, while a refusal by the service still gives true.
 */
#include "net/procregdevxml.h"

#include "core/logger.h"
#include "net/procreplyxml.h"

bool ProcRegDevXml::open(const QString &path)
{
    logMessage(1, "[ProcRegDevXml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("registerDevice"));
    if (response.isNull()) {
        logMessage(1, "[ProcRegDevXml][open][End] not read");
        return false;
    }
    sReturn = childElementText(response, QStringLiteral("return"));
    logMessage(1, "[ProcRegDevXml][open][End]");
    return true;
}
