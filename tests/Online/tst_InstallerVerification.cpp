// The checks an installer passes before it may start: the digest text, the Ed25519 signature
// under each accepted key form, and the split of its parameter text.
#include "Online/qvInstallerVerification.h"

#include "qvTestEnv.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Runs the tool and returns its output. The status starts at -1, so a tool that could not be
// started fails the check as well, and the failure names the arguments.
QString openssl(const QStringList& arguments)
{
    int status = -1;
    const QString output = NqvTestEnv::toolOutput(QStringLiteral("openssl"), arguments, &status);
    EXPECT_EQ(status, 0) << arguments.join(QLatin1Char(' ')).toStdString();
    return output;
}

TEST(InstallerVerification, SignatureVerifiesUnderEachKeyFormOnly)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString der = dir.filePath(QStringLiteral("public.der"));
    const QString digestFile = dir.filePath(QStringLiteral("digest.bin"));
    const QString signatureFile = dir.filePath(QStringLiteral("signature.bin"));
    openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"), QStringLiteral("-out"), key});
    // Without -out the tool prints the public key, so its output is the PEM text itself.
    const QString pem = openssl({QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout")});
    openssl({QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"), QStringLiteral("-outform"),
        QStringLiteral("DER"), QStringLiteral("-out"), der});
    const QByteArray derBytes = NqvTestEnv::readFile(der);
    // The signed message is the 32 raw bytes of the digest, not their hex text and not the
    // installer's content.
    const QByteArray digest = QCryptographicHash::hash("installer", QCryptographicHash::Sha256);
    NqvTestEnv::writeFile(digestFile, digest);
    // Ed25519 signs a whole message and not a hash made beforehand, so -rawin hands over the
    // digest bytes as the message.
    openssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"), key, QStringLiteral("-rawin"),
        QStringLiteral("-in"), digestFile, QStringLiteral("-out"), signatureFile});
    const QString signature = QString::fromLatin1(NqvTestEnv::readFile(signatureFile).toBase64());
    // One flipped bit is enough: the signature must no longer fit.
    QByteArray otherDigest = digest;
    otherDigest[0] = otherDigest.at(0) ^ 1;

    struct Case
    {
        const char* name;
        QByteArray digest;
        QString signature;
        QString key;
        bool verified;
    };
    // The DER form of an Ed25519 public key has 44 bytes, a 12 byte header and the key, so
    // right(32) is the raw key. The 64 byte signature has 88 Base64 characters, of which left(40)
    // keeps 30 bytes.
    const Case cases[] = {
        {"PEM key", digest, signature, pem, true},
        {"Base64 of the DER key", digest, signature, QString::fromLatin1(derBytes.toBase64()), true},
        {"Base64 of the raw key", digest, signature, QString::fromLatin1(derBytes.right(32).toBase64()), true},
        {"another digest", otherDigest, signature, pem, false},
        {"truncated signature", digest, signature.left(40), pem, false},
        {"no key", digest, signature, QString(), false},
        {"garbage key", digest, signature, QStringLiteral("bm90IGEga2V5"), false},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(NqvInstallerVerification::verifySignature(c.digest, c.signature, c.key, &why), c.verified) << c.name;
        // A reason is given exactly when the check refuses, so a caller can show it without a
        // second test.
        EXPECT_EQ(why.isEmpty(), c.verified) << c.name;
    }
}

TEST(InstallerVerification, DigestTextAndParameterSplit)
{
    const QString hex = QString::fromLatin1(QCryptographicHash::hash("x", QCryptographicHash::Sha256).toHex());
    // Surrounding white space and capital letters are accepted. toHex() writes small letters,
    // which is why the result equals the original text.
    EXPECT_EQ(NqvInstallerVerification::digestFromHex(QLatin1Char(' ') + hex.toUpper() + QLatin1Char('\n')).toHex(),
        hex.toLatin1());
    // 62 digits are valid hex but make 31 bytes. The last text has the right length of 64 but ends
    // in a letter that is no hex digit.
    for (const QString& bad : {QStringLiteral("Error"), hex.left(62), hex.left(63) + QLatin1Char('g')})
        EXPECT_TRUE(NqvInstallerVerification::digestFromHex(bad).isEmpty()) << bad.toStdString();

    struct Case
    {
        const char* text;
        bool ok;
        QStringList arguments;
    };
    // Double quotes group words and are dropped, while shell characters stay plain text. A tab or
    // a line end refuses the whole text and leaves no arguments.
    const Case cases[] = {
        {"--dir \"/opt/a b\" x&y", true, {"--dir", "/opt/a b", "x&y"}},
        {"$(reboot) ;rm", true, {"$(reboot)", ";rm"}},
        {"", true, {}},
        {"--a\t--b", false, {}},
        {"--a\r\n", false, {}},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a call that leaves it unset fails.
        bool ok = !c.ok;
        EXPECT_EQ(NqvInstallerVerification::splitParameters(QString::fromUtf8(c.text), &ok), c.arguments) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(InstallerVerification, PrivateFoldersAreFreshAndClosed)
{
    const QString first = NqvInstallerVerification::makePrivateDownloadFolder();
    // Two calls in a row must not share a folder.
    const QString second = NqvInstallerVerification::makePrivateDownloadFolder();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits, so 0700 means that the owner has full access and group
    // and others have none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());
    // No QTemporaryDir stands behind these folders, so the test removes them itself.
    QDir(first).removeRecursively();
    QDir(second).removeRecursively();
}

} // namespace
