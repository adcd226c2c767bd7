/*
 * Builds a real zip by writing the given contents into a temporary folder and running the 7z
 * command line tool there, then hands back the archive's bytes; a plain file reader stands beside
 * it.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// Real archives and file contents for the tests.
namespace TestArchive {

// A real zip archive made by the archive tool from the files given.
inline QByteArray makeZip(const QList<QPair<QString, QByteArray>> &files)
{
    // Holds the inputs and the archive alike, and is deleted on return, so the bytes must be read
    // before that.
    QTemporaryDir dir;
    QStringList names;
    for (const auto &file : files) {
        const QString path = dir.filePath(file.first);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(file.second);
        names << file.first;
    }
    QProcess tool;
    // Running inside the folder lets the relative names go into the archive as given, such as
    // sub/a.txt. The "--" ends the switches, so a name that starts with a dash is still taken as a
    // file.
    tool.setWorkingDirectory(dir.path());
    tool.start(QStringLiteral("7z"), QStringList{QStringLiteral("a"), QStringLiteral("-tzip"),
                                                 QStringLiteral("out.zip"), QStringLiteral("--")} +
                                         names);
    tool.waitForFinished(20000);
    QFile zip(dir.filePath(QStringLiteral("out.zip")));
    zip.open(QIODevice::ReadOnly);
    return zip.readAll();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace TestArchive
