// The preview area's forwards to the navigator and the pictures it composes for it.
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"

#include "Preview/Display/qvNavigator.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>

#include <cmath>
#include <memory>

CqvPreviewAreaNavigator::CqvPreviewAreaNavigator(CqvPreviewDisplayContext& area) : mArea(area) { }

void CqvPreviewAreaNavigator::resetNavigator()
{
    if (mNavigator) mNavigator->reset();
}

QImage CqvPreviewAreaNavigator::finishedNavigatorImage(
    const CqvBitmapBase* composed, const QPixmap& pixmap, QSize& size, CqvRectD& rect) const
{
    QImage image = mNavigator->monitorImage(composed);
    if (image.isNull()) return image;
    drawPixmapIntoNavigatorImage(pixmap, image, image.size());
    size = mNavigator->orientedSize(image.size());
    rect = mArea.zoom().getAreaInches();
    return image;
}

void CqvPreviewAreaNavigator::clearNavigator()
{
    if (mNavigator) mNavigator->clear();
}

void CqvPreviewAreaNavigator::setNavigatorMode(int mode)
{
    if (mNavigator) mNavigator->setNavigatorMode(mode);
}

void CqvPreviewAreaNavigator::showNavigatorFrontFrameOverview()
{
    if (!mNavigator || mNavigator->isZoomedAreaMode()) return;
    mNavigator->showZoomedOverview(mArea.zoom().getFrontFrameAreaInches(false));
}

QImage CqvPreviewAreaNavigator::getNavigatorPixmapImage(const QPixmap& pixmap, QSize& size) const
{
    const QSize imageSize = CqvNavigator::imageSizeFor(pixmap.size());
    const QImage image = pixmap.toImage().scaled(imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    size = mArea.zoom().isRotatedToWidget() ? image.size().transposed() : image.size();
    return image;
}

void CqvPreviewAreaNavigator::drawPixmapIntoNavigatorImage(
    const QPixmap& pixmap, QImage& image, const QSize& size) const
{
    if (!mNavigator || image.isNull()) return;
    const QRectF target = mNavigator->mapRectToImage(
        mArea.zoom().getAreaInchesDisplayed(), mArea.zoom().getVisibleAreaInches(), size, true);
    if (target.isEmpty()) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPixmap(target.topLeft(),
        pixmap.scaled(target.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage CqvPreviewAreaNavigator::getNavigatorOverviewImage(
    const QPixmap& pixmap, QSize& size, CqvRectD& rect) const
{
    if (!mNavigator) return QImage();
    mNavigator->composeThumbnails();
    const std::unique_ptr<CqvBitmapBase> composed(mNavigator->composedBitmapForDisplay());
    return finishedNavigatorImage(composed.get(), pixmap, size, rect);
}

QImage CqvPreviewAreaNavigator::getNavigatorFrontFrameOverviewImage(
    const QPixmap& pixmap, QSize& size, CqvRectD& rect) const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!mNavigator || !front) return QImage();
    mNavigator->composeThumbnails();
    mNavigator->renderFrontFrameThumbnail();
    const std::unique_ptr<CqvBitmapBase> composed(
        mNavigator->renderFrontFrameInto(mNavigator->frameRectInImage(front), true));
    return finishedNavigatorImage(composed.get(), pixmap, size, rect);
}

QImage CqvPreviewAreaNavigator::getNavigatorZoomImage(QSize& size, CqvRectD& rect) const
{
    // A rectangle the user moved in the navigator keeps the image it was moved over.
    if (!mNavigator || mNavigator->takeVisibleAreaMoved()) return QImage();
    const QImage image = mNavigator->frontFrameImage();
    if (image.isNull()) return image;
    size = mNavigator->orientedSize(image.size());
    rect = mNavigator->zoomArea();
    return image;
}

CqvBitmapBase* CqvPreviewAreaNavigator::getNavigatorFrameThumbnail(CqvScanFrame* frame) const
{
    return mNavigator ? mNavigator->frameThumbnail(frame) : nullptr;
}

CqvBitmapBase* CqvPreviewAreaNavigator::getNavigatorFrontFrameBitmap() const
{
    return mNavigator ? mNavigator->frontFrameComposedBitmap() : nullptr;
}

void CqvPreviewAreaNavigator::updateNavigatorImage(const QPixmap& pixmap, bool drawFrames)
{
    if (!mNavigator) return;
    QImage image;
    QSize size;
    CqvRectD rect;
    if (mNavigator->isZoomedAreaMode()) {
        image = getNavigatorZoomImage(size, rect);
        // The zoomed navigator follows the front frame's new look: the job list and the history
        // follow it too. The frame's thumbnail threads take one request at a time and keep
        // only the newest waiting, so a redraw after each change costs no thread of its own.
        // The history's picture is renewed only when its newest entry still waits for one: an
        // entry shows the frame after its own change, not after the ones that followed.
        if (!image.isNull())
            if (CqvScanFrame* front = mArea.getFrontFrame()) {
                front->thumbnails().requestJobManagerThumbnail(CqvRect());
                front->thumbnails().requestHistoryThumbnail(false);
            }
    } else if (mNavigator->isOverviewMode())
        image = getNavigatorOverviewImage(pixmap, size, rect);
    else if (mNavigator->isFrameMode())
        image = getNavigatorFrontFrameOverviewImage(pixmap, size, rect);
    else if (!pixmap.isNull())
        image = getNavigatorPixmapImage(pixmap, size);
    if (image.isNull()) return;
    if (drawFrames) {
        image = image.convertToFormat(QImage::Format_RGB32);
        mArea.display().drawScanFramesForNavigator(image, CqvSizeT<int>(image.width(), image.height()),
            mNavigator->isZoomedAreaMode() ? rect : mArea.zoom().getAreaInches());
    }
    mNavigator->setImage(image);
}

void CqvPreviewAreaNavigator::updateNavigatorHighResolution()
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!mNavigator || !front || !mNavigator->isZoomedAreaMode()
        || !mArea.zoom().getPreview100Area().hasArea() || !front->hasBitmap100())
        return;
    // The scanned rows go in at the top left of the zoomed picture. A 100 % bitmap that starts
    // where the zoom area starts scales them in place; a zoom area elsewhere takes the scanned
    // rows of its own part of the bitmap.
    const QPair<double, double> ppi = front->getBitmap100Resolution();
    const QPair<double, double> origin = front->bitmaps().getBitmap100Origin();
    const CqvRectD zoom = mNavigator->zoomArea();
    int rows = 0;
    if (ppi.first <= 0.0 || ppi.second <= 0.0 || std::fabs(zoom.left - origin.first) * ppi.first > 1.5
        || std::fabs(zoom.top - origin.second) * ppi.second > 1.5) {
        const std::unique_ptr<CqvBitmapBase> part(mNavigator->highResolutionRows(rows));
        if (part) mNavigator->insertHighResolutionBitmap(part.get(), rows);
        return;
    }
    const std::unique_ptr<CqvBitmapBase> thumbnail(
        front->bitmaps().renderHighResolutionThumbnail(mNavigator->zoomImageSize(), rows));
    if (thumbnail) mNavigator->insertHighResolutionBitmap(thumbnail.get(), rows);
}

void CqvPreviewAreaNavigator::buildNavigatorOverview(int mode)
{
    CqvNavigator* navigator = mNavigator;
    if (!navigator) return;
    std::unique_ptr<CqvBitmapBase> scaled;
    {
        CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
        QMutexLocker locker(&bitmaps.inBitmapMutex());
        if (!bitmaps.inBitmapLocked()) return;
        const QSize size = CqvNavigator::imageSizeFor(QSize(bitmaps.inBitmapLocked()->getWidth(), bitmaps.inBitmapLocked()->getHeight()));
        scaled.reset(scaleBitmapWithKernel(bitmaps.inBitmapLocked(), CqvSizeT<int>(size.width(), size.height()), false, false, 4));
    }
    if (!scaled) return;
    navigator->setSourceBitmap(scaled.release());
    navigator->setMode(mode);
}
