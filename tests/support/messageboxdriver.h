#pragma once

#include <QPointer>
#include <QTimer>

#include <functional>

class QMessageBox;

// Acts on the next message box that opens (from inside its own event loop).
QPointer<QTimer> onNextBox(std::function<void(QMessageBox *)> act);
