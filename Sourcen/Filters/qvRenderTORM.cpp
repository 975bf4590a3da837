#include "Filters/qvRenderTORM.h"

#include "Base/qvLogFile.h"
#include "Filters/qvFilterGamma.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvColorMode.h"
#include "Render/qvTargetClones.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace {
template<class P>
constexpr bool isLiftedType()
{
    constexpr int id = P::pixelTypeId;
    return id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
        || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16;
}

// 0 ... top; a value that is not a number gives 0.
inline double clampSample(double v, double top)
{
    return v > 0.0 ? (v < top ? v : top) : 0.0;
}

// The lift over the grey value (0 for grey 0, which is never lifted) and the blend weight of
// one sample value, side by side so that a pixel finds both in one place.
struct SqvTORMShade
{
    double ratio = 0.0;
    double weight = 0.0;
};

// The per-call tables: the shadow lift (a gamma curve that joins the identity at the shadow
// limit) and the ratio and blend weight of every sample value.
template<class S>
struct SqvTORMTables
{
    std::vector<S> lift;
    std::vector<SqvTORMShade> shade;
    double desaturation = 0.0;
};

template<class S>
SqvTORMTables<S> makeTables(int strength, int shadowWidth, int saturation, int top)
{
    SqvTORMTables<S> tables;
    const double M = double(top);
    const double s = double(shadowWidth), t = double(strength), a = double(saturation);
    const double c = s * M / 100.0;
    const unsigned K = unsigned(c + 0.5);
    const double gamma = 1.0 + t * (2.2 - 1.0) / 100.0;
    // Width 0 lifts nothing and weighs nothing: the identity, and no 0 / 0 for the step count.
    const quint64 steps = quint64(top) + 1;
    const quint64 outSteps
        = shadowWidth > 0 ? quint64(c / std::pow(s / 100.0, 1.0 / gamma) + 1.0 + 0.5) : steps;
    tables.lift.assign(size_t(steps), S(0));
    S* lift = tables.lift.data();
    CqvFilterGamma::fillGammaLutT<S>(steps, gamma, false, lift, outSteps);
    for (quint64 i = quint64(K) + 1; i < steps; ++i) tables.lift[size_t(i)] = S(i);
    tables.shade.assign(size_t(steps), SqvTORMShade());
    for (size_t g = 1; g < size_t(steps); ++g) tables.shade[g].ratio = double(lift[g]) / double(g);
    if (shadowWidth > 0) {
        const double inverse = 1.0 / (c * c);
        for (unsigned j = 0; j <= K && j < steps; ++j) {
            double w = 1.0 - double(j) * double(j) * inverse;
            if (w < 0.0) w = 0.0;
            tables.shade[j].weight = w * w;
        }
    }
    tables.desaturation = (100.0 - a) / 100.0;
    return tables;
}

// One row of n channels: local contrast, lift, desaturation and blend, as the class describes.
template<class P>
void tormRow(const P* in, P* out, const typename P::SampleType* grey, const typename P::SampleType* minMax,
    int width, int n, double margin, const SqvTORMTables<typename P::SampleType>& tables)
{
    using S = typename P::SampleType;
    constexpr int top = P::maxValue;
    constexpr double M = double(top);
    static constexpr double luma[4] = {0.299, 0.587, 0.114, 0.0};
    const S* lift = tables.lift.data();
    const SqvTORMShade* shade = tables.shade.data();
    const double o = tables.desaturation;
    for (int x = 0; x < width; ++x) {
        double lo = double(minMax[2 * x]) - margin;
        if (lo < 0.0) lo = 0.0;
        double hi = double(minMax[2 * x + 1]) + margin;
        if (hi > M) hi = M;
        const double F = M / (hi - lo);
        const S* v = in[x].data();
        S* result = out[x].data();
        float u[4];
        for (int k = 0; k < n; ++k) {
            const double value = double(v[k]);
            u[k] = float(clampSample(value + ((value - lo) * F - value) * 0.1, M));
        }
        if (n >= 3) {
            const unsigned g = grey[x];
            if (g == 0) {
                for (int k = 0; k < n; ++k) result[k] = S(0);
                continue;
            }
            const double r = shade[g].ratio;
            double Y = 0.0;
            for (int k = 0; k < n; ++k) {
                u[k] = float(double(u[k]) * r);
                Y += double(u[k]) * luma[k];
            }
            const double w = shade[g].weight;
            for (int k = 0; k < n; ++k) {
                const float d = float(clampSample((Y - double(u[k])) * o + double(u[k]), M));
                result[k] = S(double(d - float(v[k])) * w + double(v[k]) + 0.5);
            }
        } else {
            const float cut = u[0];
            const unsigned index = cut >= float(top) ? unsigned(top) : unsigned(cut);
            const int L = int(lift[index]);
            result[0] = S(double(float(L - int(v[0]))) * shade[v[0]].weight + double(v[0]) + 0.5);
        }
    }
}

using SqvD4 = double __attribute__((vector_size(32)));
using SqvF4 = float __attribute__((vector_size(16)));
using SqvI4 = int __attribute__((vector_size(16)));

inline SqvD4 throughFloat(SqvD4 v)
{
    return __builtin_convertvector(__builtin_convertvector(v, SqvF4), SqvD4);
}

// clampSample on four lanes.
inline SqvD4 clampSamples(SqvD4 v, double top)
{
    return v > 0.0 ? (v < top ? v : SqvD4 {} + top) : SqvD4 {};
}

// tormRow for three colour channels, four pixels at a time in double vectors: the same
// operations in the same order as one at a time, so the same bits; the last pixels go one by one.
template<class P>
__attribute__((always_inline)) inline void tormColourRow(const P* in, P* out, const typename P::SampleType* grey,
    const typename P::SampleType* minMax, int width, double margin,
    const SqvTORMTables<typename P::SampleType>& tables)
{
    using S = typename P::SampleType;
    constexpr double top = double(P::maxValue);
    const SqvTORMShade* shade = tables.shade.data();
    const double o = tables.desaturation;
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        SqvD4 lo, hi, ratio, weight, v[3];
        for (int i = 0; i < 4; ++i) {
            lo[i] = double(minMax[2 * (x + i)]);
            hi[i] = double(minMax[2 * (x + i) + 1]);
            const SqvTORMShade& entry = shade[grey[x + i]];
            ratio[i] = entry.ratio;
            weight[i] = entry.weight;
            for (int k = 0; k < 3; ++k) v[k][i] = double(in[x + i][k]);
        }
        lo = lo - margin;
        lo = lo < 0.0 ? SqvD4 {} : lo;
        hi = hi + margin;
        hi = hi > top ? SqvD4 {} + top : hi;
        const SqvD4 F = (SqvD4 {} + top) / (hi - lo);
        SqvD4 u[3];
        for (int k = 0; k < 3; ++k) {
            u[k] = throughFloat(clampSamples(v[k] + ((v[k] - lo) * F - v[k]) * 0.1, top));
            u[k] = throughFloat(u[k] * ratio);
        }
        SqvD4 Y = SqvD4 {} + u[0] * 0.299;
        Y = Y + u[1] * 0.587;
        Y = Y + u[2] * 0.114;
        SqvI4 result[3];
        for (int k = 0; k < 3; ++k) {
            const SqvF4 d = __builtin_convertvector(clampSamples((Y - u[k]) * o + u[k], top), SqvF4);
            const SqvD4 blend = __builtin_convertvector(d - __builtin_convertvector(v[k], SqvF4), SqvD4);
            result[k] = __builtin_convertvector(blend * weight + v[k] + 0.5, SqvI4);
        }
        for (int i = 0; i < 4; ++i) {
            S* pixel = out[x + i].data();
            const bool black = grey[x + i] == 0;
            for (int k = 0; k < 3; ++k) pixel[k] = black ? S(0) : S(result[k][i]);
        }
    }
    tormRow(in + x, out + x, grey + x, minMax + 2 * x, width - x, 3, margin, tables);
}

#define QV_TORM_COLOUR_ROW(T, N, M)                                                                          \
    QV_TARGET_CLONES void tormColourRowOf(const CqvPixelT<T, N, M>* in, CqvPixelT<T, N, M>* out,             \
        const T* grey, const T* minMax, int width, double margin, const SqvTORMTables<T>& tables)          \
    {                                                                                                        \
        tormColourRow(in, out, grey, minMax, width, margin, tables);                                         \
    }
QV_TORM_COLOUR_ROW(unsigned char, 4, 255)
QV_TORM_COLOUR_ROW(unsigned short, 4, 65535)
QV_TORM_COLOUR_ROW(unsigned short, 3, 65535)
#undef QV_TORM_COLOUR_ROW
} // namespace

CqvRenderTORM::CqvRenderTORM()
{
    CqvRenderTORM::reset();
}

CqvRenderTORM::~CqvRenderTORM() = default;

void CqvRenderTORM::reset()
{
    mGrey = nullptr;
    mMinMax = nullptr;
    mStrength = 50;
    mShadowWidth = 25;
    mSaturation = 25;
    setDefaultsApplied(true);
}

template<class P>
bool CqvRenderTORM::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output)
{
    using S = typename P::SampleType;
    using Grey = CqvPixelT<S, 1, P::maxValue>;
    using Range = CqvPixelT<S, 2, P::maxValue>;
    if (inputs.empty() || !inputs.front() || !inputs.front()->isLegal()) {
        qvDebug("CqvRenderTORM::renderBitmapT : Error: Missing input bitmap!");
        return false;
    }
    const CqvBitmapT<P>& input = *inputs.front();
    const int width = input.getWidth(), height = input.getHeight();
    // An image smaller than the input counts as missing: its rows would be read beyond their ends.
    auto fits = [&](const CqvBitmapBase* bitmap) {
        return bitmap && bitmap->isLegal() && bitmap->getWidth() >= width && bitmap->getHeight() >= height;
    };
    if (!fits(output)) {
        qvDebug("CqvRenderTORM::renderBitmapT : Error: Missing output bitmap!");
        return false;
    }
    const CqvBitmapT<Range>* range = CqvBitmapT<Range>::castFrom(mMinMax);
    if (!fits(range)) {
        qvDebug("CqvRenderTORM::renderBitmapT : Error: Min./max. image is not set!");
        return false;
    }
    const CqvBitmapT<Grey>* grey = CqvBitmapT<Grey>::castFrom(mGrey);
    if (!fits(grey)) {
        qvDebug("CqvRenderTORM::renderBitmapT : Error: Grey image is not set!");
        return false;
    }
    const int n = std::min(P::channels, NqvColorMode::channelCount(input.getColorMode()));
    auto percent = [](qint8 value) { return std::clamp(int(value), 0, 100); };
    const SqvTORMTables<S> tables
        = makeTables<S>(percent(mStrength), percent(mShadowWidth), percent(mSaturation), P::maxValue);
    // 10 in 8-bit units.
    const double margin = 10.0 * double(P::maxValue) / 255.0;
    std::atomic<bool> complete {true};
    forEachRowStrip(0, height, stripThreadCount(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> in = input.getLineRef(y);
            const CqvSmartPixelPointer<P> out = output->getLineRef(y);
            const CqvSmartPixelPointer<Grey> g = grey->getLineRef(y);
            const CqvSmartPixelPointer<Range> m = range->getLineRef(y);
            if (in.isNull() || out.isNull() || g.isNull() || m.isNull()) {
                complete.store(false);
                return;
            }
            if constexpr (P::channels >= 3)
                if (n == 3) {
                    tormColourRowOf(in.get(), out.get(), g.get()->data(), m.get()->data(), width, margin, tables);
                    continue;
                }
            tormRow(in.get(), out.get(), g.get()->data(), m.get()->data(), width, n, margin, tables);
        }
    });
    return complete.load();
}

bool CqvRenderTORM::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front()) return false;
    return NqvBitmapDispatch::byPixelTypeId(inputs.front()->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        if constexpr (isLiftedType<P>())
            return renderBitmapT(
                NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
        else
            return false;
    });
}

#define QV_RENDER_TORM_INSTANCE(T, N, M)                                                                     \
    template bool CqvRenderTORM::renderBitmapT(                                                              \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*);
QV_RENDER_TORM_INSTANCE(unsigned char, 4, 255)
QV_RENDER_TORM_INSTANCE(unsigned char, 1, 255)
QV_RENDER_TORM_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_TORM_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_TORM_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_TORM_INSTANCE
