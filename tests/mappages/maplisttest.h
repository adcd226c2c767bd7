#pragma once

// Map rows for the map page tests: group titles followed by their maps.

#include "core/inisettings.h"
#include "fakeservice.h"
#include "maps/maplistitem.h"
#include "testenv.h"

#include <QTranslator>
#include <QVector>

#include <memory>

// The map services never answer, so no shop or map result that a test did
// not emit itself reaches the pages.
inline std::unique_ptr<FakeService> silenceMapServices()
{
    auto service = std::make_unique<FakeService>();
    const QString path = QStringLiteral("/map");
    service->setFault(path, FakeFault::stall());
    IniSettings settings;
    for (const char *key : {"MapUpdate", "Eshop", "MapLanguage"})
        settings.setValue(QStringLiteral("URL"), QString::fromLatin1(key), service->url(path));
    return service;
}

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

// A compiled translation of the build, for the language-change tests.
inline bool loadBuiltTranslation(QTranslator &translator, const QString &file)
{
    return translator.load(TestEnv::buildDir() + QStringLiteral("/lang/ZartoAgent_%1.qm").arg(file));
}
