#pragma once

#include "net/xmlparserbase.h"

// Reader of a map update-list reply: open() writes the map script
// "temp/map.script", openAddMap() the add-on script
// "temp/queryaddmapwork.script".
class ProcMapXml : public XMLParserBase
{
public:
    bool open(const QString &path) override;
    // True only when at least one "AdditionalMaps" line was written.
    bool openAddMap(const QString &path);

private:
    enum class Start
    {
        Offer,
        Refused,
        Empty // "S00000": success with nothing listed
    };
    Start readStart(const QString &path);
    QStringList lines(bool bAddOnly) const;

    QDomDocument *m_doc = nullptr;
};
