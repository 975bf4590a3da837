#include "Image/qvRotatedRectD.h"

#include "Base/qvParameterSet.h"

#include <algorithm>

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

// Lives beside the rectangle: the parameter set sits below the image layer and cannot know it.
// Stored top, left, bottom, right, angle.
void CqvParameterSet::setValue(const std::string& key, const CqvRotatedRectD& rect)
{
    const CqvRectD r = rect.rect();
    QString text;
    for (double v : { r.top, r.left, r.bottom, r.right, rect.angle() }) text += doubleToValueString(v).toQString();
    setRaw(key, CqvQString(text));
}
