#include "core/dialogparent.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> &mainWindow()
{
    static QPointer<QWidget> theWindow;
    return theWindow;
}

} // namespace

void DialogParent::setMainWindow(QWidget *window)
{
    mainWindow() = window;
}

QWidget *DialogParent::current()
{
    // A dialog that hid itself to hand on is no parent: its followers would
    // be stacked for a window that is not there.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible())
        return modal;
    QWidget *window = mainWindow();
    return window && window->isVisible() ? window : nullptr;
}
