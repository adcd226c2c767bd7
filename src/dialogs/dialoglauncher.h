#pragma once

#include <functional>

// Runs the update dialogs that the pages, the map pages and the controller
// open, modally, and returns when the dialog has closed. A test can put its
// own opener in place, so no modal loop has to be driven from outside.
class DialogLauncher
{
public:
    enum Kind
    {
        MapPageCheck,      // CheckUpdateDialog(true, false, false): map retrieval
        VersionCheck,      // CheckUpdateDialog(false, false, true): update check offering a backup
        InstallChosenMaps, // InstallUpdateDialog(false, true, -, true): the chosen maps
        DeviceCheck,       // CheckUpdateDialog(false, false, false): update check without backup offer
        RecoverCheck,      // CheckUpdateDialog(false, true, true): recovery of the device software
        AgentCheck,        // CheckZartoAgentUpdateDialog: the agent's own update
        TrayAgentCheck     // the same, asked for by the user with no device: finding nothing is said
    };
    using Opener = std::function<void(Kind)>;

    static void open(Kind kind);
    // An empty opener restores the real dialogs.
    static void setOpener(Opener opener);
};
