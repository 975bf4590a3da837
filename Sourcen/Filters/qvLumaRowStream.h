#pragma once

#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapT.h"
#include "Render/qvGridT.h"
#include "Render/qvMinMaxRowsT.h"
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

using NqvMinMaxRows::ringIndex;

// The vector helpers of the stream (a scaled line, a scaled line stored as samples), defined
// with one clone per processor level.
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

// The rows of the grey image and of its blur, made one after another from the input in a ring
// of rows, or read from a grey image made before: row y of both is ready once rows up to y +
// the kernel's radius have been read. The blur follows the rules of the flat filter's separable
// pass on a grey image of the input's filter radius, so the bytes are its. The unsharp mask and
// the grain filter share it.
template<class P>
class CqvLumaRowStreamT
{
public:
    using S = typename P::SampleType;
    using Grey = CqvPixelT<S, 1, P::maxValue>;

    // The kernel is square with an odd side. `greyImage`, when given, is the input's grey image
    // (CqvRenderSaturation::createGreyBitmap: its size, at least its filter radius), whose rows
    // are taken instead of being made again.
    CqvLumaRowStreamT(const CqvBitmapT<P>& input, const CqvGridT<float>& kernel, const double* weights,
        const CqvBitmapT<Grey>* greyImage = nullptr)
        : mInput(input),
          mGreyImage(greyImage),
          mWidth(input.getWidth()),
          mHeight(input.getHeight()),
          mBorder(input.getFilterRadius()),
          mRadius(int((kernel.getWidth() - 1u) / 2u)),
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
        mValid = acrossSum > 0.0f && downSum > 0.0f
            && (!mGreyImage
                || (mGreyImage->getSize() == input.getSize() && mGreyImage->getFilterRadius() >= mBorder));
        mAcrossScale = 1.0f / acrossSum;
        mDownScale = 1.0f / downSum;
        mBlurEdge = std::min(mRadius, mBorder);
        mRing = 2 * mRadius + 1;
        if (!mGreyImage) mGrey.allocate(size_t(mRing) * (size_t(mWidth) + 2 * size_t(mBorder)));
        mAcrossRows.allocate(size_t(mRing) * size_t(mWidth));
        mLine.resize(size_t(mWidth) + 2 * size_t(mRadius));
        mTaps.resize(size_t(k));
        mAcc.resize(size_t(mWidth));
        mBlurred.resize(size_t(mWidth));
    }

    bool isValid() const { return mValid; }

    // Makes row y of both ready; rows must come in ascending order. False when an input
    // row cannot be had.
    bool advanceTo(int y)
    {
        if (mNext == INT_MIN) mNext = y - mRadius;
        for (; mNext <= y + mRadius; ++mNext)
            if (!produce(mNext)) return false;
        mCurrent = y;
        if (mGreyImage) {
            mCurrentGrey = mGreyImage->getLineRef(y);
            if (mCurrentGrey.isNull()) return false;
        }
        blurRow(y);
        return true;
    }

    // Row y's samples at column 0 (y the row of the last advanceTo).
    const S* grey() const { return mGreyImage ? mCurrentGrey.get()->data() : greyRow(mCurrent) + mBorder; }
    const S* blurred() const { return mBlurred.data(); }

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
        // Rows beyond the filter radius are never read: the blur stops at the radius.
        if (j < -mBorder || j > mHeight - 1 + mBorder) return true;
        const S* grey = nullptr;
        CqvSmartPixelPointer<Grey> stored;
        if (mGreyImage) {
            stored = mGreyImage->getLineRef(j);
            if (stored.isNull()) return false;
            grey = stored.get()->data() - mBorder;
        } else {
            const CqvSmartPixelPointer<P> row = mInput.getLineRef(j);
            if (row.isNull()) return false;
            S* made = greyRow(j);
            CqvRenderSaturation::greyRow(row.get(), -mBorder, mWidth + 2 * mBorder, mChannelZero, mWeights, made);
            grey = made;
        }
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
        return true;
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

    const CqvBitmapT<P>& mInput;
    const CqvBitmapT<Grey>* const mGreyImage;
    CqvSmartPixelPointer<Grey> mCurrentGrey;
    const int mWidth, mHeight, mBorder, mRadius;
    const double* mWeights;
    const bool mChannelZero;
    bool mValid = false;
    int mBlurEdge = 0, mRing = 1;
    int mNext = INT_MIN, mCurrent = 0;
    float mAcrossScale = 1.0f, mDownScale = 1.0f;
    std::vector<float> mAcross, mDown, mLine, mAcc;
    NqvLumaRows::CqvScratch<float> mAcrossRows;
    std::vector<const float*> mTaps;
    NqvLumaRows::CqvScratch<S> mGrey;
    std::vector<S> mBlurred;
};
