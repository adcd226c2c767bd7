#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the "getCustomerSetting" reply: the account's sync settings and
// linked route services, taken from the JSON text of the reply.
class ProcGetCustomSettingXml final : public XMLParserBase
{
public:
    ProcGetCustomSettingXml() = default;

    bool open(const QString &path) override;

    bool bKept = false;
    bool bAutoSync = false;
    bool bSegments = false;
    bool bStravaLinked = false;
    bool bKomootLinked = false;
    bool bRouteyouLinked = false;
    bool bRouteAutoDownload = false;
    // The return text as read, so a refusal ("ERROR:...") can be told from settings.
    QString sReturn;
};
