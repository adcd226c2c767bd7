/*
 * Decides whether an archive is fit to be unpacked, by running the archive tool and reading the
 * text it prints. Control runs from check, which has the tool test the archive and then list it,
 * to readListing, which splits the listing into members and puts each path through
 * isSafeMemberName. The first failure ends the work and leaves its reason for the log. The methods
 * share no state; everything travels through arguments and the result.
 */
#include "maps/packagecheck.h"

#include "core/logger.h"
#include "platform/archivetool.h"

#include <QRegularExpression>

namespace {

// The reason is optional, so callers may pass null.
void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

} // namespace

// Works on the text alone and never looks at the disk. Only a whole ".." part is refused:
// "maps/a..b" passes, while "maps/../b" does not.
bool PackageCheck::isSafeMemberName(const QString &name)
{
    if (name.isEmpty())
        return false;
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // A drive ("C:...") would be absolute where the tool reads it so.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    // Both kinds of slash split the name, so a ".." is also found in a mixed path such as
    // "a\../b".
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool PackageCheck::readListing(const QString &listing, QStringList *names, QStringList *files,
                               QString *reason)
{
    // Entries follow the "----------" line; before it the archive itself.
    // Each entry is a block of "Key = value" lines that starts with "Path".
    static const QRegularExpression linkMode(QStringLiteral("(^|\\s)l[rwxsStT-]{9}"));
    // Both patterns want the type letter at the start or after white space, followed by nine mode
    // characters, so "drwxr-xr-x" matches here and "-rw-r--r--" matches neither.
    static const QRegularExpression folderMode(QStringLiteral("(^|\\s)d[rwxsStT-]{9}"));
    QStringList entryNames;
    QStringList entryFiles;
    bool inEntries = false;
    QString name;
    bool folder = false;
    // Files an entry once its block is over, because the lines that mark it as a folder come after
    // its path. The name is held until then, and an empty name means no entry is open, as at the
    // first "Path" line.
    const auto endEntry = [&]() {
        if (name.isEmpty())
            return;
        entryNames << name;
        if (!folder)
            entryFiles << name;
        name.clear();
        folder = false;
    };
    const QStringList lines = listing.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Skips everything up to and including the dashes, so the "Path" line of the archive
        // itself is not taken for a member.
        if (!inEntries) {
            inEntries = line == QLatin1String("----------");
            continue;
        }
        if (line.startsWith(QLatin1String("Path = "))) {
            endEntry();
            name = line.mid(7);
            if (!isSafeMemberName(name)) {
                setReason(reason, QStringLiteral("member outside the folder: ") + name);
                return false;
            }
        } else if (line == QLatin1String("Folder = +")) {
            folder = true;
        } else if (line.startsWith(QLatin1String("Attributes = "))) {
            // "D drwxr-xr-x" counts as a folder by its first word, " drwxr-xr-x" by the mode
            // pattern, and a plain "A" stays a file.
            const QString attributes = line.mid(13);
            if (linkMode.match(attributes).hasMatch()) {
                setReason(reason, QStringLiteral("member is a link"));
                return false;
            }
            // The letters of the first word ("D", "DA", ...) or the mode.
            if ((!attributes.startsWith(QLatin1Char(' ')) &&
                 attributes.section(QLatin1Char(' '), 0, 0).contains(QLatin1Char('D'))) ||
                folderMode.match(attributes).hasMatch())
                folder = true;
        } else if (line.startsWith(QLatin1String("Mode = "))) {
            // Tar members carry their type in the mode.
            const QString mode = line.mid(7).trimmed();
            if (mode.startsWith(QLatin1Char('l'))) {
                setReason(reason, QStringLiteral("member is a link"));
                return false;
            }
            if (mode.startsWith(QLatin1Char('d')))
                folder = true;
        } else if (line.startsWith(QLatin1String("Symbolic Link =")) ||
                   line.startsWith(QLatin1String("Hard Link =")) ||
                   line.startsWith(QLatin1String("Link ="))) {
            // A link of any kind, whatever the archive type, names a target.
            if (!line.section(QLatin1Char('='), 1).trimmed().isEmpty()) {
                // Reached only when a target is given; the same key with nothing after "=" does
                // not refuse the member.
                setReason(reason, QStringLiteral("member is a link"));
                return false;
            }
        }
    }
    // No further "Path" line follows the last entry, so it has to be closed here or it would be
    // lost.
    endEntry();
    if (!inEntries) {
        setReason(reason, QStringLiteral("no listing"));
        return false;
    }
    // The lists are handed over only on success, so a refused listing leaves the caller's lists
    // untouched. Either pointer may be null.
    if (names)
        *names = entryNames;
    if (files)
        *files = entryFiles;
    return true;
}

// Each step of the chain runs only if the one before it succeeded, and ok can become true only in
// the last branch.
PackageCheck::Result PackageCheck::check(const QString &archive)
{
    logMessage(1, "[PackageCheck][check][Entry] %s", qPrintable(archive));
    Result result;
    const QString program = ArchiveTool::program();
    QByteArray listing;
    if (program.isEmpty()) {
        result.reason = QStringLiteral("archive tool missing");
    } else if (!ArchiveTool::run(program, ArchiveTool::testArguments(archive), nullptr)) {
        result.reason = QStringLiteral("the archive does not test whole");
    } else if (!ArchiveTool::run(program, ArchiveTool::technicalListArguments(archive), &listing)) {
        result.reason = QStringLiteral("the archive cannot be listed");
    } else if (readListing(QString::fromUtf8(listing), &result.names, &result.files, &result.reason)) {
        // readListing accepts a package without files, so one that holds nothing but folders is
        // turned down here.
        result.ok = !result.files.isEmpty();
        if (!result.ok)
            result.reason = QStringLiteral("no file in the package");
    }
    logMessage(1, "[PackageCheck][check][End] %s %s", result.ok ? "passed" : "refused",
               qPrintable(result.reason));
    return result;
}
