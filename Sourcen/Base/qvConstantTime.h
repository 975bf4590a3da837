#pragma once

#include <QtCore/QByteArray>

namespace NqvConstantTime {
// Equal lengths and bytes, in a time that does not depend on where the bytes differ, so that a
// secret (a key, a proof) cannot be guessed byte by byte from how long a comparison takes.
inline bool equal(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}
} // namespace NqvConstantTime
