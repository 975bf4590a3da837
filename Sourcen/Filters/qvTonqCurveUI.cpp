/*
 * Draws spline curves through the base points in a zoomable view and turns mouse input into point
 * drags, pans or zoom steps. Pointer pixels become fractions of the inner area and then, through
 * the view window, curve coordinates; painting goes the other way by way of plotRect. A left press
 * chooses between the three actions and stores the starting state of a drag or pan. Moves compute
 * afresh from that state, so rounding and limits do not add up, and the release ends the action. A
 * drag emits its points on each move, while signalTrackingTimeout comes at once or after a pause.
 */
#include "Filters/qvTonqCurveUI.h"

#include "Filters/qvColorHueSatUI.h"
#include "Filters/qvGradationCurve.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Render/qvCursors.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Halves away from zero, as every rounding of the editor.
int roundAway(double v)
{
    return int(std::round(v));
}

double clampUnit(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// The smallest steps kept between neighbouring points: source, then target.
constexpr float kMinimumSourceStep = 0.01f;
constexpr float kMinimumTargetStep = 0.003f;
// Smoothing steps per channel and drag step at most.
constexpr int kSmoothingRounds = 5;

// Named cursors.
constexpr int kCursorArrow = 1;
constexpr int kCursorHandGripping = 6;
constexpr int kCursorDiagonalCross = 7;
constexpr int kCursorZoomIn = 31;
constexpr int kCursorZoomOut = 32;

// Index 0 serves the mean curve, or the lone curve of a one-channel image; channel c uses index c
// + 1.
const QColor kCurveColours[4] = {QColor(87, 87, 87), QColor(210, 0, 0), QColor(0, 187, 0), QColor(0, 0, 238)};
} // namespace

CqvTonqCurveUI::CqvTonqCurveUI(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    // Without tracking, Qt sends moves only while a button is held, and the cursor would not react
    // when the pointer hovers over a point.
    setMouseTracking(true);
    mTrackingTimer.setSingleShot(true);
    // With an interval of 0 track() emits directly and does not start the timer.
    mTrackingTimer.setInterval(0);
    connect(&mTrackingTimer, &QTimer::timeout, this, &CqvTonqCurveUI::signalTrackingTimeout);
    CqvMainEventFilterHandler::instance().registerTonqCurveUI(this);
}

CqvTonqCurveUI::~CqvTonqCurveUI()
{
    // Undoes the constructor's registration, but only while exists() reports a handler, so that
    // instance() is not called without one.
    if (CqvMainEventFilterHandler::exists()) CqvMainEventFilterHandler::instance().unregisterTonqCurveUI(this);
}

void CqvTonqCurveUI::setMargins(int left, int top, int right, int bottom)
{
    mLeftMargin = left;
    mTopMargin = top;
    mRightMargin = right;
    mBottomMargin = bottom;
    update();
}

bool CqvTonqCurveUI::setChannelCount(int count)
{
    // Stored pipette sources are kept when the count changes; paintEvent ignores their values as
    // long as their number does not fit.
    if (count == mChannelCount) return false;
    mChannelCount = count;
    update();
    return true;
}

// ---- slots ----

void CqvTonqCurveUI::slotSetBasePts(CqvPixelFPairList points)
{
    // Equal points cause no repaint. Points of the same count that arrive during a drag last only
    // until the next move, which rebuilds the list from the copy taken at the press.
    if (sameBasePoints(points, mBasePoints)) return;
    mBasePoints = std::move(points);
    update();
}

void CqvTonqCurveUI::slotSetColorMode(EqvColorMode mode)
{
    setChannelCount(mode == EqvColorMode_Gray ? 1 : 3);
}

void CqvTonqCurveUI::slotSetIsEditMode(bool editMode)
{
    if (editMode == mEditMode) return;
    mEditMode = editMode;
    update();
}

void CqvTonqCurveUI::slotSetPlaneMode(EqvPlaneMode mode)
{
    if (mode == mPlaneMode) return;
    mPlaneMode = mode;
    update();
}

void CqvTonqCurveUI::slotSetPipSrc(double* const sources, int count)
{
    // The count must match the channel count already set, so the colour mode has to be known
    // before the sources arrive. The values are copied, and the caller keeps its array.
    if (!sources || count != mChannelCount) return;
    mPipSources.assign(sources, sources + count);
    update();
}

// ---- coordinates ----

QRect CqvTonqCurveUI::innerRect() const
{
    return QRect(mLeftMargin, mTopMargin, width() - mLeftMargin - mRightMargin, height() - mTopMargin - mBottomMargin);
}

QRect CqvTonqCurveUI::plotRect() const
{
    return plotRectOfView(innerRect(), mXMin, mYMin, mXMax, mYMax);
}

QPointF CqvTonqCurveUI::normalisedPosition(const QPoint& pixel) const
{
    if (width() < 2 || height() < 2) return QPointF(0.0, 0.0);
    const QRect inner = innerRect();
    if (inner.width() <= 0 || inner.height() <= 0) return QPointF(0.0, 0.0);
    // A pointer outside the inner area sticks to its edge. The size check above also guarantees
    // that each lower bound lies below its upper one, which std::clamp requires.
    const int x = std::clamp(pixel.x(), mLeftMargin, width() - mRightMargin);
    const int y = std::clamp(pixel.y(), mTopMargin, height() - mBottomMargin);
    // The 0.5 aims at the middle of the pixel, and y is flipped to grow upwards. Without margins
    // and with a width of 100, x = 49 gives 0.495 and the largest clamped x, 100, gives 1.005, so
    // results can slightly exceed 1.
    return QPointF((x - mLeftMargin + 0.5) / inner.width(), (height() - y - mBottomMargin + 0.5) / inner.height());
}

QPointF CqvTonqCurveUI::dataPosition(const QPointF& n) const
{
    // Scales the fraction into the visible window: 0.5 in a view from 0.125 to 0.625 gives 0.375.
    return QPointF((mXMax - mXMin) * n.x() + mXMin, (mYMax - mYMin) * n.y() + mYMin);
}

QPointF CqvTonqCurveUI::selectedPosition(int i) const
{
    if (i < 0 || i >= int(mBasePoints.size())) return QPointF(0.0, 0.0);
    // At least one channel is examined even before a channel count is set. Channels beyond the
    // count stay out of the mean even if the plane mode selects them.
    const int channels = std::max(1, std::min(mChannelCount, 3));
    double x = 0.0, y = 0.0;
    int counted = 0;
    for (int c = 0; c < channels; ++c) {
        if (!isSelected(c)) continue;
        x += mBasePoints[size_t(i)].first[c];
        y += mBasePoints[size_t(i)].second[c];
        ++counted;
    }
    if (counted == 0) return QPointF(0.0, 0.0);
    return QPointF(clampUnit(x / counted), clampUnit(y / counted));
}

bool CqvTonqCurveUI::insideView(const QPointF& p) const
{
    return p.x() >= mXMin && p.x() <= mXMax && p.y() >= mYMin && p.y() <= mYMax;
}

int CqvTonqCurveUI::pickPoint(const QPointF& data) const
{
    if (!mEditMode || width() <= 0 || height() <= 0) return -1;
    // The tolerance shrinks with the zoom, so it stays the same on screen. With a half size of 2,
    // a width of 300 and zoom 2 it is 6 / 600 = 0.01 in curve coordinates.
    const double toleranceX = 3.0 * mPointHalfSize / (double(width()) * mZoom);
    const double toleranceY = 3.0 * mPointHalfSize / (double(height()) * mZoom);
    int best = -1;
    double bestDistance = 0.0;
    // The first and last points are left out: they cannot be dragged, and so each draggable point
    // has a neighbour on both sides, which the constrain methods rely on.
    for (int i = 1; i + 1 < int(mBasePoints.size()); ++i) {
        const QPointF p = selectedPosition(i);
        if (!insideView(p)) continue;
        const double dx = p.x() - data.x(), dy = p.y() - data.y();
        if (std::fabs(dx) > toleranceX || std::fabs(dy) > toleranceY) continue;
        const double distance = std::hypot(dx, dy);
        // Nearest point wins; at equal distance the lower index stays.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QPoint CqvTonqCurveUI::pixelOfPoint(int i) const
{
    const QRect plot = plotRect();
    const QPointF p = selectedPosition(i);
    // The plot stands for the whole unit square, so p is used without the view window; zoom and
    // pan are already contained in the plot's position and size.
    return QPoint(plot.left() + roundAway((plot.width() - 1) * p.x()),
        plot.bottom() - roundAway((plot.bottom() - plot.top()) * p.y()));
}

// Follows the order of mousePressEvent: a point comes before Shift, and Shift before zooming. The
// arrow appears where zoomStep would refuse, at zoom 8 going in and at zoom 1 going out. The
// position comes from mLastMouse, so a change of modifier keys alone can be answered too.
int CqvTonqCurveUI::cursorKind(Qt::KeyboardModifiers modifiers) const
{
    if (mEditMode && pickPoint(dataPosition(mLastMouse)) >= 0) return kCursorDiagonalCross;
    if (modifiers & Qt::ShiftModifier) return kCursorHandGripping;
    if (!(modifiers & Qt::AltModifier)) return mZoom < 8 ? kCursorZoomIn : kCursorArrow;
    return mZoom >= 2 ? kCursorZoomOut : kCursorArrow;
}

void CqvTonqCurveUI::updateCursor(Qt::KeyboardModifiers modifiers)
{
    if (isVisible()) setCursor(getCursor(cursorKind(modifiers), 5));
}

// ---- painting ----

void CqvTonqCurveUI::paintEvent(QPaintEvent* event)
{
    if (!isVisible()) return;
    QFrame::paintEvent(event);
    QPainter painter(this);
    // When zoomed in, the plot reaches beyond the inner area; the clip keeps grid and curves out
    // of the margins.
    painter.setClipRect(innerRect());
    const QRect plot = plotRect();
    const int w = plot.right() - plot.left();
    const int h = plot.bottom() - plot.top();
    // Anchored at the widget's origin, not at the plot, as the stored look has it.
    QLinearGradient background(QPointF(0, h), QPointF(w, 0));
    background.setColorAt(0.0, QColor(160, 160, 160));
    background.setColorAt(1.0, Qt::white);
    painter.fillRect(plot, background);
    painter.setPen(QColor(113, 113, 113));
    for (int i = 0; i <= 10; ++i) {
        const int x = plot.left() + roundAway(i * w / 10.0);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        const int y = plot.bottom() - roundAway(i * h / 10.0);
        painter.drawLine(plot.left(), y, plot.right(), y);
    }
    // One curve sample is taken per pixel column of the plot, including columns outside the
    // visible part.
    const int n = std::max(0, plot.width());
    if (n < 2 || mBasePoints.size() < 2) return;

    CqvArrayF arrays[4];
    const int channels = std::min(mChannelCount, 3);
    const auto sample = [&](int c, CqvArrayF& out) {
        CqvCurvePointList list;
        for (const auto& p : mBasePoints) list.push_back({p.first[c], p.second[c]});
        sampleCubicSpline(list, 1.0f, out, n);
    };
    // Slot 0 holds the curve drawn in the neutral colour: the mean of the channels, or the only
    // channel itself. With several channels, slots 1 to 3 hold the single curves.
    int arrayCount = 1;
    if (channels >= 2) {
        for (int c = 0; c < channels; ++c) sample(c, arrays[c + 1]);
        arrays[0] = CqvArrayF(quint64(n));
        for (int i = 0; i < n; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c) sum += arrays[c + 1][quint64(i)];
            arrays[0][quint64(i)] = sum / float(channels);
        }
        arrayCount = channels + 1;
    } else {
        sample(0, arrays[0]);
    }
    const float height = float(plot.bottom() - plot.top());
    if (height >= 1.0f) {
        painter.setRenderHint(QPainter::Antialiasing);
        const bool pipsPerChannel = int(mPipSources.size()) == channels && channels >= 2;
        // Runs backwards so that the curve in slot 0 is painted last and lies on top.
        for (int a = arrayCount - 1; a >= 0; --a) {
            if (arrays[a].size() < quint64(n)) continue;
            painter.setPen(QPen(kCurveColours[a], 1.0));
            QPolygonF line;
            for (int i = 0; i < n; ++i)
                line << QPointF(plot.left() + i, float(plot.bottom()) - height * arrays[a][quint64(i)]);
            painter.drawPolyline(line);
            if (!mEditMode) continue;
            const double pip = a > 0 && pipsPerChannel ? mPipSources[size_t(a - 1)] : 0.0;
            const int m = roundAway(n * pip);
            // A source of 1.0 gives m = n, one past the last sample, so the height is read from
            // column n - 1 at most.
            const int column = std::min(m, n - 1);
            painter.drawLine(QPointF(plot.left() + m, plot.bottom()),
                QPointF(plot.left() + m, float(plot.bottom()) - height * arrays[a][quint64(column)]));
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (!mEditMode || height < 1.0f) return;
    // The markers may reach into the margins; under the narrower clip, those at the edge of the
    // view would be cut.
    painter.setClipRect(rect());
    const int mode = int(mPlaneMode);
    const QColor colour = mode == 1 ? kCurveColours[1] : mode == 2 ? kCurveColours[2] : mode == 4 ? kCurveColours[3]
                                                                                           : kCurveColours[0];
    const int r = mPointHalfSize;
    for (int i = 1; i + 1 < int(mBasePoints.size()); ++i) {
        if (!insideView(selectedPosition(i))) continue;
        const QPoint p = pixelOfPoint(i);
        // Both corners belong to a QRect, so a half size of 2 gives a square of 6 by 6 pixels,
        // from p - 3 to p + 2.
        painter.fillRect(QRect(QPoint(p.x() - r - 1, p.y() - r - 1), QPoint(p.x() + r, p.y() + r)), colour);
    }
}

// ---- the mouse ----

void CqvTonqCurveUI::keepViewInside()
{
    if (mXMin > mXMax) std::swap(mXMin, mXMax);
    if (mYMin > mYMax) std::swap(mYMin, mYMax);
    // An overhanging window is shifted, not cut, which keeps its size and thus the zoom: 0.7 to
    // 1.2 becomes 0.5 to 1.0.
    if (mXMax > 1.0) {
        mXMin -= mXMax - 1.0;
        mXMax = 1.0;
    }
    if (mYMax > 1.0) {
        mYMin -= mYMax - 1.0;
        mYMax = 1.0;
    }
    if (mXMin < 0.0) {
        mXMax -= mXMin;
        mXMin = 0.0;
    }
    if (mYMin < 0.0) {
        mYMax -= mYMin;
        mYMin = 0.0;
    }
    // Takes effect only if the shift away from 0 pushed the upper edge past 1.
    mXMax = std::min(mXMax, 1.0);
    mYMax = std::min(mYMax, 1.0);
}

// Doubles or halves the zoom around c, within 1 to 8. The window's side is 1 / mZoom, and the drag
// and pan arithmetic depends on this.
void CqvTonqCurveUI::zoomStep(const QPointF& c, bool out)
{
    if (out ? mZoom == 1 : mZoom == 8) return;
    const int zoom = out ? mZoom / 2 : mZoom * 2;
    // Back at zoom 1 the window is set exactly, without leftovers from earlier shifts or rounding.
    if (zoom == 1) {
        mXMin = mYMin = 0.0;
        mXMax = mYMax = 1.0;
    } else {
        // Scaling the distances to c keeps the clicked spot in place unless the window has to be
        // shifted back. From zoom 1 to 2 with c at 0.25, f is 0.5 and the window runs from 0.125
        // to 0.625.
        const double f = double(mZoom) / double(zoom);
        mXMin = c.x() + (mXMin - c.x()) * f;
        mXMax = c.x() + (mXMax - c.x()) * f;
        mYMin = c.y() + (mYMin - c.y()) * f;
        mYMax = c.y() + (mYMax - c.y()) * f;
        keepViewInside();
    }
    mZoom = zoom;
    update();
}

void CqvTonqCurveUI::mousePressEvent(QMouseEvent* event)
{
    // Sent for every button, before the left-button test.
    emit signalClicked();
    mLastMouse = normalisedPosition(event->pos());
    if (event->button() != Qt::LeftButton) return;
    const QPointF data = dataPosition(mLastMouse);
    const int picked = mEditMode ? pickPoint(data) : -1;
    if (picked >= 0) {
        // Emitted before the starting state is stored, so changes that a directly connected slot
        // makes to the points are part of that state.
        emit signalEditStarted();
        mDragIndex = picked;
        mSinglePointDrag = event->modifiers() & Qt::ControlModifier;
        mDraggedAtStart = selectedPosition(picked);
        mPressPosition = mLastMouse;
        mPointsAtDragStart = mBasePoints;
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        mPanActive = true;
        // Kept as a fraction of the inner area, not as a curve position: the latter would shift
        // along with the view while panning.
        mPressPosition = mLastMouse;
        mViewAtPanStart[0] = mXMin;
        mViewAtPanStart[1] = mYMin;
        mViewAtPanStart[2] = mXMax;
        mViewAtPanStart[3] = mYMax;
        return;
    }
    zoomStep(data, event->modifiers() & Qt::AltModifier);
}

// Pushes point i up and to the right until it keeps the minimum steps from its left neighbour, in
// the selected channels only. Needs i >= 1; the neighbour itself is not moved, so it must already
// be in its final place.
void CqvTonqCurveUI::constrainLeft(int i)
{
    const auto& left = mBasePoints[size_t(i - 1)];
    auto& p = mBasePoints[size_t(i)];
    for (int c = 0; c < 3; ++c) {
        if (!isSelected(c)) continue;
        p.first[c] = std::max(p.first[c], left.first[c] + kMinimumSourceStep);
        p.second[c] = std::max(p.second[c], left.second[c] + kMinimumTargetStep);
    }
}

// Mirror of constrainLeft, for i with a right neighbour.
void CqvTonqCurveUI::constrainRight(int i)
{
    const auto& right = mBasePoints[size_t(i + 1)];
    auto& p = mBasePoints[size_t(i)];
    for (int c = 0; c < 3; ++c) {
        if (!isSelected(c)) continue;
        p.first[c] = std::min(p.first[c], right.first[c] - kMinimumSourceStep);
        p.second[c] = std::min(p.second[c], right.second[c] - kMinimumTargetStep);
    }
}

// Moves point a by a share of the dragged point's shift, separately for source and target and
// counted from the positions at the press.
void CqvTonqCurveUI::follow(int a, double dx, double dy)
{
    const auto& dragged = mPointsAtDragStart[size_t(mDragIndex)];
    const auto& start = mPointsAtDragStart[size_t(a)];
    auto& p = mBasePoints[size_t(a)];
    for (int c = 0; c < 3; ++c) {
        if (!isSelected(c)) continue;
        const double x0 = dragged.first[c], y0 = dragged.second[c];
        // A dragged point on an end of the axis gives no fall-off to follow.
        if (!(x0 > 0.0 && x0 < 1.0 && y0 > 0.0 && y0 < 1.0)) continue;
        const double e = start.first[c], f = start.second[c];
        // The weight is 1 at the dragged point and 0 at the end of the axis, and the lines below
        // bend it to 1 - (1 - w)². With x0 = 0.5 and e = 0.25, w is 0.5 and the share 0.75, so dx
        // = 0.1 moves the point to 0.325.
        const double wx = x0 > e ? e / x0 : (1.0 - e) / (1.0 - x0);
        const double wy = y0 > f ? f / y0 : (1.0 - f) / (1.0 - y0);
        p.first[c] = float(clampUnit((1.0 - (1.0 - wx) * (1.0 - wx)) * dx + e));
        p.second[c] = float(clampUnit((1.0 - (1.0 - wy) * (1.0 - wy)) * dy + f));
    }
    // The limit is the outer neighbour, which the caller has already placed because it works from
    // the ends towards the dragged point.
    if (a < mDragIndex)
        constrainLeft(a);
    else
        constrainRight(a);
}

// Starting a running timer restarts it, so with an interval the signal waits until the drag has
// paused that long.
void CqvTonqCurveUI::track()
{
    if (mTrackingTimer.interval() < 1)
        emit signalTrackingTimeout();
    else
        mTrackingTimer.start();
}

void CqvTonqCurveUI::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pointer = normalisedPosition(event->pos());
    mLastMouse = pointer;
    if (!(event->buttons() & Qt::LeftButton)) {
        updateCursor(event->modifiers());
        return;
    }
    const int count = int(mBasePoints.size());
    // If the number of points has changed since the press, the stored index and copy no longer
    // fit, and the move leaves the points alone.
    if (mDragIndex > 0 && mDragIndex + 1 < count && int(mPointsAtDragStart.size()) == count) {
        const int i = mDragIndex;
        // Pointer fractions refer to the visible window, hence the division: half the inner width
        // at zoom 4 is a shift of 0.125. Clamping the target limits the mean of the selected
        // channels, not each channel.
        const double tx = clampUnit(mDraggedAtStart.x() + (pointer.x() - mPressPosition.x()) / mZoom);
        const double ty = clampUnit(mDraggedAtStart.y() + (pointer.y() - mPressPosition.y()) / mZoom);
        double dx = tx - mDraggedAtStart.x();
        double dy = ty - mDraggedAtStart.y();
        mBasePoints = mPointsAtDragStart;
        for (int c = 0; c < 3; ++c) {
            if (!isSelected(c)) continue;
            mBasePoints[size_t(i)].first[c] = float(mPointsAtDragStart[size_t(i)].first[c] + dx);
            mBasePoints[size_t(i)].second[c] = float(mPointsAtDragStart[size_t(i)].second[c] + dy);
        }
        // With Ctrl the neighbours stay put and only bound the point. The right limit is applied
        // last and decides if the gap is too narrow for both.
        if (mSinglePointDrag) {
            constrainLeft(i);
            constrainRight(i);
        } else {
            const auto rightSide = [&] {
                for (int a = count - 2; a > i; --a) follow(a, dx, dy);
                constrainRight(i);
            };
            const auto leftSide = [&] {
                for (int a = 1; a < i; ++a) follow(a, dx, dy);
                constrainLeft(i);
            };
            // The limit on one side may have shortened the shift. The lambdas hold dx and dy by
            // reference, so the side handled next follows the distance really covered.
            const auto recompute = [&] {
                const QPointF now = selectedPosition(i);
                dx = now.x() - mDraggedAtStart.x();
                dy = now.y() - mDraggedAtStart.y();
            };
            // The side the pointer moves towards goes first, since its neighbours can stop the
            // dragged point. A purely vertical drag counts as a move to the right.
            if (pointer.x() >= mPressPosition.x()) {
                rightSide();
                recompute();
                leftSide();
            } else {
                leftSide();
                recompute();
                rightSide();
            }
            // Ends early as soon as a channel's curve needs no smoothing.
            for (int c = 0; c < 3; ++c) {
                if (!isSelected(c)) continue;
                for (int round = 0; round < kSmoothingRounds && curveNeedsSmoothing(mBasePoints, c); ++round)
                    smoothChannel(mBasePoints, c);
            }
        }
        update();
        emit signalBasePointsChanged(mBasePoints);
        track();
        return;
    }
    if (mPanActive) {
        mXMin = mViewAtPanStart[0];
        mYMin = mViewAtPanStart[1];
        mXMax = mViewAtPanStart[2];
        mYMax = mViewAtPanStart[3];
        if (mXMin > mXMax) std::swap(mXMin, mXMax);
        if (mYMin > mYMax) std::swap(mYMin, mYMax);
        // Subtracted from the window, so the curve follows the pointer: dragging right shows what
        // lies further left.
        const double sx = (pointer.x() - mPressPosition.x()) / mZoom;
        const double sy = (pointer.y() - mPressPosition.y()) / mZoom;
        mXMin -= sx;
        mXMax -= sx;
        mYMin -= sy;
        mYMax -= sy;
        keepViewInside();
        update();
    }
}

void CqvTonqCurveUI::mouseReleaseEvent(QMouseEvent*)
{
    mPanActive = false;
    if (mDragIndex < 0) return;
    // Cleared before the signals, so slots already see the drag as finished.
    mDragIndex = -1;
    // A pending timeout is delivered now, ahead of signalEditEnded, so the last position is
    // reported before the edit closes.
    if (mTrackingTimer.isActive()) {
        mTrackingTimer.stop();
        emit signalTrackingTimeout();
    }
    // Only a drag ends an edit: a zoom or pan click started none.
    emit signalEditEnded();
}
