#pragma once

#include <QWidget>

namespace Ui {
class RegSettingTitieWidget;
}

// The "Register info" strip above the registered-device entries.
class RegSettingTitieWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RegSettingTitieWidget(QWidget *parent = nullptr);
    ~RegSettingTitieWidget() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::RegSettingTitieWidget *ui;
};
