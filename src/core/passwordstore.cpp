/*
 * Keeps passwords in the system's secret store through QtKeychain, with the user as the key under
 * one fixed service name. Its jobs are asynchronous; runJob makes them blocking with a local event
 * loop, so other events of the program can be handled before a call returns, and callers must
 * allow for that. Without the library nothing is stored, reading reports Unavailable and erasing
 * reports success. The migration passes an old scrambled password from the settings through the
 * same write path, then removes the old keys.
 */
#include "core/passwordstore.h"

#include "core/inisettings.h"
#include "core/logger.h"
#include "core/vuragentctrlmgr.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#ifdef ZARTO_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {

// In milliseconds, for one job; runJob reads it when it starts the timer.
int g_timeoutMs = 20000;

#ifdef ZARTO_HAVE_KEYCHAIN
// Runs a job to its end (or the time limit) in a local event loop. The job
// deletes itself once finished; on a time-out it is left to finish alone.
QKeychain::Error runJob(QKeychain::Job *job, QByteArray *data = nullptr)
{
    QKeychain::Error error = QKeychain::OtherError;
    bool done = false;
    QEventLoop loop;
    // Turns null when the loop is destroyed. A job that finishes after the time-out then returns
    // at once instead of writing to error, done and data, which are gone by that time.
    QPointer<QEventLoop> guard(&loop);
    job->setAutoDelete(true);
    // Without a secret store the job fails rather than keeping the password in plain text.
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [&error, &done, data, guard](QKeychain::Job *finished) {
                         if (!guard)
                             return;
                         error = finished->error();
                         if (data && error == QKeychain::NoError) {
                             if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                                 *data = read->binaryData();
                         }
                         done = true;
                         guard->quit();
                     });
    QTimer::singleShot(g_timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(); quit() before exec() has no effect, so the loop would then
    // wait for the whole time limit.
    if (!done)
        loop.exec();
    if (!done) {
        logMessage(1, "[PasswordStore][runJob] no answer from the secret store");
        // For the callers a time-out looks like a missing store: writing and erasing give false,
        // reading gives Unavailable.
        return QKeychain::NoBackendAvailable;
    }
    return error;
}
#endif

} // namespace

QString PasswordStore::serviceName()
{
    return QStringLiteral("ZartoAgent");
}

int PasswordStore::timeoutMs()
{
    return g_timeoutMs;
}

void PasswordStore::setTimeoutMs(int ms)
{
    g_timeoutMs = ms;
}

// An empty user is refused, as it would leave the entry without a key.
bool PasswordStore::writePassword(const QString &user, const QString &password)
{
    logMessage(1, "[PasswordStore][writePassword][Entry]");
    bool stored = false;
#ifdef ZARTO_HAVE_KEYCHAIN
    if (!user.isEmpty()) {
        // The job deletes itself, so it must not be used after runJob.
        auto *job = new QKeychain::WritePasswordJob(serviceName());
        job->setKey(user);
        job->setTextData(password);
        const QKeychain::Error error = runJob(job);
        stored = error == QKeychain::NoError;
        if (!stored)
            logMessage(1, "[PasswordStore][writePassword] not stored, error %d", int(error));
    }
#else
    Q_UNUSED(user)
    Q_UNUSED(password)
#endif
    logMessage(1, "[PasswordStore][writePassword][End]");
    return stored;
}

QString PasswordStore::readPassword(const QString &user, Result *result)
{
    logMessage(1, "[PasswordStore][readPassword][Entry]");
    // Stays so unless the store answers, which lets the caller tell "no store" from "no password";
    // the returned text is empty in both cases.
    Result outcome = Unavailable;
    QString password;
#ifdef ZARTO_HAVE_KEYCHAIN
    if (user.isEmpty()) {
        outcome = NotFound;
    } else {
        auto *job = new QKeychain::ReadPasswordJob(serviceName());
        job->setKey(user);
        QByteArray data;
        const QKeychain::Error error = runJob(job, &data);
        if (error == QKeychain::NoError) {
            outcome = Ok;
            password = QString::fromUtf8(data);
        } else if (error == QKeychain::EntryNotFound) {
            outcome = NotFound;
        } else {
            logMessage(1, "[PasswordStore][readPassword] no store, error %d", int(error));
        }
    }
#else
    Q_UNUSED(user)
#endif
    if (result)
        *result = outcome;
    logMessage(1, "[PasswordStore][readPassword][End]");
    return password;
}

bool PasswordStore::erasePassword(const QString &user)
{
    logMessage(1, "[PasswordStore][erasePassword][Entry]");
    bool erased = true;
#ifdef ZARTO_HAVE_KEYCHAIN
    if (!user.isEmpty()) {
        auto *job = new QKeychain::DeletePasswordJob(serviceName());
        job->setKey(user);
        const QKeychain::Error error = runJob(job);
        // What counts is that no entry is left, so one that was not there is a success.
        erased = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
    }
#else
    Q_UNUSED(user)
#endif
    logMessage(1, "[PasswordStore][erasePassword][End]");
    return erased;
}

void PasswordStore::migrateSettings()
{
    IniSettings settings;
    const QString scrambled = settings.getString(QStringLiteral("LOGIN"), QStringLiteral("password"));
    const bool hasLength = !settings.getString(QStringLiteral("LOGIN"), QStringLiteral("len")).isEmpty();
    // A leftover "len" alone still goes on, so that it is removed below.
    if (scrambled.isEmpty() && !hasLength)
        return;
    logMessage(1, "[PasswordStore][migrateSettings][Entry]");
    if (!scrambled.isEmpty()) {
        QString password = VurAgentCtrlMgr::unscrambleText(scrambled);
        // The scrambling pads an odd-length text by one character.
        const int length = settings.getInt(QStringLiteral("LOGIN"), QStringLiteral("len"));
        // With "len" 7 and an unscrambled text of 8 characters, the last one is padding and goes.
        if (length != password.length())
            password.chop(1);
        const QString user = settings.getString(QStringLiteral("LOGIN"), QStringLiteral("user"));
        if (!user.isEmpty() && !password.isEmpty() && !writePassword(user, password))
            logMessage(1, "[PasswordStore][migrateSettings] no secret store: the password is forgotten");
    }
    // Comes after the write but does not depend on its success: the old password leaves the
    // settings either way, and the next run finds nothing to migrate.
    settings.remove(QStringLiteral("LOGIN"), QStringLiteral("password"));
    settings.remove(QStringLiteral("LOGIN"), QStringLiteral("len"));
    logMessage(1, "[PasswordStore][migrateSettings][End]");
}
