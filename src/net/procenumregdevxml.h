#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the "getDeviceList" reply: a JSON array of devices or a result code.
class ProcEnumRegDevXml final : public XMLParserBase
{
public:
    ProcEnumRegDevXml() = default;

    bool open(const QString &path) override;

    QString sReturn;
};
