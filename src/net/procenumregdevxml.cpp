/*
 * Copies the "return" text of a saved reply to sReturn without parsing it, so telling a device
 * list from a result code is left to the caller.
 */
#include "net/procenumregdevxml.h"

#include "core/logger.h"
#include "net/procreplyxml.h"

bool ProcEnumRegDevXml::open(const QString &path)
{
    logMessage(1, "[ProcEnumRegDevXml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("getDeviceList"));
    if (response.isNull()) {
        logMessage(1, "[ProcEnumRegDevXml][open][End] not read");
        return false;
    }
    sReturn = childElementText(response, QStringLiteral("return"));
    logMessage(1, "[ProcEnumRegDevXml][open][End]");
    return true;
}
