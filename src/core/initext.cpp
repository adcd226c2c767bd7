/*
 * Turns INI bytes into a flat list of entries and back. Parsing cuts the bytes into logical lines,
 * tracks the current section, and stores an entry's decoded value beside its raw line; writing
 * puts the raw lines out again, grouped by section. Setting a value renews both together, so the
 * two must not be changed apart. The escaping functions are the counterpart of the unescaping
 * ones: a change on one side needs its match on the other. Comments, lines without "=" and
 * sections without keys make no entry, so the output does not contain them.
 */
#include "core/initext.h"

#include <QStringList>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The characters at which readLine has to decide something; it runs over the others without
// looking at its state.
bool isSpecial(char c)
{
    return c == '=' || c == '\n' || c == '\r' || c == '\\' || c == '"' || c == ';';
}

// Takes a uint so that UTF-16 units fit. A plain char has to pass through uchar first, or a
// negative byte would become a huge number.
bool isHexDigit(uint c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The next logical line from pos: its start, its length and the first "="
// outside quotes (-1 when none). Comment lines (";" first) are skipped, an
// unquoted ";" ends the line, a backslash joins the next character (a line
// break too) to the line.
bool readLine(const QByteArray &data, qsizetype &pos, qsizetype &lineStart, qsizetype &lineLen,
              qsizetype &equalsPos)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < size && isSpace(data.at(lineStart)))
        ++lineStart;

    qsizetype i = lineStart;
    while (i < size) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            // The first one counts: "a=b=c" has the key "a" and the value "b=c".
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Leaves the break to the next call, which skips it as leading space. Inside
                // quotes neither branch applies and the break stays part of the value.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            // The escaped character is stepped over unseen, so \" does not toggle the quotes and
            // \; does not end the line. CR LF counts as one break.
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            // A comment moves lineStart past itself and the space after it; the scan then goes on,
            // so the same call still returns a real line.
            if (i == lineStart + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                // For "a=1;note" this call returns "a=1"; the next one starts at the ";" and skips
                // the rest as a comment.
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLen = i - lineStart;
    // Blank lines and comments were passed over above, so a length of zero means the end of the
    // data.
    return lineLen > 0;
}

// "%XX", "%UXXXX" and "\" (for "/") undone.
QString unescapedKey(const QByteArray &raw)
{
    const QString decoded = QString::fromUtf8(raw);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded.at(i);
        if (ch == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != QLatin1Char('%') || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded.at(i + 1) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        // Too few characters left for the digits: in "%U20" the "%" stays as text and the loop
        // goes on with "U20". Digits that are not hexadecimal are treated the same way below.
        if (first + digits > size) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        bool ok = false;
        const ushort code = QStringView(decoded).mid(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        // "%41" gives "A" and "%U20AC" the euro sign. A character beyond 16 bits was written as
        // two codes, whose halves meet again here.
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Text before limit is kept even if it is blank. After "a", an escaped tab and two plain spaces
// the limit is 2: the spaces go, the tab stays.
void chopTrailingSpaces(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// A value as the toolkit reads it: escapes undone, quotes dropped, and split
// at unquoted "," into a list (*pIsList).
QStringList unescapedValue(const QByteArray &str, bool *pIsList)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList list;
    QString current;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype size = str.size();
    // Moves up to the current length after an escape, so that a blank written as an escape
    // survives the chop.
    qsizetype chopLimit = 0;

    // Blanks before an item and after a closing quote are not part of the value.
    auto skipSpaces = [&] {
        while (i < size && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
        chopLimit = current.size();
    };
    skipSpaces();
    while (i < size) {
        const char ch = str.at(i);
        if (ch == '\\') {
            ++i;
            // A backslash as the last byte has nothing to escape and is dropped.
            if (i >= size)
                break;
            const char code = str.at(i++);
            bool simple = false;
            for (const auto &escape : escapes) {
                if (code == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    simple = true;
                    break;
                }
            }
            if (simple) {
                chopLimit = current.size();
                continue;
            }
            if (code == 'x' || (code >= '0' && code <= '7')) {
                const bool hex = code == 'x';
                if (hex && (i >= size || !isHexDigit(uchar(str.at(i))))) {
                    chopLimit = current.size();
                    continue;
                }
                // Takes as many digits as follow, so "\x12" is one character and not "\x1" and
                // "2". This is why escapedValue also escapes a digit that comes after a numeric
                // escape. Only the low 16 bits of the result are kept.
                uint value = hex ? 0 : uint(code - '0');
                while (i < size) {
                    const char digit = str.at(i);
                    if (hex && isHexDigit(uchar(digit))) {
                        value = (value << 4) + uint(QByteArray(1, digit).toUInt(nullptr, 16));
                    } else if (!hex && digit >= '0' && digit <= '7') {
                        value = (value << 3) + uint(digit - '0');
                    } else {
                        break;
                    }
                    ++i;
                }
                current += QChar(char16_t(value));
                chopLimit = current.size();
                continue;
            }
            // A backslash before a line break joins the lines and adds nothing. An escape that
            // matched none of the cases above also vanishes, together with its character.
            if ((code == '\n' || code == '\r') && i < size) {
                const char next = str.at(i);
                if ((next == '\n' || next == '\r') && next != code)
                    ++i;
            }
            chopLimit = current.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            // Any quotes in the item switch off the chop for the whole item.
            if (!quoted)
                chopTrailingSpaces(current, chopLimit);
            isList = true;
            list.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            // Starts one past i, so that a comma inside quotes is taken as text and the loop moves
            // on. The run is decoded in one piece because decoding single bytes would break
            // multi-byte UTF-8 characters.
            qsizetype j = i + 1;
            while (j < size && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
                ++j;
            current += QString::fromUtf8(str.constData() + i, j - i);
            i = j;
        }
    }
    if (!quoted)
        chopTrailingSpaces(current, chopLimit);
    // The last item has no comma after it. Even an empty value yields one item, the empty text.
    list.append(current);
    *pIsList = isList;
    return list;
}

// One item as text: the toolkit's "@" forms that hold a text give it.
QString itemText(const QString &item)
{
    if (!item.startsWith(QLatin1Char('@')))
        return item;
    // Undoes the mark that escapedValue sets: "@@x" is the text "@x".
    if (item.startsWith(QLatin1String("@@")))
        return item.mid(1);
    if (item == QLatin1String("@Invalid()"))
        return QString();
    for (const char *form : {"@ByteArray(", "@String("}) {
        const QLatin1String prefix(form);
        // "@ByteArray(abc)" gives "abc": 15 characters less the prefix of 11 and the closing
        // bracket. Other typed forms stay as they stand.
        if (item.startsWith(prefix) && item.endsWith(QLatin1Char(')')))
            return item.mid(prefix.size(), item.size() - prefix.size() - 1);
    }
    return item;
}

// Typed forms are resolved item by item before the join. A list a, b and the quoted text "a,b"
// both come out as a,b, so the result no longer tells them apart.
QString decodedValue(const QByteArray &raw)
{
    bool isList = false;
    QStringList items = unescapedValue(raw, &isList);
    for (QString &item : items)
        item = itemText(item);
    return isList ? items.join(QLatin1Char(',')) : items.value(0);
}

QByteArray sectionHeader(const QString &section)
{
    if (section.isEmpty())
        return QByteArrayLiteral("[General]");
    // A section really named "general" gets a "%" so that it is not read back as the default
    // section, whose keys have no prefix. parse undoes this.
    if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return "[%" + section.toLatin1() + ']';
    return '[' + IniText::escapedKey(section) + ']';
}

} // namespace

// Lookups compare keys in this form, with upper and lower case kept distinct. A key of slashes
// alone becomes empty, which setValue ignores.
QString IniText::normalizedKey(const QString &key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// Works on UTF-16 units: "a b/c" becomes a%20b\c, and the euro sign %U20AC.
QByteArray IniText::escapedKey(const QString &key)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray result;
    result.reserve(key.size() * 3 / 2);
    for (const QChar qch : key) {
        uint ch = qch.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                   ch == '_' || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hex[ch >> 4];
            result += hex[ch & 0xF];
        } else {
            result += "%U";
            char code[4];
            // Filled from the back, since the lowest four bits come off first.
            for (int j = 3; j >= 0; --j) {
                code[j] = hex[ch & 0xF];
                ch >>= 4;
            }
            result.append(code, 4);
        }
    }
    return result;
}

QByteArray IniText::escapedValue(const QString &text)
{
    // A text that begins with "@" is marked so that it never reads as one of
    // the toolkit's typed forms.
    const QString value = text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const uint ch = value.at(i).unicode();
        // Unquoted, a ";" would end the line and a "," would split the value into a list.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // U+0001 followed by "2" is written \x1\x32; a plain "2" would read back as the single
        // character \x12. The flag stays set here because the new escape is open to the same
        // mistake.
        if (escapeNextIfDigit && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        default:
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (value.at(i).isHighSurrogate() && i + 1 < value.size() &&
                       value.at(i + 1).isLowSurrogate()) {
                // Both halves are converted together, as a lone surrogate has no UTF-8 form.
                result += value.mid(i, 2).toUtf8();
                ++i;
            } else {
                result += QString(value.at(i)).toUtf8();
            }
        }
    }
    // Blanks at either end would be dropped on reading without quotes.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

IniText IniText::parse(const QByteArray &source)
{
    IniText text;
    QByteArray data = source;
    // A byte order mark would otherwise stick to the first section name or key.
    if (data.startsWith("\xef\xbb\xbf"))
        data.remove(0, 3);
    QString section;
    qsizetype pos = 0;
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    while (readLine(data, pos, lineStart, lineLen, equalsPos)) {
        const QByteArray line = data.mid(lineStart, lineLen);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QByteArray name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
            // The default section is held as an empty name, so its keys carry no prefix;
            // "[%General]" is a section of that name.
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.mid(1));
            else
                section = unescapedKey(name);
            continue;
        }
        if (equalsPos < 0)
            continue;
        qsizetype keyEnd = equalsPos;
        while (keyEnd > lineStart && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        // The offsets from readLine count from the start of data, not of line.
        Entry entry;
        entry.section = section;
        entry.inner = unescapedKey(data.mid(lineStart, keyEnd - lineStart));
        entry.key = normalizedKey(section.isEmpty() ? entry.inner : section + QLatin1Char('/') + entry.inner);
        entry.value = decodedValue(data.mid(equalsPos + 1, lineStart + lineLen - equalsPos - 1));
        entry.line = line;
        if (entry.key.isEmpty())
            continue;
        // The later entry takes the earlier one's place in the list, so a key occurs at most once.
        // The match is on the whole key: a\b under [General] and b under [a] are the same.
        const int at = text.indexOf(entry.key);
        if (at >= 0) // the last one counts
            text.m_entries[at] = entry;
        else
            text.m_entries.append(entry);
    }
    return text;
}

int IniText::indexOf(const QString &key) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key)
            return i;
    }
    return -1;
}

QString IniText::value(const QString &key, bool *pFound) const
{
    const int at = indexOf(normalizedKey(key));
    if (pFound)
        *pFound = at >= 0;
    // A missing key gives a null string; pFound tells it from a key with an empty value.
    return at >= 0 ? m_entries.at(at).value : QString();
}

void IniText::setValue(const QString &key, const QString &value)
{
    const QString normal = normalizedKey(key);
    if (normal.isEmpty())
        return;
    int at = indexOf(normal);
    if (at < 0) {
        Entry entry;
        entry.key = normal;
        // Only the first slash splits: "a/b/c" goes to section "a" as b\c, and a key without a
        // slash goes to [General].
        const qsizetype slash = normal.indexOf(QLatin1Char('/'));
        entry.section = slash < 0 ? QString() : normal.left(slash);
        entry.inner = slash < 0 ? normal : normal.mid(slash + 1);
        m_entries.append(entry);
        at = int(m_entries.size() - 1);
    }
    // The reference is taken after the append, which may move the list's storage. An existing
    // entry keeps its section and place.
    Entry &entry = m_entries[at];
    entry.value = value;
    entry.line = escapedKey(entry.inner) + '=' + escapedValue(value);
}

void IniText::remove(const QString &key)
{
    const QString normal = normalizedKey(key);
    // The slash keeps neighbours apart: removing "LOGIN" takes "LOGIN/user" but not "LOGIN2/user".
    const QString below = normal + QLatin1Char('/');
    m_entries.removeIf(
        [&](const Entry &entry) { return entry.key == normal || entry.key.startsWith(below); });
}

QByteArray IniText::toBytes() const
{
    // Sections in the order they first appear, each with its keys in order.
    QStringList sections;
    for (const Entry &entry : m_entries) {
        if (!sections.contains(entry.section))
            sections.append(entry.section);
    }
    QByteArray out;
    // A section that occurs twice in the source is merged under one header at its first place.
    for (const QString &section : std::as_const(sections)) {
        if (!out.isEmpty())
            out += '\n';
        out += sectionHeader(section) + '\n';
        for (const Entry &entry : m_entries) {
            if (entry.section == section)
                out += entry.line + '\n';
        }
    }
    return out;
}
