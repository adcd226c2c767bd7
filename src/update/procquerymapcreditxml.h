#pragma once

#include "net/xmlparserbase.h"

// Reader of a map credit reply: one "Credit" line in "temp/querymapcreditwork.script".
class ProcQueryMapCreditXml : public XMLParserBase
{
public:
    bool open(const QString &path) override;
};
