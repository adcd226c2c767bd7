#pragma once

#include <QString>
#include <QStringList>

// Where an install writes on a device volume. Nothing on the volume is
// followed through a link: a path that passes through one is refused.
namespace InstallTarget {

// True when no entry of path below root (root itself not included) is a
// link. Entries that do not exist yet are no links.
bool linkFreeBelow(const QString &root, const QString &path);

// The member names in the text of a listing written by the archive
// tool's list command ("7z l"), files and folders, in listing order.
QStringList namesInListing(const QString &listing);

// True when unpacking the members of the listing into target, a folder
// below root, writes through no link on the volume.
bool unpackLinkFree(const QString &root, const QString &target, const QStringList &members);

// The members that are not a file (and no link) under target after an
// extraction; empty when every one arrived.
QStringList missingAfterUnpack(const QString &target, const QStringList &members);

// A listing (".lst") and a digest file (".md5") belong to one package
// file. Before a download that writes the package (it is missing, shorter
// or longer than expectedSize), both go; they also go when they are older
// than the package.
void dropListingUnlessComplete(const QString &package, const QString &expectedSize);
void dropStaleListing(const QString &package);

} // namespace InstallTarget
