/*
 * Compares the pending download with the PC's free space, both in KB from the control manager.
 * With 500 needed, 500 free passes and 499 fails.
 */
#include "dialogs/updatespace.h"

#include "core/vuragentctrlmgr.h"

quint64 UpdateSpace::neededKBytes()
{
    return VurAgentCtrlMgr::getInstance()->GetDownloadFileSizeKBytes();
}

quint64 UpdateSpace::freeKBytes()
{
    return VurAgentCtrlMgr::getInstance()->getPCFreeSpaceKBytes();
}

bool UpdateSpace::downloadFits(quint64 *pNeededKBytes)
{
    const quint64 need = neededKBytes();
    const quint64 free = freeKBytes();
    if (pNeededKBytes)
        *pNeededKBytes = need;
    return need <= free;
}
