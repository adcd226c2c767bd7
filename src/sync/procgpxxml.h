#pragma once

#include "net/xmlparserbase.h"

#include <QString>

// The ride summary of a GPX ride file: the first track's type and the values
// of its extensions, as the file writes them.
class ProcGpxXml : public XMLParserBase
{
public:
    ProcGpxXml() = default;
    // True when the document, its first "trk" and that track's "extensions"
    // were found.
    bool open(const QString &path) override;
    // The last open() could not read the file whole (as opposed to a file
    // read whole that is no ride summary).
    bool readFailed() const { return m_bReadFailed; }

    QString type;
    QString fileid;
    QString profile;
    QString time;
    QString length;
    QString timelength;
    QString minlat;
    QString minlon;
    QString maxlat;
    QString maxlon;
    QString avgspeed;
    QString maxspeed;
    QString minacceleration;
    QString maxacceleration;
    QString minaltitude;
    QString maxaltitude;
    QString totalascent;
    QString totaldescent;
    QString calories;
    QString avggrade;
    QString avgcadence;
    QString maxcadence;
    QString avgheartrate;
    QString minheartrate;
    QString maxheartrate;
    QString cumulativepower;
    QString maximumpower;
    QString tsspower;
    QString averagepower;
    QString normalizedpower;

private:
    bool m_bReadFailed = false;
};
