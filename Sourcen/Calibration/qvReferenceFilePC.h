#pragma once

#include "Colour/qvReferencePatch.h"

#include <QtCore/QVector>

#include <array>

// The patch set of the printer profiling target: eight fixed patches (four black, four white)
// and the 1000 colours of a 10 x 10 x 10 RGB grid in a shuffled order that depends only on the
// list, so the printing page and the calibration sequence arrive at the same layout without a
// stored one. Patch i lies at column i mod 27, row i div 27 of the printed grid.
class CqvReferenceFilePC
{
public:
    using Rgb = std::array<float, 3>;

    // Columns of the printed grid.
    static constexpr int kColumns = 27;
    // Patches of the standard target: the eight fixed ones and the 10³ grid.
    static constexpr int kStandardCount = 1008;

    CqvReferenceFilePC();

    // Appends the gridLength³ values i/s, j/s, k/s (s = gridLength - 1, blue fastest); false
    // and nothing appended for a grid of fewer than two steps.
    bool addRgbData(int gridLength);
    // The eight fixed patches first, then every present entry once in the generator's order;
    // false for an empty list.
    bool randomizeRgbData();
    // The standard list: the 10³ grid appended and shuffled.
    bool newPrinterRGBData();
    // (column, row) -> the patch's RGB; the standard list is made first when the list is empty.
    CqvReferenceMap getReference();
    // A copy of the list, R, G, B per entry; the caller frees it with delete[].
    float* getRgbArray() const;
    int count() const { return mRgb.size(); }
    const QVector<Rgb>& entries() const { return mRgb; }

private:
    QVector<Rgb> mRgb;
};
