#include "Masks/qvMaskBase.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"

#include <type_traits>

CqvMaskBase::CqvMaskBase(const CqvMaskBase& other)
    : QObject(), mInverted(other.mInverted), mMaskAvailability(other.mMaskAvailability)
{ }

void CqvMaskBase::drawActPoint(CqvBitmapBase*, CqvRect&) { }
void CqvMaskBase::selectAt(const QPointF&, const QTransform&) { }
void CqvMaskBase::setCurrentControl(const QPointF&) { }
void CqvMaskBase::moveSelectedTo(const QPointF&) { }
void CqvMaskBase::moveSelectedBy(const QPointF&) { }
bool CqvMaskBase::isNearStart(const QPointF&, const QTransform&) const { return false; }
bool CqvMaskBase::hitTest(const QPointF&, const QTransform&) { return false; }

namespace {
// Pixel types whose first sample takes the outside value: the 8-bit four- and one-channel
// types of range 255, the 16-bit four-, three- and one-channel types and the float four- and
// one-channel types.
template<class P>
constexpr bool takesMaskValue()
{
    const int id = P::pixelTypeId;
    return id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
        || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16 || id == qvPixelTypeIdRGBAFloat
        || id == qvPixelTypeIdGrayFloat;
}

template<class P>
void rasterizeIntoT(const CqvMaskBase& mask, CqvBitmapT<P>& bitmap, const QPointF& origin, const QPointF& step,
    int value, const CqvRectT<int>& rect)
{
    if constexpr (!takesMaskValue<P>()) return;
    using Sample = typename P::SampleType;
    Sample sample;
    if constexpr (std::is_floating_point<Sample>::value)
        sample = Sample(value);
    else
        sample = Sample(static_cast<unsigned>(value) & ((1u << (8 * sizeof(Sample))) - 1u));
    for (int y = rect.top; y <= rect.bottom; ++y) {
        P* row = bitmap.getLineRef(y).get();
        if (!row) continue;
        const double py = origin.y() + y * step.y();
        for (int x = rect.left; x <= rect.right; ++x)
            if (!mask.contains(QPointF(origin.x() + x * step.x(), py))) row[x][0] = sample;
    }
}
} // namespace

void CqvMaskBase::rasterizeInto(CqvBitmapBase* bitmap, const QPointF& origin, const QPointF& resolution, int value,
    CqvRectT<int>& rect) const
{
    if (!bitmap) return;
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, bitmap->getWidth() - 1);
    rect.bottom = std::min(rect.bottom, bitmap->getHeight() - 1);
    if (resolution.x() == 0.0 || resolution.y() == 0.0) return;
    if (rect.left > rect.right || rect.top > rect.bottom || !bitmap->isLegal()) return;
    const QPointF step(1.0 / resolution.x(), 1.0 / resolution.y());
    NqvBitmapDispatch::withIdTypedBitmap(bitmap, false, [&](auto* typed) {
        rasterizeIntoT(*this, *typed, origin, step, value, rect);
        return true;
    });
}

void CqvMaskBase::rasterizeInto(CqvBitmapBase* bitmap, const QPointF& origin, int value) const
{
    if (!bitmap) return;
    const int w = bitmap->getWidth(), h = bitmap->getHeight();
    CqvRectT<int> rect(0, 0, w - 1, h - 1);
    if (rect.right < rect.left) std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
    rasterizeInto(bitmap, origin, QPointF(bitmap->getResolutionX(), bitmap->getResolutionY()), value, rect);
}
