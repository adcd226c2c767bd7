#pragma once

class QWidget;

// The window that a new dialog or message box belongs to. A window without
// one is stacked for the application as a whole and can open behind the
// main window, which then looks frozen under a modal window it hides.
class DialogParent
{
public:
    // The program's main window; the window forgets it when it goes.
    static void setMainWindow(QWidget *window);
    // The topmost modal dialog still shown, else the main window while it is
    // shown; null when there is neither.
    static QWidget *current();
};
