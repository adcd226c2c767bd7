#pragma once

#include <QString>

// The remembered password, kept in the desktop's secret store (Secret Service
// through QtKeychain) under the service "ZartoAgent" and the account's e-mail
// address. settings.ini keeps only the address and the remember flag. Where
// no secret store answers, nothing is remembered.
//
// Calls wait for the store in a local event loop, so events keep flowing.
class PasswordStore
{
public:
    enum Result
    {
        Ok,
        NotFound,
        Unavailable
    };

    static QString serviceName();

    // Stores the password for the user; false when no store took it.
    static bool writePassword(const QString &user, const QString &password);
    // The stored password, or empty with NotFound or Unavailable in *result.
    static QString readPassword(const QString &user, Result *result = nullptr);
    // Removes the user's password; true when none is stored any more.
    static bool erasePassword(const QString &user);

    // An older settings.ini may hold the scrambled password in group "LOGIN"
    // ("password", with its length in "len"): move it to the store and erase
    // it from the file. When no store takes it, it is erased all the same and
    // the user signs in again.
    static void migrateSettings();

    // Longest wait for one answer of the store, in milliseconds.
    static int timeoutMs();
    static void setTimeoutMs(int ms);
};
