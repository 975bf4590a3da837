// The previews that the front frame's filter panels get from the preview: which preview action
// a panel's request becomes, the automatic previews after a change of the front frame, and the
// automatic negative conversion computed once from the prescan.
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewActionBitmapForFilter.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvScanFrameInfo.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
#include <memory>

namespace {
const QString& gradation()
{
    static const QString name = QLatin1String(NqvControlId::qvGradation);
    return name;
}

const QString& tonaquist()
{
    static const QString name = QLatin1String(NqvControlId::qvTonaquist);
    return name;
}

bool hiResPrescanOn()
{
    // A factor of 1 is a plain prescan: the switch is off.
    return CqvSingleton<CqvFilterOptions>::instance().getHiResPrescanFactor() > 1;
}
} // namespace

CqvPreviewAreaPreviewRequests::CqvPreviewAreaPreviewRequests(CqvPreviewBitmapsContext& area) : mArea(area)
{
}

void CqvPreviewAreaPreviewRequests::addBitmapAction(const QString& filterName, int type)
{
    mArea.getPreviewActions().addAction(new CqvPreviewActionBitmapForFilter(&mArea, filterName, type));
}

void CqvPreviewAreaPreviewRequests::requestBitmapAction(const QString& filterName, int type)
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    switch (type) {
    case 1:
    case 2:
        // The image automatics compute on a thread of their own and ask for their bitmap there.
        mArea.emitDoGradationDialog(false, true);
        mArea.emitDoHistogramDialog(false);
        front->thumbnails().startImageAutomatics(type);
        return;
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 13:
    case 21: break;
    default:
        // A filter that asks for a preview of its own is switched on first, its panel told
        // without a new run.
        front->filters().setFilterEnabledAndNotify(filterName, 0, true);
        break;
    }
    // The histogram previews wait for a pause in the changes: one change reaches this through
    // several of the frame's updates, and each waiting action would count the same histograms
    // again on this thread. The newest request replaces a waiting one, as the panel shows the
    // last delivery anyway.
    if (type == CqvPreviewActionPip::kTypeHistogram || type == CqvPreviewActionPip::kTypeOutputHistogram)
        mArea.getPreviewActions().removeActionsOfType(type);
    addBitmapAction(filterName, type);
}

void CqvPreviewAreaPreviewRequests::requestAutoPip()
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    mArea.emitActionToFilter(
        gradation(), std::make_shared<const SqvFilterActionRequest>(5, front ? front->getColorMode() : 0));
}

void CqvPreviewAreaPreviewRequests::applyAutoAdjust(const std::pair<int, int>& descriptor)
{
    // Pipette 0 names no computation: the motive the frame took is all there is.
    if (descriptor.first == 1 || descriptor.first == 2) requestGradationAction(descriptor.first);
}

bool CqvPreviewAreaPreviewRequests::isPreviewTooSmallForAutomatics() const
{
    // The automatics read the histogram of the frame's part of the preview: below about a
    // hundred by a hundred pixels its tails are too thin for the black and white points.
    constexpr double kMinimumPixels = 100.0 * 100.0;
    const CqvScanFrame* front = mArea.getFrontFrame();
    const CqvPointD ppi = mArea.zoom().getPixelsPerInch();
    if (!front || ppi.x <= 0.0 || ppi.y <= 0.0) return false;
    const CqvRectD box = front->getAreaInches().boundingRect();
    return box.width() * ppi.x * box.height() * ppi.y < kMinimumPixels;
}

bool CqvPreviewAreaPreviewRequests::updateTonaquistAutoAction()
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front || front->getFilmType() != CqvScanFrameInfo::kFilmNegative) return false;
    const CqvParameterSet set = front->getFilterParameter(tonaquist(), -1);
    if (!set.contains("IsAutoMode")) return false;
    bool autoMode = false;
    set.getValue("IsAutoMode", autoMode);
    if (autoMode) {
        mArea.getPreviewActions().removeActionsOfType(11);
        addBitmapAction(tonaquist(), 11);
    }
    return autoMode;
}

void CqvPreviewAreaPreviewRequests::updateTonaquistAction()
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front || front->getFilmType() != CqvScanFrameInfo::kFilmNegative) return;
    mArea.getPreviewActions().removeActionsOfType(13);
    addBitmapAction(tonaquist(), 13);
}

void CqvPreviewAreaPreviewRequests::updateHiResGradationAction()
{
    if (!hiResPrescanOn()) return;
    mArea.getPreviewActions().removeActionsOfType(10);
    if (mArea.getFrontFrame()) addBitmapAction(gradation(), 10);
}

void CqvPreviewAreaPreviewRequests::updateGradationHistogramAction()
{
    // Without a high-resolution prescan only an overview of a 100 % area asks for it: the shown
    // 100 % preview answers the histogram from its own bitmaps.
    if (!hiResPrescanOn() && (!mArea.zoom().getPreview100Area().hasArea() || mArea.zoom().isPreview100Shown())) return;
    mArea.getPreviewActions().removeActionsOfType(21);
    mArea.getPreviewActions().removeActionsOfType(10);
    if (mArea.getFrontFrame()) addBitmapAction(gradation(), 21);
}

void CqvPreviewAreaPreviewRequests::updatePreviewActions()
{
    updateTonaquistAction();
    if (!updateTonaquistAutoAction()) updateGradationHistogramAction();
}

void CqvPreviewAreaPreviewRequests::slotUpdateOutputHistogram(CqvBitmapBaseSPtr bitmap, CqvPolygonD polygon)
{
    auto* frame = qobject_cast<CqvScanFrame*>(sender());
    if (!frame || frame != mArea.getFrontFrame()) return;
    CqvControl* control = frame->getControl();
    CqvPreviewActionBitmapForFilter action(&mArea, gradation(), 21);
    action.setDeliveryData(bitmap, polygon, control ? control->getFilter(gradation()) : nullptr);
    action.performAction();
}

void CqvPreviewAreaPreviewRequests::slotFrontFrameUpdateHistogram()
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    if (front->getFilmType() != int(o.getPosNegMode())) {
        o.setPosNegMode(front->getFilmType());
        requestBitmapAction(tonaquist(), 13);
        if (updateTonaquistAutoAction()) return;
    }
    requestGradationAction(21);
}

void CqvPreviewAreaPreviewRequests::updatePerformedAutoPip()
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    mPerformedAutoPip = 0;
    const CqvParameterSet set = front->getFilterParameter(gradation(), -1);
    set.getValue("PerformedAutoPip", mPerformedAutoPip);
}

int CqvPreviewAreaPreviewRequests::takePerformedAutoPip()
{
    const int pending = mPerformedAutoPip;
    mPerformedAutoPip = 0;
    return pending;
}

void CqvPreviewAreaPreviewRequests::performTonaquistAutoOnFrontFrame()
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!CqvSingleton<CqvFilterOptions>::instance().isNegativeMode() || !front) return;
    if (!front->hasFilter(tonaquist())) {
        qvDebug("CqvPreviewArea::performTonaquistAutoOnFrontFrame : Error: Tonaquist filter missing in Negative mode!");
        return;
    }
    const CqvParameterSet set = front->getFilterParameter(tonaquist(), -1);
    bool autoMode = false;
    set.getValue("IsAutoMode", autoMode);
    if (!autoMode) return;
    const SqvActionSnapshot::Frame frame = mArea.bitmaps().captureActionSnapshot(front, false).front;
    CqvBitmapBaseSPtr copy;
    CqvPolygonD polygon;
    {
        // The copy is made under the lock of the bitmaps it reads, like every filter-action copy.
        QMutexLocker locker(&mArea.bitmaps().inBitmapMutex());
        if (mArea.bitmaps().validRegionLocked().isEmpty() || mArea.bitmaps().validRegionLocked().begin() == mArea.bitmaps().validRegionLocked().end()) return;
        if (mArea.bitmaps().validRegionLocked().rectCount() > 1)
            qvDebug("CqvPreviewArea::performTonaquistAutoOnFrontFrame : Error: mInBitmapValidRegion consists of more "
                    "than one rectangle!");
        const QRect first = *mArea.bitmaps().validRegionLocked().begin();
        const CqvRect rect(std::max(frame.pixelRect.left, first.left()), std::max(frame.pixelRect.top, first.top()),
            std::min(frame.pixelRect.right, first.right() + 1), std::min(frame.pixelRect.bottom, first.bottom() + 1));
        if (rect.right <= rect.left || rect.bottom <= rect.top) return;
        if (frame.deepstack && mArea.bitmaps().inBitmapDeepstackLocked()) copy.reset(mArea.bitmaps().inBitmapDeepstackLocked()->getBlock(rect, 0));
        if (!copy && mArea.bitmaps().inBitmapLocked()) copy.reset(mArea.bitmaps().inBitmapLocked()->getBlock(rect, 0));
        if (!copy) return;
        for (const CqvPointD& p : frame.outlinePixels.points()) polygon.append(CqvPointD(p.x - rect.left, p.y - rect.top));
    }
    mArea.emitActionToFilter(tonaquist(), std::make_shared<const SqvFilterActionRequestFromBitmap>(11, copy, polygon));
}
