#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the "deregisterDevice" reply: the deregistration result code.
class ProcDeRegDevXml final : public XMLParserBase
{
public:
    ProcDeRegDevXml() = default;

    bool open(const QString &path) override;

    QString sReturn;
};
