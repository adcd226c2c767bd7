#include "sync/routepackagearchive.h"

#include "core/logger.h"
#include "maps/packagecheck.h"
#include "platform/archivetool.h"
#include "platform/childprocess.h"

#include <QProcess>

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
    return PackageCheck::isSafeMemberName(name);
}

bool RoutePackageArchive::membersStayInside(const QString &listing, QString *reason)
{
    return PackageCheck::readListing(listing, nullptr, nullptr, reason);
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
