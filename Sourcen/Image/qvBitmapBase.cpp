/*
 * Implements the part of a bitmap that does not depend on the pixel type: header values, filter
 * radius, link chain and auxiliary object. Where a typed object is needed, the assignment and the
 * factory reach it through NqvBitmapDispatch. The link accessors ask the virtual isLinked(), which
 * is false here, so link data takes effect only in a class that overrides it. Physical sizes are
 * derived on each call from the pixel size and the resolution, never stored.
 */
#include "Image/qvBitmapBase.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"

#include <QtCore/QObject>

#include <utility>

CqvBitmapBase::CqvBitmapBase()
{
    m_head.clear(false);
}

CqvBitmapBase::~CqvBitmapBase() = default;

CqvBitmapBase& CqvBitmapBase::operator=(const CqvBitmapBase& other)
{
    if (this == &other || getPixelTypeId() != other.getPixelTypeId()) return *this;
    // Two bitmaps of id 10 may still differ in pixel type: the typed cast of the target decides,
    // and a source of another type is left alone.
    NqvBitmapDispatch::withTypedBitmap(this, false, [&other](auto* typed) {
        using Typed = std::remove_pointer_t<decltype(typed)>;
        const Typed* source = Typed::castFrom(&other);
        if (!source) return false;
        *typed = *source;
        return true;
    });
    return *this;
}

int CqvBitmapBase::getLinkOffset() const
{
    return isLinked() ? m_linkOffset : 0;
}

bool CqvBitmapBase::setLinkOffset(int offset)
{
    const bool linked = isLinked();
    m_linkOffset = linked ? offset : 0;
    return linked;
}

int CqvBitmapBase::getTotalLinkOffset() const
{
    int total = 0;
    // The chain is short (a view of a view at most) and ends at the first bitmap that is not
    // linked; the step bound only guards against a chain that loops back on itself.
    const CqvBitmapBase* bitmap = this;
    for (int step = 0; bitmap && bitmap->isLinked() && step < 1024; ++step) {
        // A view starting at row 10 of a view that starts at row 100 of the root gives 10 + 100 =
        // 110.
        total += bitmap->getLinkOffset();
        bitmap = bitmap->getLinkedBitmap();
    }
    return total;
}

void CqvBitmapBase::reset(bool keepMetadata)
{
    m_auxObject.reset();
    clearKeepingAuxObject(keepMetadata);
}

void CqvBitmapBase::clearKeepingAuxObject(bool keepMetadata)
{
    m_head.clear(keepMetadata);
    m_filterRadius = 0;
    m_linkOffset = 0;
    m_linkedBitmap = nullptr;
}

bool CqvBitmapBase::isLinked() const
{
    return false;
}

bool CqvBitmapBase::isInsideWithBorder(const CqvPointT<int>& p) const
{
    // The upper bounds are exclusive: at width 100, x passes from -23 to 122.
    return isLegal() && p.x >= -qvBitmapBorder && p.x < getWidth() + qvBitmapBorder && p.y >= -qvBitmapBorder
        && p.y < getHeight() + qvBitmapBorder;
}

void CqvBitmapBase::setProfile(const CqvProfileBase& profile)
{
    if (profile.isValid())
        m_head.setProfile(profile);
    else
        m_head.setProfile(CqvProfileBase());
}

void CqvBitmapBase::setGamma(float gamma)
{
    // Written as a negated comparison because NaN fails every comparison; `gamma < 0.0f` would let
    // it through.
    if (!(gamma >= 0.0f)) {
        qvDebug("CqvBitmapBase::setGamma error: inGamma input not valid! Setting to 0.");
        gamma = 0.0f;
    }
    m_head.setGamma(gamma);
}

void CqvBitmapBase::setFilterRadius(int radius)
{
    // The cast folds both limits into one test: -1 becomes a huge unsigned value and is rejected
    // just like 24.
    if (unsigned(radius) > unsigned(qvMaxFilterRadius)) {
        qvDebug("CqvBitmapBase::setFilterRadius : Error: Given radius is out of range!");
        return;
    }
    m_filterRadius = radius;
}

void CqvBitmapBase::setResolution(const QPair<double, double>& resolution)
{
    m_head.setResolution(resolution.first, resolution.second);
}

void CqvBitmapBase::setResolutionUnchecked(const QPair<double, double>& resolution)
{
    m_head.setResolutionUnchecked(resolution.first, resolution.second);
}

void CqvBitmapBase::setResolutionX(double x)
{
    // Goes through the unchecked setter because the pair rule would interfere while one axis is
    // still unset: (300, 0) would become 72 by 72.
    m_head.setResolutionUnchecked(x, m_head.getResolutionY());
}

void CqvBitmapBase::setResolutionY(double y)
{
    m_head.setResolutionUnchecked(m_head.getResolutionX(), y);
}

QPair<double, double> CqvBitmapBase::getPhysicalSize() const
{
    const double rx = getResolutionX(), ry = getResolutionY();
    // Guards the divisions below. With both set, 3000 pixels at 300 per inch give 10 inches.
    if (rx == 0.0 || ry == 0.0) return qMakePair(0.0, 0.0);
    return qMakePair(getWidth() / rx, getHeight() / ry);
}

namespace {
CqvRectD ordered(double left, double top, double right, double bottom)
{
    // A negative resolution makes the physical size negative, which would put the right edge left
    // of the origin.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return CqvRectD(left, top, right, bottom);
}
} // namespace

CqvRectD CqvBitmapBase::getPhysicalRect() const
{
    const QPair<double, double> origin = getOrigin();
    const QPair<double, double> size = getPhysicalSize();
    return ordered(origin.first, origin.second, origin.first + size.first, origin.second + size.second);
}

CqvRectD CqvBitmapBase::getPhysicalRectMM() const
{
    const CqvRectD inches = getPhysicalRect();
    return ordered(inches.left * 25.4, inches.top * 25.4, inches.right * 25.4, inches.bottom * 25.4);
}

QPair<double, double> CqvBitmapBase::getOrigin() const
{
    const CqvPointD origin = m_head.getOrigin();
    return qMakePair(origin.x, origin.y);
}

QPair<int, int> CqvBitmapBase::getWantedSize() const
{
    const CqvSizeT<int> size = m_head.getWantedSize();
    return qMakePair(size.width, size.height);
}

CqvBitmapBase* CqvBitmapBase::getLinkedBitmap() const
{
    return isLinked() ? m_linkedBitmap : nullptr;
}

bool CqvBitmapBase::setLinkedBitmap(CqvBitmapBase* bitmap)
{
    const bool linked = isLinked();
    // The pointer is not owned and is never deleted here, so the linked bitmap has to outlive its
    // use through this one.
    m_linkedBitmap = linked ? bitmap : nullptr;
    return linked;
}

const CqvBitmapBase* CqvBitmapBase::getRootBitmap() const
{
    const CqvBitmapBase* r = this;
    for (int step = 0; r->isLinked() && step < 1024; ++step) {
        const CqvBitmapBase* next = r->getLinkedBitmap();
        if (!next) return r;
        r = next;
    }
    return r;
}

CqvBitmapBase* CqvBitmapBase::getRootBitmap()
{
    // Casting const away is valid because the walk starts at a non-const object and follows
    // non-const link pointers.
    return const_cast<CqvBitmapBase*>(static_cast<const CqvBitmapBase*>(this)->getRootBitmap());
}

void CqvBitmapBase::setAuxObject(QObject* object)
{
    m_auxObject.reset(object);
}

QObject* CqvBitmapBase::takeAuxObject()
{
    // Leaves the member null, so neither a later reset nor the destructor deletes the object; the
    // caller has to.
    return m_auxObject.release();
}

CqvBitmapBase* createBitmapByPixelType(
    int pixelTypeId, EqvColorMode mode, const CqvSizeT<int>& size, int filterRadius)
{
    if (mode == EqvColorMode_None || unsigned(filterRadius) > unsigned(qvMaxFilterRadius)) return nullptr;
    CqvBitmapBase* bitmap
        = NqvBitmapDispatch::byPixelTypeId(pixelTypeId, static_cast<CqvBitmapBase*>(nullptr),
            [](auto pixel) -> CqvBitmapBase* { return new CqvBitmapT<decltype(pixel)>(); });
    if (!bitmap) return nullptr;
    // The product is taken in 64 bits because 70000 x 70000 overflows an int. With a zero side
    // createBitmap is skipped, so the bitmap comes back without storage and without the given mode
    // and radius.
    if (qint64(size.width) * size.height != 0 && !bitmap->createBitmap(size, mode, filterRadius)) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}
