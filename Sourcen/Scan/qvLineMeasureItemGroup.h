/*
 * Declares a line measurement held as two node items and the edge item between them, behind the
 * interface of CqvMeasureItemGroup. Nodes know just that base class and call reportGeometry on it
 * after a move, which lands in the override declared here.
 */
#pragma once

#include "Scan/qvMeasureItemGroup.h"

// A line measurement between two nodes: horizontal (0), vertical (1) or free (2).
class CqvLineMeasureItemGroup : public CqvMeasureItemGroup
{
public:
    // A point with both coordinates below 0 makes a group without nodes and inactive, which
    // readXml then fills.
    CqvLineMeasureItemGroup(CqvFrameFindingGraphicsView* view, const QPointF& p, int lineKind);
    ~CqvLineMeasureItemGroup() override;

    CqvMeasureItemGroup* clone() const override;
    bool awaitsSecondPoint() const override;
    void setSecondPoint(const QPointF& p) override;
    void finishConstruction() override;
    void moveActivePoint(const QPointF& p) override;
    bool isComplete() const override;
    void reportGeometry() override;
    int measureKind() const override;
    QGraphicsItem* anchorItem() const override;
    void moveBy(const QPointF& delta) override;
    void writeXml(CqvXmlElement& parent) const override;
    bool readXml(const CqvXmlElement& element) override;
    void edgeMoved(CqvEdgeMeasureItem* edge, const QPointF& delta) override;

    int lineKind() const { return m_lineKind; }
    CqvNodeMeasureItem* firstNode() const { return m_firstNode; }
    CqvNodeMeasureItem* secondNode() const { return m_secondNode; }
    CqvEdgeMeasureItem* edge() const { return m_edge; }

protected:
    QList<QGraphicsItem*> allItems() const override;

private:
    CqvNodeMeasureItem* createNode(const QPointF& p);
    void createEdge();

    // Not the number measureKind() reports: these kinds start at 0, the base class numbers its
    // kinds from 1.
    int m_lineKind = 2;
    // Null until a node exists; the accessors above hand the pointers out unchecked, so callers
    // must expect null.
    CqvNodeMeasureItem* m_firstNode = nullptr;
    CqvNodeMeasureItem* m_secondNode = nullptr;
    CqvEdgeMeasureItem* m_edge = nullptr;
};
