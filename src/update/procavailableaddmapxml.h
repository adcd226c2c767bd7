#pragma once

#include "net/xmlparserbase.h"

// Reader of a shop-data reply: one "availableaddmap" line per entry in "temp/eshopurlwork.script".
class ProcAvailableAddMapXml : public XMLParserBase
{
public:
    bool open(const QString &path) override;
};
