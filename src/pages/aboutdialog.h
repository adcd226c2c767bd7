#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

// The About box: the agent's version and release date.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent);
    ~AboutDialog() override;

private:
    Ui::AboutDialog *ui;
};
