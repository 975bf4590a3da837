/*
 * Draws a holder position from the base class's layers, borrowing the empty text and the strip
 * borders from the film strip item.
 */
#include "Scan/qvHolderBasedDia6GraphicsItem.h"

#include "Scan/qvHolderBasedFilmStripGraphicsItem.h"

CqvHolderBasedDia6GraphicsItem::CqvHolderBasedDia6GraphicsItem(
    const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings)
    : CqvHolderBasedGraphicsItem(data, settings)
{
    // Accepts the last two indices of each group of four, such as 2, 3, 6 and 7.
    takeEdgeValues([](int i) { return i % 4 >= 2; });
}

void CqvHolderBasedDia6GraphicsItem::paintEmptyPosition(QPainter* painter)
{
    CqvHolderBasedFilmStripGraphicsItem::paintEmptyText(painter, m_rect, m_data.orientation, 6.0);
}

void CqvHolderBasedDia6GraphicsItem::paintAnalysis(QPainter* painter)
{
    // Later layers cover earlier ones, so the result frames come last.
    paintBlurredImage(painter);
    CqvHolderBasedFilmStripGraphicsItem::paintStripBorders(painter, m_data, m_rect, *m_settings);
    paintHorizontalEdges(painter);
    paintVerticalEdges(painter);
    paintResultFrames(painter);
}
