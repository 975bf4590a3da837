#include "Base/qvLogFile.h"
#include "Preview/Bitmaps/qvCollectBitmapThread.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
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
    CqvRect r(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

QRegion regionOf(const CqvRect& rect)
{
    return QRegion(rect.left, rect.top, rect.width(), rect.height());
}

bool isInside(const CqvRect& inner, const CqvRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

// Why a frame gave nothing for a block: the rows are not scanned yet (the scan's course), it
// has no output there, or its output holds nothing valid in the block.
enum class EqvMissingOutput { NotYetScanned, NoBlock, NoValidRegion };

EqvMissingOutput missingOutput(const CqvScanFrame& frame, const CqvRect& block)
{
    const int processedRows = frame.updateQueue().getProcessedRowCount();
    if (processedRows < 0 || block.top >= processedRows) return EqvMissingOutput::NotYetScanned;
    bool hasOutput = false;
    frame.updateQueue().readOutBitmap([&hasOutput](const CqvBitmapBase* output) { hasOutput = output != nullptr; });
    const bool noValid = hasOutput && (frame.updateQueue().getUpdatedRegion() & regionOf(block)).isEmpty();
    return noValid ? EqvMissingOutput::NoValidRegion : EqvMissingOutput::NoBlock;
}
} // namespace

CqvPreviewAreaCollect::CqvPreviewAreaCollect(CqvPreviewBitmapsContext& area) : QObject(nullptr), mArea(area)
{
    mCollectThread = new CqvCollectBitmapThread(&area);
    connect(mCollectThread, &CqvCollectBitmapThread::signalCollectionFinished, this,
        &CqvPreviewAreaCollect::slotCollectionBitmapFinished, Qt::QueuedConnection);
}

CqvPreviewAreaCollect::~CqvPreviewAreaCollect()
{
    stopCollectThread();
    QMutexLocker locker(&mCollectMutex);
    qDeleteAll(mCollectJobs);
    mCollectJobs.clear();
}

void CqvPreviewAreaCollect::stopCollectThread()
{
    if (!mCollectThread) return;
    disconnect(mCollectThread, nullptr, this, nullptr);
    mCollectThread->wait();
    delete mCollectThread;
    mCollectThread = nullptr;
}

// ---- update requests ----

void CqvPreviewAreaCollect::clearUpdateRequests()
{
    for (SqvUpdateRequest* request : qAsConst(mUpdateRequests)) {
        request->clear();
        delete request;
    }
    mUpdateRequests.clear();
}

void CqvPreviewAreaCollect::dropUpdateRequests()
{
    QMutexLocker locker(&mRequestMutex);
    clearUpdateRequests();
}

void CqvPreviewAreaCollect::forgetFrameInUpdateRequests(const CqvScanFrame* frame)
{
    QMutexLocker requests(&mRequestMutex);
    for (auto it = mUpdateRequests.begin(); it != mUpdateRequests.end();) {
        (*it)->pendingFrames.removeAll(frame);
        if ((*it)->pendingFrames.isEmpty()) {
            delete *it;
            it = mUpdateRequests.erase(it);
        } else {
            ++it;
        }
    }
}

int CqvPreviewAreaCollect::pendingUpdateRequestCount() const
{
    QMutexLocker locker(&mRequestMutex);
    return mUpdateRequests.size();
}

QList<SqvUpdateRequest> CqvPreviewAreaCollect::getUpdateRequests() const
{
    QMutexLocker locker(&mRequestMutex);
    QList<SqvUpdateRequest> copies;
    for (const SqvUpdateRequest* request : mUpdateRequests) copies.append(*request);
    return copies;
}

void CqvPreviewAreaCollect::queueUpdateRequest(const CqvRect& block)
{
    auto* request = new SqvUpdateRequest;
    request->block = block;
    const CqvScanFrame* back = mArea.getBackFrame();
    if (!mArea.zoom().getPreview100Area().hasArea() && back) request->pendingFrames.append(back);
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = mArea.getScanFrame(int(i));
        if (mArea.bitmaps().takesPartInPreview(frame) && !request->pendingFrames.contains(frame))
            request->pendingFrames.append(frame);
    }
    QMutexLocker locker(&mRequestMutex);
    mUpdateRequests.append(request);
}

void CqvPreviewAreaCollect::queueUpdateRequestsForRegion(const QRegion& region)
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    QMutexLocker locker(&mRequestMutex);
    clearUpdateRequests();
    for (const QRect& part : region) {
        auto* request = new SqvUpdateRequest;
        request->block = fromQRect(part);
        if (front) request->pendingFrames.append(front);
        mUpdateRequests.append(request);
    }
}

void CqvPreviewAreaCollect::completeUpdateRequests(
    const CqvScanFrame* frame, CqvRect& block, bool& collectNeeded, bool& outsideRequests)
{
    if (!frame) {
        collectNeeded = true;
        return;
    }
    CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    const CqvRect whole(0, 0, size.width, size.height);
    if (mArea.zoom().isPreview100ShownFlag()) {
        block = whole;
        bitmaps.setInBitmapValidRegion(regionOf(whole));
        return;
    }
    // The request and in-bitmap mutexes are never held together: the valid region is read
    // before and written after.
    const QRegion valid = bitmaps.getInBitmapValidRegion();
    const bool preview100 = mArea.zoom().getPreview100Area().hasArea();
    bool wholeValid = false;
    bool matched = false;
    bool emptied = false;
    {
        QMutexLocker requestLocker(&mRequestMutex);
        QMutexLocker outLocker(&bitmaps.outBitmapMutex());
        for (auto it = mUpdateRequests.begin(); it != mUpdateRequests.end();) {
            SqvUpdateRequest* request = *it;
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
            if (preview100 && !mArea.isPrescanRunning()) {
                wholeValid = true;
            } else {
                bitmaps.addCollectedRegionLocked(block, valid);
            }
            if (mUpdateRequests.isEmpty()) emptied = true;
        }
        if (matched) {
            if (!mUpdateRequests.isEmpty() && !mArea.isPrescanRunning()) collectNeeded = frame->isBackFrame();
        } else {
            outsideRequests = true;
            const CqvScanFrame* front = mArea.getFrontFrame();
            if (frame->isBackFrame() && preview100 && mArea.isPreview100PrescanRunning()
                && !mArea.zoom().isPreview100ShownFlag() && front)
                block.bottom = std::min(front->updateQueue().getProcessedRowCount(), frame->updateQueue().getProcessedRowCount());
        }
    }
    if (wholeValid) bitmaps.setInBitmapValidRegion(regionOf(whole));
    if (emptied) mArea.emitScanFramesUpdated();
}


bool CqvPreviewAreaCollect::repaintRect(const CqvRect& block, const CqvScanFrame* frame)
{
    CqvRect reported = block;
    bool collectNeeded = false;
    bool outsideRequests = false;
    completeUpdateRequests(frame, reported, collectNeeded, outsideRequests);
    if (!collectNeeded && !outsideRequests && !mArea.zoom().isPreview100ShownFlag()) return false;
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    const int bottom = mArea.isPrescanRunning() ? reported.bottom : size.height;
    collectRegion(regionOf(CqvRect(0, 0, size.width, bottom)), false);
    return true;
}

void CqvPreviewAreaCollect::updateNonFrontScanFrames(const CqvRectD& updateRectInches)
{
    const CqvRect pixels = mArea.zoom().inchesRectToPreviewPixels(updateRectInches);
    if (pixels.width() > 0 && pixels.height() > 0) collectRegion(regionOf(pixels), true);
}

// ---- collect jobs ----

int CqvPreviewAreaCollect::pendingCollectJobCount() const
{
    QMutexLocker locker(&mCollectMutex);
    return mCollectJobs.size();
}

void CqvPreviewAreaCollect::collectRegion(const QRegion& region, bool keepFrontFrame)
{
    const QRegion valid = region & mArea.bitmaps().getInBitmapValidRegion();
    // Nothing to assemble: the preview is only drawn again.
    if (valid.isEmpty()) {
        mArea.drawScanFrames(false, false);
        return;
    }
    {
        QMutexLocker locker(&mCollectMutex);
        for (const QRect& part : valid) {
            const CqvRect rect = fromQRect(part);
            const bool queued = std::any_of(mCollectJobs.begin(), mCollectJobs.end(),
                [&](const SqvCollectJob* job) { return job->block == rect && job->keepFrontFrame == keepFrontFrame; });
            if (!queued) mCollectJobs.append(new SqvCollectJob {rect, keepFrontFrame});
        }
    }
    startCollectThread();
}

bool CqvPreviewAreaCollect::startCollectThread()
{
    if (!mCollectThread || mCollectThread->isRunning()) return false;
    QMutexLocker locker(&mCollectMutex);
    if (mCollectJobs.isEmpty()) return false;
    mCollectThread->setJobs(mCollectJobs);
    mCollectJobs.clear();
    mCollectThread->start(QThread::InheritPriority);
    return true;
}

void CqvPreviewAreaCollect::slotCollectionBitmapFinished()
{
    if (mCollectThread && mCollectThread->hasCollected()) mArea.drawScanFrames(false, false);
    // The jobs queued meanwhile get their run; a waiting copy follows the last of them.
    if (!restartCollectThread() && pendingCollectJobCount() == 0 && mFrontFrameCopyWaiting) {
        mFrontFrameCopyWaiting = false;
        // Only while the view still holds the result it was asked for: a view left (or opened
        // anew) meanwhile keeps the cache as it has it.
        if (mArea.zoom().isPreview100Shown() && isFrontFrameResultToCopy())
            mArea.bitmaps().getBitmapCache().startFrontFrameCopy(true);
    }
}

bool CqvPreviewAreaCollect::restartCollectThread()
{
    if (!mCollectThread) return false;
    if (mCollectThread->isRunning()) {
        // The run that reported may still be returning from run(), or a newer run goes on and
        // reports on its own; the main thread does not wait for either.
        if (pendingCollectJobCount() > 0) QTimer::singleShot(1, this, &CqvPreviewAreaCollect::restartCollectThread);
        return false;
    }
    return startCollectThread();
}

bool CqvPreviewAreaCollect::isFrontFrameResultToCopy() const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    return front && front->hasFullAreaResult() && !mArea.bitmaps().getBitmapCache().holdsFrontFrameResult();
}

void CqvPreviewAreaCollect::copyFrontFrameAfterCollection()
{
    // The frame repaints every block it delivers, and its whole-frame result comes once per
    // run: only a result the cache has not got (nor is getting) is copied, and before the
    // first one there is nothing to copy.
    if (!isFrontFrameResultToCopy()) return;
    // A run under way reports on the main thread, which then starts the copy.
    if (mCollectThread && (mCollectThread->isRunning() || pendingCollectJobCount() > 0)) {
        mFrontFrameCopyWaiting = true;
        return;
    }
    mArea.bitmaps().getBitmapCache().startFrontFrameCopy(true);
}

CqvPolygonD CqvPreviewAreaCollect::getFramePolygonPixels(const CqvScanFrame* frame) const
{
    CqvPolygonD polygon;
    const CqvPointD ppi = mArea.zoom().getPixelsPerInch();
    if (!frame || ppi.x == 0.0 || ppi.y == 0.0) return polygon;
    const CqvRectD visible = mArea.zoom().getVisibleAreaInches();
    const CqvPolygonD corners = frame->getAreaInches().cornerPoints();
    for (const CqvPointD& corner : corners.points())
        polygon.append(CqvPointD((corner.x - visible.left) * ppi.x, (corner.y - visible.top) * ppi.y));
    return polygon;
}

bool CqvPreviewAreaCollect::collectBlock(const CqvRect& block, bool keepFrontFrame)
{
    CqvPreviewAreaBitmaps& bitmaps = mArea.bitmaps();
    bool assembled = false;
    CqvRect shownBlock = block;
    {
        QMutexLocker locker(&bitmaps.outBitmapMutex());
        if (!bitmaps.outBitmapLocked()) return false;
        const CqvRectD temporary = mArea.zoom().getTemporaryVisibleAreaInches();
        const bool temporarySet = temporary.left != 0.0 || temporary.top != 0.0 || temporary.right != 0.0
            || temporary.bottom != 0.0;
        const bool preview100 = mArea.zoom().getPreview100Area().hasArea();
        if (preview100 && mArea.zoom().isPreview100ShownFlag()) {
            mArea.collectPreview100Block();
            assembled = true;
        } else if (preview100 && mArea.zoom().isPreview100Dragging() && temporarySet) {
            mArea.collectDraggedPreviewBlock();
            assembled = true;
        }
    }
    if (assembled) {
        mArea.updateOutBitmapDisplay(shownBlock, false);
        mArea.emitOutBitmapBlockChanged(mArea.zoom().previewPixelsToInchesRect(block));
        return true;
    }
    {
        QMutexLocker locker(&bitmaps.outBitmapMutex());
        CqvBitmapBase* out = bitmaps.outBitmapLocked();
        if (!out) return false;
        const CqvScanFrame* front = mArea.getFrontFrame();
        std::unique_ptr<CqvBitmapBase> kept;
        CqvRect keptRect;
        if (keepFrontFrame && front) {
            keptRect = mArea.zoom().clampRectToBitmap(front->getPixelRect(true));
            if (!keptRect.isEmpty()) kept.reset(out->getBlock(keptRect, 0));
        }
        const bool backDelivered = collectBackFrameOutBitmap(block);
        if (mArea.getScanFrameCount() > 0 || backDelivered) {
            collectNonFrontFrames(block);
            assembled = true;
            if (!keepFrontFrame) {
                const bool frontDelivered = collectScanFrameOutBitmap(front, block, true);
                // Without a front frame the back frame's or the other frames' pixels were
                // still written, and the display must follow them.
                assembled = mArea.isPrescanRunning() || frontDelivered || backDelivered || front == nullptr;
            }
        }
        if (kept) {
            CqvPolygonD outline;
            const CqvPolygonD frontOutline = getFramePolygonPixels(front);
            for (const CqvPointD& p : frontOutline.points())
                outline.append(CqvPointD(p.x - keptRect.left, p.y - keptRect.top));
            out->setBlockInPolygon(CqvPointT<int>(keptRect.left, keptRect.top), kept.get(), outline);
        }
        // Rows below the collected ones are not shown yet.
        const QRegion& collected = bitmaps.collectedRegionLocked();
        if (!collected.isEmpty())
            shownBlock.bottom = std::min(shownBlock.bottom, collected.boundingRect().bottom() + 1);
    }
    if (assembled) {
        mArea.updateOutBitmapDisplay(shownBlock, false);
        mArea.emitOutBitmapBlockChanged(mArea.zoom().previewPixelsToInchesRect(block));
    }
    return assembled;
}

void CqvPreviewAreaCollect::collectNonFrontFrames(const CqvRect& block)
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    // Later frames first, so that earlier ones lie on top.
    for (size_t i = mArea.getScanFrameCount(); i-- > 0;) {
        const CqvScanFrame* frame = mArea.getScanFrame(int(i));
        if (frame && frame != front) collectScanFrameOutBitmap(frame, block, false);
    }
}

bool CqvPreviewAreaCollect::collectBackFrameOutBitmap(const CqvRect& block)
{
    CqvScanFrame* back = mArea.getBackFrame();
    if (!back) {
        qvDebug("CqvPreviewArea::collectBackFrameOutBitmap error: no back frame");
        return false;
    }
    // The back frame's pixels are read in place while it holds them still; the block covers
    // the region's bounding rectangle, and each rectangle takes its own part (a region of one
    // rectangle is the whole block).
    CqvBitmapBase* out = mArea.bitmaps().outBitmapLocked();
    const bool read = back->updateQueue().readProcessedOutBitmapBlock(block, [out](const CqvBitmapBase& output, const QRegion& valid) {
        const QPoint corner = valid.boundingRect().topLeft();
        for (const QRect& part : valid) {
            const CqvRect rect = fromQRect(part);
            if (valid.rectCount() == 1) {
                out->setBlock(CqvPointT<int>(rect.left, rect.top), &output);
                continue;
            }
            std::unique_ptr<CqvBitmapBase> piece(output.getBlock(
                CqvRect(rect.left - corner.x(), rect.top - corner.y(), rect.right - corner.x(), rect.bottom - corner.y()),
                0));
            if (piece) out->setBlock(CqvPointT<int>(rect.left, rect.top), piece.get());
        }
    });
    if (read) return true;
    // While the back frame is still being scanned, the rows below those it has processed have
    // no output yet: that block is simply not there to collect.
    const EqvMissingOutput missing = missingOutput(*back, block);
    if (missing == EqvMissingOutput::NotYetScanned) return false;
    // An output bitmap that holds nothing valid in the block is told apart from none at all.
    const bool noValidRegion = missing == EqvMissingOutput::NoValidRegion;
    qvDebug(QStringLiteral("CqvPreviewArea::collectBackFrameOutBitmap error: %1 for block %2/%3 %4/%5")
                .arg(noValidRegion ? QStringLiteral("no valid region from backframe")
                                   : QStringLiteral("no bitmap block from backframe"))
                .arg(block.left)
                .arg(block.top)
                .arg(block.right)
                .arg(block.bottom));
    return false;
}

bool CqvPreviewAreaCollect::collectScanFrameOutBitmap(const CqvScanFrame* frame, const CqvRect& block, bool isFrontFrame)
{
    if (!frame) return false;
    QPolygonF outline;
    const CqvPolygonD framePolygon = getFramePolygonPixels(frame);
    for (const CqvPointD& p : framePolygon.points()) outline << QPointF(p.x, p.y);
    CqvBitmapBase* out = mArea.bitmaps().outBitmapLocked();
    const auto place = [&](const CqvBitmapBase& output, const QRegion& valid) {
        const QPoint corner = valid.boundingRect().topLeft();
        for (const QRect& part : valid) {
            const CqvRect rect = fromQRect(part);
            const QPolygonF clipped
                = outline.intersected(QPolygonF(QRectF(rect.left, rect.top, rect.width(), rect.height())));
            if (clipped.size() < 3) continue;
            CqvPolygonD polygon;
            for (const QPointF& p : clipped) polygon.append(CqvPointD(p.x() - corner.x(), p.y() - corner.y()));
            out->setBlockInPolygon(CqvPointT<int>(corner.x(), corner.y()), &output, polygon);
        }
    };
    // The front frame's extreme points are marked on a copy of its pixels; without marks the
    // pixels are read in place while the frame holds them still.
    bool delivered = false;
    if (!isFrontFrame || !mArea.hasExtremeMarkLevels()) {
        delivered = frame->updateQueue().readProcessedOutBitmapBlock(block, place);
    } else {
        QRegion valid;
        std::unique_ptr<CqvBitmapBase> output(frame->updateQueue().copyProcessedOutBitmapBlock(block, &valid));
        if (output && !valid.isEmpty()) {
            mArea.markExtremePoints(output.get());
            place(*output, valid);
            delivered = true;
        }
    }
    if (delivered) return true;
    // Only the frame's own part of the block counts: a frame beside the block owes nothing there.
    const CqvRect frameRect = frame->getPixelRect(true);
    const CqvRect own(std::max(block.left, frameRect.left), std::max(block.top, frameRect.top),
        std::min(block.right, frameRect.right), std::min(block.bottom, frameRect.bottom));
    if (own.width() > 0 && own.height() > 0 && missingOutput(*frame, own) == EqvMissingOutput::NoValidRegion)
        qvDebug("CqvPreviewArea::collectScanFrameOutBitmap no valid region");
    return false;
}

// The hub's slots that the frames and the window connect to.
