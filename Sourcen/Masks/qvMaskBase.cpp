#include "Masks/qvMaskBase.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

bool CqvMaskBase::outlineGroups(double, std::vector<SqvMaskOutlineGroup>&) const
{
    return false;
}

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

// A parity toggle on a row: it applies to positions x >= at, or x > at when strict.
struct SqvToggle
{
    double at;
    bool strict;
    bool operator<(const SqvToggle& other) const { return at < other.at || (at == other.at && !strict && other.strict); }
};

// One edge of a ring that is not horizontal, its ends ordered so that y1 < y2, with the
// quotient (x2 - x1) / (y2 - y1) of its crossings worked out once.
struct SqvEdge
{
    double x1, y1, x2, y2, slope;
};

// A group's edges ordered by the first row that can reach their upper end, taken once before
// the strips: the edges of bucket b start at row firstRow + b or later (a row early at worst).
struct SqvGroupEdges
{
    std::vector<SqvEdge> edges;
    // Bucket b holds edges[bucketStart[b]] up to edges[bucketStart[b + 1]].
    std::vector<size_t> bucketStart;
    int firstRow = 0;
};

// The edges by the rule of QPolygonF::containsPoint: a horizontal edge (qFuzzyCompare) never
// crosses, and each edge keeps its ends in the order the crossing is computed in. With rows
// going down (rising) they are counted into buckets by row; otherwise one bucket holds all.
SqvGroupEdges groupEdges(const SqvMaskOutlineGroup& group, double originY, double stepY, int firstRow, int endRow,
    bool rising)
{
    SqvGroupEdges result;
    result.firstRow = firstRow;
    const int buckets = rising ? std::max(endRow - firstRow, 1) : 1;
    // Two passes over the rings: the first counts the edges of each bucket, the second places them.
    const auto forEachEdge = [&](const auto& take) {
        for (const QPolygonF& ring : group.rings) {
            const int n = ring.size();
            for (int i = 0; i < n; ++i) {
                const QPointF& p1 = ring[i];
                const QPointF& p2 = ring[i + 1 < n ? i + 1 : 0];
                double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
                if (qFuzzyCompare(y1, y2)) continue;
                if (y2 < y1) {
                    std::swap(x1, x2);
                    std::swap(y1, y2);
                }
                int bucket = 0;
                if (rising) {
                    // A row early, so that rounding never lets an edge join late.
                    const double row = std::ceil((y1 - originY) / stepY) - 1.0;
                    if (std::isfinite(row)) bucket = int(std::clamp(row - firstRow, 0.0, double(buckets - 1)));
                }
                take(SqvEdge {x1, y1, x2, y2, (x2 - x1) / (y2 - y1)}, size_t(bucket));
            }
        }
    };
    std::vector<size_t> counts(size_t(buckets) + 1, 0);
    forEachEdge([&](const SqvEdge&, size_t bucket) { ++counts[bucket + 1]; });
    for (size_t b = 1; b < counts.size(); ++b) counts[b] += counts[b - 1];
    result.bucketStart = counts;
    result.edges.resize(counts.back());
    forEachEdge([&](const SqvEdge& edge, size_t bucket) { result.edges[counts[bucket]++] = edge; });
    return result;
}

// The edges a strip's rows cross, for rows asked in rising order: an edge joins once a row
// may reach its upper end and leaves once a row reaches its lower one.
struct SqvActiveEdges
{
    const SqvGroupEdges* table = nullptr;
    size_t nextBucket = 0;
    std::vector<const SqvEdge*> active;

    // The crossings of bitmap row `row` at y, sorted: an edge holds its upper end and not its
    // lower one, and the crossing is computed in the order of operations of
    // QPolygonF::containsPoint, so that the spans give the same answer as `contains` at every
    // position.
    void crossings(int row, double y, std::vector<double>& out)
    {
        const size_t lastBucket = size_t(std::max(row - table->firstRow, 0));
        for (; nextBucket <= lastBucket && nextBucket + 1 < table->bucketStart.size(); ++nextBucket)
            for (size_t i = table->bucketStart[nextBucket]; i < table->bucketStart[nextBucket + 1]; ++i)
                active.push_back(&table->edges[i]);
        out.clear();
        size_t kept = 0;
        for (const SqvEdge* e : active) {
            if (!(y < e->y2)) continue;
            active[kept++] = e;
            if (y >= e->y1) out.push_back(e->x1 + e->slope * (y - e->y1));
        }
        active.resize(kept);
        // Most rows cross an outline twice.
        if (out.size() == 2) {
            if (out[1] < out[0]) std::swap(out[0], out[1]);
        } else {
            std::sort(out.begin(), out.end());
        }
    }

    // The same for rows in any order, over every edge.
    void crossingsAnyOrder(double y, std::vector<double>& out) const
    {
        out.clear();
        for (const SqvEdge& e : table->edges)
            if (y >= e.y1 && y < e.y2) out.push_back(e.x1 + e.slope * (y - e.y1));
        std::sort(out.begin(), out.end());
    }
};

// The toggles of the row at y: each group's odd-even spans, cut to its bounds.
void rowToggles(const std::vector<SqvMaskOutlineGroup>& groups, std::vector<SqvActiveEdges>& edges, bool rising,
    int row, double y, std::vector<double>& crossings, std::vector<SqvToggle>& toggles)
{
    toggles.clear();
    const double infinity = std::numeric_limits<double>::infinity();
    for (size_t g = 0; g < groups.size(); ++g) {
        const QRectF& b = groups[g].bounds;
        if (b.width() == 0.0 || b.height() == 0.0 || y < b.top() || y > b.bottom()) continue;
        if (rising) edges[g].crossings(row, y, crossings);
        else edges[g].crossingsAnyOrder(y, crossings);
        const double left = b.left(), right = b.right();
        for (size_t k = 0; k < crossings.size(); k += 2) {
            // Inside from crossings[k] up to, not including, the next crossing.
            const double from = crossings[k];
            const double to = k + 1 < crossings.size() ? crossings[k + 1] : infinity;
            if (from >= to || from > right || to <= left) continue;
            // Field by field: a toggle built whole on the stack and copied stalls every row.
            SqvToggle& on = toggles.emplace_back();
            on.at = std::max(from, left);
            on.strict = false;
            SqvToggle& off = toggles.emplace_back();
            off.at = to > right ? right : to;
            off.strict = to > right;
        }
    }
    // One group's toggles come out of its sorted crossings already in order.
    if (groups.size() > 1) std::sort(toggles.begin(), toggles.end());
}

template<class P>
typename P::SampleType maskSample(int value)
{
    using Sample = typename P::SampleType;
    if constexpr (std::is_floating_point<Sample>::value)
        return Sample(value);
    else
        return Sample(static_cast<unsigned>(value) & ((1u << (8 * sizeof(Sample))) - 1u));
}

// The first column from `left` to `end` (end when none) at whose position the toggle applies:
// a position past the toggle, or on it when the toggle is not strict. The estimate is checked
// against the very positions the pixels take, so the answer is that of a test per pixel.
int firstColumn(const SqvToggle& toggle, double originX, double stepX, double inverseStepX, int left, int end)
{
    const auto applies = [&](int x) {
        const double px = originX + x * stepX;
        return toggle.at < px || (toggle.at == px && !toggle.strict);
    };
    // Any column near the answer will do, so the estimate is truncated rather than rounded up;
    // not a number starts at `left`.
    const double estimate = (toggle.at - originX) * inverseStepX;
    int x = estimate > left ? (estimate < end ? int(estimate) : end) : left;
    while (x > left && applies(x - 1)) --x;
    while (x < end && !applies(x)) ++x;
    return x;
}

template<class P>
void fillFirstSample(P* row, int from, int to, typename P::SampleType sample)
{
    if (from >= to) return;
    if constexpr (P::channels == 1 && sizeof(P) == sizeof(typename P::SampleType))
        std::fill_n(&row[from][0], to - from, sample);
    else
        for (int x = from; x < to; ++x) row[x][0] = sample;
}

// Rows worked out before their spans are written: a row's crossings and columns are found
// while no stores of the row before are waiting, and the spans of the batch go out together.
constexpr int kBatchRows = 16;

// A span of a batch: columns `from` up to, not including, `to` of the batch's row `line`.
struct SqvSpan
{
    int line, from, to;
};

// `groups` is the mask's outline when `spans` is set, else the mask is asked pixel by pixel.
template<class P>
void rasterizeRowsT(const CqvMaskBase& mask, const std::vector<SqvMaskOutlineGroup>& groups,
    const std::vector<SqvGroupEdges>& tables, bool spans, CqvBitmapT<P>& bitmap, const QPointF& origin,
    const QPointF& step, int value, const CqvRectT<int>& rect, int firstRow, int endRow)
{
    if constexpr (!takesMaskValue<P>()) return;
    using Sample = typename P::SampleType;
    const Sample sample = maskSample<P>(value);
    if (!spans) {
        for (int y = firstRow; y < endRow; ++y) {
            const double py = origin.y() + y * step.y();
            // Held for the row: a row of a mapped bitmap stays mapped while its pointer lives.
            const auto line = bitmap.getLineRef(y);
            P* row = line.get();
            if (!row) continue;
            for (int x = rect.left; x <= rect.right; ++x)
                if (!mask.contains(QPointF(origin.x() + x * step.x(), py))) row[x][0] = sample;
        }
        return;
    }
    // Outside the mask is inside the outline for an inverted mask.
    const bool writeInside = mask.isInverted();
    std::vector<double> crossings;
    std::vector<SqvToggle> toggles;
    std::vector<SqvActiveEdges> edges(tables.size());
    for (size_t g = 0; g < tables.size(); ++g) edges[g].table = &tables[g];
    // Rows go down the mask when the vertical step is positive.
    const bool rising = step.y() > 0.0;
    const int end = rect.right + 1;
    const double inverseStepX = 1.0 / step.x();
    // Each held until its batch is written: a row of a mapped bitmap stays mapped while its
    // pointer lives.
    std::array<decltype(bitmap.getLineRef(0)), kBatchRows> lines;
    std::vector<SqvSpan> batch;
    batch.reserve(size_t(kBatchRows) * 4);
    const auto addSpan = [&batch](int line, int from, int to) {
        SqvSpan& span = batch.emplace_back();
        span.line = line;
        span.from = from;
        span.to = to;
    };
    for (int first = firstRow; first < endRow; first += kBatchRows) {
        const int last = std::min(endRow, first + kBatchRows);
        batch.clear();
        int held = 0;
        for (int y = first; y < last; ++y) {
            rowToggles(groups, edges, rising, y, origin.y() + y * step.y(), crossings, toggles);
            // A row that misses the outline holds nothing to write inside it.
            if (writeInside && toggles.empty()) continue;
            lines[size_t(held)] = bitmap.getLineRef(y);
            if (!lines[size_t(held)].get()) continue;
            // The columns from `from` on have seen the toggles before; a span is written where
            // that leaves the pixels on the side to write.
            int from = rect.left;
            bool inside = false;
            for (const SqvToggle& toggle : toggles) {
                const int at = firstColumn(toggle, origin.x(), step.x(), inverseStepX, from, end);
                if (inside == writeInside && from < at) addSpan(held, from, at);
                from = at;
                inside = !inside;
            }
            if (inside == writeInside && from < end) addSpan(held, from, end);
            ++held;
        }
        for (const SqvSpan& span : batch) fillFirstSample(lines[size_t(span.line)].get(), span.from, span.to, sample);
        for (int i = 0; i < held; ++i) lines[size_t(i)] = {};
    }
}

// Clamps the rectangle (handed back) and rasterises it, in row strips on the pool when asked.
void rasterize(const CqvMaskBase& mask, CqvBitmapBase* bitmap, const QPointF& origin, const QPointF& resolution,
    int value, CqvRectT<int>& rect, bool onPool)
{
    if (!bitmap) return;
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, bitmap->getWidth() - 1);
    rect.bottom = std::min(rect.bottom, bitmap->getHeight() - 1);
    if (resolution.x() == 0.0 || resolution.y() == 0.0) return;
    if (rect.left > rect.right || rect.top > rect.bottom || !bitmap->isLegal()) return;
    const QPointF step(1.0 / resolution.x(), 1.0 / resolution.y());
    const CqvRectT<int> area = rect;
    // The outline is taken once, before the strips: flattening is not repeated per strip, and
    // no two threads ask the mask for it at the same time. Flattened to 1/64 of the finer pixel
    // step, a curve misses a pixel corner only where the corner lies that close to the outline.
    std::vector<SqvMaskOutlineGroup> groups;
    const double tolerance = std::min(std::abs(step.x()), std::abs(step.y())) / 64.0;
    const bool hasOutline = mask.outlineGroups(tolerance, groups);
    const bool spans = hasOutline && step.x() > 0.0;
    // An outline kind asked pixel by pixel (a mirrored resolution) stays on this thread.
    const bool parallel = onPool && (spans || !hasOutline);
    std::vector<SqvGroupEdges> tables;
    if (spans)
        for (const SqvMaskOutlineGroup& group : groups)
            tables.push_back(groupEdges(group, origin.y(), step.y(), area.top, area.bottom + 1, step.y() > 0.0));
    NqvBitmapDispatch::withIdTypedBitmap(bitmap, false, [&](auto* typed) {
        if (parallel)
            forEachRowStrip(area.top, area.bottom + 1, [&](int first, int end) {
                rasterizeRowsT(mask, groups, tables, spans, *typed, origin, step, value, area, first, end);
            });
        else
            rasterizeRowsT(mask, groups, tables, spans, *typed, origin, step, value, area, area.top, area.bottom + 1);
        return true;
    });
}
} // namespace

void CqvMaskBase::rasterizeInto(CqvBitmapBase* bitmap, const QPointF& origin, const QPointF& resolution, int value,
    CqvRectT<int>& rect) const
{
    rasterize(*this, bitmap, origin, resolution, value, rect, false);
}

void CqvMaskBase::rasterizeInto(CqvBitmapBase* bitmap, const QPointF& origin, int value) const
{
    if (!bitmap) return;
    const int w = bitmap->getWidth(), h = bitmap->getHeight();
    CqvRectT<int> rect(0, 0, w - 1, h - 1);
    if (rect.right < rect.left) std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
    rasterize(*this, bitmap, origin, QPointF(bitmap->getResolutionX(), bitmap->getResolutionY()), value, rect, true);
}
