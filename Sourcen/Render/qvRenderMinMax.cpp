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
// The row helpers of the window kernel (Render/qvMinMaxRowsT.h): the joins of its van
// Herk/Gil-Werman blocks down the rows and its doubled windows across. Minima and maxima are
// exact, so the result equals a plain scan of every window.
template<class S>
inline S lower(S a, S b)
{
    return b < a ? b : a;
}
template<class S>
inline S higher(S a, S b)
{
    return a < b ? b : a;
}

// 32-byte lanes of a sample type (GCC vector extensions, two SSE2 halves on the baseline) and
// the mask type of their comparisons.
template<class S>
struct SqvLanes;
template<>
struct SqvLanes<unsigned char>
{
    typedef unsigned char Vector __attribute__((vector_size(32)));
    typedef signed char Mask __attribute__((vector_size(32)));
};
template<>
struct SqvLanes<unsigned short>
{
    typedef unsigned short Vector __attribute__((vector_size(32)));
    typedef short Mask __attribute__((vector_size(32)));
};
template<>
struct SqvLanes<float>
{
    typedef float Vector __attribute__((vector_size(32)));
    typedef int Mask __attribute__((vector_size(32)));
};

// Joins `count` samples of (minimum, maximum) pairs of a and b into `out`, which may be a: a
// vector at a time, the minima in the even lanes and the maxima in the odd ones.
template<class S>
__attribute__((always_inline)) inline void joinSamples(const S* a, const S* b, S* out, int count)
{
    using Vector = typename SqvLanes<S>::Vector;
    using Mask = typename SqvLanes<S>::Mask;
    constexpr int lanes = int(sizeof(Vector) / sizeof(S));
    Mask even;
    for (int i = 0; i < lanes; ++i) even[i] = (i % 2) ? 0 : -1;
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        Vector va, vb;
        std::memcpy(&va, a + i, sizeof(Vector));
        std::memcpy(&vb, b + i, sizeof(Vector));
        const Vector lo = vb < va ? vb : va;
        const Vector hi = va < vb ? vb : va;
        const Vector joined = even ? lo : hi;
        std::memcpy(out + i, &joined, sizeof(Vector));
    }
    for (; i < count; i += 2) {
        out[i] = lower(a[i], b[i]);
        out[i + 1] = higher(a[i + 1], b[i + 1]);
    }
}

QV_TARGET_CLONES void joinSamplesOf(const unsigned char* a, const unsigned char* b, unsigned char* out, int count)
{
    joinSamples(a, b, out, count);
}
QV_TARGET_CLONES void joinSamplesOf(const unsigned short* a, const unsigned short* b, unsigned short* out, int count)
{
    joinSamples(a, b, out, count);
}
QV_TARGET_CLONES void joinSamplesOf(const float* a, const float* b, float* out, int count)
{
    joinSamples(a, b, out, count);
}

// joinSamples of three rows in one pass: the down pass of windows of three rows.
template<class S>
__attribute__((always_inline)) inline void joinThreeSamples(const S* a, const S* b, const S* c, S* out, int count)
{
    using Vector = typename SqvLanes<S>::Vector;
    using Mask = typename SqvLanes<S>::Mask;
    constexpr int lanes = int(sizeof(Vector) / sizeof(S));
    Mask even;
    for (int i = 0; i < lanes; ++i) even[i] = (i % 2) ? 0 : -1;
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        Vector va, vb, vc;
        std::memcpy(&va, a + i, sizeof(Vector));
        std::memcpy(&vb, b + i, sizeof(Vector));
        std::memcpy(&vc, c + i, sizeof(Vector));
        Vector lo = vb < va ? vb : va;
        Vector hi = va < vb ? vb : va;
        lo = vc < lo ? vc : lo;
        hi = hi < vc ? vc : hi;
        const Vector joined = even ? lo : hi;
        std::memcpy(out + i, &joined, sizeof(Vector));
    }
    for (; i < count; i += 2) {
        out[i] = lower(lower(a[i], b[i]), c[i]);
        out[i + 1] = higher(higher(a[i + 1], b[i + 1]), c[i + 1]);
    }
}

QV_TARGET_CLONES void joinThreeSamplesOf(
    const unsigned char* a, const unsigned char* b, const unsigned char* c, unsigned char* out, int count)
{
    joinThreeSamples(a, b, c, out, count);
}
QV_TARGET_CLONES void joinThreeSamplesOf(
    const unsigned short* a, const unsigned short* b, const unsigned short* c, unsigned short* out, int count)
{
    joinThreeSamples(a, b, c, out, count);
}
QV_TARGET_CLONES void joinThreeSamplesOf(const float* a, const float* b, const float* c, float* out, int count)
{
    joinThreeSamples(a, b, c, out, count);
}

// One step of the extremes along a row: element j of lo and hi takes the extreme of itself and
// element j + offset of the sources, for the first `count` elements, a vector at a time. The
// sources may be lo and hi themselves: an element is written only after its last read.
template<class S>
__attribute__((always_inline)) inline void windowStep(
    const S* loSource, const S* hiSource, S* lo, S* hi, int count, int offset)
{
    using Vector = typename SqvLanes<S>::Vector;
    constexpr int lanes = int(sizeof(Vector) / sizeof(S));
    int j = 0;
    for (; j + lanes <= count; j += lanes) {
        Vector l, lNext, h, hNext;
        std::memcpy(&l, loSource + j, sizeof(Vector));
        std::memcpy(&lNext, loSource + j + offset, sizeof(Vector));
        std::memcpy(&h, hiSource + j, sizeof(Vector));
        std::memcpy(&hNext, hiSource + j + offset, sizeof(Vector));
        l = lNext < l ? lNext : l;
        h = h < hNext ? hNext : h;
        std::memcpy(lo + j, &l, sizeof(Vector));
        std::memcpy(hi + j, &h, sizeof(Vector));
    }
    for (; j < count; ++j) {
        lo[j] = lower(loSource[j], loSource[j + offset]);
        hi[j] = higher(hiSource[j], hiSource[j + offset]);
    }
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

// The minima and maxima of `width` pixels into a row of (minimum, maximum) pairs, element x of
// the sources joined with elements x + near and x + far.
template<class S>
__attribute__((always_inline)) inline void pairsOfRow(const S* lo, const S* hi, S* out, int width, int near, int far)
{
    int x = 0;
#if defined(__SSE2__)
    typedef S Half __attribute__((vector_size(16)));
    constexpr int lanes = int(16 / sizeof(S));
    for (; x + lanes <= width; x += lanes) {
        Half l, h, lNear, hNear, lFar, hFar;
        std::memcpy(&l, lo + x, sizeof(Half));
        std::memcpy(&h, hi + x, sizeof(Half));
        std::memcpy(&lNear, lo + x + near, sizeof(Half));
        std::memcpy(&hNear, hi + x + near, sizeof(Half));
        std::memcpy(&lFar, lo + x + far, sizeof(Half));
        std::memcpy(&hFar, hi + x + far, sizeof(Half));
        l = lNear < l ? lNear : l;
        h = h < hNear ? hNear : h;
        l = lFar < l ? lFar : l;
        h = h < hFar ? hFar : h;
        __m128i lBits, hBits;
        std::memcpy(&lBits, &l, sizeof(Half));
        std::memcpy(&hBits, &h, sizeof(Half));
        storePairs(lBits, hBits, out + 2 * x);
    }
#endif
    for (; x < width; ++x) {
        out[2 * x] = lower(lower(lo[x], lo[x + near]), lo[x + far]);
        out[2 * x + 1] = higher(higher(hi[x], hi[x + near]), hi[x + far]);
    }
}

// The across pass of one row, on the row itself: the sources hold the reduced samples of n =
// width + k - 1 pixels; `out` receives the (minimum, maximum) pairs of the windows of k pixels
// that start at its first `width` elements. The windows double (each element then covers 2, 4,
// 8 ... pixels) until three of them cover k, and a last step joins those three (from the
// window's start, from its end, and one between that closes the gap) and writes the pairs:
// about log2(k / 3) + 1 steps of a few loads, comparisons and a store per element, with no
// transposition of rows into lanes. lo and hi are scratch of n elements.
template<class S>
__attribute__((always_inline)) inline void rowWindows(
    const S* loSource, const S* hiSource, S* lo, S* hi, S* out, int n, int k)
{
    int span = 1;
    int valid = n;
    while (3 * span < k) {
        windowStep(loSource, hiSource, lo, hi, valid - span, span);
        loSource = lo;
        hiSource = hi;
        valid -= span;
        span *= 2;
    }
    // windows [0, span), [near, near + span) and [k - span, k): near <= span leaves no gap
    // after the first, near + span >= k - span none before the last (k <= 3 span)
    const int far = std::max(0, k - span);
    const int near = std::min(span, far);
    pairsOfRow(loSource, hiSource, out, valid - far, near, far);
}

QV_TARGET_CLONES void rowWindowsOf(const unsigned char* loSource, const unsigned char* hiSource, unsigned char* lo,
    unsigned char* hi, unsigned char* out, int n, int k)
{
    rowWindows(loSource, hiSource, lo, hi, out, n, k);
}
QV_TARGET_CLONES void rowWindowsOf(const unsigned short* loSource, const unsigned short* hiSource,
    unsigned short* lo, unsigned short* hi, unsigned short* out, int n, int k)
{
    rowWindows(loSource, hiSource, lo, hi, out, n, k);
}
QV_TARGET_CLONES void rowWindowsOf(
    const float* loSource, const float* hiSource, float* lo, float* hi, float* out, int n, int k)
{
    rowWindows(loSource, hiSource, lo, hi, out, n, k);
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
                windows.pairs(y, outRow.get()->data());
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
