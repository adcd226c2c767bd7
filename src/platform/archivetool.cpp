/*
 * Finds the 7z program, builds its argument lists and runs it as a child process. A caller takes
 * the path from program() and a list from one of the argument functions, and passes both to run(),
 * which blocks until the tool ends.
 */
#include "platform/archivetool.h"

#include "core/folders.h"
#include "core/logger.h"
#include "platform/childprocess.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace ArchiveTool {

QString program()
{
    const QString local = Folders::join(Folders::programFolder(), QStringLiteral("7z"));
    const QFileInfo info(local);
    // Anything but an executable file here is passed over, and the search goes on along PATH.
    if (!Folders::programFolder().isEmpty() && info.isFile() && info.isExecutable())
        return info.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("7z"));
}

bool isAvailable()
{
    return !program().isEmpty();
}

// The folder is joined to "-o" without a space, as 7z expects. "-y" answers its questions, since
// run() gives it no input. With no members the whole archive is extracted.
QStringList extractArguments(const QString &archive, const QString &targetFolder, const QStringList &members)
{
    // "-spd": a member name is that one name, never a wildcard for others.
    QStringList arguments{QStringLiteral("x"),    QStringLiteral("-y"),
                          QStringLiteral("-spd"), QStringLiteral("-o") + targetFolder,
                          QStringLiteral("--"),   archive};
    arguments += members;
    return arguments;
}

QStringList listArguments(const QString &archive)
{
    // "-spd": the archive named, not every archive its name would match.
    return {QStringLiteral("l"), QStringLiteral("-spd"), QStringLiteral("--"), archive};
}

QStringList testArguments(const QString &archive)
{
    return {QStringLiteral("t"), QStringLiteral("-spd"), QStringLiteral("--"), archive};
}

QStringList technicalListArguments(const QString &archive)
{
    return {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-spd"), QStringLiteral("--"),
            archive};
}

bool run(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    ChildProcess::prepare(process);
    // Listings are read in the tool's own words, whatever the user's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    // Unwanted output is discarded rather than gathered in memory.
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // -1 means no time limit. The call also returns false when the program could not be started,
    // so run() then fails too.
    const bool finished = process.waitForFinished(-1);
    const bool good = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // Filled on failure as well, so the return value decides whether the listing is complete.
    if (output)
        *output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError().trimmed();
    if (!errors.isEmpty())
        logMessage(1, "[ArchiveTool][run] %s", errors.constData());
    return good;
}

} // namespace ArchiveTool
