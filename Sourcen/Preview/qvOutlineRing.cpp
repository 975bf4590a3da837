#include "Preview/qvOutlineRing.h"

#include <QtGui/QImage>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cmath>
#include <limits>
#include <vector>

namespace {
// The convex polygon of the closed outline's corners with every edge moved outwards by
// `distance` (inwards when negative), neighbouring edges meeting in a mitre; false when the
// polygon is not convex, has a corner too sharp for a short mitre, or an inward move leaves
// nothing of it.
bool offsetConvexPolygon(const QPolygonF& closed, double distance, std::vector<QPointF>& out)
{
    std::vector<QPointF> corners;
    for (int i = 0; i + 1 < closed.size(); ++i) corners.push_back(closed[i]);
    if (closed.size() > 1 && closed.first() != closed.last()) corners.push_back(closed.last());
    // Corners on a straight line would make their two edges' mitre point undefined.
    for (size_t i = 0; i < corners.size() && corners.size() >= 3;) {
        const QPointF& a = corners[(i + corners.size() - 1) % corners.size()];
        const QPointF& b = corners[i];
        const QPointF& c = corners[(i + 1) % corners.size()];
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        const double scale = std::hypot(b.x() - a.x(), b.y() - a.y()) * std::hypot(c.x() - b.x(), c.y() - b.y());
        if (std::fabs(cross) <= 1e-9 * scale || scale == 0.0)
            corners.erase(corners.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    const size_t n = corners.size();
    if (n < 3) return false;
    double area = 0.0;
    for (size_t i = 0; i < n; ++i)
        area += corners[i].x() * corners[(i + 1) % n].y() - corners[(i + 1) % n].x() * corners[i].y();
    const double orientation = area > 0 ? 1.0 : -1.0;
    // Each edge as a unit outward normal and its offset line n · p = c.
    std::vector<QPointF> normals(n);
    std::vector<double> lines(n);
    for (size_t i = 0; i < n; ++i) {
        const QPointF d = corners[(i + 1) % n] - corners[i];
        const double length = std::hypot(d.x(), d.y());
        normals[i] = QPointF(d.y(), -d.x()) * (orientation / length);
        lines[i] = QPointF::dotProduct(normals[i], corners[i]) + distance;
    }
    out.assign(n, QPointF());
    for (size_t i = 0; i < n; ++i) {
        const size_t previous = (i + n - 1) % n;
        const QPointF& a = normals[previous];
        const QPointF& b = normals[i];
        const double det = a.x() * b.y() - a.y() * b.x();
        // Every turn the same way: a convex polygon; a mitre beyond four times the distance
        // (corners below about 30°) is drawn by the painter.
        if (det * orientation <= 0 || QPointF::dotProduct(a, b) < -0.75) return false;
        out[i] = QPointF((lines[previous] * b.y() - a.y() * lines[i]) / det, (a.x() * lines[i] - lines[previous] * b.x()) / det);
    }
    // An inward move past the middle turns the polygon over.
    double movedArea = 0.0;
    for (size_t i = 0; i < n; ++i) movedArea += out[i].x() * out[(i + 1) % n].y() - out[(i + 1) % n].x() * out[i].y();
    return movedArea * area > 0 && (std::fabs(movedArea) < std::fabs(area)) == (distance < 0);
}

// The edges of a convex polygon as the horizontal lines meet them: rows from y0 up to y1, and x
// at y0 with its step per row.
struct SqvEdge
{
    double y0, y1, x0, slope;
};

std::vector<SqvEdge> edgesOf(const std::vector<QPointF>& polygon)
{
    std::vector<SqvEdge> edges;
    for (size_t i = 0; i < polygon.size(); ++i) {
        QPointF p = polygon[i], q = polygon[i + 1 == polygon.size() ? 0 : i + 1];
        if (p.y() == q.y()) continue;
        if (p.y() > q.y()) std::swap(p, q);
        edges.push_back({p.y(), q.y(), p.x(), (q.x() - p.x()) / (q.y() - p.y())});
    }
    return edges;
}

// Where the horizontal line at y crosses a convex polygon; false when it misses it.
bool convexChord(const std::vector<SqvEdge>& edges, double y, double& left, double& right)
{
    left = std::numeric_limits<double>::max();
    right = -left;
    for (const SqvEdge& e : edges) {
        if (y < e.y0 || y >= e.y1) continue;
        const double x = e.x0 + (y - e.y0) * e.slope;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left <= right;
}

// Per pixel of one row, the share of it inside a ring, summed over the sub-rows, and the two
// runs of pixels (left and right part of the ring) that hold any.
struct SqvRingRow
{
    std::vector<float> cover;
    int first[2] = {INT_MAX, INT_MAX};
    int last[2] = {-1, -1};

    void add(int part, double left, double right, float weight)
    {
        left = std::max(left, 0.0);
        right = std::min(right, double(cover.size()));
        if (!(left < right)) return;
        const int l = int(left), r = std::min(int(right), int(cover.size()) - 1);
        first[part] = std::min(first[part], l);
        last[part] = std::max(last[part], r);
        if (l == r) {
            cover[size_t(l)] += float(right - left) * weight;
            return;
        }
        cover[size_t(l)] += float(l + 1 - left) * weight;
        for (int x = l + 1; x < r; ++x) cover[size_t(x)] += weight;
        cover[size_t(r)] += float(right - r) * weight;
    }

    // The exact share of each pixel between a left and a right boundary that run straight
    // across the row, from l0 and r0 at its top to l1 and r1 at its bottom.
    void addTrapezoid(int part, double l0, double l1, double r0, double r1)
    {
        const int width = int(cover.size());
        // Clamped before the conversion: a frame far outside a zoomed view lies beyond int.
        const int l = int(std::floor(std::clamp(std::min(l0, l1), 0.0, double(width))));
        const int r = int(std::ceil(std::clamp(std::max(r0, r1), 0.0, double(width)))) - 1;
        if (l > r) return;
        first[part] = std::min(first[part], l);
        last[part] = std::max(last[part], r);
        const SqvBoundary left(l0, l1), right(r0, r1);
        // Pixels wholly between the two boundaries.
        const double innerLeft = std::max(l0, l1), innerRight = std::min(r0, r1);
        for (int x = l; x <= r; ++x)
            cover[size_t(x)] += x >= innerLeft && x + 1 <= innerRight ? 1.0f : float(right.leftOf(x) - left.leftOf(x));
    }

    // A boundary from b0 at the row's top to b1 at its bottom.
    struct SqvBoundary
    {
        double b0, b1, inverse;
        SqvBoundary(double top, double bottom)
            : b0(top)
            , b1(bottom)
            , inverse(std::fabs(bottom - top) < 1e-9 ? 0.0 : 1.0 / (bottom - top))
        {
        }
        // The share of pixel column x left of it: the mean over the row of the part of
        // [x, x + 1] left of it.
        double leftOf(double x) const
        {
            const double u0 = b0 - x, u1 = b1 - x;
            if (inverse == 0.0) return std::min(1.0, std::max(0.0, u0));
            // The integral of min(1, max(0, u)).
            const auto integral = [](double u) { return u <= 0 ? 0.0 : u < 1 ? u * u / 2 : u - 0.5; };
            return (integral(u1) - integral(u0)) * inverse;
        }
    };
};

// x * a + y * b over 255 for the four bytes of two pixels at once, two bytes in each half of a
// word, rounded as the painter's own blending rounds.
inline uint interpolate255(uint x, uint a, uint y, uint b)
{
    uint t = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    uint u = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return u | t;
}

// Sub-rows of a pixel row with a corner in it, where the ring's edges bend; across each sub-row
// the share is exact. Rows without one are exact (their edges run straight).
constexpr int kRingSubRows = 16;

// How many rows ahead the ring's pixels are fetched, the pixels either side of a run fetched
// with it (the edges' drift over those rows), and the most of a long run (a top or bottom edge,
// whose pixels follow each other) fetched ahead.
constexpr int kPrefetchRows = 6;
constexpr int kPrefetchMargin = 8;
constexpr int kMostPrefetched = 64;

// True when a corner of the polygon lies within rows [y, y + 1].
bool hasCornerIn(const std::vector<QPointF>& polygon, double y)
{
    for (const QPointF& p : polygon)
        if (p.y() >= y && p.y() <= y + 1) return true;
    return false;
}

// The ring between two convex polygons blended into an opaque image, each pixel moved from its
// own colour towards each step's result by the share of it the ring covers, step after step:
// the painter's smoothed fill of a wide pen's outline, without its general stroker and span
// blending, and with one pass over the pixels for all steps.
void blendRing(QImage& image, const std::vector<QPointF>& outer, const std::vector<QPointF>& inner,
    std::initializer_list<NqvOutlineRing::SqvBlend> steps)
{
    double top = outer[0].y(), bottom = top;
    for (const QPointF& p : outer) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Clamped before the conversion: a frame far outside a zoomed view lies beyond int.
    const int firstRow = int(std::floor(std::clamp(top, 0.0, double(image.height()))));
    const int endRow = int(std::ceil(std::clamp(bottom, 0.0, double(image.height()))));
    const std::vector<SqvEdge> outerEdges = edgesOf(outer), innerEdges = edgesOf(inner);
    SqvRingRow row;
    row.cover.assign(size_t(image.width()), 0.0f);
    constexpr float weight = 1.0f / kRingSubRows;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = firstRow; y < endRow; ++y) {
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0, c0 = 0, c1 = 0, d0 = 0, d1 = 0;
        bool exact = false;
        if (!hasCornerIn(outer, y) && !hasCornerIn(inner, y) && convexChord(outerEdges, y, a0, a1)
            && convexChord(outerEdges, y + 1, c0, c1)) {
            const bool innerTop = convexChord(innerEdges, y, b0, b1);
            const bool innerBottom = convexChord(innerEdges, y + 1, d0, d1);
            exact = innerTop == innerBottom;
            if (innerTop && innerBottom) {
                row.addTrapezoid(0, a0, c0, b0, d0);
                row.addTrapezoid(1, b1, d1, a1, c1);
            } else if (exact) {
                row.addTrapezoid(0, a0, c0, a1, c1);
            }
        }
        for (int k = 0; k < kRingSubRows && !exact; ++k) {
            const double sy = y + (k + 0.5) / kRingSubRows;
            if (!convexChord(outerEdges, sy, a0, a1)) continue;
            if (convexChord(innerEdges, sy, b0, b1) && b0 < b1) {
                row.add(0, a0, std::min(b0, a1), weight);
                row.add(1, std::max(b1, a0), a1, weight);
            } else {
                row.add(0, a0, a1, weight);
            }
        }
        QRgb* pixels = reinterpret_cast<QRgb*>(bits + y * stride);
        // The two runs, or one where they meet.
        int runs = 0;
        int from[2], to[2];
        for (int part = 0; part < 2; ++part) {
            if (row.last[part] < row.first[part]) continue;
            if (runs == 1 && row.first[part] <= to[0] + 1) {
                from[0] = std::min(from[0], row.first[part]);
                to[0] = std::max(to[0], row.last[part]);
            } else {
                from[runs] = row.first[part];
                to[runs] = row.last[part];
                ++runs;
            }
        }
        // The ring's pixels lie a row's length apart, too far for the hardware to fetch them
        // ahead: the pixels of the same runs some rows further down (the edges move little from
        // row to row) are asked for now, so that their misses overlap this row's work.
        if (y + kPrefetchRows < endRow)
            for (int run = 0; run < runs; ++run) {
                const int left = std::max(0, from[run] - kPrefetchMargin);
                const int right = std::min(image.width() - 1, std::min(to[run], left + kMostPrefetched) + kPrefetchMargin);
                const uchar* ahead = bits + (y + kPrefetchRows) * stride;
                for (int x = left; x <= right; x += 16) __builtin_prefetch(ahead + 4 * x, 1);
                __builtin_prefetch(ahead + 4 * right, 1);
            }
        for (int run = 0; run < runs; ++run) {
            for (int x = from[run]; x <= to[run]; ++x) {
                float& share = row.cover[size_t(x)];
                const int a = std::min(255, int(share * 255.0f + 0.5f));
                share = 0.0f;
                if (a == 0) continue;
                QRgb d = pixels[x];
                // Both modes worked out and one taken: a branch on the mode would be mispredicted
                // at every step; the blend of a whole share gives the result itself.
                for (const NqvOutlineRing::SqvBlend& step : steps) {
                    const QRgb subtracted = NqvOutlineRing::difference(step.colour, d);
                    const QRgb added = NqvOutlineRing::plus(step.colour, d);
                    const QRgb o = step.mode == QPainter::CompositionMode_Difference ? subtracted : added;
                    d = interpolate255(o, uint(a), d, uint(255 - a));
                }
                pixels[x] = d;
            }
        }
        for (int part = 0; part < 2; ++part) {
            row.first[part] = INT_MAX;
            row.last[part] = -1;
        }
    }
}

} // namespace

bool NqvOutlineRing::blendConvexOutline(
    QImage& image, const QPolygonF& closed, double penWidth, std::initializer_list<SqvBlend> steps)
{
    if (image.format() != QImage::Format_RGB32 || !(penWidth > 0) || closed.size() < 3) return false;
    for (const SqvBlend& step : steps)
        if (step.mode != QPainter::CompositionMode_Difference && step.mode != QPainter::CompositionMode_Plus)
            return false;
    std::vector<QPointF> outer, inner;
    if (!offsetConvexPolygon(closed, penWidth / 2.0, outer)) return false;
    // An outline smaller than the pen is filled whole.
    if (!offsetConvexPolygon(closed, -penWidth / 2.0, inner)) inner.clear();
    blendRing(image, outer, inner, steps);
    return true;
}
