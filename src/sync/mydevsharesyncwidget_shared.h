#pragma once

// What the sync section's files share: the route services' table and the
// readers of the values in results and settings.

#include "sync/mydevsharesyncwidget.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace SyncSection {

struct ServiceInfo
{
    const char *name; // Komoot, Routeyou, ... in the log
    const char *labelWord;
    int base;
    const QString *script;
    const QString *package;
    const char *folder;
};

extern const ServiceInfo kServices[MyDevShareSyncWidget::RouteServiceCount];
extern const QStringList kRouteProjects;
extern const QStringList kSegmentProjects;

// A JSON true, a non-zero number, or a text other than "", "0" and "false".
bool settingBool(const QVariant &value);
// A decimal text or a number; any other text gives 0.
int countValue(const QVariant &value);
// {"key":"value",...} with both escaped for JSON.
QString jsonObject(const QList<QPair<QString, QString>> &members);

} // namespace SyncSection
