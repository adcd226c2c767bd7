#pragma once

#include <QDomNode>
#include <QString>

// Base of the small readers of service replies and device XML files.
// A reader is created on the stack, opens one file and is dropped.
class XMLParserBase
{
public:
    XMLParserBase() = default;

    // Reads the file; true when it was read and its expected content found.
    virtual bool open(const QString &path) = 0;

    // Text of the first child element of node named name; empty when the
    // node is null or has no such child.
    static QString childElementText(const QDomNode &node, const QString &name);

protected:
    // Readers are never deleted through the base.
    ~XMLParserBase() = default;
};
