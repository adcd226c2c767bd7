#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// Reader of a route-package link reply (getSegmentDwLink, getKomootDwLink,
// getRouteYouDwLink, getStravaDwLink): the JSON "return" of the response
// holds the result code, the download link, its expiry date and the
// preparation progress. Writes the service's script "download;<link>;
// <expired>;<progress>" and keeps the four values.
class ProcRouteLinkXml : public XMLParserBase
{
public:
    // The reply's result code, link, expiry date and progress.
    QString m_sCode;
    QString m_sLink;
    QString m_sExpiredDate;
    QString m_sProgress;

    bool open(const QString &path) override;

    // The decimal clock part appended to every link: milliseconds since 1970
    // in a signed 32-bit integer that wraps.
    static qint32 clockPart(qint64 msecsSinceEpoch);

protected:
    // operation: the SOAP operation; scriptName: the script file in the work
    // folder; className: the reader's name in the log.
    ProcRouteLinkXml(const char *className, const QString &operation, const QString &scriptName);
    ~ProcRouteLinkXml() = default;

private:
    const char *m_className;
    QString m_operation;
    QString m_scriptName;
};
