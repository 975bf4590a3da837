// The global frame list's frame thumbnails: each frame's own chain, reduced to the filters
// that work in place, runs on a processing control over the frame's part of the source's
// reduced image; the result becomes the 70 x 70 thumbnail turned like the source's preview.

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterInPlace.h"
#include "Control/qvProcessItem.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobMgrModel.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvMotiveCode.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The two image names of a thumbnail chain. startThumbnailRender links its filters by these names
// alone, and no filter gets an intermediate image of its own.
const char kInput[] = "InputBitmap00";
const char kOutput[] = "OutputBitmap00";

CqvTaskControl& taskControl()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// The frame's bounding rectangle in the bitmap's pixels, truncated and ordered.
CqvRect framePixels(const CqvScanFrame& frame, const CqvBitmapBase& bitmap)
{
    // Inches times pixels per inch, cut to whole pixels: at 75 pixels per inch an edge at 0.5 inch
    // becomes 37 and one at 1.99 inches becomes 149.
    const CqvRectD r = frame.getAreaInches().boundingRect();
    const int x1 = int(r.left * bitmap.getResolutionX());
    const int x2 = int(r.right * bitmap.getResolutionX());
    const int y1 = int(r.top * bitmap.getResolutionY());
    const int y2 = int(r.bottom * bitmap.getResolutionY());
    return CqvRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// The filters startThumbnailRender leaves out when its caller passes the bitmap's head marker as
// skipColourFilters.
bool isColourFilter(const QString& controlId)
{
    return controlId == QLatin1String(NqvControlId::qvGamma) || controlId == QLatin1String(NqvControlId::qvCMSInToWork)
        || controlId == QLatin1String(NqvControlId::qvCMSWorkToMoni)
        || controlId == QLatin1String(NqvControlId::qvTonaquist);
}
} // namespace

void CqvGlobalFrameList::updateSourceThumbnails(int sourceIndex)
{
    renderSourceFrames(sourceIndex);
}

// Runs over indexes into mSources, so the placeholder is not reached, and the current source keeps
// the thumbnails it has.
void CqvGlobalFrameList::slotUpdateAllThumbnails()
{
    for (int i = 0; i < mSources.size(); ++i)
        if (i != mCurrentSourceIndex) renderSourceFrames(i);
}

// Starts one render per frame. The thumbnails change when each control reports through
// signalFinished, so a caller must not count on new images when this returns.
void CqvGlobalFrameList::renderSourceFrames(int sourceIndex)
{
    SqvFrameListSource* source = sourceIndex == kPlaceholderIndex ? mPlaceholder.get() : sourceAt(sourceIndex);
    if (!source) return;
    const CqvBitmapBase* bitmap = source->info->bitmap.get();
    if (!bitmap) {
        // Without a picture no render is started, and each frame gets its own copy of the default
        // image.
        for (QImage& thumbnail : source->thumbnails) thumbnail = mDefaultThumbnail.copy();
        return;
    }
    for (int j = 0; j < source->frameCount(); ++j) {
        CqvScanFrame* frame = source->frameAt(j);
        // An empty slot is passed over without closing the gap, because j also addresses the
        // frame's thumbnail and control id.
        if (!frame) continue;
        CqvRect rect = framePixels(*frame, *bitmap);
        // A frame beyond the reduced image renders from all of it.
        if (rect.right > bitmap->getWidth() || rect.bottom > bitmap->getHeight())
            rect = CqvRect(0, 0, bitmap->getWidth(), bitmap->getHeight());
        // The block belongs to this loop and ends with the pass; startThumbnailRender clones it
        // for the control. If no block can be cut, the frame keeps its old thumbnail.
        const std::unique_ptr<CqvBitmapBase> block(bitmap->getBlock(rect, 0));
        if (block) startThumbnailRender(sourceIndex, j, frame, block.get(), bitmap->getHeadMarker());
    }
}

void CqvGlobalFrameList::updateEntryThumbnail(int entryIndex)
{
    CqvGlobalFrameListEntry* entry = entryAt(entryIndex);
    if (entry) renderEntryThumbnail(entry, entry->getScanFrame());
}

// The given frame need not be the entry's own: its area and filters shape the picture, but the
// result is stored under the entry's frame index.
void CqvGlobalFrameList::renderEntryThumbnailAt(int entryIndex, CqvScanFrame* frame)
{
    if (CqvGlobalFrameListEntry* entry = entryAt(entryIndex)) renderEntryThumbnail(entry, frame);
}

void CqvGlobalFrameList::renderEntryThumbnail(CqvGlobalFrameListEntry* entry, CqvScanFrame* frame)
{
    if (!entry || !frame || !entry->getSource()) return;
    const CqvBitmapBase* bitmap = entry->getSource()->info->bitmap.get();
    // Unlike renderSourceFrames, a source without a picture keeps its present thumbnail here.
    if (!bitmap) return;
    std::unique_ptr<CqvBitmapBase> block;
    // With no resolution in either direction every edge of the frame would fall on pixel 0, so the
    // whole picture is used. The gamma is set on the clone, which leaves the source's own bitmap
    // as it was.
    if (bitmap->getResolutionX() == 0.0 && bitmap->getResolutionY() == 0.0) {
        block.reset(bitmap->clone());
        if (block) block->setGamma(1.0f);
    } else {
        block.reset(bitmap->getBlock(framePixels(*frame, *bitmap), 0));
    }
    if (!block) return;
    const int sourceIndex = entry->getSource() == mPlaceholder.get() ? kPlaceholderIndex
                                                                      : int(mSources.indexOf(entry->getSource()));
    startThumbnailRender(sourceIndex, entry->getFrameIndex(), frame, block.get(), bitmap->getHeadMarker());
}

// Builds the in-place chain for one frame, gives it to a new processing control and notes the
// control's name in controlIds. That name is the only link from the finished control back to the
// frame.
void CqvGlobalFrameList::startThumbnailRender(
    int sourceIndex, int frameIndex, CqvScanFrame* frame, const CqvBitmapBase* block, bool skipColourFilters)
{
    SqvFrameListSource* source = sourceIndex == kPlaceholderIndex ? mPlaceholder.get() : sourceAt(sourceIndex);
    // The index is tested against the frame count but also addresses controlIds, so both lists
    // must keep the same length.
    if (!source || !frame || !block || frameIndex < 0 || frameIndex >= source->frameCount()) return;
    const CqvControl* frameControl = frame->getControl();
    const QStringList blackList = frameControl ? frameControl->getBlackList() : QStringList();
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    // A failure is only logged; the render goes on with what the two lists then hold.
    if (!frame->getProcessListAndFilters(processes, filters))
        qvDebug("failed to obtain filter and process list for thumbnail processinig");

    // One in-place bitmap: the first kept filter reads the input, every filter writes the output.
    CqvProcessList chain;
    for (const CqvProcessItem& item : processes) {
        const QString id = item.getControlId().toQString();
        // Dropping a filter must not break the link between its neighbours, so the input is chosen
        // by whether the chain is still empty, not by position. With A, B, C and B on the black
        // list, A reads the input and writes the output, then C reads and writes the output. If A
        // is dropped too, C reads the input.
        if (blackList.contains(id) || (skipColourFilters && isColourFilter(id)) || !canFilterWorkInPlace(id)) continue;
        CqvProcessItem kept(item);
        kept.setInputImages({CqvQString(chain.empty() ? kInput : kOutput)}, false);
        kept.setOutputImages({CqvQString(kOutput)}, false);
        chain.push_back(kept);
    }

    const std::string name = taskControl().newControl();
    CqvControl* control = name.empty() ? nullptr : taskControl().getControlByID(name);
    if (!control) {
        qvDebug("CqvGlobalFrameList::startThumbnailRender error: no processing control for a thumbnail");
        return;
    }
    // The control gets a clone because the callers free their block as soon as this method
    // returns.
    control->setInputBitmap(block->clone());
    control->setProcessListAndFilters(chain, filters);
    control->addListToBlackList(blackList);
    // The object name lets slotThumbnailUpdateReady learn which control has finished. It, the id
    // and the connection must be in place before execute, or a quick result would find no frame.
    control->setObjectName(QString::fromStdString(name));
    // A newer render of the same frame overwrites the id, so the result of an older one still
    // running matches no entry and is dropped.
    source->controlIds[frameIndex] = QByteArray::fromStdString(name);
    connect(control, &CqvControl::signalFinished, this, &CqvGlobalFrameList::slotThumbnailUpdateReady);
    taskControl().execute(name, false);
}

// Depends on sender(), so it works only when called through a control's signal; a direct call
// returns at once.
void CqvGlobalFrameList::slotThumbnailUpdateReady(bool isSuccessful)
{
    auto* control = qobject_cast<CqvControl*>(sender());
    if (!control) return;
    const QString id = control->objectName();
    std::unique_ptr<CqvBitmapBase> result;
    int motiveCode = 0;
    if (isSuccessful) {
        result.reset(control->getOutputBitmap(true));
        // With every filter dropped there may be no output image, and the unprocessed input then
        // serves as the thumbnail.
        if (!result) result.reset(control->getInputBitmap(true));
        const QString gradation = QString::fromLatin1(NqvControlId::qvGradation);
        // The gradation filter is asked at indexes 0 and 1; one of them changing the image with
        // settings other than its defaults is enough. Otherwise the motive code stays 0, which
        // applyThumbnailResult takes as no motive found.
        const bool adjusted = (control->isFilterChangeImage(gradation, 0) && !control->hasFilterDefaults(gradation, 0))
            || (control->isFilterChangeImage(gradation, 1) && !control->hasFilterDefaults(gradation, 1));
        if (adjusted) {
            const CqvParameterSet parameters = control->getFilterParameter(gradation, -1);
            int motive = 1;
            int performed = 0;
            parameters.getValue("Motive", motive);
            parameters.getValue("PerformedAutoPip", performed);
            motiveCode = motiveCodeFromAutoAdjust(performed, motive);
        }
    }
    // The result is used before the control is removed. A failed run passes null, which changes no
    // thumbnail, but its control is still removed.
    applyThumbnailResult(id.toUtf8(), result.get(), motiveCode);
    taskControl().remove(id.toStdString());
}

void CqvGlobalFrameList::applyThumbnailResult(const QByteArray& controlId, const CqvBitmapBase* result, int motiveCode)
{
    if (!result) return;
    // The frame is found by control id, not by a remembered index, since entries may have been
    // moved or removed while the control ran. Without a match the result is dropped.
    for (CqvGlobalFrameListEntry* entry : qAsConst(mEntries)) {
        SqvFrameListSource* source = entry->getSource();
        const int index = entry->getFrameIndex();
        if (!source || index < 0 || index >= source->controlIds.size() || source->controlIds.at(index) != controlId)
            continue;
        CqvScanFrame* frame = source->frameAt(index);
        if (!frame) return;
        source->thumbnails[index]
            = frame->thumbnails().makeThumbnailImage(result, kThumbnailSide, source->info->rotation, source->info->mirrored);
        source->controlIds[index].clear();
        // A fresh adjustment that found no motive in the rendered image (image files), and any
        // adjustment of a high-dynamic-range frame, must not stay on the frame.
        if (frame->autoAdjustCheckPending()) {
            // Lowered before the test, so that one adjustment is checked against one result only.
            // In image file mode a result of 0 against a frame code of 4 resets the gradation; 0
            // against 0 changes nothing.
            frame->setAutoAdjustCheckPending(false);
            if (NqvSystem::isImageFileMode() && motiveCode == 0 && frame->getMotiveCode() != 0) {
                frame->resetGradation();
                entry->setMotiveCode(0);
            }
        }
        if (frame->getHdrMode()) {
            frame->resetGradation();
            entry->setMotiveCode(0);
        }
        // Announced last, so that whoever reads the entry now finds both the new thumbnail and the
        // final motive code.
        mModel->entryChanged(entry);
        return;
    }
}

// Takes ownership of the bitmap when the key has a source; on false it remains the caller's.
bool CqvGlobalFrameList::setSourceBitmap(int key, CqvBitmapBase* bitmap)
{
    const int index = indexOfSourceKey(key);
    SqvFrameListSource* source = sourceAt(index);
    if (!source) return false;
    // An overview run renews the picture after every strip of the source's prescan: the
    // picture kept for a cancel stays the one from before the prescan, not the last strip's.
    if (!mBusy || mReplacedKey != key) {
        // For key 2 the first strip stores the old picture, and later strips skip this block
        // because mReplacedKey is already 2. A strip for key 3 drops that picture and stores its
        // own source's.
        forgetReplacedPicture();
        if (mBusy) {
            // The preview of a prescan that may still be cancelled: the old picture is kept.
            mReplacedKey = key;
            // Released rather than copied, so the reset further down does not delete the old
            // picture.
            mReplacedBitmap.reset(source->info->bitmap.release());
            // One flag per slot, false for an empty one, so that positions still match in
            // cancelPrescan. They must be read before the loop below sets the flags.
            for (const CqvScanFrame* frame : qAsConst(source->frames))
                mReplacedAutoFrame << (frame && frame->getAutoFrameADF());
        }
    }
    source->info->bitmap.reset(bitmap);
    const QList<CqvGlobalFrameListEntry*> entries = entriesOfSourceAt(index);
    if (entries.isEmpty()) return true;
    renderEntryThumbnailAt(indexOfEntry(entries.first()), entries.first()->getScanFrame());
    emit signalSourceListUpdated();
    // With the option off the frames keep the flags they have.
    if (CqvSingleton<CqvFilterOptions>::instance().getAutoFrameADF())
        for (CqvGlobalFrameListEntry* entry : entries)
            if (CqvScanFrame* frame = entry->getScanFrame()) frame->setAutoFrameADF(true);
    return true;
}

// The three members are cleared together: the key says whether anything is stored, and the flags
// are appended to, so leftovers would shift them against the frames.
void CqvGlobalFrameList::forgetReplacedPicture()
{
    mReplacedKey = kNoSource;
    mReplacedBitmap.reset();
    mReplacedAutoFrame.clear();
}

void CqvGlobalFrameList::setBusy(bool busy)
{
    // A new source change: nothing stored before it can be cancelled any more.
    if (busy && !mBusy) forgetReplacedPicture();
    // Set before the queued call is posted, which tests it again when it runs: if a new change has
    // begun by then, the picture stored for that change is kept.
    mBusy = busy;
    // A cancelled prescan may end the change inside the cancel, which then still asks for
    // the picture back; once control is back in the event loop the change is over.
    if (!busy)
        QMetaObject::invokeMethod(
            this, [this] { if (!mBusy) forgetReplacedPicture(); }, Qt::QueuedConnection);
}

void CqvGlobalFrameList::cancelPrescan(int imageNumber)
{
    // Holder positions are keyed from 0, images numbered from 1.
    const int key = imageNumber - 1;
    // Image 3 gives key 2 and is restored only if the stored picture is that of key 2; otherwise
    // nothing changes.
    if (mReplacedKey == kNoSource || key != mReplacedKey) return;
    const int index = indexOfSourceKey(key);
    SqvFrameListSource* source = sourceAt(index);
    if (!source) {
        forgetReplacedPicture();
        return;
    }
    // Hands the old picture back and deletes the prescan's. If there was none before the prescan,
    // the source is without a picture again and its thumbnail stays as it is.
    source->info->bitmap.reset(mReplacedBitmap.release());
    // Flags are matched by position and both lengths are checked, as frames may have come or gone
    // since; a frame beyond the stored flags keeps its own.
    for (int i = 0; i < source->frameCount() && i < mReplacedAutoFrame.size(); ++i)
        if (CqvScanFrame* frame = source->frameAt(i)) frame->setAutoFrameADF(mReplacedAutoFrame.at(i));
    // Only now, since it clears the flags the loop above reads.
    forgetReplacedPicture();
    const QList<CqvGlobalFrameListEntry*> entries = entriesOfSourceAt(index);
    if (entries.isEmpty()) return;
    renderEntryThumbnailAt(indexOfEntry(entries.first()), entries.first()->getScanFrame());
    emit signalSourceListUpdated();
}

QImage CqvGlobalFrameList::entryThumbnail(int entryIndex) const
{
    const CqvGlobalFrameListEntry* entry = entryAt(entryIndex);
    if (!entry) return mDefaultThumbnail.copy();
    // An entry without a source gives a null image, not the default one that an unknown index
    // gets.
    return entry->getSource() ? entry->getSource()->thumbnailAt(entry->getFrameIndex()) : QImage();
}

QImage CqvGlobalFrameList::thumbnailOfScanFrame(const CqvScanFrame* frame) const
{
    const int index = indexOfScanFrame(frame);
    return index < 0 ? mDefaultThumbnail.copy() : entryThumbnail(index);
}

void CqvGlobalFrameList::setEntryThumbnail(int entryIndex, const QImage& image)
{
    CqvGlobalFrameListEntry* entry = entryAt(entryIndex);
    if (!entry || !entry->getSource()) return;
    SqvFrameListSource* source = entry->getSource();
    if (entry->getFrameIndex() < 0 || entry->getFrameIndex() >= source->thumbnails.size()) return;
    // Stored as given, without scaling or turning. The control id is left alone, so a render still
    // running for this frame will replace the image when it succeeds.
    source->thumbnails[entry->getFrameIndex()] = image;
    mModel->entryChanged(entry);
}
