#pragma once

#include <QByteArray>
#include <QString>

// The one way a whole file is written. A write counts only when the file on
// disk holds exactly the bytes given: the bytes go to a temporary file beside
// the target, are flushed to the disk and read back, and only then replace the
// target in one rename. A failed write leaves the previous file as it was.
// A target that is a link is refused, never followed.
class FileWrite
{
public:
    static bool writeWhole(const QString &sPath, const QByteArray &data, QString *pError = nullptr);
};
