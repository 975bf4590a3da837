#pragma once

#include "Scan/qvHolderBasedGraphicsItem.h"

// A film-strip position: the strip's borders and the frame gaps over the base layers; with the
// pointer over one frame only that frame's edges and result are drawn.
class CqvHolderBasedFilmStripGraphicsItem : public CqvHolderBasedGraphicsItem
{
public:
    CqvHolderBasedFilmStripGraphicsItem(const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings);

    void paintEmptyPosition(QPainter* painter) override;
    void paintAnalysis(QPainter* painter) override;
    // The frame under p (item coordinates), or -1.
    void updateHoveredFrame(const QPointF& p);

    // "Empty Holder" across the position, a third of its height (or, upright, of its width) high.
    static void paintEmptyText(QPainter* painter, const QRectF& rect, int orientation, double divisor);
    // The borders as lines with a 20-pixel square at each end, inside the strip.
    static void paintStripBorders(QPainter* painter, const SqvHolderItemData& data, const QRectF& rect,
        const CqvHolderBasedFFAlgorithmSettings& settings);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void paintStripGaps(QPainter* painter);

    bool m_hovering = false;
};
