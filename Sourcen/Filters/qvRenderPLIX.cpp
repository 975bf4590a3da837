#include "Filters/qvRenderPLIX.h"

#include "Base/qvLogFile.h"
#include "Filters/qvLumaRowStream.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Render/qvTargetClones.h"

#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

namespace {
// The constants of one run of the pixel step.
struct SqvPLIXStep
{
    // Largest |blurred - grey| that moves a pixel.
    int threshold = 0;
    // Largest blurred grey value that moves a pixel.
    int shadowCut = 0;
    // The step factor, and whether every step it gives fits the vector lanes' integers (any
    // step factor of the filter does; only a renderer set up by hand goes the table's way).
    float factor = 0.0f;
    bool inLanes = false;
    // The step of every difference -threshold ... threshold, at index difference + threshold.
    std::vector<int> deltas;
};

// A share of the full range as a sample limit: trunc(share * top + 0.5) taken in float, held to
// 0 ... top (a share that is not a number gives 0), so that a limit above 1 cannot wrap around
// to a small sample.
int sampleLimit(float share, int top)
{
    const float v = share * float(top) + 0.5f;
    return v >= float(top) ? top : (v > 0.0f ? int(v) : 0);
}

SqvPLIXStep makeStep(const CqvRenderPLIX& render, int top)
{
    SqvPLIXStep step;
    step.threshold = sampleLimit(render.mThreshold, top);
    step.shadowCut = sampleLimit(render.mShadowLimit, top);
    step.factor = render.mStepFactor;
    // |difference| <= 65535: a third of it times 90000 stays below 2^31.
    step.inLanes = std::fabs(render.mStepFactor) <= 90000.0f;
    step.deltas.resize(size_t(2 * step.threshold + 1));
    // The product in float, widened, divided by 3 in double, narrowed and cut toward zero; a
    // step beyond the range only saturates, so it is held there (and one that is not a number
    // moves nothing).
    const float bound = 2.0f * float(top);
    for (int d = -step.threshold; d <= step.threshold; ++d) {
        const float q = float(double(float(d) * render.mStepFactor) / 3.0);
        step.deltas[size_t(d + step.threshold)]
            = q >= bound ? int(bound) : (q <= -bound ? -int(bound) : (q == q ? int(q) : 0));
    }
    return step;
}

// change[x] = minus the step of pixel x (the sign of the shared apply step, which subtracts),
// or 0 where the pixel stays; eight pixels at a time with the table's operations in the same
// order, so the same values, the rest from the table.
template<class S>
__attribute__((always_inline)) inline void plixChanges(
    const S* grey, const S* blurred, int width, const SqvPLIXStep& c, int* change)
{
    typedef float SqvF8 __attribute__((vector_size(32)));
    typedef float SqvF4 __attribute__((vector_size(16)));
    typedef double SqvD4 __attribute__((vector_size(32)));
    typedef int SqvI8 __attribute__((vector_size(32)));
    typedef S SqvS8 __attribute__((vector_size(8 * sizeof(S))));
    const int t = c.threshold, cut = c.shadowCut;
    int x = 0;
    if (c.inLanes) {
        for (; x + 8 <= width; x += 8) {
            SqvS8 gs, bs;
            std::memcpy(&gs, grey + x, sizeof(gs));
            std::memcpy(&bs, blurred + x, sizeof(bs));
            const SqvI8 b = __builtin_convertvector(bs, SqvI8);
            const SqvI8 d = b - __builtin_convertvector(gs, SqvI8);
            const SqvI8 moves = (d >= -t) & (d <= t) & (b <= cut);
            const SqvF8 product = __builtin_convertvector(d, SqvF8) * c.factor;
            const SqvD4 low
                = __builtin_convertvector(__builtin_shufflevector(product, product, 0, 1, 2, 3), SqvD4) / 3.0;
            const SqvD4 high
                = __builtin_convertvector(__builtin_shufflevector(product, product, 4, 5, 6, 7), SqvD4) / 3.0;
            const SqvF8 q = __builtin_shufflevector(__builtin_convertvector(low, SqvF4),
                __builtin_convertvector(high, SqvF4), 0, 1, 2, 3, 4, 5, 6, 7);
            const SqvI8 result = moves ? -__builtin_convertvector(q, SqvI8) : SqvI8 {};
            std::memcpy(change + x, &result, sizeof(result));
        }
    }
    const int* deltas = c.deltas.data() + t;
    for (; x < width; ++x) {
        const int b = blurred[x];
        const int d = b - int(grey[x]);
        change[x] = d < -t || d > t || b > cut ? 0 : -deltas[d];
    }
}
QV_TARGET_CLONES void plixChangesOf(
    const unsigned char* grey, const unsigned char* blurred, int width, const SqvPLIXStep& c, int* change)
{
    plixChanges(grey, blurred, width, c, change);
}
QV_TARGET_CLONES void plixChangesOf(
    const unsigned short* grey, const unsigned short* blurred, int width, const SqvPLIXStep& c, int* change)
{
    plixChanges(grey, blurred, width, c, change);
}

// One row: out[x] is in[x] moved by the step of its grey and blurred values, or in[x] itself;
// in and out may be the same row. `change` holds `width` scratch values.
template<class P>
void plixRow(const P* in, P* out, const typename P::SampleType* grey, const typename P::SampleType* blurred,
    int width, const SqvPLIXStep& c, int* change)
{
    plixChangesOf(grey, blurred, width, c, change);
    NqvLumaRows::applyChangesOf(in->data(), out->data(), P::channels, change, width);
}

template<class P>
constexpr bool isSmoothedType()
{
    constexpr int id = P::pixelTypeId;
    return id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
        || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16;
}
} // namespace

CqvRenderPLIX::CqvRenderPLIX()
{
    CqvRenderPLIX::reset();
}

CqvRenderPLIX::~CqvRenderPLIX() = default;

void CqvRenderPLIX::reset()
{
    mStepFactor = 6.4f;
    mStrength = 0.4f;
    mThreshold = 0.04f;
    mShadowLimit = 1.0f;
    mBlurred = nullptr;
    mGrey = nullptr;
    setDefaultsApplied(true);
}

template<class P>
bool CqvRenderPLIX::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output)
{
    using Grey = CqvPixelT<typename P::SampleType, 1, P::maxValue>;
    if (inputs.empty() || !inputs.front() || !inputs.front()->isLegal()) {
        qvDebug("CqvRenderPLIX::renderBitmapT : Error: Missing input bitmap!");
        return false;
    }
    const CqvBitmapT<P>& input = *inputs.front();
    const CqvSizeT<int> size = input.getSize();
    // An image smaller than the input counts as missing: its rows would be read beyond their ends.
    auto fits = [&](const CqvBitmapBase* bitmap) {
        return bitmap && bitmap->isLegal() && bitmap->getWidth() >= size.width
            && bitmap->getHeight() >= size.height;
    };
    if (!output || !output->isLegal() || output->getSize() != size) {
        qvDebug("CqvRenderPLIX::renderBitmapT : Error: Missing output bitmap!");
        return false;
    }
    const CqvBitmapT<Grey>* blurred = CqvBitmapT<Grey>::castFrom(mBlurred);
    if (!fits(blurred)) {
        qvDebug("CqvRenderPLIX::renderBitmapT : Error: Unsharp image is not set!");
        return false;
    }
    const CqvBitmapT<Grey>* grey = CqvBitmapT<Grey>::castFrom(mGrey);
    if (!fits(grey)) {
        qvDebug("CqvRenderPLIX::renderBitmapT : Error: Grey image is not set!");
        return false;
    }
    if (output != &input && !output->setBlock(CqvPointT<int>(0, 0), &input)) {
        qvDebug("CqvRenderPLIX::renderBitmapT : Error: Could not set block from in- to output bitmap!");
        return false;
    }
    if (mStrength == 0.0f) return true;
    const SqvPLIXStep step = makeStep(*this, P::maxValue);
    std::vector<int> change(static_cast<size_t>(size.width));
    for (int y = 0; y < size.height; ++y) {
        const CqvSmartPixelPointer<P> out = output->getLineRef(y);
        const CqvSmartPixelPointer<Grey> g = grey->getLineRef(y);
        const CqvSmartPixelPointer<Grey> b = blurred->getLineRef(y);
        if (out.isNull() || g.isNull() || b.isNull()) return false;
        plixRow(out.get(), out.get(), g.get()->data(), b.get()->data(), size.width, step, change.data());
    }
    return true;
}

bool CqvRenderPLIX::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front()) return false;
    return NqvBitmapDispatch::byPixelTypeId(inputs.front()->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        if constexpr (isSmoothedType<P>())
            return renderBitmapT(
                NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
        else
            return false;
    });
}

bool CqvRenderPLIX::renderFused(
    const CqvBitmapBase* input, CqvBitmapBase* output, const CqvGridT<float>& kernel)
{
    if (!input || !output || !input->isLegal() || !output->isLegal() || input->getSize() != output->getSize()
        || input->sharesDataWith(output) || !NqvLumaRows::isUsableKernel(kernel))
        return false;
    return NqvBitmapDispatch::withIdTypedPair(input, output, false, [&](auto* in, auto* out) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(in)>>::Pixel;
        if constexpr (!isSmoothedType<P>()) {
            return false;
        } else {
            if (mStrength == 0.0f) return out->setBlock(CqvPointT<int>(0, 0), in);
            const int height = in->getHeight(), width = in->getWidth();
            CqvRenderSaturation luma;
            try {
                CqvLumaRowStreamT<P> stream(*in, kernel, luma.getWeights());
                if (!stream.isValid()) return false;
                const SqvPLIXStep step = makeStep(*this, P::maxValue);
                std::vector<int> change(static_cast<size_t>(width));
                for (int y = 0; y < height; ++y) {
                    const CqvSmartPixelPointer<P> source = in->getLineRef(y);
                    const CqvSmartPixelPointer<P> target = out->getLineRef(y);
                    if (source.isNull() || target.isNull() || !stream.advanceTo(y)) return false;
                    plixRow(source.get(), target.get(), stream.grey(), stream.blurred(), width, step,
                        change.data());
                }
            } catch (const std::bad_alloc&) {
                return false;
            }
            return true;
        }
    });
}

#define QV_RENDER_PLIX_INSTANCE(T, N, M)                                                                     \
    template bool CqvRenderPLIX::renderBitmapT(                                                              \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*);
QV_RENDER_PLIX_INSTANCE(unsigned char, 4, 255)
QV_RENDER_PLIX_INSTANCE(unsigned char, 1, 255)
QV_RENDER_PLIX_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_PLIX_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_PLIX_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_PLIX_INSTANCE
