#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

class QProcess;

// The programs the agent starts. One it waits for (the archive tool) ends
// with the agent, even when the agent is killed; a detached one (the
// installer, the browser) lives on. Both start with the umask the agent was
// given, not the private one the agent keeps for its data folder.
namespace ChildProcess {

// The umask the process had when it was loaded.
mode_t inheritedUmask();

// Sets up a process before its start(): it is killed when the thread that
// started it ends (and so when the agent ends), and runs with the inherited
// umask.
void prepare(QProcess &process);

// Starts a program detached, with an argument list (no shell) and the
// inherited umask; false when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments);

} // namespace ChildProcess
