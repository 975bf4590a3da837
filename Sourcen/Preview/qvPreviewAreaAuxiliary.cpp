/*
 * Gives the preview area its geometry in inches and pixels, its render-scale step, and the
 * storing, finding and discarding of previews. Geometry starts from the front frame's bounding
 * box, is cut to the zoom object's area, and becomes a pixel size through the frame's scaled
 * resolution. startRenderScale feeds on that geometry: it picks a source bitmap, cuts out the
 * matching block and passes it to a thread whose finished signal goes back to the zoom object. The
 * release methods build on one another, from single cache bitmaps up to discarding everything and
 * repainting.
 */
#include "Image/qvSampleCast.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvMaskBase.h"
#include "Options/qvFilterOptions.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaFilterActions.h"
#include "Preview/qvPreviewAreaBitmaps.h"
#include "Preview/qvPreviewAreaDisplay.h"
#include "Preview/qvPreviewAreaZoom.h"
#include "Preview/qvPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Render/qvRenderScaleThread.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QWriteLocker>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

// The smaller operations of the preview area: front-frame geometry, clamps, the render-scale
// step, the clone tool's cursor and marker, stored previews and the release of bitmaps.

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Compares edge by edge, so rectangles of equal size but shifted by more than t count as
// different. A difference of exactly t still passes.
bool sameWithin(const CqvRectD& a, const CqvRectD& b, double t)
{
    return std::fabs(a.left - b.left) <= t && std::fabs(a.top - b.top) <= t && std::fabs(a.right - b.right) <= t
        && std::fabs(a.bottom - b.bottom) <= t;
}

// Rectangles that don't overlap come out inverted, not empty at zero: 0 to 2 cut to 3 to 5 gives
// left 3 and right 2. Callers therefore check hasArea() before they use the result.
CqvRectD clampInto(const CqvRectD& r, const CqvRectD& limit)
{
    return CqvRectD(std::max(r.left, limit.left), std::max(r.top, limit.top), std::min(r.right, limit.right),
        std::min(r.bottom, limit.bottom));
}

// Shared edges count as inside, so an area that was clamped to exactly the outer rectangle still
// qualifies.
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

CqvRectD CqvPreviewArea::getFrontFrameAreaInches(bool exact) const
{
    const CqvScanFrame* front = getFrontFrame();
    if (!front) return CqvRectD();
    CqvRectD area = front->getAreaInches().boundingRect();
    // The inexact form adds a 3% margin on each side before the clamp. A frame from 1 to 3 inches
    // is 2 wide and grows to 0.94 to 3.06, unless the scan area ends sooner.
    if (!exact) {
        const double dx = area.width() * 0.03, dy = area.height() * 0.03;
        area = CqvRectD(area.left - dx, area.top - dy, area.right + dx, area.bottom + dy);
    }
    return clampToAreaInches(area);
}

// The area is written even when the result is false, while pixelsPerInch and size keep the
// caller's values if there is no front frame. A width of 1.5 inches at a scaled resolution of 300
// gives 450 pixels. A tiny area can round to 0 pixels, which also returns false.
bool CqvPreviewArea::getFrontFrameOutputGeometry(
    CqvRectD& area, CqvPointD& pixelsPerInch, CqvSizeT<int>& size, bool exact) const
{
    area = getFrontFrameAreaInches(exact);
    const CqvScanFrame* front = getFrontFrame();
    if (!front) return false;
    const CqvSizeD scaled = front->getScaledResolution();
    pixelsPerInch = CqvPointD(scaled.width, scaled.height);
    size = CqvSizeT<int>(roundHalfAwayFromZero(area.width() * scaled.width), roundHalfAwayFromZero(area.height() * scaled.height));
    return area.hasArea() && scaled.width != 0.0 && scaled.height != 0.0 && size.width != 0 && size.height != 0;
}

bool CqvPreviewArea::getPreview100Geometry(CqvRectD& area, CqvSizeD& resolution, CqvSizeT<int>& size) const
{
    area = mZoom->getPreview100Area().hasArea() ? clampToAreaInches(mZoom->getPreview100Area()) : CqvRectD();
    const CqvScanFrame* front = getFrontFrame();
    resolution = front ? front->getScaledResolution() : CqvSizeD();
    // Written as a negated "greater than" so that a NaN resolution is refused along with zero and
    // negative ones. On this path size is left unset.
    if (!area.hasArea() || !(resolution.width > 0.0) || !(resolution.height > 0.0)) return false;
    size = CqvSizeT<int>(roundHalfAwayFromZero(area.width() * resolution.width), roundHalfAwayFromZero(area.height() * resolution.height));
    return size.width > 0 && size.height > 0;
}

CqvRectD CqvPreviewArea::clampToAreaInches(const CqvRectD& rect) const
{
    return clampInto(rect, mZoom->getAreaInches());
}

CqvRectD CqvPreviewArea::clampToVisibleArea(const CqvRectD& rect) const
{
    return clampInto(rect, mZoom->getVisibleAreaInches());
}

CqvPointT<int> CqvPreviewArea::clampPointToBitmap(const CqvPointT<int>& point) const
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With an
    // empty bitmap the point becomes 0, 0.
    return CqvPointT<int>(std::clamp(point.x, 0, std::max(0, mInBitmapSize.width - 1)),
        std::clamp(point.y, 0, std::max(0, mInBitmapSize.height - 1)));
}

CqvRect CqvPreviewArea::clampRectToBitmap(const CqvRect& rect) const
{
    // Unlike a point, an edge may equal the full size: for a width of 80, an edge at 100 becomes
    // 80, where a point's x would stop at 79.
    const auto limit = [](int value, int size) { return value < 1 ? 0 : std::min(value, size); };
    return normalised(limit(rect.left, mInBitmapSize.width), limit(rect.top, mInBitmapSize.height),
        limit(rect.right, mInBitmapSize.width), limit(rect.bottom, mInBitmapSize.height));
}

// ---- render scale ----

void CqvPreviewArea::startRenderScale(CqvScanFrame* frame, bool forBackFrame)
{
    if (!frame) return;
    // A front frame that already has a full-area result, or a 100% bitmap covering the widened
    // area, needs no scaling; the cache copies it instead. The back frame always goes through the
    // thread.
    if (!forBackFrame) {
        if (frame->hasFullAreaResult()) {
            mBitmaps->getBitmapCache().startFrontFrameCopy(true);
            return;
        }
        if (frame->hasBitmap100()
            && insideEdgesIncluded(getFrontFrameAreaInches(false), frame->bitmaps().getBitmap100AreaInches())) {
            mBitmaps->getBitmapCache().startFrontFrameCopy(false);
            return;
        }
    }
    // Area and output size come from getFrontFrame(), also when the job is for the back frame; the
    // frame argument supplies the shortcuts and the block copy.
    const CqvRectD area = getFrontFrameAreaInches(false);
    std::unique_ptr<CqvBitmapBase> source;
    // The visible bitmap can be the source only if it covers the whole area. Otherwise the block
    // is cut from the overview bitmap.
    if (insideEdgesIncluded(area, mZoom->getVisibleAreaInches())) {
        const CqvPointD ppi = mZoom->getPixelsPerInch();
        // Inches become pixels relative to the visible area's corner: with that corner at 2
        // inches, an area starting at 2.5 and 200 pixels per inch, the left edge is 100. The cast
        // drops fractions.
        const CqvRect rect = normalised(int((area.left - mZoom->getVisibleAreaInches().left) * ppi.x),
            int((area.top - mZoom->getVisibleAreaInches().top) * ppi.y),
            int((area.right - mZoom->getVisibleAreaInches().left) * ppi.x),
            int((area.bottom - mZoom->getVisibleAreaInches().top) * ppi.y));
        source.reset(frame->updateQueue().copyOutBitmapBlock(rect));
    } else {
        if (!mBitmaps->overviewBackFrameBitmapLocked() || !mZoom->getAreaInches().hasArea()) return;
        // The overview spans the full area, so its scale follows from its own size: 1000 pixels
        // over 10 inches give 100 pixels per inch.
        const double sx = mBitmaps->overviewBackFrameBitmapLocked()->getWidth() / mZoom->getAreaInches().width();
        const double sy = mBitmaps->overviewBackFrameBitmapLocked()->getHeight() / mZoom->getAreaInches().height();
        const CqvRect rect = normalised(int((area.left - mZoom->getAreaInches().left) * sx), int((area.top - mZoom->getAreaInches().top) * sy),
            int((area.right - mZoom->getAreaInches().left) * sx), int((area.bottom - mZoom->getAreaInches().top) * sy));
        source.reset(mBitmaps->overviewBackFrameBitmapLocked()->getBlock(rect, 0));
    }
    CqvRectD outputArea;
    CqvPointD ppi;
    CqvSizeT<int> size;
    // Checked before the thread is created, so a failed copy or an empty output size leaves
    // nothing to clean up but the source, which unique_ptr frees.
    if (!source || !getFrontFrameOutputGeometry(outputArea, ppi, size, false)) return;
    auto* thread = new CqvRenderScaleThread(this);
    // release() ends this function's ownership; from here on the bitmap belongs to the job.
    thread->setJob(source.release(), size, area.left, area.top, area.right, area.bottom);
    // Connected before start(), so that even a very short job cannot finish unnoticed.
    if (forBackFrame)
        connect(thread, &QThread::finished, mZoom.get(),
            &CqvPreviewAreaZoom::slotBackFrameRenderScaleHasFinished);
    else
        connect(thread, &QThread::finished, mZoom.get(),
            &CqvPreviewAreaZoom::slotFrontFrameRenderScaleHasFinished);
    thread->start(QThread::InheritPriority);
}

// ---- clone tool ----

// ---- stored previews ----

void CqvPreviewArea::storePreviewInZoomCache()
{
    // Both mutexes stay held until the function returns, because the bitmaps and regions are read
    // right up to the storePreview call. Code that needs both should take them in this same order,
    // or two threads can deadlock.
    QMutexLocker locker(&mBitmaps->inBitmapMutex());
    QMutexLocker outLocker(&mBitmaps->outBitmapMutex());
    if (mInBitmapFromStore || mBitmaps->validRegionLocked().isEmpty() || mBitmaps->receivedRegionLocked().isEmpty()) return;
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    const QString sourceName
        = options().getMultiImageScanner() ? QStringLiteral("%1").arg(list.currentSourceKey()) : QString();
    mBitmaps->getBitmapCache().storePreview(mZoom->getVisibleArea(), mInBitmapSize, mBitmaps->inBitmapLocked(), mBitmaps->inBitmapDeepstackLocked(), mBackFrame,
        mBitmaps->validRegionLocked(), mBitmaps->receivedRegionLocked(), sourceName);
}

bool CqvPreviewArea::savedPreviewExists() const
{
    // The tolerance scales with the longer side: for 10 inches it is 0.0001 inch. It absorbs
    // rounding when deciding whether the view shows the whole area, which selects the file path.
    const double larger = std::max(mZoom->getAreaInches().width(), mZoom->getAreaInches().height());
    const bool whole = sameWithin(mZoom->getVisibleAreaInches(), mZoom->getAreaInches(), larger / 100000.0);
    QString base = options().getPreviewFilePath(!whole);
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    // Indexes count from 0 but file names from 1, so index 2 appends "3". A negative index leaves
    // the base unchanged.
    if (options().getMultiImageScanner() && list.currentSourceIndex() >= 0)
        base += QStringLiteral("%1").arg(list.currentSourceIndex() + 1);
    return !base.isEmpty() && QFileInfo::exists(base + QStringLiteral(".xml"))
        && QFileInfo::exists(base + QStringLiteral(".psd"));
}

// Tries six files, three bases with two extensions each. QFile::remove merely returns false for a
// missing one, so partial sets are fine. No source number is appended here; the caller's base must
// already contain it.
void CqvPreviewArea::removeSavedPreviewFiles(const QString& basePath)
{
    if (basePath.isEmpty()) return;
    for (const QString& base : {basePath, basePath + QStringLiteral("IR"), basePath + QStringLiteral("DeepstackX")}) {
        QFile::remove(base + QStringLiteral(".xml"));
        QFile::remove(base + QStringLiteral(".psd"));
    }
}

// ---- releases and clears ----

void CqvPreviewArea::releaseAllBitmaps()
{
    mBitmaps->resetBitmapCache();
    mBitmaps->clearHiResBitmap();
    mBitmaps->releaseInBitmaps(true);
}

// Does not ask the widget to repaint; showEmptyScanArea adds that step.
void CqvPreviewArea::discardPreviewBitmaps()
{
    closePreview100();
    releaseAllBitmaps();
    clearImages();
    clearZoomRectangle();
}

void CqvPreviewArea::showEmptyScanArea()
{
    discardPreviewBitmaps();
    if (mPreviewWidget) mPreviewWidget->update();
}

void CqvPreviewArea::clearImages()
{
    mDisplay->clearImages();
}

QImage CqvPreviewArea::getDisplayImageCopy() const
{
    return mDisplay->getDisplayImageCopy();
}

// Besides the two cached bitmaps, this drops the front frame's full-area result, the one
// startRenderScale looks for first.
void CqvPreviewArea::closePreview100()
{
    mZoom->setPreview100Shown(false);
    mBitmaps->getBitmapCache().clearFrontFrameBitmap();
    mBitmaps->getBitmapCache().clearBackFrameBitmap();
    if (CqvScanFrame* front = getFrontFrame()) front->bitmaps().dropFullAreaResult();
}

// Clears the same two bitmaps as closePreview100 but leaves the shown flag and the front frame's
// result alone.
void CqvPreviewArea::clearBitmapCacheFrames()
{
    mBitmaps->getBitmapCache().clearFrontFrameBitmap();
    mBitmaps->getBitmapCache().clearBackFrameBitmap();
}

void CqvPreviewArea::clearZoomRectangle()
{
    mZoom->setZoomToolState(CqvRectD(), 0.0);
    // Returns the widget to update(), which queues and merges paint events, where repaint() paints
    // immediately.
    if (mPreviewWidget) mPreviewWidget->setUseRepaintInsteadOfUpdate(false);
}

void CqvPreviewArea::setPendingZoomRectAround(const CqvPointD& point)
{
    const CqvRectD rect
        = mZoom->getZoomedArea(mZoom->getZoomToolScale(), point, mZoom->getVisibleAreaInches());
    // Without a usable rectangle, the old one is cleared and the tool's scale goes back to 0 as
    // well.
    if (!rect.hasArea()) {
        clearZoomRectangle();
        return;
    }
    // The rectangle follows the pointer: each move repaints at once.
    mZoom->setPendingZoomRect(rect);
}

void CqvPreviewArea::stopActivity()
{
    mFilterActions->clearFilterAction();
    // The timer pointer can be null, hence the test before stop().
    if (mZoom->getPreview100DraggingTimer()) mZoom->getPreview100DraggingTimer()->stop();
}

