/*
 * Paints one film-strip position of the analysis view and narrows the drawing to the frame under
 * the pointer. paintAnalysis stacks its layers from the blurred image up to the result frames, so
 * later ones cover earlier ones. Entering the item grabs the mouse, the moves that follow go
 * through updateHoveredFrame, and leaving clears the choice. The hover code stores that choice in
 * m_hoveredFrame before it asks for a repaint.
 */
#include "Scan/qvHolderBasedFilmStripGraphicsItem.h"

#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <algorithm>

CqvHolderBasedFilmStripGraphicsItem::CqvHolderBasedFilmStripGraphicsItem(
    const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings)
    : CqvHolderBasedGraphicsItem(data, settings)
{
    setAcceptHoverEvents(true);
    // True for the last two values of each group of four: indices 2, 3, 6, 7 and so on.
    takeEdgeValues([](int i) { return i % 4 >= 2; });
}

void CqvHolderBasedFilmStripGraphicsItem::paintEmptyPosition(QPainter* painter)
{
    paintEmptyText(painter, m_rect, m_data.orientation, 3.0);
}

void CqvHolderBasedFilmStripGraphicsItem::paintEmptyText(QPainter* painter, const QRectF& rect, int orientation, double divisor)
{
    painter->save();
    int h = int(rect.height());
    // With any orientation but 1 the text runs upwards. Turning about the rectangle's centre keeps
    // the centring below valid, and the size comes from the width, which is now the room across
    // the text.
    if (orientation != 1) {
        const QPointF centre = rect.center();
        painter->translate(centre);
        painter->rotate(-90);
        painter->translate(-centre);
        h = int(rect.width());
    }
    const QString text = QStringLiteral("Empty Holder");
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(std::max(1, int(h / divisor)));
    const QRectF tb = QFontMetricsF(font).boundingRect(text);
    // The text box starts above the baseline, so tb.y() is negative and subtracting it gives a
    // baseline. With top 0, height 100, tb.y() -24 and box height 30 the baseline is 24 + 35 = 59,
    // and the box spans 35 to 65.
    const QPointF at(rect.left() + (rect.width() - tb.width()) * 0.5, rect.top() - tb.y() + (rect.height() - tb.height()) * 0.5);
    painter->setFont(font);
    drawTextPath(painter, at, font, text, QBrush(Qt::black));
    painter->restore();
}

void CqvHolderBasedFilmStripGraphicsItem::paintAnalysis(QPainter* painter)
{
    paintBlurredImage(painter);
    paintStripBorders(painter, m_data, m_rect, *m_settings);
    paintStripGaps(painter);
    paintVerticalEdges(painter);
    paintHorizontalEdges(painter);
    paintResultFrames(painter);
}

void CqvHolderBasedFilmStripGraphicsItem::paintStripBorders(
    QPainter* painter, const SqvHolderItemData& data, const QRectF& rect, const CqvHolderBasedFFAlgorithmSettings& settings)
{
    const QVector<int>& borders = data.borderPositions;
    // borders come in pairs, the strip's start and end; an odd count is no strip
    if (borders.size() < 2 || borders.size() % 2 != 0 || !isOn(settings.isFilmStripBordersVisible, settings.filmStripBordersOpacity))
        return;
    painter->save();
    painter->setPen(QPen(QColor(Qt::blue), std::max(1.0 / CqvFrameFindingGraphicsView::halfViewScale, 1.0)));
    painter->setBrush(QBrush(Qt::blue));
    painter->setOpacity(settings.filmStripBordersOpacity);
    for (int i = 0; i < borders.size(); ++i) {
        const int c = borders[i];
        // Even indices are starts and odd ones ends, so borders 100 and 900 get squares at 100 to
        // 120 and 880 to 900.
        const int d = i % 2 == 0 ? c : c - 20;
        if (data.transposed) {
            painter->drawLine(QPointF(c, rect.top()), QPointF(c, rect.bottom()));
            painter->drawRect(QRectF(d, rect.top(), 20, 20));
            painter->drawRect(QRectF(d, rect.bottom() - 20, 20, 20));
        } else {
            painter->drawLine(QPointF(rect.left(), c), QPointF(rect.right(), c));
            painter->drawRect(QRectF(rect.left(), d, 20, 20));
            painter->drawRect(QRectF(rect.right() - 20, d, 20, 20));
        }
    }
    painter->restore();
}

void CqvHolderBasedFilmStripGraphicsItem::paintStripGaps(QPainter* painter)
{
    const QVector<int>& gaps = m_data.gapPositions;
    if (gaps.size() < 2 || gaps.size() % 2 != 0 || !isOn(m_settings->isFilmStripGapsVisible, m_settings->filmStripGapsOpacity))
        return;
    painter->save();
    painter->setPen(QPen(QColor(Qt::white), std::max(1.0 / CqvFrameFindingGraphicsView::halfViewScale, 1.0)));
    painter->setOpacity(m_settings->filmStripGapsOpacity);
    for (int c : gaps) {
        if (m_data.transposed)
            painter->drawLine(QPointF(c, m_rect.top()), QPointF(c, m_rect.bottom()));
        else
            painter->drawLine(QPointF(m_rect.left(), c), QPointF(m_rect.right(), c));
    }
    painter->restore();
}

void CqvHolderBasedFilmStripGraphicsItem::updateHoveredFrame(const QPointF& p)
{
    m_hoveredFrame = -1;
    // Each frame owns two neighbouring areas, and only the first is tested, along the strip's
    // direction. A hit at index 4 is therefore frame 2; an unpaired last area is skipped.
    const QVector<CqvRect>& areas = m_data.transposed ? m_data.horizontalEdgeAreas : m_data.verticalEdgeAreas;
    const double u = m_data.transposed ? p.x() : p.y();
    const double v = m_data.transposed ? p.y() : p.x();
    // The leave paths pass (0, 0), which fails this test and so clears the hovered frame.
    if (v > 0) {
        for (int i = 0; i < areas.size() - 1; i += 2) {
            const bool inside = m_data.transposed ? areas[i].left <= u && u <= areas[i].right
                                                  : areas[i].top <= u && u <= areas[i].bottom;
            if (inside) {
                m_hoveredFrame = i / 2;
                break;
            }
        }
    }
    update();
}

void CqvHolderBasedFilmStripGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    CqvHolderBasedGraphicsItem::hoverEnterEvent(event);
    m_hovering = true;
    // Qt sends mouse moves without a pressed button only to the grabbing item; without the grab
    // mouseMoveEvent would not follow the pointer.
    grabMouse();
}

void CqvHolderBasedFilmStripGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    CqvHolderBasedGraphicsItem::hoverLeaveEvent(event);
    if (m_hovering) {
        m_hovering = false;
        // mouseMoveEvent may have released the grab already while m_hovering was still set, so the
        // scene is asked who holds it.
        if (scene() && scene()->mouseGrabberItem() == this) ungrabMouse();
    }
    updateHoveredFrame(QPointF(0, 0));
}

void CqvHolderBasedFilmStripGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    CqvHolderBasedGraphicsItem::mouseMoveEvent(event);
    const QPointF p = event->pos();
    // While the grab lasts, moves outside the item arrive here too, so this is where the pointer's
    // departure shows.
    if (m_rect.contains(p)) {
        updateHoveredFrame(p);
    } else {
        ungrabMouse();
        updateHoveredFrame(QPointF(0, 0));
    }
}
