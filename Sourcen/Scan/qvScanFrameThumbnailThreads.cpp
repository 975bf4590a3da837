// The frame's thumbnail threads, its immediate history thumbnail and its image-automatics
// calculators. Everything here runs on the main thread; the threads only render.

#include "Scan/qvImageAutomaticsCalculator.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvScanFrameWorkThread.h"

#include <QtCore/QMutexLocker>

namespace {
// The preview area's job-list index of a frame that has no entry there.
constexpr int kNotInJobList = -3;
constexpr int kJobManagerSlot = 0;
constexpr int kHistorySlot = 1;
} // namespace

void CqvScanFrameThumbnails::startThumbnailThread(const SqvThumbnailRequest& request, int slot)
{
    if (mFrame.isClosing() || slot < kJobManagerSlot || slot > kHistorySlot) return;
    // The threads render at the ratio the screen gives on this thread.
    screenPixelRatio();
    CqvCreateThumbnailThread*& thread = mThumbnailThreads[slot];
    if (!thread) {
        thread = new CqvCreateThumbnailThread(&mFrame, slot == kJobManagerSlot);
        thread->setParent(&mFrame);
    }
    // A run counts until its hand-over has been taken on this thread: a thread started again
    // before that would render once per call and make the hand-over wait for the new run and
    // give it the new request's index.
    if (thread->isRunning() || mThumbnailUnderWay[slot]) {
        mThumbnailPendingRequests[slot] = request;
        mThumbnailPending[slot] = true;
        return;
    }
    thread->setup(request);
    mThumbnailUnderWay[slot] = true;
    thread->start(QThread::InheritPriority);
}

void CqvScanFrameThumbnails::slotJMThumbnailCreationFinished()
{
    CqvCreateThumbnailThread* thread = mThumbnailThreads[kJobManagerSlot];
    if (!thread) return;
    // The thread has emitted its last signal; its run() returns at once.
    thread->wait();
    mThumbnailUnderWay[kJobManagerSlot] = false;
    if (!mFrame.isClosing()) giveJobManagerThumbnailToGlobalFrameList(thread->getIndex(), getJobManagerThumbnail());
    if (mThumbnailPending[kJobManagerSlot]) {
        mThumbnailPending[kJobManagerSlot] = false;
        startThumbnailThread(mThumbnailPendingRequests[kJobManagerSlot], kJobManagerSlot);
    }
}

void CqvScanFrameThumbnails::slotHistoryThumbnailCreationFinished()
{
    CqvCreateThumbnailThread* thread = mThumbnailThreads[kHistorySlot];
    if (!thread) return;
    thread->wait();
    mThumbnailUnderWay[kHistorySlot] = false;
    if (!mFrame.isClosing()) mFrame.undo().giveHistoryThumbnailToCommand(thread->getIndex());
    if (mThumbnailPending[kHistorySlot]) {
        mThumbnailPending[kHistorySlot] = false;
        startThumbnailThread(mThumbnailPendingRequests[kHistorySlot], kHistorySlot);
    }
}

void CqvScanFrameThumbnails::requestJobManagerThumbnail(const CqvRect& rect)
{
    if (!mFrame.getPreviewArea()) return;
    const int index = globalFrameListIndex();
    if (index != kNotInJobList) startThumbnailThread(SqvThumbnailRequest {rect, index}, kJobManagerSlot);
}

void CqvScanFrameThumbnails::dropCachedThumbnail()
{
    if (mThumbnailUnderWay[kJobManagerSlot] || mThumbnailPending[kJobManagerSlot]) return;
    QMutexLocker locker(&mJobManagerThumbnailMutex);
    mJobManagerThumbnail = QImage();
}

void CqvScanFrameThumbnails::requestHistoryThumbnail(bool force)
{
    if (!force && !mHistThumbWanted) return;
    if (mFrame.getUndoStack()->count() > 0)
        startThumbnailThread(SqvThumbnailRequest {CqvRect(), mFrame.getUndoStack()->count() - 1}, kHistorySlot);
    else
        mInitialHistThumbWanted = true;
}

QImage CqvScanFrameThumbnails::makeHistoryThumbnailNow(const CqvRect& rect, int index)
{
    if (!mFrame.getPreviewArea() || mFrame.isIT8Frame()) return QImage();
    if (index < 0) return makeHistoryThumbnail(rect);
    startThumbnailThread(SqvThumbnailRequest {rect, index}, kHistorySlot);
    return QImage();
}

void CqvScanFrameThumbnails::makeInitialHistoryThumbnail(const CqvRect& rect)
{
    if (!mInitialHistThumbWanted) return;
    mFrame.setThumbnail(makeHistoryThumbnailNow(rect, -1));
    if (mFrame.getThumbnail().isNull()) return;
    mFrame.undo().giveOriginalThumbnailToHistory();
    mInitialHistThumbWanted = false;
}

void CqvScanFrameThumbnails::deleteThumbnailThreads()
{
    for (int slot : {kJobManagerSlot, kHistorySlot}) {
        CqvCreateThumbnailThread* thread = nullptr;
        std::swap(thread, mThumbnailThreads[slot]);
        mThumbnailPending[slot] = false;
        mThumbnailUnderWay[slot] = false;
        if (!thread) continue;
        thread->disconnect(&mFrame);
        thread->wait();
        delete thread;
    }
}

CqvImageAutomaticsCalculator* CqvScanFrameThumbnails::startImageAutomatics(int kind)
{
    if (!mFrame.getPreviewArea()) return nullptr;
    mCalculators.removeAll(nullptr);
    auto* calculator = new CqvImageAutomaticsCalculator(&mFrame, kind);
    mCalculators.append(calculator);
    calculator->start(QThread::InheritPriority);
    return calculator;
}

void CqvScanFrameThumbnails::stopImageAutomatics()
{
    // A calculator reads the frame on its thread; the frame does not go before it is done.
    for (const QPointer<CqvImageAutomaticsCalculator>& calculator : mCalculators) {
        if (!calculator) continue;
        calculator->cancel();
        calculator->wait();
    }
    mCalculators.clear();
}

void CqvScanFrame::slotHistThumbNotNeededAnymore()
{
    mThumbnails->setHistThumbWanted(false);
}

bool CqvScanFrameThumbnails::isImageAutomaticsRunning() const
{
    for (const QPointer<CqvImageAutomaticsCalculator>& calculator : mCalculators)
        if (calculator) return true;
    return false;
}
