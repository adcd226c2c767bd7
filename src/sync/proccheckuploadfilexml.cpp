/*
 * Turns the checkRecExist reply into a flag and keeps the raw return text beside it.
 */
#include "sync/proccheckuploadfilexml.h"

#include "core/logger.h"
#include "net/procreplyxml.h"

bool proccheckuploadfilexml::open(const QString &path)
{
    logMessage(1, "[proccheckuploadfilexml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("checkRecExist"));
    if (response.isNull()) {
        logMessage(1, "[proccheckuploadfilexml][open][End] not read");
        return false;
    }
    m_sReturnText = childElementText(response, QStringLiteral("return"));
    // The match is exact and case-sensitive; other text leaves m_bExist as it was, and then just
    // m_sReturnText shows the answer.
    if (m_sReturnText == QLatin1String("exist"))
        m_bExist = true;
    else if (m_sReturnText == QLatin1String("not exist"))
        m_bExist = false;
    logMessage(1, "[proccheckuploadfilexml][open][End]");
    return true;
}
