/*
 * Sharpens an image by moving each pixel away from its blurred luminance. makeStep turns the
 * parameters into the constants of a run, rowChanges derives one amount per pixel from a grey and
 * a blurred row, and usmRow applies it to the channels. renderBitmapT feeds usmRow from finished
 * images and works in place on the output; renderFused feeds it from a row stream and writes
 * straight from input to output. With a threshold the step depends on mLargestDifference, which
 * renderBitmapT gathers itself, whereas renderFused expects it from an earlier
 * measureLargestDifference.
 */
#include "Filters/qvRenderUSM.h"

#include "Base/qvLogFile.h"
#include "Filters/qvLumaRowStream.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvTargetClones.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
// The constants of one run of the pixel step.
struct SqvUSMStep
{
    float power = 1.0f;
    // The smallest |blurred - grey| that changes a pixel: the integers above the threshold level.
    int minDiff = 1;
    // While this is off the caller passes a null range row, so every read of the range has to be
    // guarded by it.
    bool limitOn = false;
    float keep = 1.0f;
    float lift = 0.0f;
    // Blurred values from here on are sharpened (beyond every sample when above the range).
    int darkCut = 0;
    // highlight weighs the pixels brighter than their blur, shadow the darker ones.
    float highlight = 0.5f;
    float shadow = 0.5f;
    bool softShadows = false;
};

// Works out everything that is constant over a run once, so the row loops hold no parameter logic.
// mLargestDifference must have its final value before this call, since the threshold is a share of
// it.
SqvUSMStep makeStep(const CqvRenderUSM& render, int maxValue)
{
    SqvUSMStep step;
    step.power = render.mPower;
    step.limitOn = render.mOverSharpLimit < 1.0f;
    // Widens the local range towards 0 and maxValue in proportion to power and limit. Power 1 and
    // limit 0.2 at 8 bits give w = 0.04, keep 0.96 and lift 10.2, so a local range of 100 to 200
    // becomes 96 to 202 after rounding.
    const float w = render.mPower / 5.0f * render.mOverSharpLimit;
    step.keep = 1.0f - w;
    step.lift = w * float(maxValue);
    // A dark level of 0.5 at 8 bits gives 127.5 + 0.5 = 128: a blurred value of 127 is left alone,
    // 128 is sharpened. The default level of 1 gives 255, which leaves just the blurred values at
    // full range to sharpen.
    const float cut = render.mDarkLevel * float(maxValue) + 0.5f;
    // A cut that is not a number sharpens everything, as a dark level of 0 does.
    step.darkCut = cut >= 2147483647.0f ? INT_MAX : (cut > 0.0f ? int(cut) : 0);
    step.highlight = render.mHighlightWeight;
    step.shadow = render.mShadowWeight;
    step.softShadows = render.mSoftShadows;
    // The level is a share of the largest difference: threshold 0.1 of a largest difference of 120
    // gives a level of about 12 and minDiff 13, so a difference of 12 stays and 13 changes the
    // pixel. Without a threshold minDiff is 1, and only equal values stay.
    const double level
        = render.mThreshold > 0.0f ? render.mLargestDifference * double(render.mThreshold) : 0.0;
    // A level that is not a number lets no difference through, as the comparison would.
    step.minDiff = level >= 0.0 && level < 2147483646.0 ? int(std::floor(level)) + 1 : INT_MAX;
    return step;
}

// The change of one pixel: 0 where it stays, else the amount subtracted from every channel.
// `soft` marks a pixel whose shadow is softened instead.
inline int changeOf(int g, int b, int lo, int hi, const SqvUSMStep& c, bool& soft)
{
    const int diff = b - g;
    soft = false;
    if (std::abs(diff) < c.minDiff) return 0;
    if (b < c.darkCut) {
        // A black pixel (g = 0) has no luminance to scale and stays as it is.
        soft = c.softShadows && g != 0;
        return 0;
    }
    // Both truncations add 0.5 first and then cut toward zero.
    const int v = int(float(diff) * (diff < 0 ? c.highlight : c.shadow) + 0.5f);
    // Because the cut is toward zero, the two signs round differently. With weights 0.5 and power
    // 1, g = 100 and b = 110 give v = 5 and a = 5, so the luminance falls to 95; g = 110 and b =
    // 100 give v = -4 and a = -3, so it rises to 113.
    int a = int(float(v) * c.power + 0.5f);
    if (c.limitOn) {
        const int hiC = int(float(hi) * c.keep + c.lift + 0.5f);
        const int loC = int(float(lo) * c.keep + 0.5f);
        // f is the luminance after the change. When it leaves the widened range, a is recomputed
        // so that g - a lands exactly on the bound that was crossed.
        const int f = g - a;
        if (f > hiC)
            a = g - hiC;
        else if (f < loC)
            a = g - loC;
    }
    return a;
}

// changeOf for a row, eight pixels at a time in vectors (the same operations in the same
// order, so the same bits), the rest one by one. `range` holds the (minimum, maximum) pairs of
// the row's local range, read only with the limit on.
template<class S>
__attribute__((always_inline)) inline void rowChanges(const S* grey, const S* blurred, const S* range,
    int width, const SqvUSMStep& c, int* change, unsigned char* soft)
{
    typedef float SqvF8 __attribute__((vector_size(32)));
    typedef int SqvI8 __attribute__((vector_size(32)));
    typedef S SqvS8 __attribute__((vector_size(8 * sizeof(S))));
    typedef S SqvS16 __attribute__((vector_size(16 * sizeof(S))));
    // Vectors pass by reference: a 32-byte value would change the baseline's calling convention.
    auto load = [](SqvI8& out, const S* p) {
        SqvS8 v;
        // memcpy because a row pointer need not have the alignment that the vector type requires.
        std::memcpy(&v, p, sizeof(v));
        out = __builtin_convertvector(v, SqvI8);
    };
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        SqvI8 g, b, lows, highs;
        load(g, grey + x);
        load(b, blurred + x);
        const SqvI8 diff = b - g;
        const SqvI8 active = (diff < 0 ? -diff : diff) >= c.minDiff;
        const SqvI8 sharpen = active & (b >= c.darkCut);
        // Adding a scalar to a zero vector spreads it over all eight elements, so each pixel picks
        // its own weight by the sign of its difference.
        const SqvF8 weight = diff < 0 ? SqvF8 {} + c.highlight : SqvF8 {} + c.shadow;
        const SqvI8 v = __builtin_convertvector(__builtin_convertvector(diff, SqvF8) * weight + 0.5f, SqvI8);
        SqvI8 a = __builtin_convertvector(__builtin_convertvector(v, SqvF8) * c.power + 0.5f, SqvI8);
        if (c.limitOn) {
            SqvS16 pairs;
            // Sixteen samples hold eight pairs: the even elements become the minimums, the odd
            // ones the maximums. The pairs of pixel x start at 2 * x.
            std::memcpy(&pairs, range + 2 * x, sizeof(pairs));
            lows = __builtin_convertvector(
                __builtin_shufflevector(pairs, pairs, 0, 2, 4, 6, 8, 10, 12, 14), SqvI8);
            highs = __builtin_convertvector(
                __builtin_shufflevector(pairs, pairs, 1, 3, 5, 7, 9, 11, 13, 15), SqvI8);
            const SqvI8 hiC = __builtin_convertvector(
                __builtin_convertvector(highs, SqvF8) * c.keep + c.lift + 0.5f, SqvI8);
            const SqvI8 loC
                = __builtin_convertvector(__builtin_convertvector(lows, SqvF8) * c.keep + 0.5f, SqvI8);
            const SqvI8 f = g - a;
            a = f > hiC ? g - hiC : (f < loC ? g - loC : a);
        }
        // Pixels under the threshold or below the dark cut get 0, the value that changeOf returns
        // for them.
        a = sharpen ? a : SqvI8 {};
        std::memcpy(change + x, &a, sizeof(a));
        if (c.softShadows) {
            const SqvI8 softened = active & (b < c.darkCut) & (g != 0);
            // The comparison turns the mask value -1 into 1, which is also what the single-pixel
            // loop stores.
            for (int i = 0; i < 8; ++i) soft[x + i] = softened[i] != 0;
        } else {
            std::memset(soft + x, 0, 8);
        }
    }
    for (; x < width; ++x) {
        bool s = false;
        // The range pointer is null while the limit is off, so it is indexed only after that test;
        // changeOf ignores the zeros passed instead.
        change[x] = changeOf(
            grey[x], blurred[x], c.limitOn ? range[2 * x] : 0, c.limitOn ? range[2 * x + 1] : 0, c, s);
        soft[x] = s;
    }
}
// The forced inlining of rowChanges places its loops inside these two overloads, so they are
// compiled with the attributes given here. The overloads also let usmRow choose by sample type
// alone.
QV_TARGET_CLONES void rowChangesOf(const unsigned char* grey, const unsigned char* blurred,
    const unsigned char* range, int width, const SqvUSMStep& c, int* change, unsigned char* soft)
{
    rowChanges(grey, blurred, range, width, c, change, soft);
}
QV_TARGET_CLONES void rowChangesOf(const unsigned short* grey, const unsigned short* blurred,
    const unsigned short* range, int width, const SqvUSMStep& c, int* change, unsigned char* soft)
{
    rowChanges(grey, blurred, range, width, c, change, soft);
}

// The scratch lines of the step for rows of one width.
struct SqvUSMLines
{
    explicit SqvUSMLines(int width) : change(size_t(width)), soft(size_t(width)) { }
    std::vector<int> change;
    std::vector<unsigned char> soft;
};

// One row of the step: out[x] is in[x] moved by the luminance change of grey[x] and blurred[x],
// bounded by the local range range[2x] to range[2x + 1] (null without the limit). in and out
// may be the same row.
template<class P>
void usmRow(const P* in, P* out, const typename P::SampleType* grey, const typename P::SampleType* blurred,
    const typename P::SampleType* range, int width, const SqvUSMStep& c, SqvUSMLines& lines)
{
    using S = typename P::SampleType;
    constexpr int C = P::channels;
    constexpr int top = P::maxValue;
    rowChangesOf(grey, blurred, range, width, c, lines.change.data(), lines.soft.data());
    const int* change = lines.change.data();
    const unsigned char* soft = lines.soft.data();
    // Without soft shadows no pixel is marked in soft, and a plain subtraction covers the whole
    // row.
    if (!c.softShadows) {
        NqvLumaRows::applyChangesOf(in->data(), out->data(), C, change, width);
        return;
    }
    for (int x = 0; x < width; ++x) {
        // The pixel is copied before anything is written, which is what allows in and out to be
        // the same row.
        P pixel = in[x];
        if (soft[x]) {
            // The mean of the pixel and the pixel scaled to its blurred luminance.
            const float k = float(blurred[x]) / float(grey[x]) + 1.0f;
            for (int ch = 0; ch < C; ++ch) {
                const float v = float(pixel[ch]) * k * 0.5f + 0.5f;
                pixel[ch] = v >= float(top) ? S(top) : S(v);
            }
        } else {
            const int a = change[x];
            for (int ch = 0; ch < C; ++ch) pixel[ch] = S(std::clamp(int(pixel[ch]) - a, 0, top));
        }
        out[x] = pixel;
    }
}

// Decides at compile time which pixel types get a body in the dispatchers below; the others return
// false. The list has to match the explicit instances at the end.
template<class P>
constexpr bool isSharpenedType()
{
    constexpr int id = P::pixelTypeId;
    return id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
        || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16;
}

} // namespace

CqvRenderUSM::CqvRenderUSM()
{
    // The qualified name calls this class's own version, without virtual dispatch.
    CqvRenderUSM::reset();
}

CqvRenderUSM::~CqvRenderUSM()
{
    CqvRenderUSM::reset();
}

// Drops the image pointers without deleting anything, since the images belong to the caller. They
// have to be set again before the next renderBitmap.
void CqvRenderUSM::reset()
{
    mPower = 1.0f;
    mPowerCopy = 1.0f;
    mThreshold = 0.0f;
    mOverSharpLimit = 0.2f;
    mHighlightWeight = 0.5f;
    mShadowWeight = 0.5f;
    mSoftShadows = false;
    mDarkLevel = 1.0f;
    mBlurred = nullptr;
    mGrey = nullptr;
    mMinMax = nullptr;
    setDefaultsApplied(true);
}

// Checks everything before the output is touched. Blurred and grey images are demanded even when
// the power is 0, the range image only with the limit on. If a row cannot be had later on, the
// result is false although earlier rows may already be sharpened.
template<class P>
bool CqvRenderUSM::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output)
{
    using S = typename P::SampleType;
    using Grey = CqvPixelT<S, 1, P::maxValue>;
    using Range = CqvPixelT<S, 2, P::maxValue>;
    if (inputs.empty() || !inputs.front() || !inputs.front()->isLegal()) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Missing input bitmap!");
        return false;
    }
    const CqvBitmapT<P>& input = *inputs.front();
    const CqvSizeT<int> size = input.getSize();
    // An image of another size counts as missing: its rows would be read beyond their ends.
    auto fits = [&](const CqvBitmapBase* bitmap) {
        return bitmap && bitmap->isLegal() && bitmap->getSize() == size;
    };
    if (!fits(output)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Missing output bitmap!");
        return false;
    }
    // The helper images must have the sample type and maximum of the input, with one channel for
    // grey and blur and two for the range.
    const CqvBitmapT<Grey>* blurred = CqvBitmapT<Grey>::castFrom(mBlurred);
    if (!fits(blurred)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Unsharp image is not set!");
        return false;
    }
    const CqvBitmapT<Grey>* grey = CqvBitmapT<Grey>::castFrom(mGrey);
    if (!fits(grey)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Grey image is not set!");
        return false;
    }
    const CqvBitmapT<Range>* range = CqvBitmapT<Range>::castFrom(mMinMax);
    const bool limitOn = mOverSharpLimit < 1.0f;
    if (limitOn && !fits(range)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Min./max. image is not set!");
        return false;
    }
    // After this copy the step runs in place on the output, whether or not it is the input itself.
    // It also makes the early return for zero power deliver a complete picture.
    if (output != &input && !output->setBlock(CqvPointT<int>(0, 0), &input)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Could not set block from in- to output bitmap!");
        return false;
    }
    if (mPowerCopy == 0.0f && !mSoftShadows) return true;

    const int width = size.width, height = size.height;
    if (mThreshold > 0.0f) {
        // Over the pixels of this call only: a strip has its own statistic.
        for (int y = 0; y < height; ++y) {
            const S* g = grey->getLineRef(y).get()->data();
            const S* b = blurred->getLineRef(y).get()->data();
            for (int x = 0; x < width; ++x) {
                const int d = std::abs(int(b[x]) - int(g[x]));
                if (double(d) > mLargestDifference) mLargestDifference = double(d);
            }
        }
    } else {
        mLargestDifference = 0.0;
    }
    // Has to follow the loop above, because makeStep reads the largest difference.
    const SqvUSMStep step = makeStep(*this, P::maxValue);
    SqvUSMLines lines(width);
    for (int y = 0; y < height; ++y) {
        const CqvSmartPixelPointer<P> out = output->getLineRef(y);
        const CqvSmartPixelPointer<Grey> g = grey->getLineRef(y);
        const CqvSmartPixelPointer<Grey> b = blurred->getLineRef(y);
        const CqvSmartPixelPointer<Range> m = limitOn ? range->getLineRef(y) : CqvSmartPixelPointer<Range>();
        if (out.isNull() || g.isNull() || b.isNull() || (limitOn && m.isNull())) return false;
        usmRow(out.get(), out.get(), g.get()->data(), b.get()->data(), limitOn ? m.get()->data() : nullptr, width,
            step, lines);
    }
    return true;
}

// The first input fixes the pixel type, and inputs and output are then handled as that type.
// Unsupported types give false.
bool CqvRenderUSM::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front()) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Missing input bitmap!");
        return false;
    }
    return NqvBitmapDispatch::byPixelTypeId(inputs.front()->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        if constexpr (isSharpenedType<P>())
            return renderBitmapT(
                NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
        else
            return false;
    });
}

// Input and output must not share data: the blur of a row also draws on neighbouring source rows,
// which would already be sharpened if the target overwrote them. With a threshold set,
// measureLargestDifference belongs before this call.
bool CqvRenderUSM::renderFused(const CqvBitmapBase* input, CqvBitmapBase* output, const CqvGridT<float>& kernel)
{
    if (!input || !output || !input->isLegal() || !output->isLegal() || input->getSize() != output->getSize()
        || input->sharesDataWith(output) || !NqvLumaRows::isUsableKernel(kernel))
        return false;
    return NqvBitmapDispatch::withIdTypedPair(input, output, false, [&](auto* in, auto* out) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(in)>>::Pixel;
        using S = typename P::SampleType;
        using Grey = CqvPixelT<S, 1, P::maxValue>;
        using Range = CqvPixelT<S, 2, P::maxValue>;
        if constexpr (!isSharpenedType<P>()) {
            return false;
        } else {
            const int height = in->getHeight(), width = in->getWidth();
            const bool limitOn = mOverSharpLimit < 1.0f;
            const CqvBitmapT<Grey>* grey = CqvBitmapT<Grey>::castFrom(mGrey);
            if (mGrey && !(grey && grey->isLegal())) {
                qvDebug("CqvRenderUSM::renderBitmapT : Error: Grey image is not set!");
                return false;
            }
            const CqvBitmapT<Range>* range = CqvBitmapT<Range>::castFrom(mMinMax);
            if (limitOn && !(range && range->isLegal() && range->getSize() == in->getSize())) {
                qvDebug("CqvRenderUSM::renderBitmapT : Error: Min./max. image is not set!");
                return false;
            }
            // Nothing to sharpen or soften, so the input is copied without building the stream.
            if (mPowerCopy == 0.0f && !mSoftShadows) return out->setBlock(CqvPointT<int>(0, 0), in);
            CqvRenderSaturation luma;
            try {
                // Given a grey image the stream takes its luminance from there; with a null
                // pointer it is derived from the input with these weights.
                CqvLumaRowStreamT<P> stream(*in, kernel, luma.getWeights(), grey);
                if (!stream.isValid()) return false;
                const SqvUSMStep step = makeStep(*this, P::maxValue);
                SqvUSMLines lines(width);
                for (int y = 0; y < height; ++y) {
                    const CqvSmartPixelPointer<P> source = in->getLineRef(y);
                    const CqvSmartPixelPointer<P> target = out->getLineRef(y);
                    // The stream has to be advanced to y before its grey and blurred rows are
                    // read, and the rows are asked for in rising order.
                    if (source.isNull() || target.isNull() || !stream.advanceTo(y)) return false;
                    const CqvSmartPixelPointer<Range> m = limitOn ? range->getLineRef(y) : CqvSmartPixelPointer<Range>();
                    if (limitOn && m.isNull()) return false;
                    usmRow(source.get(), target.get(), stream.grey(), stream.blurred(),
                        limitOn ? m.get()->data() : nullptr, width, step, lines);
                }
            } catch (const std::bad_alloc&) {
                return false;
            }
            return true;
        }
    });
}

// Finds the value that makeStep scales the threshold by. mGrey is not passed to the streams, so
// the luminance comes from the input.
bool CqvRenderUSM::measureLargestDifference(const CqvBitmapBase* input, const CqvGridT<float>& kernel)
{
    if (!input || !input->isLegal() || !NqvLumaRows::isUsableKernel(kernel)) return false;
    return NqvBitmapDispatch::withIdTypedBitmap(input, false, [&](auto* in) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(in)>>::Pixel;
        if constexpr (!isSharpenedType<P>()) {
            return false;
        } else {
            const int width = in->getWidth();
            CqvRenderSaturation luma;
            QMutex mutex;
            int largest = 0;
            bool ok = true;
            // Each strip has its own stream and starts it at its first row, so strips share no
            // position. The maximum is gathered in a local variable and merged under the lock once
            // per strip, not once per pixel.
            forEachRowStrip(0, in->getHeight(), stripThreadCount(), [&](int first, int end) {
                int local = 0;
                bool stripOk = true;
                try {
                    CqvLumaRowStreamT<P> stream(*in, kernel, luma.getWeights());
                    stripOk = stream.isValid();
                    for (int y = first; y < end && stripOk; ++y) {
                        stripOk = stream.advanceTo(y);
                        const auto* g = stream.grey();
                        const auto* b = stream.blurred();
                        for (int x = 0; stripOk && x < width; ++x)
                            local = std::max(local, std::abs(int(b[x]) - int(g[x])));
                    }
                } catch (const std::bad_alloc&) {
                    stripOk = false;
                }
                QMutexLocker lock(&mutex);
                largest = std::max(largest, local);
                ok = ok && stripOk;
            });
            // Stored even when a strip failed, so the value may be used only if the result is
            // true.
            mLargestDifference = double(largest);
            return ok;
        }
    });
}

#define QV_RENDER_USM_INSTANCE(T, N, M)                                                                      \
    template bool CqvRenderUSM::renderBitmapT(                                                               \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*);
// The template is defined in this source file, so other sources can link only to the instances
// listed here. A further pixel type needs a line here and an entry in isSharpenedType.
QV_RENDER_USM_INSTANCE(unsigned char, 4, 255)
QV_RENDER_USM_INSTANCE(unsigned char, 1, 255)
QV_RENDER_USM_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_USM_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_USM_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_USM_INSTANCE
