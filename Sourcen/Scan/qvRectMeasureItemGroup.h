#pragma once

#include "Scan/qvMeasureItemGroup.h"

#include <QtCore/QVector>

class CqvRectNodeMeasureItem;

// An axis-parallel rectangle measurement. Corners in order: 0 the first point, 1 in corner 0's
// row, 2 opposite, 3 in corner 0's column; sides corner i to i + 1 (the last back to 0),
// diagonals 0-2 and 1-3.
class CqvRectMeasureItemGroup : public CqvMeasureItemGroup
{
public:
    // A point with both coordinates below 0 makes a group without corners and inactive.
    CqvRectMeasureItemGroup(CqvFrameFindingGraphicsView* view, const QPointF& p);
    ~CqvRectMeasureItemGroup() override;

    CqvMeasureItemGroup* clone() const override;
    bool awaitsSecondPoint() const override;
    void setSecondPoint(const QPointF& p) override;
    void finishConstruction() override;
    void moveActivePoint(const QPointF& p) override;
    bool isComplete() const override;
    void reportGeometry() override;
    int measureKind() const override { return 4; }
    QGraphicsItem* anchorItem() const override;
    void moveBy(const QPointF& delta) override;
    void writeXml(CqvXmlElement& parent) const override;
    bool readXml(const CqvXmlElement& element) override;
    QPointF constrainEdgePosition(CqvEdgeMeasureItem* edge, const QPointF& p) const override;
    void edgeMoved(CqvEdgeMeasureItem* edge, const QPointF& delta) override;
    void keepRectangle(CqvNodeMeasureItem* corner) override;

    // The side away from corner 0 moves (pixels).
    void setWidth(int pixels);
    void setHeight(int pixels);

    const QVector<CqvRectNodeMeasureItem*>& corners() const { return m_corners; }
    const QVector<CqvEdgeMeasureItem*>& sides() const { return m_sides; }
    const QVector<CqvEdgeMeasureItem*>& diagonals() const { return m_diagonals; }

protected:
    QList<QGraphicsItem*> allItems() const override;

private:
    CqvRectNodeMeasureItem* createCornerNode(const QPointF& p);
    void createEdges();
    QPointF cornerPos(int i) const;
    void moveCorner(int i, const QPointF& p);

    bool m_suppressRectangleKeeping = false;
    // set while keepRectangle moves the neighbours, whose own moves must not keep again
    bool m_keeping = false;
    QVector<CqvRectNodeMeasureItem*> m_corners;
    QVector<CqvEdgeMeasureItem*> m_sides;
    QVector<CqvEdgeMeasureItem*> m_diagonals;
};
