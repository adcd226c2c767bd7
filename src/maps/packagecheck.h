#pragma once

#include <QString>
#include <QStringList>

// The one test a package passes before anything on the device (or in the
// work folder) is deleted or overwritten for it: the archive tool reads it
// whole ("7z t"), its technical listing ("7z l -slt") names at least one
// file, and no member has a ".." part or an absolute name or is stored as a
// link. What the plain listing hides (a damaged body, a link shown as a
// file) is found here, not after the old files are gone.
class PackageCheck
{
public:
    struct Result
    {
        bool ok = false;
        QString reason;    // why it was refused, for the log
        QStringList names; // every member, in listing order
        QStringList files; // the file members
    };

    static Result check(const QString &archive);

    // The members of the text of a technical listing; false with the reason
    // when there is no entry table, or a member would leave the folder it is
    // unpacked into or is a link. Empty packages pass here.
    static bool readListing(const QString &listing, QStringList *names, QStringList *files,
                            QString *reason = nullptr);

    // A member name that stays inside the folder it is extracted into.
    static bool isSafeMemberName(const QString &name);
};
