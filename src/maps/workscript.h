#pragma once

#include <QString>
#include <QStringList>

// The work files of the "temp" folder: one record per line, fields joined
// by ";", line break CR LF.
class WorkScript
{
public:
    // Every line of the file, without its line break. The file is opened for
    // reading and writing, so a missing one is created empty; *pRead is
    // false, and no line given, when it cannot be opened or read whole.
    static QStringList readLines(const QString &sPath, bool *pRead = nullptr);
    // The fields of a line, empty ones kept.
    static QStringList fields(const QString &sLine);
    // Replaces the file's content in one step (a crash leaves the old file
    // or the new one, never half of it). With bLastBreak false the last line
    // gets no line break.
    static bool writeLines(const QString &sPath, const QStringList &lines, bool bLastBreak = true);
    // The number a version text denotes; 0 for a text that is no plain
    // decimal number ("0.0.0", "1.2.3", "").
    static double versionNumber(const QString &sText);
};
