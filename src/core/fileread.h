#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one way a whole file is read. A read counts only when it reached the
// end of the file without an error: a read that fails part-way gives nothing,
// never the part read so far (a loop on atEnd() would never end there).
// Read errors are logged here; a file that cannot be opened is not.
class FileRead
{
public:
    static bool readWhole(const QString &sPath, QByteArray *pData, QString *pError = nullptr);
    // The file's lines without their breaks (LF or CR LF), as a text stream
    // reads them: UTF-8 unless a byte-order mark names another encoding, the
    // mark dropped; a last line without a break counts, an empty end does not.
    static bool readLines(const QString &sPath, QStringList *pLines, QString *pError = nullptr);
    static QStringList textLines(const QByteArray &data);
};
