#include "mappages/mapdialoglauncher.h"

#include "core/logger.h"

#include <type_traits>

#if __has_include("dialogs/checkupdatedialog.h")
#include "dialogs/checkupdatedialog.h"
#define ZARTO_HAS_CHECK_DIALOG 1
#else
#define ZARTO_HAS_CHECK_DIALOG 0
#endif
#if __has_include("dialogs/installupdatedialog.h")
#include "dialogs/installupdatedialog.h"
#define ZARTO_HAS_INSTALL_DIALOG 1
#else
#define ZARTO_HAS_INSTALL_DIALOG 0
#endif

class QWidget;

namespace {

MapDialogLauncher::Opener &opener()
{
    static MapDialogLauncher::Opener theOpener;
    return theOpener;
}

// Runs a dialog made from the arguments modally; false when the dialog
// cannot be made from them.
template <typename Dialog, typename... Args> bool runDialog(Args... args)
{
    if constexpr (std::is_constructible_v<Dialog, Args...>) {
        Dialog dialog(args...);
        dialog.exec();
        return true;
    } else {
        return false;
    }
}

bool openRealDialog(MapDialogLauncher::Kind kind)
{
    switch (kind) {
    case MapDialogLauncher::MapPageCheck:
#if ZARTO_HAS_CHECK_DIALOG
        // Map-page mode, no recovery, no backup offer.
        return runDialog<CheckUpdateDialog>(true, false, false, static_cast<QWidget *>(nullptr));
#else
        return false;
#endif
    case MapDialogLauncher::VersionCheck:
#if ZARTO_HAS_CHECK_DIALOG
        return runDialog<CheckUpdateDialog>(false, false, true, static_cast<QWidget *>(nullptr));
#else
        return false;
#endif
    case MapDialogLauncher::InstallChosenMaps:
#if ZARTO_HAS_INSTALL_DIALOG
        // No recovery, install all chosen maps, opened by the map page.
        return runDialog<InstallUpdateDialog>(false, true, static_cast<QWidget *>(nullptr), true);
#else
        return false;
#endif
    }
    return false;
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
        if (!openRealDialog(kind))
            logMessage(1, "[MapDialogLauncher][open] no such dialog in this build (%d)", int(kind));
    }
    logMessage(1, "[MapDialogLauncher][open][End]");
}

void MapDialogLauncher::setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}

bool MapDialogLauncher::dialogsAvailable()
{
    return ZARTO_HAS_CHECK_DIALOG != 0 && ZARTO_HAS_INSTALL_DIALOG != 0;
}
