#include "pages/aboutdialog.h"

#include "core/inisettings.h"
#include "core/logger.h"

#include "ui_aboutdialog.h"

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    logMessage(1, "[AboutDialog][AboutDialog][Entry]");
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The box keeps the size its centred contents are laid out for.
    setFixedSize(size());
    // Closing the box never ends the program, also when it is the last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    IniSettings settings;
    ui->label_version->setText(settings.getString(QStringLiteral("AGENT"), QStringLiteral("version")));
    ui->label_release->setText(settings.getString(QStringLiteral("AGENT"), QStringLiteral("release")));
    setWindowTitle(QObject::tr("About ZartoAgent"));
    connect(ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    logMessage(1, "[AboutDialog][AboutDialog][End]");
}

AboutDialog::~AboutDialog()
{
    delete ui;
}
