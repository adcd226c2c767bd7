/*
 * Switches the program's start at login on and off by writing or deleting one desktop entry file.
 * filePath() gives the location to all the operations, and execLine() supplies the quoted command
 * that enable() puts into the entry. The state is not cached: isEnabled() looks for the file on
 * each call, whatever the file contains.
 */
#include "platform/autostart.h"

#include "core/filewrite.h"
#include "core/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString Autostart::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/ZartoAgent.desktop");
}

QString Autostart::execLine(const QString &program)
{
    // Desktop entry quoting: the argument in double quotes with '"', '`', '$'
    // and '\' escaped by a backslash, '%' doubled; then the string-value
    // escaping doubles every backslash.
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // Runs after the loop so that it also doubles the backslashes added there: a$b first gets one
    // backslash before the $ and ends with two, and a single backslash ends as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool Autostart::enable(const QString &program)
{
    logMessage(1, "[Autostart][enable][Entry]");
    const QString path = filePath();
    // Creates missing parent folders too. The result is not looked at; the return value comes from
    // the write alone.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=ZartoAgent\n";
    text += "Exec=" + execLine(program).toUtf8() + "\n";
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    QString error;
    const bool written = FileWrite::writeWhole(path, text, &error);
    if (!written)
        logMessage(1, "[Autostart][enable] %s not written: %s", qPrintable(path), qPrintable(error));
    logMessage(1, "[Autostart][enable][End]");
    return written;
}

bool Autostart::disable()
{
    logMessage(1, "[Autostart][disable][Entry]");
    const QString path = filePath();
    // A missing entry counts as success, so a second disable() still returns true.
    const bool removed = !QFileInfo::exists(path) || QFile::remove(path);
    logMessage(1, "[Autostart][disable][End]");
    return removed;
}

bool Autostart::isEnabled()
{
    return QFileInfo::exists(filePath());
}
