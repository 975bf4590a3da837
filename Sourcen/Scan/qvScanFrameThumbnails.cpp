// The frame's display images: the general renderer and its square variant for the job
// manager, the orientation of the result and the grey copy of grey and line-art frames.

#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Filters/qvFilterCMS.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvRenderRotation.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBitmaps.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The part of at most edge x edge about the image's centre.
QImage cropImageToCentre(const QImage& image, int edge)
{
    QRect rect(0, 0, image.width(), image.height());
    if (edge < rect.width()) {
        rect.setLeft(int((rect.width() - edge) * 0.5));
        rect.setWidth(edge);
    }
    if (edge < rect.height()) {
        rect.setTop(int((rect.height() - edge) * 0.5));
        rect.setHeight(edge);
    }
    return image.copy(rect);
}

CqvRect ordered(const CqvRect& r)
{
    return CqvRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}

bool isAllZero(const CqvRect& r)
{
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

// The pixels of `bitmap` that `inches` covers, measured from the bitmap's origin and cut to
// the bitmap (truncated, ordered); empty when they do not meet.
CqvRect pixelsOfInches(const CqvBitmapBase& bitmap, const CqvRectD& inches)
{
    const QPair<double, double> origin = bitmap.getOrigin();
    const double rx = bitmap.getResolutionX();
    const double ry = bitmap.getResolutionY();
    if (!(rx > 0.0) || !(ry > 0.0)) return CqvRect();
    const auto at = [](double value, int size) {
        if (!std::isfinite(value)) return 0;
        return int(std::max(0.0, std::min(double(size), std::trunc(value))));
    };
    const int w = bitmap.getWidth();
    const int h = bitmap.getHeight();
    return ordered(CqvRect(at((inches.left - origin.first) * rx, w), at((inches.top - origin.second) * ry, h),
        at((inches.right - origin.first) * rx, w), at((inches.bottom - origin.second) * ry, h)));
}
// The scan fills a bitmap from the top: its rows are there down to the valid bottom.
bool rowsFilledTo(const SqvLockedBitmap& slot, int bottom)
{
    return std::min(slot.valid.bottom, slot.bitmap->getHeight()) >= bottom;
}
} // namespace

bool CqvScanFrameThumbnails::scaleExactPreviewOfFrame(
    int width, int height, bool quadratic, std::unique_ptr<CqvBitmapBase>& scaled) const
{
    scaled.reset();
    if (!mFrame.getPreviewArea() || mFrame.isClosing() || !mFrame.previewArea().isPreview100Processing() || !mFrame.isFrontFrame()) return false;
    // The frame's result at full size while it exists, else its pixels as the 100 % prescan
    // brought them, once they cover the frame.
    const bool result = mFrame.hasFullAreaResult();
    if (!result) {
        // Before the first result the preview cache's base bitmap of the frame, its 100 %
        // pixels through the frame's tonal steps, shows it better than those pixels as scanned.
        const std::unique_ptr<CqvBitmapBase> cached(framePreviewLink().copyCachedCurrentFrameBitmap(mFrame.getPreviewArea()));
        if (cached) {
            scaled = scaleCachedCopyOfFrame(*cached, width, height, quadratic);
            if (scaled) return true;
        }
    }
    const SqvLockedBitmap& slot = result ? mFrame.bitmaps().lockedFullAreaResult() : mFrame.bitmaps().lockedBitmap100();
    // Held while the thumbnail is scaled from the bitmap: no writer changes it meanwhile.
    QReadLocker locker(&slot.lock);
    const CqvBitmapBase* bitmap = slot.bitmap;
    if (!bitmap) return false;
    const CqvRect rect = pixelsOfInches(*bitmap, mFrame.getAreaInches().boundingRect());
    if (rect.width() < 1 || rect.height() < 1) return false;
    if (!result && !rowsFilledTo(slot, rect.bottom)) return false;
    scaled = scaleFrameBlock(*bitmap, rect, frameCropOf(*bitmap, rect), width, height, quadratic);
    return true;
}

bool CqvScanFrameBitmaps::isBitmap100FilledOverFrame() const
{
    QReadLocker locker(&mBitmap100.lock);
    if (!mBitmap100.bitmap) return false;
    const CqvRect rect = pixelsOfInches(*mBitmap100.bitmap, mFrame.getAreaInches().boundingRect());
    return rect.width() >= 1 && rect.height() >= 1 && rowsFilledTo(mBitmap100, rect.bottom);
}

std::unique_ptr<CqvBitmapBase> CqvScanFrameThumbnails::scaleCachedCopyOfFrame(
    const CqvBitmapBase& copy, int width, int height, bool quadratic) const
{
    // A copy that does not hold the whole frame (one pixel of slack) is of another area.
    const double rx = copy.getResolutionX(), ry = copy.getResolutionY();
    if (!(rx > 0.0) || !(ry > 0.0)) return nullptr;
    const QPair<double, double> origin = copy.getOrigin();
    const QPair<double, double> size = copy.getPhysicalSize();
    const CqvRectD b = mFrame.getAreaInches().boundingRect();
    if (b.left < origin.first - 1.0 / rx || b.top < origin.second - 1.0 / ry
        || b.right > origin.first + size.first + 1.0 / rx || b.bottom > origin.second + size.second + 1.0 / ry)
        return nullptr;
    const CqvRect rect = pixelsOfInches(copy, b);
    if (rect.width() < 1 || rect.height() < 1) return nullptr;
    return scaleFrameBlock(copy, rect, frameCropOf(copy, rect), width, height, quadratic);
}

std::unique_ptr<CqvBitmapBase> CqvScanFrameThumbnails::scaleCachedBitmapOfFrame(int width, int height, bool quadratic) const
{
    if (!mFrame.getPreviewArea() || mFrame.isClosing() || showsExactPreview()) return nullptr;
    const CqvFramePreviewLink& link = framePreviewLink();
    // Zoomed in, the out bitmap holds the frame at the zoom's scale; the cache's copy of the
    // frame shows it whole, unless the view is close on this frame and shows it as it is.
    if (!link.isZoomed(mFrame.getPreviewArea(), 0.0)) return nullptr;
    if (mFrame.isFrontFrame() && link.isZoomedToFrontFrame(mFrame.getPreviewArea(), 1.01)) return nullptr;
    if (!mFrame.isAreaVisible()) return nullptr;
    const std::unique_ptr<CqvBitmapBase> cached(link.copyCachedFrameBitmap(mFrame.getPreviewArea(), &mFrame));
    return cached ? scaleCachedCopyOfFrame(*cached, width, height, quadratic) : nullptr;
}

void CqvScanFrameThumbnails::makeRectQuadratic(CqvRect& rect)
{
    rect = ordered(rect);
    rect = CqvRect(0, 0, rect.width(), rect.height());
    if (!CqvSingleton<CqvFilterOptions>::instance().getJobManagerQuadraticThumbnails()) return;
    const int w = rect.width();
    const int h = rect.height();
    if (h < w) {
        const double cut = (w - h) * 0.5;
        rect.left = int(rect.left + cut);
        rect.right = int(rect.right - cut);
    } else if (w < h) {
        const double cut = (h - w) * 0.5;
        rect.top = int(rect.top + cut);
        rect.bottom = int(rect.bottom - cut);
    }
}

QImage CqvScanFrameThumbnails::orientImage(const QImage& image, int viewRotation, bool viewMirroring, int edge, bool centreCrop) const
{
    if (image.isNull()) return image;
    QTransform transform;
    if (mFrame.geometry().getFlipV()) transform.scale(1, -1);
    if (viewMirroring != mFrame.geometry().getFlipH()) transform.scale(-1, 1);
    transform.rotate(((mFrame.geometry().getRotationState() + viewRotation) & 3) * 90.0);
    const QImage turned = image.transformed(transform, Qt::SmoothTransformation);
    return centreCrop ? cropImageToCentre(turned, edge) : turned;
}

CqvRect CqvScanFrameThumbnails::getImagePixelRect(bool bounding) const
{
    return mFrame.getPixelRect(bounding);
}

QImage CqvScanFrameThumbnails::renderFrameImage(const CqvBitmapBase* bitmap, int width, int height, int viewRotation,
    bool viewMirroring, const CqvRect& limit, bool orient, bool centreCrop, bool quadratic,
    bool leaveWorkingProfile) const
{
    if (!bitmap || mFrame.isClosing()) return QImage();
    CqvRect rect(0, 0, bitmap->getWidth(), bitmap->getHeight());
    CqvRect crop = rect;
    if (mFrame.getPreviewArea()) {
        rect = ordered(getImagePixelRect(true));
        crop = ordered(getImagePixelRect(false));
    }
    if (!isAllZero(limit)) {
        const CqvRect l = ordered(limit);
        const CqvRect meet(std::max(l.left, rect.left), std::max(l.top, rect.top), std::min(l.right, rect.right),
            std::min(l.bottom, rect.bottom));
        if (meet.left > meet.right || meet.top > meet.bottom || isAllZero(meet)) return getJobManagerThumbnail();
    }
    return finishFrameImage(scaleFrameBlock(*bitmap, rect, crop, width, height, quadratic), width, viewRotation,
        viewMirroring, orient, centreCrop, leaveWorkingProfile);
}

std::unique_ptr<CqvBitmapBase> CqvScanFrameThumbnails::scaleFrameBlock(const CqvBitmapBase& source, const CqvRect& bounding,
    CqvRect crop, int width, int height, bool quadratic) const
{
    const int cropWidth = crop.width();
    const int cropHeight = crop.height();
    if (quadratic)
        makeRectQuadratic(crop);
    else
        crop = CqvRect(0, 0, cropWidth, cropHeight);

    const CqvSizeT<int> size(width, height);
    if (mFrame.getAreaInches().angle() == 0.0 && bounding.left >= 0 && bounding.top >= 0
        && bounding.right <= source.getWidth() && bounding.bottom <= source.getHeight() && crop.left >= 0
        && crop.top >= 0 && crop.right <= bounding.width() && crop.bottom <= bounding.height()) {
        // The part lies inside the source: scaled straight from it, the same pixels as from a
        // copy of the block, without copying a picture of up to full size first.
        const CqvRect part(bounding.left + crop.left, bounding.top + crop.top, bounding.left + crop.right,
            bounding.top + crop.bottom);
        return std::unique_ptr<CqvBitmapBase>(
            scaleBlockWithKernel(&source, part, size, false, true, EqvInterpolation_Lanczos3));
    }
    // A turned frame, or a part reaching past the source: from a copy of the block, whose own
    // border (not the source's) is what the turn and the cut read beyond its edges.
    const std::unique_ptr<CqvBitmapBase> copied(source.getBlock(bounding, 0));
    if (!copied) return nullptr;
    const CqvBitmapBase& block = *copied;
    std::unique_ptr<CqvBitmapBase> part;
    if (mFrame.getAreaInches().angle() != 0.0) {
        // The turned frame is cut from the block turned back by its angle.
        std::unique_ptr<CqvBitmapBase> turned(createBitmapByPixelType(
            block.getPixelTypeId(), block.getColorMode(), CqvSizeT<int>(cropWidth, cropHeight), 0));
        if (turned) {
            turned->setProfile(block.getProfile());
            CqvRenderRotation rotation;
            rotation.setAngle(mFrame.getAreaInches().angle());
            if (rotation.renderBitmap({&block}, turned.get())) part.reset(turned->getBlock(crop, 0));
        }
    } else {
        part.reset(block.getBlock(crop, 0));
    }
    if (!part) return nullptr;
    return std::unique_ptr<CqvBitmapBase>(scaleBitmapWithKernel(part.get(), size, false, true, EqvInterpolation_Lanczos3));
}

QImage CqvScanFrameThumbnails::finishFrameImage(std::unique_ptr<CqvBitmapBase> scaled, int width, int viewRotation,
    bool viewMirroring, bool orient, bool centreCrop, bool leaveWorkingProfile) const
{
    if (!scaled) return QImage();
    if (leaveWorkingProfile && needsConversionFromWorkingProfile(scaled.get()))
        convertBitmapFromWorkingProfile(scaled.get());
    const QImage image = scaled->toQImage();
    return orient ? orientImage(image, viewRotation, viewMirroring, width, centreCrop) : image;
}

QImage CqvScanFrameThumbnails::renderSquareImage(
    const CqvBitmapBase* bitmap, int edge, int viewRotation, bool viewMirroring, const CqvRect& limit, bool orient) const
{
    return renderFrameImage(bitmap, edge, edge, viewRotation, viewMirroring, limit, orient, true, true);
}

QImage CqvScanFrameThumbnails::makeThumbnailImage(const CqvBitmapBase* bitmap, int edge, int rotation, bool mirrored) const
{
    if (!bitmap) return QImage();
    const std::unique_ptr<CqvBitmapBase> grey(makeGreyCopy(bitmap));
    return renderSquareImage(grey ? grey.get() : bitmap, edge, rotation, mirrored, CqvRect(), true);
}

CqvRect CqvScanFrameThumbnails::frameCropOf(const CqvBitmapBase& bitmap, const CqvRect& bounding) const
{
    // The frame before its turn: its own width and height in the bitmap's pixels, within the
    // bounding block.
    const CqvRectD r = mFrame.getAreaInches().rect();
    const double width = std::fabs(r.right - r.left) * bitmap.getResolutionX();
    const double height = std::fabs(r.bottom - r.top) * bitmap.getResolutionY();
    if (mFrame.getAreaInches().angle() == 0.0 || !(width >= 1.0) || !(height >= 1.0))
        return CqvRect(0, 0, bounding.width(), bounding.height());
    return CqvRect(0, 0, std::max(1, std::min(int(width), bounding.width())),
        std::max(1, std::min(int(height), bounding.height())));
}

QImage CqvScanFrameThumbnails::renderFullImage(const CqvBitmapBase* bitmap, const QSize& size) const
{
    if (!bitmap || mFrame.isClosing()) return QImage();
    // The whole bitmap at its own size: the full-screen view already holds just the frame.
    const std::unique_ptr<CqvBitmapBase> copy(bitmap->clone());
    if (!copy) return QImage();
    if (needsConversionFromWorkingProfile(copy.get())) convertBitmapFromWorkingProfile(copy.get());
    QImage image = orientImage(copy->toQImage(), previewViewRotation(), previewViewMirroring(), 0, false);
    if (!image.isNull() && size.isValid() && !size.isEmpty())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage CqvScanFrameThumbnails::renderBoxImage(const CqvBitmapBase* bitmap, int width, int height, int viewRotation,
    bool viewMirroring, const CqvRect& limit) const
{
    return renderFrameImage(bitmap, width, height, viewRotation, viewMirroring, limit, true, false, false, true);
}

double CqvScanFrameThumbnails::screenPixelRatio() const
{
    // QScreen belongs to the GUI thread; the thumbnail threads use what it said last.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread()) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (!screens.isEmpty() && screens.first()->devicePixelRatio() > 0.0)
            mScreenPixelRatio.store(screens.first()->devicePixelRatio());
    }
    return mScreenPixelRatio.load();
}

QImage CqvScanFrameThumbnails::getJobManagerThumbnail() const
{
    QMutexLocker locker(&mJobManagerThumbnailMutex);
    return mJobManagerThumbnail.copy();
}

QImage CqvScanFrameThumbnails::getHistoryThumbnail() const
{
    QMutexLocker locker(&mHistoryThumbnailMutex);
    return mHistoryThumbnail.copy();
}

bool CqvScanFrameThumbnails::showsExactPreview() const
{
    // The out bitmap is not written meanwhile: what it holds is not the frame as it is shown.
    return mFrame.getPreviewArea() && mFrame.previewArea().isPreview100Processing() && mFrame.isFrontFrame();
}

QImage CqvScanFrameThumbnails::makeJobManagerThumbnail(int edge, const CqvRect& rect, bool highDpi)
{
    int side = edge < 1 ? 70 : edge;
    if (highDpi) side = int(side * screenPixelRatio());
    {
        QMutexLocker locker(&mJobManagerThumbnailMutex);
        if (mJobManagerThumbnail.isNull()) {
            mJobManagerThumbnail = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            mJobManagerThumbnail.fill(QColor(217, 217, 217));
        }
    }
    if (!mFrame.getPreviewArea()) return getJobManagerThumbnail();
    // Rendered into a local image, so that the lock on the stored one is held only to swap it.
    QImage image;
    if (std::unique_ptr<CqvBitmapBase> exact; scaleExactPreviewOfFrame(side, side, true, exact)) {
        image = finishFrameImage(
            std::move(exact), side, previewViewRotation(), previewViewMirroring(), true, true, false);
    } else if (std::unique_ptr<CqvBitmapBase> cached = scaleCachedBitmapOfFrame(side, side, true)) {
        image = finishFrameImage(
            std::move(cached), side, previewViewRotation(), previewViewMirroring(), true, true, false);
    } else if (!showsExactPreview()) {
        mFrame.updateQueue().readOutBitmap([&](const CqvBitmapBase* out) {
            if (out) image = renderSquareImage(out, side, previewViewRotation(), previewViewMirroring(), rect, true);
        });
    }
    QMutexLocker locker(&mJobManagerThumbnailMutex);
    // A rendering that failed (a closing frame) keeps the last thumbnail.
    if (!image.isNull()) mJobManagerThumbnail = image;
    return mJobManagerThumbnail.copy();
}

QImage CqvScanFrameThumbnails::makeHistoryThumbnail(const CqvRect& rect)
{
    if (!mFrame.getPreviewArea()) return getHistoryThumbnail();
    const CqvRectD bounds = mFrame.getAreaInches().boundingRect();
    const double resolution = previewDisplayResolution();
    const double width = std::trunc(bounds.width() * resolution);
    const double height = std::trunc(bounds.height() * resolution);
    // A frame beyond any screen's size has no box.
    constexpr double kLargest = 1e9;
    if (!(width > 0.0) || !(width < kLargest) || !(height >= 0.0) || !(height < kLargest))
        return getHistoryThumbnail();
    const qint64 w = qint64(width);
    const qint64 h = qint64(height);
    qint64 boxWidth = 110;
    qint64 boxHeight = 82;
    // Integer division: a frame slightly wider than high can get a box higher than 82.
    if (h >= w)
        boxWidth = w * 82 / h;
    else
        boxHeight = h * 110 / w;
    const double ratio = screenPixelRatio();
    const int scaledWidth = int(boxWidth * ratio);
    const int scaledHeight = int(boxHeight * ratio);
    {
        QMutexLocker locker(&mHistoryThumbnailMutex);
        if (mHistoryThumbnail.isNull()) {
            // Transparent until the first rendering, so that the history never shows garbage.
            mHistoryThumbnail = QImage(scaledWidth, scaledHeight, QImage::Format_ARGB32_Premultiplied);
            mHistoryThumbnail.fill(Qt::transparent);
        }
    }
    QImage image;
    if (std::unique_ptr<CqvBitmapBase> exact; scaleExactPreviewOfFrame(scaledWidth, scaledHeight, false, exact)) {
        image = finishFrameImage(std::move(exact), scaledWidth, previewViewRotation(), previewViewMirroring(), true,
            false, true);
    } else if (std::unique_ptr<CqvBitmapBase> cached = scaleCachedBitmapOfFrame(scaledWidth, scaledHeight, false)) {
        image = finishFrameImage(std::move(cached), scaledWidth, previewViewRotation(), previewViewMirroring(), true,
            false, true);
    } else if (!showsExactPreview()) {
        mFrame.updateQueue().readOutBitmap([&](const CqvBitmapBase* out) {
            if (out)
                image = renderBoxImage(
                    out, scaledWidth, scaledHeight, previewViewRotation(), previewViewMirroring(), rect);
        });
    }
    QMutexLocker locker(&mHistoryThumbnailMutex);
    if (!image.isNull()) mHistoryThumbnail = image;
    return mHistoryThumbnail.copy();
}

QImage CqvScanFrameThumbnails::getJobProgressImage()
{
    if (!getJobManagerThumbnail().isNull()) return makeJobManagerThumbnail(700, CqvRect(), false);
    if (CqvLightTableLink* lightTable = CqvLightTableLink::current()) {
        const std::unique_ptr<CqvBitmapBase> thumbnail(lightTable->thumbnailBitmap(mFrame.getInputFileName(), false));
        if (thumbnail) {
            const QImage image = thumbnail->toQImage();
            // The progress picture is shown at most 700 pixels wide.
            if (image.width() > 700) return image.scaledToWidth(700, Qt::SmoothTransformation);
            if (!image.isNull()) return image;
        } else {
            qvDebug("CqvJobManagerUI::calculateActProgressValue(): No thumbnail available.");
        }
    }
    return globalFrameListImage();
}

CqvBitmapBase* CqvScanFrameThumbnails::makeGreyCopy(const CqvBitmapBase* bitmap) const
{
    if (!bitmap || mFrame.getColorMode() != 1 || bitmap->getColorMode() == EqvColorMode(1)) return nullptr;
    const std::unique_ptr<CqvBitmapBase> clone(bitmap->clone());
    if (!clone || !clone->changeColorMode(EqvColorMode(1))) return nullptr;
    std::unique_ptr<CqvBitmapBase> grey(createBitmapByPixelType(5, EqvColorMode(1), CqvSizeT<int>(0, 0), 0));
    if (!grey || !grey->createBitmapFrom(clone.get(), false)) return nullptr;
    if (mFrame.getBitDepth() == 1) {
        // Line art: through the two-level type and back, so that only black and white remain.
        const std::unique_ptr<CqvBitmapBase> twoLevel(
            createBitmapByPixelType(2, EqvColorMode(1), CqvSizeT<int>(0, 0), 0));
        if (twoLevel && twoLevel->createBitmapFrom(grey.get(), false))
            grey->setBlock(CqvPointT<int>(0, 0), twoLevel.get());
    }
    return grey.release();
}

bool CqvScanFrame::getProcessListAndFilters(CqvProcessList& processes, CqvFilterSettingsList& filters) const
{
    CqvControl* control = getControl();
    if (!control) return false;
    control->getProcessListAndFilters(processes, filters, false, false, true);
    return true;
}
