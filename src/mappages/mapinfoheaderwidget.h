#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class MapInfoHeaderWidget;
}

// Top of a section frame on the map page: the frame's upper corners and the
// section title.
class MapInfoHeaderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MapInfoHeaderWidget(QWidget *parent = nullptr);
    ~MapInfoHeaderWidget() override;

    void setTitle(const QString &title);
    void applyTitle();
    QString title() const { return m_title; }

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::MapInfoHeaderWidget *ui;
    QString m_title;
};
