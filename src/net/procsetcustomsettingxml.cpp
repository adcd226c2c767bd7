/*
 * Takes the save result from ns1:setCustomerSettingResponse; true only means that element was
 * found, as a missing "return" child leaves sReturn empty, so callers must check sReturn too.
 */
#include "net/procsetcustomsettingxml.h"

#include "core/logger.h"
#include "net/procreplyxml.h"

bool ProcSetCustomSettingXml::open(const QString &path)
{
    logMessage(1, "[ProcSetCustomSettingXml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("setCustomerSetting"));
    if (response.isNull()) {
        logMessage(1, "[ProcSetCustomSettingXml][open][End] not read");
        return false;
    }
    sReturn = childElementText(response, QStringLiteral("return"));
    logMessage(1, "[ProcSetCustomSettingXml][open][End]");
    return true;
}
