/*
 * Turns frame reports into a reassembled preview. A report passes through slotRepaintPreview and
 * repaintRect to completeUpdateRequests, which ticks the frame off the waiting requests;
 * collectRegion then cuts the wanted region to the valid input and queues jobs for the collect
 * thread. collectBlock takes the same two values as a job holds and layers back frame, other
 * frames and front frame in mOutBitmap, in that order. mRequestMutex guards the requests,
 * mCollectMutex the jobs, mOutBitmapMutex the output bitmap and mCollectedRegion. Where
 * mRequestMutex and mOutBitmapMutex are held together, mRequestMutex is taken first.
 */
#include "Base/qvLogFile.h"
#include "Preview/qvCollectBitmapThread.h"
#include "Preview/qvPreviewArea.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <memory>

// The display bitmap is assembled from the frames' outputs: update requests record which
// frames still owe their output for a received block, collect jobs hand the rectangles to
// assemble to the collect thread.

namespace {
// A region's rectangles are inclusive, CqvRect's right and bottom exclusive.
CqvRect fromQRect(const QRect& rect)
{
    // QRect::right() is left + width - 1, so a rectangle at x = 10 with width 5 reports 14 and
    // becomes 10 to 15 here.
    CqvRect r(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

QRegion regionOf(const CqvRect& rect)
{
    return QRegion(rect.left, rect.top, rect.width(), rect.height());
}

// Shared edges count as inside, so a report that covers exactly the requested block still answers
// it.
bool isInside(const CqvRect& inner, const CqvRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}
} // namespace

// ---- update requests ----

void CqvPreviewArea::clearUpdateRequests()
{
    // Takes no lock itself: the caller must hold mRequestMutex, as queueUpdateRequestsForRegion
    // does, or another thread could walk the list while its requests are deleted.
    for (SqvUpdateRequest* request : qAsConst(mUpdateRequests)) {
        request->clear();
        delete request;
    }
    mUpdateRequests.clear();
}

int CqvPreviewArea::pendingUpdateRequestCount() const
{
    QMutexLocker locker(&mRequestMutex);
    return mUpdateRequests.size();
}

QList<SqvUpdateRequest> CqvPreviewArea::getUpdateRequests() const
{
    // Copies are handed out because completeUpdateRequests deletes a request once its last frame
    // has reported.
    QMutexLocker locker(&mRequestMutex);
    QList<SqvUpdateRequest> copies;
    for (const SqvUpdateRequest* request : mUpdateRequests) copies.append(*request);
    return copies;
}

// The request waits for the back frame, unless a preview-100 area is set, and once for each frame
// that takes part in the preview. With no frame to wait for, it is completed by the next frame
// report that covers it.
void CqvPreviewArea::queueUpdateRequest(const CqvRect& block)
{
    auto* request = new SqvUpdateRequest;
    request->block = block;
    if (!mPreview100AreaInches.hasArea() && mBackFrame) request->pendingFrames.append(mBackFrame);
    for (const CqvScanFrame* frame : mScanFrames)
        if (takesPartInPreview(frame) && !request->pendingFrames.contains(frame)) request->pendingFrames.append(frame);
    // Locked only when the request is filled, so a thread completing requests never sees a
    // half-built frame list.
    QMutexLocker locker(&mRequestMutex);
    mUpdateRequests.append(request);
}

// Replaces the waiting requests instead of adding to them; the new ones wait for the front frame
// alone. Removal and refill happen under one lock, so a report from another thread meets either
// the old set or the new one.
void CqvPreviewArea::queueUpdateRequestsForRegion(const QRegion& region)
{
    const CqvScanFrame* front = getFrontFrame();
    QMutexLocker locker(&mRequestMutex);
    clearUpdateRequests();
    for (const QRect& part : region) {
        auto* request = new SqvUpdateRequest;
        request->block = fromQRect(part);
        if (front) request->pendingFrames.append(front);
        mUpdateRequests.append(request);
    }
}

// Both flags must come in as false, since several paths leave them untouched. The block may be
// changed for the caller: widened to the whole bitmap or cut at the bottom.
void CqvPreviewArea::completeUpdateRequests(
    const CqvScanFrame* frame, CqvRect& block, bool& collectNeeded, bool& outsideRequests)
{
    if (!frame) {
        collectNeeded = true;
        return;
    }
    const CqvRect whole(0, 0, mInBitmapSize.width, mInBitmapSize.height);
    if (mPreview100Shown) {
        // Both flags stay false on this path; repaintRect goes on because it tests
        // mPreview100Shown itself.
        block = whole;
        QMutexLocker locker(&mInBitmapMutex);
        mInBitmapValidRegion = regionOf(whole);
        return;
    }
    // The request and in-bitmap mutexes are never held together: the valid region is read
    // before and written after.
    const QRegion valid = getInBitmapValidRegion();
    bool wholeValid = false;
    bool matched = false;
    bool emptied = false;
    {
        QMutexLocker requestLocker(&mRequestMutex);
        QMutexLocker outLocker(&mOutBitmapMutex);
        for (auto it = mUpdateRequests.begin(); it != mUpdateRequests.end();) {
            SqvUpdateRequest* request = *it;
            // Only a request wholly covered by the report is ticked off. With equal columns, a
            // report of rows 0 to 100 answers requests for 0 to 40 and 40 to 100, but not one for
            // 80 to 120.
            if (!isInside(request->block, block)) {
                ++it;
                continue;
            }
            matched = true;
            request->pendingFrames.removeAll(frame);
            if (!request->pendingFrames.isEmpty()) {
                ++it;
                continue;
            }
            delete request;
            it = mUpdateRequests.erase(it);
            collectNeeded = true;
            if (mPreview100AreaInches.hasArea() && !mPrescanRunning) {
                wholeValid = true;
            } else {
                // Rows count as collected only where the input bitmap is valid too; collectBlock
                // stops the display at the bottom of this region.
                mCollectedRegion |= regionOf(block);
                mCollectedRegion &= valid;
            }
            if (mUpdateRequests.isEmpty()) emptied = true;
        }
        if (matched) {
            // While requests remain outside a prescan, this overrides the value set in the loop:
            // only a matching report from the back frame starts assembly, even if it completed no
            // request.
            if (!mUpdateRequests.isEmpty() && !mPrescanRunning) collectNeeded = frame->isBackFrame();
        } else {
            outsideRequests = true;
            const CqvScanFrame* front = getFrontFrame();
            // The back frame can be ahead of the front frame: with 300 rows processed by the back
            // frame and 220 by the front, the block ends at row 220.
            if (frame->isBackFrame() && mPreview100AreaInches.hasArea() && mPreview100PrescanRunning
                && !mPreview100Shown && front)
                block.bottom = std::min(front->updateQueue().getProcessedRowCount(), frame->updateQueue().getProcessedRowCount());
        }
    }
    if (wholeValid) {
        QMutexLocker locker(&mInBitmapMutex);
        mInBitmapValidRegion = regionOf(whole);
    }
    // Emitted after both lockers have gone out of scope, so a directly connected slot can call
    // getUpdateRequests without meeting a mutex this thread still holds.
    if (emptied) emit signalScanFramesUpdated();
}

// Without a frame, completeUpdateRequests asks for assembly whatever requests are waiting.
void CqvPreviewArea::slotRepaintPreview(CqvRect updateRectPixels)
{
    repaintRect(updateRectPixels, nullptr);
}

void CqvPreviewArea::slotRepaintPreview(CqvRect updateRectPixels, const CqvScanFrame* scanFrame)
{
    if (mPreview100AreaInches.hasArea() && mPreview100Shown && scanFrame && scanFrame == getFrontFrame())
        mBitmapCache.startFrontFrameCopy(true);
    repaintRect(updateRectPixels, scanFrame);
}

// Returns false when the report gives no reason to assemble. True means that collectRegion was
// called, which only redraws if no input is valid.
bool CqvPreviewArea::repaintRect(const CqvRect& block, const CqvScanFrame* frame)
{
    CqvRect reported = block;
    bool collectNeeded = false;
    bool outsideRequests = false;
    completeUpdateRequests(frame, reported, collectNeeded, outsideRequests);
    if (!collectNeeded && !outsideRequests && !mPreview100Shown) return false;
    // Assembly covers the full width from row 0, not just the reported block. For a bitmap 600
    // rows high and a report of rows 200 to 260, a prescan collects rows 0 to 260, otherwise all
    // 600 are collected.
    const int bottom = mPrescanRunning ? reported.bottom : mInBitmapSize.height;
    collectRegion(regionOf(CqvRect(0, 0, mInBitmapSize.width, bottom)), false);
    return true;
}

void CqvPreviewArea::slotUpdateNonFrontScanFrames()
{
    slotUpdateNonFrontScanFrames(getVisibleArea());
}

void CqvPreviewArea::slotUpdateNonFrontScanFrames(CqvRectD updateRectInches)
{
    const CqvRect pixels = inchesRectToPreviewPixels(updateRectInches);
    // A rectangle that rounds to no pixels is dropped without a redraw. The true flag makes
    // collectBlock save and restore the front frame's pixels.
    if (pixels.width() > 0 && pixels.height() > 0) collectRegion(regionOf(pixels), true);
}

// ---- collect jobs ----

int CqvPreviewArea::pendingCollectJobCount() const
{
    // Counts waiting jobs only: startCollectThread empties the list when it hands them over.
    QMutexLocker locker(&mCollectMutex);
    return mCollectJobs.size();
}

void CqvPreviewArea::collectRegion(const QRegion& region, bool keepFrontFrame)
{
    const QRegion valid = region & getInBitmapValidRegion();
    // Nothing to assemble: the preview is only drawn again.
    if (valid.isEmpty()) {
        drawScanFrames(false, false);
        return;
    }
    {
        QMutexLocker locker(&mCollectMutex);
        for (const QRect& part : valid) {
            const CqvRect rect = fromQRect(part);
            // Block and flag must both agree, as keeping the front frame's pixels gives another
            // result than drawing them anew. Jobs already handed to the thread are not compared,
            // so a block can be queued again during a run.
            const bool queued = std::any_of(mCollectJobs.begin(), mCollectJobs.end(),
                [&](const SqvCollectJob* job) { return job->block == rect && job->keepFrontFrame == keepFrontFrame; });
            if (!queued) mCollectJobs.append(new SqvCollectJob {rect, keepFrontFrame});
        }
    }
    // Must stay outside the scope above, as startCollectThread locks mCollectMutex itself.
    startCollectThread();
}

void CqvPreviewArea::startCollectThread()
{
    if (!mCollectThread || mCollectThread->isRunning()) return;
    QMutexLocker locker(&mCollectMutex);
    if (mCollectJobs.isEmpty()) return;
    mCollectThread->setJobs(mCollectJobs);
    // Drops the pointers only; the job objects are not deleted here, because the thread has just
    // been given them.
    mCollectJobs.clear();
    mCollectThread->start(QThread::InheritPriority);
}

void CqvPreviewArea::slotCollectionBitmapFinished()
{
    if (mCollectThread && mCollectThread->hasCollected()) drawScanFrames(false, false);
    // The jobs queued meanwhile get their run.
    restartCollectThread();
}

// Repeats itself by timer while the thread runs and jobs wait. With this as the context object, Qt
// drops a pending call if the preview area is destroyed.
void CqvPreviewArea::restartCollectThread()
{
    if (!mCollectThread) return;
    if (mCollectThread->isRunning()) {
        // The run that reported may still be returning from run(), or a newer run goes on and
        // reports on its own; the main thread does not wait for either.
        if (pendingCollectJobCount() > 0) QTimer::singleShot(1, this, &CqvPreviewArea::restartCollectThread);
        return;
    }
    startCollectThread();
}

// Corners stay fractional and may lie outside the bitmap. With a visible area starting at 2 inches
// and 100 pixels per inch, a corner at 3.5 inches lands at x = 150. No frame or no scale gives an
// empty polygon.
CqvPolygonD CqvPreviewArea::getFramePolygonPixels(const CqvScanFrame* frame) const
{
    CqvPolygonD polygon;
    const CqvPointD ppi = getPixelsPerInch();
    if (!frame || ppi.x == 0.0 || ppi.y == 0.0) return polygon;
    const CqvPolygonD corners = frame->getAreaInches().cornerPoints();
    for (const CqvPointD& corner : corners.points())
        polygon.append(CqvPointD(
            (corner.x - mVisibleAreaInches.left) * ppi.x, (corner.y - mVisibleAreaInches.top) * ppi.y));
    return polygon;
}

// The bitmap is written under mOutBitmapMutex; display update and signal follow after its release.
// The first locked scope serves the preview-100 and drag cases, the second layers the frames.
bool CqvPreviewArea::collectBlock(const CqvRect& block, bool keepFrontFrame)
{
    bool assembled = false;
    CqvRect shownBlock = block;
    {
        QMutexLocker locker(&mOutBitmapMutex);
        if (!mOutBitmap) return false;
        const CqvRectD& temporary = mTemporaryVisibleAreaInches;
        const bool temporarySet = temporary.left != 0.0 || temporary.top != 0.0 || temporary.right != 0.0
            || temporary.bottom != 0.0;
        if (mPreview100AreaInches.hasArea() && mPreview100Shown) {
            collectPreview100Block();
            assembled = true;
        } else if (mPreview100AreaInches.hasArea() && mPreview100Dragging && temporarySet) {
            collectDraggedPreviewBlock();
            assembled = true;
        }
    }
    if (assembled) {
        updateOutBitmapDisplay(shownBlock, false);
        emit signalOutBitmapBlockChanged(previewPixelsToInchesRect(block));
        return true;
    }
    {
        QMutexLocker locker(&mOutBitmapMutex);
        // Tested again because the mutex was free between the two scopes and the bitmap may be
        // gone.
        if (!mOutBitmap) return false;
        const CqvScanFrame* front = getFrontFrame();
        std::unique_ptr<CqvBitmapBase> kept;
        CqvRect keptRect;
        if (keepFrontFrame && front) {
            keptRect = clampRectToBitmap(front->getPixelRect(true));
            if (!keptRect.isEmpty()) kept.reset(mOutBitmap->getBlock(keptRect, 0));
        }
        const bool backDelivered = collectBackFrameOutBitmap(block);
        if (!mScanFrames.empty() || backDelivered) {
            collectNonFrontFrames(block);
            assembled = true;
            if (!keepFrontFrame) {
                const bool frontDelivered = collectScanFrameOutBitmap(front, block, true);
                // Without a front frame the back frame's or the other frames' pixels were
                // still written, and the display must follow them.
                assembled = mPrescanRunning || frontDelivered || backDelivered || front == nullptr;
            }
        }
        if (kept) {
            CqvPolygonD outline;
            const CqvPolygonD frontOutline = getFramePolygonPixels(front);
            // The outline is moved to the saved block's origin: with keptRect starting at x = 40,
            // a corner at 55.5 becomes 15.5.
            for (const CqvPointD& p : frontOutline.points())
                outline.append(CqvPointD(p.x - keptRect.left, p.y - keptRect.top));
            mOutBitmap->setBlockInPolygon(CqvPointT<int>(keptRect.left, keptRect.top), kept.get(), outline);
        }
        // Rows below the collected ones are not shown yet.
        if (!mCollectedRegion.isEmpty())
            shownBlock.bottom = std::min(shownBlock.bottom, mCollectedRegion.boundingRect().bottom() + 1);
    }
    if (assembled) {
        // The display gets the block cut to the collected rows, the signal the full block.
        updateOutBitmapDisplay(shownBlock, false);
        emit signalOutBitmapBlockChanged(previewPixelsToInchesRect(block));
    }
    return assembled;
}

// Expects mOutBitmapMutex to be held. The front frame is left out because collectBlock either
// draws it afterwards or restores its saved pixels.
void CqvPreviewArea::collectNonFrontFrames(const CqvRect& block)
{
    const CqvScanFrame* front = getFrontFrame();
    // Later frames first, so that earlier ones lie on top.
    for (auto it = mScanFrames.rbegin(); it != mScanFrames.rend(); ++it)
        if (*it && *it != front) collectScanFrameOutBitmap(*it, block, false);
}

bool CqvPreviewArea::collectBackFrameOutBitmap(const CqvRect& block)
{
    if (!mBackFrame) {
        qvDebug("CqvPreviewArea::collectBackFrameOutBitmap error: no back frame");
        return false;
    }
    // The back frame's pixels are read in place while it holds them still; the block covers
    // the region's bounding rectangle, and each rectangle takes its own part (a region of one
    // rectangle is the whole block).
    const bool read = mBackFrame->updateQueue().readProcessedOutBitmapBlock(block, [this](const CqvBitmapBase& output, const QRegion& valid) {
        // Positions in the output are relative to this corner: with the corner at x = 100, a part
        // starting at 120 is read from column 20.
        const QPoint corner = valid.boundingRect().topLeft();
        for (const QRect& part : valid) {
            const CqvRect rect = fromQRect(part);
            if (valid.rectCount() == 1) {
                mOutBitmap->setBlock(CqvPointT<int>(rect.left, rect.top), &output);
                continue;
            }
            std::unique_ptr<CqvBitmapBase> piece(output.getBlock(
                CqvRect(rect.left - corner.x(), rect.top - corner.y(), rect.right - corner.x(), rect.bottom - corner.y()),
                0));
            if (piece) mOutBitmap->setBlock(CqvPointT<int>(rect.left, rect.top), piece.get());
        }
    });
    if (read) return true;
    // While the back frame is still being scanned, the rows below those it has processed have
    // no output yet: that block is simply not there to collect.
    const int processedRows = mBackFrame->updateQueue().getProcessedRowCount();
    // With 400 rows processed, a block starting at row 500 ends here silently, while one starting
    // at row 300 is logged.
    if (processedRows < 0 || block.top >= processedRows) return false;
    qvDebug(QStringLiteral("CqvPreviewArea::collectBackFrameOutBitmap error: no bitmap block from backframe for block "
                           "%1/%2 %3/%4")
                .arg(block.left)
                .arg(block.top)
                .arg(block.right)
                .arg(block.bottom));
    return false;
}

// Expects mOutBitmapMutex to be held, since it writes to mOutBitmap. False means that the frame
// delivered nothing for the block.
bool CqvPreviewArea::collectScanFrameOutBitmap(const CqvScanFrame* frame, const CqvRect& block, bool isFrontFrame)
{
    if (!frame) return false;
    QPolygonF outline;
    const CqvPolygonD framePolygon = getFramePolygonPixels(frame);
    for (const CqvPointD& p : framePolygon.points()) outline << QPointF(p.x, p.y);
    const auto place = [&](const CqvBitmapBase& output, const QRegion& valid) {
        const QPoint corner = valid.boundingRect().topLeft();
        for (const QRect& part : valid) {
            const CqvRect rect = fromQRect(part);
            // Cutting the outline to each valid rectangle keeps gaps in the region from being
            // drawn. Fewer than three points leave no area to fill.
            const QPolygonF clipped
                = outline.intersected(QPolygonF(QRectF(rect.left, rect.top, rect.width(), rect.height())));
            if (clipped.size() < 3) continue;
            CqvPolygonD polygon;
            for (const QPointF& p : clipped) polygon.append(CqvPointD(p.x() - corner.x(), p.y() - corner.y()));
            mOutBitmap->setBlockInPolygon(CqvPointT<int>(corner.x(), corner.y()), &output, polygon);
        }
    };
    // The front frame's extreme points are marked on a copy of its pixels; without marks the
    // pixels are read in place while the frame holds them still.
    if (!isFrontFrame || (mExtremeMarkLevels[0] < 0.0 && mExtremeMarkLevels[1] < 0.0))
        return frame->updateQueue().readProcessedOutBitmapBlock(block, place);
    QRegion valid;
    std::unique_ptr<CqvBitmapBase> output(frame->updateQueue().copyProcessedOutBitmapBlock(block, &valid));
    if (!output) return false;
    if (valid.isEmpty()) {
        qvDebug("CqvPreviewArea::collectScanFrameOutBitmap no valid region");
        return false;
    }
    markExtremePoints(output.get());
    place(*output, valid);
    return true;
}
