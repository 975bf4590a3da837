// The operations on the list of scan frames and its front frame: choosing and stepping through
// the front frame, the user's delete and reset commands, duplicating, maximising and turning a
// frame, unique frame names, and what follows a change of the front frame.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvSingleton.h"
#include "Calibration/qvAutoFrameIT8.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvMaskList.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"

#include <QtCore/QMutexLocker>

#include <algorithm>

// ---- the front frame ----

void CqvPreviewArea::slotChangeFrontFrame(int index)
{
    if (index >= 0 && size_t(index) < mScanFrames.size() && size_t(index) != mFrontFrameIndex) {
        // The old front frame's previews are of no use to the new one.
        getPreviewActions().clear();
        disconnectFrontFrame();
        {
            QMutexLocker locker(&mBitmaps->outBitmapMutex());
            mFrontFrameIndex = size_t(index);
        }
        connectFrontFrame(false);
        if (const CqvScanFrame* front = getFrontFrame())
            slotRepaintPreview(front->getPixelRect(true), nullptr);
        else
            drawScanFrames(false, false);
    }
    if (mZoom->isZoomed(0.0)) mZoom->slotZoomToFrontFrame();
}

void CqvPreviewArea::slotNextScanFrame()
{
    const size_t count = mScanFrames.size();
    if (count == 0) return;
    slotChangeFrontFrame(int((mFrontFrameIndex + 1) % count));
}

void CqvPreviewArea::slotPreviousScanFrame()
{
    const size_t count = mScanFrames.size();
    if (count == 0) return;
    slotChangeFrontFrame(int((mFrontFrameIndex + count - 1) % count));
}

// ---- the user's commands ----

void CqvPreviewArea::slotDeleteFrontScanFrame()
{
    const CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    const CqvRect pixels = front->getPixelRect(true);
    deleteScanFrame(mFrontFrameIndex);
    // During a source switch the list repaints once it has rebuilt the frames.
    if (!CqvSingleton<CqvGlobalFrameList>::instance().sourceSwitchInProgress()) mCollect->repaintRect(pixels, nullptr);
}

void CqvPreviewArea::slotDeleteScanFrameUserInitiated()
{
    // A zoomed view shows part of the frames only: nothing is deleted from it.
    if (!mZoom->isZoomed(0.0)) {
        if (mScanFrames.size() < 2)
            slotResetToDefaultScanFrames();
        else
            deleteScanFrame(mFrontFrameIndex);
    }
    mPreviewRequests->updateTonaquistAutoAction();
    // The densitometer shows the orientation of whichever frame is in front now.
    mDensitometers->updateOrientationButtonsAndLabel();
    drawScanFrames(false, false);
}

void CqvPreviewArea::slotResetAll()
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    for (const QString& id : {CqvPreviewAreaFilterActions::qlrMarkerMaskId(), CqvPreviewAreaFilterActions::iqlrRubberMaskId()})
        if (masks.contains(id)) masks.removeMask(id);
    if (!mZoom->isZoomed(0.0)) slotResetToDefaultScanFrames();
    drawScanFrames(false, false);
}

void CqvPreviewArea::slotResetToDefaultScanFrames()
{
    deleteAllScanFrames(true);
    slotUpdateNonFrontScanFrames(mZoom->getVisibleArea());
    addDefaultScanFrames(true);
    if (CqvScanFrame* front = getFrontFrame()) front->slotRequestUpdateOutBitmap(front->getPixelRect(true));
    mDensitometers->getDensitometer()->slotResetOutputRotationButtons();
}

void CqvPreviewArea::slotMaximiseScanframe()
{
    CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    front->beginGeometryChange();
    CqvRotatedRectD area(mZoom->getAreaInches(), 0.0);
    area.normalize();
    front->setAreaInches(area);
    front->endGeometryChange();
}

void CqvPreviewArea::slotSetFrontScanFrameAreaInches(CqvRotatedRectD area)
{
    if (CqvScanFrame* front = getFrontFrame()) front->setAreaInches(area);
}

void CqvPreviewArea::slotSetCalibrationPolygonFromFrontFrame()
{
    const CqvScanFrame* front = getFrontFrame();
    if (!front || !(mMarks->isIT8CalibrationMode() || mMarks->isPrinterCalibrationMode())) return;
    mMarks->setCalibrationPolygonInches(CqvAutoFrameIT8::reorderCorners(front->getAreaInches().cornerPoints(),
        mZoom->isRotatedToWidget(), mZoom->isFlippedHToWidget(), mZoom->isFlippedVToWidget()));
}

// ---- what follows a change of the front frame ----

void CqvPreviewArea::slotFrontFrameColorModeChanged()
{
    mMarks->resetExtremePointInformation();
    mPreviewRequests->updateGradationHistogramAction();
}

void CqvPreviewArea::slotFrontFrameDimensionsChanged()
{
    clearBitmapCacheFrames();
    mMarks->resetExtremePointInformation();
    mZoom->slotUpdateZoomRangeAndScale();
    mPreviewRequests->updateTonaquistAction();
    if (!mPreviewRequests->updateTonaquistAutoAction()) mPreviewRequests->updateGradationHistogramAction();
    // A frame focused on itself keeps its focus point in the middle unless the user picked it;
    // a point found in the preview image is searched again in the new area. Another focus mode,
    // or a point the user chose, stays as it is.
    CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    const SqvFocusInfo& focus = front->getFocusInfo();
    if (focus.doAutoFocus != 1 || focus.userPoint) return;
    if (focus.foundPoint)
        emit signalRecalculateAutoFocusPosition();
    else
        front->scanType().setAutoFocusToCentre(1, false);
}

void CqvPreviewArea::slotFrontFrameDeepstackChanged(bool on)
{
    mMarks->resetExtremePointInformation();
    mPreviewRequests->updateTonaquistAction();
    if (!mPreviewRequests->updateTonaquistAutoAction()) mPreviewRequests->updateGradationHistogramAction();
    emit signalFrontDeepstackChanged(on);
    emit signalUpdateDeepstackAction();
}

// ---- frames made from frames ----

void CqvPreviewArea::duplicateFrontScanFrame()
{
    const CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    CqvScanFrame* copy = CqvScanFrame::createCopy(*front, true);
    if (!copy) return;
    addScanFrame(copy, false);
    copy->slotRequestUpdateOutBitmap(copy->getPixelRect(true));
    drawScanFrames(false, false);
}

void CqvPreviewArea::turnScanFrameArea(CqvScanFrame* frame)
{
    if (!frame) return;
    const CqvRotatedRectD turned = frame->getAreaInches().rotatedQuarterTurn();
    const CqvRectD newBounds = turned.boundingRect();
    if (!newBounds.isInside(mZoom->getAreaInches())) return;
    const CqvRectD oldBounds = frame->getAreaInches().boundingRect();
    CqvScanFrame* front = getFrontFrame();
    if (front) front->beginGeometryChange();
    frame->setAreaInches(turned);
    frame->slotRequestUpdateOutBitmap(frame->getPixelRect(true));
    slotUpdateNonFrontScanFrames(CqvRectD(std::min(oldBounds.left, newBounds.left), std::min(oldBounds.top, newBounds.top),
        std::max(oldBounds.right, newBounds.right), std::max(oldBounds.bottom, newBounds.bottom)));
    if (front) front->endGeometryChange();
}

// ---- names and positions ----

bool CqvPreviewArea::frameNameExists(const QString& name) const
{
    return std::any_of(mScanFrames.begin(), mScanFrames.end(),
        [&name](const CqvScanFrame* frame) { return frame && frame->getName() == name; });
}

QString CqvPreviewArea::uniqueFrameName(const QString& name) const
{
    QString candidate = name;
    for (int n = 2; frameNameExists(candidate); ++n) {
        // New frames are named after the first frame, with the smallest free number.
        if (!mScanFrames.empty() && mScanFrames.front()) candidate = mScanFrames.front()->getName();
        const QString current = QStringLiteral(" (%1)").arg(n);
        const QString next = QStringLiteral(" (%1)").arg(n + 1);
        const int at = candidate.lastIndexOf(current);
        if (at >= 0)
            candidate.replace(at, current.size(), next);
        else
            candidate += current;
    }
    return candidate;
}

size_t CqvPreviewArea::findScanFrame(const CqvScanFrame* frame) const
{
    return frame ? indexOfScanFrame(frame) : mScanFrames.size();
}

void CqvPreviewArea::freeAllFrameBitmaps100()
{
    for (CqvScanFrame* frame : mScanFrames)
        if (frame) frame->bitmaps().dropScanBitmaps();
}
