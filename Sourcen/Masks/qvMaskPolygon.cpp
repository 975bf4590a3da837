/*
 * Keeps a mask as a list of polygons and treats the area as the odd-even sum of them. Clicks, the
 * XML reader and the combining operations all fill that one list, while contains() and the outline
 * groups read it directly. Drawing, combining and the bounds go through a painter path that is
 * built anew on each call, so there is no cached outline to refresh after a change. Assigning or
 * combining needs another polygon mask; with any other kind the call changes nothing.
 */
#include "Masks/qvMaskPolygon.h"

#include "Base/qvXmlElement.h"
#include "Masks/qvMaskHelpers.h"
#include "Masks/qvXmlMaskList.h"

#include <QtGui/QPainter>

#include <cmath>

namespace {
// Initialising this variable is what makes the reader known under its element name; the comma
// expression only supplies a value to initialise it with.
const bool registered = (CqvXmlMaskList::registerMaskKind(QStringLiteral("MaskPolygon"), &CqvMaskPolygon::readXml), true);
} // namespace

CqvMaskPolygon::CqvMaskPolygon(const CqvMaskPolygon& other) : CqvMaskBase(other), mPolygons(other.mPolygons) { }

void CqvMaskPolygon::addPoint(const QPointF& point, bool startNew)
{
    // The first point of an empty mask starts a polygon even without startNew, because last() must
    // not be called on an empty list.
    if (startNew || mPolygons.isEmpty()) mPolygons.append(QPolygonF());
    mPolygons.last().append(point);
}

bool CqvMaskPolygon::contains(const QPointF& point) const
{
    int count = 0;
    // The bounding rectangle is a cheap test that spares the walk along the edges for points far
    // away.
    for (const QPolygonF& polygon : mPolygons)
        if (polygon.boundingRect().contains(point) && polygon.containsPoint(point, Qt::OddEvenFill)) ++count;
    // A point within an outer polygon and a second one inside it gives count 2, so it counts as
    // outside, in the hole; an inverted mask turns that same result into inside.
    return (count % 2 == 1) != isInverted();
}

CqvMaskBase* CqvMaskPolygon::clone() const
{
    // The caller owns the copy.
    return new CqvMaskPolygon(*this);
}

QPainterPath CqvMaskPolygon::toPainterPath() const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& polygon : mPolygons) {
        path.addPolygon(polygon);
        // Draws the edge from the last point back to the first; without it a stroked outline would
        // stay open there.
        path.closeSubpath();
    }
    return path;
}

void CqvMaskPolygon::draw(QPainter& painter, const QSize& viewSize, const QTransform& toView, double, bool) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outline = toPainterPath();
    if (isInverted()) {
        // The outer rectangle is the view's size taken in mask coordinates, so a scaling view
        // transform scales it as well.
        QPainterPath outer;
        outer.addRect(QRectF(QPointF(0, 0), QSizeF(viewSize)));
        outline = outer.subtracted(outline);
    }
    // The outline is mapped before it is stroked, so the stroking works in view coordinates.
    NqvMaskHelpers::strokeOutline(painter, toView.map(outline), NqvMaskHelpers::outlineColour(getMaskAvailability()));
    painter.restore();
}

void CqvMaskPolygon::translate(const QPointF& offset)
{
    for (QPolygonF& polygon : mPolygons) polygon.translate(offset);
}

void CqvMaskPolygon::assign(const CqvMaskBase& other)
{
    const auto* polygon = qobject_cast<const CqvMaskPolygon*>(&other);
    if (!polygon) return;
    // Reached only after the type check, so a mask of another kind leaves the base's state
    // untouched too.
    CqvMaskBase::assign(other);
    mPolygons = polygon->mPolygons;
}

void CqvMaskPolygon::combine(const CqvMaskBase& other, int operation)
{
    const auto* polygon = qobject_cast<const CqvMaskPolygon*>(&other);
    if (!polygon) return;
    // Both paths are complete before mPolygons is replaced, so a mask can be combined with itself.
    const QPainterPath p = toPainterPath();
    const QPainterPath q = polygon->toPainterPath();
    const QPainterPath result = NqvMaskHelpers::combined(p, q, NqvMaskHelpers::EqvMaskCombine(operation), isInverted(), false);
    // simplified() resolves crossing and overlapping edges into a path for the odd-even rule,
    // which is the rule contains() applies to the stored polygons. The identity transform keeps
    // the coordinates as they are.
    mPolygons = result.simplified().toSubpathPolygons(QTransform());
}

void CqvMaskPolygon::unite(const CqvMaskBase& other)
{
    combine(other, int(NqvMaskHelpers::EqvMaskCombine::Unite));
}

void CqvMaskPolygon::intersect(const CqvMaskBase& other)
{
    combine(other, int(NqvMaskHelpers::EqvMaskCombine::Intersect));
}

void CqvMaskPolygon::subtract(const CqvMaskBase& other)
{
    combine(other, int(NqvMaskHelpers::EqvMaskCombine::Subtract));
}

QPointF CqvMaskPolygon::lastPoint() const
{
    if (mPolygons.isEmpty() || mPolygons.last().isEmpty()) return QPointF();
    return mPolygons.last().last();
}

void CqvMaskPolygon::writeXml(CqvXmlElement& typeElement) const
{
    for (const QPolygonF& polygon : mPolygons) {
        CqvXmlElement* polygonElement = typeElement.addChild(CqvQString("Polygon"));
        for (const QPointF& point : polygon) NqvMaskHelpers::writePoint(*polygonElement->addChild(CqvQString("Point")), point);
    }
}

// Unknown child elements are skipped. A Polygon element without points still adds an empty
// polygon, which is why lastPoint() also tests the last polygon.
CqvMaskBase* CqvMaskPolygon::readXml(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits)
{
    auto mask = std::make_unique<CqvMaskPolygon>();
    for (const CqvXmlElement* polygonElement : typeElement.getChildren()) {
        if (polygonElement->getName().toQString() != QLatin1String("Polygon")) continue;
        QPolygonF polygon;
        for (const CqvXmlElement* pointElement : polygonElement->getChildren()) {
            if (pointElement->getName().toQString() != QLatin1String("Point")) continue;
            // The budget lives in limits and goes on falling across polygons. With 2 left, the
            // second point brings it to 0 and is kept; the third brings it to -1 and ends the
            // reading.
            if (--limits.pointsLeft < 0) {
                limits.error = QStringLiteral("more than %1 points").arg(SqvMaskReadLimits::kMaximumPoints);
                // The unique_ptr frees the partly read mask here.
                return nullptr;
            }
            QPointF point;
            if (!NqvMaskHelpers::readPoint(*pointElement, point)) {
                limits.error = QStringLiteral("a coordinate is not finite");
                return nullptr;
            }
            polygon.append(point);
        }
        mask->mPolygons.append(polygon);
    }
    return mask.release();
}

QRectF CqvMaskPolygon::controlPointRect() const
{
    // With straight edges only, there are no control points beyond the corners.
    return toPainterPath().controlPointRect();
}

QRectF CqvMaskPolygon::boundingRect() const
{
    return toPainterPath().boundingRect();
}

std::vector<QRectF> CqvMaskPolygon::subpathRects() const
{
    std::vector<QRectF> rects;
    rects.reserve(size_t(mPolygons.size()));
    for (const QPolygonF& polygon : mPolygons) rects.push_back(polygon.boundingRect());
    return rects;
}

// The tolerance has no use here, since straight edges need no flattening. Each polygon becomes a
// group of its own with its bounding rectangle, in the order of mPolygons.
bool CqvMaskPolygon::outlineGroups(double, std::vector<SqvMaskOutlineGroup>& groups) const
{
    groups.clear();
    groups.reserve(size_t(mPolygons.size()));
    for (const QPolygonF& polygon : mPolygons) groups.push_back({{polygon}, polygon.boundingRect()});
    return true;
}
