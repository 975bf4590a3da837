/*
 * Builds an axis-parallel rectangle from corner nodes, sides and diagonals on the view's scene and
 * keeps it rectangular while parts of it move. An interactive group goes from one corner to four
 * in setSecondPoint, while readXml starts from a group with none, so many methods branch on the
 * corner count. The corners carry the geometry: edgeMoved passes an edge's shift on to corners,
 * and keepRectangle lines up the two neighbours of a moved corner. Edges are made after the
 * corners because they take the node pointers.
 */
#include "Scan/qvRectMeasureItemGroup.h"

#include "Base/qvXmlElement.h"
#include "Scan/qvEdgeMeasureItem.h"
#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvNodeMeasureItem.h"

#include <QtWidgets/QGraphicsScene>

CqvRectMeasureItemGroup::CqvRectMeasureItemGroup(CqvFrameFindingGraphicsView* view, const QPointF& p)
    : CqvMeasureItemGroup(view)
{
    // Both coordinates must be negative: (-1, 5) still makes a corner, while (-1, -1) leaves the
    // list empty, the state readXml requires.
    if (p.x() < 0 && p.y() < 0)
        m_active = false;
    else
        m_corners.append(createCornerNode(p));
}

CqvRectMeasureItemGroup::~CqvRectMeasureItemGroup()
{
    for (CqvRectNodeMeasureItem* corner : m_corners) discard(corner);
    for (CqvEdgeMeasureItem* edge : m_sides) discard(edge);
    for (CqvEdgeMeasureItem* edge : m_diagonals) discard(edge);
}

// The point goes through constrainPosition first, so the corner can land elsewhere than p. The
// caller appends the node to m_corners.
CqvRectNodeMeasureItem* CqvRectMeasureItemGroup::createCornerNode(const QPointF& p)
{
    auto* corner = new CqvRectNodeMeasureItem(this, true);
    corner->setPos(corner->constrainPosition(p));
    m_view->scene()->addItem(corner);
    return corner;
}

// Expects all four corners in m_corners. The modulo closes the ring with the side from corner 3
// back to corner 0, and n / 2 gives two diagonals.
void CqvRectMeasureItemGroup::createEdges()
{
    const int n = m_corners.size();
    for (int i = 0; i < n; ++i) {
        m_sides.append(new CqvEdgeMeasureItem(this, m_corners[i], m_corners[(i + 1) % n], true));
        m_view->scene()->addItem(m_sides.last());
    }
    for (int j = 0; j < n / 2; ++j) {
        m_diagonals.append(new CqvEdgeMeasureItem(this, m_corners[j], m_corners[j + 2], true));
        m_view->scene()->addItem(m_diagonals.last());
    }
}

QPointF CqvRectMeasureItemGroup::cornerPos(int i) const
{
    return m_corners[i]->scenePos();
}

void CqvRectMeasureItemGroup::moveCorner(int i, const QPointF& p)
{
    m_corners[i]->setPos(p);
}

// Gives nullptr unless the rectangle has its four corners, so callers must check the result. The
// constructor places corner 0 and the loop the other three, all shifted by the same offset.
CqvMeasureItemGroup* CqvRectMeasureItemGroup::clone() const
{
    if (m_corners.size() != 4) return nullptr;
    const QPointF offset = copyOffset();
    auto* copy = new CqvRectMeasureItemGroup(m_view, cornerPos(0) + offset);
    for (int i = 1; i < 4; ++i) copy->m_corners.append(copy->createCornerNode(cornerPos(i) + offset));
    copy->createEdges();
    copy->finishConstruction();
    return copy;
}

bool CqvRectMeasureItemGroup::awaitsSecondPoint() const
{
    return m_corners.size() == 1;
}

// Works from the one-corner state and ignores a call in any other. With corner 0 at (10, 20) and p
// at (50, 60), the new corners are requested at (50, 20), (50, 60) and (10, 60).
void CqvRectMeasureItemGroup::setSecondPoint(const QPointF& p)
{
    if (m_corners.size() != 1) return;
    m_corners[0]->setUnderConstruction(false);
    // corners 1 and 3 start in corner 0's row and column: from three corners on one point the
    // rectangle could not be kept when corner 2 moves
    const QPointF p0 = cornerPos(0);
    m_corners.append(createCornerNode(QPointF(p.x(), p0.y())));
    m_corners.append(createCornerNode(p));
    m_corners.append(createCornerNode(QPointF(p0.x(), p.y())));
    createEdges();
}

void CqvRectMeasureItemGroup::finishConstruction()
{
    for (CqvRectNodeMeasureItem* corner : m_corners) corner->setUnderConstruction(false);
    for (CqvEdgeMeasureItem* edge : m_sides) edge->setUnderConstruction(false);
    for (CqvEdgeMeasureItem* edge : m_diagonals) edge->setUnderConstruction(false);
}

// While the rectangle is drawn, corner 2 is the one that follows p; corners 1 and 3 are left to
// keepRectangle.
void CqvRectMeasureItemGroup::moveActivePoint(const QPointF& p)
{
    if (m_corners.size() == 1)
        moveCorner(0, p);
    else if (m_corners.size() == 4)
        moveCorner(2, p);
}

// setSecondPoint already clears corner 0's flag, so it is corner 3, cleared in finishConstruction,
// that tells a finished rectangle from one still being drawn.
bool CqvRectMeasureItemGroup::isComplete() const
{
    return m_corners.size() == 4 && !m_corners[0]->isUnderConstruction() && !m_corners[3]->isUnderConstruction();
}

// Without four corners both reported points coincide: at corner 0, or at (0, 0) when there is
// none.
void CqvRectMeasureItemGroup::reportGeometry()
{
    const QPointF p1 = m_corners.isEmpty() ? QPointF(0, 0) : cornerPos(0);
    const QPointF p2 = m_corners.size() == 4 ? cornerPos(2) : p1;
    m_view->reportMeasurement(p1, p2, 4);
}

QGraphicsItem* CqvRectMeasureItemGroup::anchorItem() const
{
    return m_corners.isEmpty() ? nullptr : m_corners[0];
}

// Shifts one diagonal in place of the whole group, since edgeMoved hands a diagonal's shift to
// every corner. Before the edges exist nothing moves.
void CqvRectMeasureItemGroup::moveBy(const QPointF& delta)
{
    if (!m_diagonals.isEmpty()) m_diagonals[0]->setPos(m_diagonals[0]->scenePos() + delta);
}

// Diagonals pass unrestricted. A side from (50, 20) to (50, 60) asked to go to (57, 33) gets (57,
// 20): x is free and y stays at the side's top. A side with equal y values keeps its left x
// instead.
QPointF CqvRectMeasureItemGroup::constrainEdgePosition(CqvEdgeMeasureItem* edge, const QPointF& p) const
{
    if (!m_sides.contains(edge) || !edge->nodeA() || !edge->nodeB()) return p;
    const QPointF a = edge->nodeA()->scenePos(), b = edge->nodeB()->scenePos();
    const QRectF s = QRectF(a, b).normalized();
    // a side moves only across itself
    return a.y() != b.y() ? QPointF(p.x(), s.top()) : QPointF(s.left(), p.y());
}

void CqvRectMeasureItemGroup::edgeMoved(CqvEdgeMeasureItem* edge, const QPointF& delta)
{
    if (m_sides.contains(edge)) {
        if (edge->nodeA()) edge->nodeA()->followEdge(delta);
        if (edge->nodeB()) edge->nodeB()->followEdge(delta);
        return;
    }
    for (CqvRectNodeMeasureItem* corner : m_corners) corner->followEdge(delta);
}

// An even corner shares its column with the previous corner and its row with the next; for an odd
// one it is the reverse. If corner 2 goes to (70, 80) with corner 0 at (10, 20), corner 1 becomes
// (70, 20) and corner 3 (10, 80).
void CqvRectMeasureItemGroup::keepRectangle(CqvNodeMeasureItem* corner)
{
    if (m_suppressRectangleKeeping || m_keeping || m_corners.size() != 4) return;
    const int i = m_corners.indexOf(static_cast<CqvRectNodeMeasureItem*>(corner));
    if (i < 0) return;
    const QPointF p = cornerPos(i);
    const int previous = (i + 3) % 4, next = (i + 1) % 4;
    m_keeping = true;
    if (i % 2 == 0) {
        moveCorner(previous, QPointF(p.x(), cornerPos(previous).y()));
        moveCorner(next, QPointF(cornerPos(next).x(), p.y()));
    } else {
        moveCorner(previous, QPointF(cornerPos(previous).x(), p.y()));
        moveCorner(next, QPointF(p.x(), cornerPos(next).y()));
    }
    m_keeping = false;
}

// The side with the smaller y stays, whichever corner was set first. With corner 0 at y 60 and
// corner 3 at y 20, a height of 30 moves corners 0 and 1 to y 50. Both ends of the moving side are
// set here, so keepRectangle is switched off meanwhile.
void CqvRectMeasureItemGroup::setHeight(int pixels)
{
    if (m_corners.size() != 4) return;
    m_suppressRectangleKeeping = true;
    const QPointF p0 = cornerPos(0), p3 = cornerPos(3);
    if (p3.y() >= p0.y()) {
        moveCorner(2, QPointF(cornerPos(2).x(), p0.y() + pixels));
        moveCorner(3, QPointF(p3.x(), p0.y() + pixels));
    } else {
        moveCorner(0, QPointF(p0.x(), p3.y() + pixels));
        moveCorner(1, QPointF(cornerPos(1).x(), p3.y() + pixels));
    }
    m_suppressRectangleKeeping = false;
}

// The left side stays and the right one moves: with corner 0 at x 10 and corner 2 at x 50, a width
// of 25 puts corners 1 and 2 at x 35.
void CqvRectMeasureItemGroup::setWidth(int pixels)
{
    if (m_corners.size() != 4) return;
    m_suppressRectangleKeeping = true;
    const QPointF p0 = cornerPos(0), p2 = cornerPos(2);
    if (p2.x() >= p0.x()) {
        moveCorner(1, QPointF(p0.x() + pixels, cornerPos(1).y()));
        moveCorner(2, QPointF(p0.x() + pixels, p2.y()));
    } else {
        moveCorner(0, QPointF(p2.x() + pixels, p0.y()));
        moveCorner(3, QPointF(p2.x() + pixels, cornerPos(3).y()));
    }
    m_suppressRectangleKeeping = false;
}

QList<QGraphicsItem*> CqvRectMeasureItemGroup::allItems() const
{
    QList<QGraphicsItem*> items;
    for (CqvRectNodeMeasureItem* corner : m_corners) items.append(corner);
    for (CqvEdgeMeasureItem* edge : m_sides) items.append(edge);
    for (CqvEdgeMeasureItem* edge : m_diagonals) items.append(edge);
    return items;
}

// The corners' order in the element is their numbering when read back. Edges are not written
// because readXml rebuilds them.
void CqvRectMeasureItemGroup::writeXml(CqvXmlElement& parent) const
{
    CqvXmlElement* e = parent.addChild(CqvQString("RectMeasureItemGroup"), true, false);
    for (CqvRectNodeMeasureItem* corner : m_corners) corner->writeXml(*e);
}

// Refuses a group that already has corners, or an element without exactly four nodes, before
// anything is created.
bool CqvRectMeasureItemGroup::readXml(const CqvXmlElement& element)
{
    if (nodeElementCount(element) != 4 || !m_corners.isEmpty()) return false;
    for (const CqvXmlElement* child : element.getChildren()) {
        if (child->getName() != CqvQString("NodeMeasureItem")) continue;
        CqvRectNodeMeasureItem* corner = createCornerNode(QPointF(0, 0));
        corner->readXml(*child);
        // Appended after its position is read, so the list stays below four meanwhile and
        // keepRectangle does not shift corners already loaded.
        m_corners.append(corner);
    }
    createEdges();
    finishConstruction();
    return true;
}
