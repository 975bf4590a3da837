/*
 * Checks a downloaded installer against a signed SHA-256 and prepares the values needed to store
 * and start it. The key text comes from the application settings and is parsed again for each
 * signature check, while digestFromHex turns the announced hash into the 32 bytes that serve as
 * the signed message. fileDigest yields the same binary form, so the two can be compared directly.
 * The functions share no state; a refusal shows as false or an empty result, which callers have to
 * test before going on.
 */
#include "Online/qvInstallerVerification.h"

#include "Base/qvQString.h"
#include "Base/qvSystem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QUrl>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kEd25519KeyBytes = 32;
constexpr int kEd25519SignatureBytes = 64;
constexpr int kSha256Bytes = 32;

struct SqvKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct SqvContextFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, SqvKeyFree>;

KeyPtr readPublicKey(const QString& keyText)
{
    const QByteArray text = keyText.trimmed().toLatin1();
    if (text.isEmpty()) return nullptr;
    if (text.startsWith("-----BEGIN")) {
        // The BIO reads straight from the bytes of text without copying them, so text has to
        // outlive it.
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(text.constData(), text.size()), &BIO_free);
        return KeyPtr(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    }
    // The decoded length picks the format: exactly 32 bytes are a raw key, anything else is tried
    // as DER, where an Ed25519 key takes 44 bytes.
    const QByteArray bytes = QByteArray::fromBase64(text);
    if (bytes.size() == kEd25519KeyBytes)
        return KeyPtr(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
            reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size())));
    // d2i_PUBKEY advances the pointer it is given, so it gets one of its own. It also accepts keys
    // of other algorithms, which verifySignature turns away.
    const auto* der = reinterpret_cast<const unsigned char*>(bytes.constData());
    return KeyPtr(d2i_PUBKEY(nullptr, &der, bytes.size()));
}

void tell(QString* why, const QString& text)
{
    if (why) *why = text;
}
} // namespace

QString NqvInstallerVerification::publicKeyText()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .value(QStringLiteral("updatePublicKey"))
        .toString()
        .trimmed();
}

bool NqvInstallerVerification::hasPublicKey()
{
    return !publicKeyText().isEmpty();
}

QByteArray NqvInstallerVerification::digestFromHex(const QString& hexText)
{
    const QString text = hexText.trimmed();
    // 32 bytes take 64 hex characters; a text of 63 or 65 gives the empty result.
    if (text.size() != 2 * kSha256Bytes) return {};
    for (const QChar c : text)
        if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c)) return {};
    return QByteArray::fromHex(text.toLatin1());
}

bool NqvInstallerVerification::verifySignature(
    const QByteArray& digest, const QString& signatureBase64, const QString& keyText, QString* why)
{
    const KeyPtr key = readPublicKey(keyText);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        tell(why, QStringLiteral("no valid Ed25519 update key is configured"));
        return false;
    }
    const QByteArray signature = QByteArray::fromBase64(signatureBase64.trimmed().toLatin1());
    // An empty digest, as digestFromHex returns for bad text, ends here too and gets the same
    // message. The 64 signature bytes are 88 characters in Base64.
    if (signature.size() != kEd25519SignatureBytes || digest.size() != kSha256Bytes) {
        tell(why, QStringLiteral("the installer's signature is missing or malformed"));
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, SqvContextFree> context(EVP_MD_CTX_new());
    // Ed25519 hashes internally: the digest type stays null and the digest is the message.
    const bool verified = context
        && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               size_t(signature.size()), reinterpret_cast<const unsigned char*>(digest.constData()),
               size_t(digest.size()))
            == 1;
    if (!verified) tell(why, QStringLiteral("the installer's signature does not verify"));
    return verified;
}

QStringList NqvInstallerVerification::splitParameters(const QString& text, bool* ok)
{
    // Tabs and line breaks are control characters as well, so only a one-line text gets as far as
    // the splitting. ok is written on both paths and must not be null.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            *ok = false;
            return {};
        }
    }
    *ok = true;
    return QProcess::splitCommand(text);
}

QString NqvInstallerVerification::downloadFileName(const QUrl& url)
{
    // The segment is cut while still encoded and decoded afterwards: "/a/b%2Fc" gives "b%2Fc",
    // then "b/c", which the loop below refuses. Decoding first would have hidden the slash by
    // yielding just "c".
    const QString encoded = url.path(QUrl::FullyEncoded);
    const QString name = QUrl::fromPercentEncoding(encoded.mid(encoded.lastIndexOf(QLatin1Char('/')) + 1).toLatin1());
    if (name.isEmpty()) return QStringLiteral("download");
    if (name.startsWith(QLatin1Char('.'))) return {};
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) return {};
    return name;
}

QByteArray NqvInstallerVerification::fileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error part way must not pass for the end of the file, or the digest of a fragment
    // would be returned.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file) || file.error() != QFileDevice::NoError) return {};
    return hash.result();
}

QString NqvInstallerVerification::makePrivateDownloadFolder()
{
    const QString base = plainFilePath(NqvSystem::getTempFolder());
    if (base.isEmpty() || !QDir().mkpath(base)) return {};
    // mkdtemp overwrites the six X in place, so the pattern needs a writable buffer, which
    // afterwards holds the real path.
    QByteArray pattern = QFile::encodeName(QDir(base).filePath(QStringLiteral("update-XXXXXX")));
    // mkdtemp makes the folder with mode 0700 under a name nobody could prepare in advance.
    if (!::mkdtemp(pattern.data())) return {};
    return QFile::decodeName(pattern);
}
