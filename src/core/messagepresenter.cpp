/*
 * Runs the box in a nested event loop until it is dismissed.
 */
#include "core/messagepresenter.h"

#include <QMessageBox>

MessagePresenter::~MessagePresenter() = default;

void MessagePresenter::present(QMessageBox &box)
{
    box.exec();
}
