/*
 * Draws one analysed holder position as a stack of layers, working from a copied record. The
 * constructor sets bounds, scene position and result polygons once; paint() then puts down the
 * gamma image and hands over to the subclass, which calls the other layer methods in the order it
 * wants them stacked. A layer checks its data and settings before drawing and leaves the painter
 * as it found it. The settings are held by plain pointer, so they must outlive the item.
 */
#include "Scan/qvHolderBasedGraphicsItem.h"

#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvHolderBasedFrameFinder.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

SqvHolderItemData SqvHolderItemData::of(const CqvHolderBasedFrameFinder& finder)
{
    SqvHolderItemData d;
    // Only what the base finder offers is filled in. Images, search areas and orientation probes
    // stay empty here, and the layers that need them draw nothing while they are.
    d.isEmpty = finder.getIsEmpty();
    d.clip = finder.getClipRectInBitmap();
    d.orientation = finder.getOrientation();
    d.transposed = finder.isTransposed();
    d.edgePositions = finder.getEdgesInSourceOrder();
    d.edgeValues = finder.getEdgeStrengthsInSourceOrder();
    d.resultRects = finder.getPixelRects();
    return d;
}

CqvHolderBasedGraphicsItem::CqvHolderBasedGraphicsItem(
    const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings)
    : m_data(data), m_settings(settings)
{
    // Bounds start at 0,0 and the clip's corner becomes the item position, so the layers draw in
    // clip pixels: a clip from 100 to 400 gives width 300 at x 100.
    m_rect = QRectF(0, 0, data.clip.right - data.clip.left, data.clip.bottom - data.clip.top);
    setPos(data.clip.left, data.clip.top);
    for (const CqvRotatedRectD& r : data.resultRects) {
        const CqvPolygonD corners = r.cornerPoints();
        QPolygonF polygon;
        // Half a pixel moves each corner to the pixel's centre, in line with the edge lines.
        for (int i = 0; i < corners.size(); ++i) polygon << QPointF(corners[i].x + 0.5, corners[i].y + 0.5);
        m_resultFrames.append(polygon);
    }
}

QPen CqvHolderBasedGraphicsItem::outlinePen()
{
    return QPen(QBrush(Qt::white), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void CqvHolderBasedGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintGammaImage(painter);
    if (m_data.isEmpty)
        paintEmptyPosition(painter);
    else
        paintAnalysis(painter);
}

void CqvHolderBasedGraphicsItem::paintGammaImage(QPainter* painter)
{
    if (m_data.gammaImage.isNull() || !isOn(m_settings->isGammaVisible, m_settings->gammaOpacity)) return;
    painter->save();
    painter->setOpacity(m_settings->gammaOpacity);
    painter->drawImage(0, 0, m_data.gammaImage);
    painter->restore();
}

void CqvHolderBasedGraphicsItem::paintBlurredImage(QPainter* painter)
{
    if (m_data.blurredImage.isNull() || !isOn(m_settings->isBlurringVisible, m_settings->blurringOpacity)) return;
    painter->save();
    painter->setOpacity(m_settings->blurringOpacity);
    painter->drawImage(0, 0, m_data.blurredImage);
    painter->restore();
}

void CqvHolderBasedGraphicsItem::paintEdgeAreas(QPainter* painter, const QVector<CqvRect>& areas, double opacity)
{
    painter->save();
    painter->setOpacity(opacity);
    painter->setPen(QPen(QColor(3, 255, 39), 1));
    painter->setBrush(Qt::NoBrush);
    // Areas come two per frame, so index / 2 is the frame: with frame 1 hovered only areas 2 and 3
    // are drawn.
    for (int i = 0; i < areas.size(); ++i)
        if (isShownFrame(i / 2))
            painter->drawRect(areas[i].left, areas[i].top, areas[i].right - areas[i].left, areas[i].bottom - areas[i].top);
    painter->restore();
}

void CqvHolderBasedGraphicsItem::paintVerticalEdges(QPainter* painter)
{
    if (!isOn(m_settings->isVerticalEdgeDetectionVisible, m_settings->verticalEdgeDetectionOpacity)
        || m_data.verticalEdgeAreas.isEmpty())
        return;
    // The layer opacity applies to the area outlines alone; paintEdgeAreas restores the painter,
    // so lines and strengths keep the opacity it had before.
    paintEdgeAreas(painter, m_data.verticalEdgeAreas, m_settings->verticalEdgeDetectionOpacity);
    paintEdgeValues(painter, m_verticalEdgePositions, m_verticalEdgeValues, true);
}

void CqvHolderBasedGraphicsItem::paintHorizontalEdges(QPainter* painter)
{
    if (!isOn(m_settings->isHorizontalEdgeDetectionVisible, m_settings->horizontalEdgeDetectionOpacity)
        || m_data.horizontalEdgeAreas.isEmpty())
        return;
    paintEdgeAreas(painter, m_data.horizontalEdgeAreas, m_settings->horizontalEdgeDetectionOpacity);
    paintEdgeValues(painter, m_horizontalEdgePositions, m_horizontalEdgeValues, false);
}

int CqvHolderBasedGraphicsItem::edgeValuePointSize() const
{
    if (m_data.verticalEdgeAreas.isEmpty()) return 6;
    const CqvRect& a = m_data.verticalEdgeAreas[0];
    // Integer division: a 40 by 200 area gives 8; a 20 by 200 one gives 4, raised to 6.
    const int m = std::min(a.right - a.left, a.bottom - a.top) / 5;
    return m > 6 ? m : 6;
}

void CqvHolderBasedGraphicsItem::drawTextPath(
    QPainter* painter, const QPointF& at, const QFont& font, const QString& text, const QBrush& fill)
{
    QPainterPath path;
    // The point is the start of the text's baseline. Pen and brush stay changed afterwards, so
    // callers save and restore.
    path.addText(at, font, text);
    painter->setPen(outlinePen());
    painter->setBrush(fill);
    painter->drawPath(path);
}

void CqvHolderBasedGraphicsItem::paintEdgeValues(
    QPainter* painter, const QVector<int>& positions, const QVector<double>& values, bool vertical)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(edgeValuePointSize());
    const QVector<CqvRect>& areas = vertical ? m_data.verticalEdgeAreas : m_data.horizontalEdgeAreas;
    const QVector<CqvRect>& across = m_data.horizontalEdgeAreas;
    // The shortest list sets the limit; if takeEdgeValues rejected the counts, nothing is drawn.
    const int n = std::min({ positions.size(), values.size(), areas.size() });
    for (int i = 0; i < n; ++i) {
        if (!isShownFrame(i / 2)) continue;
        const QString text = QString::number(values[i], 'f', 3);
        const QRectF tb = QFontMetricsF(font).boundingRect(text);
        const CqvRect& a = areas[i];
        QPointF at;
        QLineF line;
        if (vertical) {
            const int cy = a.top + (a.bottom - a.top) / 2;
            // the line spans the frame's horizontal search areas; without them, its own area
            const int first = i % 2 == 0 ? i : i - 1;
            // For i = 3, first is 2: the line runs from the top of across[2] to the bottom of
            // across[3]. Each end falls back by itself.
            const int top = first < across.size() ? across[first].top : a.top;
            const int bottom = first + 1 < across.size() ? across[first + 1].bottom : a.bottom;
            // Even edges have the label 10 to their right, odd ones 10 to their left: position 200
            // and a text 40 wide start at 150.
            at = i % 2 == 0 ? QPointF(positions[i] + 10, cy) : QPointF(positions[i] - tb.width() - 10, cy);
            line = QLineF(positions[i] + 0.5, top + 0.5, positions[i] + 0.5, bottom + 0.5);
        } else {
            const int cx = a.left + (a.right - a.left) / 2;
            // tb.y() is the text's top relative to its baseline; subtracting it rests the text's
            // bottom on the even edge.
            at = i % 2 == 0 ? QPointF(cx, positions[i] - tb.height() - tb.y()) : QPointF(cx, positions[i] + tb.height());
            line = QLineF(a.left + 0.5, positions[i] + 0.5, a.right + 0.5, positions[i] + 0.5);
        }
        painter->save();
        painter->setPen(QPen(QColor(Qt::yellow), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(line);
        drawTextPath(painter, at, font, text, QBrush(Qt::red));
        painter->restore();
    }
}

void CqvHolderBasedGraphicsItem::paintResultFrames(QPainter* painter)
{
    if (m_resultFrames.isEmpty() || !isOn(m_settings->isResultFrameVisible, m_settings->resultFrameOpacity)) return;
    painter->save();
    painter->setOpacity(m_settings->resultFrameOpacity);
    painter->setPen(QPen(QColor(Qt::red), 1));
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < m_resultFrames.size(); ++i)
        if (isShownFrame(i)) painter->drawPolygon(m_resultFrames[i], Qt::OddEvenFill);
    painter->restore();
}
