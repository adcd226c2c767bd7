/*
 * Draws each tab as an icon and text over a picture. A role kept in the tab's data lets callers
 * find a tab without knowing its index, and painting uses the same role to centre the logo alone.
 */
#include "pages/testtabbar.h"

#include "core/vuragentctrlmgr.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

TestTabBar::TestTabBar(QWidget *parent) : QTabBar(parent) {}

void TestTabBar::setTabRole(int index, TabRole role)
{
    setTabData(index, int(role));
}

TestTabBar::TabRole TestTabBar::tabRole(int index) const
{
    if (index < 0 || index >= count())
        return NoRole;
    // A tab that was given no role holds an invalid QVariant, whose toInt() is 0, the value of
    // NoRole.
    return TabRole(tabData(index).toInt());
}

int TestTabBar::indexOfRole(TabRole role) const
{
    for (int i = 0; i < count(); ++i) {
        if (tabRole(i) == role)
            return i;
    }
    return -1;
}

void TestTabBar::wheelEvent(QWheelEvent *) {}

QSize TestTabBar::tabSizeHint(int) const
{
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    // Four tabs of 200 take 800 pixels, three of 266 take 798.
    if (ctrl->mapManagementWidgetEnabled() && ctrl->mapTab())
        return QSize(200, 60);
    return QSize(266, 60);
}

void TestTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter framePainter(this);
    const QPixmap current(QStringLiteral(":/background.png"));
    const QPixmap other(QStringLiteral(":/res/tabs_bg.png"));
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QIcon icon = option.icon;
        const QString text = option.text;
        // Emptied so that the style draws no icon or text; the saved copies are painted below,
        // over the picture.
        option.icon = QIcon();
        option.text.clear();
        framePainter.drawControl(QStyle::CE_TabBarTab, option);

        const QRect rect = tabRect(i);
        QPainter painter(this);
        painter.drawPixmap(rect, i == currentIndex() ? current : other);
        QFont font = painter.font();
        font.setPointSize(12);
        font.setFamily(QStringLiteral("Arial"));
        painter.setFont(font);
        painter.setPen(QColor(0x37, 0x37, 0x37));

        if (tabRole(i) != LogoTab) {
            // An estimate, not a measurement: 14 characters give 11 * 14 + 35 = 189, so in a 200
            // wide tab the icon starts at 100 - 94 = 6. qMax keeps a long text from starting left
            // of the tab.
            const int estimate = 11 * text.size() + 35;
            const int offset = qMax(0, rect.width() / 2 - estimate / 2);
            const QRect iconRect(rect.left() + offset, rect.top(), 30, rect.height());
            icon.paint(&painter, iconRect, Qt::AlignRight | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
            const QRect textRect(QPoint(iconRect.right() + 5, rect.top()),
                                 QPoint(rect.right() - 1, rect.bottom()));
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            icon.paint(&painter, rect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        }
    }
}
