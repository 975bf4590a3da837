/*
 * Provides stateless geometry on quadrilaterals with integer pixel corners: rounding, turning,
 * squaring up, growing, containment and film-strip proportions. Growing chains the others:
 * unrotateQuadrilateral yields an axis-parallel rectangle and its angle, the corners are moved,
 * and rotatePoints turns them back. Every turn rounds to whole pixels, so repeated calls can shift
 * corners slightly. Corner order matters throughout, as neighbours in the list are taken as the
 * ends of one side.
 */
#include "Scan/qvQuadrilateralGeometry.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace NqvQuadGeometry {
namespace {
// pi, pi/2 and pi/4 in single precision, and the written 3.1415 and 6.283 in single precision.
constexpr double kPiF = 3.1415927410125732;
constexpr double kHalfPiF = 1.5707963705062866;
constexpr double kQuarterPiF = 0.7853981852531433;
constexpr double kPi3_1415F = 3.1414999961853027;
constexpr double kTwoPi6_283F = 6.2829999923706055;

// Converting a double outside the int range is undefined in C++, so NaN and both limits are
// handled before the cast.
int saturate(double value)
{
    if (!(value == value)) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

// Rounding can push a cosine just past 1, for example to 1.0000000000000002, and std::acos would
// then return NaN.
double clampUnit(double value)
{
    return value > 1.0 ? 1.0 : (value < -1.0 ? -1.0 : value);
}
} // namespace

int roundToInt(double value)
{
    // The cast in saturate cuts toward zero, so the half is added away from zero: 2.5 gives 3 and
    // -2.5 gives -3.
    return saturate(value >= 0.0 ? value + 0.5 : value - 0.5);
}

int truncToInt(double value)
{
    return saturate(value);
}

double pointDistance(const Point& a, const Point& b)
{
    // Widening before the subtraction avoids int overflow for far-apart corners.
    const double dx = double(a.x) - double(b.x), dy = double(a.y) - double(b.y);
    return std::sqrt(dx * dx + dy * dy);
}

double segmentAngleDegrees(const Point& a, const Point& b)
{
    const double dx = double(b.x) - double(a.x), dy = double(b.y) - double(a.y);
    if (dx == 0.0) return dy > 0.0 ? 90.0 : (dy < 0.0 ? 270.0 : 0.0);
    if (dy == 0.0) return dx > 0.0 ? 0.0 : 180.0;
    double t = std::atan(dy / dx);
    if (dx < 0.0)
        t += kPi3_1415F;
    else if (dy < 0.0)
        t += kTwoPi6_283F;
    // Dividing by the same 3.1415 that was added above keeps a half turn at exactly 180. The
    // arctangent itself uses the true pi, so a 45 degree diagonal comes out as about 45.0013.
    return t * 180.0 / kPi3_1415F;
}

Point integerCentroid(const Polygon& polygon)
{
    if (polygon.empty()) return Point();
    // 64-bit sums cannot overflow from int corners. For (0,0), (3,0), (3,2), (0,2) the mean (1.5,
    // 1) becomes (1, 1).
    std::int64_t sx = 0, sy = 0;
    for (const Point& p : polygon) {
        sx += p.x;
        sy += p.y;
    }
    const double n = double(polygon.size());
    return Point(truncToInt(double(sx) / n), truncToInt(double(sy) / n));
}

Polygon rotatePoints(const Polygon& polygon, double angle)
{
    return rotatePoints(polygon, angle, integerCentroid(polygon));
}

Polygon rotatePoints(const Polygon& polygon, double angle, const Point& centre)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double cx = double(centre.x), cy = double(centre.y);
    Polygon turned;
    turned.reserve(polygon.size());
    for (const Point& p : polygon) {
        // With y pointing down, a positive angle turns clockwise on screen: an offset of (1, 0)
        // turned by pi/2 becomes (0, 1).
        const double dx = double(p.x) - cx, dy = double(p.y) - cy;
        turned.emplace_back(roundToInt(dx * c - dy * s + cx), roundToInt(dx * s + dy * c + cy));
    }
    return turned;
}

bool unrotateQuadrilateral(const Polygon& q, Polygon& r, double& theta)
{
    if (q.size() != 4) return false;
    // Starts from the topmost corner, the first one on ties. Both neighbours then lie at or below
    // it, so the arccosine alone gives their directions.
    int s = 0;
    for (int i = 1; i < 4; ++i)
        if (q[size_t(i)].y < q[size_t(s)].y) s = i;
    const Point& top = q[size_t(s)];
    const Point& next = q[size_t((s + 1) % 4)];
    const Point& previous = q[size_t((s + 3) % 4)];
    const double nextLength = pointDistance(next, top), previousLength = pointDistance(previous, top);
    // Coinciding corners would make both angles 0 / 0: such a quadrilateral has no direction.
    if (!(nextLength > 0.0) || !(previousLength > 0.0)) return false;
    const double alpha = std::acos(clampUnit((double(next.x) - double(top.x)) / nextLength));
    const double beta = std::acos(clampUnit((double(previous.x) - double(top.x)) / previousLength));
    int start = s;
    double angle = -alpha;
    // Chooses the side that needs the smaller turn. With alpha 30 and beta 120 degrees the next
    // side is levelled by -30 and the top corner comes first; with 60 and 150 the previous side is
    // levelled by +30 and the previous corner comes first.
    if (alpha > 3.14159 - beta) {
        angle = kPiF - beta;
        start = (s + 3) % 4;
    }
    const Point centre = integerCentroid(q);
    Polygon ordered;
    for (int i = 0; i < 4; ++i) ordered.push_back(q[size_t((start + i) % 4)]);
    Polygon result = rotatePoints(ordered, angle, centre);
    while (angle < -kHalfPiF) angle += kPiF;
    while (angle > kHalfPiF) angle -= kPiF;
    // Brings the angle into the quarter-pi range, for example 50 degrees to -40; the extra quarter
    // turn keeps the sides parallel to the axes.
    if (angle > kQuarterPiF || angle < -kQuarterPiF) {
        angle += angle > kQuarterPiF ? -kHalfPiF : kHalfPiF;
        result = rotatePoints(result, kHalfPiF, centre);
    }
    // Written last, so a failed call changes nothing and r may be the same polygon as q.
    r = result;
    theta = angle;
    return true;
}

bool growQuadrilateral(Polygon& q, int amount)
{
    Polygon r;
    double theta = 0.0;
    if (!unrotateQuadrilateral(q, r, theta)) return false;
    if (amount != 0) {
        // Outward directions for corners ordered top-left, top-right, bottom-right, bottom-left:
        // growing 10..20 by 2 gives 8..22.
        static const int signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            r[size_t(i)].x = saturate(double(r[size_t(i)].x) + double(signs[i][0]) * amount);
            r[size_t(i)].y = saturate(double(r[size_t(i)].y) + double(signs[i][1]) * amount);
        }
    }
    // The four offsets cancel out, so growing leaves the centroid, and with it the centre of this
    // turn, in place unless a corner saturates.
    q = rotatePoints(r, -theta);
    return true;
}

int pointInPolygon(const Polygon& polygon, const Point& t)
{
    if (polygon.empty()) return -1;
    // Numbers the quadrants around t clockwise on screen from the upper left, 0 to 3. For the
    // square 0..10 and t = (5, 5) the corners give 0, 1, 2, 3, four steps of +1, so w ends at 4.
    const auto quadrant = [&t](const Point& v) {
        if (t.y < v.y) return 2 + (t.x >= v.x ? 1 : 0);
        return t.x < v.x ? 1 : 0;
    };
    Point u = polygon.back();
    int qu = quadrant(u);
    std::int64_t w = 0;
    for (const Point& v : polygon) {
        const int qv = quadrant(v);
        const int delta = ((qv - qu) % 4 + 4) % 4;
        if (delta == 1) {
            ++w;
        } else if (delta == 3) {
            --w;
        } else if (delta == 2) {
            // Opposite quadrants lie on both sides of the point's height, so v.y != u.y.
            const std::int64_t xc = std::int64_t(u.x)
                + (std::int64_t(v.x) - u.x) * (std::int64_t(t.y) - u.y) / (std::int64_t(v.y) - u.y);
            if (xc == t.x) return 0;
            // A jump across two quadrants counts as two steps; the side on which the edge passes
            // t, together with its vertical direction, decides the sign.
            w += ((xc < t.x) != (u.y < v.y)) ? 2 : -2;
        }
        u = v;
        qu = qv;
    }
    if (w == 0) return -1;
    if (w == 4 || w == -4) return 1;
    if (w % 4 == 0) return w > std::numeric_limits<int>::max() || w < std::numeric_limits<int>::min() ? 1 : int(w);
    return -1;
}

bool overlapsPolygon(const Polygon& r, const Polygon& s)
{
    for (const Point& corner : r)
        if (pointInPolygon(s, corner) >= 0) return true;
    // Catches an r whose corners all stick out of s while its middle lies in it, such as a long
    // strip crossing s.
    return pointInPolygon(s, integerCentroid(r)) >= 0;
}

bool isRectInside(const CqvRectD& r, const CqvRectT<int>& a, double tx, double ty)
{
    // The tolerance is strict: with a.left = 10 and tx = 2, a left side at 8.5 passes and one at 8
    // fails.
    return (r.left >= a.left || std::fabs(a.left - r.left) < tx)
        && (r.right <= a.right || std::fabs(a.right - r.right) < tx)
        && (r.top >= a.top || std::fabs(a.top - r.top) < ty)
        && (r.bottom <= a.bottom || std::fabs(a.bottom - r.bottom) < ty);
}

bool isNarrowHorizontalStrip(float w, float h)
{
    // The limits 3.6 are doubles while 3.6f widens to about 3.5999999, so a height of 3.6f still
    // counts as narrow and a width of 3.6f is not enough.
    return 1.5f < h && double(h) < 3.6 && double(w) > 3.6 && w > 2.0f * h;
}

bool isNarrowVerticalStrip(float w, float h)
{
    return 1.5f < w && double(w) < 3.6 && double(h) > 3.6 && h > 2.0f * w;
}

bool isNarrowStrip(float w, float h)
{
    return isNarrowHorizontalStrip(w, h) || isNarrowVerticalStrip(w, h);
}

bool isWideHorizontalStrip(float w, float h)
{
    // Both ends are effectively included for float input: 5.8f widens to slightly above 5.8 and
    // 6.2f to slightly below 6.2.
    return 5.8 < double(h) && double(h) < 6.2 && w > 2.0f * h;
}

bool isWideVerticalStrip(float w, float h)
{
    return 5.8 < double(w) && double(w) < 6.2 && h > 2.0f * w;
}
} // namespace NqvQuadGeometry
