/*
 * Paints the whole slider itself in layers: the coloured bar, the axis with its ticks, then the
 * two markers. A value is first turned into a relative position by relativeOf() and then into a y
 * by yOfRelative(), so that bar, ticks and markers line up. The setters only store a number and
 * ask for a repaint when it has changed.
 */
#include "Widgets/qvFocusValueSlider.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPaintEvent>

#include <cmath>

namespace {
const QColor kAboveZero(255, 128, 161);
const QColor kBelowZero(128, 191, 255);
const QColor kWithoutZero(255, 223, 128);
const QColor kPreviousMarker(128, 128, 128);
const QColor kCurrentMarker(63, 128, 255);
// Fewer steps than this get half-step ticks as well.
constexpr int kFineTickSteps = 11;
constexpr double kMarkerHeight = 10.0;

// Also turns away the -1 that relativeOf() gives for an empty range.
bool isRelative(double r)
{
    return r >= 0.0 && r <= 1.0;
}
} // namespace

CqvFocusValueSlider::CqvFocusValueSlider(QWidget* parent) : CqvSlider(Qt::Vertical, parent) {}

void CqvFocusValueSlider::setPreviousValue(int position)
{
    if (position == mPreviousValue) return;
    mPreviousValue = position;
    update();
}

void CqvFocusValueSlider::setTickStep(int step)
{
    if (step == mTickStep) return;
    mTickStep = step;
    update();
}

double CqvFocusValueSlider::yOfRelative(const QRect& rect, double relative)
{
    // The 9 pixels free at each end leave room for half a marker, which is 5 pixels. A widget 118
    // high has its bottom at 117, so r = 0 lies at 108 and r = 1 at 8.
    return rect.bottom() - 9.0 - (rect.height() - 18.0) * relative;
}

void CqvFocusValueSlider::paintEvent(QPaintEvent*)
{
    if (!isVisible()) return;
    const QRect area = rect();
    const double minimum = this->minimum(), maximum = this->maximum();
    const double span = maximum - minimum;
    const auto relativeOf = [&](double value) { return span > 0.0 ? (value - minimum) / span : -1.0; };
    const auto y = [&](double r) { return yOfRelative(area, r); };
    const double c = (area.left() + area.right()) / 2.0 - 0.5;
    const double barLeft = 0.4 * area.left() + 0.6 * c - 1.0;
    const double barRight = 0.4 * area.right() + 0.6 * c;
    const double z = relativeOf(0.0);
    // A zero exactly at an end doesn't count as inside: 0 to 100 gets one colour, while -50 to 150
    // is split at 0.25.
    const bool zeroInside = z > 0.0 && z < 1.0;

    QPainter painter(this);
    const auto fillBar = [&](double fromR, double toR, const QColor& colour) {
        // y grows downwards, so the larger relative position gives the top edge.
        painter.fillRect(QRectF(QPointF(barLeft, y(toR)), QPointF(barRight, y(fromR))), colour);
    };
    if (zeroInside) {
        fillBar(z, 1.0, kAboveZero);
        fillBar(0.0, z, kBelowZero);
    } else {
        fillBar(0.0, 1.0, kWithoutZero);
    }

    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.0));
    const auto horizontal = [&](double r, double from, double to) { painter.drawLine(QPointF(from, y(r)), QPointF(to, y(r))); };
    painter.drawLine(QPointF(c, y(1.0)), QPointF(c, y(0.0)));
    horizontal(1.0, barLeft, barRight);
    horizontal(0.0, barLeft, barRight);
    if (zeroInside) horizontal(z, barLeft, barRight);

    if (mTickStep != 0 && span > 0.0) {
        const double s = mTickStep;
        // std::round takes halves away from zero.
        const long first = std::lround(minimum / s), last = std::lround(maximum / s);
        // Rounding can put the first or last tick outside the range, where isRelative() drops it:
        // -50 to 150 at step 20 gives i from -3 to 8, and -60 and 160 are not drawn. Those 11
        // steps are already too many for half-step ticks.
        const long steps = last - first;
        const double shortLeft = (barLeft + c) / 2.0 - 0.5, shortRight = (barRight + c) / 2.0;
        for (long i = first; i <= last; ++i) {
            const double whole = relativeOf(i * s);
            if (steps < kFineTickSteps) {
                if (isRelative(whole)) horizontal(whole, barLeft, barRight);
                const double half = relativeOf((i + 0.5) * s);
                if (i < last && isRelative(half)) horizontal(half, shortLeft, shortRight);
            } else if (isRelative(whole)) {
                // Counted from value 0 and not from the minimum, so in that example the long ticks
                // lie at 0 and 100.
                if (i % 5 == 0)
                    horizontal(whole, barLeft, barRight);
                else
                    horizontal(whole, shortLeft, shortRight);
            }
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const auto marker = [&](double r, bool fromLeft, const QColor& colour) {
        if (!isRelative(r)) return;
        const double edge = fromLeft ? area.left() : area.right() + 1.0;
        const double middle = y(r);
        QPainterPath path;
        path.moveTo(edge, middle - kMarkerHeight / 2.0);
        path.lineTo(c, middle);
        path.lineTo(edge, middle + kMarkerHeight / 2.0);
        path.closeSubpath();
        painter.fillPath(path, colour);
    };
    marker(relativeOf(mPreviousValue), true, kPreviousMarker);
    marker(relativeOf(value()), false, kCurrentMarker);
}
