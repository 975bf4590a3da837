/*
 * Lets the user drag two markers that keep a minimum distance. A press picks the active marker (0
 * lower, 1 higher, -1 none), and moves and the release act only on that one. Each effective move
 * stores the value and reports it as instant at once, and as settled either directly or through
 * the marker's timer. Values set by the program take a separate path that sends the changed
 * signals but none of the edited ones.
 */
#include "Widgets/qvDoubleSlider.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

using namespace NqvSliderMarkers;

namespace {
// The smallest distance between the two markers.
constexpr float kGap = 0.05f;
} // namespace

CqvDoubleSlider::CqvDoubleSlider(QWidget* parent) : QWidget(parent)
{
    // The markers are 16 px high images standing at the top, the groove centred on them.
    setMinimumHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An interval of 0 means no delay: the move handler then calls the timeout slot directly and
    // never starts the timer.
    for (QTimer* timer : {&mTrackingLowerTimer, &mTrackingHigherTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(0);
    }
    connect(&mTrackingLowerTimer, &QTimer::timeout, this, &CqvDoubleSlider::slotTrackingLowerTimeout);
    connect(&mTrackingHigherTimer, &QTimer::timeout, this, &CqvDoubleSlider::slotTrackingHigherTimeout);
}

void CqvDoubleSlider::setReversedMarkers(bool reversed)
{
    mReversedMarkers = reversed;
    update();
}

void CqvDoubleSlider::setTrackingInterval(int ms)
{
    // With an interval above 0, each move restarts the single-shot timer, so settled values wait
    // for a pause in the drag. At 200 ms, moves coming every 50 ms report nothing settled until
    // 200 ms after the last one, or until the release.
    mTrackingLowerTimer.setInterval(ms);
    mTrackingHigherTimer.setInterval(ms);
}

void CqvDoubleSlider::slotSetValues(float lower, float higher)
{
    // A timeout still pending from a drag would otherwise report the program's values as edited by
    // the user.
    mTrackingLowerTimer.stop();
    mTrackingHigherTimer.stop();
    const auto [lo, hi] = validOuterValues(lower, higher, kGap);
    // Both markers get their values before the first signal goes out, so a slot that reads lower()
    // and higher() does not meet a half-updated pair.
    mLower.setByProgram(lo);
    mHigher.setByProgram(hi);
    mLower.report(mLower.lastInstantChanged, this, &CqvDoubleSlider::signalInstantLowerChanged);
    mLower.report(mLower.lastChanged, this, &CqvDoubleSlider::signalLowerChanged);
    mHigher.report(mHigher.lastInstantChanged, this, &CqvDoubleSlider::signalInstantHigherChanged);
    mHigher.report(mHigher.lastChanged, this, &CqvDoubleSlider::signalHigherChanged);
    // Sent on every call, whether or not the values differ from the previous ones.
    emit signalValuesChanged(lo, hi);
    update();
}

void CqvDoubleSlider::slotSetLowerMarkerBrush(EqvMarkerBrush markerBrush)
{
    if (markerBrush == mLowerMarkerBrush) return;
    mLowerMarkerBrush = markerBrush;
    update();
}

void CqvDoubleSlider::slotSetHigherMarkerBrush(EqvMarkerBrush markerBrush)
{
    if (markerBrush == mHigherMarkerBrush) return;
    mHigherMarkerBrush = markerBrush;
    update();
}

void CqvDoubleSlider::slotTrackingLowerTimeout()
{
    mLower.report(mLower.lastEdited, this, &CqvDoubleSlider::signalLowerEdited);
    mLower.report(mLower.lastChanged, this, &CqvDoubleSlider::signalLowerChanged);
}

void CqvDoubleSlider::slotTrackingHigherTimeout()
{
    mHigher.report(mHigher.lastEdited, this, &CqvDoubleSlider::signalHigherEdited);
    mHigher.report(mHigher.lastChanged, this, &CqvDoubleSlider::signalHigherChanged);
}

void CqvDoubleSlider::mousePressEvent(QMouseEvent* event)
{
    // Tests all held buttons, so a right press during a left drag returns here and leaves the
    // active marker alone.
    if (event->buttons() != Qt::LeftButton) return;
    emit signalClicked();
    const QRect r = rect();
    mActiveMarker = -1;
    if (withinHeight(event->pos().y(), r)) {
        const int x = event->pos().x();
        // The lower marker is tested first and wins where both are within reach: with markers at
        // 60 and 68, a press at 64 is 4 px from each and takes the lower.
        if (std::abs(x - hitX(mLower.value, r)) <= 5)
            mActiveMarker = 0;
        else if (std::abs(x - hitX(mHigher.value, r)) <= 5)
            mActiveMarker = 1;
    }
    if (mActiveMarker >= 0) emit signalEditStarted();
}

void CqvDoubleSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (mActiveMarker < 0) return;
    const float v = valueAt(event->pos().x(), rect());
    if (mActiveMarker == 0 && v != mLower.value) {
        // The dragged marker stops at the gap and does not push the other: with the higher at 0.6,
        // a pointer at 0.7 gives 0.55. The pointer's value then still differs from the stored one,
        // so further moves keep sending signalValuesChanged.
        mLower.value = std::min(v, mHigher.value - kGap);
        mLower.report(mLower.lastInstantEdited, this, &CqvDoubleSlider::signalInstantLowerEdited);
        mLower.report(mLower.lastInstantChanged, this, &CqvDoubleSlider::signalInstantLowerChanged);
        emit signalValuesChanged(mLower.value, mHigher.value);
        if (mTrackingLowerTimer.interval() > 0)
            mTrackingLowerTimer.start();
        else
            slotTrackingLowerTimeout();
    } else if (mActiveMarker == 1 && v != mHigher.value) {
        // The mirror case: with the lower at 0.3, a pointer at 0.1 gives 0.35.
        mHigher.value = std::max(v, mLower.value + kGap);
        mHigher.report(mHigher.lastInstantEdited, this, &CqvDoubleSlider::signalInstantHigherEdited);
        mHigher.report(mHigher.lastInstantChanged, this, &CqvDoubleSlider::signalInstantHigherChanged);
        emit signalValuesChanged(mLower.value, mHigher.value);
        if (mTrackingHigherTimer.interval() > 0)
            mTrackingHigherTimer.start();
        else
            slotTrackingHigherTimeout();
    }
    update();
}

void CqvDoubleSlider::mouseReleaseEvent(QMouseEvent*)
{
    // Stopped first, because the final values are reported right here and a late timeout would
    // come after signalEditEnded.
    mTrackingLowerTimer.stop();
    mTrackingHigherTimer.stop();
    if (mActiveMarker == 0) {
        mLower.report(mLower.lastInstantEdited, this, &CqvDoubleSlider::signalInstantLowerEdited);
        mLower.report(mLower.lastInstantChanged, this, &CqvDoubleSlider::signalInstantLowerChanged);
        slotTrackingLowerTimeout();
    } else if (mActiveMarker == 1) {
        mHigher.report(mHigher.lastInstantEdited, this, &CqvDoubleSlider::signalInstantHigherEdited);
        mHigher.report(mHigher.lastInstantChanged, this, &CqvDoubleSlider::signalInstantHigherChanged);
        slotTrackingHigherTimeout();
    }
    // Comes after the last instant and settled reports, so a listener has the final value when the
    // edit ends.
    if (mActiveMarker >= 0) emit signalEditEnded();
    mActiveMarker = -1;
    update();
}

void CqvDoubleSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGroove(painter, rect());
    const double lowerX = paintX(mLower.value, width());
    const double higherX = paintX(mHigher.value, width());
    const QString black = mReversedMarkers ? QStringLiteral(":/QV8_items/ControlParts/histo_slider_black_reverse.svg")
                                           : QStringLiteral(":/QV8_items/ControlParts/histo_slider_black.svg");
    const QString white = mReversedMarkers ? QStringLiteral(":/QV8_items/ControlParts/histo_slider_white_reverse.svg")
                                           : QStringLiteral(":/QV8_items/ControlParts/histo_slider_white.svg");
    // The panel gives the two markers opposite brushes; only the lower one decides the places.
    paintMarker(painter, black, mLowerMarkerBrush == EqvMarkerBrush_Black ? lowerX : higherX);
    // With a white lower marker this image goes to lowerX and the black one to higherX.
    paintMarker(painter, white, mLowerMarkerBrush == EqvMarkerBrush_White ? lowerX : higherX);
}
