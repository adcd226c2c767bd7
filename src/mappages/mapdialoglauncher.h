#pragma once

#include <functional>

// Runs the update dialogs that the map pages open, modally, and returns when
// the dialog has closed. A test can put its own opener in place, so no modal
// loop has to be driven from outside.
class MapDialogLauncher
{
public:
    enum Kind
    {
        MapPageCheck,     // CheckUpdateDialog(true, false, false): map retrieval
        VersionCheck,     // CheckUpdateDialog(false, false, true): the Update button
        InstallChosenMaps // InstallUpdateDialog(false, true, -, true): the chosen maps
    };
    using Opener = std::function<void(Kind)>;

    static void open(Kind kind);
    // An empty opener restores the real dialogs.
    static void setOpener(Opener opener);
    // True when this build holds the update dialogs.
    static bool dialogsAvailable();
};
