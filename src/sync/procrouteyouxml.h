#pragma once

#include "sync/procroutelinkxml.h"

// Reader of the getRouteYouDwLink reply (RouteYou routes); script "Routeyou.script".
class ProcRouteyouXml : public ProcRouteLinkXml
{
public:
    ProcRouteyouXml();
};
