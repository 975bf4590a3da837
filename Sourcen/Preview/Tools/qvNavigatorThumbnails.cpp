// The navigator's thumbnails: its own control with the reduced chain of the front frame, the
// processed thumbnails of the frames and their pasting into the composed image.
#include "Preview/Display/qvNavigator.h"

#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterPhase.h"
#include "Control/qvTaskControl.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Image/qvBitmapBase.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Image/qvPixelT.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtGui/QRegion>
#include <QtCore/QWriteLocker>

#include <algorithm>

// Looks the control up by its ID on each call instead of keeping a pointer, so callers must be
// ready for null, which is also the answer while no ID is set.
CqvControl* CqvNavigator::control() const
{
    return mControlID.empty() ? nullptr : CqvSingleton<CqvTaskControl>::instance().getControlByID(mControlID);
}

// Both lists come by value, so the filters removed here stay in the sender's lists.
void CqvNavigator::slotSetProcessListAndFilters(CqvProcessList processList, CqvFilterSettingsList filterList)
{
    CqvControl* own = control();
    if (!own) return;
    // Sharpening is left out for the thumbnail's size; the clone tool's stamps stay visible.
    NqvProcessList::removeDetailFilters(processList, filterList, false, true);
    NqvProcessList::relinkProcessList(processList);
    own->setProcessListAndFilters(processList, filterList);
    // The chain's result alone is out of date. The composed image and the front frame's
    // unprocessed thumbnail don't depend on the filters and are kept.
    mFrontComposed.reset();
}

// Takes ownership of the thumbnail; null removes the frame's entry. It takes the write lock
// itself, so no caller may hold mThumbnailLock in any form.
void CqvNavigator::setFrameThumbnail(CqvScanFrame* frame, CqvBitmapBase* thumbnail)
{
    QWriteLocker locker(&mThumbnailLock);
    if (!thumbnail)
        mFrameThumbnails.erase(frame);
    else
        mFrameThumbnails[frame].reset(thumbnail);
}

// Hands out a copy that the caller owns. It is cloned under the lock, because another thread could
// replace or erase the entry once the lock is gone.
CqvBitmapBase* CqvNavigator::frameThumbnail(CqvScanFrame* frame) const
{
    QReadLocker locker(&mThumbnailLock);
    const auto it = mFrameThumbnails.find(frame);
    return it == mFrameThumbnails.end() || !it->second ? nullptr : it->second->clone();
}

int CqvNavigator::frameThumbnailCount() const
{
    QReadLocker locker(&mThumbnailLock);
    return int(mFrameThumbnails.size());
}

// The polygon is in inches relative to the frame's bounding box and is scaled to thumbnail pixels;
// an empty one means the whole rectangle is pasted. With a width of 2 inches and a thumbnail 100
// pixels wide the scale is 50, so the corner (1, 0.5) becomes (50, 25).
bool CqvNavigator::pasteThumbnail(
    CqvBitmapBase& composed, const CqvBitmapBase& thumbnail, const QPoint& position, const CqvPolygonD& polygon)
{
    const CqvPointT<int> at(position.x(), position.y());
    if (polygon.size() == 0) return composed.setBlock(at, &thumbnail);
    double left = polygon[0].x, right = polygon[0].x;
    for (int i = 1; i < polygon.size(); ++i) {
        left = std::min(left, polygon[i].x);
        right = std::max(right, polygon[i].x);
    }
    // The factor from the width serves both axes. A polygon without width would divide by zero and
    // gets a factor of 1 instead.
    const double scale = right > left ? thumbnail.getWidth() / (right - left) : 1.0;
    CqvPolygonD scaled;
    for (int i = 0; i < polygon.size(); ++i) scaled.append(CqvPointD(polygon[i].x * scale, polygon[i].y * scale));
    return composed.setBlockInPolygon(at, &thumbnail, scaled);
}

// Sends the picture through a one-bit bitmap and back. The grey bitmap keeps its own pixel type
// and ends up with the values that survive the trip.
bool CqvNavigator::reduceToBlackAndWhite(CqvBitmapBase& grey)
{
    const CqvSizeT<int> size(grey.getWidth(), grey.getHeight());
    std::unique_ptr<CqvBitmapBase> oneBit(createBitmapByPixelType(qvPixelTypeIdBiLevel, EqvColorMode_Gray, size, 0));
    if (!oneBit || !oneBit->setBlock(CqvPointT<int>(0, 0), &grey)) return false;
    return grey.setBlock(CqvPointT<int>(0, 0), oneBit.get());
}

// Takes ownership of the source. The frame thumbnails were scaled to fit the old image, so they go
// too, and updateFrameThumbnails makes them anew.
void CqvNavigator::setSourceBitmap(CqvBitmapBase* source)
{
    {
        QWriteLocker locker(&mThumbnailLock);
        // The lock guards the thumbnail map; the block releases it before the other members are
        // reset.
        mFrameThumbnails.clear();
    }
    mSource.reset(source);
    dropComposedImages();
}

// Returns a copy for the caller to own and leaves the source untouched. Negatives get the
// Tonaquist step, other film types the gamma step, and the conversion to the working profile comes
// last, where it is needed. Without a front frame the film type counts as 0.
CqvBitmapBase* CqvNavigator::preparedCopy(const CqvBitmapBase* bitmap) const
{
    if (!bitmap) return nullptr;
    CqvBitmapBase* copy = bitmap->clone();
    if (!copy) return nullptr;
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    const int filmType = front ? front->getFilmType() : 0;
    if (filmType == CqvScanFrameInfo::kFilmNegative)
        applyTonaquistToBitmap(copy);
    else
        applyGammaToBitmap(copy, CqvSingleton<CqvFilterOptions>::instance().getGamma(), copy->getGamma());
    if (needsConversionToWorkingProfile(copy, filmType)) applyInputConversionToBitmap(copy);
    return copy;
}

// Drops what can be rebuilt on demand. The source, the zoom source and the other frames'
// thumbnails stay.
void CqvNavigator::dropComposedImages()
{
    // The preparation follows the front frame's film type.
    mPreparedSource.reset();
    mPreparedZoomSource.reset();
    mComposed.reset();
    mFrontThumbnail.reset();
    mFrontComposed.reset();
}

// A null bitmap gives a null image, which lets frontFrameImage pass on a failed result unchecked.
QImage CqvNavigator::monitorImage(const CqvBitmapBase* bitmap) const
{
    if (!bitmap) return QImage();
    const QImage image = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(bitmap);
    if (image.isNull() || (!mRotated && !mFlipH && !mFlipV)) return image;
    // trueMatrix adds the shift that brings the turned or mirrored picture back to the origin.
    return image.transformed(QImage::trueMatrix(mOrientation, image.width(), image.height()));
}

// Shows the source as it came, without the steps of preparedCopy.
QImage CqvNavigator::overviewImage() const
{
    return monitorImage(mSource.get());
}

namespace {

// The frame's corners relative to its bounding rectangle; none for an unturned frame, which
// pastes as the block it is.
CqvPolygonD pastePolygon(const CqvScanFrame& frame)
{
    const CqvRotatedRectD& area = frame.getAreaInches();
    if (area.angle() == 0.0) return CqvPolygonD();
    const CqvRectD box = area.boundingRect();
    CqvPolygonD corners = area.cornerPoints();
    CqvPolygonD relative;
    // Positions become offsets from the box: with the box at (2, 1) a corner at (3, 1) turns into
    // (1, 0). pasteThumbnail relies on this, as it scales the points without shifting them.
    for (int i = 0; i < corners.size(); ++i) relative.append(CqvPointD(corners[i].x - box.left, corners[i].y - box.top));
    return relative;
}

CqvSizeT<int> pixelSize(const QRectF& rect)
{
    // At least one pixel each way: a frame 0.3 pixels wide would round to 0 and leave no bitmap to
    // scale into.
    return CqvSizeT<int>(std::max(1, qRound(rect.width())), std::max(1, qRound(rect.height())));
}

QPoint truncatedTopLeft(const QRectF& rect)
{
    // Cuts towards zero, 12.9 to 12 and -0.4 to 0. The front frame and the others both use it, so
    // they land by the same rule.
    return QPoint(int(rect.left()), int(rect.top()));
}

} // namespace

// Maps the frame's bounding box from inches to pixels of the image on show, which is the zoom
// source in mode 3 and the whole source otherwise. A null frame or a missing image gives an empty
// rectangle, and callers use that as their test.
QRectF CqvNavigator::frameRectInImage(const CqvScanFrame* frame) const
{
    const bool zoomed = mMode == 3;
    const CqvBitmapBase* image = zoomed ? mZoomSource.get() : mSource.get();
    if (!frame || !image || !mPreviewArea) return QRectF();
    const CqvRectD whole = zoomed ? mZoomArea : mPreviewArea->zoom().getAreaInches();
    const CqvRectD box = frame->getAreaInches().boundingRect();
    // Inches counted from the area's corner: an area starting at 2 and a box starting at 5 give 3.
    const CqvRectD inWhole(box.left - whole.left, box.top - whole.top, box.right - whole.left, box.bottom - whole.top);
    return mapRectToImage(whole, inWhole, QSize(image->getWidth(), image->getHeight()), false);
}

// Fills in missing thumbnails and leaves existing ones as they are, so a changed frame shows its
// new look once its entry has been removed. The front frame is left out because it goes through
// the navigator's own chain.
void CqvNavigator::updateFrameThumbnails()
{
    if (!mPreviewArea || !mSource) return;
    const CqvScanFrame* front = mPreviewArea->getFrontFrame();
    for (size_t i = 0; i < mPreviewArea->getScanFrameCount(); ++i) {
        CqvScanFrame* frame = mPreviewArea->getScanFrame(int(i));
        if (!frame || frame == front) continue;
        {
            // The read lock has to end with this block: setFrameThumbnail below takes the same
            // lock for writing and would wait forever.
            QReadLocker locker(&mThumbnailLock);
            if (mFrameThumbnails.count(frame)) continue;
        }
        // The frame's own processed pixels: what it will look like after the scan. A frame
        // larger than the whole out bitmap shows all of it.
        const CqvRect rect = frame->getPixelRect(true);
        const CqvSizeT<int> outSize = frame->updateQueue().getOutBitmapSize();
        std::unique_ptr<CqvBitmapBase> block(rect.width() > outSize.width || rect.height() > outSize.height
                ? frame->cloneOutBitmap()
                : frame->updateQueue().copyProcessedOutBitmapBlock(rect, nullptr));
        const QRectF place = frameRectInImage(frame);
        // A frame that gives no pixels or has no place gets no entry, so it is tried again next
        // time.
        if (!block || place.isEmpty()) continue;
        CqvBitmapBase* scaled = scaleBitmapWithKernel(block.get(), pixelSize(place), false, false, 4);
        if (!scaled) continue;
        setFrameThumbnail(frame, scaled);
        // A frame can pass here again after setSourceBitmap has emptied the map; the unique
        // connection keeps the slot from being connected twice.
        connect(frame, &QObject::destroyed, this, &CqvNavigator::slotFrameDestroyed, Qt::UniqueConnection);
    }
}

void CqvNavigator::slotFrameDestroyed(QObject* frame)
{
    QWriteLocker locker(&mThumbnailLock);
    // Only the address is compared: the frame is gone.
    for (auto it = mFrameThumbnails.begin(); it != mFrameThumbnails.end(); ++it)
        if (static_cast<QObject*>(it->first) == frame) {
            // The map holds one entry per frame and erase invalidates the iterator, so the search
            // ends here.
            mFrameThumbnails.erase(it);
            return;
        }
}

// Builds the background into which renderFrontFrameInto pastes the front frame. In mode 3 that is
// the prepared zoom source alone; otherwise the other frames' thumbnails are pasted onto the
// prepared source.
void CqvNavigator::composeThumbnails()
{
    // Reset first, so that each early return leaves no outdated image behind.
    mComposed.reset();
    if (mMode == 3) {
        if (!mPreparedZoomSource) mPreparedZoomSource.reset(preparedCopy(mZoomSource.get()));
        if (mPreparedZoomSource) mComposed.reset(mPreparedZoomSource->clone());
        return;
    }
    if (!mSource || !mPreviewArea) return;
    // Has to run before the read lock below is taken, as it may need the write lock.
    updateFrameThumbnails();
    // The prepared source is kept between calls, and pasting goes onto a clone so that no
    // thumbnail ends up in it.
    if (!mPreparedSource) mPreparedSource.reset(preparedCopy(mSource.get()));
    std::unique_ptr<CqvBitmapBase> composed(mPreparedSource ? mPreparedSource->clone() : nullptr);
    if (!composed) return;
    const CqvScanFrame* front = mPreviewArea->getFrontFrame();
    {
        QReadLocker locker(&mThumbnailLock);
        for (const auto& [frame, thumbnail] : mFrameThumbnails) {
            // The front frame may still have an entry from a time when another frame was in front.
            // An index at or past the count means the frame is no longer in the preview area, and
            // it is skipped before being dereferenced.
            if (frame == front || !thumbnail || mPreviewArea->indexOfScanFrame(frame) >= mPreviewArea->getScanFrameCount())
                continue;
            pasteThumbnail(*composed, *thumbnail, truncatedTopLeft(frameRectInImage(frame)), pastePolygon(*frame));
        }
    }
    // The member receives the image only once all pastes are done.
    mComposed = std::move(composed);
}

// Hands out a copy for the caller to own and composes nothing itself; before composeThumbnails has
// succeeded the answer is null.
CqvBitmapBase* CqvNavigator::composedBitmapForDisplay() const
{
    return mComposed ? mComposed->clone() : nullptr;
}

// Cuts out the front frame's unprocessed pixels at the size they take up in the image. The filters
// come later, in runFrontFrameChain, so a change of filter settings needs no new cut.
void CqvNavigator::renderFrontFrameThumbnail()
{
    mFrontThumbnail.reset();
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    const QRectF place = frameRectInImage(front);
    if (!front || place.isEmpty()) return;
    // Zoomed, the zoom source already holds the frame at its size in the image.
    if (mMode == 3) {
        // A place that is not empty proves the zoom source exists, because frameRectInImage
        // returns an empty one without it. The cut is clipped to the image, as a frame may reach
        // past the zoomed area.
        const QRect cut = place.toAlignedRect() & QRect(0, 0, mZoomSource->getWidth(), mZoomSource->getHeight());
        // QRect's right() and bottom() name the last pixel inside, hence the added 1: left 10 and
        // width 5 give right() 14 and an edge of 15.
        if (!cut.isEmpty())
            mFrontThumbnail.reset(mZoomSource->getBlock(CqvRect(cut.left(), cut.top(), cut.right() + 1, cut.bottom() + 1), 0));
        return;
    }
    // From the picture of the whole area: zoomed, the preview bitmap holds only the part the
    // preview shows, and a frame reaching past it would come out of its mirrored edges.
    std::unique_ptr<CqvBitmapBase> block(
        mPreviewArea->bitmaps().getOverviewOrInBitmapBlock(front->getAreaInches().boundingRect()));
    if (!block) return;
    mFrontThumbnail.reset(scaleBitmapWithKernel(block.get(), pixelSize(place), false, false, 4));
}

namespace {

// The grey companion of a colour thumbnail: 16 bits, one channel, the thumbnail's resolution
// and origin.
std::unique_ptr<CqvBitmapBase> greyCompanion(const CqvBitmapBase& colour)
{
    // The colour mode is changed on a copy, since the colour thumbnail itself is still the chain's
    // input.
    std::unique_ptr<CqvBitmapBase> copy(colour.clone());
    if (!copy || !copy->changeColorMode(EqvColorMode_Gray)) return nullptr;
    std::unique_ptr<CqvBitmapBase> grey(
        createBitmapByPixelType(qvPixelTypeIdGray16, EqvColorMode_Gray, CqvSizeT<int>(0, 0), 0));
    if (!grey || !grey->createBitmapFrom(copy.get(), false)) return nullptr;
    grey->setResolutionUnchecked({colour.getResolutionX(), colour.getResolutionY()});
    grey->setOrigin(colour.getOrigin());
    return grey;
}

// Gives the fallback both when the key is missing and when it is there without entries.
int firstEntry(const CqvParameterSet& parameters, const char* key, int none)
{
    std::vector<int> entries;
    if (parameters.contains(key)) parameters.getValue(key, entries);
    return entries.empty() ? none : entries.front();
}

// Where a filter writes: a bitmap of the colour mode and pixel type it asks for, a copy of
// the current one when it cannot write over its input, else the current one itself.
CqvBitmapBase* outputFor(const CqvFilterBase& filter, CqvBitmapBase* current,
    std::vector<std::unique_ptr<CqvBitmapBase>>& owned)
{
    CqvParameterSet parameters;
    filter.getParameter(parameters);
    // The fallbacks 0 and 10 count as no request in the tests below, so a filter that names
    // neither key keeps the current mode and type.
    const int mode = firstEntry(parameters, "FilterNewColorMode", 0);
    const int type = firstEntry(parameters, "FilterNewPixelType", 10);
    const bool otherMode = mode != 0 && mode != int(current->getColorMode());
    const bool otherType = type != 10 && type != current->getPixelTypeId();
    CqvBitmapBase* output = nullptr;
    if (otherMode || otherType) {
        // If just one of the two differs, the other is taken over from the current bitmap.
        output = createBitmapByPixelType(otherType ? type : current->getPixelTypeId(),
            otherMode ? EqvColorMode(mode) : current->getColorMode(), current->getSize(), 0);
        if (output) {
            output->setResolutionUnchecked({current->getResolutionX(), current->getResolutionY()});
            output->setOrigin(current->getOrigin());
        }
    } else if (!filter.worksInPlace(false)) {
        output = current->clone();
    } else {
        // Input and output are then the same bitmap. It isn't added to the owned list, because it
        // already has an owner.
        return current;
    }
    if (output) owned.emplace_back(output);
    return output;
}

// An exception counts as a plain failure, so one filter can't end the whole chain.
bool setUp(CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs)
{
    try {
        return NqvFilterPhase::setupForRun(filter, inputs);
    } catch (...) {
        return false;
    }
}

bool runPhases(CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        // The main phase runs only if the preparing phase succeeded.
        return NqvFilterPhase::executePre(filter, inputs, outputs) && NqvFilterPhase::executeMain(filter, inputs, outputs);
    } catch (...) {
        return false;
    }
}

// Whether the strokes still hold every point painted up to the indexes: a stroke taken back
// leaves the cached result showing it.
bool strokesReach(const QString& maskId, int pathIndex, int pointIndex)
{
    const auto* mask = dynamic_cast<const CqvMaskCloneTool*>(CqvMaskList::instance().getMask(maskId).get());
    if (!mask || pathIndex < 0) return false;
    const CqvCloneUndoPathsSPtr paths = mask->getUndoPathsSnapshot();
    // Both indexes count from 0: path 1 with point 4 needs at least two paths and five points in
    // the second one.
    return paths && size_t(pathIndex) < paths->size() && pointIndex < int((*paths)[size_t(pathIndex)].points.size());
}

} // namespace

// The cached result, the hash of its input and the two indexes describe one state and are cleared
// together. Start 0 with count -1 means that nothing has been painted yet.
void CqvNavigator::slotMaskContentChanged()
{
    mCloneCache.reset();
    mCloneHash.clear();
    mCloneStart = 0;
    mCloneCount = -1;
}

// Runs the navigator's filters over a copy of the thumbnail and returns a new bitmap that the
// caller owns. The variable current points to the latest result, which may lie in the copy, the
// grey companion or the owned list; each filter reads it and leaves its output there for the next.
// A filter that is missing or fails is skipped.
CqvBitmapBase* CqvNavigator::runFrontFrameChain(const CqvBitmapBase& thumbnail)
{
    CqvControl* own = control();
    if (!own) return nullptr;
    std::unique_ptr<CqvBitmapBase> result(thumbnail.clone());
    if (!result) return nullptr;
    result->setResolution(qMakePair(thumbnail.getResolutionX(), thumbnail.getResolutionY()));
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    std::unique_ptr<CqvBitmapBase> grey;
    if (front && front->getColorMode() == EqvColorMode_Gray) grey = greyCompanion(*result);

    // Bitmaps the filters asked for of another kind, alive until the chain is through.
    std::vector<std::unique_ptr<CqvBitmapBase>> owned;
    CqvBitmapBase* current = result.get();
    std::vector<CqvBitmapBase*> inputs {current};
    std::vector<CqvBitmapBase*> outputs {current};
    for (const CqvProcessItem& item : own->getProcessList()) {
        const QString id = item.getControlId().toQString();
        CqvFilterBase* filter = own->getFilter(id);
        if (!filter) continue;
        const bool toGrey = id == QLatin1String(NqvControlId::qvMzwr);
        auto* cloneTool = id == QLatin1String(NqvControlId::qvCloneTool) ? qobject_cast<CqvFilterCloneTool*>(filter)
                                                                         : nullptr;
        bool cacheUsed = false;
        // Without the companion an inactive filter takes the ordinary way through outputFor, and
        // the result doesn't count as grey at the end.
        if (toGrey && grey && !filter->isActive()) grey.reset();
        // Set up first: the filter tells only then what kind of output it writes.
        if (!setUp(*filter, inputs)) continue;
        if (toGrey && grey) {
            outputs = {grey.get()};
        } else if (cloneTool) {
            // The cache is of use only if it has the input's pixel type and its strokes still
            // exist. After an undo the painted point is gone from the mask, but not from the
            // cached pixels.
            if (mCloneCache
                && (mCloneCache->getPixelTypeId() != current->getPixelTypeId()
                    || !strokesReach(cloneTool->getMaskId(), mCloneStart, mCloneCount)))
                mCloneCache.reset();
            // The filter compares the hash with its input's: unchanged, it paints only the
            // points after the stored indexes onto the cached result.
            cloneTool->setLastOutputHash(mCloneHash);
            cloneTool->setLastUndoIndexes(mCloneStart, mCloneCount);
            // Stored after the old hash went to the filter, so this run compares against the
            // previous input and the next run against this one.
            mCloneHash = current->getMD5Hash();
            cacheUsed = mCloneCache && cloneTool->hasResumeState();
            if (cacheUsed) {
                outputs = {mCloneCache.get()};
            } else {
                owned.emplace_back(current->clone());
                outputs = {owned.back().get()};
                // Nothing painted yet: every stroke goes onto the fresh copy.
                cloneTool->setLastUndoIndexes(0, -1);
            }
        } else {
            CqvBitmapBase* output = outputFor(*filter, current, owned);
            if (!output) continue;
            outputs = {output};
        }
        if (!runPhases(*filter, inputs, outputs)) {
            // A failing filter is passed over; the chain goes on with what it had.
            outputs = inputs = {current};
            continue;
        }
        // The indexes reached are read back after the run, so the next run can start behind them.
        if (cloneTool) {
            mCloneStart = cloneTool->getLastUndoPathIndex();
            mCloneCount = cloneTool->getLastUndoPointIndex();
            // The cache needs its own clone, as the output goes with the owned list on return; a
            // cache already in use was painted on directly. The pixels are then copied into
            // current, so that later filters working in place can't write into the cache.
            if (!cacheUsed) mCloneCache.reset(outputs.front()->clone());
            *current = *outputs.front();
        } else {
            current = outputs.front();
        }
        // The latest output becomes the next filter's input, and its default output too.
        inputs = outputs = {current};
    }

    // A later filter may have moved the chain on to another bitmap, so the companion's existence
    // is not enough.
    const bool greyResult = grey && current == grey.get();
    // The companion exists only when there is a front frame, so the pointer needs no test here.
    if (greyResult && front->getBitDepth() == 1) reduceToBlackAndWhite(*grey);
    // Brings the last bitmap back into the copy of the thumbnail, so the caller gets the
    // thumbnail's own kind of bitmap whatever the filters asked for.
    if (current != result.get()) result->setBlock(CqvPointT<int>(0, 0), current);
    return result.release();
}

// Needs composeThumbnails and renderFrontFrameThumbnail to have run, else it returns null. The
// caller owns the result; with store set, another clone stays in mFrontComposed.
CqvBitmapBase* CqvNavigator::renderFrontFrameInto(const QRectF& target, bool store)
{
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    if (!mFrontThumbnail || !mComposed || !front) return nullptr;
    const QPoint at = truncatedTopLeft(target);
    // A frame that starts left of or above the image is not pasted. The test sees the truncated
    // values, so -0.4 still passes as 0.
    if (at.x() < 0 || at.y() < 0) return nullptr;
    // Pasting goes into a copy, which keeps the composed image free of the front frame and usable
    // for the next run.
    std::unique_ptr<CqvBitmapBase> copy(mComposed->clone());
    std::unique_ptr<CqvBitmapBase> processed(runFrontFrameChain(*mFrontThumbnail));
    if (!copy || !processed || !pasteThumbnail(*copy, *processed, at, pastePolygon(*front))) return nullptr;
    if (store) mFrontComposed.reset(copy->clone());
    return copy.release();
}

// Works in mode 3 alone and rebuilds the background and the thumbnail on each call; both have to
// be there before the last step.
CqvBitmapBase* CqvNavigator::frontFrameZoomBitmap()
{
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    if (mMode != 3 || !front) return nullptr;
    composeThumbnails();
    renderFrontFrameThumbnail();
    return renderFrontFrameInto(frameRectInImage(front), true);
}

QImage CqvNavigator::frontFrameImage()
{
    const std::unique_ptr<CqvBitmapBase> zoomed(frontFrameZoomBitmap());
    return monitorImage(zoomed.get());
}

// Builds just what is missing. After a change of the process list the background and the thumbnail
// are still there, so only the chain and the paste run again.
CqvBitmapBase* CqvNavigator::frontFrameComposedBitmap()
{
    if (!mFrontComposed) {
        const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
        if (!front) return nullptr;
        if (!mComposed) composeThumbnails();
        if (!mFrontThumbnail) renderFrontFrameThumbnail();
        // The clone kept by the store flag is what counts here, so the returned bitmap is freed at
        // once. If rendering failed there is no clone, the answer is null and the next call tries
        // again.
        delete renderFrontFrameInto(frameRectInImage(front), true);
    }
    return mFrontComposed ? mFrontComposed->clone() : nullptr;
}
