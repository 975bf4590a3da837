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
// The same over three sources: lo[x] = min(aLo[x], bLo[x], cLo[x]), hi[x] likewise.
void joinExtremesOf(unsigned char* lo, unsigned char* hi, const unsigned char* aLo, const unsigned char* aHi,
    const unsigned char* bLo, const unsigned char* bHi, const unsigned char* cLo, const unsigned char* cHi,
    int count);
void joinExtremesOf(unsigned short* lo, unsigned short* hi, const unsigned short* aLo,
    const unsigned short* aHi, const unsigned short* bLo, const unsigned short* bHi, const unsigned short* cLo,
    const unsigned short* cHi, int count);
void joinExtremesOf(float* lo, float* hi, const float* aLo, const float* aHi, const float* bLo, const float* bHi,
    const float* cLo, const float* cHi, int count);
// The three-source join written as (minimum, maximum) pairs: pairs[2x] and pairs[2x + 1].
void joinExtremesToPairsOf(unsigned char* pairs, const unsigned char* aLo, const unsigned char* aHi,
    const unsigned char* bLo, const unsigned char* bHi, const unsigned char* cLo, const unsigned char* cHi,
    int count);
void joinExtremesToPairsOf(unsigned short* pairs, const unsigned short* aLo, const unsigned short* aHi,
    const unsigned short* bLo, const unsigned short* bHi, const unsigned short* cLo, const unsigned short* cHi,
    int count);
void joinExtremesToPairsOf(float* pairs, const float* aLo, const float* aHi, const float* bLo, const float* bHi,
    const float* cLo, const float* cHi, int count);

inline int ringIndex(int row, int size)
{
    const int m = row % size;
    return m < 0 ? m + size : m;
}
} // namespace NqvMinMaxRows

// Rows come in ascending order through add(j, lo, hi): the lowest and highest sample of each
// pixel of row j from column -radius to width + radius - 1 (the same pointer twice for a row of
// single samples). Once rows up to y + radius are in, extremes(y) gives row y's window minima
// and maxima. A window of k = 2 radius + 1 is three overlapping windows of the smallest power
// of two p with 3 p >= k (from its start, from its end, and one between that closes the gap),
// which doubling builds in log2(p) joins across and as many down: a few passes instead of k,
// whatever the radius, and exact, so the result equals a plain scan of every window. `ringRows` (at least k) is how many rows of levels are kept: rows may run that far
// ahead of the row asked for, less the radius.
template<class S>
class CqvMinMaxRowsT
{
public:
    CqvMinMaxRowsT(int width, int radius, int ringRows)
        : mWidth(width), mRadius(radius), mRing(ringRows < 2 * radius + 1 ? 2 * radius + 1 : ringRows)
    {
        const int k = 2 * mRadius + 1;
        while (3 * mSpan < k) {
            mSpan *= 2;
            ++mLevelCount;
        }
        ++mLevelCount;
        // Windows [0, p), [near, near + p) and [far, k): near <= p leaves no gap after the
        // first, near + p >= far none before the last (k <= 3 p).
        mFar = k - mSpan;
        mNear = mSpan < mFar ? mSpan : mFar;
        mLevelLow.resize(size_t(mLevelCount));
        mLevelHigh.resize(size_t(mLevelCount));
        mLevelRows.resize(size_t(mLevelCount));
        for (int l = 0; l < mLevelCount; ++l) {
            // A lower level's row lives only until the next level has joined it with the row
            // 2^l after it; the top level's rows until the windows that start on them.
            const int rows = l + 1 < mLevelCount ? 2 << l : mRing;
            mLevelRows[size_t(l)] = rows;
            mLevelLow[size_t(l)].reset(new S[size_t(rows) * size_t(mWidth)]);
            mLevelHigh[size_t(l)].reset(new S[size_t(rows) * size_t(mWidth)]);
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
        const int n = mRadius;
        const int length = mWidth + 2 * n;
        // Windows of 2, 4, ... p columns, each pass keeping only the complete ones.
        for (int step = 1; 2 * step <= mSpan; step *= 2) {
            NqvMinMaxRows::joinExtremesOf(
                mScratchLow.get(), mScratchHigh.get(), lo, hi, lo + step, hi + step, length - 2 * step + 1);
            lo = mScratchLow.get();
            hi = mScratchHigh.get();
        }
        NqvMinMaxRows::joinExtremesOf(level(mLevelLow, 0, j), level(mLevelHigh, 0, j), lo, hi, lo + mNear,
            hi + mNear, lo + mFar, hi + mFar, mWidth);
        for (int l = 1, step = 1; l < mLevelCount; ++l, step *= 2) {
            const int i = j - 2 * step + 1;
            if (i < mFirst) break;
            NqvMinMaxRows::joinExtremesOf(level(mLevelLow, l, i), level(mLevelHigh, l, i),
                level(mLevelLow, l - 1, i), level(mLevelHigh, l - 1, i), level(mLevelLow, l - 1, i + step),
                level(mLevelHigh, l - 1, i + step), mWidth);
        }
    }

    // Rows y - radius to y + radius: the top level's rows from y - radius, from the row that
    // closes the gap and from y + radius - p + 1 overlap to cover them.
    void extremes(int y, S* lo, S* hi)
    {
        const int first = y - mRadius, top = mLevelCount - 1;
        NqvMinMaxRows::joinExtremesOf(lo, hi, level(mLevelLow, top, first), level(mLevelHigh, top, first),
            level(mLevelLow, top, first + mNear), level(mLevelHigh, top, first + mNear),
            level(mLevelLow, top, first + mFar), level(mLevelHigh, top, first + mFar), mWidth);
    }

    // extremes(y) as `width` (minimum, maximum) pairs.
    void extremesAsPairs(int y, S* pairs)
    {
        const int first = y - mRadius, top = mLevelCount - 1;
        NqvMinMaxRows::joinExtremesToPairsOf(pairs, level(mLevelLow, top, first), level(mLevelHigh, top, first),
            level(mLevelLow, top, first + mNear), level(mLevelHigh, top, first + mNear),
            level(mLevelLow, top, first + mFar), level(mLevelHigh, top, first + mFar), mWidth);
    }

private:
    S* level(std::vector<std::unique_ptr<S[]>>& levels, int l, int row)
    {
        return levels[size_t(l)].get()
            + size_t(NqvMinMaxRows::ringIndex(row, mLevelRows[size_t(l)])) * size_t(mWidth);
    }

    const int mWidth, mRadius, mRing;
    int mSpan = 1, mLevelCount = 0, mNear = 0, mFar = 0;
    int mFirst = INT_MIN;
    // Written before they are read: no zero fill of megabytes for each strip.
    std::vector<std::unique_ptr<S[]>> mLevelLow, mLevelHigh;
    std::vector<int> mLevelRows;
    std::unique_ptr<S[]> mScratchLow, mScratchHigh;
};
