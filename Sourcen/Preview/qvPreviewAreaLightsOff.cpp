// The preview area's lights-off image, its marks of extreme pixels and the navigator's source.
#include "Preview/qvNavigator.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaMasks.h"
#include "Preview/qvPreviewAreaBitmaps.h"
#include "Preview/qvPreviewAreaDisplay.h"
#include "Preview/qvPreviewAreaNavigator.h"
#include "Preview/qvPreviewAreaZoom.h"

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
// Rectangles that merely touch don't overlap: with one ending at 2.0 and the other starting there,
// 2.0 < 2.0 fails.
bool overlaps(const CqvRectD& a, const CqvRectD& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

// Returns 0 for input it can't use, 1 if the frame lies outside the visible area, and 2 once the
// polygon is filled. The polygon is valid only with 2.
int CqvPreviewArea::getLightsOffPolygon(const CqvBitmapBase* outBitmap, const CqvScanFrame* front,
    const CqvRectD& visibleInches, CqvPolygonD& polygon)
{
    if (!outBitmap || outBitmap->getPixelTypeId() != qvPixelTypeIdRGB16 || !front) {
        qvDebug("CqvPreviewArea::getLighsOffImage error: could not create lights off bitmap");
        return 0;
    }
    if (!overlaps(front->getAreaInches().boundingRect(), visibleInches)) return 1;
    // Corners go from inches to bitmap pixels, counted from the visible area's corner: at 100 dpi,
    // with the area starting at 1.0, a corner at x = 3.0 lands on pixel 200. The horizontal
    // resolution serves both axes.
    const double r = outBitmap->getResolutionX();
    const CqvPolygonD corners = front->getAreaInches().cornerPoints();
    polygon.clear();
    for (int i = 0; i < corners.size(); ++i)
        polygon.append(CqvPointD((corners[i].x - visibleInches.left) * r, (corners[i].y - visibleInches.top) * r));
    return 2;
}

// Blackens the image in place and expects the polygon in its pixels. Anything but 4 bytes per
// pixel is refused untouched, because the row arithmetic depends on it.
bool CqvPreviewArea::blackOutsidePolygon(QImage& image, const CqvPolygonD& polygon)
{
    if (image.depth() != 32) return false;
    const int width = image.width();
    const size_t rowBytes = size_t(width) * 4;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        double xa = 0.0, xb = 0.0;
        // The span is taken at the row's centre, hence the 0.5. A row the polygon misses turns
        // black entirely.
        if (!polygon.getRowSpan(y + 0.5, &xa, &xb)) {
            std::memset(row, 0, rowBytes);
            continue;
        }
        // Rounding keeps the pixels whose centre lies inside. In a row 10 pixels wide a span from
        // 2.3 to 5.4 gives left 2 and right 5: pixels 2 to 4 stay, bytes 0 to 7 and 20 to 39 are
        // cleared.
        const int left = xa < 0.0 ? 0 : int(xa + 0.5);
        int right = xb > width ? width : int(xb + 0.5);
        if (right < 1) right = 0;
        if (right == 0) {
            std::memset(row, 0, rowBytes);
            continue;
        }
        right = std::min(right, width);
        // If the span starts beyond the right edge, keepFrom stops at the width, so the first
        // memset clears the row without running past it.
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
        QMutexLocker outLocker(&mBitmaps->outBitmapMutex());
        // The polygon is computed under the same lock as the image, so both belong to the same
        // bitmap.
        if (getLightsOffPolygon(mBitmaps->outBitmapLocked(), getFrontFrame(), mZoom->getVisibleAreaInches(), polygon) != 2) return QImage();
        {
            // The finished monitor image is used only if its size matches the current bitmap;
            // otherwise the polygon wouldn't fit it. In that case the image is converted anew and
            // the error marks are drawn on it.
            const QImage monitor = mDisplay->getMonitorImage();
            if (monitor.width() == mBitmaps->outBitmapLocked()->getWidth() && monitor.height() == mBitmaps->outBitmapLocked()->getHeight())
                image = monitor;
        }
        if (image.isNull()) {
            image = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(mBitmaps->outBitmapLocked());
            mMasks->drawFilterErrorMarks(image, mBitmaps->outBitmapLocked());
        }
    }
    // This format guarantees the 32 bits that blackOutsidePolygon insists on.
    image = image.convertToFormat(QImage::Format_RGB32);
    if (!blackOutsidePolygon(image, polygon)) return QImage();
    // Turning comes last, because the polygon is in the coordinates of the unturned bitmap.
    return image.transformed(getPreviewTransform(), Qt::SmoothTransformation);
}

// Works out one level per entry for the collect thread: the extreme value if its mark is on and
// the value lies in 0 to 1, otherwise -1.0 for no mark. It has to run again after a change to the
// marks or the values.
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
    // Both passes get an unmarked copy beside the block. Pixels the first pass sets to 1.0 would
    // otherwise fall into the second pass's range, which reaches up to 1.0, and be turned to 0.0.
    std::unique_ptr<CqvBitmapBase> reference(block->clone());
    if (!reference) return;
    for (int entry = 0; entry < 2; ++entry) {
        const double t = levels[entry];
        if (t < 0.0 || t > 1.0) continue;
        CqvRenderMarkLightness marker;
        if (entry == 0) {
            // Small margins make sure the extreme value itself is caught. A low extreme of 0.1
            // marks 0 to about 0.1008 in white, a high one of 0.9 marks about 0.898 to 1 in black.
            marker.setLimits(0.0, t + 0.2 / 255.0);
            marker.setMarkValue(1.0);
        } else {
            marker.setLimits(t - 0.5 / 255.0, 1.0);
            marker.setMarkValue(0.0);
        }
        marker.renderBitmap({block, reference.get()}, block);
    }
}

CqvNavigator* CqvPreviewArea::getNavigator() const
{
    return mNavigatorLink->getNavigator();
}

void CqvPreviewArea::buildNavigatorOverview(int mode)
{
    CqvNavigator* navigator = getNavigator();
    if (!navigator) return;
    std::unique_ptr<CqvBitmapBase> scaled;
    {
        // The lock covers the scaling, which reads the input bitmap. The navigator then works on
        // its own small copy and needs no lock.
        QMutexLocker locker(&mBitmaps->inBitmapMutex());
        if (!mBitmaps->inBitmapLocked()) return;
        const QSize size = CqvNavigator::imageSizeFor(QSize(mBitmaps->inBitmapLocked()->getWidth(), mBitmaps->inBitmapLocked()->getHeight()));
        scaled.reset(scaleBitmapWithKernel(mBitmaps->inBitmapLocked(), CqvSizeT<int>(size.width(), size.height()), false, false, 4));
    }
    // If scaling fails, the navigator keeps its previous picture and mode.
    if (!scaled) return;
    // release() hands the scaled bitmap to the navigator, so it isn't deleted here.
    navigator->setSourceBitmap(scaled.release());
    navigator->setMode(mode);
}
