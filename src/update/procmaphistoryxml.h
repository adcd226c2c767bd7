#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of a map download-history reply: appends one "history" line per
// entry to the map script (open) or to the add-on script (openAddMap).
class ProcMapHistoryXml : public XMLParserBase
{
public:
    bool open(const QString &path) override;
    bool openAddMap(const QString &path);

private:
    bool appendTo(const QString &path, const QString &script);
};
