/*
 * Loads a file into memory in 64 KiB steps and, on request, decodes it and splits it into lines.
 * readLines hands the bytes from readWhole to textLines, which touches no file and so also serves
 * bytes already held. Both readers clear their output first, so a failure leaves it empty.
 */
#include "core/fileread.h"

#include "core/logger.h"

#include <QFile>
#include <QStringDecoder>

bool FileRead::readWhole(const QString &sPath, QByteArray *pData, QString *pError)
{
    pData->clear();
    QFile file(sPath);
    // Unbuffered: every read reaches the file, so a failed one is seen as such.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (pError)
            *pError = file.errorString();
        return false;
    }
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) {
            const QString error = file.errorString();
            logMessage(1, "[FileRead][readWhole] %s not read: %s", qPrintable(sPath), qPrintable(error));
            if (pError)
                *pError = error;
            return false;
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    *pData = data;
    return true;
}

bool FileRead::readLines(const QString &sPath, QStringList *pLines, QString *pError)
{
    pLines->clear();
    QByteArray data;
    if (!readWhole(sPath, &data, pError))
        return false;
    *pLines = textLines(data);
    return true;
}

QStringList FileRead::textLines(const QByteArray &data)
{
    const auto encoding = QStringConverter::encodingForData(data);
    QStringDecoder decoder(encoding ? *encoding : QStringConverter::Utf8);
    const QString text = decoder.decode(data);
    QStringList lines = text.split(QLatin1Char('\n'));
    // split gives at least one entry, so last() is valid even for empty data. "a\nb\n" splits into
    // "a", "b" and "", and the last is dropped; "a\n\n" keeps one empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}
