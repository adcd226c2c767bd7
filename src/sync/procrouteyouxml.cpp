/*
 * Gives the shared link reader its RouteYou operation and script name.
 */
#include "sync/procrouteyouxml.h"

#include "core/workfiles.h"

ProcRouteyouXml::ProcRouteyouXml()
    : ProcRouteLinkXml("ProcRouteyouXml", QStringLiteral("getRouteYouDwLink"), WorkFiles::kRouteyouScript)
{
}
