/*
 * Builds the device page as a column of sections inside a scroll area, picked by layout number: 0
 * stacks registration, sync and versions, 1 and 2 leave out sync, and 3 shows versions alone.
 * SetLayoutStyle() deletes the old sections and makes new ones, so the member pointers are null
 * wherever a section is absent. After a device status, slotActionFinish() starts the update check
 * itself only on pages without a sync section.
 */
#include "pages/mydevicewidget.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "pages/mydevregwidget.h"
#include "pages/mydevversionwidget.h"
#include "sync/mydevsharesyncwidget.h"
#include "ui_mydevicewidget.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>

static const char kScrollStyle[] =
    "QScrollBar:vertical{border-image: url(:/res/progress_middle.png) 2 0 2 0; margin: 5px 1px 5px 1px; "
    "width: 10px;}"
    "QScrollBar::handle:vertical{border-image: url(:/res/progress_middle.png);}"
    "QScrollBar::add-line:vertical{border-image: url(:/res/progress_bottom.png); height: 5px; width: 8px;"
    " subcontrol-position: bottom; subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical{border-image: url(:/res/progress_top.png); height: 5px; width: 8px;"
    " subcontrol-position: top; subcontrol-origin: margin;}"
    "QScrollArea#scrollArea{background-color: transparent;}";

MyDeviceWidget::MyDeviceWidget(QWidget *parent, int layout)
    : QWidget(parent), ui(new Ui::MyDeviceWidget), m_parent(parent), m_layout(layout)
{
    logMessage(1, "[MyDeviceWidget][MyDeviceWidget][Entry]");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyDeviceWidget"));
    resize(800, 433);
    ui->setupUi(this);
    ui->scrollArea->setStyleSheet(QString::fromLatin1(kScrollStyle));
    // Scoped to the viewport itself: a bare rule would reach every section.
    ui->scrollArea->viewport()->setStyleSheet(
        QStringLiteral("QWidget#qt_scrollarea_viewport{border-image: url(:/res/background.png);}"));
    m_ctrl = VurAgentCtrlMgr::getInstance();

    m_column = new QWidget(ui->scrollArea);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setAlignment(Qt::AlignTop);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);
    ui->scrollArea->setWidget(m_column);
    // The column shows the viewport's picture wherever no section lies.
    m_column->setAutoFillBackground(false);

    connect(m_ctrl, &VurAgentCtrlMgr::actionFinish, this, &MyDeviceWidget::slotActionFinish);
    chkLayoutStyle();
    logMessage(1, "[MyDeviceWidget][MyDeviceWidget][End]");
}

MyDeviceWidget::~MyDeviceWidget()
{
    // The sections sit in the column inside the form's scroll area, so they go first, while their
    // pointers are still valid.
    deleteSections();
    delete ui;
}

void MyDeviceWidget::deleteSections()
{
    delete m_sync;
    m_sync = nullptr;
    delete m_reg;
    m_reg = nullptr;
    delete m_version;
    m_version = nullptr;
}

void MyDeviceWidget::chkLayoutStyle()
{
    logMessage(1, "[MyDeviceWidget][chkLayoutStyle][Start]");
    SetLayoutStyle(m_layout);
    logMessage(1, "[MyDeviceWidget][chkLayoutStyle][End]");
}

// A layout outside 0 to 3 leaves the page empty, with a column height of 0.
void MyDeviceWidget::SetLayoutStyle(int layout)
{
    logMessage(1, "[MyDeviceWidget][SetLayoutStyle] LayoutStyle %d", layout);
    deleteSections();
    m_layout = layout;

    QList<QWidget *> sections;
    if (layout >= 0 && layout <= 2) {
        // Made with the page's parent, because the section's constructor connects its register
        // signal to slotRegisterInfo() there. addWidget() below moves it into the column, and the
        // connection stays.
        m_reg = new MyDevRegWidget(m_parent);
        m_reg->setLayout(layout);
        sections << m_reg;
    }
    if (layout == 0) {
        m_sync = new MyDevShareSyncWidget();
        sections << m_sync;
    }
    if (layout >= 0 && layout <= 3) {
        m_version = new MyDevVersionWidget();
        m_version->setLayout(layout);
        sections << m_version;
    }

    int height = 0;
    for (int i = 0; i < sections.size(); ++i) {
        QWidget *section = sections.at(i);
        height += section->height();
        // Each section keeps its own height; the room below shows the page.
        section->setSizePolicy(section->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // The second argument is a stretch factor; the order on the page comes from the order of
        // the calls.
        m_columnLayout->addWidget(section, i);
    }
    // Heights of 100, 80 and 120 would give a minimum of 300, so a shorter viewport scrolls
    // instead of squeezing the sections.
    m_column->setMinimumSize(width(), height);
    logMessage(1, "[MyDeviceWidget][SetLayoutStyle][End]");
}

void MyDeviceWidget::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    // The sign-in result carries the session identifier, which stays out of the log.
    logMessage(1, "[MyDeviceWidget][slotActionFinish] result:%s ",
               status == LOGIN_SUCCESS ? "" : qPrintable(sResult));
    // With a sync section, the versions section starts the check when the sync ends.
    if ((status != 40 && status != 41) || m_sync)
        return;
    VurAgentCtrlMgr *ctrl = m_ctrl;
    // Returning here leaves the skip flag in place for a later status.
    if (ctrl->romSizeManage())
        return;
    // The flag is cleared before the check: its dialog runs a loop of its
    // own, in which the device can leave and this page be rebuilt.
    const bool skip = ctrl->skipNextUpdateCheck();
    ctrl->setSkipNextUpdateCheck(false);
    // Must stay the last step: the page may be gone when the check returns.
    if (!skip && m_version)
        m_version->slotCheckUpdate();
}
