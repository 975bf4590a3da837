#pragma once

#include "Colour/qvICCEntry.h"

// 'curv': a table of 16-bit values, or with one value a gamma (u8Fixed8).
class CqvICCCurveEntry : public CqvICCEntry
{
public:
    CqvICCCurveEntry(quint32 count, const quint16* values);
    explicit CqvICCCurveEntry(double gamma);
    CqvICCCurveEntry(const CqvICCCurveEntry& other) = default;
    CqvICCEntry* clone() const override;

    quint32 count() const { return mBlock ? get32(8) : 0; }
    const quint16* values() const { return mBlock ? reinterpret_cast<const quint16*>(mBlock + 12) : nullptr; }

    // From the tag data of a file; null with the reason when the data is not a usable curve.
    static CqvICCCurveEntry* read(const uchar* bytes, qint64 available, const char** reason);

protected:
    void swapFields(uchar* block) const override;
};
