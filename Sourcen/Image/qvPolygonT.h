#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSampleCast.h"
#include "Image/qvSizeT.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

class CqvRotatedRectD;

// A polygon over a point type (integer, float or double points), closed from its last vertex
// back to its first.
template<class PointT>
class CqvPolygonT
{
public:
    using Point = PointT;

    CqvPolygonT() = default;
    explicit CqvPolygonT(std::vector<PointT> points) : m_points(std::move(points)) { }

    int size() const { return int(m_points.size()); }
    bool isEmpty() const { return m_points.empty(); }
    const PointT& at(int i) const { return m_points[size_t(i)]; }
    const PointT& operator[](int i) const { return m_points[size_t(i)]; }
    PointT& operator[](int i) { return m_points[size_t(i)]; }
    void append(const PointT& p) { m_points.push_back(p); }
    void clear() { m_points.clear(); }
    const std::vector<PointT>& points() const { return m_points; }

    // Every point turned by `angle` degrees about `center`. The degree factor is the one the
    // stored scan frames were made with; the exact pi/180 would move old frames by a few ulps.
    void rotate(double angle, const PointT& center)
    {
        const double radians = angle * 0.017453292519943278;
        const double s = std::sin(radians), c = std::cos(radians);
        for (PointT& p : m_points) {
            const double dx = double(p.x) - double(center.x), dy = double(p.y) - double(center.y);
            p = PointT(decltype(p.x)(double(center.x) + c * dx - s * dy),
                decltype(p.y)(double(center.y) + s * dx + c * dy));
        }
    }

    // ---- row spans of polygon-limited block operations ----
    // The leftmost and rightmost crossing of the outline (the last point joined to the first)
    // with the horizontal line at y: horizontal edges are skipped, an edge counts when y lies
    // between its end heights (ends included), its x found by linear interpolation. Either
    // output may be null; false, outputs untouched, when no edge crosses.
    bool getRowSpan(double y, double* xmin, double* xmax) const
    {
        bool found = false;
        double low = 0.0, high = 0.0;
        const int n = size();
        for (int i = 0; i < n; ++i) {
            const PointT& a = at(i);
            const PointT& b = at((i + 1) % n);
            if (a.y == b.y) continue;
            const double da = y - double(a.y), db = y - double(b.y);
            if (!((da >= 0 && db <= 0) || (da <= 0 && db >= 0))) continue;
            // Interpolated from the end nearer to the line, so that a line through a vertex
            // gives that vertex's x exactly. The height difference is formed in the point type
            // (single precision for float points); integer heights are exact in double.
            const double dy
                = std::is_integral<decltype(a.y)>::value ? double(b.y) - double(a.y) : double(b.y - a.y);
            const bool nearB = std::fabs(db) <= std::fabs(da);
            const double t = nearB ? da / dy : -(db / dy);
            const PointT& nearEnd = nearB ? b : a;
            const PointT& farEnd = nearB ? a : b;
            const double x = (1.0 - t) * double(farEnd.x) + t * double(nearEnd.x);
            low = found ? std::min(low, x) : x;
            high = found ? std::max(high, x) : x;
            found = true;
        }
        if (!found) return false;
        if (xmin) *xmin = low;
        if (xmax) *xmax = high;
        return true;
    }
    // Every edge, the closing one included, is horizontal or vertical once the coordinates
    // are rounded to whole numbers (halves away from zero); true for fewer than two points.
    bool isAxisAligned() const
    {
        const int n = size();
        for (int i = 0; i < n; ++i) {
            const PointT& a = at(i);
            const PointT& b = at((i + 1) % n);
            if (std::round(double(a.x)) != std::round(double(b.x))
                && std::round(double(a.y)) != std::round(double(b.y)))
                return false;
        }
        return true;
    }
    // The mean of the points in their own type: integer points truncate it toward zero, float
    // points form it in single precision; (0, 0) without points.
    PointT getCenter() const
    {
        using C = decltype(PointT().x);
        if (m_points.empty()) return PointT();
        if constexpr (std::is_integral_v<C>) {
            // Summed in 64 bits so that far coordinates cannot overflow; the mean lies between
            // the smallest and the largest coordinate and so fits the point's own type.
            int64_t x = 0, y = 0;
            for (const PointT& p : m_points) {
                x += int64_t(p.x);
                y += int64_t(p.y);
            }
            const int64_t n = int64_t(m_points.size());
            return PointT(C(x / n), C(y / n));
        } else {
            C x = 0, y = 0;
            for (const PointT& p : m_points) {
                x += p.x;
                y += p.y;
            }
            const C n = C(m_points.size());
            return PointT(x / n, y / n);
        }
    }
    // The smallest and largest x and y of the points, (0, 0, 0, 0) without points. Both corners
    // start at the centre, which lies between them, so that no point needs to come first.
    CqvRectD getBoundingRect() const
    {
        const PointT center = getCenter();
        CqvRectD rect(double(center.x), double(center.y), double(center.x), double(center.y));
        for (const PointT& p : m_points) {
            rect.left = std::min(rect.left, double(p.x));
            rect.right = std::max(rect.right, double(p.x));
            rect.top = std::min(rect.top, double(p.y));
            rect.bottom = std::max(rect.bottom, double(p.y));
        }
        return rect;
    }
    // The integer rectangle around the points: the bounding rectangle's left and top truncated
    // toward zero, its right and bottom rounded up, each pair ordered; (0, 0, 0, 0) without points.
    CqvRectT<int> getEnclosingRect() const
    {
        const CqvRectD bounds = getBoundingRect();
        // Corners from frames and masks may be NaN or far outside int: NaN gives 0, the rest
        // saturates.
        const auto edge = [](double v) {
            return NqvSample::truncateSaturated<int>(
                v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
        };
        CqvRectT<int> rect(edge(std::trunc(bounds.left)), edge(std::trunc(bounds.top)), edge(std::ceil(bounds.right)),
            edge(std::ceil(bounds.bottom)));
        if (rect.left > rect.right) std::swap(rect.left, rect.right);
        if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
        return rect;
    }
    // The columns first to end - 1 of source row `row` (width `width`) that lie in the polygon:
    // its span on the row's centre line, both ends rounded to the nearest column boundary, a
    // negative left taken as 0 and a right beyond the width as the width. The left column is
    // part of the span. An empty span (first = end = 0) when the line misses the polygon.
    void getRowColumns(int row, int width, int* first, int* end) const
    {
        double xmin = 0.0, xmax = 0.0;
        *first = *end = 0;
        if (!getRowSpan(row + 0.5, &xmin, &xmax)) return;
        // Written so that a NaN crossing can never reach an int conversion.
        *first = xmin >= 0.0 ? int(std::min(xmin + 0.5, double(width))) : 0;
        *end = xmax <= double(width) ? int(std::max(xmax + 0.5, 0.0)) : width;
    }

    // The four corners left-top, right-top, right-bottom, left-bottom; empty when the width or
    // the height is not positive.
    template<class T>
    static CqvPolygonT fromRect(const CqvRectT<T>& rect)
    {
        CqvPolygonT polygon;
        if (!(rect.right > rect.left) || !(rect.bottom > rect.top)) return polygon;
        using C = decltype(PointT().x);
        polygon.append(PointT(C(rect.left), C(rect.top)));
        polygon.append(PointT(C(rect.right), C(rect.top)));
        polygon.append(PointT(C(rect.right), C(rect.bottom)));
        polygon.append(PointT(C(rect.left), C(rect.bottom)));
        return polygon;
    }
    // A copy scaled by `factor` about the mean of its vertices (factor 1: unchanged).
    CqvPolygonT scaled(double factor) const
    {
        if (factor == 1.0 || m_points.empty()) return *this;
        const PointT center = getCenter();
        const double cx = double(center.x), cy = double(center.y);
        CqvPolygonT copy;
        using C = decltype(PointT().x);
        for (const PointT& p : m_points)
            copy.append(PointT(C(cx + (double(p.x) - cx) * factor), C(cy + (double(p.y) - cy) * factor)));
        return copy;
    }

    // ---- the rectangle fitted to four corners (double points only) ----
    // The turn (radians) of the rectangle that best fits the corners P0..P3 taken once around,
    // whether the order runs against the fitted across direction, and the width (middle of edge
    // 0-3 to middle of edge 1-2) and height (middle of 0-1 to middle of 3-2). Every output may
    // be null. False, no output, unless exactly four points.
    bool fitRectangleAngle(double* angle, bool* reversed, double* width, double* height) const;
    // The fitted rectangle about the mean of the corners, in the polygon's own unit, angle in
    // degrees, normalised. False, `out` untouched, unless exactly four points.
    bool toRotatedRect(CqvRotatedRectD* out) const;
    // The fitted rectangle in physical units: x / resolution.width + origin.x and
    // y / resolution.height + origin.y. All zeros unless four points and both resolutions
    // above 0.
    CqvRotatedRectD toRotatedRectInches(const CqvSizeT<double>& resolution, const CqvPointD& origin) const;

    friend bool operator==(const CqvPolygonT& a, const CqvPolygonT& b) { return a.m_points == b.m_points; }
    friend bool operator!=(const CqvPolygonT& a, const CqvPolygonT& b) { return !(a == b); }

private:
    std::vector<PointT> m_points;
};

using CqvPolygonD = CqvPolygonT<CqvPointD>;
Q_DECLARE_METATYPE(CqvPolygonD)

// The rectangle fits exist for double points only; defined in qvPolygonT.cpp.
template<>
bool CqvPolygonD::fitRectangleAngle(double* angle, bool* reversed, double* width, double* height) const;
template<>
bool CqvPolygonD::toRotatedRect(CqvRotatedRectD* out) const;
template<>
CqvRotatedRectD CqvPolygonD::toRotatedRectInches(const CqvSizeT<double>& resolution, const CqvPointD& origin) const;

// The same outline in double points, the form the block operations take their row spans from.
template<class PointT>
CqvPolygonD toDoublePolygon(const CqvPolygonT<PointT>& polygon)
{
    CqvPolygonD points;
    for (const PointT& p : polygon.points()) points.append(CqvPointD(double(p.x), double(p.y)));
    return points;
}
