/*
 * Implements a measuring line made of two node items and the edge between them. The constructor
 * places the first node, setSecondPoint adds the second node and the edge, and finishConstruction
 * ends the building phase; until then isComplete is false and clone returns null. readXml takes
 * the same group from empty to finished in one call.
 */
#include "Scan/qvLineMeasureItemGroup.h"

#include "Base/qvXmlElement.h"
#include "Scan/qvEdgeMeasureItem.h"
#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvNodeMeasureItem.h"

#include <QtWidgets/QGraphicsScene>

#include <cmath>

CqvLineMeasureItemGroup::CqvLineMeasureItemGroup(CqvFrameFindingGraphicsView* view, const QPointF& p, int lineKind)
    : CqvMeasureItemGroup(view), m_lineKind(lineKind)
{
    // Both coordinates must be negative to get an empty, inactive group: (-1, -1) does, (-1, 5)
    // still creates a node. readXml needs such an empty group, as it refuses one that has a first
    // node.
    if (p.x() < 0 && p.y() < 0)
        m_active = false;
    else
        m_firstNode = createNode(p);
}

CqvLineMeasureItemGroup::~CqvLineMeasureItemGroup()
{
    discard(m_firstNode);
    discard(m_secondNode);
    discard(m_edge);
}

CqvNodeMeasureItem* CqvLineMeasureItemGroup::createNode(const QPointF& p)
{
    // m_lineKind selects the node class, so it must be final before the first node is created.
    CqvNodeMeasureItem* node = nullptr;
    if (m_lineKind == 0)
        node = new CqvHorizontalNodeMeasureItem(this, true);
    else if (m_lineKind == 1)
        node = new CqvVerticalNodeMeasureItem(this, true);
    else
        node = new CqvNodeMeasureItem(this, true);
    node->setPos(node->constrainPosition(p));
    m_view->scene()->addItem(node);
    return node;
}

void CqvLineMeasureItemGroup::createEdge()
{
    m_edge = new CqvEdgeMeasureItem(this, m_firstNode, m_secondNode, true);
    m_view->scene()->addItem(m_edge);
}

CqvMeasureItemGroup* CqvLineMeasureItemGroup::clone() const
{
    if (!isComplete()) return nullptr;
    const QPointF offset = copyOffset();
    auto* copy = new CqvLineMeasureItemGroup(m_view, m_firstNode->scenePos() + offset, m_lineKind);
    copy->setSecondPoint(m_secondNode->scenePos() + offset);
    copy->finishConstruction();
    return copy;
}

bool CqvLineMeasureItemGroup::awaitsSecondPoint() const
{
    return m_firstNode && !m_secondNode;
}

void CqvLineMeasureItemGroup::setSecondPoint(const QPointF& p)
{
    if (!m_firstNode) return;
    // The first node is settled here, while the second node and the edge stay under construction
    // until finishConstruction.
    m_firstNode->setUnderConstruction(false);
    m_secondNode = createNode(p);
    createEdge();
}

void CqvLineMeasureItemGroup::finishConstruction()
{
    if (m_firstNode) m_firstNode->setUnderConstruction(false);
    if (m_secondNode) m_secondNode->setUnderConstruction(false);
    if (m_edge) m_edge->setUnderConstruction(false);
}

void CqvLineMeasureItemGroup::moveActivePoint(const QPointF& p)
{
    // The newest node is the one that moves: the first until a second exists.
    if (m_secondNode)
        m_secondNode->setPos(p);
    else if (m_firstNode)
        m_firstNode->setPos(p);
}

bool CqvLineMeasureItemGroup::isComplete() const
{
    return m_firstNode && m_secondNode && m_edge && !m_firstNode->isUnderConstruction()
        && !m_secondNode->isUnderConstruction() && !m_edge->isUnderConstruction();
}

void CqvLineMeasureItemGroup::reportGeometry()
{
    const QPointF p1 = m_firstNode ? m_firstNode->scenePos() : QPointF(0, 0);
    // With a single node both ends coincide, so a line of zero length is reported.
    const QPointF p2 = m_secondNode ? m_secondNode->scenePos() : p1;
    m_view->reportMeasurement(p1, p2, measureKind());
}

// The answer comes from the first node and not from m_lineKind, whose numbers differ: 0, 1 and 2
// there against 1, 2 and 3 here. A group without nodes counts as 3.
int CqvLineMeasureItemGroup::measureKind() const
{
    if (!m_firstNode) return 3;
    if (m_firstNode->isHorizontal()) return 1;
    if (m_firstNode->isVertical()) return 2;
    return 3;
}

QGraphicsItem* CqvLineMeasureItemGroup::anchorItem() const
{
    return m_firstNode;
}

void CqvLineMeasureItemGroup::moveBy(const QPointF& delta)
{
    // Places just the edge; the nodes are shifted in edgeMoved.
    if (m_edge) m_edge->setPos(m_edge->scenePos() + delta);
}

void CqvLineMeasureItemGroup::edgeMoved(CqvEdgeMeasureItem*, const QPointF& delta)
{
    if (m_firstNode) m_firstNode->followEdge(delta);
    if (m_secondNode) m_secondNode->followEdge(delta);
}

QList<QGraphicsItem*> CqvLineMeasureItemGroup::allItems() const
{
    QList<QGraphicsItem*> items;
    // The casts give the braced list one element type, as nodes and edge are of different classes.
    for (QGraphicsItem* item : { static_cast<QGraphicsItem*>(m_firstNode), static_cast<QGraphicsItem*>(m_secondNode),
             static_cast<QGraphicsItem*>(m_edge) })
        if (item) items.append(item);
    return items;
}

void CqvLineMeasureItemGroup::writeXml(CqvXmlElement& parent) const
{
    CqvXmlElement* e = parent.addChild(CqvQString("LineMeasureItemGroup"), true, false);
    CqvXmlElement* type = e->addChild(CqvQString("LineType"), false, true);
    // Kind 1 is written as "1.000000"; readXml truncates it back to 1.
    type->setText(CqvQString(QString::asprintf("%f", double(m_lineKind))));
    if (m_firstNode) m_firstNode->writeXml(*e);
    if (m_secondNode) m_secondNode->writeXml(*e);
}

bool CqvLineMeasureItemGroup::readXml(const CqvXmlElement& element)
{
    if (nodeElementCount(element) != 2 || m_firstNode) return false;
    // The type is read in a pass of its own, because createNode depends on it and the element may
    // come after the nodes. A value such as 3 or -1 leaves the present kind unchanged.
    for (const CqvXmlElement* child : element.getChildren()) {
        if (child->getName() != CqvQString("LineType")) continue;
        if (!child->hasText()) {
            m_lineKind = 0;
            continue;
        }
        // the integer part counts: -0.5 is a horizontal line, 2.9 a free one
        const double v = std::trunc(child->getNumber());
        if (v >= 0.0 && v <= 2.0) m_lineKind = int(v);
    }
    for (const CqvXmlElement* child : element.getChildren()) {
        if (child->getName() != CqvQString("NodeMeasureItem")) continue;
        // The origin is a placeholder; the node then reads its own data from the element. The
        // first element becomes the first node, the next one the second.
        CqvNodeMeasureItem* node = createNode(QPointF(0, 0));
        node->readXml(*child);
        (m_firstNode ? m_secondNode : m_firstNode) = node;
    }
    createEdge();
    finishConstruction();
    return true;
}
