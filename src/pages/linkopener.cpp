#include "pages/linkopener.h"

#include "core/logger.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>
#include <cstdio>

namespace {

QMutex g_secretsMutex;
QStringList g_secrets;
QtMessageHandler g_previousHandler = nullptr;

// Passes the toolkit's messages on with every secret blanked out (the
// browser launcher reports a failed start with the whole address).
void hidingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString text = message;
    {
        QMutexLocker lock(&g_secretsMutex);
        for (const QString &secret : std::as_const(g_secrets))
            text.replace(secret, QStringLiteral("***"));
    }
    if (g_previousHandler) {
        g_previousHandler(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Blanks the secrets in the toolkit's messages while it lives.
class SecretsHidden
{
public:
    SecretsHidden(const QUrl &url, const QStringList &secrets) : m_active(!secrets.isEmpty())
    {
        if (!m_active)
            return;
        // The whole address in the forms the toolkit writes it, then each
        // secret as given and as an address carries it; longest first.
        QStringList forms = {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()};
        for (const QString &secret : secrets) {
            if (secret.isEmpty())
                continue;
            forms << secret << QString::fromLatin1(QUrl::toPercentEncoding(secret));
        }
        forms.removeDuplicates();
        std::sort(forms.begin(), forms.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        {
            QMutexLocker lock(&g_secretsMutex);
            g_secrets = forms;
        }
        g_previousHandler = qInstallMessageHandler(hidingHandler);
    }
    ~SecretsHidden()
    {
        if (!m_active)
            return;
        qInstallMessageHandler(g_previousHandler);
        QMutexLocker lock(&g_secretsMutex);
        g_secrets.clear();
    }
    SecretsHidden(const SecretsHidden &) = delete;
    SecretsHidden &operator=(const SecretsHidden &) = delete;

private:
    bool m_active;
};

} // namespace

bool LinkOpener::open(const QUrl &url, QWidget *parent, const QUrl &shown, const QStringList &secrets)
{
    bool opened = false;
    {
        SecretsHidden hidden(url, secrets);
        opened = Shell::openUrl(url);
    }
    if (opened)
        return true;

    const QString address = (shown.isEmpty() ? url : shown).toString();
    logMessage(1, "[LinkOpener][open] no web browser took the address");
    // The parent may be deleted while the box is open (its page rebuilt):
    // the box then goes with it, and nothing here uses it afterwards.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setIcon(QMessageBox::NoIcon);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(QCoreApplication::translate("QObject", "Web browser"));
    box->setText(QCoreApplication::translate("QObject",
                                             "No web browser could be opened. Please open this address in "
                                             "your web browser:\n%1")
                     .arg(address));
    // The address can be copied from the box.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->exec();
    delete box.data();
    return false;
}
