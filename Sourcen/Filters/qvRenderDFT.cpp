#include "Filters/qvRenderDFT.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

#include <fftw3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

namespace {
using SqvComplex = CqvComplexT<double>;
using SqvComplexPixel = CqvPixelT<SqvComplex, 1, 1>;
static_assert(sizeof(SqvComplex) == sizeof(fftw_complex), "a complex sample is FFTW's pair of doubles");
static_assert(sizeof(SqvComplexPixel) == sizeof(fftw_complex), "a one-channel complex pixel is one sample");

// FFTW's planner is not thread-safe; executing a plan on other arrays is. Every plan is made
// once per kind and length with FFTW_ESTIMATE (the same plan in every run, never a timed
// choice) and executed on buffers from fftw_malloc, which have the alignment the plan was made
// for, so every thread computes the same bits.
enum class EqvPlanKind
{
    Complex,
    Real
};

// The plans of the process, released at its end (with the planner's own memory), so that a
// leak check at exit finds nothing of them.
struct SqvPlanCache
{
    QMutex mutex;
    std::map<std::pair<int, int>, fftw_plan> plans;
    ~SqvPlanCache()
    {
        for (auto& entry : plans) fftw_destroy_plan(entry.second);
        fftw_cleanup();
    }
};

SqvPlanCache& planCache()
{
    static SqvPlanCache cache;
    return cache;
}

struct SqvFftwFree
{
    void operator()(void* p) const { fftw_free(p); }
};
template<class T>
using SqvFftwBuffer = std::unique_ptr<T[], SqvFftwFree>;

template<class T>
SqvFftwBuffer<T> fftwBuffer(size_t count)
{
    auto* p = static_cast<T*>(fftw_malloc(sizeof(T) * std::max<size_t>(count, 1)));
    if (!p) throw std::bad_alloc();
    std::memset(static_cast<void*>(p), 0, sizeof(T) * std::max<size_t>(count, 1));
    return SqvFftwBuffer<T>(p);
}

// The forward plan of length n, out of place: complex to complex, or real to the n / 2 + 1
// complex coefficients of non-negative frequency. Null when FFTW cannot plan it.
fftw_plan forwardPlan(EqvPlanKind kind, int n)
{
    SqvPlanCache& cache = planCache();
    std::map<std::pair<int, int>, fftw_plan>& plans = cache.plans;
    QMutexLocker lock(&cache.mutex);
    const std::pair<int, int> key(int(kind), n);
    const auto found = plans.find(key);
    if (found != plans.end()) return found->second;
    fftw_plan plan = nullptr;
    auto out = fftwBuffer<fftw_complex>(size_t(n));
    if (kind == EqvPlanKind::Complex) {
        auto in = fftwBuffer<fftw_complex>(size_t(n));
        plan = fftw_plan_dft_1d(n, in.get(), out.get(), FFTW_FORWARD, FFTW_ESTIMATE);
    } else {
        auto in = fftwBuffer<double>(size_t(n));
        plan = fftw_plan_dft_r2c_1d(n, in.get(), out.get(), FFTW_ESTIMATE);
    }
    if (plan) plans.emplace(key, plan);
    return plan;
}

// Below this many pixels the cost of handing strips to the pool exceeds the transform's.
constexpr qint64 kParallelPixels = 128 * 128;
// Columns transformed together: their samples are gathered row by row, so that reading the
// row-transformed image down its columns touches whole cache lines.
constexpr int kColumnBlock = 8;

// The shown level of a coefficient whose unscaled magnitude squared is `norm`:
// (ln(sqrt(norm) * scale) + 3) * A, clamped to 0 ... maximum (NaN gives the maximum, as "not
// below the maximum"; 0 gives 0 through ln 0 = -inf). Samples of 16 bits over 6000 x 4000 pixels
// square to about 1e24, far from overflowing a double, so the square needs no hypot.
template<class P>
inline typename P::SampleType level(double norm, double logScale, double amplitude)
{
    constexpr double maximum = double(P::maxValue);
    double v = (0.5 * std::log(norm) + logScale) * amplitude;
    if (!(v < maximum)) v = maximum;
    if (!(v > 0.0)) v = 0.0;
    // Integer samples truncated toward zero, float ones rounded to single precision.
    return typename P::SampleType(v);
}
} // namespace

void CqvRenderDFT::discreteFourierTransform(const Line& in, Line& out)
{
    const int n = int(std::min<uint64_t>(in.size(), uint64_t(INT32_MAX)));
    if (n <= 0) return;
    fftw_plan plan = forwardPlan(EqvPlanKind::Complex, n);
    if (!plan) return;
    if (out.size() < uint64_t(n)) out.resize(uint64_t(n));
    auto a = fftwBuffer<fftw_complex>(size_t(n));
    auto b = fftwBuffer<fftw_complex>(size_t(n));
    std::memcpy(a.get(), in.data(), sizeof(fftw_complex) * size_t(n));
    fftw_execute_dft(plan, a.get(), b.get());
    const double length = double(n);
    for (int k = 0; k < n; ++k) out.data()[k] = SqvComplex(b[size_t(k)][0] / length, b[size_t(k)][1] / length);
}

template<class P>
bool CqvRenderDFT::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output) const
{
    if (!output || inputs.empty() || !inputs.front()) return false;
    const CqvBitmapT<P>& source = *inputs.front();
    if (!source.isLegal()) return false;
    const int w = source.getWidth(), h = source.getHeight();
    if (w < 1 || h < 1) return false;
    if (output != &source && output->getSize() != source.getSize()
        && !output->createBitmap(source.getSize(), source.getColorMode(), 0))
        return false;
    if (!output->isLegal()) return false;

    fftw_plan rowPlan = forwardPlan(EqvPlanKind::Real, w);
    fftw_plan columnPlan = forwardPlan(EqvPlanKind::Complex, h);
    if (!rowPlan || !columnPlan) return false;

    // The real rows' coefficients of negative frequency are the conjugates of the positive
    // ones, so only columns 0 ... w / 2 are transformed down; column w - x of the result is
    // column x mirrored in its rows, with the same magnitudes.
    const int half = w / 2 + 1;
    CqvBitmapT<SqvComplexPixel> rowSpectrum;
    if (!rowSpectrum.createBitmap(CqvSizeT<int>(half, h), EqvColorMode_Gray, 0)) return false;

    constexpr int C = P::channels;
    const double amplitude = double(std::max(w, h) / 4);
    // Each pass divides by its length: the magnitude carries 1 / (w * h), added in the log.
    const double logScale = 3.0 - std::log(double(w) * double(h));
    const int threads = qint64(w) * h < kParallelPixels ? 1
        : mThreadCount > 0                              ? mThreadCount
                                                        : QThread::idealThreadCount();
    std::vector<CqvSmartPixelPointer<P>> inRows(static_cast<size_t>(h));
    std::vector<CqvSmartPixelPointer<P>> outRows(static_cast<size_t>(h));
    std::vector<CqvSmartPixelPointer<SqvComplexPixel>> spectrumRows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        inRows[size_t(y)] = source.getLineRef(y);
        outRows[size_t(y)] = output->getLineRef(y);
        spectrumRows[size_t(y)] = rowSpectrum.getLineRef(y);
        if (inRows[size_t(y)].isNull() || outRows[size_t(y)].isNull() || spectrumRows[size_t(y)].isNull())
            return false;
    }
    const int blocks = (half + kColumnBlock - 1) / kColumnBlock;
    const size_t stride = (size_t(h) + 3u) & ~size_t(3);

    try {
        // Channel by channel: a channel's rows are read before its spectrum is written, so the
        // output may be the input.
        for (int c = 0; c < C; ++c) {
            forEachRowStrip(0, h, threads, [&](int first, int end) {
                auto line = fftwBuffer<double>(size_t(w));
                auto coefficients = fftwBuffer<fftw_complex>(size_t(half));
                for (int y = first; y < end; ++y) {
                    const P* row = inRows[size_t(y)].get();
                    for (int x = 0; x < w; ++x) line[size_t(x)] = double(row[x][c]);
                    fftw_execute_dft_r2c(rowPlan, line.get(), coefficients.get());
                    std::memcpy(static_cast<void*>(spectrumRows[size_t(y)].get()), coefficients.get(),
                        sizeof(fftw_complex) * size_t(half));
                }
            });
            forEachRowStrip(0, blocks, threads, [&](int firstBlock, int endBlock) {
                auto columns = fftwBuffer<fftw_complex>(stride * kColumnBlock);
                auto result = fftwBuffer<fftw_complex>(size_t(h));
                for (int b = firstBlock; b < endBlock; ++b) {
                    const int x0 = b * kColumnBlock, count = std::min(kColumnBlock, half - x0);
                    for (int y = 0; y < h; ++y) {
                        const SqvComplexPixel* row = spectrumRows[size_t(y)].get() + x0;
                        for (int i = 0; i < count; ++i)
                            std::memcpy(columns[size_t(i) * stride + size_t(y)], &row[i], sizeof(fftw_complex));
                    }
                    for (int i = 0; i < count; ++i) {
                        fftw_execute_dft(columnPlan, columns.get() + size_t(i) * stride, result.get());
                        const int x = x0 + i;
                        const int mirror = w - x;
                        const bool mirrored = x >= 1 && mirror > w / 2;
                        for (int y = 0; y < h; ++y) {
                            const double re = result[size_t(y)][0], im = result[size_t(y)][1];
                            const auto v = level<P>(re * re + im * im, logScale, amplitude);
                            outRows[size_t(y)].get()[x][c] = v;
                            if (mirrored) outRows[size_t(y == 0 ? 0 : h - y)].get()[mirror][c] = v;
                        }
                    }
                }
            });
        }
    } catch (...) {
        // Scratch lines that cannot be had; from a worker this arrives wrapped by Qt Concurrent.
        return false;
    }
    for (int c = 0; c < C; ++c) outRows[0].get()[0][c] = typename P::SampleType(0);
    return true;
}

bool CqvRenderDFT::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) const
{
    if (inputs.empty() || !inputs.front()) return false;
    const int id = inputs.front()->getPixelTypeId();
    if (id == qvPixelTypeIdBiLevel || id < 0 || id >= qvPixelTypeIdOther) {
        qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        return false;
    }
    return NqvBitmapDispatch::byPixelTypeId(id, false, [&](auto pixel) {
        using P = decltype(pixel);
        if constexpr (P::pixelTypeId == qvPixelTypeIdBiLevel)
            return false;
        else
            return renderBitmapT(NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
    });
}

#define QV_RENDER_DFT_INSTANCE(T, N, M)                                                                      \
    template bool CqvRenderDFT::renderBitmapT(                                                               \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*) const;
QV_RENDER_DFT_INSTANCE(unsigned char, 1, 255)
QV_RENDER_DFT_INSTANCE(unsigned char, 2, 255)
QV_RENDER_DFT_INSTANCE(unsigned char, 4, 255)
QV_RENDER_DFT_INSTANCE(unsigned short, 1, 65535)
QV_RENDER_DFT_INSTANCE(unsigned short, 2, 65535)
QV_RENDER_DFT_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_DFT_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_DFT_INSTANCE(float, 1, 1)
QV_RENDER_DFT_INSTANCE(float, 4, 1)
#undef QV_RENDER_DFT_INSTANCE
