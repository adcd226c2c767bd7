#include "platform/archivetool.h"

#include "core/folders.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace ArchiveTool {

QString program()
{
    const QString local = Folders::join(Folders::programFolder(), QStringLiteral("7z"));
    const QFileInfo info(local);
    if (!Folders::programFolder().isEmpty() && info.isFile() && info.isExecutable())
        return info.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("7z"));
}

bool isAvailable()
{
    return !program().isEmpty();
}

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

} // namespace ArchiveTool
