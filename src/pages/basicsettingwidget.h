#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class BasicSettingWidget;
}

// Top section of the Settings page: the interface language and the page's
// Save button. A chosen language applies at once; Save belongs to the page.
class BasicSettingWidget : public QWidget
{
    Q_OBJECT

public:
    struct Language
    {
        const char *name; // display name, UTF-8
        const char *code;
    };

    // The parent is the Settings page; its SaveSetting() receives Save clicks.
    explicit BasicSettingWidget(QWidget *parent);
    ~BasicSettingWidget() override;

    void SetSaveButtonHide(bool hide);
    void SetSaveButtonEnable(bool enable);

    // The 27 entries of the combo box, in order.
    static QList<Language> languages();
    // Display name to language code; also knows two names the list lacks.
    static QString codeForName(const QString &name);

public slots:
    void changeLanguage(const QString &string);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::BasicSettingWidget *ui;
};
