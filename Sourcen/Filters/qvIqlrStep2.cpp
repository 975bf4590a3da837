#include "Filters/qvIqlrSteps.h"

#include <algorithm>
#include <cmath>
#include <new>

// The second infrared step: a separable Gaussian blur of the infrared for the two scanner
// models that need one. A strip reads the m rows above and below it from the copy that the
// pre-pass made, so any cut into strips gives the bytes of one pass over the whole bitmap.
namespace NqvIqlrSteps {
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
        if (rows <= 0 || columns <= 0 || rect.bottom <= rect.top) return;
        const std::vector<double> w = makeGaussianKernel(m, state.blurRadius);
        double sum = 0.0;
        for (double weight : w) sum += weight;
        const int taps = 2 * m + 1;

        // Horizontal pass into the work rows. Each total adds its taps in kernel order, as the
        // plain convolution does; the loop over k outside only lets the columns run side by side.
        std::vector<Sample> work(size_t(rows * columns));
        std::vector<double> line(size_t(columns + 2 * m));
        std::vector<double> total(size_t(std::max(columns, rect.right - rect.left)));
        for (qint64 y = r0; y <= r1; ++y) {
            if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
            const auto row = source.getLineRef(int(y));
            if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
            const Sample* in = row.get()->data();
            for (qint64 i = 0; i < columns + 2 * m; ++i)
                line[size_t(i)] = double(in[c0 + std::clamp<qint64>(i - m, 0, columns - 1)]);
            std::fill(total.begin(), total.begin() + columns, 0.0);
            for (int k = 0; k < taps; ++k) {
                const double weight = w[size_t(k)];
                const double* from = line.data() + k;
                double* to = total.data();
                for (qint64 j = 0; j < columns; ++j) to[j] += weight * from[j];
            }
            Sample* out = work.data() + (y - r0) * columns;
            for (qint64 j = 0; j < columns; ++j) out[j] = Sample(int(total[size_t(j)] / sum));
        }

        // Vertical pass over the strip's own rows, rows clamped to the work rows.
        const qint64 outColumns = rect.right - rect.left;
        for (qint64 y = rect.top; y < rect.bottom; ++y) {
            if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
            std::fill(total.begin(), total.begin() + outColumns, 0.0);
            for (int k = 0; k < taps; ++k) {
                const qint64 from = std::clamp<qint64>(y - r0 - m + k, 0, rows - 1);
                const Sample* in = work.data() + from * columns + (rect.left - c0);
                const double weight = w[size_t(k)];
                double* to = total.data();
                for (qint64 x = 0; x < outColumns; ++x) to[x] += weight * double(in[x]);
            }
            const auto row = target.getLineRef(int(y));
            if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
            Sample* out = row.get()->data() + rect.left;
            for (qint64 x = 0; x < outColumns; ++x) out[x] = Sample(int(total[size_t(x)] / sum));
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
