#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// The country groups: "temp/country.xml" as the map service sends it, and
// the group list "temp/country.script" made from it, one line per group:
// "name:country,country,...".
class ProcCountryXml : public XMLParserBase
{
public:
    ProcCountryXml() = default;

    // Not used: the groups are read through the operations below.
    bool open(const QString &path) override;

    // writeCountryScript of "temp/country.xml".
    bool generateCountryScript();
    // True when the document was read and has "grouplist"; then the group
    // list is written anew.
    bool writeCountryScript(const QString &sPath);
    // The lines of the group list joined by "|"; empty without a list.
    QString readCountryScript();
};
