/*
 * Builds the list of RGB colours for the printer target and hands it out as a patch map or a flat
 * array. The usual path is newPrinterRGBData, which appends a regular grid and shuffles it;
 * getReference starts that path itself when the list is still empty. The shuffle is seeded with
 * the list length, so equal lists give equal layouts. The methods share one list and extend or
 * reorder it in place, so the order of calls determines the layout.
 */
#include "Calibration/qvReferenceFilePC.h"

#include "Base/qvLogFile.h"

#include <cstdint>

namespace {
// The generator of the shuffle: a linear congruential step modulo 2^32.
constexpr std::uint32_t kMultiplier = 1664525u;
constexpr std::uint32_t kIncrement = 1013904223u;
} // namespace

CqvReferenceFilePC::CqvReferenceFilePC()
{
    mRgb.reserve(kStandardCount);
}

bool CqvReferenceFilePC::addRgbData(int gridLength)
{
    if (gridLength <= 1) {
        qvDebug("CqvReferenceFilePC::addRgbData: wrong gridLength!");
        return false;
    }
    const float s = float(gridLength - 1);
    // The index of a colour is i * 100 + j * 10 + k for ten steps: (1, 2, 3) lies at 123 and holds
    // 1/9, 2/9 and 3/9.
    for (int i = 0; i < gridLength; ++i)
        for (int j = 0; j < gridLength; ++j)
            for (int k = 0; k < gridLength; ++k) mRgb.append(Rgb {float(i) / s, float(j) / s, float(k) / s});
    return true;
}

bool CqvReferenceFilePC::randomizeRgbData()
{
    if (mRgb.isEmpty()) {
        qvDebug("CqvReferenceFilePC::randomizeRgbData(): not enough data.");
        return false;
    }
    const int n = mRgb.size();
    QVector<Rgb> shuffled;
    shuffled.reserve(n + 8);
    for (int k = 0; k < 4; ++k) shuffled.append(Rgb {0.0f, 0.0f, 0.0f});
    for (int k = 0; k < 4; ++k) shuffled.append(Rgb {1.0f, 1.0f, 1.0f});
    // Each draw takes one of the d entries left and fills its place with the last one left.
    std::uint32_t state = std::uint32_t(n);
    // d counts the entries not yet drawn, which occupy the places 0 to d - 1. With A B C D and h =
    // 1, B is taken, D moves to place 1 and the next draw chooses from A D C.
    std::uint32_t d = std::uint32_t(n);
    for (int drawn = 0; drawn < n; ++drawn, --d) {
        // Unsigned arithmetic wraps at 2^32 by definition, so the sequence is the same on every
        // platform.
        state = state * kMultiplier + kIncrement;
        const std::uint32_t h = state % d;
        shuffled.append(mRgb[int(h)]);
        if (h != d - 1) mRgb[int(h)] = mRgb[int(d - 1)];
    }
    mRgb = shuffled;
    return true;
}

bool CqvReferenceFilePC::newPrinterRGBData()
{
    if (!addRgbData(10)) {
        qvDebug("CqvReferenceFilePC::newPrinterRGBData(): intermediate result was wrong - skipped 1");
        return false;
    }
    return randomizeRgbData();
}

CqvReferenceMap CqvReferenceFilePC::getReference()
{
    if (mRgb.isEmpty()) newPrinterRGBData();
    CqvReferenceMap reference;
    if (mRgb.isEmpty()) {
        qvDebug("CqvReferenceFilePC::getReference(): empty RGB-data: instance was not taken over ... do this or "
                "re-create the results!");
        return reference;
    }
    for (int i = 0; i < mRgb.size(); ++i) {
        CqvReferencePatch patch;
        patch.setRgb(mRgb[i][0], mRgb[i][1], mRgb[i][2]);
        // Entry 30 gets the key (3, 1), and the last of 1008 entries, 1007, gets (8, 37), so the
        // last row is only partly filled.
        reference.insert(CqvPatchKey(i % kColumns, i / kColumns), patch);
    }
    return reference;
}

// Unlike getReference this does not create the standard list; an empty list gives an array of
// length zero, which must still be freed.
float* CqvReferenceFilePC::getRgbArray() const
{
    float* array = new float[size_t(mRgb.size()) * 3];
    for (int i = 0; i < mRgb.size(); ++i)
        for (int c = 0; c < 3; ++c) array[size_t(i) * 3 + size_t(c)] = mRgb[i][size_t(c)];
    return array;
}
