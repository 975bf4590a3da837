/*
 * Changes the colour saturation of bitmaps, measures it, and turns colour images into grey ones.
 * The work runs in layers: a public method picks the pixel type from the bitmap's id, a typed
 * function walks the rows, and a row function without knowledge of the image does the arithmetic,
 * so that its loop can run on several pixels at once. Grey is made in two ways that are not
 * interchangeable: greyRow and createGreyBitmap round to the nearest sample, while greyRowT and
 * renderBitmapGrey truncate. The saturation factor and the three luma weights are the shared
 * state; they have to be set before a render or grey call, which reads them without changing them.
 * Bitmaps returned by pointer are new and belong to the caller.
 */
#include "Filters/qvRenderSaturation.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Render/qvTargetClones.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

CqvRenderSaturation::CqvRenderSaturation()
{
    CqvRenderSaturation::reset();
}

CqvRenderSaturation::~CqvRenderSaturation() = default;

// CqvRenderPLIX::renderFused takes its luma weights from a freshly constructed object of this
// class, so other default weights here would change its results too.
void CqvRenderSaturation::reset()
{
    // Exactly 1 makes renderBitmapT copy the image instead of computing it.
    mSaturation = 1.0f;
    mAdaptive = true;
    // The weights add up to 1, so white stays white. None of them is a whole multiple of 2^-27
    // (0.299 * 2^27 = 40131100.67), so with these defaults weightedGreyRow takes its loop in
    // double.
    setWeights(0.299, 0.587, 0.114);
    setDefaultsApplied(true);
}

// Holds the factor to 0 ... 4: 0 removes the colour, 1 changes nothing, and 6 is stored as 4.
void CqvRenderSaturation::setSaturation(float factor)
{
    // NaN fails the test and stores 0, as a factor below 0 does.
    mSaturation = factor > 0.0f ? std::min(factor, 4.0f) : 0.0f;
}

// The weights are stored unchecked. The grey loops limit their result to the sample range, so a
// sum of weights above 1 saturates bright pixels instead of wrapping around.
void CqvRenderSaturation::setWeights(double red, double green, double blue)
{
    mWeights[0] = red;
    mWeights[1] = green;
    mWeights[2] = blue;
}

// In Lab the first channel already is the lightness; weighting all three would mix the colour axes
// into the grey. The bitmap's own channel count is asked here, not that of its pixel type.
bool CqvRenderSaturation::takesChannelZero(const CqvBitmapBase& bitmap)
{
    return bitmap.getChannelCount() == 1 || bitmap.getColorMode() == EqvColorMode_Lab;
}

namespace {
// The luma of `count` pixels of C interleaved samples, four at a time in double vectors (the
// same operations in the same order as one at a time, so the same bits).
template<int C, class S>
__attribute__((always_inline)) inline void lumaRow(const S* in, int count, const double* weights, S* out)
{
    typedef double SqvD4 __attribute__((vector_size(32)));
    typedef int SqvI4 __attribute__((vector_size(16)));
    // Held in locals so that a write through `out` cannot force the weights to be loaded again.
    const double w0 = weights[0], w1 = weights[1], w2 = weights[2];
    const double top = double(std::numeric_limits<S>::max());
    typedef S SqvS16 __attribute__((vector_size(16 * sizeof(S))));
    typedef S SqvS4 __attribute__((vector_size(4 * sizeof(S))));
    int x = 0;
    // Sixteen samples are read at a time; the last pixels go one by one so that no read passes
    // the row's end.
    for (; (x + 4) * C + (16 - 4 * C) <= count * C; x += 4) {
        // The loop condition comes down to x * C + 16 <= count * C. With C = 3 and six pixels, the
        // first block reads samples 0 ... 15 of 18 and uses twelve of them; a second one would
        // reach sample 27, so pixels 4 and 5 are left to the loop below. Five pixels hold 15
        // samples and all go one by one.
        SqvS16 block;
        // A copy instead of a cast pointer, because a row position need not be aligned for a
        // 16-sample vector.
        std::memcpy(&block, in + size_t(x) * C, sizeof(block));
        // Collects one channel of four neighbouring pixels: for C = 3 red comes from samples 0, 3,
        // 6 and 9. A fourth channel is never picked.
        const SqvS4 rs = __builtin_shufflevector(block, block, 0, C, 2 * C, 3 * C);
        const SqvS4 gs = __builtin_shufflevector(block, block, 1, C + 1, 2 * C + 1, 3 * C + 1);
        const SqvS4 bs = __builtin_shufflevector(block, block, 2, C + 2, 2 * C + 2, 3 * C + 2);
        const SqvD4 r = __builtin_convertvector(rs, SqvD4);
        const SqvD4 g = __builtin_convertvector(gs, SqvD4);
        const SqvD4 b = __builtin_convertvector(bs, SqvD4);
        // Green first: the sum's rounding is part of the result.
        const SqvD4 v = w1 * g + w0 * r + w2 * b;
        // Rounds to nearest by adding 0.5 before the conversion cuts. The limits are tested first,
        // so the addition cannot pass the top: 254.6 becomes 255.1 and then 255. Example: (200,
        // 100, 50) with the default weights gives 124.2, then 124.7, stored as 124.
        const SqvD4 rounded = v <= 0.0 ? SqvD4 {} : (v >= top ? SqvD4 {} + top : v + 0.5);
        const SqvI4 samples = __builtin_convertvector(rounded, SqvI4);
        for (int i = 0; i < 4; ++i) out[x + i] = S(samples[i]);
    }
    // The same expression order and limits as the vector loop. A change to one has to be made in
    // both, or a pixel's grey would depend on its position in the row.
    for (; x < count; ++x) {
        const S* p = in + size_t(x) * C;
        const double v = w1 * double(p[1]) + w0 * double(p[0]) + w2 * double(p[2]);
        out[x] = v <= 0.0 ? S(0) : (v >= top ? S(top) : S(v + 0.5));
    }
}
// Eight-bit pixels are taken as four interleaved samples whatever `channels` says; the parameter
// keeps the call in greyRow the same for both sample types.
QV_TARGET_CLONES void lumaRowOf(const unsigned char* in, int channels, int count, const double* weights, unsigned char* out)
{
    lumaRow<4>(in, count, weights, out);
    (void)channels;
}
// Every channel count other than 3 is read as four interleaved samples.
QV_TARGET_CLONES void lumaRowOf(
    const unsigned short* in, int channels, int count, const double* weights, unsigned short* out)
{
    if (channels == 3)
        lumaRow<3>(in, count, weights, out);
    else
        lumaRow<4>(in, count, weights, out);
}
} // namespace

// `first` counts from the pixel `row` points to and may be negative, which is how
// createGreyBitmapT reaches the left border; `out` receives the grey of pixel `first` at its index
// 0. With channelZero set the weights are not used.
template<class P>
void CqvRenderSaturation::greyRow(const P* row, int first, int count, bool channelZero, const double* weights,
    typename P::SampleType* out)
{
    const P* in = row + first;
    if (channelZero || P::channels < 3) {
        for (int x = 0; x < count; ++x) out[x] = in[x][0];
        return;
    }
    if constexpr (P::channels >= 3) lumaRowOf(in->data(), P::channels, count, weights, out);
}

// Fills the border of the filter radius along with the image, so that a filter can read the grey
// bitmap beyond its edges just as it could the source.
template<class P>
CqvBitmapBase* CqvRenderSaturation::createGreyBitmapT(const CqvBitmapT<P>& bitmap) const
{
    using Grey = CqvPixelT<typename P::SampleType, 1, P::maxValue>;
    // The radius must not exceed qvBitmapBorder, since the row offsets below step back r pixels
    // from the first image pixel.
    const int r = bitmap.getFilterRadius();
    auto grey = std::make_unique<CqvBitmapT<Grey>>();
    if (!grey->createBitmap(bitmap.getSize(), EqvColorMode_Gray, r)) return nullptr;
    const int width = bitmap.getWidth(), height = bitmap.getHeight();
    // Asked once for the whole bitmap, so that all strips follow the same rule.
    const bool channelZero = takesChannelZero(bitmap);
    // Every row is its own: the rows go to the pool's strips.
    forEachRowStrip(-r, height + r, stripThreadCount(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> in = bitmap.getLine(y);
            const CqvSmartPixelPointer<Grey> out = grey->getLine(y);
            if (in.isNull() || out.isNull()) continue;
            if constexpr (P::channels == 1) {
                // Lines from getLine start qvBitmapBorder pixels left of the image. Source and
                // grey pixels have the same layout here, so the whole line is copied, borders
                // included.
                std::memcpy(out.get(), in.get(), sizeof(P) * size_t(width + 2 * qvBitmapBorder));
            } else {
                // Starts at column -r on both sides: the input offset is passed as `first`, the
                // output offset is already in the pointer.
                greyRow(in.get() + qvBitmapBorder, -r, width + 2 * r, channelZero, mWeights,
                    out.get()->data() + qvBitmapBorder - r);
            }
        }
    });
    // Until here the unique_ptr frees the bitmap on an early return; now ownership passes to the
    // caller.
    return grey.release();
}

// Gives null for a missing or illegal bitmap, for pixel types outside the five listed and when the
// grey bitmap cannot be created, so the result has to be tested.
CqvBitmapBase* CqvRenderSaturation::createGreyBitmap(const CqvBitmapBase* bitmap) const
{
    if (!bitmap || !bitmap->isLegal()) return nullptr;
    return NqvBitmapDispatch::byPixelTypeId(
        bitmap->getPixelTypeId(), static_cast<CqvBitmapBase*>(nullptr), [&](auto pixel) {
            using P = decltype(pixel);
            constexpr int id = P::pixelTypeId;
            if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
                || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16) {
                const CqvBitmapT<P>* typed = CqvBitmapT<P>::castFrom(bitmap);
                return typed ? createGreyBitmapT(*typed) : static_cast<CqvBitmapBase*>(nullptr);
            } else {
                return static_cast<CqvBitmapBase*>(nullptr);
            }
        });
}

// The templates are defined in this source file, so other sources can link only to the pixel types
// instantiated here.
#define QV_RENDER_SATURATION_INSTANCE(T, N, M)                                                               \
    template CqvBitmapBase* CqvRenderSaturation::createGreyBitmapT(const CqvBitmapT<CqvPixelT<T, N, M>>&) const; \
    template void CqvRenderSaturation::greyRow(const CqvPixelT<T, N, M>*, int, int, bool, const double*, T*);
QV_RENDER_SATURATION_INSTANCE(unsigned char, 4, 255)
QV_RENDER_SATURATION_INSTANCE(unsigned char, 1, 255)
QV_RENDER_SATURATION_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_SATURATION_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_SATURATION_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_SATURATION_INSTANCE

// The row loops are plain enough to run several pixels at a time; the cheap cost model of GCC's
// -O2 would leave them scalar.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("vect-cost-model=dynamic")
#endif
namespace {
// v limited to 0 ... top (NaN gives 0), then truncated for integer samples. Written as two
// selects so that the row loops vectorise.
template<class S>
inline S clampSample(float v, float top)
{
    // No 0.5 is added, unlike in lumaRow: 127.9 is stored as 127 in an integer sample.
    v = v > 0.0f ? v : 0.0f;
    v = v < top ? v : top;
    return S(v);
}

template<class P>
constexpr float sampleTop()
{
    return std::is_floating_point<typename P::SampleType>::value ? 1.0f : float(P::maxValue);
}

// The per-run constants of the saturation change.
struct SqvSaturationConstants
{
    // `factor` and `oneMinusFactor` add up to 1, which keeps the luma of a pixel when colour and
    // grey are mixed; above a factor of 1 the second is negative. `neutral` is the colourless
    // value of the two Lab colour channels.
    float factor, w0, w1, w2, oneMinusFactor, neutral;
};

// The three pixel rules, each its own loop without branches inside.
template<class P>
__attribute__((always_inline)) inline void labRow(const P* in, P* out, int width, const SqvSaturationConstants& k)
{
    using S = typename P::SampleType;
    // All three rules may run in place: a pixel's new values are computed before any sample they
    // depend on is overwritten.
    constexpr float top = sampleTop<P>();
    for (int x = 0; x < width; ++x) {
        const S* i = in[x].data();
        S* o = out[x].data();
        // Stretches the distance from neutral. With neutral 128 and factor 1.5, a sample of 168
        // becomes 128 + 40 * 1.5 = 188; factor 0 gives 128 for every sample.
        const float a = k.neutral - (k.neutral - float(i[1])) * k.factor;
        const float b = k.neutral - (k.neutral - float(i[2])) * k.factor;
        // The lightness is not scaled; the limits matter only for float samples outside 0 ... 1.
        o[0] = clampSample<S>(float(i[0]), top);
        o[1] = clampSample<S>(a, top);
        o[2] = clampSample<S>(b, top);
        if constexpr (P::channels == 4) o[3] = i[3];
    }
}

template<class P>
__attribute__((always_inline)) inline void classicRow(const P* in, P* out, int width, const SqvSaturationConstants& k)
{
    using S = typename P::SampleType;
    constexpr float top = sampleTop<P>();
    for (int x = 0; x < width; ++x) {
        const S* i = in[x].data();
        S* o = out[x].data();
        const float r = float(i[0]), g = float(i[1]), b = float(i[2]);
        // Green comes first as in lumaRow, but in float, and this luma is not rounded to a sample.
        const float y = k.w1 * g + k.w0 * r + k.w2 * b;
        // The grey share of the mix, equal for all three channels. At factor 0.5 the pixel (200,
        // 100, 50) has luma 124.2 and t = 62.1, which gives 162.1, 112.1 and 87.1, stored as 162,
        // 112 and 87. The products are taken in float and the sums in double; another mix of
        // precisions could move a result across a whole number.
        const double t = double(y) * double(k.oneMinusFactor);
        const float nr = float(double(r * k.factor) + t);
        const float ng = float(double(g * k.factor) + t);
        const float nb = float(double(b * k.factor) + t);
        o[0] = clampSample<S>(nr, top);
        o[1] = clampSample<S>(ng, top);
        o[2] = clampSample<S>(nb, top);
        if constexpr (P::channels == 4) o[3] = i[3];
    }
}

template<class P>
__attribute__((always_inline)) inline void adaptiveRow(const P* in, P* out, int width, const SqvSaturationConstants& k)
{
    using S = typename P::SampleType;
    constexpr float top = sampleTop<P>();
    for (int x = 0; x < width; ++x) {
        const S* i = in[x].data();
        S* o = out[x].data();
        const float r = float(i[0]), g = float(i[1]), b = float(i[2]);
        const float y = k.w1 * g + k.w0 * r + k.w2 * b;
        const double t = double(y) * double(k.oneMinusFactor);
        // The spread between the largest and smallest channel decides how much of the change a
        // pixel gets, so strong colours are pushed less towards the limits.
        const float mx = std::max(r, std::max(g, b));
        const float mn = std::min(r, std::min(g, b));
        // A black pixel has u = 0; its quotient (0 / 0) is computed and dropped, so that the
        // loop has no branch.
        const double dmx = double(mx);
        const double q = double(mx - mn) / dmx;
        const double u = dmx == 0.0 ? 0.0 : q;
        // The changed value counts with 1 - u, the old one with u. At factor 2 the pixel (200,
        // 100, 50) has u = 150 / 200 = 0.75; red would become 275.8 and be cut off, but the mix
        // gives 275.8 * 0.25 + 200 * 0.75 = 218.95, stored as 218. A pixel with one channel at 0
        // has u = 1 and stays as it is.
        const double keep = 1.0 - u;
        const float nr = float((double(r * k.factor) + t) * keep + double(r) * u);
        const float ng = float((double(g * k.factor) + t) * keep + double(g) * u);
        const float nb = float((double(b * k.factor) + t) * keep + double(b) * u);
        o[0] = clampSample<S>(nr, top);
        o[1] = clampSample<S>(ng, top);
        o[2] = clampSample<S>(nb, top);
        if constexpr (P::channels == 4) o[3] = i[3];
    }
}

// Chosen once per image and tested once per row, which keeps the decision out of the pixel loops.
enum EqvSaturationRule
{
    EqvSaturationRule_Lab,
    EqvSaturationRule_Classic,
    EqvSaturationRule_Adaptive
};

// Makes one plain overload per pixel type. The row templates are always_inline, so their loops are
// compiled as part of this function and under its target settings.
#define QV_SATURATION_ROWS(T, N, M)                                                                           \
    QV_TARGET_CLONES void saturateRow(const CqvPixelT<T, N, M>* in, CqvPixelT<T, N, M>* out, int width,        \
        const SqvSaturationConstants& k, EqvSaturationRule rule)                                              \
    {                                                                                                         \
        if (rule == EqvSaturationRule_Lab)                                                                    \
            labRow(in, out, width, k);                                                                        \
        else if (rule == EqvSaturationRule_Classic)                                                           \
            classicRow(in, out, width, k);                                                                    \
        else                                                                                                  \
            adaptiveRow(in, out, width, k);                                                                   \
    }
QV_SATURATION_ROWS(unsigned char, 4, 255)
QV_SATURATION_ROWS(unsigned short, 4, 65535)
QV_SATURATION_ROWS(unsigned short, 3, 65535)
QV_SATURATION_ROWS(float, 4, 1)
#undef QV_SATURATION_ROWS
} // namespace
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

// An output of another size is created anew without a filter border; the input itself may be the
// output. Null bitmaps, a failed creation or an unreadable row give false, and in the last case
// the rows before it are already written.
template<class P>
bool CqvRenderSaturation::renderBitmapT(const CqvBitmapT<P>* input, CqvBitmapT<P>* output) const
{
    if (!input || !output) return false;
    if (output != input && output->getSize() != input->getSize()
        && !output->createBitmap(input->getSize(), input->getColorMode(), 0))
        return false;
    // Nothing to compute: the factor is neutral or the image has no colour. The output still
    // receives the picture.
    if (mSaturation == 1.0f || input->getChannelCount() < 2 || P::channels < 3) {
        if (output != input) *output = *input;
        return true;
    }
    if constexpr (P::channels >= 3) {
        SqvSaturationConstants k;
        k.factor = mSaturation;
        k.w0 = float(mWeights[0]);
        k.w1 = float(mWeights[1]);
        k.w2 = float(mWeights[2]);
        k.oneMinusFactor = 1.0f - mSaturation;
        // The middle of the sample range: 128 for 8 bits, 32768 for 16 bits.
        k.neutral = std::is_floating_point<typename P::SampleType>::value ? 0.5f
                                                                          : float((P::maxValue + 1) / 2);
        // The adaptive rule serves only to raise saturation. When lowering it, that rule would
        // spare the strongest colours: even at factor 0 a pixel with u = 1 would keep its full
        // colour.
        const EqvSaturationRule rule = input->getColorMode() == EqvColorMode_Lab ? EqvSaturationRule_Lab
            : mAdaptive && mSaturation > 1.0f                                  ? EqvSaturationRule_Adaptive
                                                                               : EqvSaturationRule_Classic;
        const int width = input->getWidth();
        for (int y = 0; y < input->getHeight(); ++y) {
            const CqvSmartPixelPointer<P> in = input->getLineRef(y);
            const CqvSmartPixelPointer<P> out = output->getLineRef(y);
            if (in.isNull() || out.isNull()) return false;
            saturateRow(in.get(), out.get(), width, k, rule);
        }
    }
    return true;
}

// Only the first input is used. The two grey types are accepted as well and end in the plain copy
// of renderBitmapT.
bool CqvRenderSaturation::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs[0]) return false;
    return NqvBitmapDispatch::byPixelTypeId(inputs[0]->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        constexpr int id = P::pixelTypeId;
        if constexpr (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
            || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16 || id == qvPixelTypeIdRGBAFloat) {
            const auto typed = NqvBitmapDispatch::collectBitmapsOfType<P>(inputs);
            if (typed.empty()) return false;
            return renderBitmapT(typed[0], CqvBitmapT<P>::castFrom(output));
        } else {
            return false;
        }
    });
}

namespace {
// The mean over the pixels of (max - min) / sum of the channels, between 0 for grey and 1 for a
// pure primary: (200, 100, 50) gives 150 / 350 = 0.43. Illegal and colourless bitmaps answer 0.5.
template<class P>
double getSaturationT(const CqvBitmapT<P>& bitmap, bool adaptive)
{
    // At most three channels count, so that a fourth one does not enter the sum or the spread.
    int n = bitmap.getChannelCount();
    if (n > P::channels) {
        qvDebug("CqvRenderSaturation::getSaturationT<> : Warning: Bitmap's head holds illegal channel "
                "information, using pixel info'.");
        n = 3;
    } else if (n > 3) {
        n = 3;
    }
    if (!bitmap.isLegal()) {
        qvDebug("CqvRenderSaturation::getSaturationT<> : Error: Given bitmap is not legal!");
        return 0.5;
    }
    if (bitmap.getColorMode() == EqvColorMode_Gray || bitmap.getChannelCount() < 2) return 0.5;
    const double top = double(P::maxValue);
    double sum = 0.0, weights = 0.0;
    const int width = bitmap.getWidth(), height = bitmap.getHeight();
    for (int y = 0; y < height; ++y) {
        const P* row = bitmap.getLineRef(y).get();
        if (!row) continue;
        for (int x = 0; x < width; ++x) {
            const auto* c = row[x].data();
            qint64 total = 0, hi = c[0], lo = c[0];
            for (int i = 0; i < n; ++i) {
                total += c[i];
                hi = std::max<qint64>(hi, c[i]);
                lo = std::min<qint64>(lo, c[i]);
            }
            // Avoids dividing by zero for black. Such a pixel adds nothing to the sum, but without
            // `adaptive` it still counts in the mean, whose denominator is the image area.
            if (total == 0) continue;
            const double s = double(hi - lo) / double(total);
            if (adaptive) {
                // The luma as a share of the range, shifted to -0.5 ... 0.5, and from it a
                // parabola as weight: 1 at middle brightness, 0.75 at a quarter of the range,
                // falling to 0 at black and white, where the ratio says little about visible
                // colour. The weights are fixed here; those of setWeights have no influence.
                const double l = (0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / top - 0.5;
                const double w = 1.0 - 4.0 * l * l;
                sum += s * w;
                weights += w;
            } else {
                sum += s;
            }
        }
    }
    // No pixel that carries weight: 0, which the one caller ignores.
    const double denominator = adaptive ? weights : double(width) * double(height);
    return denominator == 0.0 ? 0.0 : sum / denominator;
}
} // namespace

// A null bitmap or an unsupported type gives 0.5, the same value as a bitmap without colour.
double CqvRenderSaturation::getSaturation(const CqvBitmapBase* bitmap, bool adaptive)
{
    const int id = bitmap ? bitmap->getPixelTypeId() : qvPixelTypeIdOther;
    if (id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdRGBA16 || id == qvPixelTypeIdRGB16) {
        return NqvBitmapDispatch::withIdTypedBitmap(bitmap, 0.5, [&](auto* typed) {
            using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
            // Keeps getSaturationT to integer samples: it adds up in qint64, where the fractions
            // of float samples would be lost.
            if constexpr (P::channels >= 3 && !std::is_floating_point<typename P::SampleType>::value)
                return getSaturationT(*typed, adaptive);
            else
                return 0.5;
        });
    }
    qvDebug("CqvRenderSaturation::getSaturation : Error: Unsupported pixel type!");
    return 0.5;
}

// Splits each weight into whole units of 2^-27, the upper part in `high` and the lower 14 bits in
// `low`, so that the grey can be summed in integers. Weight 0.25 is 33554432 units: high 2048, low
// 0. Weight 0.3 would be 40265318.4 units and returns early, before `exact` is set here. Callers
// have to test `exact` before they use the parts.
CqvRenderSaturation::SqvFixedWeights CqvRenderSaturation::fixedWeights(const double* weights)
{
    SqvFixedWeights fixed;
    constexpr double one = double(1 << 27);
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        // Multiplying by a power of two does not round an ordinary weight, so the floor test below
        // judges the weight itself.
        const double scaled = weights[i] * one;
        // NaN and negative weights fail here, as do bits below 2^-27.
        if (!(scaled >= 0.0 && scaled <= one * 2.0) || scaled != std::floor(scaled)) return fixed;
        sum += scaled;
        const unsigned whole = unsigned(scaled);
        fixed.high[i] = whole >> 14;
        fixed.low[i] = whole & 0x3fffu;
    }
    // The bound keeps the high sum below 2^31 and the low sum below 2^32 for 16-bit samples.
    fixed.exact = sum <= one + double(1 << 13);
    return fixed;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("vect-cost-model=dynamic")
#endif
namespace {
// The weighted grey of `count` pixels, scaled to the output's depth and truncated; a sum below
// 0 (or NaN) gives 0, a grey above the output maximum the maximum. Selects, no branches, so
// that the loop vectorises.
template<class PIn, class POut>
__attribute__((always_inline)) inline void weightedGreyRow(const PIn* in, POut* out, int count, const double* weights)
{
    using SOut = typename POut::SampleType;
    // The integer way does no scaling between depths, so it is open only where input and output
    // have the same maximum.
    if constexpr (POut::maxValue == PIn::maxValue) {
        // Worked out once per row, outside the pixel loop.
        const CqvRenderSaturation::SqvFixedWeights fixed = CqvRenderSaturation::fixedWeights(weights);
        if (fixed.exact) {
            for (int x = 0; x < count; ++x) {
                const auto* p = in[x].data();
                const SOut g = SOut(CqvRenderSaturation::fixedGrey<POut::maxValue>(p[0], p[1], p[2], fixed));
                SOut* o = out[x].data();
                // Every output channel gets the grey value, the fourth one included.
                for (int c = 0; c < POut::channels; ++c) o[c] = g;
            }
            return;
        }
    }
    const double w0 = weights[0], w1 = weights[1], w2 = weights[2];
    for (int x = 0; x < count; ++x) {
        const auto* p = in[x].data();
        const SOut g = CqvRenderSaturation::weightedGrey<SOut, POut::maxValue, PIn::maxValue>(
            double(p[0]), double(p[1]), double(p[2]), w0, w1, w2);
        SOut* o = out[x].data();
        for (int c = 0; c < POut::channels; ++c) o[c] = SOut(g);
    }
}

using SqvRgba8 = CqvPixelT<unsigned char, 4, 255>;
using SqvGray8 = CqvPixelT<unsigned char, 1, 255>;
using SqvRgba16 = CqvPixelT<unsigned short, 4, 65535>;
using SqvRgb16 = CqvPixelT<unsigned short, 3, 65535>;
using SqvGray16 = CqvPixelT<unsigned short, 1, 65535>;

// The overloads have to cover each pair of types that greyRowT is used with for three or more
// input channels. A new pair in renderBitmapGrey or in the instantiations at the end needs a line
// here too.
#define QV_GREY_ROW(In, Out)                                                                                  \
    QV_TARGET_CLONES_WIDE void weightedGreyRowOf(const In* in, Out* out, int count, const double* weights)          \
    {                                                                                                         \
        weightedGreyRow(in, out, count, weights);                                                             \
    }
QV_GREY_ROW(SqvRgba8, SqvRgba8)
QV_GREY_ROW(SqvRgba8, SqvGray8)
QV_GREY_ROW(SqvRgba16, SqvGray8)
QV_GREY_ROW(SqvRgba16, SqvRgba16)
QV_GREY_ROW(SqvRgba16, SqvGray16)
QV_GREY_ROW(SqvRgb16, SqvGray8)
QV_GREY_ROW(SqvRgb16, SqvRgb16)
QV_GREY_ROW(SqvRgb16, SqvGray16)
#undef QV_GREY_ROW
} // namespace
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

// Channel 0 is copied, or scaled between depths, where it already holds the grey; otherwise the
// weighted row does the work. The two ways fill further output channels differently: zeros here,
// the grey value there.
template<class PIn, class POut>
void CqvRenderSaturation::greyRowT(const PIn* in, POut* out, int count, bool channelZero, const double* weights)
{
    using SOut = typename POut::SampleType;
    if (channelZero || PIn::channels < 3) {
        const double outMax = double(POut::maxValue), inMax = double(PIn::maxValue);
        for (int x = 0; x < count; ++x) {
            SOut* o = out[x].data();
            if constexpr (PIn::maxValue == POut::maxValue)
                o[0] = SOut(in[x][0]);
            else
                o[0] = SOut(double(in[x][0]) * outMax / inMax);
            for (int c = 1; c < POut::channels; ++c) o[c] = SOut(0);
        }
        return;
    }
    if constexpr (PIn::channels >= 3) weightedGreyRowOf(in, out, count, weights);
}

namespace {
// The output may be larger than the input; its surplus rows and columns are not touched. A smaller
// one is refused before anything is written.
template<class PIn, class POut>
bool greyBitmapT(const CqvBitmapBase* input, CqvBitmapBase* output, const double* weights)
{
    const auto* in = CqvBitmapT<PIn>::castFrom(input);
    auto* out = CqvBitmapT<POut>::castFrom(output);
    if (!in || !out) return false;
    if (out->getWidth() < in->getWidth() || out->getHeight() < in->getHeight()) return false;
    const bool channelZero = CqvRenderSaturation::takesChannelZero(*in);
    for (int y = 0; y < in->getHeight(); ++y) {
        const PIn* src = in->getLineRef(y).get();
        POut* dst = out->getLineRef(y).get();
        if (!src || !dst) return false;
        CqvRenderSaturation::greyRowT(src, dst, in->getWidth(), channelZero, weights);
    }
    return true;
}
} // namespace

// Writes into a bitmap the caller provides and gives false for a pair of pixel types that is not
// listed. The output types are the input's own type or one-channel grey, and 16-bit input can also
// go to 8-bit grey.
bool CqvRenderSaturation::renderBitmapGrey(const CqvBitmapBase* input, CqvBitmapBase* output) const
{
    if (!input || !output) return false;
    const int in = input->getPixelTypeId(), out = output->getPixelTypeId();
#define QV_GREY_PAIR(InId, In, OutId, Out)                                                                    \
    if (in == InId && out == OutId) return greyBitmapT<In, Out>(input, output, mWeights);
    QV_GREY_PAIR(qvPixelTypeIdRGBA8, SqvRgba8, qvPixelTypeIdRGBA8, SqvRgba8)
    QV_GREY_PAIR(qvPixelTypeIdRGBA8, SqvRgba8, qvPixelTypeIdGray8, SqvGray8)
    QV_GREY_PAIR(qvPixelTypeIdRGBA16, SqvRgba16, qvPixelTypeIdGray8, SqvGray8)
    QV_GREY_PAIR(qvPixelTypeIdRGBA16, SqvRgba16, qvPixelTypeIdRGBA16, SqvRgba16)
    QV_GREY_PAIR(qvPixelTypeIdRGBA16, SqvRgba16, qvPixelTypeIdGray16, SqvGray16)
    QV_GREY_PAIR(qvPixelTypeIdRGB16, SqvRgb16, qvPixelTypeIdGray8, SqvGray8)
    QV_GREY_PAIR(qvPixelTypeIdRGB16, SqvRgb16, qvPixelTypeIdRGB16, SqvRgb16)
    QV_GREY_PAIR(qvPixelTypeIdRGB16, SqvRgb16, qvPixelTypeIdGray16, SqvGray16)
#undef QV_GREY_PAIR
    return false;
}

namespace {
// Gives each pixel's largest minus its smallest colour sample, not divided by brightness: (200,
// 100, 50) gives 150. The result has the input's size and sample type, the form that
// CqvRenderDescreening expects of its saturationMap.
template<class P>
CqvBitmapBase* chromaBitmapT(const CqvBitmapT<P>& input)
{
    using S = typename P::SampleType;
    using Grey = CqvPixelT<S, 1, P::maxValue>;
    auto grey = std::make_unique<CqvBitmapT<Grey>>();
    // The border is created with the input's radius, but the loop below writes image rows only,
    // unlike createGreyBitmapT.
    if (!grey->createBitmap(input.getSize(), EqvColorMode_Gray, input.getFilterRadius())) return nullptr;
    const int width = input.getWidth();
    // Up to two channels hold no colour to measure, so the map is 0 throughout rather than
    // missing.
    const bool zeros = P::channels < 3 || input.getChannelCount() <= 2;
    for (int y = 0; y < input.getHeight(); ++y) {
        Grey* out = grey->getLineRef(y).get();
        const P* in = input.getLineRef(y).get();
        if (!out || !in) return nullptr;
        if (zeros) {
            for (int x = 0; x < width; ++x) out[x][0] = S(0);
            continue;
        }
        if constexpr (P::channels >= 3) {
            for (int x = 0; x < width; ++x) {
                const S* c = in[x].data();
                const S mx = std::max(c[0], std::max(c[1], c[2]));
                const S mn = std::min(c[0], std::min(c[1], c[2]));
                if constexpr (std::is_floating_point<S>::value) {
                    // Float samples may lie outside 0 ... 1, so their difference is limited; the
                    // integer difference always fits the sample type.
                    const float d = float(mx) - float(mn);
                    out[x][0] = d <= 0.0f ? 0.0f : (d >= 1.0f ? 1.0f : d);
                } else {
                    out[x][0] = S(mx - mn);
                }
            }
        }
    }
    return grey.release();
}
} // namespace

// Null comes back for a missing input, for bi-level and unknown pixel types and when the map
// cannot be created; the caller owns any other result.
CqvBitmapBase* CqvRenderSaturation::renderBitmapSaturation(const CqvBitmapBase* input) const
{
    if (!input) return nullptr;
    const int id = input->getPixelTypeId();
    if (id == qvPixelTypeIdBiLevel || id < 0 || id >= qvPixelTypeIdOther) {
        qvDebug("F:%s L:%i f:%s Error", __FILE__, __LINE__, Q_FUNC_INFO);
        return nullptr;
    }
    return NqvBitmapDispatch::withIdTypedBitmap(input, static_cast<CqvBitmapBase*>(nullptr), [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        // Repeats the bi-level test at compile time, so that chromaBitmapT is not instantiated for
        // that type.
        if constexpr (P::pixelTypeId == qvPixelTypeIdBiLevel)
            return static_cast<CqvBitmapBase*>(nullptr);
        else
            return chromaBitmapT(*typed);
    });
}

// One-channel types are not listed: renderBitmap, in this same source, instantiates their copying
// version by itself.
#define QV_RENDER_SATURATION_T(T, N, M)                                                                       \
    template bool CqvRenderSaturation::renderBitmapT(const CqvBitmapT<CqvPixelT<T, N, M>>*, CqvBitmapT<CqvPixelT<T, N, M>>*) const;
QV_RENDER_SATURATION_T(unsigned char, 4, 255)
QV_RENDER_SATURATION_T(unsigned short, 4, 65535)
QV_RENDER_SATURATION_T(unsigned short, 3, 65535)
QV_RENDER_SATURATION_T(float, 4, 1)
#undef QV_RENDER_SATURATION_T
template void CqvRenderSaturation::greyRowT(const SqvRgba8*, SqvGray8*, int, bool, const double*);
// These greyRowT versions all write one-channel grey; the ones with equal input and output types
// arise from greyBitmapT in this source.
template void CqvRenderSaturation::greyRowT(const SqvRgba16*, SqvGray16*, int, bool, const double*);
template void CqvRenderSaturation::greyRowT(const SqvRgb16*, SqvGray16*, int, bool, const double*);
template void CqvRenderSaturation::greyRowT(const SqvRgba16*, SqvGray8*, int, bool, const double*);
template void CqvRenderSaturation::greyRowT(const SqvRgb16*, SqvGray8*, int, bool, const double*);
