#include "dialogs/updatespace.h"

#include "core/folders.h"
#include "core/vuragentctrlmgr.h"
#include "platform/diskspace.h"

namespace {

// The map inventory provides both figures; until it is in the build nothing
// counts as still to download and the free space is asked of the drive.
template <typename C> auto needed(C *ctrl, int) -> decltype(quint64(ctrl->GetDownloadFileSizeKBytes()))
{
    return ctrl->GetDownloadFileSizeKBytes();
}
template <typename C> quint64 needed(C *, long)
{
    return 0;
}

template <typename C> auto available(C *ctrl, int) -> decltype(quint64(ctrl->getPCFreeSpaceKBytes()))
{
    return ctrl->getPCFreeSpaceKBytes();
}
template <typename C> quint64 available(C *, long)
{
    return DiskSpace::freeKBytes(Folders::dataFolder());
}

} // namespace

quint64 UpdateSpace::neededKBytes()
{
    return needed(VurAgentCtrlMgr::getInstance(), 0);
}

quint64 UpdateSpace::freeKBytes()
{
    return available(VurAgentCtrlMgr::getInstance(), 0);
}

bool UpdateSpace::downloadFits(quint64 *pNeededKBytes)
{
    const quint64 need = neededKBytes();
    const quint64 free = freeKBytes();
    if (pNeededKBytes)
        *pNeededKBytes = need;
    return need <= free;
}
