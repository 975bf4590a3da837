/*
 * Draws the gradation curves and turns mouse gestures into edits of the panel's points. Painting
 * also produces state: paintEvent reads the points from the panel, averages them over the selected
 * channels and stores them in mShownPoints, which hit testing and dragging then use. A press
 * records the grab state, each move is computed from that state and written to the panel, and the
 * release closes the edit. Point and channel counts must be set first, because they size the
 * arrays that the other methods index.
 */
#include "Filters/qvGradCurveUI.h"

#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Image/qvArrayT.h"
#include "Render/qvCursors.h"

#include <QtCore/QReadLocker>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int cursorArrow = 1;
constexpr int cursorDiagonalCross = 7;
constexpr int cursorHand = 12;

int nearest(double v)
{
    return int(std::round(v));
}

const QColor greyCurve(87, 87, 87);

// The colour of channel index n (1 red, 2 green, 3 blue) or plane mode n (1, 2, 4).
QColor channelColour(int n, bool isPlaneMode, bool cmy, int channelCount)
{
    // A single channel is grey in the CMY display too.
    if (channelCount == 1) return greyCurve;
    // A plane mode is a bit mask, so 1, 2 and 4 become channels 1, 2 and 3. Combinations such as 3
    // or 7 become 0 and end up grey.
    const int which = isPlaneMode ? (n == 1 ? 1 : n == 2 ? 2 : n == 4 ? 3 : 0) : n;
    switch (which) {
    case 1: return cmy ? QColor(0, 153, 204) : QColor(210, 0, 0);
    case 2: return cmy ? QColor(204, 0, 102) : QColor(0, 187, 0);
    case 3: return cmy ? QColor(255, 204, 51) : QColor(0, 0, 238);
    default: return greyCurve;
    }
}

// std::clamp would hand a NaN back, as its comparisons with NaN are false, and the result is later
// turned into a pixel number.
double clamp01UpperFirst(double v)
{
    v = v < 1.0 ? v : 1.0; // NaN becomes 1
    return v > 0.0 ? v : 0.0;
}
} // namespace

CqvGradCurveUI::CqvGradCurveUI(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    // Without mouse tracking Qt reports moves only while a button is held, and the cursor would
    // not change on hovering.
    setMouseTracking(true);
    mTrackingTimer.setSingleShot(true);
    // With interval 0, track() skips the timer and emits at once.
    mTrackingTimer.setInterval(0);
    connect(&mTrackingTimer, &QTimer::timeout, this, &CqvGradCurveUI::signalTrackingTimeout);
    CqvMainEventFilterHandler::instance().registerGradCurveUI(this);
}

CqvGradCurveUI::~CqvGradCurveUI()
{
    // instance() is reached only while a handler exists, since the widget may outlive it.
    if (CqvMainEventFilterHandler::exists()) CqvMainEventFilterHandler::instance().unregisterGradCurveUI(this);
}

void CqvGradCurveUI::setInterface(CqvFilterInterfaceGradation* panel)
{
    if (panel == mPanel) return;
    mPanel = panel;
    loadFlags();
}

void CqvGradCurveUI::loadFlags()
{
    for (int i = 0; i < mPointCount; ++i) {
        bool active = true;
        if (mPanel) {
            // With a panel a point counts as hollow until the filter says otherwise: a missing
            // filter or a flag list that is too short leaves the flag false.
            active = false;
            if (CqvFilterGradation* f = mPanel->gradationFilter()) {
                // The lock is taken anew for each point and covers the reference into the edited
                // settings until the flag is copied.
                QReadLocker lock(&f->lock());
                const std::vector<bool>& flags = f->editedSettings().basePtsActive;
                active = size_t(i) < flags.size() && flags[size_t(i)];
            }
        }
        mActiveFlags[size_t(i)] = active;
    }
}

// Returns true only if the count changed; zero and negative counts are refused.
bool CqvGradCurveUI::setPointCount(int n)
{
    if (n < 1 || n == mPointCount) return false;
    mPointCount = n;
    // Both arrays must have their new size before loadFlags writes one flag per point.
    mActiveFlags.resize(size_t(n), false);
    mShownPoints.resize(size_t(n), CqvPointD(0.0, 0.0));
    loadFlags();
    resizeGrabX();
    return true;
}

bool CqvGradCurveUI::setChannelCount(int n)
{
    if (n < 1 || n == mChannelCount) return false;
    mChannelCount = n;
    mGrabPerChannel.resize(size_t(n));
    resizeGrabX();
    return true;
}

void CqvGradCurveUI::resizeGrabX()
{
    if (mChannelCount < 1 || mPointCount < 1) {
        mGrabX.clear();
        return;
    }
    // Columns are channels and rows are points. Entries that did not exist before start at 0; the
    // overlap is copied.
    CqvGridT<float> resized;
    resized.create(unsigned(mChannelCount), unsigned(mPointCount), 0.0f);
    if (!mGrabX.isEmpty())
        for (unsigned c = 0; c < std::min(mGrabX.getWidth(), unsigned(mChannelCount)); ++c)
            for (unsigned j = 0; j < std::min(mGrabX.getHeight(), unsigned(mPointCount)); ++j)
                resized(c, j) = mGrabX(c, j);
    mGrabX = resized;
}

bool CqvGradCurveUI::setMargins(int m)
{
    if (m < 0 || (mLeftMargin == m && mTopMargin == m && mRightMargin == m && mBottomMargin == m)) return false;
    mLeftMargin = mTopMargin = mRightMargin = mBottomMargin = m;
    return true;
}

// Works from the last mouse position, so pressing or releasing a modifier key changes the cursor
// without a mouse move.
void CqvGradCurveUI::updateCursor(Qt::KeyboardModifiers modifiers)
{
    if (isVisible()) setCursor(getCursor(cursorKind(modifiers), 0));
}

CqvPointD CqvGradCurveUI::shownPoint(int i) const
{
    return i >= 0 && i < mPointCount ? mShownPoints[size_t(i)] : CqvPointD();
}

bool CqvGradCurveUI::isSelected(int channel) const
{
    // A lone channel is selected by any mode other than 0. With several channels, bit c stands for
    // channel c: mode 5 selects channels 0 and 2.
    if (mChannelCount == 1) return channel == 0 && mPlaneMode != 0;
    return mChannelCount > 1 && channel >= 0 && channel < mChannelCount && (mPlaneMode & (1 << channel)) != 0;
}

std::vector<int> CqvGradCurveUI::selectedChannels() const
{
    std::vector<int> channels;
    for (int c = 0; c < mChannelCount; ++c)
        if (isSelected(c)) channels.push_back(c);
    return channels;
}

// Maps the centre of a pixel. With width 102 and margins of 1 the plot is 100 wide: x = 1 gives
// 0.005 and x = 51 gives 0.505. Positions outside are pulled to the margins, where the result can
// still exceed 1 slightly (x = 101 gives 1.005), so a drag clamps it again.
CqvPointD CqvGradCurveUI::toCurve(const QPoint& pos) const
{
    CqvPointD p(0.0, 0.0);
    if (width() >= 2 && height() >= 2) {
        const double w = width() - mLeftMargin - mRightMargin;
        const double h = height() - mTopMargin - mBottomMargin;
        const int px = std::clamp(pos.x(), mLeftMargin, std::max(mLeftMargin, width() - mRightMargin));
        const int py = std::clamp(pos.y(), mTopMargin, std::max(mTopMargin, height() - mBottomMargin));
        p = CqvPointD((px - mLeftMargin + 0.5) / w, (height() - mBottomMargin - py + 0.5) / h);
    }
    if (mCmyMode) p = CqvPointD(1.0 - p.x, 1.0 - p.y);
    return p;
}

QPoint CqvGradCurveUI::pixelOf(const CqvPointD& position) const
{
    CqvPointD p = mCmyMode ? CqvPointD(1.0 - position.x, 1.0 - position.y) : position;
    const double w = width() - mLeftMargin - mRightMargin;
    const double h = height() - mTopMargin - mBottomMargin;
    // The pixel whose mapped position lies nearest below; kept inside the plot.
    const int px = int(std::floor(p.x * w - 0.5 + mLeftMargin + 1e-9));
    // The inverse of toCurve. With height 102 and margins of 1, y = 0.015 gives 101.5 - 1.5 = 100,
    // the pixel that toCurve maps to 0.015. The 1e-9 keeps a rounding error such as 99.9999999999
    // from being floored to 99.
    const int py = int(std::floor(height() - mBottomMargin + 0.5 - p.y * h + 1e-9));
    return QPoint(std::clamp(px, mLeftMargin, std::max(mLeftMargin, width() - mRightMargin - 1)),
        std::clamp(py, mTopMargin, std::max(mTopMargin, height() - mBottomMargin - 1)));
}

// Tests against the points as last painted; before the first paint they all lie at (0, 0). With a
// half size of 2 and a width of 300 the horizontal tolerance is 6 / 300 = 0.02. Among the points
// in the tolerance box the nearest wins, and a tie goes to the lower index.
int CqvGradCurveUI::pointAt(const CqvPointD& position) const
{
    if (width() <= 0 || height() <= 0) return -1;
    const double tolX = 3.0 * mPointHalfSize / width();
    const double tolY = 3.0 * mPointHalfSize / height();
    int best = -1;
    double bestLength = 0.0;
    for (int i = 0; i < mPointCount; ++i) {
        const CqvPointD d = mShownPoints[size_t(i)] - position;
        if (d.x < -tolX || d.x > tolX || d.y < -tolY || d.y > tolY) continue;
        const double length = std::hypot(d.x, d.y);
        if (best < 0 || length < bestLength) {
            best = i;
            bestLength = length;
        }
    }
    return best;
}

// Must agree with mousePressEvent: the hand appears where Alt+click toggles a point, which
// excludes both ends, and the cross where a drag can start.
int CqvGradCurveUI::cursorKind(Qt::KeyboardModifiers modifiers) const
{
    const int i = pointAt(mLastMousePos);
    if (i < 0) return cursorArrow;
    if (modifiers & Qt::AltModifier) return (i > 0 && i < mPointCount - 1) ? cursorHand : cursorArrow;
    return mActiveFlags[size_t(i)] ? cursorDiagonalCross : cursorArrow;
}

void CqvGradCurveUI::slotSetColorMode(EqvColorMode mode)
{
    // Modes other than grey and RGB leave the channel count as it is.
    bool changed = false;
    if (mode == EqvColorMode_Gray)
        changed = setChannelCount(1);
    else if (mode == EqvColorMode_RGB)
        changed = setChannelCount(3);
    if (changed) update();
}

void CqvGradCurveUI::slotSetIsCMYMode(bool cmy)
{
    if (cmy == mCmyMode) return;
    mCmyMode = cmy;
    update();
}

void CqvGradCurveUI::slotSetPlaneMode(EqvPlaneMode mode)
{
    if (mode == mPlaneMode) return;
    mPlaneMode = mode;
    update();
}

// Changes the widget's copy only and writes nothing to the filter. The list needs one entry per
// point, because the other methods index it by point without a check.
void CqvGradCurveUI::slotSetEarsActive(std::vector<bool> flags)
{
    if (flags == mActiveFlags) return;
    mActiveFlags = std::move(flags);
    update();
}

// Moves the point by the same amount in each selected channel, so that their mean becomes the
// value. Values 0.2, 0.4 and 0.6 have the mean 0.4; setting 0.5 gives 0.3, 0.5 and 0.7. Hollow
// points are ignored, as their value follows the curve.
void CqvGradCurveUI::slotSetEarValue(int point, double value)
{
    if (point < 0 || point >= mPointCount || !mActiveFlags[size_t(point)] || !mPanel) return;
    const std::vector<int> channels = selectedChannels();
    std::vector<float> values;
    double mean = 0.0;
    for (int c : channels) {
        values.push_back(mPanel->curvePointValue(c, point));
        mean += double(values.back());
    }
    if (!channels.empty()) mean /= double(channels.size());
    // The points are stored in single precision: a mean that rounds to the value is the value.
    if (float(value) == float(mean)) return;
    // Written only after all values have been read, since the shift depends on their mean.
    for (size_t k = 0; k < channels.size(); ++k) {
        const int c = channels[k];
        mPanel->setCurvePointFromDisplay(c, point, mPanel->curvePointX(c, point), float(values[k] + (value - mean)));
    }
    update();
    track();
}

void CqvGradCurveUI::slotUpdateInactivePoints()
{
    updateInactivePoints();
}

// Puts the hollow points of the selected channels back on the curve, keeping their x. Returns true
// if there was a hollow point to set, whether or not its value changed.
bool CqvGradCurveUI::updateInactivePoints()
{
    if (!mPanel) return false;
    bool visited = false;
    for (int c : selectedChannels()) {
        CqvArrayF table;
        // Sampled once per channel before its points are written, so all hollow points are read
        // from the same curve.
        mPanel->sampleCurve(table, c, 1024, 1.0f);
        if (table.size() == 0) continue;
        const double last = double(table.size() - 1);
        for (int k = 0; k < mPointCount; ++k) {
            if (mActiveFlags[size_t(k)]) continue;
            visited = true;
            const float x = mPanel->curvePointX(c, k);
            // The nearest sample is taken: x = 0.25 gives round(255.75) = 256.
            double index = std::round(1023.0 * double(x));
            // NaN has to be caught separately, because clamp would let it through to the index
            // conversion.
            index = std::isnan(index) ? 0.0 : std::clamp(index, 0.0, last);
            mPanel->setCurvePointFromDisplay(c, k, x, table[size_t(index)]);
        }
    }
    return visited;
}

// Passes the flag on to the panel; callers update mActiveFlags themselves.
void CqvGradCurveUI::setFlagInFilter(int i, bool active)
{
    if (!mPanel) return;
    mPanel->setCurvePointActive(i, active);
}

// Starting a running timer restarts it, so a steady drag holds the signal back until the changes
// pause or the button is released.
void CqvGradCurveUI::track()
{
    if (mTrackingTimer.interval() < 1)
        emit signalTrackingTimeout();
    else
        mTrackingTimer.start();
}

// Finds how far the dragged point may go, in coordinates of the shown mean. It needs mGrabShown
// and mGrabPerChannel, so the press must fill them first, and it runs again after each move
// because hollow neighbours move along.
void CqvGradCurveUI::computeBounds()
{
    const int d = mDragIndex;
    mXMin = 0.0;
    mXMax = 1.0;
    mYMin = 0.0;
    mYMax = 1.0;
    const bool interior = d > 0 && d < mPointCount - 1;
    if (mPanel) {
        for (int c : selectedChannels()) {
            const CqvPointD& grab = mGrabPerChannel[size_t(c)];
            if (interior) {
                // The offset turns a channel's own limit into a limit for the mean. The point
                // stays 0.02 away from both neighbours in each selected channel.
                const double ox = mGrabShown.x - grab.x;
                mXMin = std::max(mXMin, ox + double(mPanel->curvePointX(c, d - 1)) + 0.02);
                mXMax = std::min(mXMax, ox + double(mPanel->curvePointX(c, d + 1)) - 0.02);
            }
            // Keeps each channel within 0..1. With the mean at 0.5, a channel at 0.8 gives oy =
            // -0.3 and a maximum of 0.7, and one at 0.2 gives a minimum of 0.3.
            const double oy = mGrabShown.y - grab.y;
            mYMin = std::max(mYMin, oy);
            mYMax = std::min(mYMax, oy + 1.0);
        }
    } else if (interior) {
        mXMin = mShownPoints[size_t(d - 1)].x + 0.02;
        mXMax = mShownPoints[size_t(d + 1)].x - 0.02;
    }
    // The end points move only vertically.
    if (d == 0) mXMin = mXMax = 0.0;
    if (d == mPointCount - 1) mXMin = mXMax = 1.0;
    // Neighbours closer than 0.04 cross the limits: 0.50 and 0.52 give 0.52 and 0.50. They are
    // swapped because std::clamp requires an ordered pair.
    if (mXMin > mXMax) std::swap(mXMin, mXMax);
    if (mYMin > mYMax) std::swap(mYMin, mYMax);
}

void CqvGradCurveUI::mousePressEvent(QMouseEvent* event)
{
    mLastMousePos = toCurve(event->pos());
    if (event->button() != Qt::LeftButton) return;
    // Sent for a left press anywhere in the widget, even where there is no point.
    emit signalClicked();
    const int i = pointAt(mLastMousePos);
    if (i < 0) return;
    const bool alt = event->modifiers() & Qt::AltModifier;
    // The toggle is a complete edit of its own. If it filled the point, the code runs on and
    // starts a drag as a second edit; if it hollowed the point, the check below ends the press.
    if (alt && i > 0 && i < mPointCount - 1) {
        emit signalEditStarted();
        const bool flag = !mActiveFlags[size_t(i)];
        mActiveFlags[size_t(i)] = flag;
        setFlagInFilter(i, flag);
        // Runs after the filter has the new flag, so a point just hollowed lands on the curve that
        // the remaining points form.
        updateInactivePoints();
        update();
        track();
        emit signalEditEnded();
    }
    if (!mActiveFlags[size_t(i)]) return;

    emit signalEditStarted();
    mDragIndex = i;
    mGrabShown = mShownPoints[size_t(i)];
    mGrabMouse = mLastMousePos;
    // An empty list tells the release that there are no flags to restore.
    mSavedFlags.clear();
    // For the length of the drag all other inner points become hollow; the two ends keep their
    // flags.
    if (event->modifiers() & Qt::ControlModifier) {
        mSavedFlags = mActiveFlags;
        bool changed = false;
        for (int j = 1; j < mPointCount - 1; ++j) {
            if (j == i || !mActiveFlags[size_t(j)]) continue;
            mActiveFlags[size_t(j)] = false;
            setFlagInFilter(j, false);
            changed = true;
        }
        if (changed) update();
    }
    // Looks outwards for the nearest filled point on either side, stopping at the ends whether
    // these are filled or not. The hollow points in between are the ones that the drag spreads.
    mLeftFixed = i - 1;
    while (mLeftFixed > 0 && !mActiveFlags[size_t(mLeftFixed)]) --mLeftFixed;
    mRightFixed = i + 1;
    while (mRightFixed < mPointCount - 1 && !mActiveFlags[size_t(mRightFixed)]) ++mRightFixed;
    if (mPanel) {
        // All channels are recorded, not just the selected ones, so a plane mode changed during
        // the drag still finds its grab values.
        for (int c = 0; c < mChannelCount; ++c)
            mGrabPerChannel[size_t(c)] = CqvPointD(mPanel->curvePointX(c, i), mPanel->curvePointValue(c, i));
        for (int j = 0; j < mPointCount; ++j)
            for (int c = 0; c < mChannelCount; ++c) mGrabX(unsigned(c), unsigned(j)) = mPanel->curvePointX(c, j);
    }
    computeBounds();
}

void CqvGradCurveUI::mouseMoveEvent(QMouseEvent* event)
{
    mLastMousePos = toCurve(event->pos());
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursor(getCursor(cursorKind(event->modifiers()), 0));
        return;
    }
    const int d = mDragIndex;
    if (d < 0 || d >= mPointCount || !mActiveFlags[size_t(d)] || mXMax < mXMin || mYMax < mYMin) return;
    const int l = mLeftFixed;
    const int r = mRightFixed;

    // Taken from the grab position and not from the previous move, so rounding does not add up and
    // the point returns exactly when the mouse does.
    const CqvPointD p = mGrabShown + (mLastMousePos - mGrabMouse);
    const double x = std::clamp(std::clamp(p.x, 0.0, 1.0), mXMin, mXMax);
    const double y = std::clamp(std::clamp(p.y, 0.0, 1.0), mYMin, mYMax);
    mShownPoints[size_t(d)] = CqvPointD(x, y);

    if (mPanel) {
        const std::vector<int> channels = selectedChannels();
        for (int c : channels) {
            const CqvPointD& grab = mGrabPerChannel[size_t(c)];
            // Each channel gets the shift of the mean added to its own grab position, which
            // preserves the distances between channels.
            mPanel->setCurvePointFromDisplay(
                c, d, float(grab.x + (x - mGrabShown.x)), float(grab.y + (y - mGrabShown.y)));
        }
        // A weight whose bound coincides with the grab position (the point sits on its bound
        // unmoved) would be 0 / 0: the hollow points then keep their proportions.
        for (int c : channels) {
            const double xl = mPanel->curvePointX(c, l);
            const double xd = mPanel->curvePointX(c, d);
            const double g = mGrabX(unsigned(c), unsigned(d));
            double e = 0.0;
            // e is 0 at the grab position or right of it and grows to 1 as the point nears its
            // left limit. It blends the spacing at grab time with an even spacing.
            if (xd <= g && mXMin != g) e = std::min(1.0, (xd - g) / (mXMin - g));
            for (int k = d - 1; k > l; --k) {
                const float t = mPanel->curvePointValue(c, k);
                const double gk = mGrabX(unsigned(c), unsigned(k));
                // Example with l = 0, k = 1, d = 2, xl = 0, gk = 0.1, g = 0.5, xd = 0.4 and e =
                // 0.5: the old proportion 0.2 and the even one 0.5 blend to 0.35, and X = 0.35 *
                // 0.4 = 0.14.
                const double X
                    = ((gk - xl) / (g - xl) * (1.0 - e) + double(k - l) / double(d - l) * e) * (xd - xl) + xl;
                mPanel->setCurvePointFromDisplay(c, k, float(X), t);
            }
        }
        // The mirror image for the right side, measured back from xr: v grows to 1 as the point
        // nears its right limit.
        for (int c : channels) {
            const double xr = mPanel->curvePointX(c, r);
            const double xd = mPanel->curvePointX(c, d);
            const double g = mGrabX(unsigned(c), unsigned(d));
            double v = 0.0;
            if (xd >= g && mXMax != g) v = std::min(1.0, (g - xd) / (g - mXMax));
            for (int k = d + 1; k < r; ++k) {
                const float t = mPanel->curvePointValue(c, k);
                const double gk = mGrabX(unsigned(c), unsigned(k));
                const double X
                    = xr - ((xr - gk) / (xr - g) * (1.0 - v) + double(r - k) / double(r - d) * v) * (xr - xd);
                mPanel->setCurvePointFromDisplay(c, k, float(X), t);
            }
        }
        // The loops above moved the hollow points in x only and kept their values, so the values
        // are now read from the curve at the new x.
        updateInactivePoints();
    }
    computeBounds();
    update();
    if (mPanel) mPanel->updateEarValues();
    track();
}

// Releasing any button ends the drag, as the event is not looked at.
void CqvGradCurveUI::mouseReleaseEvent(QMouseEvent*)
{
    if (mDragIndex < 0 || mDragIndex >= mPointCount) return;
    // The sizes match only after a Ctrl drag. Only the flags come back; the points keep the places
    // that the drag gave them.
    if (mSavedFlags.size() == mActiveFlags.size()) {
        bool changed = false;
        for (int j = 1; j < mPointCount - 1; ++j) {
            if (mActiveFlags[size_t(j)] == mSavedFlags[size_t(j)]) continue;
            mActiveFlags[size_t(j)] = mSavedFlags[size_t(j)];
            setFlagInFilter(j, mSavedFlags[size_t(j)]);
            changed = true;
        }
        if (changed) update();
    }
    mSavedFlags.clear();
    mDragIndex = -1;
    // A tracking signal still waiting is sent now, so that it arrives before the edit is reported
    // as ended.
    if (mTrackingTimer.isActive()) {
        mTrackingTimer.stop();
        emit signalTrackingTimeout();
    }
    emit signalEditEnded();
}

void CqvGradCurveUI::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!isVisible()) return;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // This inner scope ends the painter before the image is drawn onto the widget.
        QPainter p(&image);
        if (!isEnabled()) p.setOpacity(0.4);
        const int w = width() - mLeftMargin - mRightMargin;
        const int h = height() - mTopMargin - mBottomMargin;
        const int right = mLeftMargin + w - 1;
        const int bottom = mTopMargin + h - 1;
        if (w >= 2 && h >= 2) {
            // The CMY gradient runs the other way, so the dark corner turns by 180 degrees with
            // the curves.
            QLinearGradient gradient = mCmyMode ? QLinearGradient(w - 1, 0, 0, h - 1)
                                                : QLinearGradient(0, h - 1, w - 1, 0);
            gradient.setColorAt(0.0, QColor(160, 160, 160));
            gradient.setColorAt(1.0, Qt::white);
            p.fillRect(QRect(mLeftMargin, mTopMargin, w, h), gradient);
            p.setPen(QPen(QColor(113, 113, 113), 1));
            for (int k = 0; k <= 8; ++k) {
                const int col = mLeftMargin + nearest(k * (w - 1) / 8.0);
                p.drawLine(col, mTopMargin, col, bottom);
                const int row = bottom - nearest(k * (h - 1) / 8.0);
                p.drawLine(mLeftMargin, row, right, row);
            }
        }
        const int n = w;
        if (mPanel && n > 1) {
            const std::vector<int> channels = selectedChannels();
            // Slot 0 holds the mean and slot c + 1 holds channel c. With one channel, or none
            // selected, slot 0 receives the curve of channel 0.
            std::vector<CqvArrayF> tables(size_t(std::max(mChannelCount, 0) + 1));
            if (mChannelCount > 1 && !channels.empty()) {
                for (int c = 0; c < mChannelCount; ++c) mPanel->sampleCurve(tables[size_t(c + 1)], c, n, 1.0f);
                tables[0].resize(size_t(n));
                for (int i = 0; i < n; ++i) {
                    float sum = 0.0f;
                    for (int c : channels) sum += tables[size_t(c + 1)].size() > size_t(i) ? tables[size_t(c + 1)][size_t(i)] : 0.0f;
                    tables[0][size_t(i)] = sum / float(channels.size());
                }
            } else {
                mPanel->sampleCurve(tables[0], 0, n, 1.0f);
            }
            const auto drawCurve = [&](const CqvArrayF& table, const QColor& colour) {
                if (bottom <= mTopMargin || table.size() < size_t(n)) return;
                QPainterPath path;
                for (int k = 0; k < n; ++k) {
                    const double v = mCmyMode ? 1.0 - table[size_t(k)] : table[size_t(k)];
                    // CMY mirrors both axes. With a left margin of 1 and n = 100, sample 0 is
                    // drawn at x = 1 in RGB and at x = 100 in CMY.
                    const QPointF pt(mCmyMode ? mLeftMargin + n - 1 - k : mLeftMargin + k, bottom - (bottom - mTopMargin) * v);
                    if (k == 0)
                        path.moveTo(pt);
                    else
                        path.lineTo(pt);
                }
                p.save();
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(QPen(colour, 1.1));
                p.setBrush(Qt::NoBrush);
                p.drawPath(path);
                p.restore();
            };
            if (mChannelCount < 2) {
                drawCurve(tables[0], greyCurve);
            } else {
                // Drawn from the last channel to the first, so the first lies on top where curves
                // meet. The mean comes last and only when all three are selected.
                for (int k = mChannelCount; k >= 1; --k)
                    if (isSelected(k - 1)) drawCurve(tables[size_t(k)], channelColour(k, false, mCmyMode, mChannelCount));
                if (mPlaneMode == 7) drawCurve(tables[0], greyCurve);
            }
            if (bottom > mTopMargin && mPointCount >= 1) {
                const QColor colour = channelColour(int(mPlaneMode), true, mCmyMode, mChannelCount);
                for (int i = 0; i < mPointCount; ++i) {
                    double x = 0.0, y = 0.0;
                    for (int c : channels) {
                        x += double(mPanel->curvePointX(c, i));
                        y += double(mPanel->curvePointValue(c, i));
                    }
                    if (!channels.empty()) {
                        x /= double(channels.size());
                        y /= double(channels.size());
                    }
                    x = clamp01UpperFirst(x);
                    y = clamp01UpperFirst(y);
                    // Painting is what reports a changed mean to the outside. The signal goes out
                    // before the new point is stored, so a receiver calling shownPoint still gets
                    // the old one.
                    if (y != mShownPoints[size_t(i)].y) emit signalEarValue(i, y);
                    mShownPoints[size_t(i)] = CqvPointD(x, y);
                    const int t = nearest((n - 1) * x);
                    const int px = mCmyMode ? mLeftMargin + n - 1 - t : mLeftMargin + t;
                    const int py = bottom - nearest((bottom - mTopMargin) * (mCmyMode ? 1.0 - y : y));
                    // Both corners of a QRect built this way are included, so a half size of 2
                    // covers px - 3 to px + 2, which is 6 pixels.
                    const QRect square(QPoint(px - mPointHalfSize - 1, py - mPointHalfSize - 1),
                        QPoint(px + mPointHalfSize, py + mPointHalfSize));
                    if (mActiveFlags[size_t(i)]) {
                        p.fillRect(square, colour);
                    } else {
                        p.setPen(QPen(colour, 1));
                        p.setBrush(Qt::NoBrush);
                        // A one pixel pen draws an outline one pixel wider than its rectangle;
                        // shrinking it makes hollow squares as large as filled ones.
                        p.drawRect(square.adjusted(0, 0, -1, -1));
                    }
                }
            }
        }
    }
    QPainter widgetPainter(this);
    widgetPainter.drawImage(0, 0, image);
}
