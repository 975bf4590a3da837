// The display images of the preview: the display bitmap converted for the monitor, turned into
// the view's orientation and size, the 100 % preview's sources filled into the display bitmap,
// and the clone strokes painted into the front frame's 100 % bitmap.
#include "Base/qvLogFile.h"
#include "Masks/qvMaskBase.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
CqvFilterOptions& displayOptions()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Halves away from zero, as the frame's 100 % pixels are addressed.
int roundAway(double value)
{
    // std::round takes halves away from zero, so 37.5 gives 38 and -37.5 gives -38, where a plain
    // int conversion would give 37 and -37.
    return int(std::round(value));
}

bool hasPositiveArea(const CqvRect& rect)
{
    return rect.width() > 0 && rect.height() > 0;
}
} // namespace

CqvRect CqvPreviewAreaDisplay::wholeBitmapRect(const CqvSizeT<int>& size)
{
    // A size of 800 x 600 gives (0, 0, 800, 600). A width of -5 gives left and right both -5, thus
    // no width, and the update methods then return at their area test.
    const int left = std::min(0, size.width), top = std::min(0, size.height);
    return CqvRect(left, top, left + std::max(0, size.width), top + std::max(0, size.height));
}

CqvPreviewAreaDisplay::CqvPreviewAreaDisplay(CqvPreviewDisplayContext& area) : mArea(area) { }

// Carries a changed rectangle from the display bitmap to the screen: the pixels are converted into
// the monitor image, then updateDisplayImage() turns them into the display image and asks for the
// redraw. A rectangle as large as the bitmap replaces the monitor image, a smaller one is painted
// into it.
void CqvPreviewAreaDisplay::updateOutBitmapDisplay(const CqvRect& rect, bool redrawFlag)
{
    if (!hasPositiveArea(rect)) return;
    CqvFilterOptions& o = displayOptions();
    // The infrared image is read first: its mutex comes before the out-bitmap's.
    CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
    QImage unprocessed;
    bool wholeBitmap = false;
    {
        QMutexLocker inLocker(&bitmaps.inBitmapMutex());
        const CqvSizeT<int> size = mArea.getInBitmapSize();
        // Only the extent is compared, not the origin. The infrared image is renewed for
        // whole-bitmap updates alone; a block update leaves the earlier one in place.
        wholeBitmap = bitmaps.inBitmapLocked() && rect.width() == size.width && rect.height() == size.height;
        // Converted into a local image while the in-bitmap mutex is held, and stored later under
        // the monitor mutex, so the in-bitmap and out-bitmap mutexes are not held together here.
        if (wholeBitmap && bitmaps.inBitmapIRLocked()) unprocessed = o.toRGBMonitorQImage(bitmaps.inBitmapIRLocked());
    }
    {
        QMutexLocker outLocker(&bitmaps.outBitmapMutex());
        QMutexLocker monitorLocker(&mMonitorMutex);
        QImage& monitor = mImages[0];
        CqvBitmapBase* const out = bitmaps.outBitmapLocked();
        // Without a bitmap or a front frame the monitor image becomes null, and
        // updateDisplayImage() then empties the display image too.
        if (!out || !mArea.getFrontFrame()) {
            monitor = QImage();
        } else if (rect.width() == out->getWidth() && rect.height() == out->getHeight()) {
            monitor = o.toRGBMonitorQImage(out);
            if (!unprocessed.isNull()) mImages[2] = unprocessed;
        } else {
            // Only the block is converted; the monitor image keeps the rest.
            std::unique_ptr<CqvBitmapBase> block(out->getBlock(rect, 0));
            const QImage blockImage = o.toRGBMonitorQImage(block.get());
            if (!blockImage.isNull()) {
                const QSize outSize(out->getWidth(), out->getHeight());
                // A missing or wrongly sized monitor image is made anew in the bitmap's size. It
                // is filled with white, because only the block is painted now and the rest would
                // otherwise hold undefined pixels.
                if (monitor.isNull() || monitor.size() != outSize) {
                    monitor = QImage(outSize, blockImage.format());
                    monitor.fill(Qt::white);
                }
                // This painter ends with the enclosing scope, before the error marks are drawn on
                // the same image; Qt allows one active painter on an image at a time.
                QPainter painter(&monitor);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(QPoint(rect.left, rect.top), blockImage);
            }
        }
        // The marks come after the conversion, which has overwritten the pixels they stood on. A
        // monitor image that is not null implies that `out` is not null, since the first branch
        // clears the image otherwise.
        if (!monitor.isNull()) mArea.masks().drawFilterErrorMarks(monitor, out);
    }
    // Called after the scope above has released its locks: updateDisplayImage() locks the monitor
    // mutex again, and a QMutex of this kind would block its own thread.
    updateDisplayImage(rect, false, redrawFlag);
}

void CqvPreviewAreaDisplay::updateOutBitmapDisplayAll()
{
    updateOutBitmapDisplay(wholeBitmapRect(mArea.getInBitmapSize()), false);
}

void CqvPreviewAreaDisplay::updateDisplayImage(const CqvRect& rect, bool a, bool b)
{
    if (!hasPositiveArea(rect)) return;
    {
        // Monitor mutex first, then image mutex, the same order as in
        // setMonitorImageFromOutBitmap(). Both are released at the end of this scope, before the
        // redraw is asked for.
        QMutexLocker monitorLocker(&mMonitorMutex);
        QMutexLocker imageLocker(&mImageMutex);
        const QImage& monitor = mImages[0];
        QImage& display = mImages[1];
        if (monitor.isNull()) {
            display = QImage();
        } else {
            const QTransform t = mArea.getPreviewTransform();
            // The block branch paints through the transform itself, so the mapped rectangle has to
            // begin at (0, 0) like the display image. A bare 90 degree turn maps 800 x 600 to x
            // from -600 to 0; the rectangles then differ and the whole image is made anew.
            const QRect turned = t.mapRect(QRectF(monitor.rect())).toAlignedRect();
            const bool whole = rect.width() == monitor.width() && rect.height() == monitor.height();
            if (display.isNull() || display.rect() != turned || whole) {
                // The preview is opaque: without an alpha channel every redraw paints and hands
                // over its copy without conversions.
                display = monitor.transformed(t, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
                // The unprocessed display image is renewed only with a whole turn; block updates
                // don't touch it.
                if (!mImages[2].isNull()) mImages[3] = mImages[2].transformed(t, Qt::SmoothTransformation);
            } else {
                // The block with a margin, so that smooth scaling finds its neighbours and
                // leaves no seam; the clip keeps the margin out.
                const QRect block(rect.left, rect.top, rect.width(), rect.height());
                // A 100 x 50 block at (0, 0) grows to (-2, -2) with 104 x 54 pixels and is cut to
                // 102 x 52 at (0, 0), so nothing is read from outside the monitor image.
                const QRect source = block.adjusted(-2, -2, 2, 2) & monitor.rect();
                QPainter painter(&display);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.setTransform(t);
                // Set after the transform, so the clip is given in monitor pixels and turned
                // together with the block.
                painter.setClipRect(block);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(source.topLeft(), monitor, source);
            }
        }
    }
    // Only the main thread draws; a collect-thread update is shown by the next redraw.
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) mArea.drawScanFrames(a, b);
}

void CqvPreviewAreaDisplay::updateDisplayImageAll(bool a)
{
    updateDisplayImage(wholeBitmapRect(mArea.getInBitmapSize()), a, false);
}

QImage CqvPreviewAreaDisplay::getMonitorImageCopy() const
{
    QMutexLocker locker(&mMonitorMutex);
    return mImages[0].copy();
}

QImage CqvPreviewAreaDisplay::getMonitorImage() const
{
    QMutexLocker locker(&mMonitorMutex);
    // The returned image shares its pixels with the member. A later painter on the member detaches
    // it first, so the holder keeps the picture as it was at the time of the call.
    return mImages[0];
}

QImage CqvPreviewAreaDisplay::getDisplayImageCopy() const
{
    QMutexLocker locker(&mImageMutex);
    return mImages[1].copy();
}

void CqvPreviewAreaDisplay::clearImages()
{
    QMutexLocker locker(&mImageMutex);
    for (QImage& image : mImages) image = QImage();
}

void CqvPreviewAreaDisplay::emitInBitmapBlockChangedAll()
{
    mArea.emitInBitmapBlockChanged(wholeBitmapRect(mArea.getInBitmapSize()));
}

// Fills the display bitmap from its top left corner with the visible part of the 100 % area. The
// front frame's own result is preferred and the cached front block is the fallback; without
// either, the method ends after the back frame step.
void CqvPreviewAreaDisplay::collectPreview100Block()
{
    CqvScanFrame* front = mArea.getFrontFrame();
    CqvBitmapBase* const out = mArea.bitmaps().outBitmapLocked();
    if (!front || !out) return;
    const CqvPreviewBitmapCache& cache = mArea.bitmaps().getBitmapCache();
    const CqvRectD area100 = mArea.zoom().getPreview100Area();
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    const CqvRectD visible = mArea.zoom().getVisibleArea();
    // Offsets are measured from the 100 % area's origin, where the cached bitmaps begin, and min
    // and max put a reversed visible area in order. With the area at 2.0, the visible left at 2.5
    // and a resolution of 300, the block starts at pixel 150.
    const double dx1 = std::min(visible.left, visible.right) - area100.left;
    const double dx2 = std::max(visible.left, visible.right) - area100.left;
    const double dy1 = std::min(visible.top, visible.bottom) - area100.top;
    const double dy2 = std::max(visible.top, visible.bottom) - area100.top;
    // The back frame is laid down first, because the front block covers only its polygon. Once the
    // flag is set this step is skipped, and pixels outside the polygon stay as they are in the
    // display bitmap.
    if (!mArea.zoom().isPreview100ShownFlag()) {
        const QPair<double, double> r = cache.getBackFrameResolution();
        std::unique_ptr<CqvBitmapBase> back(cache.getBackFrameBlock(CqvRect(
            int(dx1 * r.first), int(dy1 * r.second), int(dx2 * r.first), int(dy2 * r.second))));
        if (back) out->setBlock(CqvPointT<int>(0, 0), back.get());
    }
    const QPair<double, double> s = front->bitmaps().getFullAreaResultResolution();
    // Only the start is rounded, and the bitmap's size is added to it, so the block has exactly
    // that size. An offset of 0.125 at 300 gives 37.5, thus 38, and a width of 800 runs to 838;
    // rounding both ends could differ by a pixel.
    const int x = roundAway(dx1 * s.first), y = roundAway(dy1 * s.second);
    std::unique_ptr<CqvBitmapBase> block(
        front->bitmaps().copyFullAreaResultBlock(CqvRect(x, y, x + size.width, y + size.height)));
    if (!block) {
        const QPair<double, double> r = cache.getFrontFrameResolution();
        block.reset(cache.getFrontFrameBlock(CqvRect(
            int(dx1 * r.first), int(dy1 * r.second), int(dx2 * r.first), int(dy2 * r.second))));
    }
    if (!block) return;
    // The polygon limits the copy to the frame's shape, so a turned frame does not cover the back
    // frame at its corners.
    out->setBlockInPolygon(CqvPointT<int>(0, 0), block.get(), mArea.collect().getFramePolygonPixels(front));
}

void CqvPreviewAreaDisplay::collectDraggedPreviewBlock()
{
    CqvScanFrame* front = mArea.getFrontFrame();
    CqvBitmapBase* const out = mArea.bitmaps().outBitmapLocked();
    if (!front || !out) return;
    const CqvPreviewBitmapCache& cache = mArea.bitmaps().getBitmapCache();
    const CqvRectD area100 = mArea.zoom().getPreview100Area();
    // The dragged view: the visible area is the temporary one while the drag lasts, widened as
    // the cached 100 % view is when it would be shown beyond the scanner's resolution.
    double scale = 0.0;
    const CqvRectD area = mArea.zoom().fitAreaToWidget(mArea.zoom().getVisibleArea(), scale);
    QPair<double, double> res = cache.getFrontFrameResolution();
    // A first resolution of 0.0 stands for no usable front resolution here; the back frame's then
    // scales the rectangle for both blocks.
    if (res.first == 0.0) res = cache.getBackFrameResolution();
    const double ox = area100.left, oy = area100.top;
    // The visible area can begin before the 100 % area during a drag: a left edge of 1.5 against
    // an origin of 2.0 at 300 gives -150.
    const CqvRect rect(int((area.left - ox) * res.first), int((area.top - oy) * res.second),
        int((area.right - ox) * res.first), int((area.bottom - oy) * res.second));
    std::unique_ptr<CqvBitmapBase> back(cache.getBackFrameBlock(rect));
    std::unique_ptr<CqvBitmapBase> frontBlock(cache.getFrontFrameBlock(rect));
    // Borrowed from `back` or `frontBlock`, which own the pixels until the method returns.
    CqvBitmapBase* result = nullptr;
    if (back && frontBlock) {
        if (!frontBlock->isBlackOrWhite()) {
            // The frame's corners are brought into the block's own pixels. With an origin of 2.0,
            // a resolution of 300 and rect.left at 150, a corner at 3.0 lies at 300 in the cache
            // and at 150 in the block.
            CqvPolygonD outline;
            // Held here: the loop must not run over the points of a polygon already gone.
            const CqvPolygonD corners = front->getAreaInches().cornerPoints();
            for (const CqvPointD& corner : corners.points())
                outline.append(CqvPointD((corner.x - ox) * res.first - rect.left, (corner.y - oy) * res.second - rect.top));
            back->setBlockInPolygon(CqvPointT<int>(0, 0), frontBlock.get(), outline);
        }
        result = back.get();
    } else if (back) {
        if (!back->isBlackOrWhite()) result = back.get();
    } else if (frontBlock && !frontBlock->isBlackOrWhite()) {
        result = frontBlock.get();
    }
    // Reached when neither block exists, or when the only one is uniformly black or white by
    // isBlackOrWhite(). The display bitmap and monitor image then keep what they showed before.
    if (!result) {
        qvDebug("Ignoring final block because it is black");
        return;
    }
    out->setBlock(CqvPointT<int>(0, 0), result);
    setMonitorImageFromOutBitmap(true);
}

void CqvPreviewAreaDisplay::setMonitorImageFromOutBitmap(bool errorMarks)
{
    const CqvBitmapBase* out = mArea.bitmaps().outBitmapLocked();
    if (!out) return;
    QMutexLocker monitorLocker(&mMonitorMutex);
    QMutexLocker imageLocker(&mImageMutex);
    mImages[0] = displayOptions().toRGBMonitorQImage(out);
    if (errorMarks) mArea.masks().drawFilterErrorMarks(mImages[0], out);
    // An empty display image makes the next updateDisplayImage() turn the whole monitor image,
    // even for a small rectangle. No redraw is asked for here; the caller has to see to that
    // update.
    mImages[1] = QImage();
}
