/*
 * Turns mouse drags into edits of the current mask, which the trackers reach through the masks
 * object of the preview area. Several trackers already act in their constructor, at the press;
 * track() then receives the drag steps and finally the release, told apart by isFinish(). A
 * release ends in finishEdit(), which hands control name, action and follow-up to the context, or
 * in registerAgain(), which keeps the tool armed. Polygon points alone may arrive late, through a
 * timer, so that tracker has to stop the timer before it finishes.
 */
#include "Preview/Mouse/qvPreviewMouseTrackerMasks.h"

#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskPolygon.h"
#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include <cmath>

namespace {
double distance(const CqvPointD& a, const CqvPointD& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

// ---- the common part ----

CqvPreviewMouseTracker_DrawMask::CqvPreviewMouseTracker_DrawMask(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker(area, startPoint), mControlName(controlName), mAction(action)
{ }

void CqvPreviewMouseTracker_DrawMask::finishEdit(int followUp) const
{
    mPreviewArea->finishMask(mControlName, mAction, followUp, false);
}

// Name and action must both match for the tool to count as armed; the same action under another
// control name is registered anew.
void CqvPreviewMouseTracker_DrawMask::registerAgain() const
{
    // Registering an armed tool once more would switch it off.
    if (mPreviewArea->getFilterActionType() == mAction && mPreviewArea->getFilterActionName() == mControlName) return;
    mPreviewArea->registerFilterAction(mControlName, mAction);
}

bool CqvPreviewMouseTracker_DrawMask::hasArea() const
{
    return mPreviewArea->zoom().getAreaInches().hasArea();
}

void CqvPreviewMouseTracker_DrawMask::redraw() const
{
    mPreviewArea->drawScanFrames(false, false);
}

// ---- polygon ----

CqvPreviewMouseTracker_DrawMaskPolygon::CqvPreviewMouseTracker_DrawMaskPolygon(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker_DrawMask(area, startPoint, controlName, action)
{
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &CqvPreviewMouseTracker_DrawMaskPolygon::slotScheduledMaskPoint);
    // The timer is set up first because schedule() uses it. The press point goes through the same
    // path as later points; with no previous point time it is never held back.
    if (hasArea()) schedule(startPoint, false);
}

CqvPreviewMouseTracker_DrawMaskPolygon::~CqvPreviewMouseTracker_DrawMaskPolygon()
{
    mTimer.stop();
    disconnect(&mTimer, nullptr, this, nullptr);
}

// Either hands the point to the mask now or parks it in mPendingPoint. Forced points skip the
// distance and pace tests, but the current mask must still be a polygon, so a parked point is
// dropped if that has changed meanwhile.
void CqvPreviewMouseTracker_DrawMaskPolygon::schedule(const CqvPointD& point, bool forced)
{
    auto* polygon = qobject_cast<CqvMaskPolygon*>(mPreviewArea->masks().getCurrentMask());
    if (!polygon) return;
    // last() may only be called on a non-empty list, so isEmpty() has to be tested before it. The
    // first point of a new polygon has nothing to be compared with and passes straight on.
    if (!forced && !polygon->isEmpty() && !polygon->polygons().last().isEmpty()) {
        const QPointF last = polygon->lastPoint();
        const double d = distance(point, CqvPointD(last.x(), last.y()));
        // A repeated position adds nothing and leaves a waiting point and its timer as they are.
        if (d == 0.0) return;
        const CqvRectD visible = mPreviewArea->zoom().getVisibleAreaInches();
        // The limit scales with the visible area, so it shrinks as the view zooms in. A visible
        // area of 3 by 4 inches has a diagonal of 5, which gives 0.1 inch: a point 0.05 inch away
        // after 100 ms waits, but after 250 ms it is taken at once.
        const double near = kNearFraction * std::hypot(visible.width(), visible.height());
        const bool recent = mLastPointTime.isValid() && mLastPointTime.msecsTo(QDateTime::currentDateTime()) < kPaceMs;
        if (recent && d < near) {
            mPendingPoint = point;
            // Starting a running timer restarts it, so each further near point replaces the parked
            // one and begins the 500 ms again.
            mTimer.start(kPendingMs);
            return;
        }
    }
    // An accepted point overtakes a parked one; otherwise the older point would be added after the
    // newer.
    mTimer.stop();
    mPreviewArea->masks().forwardPointToMask(point);
    redraw();
    mLastPointTime = QDateTime::currentDateTime();
}

void CqvPreviewMouseTracker_DrawMaskPolygon::slotScheduledMaskPoint()
{
    schedule(mPendingPoint, true);
}

void CqvPreviewMouseTracker_DrawMaskPolygon::track(const CqvPointD& point, int finish)
{
    if (!hasArea()) return;
    if (!isFinish(finish)) {
        schedule(point, false);
        return;
    }
    // A point still waiting is dropped here, so the timer cannot add it after the edit has
    // finished. The release position itself is not added. Action 31 goes on with follow-up 28, an
    // action such as 28 ends with 0.
    mTimer.stop();
    finishEdit(addOrSubtractFollowUp());
}

// ---- path ----

CqvPreviewMouseTracker_DrawPath::CqvPreviewMouseTracker_DrawPath(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker_DrawMask(area, startPoint, controlName, action)
{
    mPreviewArea->masks().forwardPointToMask(startPoint);
}

// The constructor has set the point, so drag steps only move it. The area check sits in the drag
// branch, so a release arms the tool again with or without an area.
void CqvPreviewMouseTracker_DrawPath::track(const CqvPointD& point, int finish)
{
    if (!isFinish(finish)) {
        if (!hasArea()) return;
        mPreviewArea->masks().moveMaskPoint(point);
        redraw();
        return;
    }
    // The path stays open for the next press.
    registerAgain();
}

CqvPreviewMouseTracker_ClosePath::CqvPreviewMouseTracker_ClosePath(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker_DrawMask(area, startPoint, controlName, action)
{
    mPreviewArea->masks().closeCurrentMask();
    redraw();
}

// The path was closed at the press; drag steps still shape the mask point before the release
// finishes the edit.
void CqvPreviewMouseTracker_ClosePath::track(const CqvPointD& point, int finish)
{
    if (!isFinish(finish)) {
        mPreviewArea->masks().moveMaskPoint(point);
        redraw();
        return;
    }
    finishEdit(addOrSubtractFollowUp());
    redraw();
}

CqvPreviewMouseTracker_ChangePathPoint::CqvPreviewMouseTracker_ChangePathPoint(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker_DrawMask(area, startPoint, controlName, action)
{
    // The selection made here is what moveSelectedPathPoint() works on during the drag.
    mPreviewArea->masks().selectPathPointAt(startPoint);
}

void CqvPreviewMouseTracker_ChangePathPoint::track(const CqvPointD& point, int finish)
{
    if (!isFinish(finish)) {
        if (!hasArea()) return;
        mPreviewArea->masks().moveSelectedPathPoint(point);
        redraw();
        return;
    }
    // Only action 28 with a release away from the press finishes the edit, and 28 as follow-up
    // keeps editing on. A plain click, or another action, just keeps the tool armed.
    if (mAction == 28 && point != mStartPoint)
        finishEdit(28);
    else
        registerAgain();
}

// ---- moving the mask ----

CqvPreviewMouseTracker_MoveMask::CqvPreviewMouseTracker_MoveMask(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker_DrawMask(area, startPoint, controlName, action), mLastPoint(startPoint)
{ }

void CqvPreviewMouseTracker_MoveMask::track(const CqvPointD& point, int finish)
{
    if (!hasArea()) return;
    // The release only ends the edit: the mask stays where the last drag step put it, also when
    // the pointer was let go outside the view, where the drag steps stopped.
    if (isFinish(finish)) {
        finishEdit(28);
    } else if (mPreviewArea->masks().getCurrentMask()) {
        // Steps are relative to the previous position, not to the press: from x = 1 over 1.5 to
        // 1.7 the mask moves by 0.5 and then 0.2. mLastPoint must follow each step, or the earlier
        // shifts would be applied again.
        mPreviewArea->masks().moveMaskBy(CqvPointD(point.x - mLastPoint.x, point.y - mLastPoint.y));
        mLastPoint = point;
    }
    redraw();
}

// ---- defect marks ----

CqvPreviewMouseTracker_MarkQLRErrors::CqvPreviewMouseTracker_MarkQLRErrors(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker_DrawMask(area, startPoint, controlName, action)
{
    mPreviewArea->masks().forwardPointToMask(startPoint);
    redraw();
}

// The release point is painted too, and before finishEdit(), so that it belongs to the finished
// stroke.
void CqvPreviewMouseTracker_MarkQLRErrors::track(const CqvPointD& point, int finish)
{
    mPreviewArea->masks().forwardPointToMask(point);
    // The tool stays on for the next stroke.
    if (isFinish(finish)) finishEdit(mAction);
    redraw();
}

// ---- the clone tool ----

CqvPreviewMouseTracker_CloneToolStamp::CqvPreviewMouseTracker_CloneToolStamp(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const QString& controlName, int action)
    : CqvPreviewMouseTracker_DrawMask(area, startPoint, controlName, action)
{
    // The point must be in the mask before applyCloneStrokes() runs. Because this happens at the
    // press, a click without a drag still stamps once.
    mPreviewArea->masks().forwardPointToMask(startPoint);
    mPreviewArea->applyCloneStrokes();
    mPreviewArea->showCloneSourceMarker(startPoint, false);
}

void CqvPreviewMouseTracker_CloneToolStamp::track(const CqvPointD& point, int finish)
{
    if (!isFinish(finish)) {
        mPreviewArea->masks().forwardPointToMask(point);
        mPreviewArea->applyCloneStrokes();
        mPreviewArea->showCloneSourceMarker(point, false);
        return;
    }
    // The release adds no point of its own; the stroke ends with the last drag step. The marker
    // call differs from the drag steps in its last argument, true instead of false.
    finishEdit(mAction);
    mPreviewArea->showCloneSourceMarker(point, true);
}
