#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtGui/QColor>

class CqvEdgeMeasureItem;
class CqvFrameFindingGraphicsView;
class CqvNodeMeasureItem;
class CqvXmlElement;
class QGraphicsItem;

// One measurement on the analysis view: a line or a rectangle made of draggable node items and
// edge items that live directly in the view's scene. The group is no graphics item itself; it
// owns its items and reports every change through the view. Scene units are prescan pixels,
// node positions pixel centres.
class CqvMeasureItemGroup
{
public:
    explicit CqvMeasureItemGroup(CqvFrameFindingGraphicsView* view);
    CqvMeasureItemGroup(const CqvMeasureItemGroup&) = delete;
    CqvMeasureItemGroup& operator=(const CqvMeasureItemGroup&) = delete;
    virtual ~CqvMeasureItemGroup();

    // A copy moved by copyOffset, active; none for a group that cannot be copied.
    virtual CqvMeasureItemGroup* clone() const { return nullptr; }
    // A node or edge of the finished group was selected or deselected.
    void selectionChanged(bool selected);
    virtual bool awaitsSecondPoint() const = 0;
    virtual void setSecondPoint(const QPointF& p) = 0;
    virtual void finishConstruction() = 0;
    virtual void moveActivePoint(const QPointF& p) = 0;
    virtual bool isComplete() const = 0;
    virtual void reportGeometry() = 0;
    void setVisible(bool visible);
    // 1 horizontal line, 2 vertical line, 3 free line, 4 rectangle
    virtual int measureKind() const = 0;
    virtual QGraphicsItem* anchorItem() const = 0;
    virtual void moveBy(const QPointF& delta) = 0;
    virtual void writeXml(CqvXmlElement& parent) const = 0;
    // False (and nothing created) for an element that does not describe a whole group.
    virtual bool readXml(const CqvXmlElement& element) = 0;
    virtual QPointF constrainEdgePosition(CqvEdgeMeasureItem* edge, const QPointF& p) const;
    virtual void edgeMoved(CqvEdgeMeasureItem* edge, const QPointF& delta) = 0;
    // Run when a rectangle corner moved by itself; lines have nothing to keep.
    virtual void keepRectangle(CqvNodeMeasureItem* corner);

    // 20 scene pixels toward the scene centre on each axis; (0, 0) without an anchor.
    QPointF copyOffset() const;
    QColor translucentColor() const;
    QColor opaqueColor() const;
    bool isActive() const { return m_active; }
    CqvFrameFindingGraphicsView* view() const { return m_view; }

protected:
    // Every node and edge, for showing, repainting and the selection check.
    virtual QList<QGraphicsItem*> allItems() const = 0;
    // The number of the element's children named "NodeMeasureItem".
    static int nodeElementCount(const CqvXmlElement& element);
    // Removes the item from the scene and deletes it.
    static void discard(QGraphicsItem* item);
    void setActive(bool active);

    CqvFrameFindingGraphicsView* m_view = nullptr;
    bool m_active = true;
};
