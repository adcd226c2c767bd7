#pragma once

class QMessageBox;

// Shows the controller's message boxes. The default runs the box modally;
// a presenter of its own lets a caller see what the user would see.
class MessagePresenter
{
public:
    virtual ~MessagePresenter();
    // Shows the box and returns when the user has dismissed it.
    virtual void present(QMessageBox &box);
};
