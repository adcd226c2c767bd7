/*
 * Supplies the log name, operation and script; the base class does the reading.
 */
#include "sync/prockomootxml.h"

#include "core/workfiles.h"

ProcKomootXml::ProcKomootXml()
    : ProcRouteLinkXml("ProcKomootXml", QStringLiteral("getKomootDwLink"), WorkFiles::kKomootScript)
{
}
