/*
 * Reads a GPX file whole, parses it into a DOM and copies the summary values as text, without
 * converting or checking them. Failures come in two kinds: an unreadable file sets m_bReadFailed,
 * while a readable file that lacks the expected structure only returns false.
 */
#include "sync/procgpxxml.h"

#include "core/fileread.h"
#include "core/logger.h"

#include <QDomDocument>

bool ProcGpxXml::open(const QString &path)
{
    logMessage(1, "[ProcGpxXml][open][Entry]");
    // Cleared first, so readFailed() speaks of this call and not of an earlier one.
    m_bReadFailed = false;
    QByteArray content;
    QString error;
    if (!FileRead::readWhole(path, &content, &error)) {
        m_bReadFailed = true;
        logMessage(1, "[ProcGpxXml][open][End] not read: %s", qPrintable(error));
        return false;
    }
    QDomDocument doc;
    // Namespace processing is off, so elements are matched by their written tag: a prefixed
    // "gpx:trk" is not found as "trk".
    if (!doc.setContent(content, false)) {
        logMessage(1, "[ProcGpxXml][open][End] not XML");
        return false;
    }
    const QDomElement track = doc.documentElement().firstChildElement(QStringLiteral("trk"));
    if (track.isNull()) {
        logMessage(1, "[ProcGpxXml][open][End] no track");
        return false;
    }
    // Set before the extensions are checked, so a call that returns false can still have changed
    // type.
    type = childElementText(track, QStringLiteral("type"));
    const QDomElement ext = track.firstChildElement(QStringLiteral("extensions"));
    if (ext.isNull()) {
        logMessage(1, "[ProcGpxXml][open][End] no extensions");
        return false;
    }
    struct Field
    {
        const char *name;
        QString *member;
    };
    // Pairs each element name with the member it fills. A new summary value needs a row here and a
    // member; type is absent because it sits directly under the track.
    const Field fields[] = {
        {"profile", &profile},
        {"fileid", &fileid},
        {"time", &time},
        {"length", &length},
        {"timelength", &timelength},
        {"minlat", &minlat},
        {"minlon", &minlon},
        {"maxlat", &maxlat},
        {"maxlon", &maxlon},
        {"avgspeed", &avgspeed},
        {"maxspeed", &maxspeed},
        {"minacceleration", &minacceleration},
        {"maxacceleration", &maxacceleration},
        {"minaltitude", &minaltitude},
        {"maxaltitude", &maxaltitude},
        {"totalascent", &totalascent},
        {"totaldescent", &totaldescent},
        {"calories", &calories},
        {"avggrade", &avggrade},
        {"avgcadence", &avgcadence},
        {"maxcadence", &maxcadence},
        {"avgheartrate", &avgheartrate},
        {"minheartrate", &minheartrate},
        {"maxheartrate", &maxheartrate},
        {"cumulativepower", &cumulativepower},
        {"maximumpower", &maximumpower},
        {"tsspower", &tsspower},
        {"averagepower", &averagepower},
        {"normalizedpower", &normalizedpower},
    };
    for (const Field &field : fields)
        *field.member = childElementText(ext, QLatin1String(field.name));
    logMessage(1, "[ProcGpxXml][open][End]");
    return true;
}
