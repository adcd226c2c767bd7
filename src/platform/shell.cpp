#include "platform/shell.h"

#include "platform/childprocess.h"

#include <QDesktopServices>
#include <QStandardPaths>

#include <sys/stat.h>

namespace Shell {

namespace {
std::function<bool(const QUrl &)> &opener()
{
    static std::function<bool(const QUrl &)> function;
    return function;
}

std::function<bool(const QString &, const QStringList &)> &starter()
{
    static std::function<bool(const QString &, const QStringList &)> function;
    return function;
}
} // namespace

bool openUrl(const QUrl &url)
{
    if (opener())
        return opener()(url);
    // The browser is the user's own program: it starts with the user's
    // umask. Through xdg-open that is set in the child alone; the toolkit's
    // own way starts it with the process's umask.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty() && url.isValid() && !url.scheme().isEmpty())
        return ChildProcess::startDetached(xdgOpen, {url.toString(QUrl::FullyEncoded)});
    const mode_t own = ::umask(ChildProcess::inheritedUmask());
    const bool opened = QDesktopServices::openUrl(url);
    ::umask(own);
    return opened;
}

void setUrlOpener(std::function<bool(const QUrl &)> function)
{
    opener() = std::move(function);
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (starter())
        return starter()(program, arguments);
    return ChildProcess::startDetached(program, arguments);
}

void setProgramStarter(std::function<bool(const QString &, const QStringList &)> function)
{
    starter() = std::move(function);
}

} // namespace Shell
