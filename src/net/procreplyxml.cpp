/*
 * Loads the whole reply, then steps down from the root, whose own name is not checked, by literal
 * prefixed names: operation "registerDevice" looks for ns1:registerDeviceResponse.
 */
#include "net/procreplyxml.h"

#include "core/fileread.h"

#include <QDomDocument>

QDomElement ProcReplyXml::responseElement(const QString &path, const QString &operation)
{
    QByteArray data;
    if (!FileRead::readWhole(path, &data))
        return QDomElement();
    QDomDocument document;
    if (!document.setContent(data, false))
        return QDomElement();
    const QDomElement body = document.documentElement().firstChildElement(QStringLiteral("SOAP-ENV:Body"));
    if (body.isNull())
        return QDomElement();
    return body.firstChildElement(QStringLiteral("ns1:") + operation + QStringLiteral("Response"));
}
