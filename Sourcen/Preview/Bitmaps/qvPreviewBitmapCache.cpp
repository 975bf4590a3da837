/*
 * Keeps processed bitmaps of the front and back frame, plus a list of earlier previews by area, so
 * that thumbnails and zooming need not compute them again. Front-frame content arrives from a copy
 * thread or straight from a caller, and back-frame content from a caller; what still needs
 * processing runs through one of two private controls, whose filter lists follow the followed
 * frame minus the filters named below. Finished runs come back through the two finishing slots,
 * possibly on another thread, so each bitmap has its own mutex. Clearing counters drop results
 * that were started before the cache was emptied, and result serials tell which whole-frame result
 * the front-frame bitmap holds. The stored previews are a separate part, filled by storePreview
 * and searched by getPreview.
 */
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"

#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapShare.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvCopyBitmapThread.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>

#include <algorithm>
#include <new>

namespace {
CqvTaskControl& taskControl()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// Filters (with their groups) that a base bitmap leaves out, in the order they are removed.
const char* const kRemovedBeforePrefix[] = {"qvAlignmentDeepstack", "qvDescreening", "qvGradMZWR", "qvMzwr",
    "qvGradation", "qvTORM", "qvSaturation"};
const char* const kRemovedAfterPrefix[] = {"qvCMSWorkToProof", "qvCMSProofToWork", "qvCMSWorkToMoni", "qvTORM",
    "qvUSM", "qvPLIX", "qvAlignmentDeepstack", "qvAlignmentIQLR"};
// These are matched by the beginning of the id, so filters whose ids go on after the given text
// are removed too; the two lists above name whole filter groups.
const char* const kRemovedPrefixes[] = {"qvIQLRFilter1_", "qvIQLRFilter2_", "qvIQLRFilter3_", "qvIQLRFilter4_",
    "qvQLR_", "qvDescreening", "qvCloneTool"};

// Puts the smaller coordinate at left and top, so an area given from 5 to 2 compares equal to one
// given from 2 to 5.
CqvRectD normalised(const CqvRectD& r)
{
    return CqvRectD(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}

// Stored areas are compared without tolerance.
bool sameArea(const CqvRectD& a, const CqvRectD& b)
{
    const CqvRectD na = normalised(a), nb = normalised(b);
    return na.left == nb.left && na.top == nb.top && na.right == nb.right && na.bottom == nb.bottom;
}

// Coinciding edges count as inside: 2 to 5 lies within 2 to 10. The edges are compared as given,
// without sorting them first.
bool containsArea(const CqvRectD& outer, const CqvRectD& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

// A null input is no failure and just gives null. The flag is set when a present bitmap could not
// be copied and is not cleared here, so one flag can collect the outcome of several calls, as
// storeEntry does with three. The caller owns the copy.
CqvBitmapBase* cloneOrNull(const CqvBitmapBase* bitmap, bool& failed)
{
    if (!bitmap) return nullptr;
    CqvBitmapBase* copy = nullptr;
    try {
        copy = bitmap->clone();
    } catch (const std::bad_alloc&) {
        copy = nullptr;
    }
    if (!copy) failed = true;
    return copy;
}

// The block of the entry's pixel rectangle scaled to the wanted size when it differs.
CqvBitmapBase* cutAndScale(const CqvBitmapBase* source, const CqvRect& rect, const CqvSizeT<int>& wanted)
{
    if (!source) return nullptr;
    std::unique_ptr<CqvBitmapBase> block(source->getBlock(rect, 0));
    if (!block) return nullptr;
    if (block->getWidth() == wanted.width && block->getHeight() == wanted.height) return block.release();
    // The block is freed on return; the caller owns the newly scaled bitmap.
    return scaleBitmapWithKernel(block.get(), wanted, false, false, EqvInterpolation_Lanczos3);
}

// Rounds to the nearest pixel for the non-negative offsets it is given: 3 at ratio 1.5 is 4.5 and
// becomes 5. Rectangles that share an edge get the same scaled edge, so neighbouring valid parts
// stay joined without a gap.
int scaledEdge(int value, double ratio)
{
    return ratio == 1.0 ? value : int(value * ratio + 0.5);
}
} // namespace

CqvPreviewBitmapCache::CqvPreviewBitmapCache()
{
    reset();
}

CqvPreviewBitmapCache::~CqvPreviewBitmapCache()
{
    // The bitmaps go first and the clearing counters rise. The controls are then disconnected
    // before they are removed, because their finishing signals call slots of this object directly.
    // The cleared names make setControlChain and processBitmap find no control afterwards.
    reset();
    QMutexLocker locker(&mControlMutex);
    for (std::string* name : {&mBackFrameControlID, &mFrontFrameControlID}) {
        if (name->empty()) continue;
        if (CqvControl* control = taskControl().getControlByID(*name, true)) disconnect(control, nullptr, this, nullptr);
        taskControl().deactivate(*name);
        taskControl().remove(*name);
        name->clear();
    }
}

void CqvPreviewBitmapCache::reset()
{
    // The controls are made and connected once, on the call from the constructor; later calls skip
    // this block and only empty the cache, so the control names and the followed frame survive a
    // reset.
    if (!mInitialised) {
        mPreviewArea = nullptr;
        {
            QMutexLocker locker(&mFrontFrameMutex);
            mFollowedFrame = nullptr;
            mFollowedFrameGuard = nullptr;
        }
        mBackFrameControlID = taskControl().newControl();
        mFrontFrameControlID = taskControl().newControl();
        // With a direct connection the slot runs in whatever thread emits the signal, not
        // necessarily the thread of this object. The finishing slots therefore have to lock what
        // they touch.
        if (CqvControl* control = taskControl().getControlByID(mBackFrameControlID, true))
            connect(control, &CqvControl::signalFinished, this,
                &CqvPreviewBitmapCache::slotBackFrameCtrlThreadHasFinished, Qt::DirectConnection);
        if (CqvControl* control = taskControl().getControlByID(mFrontFrameControlID, true))
            connect(control, &CqvControl::signalFinished, this,
                &CqvPreviewBitmapCache::slotFrontFrameCtrlThreadHasFinished, Qt::DirectConnection);
        mInitialised = true;
    }
    mStoredPreviews.clear();
    {
        QMutexLocker locker(&mFrontFrameMutex);
        replaceFrontFrameBitmap(nullptr);
        mFrontFrameResultSerial = 0;
        mFrontFrameCopySerial = 0;
        // Copies and control runs remember the counter's value from their start and compare it
        // when they end. A copy started at 4 finds 5 after one clearing and is dropped, so an old
        // picture cannot return to the emptied cache.
        ++mFrontFrameClearings;
    }
    QMutexLocker locker(&mBackFrameMutex);
    mBackFrameBitmap.reset();
    ++mBackFrameClearings;
}

// ---- following the front frame ----

CqvScanFrame* CqvPreviewBitmapCache::getFollowedFrame() const
{
    // The guard decides whether the raw pointer may still be handed out; without it the answer is
    // null even if the pointer holds an address.
    return mFollowedFrameGuard ? mFollowedFrame : nullptr;
}

// Moves the signal connection from the old frame to the new one. Null just ends the following, and
// both controls keep the filter lists they had.
void CqvPreviewBitmapCache::setFollowedFrame(CqvScanFrame* frame)
{
    if (frame == getFollowedFrame()) return;
    if (CqvScanFrame* old = getFollowedFrame())
        disconnect(old, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
            &CqvPreviewBitmapCache::slotSetProcessListAndFilters);
    {
        QMutexLocker locker(&mFrontFrameMutex);
        mFollowedFrame = frame;
        mFollowedFrameGuard = frame;
    }
    if (!frame) return;
    connect(frame, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
        &CqvPreviewBitmapCache::slotSetProcessListAndFilters, Qt::UniqueConnection);
    // The signal reports later changes only, so the frame's present lists are handed to both
    // controls here. If the frame cannot supply them, the controls keep their earlier lists until
    // the next signal.
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    if (!frame->getProcessListAndFilters(processes, filters)) return;
    setControlChain(mBackFrameControlID, processes, filters);
    setControlChain(mFrontFrameControlID, processes, filters);
}

void CqvPreviewBitmapCache::slotSetProcessListAndFilters(
    std::list<CqvProcessItem> processList, std::list<std::pair<int, CqvParameterSet>> filterList)
{
    setControlChain(mBackFrameControlID, processList, filterList);
    setControlChain(mFrontFrameControlID, processList, filterList);
}

// Hands a control the frame's filters without those a base bitmap leaves out. The removal works on
// copies, because the same lists are passed on for the second control and must arrive there
// complete.
void CqvPreviewBitmapCache::setControlChain(
    const std::string& controlName, const CqvProcessList& processList, const CqvFilterSettingsList& filterList)
{
    QMutexLocker locker(&mControlMutex);
    CqvControl* control = controlName.empty() ? nullptr : taskControl().getControlByID(controlName, true);
    if (!control) return;
    CqvProcessList processes = processList;
    CqvFilterSettingsList filters = filterList;
    using namespace NqvProcessList;
    for (const char* id : kRemovedBeforePrefix) removeFilterGroup(QLatin1String(id), processes, filters);
    removeFiltersByPrefix(QStringLiteral("qvScc_"), processes, filters);
    for (const char* id : kRemovedAfterPrefix) removeFilterGroup(QLatin1String(id), processes, filters);
    for (const char* prefix : kRemovedPrefixes) removeFiltersByPrefix(QLatin1String(prefix), processes, filters);
    control->setProcessListAndFilters(processes, filters);
}

// ---- front-frame and back-frame bitmaps ----

namespace {
// Serial 0 stands for no whole-frame result, or no front frame at all, and is treated as no match
// by the callers.
quint64 frontFrameResultSerial(const CqvPreviewBitmapsContext* area)
{
    const CqvScanFrame* front = area ? area->getFrontFrame() : nullptr;
    return front ? front->bitmaps().getFullAreaResultSerial() : 0;
}
} // namespace

void CqvPreviewBitmapCache::startFrontFrameCopy(bool useProcessedBitmap)
{
    auto* thread = new CqvCopyBitmapThread(mPreviewArea, useProcessedBitmap, this);
    connect(thread, &CqvCopyBitmapThread::signalCopyFinished, this,
        &CqvPreviewBitmapCache::slotCopyFrontFramesBitmapFinished);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    {
        // The serial and the clearing count are recorded before the thread starts, so they are in
        // place however soon the copy ends. A copy of the unprocessed bitmap records 0, as it
        // brings no whole-frame result.
        QMutexLocker locker(&mFrontFrameMutex);
        mFrontFrameCopySerial = useProcessedBitmap ? frontFrameResultSerial(mPreviewArea) : 0;
        mLastFrontFrameCopy = thread;
        thread->setClearings(mFrontFrameClearings);
    }
    thread->start(QThread::InheritPriority);
}

// Tells whether a new copy would be pointless. With the frame's result at serial 8, the answer is
// yes if the cached bitmap came from 8 or a copy of 8 is under way, and no if the cache still
// holds 7 and nothing is running.
bool CqvPreviewBitmapCache::holdsFrontFrameResult() const
{
    const quint64 serial = frontFrameResultSerial(mPreviewArea);
    QMutexLocker locker(&mFrontFrameMutex);
    return serial != 0
        && ((mFrontFrameBitmap && serial == mFrontFrameResultSerial) || serial == mFrontFrameCopySerial);
}

void CqvPreviewBitmapCache::slotCopyFrontFramesBitmapFinished()
{
    auto* thread = qobject_cast<CqvCopyBitmapThread*>(sender());
    if (!thread) return;
    std::unique_ptr<CqvBitmapBase> bitmap(thread->takeBitmap());
    const quint64 serial = thread->resultSerial();
    {
        QMutexLocker locker(&mFrontFrameMutex);
        // Only the newest copy may take back the mark of a copy under way; an older one ending
        // later must leave the newer one's mark in place.
        if (mLastFrontFrameCopy == thread) mFrontFrameCopySerial = 0;
        // The cache was cleared since the copy started (the 100 % view left, another picture
        // opened): what it brings is of neither.
        if (thread->clearings() != mFrontFrameClearings) {
            mCurrentFrameBuildPending = false;
            return;
        }
        // A copy that finds nothing to copy (the frame's result not there yet, or dropped
        // meanwhile) leaves the cache as it is: emptying it would take away what the thumbnails
        // show. Only without a front frame is there nothing left to keep. A copy that ends after
        // a newer one of the same result kind brings the older result and goes.
        const bool frontFrame = mPreviewArea && mPreviewArea->getFrontFrame();
        // For example, a copy of result 6 that ends when the cache already holds 7 is dropped
        // here. A bitmap with serial 0 is exempt from this comparison and goes on.
        if ((!bitmap && frontFrame) || (bitmap && serial != 0 && serial < mFrontFrameResultSerial)) {
            mCurrentFrameBuildPending = false;
            return;
        }
    }
    // setFrontFrameBitmap takes the mutex itself and sets the serial to 0, so the real serial has
    // to be written after it, in a locked block of its own.
    setFrontFrameBitmap(bitmap.release(), !thread->usesProcessedBitmap());
    {
        QMutexLocker locker(&mFrontFrameMutex);
        mFrontFrameResultSerial = serial;
    }
}

// Takes ownership of the bitmap. The old one goes at once in either case; with processing the
// cache stays empty until the finishing slot delivers the result, otherwise the new bitmap is in
// place on return. Null with either setting leaves the cache empty.
void CqvPreviewBitmapCache::setFrontFrameBitmap(CqvBitmapBase* bitmap, bool process)
{
    QMutexLocker locker(&mFrontFrameMutex);
    replaceFrontFrameBitmap(nullptr);
    // Whatever comes now is no copy of a whole-frame result; a copy's end says when it is.
    mFrontFrameResultSerial = 0;
    bool running = false;
    mFrontFrameRunClearings = mFrontFrameClearings;
    if (process)
        running = processBitmap(bitmap, mFrontFrameControlID);
    else
        replaceFrontFrameBitmap(bitmap);
    // A run still to come ends a pending build in its finishing slot.
    if (!running) mCurrentFrameBuildPending = false;
}

void CqvPreviewBitmapCache::processFrontFrameScan(
    const CqvScanFrame& frame, const CqvPointD& position, const CqvSizeT<int>& size)
{
    CqvBitmapBase* scan = nullptr;
    const CqvControl* control = taskControl().getControlByID(mFrontFrameControlID, true);
    // Sharing the rows saves copying the whole scan, but the control would then work on the
    // frame's own pixels, so it is allowed only when the run leaves its input unchanged.
    if (control && !control->runMayChangeInput()) {
        const SqvLockedBitmap& slot = frame.bitmaps().lockedBitmap100();
        QReadLocker locker(&slot.lock);
        const CqvBitmapBase* full = slot.bitmap;
        // The rows are shared only if the bitmap has exactly the wanted size, is filled down to
        // its last row and starts at the same pixel. At a resolution of 300, an offset of 0.001 is
        // 0.3 pixels and passes, while 0.002 is 0.6, rounds to 1 and leads to the block copy
        // below.
        if (full && full->getSize() == size && slot.valid.bottom >= full->getHeight()
            && roundHalfAwayFromZero((position.x - full->getOrigin().first) * full->getResolutionX()) == 0
            && roundHalfAwayFromZero((position.y - full->getOrigin().second) * full->getResolutionY()) == 0)
            scan = NqvBitmapShare::shareRows(full);
    }
    if (!scan) scan = frame.copyBitmap100Block(position, size);
    setFrontFrameBitmap(scan, true);
}

void CqvPreviewBitmapCache::processBackFrameBitmap(CqvBitmapBase* bitmap)
{
    {
        // This lock is released before processBitmap takes the control mutex. The back-frame
        // finishing slot takes the control mutex first and this one second, so holding both here
        // in the opposite order could deadlock.
        QMutexLocker locker(&mBackFrameMutex);
        mBackFrameRunClearings = mBackFrameClearings;
    }
    processBitmap(bitmap, mBackFrameControlID);
}

// Takes over the bitmap: it goes to the control as input, or is deleted when there is no control.
// True means a run was started, whose finishing slot will deliver the result; false tells the
// caller not to wait for one.
bool CqvPreviewBitmapCache::processBitmap(CqvBitmapBase* bitmap, const std::string& controlName)
{
    if (!bitmap) return false;
    QMutexLocker locker(&mControlMutex);
    CqvControl* control = controlName.empty() ? nullptr : taskControl().getControlByID(controlName, true);
    if (!control) {
        delete bitmap;
        return false;
    }
    control->setInputBitmap(bitmap);
    if (!taskControl().execute(controlName, false)) {
        qvDebug("CqvPreviewBitmapCache::processBitmap : Error: Could not start the private control.");
        return false;
    }
    return true;
}

CqvBitmapBase* CqvPreviewBitmapCache::takeControlOutput(const std::string& controlName, bool isOk)
{
    CqvControl* control = taskControl().getControlByID(controlName, true);
    if (!control) return nullptr;
    QMutexLocker locker(&control->bitmapLock());
    // A new input given since this run started has dropped the run's bitmaps and waits for its
    // own run, which must find it.
    if (control->hasPendingInputChange()) return nullptr;
    CqvBitmapBase* output = isOk ? control->getOutputBitmap(false) : nullptr;
    // The control has to forget the output before it releases its bitmaps, so that the output
    // passes to the caller, who then owns it. The release also follows a failed run, where the
    // answer is null.
    if (output) control->forgetBitmap(output);
    control->releaseBitmaps();
    return output;
}

void CqvPreviewBitmapCache::slotFrontFrameCtrlThreadHasFinished(bool isOk)
{
    // The output is fetched before the front-frame mutex is locked, so the control's bitmap lock
    // is not held while waiting for that mutex.
    CqvBitmapBase* output = takeControlOutput(mFrontFrameControlID, isOk);
    QMutexLocker locker(&mFrontFrameMutex);
    // Cleared before the result is looked at, so that after a failed or dropped run the next
    // reader can ask for a new build.
    mCurrentFrameBuildPending = false;
    if (!output) return;
    if (mFrontFrameRunClearings != mFrontFrameClearings) {
        delete output;
        return;
    }
    replaceFrontFrameBitmap(output);
    // The output of the base chain is not a copy of a whole-frame result, so holdsFrontFrameResult
    // must not take it for one.
    mFrontFrameResultSerial = 0;
}

void CqvPreviewBitmapCache::slotBackFrameCtrlThreadHasFinished(bool isOk)
{
    QMutexLocker locker(&mControlMutex);
    std::unique_ptr<CqvBitmapBase> output(takeControlOutput(mBackFrameControlID, isOk));
    if (!output) return;
    QMutexLocker backLocker(&mBackFrameMutex);
    if (mBackFrameRunClearings == mBackFrameClearings) mBackFrameBitmap = std::move(output);
}

// Takes ownership. The clearing counter stays as it is, so a back-frame run already under way may
// still replace this bitmap when it ends.
void CqvPreviewBitmapCache::setBackFrameBitmap(CqvBitmapBase* bitmap)
{
    QMutexLocker locker(&mBackFrameMutex);
    mBackFrameBitmap.reset(bitmap);
}

void CqvPreviewBitmapCache::clearFrontFrameBitmap()
{
    QMutexLocker locker(&mFrontFrameMutex);
    replaceFrontFrameBitmap(nullptr);
    mFrontFrameResultSerial = 0;
    ++mFrontFrameClearings;
}

void CqvPreviewBitmapCache::clearBackFrameBitmap()
{
    QMutexLocker locker(&mBackFrameMutex);
    mBackFrameBitmap.reset();
    ++mBackFrameClearings;
}

// The block is cut under the lock, because a finishing run may exchange the bitmap from another
// thread. The caller owns it; without a bitmap the answer is null.
CqvBitmapBase* CqvPreviewBitmapCache::getFrontFrameBlock(const CqvRect& rect) const
{
    QMutexLocker locker(&mFrontFrameMutex);
    return mFrontFrameBitmap ? mFrontFrameBitmap->getBlock(rect, 0) : nullptr;
}

CqvBitmapBase* CqvPreviewBitmapCache::getBackFrameBlock(const CqvRect& rect) const
{
    QMutexLocker locker(&mBackFrameMutex);
    return mBackFrameBitmap ? mBackFrameBitmap->getBlock(rect, 0) : nullptr;
}

QPair<double, double> CqvPreviewBitmapCache::getFrontFrameResolution() const
{
    QMutexLocker locker(&mFrontFrameMutex);
    return mFrontFrameBitmap ? qMakePair(mFrontFrameBitmap->getResolutionX(), mFrontFrameBitmap->getResolutionY())
                             : qMakePair(0.0, 0.0);
}

QPair<double, double> CqvPreviewBitmapCache::getBackFrameResolution() const
{
    QMutexLocker locker(&mBackFrameMutex);
    return mBackFrameBitmap ? qMakePair(mBackFrameBitmap->getResolutionX(), mBackFrameBitmap->getResolutionY())
                            : qMakePair(0.0, 0.0);
}

// An origin of 0, 0 can also be a real one, so the presence of a bitmap has to be asked with
// hasFrontFrameBitmap.
QPair<double, double> CqvPreviewBitmapCache::getFrontFrameOrigin() const
{
    QMutexLocker locker(&mFrontFrameMutex);
    return mFrontFrameBitmap ? mFrontFrameBitmap->getOrigin() : qMakePair(0.0, 0.0);
}

bool CqvPreviewBitmapCache::hasFrontFrameBitmap() const
{
    QMutexLocker locker(&mFrontFrameMutex);
    return mFrontFrameBitmap != nullptr;
}

bool CqvPreviewBitmapCache::hasBackFrameBitmap() const
{
    QMutexLocker locker(&mBackFrameMutex);
    return mBackFrameBitmap != nullptr;
}

CqvBitmapBase* CqvPreviewBitmapCache::copyFrameBitmap(const CqvScanFrame* frame) const
{
    if (!frame) return nullptr;
    QMutexLocker locker(&mFrontFrameMutex);
    // The given frame is only compared by address, so a copy is handed out for the followed frame
    // alone and other frames get null.
    if (!mFollowedFrameGuard || mFollowedFrame != frame || !mFrontFrameBitmap) return nullptr;
    bool failed = false;
    return cloneOrNull(mFrontFrameBitmap.get(), failed);
}

// Never waits for a build: the first reader to find the cache empty gets null and queues one, and
// a later call gets the copy, which the caller owns.
CqvBitmapBase* CqvPreviewBitmapCache::copyCurrentFrameBitmap() const
{
    QMutexLocker locker(&mFrontFrameMutex);
    if (!mFollowedFrameGuard) return nullptr;
    if (!mFrontFrameBitmap) {
        // Readers run on the thumbnail threads; the copy thread and the control start on the
        // main thread, where the preview area's front frame may be asked.
        if (!mCurrentFrameBuildPending && mPreviewArea) {
            // The flag lets many thumbnail readers cause a single build. It is cleared when the
            // build cannot start, when its copy is dropped, or when the bitmap or the control run
            // that follows is done.
            mCurrentFrameBuildPending = true;
            auto* self = const_cast<CqvPreviewBitmapCache*>(this);
            QMetaObject::invokeMethod(self, [self] { self->buildCurrentFrameBitmap(); }, Qt::QueuedConnection);
        }
        return nullptr;
    }
    bool failed = false;
    return cloneOrNull(mFrontFrameBitmap.get(), failed);
}

void CqvPreviewBitmapCache::buildCurrentFrameBitmap()
{
    CqvScanFrame* frame = getFollowedFrame();
    // The whole-frame result is processed already; else the 100 % bitmap runs through the base
    // chain, once its scan holds the whole frame: a copy of part of it would stay as it was.
    const bool processed = frame && frame->hasFullAreaResult();
    // The state may have changed since the request was queued, so everything is checked again
    // here: the followed frame must still be the front frame, the 100 % view must be open and the
    // cache still empty.
    if (frame && mPreviewArea && mPreviewArea->zoom().getPreview100Area().hasArea()
        && mPreviewArea->getFrontFrame() == frame && !hasFrontFrameBitmap()
        && (processed || frame->bitmaps().isBitmap100FilledOverFrame())) {
        startFrontFrameCopy(processed);
        return;
    }
    // Nothing was started, so no later slot would clear the flag; without this, readers could not
    // request a build again.
    QMutexLocker locker(&mFrontFrameMutex);
    mCurrentFrameBuildPending = false;
}

void CqvPreviewBitmapCache::setFrontFrameImage(const QImage& image)
{
    QMutexLocker locker(&mImageMutex);
    mFrontFrameImage = image;
}

QImage CqvPreviewBitmapCache::getFrontFrameImage() const
{
    // The front-frame mutex comes before the image mutex, the same order as in
    // replaceFrontFrameBitmap. Holding both keeps the bitmap in place while the image is made from
    // it; the image is then kept for later calls.
    QMutexLocker frontLocker(&mFrontFrameMutex);
    QMutexLocker locker(&mImageMutex);
    if (mFrontFrameImage.isNull() && mFrontFrameBitmap)
        mFrontFrameImage = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(mFrontFrameBitmap.get());
    return mFrontFrameImage;
}

bool CqvPreviewBitmapCache::holdsFrontFrameImage() const
{
    QMutexLocker locker(&mImageMutex);
    return !mFrontFrameImage.isNull();
}

// Every caller holds the front-frame mutex. The image is dropped with the bitmap it was made from,
// so getFrontFrameImage makes a new one on the next request.
void CqvPreviewBitmapCache::replaceFrontFrameBitmap(CqvBitmapBase* bitmap)
{
    mFrontFrameBitmap.reset(bitmap);
    QMutexLocker locker(&mImageMutex);
    mFrontFrameImage = QImage();
}

// ---- stored previews ----

void CqvPreviewBitmapCache::storePreview(const CqvRectD& areaInches, const CqvSizeT<int>& pixelSize,
    const CqvBitmapBase* bitmap, const CqvBitmapBase* bitmapDeepstack, const CqvScanFrame* frame,
    const QRegion& validRegion, const QRegion& receivedRegion, const QString& sourceName)
{
    // Film type 1 is used for a preview without a frame, and also below when the frame's bitmap
    // cannot be copied for lack of memory; the preview is then stored without that bitmap.
    int filmType = 1;
    std::unique_ptr<CqvBitmapBase> frameBitmap;
    if (frame) {
        filmType = frame->getFilmType();
        try {
            frameBitmap.reset(frame->cloneOutBitmap());
        } catch (const std::bad_alloc&) {
            frameBitmap.reset();
            filmType = 1;
        }
    }
    storeEntry(areaInches, pixelSize, filmType, bitmap, bitmapDeepstack, frameBitmap.get(), validRegion,
        receivedRegion, sourceName);
}

// An entry without a source name fits every source, but an entry with a name fits that name alone:
// one stored for "a" is not found when an empty name is asked for.
bool CqvPreviewBitmapCache::matches(const SqvStoredPreview& entry, int filmType, const QString& sourceName)
{
    return (entry.sourceName.isEmpty() || entry.sourceName == sourceName) && entry.filmType == filmType
        && entry.areaInches.hasArea();
}

void CqvPreviewBitmapCache::storeEntry(const CqvRectD& areaInches, const CqvSizeT<int>& pixelSize, int filmType,
    const CqvBitmapBase* bitmap, const CqvBitmapBase* bitmapDeepstack, const CqvBitmapBase* frameBitmap,
    const QRegion& validRegion, const QRegion& receivedRegion, const QString& sourceName)
{
    if (!areaInches.hasArea() || pixelSize.width == 0 || pixelSize.height == 0 || validRegion.isEmpty()) return;
    // All copies are made before the list is touched, so a failed copy leaves an existing entry as
    // it was. A bitmap that was not given is no failure, but at least one of the three must be
    // there.
    bool failed = false;
    std::unique_ptr<CqvBitmapBase> clones[3] = {std::unique_ptr<CqvBitmapBase>(cloneOrNull(bitmap, failed)),
        std::unique_ptr<CqvBitmapBase>(cloneOrNull(bitmapDeepstack, failed)),
        std::unique_ptr<CqvBitmapBase>(cloneOrNull(frameBitmap, failed))};
    if (failed || (!clones[0] && !clones[1] && !clones[2])) return;
    SqvStoredPreview* target = nullptr;
    for (SqvStoredPreview& entry : mStoredPreviews)
        if (matches(entry, filmType, sourceName) && sameArea(entry.areaInches, areaInches)) {
            target = &entry;
            break;
        }
    if (!target) {
        mStoredPreviews.emplace_back();
        target = &mStoredPreviews.back();
        target->areaInches = areaInches;
    }
    // A replaced entry takes over everything but its area, including the source name: an entry
    // that had none, and so fitted every source, belongs to the given source from now on.
    target->pixelSize = pixelSize;
    target->bitmap = std::move(clones[0]);
    target->bitmapDeepstack = std::move(clones[1]);
    target->frameBitmap = std::move(clones[2]);
    target->validRegion = validRegion;
    target->receivedRegion = receivedRegion;
    target->sourceName = sourceName;
    target->filmType = filmType;
}

bool CqvPreviewBitmapCache::getPreview(const CqvRectD& areaInches, const CqvSizeT<int>& pixelSize, int filmType,
    CqvBitmapBase** bitmap, CqvBitmapBase** bitmapDeepstack, CqvBitmapBase** frameBitmap, QRegion* validRegion,
    QRegion* receivedRegion, bool exactOnly, const QString& sourceName) const
{
    // The results are emptied first, so a caller sees null bitmaps and empty regions whenever
    // false is returned. Each of them may be left out by passing null; the caller owns the bitmaps
    // it receives.
    for (CqvBitmapBase** out : {bitmap, bitmapDeepstack, frameBitmap})
        if (out) *out = nullptr;
    if (validRegion) *validRegion = QRegion();
    if (receivedRegion) *receivedRegion = QRegion();
    if (!areaInches.hasArea()) return false;

    const SqvStoredPreview* found = nullptr;
    for (const SqvStoredPreview& entry : mStoredPreviews)
        if (matches(entry, filmType, sourceName) && sameArea(entry.areaInches, areaInches)) {
            found = &entry;
            break;
        }
    if (!found && !exactOnly) {
        double best = 0.0;
        for (const SqvStoredPreview& entry : mStoredPreviews) {
            if (!matches(entry, filmType, sourceName) || !containsArea(entry.areaInches, areaInches)) continue;
            // Prefers the enclosing entry that the wanted area fills best, as it tends to need the
            // least enlarging. For a wanted area of 2 by 2, an entry of 10 by 8 gives 0.2 and one
            // of 4 by 4 gives 0.5 and wins; on a tie the earlier entry stays.
            const double ratio = std::min(areaInches.width() / entry.areaInches.width(),
                areaInches.height() / entry.areaInches.height());
            if (ratio > best) {
                best = ratio;
                found = &entry;
            }
        }
    }
    if (!found) return false;

    const CqvRectD& e = found->areaInches;
    // Converts the wanted area to the entry's pixels. An entry from 0 to 10 with 1000 pixels has a
    // unit of 0.01, so a wanted 2 to 5 becomes pixels 200 to 500.
    const double unitX = e.width() / found->pixelSize.width;
    const double unitY = e.height() / found->pixelSize.height;
    int left = int((areaInches.left - e.left) / unitX + 0.5);
    int top = int((areaInches.top - e.top) / unitY + 0.5);
    int right = int((areaInches.right - e.left) / unitX + 0.5);
    int bottom = int((areaInches.bottom - e.top) / unitY + 0.5);
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const CqvRect rect(left, top, right, bottom);

    if (bitmap) *bitmap = cutAndScale(found->bitmap.get(), rect, pixelSize);
    if (bitmapDeepstack) *bitmapDeepstack = cutAndScale(found->bitmapDeepstack.get(), rect, pixelSize);
    if (frameBitmap) *frameBitmap = cutAndScale(found->frameBitmap.get(), rect, pixelSize);

    if (validRegion && rect.width() > 0 && rect.height() > 0) {
        const double ratioX = double(pixelSize.width) / rect.width();
        const double ratioY = double(pixelSize.height) / rect.height();
        // Each valid part is clipped to the cut-out, moved to its corner and scaled. With the
        // cut-out at 200 to 500 and 600 pixels wanted, the ratio is 2, and a part covering pixels
        // 150 to 349 becomes 0 to 300. The added 1 is needed because QRect's right and bottom name
        // the last pixel inside.
        for (const QRect& part : found->validRegion) {
            const int l = std::max(part.left(), rect.left), t = std::max(part.top(), rect.top);
            const int r = std::min(part.right() + 1, rect.right), b = std::min(part.bottom() + 1, rect.bottom);
            if (r <= l || b <= t) continue;
            const int sl = scaledEdge(l - rect.left, ratioX), sr = scaledEdge(r - rect.left, ratioX);
            const int st = scaledEdge(t - rect.top, ratioY), sb = scaledEdge(b - rect.top, ratioY);
            if (sr > sl && sb > st) *validRegion |= QRegion(sl, st, sr - sl, sb - st);
        }
    }
    if (receivedRegion) {
        const double askedX = pixelSize.width / areaInches.width(), askedY = pixelSize.height / areaInches.height();
        const double storedX = found->pixelSize.width / e.width(), storedY = found->pixelSize.height / e.height();
        // The received region is not scaled, so it is passed on only when both resolutions agree
        // to within half a pixel per unit: 100 against 100.3 passes, 100 against 200 leaves it
        // empty.
        if (std::abs(askedX - storedX) < 0.5 && std::abs(askedY - storedY) < 0.5) *receivedRegion = found->receivedRegion;
    }
    return true;
}
