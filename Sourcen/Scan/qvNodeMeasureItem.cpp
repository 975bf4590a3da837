/*
 * Implements the draggable points of a measurement and the rules that hold them in place. A
 * requested position passes through itemChange, where constrainPosition may replace it, and once
 * it has taken effect positionChanged redraws the attached edges and the group reports its
 * geometry. Line ends look up the node at the other end of their first edge to keep their
 * direction, while rectangle corners ask the group to move the neighbours. Two flags, one for
 * following an edge and one for keeping the rectangle, stop these reactions from feeding back into
 * each other.
 */
#include "Scan/qvNodeMeasureItem.h"

#include "Base/qvXmlElement.h"
#include "Render/qvCursors.h"
#include "Scan/qvEdgeMeasureItem.h"
#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvMeasureItemGroup.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Coordinates of a hand-edited file beyond this (pixels) are taken as 0: no prescan is that
// large, and the integer conversions further on stay far from overflow.
constexpr double kMaximumCoordinate = 1e7;

double coordinateOf(const CqvXmlElement& node, const char* name)
{
    const CqvXmlElement* e = node.childByName(CqvQString(name));
    if (!e || !e->hasText()) return 0.0;
    const double v = e->getNumber();
    return std::isfinite(v) && std::abs(v) <= kMaximumCoordinate ? v : 0.0;
}

void addNumberChild(CqvXmlElement& parent, const char* name, double value)
{
    CqvXmlElement* e = parent.addChild(CqvQString(name), false, true);
    // asprintf formats in the C locale whatever the program's locale is
    e->setText(CqvQString(QString::asprintf("%f", value)));
}
} // namespace

CqvNodeMeasureItem::CqvNodeMeasureItem(CqvMeasureItemGroup* group, bool underConstruction)
    : m_underConstruction(underConstruction), m_group(group)
{
    // Without ItemSendsGeometryChanges Qt does not announce position changes to itemChange, and
    // neither the constraint nor the geometry report would run.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setZValue(10);
    setCursor(getCursor(4, 0));
}

CqvNodeMeasureItem::~CqvNodeMeasureItem()
{
    // Edges keep pointers to their nodes, so they are told before this one is gone.
    for (CqvEdgeMeasureItem* edge : m_edges) edge->forgetNode(this);
}

double CqvNodeMeasureItem::radius()
{
    // Below a scale of 1 the radius grows so that the node keeps its size on screen: at 0.5 it is
    // 6 scene pixels. From 1 upwards it stays 3.
    return std::max(3.0 / CqvFrameFindingGraphicsView::halfViewScale, 3.0);
}

double CqvNodeMeasureItem::lineWidth()
{
    return std::max(1.0 / CqvFrameFindingGraphicsView::halfViewScale, 1.0);
}

QPointF CqvNodeMeasureItem::pixelCentre(const QPointF& p)
{
    // Truncation goes toward zero: 12.7 becomes 12.5, and -0.3 becomes 0.5.
    return QPointF(std::trunc(p.x()) + 0.5, std::trunc(p.y()) + 0.5);
}

QRectF CqvNodeMeasureItem::boundingRect() const
{
    const double r = radius();
    return QRectF(-r, -r, 2 * r, 2 * r);
}

void CqvNodeMeasureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double r = radius();
    painter->save();
    painter->setPen(QPen(m_group->opaqueColor(), lineWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (m_underConstruction) painter->setOpacity(0.8);
    painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));
    // A node without an edge also fills the pixel it stands on.
    if (m_edges.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_group->translucentColor());
        painter->drawEllipse(QRectF(-0.5, -0.5, 1, 1));
    }
    paintMarker(painter);
    painter->restore();
}

void CqvNodeMeasureItem::paintMarker(QPainter* painter)
{
    const double c = radius();
    const QPointF p1(-0.4, c), p2(0.4, c);
    painter->setPen(QPen(Qt::white, 0.1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    if (markerAngle() != 0.0) painter->rotate(markerAngle());
    painter->drawLine(p1, p2);
    painter->drawLine(p1, QPointF(-0.4 + 0.1, c - 0.1));
    painter->drawLine(p1, QPointF(-0.4 + 0.1, c + 0.1));
    painter->drawLine(p2, QPointF(0.4 - 0.1, c - 0.1));
    painter->drawLine(p2, QPointF(0.4 - 0.1, c + 0.1));
}

void CqvNodeMeasureItem::followEdge(const QPointF& delta)
{
    // While the flag is set, otherEndPosition answers false, so a line end does not hold on to the
    // other end's old coordinate, and a corner does not call keepRectangle. The pixel-centre
    // rounding still applies.
    m_followingEdge = true;
    setPos(scenePos() - delta);
    m_followingEdge = false;
}

QPointF CqvNodeMeasureItem::constrainPosition(const QPointF& p) const
{
    return pixelCentre(p);
}

bool CqvNodeMeasureItem::otherEndPosition(QPointF& p) const
{
    if (m_followingEdge || m_edges.isEmpty()) return false;
    const CqvNodeMeasureItem* other = m_edges.first()->otherNode(this);
    if (!other) return false;
    p = other->scenePos();
    return true;
}

QPointF CqvHorizontalNodeMeasureItem::constrainPosition(const QPointF& p) const
{
    QPointF other;
    return pixelCentre(otherEndPosition(other) ? QPointF(p.x(), other.y()) : p);
}

QPointF CqvVerticalNodeMeasureItem::constrainPosition(const QPointF& p) const
{
    QPointF other;
    return pixelCentre(otherEndPosition(other) ? QPointF(other.x(), p.y()) : p);
}

void CqvNodeMeasureItem::positionChanged()
{
    for (CqvEdgeMeasureItem* edge : m_edges) edge->updateGeometry();
}

void CqvRectNodeMeasureItem::positionChanged()
{
    CqvNodeMeasureItem::positionChanged();
    // keepRectangle moves other corners, whose own changes arrive here too; the flag keeps this
    // corner from starting a second round.
    if (m_followingEdge || m_insideKeeping) return;
    m_insideKeeping = true;
    m_group->keepRectangle(this);
    m_insideKeeping = false;
}

void CqvRectNodeMeasureItem::paintMarker(QPainter* painter)
{
    painter->setPen(QPen(Qt::white, 0.1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawRect(QRectF(-0.4, radius() - 0.2, 0.8, 0.4));
}

QVariant CqvNodeMeasureItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionChange:
        // Qt uses the returned value as the new position, so dragging and setPos obey the same
        // constraint.
        return constrainPosition(value.toPointF());
    case ItemPositionHasChanged:
        positionChanged();
        m_group->reportGeometry();
        break;
    case ItemSelectedHasChanged:
        // During construction selection changes are not passed on to the group.
        if (!m_underConstruction) m_group->selectionChanged(value.toBool());
        break;
    default:
        break;
    }
    return QGraphicsItem::itemChange(change, value);
}

void CqvNodeMeasureItem::setUnderConstruction(bool on)
{
    m_underConstruction = on;
    for (CqvEdgeMeasureItem* edge : m_edges) edge->setUnderConstruction(on);
    update();
}

void CqvNodeMeasureItem::writeXml(CqvXmlElement& parent) const
{
    CqvXmlElement* n = parent.addChild(CqvQString("NodeMeasureItem"), true, false);
    addNumberChild(*n, "XPos", scenePos().x());
    addNumberChild(*n, "YPos", scenePos().y());
}

void CqvNodeMeasureItem::readXml(const CqvXmlElement& element)
{
    // set through the constraint even when the point equals the current one, so that it is a
    // pixel centre in any case
    setPos(constrainPosition(QPointF(coordinateOf(element, "XPos"), coordinateOf(element, "YPos"))));
}
