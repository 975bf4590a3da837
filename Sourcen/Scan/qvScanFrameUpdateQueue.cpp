#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvTaskControl.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Filters/qvFilterTonaquist.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderMinMax.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Scan/qvImageAutomaticsCalculator.h"
#include "Scan/qvScanFrameWorkThread.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>
#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>
#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// The out bitmap and its update queue. Changed rectangles of preview pixels are merged into the
// queue and worked off one at a time; a result is written back only when its run started after
// the out bitmap's last reallocation.

namespace {
// QRegion's rectangles are inclusive; the frame's are exclusive at right and bottom.
QRect toQRect(const CqvRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

CqvRect fromQRect(const QRect& rect)
{
    CqvRect r(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

CqvTaskControl& taskControl()
{
    return CqvSingleton<CqvTaskControl>::instance();
}
} // namespace

QDateTime CqvScanFrameUpdateQueue::nextTimeStamp()
{
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (mLastTimeStamp.isValid() && now < mLastTimeStamp.addMSecs(1)) now = mLastTimeStamp.addMSecs(1);
    mLastTimeStamp = now;
    return now;
}

bool CqvScanFrameUpdateQueue::mergeRectIntoQueue(const CqvRect& rect)
{
    for (auto it = mRectQueue.begin(); it != mRectQueue.end();) {
        CqvRect& queued = *it;
        if (queued.left >= rect.left && queued.right <= rect.right && queued.top >= rect.top
            && queued.bottom <= rect.bottom) {
            if (queued == rect) return false;
            it = mRectQueue.erase(it);
            continue;
        }
        if (queued.left == rect.left && queued.right == rect.right) {
            if (rect.top < queued.top && queued.top <= rect.bottom) {
                queued.top = rect.top;
                return false;
            }
            if (rect.top <= queued.bottom && queued.bottom < rect.bottom) {
                queued.bottom = rect.bottom;
                return false;
            }
        }
        ++it;
    }
    return true;
}

void CqvScanFrameUpdateQueue::addRectToQueue(const CqvRect& rect)
{
    if (rect.height() < 1 || rect.width() < 1) return;
    QMutexLocker locker(&mQueueMutex);
    if (mRectQueue.isEmpty()) {
        mRectQueue.append(rect);
        emit mFrame.signalWorkOnNextRectInQueue();
    } else if (mergeRectIntoQueue(rect)) {
        mRectQueue.append(rect);
        if (!mControlRunning) emit mFrame.signalWorkOnNextRectInQueue();
    }
}

void CqvScanFrameUpdateQueue::reallocateOutBitmap(bool withBitmap)
{
    mOutBitmapTimeStamp = QDateTime();
    if (!mFrame.getControlID().empty()) taskControl().deactivate(mFrame.getControlID());
    {
        QMutexLocker queueLocker(&mQueueMutex);
        QWriteLocker locker(&mOutBitmapLock);
        mRectQueue.clear();
        mLastWorkRect = CqvRect();
        mControlRunning = false;
        delete mOutBitmap;
        mOutBitmap = nullptr;
        mUpdatedRegion = QRegion();
        mOutBitmapTimeStamp = nextTimeStamp();
        if (withBitmap && mFrame.getPreviewArea()) mOutBitmap = mFrame.previewArea().createPreviewOutBitmap();
    }
}

void CqvScanFrameUpdateQueue::requestUpdateOutBitmap()
{
    if (!mFrame.getPreviewArea()) return;
    const CqvRect rect = mFrame.getPreviewRect(true, true);
    if (rect.width() >= 1 && rect.height() >= 1) requestUpdateOutBitmap(QRegion(toQRect(rect)));
}

void CqvScanFrameUpdateQueue::requestUpdateOutBitmap(const CqvRect& updateRect)
{
    if (updateRect.height() > 0 && updateRect.width() > 0) requestUpdateOutBitmap(QRegion(toQRect(updateRect)));
}

void CqvScanFrame::updateRegion()
{
    if (!getPreviewArea()) return;
    const QRegion region = QRegion(toQRect(getPixelRect(true))) & mPreview->previewScannedRegion();
    if (!region.isEmpty()) slotRequestUpdateOutBitmap(region);
}

void CqvScanFrameUpdateQueue::requestUpdateOutBitmap(QRegion updateRegion)
{
    if (mFrame.getPreviewArea() && !mFrame.previewArea().isPreview100Processing()) updateRegion &= mFrame.previewArea().previewScannedRegion();
    // An empty region asks for the thumbnails only.
    if (updateRegion.isEmpty()) {
        mFrame.thumbnails().requestJobManagerThumbnail(CqvRect());
        mFrame.thumbnails().makeInitialHistoryThumbnail(CqvRect());
        return;
    }
    const bool limitToFrame = !mFrame.getPreviewArea() || !mFrame.previewArea().isPreviewPrescanRunning();
    const CqvRect frameRect = limitToFrame ? mFrame.getPixelRect(true) : CqvRect();
    for (const QRect& part : updateRegion) {
        CqvRect rect = fromQRect(part);
        if (limitToFrame) rect = CqvRect(std::max(rect.left, frameRect.left), std::max(rect.top, frameRect.top),
                              std::min(rect.right, frameRect.right), std::min(rect.bottom, frameRect.bottom));
        addRectToQueue(rect);
    }
    mFrame.refreshGlobalFrameListEntry();
}

bool CqvScanFrameUpdateQueue::isWorkThreadBusy() const
{
    QMutexLocker threadLocker(&mWorkThreadMutex);
    return mWorkThread && !mWorkThread->isIdle();
}

bool CqvScanFrame::isBusy() const
{
    if (mUpdateQueue->isRunFlagSet() || mUpdateQueue->isWorkThreadBusy()) return true;
    if (isControlRunning()) return true;
    return mThumbnails->isImageAutomaticsRunning();
}

bool CqvScanFrame::isControlRunning() const
{
    return !getControlID().empty() && taskControl().isRunning(getControlID());
}

void CqvScanFrame::updateAutoFrameInset()
{
    CqvControl* control = getControl();
    if (mClosing || !control) return;
    CqvBitmapBaseSPtr copy;
    {
        QMutexLocker bitmapLocker(&control->bitmapLock());
        if (const CqvBitmapBase* output = control->getOutputBitmap(false))
            copy.reset(output->getBlock(CqvRect(0, 0, output->getWidth(), output->getHeight()), 0));
    }
    // The last result is still valid; only the part inside the new inset is looked at again.
    if (copy) updateHistogramsFromBitmap(copy.data(), true);
}

void CqvScanFrameUpdateQueue::workOnNextRectInQueue()
{
    if (mFrame.isClosing() || mFrame.isHold()) return;
    QMutexLocker locker(&mQueueMutex);
    const bool threadBusy = isWorkThreadBusy();
    if (mFrame.isControlRunning() || mControlRunning || threadBusy) {
        // One rectangle at a time: ask again when the run or the copy is over.
        QTimer::singleShot(10, &mFrame, [this] { workOnNextRectInQueue(); });
        return;
    }
    if (mRectQueue.isEmpty()) return;
    const CqvRect rect = mRectQueue.first();
    if (rect.height() < 1 || rect.width() < 1 || !mFrame.getControl() || !mFrame.getPreviewArea()) return;
    // A rectangle the control already has its input for (a changed setting, the same pixels)
    // needs no new copy of the preview, which would be thrown away on arrival; its run starts
    // here, not after a round trip through a work thread and the events queued meanwhile (a
    // paint, a dock's layout). Not so with infrared or the 100 % view, whose inputs come apart.
    if (rect == mLastWorkRect && !mFrame.bitmaps().isIRBlockPresent() && !mFrame.previewArea().isPreview100AreaSet()) {
        mRectQueue.removeFirst();
        locker.unlock();
        startRun(rect, nullptr, nullptr);
        return;
    }
    if (startWorkBitmapThread(rect)) mRectQueue.removeFirst();
}

bool CqvScanFrameUpdateQueue::startWorkBitmapThread(const CqvRect& rect)
{
    QMutexLocker locker(&mWorkThreadMutex);
    if (!mWorkThread) mWorkThread = new CqvScanFrameWorkBitmapThread(&mFrame);
    if (!mWorkThread->isIdle() || mWorkThread->isRunning()) return false;
    mWorkThread->setup(rect, mFrame.getCurrentMaxFilterRadius());
    mWorkThread->setIdle(false);
    mWorkThread->start(QThread::InheritPriority);
    return true;
}

void CqvScanFrameUpdateQueue::deleteWorkThread()
{
    CqvScanFrameWorkBitmapThread* thread = nullptr;
    {
        QMutexLocker locker(&mWorkThreadMutex);
        std::swap(thread, mWorkThread);
    }
    if (!thread) return;
    thread->disconnect(&mFrame);
    thread->wait();
    delete thread;
}

int CqvScanFrame::getCurrentMaxFilterRadius() const
{
    const CqvControl* control = getControl();
    if (!control) return 0;
    const int radius = control->getActiveMaxFilterRadiusMax();
    // A chain that cannot tell, or asks for more than a bitmap row carries, gets the whole border.
    if (radius < 0) {
        qvDebug("CqvScanFrame::getCurrentMaxFilterRadius : Warning: Could not receive max. possible radius, "
                "using bitmap maximum.");
        return qvMaxFilterRadius;
    }
    if (radius > qvMaxFilterRadius) {
        qvDebug("CqvScanFrame::getCurrentMaxFilterRadius : Warning: Received max. possible radius is to high, "
                "using bitmap maximum.");
        return qvMaxFilterRadius;
    }
    return radius;
}

void CqvScanFrameUpdateQueue::workBitmapCreationFinished()
{
    CqvScanFrameWorkBitmapThread* thread = nullptr;
    {
        QMutexLocker locker(&mWorkThreadMutex);
        thread = mWorkThread;
    }
    if (mFrame.isClosing() || !mFrame.getControl() || !thread) {
        if (thread) thread->setIdle(true);
        return;
    }
    // The thread has emitted its last signal; wait for its run() to return before its fields
    // are read.
    thread->wait();
    std::unique_ptr<CqvBitmapBase> irBlock(thread->takeIRBlock());
    std::unique_ptr<CqvBitmapBase> mainBlock(thread->takeMainBlock());
    if (mainBlock) startRun(thread->getRect(), std::move(mainBlock), std::move(irBlock));
    thread->setIdle(true);
}

void CqvScanFrameUpdateQueue::startRun(
    const CqvRect& rect, std::unique_ptr<CqvBitmapBase> mainBlock, std::unique_ptr<CqvBitmapBase> irBlock)
{
    CqvControl* control = mFrame.getControl();
    CqvRect lastRect;
    {
        QMutexLocker locker(&mQueueMutex);
        lastRect = mLastWorkRect;
    }
    if (mainBlock && rect != lastRect) {
        // The 100 % view hands over the whole frame at full resolution for every rectangle:
        // while the control holds an input of that size and the frame has its result, the
        // input stays, so that only the filters that changed run again.
        bool keepInput = false;
        if (mFrame.previewArea().isPreview100Processing() && mFrame.bitmaps().hasFullAreaResult()) {
            QMutexLocker bitmapLocker(&control->bitmapLock());
            const CqvBitmapBase* input = control->getInputBitmap(false);
            keepInput = input && input->getWidth() == mainBlock->getWidth()
                && input->getHeight() == mainBlock->getHeight();
        }
        if (!keepInput) {
            control->setInputBitmap(mainBlock.release());
            if (irBlock) control->setInputBitmapIR(irBlock.release());
        }
        QMutexLocker locker(&mQueueMutex);
        mLastWorkRect = rect;
    } else if (mFrame.bitmaps().isIRBlockPresent() && irBlock) {
        QMutexLocker bitmapLocker(&control->bitmapLock());
        if (!control->getInputBitmapIR(false)) control->setInputBitmapIR(irBlock.release());
    }
    CqvParameterSet alignment;
    alignment.setValue("Alignment_allowSavedOffsets", mFrame.previewArea().isPreview100AreaSet());
    control->setFilterParameter(QStringLiteral("qvAlignmentIQLR"), alignment);
    control->setFilterParameter(QStringLiteral("qvMarkErrorsQLR_1"), alignment);
    control->setPreview100FullArea(mFrame.previewArea().isPreview100AreaSet() && !mFrame.previewArea().isPreviewPrescanRunning());
    control->clearCancelFlag();
    mRunStartTime = nextTimeStamp();
    if (!control->hasWorkToDo()) {
        // Nothing in the chain changed: the last output is this rectangle's result, and no
        // run would come back to clear the running flag.
        ctrlThreadHasFinished(true);
        return;
    }
    {
        QMutexLocker locker(&mQueueMutex);
        mControlRunning = true;
    }
    if (!taskControl().execute(mFrame.getControlID(), false)) {
        qvDebug("CqvScanFrame::slotWorkBitmapCreationFinished : Error: Could not start execution of control!");
        QMutexLocker locker(&mQueueMutex);
        mControlRunning = false;
    }
}

void CqvScanFrameUpdateQueue::ctrlThreadHasFinished(bool isOk)
{
    CqvControl* control = mFrame.getControl();
    if (!mFrame.isClosing() && isOk && control) {
        const bool histograms = mFrame.previewArea().histogramConditionsHold();
        CqvBitmapBaseSPtr copy;
        bool filmMeasured = false;
        {
            // This runs on the control's thread, while the frame's thread may hand the control a
            // new list, which deletes the gradation filter the histograms go to. Every change of
            // the list takes the bitmap lock first, so the filter lives as long as it is held.
            QMutexLocker bitmapLocker(&control->bitmapLock());
            if (histograms && mFrame.needsHistogramRefresh())
                mFrame.updateHistogramsFromBitmap(control->getGradationInputBitmap(), false);
            // The 100 % view keeps the whole frame's result at full size: it takes the output's
            // own rows instead of a copy (line art is written into its copy below).
            if (control->isPreview100FullArea() && mFrame.getBitDepth() != 1)
                copy.reset(control->shareOutputBitmap());
            if (!copy)
                if (const CqvBitmapBase* output = control->getOutputBitmap(false))
                    copy.reset(output->getBlock(CqvRect(0, 0, output->getWidth(), output->getHeight()), 0));
            // The copy holds the output as it is; the histograms see it before line art is made of it.
            if (copy && histograms) mFrame.updateHistogramsFromBitmap(copy.data(), true);
            CqvFilterBase* negative = control->getFilter(QLatin1String(NqvControlId::qvTonaquist));
            if (auto* tonaquist = dynamic_cast<CqvFilterTonaquist*>(negative))
                filmMeasured = tonaquist->takeFilmMeasuredInRun();
        }
        // The negative conversion measured the film in this run: the copies of the chain (the
        // densitometer's one-pixel chain, which cannot measure a film, among them) get the
        // measured values, on the frame's own thread.
        if (filmMeasured)
            QMetaObject::invokeMethod(
                &mFrame, [frame = &mFrame] { frame->emitProcessListAndFiltersChanged(); }, Qt::QueuedConnection);
        if (copy && mFrame.getBitDepth() == 1) {
            // Line art shows only black and white: the copy is written back from its
            // black-and-white grey form.
            const std::unique_ptr<CqvBitmapBase> grey(mFrame.thumbnails().makeGreyCopy(copy.data()));
            if (grey) copy->setBlock(CqvPointT<int>(0, 0), grey.get());
        }
        if (copy) {
            CqvRect rect;
            {
                QMutexLocker locker(&mQueueMutex);
                rect = mLastWorkRect;
            }
            emit mFrame.signalQueuedSendImage(copy, rect, mRunStartTime);
        }
    } else if (!mFrame.isClosing() && control && control->takeInterruptionForEdit()) {
        // A setting handed to the chain while it ran stopped the run before its result: the
        // rectangle is still to be shown with the chain as it now is. An edit that changed
        // nothing asks for no run of its own, and the preview would keep what it showed before.
        CqvRect rect;
        {
            QMutexLocker locker(&mQueueMutex);
            rect = mLastWorkRect;
        }
        QMetaObject::invokeMethod(&mFrame, [this, rect] { requestUpdateOutBitmap(rect); }, Qt::QueuedConnection);
    }
    QMutexLocker locker(&mQueueMutex);
    mControlRunning = false;
}

void CqvScanFrameUpdateQueue::queuedSendImage(
    CqvBitmapBaseSPtr bitmap, const CqvRect& rectPixels, const QDateTime& timeStamp)
{
    if (bitmap && mOutBitmapTimeStamp.isValid() && timeStamp.isValid() && timeStamp >= mOutBitmapTimeStamp) {
        if (mFrame.isAreaVisible() || mFrame.isBackFrame()) {
            if (!mFrame.previewArea().isPreview100Processing()) {
                QWriteLocker locker(&mOutBitmapLock);
                if (mOutBitmap) mOutBitmap->setBlock(CqvPointT<int>(rectPixels.left, rectPixels.top), bitmap.data());
            } else if (mSkipOnce) {
                mSkipOnce = false;
            } else {
                // The result was made from the control's output for this hand-over alone (a copy,
                // or the output's own rows), so it is moved into the frame's full-area result
                // instead of cloned again.
                std::unique_ptr<CqvBitmapBase> taken(bitmap->createEmptyCopy());
                if (taken) {
                    taken->swapData(bitmap.data());
                    mFrame.bitmaps().keepFullAreaResult(std::move(taken));
                }
            }
            QWriteLocker locker(&mOutBitmapLock);
            mUpdatedRegion |= QRegion(toQRect(rectPixels));
        }
        emit mFrame.signalOutBitmapChanged(rectPixels, &mFrame);
        // A zoomed preview that does not show the frame leaves its thumbnails as they are.
        if (!(mFrame.previewArea().isPreviewZoomed() && !mFrame.isAreaVisible())) {
            mFrame.thumbnails().requestJobManagerThumbnail(rectPixels);
            mFrame.thumbnails().requestHistoryThumbnail(false);
            mFrame.thumbnails().makeInitialHistoryThumbnail(rectPixels);
        }
        if (mFrame.getRefreshAfterNextImage()) {
            mFrame.setRefreshAfterNextImage(false);
            mFrame.refreshGlobalFrameListEntry();
            if (mFrame.isFrontFrame()) mFrame.previewArea().reselectInPreviewArea();
        }
    }
    emit mFrame.signalWorkOnNextRectInQueue();
}

void CqvScanFrameUpdateQueue::updateRequestedFromControl(int inProgressOrError)
{
    // Code 102: a filter asks for a new run of the whole frame.
    if (inProgressOrError != 102) return;
    {
        QMutexLocker locker(&mQueueMutex);
        mRectQueue.clear();
    }
    mUpdateTimer.stop();
    if (mFrame.getPreviewArea() && mFrame.previewArea().isPreview100Processing()) {
        if (CqvControl* control = mFrame.getControl()) control->requestAbort();
        mUpdateTimer.start(20);
    } else if (mFrame.getPreviewArea() && mFrame.previewArea().isPreviewZoomed()) {
        mUpdateTimer.start(10);
    } else {
        slotNewFilterSettings();
    }
}

void CqvScanFrameUpdateQueue::slotNewFilterSettings()
{
    {
        QWriteLocker locker(&mOutBitmapLock);
        mUpdatedRegion = QRegion();
    }
    mFrame.emitProcessListAndFiltersChanged();
    requestUpdateOutBitmap();
}

void CqvScanFrameUpdateQueue::finishPendingPreview()
{
    if (!mUpdateTimer.isActive()) return;
    mUpdateTimer.stop();
    slotNewFilterSettings();
}

void CqvScanFrameUpdateQueue::clearRunningFlag()
{
    QMutexLocker locker(&mQueueMutex);
    mControlRunning = false;
}

void CqvScanFrameUpdateQueue::stopWork()
{
    if (CqvControl* control = mFrame.getControl()) control->requestAbort();
    QMutexLocker locker(&mQueueMutex);
    mRectQueue.clear();
    mLastWorkRect = CqvRect();
    mControlRunning = false;
}

CqvRect CqvScanFrameUpdateQueue::getLastWorkRect() const
{
    QMutexLocker locker(&mQueueMutex);
    return mLastWorkRect;
}

bool CqvScanFrameUpdateQueue::isRunFlagSet() const
{
    QMutexLocker locker(&mQueueMutex);
    return mControlRunning;
}

CqvBitmapBase* CqvScanFrameUpdateQueue::cloneOutBitmap() const
{
    QReadLocker locker(&mOutBitmapLock);
    return mOutBitmap ? mOutBitmap->clone() : nullptr;
}

CqvSizeT<int> CqvScanFrameUpdateQueue::getOutBitmapSize() const
{
    QReadLocker locker(&mOutBitmapLock);
    return mOutBitmap ? CqvSizeT<int>(mOutBitmap->getWidth(), mOutBitmap->getHeight()) : CqvSizeT<int>(0, 0);
}

CqvBitmapBase* CqvScanFrameUpdateQueue::copyOutBitmapBlock(const CqvRect& rect) const
{
    QReadLocker locker(&mOutBitmapLock);
    return mOutBitmap ? mOutBitmap->getBlock(rect, 0) : nullptr;
}

CqvBitmapBase* CqvScanFrameUpdateQueue::copyProcessedOutBitmapBlock(const CqvRect& rect, QRegion* region) const
{
    if (region) *region = QRegion();
    const CqvRect frameRect = mFrame.getPixelRect(true);
    if (rect.isEmpty() || frameRect.isEmpty()) return nullptr;
    QReadLocker locker(&mOutBitmapLock);
    if (!mOutBitmap) return nullptr;
    const QRegion processed = mUpdatedRegion & QRegion(toQRect(rect)) & QRegion(toQRect(frameRect));
    if (processed.isEmpty()) return nullptr;
    CqvBitmapBase* block = mOutBitmap->getBlock(fromQRect(processed.boundingRect()), 0);
    if (block && region) *region = processed;
    return block;
}

bool CqvScanFrameUpdateQueue::readProcessedOutBitmapBlock(
    const CqvRect& rect, const std::function<void(const CqvBitmapBase& block, const QRegion& region)>& read) const
{
    const CqvRect frameRect = mFrame.getPixelRect(true);
    if (rect.isEmpty() || frameRect.isEmpty()) return false;
    QReadLocker locker(&mOutBitmapLock);
    if (!mOutBitmap) return false;
    const QRegion processed = mUpdatedRegion & QRegion(toQRect(rect)) & QRegion(toQRect(frameRect));
    if (processed.isEmpty()) return false;
    const CqvRect bounds = fromQRect(processed.boundingRect());
    // Whole rows (a frame as wide as the preview) are read through a view of them: the reader
    // sees the rows and columns a copy of the bounding rectangle would hold, without the copy.
    std::unique_ptr<CqvBitmapBase> block;
    if (mOutBitmap->isLegal() && bounds.left == 0 && bounds.right == mOutBitmap->getWidth() && bounds.top >= 0
        && bounds.bottom <= mOutBitmap->getHeight())
        block.reset(NqvBitmapDispatch::withTypedBitmap(mOutBitmap, static_cast<CqvBitmapBase*>(nullptr),
            [&](auto* typed) -> CqvBitmapBase* { return typed->getLinkedBlock(bounds); }));
    if (!block) block.reset(mOutBitmap->getBlock(bounds, 0));
    if (!block) return false;
    read(*block, processed);
    return true;
}

void CqvScanFrameUpdateQueue::readOutBitmap(const std::function<void(const CqvBitmapBase* bitmap)>& read) const
{
    QReadLocker locker(&mOutBitmapLock);
    read(mOutBitmap);
}

int CqvScanFrameUpdateQueue::getProcessedRowCount() const
{
    QReadLocker locker(&mOutBitmapLock);
    if (!mOutBitmap || mUpdatedRegion.isEmpty()) return -1;
    int bottom = -1;
    for (const QRect& part : mUpdatedRegion) bottom = std::max(bottom, part.bottom() + 1);
    return bottom;
}

void CqvScanFrameUpdateQueue::restrictUpdatedRegion(const QRegion& region)
{
    QWriteLocker locker(&mOutBitmapLock);
    mUpdatedRegion &= region;
}

bool CqvScanFrame::needsHistogramRefresh() const
{
    CqvControl* control = getControl();
    if (!control) return false;
    if (control->wasLastRunOnNewInput()) return true;
    const auto* gradation = dynamic_cast<const CqvFilterGradation*>(control->getFilter(QLatin1String(NqvControlId::qvGradation)));
    return gradation && !gradation->hasHistogramSource();
}

namespace {
// The darkest and brightest pixels inside the outline shrunk by the frame inset, in inches from
// `origin` (the block's own or the one it stands for).
CqvExtremePointInformation extremePointsOf(
    const CqvBitmapBase& block, const QPair<double, double>& origin, const CqvPolygonD& outline)
{
    const CqvPolygonD shrunk = outline.scaled(1.0 - CqvSingleton<CqvFilterOptions>::instance().getAutoFrameInset());
    CqvPointT<int> darkest;
    CqvPointT<int> brightest;
    const std::pair<double, double> values = CqvRenderMinMax::getMinMax(
        &block, &darkest, &brightest, CqvRectT<int>(0, 0, block.getWidth(), block.getHeight()), &shrunk);
    const double resolutionX = block.getResolutionX();
    const double resolutionY = block.getResolutionY();
    if (resolutionX == 0.0 || resolutionY == 0.0)
        return {qMakePair(-1.0, CqvPointD()), qMakePair(-1.0, CqvPointD())};
    const auto inches = [&](const CqvPointT<int>& p) {
        return CqvPointD(origin.first + (double(p.x) + 0.5) / resolutionX, origin.second + (double(p.y) + 0.5) / resolutionY);
    };
    return {qMakePair(values.first, inches(darkest)), qMakePair(values.second, inches(brightest))};
}
} // namespace

void CqvScanFrame::updateHistogramsFromBitmap(const CqvBitmapBase* bitmap, bool isOutput)
{
    if (!bitmap) return;
    // A preview's sides are each rounded to whole pixels, so its rows can be a little denser
    // than its columns: rows measured by the columns' resolution would leave the last row of a
    // frame over the whole preview uncounted.
    const double resolutionX = bitmap->getResolutionX();
    const double resolutionY = bitmap->getResolutionY();
    const CqvRectD bounds = getAreaInches().boundingRect();
    const double left = bounds.left * resolutionX;
    const double top = bounds.top * resolutionY;
    const double right = bounds.right * resolutionX;
    const double bottom = bounds.bottom * resolutionY;
    const double limit = double(std::numeric_limits<int>::max());
    for (double side : {left, top, right, bottom})
        if (!(std::fabs(side) <= limit)) return;
    const QPair<double, double> origin = bitmap->getOrigin();
    const double originX = std::round(origin.first * resolutionX);
    const double originY = std::round(origin.second * resolutionY);
    // The bounding box truncated, then moved into the bitmap's pixels; out of range gives nothing.
    const double sides[4] = {std::trunc(std::min(left, right)) - originX, std::trunc(std::min(top, bottom)) - originY,
        std::trunc(std::max(left, right)) - originX, std::trunc(std::max(top, bottom)) - originY};
    for (double side : sides)
        if (!(std::fabs(side) <= limit)) return;
    CqvRect rect {int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
    // Only the bitmap's own pixels are counted. A box reaching past them (a frame beyond the
    // picture, or one measured in inches the bitmap's resolution makes far more pixels of) was
    // copied at its whole size, mirrored pixels and all: for a picture read at 1 ppi and shown
    // at 72, a block of 67 GB in the bitmap store for a histogram of 2 megapixels.
    CqvPointD clipped;
    if (bitmap->isLegal()) {
        const CqvRect inside {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, bitmap->getWidth()),
            std::min(rect.bottom, bitmap->getHeight())};
        if (inside.isEmpty()) return;
        clipped = CqvPointD(double(inside.left - rect.left), double(inside.top - rect.top));
        rect = inside;
    }
    // The 100 % view's run covers just the frame, so there the bounding box is the whole bitmap:
    // the same pixels are counted in place, where a copy would be a full picture made only to be
    // counted. A box of whole rows (a frame as wide as the preview, whose box often ends a row
    // short of it) is counted in place through a view of those rows; the counts read only the
    // box's own pixels, so the view's border, the bitmap's, does not count. Any other box is
    // copied out.
    const QPair<double, double> blockOrigin
        = qMakePair(bounds.left + (resolutionX != 0.0 ? clipped.x / resolutionX : 0.0),
            bounds.top + (resolutionY != 0.0 ? clipped.y / resolutionY : 0.0));
    std::unique_ptr<CqvBitmapBase> copied;
    const CqvBitmapBase* block = bitmap;
    if (!bitmap->isLegal() || rect != CqvRect(0, 0, bitmap->getWidth(), bitmap->getHeight())) {
        if (bitmap->isLegal() && rect.left == 0 && rect.right == bitmap->getWidth() && rect.top >= 0
            && rect.top < rect.bottom && rect.bottom <= bitmap->getHeight())
            copied.reset(NqvBitmapDispatch::withTypedBitmap(const_cast<CqvBitmapBase*>(bitmap),
                static_cast<CqvBitmapBase*>(nullptr),
                [&](auto* typed) -> CqvBitmapBase* { return typed->getLinkedBlock(rect); }));
        if (!copied) copied.reset(bitmap->getBlock(rect, 0));
        if (!copied) return;
        copied->setOrigin(blockOrigin);
        block = copied.get();
    }
    CqvPolygonD outline;
    const CqvPolygonD corners = getAreaInches().cornerPoints();
    for (const CqvPointD& corner : corners.points())
        outline.append(
            CqvPointD(corner.x * resolutionX - left - clipped.x, corner.y * resolutionY - top - clipped.y));

    bool counted = false;
    if (CqvControl* control = getControl()) {
        if (auto* gradation = dynamic_cast<CqvFilterGradation*>(control->getFilter(QLatin1String(NqvControlId::qvGradation))))
            counted = gradation->setHistogramSource(getColorMode(), block, outline, isOutput);
    }
    // The panel, the frame's members and its preview area belong to the frame's thread.
    if (counted) onFrameThread([isOutput](CqvScanFrame& frame) { frame.showHistogramsInPanel(isOutput); });
    if (!isOutput) return;
    const CqvExtremePointInformation information = extremePointsOf(*block, blockOrigin, outline);
    onFrameThread([information](CqvScanFrame& frame) { frame.takeExtremePoints(information); });
}

void CqvScanFrame::onFrameThread(std::function<void(CqvScanFrame&)> step)
{
    if (QThread::currentThread() == thread()) {
        step(*this);
        return;
    }
    // Queued: the frame may be gone when the step's turn comes.
    QPointer<CqvScanFrame> self(this);
    QMetaObject::invokeMethod(this, [self, step = std::move(step)] {
        if (self) step(*self);
    }, Qt::QueuedConnection);
}

void CqvScanFrame::showHistogramsInPanel(bool isOutput)
{
    // Looked up again here: the list may have been replaced since the run counted.
    CqvControl* control = getControl();
    auto* gradation = control
        ? dynamic_cast<CqvFilterGradation*>(control->getFilter(QLatin1String(NqvControlId::qvGradation)))
        : nullptr;
    CqvFilterInterfaceGradation* panel = gradation ? gradation->getPanel() : nullptr;
    if (!panel) return;
    // Opened image files: the histograms carry their source's bits per channel, so that the view
    // shows no finer bins than the image has; the panel keeps the first tag it is given.
    if (NqvSystem::isImageFileMode() && panel->isHistogramSourceUnset())
        if (const CqvFramePreviewLink* link = CqvFramePreviewLink::link())
            panel->setHistogramTag(link->histogramTagOfScanFrame(this));
    // A new input makes a full-size histogram on show stale: the panel offers it again.
    if (!isOutput) panel->resetOriginalHistogramButton();
    panel->pushHistograms(isOutput, false);
}

CqvExtremePointInformation CqvScanFrame::computeExtremePoints(const CqvBitmapBase& block, const CqvPolygonD& outline)
{
    return extremePointsOf(block, block.getOrigin(), outline);
}

void CqvScanFrame::takeExtremePoints(const CqvExtremePointInformation& information)
{
    mExtremePointInformation = information;
    if (isFrontFrame()) emit signalExtremePointInformationChanged(information, false);
}

CqvScanFrameUpdateQueue::CqvScanFrameUpdateQueue(CqvScanFrame& frame) : mFrame(frame)
{
    mUpdateTimer.setSingleShot(true);
    // The frame is the context: the delayed run starts on the frame's thread while it lives.
    QObject::connect(&mUpdateTimer, &QTimer::timeout, &mFrame, [this] { slotNewFilterSettings(); });
}

void CqvScanFrameUpdateQueue::copyQueueFrom(const CqvScanFrameUpdateQueue& other)
{
    {
        QMutexLocker locker(&other.mQueueMutex);
        mRectQueue = other.mRectQueue;
    }
    mOutBitmapTimeStamp = other.mOutBitmapTimeStamp;
    mSkipOnce = other.mSkipOnce;
}

void CqvScanFrameUpdateQueue::cloneOutBitmapFrom(const CqvScanFrameUpdateQueue& other)
{
    QReadLocker locker(&other.mOutBitmapLock);
    mOutBitmap = other.mOutBitmap ? other.mOutBitmap->clone() : nullptr;
    mUpdatedRegion = other.mUpdatedRegion;
}

void CqvScanFrameUpdateQueue::reset()
{
    {
        QMutexLocker locker(&mQueueMutex);
        mRectQueue.clear();
        mLastWorkRect = CqvRect();
    }
    mOutBitmapTimeStamp = QDateTime();
    mRunStartTime = QDateTime();
    mUpdateTimer.stop();
    {
        QWriteLocker locker(&mOutBitmapLock);
        delete mOutBitmap;
        mOutBitmap = nullptr;
        mUpdatedRegion = QRegion();
    }
    mSkipOnce = false;
}

void CqvScanFrameUpdateQueue::setOutBitmap(CqvBitmapBase* bitmap, const QRegion& updated)
{
    QWriteLocker locker(&mOutBitmapLock);
    delete mOutBitmap;
    mOutBitmap = bitmap;
    mUpdatedRegion = updated;
}

bool CqvScanFrameUpdateQueue::hasOutBitmap() const
{
    QReadLocker locker(&mOutBitmapLock);
    return mOutBitmap != nullptr;
}

QRegion CqvScanFrameUpdateQueue::getUpdatedRegion() const
{
    QReadLocker locker(&mOutBitmapLock);
    return mUpdatedRegion;
}

QList<CqvRect> CqvScanFrameUpdateQueue::getQueuedRects() const
{
    QMutexLocker locker(&mQueueMutex);
    return mRectQueue;
}

// The frame's slots of the run: the connections (queued, from the control and the work
// thread) reach the frame, whose queue does the work.
void CqvScanFrame::slotWorkOnNextRectInQueue() { mUpdateQueue->workOnNextRectInQueue(); }
void CqvScanFrame::slotWorkBitmapCreationFinished() { mUpdateQueue->workBitmapCreationFinished(); }
void CqvScanFrame::slotCtrlThreadHasFinished(bool isOk) { mUpdateQueue->ctrlThreadHasFinished(isOk); }
void CqvScanFrame::slotRequestUpdateOutBitmap() { mUpdateQueue->requestUpdateOutBitmap(); }
void CqvScanFrame::slotRequestUpdateOutBitmap(CqvRect updateRect) { mUpdateQueue->requestUpdateOutBitmap(updateRect); }
void CqvScanFrame::slotRequestUpdateOutBitmap(QRegion updateRegion)
{
    mUpdateQueue->requestUpdateOutBitmap(std::move(updateRegion));
}

void CqvScanFrame::slotQueuedSendImage(CqvBitmapBaseSPtr bitmap, CqvRect rectPixels, QDateTime timeStamp)
{
    mUpdateQueue->queuedSendImage(std::move(bitmap), rectPixels, timeStamp);
}

void CqvScanFrame::slotUpdateRequestedFromControl(int inProgressOrError, QString text)
{
    Q_UNUSED(text);
    mUpdateQueue->updateRequestedFromControl(inProgressOrError);
}

QList<CqvRect> CqvScanFrame::getQueuedRects() const { return mUpdateQueue->getQueuedRects(); }
void CqvScanFrame::reallocateOutBitmap(bool withBitmap) { mUpdateQueue->reallocateOutBitmap(withBitmap); }
bool CqvScanFrame::isRunFlagSet() const { return mUpdateQueue->isRunFlagSet(); }
CqvBitmapBase* CqvScanFrame::cloneOutBitmap() const { return mUpdateQueue->cloneOutBitmap(); }
QRegion CqvScanFrame::getUpdatedRegion() const { return mUpdateQueue->getUpdatedRegion(); }
void CqvScanFrame::setOutBitmap(CqvBitmapBase* bitmap, const QRegion& updated)
{
    mUpdateQueue->setOutBitmap(bitmap, updated);
}
