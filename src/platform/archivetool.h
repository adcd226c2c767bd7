#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The outside archive program, the 7-Zip command line. It is looked for as
// "7z" in the program folder, then on PATH. It is always run with an argument
// list (never through a shell), its standard input closed, and with "--"
// before archive and member names so that no name is read as a switch.
namespace ArchiveTool {

// Error code kept by the controller when the tool cannot be found.
inline constexpr const char *kMissingError = "E01";

// Full path of the tool, or an empty text when there is none.
QString program();
bool isAvailable();

// "x", "-y", "-o<folder>", "--", archive, then each member name.
QStringList extractArguments(const QString &archive, const QString &targetFolder,
                             const QStringList &members = QStringList());

// "l", "--", archive: the list command, whose output is the listing.
QStringList listArguments(const QString &archive);

// "t", "--", archive: the test command, which reads every member whole.
QStringList testArguments(const QString &archive);

// "l", "-slt", "--", archive: the technical listing, one block of
// "Key = value" lines a member, attributes and links included.
QStringList technicalListArguments(const QString &archive);

// Runs the tool to its end in the C locale, standard input closed; its
// standard output into *output when given. True when it exited with 0.
bool run(const QString &program, const QStringList &arguments, QByteArray *output);

} // namespace ArchiveTool
