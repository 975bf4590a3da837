#pragma once

#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsItem>

class CqvMeasureItemGroup;
class CqvNodeMeasureItem;

// The line between two nodes of a measurement. It lies at the top-left of the rectangle its
// nodes span; dragging it moves its nodes with it, a node's move only reshapes it.
class CqvEdgeMeasureItem : public QGraphicsItem
{
public:
    CqvEdgeMeasureItem(CqvMeasureItemGroup* group, CqvNodeMeasureItem* nodeA, CqvNodeMeasureItem* nodeB, bool underConstruction);
    ~CqvEdgeMeasureItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void updateGeometry();
    void forgetNode(CqvNodeMeasureItem* node);
    CqvNodeMeasureItem* otherNode(const CqvNodeMeasureItem* node) const;
    CqvNodeMeasureItem* nodeA() const { return m_nodeA; }
    CqvNodeMeasureItem* nodeB() const { return m_nodeB; }
    void setUnderConstruction(bool on);
    bool isUnderConstruction() const { return m_underConstruction; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void buildShape();

    bool m_underConstruction = true;
    bool m_notifyMoves = true;
    QRectF m_span;
    CqvMeasureItemGroup* m_group = nullptr;
    CqvNodeMeasureItem* m_nodeA = nullptr;
    CqvNodeMeasureItem* m_nodeB = nullptr;
    QPointF m_lastPos;
    QPainterPath m_shape;
};
