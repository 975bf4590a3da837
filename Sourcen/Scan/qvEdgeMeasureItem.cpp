/*
 * Draws one measurement line as a graphics item and ties its movement to two nodes, with which it
 * registers on construction and signs off on destruction. When updateGeometry runs, the spanned
 * rectangle, the grab shape and the position are worked out anew from the nodes. When the line
 * itself is dragged, itemChange lets the group limit the position and then reports the shift to
 * it. The flag m_notifyMoves keeps the first path from setting off the second.
 */
#include "Scan/qvEdgeMeasureItem.h"

#include "Render/qvCursors.h"
#include "Scan/qvMeasureItemGroup.h"
#include "Scan/qvNodeMeasureItem.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <cmath>

CqvEdgeMeasureItem::CqvEdgeMeasureItem(
    CqvMeasureItemGroup* group, CqvNodeMeasureItem* nodeA, CqvNodeMeasureItem* nodeB, bool underConstruction)
    : m_underConstruction(underConstruction), m_group(group), m_nodeA(nodeA), m_nodeB(nodeB)
{
    // Qt reports position changes to itemChange only with ItemSendsGeometryChanges set; without it
    // a drag would not reach the group.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setZValue(9);
    setCursor(getCursor(4, 0));
    if (m_nodeA) m_nodeA->addEdge(this);
    if (m_nodeB) m_nodeB->addEdge(this);
    updateGeometry();
}

CqvEdgeMeasureItem::~CqvEdgeMeasureItem()
{
    if (m_nodeA) m_nodeA->forgetEdge(this);
    if (m_nodeB) m_nodeB->forgetEdge(this);
}

// A cleared end makes updateGeometry and paint return early, so the edge can outlive its node for
// a while.
void CqvEdgeMeasureItem::forgetNode(CqvNodeMeasureItem* node)
{
    if (m_nodeA == node) m_nodeA = nullptr;
    if (m_nodeB == node) m_nodeB = nullptr;
}

CqvNodeMeasureItem* CqvEdgeMeasureItem::otherNode(const CqvNodeMeasureItem* node) const
{
    if (node == m_nodeA) return m_nodeB;
    if (node == m_nodeB) return m_nodeA;
    return nullptr;
}

void CqvEdgeMeasureItem::setUnderConstruction(bool on)
{
    m_underConstruction = on;
    update();
}

void CqvEdgeMeasureItem::updateGeometry()
{
    if (!m_nodeA || !m_nodeB) return;
    // Qt must hear of the change while boundingRect still gives the old size, so this comes before
    // m_span is set.
    prepareGeometryChange();
    m_span = QRectF(m_nodeA->scenePos(), m_nodeB->scenePos()).normalized();
    buildShape();
    // a node's move reshapes the edge; only a drag of the edge itself moves the nodes
    m_notifyMoves = false;
    setPos(m_span.topLeft());
    m_notifyMoves = true;
}

void CqvEdgeMeasureItem::buildShape()
{
    const QPointF a = m_nodeA->scenePos(), b = m_nodeB->scenePos();
    // angleTo counts counter-clockwise while rotate turns clockwise, hence the minus below: with b
    // straight under a the angle is 270, and rotate(-270) points the strip downwards.
    const double angle = QLineF(a, QPointF(a.x() + 100, a.y())).angleTo(QLineF(a, b));
    const double len = std::trunc(QLineF(a, b).length());
    const double d = 3 * CqvNodeMeasureItem::lineWidth();
    QTransform t;
    t.translate(a.x() - m_span.left(), a.y() - m_span.top());
    t.rotate(-angle);
    m_shape = QPainterPath();
    m_shape.addPolygon(t.map(QPolygonF({ QPointF(0, -d), QPointF(len, -d), QPointF(len, d), QPointF(0, d) })));
    m_shape.closeSubpath();
}

// The margin of about a node radius keeps the rectangle from collapsing when the edge is exactly
// horizontal or vertical.
QRectF CqvEdgeMeasureItem::boundingRect() const
{
    const double k = CqvNodeMeasureItem::radius();
    const double grow = 2 * std::trunc(k);
    return QRectF(-k, -k, m_span.width() + grow, m_span.height() + grow);
}

QPainterPath CqvEdgeMeasureItem::shape() const
{
    return m_shape;
}

void CqvEdgeMeasureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_nodeA || !m_nodeB) return;
    const QPointF p1 = m_nodeA->scenePos() - m_span.topLeft(), p2 = m_nodeB->scenePos() - m_span.topLeft();
    QLinearGradient gradient(p1, p2);
    gradient.setColorAt(0, m_group->translucentColor());
    gradient.setColorAt(0.1, m_group->opaqueColor());
    gradient.setColorAt(0.9, m_group->opaqueColor());
    gradient.setColorAt(1, m_group->translucentColor());
    painter->save();
    painter->setPen(QPen(QBrush(gradient), CqvNodeMeasureItem::lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    if (m_underConstruction) painter->setOpacity(0.8);
    painter->drawLine(p1, p2);
    painter->restore();
}

QVariant CqvEdgeMeasureItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionChange:
        m_lastPos = scenePos();
        return m_group->constrainEdgePosition(this, CqvNodeMeasureItem::pixelCentre(value.toPointF()));
    case ItemPositionHasChanged:
        // The shift is old minus new position: a drag from x = 10 to x = 15 reports -5.
        if (m_notifyMoves) m_group->edgeMoved(this, m_lastPos - scenePos());
        break;
    case ItemSelectedHasChanged:
        if (!m_underConstruction) m_group->selectionChanged(value.toBool());
        break;
    default:
        break;
    }
    return QGraphicsItem::itemChange(change, value);
}
