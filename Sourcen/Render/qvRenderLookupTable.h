#pragma once

#include "Render/qvRenderBase.h"

#include <vector>

// Maps every sample of a bitmap through the table of its channel: the sample value is the
// index (256 entries for 8-bit samples, 65536 for 16-bit ones), the table value is in output
// sample units and is rounded (+0.5, truncated) and clamped to the sample range. Works on the
// pixel types 0, 1, 3, 4 and 5, row by row on the calling thread; the caller's strips make it
// parallel. A channel without a table (the fourth of a four-channel input when no fourth table
// is given) is copied unchanged.
class CqvRenderLookupTable : public CqvRenderBase
{
public:
    CqvRenderLookupTable();
    ~CqvRenderLookupTable() override;

    // The tables of channels 0 to 3; not owned, each long enough for the input's samples.
    void init(const float* table0, const float* table1, const float* table2, const float* table3);
    // Tables already rounded into samples, one entry for every sample value of the pixel type,
    // made once per run by the caller so that strips only look up; not owned. A null table
    // keeps its channel. Replaces the float tables.
    void initSamples(
        const quint16* table0, const quint16* table1, const quint16* table2, const quint16* table3);
    void reset() override;
    // The output has the input's pixel type and size; false for any other pixel type, a
    // mismatched output, or a channel of the first three without a table.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;

private:
    const float* mTables[4] = {nullptr, nullptr, nullptr, nullptr};
    const quint16* mSamples[4] = {nullptr, nullptr, nullptr, nullptr};
    bool mRounded = false;
};

// The sample width that a lookup table of the pixel type serves: 8 for the 8-bit four- and
// one-channel types, 16 for the 16-bit four-, three- and one-channel types, 0 for the others.
int lookupTableSampleBits(int pixelTypeId);

// The fractional index at which a monotonic table (rising or falling) reaches x; indices past
// the end read the last entry. Throws the text "CqvArrayT::operator[] const : not allowed to
// access an empty array" for an empty table.
float inverseTableValue(const std::vector<float>& table, float x);
// The table whose entry i is inverseTableValue(table, i); throws as above for an empty table.
std::vector<float> invertTable(const std::vector<float>& table);
