#include "Filters/qvRenderSaturation.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"

#include <algorithm>
#include <cstring>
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

template<class P>
void CqvRenderSaturation::greyRow(const P* row, int first, int count, bool channelZero, const double* weights,
    typename P::SampleType* out)
{
    using S = typename P::SampleType;
    const P* in = row + first;
    if (channelZero || P::channels < 3) {
        for (int x = 0; x < count; ++x) out[x] = in[x][0];
        return;
    }
    const double w0 = weights[0], w1 = weights[1], w2 = weights[2];
    constexpr double top = double(P::maxValue);
    for (int x = 0; x < count; ++x) {
        // Green first: the sum's rounding is part of the result.
        const double v = w1 * double(in[x][1]) + w0 * double(in[x][0]) + w2 * double(in[x][2]);
        out[x] = v <= 0.0 ? S(0) : (v >= top ? S(P::maxValue) : S(v + 0.5));
    }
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
