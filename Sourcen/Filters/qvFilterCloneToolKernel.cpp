// The blend kernel and the brush's alpha images of the clone tool, and the parameter-set form of
// the scan-frame enclosure.
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvFilterCloneToolAlpha.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvSampleCast.h"
#include "Platform/qvSimd.h"
#include "Render/qvCursors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QV_CLONE_AVX2 1
#endif

namespace {
// Image row y of a bitmap that may be a linked view of a row band.
template<class P>
P* rowOf(const CqvBitmapT<P>& bitmap, int y)
{
    const int local = y - bitmap.getTotalLinkOffset();
    if (local < 0 || local >= bitmap.getHeight()) return nullptr;
    return bitmap.getLineRef(local).get();
}

// n / 255 for every weight an 8-bit alpha can give, for the blend of float samples.
struct SqvWeights
{
    double w[256];
    SqvWeights()
    {
        for (int n = 0; n < 256; ++n) w[n] = n / 255.0;
    }
};
const SqvWeights& weights()
{
    static const SqvWeights table;
    return table;
}

// x / 255 truncated for every 32-bit x, by the reciprocal rounded up (2^39 / 255).
inline quint32 divideBy255(quint32 x)
{
    return quint32((quint64(x) * 0x80808081ull) >> 39);
}

#if defined(__SSE2__)
// Sixteen 8-bit four-channel pixels blended as the scalar blend does, (s n + b (255 - n)) / 255
// truncated, where the mask `kept` (per column) is 0; the others keep their value. `rose` has a
// bit for each column that changes.
void blendFourBytePixels(const uchar* source, const uchar* base, uchar* destination, __m128i weights, __m128i kept,
    unsigned rose)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i one = _mm_set1_epi16(1);
    for (int group = 0; group < 4; ++group, weights = _mm_srli_si128(weights, 4), kept = _mm_srli_si128(kept, 4)) {
        if (!((rose >> (4 * group)) & 0xFu)) continue;
        // Each of the group's four weights (and masks) over its pixel's four channels.
        __m128i n = _mm_unpacklo_epi8(weights, weights);
        n = _mm_unpacklo_epi16(n, n);
        __m128i keep = _mm_unpacklo_epi8(kept, kept);
        keep = _mm_unpacklo_epi16(keep, keep);
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 16 * group));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + 16 * group));
        __m128i* to = reinterpret_cast<__m128i*>(destination + 16 * group);
        const __m128i d = _mm_loadu_si128(to);
        __m128i halves[2];
        for (int half = 0; half < 2; ++half) {
            const __m128i nn = half ? _mm_unpackhi_epi8(n, zero) : _mm_unpacklo_epi8(n, zero);
            const __m128i ss = half ? _mm_unpackhi_epi8(s, zero) : _mm_unpacklo_epi8(s, zero);
            const __m128i bb = half ? _mm_unpackhi_epi8(b, zero) : _mm_unpacklo_epi8(b, zero);
            // At most 255 x 255, so the sum fits 16 bits; x / 255 = (x + 1 + (x >> 8)) >> 8 there.
            const __m128i x = _mm_add_epi16(_mm_mullo_epi16(ss, nn), _mm_mullo_epi16(bb, _mm_sub_epi16(full, nn)));
            halves[half] = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        }
        const __m128i blended = _mm_packus_epi16(halves[0], halves[1]);
        _mm_storeu_si128(to, _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, blended)));
    }
}
#endif

#if defined(QV_CLONE_AVX2)
// Sixteen 16-bit three-channel pixels blended as the scalar blend does, (s n + b (255 - n)) / 255
// truncated, where the mask `kept` (per column) is 0; the others keep their value. The sum is
// taken as ((s - 32768) n + (b - 32768) (255 - n)) + 32768 x 255 so that the signed multiply-add
// holds it, and it stays below 2^24, where a float holds it exactly and the correctly rounded
// quotient by 255 never reaches the next whole number: truncating it gives the exact quotient.
__attribute__((target("avx2"), always_inline)) inline __m256i blendQuotient(
    __m256i pairs, __m256i factors, __m256i offset, __m256 divisor)
{
    const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(pairs, factors), offset);
    return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(sum), divisor));
}

__attribute__((target("avx2"))) void blendSixteenRgb16(
    const quint16* source, const quint16* base, quint16* destination, __m128i weights, __m128i kept)
{
    // Sample k of the sixteen pixels takes the weight of column k / 3.
    alignas(16) static const uchar columnOfSample[3][16] = {
        {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
        {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
        {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15}};
    const __m256i bias = _mm256_set1_epi16(short(0x8000));
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i offset = _mm256_set1_epi32(32768 * 255);
    const __m256 divisor = _mm256_set1_ps(255.0f);
    for (int part = 0; part < 3; ++part) {
        const __m128i pick = _mm_load_si128(reinterpret_cast<const __m128i*>(columnOfSample[part]));
        const __m256i n = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(weights, pick));
        const __m256i keep = _mm256_cvtepi8_epi16(_mm_shuffle_epi8(kept, pick));
        const __m256i s = _mm256_xor_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 16 * part)), bias);
        const __m256i b = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + 16 * part)), bias);
        __m256i* to = reinterpret_cast<__m256i*>(destination + 16 * part);
        const __m256i d = _mm256_loadu_si256(to);
        const __m256i rest = _mm256_sub_epi16(full, n);
        const __m256i low = blendQuotient(_mm256_unpacklo_epi16(s, b), _mm256_unpacklo_epi16(n, rest), offset, divisor);
        const __m256i high = blendQuotient(_mm256_unpackhi_epi16(s, b), _mm256_unpackhi_epi16(n, rest), offset, divisor);
        _mm256_storeu_si256(to, _mm256_blendv_epi8(_mm256_packus_epi32(low, high), d, keep));
    }
}
#endif

// The columns [first, last] of an alpha row that pass a set of tests; empty when first > last.
struct SqvSpan
{
    int first;
    int last;
    SqvSpan cut(int lo, int hi) const { return {std::max(first, lo), std::min(last, hi)}; }
};

template<class P>
bool copyPasteT(const CqvBitmapT<P>& source, CqvBitmapT<P>& destination, const CqvBitmapT<P>& base,
    const CqvCloneAlphaPlane& alpha, QImage& coverage, const QRect& frame, float opacity, const QRect& alphaRect,
    const QRect& sourceRect, const QRect& destinationRect, const QRect& destinationClip, const QRect& sourceClip)
{
    using T = typename P::SampleType;
    constexpr int channels = P::channels;
    const int cap = std::min(std::max(roundHalfAwayFromZero(double(opacity) * 255.0), 0), 255);
    const int dxOffset = destinationRect.left() - alphaRect.left();
    const int sxOffset = sourceRect.left() - destinationRect.left();
    const QRect window = alpha.window();
    // Columns c for which the destination, the source and the coverage pixel all exist.
    SqvSpan columns {window.left(), window.right()};
    columns = columns.cut(destinationClip.left() - alphaRect.left() - dxOffset,
        destinationClip.right() - alphaRect.left() - dxOffset);
    const int sxShift = alphaRect.left() + dxOffset + sxOffset;
    columns = columns.cut(sourceClip.left() - sxShift, sourceClip.right() - sxShift);
    columns = columns.cut(frame.left() - sxShift, frame.right() - sxShift);
    columns = columns.cut(-alphaRect.left(), coverage.width() - 1 - alphaRect.left());
    if (columns.first > columns.last || window.isEmpty()) return true;
    const double* weightOf = weights().w;

    for (int j = window.top(); j <= window.bottom(); ++j) {
        const int dy = destinationRect.top() + j;
        const int sy = sourceRect.top() + j;
        const int cy = alphaRect.top() + j;
        if (dy < destinationClip.top() || dy > destinationClip.bottom()) continue;
        if (sy < sourceClip.top() || sy > sourceClip.bottom() || sy < frame.top() || sy > frame.bottom()) continue;
        if (cy < 0 || cy >= coverage.height()) continue;
        const SqvSpan span = columns.cut(alpha.first(j), alpha.last(j));
        if (span.first > span.last) continue;
        P* out = rowOf(destination, dy);
        const P* in = rowOf(source, sy);
        const P* under = rowOf(base, dy);
        if (!out || !in || !under) continue;
        const uchar* alphaRow = alpha.row(j);
        uchar* covered = coverage.scanLine(cy) + alphaRect.left();
        // The three rows by the alpha image's column.
        const int dxOf = alphaRect.left() + dxOffset;
        const P* const fromRow = in + dxOf + sxOffset;
        const P* const baseRow = under + dxOf;
        P* const toRow = out + dxOf;
        const auto blend = [&](int c, int n) {
            const P& s = fromRow[c];
            const P& b = baseRow[c];
            P& d = toRow[c];
            if constexpr (std::is_integral<T>::value) {
                // Exact: (s n + b (255 - n)) / 255 truncated. It never exceeds the maximum, and a
                // pixel whose source equals its base keeps its value (the double form can fall
                // one short of it).
                const quint32 rest = quint32(255 - n);
                for (int k = 0; k < channels; ++k)
                    d[k] = T(divideBy255(quint32(s[k]) * quint32(n) + quint32(b[k]) * rest));
            } else {
                constexpr double maximum = double(P::maxValue);
                const double w = weightOf[n];
                for (int k = 0; k < channels; ++k)
                    d[k] = T(std::min(double(s[k]) * w + double(b[k]) * (1.0 - w), maximum));
            }
        };
        int c = span.first;
#if defined(__SSE2__)
        // Sixteen columns at a time: the new weights go into the coverage map at once, and only
        // the columns whose weight rose are blended; where none rose (the brush's flat core over
        // its predecessors) the sixteen cost one comparison.
        const __m128i capLevel = _mm_set1_epi8(char(cap));
        // Four 8-bit four-channel pixels at a time, or sixteen 16-bit three-channel ones on AVX2,
        // where the rows do not overlap, so that the order of reads and writes cannot matter.
        constexpr bool fourBytes = std::is_same<T, uchar>::value && channels == 4;
        constexpr bool rgb16 = std::is_same<T, quint16>::value && channels == 3;
#if defined(QV_CLONE_AVX2)
        const bool wide = rgb16 && NqvSimd::useAvx2();
#else
        constexpr bool wide = false;
#endif
        const bool packed = (fourBytes || wide)
            && (toRow + span.last < fromRow + span.first || fromRow + span.last < toRow + span.first)
            && (toRow + span.last < baseRow + span.first || baseRow + span.last < toRow + span.first);
        for (; c + 15 <= span.last; c += 16) {
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(covered + c));
            const __m128i wanted = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alphaRow + c));
            const __m128i raised = _mm_max_epu8(before, _mm_min_epu8(capLevel, wanted));
            const __m128i kept = _mm_cmpeq_epi8(raised, before);
            unsigned rose = unsigned(~_mm_movemask_epi8(kept)) & 0xFFFFu;
            if (!rose) continue;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(covered + c), raised);
            if constexpr (fourBytes) {
                if (packed) {
                    blendFourBytePixels(reinterpret_cast<const uchar*>(fromRow + c),
                        reinterpret_cast<const uchar*>(baseRow + c), reinterpret_cast<uchar*>(toRow + c), raised,
                        kept, rose);
                    continue;
                }
            }
#if defined(QV_CLONE_AVX2)
            if constexpr (rgb16) {
                if (packed) {
                    blendSixteenRgb16(reinterpret_cast<const quint16*>(fromRow + c),
                        reinterpret_cast<const quint16*>(baseRow + c), reinterpret_cast<quint16*>(toRow + c), raised,
                        kept);
                    continue;
                }
            }
#endif
            alignas(16) uchar weight[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(weight), raised);
            for (; rose; rose &= rose - 1) {
                const int i = __builtin_ctz(rose);
                blend(c + i, weight[i]);
            }
        }
#endif
        for (; c <= span.last; ++c) {
            const int before = covered[c];
            const int n = std::max(before, std::min(cap, int(alphaRow[c])));
            if (n <= before) continue;
            blend(c, n);
            covered[c] = uchar(n);
        }
    }
    return true;
}

// The gradient falloff as the raster painter's 1024-entry colour table gives it: the position
// is taken to the nearest entry, then the level is interpolated between the stops.
constexpr float kTableSteps = 1023.0f;
float tablePosition(float t)
{
    const float index = std::min(std::max(float(int(t * kTableSteps + 0.5f)), 0.0f), kTableSteps);
    return index * (1.0f / kTableSteps);
}

// A pixel whose centre lies this far from a straight edge is wholly on one side of it.
constexpr float kEdgeReach = 0.7072f;

// Level at relative distance d from the centre (or the band's middle): `level` up to the
// hardness h, falling linearly to 0 at 1.
float falloff(float d, float h, float level)
{
    if (d <= h) return level;
    if (d >= 1.0f) return 0.0f;
    return level * (1.0f - d) / (1.0f - h);
}

uchar toByte(float value)
{
    return uchar(std::min(std::max(int(value + 0.5f), 0), 255));
}

// The x interval (pixel columns, centres at x + 0.5) where lo <= a (x + 0.5) + c <= hi.
SqvSpan linearSpan(double a, double c, double lo, double hi)
{
    if (std::abs(a) < 1e-12) {
        if (c < lo || c > hi) return {1, 0};
        return {std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2};
    }
    double x0 = (lo - c) / a - 0.5;
    double x1 = (hi - c) / a - 0.5;
    if (x0 > x1) std::swap(x0, x1);
    const double limit = 1e9;
    return {int(std::max(std::floor(x0), -limit)), int(std::min(std::ceil(x1), limit))};
}

// The part of a pixel (the unit square around its centre) on the inner side of a straight edge
// at signed distance s from the centre (positive inside), the edge's unit normal being (nx, ny):
// the exact area, as an antialiasing rasteriser takes it.
float edgeCoverage(float s, float nx, float ny)
{
    float a = std::abs(nx);
    float b = std::abs(ny);
    if (a < b) std::swap(a, b);
    const float outer = (a + b) * 0.5f;
    if (s >= outer) return 1.0f;
    if (s <= -outer) return 0.0f;
    if (b < 1e-4f) return s / a + 0.5f;
    const float inner = (a - b) * 0.5f;
    if (s < -inner) return (s + outer) * (s + outer) / (2.0f * a * b);
    if (s > inner) return 1.0f - (outer - s) * (outer - s) / (2.0f * a * b);
    return b / (2.0f * a) + (s + inner) / a;
}

#if defined(QV_CLONE_AVX2)
// What a soft segment's band needs to work out a row of its pixels on its own.
struct SqvBandRow
{
    float u0, v0;
    float ux, uy, nx, ny;
    float halfWidth, length, inverseWidth;
    const float* table;
};

// edgeCoverage for eight distances s to edges that share the normal (nx, ny), branch by branch
// in the same arithmetic, each lane taking the branch the scalar form takes.
__attribute__((target("avx2"), always_inline)) inline __m256 edgeCoverage8(__m256 s, float nx, float ny)
{
    float a = std::abs(nx);
    float b = std::abs(ny);
    if (a < b) std::swap(a, b);
    const float outerValue = (a + b) * 0.5f;
    const __m256 outer = _mm256_set1_ps(outerValue);
    const __m256 va = _mm256_set1_ps(a);
    __m256 cover;
    if (b < 1e-4f) {
        cover = _mm256_add_ps(_mm256_div_ps(s, va), _mm256_set1_ps(0.5f));
    } else {
        const float innerValue = (a - b) * 0.5f;
        const __m256 inner = _mm256_set1_ps(innerValue);
        const __m256 twoAB = _mm256_set1_ps(2.0f * a * b);
        const __m256 below = _mm256_add_ps(s, outer);
        const __m256 above = _mm256_sub_ps(outer, s);
        const __m256 low = _mm256_div_ps(_mm256_mul_ps(below, below), twoAB);
        const __m256 high = _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_div_ps(_mm256_mul_ps(above, above), twoAB));
        const __m256 middle
            = _mm256_add_ps(_mm256_set1_ps(b / (2.0f * a)), _mm256_div_ps(_mm256_add_ps(s, inner), va));
        cover = _mm256_blendv_ps(middle, high, _mm256_cmp_ps(s, inner, _CMP_GT_OQ));
        cover = _mm256_blendv_ps(cover, low, _mm256_cmp_ps(s, _mm256_set1_ps(-innerValue), _CMP_LT_OQ));
    }
    cover = _mm256_blendv_ps(cover, _mm256_setzero_ps(), _mm256_cmp_ps(s, _mm256_set1_ps(-outerValue), _CMP_LE_OQ));
    return _mm256_blendv_ps(cover, _mm256_set1_ps(1.0f), _mm256_cmp_ps(s, outer, _CMP_GE_OQ));
}

// std::max(x, 0.0f) lane by lane, zero's sign included.
__attribute__((target("avx2"), always_inline)) inline __m256 notBelowZero(__m256 x)
{
    return _mm256_blendv_ps(x, _mm256_setzero_ps(), _mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_LT_OQ));
}

// Columns first to last of a row of the band over what the row holds, eight at a time, as the
// scalar band works each pixel out. Returns the first column not done.
__attribute__((target("avx2"))) int bandRowAvx2(const SqvBandRow& band, uchar* out, int first, int last)
{
    const __m256 ux = _mm256_set1_ps(band.ux), nx = _mm256_set1_ps(band.nx);
    const __m256 u0 = _mm256_set1_ps(band.u0), v0 = _mm256_set1_ps(band.v0);
    const __m256 halfWidth = _mm256_set1_ps(band.halfWidth), length = _mm256_set1_ps(band.length);
    const __m256 inverseWidth = _mm256_set1_ps(band.inverseWidth);
    const __m256 reach = _mm256_set1_ps(kEdgeReach), outside = _mm256_set1_ps(-kEdgeReach);
    const __m256 half = _mm256_set1_ps(0.5f), steps = _mm256_set1_ps(kTableSteps), one = _mm256_set1_ps(1.0f);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i zero = _mm256_setzero_si256(), top = _mm256_set1_epi32(1023), byteTop = _mm256_set1_epi32(255);
    int x = first;
    for (; x + 7 <= last; x += 8) {
        const __m256 column = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes));
        const __m256 u = _mm256_add_ps(u0, _mm256_mul_ps(ux, column));
        const __m256 v = _mm256_add_ps(v0, _mm256_mul_ps(nx, column));
        const __m256 side = _mm256_sub_ps(halfWidth, _mm256_andnot_ps(sign, v));
        const __m256 end = _mm256_min_ps(u, _mm256_sub_ps(length, u));
        const __m256 away = _mm256_or_ps(_mm256_cmp_ps(side, outside, _CMP_LE_OQ), _mm256_cmp_ps(end, outside, _CMP_LE_OQ));
        if (_mm256_movemask_ps(away) == 0xFF) continue;
        const __m256i underBytes = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + x)));
        const __m256 under = _mm256_cvtepi32_ps(underBytes);
        __m256i entry = _mm256_cvttps_epi32(
            _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(half, _mm256_mul_ps(v, inverseWidth)), steps), half));
        entry = _mm256_min_epi32(_mm256_max_epi32(entry, zero), top);
        const __m256 line = _mm256_i32gather_ps(band.table, entry, 4);
        __m256 cover = one;
        const __m256 nearSide = _mm256_cmp_ps(side, reach, _CMP_LT_OQ);
        if (_mm256_movemask_ps(nearSide)) {
            const __m256 across = notBelowZero(_mm256_sub_ps(
                _mm256_add_ps(edgeCoverage8(_mm256_sub_ps(halfWidth, v), band.nx, band.ny),
                    edgeCoverage8(_mm256_add_ps(halfWidth, v), band.nx, band.ny)),
                one));
            cover = _mm256_blendv_ps(cover, across, nearSide);
        }
        const __m256 nearEnd = _mm256_cmp_ps(end, reach, _CMP_LT_OQ);
        if (_mm256_movemask_ps(nearEnd)) {
            const __m256 along = notBelowZero(_mm256_sub_ps(
                _mm256_add_ps(edgeCoverage8(u, band.ux, band.uy), edgeCoverage8(_mm256_sub_ps(length, u), band.ux, band.uy)),
                one));
            cover = _mm256_blendv_ps(cover, _mm256_mul_ps(cover, along), nearEnd);
        }
        // Wholly inside: the level alone, as the scalar band returns it.
        const __m256 inside = _mm256_andnot_ps(_mm256_or_ps(nearSide, nearEnd), _mm256_set1_ps(-1.0f));
        __m256 value = _mm256_add_ps(_mm256_mul_ps(line, cover), _mm256_mul_ps(under, _mm256_sub_ps(one, cover)));
        value = _mm256_blendv_ps(value, line, inside);
        __m256i level
            = _mm256_min_epi32(_mm256_max_epi32(_mm256_cvttps_epi32(_mm256_add_ps(value, half)), zero), byteTop);
        level = _mm256_blendv_epi8(level, underBytes, _mm256_castps_si256(away));
        const __m256i words = _mm256_packus_epi32(level, level);
        const __m256i bytes = _mm256_packus_epi16(words, words);
        const __m128i eight = _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), eight);
    }
    return x;
}
#endif

SqvSpan hull(SqvSpan a, SqvSpan b)
{
    if (a.first > a.last) return b;
    if (b.first > b.last) return a;
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}
} // namespace

QPointF cloneSegmentHalfWidthVector(const QPoint& p0, const QPoint& p1, int radius)
{
    const double dx = p0.x() - p1.x();
    const double dy = p0.y() - p1.y();
    if (dx == 0.0) return QPointF(radius, 0.0);
    if (dy == 0.0) return QPointF(0.0, radius);
    const double m = -dy / dx;
    const double by = radius / std::sqrt(m * m + 1.0);
    return QPointF(m * by, by);
}

const uchar* CqvCloneAlphaPlane::capImage(int stamp, float hardness, float level)
{
    // The centres are whole pixels and the pixels' centres lie half a pixel off, so four times the
    // squared distance, (2 dx + 1)^2 + (2 dy + 1)^2, is a whole number; the falloff is taken from
    // it as a table by that number would give it. The image spans the offsets -(r + 1) .. r + 1
    // from the centre (r = stamp / 2) in both directions, which covers a cap rectangle whichever
    // way its centre was rounded.
    const int reach = 2 * (stamp + 2) + 1;
    if (stamp <= 0 || double(reach) * double(reach) * 2.0 > double(1 << 22)) return nullptr;
    if (stamp != mCapKey.stamp || hardness != mCapKey.hardness || level != mCapKey.level) {
        const int half = stamp / 2 + 1;
        const int side = 2 * half + 1;
        mCap.resize(size_t(side) * size_t(side));
        const float inverse = 1.0f / (float(stamp) * 0.5f);
        for (int j = 0; j < side; ++j) {
            const int ty = 2 * (j - half) + 1;
            for (int i = 0; i < side; ++i) {
                const int tx = 2 * (i - half) + 1;
                const int q = tx * tx + ty * ty;
                mCap[size_t(j) * size_t(side) + size_t(i)]
                    = toByte(falloff(tablePosition(std::sqrt(float(q)) * 0.5f * inverse), hardness, level));
            }
        }
        mCapKey = {stamp, hardness, level};
    }
    return mCap.data();
}

void CqvCloneAlphaPlane::reset(const QSize& size, const QRect& window)
{
    mSize = size;
    mWindow = window & QRect(QPoint(0, 0), size);
    if (mWindow.isEmpty()) mWindow = QRect();
    const size_t rows = size_t(std::max(mWindow.height(), 0));
    mValues.assign(rows * size_t(std::max(mWindow.width(), 0)), uchar(0));
    mFirst.assign(rows, 0);
    mLast.assign(rows, -1);
}

void CqvCloneAlphaPlane::makeStamp(const QSize& size, float hardness, float opacity, const QRect& window)
{
    reset(size, window);
    if (mWindow.isEmpty()) return;
    const float h = std::min(std::max(hardness, 0.2f), 0.99f);
    const float o = std::min(std::max(opacity, 0.2f), 1.0f);
    const float level = float(roundHalfAwayFromZero(double(o) * 255.0));
    const QPoint centre = QRect(QPoint(1, 1), size).center();
    const float radius = float(size.width()) * 0.5f;
    if (!(radius > 0.0f)) return;
    const float inverse = 1.0f / radius;
    for (int y = mWindow.top(); y <= mWindow.bottom(); ++y) {
        const float py = float(y) + 0.5f - float(centre.y());
        if (py * py >= radius * radius) continue;
        const float half = std::sqrt(radius * radius - py * py);
        const int from = std::max(int(std::floor(float(centre.x()) - half - 0.5f)), mWindow.left());
        const int to = std::min(int(std::ceil(float(centre.x()) + half - 0.5f)), mWindow.right());
        if (from > to) continue;
        uchar* out = rowRef(y);
        // A stroke has one stamp, so its falloff is worked out here rather than tabled.
        for (int x = from; x <= to; ++x) {
            const float px = float(x) + 0.5f - float(centre.x());
            out[x] = toByte(falloff(tablePosition(std::sqrt(px * px + py * py) * inverse), h, level));
        }
        mFirst[size_t(y - mWindow.top())] = from;
        mLast[size_t(y - mWindow.top())] = to;
    }
}

void CqvCloneAlphaPlane::makeSegment(const QSize& size, const QPoint& p0, const QPoint& p1, int radius,
    float hardness, float opacity, bool skipStartCap, bool skipEndCap, const QRect& window)
{
    reset(size, window);
    if (mWindow.isEmpty() || radius <= 0) return;
    const int stamp = int(2 * radius);
    const float level = float(std::min(std::max(int(opacity * 255.0f), 0), 255));
    const float h = std::min(std::max(hardness, 0.2f), 1.0f);
    const bool soft = h < 1.0f;

    struct SqvCap
    {
        bool drawn;
        QRect rect;
    };
    QPoint endOffset(0, 0);
    if (!soft) endOffset = QPoint(p1.x() <= p0.x() ? 1 : 0, p1.y() <= p0.y() ? 1 : 0);
    const SqvCap caps[2] = {{!skipStartCap, QRect(p0 - QPoint(radius, radius), QSize(stamp, stamp))},
        {!skipEndCap, QRect(p1 - QPoint(radius, radius) + endOffset, QSize(stamp, stamp))}};

    // The band: along-axis u from p0 (0 to its length), across v; the half-width vector as the
    // line's gradient takes it.
    const double ex = p1.x() - p0.x();
    const double ey = p1.y() - p0.y();
    const double length = std::sqrt(ex * ex + ey * ey);
    const bool band = length > 0.0;
    const QPointF halfWidthVector = cloneSegmentHalfWidthVector(p0, p1, radius);
    const double bx = halfWidthVector.x();
    const double by = halfWidthVector.y();
    const double ux = band ? ex / length : 0.0;
    const double uy = band ? ey / length : 0.0;
    const double nx = bx / radius;
    const double ny = by / radius;
    const float halfWidth = float(radius);
    const float gradientHalf = (1.0f - h) * 0.5f;
    const float inverseGradientHalf = gradientHalf > 0.0f ? 1.0f / gradientHalf : 0.0f;
    const float inverseWidth = 1.0f / (2.0f * halfWidth);
    const float inverseCapRadius = 1.0f / (float(stamp) * 0.5f);
    // A soft cap's falloff by the pixel's offset from the cap's centre, kept while the brush stays
    // the same; null for a cap too large to keep.
    const uchar* capValues = soft ? capImage(stamp, h, level) : nullptr;
    const int capHalf = stamp / 2 + 1;
    const int capSide = 2 * capHalf + 1;
    // The band's gradient by its colour-table entry, kept while the brush stays the same.
    if (soft != mBandKey.soft || gradientHalf != mBandKey.gradientHalf || level != mBandKey.level) {
        for (int i = 0; i < 1024; ++i) {
            const float t = float(i) * (1.0f / kTableSteps);
            const float edge = std::min(t, 1.0f - t);
            mBand[size_t(i)]
                = !soft || edge >= gradientHalf ? level : level * std::max(edge, 0.0f) * inverseGradientHalf;
        }
        mBandKey = {soft, gradientHalf, level};
    }
    const float* const bandTable = mBand.data();
    const float fux = float(ux), fuy = float(uy), fnx = float(nx), fny = float(ny), flength = float(length);
#if defined(QV_CLONE_AVX2)
    const bool wide = NqvSimd::useAvx2();
#endif

    // What the caps of row y give column x, over what lies beneath.
    const auto capsAt = [&](const bool capRow[2], int x, int y) {
        float under = 0.0f;
        for (int k = 0; k < 2; ++k) {
            const SqvCap& cap = caps[k];
            if (!capRow[k] || x < cap.rect.left() || x > cap.rect.right()) continue;
            if (soft) {
                // A soft cap covers what lies beneath.
                const QPoint centre = cap.rect.center();
                const float px = float(x) + 0.5f - float(centre.x());
                const float py = float(y) + 0.5f - float(centre.y());
                under = float(toByte(falloff(tablePosition(std::sqrt(px * px + py * py) * inverseCapRadius), h, level)));
            } else {
                // The inscribed ellipse, antialiased, over what lies beneath.
                const float half = float(stamp) * 0.5f;
                const float px = float(x) + 0.5f - (float(cap.rect.left()) + half);
                const float py = float(y) + 0.5f - (float(cap.rect.top()) + half);
                const float distance = std::sqrt(px * px + py * py);
                // The raster painter fills the ellipse flattened into chords, which lie about
                // 0.05 pixel inside the curve at these sizes.
                const float inside = half - 0.05f - distance;
                const float cover = inside >= kEdgeReach ? 1.0f
                    : inside <= -kEdgeReach           ? 0.0f
                                                      : edgeCoverage(inside, px / distance, py / distance);
                under = level * cover + under * (1.0f - cover);
            }
        }
        return under;
    };
    // The band over `under` at column x of a row whose u and v at column 0 are u0 and v0 (rising by
    // ux and nx per column); `under` itself where the band does not reach. The band's linear
    // gradient across it is black at its edges and the level over the middle h of its width.
    const auto bandOver = [&](float under, float u0, float v0, int x) __attribute__((always_inline)) {
        const float u = u0 + fux * float(x);
        const float v = v0 + fnx * float(x);
        const float side = halfWidth - std::abs(v);
        const float end = std::min(u, flength - u);
        if (side <= -kEdgeReach || end <= -kEdgeReach) return under;
        const int entry = std::min(std::max(int((0.5f - v * inverseWidth) * kTableSteps + 0.5f), 0), 1023);
        const float line = bandTable[entry];
        // Wholly inside the band: its own level, nothing of what lies beneath.
        if (side >= kEdgeReach && end >= kEdgeReach) return line;
        float cover = 1.0f;
        // Both sides of the band and both flat ends, each a straight edge; only a pixel within
        // reach of one is partly covered.
        if (side < kEdgeReach)
            cover = std::max(edgeCoverage(halfWidth - v, fnx, fny) + edgeCoverage(halfWidth + v, fnx, fny) - 1.0f, 0.0f);
        if (end < kEdgeReach)
            cover *= std::max(edgeCoverage(u, fux, fuy) + edgeCoverage(flength - u, fux, fuy) - 1.0f, 0.0f);
        return line * cover + under * (1.0f - cover);
    };

    for (int y = mWindow.top(); y <= mWindow.bottom(); ++y) {
        const double cy = double(y) + 0.5 - p0.y();
        SqvSpan span {1, 0};
        for (const SqvCap& cap : caps)
            if (cap.drawn && y >= cap.rect.top() && y <= cap.rect.bottom())
                span = hull(span, {cap.rect.left(), cap.rect.right()});
        SqvSpan both {1, 0};
        if (band) {
            // u = (x + 0.5 - p0.x) ux + cy uy, v likewise; one pixel of margin for the antialiasing.
            const SqvSpan along = linearSpan(ux, cy * uy - p0.x() * ux, -1.0, length + 1.0);
            const SqvSpan across = linearSpan(nx, cy * ny - p0.x() * nx, -radius - 1.0, radius + 1.0);
            both = {std::max(along.first, across.first), std::min(along.last, across.last)};
            span = hull(span, both);
        }
        span = span.cut(mWindow.left(), mWindow.right());
        if (span.first > span.last) continue;
        uchar* out = rowRef(y);
        // Per row: which caps this row crosses; the band's u and v at column 0.
        const bool capRow[2] = {caps[0].drawn && y >= caps[0].rect.top() && y <= caps[0].rect.bottom(),
            caps[1].drawn && y >= caps[1].rect.top() && y <= caps[1].rect.bottom()};
        const float u0 = float((0.5 - p0.x()) * ux + cy * uy);
        const float v0 = float((0.5 - p0.x()) * nx + cy * ny);
        if (soft) {
            // The caps first, the later one over the earlier, each its kept row or worked out; then
            // the band over them where it reaches. Elsewhere the row stays 0.
            for (int k = 0; k < 2; ++k) {
                if (!capRow[k]) continue;
                const SqvSpan part = span.cut(caps[k].rect.left(), caps[k].rect.right());
                if (part.first > part.last) continue;
                if (capValues) {
                    const QPoint centre = caps[k].rect.center();
                    const uchar* values = capValues + size_t(y - centre.y() + capHalf) * size_t(capSide)
                        + size_t(part.first - centre.x() + capHalf);
                    std::copy(values, values + (part.last - part.first + 1), out + part.first);
                } else {
                    const bool only[2] = {k == 0, k == 1};
                    for (int x = part.first; x <= part.last; ++x) out[x] = uchar(capsAt(only, x, y));
                }
            }
            const SqvSpan reached = both.cut(span.first, span.last);
            const auto edge = [&](int x) { out[x] = toByte(bandOver(float(out[x]), u0, v0, x)); };
            int x = reached.first;
#if defined(QV_CLONE_AVX2)
            if (wide && reached.first <= reached.last)
                x = bandRowAvx2({u0, v0, fux, fuy, fnx, fny, halfWidth, flength, inverseWidth, bandTable}, out,
                    reached.first, reached.last);
#endif
            for (; x <= reached.last; ++x) edge(x);
        } else {
            for (int x = span.first; x <= span.last; ++x) {
                const float under = capsAt(capRow, x, y);
                out[x] = toByte(band ? bandOver(under, u0, v0, x) : under);
            }
        }
        mFirst[size_t(y - mWindow.top())] = span.first;
        mLast[size_t(y - mWindow.top())] = span.last;
    }
}

void CqvCloneAlphaPlane::takeImage(const QImage& image)
{
    reset(image.size(), QRect(QPoint(0, 0), image.size()));
    if (mWindow.isEmpty()) return;
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < mSize.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = rowRef(y);
        for (int x = 0; x < mSize.width(); ++x) out[x] = uchar(qRed(in[x]));
        mLast[size_t(y)] = mSize.width() - 1;
    }
}

QImage CqvCloneAlphaPlane::toImage(bool transparent) const
{
    QImage image(mSize, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(transparent ? Qt::transparent : Qt::black);
    for (int y = mWindow.top(); y <= mWindow.bottom() && !mWindow.isEmpty(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* in = row(y);
        for (int x = first(y); x <= last(y); ++x)
            out[x] = transparent ? qRgba(0, 0, 0, in[x]) : qRgb(in[x], in[x], in[x]);
    }
    return image;
}

bool cloneBlendWithAlphaPlane(const CqvBitmapBase* sourceRows, CqvBitmapBase* destinationRows,
    const CqvBitmapBase* baseRows, const CqvCloneAlphaPlane& alpha, QImage& coverageMap, const QRect& frameRect,
    float opacity, const QRect& alphaRect, const QRect& sourceRect, const QRect& destinationRect,
    const QRect& destinationClip, const QRect& sourceClip)
{
    if (!sourceRows || !destinationRows || !baseRows) return false;
    const int id = destinationRows->getPixelTypeId();
    if (sourceRows->getPixelTypeId() != id || baseRows->getPixelTypeId() != id) {
        qvDebug("Not cloning because of typeID mismatch");
        return false;
    }
    if (coverageMap.isNull() || coverageMap.format() != QImage::Format_Grayscale8) return false;
    const bool done = NqvBitmapDispatch::withIdTypedBitmap(destinationRows, false, [&](auto* destination) {
        using Bitmap = std::remove_pointer_t<decltype(destination)>;
        using P = typename Bitmap::Pixel;
        if constexpr (P::pixelTypeId == 2) {
            return false;
        } else {
            const Bitmap* source = Bitmap::castFrom(sourceRows);
            const Bitmap* base = Bitmap::castFrom(baseRows);
            if (!source || !base) return false;
            return copyPasteT(*source, *destination, *base, alpha, coverageMap, frameRect, opacity, alphaRect,
                sourceRect, destinationRect, destinationClip, sourceClip);
        }
    });
    if (!done) qvDebug("F:%s L:%i f:%s Error", "qvFilterCloneTool.cpp", 687, Q_FUNC_INFO);
    return done;
}

bool CqvFilterCloneTool::copyPasteWithAlphaMap(const CqvBitmapBase* sourceRows, CqvBitmapBase* destinationRows,
    const CqvBitmapBase* baseRows, const QImage& alphaImage, QImage& coverageMap, const QRect& frameRect,
    float opacity, const QRect& alphaRect, const QRect& sourceRect, const QRect& destinationRect,
    const QRect& destinationClip, const QRect& sourceClip)
{
    if (alphaImage.isNull()) {
        // The checks and log lines come first, as for a painted image.
        if (!sourceRows || !destinationRows || !baseRows) return false;
        if (sourceRows->getPixelTypeId() != destinationRows->getPixelTypeId()
            || baseRows->getPixelTypeId() != destinationRows->getPixelTypeId())
            qvDebug("Not cloning because of typeID mismatch");
        return false;
    }
    CqvCloneAlphaPlane alpha;
    alpha.takeImage(alphaImage);
    return cloneBlendWithAlphaPlane(sourceRows, destinationRows, baseRows, alpha, coverageMap, frameRect, opacity,
        alphaRect, sourceRect, destinationRect, destinationClip, sourceClip);
}

QImage createStampAlphaImage(const QSize& size, float hardness, float opacity, bool transparent)
{
    CqvCloneAlphaPlane alpha;
    alpha.makeStamp(size, hardness, opacity, QRect(QPoint(0, 0), size));
    return alpha.toImage(transparent);
}

QImage createSegmentAlphaImage(const QRect& rect, const QPoint& p0, const QPoint& p1, int radius, float hardness,
    float opacity, bool skipStartCap, bool skipEndCap)
{
    CqvCloneAlphaPlane alpha;
    alpha.makeSegment(rect.size(), p0, p1, radius, hardness, opacity, skipStartCap, skipEndCap,
        QRect(QPoint(0, 0), rect.size()));
    return alpha.toImage(false);
}

void CqvParameterSet::getRectD(const std::string& key, CqvRectT<double>& rect) const
{
    if (!contains(key)) return;
    QString text;
    getString(key, text);
    const CqvQString value(text);
    rect.top = valueTokenToDouble(value, 0);
    rect.left = valueTokenToDouble(value, 1);
    rect.bottom = valueTokenToDouble(value, 2);
    rect.right = valueTokenToDouble(value, 3);
}

void CqvParameterSet::setRectD(const std::string& key, const CqvRectT<double>& rect)
{
    (*this)[key] = CqvQString(doubleToValueString(rect.top).toQString() + doubleToValueString(rect.left).toQString()
        + doubleToValueString(rect.bottom).toQString() + doubleToValueString(rect.right).toQString());
}

namespace {
// The brush cursor of the panels draws the same footprint as the brush paints.
const bool stampMakerRegistered = (registerBrushStampImageMaker(&createStampAlphaImage), true);
} // namespace
