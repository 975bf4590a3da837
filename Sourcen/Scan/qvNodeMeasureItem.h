#pragma once

#include <QtCore/QList>
#include <QtWidgets/QGraphicsItem>

class CqvEdgeMeasureItem;
class CqvMeasureItemGroup;
class CqvXmlElement;

// A draggable point of a measurement. Its position is always a pixel centre; the line kinds
// keep their direction through constrainPosition.
class CqvNodeMeasureItem : public QGraphicsItem
{
public:
    CqvNodeMeasureItem(CqvMeasureItemGroup* group, bool underConstruction);
    ~CqvNodeMeasureItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Moves by the edge's own move, unconstrained: delta is the edge's old minus new position.
    virtual void followEdge(const QPointF& delta);
    virtual bool isHorizontal() const { return false; }
    virtual bool isVertical() const { return false; }
    virtual QPointF constrainPosition(const QPointF& p) const;
    virtual void positionChanged();
    virtual void paintMarker(QPainter* painter);
    virtual double markerAngle() const { return 45.0; }

    void writeXml(CqvXmlElement& parent) const;
    void readXml(const CqvXmlElement& element);
    void addEdge(CqvEdgeMeasureItem* edge) { m_edges.append(edge); }
    void forgetEdge(CqvEdgeMeasureItem* edge) { m_edges.removeAll(edge); }
    const QList<CqvEdgeMeasureItem*>& edges() const { return m_edges; }
    // This node and every attached edge.
    void setUnderConstruction(bool on);
    bool isUnderConstruction() const { return m_underConstruction; }
    CqvMeasureItemGroup* group() const { return m_group; }

    // Pixel centre of a scene point: integer part + 0.5 on both axes.
    static QPointF pixelCentre(const QPointF& p);
    // Node radius and line width in scene pixels at the view's current scale.
    static double radius();
    static double lineWidth();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // The position of the node at the other end of the first edge, or none.
    bool otherEndPosition(QPointF& p) const;

    bool m_underConstruction = true;
    bool m_followingEdge = false;
    CqvMeasureItemGroup* m_group = nullptr;
    QList<CqvEdgeMeasureItem*> m_edges;
};

// The end of a horizontal line: keeps the other end's y.
class CqvHorizontalNodeMeasureItem : public CqvNodeMeasureItem
{
public:
    using CqvNodeMeasureItem::CqvNodeMeasureItem;
    bool isHorizontal() const override { return true; }
    QPointF constrainPosition(const QPointF& p) const override;
    double markerAngle() const override { return 0.0; }
};

// The end of a vertical line: keeps the other end's x.
class CqvVerticalNodeMeasureItem : public CqvNodeMeasureItem
{
public:
    using CqvNodeMeasureItem::CqvNodeMeasureItem;
    bool isVertical() const override { return true; }
    QPointF constrainPosition(const QPointF& p) const override;
    double markerAngle() const override { return 90.0; }
};

// A rectangle corner: moving it by itself makes its neighbours keep the rectangle.
class CqvRectNodeMeasureItem : public CqvNodeMeasureItem
{
public:
    using CqvNodeMeasureItem::CqvNodeMeasureItem;
    void positionChanged() override;
    void paintMarker(QPainter* painter) override;
    bool isInsideKeeping() const { return m_insideKeeping; }
    void setInsideKeeping(bool on) { m_insideKeeping = on; }

private:
    bool m_insideKeeping = false;
};
