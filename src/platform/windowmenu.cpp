/*
 * Adjusts the flags and attributes of dialog windows; a null window is ignored.
 */
#include "platform/windowmenu.h"

#include <QWidget>

namespace WindowMenu {

void setDialogDefaults(QWidget *window)
{
    if (!window)
        return;
    // setWindowFlags() hides a window already on screen, so both functions belong before show().
    window->setWindowFlags(window->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

void removeCloseCommand(QWidget *window)
{
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    window->setWindowFlags(flags);
}

} // namespace WindowMenu
