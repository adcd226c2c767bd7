#pragma once

class QWidget;

// The window commands of a dialog, in place of its system menu.
namespace WindowMenu {

// Takes the context-help button away and keeps closing the window from
// ending the application.
void setDialogDefaults(QWidget *window);
// Removes the Close command: the title bar's close button goes away and the
// user cannot close the window; the program still can.
void removeCloseCommand(QWidget *window);

} // namespace WindowMenu
