/*
 * Reads and writes the line files through which the update steps pass data: UTF-8, one record per
 * line, fields separated by semicolons. Nothing is escaped, so joinFields() refuses values that
 * would break a record apart. The remaining helpers cut up addresses, parse versions and XML, and
 * build JSON progress texts.
 */
#include "update/scriptlines.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/logger.h"
#include "net/json.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// Opening for reading and writing creates a missing file, and makes a read-only one count as
// unreadable. pRead may be null.
QStringList ScriptLines::read(const QString &sPath, bool *pRead)
{
    QStringList lines;
    QFile file(sPath);
    const bool read = file.open(QIODevice::ReadWrite) && FileRead::readLines(sPath, &lines);
    if (pRead)
        *pRead = read;
    return lines;
}

bool ScriptLines::write(const QString &sPath, const QStringList &lines)
{
    QByteArray content;
    for (const QString &line : lines) {
        content += line.toUtf8();
        content += "\r\n";
    }
    QString error;
    if (!FileWrite::writeWhole(sPath, content, &error)) {
        logMessage(1, "[ScriptLines][write] %s not written: %s", qPrintable(sPath), qPrintable(error));
        return false;
    }
    return true;
}

bool ScriptLines::append(const QString &sPath, const QStringList &lines)
{
    // The file is written again whole: a failed append leaves it as it was.
    QByteArray content;
    // A missing file counts as empty, but an existing one that can't be read stops the call, as
    // writing would replace its content with the new lines alone.
    if (QFile::exists(sPath) && !FileRead::readWhole(sPath, &content))
        return false;
    for (const QString &line : lines) {
        content += line.toUtf8();
        content += "\r\n";
    }
    QString error;
    if (!FileWrite::writeWhole(sPath, content, &error)) {
        logMessage(1, "[ScriptLines][append] %s not written: %s", qPrintable(sPath), qPrintable(error));
        return false;
    }
    return true;
}

// Besides the separator and the usual line ends, this rejects the other characters that
// Unicode-aware readers may take as a line break, and NUL.
bool ScriptLines::isSafeField(const QString &sValue)
{
    for (const QChar c : sValue) {
        switch (c.unicode()) {
        case ';':
        case '\r':
        case '\n':
        case 0x0b:
        case 0x0c:
        case 0x85:
        case 0x2028:
        case 0x2029:
        case 0:
            return false;
        default:
            break;
        }
    }
    return true;
}

// Checks all fields before joining, so *pLine is untouched on failure. The logged field number
// counts from 1.
bool ScriptLines::joinFields(const QStringList &fields, QString *pLine, const char *sWhat)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (!isSafeField(fields.at(i))) {
            logMessage(1, "[%s] field %d holds a separator or line break: line refused", sWhat, i + 1);
            return false;
        }
    }
    *pLine = fields.join(QLatin1Char(';'));
    return true;
}

// Without a slash the search gives -1, so the cut starts at 0 and the whole text is returned; a
// trailing slash gives an empty name.
QString ScriptLines::fileNameOf(const QString &sAddress)
{
    return sAddress.mid(sAddress.lastIndexOf(QLatin1Char('/')) + 1);
}

// Cuts off what follows the last ".zip": in "a/b.zip?x" it is found at 3, and the first 7
// characters give "a/b.zip". Without a lower-case ".zip" the result is empty.
QString ScriptLines::downloadAddressOf(const QString &sAddress)
{
    const int at = sAddress.lastIndexOf(QLatin1String(".zip"));
    if (at < 0)
        return QString();
    return sAddress.left(at + 4);
}

// The whole text must be one number: " 12.5 " gives 12.5, but "1.2.3" gives 0, which ranks as
// older than any positive version.
double ScriptLines::versionNumber(const QString &sText)
{
    bool ok = false;
    const double value = sText.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString ScriptLines::jsonString(const QString &sValue)
{
    // The leading colons pick the global function; without them this method would call itself.
    return ::jsonString(sValue);
}

// A single pass over the input, so the ampersands it inserts are not escaped again. Apostrophes
// stay as they are.
QString ScriptLines::xmlEscaped(const QString &sValue)
{
    QString out;
    out.reserve(sValue.size());
    for (const QChar c : sValue) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool ScriptLines::loadXml(const QString &sPath, QDomDocument *pDoc)
{
    QByteArray data;
    return FileRead::readWhole(sPath, &data) && bool(pDoc->setContent(data));
}

// Accepts a name only as a single path component, so that joined to a folder it can't lead
// elsewhere by a separator or "..".
bool ScriptLines::isPlainName(const QString &sName)
{
    return !sName.isEmpty() && sName != QLatin1String(".") && sName != QLatin1String("..") &&
           !sName.contains(QLatin1Char('/')) && !sName.contains(QLatin1Char('\\')) &&
           !sName.contains(QChar(0));
}

// The counts are quoted, so a JSON reader gets them as text and large 64-bit values aren't rounded
// to a double.
QString ScriptLines::progressText(const QString &sFile, quint64 nRead, quint64 nTotal)
{
    return QStringLiteral("{\"file\":%1,\"read\":\"%2\",\"total\":\"%3\"}")
        .arg(jsonString(sFile))
        .arg(nRead)
        .arg(nTotal);
}

QString ScriptLines::unzipStartText(const QString &sFile, const QString &sItem)
{
    // Both values go in with one call, so a "%2" inside the file name is not taken for the second
    // placeholder.
    return QStringLiteral("{\"file\":%1,\"unzip\":\"0\",\"item\":%2}")
        .arg(jsonString(sFile), jsonString(sItem));
}

QString ScriptLines::unzipEndText(const QString &sFile)
{
    return QStringLiteral("{\"file\":%1,\"unzip\":\"100\"}").arg(jsonString(sFile));
}
