/*
 * Carries a prescan from start to end inside the preview. prescanStarted sets the flags
 * mPreview100PrescanRunning and mHiResPrescanRunning, slotSetBitmapBlock routes each strip by
 * them, and slotPrescanComplete clears them, saves the result and signals success or failure.
 * High-resolution and 100 % strips first go into a larger store, mInBitmapHiRes or the front
 * frame's own bitmap, and a scaled or cropped piece then reaches the preview through
 * setBitmapBlock as the plain strips do. Cancelling restores the last finished valid region and
 * then ends through the same completion path. Update requests, input bitmap, output bitmap and
 * high-resolution bitmap each have their own lock.
 */
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvPrescan.h"
#include "Image/qvPixelT.h"
#include "Image/qvSampleCast.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/qvNavigator.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaPreviewRequests.h"
#include "Preview/qvPreviewManager.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <QtCore/QFile>
#include <QtCore/QMutexLocker>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <cmath>
#include <memory>

// How the preview receives a prescan: the strips of the four prescan kinds (plain,
// high-resolution, 100 % preview, document feeder), the whole infrared and Deepstack bitmaps
// and the end of the prescan. Everything here runs on the main thread, queued from the
// prescan's control thread.

namespace {
QRegion regionOf(const CqvRect& rect)
{
    // QRegion wants a width and height, while the right and bottom of a CqvRect lie one past the
    // last pixel: (0, 10, 100, 30) becomes 20 rows, 10 to 29.
    return QRegion(rect.left, rect.top, rect.width(), rect.height());
}
} // namespace

void CqvPreviewArea::initBitmap(bool wantWhitePreview)
{
    {
        // Requests queued for the old bitmaps go first, so none of them is carried over to the new
        // ones.
        QMutexLocker locker(&mRequestMutex);
        clearUpdateRequests();
    }
    {
        // Both mutexes stay held until the flags are reset and the bitmaps exist, so a thread that
        // takes either one cannot meet new flags with old bitmaps.
        QMutexLocker locker(&mInBitmapMutex);
        QMutexLocker feederLocker(&mADFMutex);
        mInBitmapFromStore = mInBitmapFromHiRes = mBitmapComplete = false;
        createInBitmaps();
    }
    resetFrameOutBitmaps(hasInBitmap());
    {
        QMutexLocker locker(&mOutBitmapMutex);
        mOutBitmap.reset();
        // The collected region describes pixels of the bitmap just dropped, so it is emptied under
        // the same lock. With an empty preview size the output bitmap stays null, and code that
        // uses it has to test for that.
        mCollectedRegion = QRegion();
        if (mInBitmapSize.width > 0 && mInBitmapSize.height > 0) {
            mOutBitmap.reset(createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), mInBitmapSize, 0));
            if (mOutBitmap) {
                mOutBitmap->fill(1.0f);
                mOutBitmap->setOrigin(qMakePair(mVisibleAreaInches.left, mVisibleAreaInches.top));
                const CqvPointD ppi = getPixelsPerInch();
                mOutBitmap->setResolution(qMakePair(ppi.x, ppi.y));
            }
        }
    }
    // The white display bitmap is the white preview; drawing it is the display image's.
    Q_UNUSED(wantWhitePreview)
}

void CqvPreviewArea::prescanStarted(int prescanFactor, const QSize& prescanSize)
{
    // This flag is what prescanCancelled tests; without it a cancel is ignored.
    mPrescanRunning = true;
    // While a source of the job list is prescanned, the frames the area shows on the way are
    // not its jobs; the manager's continuation ends this once no further source is queued.
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    if (list.sourceCount() > 0) list.setSourceSwitchInProgress(true);
    {
        QMutexLocker locker(&mRequestMutex);
        clearUpdateRequests();
    }
    // The high-resolution bitmap covers the whole area, so only an unzoomed prescan touches it. A
    // factor of 1 or less brings no finer pixels: the old bitmap and its two files are dropped,
    // otherwise a later zoom could be filled from the previous scan. A greater factor sets up a
    // fresh white bitmap of the prescan's size.
    if (!isZoomed(0.0)) {
        if (prescanFactor <= 1) {
            clearHiResBitmap();
            const QString hiBase = CqvSingleton<CqvFilterOptions>::instance().getPreviewFilePath(false);
            if (!hiBase.isEmpty()) {
                QFile::remove(hiBase + QStringLiteral("Hi.xml"));
                QFile::remove(hiBase + QStringLiteral("Hi.psd"));
            }
        } else {
            mHiResPrescanRunning = true;
            // The write lock covers both the bitmap and its valid region, because readers such as
            // fillVisibleAreaFromHiRes judge the one by the other.
            QWriteLocker locker(&mHiResLock);
            mInBitmapHiRes.reset();
            mInBitmapHiResValidRegion = QRegion();
            if (prescanSize.width() > 0 && prescanSize.height() > 0) {
                mInBitmapHiRes.reset(createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3),
                    CqvSizeT<int>(prescanSize.width(), prescanSize.height()), 0));
                if (mInBitmapHiRes) {
                    mInBitmapHiRes->fill(1.0f);
                    // A starting value only: setHiResBitmapBlock replaces it with the gamma of the
                    // strips.
                    mInBitmapHiRes->setGamma(float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn()));
                }
            }
        }
    }
    {
        // Infrared and Deepstack belong to the previous scan. Left in place, the old infrared
        // would also make slotSetBitmapBlockIR return before it copies the new one.
        QMutexLocker locker(&mInBitmapMutex);
        mInBitmapIR.reset();
        mInBitmapDeepstack.reset();
    }
    for (CqvScanFrame* frame : mScanFrames)
        if (frame) frame->setPrescanState(true);
    if (mBackFrame) mBackFrame->setPrescanState(true);
    // A 100 % prescan ends its preparation here, so the bitmap cache and the flags telling where
    // the preview came from keep their state.
    if (mPreview100AreaInches.hasArea()) {
        mPreview100PrescanRunning = true;
        return;
    }
    mInBitmapFromStore = mInBitmapFromHiRes = mBitmapComplete = false;
    // A zoomed prescan replaces just one section, so the cached previews survive it; a prescan of
    // the whole area empties the cache.
    if (isZoomed(0.0)) return;
    {
        QMutexLocker locker(&mInBitmapMutex);
        QMutexLocker outLocker(&mOutBitmapMutex);
        mBitmapCache.reset();
        mBitmapCache.setPreviewArea(this);
    }
    for (CqvScanFrame* frame : mScanFrames)
        if (frame) frame->bitmaps().dropBitmapsIfResolutionChanged();
}

// Strips are routed by the running prescan's flags, with the 100 % preview tested first. The plain
// branch records the received pixels here, and setPreview100BitmapBlock does so itself. The
// high-resolution branch adds nothing to mReceivedRegion at this level.
void CqvPreviewArea::slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect)
{
    if (mPreview100PrescanRunning) {
        setPreview100BitmapBlock(bitmap, rect);
    } else if (mHiResPrescanRunning) {
        setHiResBitmapBlock(bitmap.data(), rect);
    } else {
        setBitmapBlock(bitmap.data(), rect, qMakePair(0.0, 0.0));
        // As the valid rows, the received ones stay inside the preview.
        const CqvRect inside = CqvRect(0, 0, mInBitmapSize.width, mInBitmapSize.height).clip(rect);
        QMutexLocker locker(&mInBitmapMutex);
        if (!inside.isEmpty()) mReceivedRegion |= regionOf(inside);
    }
}

// Stores the strip at full size and then passes a reduced copy on to the preview. The
// high-resolution lock is held while storing and scaling and is released before setBitmapBlock is
// called.
void CqvPreviewArea::setHiResBitmapBlock(const CqvBitmapBase* strip, const CqvRect& rect)
{
    std::unique_ptr<CqvBitmapBase> scaled;
    CqvRect destination;
    QPair<double, double> resolution;
    {
        QWriteLocker locker(&mHiResLock);
        if (!mInBitmapHiRes || !strip) return;
        const CqvRect bounds(0, 0, mInBitmapHiRes->getWidth(), mInBitmapHiRes->getHeight());
        // The target is limited both by the strip's real size and by the bitmap, so a rectangle
        // larger than the strip cannot mark rows as valid that were never delivered.
        const CqvRect target = bounds.clip(CqvRect(rect.left, rect.top, std::min(rect.right, rect.left + strip->getWidth()),
            std::min(rect.bottom, rect.top + strip->getHeight())));
        if (target.isEmpty()) return;
        // The strip that starts at row 0 gives the whole bitmap its origin; a later strip's origin
        // would move the picture.
        if (target.top == 0) mInBitmapHiRes->setOrigin(strip->getOrigin());
        mInBitmapHiRes->setBlock(CqvPointT<int>(target.left, target.top), strip);
        mInBitmapHiRes->setGamma(strip->getGamma());
        mInBitmapHiRes->setResolution(qMakePair(strip->getResolutionX(), strip->getResolutionY()));
        mInBitmapHiResValidRegion |= regionOf(target);
        const int width = mInBitmapHiRes->getWidth(), height = mInBitmapHiRes->getHeight();
        if (width == 0 || height == 0) return;
        // Doubles: a preview of 500 pixels under a prescan of 1000 is exactly one half.
        const double sx = double(mInBitmapSize.width) / width, sy = double(mInBitmapSize.height) / height;
        // The edges are rounded, not the size, so neighbouring strips meet exactly. At one half,
        // rows 0 to 25 end at 12.5, rounded to 13, and the next strip, starting at 25, begins at
        // 13 as well.
        int left = roundHalfAwayFromZero(target.left * sx), right = roundHalfAwayFromZero(target.right * sx);
        int top = roundHalfAwayFromZero(target.top * sy), bottom = roundHalfAwayFromZero(target.bottom * sy);
        if (right < left) std::swap(left, right);
        if (bottom < top) std::swap(top, bottom);
        destination = CqvRect(left, top, right, bottom);
        // A thin strip can round away: at one quarter, rows 2 to 3 become 0.5 and 0.75, both
        // rounded to 1. It is already stored in the high-resolution bitmap and just adds nothing
        // to the preview.
        if (destination.isEmpty()) return;
        std::unique_ptr<CqvBitmapBase> part;
        const CqvRect sourcePart(0, 0, target.width(), target.height());
        // A cut-down copy is made only if clipping shortened the strip; otherwise the strip is
        // scaled directly.
        if (sourcePart != CqvRect(0, 0, strip->getWidth(), strip->getHeight())) part.reset(strip->getBlock(sourcePart, 0));
        scaled.reset(scaleBitmapWithKernel(part ? part.get() : strip, destination.size(), false, false,
            EqvInterpolation_Lanczos3));
        // The resolution shrinks with the pixels: 300 per inch at one half becomes 150.
        resolution = qMakePair(strip->getResolutionX() * sx, strip->getResolutionY() * sy);
    }
    if (!scaled) return;
    setBitmapBlock(scaled.get(), destination, resolution);
}

void CqvPreviewArea::setPreview100BitmapBlock(const CqvBitmapBaseSPtr& strip, const CqvRect& rect)
{
    if (!strip) return;
    CqvScanFrame* front = getFrontFrame();
    QPair<double, double> resolution(strip->getResolutionX(), strip->getResolutionY());
    QPair<double, double> origin = strip->getOrigin();
    if (front) {
        // The frame takes the complete strip before any cropping, so parts outside the visible
        // section are there when the user moves the view later.
        front->bitmaps().setBitmapBlock100(strip, rect);
        updateNavigatorHighResolution();
        resolution = front->getBitmap100Resolution();
        const QPair<double, double> bitmapOrigin = front->bitmaps().getBitmap100Origin();
        // The position is derived from the frame's bitmap where possible: with an origin of 1.0
        // inch, a strip at column 600 and 300 pixels per inch, it starts at 3.0 inches. Without a
        // front frame the strip's own origin and resolution serve.
        if (resolution.first != 0.0 && resolution.second != 0.0)
            origin = qMakePair(bitmapOrigin.first + rect.left / resolution.first,
                bitmapOrigin.second + rect.top / resolution.second);
    }
    const double rx = resolution.first, ry = resolution.second;
    if (rx == 0.0 || ry == 0.0) return;
    const CqvRectD stripArea(origin.first, origin.second, origin.first + strip->getWidth() / rx,
        origin.second + strip->getHeight() / ry);
    // While the section is being dragged, the temporary area is the one on show, so strips are
    // placed against that.
    const CqvRectD visible = mPreview100Dragging && mTemporaryVisibleAreaInches.hasArea() ? mTemporaryVisibleAreaInches
                                                                                          : mVisibleAreaInches;
    const CqvRectD meet(std::max(stripArea.left, visible.left), std::max(stripArea.top, visible.top),
        std::min(stripArea.right, visible.right), std::min(stripArea.bottom, visible.bottom));
    if (!meet.hasArea()) return;
    const int width = std::min(roundHalfAwayFromZero(meet.width() * rx), mInBitmapSize.width);
    const int height = std::min(roundHalfAwayFromZero(meet.height() * ry), mInBitmapSize.height);
    // One overlap is measured from two corners: from the strip's to find the source pixels, from
    // the visible area's to find the destination. With the strip at 3.0 inches, the view at 2.0
    // and 300 pixels per inch, the source starts at column 0 and the destination at 300.
    const int sourceLeft = roundHalfAwayFromZero((meet.left - stripArea.left) * rx);
    const int sourceTop = roundHalfAwayFromZero((meet.top - stripArea.top) * ry);
    const int left = roundHalfAwayFromZero((meet.left - visible.left) * rx);
    const int top = roundHalfAwayFromZero((meet.top - visible.top) * ry);
    const CqvRect destination
        = CqvRect(0, 0, mInBitmapSize.width, mInBitmapSize.height).clip(CqvRect(left, top, left + width, top + height));
    if (destination.isEmpty()) return;
    std::unique_ptr<CqvBitmapBase> copy(
        strip->getBlock(CqvRect(sourceLeft, sourceTop, sourceLeft + width, sourceTop + height), 0));
    if (!copy) return;
    setBitmapBlock(copy.get(), destination, qMakePair(0.0, 0.0));
    QMutexLocker locker(&mInBitmapMutex);
    mReceivedRegion |= regionOf(destination);
}

void CqvPreviewArea::slotSetBitmapBlockIR(CqvBitmapBaseSPtr bitmap, CqvRect rect)
{
    // Only an exact-preview prescan sends its infrared as strips.
    if (!mPreview100PrescanRunning || !bitmap) return;
    CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    front->bitmaps().setBitmapBlockIR(bitmap, rect);
    // One copy is enough for the preview; later strips go to the frame alone.
    if (hasInBitmapIR()) return;
    const CqvRectD received = front->bitmaps().getBitmapIRValidAreaInches();
    const CqvRectD& v = mVisibleAreaInches;
    // The copy waits until the received infrared encloses the whole visible area, since a partial
    // one would be kept: the test above stops further copies.
    if (received.left <= v.left && received.top <= v.top && received.right >= v.right && received.bottom >= v.bottom)
        setInBitmapIR(front->bitmaps().copyBitmapIRBlock(CqvPointD(v.left, v.top), mInBitmapSize));
}

namespace {
// The whole bitmap of a finished pass, taken from the prescan that announced it; null (logged)
// when the sender is no prescan or holds none.
CqvBitmapBase* takeFromPrescan(QObject* sender, const char* operation, const char* what,
    CqvBitmapBase* (CqvPrescan::*take)(bool))
{
    // sender() is only set while a slot runs through a signal, so a direct call of the slots ends
    // here with a log entry.
    auto* prescan = qobject_cast<CqvPrescan*>(sender);
    if (!prescan) {
        qvDebug(QStringLiteral("CqvPreviewArea::%1 : Error: Could not determine sender!").arg(QLatin1String(operation)));
        return nullptr;
    }
    // The caller owns the result and has to hand it on or delete it, as both slots below do.
    CqvBitmapBase* bitmap = (prescan->*take)(true);
    if (!bitmap)
        qvDebug(QStringLiteral("CqvPreviewArea::%1 : Error: Could not retrieve %2.!")
                    .arg(QLatin1String(operation), QLatin1String(what)));
    return bitmap;
}
} // namespace

void CqvPreviewArea::slotIrBmpAvailable()
{
    CqvBitmapBase* bitmap = takeFromPrescan(sender(), "slotIrBmpAvailable", "IR bmp", &CqvPrescan::takeInfraredBitmap);
    if (!bitmap) return;
    if (mPreview100PrescanRunning) {
        CqvScanFrame* front = getFrontFrame();
        if (!front) {
            delete bitmap;
            return;
        }
        // The frame owns the whole bitmap from here on; the preview gets a separate copy of the
        // visible section, and only while the 100 % view is not shown.
        front->bitmaps().takeBitmapIR(bitmap);
        if (!mPreview100Shown)
            setInBitmapIR(front->bitmaps().copyBitmapIRBlock(
                CqvPointD(mVisibleAreaInches.left, mVisibleAreaInches.top), mInBitmapSize));
        return;
    }
    if (hasInBitmapIR()) qvDebug("CqvPreviewArea::slotIrBmpAvailable : Warning: IR bitmap is still/already initialized.");
    setInBitmapIR(bitmap);
}

void CqvPreviewArea::slotDeepstackedBmpAvailable()
{
    CqvBitmapBase* bitmap = takeFromPrescan(
        sender(), "slotDeepstackedBmpAvailable", "deepstack'ed bmp", &CqvPrescan::takeDeepstackedBitmap);
    if (!bitmap) return;
    // Unlike the infrared slot, this one gives the preview its section even while the 100 % view
    // is shown.
    if (mPreview100PrescanRunning) {
        CqvScanFrame* front = getFrontFrame();
        if (!front) {
            delete bitmap;
            return;
        }
        front->bitmaps().takeBitmapDeepstack(bitmap);
        setInBitmapDeepstack(front->bitmaps().copyBitmapDeepstackBlock(
            CqvPointD(mVisibleAreaInches.left, mVisibleAreaInches.top), mInBitmapSize));
    } else {
        if (hasInBitmapDeepstack())
            qvDebug("CqvPreviewArea::slotDeepstackedBmpAvailable : Warning: Deepstack'ed bitmap is still/already "
                    "initialized.");
        setInBitmapDeepstack(bitmap);
        saveInBitmapDeepstackPreview(false);
    }
    // The front frame's previews are computed again from the new bitmap, and an automatic
    // gradation made on the single exposure is made again on the merged one.
    mPreviewRequests->updatePreviewActions();
    runPendingGradationAction();
}

// Ends every prescan, cancelled ones included. The flags fall first, the results are saved next,
// the manager then moves on, and the signals go out after that.
void CqvPreviewArea::slotPrescanComplete()
{
    mPrescanRunning = false;
    if (mPreview100PrescanRunning) {
        mPreview100PrescanRunning = false;
        if (CqvScanFrame* front = getFrontFrame()) {
            const CqvSizeD resolution = front->getScaledResolution();
            const CqvRectD& area = mPreview100AreaInches;
            const CqvSizeT<int> size(
                roundHalfAwayFromZero(area.width() * resolution.width), roundHalfAwayFromZero(area.height() * resolution.height));
            // The cache gets its copy of the complete 100 % area before the frame's working data
            // is released.
            mBitmapCache.setFrontFrameBitmap(front->copyBitmap100Block(CqvPointD(area.left, area.top), size), true);
            releaseFrontFrameBitmap100Work();
        }
    }
    const QRegion valid = getInBitmapValidRegion();
    // Remembered for the next prescan: if that one is cancelled, prescanCancelled goes back to
    // this region.
    mRestoreRegion = valid;
    for (CqvScanFrame* frame : mScanFrames) {
        if (!frame) continue;
        frame->setPrescanState(false);
        frame->updateQueue().restrictUpdatedRegion(valid);
    }
    if (mBackFrame) {
        mBackFrame->setPrescanState(false);
        mBackFrame->updateQueue().restrictUpdatedRegion(valid);
    }
    // No repaint is announced for a 100 % view that is left at the end of this method anyway.
    if (!mSwitchOffPreview100AfterPrescan)
        emit signalInBitmapBlockChanged(CqvRect(0, 0, mInBitmapSize.width, mInBitmapSize.height));
    if (mHiResPrescanRunning) {
        mHiResPrescanRunning = false;
        saveInBitmapHiResPreview(true);
    }
    saveInBitmapPreview(true);
    // The manager takes the prescan's result and moves its source queue on first; a scanner
    // warning during the run turns the end into a failure.
    bool failed = mPreviewManager && mPreviewManager->isPrescanFailed();
    // A failed prescan leaves the job list taking the frames' edits again; a queued source's
    // own prescan sets the flag anew.
    if (failed) CqvSingleton<CqvGlobalFrameList>::instance().setSourceSwitchInProgress(false);
    if (mPreviewManager) {
        mPreviewManager->continueSourceQueue();
        mPreviewManager->prescanComplete();
        // Asked a second time because the manager has taken over the result in between; this later
        // answer decides which signal is sent.
        failed = mPreviewManager->isPrescanFailed();
    }
    if (failed)
        emit signalPrescanError();
    else
        emit signalPrescanComplete();
    mPreviewRequests->updatePreviewActions();
    // The 100 % view was left while its prescan ran: it goes now that nothing writes into it.
    if (mSwitchOffPreview100AfterPrescan) {
        mSwitchOffPreview100AfterPrescan = false;
        leavePreview100(false);
    }
}

void CqvPreviewArea::prescanCancelled()
{
    if (!mPrescanRunning) return;
    {
        QMutexLocker locker(&mInBitmapMutex);
        // Has to precede slotPrescanComplete, which reads the valid region, limits the frames'
        // updates to it and stores it as the next restore region.
        mInBitmapValidRegion = mRestoreRegion;
    }
    {
        QMutexLocker locker(&mRequestMutex);
        clearUpdateRequests();
    }
    // As after a failure: the frames' edits reach the job list again.
    CqvSingleton<CqvGlobalFrameList>::instance().setSourceSwitchInProgress(false);
    slotPrescanComplete();
}
