#pragma once

#include <QString>
#include <QStringList>

// Checks a downloaded route or segment package before it is extracted onto
// the device, with the one package check: the archive tool tests it whole,
// it holds at least one file, and every member lands inside the target
// folder (a relative name without "..", no link).
class RoutePackageArchive
{
public:
    // True when the package can be extracted safely; otherwise false with
    // the reason (for the log).
    static bool check(const QString &archive, QString *reason = nullptr);

    // The member names and attributes of a "7z l -slt" listing: false
    // with the reason when one of them would leave the target folder.
    static bool membersStayInside(const QString &listing, QString *reason = nullptr);

    // A member name that stays inside the folder it is extracted into.
    static bool isSafeMemberName(const QString &name);
};
