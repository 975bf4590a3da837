#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <vector>

// The window extremes of the min/max renderer, one row at a time: the lowest and the highest
// sample over the square of 2 * radius + 1 rows and columns around each pixel of a row. The
// renderer runs it over the rows of its strips.
namespace NqvMinMaxRows {
// Rows of (minimum, maximum) pairs joined sample by sample: minima (even samples) the lower,
// maxima (odd samples) the higher of a and b (and c), each taking the later value only when it
// is strictly lower or higher. `out` may be one of the sources. One clone per processor level.
void joinSamplesOf(const unsigned char* a, const unsigned char* b, unsigned char* out, int count);
void joinSamplesOf(const unsigned short* a, const unsigned short* b, unsigned short* out, int count);
void joinSamplesOf(const float* a, const float* b, float* out, int count);
void joinThreeSamplesOf(
    const unsigned char* a, const unsigned char* b, const unsigned char* c, unsigned char* out, int count);
void joinThreeSamplesOf(
    const unsigned short* a, const unsigned short* b, const unsigned short* c, unsigned short* out, int count);
void joinThreeSamplesOf(const float* a, const float* b, const float* c, float* out, int count);
// The across pass of one row: the sources hold the lowest and highest samples of n = width + k
// - 1 pixels; `out` receives the (minimum, maximum) pairs of the windows of k pixels that start
// at its first `width` elements. lo and hi are scratch of n elements.
void rowWindowsOf(const unsigned char* loSource, const unsigned char* hiSource, unsigned char* lo,
    unsigned char* hi, unsigned char* out, int n, int k);
void rowWindowsOf(const unsigned short* loSource, const unsigned short* hiSource, unsigned short* lo,
    unsigned short* hi, unsigned short* out, int n, int k);
void rowWindowsOf(const float* loSource, const float* hiSource, float* lo, float* hi, float* out, int n, int k);

inline int ringIndex(int row, int size)
{
    const int m = row % size;
    return m < 0 ? m + size : m;
}
} // namespace NqvMinMaxRows

// Rows come in ascending order through add(j, lo, hi): the lowest and highest sample of each
// pixel of row j from column -radius to width + radius - 1 (the same pointer twice for a row of
// single samples). Once rows up to y + radius are in, pairs(y) gives row y's window minima and
// maxima as (minimum, maximum) pairs, extremes(y) as two rows. Across, the windows double until
// three of them cover k = 2 radius + 1 pixels; down, the rows are cut into blocks of k from the
// first row on, and a running extreme from each block's start (prefix) and one from its end
// (suffix) give the extreme of any k rows as the suffix at the first joined with the prefix at
// the last (van Herk/Gil-Werman): a few passes per row whatever the radius, and exact, so the
// result equals a plain scan of every window. `ringRows` (at least k) is how many rows are
// kept: rows may run that far ahead of the row asked for, less the radius.
template<class S>
class CqvMinMaxRowsT
{
public:
    CqvMinMaxRowsT(int width, int radius, int ringRows)
        : mWidth(width),
          mRadius(radius),
          mK(2 * radius + 1),
          mRing(ringRows < 2 * radius + 1 ? 2 * radius + 1 : ringRows),
          mRowSize(2 * size_t(width))
    {
        mAcross.reset(new S[size_t(mRing) * mRowSize]);
        // Windows of three rows join their across rows directly and need no blocks.
        if (mK > 3) mPrefix.reset(new S[size_t(mRing) * mRowSize]);
        mOut.reset(new S[mRowSize]);
        const size_t length = size_t(mWidth) + 2 * size_t(mRadius);
        mScratchLow.reset(new S[length]);
        mScratchHigh.reset(new S[length]);
    }

    void add(int j, const S* lo, const S* hi)
    {
        if (mFirst == INT_MIN) mFirst = j;
        S* across = row(mAcross, j);
        NqvMinMaxRows::rowWindowsOf(lo, hi, mScratchLow.get(), mScratchHigh.get(), across,
            mWidth + 2 * mRadius, mK);
        if (mK <= 3) return;
        const int position = (j - mFirst) % mK;
        if (position == 0)
            std::copy(across, across + mRowSize, row(mPrefix, j));
        else
            NqvMinMaxRows::joinSamplesOf(row(mPrefix, j - 1), across, row(mPrefix, j), int(mRowSize));
        if (position == mK - 1) {
            // The block is complete: its suffixes replace its across rows, which no later
            // window reads.
            for (int i = j - 1; i > j - mK; --i)
                NqvMinMaxRows::joinSamplesOf(row(mAcross, i), row(mAcross, i + 1), row(mAcross, i), int(mRowSize));
        }
    }

    // Row y's (minimum, maximum) pairs into `out` (2 x width samples).
    void pairs(int y, S* out)
    {
        const int first = y - mRadius;
        const int count = int(mRowSize);
        if (mK == 3) {
            NqvMinMaxRows::joinThreeSamplesOf(
                row(mAcross, first), row(mAcross, first + 1), row(mAcross, first + 2), out, count);
        } else if (mK == 1 || (first - mFirst) % mK == 0) {
            // A window that starts a block is that block's suffix at its start.
            const S* whole = row(mAcross, first);
            std::copy(whole, whole + mRowSize, out);
        } else {
            NqvMinMaxRows::joinSamplesOf(row(mAcross, first), row(mPrefix, first + mK - 1), out, count);
        }
    }

    // The same as a row of minima and one of maxima (width samples each).
    void extremes(int y, S* lo, S* hi)
    {
        pairs(y, mOut.get());
        const S* p = mOut.get();
        for (int x = 0; x < mWidth; ++x) {
            lo[x] = p[2 * x];
            hi[x] = p[2 * x + 1];
        }
    }

private:
    S* row(std::unique_ptr<S[]>& rows, int j)
    {
        return rows.get() + size_t(NqvMinMaxRows::ringIndex(j, mRing)) * mRowSize;
    }

    const int mWidth, mRadius, mK, mRing;
    const size_t mRowSize;
    int mFirst = INT_MIN;
    // Written before they are read: no zero fill of megabytes for each strip.
    std::unique_ptr<S[]> mAcross, mPrefix, mOut, mScratchLow, mScratchHigh;
};
