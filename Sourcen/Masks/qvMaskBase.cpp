#include "Masks/qvMaskBase.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"

#include <algorithm>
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

// The crossings of one row with a group's rings, by the rule of QPolygonF::containsPoint: a
// horizontal edge (qFuzzyCompare) never crosses, an edge holds its lower end and not its upper
// one, and the crossing is computed in the same order of operations, so that the spans give
// the same answer as `contains` at every position.
void rowCrossings(const SqvMaskOutlineGroup& group, double y, std::vector<double>& crossings)
{
    crossings.clear();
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
            if (y >= y1 && y < y2) crossings.push_back(x1 + ((x2 - x1) / (y2 - y1)) * (y - y1));
        }
    }
    std::sort(crossings.begin(), crossings.end());
}

// The toggles of the row at y: each group's odd-even spans, cut to its bounds.
void rowToggles(const std::vector<SqvMaskOutlineGroup>& groups, double y, std::vector<double>& crossings,
    std::vector<SqvToggle>& toggles)
{
    toggles.clear();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const SqvMaskOutlineGroup& group : groups) {
        const QRectF& b = group.bounds;
        if (b.width() == 0.0 || b.height() == 0.0 || y < b.top() || y > b.bottom()) continue;
        rowCrossings(group, y, crossings);
        const double left = b.left(), right = b.right();
        for (size_t k = 0; k < crossings.size(); k += 2) {
            // Inside from crossings[k] up to, not including, the next crossing.
            const double from = crossings[k];
            const double to = k + 1 < crossings.size() ? crossings[k + 1] : infinity;
            if (from >= to || from > right || to <= left) continue;
            toggles.push_back({std::max(from, left), false});
            toggles.push_back(to > right ? SqvToggle {right, true} : SqvToggle {to, false});
        }
    }
    std::sort(toggles.begin(), toggles.end());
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

// `groups` is the mask's outline when `spans` is set, else the mask is asked pixel by pixel.
template<class P>
void rasterizeRowsT(const CqvMaskBase& mask, const std::vector<SqvMaskOutlineGroup>& groups, bool spans,
    CqvBitmapT<P>& bitmap, const QPointF& origin, const QPointF& step, int value, const CqvRectT<int>& rect,
    int firstRow, int endRow)
{
    if constexpr (!takesMaskValue<P>()) return;
    using Sample = typename P::SampleType;
    const Sample sample = maskSample<P>(value);
    // Outside the mask is inside the outline for an inverted mask.
    const bool writeInside = mask.isInverted();
    std::vector<double> crossings;
    std::vector<SqvToggle> toggles;
    for (int y = firstRow; y < endRow; ++y) {
        P* row = bitmap.getLineRef(y).get();
        if (!row) continue;
        const double py = origin.y() + y * step.y();
        if (!spans) {
            for (int x = rect.left; x <= rect.right; ++x)
                if (!mask.contains(QPointF(origin.x() + x * step.x(), py))) row[x][0] = sample;
            continue;
        }
        rowToggles(groups, py, crossings, toggles);
        size_t next = 0;
        bool inside = false;
        for (int x = rect.left; x <= rect.right; ++x) {
            const double px = origin.x() + x * step.x();
            while (next < toggles.size() && (toggles[next].at < px || (toggles[next].at == px && !toggles[next].strict))) {
                inside = !inside;
                ++next;
            }
            if (inside == writeInside) row[x][0] = sample;
        }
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
    NqvBitmapDispatch::withIdTypedBitmap(bitmap, false, [&](auto* typed) {
        if (parallel)
            forEachRowStrip(area.top, area.bottom + 1, [&](int first, int end) {
                rasterizeRowsT(mask, groups, spans, *typed, origin, step, value, area, first, end);
            });
        else
            rasterizeRowsT(mask, groups, spans, *typed, origin, step, value, area, area.top, area.bottom + 1);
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
