/*
 * Turns mouse drags and program calls into the lower, middle and higher values and reports them
 * through two sets of signals: instant ones during a move, and settled ones once the tracking
 * interval has passed or the drag ends. mActiveMarker carries the drag from press to release, and
 * its index selects the value, the timer and the signals. The middle value is a fraction of the
 * room between the outer markers, so it keeps its number while they move and its marker travels
 * with them.
 */
#include "Widgets/qvTripleSlider.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

using namespace NqvSliderMarkers;

namespace {
// The smallest distance between the outer markers.
constexpr float kGap = 0.1f;
// The middle marker keeps 10 px from each outer one, so it moves only while they are more
// than 20 px apart.
constexpr double kMiddleInset = 10.0;

using Signal = void (CqvTripleSlider::*)(float);
// The signals of one marker. The instant pair goes out during a drag, the other pair from
// trackingTimeout.
struct SqvMarkerSignals
{
    Signal instantEdited, instantChanged, edited, changed;
};
// Indexed by marker, so the rows must stay in the order that marker() and timer() use, and the
// entries of a row in the order of the struct's fields.
const SqvMarkerSignals kSignals[3] = {
    {&CqvTripleSlider::signalInstantLowerEdited, &CqvTripleSlider::signalInstantLowerChanged,
        &CqvTripleSlider::signalLowerEdited, &CqvTripleSlider::signalLowerChanged},
    {&CqvTripleSlider::signalInstantMiddleEdited, &CqvTripleSlider::signalInstantMiddleChanged,
        &CqvTripleSlider::signalMiddleEdited, &CqvTripleSlider::signalMiddleChanged},
    {&CqvTripleSlider::signalInstantHigherEdited, &CqvTripleSlider::signalInstantHigherChanged,
        &CqvTripleSlider::signalHigherEdited, &CqvTripleSlider::signalHigherChanged}};
// Marker indexes: 0 lower, 1 middle, 2 higher.
} // namespace

CqvTripleSlider::CqvTripleSlider(QWidget* parent) : QWidget(parent)
{
    // The markers are 16 px high images standing at the top, the groove centred on them.
    setMinimumHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (int i = 0; i < 3; ++i) {
        timer(i).setSingleShot(true);
        // An interval of 0 means no delay: mouseMoveEvent then reports directly and leaves the
        // timer alone.
        timer(i).setInterval(0);
    }
    connect(&mTrackingLowerTimer, &QTimer::timeout, this, &CqvTripleSlider::slotTrackingLowerTimeout);
    connect(&mTrackingMiddleTimer, &QTimer::timeout, this, &CqvTripleSlider::slotTrackingMiddleTimeout);
    connect(&mTrackingHigherTimer, &QTimer::timeout, this, &CqvTripleSlider::slotTrackingHigherTimeout);
}

// Any index but 0 and 1 gives the higher marker, so callers must rule out the idle value -1 first.
SqvMarkerValue& CqvTripleSlider::marker(int index)
{
    return index == 0 ? mLower : (index == 1 ? mMiddle : mHigher);
}

QTimer& CqvTripleSlider::timer(int index)
{
    return index == 0 ? mTrackingLowerTimer : (index == 1 ? mTrackingMiddleTimer : mTrackingHigherTimer);
}

void CqvTripleSlider::setTrackingInterval(int ms)
{
    for (int i = 0; i < 3; ++i) timer(i).setInterval(ms);
}

// Sets the outer markers from the program and sends the changed signals, but none of the edited
// ones. A pending drag report is dropped first, or it would come after the new values.
void CqvTripleSlider::slotSetLowHighValues(float lower, float higher)
{
    mTrackingLowerTimer.stop();
    mTrackingHigherTimer.stop();
    const auto [lo, hi] = validOuterValues(lower, higher, kGap);
    // The pair is made valid together and both markers are set before the first signal, so a
    // receiver that reads lower() and higher() does not meet one new and one old value.
    mLower.setByProgram(lo);
    mHigher.setByProgram(hi);
    mLower.report(mLower.lastInstantChanged, this, &CqvTripleSlider::signalInstantLowerChanged);
    mLower.report(mLower.lastChanged, this, &CqvTripleSlider::signalLowerChanged);
    mHigher.report(mHigher.lastInstantChanged, this, &CqvTripleSlider::signalInstantHigherChanged);
    mHigher.report(mHigher.lastChanged, this, &CqvTripleSlider::signalHigherChanged);
    emit signalLowHighValuesChanged(lo, hi);
    update();
}

void CqvTripleSlider::slotSetMiddleValue(float middle)
{
    mTrackingMiddleTimer.stop();
    // Values outside the range are clamped, so 1.3 becomes 1 and -0.2 becomes 0.
    const float m = std::max(0.0f, std::min(middle, 1.0f));
    mMiddle.setByProgram(m);
    mMiddle.report(mMiddle.lastInstantChanged, this, &CqvTripleSlider::signalInstantMiddleChanged);
    mMiddle.report(mMiddle.lastChanged, this, &CqvTripleSlider::signalMiddleChanged);
    emit signalMiddleValueChanged(m);
    update();
}

void CqvTripleSlider::slotSetLowerMarkerBrush(EqvMarkerBrush markerBrush)
{
    if (markerBrush == mLowerMarkerBrush) return;
    mLowerMarkerBrush = markerBrush;
    update();
}

void CqvTripleSlider::slotSetMiddleMarkerBrush(EqvMarkerBrush markerBrush)
{
    if (markerBrush == mMiddleMarkerBrush) return;
    mMiddleMarkerBrush = markerBrush;
    update();
}

void CqvTripleSlider::slotSetHigherMarkerBrush(EqvMarkerBrush markerBrush)
{
    if (markerBrush == mHigherMarkerBrush) return;
    mHigherMarkerBrush = markerBrush;
    update();
}

// Sends the settled reports of one marker, the edited one before the changed one. It serves the
// timers, a move without delay and the release.
void CqvTripleSlider::trackingTimeout(int index)
{
    SqvMarkerValue& m = marker(index);
    m.report(m.lastEdited, this, kSignals[index].edited);
    m.report(m.lastChanged, this, kSignals[index].changed);
}

void CqvTripleSlider::slotTrackingLowerTimeout()
{
    trackingTimeout(0);
}

void CqvTripleSlider::slotTrackingMiddleTimeout()
{
    trackingTimeout(1);
}

void CqvTripleSlider::slotTrackingHigherTimeout()
{
    trackingTimeout(2);
}

// Blends the two ends of the middle marker's range. With the outer markers at 20 and 120 the range
// is 30 to 110, so 0 gives 30, 0.5 gives 70 and 1 gives 110. At exactly 20 px apart each value
// lands on the midpoint.
double CqvTripleSlider::middleX(double lowerX, double higherX) const
{
    const double m = mMiddle.value;
    return (1 - m) * (lowerX + kMiddleInset) + m * (higherX - kMiddleInset);
}

void CqvTripleSlider::mousePressEvent(QMouseEvent* event)
{
    // buttons() holds all the buttons that are down, so a left press while another one is held is
    // left out.
    if (event->buttons() != Qt::LeftButton) return;
    emit signalClicked();
    const QRect r = rect();
    mActiveMarker = -1;
    if (withinHeight(event->pos().y(), r)) {
        const int x = event->pos().x();
        const double lowerX = hitX(mLower.value, r);
        const double higherX = hitX(mHigher.value, r);
        // A marker is caught within 5 px on either side. The outer markers are tested first, so
        // they win where a narrow slider brings the middle one close to them.
        if (std::abs(x - lowerX) <= 5)
            mActiveMarker = 0;
        else if (std::abs(x - higherX) <= 5)
            mActiveMarker = 2;
        else if (std::abs(x - middleX(lowerX, higherX)) <= 5)
            mActiveMarker = 1;
    }
    // signalClicked goes out for a left press anywhere on the slider, this one only when a marker
    // was caught; the release then sends the matching signalEditEnded.
    if (mActiveMarker >= 0) emit signalEditStarted();
}

void CqvTripleSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (mActiveMarker < 0) return;
    const QRect r = rect();
    const int x = event->pos().x();
    const float v = valueAt(x, r);
    bool moved = false;
    if (mActiveMarker == 0 && v != mLower.value) {
        // The dragged marker stops at the gap and does not push the other one: with the higher
        // marker at 0.5, a pointer at 0.45 leaves the lower one at 0.4.
        mLower.value = std::min(v, mHigher.value - kGap);
        moved = true;
    } else if (mActiveMarker == 2 && v != mHigher.value) {
        mHigher.value = std::max(v, mLower.value + kGap);
        moved = true;
    } else if (mActiveMarker == 1) {
        const double lowerX = hitX(mLower.value, r);
        const double distance = hitX(mHigher.value, r) - lowerX;
        // Without this test the division below would meet a zero or negative range.
        if (distance > 2 * kMiddleInset) {
            // The inverse of middleX: with the outer markers at 20 and 120, a pointer at 50 gives
            // (50 - 30) / (100 - 20) = 0.25.
            const double m = (x - (lowerX + kMiddleInset)) / (distance - 2 * kMiddleInset);
            const float clamped = float(std::max(0.0, std::min(m, 1.0)));
            if (clamped != mMiddle.value) {
                mMiddle.value = clamped;
                moved = true;
            }
        }
    }
    if (moved) {
        SqvMarkerValue& m = marker(mActiveMarker);
        m.report(m.lastInstantEdited, this, kSignals[mActiveMarker].instantEdited);
        m.report(m.lastInstantChanged, this, kSignals[mActiveMarker].instantChanged);
        if (mActiveMarker == 1)
            emit signalMiddleValueChanged(mMiddle.value);
        else
            emit signalLowHighValuesChanged(mLower.value, mHigher.value);
        // Each move restarts the timer, so the settled signals wait until the pointer has rested
        // for a whole interval. With 200 ms and a move every 50 ms, they come once, 200 ms after
        // the last move.
        if (timer(mActiveMarker).interval() > 0)
            timer(mActiveMarker).start();
        else
            trackingTimeout(mActiveMarker);
    }
    update();
}

void CqvTripleSlider::mouseReleaseEvent(QMouseEvent*)
{
    // The timers stop first and the final value is reported here, so the settled signals precede
    // signalEditEnded and no late timeout follows it.
    for (int i = 0; i < 3; ++i) timer(i).stop();
    if (mActiveMarker >= 0) {
        SqvMarkerValue& m = marker(mActiveMarker);
        m.report(m.lastInstantEdited, this, kSignals[mActiveMarker].instantEdited);
        m.report(m.lastInstantChanged, this, kSignals[mActiveMarker].instantChanged);
        trackingTimeout(mActiveMarker);
        emit signalEditEnded();
    }
    mActiveMarker = -1;
    update();
}

void CqvTripleSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGroove(painter, rect());
    const double lowerX = paintX(mLower.value, width());
    const double higherX = paintX(mHigher.value, width());
    paintMarker(painter, QStringLiteral(":/QV8_items/ControlParts/histo_slider_black.svg"),
        mLowerMarkerBrush == EqvMarkerBrush_Black ? lowerX : higherX);
    paintMarker(painter, QStringLiteral(":/QV8_items/ControlParts/histo_slider_white.svg"),
        mLowerMarkerBrush == EqvMarkerBrush_White ? lowerX : higherX);
    // Drawn last, so the middle marker lies on top where it overlaps an outer one.
    paintMarker(painter, QStringLiteral(":/QV8_items/ControlParts/histo_slider_middle.svg"), middleX(lowerX, higherX));
}
