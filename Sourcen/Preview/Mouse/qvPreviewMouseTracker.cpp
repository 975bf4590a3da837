/*
 * Turns mouse events into track calls and gives the trackers their shared steps for changing a
 * frame. The held keys are recorded before track runs, so a step sees the keys of its own event.
 * During a drag a new area is set on the frame directly or through the frame editor; on release
 * finishGeometryChange brings pictures and lists up to date. The editor's skip flag is raised
 * round each such change, and every way out has to lower it again.
 */
#include "Preview/Mouse/qvPreviewMouseTracker.h"

#include "Dialog/qvFrameEditor.h"
#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvScanFrameThumbnails.h"

void CqvPreviewMouseTracker::setModifiers(Qt::KeyboardModifiers modifiers)
{
    mCtrlHeld = modifiers.testFlag(Qt::ControlModifier);
    mShiftHeld = modifiers.testFlag(Qt::ShiftModifier);
}

void CqvPreviewMouseTracker::drag(const CqvPointD& point, Qt::KeyboardModifiers modifiers)
{
    setModifiers(modifiers);
    track(point, 0);
}

void CqvPreviewMouseTracker::release(const CqvPointD& point, Qt::KeyboardModifiers modifiers)
{
    setModifiers(modifiers);
    // Qt's Shift bit, 0x02000000, lies above the low byte: a release gives 1 without Shift and
    // 0x02000001 with it, and isFinish is true for both.
    track(point, 1 | (mShiftHeld ? int(Qt::ShiftModifier) : 0));
}

bool CqvPreviewMouseTracker::fitsAllowedArea(const CqvRotatedRectD& area) const
{
    // A turned frame is judged by the upright rectangle round it. The move, resize and rotate
    // trackers skip a step that fails, so the frame stays at the last area that fitted.
    return mPreviewArea->zoom().isInsideNavigatorArea(area.boundingRect());
}

void CqvPreviewMouseTracker::resetFocus(CqvScanFrame* frame)
{
    if (!frame) return;
    // A point the user picked goes when the area leaves it; until then it stays.
    const SqvFocusInfo& focus = frame->getFocusInfo();
    const CqvPointD point(focus.autoFocusX, focus.autoFocusY);
    CqvScanFrameScanType& scanType = frame->scanType();
    if (scanType.isManualFocusPointChosen() && !frame->geometry().isInsideArea(point))
        scanType.setManualFocusPoint(point, false);
    // Asked again instead of in an else: a point dropped just above lets the focus go to the
    // centre in the same call.
    if (!scanType.isManualFocusPointChosen()) scanType.setAutoFocusToCentre(focus.doAutoFocus, true);
}

void CqvPreviewMouseTracker::applyAreaToFrame(CqvScanFrame* frame, const CqvRotatedRectD& area) const
{
    if (!frame) return;
    CqvFrameEditor* editor = mPreviewArea->getFrameEditor();
    if (editor) editor->slotSetSkipUpdateScanFrame(true);
    frame->setAreaInches(area);
    if (editor) editor->slotSetSkipUpdateScanFrame(false);
}

void CqvPreviewMouseTracker::resizeThroughEditor(
    CqvScanFrame* frame, const CqvRotatedRectD& area, int corner, int edge, bool final) const
{
    if (!frame) return;
    CqvFrameEditor* editor = mPreviewArea->getFrameEditor();
    if (!editor || mPreviewArea->getFrameInEditor() != frame) {
        // The final step has nothing to set, as the resize tracker then passes the area the frame
        // already has.
        if (!final) applyAreaToFrame(frame, area);
        return;
    }
    editor->slotSetSkipUpdateScanFrame(true);
    editor->resizeAreaInches(area, corner, edge, final);
    editor->slotSetSkipUpdateScanFrame(false);
}

void CqvPreviewMouseTracker::turnThroughEditor(
    CqvScanFrame* frame, const CqvRotatedRectD& area, const CqvSizeD& scale) const
{
    if (!frame) return;
    CqvFrameEditor* editor = mPreviewArea->getFrameEditor();
    if (!editor || mPreviewArea->getFrameInEditor() != frame) {
        applyAreaToFrame(frame, area);
        if (scale.width != frame->getScale().width || scale.height != frame->getScale().height)
            frame->setScale(scale, false);
        return;
    }
    editor->slotSetSkipUpdateScanFrame(true);
    editor->slotSetAreaInchesAndScaleIgnoringLocks(area, scale);
    editor->slotSetSkipUpdateScanFrame(false);
}

QRegion CqvPreviewMouseTracker::pixelRegion(const CqvRotatedRectD& area) const
{
    const CqvRect r = mPreviewArea->zoom().inchesRectToPreviewPixelsClamped(area.boundingRect());
    // One pixel comes off each way, so a width of 20 gives 19, and a side of 1 would leave
    // nothing.
    if (r.width() < 2 || r.height() < 2) return QRegion();
    return QRegion(r.left, r.top, r.width() - 1, r.height() - 1);
}

void CqvPreviewMouseTracker::finishGeometryChange(
    CqvScanFrame* frame, const CqvRotatedRectD& oldArea, EqvGeometryFinish kind)
{
    mPreviewArea->slotFrontFrameDimensionsChanged();
    if (!frame) return;
    const QRegion oldRegion = pixelRegion(oldArea);
    // Read from the frame, so its final area must be set before this method is called.
    const QRegion newRegion = pixelRegion(frame->getAreaInches());
    // The difference is empty when the old place already covered every new pixel, and also when
    // the new region is itself empty. An empty old region takes the full update below.
    if (kind == EqvGeometryFinish::Move && !oldRegion.isEmpty() && newRegion.subtracted(oldRegion).isEmpty()) {
        // Shrunk inside its old place: what it no longer covers shows the frames below.
        const QRect old = oldRegion.boundingRect();
        // QRect's right and bottom are the last pixels inside: left 10 and width 19 give 28, and
        // adding 1 makes the edge 29.
        mPreviewArea->slotRepaintPreview(CqvRect(old.left(), old.top(), old.right() + 1, old.bottom() + 1));
        frame->thumbnails().requestJobManagerThumbnail(CqvRect());
    } else {
        if (kind == EqvGeometryFinish::Resize)
            frame->thumbnails().requestJobManagerThumbnail(
                mPreviewArea->zoom().inchesRectToPreviewPixelsClamped(frame->getAreaInches().boundingRect()));
        frame->refreshGlobalFrameListEntry();
        mPreviewArea->collect().queueUpdateRequestsForRegion(newRegion);
        frame->slotRequestUpdateOutBitmap(newRegion);
    }
    // Until its new output is there, no list shows the frame where it was.
    frame->thumbnails().dropCachedThumbnail();
    // The densitometer's orientation picture shows the frame as it now lies.
    mPreviewArea->densitometers().updateOrientationLabel();
}
