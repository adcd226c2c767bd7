#pragma once

#include "sync/procroutelinkxml.h"

// Reader of the getSegmentDwLink reply (segment packages); script "Segment.script".
class ProcSegmentXml : public ProcRouteLinkXml
{
public:
    ProcSegmentXml();
};
