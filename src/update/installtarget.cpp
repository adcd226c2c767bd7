/*
 * Keeps writes to a device volume below a given root by checking paths before an unpack and files
 * after it. Text of an archive listing becomes member names, each name is joined to the target,
 * and each folder on the way down from the root is tested for being a link. Two further functions
 * delete a package's listing and digest files once they may describe other content. No state is
 * kept between calls: an answer describes the file system at that moment, so a caller checks right
 * before it writes.
 */
#include "update/installtarget.h"

#include "core/fileread.h"
#include "core/vuragentctrlmgr.h"
#include "platform/devicefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace InstallTarget {

// Compares cleaned paths as text, then tests one component after another. With root "E:/" and path
// "E:/a/b" the second branch cuts three characters and the walk visits "E:/a", then "E:/a/b".
bool linkFreeBelow(const QString &root, const QString &path)
{
    const QString base = QDir::cleanPath(root);
    const QString full = QDir::cleanPath(path);
    QString relative = full;
    if (full == base)
        return true;
    if (full.startsWith(base + QLatin1Char('/')))
        relative = full.mid(base.size() + 1);
    else if (base.endsWith(QLatin1Char('/')) && full.startsWith(base))
        relative = full.mid(base.size());
    else
        return false; // not below root at all
    QString current = base;
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
        current = current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part;
        const QFileInfo info(current);
        // Must come before the exists() test: exists() follows links, so a link with no
        // destination would look like an entry still to be made and be accepted.
        if (info.isSymLink())
            return false;
        if (!info.exists())
            return true; // made by the unpacking, below a checked parent
    }
    return true;
}

QStringList namesInListing(const QString &listing)
{
    QStringList names;
    int nameColumn = -1;
    bool inTable = false;
    for (const QString &line : FileRead::textLines(listing.toUtf8())) {
        if (line.startsWith(QLatin1String("-------------------"))) {
            if (inTable)
                break;
            // The name column starts after the last double blank of the dashed rule. A rule
            // without one gives -1 + 2 = 1, which fails the test below, so no table opens.
            nameColumn = line.lastIndexOf(QLatin1String("  ")) + 2;
            inTable = nameColumn > 2;
            continue;
        }
        if (inTable && line.size() > nameColumn)
            names << line.mid(nameColumn);
    }
    return names;
}

bool unpackLinkFree(const QString &root, const QString &target, const QStringList &members)
{
    if (!linkFreeBelow(root, target))
        return false;
    for (const QString &member : members) {
        if (QDir::isAbsolutePath(member) ||
            !linkFreeBelow(root, DeviceFiles::resolve(target + QLatin1Char('/'), member)))
            return false;
    }
    return true;
}

QStringList missingAfterUnpack(const QString &target, const QStringList &members)
{
    QStringList missing;
    for (const QString &member : members) {
        // isFile() follows links, hence the separate link test: a link to an existing file counts
        // as missing.
        const QFileInfo info(QDir(target).filePath(member));
        if (info.isSymLink() || !info.isFile())
            missing << member;
    }
    return missing;
}

void dropListingUnlessComplete(const QString &package, const QString &expectedSize)
{
    bool ok = false;
    const qint64 expected = expectedSize.trimmed().toLongLong(&ok);
    const QFileInfo info(package);
    // A stated size that is no positive number proves nothing about the package, so both side
    // files go, as for a wrong size.
    if (ok && expected > 0 && info.isFile() && info.size() == expected) {
        dropStaleListing(package);
        return;
    }
    QFile::remove(VurAgentCtrlMgr::listingPathOf(package));
    QFile::remove(VurAgentCtrlMgr::digestPathOf(package));
}

void dropStaleListing(const QString &package)
{
    const QDateTime written = QFileInfo(package).lastModified();
    for (const QString &path :
         {VurAgentCtrlMgr::listingPathOf(package), VurAgentCtrlMgr::digestPathOf(package)}) {
        const QFileInfo info(path);
        if (info.exists() && info.lastModified() < written)
            QFile::remove(path);
    }
}

} // namespace InstallTarget
