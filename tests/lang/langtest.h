/*
 * LangTestHome prepares the state that the forms read, and buildAllForms then constructs the forms
 * against it and hands them over in owning FormRoot entries. A test creates the home first,
 * installs a translator and sets the controller's language code, and then builds the forms, so
 * that they take up their texts in that language. formOf, hasLetters and visibleTexts work on the
 * finished widget trees, to name a widget's form and to pick out its texts.
 */
#pragma once

// Shared set-up of the language tests: the page test home, the compiled
// translations in the program folder, and every page, section and dialog
// form of the program built at its fixed geometry.

#include "../mappages/maplisttest.h"
#include "../pages/pagestest.h"

#include "app/bottombar.h"
#include "app/titlebar.h"
#include "app/vuragentmaindialog.h"
#include "dialogs/backuprestoredailog.h"
#include "dialogs/checkupdatedialog.h"
#include "dialogs/checkzartoagentupdatedialog.h"
#include "dialogs/installupdatedialog.h"
#include "dialogs/newupdateavailabledialog.h"
#include "dialogs/updateavailabledialog.h"
#include "mappages/mapinfobottomwidget.h"
#include "mappages/mapinfoheaderwidget.h"
#include "mappages/mapinfoitemwidget.h"
#include "mappages/mapinfoversionwidget.h"
#include "mappages/maplistheadwidget.h"
#include "mappages/maplistwidget.h"
#include "mappages/mapmanagementwidget.h"
#include "mappages/mapsizewidget.h"
#include "pages/aboutdialog.h"
#include "pages/basicsettingwidget.h"
#include "pages/devsettingwidget.h"
#include "pages/login_fbwidget.h"
#include "pages/mydevicewidget.h"
#include "pages/nodevicewidget.h"
#include "pages/regsettingtitiewidget.h"
#include "pages/settingwidget.h"
#include "pages/syncsettingwidget.h"
#include "pages/vuragentinfowidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// The language codes as the controller takes them, with their file names.
struct LangCode
{
    // The controller's form, with a hyphen in the Chinese codes: "zh-cn".
    const char *code;
    // The part of the .qm name after "ZartoAgent_", with an underscore where the code has a
    // hyphen: "zh_cn".
    const char *file;
};

inline const std::vector<LangCode> &allLanguages()
{
    // Built once on the first call. Callers share this one list by reference, so the pointers in
    // it stay valid for the whole run.
    static const std::vector<LangCode> codes = {
        {"en", "en"}, {"bg", "bg"}, {"ca", "ca"}, {"cs", "cs"},       {"da", "da"},       {"de", "de"},
        {"el", "el"}, {"es", "es"}, {"et", "et"}, {"fi", "fi"},       {"fr", "fr"},       {"hr", "hr"},
        {"hu", "hu"}, {"it", "it"}, {"lt", "lt"}, {"lv", "lv"},       {"nl", "nl"},       {"no", "no"},
        {"pl", "pl"}, {"pt", "pt"}, {"ro", "ro"}, {"ru", "ru"},       {"sk", "sk"},       {"sl", "sl"},
        {"sr", "sr"}, {"sv", "sv"}, {"tr", "tr"}, {"zh-cn", "zh_cn"}, {"zh-tw", "zh_tw"},
    };
    return codes;
}

// Takes the file form of a language, not its code: "zh_cn" gives /lang/ZartoAgent_zh_cn.qm under
// the build folder, while "zh-cn" would name a file that the list doesn't have.
inline QString builtQm(const char *file)
{
    return TestEnv::buildDir() + QStringLiteral("/lang/ZartoAgent_%1.qm").arg(QLatin1String(file));
}

class LangTestHome : public PagesTestHome
{
public:
    LangTestHome()
    {
        // The compiled translations beside the program, where setLang looks.
        const QString lang = env().programFolder() + QStringLiteral("/lang/");
        QDir().mkpath(lang);
        // QFile::copy doesn't overwrite, so a translation that is already in the folder stays as
        // it is.
        for (const LangCode &code : allLanguages())
            QFile::copy(builtQm(code.file), lang + QFileInfo(builtQm(code.file)).fileName());
        m_mapService = silenceMapServices();
        detachAccountWorker();
        resetFlags();
        // A connected, healthy ZartoMkB, and maps on the list.
        Worker::DEVINFO &info = setDevice(true, 2);
        // info is a reference, so these values go into the record that setDevice returned and not
        // into a local copy.
        info.sUUID = QStringLiteral("ZB00112233445566");
        info.sHwName = QStringLiteral("ZartoMkB");
        info.sFwVer = QStringLiteral("R3.07");
        info.sSwVer = QStringLiteral("210");
        // Replaces the whole list. The title's size is the sum of its two rows, 200000 + 100000 =
        // 300000, and the rows differ in their last argument, so both values occur.
        ctrl->m_MapListItems = {mapTitle(QStringLiteral("Europe"), 300000),
                                mapRow(QStringLiteral("Europe"), QStringLiteral("Germany"), 200000, 1),
                                mapRow(QStringLiteral("Europe"), QStringLiteral("France"), 100000, 0)};
    }

private:
    // Held as a member so that the service lives as long as the home. It is destroyed before the
    // base class part is.
    std::unique_ptr<FakeService> m_mapService;
};

// One top-level widget holding one or more forms.
struct FormRoot
{
    // A label for the root, not a unique key: buildAllForms adds four roots called
    // "MyDeviceWidget".
    QString name;
    std::unique_ptr<QWidget> widget;
};

// A plain 800x600 host for sections that need a page as their parent.
template <typename Section, typename... Args> std::unique_ptr<QWidget> hosted(Args &&...args)
{
    auto host = std::make_unique<QWidget>();
    host->resize(800, 600);
    // The host comes first and the extra arguments follow, so a section fits here only if its
    // constructor takes the parent as its first parameter.
    auto *section = new Section(host.get(), std::forward<Args>(args)...);
    section->move(0, 0);
    return host;
}

template <typename Page> std::unique_ptr<QWidget> hostedMapSection()
{
    // The host is a real map page, so the root holds that page's own widgets as well as the added
    // section.
    auto host = std::make_unique<MapManagementWidget>();
    new Page(host.get());
    return host;
}

// Every form of the program, built the way the program builds it, shown
// offscreen so that layouts and style sheets are applied.
inline std::vector<FormRoot> buildAllForms()
{
    std::vector<FormRoot> roots;
    // Takes ownership of the widget. Any state a form needs is set before this call, because the
    // pointer left behind is empty.
    auto add = [&roots](const char *name, std::unique_ptr<QWidget> widget) {
        roots.push_back(FormRoot{QString::fromLatin1(name), std::move(widget)});
    };
    add("VurAgentMainDialog", std::make_unique<VurAgentMainDialog>());
    add("Login_fbWidget", std::make_unique<Login_fbWidget>());
    add("VurAgentInfoWidget", std::make_unique<VurAgentInfoWidget>());
    // One root for each layout value from 0 to 3, since a form can place its texts differently in
    // each.
    for (int layout = 0; layout <= 3; ++layout) {
        auto host = std::make_unique<QWidget>();
        host->resize(800, 600);
        new MyDeviceWidget(host.get(), layout);
        add("MyDeviceWidget", std::move(host));
    }
    for (int status = 0; status <= 3; ++status) {
        auto page = std::make_unique<NoDeviceWidget>();
        page->setDisplayStatus(status);
        add("NoDeviceWidget", std::move(page));
    }
    add("SettingWidget", std::make_unique<SettingWidget>());
    {
        auto page = std::make_unique<SettingWidget>();
        page->setLangOnlyStyle(1);
        add("SettingWidget", std::move(page));
    }
    add("BasicSettingWidget", hosted<BasicSettingWidget>());
    add("SyncSettingWidget", hosted<SyncSettingWidget>());
    add("RegSettingTitieWidget", std::make_unique<RegSettingTitieWidget>());
    {
        Worker::DEVINFO device;
        device.sUUID = QStringLiteral("ZB00112233445566");
        device.sHwName = QStringLiteral("ZartoMkB");
        add("DevSettingWidget", hosted<DevSettingWidget>(device));
    }
    add("MapManagementWidget", std::make_unique<MapManagementWidget>());
    {
        auto page = std::make_unique<MapManagementWidget>();
        page->ShowMapListLayout(2);
        add("MapManagementWidget", std::move(page));
    }
    add("MapInfoVersionWidget", std::make_unique<MapInfoVersionWidget>(true));
    add("MapInfoVersionWidget", std::make_unique<MapInfoVersionWidget>(false));
    add("MapInfoItemWidget", std::make_unique<MapInfoItemWidget>());
    add("MapInfoHeaderWidget", std::make_unique<MapInfoHeaderWidget>());
    add("MapInfoBottomWidget", std::make_unique<MapInfoBottomWidget>());
    add("MapSizeWidget", hostedMapSection<MapSizeWidget>());
    add("MapListHeadWidget", hostedMapSection<MapListHeadWidget>());
    {
        // MapListWidget takes a number before its parent, so hostedMapSection, which passes the
        // host alone, can't build it.
        auto host = std::make_unique<MapManagementWidget>();
        new MapListWidget(0, host.get());
        add("MapListWidget", std::move(host));
    }
    add("TitleBar", hosted<TitleBar>());
    add("BottomBar", hosted<BottomBar>());
    add("AboutDialog", hosted<AboutDialog>());
    add("BacukupRestoreDailog backup", std::make_unique<BackupRestoreDailog>(1, false, false, nullptr));
    add("BacukupRestoreDailog restore", std::make_unique<BackupRestoreDailog>(2, false, false, nullptr));
    add("CheckUpdateDialog", std::make_unique<CheckUpdateDialog>(false, false, false, nullptr));
    add("CheckZartoAgentUpdateDialog", std::make_unique<CheckZartoAgentUpdateDialog>());
    add("InstallUpdateDialog", std::make_unique<InstallUpdateDialog>(false, false, nullptr, false));
    add("NewUpdateAvailableDialog", std::make_unique<NewUpdateAvailableDialog>(false, true, nullptr));
    add("UpdateAvailableDialog", std::make_unique<UpdateAvailableDialog>());
    // Showing starts only when every root exists and has its state set.
    for (FormRoot &root : roots)
        root.widget->show();
    // Handles the events that showing has posted, such as layout requests, so that callers measure
    // settled geometry.
    QCoreApplication::processEvents();
    return roots;
}

// The form a widget belongs to: the nearest widget, itself included, whose
// class is one of ours rather than the toolkit's.
inline QString formOf(const QWidget *widget)
{
    // Climbs by the first letter of the class name: a QLabel in a plain QWidget in a TitleBar
    // gives "TitleBar". A class of the program whose name began with Q would be passed over, and
    // one without Q_OBJECT reports its base class.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const char *name = w->metaObject()->className();
        if (name[0] != 'Q')
            return QString::fromLatin1(name);
    }
    // Reached when the whole parent chain is toolkit classes, as for the plain host that hosted
    // makes.
    return QStringLiteral("?");
}

// False for empty text and for text such as "00:12" or "100%", which needs no translation. Chinese
// characters count as letters.
inline bool hasLetters(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

// The texts a user reads on a root: labels and buttons, by form and object.
inline QMap<QString, QString> visibleTexts(QWidget *root)
{
    QMap<QString, QString> texts;
    // findChildren searches all levels but leaves out the root itself, which is therefore put in
    // front.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    // One counter for the whole root, not one per form, so the keys of unnamed widgets depend on
    // the order in which the widgets are found.
    int unnamed = 0;
    for (QWidget *w : widgets) {
        QString text;
        // Neither visibility nor content is checked, so hidden widgets and empty texts get an
        // entry too.
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else
            continue;
        QString key = formOf(w) + QLatin1Char('/') + w->objectName();
        if (w->objectName().isEmpty())
            key += QString::number(++unnamed);
        // Insert would replace the text of an equal key. A second "TitleBar/label" becomes
        // "TitleBar/label+" and a third "TitleBar/label++", so no text is lost.
        while (texts.contains(key))
            key += QLatin1Char('+');
        texts.insert(key, text);
    }
    return texts;
}
