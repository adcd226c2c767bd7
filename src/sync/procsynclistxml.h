#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the getRouteSyncList reply: writes the sync script
// ("/temp/Sync.script", one job per line) and counts its lines.
class ProcSyncListXml : public XMLParserBase
{
public:
    ProcSyncListXml() = default;

    // Removes the old sync script first, so an unreadable reply leaves none.
    bool open(const QString &path) override;

    int m_nUploadCount = 0;
    int m_nDownloadCount = 0;
    int m_nDeleteCount = 0;
    int m_nErrorCount = 0;
};
