/*
 * Loads and stores work scripts as whole files, and splits their lines into fields. Lines pass
 * through unchanged in both directions, so a field must not itself contain a semicolon or a line
 * break.
 */
#include "maps/workscript.h"

#include "core/fileread.h"
#include "core/filewrite.h"
#include "core/logger.h"

#include <QFile>
#include <QRegularExpression>

QStringList WorkScript::readLines(const QString &sPath, bool *pRead)
{
    QStringList lines;
    // Opened for writing too, so that a missing script is created empty.
    QFile file(sPath);
    const bool read = file.open(QIODevice::ReadWrite) && FileRead::readLines(sPath, &lines);
    if (pRead)
        *pRead = read;
    return lines;
}

QStringList WorkScript::fields(const QString &sLine)
{
    return sLine.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

bool WorkScript::writeLines(const QString &sPath, const QStringList &lines, bool bLastBreak)
{
    QByteArray content;
    for (int i = 0; i < lines.size(); ++i) {
        content += lines.at(i).toUtf8();
        // With three lines and bLastBreak false, breaks follow indexes 0 and 1 but not 2.
        if (bLastBreak || i + 1 < lines.size())
            content += "\r\n";
    }
    QString error;
    if (!FileWrite::writeWhole(sPath, content, &error)) {
        logMessage(1, "[WorkScript][writeLines] %s not written: %s", qPrintable(sPath), qPrintable(error));
        return false;
    }
    return true;
}

double WorkScript::versionNumber(const QString &sText)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString text = sText.trimmed();
    if (!plain.match(text).hasMatch())
        return 0;
    return text.toDouble();
}
