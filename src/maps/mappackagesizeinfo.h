#pragma once

#include <QList>
#include <QString>
#include <QVector>

// One map file, inside a downloaded package or on the device.
struct MapFileInfo
{
    QString country; // registered region the file belongs to; empty for a base-map file
    QString fileName;
    quint64 sizeKB = 0; // bytes / 1024, remainder dropped
    QString dateCode;   // for a package file: the name after its first "."
};

// KB of the map files of one registered region.
struct MapRegionSize
{
    QString name;
    quint64 sizeKB = 0;
};

// One registered map region of the device.
struct MapRegion
{
    QString name;
};

// What one side holds: the connected device, or the packages downloaded
// into the data folder. Sizes in KB, versions as numbers (0 when the text is
// no plain decimal number).
struct MapPackageSizeInfo
{
    quint64 totalKB = 0;
    quint64 freeKB = 0;
    quint64 mapTotalKB = 0;
    quint64 fixTotalKB = 0;
    double programVersion = 0;
    quint64 programKB = 0;
    double baseMapVersion = 0;
    quint64 baseMapKB = 0;
    double countryVersion = 0;
    quint64 countryKB = 0;
    double osmVersion = 0;
    quint64 osmKB = 0;
    double taVersion = 0;
    quint64 taKB = 0;
    double ignVersion = 0;
    quint64 ignKB = 0;
    double nqVersion = 0;
    quint64 nqKB = 0;
    QVector<MapFileInfo> regionFiles;
    QVector<MapFileInfo> osmFiles;
    QVector<MapFileInfo> taFiles;
    QVector<MapFileInfo> ignFiles;
    QVector<MapFileInfo> nqFiles;
    QVector<MapRegionSize> regionSizes;
    // Whether the program, base-map and country figures were read (from the
    // device's folders, or from a package listing) rather than left at their
    // start values: figures that were never read prove nothing installed.
    bool programRead = false;
    bool baseMapRead = false;
    bool countryRead = false;
};
