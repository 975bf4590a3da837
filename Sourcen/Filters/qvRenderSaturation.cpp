#include "Filters/qvRenderSaturation.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Render/qvTargetClones.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

CqvRenderSaturation::CqvRenderSaturation()
{
    CqvRenderSaturation::reset();
}

CqvRenderSaturation::~CqvRenderSaturation() = default;

void CqvRenderSaturation::reset()
{
    mSaturation = 1.0f;
    mAdaptive = true;
    setWeights(0.299, 0.587, 0.114);
    setDefaultsApplied(true);
}

bool CqvRenderSaturation::renderBitmap(const std::vector<const CqvBitmapBase*>&, CqvBitmapBase*)
{
    return false;
}

void CqvRenderSaturation::setSaturation(float factor)
{
    // NaN fails both tests and becomes the neutral factor.
    mSaturation = factor >= 0.0f ? std::min(factor, 4.0f) : (factor < 0.0f ? 0.0f : 1.0f);
}

void CqvRenderSaturation::setWeights(double red, double green, double blue)
{
    mWeights[0] = red;
    mWeights[1] = green;
    mWeights[2] = blue;
}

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
    const double w0 = weights[0], w1 = weights[1], w2 = weights[2];
    const double top = double(std::numeric_limits<S>::max());
    typedef S SqvS16 __attribute__((vector_size(16 * sizeof(S))));
    typedef S SqvS4 __attribute__((vector_size(4 * sizeof(S))));
    int x = 0;
    // Sixteen samples are read at a time; the last pixels go one by one so that no read passes
    // the row's end.
    for (; (x + 4) * C + (16 - 4 * C) <= count * C; x += 4) {
        SqvS16 block;
        std::memcpy(&block, in + size_t(x) * C, sizeof(block));
        const SqvS4 rs = __builtin_shufflevector(block, block, 0, C, 2 * C, 3 * C);
        const SqvS4 gs = __builtin_shufflevector(block, block, 1, C + 1, 2 * C + 1, 3 * C + 1);
        const SqvS4 bs = __builtin_shufflevector(block, block, 2, C + 2, 2 * C + 2, 3 * C + 2);
        const SqvD4 r = __builtin_convertvector(rs, SqvD4);
        const SqvD4 g = __builtin_convertvector(gs, SqvD4);
        const SqvD4 b = __builtin_convertvector(bs, SqvD4);
        // Green first: the sum's rounding is part of the result.
        const SqvD4 v = w1 * g + w0 * r + w2 * b;
        const SqvD4 rounded = v <= 0.0 ? SqvD4 {} : (v >= top ? SqvD4 {} + top : v + 0.5);
        const SqvI4 samples = __builtin_convertvector(rounded, SqvI4);
        for (int i = 0; i < 4; ++i) out[x + i] = S(samples[i]);
    }
    for (; x < count; ++x) {
        const S* p = in + size_t(x) * C;
        const double v = w1 * double(p[1]) + w0 * double(p[0]) + w2 * double(p[2]);
        out[x] = v <= 0.0 ? S(0) : (v >= top ? S(top) : S(v + 0.5));
    }
}
QV_TARGET_CLONES void lumaRowOf(const unsigned char* in, int channels, int count, const double* weights, unsigned char* out)
{
    lumaRow<4>(in, count, weights, out);
    (void)channels;
}
QV_TARGET_CLONES void lumaRowOf(
    const unsigned short* in, int channels, int count, const double* weights, unsigned short* out)
{
    if (channels == 3)
        lumaRow<3>(in, count, weights, out);
    else
        lumaRow<4>(in, count, weights, out);
}
} // namespace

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

template<class P>
CqvBitmapBase* CqvRenderSaturation::createGreyBitmapT(const CqvBitmapT<P>& bitmap) const
{
    using Grey = CqvPixelT<typename P::SampleType, 1, P::maxValue>;
    const int r = bitmap.getFilterRadius();
    auto grey = std::make_unique<CqvBitmapT<Grey>>();
    if (!grey->createBitmap(bitmap.getSize(), EqvColorMode_Gray, r)) return nullptr;
    const int width = bitmap.getWidth(), height = bitmap.getHeight();
    const bool channelZero = takesChannelZero(bitmap);
    for (int y = -r; y < height + r; ++y) {
        const CqvSmartPixelPointer<P> in = bitmap.getLine(y);
        const CqvSmartPixelPointer<Grey> out = grey->getLine(y);
        if (in.isNull() || out.isNull()) continue;
        if constexpr (P::channels == 1) {
            std::memcpy(out.get(), in.get(), sizeof(P) * size_t(width + 2 * qvBitmapBorder));
        } else {
            greyRow(in.get() + qvBitmapBorder, -r, width + 2 * r, channelZero, mWeights,
                out.get()->data() + qvBitmapBorder - r);
        }
    }
    return grey.release();
}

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

#define QV_RENDER_SATURATION_INSTANCE(T, N, M)                                                               \
    template CqvBitmapBase* CqvRenderSaturation::createGreyBitmapT(const CqvBitmapT<CqvPixelT<T, N, M>>&) const; \
    template void CqvRenderSaturation::greyRow(const CqvPixelT<T, N, M>*, int, int, bool, const double*, T*);
QV_RENDER_SATURATION_INSTANCE(unsigned char, 4, 255)
QV_RENDER_SATURATION_INSTANCE(unsigned char, 1, 255)
QV_RENDER_SATURATION_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_SATURATION_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_SATURATION_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_SATURATION_INSTANCE
