#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the "checkDeviceReg" reply: the registration result code.
class ProcCheckDevRegXml final : public XMLParserBase
{
public:
    ProcCheckDevRegXml() = default;

    bool open(const QString &path) override;

    QString sReturn;
};
