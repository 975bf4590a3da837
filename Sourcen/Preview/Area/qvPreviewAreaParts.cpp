// What the area's lower parts ask of it: each call goes to the part that owns the answer.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Display/qvNavigator.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Scan/qvScanFrame.h"

// ---- the zoom's questions ----

void CqvPreviewArea::linkFrameToInBitmapBlocks(CqvScanFrame* frame, bool linked)
{
    // Both branches must name the same signal and the same CqvRect overload, because disconnect
    // cuts only the pair it is given. UniqueConnection makes a repeated call with linked set to
    // true harmless: Qt refuses the second connection, so the frame does not get each changed
    // block twice.
    if (linked)
        connect(this, &CqvPreviewArea::signalInBitmapBlockChanged, frame,
            qOverload<CqvRect>(&CqvScanFrame::slotRequestUpdateOutBitmap), Qt::UniqueConnection);
    else
        disconnect(this, &CqvPreviewArea::signalInBitmapBlockChanged, frame,
            qOverload<CqvRect>(&CqvScanFrame::slotRequestUpdateOutBitmap));
}

// The one-line forwarders dereference their part without a null test, so they may be called only
// while the area holds that part. The navigator itself is treated differently further down, as it
// may be absent.
QRegion CqvPreviewArea::getInBitmapValidRegion() const { return mBitmaps->getInBitmapValidRegion(); }
bool CqvPreviewArea::takesPartInPreview(const CqvScanFrame* frame) const { return mBitmaps->takesPartInPreview(frame); }
int CqvPreviewArea::getMaxScannerResolution() const { return mBitmaps->getMaxScannerResolution(); }
QPair<double, double> CqvPreviewArea::getADFResolution() const { return mBitmaps->getADFResolution(); }
void CqvPreviewArea::dropOverviewBitmaps() { mBitmaps->dropOverviewBitmaps(); }
// Masks are reset by the filter actions, not by mMasks, which is asked below only about the
// dynamic cursor.
void CqvPreviewArea::resetAllMasks() { mFilterActions->resetAllMasks(); }

void CqvPreviewArea::setCachedFrameBitmap(bool forBackFrame, CqvBitmapBase* bitmap)
{
    // The flag picks the cache entry: true is the back frame, false the front frame. A caller that
    // wants to drop the bitmap later has to pass the same value to clearCachedFrameBitmap.
    if (forBackFrame)
        mBitmaps->getBitmapCache().setBackFrameBitmap(bitmap);
    else
        mBitmaps->getBitmapCache().setFrontFrameBitmap(bitmap, false);
}

void CqvPreviewArea::clearCachedFrameBitmap(bool forBackFrame)
{
    // This goes to the cached bitmap of one side. The front frame's cached QImage is emptied
    // through its own call, clearCachedFrontFrameImage.
    if (forBackFrame)
        mBitmaps->getBitmapCache().clearBackFrameBitmap();
    else
        mBitmaps->getBitmapCache().clearFrontFrameBitmap();
}

// A default-constructed QImage is a null image, so storing one serves as the clear.
void CqvPreviewArea::clearCachedFrontFrameImage() { mBitmaps->getBitmapCache().setFrontFrameImage(QImage()); }
void CqvPreviewArea::startFrontFrameCopy(bool processed) { mBitmaps->getBitmapCache().startFrontFrameCopy(processed); }
// No lock is taken by this forwarder; it hands the pointer through as it gets it.
const CqvBitmapBase* CqvPreviewArea::overviewBackFrameBitmapLocked() const { return mBitmaps->overviewBackFrameBitmapLocked(); }

bool CqvPreviewArea::loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst)
{
    // Three bools follow each other here, so a swapped pair would compile without a warning. Keep
    // the order the same as in the stored previews' method.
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

// The area can be without a navigator, and then getNavigator() gives null.
// isNavigatorInOverviewMode therefore answers false in two cases, with no navigator and with one
// in another mode; a caller that must tell them apart asks hasNavigator as well.
bool CqvPreviewArea::hasNavigator() const { return getNavigator() != nullptr; }
bool CqvPreviewArea::isNavigatorInOverviewMode() const { return getNavigator() && getNavigator()->isOverviewMode(); }
// These three go through mNavigatorLink, which is called without a test, while the setters after
// them reach the navigator directly and check for null first.
void CqvPreviewArea::setNavigatorMode(int mode) { mNavigatorLink->setNavigatorMode(mode); }
void CqvPreviewArea::resetNavigator() { mNavigatorLink->resetNavigator(); }
void CqvPreviewArea::showNavigatorFrontFrameOverview() { mNavigatorLink->showNavigatorFrontFrameOverview(); }
void CqvPreviewArea::setNavigatorVisibleAreaCentre(const CqvPointD& centreInches)
{
    // Without a navigator the centre is dropped and not kept here, so a navigator that appears
    // later has to be given its position anew. The same holds for the visible area and the
    // orientation below.
    if (CqvNavigator* navigator = getNavigator()) navigator->setVisibleAreaCentre(centreInches);
}
void CqvPreviewArea::applyNavigatorVisibleArea(bool quickPreview)
{
    if (CqvNavigator* navigator = getNavigator()) navigator->applyVisibleArea(quickPreview);
}
void CqvPreviewArea::setNavigatorOrientation(bool rotated, bool flipH, bool flipV, double width, double height)
{
    // Bools and doubles convert into each other silently in C++, so the compiler does not catch
    // arguments in the wrong order: first the rotation and the two flips, then width and height.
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
// The const covers the area only. The block comes in as a non-const pointer, so the marks part can
// write into its pixels.
void CqvPreviewArea::markExtremePoints(CqvBitmapBase* block) const { mMarks->markExtremePoints(block); }
void CqvPreviewArea::updateNavigatorImage(const QPixmap& pixmap, bool drawFrames)
{
    mNavigatorLink->updateNavigatorImage(pixmap, drawFrames);
}
void CqvPreviewArea::updateNavigatorHighResolution()
{
    if (CqvNavigator* navigator = getNavigator()) navigator->updateHighResolution();
}

// ---- the display's questions ----

void CqvPreviewArea::frameOrientationChanged(const CqvScanFrame* frame) { CqvPreviewAreaGlobalList::frameOrientationChanged(frame); }
QTransform CqvPreviewArea::getDisplayTransform(const CqvSizeT<int>& size) const { return mMouse->getDisplayTransform(size); }
QTransform CqvPreviewArea::getInchesToDisplayTransform(const CqvSizeT<int>& size, const CqvRectD& rect) const
{
    return mMouse->getInchesToDisplayTransform(size, rect);
}
size_t CqvPreviewArea::findScanFrameAt(const CqvPointD& point) const { return mMouse->findScanFrameAt(point); }
bool CqvPreviewArea::isFrontFrameDrawn() const { return mMouse->isFrontFrameDrawn(); }
QString CqvPreviewArea::getCurrentMaskName() const { return mFilterActions->getCurrentMaskName(); }

void CqvPreviewArea::connectNavigator(CqvNavigator* navigator)
{
    // This is a plain connection without UniqueConnection, so call it once for each navigator: a
    // second call would run setFrontFrame twice for every change. Qt removes the connection by
    // itself when the navigator is destroyed.
    connect(this, qOverload<CqvScanFrame*>(&CqvPreviewArea::signalFrontFrameChanged), navigator,
        &CqvNavigator::setFrontFrame);
}

void CqvPreviewArea::connectMovingDensitometer(CqvDensitometer* moving)
{
    // The connections of the moving densitometer are plain ones too, so running this again for the
    // same object would double each of them.
    connect(this, &CqvPreviewArea::signalFrontProcessListAndFiltersChanged, moving,
        &CqvDensitometer::slotSetProcessListAndFilters);
    connect(this, &CqvPreviewArea::signalOutBitmapBlockChanged, moving, &CqvDensitometer::slotPreviewBitmapBlockChanged);
    // This one runs the other way: the densitometer asks and the area answers.
    connect(moving, &CqvDensitometer::signalWantExtremePointMarked, this, &CqvPreviewArea::slotWantExtremePointMarked);
    // A signal is connected to a signal here. When the area emits its own, the densitometer emits
    // the one of the same name, and whoever listens to the densitometer hears it without knowing
    // the area.
    connect(this, &CqvPreviewArea::signalSetDensiORLabel, moving, &CqvDensitometer::signalSetDensiORLabel);
    // The receiver is the densitometers part and not the moving densitometer, so this connection
    // stays when the moving one is destroyed. Calling the function for a further densitometer adds
    // another one, and the part would then hear each front frame change twice.
    connect(this, qOverload<CqvScanFrame*>(&CqvPreviewArea::signalFrontFrameChanged), mDensitometers.get(),
        &CqvPreviewAreaDensitometers::densitometerFrontFrameChanged);
}

void CqvPreviewArea::connectFixedDensitometer(CqvDensitometer* densitometer)
{
    // All four connections are unique, so this may be called again for a densitometer that is
    // already connected, without doubled redraws or updates.
    connect(densitometer, &CqvDensitometer::signalRequestRedraw, this, &CqvPreviewArea::slotDrawScanFrames,
        Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalFrontProcessListAndFiltersChanged, densitometer,
        &CqvDensitometer::slotSetProcessListAndFilters, Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalOutBitmapBlockChanged, densitometer,
        &CqvDensitometer::slotPreviewBitmapBlockChanged, Qt::UniqueConnection);
    // A new Deepstack result is linked here for fixed densitometers only;
    // connectMovingDensitometer makes no such connection.
    connect(this, &CqvPreviewArea::signalFrontDeepstackChanged, densitometer,
        &CqvDensitometer::slotUpdateFixedDensitometers, Qt::UniqueConnection);
}

// ---- the input part's questions ----

CqvScanFrame* CqvPreviewArea::getFrameInEditor() const { return mFrameEditor->getFrameInEditor(); }
CqvIptc CqvPreviewArea::getScannerIptc() const { return mFrameEditor->getScannerIptc(); }
bool CqvPreviewArea::isManualFocusMode() const { return mSettings->isManualFocusMode(); }
bool CqvPreviewArea::isManualFocusPointChosen() const { return mSettings->isManualFocusPointChosen(); }
void CqvPreviewArea::resetFilterActionType() { mFilterActions->resetFilterActionType(); }
void CqvPreviewArea::finishMask(const QString& controlID, int tool, int operation, bool discard)
{
    mFilterActions->finishMask(controlID, tool, operation, discard);
}
QString CqvPreviewArea::getMaskName(int which) const { return mFilterActions->getMaskName(which); }
bool CqvPreviewArea::isCurveEdit() const { return mFilterActions->isCurveEdit(); }
void CqvPreviewArea::registerFilterAction(const QString& controlID, int type)
{
    // The slot is called as an ordinary method and not through a signal, so its work is finished
    // when this returns. The same goes for setMaskID.
    mFilterActions->slotRegisterFilterAction(controlID, type);
}
void CqvPreviewArea::setMaskID(const QString& id) { mFilterActions->slotSetMaskID(id); }
