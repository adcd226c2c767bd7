#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the checkRecExist reply: whether the record is stored.
class proccheckuploadfilexml : public XMLParserBase
{
public:
    proccheckuploadfilexml() = default;
    bool open(const QString &path) override;

    QString m_sReturnText;
    bool m_bExist = false;
};
