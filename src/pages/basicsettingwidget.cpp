/*
 * Fills the language box from a fixed table, preselects the stored language and hands a new choice
 * to the shared controller. The combo box holds only display names, so codeForName() turns the
 * chosen text back into a code. Texts are renewed when Qt reports a language change, not by the
 * slot that asked for it.
 */
#include "pages/basicsettingwidget.h"

#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"

#include "ui_basicsettingwidget.h"

#include <QCoreApplication>
#include <QEvent>

#include <iterator>

namespace {

// Row numbers of the combo box are indexes into this table, and entry 0 is the fallback when the
// stored code is not listed. Names must stay unique, because codeForName() tells entries apart by
// name alone.
const BasicSettingWidget::Language kLanguages[] = {
    {"English", "en"},        {"български", "bg"},   {"Català", "ca"},      {"Český", "cs"},
    {"Dansk", "da"},          {"Deutsch", "de"},     {"Eesti keel", "et"},  {"Español", "es"},
    {"Ελληνικά", "el"},       {"Français", "fr"},    {"Italiano", "it"},    {"Latviešu valoda", "lv"},
    {"Lietuvių kalba", "lt"}, {"Magyar", "hu"},      {"Nederlands", "nl"},  {"Norsk", "no"},
    {"Polski", "pl"},         {"Português", "pt"},   {"Русский", "ru"},     {"Română", "ro"},
    {"Slovenski", "sl"},      {"Slovenský", "sk"},   {"Srpski", "sr"},      {"Suomi", "fi"},
    {"Svenska", "sv"},        {"繁體中文", "zh-tw"}, {"简体中文", "zh-cn"},
};

// Known to the name-to-code mapping, not offered in the list.
const BasicSettingWidget::Language kUnlisted[] = {
    {"Hrvatski", "hr"},
    {"Türkçe", "tr"},
};

// combobox-popup: 0 makes the list honour the form's visible-items limit and
// scroll, so all 27 languages fit the window.
const char kComboStyle[] =
    "QComboBox{border: 1px solid #333333; border-radius: 3px; border-image: url(:/res/button_n_w.png);"
    " padding: 1px 23px 1px 3px; min-width: 6em; color: #373737; combobox-popup: 0;}"
    "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; width: 20px;"
    " border-top-right-radius: 3px; border-bottom-right-radius: 3px;}"
    "QComboBox::down-arrow{image: url(:/res/drop_arrow.png);}"
    "QComboBox QAbstractItemView{color: #999999; selection-background-color: #999999; selection-color: "
    "#4f4f4f;}";

// Translated in the "QObject" context rather than the form's, so retranslateUi() does not supply
// it and it has to be set by hand.
QString saveText()
{
    return QCoreApplication::translate("QObject", "Save");
}

} // namespace

BasicSettingWidget::BasicSettingWidget(QWidget *parent) : QWidget(parent), ui(new Ui::BasicSettingWidget)
{
    logMessage(1, "[BasicSettingWidget][BasicSettingWidget][Entry]");
    ui->setupUi(this);
    ui->comboBox->setStyleSheet(QString::fromLatin1(kComboStyle));

    // Local 8-bit text is UTF-8 for the whole process: Qt 6 on this platform
    // always converts local 8-bit text as UTF-8, so nothing is left to set.

    for (const Language &language : kLanguages)
        ui->comboBox->addItem(QString::fromUtf8(language.name));

    QString stored = IniSettings().getString(QStringLiteral("SETTING"), QStringLiteral("Lang"));
    if (stored.isEmpty())
        stored = QStringLiteral("en");
    // Entry 0 is already the default, so the search begins at 1. "da" stops at 4; a code missing
    // from the list, such as "hr", shows English without changing the stored value.
    int index = 0;
    for (int i = 1; i < int(std::size(kLanguages)); ++i) {
        if (stored == QLatin1String(kLanguages[i].code)) {
            index = i;
            break;
        }
    }
    ui->comboBox->setCurrentIndex(index);

    // textActivated comes only from the user's choice, so selecting a row from code does not
    // trigger a language change.
    connect(ui->comboBox, &QComboBox::textActivated, this, &BasicSettingWidget::changeLanguage);
    // The slot is looked up by name, so a parent without SaveSetting() is accepted and the button
    // is then left unconnected.
    if (parent && parent->metaObject()->indexOfSlot("SaveSetting()") >= 0)
        connect(ui->btn_Save, SIGNAL(clicked()), parent, SLOT(SaveSetting()));

    ui->btn_Save->setText(saveText());
    logMessage(1, "[BasicSettingWidget][BasicSettingWidget][End]");
}

BasicSettingWidget::~BasicSettingWidget()
{
    delete ui;
}

// The entries are copied, but their pointers refer to string literals and stay valid for the whole
// run.
QList<BasicSettingWidget::Language> BasicSettingWidget::languages()
{
    return QList<Language>(std::begin(kLanguages), std::end(kLanguages));
}

// The match is exact and case-sensitive: "Deutsch" gives "de", "Türkçe" gives "tr" through the
// second table, and an unknown name gives "en".
QString BasicSettingWidget::codeForName(const QString &name)
{
    for (const Language &language : kLanguages) {
        if (name == QString::fromUtf8(language.name))
            return QString::fromLatin1(language.code);
    }
    for (const Language &language : kUnlisted) {
        if (name == QString::fromUtf8(language.name))
            return QString::fromLatin1(language.code);
    }
    return QStringLiteral("en");
}

// Takes the opposite sense of setVisible(): true hides the button.
void BasicSettingWidget::SetSaveButtonHide(bool hide)
{
    logMessage(1, "[BasicSettingWidget][SetSaveButtonHide] %d", hide ? 1 : 0);
    ui->btn_Save->setVisible(!hide);
}

void BasicSettingWidget::SetSaveButtonEnable(bool enable)
{
    logMessage(1, "[BasicSettingWidget][SetSaveButtonEnable] %d", enable ? 1 : 0);
    ui->btn_Save->setEnabled(enable);
}

void BasicSettingWidget::changeLanguage(const QString &string)
{
    if (string.isEmpty())
        return;
    logMessage(1, "[BasicSettingWidget][changeLanguage][Entry]");
    // A name in neither table selects English here, as codeForName() never returns an empty code.
    const QString code = codeForName(string);
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    ctrl->setLang(code);
    ctrl->GetCountryLangString(false);
    logMessage(1, "[BasicSettingWidget][changeLanguage][End] %s", code.toUtf8().constData());
}

void BasicSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Must come after retranslateUi(), which may put the form's own text on the button.
        ui->btn_Save->setText(saveText());
    }
}
