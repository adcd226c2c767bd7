/*
 * Searches direct children only; the returned text also includes that of elements nested within
 * the match.
 */
#include "net/xmlparserbase.h"

#include <QDomElement>

QString XMLParserBase::childElementText(const QDomNode &node, const QString &name)
{
    if (node.isNull())
        return QString();
    const QDomElement child = node.firstChildElement(name);
    if (child.isNull())
        return QString();
    return child.text();
}
