#include "maps/workscript.h"

#include "core/filewrite.h"
#include "core/logger.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

QStringList WorkScript::readLines(const QString &sPath, bool *pOpened)
{
    QStringList lines;
    QFile file(sPath);
    const bool opened = file.open(QIODevice::ReadWrite | QIODevice::Text);
    if (pOpened)
        *pOpened = opened;
    if (!opened)
        return lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines.append(stream.readLine());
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
