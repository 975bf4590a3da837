#include "Filters/qvIqlrSteps.h"
#include "Platform/qvSimd.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

// The second infrared step: a separable Gaussian blur of the infrared for the two scanner
// models that need one. A strip reads the m rows above and below it from a source that no strip
// writes (the input itself, or a copy of it when the blur works in place), so any cut into
// strips gives the bytes of one pass over the whole bitmap.
namespace NqvIqlrSteps {
namespace {
// One column of the convolution: trunc(inverseSum * the sum over k of w[k] * taps[k][j + k step]),
// the taps added in kernel order. Every wider form below adds each column's taps in this order
// too (no contraction, no reassociation), only several columns at once, so all give its bytes.
inline int convolveOne(const double* const* taps, const double* weights, int tapCount, qint64 j, qint64 step,
    double inverseSum)
{
    double total = 0.0;
    for (int k = 0; k < tapCount; ++k) total += weights[k] * taps[k][j + k * step];
    return int(total * inverseSum);
}

// The whole line into results, over an input padded by m on each side (the horizontal pass:
// every tap the same line, step 1) or over the taps' rows (the vertical pass, step 0).
template<class Lanes, int Width>
inline void convolveTotalsT(const double* const* taps, const double* weights, int tapCount, qint64 count,
    qint64 step, double inverseSum, int* results)
{
    constexpr int block = 4 * Width;
    qint64 j = 0;
    for (; j + block <= count; j += block) {
        Lanes a {}, b {}, c {}, d {};
        for (int k = 0; k < tapCount; ++k) {
            const double* p = taps[k] + j + k * step;
            Lanes w;
            for (int l = 0; l < Width; ++l) w[l] = weights[k];
            Lanes x[4];
            std::memcpy(x, p, sizeof x);
            a += w * x[0];
            b += w * x[1];
            c += w * x[2];
            d += w * x[3];
        }
        const Lanes all[4] = {a, b, c, d};
        for (int l = 0; l < block; ++l) results[j + l] = int(all[l / Width][l % Width] * inverseSum);
    }
    for (; j < count; ++j) results[j] = convolveOne(taps, weights, tapCount, j, step, inverseSum);
}

typedef double Lanes2 __attribute__((vector_size(16)));

// The totals of the processor without the wider registers, in two-wide lanes; the caller
// stores them.
void convolveTotalsBase(const double* const* taps, const double* weights, int tapCount, qint64 count, qint64 step,
    double inverseSum, int* results)
{
    convolveTotalsT<Lanes2, 2>(taps, weights, tapCount, count, step, inverseSum, results);
}

// Where the wide form puts its truncated totals: a row of the ring, which holds them as the
// work bitmap would (whole numbers within the sample width), or a row of the target. The
// normalised weights keep every total of in-range samples within [0, sample maximum], so the
// ring needs no narrowing and the saturating packs of the target row narrow nothing.
// GCC 12's AVX-512 conversions start from a deliberately undefined register, which its flow
// analysis reports as uninitialised once inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
struct SqvRingSink
{
    double* out;
    __attribute__((target("avx2"))) void put4(qint64 j, __m128i v) const
    {
        _mm256_storeu_pd(out + j, _mm256_cvtepi32_pd(v));
    }
    __attribute__((target("avx512f"))) void put8(qint64 j, __m256i v) const
    {
        _mm512_storeu_pd(out + j, _mm512_cvtepi32_pd(v));
    }
    template<class Sample>
    void put1(qint64 j, int v) const
    {
        out[j] = double(Sample(v));
    }
};

template<class Sample>
struct SqvRowSink
{
    Sample* out;
    __attribute__((target("avx2"))) void put4(qint64 j, __m128i v) const
    {
        const __m128i words = _mm_packus_epi32(v, v);
        if constexpr (sizeof(Sample) == 2) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j), words);
        } else {
            const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
            std::memcpy(out + j, &bytes, 4);
        }
    }
    __attribute__((target("avx2"))) void put8(qint64 j, __m256i v) const
    {
        put4(j, _mm256_castsi256_si128(v));
        put4(j + 4, _mm256_extracti128_si256(v, 1));
    }
    template<class>
    void put1(qint64 j, int v) const
    {
        out[j] = Sample(v);
    }
};

// The line in four-column registers, eight of them at once: that many independent sums hide
// the latency of the additions. The global -ffp-contract=off keeps fused multiply-adds out, so
// the bytes are those of the base. Truncation toward zero, as int() does.
template<class Sample, class Sink>
__attribute__((target("avx2"))) void convolveAvx2(const double* const* taps, const double* weights, int tapCount,
    qint64 count, qint64 step, double inverseSum, const Sink& sink)
{
    const __m256d scale = _mm256_set1_pd(inverseSum);
    qint64 j = 0;
    for (; j + 32 <= count; j += 32) {
        __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0, s7 = s0;
        for (int k = 0; k < tapCount; ++k) {
            const double* p = taps[k] + j + k * step;
            const __m256d w = _mm256_set1_pd(weights[k]);
            s0 = _mm256_add_pd(s0, _mm256_mul_pd(w, _mm256_loadu_pd(p)));
            s1 = _mm256_add_pd(s1, _mm256_mul_pd(w, _mm256_loadu_pd(p + 4)));
            s2 = _mm256_add_pd(s2, _mm256_mul_pd(w, _mm256_loadu_pd(p + 8)));
            s3 = _mm256_add_pd(s3, _mm256_mul_pd(w, _mm256_loadu_pd(p + 12)));
            s4 = _mm256_add_pd(s4, _mm256_mul_pd(w, _mm256_loadu_pd(p + 16)));
            s5 = _mm256_add_pd(s5, _mm256_mul_pd(w, _mm256_loadu_pd(p + 20)));
            s6 = _mm256_add_pd(s6, _mm256_mul_pd(w, _mm256_loadu_pd(p + 24)));
            s7 = _mm256_add_pd(s7, _mm256_mul_pd(w, _mm256_loadu_pd(p + 28)));
        }
        sink.put4(j, _mm256_cvttpd_epi32(_mm256_mul_pd(s0, scale)));
        sink.put4(j + 4, _mm256_cvttpd_epi32(_mm256_mul_pd(s1, scale)));
        sink.put4(j + 8, _mm256_cvttpd_epi32(_mm256_mul_pd(s2, scale)));
        sink.put4(j + 12, _mm256_cvttpd_epi32(_mm256_mul_pd(s3, scale)));
        sink.put4(j + 16, _mm256_cvttpd_epi32(_mm256_mul_pd(s4, scale)));
        sink.put4(j + 20, _mm256_cvttpd_epi32(_mm256_mul_pd(s5, scale)));
        sink.put4(j + 24, _mm256_cvttpd_epi32(_mm256_mul_pd(s6, scale)));
        sink.put4(j + 28, _mm256_cvttpd_epi32(_mm256_mul_pd(s7, scale)));
    }
    for (; j + 4 <= count; j += 4) {
        __m256d s = _mm256_setzero_pd();
        for (int k = 0; k < tapCount; ++k) {
            const __m256d w = _mm256_set1_pd(weights[k]);
            s = _mm256_add_pd(s, _mm256_mul_pd(w, _mm256_loadu_pd(taps[k] + j + k * step)));
        }
        sink.put4(j, _mm256_cvttpd_epi32(_mm256_mul_pd(s, scale)));
    }
    for (; j < count; ++j) sink.template put1<Sample>(j, convolveOne(taps, weights, tapCount, j, step, inverseSum));
}

// The same in eight-column registers where the processor has them: half the instructions
// for the same sums.
template<class Sample, class Sink>
__attribute__((target("avx512f"))) void convolveAvx512(const double* const* taps, const double* weights,
    int tapCount, qint64 count, qint64 step, double inverseSum, const Sink& sink)
{
    const __m512d scale = _mm512_set1_pd(inverseSum);
    qint64 j = 0;
    for (; j + 64 <= count; j += 64) {
        __m512d s0 = _mm512_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0, s7 = s0;
        for (int k = 0; k < tapCount; ++k) {
            const double* p = taps[k] + j + k * step;
            const __m512d w = _mm512_set1_pd(weights[k]);
            s0 = _mm512_add_pd(s0, _mm512_mul_pd(w, _mm512_loadu_pd(p)));
            s1 = _mm512_add_pd(s1, _mm512_mul_pd(w, _mm512_loadu_pd(p + 8)));
            s2 = _mm512_add_pd(s2, _mm512_mul_pd(w, _mm512_loadu_pd(p + 16)));
            s3 = _mm512_add_pd(s3, _mm512_mul_pd(w, _mm512_loadu_pd(p + 24)));
            s4 = _mm512_add_pd(s4, _mm512_mul_pd(w, _mm512_loadu_pd(p + 32)));
            s5 = _mm512_add_pd(s5, _mm512_mul_pd(w, _mm512_loadu_pd(p + 40)));
            s6 = _mm512_add_pd(s6, _mm512_mul_pd(w, _mm512_loadu_pd(p + 48)));
            s7 = _mm512_add_pd(s7, _mm512_mul_pd(w, _mm512_loadu_pd(p + 56)));
        }
        sink.put8(j, _mm512_cvttpd_epi32(_mm512_mul_pd(s0, scale)));
        sink.put8(j + 8, _mm512_cvttpd_epi32(_mm512_mul_pd(s1, scale)));
        sink.put8(j + 16, _mm512_cvttpd_epi32(_mm512_mul_pd(s2, scale)));
        sink.put8(j + 24, _mm512_cvttpd_epi32(_mm512_mul_pd(s3, scale)));
        sink.put8(j + 32, _mm512_cvttpd_epi32(_mm512_mul_pd(s4, scale)));
        sink.put8(j + 40, _mm512_cvttpd_epi32(_mm512_mul_pd(s5, scale)));
        sink.put8(j + 48, _mm512_cvttpd_epi32(_mm512_mul_pd(s6, scale)));
        sink.put8(j + 56, _mm512_cvttpd_epi32(_mm512_mul_pd(s7, scale)));
    }
    for (; j + 8 <= count; j += 8) {
        __m512d s = _mm512_setzero_pd();
        for (int k = 0; k < tapCount; ++k) {
            const __m512d w = _mm512_set1_pd(weights[k]);
            s = _mm512_add_pd(s, _mm512_mul_pd(w, _mm512_loadu_pd(taps[k] + j + k * step)));
        }
        sink.put8(j, _mm512_cvttpd_epi32(_mm512_mul_pd(s, scale)));
    }
    for (; j < count; ++j) sink.template put1<Sample>(j, convolveOne(taps, weights, tapCount, j, step, inverseSum));
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// 2 with eight-column registers, 1 with four-column ones, 0 without either.
int registerLevel()
{
    return NqvSimd::useAvx512() ? 2 : NqvSimd::useAvx2() ? 1 : 0;
}

bool haveAvx2()
{
    return registerLevel() >= 1;
}

// The samples as doubles, four a register.
template<class Sample>
__attribute__((target("avx2"))) void widenAvx2(const Sample* in, qint64 count, double* out)
{
    qint64 k = 0;
    for (; k + 4 <= count; k += 4) {
        __m128i four;
        if constexpr (sizeof(Sample) == 2) {
            four = _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + k)));
        } else {
            int bytes;
            std::memcpy(&bytes, in + k, 4);
            four = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(bytes));
        }
        _mm256_storeu_pd(out + k, _mm256_cvtepi32_pd(four));
    }
    for (; k < count; ++k) out[k] = double(in[k]);
}

template<class Sample>
void widen(const Sample* in, qint64 count, double* out)
{
    if (haveAvx2()) return widenAvx2(in, count, out);
    for (qint64 k = 0; k < count; ++k) out[k] = double(in[k]);
}

// The horizontal pass of one line into a row of the ring.
template<class Sample>
void filterIntoRing(const double* const* taps, const double* weights, int tapCount, qint64 count, double inverseSum,
    double* ring, int* results)
{
    if (registerLevel() == 2)
        return convolveAvx512<Sample>(taps, weights, tapCount, count, 1, inverseSum, SqvRingSink {ring});
    if (haveAvx2()) return convolveAvx2<Sample>(taps, weights, tapCount, count, 1, inverseSum, SqvRingSink {ring});
    convolveTotalsBase(taps, weights, tapCount, count, 1, inverseSum, results);
    for (qint64 j = 0; j < count; ++j) ring[j] = double(Sample(results[j]));
}

// The vertical pass of the ring's rows into a row of the target.
template<class Sample>
void blendIntoRow(const double* const* taps, const double* weights, int tapCount, qint64 count, double inverseSum,
    Sample* out, int* results)
{
    if (registerLevel() == 2)
        return convolveAvx512<Sample>(taps, weights, tapCount, count, 0, inverseSum, SqvRowSink<Sample> {out});
    if (haveAvx2())
        return convolveAvx2<Sample>(taps, weights, tapCount, count, 0, inverseSum, SqvRowSink<Sample> {out});
    convolveTotalsBase(taps, weights, tapCount, count, 0, inverseSum, results);
    for (qint64 x = 0; x < count; ++x) out[x] = Sample(results[x]);
}
} // namespace

template<class P>
void iqlr_20_BlurInfrared(const SqvIqlrState& state, CqvBitmapT<P>& target, const CqvBitmapT<P>& source,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using Sample = typename P::SampleType;
    guarded(context, [&] {
        const int m = int(std::ceil(state.blurRadius));
        if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
        const qint64 height = state.imageInfo.height, width = state.imageInfo.width;
        const qint64 r0 = std::max<qint64>(rect.top - m, 0), r1 = std::min(rect.bottom - 1 + m, height - 1);
        const qint64 c0 = std::max<qint64>(rect.left - m, 0), c1 = std::min(rect.right - 1 + m, width - 1);
        const qint64 rows = r1 - r0 + 1, columns = c1 - c0 + 1;
        if (rows <= 0 || columns <= 0 || rect.bottom <= rect.top || rect.right <= rect.left) return;
        const std::vector<double> w = makeGaussianKernel(m, state.blurRadius);
        double sum = 0.0;
        for (double weight : w) sum += weight;
        const double inverseSum = 1.0 / sum;
        const int taps = 2 * m + 1;

        // The horizontally filtered rows (truncated, as the work bitmap holds them) in a ring
        // of one row per tap: the vertical pass of an output row needs only those.
        // Every entry is written before it is read: none needs clearing first.
        const std::unique_ptr<double[]> line(new double[size_t(columns + 2 * m)]);
        const std::unique_ptr<double[]> ring(new double[size_t(taps) * size_t(columns)]);
        const std::unique_ptr<int[]> results(new int[size_t(std::max(columns, rect.right - rect.left))]);
        qint64 filtered = 0; // rows 0 .. filtered - 1 (of r0 ..) are done
        const std::vector<const double*> fromLine(size_t(taps), line.get());
        auto filterRow = [&](qint64 i) {
            if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
            const auto row = source.getLineRef(int(r0 + i));
            if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
            const Sample* in = row.get()->data() + c0;
            // Columns outside the needed range repeat its edge.
            double* padded = line.get();
            std::fill(padded, padded + m, double(in[0]));
            widen(in, columns, padded + m);
            std::fill(padded + m + columns, padded + columns + 2 * m, double(in[columns - 1]));
            filterIntoRing<Sample>(fromLine.data(), w.data(), taps, columns, inverseSum,
                ring.get() + (i % taps) * columns, results.get());
        };

        std::vector<const double*> rowsOfTaps(static_cast<size_t>(taps));
        const qint64 outColumns = rect.right - rect.left;
        for (qint64 y = rect.top; y < rect.bottom; ++y) {
            if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
            const qint64 last = std::clamp<qint64>(y - r0 + m, 0, rows - 1);
            while (filtered <= last) filterRow(filtered++);
            for (int k = 0; k < taps; ++k) {
                const qint64 i = std::clamp<qint64>(y - r0 - m + k, 0, rows - 1);
                rowsOfTaps[size_t(k)] = ring.get() + (i % taps) * columns + (rect.left - c0);
            }
            const auto row = target.getLineRef(int(y));
            if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
            blendIntoRow<Sample>(rowsOfTaps.data(), w.data(), taps, outColumns, inverseSum,
                row.get()->data() + rect.left, results.get());
        }
    });
}

template void iqlr_20_BlurInfrared<ImageGrey8>(const SqvIqlrState&, CqvBitmapT<ImageGrey8>&,
    const CqvBitmapT<ImageGrey8>&, const SqvIqlrRect&, const SqvIqlrRunContext&);
template void iqlr_20_BlurInfrared<ImageGrey16>(const SqvIqlrState&, CqvBitmapT<ImageGrey16>&,
    const CqvBitmapT<ImageGrey16>&, const SqvIqlrRect&, const SqvIqlrRunContext&);
} // namespace NqvIqlrSteps
