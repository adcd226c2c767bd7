#include "langtest.h"

#include "core/workfiles.h"
#include "sync/mydevsharesyncwidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

// Every form, in every language, at its fixed geometry, and the texts that
// the code composes in the widgets that show them: each label, button, check
// box and radio button has room for its text at the widget's font, and the
// tray menu's entries are whole.
class TestFormFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void languageListFitsTheWindow();

private:
    std::unique_ptr<LangTestHome> m_home;
};

namespace {

QString plain(const QString &buttonText)
{
    QString text = buttonText;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int linesWidth(const QFontMetrics &fm, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

bool inLayout(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || inLayout(item->layout(), widget))
            return true;
    }
    return false;
}

// What a label's text needs against what the label gives it; empty when it fits.
QString labelClip(QLabel *label)
{
    const QString text = label->text();
    if (!hasLetters(text) || !label->pixmap().isNull())
        return {};
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->indent() > 0)
        room.setWidth(room.width() - label->indent());
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        need = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    } else {
        const QFontMetrics fm(label->font());
        if (label->wordWrap()) {
            need = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                   int(label->alignment()) | Qt::TextWordWrap, text)
                       .size();
        } else {
            need = QSize(linesWidth(fm, text), fm.height() * int(text.count(QLatin1Char('\n')) + 1));
        }
    }
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

QString buttonClip(QAbstractButton *button)
{
    const QString text = plain(button->text());
    if (!hasLetters(text))
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton *>(button))
        return {};
    const QRect room = button->style()->subElementRect(element, &option, button);
    const QFontMetrics fm(button->font());
    int width = linesWidth(fm, text);
    if (!button->icon().isNull())
        width += button->icon().actualSize(button->iconSize()).width() + 4;
    const int height = fm.height() * int(text.count(QLatin1Char('\n')) + 1);
    if (width <= room.width() && height <= room.height() + 2)
        return {};
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(width)
        .arg(height)
        .arg(room.width())
        .arg(room.height());
}

// The texts that the code composes at run time and no form holds, each in the
// widget that shows it, with values as long as real ones get.
void addRunTimeTexts(std::vector<FormRoot> &roots)
{
    auto add = [&roots](const char *name, std::unique_ptr<QWidget> widget) {
        widget->show();
        roots.push_back(FormRoot{QString::fromLatin1(name), std::move(widget)});
    };
    // The update note, for the agent and for a firmware image.
    const QString script = WorkFiles::tempFile(WorkFiles::kUpdateScript);
    for (const char *line : {"AGENT;d;12.10.3;1;u;n\r\n", "IMAGE;d;R07.12;1;u;n\r\n"}) {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(line);
        file.close();
        add("UpdateAvailableDialog note", std::make_unique<UpdateAvailableDialog>());
    }
    QFile::remove(script);
    // A map download beside the storage line of an 8 GB device.
    {
        VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
        ctrl->m_DeviceTotalKB = quint64(7600) << 10;
        ctrl->m_InstallFixSizeKB = quint64(2000) << 10;
        ctrl->m_OtherSizeKB = quint64(1001) << 10;
        auto page = std::make_unique<MapManagementWidget>();
        page->ShowMapListLayout(2);
        page->storageLine()->setProgressText(
            MapManagementWidget::progressTextOf(QStringLiteral("OSM_Europe.zip"), quint64(2345) << 20,
                                                quint64(4567) << 20, QStringLiteral("00:12:34")));
        add("MapManagementWidget progress", std::move(page));
    }
    // The counters of a running sync.
    {
        auto host = std::make_unique<QWidget>();
        host->resize(800, 600);
        new MyDeviceWidget(host.get(), 0);
        auto *sync = host->findChild<MyDevShareSyncWidget *>();
        QVERIFY(sync);
        QVERIFY(QMetaObject::invokeMethod(
            sync, "slotActionFinish", Q_ARG(ACTION_STATUS, ACTION_STATUS(78)),
            Q_ARG(QString, QStringLiteral("{\"records\":\"1234\",\"tracks\":\"567\"}"))));
        add("MyDevShareSyncWidget counters", std::move(host));
    }
    QCoreApplication::processEvents();
}

// A word cut to fit ("Updat."), on a button or in a menu entry: a button
// has a second line before a word is cut, and a menu has room.
bool hasCutWord(const QString &text)
{
    static const QRegularExpression cut(QStringLiteral("\\p{L}\\.(\\s|$)"));
    return text.contains(cut);
}

QStringList abbreviatedEntries(const QMenu *menu)
{
    QStringList found;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && hasCutWord(action->text()))
            found << action->text();
    }
    return found;
}

} // namespace

void TestFormFit::initTestCase()
{
    m_home = std::make_unique<LangTestHome>();
}

void TestFormFit::textsFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    for (const LangCode &code : allLanguages())
        QTest::newRow(code.code) << QString::fromLatin1(code.code) << QString::fromLatin1(code.file);
}

void TestFormFit::textsFit()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    // This language alone: the button fonts follow the controller's code.
    QTranslator translator;
    QVERIFY2(translator.load(builtQm(qPrintable(file))), qPrintable(builtQm(qPrintable(file))));
    QCoreApplication::installTranslator(&translator);
    m_home->ctrl->m_sLangCode = code;

    QStringList clips;
    {
        std::vector<FormRoot> roots = buildAllForms();
        addRunTimeTexts(roots);
        for (FormRoot &root : roots) {
            if (auto *window = qobject_cast<VurAgentMainDialog *>(root.widget.get())) {
                for (const QString &text : abbreviatedEntries(window->trayMenu()))
                    clips << QStringLiteral("tray menu [%1] \"%2\": abbreviated").arg(code, text);
            }
            QList<QWidget *> widgets = root.widget->findChildren<QWidget *>();
            widgets.prepend(root.widget.get());
            for (QWidget *w : widgets) {
                // A hidden widget in a layout has no room of its own until shown.
                QWidget *parent = w->parentWidget();
                if (!w->isVisibleTo(root.widget.get()) && parent && inLayout(parent->layout(), w))
                    continue;
                QString clip;
                QString text;
                if (auto *label = qobject_cast<QLabel *>(w)) {
                    clip = labelClip(label);
                    text = label->text();
                } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                    clip = buttonClip(button);
                    text = button->text();
                    if (clip.isEmpty() && qobject_cast<QPushButton *>(button) && hasCutWord(plain(text)))
                        clip = QStringLiteral("abbreviated");
                }
                if (!clip.isEmpty())
                    clips << QStringLiteral("%1 %2 [%3] \"%4\": %5")
                                 .arg(formOf(w), w->objectName(), code, text, clip);
            }
        }
    }
    QCoreApplication::removeTranslator(&translator);
    clips.removeDuplicates();
    QVERIFY2(clips.isEmpty(), qPrintable(QStringLiteral("clipped texts:\n") + clips.join(QLatin1Char('\n'))));
}

// The language list shows a part of its 27 entries at a time and scrolls,
// so it opens within the 800x600 window.
void TestFormFit::languageListFitsTheWindow()
{
    VurAgentMainDialog window;
    window.show();
    QWidget page;
    BasicSettingWidget section(&page);
    QComboBox *box = section.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(box);
    QCOMPARE(box->count(), 27);
    QVERIFY(box->maxVisibleItems() < box->count());
    page.show();
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    QVERIFY2(view->window()->height() <= 600 - 46 - 61,
             qPrintable(QString::number(view->window()->height())));
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    box->hidePopup();
}

QTEST_MAIN(TestFormFit)
#include "tst_formfit.moc"
