#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the "login" reply: the session identifier or a result code.
class ProcLoginXml final : public XMLParserBase
{
public:
    ProcLoginXml() = default;

    bool open(const QString &path) override;

    QString sReturn;
};
