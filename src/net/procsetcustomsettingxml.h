#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of the "setCustomerSetting" reply: the save result.
class ProcSetCustomSettingXml final : public XMLParserBase
{
public:
    ProcSetCustomSettingXml() = default;

    bool open(const QString &path) override;

    QString sReturn;
};
