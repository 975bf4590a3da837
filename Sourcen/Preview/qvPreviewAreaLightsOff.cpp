// The preview area's lights-off image, its marks of extreme pixels and its forwards to the
// navigator.
#include "Preview/qvNavigator.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaMasks.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Masks/qvRenderMarkLightness.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
bool overlaps(const CqvRectD& a, const CqvRectD& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

int CqvPreviewArea::getLightsOffPolygon(const CqvBitmapBase* outBitmap, const CqvScanFrame* front,
    const CqvRectD& visibleInches, CqvPolygonD& polygon)
{
    if (!outBitmap || outBitmap->getPixelTypeId() != qvPixelTypeIdRGB16 || !front) {
        qvDebug("CqvPreviewArea::getLighsOffImage error: could not create lights off bitmap");
        return 0;
    }
    if (!overlaps(front->getAreaInches().boundingRect(), visibleInches)) return 1;
    const double r = outBitmap->getResolutionX();
    const CqvPolygonD corners = front->getAreaInches().cornerPoints();
    polygon.clear();
    for (int i = 0; i < corners.size(); ++i)
        polygon.append(CqvPointD((corners[i].x - visibleInches.left) * r, (corners[i].y - visibleInches.top) * r));
    return 2;
}

bool CqvPreviewArea::blackOutsidePolygon(QImage& image, const CqvPolygonD& polygon)
{
    if (image.depth() != 32) return false;
    const int width = image.width();
    const size_t rowBytes = size_t(width) * 4;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        double xa = 0.0, xb = 0.0;
        if (!polygon.getRowSpan(y + 0.5, &xa, &xb)) {
            std::memset(row, 0, rowBytes);
            continue;
        }
        const int left = xa < 0.0 ? 0 : int(xa + 0.5);
        int right = xb > width ? width : int(xb + 0.5);
        if (right < 1) right = 0;
        if (right == 0) {
            std::memset(row, 0, rowBytes);
            continue;
        }
        right = std::min(right, width);
        const int keepFrom = std::min(std::min(left, right), width);
        std::memset(row, 0, size_t(keepFrom) * 4);
        std::memset(row + size_t(right) * 4, 0, size_t(width - right) * 4);
    }
    return true;
}

QImage CqvPreviewArea::getLighsOffImage() const
{
    QImage image;
    CqvPolygonD polygon;
    {
        // Only the monitor image is taken under the lock: masking and turning a whole image
        // would stop the collect thread for that long.
        QMutexLocker outLocker(&mOutBitmapMutex);
        if (getLightsOffPolygon(mOutBitmap.get(), getFrontFrame(), mVisibleAreaInches, polygon) != 2) return QImage();
        {
            QMutexLocker monitorLocker(&mMonitorMutex);
            if (mImages[0].width() == mOutBitmap->getWidth() && mImages[0].height() == mOutBitmap->getHeight())
                image = mImages[0];
        }
        if (image.isNull()) {
            image = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(mOutBitmap.get());
            mMasks->drawFilterErrorMarks(image, mOutBitmap.get());
        }
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    if (!blackOutsidePolygon(image, polygon)) return QImage();
    return image.transformed(getPreviewTransform(), Qt::SmoothTransformation);
}

void CqvPreviewArea::syncExtremeMarkLevels()
{
    for (int entry = 0; entry < 2; ++entry) {
        const double t = entry < mExtremePointInformation.size() ? mExtremePointInformation.at(entry).first : -1.0;
        mExtremeMarkLevels[entry] = mExtremePointMarks[entry] && t >= 0.0 && t <= 1.0 ? t : -1.0;
    }
}

void CqvPreviewArea::markExtremePoints(CqvBitmapBase* block) const
{
    // The collect thread calls this: it reads the levels the main thread published, never the
    // vector the main thread replaces.
    const double levels[2] = {mExtremeMarkLevels[0], mExtremeMarkLevels[1]};
    if (!block || (levels[0] < 0.0 && levels[1] < 0.0)) return;
    std::unique_ptr<CqvBitmapBase> reference(block->clone());
    if (!reference) return;
    for (int entry = 0; entry < 2; ++entry) {
        const double t = levels[entry];
        if (t < 0.0 || t > 1.0) continue;
        CqvRenderMarkLightness marker;
        if (entry == 0) {
            marker.setLimits(0.0, t + 0.2 / 255.0);
            marker.setMarkValue(1.0);
        } else {
            marker.setLimits(t - 0.5 / 255.0, 1.0);
            marker.setMarkValue(0.0);
        }
        marker.renderBitmap({block, reference.get()}, block);
    }
}

void CqvPreviewArea::clearNavigator()
{
    if (mNavigator) mNavigator->clear();
}

void CqvPreviewArea::setNavigatorMode(int mode)
{
    if (mNavigator) mNavigator->setNavigatorMode(mode);
}

void CqvPreviewArea::showNavigatorFrontFrameOverview()
{
    if (!mNavigator || mNavigator->isZoomedAreaMode()) return;
    mNavigator->showZoomedOverview(getFrontFrameAreaInches(false));
}

QImage CqvPreviewArea::getNavigatorPixmapImage(const QPixmap& pixmap, QSize& size) const
{
    const QSize imageSize = CqvNavigator::imageSizeFor(pixmap.size());
    const QImage image = pixmap.toImage().scaled(imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    size = mRotateToWidget ? image.size().transposed() : image.size();
    return image;
}

void CqvPreviewArea::drawPixmapIntoNavigatorImage(const QPixmap& pixmap, QImage& image, const QSize& size) const
{
    if (!mNavigator || image.isNull()) return;
    const QRectF target = mNavigator->mapRectToImage(getAreaInchesDisplayed(), mVisibleAreaInches, size, true);
    if (target.isEmpty()) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPixmap(target.topLeft(),
        pixmap.scaled(target.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CqvPreviewArea::buildNavigatorOverview(int mode)
{
    if (!mNavigator) return;
    std::unique_ptr<CqvBitmapBase> scaled;
    {
        QMutexLocker locker(&mInBitmapMutex);
        if (!mInBitmap) return;
        const QSize size = CqvNavigator::imageSizeFor(QSize(mInBitmap->getWidth(), mInBitmap->getHeight()));
        scaled.reset(scaleBitmapWithKernel(mInBitmap.get(), CqvSizeT<int>(size.width(), size.height()), false, false, 4));
    }
    if (!scaled) return;
    mNavigator->setSourceBitmap(scaled.release());
    mNavigator->setMode(mode);
}

namespace {

// A composed navigator bitmap for the monitor with the pixmap over the visible area; the
// outputs only for an image.
QImage finishedNavigatorImage(const CqvPreviewArea& area, const CqvBitmapBase* composed, const QPixmap& pixmap,
    QSize& size, CqvRectD& rect)
{
    QImage image = area.getNavigator()->monitorImage(composed);
    if (image.isNull()) return image;
    area.drawPixmapIntoNavigatorImage(pixmap, image, image.size());
    size = area.getNavigator()->orientedSize(image.size());
    rect = area.getAreaInches();
    return image;
}

} // namespace

QImage CqvPreviewArea::getNavigatorOverviewImage(const QPixmap& pixmap, QSize& size, CqvRectD& rect) const
{
    if (!mNavigator) return QImage();
    mNavigator->composeThumbnails();
    const std::unique_ptr<CqvBitmapBase> composed(mNavigator->composedBitmapForDisplay());
    return finishedNavigatorImage(*this, composed.get(), pixmap, size, rect);
}

QImage CqvPreviewArea::getNavigatorFrontFrameOverviewImage(const QPixmap& pixmap, QSize& size, CqvRectD& rect) const
{
    const CqvScanFrame* front = getFrontFrame();
    if (!mNavigator || !front) return QImage();
    mNavigator->composeThumbnails();
    mNavigator->renderFrontFrameThumbnail();
    const std::unique_ptr<CqvBitmapBase> composed(
        mNavigator->renderFrontFrameInto(mNavigator->frameRectInImage(front), true));
    return finishedNavigatorImage(*this, composed.get(), pixmap, size, rect);
}

QImage CqvPreviewArea::getNavigatorZoomImage(QSize& size, CqvRectD& rect) const
{
    // A rectangle the user moved in the navigator keeps the image it was moved over.
    if (!mNavigator || mNavigator->takeVisibleAreaMoved()) return QImage();
    const QImage image = mNavigator->frontFrameImage();
    if (image.isNull()) return image;
    size = mNavigator->orientedSize(image.size());
    rect = mNavigator->zoomArea();
    return image;
}

CqvBitmapBase* CqvPreviewArea::getNavigatorFrameThumbnail(CqvScanFrame* frame) const
{
    return mNavigator ? mNavigator->frameThumbnail(frame) : nullptr;
}

CqvBitmapBase* CqvPreviewArea::getNavigatorFrontFrameBitmap() const
{
    return mNavigator ? mNavigator->frontFrameComposedBitmap() : nullptr;
}

void CqvPreviewArea::updateNavigatorImage(const QPixmap& pixmap, bool drawFrames)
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
            if (CqvScanFrame* front = getFrontFrame()) {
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
        drawScanFramesForNavigator(
            image, CqvSizeT<int>(image.width(), image.height()), mNavigator->isZoomedAreaMode() ? rect : mAreaInches);
    }
    mNavigator->setImage(image);
}

void CqvPreviewArea::updateNavigatorHighResolution()
{
    CqvScanFrame* front = getFrontFrame();
    if (!mNavigator || !front || !mNavigator->isZoomedAreaMode() || !mPreview100AreaInches.hasArea()
        || !front->hasBitmap100())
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
