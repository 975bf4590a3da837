#include "Preview/Drawing/qvOutlineRing.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtGui/QImage>

#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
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

// True when a corner of the polygon lies within rows [y, y + 1].
bool hasCornerIn(const std::vector<QPointF>& polygon, double y)
{
    for (const QPointF& p : polygon)
        if (p.y() >= y && p.y() <= y + 1) return true;
    return false;
}

// The pixels a ring covers in an image: per row its runs, and for each pixel the share of it
// inside the ring (0 … 255).
struct SqvRingCoverage
{
    struct SqvSpan
    {
        int y, x, length;
        size_t offset;
    };
    std::vector<SqvSpan> spans;
    std::vector<uchar> shares;
};

// The ring between two convex polygons in an image of width × height: the painter's smoothed
// fill of a wide pen's outline, without its general stroker.
SqvRingCoverage ringCoverage(
    int width, int height, const std::vector<QPointF>& outer, const std::vector<QPointF>& inner)
{
    SqvRingCoverage coverage;
    double top = outer[0].y(), bottom = top;
    for (const QPointF& p : outer) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Clamped before the conversion: a frame far outside a zoomed view lies beyond int.
    const int firstRow = int(std::floor(std::clamp(top, 0.0, double(height))));
    const int endRow = int(std::ceil(std::clamp(bottom, 0.0, double(height))));
    const std::vector<SqvEdge> outerEdges = edgesOf(outer), innerEdges = edgesOf(inner);
    SqvRingRow row;
    row.cover.assign(size_t(width), 0.0f);
    constexpr float weight = 1.0f / kRingSubRows;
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
        for (int run = 0; run < runs; ++run) {
            coverage.spans.push_back({y, from[run], to[run] - from[run] + 1, coverage.shares.size()});
            for (int x = from[run]; x <= to[run]; ++x) {
                float& share = row.cover[size_t(x)];
                coverage.shares.push_back(uchar(std::min(255, int(share * 255.0f + 0.5f))));
                share = 0.0f;
            }
        }
        for (int part = 0; part < 2; ++part) {
            row.first[part] = INT_MAX;
            row.last[part] = -1;
        }
    }
    return coverage;
}

// One pixel moved from its colour towards each step's result by its share, step after step.
// Both modes are worked out and one taken: a branch on the mode would be mispredicted at every
// step; the blend of a whole share gives the result itself, and of no share the pixel itself.
inline QRgb blendPixel(QRgb d, uint share, std::initializer_list<NqvOutlineRing::SqvBlend> steps)
{
    for (const NqvOutlineRing::SqvBlend& step : steps) {
        const QRgb subtracted = NqvOutlineRing::difference(step.colour, d);
        const QRgb added = NqvOutlineRing::plus(step.colour, d);
        const QRgb o = step.mode == QPainter::CompositionMode_Difference ? subtracted : added;
        d = interpolate255(o, share, d, 255 - share);
    }
    return d;
}

// A step's colour in every pixel of a vector, and all ones where it subtracts.
struct SqvStepVector
{
    __m128i colour, subtracts;
};

// Four pixels at once, by the same rule and rounding as blendPixel.
inline __m128i blendFour(__m128i d, const uchar* shares, const std::vector<SqvStepVector>& steps)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    uint32_t four;
    std::memcpy(&four, shares, 4);
    __m128i a = _mm_cvtsi32_si128(int(four));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);
    const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
    const __m128i bLow = _mm_sub_epi16(full, aLow), bHigh = _mm_sub_epi16(full, aHigh);
    // x · a + y · b over 255 in 16-bit lanes, rounded as interpolate255 rounds.
    const auto mix = [&](__m128i x, __m128i y, __m128i a16, __m128i b16) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a16), _mm_mullo_epi16(y, b16));
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
        return _mm_srli_epi16(t, 8);
    };
    for (const SqvStepVector& step : steps) {
        const __m128i subtracted = _mm_or_si128(_mm_subs_epu8(step.colour, d), _mm_subs_epu8(d, step.colour));
        const __m128i added = _mm_adds_epu8(step.colour, d);
        const __m128i o = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(step.subtracts, subtracted), _mm_andnot_si128(step.subtracts, added)),
            opaque);
        d = _mm_packus_epi16(mix(_mm_unpacklo_epi8(o, zero), _mm_unpacklo_epi8(d, zero), aLow, bLow),
            mix(_mm_unpackhi_epi8(o, zero), _mm_unpackhi_epi8(d, zero), aHigh, bHigh));
    }
    return d;
}

// How many spans ahead the ring's pixels are fetched: their rows lie a row's length apart, too
// far for the hardware to fetch them ahead, and a row has one or two spans.
constexpr size_t kPrefetchSpans = 12;

// The covered pixels blended into an opaque image, each moved towards each step's result by the
// share of it the ring covers, with one pass over the pixels for all steps.
void blendCoverage(
    QImage& image, const SqvRingCoverage& coverage, std::initializer_list<NqvOutlineRing::SqvBlend> steps)
{
    std::vector<SqvStepVector> vectors;
    for (const NqvOutlineRing::SqvBlend& step : steps)
        vectors.push_back({_mm_set1_epi32(int(step.colour)),
            step.mode == QPainter::CompositionMode_Difference ? _mm_set1_epi32(-1) : _mm_setzero_si128()});
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const size_t count = coverage.spans.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchSpans < count) {
            const SqvRingCoverage::SqvSpan& ahead = coverage.spans[i + kPrefetchSpans];
            const uchar* first = bits + ahead.y * stride + 4 * ahead.x;
            __builtin_prefetch(first, 1);
            __builtin_prefetch(first + 4 * (ahead.length - 1), 1);
        }
        const SqvRingCoverage::SqvSpan& span = coverage.spans[i];
        QRgb* const pixels = reinterpret_cast<QRgb*>(bits + span.y * stride) + span.x;
        const uchar* const shares = coverage.shares.data() + span.offset;
        int x = 0;
        for (; x + 4 <= span.length; x += 4) {
            __m128i* const four = reinterpret_cast<__m128i*>(pixels + x);
            _mm_storeu_si128(four, blendFour(_mm_loadu_si128(four), shares + x, vectors));
        }
        for (; x < span.length; ++x) pixels[x] = blendPixel(pixels[x], shares[x], steps);
    }
}

QByteArray coverageKey(const QPolygonF& closed, double penWidth, const QImage& image)
{
    QByteArray key;
    key.reserve(int(sizeof(double)) * (2 * closed.size() + 1) + 2 * int(sizeof(int)));
    const auto append = [&key](const auto& value) {
        key.append(reinterpret_cast<const char*>(&value), int(sizeof(value)));
    };
    for (const QPointF& p : closed) {
        append(p.x());
        append(p.y());
    }
    append(penWidth);
    append(image.width());
    append(image.height());
    return key;
}

} // namespace

bool NqvOutlineRing::blendConvexOutline(
    QImage& image, const QPolygonF& closed, double penWidth, std::initializer_list<SqvBlend> steps)
{
    if (image.format() != QImage::Format_RGB32 || !(penWidth > 0) || closed.size() < 3) return false;
    for (const SqvBlend& step : steps)
        if (step.mode != QPainter::CompositionMode_Difference && step.mode != QPainter::CompositionMode_Plus)
            return false;
    // Outlines repeat from redraw to redraw (a frame moves while the others stay): their
    // coverage is kept per thread, by the outline's corners, the pen and the image's size. A
    // full cache starts again.
    thread_local QHash<QByteArray, SqvRingCoverage> cache;
    constexpr int kMostOutlines = 256;
    const QByteArray key = coverageKey(closed, penWidth, image);
    auto found = cache.constFind(key);
    if (found == cache.constEnd()) {
        std::vector<QPointF> outer, inner;
        if (!offsetConvexPolygon(closed, penWidth / 2.0, outer)) return false;
        // An outline smaller than the pen is filled whole.
        if (!offsetConvexPolygon(closed, -penWidth / 2.0, inner)) inner.clear();
        if (cache.size() >= kMostOutlines) cache.clear();
        found = cache.insert(key, ringCoverage(image.width(), image.height(), outer, inner));
    }
    blendCoverage(image, *found, steps);
    return true;
}

std::vector<NqvOutlineRing::SqvRun> NqvOutlineRing::visibleRuns(const QImage& source)
{
    std::vector<SqvRun> runs;
    if (source.format() != QImage::Format_ARGB32_Premultiplied) return runs;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < source.width() && row[x] != 0) ++x;
            runs.push_back({y, start, x - start});
        }
    }
    return runs;
}

bool NqvOutlineRing::blendImage(QImage& image, const QPoint& at, const QImage& source,
    const std::vector<SqvRun>& runs, QPainter::CompositionMode mode)
{
    if (image.format() != QImage::Format_RGB32 || source.format() != QImage::Format_ARGB32_Premultiplied
        || (mode != QPainter::CompositionMode_Difference && mode != QPainter::CompositionMode_Plus))
        return false;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width(), height = image.height();
    const auto blendRuns = [&](auto op) {
        for (const SqvRun& run : runs) {
            const int y = at.y() + run.y;
            if (y < 0 || y >= height) continue;
            const int left = std::max(0, at.x() + run.x),
                      right = std::min(width, at.x() + run.x + run.length);
            const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(run.y)) - at.x();
            QRgb* to = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = left; x < right; ++x) to[x] = op(from[x], to[x]);
        }
    };
    if (mode == QPainter::CompositionMode_Difference) {
        // s + d - 2 min(s · da, d · sa) / 255 per channel with da = 255, divided as the painter
        // divides by 255.
        blendRuns([](QRgb s, QRgb d) {
            const int sa = qAlpha(s);
            const auto channel = [sa](int sc, int dc) {
                const int m = 2 * std::min(sc * 255, dc * sa);
                return sc + dc - ((m + (m >> 8) + 0x80) >> 8);
            };
            return qRgb(
                channel(qRed(s), qRed(d)), channel(qGreen(s), qGreen(d)), channel(qBlue(s), qBlue(d)));
        });
    } else {
        blendRuns([](QRgb s, QRgb d) { return plus(s, d); });
    }
    return true;
}
