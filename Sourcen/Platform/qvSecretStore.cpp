#include "Platform/qvSecretStore.h"

#include "Base/qvLogFile.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>

// GIO's headers name structure members "signals", which Qt's keyword macro would rewrite.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <atomic>

namespace {
// One schema for every service: the attributes find the secret, the label is what the user
// sees in the keyring's own manager.
const SecretSchema& tokenSchema()
{
    static const SecretSchema schema = {"example.quillmoor.OnlineServiceToken",
        SECRET_SCHEMA_NONE,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SecretSchemaAttributeType(0)}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return schema;
}

// Secrets the keyring could not take, for this run only.
QMutex gMemoryMutex;
QHash<QString, QString> gMemory;

QString memoryKey(const QString& service, const QString& account)
{
    return service + QChar(u'\n') + account;
}

// The reason goes to the log once per run: every later store says the same.
void logKeptForThisRun(const QString& service, const QString& reason)
{
    static std::atomic_bool logged{false};
    if (logged.exchange(true)) return;
    qvDebug(QStringLiteral("NqvSecretStore: the Secret Service is not reachable (%1); the log-in to %2 lasts "
                           "until the program ends")
                .arg(reason, service));
}

// No keyring daemon on the bus: nothing was kept there, which is no failure of a lookup or clear.
bool serviceMissing(const GError* error)
{
    return error && g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN);
}

// The error's text; frees the error.
QString errorText(GError* error)
{
    const QString text = error && error->message ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    if (error) g_error_free(error);
    return text;
}
} // namespace

namespace NqvSecretStore
{
bool sessionBusPresent()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    // The per-user bus of systemd and dbus-user-session, which GIO finds without the variable.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

EqvSecretKept store(const QString& service, const QString& account, const QString& secret)
{
    if (service.isEmpty() || account.isEmpty() || secret.isEmpty()) return EqvSecretKept::NotKept;
    QString reason = QStringLiteral("no session bus");
    if (sessionBusPresent()) {
        const QByteArray label = QStringLiteral("%1 (%2)").arg(service, account).toUtf8();
        QByteArray secretUtf8 = secret.toUtf8();
        GError* error = nullptr;
        const gboolean stored = secret_password_store_sync(&tokenSchema(), SECRET_COLLECTION_DEFAULT,
            label.constData(), secretUtf8.constData(), nullptr, &error, "service", service.toUtf8().constData(),
            "account", account.toUtf8().constData(), nullptr);
        secretUtf8.fill('\0');
        if (stored) {
            QMutexLocker locker(&gMemoryMutex);
            gMemory.remove(memoryKey(service, account));
            return EqvSecretKept::InKeyring;
        }
        reason = errorText(error);
    }
    logKeptForThisRun(service, reason);
    QMutexLocker locker(&gMemoryMutex);
    gMemory.insert(memoryKey(service, account), secret);
    return EqvSecretKept::ForThisRun;
}

QString lookup(const QString& service, const QString& account)
{
    if (service.isEmpty() || account.isEmpty()) return QString();
    {
        QMutexLocker locker(&gMemoryMutex);
        const auto it = gMemory.constFind(memoryKey(service, account));
        if (it != gMemory.constEnd()) return *it;
    }
    if (!sessionBusPresent()) return QString();
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&tokenSchema(), nullptr, &error, "service",
        service.toUtf8().constData(), "account", account.toUtf8().constData(), nullptr);
    if (!found) {
        if (error && !serviceMissing(error))
            qvDebug(QStringLiteral("NqvSecretStore: no secret of %1 read: %2").arg(service, errorText(error)));
        else if (error)
            g_error_free(error);
        return QString();
    }
    const QString secret = QString::fromUtf8(found);
    secret_password_free(found); // wipes the copy
    return secret;
}

bool clear(const QString& service, const QString& account)
{
    if (service.isEmpty() || account.isEmpty()) return true;
    {
        QMutexLocker locker(&gMemoryMutex);
        gMemory.remove(memoryKey(service, account));
    }
    if (!sessionBusPresent()) return true;
    GError* error = nullptr;
    secret_password_clear_sync(&tokenSchema(), nullptr, &error, "service", service.toUtf8().constData(), "account",
        account.toUtf8().constData(), nullptr);
    if (!error) return true;
    if (serviceMissing(error)) {
        g_error_free(error);
        return true;
    }
    qvDebug(QStringLiteral("NqvSecretStore: the secret of %1 could not be removed: %2").arg(service, errorText(error)));
    return false;
}
} // namespace NqvSecretStore
