// The zoom's front-frame geometry, clamps, render-scale step and zoom rectangle.
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Geometry/qvPreviewGeometryContext.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRenderScaleThread.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <algorithm>
#include <memory>

namespace {
// Cuts a rectangle to the limit edge by edge. One wholly outside comes back with crossed edges: 5
// to 6 cut to 0 to 4 gives left 5 and right 4.
CqvRectD clampInto(const CqvRectD& r, const CqvRectD& limit)
{
    return CqvRectD(std::max(r.left, limit.left), std::max(r.top, limit.top), std::min(r.right, limit.right),
        std::min(r.bottom, limit.bottom));
}

// Equal edges count as inside, so an area that was cut to the limit still passes.
bool insideEdgesIncluded(const CqvRectD& inner, const CqvRectD& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

CqvRect normalised(int left, int top, int right, int bottom)
{
    return CqvRect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}
} // namespace

// ---- front-frame geometry and clamps ----

CqvRectD CqvPreviewAreaZoom::getFrontFrameAreaInches(bool exact) const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return CqvRectD();
    CqvRectD area = front->getAreaInches().boundingRect();
    // Unless the exact box is asked for, 3 % is added at each side so that the view shows a little
    // around the frame. The cut below keeps that margin within the scan area.
    if (!exact) {
        const double dx = area.width() * 0.03, dy = area.height() * 0.03;
        area = CqvRectD(area.left - dx, area.top - dy, area.right + dx, area.bottom + dy);
    }
    return clampToAreaInches(area);
}

// The outputs may be used only when this returns true. Without a front frame, pixelsPerInch and
// size are left as they came in, while area is already overwritten. 4 inches at 300 pixels per
// inch give a size of 1200.
bool CqvPreviewAreaZoom::getFrontFrameOutputGeometry(
    CqvRectD& area, CqvPointD& pixelsPerInch, CqvSizeT<int>& size, bool exact) const
{
    area = getFrontFrameAreaInches(exact);
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return false;
    const CqvSizeD scaled = front->getScaledResolution();
    pixelsPerInch = CqvPointD(scaled.width, scaled.height);
    size = CqvSizeT<int>(roundHalfAwayFromZero(area.width() * scaled.width), roundHalfAwayFromZero(area.height() * scaled.height));
    return area.hasArea() && scaled.width != 0.0 && scaled.height != 0.0 && size.width != 0 && size.height != 0;
}

// Like getFrontFrameOutputGeometry, but for the stored 100 % area. On false, size may not have
// been set. A sliver that rounds to no pixels fails as well.
bool CqvPreviewAreaZoom::getPreview100Geometry(CqvRectD& area, CqvSizeD& resolution, CqvSizeT<int>& size) const
{
    area = mPreview100AreaInches.hasArea() ? clampToAreaInches(mPreview100AreaInches) : CqvRectD();
    const CqvScanFrame* front = mArea.getFrontFrame();
    resolution = front ? front->getScaledResolution() : CqvSizeD();
    if (!area.hasArea() || !(resolution.width > 0.0) || !(resolution.height > 0.0)) return false;
    size = CqvSizeT<int>(roundHalfAwayFromZero(area.width() * resolution.width), roundHalfAwayFromZero(area.height() * resolution.height));
    return size.width > 0 && size.height > 0;
}

CqvRectD CqvPreviewAreaZoom::clampToAreaInches(const CqvRectD& rect) const
{
    return clampInto(rect, mAreaInches);
}

CqvRectD CqvPreviewAreaZoom::clampToVisibleArea(const CqvRectD& rect) const
{
    return clampInto(rect, mVisibleAreaInches);
}

// A point names a pixel, so its limit is size - 1: in a bitmap 800 wide, 900 becomes 799.
CqvPointT<int> CqvPreviewAreaZoom::clampPointToBitmap(const CqvPointT<int>& point) const
{
    return CqvPointT<int>(std::clamp(point.x, 0, std::max(0, mArea.getInBitmapSize().width - 1)),
        std::clamp(point.y, 0, std::max(0, mArea.getInBitmapSize().height - 1)));
}

CqvRect CqvPreviewAreaZoom::clampRectToBitmap(const CqvRect& rect) const
{
    // Edges may reach size itself, as right and bottom are exclusive: in a bitmap 800 wide, an
    // edge at 900 becomes 800. The test for values below 1 takes in negative ones.
    const auto limit = [](int value, int size) { return value < 1 ? 0 : std::min(value, size); };
    return normalised(limit(rect.left, mArea.getInBitmapSize().width), limit(rect.top, mArea.getInBitmapSize().height),
        limit(rect.right, mArea.getInBitmapSize().width), limit(rect.bottom, mArea.getInBitmapSize().height));
}

// ---- render scale ----

void CqvPreviewAreaZoom::startRenderScale(CqvScanFrame* frame, bool forBackFrame)
{
    if (!frame) return;
    // The front frame can do without a scaling job when finished pixels exist: first its full-area
    // result, then a 100 % bitmap that covers the whole grown area. The back frame goes straight
    // to scaling.
    if (!forBackFrame) {
        if (frame->hasFullAreaResult()) {
            mArea.startFrontFrameCopy(true);
            return;
        }
        if (frame->hasBitmap100()
            && insideEdgesIncluded(getFrontFrameAreaInches(false), frame->bitmaps().getBitmap100AreaInches())) {
            mArea.startFrontFrameCopy(false);
            return;
        }
    }
    const CqvRectD area = getFrontFrameAreaInches(false);
    std::unique_ptr<CqvBitmapBase> source;
    // When the frame with its margin lies in view, the source is cut from the current preview at
    // its own pixels per inch. Otherwise the view lacks part of it, and the overview bitmap of the
    // whole area is used instead.
    if (insideEdgesIncluded(area, mVisibleAreaInches)) {
        const CqvPointD ppi = getPixelsPerInch();
        const CqvRect rect = normalised(int((area.left - mVisibleAreaInches.left) * ppi.x),
            int((area.top - mVisibleAreaInches.top) * ppi.y),
            int((area.right - mVisibleAreaInches.left) * ppi.x),
            int((area.bottom - mVisibleAreaInches.top) * ppi.y));
        source.reset(frame->updateQueue().copyOutBitmapBlock(rect));
    } else {
        if (!mArea.overviewBackFrameBitmapLocked() || !mAreaInches.hasArea()) return;
        // The overview's scale comes from its own size: 850 pixels over 8.5 inches give 100 per
        // inch. Positions are therefore measured from the whole area's corner, not from the
        // visible area's.
        const double sx = mArea.overviewBackFrameBitmapLocked()->getWidth() / mAreaInches.width();
        const double sy = mArea.overviewBackFrameBitmapLocked()->getHeight() / mAreaInches.height();
        const CqvRect rect = normalised(int((area.left - mAreaInches.left) * sx), int((area.top - mAreaInches.top) * sy),
            int((area.right - mAreaInches.left) * sx), int((area.bottom - mAreaInches.top) * sy));
        source.reset(mArea.overviewBackFrameBitmapLocked()->getBlock(rect, 0));
    }
    CqvRectD outputArea;
    CqvPointD ppi;
    CqvSizeT<int> size;
    // Without source pixels or a usable output size no thread is started; a block already cut out
    // is freed by its unique_ptr.
    if (!source || !getFrontFrameOutputGeometry(outputArea, ppi, size, false)) return;
    // The area object is the thread's parent. In the normal course renderScaleHasFinished takes
    // the result and then deletes the thread by deleteLater.
    auto* thread = new CqvRenderScaleThread(&mArea.areaObject());
    // From here on the source block is no longer owned by this method. The size is that of the
    // output, while the four edges give the place in inches.
    thread->setJob(source.release(), size, area.left, area.top, area.right, area.bottom);
    // The job carries the 100 % view it was started for, so that its end can tell a later view.
    thread->setProperty(kRenderScaleGeneration, QVariant::fromValue(mRenderScaleGeneration));
    // Connected before the start, so that even a very short job cannot finish unheard. The choice
    // of slot tells the result's receiver which frame it was for.
    connect(thread, &QThread::finished, this,
        forBackFrame ? &CqvPreviewAreaZoom::slotBackFrameRenderScaleHasFinished
                     : &CqvPreviewAreaZoom::slotFrontFrameRenderScaleHasFinished);
    thread->start(QThread::InheritPriority);
}

// ---- the 100 % view's end and the zoom rectangle ----

void CqvPreviewAreaZoom::closePreview100()
{
    // Jobs still running carry the old number, so renderScaleHasFinished drops their results even
    // if another 100 % view is open by then.
    ++mRenderScaleGeneration;
    setPreview100Shown(false);
    mArea.clearCachedFrameBitmap(false);
    // The bitmap's monitor image goes with it: without the bitmap's origin and resolution it
    // cannot be placed, and at 100 % it is a whole picture's worth of screen pixels.
    mArea.clearCachedFrontFrameImage();
    mArea.clearCachedFrameBitmap(true);
    if (CqvScanFrame* front = mArea.getFrontFrame()) front->bitmaps().dropFullAreaResult();
    // Sent last, when the cached bitmaps are gone. The 100 % area itself is still set at this
    // point; leavePreview100 clears it afterwards.
    emit signalPreview100Closed();
}

void CqvPreviewAreaZoom::clearZoomRectangle()
{
    // The scale goes back to 0.0 with the rectangle, so later pointer moves bring up no new one
    // until zoomToScale arms the tool again. The widget then returns to ordinary updates.
    setZoomToolState(CqvRectD(), 0.0);
    if (CqvPreviewWidget* widget = previewWidget()) widget->setUseRepaintInsteadOfUpdate(false);
}

void CqvPreviewAreaZoom::setPendingZoomRectAround(const CqvPointD& point)
{
    // The visible area is the bound, so the rectangle stays within what is on screen even when the
    // pointer is near an edge. If no rectangle can be had, the tool is disarmed rather than left
    // with an old one.
    const CqvRectD rect = getZoomedArea(getZoomToolScale(), point, mVisibleAreaInches);
    if (!rect.hasArea()) {
        clearZoomRectangle();
        return;
    }
    // The rectangle follows the pointer: each move repaints at once.
    setPendingZoomRect(rect);
}
