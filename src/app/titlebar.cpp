/*
 * Fills a bar of fixed size, 800 by 46, from its form and reads the version text from the settings
 * once, at construction.
 */
#include "app/titlebar.h"

#include "core/inisettings.h"
#include "core/logger.h"

#include "ui_titlebar.h"

#include <QPixmap>

TitleBar::TitleBar(QWidget *parent) : QWidget(parent), ui(new Ui::TitleBar)
{
    logMessage(1, "[TitleBar][TitleBar][Entry]");
    ui->setupUi(this);
    setFixedSize(800, 46);
    ui->lab_icon_1->setPixmap(QPixmap(QStringLiteral(":res/vurzarto128.png")));
    ui->lab_icon_2->setPixmap(QPixmap(QStringLiteral(":res/zartoagent.png")));
    IniSettings settings;
    ui->lab_version->setText(
        QStringLiteral("(%1)").arg(settings.getString(QStringLiteral("AGENT"), QStringLiteral("version"))));
    // The close button hides the parent and closes nothing; without a parent it is left
    // unconnected.
    if (parent)
        connect(ui->btn_close, &QPushButton::clicked, parent, &QWidget::hide);
    logMessage(1, "[TitleBar][TitleBar][End]");
}

TitleBar::~TitleBar()
{
    delete ui;
}
