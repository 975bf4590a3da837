#pragma once

#include <climits>
#include <cstddef>
#include <memory>
#include <vector>

// The window extremes of the min/max renderer, one row at a time: the lowest and the highest
// sample over the square of 2 * radius + 1 rows and columns around each pixel of a row. The
// renderer runs it over the rows of its strips; the sharpening filter's row stream runs it over
// the grey rows it makes, so that its local range is the renderer's without an image of it.
namespace NqvMinMaxRows {
// lo[x] = min(aLo[x], bLo[x]) and hi[x] = max(aHi[x], bHi[x]) for x < count, in vectors, each
// taking the second value only when it is strictly lower or higher. The sources may be the
// outputs themselves and the outputs shifted ahead: each block is read before it is written, so
// every x sees the old values of x + shift. One clone per processor level.
void joinExtremesOf(unsigned char* lo, unsigned char* hi, const unsigned char* aLo, const unsigned char* aHi,
    const unsigned char* bLo, const unsigned char* bHi, int count);
void joinExtremesOf(unsigned short* lo, unsigned short* hi, const unsigned short* aLo,
    const unsigned short* aHi, const unsigned short* bLo, const unsigned short* bHi, int count);
void joinExtremesOf(
    float* lo, float* hi, const float* aLo, const float* aHi, const float* bLo, const float* bHi, int count);

inline int ringIndex(int row, int size)
{
    const int m = row % size;
    return m < 0 ? m + size : m;
}
} // namespace NqvMinMaxRows

// Rows come in ascending order through add(j, lo, hi): the lowest and highest sample of each
// pixel of row j from column -radius to width + radius - 1 (the same pointer twice for a row of
// single samples). Once rows up to y + radius are in, extremes(y) gives row y's window minima
// and maxima. A window of k = 2 radius + 1 is two overlapping windows of the largest power of
// two p <= k, which doubling builds in log2(p) joins across and as many down: a few passes
// instead of k, whatever the radius, and exact, so the result equals a plain scan of every
// window. `ringRows` (at least k) is how many rows of levels are kept: rows may run that far
// ahead of the row asked for, less the radius.
template<class S>
class CqvMinMaxRowsT
{
public:
    CqvMinMaxRowsT(int width, int radius, int ringRows)
        : mWidth(width), mRadius(radius), mRing(ringRows < 2 * radius + 1 ? 2 * radius + 1 : ringRows)
    {
        const int k = 2 * mRadius + 1;
        while (2 * mSpan <= k) {
            mSpan *= 2;
            ++mLevelCount;
        }
        ++mLevelCount;
        mLevelLow.resize(size_t(mLevelCount));
        mLevelHigh.resize(size_t(mLevelCount));
        for (int l = 0; l < mLevelCount; ++l) {
            mLevelLow[size_t(l)].reset(new S[size_t(mRing) * size_t(mWidth)]);
            mLevelHigh[size_t(l)].reset(new S[size_t(mRing) * size_t(mWidth)]);
        }
        const size_t length = size_t(mWidth) + 2 * size_t(mRadius);
        mScratchLow.reset(new S[length]);
        mScratchHigh.reset(new S[length]);
    }

    // Row j's extremes across into level 0, then the levels of the rows that j completes: level
    // l of row i spans rows i to i + 2^l - 1.
    void add(int j, const S* lo, const S* hi)
    {
        if (mFirst == INT_MIN) mFirst = j;
        const int n = mRadius, k = 2 * n + 1;
        const int length = mWidth + 2 * n;
        // Windows of 2, 4, ... p columns, each pass keeping only the complete ones.
        for (int step = 1; 2 * step <= mSpan; step *= 2) {
            NqvMinMaxRows::joinExtremesOf(
                mScratchLow.get(), mScratchHigh.get(), lo, hi, lo + step, hi + step, length - 2 * step + 1);
            lo = mScratchLow.get();
            hi = mScratchHigh.get();
        }
        NqvMinMaxRows::joinExtremesOf(
            level(mLevelLow, 0, j), level(mLevelHigh, 0, j), lo, hi, lo + (k - mSpan), hi + (k - mSpan), mWidth);
        for (int l = 1, step = 1; l < mLevelCount; ++l, step *= 2) {
            const int i = j - 2 * step + 1;
            if (i < mFirst) break;
            NqvMinMaxRows::joinExtremesOf(level(mLevelLow, l, i), level(mLevelHigh, l, i),
                level(mLevelLow, l - 1, i), level(mLevelHigh, l - 1, i), level(mLevelLow, l - 1, i + step),
                level(mLevelHigh, l - 1, i + step), mWidth);
        }
    }

    // Rows y - radius to y + radius: the top level's rows y - radius and y + radius - p + 1
    // overlap to cover them.
    void extremes(int y, S* lo, S* hi)
    {
        const int n = mRadius, k = 2 * n + 1, top = mLevelCount - 1;
        NqvMinMaxRows::joinExtremesOf(lo, hi, level(mLevelLow, top, y - n), level(mLevelHigh, top, y - n),
            level(mLevelLow, top, y - n + k - mSpan), level(mLevelHigh, top, y - n + k - mSpan), mWidth);
    }

private:
    S* level(std::vector<std::unique_ptr<S[]>>& levels, int l, int row)
    {
        return levels[size_t(l)].get() + size_t(NqvMinMaxRows::ringIndex(row, mRing)) * size_t(mWidth);
    }

    const int mWidth, mRadius, mRing;
    int mSpan = 1, mLevelCount = 0;
    int mFirst = INT_MIN;
    // Written before they are read: no zero fill of megabytes for each strip.
    std::vector<std::unique_ptr<S[]>> mLevelLow, mLevelHigh;
    std::unique_ptr<S[]> mScratchLow, mScratchHigh;
};
