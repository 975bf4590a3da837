// The online services' secrets: in the keyring where a Secret Service answers, for this run only
// where none does, and never in a file or the log.
#include "Platform/qvSecretStore.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using NqvSecretStore::EqvSecretKept;

namespace {
// Files under the folder whose bytes hold the text.
QStringList filesHolding(const QString& folder, const QByteArray& text)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) found << file.fileName();
    }
    return found;
}

// The process's bus variables set aside, with a runtime folder that has no bus socket.
class WithoutSessionBus
{
public:
    WithoutSessionBus()
        : mAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
        , mRuntime(qgetenv("XDG_RUNTIME_DIR"))
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", mEmptyRuntime.path().toLocal8Bit());
    }
    ~WithoutSessionBus()
    {
        if (!mAddress.isNull()) qputenv("DBUS_SESSION_BUS_ADDRESS", mAddress);
        qputenv("XDG_RUNTIME_DIR", mRuntime);
    }

private:
    QByteArray mAddress;
    QByteArray mRuntime;
    QTemporaryDir mEmptyRuntime;
};
} // namespace

TEST(SecretStore, withoutASessionBusASecretLastsForThisRunOnlyAndTheLogSaysSoOnce)
{
    WithoutSessionBus noBus;
    ASSERT_FALSE(NqvSecretStore::sessionBusPresent());
    const QString token = QStringLiteral("qv-secret-memory-7f3a");
    CqvLogCapture log;
    EXPECT_EQ(NqvSecretStore::store(QStringLiteral("Dropbox"), QStringLiteral("ann"), token), EqvSecretKept::ForThisRun);
    EXPECT_EQ(NqvSecretStore::store(QStringLiteral("Flickr"), QStringLiteral("ann"), token + QLatin1Char('2')),
        EqvSecretKept::ForThisRun);
    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QLatin1String("lasts until the program ends")));
    EXPECT_FALSE(log.text().contains(QLatin1String("qv-secret-")));

    // Found by service and account, not by either alone.
    EXPECT_EQ(NqvSecretStore::lookup(QStringLiteral("Dropbox"), QStringLiteral("ann")), token);
    EXPECT_TRUE(NqvSecretStore::lookup(QStringLiteral("Dropbox"), QStringLiteral("bob")).isNull());
    EXPECT_EQ(NqvSecretStore::lookup(QStringLiteral("Flickr"), QStringLiteral("ann")), token + QLatin1Char('2'));
    EXPECT_TRUE(filesHolding(QDir::homePath(), token.toUtf8()).isEmpty());

    EXPECT_TRUE(NqvSecretStore::clear(QStringLiteral("Dropbox"), QStringLiteral("ann")));
    EXPECT_TRUE(NqvSecretStore::lookup(QStringLiteral("Dropbox"), QStringLiteral("ann")).isNull());
    EXPECT_TRUE(NqvSecretStore::clear(QStringLiteral("Flickr"), QStringLiteral("ann")));
}

TEST(SecretStore, anEmptyServiceAccountOrSecretIsNotKept)
{
    WithoutSessionBus noBus;
    const struct
    {
        const char* service;
        const char* account;
        const char* secret;
    } cases[] = {{"", "ann", "s"}, {"Dropbox", "", "s"}, {"Dropbox", "ann", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.service) + "/" + c.account + "/" + c.secret);
        EXPECT_EQ(NqvSecretStore::store(QLatin1String(c.service), QLatin1String(c.account), QLatin1String(c.secret)),
            EqvSecretKept::NotKept);
        EXPECT_TRUE(NqvSecretStore::lookup(QLatin1String(c.service), QLatin1String(c.account)).isNull());
    }
}

// Run by tests/Platform/scripts/keyring_check.sh against an unlocked keyring daemon on a bus of
// its own.
TEST(SecretStoreLive, aKeyringKeepsReplacesAndClearsTheSecret)
{
    if (qEnvironmentVariable("QV_SECRET_SERVICE_TEST") != QLatin1String("1"))
        GTEST_SKIP() << "needs a keyring daemon on a bus of its own: the CTest test SecretStoreKeyring runs it";
    const QString service = QStringLiteral("Dropbox");
    const QString account = QStringLiteral("dbid:AAB-42");
    CqvLogCapture log;
    EXPECT_EQ(NqvSecretStore::store(service, account, QStringLiteral("qv-secret-first")), EqvSecretKept::InKeyring);
    EXPECT_EQ(NqvSecretStore::lookup(service, account), QStringLiteral("qv-secret-first"));
    // A secret with characters beyond ASCII comes back as it went in, and replaces the first.
    const QString second = QStringLiteral("qv-secret-Bildsch\u00f6ne-\u2713");
    EXPECT_EQ(NqvSecretStore::store(service, account, second), EqvSecretKept::InKeyring);
    EXPECT_EQ(NqvSecretStore::lookup(service, account), second);
    EXPECT_TRUE(NqvSecretStore::lookup(service, QStringLiteral("other")).isNull());
    EXPECT_TRUE(NqvSecretStore::clear(service, account));
    EXPECT_TRUE(NqvSecretStore::lookup(service, account).isNull());
    EXPECT_FALSE(log.text().contains(QLatin1String("qv-secret-")));
    EXPECT_TRUE(filesHolding(QDir::homePath(), "qv-secret-").isEmpty());
}
