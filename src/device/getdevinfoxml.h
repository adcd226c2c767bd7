#pragma once

#include "core/worker.h"
#include "net/xmlparserbase.h"

// Reads a ZartoMkB's "device.xml": kernel version, hardware type, display
// name and identifier, project code and SKU id.
class GetDevInfoXml : public XMLParserBase
{
public:
    GetDevInfoXml() = default;
    ~GetDevInfoXml() = default;

    // True when the document parsed and holds both "hardware" and "sku".
    bool open(const QString &path) override;

    Worker::DEVINFO devInfo;
};
