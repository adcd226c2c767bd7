/*
 * Gives the shared link reader its Strava operation and script name.
 */
#include "sync/procstravaroutexml.h"

#include "core/workfiles.h"

ProcStravaRouteXml::ProcStravaRouteXml()
    : ProcRouteLinkXml("ProcStravaRouteXml", QStringLiteral("getStravaDwLink"), WorkFiles::kStravaRouteScript)
{
}
