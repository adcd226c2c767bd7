#pragma once

#include <QDomElement>
#include <QString>

// Shared first steps of the account-service readers: loads a SOAP reply (no
// namespace processing, element names compared as written) and finds
// SOAP-ENV:Body / ns1:<operation>Response. Null element when the file cannot
// be read, is not well-formed, or lacks either element (a fault included).
namespace ProcReplyXml {

QDomElement responseElement(const QString &path, const QString &operation);

} // namespace ProcReplyXml
