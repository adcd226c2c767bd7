/*
 * Fetches the return text of the uploadRec reply and passes no judgement on it: true means that
 * the response element was found, not that the upload succeeded.
 */
#include "sync/procsyncresponsexml.h"

#include "core/logger.h"
#include "net/procreplyxml.h"

bool ProcSyncResponseXml::open(const QString &path)
{
    logMessage(1, "[ProcSyncResponseXml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("uploadRec"));
    if (response.isNull()) {
        logMessage(1, "[ProcSyncResponseXml][open][End] not read");
        return false;
    }
    m_sReturn = childElementText(response, QStringLiteral("return"));
    logMessage(1, "[ProcSyncResponseXml][open][End]");
    return true;
}
