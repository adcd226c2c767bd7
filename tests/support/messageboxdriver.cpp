/*
 * Polls every 10 ms for a visible top-level message box and hands the first one to the callback,
 * once; the timer also fires inside the box's own event loop.
 */
#include "messageboxdriver.h"

#include <QApplication>
#include <QMessageBox>

QPointer<QTimer> onNextBox(std::function<void(QMessageBox *)> act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(box);
                return;
            }
        }
    });
    timer->start(10);
    return timer;
}
