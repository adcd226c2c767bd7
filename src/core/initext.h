#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of an INI file in the toolkit's INI format, read and written
// without the toolkit's file handling, so that the file can be written whole
// through FileWrite. Reading follows the toolkit's rules (sections, quoted
// values, escapes, "," lists, "%XX" keys); lines that are not changed are
// written back byte for byte, changed and new ones as the toolkit writes them.
class IniText
{
public:
    // Parses the bytes of a file; a missing file is an empty text.
    static IniText parse(const QByteArray &data);

    // The value of a key ("group/key"), lists joined by ","; *pFound tells
    // whether the key is there.
    QString value(const QString &key, bool *pFound = nullptr) const;
    void setValue(const QString &key, const QString &value);
    // Removes the key and every key below it.
    void remove(const QString &key);

    QByteArray toBytes() const;

    // "a//b/" -> "a/b": the key as the toolkit's settings name it.
    static QString normalizedKey(const QString &key);
    static QByteArray escapedKey(const QString &key);
    static QByteArray escapedValue(const QString &value);

private:
    struct Entry
    {
        QString section; // as in the file; empty for [General]
        QString inner;   // the key within its section
        QString key;     // the whole key, normalised
        QString value;   // decoded
        QByteArray line; // the line as written
    };

    int indexOf(const QString &key) const;

    QList<Entry> m_entries;
};
