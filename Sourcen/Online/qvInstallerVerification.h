#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QUrl;

// What must hold before a downloaded installer may run: its SHA-256 equals the one the update
// description names, and the description's Ed25519 signature over that digest verifies under
// the key of the application setting "updatePublicKey". Server text never reaches a shell.
namespace NqvInstallerVerification {
// The application setting that holds the public key: PEM ("-----BEGIN PUBLIC KEY-----"), or
// Base64 of the raw 32 key bytes or of their DER form. Empty when none is configured.
QString publicKeyText();
bool hasPublicKey();

// The hex text of a SHA-256 (either case, surrounding blanks allowed) as 32 bytes; empty when
// it is not one.
QByteArray digestFromHex(const QString& hexText);

// Whether `signatureBase64` is a valid Ed25519 signature over `digest` under `keyText`; when
// not, `why` (if given) says what failed.
bool verifySignature(const QByteArray& digest, const QString& signatureBase64, const QString& keyText,
    QString* why = nullptr);

// The installer's parameter text split into arguments the way a command line splits them
// (quotes group, no shell). A control character in the text refuses it: `ok` becomes false and
// the list is empty.
QStringList splitParameters(const QString& text, bool* ok);

// The name an installer is saved under: the last segment of the address's path, "download" when
// the path ends in "/". Empty, and so refused, when the server's name starts with a dot (a hidden
// file such as ".profile", or "..") or holds a path separator or a control character, encoded
// ("%2F") or not.
QString downloadFileName(const QUrl& url);

// The SHA-256 of the file's bytes as they are on disk now; empty when it cannot be read.
QByteArray fileDigest(const QString& path);

// A fresh folder, mode 0700, made by mkdtemp inside the user's private temporary folder; empty
// when it cannot be made.
QString makePrivateDownloadFolder();
} // namespace NqvInstallerVerification
