#pragma once

#include "net/xmlparserbase.h"

// Reader of a device update reply: writes the offered packages to
// "temp/Update.script", AGENT lines first; an error reply's code and text go
// to the controller's last error.
class ProcDevUpdateXml : public XMLParserBase
{
public:
    bool open(const QString &path) override;
};
