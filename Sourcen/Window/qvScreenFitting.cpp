/*
 * Works out where a window's rectangle has to go so that it can still be reached on a screen. The
 * overloads without an area first get one from availableAreaAt and then call the pure version,
 * which does the arithmetic. Coordinates are whole pixels, and QRect's right and bottom are the
 * last pixels inside.
 */
#include "Window/qvScreenFitting.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <climits>

namespace {
// Pixels of a window that must stay inside the area at its right and bottom edges.
constexpr int kTitleMargin = 20;

// The corner limits shared by the fitting of a window whose corner left the area.
QPoint clampCorner(QPoint p, const QRect& area)
{
    // For an area from 0 to 999 the largest corner value is 980: 1200 becomes 980 and -5 becomes
    // 0.
    const int maxY = area.top() + area.height() - kTitleMargin;
    const int maxX = area.left() + area.width() - kTitleMargin;
    if (p.y() < area.top()) p.setY(area.top());
    else if (p.y() > maxY) p.setY(maxY);
    if (p.x() < area.left()) p.setX(area.left());
    else if (p.x() > maxX) p.setX(maxX);
    return p;
}
} // namespace

QRect availableAreaAt(const QPoint& point)
{
    if (QScreen* screen = QGuiApplication::screenAt(point)) return screen->availableGeometry();
    QRect best;
    qint64 bestDistance = LLONG_MAX;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // Zero while the point lies within the area's span on this axis. A point 30 pixels left of
        // and 40 above an area gets 900 + 1600 = 2500; squares are enough for comparing.
        const qint64 dx = point.x() < area.left() ? area.left() - point.x()
                        : point.x() > area.right() ? point.x() - area.right() : 0;
        const qint64 dy = point.y() < area.top() ? area.top() - point.y()
                        : point.y() > area.bottom() ? point.y() - area.bottom() : 0;
        const qint64 distance = dx * dx + dy * dy;
        if (distance < bestDistance) bestDistance = distance, best = area;
    }
    return best;
}

QPoint clampTopLeftToScreen(QPoint pos, const QRect& area)
{
    // Only the left and top edges limit the corner. qMin matters for an empty area, whose right
    // lies before its left.
    pos.setX(qMax(pos.x(), qMin(area.left(), area.right())));
    pos.setY(qMax(pos.y(), qMin(area.top(), area.bottom())));
    return pos;
}

QPoint clampTopLeftToScreen(QPoint pos, const QWidget* widget)
{
    if (!widget) return pos;
    // The widget's centre chooses the screen, not the position to be clamped.
    const QRect area = availableAreaAt(widget->geometry().center());
    return area.isNull() ? pos : clampTopLeftToScreen(pos, area);
}

void fitRectOntoScreen(QRect& rect, bool centre, const QRect& area)
{
    const QPoint p = rect.topLeft();
    if (area.contains(p)) {
        // With an area from 0 to 999 a corner at y 990 fails, as 1010 is outside, and moves to
        // 980.
        if (!area.contains(QPoint(p.x(), p.y() + kTitleMargin)))
            rect.moveTopLeft(QPoint(p.x(), area.top() + area.height() - kTitleMargin));
        else if (!area.contains(QPoint(p.x() + kTitleMargin, p.y())))
            rect.moveTopLeft(QPoint(area.left() + area.width() - kTitleMargin, p.y()));
        return;
    }
    // Shrinking comes first because centring halves the final size.
    if (rect.width() > area.width()) rect.setWidth(int(0.95 * area.width()));
    if (rect.height() > area.height()) rect.setHeight(int(0.95 * area.height()));
    if (centre) {
        const QPoint middle = area.center();
        rect.moveTopLeft(QPoint(middle.x() - rect.width() / 2, middle.y() - rect.height() / 2));
    } else {
        rect.moveTopLeft(clampCorner(p, area));
    }
}

void fitRectOntoScreen(QRect& rect, bool centre)
{
    const QRect area = availableAreaAt(rect.topLeft());
    if (!area.isNull()) fitRectOntoScreen(rect, centre, area);
}

void keepRectOnScreen(QRect& rect, const QRect& area)
{
    QPoint p = clampCorner(rect.topLeft(), area);
    // At x 900 a width of 300 would end at 1199, so x becomes 999 - 300 + 1 = 700. The size stays
    // as it is.
    if (p.x() + rect.width() - 1 > area.right()) p.setX(area.right() - rect.width() + 1);
    if (p.y() + rect.height() - 1 > area.bottom()) p.setY(area.bottom() - rect.height() + 1);
    rect.moveTopLeft(p);
}

void keepRectOnScreen(QRect& rect)
{
    const QRect area = availableAreaAt(rect.topLeft());
    if (!area.isNull()) keepRectOnScreen(rect, area);
}

QRect centredRectOnScreen(int width, int height, const QRect& area)
{
    const QPoint middle = area.center();
    return QRect(middle.x() - width / 2, middle.y() - height / 2, width, height);
}

QRect centredRectOnScreen(int width, int height)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return centredRectOnScreen(width, height, screen ? screen->availableGeometry() : QRect());
}
