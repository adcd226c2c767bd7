#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the "registerDevice" reply: the registration result.
class ProcRegDevXml final : public XMLParserBase
{
public:
    ProcRegDevXml() = default;

    bool open(const QString &path) override;

    QString sReturn;
};
