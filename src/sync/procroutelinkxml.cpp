/*
 * Turns a link reply into four members and a one-line script. The old script is removed first,
 * then the response is located, its JSON return is parsed, and the line is written from the
 * members. The derived readers differ in the constructor arguments alone.
 */
#include "sync/procroutelinkxml.h"

#include "core/logger.h"
#include "core/workfiles.h"
#include "net/json.h"
#include "net/procreplyxml.h"
#include "sync/syncjson.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QVariantMap>

namespace {

QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

} // namespace

ProcRouteLinkXml::ProcRouteLinkXml(const char *className, const QString &operation, const QString &scriptName)
    : m_className(className), m_operation(operation), m_scriptName(scriptName)
{
}

// Keeps the low 32 bits and reads them as signed: 1700000000000 leaves 3487918080, which becomes
// -807049216.
qint32 ProcRouteLinkXml::clockPart(qint64 msecsSinceEpoch)
{
    return qint32(quint32(quint64(msecsSinceEpoch)));
}

bool ProcRouteLinkXml::open(const QString &path)
{
    logMessage(1, "[%s][open][Entry]", m_className);
    const QString scriptPath = WorkFiles::tempFile(m_scriptName);
    // A reply that cannot be read leaves no script behind.
    QFile::remove(scriptPath);

    const QDomElement response = ProcReplyXml::responseElement(path, m_operation);
    if (response.isNull()) {
        logMessage(1, "[%s][open] no response element", m_className);
        return false;
    }
    const QString returnText = childElementText(response, QStringLiteral("return"));

    QFile script(scriptPath);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        logMessage(1, "[%s][open] script not writable", m_className);
        // The values are still read: the status follows the result code.
    }

    const QVariantMap members = parseJson(returnText);
    // A key missing from the reply leaves its member unchanged, and other keys are ignored.
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        const QString &key = it.key();
        if (key == QLatin1String("code")) {
            m_sCode = valueText(it.value());
        } else if (key == QLatin1String("downloadUrl")) {
            // The clock part can be negative, so a link may end in "?-807049216".
            m_sLink = valueText(it.value()) + QLatin1Char('?') +
                      QString::number(clockPart(QDateTime::currentMSecsSinceEpoch()));
        } else if (key == QLatin1String("expired_date")) {
            m_sExpiredDate = valueText(it.value());
        } else if (key == QLatin1String("progress")) {
            m_sProgress = valueText(it.value());
        }
    }

    if (script.isOpen()) {
        // The stream is destroyed at the end of this block, before the file, so its buffered text
        // is flushed while the file is still open.
        QTextStream out(&script);
        out.setEncoding(QStringConverter::Utf8);
        // ";" and line breaks would split the line: the link keeps its
        // meaning with ";" as "%3B", the other fields lose them.
        out << "download;" << SyncJson::scriptAddress(m_sLink) << ';' << SyncJson::scriptField(m_sExpiredDate)
            << ';' << SyncJson::scriptField(m_sProgress) << '\n';
    }
    logMessage(1, "[%s][open][End]", m_className);
    // True means the response was found; it does not prove that the script was written.
    return true;
}
