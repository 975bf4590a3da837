/*
 * Turns a password into a self-describing text and checks passwords against such texts or against
 * the bare hexadecimal digest. Creating draws a random salt, derives a key with it and joins
 * scheme, iteration count, salt and key with "$". Checking splits the text, validates the parts
 * before the costly derivation starts, then derives a key with the stored salt and count and
 * compares the two. No state is kept between calls.
 */
#include "Options/qvSingleArchivePassword.h"

#include "Base/qvConstantTime.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtNetwork/QPasswordDigestor>

namespace NqvSingleArchivePassword {
namespace {
const QLatin1String kScheme("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// Bounds for values read from an options file: a tampered file must not make one check run
// for minutes or allocate without limit.
constexpr int kMaximumIterations = 10000000;
constexpr int kMaximumSaltBytes = 1024;

QByteArray deriveKey(const QString& password, const QByteArray& salt, int iterations, int keyBytes)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, quint64(keyBytes));
}

bool isLegacyDigest(const QString& stored)
{
    // SHA-1 gives 20 bytes, hence 40 hexadecimal digits. The current form contains "$", which
    // fails the digit test, so the two forms cannot be confused.
    if (stored.size() != 40) return false;
    for (const QChar c : stored) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!hex) return false;
    }
    return true;
}

bool decodeBase64(const QString& text, QByteArray& out)
{
    const QByteArray::FromBase64Result result
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // On a decoding error `out` keeps its former content.
    if (!result) return false;
    out = result.decoded;
    return true;
}
} // namespace

QString legacyDigest(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString hashSACPassword(const QString& password, const QByteArray& salt, int iterations)
{
    if (password.isEmpty() || salt.isEmpty() || iterations < 1) return QString();
    const QByteArray key = deriveKey(password, salt, iterations, kKeyBytes);
    return QStringList {kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
        QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

QString hashSACPassword(const QString& password)
{
    // The generator fills 32-bit words, so the 16 salt bytes are drawn as four of them.
    QVector<quint32> words(kSaltBytes / int(sizeof(quint32)));
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.constData()), kSaltBytes);
    return hashSACPassword(password, salt, kIterations);
}

EqvPasswordCheck verify(const QString& password, const QString& stored)
{
    // An empty stored text means that no password is set, and even an empty password does not
    // match it.
    if (stored.isEmpty()) return EqvPasswordCheck_Mismatch;
    if (isLegacyDigest(stored))
        return NqvConstantTime::equal(legacyDigest(password).toLatin1(), stored.toLatin1())
            ? EqvPasswordCheck_MatchOutdated
            : EqvPasswordCheck_Mismatch;

    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme) return EqvPasswordCheck_Mismatch;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok, 10);
    // toInt clears `ok` for text that is no number and for values beyond the int range, so both
    // end here.
    if (!ok || iterations < 1 || iterations > kMaximumIterations) return EqvPasswordCheck_Mismatch;
    QByteArray salt;
    QByteArray key;
    if (!decodeBase64(parts.at(2), salt) || !decodeBase64(parts.at(3), key)) return EqvPasswordCheck_Mismatch;
    if (salt.isEmpty() || salt.size() > kMaximumSaltBytes || key.size() != kKeyBytes)
        return EqvPasswordCheck_Mismatch;

    if (!NqvConstantTime::equal(deriveKey(password, salt, iterations, key.size()), key))
        return EqvPasswordCheck_Mismatch;
    // A count of 50000 is reported as outdated; one of 200000 is a plain match, so a stronger
    // stored form is not replaced by a weaker one.
    return iterations < kIterations ? EqvPasswordCheck_MatchOutdated : EqvPasswordCheck_Match;
}
} // namespace NqvSingleArchivePassword
