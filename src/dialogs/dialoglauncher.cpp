/*
 * Maps each kind of update check or install to a dialog with fixed arguments and runs it modally.
 * open() is the way in: it uses the opener set through setOpener if there is one, and otherwise
 * builds the real dialog on the stack, so the dialog is destroyed before open() returns.
 */
#include "dialogs/dialoglauncher.h"

#include "core/dialogparent.h"
#include "core/logger.h"
#include "dialogs/checkupdatedialog.h"
#include "dialogs/checkzartoagentupdatedialog.h"
#include "dialogs/installupdatedialog.h"

namespace {

// Created on first use, so it is ready even if setOpener is called during static initialisation.
// The reference lets setOpener assign to it.
DialogLauncher::Opener &opener()
{
    static DialogLauncher::Opener theOpener;
    return theOpener;
}

void runCheck(bool bMapPage, bool bRecover, bool bOfferBackup)
{
    CheckUpdateDialog dialog(bMapPage, bRecover, bOfferBackup, DialogParent::current());
    dialog.exec();
}

void openRealDialog(DialogLauncher::Kind kind)
{
    switch (kind) {
    case DialogLauncher::MapPageCheck:
        runCheck(true, false, false);
        break;
    case DialogLauncher::VersionCheck:
        runCheck(false, false, true);
        break;
    case DialogLauncher::DeviceCheck:
        runCheck(false, false, false);
        break;
    case DialogLauncher::RecoverCheck:
        runCheck(false, true, true);
        break;
    case DialogLauncher::InstallChosenMaps: {
        // No recovery, install all chosen maps, opened by the map page.
        InstallUpdateDialog dialog(false, true, DialogParent::current(), true);
        dialog.exec();
        break;
    }
    case DialogLauncher::AgentCheck:
    case DialogLauncher::TrayAgentCheck: {
        // Both kinds share this dialog; only TrayAgentCheck passes true, which makes a check
        // without a find tell the user so.
        CheckZartoAgentUpdateDialog dialog(DialogParent::current(), kind == DialogLauncher::TrayAgentCheck);
        dialog.exec();
        break;
    }
    }
}

} // namespace

void DialogLauncher::open(Kind kind)
{
    logMessage(1, "[DialogLauncher][open][Entry] %d", int(kind));
    if (opener()) {
        // A copy: the opener may replace itself while it runs.
        const Opener run = opener();
        run(kind);
    } else {
        openRealDialog(kind);
    }
    logMessage(1, "[DialogLauncher][open][End]");
}

void DialogLauncher::setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}
