#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QRegion>

#include <functional>
#include <memory>

class CqvScanFrame;
class CqvScanFrameWorkBitmapThread;

// The scan frame's processed preview: the out bitmap with its updated region under one
// read-write lock, the queue of changed rectangles under the queue mutex, the work thread that
// copies a rectangle's input blocks, and the time stamps that tell a current result from a
// stale one. Built by the frame in its constructor. The queue is worked off on the frame's
// thread; the control's finish runs on the control's thread and takes the queue mutex. Where
// both are held, the queue mutex is taken first, then the out bitmap's lock.
class CqvScanFrameUpdateQueue
{
public:
    explicit CqvScanFrameUpdateQueue(CqvScanFrame& frame);
    CqvScanFrameUpdateQueue(const CqvScanFrameUpdateQueue&) = delete;
    CqvScanFrameUpdateQueue& operator=(const CqvScanFrameUpdateQueue&) = delete;

    // A copy's queue: the other frame's queued rectangles, out-bitmap time stamp and skip flag.
    void copyQueueFrom(const CqvScanFrameUpdateQueue& other);
    // A copy with bitmaps: a clone of the other frame's out bitmap and its updated region.
    void cloneOutBitmapFrom(const CqvScanFrameUpdateQueue& other);
    // The frame's reset: an empty queue, no stamps, no pending preview, no out bitmap.
    void reset();
    // The run's flag is read and written by the control's thread too: always under the queue mutex.
    void clearRunningFlag();
    // No result of the control bound so far is taken before the next run starts.
    void forgetRunStart() { mRunStartTime = QDateTime(); }

    // The pending update rectangles in preview pixels (read under the queue mutex).
    QList<CqvRect> getQueuedRects() const;
    // Queues a changed rectangle: a rectangle in the columns of a queued one that overlaps or
    // touches it joins it, one that contains queued ones replaces them.
    void addRectToQueue(const CqvRect& rect);
    // Cancels the run under way, empties the queue and, with `withBitmap`, gets a new white out
    // bitmap of the preview's size from the preview area. Every result still under way is
    // older than the new time stamp and is dropped when it arrives.
    void reallocateOutBitmap(bool withBitmap);
    // The whole frame, one rectangle or a region of preview pixels to process again.
    void requestUpdateOutBitmap();
    void requestUpdateOutBitmap(const CqvRect& updateRect);
    void requestUpdateOutBitmap(QRegion updateRegion);
    // The preview manager's stop: the control is asked to abort, the queue emptied.
    void stopWork();
    // A whole-frame run a filter asked for waits a few milliseconds while the preview is zoomed
    // or at 100 %, so that a run in progress can stop first. Showing or hiding the 100 % view
    // starts it at once: the view must show the new settings, not wait for the next change.
    bool hasPendingPreview() const { return mUpdateTimer.isActive(); }
    void finishPendingPreview();
    QDateTime getOutBitmapTimeStamp() const { return mOutBitmapTimeStamp; }
    CqvRect getLastWorkRect() const;
    bool isRunFlagSet() const;
    bool isWorkThreadBusy() const;
    // Disconnects the work thread, waits for it and deletes it.
    void deleteWorkThread();
    CqvBitmapBase* cloneOutBitmap() const;
    // The out bitmap's size in pixels, 0 x 0 without one.
    CqvSizeT<int> getOutBitmapSize() const;
    CqvBitmapBase* copyOutBitmapBlock(const CqvRect& rect) const;
    // The processed part of the rectangle: the updated region inside the rectangle and the
    // frame's area in preview pixels, as a block of its bounding rectangle with that region (in
    // preview pixels) when asked; null when nothing there is processed. Owned by the caller.
    CqvBitmapBase* copyProcessedOutBitmapBlock(const CqvRect& rect, QRegion* region) const;
    // The same read in place: `read` gets the block and the region while the out bitmap's lock
    // is held (the frame's thread waits to write a new result until it returns). A block that
    // spans the out bitmap's width is a view of its rows, any other a copy. False, without a
    // call, when nothing there is processed.
    bool readProcessedOutBitmapBlock(
        const CqvRect& rect, const std::function<void(const CqvBitmapBase& block, const QRegion& region)>& read) const;
    // The out bitmap (null without one) while its read lock is held.
    void readOutBitmap(const std::function<void(const CqvBitmapBase* bitmap)>& read) const;
    // The largest bottom edge of the processed region, −1 when nothing is processed.
    int getProcessedRowCount() const;
    void restrictUpdatedRegion(const QRegion& region);
    // A time for a stamp of this frame: strictly after the last one by at least 1 ms, so that
    // a run started in the same millisecond as a reallocation, or across a clock step back,
    // still counts as older.
    QDateTime nextTimeStamp();
    void setOutBitmap(CqvBitmapBase* bitmap, const QRegion& updated);
    bool hasOutBitmap() const;
    QRegion getUpdatedRegion() const;

    // The steps of a run, each called by the frame's slot of the same name.
    void workOnNextRectInQueue();
    // After the work thread's signalWorkDone: hands the blocks to the control and starts it.
    void workBitmapCreationFinished();
    // Runs on the control's thread (direct connection).
    void ctrlThreadHasFinished(bool isOk);
    void queuedSendImage(CqvBitmapBaseSPtr bitmap, const CqvRect& rectPixels, const QDateTime& timeStamp);
    void updateRequestedFromControl(int inProgressOrError);
    void slotNewFilterSettings();

private:
    // Whether `rect` is to be appended to the queue; joins and removes queued rectangles.
    // The caller holds the queue mutex.
    bool mergeRectIntoQueue(const CqvRect& rect);
    bool startWorkBitmapThread(const CqvRect& rect);
    // Hands the copied blocks to the control (none: it keeps the input it holds for `rect`)
    // and starts its run.
    void startRun(const CqvRect& rect, std::unique_ptr<CqvBitmapBase> mainBlock, std::unique_ptr<CqvBitmapBase> irBlock);

    CqvScanFrame& mFrame;
    // Locks: the queue mutex guards the queue, the last work rectangle and the running flag;
    // the out bitmap's lock guards the out bitmap and its updated region.
    mutable QMutex mQueueMutex;
    mutable QReadWriteLock mOutBitmapLock;
    CqvBitmapBase* mOutBitmap = nullptr;
    QRegion mUpdatedRegion;
    QList<CqvRect> mRectQueue;
    CqvRect mLastWorkRect;
    bool mControlRunning = false;
    bool mSkipOnce = false;
    QDateTime mOutBitmapTimeStamp;
    QDateTime mRunStartTime;
    QDateTime mLastTimeStamp;
    CqvScanFrameWorkBitmapThread* mWorkThread = nullptr;
    mutable QMutex mWorkThreadMutex;
    QTimer mUpdateTimer;
};
