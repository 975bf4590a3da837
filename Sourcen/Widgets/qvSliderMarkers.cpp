/*
 * Supplies the geometry and drawing for sliders whose marker values run from 0 to 1: values become
 * x positions, mouse positions become values, and the groove and marker images are painted to
 * match. The functions keep no state of their own; rendered marker images live in QPixmapCache.
 */
#include "Widgets/qvSliderMarkers.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPixmapCache>
#include <QtSvg/QSvgRenderer>

#include <algorithm>

namespace NqvSliderMarkers {

std::pair<float, float> validOuterValues(float lower, float higher, float gap)
{
    // The comparison is false for NaN, which therefore becomes 0.
    float lo = std::min(lower > 0.0f ? lower : 0.0f, 1.0f);
    float hi = std::max(higher, lo + gap);
    if (hi > 1.0f) {
        hi = 1.0f;
        // Lower 0.95, higher 0.5 and gap 0.1 first give 0.95 and 1.05, then 0.9 and 1.
        lo = std::min(lo, 1.0f - gap);
    }
    return {lo, hi};
}

// Value 0 gives 3 and value 1 gives width - 4, so a 7 px image starting 3 px before x exactly
// reaches both edges.
double paintX(float value, int width)
{
    return 3.0 + value * (width - 7);
}

double hitX(float value, const QRect& rect)
{
    // QRect::right() is left + width - 1, so a width of 107 gives a span of 99 here.
    return 3.0 + value * ((rect.right() - rect.left()) - 7);
}

float valueAt(int x, const QRect& rect)
{
    const double span = (rect.right() - rect.left()) - 7;
    // Widgets up to 8 px wide leave no span to divide by.
    if (span <= 0) return 0.0f;
    return float(std::max(0.0, std::min(1.0, (x - 3) / span)));
}

bool withinHeight(int y, const QRect& rect)
{
    return y >= 0 && y <= rect.bottom() - rect.top();
}

QPainterPath roundedOutline(
    const QRectF& rect, double size, bool topLeft, bool topRight, bool bottomLeft, bool bottomRight)
{
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = size / 2;
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    auto lineTo = [&path](double x, double y) {
        if (path.currentPosition() != QPointF(x, y)) path.lineTo(x, y);
    };
    // top right
    if (topRight) {
        lineTo(r.right() - radius, r.top());
        // Qt counts angles counter-clockwise from three o'clock: starting at 90 and sweeping -90
        // runs clockwise from top to right.
        path.arcTo(QRectF(r.right() - size, r.top(), size, size), 90, -90);
    } else {
        lineTo(r.right(), r.top());
    }
    // bottom right
    if (bottomRight) {
        lineTo(r.right(), r.bottom() - radius);
        path.arcTo(QRectF(r.right() - size, r.bottom() - size, size, size), 0, -90);
    } else {
        lineTo(r.right(), r.bottom());
    }
    // bottom left
    if (bottomLeft) {
        lineTo(r.left() + radius, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - size, size, size), 270, -90);
    } else {
        lineTo(r.left(), r.bottom());
    }
    // top left
    if (topLeft) {
        lineTo(r.left(), r.top() + radius);
        path.arcTo(QRectF(r.left(), r.top(), size, size), 180, -90);
    } else {
        lineTo(r.left(), r.top());
    }
    path.closeSubpath();
    return path;
}

void paintGroove(QPainter& painter, const QRect& rect)
{
    const int top = rect.height() / 2 - 3;
    const QRect groove(0, top, rect.width(), 6);
    QLinearGradient gradient(0, groove.top() + 1, 0, groove.bottom() - 1);
    gradient.setColorAt(0, QColor(94, 94, 94));
    gradient.setColorAt(0.125, QColor(94, 94, 94));
    gradient.setColorAt(0.375, QColor(111, 111, 111));
    gradient.setColorAt(0.625, QColor(121, 121, 121));
    gradient.setColorAt(0.875, QColor(117, 117, 117));
    gradient.setColorAt(1, QColor(117, 117, 117));
    // Drawn first and one pixel lower, so the groove painted over it leaves just the lower rim
    // visible.
    painter.fillPath(roundedOutline(groove.translated(0, 1), 6, true, true, true, true), QColor(255, 255, 255, 150));
    // The brush and pen set here remain on the caller's painter.
    painter.setBrush(gradient);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(roundedOutline(groove, 6, true, true, true, true));
}

void paintMarker(QPainter& painter, const QString& resource, double x)
{
    // The marker images are drawn often and never change: rendered once per process.
    QPixmap pixmap;
    // The resource path is the cache key; if the cache has dropped the image, it is rendered
    // again.
    if (!QPixmapCache::find(resource, &pixmap)) {
        pixmap = QPixmap(7, 16);
        pixmap.fill(Qt::transparent);
        QPainter imagePainter(&pixmap);
        QSvgRenderer(resource).render(&imagePainter);
        // Painting must end before the pixmap is shared with the cache.
        imagePainter.end();
        QPixmapCache::insert(resource, pixmap);
    }
    painter.drawPixmap(int(x - 3), 0, pixmap);
}

} // namespace NqvSliderMarkers
