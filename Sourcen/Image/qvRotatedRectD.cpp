#include "Image/qvRotatedRectD.h"

#include "Base/qvParameterSet.h"

#include <algorithm>
#include <cmath>

CqvPolygonD CqvRotatedRectD::cornerPoints() const
{
    CqvPolygonD corners(
        std::vector<CqvPointD> { mRect.topLeft(), mRect.topRight(), mRect.bottomRight(), mRect.bottomLeft() });
    corners.rotate(mAngle, center());
    return corners;
}

CqvRectD CqvRotatedRectD::boundingRect() const
{
    // Grown from the centre, so an empty rectangle spans from its (0, 0) corners to the centre.
    const CqvPointD c = center();
    CqvRectD bounds(c.x, c.y, c.x, c.y);
    const CqvPolygonD corners = cornerPoints();
    for (const CqvPointD& p : corners.points()) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    return bounds;
}

bool CqvRotatedRectD::normalize()
{
    if (mRect.left > mRect.right) std::swap(mRect.left, mRect.right);
    if (mRect.top > mRect.bottom) std::swap(mRect.top, mRect.bottom);
    if (!std::isfinite(mAngle)) return false;
    mAngle = std::fmod(mAngle + 45.0, 180.0);
    if (mAngle < 0.0) mAngle += 180.0;
    mAngle -= 45.0;
    if (mAngle <= 45.0) return false;
    mRect = rotatedQuarterTurn().mRect;
    mAngle -= 90.0;
    return true;
}

CqvRotatedRectD CqvRotatedRectD::rotatedQuarterTurn() const
{
    const CqvPointD c = center();
    CqvRotatedRectD turned(*this);
    turned.mRect = CqvRectD(c.x + (mRect.top - c.y), c.y + (mRect.left - c.x), c.x + (mRect.bottom - c.y),
        c.y + (mRect.right - c.x));
    return turned;
}

void CqvRotatedRectD::growAndShift(double dx, double dy, double sign, bool orderFirst)
{
    mRect.right += dx;
    mRect.bottom += dy;
    const CqvPointD half(dx * 0.5, dy * 0.5);
    const CqvPointD shift = rotatePoint(half, mAngle) - half;
    if (orderFirst) {
        mRect.translate(sign * shift.x, sign * shift.y);
        return;
    }
    mRect.left += sign * shift.x;
    mRect.right += sign * shift.x;
    mRect.top += sign * shift.y;
    mRect.bottom += sign * shift.y;
}

void CqvRotatedRectD::resizeBy(double dx, double dy)
{
    // The rotation filter's area keeps its corners in the order they come.
    growAndShift(dx, dy, -1.0, false);
}

void CqvRotatedRectD::inflate(double dw, double dh)
{
    // Half the change on each side keeps the centre, and the turn is about the centre.
    const double sx = mRect.left <= mRect.right ? 0.5 : -0.5, sy = mRect.top <= mRect.bottom ? 0.5 : -0.5;
    mRect.left -= sx * dw;
    mRect.right += sx * dw;
    mRect.top -= sy * dh;
    mRect.bottom += sy * dh;
}

void CqvRotatedRectD::resizeKeepingFirstCorner(double dw, double dh)
{
    growAndShift(dw, dh, 1.0, true);
}

bool CqvRotatedRectD::isEqual(const CqvRotatedRectD& other, double tolerance) const
{
    CqvRotatedRectD a(*this), b(other);
    a.normalize();
    b.normalize();
    auto near = [tolerance](double u, double v) { return std::fabs(u - v) <= tolerance; };
    const CqvRectD& r = a.mRect;
    const CqvRectD& s = b.mRect;
    return near(a.mAngle, b.mAngle) && near(std::min(r.left, r.right), std::min(s.left, s.right))
        && near(std::max(r.left, r.right), std::max(s.left, s.right))
        && near(std::min(r.top, r.bottom), std::min(s.top, s.bottom))
        && near(std::max(r.top, r.bottom), std::max(s.top, s.bottom));
}

CqvPointD rotatePoint(const CqvPointD& point, double angleDegrees, const CqvPointD& centre)
{
    // The degree factor of the polygons' turn, so that frames and their outlines agree.
    const double radians = angleDegrees * 0.017453292519943278;
    const double s = std::sin(radians), c = std::cos(radians);
    const double dx = point.x - centre.x, dy = point.y - centre.y;
    return CqvPointD(centre.x + c * dx - s * dy, centre.y + s * dx + c * dy);
}

// Lives beside the rectangle: the parameter set sits below the image layer and cannot know it.
// Stored top, left, bottom, right, angle.
void CqvParameterSet::setValue(const std::string& key, const CqvRotatedRectD& rect)
{
    const CqvRectD r = rect.rect();
    QString text;
    for (double v : { r.top, r.left, r.bottom, r.right, rect.angle() }) text += doubleToValueString(v).toQString();
    setRaw(key, CqvQString(text));
}

// Five numbers: top, left, bottom, right, angle; a missing or unreadable token reads as 0.
void CqvParameterSet::getValue(const std::string& key, CqvRotatedRectD& rect) const
{
    if (!contains(key)) return;
    CqvQString text;
    getValue(key, text);
    rect = CqvRotatedRectD(valueTokenToDouble(text, 1), valueTokenToDouble(text, 0), valueTokenToDouble(text, 3),
        valueTokenToDouble(text, 2), valueTokenToDouble(text, 4));
}

bool CqvRotatedRectD::growWithin(double factor, const CqvRectD& bounds)
{
    normalize();
    const double longer = std::max(mRect.right - mRect.left, mRect.bottom - mRect.top);
    CqvRotatedRectD grown = *this;
    grown.inflate(longer * factor, longer * factor);
    const CqvRectD box = grown.boundingRect();
    if (!(box.left >= bounds.left && box.top >= bounds.top && box.right <= bounds.right && box.bottom <= bounds.bottom))
        return false;
    *this = grown;
    return true;
}
