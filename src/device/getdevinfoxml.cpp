/*
 * Loads a device description file whole, parses it as XML and copies the wanted texts into
 * devInfo. Fields are filled as the elements are met, so a false result can leave devInfo partly
 * filled.
 */
#include "device/getdevinfoxml.h"

#include "core/fileread.h"
#include "core/logger.h"

#include <QDomDocument>

bool GetDevInfoXml::open(const QString &path)
{
    logMessage(1, "[GetDevInfoXml][open][Entry]");
    QByteArray data;
    if (!FileRead::readWhole(path, &data)) {
        logMessage(1, "[GetDevInfoXml][open][End] no file");
        return false;
    }
    // The fields are not reset here, so a reader used for a second file could keep values of the
    // first; a new reader for each file avoids that.
    QDomDocument doc(QStringLiteral("VurAgent"));
    if (!doc.setContent(data, false)) {
        logMessage(1, "[GetDevInfoXml][open][End] not parsed");
        return false;
    }
    const QDomElement root = doc.documentElement();

    // A missing "kernel" element does not end the reading, unlike a missing "hardware" or "sku".
    const QDomElement kernel = root.firstChildElement(QStringLiteral("kernel"));
    devInfo.sFwVer = childElementText(kernel, QStringLiteral("version"));

    const QDomElement hardware = root.firstChildElement(QStringLiteral("hardware"));
    if (hardware.isNull()) {
        logMessage(1, "[GetDevInfoXml][open][End] no hardware");
        return false;
    }
    devInfo.sHwType = childElementText(hardware, QStringLiteral("type"));
    devInfo.sHwName = childElementText(hardware, QStringLiteral("displayname"));
    devInfo.sUUID = childElementText(hardware, QStringLiteral("id"));

    const QDomElement sku = root.firstChildElement(QStringLiteral("sku"));
    if (sku.isNull()) {
        logMessage(1, "[GetDevInfoXml][open][End] no sku");
        return false;
    }
    devInfo.sProjectCode = childElementText(sku, QStringLiteral("projectcode"));
    devInfo.sSkuId = childElementText(sku, QStringLiteral("skuid"));
    logMessage(1, "[GetDevInfoXml][open][End]");
    return true;
}
