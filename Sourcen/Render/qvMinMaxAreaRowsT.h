#pragma once

#include "Image/qvBitmapRows.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"
#include "Render/qvGridT.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvRenderMinMax.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

// The smoothed minimum and maximum of blocks (CqvRenderMinMax::getMinMaxAreaBmp) row by row:
// the lowest and highest sample of every block of the grid, the blocks spread over the image (a
// pixel outside the grid takes the nearest block), the border mirrored, and the linear Gaussian
// of radius min(r, 23) across and down in single precision. Every row of a block row, and every
// mirrored border row, is the same row before the pass down, so the pass across runs once per
// block row; each sum adds its taps in the flat filter's order and is stored as the flat filter
// stores it, so the samples are those of the bitmap. getMinMaxAreaBmp writes its rows into a
// bitmap.
template<class S>
class CqvMinMaxAreaRowsT
{
public:
    // The blocks of an image of `size` at block size r, from rowExtremes(y, left, count, lo, hi),
    // which writes the lowest considered sample of each of the columns left ... left + count - 1
    // of row y into lo and returns where their highest ones are (hi, into which it writes them,
    // or lo when a pixel has one value), null when the row cannot be had. Blocks start at
    // (top, 0) and take only strictly lower or higher values.
    // False where there is no block (the image below two blocks on an axis among others), the
    // kernel is unusable or a row is missing.
    template<class RowExtremes>
    bool make(const CqvSizeT<int>& size, int r, int threads, S top, const RowExtremes& rowExtremes)
    {
        mWidth = size.width;
        mHeight = size.height;
        CqvRenderMinMax::getMinMaxAreaGrid(size, r, mGrid, mBlocks);
        if (r < 1 || qint64(mWidth) < 2 * qint64(r) || qint64(mHeight) < 2 * qint64(r)
            || qint64(mBlocks.width) * mBlocks.height == 0)
            return false;
        // The grid columns and rows each block is spread over, as the nearest-neighbour
        // enlargement of the blocks gives them.
        mAcrossBlocks = CqvRenderMinMax::getMinMaxAreaSpread(mBlocks.width, mGrid.width());
        mDownBlocks = CqvRenderMinMax::getMinMaxAreaSpread(mBlocks.height, mGrid.height());
        if (mAcrossBlocks.empty() || mDownBlocks.empty()) return false;
        const int m = std::min(r, 23);
        CqvGridT<float> gauss;
        CqvRenderMinMax::createGaussianKernel(unsigned(m), gauss, 3.0, true, true);
        mRadius = gauss.getWidth() == 0 ? 0 : int((gauss.getWidth() - 1u) / 2u);
        const int k = 2 * mRadius + 1;
        float acrossSum = 0.0f, downSum = 0.0f;
        mAcross.clear();
        mDown.clear();
        for (int i = 0; i < k; ++i) {
            mAcross.push_back(gauss(unsigned(i), unsigned(mRadius)));
            acrossSum += mAcross.back();
        }
        for (int i = 0; i < k; ++i) {
            mDown.push_back(gauss(unsigned(mRadius), unsigned(i)));
            downSum += mDown.back();
        }
        if (!(acrossSum > 0.0f) || !(downSum > 0.0f)) return false;
        const float acrossScale = 1.0f / acrossSum;
        mDownScale = 1.0f / downSum;

        // The blocks' extremes from the rows of the grid.
        const int nW = mBlocks.width;
        mBlockValues.assign(size_t(nW) * size_t(mBlocks.height) * 2, S(0));
        std::atomic<bool> complete {true};
        forEachRowStrip(0, mBlocks.height, threads, [&](int firstBlockRow, int endBlockRow) {
            std::vector<S> lo(size_t(nW) * size_t(r)), hi(lo.size());
            for (int j = firstBlockRow; j < endBlockRow; ++j) {
                S* block = mBlockValues.data() + size_t(j) * size_t(nW) * 2;
                for (int i = 0; i < nW; ++i) {
                    block[2 * i] = top;
                    block[2 * i + 1] = S(0);
                }
                for (int y = mGrid.top + j * r; y < mGrid.top + (j + 1) * r; ++y) {
                    const S* high = rowExtremes(y, mGrid.left, nW * r, lo.data(), hi.data());
                    if (!high) {
                        complete.store(false);
                        return;
                    }
                    const S* low = lo.data();
                    for (int i = 0; i < nW; ++i, low += r, high += r) {
                        S a = block[2 * i], b = block[2 * i + 1];
                        for (int x = 0; x < r; ++x) {
                            if (a > low[x]) a = low[x];
                            if (b < high[x]) b = high[x];
                        }
                        block[2 * i] = a;
                        block[2 * i + 1] = b;
                    }
                }
            }
        });
        if (!complete.load()) return false;

        // The pass across, once per block row: columns -radius ... width + radius - 1 of the
        // spread and mirrored row, weighted and scaled.
        const int span = mWidth * 2;
        // Left uninitialised here: each strip clears its own rows, on its own thread.
        mAcrossRows.reset(new float[size_t(mBlocks.height) * size_t(span)]);
        forEachRowStrip(0, mBlocks.height, threads, [&](int first, int end) {
            const int R = mRadius;
            std::vector<float> line(size_t(mWidth + 2 * R) * 2);
            std::vector<const float*> taps(static_cast<size_t>(k));
            for (int i = 0; i < k; ++i) taps[size_t(i)] = line.data() + size_t(i) * 2;
            for (int j = first; j < end; ++j) {
                const S* block = mBlockValues.data() + size_t(j) * size_t(nW) * 2;
                for (int x = -R; x < mWidth + R; ++x) {
                    const int i = acrossBlock(x);
                    line[size_t(x + R) * 2] = float(block[2 * i]);
                    line[size_t(x + R) * 2 + 1] = float(block[2 * i + 1]);
                }
                float* acc = mAcrossRows.get() + size_t(j) * size_t(span);
                std::fill(acc, acc + span, 0.0f);
                NqvFlatFilter::addWeightedLines(acc, taps.data(), mAcross.data(), k, span);
                for (int t = 0; t < span; ++t) acc[t] = acc[t] * acrossScale;
            }
        });
        return true;
    }

    // The smoothing radius, min(r, 23).
    int radius() const { return mRadius; }
    int taps() const { return 2 * mRadius + 1; }

    // Row y of the map: 2 x width samples, minimum first; acc holds 2 x width floats and taps
    // taps() pointers.
    void row(int y, float* acc, const float** taps, S* out) const
    {
        const int k = 2 * mRadius + 1, span = mWidth * 2;
        for (int i = 0; i < k; ++i) {
            const int yy = mirrored(std::clamp(y - mRadius + i, -mRadius, mHeight - 1 + mRadius), mHeight);
            taps[i] = mAcrossRows.get() + size_t(downBlock(yy)) * size_t(span);
        }
        std::fill(acc, acc + span, 0.0f);
        NqvFlatFilter::addWeightedLines(acc, taps, mDown.data(), k, span);
        int t = 0;
        if constexpr (std::is_floating_point_v<S>) {
            // Float samples are stored as computed.
            for (; t < span; ++t) out[t] = acc[t] * mDownScale;
        } else {
            // Clamped to 0 ... top and rounded half up, eight at a time, then one by one; a
            // value that is not a number fails the first test and becomes 0.
            constexpr float top = float(std::numeric_limits<S>::max());
            using SqvF8 = float __attribute__((vector_size(32)));
            using SqvI8 = int __attribute__((vector_size(32)));
            for (; t + 8 <= span; t += 8) {
                SqvF8 a;
                std::memcpy(&a, acc + t, sizeof(a));
                a = a * mDownScale;
                a = a > 0.0f ? a : SqvF8 {};
                a = a < top ? a + 0.5f : SqvF8 {} + top;
                const SqvI8 samples = __builtin_convertvector(a, SqvI8);
                for (int i = 0; i < 8; ++i) out[t + i] = S(samples[i]);
            }
            for (; t < span; ++t) {
                const float value = acc[t] * mDownScale;
                const float clamped = value > 0.0f ? value : 0.0f;
                out[t] = S(clamped < top ? clamped + 0.5f : top);
            }
        }
    }

    // The unsmoothed map at row y (any row, mirrored into the image) for the columns first ...
    // first + count - 1 (mirrored likewise), as (minimum, maximum) pairs: what a border row of
    // the map holds.
    void spreadRow(int y, int first, int count, S* out) const
    {
        const S* block = mBlockValues.data() + size_t(downBlock(mirrored(y, mHeight))) * size_t(mBlocks.width) * 2;
        for (int t = 0; t < count; ++t) {
            const int i = acrossBlock(first + t);
            out[2 * t] = block[2 * i];
            out[2 * t + 1] = block[2 * i + 1];
        }
    }

private:
    // Reflects v into 0 ... n - 1 as a bitmap's border mirrors its image (-1 gives 0, n gives n - 1).
    static int mirrored(int v, int n)
    {
        const int period = 2 * n;
        int m = v % period;
        if (m < 0) m += period;
        return m < n ? m : period - 1 - m;
    }
    // The block column of image column x (mirrored), the nearest grid column's.
    int acrossBlock(int x) const
    {
        return mAcrossBlocks[size_t(std::clamp(mirrored(x, mWidth), mGrid.left, mGrid.right - 1) - mGrid.left)];
    }
    // The block row of image row y (inside the image).
    int downBlock(int y) const
    {
        return mDownBlocks[size_t(std::clamp(y, mGrid.top, mGrid.bottom - 1) - mGrid.top)];
    }

    int mWidth = 0, mHeight = 0, mRadius = 0;
    CqvRectT<int> mGrid;
    CqvSizeT<int> mBlocks;
    std::vector<float> mAcross, mDown;
    std::vector<int> mAcrossBlocks, mDownBlocks;
    std::vector<S> mBlockValues;
    std::unique_ptr<float[]> mAcrossRows;
    float mDownScale = 1.0f;
};
