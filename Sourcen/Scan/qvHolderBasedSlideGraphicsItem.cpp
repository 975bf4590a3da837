/*
 * Stacks the layers of one slide position: blurred image, orientation probes with their relative
 * sums and arrow, edges, then result frames, later ones covering earlier ones. An empty position
 * gets a text instead. The edge lists are split once in the constructor, while labels and arrow
 * are worked out from the copied record at every paint. The orientation methods run only after
 * paintAnalysis has found probe areas, and paintOrientationValues relies on that.
 */
#include "Scan/qvHolderBasedSlideGraphicsItem.h"

#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"

#include <QtCore/QStringList>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstdlib>

namespace {
const QColor kOrientationColour(8, 226, 246);
} // namespace

CqvHolderBasedSlideGraphicsItem::CqvHolderBasedSlideGraphicsItem(
    const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings)
    : CqvHolderBasedGraphicsItem(data, settings)
{
    // Edges 0 and 1 are vertical, the rest horizontal. Nothing is taken over unless the edge count
    // equals both area lists together, for example 4 edges for 2 + 2 areas.
    takeEdgeValues([](int i) { return i < 2; });
}

void CqvHolderBasedSlideGraphicsItem::paintEmptyPosition(QPainter* painter)
{
    painter->save();
    QFont font(QStringLiteral("Verdana"));
    // Qt wants a point size above 0, so a very low rectangle still gets 1.
    font.setPointSize(std::max(1, int(m_rect.height() / 5)));
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(m_rect, Qt::AlignCenter, QStringLiteral("Empty\nHolder"));
    painter->restore();
}

void CqvHolderBasedSlideGraphicsItem::paintAnalysis(QPainter* painter)
{
    paintBlurredImage(painter);
    if (isOn(m_settings->isSlideOrientationSearchVisible, m_settings->slideOrientationSearchOpacity)
        && !m_data.orientationAreas.isEmpty()) {
        paintOrientationAreas(painter);
        paintOrientationValues(painter);
        paintOrientationArrow(painter);
    }
    paintVerticalEdges(painter);
    paintHorizontalEdges(painter);
    paintResultFrames(painter);
}

void CqvHolderBasedSlideGraphicsItem::paintOrientationAreas(QPainter* painter)
{
    painter->save();
    painter->setPen(QPen(kOrientationColour, 1));
    painter->setBrush(kOrientationColour);
    painter->setOpacity(m_settings->slideOrientationSearchOpacity);
    for (const CqvRect& a : m_data.orientationAreas) painter->drawRect(a.left, a.top, a.right - a.left, a.bottom - a.top);
    painter->restore();
}

QStringList CqvHolderBasedSlideGraphicsItem::orientationLabels() const
{
    QStringList labels;
    const QVector<quint64>& values = m_data.orientationValues;
    if (values.isEmpty()) return labels;
    // Sums 4000, 2000, 0 and 3000 give the divisor 2000 and the labels 2.000, 1.000, 0.000 and
    // 1.500.
    quint64 d = values[0];
    for (int j = 1; j < values.size(); ++j)
        if (values[j] > 0 && values[j] < d) d = values[j];
    if (d == 0) d = 1;
    for (quint64 v : values) labels << QString::number(double(v) / double(d), 'f', 3);
    return labels;
}

void CqvHolderBasedSlideGraphicsItem::paintOrientationValues(QPainter* painter)
{
    const QStringList labels = orientationLabels();
    if (labels.isEmpty()) return;
    const CqvRect& first = m_data.orientationAreas[0];
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(std::max(1, int(std::min(first.width(), first.height()) * 0.5)));
    const int n = std::min(labels.size(), m_data.orientationAreas.size());
    for (int j = 0; j < n; ++j) {
        const QRectF tb = QFontMetricsF(font).boundingRect(labels[j]);
        const CqvRect& a = m_data.orientationAreas[j];
        // Centres the label; subtracting tb.y() turns the wanted text top into the baseline
        // drawTextPath expects.
        const QPointF at(a.left + int(a.width() - tb.width()) / 2, int(a.height() - tb.height()) / 2 + a.top - tb.y());
        painter->save();
        if (j < 2) {
            // the first two probes lie along the long side: their labels read upward
            const QPointF centre(a.left + a.width() / 2, a.top + a.height() / 2);
            // Turning about the area's centre keeps the label centred, so `at` needs no change.
            painter->translate(centre);
            painter->rotate(-90);
            painter->translate(-centre);
        }
        drawTextPath(painter, at, font, labels[j], QBrush(Qt::red));
        painter->restore();
    }
}

void CqvHolderBasedSlideGraphicsItem::paintOrientationArrow(QPainter* painter)
{
    // Area 3 is read below, hence at least four.
    if (m_data.orientation == 0 || m_data.orientationAreas.size() < 4) return;
    const CqvRect& a0 = m_data.orientationAreas[0];
    const CqvRect& a3 = m_data.orientationAreas[3];
    const int w = std::abs(a0.right - a0.left);
    const int cx = std::min(a0.left, a0.right) + w / 2;
    // Halfway between the two bottoms, in either order: 100 and 300 give 200.
    const int cy = std::min(a0.bottom, a3.bottom) + std::abs(a3.bottom - a0.bottom) / 2;
    // The arrow is half as long as the area is wide: w = 80 gives 20 to each side and h = 5 for
    // the barbs.
    const QPointF p(cx - w * 0.25, cy), q(cx + w * 0.25, cy);
    const double h = w * 0.25 * 0.25;
    const double z = CqvFrameFindingGraphicsView::halfViewScale;
    painter->save();
    // The pen thickens once the view scale falls below 1/3: 0.25 would give about 2.67, 0.5 stays
    // at 2.
    painter->setPen(QPen(QBrush(kOrientationColour), std::max(2.0 / (3.0 * z), 2.0), Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // Portrait turns the same arrow upright around its middle, barbs included.
    if (m_data.orientation == 2) {
        painter->translate(cx, cy);
        painter->rotate(-90);
        painter->translate(-cx, -cy);
    }
    painter->drawLine(p, q);
    painter->drawLine(p, QPointF(p.x() + h, p.y() - h));
    painter->drawLine(p, QPointF(p.x() + h, p.y() + h));
    painter->drawLine(q, QPointF(q.x() - h, q.y() - h));
    painter->drawLine(q, QPointF(q.x() - h, q.y() + h));
    painter->restore();
}
