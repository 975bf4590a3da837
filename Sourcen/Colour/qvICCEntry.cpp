/*
 * Owns one tag's data block and converts its fields between host order and the big-endian file
 * order. Derived classes size the block with allocate, fill it through set16 and set32, and list
 * their fields in swapFields, which writeTo applies to a copy so that the block itself stays in
 * host order.
 */
#include "Colour/qvICCEntry.h"

#include <QtCore/QtEndian>

#include <cstdlib>
#include <cstring>
#include <vector>

CqvICCEntry::~CqvICCEntry()
{
    std::free(mBlock);
}

CqvICCEntry::CqvICCEntry(const CqvICCEntry& other)
{
    // A deep copy; if the allocation fails the new entry is null, with length 0.
    if (other.mBlock && allocate(other.mLength)) std::memcpy(mBlock, other.mBlock, size_t(mLength));
}

bool CqvICCEntry::allocate(qint64 length)
{
    std::free(mBlock);
    mBlock = nullptr;
    // Reset before anything can fail, so a null block and length 0 go together. The old contents
    // are lost even on failure.
    mLength = 0;
    if (length <= 0 || quint64(length) > quint64(SIZE_MAX)) return false;
    // Derived classes depend on the zeros for reserved fields and terminators they never write.
    mBlock = static_cast<uchar*>(std::calloc(size_t(length), 1));
    if (!mBlock) return false;
    mLength = length;
    return true;
}

void CqvICCEntry::writeTo(uchar* destination, qint64 length) const
{
    if (!destination || !mBlock || length < 8 || length > mLength) return;
    if (length == mLength) {
        std::memcpy(destination, mBlock, size_t(length));
        swapFields(destination);
        return;
    }
    // A shorter copy may cut a field: swap a whole copy, then hand out its start.
    std::vector<uchar> whole(mBlock, mBlock + mLength);
    // Swapping in the destination would touch bytes past its end: 13 bytes of a curve cut the
    // value at 12 and 13.
    swapFields(whole.data());
    std::memcpy(destination, whole.data(), size_t(length));
}

quint32 CqvICCEntry::big32(const uchar* p)
{
    return qFromBigEndian<quint32>(p);
}

quint16 CqvICCEntry::big16(const uchar* p)
{
    return qFromBigEndian<quint16>(p);
}

quint32 CqvICCEntry::load32(const uchar* p)
{
    quint32 v;
    // memcpy because fields can lie at odd offsets, as after a description's text.
    std::memcpy(&v, p, 4);
    return v;
}

void CqvICCEntry::store32(uchar* p, quint32 value)
{
    std::memcpy(p, &value, 4);
}

quint32 CqvICCEntry::get32(qint64 offset) const
{
    // Neither the block nor the offset is checked; callers test for a block first.
    return load32(mBlock + offset);
}

void CqvICCEntry::set32(qint64 offset, quint32 value)
{
    store32(mBlock + offset, value);
}

quint16 CqvICCEntry::get16(qint64 offset) const
{
    quint16 v;
    std::memcpy(&v, mBlock + offset, 2);
    return v;
}

void CqvICCEntry::set16(qint64 offset, quint16 value)
{
    std::memcpy(mBlock + offset, &value, 2);
}

// Host order is big-endian on big-endian machines: there the swaps do nothing.
void CqvICCEntry::swap32(uchar* p)
{
    if (Q_BYTE_ORDER == Q_BIG_ENDIAN) return;
    store32(p, qbswap(load32(p)));
}

void CqvICCEntry::swap16(uchar* p)
{
    if (Q_BYTE_ORDER == Q_BIG_ENDIAN) return;
    std::swap(p[0], p[1]);
}

void CqvICCEntry::swap16Run(uchar* p, qint64 count)
{
    for (qint64 k = 0; k < count; ++k) swap16(p + 2 * k);
}
