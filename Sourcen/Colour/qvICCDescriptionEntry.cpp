/*
 * Builds a description tag whose three text parts all come from one 8-bit string. With a as the
 * length including the zero, the parts after the ASCII text shift by a or 3a, so the constructor
 * and swapFields must use the same offsets. read extracts the ASCII text and goes through the
 * constructor.
 */
#include "Colour/qvICCDescriptionEntry.h"

#include "Platform/qvIcm.h"

#include <QtCore/QByteArray>

#include <cstring>

CqvICCDescriptionEntry::CqvICCDescriptionEntry(const char* text)
{
    if (!text) return;
    const qint64 length = qint64(std::strlen(text));
    const qint64 a = length + 1;
    // The size is 3a + 90: the text "RGB" has a = 4 and takes 102 bytes, with the Unicode count at
    // 20, its text at 24 and the ScriptCode count at 34.
    if (a > qint64(0x7fffffff) || !allocate(3 * length + 93)) return;
    mAsciiCount = quint32(a);
    set32(0, NqvIcm::signature("desc"));
    set32(8, quint32(a));
    std::memcpy(mBlock + 12, text, size_t(length));
    set32(16 + a, quint32(a));
    // The uchar cast keeps bytes from 0x80 up from being sign-extended; the closing zero is
    // already there from allocate.
    for (qint64 k = 0; k < length; ++k) set16(20 + a + 2 * k, uchar(text[k]));
    const qint64 script = qMin<qint64>(a, 67);
    mBlock[22 + 3 * a] = uchar(script);
    // with 67 or more bytes the ScriptCode part holds text bytes only, without the zero
    std::memcpy(mBlock + 23 + 3 * a, text, size_t(qMin(length, script)));
}

CqvICCEntry* CqvICCDescriptionEntry::clone() const
{
    return new CqvICCDescriptionEntry(*this);
}

QString CqvICCDescriptionEntry::getText() const
{
    if (!mBlock || mAsciiCount == 0) return QString();
    return QString::fromLatin1(reinterpret_cast<const char*>(mBlock + 12), int(mAsciiCount - 1));
}

void CqvICCDescriptionEntry::swapFields(uchar* block) const
{
    // Taken from the member, since the count inside the block may be in either byte order.
    const qint64 a = mAsciiCount;
    swap32(block);
    swap32(block + 8);
    swap32(block + 12 + a);
    swap32(block + 16 + a);
    swap16Run(block + 20 + a, a);
    swap16(block + 20 + 3 * a);
}

CqvICCDescriptionEntry* CqvICCDescriptionEntry::read(
    const uchar* bytes, qint64 available, const char** reason)
{
    if (available < 14) {
        *reason = "fewer than 14 bytes";
        return nullptr;
    }
    const qint64 a = big32(bytes + 8);
    if (12 + a > available || a > qint64(0x7fffff00)) {
        *reason = "ASCII count runs past the end of the data";
        return nullptr;
    }
    const char* ascii = reinterpret_cast<const char*>(bytes + 12);
    // The last counted byte is taken as the terminator whatever it holds, and an earlier zero ends
    // the text sooner. Count 0 gives an empty text.
    const qint64 limit = qMax<qint64>(a - 1, 0);
    const void* zero = std::memchr(ascii, 0, size_t(limit));
    const qint64 length = zero ? static_cast<const char*>(zero) - ascii : limit;
    const QByteArray text(ascii, int(length));
    auto* entry = new CqvICCDescriptionEntry(text.constData());
    if (entry->isNull()) {
        *reason = "out of memory";
        delete entry;
        return nullptr;
    }
    return entry;
}
