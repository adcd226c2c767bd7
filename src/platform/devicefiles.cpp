/*
 * Finds files below a folder by walking the relative path part by part and correcting the case of
 * each part against the real directory entries. exists() builds on that walk, while
 * fileContainsText() opens its path exactly as given.
 */
#include "platform/devicefiles.h"

#include "core/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString DeviceFiles::resolve(const QString &root, const QString &relativePath)
{
    QString current = root;
    while (current.size() > 1 && current.endsWith(QLatin1Char('/')))
        current.chop(1);
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool matching = true;
    for (const QString &part : parts) {
        const QString exact = current + QLatin1Char('/') + part;
        // An exact match wins without listing the folder. Once a part has no match, the remaining
        // ones are appended unchecked, since nothing can exist below a missing folder: with only
        // KELPA present, "kelpa/x/y" gives "KELPA/x/y".
        if (!matching || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString found;
        // Hidden entries are listed as well, so a name starting with a dot can match.
        const QStringList entries =
            QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString &entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty()) {
            matching = false;
            current = exact;
        } else {
            current += QLatin1Char('/') + found;
        }
    }
    return current;
}

bool DeviceFiles::exists(const QString &root, const QString &relativePath)
{
    return QFileInfo::exists(resolve(root, relativePath));
}

bool DeviceFiles::fileContainsText(const QString &path, const QString &text)
{
    // A file that cannot be read whole contains nothing this time.
    QStringList lines;
    if (!FileRead::readLines(path, &lines))
        return false;
    for (const QString &line : lines) {
        if (line.contains(text, Qt::CaseSensitive))
            return true;
    }
    return false;
}
