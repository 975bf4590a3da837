/*
 * Keeps the preview's input, hi-res and output bitmaps together with the regions telling which
 * pixels hold data. Scanner strips come in through setBitmapBlock or addHiResStrip; each is cut to
 * its bitmap, written, and added to a valid region. For the normal preview the newly valid band
 * then goes to the collector as an update request and to the frames as a signal. The input
 * bitmaps, the ADF bitmap, the hi-res bitmap and the output bitmap each have their own lock, and
 * where two are nested here the hi-res lock comes before the in-bitmap mutex and that before the
 * ADF mutex.
 */
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Image/qvPixelT.h"
#include "Image/qvSampleCast.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <memory>

namespace {
// The box the job list's source thumbnails fit into during an overview run.
constexpr int kSourceThumbnailBox = 96;

// Callers hold the lock of the bitmap they pass, since the copy is made from the live pixels. The
// copy belongs to whoever asked for it.
CqvBitmapBase* blockOf(const std::unique_ptr<CqvBitmapBase>& bitmap, const CqvRect& rect, int border)
{
    return bitmap ? bitmap->getBlock(rect, border) : nullptr;
}

// A white 16-bit RGB preview bitmap with the default input gamma; null when it cannot be had.
CqvBitmapBase* newPreviewBitmap(const CqvSizeT<int>& size)
{
    // An empty preview size ends here with null, so whoever creates a bitmap has to test it before
    // writing.
    if (size.width <= 0 || size.height <= 0) return nullptr;
    CqvBitmapBase* bitmap = createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), size, 0);
    if (!bitmap) return nullptr;
    bitmap->fill(1.0f);
    bitmap->setGamma(float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn()));
    return bitmap;
}

// The rows that a strip makes valid: its own less the last rows, which need the next strip
// as their filter border, unless it reaches the bitmap's bottom; its top rows complete the
// strip above.
CqvRect validBand(const CqvRect& rect, int height)
{
    // Supposing a radius of 8 and a height of 1000, a strip 100..200 gives the band 92..192 and
    // the next strip 200..300 gives 192..292, so the bands meet without a gap. The strip that ends
    // at 1000 keeps its bottom. A first strip 0..5 gives 0..0, an empty band that callers must
    // check for; its rows come in with the next strip.
    const int top = std::max(0, rect.top - qvMaxFilterRadius);
    const int bottom = rect.bottom >= height ? rect.bottom : std::max(0, rect.bottom - qvMaxFilterRadius);
    return CqvRect(rect.left, top, rect.right, bottom);
}

// The right and bottom of the rectangle are exclusive, so width and height carry over without a
// correction by one.
QRegion regionOf(const CqvRect& rect)
{
    return QRegion(rect.left, rect.top, rect.width(), rect.height());
}

// A strip's rectangle comes from the scanner: it is cut to the target and to the strip's own
// size, so that no row outside the bitmap turns valid. `source` becomes the part of the strip
// that lands in the target (null when it is the whole strip) and `target` where it lands.
bool clipStrip(const CqvBitmapBase& strip, const CqvBitmapBase& bitmap, const CqvRect& rect, CqvRect& target,
    std::unique_ptr<CqvBitmapBase>& source)
{
    // Swapped corners are put in order first; the limits below rely on left and top being the
    // smaller values.
    CqvRect wanted(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
        std::max(rect.top, rect.bottom));
    // A rectangle larger than the strip would claim pixels the strip does not have, so it shrinks
    // to the strip's size.
    wanted.right = std::min(wanted.right, wanted.left + strip.getWidth());
    wanted.bottom = std::min(wanted.bottom, wanted.top + strip.getHeight());
    // A strip of 100 x 50 meant for rows 180..230 of a bitmap 200 rows high gets the target
    // 180..200, and the part below becomes the strip's rows 0..20.
    target = CqvRect(0, 0, bitmap.getWidth(), bitmap.getHeight()).clip(wanted);
    if (target.isEmpty()) return false;
    const CqvRect part(target.left - wanted.left, target.top - wanted.top, target.right - wanted.left,
        target.bottom - wanted.top);
    // A null source tells writeStrip to use the strip itself, which saves a copy in the usual case
    // of a strip that fits.
    source.reset();
    if (part != CqvRect(0, 0, strip.getWidth(), strip.getHeight())) {
        source.reset(strip.getBlock(part, 0));
        // When the part cannot be copied the strip counts as not placed, and the caller marks
        // nothing valid.
        if (!source) return false;
    }
    return true;
}

// Writes the strip (or its part) and takes over its gamma, resolution and IPTC record; the
// strip's origin when it starts the bitmap.
void writeStrip(CqvBitmapBase& bitmap, const CqvBitmapBase& strip, const CqvBitmapBase* part, const CqvRect& target,
    const QPair<double, double>& resolution)
{
    // The origin belongs to the bitmap's top edge; taking it from a later strip would move the
    // whole bitmap down to that strip.
    if (target.top == 0) bitmap.setOrigin(strip.getOrigin());
    bitmap.setBlock(CqvPointT<int>(target.left, target.top), part ? part : &strip);
    bitmap.setGamma(strip.getGamma());
    // A pair with a zero in it means that the caller has no resolution to impose, and the strip's
    // own is used.
    if (resolution.first != 0.0 && resolution.second != 0.0)
        bitmap.setResolution(resolution);
    else
        bitmap.setResolution(qMakePair(strip.getResolutionX(), strip.getResolutionY()));
    bitmap.setIptc(strip.getIptc());
}
} // namespace

CqvPreviewAreaBitmaps::CqvPreviewAreaBitmaps(CqvPreviewBitmapsContext& area) : mArea(area) { }

QRegion CqvPreviewAreaBitmaps::getInBitmapValidRegion() const
{
    // The region is returned as a copy taken under the mutex; strips arriving afterwards do not
    // change it.
    QMutexLocker locker(&mInBitmapMutex);
    return mInBitmapValidRegion;
}

QRegion CqvPreviewAreaBitmaps::getReceivedRegion() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return mReceivedRegion;
}

QRegion CqvPreviewAreaBitmaps::getADFRegion() const
{
    QMutexLocker locker(&mADFMutex);
    return mADFRegion;
}

QRegion CqvPreviewAreaBitmaps::getInBitmapHiResValidRegion() const
{
    QReadLocker locker(&mHiResLock);
    return mInBitmapHiResValidRegion;
}

void CqvPreviewAreaBitmaps::createInBitmaps()
{
    // Takes neither the in-bitmap nor the ADF mutex itself: setBitmapBlock holds both around the
    // call, because the bitmaps and regions of both are replaced.
    mInBitmap.reset();
    mInBitmapIR.reset();
    mInBitmapDeepstack.reset();
    mInBitmapADF.reset();
    mInBitmapValidRegion = mReceivedRegion = mADFRegion = mFourthRegion = QRegion();
    // Requests still pending name blocks of the bitmaps just dropped, and no new strip would
    // complete them in a meaningful way.
    mArea.collect().dropUpdateRequests();
    // Only the main and the ADF bitmap are made here; infrared and deepstack stay null until their
    // setters deliver them. Either of the two may still be null after this when the size is empty
    // or the creation fails.
    mInBitmap.reset(newPreviewBitmap(mArea.getInBitmapSize()));
    mInBitmapADF.reset(newPreviewBitmap(mArea.getInBitmapSize()));
}

bool CqvPreviewAreaBitmaps::takesPartInPreview(const CqvScanFrame* frame) const
{
    // The collector's queueUpdateRequest uses this same test, so the frames that get an output
    // bitmap here are the ones that owe output for a block.
    return frame && frame->isAreaIntersecting(mArea.zoom().getVisibleAreaInches());
}

void CqvPreviewAreaBitmaps::resetFrameOutBitmaps(bool exists)
{
    if (CqvScanFrame* back = mArea.getBackFrame()) {
        // The new in bitmaps cover the visible area, which a new source changes: the back frame
        // renders all of it, not the area it was made for.
        CqvRotatedRectD area(mArea.zoom().getVisibleAreaInches(), 0.0);
        // The area is set before the output is reallocated, so that the new output is made for the
        // new area.
        area.normalize();
        back->setAreaInches(area);
        back->reallocateOutBitmap(exists);
    }
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i) {
        CqvScanFrame* frame = mArea.getScanFrame(int(i));
        // Frames outside the visible area keep their output as it is.
        if (takesPartInPreview(frame)) frame->reallocateOutBitmap(exists);
    }
}

void CqvPreviewAreaBitmaps::setBitmapBlock(
    const CqvBitmapBase* block, const CqvRect& rect, const QPair<double, double>& resolution)
{
    // While the 100 % preview is shown, strips for the normal preview are dropped without a
    // message.
    if (mArea.zoom().isPreview100ShownFlag()) return;
    if (mArea.isADFMode()) {
        // The in-bitmap mutex is needed here too, because createInBitmaps resets the main bitmaps
        // along with the ADF one. The order, in-bitmap mutex before ADF mutex, is the same as in
        // the normal branch below; reversing one of them could deadlock.
        QMutexLocker locker(&mInBitmapMutex);
        if (!block) {
            qvDebug("CqvPreviewArea::setBitmapBlock (ADF) : Warning: Given bitmap pointer is set to zero.");
            return;
        }
        QMutexLocker feederLocker(&mADFMutex);
        if (!mInBitmapADF) createInBitmaps();
        if (!mInBitmapADF) {
            qvDebug("CqvPreviewArea::setBitmapBlock (ADF) : Warning: mInBitmap is empty.");
            return;
        }
        CqvRect target;
        std::unique_ptr<CqvBitmapBase> part;
        if (rect.width() == 0 || rect.height() == 0 || !clipStrip(*block, *mInBitmapADF, rect, target, part)) {
            qvDebug("CqvPreviewArea::setBitmapBlock (ADF) : Warning: Given rectangle is empty.");
            return;
        }
        // The zero pair makes writeStrip take the strip's own resolution; the resolution passed in
        // is not used in ADF mode.
        writeStrip(*mInBitmapADF, *block, part.get(), target, qMakePair(0.0, 0.0));
        const CqvRect band = validBand(target, mInBitmapADF->getHeight());
        // ADF strips only extend their region: no update request is queued and no block signal is
        // sent from this branch.
        if (band.bottom > band.top) mADFRegion |= regionOf(band);
        return;
    }

    if (!block) {
        qvDebug("CqvPreviewArea::setBitmapBlock : Warning: Given bitmap pointer is set to zero.");
        return;
    }
    // Filled under the mutex and announced after it is released.
    CqvRect band;
    bool created = false;
    {
        QMutexLocker locker(&mInBitmapMutex);
        if (!mInBitmap) {
            QMutexLocker feederLocker(&mADFMutex);
            createInBitmaps();
            created = true;
        }
    }
    // The frames' outputs must match the new bitmaps before the first strip is written and
    // announced, so this comes between the two locked steps.
    if (created) resetFrameOutBitmaps(hasInBitmap());
    {
        QMutexLocker locker(&mInBitmapMutex);
        // Tested again because the creation may have failed, and because the mutex was free in
        // between and the bitmap may have been released.
        if (!mInBitmap) {
            qvDebug("CqvPreviewArea::setBitmapBlock : Warning: mInBitmap is empty.");
            return;
        }
        CqvRect target;
        std::unique_ptr<CqvBitmapBase> part;
        if (rect.width() == 0 || rect.height() == 0 || !clipStrip(*block, *mInBitmap, rect, target, part)) {
            qvDebug("CqvPreviewArea::setBitmapBlock : Warning: Given rectangle is empty.");
            return;
        }
        writeStrip(*mInBitmap, *block, part.get(), target, resolution);
        band = validBand(target, mInBitmap->getHeight());
        // The pixels are written at this point, but none of them has its filter border yet.
        // Nothing is announced; the next strip's band reaches up and takes these rows in.
        if (band.bottom <= band.top || band.width() < 1) return;
        mInBitmapValidRegion |= regionOf(band);
    }
    // Called with the mutex released, because the overview branch takes it again in
    // giveSourceThumbnailToFrameList.
    announceInBitmapBand(band);
}

void CqvPreviewAreaBitmaps::announceInBitmapBand(const CqvRect& band)
{
    // While the preview manager runs through its overview queue the preview is only the
    // source's thumbnail; the frames need not render it.
    const CqvPreviewAreaHost* host = mArea.getHost();
    // Without a host there is no overview run, and the frames are asked to render.
    if (host && host->isOverviewQueueActive()) {
        giveSourceThumbnailToFrameList();
        return;
    }
    // The frames keep only the valid rows of what they are asked for, so they are asked for the
    // rows that became valid: a strip's own rectangle would leave its last rows, which turn valid
    // with the next strip, unrendered until the prescan ends.
    mArea.collect().queueUpdateRequest(band);
    // The request is queued before the signal: a frame that answers at once must find it there to
    // tick itself off, or completeUpdateRequests would treat its block as lying outside all
    // requests.
    mArea.emitInBitmapBlockChanged(band);
}

void CqvPreviewAreaBitmaps::giveSourceThumbnailToFrameList()
{
    std::unique_ptr<CqvBitmapBase> thumbnail;
    {
        QMutexLocker locker(&mInBitmapMutex);
        if (!mInBitmap) return;
        // Scaling reads the live bitmap and so runs under the mutex; the list is called only after
        // it is released.
        thumbnail.reset(scaleBitmapWithKernel(mInBitmap.get(), CqvSizeT<int>(kSourceThumbnailBox, kSourceThumbnailBox),
            true, true, EqvInterpolation_Lanczos3));
    }
    if (!thumbnail) return;
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    // With release this method gives up the thumbnail and no longer deletes it.
    list.setSourceBitmap(list.currentSourceKey(), thumbnail.release());
}

bool CqvPreviewAreaBitmaps::setBitmapFromHiResBlock(const CqvRect& block)
{
    // Reports success although nothing is written, since the normal preview needs no update now. A
    // return of false means that the bitmap could not be filled from the hi-res data.
    if (mArea.zoom().isPreview100ShownFlag()) return true;
    if (mArea.isADFMode()) return false;
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    CqvRect band;
    {
        // The hi-res lock is taken before the in-bitmap mutex and held while scaling, so the
        // source cannot be replaced halfway. Reading is enough, as only the small bitmap is
        // written.
        QReadLocker hiResLocker(&mHiResLock);
        const CqvBitmapBase* hiRes = mInBitmapHiRes.get();
        QMutexLocker locker(&mInBitmapMutex);
        // The bitmap is not created here; one left from another preview size is refused rather
        // than filled.
        if (!hiRes || !mInBitmap || mInBitmap->getSize() != size) return false;
        if (!scaleBlockWithKernelInto(hiRes, block, mInBitmap.get(), false, EqvInterpolation_Lanczos3))
            return false;
        // The header the scaled copy brings along when setBitmapBlock writes it.
        const CqvPointD origin = hiRes->getHead().pixelToPhysical(CqvPointT<int>(block.left, block.top));
        mInBitmap->setOrigin(qMakePair(origin.x, origin.y));
        mInBitmap->setGamma(hiRes->getGamma());
        // The resolution follows the scaling: a block 1000 pixels wide at 300 per inch, shown 500
        // wide, gets 300 * 500 / 1000 = 150.
        mInBitmap->setResolution(
            qMakePair(hiRes->getResolutionX() * (double(size.width) / block.width()),
                hiRes->getResolutionY() * (double(size.height) / block.height())));
        mInBitmap->setIptc(hiRes->getIptc());
        // The rectangle reaches the bottom, so validBand holds no rows back and the whole bitmap
        // turns valid in one step.
        band = validBand(CqvRect(0, 0, size.width, size.height), size.height);
        mInBitmapValidRegion |= regionOf(band);
    }
    announceInBitmapBand(band);
    return true;
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getInBitmapBlock(const CqvRect& rect, int border) const
{
    QMutexLocker locker(&mInBitmapMutex);
    return blockOf(mInBitmap, rect, border);
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getIRBitmapBlock(const CqvRect& rect, int border) const
{
    QMutexLocker locker(&mInBitmapMutex);
    return blockOf(mInBitmapIR, rect, border);
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getDeepstackBitmapBlock(const CqvRect& rect, int border) const
{
    QMutexLocker locker(&mInBitmapMutex);
    return blockOf(mInBitmapDeepstack, rect, border);
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getADFBitmapBlock(const CqvRect& rect, int border) const
{
    QMutexLocker locker(&mADFMutex);
    return blockOf(mInBitmapADF, rect, border);
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getHiResBitmapBlock(const CqvRect& rect, int border) const
{
    // The read lock lets several readers copy at the same time, while addHiResStrip and the
    // replacing methods wait for them.
    QReadLocker locker(&mHiResLock);
    return blockOf(mInBitmapHiRes, rect, border);
}

CqvBitmapBase* CqvPreviewAreaBitmaps::getOutBitmapBlock(const CqvRect& rect) const
{
    QMutexLocker locker(&mOutBitmapMutex);
    return blockOf(mOutBitmap, rect, 0);
}

CqvBitmapBase* CqvPreviewAreaBitmaps::cloneOutBitmap() const
{
    QMutexLocker locker(&mOutBitmapMutex);
    // The clone is made under the mutex, so that the collect thread cannot write into the bitmap
    // while it is copied.
    return mOutBitmap ? mOutBitmap->clone() : nullptr;
}

bool CqvPreviewAreaBitmaps::hasInBitmap() const
{
    return getInBitmap() != nullptr;
}

bool CqvPreviewAreaBitmaps::hasInBitmapIR() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return mInBitmapIR != nullptr;
}

bool CqvPreviewAreaBitmaps::hasInBitmapDeepstack() const
{
    QMutexLocker locker(&mInBitmapMutex);
    return mInBitmapDeepstack != nullptr;
}

bool CqvPreviewAreaBitmaps::hasInBitmapHiRes() const
{
    QReadLocker locker(&mHiResLock);
    return mInBitmapHiRes != nullptr;
}

bool CqvPreviewAreaBitmaps::hasOutBitmap() const
{
    QMutexLocker locker(&mOutBitmapMutex);
    return mOutBitmap != nullptr;
}

void CqvPreviewAreaBitmaps::setInBitmapIR(CqvBitmapBase* bitmap)
{
    // Ownership is taken at once, so the early returns below delete a bitmap that is not kept.
    std::unique_ptr<CqvBitmapBase> owned(bitmap);
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    // Companion bitmaps are addressed with the same pixel rectangles as the main bitmap, so one of
    // another size is refused.
    if (!owned || owned->getWidth() != size.width || owned->getHeight() != size.height) return;
    // The 100 % preview shows its own infrared; the preview's stays.
    if (mArea.zoom().isPreview100Shown()) return;
    QMutexLocker locker(&mInBitmapMutex);
    mInBitmapIR = std::move(owned);
}

void CqvPreviewAreaBitmaps::setInBitmapDeepstack(CqvBitmapBase* bitmap)
{
    // The same ownership and size rules as for infrared, but a shown 100 % preview does not keep
    // the bitmap out.
    std::unique_ptr<CqvBitmapBase> owned(bitmap);
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    if (!owned || owned->getWidth() != size.width || owned->getHeight() != size.height) return;
    QMutexLocker locker(&mInBitmapMutex);
    mInBitmapDeepstack = std::move(owned);
}

CqvBitmapBase* CqvPreviewAreaBitmaps::copyFrontFrameBitmap(bool processed, quint64* serial) const
{
    // Zeroed before the first return, so a caller without a front frame reads 0. The unprocessed
    // copy also leaves it at 0, as only the shared result is given the pointer.
    if (serial) *serial = 0;
    QMutexLocker locker(&mOutBitmapMutex);
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return nullptr;
    // The cache only reads the result: it draws on the result's rows instead of a copy of them.
    return processed ? front->bitmaps().shareFullAreaResult(serial) : front->bitmaps().cloneBitmap100();
}

void CqvPreviewAreaBitmaps::releaseInBitmaps(bool lock)
{
    {
        // A QMutexLocker on null locks nothing. With lock false the caller must therefore hold
        // both mutexes already or be the only user of the bitmaps.
        QMutexLocker locker(lock ? &mInBitmapMutex : nullptr);
        mInBitmap.reset();
        mInBitmapIR.reset();
        mInBitmapDeepstack.reset();
        mInBitmapValidRegion = mReceivedRegion = mFourthRegion = QRegion();
    }
    {
        // The second mutex is taken after the first is released, so the two are not nested here.
        QMutexLocker locker(lock ? &mADFMutex : nullptr);
        mInBitmapADF.reset();
        mADFRegion = QRegion();
    }
    // Comes after both scopes, so that with lock true the collector's request mutex is taken while
    // neither of this method's mutexes is held.
    mArea.collect().dropUpdateRequests();
}

void CqvPreviewAreaBitmaps::clearHiResBitmap()
{
    QWriteLocker locker(&mHiResLock);
    // Bitmap and region go under one write lock, so no valid region is left describing a bitmap
    // that is gone.
    mInBitmapHiRes.reset();
    mInBitmapHiResValidRegion = QRegion();
}

void CqvPreviewAreaBitmaps::setInBitmapValidRegion(const QRegion& region)
{
    QMutexLocker locker(&mInBitmapMutex);
    // Replaces the region instead of adding to it, and tells neither the frames nor the collector.
    // The collector calls this to declare the whole preview valid.
    mInBitmapValidRegion = region;
}

void CqvPreviewAreaBitmaps::addReceivedRegion(const QRegion& region)
{
    QMutexLocker locker(&mInBitmapMutex);
    mReceivedRegion |= region;
}

void CqvPreviewAreaBitmaps::setInBitmapRegions(const QRegion& valid, const QRegion& received)
{
    QMutexLocker locker(&mInBitmapMutex);
    // Both regions change under one lock, so a strip written by another thread cannot fall between
    // them.
    mInBitmapValidRegion = valid;
    mReceivedRegion = received;
}

void CqvPreviewAreaBitmaps::setHiResBitmap(std::unique_ptr<CqvBitmapBase> bitmap, const QRegion& valid)
{
    QWriteLocker locker(&mHiResLock);
    mInBitmapHiRes = std::move(bitmap);
    // The region is stored as given and not cut to the bitmap's size.
    mInBitmapHiResValidRegion = valid;
}

void CqvPreviewAreaBitmaps::createHiResBitmapLocked(const QSize& size)
{
    // The caller holds the hi-res lock for writing. The old bitmap goes even if the size is empty,
    // which leaves none at all.
    mInBitmapHiRes.reset();
    mInBitmapHiResValidRegion = QRegion();
    if (size.width() <= 0 || size.height() <= 0) return;
    mInBitmapHiRes.reset(
        createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), CqvSizeT<int>(size.width(), size.height()), 0));
    if (mInBitmapHiRes) {
        // The new bitmap is filled, yet its valid region stays empty until addHiResStrip adds the
        // received rows.
        mInBitmapHiRes->fill(1.0f);
        mInBitmapHiRes->setGamma(float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn()));
    }
}

void CqvPreviewAreaBitmaps::dropInBitmapCompanions()
{
    QMutexLocker locker(&mInBitmapMutex);
    // The main bitmap and the regions stay.
    mInBitmapIR.reset();
    mInBitmapDeepstack.reset();
}

void CqvPreviewAreaBitmaps::createOutBitmap()
{
    QMutexLocker locker(&mOutBitmapMutex);
    mOutBitmap.reset();
    // Nothing has been assembled in the new bitmap, so the record of collected rows starts empty
    // even if the creation below fails.
    mCollectedRegion = QRegion();
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    if (size.width <= 0 || size.height <= 0) return;
    mOutBitmap.reset(createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), size, 0));
    if (!mOutBitmap) return;
    mOutBitmap->fill(1.0f);
    const CqvRectD visible = mArea.zoom().getVisibleAreaInches();
    // Origin and resolution are taken from the current view, so the bitmap has to be created anew
    // when the visible area or the zoom changes.
    mOutBitmap->setOrigin(qMakePair(visible.left, visible.top));
    const CqvPointD ppi = mArea.zoom().getPixelsPerInch();
    mOutBitmap->setResolution(qMakePair(ppi.x, ppi.y));
}

void CqvPreviewAreaBitmaps::releaseOutBitmaps()
{
    QMutexLocker locker(&mOutBitmapMutex);
    mOutBitmap.reset();
    mOverviewBitmap.reset();
    mOverviewBackFrameBitmap.reset();
    mCollectedRegion = QRegion();
}

void CqvPreviewAreaBitmaps::addCollectedRegionLocked(const CqvRect& block, const QRegion& valid)
{
    // The caller holds the out-bitmap mutex and has read the valid region beforehand. With rows
    // 0..92 collected, a block 92..200 and rows 0..192 valid, the result is 0..192. The
    // intersection also removes rows collected earlier that are no longer valid. collectBlock uses
    // the bottom of this region to limit what it shows.
    mCollectedRegion |= regionOf(block);
    mCollectedRegion &= valid;
}

QRegion CqvPreviewAreaBitmaps::getCollectedRegion() const
{
    QMutexLocker locker(&mOutBitmapMutex);
    return mCollectedRegion;
}

std::unique_ptr<CqvBitmapBase> CqvPreviewAreaBitmaps::addHiResStrip(
    const CqvBitmapBase* strip, const CqvRect& rect, CqvRect& destination, QPair<double, double>& resolution)
{
    // Held to the end, scaling included, so the hi-res bitmap's size and contents stay fixed
    // throughout.
    QWriteLocker locker(&mHiResLock);
    if (!mInBitmapHiRes || !strip) return nullptr;
    const CqvRect bounds(0, 0, mInBitmapHiRes->getWidth(), mInBitmapHiRes->getHeight());
    // The rectangle is limited to the strip's size and then to the bitmap, but its corners are not
    // put in order as clipStrip does.
    const CqvRect target = bounds.clip(CqvRect(rect.left, rect.top, std::min(rect.right, rect.left + strip->getWidth()),
        std::min(rect.bottom, rect.top + strip->getHeight())));
    if (target.isEmpty()) return nullptr;
    if (target.top == 0) mInBitmapHiRes->setOrigin(strip->getOrigin());
    mInBitmapHiRes->setBlock(CqvPointT<int>(target.left, target.top), strip);
    mInBitmapHiRes->setGamma(strip->getGamma());
    mInBitmapHiRes->setResolution(qMakePair(strip->getResolutionX(), strip->getResolutionY()));
    // All rows of the target turn valid at once; the filter border is held back only later, when
    // the scaled piece goes into the preview bitmap.
    mInBitmapHiResValidRegion |= regionOf(target);
    const int width = mInBitmapHiRes->getWidth(), height = mInBitmapHiRes->getHeight();
    if (width == 0 || height == 0) return nullptr;
    // Doubles: a preview of 500 pixels under a prescan of 1000 is exactly one half.
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    const double sx = double(size.width) / width, sy = double(size.height) / height;
    // The edges are rounded, not the sizes, so neighbouring strips share an edge. At one half,
    // strips 0..25 and 25..50 become 0..13 and 13..25, without gap or overlap.
    int left = roundHalfAwayFromZero(target.left * sx), right = roundHalfAwayFromZero(target.right * sx);
    int top = roundHalfAwayFromZero(target.top * sy), bottom = roundHalfAwayFromZero(target.bottom * sy);
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    destination = CqvRect(left, top, right, bottom);
    // A very thin strip can vanish: at one half, row 1 alone runs from 0.5 to 1.0, and both round
    // to 1. The hi-res bitmap has its pixels by then; only the preview gets nothing.
    if (destination.isEmpty()) return nullptr;
    std::unique_ptr<CqvBitmapBase> part;
    const CqvRect sourcePart(0, 0, target.width(), target.height());
    // A copy is made only when the clipping made the strip smaller.
    if (sourcePart != CqvRect(0, 0, strip->getWidth(), strip->getHeight())) part.reset(strip->getBlock(sourcePart, 0));
    // Scaled to exactly the destination's size, so that the piece and its rectangle match when
    // they are written to the preview.
    std::unique_ptr<CqvBitmapBase> scaled(
        scaleBitmapWithKernel(part ? part.get() : strip, destination.size(), false, false, EqvInterpolation_Lanczos3));
    // Set even if the scaling gave null, but left untouched by the earlier returns, so the caller
    // should test the result first. A strip at 300 per inch scaled by one half reports 150.
    resolution = qMakePair(strip->getResolutionX() * sx, strip->getResolutionY() * sy);
    return scaled;
}
