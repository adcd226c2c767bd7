#include "net/procreplyxml.h"

#include <QDomDocument>
#include <QFile>

QDomElement ProcReplyXml::responseElement(const QString &path, const QString &operation)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QDomElement();
    QDomDocument document;
    if (!document.setContent(file.readAll(), false))
        return QDomElement();
    const QDomElement body = document.documentElement().firstChildElement(QStringLiteral("SOAP-ENV:Body"));
    if (body.isNull())
        return QDomElement();
    return body.firstChildElement(QStringLiteral("ns1:") + operation + QStringLiteral("Response"));
}
