/*
 * Chooses the translation file for a language code, loads and installs it, and stores the code in
 * the settings. An unknown code falls back to English.
 */
#include "core/vuragentctrlmgr.h"

#include "core/folders.h"
#include "core/inisettings.h"
#include "core/logger.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
// Language codes with a translation file of their own; "zh-tw" and "zh-cn"
// name their files with an underscore.
const char *const kLangCodes[] = {"bg", "ca", "cs", "da", "de", "el", "es",    "et",   "fi", "fr",
                                  "hr", "hu", "it", "lt", "lv", "nl", "no",    "pl",   "pt", "ro",
                                  "ru", "sk", "sl", "sr", "sv", "tr", "zh-tw", "zh-cn"};
} // namespace

// Matching ignores case and needs the whole code: "zh-TW" gives /lang/ZartoAgent_zh_tw.qm, while
// "fr-ca" matches nothing and gives the "en" file.
QString VurAgentCtrlMgr::langFileFor(const QString &sCode)
{
    const QString code = sCode.toLower();
    QString file = QStringLiteral("en");
    for (const char *known : kLangCodes) {
        if (code == QLatin1String(known)) {
            file = code;
            file.replace(QLatin1Char('-'), QLatin1Char('_'));
            break;
        }
    }
    return QStringLiteral("/lang/ZartoAgent_%1.qm").arg(file);
}

void VurAgentCtrlMgr::setLang(QString sCode)
{
    logMessage(1, "[VurAgentCtrlMgr][setLang][Entry]");
    // Earlier translators stay installed: the newest is asked first.
    m_pTranslator = new QTranslator();
    m_translators.append(m_pTranslator);
    m_sLangCode = sCode;
    const QString path = Folders::programFolder() + langFileFor(sCode);
    const bool loaded = m_pTranslator->load(path);
    {
        // Saved whether or not the file loaded, in lower case, while m_sLangCode keeps the
        // caller's spelling. The block closes the settings before the translator is installed,
        // which makes Qt send language change events.
        IniSettings settings;
        settings.setValue(QStringLiteral("SETTING"), QStringLiteral("Lang"), sCode.toLower());
    }
    if (loaded)
        QCoreApplication::installTranslator(m_pTranslator);
    else
        logMessage(1, "[VurAgentCtrlMgr][setLang] no translation %s", qPrintable(path));
    logMessage(1, "[VurAgentCtrlMgr][setLang][End]");
}
