#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// Scope of the device records that travel through the whole system.
struct Worker
{
    // One device: identity, software and map versions (sixteen fields, in order).
    struct DEVINFO
    {
        QString sUUID;
        QString sSkuId;
        QString sHwType;
        QString sHwName;
        QString sFwVer;
        QString sSwVer;
        QString sBmVer;
        QString sOsmVer;
        QString sTaVer;
        QString sIgnVer;
        QString sCountryVer;
        QString sAddDate;
        QString sTaDate;
        QString sOsmDate;
        bool bTeleAtlas = false;
        QString sProjectCode;
    };

    // A device notice, and inside the controller the current-device slot.
    // A copy shares the cell with its source and owns nothing.
    struct DEVINFOEX
    {
        bool bArrival = false;
        int nDevType = 0; // 1 ZartoMkA (serial), 2 ZartoMkB (two volumes)
        DEVINFO **ppDevInfo = nullptr;
    };

    // Size sort order of the map list.
    enum MAPSIZE_ORDER { MAPSIZE_ASC = 0, MAPSIZE_DESC = 1 };
};

// Each model record begins with a complete DEVINFO, so a pointer to either
// reads as a DEVINFO.
struct ZartoMkARecord
{
    Worker::DEVINFO info;
    QString sComPort;
};

struct ZartoMkBRecord
{
    Worker::DEVINFO info;
    QStringList driveRoots; // system volume root, then data volume root
};

Q_DECLARE_METATYPE(Worker::DEVINFO)
Q_DECLARE_METATYPE(Worker::DEVINFOEX)
Q_DECLARE_METATYPE(Worker::MAPSIZE_ORDER)
