#pragma once

#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapT.h"
#include "Render/qvGridT.h"
#include "Render/qvRenderFlatFilter.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <vector>

// The luma rows that the sharpening and grain filters work from, made in one pass over the
// input instead of as image-sized intermediates.
namespace NqvLumaRows {
// Scratch rows that are written before they are read: no zero fill of megabytes for each strip.
template<class T>
class CqvScratch
{
public:
    void allocate(size_t count) { mCells.reset(new T[count]); }
    T* data() { return mCells.get(); }
    const T* data() const { return mCells.get(); }

private:
    std::unique_ptr<T[]> mCells;
};

inline int ringIndex(int row, int size)
{
    const int m = row % size;
    return m < 0 ? m + size : m;
}

// The vector helpers of the stream (lo/hi joins of two windows, a scaled line, a scaled line
// stored as samples), defined with one clone per processor level.
void joinExtremesOf(unsigned char* lo, unsigned char* hi, const unsigned char* aLo, const unsigned char* aHi,
    const unsigned char* bLo, const unsigned char* bHi, int count);
void joinExtremesOf(unsigned short* lo, unsigned short* hi, const unsigned short* aLo,
    const unsigned short* aHi, const unsigned short* bLo, const unsigned short* bHi, int count);
void scaleLine(const float* in, float scale, float* out, int count);
void storeScaledOf(const float* acc, float scale, unsigned char* out, int count);
void storeScaledOf(const float* acc, float scale, unsigned short* out, int count);
// out = clamp(in - change[x], 0, top) for every sample of `width` pixels of `channels` samples
// (1 or 4 for bytes, 1, 3 or 4 for 16 bits), in vectors; in and out may be the same row.
void applyChangesOf(const unsigned char* in, unsigned char* out, int channels, const int* change, int width);
void applyChangesOf(
    const unsigned short* in, unsigned short* out, int channels, const int* change, int width);

// A kernel that the row stream can take: square, odd, at most one bitmap border to each side.
inline bool isUsableKernel(const CqvGridT<float>& kernel)
{
    const unsigned side = kernel.getWidth();
    return !kernel.isEmpty() && side == kernel.getHeight() && side % 2 == 1 && side <= 2 * qvBitmapBorder + 1;
}
} // namespace NqvLumaRows

// The rows of the grey image, of its blur and of its local range, made one after another from
// the input in rings of rows: row y of all three is ready once input rows up to y + reach have
// been read. The blur and the range follow the rules of the flat filter's separable pass and of
// the min/max renderer on a grey image of the input's filter radius, so the bytes are theirs.
// The unsharp mask and the grain filter share it.
template<class P>
class CqvLumaRowStreamT
{
public:
    using S = typename P::SampleType;

    // mmRadius -1: no local range. The kernel is square with an odd side.
    CqvLumaRowStreamT(
        const CqvBitmapT<P>& input, const CqvGridT<float>& kernel, int mmRadius, const double* weights)
        : mInput(input),
          mWidth(input.getWidth()),
          mHeight(input.getHeight()),
          mBorder(input.getFilterRadius()),
          mRadius(int((kernel.getWidth() - 1u) / 2u)),
          mMinMaxRadius(mmRadius),
          mWeights(weights),
          mChannelZero(CqvRenderSaturation::takesChannelZero(input))
    {
        const int k = 2 * mRadius + 1;
        const float* cells = kernel.cells();
        const unsigned side = kernel.getWidth();
        mAcross.resize(size_t(k));
        mDown.resize(size_t(k));
        float acrossSum = 0.0f, downSum = 0.0f;
        for (int i = 0; i < k; ++i) {
            mAcross[size_t(i)] = cells[size_t(i) + size_t(side) * size_t(mRadius)];
            acrossSum += mAcross[size_t(i)];
        }
        for (int i = 0; i < k; ++i) {
            mDown[size_t(i)] = cells[size_t(mRadius) + size_t(side) * size_t(i)];
            downSum += mDown[size_t(i)];
        }
        mValid = acrossSum > 0.0f && downSum > 0.0f && mMinMaxRadius <= mBorder;
        mAcrossScale = 1.0f / acrossSum;
        mDownScale = 1.0f / downSum;
        mBlurEdge = std::min(mRadius, mBorder);
        mReach = std::max(mRadius, mMinMaxRadius);
        mRing = 2 * mReach + 1;
        const size_t greyWidth = size_t(mWidth) + 2 * size_t(mBorder);
        mGrey.allocate(size_t(mRing) * greyWidth);
        mAcrossRows.allocate(size_t(mRing) * size_t(mWidth));
        mLine.resize(size_t(mWidth) + 2 * size_t(mRadius));
        mTaps.resize(size_t(k));
        mAcc.resize(size_t(mWidth));
        mBlurred.resize(size_t(mWidth));
        if (mMinMaxRadius >= 0) {
            // Windows of k samples as two overlapping windows of the largest power of two p
            // <= k, built by doubling: a few passes instead of k.
            const int k = 2 * mMinMaxRadius + 1;
            mSpan = 1;
            while (2 * mSpan <= k) {
                mSpan *= 2;
                ++mLevelCount;
            }
            ++mLevelCount;
            mLevelLow.resize(size_t(mLevelCount));
            mLevelHigh.resize(size_t(mLevelCount));
            for (int l = 0; l < mLevelCount; ++l) {
                mLevelLow[size_t(l)].allocate(size_t(mRing) * size_t(mWidth));
                mLevelHigh[size_t(l)].allocate(size_t(mRing) * size_t(mWidth));
            }
            mScratchLow.allocate(size_t(mWidth) + 2 * size_t(mMinMaxRadius));
            mScratchHigh.allocate(size_t(mWidth) + 2 * size_t(mMinMaxRadius));
            mLow.resize(size_t(mWidth));
            mHigh.resize(size_t(mWidth));
        }
    }

    bool isValid() const { return mValid; }

    // Makes row y of the three ready; rows must come in ascending order. False when an input
    // row cannot be had.
    bool advanceTo(int y)
    {
        if (mNext == INT_MIN) mNext = y - mReach;
        for (; mNext <= y + mReach; ++mNext)
            if (!produce(mNext)) return false;
        mCurrent = y;
        blurRow(y);
        if (mMinMaxRadius >= 0) rangeRow(y);
        return true;
    }

    // Row y's samples at column 0 (y the row of the last advanceTo).
    const S* grey() const { return greyRow(mCurrent) + mBorder; }
    const S* blurred() const { return mBlurred.data(); }
    const S* low() const { return mLow.data(); }
    const S* high() const { return mHigh.data(); }

private:
    S* greyRow(int j)
    {
        return mGrey.data()
            + size_t(NqvLumaRows::ringIndex(j, mRing)) * (size_t(mWidth) + 2 * size_t(mBorder));
    }
    const S* greyRow(int j) const
    {
        return mGrey.data()
            + size_t(NqvLumaRows::ringIndex(j, mRing)) * (size_t(mWidth) + 2 * size_t(mBorder));
    }
    float* acrossRow(int j)
    {
        return mAcrossRows.data() + size_t(NqvLumaRows::ringIndex(j, mRing)) * size_t(mWidth);
    }

    bool produce(int j)
    {
        // Rows beyond the filter radius are never read: the blur stops at the radius and the
        // range needs no more than it.
        if (j < -mBorder || j > mHeight - 1 + mBorder) return true;
        const CqvSmartPixelPointer<P> row = mInput.getLineRef(j);
        if (row.isNull()) return false;
        S* grey = greyRow(j);
        CqvRenderSaturation::greyRow(row.get(), -mBorder, mWidth + 2 * mBorder, mChannelZero, mWeights, grey);
        if (j >= -mBlurEdge && j <= mHeight - 1 + mBlurEdge) {
            // Columns beyond the valid border repeat its outermost one.
            const int inside = std::min(mRadius, mBorder);
            const S* from = grey + mBorder - inside;
            float* line = mLine.data() + (mRadius - inside);
            for (int t = 0; t < mWidth + 2 * inside; ++t) line[t] = float(from[t]);
            for (int t = 0; t < mRadius - inside; ++t) {
                mLine[size_t(t)] = float(grey[0]);
                mLine[size_t(mWidth + 2 * mRadius - 1 - t)] = float(grey[mWidth - 1 + 2 * mBorder]);
            }
            for (int i = 0; i < 2 * mRadius + 1; ++i) mTaps[size_t(i)] = mLine.data() + i;
            std::fill(mAcc.begin(), mAcc.end(), 0.0f);
            NqvFlatFilter::addWeightedLines(
                mAcc.data(), mTaps.data(), mAcross.data(), 2 * mRadius + 1, mWidth);
            NqvLumaRows::scaleLine(mAcc.data(), mAcrossScale, acrossRow(j), mWidth);
        }
        if (mMinMaxRadius >= 0 && j >= -mMinMaxRadius && j <= mHeight - 1 + mMinMaxRadius)
            rangeAcross(j, grey);
        return true;
    }

    // Row j's extremes across (windows of columns x - n to x + n) into level 0, then the levels
    // of the rows that j completes: level l of row i spans rows i to i + 2^l - 1.
    void rangeAcross(int j, const S* grey)
    {
        const int n = mMinMaxRadius, k = 2 * n + 1;
        const int length = mWidth + 2 * n;
        // Windows of 2, 4, ... p columns, each pass keeping only the complete ones.
        const S* lo = grey + mBorder - n;
        const S* hi = lo;
        for (int step = 1; 2 * step <= mSpan; step *= 2) {
            NqvLumaRows::joinExtremesOf(
                mScratchLow.data(), mScratchHigh.data(), lo, hi, lo + step, hi + step, length - 2 * step + 1);
            lo = mScratchLow.data();
            hi = mScratchHigh.data();
        }
        NqvLumaRows::joinExtremesOf(levelRow(mLevelLow, 0, j), levelRow(mLevelHigh, 0, j), lo, hi,
            lo + (k - mSpan), hi + (k - mSpan), mWidth);
        for (int l = 1, step = 1; l < mLevelCount; ++l, step *= 2) {
            const int i = j - 2 * step + 1;
            if (i < -n) break;
            NqvLumaRows::joinExtremesOf(levelRow(mLevelLow, l, i), levelRow(mLevelHigh, l, i),
                levelRow(mLevelLow, l - 1, i), levelRow(mLevelHigh, l - 1, i),
                levelRow(mLevelLow, l - 1, i + step), levelRow(mLevelHigh, l - 1, i + step), mWidth);
        }
    }

    S* levelRow(std::vector<NqvLumaRows::CqvScratch<S>>& levels, int level, int row)
    {
        return levels[size_t(level)].data() + size_t(NqvLumaRows::ringIndex(row, mRing)) * size_t(mWidth);
    }

    void blurRow(int y)
    {
        const int k = 2 * mRadius + 1;
        for (int i = 0; i < k; ++i)
            mTaps[size_t(i)] = acrossRow(std::clamp(y - mRadius + i, -mBlurEdge, mHeight - 1 + mBlurEdge));
        std::fill(mAcc.begin(), mAcc.end(), 0.0f);
        NqvFlatFilter::addWeightedLines(mAcc.data(), mTaps.data(), mDown.data(), k, mWidth);
        NqvLumaRows::storeScaledOf(mAcc.data(), mDownScale, mBlurred.data(), mWidth);
    }

    // Rows y - n to y + n: the top level's rows y - n and y + n - p + 1 overlap to cover them.
    void rangeRow(int y)
    {
        const int n = mMinMaxRadius, k = 2 * n + 1, top = mLevelCount - 1;
        NqvLumaRows::joinExtremesOf(mLow.data(), mHigh.data(), levelRow(mLevelLow, top, y - n),
            levelRow(mLevelHigh, top, y - n), levelRow(mLevelLow, top, y - n + k - mSpan),
            levelRow(mLevelHigh, top, y - n + k - mSpan), mWidth);
    }

    const CqvBitmapT<P>& mInput;
    const int mWidth, mHeight, mBorder, mRadius, mMinMaxRadius;
    const double* mWeights;
    const bool mChannelZero;
    bool mValid = false;
    int mBlurEdge = 0, mReach = 0, mRing = 1;
    int mNext = INT_MIN, mCurrent = 0;
    float mAcrossScale = 1.0f, mDownScale = 1.0f;
    std::vector<float> mAcross, mDown, mLine, mAcc;
    NqvLumaRows::CqvScratch<float> mAcrossRows;
    std::vector<const float*> mTaps;
    int mSpan = 1, mLevelCount = 0;
    NqvLumaRows::CqvScratch<S> mGrey, mScratchLow, mScratchHigh;
    std::vector<S> mBlurred, mLow, mHigh;
    std::vector<NqvLumaRows::CqvScratch<S>> mLevelLow, mLevelHigh;
};
