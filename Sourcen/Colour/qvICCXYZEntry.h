#pragma once

#include "Colour/qvICCEntry.h"

// 'XYZ ': one XYZ triple as s15Fixed16 numbers.
class CqvICCXYZEntry : public CqvICCEntry
{
public:
    // Each value stored as trunc(v × 65536 / scale + 0.5), saturated to 32 bits (NaN as 0); a
    // scale of 0 counts as 1. A null triple gives an entry without data.
    CqvICCXYZEntry(const double* xyz, double scale);
    CqvICCXYZEntry(const CqvICCXYZEntry& other) = default;
    CqvICCEntry* clone() const override;

    qint32 number(int k) const { return mBlock ? qint32(get32(8 + 4 * k)) : 0; }
    double value(int k) const { return number(k) / 65536.0; }

    static CqvICCXYZEntry* read(const uchar* bytes, qint64 available, const char** reason);

protected:
    void swapFields(uchar* block) const override;
};
