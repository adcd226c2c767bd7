#pragma once

// Map rows for the map page tests: group titles followed by their maps.

#include "maps/maplistitem.h"

#include <QVector>

inline MapListItem mapTitle(const QString &group, quint64 sizeKB, bool expanded = true)
{
    MapListItem row;
    row.isGroupTitle = true;
    row.groupName = group;
    row.mapName = group;
    row.sizeKB = sizeKB;
    row.expanded = expanded;
    return row;
}

inline MapListItem mapRow(const QString &group, const QString &name, quint64 sizeKB, int status = 0,
                          bool selected = false, bool expanded = true)
{
    MapListItem row;
    row.groupName = group;
    row.mapName = name;
    row.sizeKB = sizeKB;
    row.status = status;
    row.selected = selected;
    row.expanded = expanded;
    return row;
}
