/*
 * Converts the XML of country groups into a plain text list, one line per group, and hands that
 * list back as a single string. The two halves meet only in the script file in the temp folder:
 * writeCountryScript makes it, generateCountryScript does so from the fixed XML path, and
 * readCountryScript reads whatever is there at the time. Names that would break the line format
 * are left out while writing.
 */
#include "maps/proccountryxml.h"

#include "core/fileread.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "maps/workscript.h"

#include <QDomDocument>

namespace {
// An element gives all the text inside it. A null node gives an empty string, so a group without
// children has an empty name.
QString nodeText(const QDomNode &node)
{
    if (node.isElement())
        return node.toElement().text();
    return node.nodeValue();
}

// A name holding a separator of the group list would be read back as more
// than it is: a line break or "|" ends its group and starts a made-up one,
// ":" splits a group name from made-up countries, "," a country in two.
bool holdsSeparator(const QString &text)
{
    for (const QChar c : {u'\r', u'\n', u'|', u':', u','}) {
        if (text.contains(c))
            return true;
    }
    return false;
}
} // namespace

bool ProcCountryXml::open(const QString &path)
{
    Q_UNUSED(path)
    return false;
}

bool ProcCountryXml::generateCountryScript()
{
    return writeCountryScript(WorkFiles::tempFile(WorkFiles::kCountryXml));
}

bool ProcCountryXml::writeCountryScript(const QString &sPath)
{
    logMessage(1, "[ProcCountryXml][writeCountryScript][Entry]");
    QByteArray data;
    if (!FileRead::readWhole(sPath, &data)) {
        logMessage(1, "[ProcCountryXml][writeCountryScript] cannot open the document");
        return false;
    }
    QDomDocument doc(QStringLiteral("VurAgent"));
    if (!doc.setContent(data)) {
        logMessage(1, "[ProcCountryXml][writeCountryScript] unreadable document");
        return false;
    }
    // The grouplist must be a direct child of the root element; a document whose root is itself
    // "grouplist" returns false.
    const QDomElement groupList = doc.documentElement().firstChildElement(QStringLiteral("grouplist"));
    if (groupList.isNull()) {
        logMessage(1, "[ProcCountryXml][writeCountryScript] no grouplist");
        return false;
    }
    QStringList lines;
    // Position decides, not the tag: the first child of a group is its name and every later
    // sibling is a country.
    for (QDomNode group = groupList.firstChild(); !group.isNull(); group = group.nextSibling()) {
        const QString name = nodeText(group.firstChild());
        if (holdsSeparator(name)) {
            logMessage(1, "[ProcCountryXml][writeCountryScript] group name with a separator left out");
            // A bad group name drops the whole group with its countries, whereas a bad country
            // name further down drops just that country.
            continue;
        }
        QString line = name + QLatin1Char(':');
        QStringList countries;
        for (QDomNode country = group.firstChild().nextSibling(); !country.isNull();
             country = country.nextSibling()) {
            const QString text = nodeText(country);
            if (holdsSeparator(text)) {
                logMessage(1, "[ProcCountryXml][writeCountryScript] country name with a separator left out");
                continue;
            }
            countries.append(text);
        }
        // "Europe" with "France" and "Spain" becomes "Europe:France,Spain"; without countries the
        // line is "Europe:".
        line += countries.join(QLatin1Char(','));
        lines.append(line);
    }
    if (!WorkScript::writeLines(WorkFiles::tempFile(WorkFiles::kCountryScript), lines))
        logMessage(1, "[ProcCountryXml][writeCountryScript] cannot write the group list");
    logMessage(1, "[ProcCountryXml][writeCountryScript][End] groups %d", int(lines.size()));
    return true;
}

QString ProcCountryXml::readCountryScript()
{
    // A list that cannot be read whole gives no group, as a missing one.
    QByteArray data;
    if (!FileRead::readWhole(WorkFiles::tempFile(WorkFiles::kCountryScript), &data))
        return QString();
    QList<QByteArray> raw = data.split('\n');
    // A final line break leaves an empty piece after it, which would otherwise count as one more
    // group. Splitting empty data still yields one piece, so last() has something to return.
    if (raw.last().isEmpty())
        raw.removeLast();
    QStringList lines;
    for (QByteArray &line : raw) {
        while (line.endsWith('\r'))
            line.chop(1);
        // A line ends at its first zero byte, and the rest of it is dropped.
        const int zero = line.indexOf('\0');
        if (zero >= 0)
            line.truncate(zero);
        lines.append(QString::fromUtf8(line));
    }
    // The "|" can separate groups because names containing it were not written.
    return lines.join(QLatin1Char('|'));
}
