// Region measurements, maximum points and the smoothed block minima and maxima of the min/max
// family: one region walk serves the means, the extremes, the variances and the maximum points.
#include "Render/qvRenderMinMax.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvSampleCast.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvMinMaxAreaRowsT.h"

#include <QtCore/QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

namespace {
// Rows are measured in chunks of a fixed height, each into its own partial result, and the
// partial results are joined in chunk order: the sums are formed the same way and the first
// pixel in row order keeps its place whatever the number of threads.
constexpr int kChunkRows = 16;

// The rectangle a measurement walks: an empty one is the whole image, any other is clipped.
CqvRectT<int> measuredRect(const CqvRectT<int>& rect, const CqvSizeT<int>& size)
{
    const CqvRectT<int> image(0, 0, std::max(size.width, 0), std::max(size.height, 0));
    // Formed in 64 bits: a rectangle from a caller may span the whole int range.
    if (qint64(rect.right) - rect.left < 1 || qint64(rect.bottom) - rect.top < 1) return image;
    return image.clip(rect);
}

// The columns first .. end - 1 of row y in the region; false when the row adds nothing. The
// crossings go through the checked conversion, so a NaN or huge corner cannot misbehave.
bool rowSpan(const CqvRectT<int>& rect, const CqvPolygonD* polygon, int y, int& first, int& end)
{
    first = rect.left;
    end = rect.right;
    if (polygon) {
        double xl = 0.0, xr = 0.0;
        if (!polygon->getRowSpan(y + 0.5, &xl, &xr)) return false;
        const double low = double(std::numeric_limits<int>::min()), high = double(std::numeric_limits<int>::max());
        if (!(double(rect.left) > xl)) first = std::max(rect.left, NqvSample::truncateSaturated<int>(xl + 0.5, low, high));
        if (!(xr > double(rect.right))) end = std::min(rect.right, NqvSample::truncateSaturated<int>(xr + 0.5, low, high));
    }
    return first < end;
}

int threadsFor(int threadCount)
{
    return threadCount > 0 ? threadCount : idealStripThreads();
}

// Walks the region chunk by chunk: visit(part, row, y, first, end) for each row with a
// non-empty span and storage, `part` the chunk's partial result, which starts as `start`.
// Returns the partial results in chunk order.
template<class P, class Acc, class Visit>
std::vector<Acc> walkRegion(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon,
    int threadCount, const Acc& start, const Visit& visit)
{
    rect = measuredRect(rect, bitmap.getSize());
    if (polygon && polygon->isEmpty()) polygon = nullptr;
    const int rows = rect.bottom - rect.top;
    if (rows < 1 || rect.right <= rect.left) return {};
    const int chunks = (rows - 1) / kChunkRows + 1;
    std::vector<Acc> parts(size_t(chunks), start);
    forEachRowStrip(0, chunks, threadsFor(threadCount), [&](int firstChunk, int endChunk) {
        for (int c = firstChunk; c < endChunk; ++c) {
            Acc& part = parts[size_t(c)];
            const int top = rect.top + c * kChunkRows;
            const int bottom = std::min(rect.bottom, top + kChunkRows);
            for (int y = top; y < bottom; ++y) {
                int first = 0, end = 0;
                if (!rowSpan(rect, polygon, y, first, end)) continue;
                const CqvSmartPixelPointer<P> row = bitmap.getLineRef(y);
                if (row.isNull()) continue;
                visit(part, row.get(), y, first, end);
            }
        }
    });
    return parts;
}

// Sums of samples: exact 64-bit integers for integer samples, double for float ones.
template<class P>
using SumOf = std::conditional_t<P::isFloat, double, std::uint64_t>;

template<class P>
constexpr double scaleOf()
{
    return P::isFloat ? 1.0 : double(P::maxValue);
}

// The ids the region measurements and the area bitmaps take.
template<class P>
constexpr bool isMeasured()
{
    constexpr int id = P::pixelTypeId;
    return id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16 || id == qvPixelTypeIdRGB16
        || id == qvPixelTypeIdGray16 || id == qvPixelTypeIdRGBAFloat || id == qvPixelTypeIdGrayFloat;
}

template<class P>
constexpr bool hasMaxPoints()
{
    return isMeasured<P>() || P::pixelTypeId == qvPixelTypeIdGrayIR8 || P::pixelTypeId == qvPixelTypeIdGrayIR16;
}

// A pixel's value before the division by its sample count: for integer samples the exact sum,
// whose order is that of the mean; for float samples the mean itself, in double precision.
template<class P>
struct SqvPixelValue
{
    using Type = std::conditional_t<P::isFloat, double, std::uint32_t>;
    static Type of(const P& p)
    {
        constexpr int C = P::channels;
        if constexpr (P::isFloat) {
            double sum = 0.0;
            for (int c = 0; c < C; ++c) sum += double(p[c]);
            if constexpr (C == 1) return sum;
            else if constexpr (C == 4) return sum * 0.25;
            else return sum / double(C);
        } else {
            Type sum = 0;
            for (int c = 0; c < C; ++c) sum += Type(p[c]);
            return sum;
        }
    }
    // The value of a pixel from what `of` gave.
    static double mean(Type v)
    {
        constexpr int C = P::channels;
        if constexpr (P::isFloat || C == 1) return double(v);
        else if constexpr (C == 4) return double(v) * 0.25;
        else return double(v) / double(C);
    }
    // What `of` gives for a pixel of the type maximum.
    static Type top() { return P::isFloat ? Type(1) : Type(P::maxValue) * Type(P::isFloat ? 1 : P::channels); }
};

template<class P>
struct SqvExtremes
{
    typename SqvPixelValue<P>::Type low = SqvPixelValue<P>::top();
    typename SqvPixelValue<P>::Type high = 0;
    CqvPointT<int> lowAt;
    CqvPointT<int> highAt;
    bool lowFound = false;
    bool highFound = false;
};

template<class P>
struct SqvSums
{
    std::array<SumOf<P>, P::channels> sum {};
    std::array<SumOf<P>, P::channels> squares {};
    std::uint64_t count = 0;
};

template<class P>
struct SqvMaxPoints
{
    std::array<typename P::SampleType, P::channels> high {};
    std::array<CqvPointT<int>, P::channels> at {};
};

// Joins the chunks' sums; squares only when asked for.
template<class P>
SqvSums<P> joinSums(const std::vector<SqvSums<P>>& parts)
{
    SqvSums<P> total;
    for (const SqvSums<P>& part : parts) {
        for (int c = 0; c < P::channels; ++c) {
            total.sum[size_t(c)] += part.sum[size_t(c)];
            total.squares[size_t(c)] += part.squares[size_t(c)];
        }
        total.count += part.count;
    }
    return total;
}

// Adds the samples of `pixels` integer pixels of C samples to their channels' sums: lanes of 32
// bits over whole runs of pixels, which the compiler can widen into vectors, emptied into the
// 64-bit sums before they could overflow. The sums are exact, so the order does not matter.
template<class S, int C>
void addSamples(const S* samples, int pixels, std::uint64_t* sums)
{
    constexpr int lanes = C * 16;
    // Each lane takes at most 2^32 / 2^16 samples of 16 bits before it is emptied.
    constexpr int runsPerFlush = 1 << 15;
    const size_t n = size_t(pixels) * C;
    size_t i = 0;
    while (i + lanes <= n) {
        std::uint32_t acc[lanes] = {};
        for (int run = 0; run < runsPerFlush && i + lanes <= n; ++run, i += lanes)
            for (int j = 0; j < lanes; ++j) acc[j] += samples[i + size_t(j)];
        for (int j = 0; j < lanes; ++j) sums[j % C] += acc[j];
    }
    for (; i < n; ++i) sums[i % C] += samples[i];
}

template<class P, bool Squares>
SqvSums<P> sumRegion(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon, int threads)
{
    auto parts = walkRegion(bitmap, rect, polygon, threads, SqvSums<P>(),
        [](SqvSums<P>& part, const P* row, int, int first, int end) {
            if constexpr (!P::isFloat && !Squares) {
                static_assert(sizeof(P) == sizeof(typename P::SampleType) * P::channels, "packed samples");
                addSamples<typename P::SampleType, P::channels>(
                    reinterpret_cast<const typename P::SampleType*>(row + first), end - first, part.sum.data());
            } else {
                for (int x = first; x < end; ++x)
                    for (int c = 0; c < P::channels; ++c) {
                        const SumOf<P> v = SumOf<P>(row[x][c]);
                        part.sum[size_t(c)] += v;
                        if constexpr (Squares) part.squares[size_t(c)] += v * v;
                    }
            }
            part.count += std::uint64_t(end - first);
        });
    return joinSums(parts);
}

// The means of joined sums, fractions of full scale; empty when no pixel was visited.
template<class P, class R>
std::vector<R> meansOf(const SqvSums<P>& total)
{
    std::vector<R> result;
    if (total.count == 0) return result;
    // Worked in double whatever R: a single-precision count would stop growing at 2^24 pixels.
    const double f = 1.0 / (double(total.count) * scaleOf<P>());
    for (int c = 0; c < P::channels; ++c) result.push_back(R(double(total.sum[size_t(c)]) * f));
    return result;
}

// The population variances of joined sums and squares, never below 0; empty when no pixel was
// visited.
template<class P>
std::vector<double> variancesOf(const SqvSums<P>& total)
{
    std::vector<double> result;
    if (total.count == 0) return result;
    const double n = double(total.count), scale = scaleOf<P>();
    for (int c = 0; c < P::channels; ++c) {
        const double mean = double(total.sum[size_t(c)]) / (n * scale);
        const double meanOfSquares = double(total.squares[size_t(c)]) / (n * scale * scale);
        // Rounding can leave a uniform region a little below 0; callers take square roots.
        result.push_back(std::max(0.0, meanOfSquares - mean * mean));
    }
    return result;
}
} // namespace

template<class P>
std::pair<double, double> CqvRenderMinMax::getMinMaxT(const CqvBitmapT<P>& bitmap, CqvPointT<int>* minPosition,
    CqvPointT<int>* maxPosition, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount)
{
    using Value = SqvPixelValue<P>;
    const auto parts = walkRegion(bitmap, rect, polygon, threadCount, SqvExtremes<P>(),
        [](SqvExtremes<P>& part, const P* row, int y, int first, int end) {
            if constexpr (!P::isFloat) {
                // Integer values: the row's values first, their lowest and highest in one sweep,
                // and a search for the first position only when the row improves on the part.
                thread_local std::vector<std::uint32_t> values;
                values.resize(size_t(end - first));
                std::uint32_t low = std::numeric_limits<std::uint32_t>::max(), high = 0;
                for (int x = first; x < end; ++x) {
                    const std::uint32_t v = Value::of(row[x]);
                    values[size_t(x - first)] = v;
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
                if (part.low > low) {
                    part.low = low;
                    part.lowAt = CqvPointT<int>(first + int(std::find(values.begin(), values.end(), low) - values.begin()), y);
                    part.lowFound = true;
                }
                if (high > part.high) {
                    part.high = high;
                    part.highAt = CqvPointT<int>(first + int(std::find(values.begin(), values.end(), high) - values.begin()), y);
                    part.highFound = true;
                }
                return;
            }
            for (int x = first; x < end; ++x) {
                const auto v = Value::of(row[x]);
                if (part.low > v) {
                    part.low = v;
                    part.lowAt = CqvPointT<int>(x, y);
                    part.lowFound = true;
                }
                if (v > part.high) {
                    part.high = v;
                    part.highAt = CqvPointT<int>(x, y);
                    part.highFound = true;
                }
            }
        });
    SqvExtremes<P> total;
    for (const SqvExtremes<P>& part : parts) {
        if (part.lowFound && total.low > part.low) {
            total.low = part.low;
            total.lowAt = part.lowAt;
            total.lowFound = true;
        }
        if (part.highFound && part.high > total.high) {
            total.high = part.high;
            total.highAt = part.highAt;
            total.highFound = true;
        }
    }
    if (minPosition && total.lowFound) *minPosition = total.lowAt;
    if (maxPosition && total.highFound) *maxPosition = total.highAt;
    const double scale = scaleOf<P>();
    return std::make_pair(Value::mean(total.low) / scale, Value::mean(total.high) / scale);
}

template<class P>
std::pair<double, double> CqvRenderMinMax::getMinMaxT(
    const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount)
{
    return getMinMaxT(bitmap, nullptr, nullptr, rect, polygon, threadCount);
}

std::pair<double, double> CqvRenderMinMax::getMinMax(
    const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount)
{
    return getMinMax(bitmap, nullptr, nullptr, rect, polygon, threadCount);
}

std::pair<double, double> CqvRenderMinMax::getMinMax(const CqvBitmapBase* bitmap, CqvPointT<int>* minPosition,
    CqvPointT<int>* maxPosition, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount)
{
    const std::pair<double, double> neutral(0.0, 0.0);
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, neutral, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isMeasured<P>())
            return getMinMaxT(*typed, minPosition, maxPosition, rect, polygon, threadCount);
        else
            return neutral;
    });
}

template<class P>
std::vector<double> CqvRenderMinMax::getVarianceT(
    const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const
{
    return variancesOf(sumRegion<P, true>(bitmap, rect, polygon, stripThreadCount()));
}

std::vector<double> CqvRenderMinMax::getVariance(
    const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, std::vector<double>(), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isMeasured<P>())
            return getVarianceT(*typed, rect, polygon);
        else
            return std::vector<double>();
    });
}

template<class P, class R>
std::vector<R> CqvRenderMinMax::getMeanT(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const
{
    return meansOf<P, R>(sumRegion<P, false>(bitmap, rect, polygon, stripThreadCount()));
}

template<class P>
void CqvRenderMinMax::getMeanAndVarianceT(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon,
    std::vector<double>& mean, std::vector<double>& variance) const
{
    const SqvSums<P> total = sumRegion<P, true>(bitmap, rect, polygon, stripThreadCount());
    mean = meansOf<P, double>(total);
    variance = variancesOf(total);
}

void CqvRenderMinMax::getMeanAndVariance(const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon,
    std::vector<double>& mean, std::vector<double>& variance) const
{
    mean.clear();
    variance.clear();
    NqvBitmapDispatch::withIdTypedBitmap(bitmap, 0, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isMeasured<P>()) getMeanAndVarianceT(*typed, rect, polygon, mean, variance);
        return 0;
    });
}

namespace {
// The means of a measured pixel type in either result precision; empty for any other type.
template<class R>
std::vector<R> meansOfBitmap(
    const CqvRenderMinMax& renderer, const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon)
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, std::vector<R>(), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isMeasured<P>())
            return renderer.getMeanT<P, R>(*typed, rect, polygon);
        else
            return std::vector<R>();
    });
}
} // namespace

std::vector<double> CqvRenderMinMax::getMean(const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const
{
    return meansOfBitmap<double>(*this, bitmap, rect, polygon);
}

std::vector<float> CqvRenderMinMax::getMeanF(const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const
{
    return meansOfBitmap<float>(*this, bitmap, rect, polygon);
}

template<class P>
std::vector<CqvPointT<int>> CqvRenderMinMax::findMaxPointsT(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect) const
{
    const CqvSizeT<int> size = bitmap.getSize();
    if (qint64(size.width) * size.height < 1) {
        qvDebug("F:%s L:%i f:%s", __FILE__, __LINE__, Q_FUNC_INFO);
        qvDebug("Error: inBitmap.size() == 0");
        return {};
    }
    const auto parts = walkRegion(bitmap, rect, nullptr, stripThreadCount(), SqvMaxPoints<P>(),
        [](SqvMaxPoints<P>& part, const P* row, int y, int first, int end) {
            for (int x = first; x < end; ++x)
                for (int c = 0; c < P::channels; ++c)
                    if (row[x][c] > part.high[size_t(c)]) {
                        part.high[size_t(c)] = row[x][c];
                        part.at[size_t(c)] = CqvPointT<int>(x, y);
                    }
        });
    SqvMaxPoints<P> total;
    for (const SqvMaxPoints<P>& part : parts)
        for (size_t c = 0; c < size_t(P::channels); ++c)
            if (part.high[c] > total.high[c]) {
                total.high[c] = part.high[c];
                total.at[c] = part.at[c];
            }
    return std::vector<CqvPointT<int>>(total.at.begin(), total.at.end());
}

std::vector<CqvPointT<int>> CqvRenderMinMax::findMaxPoints(const CqvBitmapBase& bitmap, CqvRectT<int> rect) const
{
    bool supported = false;
    std::vector<CqvPointT<int>> result
        = NqvBitmapDispatch::withIdTypedBitmap(&bitmap, std::vector<CqvPointT<int>>(), [&](auto* typed) {
              using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
              if constexpr (hasMaxPoints<P>()) {
                  supported = true;
                  return findMaxPointsT(*typed, rect);
              } else {
                  return std::vector<CqvPointT<int>>();
              }
          });
    if (!supported) qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
    return result;
}

void CqvRenderMinMax::getMinMaxAreaGrid(
    const CqvSizeT<int>& imageSize, int blockSize, CqvRectT<int>& gridRect, CqvSizeT<int>& blocks)
{
    gridRect = CqvRectT<int>();
    blocks = CqvSizeT<int>(0, 0);
    if (blockSize < 1) return;
    // Per axis: the centre (one past the lower half for odd sizes) and the largest multiple of
    // the block size that fits between it and the even part's end, on both sides.
    auto axis = [blockSize](int size, int& first, int& end, int& count) {
        const int odd = size % 2, even = size - odd;
        const int centre = odd + even / 2;
        const int room = even - centre;
        const int half = room - room % blockSize;
        first = centre - half;
        end = centre + half;
        count = (end - first) / blockSize;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0, nW = 0, nH = 0;
    axis(imageSize.width, x0, x1, nW);
    axis(imageSize.height, y0, y1, nH);
    gridRect = CqvRectT<int>(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    blocks = CqvSizeT<int>(nW, nH);
}

std::vector<int> CqvRenderMinMax::getMinMaxAreaSpread(int blocks, int span)
{
    std::vector<int> spread;
    if (blocks < 1 || span < 1) return spread;
    if (blocks == span) {
        for (int i = 0; i < span; ++i) spread.push_back(i);
        return spread;
    }
    // The enlargement's own table: each target's one contribution of weight 1 (the others of a
    // list weigh 0) is the block it copies.
    const std::unique_ptr<CqvInterpolationBase> nearest(CqvInterpolationBase::create(EqvInterpolation_NearestNeighbour));
    if (!nearest || !nearest->computeHorizontalWeights(uint64_t(blocks), uint64_t(span), false, true)) return spread;
    const CqvWeightTable& table = *nearest->getWeights(0);
    spread.reserve(size_t(span));
    for (const CqvContributionList& list : table) {
        uint32_t best = 0;
        for (uint32_t k = 1; k < list.getCount(); ++k)
            if (list[k].weight > list[best].weight) best = k;
        spread.push_back(list.getCount() > 0 ? std::clamp(int(list[best].index), 0, blocks - 1) : 0);
    }
    return spread;
}

bool CqvRenderMinMax::hasMinMaxAreaCells(const CqvSizeT<int>& imageSize, int blockSize)
{
    CqvRectT<int> rect;
    CqvSizeT<int> blocks;
    getMinMaxAreaGrid(imageSize, blockSize, rect, blocks);
    return qint64(blocks.width) * qint64(blocks.height) != 0;
}

template<class P>
CqvBitmapBase* CqvRenderMinMax::getMinMaxAreaBmpT(const CqvBitmapT<P>& input, int blockSize) const
{
    using S = typename P::SampleType;
    using Q = CqvPixelT<S, 2, P::maxValue>;
    const int r = blockSize;
    if (r < 1) return nullptr;
    const int w = input.getWidth(), h = input.getHeight();
    if (qint64(w) < 2 * qint64(r) || qint64(h) < 2 * qint64(r)) {
        qvDebug("CqvRenderMinMax::getMinMaxAreaBmpT : Error: Input bitmap is too small for radius to use!");
        return nullptr;
    }
    const S top = S(P::isFloat ? 1 : P::maxValue);
    const int considered = consideredChannels(P::channels, input.getColorMode());
    const int threads = stripThreadCount();
    try {
        // Each pixel's lowest and highest considered sample; only strictly lower or higher
        // samples count, so a float NaN never takes a block's place. A row that cannot be had
        // adds nothing to its blocks.
        auto extremes = [&](int y, int left, int count, S* lo, S* hi) -> const S* {
            const CqvSmartPixelPointer<P> row = input.getLineRef(y);
            if (row.isNull()) {
                std::fill(lo, lo + count, top);
                std::fill(hi, hi + count, S(0));
                return hi;
            }
            const P* in = row.get() + left;
            for (int x = 0; x < count; ++x) {
                S low = top, high = S(0);
                for (int k = 0; k < considered; ++k) {
                    const S v = in[x][k];
                    if (low > v) low = v;
                    if (high < v) high = v;
                }
                lo[x] = low;
                hi[x] = high;
            }
            return hi;
        };
        CqvMinMaxAreaRowsT<S> map;
        if (!map.make(input.getSize(), r, threads, top, extremes)) return nullptr;
        if (std::min(r, 23) != r)
            qvDebug("CqvRenderMinMax::getMinMaxAreaBmpT : Warning: Wanted Gaussian blur radius is too high, using "
                    "highest possible radius.");
        // The smoothed rows; the border rows hold the mirrored blocks before smoothing and the
        // border columns of the image rows stay 0, as smoothing a bordered map in place leaves
        // them.
        const int m = map.radius();
        auto result = std::make_unique<CqvBitmapT<Q>>();
        if (!result->createBitmap(input.getSize(), EqvColorMode_GrayIR, m)) return nullptr;
        std::atomic<bool> complete {true};
        forEachRowStrip(-m, h + m, threads, [&](int first, int end) {
            std::vector<float> acc(size_t(w) * 2);
            std::vector<const float*> taps(size_t(map.taps()));
            for (int y = first; y < end; ++y) {
                const CqvSmartPixelPointer<Q> out = result->getLineRef(y);
                if (out.isNull()) {
                    complete.store(false);
                    continue;
                }
                if (y < 0 || y >= h)
                    map.spreadRow(y, -m, w + 2 * m, (out.get() - m)->data());
                else
                    map.row(y, acc.data(), taps.data(), out.get()->data());
            }
        });
        if (!complete.load()) return nullptr;
        return result.release();
    } catch (...) {
        // Work lines or grids that cannot be had; from a worker this arrives wrapped by Qt.
        return nullptr;
    }
}

CqvBitmapBase* CqvRenderMinMax::getMinMaxAreaBmp(const CqvBitmapBase* bitmap, int blockSize) const
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, static_cast<CqvBitmapBase*>(nullptr), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (isMeasured<P>())
            return getMinMaxAreaBmpT(*typed, blockSize);
        else
            return static_cast<CqvBitmapBase*>(nullptr);
    });
}

#define QV_MEASURE_INSTANCE(T, N, M)                                                                         \
    template std::pair<double, double> CqvRenderMinMax::getMinMaxT(const CqvBitmapT<CqvPixelT<T, N, M>>&,    \
        CqvPointT<int>*, CqvPointT<int>*, CqvRectT<int>, const CqvPolygonD*, int);                           \
    template std::pair<double, double> CqvRenderMinMax::getMinMaxT(                                          \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvRectT<int>, const CqvPolygonD*, int);                      \
    template std::vector<double> CqvRenderMinMax::getVarianceT(                                              \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvRectT<int>, const CqvPolygonD*) const;                     \
    template void CqvRenderMinMax::getMeanAndVarianceT(const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvRectT<int>, \
        const CqvPolygonD*, std::vector<double>&, std::vector<double>&) const;                               \
    template std::vector<double> CqvRenderMinMax::getMeanT<CqvPixelT<T, N, M>, double>(                      \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvRectT<int>, const CqvPolygonD*) const;                     \
    template std::vector<float> CqvRenderMinMax::getMeanT<CqvPixelT<T, N, M>, float>(                        \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvRectT<int>, const CqvPolygonD*) const;                     \
    template std::vector<CqvPointT<int>> CqvRenderMinMax::findMaxPointsT(                                    \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvRectT<int>) const;                                         \
    template CqvBitmapBase* CqvRenderMinMax::getMinMaxAreaBmpT(const CqvBitmapT<CqvPixelT<T, N, M>>&, int) const;
QV_MEASURE_INSTANCE(unsigned char, 4, 255)
QV_MEASURE_INSTANCE(unsigned char, 1, 255)
QV_MEASURE_INSTANCE(unsigned short, 4, 65535)
QV_MEASURE_INSTANCE(unsigned short, 3, 65535)
QV_MEASURE_INSTANCE(unsigned short, 1, 65535)
QV_MEASURE_INSTANCE(float, 4, 1)
QV_MEASURE_INSTANCE(float, 1, 1)
#undef QV_MEASURE_INSTANCE
#define QV_MAX_POINTS_INSTANCE(T, N, M)                                                                      \
    template std::vector<CqvPointT<int>> CqvRenderMinMax::findMaxPointsT(                                    \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvRectT<int>) const;
QV_MAX_POINTS_INSTANCE(unsigned char, 2, 255)
QV_MAX_POINTS_INSTANCE(unsigned short, 2, 65535)
#undef QV_MAX_POINTS_INSTANCE
