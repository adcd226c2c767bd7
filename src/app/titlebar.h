#pragma once

#include <QWidget>

namespace Ui {
class TitleBar;
}

// The bar on top of the frameless main window: brand mark, product name,
// agent version and the button that hides the window to the tray.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit TitleBar(QWidget *parent);
    ~TitleBar() override;

private:
    Ui::TitleBar *ui;
};
