/*
 * Holds the behaviour that line and rectangle groups share, built on the few virtual methods a
 * concrete group supplies. Selection drives the active state, the active state picks the colours,
 * and allItems() is the one list through which showing and repainting reach the items.
 */
#include "Scan/qvMeasureItemGroup.h"

#include "Base/qvXmlElement.h"
#include "Scan/qvFrameFindingGraphicsView.h"

#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsScene>

CqvMeasureItemGroup::CqvMeasureItemGroup(CqvFrameFindingGraphicsView* view) : m_view(view) { }

CqvMeasureItemGroup::~CqvMeasureItemGroup() = default;

void CqvMeasureItemGroup::selectionChanged(bool selected)
{
    // An unfinished group ignores selection, and a repeated state ends here, so the reports below
    // go out once per activation.
    if (!isComplete() || selected == m_active) return;
    if (selected) {
        m_view->reportMeasurementKind(measureKind());
        reportGeometry();
        setActive(true);
        return;
    }
    // Selecting another item of the same group deselects the first one; the group stays active
    // while one of its items is still selected.
    for (QGraphicsItem* item : allItems())
        if (item->isSelected()) return;
    setActive(false);
}

void CqvMeasureItemGroup::setVisible(bool visible)
{
    for (QGraphicsItem* item : allItems()) item->setVisible(visible);
}

QPointF CqvMeasureItemGroup::constrainEdgePosition(CqvEdgeMeasureItem*, const QPointF& p) const
{
    return p;
}

void CqvMeasureItemGroup::keepRectangle(CqvNodeMeasureItem*) { }

QPointF CqvMeasureItemGroup::copyOffset() const
{
    const QGraphicsItem* anchor = anchorItem();
    if (!anchor || !m_view->scene()) return QPointF(0, 0);
    const QRectF r = m_view->scene()->sceneRect();
    const QPointF a = anchor->scenePos();
    // With a scene rectangle from 0 to 1000, an anchor at x = 700 gives -20 and one at 500 gives
    // +20.
    return QPointF(a.x() > r.x() + r.width() * 0.5 ? -20.0 : 20.0, a.y() > r.y() + r.height() * 0.5 ? -20.0 : 20.0);
}

QColor CqvMeasureItemGroup::translucentColor() const
{
    return m_active || !isComplete() ? QColor(13, 239, 4, 100) : QColor(152, 184, 241, 100);
}

QColor CqvMeasureItemGroup::opaqueColor() const
{
    return m_active || !isComplete() ? QColor(13, 239, 4, 255) : QColor(152, 184, 241, 255);
}

int CqvMeasureItemGroup::nodeElementCount(const CqvXmlElement& element)
{
    int nodes = 0;
    for (const CqvXmlElement* child : element.getChildren())
        if (child->getName() == CqvQString("NodeMeasureItem")) ++nodes;
    return nodes;
}

void CqvMeasureItemGroup::discard(QGraphicsItem* item)
{
    if (!item) return;
    if (item->scene()) item->scene()->removeItem(item);
    delete item;
}

void CqvMeasureItemGroup::setActive(bool active)
{
    m_active = active;
    for (QGraphicsItem* item : allItems()) item->update();
}
