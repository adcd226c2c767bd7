/*
 * Builds the web site address, checks dialogs and device state, formats the time left, fits label
 * text and sends small signals to the pages. For the web site, siteBase picks the host,
 * webSiteAddress adds the scrambled sign-in once routeResult has stored a session, and openWebSite
 * hands the result to LinkOpener. The last error's code and text wait in the controller until they
 * are taken.
 */
#include "core/vuragentctrlmgr.h"

#include "core/inisettings.h"
#include "core/logger.h"
#include "pages/linkopener.h"
#include "platform/devicefiles.h"
#include "platform/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QUrl>
#include <QWidget>
#include <QtMath>

// ---- scrambling ----------------------------------------------------------

QString VurAgentCtrlMgr::scrambleText(const QString &sText)
{
    // The text is taken in pairs: each pair is swapped, each character lowered by one, and the
    // bytes written as Base64. An odd length is padded with '0': "abc" becomes "abc0", then the
    // bytes "a`/b", then "YWAvYg==". unscrambleText gives back "abc0", as the pad is not removed.
    QString text = sText;
    if (text.size() % 2 == 1)
        text.append(QLatin1Char('0'));
    QByteArray result;
    result.reserve(text.size());
    for (int i = 0; i + 1 < text.size(); i += 2) {
        // A character above 0xFF counts as 0 and is stored as 0xFF, so the original cannot be
        // restored.
        const ushort a = text.at(i).unicode() <= 0xFF ? text.at(i).unicode() : 0;
        const ushort b = text.at(i + 1).unicode() <= 0xFF ? text.at(i + 1).unicode() : 0;
        result.append(char(uchar((b - 1) & 0xFF)));
        result.append(char(uchar((a - 1) & 0xFF)));
    }
    return QString::fromLatin1(result.toBase64());
}

QString VurAgentCtrlMgr::unscrambleText(const QString &sText)
{
    QByteArray decoded = QByteArray::fromBase64(sText.toLatin1());
    // A byte of 0 ends the text. If an odd number of bytes is left, the missing partner counts as
    // 0 and comes out as character 1 ahead of the last one.
    const int zero = decoded.indexOf('\0');
    if (zero >= 0)
        decoded.truncate(zero);
    QByteArray result;
    result.reserve(decoded.size() + 1);
    for (int i = 0; i < decoded.size(); i += 2) {
        const uchar c = uchar(decoded.at(i));
        const uchar d = i + 1 < decoded.size() ? uchar(decoded.at(i + 1)) : 0;
        result.append(char(uchar((d + 1) & 0xFF)));
        result.append(char(uchar((c + 1) & 0xFF)));
    }
    return QString::fromLatin1(result);
}

// ---- web site ------------------------------------------------------------

QString VurAgentCtrlMgr::builtInSiteBase(bool bSecondBrand)
{
    return bSecondBrand ? QStringLiteral("https://zarto.orbistan.example")
                        : QStringLiteral("https://share.vur.example");
}

QString VurAgentCtrlMgr::siteBase() const
{
    IniSettings settings;
    // The brand picks the key; a missing or empty value falls back to the built-in address.
    const QString base = settings.getString(
        QStringLiteral("URL"), m_bSecondBrand ? QStringLiteral("OrbistanZarto") : QStringLiteral("VurShare"));
    return base.isEmpty() ? builtInSiteBase(m_bSecondBrand) : base;
}

QString VurAgentCtrlMgr::webSiteAddress(bool bDashboard, bool bCorrupt) const
{
    QString address = QStringLiteral("%1/%2").arg(siteBase(), m_sLangCode);
    if (m_sSessionId.isEmpty())
        return address;
    QString query;
    if (bDashboard)
        query = QStringLiteral("username=%1&password=%2&autologin=true&redirectPage=dashboard");
    else if (bCorrupt)
        query = QStringLiteral("username=%1&password=%2&autologin=true&redirectPage=recording/corrupt");
    else
        query = QStringLiteral("username=%1&password=%2&autologin=true&redirectPage=recording");
    // Both values go in with one arg call, so a "%2" inside the user name is not replaced by the
    // password.
    query = query.arg(m_sSignedInUser, m_sSignedInPassword);
    address += QStringLiteral("/login/agentLauncher?") + scrambleText(query);
    return address;
}

void VurAgentCtrlMgr::openWebSite(bool bDashboard, bool bCorrupt)
{
    logMessage(1, "[VurAgentCtrlMgr][openWebSite][Entry]");
    // The address carries the sign-in: it is never logged, and without a
    // browser only the site's own address is offered.
    const QString address = webSiteAddress(bDashboard, bCorrupt);
    LinkOpener::open(QUrl(address), nullptr, QUrl(QStringLiteral("%1/%2").arg(siteBase(), m_sLangCode)),
                     QStringList{address, m_sSignedInPassword});
    logMessage(1, "[VurAgentCtrlMgr][openWebSite][End]");
}

// ---- dialogs and device state ---------------------------------------------

bool VurAgentCtrlMgr::checkUpdateDialog()
{
    // Hidden widgets are in this list too, so an update dialog that still exists counts even when
    // it is not on screen.
    const QWidgetList widgets = QApplication::allWidgets();
    logMessage(1, "[VurAgentCtrlMgr][checkUpdateDialog] [Entry]");
    logMessage(1, "[VurAgentCtrlMgr][checkUpdateDialog] widgets %d", int(widgets.size()));
    // The names the update dialogs give themselves, the agent's offer included.
    static const QStringList names = {
        QStringLiteral("CheckZartoAgentUpdateDialog"), QStringLiteral("InstallUpdateDialog"),
        QStringLiteral("NewUpdateAvailableDialog"), QStringLiteral("CheckUpdateDialog"),
        QStringLiteral("UpdateAvailableDialog")};
    bool found = false;
    for (QWidget *widget : widgets) {
        if (names.contains(widget->accessibleName()))
            found = true;
    }
    return found;
}

bool VurAgentCtrlMgr::checkSmartRecover()
{
    logMessage(1, "[VurAgentCtrlMgr][checkSmartRecover][Entry]");
    {
        IniSettings settings;
        if (settings.getBool(QStringLiteral("DEBUG"), QStringLiteral("SmartRecovery")))
            return false;
    }
    // Only type 2 devices need the folder on their first drive; with no drive, value(0) is empty
    // and the answer is false. Other types pass without a look at the disk.
    if (m_curDevInfoEx->nDevType == 2) {
        // The device volumes match names without regard to case.
        const QString root = m_ZartoMkBRecord.driveRoots.value(0);
        if (root.isEmpty() || !QFileInfo(DeviceFiles::resolve(root, QStringLiteral("Kelpa"))).isDir())
            return false;
    }
    logMessage(1, "[VurAgentCtrlMgr][checkSmartRecover][End]");
    return true;
}

QString VurAgentCtrlMgr::formatRemainingTime(quint64 nPrevious, quint64 nCurrent, quint64 nTotal)
{
    // The time left is the amount left divided by the average of the last ten steps, which gives
    // seconds when calls come once a second. With ten steps of 1,000 and 3,725,000 to go,
    // 3,725,000 * 10 / 10,000 = 3725, shown as 01:02:05. The statics are kept between calls and
    // shared by all instances.
    static QStringList window;
    static int position = 0;
    static qint64 sum = 0;

    if (nPrevious == 0)
        sum = 0;
    const QString sample = QString::number(quint64(nCurrent - nPrevious));
    if (window.size() < 10) {
        window.append(sample);
    } else {
        // Once the window is full, position names the oldest step: the eleventh replaces entry 0,
        // the twelfth entry 1.
        window[position] = sample;
        position = (position + 1) % 10;
    }
    sum = 0;
    for (const QString &text : std::as_const(window)) {
        bool ok = false;
        const int value = text.toInt(&ok);
        sum += ok ? value : 0;
    }
    const quint64 remaining = (nTotal - nCurrent) * quint64(window.size());
    // A sum of 0 would divide by zero. nCurrent must not exceed nTotal, as the unsigned difference
    // above would wrap.
    const quint64 divisor = sum == 0 ? 1 : quint64(sum);
    const quint64 seconds = nCurrent == 1 ? 0 : remaining / divisor;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void VurAgentCtrlMgr::setLastError(QString sCode, QString sText)
{
    m_sLastErrorCode = sCode;
    m_sLastErrorText = sText;
}

QString VurAgentCtrlMgr::takeLastErrorCode()
{
    // Reading clears the code, so it is reported once; the text stays until its own take call.
    QString code = m_sLastErrorCode;
    m_sLastErrorCode.clear();
    return code;
}

QString VurAgentCtrlMgr::takeLastErrorText()
{
    QString text = m_sLastErrorText;
    m_sLastErrorText.clear();
    return text;
}

void VurAgentCtrlMgr::setSettingNotSaved(bool bNotSaved)
{
    m_bSettingNotSaved = bNotSaved;
}

void setLabelTextFit(QLabel *label, const QString &text)
{
    label->setText(text);
    QFont font = label->font();
    const QFontMetricsF metrics(font);
    const QSizeF size = metrics.size(0, text);
    if (size.width() <= 0 || size.height() <= 0)
        return;
    // The tighter direction sets the factor: text 200 wide and 20 high in a label of 100 by 30
    // gives 0.5, so 12 points become 6. The font is only ever made smaller.
    const qreal factor = qMin(label->height() / size.height(), label->width() / size.width());
    if (factor < 1) {
        font.setPointSizeF(font.pointSizeF() * factor);
        // Fonts are drawn at whole pixel sizes, so the scaled size can still
        // be too wide: smaller by half points until the text fits.
        auto tooLarge = [&](const QFont &f) {
            const QSizeF need = QFontMetricsF(f).size(0, text);
            return qCeil(need.width()) > label->width() || qCeil(need.height()) > label->height();
        };
        // The loop ends at 1 point even if the text is still too large.
        while (font.pointSizeF() > 1 && tooLarge(font))
            font.setPointSizeF(qMax(qreal(1), font.pointSizeF() - 0.5));
        label->setFont(font);
    }
    label->setText(text);
}

// ---- small operations that signal the pages --------------------------------

void VurAgentCtrlMgr::setMyDeviceRegWidgetButton(bool bOn)
{
    logMessage(1, "[VurAgentCtrlMgr][setMyDeviceRegWidgetButton]status %d", int(bOn));
    const ACTION_STATUS status = bOn ? REGWIDGET_BUTTON_ON : REGWIDGET_BUTTON_OFF;
    emit actionFinish(status, QString());
    emit emitMapStatus(status, QString());
}

void VurAgentCtrlMgr::showMyDeviceTab()
{
    emit tabMyDevice();
}

void VurAgentCtrlMgr::showMapManagementTab()
{
    emit tabMapManagement();
}

void VurAgentCtrlMgr::reportPcSpaceShortage(QString sText)
{
    emit actionFinish(PC_SIZENOTENOUGH, sText);
}

void VurAgentCtrlMgr::startMapRetrieval()
{
    // Set before the signals so that slots run by them already see it.
    m_MapRetrievalStarted = true;
    emit actionFinish(MAP_RETRIEVALSTART, QString());
    emit emitMapStatus(MAP_RETRIEVALSTART, QString());
}

void VurAgentCtrlMgr::refreshDevEx()
{
    logMessage(1, "[VurAgentCtrlMgr][refreshDevEx]");
    m_bRomSizeManage = true;
    emit devRefresh(m_curDevInfoEx->bArrival);
}
