/*
 * Collects the strips of a running prescan in one preview bitmap and hands out copies of its
 * blocks, next to an infrared and a deepstack bitmap that arrive whole. One mutex guards the three
 * bitmaps and the valid region, so a reader never copies a block while a strip is being written.
 * Each accepted strip extends the valid region, and the frames are told of the new band only after
 * the mutex is released.
 */
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Image/qvPixelT.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QMutexLocker>

namespace {
CqvBitmapBase* blockOf(const std::unique_ptr<CqvBitmapBase>& bitmap, const CqvRect& rect, int border)
{
    return bitmap ? bitmap->getBlock(rect, border) : nullptr;
}
} // namespace

QRegion CqvPreviewArea::getInBitmapValidRegion() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return mInBitmapValidRegion;
}

// Takes no lock itself: setBitmapBlock calls it with the mutex held, and locking a plain QMutex
// again would deadlock. An empty size leaves no bitmap at all.
void CqvPreviewArea::createInBitmaps()
{
    mInBitmap.reset();
    mInBitmapIR.reset();
    mInBitmapDeepstack.reset();
    mInBitmapValidRegion = QRegion();
    if (mInBitmapSize.width <= 0 || mInBitmapSize.height <= 0) return;
    mInBitmap.reset(createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), mInBitmapSize, 0));
    if (!mInBitmap) return;
    mInBitmap->fill(1.0f);
    mInBitmap->setGamma(float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn()));
}

void CqvPreviewArea::setBitmapBlock(
    const CqvBitmapBase* block, const CqvRect& rect, const QPair<double, double>& resolution)
{
    if (mPreview100Shown) return;
    if (!block) {
        qvDebug("CqvPreviewArea::setBitmapBlock : Warning: Given bitmap pointer is set to zero.");
        return;
    }
    CqvRect band;
    {
        QMutexLocker locker(&mInBitmapMutex);
        if (!mInBitmap) createInBitmaps();
        if (!mInBitmap) {
            qvDebug("CqvPreviewArea::setBitmapBlock : Warning: mInBitmap is empty.");
            return;
        }
        if (rect.width() < 1 || rect.height() < 1) {
            qvDebug("CqvPreviewArea::setBitmapBlock : Warning: Given rectangle is empty.");
            return;
        }
        // Only the strip at row 0 sets the origin, so later strips cannot move it.
        if (rect.top == 0) mInBitmap->setOrigin(block->getOrigin());
        mInBitmap->setBlock(CqvPointT<int>(rect.left, rect.top), block);
        mInBitmap->setGamma(block->getGamma());
        if (resolution.first != 0.0 && resolution.second != 0.0)
            mInBitmap->setResolution(resolution);
        else
            mInBitmap->setResolution(qMakePair(block->getResolutionX(), block->getResolutionY()));
        mInBitmap->setIptc(block->getIptc());
        // The last rows of a strip need the next strip as their filter border.
        const int top = std::max(0, rect.top - qvMaxFilterRadius);
        // Were the radius 10 and the bitmap 300 rows high, strip 100 to 200 would give band 90 to
        // 190, and strip 200 to 300, reaching the last row, 190 to 300. A first strip no higher
        // than the radius is stored but gives no band yet.
        const int bottom = rect.bottom >= mInBitmap->getHeight() ? rect.bottom : std::max(0, rect.bottom - qvMaxFilterRadius);
        if (bottom <= top) return;
        band = CqvRect(rect.left, top, rect.right, bottom);
        mInBitmapValidRegion |= QRegion(band.left, band.top, band.width(), band.height());
    }
    // Emitted outside the lock, since a directly connected slot may call getInBitmapBlock, which
    // takes the same mutex.
    emit signalInBitmapBlockChanged(band);
}

CqvBitmapBase* CqvPreviewArea::getInBitmapBlock(const CqvRect& rect, int border) const
{
    QMutexLocker locker(&mInBitmapMutex);
    return blockOf(mInBitmap, rect, border);
}

CqvBitmapBase* CqvPreviewArea::getIRBitmapBlock(const CqvRect& rect, int border) const
{
    QMutexLocker locker(&mInBitmapMutex);
    return blockOf(mInBitmapIR, rect, border);
}

CqvBitmapBase* CqvPreviewArea::getDeepstackBitmapBlock(const CqvRect& rect, int border) const
{
    QMutexLocker locker(&mInBitmapMutex);
    return blockOf(mInBitmapDeepstack, rect, border);
}

// The answer can be outdated once the lock is gone, so users of getInBitmapBlock still have to
// check for null.
bool CqvPreviewArea::hasInBitmap() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return mInBitmap != nullptr;
}

bool CqvPreviewArea::hasInBitmapIR() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return mInBitmapIR != nullptr;
}

bool CqvPreviewArea::hasInBitmapDeepstack() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return mInBitmapDeepstack != nullptr;
}

// The previous bitmap is deleted under the lock, so no block copy can be reading it. Null just
// removes it.
void CqvPreviewArea::setInBitmapIR(CqvBitmapBase* bitmap)
{
    QMutexLocker locker(&mInBitmapMutex);
    mInBitmapIR.reset(bitmap);
}

void CqvPreviewArea::setInBitmapDeepstack(CqvBitmapBase* bitmap)
{
    QMutexLocker locker(&mInBitmapMutex);
    mInBitmapDeepstack.reset(bitmap);
}
