/*
 * Builds a curve tag block in host byte order, from a table, a gamma or a file's big-endian bytes.
 * Writing goes back through the base class, which calls swapFields on a copy.
 */
#include "Colour/qvICCCurveEntry.h"

#include "Image/qvSampleCast.h"
#include "Platform/qvIcm.h"

#include <cstring>

CqvICCCurveEntry::CqvICCCurveEntry(quint32 count, const quint16* values)
{
    if (!allocate(12 + 2 * qint64(count))) return;
    set32(0, NqvIcm::signature("curv"));
    set32(8, count);
    // Null values leave the zeros from allocate, which read relies on to fill the table itself.
    if (values && count) std::memcpy(mBlock + 12, values, 2 * size_t(count));
}

CqvICCCurveEntry::CqvICCCurveEntry(double gamma)
{
    if (!allocate(14)) return;
    set32(0, NqvIcm::signature("curv"));
    set32(8, 1);
    // Rounds to the nearest 1/256: gamma 2.2 is stored as 563, which reads back as 2.199.
    set16(12, NqvSample::truncateSaturated<quint16>(gamma * 256.0 + 0.5, 0, 65535));
}

CqvICCEntry* CqvICCCurveEntry::clone() const
{
    return new CqvICCCurveEntry(*this);
}

void CqvICCCurveEntry::swapFields(uchar* block) const
{
    swap32(block);
    swap32(block + 8);
    // The run length comes from mLength because the count in the block has just been swapped.
    swap16Run(block + 12, (mLength - 12) / 2);
}

CqvICCCurveEntry* CqvICCCurveEntry::read(const uchar* bytes, qint64 available, const char** reason)
{
    if (available < 14) {
        *reason = "fewer than 14 bytes";
        return nullptr;
    }
    const quint32 count = big32(bytes + 8);
    if (count < 1) {
        *reason = "curve count 0";
        return nullptr;
    }
    // The sum is 64-bit, so a huge count cannot wrap round and pass the test.
    if (12 + 2 * qint64(count) > available) {
        *reason = "curve runs past the end of the data";
        return nullptr;
    }
    if (count == 1) return new CqvICCCurveEntry(big16(bytes + 12) / 256.0);
    auto* entry = new CqvICCCurveEntry(count, nullptr);
    if (entry->isNull()) {
        *reason = "out of memory";
        delete entry;
        return nullptr;
    }
    quint16* values = reinterpret_cast<quint16*>(entry->mBlock + 12);
    for (quint32 k = 0; k < count; ++k) values[k] = big16(bytes + 12 + 2 * qint64(k));
    return entry;
}
