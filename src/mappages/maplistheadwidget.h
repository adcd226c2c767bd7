#pragma once

#include <QWidget>

namespace Ui {
class MapListHeadWidget;
}

// The line above the map list: the install-status filter and the Install
// button, both handed straight to the map page.
class MapListHeadWidget : public QWidget
{
    Q_OBJECT

public:
    // The parent is the map page; the combo and the button go to its
    // SelectComboBoxIndexChanged(int) and InstallButtonPressed().
    explicit MapListHeadWidget(QWidget *parent);
    ~MapListHeadWidget() override;

    void setFilterItems(const QString &text);
    void clearFilterItems();
    void retranslateInstallButton();
    void setInstallEnabled(bool enabled);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::MapListHeadWidget *ui;
};
