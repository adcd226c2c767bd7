/*
 * Works through text one character at a time without building a JSON tree. One function cuts a
 * longer text into the objects it holds, and the others make a single value fit for a JSON string
 * or a script line. Nothing is kept between calls and the arguments are left unchanged, so the
 * functions can be called in any order.
 */
#include "sync/syncjson.h"

namespace SyncJson {

QStringList objectTexts(const QString &text)
{
    // For [{"a":"}"},{"b":{}}] the result is {"a":"}"} and {"b":{}}: the first inner brace is
    // string content, the second pair only takes depth to 2 and back. An object still open at the
    // end of the text is dropped.
    QStringList objects;
    int depth = 0;
    int start = -1;
    bool inString = false;
    bool escaped = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            // The escape covers exactly one character, so after two backslashes a quote closes the
            // string again.
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (depth > 0)
                inString = true;
        } else if (c == QLatin1Char('{')) {
            if (depth == 0)
                start = i;
            ++depth;
        } else if (c == QLatin1Char('}') && depth > 0) {
            --depth;
            if (depth == 0) {
                objects.append(text.mid(start, i - start + 1));
                start = -1;
            }
        }
    }
    return objects;
}

QString quoted(const QString &value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString scriptField(const QString &value)
{
    QString out = value;
    for (QChar &c : out) {
        // One character replaces one, so the length stays: "a;b" becomes "a_b".
        if (c == QLatin1Char(';') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char('_');
    }
    return out;
}

QString scriptAddress(const QString &value)
{
    QString out = value;
    // Line breaks are dropped here, since an underscore would change the address.
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    out.replace(QLatin1Char(';'), QLatin1String("%3B"));
    return out;
}

} // namespace SyncJson
