/*
 * Handles the drags that change the view or the measuring marks: zoom rectangle, 100 % pan,
 * densitometer point and IT8 polygon. Positions are worked out from the state at the press plus
 * the whole pointer offset, not summed up step by step, so rounding does not build up and a
 * limited drag follows again when the pointer returns. Drag steps show an interim result through
 * the preview area; the release commits it, by zooming, applying the temporary view or fitting the
 * front frame.
 */
#include "Preview/Mouse/qvPreviewMouseTrackerView.h"

#include "Preview/Display/qvDensitometer.h"
#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- zoom rubber band ----

void CqvPreviewMouseTracker_DrawRectForZoom::track(const CqvPointD& point, int finish)
{
    CqvPreviewMouseContext* area = mPreviewArea;
    if (!area->zoom().getAreaInches().hasArea()) return;
    // Without Ctrl the rectangle stays a single point, so a release then zooms nowhere. The min
    // and max calls allow a drag in any direction: from (3, 4) to (1, 6) gives left 1, top 4,
    // right 3, bottom 6.
    CqvRectD rect(mStartPoint.x, mStartPoint.y, mStartPoint.x, mStartPoint.y);
    if (mCtrlHeld)
        rect = CqvRectD(std::min(mStartPoint.x, point.x), std::min(mStartPoint.y, point.y),
            std::max(mStartPoint.x, point.x), std::max(mStartPoint.y, point.y));
    if (rect.hasArea()) rect = area->zoom().snapToPreviewPixels(rect);
    // Set before drawing, so that the redraw finds the current rectangle.
    area->zoom().setPendingZoomRect(rect);
    if (!isFinish(finish)) {
        area->drawScanFrames(false, false);
        return;
    }
    area->zoom().clearZoomRectangle();
    if (rect.hasArea()) {
        // The unzoomed bitmaps have to be kept before zoomToArea() changes the view, and only
        // while the preview is not zoomed yet.
        if (!area->zoom().isZoomed(0.0)) area->storedPreviews().keepUnzoomedBitmaps();
        area->navigator().setNavigatorMode(2);
        // After a successful zoom nothing more is drawn here. A refused zoom or an empty rectangle
        // falls through to the redraw, which runs with the rubber band already cleared.
        if (area->zoom().zoomToArea(rect, true, false, area->zoom().getZoomScale(rect, false), true)) return;
    }
    area->drawScanFrames(false, false);
}

// ---- 100 % pan ----

CqvPreviewMouseTracker_MovePreview100::CqvPreviewMouseTracker_MovePreview100(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint)
    : CqvPreviewMouseTracker(area, startPoint)
{
    mStartVisibleArea = area->zoom().getVisibleArea();
    mCurrent = mStartVisibleArea;
}

// The offset is subtracted, so dragging right shows what lies further left. It is a copy, cut down
// per side until the view fits: view 2 to 6 in bounds 0 to 10 with offset 3 would start at -1, so
// the offset becomes 2 and the view 0 to 4. The size of the view is kept.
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
    CqvPreviewMouseContext* area = mPreviewArea;
    if (isFinish(finish)) {
        // The view lands where the drag left it.
        area->zoom().applyTemporaryVisibleArea();
        return;
    }
    if (point == mStartPoint) return;
    const CqvPointD d(point.x - mStartPoint.x, point.y - mStartPoint.y);
    mCurrent = pannedView(mStartVisibleArea, d, area->zoom().getFrontFrameAreaInches(false));
    area->zoom().setTemporaryVisibleAreaInches(mCurrent);
}

// ---- densitometer point ----

CqvPreviewMouseTracker_MoveDensitometerPoint::CqvPreviewMouseTracker_MoveDensitometerPoint(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, CqvDensitometer* densitometer, bool created)
    : CqvPreviewMouseTracker(area, startPoint), mDensitometer(densitometer), mCreated(created)
{
    if (mDensitometer) {
        const CqvPointD p = mDensitometer->getPosition();
        // Keeps the distance between pointer and point, so the point does not jump at the first
        // step: point at 5.00, press at 5.02, pointer at 6.02 puts it at 6.00.
        mOffset = CqvPointD(p.x - startPoint.x, p.y - startPoint.y);
    }
}

void CqvPreviewMouseTracker_MoveDensitometerPoint::track(const CqvPointD& point, int finish)
{
    CqvPreviewMouseContext* area = mPreviewArea;
    // mCreated keeps the click that has just set a new point from deleting it again. The pointer
    // is cleared after the removal so that it is not used any more.
    if (isFinish(finish) && point == mStartPoint && !mCreated && mDensitometer) {
        area->densitometers().removeFixedDensitometer(mDensitometer);
        mDensitometer = nullptr;
    } else if (mDensitometer) {
        const CqvScanFrame* front = area->getFrontFrame();
        const double r = front ? front->getOutResDPI() : 0.0;
        const CqvPointD q(point.x + mOffset.x, point.y + mOffset.y);
        // Without a resolution every other point is too near.
        const double tolerance = r > 0.0 ? kMinimumOutputPixels / r : std::numeric_limits<double>::infinity();
        if (!area->findFixedDensitometerNear(q, tolerance, mDensitometer)) mDensitometer->slotSetPosition(q, r);
    }
    area->drawScanFrames(false, false);
}

// ---- IT8 polygon ----

namespace {
// Needs at least one point, since the first one starts the rectangle; applyPolygon() checks the
// size before calling. Points (1, 2), (4, 1), (3, 5) give left 1, top 1, right 4, bottom 5.
CqvRectD boundsOf(const CqvPolygonD& polygon)
{
    CqvRectD r(polygon.at(0).x, polygon.at(0).y, polygon.at(0).x, polygon.at(0).y);
    for (int i = 1; i < polygon.size(); ++i) {
        const CqvPointD& p = polygon.at(i);
        r = CqvRectD(std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y));
    }
    return r;
}
} // namespace

void CqvPreviewMouseTracker_MoveIT8::applyPolygon(const CqvPolygonD& polygon, int finish) const
{
    mPreviewArea->slotSetCalibrationPolygonInches(polygon);
    if (isFinish(finish) && polygon.size() > 0)
        applyAreaToFrame(mPreviewArea->getFrontFrame(), CqvRotatedRectD(boundsOf(polygon), 0.0));
}

void CqvPreviewMouseTracker_MoveIT8::track(const CqvPointD& point, int finish)
{
    if (point == mStartPoint || mStartPolygon.size() == 0) return;
    const CqvRectD a = mPreviewArea->zoom().getAreaInches();
    CqvPolygonD moved = mStartPolygon;
    for (int i = 0; i < moved.size(); ++i) {
        CqvPointD& p = moved[i];
        p = CqvPointD(p.x + point.x - mStartPoint.x, p.y + point.y - mStartPoint.y);
        // One corner outside refuses the whole step, which keeps the shape intact. With an area
        // from 0 to 10 and a corner at 9, an offset of 2 is refused and 0.5 is taken. Only the
        // local copy has changed by then.
        if (p.x < a.left || p.x > a.right || p.y < a.top || p.y > a.bottom) {
            // A refused release still puts the frame over where the polygon stopped.
            if (isFinish(finish)) applyPolygon(mPreviewArea->marks().getCalibrationPolygonInches(), finish);
            return;
        }
    }
    applyPolygon(moved, finish);
}

void CqvPreviewMouseTracker_ResizeIT8::track(const CqvPointD& point, int finish)
{
    // The range check also covers an empty polygon and a corner of -1.
    if (mCorner < 0 || mCorner >= mStartPolygon.size() || point == mStartPoint) return;
    const CqvRectD a = mPreviewArea->zoom().getAreaInches();
    CqvPolygonD changed = mStartPolygon;
    const CqvPointD& c = mStartPolygon.at(mCorner);
    // Each axis is limited by itself, so the corner slides along the border instead of stopping: a
    // corner at x = 9 dragged by 3 in an area ending at 10 lands on 10, while y still follows.
    changed[mCorner] = CqvPointD(std::clamp(c.x + point.x - mStartPoint.x, a.left, a.right),
        std::clamp(c.y + point.y - mStartPoint.y, a.top, a.bottom));
    applyPolygon(changed, finish);
}
