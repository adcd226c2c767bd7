#pragma once

#include <QString>
#include <QStringList>

// Small text helpers of the sync work files: the JSON arrays of flat objects
// (RCF, TCF, the sync list) and the fields of the sync script.
namespace SyncJson {

// The texts of the top-level objects of a JSON array (or of any text), each
// from its "{" to its matching "}" as written. Braces inside strings do not
// count, so a value holding "{" stays in its object.
QStringList objectTexts(const QString &text);

// A value as a JSON string, quotes included: quote, backslash and control
// characters escaped, "/" and other characters as they are.
QString quoted(const QString &value);

// A value made fit for one field of a sync-script line: ";" and line breaks,
// which would split fields or lines, become "_". An address keeps its meaning
// with ";" written as "%3B".
QString scriptField(const QString &value);
QString scriptAddress(const QString &value);

} // namespace SyncJson
