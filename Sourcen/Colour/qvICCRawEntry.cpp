/*
 * Holds tag bytes copied verbatim, so the order swap does nothing; null input allocates nothing
 * and copies nothing.
 */
#include "Colour/qvICCRawEntry.h"

#include <cstring>

CqvICCRawEntry::CqvICCRawEntry(const uchar* fileBytes, qint64 length)
{
    if (fileBytes && allocate(length)) std::memcpy(mBlock, fileBytes, size_t(length));
}

CqvICCEntry* CqvICCRawEntry::clone() const
{
    return new CqvICCRawEntry(*this);
}

void CqvICCRawEntry::swapFields(uchar* block) const
{
    Q_UNUSED(block);
}
