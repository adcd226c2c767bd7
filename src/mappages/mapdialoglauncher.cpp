#include "mappages/mapdialoglauncher.h"

#include "core/logger.h"

#if __has_include("dialogs/checkupdatedialog.h") && __has_include("dialogs/installupdatedialog.h")
#include "dialogs/checkupdatedialog.h"
#include "dialogs/installupdatedialog.h"
#define ZARTO_HAS_UPDATE_DIALOGS 1
#else
#define ZARTO_HAS_UPDATE_DIALOGS 0
#endif

namespace {

MapDialogLauncher::Opener &opener()
{
    static MapDialogLauncher::Opener theOpener;
    return theOpener;
}

void openRealDialog(MapDialogLauncher::Kind kind)
{
#if ZARTO_HAS_UPDATE_DIALOGS
    switch (kind) {
    case MapDialogLauncher::MapPageCheck: {
        CheckUpdateDialog dialog(true, false, false, nullptr);
        dialog.exec();
        break;
    }
    case MapDialogLauncher::VersionCheck: {
        CheckUpdateDialog dialog(false, false, true, nullptr);
        dialog.exec();
        break;
    }
    case MapDialogLauncher::InstallChosenMaps: {
        InstallUpdateDialog dialog(false, false, true, nullptr, true);
        dialog.exec();
        break;
    }
    }
#else
    logMessage(1, "[MapDialogLauncher][open] no update dialogs in this build (%d)", int(kind));
#endif
}

} // namespace

void MapDialogLauncher::open(Kind kind)
{
    logMessage(1, "[MapDialogLauncher][open][Entry] %d", int(kind));
    if (opener()) {
        // A copy: the opener may replace itself while it runs.
        const Opener run = opener();
        run(kind);
    } else {
        openRealDialog(kind);
    }
    logMessage(1, "[MapDialogLauncher][open][End]");
}

void MapDialogLauncher::setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}

bool MapDialogLauncher::dialogsAvailable()
{
    return ZARTO_HAS_UPDATE_DIALOGS != 0;
}
