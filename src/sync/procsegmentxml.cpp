/*
 * Gives the shared link reader its segment operation and script name.
 */
#include "sync/procsegmentxml.h"

#include "core/workfiles.h"

ProcSegmentXml::ProcSegmentXml()
    : ProcRouteLinkXml("ProcSegmentXml", QStringLiteral("getSegmentDwLink"), WorkFiles::kSegmentScript)
{
}
