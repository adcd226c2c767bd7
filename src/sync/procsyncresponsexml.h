#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the uploadRec reply: its return text.
class ProcSyncResponseXml : public XMLParserBase
{
public:
    ProcSyncResponseXml() = default;
    bool open(const QString &path) override;

    QString m_sReturn;
};
