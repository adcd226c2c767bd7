/*
 * Passes each question about a package on to PackageCheck and hands back its answer. check also
 * copies the reason, on success too, unless the caller's pointer is null.
 */
#include "sync/routepackagearchive.h"

#include "maps/packagecheck.h"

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
    const PackageCheck::Result checked = PackageCheck::check(archive);
    if (reason)
        *reason = checked.reason;
    return checked.ok;
}
