// What the area's lower parts ask of it: each call goes to the part that owns the answer.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Display/qvNavigator.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Scan/qvScanFrame.h"

// ---- the zoom's questions ----

void CqvPreviewArea::linkFrameToInBitmapBlocks(CqvScanFrame* frame, bool linked)
{
    if (linked)
        connect(this, &CqvPreviewArea::signalInBitmapBlockChanged, frame,
            qOverload<CqvRect>(&CqvScanFrame::slotRequestUpdateOutBitmap), Qt::UniqueConnection);
    else
        disconnect(this, &CqvPreviewArea::signalInBitmapBlockChanged, frame,
            qOverload<CqvRect>(&CqvScanFrame::slotRequestUpdateOutBitmap));
}

QRegion CqvPreviewArea::getInBitmapValidRegion() const { return mBitmaps->getInBitmapValidRegion(); }
bool CqvPreviewArea::takesPartInPreview(const CqvScanFrame* frame) const { return mBitmaps->takesPartInPreview(frame); }
int CqvPreviewArea::getMaxScannerResolution() const { return mBitmaps->getMaxScannerResolution(); }
QPair<double, double> CqvPreviewArea::getADFResolution() const { return mBitmaps->getADFResolution(); }
void CqvPreviewArea::dropOverviewBitmaps() { mBitmaps->dropOverviewBitmaps(); }

void CqvPreviewArea::setCachedFrameBitmap(bool forBackFrame, CqvBitmapBase* bitmap)
{
    if (forBackFrame)
        mBitmaps->getBitmapCache().setBackFrameBitmap(bitmap);
    else
        mBitmaps->getBitmapCache().setFrontFrameBitmap(bitmap, false);
}

void CqvPreviewArea::clearCachedFrameBitmap(bool forBackFrame)
{
    if (forBackFrame)
        mBitmaps->getBitmapCache().clearBackFrameBitmap();
    else
        mBitmaps->getBitmapCache().clearFrontFrameBitmap();
}

void CqvPreviewArea::clearCachedFrontFrameImage() { mBitmaps->getBitmapCache().setFrontFrameImage(QImage()); }
void CqvPreviewArea::startFrontFrameCopy(bool processed) { mBitmaps->getBitmapCache().startFrontFrameCopy(processed); }
const CqvBitmapBase* CqvPreviewArea::overviewBackFrameBitmapLocked() const { return mBitmaps->overviewBackFrameBitmapLocked(); }

bool CqvPreviewArea::loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst)
{
    return mStoredPreviews->loadZoomedArea(allowPrescan, forcePrescan, cacheFirst);
}
void CqvPreviewArea::keepUnzoomedBitmaps() { mStoredPreviews->keepUnzoomedBitmaps(); }
void CqvPreviewArea::repaintWholePreview() { mStoredPreviews->repaintWholePreview(); }
void CqvPreviewArea::processPreview100ForBackFrame() { mStoredPreviews->processPreview100ForBackFrame(); }
void CqvPreviewArea::updateTonaquistAction() { mPreviewRequests->updateTonaquistAction(); }
void CqvPreviewArea::requestGradationAction(int type) { mPreviewRequests->requestGradationAction(type); }
void CqvPreviewArea::updateOutBitmapDisplayAll() { mDisplay->updateOutBitmapDisplayAll(); }
void CqvPreviewArea::slotDynamicCursorConditionsChanged() { mMasks->slotDynamicCursorConditionsChanged(); }

QString CqvPreviewArea::getFilterActionName() const { return mFilterActions->getFilterActionName(); }
int CqvPreviewArea::getFilterActionType() const { return mFilterActions->getFilterActionType(); }
void CqvPreviewArea::clearFilterAction() { mFilterActions->clearFilterAction(); }
const CqvPolygonD& CqvPreviewArea::getCalibrationPolygonInches() const { return mMarks->getCalibrationPolygonInches(); }

CqvSizeT<int> CqvPreviewArea::getWidgetSize() const { return mMouse->getWidgetSize(); }
QTransform CqvPreviewArea::getPreviewTransform() const { return mMouse->getPreviewTransform(); }
void CqvPreviewArea::mouseMoved(const CqvPointD& position, Qt::KeyboardModifiers modifiers)
{
    mMouse->mouseMoved(position, modifiers);
}
void CqvPreviewArea::previewWidgetResized() { mMouse->previewWidgetResized(); }

bool CqvPreviewArea::hasNavigator() const { return getNavigator() != nullptr; }
bool CqvPreviewArea::isNavigatorInOverviewMode() const { return getNavigator() && getNavigator()->isOverviewMode(); }
void CqvPreviewArea::setNavigatorMode(int mode) { mNavigatorLink->setNavigatorMode(mode); }
void CqvPreviewArea::resetNavigator() { mNavigatorLink->resetNavigator(); }
void CqvPreviewArea::showNavigatorFrontFrameOverview() { mNavigatorLink->showNavigatorFrontFrameOverview(); }
void CqvPreviewArea::setNavigatorVisibleAreaCentre(const CqvPointD& centreInches)
{
    if (CqvNavigator* navigator = getNavigator()) navigator->setVisibleAreaCentre(centreInches);
}
void CqvPreviewArea::applyNavigatorVisibleArea(bool quickPreview)
{
    if (CqvNavigator* navigator = getNavigator()) navigator->applyVisibleArea(quickPreview);
}
void CqvPreviewArea::setNavigatorOrientation(bool rotated, bool flipH, bool flipV, double width, double height)
{
    if (CqvNavigator* navigator = getNavigator()) navigator->setOrientation(rotated, flipH, flipV, width, height);
}

// ---- the bitmaps' questions ----

bool CqvPreviewArea::isPreview100PrescanRunning() const { return mPrescan->isPreview100PrescanRunning(); }
void CqvPreviewArea::updateOutBitmapDisplay(const CqvRect& rect, bool redrawFlag)
{
    mDisplay->updateOutBitmapDisplay(rect, redrawFlag);
}
void CqvPreviewArea::emitInBitmapBlockChangedAll() { mDisplay->emitInBitmapBlockChangedAll(); }
void CqvPreviewArea::collectPreview100Block() { mDisplay->collectPreview100Block(); }
void CqvPreviewArea::collectDraggedPreviewBlock() { mDisplay->collectDraggedPreviewBlock(); }
void CqvPreviewArea::setMonitorImageFromOutBitmap(bool errorMarks) { mDisplay->setMonitorImageFromOutBitmap(errorMarks); }
bool CqvPreviewArea::hasExtremeMarkLevels() const { return mMarks->hasExtremeMarkLevels(); }
void CqvPreviewArea::markExtremePoints(CqvBitmapBase* block) const { mMarks->markExtremePoints(block); }
void CqvPreviewArea::updateNavigatorImage(const QPixmap& pixmap, bool drawFrames)
{
    mNavigatorLink->updateNavigatorImage(pixmap, drawFrames);
}
void CqvPreviewArea::updateNavigatorHighResolution()
{
    if (CqvNavigator* navigator = getNavigator()) navigator->updateHighResolution();
}
