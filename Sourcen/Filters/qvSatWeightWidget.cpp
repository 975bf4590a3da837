/*
 * Shows three weights as one bar and lets the user drag its two dividers. Every change, whether
 * from code or from the mouse, goes through slotSet, which normalises, snaps, emits the signals
 * and repaints. The divider positions are derived from the weights and the current width each
 * time, so hit testing, dragging and painting agree after a resize. A press stores the grabbed
 * divider and the pointer position, and each move turns the distance from there into new weights.
 */
#include "Filters/qvSatWeightWidget.h"

#include "Render/qvCursors.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// The weights of the usual luma sum; red and blue snap to them.
constexpr double kRed = 0.299, kGreen = 0.587, kBlue = 0.114;
// Half-width of the snap zone: a red weight of 0.302 becomes 0.299, while 0.305 stays.
constexpr double kSnap = 0.005;
// No weight being dragged goes below this.
constexpr double kMinimum = 0.05;
// Named cursors of the program: the horizontal drag cursor and the arrow.
constexpr int kCursorHorizontal = 8, kCursorArrow = 1;

int pixels(double width, double share)
{
    return int(width * share + 0.5);
}
} // namespace

CqvSatWeightWidget::CqvSatWeightWidget(QWidget* parent)
    : QWidget(parent)
{
    slotSet(kRed, kGreen, kBlue);
    mDragState = 0;
    mLastX = -1;
    // Moves without a button reach mouseMoveEvent for the hover cursor.
    setAttribute(Qt::WA_MouseTracking);
}

int CqvSatWeightWidget::firstDivider() const
{
    return pixels(width(), mRed);
}

int CqvSatWeightWidget::secondDivider() const
{
    return firstDivider() + pixels(width(), mGreen);
}

int CqvSatWeightWidget::tolerance() const
{
    return pixels(width(), 0.025);
}

// At width 200 with the default weights the dividers lie at 60 and 177 and the tolerance is 5, so
// x from 56 to 64 gives 1 and from 173 to 181 gives 2. When the dividers come close, both zones
// shrink away from each other and cannot overlap.
int CqvSatWeightWidget::hitTest(int x) const
{
    const int p1 = firstDivider(), p2 = secondDivider(), tol = tolerance();
    if (std::max(p1 - tol, 0) < x && x < std::min(p1 + tol, p2 - 2 * tol)) return 1;
    if (std::max(p1 + 2 * tol, p2 - tol) < x && x < std::min(p2 + tol, width())) return 2;
    return 0;
}

void CqvSatWeightWidget::slotSetDefaults()
{
    slotSet(kRed, kGreen, kBlue);
}

// The sum of the arguments must not be 0, as it is the divisor.
void CqvSatWeightWidget::slotSet(double red, double green, double blue)
{
    const double s = 1.0 / (red + green + blue);
    mRed = std::abs(s * red - kRed) < kSnap ? kRed : s * red;
    mBlue = std::abs(s * blue - kBlue) < kSnap ? kBlue : s * blue;
    // Green takes what the other two leave, so snapping cannot disturb the sum of 1. The
    // percentages work likewise: 30 and 11 leave 59, and the three texts always add up to 100.
    mGreen = 1.0 - mRed - mBlue;
    mRedPercent = int(mRed * 100.0 + 0.5);
    mBluePercent = int(mBlue * 100.0 + 0.5);
    mGreenPercent = 100 - mBluePercent - mRedPercent;
    emit signalChangedRed(QString::number(mRedPercent));
    emit signalChangedGreen(QString::number(mGreenPercent));
    emit signalChangedBlue(QString::number(mBluePercent));
    emit signalChanged(mRed, mGreen, mBlue);
    update();
}

void CqvSatWeightWidget::mousePressEvent(QMouseEvent* event)
{
    if (!underMouse()) return;
    emit signalEditStarted();
    mDragState = hitTest(event->x());
    if (mDragState != 0) mLastX = event->x();
    event->accept();
}

void CqvSatWeightWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int w = width();
    // The inner max keeps the upper bound from falling below 0 at width 0, which std::clamp does
    // not allow.
    const int xc = std::clamp(event->x(), 0, std::max(w - 1, 0));
    const int d = xc - mLastX;
    if (mDragState == 1) {
        // Red gains what green loses, and blue is untouched. At width 200 a divider at 60 dragged
        // by 10 gives red 70 / 200 = 0.35. If either weight would fall below the minimum nothing
        // changes, mLastX included, so the drag resumes once the pointer comes back.
        const double newRed = double(firstDivider() + d) / w;
        const double newGreen = mGreen + mRed - newRed;
        if (newRed >= kMinimum && newGreen >= kMinimum) {
            slotSet(newRed, newGreen, mBlue);
            // A snapped weight leaves the divider off the pointer; the difference is kept.
            mLastX = xc + pixels(w, newRed - mRed);
            setCursor(getCursor(kCursorHorizontal, 0));
        }
        event->accept();
    } else if (mDragState == 2) {
        // The second divider moves with the width of green, so here green is measured by its own
        // pixels and blue takes the difference.
        const double newGreen = double(pixels(w, mGreen) + d) / w;
        const double newBlue = mBlue + mGreen - newGreen;
        if (newGreen >= kMinimum && newBlue >= kMinimum) {
            slotSet(mRed, newGreen, newBlue);
            mLastX = xc + pixels(w, newBlue - mBlue);
            setCursor(getCursor(kCursorHorizontal, 0));
        }
        event->accept();
    } else if (underMouse() && hitTest(xc) != 0) {
        setCursor(getCursor(kCursorHorizontal, 0));
        event->accept();
    } else {
        setCursor(getCursor(kCursorArrow, 0));
        // An ignored move is passed on to the parent widget.
        event->ignore();
    }
}

void CqvSatWeightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (mDragState == 0) return;
    mDragState = 0;
    setCursor(getCursor(kCursorArrow, 0));
    emit signalEditEnded();
    event->accept();
}

void CqvSatWeightWidget::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    // The same rounding as in firstDivider and secondDivider, so the handles are drawn where
    // hitTest looks for them.
    const int c = pixels(w, mRed), d = pixels(w, mGreen), e = c + d;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(255, 80, 80));
    painter.drawRoundedRect(QRectF(1, 7, c + 4, h - 10), 5, 5);
    painter.setBrush(QColor(80, 80, 255));
    painter.drawRoundedRect(QRectF(e - 4, 7, w - c - d + 3, h - 10), 5, 5);
    // The green segment covers the inner rounded corners of its neighbours.
    painter.setBrush(QColor(80, 255, 80));
    painter.drawRect(QRectF(c, 7, d, h - 10));
    painter.setBrush(Qt::white);
    for (int x : {c, e}) {
        QPainterPath handle;
        handle.setFillRule(Qt::OddEvenFill);
        handle.moveTo(x, 6);
        handle.lineTo(x - 3, 0);
        handle.lineTo(x + 3, 0);
        handle.closeSubpath();
        painter.drawPath(handle);
    }
}
