/*
 * Shows the device's storage as a text and a two-coloured bar, and runs the button and the busy
 * animation of a map retrieval. The sizes from setSizes feed both the text and paintEvent.
 * refreshText disables the button each time it runs, and slotMapStatus enables it again on certain
 * controller statuses, so code that wants the button usable must enable it after the refresh.
 */
#include "mappages/mapsizewidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "ui_mapsizewidget.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>

MapSizeWidget::MapSizeWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MapSizeWidget)
{
    ui->setupUi(this);
    m_ctrl = VurAgentCtrlMgr::getInstance();
    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &MapSizeWidget::slotMapStatus);
    // Connected by name because the parent is known only as a QWidget. A parent without this slot
    // compiles, but Qt then only warns at run time and the click does nothing.
    if (parent)
        connect(ui->RetrieveMaps_Btn, SIGNAL(clicked()), parent, SLOT(RetrieveMapsBtnClicked()));
    connect(&m_busyTimer, &QTimer::timeout, this, &MapSizeWidget::downloadBusySkin);
    m_busyTimer.setInterval(500);
    // Leaves the button visible but disabled until a status in slotMapStatus or a language change
    // enables it.
    setRetrieveState(true, false);
    refreshText();
}

MapSizeWidget::~MapSizeWidget()
{
    delete ui;
}

void MapSizeWidget::setTexts(const QString &title, const QString &busyText)
{
    m_title = title;
    m_busyText = busyText;
    refreshText();
}

// The refresh also replaces a progress text on the line and disables the button.
void MapSizeWidget::setSizes(int usedMB, int selectedMB, int totalMB)
{
    m_usedMB = usedMB;
    m_selectedMB = selectedMB;
    m_totalMB = totalMB;
    update();
    refreshText();
}

// The sum is made in 64 bits, as two large int values might not fit in one. With 1200 used, 300
// chosen and a capacity of 8000 the text is "Map Storage(1500MB/8000MB)".
QString MapSizeWidget::storageText() const
{
    return QObject::tr("%1(%2%3/%4%5)", "map storage: title, MB in use or chosen, unit, capacity, unit")
        .arg(m_title, QString::number(qint64(m_usedMB) + m_selectedMB), QObject::tr("MB"),
             QString::number(m_totalMB), QObject::tr("MB"));
}

void MapSizeWidget::refreshText()
{
    ui->DeviceMapSizeInfo->setText(storageText());
    ui->RetrieveMaps_Btn->setText(QObject::tr("Retrieve maps"));
    ui->RetrieveMapInfo->setText(m_busyText);
    ui->RetrieveMaps_Btn->setEnabled(false);
}

// The progress stands behind the storage text and lasts until the next refreshText.
void MapSizeWidget::setProgressText(const QString &text)
{
    setLabelTextFit(ui->DeviceMapSizeInfo, QStringLiteral("%1  %2").arg(storageText(), text));
}

// The button's visibility and the busy state are independent of each other. Only the idle branch
// refreshes the texts, so only there is the button disabled.
void MapSizeWidget::setRetrieveState(bool showButton, bool busy)
{
    ui->RetrieveMaps_Btn->setVisible(showButton);
    if (busy) {
        m_busyTimer.start();
        ui->label_busyicon->show();
        ui->RetrieveMapInfo->show();
        ui->DeviceMapSizeInfo->show();
    } else {
        m_busyTimer.stop();
        ui->label_busyicon->hide();
        ui->RetrieveMapInfo->hide();
        ui->DeviceMapSizeInfo->clear();
        refreshText();
    }
}

void MapSizeWidget::downloadBusySkin()
{
    // The frames run from 1 to 6: after the sixth picture the counter is 7 and goes back to 1. It
    // is not reset between retrievals.
    if (m_busyFrame > 6)
        m_busyFrame = 1;
    ui->label_busyicon->setPixmap(QPixmap(QStringLiteral(":res/loading0%1.png").arg(m_busyFrame)));
    ++m_busyFrame;
}

void MapSizeWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const int w = ui->ProgressLabel->width();
    const int h = ui->ProgressLabel->height();
    // Before the first setSizes the capacity is 0; 1 stands in for it to avoid a division by zero.
    const qint64 total = m_totalMB == 0 ? 1 : m_totalMB;
    // 64-bit products: a large capacity in MB times the width stays exact.
    const qint64 usedW = qint64(w) * m_usedMB / total;
    // With a width of 200, a capacity of 8000, 1200 used and 300 chosen, the used part is 30
    // pixels wide and the chosen part 7, the fraction being dropped.
    const qint64 selW = qint64(w) * m_selectedMB / total;

    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is compared and converted below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(0, 0, w, h, QColor(134, 132, 130));
        // Both ends are held within the bar. With 9000 used of 8000 the used part fills the whole
        // width and no room is left for the chosen part.
        const qint64 usedEnd = qBound(qint64(0), usedW, qint64(w));
        if (usedEnd > 0)
            painter.fillRect(0, 0, int(usedEnd), h, QColor(55, 55, 55));
        const qint64 selEnd = qBound(qint64(0), usedW + selW, qint64(w));
        if (selEnd > usedEnd)
            painter.fillRect(int(usedEnd), 0, int(selEnd - usedEnd), h, QColor(231, 109, 37));
    }
    // Setting the same picture again would repaint the line endlessly.
    if (ui->ProgressLabel->pixmap().toImage() != image)
        ui->ProgressLabel->setPixmap(QPixmap::fromImage(image));
}

// Other statuses, such as 122 and the progress reports 127 and 148, leave the button as it is.
void MapSizeWidget::slotMapStatus(ACTION_STATUS status, QString result)
{
    Q_UNUSED(result);
    switch (int(status)) {
    case 59:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 121:
    case 124:
    case 141:
    case 143:
    case 144:
    case 160:
    case 200:
        ui->RetrieveMaps_Btn->setEnabled(true);
        break;
    default:
        break;
    }
}

// The whole code must match: "pt" gives 8, while "pt-BR" is in no list and gives 12.
int MapSizeWidget::buttonPointSize(const QString &langCode)
{
    static const QStringList eight = {QStringLiteral("fr"), QStringLiteral("pt"), QStringLiteral("ro"),
                                      QStringLiteral("bg"), QStringLiteral("ru")};
    static const QStringList nine = {QStringLiteral("de"), QStringLiteral("hu")};
    static const QStringList ten = {QStringLiteral("da"), QStringLiteral("nl"), QStringLiteral("pl"),
                                    QStringLiteral("es"), QStringLiteral("sl"), QStringLiteral("sk"),
                                    QStringLiteral("ca"), QStringLiteral("cs"), QStringLiteral("el"),
                                    QStringLiteral("sr")};
    if (eight.contains(langCode))
        return 8;
    if (nine.contains(langCode))
        return 9;
    if (ten.contains(langCode))
        return 10;
    return 12;
}

void MapSizeWidget::applyButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(buttonPointSize(m_ctrl->m_sLangCode));
    ui->RetrieveMaps_Btn->setFont(font);
}

void MapSizeWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    applyButtonFont();
    // Sets the form's own texts, so the widget's title, busy text and button text have to be set
    // after it.
    ui->retranslateUi(this);
    // The form's texts clear the background picture; it stays.
    ui->label_4->setPixmap(QPixmap(QStringLiteral(":/background.png")));
    ui->RetrieveMaps_Btn->setText(QObject::tr("Retrieve maps"));
    m_title = QObject::tr("Map Storage");
    m_busyText = QObject::tr("Retrieving map data");
    refreshText();
    // Must come after refreshText, which has just disabled the button.
    ui->RetrieveMaps_Btn->setEnabled(true);
}
