// Every way a scan frame leaves the preview ends in one removal step, which keeps the front
// index, the undo stacks, the global frame list, the update requests and the connections
// consistent; and the cut-out of the display bitmap around a point.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"

#include "Base/qvSingleton.h"
#include "Control/qvControlId.h"
#include "Filters/qvFilterCMS.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvNavigator.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBinding.h"
#include "Scan/qvScanFrameFilters.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
#include <functional>

namespace {
CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}
} // namespace

void CqvPreviewArea::releaseDefectMarkerMasks(CqvScanFrame* frame)
{
    if (!frame) return;
    // A frame's masks belong to it alone (a copied frame keeps its own), so they go with it.
    frame->filters().removeAllFilterMasks();
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    const std::pair<QString, const char*> owners[] = {
        {NqvControlId::makeControlId(QLatin1String(NqvControlId::qvQLR_), 1), "Descratch_MarkerMaskID"},
        {NqvControlId::makeControlId(QLatin1String(NqvControlId::qvIQLRFilter1_), 1), "iQLR_MarkerMaskID"},
    };
    for (const auto& owner : owners) {
        if (!frame->hasFilter(owner.first)) continue;
        QString id;
        frame->getFilterParameter(owner.first, -1).getString(owner.second, id);
        if (!id.isEmpty() && masks.contains(id)) masks.removeMask(id);
    }
}

void CqvPreviewArea::removeScanFrame(size_t position, bool releaseMarkers)
{
    if (position >= mScanFrames.size()) return;
    getPreviewActions().clear();
    // A tracker holds plain frame pointers: it goes before any frame does.
    mMouse->deleteMouseTracker();
    CqvScanFrame* frame = mScanFrames[position];
    const bool wasFront = position == mFrontFrameIndex;
    // While the list switches its source it is rebuilding its entries itself.
    CqvGlobalFrameList& list = frameList();
    if (!list.sourceSwitchInProgress()) {
        const int row = getGlobalFrameListIndex(frame);
        if (row >= 0) list.removeEntry(row, false);
    }
    emit signalRemoveUndoStack(frame->getUndoStack());
    if (wasFront) disconnectFrontFrame();
    if (releaseMarkers) releaseDefectMarkerMasks(frame);
    frame->binding().releaseControl();
    frame->disconnectFromOptions();
    disconnect(frame, &CqvScanFrame::signalDimensionsChanged, this, nullptr);
    disconnect(this, &CqvPreviewArea::signalInBitmapBlockChanged, frame, nullptr);
    disconnect(frame, &CqvScanFrame::signalOutBitmapChanged, this, nullptr);
    {
        mCollect->forgetFrameInUpdateRequests(frame);
    }
    {
        // The collect thread walks the list and the index under this mutex.
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        // The front frame stays the same frame, or the previous one takes its place.
        if (position < mFrontFrameIndex || (wasFront && position > 0)) --mFrontFrameIndex;
        mScanFrames.erase(mScanFrames.begin() + std::ptrdiff_t(position));
    }
    if (mLastMovedFrame == frame) mLastMovedFrame = nullptr;
    emit signalScanFrameDeleted(frame);
    delete frame;
    if (wasFront && !mScanFrames.empty()) connectFrontFrame(false);
}

void CqvPreviewArea::deleteScanFrame(size_t position)
{
    if (position >= mScanFrames.size()) return;
    releaseDefectMarkerMasks(mScanFrames[position]);
    // The navigator keys its thumbnails by frame: the entry goes before the frame does.
    if (getNavigator()) getNavigator()->removeFrame(mScanFrames[position]);
    removeScanFrame(position, true);
    mLastMovedFrame = getFrontFrame();
    emit signalScanFramesDeleted();
}

void CqvPreviewArea::deleteScanFrameAt(int index)
{
    if (index < 0 || size_t(index) >= mScanFrames.size()) return;
    // The shown 100 % preview is the front frame's: that frame stays while it is shown.
    if (mZoom->isPreview100Shown() && size_t(index) == mFrontFrameIndex) return;
    const CqvRect pixels = mScanFrames[size_t(index)]->getPixelRect(true);
    deleteScanFrame(size_t(index));
    mCollect->repaintRect(pixels, nullptr);
}

void CqvPreviewArea::deleteAllScanFrames(bool releaseMarkers)
{
    while (!mScanFrames.empty()) removeScanFrame(0, releaseMarkers);
    mLastMovedFrame = getFrontFrame();
    emit signalScanFramesDeleted();
}

void CqvPreviewArea::deleteScanFramesInVisibleArea()
{
    bool removed = false;
    for (size_t i = mScanFrames.size(); i-- > 0;) {
        const CqvScanFrame* frame = mScanFrames[i];
        if (!frame || !frame->getAreaInches().boundingRect().isInside(mZoom->getVisibleAreaInches()))
            continue;
        removeScanFrame(i, true);
        removed = true;
    }
    mLastMovedFrame = getFrontFrame();
    if (removed) emit signalScanFramesDeleted();
}

void CqvPreviewArea::reduceSourceToFirstFrame(int sourceIndex)
{
    CqvGlobalFrameList& list = frameList();
    const QList<int> entries = list.entryIndicesOfSourceAt(sourceIndex);
    if (entries.size() < 2) return;
    const bool current = sourceIndex == list.currentSourceIndex();
    for (int n = entries.size() - 1; n >= 1; --n) {
        if (current)
            deleteScanFrameAt(n);
        else
            list.removeEntry(entries.at(n), true);
    }
}

bool CqvPreviewArea::deleteGlobalFrameListEntries(QList<int> entries)
{
    CqvGlobalFrameList& list = frameList();
    bool result = true;
    // From the last row up: a removal moves the rows behind it, never the ones before.
    std::sort(entries.begin(), entries.end(), std::greater<int>());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    const CqvLightTableLink* lightTable = CqvLightTableLink::current();
    const bool lightTableBusy = lightTable && lightTable->isBusy();
    for (int entry : qAsConst(entries)) {
        if (!list.entryAt(entry)) continue;
        const int source = list.sourceIndexOfEntry(entry);
        // Each image of a multi-image source has its own stored preview.
        if (source >= 0 && CqvSingleton<CqvFilterOptions>::instance().getMultiImageScanner())
            mStoredPreviews->removePreviewFilesOfSource(source);
        if (source != list.currentSourceIndex()) {
            list.removeEntry(entry, true);
            continue;
        }
        // A light table at work may be switching the current source: its frames stay.
        if (lightTableBusy) continue;
        if (source == -1 && list.entryCount() == 1) {
            slotResetToDefaultScanFrames();
            result = false;
            continue;
        }
        deleteScanFrameAt(list.entryIndicesOfSource(nullptr, false).indexOf(entry));
    }
    // The series is complete: a source it left without frames leaves the list, and when that
    // was the current one the list makes another current and says so.
    list.removeEmptySources();
    return result;
}

CqvBitmapBase* CqvPreviewArea::cutOutAroundPoint(const CqvPointD& point, int radius) const
{
    if (radius < 1) return nullptr;
    CqvBitmapBase* cut = nullptr;
    {
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        if (!mBitmaps->outBitmapLocked()) return nullptr;
        const CqvPointT<int> p = mZoom->inchesToPreviewPixel(point);
        // 2 r - 1 pixels square, centred on the pixel: right and bottom are exclusive.
        cut = mBitmaps->outBitmapLocked()->getBlock(CqvRect(p.x - radius + 1, p.y - radius + 1, p.x + radius, p.y + radius), 0);
    }
    // The copy is the caller's own: it leaves the working colour space outside the lock.
    if (cut && needsConversionFromWorkingProfile(cut)) convertBitmapFromWorkingProfile(cut);
    return cut;
}
