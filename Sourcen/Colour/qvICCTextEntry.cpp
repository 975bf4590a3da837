/*
 * Stores a text behind an 8-byte head and finds its end by the first zero. Reading goes through
 * the constructor, so whatever follows that zero is dropped.
 */
#include "Colour/qvICCTextEntry.h"

#include "Platform/qvIcm.h"

#include <cstring>

CqvICCTextEntry::CqvICCTextEntry(const char* text)
{
    if (!text) return;
    const qint64 length = qint64(std::strlen(text));
    // 8 head bytes plus the terminating zero: "abc" takes 12.
    if (!allocate(length + 9)) return;
    set32(0, NqvIcm::signature("text"));
    std::memcpy(mBlock + 8, text, size_t(length));
}

CqvICCEntry* CqvICCTextEntry::clone() const
{
    return new CqvICCTextEntry(*this);
}

QString CqvICCTextEntry::getText() const
{
    if (!mBlock || mLength <= 8) return QString();
    const void* zero = std::memchr(mBlock + 8, 0, size_t(mLength - 8));
    const qint64 length = zero ? static_cast<const uchar*>(zero) - (mBlock + 8) : mLength - 8;
    return QString::fromLatin1(reinterpret_cast<const char*>(mBlock + 8), int(length));
}

void CqvICCTextEntry::swapFields(uchar* block) const
{
    // Only the type word is a number; the text is single bytes with no order to swap.
    swap32(block);
}

CqvICCTextEntry* CqvICCTextEntry::read(const uchar* bytes, qint64 available, const char** reason)
{
    if (available < 10) {
        *reason = "fewer than 10 bytes";
        return nullptr;
    }
    // The constructor measures with strlen, so a zero must first be found inside the data.
    if (!std::memchr(bytes + 8, 0, size_t(available - 8))) {
        *reason = "text without terminating zero";
        return nullptr;
    }
    auto* entry = new CqvICCTextEntry(reinterpret_cast<const char*>(bytes + 8));
    if (entry->isNull()) {
        *reason = "out of memory";
        delete entry;
        return nullptr;
    }
    return entry;
}
