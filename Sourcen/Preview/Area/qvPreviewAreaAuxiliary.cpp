/*
 * Hands the current preview to the bitmap cache and takes the preview down again. The teardown is
 * layered: showEmptyScanArea runs discardPreviewBitmaps, which runs releaseAllBitmaps between
 * closing the 100 % preview and clearing the images, and only the outermost layer asks the widget
 * to repaint. A release also resets the cache, so a preview meant to be kept there cannot be
 * stored before it. Storing takes both bitmap mutexes itself, while the release methods take none
 * here.
 */
#include "Image/qvPixelT.h"
#include "Base/qvSystem.h"
#include "Image/qvSampleCast.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvMaskBase.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Render/qvRenderScaleThread.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QWriteLocker>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

// The smaller operations of the preview area: the preview's copy in the bitmap cache and the
// release of bitmaps.

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}
} // namespace

// ---- clone tool ----

// ---- the preview in the bitmap cache ----

void CqvPreviewArea::storePreviewInZoomCache()
{
    // The input mutex comes before the output mutex and both stay held until return, so the region
    // tests and the cache call see one state. Code needing both must keep this order, or two
    // threads can block each other.
    QMutexLocker locker(&mBitmaps->inBitmapMutex());
    QMutexLocker outLocker(&mBitmaps->outBitmapMutex());
    // A bitmap that itself came from the store is not stored again, and one without a valid or
    // received region has nothing to offer.
    if (mStoredPreviews->isInBitmapFromStore() || mBitmaps->validRegionLocked().isEmpty()
        || mBitmaps->receivedRegionLocked().isEmpty())
        return;
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    // Only multi-image scanners get the current source's key as name; otherwise the name stays
    // empty.
    const QString sourceName
        = options().getMultiImageScanner() ? QStringLiteral("%1").arg(list.currentSourceKey()) : QString();
    mBitmaps->getBitmapCache().storePreview(mZoom->getVisibleArea(), mInBitmapSize, mBitmaps->inBitmapLocked(), mBitmaps->inBitmapDeepstackLocked(), mBackFrame,
        mBitmaps->validRegionLocked(), mBitmaps->receivedRegionLocked(), sourceName);
}

// ---- releases and clears ----

void CqvPreviewArea::releaseAllBitmaps()
{
    mBitmaps->resetBitmapCache();
    mBitmaps->clearHiResBitmap();
    mBitmaps->releaseInBitmaps(true);
}

void CqvPreviewArea::discardPreviewBitmaps()
{
    mZoom->closePreview100();
    releaseAllBitmaps();
    clearImages();
    mZoom->clearZoomRectangle();
}

void CqvPreviewArea::showEmptyScanArea()
{
    discardPreviewBitmaps();
    if (getPreviewWidget()) getPreviewWidget()->update();
}

void CqvPreviewArea::clearImages()
{
    mDisplay->clearImages();
}

QImage CqvPreviewArea::getDisplayImageCopy() const
{
    return mDisplay->getDisplayImageCopy();
}

void CqvPreviewArea::clearBitmapCacheFrames()
{
    mBitmaps->getBitmapCache().clearFrontFrameBitmap();
    mBitmaps->getBitmapCache().clearBackFrameBitmap();
}

void CqvPreviewArea::stopActivity()
{
    mFilterActions->clearFilterAction();
    if (mZoom->getPreview100DraggingTimer()) mZoom->getPreview100DraggingTimer()->stop();
}

CqvBitmapBase* CqvPreviewArea::createFrameOutBitmap() const
{
    // A size such as 0 x 500 yields nullptr, so callers must test the result. No pointer to the
    // new bitmap is kept here.
    if (mInBitmapSize.width < 1 || mInBitmapSize.height < 1) return nullptr;
    CqvBitmapBase* bitmap = createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), mInBitmapSize, 0);
    // In image file mode the fill is skipped and the content stays as creation left it.
    if (bitmap && !NqvSystem::isImageFileMode()) bitmap->fill(1.0f);
    return bitmap;
}
