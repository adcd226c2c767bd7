#include "net/procloginxml.h"

#include "core/inisettings.h"
#include "core/logger.h"
#include "net/procreplyxml.h"

#include <QFile>

bool ProcLoginXml::open(const QString &path)
{
    // The return text is a session identifier: it never goes to the log.
    logMessage(1, "[ProcLoginXml][open][Entry]");
    if (!QFile::exists(path)) {
        logMessage(1, "[ProcLoginXml][open][End] no reply");
        return false;
    }
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("login"));
    if (response.isNull()) {
        logMessage(1, "[ProcLoginXml][open][End] not read");
        return false;
    }
    sReturn = childElementText(response, QStringLiteral("return"));
    // Test setting: every sign-in that was read counts as an unverified account.
    if (IniSettings().getString(QStringLiteral("DEBUG"), QStringLiteral("Login")) ==
        QLatin1String("ERROR:E0013"))
        sReturn = QStringLiteral("ERROR:E0013");
    logMessage(1, "[ProcLoginXml][open][End]");
    return true;
}
