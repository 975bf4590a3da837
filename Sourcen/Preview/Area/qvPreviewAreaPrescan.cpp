/*
 * Takes a prescan from its start to its end into the area's bitmaps. prescanStarted sets the flags
 * that later choose the road: the strips and the infrared and Deepstack notices go either into the
 * front frame's own 100 % bitmaps, with the visible part copied to the preview, or into the
 * preview directly, high-resolution strips being scaled first. prescanComplete clears the flags,
 * limits the frames' updates to the valid region and saves the previews, and only then tells the
 * host and the listeners. A cancel puts back the earlier valid region and ends through the same
 * method.
 */
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvPrescan.h"
#include "Image/qvPixelT.h"
#include "Image/qvSampleCast.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvNavigator.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Host/qvPreviewAreaHost.h"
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
    // QRegion wants a position and a size, not two corners: a rectangle from (10, 20) to (110, 70)
    // becomes a region at (10, 20) that is 100 wide and 50 high.
    return QRegion(rect.left, rect.top, rect.width(), rect.height());
}
} // namespace

CqvPreviewAreaPrescan::CqvPreviewAreaPrescan(CqvPreviewArea& area) : mArea(area) { }

void CqvPreviewAreaPrescan::reset()
{
    // Only the state is reset, the bitmaps stay as they are. With the restore region empty, a
    // prescan that is cancelled before any other has completed falls back to no valid area.
    mBitmapComplete = mPrescanRunning = false;
    mPreview100PrescanRunning = mHiResPrescanRunning = false;
    mRestoreRegion = QRegion();
}

void CqvPreviewAreaPrescan::initBitmap(bool wantWhitePreview)
{
    CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
    // Update requests still waiting belong to the old bitmaps, so they go before those are
    // replaced.
    mArea.collect().dropUpdateRequests();
    {
        // The in-bitmap mutex is taken first, here and in prescanStarted. Code that needs a second
        // mutex as well has to keep this order, or two threads could wait for each other for ever.
        QMutexLocker locker(&bitmaps.inBitmapMutex());
        QMutexLocker feederLocker(&bitmaps.adfMutex());
        mArea.storedPreviews().setInBitmapScanned();
        mBitmapComplete = false;
        bitmaps.createInBitmaps();
    }
    // Both mutexes are free again at this point. hasInBitmap is asked only now, so the frames
    // learn whether the new bitmap could really be made.
    bitmaps.resetFrameOutBitmaps(bitmaps.hasInBitmap());
    bitmaps.createOutBitmap();
    // The white display bitmap is the white preview; drawing it is the display image's.
    Q_UNUSED(wantWhitePreview)
}

void CqvPreviewAreaPrescan::prescanStarted(int prescanFactor, const QSize& prescanSize)
{
    // This has to be set for a cancel to work: prescanCancelled returns at once while it is false.
    mPrescanRunning = true;
    // While a source of the job list is prescanned, the frames the area shows on the way are
    // not its jobs; the manager's continuation ends this once no further source is queued.
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    if (list.sourceCount() > 0) list.setSourceSwitchInProgress(true);
    mArea.collect().dropUpdateRequests();
    CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
    // An unzoomed prescan replaces the whole preview, so the high-resolution bitmap of the earlier
    // one is either dropped (factor 1 or less) or made anew (factor above 1). A zoomed prescan
    // leaves it alone.
    if (!mArea.zoom().isZoomed(0.0)) {
        if (prescanFactor <= 1) {
            bitmaps.clearHiResBitmap();
            const QString hiBase = CqvSingleton<CqvFilterOptions>::instance().getPreviewFilePath(false);
            // With an empty base the names would shrink to "Hi.xml" and "Hi.psd", and the removal
            // would hit files of that name in the current directory.
            if (!hiBase.isEmpty()) {
                QFile::remove(hiBase + QStringLiteral("Hi.xml"));
                QFile::remove(hiBase + QStringLiteral("Hi.psd"));
            }
        } else {
            // This flag sends the coming strips through setHiResBitmapBlock. The write lock must
            // be held during the creation, so that no reader holding the lock meets a half-made
            // bitmap.
            mHiResPrescanRunning = true;
            QWriteLocker locker(&bitmaps.hiResLock());
            bitmaps.createHiResBitmapLocked(prescanSize);
        }
    }
    bitmaps.dropInBitmapCompanions();
    // Each frame marked here is released again in prescanComplete. The back frame has its own
    // getter and is handled separately in both places.
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mArea.getScanFrame(int(i))) frame->setPrescanState(true);
    if (CqvScanFrame* back = mArea.getBackFrame()) back->setPrescanState(true);
    // A 100 % prescan collects its strips in the front frame's own bitmaps, so it stops here:
    // mBitmapComplete, the bitmap cache and the frames' bitmaps stay as they were.
    if (mArea.zoom().getPreview100Area().hasArea()) {
        mPreview100PrescanRunning = true;
        return;
    }
    mArea.storedPreviews().setInBitmapScanned();
    mBitmapComplete = false;
    // A zoomed prescan keeps the cache and the frames' bitmaps too; only an unzoomed one goes on
    // to reset them.
    if (mArea.zoom().isZoomed(0.0)) return;
    {
        QMutexLocker locker(&bitmaps.inBitmapMutex());
        QMutexLocker outLocker(&bitmaps.outBitmapMutex());
        bitmaps.resetBitmapCache();
    }
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mArea.getScanFrame(int(i))) frame->bitmaps().dropBitmapsIfResolutionChanged();
}

void CqvPreviewAreaPrescan::setBitmapBlock(const CqvBitmapBaseSPtr& bitmap, const CqvRect& rect)
{
    // The 100 % preview is tested first, so it wins should both flags be set.
    if (mPreview100PrescanRunning) {
        setPreview100BitmapBlock(bitmap, rect);
    } else if (mHiResPrescanRunning) {
        setHiResBitmapBlock(bitmap.data(), rect);
    } else {
        mArea.bitmaps().setBitmapBlock(bitmap.data(), rect, qMakePair(0.0, 0.0));
        // As the valid rows, the received ones stay inside the preview.
        const CqvSizeT<int> size = mArea.getInBitmapSize();
        // Only the part inside the preview is recorded. In a preview 600 rows high, a strip for
        // rows 580 to 620 adds rows 580 to 600, and one that lies wholly below adds nothing.
        const CqvRect inside = CqvRect(0, 0, size.width, size.height).clip(rect);
        if (!inside.isEmpty()) mArea.bitmaps().addReceivedRegion(regionOf(inside));
    }
}

void CqvPreviewAreaPrescan::setHiResBitmapBlock(const CqvBitmapBase* strip, const CqvRect& rect)
{
    CqvRect destination;
    QPair<double, double> resolution;
    // addHiResStrip also fills in the destination and the resolution. The scaled strip belongs to
    // this method and is freed at its end, so setBitmapBlock must not keep the pointer.
    const std::unique_ptr<CqvBitmapBase> scaled = mArea.bitmaps().addHiResStrip(strip, rect, destination, resolution);
    if (!scaled) return;
    mArea.bitmaps().setBitmapBlock(scaled.get(), destination, resolution);
}

void CqvPreviewAreaPrescan::setPreview100BitmapBlock(const CqvBitmapBaseSPtr& strip, const CqvRect& rect)
{
    if (!strip) return;
    CqvScanFrame* front = mArea.getFrontFrame();
    QPair<double, double> resolution(strip->getResolutionX(), strip->getResolutionY());
    QPair<double, double> origin = strip->getOrigin();
    if (front) {
        // The frame gets every strip, even one that is not visible, since the early returns come
        // later. It is stored before the frame's resolution and origin are read.
        front->bitmaps().setBitmapBlock100(strip, rect);
        mArea.navigator().updateNavigatorHighResolution();
        resolution = front->getBitmap100Resolution();
        const QPair<double, double> bitmapOrigin = front->bitmaps().getBitmap100Origin();
        // The strip's place follows from the frame's bitmap: with an origin of 2.0 inches, a left
        // edge of 300 and 600 pixels per inch, it starts at 2.0 + 300 / 600 = 2.5 inches. Without
        // a front frame or a usable resolution of its bitmap, the strip's own origin stands.
        if (resolution.first != 0.0 && resolution.second != 0.0)
            origin = qMakePair(bitmapOrigin.first + rect.left / resolution.first,
                bitmapOrigin.second + rect.top / resolution.second);
    }
    const double rx = resolution.first, ry = resolution.second;
    // Both values are divisors just below.
    if (rx == 0.0 || ry == 0.0) return;
    const CqvRectD stripArea(origin.first, origin.second, origin.first + strip->getWidth() / rx,
        origin.second + strip->getHeight() / ry);
    const CqvRectD temporary = mArea.zoom().getTemporaryVisibleAreaInches();
    // While the user drags the 100 % view, the temporary area is the one on display, so strips are
    // placed against it as long as it has an area.
    const CqvRectD visible
        = mArea.zoom().isPreview100Dragging() && temporary.hasArea() ? temporary : mArea.zoom().getVisibleAreaInches();
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    const CqvRectD meet(std::max(stripArea.left, visible.left), std::max(stripArea.top, visible.top),
        std::min(stripArea.right, visible.right), std::min(stripArea.bottom, visible.bottom));
    // Without an overlap the right edge lies left of the left one, or the bottom above the top,
    // and nothing is to be shown.
    if (!meet.hasArea()) return;
    // An example for the rows at 600 per inch: the strip covers 1.0 to 1.5 inches, the view starts
    // at 1.2. The overlap is 0.3 inches or 180 rows, read from row 120 of the strip and written
    // from row 0 of the preview.
    const int width = std::min(roundHalfAwayFromZero(meet.width() * rx), size.width);
    const int height = std::min(roundHalfAwayFromZero(meet.height() * ry), size.height);
    const int sourceLeft = roundHalfAwayFromZero((meet.left - stripArea.left) * rx);
    const int sourceTop = roundHalfAwayFromZero((meet.top - stripArea.top) * ry);
    const int left = roundHalfAwayFromZero((meet.left - visible.left) * rx);
    const int top = roundHalfAwayFromZero((meet.top - visible.top) * ry);
    // The overlap never starts before the visible area, so left and top are not negative and the
    // clip can cut only at the right and bottom. The first pixel of the source therefore still
    // matches the first one of the destination.
    const CqvRect destination
        = CqvRect(0, 0, size.width, size.height).clip(CqvRect(left, top, left + width, top + height));
    if (destination.isEmpty()) return;
    std::unique_ptr<CqvBitmapBase> copy(
        strip->getBlock(CqvRect(sourceLeft, sourceTop, sourceLeft + width, sourceTop + height), 0));
    if (!copy) return;
    mArea.bitmaps().setBitmapBlock(copy.get(), destination, qMakePair(0.0, 0.0));
    mArea.bitmaps().addReceivedRegion(regionOf(destination));
}

void CqvPreviewAreaPrescan::setBitmapBlockIR(const CqvBitmapBaseSPtr& bitmap, const CqvRect& rect)
{
    // Only an exact-preview prescan sends its infrared as strips.
    if (!mPreview100PrescanRunning || !bitmap) return;
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    front->bitmaps().setBitmapBlockIR(bitmap, rect);
    // The preview's infrared bitmap is made once; after that, further strips only go into the
    // frame.
    if (mArea.bitmaps().hasInBitmapIR()) return;
    const CqvRectD received = front->bitmaps().getBitmapIRValidAreaInches();
    const CqvRectD v = mArea.zoom().getVisibleAreaInches();
    // The received area must enclose the visible one on all four sides. If the view reaches down
    // to 3.0 inches and the strips only to 2.5, nothing is copied yet and the next strip tries
    // again.
    if (received.left <= v.left && received.top <= v.top && received.right >= v.right && received.bottom >= v.bottom)
        mArea.bitmaps().setInBitmapIR(front->bitmaps().copyBitmapIRBlock(CqvPointD(v.left, v.top), mArea.getInBitmapSize()));
}

namespace {
// The whole bitmap of a finished pass, taken from the prescan that announced it; null (logged)
// when the sender is no prescan or holds none.
CqvBitmapBase* takeFromPrescan(QObject* sender, const char* operation, const char* what,
    CqvBitmapBase* (CqvPrescan::*take)(bool))
{
    // The cast gives null for a null sender as well as for an object of another class, so one test
    // covers both.
    auto* prescan = qobject_cast<CqvPrescan*>(sender);
    if (!prescan) {
        qvDebug(QStringLiteral("CqvPreviewArea::%1 : Error: Could not determine sender!").arg(QLatin1String(operation)));
        return nullptr;
    }
    // The caller receives the bitmap and must pass it on or delete it, as both users below do when
    // there is no front frame.
    CqvBitmapBase* bitmap = (prescan->*take)(true);
    if (!bitmap)
        qvDebug(QStringLiteral("CqvPreviewArea::%1 : Error: Could not retrieve %2.!")
                    .arg(QLatin1String(operation), QLatin1String(what)));
    return bitmap;
}
} // namespace

void CqvPreviewAreaPrescan::irBitmapAvailable(QObject* sender)
{
    CqvBitmapBase* bitmap = takeFromPrescan(sender, "slotIrBmpAvailable", "IR bmp", &CqvPrescan::takeInfraredBitmap);
    if (!bitmap) return;
    CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
    if (mPreview100PrescanRunning) {
        CqvScanFrame* front = mArea.getFrontFrame();
        if (!front) {
            delete bitmap;
            return;
        }
        // The frame takes the whole bitmap, and the preview gets only a copy of the visible part.
        front->bitmaps().takeBitmapIR(bitmap);
        const CqvRectD visible = mArea.zoom().getVisibleAreaInches();
        if (!mArea.zoom().isPreview100ShownFlag())
            bitmaps.setInBitmapIR(
                front->bitmaps().copyBitmapIRBlock(CqvPointD(visible.left, visible.top), mArea.getInBitmapSize()));
        return;
    }
    // The warning does not stop the replacement; the new bitmap is set in either case.
    if (bitmaps.hasInBitmapIR()) qvDebug("CqvPreviewArea::slotIrBmpAvailable : Warning: IR bitmap is still/already initialized.");
    bitmaps.setInBitmapIR(bitmap);
}

void CqvPreviewAreaPrescan::deepstackedBitmapAvailable(QObject* sender)
{
    CqvBitmapBase* bitmap = takeFromPrescan(
        sender, "slotDeepstackedBmpAvailable", "deepstack'ed bmp", &CqvPrescan::takeDeepstackedBitmap);
    if (!bitmap) return;
    CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
    if (mPreview100PrescanRunning) {
        CqvScanFrame* front = mArea.getFrontFrame();
        if (!front) {
            delete bitmap;
            return;
        }
        front->bitmaps().takeBitmapDeepstack(bitmap);
        const CqvRectD visible = mArea.zoom().getVisibleAreaInches();
        // Unlike the infrared, the visible part is copied here without asking for
        // isPreview100ShownFlag.
        bitmaps.setInBitmapDeepstack(
            front->bitmaps().copyBitmapDeepstackBlock(CqvPointD(visible.left, visible.top), mArea.getInBitmapSize()));
    } else {
        if (bitmaps.hasInBitmapDeepstack())
            qvDebug("CqvPreviewArea::slotDeepstackedBmpAvailable : Warning: Deepstack'ed bitmap is still/already "
                    "initialized.");
        bitmaps.setInBitmapDeepstack(bitmap);
        mArea.storedPreviews().saveInBitmapDeepstackPreview(false);
    }
    // The front frame's previews are computed again from the new bitmap, and an automatic
    // gradation made on the single exposure is made again on the merged one.
    mArea.previewRequests().updatePreviewActions();
    mArea.runPendingGradationAction();
}

void CqvPreviewAreaPrescan::prescanComplete()
{
    // Cleared first, so that whoever is notified further down already finds isPrescanRunning
    // false.
    mPrescanRunning = false;
    if (mPreview100PrescanRunning) {
        mPreview100PrescanRunning = false;
        if (CqvScanFrame* front = mArea.getFrontFrame()) {
            const CqvSizeD resolution = front->getScaledResolution();
            const CqvRectD area = mArea.zoom().getPreview100Area();
            // The area is in inches and becomes pixels through the front frame's scaled
            // resolution: 2.5 inches at 300 per inch give 750.
            const CqvSizeT<int> size(
                roundHalfAwayFromZero(area.width() * resolution.width), roundHalfAwayFromZero(area.height() * resolution.height));
            mArea.bitmaps().getBitmapCache().processFrontFrameScan(*front, CqvPointD(area.left, area.top), size);
            // The release comes last, after the cache has processed the scan.
            mArea.storedPreviews().releaseFrontFrameBitmap100Work();
        }
    }
    const QRegion valid = mArea.bitmaps().getInBitmapValidRegion();
    // Kept for a later cancel. When this call is itself the end of a cancel, the region was put
    // back before, so the same one is stored again.
    mRestoreRegion = valid;
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i) {
        CqvScanFrame* frame = mArea.getScanFrame(int(i));
        if (!frame) continue;
        frame->setPrescanState(false);
        frame->updateQueue().restrictUpdatedRegion(valid);
    }
    if (CqvScanFrame* back = mArea.getBackFrame()) {
        back->setPrescanState(false);
        back->updateQueue().restrictUpdatedRegion(valid);
    }
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    // The whole preview is announced as changed, except when the 100 % view is about to be left at
    // the end of this method.
    if (!mArea.zoom().isSwitchOffPreview100AfterPrescan())
        emit mArea.signalInBitmapBlockChanged(CqvRect(0, 0, size.width, size.height));
    if (mHiResPrescanRunning) {
        mHiResPrescanRunning = false;
        mArea.storedPreviews().saveInBitmapHiResPreview(true);
    }
    mArea.storedPreviews().saveInBitmapPreview(true);
    // The manager takes the prescan's result and moves its source queue on first; a scanner
    // warning during the run turns the end into a failure.
    CqvPreviewAreaHost* manager = mArea.getHost();
    bool failed = manager && manager->isPrescanFailed();
    // A failed prescan leaves the job list taking the frames' edits again; a queued source's
    // own prescan sets the flag anew.
    if (failed) CqvSingleton<CqvGlobalFrameList>::instance().setSourceSwitchInProgress(false);
    // The source switch flag has to be cleared above and not after this block, because a source
    // started from the queue may set it again. The failure is asked for a second time since the
    // host's own prescanComplete may change it; the signal follows that second answer. Without a
    // host the prescan counts as complete.
    if (manager) {
        manager->continueSourceQueue();
        manager->prescanComplete();
        failed = manager->isPrescanFailed();
    }
    if (failed)
        emit mArea.signalPrescanError();
    else
        emit mArea.signalPrescanComplete();
    mArea.previewRequests().updatePreviewActions();
    // The 100 % view was left while its prescan ran: it goes now that nothing writes into it.
    if (mArea.zoom().takeSwitchOffPreview100AfterPrescan()) mArea.zoom().leavePreview100(false);
}

void CqvPreviewAreaPrescan::prescanCancelled()
{
    // With no prescan running there is nothing to undo, and the stored region must not overwrite
    // the current one.
    if (!mPrescanRunning) return;
    // This must come before prescanComplete, which reads the valid region to limit the frames'
    // updates.
    mArea.bitmaps().setInBitmapValidRegion(mRestoreRegion);
    mArea.collect().dropUpdateRequests();
    // As after a failure: the frames' edits reach the job list again.
    CqvSingleton<CqvGlobalFrameList>::instance().setSourceSwitchInProgress(false);
    // The common end clears the flags and frees the frames. Which signal goes out still depends on
    // the host's isPrescanFailed.
    prescanComplete();
}

// The hub's slots that the prescan's queued connections name.

void CqvPreviewArea::slotInitBitmap(bool wantWhitePreview)
{
    mPrescan->initBitmap(wantWhitePreview);
}

void CqvPreviewArea::slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect)
{
    // The smart pointer comes by value, so a queued call keeps the strip alive until it has been
    // handled.
    mPrescan->setBitmapBlock(bitmap, rect);
}

void CqvPreviewArea::slotSetBitmapBlockIR(CqvBitmapBaseSPtr bitmap, CqvRect rect)
{
    mPrescan->setBitmapBlockIR(bitmap, rect);
}

void CqvPreviewArea::slotBitmapComplete()
{
    // This only sets a flag; the closing work is done by slotPrescanComplete.
    mPrescan->bitmapComplete();
}

void CqvPreviewArea::slotPrescanComplete()
{
    mPrescan->prescanComplete();
}

void CqvPreviewArea::slotIrBmpAvailable()
{
    // sender() is valid only in a slot that was invoked by a signal. After a direct call it is
    // null, and the notice ends with a log line and no bitmap.
    mPrescan->irBitmapAvailable(sender());
}

void CqvPreviewArea::slotDeepstackedBmpAvailable()
{
    mPrescan->deepstackedBitmapAvailable(sender());
}

bool CqvPreviewArea::isPrescanRunning() const
{
    // The flag is atomic, so other threads may ask too. It is true from prescanStarted until the
    // beginning of prescanComplete.
    return mPrescan->isPrescanRunning();
}
