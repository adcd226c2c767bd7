#pragma once

#include <QString>

// Run-at-startup for the desktop session: the XDG autostart entry
// "ZartoAgent.desktop" in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart).
class Autostart
{
public:
    static QString filePath();
    // The command of the entry: the program given, quoted for the Exec key.
    static QString execLine(const QString &program);
    // Writes the entry starting the program; false when it cannot be written.
    static bool enable(const QString &program);
    // Removes the entry; true when none is left.
    static bool disable();
    static bool isEnabled();
};
