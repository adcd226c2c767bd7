#pragma once

#include "sync/procroutelinkxml.h"

// Reader of the getKomootDwLink reply (Komoot routes); script "Komoot.script".
class ProcKomootXml : public ProcRouteLinkXml
{
public:
    ProcKomootXml();
};
