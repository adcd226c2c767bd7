#pragma once

#include <QString>
#include <QStringList>

class QDomDocument;

// Line files of the work folder: one record per line, fields joined by ";",
// each line ended by CR LF. Reading takes CR LF or LF.
class ScriptLines
{
public:
    // Opens the file for reading and writing (a missing one is created empty)
    // and returns its lines without their breaks; *pRead is false, and no
    // line given, when it cannot be opened or read whole.
    static QStringList read(const QString &sPath, bool *pRead = nullptr);
    // Replaces the content with the lines, each followed by a line break.
    static bool write(const QString &sPath, const QStringList &lines);
    // Appends the lines at the end (created when missing); false, and the
    // file as it was, when it cannot be read or written whole.
    static bool append(const QString &sPath, const QStringList &lines);
    // The fields of a line, empty ones kept.
    static QStringList fields(const QString &sLine) { return sLine.split(QLatin1Char(';')); }
    // A reply value that can be written as one field: no ";" and no line
    // break, which would shift the fields or add a line.
    static bool isSafeField(const QString &sValue);
    // The fields joined by ";"; false (and sLine untouched) when one of them
    // is not safe. sWhat names the writer in the log line.
    static bool joinFields(const QStringList &fields, QString *pLine, const char *sWhat);
    // Field n counted from 1; empty when the line has fewer.
    static QString field(const QStringList &fields, int n) { return fields.value(n - 1); }
    // The text after the last "/".
    static QString fileNameOf(const QString &sAddress);
    // A single file or folder name: not empty, not "." or "..", no separator.
    static bool isPlainName(const QString &sName);
    // The address up to and including its last ".zip"; empty without one.
    static QString downloadAddressOf(const QString &sAddress);
    // The number a version text denotes; 0 for anything that is not one.
    static double versionNumber(const QString &sText);
    // JSON string of a value, quotes included.
    static QString jsonString(const QString &sValue);
    // Progress texts of the download and install statuses.
    static QString progressText(const QString &sFile, quint64 nRead, quint64 nTotal);
    static QString unzipStartText(const QString &sFile, const QString &sItem);
    static QString unzipEndText(const QString &sFile);
    // Loads an XML file; false when it is missing or not well-formed.
    static bool loadXml(const QString &sPath, QDomDocument *pDoc);
    // Text with &, <, > and " replaced by their entities.
    static QString xmlEscaped(const QString &sValue);
};
