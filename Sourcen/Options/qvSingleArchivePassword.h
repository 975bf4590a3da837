#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The stored form of the password that locks the single-archive command: a salted
// PBKDF2-HMAC-SHA256 key in the self-describing text "pbkdf2-sha256$<iterations>$<salt>$<key>"
// (salt and key in base64). Options files of older versions hold an unsalted SHA-1 digest
// (40 lowercase hexadecimal digits); such a value still verifies, and the caller replaces it
// with the current form after the first successful check.
//
// The password guards the program's use of the mode. It does not protect the options file:
// whoever can edit that file can remove the password.
namespace NqvSingleArchivePassword {
enum EqvPasswordCheck
{
    EqvPasswordCheck_Mismatch = 0,
    EqvPasswordCheck_Match = 1,
    // Matches, but the stored form is outdated (unsalted digest or fewer iterations than
    // today's) and is to be replaced by hashSACPassword.
    EqvPasswordCheck_MatchOutdated = 2
};

// Iterations for new stored forms.
constexpr int kIterations = 100000;

// A new stored form of the password with a fresh random salt; empty for an empty password
// (no password).
QString hashSACPassword(const QString& password);
// The same with a given salt and iteration count.
QString hashSACPassword(const QString& password, const QByteArray& salt, int iterations);

// Tests a password against a stored form in constant time with respect to the key. A stored
// text that is empty or malformed never matches.
EqvPasswordCheck verify(const QString& password, const QString& stored);

// The unsalted digest of older options files.
QString legacyDigest(const QString& password);
} // namespace NqvSingleArchivePassword
