/*
 * Lets the user pick a hue and saturation by dragging a marker over a colour field, and converts
 * between widget pixels and that pair. The press and move handlers take the pair from valueAt,
 * store it with setValue, and only if it changed emit it, repaint and call track, which sends or
 * delays the tracking timeout. mTracking is set by a left press and cleared by the release, which
 * closes the signals in reverse order. Painting and hit testing both use plotRect and markerRect,
 * derived afresh from size, margins and view window.
 */
#include "Filters/qvColorHueSatUI.h"

#include "Render/qvCursors.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Halves away from zero, as every rounding of the pad.
int roundAway(double v)
{
    return int(std::round(v));
}

// The named cursor "hand".
constexpr int kHandCursor = 12;
} // namespace

CqvColorHueSatUI::CqvColorHueSatUI(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    setMouseTracking(true);
    mTrackingTimer.setSingleShot(true);
    mTrackingTimer.setInterval(0);
    connect(&mTrackingTimer, &QTimer::timeout, this, &CqvColorHueSatUI::signalTrackingTimeout);
}

CqvColorHueSatUI::~CqvColorHueSatUI() = default;

void CqvColorHueSatUI::setMargins(int left, int top, int right, int bottom)
{
    mLeftMargin = left;
    mTopMargin = top;
    mRightMargin = right;
    mBottomMargin = bottom;
    update();
}

// Hue is cyclic and wraps, 1.25 to 0.25 and -0.25 to 0.75, while saturation stops at its ends. The
// hue must be finite, since subtracting 1 from infinity would never end the loop.
bool CqvColorHueSatUI::setValue(double hue, double saturation)
{
    while (hue >= 1.0) hue -= 1.0;
    while (hue < 0.0) hue += 1.0;
    saturation = saturation < 0.0 ? 0.0 : (saturation > 1.0 ? 1.0 : saturation);
    bool changed = false;
    if (hue != mHue) {
        mHue = hue;
        changed = true;
    }
    if (saturation != mSaturation) {
        mSaturation = saturation;
        changed = true;
    }
    return changed;
}

void CqvColorHueSatUI::slotSetHueSat(double hue, double saturation)
{
    // The finite test has to come first, because it protects the wrapping loops in setValue.
    if (std::isfinite(hue) && setValue(hue, saturation)) update();
}

QRect CqvColorHueSatUI::innerRect() const
{
    return QRect(mLeftMargin, mTopMargin, width() - mLeftMargin - mRightMargin, height() - mTopMargin - mBottomMargin);
}

// Scales the unit square so that the view window exactly fills inner; the rest hangs over. With
// inner 100 wide at left 10 and a view from x 0.25 to 0.75, sx is 200 and the plot starts at 10 -
// 50 = -40. The window must not be empty, as its spans are divisors. y is flipped: yMax lies at
// the top.
QRect plotRectOfView(const QRect& inner, double xMin, double yMin, double xMax, double yMax)
{
    const double sx = inner.width() / (xMax - xMin);
    const double sy = inner.height() / (yMax - yMin);
    return QRect(inner.left() - roundAway(sx * xMin), inner.top() - roundAway((1.0 - yMax) * sy), roundAway(sx),
        roundAway(sy));
}

QRect CqvColorHueSatUI::plotRect() const
{
    return plotRectOfView(innerRect(), mXMin, mYMin, mXMax, mYMax);
}

// A 6 x 6 square around the marker's pixel. The factor width - 1 keeps hue 1 on the last column:
// in a plot 101 wide, hue 0.5 lies 50 pixels from the left.
QRect CqvColorHueSatUI::markerRect() const
{
    const QRect plot = plotRect();
    return QRect(plot.left() + roundAway((plot.width() - 1) * mHue) - 3,
        plot.top() + roundAway((plot.height() - 1) * (1.0 - mSaturation)) - 3, 6, 6);
}

QPointF CqvColorHueSatUI::valueAt(const QPoint& pixel) const
{
    // Keeps the divisors below positive and the limits of std::clamp in order when the margins use
    // up the widget.
    if (mLeftMargin + mRightMargin >= width() || mTopMargin + mBottomMargin >= height()) return QPointF(0.0, 0.0);
    const int innerWidth = width() - mLeftMargin - mRightMargin;
    const int innerHeight = height() - mTopMargin - mBottomMargin;
    // The right limit is one past the last inner column so that u can reach 1. With width 120 and
    // side margins of 10, x = 60 gives hue 0.5, and x = 115 is clamped to 110 and gives 0.9999.
    const int x = std::clamp(pixel.x(), mLeftMargin, width() - mRightMargin);
    const int y = std::clamp(pixel.y(), mTopMargin, height() - mBottomMargin);
    const double u = double(x - mLeftMargin) / innerWidth;
    const double v = double(height() - y - mBottomMargin) / innerHeight;
    double hue = (mXMax - mXMin) * u + mXMin;
    double saturation = (mYMax - mYMin) * v + mYMin;
    // Hue 1 would wrap to red at the left edge.
    hue = hue < 0.0 ? 0.0 : (hue > 0.9999 ? 0.9999 : hue);
    saturation = saturation < 0.0 ? 0.0 : (saturation > 1.0 ? 1.0 : saturation);
    return QPointF(hue, saturation);
}

// Restarting the running timer puts the timeout off until the value has rested for the interval.
void CqvColorHueSatUI::track()
{
    if (mTrackingTimer.interval() < 1)
        emit signalTrackingTimeout();
    else
        mTrackingTimer.start();
}

void CqvColorHueSatUI::mousePressEvent(QMouseEvent* event)
{
    emit signalClicked();
    if (event->button() != Qt::LeftButton) return;
    // Marker and value are taken before the edit signals, so a slot that sets another pair does
    // not alter what was hit.
    const QRect marker = markerRect();
    const QPointF value = valueAt(event->pos());
    emit signalEditStarted();
    emit signalTrackingStarted();
    // The marker's border counts as inside: a press on it only grabs it.
    const bool onMarker = marker.adjusted(0, 0, 1, 1).contains(event->pos());
    if (!onMarker && setValue(value.x(), value.y())) {
        emit signalHueSatChanged(mHue, mSaturation);
        update();
        track();
    }
    mTracking = true;
}

void CqvColorHueSatUI::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF value = valueAt(event->pos());
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursor(getCursor(kHandCursor, 5));
        return;
    }
    // Pixels outside the field are clamped by valueAt, so a drag beyond the edge slides the marker
    // along it.
    if (mTracking && setValue(value.x(), value.y())) {
        emit signalHueSatChanged(mHue, mSaturation);
        update();
        track();
    }
}

void CqvColorHueSatUI::mouseReleaseEvent(QMouseEvent*)
{
    if (!mTracking) return;
    mTracking = false;
    // Sends the timeout that is still waiting, so that receivers get it before the two end
    // signals.
    if (mTrackingTimer.isActive()) {
        mTrackingTimer.stop();
        emit signalTrackingTimeout();
    }
    emit signalTrackingEnded();
    emit signalEditEnded();
}

void CqvColorHueSatUI::paintEvent(QPaintEvent* event)
{
    if (!isVisible()) return;
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(innerRect());
    const QRect plot = plotRect();
    // QRect's bottom is the last row, so d is the height minus 1. Row 0 gets saturation 1 and row
    // d gets 0; a plot of a single row gets 1.
    const int d = plot.bottom() - plot.top();
    for (int k = 0; k <= d; ++k) {
        const double saturation = d > 0 ? double(d - k) / d : 1.0;
        QLinearGradient gradient(plot.topLeft(), plot.topRight());
        // Seven stops, a sixth of the circle apart, end on red again. Between neighbouring stops
        // the RGB values of the hue circle change linearly, so the gradient meets the hues in
        // between too.
        for (int i = 0; i <= 6; ++i)
            gradient.setColorAt(i / 6.0, QColor::fromHslF(i == 6 ? 0.0 : i / 6.0, saturation, 0.5, 1.0));
        painter.fillRect(QRect(plot.left(), plot.top() + k, plot.width(), 1), gradient);
    }
    // At the edge of the field the marker reaches 3 pixels into the margins and would be cut off
    // by the inner clip.
    painter.setClipRect(rect());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    painter.drawEllipse(markerRect());
    painter.restore();
}
