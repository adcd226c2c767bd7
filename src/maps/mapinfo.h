#pragma once

#include "maps/mappackagesizeinfo.h"
#include "net/xmlparserbase.h"

#include <QList>
#include <QString>

class VurAgentCtrlMgr;

// Reader of the device's registered map regions, "HDD/Map/sigreg.dat" of
// the system volume, matched against the country groups of the group list.
class MapInfo : public XMLParserBase
{
public:
    // Reads the registration file of the controller's current device, when
    // there is one.
    explicit MapInfo(VurAgentCtrlMgr *ctrl);
    // Reads the registration file under a system volume root, when there is
    // one.
    explicit MapInfo(const QString &sSystemRoot);

    bool open(const QString &path) override;

    QString sCurGroupName;
    bool bGroupFlag = false;
    QList<MapRegion> regionList;

    // The registration file under a system volume root (any letter case).
    static QString registrationFile(const QString &sRoot);
};
