#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One row of the map list: a group's title row, or one map of the group.
struct MapListItem
{
    bool expanded = true;
    bool isGroupTitle = false;
    QString groupName;
    QString mapName;
    quint64 sizeKB = 0; // on a title row the sum over its map rows
    int status = 0;     // 0 not installed, 1 installed, 2 update available
    bool selected = false;
    quint64 installedKB = 0; // KB on the device when the row offers an update

    enum Status
    {
        NotInstalled = 0,
        Installed = 1,
        UpdateAvailable = 2
    };
};

Q_DECLARE_METATYPE(MapListItem)
