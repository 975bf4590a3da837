// Reading pixels of the preview for the densitometer and the pixel actions, and the infrared
// channel's offsets of the front frame.
#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Image/qvPixelT.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>

// Averages a small square of preview pixels around a position in inches. At 100 percent view the
// front frame does it alone; otherwise the prescan bitmap is read under its mutex, and the output
// bitmap under a second mutex taken inside the first, an order other code taking both has to keep.
// The result is false without a front frame or bitmap, or when the square leaves the scanned
// region.
bool CqvPreviewAreaBitmaps::readPixel(CqvPixelT<unsigned short, 4, 65535>& pixel, const QPointF& position,
    int radius, bool deepstack, CqvPixelT<unsigned short, 4, 65535>* outPixel) const
{
    radius = std::max(radius, 1);
    const CqvPointD inches(position.x(), position.y());
    if (mArea.zoom().isPreview100Shown()) {
        const CqvScanFrame* front = mArea.getFrontFrame();
        return front && front->bitmaps().getMeanPixels100(radius, deepstack, inches, pixel, outPixel);
    }
    pixel = CqvPixelT<unsigned short, 4, 65535>();
    if (outPixel) *outPixel = CqvPixelT<unsigned short, 4, 65535>();
    // Radius 3 around pixel (10, 20) gives a square from (8, 18), five pixels wide, so the
    // exclusive right edge is 13.
    const CqvPointT<int> c = mArea.zoom().inchesToPreviewPixel(inches);
    // (2 radius − 1) pixels on a side, right and bottom exclusive.
    const QRect square(c.x - radius + 1, c.y - radius + 1, 2 * radius - 1, 2 * radius - 1);
    const CqvRect rect(square.left(), square.top(), square.left() + square.width(), square.top() + square.height());
    QMutexLocker locker(&mInBitmapMutex);
    if (!mInBitmap) return false;
    if (QRegion(square).subtracted(mInBitmapValidRegion).isEmpty() == false) return false;
    const CqvBitmapBase* source = deepstack && mInBitmapDeepstack ? mInBitmapDeepstack.get() : mInBitmap.get();
    source->getMeanPixel(rect, pixel);
    if (outPixel) {
        QMutexLocker outLocker(&mOutBitmapMutex);
        // With an output bitmap of another size the same rectangle would show a different place,
        // so outPixel keeps its default value although the method returns true.
        if (mOutBitmap && mOutBitmap->getWidth() == mInBitmap->getWidth() && mOutBitmap->getHeight() == mInBitmap->getHeight())
            mOutBitmap->getMeanPixel(rect, *outPixel);
    }
    return true;
}
