#pragma once

#include "sync/procroutelinkxml.h"

// Reader of the getStravaDwLink reply (Strava routes); script "StravaRoute.script".
class ProcStravaRouteXml : public ProcRouteLinkXml
{
public:
    ProcStravaRouteXml();
};
