#include "Image/qvPolygonT.h"

#include "Image/qvRotatedRectD.h"

namespace {
// Radians to degrees as the found frames of stored sessions were converted.
constexpr double kDegreesPerRadian = 57.29577951308238;

struct SqvFit
{
    double angle = 0.0;
    double width = 0.0;
    double height = 0.0;
    CqvPointD mean;
};

bool fitOf(const CqvPolygonD& polygon, SqvFit& fit)
{
    if (!polygon.fitRectangleAngle(&fit.angle, nullptr, &fit.width, &fit.height)) return false;
    for (const CqvPointD& p : polygon.points()) {
        fit.mean.x += p.x * 0.25;
        fit.mean.y += p.y * 0.25;
    }
    return true;
}
} // namespace

template<>
bool CqvPolygonD::fitRectangleAngle(double* angle, bool* reversed, double* width, double* height) const
{
    if (size() != 4) return false;
    const CqvPointD& p0 = at(0);
    const CqvPointD& p1 = at(1);
    const CqvPointD& p2 = at(2);
    const CqvPointD& p3 = at(3);
    // Across: from the middle of edge 0-3 to the middle of edge 1-2; down: from the middle of
    // edge 0-1 to the middle of edge 3-2.
    const CqvPointD h((p1.x + p2.x) * 0.5 - (p0.x + p3.x) * 0.5, (p1.y + p2.y) * 0.5 - (p0.y + p3.y) * 0.5);
    const CqvPointD v((p3.x + p2.x) * 0.5 - (p0.x + p1.x) * 0.5, (p3.y + p2.y) * 0.5 - (p0.y + p1.y) * 0.5);
    // A polygon that runs the other way round fits with the across direction turned back.
    const CqvPointD hh = v.y * h.x - v.x * h.y < 0.0 ? CqvPointD(-h.x, -h.y) : h;
    const double a = (std::atan2(v.y, v.x) - 1.570796326794895 + std::atan2(hh.y, hh.x)) * 0.5;
    if (angle) *angle = a;
    if (reversed) *reversed = std::sin(a) * h.y + std::cos(a) * h.x < 0.0;
    if (width) *width = std::sqrt(h.x * h.x + h.y * h.y);
    if (height) *height = std::sqrt(v.x * v.x + v.y * v.y);
    return true;
}

template<>
bool CqvPolygonD::toRotatedRect(CqvRotatedRectD* out) const
{
    SqvFit fit;
    if (!out || !fitOf(*this, fit)) return false;
    CqvRotatedRectD rect(fit.mean.x - fit.width * 0.5, fit.mean.y - fit.height * 0.5, fit.mean.x + fit.width * 0.5,
        fit.mean.y + fit.height * 0.5, fit.angle * kDegreesPerRadian);
    rect.normalize();
    *out = rect;
    return true;
}

template<>
CqvRotatedRectD CqvPolygonD::toRotatedRectInches(const CqvSizeT<double>& resolution, const CqvPointD& origin) const
{
    SqvFit fit;
    if (size() != 4 || !(resolution.width > 0.0) || !(resolution.height > 0.0) || !fitOf(*this, fit))
        return CqvRotatedRectD();
    const double qx = fit.mean.x - fit.width * 0.5, qy = fit.mean.y - fit.height * 0.5;
    double x1 = qx / resolution.width + origin.x, y1 = qy / resolution.height + origin.y;
    double x2 = (qx + fit.width) / resolution.width + origin.x, y2 = (qy + fit.height) / resolution.height + origin.y;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    CqvRotatedRectD rect(x1, y1, x2, y2, fit.angle * kDegreesPerRadian);
    // Twice, as the stored frames were: the first pass may turn the rectangle a quarter, and
    // the second then settles the angle of that result.
    rect.normalize();
    rect.normalize();
    return rect;
}
