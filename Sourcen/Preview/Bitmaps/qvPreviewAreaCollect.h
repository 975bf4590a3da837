#pragma once

#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtGui/QRegion>

class CqvBitmapBase;
class CqvCollectBitmapThread;
class CqvPreviewBitmapsContext;
class CqvScanFrame;
struct SqvCollectJob;

// One pending re-rendering of a block of the preview: the frames whose output for it has not
// come yet. A request is complete when the last of them reported.
struct SqvUpdateRequest
{
    int state = 1;
    // Preview pixels, right and bottom exclusive.
    CqvRect block;
    QList<const CqvScanFrame*> pendingFrames;
    CqvRect getBlock() const { return block; }

    // Drops the frames; the request counts as new again.
    void clear()
    {
        state = 1;
        pendingFrames.clear();
    }
};

// How the display bitmap is assembled from the frames' outputs: the update requests record
// which frames still owe their output for a received block, the collect jobs hand the
// rectangles to assemble to the collect thread, which it owns. The preview area builds it in
// its constructor; requests are queued on the main thread and completed as the frames report,
// the collect thread runs collectBlock. The request mutex comes before the out-bitmap mutex
// and is never held with the in-bitmap mutex (see the preview bitmaps' lock order).
class CqvPreviewAreaCollect : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewAreaCollect(CqvPreviewBitmapsContext& area);
    ~CqvPreviewAreaCollect() override;

    // ---- update requests ----
    // A request that the frames under the block (and the back frame, unless a 100 % preview
    // exists) owe their output for it.
    void queueUpdateRequest(const CqvRect& block);
    // Replaces every pending request by one per rectangle of the region, owed by the front frame.
    void queueUpdateRequestsForRegion(const QRegion& region);
    // Ticks the frame off the requests inside the block (the block's bottom may come back
    // lowered). Tells whether a collection is needed and whether no request matched.
    void completeUpdateRequests(
        const CqvScanFrame* frame, CqvRect& block, bool& collectNeeded, bool& outsideRequests);
    // Every pending request goes, under the request mutex.
    void dropUpdateRequests();
    // A frame that goes owes nothing any more; requests it alone owed go.
    void forgetFrameInUpdateRequests(const CqvScanFrame* frame);
    int pendingUpdateRequestCount() const;
    QList<SqvUpdateRequest> getUpdateRequests() const;
    // A frame reports output for a block (null names no frame): the requests are ticked off and
    // what they completed is collected.
    bool repaintRect(const CqvRect& block, const CqvScanFrame* frame);
    // The frames other than the front frame are collected again over the rectangle (inches).
    void updateNonFrontScanFrames(const CqvRectD& rectInches);

    // ---- collect jobs and the collect thread ----
    // Queues the valid part of the region for the collect thread and starts it.
    void collectRegion(const QRegion& region, bool keepFrontFrame);
    // Assembles the display bitmap in the block: back frame, the other frames from last to
    // first, the front frame on top, each inside its outline. Runs on the collect thread.
    bool collectBlock(const CqvRect& block, bool keepFrontFrame);
    // The frame's outline in preview pixels.
    CqvPolygonD getFramePolygonPixels(const CqvScanFrame* frame) const;
    int pendingCollectJobCount() const;
    CqvCollectBitmapThread* getCollectThread() const { return mCollectThread; }
    // The collect thread stops reporting and ends; the area goes.
    void stopCollectThread();
    // The 100 % view's processed front frame is copied into the bitmap cache once the collect
    // thread has assembled what is queued now, at once when nothing is: the copy holds the
    // out-bitmap mutex and then the monitor renderer and the row strips, all of which the
    // collection needs to show the same result. Asked again meanwhile, it is made once.
    void copyFrontFrameAfterCollection();
    // The front frame has a whole-frame result that the bitmap cache neither holds nor copies.
    bool isFrontFrameResultToCopy() const;

private slots:
    void slotCollectionBitmapFinished();

private:
    // The caller holds the request mutex.
    void clearUpdateRequests();
    void collectNonFrontFrames(const CqvRect& block);
    bool collectBackFrameOutBitmap(const CqvRect& block);
    bool collectScanFrameOutBitmap(const CqvScanFrame* frame, const CqvRect& block, bool isFrontFrame);
    // Hands the queued collect jobs to the thread and starts it, unless it runs; tells whether
    // it started a run.
    bool startCollectThread();
    // After a run: the jobs queued meanwhile go to the thread once it has returned; tells
    // whether a run started now.
    bool restartCollectThread();

    CqvPreviewBitmapsContext& mArea;
    QList<SqvUpdateRequest*> mUpdateRequests;
    mutable QMutex mRequestMutex;
    CqvCollectBitmapThread* mCollectThread = nullptr;
    QList<SqvCollectJob*> mCollectJobs;
    mutable QMutex mCollectMutex;
    // A front-frame copy waits for the collection (main thread only).
    bool mFrontFrameCopyWaiting = false;
};
