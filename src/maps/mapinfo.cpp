/*
 * Finds which map regions a device has registered by matching text cut from its registration file
 * against the country groups of the group script. The constructors locate the file and hand it to
 * open, which gathers the entries first and then walks the groups, filling regionList and
 * sCurGroupName. When the file is absent or unreadable both members stay empty, so an object can
 * be read without knowing how its construction ended.
 */
#include "maps/mapinfo.h"

#include "core/fileread.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "maps/proccountryxml.h"
#include "platform/devicefiles.h"

#include <QFile>

namespace {
const int kEntryLength = 40;
}

// A null controller and an empty drive list both become an empty root, which the other constructor
// takes as nothing to read.
MapInfo::MapInfo(VurAgentCtrlMgr *ctrl) : MapInfo(ctrl ? ctrl->driveRoots().value(0) : QString()) {}

MapInfo::MapInfo(const QString &sSystemRoot)
{
    if (sSystemRoot.isEmpty())
        return;
    const QString path = registrationFile(sSystemRoot);
    if (QFile::exists(path))
        open(path);
}

QString MapInfo::registrationFile(const QString &sRoot)
{
    return DeviceFiles::resolve(sRoot, QStringLiteral("HDD/Map/sigreg.dat"));
}

// True means that the file was read, even when no entry matched a country. Regions are appended
// and sCurGroupName is not reset here, so a second call on the same object adds to the results of
// the first.
bool MapInfo::open(const QString &path)
{
    logMessage(1, "[MapInfo][open][Entry]");
    // A file that cannot be read whole counts as one that cannot be opened.
    QStringList fileLines;
    if (!FileRead::readLines(path, &fileLines))
        return false;

    const QStringList groups = ProcCountryXml().readCountryScript().split(QLatin1Char('|'));

    // Each ".dat" gives one entry: the (at most) 40 characters in front of it.
    QStringList entries;
    const QString marker = QStringLiteral(".dat");
    for (const QString &line : fileLines) {
        for (int pos = line.indexOf(marker); pos >= 0; pos = line.indexOf(marker, pos + 1)) {
            if (pos >= kEntryLength)
                entries.append(line.mid(pos - kEntryLength, kEntryLength));
            else
                entries.append(line.left(pos));
        }
    }
    logMessage(1, "[MapInfo][open] SigregCountry num: %d", int(entries.size()));

    int previousCount = 0;
    for (const QString &group : groups) {
        const int colon = group.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            previousCount = 0;
            continue;
        }
        const QString groupName = group.left(colon);
        QStringList countries = group.mid(colon + 1).split(QLatin1Char(','), Qt::KeepEmptyParts);
        QStringList found;
        int count = 0;
        for (QString &country : countries) {
            // A group with only a name leaves one empty country: it names none.
            if (country.isEmpty())
                continue;
            for (const QString &entry : std::as_const(entries)) {
                if (!entry.contains(country))
                    continue;
                country.remove(QStringLiteral("_USA"));
                country.remove(QStringLiteral("_Canada"));
                QString name = country;
                name.replace(QLatin1Char('_'), QLatin1Char(' '));
                // Several entries can match one country: two entries for France add a single
                // France to regionList, while count grows by 2.
                if (!found.contains(name)) {
                    regionList.append(MapRegion{name});
                    found.append(name);
                }
                ++count;
            }
        }
        if (count > previousCount)
            sCurGroupName = groupName;
        previousCount = count;
    }
    logMessage(1, "[MapInfo][open][End] sCurGroupName %s", sCurGroupName.toUtf8().constData());
    return true;
}
