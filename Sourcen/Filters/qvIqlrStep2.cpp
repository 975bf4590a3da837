#include "Filters/qvIqlrSteps.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

// The second infrared step: a separable Gaussian blur of the infrared for the two scanner
// models that need one. A strip reads the m rows above and below it from the copy that the
// pre-pass made, so any cut into strips gives the bytes of one pass over the whole bitmap.
namespace NqvIqlrSteps {
namespace {
// One line of the convolution: results[j] = trunc(inverseSum * the sum over k of
// w[k] * taps[k][j + k step]),
// over an input padded by m on each side (the horizontal pass: every tap the same line, step 1)
// or over the taps' rows (the vertical pass, step 0). Each column adds its taps in kernel order
// exactly as the plain loop does (no contraction, no reassociation), only several columns at
// once.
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
    for (; j < count; ++j) {
        double total = 0.0;
        for (int k = 0; k < tapCount; ++k) total += weights[k] * taps[k][j + k * step];
        results[j] = int(total * inverseSum);
    }
}

typedef double Lanes2 __attribute__((vector_size(16)));

void convolveTotalsBase(const double* const* taps, const double* weights, int tapCount, qint64 count, qint64 step,
    double inverseSum, int* results)
{
    convolveTotalsT<Lanes2, 2>(taps, weights, tapCount, count, step, inverseSum, results);
}

// The same sums four columns a register where the processor has the wider registers; the
// global -ffp-contract=off keeps fused multiply-adds out, so the bytes are those of the base.
__attribute__((target("avx2"))) void convolveTotalsAvx2(const double* const* taps, const double* weights,
    int tapCount, qint64 count, qint64 step, double inverseSum, int* results)
{
    const __m256d scale = _mm256_set1_pd(inverseSum);
    qint64 j = 0;
    for (; j + 16 <= count; j += 16) {
        __m256d a = _mm256_setzero_pd(), b = _mm256_setzero_pd(), c = _mm256_setzero_pd(),
                d = _mm256_setzero_pd();
        for (int k = 0; k < tapCount; ++k) {
            const double* p = taps[k] + j + k * step;
            const __m256d w = _mm256_set1_pd(weights[k]);
            a = _mm256_add_pd(a, _mm256_mul_pd(w, _mm256_loadu_pd(p)));
            b = _mm256_add_pd(b, _mm256_mul_pd(w, _mm256_loadu_pd(p + 4)));
            c = _mm256_add_pd(c, _mm256_mul_pd(w, _mm256_loadu_pd(p + 8)));
            d = _mm256_add_pd(d, _mm256_mul_pd(w, _mm256_loadu_pd(p + 12)));
        }
        // Truncation toward zero, as int() does.
        auto* out = reinterpret_cast<__m128i*>(results + j);
        _mm_storeu_si128(out, _mm256_cvttpd_epi32(_mm256_mul_pd(a, scale)));
        _mm_storeu_si128(out + 1, _mm256_cvttpd_epi32(_mm256_mul_pd(b, scale)));
        _mm_storeu_si128(out + 2, _mm256_cvttpd_epi32(_mm256_mul_pd(c, scale)));
        _mm_storeu_si128(out + 3, _mm256_cvttpd_epi32(_mm256_mul_pd(d, scale)));
    }
    for (; j < count; ++j) {
        double total = 0.0;
        for (int k = 0; k < tapCount; ++k) total += weights[k] * taps[k][j + k * step];
        results[j] = int(total * inverseSum);
    }
}

using ConvolveTotals = void (*)(const double* const*, const double*, int, qint64, qint64, double, int*);

void convolveTotals(const double* const* taps, const double* weights, int tapCount, qint64 count, qint64 step,
    double inverseSum, int* results)
{
    static const ConvolveTotals chosen = __builtin_cpu_supports("avx2") ? convolveTotalsAvx2 : convolveTotalsBase;
    chosen(taps, weights, tapCount, count, step, inverseSum, results);
}
} // namespace

template<class P>
void iqlr_20_BlurInfrared(const SqvIqlrState& state, CqvBitmapT<P>& target, const CqvBitmapT<P>& source,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context)
{
    using Sample = typename P::SampleType;
    try {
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
        std::vector<double> line(size_t(columns + 2 * m));
        std::vector<double> ring(size_t(taps) * size_t(columns));
        std::vector<int> results(size_t(std::max(columns, rect.right - rect.left)));
        qint64 filtered = 0; // rows 0 .. filtered - 1 (of r0 ..) are done
        const std::vector<const double*> fromLine(size_t(taps), line.data());
        auto filterRow = [&](qint64 i) {
            if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
            const auto row = source.getLineRef(int(r0 + i));
            if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
            const Sample* in = row.get()->data();
            // Columns outside the needed range repeat its edge.
            for (qint64 k = 0; k < columns + 2 * m; ++k)
                line[size_t(k)] = double(in[c0 + std::clamp<qint64>(k - m, 0, columns - 1)]);
            double* out = ring.data() + (i % taps) * columns;
            convolveTotals(fromLine.data(), w.data(), taps, columns, 1, inverseSum, results.data());
            // Kept as the work bitmap keeps them, in the sample width (the normalised weights
            // never reach beyond it).
            for (qint64 j = 0; j < columns; ++j) out[j] = double(Sample(results[size_t(j)]));
        };

        std::vector<const double*> rowsOfTaps(static_cast<size_t>(taps));
        const qint64 outColumns = rect.right - rect.left;
        for (qint64 y = rect.top; y < rect.bottom; ++y) {
            if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
            const qint64 last = std::clamp<qint64>(y - r0 + m, 0, rows - 1);
            while (filtered <= last) filterRow(filtered++);
            for (int k = 0; k < taps; ++k) {
                const qint64 i = std::clamp<qint64>(y - r0 - m + k, 0, rows - 1);
                rowsOfTaps[size_t(k)] = ring.data() + (i % taps) * columns + (rect.left - c0);
            }
            const auto row = target.getLineRef(int(y));
            if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
            Sample* out = row.get()->data() + rect.left;
            convolveTotals(rowsOfTaps.data(), w.data(), taps, outColumns, 0, inverseSum, results.data());
            for (qint64 x = 0; x < outColumns; ++x) out[x] = Sample(results[size_t(x)]);
        }
    } catch (EqvFilterErrorCode code) {
        context.fail(int(code));
    } catch (const std::bad_alloc&) {
        context.fail(EqvFilterErrorCode_OutOfMemory);
    } catch (...) {
        context.fail(EqvFilterErrorCode_Unknown);
    }
}

template void iqlr_20_BlurInfrared<ImageGrey8>(const SqvIqlrState&, CqvBitmapT<ImageGrey8>&,
    const CqvBitmapT<ImageGrey8>&, const SqvIqlrRect&, const SqvIqlrRunContext&);
template void iqlr_20_BlurInfrared<ImageGrey16>(const SqvIqlrState&, CqvBitmapT<ImageGrey16>&,
    const CqvBitmapT<ImageGrey16>&, const SqvIqlrRect&, const SqvIqlrRunContext&);
} // namespace NqvIqlrSteps
