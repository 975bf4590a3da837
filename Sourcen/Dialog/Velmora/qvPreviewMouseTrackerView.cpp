/*
 * Turns mouse drags in the preview into zooming, panning and moving measuring points. Each tracker
 * keeps the point where its drag began and gets the mouse positions through track(), where
 * isFinish(finish) tells a move from the end of the drag. The trackers hold hardly any state of
 * their own: they show intermediate results through the shared CqvPreviewArea and hand it the
 * final one there too.
 */
#include "Dialog/Velmora/qvPreviewMouseTrackerView.h"

#include "Dialog/Velmora/qvDensitometer.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Scan/qvScanFrame.h"

#include <algorithm>
#include <cmath>

// ---- zoom rubber band ----

void CqvPreviewMouseTracker_DrawRectForZoom::track(const CqvPointD& point, int finish)
{
    CqvPreviewArea* area = mPreviewArea;
    if (!area->getAreaInches().hasArea()) return;
    // The rectangle starts with no extent at the start point and grows only while mCtrlHeld is
    // set, so a drag without it ends in a plain redraw.
    CqvRectD rect(mStartPoint.x, mStartPoint.y, mStartPoint.x, mStartPoint.y);
    if (mCtrlHeld)
        rect = CqvRectD(std::min(mStartPoint.x, point.x), std::min(mStartPoint.y, point.y),
            std::max(mStartPoint.x, point.x), std::max(mStartPoint.y, point.y));
    if (rect.hasArea()) rect = area->snapToPreviewPixels(rect);
    area->setPendingZoomRect(rect);
    if (!isFinish(finish)) {
        area->drawScanFrames(false, false);
        return;
    }
    // The band is taken off the area before zooming; the local rect still holds the target. If
    // zoomToArea() fails, control falls through to the redraw at the end.
    area->clearZoomRectangle();
    if (rect.hasArea()) {
        if (!area->isZoomed(0.0)) area->keepUnzoomedBitmaps();
        area->setNavigatorMode(2);
        if (area->zoomToArea(rect, true, false, area->getZoomScale(rect, false), true)) return;
    }
    area->drawScanFrames(false, false);
}

// ---- 100 % pan ----

CqvPreviewMouseTracker_MovePreview100::CqvPreviewMouseTracker_MovePreview100(
    CqvPreviewArea* area, const CqvPointD& startPoint)
    : CqvPreviewMouseTracker(area, startPoint)
{
    mStartVisibleArea = area->getVisibleArea();
    mCurrent = mStartVisibleArea;
}

// Moves view v against the drag d and limits d so that the result stays inside r. With v from 2 to
// 4, r from 0 to 10 and a drag of 3, the left edge would land at -1, so d becomes 2 and the view 0
// to 2. The size of v never changes.
CqvRectD CqvPreviewMouseTracker_MovePreview100::pannedView(const CqvRectD& v, CqvPointD d, const CqvRectD& r)
{
    if (v.left - d.x < r.left) d.x = v.left - r.left;
    if (v.right - d.x > r.right) d.x = v.right - r.right;
    if (v.top - d.y < r.top) d.y = v.top - r.top;
    if (v.bottom - d.y > r.bottom) d.y = v.bottom - r.bottom;
    return CqvRectD(v.left - d.x, v.top - d.y, v.right - d.x, v.bottom - d.y);
}

void CqvPreviewMouseTracker_MovePreview100::track(const CqvPointD& point, int finish)
{
    CqvPreviewArea* area = mPreviewArea;
    if (isFinish(finish)) {
        // The view lands where the drag left it.
        if (mCurrent.hasArea() && mCurrent != area->getVisibleAreaInches())
            area->zoomToArea(mCurrent, true, false, area->getZoomScale(mCurrent, false), true);
        area->setTemporaryVisibleAreaInches(CqvRectD());
        return;
    }
    if (point == mStartPoint) return;
    // The shift is measured from the start of the drag and applied to the view of that moment, so
    // clamped steps do not add up to a drift.
    const CqvPointD d(point.x - mStartPoint.x, point.y - mStartPoint.y);
    mCurrent = pannedView(mStartVisibleArea, d, area->getFrontFrameAreaInches(false));
    area->setTemporaryVisibleAreaInches(mCurrent);
}

// ---- densitometer point ----

CqvPreviewMouseTracker_MoveDensitometerPoint::CqvPreviewMouseTracker_MoveDensitometerPoint(
    CqvPreviewArea* area, const CqvPointD& startPoint, CqvDensitometer* densitometer, bool created)
    : CqvPreviewMouseTracker(area, startPoint), mDensitometer(densitometer), mCreated(created)
{
    if (mDensitometer) {
        const CqvPointD p = mDensitometer->getPosition();
        // The distance between the point and the mouse at the start is kept, so that the point
        // does not jump to the cursor on the first move.
        mOffset = CqvPointD(p.x - startPoint.x, p.y - startPoint.y);
    }
}

bool CqvPreviewMouseTracker_MoveDensitometerPoint::otherPointNear(const CqvPointD& q, double tolerance) const
{
    for (const CqvDensitometer* other : mPreviewArea->getFixedDensitometers()) {
        if (other == mDensitometer) continue;
        const CqvPointD p = other->getPosition();
        if (std::hypot(p.x - q.x, p.y - q.y) <= tolerance) return true;
    }
    return false;
}

void CqvPreviewMouseTracker_MoveDensitometerPoint::track(const CqvPointD& point, int finish)
{
    CqvPreviewArea* area = mPreviewArea;
    // A click without movement removes an existing point, whereas one just created by this same
    // press stays. The pointer is cleared because the area no longer lists the point.
    if (isFinish(finish) && point == mStartPoint && !mCreated && mDensitometer) {
        area->removeFixedDensitometer(mDensitometer);
        mDensitometer = nullptr;
    } else if (mDensitometer) {
        const CqvScanFrame* front = area->getFrontFrame();
        const double r = front ? front->getOutResDPI() : 0.0;
        const CqvPointD q(point.x + mOffset.x, point.y + mOffset.y);
        // Without a resolution every other point is too near.
        const double tolerance = r > 0.0 ? kMinimumOutputPixels / r : 1e300;
        // A position too near another point is skipped, and the point waits at its last accepted
        // place until the mouse is clear again.
        if (!otherPointNear(q, tolerance)) mDensitometer->slotSetPosition(q, r);
    }
    area->drawScanFrames(false, false);
}
