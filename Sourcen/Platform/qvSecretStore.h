#pragma once

#include <QtCore/QString>

// Secrets of the online services (access tokens and token secrets) in the user's keyring, through
// the freedesktop Secret Service (libsecret). A secret is found by the service and the account it
// belongs to; the keyring keeps it encrypted under the user's login, so no file the program
// writes, exports or packs ever holds one.
//
// Without a reachable Secret Service (no session bus, no keyring daemon, a locked keyring the
// user does not open) a stored secret is kept in this process only: the log-in lasts until the
// program ends. That is said once per run in the log; no secret text ever reaches the log.
//
// Every call may wait for the session bus or for the keyring's unlock prompt: callers on the GUI
// thread run them on a worker. Calls from several threads at once are safe.
namespace NqvSecretStore
{
enum class EqvSecretKept
{
    InKeyring,   // encrypted at rest under the user's login
    ForThisRun,  // in this process's memory only
    NotKept,     // an empty service, account or secret
};

// Stores the secret under the service and account, replacing what was kept there.
EqvSecretKept store(const QString& service, const QString& account, const QString& secret);
// The secret kept under the service and account, or a null string.
QString lookup(const QString& service, const QString& account);
// Removes the secret from the keyring and from this run's memory. False when the keyring was
// reachable and refused; the memory copy is gone either way.
bool clear(const QString& service, const QString& account);

// A session bus is there to ask (the Secret Service itself may still be missing).
bool sessionBusPresent();
} // namespace NqvSecretStore
