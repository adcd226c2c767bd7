/*
 * Finds the response element of a saved reply and copies its "return" text to sReturn, which keeps
 * its earlier value when open gives false.
 */
#include "net/procderegdevxml.h"

#include "core/logger.h"
#include "net/procreplyxml.h"

bool ProcDeRegDevXml::open(const QString &path)
{
    logMessage(1, "[ProcDeRegDevXml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("deregisterDevice"));
    if (response.isNull()) {
        logMessage(1, "[ProcDeRegDevXml][open][End] not read");
        return false;
    }
    sReturn = childElementText(response, QStringLiteral("return"));
    logMessage(1, "[ProcDeRegDevXml][open][End]");
    return true;
}
