#include "sync/routepackagearchive.h"

#include "core/logger.h"
#include "platform/archivetool.h"
#include "platform/childprocess.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

const int kListTimeoutMs = 60000;

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

} // namespace

bool RoutePackageArchive::isSafeMemberName(const QString &name)
{
    if (name.isEmpty())
        return false;
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // A drive ("C:...") would be absolute where the tool reads it so.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool RoutePackageArchive::membersStayInside(const QString &listing, QString *reason)
{
    // Entries follow the "----------" line; before it the archive itself.
    const QStringList lines = listing.split(QLatin1Char('\n'));
    bool inEntries = false;
    static const QRegularExpression linkMode(QStringLiteral("(^|\\s)l[rwxsStT-]{9}"));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!inEntries) {
            inEntries = line == QLatin1String("----------");
            continue;
        }
        if (line.startsWith(QLatin1String("Path = "))) {
            const QString name = line.mid(7);
            if (!isSafeMemberName(name)) {
                setReason(reason, QStringLiteral("member outside the folder: ") + name);
                return false;
            }
        } else if (line.startsWith(QLatin1String("Attributes = "))) {
            if (linkMode.match(line.mid(13)).hasMatch()) {
                setReason(reason, QStringLiteral("member is a link"));
                return false;
            }
        } else if (line.startsWith(QLatin1String("Mode = "))) {
            // Tar members carry their type in the mode.
            if (line.mid(7).trimmed().startsWith(QLatin1Char('l'))) {
                setReason(reason, QStringLiteral("member is a link"));
                return false;
            }
        } else if (line.startsWith(QLatin1String("Symbolic Link =")) ||
                   line.startsWith(QLatin1String("Hard Link =")) ||
                   line.startsWith(QLatin1String("Link ="))) {
            // A link of any kind, whatever the archive type, names a target.
            if (!line.section(QLatin1Char('='), 1).trimmed().isEmpty()) {
                setReason(reason, QStringLiteral("member is a link"));
                return false;
            }
        }
    }
    if (!inEntries) {
        setReason(reason, QStringLiteral("no listing"));
        return false;
    }
    return true;
}

bool RoutePackageArchive::check(const QString &archive, QString *reason)
{
    logMessage(1, "[RoutePackageArchive][check][Entry]");
    const QString program = ArchiveTool::program();
    if (program.isEmpty()) {
        setReason(reason, QStringLiteral("archive tool missing"));
        return false;
    }
    QProcess process;
    ChildProcess::prepare(process);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive});
    if (!process.waitForStarted(kListTimeoutMs) || !process.waitForFinished(kListTimeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        setReason(reason, QStringLiteral("listing did not finish"));
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        setReason(reason, QStringLiteral("not a readable archive (exit %1)").arg(process.exitCode()));
        logMessage(1, "[RoutePackageArchive][check][End] unreadable");
        return false;
    }
    const bool ok = membersStayInside(QString::fromUtf8(process.readAllStandardOutput()), reason);
    logMessage(1, "[RoutePackageArchive][check][End] %s", ok ? "ok" : "refused");
    return ok;
}
