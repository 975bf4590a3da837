#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The message block of the single-instance channel, written as QDataStream version 17 writes a
// string behind a 16-bit block length: signed 16-bit length of what follows, unsigned 32-bit
// byte count of the text, the text in big-endian UTF-16. The reader works on the bytes alone,
// so that the socket code and the fuzz harness share it.
namespace NqvInstanceMessage {
// Anything longer is no message of ours; it is refused without being held whole.
constexpr int kMaxBlockBytes = 4096;

enum class EqvKind {
    Empty,   // fewer than 2 bytes, or nothing after the length
    Text,    // a complete text
    Illegal  // a byte count that the bytes do not hold, an odd count, a null string, too long
};

struct SqvMessage
{
    EqvKind kind = EqvKind::Empty;
    QString text;
};

QByteArray encode(const QString& text);
// The 16-bit length is not trusted: the text is read from the bytes that follow it.
SqvMessage decode(const QByteArray& bytes);
} // namespace NqvInstanceMessage
