#pragma once

#include "net/xmlparserbase.h"

// Reader of a translation reply: "enName;name" lines in "temp/maplanguagework.script" (UTF-8).
class ProcMapLanguageXml : public XMLParserBase
{
public:
    bool open(const QString &path) override;
};
