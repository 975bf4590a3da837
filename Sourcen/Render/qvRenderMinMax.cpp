#include "Render/qvRenderMinMax.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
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

namespace {
// The extremes of a window are taken with the van Herk/Gil-Werman scheme: the line is cut into
// blocks of the window's length k; a running extreme from each block's start (prefix) and one
// from its end (suffix) give the extreme of any window of k as the suffix at its first element
// joined with the prefix at its last one: three comparisons per element whatever the radius.
// Minima and maxima are exact, so the result equals a plain scan of every window.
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

template<class Q>
inline void joinRows(const Q* a, const Q* b, Q* out, int width)
{
    joinSamplesOf(a->data(), b->data(), out->data(), 2 * width);
}

// The across pass runs on as many rows at once as a vector has lanes: element j of a line
// holds, lane by lane, pixel j of each row. lo and hi hold the reduced pixels of n elements;
// afterwards their first `width` elements hold the extremes of the windows of k elements that
// start there. The suffix lines are scratch.
template<class S>
__attribute__((always_inline)) inline void acrossWindows(S* lo, S* hi, S* loSuffix, S* hiSuffix, int n, int k, int width)
{
    using Vector = typename SqvLanes<S>::Vector;
    constexpr int lanes = int(sizeof(Vector) / sizeof(S));
    // Vectors pass by reference: a 32-byte value would change the baseline's calling convention.
    auto get = [](Vector& v, const S* line, int j) { std::memcpy(&v, line + size_t(j) * lanes, sizeof(Vector)); };
    auto put = [](S* line, int j, const Vector& v) { std::memcpy(line + size_t(j) * lanes, &v, sizeof(Vector)); };
    for (int b = 0; b < n; b += k) {
        const int e = std::min(b + k, n);
        // One step of a running extreme: element j joins it and it is stored at j.
        auto run = [&](int j, Vector& low, Vector& high, S* lowLine, S* highLine) {
            Vector l, h;
            get(l, lo, j);
            get(h, hi, j);
            low = l < low ? l : low;
            high = high < h ? h : high;
            put(lowLine, j, low);
            put(highLine, j, high);
        };
        Vector sl, sh, pl, ph;
        get(sl, lo, e - 1);
        get(sh, hi, e - 1);
        put(loSuffix, e - 1, sl);
        put(hiSuffix, e - 1, sh);
        for (int j = e - 2; j >= b; --j) run(j, sl, sh, loSuffix, hiSuffix);
        get(pl, lo, b);
        get(ph, hi, b);
        for (int j = b + 1; j < e; ++j) run(j, pl, ph, lo, hi);
    }
    // Element x takes the suffix at x and the prefix at x + k - 1; writing x never touches an
    // element that a later x still reads.
    Vector sl, pl, sh, ph;
    for (int x = 0; x < width; ++x) {
        get(sl, loSuffix, x);
        get(pl, lo, x + k - 1);
        get(sh, hiSuffix, x);
        get(ph, hi, x + k - 1);
        sl = pl < sl ? pl : sl;
        sh = sh < ph ? ph : sh;
        put(lo, x, sl);
        put(hi, x, sh);
    }
}

QV_TARGET_CLONES void acrossWindowsOf(
    unsigned char* lo, unsigned char* hi, unsigned char* loSuffix, unsigned char* hiSuffix, int n, int k, int width)
{
    acrossWindows(lo, hi, loSuffix, hiSuffix, n, k, width);
}
QV_TARGET_CLONES void acrossWindowsOf(unsigned short* lo, unsigned short* hi, unsigned short* loSuffix,
    unsigned short* hiSuffix, int n, int k, int width)
{
    acrossWindows(lo, hi, loSuffix, hiSuffix, n, k, width);
}
QV_TARGET_CLONES void acrossWindowsOf(float* lo, float* hi, float* loSuffix, float* hiSuffix, int n, int k, int width)
{
    acrossWindows(lo, hi, loSuffix, hiSuffix, n, k, width);
}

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

// Pixels of a tile of the transpositions between rows and lanes: 128 pixels of 32-byte lanes
// are 4 KiB of lane line each for the minima and the maxima.
constexpr int kTransposeColumns = 128;

#if defined(__SSE2__)
// 16-bit samples, whose lane lines hold 16 rows, move between rows and lanes in blocks of eight
// rows by eight pixels, transposed in registers: a load and a store per eight samples where the
// plain loops take one of each per sample.
constexpr int kLanes16 = 16;

// v[i] holds eight samples of row i; afterwards v[j] holds sample j of the eight rows.
inline void transposeEight(__m128i* v)
{
    const __m128i a0 = _mm_unpacklo_epi16(v[0], v[1]), a1 = _mm_unpackhi_epi16(v[0], v[1]);
    const __m128i a2 = _mm_unpacklo_epi16(v[2], v[3]), a3 = _mm_unpackhi_epi16(v[2], v[3]);
    const __m128i a4 = _mm_unpacklo_epi16(v[4], v[5]), a5 = _mm_unpackhi_epi16(v[4], v[5]);
    const __m128i a6 = _mm_unpacklo_epi16(v[6], v[7]), a7 = _mm_unpackhi_epi16(v[6], v[7]);
    const __m128i b0 = _mm_unpacklo_epi32(a0, a2), b1 = _mm_unpackhi_epi32(a0, a2);
    const __m128i b2 = _mm_unpacklo_epi32(a1, a3), b3 = _mm_unpackhi_epi32(a1, a3);
    const __m128i b4 = _mm_unpacklo_epi32(a4, a6), b5 = _mm_unpackhi_epi32(a4, a6);
    const __m128i b6 = _mm_unpacklo_epi32(a5, a7), b7 = _mm_unpackhi_epi32(a5, a7);
    v[0] = _mm_unpacklo_epi64(b0, b4);
    v[1] = _mm_unpackhi_epi64(b0, b4);
    v[2] = _mm_unpacklo_epi64(b1, b5);
    v[3] = _mm_unpackhi_epi64(b1, b5);
    v[4] = _mm_unpacklo_epi64(b2, b6);
    v[5] = _mm_unpackhi_epi64(b2, b6);
    v[6] = _mm_unpacklo_epi64(b3, b7);
    v[7] = _mm_unpackhi_epi64(b3, b7);
}

// Samples 0 .. count - 1 of 16 rows into the lane line from its element 0: element j, lane l
// = rows[l][j].
inline void rowsToLanes16(const unsigned short* const* rows, int count, unsigned short* line)
{
    int j = 0;
    for (; j + 8 <= count; j += 8)
        for (int half = 0; half < 2; ++half) {
            __m128i v[8];
            for (int i = 0; i < 8; ++i)
                v[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[8 * half + i] + j));
            transposeEight(v);
            for (int e = 0; e < 8; ++e)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(line + size_t(j + e) * kLanes16 + 8 * half), v[e]);
        }
    for (; j < count; ++j)
        for (int l = 0; l < kLanes16; ++l) line[size_t(j) * kLanes16 + l] = rows[l][j];
}

// Elements x0 .. x1 - 1 of the minimum and maximum lane lines into 16 rows of (minimum,
// maximum) pairs: rows[l][2x] = lo[x][l], rows[l][2x + 1] = hi[x][l].
inline void lanesToRows16(const unsigned short* lo, const unsigned short* hi, int x0, int x1, unsigned short* const* rows)
{
    int x = x0;
    for (; x + 8 <= x1; x += 8)
        for (int half = 0; half < 2; ++half) {
            __m128i low[8], high[8];
            for (int e = 0; e < 8; ++e) {
                low[e] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo + size_t(x + e) * kLanes16 + 8 * half));
                high[e] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi + size_t(x + e) * kLanes16 + 8 * half));
            }
            transposeEight(low);
            transposeEight(high);
            for (int i = 0; i < 8; ++i) {
                unsigned short* out = rows[8 * half + i] + 2 * size_t(x);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(low[i], high[i]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi16(low[i], high[i]));
            }
        }
    for (; x < x1; ++x)
        for (int l = 0; l < kLanes16; ++l) {
            rows[l][2 * size_t(x)] = lo[size_t(x) * kLanes16 + l];
            rows[l][2 * size_t(x) + 1] = hi[size_t(x) * kLanes16 + l];
        }
}
#endif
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
    Q neutral;
    neutral[0] = top;
    neutral[1] = bottom;

    try {
        // Each strip streams its rows: the across pass of input rows first - r to end - 1 + r
        // goes into a ring of rows, from which the down pass builds its blocks, so that no work
        // bitmap of the whole image is needed. Strips redo the 2r across rows they share.
        forEachRowStrip(0, height, stripThreadCount(), [&](int first, int end) {
            constexpr int lanes = int(sizeof(typename SqvLanes<S>::Vector) / sizeof(S));
            const int n = width + 2 * r;
            const size_t lineSize = size_t(n) * lanes;
            std::vector<S> lo(lineSize), hi(lineSize), loSuffix(lineSize), hiSuffix(lineSize);
            const int rowCount = end - first + 2 * r;
            // Input rows of the strip, kept alive for it; an input row that cannot be had is
            // left out of every window, and output rows whose window needed one stay as created.
            std::vector<CqvSmartPixelPointer<P>> inRows(static_cast<size_t>(rowCount));
            // gaps[i]: missing rows among the strip's first i.
            std::vector<int> gaps(static_cast<size_t>(rowCount) + 1, 0);
            for (int i = 0; i < rowCount; ++i) {
                inRows[size_t(i)] = input.getLineRef(first - r + i);
                gaps[size_t(i) + 1] = gaps[size_t(i)] + (inRows[size_t(i)].isNull() ? 1 : 0);
            }
            // The live rows of a block and the batch computed ahead of them.
            const int ringRows = 2 * k + lanes;
            std::vector<Q> ring(static_cast<size_t>(ringRows) * size_t(width));
            std::vector<Q> prefix(static_cast<size_t>(width));
            auto ringRow = [&](int i) { return ring.data() + size_t(i % ringRows) * size_t(width); };

            // Across: strip rows batch .. batch + lanes - 1 (as far as there are) into their ring
            // rows, each pixel first reduced to its (lowest, highest) considered sample. Both
            // transpositions, rows into lanes and back, go a tile of kTransposeColumns pixels at
            // a time: the tile's part of the lane lines stays in the first-level cache while every
            // row writes or reads its lane, where whole lines would pass through it once per row.
            const S* inputs[lanes];
            // A tile of one batch's rows reduced, for the transposition in registers.
            std::vector<S> reducedTile(C > 1 ? size_t(2) * lanes * kTransposeColumns : 0);
            auto across = [&](int batch) {
                const int rows = std::min(lanes, rowCount - batch);
                bool complete = rows == lanes;
                for (int l = 0; l < rows; ++l) {
                    const CqvSmartPixelPointer<P>& row = inRows[size_t(batch + l)];
                    inputs[l] = row.isNull() ? nullptr : reinterpret_cast<const S*>(row.get() - r);
                    complete = complete && inputs[l];
                }
#if defined(__SSE2__)
                if constexpr (std::is_same<S, unsigned short>::value) {
                    if (complete) {
                        for (int j0 = 0; j0 < n; j0 += kTransposeColumns) {
                            const int count = std::min(kTransposeColumns, n - j0);
                            S* const loTile = lo.data() + size_t(j0) * lanes;
                            S* const hiTile = hi.data() + size_t(j0) * lanes;
                            const S* tileRows[lanes];
                            if constexpr (C == 1) {
                                // A pixel of one sample is its own minimum and maximum.
                                for (int l = 0; l < lanes; ++l) tileRows[l] = inputs[l] + j0;
                                rowsToLanes16(tileRows, count, loTile);
                                std::memcpy(hiTile, loTile, size_t(count) * lanes * sizeof(S));
                            } else {
                                S* const loRows = reducedTile.data();
                                S* const hiRows = loRows + size_t(lanes) * kTransposeColumns;
                                for (int l = 0; l < lanes; ++l)
                                    reducePixels<S, C>(inputs[l] + size_t(j0) * C, count, considered, top,
                                        loRows + size_t(l) * kTransposeColumns, hiRows + size_t(l) * kTransposeColumns, 1);
                                for (int l = 0; l < lanes; ++l) tileRows[l] = loRows + size_t(l) * kTransposeColumns;
                                rowsToLanes16(tileRows, count, loTile);
                                for (int l = 0; l < lanes; ++l) tileRows[l] = hiRows + size_t(l) * kTransposeColumns;
                                rowsToLanes16(tileRows, count, hiTile);
                            }
                        }
                        acrossWindowsOf(lo.data(), hi.data(), loSuffix.data(), hiSuffix.data(), n, k, width);
                        S* outRows[lanes];
                        for (int l = 0; l < lanes; ++l) outRows[l] = ringRow(batch + l)->data();
                        lanesToRows16(lo.data(), hi.data(), 0, width, outRows);
                        return;
                    }
                }
#endif
                for (int j0 = 0; j0 < n; j0 += kTransposeColumns) {
                    const int count = std::min(kTransposeColumns, n - j0);
                    S* const loTile = lo.data() + size_t(j0) * lanes;
                    S* const hiTile = hi.data() + size_t(j0) * lanes;
                    for (int l = 0; l < rows; ++l) {
                        if (!inputs[l]) {
                            for (int j = 0; j < count; ++j) {
                                loTile[size_t(j) * lanes + l] = top;
                                hiTile[size_t(j) * lanes + l] = bottom;
                            }
                            continue;
                        }
                        reducePixels<S, C>(inputs[l] + size_t(j0) * C, count, considered, top, loTile + l,
                            hiTile + l, size_t(lanes));
                    }
                }
                acrossWindowsOf(lo.data(), hi.data(), loSuffix.data(), hiSuffix.data(), n, k, width);
                for (int x0 = 0; x0 < width; x0 += kTransposeColumns) {
                    const int x1 = std::min(width, x0 + kTransposeColumns);
                    for (int l = 0; l < rows; ++l) {
                        Q* out = ringRow(batch + l);
                        for (int x = x0; x < x1; ++x) {
                            out[x][0] = lo[size_t(x) * lanes + l];
                            out[x][1] = hi[size_t(x) * lanes + l];
                        }
                    }
                }
            };

            // Down: blocks of k rows from the strip's first window on. A block's suffixes replace
            // its across rows in the ring (no later block reads them); the next block's across
            // rows feed the running prefix.
            int acrossDone = 0;
            auto acrossUpTo = [&](int i) {
                for (; acrossDone <= i; acrossDone += lanes) across(acrossDone);
            };
            for (int b = 0; first + b < end; b += k) {
                acrossUpTo(b + k - 1);
                for (int i = k - 2; i >= 0; --i) joinRows(ringRow(b + i), ringRow(b + i + 1), ringRow(b + i), width);
                for (int i = 0; i < k; ++i) {
                    const int y = first + b + i;
                    if (y >= end) break;
                    if (i >= 1) {
                        acrossUpTo(b + k + i - 1);
                        if (i == 1)
                            std::copy(ringRow(b + k), ringRow(b + k) + width, prefix.data());
                        else
                            joinRows(prefix.data(), ringRow(b + k + i - 1), prefix.data(), width);
                    }
                    if (gaps[size_t(b + i + k)] != gaps[size_t(b + i)]) continue;
                    const CqvSmartPixelPointer<Q> outRow = result->getLineRef(y);
                    if (outRow.isNull()) continue;
                    if (i == 0)
                        std::copy(ringRow(b), ringRow(b) + width, outRow.get());
                    else
                        joinRows(ringRow(b + i), prefix.data(), outRow.get(), width);
                }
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
