#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Opening web pages in the user's browser.
namespace Shell {

// Opens the address in the system browser; false when no browser took it.
// The browser starts with the umask the agent was given.
bool openUrl(const QUrl &url);
// Seam: where openUrl sends addresses instead of the browser (empty restores it).
void setUrlOpener(std::function<bool(const QUrl &)> opener);

// Starts a program detached, with an argument list (no shell) and the umask
// the agent was given; false when it could not be started. It outlives the
// agent (the installer of a new version replaces the running agent).
bool startProgram(const QString &program, const QStringList &arguments);
// Seam: where startProgram sends programs instead of the system (empty restores it).
void setProgramStarter(std::function<bool(const QString &, const QStringList &)> starter);

} // namespace Shell
