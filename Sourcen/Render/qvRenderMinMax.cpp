#include "Render/qvRenderMinMax.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Render/qvMinMaxRowsT.h"
#include "Render/qvTargetClones.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

CqvRenderMinMax::CqvRenderMinMax() = default;

CqvRenderMinMax::~CqvRenderMinMax()
{
    CqvRenderMinMax::reset();
}

void CqvRenderMinMax::reset()
{
    mRadius = 2;
}

namespace NqvMinMaxRows {
template<class S>
__attribute__((always_inline)) inline void joinExtremes(
    S* lo, S* hi, const S* aLo, const S* aHi, const S* bLo, const S* bHi, int count)
{
    typedef S SqvLanes __attribute__((vector_size(32)));
    constexpr int lanes = int(sizeof(SqvLanes) / sizeof(S));
    int x = 0;
    for (; x + lanes <= count; x += lanes) {
        SqvLanes l, h, u, v;
        std::memcpy(&l, aLo + x, sizeof(l));
        std::memcpy(&h, aHi + x, sizeof(h));
        std::memcpy(&u, bLo + x, sizeof(u));
        std::memcpy(&v, bHi + x, sizeof(v));
        l = u < l ? u : l;
        h = h < v ? v : h;
        std::memcpy(lo + x, &l, sizeof(l));
        std::memcpy(hi + x, &h, sizeof(h));
    }
    for (; x < count; ++x) {
        lo[x] = bLo[x] < aLo[x] ? bLo[x] : aLo[x];
        hi[x] = aHi[x] < bHi[x] ? bHi[x] : aHi[x];
    }
}
QV_TARGET_CLONES void joinExtremesOf(unsigned char* lo, unsigned char* hi, const unsigned char* aLo,
    const unsigned char* aHi, const unsigned char* bLo, const unsigned char* bHi, int count)
{
    joinExtremes(lo, hi, aLo, aHi, bLo, bHi, count);
}
QV_TARGET_CLONES void joinExtremesOf(unsigned short* lo, unsigned short* hi, const unsigned short* aLo,
    const unsigned short* aHi, const unsigned short* bLo, const unsigned short* bHi, int count)
{
    joinExtremes(lo, hi, aLo, aHi, bLo, bHi, count);
}
QV_TARGET_CLONES void joinExtremesOf(
    float* lo, float* hi, const float* aLo, const float* aHi, const float* bLo, const float* bHi, int count)
{
    joinExtremes(lo, hi, aLo, aHi, bLo, bHi, count);
}

template<class S>
__attribute__((always_inline)) inline void joinThreeExtremes(S* lo, S* hi, const S* aLo, const S* aHi,
    const S* bLo, const S* bHi, const S* cLo, const S* cHi, int count)
{
    typedef S SqvLanes __attribute__((vector_size(32)));
    constexpr int lanes = int(sizeof(SqvLanes) / sizeof(S));
    int x = 0;
    for (; x + lanes <= count; x += lanes) {
        SqvLanes l, h, u, v;
        std::memcpy(&l, aLo + x, sizeof(l));
        std::memcpy(&h, aHi + x, sizeof(h));
        std::memcpy(&u, bLo + x, sizeof(u));
        std::memcpy(&v, bHi + x, sizeof(v));
        l = u < l ? u : l;
        h = h < v ? v : h;
        std::memcpy(&u, cLo + x, sizeof(u));
        std::memcpy(&v, cHi + x, sizeof(v));
        l = u < l ? u : l;
        h = h < v ? v : h;
        std::memcpy(lo + x, &l, sizeof(l));
        std::memcpy(hi + x, &h, sizeof(h));
    }
    for (; x < count; ++x) {
        S l = bLo[x] < aLo[x] ? bLo[x] : aLo[x];
        S h = aHi[x] < bHi[x] ? bHi[x] : aHi[x];
        l = cLo[x] < l ? cLo[x] : l;
        h = h < cHi[x] ? cHi[x] : h;
        lo[x] = l;
        hi[x] = h;
    }
}
QV_TARGET_CLONES void joinExtremesOf(unsigned char* lo, unsigned char* hi, const unsigned char* aLo,
    const unsigned char* aHi, const unsigned char* bLo, const unsigned char* bHi, const unsigned char* cLo,
    const unsigned char* cHi, int count)
{
    joinThreeExtremes(lo, hi, aLo, aHi, bLo, bHi, cLo, cHi, count);
}
QV_TARGET_CLONES void joinExtremesOf(unsigned short* lo, unsigned short* hi, const unsigned short* aLo,
    const unsigned short* aHi, const unsigned short* bLo, const unsigned short* bHi, const unsigned short* cLo,
    const unsigned short* cHi, int count)
{
    joinThreeExtremes(lo, hi, aLo, aHi, bLo, bHi, cLo, cHi, count);
}
QV_TARGET_CLONES void joinExtremesOf(float* lo, float* hi, const float* aLo, const float* aHi, const float* bLo,
    const float* bHi, const float* cLo, const float* cHi, int count)
{
    joinThreeExtremes(lo, hi, aLo, aHi, bLo, bHi, cLo, cHi, count);
}
#if defined(__SSE2__)
// 16 bytes of minima and 16 of maxima as (minimum, maximum) pairs at `out`.
template<class S>
__attribute__((always_inline)) inline void storePairs(__m128i lo, __m128i hi, S* out)
{
    constexpr int lanes = int(16 / sizeof(S));
    auto* to = reinterpret_cast<__m128i*>(out);
    if constexpr (sizeof(S) == 1) {
        _mm_storeu_si128(to, _mm_unpacklo_epi8(lo, hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + lanes), _mm_unpackhi_epi8(lo, hi));
    } else if constexpr (sizeof(S) == 2) {
        _mm_storeu_si128(to, _mm_unpacklo_epi16(lo, hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + lanes), _mm_unpackhi_epi16(lo, hi));
    } else {
        _mm_storeu_si128(to, _mm_unpacklo_epi32(lo, hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + lanes), _mm_unpackhi_epi32(lo, hi));
    }
}
#endif


template<class S>
__attribute__((always_inline)) inline void joinThreeToPairs(S* pairs, const S* aLo, const S* aHi, const S* bLo,
    const S* bHi, const S* cLo, const S* cHi, int count)
{
    int x = 0;
#if defined(__SSE2__)
    typedef S SqvHalf __attribute__((vector_size(16)));
    constexpr int lanes = int(16 / sizeof(S));
    for (; x + lanes <= count; x += lanes) {
        SqvHalf l, h, u, v;
        std::memcpy(&l, aLo + x, sizeof(l));
        std::memcpy(&h, aHi + x, sizeof(h));
        std::memcpy(&u, bLo + x, sizeof(u));
        std::memcpy(&v, bHi + x, sizeof(v));
        l = u < l ? u : l;
        h = h < v ? v : h;
        std::memcpy(&u, cLo + x, sizeof(u));
        std::memcpy(&v, cHi + x, sizeof(v));
        l = u < l ? u : l;
        h = h < v ? v : h;
        __m128i lBits, hBits;
        std::memcpy(&lBits, &l, sizeof(l));
        std::memcpy(&hBits, &h, sizeof(h));
        storePairs(lBits, hBits, pairs + 2 * x);
    }
#endif
    for (; x < count; ++x) {
        S l = bLo[x] < aLo[x] ? bLo[x] : aLo[x];
        S h = aHi[x] < bHi[x] ? bHi[x] : aHi[x];
        l = cLo[x] < l ? cLo[x] : l;
        h = h < cHi[x] ? cHi[x] : h;
        pairs[2 * x] = l;
        pairs[2 * x + 1] = h;
    }
}
QV_TARGET_CLONES void joinExtremesToPairsOf(unsigned char* pairs, const unsigned char* aLo,
    const unsigned char* aHi, const unsigned char* bLo, const unsigned char* bHi, const unsigned char* cLo,
    const unsigned char* cHi, int count)
{
    joinThreeToPairs(pairs, aLo, aHi, bLo, bHi, cLo, cHi, count);
}
QV_TARGET_CLONES void joinExtremesToPairsOf(unsigned short* pairs, const unsigned short* aLo,
    const unsigned short* aHi, const unsigned short* bLo, const unsigned short* bHi, const unsigned short* cLo,
    const unsigned short* cHi, int count)
{
    joinThreeToPairs(pairs, aLo, aHi, bLo, bHi, cLo, cHi, count);
}
QV_TARGET_CLONES void joinExtremesToPairsOf(float* pairs, const float* aLo, const float* aHi, const float* bLo,
    const float* bHi, const float* cLo, const float* cHi, int count)
{
    joinThreeToPairs(pairs, aLo, aHi, bLo, bHi, cLo, cHi, count);
}
} // namespace NqvMinMaxRows

namespace {
// Reduces n pixels of C samples to the lowest and highest of their first `Considered` samples,
// written `stride` samples apart. The searches start at the type maximum and 0 and take only
// strictly smaller or greater samples, so a float sample that is not a number never takes part.
template<class S, int C, int Considered>
inline void reducePixels(const S* in, int n, S top, S* lo, S* hi, size_t stride)
{
    for (int j = 0; j < n; ++j, in += C, lo += stride, hi += stride) {
        S low = top, high = S(0);
        for (int c = 0; c < Considered; ++c) {
            const S sample = in[c];
            low = sample < low ? sample : low;
            high = sample > high ? sample : high;
        }
        *lo = low;
        *hi = high;
    }
}

// The same with the count of considered samples known only at run time.
template<class S, int C>
inline void reducePixels(const S* in, int n, int considered, S top, S* lo, S* hi, size_t stride)
{
    switch (considered) {
    case 0:
        return reducePixels<S, C, 0>(in, n, top, lo, hi, stride);
    case 1:
        return reducePixels<S, C, 1>(in, n, top, lo, hi, stride);
    case 2:
        return reducePixels<S, C, std::min(C, 2)>(in, n, top, lo, hi, stride);
    case 3:
        return reducePixels<S, C, std::min(C, 3)>(in, n, top, lo, hi, stride);
    default:
        return reducePixels<S, C, std::min(C, 4)>(in, n, top, lo, hi, stride);
    }
}

template<class P>
using MinMaxPixel = CqvPixelT<typename P::SampleType, 2, P::maxValue>;

} // namespace

int CqvRenderMinMax::consideredChannels(int channels, int mode)
{
    return std::min(channels, mode == EqvColorMode_Lab ? 1 : NqvColorMode::channelCount(mode));
}

template<class P>
CqvBitmapBase* CqvRenderMinMax::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs)
{
    using S = typename P::SampleType;
    using Q = MinMaxPixel<P>;
    constexpr int C = P::channels;
    // The type maximum and 0 are where the searches start.
    const S top = S(P::isFloat ? 1 : P::maxValue);
    const S bottom = S(0);

    if (inputs.empty() || !inputs.front()) return nullptr;
    const CqvBitmapT<P>& input = *inputs.front();
    const int r = mRadius;
    if (r < 0 || !input.isLegal() || input.getFilterRadius() < r) return nullptr;
    const int width = input.getWidth(), height = input.getHeight();

    auto result = std::make_unique<CqvBitmapT<Q>>();
    if (!result->createBitmap(input.getSize(), EqvColorMode_GrayIR, 0)) return nullptr;

    const int mode = input.getColorMode();
    const int considered = consideredChannels(C, mode);
    const int k = 2 * r + 1;

    try {
        // Each strip streams its rows through the row kernel: input rows first - r to end - 1 + r
        // go in one after another, and output row y is ready once row y + r is in, so that no
        // work bitmap of the whole image is needed. Strips redo the 2r rows they share.
        forEachRowStrip(0, height, stripThreadCount(), [&](int first, int end) {
            const int n = width + 2 * r;
            std::vector<S> lo(static_cast<size_t>(n)), hi(static_cast<size_t>(n));
            CqvMinMaxRowsT<S> windows(width, r, k);
            // gaps[i]: input rows that could not be had among the strip's first i. Such a row
            // is left out of every window, and output rows whose window needed it stay as
            // created.
            std::vector<int> gaps(static_cast<size_t>(end - first + 2 * r) + 1, 0);
            // Strip row i, input row first - r + i, each pixel reduced to its (lowest, highest)
            // considered sample; a pixel of one integer sample is its own extremes.
            auto add = [&](int i) {
                const int j = first - r + i;
                const CqvSmartPixelPointer<P> row = input.getLineRef(j);
                gaps[size_t(i) + 1] = gaps[size_t(i)] + (row.isNull() ? 1 : 0);
                if (row.isNull()) {
                    std::fill(lo.begin(), lo.end(), top);
                    std::fill(hi.begin(), hi.end(), bottom);
                    windows.add(j, lo.data(), hi.data());
                    return;
                }
                const S* samples = reinterpret_cast<const S*>(row.get() - r);
                if (C > 1 || P::isFloat) {
                    reducePixels<S, C>(samples, n, considered, top, lo.data(), hi.data(), 1);
                    windows.add(j, lo.data(), hi.data());
                } else {
                    windows.add(j, samples, samples);
                }
            };
            for (int i = 0; i < 2 * r; ++i) add(i);
            for (int y = first; y < end; ++y) {
                const int i = y - first;
                add(i + 2 * r);
                if (gaps[size_t(i + k)] != gaps[size_t(i)]) continue;
                const CqvSmartPixelPointer<Q> outRow = result->getLineRef(y);
                if (outRow.isNull()) continue;
                windows.extremesAsPairs(y, outRow.get()->data());
            }
        });
    } catch (...) {
        // Scratch lines that cannot be had; from a worker this arrives wrapped by Qt Concurrent.
        return nullptr;
    }
    return result.release();
}

CqvBitmapBase* CqvRenderMinMax::createMinMaxBitmap(const std::vector<const CqvBitmapBase*>& inputs)
{
    if (inputs.empty() || !inputs.front()) return nullptr;
    return NqvBitmapDispatch::byPixelTypeId(
        inputs.front()->getPixelTypeId(), static_cast<CqvBitmapBase*>(nullptr), [&](auto pixel) {
            using P = decltype(pixel);
            constexpr int id = P::pixelTypeId;
            if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
                || id == qvPixelTypeIdGray16 || id == qvPixelTypeIdRGBAFloat || id == qvPixelTypeIdGrayFloat)
                return renderBitmapT(NqvBitmapDispatch::collectBitmapsOfType<P>(inputs));
            else
                return static_cast<CqvBitmapBase*>(nullptr);
        });
}

bool CqvRenderMinMax::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (!output) return false;
    output->reset(false);
    std::unique_ptr<CqvBitmapBase> result(createMinMaxBitmap(inputs));
    if (!result) return false;
    output->swapData(result.get());
    // An output of another pixel type takes nothing; the result then still holds its pixels,
    // and the caller must not take the empty output for a result.
    return !result->isLegal();
}

void CqvRenderMinMax::createGaussianKernel(
    unsigned radius, CqvGridT<float>& grid, double factor, bool fromLarger, bool normalise)
{
    try {
        if (!(factor > 0.0)) {
            qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
            grid.create(1, 1, 1.0f);
            return;
        }
        if (fromLarger) {
            CqvGridT<float> larger;
            createGaussianKernel(radius + 1, larger, factor, false, false);
            larger -= larger(0, 0);
            const unsigned n = 2 * radius + 1;
            larger.getSubGrid(grid, 1, 1, n + 1, n + 1);
        } else if (radius == 0) {
            // exp(-0 / 0): the one weight of a window of one pixel.
            grid.create(1, 1, 1.0f);
        } else {
            const unsigned n = 2 * radius + 1;
            const double divisor = double(radius) * double(radius) * factor * 0.5;
            grid.create(n, n, 0.0f);
            for (unsigned y = 0; y < n; ++y)
                for (unsigned x = 0; x < n; ++x) {
                    const double dx = double(x) - double(radius), dy = double(y) - double(radius);
                    grid(x, y) = float(std::exp(-((dx * dx + dy * dy) / divisor)));
                }
        }
        if (normalise) grid /= grid.sum(0, 0, grid.getWidth() - 1, grid.getHeight() - 1);
    } catch (const std::bad_alloc&) {
        // A radius beyond any memory: an empty grid, which the filters refuse.
        qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        grid.clear();
    }
}

#define QV_RENDER_MIN_MAX_INSTANCE(T, N, M)                                                                  \
    template CqvBitmapBase* CqvRenderMinMax::renderBitmapT(const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&);
QV_RENDER_MIN_MAX_INSTANCE(unsigned char, 4, 255)
QV_RENDER_MIN_MAX_INSTANCE(unsigned char, 1, 255)
QV_RENDER_MIN_MAX_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_MIN_MAX_INSTANCE(unsigned short, 1, 65535)
QV_RENDER_MIN_MAX_INSTANCE(float, 4, 1)
QV_RENDER_MIN_MAX_INSTANCE(float, 1, 1)
#undef QV_RENDER_MIN_MAX_INSTANCE
