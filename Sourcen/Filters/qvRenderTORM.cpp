/*
 * Brightens the shadows of a bitmap with lookup tables that are built once per run and then only
 * read by the row strips. renderBitmap picks the pixel type from the first input, renderBitmapT
 * checks the images and passes renderStrips a callback that fetches the grey and min/max rows, and
 * renderStrips fetches the input and output rows and chooses a row function. Three-channel colour
 * runs through tormColourRow, whose arithmetic must stay in step with tormRow, since tormRow
 * finishes the last pixels of the same row. The caller assigns mGrey and mMinMax after a reset and
 * before rendering.
 */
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
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
// Has to agree with the explicit instantiations at the end: renderBitmap calls renderBitmapT for
// just the types accepted here.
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
    // Both tables hold top + 1 entries, so any sample value is a valid index without a bounds
    // check.
    std::vector<S> lift;
    std::vector<SqvTORMShade> shade;
    // The share of the way from the lifted colour to its luma, the reverse of the setting:
    // saturation 25 gives 0.75, saturation 100 gives 0 and leaves the colour alone.
    double desaturation = 0.0;
};

// The settings must already lie in 0 ... 100, which tablesOf sees to. With top 255, width 25 and
// strength 50, c is 63.75, K is 64, gamma is 1.6 and outSteps is 153.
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
    // The curve is stretched to peak at c / (s / 100)^(1 / gamma), so that at input c, the
    // fraction s / 100 of the range, the power cancels and the curve returns c itself. At strength
    // 0 gamma is 1 and outSteps equals steps, which leaves a straight line.
    const quint64 outSteps
        = shadowWidth > 0 ? quint64(c / std::pow(s / 100.0, 1.0 / gamma) + 1.0 + 0.5) : steps;
    tables.lift.assign(size_t(steps), S(0));
    S* lift = tables.lift.data();
    CqvFilterGamma::fillGammaLutT<S>(steps, gamma, false, lift, outSteps);
    // The stretched curve falls below the identity past the shadow limit, so the entries above K
    // are overwritten with their own index.
    for (quint64 i = quint64(K) + 1; i < steps; ++i) tables.lift[size_t(i)] = S(i);
    tables.shade.assign(size_t(steps), SqvTORMShade());
    // Starts at 1 to avoid 0 / 0; entry 0 keeps ratio 0. Above K the ratio is exactly 1.
    for (size_t g = 1; g < size_t(steps); ++g) tables.shade[g].ratio = double(lift[g]) / double(g);
    if (shadowWidth > 0) {
        const double inverse = 1.0 / (c * c);
        for (unsigned j = 0; j <= K && j < steps; ++j) {
            // The weight is (1 - (j / c)^2)^2, which falls smoothly from 1 to 0: with c 63.75,
            // sample 32 gets about 0.56. K may be rounded up past c, as 64 is here, and without
            // the limit at 0 squaring would turn that slightly negative value into a positive
            // weight.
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
    // Handles any n, but with fewer than three channels only channel 0 is written. Samples of a
    // pixel beyond channel n - 1 are left as the output had them.
    constexpr int top = P::maxValue;
    constexpr double M = double(top);
    // The zero for a fourth channel keeps it out of the luma sum, although it is lifted and
    // blended like the others.
    static constexpr double luma[4] = {0.299, 0.587, 0.114, 0.0};
    const S* lift = tables.lift.data();
    const SqvTORMShade* shade = tables.shade.data();
    const double o = tables.desaturation;
    for (int x = 0; x < width; ++x) {
        double lo = double(minMax[2 * x]) - margin;
        if (lo < 0.0) lo = 0.0;
        double hi = double(minMax[2 * x + 1]) + margin;
        if (hi > M) hi = M;
        // With minimum <= maximum the divisor is at least the margin, even on a flat area at 0 or
        // at the top, so there is no division by zero.
        const double F = M / (hi - lo);
        const S* v = in[x].data();
        S* result = out[x].data();
        float u[4];
        for (int k = 0; k < n; ++k) {
            const double value = double(v[k]);
            // One tenth of the way towards the stretched value. In 8 bits, value 60 with minimum
            // 50 and maximum 80 gives lo 40, hi 90 and F 5.1, so the stretched value is 102 and
            // the result 64.2.
            u[k] = float(clampSample(value + ((value - lo) * F - value) * 0.1, M));
        }
        if (n >= 3) {
            // The lift and the weight come from the grey image, not from the pixel's own channels,
            // so one ratio scales all channels alike and keeps their proportions until the limit
            // to the sample range. A pixel with grey 0 is written as zeros whatever its weight.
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
                // The weight lies in 0 ... 1, so the blend stays between the input sample and d,
                // both within the range. Adding 0.5 and truncating therefore rounds to nearest
                // without overflowing S. Weight 0 returns the input sample exactly.
                result[k] = S(double(d - float(v[k])) * w + double(v[k]) + 0.5);
            }
        } else {
            const float cut = u[0];
            // A single channel needs no ratio: the contrast-adjusted value, truncated, indexes the
            // lift directly. The weight is taken from the unmodified input sample, and the grey
            // row is not read here.
            const unsigned index = cut >= float(top) ? unsigned(top) : unsigned(cut);
            const int L = int(lift[index]);
            result[0] = S(double(float(L - int(v[0]))) * shade[v[0]].weight + double(v[0]) + 0.5);
        }
    }
}

using SqvD4 = double __attribute__((vector_size(32)));
using SqvF4 = float __attribute__((vector_size(16)));
using SqvI4 = int __attribute__((vector_size(16)));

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
    // Through float and back; clampSample on four lanes (vectors by reference keep the ABI).
    const auto throughFloat = [](SqvD4& v) { v = __builtin_convertvector(__builtin_convertvector(v, SqvF4), SqvD4); };
    const auto clampSamples = [](SqvD4& v) { v = v > 0.0 ? (v < top ? v : SqvD4 {} + top) : SqvD4 {}; };
    int x = 0;
    // Stopping at x + 4 <= width keeps the group loads inside the row; up to three pixels are left
    // for tormRow.
    for (; x + 4 <= width; x += 4) {
        // Whole vectors at once, so that the lanes are put together in registers.
        const S* m = minMax + 2 * x;
        const SqvTORMShade &e0 = shade[grey[x]], &e1 = shade[grey[x + 1]], &e2 = shade[grey[x + 2]],
                           &e3 = shade[grey[x + 3]];
        const SqvD4 ratio {e0.ratio, e1.ratio, e2.ratio, e3.ratio};
        const SqvD4 weight {e0.weight, e1.weight, e2.weight, e3.weight};
        SqvD4 lo = __builtin_convertvector((SqvI4 {m[0], m[2], m[4], m[6]}), SqvD4);
        SqvD4 hi = __builtin_convertvector((SqvI4 {m[1], m[3], m[5], m[7]}), SqvD4);
        // Offsets of P::channels step to the next pixel, so this relies on the pixels of a row
        // lying packed without padding.
        const S* p = in[x].data();
        SqvD4 v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = __builtin_convertvector((SqvI4 {p[k], p[P::channels + k], p[2 * P::channels + k],
                                               p[3 * P::channels + k]}),
                SqvD4);
        lo = lo - margin;
        lo = lo < 0.0 ? SqvD4 {} : lo;
        hi = hi + margin;
        hi = hi > top ? SqvD4 {} + top : hi;
        const SqvD4 F = (SqvD4 {} + top) / (hi - lo);
        SqvD4 u[3];
        for (int k = 0; k < 3; ++k) {
            // tormRow keeps u in float and computes in double. The passes through float here
            // reproduce its rounding after the contrast step and after the lift; dropping one
            // could make pixels differ between the groups and the tail.
            u[k] = v[k] + ((v[k] - lo) * F - v[k]) * 0.1;
            clampSamples(u[k]);
            throughFloat(u[k]);
            u[k] = u[k] * ratio;
            throughFloat(u[k]);
        }
        // Summed from zero in the order red, green, blue as in tormRow, because a different order
        // can round differently.
        SqvD4 Y = SqvD4 {} + u[0] * 0.299;
        Y = Y + u[1] * 0.587;
        Y = Y + u[2] * 0.114;
        SqvI4 result[3];
        for (int k = 0; k < 3; ++k) {
            SqvD4 desaturated = (Y - u[k]) * o + u[k];
            clampSamples(desaturated);
            const SqvF4 d = __builtin_convertvector(desaturated, SqvF4);
            const SqvD4 blend = __builtin_convertvector(d - __builtin_convertvector(v[k], SqvF4), SqvD4);
            result[k] = __builtin_convertvector(blend * weight + v[k] + 0.5, SqvI4);
        }
        for (int i = 0; i < 4; ++i) {
            S* pixel = out[x + i].data();
            // Lanes cannot leave early as tormRow does for grey 0, so all four are computed and
            // the black ones replaced on writing. A fourth sample in the output pixel is not
            // touched.
            const bool black = grey[x + i] == 0;
            for (int k = 0; k < 3; ++k) pixel[k] = black ? S(0) : S(result[k][i]);
        }
    }
    tormRow(in + x, out + x, grey + x, minMax + 2 * x, width - x, 3, margin, tables);
}

// Plain overloads, one per colour pixel type, that carry the QV_TARGET_CLONES marking;
// tormColourRow is forced inline so that its loop becomes part of each. Another lifted type with
// three or more channels needs a line here, or the call in renderStrips does not compile.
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
    // A reused object needs both images assigned again, since renderBitmapT returns false without
    // them.
    mGrey = nullptr;
    mMinMax = nullptr;
    mStrength = 50;
    mShadowWidth = 25;
    mSaturation = 25;
    setDefaultsApplied(true);
}

namespace {
template<class S>
SqvTORMTables<S> tablesOf(const CqvRenderTORM& render)
{
    // The fields can hold -128 ... 127. A strength of -100 would give the gamma -0.2, and a
    // saturation above 100 a negative desaturation.
    auto percent = [](qint8 value) { return std::clamp(int(value), 0, 100); };
    return makeTables<S>(percent(render.mStrength), percent(render.mShadowWidth), percent(render.mSaturation),
        int(std::numeric_limits<S>::max()));
}

// The row strips of a run: rows(first, end, step) hands every row y of its strip to
// step(y, grey, minMax) with that row's grey and min/max samples, false when a row is missing.
template<class P, class Rows>
bool renderStrips(const CqvBitmapT<P>& input, CqvBitmapT<P>& output, int threads,
    const SqvTORMTables<typename P::SampleType>& tables, const Rows& rows)
{
    using S = typename P::SampleType;
    const int width = input.getWidth();
    // The colour mode can use fewer channels than the pixel type stores; a four-channel type whose
    // mode has three takes the vector path below and leaves the fourth sample alone.
    const int n = std::min(P::channels, NqvColorMode::channelCount(input.getColorMode()));
    // 10 in 8-bit units.
    const double margin = 10.0 * double(P::maxValue) / 255.0;
    // Strips on several threads may report failure, and they only ever store false, so their order
    // does not matter. After a failure the output may be partly written.
    std::atomic<bool> complete {true};
    forEachRowStrip(0, input.getHeight(), threads, [&](int first, int end) {
        auto step = [&](int y, const S* grey, const S* minMax) {
            const CqvSmartPixelPointer<P> in = input.getLineRef(y);
            const CqvSmartPixelPointer<P> out = output.getLineRef(y);
            if (in.isNull() || out.isNull()) return false;
            // Discarded at compile time for one-channel types, which have no tormColourRowOf
            // overload.
            if constexpr (P::channels >= 3)
                if (n == 3) {
                    tormColourRowOf(in.get(), out.get(), grey, minMax, width, margin, tables);
                    return true;
                }
            tormRow(in.get(), out.get(), grey, minMax, width, n, margin, tables);
            return true;
        };
        if (!rows(first, end, step)) complete.store(false);
    });
    return complete.load();
}

} // namespace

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
        // Larger images are accepted, and only their first width columns and height rows are used.
        // Null is refused here too, so the cast results below need no test of their own.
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
    const CqvBitmapT<Range>& ranges = *range;
    const CqvBitmapT<Grey>& greys = *grey;
    // The tables are a temporary that lives until renderStrips returns, so the strips may hold
    // references to it but must not outlast the call.
    return renderStrips(input, *output, stripThreadCount(), tablesOf<S>(*this), [&](int first, int end, const auto& step) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<Grey> g = greys.getLineRef(y);
            // The two-channel pixels are passed on as one flat sample array, minimum at 2 * x and
            // maximum at 2 * x + 1. The row pointers g and m stay in scope until step has finished
            // with the raw data.
            const CqvSmartPixelPointer<Range> m = ranges.getLineRef(y);
            if (g.isNull() || m.isNull() || !step(y, g.get()->data(), m.get()->data())) return false;
        }
        return true;
    });
}

bool CqvRenderTORM::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front()) return false;
    // The first input alone decides the type; the output is cast to that same type. Unsupported
    // types return false without instantiating renderBitmapT.
    return NqvBitmapDispatch::byPixelTypeId(inputs.front()->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        if constexpr (isLiftedType<P>())
            return renderBitmapT(
                NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
        else
            return false;
    });
}

// The template body lives in this source file, so callers elsewhere can link only against the
// types instantiated here.
#define QV_RENDER_TORM_INSTANCE(T, N, M)                                                                     \
    template bool CqvRenderTORM::renderBitmapT(                                                              \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*);
QV_RENDER_TORM_INSTANCE(unsigned char, 4, 255)
QV_RENDER_TORM_INSTANCE(unsigned char, 1, 255)
QV_RENDER_TORM_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_TORM_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_TORM_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_TORM_INSTANCE
