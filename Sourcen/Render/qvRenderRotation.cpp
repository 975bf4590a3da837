#include "Render/qvRenderRotation.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Platform/qvSimd.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

CqvRenderRotation::CqvRenderRotation()
{
    setDefaultsApplied(true);
}

CqvRenderRotation::~CqvRenderRotation()
{
    CqvRenderRotation::reset();
}

void CqvRenderRotation::reset()
{
    mAngle = 0.0;
    setDefaultsApplied(true);
}

void CqvRenderRotation::setAngle(double degrees)
{
    if (!std::isfinite(degrees)) {
        mAngle = 0.0;
        return;
    }
    // One exact remainder instead of stepping by 360, which would take ages for a huge angle.
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0) angle += 360.0;
    mAngle = angle >= 360.0 ? 0.0 : angle;
}

namespace {
// floor() of a value well inside the int64 range, without the library call that the baseline
// instruction set needs for it.
inline int64_t floorToInt(double value)
{
    const int64_t truncated = int64_t(value);
    return double(truncated) > value ? truncated - 1 : truncated;
}

// Clamps the first index of an interpolation cell to the image and returns the second. Beyond
// the image the cell is the two outermost samples, its fraction kept, so destination pixels
// outside the turned source repeat their blend. The last sample itself is its own cell: it is
// read where it lies (an angle of 0 copies it) and a source of one sample never reaches the
// border.
inline int64_t clampCell(int64_t& first, int64_t last)
{
    if (first < 0) first = 0;
    if (first == last) return first;
    if (first > last) first = std::max<int64_t>(last - 1, 0);
    return std::min(first + 1, last);
}

// The destination is rendered in tiles of kTileRows x kTileColumns pixels: the source pixels
// that a tile reads (a band a few rows taller than the tile at small angles) stay in the core's
// first-level cache from one destination row of the tile to the next.
constexpr int kTileRows = 32;
constexpr int kTileColumns = 128;

// What every pixel of one run needs: the source rows, the turn in sixteenths of a pixel and
// the centres.
template<class Sample>
struct SqvTurn
{
    const Sample* const* rows;
    double sin16, cos16;
    int width, height; // of the destination
    int sourceCentreX, sourceCentreY;
    int64_t lastColumn, lastRow;
};

// Destination pixels x0 .. x1 - 1 of row y into `out` (pixel x0), one sample at a time.
template<class Sample, int C>
void turnSpan(const SqvTurn<Sample>& turn, int y, int x0, int x1, Sample* out)
{
    const int64_t dy = turn.height / 2 - y;
    const double rowSin = double(dy) * turn.sin16;
    const double rowCos = double(dy) * turn.cos16;
    for (int x = x0; x < x1; ++x, out += C) {
        const int64_t dx = turn.width / 2 - x;
        // Source position relative to the source centre in sixteenths, floored (not
        // truncated) on both axes, so that 0 degrees copies exactly.
        const int64_t t = floorToInt((rowSin - double(dx) * turn.cos16) + 0.5);
        const int64_t v = floorToInt(0.5 - (double(dx) * turn.sin16 + rowCos));
        int64_t sx = turn.sourceCentreX + (t >> 4);
        int64_t sy = turn.sourceCentreY + (v >> 4);
        const int fx = int(t & 15);
        const int fy = int(v & 15);
        const int64_t sx1 = clampCell(sx, turn.lastColumn);
        const int64_t sy1 = clampCell(sy, turn.lastRow);
        const Sample* top = turn.rows[size_t(sy)];
        const Sample* bottom = turn.rows[size_t(sy1)];
        const int32_t wA = (16 - fx) * (16 - fy), wB = fx * (16 - fy), wC = (16 - fx) * fy, wE = fx * fy;
        for (int c = 0; c < C; ++c) {
            const int32_t sum = int32_t(top[sx * C + c]) * wA + int32_t(top[sx1 * C + c]) * wB
                + int32_t(bottom[sx * C + c]) * wC + int32_t(bottom[sx1 * C + c]) * wE;
            out[c] = Sample((sum + 128) >> 8);
        }
    }
}

#if defined(__x86_64__)
// The AVX2 path of pixels of three or four channels: the same positions, computed four at a
// time with the same double operations (no fused multiply-add, so every rounding is the plain
// path's), the cell clamped in 32 bits, and each pixel's four neighbours blended in one
// register with the same integer weights. Only for sizes whose positions in sixteenths fit in
// 32 bits (turnFitsIn32Bits).
//
// A pixel's samples are read as 8 bytes from its first sample (16-bit) or 4 bytes (8-bit):
// for three 16-bit channels that is one sample beyond the pixel, which for the last column of
// the image still lies in the bitmap's border.
bool turnFitsIn32Bits(int width, int height, int sourceWidth, int sourceHeight)
{
    return 16.0 * (double(width) + double(height) + double(sourceWidth) + double(sourceHeight)) < double(1 << 30);
}

template<class Sample>
__attribute__((target("avx2"), always_inline)) inline __m128i loadPixel(const Sample* at)
{
    if constexpr (sizeof(Sample) == 2) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    } else {
        int32_t word;
        std::memcpy(&word, at, sizeof word);
        return _mm_cvtepu8_epi16(_mm_cvtsi32_si128(word));
    }
}

// clampCell on four first indices: the same cells, without branches.
__attribute__((target("avx2"), always_inline)) inline __m128i clampCells(
    __m128i first, __m128i last, __m128i belowLast, __m128i& second)
{
    const __m128i beyond = _mm_cmpgt_epi32(first, last);
    first = _mm_blendv_epi8(_mm_max_epi32(first, _mm_setzero_si128()), belowLast, beyond);
    second = _mm_min_epi32(_mm_add_epi32(first, _mm_set1_epi32(1)), last);
    return first;
}

template<class Sample, int C>
__attribute__((target("avx2"))) void turnSpanAvx2(const SqvTurn<Sample>& turn, int y, int x0, int x1, Sample* out)
{
    static_assert(C == 3 || C == 4, "one-channel pixels take the plain path");
    const int dy = turn.height / 2 - y;
    const __m256d rowSin = _mm256_set1_pd(double(dy) * turn.sin16);
    const __m256d rowCos = _mm256_set1_pd(double(dy) * turn.cos16);
    const __m256d sin16 = _mm256_set1_pd(turn.sin16);
    const __m256d cos16 = _mm256_set1_pd(turn.cos16);
    const __m256d half = _mm256_set1_pd(0.5);
    const __m128i centreX = _mm_set1_epi32(turn.sourceCentreX);
    const __m128i centreY = _mm_set1_epi32(turn.sourceCentreY);
    const __m128i lastX = _mm_set1_epi32(int(turn.lastColumn));
    const __m128i lastY = _mm_set1_epi32(int(turn.lastRow));
    const __m128i belowLastX = _mm_set1_epi32(std::max(int(turn.lastColumn) - 1, 0));
    const __m128i belowLastY = _mm_set1_epi32(std::max(int(turn.lastRow) - 1, 0));
    const __m128i fifteen = _mm_set1_epi32(15);
    const __m128i sixteen = _mm_set1_epi32(16);
    const __m128i channels = _mm_set1_epi32(C);
    // Samples are blended as signed 16-bit values (madd), so 16-bit ones are moved down by
    // 32768 and the 32768 x 256 that this takes off the weighted sum is added back.
    const __m128i flip = _mm_set1_epi16(sizeof(Sample) == 2 ? short(-32768) : 0);
    const __m128i bias = _mm_set1_epi32((sizeof(Sample) == 2 ? 32768 * 256 : 0) + 128);

    alignas(16) int32_t left[4], right[4], upper[4], lower[4], weightsTop[4], weightsBottom[4];
    int x = x0;
    while (x < x1) {
        const int dx = turn.width / 2 - x;
        const __m256d dxs = _mm256_set_pd(double(dx - 3), double(dx - 2), double(dx - 1), double(dx));
        const __m128i t = _mm256_cvttpd_epi32(
            _mm256_floor_pd(_mm256_add_pd(_mm256_sub_pd(rowSin, _mm256_mul_pd(dxs, cos16)), half)));
        const __m128i v = _mm256_cvttpd_epi32(
            _mm256_floor_pd(_mm256_sub_pd(half, _mm256_add_pd(_mm256_mul_pd(dxs, sin16), rowCos))));
        __m128i sx1, sy1;
        const __m128i sx = clampCells(_mm_add_epi32(centreX, _mm_srai_epi32(t, 4)), lastX, belowLastX, sx1);
        const __m128i sy = clampCells(_mm_add_epi32(centreY, _mm_srai_epi32(v, 4)), lastY, belowLastY, sy1);
        const __m128i fx = _mm_and_si128(t, fifteen);
        const __m128i fy = _mm_and_si128(v, fifteen);
        const __m128i gx = _mm_sub_epi32(sixteen, fx);
        const __m128i gy = _mm_sub_epi32(sixteen, fy);
        // (wA, wB) and (wC, wE) as pairs of 16-bit weights
        const __m128i wA = _mm_mullo_epi32(gx, gy), wB = _mm_mullo_epi32(fx, gy);
        const __m128i wC = _mm_mullo_epi32(gx, fy), wE = _mm_mullo_epi32(fx, fy);
        _mm_store_si128(reinterpret_cast<__m128i*>(weightsTop), _mm_or_si128(wA, _mm_slli_epi32(wB, 16)));
        _mm_store_si128(reinterpret_cast<__m128i*>(weightsBottom), _mm_or_si128(wC, _mm_slli_epi32(wE, 16)));
        _mm_store_si128(reinterpret_cast<__m128i*>(left), _mm_mullo_epi32(sx, channels));
        _mm_store_si128(reinterpret_cast<__m128i*>(right), _mm_mullo_epi32(sx1, channels));
        _mm_store_si128(reinterpret_cast<__m128i*>(upper), sy);
        _mm_store_si128(reinterpret_cast<__m128i*>(lower), sy1);
        const int count = std::min(4, x1 - x);
        for (int i = 0; i < count; ++i, out += C) {
            const Sample* top = turn.rows[upper[i]];
            const Sample* bottom = turn.rows[lower[i]];
            const __m128i topPair = _mm_xor_si128(
                _mm_unpacklo_epi16(loadPixel(top + left[i]), loadPixel(top + right[i])), flip);
            const __m128i bottomPair = _mm_xor_si128(
                _mm_unpacklo_epi16(loadPixel(bottom + left[i]), loadPixel(bottom + right[i])), flip);
            const __m128i sum = _mm_add_epi32(_mm_madd_epi16(topPair, _mm_set1_epi32(weightsTop[i])),
                _mm_madd_epi16(bottomPair, _mm_set1_epi32(weightsBottom[i])));
            const __m128i samples = _mm_srli_epi32(_mm_add_epi32(sum, bias), 8);
            const __m128i packed = _mm_packus_epi32(samples, samples);
            if constexpr (sizeof(Sample) == 2) {
                if constexpr (C == 4) {
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
                } else {
                    const int32_t firstTwo = _mm_cvtsi128_si32(packed);
                    std::memcpy(out, &firstTwo, sizeof firstTwo);
                    out[2] = Sample(_mm_extract_epi16(packed, 2));
                }
            } else {
                const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(packed, packed));
                std::memcpy(out, &bytes, C);
            }
        }
        x += count;
    }
}
#endif
} // namespace

template<class P>
bool CqvRenderRotation::renderBitmapT(const CqvBitmapT<P>& source, CqvBitmapT<P>& output) const
{
    constexpr int C = P::channels;
    using Sample = typename P::SampleType;
    const int sourceWidth = source.getWidth(), sourceHeight = source.getHeight();
    const int width = output.getWidth(), height = output.getHeight();
    if (!source.isLegal() || !output.isLegal()) return false;

    std::vector<CqvSmartPixelPointer<P>> handles(static_cast<size_t>(sourceHeight));
    std::vector<const Sample*> rows(static_cast<size_t>(sourceHeight));
    for (int y = 0; y < sourceHeight; ++y) {
        handles[size_t(y)] = source.getLineRef(y);
        if (handles[size_t(y)].isNull()) return false;
        rows[size_t(y)] = reinterpret_cast<const Sample*>(handles[size_t(y)].get());
    }

    const double theta = mAngle * 3.14159265358979 / 180.0;
    SqvTurn<Sample> turn;
    turn.rows = rows.data();
    turn.sin16 = 16.0 * std::sin(theta);
    turn.cos16 = 16.0 * std::cos(theta);
    turn.width = width;
    turn.height = height;
    turn.sourceCentreX = (sourceWidth - width) / 2 + width / 2;
    turn.sourceCentreY = (sourceHeight - height) / 2 + height / 2;
    turn.lastColumn = sourceWidth - 1;
    turn.lastRow = sourceHeight - 1;

    void (*span)(const SqvTurn<Sample>&, int, int, int, Sample*) = &turnSpan<Sample, C>;
#if defined(__x86_64__)
    if constexpr (C >= 3)
        if (NqvSimd::useAvx2() && turnFitsIn32Bits(width, height, sourceWidth, sourceHeight))
            span = &turnSpanAvx2<Sample, C>;
#endif

    std::atomic<bool> unreachable {false};
    forEachRowStrip(0, height, stripThreadCount(), [&](int first, int end) {
        Sample* outRows[kTileRows];
        CqvSmartPixelPointer<P> outHandles[kTileRows];
        for (int top = first; top < end; top += kTileRows) {
            const int bottom = std::min(end, top + kTileRows);
            for (int y = top; y < bottom; ++y) {
                outHandles[y - top] = output.getLineRef(y);
                if (outHandles[y - top].isNull()) {
                    unreachable = true;
                    return;
                }
                outRows[y - top] = reinterpret_cast<Sample*>(outHandles[y - top].get());
            }
            for (int left = 0; left < width; left += kTileColumns) {
                const int right = std::min(width, left + kTileColumns);
                for (int y = top; y < bottom; ++y) span(turn, y, left, right, outRows[y - top] + size_t(left) * C);
            }
        }
    });
    return !unreachable;
}

bool CqvRenderRotation::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front() || !output) return false;
    if (!(mAngle > -360.0 && mAngle < 360.0)) return false;
    const int id = inputs.front()->getPixelTypeId();
    if (id != qvPixelTypeIdRGBA8 && id != qvPixelTypeIdGray8 && id != qvPixelTypeIdRGBA16
        && id != qvPixelTypeIdRGB16 && id != qvPixelTypeIdGray16)
        return false;
    return NqvBitmapDispatch::withIdTypedPair(inputs.front(), output, false, [&](auto* typed, auto* out) {
        using Pixel = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (Pixel::isInteger && Pixel::maxValue > 1 && Pixel::channels != 2)
            return renderBitmapT(*typed, *out);
        else
            return false;
    });
}

#define QV_RENDER_ROTATION_INSTANCE(T, N, M)                                                                 \
    template bool CqvRenderRotation::renderBitmapT(                                                          \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&) const;
QV_RENDER_ROTATION_INSTANCE(unsigned char, 4, 255)
QV_RENDER_ROTATION_INSTANCE(unsigned char, 1, 255)
QV_RENDER_ROTATION_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_ROTATION_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_ROTATION_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_ROTATION_INSTANCE
